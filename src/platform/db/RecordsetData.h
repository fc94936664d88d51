#pragma once

// Inner state of a Recordset, shared by its source files.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <array>
#include <optional>
#include <vector>

namespace db {

struct RecordsetColumn {
    Field field;
    QString origin; // the table column it reads; empty for a computed one
};

struct FindCache {
    bool valid = false;
    bool wide = false; // the criteria reads other tables (a subquery)
    QString sql;
    Params params;
    qint64 stamp = 0;
    std::vector<qint64> positions; // sorted
    // The statement that reads the rowids of the criteria `selectOf`, kept
    // for the next find of it (with other values).
    QString selectOf;
    QString select;
};

// Rows as the engine stored them, read in one go (the rows read ahead, or
// one row): a field's value is made only when it is read, and a save's check
// binds the stored values as they are.
struct StoredRows {
    struct Cell {
        int type = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
        int size = 0; // bytes of a text or blob
        union {
            qint64 integer = 0;
            double real;
            size_t offset; // in bytes
        };
    };
    int columns = 0;
    std::vector<Cell> cells; // row after row
    std::string bytes;       // the texts and blobs
    void clear(int columnCount);
    // Keeps the row the statement stands on, its columns from `first`.
    void append(sqlite3_stmt* stmt, int first);
};

// One row of some StoredRows (shared, never copied), with the values a save
// wrote over it.
class StoredRow {
public:
    StoredRow() = default;
    StoredRow(std::shared_ptr<const StoredRows> rows, size_t index)
        : rows_(std::move(rows)), index_(index) {}
    // As readStored gives it; a text the same as `lastText` is given as that one.
    QVariant value(int column, QString* lastText = nullptr) const;
    // The text of a column stored as a text of some characters, as value()
    // gives it; null for any other value, which value() reads.
    const QString* text(int column, QString& lastText) const;
    // A text or blob is bound where it lies: the statement's bindings are
    // cleared before this row goes.
    void bind(sqlite3_stmt* stmt, int index, int column) const;
    // This row with `values` in the columns `changed` marks.
    StoredRow overwritten(const std::vector<char>& changed, const QList<QVariant>& values) const;

private:
    std::shared_ptr<const StoredRows> rows_;
    size_t index_ = 0;
    std::shared_ptr<const std::vector<std::optional<QVariant>>> written_;
};

// The keys of a dynaset. A large table's keys are shared with the
// connection's keys kept for the same statement (and so with every dynaset
// opened on it meanwhile) instead of copied; adding a key copies them first
// while they are shared.
class KeyList {
public:
    size_t size() const { return v_ ? v_->size() : 0; }
    bool empty() const { return size() == 0; }
    qint64 operator[](size_t i) const { return (*v_)[i]; }
    void push_back(qint64 key) { own().push_back(key); }
    void clear() { v_.reset(); }
    void share(Connection::Keys keys) { v_ = std::move(keys); }
    const Connection::Keys& shared() const { return v_; }

private:
    std::vector<qint64>& own() {
        if (!v_) {
            v_ = std::make_shared<std::vector<qint64>>();
        } else if (v_.use_count() > 1) {
            v_ = std::make_shared<std::vector<qint64>>(*v_);
        }
        return *v_;
    }
    Connection::Keys v_;
};

// What opening a statement works out from its text and the file's schema.
// For a statement on one table the connection keeps it for the next open of
// that text while the schema stays as it was (windows reopen the same
// recordsets).
struct RecordsetShape {
    QString table;    // stored name (or the temporary copy's)
    QString tableSql; // quoted, "temp"."rs1" for a copy
    QString aliasSql; // how statements name the table's rowid
    QString fromSql;  // FROM part for fetch and finds (table and alias)
    QString listSql;  // select list
    QString keysetSql;
    // The keys with their rows, for a statement that reads its rows to pick
    // them (a criteria) or to sort them (no index gives its order) anyway;
    // empty when a column is computed or named otherwise than its table's.
    QString keysetRowsSql;
    QString fetchSql;
    bool updatable = false;
    QList<RecordsetColumn> columns;
    QHash<QString, int> byName; // lower-case
    QHash<QString, int> byExactName;
    // How many keys the statement gave when it last read them, for every
    // recordset opened on it: the room the next read takes at once.
    std::shared_ptr<size_t> lastKeyCount = std::make_shared<size_t>(0);
    // The bytes of the texts the rows read with the keys held last time.
    std::shared_ptr<size_t> lastRowBytes = std::make_shared<size_t>(0);
};

// The statement as given, and (its shape) what it became.
struct RecordsetData : RecordsetShape {
    std::shared_ptr<Connection> conn;
    bool handleReadOnly = false;

    QString source;
    Params params;
    QString snapshotSql; // for a copy: the SELECT that fills it
    bool temporary = false;

    int indexOf(const QString& name) const;
    // The names last found, by where their text lies (a name in the code
    // given again row after row), each checked against its column's name;
    // a new one takes the place of the oldest.
    struct NameHit {
        const QChar* text = nullptr;
        int index = -1;
    };
    mutable std::array<NameHit, 16> nameHits;
    mutable size_t nextNameHit = 0;

    KeyList keys;
    std::vector<char> deleted;
    qint64 deletedCount = 0;
    QHash<qint64, qint64> positionOf; // rowid -> position, built on first find
    qint64 pos = -1;

    StoredRow row;                      // as stored; shown in the field's type when read
    std::shared_ptr<StoredRows> single; // room for a row read alone
    qint64 rowPos = -2;
    qint64 rowStamp = -1;
    qint64 rowTransaction = -1; // Connection::transactionSerial() when it was read

    // The current row as it was read when the recordset came onto it. A save
    // writes only over that row: a change another copy of the program made
    // since is refused, whatever this copy wrote elsewhere meanwhile.
    StoredRow loaded;
    // After a save, `loaded` is `original` with the values saved over it
    // (dirty, buffer), made only when it is needed: a walk that saves row
    // after row never reads it back.
    bool loadedSaved = false;
    void settleLoaded() {
        if (loadedSaved) {
            loaded = original.overwritten(dirty, buffer);
            loadedSaved = false;
        }
    }
    qint64 loadedPos = -2;
    qint64 loadedCount = 0; // the table's own changes when it was read
    qint64 loadedTransaction = -1;
    void keepLoaded(qint64 position);
    // What a save compares the stored row with: the row as loaded, or the row
    // as it is now when this connection itself changed it since; with the
    // transaction it was read in.
    const StoredRow& saveBase(qint64* transaction) const;

    Recordset::EditMode mode = Recordset::EditMode::None;
    // While editing, a field reads what was set (dirty) or else the row as it
    // was when the edit began (editRow; Null for a new row): a field's value
    // is made only when it is read.
    QList<QVariant> buffer;
    std::vector<char> dirty;
    StoredRow editRow;
    void clearBuffer();
    StoredRow original; // the row as stored when the edit began
    qint64 originalTransaction = -1;
    qint64 lastModified = -1;

    bool noMatch = false;
    FindCache findCache;
    // Criteria already translated (and their lookup index made).
    QHash<QString, QString> criteriaSql;
    // UPDATE statements by the set of changed columns.
    QHash<QByteArray, QString> updateSql;
    // Each field's text as a save binds it, its room kept from row to row.
    std::vector<std::string> boundText;
    QByteArray updateMask;     // the set of this save, kept to spare its room
    QByteArray lastUpdateMask; // the set of the last save, and its statement
    QString lastUpdateSql;
    Connection::KeptStatement lastUpdateStatement;

    // Rows changed in the recordset's table: what was read of them stays
    // valid while this does not move.
    const qint64* changes = nullptr;
    const Connection::TableChanges* ownChanges = nullptr;
    qint64 stamp() const { return *changes + conn->changeGeneration(); }
    qint64 findStamp(bool wide) const { return wide ? conn->totalChanges() : stamp(); }

    qint64 size() const { return qint64(keys.size()); }
    qint64 live() const { return size() - deletedCount; }

    void open();
    void loadKeys();
    // Deferred keys: only the first read at open, the rest when needed.
    bool keysPending = false;
    void loadFirstKey();
    // The keys at open: the first alone under DeferredKeys, else all.
    void openKeys();
    void ensureKeys() {
        if (keysPending) {
            loadPendingKeys();
        }
    }
    void loadPendingKeys();
    void dropTemporary();
    bool fetch(qint64 position);
    // Rows read ahead while walking: one statement (and one file lock) for a
    // run of rows instead of one per row. Valid while the table has had no
    // change but this recordset's own.
    struct Window {
        qint64 start = -1;
        qint64 stamp = -1;
        qint64 length = 8;                // rows the next read takes
        std::shared_ptr<StoredRows> rows; // in the order the engine gave them
        std::vector<size_t> at;           // each place's row in `rows`
        std::vector<char> state;          // 0 missing, 1 read, 2 changed since (read it again)
        qint64 transaction = -1;
        // Every row, read with the keys in a transaction: valid only while it
        // stays open, no other copy can change them meanwhile.
        bool whole = false;
    } window;
    // Whether the rows read ahead hold position `p` as it is now.
    bool windowHolds(qint64 p, qint64 now) const {
        return window.start >= 0 && p >= window.start &&
               p < window.start + qint64(window.state.size()) && window.stamp == now &&
               (!window.whole || window.transaction == conn->transactionSerial());
    }
    QString windowSql;
    QString rangeSql; // the same rows read as one run of rowids
    // Each column's text read last, shared by the next row's read when it
    // holds the same (a race's code, a member's licence).
    std::vector<QString> lastText;
    // The current row's value of a column stored as a text of some
    // characters, shown as itself in a field of any type; null for any other
    // value. Raises as a read of the row does.
    const QString* currentText(int index);
    void readAhead(qint64 position, bool forward);
    void ownChangeInWindow(qint64 before, qint64 position);
    void markDeleted(qint64 position);
    bool hasCurrent() const { return pos >= 0 && pos < size() && !deleted[size_t(pos)]; }
    // The current row was deleted (here or by another handle).
    bool onDeleted() const { return pos >= 0 && pos < size() && deleted[size_t(pos)]; }
    void requireCurrent();
    // First readable row at or after p (forward) or at or before p (backward).
    qint64 seek(qint64 p, bool forward);
    qint64 positionOfRowid(qint64 rowid);

    bool find(int direction, const QString& criteria, const Params& params);
    // `scope`, when given, keeps the lock its statement took.
    const std::vector<qint64>& matches(const QString& sql, const Params& params,
                                       Connection::ReadScope* scope = nullptr);
    // Stamps taken just before a change made through this recordset.
    struct Before {
        qint64 table;
        qint64 all;
    };
    Before before() const { return {stamp(), conn->totalChanges()}; }
    void afterOwnChange(const Before& before, qint64 position);
};

} // namespace db
