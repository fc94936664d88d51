// Dropping a whole-file check stops it: closing the program or leaving the
// season while a large file is being checked does not wait for the check.
#include "platform/db/FileCheck.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QElapsedTimer>
#include <QThread>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

class FileCheckTest : public DbTest {};

TEST_F(FileCheckTest, DroppingACheckStopsItWithoutWaitingForItsEnd) {
    // A file of some 40 MB: its whole check takes a good part of a second.
    db.close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path(u"test.mdb").toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE t (k INTEGER, v TEXT); CREATE INDEX tk ON t (k); "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < 150000) INSERT INTO t SELECT abs(random()) % 100000, "
                           "hex(randomblob(100)) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const QString file = path(u"test.mdb");

    QElapsedTimer clock;
    clock.start();
    {
        db::FileCheck whole(file);
        while (whole.outcome() == db::FileCheck::Outcome::Running) {
            QThread::msleep(1);
        }
        EXPECT_EQ(whole.outcome(), db::FileCheck::Outcome::Whole) << whole.problems().toStdString();
    }
    const qint64 wholeMs = clock.restart();
    if (wholeMs < 40) {
        GTEST_SKIP() << "the whole check took " << wholeMs << " ms: too fast to tell";
    }
    {
        db::FileCheck dropped(file);
        QThread::msleep(static_cast<unsigned long>(wholeMs / 10));
        clock.restart();
    }
    EXPECT_LT(clock.elapsed(), wholeMs / 2) << "the whole check took " << wholeMs << " ms";
}

} // namespace
