#pragma once

#include <QString>

class ProgramState;

namespace app {

// The main window's caption: owner, installation kind, season, coordinate
// system, version, region and championship type. Sets ModoCoordenadas from
// confutm of the configuration row on the way.
QString construirTitulo(ProgramState& state);

} // namespace app
