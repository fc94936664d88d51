#pragma once

#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace registro {

// A member's own account with the web clock service: user name, key, club
// and association numbers, kept in the member's row. Opened with the
// member's licence (abrir): the boxes can be read until "Modificar";
// "Aceptar" writes the four boxes and the window stays open. The key box
// shows asterisks. Nothing is written when no member has the licence.
class MTopigeon : public listas::VentanaRegistro {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::MTopigeon;

    explicit MTopigeon(ProgramState& state, QWidget* parent = nullptr);

protected:
    void cargar() override;
    void guardar() override;

private:
    void modificar();
    void aceptarCuenta();

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* botonModificar_ = nullptr; // Command1
    QPushButton* botonAceptar_ = nullptr;   // Command2
    QPushButton* botonSalir_ = nullptr;     // Command3
    bool hallado_ = false;
};

} // namespace registro
