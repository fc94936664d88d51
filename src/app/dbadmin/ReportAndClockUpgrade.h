#pragma once

class ProgramState;

namespace dbadmin {

// Reloj.mdb: the Deroru and program-path tables, created when missing.
void CrearTablasReloj(ProgramState& state);

// Informe.mdb: the invoice staging table, created when missing with every
// column the invoice printing writes.
void CrearTablaFactura(ProgramState& state);

// Informe.mdb: ring columns of the staging tables widened to 15 characters,
// the member listing's new columns added (the groups two characters wide);
// missing tables are passed over.
void ActualizarInforme(ProgramState& state);

} // namespace dbadmin
