/*
 * Exercises db::Database on scratch files: opening and locking, handles that share a file, schema,
 * the SQL dialect, transactions, copies of open files, and the Writer and Reader statements.
 * DatabaseTest creates the table socios before each test, so a test counts its rows from zero.
 * Some tests go under the layer with raw sqlite3 calls, to act as another program holding the
 * file, to read the declared schema, or to trace the statements run. EXPECT_DB_ERROR checks the
 * error number and hands back the description, which tests then search for the name of the file or
 * field at fault.
 */
#include "DbTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstring>
#include <sqlite3.h>
#include <thread>

using namespace Qt::StringLiterals;
using db::Database;
using db::Error;
using db::FieldType;

namespace {

// Works on the db handle and the path() helper inherited from DbTest. The columns of socios cover
// seven types, with sizes the tests rely on: 10 characters for slicencia, 30 for snombre, 16 bits
// for sedad.
class DatabaseTest : public DbTest {
protected:
    void SetUp() override {
        db.execute(u"CREATE TABLE socios (slicencia text(10), snombre text(30), sedad short, "
                   u"scuota currency, salta datetime, sactivo yesno, snotas memo)"_s);
    }

    // The condition is pasted into the SQL as it stands, so values belong in params; the default
    // condition is true for each row and counts the whole table.
    qint64 count(const QString& where = u"1 = 1"_s, const db::Params& params = {}) {
        db::Recordset rs = db.openRecordset(u"select * from socios where "_s + where, params);
        return rs.recordCount();
    }
};

TEST_F(DatabaseTest, OpeningNeverCreatesAFileAndNamesWhatIsWrong) {
    const QString missing = path(u"Pal99.mdb");
    const QString desc = EXPECT_DB_ERROR(Database::open(missing), Error::FileNotFound);
    EXPECT_TRUE(desc.contains(missing));
    // SQLite by itself creates a file that is not there when asked to open it, so the refusal
    // alone would not prove that nothing was left on disk.
    EXPECT_FALSE(QFileInfo::exists(missing));

    QFile text(path(u"notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a database at all, just some words in a file\n");
    text.close();
    EXPECT_DB_ERROR(Database::open(text.fileName()), Error::UnrecognizedFormat);

    // SQLite takes a file of no bytes as a valid empty database, so this case has to be turned
    // away by the layer itself.
    QFile empty(path(u"empty.mdb"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_DB_ERROR(Database::open(empty.fileName()), Error::UnrecognizedFormat);

    EXPECT_DB_ERROR(Database::create(db.path()), Error::DatabaseExists);
}

TEST_F(DatabaseTest, ALockedFileGivesAClearError) {
    sqlite3* other = nullptr;
    const QString lockedPath = path(u"locked.mdb");
    {
        Database created = Database::create(lockedPath);
        created.execute(u"create table t (a long)"_s);
    }
    ASSERT_EQ(sqlite3_open(lockedPath.toUtf8().constData(), &other), SQLITE_OK);
    // EXCLUSIVE takes the write lock at once, where a plain BEGIN would wait for the first
    // statement that needs it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_DB_ERROR(Database::open(lockedPath), Error::LockedFile);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same open works once the lock is gone, so the refusal left nothing behind that blocks
    // the file.
    EXPECT_NO_THROW(Database::open(lockedPath));
}

TEST_F(DatabaseTest, AFileReplacedUnderAnOpenHandleOpensAsTheNewFile) {
    // A season database held open while a template is put in its place.
    const QString season = path(u"Pal26.mdb");
    Database held = Database::create(season);
    held.execute(u"create table viejo (a long)"_s);
    // The name goes but held keeps the file's content open, so from here on the path and the
    // handle stand for different files.
    ASSERT_TRUE(QFile::remove(season));
    {
        Database made = Database::create(path(u"Palxxx.mdb"));
        made.execute(u"create table nuevo (a long)"_s);
    }
    ASSERT_TRUE(QFile::copy(path(u"Palxxx.mdb"), season));

    // Same path as held but another file: a connection looked up by path alone would come back
    // with viejo in it.
    Database reopened = Database::open(season);
    EXPECT_TRUE(reopened.hasTable(u"nuevo"_s));
    EXPECT_FALSE(reopened.hasTable(u"viejo"_s));
    reopened.execute(u"insert into nuevo (a) values (1)"_s);
    // A further open by the same path must reach the new file too and find the row just written.
    EXPECT_EQ(Database::open(path(u"Pal26.mdb")).openRecordset(u"nuevo"_s).recordCount(), 1);
    // The old handle still works on what it had.
    EXPECT_TRUE(held.hasTable(u"viejo"_s));
}

TEST_F(DatabaseTest, HandlesOnOneFileShareWhatEachWrote) {
    Database second = Database::open(db.path());
    db.begin();
    db.execute(u"insert into socios (slicencia) values (?)"_s, {u"A1"_s});
    // Same connection: the second handle sees the uncommitted row.
    EXPECT_EQ(second.openRecordset(u"socios"_s).recordCount(), 1);
    db.rollback();
    EXPECT_EQ(second.openRecordset(u"socios"_s).recordCount(), 0);
    // Closing one handle must not close the connection under the other, which goes on writing.
    second.close();
    EXPECT_FALSE(second.isOpen());
    EXPECT_NO_THROW(db.execute(u"delete * from socios"_s));
}

TEST_F(DatabaseTest, ReadOnlyHandleRefusesWrites) {
    // The mode belongs to the handle: db has the same file open for writing at the same time.
    Database ro = Database::open(db.path(), Database::Mode::ReadOnly);
    EXPECT_TRUE(ro.isReadOnly());
    EXPECT_DB_ERROR(ro.execute(u"insert into socios (slicencia) values ('1')"_s), Error::ReadOnly);
    db::Recordset rs = ro.openRecordset(u"socios"_s);
    EXPECT_FALSE(rs.updatable());
    // Refused at addNew itself, before a value is set or an update is tried.
    EXPECT_DB_ERROR(rs.addNew(), Error::ReadOnly);
}

TEST_F(DatabaseTest, TableDefsGiveStoredNamesTypesAndSizes) {
    // The table is named in another letter case and the statement ends in a blank; the stored name
    // socios must come through unchanged.
    db.execute(u"ALTER TABLE Socios ADD COLUMN NServi text(15) "_s);
    const db::TableDef def = db.tableDef(u"SOCIOS"_s);
    EXPECT_EQ(def.name(), u"socios"_s);
    struct Expected {
        const char16_t* name;
        FieldType type;
        int size;
    };
    // For text the size is the declared number of characters, for memo it is 0, and for the others
    // it is the width in bytes, such as 2 for short and 8 for currency. The added column comes
    // last.
    const Expected expected[] = {
        {u"slicencia", FieldType::Text, 10}, {u"snombre", FieldType::Text, 30},
        {u"sedad", FieldType::Integer, 2},   {u"scuota", FieldType::Currency, 8},
        {u"salta", FieldType::Date, 8},      {u"sactivo", FieldType::Boolean, 1},
        {u"snotas", FieldType::Memo, 0},     {u"NServi", FieldType::Text, 15},
    };
    // Fatal on a mismatch, because the loop below indexes the fields by the expected count.
    ASSERT_EQ(def.fields().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(def.fields()[qsizetype(i)].name, QStringView(expected[i].name).toString());
        EXPECT_EQ(def.fields()[qsizetype(i)].type, expected[i].type) << i;
        EXPECT_EQ(def.fields()[qsizetype(i)].size, expected[i].size) << i;
    }
    // Fixes the number as well as the name: renumbering FieldType fails here.
    EXPECT_EQ(int(FieldType::Text), 10);
    EXPECT_EQ(def.field(u"nservi"_s).name, u"NServi"_s);
    EXPECT_DB_ERROR(def.field(u"nada"_s), Error::ItemNotFound);
    EXPECT_DB_ERROR(db.tableDef(u"nada"_s), Error::ItemNotFound);
    EXPECT_TRUE(db.hasTable(u"SOCIOS"_s));
}

TEST_F(DatabaseTest, SchemaShowsTheEngineTypeNames) {
    // A plain SQLite connection shows the types as the file declares them, without the layer's
    // translation. They are written in one fixed spelling whatever the statement used: memo is
    // stored as LONGTEXT.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.path().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT type FROM pragma_table_info('socios')", -1, &s, nullptr);
    QStringList types;
    while (sqlite3_step(s) == SQLITE_ROW) {
        types << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    }
    sqlite3_finalize(s);
    sqlite3_close(raw);
    EXPECT_EQ(types, (QStringList{u"TEXT(10)"_s, u"TEXT(30)"_s, u"SHORT"_s, u"CURRENCY"_s,
                                  u"DATETIME"_s, u"YESNO"_s, u"LONGTEXT"_s}));
}

TEST_F(DatabaseTest, CreatedTableDefsKeepFieldOrderAndTypes) {
    db::TableDef td = db.createTableDef(u"Reloj"_s);
    td.appendField(u"Club"_s, FieldType::Text, 4);
    td.appendField(u"Puerto"_s, FieldType::Integer);
    td.appendField(u"Activo"_s, FieldType::Boolean);
    // A repeated name is refused on append, letter case aside, and the definition keeps its three
    // fields for the lines below.
    EXPECT_DB_ERROR(td.appendField(u"club"_s, FieldType::Long), 3191);
    // Up to here td is just a description in memory; this call makes the table, which is why a
    // second one with the same td is refused at the end.
    db.appendTableDef(td);
    const db::TableDef back = db.tableDef(u"reloj"_s);
    ASSERT_EQ(back.fields().size(), 3);
    EXPECT_EQ(back.fields()[0].name, u"Club"_s);
    EXPECT_EQ(back.fields()[0].size, 4);
    EXPECT_EQ(back.fields()[1].type, FieldType::Integer);
    EXPECT_EQ(back.fields()[2].type, FieldType::Boolean);
    EXPECT_DB_ERROR(db.appendTableDef(td), Error::TableExists);
}

// A temporary table joins its values to stored rows by the engine's
// comparison (letter case and trailing blanks aside) and leaves the file's
// schema as it was.
TEST_F(DatabaseTest, TemporaryTablesJoinByTheEngineComparisonAndLeaveTheFileAlone) {
    // Compared with 'A1', the first two rows are equal and the third is not, since its blank is at
    // the front. The update below must therefore change 2 rows.
    db.execute(u"insert into socios (slicencia, snombre) values ('A1', 'x')"_s);
    db.execute(u"insert into socios (slicencia, snombre) values ('a1 ', 'y')"_s);
    db.execute(u"insert into socios (slicencia, snombre) values (' A1', 'z')"_s);
    // Taken before the temporary table exists, to be compared after it has been created twice,
    // filled and used.
    const QByteArray stamp = db.schemaStamp();
    db::TableDef td = db.createTableDef(u"movidas"_s);
    td.appendField(u"anterior"_s, FieldType::Text, 10);
    td.appendField(u"nueva"_s, FieldType::Text, 10);
    db.createTemporaryTable(td);
    db.createTemporaryTable(td); // replaced
    db.execute(u"insert into movidas values ('A1', '1')"_s);
    EXPECT_EQ(db.execute(u"update socios set slicencia = (select nueva from movidas m where "
                         u"m.anterior = socios.slicencia) where slicencia in (select anterior "
                         u"from movidas)"_s),
              2);
    EXPECT_EQ(db.schemaStamp(), stamp);
    // A temporary table can be used in statements but is not reported as one of the file's tables.
    EXPECT_FALSE(db.hasTable(u"movidas"_s));
    db.dropTemporaryTable(u"movidas"_s);
    EXPECT_ANY_THROW(db.execute(u"insert into movidas values ('A1', '1')"_s));
}

TEST_F(DatabaseTest, TooLongTextIsRefusedNamingTheField) {
    const QString desc = EXPECT_DB_ERROR(
        db.execute(u"insert into socios (slicencia) values (?)"_s, {u"12345678901"_s}),
        Error::FieldTooSmall);
    EXPECT_TRUE(desc.contains(u"slicencia"_s)) << desc.toStdString();
    // The limit counts characters, not bytes: ten of these letters take 20 bytes in UTF-8 and
    // still fit text(10).
    db.execute(u"insert into socios (slicencia) values (?)"_s, {u"ñññññññññÑ"_s.left(10)});
    // The width is checked on the value a statement computes as well as on a bound one: ten
    // characters and an x make eleven.
    EXPECT_DB_ERROR(db.execute(u"update socios set slicencia = slicencia & 'x'"_s),
                    Error::FieldTooSmall);
    // Finding the row shows that the refused update left it alone, and that the Ñ at its end
    // equals ñ.
    EXPECT_EQ(count(u"slicencia = ?"_s, {u"ññññññññññ"_s}), 1);
}

TEST_F(DatabaseTest, IntegerOutside16BitsIsRefused) {
    // Both ends of the range are allowed, -32768 and 32767; 32768 is the first value over. The
    // count of 2 shows that the refused row was not stored.
    db.execute(u"insert into socios (sedad) values (32767)"_s);
    db.execute(u"insert into socios (sedad) values (-32768)"_s);
    const QString desc = EXPECT_DB_ERROR(
        db.execute(u"insert into socios (sedad) values (?)"_s, {32768}), Error::NumericOverflow);
    EXPECT_TRUE(desc.contains(u"sedad"_s));
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, NullStaysDistinctFromEmptyText) {
    db.execute(u"insert into socios (slicencia, snombre) values ('1', '')"_s);
    db.execute(u"insert into socios (slicencia, snombre) values ('2', Null)"_s);
    // Neither row passes: the first is equal to the empty text, and comparing Null gives no true
    // result, so Null does not count as different either.
    EXPECT_EQ(count(u"snombre <> ''"_s), 0);
    EXPECT_EQ(count(u"snombre = ''"_s), 1);
    EXPECT_EQ(count(u"snombre is null"_s), 1);
    EXPECT_EQ(count(u"snombre Is Not Null"_s), 1);
    db::Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    // operator[] keeps the two apart, a valid QVariant for empty text and an invalid one for Null,
    // while text() and number() flatten Null to an empty string and 0. Code that must tell them
    // apart has to use the first.
    EXPECT_TRUE(rs[u"snombre"_s].isValid());
    EXPECT_EQ(rs.text(u"snombre"_s), QString());
    rs.moveNext();
    EXPECT_FALSE(rs[u"snombre"_s].isValid());
    EXPECT_EQ(rs.text(u"snombre"_s), QString());
    EXPECT_EQ(rs.number(u"sedad"_s), 0.0);
}

TEST_F(DatabaseTest, BooleansAndDatesAreStoredAsTheEngineDid) {
    const QDateTime when(QDate(2025, 12, 31), QTime(10, 30));
    db.execute(u"insert into socios (slicencia, sactivo, salta) values ('1', ?, ?)"_s,
               {true, when});
    db.execute(u"insert into socios (slicencia, sactivo, salta) values ('2', False, "
               u"#12/31/2025#)"_s);
    // Adding 0 and calling cdbl turn the columns into plain expressions, so the stored numbers
    // come out instead of a boolean and a date. True is -1. A date counts days, with the time as a
    // fraction: 10:30 is 10.5 / 24 = 0.4375, which gives 46022.4375 for the first row.
    db::Recordset raw = db.openRecordset(
        u"select sactivo + 0 as b, cdbl(salta) as d from socios order by slicencia"_s);
    EXPECT_EQ(raw[u"b"_s].toInt(), -1);
    EXPECT_DOUBLE_EQ(raw[u"d"_s].toDouble(), 46022.4375);
    raw.moveNext();
    EXPECT_EQ(raw[u"b"_s].toInt(), 0);
    EXPECT_DOUBLE_EQ(raw[u"d"_s].toDouble(), 46022.0);

    db::Recordset rs = db.openRecordset(u"select * from socios where sactivo = True"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs[u"sactivo"_s], QVariant(true));
    EXPECT_EQ(rs[u"salta"_s].toDateTime(), when);
    // Date literals are month first and mean midnight, so the row at 10:30 is later than the
    // literal and the row at midnight is not.
    EXPECT_EQ(count(u"salta > #12/31/2025#"_s), 1);
    // To take a whole day, use from its midnight up to but not including the next one; this
    // catches both rows.
    EXPECT_EQ(count(u"salta >= #12/31/2025# and salta < #1/1/2026#"_s), 2);
    // Taking 1 from a date goes back one day: the rows become 30 December at 10:30 and at 0:00,
    // both before the literal.
    EXPECT_EQ(count(u"salta - 1 < #12/31/2025 10:00:00#"_s), 2);
    // A bound QDate stands for midnight, so it equals the second row alone.
    EXPECT_EQ(count(u"salta = ?"_s, {QDate(2025, 12, 31)}), 1);
}

TEST_F(DatabaseTest, AlterColumnWidensKeepingDataNameAndPlace) {
    db.execute(u"create table coldeta (codigo text(8), Comprobacion text(6), anilla text(15))"_s);
    db.execute(u"insert into coldeta values ('C1', 'abc', '26-1')"_s);
    db.execute(u"insert into coldeta values ('C2', Null, '26-2')"_s);
    // Opened before the column changes and read again at the end, so it has to outlive the change
    // of the table beneath it.
    db::Recordset open = db.openRecordset(u"select * from coldeta order by codigo"_s);

    // Names the column in lower case; the stored spelling, Comprobacion, and its place between the
    // other two must survive.
    db.execute(u"ALTER TABLE coldeta alter COLUMN comprobacion text(11) "_s);

    const db::TableDef def = db.tableDef(u"coldeta"_s);
    ASSERT_EQ(def.fields().size(), 3);
    EXPECT_EQ(def.fields()[1].name, u"Comprobacion"_s);
    EXPECT_EQ(def.fields()[1].size, 11);
    db.execute(u"update coldeta set comprobacion = '12345678901' where codigo = 'C2'"_s);
    EXPECT_DB_ERROR(db.execute(u"update coldeta set comprobacion = '123456789012'"_s),
                    Error::FieldTooSmall);
    // A recordset opened after it takes the new width, and so do its
    // assignments.
    db::Recordset wide = db.openRecordset(u"select * from coldeta order by codigo"_s);
    EXPECT_EQ(wide.fields()[1].size, 11);
    wide.edit();
    // Ten characters would not fit the old width of 6. The edit is then cancelled, so the checks
    // below see the rows without it.
    EXPECT_NO_THROW(wide.setValue(u"comprobacion"_s, u"1234567890"_s));
    wide.cancelUpdate();
    // A recordset opened before still finds its rows.
    EXPECT_EQ(open[u"Comprobacion"_s].toString(), u"abc"_s);
    open.moveNext();
    // This field was Null when the recordset was opened, so the value shown is read from the file
    // when the row is reached.
    EXPECT_EQ(open[u"comprobacion"_s].toString(), u"12345678901"_s);
    EXPECT_EQ(open[u"anilla"_s].toString(), u"26-2"_s);
}

TEST_F(DatabaseTest, DataDefinitionAsTheUpgradesWriteIt) {
    db.execute(u"CREATE TABLE config (confano text(4))"_s);
    db.execute(u"ALTER TABLE config add COLUMN codfed text(4) "_s);
    db.execute(u"ALTER TABLE  config  ADD COLUMN coef double"_s);
    EXPECT_TRUE(db.tableDef(u"config"_s).hasField(u"CODFED"_s));
    EXPECT_EQ(db.tableDef(u"config"_s).field(u"Coef"_s).type, FieldType::Double);
    // The message repeats the name as the statement wrote it, CodFed, and not as it is stored,
    // codfed.
    const QString desc = EXPECT_DB_ERROR(
        db.execute(u"ALTER TABLE config ADD COLUMN CodFed text(4)"_s), Error::FieldExists);
    EXPECT_TRUE(desc.contains(u"CodFed"_s));
    EXPECT_DB_ERROR(db.execute(u"ALTER TABLE nada ADD COLUMN x text(4)"_s), 3376);
    EXPECT_DB_ERROR(db.execute(u"CREATE TABLE CONFIG (a long)"_s), Error::TableExists);
    db.execute(u"ALTER TABLE config DROP COLUMN coef"_s);
    EXPECT_FALSE(db.tableDef(u"config"_s).hasField(u"coef"_s));
    // The index is there so that the drop below is tried on a table that has one.
    db.execute(u"CREATE INDEX porano ON config (confano)"_s);
    db.execute(u"DROP TABLE Config"_s);
    EXPECT_FALSE(db.hasTable(u"config"_s));
    // A text width of 300 is refused as a syntax error, with no separate error for the size.
    EXPECT_DB_ERROR(db.execute(u"CREATE TABLE x (a text(300))"_s), Error::SyntaxError);
}

TEST_F(DatabaseTest, NamesWithEnyeInAnyLetterCase) {
    // SQLite ignores letter case for ASCII letters alone, so Ñ and ñ in names have to be matched
    // by the layer; each statement here spells them differently from the table.
    db.execute(u"create table naespaña (año text(4), Coef double)"_s);
    db.execute(u"insert into NAESPAÑA (AÑO, coef) values ('2025', 1.5)"_s);
    db::Recordset rs = db.openRecordset(u"select Año, COEF from NaEspaña where AÑO = '2025'"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs[u"año"_s].toString(), u"2025"_s);
    EXPECT_DOUBLE_EQ(rs.number(u"coef"_s), 1.5);
}

// A statement naming a column beyond ASCII, run row after row, is read once
// and never makes the layer read the schema again; a change of the schema
// makes it read again, under the names the schema then holds.
TEST_F(DatabaseTest, StatementsWithEnyeAreReadOnceUntilTheSchemaChanges) {
    db.execute(u"create table camptos (AÑO text(4), Coef double)"_s);
    // The trace sits on one connection, so the counting works because this is the one db runs its
    // statements on.
    const auto c = db::Connection::acquire(db.path(), true);
    int schemaReads = 0;
    sqlite3_trace_v2(
        c->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* n, void* stmt, void*) {
            const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
            if (sql && std::strstr(sql, "table_info(")) {
                ++*static_cast<int*>(n);
            }
            return 0;
        },
        &schemaReads);
    const QString insert = u"insert into camptos (año, coef) values (?, ?)"_s;
    db.execute(insert, {u"2024"_s, 1.0});
    // The first insert may read the schema, so its count is the baseline and not zero.
    const int first = schemaReads;
    for (int i = 0; i < 50; ++i) {
        db.execute(insert, {u"2025"_s, 2.0});
        // A second statement between the inserts shows that the first stays read even when it was
        // not the last one run.
        db.execute(u"update socios set sedad = 1"_s);
    }
    EXPECT_EQ(schemaReads, first);

    db.execute(u"drop table camptos"_s);
    // Same table, but the column is now año instead of AÑO. The insert text is unchanged, so it
    // has to be resolved again against the new spelling.
    db.execute(u"create table camptos (año text(4), coef double)"_s);
    db.execute(insert, {u"2026"_s, 3.0});
    EXPECT_GT(schemaReads, first);
    // Taken off while schemaReads still exists, because the callback holds its address.
    sqlite3_trace_v2(c->handle(), 0, nullptr, nullptr);
    db::Recordset rs = db.openRecordset(u"select año from camptos"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs[u"año"_s].toString(), u"2026"_s);
}

TEST_F(DatabaseTest, TransactionsAreAllOrNothing) {
    db.begin();
    db.execute(u"insert into socios (slicencia) values ('1')"_s);
    // A refused statement does not end the transaction: the rollback that follows still has
    // something to undo, and it takes the first row with it.
    EXPECT_DB_ERROR(db.execute(u"insert into socios (slicencia) values ('12345678901')"_s),
                    Error::FieldTooSmall);
    db.rollback();
    EXPECT_EQ(count(), 0);

    db.begin();
    db.execute(u"insert into socios (slicencia) values ('1')"_s);
    // A begin inside a begin opens an inner level. Its rollback drops row 2 alone, and the outer
    // commit then keeps row 1.
    db.begin();
    db.execute(u"insert into socios (slicencia) values ('2')"_s);
    db.rollback();
    db.commit();
    EXPECT_EQ(count(), 1);
    // The commit above closed the last level, so one more has nothing to act on.
    EXPECT_DB_ERROR(db.commit(), 3034);
}

// A transaction that reads before it writes, begun while another copy is in
// the middle of a write, waits its turn instead of being refused at its
// first write; when the other copy holds the file longer than the wait, the
// refusal names the file. A transaction on a read-only handle takes no lock.
TEST_F(DatabaseTest, ATransactionWaitsItsTurnBehindAnotherCopysWrite) {
    db.execute(u"insert into socios (slicencia, sedad) values ('1', 0)"_s);
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(db.path().toUtf8().constData(), &otra), SQLITE_OK);
    // IMMEDIATE takes the write lock before the update runs. The transaction is left open on
    // purpose, to be ended by whoever called this.
    const auto escribiendo = [&] {
        ASSERT_EQ(sqlite3_exec(otra, "BEGIN IMMEDIATE; UPDATE socios SET snombre = 'OTRA'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    };

    escribiendo();
    // The other copy commits once this one is seen waiting for the file: the
    // engine asks the connection's busy handler, here one that says so and
    // waits as the program's own does.
    std::atomic<bool> esperando = false;
    // SQLite keeps one handler for each connection, so this one replaces the program's. Returning
    // 1 tries the lock again and 0 gives up; with 1 ms between tries, 20000 of them allow about 20
    // seconds.
    sqlite3_busy_handler(
        db::Connection::findOpen(db.path())->handle(),
        [](void* e, int veces) {
            *static_cast<std::atomic<bool>*>(e) = true;
            sqlite3_sleep(1);
            return veces < 20000 ? 1 : 0;
        },
        &esperando);
    // The wait has an end as well: if the handler is never called, the commit still comes after
    // about 20 seconds, and the check on esperando fails instead of the test hanging.
    std::thread termina([otra, &esperando] {
        for (int i = 0; i < 20000 && !esperando; ++i) {
            sqlite3_sleep(1);
        }
        sqlite3_exec(otra, "COMMIT", nullptr, nullptr, nullptr);
    });
    // Reading sedad and writing it back plus one is the case that goes wrong if the lock is not
    // held from the start: the value read could be out of date by the time of the write.
    EXPECT_NO_THROW({
        db::Transaction t(db);
        db::Reader r = db.read(u"select sedad from socios"_s);
        EXPECT_TRUE(r.next());
        db.execute(u"update socios set sedad = ?"_s, {r.number(0) + 1});
        t.commit();
    });
    // Joined before esperando goes out of scope and before otra is used again from this thread.
    termina.join();
    EXPECT_TRUE(esperando);
    // Both writes must be there, the other copy's name and this one's 0 + 1, so neither has
    // overwritten the other.
    db::Reader r = db.read(u"select snombre, sedad from socios"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"OTRA"_s);
    EXPECT_EQ(r.number(1), 1);

    // Held longer than the program waits: refused, naming the file.
    escribiendo();
    // Setting a timeout also removes the handler above, since a connection has one or the other;
    // 50 ms keeps the refusal quick.
    sqlite3_busy_timeout(db::Connection::findOpen(db.path())->handle(), 50);
    // Braces, because with parentheses the text could be read as declaring a variable called db.
    const QString texto = EXPECT_DB_ERROR(db::Transaction{db}, 3218);
    EXPECT_TRUE(texto.contains(u"test.mdb"_s)) << texto.toStdString();
    // A Transaction that could not begin must leave the handle outside one.
    EXPECT_FALSE(db.inTransaction());
    // Reads on a read-only handle of the file are not held up.
    Database lectura = Database::open(path(u"test.mdb"), Database::Mode::ReadOnly);
    {
        db::Transaction t(lectura);
        EXPECT_EQ(count(), 1);
        t.commit();
    }
    sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(otra);
}

// A backup of a file the program holds open takes what is committed, never
// what a transaction has not finished, and replaces an older copy whole.
TEST_F(DatabaseTest, AnOpenFileIsCopiedAsCommitted) {
    db.execute(u"insert into socios (slicencia) values ('1')"_s);
    const QString target = path(u"copia.mdb");
    // Junk stands at the target beforehand, so a copy that did not replace it whole would not open
    // as a database below.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older copy");
    old.close();

    db.begin();
    // Written but not committed: this row must not reach the copy, though it goes through the same
    // connection.
    db.execute(u"insert into socios (slicencia) values ('2')"_s);
    bool wasOpen = false;
    QString error;
    ASSERT_TRUE(Database::copyOpenFile(path(u"test.mdb"), target, wasOpen, &error))
        << error.toStdString();
    EXPECT_TRUE(wasOpen);
    db.rollback();

    Database copy = Database::open(target, Database::Mode::ReadOnly);
    db::Recordset rs = copy.openRecordset(u"select slicencia from socios"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(u"slicencia"_s), u"1"_s);
    // The name with .partial must be gone once the copy has succeeded.
    EXPECT_FALSE(QFile::exists(target + u".partial"_s));

    // A file nobody holds open is left for a plain copy.
    Database::create(path(u"otra.mdb")).close();
    // False here is not a failure: wasOpen, still true from the call above and now reset, tells
    // the caller that nobody holds the file. Nothing is created at the target.
    EXPECT_FALSE(Database::copyOpenFile(path(u"otra.mdb"), path(u"x.mdb"), wasOpen));
    EXPECT_FALSE(wasOpen);
    EXPECT_FALSE(QFile::exists(path(u"x.mdb")));
}

TEST_F(DatabaseTest, ActionStatementsOfTheDialect) {
    for (int i = 1; i <= 5; ++i) {
        db.execute(u"insert into socios (slicencia, snombre, sedad) values (?, ?, ?)"_s,
                   {QString::number(i), QString(u"Socio "_s + QString::number(i)), i * 10});
    }
    // The ages are 10 to 50 by tens. Mod 20 turns the first four into 10, 0, 10, 0 and leaves the
    // fifth at 50, so 4 rows change and two are zero.
    EXPECT_EQ(db.execute(u"update socios set sedad = sedad Mod 20 where slicencia <> '5'"_s), 4);
    EXPECT_EQ(count(u"sedad = 0"_s), 2);
    // Ordering downwards before taking two gives rows 5 and 4. The new table takes the type and
    // the width of 30 from its source column.
    EXPECT_EQ(db.execute(u"SELECT TOP 2 slicencia, snombre INTO copia FROM socios ORDER BY "
                         u"slicencia DESC"_s),
              2);
    const db::TableDef copy = db.tableDef(u"copia"_s);
    EXPECT_EQ(copy.field(u"snombre"_s).type, FieldType::Text);
    EXPECT_EQ(copy.field(u"snombre"_s).size, 30);
    db::Recordset rs = db.openRecordset(u"copia"_s);
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text(u"slicencia"_s), u"5"_s);
    EXPECT_DB_ERROR(db.execute(u"select slicencia into copia from socios"_s), Error::TableExists);
    // Text in double quotes is a literal in this dialect, where standard SQL would read a name.
    // Two of the five rows go, which leaves 3 for the next delete.
    EXPECT_EQ(db.execute(u"DELETE * FROM socios WHERE slicencia IN ('1', \"2\")"_s), 2);
    EXPECT_EQ(db.execute(u"delete from socios"_s), 3);
    EXPECT_DB_ERROR(db.execute(u"select * from socios"_s), 3065);
    EXPECT_DB_ERROR(db.execute(u"insert into nada values (1)"_s), Error::TableNotFound);
    // An unknown name in an expression or assignment counts as a parameter without a value, so the
    // error is about parameters and not about a column.
    EXPECT_DB_ERROR(db.execute(u"update socios set nada = 1"_s), Error::FewParameters);
}

TEST_F(DatabaseTest, AQuoteInABoundValueNeverEndsALiteral) {
    const QString name = u"O'Brien'); drop table socios; --"_s;
    // Cut to 30 characters because that is the width of snombre. The same value then goes through
    // the three routes that bind one: execute, openRecordset and findFirst.
    db.execute(u"insert into socios (slicencia, snombre) values (?, ?)"_s, {u"1"_s, name.left(30)});
    EXPECT_TRUE(db.hasTable(u"socios"_s));
    db::Recordset rs =
        db.openRecordset(u"select * from socios where snombre = ?"_s, {name.left(30)});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_TRUE(rs.findFirst(u"snombre = ?"_s, {name.left(30)}));
}

} // namespace

namespace {

TEST_F(DatabaseTest, EveryColumnTypeOfTheDialect) {
    const struct {
        const char16_t* type;
        FieldType expected;
        int size;
    } cases[] = {
        {u"text(15)", FieldType::Text, 15}, {u"TEXT", FieldType::Text, 255},
        {u"memo", FieldType::Memo, 0},      {u"byte", FieldType::Byte, 1},
        {u"short", FieldType::Integer, 2},  {u"integer", FieldType::Long, 4},
        {u"long", FieldType::Long, 4},      {u"single", FieldType::Single, 4},
        {u"double", FieldType::Double, 8},  {u"currency", FieldType::Currency, 8},
        {u"datetime", FieldType::Date, 8},  {u"date", FieldType::Date, 8},
        {u"yesno", FieldType::Boolean, 1},  {u"bit", FieldType::Boolean, 1},
        {u"counter", FieldType::Long, 4},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Tables are numbered in the order of the cases, and the checks below rely on it: t3 is
        // memo, t4 is byte and t15 is counter. A new case belongs at the end of the list.
        const QString table = u"t%1"_s.arg(++n);
        db.execute(u"create table %1 (c %2)"_s.arg(table, QStringView(c.type).toString()));
        const db::Field f = db.tableDef(table).field(u"C"_s);
        EXPECT_EQ(f.type, c.expected) << QStringView(c.type).toString().toStdString();
        EXPECT_EQ(f.size, c.size) << QStringView(c.type).toString().toStdString();
    }
    // A memo keeps leading zeros: its column has text affinity.
    db.execute(u"insert into t3 (c) values (?)"_s, {u"0012"_s});
    EXPECT_EQ(db.openRecordset(u"t3"_s).text(u"c"_s), u"0012"_s);
    // One above the largest value that a byte holds, 255.
    EXPECT_DB_ERROR(db.execute(u"insert into t4 (c) values (256)"_s), Error::NumericOverflow);
    // A counter numbers the rows it is given.
    db.execute(u"insert into t15 default values"_s);
    db.execute(u"insert into t15 default values"_s);
    // Highest first, so the row in front carries the second number given out.
    db::Recordset counter = db.openRecordset(u"select * from t15 order by c desc"_s);
    EXPECT_EQ(counter[u"c"_s].toInt(), 2);
    EXPECT_DB_ERROR(db.execute(u"create table bad (c varchar2)"_s), Error::SyntaxError);
}

TEST_F(DatabaseTest, SelectIntoNamesComputedColumnsAsTheEngine) {
    db.execute(u"insert into socios (slicencia, sedad) values ('1', 30)"_s);
    db.execute(u"select slicencia, sedad * 2, sedad + 1 as mas into calc from socios"_s);
    const db::TableDef def = db.tableDef(u"calc"_s);
    ASSERT_EQ(def.fields().size(), 3);
    // A computed column without a name gets one from the engine, Expr1000; the alias mas is kept
    // as written.
    EXPECT_EQ(def.fields()[1].name, u"Expr1000"_s);
    EXPECT_EQ(def.fields()[2].name, u"mas"_s);
    EXPECT_EQ(db.openRecordset(u"calc"_s)[u"Expr1000"_s].toInt(), 60);
}

} // namespace

// A writer reads its statement once; what a row does not bind again stays
// as the last row bound it (moved with the writer), and a refused row leaves
// it ready for the next.
TEST_F(DatabaseTest, AWriterWritesRowAfterRowRebindingOnlyWhatChanges) {
    db::Writer primero =
        db.writer(u"insert into socios (slicencia, snombre, sedad) values (?, ?, ?)"_s);
    primero.bindAll({u"1"_s, u"ANA"_s, 30});
    EXPECT_EQ(primero.run(), 1);
    db::Writer w = std::move(primero);
    // Just the first value is bound again, so the name and the age must still be those of row 1:
    // the result is 2|ANA|30.
    w.bind(0, u"2"_s);
    EXPECT_EQ(w.run(), 1);
    w.bind(0, u"12345678901"_s);
    const QString desc = EXPECT_DB_ERROR(w.run(), Error::FieldTooSmall);
    EXPECT_TRUE(desc.contains(u"slicencia"_s)) << desc.toStdString();
    // After the refusal one new value is enough; the other bindings are still in place.
    w.bind(0, u"3"_s);
    // An invalid QVariant binds Null, which text() later gives as empty: hence 3|ANA| at the end.
    w.bind(2, QVariant());
    EXPECT_EQ(w.run(), 1);
    // Positions count from zero, so three parameters end at 2.
    EXPECT_DB_ERROR(w.bind(3, u"x"_s), Error::ItemNotFound);

    db::Reader r = db.read(u"select slicencia, snombre, sedad from socios order by slicencia"_s);
    QStringList filas;
    while (r.next()) {
        filas << r.text(0) + u'|' + r.text(1) + u'|' + r.text(2);
    }
    EXPECT_EQ(filas, (QStringList{u"1|ANA|30"_s, u"2|ANA|30"_s, u"3|ANA|"_s}));

    db::Writer cambio = db.writer(u"update socios set sedad = ? where snombre = ?"_s);
    cambio.bindAll({40, u"ANA"_s});
    EXPECT_EQ(cambio.run(), 3);
    EXPECT_EQ(count(u"sedad = 40"_s), 3);
}

TEST_F(DatabaseTest, AWriterIsOnlyForActionStatementsOnAWritableFile) {
    // A select is refused with the same number that execute gives it. Creating a table and select
    // into are valid statements for execute, but a writer does not take them.
    EXPECT_DB_ERROR(db.writer(u"select * from socios"_s), 3065);
    EXPECT_DB_ERROR(db.writer(u"create table otra (a text(5))"_s), Error::InvalidArgument);
    EXPECT_DB_ERROR(db.writer(u"select * into copia from socios"_s), Error::InvalidArgument);
    Database lectura = Database::open(path(u"test.mdb"), Database::Mode::ReadOnly);
    EXPECT_DB_ERROR(lectura.writer(u"delete from socios"_s), Error::ReadOnly);
}

// Readers and writers take the statements given back by those before them:
// one taken again binds nothing of its last use, two of the same text at
// once do not share one, and one read before the schema changed is not taken.
TEST_F(DatabaseTest, AStatementTakenAgainHoldsNothingOfItsLastUse) {
    const QString insert = u"insert into socios (slicencia, snombre, sedad) values (?, ?, ?)"_s;
    {
        db::Writer w = db.writer(insert);
        w.bindAll({u"1"_s, u"ANA"_s, 30});
        w.run();
    }
    // The name is left unbound on purpose. If the bindings of the last use were still there, this
    // row would be another ANA and the count of Null names would be 0.
    db::Writer otro = db.writer(insert);
    otro.bind(0, u"2"_s);
    otro.bind(2, 40);
    otro.run();
    EXPECT_EQ(count(u"snombre is null"_s), 1);

    const QString porEdad = u"select slicencia from socios where sedad = ?"_s;
    db::Reader treinta = db.read(porEdad, {30});
    ASSERT_TRUE(treinta.next());
    {
        // Same text while treinta is in the middle of its pass. On a shared statement this would
        // restart it with 40, and treinta would then read 2 instead of 1.
        db::Reader cuarenta = db.read(porEdad, {40});
        ASSERT_TRUE(cuarenta.next());
        EXPECT_EQ(cuarenta.text(0), u"2"_s);
    }
    EXPECT_EQ(treinta.text(0), u"1"_s);
    EXPECT_FALSE(treinta.next());

    const QString marca = u"select a from marcas"_s;
    db.execute(u"create table marcas (a short)"_s);
    db.execute(u"insert into marcas values (-1)"_s);
    {
        db::Reader r = db.read(marca);
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.value(0).typeId(), QMetaType::Int);
    }
    db.execute(u"drop table marcas"_s);
    db.execute(u"create table marcas (a yesno)"_s);
    db.execute(u"insert into marcas values (-1)"_s);
    // The text and the stored -1 are the same as before but the column is now yesno. A statement
    // kept from the old schema would still give an Int instead of true.
    db::Reader r = db.read(marca);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0), QVariant(true));
}

// Texts are bound with their end marked; one holding a zero keeps every
// character.
TEST_F(DatabaseTest, ATextHoldingAZeroKeepsItsLength) {
    // The zero is added as a QChar in the middle; a length found by looking for the end mark would
    // stop at AB. The second value puts an Ñ in front, so that text beyond ASCII is tried as well.
    const QString conCero = u"AB"_s + QChar(u'\0') + u"CD"_s;
    db.execute(u"insert into socios (slicencia, snombre) values (?, ?)"_s,
               {conCero, QString(u"Ñ"_s + conCero)});
    db::Reader r = db.read(u"select slicencia, snombre from socios"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), conCero);
    EXPECT_EQ(r.text(1), QString(u"Ñ"_s + conCero));
}

// A long pass reads a stored text's bytes in place; Null and numbers are
// left to value().
TEST_F(DatabaseTest, AReaderGivesTheBytesOfAStoredTextOnly) {
    db.execute(u"insert into socios (slicencia, snombre, sedad) values ('7', 'Peña', 30)"_s);
    db.execute(u"insert into socios (slicencia, sedad) values ('8', null)"_s);
    db::Reader r = db.read(u"select snombre, sedad from socios order by slicencia"_s);
    // A view, not a copy: it points into the current row, so it is used before the next call to
    // next().
    QByteArrayView b;
    ASSERT_TRUE(r.next());
    ASSERT_TRUE(r.storedText(0, b));
    EXPECT_EQ(QString::fromUtf8(b), u"Peña"_s);
    EXPECT_FALSE(r.storedText(1, b));
    EXPECT_EQ(r.value(1).toInt(), 30);
    ASSERT_TRUE(r.next());
    EXPECT_FALSE(r.storedText(0, b));
    EXPECT_FALSE(r.storedText(1, b));
}

// A stored number of a number column is read as number() reads it; Null, a
// text, a boolean and a date are left to value().
TEST_F(DatabaseTest, AReaderGivesTheStoredNumberOfANumberColumnOnly) {
    db.execute(u"insert into socios (slicencia, sedad, scuota, salta, sactivo) "
               u"values ('1', 7, 1.5, ?, true)"_s,
               {QDateTime(QDate(2024, 5, 6), QTime(0, 0))});
    db.execute(u"insert into socios (slicencia, scuota) values ('2', -2)"_s);
    db::Reader r = db.read(
        u"select sedad, scuota, slicencia, sactivo, salta from socios order by slicencia"_s);
    // Kept in row order, because a reader moves forward and cannot go back. The case for row 2,
    // column 0 is the Null one, the age that the second insert leaves out.
    const struct {
        int fila, columna;
        bool numero;
        double valor;
    } casos[] = {{1, 0, true, 7},  {1, 1, true, 1.5}, {1, 2, false, 0}, {1, 3, false, 0},
                 {1, 4, false, 0}, {2, 0, false, 0},  {2, 1, true, -2}};
    int fila = 0;
    for (const auto& c : casos) {
        // Steps on until the reader stands on the row of the case: once for the first case, not at
        // all for the others of row 1, once more for row 2.
        for (; fila < c.fila; ++fila)
            ASSERT_TRUE(r.next()) << c.fila;
        double x = 0;
        EXPECT_EQ(r.storedNumber(c.columna, x), c.numero) << c.fila << " " << c.columna;
        // The number is looked at just when the call said there is one.
        if (c.numero) {
            EXPECT_EQ(x, c.valor) << c.fila << " " << c.columna;
        }
    }
    // Still on row 2, where the age is Null: number() gives 0 for it, while storedNumber() gave
    // false.
    EXPECT_EQ(r.number(0), 0.0);
}
