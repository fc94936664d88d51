/*
 * Reads Access files through db::Database and checks names, field types and sizes, rows, dates,
 * and the errors given for writes and for damage. The tests on AccessFileTest need the shared
 * sample folder and are skipped without it; the damaged-file test makes its own inputs and adds
 * mangled samples when the folder is there. db::AccessSource's limits are static state, so the
 * code that lowers them first saves the old pair and puts it back afterwards. readEverything turns
 * a pass over a whole file into an empty string or a checked format error.
 */
#include "DbTestSupport.h"

#include "platform/db/AccessSource.h"
#include "platform/db/Error.h"
#include "tests/support/TestEnv.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using db::Error;
using db::FieldType;

namespace {

// GTEST_SKIP in SetUp keeps the test body from running, so a body may use folder without checking
// it for empty.
class AccessFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testenv::sharedTestData();
        if (folder.isEmpty()) {
            GTEST_SKIP() << "shared test data folder (../shared/testdata) is absent: Access "
                            "files not read";
        }
        // The closing slash is part of the value: tests append bare file names to it.
        folder += u"/access/"_s;
    }
    QString folder;
};

TEST_F(AccessFileTest, ReadsTablesFieldsAndRowsOfAnMdb) {
    db::Database nwind = db::Database::open(folder + u"nwind.mdb"_s);
    EXPECT_TRUE(nwind.isReadOnly());
    EXPECT_TRUE(nwind.tableNames().contains(u"Shippers"_s));
    // The engine's own catalogue table stays out of the list of names.
    EXPECT_FALSE(nwind.tableNames().contains(u"MSysObjects"_s));
    // Asked for in lower case on purpose: a table is found whatever the letter case, and so are
    // the fields read below.
    const db::TableDef def = nwind.tableDef(u"shippers"_s);
    ASSERT_EQ(def.fields().size(), 3);
    EXPECT_EQ(def.fields()[0].name, u"ShipperID"_s);
    EXPECT_EQ(def.fields()[0].type, FieldType::Long);
    EXPECT_EQ(def.fields()[1].type, FieldType::Text);
    EXPECT_EQ(def.fields()[1].size, 40);
    EXPECT_EQ(def.fields()[2].size, 24);

    // The bound 1 drops one of the three shippers, and the order by company puts Federal Shipping,
    // id 3, ahead of United Package.
    db::Recordset rs = nwind.openRecordset(
        u"select * from Shippers where ShipperID > ? order by CompanyName"_s, {1});
    EXPECT_FALSE(rs.updatable());
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text(u"CompanyName"_s), u"Federal Shipping"_s);
    EXPECT_EQ(rs[u"shipperid"_s].toInt(), 3);
    rs.moveNext();
    EXPECT_EQ(rs.text(u"companyname"_s), u"United Package"_s);
    // The cursor stands on the second row and the match is the first one, so findFirst has to
    // search from the top and not from where it is.
    EXPECT_TRUE(rs.findFirst(u"Phone like '*9931'"_s));
    EXPECT_EQ(rs.text(u"CompanyName"_s), u"Federal Shipping"_s);

    // A bare table name, here in brackets, opens the whole table instead of a select.
    db::Recordset whole = nwind.openRecordset(u"[Shippers]"_s);
    EXPECT_EQ(whole.recordCount(), 3);
    EXPECT_TRUE(whole.findFirst(u"CompanyName = 'SPEEDY EXPRESS'"_s));

    // Writes are refused on both routes, the SQL statement and the recordset's edit().
    EXPECT_DB_ERROR(nwind.execute(u"delete from Shippers"_s), Error::ReadOnly);
    EXPECT_DB_ERROR(whole.edit(), Error::ReadOnly);
    // A second handle opens it read-only too, as the first did.
    db::Database again = db::Database::open(folder + u"nwind.mdb"_s);
    EXPECT_TRUE(again.isReadOnly());
    EXPECT_DB_ERROR(again.execute(u"update Shippers set Phone = '1'"_s), Error::ReadOnly);

    // A table whose name has letters beyond ASCII.
    db::Recordset sales = nwind.openRecordset(u"select * from [UMSÄTZE] where OrderID = 10330"_s);
    ASSERT_EQ(sales.recordCount(), 1);
    EXPECT_EQ(sales[u"OrderDate"_s].toDateTime(), QDateTime(QDate(1994, 11, 16), QTime(0, 0)));
    EXPECT_EQ(sales.text(u"ShipAddress"_s), u"Carrera 52 con Ave. Bolívar #65-98 Llano Largo"_s);
}

TEST_F(AccessFileTest, ReadsAnAccdbWithDatesAndCurrency) {
    db::Database sample =
        db::Database::open(folder + u"ASampleDatabase.accdb"_s, db::Database::Mode::ReadOnly);
    const db::TableDef def = sample.tableDef(u"Asset Items"_s);
    EXPECT_EQ(def.field(u"asset no"_s).size, 5);
    EXPECT_EQ(def.field(u"Acquired"_s).type, FieldType::Date);
    EXPECT_EQ(def.field(u"Cost"_s).type, FieldType::Currency);
    EXPECT_EQ(def.field(u"Comments"_s).type, FieldType::Memo);
    db::Recordset rs =
        sample.openRecordset(u"select * from [Asset Items] where [Asset No] = '30050'"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs[u"Acquired"_s].toDateTime(), QDateTime(QDate(1997, 9, 2), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(rs.number(u"Cost"_s), 1995.5);
    EXPECT_EQ(rs.text(u"Make"_s), u"GEO Rocket"_s);
    // A name with a space is taken bare when it is the whole argument; inside a select, as above,
    // it needs brackets.
    EXPECT_EQ(sample.openRecordset(u"Asset Items"_s).recordCount(), 65);
}

TEST_F(AccessFileTest, ReadsDatesOfAnyYearAndLineBreaksOfAnAccess2000File) {
    db::Database dates = db::Database::open(folder + u"DateTestDatabase.mdb"_s);
    db::Recordset d = dates.openRecordset(u"select * from DateTest order by IDCol"_s);
    // Listed in IDCol order, since the loop walks the recordset beside it. Row 5 holds backslashes
    // and letters as plain characters, row 6 a real carriage return and line feed; neither may
    // turn into the other.
    const struct {
        int id;
        QDate date; // DateTimeCol
        const char16_t* longText;
    } rows[] = {
        {1, QDate(2021, 12, 2), u"Hello"},
        {2, QDate(9999, 1, 1), u"Year 9999"},
        {3, QDate(1898, 1, 1), u"Pre-1900 years"},
        {4, QDate(632, 1, 1), u"Pre-1000 years"},
        {5, QDate(2021, 12, 2), u"Escaped new line \\r\\n in field"},
        {6, QDate(2021, 12, 2), u"New line\r\nin field"},
    };
    ASSERT_EQ(d.recordCount(), qint64(std::size(rows)));
    for (const auto& r : rows) {
        EXPECT_EQ(d[u"IDCol"_s].toInt(), r.id);
        EXPECT_EQ(d[u"DateTimeCol"_s].toDateTime(), QDateTime(r.date, QTime(0, 0))) << r.id;
        EXPECT_EQ(d.text(u"LongTextCol"_s), QStringView(r.longText).toString()) << r.id;
        d.moveNext();
    }
    // Dates before 1900 must still compare in order: two rows lie under the bound, as 1898 and 632
    // do in the table above.
    EXPECT_EQ(
        dates.openRecordset(u"select * from DateTest where DateCol < #1/1/1900#"_s).recordCount(),
        2);
    EXPECT_EQ(dates.tableDef(u"datetest"_s).field(u"ShortTextCol"_s).size, 255);
}

// Opens a damaged Access file and reads each of its tables: it either reads,
// or stops with the format error naming the file; never longer than the
// bound, never a crash. Gives the error's text, or empty when all was read.
QString readEverything(const QString& path) {
    try {
        db::Database file = db::Database::open(path);
        for (const QString& table : file.tableNames()) {
            db::Recordset rs = file.openRecordset(u"select * from [%1]"_s.arg(table));
            while (!rs.eof()) {
                rs.moveNext();
            }
        }
    } catch (const Error& e) {
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that gives a QString.
        EXPECT_EQ(e.number(), Error::UnrecognizedFormat) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        return e.description();
    }
    return {};
}

// Cuts the time limit to 2000 ms for each test and leaves the byte limit alone. TearDown runs even
// after a failed ASSERT, so the old limits come back for later tests.
class DamagedAccessFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: the next line takes its byte limit from saved_.
        saved_ = db::AccessSource::limits();
        db::AccessSource::setLimits({2000, saved_.bytes});
    }
    void TearDown() override { db::AccessSource::setLimits(saved_); }
    // Gives the full path of the new file. The QFile closes as it goes out of scope, so the bytes
    // are written out before the caller opens the path.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
    db::AccessSource::Limits saved_;
};

TEST_F(DamagedAccessFileTest, ADamagedFileStopsWithinTheBoundWithAMessageNamingIt) {
    // A header of the engine's files over pages of nothing, or of noise.
    QByteArray header(4096 * 8, '\0');
    // The length 4 is needed because the bytes begin with a zero: read as a C string they would be
    // empty, and replace would then cut four bytes out and shift the rest.
    header.replace(0, 4, QByteArray("\x00\x01\x00\x00", 4));
    header.replace(4, 15, "Standard Jet DB");
    header[0x14] = 1;
    QByteArray noise = header;
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(18);
    // Starts at 0x80 so that the header bytes written above stay as they are and the noise follows
    // them.
    for (qsizetype i = 0x80; i < noise.size(); ++i) {
        noise[i] = char(random.bounded(256));
    }
    QList<std::pair<QString, QByteArray>> files{{u"ceros.mdb"_s, header}, {u"ruido.mdb"_s, noise}};
    const QString shared = testenv::sharedTestData();
    if (!shared.isEmpty()) {
        // The start of a newer file, cut where its catalogue used to send the
        // reader round the same pages for minutes.
        QFile accdb(shared + u"/access/ASampleDatabase.accdb"_s);
        ASSERT_TRUE(accdb.open(QIODevice::ReadOnly));
        files.append({u"Reloj.mdb"_s, accdb.read(437971)});
        QFile nwind(shared + u"/access/nwind.mdb"_s);
        ASSERT_TRUE(nwind.open(QIODevice::ReadOnly));
        QByteArray garbled = nwind.readAll();
        for (int i = 0; i < 400; ++i) {
            // Positions run from 4096 to the last byte: the first 4096 bytes stay whole, so the
            // file still opens like a real one and the damage is met further in.
            garbled[4096 + random.bounded(garbled.size() - 4096)] = char(random.bounded(256));
        }
        files.append({u"garbled.mdb"_s, garbled});
    }
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        QElapsedTimer timer;
        timer.start();
        // The returned text is not needed here, as readEverything makes its own checks on the
        // error; a file that reads to the end passes too.
        readEverything(write(name, bytes));
        // The catalogue and each table have the bound: a few tables here.
        EXPECT_LT(timer.elapsed(), 15000);
    }
}

TEST_F(AccessFileTest, ATableLargerThanTheBoundStopsWithAMessageNamingFileAndTable) {
    const db::AccessSource::Limits saved = db::AccessSource::limits();
    // The other way round from the fixture above: the time limit stays and the byte limit drops to
    // 2000. Opening the file must still work; the refusal is expected when Customers is read.
    db::AccessSource::setLimits({saved.milliseconds, 2000});
    const QString path = folder + u"nwind.mdb"_s;
    db::Database nwind = db::Database::open(path);
    // The checks inside do not leave the function when they fail, so the limits are still restored
    // at the end.
    try {
        nwind.openRecordset(u"select * from Customers"_s);
        ADD_FAILURE() << "read past the bound";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), Error::UnrecognizedFormat);
        EXPECT_EQ(e.description(),
                  u"El archivo '%1' está dañado o es demasiado grande: la tabla 'Customers' no "
                  u"cabe en lo que se puede leer de una tabla."_s.arg(path));
        // Nor is the table left behind empty, as if it had no rows.
        EXPECT_DB_ERROR(nwind.openRecordset(u"select * from Customers"_s),
                        Error::UnrecognizedFormat);
    }
    db::AccessSource::setLimits(saved);
}

} // namespace
