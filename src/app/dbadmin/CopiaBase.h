#pragma once

#include "platform/Fwd.h"

#include <QString>

namespace dbadmin {

// Copies a database file of the program, paths as the program names them
// (drive letters, "\" separators, any letter case). A file the program holds
// open is copied through the engine, so the copy holds every committed change
// and nothing of a transaction still open; any other file is copied as it is.
// False when the copy could not be made (`error` says why).
bool copiarBase(const fs::Files& files, const QString& from, const QString& to,
                QString* error = nullptr);

} // namespace dbadmin
