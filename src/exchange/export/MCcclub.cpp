/*
 * Builds the window from code, fills its list with races and turns the ticked ones into a flight
 * plan file. colistc and colistn are the two ways to fill the list. Both record what they asked
 * for in relleno_, get the rows from filasPlan, and hand them to ponerFilas and then
 * reseleccionar. ExportarPlanVuelo passes that same relleno_ on with the ticked keys, so the
 * export works from the fill on screen. The chosen race and its place in the list live in
 * ProgramState and outlast the window.
 */
#include "exchange/export/MCcclub.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "exchange/common/Regional.h"
#include "exchange/export/Salida.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Strings.h"
#include "races/racelist/FilasConcurso.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// The cells of a row meet these columns by position: ponerFilas puts the race key under Codigo and
// the row's celdas fill the thirteen after it. A column added, dropped or moved here needs the
// same change in the rows filasPlan makes.
const QList<ui::ListColumn>& columnasPlan() {
    static const QList<ui::ListColumn> c{
        {u"Codigo"_s, 1020.9607, Qt::AlignLeft},      {u"Nombre"_s, 2800.0633, Qt::AlignLeft},
        {u"Enceste"_s, 1000.0633, Qt::AlignHCenter},  {u"Suelta"_s, 1000.0633, Qt::AlignHCenter},
        {u"NRS"_s, 500.9449, Qt::AlignHCenter},       {u"A/J"_s, 500, Qt::AlignHCenter},
        {u"Campto"_s, 500.9449, Qt::AlignHCenter},    {u"Ordenada"_s, 1180.9135, Qt::AlignRight},
        {u"Abscisa"_s, 1169.5749, Qt::AlignRight},    {u"Huso"_s, 450.1418, Qt::AlignHCenter},
        {u"Dias"_s, 600.9449, Qt::AlignHCenter},      {u"Amanecer"_s, 700.9449, Qt::AlignHCenter},
        {u"Atercecer"_s, 700.9449, Qt::AlignHCenter}, {u"%"_s, 600.0316, Qt::AlignHCenter},
    };
    return c;
}

} // namespace

// Widgets come first, then the connections, then the data. The columns must be set before the
// closing colistn, because ponerFilas fits the code column only when the list has columns.
MCcclub::MCcclub(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Form3"_s);
    auto* v = new QVBoxLayout(this);

    Label1 = ui::label(
        this, u"Mandar Plan de Vuelo Regional ,Nacional y Federativos a los Clubes"_s, u"Label1"_s);
    QFont grande = Label1->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.25);
    Label1->setFont(grande);
    Label1->setAlignment(Qt::AlignHCenter);
    v->addWidget(Label1);

    auto* arriba = new QHBoxLayout;
    Label2 = ui::label(this, u"Provincia"_s, u"Label2"_s);
    Combo1 = ui::comboBox(this, u"Combo1"_s);
    Combo1->setPlaceholderText(u"Todo"_s);
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u'W') * 18);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label2->setBuddy(Combo1);
    Label3 = ui::label(this, u"A\u00f1o"_s, u"Label3"_s);
    QFont negrita = Label3->font();
    negrita.setBold(true);
    Label3->setFont(negrita);
    Check4 = ui::checkBox(this, u"Selecionar Todolos Concursos"_s, u"Check4"_s);
    arriba->addWidget(Label2);
    arriba->addWidget(Combo1);
    arriba->addSpacing(12);
    arriba->addWidget(Label3, 1);
    arriba->addWidget(Check4);
    v->addLayout(arriba);

    auto* medio = new QHBoxLayout;
    Check1 = ui::checkBox(this, u"Regional"_s, u"Check1"_s);
    Check2 = ui::checkBox(this, u"Nacional"_s, u"Check2"_s);
    Check3 = ui::checkBox(this, u"Federativos"_s, u"Check3"_s);
    for (QCheckBox* c : {Check1, Check2, Check3}) {
        c->setChecked(true);
        medio->addWidget(c);
    }
    medio->addSpacing(12);
    Frame2 = ui::groupBox(this, u"Ordenar"_s, u"Frame2"_s);
    auto* orden = new QHBoxLayout(Frame2);
    Option2 = ui::radioButton(Frame2, u"Por Fecha"_s, u"Option2"_s);
    Option3 = ui::radioButton(Frame2, u"Por Codigo"_s, u"Option3"_s);
    Option2->setChecked(true);
    orden->addWidget(Option2);
    orden->addWidget(Option3);
    medio->addWidget(Frame2);
    Option1 = ui::radioButton(this, u"Exportar a csv"_s, u"Option1"_s);
    // A group of its own: alone, a second click would clear it; once chosen
    // it stays chosen while the window is open.
    (new QButtonGroup(this))->addButton(Option1);
    medio->addWidget(Option1);
    medio->addStretch(1);
    Frame1 = ui::groupBox(this, u"Grabar en "_s, u"Frame1"_s);
    auto* grabar = new QHBoxLayout(Frame1);
    Combo2 = ui::comboBox(Frame1, u"Combo2"_s, true);
    for (const char16_t* u : {u"B:", u"D:", u"E:", u"F:", u"G:", u"H:", u"I:", u"J:", u"C:\\"})
        Combo2->addItem(QString::fromUtf16(u));
    Combo2->setCurrentText(u"C:\\"_s);
    Combo2->setMinimumWidth(Combo2->fontMetrics().horizontalAdvance(u'W') * 16);
    grabar->addWidget(Combo2);
    medio->addWidget(Frame1);
    v->addLayout(medio);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setCheckBoxes(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumns({});
    v->addWidget(ListView1, 1);

    auto* pie = new QHBoxLayout;
    Text1 = ui::shownBox(this, u"Text1"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setTextVisible(false);
    ui::keepRoom(ProgressBar1);
    ProgressBar1->hide();
    Command2 = ui::button(this, u"Grabar Archivo"_s, u"Command2"_s);
    Command1 = ui::button(this, u"Salir"_s, u"Command1"_s);
    pie->addWidget(Text1);
    pie->addWidget(ProgressBar1, 1);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a box
    // or the list could then start the export or close the window.
    for (QPushButton* b : {Command2, Command1}) {
        b->setAutoDefault(false);
        pie->addWidget(b);
    }
    v->addLayout(pie);

    const QList<QWidget*> tab{Combo1,  Check4,  Check1, Check2,    Check3,   Option2,
                              Option3, Option1, Combo2, ListView1, Command2, Command1};
    for (qsizetype i = 1; i < tab.size(); ++i)
        setTabOrder(tab[i - 1], tab[i]);

    ui::Dialogs* d = s.services.dialogs;
    // activated fires on the user's choice only, so clearing and filling the box in LlenarZonas
    // does not start a fill.
    connect(Combo1, &QComboBox::activated, this, [this, d] {
        ui::guard(d, [this] {
            colistc();
            ListView1->setFocus();
        });
    });
    // Ticking and unticking both refill the list by code, so ticks set by hand on single rows are
    // lost either way.
    ui::onClicked(Check4, d, [this] {
        colistc();
        ListView1->setFocus();
    });
    ui::onClicked(Option2, d, [this] { colistn(); });
    ui::onClicked(Command2, d, [this] { ExportarPlanVuelo(); });
    ui::onClicked(Command1, d, [this] { accept(); });
    ui::FormBehaviour::install(this);
    resize(ui::twipsToPixels(15200), ui::twipsToPixels(8400));

    // The zones, the title line and the columns belong to the region's
    // federation; elsewhere the list has no columns to show.
    kordia_ =
        esInstalacionFederacion(s) && db::textOrEmpty(s.rsConfig, u"comunidad"_s) == u"Kordia";
    if (kordia_) {
        LlenarZonas();
        Label3->setText(tituloPlan(zona(), db::textOrEmpty(s.rsConfig, u"confano"_s)));
        ListView1->setColumns(columnasPlan());
    }
    colistn();
    Combo1->setFocus();
}

void MCcclub::LlenarZonas() {
    Combo1->clear();
    Combo1->addItems(entradasZona(s.rsZona));
    Combo1->setCurrentIndex(-1);
}

QString MCcclub::zona() const {
    return Combo1->currentIndex() < 0 ? u"Todo"_s : Combo1->currentText();
}

// The key goes in twice: as the row's hidden key, which colistn and ExportarPlanVuelo read back,
// and as its first cell.
void MCcclub::ponerFilas(const QList<FilaPlan>& filas, bool marcadas) {
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(filas.size());
    for (const FilaPlan& f : filas)
        nuevas << ui::ListView::NewRow{f.clave, QStringList{f.clave} + f.celdas, marcadas};
    ListView1->addRows(nuevas);
    // The code beside its tick whole; the other columns keep their widths.
    if (ListView1->columnCount() > 0) {
        // resizeColumnToContents overwrites the width, so the old one is read first and the column
        // can only grow: at 68 with contents of 90 it becomes 90, with contents of 40 it goes back
        // to 68.
        const int ancho = ListView1->columnWidth(0);
        ListView1->resizeColumnToContents(0);
        ListView1->setColumnWidth(0, std::max(ancho, ListView1->columnWidth(0)));
    }
}

// The row the list had chosen last, by its place (the first while no race
// has been chosen).
void MCcclub::reseleccionar() {
    if (s.ClaveSeleccionada.toString().isEmpty())
        s.IndiceLista = 1;
    ListView1->clearSelection();
    ListView1->setCurrentItem(nullptr);
    // IndiceLista counts from 1 and the list's rows from 0, so 3 selects row(2). A place past the
    // end, such as 12 in a list of 8, or a value that is no number (toInt gives 0) leaves nothing
    // selected.
    const int i = s.IndiceLista.toInt();
    if (i >= 1 && i <= ListView1->rowCount())
        ListView1->selectRow(ListView1->row(i - 1));
}

// The selected race in ProgramState keeps its key here; colistn is the fill that moves it to the
// row it selects.
void MCcclub::colistc() {
    const QString z = zona();
    Label3->setText(tituloPlan(z, db::textOrEmpty(s.rsConfig, u"confano"_s)));
    // A failed or empty fill leaves no rows that no race stands behind.
    ListView1->clearRows();
    // Stored before the query, so relleno_ describes this request even when filasPlan throws and
    // the list stays empty.
    relleno_ = Relleno{.porCodigo = true, .zona = z};
    const QList<FilaPlan> filas = filasPlan(
        s.dbPal, relleno_,
        {.utm = listaconcursos::contexto(s).utm, .separador = intercambio::regional(s).date});
    ponerFilas(filas, Check4->isChecked());
    reseleccionar();
}

void MCcclub::colistn() {
    // The totals are stored in the open season only; another season's file
    // keeps what it holds.
    if (core::temporadaAbierta(s))
        listaconcursos::recontarConcursos(s, false);
    ListView1->clearRows();
    relleno_ = Relleno{.porCodigo = false, .zona = zona()};
    const QList<FilaPlan> filas = filasPlan(
        s.dbPal, relleno_,
        {.utm = listaconcursos::contexto(s).utm, .separador = intercambio::regional(s).date});
    ponerFilas(filas, false);
    reseleccionar();
    // With no row selected, as in an empty list, ClaveSeleccionada and rsConcurso5 keep their
    // earlier values. Otherwise the two change together, so the open record is the race of the
    // selected key.
    if (QTreeWidgetItem* r = ListView1->selectedRow()) {
        const QString k = vb::Trim(ui::ListView::key(r));
        s.ClaveSeleccionada = k;
        s.rsConcurso5 = s.dbPal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {k});
    }
}

// Works in two stages: the lines are built in memory first and written afterwards, so a record
// that cannot be made stops the run before the destination is touched. The early returns after the
// bar is shown hide it again.
void MCcclub::ExportarPlanVuelo() {
    if (ListView1->rowCount() == 0)
        return;
    ui::Dialogs* d = s.services.dialogs;
    Text1->clear();
    if (d->message(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Buttons::YesNo,
                   ui::Icon::Question, u"Atenci\u00f3n"_s) != ui::Answer::Yes)
        return;
    PeticionPlan p;
    // The fill behind the listed rows, as colistc or colistn left it, and not a new reading of the
    // order buttons.
    p.relleno = relleno_;
    p.zona = zona();
    p.destino = Combo2->currentText();
    p.csv = Option1->isChecked();
    for (QTreeWidgetItem* r : ListView1->checkedRows())
        p.marcadas << ui::ListView::key(r);
    const int filas = ListView1->rowCount();
    // The upper end is one more than the rows, so even a single race gives a real range, 1 to 2.
    // With 8 rows the bar runs from 1 to 9 and is set to 8 once the file is written.
    ProgressBar1->setRange(1, filas + 1);
    ProgressBar1->setValue(1);
    ProgressBar1->show();
    Exportacion x;
    try {
        x = exportarPlanVuelo(s.dbPal, entorno(s), p);
    } catch (const text::RecordError& e) {
        ProgressBar1->hide();
        d->message(u"No se ha podido preparar el fichero: "_s + e.message(), ui::Buttons::Ok,
                   ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    // Nothing to write: the user gets the kSinMarcados notice and no file is made.
    if (x.sinConcurso) {
        ProgressBar1->hide();
        d->aviso(QString::fromUtf16(kSinMarcados));
        return;
    }
    try {
        escribir(s, x);
    } catch (const text::FileError& e) {
        ProgressBar1->hide();
        d->message(text::notWrittenMessage(e.path(), e.problem()), ui::Buttons::Ok,
                   ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    ProgressBar1->setValue(filas);
    ListView1->selectLastRow();
    Text1->setText(u"Proceso Terminado"_s);
    ProgressBar1->hide();
    // Shown only once the file is in place, so these messages speak of a file that exists, and
    // they come before the closing notice with its name and folder.
    avisarRecortes(*d, x.mensajes);
    d->aviso(u"El Archivo "_s + x.nombre + u" Ha sido Grabado en "_s +
             s.files().shownFolder(p.destino));
}

} // namespace exportar
