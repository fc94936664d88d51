#pragma once

class ProgramState;

namespace dbadmin {

// The season database update command of the toolbar ("Actualizar BD", kept
// switched off): adds a fixed set of missing columns to the first season
// database of the Datos folder and to those of the calendar year and the three
// seasons before, on handles of its own (the working season's slots are left
// alone), then says "Las Bases de Datos han sido Actualizada".
void ActualizarBasesDatos(ProgramState& state);

} // namespace dbadmin
