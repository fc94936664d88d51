#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {

class Database;
class Recordset;

// A field of the row `rs` stands on, or no value (an invalid QVariant) when
// the recordset is closed, has no current row or no field of that name.
// For rows whose fields depend on the file's age (a column added in a later
// season): the caller takes "missing" as "empty" without a try block.
QVariant fieldOrEmpty(const Recordset& rs, const QString& name);
// The same as text: a missing field or one without a value reads as "".
QString textOrEmpty(const Recordset& rs, const QString& name);

// The named columns that the file's table has, joined for a select: a pass
// reads only the columns it uses, whatever the file's age.
QString presentColumns(Database& db, const QString& table, const QList<const char16_t*>& names);

// The declared characters of each text column of a table, so a box bound to
// a column takes no more than the column holds. Read from the file itself:
// an older file may have narrower columns than a new one.
class TextWidths {
public:
    // Never throws: a table that cannot be read gives no widths.
    TextWidths(const Database& db, const QString& table);
    explicit TextWidths(const Recordset& rs);
    // The characters `column` holds; 0 when it is no text column or unknown.
    int operator()(const QString& column) const;

private:
    QHash<QString, int> widths_; // by lower-case name
};

} // namespace db
