#include "common/listas/BarraNumerada.h"

#include "core/Iconos.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace listas {

namespace {

// A legend line's number: its first word when that is digits or one letter
// ("1", "10", "E"), or empty ("Clasif Automat.").
QString numeroDe(const QString& linea) {
    const QString primera = linea.simplified().section(u' ', 0, 0);
    if (primera == linea.simplified()) {
        return {};
    }
    bool cifras = !primera.isEmpty();
    for (QChar c : primera) {
        cifras = cifras && c.isDigit();
    }
    return cifras || (primera.size() == 1 && primera.front().isLetter()) ? primera : QString();
}

} // namespace

QString BarraNumerada::textoBoton(const AccionLista& a) {
    const QString numero = numeroDe(a.leyenda);
    QString nombre = a.texto.simplified();
    if (nombre.isEmpty()) {
        nombre = a.leyenda.simplified().mid(numero.isEmpty() ? 0 : numero.size() + 1);
    }
    return numero.isEmpty() ? nombre : numero + u' ' + nombre;
}

QIcon BarraNumerada::iconoBoton(const AccionLista& a) {
    const QString numero = numeroDe(a.leyenda);
    const QString nombre = a.texto.simplified();
    return core::iconoAccion(
        !nombre.isEmpty() ? nombre
                          : a.leyenda.simplified().mid(numero.isEmpty() ? 0 : numero.size() + 1));
}

BarraNumerada::BarraNumerada(QWidget* ventana, ui::Dialogs* dialogs,
                             const QList<AccionLista>& acciones,
                             std::function<void(int, bool)> ejecutar, const FormaBarra& forma)
    : QObject(ventana), ventana_(ventana), izquierda_(forma.leyendaIzquierda), dialogs_(dialogs),
      ejecutar_(std::move(ejecutar)) {
    barra_ = new QToolBar(ventana);
    barra_->setObjectName(u"Toolbar1"_s);
    barra_->setOrientation(forma.vertical ? Qt::Vertical : Qt::Horizontal);
    // Every button shows its picture, its number and its caption; down the
    // window's side the caption goes beside the picture, so the column of
    // buttons stays within the window's height.
    barra_->setToolButtonStyle(forma.vertical ? Qt::ToolButtonTextBesideIcon
                                              : Qt::ToolButtonTextUnderIcon);
    barra_->setIconSize(QSize(24, 24));
    leyenda_ = ui::groupBox(ventana, {}, forma.nombreLeyenda);
    // The actions' lines are placed beside their buttons when shown; a window
    // whose actions have none fills the legend itself, in this layout.
    const bool conLineas = std::any_of(acciones.begin(), acciones.end(), [](const AccionLista& a) {
        return !a.separador && !a.leyenda.isEmpty();
    });
    if (!conLineas) {
        if (forma.leyendaVertical) {
            new QVBoxLayout(leyenda_);
        } else {
            new QHBoxLayout(leyenda_);
        }
    }
    auto* teclas = ui::FormBehaviour::install(ventana);
    const bool separados = std::none_of(acciones.begin(), acciones.end(),
                                        [](const AccionLista& a) { return a.separador; });
    for (int i = 0; i < acciones.size(); ++i) {
        const AccionLista& a = acciones[i];
        const int numero = i + 1;
        if (a.separador) {
            QAction* sep = barra_->addSeparator();
            sep->setObjectName(a.clave);
            acciones_.append(sep);
            lineas_.append(nullptr);
            continue;
        }
        if (separados && i > 0) {
            barra_->addSeparator();
        }
        QAction* act = barra_->addAction(iconoBoton(a), textoBoton(a));
        act->setObjectName(a.clave);
        act->setToolTip(a.tooltip);
        connect(act, &QAction::triggered, this, [this, numero] { correr(numero, false); });
        const int digito = a.digito > 0 ? a.digito : numero;
        if (a.conTecla && digito <= 9) {
            // The key has an action of its own, so the window knows a key from
            // a click; it follows its button's state unless it acts always.
            auto* tecla = new QAction(ventana);
            tecla->setObjectName(a.clave + u"Tecla"_s);
            if (!a.teclaSiempre) {
                tecla->setEnabled(act->isEnabled());
                connect(act, &QAction::enabledChanged, tecla, &QAction::setEnabled);
            }
            connect(tecla, &QAction::triggered, this, [this, numero] { correr(numero, true); });
            teclas->setDigitAction(digito, tecla);
        }
        acciones_.append(act);
        QLabel* linea = nullptr;
        if (!a.leyenda.isEmpty()) {
            linea = ui::label(leyenda_, a.leyenda, u"Leyenda"_s + a.clave);
        }
        lineas_.append(linea);
    }
    // Over the window's controls: its own background, so they do not show through.
    leyenda_->setAutoFillBackground(true);
    leyenda_->hide();
    qApp->installEventFilter(this);
}

void BarraNumerada::correr(int numero, bool porTecla) {
    if (!ui::guard(dialogs_, [&] { ejecutar_(numero, porTecla); }) && trasError_) {
        trasError_();
    }
}

QAction* BarraNumerada::accion(int numero) const {
    return numero >= 1 && numero <= acciones_.size() ? acciones_[numero - 1] : nullptr;
}

QAction* BarraNumerada::accion(const QString& clave) const {
    return accion(numero(clave));
}

int BarraNumerada::numero(const QString& clave) const {
    for (int i = 0; i < acciones_.size(); ++i) {
        if (acciones_[i]->objectName() == clave) {
            return i + 1;
        }
    }
    return 0;
}

QLabel* BarraNumerada::lineaLeyenda(const QString& clave) const {
    for (QLabel* l : lineas_) {
        if (l && l->objectName() == u"Leyenda"_s + clave) {
            return l;
        }
    }
    return nullptr;
}

void BarraNumerada::habilitarTodas(bool si) {
    for (QAction* a : std::as_const(acciones_)) {
        if (!a->isSeparator()) {
            a->setEnabled(si);
        }
    }
}

// The legend follows Ctrl wherever the focus is inside the window: shown
// while Ctrl is pressed, hidden at any key release.
bool BarraNumerada::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (o == ventana_ && (t == QEvent::WindowDeactivate || t == QEvent::Hide)) {
        // Another window took over (Ctrl and a digit opened it): the key's
        // release goes there, so the legend would stay.
        leyenda_->hide();
        return false;
    }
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
        mostrarLeyenda();
    }
    return false;
}

// The legend goes beside a vertical toolbar, or under a horizontal one, each
// line level with (or under) its button; always within the window: showing
// it never resizes the window. A legend the window fills itself goes under
// the toolbar at the window's right (or left).
void BarraNumerada::mostrarLeyenda() {
    if (!leyenda_->isVisible()) {
        if (std::any_of(lineas_.begin(), lineas_.end(), [](QLabel* l) { return l; })) {
            colocarLineas();
        } else {
            const int margen = 4;
            const QRect b(barra_->mapTo(ventana_, QPoint(0, 0)), barra_->size());
            const QSize area = ventana_->size();
            const QSize t = leyenda_->sizeHint().boundedTo(area - QSize(2 * margen, 2 * margen));
            const int debajo = b.bottom() + 1 + margen;
            QPoint p = barra_->orientation() == Qt::Vertical
                           ? QPoint(b.right() + 1 + margen, b.top())
                       : izquierda_ ? QPoint(b.left() + margen, debajo)
                                    : QPoint(area.width() - margen - t.width(), debajo);
            p.setX(std::clamp(p.x(), margen, area.width() - margen - t.width()));
            p.setY(std::clamp(p.y(), margen, area.height() - margen - t.height()));
            leyenda_->setGeometry(QRect(p, t));
        }
        leyenda_->raise();
    }
    leyenda_->show();
}

void BarraNumerada::colocarLineas() {
    const int margen = 4;
    const int relleno = 6;
    const bool vertical = barra_->orientation() == Qt::Vertical;
    const QPoint origen = barra_->mapTo(ventana_, QPoint(0, 0));
    const QSize area = ventana_->size();
    // Each shown button's place in the window, with its line's size.
    struct Linea {
        QLabel* etiqueta;
        QRect boton;
        QSize tamano;
    };
    QList<Linea> visibles;
    int ancho = 0;
    int alto = 0;
    for (int i = 0; i < acciones_.size(); ++i) {
        QLabel* l = lineas_.value(i);
        if (!l) {
            continue;
        }
        QWidget* b = barra_->widgetForAction(acciones_[i]);
        if (!b || !b->isVisibleTo(barra_) || !acciones_[i]->isVisible()) {
            l->hide();
            continue;
        }
        l->adjustSize();
        l->show();
        visibles.append({l, QRect(origen + b->pos(), b->size()), l->size()});
        ancho = std::max(ancho, l->width());
        alto = std::max(alto, l->height());
    }
    if (visibles.isEmpty()) {
        leyenda_->setGeometry(QRect(origen, QSize(0, 0)));
        return;
    }
    const QRect b(origen, barra_->size());
    QRect marco;
    if (vertical) {
        marco = QRect(b.right() + 1 + margen, b.top(), ancho + 2 * relleno, b.height());
    } else {
        marco = QRect(b.left(), b.bottom() + 1 + margen, b.width(), alto + 2 * relleno);
    }
    marco.setWidth(std::min(marco.width(), area.width() - 2 * margen));
    marco.setHeight(std::min(marco.height(), area.height() - 2 * margen));
    marco.moveLeft(std::clamp(marco.left(), margen, area.width() - margen - marco.width()));
    marco.moveTop(std::clamp(marco.top(), margen, area.height() - margen - marco.height()));
    leyenda_->setGeometry(marco);
    for (const Linea& l : visibles) {
        const QPoint centro = l.boton.center() - marco.topLeft();
        QPoint p = vertical ? QPoint(relleno, centro.y() - l.tamano.height() / 2)
                            : QPoint(centro.x() - l.tamano.width() / 2, relleno);
        p.setX(std::clamp(p.x(), 0, std::max(0, marco.width() - l.tamano.width())));
        p.setY(std::clamp(p.y(), 0, std::max(0, marco.height() - l.tamano.height())));
        l.etiqueta->move(p);
    }
}

} // namespace listas
