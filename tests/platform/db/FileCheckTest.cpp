// Dropping a whole-file check stops it: closing the program or leaving the
// season while a large file is being checked does not wait for the check.
#include "platform/db/FileCheck.h"
#include "platform/db/Transaction.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>
#include <memory>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

class FileCheckTest : public DbTest {};

#ifdef Q_OS_LINUX
// The bytes each thread of this process has read from files so far.
QMap<QString, qint64> leidoPorHilo() {
    QMap<QString, qint64> leido;
    const QString tareas = u"/proc/self/task/"_s;
    for (const QString& hilo : QDir(tareas).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile io(tareas + hilo + u"/io"_s);
        if (io.open(QIODevice::ReadOnly)) {
            for (const QByteArray& linea : io.readAll().split('\n')) {
                if (linea.startsWith("rchar: ")) {
                    leido[hilo] = linea.mid(7).toLongLong();
                }
            }
        }
    }
    return leido;
}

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

    // What this process has read from files so far, its ended threads'
    // reads included.
    const auto leidoProceso = [] {
        QFile io(u"/proc/self/io"_s);
        if (io.open(QIODevice::ReadOnly)) {
            for (const QByteArray& linea : io.readAll().split('\n')) {
                if (linea.startsWith("rchar: ")) {
                    return linea.mid(7).toLongLong();
                }
            }
        }
        return qint64(-1);
    };
    // A check once its thread has read `bytes` of the file (what the threads
    // read tells how far they are: a check's progress comes in steps too
    // coarse for it).
    const auto leyendo = [&](qint64 bytes) -> std::unique_ptr<db::FileCheck> {
        const QMap<QString, qint64> antes = leidoPorHilo();
        auto check = std::make_unique<db::FileCheck>(file);
        const bool lee = QTest::qWaitFor(
            [&] {
                const QMap<QString, qint64> ahora = leidoPorHilo();
                for (auto h = ahora.begin(); h != ahora.end(); ++h) {
                    if (!antes.contains(h.key()) && h.value() > bytes) {
                        return true;
                    }
                }
                return false;
            },
            60000);
        if (!lee) {
            return nullptr;
        }
        return check;
    };
    const qint64 tamano = QFileInfo(file).size();

    // Alone: dropped once it reads, the check has read far less than the
    // file when its drop returns. (Bytes, not time, so a busy machine that
    // lets the check run on while the test looks changes nothing.)
    {
        const qint64 antes = leidoProceso();
        ASSERT_GE(antes, 0);
        auto dropped = leyendo(1 << 20);
        ASSERT_TRUE(dropped);
        dropped.reset();
        EXPECT_LT(leidoProceso() - antes, tamano / 2) << "the dropped check read the whole file";
    }

    // Beside another check of the same file: dropping one leaves the other to
    // read the whole file to its end.
    auto whole = leyendo(1 << 20);
    ASSERT_TRUE(whole);
    auto dropped = leyendo(1 << 20);
    ASSERT_TRUE(dropped);
    dropped.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return whole->outcome() != db::FileCheck::Outcome::Running; },
                                60000));
    EXPECT_EQ(whole->outcome(), db::FileCheck::Outcome::Whole) << whole->problems().toStdString();
}

#endif

#ifdef Q_OS_UNIX
// Whether another process finds the file read-locked by this one (the
// engine's readers lock a range of bytes from 1 GiB + 2).
bool anotherProcessSeesAReader(const QString& file) {
    const QByteArray name = QFile::encodeName(file);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(name.constData(), O_RDWR);
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        l.l_start = 0x40000000 + 2;
        l.l_len = 510;
        const bool seen = fd >= 0 && ::fcntl(fd, F_GETLK, &l) == 0 && l.l_type != F_UNLCK;
        ::_exit(seen ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The system drops every lock a process holds on a file when the process
// closes any handle on it: reading a file's header with a handle of our own
// would let another copy of the program write while this one reads.
TEST_F(FileCheckTest, ReadingTheHeaderOfAnOpenFileKeepsItsLocks) {
    db.execute(u"create table t (a long)"_s);
    const QString file = path(u"test.mdb");
    {
        const db::SharedRead lectura(db);
        EXPECT_EQ(db.openRecordset(u"select count(*) from t"_s).value(0).toInt(), 0);
        ASSERT_TRUE(anotherProcessSeesAReader(file));
        EXPECT_EQ(db::fileHeader(file, 16), QByteArray("SQLite format 3\0", 16));
        EXPECT_TRUE(anotherProcessSeesAReader(file)) << "reading the header dropped the lock";
    }
    EXPECT_FALSE(anotherProcessSeesAReader(file)) << "the read outlived its guard";
    EXPECT_TRUE(db::fileHeader(path(u"nohay.mdb"), 16).isEmpty());
}
#endif

// A shared read inside a transaction leaves it to its owner; outside, it
// ends with its guard.
TEST_F(FileCheckTest, ASharedReadEndsWithItsGuardAndLeavesATransactionAsItWas) {
    db.execute(u"create table t (a long)"_s);
    {
        const db::SharedRead lectura(db);
        EXPECT_TRUE(db.inTransaction());
    }
    EXPECT_FALSE(db.inTransaction());
    db.begin();
    db.execute(u"insert into t (a) values (1)"_s);
    { const db::SharedRead lectura(db); }
    EXPECT_TRUE(db.inTransaction());
    db.rollback();
    EXPECT_EQ(db.openRecordset(u"select count(*) from t"_s).value(0).toInt(), 0);
}

} // namespace
