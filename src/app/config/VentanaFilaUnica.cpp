#include "app/config/VentanaFilaUnica.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusText.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace config {

namespace {

constexpr char kCeroAlSalir[] = "tirselCeroAlSalir";

} // namespace

VentanaFilaUnica::VentanaFilaUnica(ProgramState& state, const QString& nombre,
                                   const QString& titulo, const QString& textoEstado,
                                   QWidget* parent)
    : QDialog(parent), state_(state), textoEstado_(textoEstado) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    ui::showStatusWhenActive(this, state_.services.status, [this] { return textoEstado_; });
    confModificar = new QPushButton(u"&Modificar"_s, this);
    confModificar->setObjectName(u"confModificar"_s);
    ConfAceptar = new QPushButton(u"&Aceptar"_s, this);
    ConfAceptar->setObjectName(u"ConfAceptar"_s);
    confSalir = new QPushButton(u"&Salir"_s, this);
    confSalir->setObjectName(u"confSalir"_s);
    for (QPushButton* b : {confModificar, ConfAceptar, confSalir}) {
        b->setAutoDefault(false);
    }
    ui::onClicked(confModificar, state_.services.dialogs, [this] { modificar(); });
    ui::onClicked(ConfAceptar, state_.services.dialogs, [this] { aceptar(); });
    ui::onClicked(confSalir, state_.services.dialogs, [this] { reject(); });
}

QWidget* VentanaFilaUnica::columnaBotones() {
    auto* columna = new QWidget(this);
    columna->setObjectName(u"Botones"_s);
    auto* layout = new QVBoxLayout(columna);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(confModificar);
    layout->addWidget(ConfAceptar);
    layout->addWidget(confSalir);
    layout->addStretch();
    return columna;
}

VentanaFilaUnica::Cuerpo VentanaFilaUnica::construirCuerpo() {
    auto* principal = new QHBoxLayout(this);
    auto* columna = new QVBoxLayout;
    principal->addLayout(columna, 1);
    principal->addWidget(columnaBotones());
    QLabel* titulo = crearTitulo();
    columna->addWidget(titulo);
    auto* marco = new QGroupBox(this);
    marco->setObjectName(u"Marco"_s);
    auto* rejilla = new QGridLayout(marco);
    columna->addWidget(marco);
    setMarco(marco);
    return {titulo, marco, rejilla, columna};
}

QLabel* VentanaFilaUnica::crearTitulo(const QString& texto) {
    auto* conf = new QLabel(texto, this);
    conf->setObjectName(u"conf"_s);
    QFont grande = conf->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    conf->setFont(grande);
    return conf;
}

QLineEdit* VentanaFilaUnica::crearCaja(QWidget* padre, const QString& nombre,
                                       Qt::Alignment alineacion) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setAlignment(alineacion);
    return c;
}

void VentanaFilaUnica::reabrirConfig() {
    try {
        state_.rsConfig = state_.dbConfig.openRecordset(u"select * from config"_s);
    } catch (const db::Error& e) {
        aviso(u"No se ha podido leer la Configuración: "_s + e.description());
    }
}

void VentanaFilaUnica::ceroAlSalir(QLineEdit* caja) {
    caja->setProperty(kCeroAlSalir, true);
    caja->installEventFilter(this);
}

void VentanaFilaUnica::abrir() {
    if (marco_) {
        marco_->setEnabled(false);
    }
    state_.Modificar = false;
    ConfAceptar->setEnabled(false);
    confModificar->setEnabled(true);
    cargar();
    ui::FormBehaviour::install(this);
    if (!cambios_) {
        cambios_ = new ui::ChangeWatch(this);
    }
    cambios_->watch();
    cambios_->reset();
}

bool VentanaFilaUnica::enEdicion() const {
    return state_.Modificar.toBool();
}

void VentanaFilaUnica::aviso(const QString& texto) {
    state_.services.dialogs->aviso(texto);
}

void VentanaFilaUnica::modificar() {
    if (marco_) {
        marco_->setEnabled(true);
    }
    state_.Modificar = true;
    // What was typed since the last store is discarded.
    cargar();
    if (cambios_) {
        cambios_->reset();
    }
    confModificar->setEnabled(false);
    ConfAceptar->setEnabled(true);
    if (QWidget* w = focoEdicion()) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

void VentanaFilaUnica::aceptar() {
    state_.Modificar = false;
    try {
        if (!guardar()) {
            state_.Modificar = true;
            return;
        }
    } catch (const db::Error& e) {
        // Nothing was stored: the window stays in edit mode so the user can
        // correct the value or leave.
        state_.Modificar = true;
        aviso(u"No se han podido guardar los datos: "_s + e.description());
        return;
    }
    if (cambios_) {
        cambios_->reset();
    }
    confModificar->setEnabled(true);
    ConfAceptar->setEnabled(false);
    confModificar->setFocus(Qt::OtherFocusReason);
}

// "&Salir", Escape and the window's close box leave without storing; in edit
// mode with something typed they ask first.
void VentanaFilaUnica::reject() {
    if (enEdicion() && cambios_ && !cambios_->mayDiscard(*state_.services.dialogs)) {
        return;
    }
    state_.Modificar = false;
    QDialog::reject();
}

bool VentanaFilaUnica::eventFilter(QObject* watched, QEvent* event) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(state_.services.dialogs, event, [&] { return filtrar(watched, event); });
}

bool VentanaFilaUnica::filtrar(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched->property(kCeroAlSalir).toBool()) {
        auto* caja = qobject_cast<QLineEdit*>(watched);
        if (caja && ui::isOwnFocusChange(event) && caja->text().isEmpty()) {
            caja->setText(u"0"_s);
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace config
