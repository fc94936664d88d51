/*
 * Checks database files for damage on a thread of their own, reads their first bytes, and gives a
 * scoped write transaction on an open handle. A FileCheck starts its thread when constructed;
 * run() opens a separate read-only connection, has the engine check the file, and leaves the
 * verdict in the object's members. The stop flag and the progress count are atomics shared between
 * the threads, while a mutex guards the pointer to the checking connection. Destroying the object
 * stops the check and waits for the thread. The transaction and the file queries work instead
 * through the connection the program already holds.
 */
#include "platform/db/FileCheck.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QStringList>
#include <cstring>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

struct Progress {
    sqlite3* db;
    qint64 pages;
    std::atomic<int>* progress;
    std::atomic<bool>* stop;
};

// Called by the engine every few thousand steps of the check: each page the
// check visits is read once, so the pages read from the file so far (the
// cache's misses) tell how far it has gone.
int onProgress(void* arg) {
    auto* p = static_cast<Progress*>(arg);
    int missed = 0;
    int highest = 0;
    if (sqlite3_db_status(p->db, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0) == SQLITE_OK &&
        p->pages > 0) {
        // In thousandths: 500 misses in a file of 2000 pages give 250. A page read again counts
        // again, hence the cap at 999; 1000 is stored by run() alone, at its end. The 1000LL makes
        // the product 64-bit, so large counts do not overflow.
        p->progress->store(static_cast<int>(std::min<qint64>(999, missed * 1000LL / p->pages)));
    }
    // A value other than 0 makes the engine abandon the running statement.
    return p->stop->load() ? 1 : 0;
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return collation::compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

QString errorOf(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The connection a handle works through: the one this program holds on the
// file (handles on one file share it).
Connection& connectionOf(const Database& d) {
    // The reference returned outlives this local pointer because the open handle holds the
    // connection too; it must not be kept past the handle.
    const std::shared_ptr<Connection> c = d.isOpen() ? Connection::findOpen(d.path()) : nullptr;
    if (!c) {
        throw Error(Error::ObjectClosed, u"Objeto no válido o ya no está definido."_s);
    }
    return *c;
}

} // namespace

// Goes through the engine's file layer because on POSIX systems closing any descriptor of a file
// drops the locks the process has on it, and that layer guards against this where a plain open and
// close would not.
QByteArray fileHeader(const QString& path, int bytes) {
    prepararSqlite(); // before the library starts: finding the file layer starts it
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || bytes <= 0) {
        return {};
    }
    // The file layer expects a name built by sqlite3_create_filename and may use it until the file
    // is closed, so `name` is declared before `file` and released after it.
    std::unique_ptr<char, decltype(&sqlite3_free_filename)> name(
        const_cast<char*>(sqlite3_create_filename(path.toUtf8().constData(), "", "", 0, nullptr)),
        &sqlite3_free_filename);
    std::unique_ptr<sqlite3_file, decltype(&sqlite3_free)> file(
        static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile)), &sqlite3_free);
    if (!name || !file) {
        return {};
    }
    // Zeroed so that pMethods is null unless xOpen sets it.
    std::memset(file.get(), 0, size_t(vfs->szOsFile));
    int flags = 0;
    if (vfs->xOpen(vfs, name.get(), file.get(), SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB,
                   &flags) != SQLITE_OK) {
        // A failed open may still have set its methods; closing them is safe.
        if (file->pMethods) {
            file->pMethods->xClose(file.get());
        }
        return {};
    }
    QByteArray header(bytes, Qt::Uninitialized);
    // A file shorter than `bytes` counts as a failed read: asking 100 bytes of a 60-byte file
    // gives an empty array.
    const bool read = file->pMethods->xRead(file.get(), header.data(), bytes, 0) == SQLITE_OK;
    file->pMethods->xClose(file.get());
    return read ? header : QByteArray();
}

Error damagedFile(const QString& path) {
    return Error(
        kDamaged,
        u"La base de datos '%1' está dañada y no se puede usar. Sustitúyala por la de "
        u"la última copia hecha con \"Copia de Seguridad\"."_s.arg(QDir::toNativeSeparators(path)));
}

bool isOwnFile(const Database& d) {
    return connectionOf(d).ownFile();
}

void holdWrites(const Database& d, const QString& reason) {
    connectionOf(d).holdWrites(reason);
}

WriteTransaction::WriteTransaction(Database& db) : db_(db) {
    // If begin throws, the object was never constructed and its destructor does not run, so
    // nothing is rolled back.
    connectionOf(db_).begin(true);
}

WriteTransaction::~WriteTransaction() {
    if (!open_) {
        return;
    }
    try {
        db_.rollback();
    } catch (...) {
        // Leaving through an error already: the first error is the one to report.
    }
}

void WriteTransaction::commit() {
    db_.commit();
    // Reached only when the commit succeeded; if it throws, open_ stays set and the destructor
    // rolls back.
    open_ = false;
}

FileCheck::FileCheck(QString path) : path_(std::move(path)) {
    // Started in the body, when the members run() uses have been initialised.
    thread_ = std::thread([this] { run(); });
}

FileCheck::~FileCheck() {
    // The flag is set before the lock is taken. An interrupt acts only on statements running at
    // that moment; a stop that falls between them is seen by onProgress.
    stop_ = true;
    {
        const std::lock_guard lock(connectionMutex_);
        if (connection_) {
            sqlite3_interrupt(connection_);
        }
    }
    if (thread_.joinable()) {
        // The thread uses this object's members, so they must not go before it ends.
        thread_.join();
    }
}

void FileCheck::run() {
    prepararSqlite();
    sqlite3* db = nullptr;
    QStringList found;
    Outcome outcome = Outcome::Whole;
    int rc = sqlite3_open_v2(path_.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        const std::lock_guard lock(connectionMutex_);
        connection_ = db;
        if (stop_) {
            sqlite3_interrupt(db);
        }
    }
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, nullptr, collate, nullptr);
        // Pages come through the cache, where they are counted, not mapped.
        sqlite3_exec(db, "PRAGMA mmap_size = 0", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA cache_size = 2000", nullptr, nullptr, nullptr);
    }
    // The engine keeps a pointer to `p`, which therefore has to live as long as the statements
    // that run under the handler.
    Progress p{db, 0, &progress_, &stop_};
    sqlite3_stmt* s = nullptr;
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &s, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
            p.pages = sqlite3_column_int64(s, 0);
            rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        s = nullptr;
    }
    if (rc == SQLITE_OK) {
        sqlite3_progress_handler(db, 10000, onProgress, &p);
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
    }
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const QString line =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            // A sound file gives the single row "ok"; otherwise each row describes a problem.
            if (line != u"ok"_s) {
                found << line;
            }
        }
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (stop_) {
        // Stopped: what the check said so far is no verdict.
        outcome = Outcome::Failed;
    } else if (!found.isEmpty()) {
        outcome = Outcome::Damaged;
        problems_ = found.join(u"; "_s);
    } else if (rc != SQLITE_OK) {
        // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_INDEX, 779, gives
        // 11, SQLITE_CORRUPT. Other failures, such as a file still locked after the 5-second wait,
        // say nothing about the file's state.
        const int primary = rc & 0xFF;
        outcome = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::Damaged
                                                                        : Outcome::Failed;
        problems_ = db ? errorOf(db) : QString::fromUtf8(sqlite3_errstr(rc));
    }
    sqlite3_finalize(s);
    {
        // Cleared under the mutex before the close, so the destructor cannot interrupt a
        // connection that is already gone.
        const std::lock_guard lock(connectionMutex_);
        connection_ = nullptr;
    }
    sqlite3_close_v2(db);
    progress_ = 1000;
    // Stored last, after problems_; progress_ at 1000 does not yet mean that the outcome is set.
    outcome_ = outcome;
}

} // namespace db
