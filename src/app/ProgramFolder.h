#pragma once

#include <QString>

namespace app {

// The program folder holds Datos/ (databases), reportes/ (report templates) and
// tirsel.ini. It is the executable's folder when that folder is writable;
// otherwise a per-user folder, staged from the executable's folder on first start.
QString resolveProgramFolder(const QString& executableFolder, const QString& userFolder);

// Copies into `to` whatever of `from`'s Datos/, reportes/ and tirsel.ini is
// missing there and was never staged before. Existing files are never
// overwritten, and a staged file the program or the user removed (a spent
// template) is not brought back.
bool stageProgramFolder(const QString& from, const QString& to);

bool isWritableFolder(const QString& folder);

// What writes cut short by a killed program left in the folders it writes
// to most (the program folder, Datos/, each drive's folder inside the
// program folder and the temporary folder), removed at start.
void removeCutShortWrites(const QString& programFolder);

} // namespace app
