#pragma once

#include <QString>

struct sqlite3_stmt;

namespace db {

// What a message says when a file cannot be written (it is read-only) or is
// held by another user or program, naming the file and, when known, the table.
QString readOnlyText(const QString& file, const QString& table);
QString lockedText(const QString& file, const QString& table, bool writing);

// The statement text a busy or read-only failure names its table from; empty
// for any other result code.
QString lockContext(int rc, sqlite3_stmt* stmt);

} // namespace db
