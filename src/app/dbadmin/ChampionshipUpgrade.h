#pragma once

class ProgramState;

namespace dbadmin {

// Campna.mdb and Campre.mdb: licence, ring and code columns widened from
// their old widths, later rules' columns added; missing tables passed over.
// Both do nothing when their file is missing.
void ActualizarCampna(ProgramState& state);
void ActualizarCampre(ProgramState& state);

} // namespace dbadmin
