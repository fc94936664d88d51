/*
 * Builds and runs a list dialog from its layout data in d. construir() makes the controls and must
 * run before abrir(), which fills the list and sets the toolbar. Actions arrive by three ways:
 * toolbar to ejecutar(), frame buttons through proteger(), and keys and focus through
 * eventFilter() to filtrar(). While a search, add or code change frame is open the toolbar is off,
 * and closing the frame gives it back. The selected key, the row position and the add, modify and
 * consult flags live in the ProgramState, where record windows and later refills find them.
 */
#include "common/listas/VentanaListaBase.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listas {

// Makes no controls yet. The parameter has been moved into d, so the body reads d and not
// disposicion.
VentanaListaBase::VentanaListaBase(ProgramState& state, DisposicionLista disposicion,
                                   QWidget* parent)
    : QDialog(parent), s(state), d(std::move(disposicion)) {
    setObjectName(d.nombre);
    ui::showStatusWhenActive(this, s.services.status, [this] { return d.titulo; });
}

// Covers a window destroyed without passing through done(); after done() this call has no effect.
VentanaListaBase::~VentanaListaBase() {
    soltarMenus();
}

// Parts switched off in d.partes are not created and their pointers stay null, which is why later
// code tests Frame1, Frame4, Frame5 or Option1 before using them.
void VentanaListaBase::construir(bool ordenCodigo) {
    barra_ = new BarraNumerada(
        this, s.services.dialogs, d.acciones,
        [this](int numero, bool porTecla) {
            // ejecutar() receives only the number, so whether a key or a click started the action
            // travels in porTecla_. If ejecutar() throws, the reset two lines below is skipped and
            // the trasError handler does it instead.
            porTecla_ = porTecla;
            ejecutar(numero);
            porTecla_ = false;
        },
        d.barra);
    barra_->trasError([this] {
        porTecla_ = false;
        restablecer();
    });

    Label1 = ui::label(this, d.titulo, nombre(u"Label1"_s));
    if (!d.partes.titulo) {
        Label1->hide();
    }

    if (d.partes.orden) {
        Frame3 = ui::groupBox(this, u"&Ordenar por"_s, nombre(u"Frame3"_s));
        auto* h3 = new QHBoxLayout(Frame3);
        Option1 = ui::radioButton(Frame3, u"&Codigo"_s, nombre(u"Option1"_s));
        Option2 = ui::radioButton(Frame3, u"&"_s + d.segundoOrden, nombre(u"Option2"_s));
        h3->addWidget(Option1);
        h3->addWidget(Option2);
        (ordenCodigo ? Option1 : Option2)->setChecked(true);
        Option1->installEventFilter(this);
        Option2->installEventFilter(this);
    }

    if (d.partes.busqueda) {
        Frame1 = ui::groupBox(this, u"&Patron de Busqueda"_s, nombre(u"Frame1"_s));
        auto* h1 = new QHBoxLayout(Frame1);
        Text1 = ui::lineEdit(Frame1, nombre(u"Text1"_s));
        Command1 = ui::button(Frame1, u"&Aceptar"_s, nombre(u"Command1"_s));
        Command2 = ui::button(Frame1, u"&Cancelar"_s, nombre(u"Command2"_s));
        h1->addWidget(Text1);
        h1->addWidget(Command1);
        h1->addWidget(Command2);
        ui::FormBehaviour::keepEnter(Text1);
        // proteger() is used inside the click handler because it also gives the toolbar back after
        // an error; the frames' other buttons follow the same pattern.
        ui::onClicked(Command1, s.services.dialogs,
                      [this] { proteger([this] { aceptarBusqueda(); }); });
        ui::onClicked(Command2, s.services.dialogs,
                      [this] { proteger([this] { cerrarBusqueda(); }); });
        Frame1->hide();
        Text1->installEventFilter(this);
    }

    // The frames' controls keep to the left when a list gives a frame more room.
    if (d.partes.alta) {
        Frame4 = ui::groupBox(this, d.tituloAlta, nombre(u"Frame4"_s));
        auto* h4 = new QHBoxLayout(Frame4);
        h4->addWidget(new QLabel(d.etiquetaAlta, Frame4));
        Text2 = ui::lineEdit(Frame4, nombre(u"Text2"_s), d.largoAlta);
        Command3 = ui::button(Frame4, u"&Aceptar"_s, nombre(u"Command3"_s));
        Command4 = ui::button(Frame4, u"&Cancelar"_s, nombre(u"Command4"_s));
        h4->addWidget(Text2);
        h4->addWidget(Command3);
        h4->addWidget(Command4);
        h4->addStretch();
        ui::onClicked(Command3, s.services.dialogs,
                      [this] { proteger([this] { aceptarAlta(); }); });
        ui::onClicked(Command4, s.services.dialogs, [this] { proteger([this] { cerrarAlta(); }); });
        Frame4->hide();
        Text2->installEventFilter(this);
    }

    if (d.partes.cambio) {
        Frame5 = ui::groupBox(this, u"Cambio de Codigo"_s, nombre(u"Frame5"_s));
        auto* h5 = new QHBoxLayout(Frame5);
        h5->addWidget(new QLabel(u"Codigo Actual"_s, Frame5));
        Text3 = ui::lineEdit(Frame5, nombre(u"Text3"_s));
        // Only displays the code being changed. Without focus it is also skipped by Tab, so the
        // user lands on Text4.
        Text3->setReadOnly(true);
        Text3->setFocusPolicy(Qt::NoFocus);
        h5->addWidget(Text3);
        h5->addWidget(new QLabel(u"Codigo Nuevo"_s, Frame5));
        Text4 = ui::lineEdit(Frame5, nombre(u"Text4"_s), d.largoCodigoNuevo);
        h5->addWidget(Text4);
        Command5 = ui::button(Frame5, u"&Aceptar"_s, nombre(u"Command5"_s));
        Command6 = ui::button(Frame5, u"&Cancelar"_s, nombre(u"Command6"_s));
        h5->addWidget(Command5);
        h5->addWidget(Command6);
        h5->addStretch();
        ui::onClicked(Command5, s.services.dialogs,
                      [this] { proteger([this] { aceptarCambio(); }); });
        ui::onClicked(Command6, s.services.dialogs,
                      [this] { proteger([this] { cerrarCambio(); }); });
        Frame5->hide();
        Text4->installEventFilter(this);
    }

    // Both list kinds answer a click and a double click the same way.
    const auto alPulsar = [this] { proteger([this] { mostrarDetalleSeleccion(); }); };
    const auto alPulsarDos = [this] {
        proteger([this] {
            if (hayRegistros()) {
                abrirRegistro(Modo::Consulta);
            }
        });
    };
    if (!d.filasLeidas) {
        ListView1 = new ui::ListView(this);
        ListView1->setObjectName(nombre(u"ListView1"_s));
        ListView1->setColumns(d.columnas);
        connect(ListView1, &QTreeWidget::itemClicked, this, alPulsar);
        connect(ListView1, &QTreeWidget::itemDoubleClicked, this, alPulsarDos);
        ListView1->installEventFilter(this);
    } else {
        ListaLeida = new ui::ModelListView(this);
        ListaLeida->setObjectName(nombre(u"ListView1"_s));
        ListaLeida->setColumns(d.columnas);
        connect(ListaLeida, &QAbstractItemView::clicked, this, alPulsar);
        connect(ListaLeida, &QAbstractItemView::doubleClicked, this, alPulsarDos);
        ListaLeida->installEventFilter(this);
        // Gives the view a model with no rows yet. A Qt view has no selection model until it has a
        // model, and filaElegida() and elegirFila() use it without a test.
        ponerModelo();
    }

    if (d.partes.panel) {
        Frame6 = ui::groupBox(this, d.tituloPanel, nombre(u"Frame6"_s));
    }
    // The order of this list matters, as the controls are passed by position. Parts that were not
    // made go in as null, and so does ListView1 when the rows are read as shown; colocar() then
    // takes ListaLeida.
    colocar({barra_->barra(), Label1, Frame3, Frame1, Frame4, Frame5, Frame6, ListView1, Text1,
             Text2, Text3, Text4});
    resize(ui::twipsToPixels(d.anchoTwips), ui::twipsToPixels(d.altoTwips));
}

void VentanaListaBase::colocar(const ControlesLista& c) {
    auto* v = new QVBoxLayout;
    cuerpo_ = v;
    if (d.barra.vertical) {
        // The toolbar down the left side.
        auto* raiz = new QHBoxLayout(this);
        raiz->addWidget(c.barra);
        raiz->addLayout(v, 1);
    } else {
        setLayout(v);
        v->addWidget(c.barra);
    }

    filaTitulo_ = new QHBoxLayout;
    filaTitulo_->addWidget(c.titulo, 1);
    v->addLayout(filaTitulo_);

    auto* fila = new QHBoxLayout;
    filaMarcos_ = fila;
    // All the frames share one row. A hidden widget takes no room in a box layout, so when the
    // search frame replaces the order frame the row closes up.
    for (QGroupBox* marco : {c.orden, c.busqueda, c.alta, c.cambio}) {
        if (marco) {
            fila->addWidget(marco);
        }
    }
    fila->addStretch();
    // The same row is added once, either here above the list or further down below it, depending
    // on marcosDebajo.
    if (!d.marcosDebajo) {
        v->addLayout(fila);
    }

    filaLista_ = new QHBoxLayout;
    filaLista_->addWidget(ListaLeida ? static_cast<QWidget*>(ListaLeida) : c.lista, 1);
    v->addLayout(filaLista_, 1);
    if (d.marcosDebajo) {
        v->addLayout(fila);
    }
    if (c.panel) {
        v->addWidget(c.panel);
    }
}

// Lets a list give a control another object name: if d.nombres maps "Frame4" to "Frame7",
// nombre("Frame4") gives "Frame7". A name with no entry comes back unchanged.
QString VentanaListaBase::nombre(const QString& base) const {
    return d.nombres.value(base, base);
}

void VentanaListaBase::abrir() {
    s.Consulta = false;
    // Set before the fill, because seleccionarIndice() reads it to choose the row to highlight.
    indiceLista() = 1;
    setWindowTitle(d.caption + s.AnoTrabajo);
    rellenar();
    // After the fill, since the state of the buttons depends on whether there are records.
    estadoApertura();
    barra_->leyenda()->hide();
    if (Frame5) {
        Frame5->hide();
    }
    ocuparMenus();
    listaMostrada()->setFocus();
}

void VentanaListaBase::ocuparMenus() {
    s.menus.setEnabled(d.menusOcupados, false);
}

// Acts once per window, as both done() and the destructor call it. A second enable could undo what
// another window has disabled in the meantime.
void VentanaListaBase::soltarMenus() {
    if (!menusSueltos_) {
        menusSueltos_ = true;
        s.menus.setEnabled(d.menusOcupados, true);
    }
}

void VentanaListaBase::rellenar() {
    if (ordenPorCodigo()) {
        clistc();
    } else {
        clistn();
    }
    // The panel shows the row the fill highlighted.
    mostrarDetalleSeleccion();
}

// Fills the list and then moves the selection to the row of that key. When the key is not found,
// the selection stays where the fill left it.
void VentanaListaBase::rellenarEn(const QString& clave) {
    rellenar();
    if (const int i = filaDeClave(clave); i >= 0) {
        elegirFila(i);
        indiceLista() = posicionSeleccion();
        mostrarDetalleSeleccion();
    }
}

QString VentanaListaBase::codigoNuevo(const QString& tecleado) const {
    // " 12" and "12" are one code: tested, stored and searched as "12".
    return tecleado.trimmed();
}

QAction* VentanaListaBase::accion(int numero) const {
    return barra_->accion(numero);
}

QAction* VentanaListaBase::accion(const QString& clave) const {
    return barra_->accion(clave);
}

// Returned by reference so that callers can assign through it. The value counts rows from 1; 0 is
// stored when nothing is selected.
QVariant& VentanaListaBase::indiceLista() {
    return s.IndiceLista;
}

// A list without the order frame has no Option1 and counts as ordered by code.
bool VentanaListaBase::ordenPorCodigo() const {
    return !Option1 || Option1->isChecked();
}

bool VentanaListaBase::temporadaAbierta() const {
    return core::temporadaAbierta(s);
}

// Sets the buttons at opening from two conditions. With the season closed a deTemporada action is
// off even if there are rows; with the season open and no rows a conFilas action is off. Entry i
// of d.acciones is number i + 1 in the toolbar, separators included, so separators are skipped but
// still counted.
void VentanaListaBase::estadoApertura() {
    const bool abierta = temporadaAbierta();
    const bool filas = hayRegistros();
    for (int i = 0; i < d.acciones.size(); ++i) {
        const AccionLista& a = d.acciones[i];
        bool on = !a.deTemporada || abierta;
        if (!filas && a.conFilas) {
            on = false;
        }
        if (!a.separador) {
            accion(i + 1)->setEnabled(on);
        }
    }
}

void VentanaListaBase::deshabilitarBotones() {
    barra_->habilitarTodas(false);
}

// Looks only at the season, not at the rows as estadoApertura() does. Actions that need a row
// therefore depend on the hayRegistros() tests in ejecutar().
void VentanaListaBase::habilitarPorTemporada() {
    const bool abierta = temporadaAbierta();
    for (int i = 0; i < d.acciones.size(); ++i) {
        if (!d.acciones[i].separador) {
            accion(i + 1)->setEnabled(abierta || !d.acciones[i].deTemporada);
        }
    }
}

// The numbers are places in the toolbar, so a layout that moves an entry or puts a separator
// before it changes which case runs. Numbers without a case do nothing here.
void VentanaListaBase::ejecutar(int numero) {
    switch (numero) {
    case 1:
        if (hayRegistros()) {
            abrirRegistro(Modo::Consulta);
        }
        break;
    case 2:
        if (Frame4) {
            empezarAlta();
        }
        break;
    case 3:
        if (hayRegistros()) {
            borrar();
        }
        break;
    case 4:
        if (hayRegistros()) {
            abrirRegistro(Modo::Modificar);
        }
        break;
    case 5:
        if (Frame1 && hayRegistros()) {
            // A click writes the current order into the frame's title; Ctrl and the digit leave
            // the title as it was.
            empezarBusqueda(!porTecla_);
        }
        break;
    case 8:
        if (Frame5 && hayRegistros()) {
            empezarCambio();
        }
        break;
    case 9:
        salir(true);
        break;
    default:
        break;
    }
}

// Returns true when the action ran to its end. If the guard stopped an error, the toolbar is
// restored and the result is false.
bool VentanaListaBase::proteger(const std::function<void()>& accion) {
    if (ui::guard(s.services.dialogs, accion)) {
        return true;
    }
    restablecer();
    return false;
}

void VentanaListaBase::restablecer() {
    // An action stopped halfway may have left the toolbar off; with no frame
    // open it is given back.
    for (QGroupBox* marco : {Frame1, Frame4, Frame5}) {
        if (marco && marco->isVisible()) {
            // An open frame keeps the toolbar off on purpose; it comes back when that frame is
            // accepted or closed.
            return;
        }
    }
    habilitarPorTemporada();
}

QWidget* VentanaListaBase::crearRegistro() {
    return s.services.windows ? s.services.windows->create(d.nombreRegistro, this) : nullptr;
}

// Makes the record window and readies it without showing it. The result is null when a mode other
// than Alta has no selected row, when no window could be created, or when its row could not be
// read.
QWidget* VentanaListaBase::prepararRegistro(Modo modo) {
    const int fila = filaElegida();
    if (modo != Modo::Alta && fila < 0) {
        return nullptr;
    }
    // The list keeps its place: after a store it selects that row again.
    if (fila >= 0) {
        // Row 4 counted from 0 is stored as 5, and seleccionarIndice() turns it back into 4 on the
        // next fill.
        indiceLista() = posicionSeleccion();
    }
    // A new record takes its key from the add box, in the form codigoNuevo() gives it, or an empty
    // key if the list has no add frame. The other modes take the key of the selected row.
    const QString clave =
        modo == Modo::Alta ? (Text2 ? codigoNuevo(Text2->text()) : QString()) : claveFila(fila);
    // Set before crearRegistro(), so the record window can already read the mode and the key while
    // it is being constructed.
    s.Modificar = modo != Modo::Alta;
    s.Alta = modo == Modo::Alta;
    s.Consulta = modo == Modo::Consulta;
    s.ClaveSeleccionada = clave;
    QWidget* w = crearRegistro();
    if (!w) {
        return nullptr;
    }
    // A window of another class skips this block: it gets neither the abrir() call nor the refill
    // connections, and is returned as created.
    if (auto* r = qobject_cast<VentanaRegistro*>(w)) {
        if (!r->abrir(modo, clave)) {
            // Its row could not be read: it says so and does not open.
            delete r;
            return nullptr;
        }
        // After a store the list stands on the stored row, the panel too.
        connect(r, &VentanaRegistro::guardado, this,
                [this, clave] { proteger([this, clave] { rellenarEn(clave); }); });
        connect(r, &VentanaRegistro::refrescar, this, [this] { proteger([this] { rellenar(); }); });
    }
    // Alta adds no title here, so the window keeps the one it already has.
    if (modo == Modo::Consulta) {
        w->setWindowTitle(d.tituloRegistro + u"-Consulta"_s);
    } else if (modo == Modo::Modificar) {
        w->setWindowTitle(d.tituloRegistro + u"-Modificar"_s);
    }
    return w;
}

void VentanaListaBase::abrirRegistro(Modo modo) {
    if (QWidget* w = prepararRegistro(modo)) {
        s.services.windows->showModal(w);
    }
    // Whatever way the record window went, no record window is open now.
    s.Consulta = false;
}

// Needs the panel frame, so it must run after construir() with d.partes.panel set. Each inner list
// is one row of the grid, and the value labels are numbered across all rows: Valor1, Valor2 and so
// on.
void VentanaListaBase::construirPanel(const QList<QList<CampoPanel>>& filas) {
    Q_ASSERT(Frame6);
    auto* g = new QGridLayout(Frame6);
    int n = 0;
    for (int f = 0; f < filas.size(); ++f) {
        for (int c = 0; c < filas[f].size(); ++c) {
            const CampoPanel& campo = filas[f][c];
            // A long value runs onto more lines instead of widening the window.
            auto* valor = ui::wrappedLabel(Frame6, u"Valor"_s + QString::number(++n));
            auto* caption = new QLabel(campo.caption, Frame6);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignTop); // beside the value's first line
            // Each field takes two grid columns, caption and value: the third field of a row (c =
            // 2) uses columns 4 and 5.
            g->addWidget(caption, f, c * 2);
            g->addWidget(valor, f, c * 2 + 1);
            // Without a key of its own a field is filed under its caption. mostrarCampos() applies
            // the same rule to find the label, so both places must change together and the keys
            // must differ.
            valores_.insert(campo.clave.isEmpty() ? campo.caption : campo.clave, valor);
            campos_.append(campo);
        }
    }
}

void VentanaListaBase::mostrarCampos(const db::Recordset& rs) {
    for (const CampoPanel& c : std::as_const(campos_)) {
        if (c.campo.isEmpty()) {
            continue; // a value the list fills itself
        }
        const QString t = db::textOrEmpty(rs, c.campo);
        valorPanel(c.clave.isEmpty() ? c.caption : c.clave)->setText(c.recortar ? t.trimmed() : t);
    }
}

// Gives nullptr for a key that no field was filed under.
QLabel* VentanaListaBase::valorPanel(const QString& clave) const {
    return valores_.value(clave);
}

// Counts from 1: with nothing selected filaElegida() gives -1 and this gives 0.
int VentanaListaBase::posicionSeleccion() const {
    return filaElegida() + 1;
}

QAbstractItemView* VentanaListaBase::listaMostrada() const {
    return ListaLeida ? static_cast<QAbstractItemView*>(ListaLeida) : ListView1;
}

int VentanaListaBase::filasListadas() const {
    if (ListaLeida) {
        // leidas_ is null until the first ponerLeidas(), and the list then counts as empty.
        return leidas_ ? leidas_->cuantas() : 0;
    }
    return ListView1->rowCount();
}

int VentanaListaBase::filaElegida() const {
    if (ListaLeida) {
        const QModelIndexList elegidas = ListaLeida->selectionModel()->selectedRows();
        return elegidas.isEmpty() ? -1 : elegidas.first().row();
    }
    QTreeWidgetItem* fila = ListView1->selectedRow();
    return fila ? ListView1->indexOfTopLevelItem(fila) : -1;
}

// Selects row i, counted from 0. An index outside the list, such as the -1 from
// seleccionarIndice(), leaves nothing selected.
void VentanaListaBase::elegirFila(int i) {
    if (!ListaLeida) {
        ListView1->clearSelection();
        if (i >= 0 && i < ListView1->rowCount()) {
            ListView1->selectRow(ListView1->row(i));
        } else {
            // Clearing the selection does not clear the current item in Qt, so it is dropped
            // separately.
            ListView1->setCurrentItem(nullptr);
        }
        return;
    }
    QItemSelectionModel* elegidas = ListaLeida->selectionModel();
    if (i < 0 || i >= filasListadas()) {
        elegidas->clear();
        return;
    }
    const QModelIndex fila = modelo_->index(i, 0);
    // Qt applies the selection before it signals the new current row, so the handler connected in
    // ponerModelo() already finds this row through filaElegida().
    elegidas->setCurrentIndex(fila,
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListaLeida->scrollTo(fila);
}

QString VentanaListaBase::claveFila(int i) const {
    if (ListaLeida) {
        // value(0) gives an empty key instead of failing when the row comes back with no columns.
        return i >= 0 && i < filasListadas() ? modelo_->row(i).value(0) : QString();
    }
    return ui::ListView::key(ListView1->row(i));
}

// Row of a key from 0, or -1. For rows read as shown it tries the neighbours of the selection
// first and leaves the full search to buscar().
int VentanaListaBase::filaDeClave(const QString& clave) const {
    if (!ListaLeida) {
        return ListView1->indexOfTopLevelItem(ListView1->rowByKey(clave));
    }
    if (!leidas_) {
        return -1;
    }
    // Mostly the key of the selected row or of one beside it (an arrow key).
    const int elegida = filaElegida();
    // With row 5 selected this tests rows 4, 5 and 6; with row 0 it starts at 0; with none
    // selected the loop does not run. A match at row 4 is returned only if row 3 has another key,
    // otherwise buscar() finds the first of the repeated ones.
    for (int i = qMax(elegida - 1, 0); elegida >= 0 && i <= elegida + 1; ++i) {
        if (claveFila(i).compare(clave, Qt::CaseInsensitive) == 0) {
            // The first of several rows of one key is not beside it.
            if (i == 0 || claveFila(i - 1).compare(clave, Qt::CaseInsensitive) != 0) {
                return i;
            }
        }
    }
    return leidas_->buscar(clave);
}

QStringList VentanaListaBase::textosFila(int i) const {
    if (ListaLeida) {
        return i >= 0 && i < filasListadas() ? modelo_->row(i) : QStringList();
    }
    QStringList t;
    if (QTreeWidgetItem* fila = ListView1->row(i)) {
        for (int c = 0; c < ListView1->columnCount(); ++c) {
            t << fila->text(c);
        }
    }
    return t;
}

void VentanaListaBase::ponerLeidas(std::shared_ptr<FilasLeidas> filas) {
    Q_ASSERT(ListaLeida);
    // Runs while the old rows are still in place: it saves their selected key in
    // ClaveSeleccionada, and seleccionarIndice() goes back to the first row when that key is
    // empty.
    mostrarDetalleSeleccion();
    leidas_ = std::move(filas);
    ponerModelo();
    seleccionarIndice();
}

// Replaces the view's model by one over leidas_. The two lambdas hold their own shared pointer, so
// the rows live as long as the model that reads them, even after leidas_ is replaced.
void VentanaListaBase::ponerModelo() {
    ui::ReadRowsModel* antes = std::exchange(
        modelo_, new ui::ReadRowsModel([f = leidas_] { return f ? f->cuantas() : 0; },
                                       [f = leidas_](qint64 i) { return f->fila(int(i)); },
                                       d.columnas, this));
    ListaLeida->setModel(modelo_);
    // Only after setModel(), so the view never points to a deleted model.
    delete antes;
    // setModel() gives the view a new selection model, so this connection has to be made again
    // each time.
    connect(ListaLeida->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { proteger([this] { mostrarDetalleSeleccion(); }); });
}

void VentanaListaBase::quitarFila(int i) {
    if (i < 0 || i >= filasListadas()) {
        return;
    }
    if (ListaLeida) {
        // The row is taken out of leidas_ through the model's removeRow() and not directly, so
        // that the model takes part in the change.
        modelo_->removeRow(i, [this, i] { leidas_->quitar(i); });
    } else {
        ListView1->removeRow(ListView1->row(i));
    }
}

// Stores the selected key, trimmed, and shows its details. With no rows or no selection both the
// panel and ClaveSeleccionada keep what they had.
void VentanaListaBase::mostrarDetalleSeleccion() {
    const int fila = filaElegida();
    if (filasListadas() == 0 || fila < 0) {
        return;
    }
    const QString clave = claveFila(fila).trimmed();
    s.ClaveSeleccionada = clave;
    mostrarDetalle(clave);
}

// Replaces the rows of an in-memory list and highlights the row at indiceLista(). An empty result
// clears the list only when vaciar is true.
void VentanaListaBase::ponerFilas(const QList<FilaLista>& filas, bool vaciar) {
    Q_ASSERT(ListView1);
    // Must precede clearRows(): it takes the selected key from the old rows, and
    // seleccionarIndice() tests that key below.
    mostrarDetalleSeleccion();
    if (filas.isEmpty() && !vaciar) {
        return; // the list keeps what it showed
    }
    ListView1->setUpdatesEnabled(false);
    ListView1->clearRows();
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(filas.size());
    for (const FilaLista& f : filas) {
        nuevas.append({f.clave, f.columnas});
    }
    ListView1->addRows(nuevas);
    ListView1->fitColumnsToContents();
    ListView1->setUpdatesEnabled(true);
    seleccionarIndice();
}

void VentanaListaBase::mostrarError(const QString& descripcion) const {
    s.services.dialogs->message(descripcion, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

void VentanaListaBase::seleccionarIndice() {
    if (s.ClaveSeleccionada.toString().isEmpty()) {
        indiceLista() = 1;
    }
    const int i = indiceLista().toInt();
    // Turns the position counted from 1 into a row from 0. With 3 rows, position 3 selects row 2,
    // while positions 0 and 5 select nothing.
    elegirFila(i >= 1 && i <= filasListadas() ? i - 1 : -1);
}

void VentanaListaBase::salir(bool conTexto) {
    if (conTexto && s.services.status) {
        s.services.status->show(u"Federación Colombófila Kordiana"_s);
    }
    // reject() ends in done(), which gives the menus back.
    reject();
}

// ---- Search

QString VentanaListaBase::ordenBuscado() const {
    return ordenPorCodigo() ? u"Codigo"_s : d.segundoOrden;
}

QString VentanaListaBase::mascaraBusqueda() const {
    return ordenPorCodigo() ? d.mascaraCodigo : d.mascaraNombre;
}

// The widget hidden while the search frame is open; callers accept null, which is what a list
// without the order frame returns.
QWidget* VentanaListaBase::marcoOrden() const {
    return Frame3;
}

// By code it searches the row's text; otherwise nombreBuscado() turns the typed text into the name
// to look for in the other columns. An empty name gives null, which aceptarBusqueda() reports as
// not found.
QTreeWidgetItem* VentanaListaBase::buscarFila(const QString& t) {
    if (ordenPorCodigo()) {
        return ListView1->findRow(t, ui::ListView::FindIn::Text);
    }
    if (const QString nombre = nombreBuscado(t); !nombre.isEmpty()) {
        s.TextoBuscado = nombre;
        return ListView1->findRow(nombre, ui::ListView::FindIn::SubItems);
    }
    return nullptr;
}

void VentanaListaBase::empezarBusqueda(bool conTitulo) {
    deshabilitarBotones();
    if (conTitulo) {
        Frame1->setTitle(u"Patron de Busqueda por "_s + ordenBuscado());
    }
    Frame1->show();
    if (QWidget* orden = marcoOrden()) {
        orden->hide();
    }
    // The focus event reaches alEntrar(), which puts the search mask in the box and selects it.
    Text1->setFocus();
}

// Moves the selection to the row found and closes the frame. After a database error or a failed
// search the frame stays open and the toolbar stays off, so the user can try again or cancel.
void VentanaListaBase::aceptarBusqueda() {
    const QString t = Text1->text().trimmed();
    s.TextoBuscado = t;
    // Kept so that a search without result can leave the list on the row it had.
    QTreeWidgetItem* antes = ListView1->selectedRow();
    QTreeWidgetItem* hallada = nullptr;
    try {
        hallada = buscarFila(t);
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    if (!hallada) {
        s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                    ui::Icon::Information);
        if (antes) {
            ListView1->selectRow(antes);
        }
        devolverFoco(Text1);
        return;
    }
    ListView1->clearSelection();
    ListView1->selectRow(hallada);
    Frame1->hide();
    if (QWidget* orden = marcoOrden()) {
        orden->show();
    }
    ListView1->setFocus();
    mostrarDetalleSeleccion();
    habilitarPorTemporada();
}

void VentanaListaBase::cerrarBusqueda() {
    Frame1->hide();
    if (QWidget* orden = marcoOrden()) {
        orden->show();
    }
    habilitarPorTemporada();
    volverALista();
}

void VentanaListaBase::volverALista() {
    if (filasListadas() > 0) {
        listaMostrada()->setFocus();
    }
}

// ---- Add

void VentanaListaBase::empezarAlta() {
    deshabilitarBotones();
    s.Modificar = false;
    s.Alta = true;
    Frame4->show();
    Text2->setFocus();
}

namespace {

// Codes travel in the exchange files, which are Windows-1252 text: a control
// character (NUL, a tab...) or a character outside that code page cannot go.
bool cabeEnFicheros(const QString& codigo) {
    // Each UTF-16 unit is tested by itself. A tab fails as a control character, a Cyrillic letter
    // because the code page lacks it; an empty code passes.
    for (const QChar c : codigo) {
        if (!text::fitsCp1252(c) || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

} // namespace

// Tests the code in a box and returns true if it can be used. An empty box also gives true, so
// callers that need a code must test for that themselves. It runs both when the box loses the
// focus and when the frame is accepted.
bool VentanaListaBase::comprobarNuevo(QLineEdit* box) {
    const QString codigo = codigoNuevo(box->text());
    // The box shows the code as it is tested and stored.
    if (codigo != box->text().trimmed()) {
        box->setText(codigo);
    }
    // comprobando_ is set while a message is open. The message moves the focus, which can bring
    // the focus handler back here, and without this test the same message could appear twice.
    if (comprobando_ || codigo.isEmpty()) {
        return true;
    }
    if (!cabeEnFicheros(codigo)) {
        const QString caja = box == Text2 ? d.etiquetaAlta : u"Codigo Nuevo"_s;
        comprobando_ = true;
        s.services.dialogs->message(
            u"El campo \"%1\" tiene caracteres que no se pueden grabar en los ficheros de "
            u"intercambio. Escríbalo sin ellos."_s.arg(caja),
            ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        comprobando_ = false;
        devolverFoco(box);
        return false;
    }
    bool existe = false;
    try {
        existe = existeCodigo(codigo);
    } catch (const db::Error& e) {
        // Not known to be free: the code is not taken, and the window goes on.
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Exclamation,
                                    u"Aviso"_s);
        return false;
    }
    if (!existe) {
        return true;
    }
    comprobando_ = true;
    s.services.dialogs->aviso(d.existente);
    comprobando_ = false;
    // Going back to the box normally empties it in alEntrar(). conservando_ stops that just for
    // this call, so the user can correct the code already typed.
    if (box == Text2 && d.existenteConserva) {
        conservando_ = true;
        devolverFoco(box);
        conservando_ = false;
        return false;
    }
    box->clear();
    devolverFoco(box);
    return false;
}

void VentanaListaBase::devolverFoco(QLineEdit* caja) {
    // If the box already was the window's focus widget it is not entered again, and its text is
    // left alone.
    const bool entra = focusWidget() != caja;
    caja->setFocus();
    // While the window waits to be active again the box gets no focus event
    // of its own, so it is entered here.
    if (entra && !caja->hasFocus()) {
        alEntrar(caja);
    }
}

// What a box does on receiving the focus. It is called from filtrar() for a real focus event and
// from devolverFoco() when none arrives, so both ways give the same contents.
void VentanaListaBase::alEntrar(QObject* o) {
    if (o == Text1) {
        Text1->setText(mascaraBusqueda());
        Text1->selectAll();
    } else if (o == Text2) {
        if (s.services.status && !d.avisoAlta.isEmpty()) {
            s.services.status->show(d.avisoAlta);
        }
        if (!conservando_) {
            Text2->clear();
        }
    } else if (o == Text4) {
        Text4->clear();
    }
}

void VentanaListaBase::aceptarAlta() {
    if (codigoNuevo(Text2->text()).isEmpty()) {
        s.services.dialogs->message(d.altaVacia.texto, ui::Buttons::Ok, d.altaVacia.icono,
                                    d.altaVacia.titulo);
        devolverFoco(Text2);
        return;
    }
    // Tested again here: the box may not have been left before "Aceptar".
    if (!comprobarNuevo(Text2)) {
        return;
    }
    // Hidden before the record window opens, because filtrar() tests the code on leaving Text2
    // only while Frame4 is visible. Text2 keeps its text, which prepararRegistro() reads as the
    // new key.
    Frame4->hide();
    abrirRegistro(Modo::Alta);
    habilitarPorTemporada();
}

void VentanaListaBase::cerrarAlta() {
    Frame4->hide();
    habilitarPorTemporada();
    volverALista();
}

// ---- Code change

void VentanaListaBase::empezarCambio() {
    // There may be records and still no selected row; then nothing opens and the toolbar stays on.
    const int fila = filaElegida();
    if (fila < 0) {
        return;
    }
    deshabilitarBotones();
    Frame5->show();
    // Kept apart from the selection, so the change applies to the row chosen when the frame was
    // opened.
    codant_ = claveFila(fila);
    Text3->setText(codant_);
    Text4->clear();
    Text4->setFocus();
}

void VentanaListaBase::aceptarCambio() {
    // Saved first, because the refill at the end replaces the rows and selects again by this
    // position.
    indiceLista() = posicionSeleccion();
    codnue_ = codigoNuevo(Text4->text());
    if (codnue_.isEmpty()) {
        s.services.dialogs->message(u"Codigo Incorrecto"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        devolverFoco(Text4);
        return;
    }
    if (!comprobarNuevo(Text4)) {
        return;
    }
    if (s.services.dialogs->destructive(u"¿Deseas Cambiar de Codigo?"_s, ui::Icon::Question,
                                        u"Aviso"_s) == ui::Answer::Yes) {
        try {
            cambiarCodigo(codant_, codnue_);
        } catch (const db::Error& e) {
            // The change runs all or nothing: say that nothing was changed.
            mostrarError(e.description());
        }
    }
    // Either answer: the list is filled again on the row it stood on.
    Frame5->hide();
    rellenar();
    habilitarPorTemporada();
    volverALista();
}

void VentanaListaBase::cerrarCambio() {
    Frame5->hide();
    habilitarPorTemporada();
    volverALista();
}

// ---- Order

void VentanaListaBase::cambiarOrden(QRadioButton* opcion) {
    // Focus reached with Tab does not check a radio button, so it is checked here. This must come
    // before rellenar(), which asks Option1 for the order.
    opcion->setChecked(true);
    indiceLista() = 1;
    rellenar();
    listaMostrada()->setFocus();
}

// ---- Keys and events

void VentanaListaBase::keyPressEvent(QKeyEvent* e) {
    // QDialog would close the window on Escape; returning here prevents it.
    if (e->key() == Qt::Key_Escape && !d.escapeCierra) {
        return; // Escape closes only from the list
    }
    QDialog::keyPressEvent(e);
}

bool VentanaListaBase::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are user actions: one guard for them all.
    bool fallo = true;
    // fallo stays true if filtrar() throws, as the line that clears it is then skipped. The
    // returned value alone would not tell an error from an event that was handled.
    const bool r = ui::guardEvent(s.services.dialogs, e, [&] {
        const bool tomado = filtrar(o, e);
        fallo = false;
        return tomado;
    });
    if (fallo) {
        restablecer();
    }
    return r;
}

// Returns true when the event is consumed. The order of the branches matters: focus changes caused
// by another window or a menu are dropped before the focus branches below, so they neither refill
// the list nor clear or test a box.
bool VentanaListaBase::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (o == listaMostrada() && t == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int filas = filasListadas();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (filas > 0 && hayRegistros()) {
                abrirRegistro(Modo::Consulta);
            }
            // Consumed even when nothing was opened; otherwise Enter would go on to the dialog and
            // press its default button.
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            if (filas > 0 || d.escapeCierra) {
                salir(false);
            }
            return true;
        }
        if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && filas > 0 && hayRegistros()) {
            // The panel shows the row the key moves to: with none selected,
            // the list goes to its first row.
            int i = filaElegida();
            // With 10 rows, Down on row 9 stays on 9 and Up on row 0 stays on 0. The event is not
            // consumed, so the view itself moves the selection afterwards; this part only shows
            // the details ahead of it.
            i = i < 0 ? 0 : k->key() == Qt::Key_Down ? qMin(i + 1, filas - 1) : qMax(i - 1, 0);
            const QString clave = claveFila(i).trimmed();
            s.ClaveSeleccionada = clave;
            // Goes back to its former value even if mostrarDetalle() throws.
            const QScopedValueRollback<bool> flecha(porFlecha_, true);
            mostrarDetalle(clave);
        }
    } else if ((t == QEvent::FocusIn || t == QEvent::FocusOut) && !ui::isOwnFocusChange(e)) {
        // Another window or a menu took or gave back the focus: nothing to do.
    } else if (o == listaMostrada() && t == QEvent::FocusIn) {
        // Brings ClaveSeleccionada and the panel back to the selected row after the focus was
        // elsewhere in the window.
        mostrarDetalleSeleccion();
    } else if ((o == Option1 || o == Option2) && t == QEvent::FocusIn) {
        cambiarOrden(static_cast<QRadioButton*>(o));
    } else if (o == Text1 && t == QEvent::KeyPress &&
               (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
        // Taken here, so the dialog's default button does not search again.
        aceptarBusqueda();
        return true;
    } else if ((o == Text1 || o == Text2 || o == Text4) && t == QEvent::FocusIn) {
        alEntrar(o);
    } else if (o == Text2 && t == QEvent::FocusOut) {
        if (s.services.status && !d.avisoAlta.isEmpty()) {
            s.services.status->show(d.titulo);
        }
        // Hiding the frame also takes the focus from the box, and a code must not be tested once
        // its frame is closed.
        if (Frame4->isVisible()) {
            comprobarNuevo(Text2);
        }
    } else if (o == Text4 && t == QEvent::FocusOut) {
        // An empty box can be left without a message; aceptarCambio() is where an empty code is
        // refused.
        if (Frame5->isVisible() && !codigoNuevo(Text4->text()).isEmpty()) {
            codnue_ = codigoNuevo(Text4->text());
            comprobarNuevo(Text4);
        }
    } else if ((o == Text1 || o == Text2 || o == Text4) && t == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape in a frame's box closes that frame, never the window.
        if (o == Text1) {
            cerrarBusqueda();
        } else if (o == Text2) {
            cerrarAlta();
        } else {
            cerrarCambio();
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// accept() and reject() both end here, so the menus are given back whichever way the dialog
// closes, before QDialog announces its end.
void VentanaListaBase::done(int r) {
    soltarMenus();
    QDialog::done(r);
}

} // namespace listas
