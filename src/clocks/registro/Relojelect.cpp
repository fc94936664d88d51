#include "clocks/registro/Relojelect.h"

#include "core/ProgramState.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace registro {

Relojelect::Relojelect(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Mant de Relojes Electrónicos"_s);
    auto* v = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    Command1 = ui::button(this, u"&Tipes"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Benzinz  Live"_s, u"Command2"_s);
    Command4 = ui::button(this, u"&Mega"_s, u"Command4"_s);
    Command5 = ui::button(this, u"Bricon"_s, u"Command5"_s);
    Command6 = ui::button(this, u"TipesCom"_s, u"Command6"_s);
    Command7 = ui::button(this, u"Deroru"_s, u"Command7"_s);
    Command3 = ui::button(this, u"&Salir"_s, u"Command3"_s);
    for (QPushButton* b : {Command1, Command2, Command4, Command5, Command6, Command7}) {
        fila->addWidget(b);
    }
    v->addLayout(fila);
    auto* linea = new QFrame(this);
    linea->setObjectName(u"Line1"_s);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    v->addWidget(linea);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(Command3);
    v->addLayout(abajo);

    // No Bricon registry: disabled, and without a key of its own (Alt+B is "&Benzinz  Live").
    Command5->setEnabled(false);
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command7);
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command6, Command7}) {
        b->setAutoDefault(false);
    }
    ui::onClicked(Command1, s.services.dialogs, [this] { abrir(core::ventanas::RTipe); });
    ui::onClicked(Command2, s.services.dialogs, [this] { abrir(core::ventanas::RBenci); });
    ui::onClicked(Command4, s.services.dialogs, [this] { abrir(core::ventanas::RMega); });
    ui::onClicked(Command7, s.services.dialogs, [this] { abrir(core::ventanas::rderoru); });
    // "TipesCom" can be pressed and does nothing.
    ui::onClicked(Command3, s.services.dialogs, [this] { close(); });
    ui::FormBehaviour::install(this);
    setFixedSize(sizeHint());
    Command3->setFocus();
}

void Relojelect::abrir(QLatin1String ventana) {
    if (ui::WindowOpener* w = s.services.windows) {
        w->showModal(w->create(QString(ventana), this));
    }
}

} // namespace registro
