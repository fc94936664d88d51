/*
 * Carries out the work of a database handle on a Connection that several handles may share, adding
 * a read-only flag of its own. Statements go through execute(), which parses or translates the
 * text, lets the connection remember a translation, and leaves stepping and change counting to
 * run(). conn() is the gate for a closed handle and checkWritable() the one for a read-only
 * handle, so a path that writes to the file passes both before it touches anything. The rest
 * checks files, copies one that is open, and keeps per-pass stamps that triggers delete when
 * watched rows change; passStamps() has to set those up before stampPass() can store one.
 */
#include "platform/db/Database.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/FileErrors.h"
#include "platform/db/JetDdl.h"
#include "platform/db/JetTranslator.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/fs/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// CREATE, DROP or ALTER: a statement that may change the schema.
bool changesSchema(const QString& sql) {
    const QStringView s = QStringView(sql).trimmed();
    for (const QStringView k : {u"CREATE", u"DROP", u"ALTER"}) {
        // The word must end where the keyword does: "CREATE TABLE x" and a bare "DROP" match,
        // "CREATED" does not. The size test comes first so that s[k.size()] is never read past the
        // end.
        if (s.startsWith(k, Qt::CaseInsensitive) &&
            (s.size() == k.size() || !s[k.size()].isLetterOrNumber())) {
            return true;
        }
    }
    return false;
}

} // namespace

// Copies share one Connection, and with it the transaction depth and the statement cache, while
// each keeps its own readOnly_ flag.
Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database&) = default;
Database& Database::operator=(const Database&) = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

Database Database::open(const QString& path, Mode mode) {
    Database d;
    d.conn_ = Connection::acquire(path, mode == Mode::ReadWrite);
    // Asking for ReadWrite is no promise: on a connection that cannot write, the handle still
    // opens and its writes are refused later by checkWritable(). Two handles on one connection may
    // differ in this flag.
    d.readOnly_ = mode == Mode::ReadOnly || !d.conn_->writable();
    return d;
}

Database Database::create(const QString& path) {
    Database d;
    d.conn_ = Connection::create(path);
    return d;
}

// An empty result means that no problem was reported, which is also the answer for an Access file,
// where no check runs. A db::Error, from opening or from a step, comes back as its description
// instead of leaving the function.
QString Database::checkFile(const QString& path, bool thorough) {
    try {
        Database d = open(path, Mode::ReadOnly);
        Connection& c = d.conn();
        if (c.kind() != Connection::Kind::Sqlite) {
            return {};
        }
        // quick_check skips comparing the indexes' content with their tables, which makes it much
        // faster; integrity_check does that too.
        Connection::Query q =
            c.prepare(thorough ? u"PRAGMA integrity_check"_s : u"PRAGMA quick_check"_s);
        QStringList problems;
        while (q.step()) {
            const QString line =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.stmt(), 0)));
            // SQLite answers a single row "ok" when it finds nothing, otherwise rows that describe
            // the problems.
            if (line != u"ok"_s) {
                problems << line;
            }
        }
        return problems.join(u"; "_s);
    } catch (const Error& e) {
        return e.description();
    }
}

namespace {

// Why a copy through the engine failed, as a message says it: the system's
// own reason where a call of it failed.
QString copyProblem(int rc, sqlite3* handle) {
    // The low byte is the primary code; an extended code adds detail above it. SQLITE_IOERR_WRITE
    // is 778, and 778 & 0xFF gives 10, SQLITE_IOERR.
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return u"el archivo no es una base de datos o está dañado"_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return u"el archivo está en uso"_s;
    case SQLITE_NOMEM:
        return u"no hay memoria"_s;
    default:
        break;
    }
    // Asked only after the codes above, whose meaning needs no system reason. When the handle has
    // no system error number, the switch below picks the nearest errno, so the wording still comes
    // from fs::writeProblem().
    if (const int sys = handle ? sqlite3_system_errno(handle) : 0)
        return fs::writeProblem(sys);
    switch (rc & 0xFF) {
    case SQLITE_FULL:
        return fs::writeProblem(ENOSPC);
    case SQLITE_IOERR:
        return fs::writeProblem(EIO);
    case SQLITE_READONLY:
        return fs::writeProblem(EROFS);
    case SQLITE_PERM:
        return fs::writeProblem(EACCES);
    case SQLITE_CANTOPEN:
        return u"no se puede abrir el archivo"_s;
    default:
        return u"error %1 de la base de datos"_s.arg(rc);
    }
}

} // namespace

// Returns false in two different cases, told apart by wasOpen. When it is false, this program
// holds no SQLite connection on the source, nothing was tried and *error is untouched; when it is
// true, the copy failed and *error, if given, says why.
bool Database::copyOpenFile(const QString& source, const QString& target, bool& wasOpen,
                            QString* error) {
    const std::shared_ptr<Connection> c = Connection::findOpen(source);
    wasOpen = c && c->kind() == Connection::Kind::Sqlite;
    if (!wasOpen) {
        return false;
    }
    auto fail = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    // canonicalFilePath() is empty for a missing file, so without the exists() test a missing
    // source and a missing target would compare as the same file. Canonical paths also see through
    // links and relative spellings.
    if (QFileInfo(target).exists() &&
        QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        return fail(u"El origen y el destino son el mismo archivo: "_s + source);
    }
    // Read through a connection of its own, which sees only what is
    // committed (the program's connection may be inside a transaction), and
    // written beside the target, put in its place once whole.
    // A name of its own, of the kind every write uses beside its file, so
    // that what a copy killed half-way left (and its journal) goes with the
    // next write there.
    fs::removeLeftovers(QFileInfo(target).absolutePath());
    const QString partial = fs::temporaryBeside(target);
    prepararSqlite();
    sqlite3* in = nullptr;
    sqlite3* out = nullptr;
    int rc = sqlite3_open_v2(source.toUtf8().constData(), &in, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        // Lets the reading connection wait up to a second for a lock held by another before it
        // reports SQLITE_BUSY.
        sqlite3_busy_timeout(in, 1000);
        rc = sqlite3_open_v2(partial.toUtf8().constData(), &out,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    // Each stage runs only while rc is still SQLITE_OK, so the first failure is the one reported,
    // and out stays null if the source did not open.
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(out, "main", in, "main");
        if (b) {
            // A page count of -1 copies the whole database in one step, and success is then
            // SQLITE_DONE, mapped to SQLITE_OK below so that one test serves every stage.
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            // A failed sqlite3_backup_init() returns null and leaves its error in the destination
            // handle.
            rc = sqlite3_errcode(out);
        }
    }
    // The reason must be worked out before the handles close, because copyProblem() may ask one
    // for its system error.
    const QString why = rc == SQLITE_OK ? QString() : copyProblem(rc, out ? out : in);
    // sqlite3_open_v2() can hand back a handle even when it fails, so both are closed on every
    // path; closing null does nothing. This also comes before the partial file is removed or
    // moved.
    sqlite3_close_v2(out);
    sqlite3_close_v2(in);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        QFile::remove(partial + u"-journal"_s);
        return fail(why);
    }
    // An earlier copy is replaced in one step, never removed first.
    try {
        fs::putInPlace(partial, target);
    } catch (const fs::WriteError& e) {
        return fail(e.reason());
    }
    return true;
}

// Reaches the connection for the other methods, so a handle that was closed or never opened raises
// ObjectClosed there instead of dereferencing null.
Connection& Database::conn() const {
    if (!conn_) {
        throw Error(Error::ObjectClosed, u"Objeto no válido o ya no está definido."_s);
    }
    return *conn_;
}

bool Database::isReadOnly() const {
    return readOnly_;
}
// Gives an empty path for a closed handle rather than raising, unlike the methods that go through
// conn().
QString Database::path() const {
    return conn_ ? conn_->path() : QString();
}

QByteArray Database::schemaStamp() const {
    return conn().schemaStamp();
}

// Gives up only this handle's share: the connection lives on while another owner holds it.
void Database::close() {
    conn_.reset();
    readOnly_ = false;
}

void Database::checkWritable() const {
    if (readOnly_) {
        throw Error(Error::ReadOnly, readOnlyText(path(), {}));
    }
}

// Takes one of three routes: a remembered translation, a data definition statement, or a fresh
// translation that is then remembered. Definition statements return 0 and are not remembered here,
// so they are parsed on each call.
qint64 Database::execute(const QString& sql, const Params& params) {
    Connection& c = conn();
    // A statement run again and again with other values is read once.
    if (const jet::Translation* known = c.knownTranslation(sql)) {
        // A copy: a change of the schema while it runs drops the one kept.
        return run(jet::Translation(*known), params);
    }
    const jet::DdlStatement ddl = jet::parseDdl(sql);
    if (ddl.kind != jet::DdlStatement::Kind::None) {
        checkWritable();
        if (!params.isEmpty()) {
            throw Error(Error::InvalidArgument,
                        u"Una instrucción de definición de datos no lleva parámetros."_s);
        }
        c.runDdl(ddl);
        return 0;
    }
    jet::Translation t =
        jet::translateStatement(sql, [&c](const QString& n) { return c.resolveName(n); });
    // The date columns are worked out from the original text and stored before the translation is
    // remembered, so a later run from the cache has them as well.
    if (!t.intoTable.isEmpty()) {
        t.intoDates = c.dateColumns(sql);
    }
    c.rememberTranslation(sql, t);
    return run(t, params);
}

qint64 Database::run(const jet::Translation& t, const Params& params) {
    Connection& c = conn();
    if (!t.intoTable.isEmpty()) {
        checkWritable();
        return c.selectInto(t.intoTable, t.sql, params, false, &t.intoDates);
    }
    Connection::Query q = c.prepare(t.sql);
    // SQLite itself says whether the prepared statement writes. One that only reads but returns
    // columns is a query and raises 3065; one that only reads and returns none goes on without
    // needing a writable handle.
    if (sqlite3_stmt_readonly(q.stmt())) {
        if (sqlite3_column_count(q.stmt()) > 0) {
            throw Error(3065, u"No se puede ejecutar una consulta de selección."_s);
        }
    } else {
        checkWritable();
    }
    q.bind(params);
    // Taken before the first step, so that noteStatementChanges() can compare totals and spot
    // changes no table counter saw.
    const Connection::ChangeMark mark = c.changeMark();
    while (q.step()) {
    }
    c.noteStatementChanges(mark);
    if (changesSchema(t.sql)) {
        c.schemaChanged();
    }
    // Counts the rows the statement changed directly; stamps deleted by the triggers of
    // passStamps() are not included.
    return sqlite3_changes64(c.handle());
}

Reader Database::read(const QString& select, const Params& params) {
    // Called only for its check: a closed handle raises here, before a null connection reaches the
    // Reader.
    conn();
    return Reader(conn_, select, params);
}

Writer Database::writer(const QString& sql) {
    conn();
    checkWritable();
    return Writer(conn_, sql);
}

bool Database::exists(const QString& select, const Params& params) {
    Connection& c = conn();
    Connection::Query q = c.prepare(c.selectSql(select));
    if (sqlite3_column_count(q.stmt()) == 0 || !sqlite3_stmt_readonly(q.stmt())) {
        throw Error(3219, u"Operación no válida: solo una consulta de selección se lee."_s);
    }
    q.bind(params);
    // One step is enough, as only the presence of a first row matters; the Query resets the
    // statement when it ends.
    return q.step();
}

Recordset Database::openRecordset(const QString& sqlOrTable, const Params& params) {
    // The comma expression keeps the closed-handle error: with no connection, conn() throws and
    // the nullptr after it is never used.
    return Recordset(conn_ ? conn_ : (conn(), nullptr), readOnly_, sqlOrTable, params);
}

QStringList Database::tableNames() const {
    return conn().tableNames();
}

QList<TableDef> Database::tableDefs() const {
    QList<TableDef> out;
    for (const QString& n : conn().tableNames()) {
        out << conn().tableDef(n);
    }
    return out;
}

bool Database::hasTable(const QString& name) const {
    return !conn().storedTableName(name).isEmpty();
}

TableDef Database::tableDef(const QString& name) const {
    return conn().tableDef(name);
}

bool Database::ensureIndex(const QString& table, const QString& column) {
    return ensureIndex(table, QStringList{column});
}

bool Database::ensureIndex(const QString& table, const QStringList& columns) {
    // A handle opened to read changes nothing in the file, its indexes neither.
    return !readOnly_ && conn().ensureLookupIndex(table, columns);
}

bool Database::ensureUniqueIndex(const QString& table, const QStringList& columns) {
    return !readOnly_ && conn().ensureUniqueIndex(table, columns);
}

void Database::appendTableDef(const TableDef& def) {
    checkWritable();
    conn().createTable(def);
}

// Replaces any temporary table of the same name. It does not call checkWritable(), since the table
// lives in SQLite's temp database and not in the file. The first field gets an index named after
// the table: "keys" gets "keys_1", which goes when the table is dropped.
void Database::createTemporaryTable(const TableDef& def) {
    dropTemporaryTable(def.name());
    conn().createTable(def, true);
    if (!def.fields().isEmpty()) {
        const QString first = def.fields().first().name;
        conn().run(u"CREATE INDEX temp.%1 ON %2 (%3)"_s.arg(quoteIdentifier(def.name() + u"_1"_s),
                                                            quoteIdentifier(def.name()),
                                                            quoteIdentifier(first)));
    }
}

void Database::dropTemporaryTable(const QString& name) {
    conn().run(u"DROP TABLE IF EXISTS temp."_s + quoteIdentifier(name));
}

void Database::attach(const QString& path, const QString& alias) {
    checkWritable();
    Connection& c = conn();
    // The journal mode set below cannot be changed inside a transaction, so an open one is refused
    // before anything is attached.
    if (c.kind() != Connection::Kind::Sqlite || c.transactionDepth() > 0) {
        throw Error(Error::NotSupported, u"No se puede unir '%1' a '%2'."_s.arg(path, c.path()));
    }
    c.run(u"ATTACH DATABASE ? AS "_s + quoteIdentifier(alias), {path});
    // The rollback journal (not the default of a file attached later, were it
    // ever another) is what commits both files at once.
    c.run(u"PRAGMA "_s + quoteIdentifier(alias) + u".journal_mode = DELETE"_s);
}

void Database::detach(const QString& alias) {
    conn().run(u"DETACH DATABASE "_s + quoteIdentifier(alias));
}

void Database::begin() {
    conn().begin();
}
void Database::commit() {
    conn().commit();
}
void Database::rollback() {
    conn().rollback();
}
// The depth belongs to the shared connection, so this is also true when another handle on the same
// file began the transaction.
bool Database::inTransaction() const {
    return conn().transactionDepth() > 0;
}

qint64 Database::keysReused() const {
    return conn().keysReused();
}

void Database::setClock(const vb::Clock* clock) {
    conn().setClock(clock);
}

// Strings that the collation finds equal count as one key in a container ordered by this.
bool Database::CollatedLess::operator()(const QString& a, const QString& b) const {
    return collation::compare(a, b) < 0;
}

namespace {

// The text below is compared character by character with what sqlite_schema holds, so even a
// change of spacing makes passStamps() drop the table in existing files, and with it the stamps of
// every pass.
const QString kStampsTable = u"tirsel_stamps"_s;
const QString kStampsSql = u"CREATE TABLE tirsel_stamps (pass TEXT NOT NULL, item TEXT COLLATE "
                           u"JET NOT NULL, stamp TEXT, PRIMARY KEY (pass, item))"_s;

QString textColumn(sqlite3_stmt* s, int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    // Keeps a NULL as a null QString, and uses the byte count so that text with an embedded zero
    // is read whole. The count is asked for after the text, as it refers to the form last fetched.
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(s, i)) : QString();
}

} // namespace

// Returns the stamps of a pass that still hold. An item loses its stamp when a watched row is
// inserted, deleted or has a watched column updated, so one absent from the result was never
// stamped or has changed since.
Database::Stamps Database::passStamps(const QString& pass, const QList<StampWatch>& watches) {
    // The name is spliced into trigger texts, which cannot hold bound parameters, so characters
    // such as quotes must not get through.
    for (QChar ch : pass) {
        if (!(ch.isDigit() || (ch >= u'a' && ch <= u'z') || ch == u'_')) {
            throw Error(Error::InvalidArgument, u"Nombre de pase no válido: "_s + pass);
        }
    }
    Connection& c = conn();
    // The triggers the watches ask for, by name, as the file keeps their text.
    const QString prefix = u"tirsel_stamps_"_s + pass + u'_';
    std::map<QString, QString> wanted;
    for (const StampWatch& w : watches) {
        const TableDef def = tableDef(w.table);
        const QString table = quoteIdentifier(def.name());
        const QString item = quoteIdentifier(def.field(w.itemColumn).name);
        // The item column is always watched, so moving a row from one item to another fires the
        // trigger too. Listed columns that the table lacks are skipped.
        QStringList columns{item};
        for (const QString& col : w.columns) {
            if (def.hasField(col)) {
                columns << quoteIdentifier(def.field(col).name);
            }
        }
        const QString dropItem =
            u"DELETE FROM tirsel_stamps WHERE pass = '%1' AND item "_s.arg(pass);
        // Both pieces end in "item ", and the formats add the comparison. Leaving quoting aside,
        // pass "sum" on table Obra with item column Id gives tirsel_stamps_sum_obra_insert, whose
        // body is: DELETE FROM tirsel_stamps WHERE pass = 'sum' AND item = new.Id.
        const QString drop = u"BEGIN "_s + dropItem;
        const QString name = prefix + def.name().toLower();
        wanted[name + u"_insert"_s] = u"CREATE TRIGGER %1 AFTER INSERT ON %2 %3= new.%4; END"_s.arg(
            quoteIdentifier(name + u"_insert"_s), table, drop, item);
        wanted[name + u"_delete"_s] = u"CREATE TRIGGER %1 AFTER DELETE ON %2 %3= old.%4; END"_s.arg(
            quoteIdentifier(name + u"_delete"_s), table, drop, item);
        // The old and the new item each by its own statement: an IN list
        // would build a table for its two values at every row written.
        wanted[name + u"_update"_s] =
            u"CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 %4= old.%5; %6= new.%5; END"_s.arg(
                quoteIdentifier(name + u"_update"_s), columns.join(u", "_s), table, drop, item,
                dropItem);
    }
    // Reads the stamps table's text and the triggers under the prefix as the file has them now.
    // substr() is used because the underscores in the prefix would be wildcards to LIKE.
    auto present = [&] {
        std::map<QString, QString> found;
        QString table;
        Connection::Query q =
            c.prepare(u"SELECT type, name, sql FROM sqlite_schema WHERE (type = 'table' AND name = "
                      u"'tirsel_stamps') OR (type = 'trigger' AND substr(name, 1, ?) = ?)"_s);
        q.bind({static_cast<int>(prefix.size()), prefix});
        while (q.step()) {
            if (textColumn(q.stmt(), 0) == u"table"_s) {
                table = textColumn(q.stmt(), 2);
            } else {
                found[textColumn(q.stmt(), 1)] = textColumn(q.stmt(), 2);
            }
        }
        return std::pair{table, found};
    };
    auto [table, found] = present();
    // When everything matches nothing is written, so a read-only handle can still read its stamps.
    // Otherwise the triggers are rebuilt in one transaction.
    if (table != kStampsSql || found != wanted) {
        Transaction t(*this);
        checkWritable();
        std::tie(table, found) = present(); // as it stands under the write lock
        if (table != kStampsSql) {
            c.run(u"DROP TABLE IF EXISTS tirsel_stamps"_s);
            c.run(kStampsSql);
        }
        // All triggers found are dropped, matching or not, which also clears those of tables no
        // longer watched; the wanted ones are then created without a name clash.
        for (const auto& [name, sql] : found) {
            c.run(u"DROP TRIGGER "_s + quoteIdentifier(name));
        }
        // Rows may have changed while the right triggers were not in place, so the old stamps of
        // this pass prove nothing and its items must be done again.
        c.run(u"DELETE FROM tirsel_stamps WHERE pass = ?"_s, {pass});
        for (const auto& [name, sql] : wanted) {
            c.run(sql);
        }
        // These statements went straight to the connection, past the changesSchema() test in
        // Database::run(), so the schema change is announced here.
        c.schemaChanged();
        t.commit();
    }
    Stamps stamps;
    Connection::Query q = c.prepare(u"SELECT item, stamp FROM tirsel_stamps WHERE pass = ?"_s);
    q.bind({pass});
    while (q.step()) {
        stamps.emplace(textColumn(q.stmt(), 0), textColumn(q.stmt(), 1));
    }
    return stamps;
}

// Needs the table that passStamps() creates. The key is (pass, item) under the JET collation, so
// stamping an item again replaces its row, even if the item is spelled in a way that collation
// holds equal.
void Database::stampPass(const QString& pass, const QString& item, const QString& stamp) {
    checkWritable();
    conn().run(u"INSERT OR REPLACE INTO tirsel_stamps (pass, item, stamp) VALUES (?, ?, ?)"_s,
               {pass, item, stamp});
}

} // namespace db
