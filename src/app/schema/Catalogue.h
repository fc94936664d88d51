#pragma once

#include "platform/Fwd.h"

#include <QList>
#include <QString>

// The schema catalogue: every database the program ships, its tables and
// their columns in order, read from resources/schema/<database>.json.
namespace schema {

enum class ColumnType {
    Text,
    Memo,
    Byte,
    Integer,
    Long,
    Single,
    Double,
    Currency,
    DateTime,
    YesNo,
    Counter
};

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int size = 0; // characters of a text column; 0 for the other types
};

struct Table {
    QString name;
    QString notes;
    QList<Column> columns;

    // Looked up without regard to letter case, as the engine does.
    const Column* column(const QString& name) const;
};

struct Catalogue {
    QString database; // key of the entry: "Pal", "Config", ...
    QString file;     // "Pal<YY>.mdb", "Config.mdb", ...
    QString notes;
    QList<Table> tables;

    const Table* table(const QString& name) const;
};

// Reads one catalogue file. On failure returns false and says why in error
// (file, table and column named), leaving out untouched.
bool loadCatalogue(const QString& path, Catalogue& out, QString& error);

// The folder of the catalogue files inside a source tree or a program folder.
QString catalogueFolder(const QString& root);

// The type as the engine's data-definition statements write it: "TEXT(15)",
// "SHORT", "LONG", "YESNO", "COUNTER"...
QString jetTypeName(const Column& column);

// "CREATE TABLE [name] ([col] TYPE, ...)" in the engine's dialect.
QString createTableStatement(const Table& table);

// Creates in db every table of the catalogue that db lacks; a table already
// there is left as it is. Returns false with the engine's message on the
// first statement it refuses.
bool createTables(db::Database& db, const Catalogue& catalogue, QString& error);

} // namespace schema
