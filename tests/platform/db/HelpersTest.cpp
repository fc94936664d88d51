#include "DbTestSupport.h"

#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

class HelpersTest : public DbTest {
protected:
    void SetUp() override {
        db.execute(u"CREATE TABLE t (c text(5), n long)"_s);
        db.execute(u"INSERT INTO t (c, n) VALUES ('a', null)"_s);
    }
    qint64 rows() { return db.openRecordset(u"select * from t"_s).recordCount(); }
};

TEST_F(HelpersTest, TransactionKeepsOnlyWhatWasCommitted) {
    {
        db::Transaction t(db);
        db.execute(u"INSERT INTO t (c) VALUES ('b')"_s);
        t.commit();
    }
    EXPECT_EQ(rows(), 2);
    // Left through an error: the rows written before it are undone.
    EXPECT_THROW(
        {
            db::Transaction t(db);
            db.execute(u"INSERT INTO t (c) VALUES ('c')"_s);
            db.execute(u"INSERT INTO t (c) VALUES ('toolong')"_s);
            t.commit();
        },
        db::Error);
    EXPECT_EQ(rows(), 2);
    {
        db::Transaction t(db); // left without commit
        db.execute(u"DELETE FROM t"_s);
    }
    EXPECT_EQ(rows(), 2);
}

TEST_F(HelpersTest, FieldReaderGivesEmptyForWhatIsNotThere) {
    db::Recordset rs = db.openRecordset(u"select * from t"_s);
    EXPECT_EQ(db::textOrEmpty(rs, u"c"_s), u"a"_s);
    EXPECT_EQ(db::textOrEmpty(rs, u"n"_s), QString()); // no value
    EXPECT_FALSE(db::fieldOrEmpty(rs, u"absent"_s).isValid());
    rs.moveNext(); // past the last row
    EXPECT_FALSE(db::fieldOrEmpty(rs, u"c"_s).isValid());
    EXPECT_FALSE(db::fieldOrEmpty(db::Recordset(), u"c"_s).isValid()); // closed
}

} // namespace
