#pragma once

#include "platform/db/JetDdl.h"
#include "platform/db/JetTranslator.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vb {
class Clock;
}

namespace db {

class AccessSource;
struct RecordsetShape;

// Sets up the SQLite library for this program once, before its first
// connection: without the library's memory statistics, whose one lock every
// allocation of every connection takes (the season's whole-file check on its
// own thread would otherwise hold up the windows' reading). Every opening of
// a file in this layer calls it first.
void prepararSqlite();

// One SQLite connection per database file, shared by every Database and
// Recordset on it (the schema probes reopen files that a pass holds open).
// Holds the prepared statements, the schema as the engine describes it and the
// transaction depth.
class Connection {
public:
    enum class Kind { Sqlite, Access };

    // The connection of an existing file (opened on first use). Raises
    // db::Error for a missing file, a file that is no database, or a locked one.
    static std::shared_ptr<Connection> acquire(const QString& path, bool writeWanted);
    // A new SQLite database file; raises 3204 when the file exists.
    static std::shared_ptr<Connection> create(const QString& path);
    // The connection this program holds on the file `path`, or none.
    static std::shared_ptr<Connection> findOpen(const QString& path);
    // Every connection open now.
    static std::vector<std::shared_ptr<Connection>> openConnections();

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }
    Kind kind() const { return kind_; }
    // Which file this is now and its schema version: equal stamps mean the
    // same file with the same tables, columns and indexes. Empty for an
    // Access file (read-only here, its schema never moves).
    QByteArray schemaStamp();
    bool writable() const { return writable_; }
    // A file this program made (SQLite, with the mark create() gives it).
    bool ownFile();
    // See Database::holdWrites.
    void holdWrites(const QString& reason);

    // A prepared statement from the cache, reset and unbound when the Query
    // ends. One bound whole by bind() keeps its values when it ends: whoever
    // takes that statement next binds every parameter again, and a row
    // written again and again then keeps its cells' room instead of freeing
    // and taking it back for every row.
    class Query {
    public:
        Query(Connection& c, sqlite3_stmt* s) : c_(&c), s_(s) {}
        Query(Query&& o) noexcept : c_(o.c_), s_(o.s_), boundWhole_(o.boundWhole_) {
            o.s_ = nullptr;
        }
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;
        ~Query();
        sqlite3_stmt* stmt() const { return s_; }
        // Steps once: true when a row is there; raises db::Error on failure.
        bool step();
        void bind(const Params& params) {
            bindAll(s_, params);
            boundWhole_ = true;
        }
        // Every parameter was bound by hand: kept as bind() keeps them.
        void boundWhole() { boundWhole_ = true; }

    private:
        Connection* c_;
        sqlite3_stmt* s_;
        bool boundWhole_ = false;
    };
    Query prepare(const QString& sql);
    // The cached statement of `sql`, kept by the caller for its next run of
    // the same text: taken again without looking it up while the schema and
    // the cache stay as they were (the generation does not move).
    struct KeptStatement {
        sqlite3_stmt* stmt = nullptr;
        qint64 generation = -1;
    };
    Query prepare(const QString& sql, KeptStatement& kept) {
        if (kept.stmt && kept.generation == generation_) {
            return Query(*this, kept.stmt);
        }
        Query q = prepare(sql);
        kept = {q.stmt(), generation_};
        return q;
    }
    // A statement of the caller's own, not shared through the cache (one
    // that stays open while others run); the caller finalizes it.
    sqlite3_stmt* prepareOwned(const QString& sql) { return prepareRaw(sql); }
    // The same for a while: one given back before for the same text while
    // the schema stays as it was (a window reads the same list again and
    // again), else prepared. giveBack() lets go of its bindings and keeps it
    // for the next one.
    struct Owned {
        sqlite3_stmt* stmt = nullptr;
        qint64 generation = -1;
    };
    Owned takeStatement(const QString& sql);
    void giveBack(const QString& sql, const Owned& owned) noexcept;

    // Runs a statement to its end; returns the rows it changed.
    qint64 run(const QString& sql, const Params& params = {});

    // Outside a transaction every statement takes the file's read lock and
    // gives it back when it ends (a few system calls each). A ReadScope keeps
    // the lock a statement took, from keep() to the scope's end, so the
    // statements run meanwhile (a lookup and the row it found) read under
    // it. keep() is called while a statement of this connection stands on a
    // row, so it never waits for the lock itself. Only for reads: nothing
    // may write meanwhile. Does nothing inside a transaction or another
    // scope.
    class ReadScope {
    public:
        explicit ReadScope(Connection& c) : c_(c) {}
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;
        void keep();

    private:
        Connection& c_;
        bool held_ = false;
    };

    // Change stamps, for what recordsets keep of rows already read: each one
    // moves on whenever what it covers may have changed. totalChanges()
    // covers every table; a table's own counter moves only with its rows
    // (add changeGeneration(), which moves on a rollback, a change of the
    // schema or a change whose table is not known).
    qint64 totalChanges() const;
    const qint64* changeCounter(const QString& table);
    // The rows this connection changed in one table: how many changes, and
    // the rowids of the latest ones, so that a recordset tells a change of its
    // own copy of the program to a row from one made by another copy.
    struct TableChanges {
        static constexpr qint64 kKept = qint64(1) << 16;
        enum class Touched { No, Yes, Unknown };
        qint64 count = 0;
        std::vector<qint64> rowids; // change n (from 1) at (n - 1) % kKept
        // Whether changes since+1 .. count touched `rowid`; Unknown when
        // they are more than those kept.
        Touched touched(qint64 since, qint64 rowid) const;
    };
    const TableChanges* tableChanges(const QString& table);
    qint64 changeGeneration() const { return generation_; }
    // Around a statement: changes that no table counted (a whole table
    // emptied at once) move the generation.
    struct ChangeMark {
        qint64 total;
        qint64 counted;
    };
    ChangeMark changeMark() const;
    void noteStatementChanges(const ChangeMark& before);

    // The keys a dynaset's statement gave, kept while nothing can have changed
    // them (no change through this connection, none committed by another),
    // so that opening the same statement with the same values again does
    // not run it again. keysStamp() is taken before the statement runs.
    struct KeysStamp {
        qint64 changes = -1;
        qint64 dataVersion = -1;
    };
    KeysStamp keysStamp();
    // The keys are shared, never copied: a dynaset that adds to its own keys
    // copies them first (KeyList).
    using Keys = std::shared_ptr<std::vector<qint64>>;
    // The keys kept for that statement when they are still those it gives;
    // none otherwise.
    Keys reuseKeys(const QString& sql, const Params& params, const KeysStamp& now);
    void keepKeys(const QString& sql, const Params& params, const KeysStamp& stamp,
                  const Keys& keys);
    qint64 keysReused() const { return keysReused_; }

    // Raises the db::Error for an SQLite result code.
    [[noreturn]] void fail(int rc, const QString& context = {}) const;

    // Tables and their fields, looked up without regard to letter case.
    QStringList tableNames();
    // Empty when there is no such table.
    QString storedTableName(const QString& name);
    TableDef tableDef(const QString& name); // 3265 when absent
    void schemaChanged();
    // The shape a single-table recordset of `key` (its statement) had when
    // it last opened, while the schema is still the one it was worked out
    // on; none otherwise.
    std::shared_ptr<const RecordsetShape> knownShape(const QString& key);
    void keepShape(const QString& key, std::shared_ptr<const RecordsetShape> shape);
    // Stored form of a table or column name that holds non-ASCII letters.
    QString resolveName(const QString& name);

    void runDdl(const jet::DdlStatement& st);
    void createTable(const TableDef& def, bool temporary = false);
    // SELECT ... INTO: the new table takes the declared types of the columns
    // read; `dates` names the computed ones that hold dates.
    qint64 selectInto(const QString& target, const QString& selectSql, const Params& params,
                      bool temporary = false, const jet::DateColumns* dates = nullptr);
    // The computed columns of a SELECT in the dialect that hold dates.
    jet::DateColumns dateColumns(const QString& select);

    // `immediate`: an outer transaction takes the write lock at once.
    void begin(bool immediate = false);
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }
    // Which outer transaction is open, -1 when none. Rows read since it
    // began are the file's as long as it stays open: the lock its first read
    // took keeps every other copy's writes out.
    qint64 transactionSerial() const;

    const vb::Clock* clock() const { return clock_; }
    void setClock(const vb::Clock* clock) { clock_ = clock; }

    QString newTempTableName();

    // Translations of statements already read, by their text. A text with
    // letters beyond ASCII names columns as the schema stores them: its
    // translation is kept while the schema stays the one it was read on.
    const jet::Translation* knownTranslation(const QString& sql);
    void rememberTranslation(const QString& sql, const jet::Translation& translation);
    // The SQLite text of a query that only reads (remembered like the others);
    // raises error 3219 for a SELECT ... INTO, which writes.
    QString selectSql(const QString& select);

    // Makes sure an index on table.column exists (a lookup index of the layer's
    // own); false when it cannot be made (read-only file).
    bool ensureLookupIndex(const QString& table, const QString& column);
    bool ensureLookupIndex(const QString& table, const QStringList& columns);
    // A unique index of the layer's own over the columns; false when it
    // cannot be made (read-only file, rows that already repeat a key).
    bool ensureUniqueIndex(const QString& table, const QStringList& columns);

private:
    Connection() = default;
    void openSqlite(const QString& path, int flags);
    void configure();
    // The connection last asked for by `path`, while that path still names its file.
    static std::shared_ptr<Connection> seenAt(const QString& path);
    void loadSchema();
    void forgetSchemaTranslations();
    void rebuildTable(const QString& table, const QList<Field>& fields);
    sqlite3_stmt* prepareRaw(const QString& sql);
    static void rowChanged(void* self, int op, const char* db, const char* table, qint64 rowid);

    sqlite3* db_ = nullptr;
    QString path_;
    QString key_;
    QByteArray fileId_; // the file the key named when this connection opened it
    Kind kind_ = Kind::Sqlite;
    bool writable_ = false;
    QString writesHeld_; // why changes are refused meanwhile; empty when they are not
    int depth_ = 0;
    bool ownFile_ = false; // found marked as this program's
    // The lookup indexes found serving, at the schema version they were seen.
    QSet<QString> servingIndexes_;
    int indexesAtSchema_ = -1;
    QHash<QString, std::shared_ptr<const RecordsetShape>> shapes_;
    int shapesAtSchema_ = -1;
    qint64 transactions_ = 0;
    const vb::Clock* clock_ = nullptr;
    int tempCounter_ = 0;
    struct KnownTranslation {
        jet::Translation translation;
        bool readsSchema; // names looked up in the schema
    };
    QHash<QString, KnownTranslation> translations_;
    std::unique_ptr<AccessSource> access_;

    // Rows changed per table (node-based: the counters stay where they are).
    std::unordered_map<std::string, TableChanges> changes_;
    std::string lastTable_;
    TableChanges* lastCounter_ = nullptr;
    qint64 hookCalls_ = 0;
    qint64 generation_ = 0;

    struct Cached {
        sqlite3_stmt* stmt;
        qint64 generation; // of changes_: see changeGeneration()
    };
    QHash<QString, Cached> cache_;
    QHash<QString, Cached> given_;      // statements given back, one per text
    sqlite3_stmt* readScope_ = nullptr; // stepped onto its row while a ReadScope holds the lock
    bool readScopeHeld_ = false;
    struct KeptKeys {
        Params params;
        KeysStamp stamp;
        Keys keys;
    };
    QHash<QString, KeptKeys> keptKeys_;
    qint64 keysReused_ = 0;
    // Schema, reloaded when SQLite's schema version moves.
    int schemaVersion_ = -1;
    int seenSchemaVersion_ = -1;       // the last read, whoever changed it
    QHash<QString, TableDef> tables_;  // key: lower-case name
    QHash<QString, QString> nonAscii_; // lower-case -> stored
};

} // namespace db
