#include "common/coordinates/FormularioConversion.h"

#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace coords {

FormularioConversion::FormularioConversion(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setModal(true);
}

FormularioConversion::~FormularioConversion() = default;

QLineEdit* FormularioConversion::caja(const QString& nombre, int maximo) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nombre);
    if (maximo > 0) {
        c->setMaxLength(maximo);
    }
    c->installEventFilter(this);
    return c;
}

QPushButton* FormularioConversion::boton(const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->installEventFilter(this);
    return b;
}

void FormularioConversion::ordenDeFoco(std::initializer_list<QWidget*> controles) {
    QWidget* anterior = nullptr;
    for (QWidget* w : controles) {
        if (anterior) {
            setTabOrder(anterior, w);
        }
        anterior = w;
    }
}

void FormularioConversion::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (primera_) {
        primera_->setFocus(Qt::OtherFocusReason);
    }
}

void FormularioConversion::volverAlPrincipio() {
    if (ocupado() || !primera_) {
        return;
    }
    if (primera_->hasFocus()) {
        alEntrar(primera_);
    } else {
        primera_->setFocus(Qt::OtherFocusReason);
    }
}

void FormularioConversion::aviso(const QString& texto) {
    if (state_.services.dialogs) {
        state_.services.dialogs->aviso(texto);
    }
}

void FormularioConversion::enfocarLuego(QWidget* w) {
    QTimer::singleShot(0, w, [w]() { w->setFocus(Qt::OtherFocusReason); });
}

void FormularioConversion::ponerSeleccionado(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
    caja->selectAll();
    // A mouse click places the cursor after the focus arrives: select again then.
    QTimer::singleShot(0, caja, [caja]() {
        if (caja->hasFocus()) {
            caja->selectAll();
        }
    });
}

bool FormularioConversion::eventFilter(QObject* obj, QEvent* ev) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(state_.services.dialogs, ev, [&] { return filtrar(obj, ev); });
}

bool FormularioConversion::filtrar(QObject* obj, QEvent* ev) {
    if (cerrando_) {
        return QDialog::eventFilter(obj, ev);
    }
    switch (ev->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter on a button presses it; in a box it moves to the next.
            if (auto* b = qobject_cast<QPushButton*>(obj)) {
                if (b->isEnabled()) {
                    b->click();
                }
            } else {
                focusNextChild();
            }
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        auto* caja = qobject_cast<QLineEdit*>(obj);
        if (!caja) {
            break;
        }
        if (rechazada_) {
            // The refused box gets its focus back as it was left; others are
            // only passed through.
            if (caja == rechazada_) {
                rechazada_.clear();
            }
            break;
        }
        alEntrar(caja);
        break;
    }
    case QEvent::FocusOut: {
        auto* caja = qobject_cast<QLineEdit*>(obj);
        // Switching windows or opening a message box is not leaving the box.
        if (!caja || rechazada_ || !ui::isOwnFocusChange(ev)) {
            break;
        }
        const QString mensaje = alSalir(caja);
        if (!mensaje.isEmpty()) {
            rechazada_ = caja;
            QTimer::singleShot(0, this, [this, caja, mensaje]() {
                aviso(mensaje);
                if (!cerrando_) {
                    caja->setFocus(Qt::OtherFocusReason);
                }
            });
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(obj, ev);
}

void FormularioConversion::keyPressEvent(QKeyEvent* ev) {
    if (ev->key() == Qt::Key_Escape) {
        if (!ocupado() && cierraConEsc(focusWidget())) {
            reject();
        }
        return;
    }
    if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(ev);
}

void FormularioConversion::done(int r) {
    cerrando_ = true;
    QDialog::done(r);
}

} // namespace coords
