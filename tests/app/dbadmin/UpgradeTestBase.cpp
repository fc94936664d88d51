#include "tests/app/dbadmin/UpgradeTestBase.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace dbadmin_test {

schema::Catalogue shipped(const QString& database) {
    schema::Catalogue c;
    QString error;
    const QString path =
        schema::catalogueFolder(testenv::sourceDir()) + u'/' + database + u".json"_s;
    EXPECT_TRUE(schema::loadCatalogue(path, c, error)) << error.toStdString();
    return c;
}

schema::Catalogue olderLayout(schema::Catalogue c, const OldLayout& old) {
    auto table = [&c](const QString& name) -> schema::Table& {
        for (schema::Table& t : c.tables) {
            if (t.name.compare(name, Qt::CaseInsensitive) == 0) {
                return t;
            }
        }
        ADD_FAILURE() << "no table " << name.toStdString();
        return c.tables.first();
    };
    auto column = [](schema::Table& t, const QString& name) -> qsizetype {
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            if (t.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        ADD_FAILURE() << "no column " << name.toStdString() << " in " << t.name.toStdString();
        return 0;
    };
    for (const auto& [t, col, width] : old.widths) {
        schema::Table& tb = table(t);
        tb.columns[column(tb, col)].size = width;
    }
    for (const auto& [t, col, name] : old.renamed) {
        schema::Table& tb = table(t);
        tb.columns[column(tb, col)].name = name;
    }
    for (const auto& [t, col] : old.droppedColumns) {
        schema::Table& tb = table(t);
        tb.columns.removeAt(column(tb, col));
    }
    for (const QString& t : old.droppedTables) {
        c.tables.removeIf(
            [&t](const schema::Table& x) { return x.name.compare(t, Qt::CaseInsensitive) == 0; });
    }
    return c;
}

void build(const QString& path, const schema::Catalogue& layout) {
    db::Database d = db::Database::create(path);
    QString error;
    ASSERT_TRUE(schema::createTables(d, layout, error)) << error.toStdString();
}

void build(const QString& path, const QStringList& statements) {
    db::Database d = db::Database::create(path);
    for (const QString& s : statements) {
        d.execute(s);
    }
}

Stored stored(const QString& path, const QString& table, const QString& column) {
    Stored out;
    const db::Database d = db::Database::open(path, db::Database::Mode::ReadOnly);
    if (!d.hasTable(table)) {
        return out;
    }
    const db::TableDef def = d.tableDef(table);
    if (!def.hasField(column)) {
        return out;
    }
    const db::Field& f = def.field(column);
    out.name = f.name;
    out.type = static_cast<int>(f.type);
    out.size = f.size;
    return out;
}

QStringList columnNames(const QString& path, const QString& table) {
    QStringList out;
    const db::Database d = db::Database::open(path, db::Database::Mode::ReadOnly);
    for (const db::Field& f : d.tableDef(table).fields()) {
        out << f.name;
    }
    return out;
}

bool hasTable(const QString& path, const QString& table) {
    return db::Database::open(path, db::Database::Mode::ReadOnly).hasTable(table);
}

UpgradeTest::UpgradeTest() {
    state().probe.statementLog = [this](const QString&, const QString& statement) {
        statements_ << statement;
    };
}

QStringList UpgradeTest::takeStatements() {
    QStringList out;
    out.swap(statements_);
    return out;
}

} // namespace dbadmin_test
