#pragma once

#include <QString>

class ProgramState;

namespace dbadmin {

// Creates in the Datos folder's database `fileName` the table named by
// state.probe.btabla ("aniclub", "anisoci" or "cesta", letter case included)
// with its fixed columns; any other name creates nothing. Raises db::Error
// when the database cannot be opened or the table already exists.
void CrearTabla(ProgramState& state, const QString& fileName);

} // namespace dbadmin
