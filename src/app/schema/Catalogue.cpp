#include "app/schema/Catalogue.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace schema {

namespace {

struct TypeWord {
    QLatin1StringView word; // as the catalogue files write it
    ColumnType type;
    QLatin1StringView jet; // as a data-definition statement writes it
};

constexpr TypeWord kTypes[] = {
    {"text"_L1, ColumnType::Text, "TEXT"_L1},
    {"memo"_L1, ColumnType::Memo, "MEMO"_L1},
    {"byte"_L1, ColumnType::Byte, "BYTE"_L1},
    {"integer"_L1, ColumnType::Integer, "SHORT"_L1},
    {"long"_L1, ColumnType::Long, "LONG"_L1},
    {"single"_L1, ColumnType::Single, "SINGLE"_L1},
    {"double"_L1, ColumnType::Double, "DOUBLE"_L1},
    {"currency"_L1, ColumnType::Currency, "CURRENCY"_L1},
    {"datetime"_L1, ColumnType::DateTime, "DATETIME"_L1},
    {"yesno"_L1, ColumnType::YesNo, "YESNO"_L1},
    {"counter"_L1, ColumnType::Counter, "COUNTER"_L1},
};

const TypeWord* typeWord(const QString& word) {
    for (const TypeWord& t : kTypes) {
        if (word == t.word) {
            return &t;
        }
    }
    return nullptr;
}

const TypeWord& typeWord(ColumnType type) {
    for (const TypeWord& t : kTypes) {
        if (t.type == type) {
            return t;
        }
    }
    return kTypes[0];
}

// The engine's longest text column.
constexpr int kMaxTextSize = 255;

QString quoted(const QString& name) {
    // Names with "ñ" or a leading digit ("30cien") need the brackets.
    return u'[' + name + u']';
}

bool readColumn(const QJsonValue& value, Column& out, QString& error) {
    if (!value.isObject()) {
        error = u"a column is not an object"_s;
        return false;
    }
    const QJsonObject o = value.toObject();
    out.name = o.value("name"_L1).toString();
    if (out.name.isEmpty()) {
        error = u"a column has no name"_s;
        return false;
    }
    const TypeWord* t = typeWord(o.value("type"_L1).toString());
    if (!t) {
        error = u"column %1: unknown type \"%2\""_s.arg(out.name, o.value("type"_L1).toString());
        return false;
    }
    out.type = t->type;
    const bool hasSize = o.contains("size"_L1);
    if (out.type == ColumnType::Text) {
        out.size = o.value("size"_L1).toInt(0);
        if (out.size < 1 || out.size > kMaxTextSize) {
            error =
                u"column %1: a text needs a size from 1 to %2"_s.arg(out.name).arg(kMaxTextSize);
            return false;
        }
    } else if (hasSize) {
        error = u"column %1: only a text column has a size"_s.arg(out.name);
        return false;
    } else {
        out.size = 0;
    }
    return true;
}

bool readTable(const QJsonValue& value, Table& out, QString& error) {
    if (!value.isObject()) {
        error = u"a table is not an object"_s;
        return false;
    }
    const QJsonObject o = value.toObject();
    out.name = o.value("name"_L1).toString();
    out.notes = o.value("notes"_L1).toString();
    if (out.name.isEmpty()) {
        error = u"a table has no name"_s;
        return false;
    }
    const QJsonArray columns = o.value("columns"_L1).toArray();
    if (columns.isEmpty()) {
        error = u"table %1 has no columns"_s.arg(out.name);
        return false;
    }
    QSet<QString> seen;
    for (const QJsonValue& c : columns) {
        Column column;
        if (!readColumn(c, column, error)) {
            error = u"table %1: %2"_s.arg(out.name, error);
            return false;
        }
        // The engine matches names without regard to case.
        const QString key = column.name.toLower();
        if (seen.contains(key)) {
            error = u"table %1: column %2 appears twice"_s.arg(out.name, column.name);
            return false;
        }
        seen.insert(key);
        out.columns.append(column);
    }
    return true;
}

} // namespace

const Column* Table::column(const QString& wanted) const {
    for (const Column& c : columns) {
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return &c;
        }
    }
    return nullptr;
}

const Table* Catalogue::table(const QString& wanted) const {
    for (const Table& t : tables) {
        if (t.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return &t;
        }
    }
    return nullptr;
}

bool loadCatalogue(const QString& path, Catalogue& out, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = u"%1: %2"_s.arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = u"%1: %2 at offset %3"_s.arg(path, parseError.errorString()).arg(parseError.offset);
        return false;
    }
    if (!doc.isObject()) {
        error = u"%1: not a JSON object"_s.arg(path);
        return false;
    }
    const QJsonObject o = doc.object();
    Catalogue result;
    result.database = o.value("database"_L1).toString();
    result.file = o.value("file"_L1).toString();
    result.notes = o.value("notes"_L1).toString();
    if (result.database.isEmpty() || result.file.isEmpty()) {
        error = u"%1: database and file are required"_s.arg(path);
        return false;
    }
    const QJsonArray tables = o.value("tables"_L1).toArray();
    if (tables.isEmpty()) {
        error = u"%1: no tables"_s.arg(path);
        return false;
    }
    QSet<QString> seen;
    for (const QJsonValue& t : tables) {
        Table table;
        if (!readTable(t, table, error)) {
            error = u"%1: %2"_s.arg(path, error);
            return false;
        }
        const QString key = table.name.toLower();
        if (seen.contains(key)) {
            error = u"%1: table %2 appears twice"_s.arg(path, table.name);
            return false;
        }
        seen.insert(key);
        result.tables.append(std::move(table));
    }
    out = std::move(result);
    return true;
}

QString catalogueFolder(const QString& root) {
    return QDir(root).filePath(u"resources/schema"_s);
}

QString jetTypeName(const Column& column) {
    const QString word = typeWord(column.type).jet;
    return column.type == ColumnType::Text ? u"%1(%2)"_s.arg(word).arg(column.size) : word;
}

QString createTableStatement(const Table& table) {
    QStringList columns;
    columns.reserve(table.columns.size());
    for (const Column& c : table.columns) {
        columns.append(quoted(c.name) + u' ' + jetTypeName(c));
    }
    return u"CREATE TABLE %1 (%2)"_s.arg(quoted(table.name), columns.join(u", "_s));
}

bool createTables(db::Database& db, const Catalogue& catalogue, QString& error) {
    // One transaction: a refused statement leaves the database as it was.
    try {
        db::Transaction tx(db);
        for (const Table& t : catalogue.tables) {
            if (!db.hasTable(t.name)) {
                db.execute(createTableStatement(t));
            }
        }
        tx.commit();
    } catch (const db::Error& e) {
        error = u"%1: %2"_s.arg(catalogue.database, e.description());
        return false;
    }
    return true;
}

} // namespace schema
