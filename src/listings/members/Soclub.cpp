/*
 * Runs a list window that shows either members or the clubs of a federation, and prints reports
 * and an invoice from the rows on screen. The constructor builds the widgets of both modes, then
 * fixes the mode and the key from the shared program state; after that llenar is the one route by
 * which rows are read again. Reports take their rows back out of the list widget and share one
 * print path, which receives a callback that fills the staging tables. In federation mode the
 * selected club also feeds a budget panel, whose boxes become the invoice. The button that opened
 * a frame is remembered in the program state, and the frame's accept button reads it to choose the
 * report.
 */
#include "listings/members/Soclub.h"

#include "listings/members/CensosSocios.h"
#include "listings/members/Presupuesto.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "common/lookups/Busqueda.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "core/Temporada.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/Clasifg14.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// The order has to match ColumnaSocio, because rows are filled and read back by position: a column
// added here needs its enumerator at the same place, before kColumnasSocio. The static list is
// built on first use, so the returned reference stays valid.
const QList<ui::ListColumn>& columnasSocios() {
    static const QList<ui::ListColumn> c = {{u"Licenc"_s, 1200.378, Qt::AlignLeft},
                                            {u"L.Reg"_s, 1150.378, Qt::AlignRight},
                                            {u"L.Nac"_s, 1150, Qt::AlignRight},
                                            {u"Nombre"_s, 4400, Qt::AlignLeft},
                                            {u"Catg"_s, 900, Qt::AlignLeft},
                                            {u"DNI"_s, 1250, Qt::AlignLeft},
                                            {u"Abscisa"_s, 1100, Qt::AlignRight},
                                            {u"Ordenada"_s, 1189, Qt::AlignRight},
                                            {u"Huso"_s, 400, Qt::AlignHCenter},
                                            {u"Sexo"_s, 400, Qt::AlignHCenter},
                                            {u"FNac"_s, 1150, Qt::AlignLeft},
                                            {u"Antg"_s, 400, Qt::AlignRight},
                                            {u"Pal"_s, 550, Qt::AlignRight},
                                            {u"S1"_s, 300, Qt::AlignHCenter},
                                            {u"S2"_s, 300, Qt::AlignHCenter},
                                            {u"S3"_s, 300, Qt::AlignHCenter},
                                            {u"S4"_s, 300, Qt::AlignHCenter},
                                            {u"S5"_s, 300, Qt::AlignHCenter},
                                            {u"N\u00baRegistro"_s, 1500, Qt::AlignRight}};
    return c;
}

// Same contract with ColumnaClub. The budget and the caption placement read cells and sections
// through those enumerators, so a moved column would put wrong counts into the budget.
const QList<ui::ListColumn>& columnasClubes() {
    static const QList<ui::ListColumn> c = {{u"Codigo"_s, 1150.378, Qt::AlignLeft},
                                            {u"CFed"_s, 1150.378, Qt::AlignRight},
                                            {u"Nombre"_s, 8780, Qt::AlignLeft},
                                            {u"Lic Adultas"_s, 1100, Qt::AlignHCenter},
                                            {u"Lic Juvenil"_s, 1100, Qt::AlignHCenter},
                                            {u"Lic Infantil"_s, 1100, Qt::AlignHCenter},
                                            {u"Total Licencia"_s, 1100, Qt::AlignHCenter},
                                            {u"Anillas"_s, 950, Qt::AlignRight},
                                            {u"N\u00ba Registro"_s, 1870, Qt::AlignRight}};
    return c;
}

} // namespace

Soclub::Soclub(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Socios del Club"_s);
    // Building comes before cargar, which shows, hides and fills these widgets without testing
    // that they exist.
    construir();
    ui::FormBehaviour::install(this);
    cargar();
}

// Creates everything for both modes and leaves the choice of what is visible to cargar. modo_ is
// not settled yet at this point, so the handlers connected here test it when they run and not when
// they are connected.
void Soclub::construir() {
    auto* v = new QVBoxLayout(this);
    Label1 = ui::label(this, u"Listado de Socios "_s, u"Label1"_s);
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    v->addWidget(Label1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setCheckBoxes(true);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    v->addWidget(ListView1, 1);
    // The budget panel under the list leaves it room for a few clubs.
    ListView1->setMinimumHeight(ui::twipsToPixels(1700));

    // The "Nac-Reg" captions stand under the four licence columns and
    // follow them when the list scrolls sideways.
    bajoLista_ = new QWidget(this);
    bajoLista_->setObjectName(u"bajoLista"_s);
    Label25 = ui::label(bajoLista_, u"Nac-Reg"_s, u"Label25"_s);
    Label26 = ui::label(bajoLista_, u"Nac-Reg"_s, u"Label26"_s);
    Label27 = ui::label(bajoLista_, u"Nac-Reg "_s, u"Label27"_s);
    Label28 = ui::label(bajoLista_, u"Nac-Reg"_s, u"Label28"_s);
    // The captions are placed by hand and not by a layout, so the strip has no height of its own
    // and takes that of one caption.
    bajoLista_->setFixedHeight(Label25->sizeHint().height());
    v->addWidget(bajoLista_);
    // Has to run before the loop over the buttons further down, since it creates Command15 and
    // Command13, which that loop dereferences.
    construirPresupuesto(this);
    v->addWidget(Frame5);
    // These three connections are what places the captions: column widths, the header's geometry
    // and sideways scrolling each change where a column stands.
    connect(ListView1->header(), &QHeaderView::sectionResized, this,
            [this] { colocarEtiquetasNacReg(); });
    connect(ListView1->header(), &QHeaderView::geometriesChanged, this,
            [this] { colocarEtiquetasNacReg(); });
    connect(ListView1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { colocarEtiquetasNacReg(); });

    auto* abajo = new QHBoxLayout;
    Frame2 = ui::groupBox(this, u"Ordenar por :"_s, u"Frame2"_s);
    auto* h2 = new QHBoxLayout(Frame2);
    Option1 = ui::radioButton(Frame2, u"Licencia"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame2, u"Nombre"_s, u"Option2"_s);
    Option1->setChecked(true);
    h2->addWidget(Option1);
    h2->addWidget(Option2);
    // The ticks under the order: the census frames take the room beside it.
    auto* marcas = new QVBoxLayout;
    todo = ui::checkBox(this, u"Selecionar Todos los Socios"_s, u"todo"_s);
    Check3 = ui::checkBox(this, u"Poner Firma"_s, u"Check3"_s);
    marcas->addWidget(Frame2);
    marcas->addWidget(todo);
    marcas->addWidget(Check3);
    abajo->addLayout(marcas);

    // The census frames, one over the other when both are shown: two options, "Aceptar" and
    // "Cancelar", hidden until asked for.
    auto* marcos = new QVBoxLayout;
    // The pointers come in by reference, so the lambda stores the new widgets straight into the
    // window's members. Radio buttons exclude each other within one parent, so giving each pair
    // its own group box keeps the form choice (Option3, Option4) independent of the census type
    // (Option5, Option6). The first option of each pair starts chosen.
    const auto marco = [&](QGroupBox*& frame, const QString& titulo, const QString& nombre,
                           QRadioButton*& a, const QString& textoA, const QString& nombreA,
                           QRadioButton*& b, const QString& textoB, const QString& nombreB,
                           QPushButton*& aceptar, const QString& nombreAceptar,
                           QPushButton*& cancelar, const QString& nombreCancelar) {
        frame = ui::groupBox(this, titulo, nombre);
        auto* g = new QGridLayout(frame);
        a = ui::radioButton(frame, textoA, nombreA);
        b = ui::radioButton(frame, textoB, nombreB);
        a->setChecked(true);
        aceptar = ui::button(frame, u"Aceptar"_s, nombreAceptar);
        cancelar = ui::button(frame, u"Cancelar"_s, nombreCancelar);
        g->addWidget(a, 0, 0);
        g->addWidget(b, 1, 0);
        g->addWidget(aceptar, 0, 1);
        g->addWidget(cancelar, 1, 1);
        frame->hide();
        marcos->addWidget(frame);
    };
    marco(Frame1, u"Modelo del Impreso"_s, u"Frame1"_s, Option3, u"Nacional"_s, u"Option3"_s,
          Option4, u"Regional"_s, u"Option4"_s, Command5, u"Command5"_s, Command6, u"Command6"_s);
    marco(Frame4, u"Tipo de Censos"_s, u"Frame4"_s, Option5, u"Normal"_s, u"Option5"_s, Option6,
          u"Pichones"_s, u"Option6"_s, Command10, u"Command10"_s, Command11, u"Command11"_s);
    marcos->addStretch(1);
    abajo->addLayout(marcos);
    abajo->addStretch(1);

    auto* botones = new QGridLayout;
    Command1 = ui::button(this, u"&Buscar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"&Imprimir"_s, u"Command3"_s);
    Command4 = ui::button(this, u"Resumen Censo"_s, u"Command4"_s);
    Command9 = ui::button(this, u"Censos Todos los Socios"_s, u"Command9"_s);
    Command14 = ui::button(this, u"Resumen Registro"_s, u"Command14"_s);
    Command12 = ui::button(this, u"Presupuesto Licencia"_s, u"Command12"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    botones->addWidget(Command1, 0, 0);
    botones->addWidget(Command3, 0, 1);
    botones->addWidget(Command12, 0, 2);
    botones->addWidget(Command2, 0, 3);
    botones->addWidget(Command4, 1, 0);
    botones->addWidget(Command9, 1, 1);
    botones->addWidget(Command14, 1, 2);
    // Push buttons in a QDialog are auto-default, so Enter in a text box would press one of them.
    // Turning that off keeps Enter in the budget boxes from starting a print or a search.
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command9, Command14, Command12,
                           Command5, Command6, Command10, Command11, Command15, Command13}) {
        b->setAutoDefault(false);
    }
    abajo->addLayout(botones);
    v->addLayout(abajo);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);

    // Lets eventFilter see the list's keys before the list handles them.
    ListView1->installEventFilter(this);
    ui::onClicked(Command1, s.services.dialogs, [this] { BuscarEnLista(); });
    ui::onClicked(Command3, s.services.dialogs, [this] {
        if (modo_ == Modo::Socios) {
            ImprimirListadoSocios();
        } else {
            ImprimirClubesFederacion();
        }
    });
    ui::onClicked(Command2, s.services.dialogs, [this] { reject(); });
    // Only records who asked and opens Frame1; the printing starts from Command5, which reads the
    // recorded name.
    ui::onClicked(Command4, s.services.dialogs, [this] {
        s.BotonPulsado = u"Command4"_s;
        Frame1->show();
    });
    // The census asks two questions in turn. Command9 opens Frame4 for the type, Command10 swaps
    // it for Frame1, and Command5 then still finds "Command9" in BotonPulsado and prints the
    // censuses. A handler that overwrote BotonPulsado in between would send Command5 to another
    // report.
    ui::onClicked(Command9, s.services.dialogs, [this] {
        s.BotonPulsado = u"Command9"_s;
        Frame4->show();
    });
    ui::onClicked(Command14, s.services.dialogs, [this] {
        s.BotonPulsado = u"Command14"_s;
        ImprimirResumenRegistro();
    });
    ui::onClicked(Command5, s.services.dialogs, [this] {
        if (s.BotonPulsado == u"Command4") {
            ImprimirResumenCenso();
        } else if (s.BotonPulsado == u"Command9") {
            ImprimirCensos();
        } else if (s.BotonPulsado == u"Command14") {
            ImprimirResumenRegistro();
        }
    });
    ui::onClicked(Command12, s.services.dialogs, [this] { Presupuesto(); });
    ui::onClicked(Command15, s.services.dialogs, [this] { ImprimirFactura(); });
    ui::onClicked(Command13, s.services.dialogs, [this] { Frame5->hide(); });
    ui::onClicked(Command10, s.services.dialogs, [this] {
        Frame4->hide();
        Frame1->show();
    });
    // Gives the keyboard back to the list after a cancel, provided it has a row to stand on.
    const auto cerrarMarco = [this](QGroupBox* marco) {
        marco->hide();
        if (ListView1->rowCount() > 0) {
            ListView1->setFocus();
        }
    };
    // cerrarMarco is captured by copy because it is local to construir and gone when the click
    // arrives.
    ui::onClicked(Command6, s.services.dialogs, [this, cerrarMarco] { cerrarMarco(Frame1); });
    ui::onClicked(Command11, s.services.dialogs, [this, cerrarMarco] { cerrarMarco(Frame4); });
    // Ticking or unticking reads the whole list again, and ponerFilas then gives each row the
    // state of this box, so ticks set by hand are replaced.
    ui::onClicked(todo, s.services.dialogs, [this] { llenar(); });
    ui::onClicked(Option1, s.services.dialogs, [this] { cambiarOrden(OrdenSocios::Licencia); });
    // By name means within the club when one is listed, and by club and then name when all members
    // are.
    ui::onClicked(Option2, s.services.dialogs, [this] {
        cambiarOrden(conClave() ? OrdenSocios::Nombre : OrdenSocios::ClubNombre);
    });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* fila) {
        if (modo_ == Modo::Federacion) {
            // A click passes false: it updates the budget button but leaves ClaveSeleccionada
            // alone, whereas the arrow keys pass true and move it.
            presupuestoPorFila(ListView1->indexOfTopLevelItem(fila), false);
        }
    });

    setGeometry(ui::twipsToPixels(600), ui::twipsToPixels(1500), ui::twipsToPixels(18700),
                ui::twipsToPixels(7800));
}

// A key made of blanks counts as no key, which means everything is listed.
bool Soclub::conClave() const {
    return !vb::Trim(clave_).isEmpty();
}

// Settles what the rest of the window relies on (modo_, clave_, orden_ and the columns) and which
// controls the mode offers. The order matters: the columns are set before the rows, and the fill
// comes last because it reads all of these.
void Soclub::cargar() {
    // The mode is the opener's, kept: the search dialog writes its own name
    // into FormOrigen when it opens the member lookup.
    modo_ = s.FormOrigen == core::ventanas::Feder1 ? Modo::Federacion : Modo::Socios;
    // The rows are those of the opener's key; the arrows of the club list
    // move ClaveSeleccionada to a club, not the federation listed.
    clave_ = s.ClaveSeleccionada.toString();
    const bool federacion = esInstalacionFederacion(s);
    const bool socios = modo_ == Modo::Socios;
    const QString nombre = s.NombreElegido.toString();
    // This tick is read again in ImprimirCensos, where it selects the signed form.
    Check3->setVisible(socios && federacion && s.CodRegion == u"Kor");
    Command14->setVisible(socios && federacion && s.FormOrigen == core::ventanas::Club1);
    Command4->setVisible(socios);
    Command9->setVisible(socios);
    Command12->setVisible(!socios);
    for (QLabel* l : {Label25, Label26, Label27, Label28}) {
        l->setVisible(!socios);
    }
    bajoLista_->setVisible(!socios);
    // Clubs have one order: the order frame is for members.
    Frame2->setEnabled(socios);
    if (socios) {
        todo->setText(u"Selecionar Todos los Socios"_s);
        ListView1->setColumns(columnasSocios());
        // One club starts by licence number; the whole season starts by club and then name, which
        // keeps each club's members together.
        if (conClave()) {
            orden_ = OrdenSocios::Licencia;
            setWindowTitle(u"Socios del Club : "_s + nombre);
            Label1->setText(u"Socios del Club : "_s + nombre);
        } else {
            orden_ = OrdenSocios::ClubNombre;
            setWindowTitle(u"Socios del Club : Todos los Club"_s);
        }
    } else {
        todo->setText(u"Selecionar Todos los Club"_s);
        ListView1->setColumns(columnasClubes());
        if (conClave()) {
            setWindowTitle(u"Socios del Club : "_s + nombre);
            Label1->setText(u"Federacion : "_s + nombre);
        } else {
            setWindowTitle(u"Federaciones : Todos los Club"_s);
        }
    }
    llenar();
}

// Reads the rows again for the current mode with the key and order already stored, so callers set
// those first.
void Soclub::llenar() {
    if (modo_ == Modo::Socios) {
        ListarSocios();
    } else {
        ListarClubesFederacion();
    }
}

void Soclub::ListarSocios() {
    std::vector<FilaSocios> filas;
    // The program's clock is preferred when there is one, with the system date as fallback. The
    // year is what seniority is counted to.
    const int ano =
        s.services.clock ? s.services.clock->today().year() : QDate::currentDate().year();
    // When the guarded read reports failure the list is not touched: earlier rows stay, and the
    // buttons are set from what the list really holds.
    if (ui::guard(s.services.dialogs, [&] { filas = filasSocios(s.dbPal, clave_, orden_, ano); })) {
        ponerFilas(filas);
    }
    habilitarPorFilas();
}

void Soclub::ListarClubesFederacion() {
    std::vector<FilaSocios> filas;
    if (ui::guard(s.services.dialogs, [&] { filas = filasClubes(s.dbPal, clave_); })) {
        ponerFilas(filas);
    }
    habilitarPorFilas();
    // The budget is for a club with members: after a fill, the last one listed.
    Command12->setEnabled(!filas.empty() && filas.back().socios > 0);
}

// Replaces the rows, applies the tick box to them and selects the first, so that the actions
// working on a selected row have one as soon as the list is filled.
void Soclub::ponerFilas(const std::vector<FilaSocios>& filas) {
    // Every fill empties the member listing's staging table; a report
    // database that cannot be written is said, and the rows still listed.
    ui::guard(s.services.dialogs, [&] { vaciarSocio(core::abrirInforme(s)); });
    // Painting is held back while rows are cleared, added and ticked, so a long list is drawn once
    // and not row by row.
    ListView1->setUpdatesEnabled(false);
    ListView1->clearRows();
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(static_cast<qsizetype>(filas.size()));
    for (const FilaSocios& f : filas) {
        nuevas.append({f.clave, f.columnas});
    }
    ListView1->addRows(nuevas);
    const bool marcar = todo->isChecked();
    // A new row carries just its key and cells, so the tick has to be set once the row exists.
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        ui::ListView::setChecked(ListView1->row(i), marcar);
    }
    ListView1->setUpdatesEnabled(true);
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
}

void Soclub::habilitarPorFilas() {
    const bool hay = ListView1->rowCount() > 0;
    for (QPushButton* b : {Command1, Command3, Command4, Command9, Command14}) {
        b->setEnabled(hay);
    }
    // Command12 is only ever switched off here. Switching it on takes more than a row being
    // present: it depends on the club's counts, which the callers judge.
    if (!hay) {
        Command12->setEnabled(false);
    }
}

// Decides whether the club at this row can have a budget and, when moverClave is set, makes it the
// program's selected key. A position without a row changes nothing.
void Soclub::presupuestoPorFila(int fila, bool moverClave) {
    QTreeWidgetItem* r = ListView1->row(fila);
    if (!r) {
        return;
    }
    if (moverClave) {
        s.ClaveSeleccionada = vb::Trim(ui::ListView::key(r));
    }
    // Just the national half of the total counts: "3 - 2" enables the button and "0 - 2" disables
    // it.
    Command12->setEnabled(totalNacional(r->text(cTotal)) != 0);
}

void Soclub::cambiarOrden(OrdenSocios orden) {
    orden_ = orden;
    if (conClave()) {
        setWindowTitle(u"Socios del Club : "_s + s.NombreElegido.toString());
    }
    llenar();
    // The click moved the focus to the option; handing it back lets the arrows work on the list at
    // once.
    ListView1->setFocus();
}

// Places each caption over the strip at the horizontal position and width of its column. There is
// nothing to place in member mode, where the strip is hidden.
void Soclub::colocarEtiquetasNacReg() {
    if (modo_ != Modo::Federacion) {
        return;
    }
    const QHeaderView* h = ListView1->header();
    // Column positions are relative to the list's viewport and captions to the strip, so both
    // origins are taken in the dialog's coordinates and subtracted. With the viewport at 12 and
    // the strip at 11, x0 is 1 and a column at 300 gets its caption at 301. The section position
    // already includes the scroll offset, and becomes negative for a column scrolled off to the
    // left.
    const int x0 = ListView1->viewport()->mapTo(this, QPoint(0, 0)).x() - bajoLista_->x();
    QLabel* etiquetas[] = {Label25, Label26, Label27, Label28};
    for (int i = 0; i < 4; ++i) {
        // Relies on cAdultas, cJuvenil, cInfantil and cTotal being consecutive, columns 3 to 6.
        const int col = cAdultas + i;
        QLabel* l = etiquetas[i];
        l->setAlignment(Qt::AlignHCenter);
        l->setGeometry(x0 + h->sectionViewportPosition(col), 0, h->sectionSize(col),
                       bajoLista_->height());
    }
}

// Looks only at key presses on the list. Escape closes the window and is consumed; the arrows are
// noted and then passed on, so the list still moves its own selection.
bool Soclub::eventFilter(QObject* o, QEvent* e) {
    if (o != ListView1 || e->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(o, e);
    }
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (modo_ == Modo::Federacion && (tecla == Qt::Key_Down || tecla == Qt::Key_Up) &&
        ListView1->rowCount() > 0) {
        // The row the selection moves to (the same at either end) is the
        // club the budget is for.
        const int actual = ListView1->indexOfTopLevelItem(ListView1->selectedRow());
        // The selection has not moved yet, so the target is worked out and held within the list.
        // With five rows, Down on index 4 gives min(5, 4) = 4, and Up on index 0 gives max(-1, 0)
        // = 0. An index of -1 leads to row 0 either way.
        const int destino = tecla == Qt::Key_Down ? std::min(actual + 1, ListView1->rowCount() - 1)
                                                  : std::max(actual - 1, 0);
        presupuestoPorFila(destino, true);
    }
    return QDialog::eventFilter(o, e);
}

void Soclub::BuscarEnLista() {
    // The whole first cell: the licence, or the club's code.
    clasifgeneral::buscarEnLista(s, lookups::TipoBusqueda::Licencia, ListView1, this, 0);
}

// Rebuilds rows from what the list shows, in its order, for the reports to stage. Only the key and
// the cells come back: socios is not on screen and stays 0, so code fed from here must not use it.
std::vector<FilaSocios> Soclub::filasLista(bool soloMarcadas) const {
    // The casts give both branches one type, since the two constants belong to different enums.
    const int columnas = modo_ == Modo::Socios ? int(kColumnasSocio) : int(kColumnasClub);
    std::vector<FilaSocios> filas;
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        QTreeWidgetItem* r = ListView1->row(i);
        if (soloMarcadas && !ui::ListView::isChecked(r)) {
            continue;
        }
        FilaSocios f;
        f.clave = ui::ListView::key(r);
        for (int k = 0; k < columnas; ++k) {
            f.columnas << r->text(k);
        }
        filas.push_back(std::move(f));
    }
    return filas;
}

// Common path of the reports. que is the report's name with its article, set into both messages,
// as in "No se ha podido imprimir el listado: ". The callbacks hold references to their caller's
// locals, so the filling has to happen within this call and must not be kept for later.
void Soclub::imprimir(const QString& plantilla, const QString& que, const QString& region,
                      const impresion::Llenado& llenar) {
    impresion::Informe informe;
    informe.region = region;
    informe.plantilla = plantilla;
    informe.errorPreparar = u"No se ha podido preparar "_s + que + u": "_s;
    informe.errorImprimir = u"No se ha podido imprimir "_s + que + u": "_s;
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(s, informe, llenar, *presentador);
}

QString Soclub::regionInforme() const {
    return core::codigoComunidad(db::textOrEmpty(s.rsConfig, u"comunidad"_s));
}

void Soclub::ImprimirListadoSocios() {
    // Only the ticked rows, in the list's order.
    const std::vector<FilaSocios> marcadas = filasLista(true);
    imprimir(u"socioclub.rpt"_s, u"el listado"_s, regionInforme(), [&](db::Database& dbInforme) {
        CabeceraListadoSocios c;
        c.fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
        c.club = s.NombreElegido.toString();
        // A registry number belongs to one club, so it stays empty when all members are listed.
        if (conClave()) {
            c.nclub = registroClub(s.dbPal, s.ClaveSeleccionada.toString());
        }
        escribirListadoSocios(dbInforme, c, marcadas);
        // The walk over the list leaves its last row selected.
        ListView1->selectLastRow();
    });
}

void Soclub::ImprimirClubesFederacion() {
    // As in the member listing, the ticked rows are staged with the texts shown, so counts such as
    // "3 - 2" travel unsplit.
    const std::vector<FilaSocios> marcadas = filasLista(true);
    imprimir(u"clubfeder.rpt"_s, u"el listado de clubes"_s, regionInforme(),
             [&](db::Database& dbInforme) {
                 escribirClubesFederacion(dbInforme, db::textOrEmpty(s.rsConfig, u"confnosist"_s),
                                          s.NombreElegido.toString(), marcadas);
                 ListView1->selectLastRow();
             });
}

void Soclub::ImprimirResumenCenso() {
    imprimirResumen(false);
}

void Soclub::ImprimirResumenRegistro() {
    imprimirResumen(true);
}

// Shared by both summaries; registro picks the form before the national or regional choice is
// considered. Command14 gets here without opening Frame1, so r.nacional is then whatever Option3
// was last left at, while the template is modcn4rreg.rpt either way.
void Soclub::imprimirResumen(bool registro) {
    // Every row, ticked or not.
    const std::vector<FilaSocios> filas = filasLista(false);
    ResumenCenso r;
    r.nacional = Option3->isChecked();
    r.registro = registro;
    r.federacion = db::textOrEmpty(s.rsConfig, u"federacion"_s);
    r.club = s.NombreElegido.toString();
    const QString plantilla =
        registro ? u"modcn4rreg.rpt"_s : (r.nacional ? u"modcn4.rpt"_s : u"modcn4reg.rpt"_s);
    imprimir(plantilla, u"el resumen"_s, regionInforme(), [&](db::Database& dbInforme) {
        escribirResumenCenso(dbInforme, s.dbPal, r, filas);
        ListView1->selectLastRow();
    });
}

// Prints a census from every row, ticked or not, using the type chosen in Frame4 and the form
// chosen in Frame1. Hiding a frame keeps its options, so they can still be read afterwards.
void Soclub::ImprimirCensos() {
    Frame1->hide();
    const std::vector<FilaSocios> filas = filasLista(false);
    Censos c;
    c.nacional = Option3->isChecked();
    c.pichones = Option6->isChecked();
    c.confano = core::valorAno(core::confanoActual(s));
    // The signed national form only where the signature is offered.
    QString plantilla = u"Rfcenso.rpt"_s;
    // The regional form is tested first: with Option4 chosen, the signature tick has no effect.
    if (!c.nacional) {
        plantilla = u"RfcensoR.rpt"_s;
    } else if (esInstalacionFederacion(s) && Check3->isChecked()) {
        plantilla = u"RfcensoF.rpt"_s;
    }
    imprimir(plantilla, u"el censo"_s, regionInforme(), [&](db::Database& dbInforme) {
        const ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        // The writer reports rows done and total through this callback, which is what moves the
        // bar.
        escribirCensos(dbInforme, s.dbPal, c, filas, [this](qint64 hechos, qint64 total) {
            ui::advance(ProgressBar1, hechos, total);
        });
        ListView1->selectLastRow();
    });
}

// Lays out the panel as two halves on one grid, national from column 0 and regional from column 5.
// Each box is entered in cajas_ under the name presupuesto uses as its key, and that is how
// figures find their box and the invoice finds its texts.
void Soclub::construirPresupuesto(QWidget* padre) {
    Frame5 = ui::groupBox(padre, u"Seg"_s, u"Frame5"_s);
    auto* g = new QGridLayout(Frame5);
    Label8 =
        ui::label(Frame5, u"Presupuesto de las Licencias Nacionale y  Regionales"_s, u"Label8"_s);
    QFont negrita = Label8->font();
    negrita.setBold(true);
    Label8->setFont(negrita);
    g->addWidget(Label8, 0, 0, 1, 10);
    // Every box takes what its invoice column holds: the number 20, figures 15.
    const auto nueva = [this](const QString& nombre) {
        QLineEdit* e = ui::lineEdit(Frame5, nombre, nombre == u"Text27" ? 20 : 15);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(ui::twipsToPixels(1300));
        // A name has to be used once only: a second insert would replace the first box in the
        // hash, and that one would no longer be filled or read.
        cajas_.insert(nombre, e);
        return e;
    };
    g->addWidget(ui::label(Frame5,
                           u"Licencias Nac          Cantidad          Precio                "
                           u"   Importe  "_s),
                 1, 0, 1, 4);
    g->addWidget(ui::label(Frame5, u"Licencias Reg   Cantidad   Precio          Importe"_s), 1, 5,
                 1, 4);
    // One row of a half: its caption, then quantity, price and amount boxes
    // where it has them, and the euro sign after a total.
    const auto fila = [&](int r, int col, const QString& titulo, const char16_t* cantidad,
                          const char16_t* precio, const char16_t* importe, bool euro) {
        g->addWidget(ui::label(Frame5, titulo), r, col);
        int k = col + 1;
        // A null name leaves its cell empty but still advances k, so amounts stay aligned. In
        // "Cuota Nacional" Text8 lands in column 3, under Text3 and Text6, and a euro sign goes to
        // column 4, or 9 in the right half.
        for (const char16_t* nombre : {cantidad, precio, importe}) {
            if (nombre) {
                g->addWidget(nueva(QString::fromUtf16(nombre)), r, k);
            }
            ++k;
        }
        if (euro) {
            g->addWidget(ui::label(Frame5, u"\u20ac"_s), r, k);
        }
    };
    fila(2, 0, u"Adultas"_s, u"Text1", u"Text2", u"Text3", false);
    fila(3, 0, u"Juvenil-Infantil"_s, u"Text4", u"Text5", u"Text6", false);
    fila(4, 0, u"Cuota Nacional"_s, nullptr, nullptr, u"Text8", false);
    // The national insurance row is never shown (nor laid out): its price
    // still goes on the invoice.
    for (const char16_t* oculta : {u"Text19", u"Text12"}) {
        // Hidden explicitly, since a child that is merely left out of the layout would appear
        // together with Frame5. They remain in cajas_, so their texts are still set and read.
        nueva(QString::fromUtf16(oculta))->hide();
    }
    fila(6, 0, u"Total Licencias Nacionales "_s, nullptr, nullptr, u"Text13", true);
    fila(2, 5, u"Adultas"_s, u"Text7", u"Text10", u"Text11", false);
    fila(3, 5, u"Juvenil-Infantil"_s, u"Text14", u"Text15", u"Text16", false);
    fila(4, 5, u"Cuota Regional"_s, nullptr, nullptr, u"Text17", false);
    fila(5, 5, u"Seuro Regional"_s, nullptr, u"Text20", u"Text9", false);
    fila(6, 5, u"Total Licencias Regionales"_s, nullptr, nullptr, u"Text18", true);
    fila(7, 0, u"Anillas"_s, u"Text21", u"Text22", u"Text23", true);
    fila(7, 5, u"Base Imponible"_s, nullptr, nullptr, u"Text24", false);
    fila(8, 5, u"Iva al 21 %"_s, nullptr, nullptr, u"Text25", false);
    fila(9, 5, u"Total"_s, nullptr, nullptr, u"Text26", false);
    QPalette rojo = caja(u"Text26"_s)->palette();
    rojo.setColor(QPalette::Text, Qt::red);
    caja(u"Text26"_s)->setPalette(rojo);
    g->addWidget(ui::label(Frame5, u"FACTURA N\u00ba "_s), 8, 0);
    QLineEdit* numero = nueva(u"Text27"_s);
    numero->setAlignment(Qt::AlignLeft);
    numero->setFixedWidth(ui::twipsToPixels(2600));
    g->addWidget(numero, 8, 1, 1, 3, Qt::AlignRight);
    Command15 = ui::button(Frame5, u"Factura"_s, u"Command15"_s);
    Command13 = ui::button(Frame5, u"Salir"_s, u"Command13"_s);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Command15);
    botones->addWidget(Command13);
    g->addLayout(botones, 9, 0, 1, 4);
    g->setVerticalSpacing(2);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(9, 1);
    Frame5->hide();
}

// Fills and opens the panel for the selected club. It needs federation mode because it reads the
// row through the club columns.
void Soclub::Presupuesto() {
    QTreeWidgetItem* r = ListView1->selectedRow();
    if (modo_ != Modo::Federacion || !r) {
        return;
    }
    const QString club = ui::ListView::key(r);
    std::optional<PreciosLicencia> precios = leerPrecios(s.rsLicencia);
    QHash<QString, QString> cifras;
    // Without prices cifras stays empty, and each lookup below then yields an empty text, which
    // clears the figures of the club shown before.
    if (precios) {
        cifras = presupuesto(r->text(cAdultas), r->text(cJuvenil), r->text(cInfantil), *precios,
                             anillasClub(s.dbPal, club));
    }
    Frame5->show();
    Label8->setText(u"Presupuesto/Factura del Club : "_s + club);
    // Without prices no figures stand under this club's title, and no
    // invoice can be made of another's.
    for (auto it = cajas_.cbegin(); it != cajas_.cend(); ++it) {
        // The invoice number is not a calculated figure, so what was typed there survives a change
        // of club.
        if (it.key() != u"Text27") {
            it.value()->setText(cifras.value(it.key()));
        }
    }
    Command15->setEnabled(precios.has_value());
    if (!precios) {
        s.services.dialogs->message(u"No hay precios de licencias en esta temporada"_s,
                                    ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
    }
    caja(u"Text27"_s)->setFocus();
}

// Prints the invoice from the panel's texts as they stand, with the selected row giving the club's
// code. Where the federation's identity is looked up depends on the season: 2017 still uses
// dbFederaciones, 2018 uses dbPal.
void Soclub::ImprimirFactura() {
    QTreeWidgetItem* r = ListView1->selectedRow();
    if (!r) {
        return;
    }
    CabeceraFactura c;
    c.fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    c.codfed = db::textOrEmpty(s.rsConfig, u"codfed"_s);
    c.club = ui::ListView::key(r);
    QHash<QString, QString> textos;
    // Copies the texts out of the widgets, Text27 and the hidden boxes included, so the writer
    // works on plain strings.
    for (auto it = cajas_.cbegin(); it != cajas_.cend(); ++it) {
        textos.insert(it.key(), it.value()->text());
    }
    // The federations live in Federaciones.mdb up to 2017, in the season after.
    db::Database& federaciones =
        core::valorAno(core::confanoActual(s)) > 2017 ? s.dbPal : s.dbFederaciones;
    // The region is taken directly from the program state here, while the other reports derive it
    // from the configured comunidad through regionInforme.
    imprimir(u"Factura.rpt"_s, u"la factura"_s, s.CodRegion, [&](db::Database& dbInforme) {
        escribirFactura(dbInforme, s.dbPal, federaciones, c, textos);
    });
}

} // namespace listados
