#pragma once

#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

namespace core {

// What the schema probes last found, and what the passes set before probing.
// Kept in the program state so the maintenance window sees the same values.
struct ProbeFields {
    bool existe = false;   // answer of the last probe
    QString ruta;          // full path of the database being probed
    QString Bdatos;        // file name of the database being upgraded
    QString btabla;        // table being upgraded
    QString cnombrec;      // a column's name as stored
    qint32 clonc = 0;      // that column's defined size
    db::Database dbCampos; // what the column lookup last opened
    db::TableDef tdCampos;

    // Called with the file and the text of every schema statement run and
    // every table created (tests count them: an up-to-date file gets none).
    std::function<void(const QString& path, const QString& statement)> statementLog;
    // Problems already reported in this run of the program: the start-up runs
    // again at every activation of the main window and must not repeat them.
    QSet<QString> reported;
    // What each start-up pass left each file as (pass and path -> the file's
    // schema stamp): a file still so has nothing new for that pass to find.
    QHash<QString, QByteArray> passStamps;
};

} // namespace core
