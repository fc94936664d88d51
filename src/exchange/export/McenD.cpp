/*
 * Runs one dialog in two modes, fixed at construction from OpcionElegida: members with their
 * registration, or tandem pairs and zone groups. Leaving the code box looks the club up and,
 * depending on the mode, fills the list or only enables Aceptar. The fills go through llenar,
 * which replaces the rows and enables Exportar only when it got some. Exporting starts from what
 * the list and boxes hold at that moment: the row keys go to the text writer, the whole rows to
 * the workbook. The columns have to be set by ponerForma before a fill, because cells are matched
 * to them by position.
 */
#include "exchange/export/McenD.h"

#include "common/impresion/LibroPlantilla.h"
#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "exchange/export/CajaClub.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/CensoLibros.h"
#include "exchange/export/McenF.h"
#include "exchange/export/RegistroPalomar.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/text/RecordWriter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// The order of these eight columns is the order in which a FilaCenso's cells are laid out. Moving
// one here means moving it in the fill that feeds this layout too.
QList<ui::ListColumn> columnasRegistro() {
    const Qt::Alignment izq = Qt::AlignLeft, der = Qt::AlignRight, cen = Qt::AlignHCenter;
    return {{u"licconc"_s, 1200, izq}, {u"socio"_s, 5350.01, izq}, {u"Categ"_s, 1000, cen},
            {u"Sexo"_s, 1200, cen},    {u"Ord"_s, 1200, der},      {u"Abci"_s, 1200, der},
            {u"Huso"_s, 700, cen},     {u"Registro"_s, 2000, der}};
}

QList<ui::ListColumn> columnasTanden() {
    const Qt::Alignment izq = Qt::AlignLeft, der = Qt::AlignRight, cen = Qt::AlignHCenter;
    return {{u"licconc"_s, 1200, izq}, {u"socio"_s, 4050.01, izq}, {u"Ta"_s, 500, cen},
            {u"L2"_s, 1200, der},      {u"Socio2"_s, 4050, izq},   {u"Lgraba"_s, 1200, der},
            {u"N Tanden"_s, 4050, izq}};
}

// Five columns, against seven for tandems and eight for registration, so rows made for one layout
// make no sense under another.
QList<ui::ListColumn> columnasZona() {
    const Qt::Alignment izq = Qt::AlignLeft, cen = Qt::AlignHCenter;
    return {{u"licconc"_s, 1200, izq},
            {u"socio"_s, 7000.01, izq},
            {u"ZN"_s, 500, cen},
            {u"ZR"_s, 500, cen},
            {u"ZS"_s, 500, cen}};
}

} // namespace

McenD::McenD(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    // Must come first: everything below works on widgets that are null until construir has made
    // them.
    construir();
    tandenZona_ = modoTandenZona(s.OpcionElegida);
    setWindowTitle(tandenZona_ ? u"Mandar Tanden o Zona de Influencia"_s
                               : u"Exportar N\u00ba de Registro"_s);
    ListView1->clearRows();
    // The frame that belongs to the other mode is hidden: the registration number has no use for
    // tandems, nor the option buttons for registration. Their widgets still exist, so Label1 and
    // Option4 can be used in both modes.
    if (tandenZona_) {
        Frame4->hide();
        ponerForma(Forma::Tanden);
    } else {
        Frame3->hide();
        ponerForma(Forma::Registro);
    }
    ProgressBar1->hide();
    Text3->hide();
    // Stays off until Text1_LostFocus has accepted a code that needs this button.
    Command1->setEnabled(false);
    ui::showStatusWhenActive(this, s.services.status,
                             [] { return u"Escribir el codigo del Club    F1 : Ayuda"_s; });
}

void McenD::construir() {
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;

    Frame1 = ui::groupBox(this, u"&Codigo del Club"_s, u"Frame1"_s);
    auto* g1 = new QHBoxLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 4);
    Text1->setFixedWidth(ui::twipsToPixels(900));
    Text2 = ui::shownBox(Frame1, u"Text2"_s);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setMinimumWidth(ui::twipsToPixels(3600));
    g1->addWidget(Text1);
    g1->addWidget(Text2, 1);
    arriba->addWidget(Frame1, 1);

    Frame3 = ui::groupBox(this, u"Selecioar Opcion"_s, u"Frame3"_s);
    auto* g3 = new QVBoxLayout(Frame3);
    Option3 = ui::radioButton(Frame3, u"Tanden"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame3, u"Zona de Influencia"_s, u"Option4"_s);
    g3->addWidget(Option3);
    g3->addWidget(Option4);
    arriba->addWidget(Frame3);

    Frame4 = ui::groupBox(this, u"N\u00ba de Registro"_s, u"Frame4"_s);
    auto* g4 = new QHBoxLayout(Frame4);
    Label1 = ui::label(Frame4, QString(), u"Label1"_s);
    Label1->setMinimumWidth(ui::twipsToPixels(2200));
    g4->addWidget(Label1);
    arriba->addWidget(Frame4);

    Frame2 = ui::groupBox(this, u"Donde Grabar"_s, u"Frame2"_s);
    auto* g2 = new QVBoxLayout(Frame2);
    Combo1 = ui::comboBox(Frame2, u"Combo1"_s, true);
    Combo1->addItems({u"A:"_s, u"C:\\"_s, u"D:"_s, u"E:"_s, u"F:"_s, u"G:"_s, u"H:"_s, u"I:"_s});
    Combo1->setCurrentText(u"C:\\"_s);
    Combo1->setMinimumWidth(ui::twipsToPixels(1800));
    g2->addWidget(Combo1);
    arriba->addWidget(Frame2);

    Check1 = ui::checkBox(this, u"Exportar a Excel"_s, u"Check1"_s);
    arriba->addWidget(Check1);
    v->addLayout(arriba);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    // The wider layouts scroll sideways inside the window.
    ListView1->setColumnsFitWidth(false);
    v->addWidget(ListView1, 1);

    auto* abajo = new QHBoxLayout;
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setTextVisible(false);
    ui::keepRoom(ProgressBar1);
    Text3 = ui::shownBox(this, u"Text3"_s);
    Text3->setFocusPolicy(Qt::NoFocus);
    Text3->setFixedWidth(ui::twipsToPixels(1800));
    ui::keepRoom(Text3);
    Text4 = ui::shownBox(this, u"Text4"_s);
    Text4->setFocusPolicy(Qt::NoFocus);
    Text4->setFixedWidth(ui::twipsToPixels(2600));
    Command1 = ui::button(this, u"&Aceptar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"Exportar"_s, u"Command3"_s);
    Command4 = ui::button(this, u"Imprimir"_s, u"Command4"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    // llenar turns this on once there are rows to export.
    Command3->setEnabled(false);
    abajo->addWidget(ProgressBar1, 1);
    abajo->addWidget(Text3);
    abajo->addWidget(Text4);
    for (QPushButton* b : {Command1, Command3, Command4, Command2}) {
        // Buttons in a QDialog are auto-default, so Enter in a text box would press one of them.
        // Turning that off leaves Enter to the form's own handling.
        b->setAutoDefault(false);
        b->setMinimumWidth(ui::twipsToPixels(1300));
        abajo->addWidget(b);
    }
    v->addLayout(abajo);

    // Each call puts the second widget right after the first, so the chain has to be built from
    // front to back. Widgets in the hidden frame are skipped when tabbing.
    setTabOrder(Text1, Option3);
    setTabOrder(Option3, Option4);
    setTabOrder(Option4, Combo1);
    setTabOrder(Combo1, Check1);
    setTabOrder(Check1, Command1);
    setTabOrder(Command1, ListView1);
    setTabOrder(ListView1, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command2);

    ui::Dialogs* d = s.services.dialogs;
    ui::FormBehaviour::install(this);
    cajaClub(s, Text1, Text2, Text3, ProgressBar1, [this] { Text1_LostFocus(); });
    ui::onClicked(Option3, d, [this] { Option3_Click(); });
    ui::onClicked(Option4, d, [this] { Option4_Click(); });
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command3, d, [this] { Command3_Click(); });
    ui::onClicked(Command2, d, [this] { Command2_Click(); });
    // "Imprimir" has nothing to print.

    resize(ui::twipsToPixels(14600), ui::twipsToPixels(8400));
    Text1->setFocus();
}

void McenD::ponerForma(Forma f) {
    // Rows go before the columns change, so cells of the old layout never stand under the new
    // headings.
    ListView1->clearRows();
    switch (f) {
    case Forma::Registro:
        ListView1->setColumns(columnasRegistro());
        break;
    case Forma::Tanden:
        ListView1->setColumns(columnasTanden());
        break;
    case Forma::Zona:
        ListView1->setColumns(columnasZona());
        break;
    }
}

void McenD::Option3_Click() {
    // Choosing an option only changes the columns and empties the list; the rows come later, from
    // Aceptar.
    ponerForma(Forma::Tanden);
    if (Text1->text().isEmpty())
        Text1->setFocus();
}

void McenD::Option4_Click() {
    ponerForma(Forma::Zona);
    if (Text1->text().isEmpty())
        Text1->setFocus();
}

void McenD::Text1_LostFocus() {
    const QString codigo = Text1->text();
    // Tested before the lookup because a code for every club is not searched for in the club
    // table. Label1 is emptied here since no single registration number applies.
    if (todosLosClubes(codigo)) {
        Text2->setText(u"Todo los Club"_s);
        Label1->clear();
        Command1->setEnabled(true);
        if (!tandenZona_)
            listrt();
        // Every club's zone groups are no list: the zone columns stay empty.
        else if (!Option4->isChecked())
            listt();
        return;
    }
    db::Reader rd =
        s.dbPal.read(u"select cnombre, cregistro from club where ccodigo = ?"_s, {codigo});
    // An unknown code empties both boxes and takes the focus back, so the user has to type
    // another. The list and the buttons are left as they were.
    if (!rd.next()) {
        s.services.dialogs->aviso(u" Club Inexistente "_s);
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
        return;
    }
    Text2->setText(rd.text(0));
    // Label1 is more than display: both exports read the club's registration number back from it.
    Label1->setText(rd.text(1));
    // Tandem and zone fills still depend on an option, so they wait for Aceptar. A club's
    // registration list needs nothing more and is filled at once.
    if (tandenZona_)
        Command1->setEnabled(true);
    else
        listr();
}

void McenD::Command1_Click() {
    // Without this check, no choice at all would fall through to the last branch and list zones.
    if (tandenZona_ && !Option3->isChecked() && !Option4->isChecked()) {
        s.services.dialogs->aviso(u"Seleciona una Opcion"_s);
        return;
    }
    ProgressBar1->show();
    if (!tandenZona_)
        listr();
    else if (Option3->isChecked())
        listt();
    else
        listZ();
    // llenar returns nothing, so this text marks the end of the run, not that rows were found.
    Text3->setText(u"Fin del Proceso"_s);
    Text3->show();
}

void McenD::llenar(std::vector<FilaCenso> (*filas)(db::Database&, const QString&)) {
    std::vector<FilaCenso> f;
    // The rows are built in a local vector, so a fill that fails halfway has not touched the list
    // on screen.
    if (!ui::guard(s.services.dialogs, [&] { f = filas(s.dbPal, Text1->text()); }))
        return;
    if (f.empty())
        return;
    ponerFilas(*ListView1, f);
    ListView1->setFocus();
    Command3->setEnabled(true);
}

void McenD::listt() {
    // A local object, so the wait pointer lasts until llenar has returned, whichever way it
    // leaves.
    const ui::Ocupado espera(Qt::WaitCursor);
    llenar(filasTandenRegistro);
}

void McenD::listr() {
    llenar(filasRegistro);
}

void McenD::listrt() {
    llenar(filasRegistroAgrupadas);
}

void McenD::listZ() {
    const ui::Ocupado espera(Qt::WaitCursor);
    llenar(filasZonaRegistro);
}

void McenD::Command3_Click() {
    if (Check1->isChecked())
        ExportarRegistroExcel();
    else
        ExportarRegistro();
}

void McenD::ExportarRegistro() {
    ui::Dialogs* d = s.services.dialogs;
    const ui::Answer a = d->message(u"\u00bfDeseas Empezar?"_s, ui::Buttons::YesNo,
                                    ui::Icon::Question, u"Pregunta"_s);
    // Cleared before the answer is looked at, so the count of an earlier export goes even when the
    // user says no.
    Text4->clear();
    if (a != ui::Answer::Yes)
        return;
    PeticionRegistro p;
    p.codigo = Text1->text();
    p.destino = Combo1->currentText();
    p.registroClub = Label1->text();
    // The keys are taken in list order, one for each row; this list is not filtered by marks.
    for (int i = 0; i < ListView1->rowCount(); ++i)
        p.claves << ui::ListView::key(ListView1->row(i));
    EntornoCenso e;
    e.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    e.regional = intercambio::regional(s);
    FicheroCenso x;
    if (!prepararConBarra(d, ProgressBar1,
                          [&](const AvanceLista& a) { x = exportarRegistro(s.dbPal, e, p, a); }))
        return;
    // A refusal means there is nothing to write. Exportar goes off until another fill brings rows.
    if (!x.rechazo.isEmpty()) {
        d->aviso(x.rechazo);
        Text1->setFocus();
        Command3->setEnabled(false);
        return;
    }
    // The bar came to its end with the lines; the file is written at once.
    if (p.destino == u"A:")
        d->aviso(u"Introducca Un Disco en La Unidad A"_s);
    // A failed write returns before Exportar is turned off, so the user can choose another place
    // and try again with the same list.
    if (!escribirCenso(s, p.destino, x)) {
        Text1->setFocus();
        return;
    }
    Command3->setEnabled(false);
    Text4->setText(registrosPasados(x.registros));
}

void McenD::ExportarRegistroExcel() {
    const std::vector<FilaCenso> filas = filasDeLista(*ListView1);
    DatosLibro d;
    d.federacion = db::textOrEmpty(s.rsConfig, u"federacion"_s);
    d.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    d.codigo = Text1->text();
    d.nombre = Text2->text();
    d.registroClub = Label1->text();
    // With no clock service both the date and its text keep their initial values. Otherwise only
    // the first character of SeparadorFecha is used: "-" gives '-', and an empty setting gives
    // '/'.
    if (s.services.clock) {
        d.hoy = s.services.clock->today();
        d.hoyTexto = vb::Format(d.hoy, u"Short Date"_s,
                                s.SeparadorFecha.isEmpty() ? u'/' : s.SeparadorFecha.front());
    }
    // The fill runs for an empty list as well; the returned value tells escribirLibro whether
    // there were any rows.
    impresion::escribirLibro(s, QString::fromUtf16(kLibroRegistro), [&](sheet::SheetWriter& h) {
        conBarra(ProgressBar1, Qt::BusyCursor,
                 [&](const AvanceLista& a) { llenarLibroRegistro(s.dbPal, h, d, filas, a); });
        return !filas.empty();
    });
}

void McenD::Command2_Click() {
    if (s.services.status)
        s.services.status->show(u"Mandar Censo a la Unidad A"_s);
    accept();
}

} // namespace exportar
