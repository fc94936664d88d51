/*
 * Binds the shared VentanaMenu to Menu::Camptos under that menu's window name; it adds no
 * behaviour, and a caller may hand in another pass than the program's.
 */
#pragma once

#include "championships/menus/VentanaMenu.h"
#include "core/NombresVentanas.h"

namespace campeonatos::menus {

// The championship menu of the seasons before 2009.
class Camptos : public VentanaMenu {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Camptos;
    explicit Camptos(ProgramState& state, QWidget* parent = nullptr, Pase pase = paseDelPrograma())
        : VentanaMenu(state, Menu::Camptos, std::move(pase), parent) {}
};

} // namespace campeonatos::menus
