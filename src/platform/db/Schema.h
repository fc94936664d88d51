#pragma once

#include "platform/db/TableDef.h"

#include <QString>

// How the engine's column types are written into and read back from the
// SQLite schema. Columns carry the engine's type names (TEXT(15), LONG,
// SHORT, DATETIME, YESNO...), so any SQLite tool shows the data model, and
// the checks that refuse a too long text or an out-of-range integer are
// declared with the column, so they hold for every statement.
namespace db {

// Name of the collation that compares text as the engine did.
inline constexpr const char* kCollation = "JET";

// Names (of tables, fields, keywords) as the engine tells them apart: without
// regard to letter case.
bool sameName(QStringView a, QStringView b);
QString quoteIdentifier(const QString& name);

// The type named in a data-definition statement ("text(15)", "long", "yesno"...).
// Returns false for a name the engine does not know.
bool fieldFromJetType(const QString& typeName, int size, bool hasSize, Field& out);

// The field a column of the SQLite schema stands for, from its declared type.
Field fieldFromDeclaredType(const QString& name, const QString& declaredType);

// The declared type written into the schema for a field ("TEXT(15)", "SHORT").
QString declaredType(const Field& field);

// The column definition for CREATE TABLE / ADD COLUMN, with collation and checks.
QString columnDefinition(const Field& field);

// What a failed check names: the field, and whether it is a width or a range.
struct CheckFailure {
    QString field;
    bool width = false;
};
bool parseCheckFailure(const QString& sqliteMessage, CheckFailure& out);

} // namespace db
