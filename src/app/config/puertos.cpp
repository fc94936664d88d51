#include "app/config/puertos.h"

#include "app/config/FilaPuertos.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace config {

puertos::puertos(ProgramState& state, QWidget* parent)
    : puertos(state, sondaPuertos(state.settings()), parent) {}

puertos::puertos(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda, QWidget* parent)
    : QDialog(parent), state_(state), sonda_(std::move(sonda)) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Puertos COM"_s);
    auto* layout = new QGridLayout(this);
    Label1 = new QLabel(u"Puertos COM Disponibles"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(u"Combo2"_s);
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Command1 = new QPushButton(u"Aceptar"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(u"Cancelar"_s, this);
    Command2->setObjectName(u"Command2"_s);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Combo2, 1, 0, 1, 2);
    layout->addWidget(Command1, 2, 0);
    layout->addWidget(Command2, 2, 1);
    ui::onClicked(Command1, state_.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Command2, state_.services.dialogs, [this] { reject(); });

    int guardado = 0;
    try {
        state_.rsPuertos = abrirPuertos(state_.dbPuertos);
        guardado = puertoGuardado(state_.rsPuertos);
    } catch (const db::Error&) {
        state_.services.dialogs->aviso(u"La Base de Datos Puerto.mdb,No Existe"_s);
    }
    for (int n : sonda_->presentPorts()) {
        Combo2->addItem(entradaPuerto(n));
    }
    // The stored port, even when the computer does not have it now.
    Combo2->setEditText(guardado > 0 ? textoPuerto(guardado) : QString());
    ui::FormBehaviour::install(this);
}

void puertos::aceptar() {
    const std::optional<int> numero = puertoDeTexto(Combo2->currentText());
    if (!numero) {
        // The column holds a port number: a text naming none is not stored.
        state_.services.dialogs->aviso(u"Puerto Incorrecto"_s);
        Combo2->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        guardarPuerto(state_.rsPuertos, *numero);
    } catch (const db::Error& e) {
        state_.services.dialogs->aviso(u"No se ha podido guardar el Puerto: "_s + e.description());
        return;
    }
    accept();
}

} // namespace config
