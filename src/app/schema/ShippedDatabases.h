#pragma once

#include <QString>
#include <QStringList>

namespace schema {

// Creates, from the catalogue, the databases a new installation ships with:
// the shared databases in <programFolder>/Datos and, in a program folder that
// has no configuration yet, the one-shot templates Palxxx.mdb and
// Configxxx.mdb. An existing file is never touched. Returns the files
// created; on failure returns false and says why in error.
bool stageShippedDatabases(const QString& programFolder, const QString& catalogueFolder,
                           QStringList& created, QString& error);

} // namespace schema
