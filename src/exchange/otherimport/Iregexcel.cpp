/*
 * Builds a dialog that lists one club's registry workbook and stores the listed rows as members.
 * Choosing a file empties the list, reading fills the club boxes and ListView1, and importing
 * turns the list's texts back into rows for the database. Between reading and importing the rows
 * live only in ListView1, so its column order is the link between the two steps. tecleado_ watches
 * the club box; reading and a finished import reset it, and done asks it before the dialog may
 * close.
 */
#include "exchange/otherimport/Iregexcel.h"

#include "core/ProgramState.h"
#include "exchange/importacion/VentanaFichero.h"
#include "exchange/otherimport/Registro.h"
#include "exchange/otherimport/Valores.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QButtonGroup>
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

namespace otherimport {

Iregexcel::Iregexcel(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar Registro desde Excel"_s);
    auto* raiz = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    QGroupBox* tipo = ui::groupBox(this, u"T. de Hoja "_s, u"Frame1"_s);
    {
        auto* v = new QVBoxLayout(tipo);
        Option5 = ui::radioButton(tipo, u"Hoja Nueva"_s, u"Option5"_s);
        Option4 = ui::radioButton(tipo, u"Hoja Antigua"_s, u"Option4"_s);
        auto* g = new QButtonGroup(this);
        g->addButton(Option5);
        g->addButton(Option4);
        v->addWidget(Option5);
        v->addWidget(Option4);
        // Option5 is the starting choice and is what the reading is told: checked, the club is
        // taken from row 4 of the sheet, otherwise from row 5.
        Option5->setChecked(true);
    }
    arriba->addWidget(tipo);
    auto* primera = new QVBoxLayout;
    QLabel* linea = ui::label(this, u"Linea 1\u00ba Licencia"_s, u"Label2"_s);
    Text3 = ui::lineEdit(this, u"Text3"_s, 7);
    Text3->setFixedWidth(Text3->fontMetrics().horizontalAdvance(u'0') * 8 + 14);
    linea->setBuddy(Text3);
    primera->addWidget(linea);
    primera->addWidget(Text3);
    primera->addStretch(1);
    arriba->addLayout(primera);
    // The callback looks up Text1 when it runs, not here. Text1 is still null at this point and is
    // set from barraEstado further down, so nothing may run the callback before then.
    const ParteFichero fichero = parteFichero(s, this, arriba, 3500, [this] { Text1->hide(); });
    Label1 = fichero.Label1;
    List1 = fichero.List1;
    Command4 = fichero.Command4;
    Command1 = fichero.Command1;

    // The club of the sheet's header row.
    // In a part of its own: the club box is the only typing the store keeps.
    auto* parteClub = new QWidget(this);
    auto* club = new QGridLayout(parteClub);
    club->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(parteClub);
    Label3 = ui::label(parteClub, u"Club"_s, u"Label3"_s);
    club->addWidget(Label3, 0, 0);
    club->addWidget(ui::label(parteClub, u"Nombre del Club"_s), 0, 1);
    club->addWidget(ui::label(parteClub, u"N\u00ba Registro"_s), 0, 2);
    Text2 = ui::lineEdit(parteClub, u"Text2"_s, 4);
    Text2->setFixedWidth(Text2->fontMetrics().horizontalAdvance(u'0') * 6 + 14);
    Label3->setBuddy(Text2);
    Label4 = ui::wrappedLabel(parteClub, u"Label4"_s);
    Label5 = ui::wrappedLabel(parteClub, u"Label5"_s);
    for (QLabel* l : {Label4, Label5})
        l->setFrameShape(QFrame::StyledPanel);
    club->addWidget(Text2, 1, 0);
    club->addWidget(Label4, 1, 1);
    club->addWidget(Label5, 1, 2);
    club->setColumnStretch(1, 3);
    club->setColumnStretch(2, 1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    // The columns stand in the order of FilaRegistro::columnas, and GrabarRegistro reads them back
    // by position, so both must change together. The first "Ord" is the running number, the second
    // the ordenada.
    ListView1->setColumns({{u"Ord"_s, 600, Qt::AlignLeft},
                           {u"licencia"_s, 1200, Qt::AlignRight},
                           {u"socio"_s, 4350.01, Qt::AlignLeft},
                           {u"Registro"_s, 1500, Qt::AlignHCenter},
                           {u"Poblacion"_s, 3850, Qt::AlignLeft},
                           {u"Ord"_s, 1200, Qt::AlignRight},
                           {u"Abci"_s, 1200, Qt::AlignRight},
                           {u"Huso"_s, 500, Qt::AlignHCenter}});
    ListView1->setMinimumWidth(ui::twipsToPixels(14500) - 40);
    raiz->addWidget(ListView1, 1);

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    const importacion::BarraEstado barra = importacion::barraEstado(this, pie);
    ProgressBar1 = barra.ProgressBar1;
    Text1 = barra.Text1;
    Command3 = ui::button(this, u"&Importar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    pie->addWidget(Command3);
    pie->addWidget(Command2);
    // Stays off until a reading has listed at least one row.
    Command3->setEnabled(false);

    ui::Dialogs* d = s.services.dialogs;
    // Qt makes the push buttons of a dialog auto-default, so Enter in a text box would press one.
    // The loop finds only buttons that exist already, hence its place after the last one is made.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command4, d, [this] { Command4_Click(); });
    ui::onClicked(Command1, d, [this] { LeerRegistroExcel(); });
    ui::onClicked(Command3, d, [this] { GrabarRegistro(); });
    ui::onClicked(Command2, d, [this] { salirAImportar(s, this); });

    const QList<QWidget*> orden{Option5,  Option4, Text3,     List1,    Command4,
                                Command1, Text2,   ListView1, Command3, Command2};
    // Each call puts one widget right after the previous one, so the pairs must be chained in
    // order from the first.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    ui::FormBehaviour::install(this);

    // The load.
    Text3->setText(u"6"_s);
    if (s.services.status)
        s.services.status->show(u"Importa Censo desde Hoja de Calculo de la Federaci\u00f3n    "_s);
    // Text2's parent is parteClub, so changes to Text3 or the options do not count as unsaved
    // typing.
    tecleado_ = new ui::ChangeWatch(Text2->parentWidget());
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(10000));
}

// The choice is kept in fichero_, whose ruta the reading opens later.
void Iregexcel::ArchivoAbrir() {
    fichero_.elegir(s, u"Todos los archivos (*.xls)|*.xls;*.xlsx"_s);
}

// The rows go before the file is chosen, so rows of an earlier file are not left under a new name.
// Command3 may still be enabled from an earlier reading; GrabarRegistro stops by itself on an
// empty list.
void Iregexcel::Command4_Click() {
    ListView1->clearRows();
    Command1->hide();
    ArchivoAbrir();
    listarFichero(List1, fichero_);
}

void Iregexcel::LeerRegistroExcel() {
    bool ok = false;
    const int primera = Text3->text().trimmed().toInt(&ok);
    // Empty text, "abc" and "0" all end here, since sheet rows count from 1.
    if (!ok || primera < 1) {
        s.services.dialogs->aviso(u"La Linea 1\u00ba Licencia ha de ser un n\u00famero de fila."_s);
        Text3->setFocus();
        return;
    }
    // Filled inside the callback, so it may be dereferenced only once leerConBarra has returned
    // true. On false the boxes and the list keep what they had.
    std::optional<LecturaRegistro> l;
    const bool leido = leerConBarra(s, ProgressBar1, [&](const Avance& avance) {
        // The namespace must be written out: the method of the same name hides the free function
        // here.
        l = otherimport::LeerRegistroExcel(sheet::Workbook::open(fichero_.ruta),
                                           Option5->isChecked(), primera, avance);
    });
    if (!leido)
        return;
    ponerTexto(Text2, l->club);
    Label4->setText(l->nombreClub);
    Label5->setText(l->registroClub);
    ListView1->clearRows();
    QList<ui::ListView::NewRow> filas;
    for (const FilaRegistro& f : l->filas)
        filas.append({f.orden, f.columnas()});
    ListView1->addRows(filas);
    tecleado_->watch();
    // Comes after Text2 is filled, so that the club taken from the sheet does not count as typed
    // by the user.
    tecleado_->reset();
    Command3->setEnabled(ListView1->rowCount() > 0);
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
        ListView1->setFocus();
    }
    Text1->setText(u"Proceso Terminado"_s);
    Text1->show();
}

void Iregexcel::GrabarRegistro() {
    const QString club = Text2->text().trimmed();
    // The test sees only a lower-case "r" at the start.
    if (club.isEmpty() || club.startsWith(u'r')) {
        s.services.dialogs->message(u"Pon un Club"_s);
        Text2->setFocus();
        return;
    }
    if (ListView1->rowCount() == 0)
        return;
    if (s.services.dialogs->destructive(u"\u00bfDesea Importar los Registros?"_s,
                                        ui::Icon::Question, u"Atenci\u00f3n"_s) != ui::Answer::Yes)
        return;
    // Rows are rebuilt from the list's texts, trailing blanks included;
    // otherimport::GrabarRegistro trims what it stores.
    QList<FilaRegistro> filas;
    for (const QStringList& t : ListView1->rowTexts())
        filas.append(FilaRegistro::deColumnas(t));
    {
        Ocupado ocupado;
        try {
            // Rechazo is the one exception handled here. After it, or after another that leaves
            // the method, the reset below is not reached, so a typed club still counts as not
            // stored.
            otherimport::GrabarRegistro(s.dbPal, filas, club);
        } catch (const Rechazo& e) {
            avisar(s, e.mensaje());
            return;
        }
    }
    ListView1->selectLastRow();
    tecleado_->reset();
}

// QDialog sends accept, reject and the window's close button through done, so one check covers
// them. Returning without the base call keeps the dialog open; with no dialogs service it closes
// unasked.
void Iregexcel::done(int r) {
    // A club code typed and not stored is asked about.
    if (s.services.dialogs && !tecleado_->mayDiscard(*s.services.dialogs))
        return;
    QDialog::done(r);
}

} // namespace otherimport
