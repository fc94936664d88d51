#include "common/listas/VentanaListaBase.h"

#include "app/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

QLineEdit* caja(const QString& nombre, QWidget* padre, int largo = 0) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    if (largo > 0) {
        e->setMaxLength(largo);
    }
    return e;
}

// The key legend of a window follows Ctrl wherever the focus is inside it:
// shown while Ctrl is pressed, hidden at any key release.
class FiltroLeyenda : public QObject {
public:
    FiltroLeyenda(QWidget* ventana, QWidget* leyenda)
        : QObject(ventana), ventana_(ventana), leyenda_(leyenda) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != ventana_) {
            return false;
        }
        if (t == QEvent::KeyRelease) {
            leyenda_->hide();
        } else if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Control) {
            leyenda_->show();
        }
        return false;
    }

private:
    QWidget* ventana_;
    QWidget* leyenda_;
};

} // namespace

VentanaListaBase::VentanaListaBase(ProgramState& state, DisposicionLista disposicion,
                                   QWidget* parent)
    : QDialog(parent), s(state), d(std::move(disposicion)) {
    setObjectName(d.nombre);
    ui::showStatusWhenActive(this, s.services.status, [this] { return d.titulo; });
}

VentanaListaBase::~VentanaListaBase() {
    soltarMenus();
}

void VentanaListaBase::construir(bool ordenCodigo) {
    auto* v = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* forma = FormBehaviour::install(this);
    for (int i = 0; i < 9; ++i) {
        const AccionLista& a = d.acciones[static_cast<size_t>(i)];
        if (i > 0) {
            Toolbar1->addSeparator();
        }
        QAction* act = Toolbar1->addAction(a.leyenda);
        act->setObjectName(a.clave);
        act->setToolTip(a.tooltip);
        connect(act, &QAction::triggered, this, [this, i] { ejecutar(i + 1); });
        if (a.conTecla) {
            // The key has an action of its own that follows its button's state,
            // so the window knows a key from a click (Ctrl+5 leaves the search
            // frame's caption as it stands).
            auto* tecla = new QAction(this);
            tecla->setObjectName(a.clave + u"Tecla"_s);
            tecla->setEnabled(act->isEnabled());
            connect(act, &QAction::enabledChanged, tecla, &QAction::setEnabled);
            connect(tecla, &QAction::triggered, this, [this, i] {
                porTecla_ = true;
                const auto fin = qScopeGuard([this] { porTecla_ = false; });
                ejecutar(i + 1);
            });
            forma->setDigitAction(i + 1, tecla);
        }
        botones_[static_cast<size_t>(i)] = act;
    }
    v->addWidget(Toolbar1);

    Label1 = new QLabel(d.titulo, this);
    Label1->setObjectName(u"Label1"_s);
    v->addWidget(Label1);

    auto* fila = new QHBoxLayout;
    Frame3 = new QGroupBox(u"&Ordenar por"_s, this);
    Frame3->setObjectName(u"Frame3"_s);
    auto* h3 = new QHBoxLayout(Frame3);
    Option1 = new QRadioButton(u"&Codigo"_s, Frame3);
    Option1->setObjectName(u"Option1"_s);
    Option2 = new QRadioButton(u"&Nombre"_s, Frame3);
    Option2->setObjectName(u"Option2"_s);
    h3->addWidget(Option1);
    h3->addWidget(Option2);
    (ordenCodigo ? Option1 : Option2)->setChecked(true);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);
    fila->addWidget(Frame3);

    Frame1 = new QGroupBox(u"&Patron de Busqueda"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    auto* h1 = new QHBoxLayout(Frame1);
    Text1 = caja(u"Text1"_s, Frame1);
    Command1 = boton(u"Command1"_s, u"&Aceptar"_s, Frame1);
    Command2 = boton(u"Command2"_s, u"&Cancelar"_s, Frame1);
    h1->addWidget(Text1);
    h1->addWidget(Command1);
    h1->addWidget(Command2);
    FormBehaviour::keepEnter(Text1);
    connect(Command1, &QPushButton::clicked, this, &VentanaListaBase::aceptarBusqueda);
    connect(Command2, &QPushButton::clicked, this, &VentanaListaBase::cerrarBusqueda);
    Frame1->hide();
    fila->addWidget(Frame1);

    Frame4 = new QGroupBox(d.tituloAlta, this);
    Frame4->setObjectName(u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    h4->addWidget(new QLabel(u"Codigo"_s, Frame4));
    Text2 = caja(u"Text2"_s, Frame4, d.largoAlta);
    Command3 = boton(u"Command3"_s, u"&Aceptar"_s, Frame4);
    Command4 = boton(u"Command4"_s, u"&Cancelar"_s, Frame4);
    h4->addWidget(Text2);
    h4->addWidget(Command3);
    h4->addWidget(Command4);
    connect(Command3, &QPushButton::clicked, this, &VentanaListaBase::aceptarAlta);
    connect(Command4, &QPushButton::clicked, this, &VentanaListaBase::cerrarAlta);
    Frame4->hide();
    fila->addWidget(Frame4);

    Frame5 = new QGroupBox(u"Cambio de Codigo"_s, this);
    Frame5->setObjectName(u"Frame5"_s);
    auto* h5 = new QHBoxLayout(Frame5);
    h5->addWidget(new QLabel(u"Codigo Actual"_s, Frame5));
    Text3 = caja(u"Text3"_s, Frame5);
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    h5->addWidget(Text3);
    h5->addWidget(new QLabel(u"Codigo Nuevo"_s, Frame5));
    Text4 = caja(u"Text4"_s, Frame5, d.largoCodigoNuevo);
    h5->addWidget(Text4);
    Command5 = boton(u"Command5"_s, u"&Aceptar"_s, Frame5);
    Command6 = boton(u"Command6"_s, u"&Cancelar"_s, Frame5);
    h5->addWidget(Command5);
    h5->addWidget(Command6);
    connect(Command5, &QPushButton::clicked, this, &VentanaListaBase::aceptarCambio);
    connect(Command6, &QPushButton::clicked, this, &VentanaListaBase::cerrarCambio);
    Frame5->hide();
    fila->addWidget(Frame5);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(u"Frame2"_s);
    auto* h2 = new QHBoxLayout(Frame2);
    for (const AccionLista& a : d.acciones) {
        h2->addWidget(new QLabel(a.leyenda, Frame2));
    }
    Frame2->hide();
    fila->addWidget(Frame2);
    fila->addStretch();
    v->addLayout(fila);

    ListView1 = new ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(d.columnas);
    v->addWidget(ListView1, 1);
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { mostrarDetalleSeleccion(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (hayRegistros()) {
            abrirRegistro(Modo::Consulta);
        }
    });

    Frame6 = new QGroupBox(u"Otros Datos de Interes"_s, this);
    Frame6->setObjectName(u"Frame6"_s);
    v->addWidget(Frame6);

    for (QWidget* w : {static_cast<QWidget*>(ListView1), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text4)}) {
        w->installEventFilter(this);
    }
    new FiltroLeyenda(this, Frame2);
    resize(twipsToPixels(d.anchoTwips), twipsToPixels(d.altoTwips));
}

void VentanaListaBase::abrir() {
    s.Consulta = false;
    s.IndiceLista = 1;
    setWindowTitle(d.caption + s.AnoTrabajo);
    rellenar();
    estadoApertura();
    Frame2->hide();
    Frame5->hide();
    s.menus.setEnabled(d.menusOcupados, false);
    ListView1->setFocus();
}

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
}

QAction* VentanaListaBase::accion(int digito) const {
    return digito >= 1 && digito <= 9 ? botones_[static_cast<size_t>(digito - 1)] : nullptr;
}

bool VentanaListaBase::ordenPorCodigo() const {
    return Option1->isChecked();
}

bool VentanaListaBase::temporadaAbierta() const {
    return s.AnoTrabajo == s.AnoActual;
}

void VentanaListaBase::estadoApertura() {
    const bool abierta = temporadaAbierta();
    const bool filas = hayRegistros();
    for (size_t i = 0; i < 9; ++i) {
        const AccionLista& a = d.acciones[i];
        bool on = !a.deTemporada || abierta;
        if (!filas && a.conFilas) {
            on = false;
        }
        botones_[i]->setEnabled(on);
    }
}

void VentanaListaBase::deshabilitarBotones() {
    for (QAction* a : botones_) {
        a->setEnabled(false);
    }
}

void VentanaListaBase::habilitarPorTemporada() {
    const bool abierta = temporadaAbierta();
    for (size_t i = 0; i < 9; ++i) {
        botones_[i]->setEnabled(abierta || !d.acciones[i].deTemporada);
    }
}

void VentanaListaBase::ejecutar(int digito) {
    switch (digito) {
    case 1:
        if (hayRegistros()) {
            abrirRegistro(Modo::Consulta);
        }
        break;
    case 2:
        empezarAlta();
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
        if (hayRegistros()) {
            empezarBusqueda(!porTecla_);
        }
        break;
    case 8:
        if (hayRegistros()) {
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

QWidget* VentanaListaBase::crearRegistro() {
    return s.services.windows ? s.services.windows->create(d.nombreRegistro, this) : nullptr;
}

void VentanaListaBase::abrirRegistro(Modo modo) {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (modo != Modo::Alta && !fila) {
        return;
    }
    if (modo == Modo::Alta) {
        s.Modificar = false;
        s.Alta = true;
    } else {
        s.Modificar = true;
        s.Alta = false;
        if (modo == Modo::Consulta) {
            s.Consulta = true;
        }
        s.ClaveSeleccionada = ListView::key(fila);
    }
    QWidget* w = crearRegistro();
    if (!w) {
        return;
    }
    if (modo == Modo::Consulta) {
        w->setWindowTitle(d.tituloRegistro + u"-Consulta"_s);
    } else if (modo == Modo::Modificar) {
        w->setWindowTitle(d.tituloRegistro + u"-Modificar"_s);
    }
    s.services.windows->showModal(w);
    // Whatever way the record window went, no record window is open now.
    s.Consulta = false;
}

int VentanaListaBase::posicionSeleccion() const {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    return fila ? ListView1->indexOfTopLevelItem(fila) + 1 : 0;
}

void VentanaListaBase::mostrarDetalleSeleccion() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (ListView1->rowCount() == 0 || !fila) {
        return;
    }
    const QString clave = ListView::key(fila).trimmed();
    s.ClaveSeleccionada = clave;
    mostrarDetalle(clave);
}

void VentanaListaBase::seleccionarIndice() {
    if (s.ClaveSeleccionada.toString().isEmpty()) {
        s.IndiceLista = 1;
    }
    const int i = s.IndiceLista.toInt();
    ListView1->clearSelection();
    if (i >= 1 && i <= ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(i - 1));
    } else {
        ListView1->setCurrentItem(nullptr);
    }
}

void VentanaListaBase::salir(bool conTexto) {
    if (conTexto && s.services.status) {
        s.services.status->show(u"Federación Colombófila Kordiana"_s);
    }
    reject();
}

// ---- Search

void VentanaListaBase::empezarBusqueda(bool conTitulo) {
    deshabilitarBotones();
    if (conTitulo) {
        Frame1->setTitle(ordenPorCodigo() ? u"Patron de Busqueda por Codigo"_s
                                          : u"Patron de Busqueda por Nombre"_s);
    }
    Frame1->show();
    Frame3->hide();
    Text1->setFocus();
}

void VentanaListaBase::aceptarBusqueda() {
    const QString t = Text1->text().trimmed();
    s.TextoBuscado = t;
    QTreeWidgetItem* antes = ListView1->selectedRow();
    QTreeWidgetItem* hallada = nullptr;
    if (ordenPorCodigo()) {
        hallada = ListView1->findRow(t, ListView::FindIn::Text);
    } else if (const QString nombre = nombreBuscado(t); !nombre.isEmpty()) {
        s.TextoBuscado = nombre;
        hallada = ListView1->findRow(nombre, ListView::FindIn::SubItems);
    }
    if (!hallada) {
        s.services.dialogs->message(u"No se ha encontrado"_s, Buttons::Ok, Icon::Information);
        if (antes) {
            ListView1->selectRow(antes);
        }
        devolverFoco(Text1);
        return;
    }
    ListView1->clearSelection();
    ListView1->selectRow(hallada);
    Frame1->hide();
    Frame3->show();
    ListView1->setFocus();
    mostrarDetalleSeleccion();
    habilitarPorTemporada();
}

void VentanaListaBase::cerrarBusqueda() {
    Frame1->hide();
    Frame3->show();
    habilitarPorTemporada();
}

// ---- Add

void VentanaListaBase::empezarAlta() {
    deshabilitarBotones();
    s.Modificar = false;
    s.Alta = true;
    Frame4->show();
    Text2->setFocus();
}

bool VentanaListaBase::comprobarNuevo(QLineEdit* box) {
    const QString codigo = box->text();
    if (comprobando_ || codigo.isEmpty() || !existeCodigo(codigo)) {
        return true;
    }
    comprobando_ = true;
    s.services.dialogs->aviso(d.existente);
    comprobando_ = false;
    box->clear();
    devolverFoco(box);
    return false;
}

void VentanaListaBase::devolverFoco(QLineEdit* caja) {
    const bool entra = focusWidget() != caja;
    caja->setFocus();
    // While the window waits to be active again the box gets no focus event
    // of its own, so it is entered here.
    if (entra && !caja->hasFocus()) {
        alEntrar(caja);
    }
}

void VentanaListaBase::alEntrar(QObject* o) {
    if (o == Text1) {
        Text1->setText(ordenPorCodigo() ? d.mascaraCodigo : QString(50, u' '));
        Text1->selectAll();
    } else if (o == Text2) {
        if (s.services.status) {
            s.services.status->show(d.avisoAlta);
        }
        Text2->clear();
    } else if (o == Text4) {
        Text4->clear();
    }
}

void VentanaListaBase::aceptarAlta() {
    if (Text2->text().isEmpty()) {
        s.services.dialogs->message(u"Codigo Incorrecto"_s, Buttons::Ok, Icon::Information,
                                    u"aviso"_s);
        devolverFoco(Text2);
        return;
    }
    // Tested again here: the box may not have been left before "Aceptar".
    if (!comprobarNuevo(Text2)) {
        return;
    }
    Frame4->hide();
    abrirRegistro(Modo::Alta);
    habilitarPorTemporada();
}

void VentanaListaBase::cerrarAlta() {
    Frame4->hide();
    habilitarPorTemporada();
}

// ---- Code change

void VentanaListaBase::empezarCambio() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    deshabilitarBotones();
    Frame5->show();
    codant_ = ListView::key(fila);
    Text3->setText(codant_);
    Text4->clear();
    Text4->setFocus();
}

void VentanaListaBase::aceptarCambio() {
    s.IndiceLista = posicionSeleccion();
    codnue_ = Text4->text();
    if (codnue_.isEmpty()) {
        s.services.dialogs->message(u"Codigo Incorrecto"_s, Buttons::Ok, Icon::Information,
                                    u"aviso"_s);
        devolverFoco(Text4);
        return;
    }
    if (!comprobarNuevo(Text4)) {
        return;
    }
    if (s.services.dialogs->message(u"¿Deseas Cambiar de Codigo?"_s, Buttons::YesNo, Icon::Question,
                                    u"Aviso"_s) != Answer::Yes) {
        cerrarCambio();
        return;
    }
    try {
        cambiarCodigo(codant_, codnue_);
    } catch (const db::Error& e) {
        // The change runs all or nothing: say that nothing was changed.
        s.services.dialogs->message(e.description(), Buttons::Ok, Icon::Critical, u"Aviso"_s);
    }
    Frame5->hide();
    rellenar();
    habilitarPorTemporada();
}

void VentanaListaBase::cerrarCambio() {
    Frame5->hide();
    habilitarPorTemporada();
}

// ---- Order

void VentanaListaBase::cambiarOrden(QRadioButton* opcion) {
    opcion->setChecked(true);
    s.IndiceLista = 1;
    rellenar();
    ListView1->setFocus();
}

// ---- Keys and events

void VentanaListaBase::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        return; // Escape closes only from the list
    }
    QDialog::keyPressEvent(e);
}

bool VentanaListaBase::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (o == ListView1 && t == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int filas = ListView1->rowCount();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (filas > 0 && hayRegistros()) {
                abrirRegistro(Modo::Consulta);
            }
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            if (filas > 0) {
                salir(false);
            }
            return true;
        }
        if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && filas > 0 && hayRegistros()) {
            // The panel shows the row the key moves to.
            QTreeWidgetItem* actual = ListView1->selectedRow();
            int i = actual ? ListView1->indexOfTopLevelItem(actual) : 0;
            i = k->key() == Qt::Key_Down ? qMin(i + 1, filas - 1) : qMax(i - 1, 0);
            const QString clave = ListView::key(ListView1->row(i)).trimmed();
            s.ClaveSeleccionada = clave;
            mostrarDetalle(clave);
        }
    } else if ((t == QEvent::FocusIn || t == QEvent::FocusOut) && !ui::isOwnFocusChange(e)) {
        // Another window or a menu took or gave back the focus: nothing to do.
    } else if (o == ListView1 && t == QEvent::FocusIn) {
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
        if (s.services.status) {
            s.services.status->show(d.titulo);
        }
        if (Frame4->isVisible()) {
            comprobarNuevo(Text2);
        }
    } else if (o == Text4 && t == QEvent::FocusOut) {
        if (Frame5->isVisible() && !Text4->text().isEmpty()) {
            codnue_ = Text4->text();
            comprobarNuevo(Text4);
        }
    } else if ((o == Text2 || o == Text4) && t == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        if (o == Text2) {
            cerrarAlta();
        } else {
            cerrarCambio();
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void VentanaListaBase::done(int r) {
    soltarMenus();
    QDialog::done(r);
}

} // namespace ui
