#include "DbTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/DeferredKeys.h"
#include "platform/db/Error.h"

#include <QSet>
#include <optional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using db::Error;
using db::Recordset;

namespace {

class RecordsetTest : public DbTest {
protected:
    void SetUp() override {
        db.execute(u"create table socios (slicencia text(10), snombre text(30), sclub text(4), "
                   u"sedad short)"_s);
        fill();
    }

    void fill() {
        const char16_t* names[] = {u"Ana", u"Bea", u"Carlos", u"Dámaso", u"Elena"};
        for (int i = 0; i < 5; ++i) {
            db.execute(u"insert into socios values (?, ?, ?, ?)"_s,
                       {u"L%1"_s.arg(5 - i), QStringView(names[i]).toString(),
                        i % 2 ? u"C2"_s : u"C1"_s, 20 + i});
        }
    }

    static QString walk(Recordset& rs, const char16_t* field = u"snombre") {
        QStringList out;
        if (rs.recordCount() > 0) {
            rs.moveFirst();
        }
        while (!rs.eof()) {
            out << rs.text(QStringView(field).toString());
            rs.moveNext();
        }
        return out.join(u',');
    }
};

TEST_F(RecordsetTest, NavigatesInTheStatementOrder) {
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    EXPECT_TRUE(rs.updatable());
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.absolutePosition(), 0);
    EXPECT_EQ(rs[u"SNOMBRE"_s].toString(), u"Elena"_s);
    rs.moveLast();
    EXPECT_EQ(rs.text(u"snombre"_s), u"Ana"_s);
    EXPECT_EQ(rs.absolutePosition(), 4);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.absolutePosition(), -1);
    EXPECT_DB_ERROR(rs.value(u"snombre"_s), Error::NoCurrentRecord);
    EXPECT_DB_ERROR(rs.moveNext(), Error::NoCurrentRecord);
    rs.movePrevious();
    EXPECT_EQ(rs.text(u"snombre"_s), u"Ana"_s);
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_DB_ERROR(rs.movePrevious(), Error::NoCurrentRecord);
    rs.setAbsolutePosition(2);
    EXPECT_EQ(rs.text(u"snombre"_s), u"Carlos"_s);
    EXPECT_DB_ERROR(rs.value(u"nada"_s), Error::ItemNotFound);
    EXPECT_EQ(walk(rs), u"Elena,Dámaso,Carlos,Bea,Ana"_s);
}

TEST_F(RecordsetTest, EmptyRecordsetIsAtBothEnds) {
    Recordset rs = db.openRecordset(u"select * from socios where sclub = ?"_s, {u"C9"_s});
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_DB_ERROR(rs.moveFirst(), Error::NoCurrentRecord);
    EXPECT_DB_ERROR(rs.edit(), Error::NoCurrentRecord);
    EXPECT_FALSE(rs.findFirst(u"sclub = 'C1'"_s));
    EXPECT_TRUE(rs.noMatch());
}

// The walk a window's opening makes: from the first row, or, on a table
// without rows, straight to the end without the engine's error; also after
// the last row was deleted.
TEST_F(RecordsetTest, MoveFirstIfAnyStartsAWalkOnAnyTable) {
    Recordset vacio = db.openRecordset(u"select * from socios where sclub = ?"_s, {u"C9"_s});
    EXPECT_FALSE(vacio.moveFirstIfAny());
    EXPECT_TRUE(vacio.eof());
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    rs.moveLast();
    EXPECT_TRUE(rs.moveFirstIfAny());
    EXPECT_EQ(rs.text(u"snombre"_s), u"Elena"_s);
    while (rs.moveFirstIfAny()) {
        rs.deleteRecord();
    }
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
}

TEST_F(RecordsetTest, FindsWithCriteriaAndBoundValues) {
    Recordset rs = db.openRecordset(u"select * from socios order by snombre"_s);
    EXPECT_TRUE(rs.findFirst(u"sclub = 'c2'"_s));
    EXPECT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.text(u"snombre"_s), u"Bea"_s);
    EXPECT_TRUE(rs.findNext(u"sclub = ?"_s, {u"C2"_s}));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Dámaso"_s);
    EXPECT_FALSE(rs.findNext(u"sclub = ?"_s, {u"C2"_s}));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(rs.text(u"snombre"_s), u"Dámaso"_s); // stays where it was
    EXPECT_TRUE(rs.findPrevious(u"sclub = 'C2'"_s));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Bea"_s);
    EXPECT_TRUE(rs.findLast(u"sclub = 'C1'"_s));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Elena"_s);
    EXPECT_TRUE(rs.findFirst(u"snombre = ?"_s, {u"DÁMASO  "_s}));
    EXPECT_FALSE(rs.findFirst(u"snombre = ?"_s, {u"DAMASO"_s}));
    EXPECT_TRUE(rs.findFirst(u"trim(slicencia) = ? and sedad > 21"_s, {u"l2"_s}));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Dámaso"_s);
    EXPECT_TRUE(rs.findFirst(u"snombre like 'c*'"_s));
    EXPECT_FALSE(rs.findFirst(u"snombre = ?"_s, {u"x' or '1'='1"_s}));
    EXPECT_DB_ERROR(rs.findFirst(u"snombre = 'x"_s), Error::SyntaxErrorInCriteria);
    EXPECT_DB_ERROR(rs.findFirst(u"snombre = = 'x'"_s), Error::SyntaxErrorInCriteria);
}

TEST_F(RecordsetTest, AddEditAndDeleteThroughTheRecordset) {
    Recordset rs = db.openRecordset(u"select * from socios where sclub = 'C1' order by snombre"_s);
    ASSERT_EQ(rs.recordCount(), 3);
    const db::Bookmark first = rs.bookmark();

    rs.addNew();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::AddNew);
    rs.setValue(u"slicencia"_s, u"L9"_s);
    rs.setValue(u"snombre"_s, u"Aaron"_s);
    rs.setValue(u"sedad"_s, u"30"_s);
    rs.update();
    // The current row stays; the new one is at the end and findable.
    EXPECT_EQ(rs.bookmark(), first);
    EXPECT_EQ(rs.recordCount(), 4);
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs.text(u"snombre"_s), u"Aaron"_s);
    EXPECT_EQ(rs[u"sedad"_s].toInt(), 30);
    EXPECT_EQ(rs[u"sclub"_s], QVariant()); // not set: Null
    rs.moveFirst();
    EXPECT_TRUE(rs.findFirst(u"slicencia = 'L9'"_s));
    EXPECT_EQ(rs.absolutePosition(), 3);

    rs.moveFirst();
    rs.edit();
    rs.setValue(u"snombre"_s, u"Ana María"_s);
    EXPECT_EQ(rs.text(u"snombre"_s), u"Ana María"_s);
    rs.update();
    EXPECT_EQ(rs.text(u"snombre"_s), u"Ana María"_s);

    rs.edit();
    rs.setValue(u"snombre"_s, u"cancelled"_s);
    EXPECT_EQ(rs.text(u"sclub"_s), u"C1"_s); // a field not set reads the row
    EXPECT_EQ(rs[u"sedad"_s].toInt(), 20);
    rs.cancelUpdate();
    EXPECT_EQ(rs.text(u"snombre"_s), u"Ana María"_s);
    // A new row holds nothing of the edit before it, nor of the current row.
    rs.addNew();
    EXPECT_EQ(rs[u"snombre"_s], QVariant());
    EXPECT_EQ(rs[u"sclub"_s], QVariant());
    rs.cancelUpdate();
    EXPECT_DB_ERROR(rs.update(), Error::UpdateWithoutEdit);
    EXPECT_DB_ERROR(rs.setValue(u"snombre"_s, u"x"_s), Error::UpdateWithoutEdit);

    rs.edit();
    rs.setValue(u"snombre"_s, u"Ana Mª"_s);
    const QString desc =
        EXPECT_DB_ERROR(rs.setValue(u"slicencia"_s, u"12345678901"_s), Error::FieldTooSmall);
    EXPECT_TRUE(desc.contains(u"slicencia"_s));
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::Edit); // the rest of the edit stands
    rs.update();
    EXPECT_EQ(rs.text(u"slicencia"_s), u"L5"_s);
    EXPECT_EQ(rs.text(u"snombre"_s), u"Ana Mª"_s);
    rs.edit();
    rs.setValue(u"snombre"_s, u"Ana María"_s);
    rs.update();
    rs.edit();
    EXPECT_DB_ERROR(rs.setValue(u"sedad"_s, u"abc"_s), 3421);
    // A number beyond the field's type is refused as it is assigned, like a long text.
    for (const QVariant& wide : {QVariant(40000), QVariant(-32768.6), QVariant(u"1e10"_s)}) {
        EXPECT_DB_ERROR(rs.setValue(u"sedad"_s, wide), Error::NumericOverflow);
    }
    rs.setValue(u"sedad"_s, -32767.6);
    EXPECT_EQ(rs[u"sedad"_s].toInt(), -32768);
    rs.cancelUpdate();

    rs.moveNext(); // Carlos
    rs.deleteRecord();
    EXPECT_DB_ERROR(rs.value(u"snombre"_s), Error::RecordDeleted);
    EXPECT_EQ(rs.recordCount(), 3);
    rs.moveNext();
    EXPECT_EQ(rs.text(u"snombre"_s), u"Elena"_s);
    EXPECT_EQ(rs.absolutePosition(), 1);
    EXPECT_EQ(walk(rs), u"Ana María,Elena,Aaron"_s);
    EXPECT_FALSE(rs.findFirst(u"snombre = 'Carlos'"_s));

    Recordset check =
        db.openRecordset(u"select * from socios where sclub = 'C1' order by snombre"_s);
    EXPECT_EQ(walk(check), u"Ana María,Elena"_s); // Aaron has no club
}

TEST_F(RecordsetTest, DeleteAndMoveNextEmptiesATable) {
    db.execute(u"delete from socios"_s);
    for (const char16_t* source : {u"socios", u"select * from socios order by snombre desc"}) {
        fill();
        Recordset rs = db.openRecordset(QStringView(source).toString());
        int deleted = 0;
        while (!rs.eof()) {
            rs.deleteRecord();
            ++deleted;
            // The deleted row stays current until the next move, the last one too.
            EXPECT_FALSE(rs.eof());
            EXPECT_FALSE(rs.bof());
            EXPECT_DB_ERROR(rs.value(u"snombre"_s), Error::RecordDeleted);
            EXPECT_DB_ERROR(rs.edit(), Error::RecordDeleted);
            EXPECT_DB_ERROR(rs.deleteRecord(), Error::RecordDeleted);
            rs.moveNext();
        }
        EXPECT_EQ(deleted, 5);
        EXPECT_TRUE(rs.bof());
        EXPECT_EQ(rs.recordCount(), 0);
        EXPECT_DB_ERROR(rs.moveNext(), Error::NoCurrentRecord);
        EXPECT_EQ(db.openRecordset(u"socios"_s).recordCount(), 0);
    }
    // Backwards from the end, the same.
    fill();
    Recordset rs = db.openRecordset(u"socios"_s);
    rs.moveLast();
    while (!rs.bof()) {
        rs.deleteRecord();
        rs.movePrevious();
    }
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
}

TEST_F(RecordsetTest, FindNextLoopWithEditsSeesEachRowOnce) {
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    int seen = 0;
    bool found = rs.findFirst(u"sclub = 'C1'"_s);
    while (found) {
        ++seen;
        rs.edit();
        rs.setValue(u"sclub"_s, seen == 1 ? u"C1"_s : u"C3"_s);
        rs.update();
        found = rs.findNext(u"sclub = 'C1'"_s);
    }
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(rs.findFirst(u"sclub = 'C1'"_s));
    EXPECT_FALSE(rs.findNext(u"sclub = 'C1'"_s));
}

TEST_F(RecordsetTest, OtherHandlesChangesAppearAsTheEngineShowsThem) {
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    db::Database other = db::Database::open(db.path());
    other.execute(u"update socios set snombre = 'Eva' where slicencia = 'L1'"_s);
    other.execute(u"delete from socios where slicencia = 'L2'"_s);
    other.execute(u"insert into socios (slicencia, snombre) values ('L0', 'Zoe')"_s);
    rs.moveNext();
    EXPECT_EQ(rs.text(u"slicencia"_s), u"L3"_s); // the deleted row is skipped
    rs.movePrevious();
    EXPECT_EQ(rs.text(u"snombre"_s), u"Eva"_s); // rows are read when reached
    EXPECT_FALSE(rs.findFirst(u"slicencia = 'L0'"_s));
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.text(u"snombre"_s), u"Zoe"_s);
}

// A find reads the matching rows and the row it moves onto under one lock of
// the file and gives the lock back when it ends, whether it found a row or
// not: another copy can write at once. Beside another copy's unfinished write
// it reads what is committed; behind another copy's commit it is refused
// after the wait, naming the file, and it holds nothing afterwards.
TEST_F(RecordsetTest, AFindGivesTheFileBackToOtherCopies) {
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(db.path().toUtf8().constData(), &otra), SQLITE_OK);
    const auto otraEscribe = [&](const char* sql) {
        return sqlite3_exec(otra, sql, nullptr, nullptr, nullptr);
    };

    EXPECT_TRUE(rs.findFirst(u"slicencia = ?"_s, {u"L3"_s}));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Carlos"_s);
    EXPECT_EQ(otraEscribe("BEGIN EXCLUSIVE; COMMIT"), SQLITE_OK);
    EXPECT_FALSE(rs.findFirst(u"slicencia = ?"_s, {u"L9"_s}));
    EXPECT_EQ(otraEscribe("BEGIN EXCLUSIVE; COMMIT"), SQLITE_OK);

    ASSERT_EQ(otraEscribe("BEGIN IMMEDIATE; UPDATE socios SET snombre = 'OTRA'"), SQLITE_OK);
    EXPECT_TRUE(rs.findFirst(u"slicencia = ?"_s, {u"L1"_s}));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Elena"_s);
    EXPECT_EQ(otraEscribe("COMMIT"), SQLITE_OK);

    ASSERT_EQ(otraEscribe("BEGIN EXCLUSIVE"), SQLITE_OK);
    sqlite3_busy_timeout(db::Connection::findOpen(db.path())->handle(), 50);
    const QString texto = EXPECT_DB_ERROR(rs.findFirst(u"slicencia = ?"_s, {u"L2"_s}), 3218);
    EXPECT_TRUE(texto.contains(u"test.mdb"_s)) << texto.toStdString();
    EXPECT_EQ(otraEscribe("COMMIT"), SQLITE_OK);
    EXPECT_TRUE(rs.findFirst(u"slicencia = ?"_s, {u"L2"_s}));
    EXPECT_EQ(otraEscribe("BEGIN EXCLUSIVE; COMMIT"), SQLITE_OK);
    sqlite3_close(otra);
}

TEST_F(RecordsetTest, WhatARollbackUndidIsNotShownFromRowsReadBefore) {
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    EXPECT_TRUE(rs.findFirst(u"snombre = 'Bea'"_s));
    db.begin();
    rs.edit();
    rs.setValue(u"snombre"_s, u"Berta"_s);
    rs.update();
    EXPECT_TRUE(rs.findFirst(u"snombre = 'Berta'"_s));
    db.rollback();
    EXPECT_EQ(rs.text(u"snombre"_s), u"Bea"_s);
    EXPECT_FALSE(rs.findFirst(u"snombre = 'Berta'"_s));
    EXPECT_TRUE(rs.findFirst(u"snombre = 'Bea'"_s));
}

TEST_F(RecordsetTest, WritingToAnotherTableWhileWalkingKeepsTheWalkRight) {
    db.execute(u"create table informe (slicencia text(10))"_s);
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    Recordset out = db.openRecordset(u"informe"_s);
    QStringList seen;
    while (!rs.eof()) {
        seen << rs.text(u"slicencia"_s);
        out.addNew();
        out.setValue(u"slicencia"_s, rs[u"slicencia"_s]);
        out.update();
        if (seen.size() == 2) {
            // A row further on changes, and the table is emptied and refilled.
            db.execute(u"update socios set slicencia = 'L4b' where slicencia = 'L4'"_s);
        }
        rs.moveNext();
    }
    EXPECT_EQ(seen.join(u','), u"L1,L2,L3,L4b,L5"_s);
    EXPECT_EQ(out.recordCount(), 5);

    rs.moveFirst();
    db.execute(u"delete * from socios"_s); // the whole table at once
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

// A text field set to Null, to a null text or to an empty one stores Null,
// Null and an empty text.
TEST_F(RecordsetTest, ANullTextIsSavedAsNullAndAnEmptyOneAsEmpty) {
    const struct {
        QVariant value;
        const char16_t* stored;
    } cases[] = {
        {QVariant(), u"slicencia is null"},
        {QVariant(QMetaType::fromType<QString>()), u"slicencia is null"},
        {QVariant(u""_s), u"slicencia = ''"},
    };
    Recordset rs = db.openRecordset(u"socios"_s);
    for (const auto& c : cases) {
        db.execute(u"delete from socios where snombre = 'Nueva'"_s);
        rs.addNew();
        rs.setValue(u"slicencia"_s, c.value);
        rs.setValue(u"snombre"_s, u"Nueva"_s);
        rs.update();
        EXPECT_TRUE(db.exists(u"select * from socios where snombre = 'Nueva' and "_s +
                              QStringView(c.stored).toString()))
            << QStringView(c.stored).toString().toStdString();
    }
}

// A whole number set on a whole-number field is kept within its type's
// range, at either edge, given as an int or as a long long.
TEST_F(RecordsetTest, AWholeNumberIsCheckedAgainstItsFieldsRangeAsItIsSet) {
    db.execute(u"create table cifras (b byte, i short, l long)"_s);
    const struct {
        const char16_t* field;
        QVariant value;
        bool kept;
    } cases[] = {
        {u"b", 255, true},
        {u"b", 256, false},
        {u"b", -1, false},
        {u"b", qlonglong(0), true},
        {u"i", 32767, true},
        {u"i", -32768, true},
        {u"i", 32768, false},
        {u"i", qlonglong(-32769), false},
        {u"l", 2147483647, true},
        {u"l", qlonglong(-2147483648LL), true},
        {u"l", qlonglong(2147483648LL), false},
        {u"l", qlonglong(1) << 53, false},
    };
    Recordset rs = db.openRecordset(u"cifras"_s);
    for (const auto& c : cases) {
        const QString field = QStringView(c.field).toString();
        rs.addNew();
        if (c.kept) {
            rs.setValue(field, c.value);
            EXPECT_EQ(rs[field].toLongLong(), c.value.toLongLong()) << c.value.toLongLong();
            rs.update();
            rs.moveLast();
            EXPECT_EQ(rs[field].toLongLong(), c.value.toLongLong()) << c.value.toLongLong();
        } else {
            EXPECT_DB_ERROR(rs.setValue(field, c.value), Error::NumericOverflow);
            rs.cancelUpdate();
        }
    }
    EXPECT_EQ(rs.recordCount(), 6);
}

// A walk that stages each row's texts reads every row's own text, whether
// what it read of the row before was let go of or is still held (longer,
// shorter, the same, empty, with an accent), and stages each as read.
TEST_F(RecordsetTest, AWalkIntoAStagingTableReadsEachRowsTextWhateverWasKept) {
    db.execute(u"create table origen (n long, t text(20))"_s);
    db.execute(u"create table informe (n long, t text(20))"_s);
    const char16_t* texts[] = {u"ABCDEFGH", u"AB", u"ABCDEFGH", u"XYZ", u"XYZ",    u"",
                               u"Dámaso",   u"QR", u"Dámasos",  u"Q",   u"QRSTUVW"};
    for (int i = 0; i < int(std::size(texts)); ++i) {
        db.execute(u"insert into origen values (?, ?)"_s, {i, QStringView(texts[i]).toString()});
    }
    Recordset rs = db.openRecordset(u"select * from origen order by n"_s);
    Recordset out = db.openRecordset(u"informe"_s);
    QStringList held; // every other row's text kept by the caller
    QStringList read;
    while (!rs.eof()) {
        const QVariant t = rs[u"t"_s];
        read << QString::fromUtf8(t.toString().toUtf8()); // a copy of its own
        if (read.size() % 2 == 0) {
            held << t.toString();
        }
        out.addNew();
        out.setValue(u"n"_s, rs[u"n"_s]);
        out.setValue(u"t"_s, t);
        out.update();
        rs.moveNext();
    }
    QStringList expected;
    for (const char16_t* t : texts) {
        expected << QStringView(t).toString();
    }
    EXPECT_EQ(read, expected);
    for (qsizetype i = 0; i < held.size(); ++i) {
        EXPECT_EQ(held[i], expected[2 * i + 1]) << i;
    }
    QStringList staged;
    for (db::Reader r = db.read(u"select t from informe order by n"_s); r.next();) {
        staged << r.text(0);
    }
    EXPECT_EQ(staged, expected);
}

TEST_F(RecordsetTest, BookmarksReturnToTheirRow) {
    Recordset rs = db.openRecordset(u"socios"_s);
    rs.moveNext();
    rs.moveNext();
    const db::Bookmark mark = rs.bookmark();
    const QString name = rs.text(u"snombre"_s);
    rs.moveLast();
    rs.setBookmark(mark);
    EXPECT_EQ(rs.text(u"snombre"_s), name);
    rs.deleteRecord();
    EXPECT_DB_ERROR(rs.setBookmark(mark), 3167);
    EXPECT_DB_ERROR(rs.setBookmark(db::Bookmark{99}), 3159);
    rs.moveLast();
    rs.moveNext();
    EXPECT_DB_ERROR(rs.bookmark(), Error::NoCurrentRecord);
}

TEST_F(RecordsetTest, JoinsAndAggregatesAreReadOnly) {
    db.execute(u"create table club (ccodigo text(4), cnombre text(30))"_s);
    db.execute(u"insert into club values ('C1', 'Uno')"_s);
    db.execute(u"insert into club values ('C2', 'Dos')"_s);
    Recordset joined = db.openRecordset(
        u"select s.snombre, c.cnombre from socios s inner join club c on s.sclub = c.ccodigo "
        u"order by s.snombre"_s);
    EXPECT_FALSE(joined.updatable());
    EXPECT_EQ(joined.recordCount(), 5);
    EXPECT_DB_ERROR(joined.edit(), Error::ReadOnly);
    EXPECT_TRUE(joined.findFirst(u"cnombre = 'dos'"_s));
    EXPECT_EQ(joined.text(u"snombre"_s), u"Bea"_s);
    EXPECT_TRUE(joined.findNext(u"cnombre = 'dos'"_s));
    EXPECT_EQ(joined.text(u"snombre"_s), u"Dámaso"_s);

    Recordset totals = db.openRecordset(
        u"select sclub, count(*) as n, max(sedad) as mayor from socios group by sclub"_s);
    EXPECT_FALSE(totals.updatable());
    EXPECT_TRUE(totals.findFirst(u"sclub = 'c2'"_s));
    EXPECT_EQ(totals[u"n"_s].toInt(), 2);
    EXPECT_EQ(totals[u"mayor"_s].toInt(), 23);
    EXPECT_DB_ERROR(totals.deleteRecord(), Error::ReadOnly);
    db.execute(u"insert into socios (slicencia, sclub) values ('L7', 'C2')"_s);
    totals.requery();
    EXPECT_TRUE(totals.findFirst(u"sclub = 'C2'"_s));
    EXPECT_EQ(totals[u"n"_s].toInt(), 3);

    Recordset computed =
        db.openRecordset(u"select snombre, val(mid(slicencia, 2)) as n from socios order by n"_s);
    EXPECT_EQ(computed.text(u"snombre"_s), u"Elena"_s); // L1
    EXPECT_EQ(computed[u"n"_s].toInt(), 1);
    Recordset byNumber = db.openRecordset(u"select sedad, snombre from socios order by 1 desc"_s);
    EXPECT_EQ(byNumber.text(u"snombre"_s), u"Elena"_s); // sedad 24
    EXPECT_TRUE(computed.updatable());
    computed.edit();
    EXPECT_DB_ERROR(computed.setValue(u"n"_s, 3), Error::FieldNotUpdatable);
    computed.cancelUpdate();
}

// Fields are found again by the text of their name; a text changed in place
// (the same characters' room holding another name) finds its own field.
TEST_F(RecordsetTest, ANameWhoseTextChangedInPlaceFindsItsOwnField) {
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    QString name = QString::fromLatin1("sclub");
    EXPECT_EQ(rs.text(name), u"C1"_s);
    const QChar* where = name.constData();
    name.replace(0, 5, u"sedad"_s);
    ASSERT_EQ(name.constData(), where);
    EXPECT_EQ(rs.text(name), u"24"_s);
    name.replace(0, 5, u"SCLUB"_s); // letter case aside
    EXPECT_EQ(rs.text(name), u"C1"_s);
}

TEST_F(RecordsetTest, ClosedRecordsetRefusesWork) {
    Recordset rs = db.openRecordset(u"socios"_s);
    Recordset alias = rs;
    alias.moveLast();
    EXPECT_TRUE(rs.eof() == false && rs.absolutePosition() == 4); // copies share the recordset
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    EXPECT_DB_ERROR(rs.moveFirst(), Error::ObjectClosed);
    EXPECT_DB_ERROR(db.openRecordset(u"nada"_s), Error::TableNotFound);
    EXPECT_DB_ERROR(db.openRecordset(u"delete from socios"_s), 3219);
}

} // namespace

namespace {

TEST_F(RecordsetTest, FindsOnALargeTableUseALookupIndexOfTheLayer) {
    db.begin();
    for (int i = 0; i < 3000; ++i) {
        db.execute(u"insert into socios (slicencia, snombre) values (?, ?)"_s,
                   {u"X%1"_s.arg(i), u"Socio %1"_s.arg(i)});
    }
    db.commit();
    Recordset rs = db.openRecordset(u"select * from socios order by snombre"_s);
    EXPECT_TRUE(rs.findFirst(u"slicencia = ?"_s, {u"x2999"_s}));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Socio 2999"_s);
    Recordset indexes = db.openRecordset(
        u"select name from sqlite_schema where type = 'index' and tbl_name = 'socios'"_s);
    EXPECT_EQ(indexes.recordCount(), 1);
    // The index is no table and survives a widening of its column.
    EXPECT_EQ(db.tableNames(), QStringList{u"socios"_s});
    db.execute(u"ALTER TABLE socios ALTER COLUMN slicencia text(12)"_s);
    indexes.requery();
    EXPECT_EQ(indexes.recordCount(), 1);
    rs.requery();
    EXPECT_TRUE(rs.findFirst(u"slicencia = 'X1500'"_s));
    EXPECT_EQ(rs.text(u"snombre"_s), u"Socio 1500"_s);
}

TEST_F(RecordsetTest, AProbeReopensAFileThatAPassHoldsOpen) {
    const QString file = db.path();
    db.execute(u"ALTER TABLE socios ADD COLUMN Coef double"_s);
    for (int i = 0; i < 3; ++i) {
        db::Database probe = db::Database::open(file);
        EXPECT_TRUE(probe.tableDef(u"SOCIOS"_s).hasField(u"coef"_s));
        probe.close();
    }
    db.execute(u"update socios set coef = 1"_s); // the pass's handle is still open
    EXPECT_EQ(db.openRecordset(u"select * from socios where Coef = 1"_s).recordCount(), 5);
}

} // namespace

namespace {

// Another copy of the program: its own connection on the same file.
class OtherCopy {
public:
    explicit OtherCopy(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherCopy() { sqlite3_close(db_); }
    void run(const char* sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(RecordsetTest, ASaveNeverOverwritesARowChangedOrReplacedByAnotherCopy) {
    const struct {
        const char* other; // what the other copy does after this one read L3
        int error;
    } cases[] = {
        {"update socios set snombre = 'Otro' where rowid = 3", Error::DataChanged},
        {"update socios set sedad = 99 where rowid = 3", Error::DataChanged},
        {"update socios set snombre = 'CARLOS' where rowid = 3", Error::DataChanged},
        // Deleted, and a new row takes its rowid.
        {"delete from socios where rowid = 3; insert into socios (rowid, slicencia, "
         "snombre) values (3, 'L7', 'Nuevo')",
         Error::DataChanged},
        {"delete from socios where rowid = 3", Error::RecordDeleted},
    };
    for (const auto& c : cases) {
        db.execute(u"delete from socios"_s);
        fill();
        Recordset rs = db.openRecordset(u"select * from socios where rowid = 3"_s);
        rs.edit();
        rs.setValue(u"sclub"_s, u"C9"_s);
        OtherCopy(db.path()).run(c.other);
        SCOPED_TRACE(c.other);
        EXPECT_DB_ERROR(rs.update(), c.error);
        if (c.error == Error::DataChanged) {
            // The typing stands, and nothing of it reached the file; the
            // fields not typed still show the row as the edit found it.
            EXPECT_EQ(rs.editMode(), Recordset::EditMode::Edit);
            EXPECT_EQ(rs.text(u"sclub"_s), u"C9"_s);
            EXPECT_EQ(rs.text(u"snombre"_s), u"Carlos"_s);
            EXPECT_EQ(rs[u"sedad"_s].toInt(), 22);
            rs.cancelUpdate();
        }
        EXPECT_EQ(db.openRecordset(u"select * from socios where sclub = 'C9'"_s).recordCount(), 0);
    }
    // Unchanged by anyone else: saved, the same row edited twice in a row too.
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    for (const char16_t* club : {u"C7", u"C8"}) {
        rs.edit();
        rs.setValue(u"sclub"_s, QStringView(club).toString());
        rs.update();
    }
    EXPECT_EQ(db.openRecordset(u"select * from socios where sclub = 'C8'"_s).recordCount(), 1);
}

TEST_F(RecordsetTest, ASaveComparesWithTheRowAsLoadedWhateverThisCopyWroteMeanwhile) {
    // This copy loads L3 (rowid 3) to show it; before it saves, it may write
    // other rows of the table, and the other copy changes or deletes L3.
    const struct {
        const char* meanwhile; // this copy, on other rows of the table
        const char* other;
        int error; // 0: saved
    } cases[] = {
        {nullptr, "update socios set snombre = 'Otro' where rowid = 3", Error::DataChanged},
        {"update socios set sedad = 1 where rowid <> 3",
         "update socios set snombre = 'Otro' where rowid = 3", Error::DataChanged},
        {"insert into socios values ('L9', 'Nueva', 'C1', 1)",
         "update socios set sedad = 99 where rowid = 3", Error::DataChanged},
        {"delete from socios where rowid = 1", "delete from socios where rowid = 3",
         Error::RecordDeleted},
        {"update socios set sedad = 1 where rowid <> 3",
         "update socios set sedad = 5 where rowid = 4", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.meanwhile ? c.meanwhile : "-") + " / " + c.other);
        db.execute(u"delete from socios"_s);
        fill();
        Recordset rs = db.openRecordset(u"select * from socios where rowid = 3"_s);
        OtherCopy(db.path()).run(c.other);
        if (c.meanwhile) {
            db.execute(QString::fromUtf8(c.meanwhile));
        }
        if (c.error == Error::RecordDeleted) {
            EXPECT_DB_ERROR(rs.edit(), Error::RecordDeleted);
        } else {
            rs.edit();
            rs.setValue(u"sclub"_s, u"C9"_s);
            if (c.error) {
                EXPECT_DB_ERROR(rs.update(), c.error);
                EXPECT_EQ(rs.text(u"sclub"_s), u"C9"_s); // the typing stands
                rs.cancelUpdate();
            } else {
                rs.update();
            }
        }
        EXPECT_EQ(db.openRecordset(u"select * from socios where sclub = 'C9'"_s).recordCount(),
                  c.error ? 0 : 1);
    }
}

// A save compares with the stored bytes themselves: a text stored in another
// encoding (not UTF-8, as an older program may have left it) is no change by
// another copy, and stays as stored.
TEST_F(RecordsetTest, ASaveOfARowWithATextNotInUtf8GoesThroughAndKeepsItsBytes) {
    OtherCopy(db.path()).run(
        "update socios set snombre = cast(x'4de96e646f7a61' as text) where rowid = 3");
    Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
    ASSERT_TRUE(rs.findFirst(u"slicencia = 'L3'"_s));
    rs.edit();
    rs.setValue(u"sclub"_s, u"C9"_s);
    rs.update();
    Recordset check =
        db.openRecordset(u"select hex(snombre) as h, sclub from socios where rowid = 3"_s);
    EXPECT_EQ(check.text(u"h"_s), u"4DE96E646F7A61"_s);
    EXPECT_EQ(check.text(u"sclub"_s), u"C9"_s);
}

TEST_F(RecordsetTest, ThisCopysOwnChangesToTheLoadedRowAreNoConflict) {
    Recordset rs = db.openRecordset(u"select * from socios where rowid = 3"_s);
    // Changed here by a statement, then saved through the row: the change
    // stands and the save goes through.
    db.execute(u"update socios set snombre = 'Carla' where rowid = 3"_s);
    OtherCopy(db.path()).run("update socios set sedad = 50 where rowid = 1");
    rs.edit();
    rs.setValue(u"sclub"_s, u"C7"_s);
    rs.update();
    // Saved again through the same row: it compares with what it stored.
    rs.edit();
    rs.setValue(u"sclub"_s, u"C8"_s);
    rs.update();
    Recordset check = db.openRecordset(u"select * from socios where rowid = 3"_s);
    EXPECT_EQ(check.text(u"snombre"_s), u"Carla"_s);
    EXPECT_EQ(check.text(u"sclub"_s), u"C8"_s);
    // After its own save, another copy's change is refused again.
    OtherCopy(db.path()).run("update socios set snombre = 'Otra' where rowid = 3");
    db.execute(u"update socios set sedad = 1 where rowid = 2"_s);
    rs.edit();
    rs.setValue(u"sclub"_s, u"C9"_s);
    EXPECT_DB_ERROR(rs.update(), Error::DataChanged);
}

TEST_F(RecordsetTest, ARowReadBeforeATransactionIsComparedWhenSavedInIt) {
    struct Case {
        const char* name;
        bool readInTransaction; // the row is first read after the transaction began
        bool walkedInto;        // reached by a walk (read ahead) rather than the open
    };
    for (const Case& c :
         {Case{"read before, at the open", false, false},
          Case{"read before, by a walk", false, true}, Case{"read in it", true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.readInTransaction) {
            db.begin();
        }
        Recordset rs = db.openRecordset(u"select * from socios order by slicencia"_s);
        if (c.walkedInto) {
            rs.moveNext(); // L2, read with the rows after it
        }
        if (!c.readInTransaction) {
            OtherCopy(db.path()).run("update socios set sedad = sedad + 1");
            db.begin();
        }
        rs.edit();
        rs.setValue(u"sclub"_s, u"C5"_s);
        if (c.readInTransaction) {
            rs.update();
        } else {
            EXPECT_DB_ERROR(rs.update(), Error::DataChanged);
            rs.cancelUpdate();
        }
        db.commit();
        EXPECT_EQ(db.openRecordset(u"select * from socios where sclub = 'C5'"_s).recordCount(),
                  c.readInTransaction ? 1 : 0);
        db.execute(u"update socios set sclub = 'C1' where sclub = 'C5'"_s);
    }
}

// In a transaction a dynaset whose criteria or order reads its rows anyway
// keeps them as read with its keys; what changes them is seen all the same:
// its own saves, this copy's statements, a rollback, and after the
// transaction another copy's changes.
TEST_F(RecordsetTest, RowsReadWithTheKeysInATransactionShowEveryChangeSince) {
    for (const QString& sql : {u"select * from socios order by snombre"_s,
                               u"select * from socios where sedad >= 20"_s}) {
        SCOPED_TRACE(sql.toStdString());
        db.begin();
        Recordset rs = db.openRecordset(sql);
        rs.edit();
        rs.setValue(u"snombre"_s, u"Abel"_s);
        rs.update();
        rs.moveNext();
        rs.movePrevious();
        EXPECT_EQ(rs.text(u"snombre"_s), u"Abel"_s);
        db.commit();
        OtherCopy(db.path()).run("update socios set sclub = 'C7' where rowid = 3");
        EXPECT_EQ(walk(rs, u"sclub"), u"C1,C2,C7,C2,C1"_s);

        db.begin();
        Recordset again = db.openRecordset(sql);
        db.execute(u"update socios set sclub = 'C9' where slicencia = 'L1'"_s);
        EXPECT_EQ(walk(again, u"sclub"), u"C1,C2,C7,C2,C9"_s);
        db.commit();

        db.begin();
        Recordset undone = db.openRecordset(sql);
        undone.edit();
        undone.setValue(u"sedad"_s, 50);
        undone.update();
        db.rollback();
        EXPECT_EQ(undone.number(u"sedad"_s), 20);
        EXPECT_EQ(walk(undone), u"Abel,Bea,Carlos,Dámaso,Elena"_s);
        db.execute(u"update socios set snombre = 'Ana' where slicencia = 'L5'"_s);
        db.execute(u"update socios set sclub = 'C1' where slicencia in ('L1', 'L3')"_s);
    }
}

TEST_F(RecordsetTest, AReopenedDynasetTakesItsKeysAgainOnlyWhileNothingChanged) {
    const QString sql = u"select * from socios where sclub = ? order by snombre desc"_s;
    int fresh = 0;
    // The same rows as a statement run anew gives (a text never opened before).
    const auto expectAsFresh = [&](const QString& club, bool reused, const char* step) {
        SCOPED_TRACE(step);
        const qint64 before = db.keysReused();
        Recordset rs = db.openRecordset(sql, {club});
        EXPECT_EQ(db.keysReused() - before, reused ? 1 : 0);
        Recordset anew = db.openRecordset(
            u"select * from socios where sclub = ? and %1 = %1 order by snombre desc"_s.arg(
                ++fresh),
            {club});
        EXPECT_EQ(walk(rs), walk(anew));
    };
    expectAsFresh(u"C1"_s, false, "first open");
    expectAsFresh(u"C1"_s, true, "opened again");
    expectAsFresh(u"C2"_s, false, "other values");
    db.execute(u"insert into socios values ('L7', 'Zoe', 'C1', 30)"_s);
    expectAsFresh(u"C1"_s, false, "a row added here");
    OtherCopy(db.path()).run("insert into socios values ('L8', 'Abel', 'C1', 31)");
    expectAsFresh(u"C1"_s, false, "a row added by another copy");
    db.begin();
    db.execute(u"delete from socios where slicencia = 'L7'"_s);
    expectAsFresh(u"C1"_s, false, "deleted in a transaction");
    db.rollback();
    expectAsFresh(u"C1"_s, false, "the deletion undone");
    expectAsFresh(u"C1"_s, true, "nothing since");
    EXPECT_EQ(walk(*std::make_unique<Recordset>(db.openRecordset(sql, {u"C1"_s}))),
              u"Zoe,Elena,Carlos,Ana,Abel"_s);
}

TEST_F(RecordsetTest, DeferredKeysStandOnTheFirstRowAndAreReadAtTheFirstMove) {
    db.execute(u"create table vacia (x text(1))"_s);
    db::Database otra = db::Database::open(db.path()); // another copy of the program
    Recordset rs, vacia, grupo;
    {
        const db::DeferredKeys diferidas;
        rs = db.openRecordset(u"select * from socios order by slicencia"_s);
        vacia = db.openRecordset(u"select * from vacia"_s);
        // A copy of a grouping reads its keys at once.
        grupo = db.openRecordset(u"select sclub, count(*) as n from socios group by sclub"_s);
    }
    EXPECT_TRUE(vacia.eof() && vacia.bof());
    EXPECT_EQ(vacia.recordCount(), 0);
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(u"slicencia"_s), u"L1"_s);
    otra.execute(u"insert into socios (slicencia, snombre) values ('L0', 'Zoe')"_s);
    otra.execute(u"insert into socios (slicencia, snombre) values ('L9', 'Yago')"_s);
    // Its keys are those of the first move: the rows added before it are
    // there, and it goes on from the row it stood on.
    rs.moveNext();
    EXPECT_EQ(rs.text(u"slicencia"_s), u"L2"_s);
    EXPECT_EQ(rs.recordCount(), 7);
    EXPECT_EQ(walk(rs, u"slicencia"), u"L0,L1,L2,L3,L4,L5,L9"_s);
    otra.execute(u"insert into socios (slicencia, snombre) values ('L10', 'Xena')"_s);
    EXPECT_EQ(rs.recordCount(), 7); // fixed from then on, as any dynaset's
    EXPECT_EQ(grupo.recordCount(), 2);

    // Out of the scope, recordsets read their keys at open again.
    Recordset otro = db.openRecordset(u"select * from socios order by slicencia"_s);
    otra.execute(u"delete from socios where slicencia = 'L10'"_s);
    EXPECT_EQ(otro.recordCount(), 8);

    // A search, a count or a change first reads the keys too.
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        Recordset r;
        {
            const db::DeferredKeys diferidas;
            r = db.openRecordset(u"select * from socios order by slicencia"_s);
        }
        otra.execute(u"insert into socios (slicencia, snombre) values ('L11', 'Ot')"_s);
        if (caso == 0) {
            EXPECT_TRUE(r.findFirst(u"slicencia = 'L11'"_s));
        } else if (caso == 1) {
            EXPECT_EQ(r.recordCount(), 8);
        } else {
            r.edit();
            r.setValue(u"snombre"_s, u"Cero"_s);
            r.update();
            r.moveLast();
            EXPECT_EQ(r.text(u"slicencia"_s), u"L9"_s);
        }
        otra.execute(u"delete from socios where slicencia = 'L11'"_s);
    }
}

TEST_F(RecordsetTest, WhetherThereAreRowsLeavesDeferredKeysUnread) {
    db.execute(u"create table vacia (x text(1))"_s);
    db::Database otra = db::Database::open(db.path()); // another copy of the program
    for (const bool diferidas : {false, true}) {
        SCOPED_TRACE(diferidas);
        Recordset rs, vacia;
        {
            std::optional<db::DeferredKeys> scope;
            if (diferidas) {
                scope.emplace();
            }
            rs = db.openRecordset(u"select * from socios order by slicencia"_s);
            vacia = db.openRecordset(u"select * from vacia"_s);
        }
        EXPECT_TRUE(rs.hasRows());
        EXPECT_FALSE(vacia.hasRows());
        otra.execute(u"insert into socios (slicencia, snombre) values ('L0', 'Zoe')"_s);
        // Deferred keys are read at the count, with the row added since.
        EXPECT_EQ(rs.recordCount(), diferidas ? 6 : 5);
        otra.execute(u"delete from socios where slicencia = 'L0'"_s);
    }
    // The first row deleted through it: the other keys tell.
    const struct {
        const char16_t* filtro;
        bool quedan;
    } casos[] = {{u"slicencia = 'L1'", false}, {u"slicencia <> ''", true}};
    for (const auto& [filtro, quedan] : casos) {
        SCOPED_TRACE(QStringView(filtro).toString().toStdString());
        Recordset rs;
        {
            const db::DeferredKeys diferidas;
            rs = db.openRecordset(u"select * from socios where "_s + QStringView(filtro) +
                                  u" order by slicencia"_s);
        }
        rs.deleteRecord();
        EXPECT_EQ(rs.hasRows(), quedan);
        EXPECT_EQ(rs.recordCount() > 0, quedan);
    }
}

TEST_F(RecordsetTest, DynasetsSharingTheirKeysAddRowsEachToItsOwn) {
    const QString sql = u"select * from socios order by snombre"_s;
    Recordset first = db.openRecordset(sql);
    const qint64 before = db.keysReused();
    Recordset second = db.openRecordset(sql);
    ASSERT_EQ(db.keysReused() - before, 1);
    first.addNew();
    first.setValue(u"snombre"_s, u"Zacarías"_s);
    first.update();
    // The row added goes to the end of the dynaset that added it only.
    EXPECT_EQ(first.recordCount(), 6);
    EXPECT_EQ(walk(first), u"Ana,Bea,Carlos,Dámaso,Elena,Zacarías"_s);
    EXPECT_EQ(second.recordCount(), 5);
    EXPECT_EQ(walk(second), u"Ana,Bea,Carlos,Dámaso,Elena"_s);
    second.requery();
    EXPECT_EQ(walk(second), u"Ana,Bea,Carlos,Dámaso,Elena,Zacarías"_s);
}

TEST_F(RecordsetTest, WalksOverManyRowsGiveEveryRowOnceInEitherDirection) {
    db.begin();
    for (int i = 0; i < 1200; ++i) {
        db.execute(u"insert into socios (slicencia, snombre) values (?, ?)"_s,
                   {u"X%1"_s.arg(i, 4, 10, QChar(u'0')), u"Socio"_s});
    }
    db.commit();
    const QString sql = u"select * from socios where slicencia like 'X*' order by slicencia"_s;
    struct Case {
        const char* name;
        bool backward;
        // Rows another copy deletes after the open, away from both ends (the
        // rows the open itself read are shown as read); 0: none.
        int deletedEvery;
    };
    for (const Case& c :
         {Case{"forward", false, 0}, Case{"backward", true, 0},
          Case{"forward, rows deleted", false, 7}, Case{"backward, rows deleted", true, 7}}) {
        SCOPED_TRACE(c.name);
        Recordset rs = db.openRecordset(sql);
        QSet<int> gone;
        if (c.deletedEvery) {
            OtherCopy(db.path()).run("delete from socios where slicencia like 'X%' and "
                                     "cast(substr(slicencia, 2) as integer) % 7 = 3 and "
                                     "cast(substr(slicencia, 2) as integer) between 400 and 1100");
            for (int i = 402; i <= 1100; i += c.deletedEvery) {
                gone.insert(i);
            }
        }
        QList<int> seen;
        if (c.backward) {
            rs.moveLast();
            while (!rs.bof()) {
                seen.prepend(rs.text(u"slicencia"_s).mid(1).toInt());
                rs.movePrevious();
            }
        } else {
            while (!rs.eof()) {
                seen << rs.text(u"slicencia"_s).mid(1).toInt();
                rs.moveNext();
            }
        }
        QList<int> expected;
        for (int i = 0; i < 1200; ++i) {
            if (!gone.contains(i)) {
                expected << i;
            }
        }
        EXPECT_EQ(seen, expected);
        if (c.deletedEvery) {
            db.begin();
            for (int i : gone) {
                db.execute(u"insert into socios (slicencia, snombre) values (?, ?)"_s,
                           {u"X%1"_s.arg(i, 4, 10, QChar(u'0')), u"Socio"_s});
            }
            db.commit();
        }
    }

    // Rows read as one run of rowids that also holds rows the statement
    // does not give (every other row here): only the statement's rows come.
    db.begin();
    for (int i = 0; i < 1200; i += 2) {
        db.execute(u"update socios set snombre = 'Par' where slicencia = ?"_s,
                   {u"X%1"_s.arg(i, 4, 10, QChar(u'0'))});
    }
    db.commit();
    Recordset even = db.openRecordset(
        u"select * from socios where slicencia like 'X*' and snombre = 'Par' order by slicencia"_s);
    QList<int> seen, expected;
    while (!even.eof()) {
        seen << even.text(u"slicencia"_s).mid(1).toInt();
        even.moveNext();
    }
    for (int i = 0; i < 1200; i += 2) {
        expected << i;
    }
    EXPECT_EQ(seen, expected);
}

} // namespace

namespace {

TEST_F(RecordsetTest, AReaderGivesTheRowsAndValuesOfADynasetOnTheSameStatement) {
    const QString sql = u"select slicencia, snombre, sedad, sedad * 1.5 as mitad, sclub from "
                        u"socios where sclub = ? order by slicencia"_s;
    Recordset rs = db.openRecordset(sql, {u"C1"_s});
    db::Reader r = db.read(sql, {u"C1"_s});
    ASSERT_EQ(r.fieldCount(), rs.fieldCount());
    EXPECT_TRUE(r.hasField(u"SNOMBRE"_s));
    EXPECT_FALSE(r.hasField(u"sdni"_s));
    EXPECT_DB_ERROR(r.fieldIndex(u"sdni"_s), Error::ItemNotFound);
    EXPECT_DB_ERROR(r.value(0), Error::NoCurrentRecord); // before the first row
    int rows = 0;
    for (; r.next(); rs.moveNext(), ++rows) {
        ASSERT_FALSE(rs.eof());
        for (int i = 0; i < r.fieldCount(); ++i) {
            EXPECT_EQ(r.value(i), rs.value(i)) << i;
            EXPECT_EQ(r.value(i).typeId(), rs.value(i).typeId()) << i;
        }
        for (const QString& f : {u"snombre"_s, u"sedad"_s, u"mitad"_s}) {
            EXPECT_EQ(r.text(f), rs.text(f)) << f.toStdString();
            EXPECT_EQ(r.number(f), rs.number(f)) << f.toStdString();
        }
    }
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(r.next());
    EXPECT_DB_ERROR(r.value(0), Error::NoCurrentRecord);
}

// Value, text and number reads take a short way for stored texts, Nulls and plain
// numbers, and a column's repeated text is shared: each still reads as the
// dynaset reads it, whatever the stored kind under the declared type.
TEST_F(RecordsetTest, AReaderReadsTextsAndNumbersOfEveryKindAsTheDynasetDoes) {
    db.execute(u"create table mezcla (t text(20), b bit, f datetime, n double, l long, v memo)"_s);
    const QVariant rows[][6] = {
        {u"Ana"_s, true, 43597.5, 2.5, 7, 1.25},
        {u"Ana"_s, false, 43597.0, 2.5, 7, u"x"_s},
        {u"Aná"_s, 1, u"12/05/2019"_s, u"3,5"_s, u"8"_s, 3},
        {u"Añ"_s, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {u"Anb"_s, -1, 0.25, 1e300, 2147483647, u""_s},
        {u""_s, 0, 43597, -0.5, -3, 1e-7},
        {12.5, u"Si"_s, u"x"_s, 4, 1.5, 12345678901234.0},
    };
    for (const auto& r : rows) {
        db.execute(u"insert into mezcla values (?, ?, ?, ?, ?, ?)"_s,
                   {r[0], r[1], r[2], r[3], r[4], r[5]});
    }
    const QString sql = u"select t, b, f, n, l, v, n * 2 as doble from mezcla"_s;
    Recordset rs = db.openRecordset(sql);
    db::Reader r = db.read(sql);
    int read = 0;
    for (; r.next(); rs.moveNext(), ++read) {
        ASSERT_FALSE(rs.eof());
        for (const QString& f : {u"t"_s, u"b"_s, u"f"_s, u"n"_s, u"l"_s, u"v"_s, u"doble"_s}) {
            EXPECT_EQ(r.text(f), rs.text(f)) << read << " " << f.toStdString();
            EXPECT_EQ(r.number(f), rs.number(f)) << read << " " << f.toStdString();
            EXPECT_EQ(r.text(f), db::textOf(r.value(f))) << read << " " << f.toStdString();
            EXPECT_EQ(r.value(f), rs.value(f)) << read << " " << f.toStdString();
            EXPECT_EQ(r.value(f).typeId(), rs.value(f).typeId()) << read << " " << f.toStdString();
        }
    }
    EXPECT_EQ(read, 7);
}

TEST_F(RecordsetTest, ReadersOfOneStatementStepApartAndOnlySelectionsAreRead) {
    const QString sql = u"select snombre from socios order by snombre"_s;
    db::Reader a = db.read(sql);
    db::Reader b = db.read(sql);
    ASSERT_TRUE(a.next());
    ASSERT_TRUE(a.next());
    ASSERT_TRUE(b.next());
    EXPECT_EQ(a.text(0), u"Bea"_s);
    EXPECT_EQ(b.text(0), u"Ana"_s);
    EXPECT_DB_ERROR(db.read(u"delete from socios"_s), 3219);
    EXPECT_EQ(db.openRecordset(u"socios"_s).recordCount(), 5);
    EXPECT_DB_ERROR(db::Database().read(sql), Error::ObjectClosed);
}

TEST_F(RecordsetTest, ExistsComparesAsTheEngineAndSeesRowsAnotherProgramCommitted) {
    const QString sql = u"select slicencia from socios where slicencia = ? and sclub = ?"_s;
    EXPECT_TRUE(db.exists(sql, {u"l1  "_s, u"c1"_s}));
    EXPECT_FALSE(db.exists(sql, {u"L1"_s, u"C2"_s}));
    EXPECT_FALSE(db.exists(sql, {u"L9"_s, u"C1"_s}));
    // Another copy of the program adds the row between two checks.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.path().toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "INSERT INTO socios (slicencia, sclub) VALUES ('L9', 'C1')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(db.exists(sql, {u"l9"_s, u"C1 "_s}));
    EXPECT_DB_ERROR(db.exists(u"delete from socios"_s), 3219);
    EXPECT_EQ(db.openRecordset(u"socios"_s).recordCount(), 6);
    EXPECT_DB_ERROR(db::Database().exists(sql), Error::ObjectClosed);
}

// A statement opened again is not worked out again, but a table changed in
// between (here or by another copy of the program) shows as it is now.
TEST_F(RecordsetTest, AStatementOpenedAgainShowsTheTableAsItIsNow) {
    const QString sql = u"select * from socios order by slicencia"_s;
    EXPECT_EQ(db.openRecordset(sql).fieldCount(), 4);
    db.execute(u"alter table socios add column stelefono text(15)"_s);
    Recordset ours = db.openRecordset(sql);
    EXPECT_TRUE(ours.hasField(u"stelefono"_s));
    EXPECT_EQ(ours.text(u"slicencia"_s), u"L1"_s);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE nueva (a TEXT(4)); DROP TABLE socios; "
                           "CREATE TABLE socios (slicencia TEXT(10), sclub TEXT(4)); "
                           "INSERT INTO socios VALUES ('X9', 'C7')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    Recordset theirs = db.openRecordset(sql);
    EXPECT_EQ(theirs.fieldCount(), 2);
    EXPECT_FALSE(theirs.hasField(u"snombre"_s));
    EXPECT_EQ(theirs.text(u"sclub"_s), u"C7"_s);
    theirs.edit();
    theirs.setValue(u"sclub"_s, u"C8"_s);
    theirs.update();
    EXPECT_EQ(db.openRecordset(sql).text(u"sclub"_s), u"C8"_s);
}

} // namespace
