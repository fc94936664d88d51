#pragma once

class ProgramState;

namespace app {

// Opens the shared databases and the recordsets kept for lookups by key (ports,
// zones, federations, clock settings, and the working season's tables); in a
// season without races removes the race rows left behind; gives the season its
// championship parameter row. A missing shared database is reported and
// skipped; a missing season database silently. Slots whose file is missing
// keep what they held.
void abrirBasesCompartidas(ProgramState& state);

} // namespace app
