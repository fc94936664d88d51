#pragma once

class ProgramState;

namespace dbadmin {

// The configuration template Configxxx.mdb: copied over Datos\Config.mdb, its
// first row reset for this installation, then deleted. True when applied. A
// template that cannot be copied is reported and kept, and nothing is reset.
bool AplicarPlantillaConfig(ProgramState& state);

// The first group of configuration columns, each added when missing and given
// its starting value in the first row. Does nothing without Config.mdb.
void ActualizarConfig(ProgramState& state);

// The last configuration columns (Nombre, codfed, crcs), at every start.
void CompletarConfig(ProgramState& state);

} // namespace dbadmin
