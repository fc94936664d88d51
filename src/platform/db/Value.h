#pragma once

#include "platform/db/TableDef.h"

#include <QList>
#include <QVariant>
#include <string>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace db {

// Values bound to the "?" of a statement or criteria, in order.
using Params = QList<QVariant>;

// Binding follows the stored forms: Null for an invalid or null QVariant,
// -1/0 for a bool, the day number for a QDate/QDateTime/QTime.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);
// The same, a text's bytes laid in `room` and bound where they lie: the
// statement reads them until its bindings are cleared, so `room` must outlive
// that and stay as it is until then (a save row after row keeps one per field).
void bindValueIn(sqlite3_stmt* stmt, int index, const QVariant& value, std::string& room);
void bindAll(sqlite3_stmt* stmt, const Params& params);
// bindAll with bindValueIn: the k-th value's text laid in `rooms[k]`, which
// holds one room per parameter.
void bindAllIn(sqlite3_stmt* stmt, const Params& params, std::vector<std::string>& rooms);

// A column of a result as the field's type gives it: Boolean as bool, Date as
// QDateTime, Text as QString, whole numbers as int/qlonglong; Null as QVariant().
QVariant readColumn(sqlite3_stmt* stmt, int column, FieldType type);
// The same in two steps: the stored value as SQLite holds it, and its form
// for the field's type (recordsets convert only what is read).
QVariant readStored(sqlite3_stmt* stmt, int column);
// A stored text column as QString: a text equal to `last` (the column's text
// in the row read before) is given as that one shared text instead of a new
// copy; `last` becomes the text read.
const QString& readText(sqlite3_stmt* stmt, int column, QString& last);
QVariant present(QVariant stored, FieldType type);
QVariant readValue(sqlite3_value* value);

// A value assigned to a field, converted as the engine did on assignment
// (Spanish number texts, whole numbers rounded half to even); raises db::Error
// 3421 when the value cannot become the field's type.
QVariant convertForField(const Field& field, const QVariant& value);

} // namespace db
