/*
 * Previews a national race with its pigeons and writes it as a workbook, a summary file or the
 * national file. Leaving the race box checks the race and fills in the federation from the
 * configuration. "Aceptar" then loads vista_ and enables the writing buttons, and both of these
 * end in grabar(). The workbook is built from the rows in vista_, whereas the two files are
 * produced from the database and the values in the boxes. Entering the race box again empties
 * vista_ along with the lists.
 */
#include "exchange/export/MclasFE.h"

#include "common/impresion/LibroPlantilla.h"
#include "core/ProgramState.h"
#include "exchange/export/Salida.h"
#include "exchange/utilities/Controles.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/RecordLayout.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exportar {

MclasFE::MclasFE(ProgramState& state, QWidget* parent)
    : VentanaExportacion(state, Nombre, u"Exportar Concurso a la RFCE"_s, parent) {
    auto* raiz = new QVBoxLayout(this);
    QGroupBox* Frame1 = ui::groupBox(this, u"&Codigo del Concurso Nacional"_s, u"Frame1"_s);
    raiz->addWidget(Frame1);
    auto* cajas = new QGridLayout(Frame1);
    Text1 = utilities::cajaCodigo(Frame1, u"Text1"_s, utilities::anchoConcurso);
    Text2 = ui::shownBox(Frame1, u"Text2"_s);
    Combo2 = ui::comboBox(Frame1, u"Combo2"_s, true);
    Combo2->setFixedWidth(Combo2->fontMetrics().horizontalAdvance(u'W') * 4 + 40);
    Text5 = ui::shownBox(Frame1, u"Text5"_s);
    QLabel* concurso = ui::label(Frame1, u"C&oncurso"_s);
    concurso->setBuddy(Text1);
    cajas->addWidget(concurso, 0, 0);
    cajas->addWidget(Text1, 0, 1);
    cajas->addWidget(Text2, 0, 2);
    cajas->addWidget(ui::label(Frame1, u"Federaci\u00f3n"_s), 0, 3);
    cajas->addWidget(Combo2, 0, 4);
    cajas->addWidget(Text5, 0, 5);
    cajas->setColumnStretch(2, 1);
    cajas->setColumnStretch(5, 1);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    Check1 = ui::checkBox(this, u"Exportar en Excel"_s, u"Check1"_s);
    opciones->addWidget(Check1);
    opciones->addStretch(1);
    QLabel* Label1 = ui::label(this, u"Grabar en"_s, u"Label1"_s);
    Combo1 = ui::comboBox(this, u"Combo1"_s, true);
    Label1->setBuddy(Combo1);
    QStringList lista = unidades();
    lista.removeAll(u"A:"_s);
    lista.removeAll(u"C:\\"_s);
    lista.prepend(u"C:\\"_s);
    Combo1->addItems(lista);
    Combo1->setCurrentText(u"C:\\"_s);
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u'W') * 16);
    opciones->addWidget(Label1);
    opciones->addWidget(Combo1);

    // The race goes in ListView1 and its pigeons in ListView2; Command3_Click() fills them, and
    // tests their row counts, by this pairing.
    ListView1 = nuevaLista(u"ListView1"_s, {{u"Cod"_s, 700},
                                            {u"Nombre"_s, 2900},
                                            {u"Provincia"_s, 2000},
                                            {u"Enceste"_s, 1050, Qt::AlignHCenter},
                                            {u"Suelta"_s, 1050, Qt::AlignHCenter},
                                            {u"Ordenada"_s, 1100, Qt::AlignRight},
                                            {u"Abscisa"_s, 1000, Qt::AlignRight},
                                            {u"Hu"_s, 400, Qt::AlignHCenter},
                                            {u"Dias"_s, 500, Qt::AlignHCenter},
                                            {u"Amanecer"_s, 900, Qt::AlignHCenter},
                                            {u"Atardecer"_s, 900, Qt::AlignHCenter},
                                            {u"HSuelta"_s, 800, Qt::AlignHCenter},
                                            {u"C,N,C"_s, 700, Qt::AlignHCenter},
                                            {u"Soc"_s, 600, Qt::AlignRight},
                                            {u"Pal"_s, 600, Qt::AlignRight}});
    ListView2 = nuevaLista(u"ListView2"_s, {{u"LicNac"_s, 1000},
                                            {u"Licencia2"_s, 1000},
                                            {u"NSocio"_s, 3000},
                                            {u"LFed"_s, 600, Qt::AlignHCenter},
                                            {u"Pais"_s, 500, Qt::AlignHCenter},
                                            {u"Anilla"_s, 1200},
                                            {u"Rossor"_s, 1000},
                                            {u"Hora"_s, 900, Qt::AlignHCenter},
                                            {u"Dia"_s, 1050, Qt::AlignHCenter},
                                            {u"Ordenada"_s, 1100, Qt::AlignRight},
                                            {u"Abscisa"_s, 1000, Qt::AlignRight},
                                            {u"Distanc"_s, 900, Qt::AlignRight},
                                            {u"D1"_s, 500, Qt::AlignRight},
                                            {u"D"_s, 600, Qt::AlignHCenter}});
    ponerVista(raiz, ListView1, ListView2);

    Command3 = ui::button(this, u"Aceptar"_s, u"Command3"_s);
    Command1 = ui::button(this, u"&Grabar"_s, u"Command1"_s);
    Command4 = ui::button(this, u"Fichero &Nacional"_s, u"Command4"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    ponerPie(raiz, u"Datos del Concurso"_s, {Command3, Command1, Command4, Command2});
    // Both writing buttons and the folder box wait for a preview that shows the race. Command3 is
    // enabled from the start, since it is what opens the way to them.
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    Combo1->setEnabled(false);
    const QList<QWidget*> orden{Text1,    Combo2, Check1,    Command3,  Command1, Command4,
                                Command2, Combo1, ListView1, ListView2, List1};
    ordenTab(orden);

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command3, d, [this] { Command3_Click(); });
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command4, d, [this] { Command4_Click(); });
    ui::onClicked(Command2, d, [this] { salir(); });
    // Enter goes from control to control and never reaches "&Grabar": the
    // file is written only by a click or the space bar.
    ui::FormBehaviour::enterMovesOn(Command1);
    instalar(Text1);
    // Only the race box is checked on leaving. Combo2 is filled from the configuration, and what
    // it holds when writing begins is passed on as it is.
    Text1->installEventFilter(this);
    Text1->setFocus();
    resize(ui::twipsToPixels(14500), ui::twipsToPixels(8500));
}

// Filled by position: race code, federation code, federation name and folder have to follow the
// order of the fields in ValoresNacional.
ValoresNacional MclasFE::valores() const {
    return {Text1->text(), Combo2->currentText(), Text5->text(), Combo1->currentText()};
}

// ---- The race box

void MclasFE::alEntrar(QObject* caja) {
    if (caja == Text1)
        Text1_GotFocus();
}

QWidget* MclasFE::alSalir(QObject* caja) {
    // Gives back the race box when its content was refused, null otherwise.
    return caja == Text1 ? Text1_LostFocus() : nullptr;
}

void MclasFE::Text1_GotFocus() {
    ListView1->clearRows();
    ListView2->clearRows();
    // Emptied together with the lists: the workbook is built from vista_, and rows left there
    // would go out under the next code typed.
    vista_ = {};
    Text2->clear();
    limpiarPie();
}

// Checks two things in turn, the race and then the federation's code in the configuration, and
// either can refuse the box. The second check runs whatever came of the first, so Combo2 is
// refreshed in both cases.
QWidget* MclasFE::Text1_LostFocus() {
    // Only a box with nothing in it is let through; one holding blanks is looked up like any other
    // code.
    if (Text1->text().isEmpty())
        return nullptr;
    ui::Dialogs* d = s.services.dialogs;
    Text1->setText(Text1->text().toUpper());
    QWidget* volver = nullptr;
    const std::optional<CarreraNacional> c = carreraNacional(s.dbPal, Text1->text());
    if (!c) {
        d->aviso(u" Concurso Inexistente "_s);
        Text1->clear();
        Text2->clear();
        // An unknown race also withdraws the permission to write that an earlier preview may have
        // given.
        Command1->setEnabled(false);
        Command4->setEnabled(false);
        volver = Text1;
    } else {
        Text2->setText(c->nombre);
        Text2->setCursorPosition(0);
        // Stored before the national test, so it is set even for a race that the test then
        // refuses.
        NSectorConcurso = c->nsector;
        // The workbook accepts any race; the files only one marked "N". With a mark of "S" the
        // race is refused while Check1 is unticked and accepted when it is ticked. The tick is
        // read as the box is left, so it has to be set before.
        if (!Check1->isChecked() && c->conasofe != u"N"_s) {
            d->aviso(u"Este concurso no es Nacional"_s);
            Text1->clear();
            Text2->clear();
            volver = Text1;
        }
    }
    const QString codfed = db::textOrEmpty(s.rsConfig, u"codfed"_s).trimmed();
    // Rebuilt on each pass so that the list holds the configured code alone, without repeats.
    Combo2->clear();
    Combo2->addItem(codfed);
    Combo2->setCurrentText(codfed);
    // A race that was found is refused too when the configuration has no federation code.
    if (codfed.isEmpty()) {
        d->aviso(u"Codigo de la Federacion Inexistente"_s);
        Text1->clear();
        volver = Text1;
    } else {
        Text5->setText(db::textOrEmpty(s.rsConfig, u"federacion"_s).trimmed());
        Text5->setCursorPosition(0);
    }
    return volver;
}

// ---- Preview

void MclasFE::Command3_Click() {
    ProgressBar1->show();
    try {
        // vista_ changes only once the whole race has been loaded. On a database error it keeps
        // what it had, the buttons stay as they were, and the bar has to be hidden here because
        // the end of the method is not reached.
        vista_ = cargarConcursoNacional(s.dbPal, entorno_, Text1->text(), progreso());
    } catch (const db::Error& e) {
        ProgressBar1->hide();
        s.services.dialogs->message(db::errorText(e), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    llenarVista(ListView1, vista_.concurso, ListView2, vista_.palomas);
    // The warning that comes with the view is shown only when there are pigeons; an empty view
    // leaves just a line in List1.
    if (vista_.palomas.empty())
        List1->addItem(QString::fromUtf16(kNoHayFichero));
    else if (!vista_.aviso.isEmpty())
        s.services.dialogs->aviso(vista_.aviso);
    Label3->clear();
    ProgressBar1->hide();
    // The race row is enough to allow writing. With one race and no pigeons the buttons are
    // enabled, but the focus is not moved to the empty list below.
    if (ListView1->rowCount() > 0) {
        Command1->setEnabled(true);
        Command4->setEnabled(true);
        Combo1->setEnabled(true);
    }
    if (ListView2->rowCount() > 0)
        ListView2->setFocus();
}

// ---- Writing

void MclasFE::Command1_Click() {
    // The tick is read at the moment of the click, so the form can still be changed after the
    // preview.
    grabar(Check1->isChecked() ? Escrito::Libro : Escrito::Resumen);
}

void MclasFE::Command4_Click() {
    // Check1 plays no part here: this button gives the national file whether or not the workbook
    // is ticked.
    grabar(Escrito::Nacional);
}

// The common path of the three forms: check the folder, write under the guard, then report. A new
// form needs its own branch inside the guarded step.
void MclasFE::grabar(Escrito que) {
    const ValoresNacional v = valores();
    // The folder box offers no drive A:; a folder that cannot be used is
    // named by the writing.
    if (!comenzar(v.destino, Disco::NoMirar, Text1, ArchivosGrabados))
        return;
    // Stays empty for the two files; only the workbook branch hands it over to be filled, and the
    // report below uses it to tell the cases apart.
    QString libro;
    const bool escrito = grabarConAviso([&] {
        if (que == Escrito::Libro) {
            DatosLibroNacional datos{db::textOrEmpty(s.rsConfig, u"federacion"_s),
                                     db::textOrEmpty(s.rsConfig, u"confano"_s), Text1->text(),
                                     Combo2->currentText(), entorno_.hoy};
            // The rows are those of the last preview, with no new query. The proposed name is the
            // template's followed by the race code: for code " 12 " it ends in " 12".
            impresion::escribirLibro(
                s, QString::fromUtf16(kLibroNacional),
                [&](sheet::SheetWriter& hoja) { return llenarLibroNacional(hoja, datos, vista_); },
                QString::fromUtf16(kLibroNacional) + u' ' + Text1->text().trimmed(), &libro);
        } else {
            SalidaFichero fichero(s.files(), v.destino, entorno_.rutaPrograma);
            // Both exporters take the same arguments and query the database themselves, so the
            // files do not depend on the rows shown in the lists.
            const Exportacion x =
                que == Escrito::Resumen
                    ? exportarResumenNacional(s.dbPal, entorno_, v, progreso(), &fichero)
                    : exportarConcursoNacional(s.dbPal, entorno_, v, progreso(), &fichero);
            // Without a race there is no path to finish the file with, but the messages are still
            // listed.
            if (!x.sinConcurso)
                fichero.terminar(x.ruta);
            List1->addItems(x.mensajes);
            // Inside the guarded step, so an export that throws adds nothing to the count.
            ArchivosGrabados += x.escritos;
        }
        return true;
    });
    // Before the test, so that the progress text goes away after a failure as well.
    Label3->clear();
    if (!escrito)
        return;
    ProgressBar1->reset();
    ProgressBar1->hide();
    if (!libro.isEmpty()) {
        // The workbook is saved where the user chose: named with its folder.
        const QFileInfo guardado(libro);
        // Two lines, name and folder: "C:/Datos/Libro 12.xlsx" gives "Libro 12.xlsx" and, on
        // Windows, "Grabado en C:\Datos".
        List1->addItem(guardado.fileName());
        List1->addItem(u"Grabado en "_s + QDir::toNativeSeparators(guardado.absolutePath()));
        terminado();
    } else {
        // The count covers files only; the workbook branch does not add to ArchivosGrabados and so
        // ends through the call without a number.
        terminado(ArchivosGrabados);
    }
    // Only Command3_Click() enables these two again, so each further writing, in whatever form,
    // needs a new preview first.
    Command1->setEnabled(false);
    Command4->setEnabled(false);
}

} // namespace exportar
