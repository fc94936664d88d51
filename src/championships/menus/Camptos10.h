/*
 * Binds the shared VentanaMenu to Menu::Camptos10 under its own window name; the menu value alone
 * selects its tables and rules, and a caller may replace the pass.
 */
#pragma once

#include "championships/menus/VentanaMenu.h"
#include "core/NombresVentanas.h"

namespace campeonatos::menus {

// The championship menu of the seasons 2010 to 2013.
class Camptos10 : public VentanaMenu {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Camptos10;
    explicit Camptos10(ProgramState& state, QWidget* parent = nullptr,
                       Pase pase = paseDelPrograma())
        : VentanaMenu(state, Menu::Camptos10, std::move(pase), parent) {}
};

} // namespace campeonatos::menus
