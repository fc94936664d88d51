#pragma once

#include "platform/db/TableDef.h"

#include <QStringList>
#include <memory>

namespace db {

class Connection;

// An Access file written by another program, read through mdbtools. Its
// tables are copied on first use into the in-memory SQLite database that
// serves the queries, so they behave as any other.
class AccessSource {
public:
    // What reading one file may take: a damaged file can send the reader
    // round its pages for ever, or make it build values without end.
    struct Limits {
        int milliseconds = 20000;         // for the catalogue, and again for each table
        qint64 bytes = qint64(256) << 20; // of values copied from one table
    };
    static Limits limits();
    static void setLimits(const Limits& limits);

    // Raises db::Error (3343) when the file cannot be read, naming it.
    static std::unique_ptr<AccessSource> open(const QString& path);
    virtual ~AccessSource() = default;

    virtual QStringList tableNames() const = 0;
    virtual TableDef tableDef(const QString& name) const = 0;
    // Creates the table in `into` and copies its rows.
    virtual void importTable(const QString& name, Connection& into) = 0;
};

} // namespace db
