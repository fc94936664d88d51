#pragma once

#include "platform/db/TableDef.h"

#include <QStringView>

// Data-definition statements of the dialect, read into what they ask for; the
// connection carries them out over the SQLite schema.
namespace db::jet {

struct DdlStatement {
    enum class Kind { None, CreateTable, AddColumn, AlterColumn, DropColumn, DropTable };
    Kind kind = Kind::None;
    QString table;
    QList<Field> fields; // the new table's fields, or the one column added/altered
    QString column;      // for DropColumn
};

// Kind::None when the statement is not one of these (it is then translated as
// any other); raises db::Error on a malformed definition.
DdlStatement parseDdl(QStringView sql);

} // namespace db::jet
