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
    enum class Tipo { Leyenda, Enter };
    FiltroTeclas(QWidget* ventana, Tipo tipo, QWidget* leyenda = nullptr)
        : QObject(ventana), ventana_(ventana), leyenda_(leyenda), tipo_(tipo) {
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
        const auto* k = static_cast<QKeyEvent*>(e);
        if (tipo_ == Tipo::Leyenda) {
            if (t == QEvent::KeyRelease) {
                leyenda_->hide();
            } else if (k->key() == Qt::Key_Control) {
                leyenda_->show();
            }
            return false;
        }
        if (t == QEvent::KeyPress && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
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
    QWidget* leyenda_;
    Tipo tipo_;
};

} // namespace

void seguirLeyenda(QWidget* ventana, QWidget* leyenda) {
    new FiltroTeclas(ventana, FiltroTeclas::Tipo::Leyenda, leyenda);
}

void sinBotonPorDefecto(QWidget* ventana) {
    for (auto* b : ventana->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void tomarEnter(QWidget* ventana) {
    new FiltroTeclas(ventana, FiltroTeclas::Tipo::Enter);
}

} // namespace pigeons
