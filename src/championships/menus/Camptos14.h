/*
 * Binds the shared VentanaMenu to Menu::Camptos14 under its own window name; what differs from the
 * older menus follows from that value, and the pass may be replaced.
 */
#pragma once

#include "championships/menus/VentanaMenu.h"
#include "core/NombresVentanas.h"

namespace campeonatos::menus {

// The championship menu of the seasons from 2014.
class Camptos14 : public VentanaMenu {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Camptos14;
    explicit Camptos14(ProgramState& state, QWidget* parent = nullptr,
                       Pase pase = paseDelPrograma())
        : VentanaMenu(state, Menu::Camptos14, std::move(pase), parent) {}
};

} // namespace campeonatos::menus
