#include "common/listas/BarraNumerada.h"

#include "app/Iconos.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace listas {

BarraNumerada::BarraNumerada(QWidget* ventana, const QList<AccionLista>& acciones,
                             std::function<void(int, bool)> ejecutar, const QString& nombreLeyenda)
    : QObject(ventana), ventana_(ventana) {
    barra_ = new QToolBar(ventana);
    barra_->setObjectName(u"Toolbar1"_s);
    barra_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra_->setIconSize(QSize(24, 24));
    auto* forma = ui::FormBehaviour::install(ventana);
    for (int i = 0; i < acciones.size(); ++i) {
        const AccionLista& a = acciones[i];
        if (i > 0) {
            barra_->addSeparator();
        }
        const QString caption = a.texto.isEmpty() ? a.leyenda : a.texto;
        QAction* act = barra_->addAction(app::iconoAccion(caption), caption);
        act->setObjectName(a.clave);
        act->setToolTip(a.tooltip);
        connect(act, &QAction::triggered, this, [ejecutar, i] { ejecutar(i + 1, false); });
        if (a.conTecla) {
            // The key has an action of its own that follows its button's state,
            // so the window knows a key from a click.
            auto* tecla = new QAction(ventana);
            tecla->setObjectName(a.clave + u"Tecla"_s);
            tecla->setEnabled(act->isEnabled());
            connect(act, &QAction::enabledChanged, tecla, &QAction::setEnabled);
            connect(tecla, &QAction::triggered, this, [ejecutar, i] { ejecutar(i + 1, true); });
            forma->setDigitAction(i + 1, tecla);
        }
        acciones_.append(act);
    }

    leyenda_ = ui::groupBox(ventana, {}, nombreLeyenda);
    auto* h = new QHBoxLayout(leyenda_);
    for (const AccionLista& a : acciones) {
        if (!a.leyenda.isEmpty()) {
            h->addWidget(new QLabel(a.leyenda, leyenda_));
        }
    }
    leyenda_->hide();
    qApp->installEventFilter(this);
}

QAction* BarraNumerada::accion(int digito) const {
    return digito >= 1 && digito <= acciones_.size() ? acciones_[digito - 1] : nullptr;
}

void BarraNumerada::habilitarTodas(bool si) {
    for (QAction* a : std::as_const(acciones_)) {
        a->setEnabled(si);
    }
}

// The legend follows Ctrl wherever the focus is inside the window: shown
// while Ctrl is pressed, hidden at any key release.
bool BarraNumerada::eventFilter(QObject* o, QEvent* e) {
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

} // namespace listas
