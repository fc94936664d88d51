#include "app/CACLAVE.h"

#include "app/ClaveInicio.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Every typed character shows as "*".
QString estiloClave(const QString& fondo) {
    return u"lineedit-password-character: 42; background-color: "_s + fondo + u';';
}

} // namespace

CACLAVE::CACLAVE(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Cambio de la Clave"_s);
    auto* layout = new QGridLayout(this);
    auto* cabecera = new QLabel(u"Introducir la Clave para iniciar la Aplicación"_s, this);
    cabecera->setObjectName(u"Cabecera"_s);
    layout->addWidget(cabecera, 0, 0, 1, 3);
    auto* label1 = new QLabel(u"Clave :"_s, this);
    label1->setObjectName(u"Label1"_s);
    layout->addWidget(label1, 1, 0);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(u"Text1"_s);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(estiloClave(u"white"_s));
    Text1->installEventFilter(this);
    layout->addWidget(Text1, 1, 1);
    Modificar = new QPushButton(u"&Modificar"_s, this);
    Modificar->setObjectName(u"Modificar"_s);
    layout->addWidget(Modificar, 1, 2);
    auto* opciones = new QGroupBox(u"Opciones"_s, this);
    opciones->setObjectName(u"Frame1"_s);
    auto* botones = new QHBoxLayout(opciones);
    Aceptar = new QPushButton(u"&Aceptar"_s, opciones);
    Aceptar->setObjectName(u"Aceptar"_s);
    Cancelar = new QPushButton(u"&Cancelar"_s, opciones);
    Cancelar->setObjectName(u"Cancelar"_s);
    botones->addWidget(Aceptar);
    botones->addWidget(Cancelar);
    layout->addWidget(opciones, 2, 0, 1, 3);

    Aceptar->setEnabled(false);
    ui::onClicked(Modificar, state_.services.dialogs, [this] { modificar(); });
    ui::onClicked(Aceptar, state_.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Cancelar, state_.services.dialogs, [this] { close(); });
    ui::FormBehaviour::install(this);
}

void CACLAVE::modificar() {
    const QString guardada = claveGuardada(state_);
    if (!guardada.isEmpty()) {
        const QString actual =
            state_.services.dialogs->input(u"Introduzca la Clave"_s, {}, {}, true);
        if (!claveCoincide(guardada, actual)) {
            state_.services.dialogs->message(u"CLAVE INCORRECTA"_s, ui::Buttons::Ok);
            return;
        }
    }
    Text1->clear();
    Text1->setFocus();
    Modificar->setEnabled(false);
    Aceptar->setEnabled(true);
}

void CACLAVE::aceptar() {
    QString problema;
    try {
        if (!guardarClave(state_, Text1->text())) {
            problema = u"no hay fila de configuración"_s;
        }
    } catch (const db::Error& e) {
        problema = e.description();
    }
    if (!problema.isEmpty()) {
        // Never as if stored: the box stays open for another try.
        state_.services.dialogs->aviso(u"No se ha podido guardar la Clave: "_s + problema);
        return;
    }
    Text1->clear();
    Modificar->setEnabled(true);
    Aceptar->setEnabled(false);
    Modificar->setFocus();
}

bool CACLAVE::eventFilter(QObject* watched, QEvent* event) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(state_.services.dialogs, event, [&] { return filtrar(watched, event); });
}

bool CACLAVE::filtrar(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) {
            Text1->setStyleSheet(estiloClave(u"rgb(255, 255, 192)"_s));
        } else if (event->type() == QEvent::FocusOut) {
            Text1->setStyleSheet(estiloClave(u"white"_s));
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace app
