#include "app/Aplica.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/ui/Guard.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace app {

namespace {

QLabel* etiqueta(QWidget* parent, QLayout* layout, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    layout->addWidget(label);
    return label;
}

void linea(QWidget* parent, QLayout* layout, const QString& name) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
}

} // namespace

Aplica::Aplica(ProgramState& state, QWidget* parent) : QDialog(parent) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Programa Tirsel."_s);
    auto* layout = new QVBoxLayout(this);
    auto* imagen = new QLabel(this);
    imagen->setObjectName(u"Image1"_s);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    layout->addWidget(imagen);
    etiqueta(this, layout, u"Label1"_s, u"Programa : Tirsel."_s);
    etiqueta(this, layout, u"Label2"_s, u"Gestión de Palomas Mensajeras"_s);
    etiqueta(this, layout, u"Label3"_s, u"Aplicación realizada en el año 2003"_s);
    linea(this, layout, u"Line1"_s);
    etiqueta(this, layout, u"Label4"_s, u"Version : "_s + state.VersionPrograma);
    // A contact line without a value is left out rather than shown empty.
    const QString correo = state.settings().text(Setting::CorreoSoporte);
    const QString telefono = state.settings().text(Setting::TelefonoSoporte);
    etiqueta(this, layout, u"Label5"_s, u"Correo Electronico : "_s + correo)
        ->setVisible(!correo.trimmed().isEmpty());
    etiqueta(this, layout, u"Label6"_s, u"Telefono : "_s + telefono)
        ->setVisible(!telefono.trimmed().isEmpty());
    linea(this, layout, u"Line2"_s);
    auto* aceptar = new QPushButton(u"&Aceptar"_s, this);
    aceptar->setObjectName(u"Command1"_s);
    layout->addWidget(aceptar);
    ui::onClicked(aceptar, state.services.dialogs, [this] { close(); });
}

} // namespace app
