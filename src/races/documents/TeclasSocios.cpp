/*
 * Routes the focus changes and key presses of one window, in a fixed order: focus events first,
 * then the Ctrl keys, then the window's own keys, and last those of the two lists. A step that
 * takes a key ends its journey, so an earlier step hides a later one; focus events are watched but
 * let through.
 */
#include "races/documents/TeclasSocios.h"

#include "common/listas/BarraNumerada.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace documentos {

TeclasSocios::TeclasSocios(Partes partes) : QObject(partes.ventana), p_(std::move(partes)) {
    qApp->installEventFilter(this);
}

bool TeclasSocios::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != p_.ventana) {
        return false;
    }
    return ui::guardEvent(p_.dialogs, e, [&] { return filtrar(o, e); });
}

bool TeclasSocios::filtrar(QObject* o, QEvent* e) {
    const bool foco = e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut;
    // While a refused box waits to get the focus back, focus events are ignored. Otherwise the
    // member list would be read for a box just emptied, or the check would run again.
    if (foco && retener_) {
        return false;
    }
    if (e->type() == QEvent::FocusIn && o == p_.socios && ui::isOwnFocusChange(e)) {
        p_.alEntrarEnSocios();
        return false;
    }
    if (e->type() == QEvent::FocusOut && o == p_.comprobada && ui::isOwnFocusChange(e)) {
        if (!p_.comprobar()) {
            retener_ = p_.comprobada;
            QTimer::singleShot(0, this, [this] {
                if (QWidget* r = retener_) {
                    r->setFocus();
                }
                // Cleared after setFocus, so that the events of the return itself are still
                // ignored.
                retener_ = nullptr;
            });
        }
        return false;
    }
    if (e->type() != QEvent::KeyPress) {
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    const int tecla = k->key();
    // The match is exact: Ctrl+Shift with a letter does not count.
    if (k->modifiers() == Qt::ControlModifier) {
        if (tecla == Qt::Key_S) {
            p_.ventana->reject();
            return true;
        }
        for (const auto& [letra, numero] : p_.teclas) {
            if (tecla == letra) {
                if (QAction* a = p_.barra->accion(numero); a->isEnabled()) {
                    a->trigger();
                }
                // The key is consumed even when its action is disabled, so it does not reach the
                // list.
                return true;
            }
        }
    }
    if (p_.propias) {
        if (const std::optional<bool> tomada = p_.propias(o, k)) {
            return *tomada;
        }
    }
    if (o == p_.palomas && tecla == Qt::Key_Escape) {
        p_.socios->setFocus();
        return true;
    }
    if (o == p_.socios || o == p_.palomas) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (o == p_.socios) {
                p_.palomas->setFocus();
            } else {
                p_.trasPalomas();
            }
            return true;
        }
        // No search by typing; the blank still ticks.
        if (o == p_.socios && !k->text().isEmpty() && k->text().at(0).isPrint() &&
            tecla != Qt::Key_Space) {
            return true;
        }
    }
    return false;
}

} // namespace documentos
