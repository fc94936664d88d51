/*
 * Runs the life of a one-row record window: open it, edit or consult, then store or leave. abrir
 * has the derived window fill its boxes through cargar, locks them in consult mode and only then
 * starts the change watch, which later decides whether reject has to ask. aceptar goes through
 * validar and guardar, and only a completed store emits guardado and closes the window. Loading,
 * storing and filtered events run under the guard, so an error ends that action and not the
 * program's use of the window.
 */
#include "common/listas/VentanaRegistro.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace listas {

VentanaRegistro::VentanaRegistro(ProgramState& state, const QString& nombre, const QString& estado,
                                 QWidget* parent)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    ui::showStatusWhenActive(this, s.services.status, [estado] { return estado; });
}

QHBoxLayout* VentanaRegistro::botonera() {
    auto* fila = new QHBoxLayout;
    Command1 = ui::button(this, u"Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"Cancelar"_s, u"Command2"_s);
    Command3 = ui::button(this, u"Salir"_s, u"Command3"_s);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setAutoDefault(false);
        fila->addWidget(b);
    }
    ui::onClicked(Command1, s.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { reject(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { reject(); });
    return fila;
}

bool VentanaRegistro::abrir(Modo modo, const QString& clave) {
    modo_ = modo;
    clave_ = clave;
    ui::FormBehaviour::install(this);
    mostrarAceptar(false);
    // Drops a row kept by an earlier load before cargar runs; in add mode, where none is kept,
    // filaCargada() then gives nullptr.
    fila_ = db::Recordset();
    if (!proteger([this] { cargar(); })) {
        return false;
    }
    if (consulta()) {
        bloquear();
    }
    if (!cambios_) {
        cambios_ = new ui::ChangeWatch(this);
    }
    cambios_->watch();
    // Done after cargar and bloquear, so the values they put in the boxes are the starting point
    // and do not count as typing.
    cambios_->reset();
    return true;
}

bool VentanaRegistro::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool VentanaRegistro::filtrar(QObject* o, QEvent* e) {
    return QDialog::eventFilter(o, e);
}

bool VentanaRegistro::proteger(const std::function<void()>& accion) {
    return ui::guard(s.services.dialogs, accion);
}

void VentanaRegistro::bloquear() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        ui::lockBox(e);
    }
    for (QTextEdit* e : findChildren<QTextEdit*>()) {
        e->setReadOnly(true);
    }
    for (QPlainTextEdit* e : findChildren<QPlainTextEdit*>()) {
        e->setReadOnly(true);
    }
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->setEnabled(false);
    }
    for (QAbstractSpinBox* c : findChildren<QAbstractSpinBox*>()) {
        c->setReadOnly(true);
    }
    // Check boxes and radio buttons are checkable and get disabled; plain push buttons such as
    // "Salir" are not, so the window can still be left.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b->isCheckable()) {
            b->setEnabled(false);
        }
    }
}

bool VentanaRegistro::hayCambios() const {
    return cambios_ && cambios_->changed();
}

void VentanaRegistro::olvidarCambios() {
    if (cambios_) {
        cambios_->reset();
    }
}

void VentanaRegistro::mostrarAceptar(bool si) {
    const bool ver = si && !consulta();
    if (Command1) {
        Command1->setVisible(ver);
    }
    if (Command2) {
        Command2->setVisible(ver);
    }
}

void VentanaRegistro::aceptar() {
    if (consulta() || guardando_) {
        return; // consulting never stores, whatever button is clicked
    }
    // The checks read the database too: they and the store run under the
    // guard, and an error leaves nothing stored and the boxes as typed.
    bool almacenado = false;
    // A refusal by validar only leaves the lambda, and proteger would still report true;
    // almacenado is what tells a finished store from a refusal or an error.
    proteger([&] {
        if (const QString refusal = validar(); !refusal.isEmpty()) {
            s.services.dialogs->aviso(refusal);
            return;
        }
        guardando_ = true;
        guardar();
        almacenado = true;
    });
    // Cleared outside the lambda because an error in guardar skips the rest of it; left true, the
    // flag would block every later "Aceptar".
    guardando_ = false;
    if (!almacenado) {
        return;
    }
    if (cambios_) {
        cambios_->reset();
    }
    mostrarAceptar(false);
    emit guardado();
    accept();
}

void VentanaRegistro::reject() {
    // Nothing is asked in consult mode, or before abrir has made the watch; a false from
    // mayDiscard keeps the window open with its typing.
    if (cambios_ && !consulta() && !cambios_->mayDiscard(*s.services.dialogs)) {
        return;
    }
    if (cambios_) {
        cambios_->reset();
    }
    QDialog::reject();
}

void VentanaRegistro::keyPressEvent(QKeyEvent* e) {
    // Modifiers must match exactly: Ctrl+Shift+S goes on to QDialog.
    const bool ctrlS = e->key() == Qt::Key_S && e->modifiers() == Qt::ControlModifier;
    if (ctrlS || (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace listas
