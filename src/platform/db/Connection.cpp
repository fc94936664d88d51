#include "platform/db/Connection.h"

#include "platform/fs/MoveToNew.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/WholeFile.h"

#include "platform/db/AccessSource.h"
#include "platform/db/Error.h"
#include "platform/db/FileCheck.h"
#include "platform/db/FileErrors.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/RecordsetData.h"
#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace db {

namespace {

QHash<QString, std::weak_ptr<Connection>>& registry() {
    static QHash<QString, std::weak_ptr<Connection>> r;
    return r;
}

// The connections by the paths they were last asked for by, so that asking
// again needs no walk of the path's folders to its canonical form.
QHash<QString, std::weak_ptr<Connection>>& byAskedPath() {
    static QHash<QString, std::weak_ptr<Connection>> r;
    return r;
}

// Which file a path names now: a file deleted and made again under the same
// name (a template put in place of a database) is another file. Windows never
// lets an open file be deleted, so the path alone tells it there.
QByteArray fileIdentity(const QString& path) {
#ifndef _WIN32
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        return QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ':' +
               QByteArray::number(static_cast<qulonglong>(st.st_ino));
    }
#else
    Q_UNUSED(path);
#endif
    return {};
}

enum class FileKind { Sqlite, Access, Empty, Other };

FileKind fileKind(const QString& path) {
    if (QFileInfo(path).size() == 0) {
        return FileKind::Empty;
    }
    // Through the engine's file layer: closing a handle of our own would drop
    // the locks another connection of the program (a check of the file) holds.
    const QByteArray head = fileHeader(path, 32);
    if (head.isEmpty()) {
        return FileKind::Other; // unreadable, or too short for either kind
    }
    if (head.startsWith(QByteArrayView("SQLite format 3\0", 16))) {
        return FileKind::Sqlite;
    }
    const QByteArray sig = head.mid(4, 15);
    if (sig == "Standard Jet DB" || sig == "Standard ACE DB") {
        return FileKind::Access;
    }
    return FileKind::Other;
}

QString fromUtf8(const char* s) {
    return QString::fromUtf8(s ? s : "");
}

} // namespace

QString lockContext(int rc, sqlite3_stmt* stmt) {
    // Only a busy or read-only file's message names the statement's table;
    // any other error says what it always said.
    const int primary = rc & 0xFF;
    const bool naming =
        primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY;
    return naming ? QString::fromUtf8(sqlite3_sql(stmt)) : QString();
}

namespace {

[[noreturn]] void notFound(const QString& path) {
    throw Error(Error::FileNotFound, u"No se encontró el archivo '%1'."_s.arg(path));
}

[[noreturn]] void readOnly(const QString& path) {
    throw Error(Error::AlreadyInUse, u"No se puede abrir el archivo '%1' para escribir: %2."_s.arg(
                                         path, fs::writeProblem(fs::kReadOnlyFile)));
}

[[noreturn]] void unrecognized(const QString& path) {
    throw Error(Error::UnrecognizedFormat,
                u"Formato de base de datos no reconocido '%1'."_s.arg(path));
}

} // namespace

std::shared_ptr<Connection> Connection::acquire(const QString& path, bool writeWanted) {
    if (auto seen = seenAt(path)) {
        if (writeWanted && !seen->writable_ && seen->kind_ != Kind::Access) {
            readOnly(path);
        }
        return seen;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        notFound(path);
    }
    if (!info.isFile()) {
        unrecognized(path);
    }
    const QString key = info.canonicalFilePath();
    const QByteArray identity = fileIdentity(key);
    if (auto existing = registry().value(key).lock(); existing && existing->fileId_ == identity) {
        // An Access file opens read-only however it is asked for, on the
        // first handle as on the next ones; writing to it is refused.
        if (writeWanted && !existing->writable_ && existing->kind_ != Kind::Access) {
            readOnly(path);
        }
        byAskedPath().insert(path, existing);
        return existing;
    }
    // A handle still open on a file that has since been replaced keeps its
    // own connection; this path now opens the file that is there.
    std::shared_ptr<Connection> c(new Connection);
    c->path_ = path;
    c->key_ = key;
    c->fileId_ = identity;
    switch (fileKind(path)) {
    case FileKind::Sqlite: {
        c->writable_ = info.isWritable();
        if (writeWanted && !c->writable_) {
            readOnly(path);
        }
        c->openSqlite(path, c->writable_ ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
        break;
    }
    case FileKind::Access:
        c->kind_ = Kind::Access;
        c->writable_ = false;
        c->access_ = AccessSource::open(path);
        c->openSqlite(u":memory:"_s, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
        break;
    case FileKind::Empty:
    case FileKind::Other:
        unrecognized(path);
    }
    registry().insert(key, c);
    byAskedPath().insert(path, c);
    return c;
}

std::shared_ptr<Connection> Connection::seenAt(const QString& path) {
    const auto it = byAskedPath().constFind(path);
    if (it == byAskedPath().constEnd()) {
        return nullptr;
    }
    auto seen = it->lock();
    // Still the file that path names: the same device and inode (a file made
    // again under that name is another one). Without them, the long way.
    if (!seen || seen->fileId_.isEmpty() || fileIdentity(path) != seen->fileId_) {
        return nullptr;
    }
    return seen;
}

namespace {

// The mark create() gives every file this program makes ("TIRS").
constexpr int kApplicationId = 1414091347;

} // namespace

std::shared_ptr<Connection> Connection::findOpen(const QString& path) {
    if (auto seen = seenAt(path)) {
        return seen;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        return nullptr;
    }
    const QString key = info.canonicalFilePath();
    auto existing = registry().value(key).lock();
    if (existing && existing->fileId_ == fileIdentity(key)) {
        return existing;
    }
    return nullptr;
}

std::shared_ptr<Connection> Connection::create(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) {
        throw Error(Error::DatabaseExists, u"La base de datos '%1' ya existe."_s.arg(path));
    }
    if (!info.absoluteDir().exists()) {
        throw Error(3044, u"'%1' no es una ruta válida."_s.arg(info.absolutePath()));
    }
    // The new file is made beside its place with its header written, and only
    // then put there: another copy of the program opening that path meanwhile
    // finds either no file or a database, never an empty file.
    fs::forgetListings(); // a folder read a moment ago gains this file
    const QString partial =
        path + u".nueva"_s + QString::number(QCoreApplication::applicationPid());
    QFile::remove(partial);
    {
        prepararSqlite();
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(partial.toUtf8().constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray pragma =
                "PRAGMA application_id = " + QByteArray::number(kApplicationId);
            rc = sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
        }
        const QString msg = fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        if (rc != SQLITE_OK) {
            QFile::remove(partial);
            throw Error(Error::AlreadyInUse,
                        u"No se puede crear el archivo '%1': %2."_s.arg(path, msg));
        }
    }
    // rename() never replaces an existing file.
    if (!fs::moveToNew(partial, path)) {
        QFile::remove(partial);
        if (QFileInfo::exists(path)) {
            throw Error(Error::DatabaseExists, u"La base de datos '%1' ya existe."_s.arg(path));
        }
        throw Error(Error::AlreadyInUse, u"No se puede crear el archivo '%1'."_s.arg(path));
    }
    std::shared_ptr<Connection> c(new Connection);
    c->path_ = path;
    c->writable_ = true;
    c->openSqlite(path, SQLITE_OPEN_READWRITE);
    c->key_ = QFileInfo(path).canonicalFilePath();
    c->fileId_ = fileIdentity(c->key_);
    registry().insert(c->key_, c);
    return c;
}

void prepararSqlite() {
    static const bool preparado = [] {
        // Refused (harmlessly) if something in the process started the
        // library first.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)preparado;
}

void Connection::openSqlite(const QString& path, int flags) {
    prepararSqlite();
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = fromUtf8(sqlite3_errmsg(db_));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw Error(Error::AlreadyInUse,
                    u"No se puede abrir el archivo '%1': %2."_s.arg(path, msg));
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_update_hook(db_, &Connection::rowChanged, this);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The engine's join filters hash a value's bytes, so they drop pairs the
    // text collation calls equal ("7" and "7 ", "ab" and "AB"): a join on codes
    // stored by older files would lose rows. The set bits switch off the Bloom
    // filter and its push-down for this connection.
    constexpr int bloomFilter = 0x00080000;
    constexpr int bloomPulldown = 0x00100000;
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, db_, bloomFilter | bloomPulldown);
    registerJetFunctions(*this);
    configure();
}

void Connection::configure() {
    // Reading the schema tells a database from another file, and finds a lock
    // (after a short wait: a lock held longer is another program's).
    sqlite3_busy_timeout(db_, 1000);
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
    }
    sqlite3_finalize(s);
    const int primary = rc & 0xFF;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (primary == SQLITE_CORRUPT) {
            throw damagedFile(path_);
        }
        unrecognized(path_);
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw Error(Error::LockedFile,
                    u"No se pudo usar '%1'; el archivo ya está en uso."_s.arg(path_));
    }
    sqlite3_busy_timeout(db_, 5000);
    if (writable_ && kind_ == Kind::Sqlite) {
        // The rollback journal keeps the file whole and current after each
        // commit: backups and the year close copy files that are open.
        run(u"PRAGMA journal_mode = DELETE"_s);
        run(u"PRAGMA synchronous = NORMAL"_s);
    }
    // A season file is tens or hundreds of megabytes: keep its pages in
    // memory, so a dynaset reading rows in its own order does not go back to
    // the disk. The file is read, not mapped: the system keeps what was read
    // for the next read anyway, and every page of a mapped season a pass
    // walks would stay in the program's memory while the file is open (a
    // pass over a large season's rows held a quarter of a gigabyte so).
    run(u"PRAGMA cache_size = -32768"_s);
    run(u"PRAGMA mmap_size = 0"_s);
}

Connection::~Connection() {
    for (const Cached& c : std::as_const(cache_)) {
        sqlite3_finalize(c.stmt);
    }
    for (const Cached& c : std::as_const(given_)) {
        sqlite3_finalize(c.stmt);
    }
    sqlite3_finalize(readScope_);
    if (db_) {
        sqlite3_close_v2(db_);
    }
    auto& r = registry();
    const auto it = r.find(key_);
    if (it != r.end() && it->expired()) {
        r.erase(it);
    }
}

Connection::Query::~Query() {
    if (s_) {
        sqlite3_reset(s_);
        if (!boundWhole_) {
            sqlite3_clear_bindings(s_);
        }
    }
}

bool Connection::Query::step() {
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(s_);
    c_->fail(rc, lockContext(rc, s_));
}

sqlite3_stmt* Connection::prepareRaw(const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    // A table of an Access file is copied in when a statement first names it.
    for (int attempt = 0; attempt < 16; ++attempt) {
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()),
                                          SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc == SQLITE_OK) {
            return s;
        }
        if (access_) {
            static const QRegularExpression missing(u"^no such table: (?:main\\.)?(.+)$"_s);
            const QRegularExpressionMatch m = missing.match(fromUtf8(sqlite3_errmsg(db_)));
            if (m.hasMatch()) {
                const QString table = storedTableName(m.captured(1));
                if (!table.isEmpty()) {
                    access_->importTable(table, *this);
                    continue;
                }
            }
        }
        fail(rc, sql);
    }
    fail(SQLITE_ERROR, sql);
}

Connection::Query Connection::prepare(const QString& sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end() && it->generation != generation_) {
        // Prepared before a change of the schema: SQLite prepares it again when
        // it runs, but the declared types of its columns would be the old ones.
        sqlite3_finalize(it->stmt);
        cache_.erase(it);
        it = cache_.end();
    }
    if (it == cache_.end()) {
        it = cache_.insert(sql, {prepareRaw(sql), generation_});
    }
    return Query(*this, it->stmt);
}

Connection::Owned Connection::takeStatement(const QString& sql) {
    const auto it = given_.find(sql);
    if (it != given_.end()) {
        const Cached kept = *it;
        given_.erase(it);
        if (kept.generation == generation_) {
            return {kept.stmt, kept.generation};
        }
        sqlite3_finalize(kept.stmt); // its columns' declared types may be old
    }
    return {prepareRaw(sql), generation_};
}

void Connection::giveBack(const QString& sql, const Owned& owned) noexcept {
    if (!owned.stmt) {
        return;
    }
    sqlite3_reset(owned.stmt);
    sqlite3_clear_bindings(owned.stmt);
    if (owned.generation != generation_ || given_.contains(sql)) {
        sqlite3_finalize(owned.stmt);
        return;
    }
    if (given_.size() >= 64) {
        for (const Cached& c : std::as_const(given_)) {
            sqlite3_finalize(c.stmt);
        }
        given_.clear();
    }
    given_.insert(sql, {owned.stmt, owned.generation});
}

qint64 Connection::run(const QString& sql, const Params& params) {
    Query q = prepare(sql);
    q.bind(params);
    const ChangeMark mark = changeMark();
    while (q.step()) {
    }
    noteStatementChanges(mark);
    return sqlite3_changes64(db_);
}

void Connection::ReadScope::keep() {
    Connection& c = c_;
    if (held_ || c.readScopeHeld_ || !c.db_ || !sqlite3_get_autocommit(c.db_)) {
        return;
    }
    // A statement that reads the file and stays on its one row keeps the
    // read lock until it is reset; the lock is there already, so its step
    // takes none.
    if (!c.readScope_ &&
        sqlite3_prepare_v3(c.db_, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT,
                           &c.readScope_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(c.readScope_);
        c.readScope_ = nullptr;
        return;
    }
    if (sqlite3_step(c.readScope_) != SQLITE_ROW) {
        sqlite3_reset(c.readScope_);
        return;
    }
    c.readScopeHeld_ = true;
    held_ = true;
}

Connection::ReadScope::~ReadScope() {
    if (held_) {
        sqlite3_reset(c_.readScope_);
        c_.readScopeHeld_ = false;
    }
}

Connection::KeysStamp Connection::keysStamp() {
    KeysStamp s;
    s.changes = totalChanges();
    Query q = prepare(u"PRAGMA data_version"_s);
    if (q.step()) {
        s.dataVersion = sqlite3_column_int64(q.stmt(), 0);
    }
    return s;
}

namespace {

// A statement whose rows depend on the clock or on chance gives other keys
// each time it runs.
bool keysMayDiffer(const QString& sql) {
    static const char16_t* const unstable[] = {u"jet_now", u"jet_date", u"random", u"'now'",
                                               u"current_"};
    for (const char16_t* word : unstable) {
        if (sql.contains(QStringView(word), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

bool sameParams(const Params& a, const Params& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Compared as stored: 1 and "1" bind differently.
        if (a[i].metaType() != b[i].metaType() || a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

Connection::Keys Connection::reuseKeys(const QString& sql, const Params& params,
                                       const KeysStamp& now) {
    const auto it = keptKeys_.constFind(sql);
    if (it == keptKeys_.constEnd() || it->stamp.changes != now.changes ||
        it->stamp.dataVersion != now.dataVersion || now.dataVersion < 0 ||
        !sameParams(it->params, params)) {
        return {};
    }
    ++keysReused_;
    return it->keys;
}

void Connection::keepKeys(const QString& sql, const Params& params, const KeysStamp& stamp,
                          const Keys& keys) {
    if (stamp.dataVersion < 0 || keysMayDiffer(sql)) {
        return;
    }
    // Only what the present state of the files gave is worth keeping.
    for (auto it = keptKeys_.begin(); it != keptKeys_.end();) {
        if (it->stamp.changes != stamp.changes || it->stamp.dataVersion != stamp.dataVersion) {
            it = keptKeys_.erase(it);
        } else {
            ++it;
        }
    }
    if (keptKeys_.size() >= 32) {
        keptKeys_.clear();
    }
    keptKeys_.insert(sql, KeptKeys{params, stamp, keys});
}

qint64 Connection::totalChanges() const {
    return sqlite3_total_changes64(db_) + generation_;
}

void Connection::rowChanged(void* self, int, const char*, const char* table, qint64 rowid) {
    auto* c = static_cast<Connection*>(self);
    ++c->hookCalls_;
    if (!c->lastCounter_ || c->lastTable_ != table) {
        c->lastTable_ = table;
        c->lastCounter_ = &c->changes_[c->lastTable_];
    }
    TableChanges& t = *c->lastCounter_;
    if (qint64(t.rowids.size()) < TableChanges::kKept) {
        t.rowids.push_back(rowid);
    } else {
        t.rowids[size_t(t.count % TableChanges::kKept)] = rowid;
    }
    ++t.count;
}

const qint64* Connection::changeCounter(const QString& table) {
    return &changes_[table.toStdString()].count;
}

const Connection::TableChanges* Connection::tableChanges(const QString& table) {
    return &changes_[table.toStdString()];
}

Connection::TableChanges::Touched Connection::TableChanges::touched(qint64 since,
                                                                    qint64 rowid) const {
    if (since > count || count - since > kKept) {
        return Touched::Unknown;
    }
    for (qint64 n = since; n < count; ++n) {
        if (rowids[size_t(n % kKept)] == rowid) {
            return Touched::Yes;
        }
    }
    return Touched::No;
}

Connection::ChangeMark Connection::changeMark() const {
    return {sqlite3_total_changes64(db_), hookCalls_};
}

void Connection::noteStatementChanges(const ChangeMark& before) {
    if (sqlite3_total_changes64(db_) - before.total > hookCalls_ - before.counted) {
        ++generation_;
    }
}

bool Connection::ownFile() {
    if (kind_ != Kind::Sqlite) {
        return false;
    }
    // Only create() marks a file, so a file once found marked stays so for
    // this connection (another file put at its path gets a connection of its
    // own); every window that opens it asks again.
    if (ownFile_) {
        return true;
    }
    Query q = prepare(u"PRAGMA application_id"_s);
    ownFile_ = q.step() && sqlite3_column_int(q.stmt(), 0) == kApplicationId;
    return ownFile_;
}

namespace {

// While writes are held: any statement that would change the file itself is
// refused when it is prepared (setting the authorizer has statements prepared
// before prepared again). Temporary tables, which recordsets make to read
// joins, stay free.
int refuseWrites(void*, int action, const char* first, const char*, const char* database,
                 const char*) {
    const auto isTemp = [](const char* name) { return name && std::strcmp(name, "temp") == 0; };
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // The engine's own reading of its table list comes here too.
        if (first && std::strncmp(first, "sqlite_", 7) == 0) {
            return SQLITE_OK;
        }
        return isTemp(database) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_DROP_TRIGGER:
        return isTemp(database) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_ALTER_TABLE:
        return isTemp(first) ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_OK;
    }
}

} // namespace

namespace {

// The table a statement works on and whether it writes, for a message that
// names them; a statement of another shape gives no table.
struct Target {
    QString table;
    bool writing = true;
};

Target statementTarget(const QString& sql) {
    static const QRegularExpression write(
        u"^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|UPDATE|DELETE\\s+FROM)\\s+"
        u"(?:\"?main\"?\\.)?[\"\\[]?([^\\s\"\\]\\(]+)"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression read(
        u"^\\s*SELECT\\b.*?\\bFROM\\s+(?:\"?main\"?\\.)?[\"\\[]?([^\\s\"\\],\\(]+)"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (const auto m = write.match(sql); m.hasMatch()) {
        return {m.captured(1), true};
    }
    if (const auto m = read.match(sql); m.hasMatch()) {
        return {m.captured(1), false};
    }
    return {};
}

} // namespace

void Connection::holdWrites(const QString& reason) {
    if (kind_ != Kind::Sqlite || writesHeld_ == reason) {
        return;
    }
    writesHeld_ = reason;
    sqlite3_set_authorizer(db_, reason.isEmpty() ? nullptr : refuseWrites, nullptr);
}

void Connection::fail(int rc, const QString& context) const {
    const QString msg = fromUtf8(sqlite3_errmsg(db_));
    const int primary = rc & 0xFF;
    static const QRegularExpression jetError(u"^jet:(\\d+):(.*)$"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatch m = jetError.match(msg);
    if (m.hasMatch()) {
        throw Error(m.captured(1).toInt(), m.captured(2));
    }
    if (rc == SQLITE_CONSTRAINT_CHECK) {
        CheckFailure f;
        if (parseCheckFailure(msg, f)) {
            if (f.width) {
                throw fieldTooSmall(f.field);
            }
            throw Error(Error::NumericOverflow,
                        u"Desbordamiento del campo numérico '%1'."_s.arg(f.field));
        }
    }
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: {
        const Target t = statementTarget(context);
        throw Error(3218, lockedText(path_, t.table, t.writing));
    }
    case SQLITE_AUTH:
        if (!writesHeld_.isEmpty()) {
            throw Error(Error::AlreadyInUse, writesHeld_);
        }
        break;
    case SQLITE_READONLY:
        throw Error(Error::ReadOnly, readOnlyText(path_, statementTarget(context).table));
    case SQLITE_NOTADB:
        unrecognized(path_);
    case SQLITE_CORRUPT:
        throw damagedFile(path_);
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        throw Error(3043, u"Error de disco o de red: %1."_s.arg(msg));
    default:
        break;
    }
    static const QRegularExpression noTable(u"^no such table: (?:main\\.)?(.+)$"_s);
    static const QRegularExpression noColumn(u"^no such column: (.+)$"_s);
    static const QRegularExpression noFunction(u"^no such function: (?:jet_)?(.+)$"_s);
    static const QRegularExpression tableExists(u"^table (.+) already exists$"_s);
    static const QRegularExpression dupColumn(u"^duplicate column name: (.+)$"_s);
    if ((m = noTable.match(msg)).hasMatch()) {
        throw Error(
            Error::TableNotFound,
            u"El motor de base de datos no encuentra la tabla o consulta de entrada "
            u"'%1'. Asegúrese de que existe y que su nombre está escrito correctamente."_s.arg(
                m.captured(1)));
    }
    if ((m = noColumn.match(msg)).hasMatch()) {
        throw Error(Error::FewParameters,
                    u"Pocos parámetros. Se esperaba 1: '%1' no es un campo."_s.arg(m.captured(1)));
    }
    if ((m = noFunction.match(msg)).hasMatch()) {
        throw Error(3085, u"Función '%1' no definida en la expresión."_s.arg(m.captured(1)));
    }
    if ((m = tableExists.match(msg)).hasMatch()) {
        throw Error(Error::TableExists, u"La tabla '%1' ya existe."_s.arg(m.captured(1)));
    }
    if ((m = dupColumn.match(msg)).hasMatch()) {
        throw Error(Error::FieldExists, u"El campo '%1' ya existe."_s.arg(m.captured(1)));
    }
    if (msg.contains(u"syntax error"_s) || msg.contains(u"incomplete input"_s)) {
        throw Error(Error::SyntaxError,
                    u"Error de sintaxis en la consulta: %1 (%2)."_s.arg(msg, context));
    }
    if (msg.contains(u"datatype mismatch"_s)) {
        throw Error(Error::TypeMismatch,
                    u"No coinciden los tipos de datos en la expresión de criterios."_s);
    }
    throw Error(Error::Unexpected,
                msg + (context.isEmpty() ? QString() : u" ("_s + context + u')'));
}

// --- schema ---------------------------------------------------------------

QByteArray Connection::schemaStamp() {
    if (kind_ != Kind::Sqlite) {
        return {};
    }
    QByteArray identity = fileIdentity(key_);
    if (identity.isEmpty()) {
        // No inode to tell a replaced file by: its birth time serves.
        identity = QByteArray::number(QFileInfo(key_).birthTime().toMSecsSinceEpoch());
    }
    Query v = prepare(u"PRAGMA schema_version"_s);
    v.step();
    return identity + '/' + QByteArray::number(sqlite3_column_int64(v.stmt(), 0));
}

void Connection::loadSchema() {
    if (kind_ == Kind::Access) {
        if (schemaVersion_ >= 0) {
            return;
        }
        schemaVersion_ = 0;
        for (const QString& t : access_->tableNames()) {
            tables_.insert(t.toLower(), access_->tableDef(t));
        }
    } else {
        Query v = prepare(u"PRAGMA schema_version"_s);
        v.step();
        const int version = sqlite3_column_int(v.stmt(), 0);
        if (version == schemaVersion_) {
            return;
        }
        if (seenSchemaVersion_ >= 0 && version != seenSchemaVersion_) {
            // Changed by another copy of the program: statements prepared
            // before would give the columns as they were until they run.
            ++generation_;
        }
        seenSchemaVersion_ = version;
        schemaVersion_ = version;
        tables_.clear();
        forgetSchemaTranslations();
        QStringList names;
        {
            Query q = prepare(u"SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                              u"LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"_s);
            while (q.step()) {
                names << fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.stmt(), 0)));
            }
        }
        for (const QString& name : std::as_const(names)) {
            TableDef def(name);
            const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> q(
                prepareRaw(u"PRAGMA table_info("_s + quoteIdentifier(name) + u')'),
                &sqlite3_finalize);
            while (sqlite3_step(q.get()) == SQLITE_ROW) {
                def.append(fieldFromDeclaredType(
                    fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 1))),
                    fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 2)))));
            }
            tables_.insert(name.toLower(), def);
        }
    }
    nonAscii_.clear();
    auto note = [this](const QString& n) {
        for (QChar c : n) {
            if (c.unicode() >= 0x80) {
                nonAscii_.insert(n.toLower(), n);
                return;
            }
        }
    };
    for (const TableDef& t : std::as_const(tables_)) {
        note(t.name());
        for (const Field& f : t.fields()) {
            note(f.name);
        }
    }
}

void Connection::forgetSchemaTranslations() {
    for (auto it = translations_.begin(); it != translations_.end();) {
        it = it->readsSchema ? translations_.erase(it) : std::next(it);
    }
}

void Connection::schemaChanged() {
    if (kind_ == Kind::Sqlite) {
        schemaVersion_ = -1;
    }
}

QStringList Connection::tableNames() {
    loadSchema();
    QStringList out;
    for (const TableDef& t : std::as_const(tables_)) {
        out << t.name();
    }
    out.sort(Qt::CaseInsensitive);
    return out;
}

std::shared_ptr<const RecordsetShape> Connection::knownShape(const QString& key) {
    if (kind_ != Kind::Sqlite) {
        return nullptr;
    }
    loadSchema();
    if (shapesAtSchema_ != schemaVersion_) {
        shapes_.clear();
        shapesAtSchema_ = schemaVersion_;
        return nullptr;
    }
    return shapes_.value(key);
}

void Connection::keepShape(const QString& key, std::shared_ptr<const RecordsetShape> shape) {
    // The open that worked it out has just read the schema.
    if (kind_ != Kind::Sqlite || schemaVersion_ < 0) {
        return;
    }
    if (shapesAtSchema_ != schemaVersion_ || shapes_.size() >= 256) {
        shapes_.clear();
        shapesAtSchema_ = schemaVersion_;
    }
    shapes_.insert(key, std::move(shape));
}

QString Connection::storedTableName(const QString& name) {
    loadSchema();
    const auto it = tables_.constFind(name.toLower());
    return it == tables_.constEnd() ? QString() : it->name();
}

TableDef Connection::tableDef(const QString& name) {
    loadSchema();
    const auto it = tables_.constFind(name.toLower());
    if (it == tables_.constEnd()) {
        throw Error(
            Error::ItemNotFound,
            u"Elemento no encontrado en esta colección: la tabla '%1' no está en '%2'."_s.arg(
                name, QFileInfo(path_).fileName()));
    }
    return *it;
}

QString Connection::resolveName(const QString& name) {
    loadSchema();
    return nonAscii_.value(name.toLower());
}

// --- data definition -----------------------------------------------------------

namespace {

[[noreturn]] void noSuchTable(const QString& table) {
    throw Error(3376, u"La tabla '%1' no existe."_s.arg(table));
}

} // namespace

void Connection::createTable(const TableDef& def, bool temporary) {
    if (!temporary && !storedTableName(def.name()).isEmpty()) {
        throw Error(Error::TableExists, u"La tabla '%1' ya existe."_s.arg(def.name()));
    }
    if (def.fields().isEmpty()) {
        throw Error(
            3264, u"No hay campos definidos; no se puede anexar la tabla '%1'."_s.arg(def.name()));
    }
    QStringList cols;
    for (const Field& f : def.fields()) {
        cols << columnDefinition(f);
    }
    run(u"CREATE %1TABLE %2 (%3)"_s.arg(temporary ? u"TEMP "_s : QString(),
                                        quoteIdentifier(def.name()), cols.join(u", "_s)));
    schemaChanged();
}

void Connection::runDdl(const jet::DdlStatement& st) {
    using K = jet::DdlStatement::Kind;
    ++generation_;
    if (st.kind == K::CreateTable) {
        TableDef def(st.table);
        for (const Field& f : st.fields) {
            def.append(f);
        }
        createTable(def);
        return;
    }
    const QString table = storedTableName(st.table);
    if (table.isEmpty()) {
        noSuchTable(st.table);
    }
    TableDef def = tableDef(table);
    switch (st.kind) {
    case K::DropTable:
        run(u"DROP TABLE "_s + quoteIdentifier(table));
        break;
    case K::AddColumn: {
        const Field& f = st.fields.first();
        if (def.hasField(f.name)) {
            throw Error(Error::FieldExists,
                        u"El campo '%1' ya existe en la tabla '%2'."_s.arg(f.name, table));
        }
        if (f.autoIncrement) {
            throw Error(Error::NotSupported,
                        u"No se puede añadir un campo autonumérico a una tabla existente."_s);
        }
        run(u"ALTER TABLE %1 ADD COLUMN %2"_s.arg(quoteIdentifier(table), columnDefinition(f)));
        break;
    }
    case K::AlterColumn: {
        const qsizetype at = def.indexOf(st.fields.first().name);
        if (at < 0) {
            throw Error(Error::ItemNotFound, u"El campo '%1' no existe en la tabla '%2'."_s.arg(
                                                 st.fields.first().name, table));
        }
        QList<Field> fields = def.fields();
        const QString stored = fields[at].name; // the stored name keeps its letter case
        fields[at] = st.fields.first();
        fields[at].name = stored;
        rebuildTable(table, fields);
        break;
    }
    case K::DropColumn: {
        if (!def.hasField(st.column)) {
            throw Error(Error::ItemNotFound,
                        u"El campo '%1' no existe en la tabla '%2'."_s.arg(st.column, table));
        }
        // SQLite refuses to drop an indexed column: the layer's own lookup
        // indexes on it go first.
        QStringList indexes;
        {
            Query q = prepare(u"SELECT il.name FROM pragma_index_list(?1) il, "
                              u"pragma_index_info(il.name) ii WHERE ii.name = ?2 COLLATE NOCASE"_s);
            q.bind({table, def.field(st.column).name});
            while (q.step()) {
                indexes << fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(q.stmt(), 0)));
            }
        }
        for (const QString& idx : std::as_const(indexes)) {
            run(u"DROP INDEX "_s + quoteIdentifier(idx));
        }
        run(u"ALTER TABLE %1 DROP COLUMN %2"_s.arg(quoteIdentifier(table),
                                                   quoteIdentifier(def.field(st.column).name)));
        break;
    }
    case K::CreateTable:
    case K::None:
        break;
    }
    ++generation_; // statements prepared before read the columns as they were
    schemaChanged();
}

void Connection::rebuildTable(const QString& table, const QList<Field>& fields) {
    // SQLite cannot change a column's type in place: the table is copied into
    // a new one with the same columns in the same order, keeping the rowids,
    // so recordsets open on it still find their rows.
    QStringList indexSql;
    {
        Query q = prepare(u"SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = ? "
                          u"AND sql IS NOT NULL"_s);
        q.bind({table});
        while (q.step()) {
            indexSql << fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.stmt(), 0)));
        }
    }
    const QString temp = table + u"__rebuild"_s;
    QStringList defs;
    QStringList names;
    for (const Field& f : fields) {
        defs << columnDefinition(f);
        names << quoteIdentifier(f.name);
    }
    begin();
    try {
        run(u"CREATE TABLE %1 (%2)"_s.arg(quoteIdentifier(temp), defs.join(u", "_s)));
        run(u"INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3"_s.arg(
            quoteIdentifier(temp), names.join(u", "_s), quoteIdentifier(table)));
        run(u"DROP TABLE "_s + quoteIdentifier(table));
        run(u"ALTER TABLE %1 RENAME TO %2"_s.arg(quoteIdentifier(temp), quoteIdentifier(table)));
        for (const QString& sql : std::as_const(indexSql)) {
            run(sql);
        }
        commit();
    } catch (...) {
        rollback();
        schemaChanged();
        throw;
    }
}

jet::DateColumns Connection::dateColumns(const QString& select) {
    QList<TableDef> defs;
    for (const QString& n : jet::namesIn(select)) {
        const QString stored = storedTableName(n);
        if (!stored.isEmpty()) {
            defs << tableDef(stored);
        }
    }
    return jet::dateColumns(select, [&defs](const QString& name) {
        for (const TableDef& d : defs) {
            if (d.hasField(name) && d.field(name).type == FieldType::Date) {
                return true;
            }
        }
        return false;
    });
}

qint64 Connection::selectInto(const QString& target, const QString& selectSql, const Params& params,
                              bool temporary, const jet::DateColumns* dates) {
    if (!temporary && !storedTableName(target).isEmpty()) {
        throw Error(Error::TableExists, u"La tabla '%1' ya existe."_s.arg(target));
    }
    TableDef def(target);
    {
        Query q = prepare(selectSql);
        q.bind(params);
        const bool hasRow = q.step();
        sqlite3_stmt* s = q.stmt();
        int expr = 1000;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            QString name = fromUtf8(sqlite3_column_name(s, i));
            const char* origin = sqlite3_column_origin_name(s, i);
            static const QRegularExpression plain(u"^[\\w ]+$"_s);
            if (!origin && !plain.match(name).hasMatch()) {
                name = u"Expr%1"_s.arg(expr++);
            }
            Field f = fieldFromDeclaredType(name, fromUtf8(sqlite3_column_decltype(s, i)));
            if (f.type == FieldType::Value && dates &&
                dates->has(i, fromUtf8(sqlite3_column_name(s, i)))) {
                f.type = FieldType::Date;
                f.size = defaultSize(f.type);
            } else if (f.type == FieldType::Value && hasRow) {
                // A computed column takes the type of its first value.
                switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER:
                    f.type = FieldType::Long;
                    break;
                case SQLITE_FLOAT:
                    f.type = FieldType::Double;
                    break;
                case SQLITE_TEXT:
                    f.type = FieldType::Memo;
                    break;
                default:
                    break;
                }
                f.size = defaultSize(f.type);
            }
            f.autoIncrement = false;
            while (def.hasField(f.name)) {
                f.name += u'1';
            }
            def.append(f);
        }
    }
    createTable(def, temporary);
    return run(u"INSERT INTO %1%2 %3"_s.arg(temporary ? u"temp."_s : QString(),
                                            quoteIdentifier(target), selectSql),
               params);
}

bool Connection::ensureLookupIndex(const QString& table, const QString& column) {
    return ensureLookupIndex(table, QStringList{column});
}

bool Connection::ensureLookupIndex(const QString& table, const QStringList& columns) {
    if (!writable_ && kind_ == Kind::Sqlite) {
        return false;
    }
    // Asked again at every activation: what served at this schema serves still.
    const QString asked = (table + u'|' + columns.join(u'|')).toLower();
    if (kind_ == Kind::Sqlite) {
        loadSchema();
        if (indexesAtSchema_ != schemaVersion_) {
            servingIndexes_.clear();
            indexesAtSchema_ = schemaVersion_;
        }
        if (servingIndexes_.contains(asked)) {
            return true;
        }
    }
    // An index whose leading columns are these, in this order, serves already.
    {
        Query q = prepare(u"SELECT il.name, ii.seqno, ii.name FROM pragma_index_list(?1) il, "
                          u"pragma_index_info(il.name) ii ORDER BY il.name, ii.seqno"_s);
        q.bind({table});
        QString actual;
        int coinciden = 0;
        bool roto = false;
        while (q.step()) {
            const auto texto = [&q](int i) {
                return QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(q.stmt(), i)));
            };
            const QString indice = texto(0);
            if (indice != actual) {
                actual = indice;
                coinciden = 0;
                roto = false;
            }
            const int pos = sqlite3_column_int(q.stmt(), 1);
            if (roto || pos >= columns.size()) {
                continue;
            }
            if (texto(2).compare(columns[pos], Qt::CaseInsensitive) == 0) {
                if (++coinciden == columns.size()) {
                    servingIndexes_.insert(asked);
                    return true;
                }
            } else {
                roto = true;
            }
        }
    }
    QStringList quoted;
    for (const QString& c : columns) {
        quoted << quoteIdentifier(c);
    }
    const QString name = u"tirsel_%1_%2"_s.arg(table, columns.join(u'_'));
    run(u"CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(
        quoteIdentifier(name), quoteIdentifier(table), quoted.join(u", "_s)));
    return true;
}

bool Connection::ensureUniqueIndex(const QString& table, const QStringList& columns) {
    if (!writable_ && kind_ == Kind::Sqlite) {
        return false;
    }
    QStringList quoted;
    for (const QString& c : columns) {
        quoted << quoteIdentifier(c);
    }
    const QString name = u"tirsel_unico_%1_%2"_s.arg(table, columns.join(u'_'));
    try {
        run(u"CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(
            quoteIdentifier(name), quoteIdentifier(table), quoted.join(u", "_s)));
    } catch (const Error&) {
        return false;
    }
    return true;
}

// --- transactions -----------------------------------------------------------

void Connection::begin(bool immediate) {
    run(depth_ == 0 ? (immediate ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s)
                    : u"SAVEPOINT tr%1"_s.arg(depth_));
    if (depth_ == 0) {
        ++transactions_;
    }
    ++depth_;
}

qint64 Connection::transactionSerial() const {
    // The engine may have ended it on its own (a failed write).
    return depth_ > 0 && !sqlite3_get_autocommit(db_) ? transactions_ : -1;
}

void Connection::commit() {
    if (depth_ == 0) {
        throw Error(3034, u"Ha intentado confirmar o deshacer una transacción sin haber "
                          u"iniciado ninguna."_s);
    }
    --depth_;
    try {
        run(depth_ == 0 ? u"COMMIT"_s : u"RELEASE tr%1"_s.arg(depth_));
    } catch (...) {
        // A refused commit (the file busy) leaves the transaction open: it
        // stays counted, so the guard that began it rolls it back.
        ++depth_;
        throw;
    }
}

std::vector<std::shared_ptr<Connection>> Connection::openConnections() {
    std::vector<std::shared_ptr<Connection>> all;
    for (const auto& w : std::as_const(registry())) {
        if (auto c = w.lock()) {
            all.push_back(std::move(c));
        }
    }
    return all;
}

void Connection::rollback() {
    if (depth_ == 0) {
        throw Error(3034, u"Ha intentado confirmar o deshacer una transacción sin haber "
                          u"iniciado ninguna."_s);
    }
    --depth_;
    if (depth_ == 0) {
        if (!sqlite3_get_autocommit(db_)) {
            run(u"ROLLBACK"_s);
        }
    } else {
        run(u"ROLLBACK TO tr%1"_s.arg(depth_));
        run(u"RELEASE tr%1"_s.arg(depth_));
    }
    ++generation_; // rows read before may hold what was undone
    schemaChanged();
}

const jet::Translation* Connection::knownTranslation(const QString& sql) {
    auto it = translations_.find(sql);
    if (it == translations_.end()) {
        return nullptr;
    }
    if (it->readsSchema) {
        // A change of the schema drops every translation that read it.
        loadSchema();
        it = translations_.find(sql);
        if (it == translations_.end()) {
            return nullptr;
        }
    }
    return &it->translation;
}

void Connection::rememberTranslation(const QString& sql, const jet::Translation& translation) {
    bool readsSchema = false;
    for (QChar ch : sql) {
        if (ch.unicode() >= 0x80) {
            readsSchema = true;
            break;
        }
    }
    // Statements with their values written in are each used once.
    if (translations_.size() >= 500) {
        translations_.clear();
    }
    if (readsSchema) {
        loadSchema(); // the schema it was translated on, kept until it changes
    }
    translations_.insert(sql, {translation, readsSchema});
}

QString Connection::selectSql(const QString& select) {
    if (const jet::Translation* known = knownTranslation(select)) {
        return known->sql;
    }
    const jet::Translation t =
        jet::translateStatement(select, [this](const QString& n) { return resolveName(n); });
    if (!t.intoTable.isEmpty()) {
        throw Error(3219, u"Operación no válida: solo una consulta de selección se lee."_s);
    }
    rememberTranslation(select, t);
    return t.sql;
}

QString Connection::newTempTableName() {
    return u"rs%1"_s.arg(++tempCounter_);
}

} // namespace db
