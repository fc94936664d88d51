/*
 * Exports a club, zone or federation census of pigeons, members or tandems, and holds the table
 * model and the list and progress helpers that the registration window uses too. The mode is taken
 * from OpcionElegida on opening and decides the columns, the visible boxes and the fill. Aceptar
 * runs the fills into modelo_; Exportar turns the mode and the boxes into one Escritor, which
 * makes a text file from the marked keys or a workbook from the rows. Fills and text exports run
 * under guard and conBarra, so a failure ends the step and the window keeps being painted
 * meanwhile. altasCompletas_ carries a result from one member fill to the next.
 */
#include "exchange/export/McenF.h"

#include "common/impresion/LibroPlantilla.h"
#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "exchange/export/CajaClub.h"
#include "exchange/export/ExportarConcurso.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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

const QString kPregunta = u"Pregunta"_s;

// Gives eight columns for pigeons, fourteen for members and five for tandems, in the order of the
// cells in a FilaCenso. The switch has no default, so a compiler can warn when a new mode lacks
// its columns; the empty list after it only serves a value outside the enum.
QList<ui::ListColumn> columnas(ModoCenso m) {
    const Qt::Alignment izq = Qt::AlignLeft, der = Qt::AlignRight, cen = Qt::AlignHCenter;
    switch (m) {
    case ModoCenso::Palomas:
        return {{u"Pais"_s, 700.15, izq},   {u"Anilla"_s, 1400.15, izq}, {u"Socio"_s, 3350.01, izq},
                {u"Club"_s, 750.1, der},    {u"Rossor"_s, 1300.8, izq},  {u"Sexo"_s, 500.8, cen},
                {u"Color"_s, 1600.15, izq}, {u"2 Socio"_s, 3200.8, izq}};
    case ModoCenso::Socios:
        return {
            {u"LicConc"_s, 1100.8, izq}, {u"Lic Reg"_s, 1100.01, izq}, {u"Lic Nac"_s, 1100.1, izq},
            {u"Socio"_s, 3000.15, izq},  {u"Club"_s, 700.15, cen},     {u"F Nac"_s, 1200.8, cen},
            {u"Categ"_s, 500, cen},      {u"Ordenada"_s, 1200.8, der}, {u"Abscisa"_s, 1200.8, der},
            {u"Huso"_s, 500.01, cen},    {u"ZN"_s, 400.8, der},        {u"ZR"_s, 400.8, der},
            {u"ZS"_s, 400.8, der},       {u"F-Alta"_s, 1400.8, cen}};
    case ModoCenso::Tanden:
        return {{u"LicConc"_s, 1200.8, izq},
                {u"Socio"_s, 3350.01, izq},
                {u"Club"_s, 550.1, der},
                {u"2 Licencia"_s, 700.15, cen},
                {u"Lic Graba"_s, 1100.15, izq}};
    }
    return {};
}

} // namespace

void ponerFilas(ui::ListView& lista, const std::vector<FilaCenso>& filas,
                const AvanceLista& avance) {
    // Painting is held back while the rows are replaced, so the list is not redrawn for each one.
    // It has to be turned on again below, or the widget would stay unpainted.
    lista.setUpdatesEnabled(false);
    lista.clearRows();
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(static_cast<qsizetype>(filas.size()));
    for (const FilaCenso& f : filas)
        nuevas.append({f.clave, f.columnas.toList(), f.marcada});
    // An empty std::function tests false, and calling one would throw, so a caller without a bar
    // gets the overload that takes no callback.
    if (avance)
        lista.addRows(nuevas, avance);
    else
        lista.addRows(nuevas);
    lista.setUpdatesEnabled(true);
}

// Runs paso at once, in this thread, and hands it a callback for reporting progress, say 50 of
// 200. The callback refers to locals of this function, so paso must not keep it after returning.
// Those locals are destroyed even when paso throws, before the exception reaches the caller.
void conBarra(QProgressBar* barra, Qt::CursorShape puntero,
              const std::function<void(const AvanceLista&)>& paso) {
    ui::TrabajoLargo trabajo;
    const ui::Ocupado ocupado(puntero, barra);
    // Painted once before the work starts, because the first progress report may be some time in
    // coming.
    trabajo.pintar();
    paso([&](qint64 hechos, qint64 total) {
        ui::advance(barra, hechos, total);
        trabajo.pintar();
    });
}

// Tells two kinds of failure apart. A RecordError is caught inside the guarded body, so guard does
// not see it and its text can be shown with a sentence of its own; anything else is left to guard.
// The caller must not use what paso was building when this returns false.
bool prepararConBarra(ui::Dialogs* d, QProgressBar* barra,
                      const std::function<void(const AvanceLista&)>& paso) {
    QString fallo;
    if (!ui::guard(d, [&] {
            try {
                conBarra(barra, Qt::BusyCursor, paso);
            } catch (const text::RecordError& r) {
                fallo = r.message();
            }
        }))
        return false;
    // Shown only here, after conBarra has ended, so the message does not open while its pointer
    // and bar objects are still alive.
    if (!fallo.isEmpty()) {
        d->message(u"No se ha podido preparar el fichero: "_s + fallo, ui::Buttons::Ok,
                   ui::Icon::Critical, u"Aviso"_s);
        return false;
    }
    return true;
}

// The way back from ponerFilas: rebuilds rows from what the widget shows. Each row gets as many
// cells as the list has columns, with empty text where the item has none.
std::vector<FilaCenso> filasDeLista(const ui::ListView& lista) {
    std::vector<FilaCenso> filas;
    filas.reserve(static_cast<size_t>(lista.rowCount()));
    for (int i = 0; i < lista.rowCount(); ++i) {
        QTreeWidgetItem* r = lista.row(i);
        FilaCenso f;
        f.clave = ui::ListView::key(r);
        QStringList columnas;
        columnas.reserve(lista.columnCount());
        for (int c = 0; c < lista.columnCount(); ++c)
            columnas << r->text(c);
        f.columnas = columnas;
        // A list without check boxes gives every row as marked, so code that looks at the marks
        // takes them all.
        f.marcada = !lista.hasCheckBoxes() || ui::ListView::isChecked(r);
        filas.push_back(std::move(f));
    }
    return filas;
}

int ModeloCenso::rowCount(const QModelIndex& parent) const {
    // In a table model cells have no children, so a valid parent must answer 0; otherwise a view
    // could take each cell for the root of another table.
    return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloCenso::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloCenso::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // The row is not checked against the size: indexes have to come from this model and from after
    // its last reset.
    const FilaCenso& f = filas_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return f.columnas.value(index.column());
    case Qt::TextAlignmentRole: {
        const Qt::Alignment a = columnas_.value(index.column()).alignment;
        // Left columns give no value and so get the view's own alignment. The others need
        // AlignVCenter added, because a horizontal flag alone would put the text at the top of the
        // cell: AlignRight is 2 and AlignVCenter 128, so 130 is returned.
        return a == Qt::AlignLeft ? QVariant() : QVariant(int(a | Qt::AlignVCenter));
    }
    case Qt::CheckStateRole:
        // Only the first column carries a box, and only while casillas_ is on. Returning no value,
        // rather than Unchecked, is what keeps a box from being drawn.
        if (casillas_ && index.column() == 0)
            return f.marcada ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool ModeloCenso::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || !casillas_ || index.column() != 0)
        return false;
    // Only Checked counts as marked; a partial state would clear the mark. The signal after it is
    // what makes the views redraw the box.
    filas_[static_cast<size_t>(index.row())].marcada = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ModeloCenso::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Must agree with the test in data and setData: without this flag the box would be drawn but
    // could not be clicked.
    if (casillas_ && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ModeloCenso::headerData(int column, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || column < 0 || column >= columnas_.size())
        return {};
    if (role == Qt::DisplayRole)
        return columnas_[column].caption;
    // Left is given explicitly here, unlike in data, because horizontal headers are centred when
    // the model says nothing.
    if (role == Qt::TextAlignmentRole)
        return int(columnas_[column].alignment | Qt::AlignVCenter);
    return {};
}

void ModeloCenso::ponerColumnas(const QList<ui::ListColumn>& columnas) {
    beginResetModel();
    // The old rows go inside the same reset, since their cells were laid out for the old columns.
    filas_.clear();
    columnas_ = columnas;
    endResetModel();
}

void ModeloCenso::ponerFilas(std::vector<FilaCenso> filas) {
    beginResetModel();
    filas_ = std::move(filas);
    // Without boxes the user cannot mark anything, so every row is marked here. peticionFichero
    // collects only marked rows and would otherwise send none.
    if (!casillas_)
        for (FilaCenso& f : filas_)
            f.marcada = true;
    endResetModel();
}

void ModeloCenso::ponerCasillas(bool si) {
    casillas_ = si;
    // Showing the boxes unmarks every row and hiding them marks every row, so any earlier choice
    // is lost. ExportarLicenciasExcel copies the rows first for this reason.
    for (FilaCenso& f : filas_)
        f.marcada = !si;
    // With no rows the last index would be row -1, which is not valid, so the signal is skipped.
    if (!filas_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

McenF::McenF(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Exportar Censo a la Federación"_s);
    construir();
    abrirModo();
}

void McenF::construir() {
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;

    Frame1 = ui::groupBox(this, u"&Codigo del Club"_s, u"Frame1"_s);
    auto* g1 = new QGridLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 4);
    Text1->setFixedWidth(ui::twipsToPixels(900));
    Text2 = ui::lineEdit(Frame1, u"Text2"_s);
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    ui::lockBox(Text2);
    Text2->setMinimumWidth(ui::twipsToPixels(3200));
    Label1 = ui::label(Frame1, u"Si Codigo Club =  T ;  Todos los Socios/Palomas"_s, u"Label1"_s);
    g1->addWidget(Text1, 0, 0);
    g1->addWidget(Text2, 0, 1);
    g1->addWidget(Label1, 1, 0, 1, 2);
    arriba->addWidget(Frame1, 1);

    Frame2 = ui::groupBox(this, u"Ruta del Archivo"_s, u"Frame2"_s);
    auto* g2 = new QVBoxLayout(Frame2);
    Combo1 = ui::comboBox(Frame2, u"Combo1"_s, true);
    Combo1->addItems({u"A:"_s, u"D:"_s, u"E:"_s, u"F:"_s, u"G:"_s, u"H:"_s, u"I:"_s, u"J:"_s,
                      u"K:"_s, u"C:\\"_s});
    Combo1->setCurrentIndex(0);
    Combo1->setMinimumWidth(ui::twipsToPixels(1800));
    g2->addWidget(Combo1);
    g2->addStretch(1);
    arriba->addWidget(Frame2);

    Frame3 = ui::groupBox(this, u"Selecionar Palomas"_s, u"Frame3"_s);
    auto* g3 = new QVBoxLayout(Frame3);
    Option1 = ui::radioButton(Frame3, u"Todas"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame3, u"Adultas"_s, u"Option2"_s);
    Option3 = ui::radioButton(Frame3, u"Pichones Año"_s, u"Option3"_s);
    // Starts chosen, which also matters in the member mode, where peticionSocios reads this button
    // although its frame is hidden.
    Option1->setChecked(true);
    for (QRadioButton* o : {Option1, Option2, Option3})
        g3->addWidget(o);
    arriba->addWidget(Frame3);

    // "Exportar Provincia" alone in its group: once chosen it stays.
    Frame4 = ui::groupBox(this, QString(), u"Frame4"_s);
    auto* g4 = new QVBoxLayout(Frame4);
    Option4 = ui::radioButton(Frame4, u"Exportar Provincia"_s, u"Option4"_s);
    g4->addWidget(Option4);
    g4->addStretch(1);
    Frame4->setFlat(true);
    arriba->addWidget(Frame4);
    v->addLayout(arriba);

    auto* casillas = new QGridLayout;
    Check1 =
        ui::checkBox(this, u"Poner Licconc = Licreg con Letra del Colombodromo"_s, u"Check1"_s);
    Check2 = ui::checkBox(this, u"Exportar a la RFCE"_s, u"Check2"_s);
    Check3 = ui::checkBox(this, u"Exportar a Excel"_s, u"Check3"_s);
    Check4 = ui::checkBox(this, u"Selecionar Todos Los Socios"_s, u"Check4"_s);
    Check5 = ui::checkBox(this, u"Ordenar por Antiguedad"_s, u"Check5"_s);
    Check6 = ui::checkBox(this, u"Exportar a ORM (CSV)"_s, u"Check6"_s);
    Check4->setChecked(true);
    casillas->addWidget(Check1, 0, 0, 1, 2);
    casillas->addWidget(Check2, 0, 2);
    casillas->addWidget(Check3, 1, 0);
    casillas->addWidget(Check6, 1, 1);
    casillas->addWidget(Check4, 1, 2);
    casillas->addWidget(Check5, 1, 3);
    casillas->setColumnStretch(4, 1);
    for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check5}) {
        c->hide();
        // A hidden box keeps its room, so showing one does not move the list.
        QSizePolicy p = c->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        c->setSizePolicy(p);
    }
    v->addLayout(casillas);

    ListView1 = new ui::ModelListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    // The list is the model's parent, so Qt deletes the model along with it.
    modelo_ = new ModeloCenso(ListView1);
    // There are no rows yet, so this only sets casillas_ and emits nothing.
    modelo_->ponerCasillas(true);
    ListView1->setModel(modelo_);
    ListView1->setColumnsFitWidth(true);
    v->addWidget(ListView1, 1);

    auto* abajo = new QHBoxLayout;
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Text3 = ui::lineEdit(this, u"Text3"_s);
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    ui::lockBox(Text3);
    Text3->setFixedWidth(ui::twipsToPixels(2200));
    Text3->hide();
    Command3 = ui::button(this, u"Aceptar"_s, u"Command3"_s);
    Command1 = ui::button(this, u"&Exportar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    Command1->setEnabled(false);
    abajo->addWidget(ProgressBar1, 1);
    abajo->addWidget(Text3);
    abajo->addStretch(0);
    for (QPushButton* b : {Command3, Command1, Command2}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(ui::twipsToPixels(1500));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        abajo->addWidget(b);
    }
    v->addLayout(abajo);

    setTabOrder(Text1, Combo1);
    setTabOrder(Combo1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option4);
    setTabOrder(Option4, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Check3);
    setTabOrder(Check3, Check6);
    setTabOrder(Check6, Check4);
    setTabOrder(Check4, Check5);
    setTabOrder(Check5, Command3);
    setTabOrder(Command3, ListView1);
    setTabOrder(ListView1, Command1);
    setTabOrder(Command1, Command2);

    ui::FormBehaviour::install(this);
    cajaClub(s, Text1, Text2, Text3, ProgressBar1, [this] { Text1_LostFocus(); });
    ui::onClicked(Check2, s.services.dialogs, [this] { Check2_Click(); });
    ui::onClicked(Check4, s.services.dialogs, [this] { Check4_Click(); });
    ui::onClicked(Check5, s.services.dialogs, [this] { Check5_Click(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { Command3_Click(); });
    ui::onClicked(Command1, s.services.dialogs, [this] { Command1_Click(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { Command2_Click(); });
    // activated comes only from a choice by the user, not from setting the combo in code. The
    // focus returns to the code box unless Check2 is ticked, as its frame is disabled then.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!Check2->isChecked())
            Text1->setFocus();
    });

    resize(ui::twipsToPixels(14900), ui::twipsToPixels(8400));
    Text1->setFocus();
}

void McenF::abrirModo() {
    modo_ = modoCenso(s.OpcionElegida);
    // Four of the boxes start from the installation type or are simply shown; the modes below then
    // hide those that do not suit them, so this part has to come before the switch.
    const bool federacion = s.TipoInstalacion == core::Instalacion::Federacion;
    Check2->setVisible(federacion);
    Check3->setVisible(true);
    Check4->setVisible(federacion);
    Check5->setVisible(federacion);
    // Elsewhere the CSV box is hidden and unticked, so Command1_Click passes csv as false.
    Check6->setVisible(db::textOrEmpty(s.rsConfig, u"comunidad"_s) == u"Kordia");
    Option4->hide();
    QString estado = u"Escribir el codigo del Club    F1 : Ayuda"_s;
    switch (modo_) {
    case ModoCenso::Palomas:
        // The member fills do not fit the pigeon columns.
        Check4->hide();
        Check5->hide();
        setWindowTitle(u"Exportar Censo "_s);
        Label1->setText(u"Si Codigo Club está Vacio ; Todas las Palomas"_s);
        break;
    case ModoCenso::Socios:
        setWindowTitle(u"Exportar Socios"_s);
        estado = u"Escribir el Codigo del Club    F1 : Ayuda"_s;
        Frame3->hide();
        // Disabled as well as hidden, so its buttons keep the state they were built with.
        Frame3->setEnabled(false);
        Label1->setText(u"Si Codigo Club está Vacio ; Todos los Socios"_s);
        Option4->show();
        break;
    case ModoCenso::Tanden:
        // No fill of the member kind fits the tandem columns.
        Check4->hide();
        Check5->hide();
        setWindowTitle(u"Exportar Tanden "_s);
        Label1->setText(u"Si Codigo Club está Vacio ; Todas las Palomas"_s);
        ProgressBar1->hide();
        Text3->hide();
        Command1->setEnabled(false);
        break;
    }
    // isVisible is false for a child while its window has not been shown, even right after show(),
    // so in the constructor the first test cannot be relied on. The mode test is what brings the
    // frame up for members.
    Frame4->setVisible(Option4->isVisible() || modo_ == ModoCenso::Socios);
    // The model and the view each keep their own columns and must be given the same ones. Setting
    // them in the model also empties it.
    modelo_->ponerColumnas(columnas(modo_));
    ListView1->setColumns(columnas(modo_));
    ui::showStatusWhenActive(this, s.services.status, [estado] { return estado; });
}

void McenF::Text1_LostFocus() {
    const QString codigo = Text1->text();
    // The federation's code is no club's.
    if (codigo.isEmpty() || Check2->isChecked())
        return;
    ui::Dialogs* d = s.services.dialogs;
    // Shared by the zone and club lookups. It empties the boxes and takes the focus back, but
    // leaves the buttons and the list alone.
    auto inexistente = [&](const QString& aviso) {
        d->aviso(aviso);
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
    };
    if (Option4->isChecked()) {
        // isOpen is tested first, so a closed recordset is never searched and counts as zone not
        // found. findFirst leaves rsZona on the match, which is the record the name is read from
        // just below.
        if (!s.rsZona.isOpen() || !s.rsZona.findFirst(u"codigo = ?"_s, {codigo})) {
            inexistente(u" Zona  Inexistente "_s);
            return;
        }
        Text2->setText(u"Provincia de "_s + s.rsZona.text(u"nombre"_s));
        Command1->setEnabled(true);
        return;
    }
    if (codigo == u"T") {
        // "T" stands for every club: the export may run at once.
        Text2->setText(u"Todos los Socios"_s);
        Command1->setEnabled(true);
        return;
    }
    db::Reader rd = s.dbPal.read(u"select cnombre, ntipo from club where ccodigo = ?"_s, {codigo});
    if (!rd.next()) {
        inexistente(u" Club Inexistente "_s);
        return;
    }
    Text2->setText(rd.text(0));
    Command1->setEnabled(true);
    // Hidden, the venue box keeps its tick.
    Check1->setVisible(rd.text(1).startsWith(u'C'));
}

void McenF::Check2_Click() {
    // Ticking swaps the club's code for the federation's, read from the configuration, and
    // disables the frame so it cannot be edited. Text1_LostFocus ignores the code while this box
    // is ticked.
    if (Check2->isChecked()) {
        Frame1->setTitle(u"Codigo de la Federacion Territorial"_s);
        Text1->setText(db::textOrEmpty(s.rsConfig, u"codfed"_s));
        Text2->setText(db::textOrEmpty(s.rsConfig, u"federacion"_s));
        Label1->clear();
        Frame1->setEnabled(false);
        Check4->hide();
        // Hiding the boxes marks every row, so the federation export takes the whole list.
        modelo_->ponerCasillas(false);
    } else {
        Frame1->setTitle(u"&Codigo del Club"_s);
        Text1->clear();
        Text2->clear();
        Frame1->setEnabled(true);
        Label1->setText(u"Si Codigo Club esta vacio; Todos los Socios/Palomas"_s);
        Check4->setVisible(modo_ == ModoCenso::Socios);
        // Any rows still listed come out of this unmarked; they have to be ticked, or filled
        // again, before a text export will include them.
        modelo_->ponerCasillas(true);
    }
}

void McenF::Check4_Click() {
    // The marks are not flipped in place: the fill runs again with the new state of Check4 as its
    // marcar, so ticks made by hand are replaced.
    ListView1->setFocus();
    if (modo_ == ModoCenso::Palomas)
        listp();
    else if (modo_ == ModoCenso::Socios)
        lists();
}

void McenF::Check5_Click() {
    // The flag comes from the last member fill. The warning does not stop the refill below.
    if (altasCompletas_ == u"N")
        s.services.dialogs->aviso(u"Revisa las Altas "_s);
    if (modo_ == ModoCenso::Socios)
        lists();
}

void McenF::Command3_Click() {
    // The pigeon rows do not fit the tandem columns.
    if (Check6->isChecked() && modo_ != ModoCenso::Tanden)
        listp();
    // Check2 chooses between the club fills and the federation ones, and the mode between pigeons
    // and members. The tandem mode has no fill, so with an empty model the click ends at the next
    // test.
    if (!Check2->isChecked()) {
        if (modo_ == ModoCenso::Palomas)
            listp();
        else if (modo_ == ModoCenso::Socios)
            lists();
    } else if (modo_ == ModoCenso::Palomas) {
        listpf();
    } else if (modo_ == ModoCenso::Socios) {
        listsf();
    }
    // Looks at the model, not at what the fill returned: several fills keep the old rows when they
    // find none, and those rows still count here.
    if (modelo_->filas().empty())
        return;
    if (modo_ == ModoCenso::Palomas) {
        Check4->setText(u"Selecionar Todas las Palomas"_s);
        // An empty code box stands for every club: what is listed may go.
        Command1->setEnabled(true);
        return;
    }
    if (Check2->isChecked())
        Check4->hide();
    else
        Check4->setText(u"Selecionar Todos los Socios"_s);
    Command1->setEnabled(true);
}

qsizetype McenF::clubes() const {
    db::Reader rd = s.dbPal.read(u"select count(*) from club"_s);
    return rd.next() ? static_cast<qsizetype>(rd.number(0)) : 0;
}

PeticionPalomas McenF::peticionPalomas() const {
    PeticionPalomas p;
    p.codigo = Text1->text();
    // When neither adults nor young birds is chosen, the request is for all of them.
    p.edad = Option2->isChecked()   ? Edad::Adultas
             : Option3->isChecked() ? Edad::Pichones
                                    : Edad::Todas;
    p.ano = anoTemporada(db::textOrEmpty(s.rsConfig, u"confano"_s));
    p.marcar = Check4->isChecked();
    return p;
}

PeticionSocios McenF::peticionSocios() const {
    PeticionSocios p;
    p.codigo = Text1->text();
    p.porZona = Option4->isChecked();
    p.antiguedad = Check5->isChecked();
    p.altasCompletas = altasCompletas_;
    // In the member mode Option1 sits in a hidden, disabled frame and starts ticked, so this goes
    // out as true from there.
    p.porLicencia = Option1->isChecked();
    p.marcar = Check4->isChecked();
    // The number of groups the fill goes through: zones when listing by province, otherwise clubs.
    // A closed zone recordset gives 0.
    p.grupos = p.porZona ? (s.rsZona.isOpen() ? s.rsZona.recordCount() : 0) : clubes();
    return p;
}

// A whole census takes a while: the bar moves and the window stays painted.
// The pigeon fills keep the usual pointer, the member fills the busy one.

void McenF::listp() {
    std::vector<FilaCenso> filas;
    if (!ui::guard(s.services.dialogs, [&] {
            conBarra(ProgressBar1, Qt::ArrowCursor, [&](const AvanceLista& avance) {
                filas = filasPalomas(s.dbPal, peticionPalomas(), avance);
            });
        }))
        return;
    // No rows found leaves the earlier list, its marks and the Exportar button as they were.
    if (filas.empty())
        return;
    modelo_->ponerFilas(std::move(filas));
    ListView1->setFocus();
}

void McenF::listpf() {
    std::vector<FilaCenso> filas;
    if (!ui::guard(s.services.dialogs, [&] {
            conBarra(ProgressBar1, Qt::ArrowCursor, [&](const AvanceLista& avance) {
                filas = filasPalomasFederacion(s.dbPal, peticionPalomas(), avance);
            });
        }))
        return;
    // Has to be read before the vector is moved into the model, because its contents cannot be
    // counted on afterwards.
    const bool hay = !filas.empty();
    modelo_->ponerFilas(std::move(filas));
    if (hay) {
        // The national federation's fills leave their bar at its end.
        ProgressBar1->show();
        ListView1->setFocus();
    }
    // Unlike listp, an empty result here has already emptied the list, so Exportar is turned off
    // with it.
    Command1->setEnabled(hay);
}

void McenF::lists() {
    ListaCenso r;
    if (!ui::guard(s.services.dialogs, [&] {
            conBarra(ProgressBar1, Qt::BusyCursor, [&](const AvanceLista& avance) {
                r = filasSocios(s.dbPal, peticionSocios(), avance);
            });
        }))
        return;
    // Kept before the test for rows, so it is up to date even when the list does not change. The
    // next peticionSocios sends it back, and Check5_Click reads it for its warning.
    altasCompletas_ = r.altasCompletas;
    // vaciar separates the two meanings of an empty result: when false the old list stays, when
    // true it is replaced by nothing.
    if (r.filas.empty() && !r.vaciar)
        return;
    const bool hay = !r.filas.empty();
    modelo_->ponerFilas(std::move(r.filas));
    // Check4 and Check5 belong to federation installations, as in abrirModo; this brings them back
    // after listsf has hidden them.
    if (hay && s.TipoInstalacion == core::Instalacion::Federacion) {
        Check4->show();
        Check5->show();
    }
}

void McenF::listsf() {
    std::vector<FilaCenso> filas;
    if (!ui::guard(s.services.dialogs, [&] {
            conBarra(ProgressBar1, Qt::BusyCursor, [&](const AvanceLista& avance) {
                filas = filasSociosFederacion(s.dbPal, peticionSocios(), avance);
            });
        }))
        return;
    // An empty result keeps the old rows and buttons, unlike listpf, which clears the list.
    if (filas.empty())
        return;
    modelo_->ponerFilas(std::move(filas));
    ProgressBar1->show();
    Check4->hide();
    Check5->hide();
    ListView1->setFocus();
    Command1->setEnabled(true);
}

EntornoCenso McenF::entorno() const {
    EntornoCenso e;
    e.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    e.version = s.VersionPrograma;
    // Compared exactly: any other text, or another mix of capitals, counts as off.
    e.megaActivo = s.RelojMegaActivo == u"Si";
    e.regional = intercambio::regional(s);
    return e;
}

PeticionFichero McenF::peticionFichero() const {
    PeticionFichero p;
    p.codigo = Text1->text();
    p.destino = Combo1->currentText();
    p.porZona = Option4->isChecked();
    p.letraSede = Check1->isChecked();
    p.palomas = Option2->isChecked()   ? SeleccionPalomas::Adultas
                : Option3->isChecked() ? SeleccionPalomas::Pichones
                                       : SeleccionPalomas::Todas;
    // Keys go out in list order and only for marked rows. While the boxes are hidden every row is
    // marked, so the whole list is sent.
    for (const FilaCenso& f : modelo_->filas())
        if (f.marcada)
            p.marcadas.append(f.clave);
    return p;
}

void McenF::Command1_Click() {
    OpcionesExportar o;
    o.modo = modo_;
    o.csv = Check6->isChecked();
    o.excel = Check3->isChecked();
    o.rfce = Check2->isChecked();
    o.conCodigo = !Text1->text().isEmpty();
    // escritorCenso alone decides which writer fits the boxes. The switch below names each result,
    // so a new Escritor value needs a case here and, if it makes a text file, one in exportar.
    const Escritor e = escritorCenso(o);
    switch (e) {
    case Escritor::Ninguno:
        return;
    // The CSV writers neither bring up the bar here nor put up the closing text.
    case Escritor::SociosCsv:
    case Escritor::CensoPalomasCsv:
        exportar(e);
        return;
    case Escritor::CensoPalomas:
    case Escritor::CensoRfce:
    case Escritor::Socios:
    case Escritor::SociosRfce:
    case Escritor::Tanden:
        ProgressBar1->show();
        // False covers a no from the user, a refusal and a failed write alike; exportar has
        // already dealt with the messages, so only the closing text is left out.
        if (exportar(e)) {
            Text3->setText(u"Fin del Proceso"_s);
            Text3->show();
        }
        return;
    case Escritor::CensoExcel:
        ExportarPalomasExcel();
        return;
    case Escritor::SociosExcel:
        ExportarSociosExcel();
        return;
    case Escritor::LicenciasExcel:
        ExportarLicenciasExcel();
        return;
    }
}

DatosLibro McenF::datosLibro() const {
    DatosLibro d;
    d.federacion = db::textOrEmpty(s.rsConfig, u"federacion"_s);
    d.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    d.codigo = Text1->text();
    d.nombre = Text2->text();
    d.provincia = Option4->isChecked();
    // With no clock service the date keeps its initial value.
    if (s.services.clock)
        d.hoy = s.services.clock->today();
    return d;
}

void McenF::ExportarPalomasExcel() {
    // A reference into modelo_, not a copy, so nothing may refill the model or change its marks
    // until escribirLibro has returned.
    const std::vector<FilaCenso>& filas = modelo_->filas();
    const DatosLibro d = datosLibro();
    // An empty list leaves the layout as it is, for the user to see. Its
    // rows go to the disk as they are made, beside the workbook: where it
    // goes is asked first.
    impresion::escribirLibro(
        s, QString::fromUtf16(kLibroPalomas),
        [&](sheet::SheetWriter& h) {
            conBarra(ProgressBar1, Qt::BusyCursor,
                     [&](const AvanceLista& a) { llenarLibroPalomas(s.dbPal, h, d, filas, a); });
            return true;
        },
        {}, nullptr, impresion::Lugar::AntesDeLlenar);
}

void McenF::ExportarSociosExcel() {
    const std::vector<FilaCenso>& filas = modelo_->filas();
    const DatosLibro d = datosLibro();
    const impresion::ResultadoLibro r =
        impresion::escribirLibro(s, QString::fromUtf16(kLibroSocios), [&](sheet::SheetWriter& h) {
            conBarra(ProgressBar1, Qt::BusyCursor,
                     [&](const AvanceLista& a) { llenarLibroSocios(s.dbPal, h, d, filas, a); });
            // The fill has run by now even with no rows; this only reports whether there were any.
            return !filas.empty();
        });
    // An error already told, or the user's no to a place, ends here.
    if (r == impresion::ResultadoLibro::Fallo || r == impresion::ResultadoLibro::Cancelado)
        return;
    Text3->setText(u"Proceso Terminado"_s);
    ListView1->setFocus();
}

void McenF::ExportarLicenciasExcel() {
    // The marks as they were, before the boxes go.
    const std::vector<FilaCenso> filas = modelo_->filas();
    Check4->hide();
    // This marks every row in modelo_, which is why filas is a copy here and only a reference in
    // the other two workbook exports.
    modelo_->ponerCasillas(false);
    const DatosLibro d = datosLibro();
    impresion::escribirLibro(s, QString::fromUtf16(kLibroLicencias), [&](sheet::SheetWriter& h) {
        conBarra(ProgressBar1, Qt::BusyCursor,
                 [&](const AvanceLista& a) { llenarLibroLicencias(s.dbPal, h, d, filas, a); });
        return !filas.empty();
    });
}

// Asks first, then builds all the lines in memory, and only then touches the disk, so a no, a
// failure or a refusal leaves no file begun. True means the file was written.
bool McenF::exportar(Escritor e) {
    ui::Dialogs* d = s.services.dialogs;
    const bool palomas =
        e == Escritor::CensoPalomas || e == Escritor::CensoPalomasCsv || e == Escritor::CensoRfce;
    // Taken before the question, so the keys and options are those that stood when Exportar was
    // pressed.
    const PeticionFichero p = peticionFichero();
    // The second argument is false for the plain pigeon census and true for its CSV and RFCE
    // forms, which lets the question differ between them.
    const QString pregunta = palomas ? preguntaPalomas(p.palomas, e != Escritor::CensoPalomas)
                             : e == Escritor::SociosRfce ? u"¿Deseas Empezar la Exportacion ?"_s
                                                         : u"¿Deseas Empezar?"_s;
    if (d->message(pregunta, ui::Buttons::YesNo, ui::Icon::Question, kPregunta) != ui::Answer::Yes)
        return false;
    FicheroCenso x;
    const auto escritor = [&](const AvanceLista& a) {
        switch (e) {
        case Escritor::Tanden:
            x = exportarTanden(s.dbPal, entorno(), p, a);
            break;
        case Escritor::SociosRfce:
            x = exportarSociosRfce(s.dbPal, entorno(), p, a);
            break;
        case Escritor::CensoPalomas:
        case Escritor::CensoPalomasCsv:
            x = exportarCensoPalomas(s.dbPal, entorno(), p, e == Escritor::CensoPalomasCsv, a);
            break;
        case Escritor::CensoRfce:
            x = exportarCensoRfce(s.dbPal, entorno(), p, a);
            break;
        // Reached by Socios and SociosCsv, told apart by the flag. Command1_Click sends the
        // workbook writers and Ninguno elsewhere.
        default:
            x = exportarSocios(s.dbPal, entorno(), p, e == Escritor::SociosCsv, a);
            break;
        }
    };
    if (!prepararConBarra(d, ProgressBar1, escritor))
        return false;
    if (!x.rechazo.isEmpty()) {
        // Finding no members or no pigeons means the list itself is of no use, so Exportar goes
        // off and the code box gets the focus. Any other refusal leaves the button on, so the user
        // can correct the cause and press it again.
        if (x.rechazo == QStringView(kSinSocios) || x.rechazo == QStringView(kSinPalomas)) {
            d->aviso(x.rechazo);
            Text1->setFocus();
            Command1->setEnabled(false);
            ProgressBar1->hide();
        } else {
            d->message(x.rechazo, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        }
        return false;
    }
    // The bar came to its end with the lines; the file is written at once.
    const bool disquete = p.destino == u"A:";
    if (disquete)
        d->aviso(u"Introducca Un Disco en La Unidad A"_s);
    if (!escribir(x)) {
        Text1->setFocus();
        return false;
    }
    // A pigeon export turns the button off once written, so repeating it takes another fill or an
    // accepted code. Member and tandem exports leave it on.
    if (palomas)
        Command1->setEnabled(false);
    return true;
}

bool McenF::escribir(const FicheroCenso& x) {
    return escribirCenso(s, Combo1->currentText(), x);
}

void McenF::Command2_Click() {
    // Emptied before closing: Text1_LostFocus returns at once on an empty code, so leaving the box
    // on the way out brings no lookup and no message.
    Text1->clear();
    if (s.services.status)
        s.services.status->show(s.OpcionElegida == u"Mandar Censo"
                                    ? u"Mandar Censo a la Unidad A"_s
                                    : u"Exportar Socios a la unidad A"_s);
    accept();
}

} // namespace exportar
