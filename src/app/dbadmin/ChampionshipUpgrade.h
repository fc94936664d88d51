#pragma once

class ProgramState;

namespace dbadmin {

// Campna.mdb and Campre.mdb: licence, ring and code columns widened from
// their old widths, later rules' columns added; missing tables passed over.
// Campre.mdb also gets the Kordia ace-pigeon pair craspalotros/craspalotros1
// when it lacks them. Both do nothing when their file is missing.
void ActualizarCampna(ProgramState& state);
void ActualizarCampre(ProgramState& state);

} // namespace dbadmin
