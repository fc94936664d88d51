/*
 * Builds a dialog with one message and an exit button that closes it. nombrarEntrada can reword
 * the title and the message afterwards; it finds the label by its object name "Mensaje", so the
 * constructor must keep giving it that name.
 */
#include "core/VentanaPendiente.h"

#include "platform/ui/Guard.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace core {

QString VentanaPendiente::aviso(const QString& nombre) {
    return u"La ventana "_s + nombre + u" todavía no está disponible en esta versión."_s;
}

QString VentanaPendiente::avisoEntrada(const QString& entrada) {
    return u"\""_s + entrada.trimmed() + u"\" todavía no está disponible en esta versión."_s;
}

void VentanaPendiente::nombrarEntrada(const QString& entrada) {
    // A blank entry keeps the texts the constructor made from the window's name.
    if (entrada.trimmed().isEmpty()) {
        return;
    }
    setWindowTitle(entrada.trimmed());
    if (auto* l = findChild<QLabel*>(u"Mensaje"_s)) {
        l->setText(avisoEntrada(entrada));
    }
}

VentanaPendiente::VentanaPendiente(const QString& nombre, QWidget* parent) : QDialog(parent) {
    setObjectName(nombre);
    setWindowTitle(nombre);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(aviso(nombre), this);
    label->setObjectName(u"Mensaje"_s);
    layout->addWidget(label);
    auto* salir = new QPushButton(u"&Salir"_s, this);
    salir->setObjectName(u"Salir"_s);
    layout->addWidget(salir);
    ui::onClicked(salir, nullptr, [this] { close(); });
}

} // namespace core
