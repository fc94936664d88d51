#pragma once

#include "app/schema/Catalogue.h"
#include "tests/support/TestEnv.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace dbadmin_test {

// A column as a database stores it; size -1 when the table or column is missing.
struct Stored {
    QString name;
    int type = 0;
    int size = -1;
};

// The shipped layout of one database of the catalogue.
schema::Catalogue shipped(const QString& database);

// Changes to a shipped layout that make an older database.
struct OldLayout {
    QStringList droppedTables;
    // table, column: dropped
    QList<std::pair<QString, QString>> droppedColumns;
    // table, column, width: a text column at an older width
    QList<std::tuple<QString, QString, int>> widths;
    // table, column, stored name: the same column under another letter case
    QList<std::tuple<QString, QString, QString>> renamed;
};
schema::Catalogue olderLayout(schema::Catalogue c, const OldLayout& old);

// Creates the database file with the layout's tables.
void build(const QString& path, const schema::Catalogue& layout);
// Creates a database from data-definition statements.
void build(const QString& path, const QStringList& statements);

Stored stored(const QString& path, const QString& table, const QString& column);
QStringList columnNames(const QString& path, const QString& table);
bool hasTable(const QString& path, const QString& table);

// A program folder with the state's probe log counting statements.
class UpgradeTest : public testenv::ProgramTest {
protected:
    UpgradeTest();
    QString dato(const QString& file) const { return datos() + file; }
    // Statements executed since the last call.
    QStringList takeStatements();

private:
    QStringList statements_;
};

} // namespace dbadmin_test
