/*
 * Checks that a JSON catalogue of tables and columns loads as written, and that the database made
 * from it reports the same schema back. Shipped catalogues are read from the source tree through
 * shipped(). Broken ones are written into the fixture's temporary folder, and some are built in
 * code to reach cases the loader would refuse. The loader and the table creation both report
 * failure by returning false with a text in error, so the failure tests look at both.
 */
#include "app/schema/Catalogue.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every database the program ships.
const QStringList kDatabases = {u"Pal"_s,      u"Config"_s,       u"Reloj"_s,    u"Puertos"_s,
                                u"comuzona"_s, u"Federaciones"_s, u"Informe"_s,  u"Campna"_s,
                                u"Campre"_s,   u"LicFed"_s,       u"Etiquetas"_s};

// Gives the type a created column must read back as. A Counter is expected to come back as Long,
// because the engine's field type does not tell an automatic number from a plain one.
db::FieldType fieldType(schema::ColumnType t) {
    switch (t) {
    case schema::ColumnType::Text:
        return db::FieldType::Text;
    case schema::ColumnType::Memo:
        return db::FieldType::Memo;
    case schema::ColumnType::Byte:
        return db::FieldType::Byte;
    case schema::ColumnType::Integer:
        return db::FieldType::Integer;
    case schema::ColumnType::Long:
    case schema::ColumnType::Counter:
        return db::FieldType::Long;
    case schema::ColumnType::Single:
        return db::FieldType::Single;
    case schema::ColumnType::Double:
        return db::FieldType::Double;
    case schema::ColumnType::Currency:
        return db::FieldType::Currency;
    case schema::ColumnType::DateTime:
        return db::FieldType::Date;
    case schema::ColumnType::YesNo:
        return db::FieldType::Boolean;
    }
    // Reached only by a value outside the cases above. The switch has no default, so the compiler
    // can warn when a column type is added without a case here.
    return db::FieldType::Value;
}

// A failed load is recorded with EXPECT, because ASSERT cannot be used in a function that returns
// a value. The test therefore goes on with whatever c holds, and callers have to check what they
// got before they use it.
schema::Catalogue shipped(const QString& name) {
    schema::Catalogue c;
    QString error;
    const QString path =
        QDir(schema::catalogueFolder(testenv::sourceDir())).filePath(name + u".json"_s);
    EXPECT_TRUE(schema::loadCatalogue(path, c, error)) << error.toStdString();
    return c;
}

class CatalogueTest : public ::testing::Test {
protected:
    // Calls share the one name cat.json, and truncation keeps a shorter text from being followed
    // by the rest of a longer one. The file is closed when f goes out of scope, so the bytes are
    // on disk before the caller hands the path to the loader. One malformed case also looks for
    // this file name in its error.
    QString write(const QByteArray& json) {
        const QString path = dir_.filePath(u"cat.json"_s);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
        return path;
    }
    QString dbPath(const QString& name) const { return dir_.filePath(name + u".mdb"_s); }

    // GoogleTest makes a new fixture for each test, so each starts with an empty folder. The
    // databases are locals of the test bodies and are gone before the folder and its contents are
    // deleted.
    QTemporaryDir dir_;
};

TEST_F(CatalogueTest, EveryShippedCatalogueCreatesItsDatabaseWithEachColumnAtItsTypeAndSize) {
    for (const QString& name : kDatabases) {
        SCOPED_TRACE(name.toStdString());
        const schema::Catalogue cat = shipped(name);
        // Pal.json must name its database Pal, and so on for the rest. It also stops the test
        // after a failed load, before anything is created from an empty catalogue.
        ASSERT_EQ(cat.database, name);
        ASSERT_FALSE(cat.tables.isEmpty());

        db::Database db = db::Database::create(dbPath(name));
        QString error;
        ASSERT_TRUE(schema::createTables(db, cat, error)) << error.toStdString();

        for (const schema::Table& t : cat.tables) {
            SCOPED_TRACE(t.name.toStdString());
            ASSERT_TRUE(db.hasTable(t.name));
            // Held in a variable: an element reference into the returned
            // temporary would dangle once the statement ends.
            const QList<db::Field> fields = db.tableDef(t.name).fields();
            // The loop below uses one index for both lists, so their lengths have to agree first.
            // Comparing by position also means that the columns must be created in the order of
            // the catalogue.
            ASSERT_EQ(fields.size(), t.columns.size());
            for (qsizetype i = 0; i < t.columns.size(); ++i) {
                const schema::Column& c = t.columns[i];
                const db::Field& f = fields.at(i);
                EXPECT_EQ(f.name, c.name);
                EXPECT_EQ(f.type, fieldType(c.type)) << c.name.toStdString();
                // A size is part of the catalogue for text columns only. For other types the
                // engine decides it, so there is nothing to compare with.
                if (c.type == schema::ColumnType::Text) {
                    EXPECT_EQ(f.size, c.size) << c.name.toStdString();
                }
            }
        }
    }
}

// Columns that hold the same value keep one width across the season tables,
// so copying a value between them can never be refused.
TEST_F(CatalogueTest, SeasonKeyColumnsShareOneWidth) {
    const schema::Catalogue pal = shipped(u"Pal"_s);
    struct Key {
        const char16_t* table;
        const char16_t* column;
        int size;
    };
    // Four widths are pinned here: 8, 10, 15 and 4. A width has to be changed for its whole group
    // at once. With panilla at 20 and anilla still at 15, a value of 16 characters would fit the
    // first column and be refused by the second.
    const Key keys[] = {
        {u"concurso", u"cocodigo", 8}, {u"palclub", u"pcccodigo", 8},
        {u"coldeta", u"codigo", 8},    {u"cesta", u"codigo", 8},
        {u"socios", u"slicencia", 10}, {u"coldeta", u"socio", 10},
        {u"paloma", u"psocio", 10},    {u"anisoci", u"socio", 10},
        {u"crclub", u"licencia1", 10}, {u"eterritorial", u"licencia", 10},
        {u"paloma", u"panilla", 15},   {u"coldeta", u"anilla", 15},
        {u"club", u"ccodigo", 4},      {u"socios", u"sclub", 4},
        {u"paloma", u"pclub", 4},      {u"palclub", u"pcclub", 4},
        {u"cesta", u"club", 4},
    };
    for (const Key& k : keys) {
        const QString table = QString::fromUtf16(k.table);
        const QString column = QString::fromUtf16(k.column);
        // The explicit QString makes this a string even where Qt's string builder gives + another
        // result type, which has no toStdString().
        SCOPED_TRACE(QString(table + u'.' + column).toStdString());
        const schema::Table* t = pal.table(table);
        // An unknown table or column comes back as a null pointer, so both lookups have to stop
        // the test before the pointer is used.
        ASSERT_NE(t, nullptr);
        const schema::Column* c = t->column(column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, schema::ColumnType::Text);
        EXPECT_EQ(c->size, k.size);
    }
}

TEST_F(CatalogueTest, NamesAreFoundWithoutRegardToCase) {
    const schema::Catalogue pal = shipped(u"Pal"_s);
    const schema::Table* t = pal.table(u"PALCLUB"_s);
    ASSERT_NE(t, nullptr);
    // The table found keeps the spelling of the catalogue, not that of the search: PALCLUB finds
    // it, and its name is still palclub.
    EXPECT_EQ(t->name, u"palclub"_s);
    ASSERT_NE(t->column(u"PCCCODIGO"_s), nullptr);
    EXPECT_EQ(t->column(u"nothere"_s), nullptr);
    EXPECT_EQ(pal.table(u"nothere"_s), nullptr);
}

// The brackets let the engine accept names such as 30cien, which starts with a digit. The size is
// written for the text column alone, and the 0 of the others leaves no trace. An Integer column
// becomes SHORT, since Access SQL reads INTEGER as the 32-bit type.
TEST_F(CatalogueTest, StatementQuotesNamesAndWritesTheEngineTypes) {
    schema::Table t;
    t.name = u"camptonac"_s;
    t.columns = {{u"30cien"_s, schema::ColumnType::Long, 0},
                 {u"año"_s, schema::ColumnType::Text, 4},
                 {u"palc"_s, schema::ColumnType::Integer, 0},
                 {u"quitar"_s, schema::ColumnType::YesNo, 0},
                 {u"cofecha"_s, schema::ColumnType::DateTime, 0}};
    EXPECT_EQ(
        schema::createTableStatement(t),
        u"CREATE TABLE [camptonac] ([30cien] LONG, [año] TEXT(4), [palc] SHORT, [quitar] YESNO, "
        "[cofecha] DATETIME)"_s);
}

TEST_F(CatalogueTest, MalformedCatalogueIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* json;
        const char16_t* expected; // part of the error
    };
    // A text column without a size and one of 256 get the same message, 256 being one more than an
    // Access text field can hold. The pairs a and A, and t and T, count as duplicates because
    // lookups ignore case, so the second of a pair could not be told from the first.
    const Case cases[] = {
        {"{", u"cat.json"},
        {"[]", u"not a JSON object"},
        {R"({"file": "X.mdb", "tables": []})", u"database and file"},
        {R"({"database": "X", "file": "X.mdb", "tables": []})", u"no tables"},
        {R"({"database": "X", "file": "X.mdb", "tables": [{"name": "t", "columns": []}]})",
         u"table t has no columns"},
        {R"({"database": "X", "file": "X.mdb", "tables": [{"name": "t", "columns": [{"name": "a", "type": "varchar", "size": 5}]}]})",
         u"unknown type \"varchar\""},
        {R"({"database": "X", "file": "X.mdb", "tables": [{"name": "t", "columns": [{"name": "a", "type": "text"}]}]})",
         u"column a: a text needs a size"},
        {R"({"database": "X", "file": "X.mdb", "tables": [{"name": "t", "columns": [{"name": "a", "type": "text", "size": 256}]}]})",
         u"column a: a text needs a size"},
        {R"({"database": "X", "file": "X.mdb", "tables": [{"name": "t", "columns": [{"name": "a", "type": "long", "size": 4}]}]})",
         u"only a text column has a size"},
        {R"({"database": "X", "file": "X.mdb", "tables": [{"name": "t", "columns": [{"name": "a", "type": "long"}, {"name": "A", "type": "double"}]}]})",
         u"column A appears twice"},
        {R"({"database": "X", "file": "X.mdb", "tables": [{"name": "t", "columns": [{"name": "a", "type": "long"}]}, {"name": "T", "columns": [{"name": "a", "type": "long"}]}]})",
         u"table T appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        schema::Catalogue out;
        // A mark set before the call. The loader may fill out only on success, so a refused file
        // must leave the caller's catalogue as it was, even when the fault comes late in the text.
        out.database = u"untouched"_s;
        QString error;
        EXPECT_FALSE(schema::loadCatalogue(write(c.json), out, error));
        EXPECT_TRUE(error.contains(QString::fromUtf16(c.expected))) << error.toStdString();
        EXPECT_EQ(out.database, u"untouched"_s);
    }
}

TEST_F(CatalogueTest, MissingFileIsRefused) {
    schema::Catalogue out;
    QString error;
    EXPECT_FALSE(schema::loadCatalogue(dir_.filePath(u"none.json"_s), out, error));
    EXPECT_TRUE(error.contains(u"none.json"_s)) << error.toStdString();
}

// The uno made here differs from the catalogue on purpose: a is 10 wide instead of 15, and z is
// extra. Afterwards it still has two fields, the width of 10 and its row, so a table that exists
// is passed over, neither altered nor reported as an error. Only dos is made.
TEST_F(CatalogueTest, ExistingTableIsLeftAsItIsAndMissingOnesAreCreated) {
    schema::Catalogue cat;
    cat.database = u"X"_s;
    cat.file = u"X.mdb"_s;
    cat.tables = {{u"uno"_s, {}, {{u"a"_s, schema::ColumnType::Text, 15}}},
                  {u"dos"_s, {}, {{u"b"_s, schema::ColumnType::Long, 0}}}};
    db::Database db = db::Database::create(dbPath(u"x"_s));
    db.execute(u"CREATE TABLE uno (a TEXT(10), z DOUBLE)"_s);
    db.execute(u"INSERT INTO uno (a, z) VALUES ('24-1', 1.5)"_s);

    QString error;
    ASSERT_TRUE(schema::createTables(db, cat, error)) << error.toStdString();

    const db::TableDef uno = db.tableDef(u"uno"_s);
    ASSERT_EQ(uno.fields().size(), 2);
    EXPECT_EQ(uno.field(u"a"_s).size, 10);
    EXPECT_EQ(db.openRecordset(u"select * from uno"_s).recordCount(), 1);
    ASSERT_TRUE(db.hasTable(u"dos"_s));
    EXPECT_EQ(db.tableDef(u"dos"_s).field(u"b"_s).type, db::FieldType::Long);
}

// uno is valid and comes first, while dos asks for 300 characters, above the engine's limit of
// 255. Neither table may be there afterwards, so creation is all or nothing: a table already made
// in the same call is taken back when a later one fails.
TEST_F(CatalogueTest, RefusedTableLeavesTheDatabaseAsItWas) {
    schema::Catalogue cat;
    cat.database = u"X"_s;
    cat.file = u"X.mdb"_s;
    // A text size the loader would refuse, built by hand to reach the engine.
    cat.tables = {{u"uno"_s, {}, {{u"a"_s, schema::ColumnType::Text, 15}}},
                  {u"dos"_s, {}, {{u"b"_s, schema::ColumnType::Text, 300}}}};
    db::Database db = db::Database::create(dbPath(u"y"_s));

    QString error;
    EXPECT_FALSE(schema::createTables(db, cat, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(db.hasTable(u"uno"_s));
    EXPECT_FALSE(db.hasTable(u"dos"_s));
}

} // namespace
