#pragma once

class ProgramState;

namespace dbadmin {

// The schema work of the start-up sequence, in its order: clock registry tables,
// the invoice staging table, the configuration (template or column pass), the
// season databases (template and the three seasons' passes), then the report
// staging and championship work databases. Reads the paths, the calendar year
// and the services from the state; writes its probe fields.
void runStartupUpgrades(ProgramState& state);

} // namespace dbadmin
