#include "common/lookups/ListaAyuda.h"

#include "common/listas/BarraNumerada.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lookups {

ListaAyuda::ListaAyuda(ProgramState& state, const QString& nombre, QWidget* parent)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    // The box of the caller from which F1 was pressed, for callers with more
    // than one code box.
    if (s.services.windows) {
        if (QWidget* w = s.services.windows->openWindow(s.FormOrigen); w && w->focusWidget()) {
            cajaOrigen_ = w->focusWidget()->objectName();
        }
    }
}

void ListaAyuda::construir(const Forma& f, bool primeraOpcion) {
    setWindowTitle(f.caption);
    auto* v = new QVBoxLayout(this);
    // Only "Buscar" and "Salir" act; their keys are watched before the
    // controls see them (teclaPrevia), so the buttons carry none.
    QList<listas::AccionLista> acciones;
    for (const auto& [clave, ayuda] : f.botones) {
        const bool buscar = clave == f.buscar;
        const bool salir = clave == f.salir;
        acciones.append({.clave = clave,
                         .tooltip = ayuda,
                         .leyenda = buscar  ? u"5 Buscar"_s
                                    : salir ? u"9 Salir"_s
                                            : QString(),
                         .conTecla = false,
                         .texto = ayuda});
    }
    barra_ = new listas::BarraNumerada(this, s.services.dialogs, acciones, [this, f](int n, bool) {
        const QString clave = barra_->accion(n)->objectName();
        if (clave == f.buscar) {
            abrirBusqueda();
        } else if (clave == f.salir) {
            salir();
        }
    });
    for (int n = 1; n <= barra_->cantidad(); ++n) {
        const QString clave = barra_->accion(n)->objectName();
        barra_->accion(n)->setEnabled(clave == f.buscar || clave == f.salir);
    }
    v->addWidget(barra_->barra());
    Label1 = new QLabel(f.titulo, this);
    Label1->setObjectName(u"Label1"_s);
    v->addWidget(Label1);

    auto* fila = new QHBoxLayout;
    Frame3 = new QGroupBox(u"&Ordenar por"_s, this);
    Frame3->setObjectName(u"Frame3"_s);
    auto* h3 = new QHBoxLayout(Frame3);
    Option1 = new QRadioButton(f.opcion1, Frame3);
    Option1->setObjectName(u"Option1"_s);
    Option2 = new QRadioButton(f.opcion2, Frame3);
    Option2->setObjectName(u"Option2"_s);
    h3->addWidget(Option1);
    h3->addWidget(Option2);
    (primeraOpcion ? Option1 : Option2)->setChecked(true);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);
    fila->addWidget(Frame3);

    Frame1 = new QGroupBox(u"&Patron de Busqueda"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    auto* h1 = new QHBoxLayout(Frame1);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(u"Text1"_s);
    Text1->installEventFilter(this);
    Command1 = new QPushButton(u"&Aceptar"_s, Frame1);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(u"&Cancelar"_s, Frame1);
    Command2->setObjectName(u"Command2"_s);
    h1->addWidget(Text1);
    h1->addWidget(Command1);
    h1->addWidget(Command2);
    Frame1->hide();
    fila->addWidget(Frame1);
    ui::onClicked(Command1, s.services.dialogs, [this] { aceptarBusqueda(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { cerrarBusqueda(); });
    connect(Text1, &QLineEdit::returnPressed, this, &ListaAyuda::aceptarBusqueda);
    ui::FormBehaviour::keepEnter(Text1);

    v->addLayout(fila);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(f.columnas);
    ListView1->installEventFilter(this);
    v->addWidget(ListView1);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { elegir(); });
    escCierra_ = f.escCierra;
    buscarSinFilas_ = f.buscarSinFilas;
    ocultarOrden_ = f.ocultarOrden;
    seleccionaFila_ = f.seleccionaFila;
    move(ui::twipsToPixels(250), 0);
    resize(ui::twipsToPixels(11500), ui::twipsToPixels(7100));
    ui::FormBehaviour::install(this);
    vigilarTeclas(this);
    // The list has the focus when the window opens, so no order option takes
    // it (which would refill the list) by being first in the tab order.
    ListView1->setFocus();
}

void ListaAyuda::vigilarTeclas(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* hijo : w->findChildren<QWidget*>()) {
        hijo->installEventFilter(this);
    }
}

bool ListaAyuda::porPrimera() const {
    return Option1->isChecked();
}

void ListaAyuda::llenar() {
    const QList<Fila> nuevas = filas(porPrimera());
    // A pick and Ctrl+5 act on the query of the last fill, whatever the list shows.
    hayFilas_ = !nuevas.isEmpty();
    if (nuevas.isEmpty()) {
        return; // the list stays as it was
    }
    ListView1->clearRows();
    for (const Fila& f : nuevas) {
        ListView1->addRow(f.clave, QStringList{f.clave} + f.columnas);
    }
    if (seleccionaFila_) {
        ListView1->selectRow(ListView1->row(0));
    }
}

void ListaAyuda::elegir() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!hayFilas_ || !fila) {
        return;
    }
    const auto d = destino(s.FormOrigen, cajaOrigen_);
    if (!d || !s.services.windows) {
        return; // a caller the lookup does not serve: it stays open
    }
    const QString clave = ui::ListView::key(fila);
    if (s.services.windows->setText(d->ventana, d->caja, d->recortar ? clave.trimmed() : clave)) {
        accept();
    }
}

void ListaAyuda::abrirBusqueda() {
    if (!buscarSinFilas_ && !hayFilas_) {
        return;
    }
    Frame1->show();
    if (ocultarOrden_) {
        Frame3->hide();
    }
    Text1->setFocus();
}

void ListaAyuda::aceptarBusqueda() {
    QTreeWidgetItem* antes = ListView1->selectedRow();
    QTreeWidgetItem* hallada = buscar(porPrimera(), Text1->text());
    if (!hallada) {
        s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                    ui::Icon::Information);
        if (antes && ListView1->indexOfTopLevelItem(antes) >= 0) {
            ListView1->selectRow(antes);
        }
        Text1->setFocus();
        return;
    }
    ListView1->selectRow(hallada);
    cerrarBusqueda();
    ListView1->setFocus();
}

void ListaAyuda::cerrarBusqueda() {
    Frame1->hide();
    Frame3->show();
}

void ListaAyuda::cambiarOrden(QRadioButton* opcion) {
    opcion->setChecked(true);
    llenar();
    ListView1->setFocus();
}

void ListaAyuda::salir() {
    alSalir();
    reject();
}

// The window sees every key before its controls do.
bool ListaAyuda::teclaPrevia(QKeyEvent* k) {
    const bool soloCtrl = (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
                          !(k->modifiers() & Qt::KeypadModifier);
    if (soloCtrl && k->key() == Qt::Key_5) {
        if (hayFilas_) {
            abrirBusqueda();
        }
        return true;
    }
    if (soloCtrl && k->key() == Qt::Key_9) {
        salir();
        return true;
    }
    return false;
}

void ListaAyuda::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        return; // Escape closes only from the list (eventFilter)
    }
    QDialog::keyPressEvent(e);
}

bool ListaAyuda::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool ListaAyuda::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (teclaPrevia(k)) {
            return true;
        }
        if (o == ListView1) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                elegir();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                if (escCierra_) {
                    reject();
                }
                return true;
            }
        }
    }
    if ((o == Option1 || o == Option2) && e->type() == QEvent::FocusIn) {
        cambiarOrden(static_cast<QRadioButton*>(o));
    }
    if (o == Text1 && e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
        Text1->setText(mascaraBusqueda(porPrimera()));
        Text1->selectAll();
    }
    return QDialog::eventFilter(o, e);
}

void ListaAyuda::done(int r) {
    s.AyudaClub = false;
    s.AyudaSocio = false;
    s.AyudaConcurso = false;
    alCerrar();
    QDialog::done(r);
}

} // namespace lookups
