#include "app/dbadmin/StartupUpgrades.h"

#include "app/ProgramState.h"

namespace dbadmin {

void runStartupUpgrades(ProgramState& /*state*/) {}

} // namespace dbadmin
