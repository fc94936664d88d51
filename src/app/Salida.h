#pragma once

class ProgramState;

namespace app {

// "Deseas Salir de la Aplicación": true when the user answers Yes.
bool preguntarSalida(ProgramState& state);

// Sets the stored working season back to the calendar year when that year's
// season database exists and the configuration has a row (rsConfig is
// reopened on the whole table first). Run by every way out of the program.
void reponerTemporada(ProgramState& state);

// Whether the toolbar's exit makes a backup first (conflanbert of the
// configuration row).
bool copiaAlSalir(const ProgramState& state);

} // namespace app
