/*
 * Looks up a race and a club, previews the race with its pigeons in two lists and writes the
 * export file. Leaving the race box loads the race's name and clubs, and leaving the club box
 * checks the club; both steps, like the preview, decide which buttons are enabled. valores()
 * gathers the boxes into one request shared by the preview and the writing. The last preview stays
 * in vista_: the CSV branch of generar() is given it, while the other two branches work from the
 * request and the database alone.
 */
#include "exchange/export/MclasF.h"

#include "core/ProgramState.h"
#include "exchange/export/Salida.h"
#include "exchange/utilities/Controles.h"
#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// The shortcut letter marked with & in the text works only through the buddy: Alt+O on "C&oncurso"
// puts the focus in `caja`.
QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja) {
    QLabel* l = ui::label(padre, texto);
    l->setBuddy(caja);
    return l;
}

bool esTodo(const QString& club) {
    return club.trimmed().compare(u"Todo"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

MclasF::MclasF(ProgramState& state, QWidget* parent)
    : VentanaExportacion(state, Nombre,
                         u"Mandar Clasificaciones a la Federaci\u00f3n/Club/Otro Ordenador"_s,
                         parent) {
    auto* raiz = new QVBoxLayout(this);
    QGroupBox* Frame1 =
        ui::groupBox(this, u"&Codigo del Concurso y Club que lo Exporta"_s, u"Frame1"_s);
    raiz->addWidget(Frame1);
    auto* cajas = new QGridLayout(Frame1);
    Text1 = utilities::cajaCodigo(Frame1, u"Text1"_s, utilities::anchoConcurso);
    Text2 = ui::shownBox(Frame1, u"Text2"_s);
    Combo2 = ui::comboBox(Frame1, u"Combo2"_s, true);
    ui::limitTo(Combo2, 4);
    Combo2->setFixedWidth(Combo2->fontMetrics().horizontalAdvance(u'W') * 4 + 40);
    Text5 = ui::shownBox(Frame1, u"Text5"_s);
    cajas->addWidget(etiqueta(Frame1, u"C&oncurso"_s, Text1), 0, 0);
    cajas->addWidget(Text1, 0, 1);
    cajas->addWidget(Text2, 0, 2);
    cajas->addWidget(etiqueta(Frame1, u"C&lub"_s, Combo2), 0, 3);
    cajas->addWidget(Combo2, 0, 4);
    cajas->addWidget(Text5, 0, 5);
    cajas->addWidget(ui::label(Frame1, u"Si Codigo Concurso  es T ; Se Graba,Todos los Concursos"_s,
                               u"Label1"_s),
                     1, 0, 1, 6);
    cajas->setColumnStretch(2, 1);
    cajas->setColumnStretch(5, 1);

    auto* opciones = new QGridLayout;
    raiz->addLayout(opciones);
    Check1 =
        ui::checkBox(this, u"Poner Licconc = LicReg  con letra del Colombodromo"_s, u"Check1"_s);
    Check2 = ui::checkBox(this, u"Filtrar Club"_s, u"Check2"_s);
    Check4 = ui::checkBox(this, u"Filtrar Designada"_s, u"Check4"_s);
    Check5 = ui::checkBox(this, u"Manddar a ORM(csv)"_s, u"Check5"_s);
    Option1 = ui::radioButton(this, u"Filtrar Adulta"_s, u"Option1"_s);
    Option2 = ui::radioButton(this, u"Filtrar Jovenes"_s, u"Option2"_s);
    Check3 = ui::checkBox(this, u"Grabar Deig "_s, u"Check3"_s);
    Combo1 = ui::comboBox(this, u"Combo1"_s, true);
    Combo1->addItems(unidades());
    Combo1->setCurrentText(u"C:\\"_s);
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u'W') * 16);
    opciones->addWidget(Check1, 0, 0, 1, 2);
    opciones->addWidget(Check2, 0, 2);
    opciones->addWidget(Check4, 0, 3);
    opciones->addWidget(Check5, 0, 4);
    opciones->addWidget(Option1, 1, 0);
    opciones->addWidget(Option2, 1, 1);
    opciones->addWidget(Check3, 1, 2);
    auto* destino = new QHBoxLayout;
    QLabel* Label2 = etiqueta(this, u"Grabar en"_s, Combo1);
    Label2->setObjectName(u"Label2"_s);
    destino->addWidget(Label2);
    destino->addWidget(Combo1, 1);
    opciones->addLayout(destino, 1, 3, 1, 2);
    opciones->setColumnStretch(4, 1);
    // These are the three boxes whose visibility changes, with the club (Check1) or with the
    // community (Check4 and Check5); room is asked for them before any is hidden.
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check4),
                       static_cast<QWidget*>(Check5)})
        ui::keepRoom(w);
    // Stays hidden until Combo2_LostFocus() accepts a club whose type calls for it.
    Check1->hide();
    Check4->setVisible(entorno_.comunidad == u"Brezalia"_s);
    Check5->setVisible(entorno_.comunidad == u"Kordia"_s);
    // generar() reads this tick without looking at whether the box is visible, so where it is
    // hidden it has to be unticked.
    Check5->setChecked(false);

    Command3 = ui::button(this, u"Aceptar"_s, u"Command3"_s);
    Command1 = ui::button(this, u"&Grabar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);

    // The race goes in ListView2 and its pigeons in ListView1. mostrarVista() relies on this
    // pairing, so the columns of the two must not be exchanged.
    ListView2 = nuevaLista(u"ListView2"_s, {{u"Codigo"_s, 700.8},
                                            {u"Nombre"_s, 2950.01},
                                            {u"FEnc"_s, 1050.1, Qt::AlignHCenter},
                                            {u"FSuel"_s, 1050.15, Qt::AlignHCenter},
                                            {u"Ord"_s, 1200.15, Qt::AlignRight},
                                            {u"Absc"_s, 1000.8, Qt::AlignRight},
                                            {u"Hu"_s, 500.8, Qt::AlignHCenter},
                                            {u"Dia"_s, 400.8, Qt::AlignHCenter},
                                            {u"Orto"_s, 700.01, Qt::AlignHCenter},
                                            {u"Ocaso"_s, 700.8, Qt::AlignHCenter},
                                            {u"HSuelta"_s, 700.8, Qt::AlignHCenter},
                                            {u"CNS"_s, 1000.01, Qt::AlignHCenter},
                                            {u"NS"_s, 700.8, Qt::AlignRight},
                                            {u"NP"_s, 700.01, Qt::AlignRight}});
    ListView1 = nuevaLista(u"ListView1"_s, {{u"LicConc"_s, 1100.8},
                                            {u"Socio"_s, 3350.01},
                                            {u"Club"_s, 550.1, Qt::AlignRight},
                                            {u"Pais"_s, 700.15, Qt::AlignHCenter},
                                            {u"Anilla"_s, 1100.15},
                                            {u"Rossor"_s, 1150.8},
                                            {u"Hora"_s, 1100.8, Qt::AlignHCenter},
                                            {u"D"_s, 400.15, Qt::AlignHCenter},
                                            {u"Ordenada"_s, 1050.8, Qt::AlignRight},
                                            {u"Abscisa"_s, 1000.8, Qt::AlignRight},
                                            {u"Huso"_s, 500.01, Qt::AlignHCenter},
                                            {u"Distancia"_s, 900.8, Qt::AlignRight},
                                            {u"ZI"_s, 300.8, Qt::AlignRight},
                                            {u"D"_s, 300.8, Qt::AlignRight}});
    ponerVista(raiz, ListView2, ListView1);

    ponerPie(raiz, QString(), {Command3, Command1, Command2});
    // Command3 waits for an existing race. Command1 waits for "T", an accepted club or a preview
    // that lists pigeons.
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    const QList<QWidget*> orden{Text1,    Combo2,    Check1,    Check2, Check4,   Check5,
                                Option1,  Option2,   Check3,    Combo1, Command3, Command1,
                                Command2, ListView2, ListView1, List1};
    ordenTab(orden);

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command3, d, [this] { Command3_Click(); });
    // The filter is part of the request, so changing it runs the preview again. The handler is
    // called directly, whatever the state of Command3.
    ui::onClicked(Check4, d, [this] { Command3_Click(); });
    ui::onClicked(Command2, d, [this] { salir(); });
    instalar(Text1);
    // Only these two boxes have something to do in alSalir(); a further box checked on leaving
    // needs the filter here and a branch there.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Combo2)})
        w->installEventFilter(this);
    Text1->setFocus();
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(9000));
}

// The texts go out as typed, neither trimmed nor checked, which is why generar() trims the code
// before comparing it with "T". Check5 is not part of the request: generar() reads it from the
// window.
Valores MclasF::valores() const {
    Valores v;
    v.codigo = Text1->text();
    v.club = Combo2->currentText();
    v.destino = Combo1->currentText();
    v.letra = Check1->isChecked();
    v.porClub = Check2->isChecked();
    v.designadas = Check4->isChecked();
    return v;
}

// ---- Boxes

void MclasF::alEntrar(QObject* caja) {
    if (caja == Text1)
        Text1_GotFocus();
}

// Gives back the box whose content was refused, or null when there is nothing to object to.
QWidget* MclasF::alSalir(QObject* caja) {
    if (caja == Text1)
        return Text1_LostFocus();
    if (caja == Combo2)
        return Combo2_LostFocus();
    return nullptr;
}

// The name and the permission to write belong to the code that was checked, and from here on it
// can change. Command1 has to be earned again through "T", an accepted club or a preview.
void MclasF::Text1_GotFocus() {
    Text2->clear();
    limpiarPie();
    Command1->setEnabled(false);
}

// Four outcomes: an empty box changes nothing, "T" allows writing at once, an unknown code is
// cleared and refused, and a known one brings its name and clubs and enables the preview.
QWidget* MclasF::Text1_LostFocus() {
    // Done before the comparison with "T": " t " becomes " T " in the box and "T" in `codigo`, so
    // it is taken as every race.
    Text1->setText(Text1->text().toUpper());
    const QString codigo = Text1->text().trimmed();
    if (codigo.isEmpty())
        return nullptr;
    if (codigo == u"T"_s) {
        Combo2->clear();
        // The list has just been emptied, so this text lives only in the edit line; the box must
        // remain editable for it to hold.
        Combo2->setCurrentText(u"Todo"_s);
        Text2->setText(u"Todos los Concursos"_s);
        Command1->setEnabled(true);
        return nullptr;
    }
    const std::optional<DatosCarrera> c = datosCarrera(s.dbPal, codigo);
    if (!c) {
        s.services.dialogs->aviso(u" Concurso Inexistente "_s);
        Text1->clear();
        Text2->clear();
        Combo2->setCurrentText(u"Todo"_s);
        Command1->setEnabled(false);
        return Text1;
    }
    Text2->setText(c->nombre);
    // Brings the start of a long name into view rather than its end.
    Text2->setCursorPosition(0);
    Command3->setEnabled(true);
    Combo2->clear();
    // Without clubs the writing stays off until a preview finds pigeons. With clubs the first one
    // is proposed, but its name and its right to be written come only when Combo2 is left or a
    // preview is made.
    if (c->clubes.isEmpty()) {
        Combo2->setCurrentText(u"Todo"_s);
        Command1->setEnabled(false);
    } else {
        Combo2->addItems(c->clubes);
        Combo2->setCurrentIndex(0);
    }
    return nullptr;
}

QWidget* MclasF::Combo2_LostFocus() {
    const QString club = Combo2->currentText().trimmed();
    // No particular club is asked for, so there is nothing to look up; Command1 is left as the
    // race box or the preview set it.
    if (club.isEmpty() || esTodo(club)) {
        Text5->clear();
        return nullptr;
    }
    const std::optional<DatosClub> c = datosClub(s.dbPal, club);
    if (!c) {
        s.services.dialogs->aviso(u" Club Inexistente "_s);
        // Only the typed text goes; the race's clubs stay in the list to choose from.
        Combo2->setCurrentText(QString());
        Text5->clear();
        return Combo2;
    }
    Text5->setText(c->nombre);
    Text5->setCursorPosition(0);
    // A known club is enough to write without a preview; the CSV branch of generar() makes its own
    // when it needs one.
    Command1->setEnabled(true);
    // The comparison is case-sensitive, and a club with an empty type hides the box.
    Check1->setVisible(c->ntipo.startsWith(u'C'));
    return nullptr;
}

// ---- Preview

void MclasF::Command3_Click() {
    // Emptied before the load so that rows of an earlier request are not on show while the new one
    // is read.
    ListView1->clearRows();
    ListView2->clearRows();
    VerDatosConcurso();
}

void MclasF::VerDatosConcurso() {
    ProgressBar1->show();
    // If the load throws, the assignment does not take place: vista_ and hayVista_ keep their
    // earlier values.
    vista_ = verDatosConcurso(s.dbPal, entorno_, valores(), progreso());
    hayVista_ = true;
    // A preview that leaves this empty does not wipe the answer of the one before.
    if (!vista_.horac.isEmpty())
        horac = vista_.horac;
    mostrarVista();
}

void MclasF::mostrarVista() {
    // Emptied here too, because generar() reaches this through VerDatosConcurso() without passing
    // by Command3_Click().
    ListView1->clearRows();
    ListView2->clearRows();
    llenarVista(ListView2, vista_.concurso, ListView1, vista_.palomas);
    // The pigeons decide, not the race: a race row with no pigeon under it turns both buttons off.
    if (vista_.palomas.empty()) {
        List1->addItem(u"No Hay Fichero"_s);
        Command3->setEnabled(false);
        Command1->setEnabled(false);
        return;
    }
    Command3->setEnabled(true);
    Command1->setEnabled(true);
    ListView1->setFocus();
}

// ---- Writing

Exportacion MclasF::generar(const Valores& v, Salida* salida) {
    Exportacion x;
    // The season picks the format: "2014" goes on to the CSV or the long file, while "2013", or a
    // text with no leading number, which Val reads as 0, takes the short one. Check5 counts only
    // in the first case.
    if (vb::Val(entorno_.confano) > 2013) {
        if (Check5->isChecked()) {
            // The file holds the rows of the race and club in the boxes.
            if (v.codigo.trimmed().toUpper() != u"T"_s && (!hayVista_ || !vistaDe(vista_, v)))
                VerDatosConcurso();
            // The rows come from vista_, brought up to date above for a single race. For "T" it is
            // passed as it stands, without being matched to the request.
            x = exportarConcursoCsv(s.dbPal, entorno_, v, vista_, progreso(), salida);
            ProgressBar1->hide();
            // The list shows the last row written.
            if (!x.sinConcurso && ListView1->rowCount() > 0)
                ListView1->selectLastRow();
        } else {
            x = exportarConcursoTir(s.dbPal, entorno_, v, progreso(), salida);
        }
    } else {
        x = exportarConcursoCorto(s.dbPal, entorno_, v, progreso(), salida);
    }
    return x;
}

void MclasF::Command1_Click() {
    // Taken once, so the folder checked, the file written and any error message all speak of the
    // same values.
    const Valores v = valores();
    if (!comenzar(v.destino, Disco::AntesDePreguntar, Text1, escritos))
        return;
    // Declared outside the guarded step because its messages and count are read after it.
    Exportacion x;
    // A value that does not fit names the folder the file was going to.
    const auto registro = [&](const text::RecordError& e) {
        return text::notWrittenMessage(QDir::cleanPath(s.files().resolve(rutaDestino(
                                           v.destino, entorno_.rutaPrograma, QString()))),
                                       e.message(), true);
    };
    const bool escrito = grabarConAviso(
        [&] {
            SalidaFichero fichero(s.files(), v.destino, entorno_.rutaPrograma);
            // If this throws, terminar() is not reached and the error goes to the guard.
            x = generar(v, &fichero);
            // No race to write ("T" in a season without races): no file,
            // and the run is over all the same.
            if (x.sinConcurso)
                s.services.dialogs->aviso(u" Concurso Inexistente "_s);
            else
                fichero.terminar(x.ruta);
            return true;
        },
        registro);
    // After a failure nothing is listed or counted, and Command1 stays enabled for another try.
    if (!escrito)
        return;
    List1->addItems(x.mensajes);
    // Added up rather than assigned, as the count comes from the export and "T" covers more than
    // one race.
    escritos += x.escritos;
    terminado();
    // The same request is not written twice by a second click; a club accepted again, "T" or a new
    // preview turns the button back on.
    Command1->setEnabled(false);
}

} // namespace exportar
