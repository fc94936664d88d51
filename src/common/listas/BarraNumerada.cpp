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

BarraNumerada::BarraNumerada(QWidget* ventana, ui::Dialogs* dialogs,
                             const QList<AccionLista>& acciones,
                             std::function<void(int, bool)> ejecutar, const FormaBarra& forma)
    : QObject(ventana), ventana_(ventana), izquierda_(forma.leyendaIzquierda), dialogs_(dialogs),
      ejecutar_(std::move(ejecutar)) {
    barra_ = new QToolBar(ventana);
    barra_->setObjectName(u"Toolbar1"_s);
    barra_->setOrientation(forma.vertical ? Qt::Vertical : Qt::Horizontal);
    barra_->setToolButtonStyle(forma.soloTexto ? Qt::ToolButtonTextOnly
                                               : Qt::ToolButtonTextUnderIcon);
    barra_->setIconSize(QSize(24, 24));
    leyenda_ = ui::groupBox(ventana, {}, forma.nombreLeyenda);
    QBoxLayout* lineas = forma.leyendaVertical ? static_cast<QBoxLayout*>(new QVBoxLayout(leyenda_))
                                               : new QHBoxLayout(leyenda_);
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
            continue;
        }
        if (separados && i > 0) {
            barra_->addSeparator();
        }
        const QString caption = a.texto.isEmpty() ? a.leyenda : a.texto;
        QAction* act = forma.soloTexto ? barra_->addAction(caption)
                                       : barra_->addAction(core::iconoAccion(caption), caption);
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
            lineas->addWidget(linea);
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

// The legend goes beside a vertical toolbar, or under a horizontal one at
// the window's right (or left); always within the window: showing it never
// resizes the window.
void BarraNumerada::mostrarLeyenda() {
    if (!leyenda_->isVisible()) {
        const int margen = 4;
        const QRect b(barra_->mapTo(ventana_, QPoint(0, 0)), barra_->size());
        const QSize area = ventana_->size();
        const QSize t = leyenda_->sizeHint().boundedTo(area - QSize(2 * margen, 2 * margen));
        const int debajo = b.bottom() + 1 + margen;
        QPoint p = barra_->orientation() == Qt::Vertical ? QPoint(b.right() + 1 + margen, b.top())
                   : izquierda_                          ? QPoint(b.left() + margen, debajo)
                                : QPoint(area.width() - margen - t.width(), debajo);
        p.setX(std::clamp(p.x(), margen, area.width() - margen - t.width()));
        p.setY(std::clamp(p.y(), margen, area.height() - margen - t.height()));
        leyenda_->setGeometry(QRect(p, t));
        leyenda_->raise();
    }
    leyenda_->show();
}

} // namespace listas
