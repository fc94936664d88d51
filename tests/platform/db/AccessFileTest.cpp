#include "DbTestSupport.h"

#include "platform/db/Error.h"
#include "tests/support/TestEnv.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using db::Error;
using db::FieldType;

namespace {

class AccessFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testenv::sharedTestData();
        if (folder.isEmpty()) {
            GTEST_SKIP() << "shared test data folder (../shared/testdata) is absent: Access "
                            "files not read";
        }
        folder += u"/access/"_s;
    }
    QString folder;
};

TEST_F(AccessFileTest, ReadsTablesFieldsAndRowsOfAnMdb) {
    db::Database nwind = db::Database::open(folder + u"nwind.mdb"_s);
    EXPECT_TRUE(nwind.isReadOnly());
    EXPECT_TRUE(nwind.tableNames().contains(u"Shippers"_s));
    EXPECT_FALSE(nwind.tableNames().contains(u"MSysObjects"_s));
    const db::TableDef def = nwind.tableDef(u"shippers"_s);
    ASSERT_EQ(def.fields().size(), 3);
    EXPECT_EQ(def.fields()[0].name, u"ShipperID"_s);
    EXPECT_EQ(def.fields()[0].type, FieldType::Long);
    EXPECT_EQ(def.fields()[1].type, FieldType::Text);
    EXPECT_EQ(def.fields()[1].size, 40);
    EXPECT_EQ(def.fields()[2].size, 24);

    db::Recordset rs = nwind.openRecordset(
        u"select * from Shippers where ShipperID > ? order by CompanyName"_s, {1});
    EXPECT_FALSE(rs.updatable());
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text(u"CompanyName"_s), u"Federal Shipping"_s);
    EXPECT_EQ(rs[u"shipperid"_s].toInt(), 3);
    rs.moveNext();
    EXPECT_EQ(rs.text(u"companyname"_s), u"United Package"_s);
    EXPECT_TRUE(rs.findFirst(u"Phone like '*9931'"_s));
    EXPECT_EQ(rs.text(u"CompanyName"_s), u"Federal Shipping"_s);

    db::Recordset whole = nwind.openRecordset(u"[Shippers]"_s);
    EXPECT_EQ(whole.recordCount(), 3);
    EXPECT_TRUE(whole.findFirst(u"CompanyName = 'SPEEDY EXPRESS'"_s));

    EXPECT_DB_ERROR(nwind.execute(u"delete from Shippers"_s), Error::ReadOnly);
    EXPECT_DB_ERROR(whole.edit(), Error::ReadOnly);
    EXPECT_DB_ERROR(db::Database::open(folder + u"nwind.mdb"_s, db::Database::Mode::ReadWrite),
                    Error::AlreadyInUse);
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
    EXPECT_EQ(sample.openRecordset(u"Asset Items"_s).recordCount(), 65);

    db::Database dates = db::Database::open(folder + u"DateTestDatabase.mdb"_s);
    db::Recordset d = dates.openRecordset(u"select * from DateTest order by IDCol"_s);
    EXPECT_EQ(d[u"DateTimeCol"_s].toDateTime(), QDateTime(QDate(2021, 12, 2), QTime(0, 0)));
    EXPECT_EQ(d.text(u"ShortTextCol"_s), u"Hello"_s);
}

} // namespace
