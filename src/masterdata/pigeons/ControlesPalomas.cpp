#include "masterdata/pigeons/ControlesPalomas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace pigeons {

namespace {

// Watches the keys of one window from the application, so its controls see
// them after the window (as the window's key preview did).
class FiltroTeclas : public QObject {
public:
    explicit FiltroTeclas(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != ventana_) {
            return false;
        }
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            k->modifiers() == Qt::NoModifier) {
            // As a Tab typed in the control: the focus moves on.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(w, &tab);
            return true;
        }
        return false;
    }

private:
    QWidget* ventana_;
};

} // namespace

void sinBotonPorDefecto(QWidget* ventana) {
    for (auto* b : ventana->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void tomarEnter(QWidget* ventana) {
    new FiltroTeclas(ventana);
}

} // namespace pigeons
