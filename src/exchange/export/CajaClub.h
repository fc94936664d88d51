#pragma once

// The club box of the census export windows.

#include "platform/ui/WidgetsFwd.h"

#include <functional>

class ProgramState;

namespace exportar {

// F1 in `caja` looks a club up. Entering the box from inside the window
// hides the last run's bar and end text and clears the club's name; leaving
// it runs `alSalir` under the guard.
void cajaClub(ProgramState& s, QLineEdit* caja, QLineEdit* nombre, QLineEdit* fin,
              QProgressBar* barra, std::function<void()> alSalir);

} // namespace exportar
