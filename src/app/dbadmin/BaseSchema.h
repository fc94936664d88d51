#pragma once

class ProgramState;

namespace dbadmin {

// The first layout of the program's own databases: the calendar year's season
// database Pal<YY>.mdb (clubs, members, pigeons and the race tables),
// Reloj.mdb and Config.mdb, all in the Datos folder. A database already there
// is left as it is. The start-up passes bring such files to the current
// layout. Raises db::Error when the engine refuses a step.
void CrearBasesDatos(ProgramState& state);

} // namespace dbadmin
