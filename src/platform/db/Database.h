#pragma once

#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"
#include "platform/db/Writer.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace vb {
class Clock;
}

namespace db {

class Connection;
namespace jet {
struct Translation;
}

// A handle on a database file. Handles on the same file share one connection
// (and so its transactions); closing a handle leaves the others open.
// Statements are written in the engine's dialect and values are bound to "?".
class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    Database();
    ~Database();
    Database(const Database&);
    Database& operator=(const Database&);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // Opens an existing file (never creates one): SQLite databases, and Access
    // files of other programs read-only. Raises db::Error for a missing file
    // (3024), a file that is not a database (3343) or a locked one (3045).
    static Database open(const QString& path, Mode mode = Mode::ReadWrite);
    // Creates a new, empty database file (3204 when the file exists).
    static Database create(const QString& path);

    // Copies a database file this program holds open to `target` (replaced
    // when it exists) through the engine, as a snapshot of what is committed:
    // nothing of a transaction still open goes into the copy. Returns false
    // when the file is not open here (`wasOpen` false: a plain file copy
    // serves) or when the copy failed (`error` says why; `target` is left as
    // it was).
    static bool copyOpenFile(const QString& source, const QString& target, bool& wasOpen,
                             QString* error = nullptr);

    // Checks a database file whole (PRAGMA quick_check, or integrity_check
    // when `thorough`): empty text when it is, else what is wrong. Files of
    // other programs are not checked.
    static QString checkFile(const QString& path, bool thorough = false);

    bool isOpen() const { return conn_ != nullptr; }
    bool isReadOnly() const;
    QString path() const;
    void close();

    // Runs an action statement (INSERT, UPDATE, DELETE, SELECT ... INTO, data
    // definition); returns the rows it affected.
    qint64 execute(const QString& sql, const Params& params = {});

    // A dynaset on a statement or on a table given by its name.
    Recordset openRecordset(const QString& sqlOrTable, const Params& params = {});
    // A forward-only pass over the rows of a SELECT, for reading many rows once.
    Reader read(const QString& select, const Params& params = {});
    // An action statement read once, to run again and again with other values
    // (a row written per pigeon).
    Writer writer(const QString& sql);
    // Whether a SELECT gives at least one row. The statement stays prepared
    // on the connection, so a check made again and again with other values
    // (a code as it is typed) costs one lookup; each call reads what is
    // committed then, by this program or another.
    bool exists(const QString& select, const Params& params = {});

    // The file's identity and schema version: a pass that made the schema
    // current need not look again while the stamp stays the same. Empty for
    // a file whose schema this program does not change.
    QByteArray schemaStamp() const;

    QStringList tableNames() const;
    QList<TableDef> tableDefs() const;
    bool hasTable(const QString& name) const;
    TableDef tableDef(const QString& name) const; // 3265 when absent
    TableDef createTableDef(const QString& name) const { return TableDef(name); }
    void appendTableDef(const TableDef& def);
    // A table of this connection only, never written to the file (nor its
    // schema version): a pass puts its own values there to join them to the
    // stored rows in one statement (its first column is indexed, for the
    // lookups). It is replaced when it exists already and goes with
    // dropTemporaryTable() or when the file is closed.
    void createTemporaryTable(const TableDef& def);
    void dropTemporaryTable(const QString& name);
    // Gives `column` of `table` an index of the layer's own (not unique, so
    // the data is untouched) unless an index already starts with it; the same
    // index the finds make. False on a read-only file.
    bool ensureIndex(const QString& table, const QString& column);
    // The same over several columns, leading ones first.
    bool ensureIndex(const QString& table, const QStringList& columns);
    // A unique index of the layer's own over the columns, so that no copy of
    // the program can add a row whose key another row holds (keys compare as
    // the engine compares texts). False, and nothing changed, on a read-only
    // file or when rows already repeat a key.
    bool ensureUniqueIndex(const QString& table, const QStringList& columns);

    // Another database file of the program joined to this one's handle under
    // `alias` (its tables named alias.table in statements) until detach().
    // One transaction then changes both files whole or not at all, through a
    // program killed half-way too. Outside any transaction; not for a file
    // of another program.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);

    // Stamps a pass keeps in the file, one per item it left up to date (a
    // race, by its code), with a text of the pass's own (what it was run
    // with). The pass writes an item's stamp together with its results, in
    // their transaction. Any later change to that item's rows in a watched
    // table -- a row added or deleted, or one of the watched columns
    // written -- drops the stamp in the same transaction, through triggers
    // of the file: by this program, another copy of it or any other that
    // writes the file. Items compare as the engine compares texts.
    struct StampWatch {
        QString table;
        QString itemColumn;  // the item a row belongs to
        QStringList columns; // those the table lacks are left out
    };
    struct CollatedLess {
        bool operator()(const QString& a, const QString& b) const;
    };
    using Stamps = std::map<QString, QString, CollatedLess>;
    // The pass's stamps (`pass`: lower-case letters, digits and '_'). When
    // the file's triggers for the pass are missing or other than `watches`
    // asks (columns added to a table since, a file copied table by table),
    // they are made again and every stamp of the pass is dropped, in one
    // transaction: what changed meanwhile went unseen. Raises db::Error.
    Stamps passStamps(const QString& pass, const QList<StampWatch>& watches);
    // Inside the transaction that stores the item's results.
    void stampPass(const QString& pass, const QString& item, const QString& stamp);

    // Transactions nest; a rollback undoes everything since the matching begin.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // How many recordset opens took the keys an earlier open of the same
    // statement with the same values gave, nothing having changed since.
    qint64 keysReused() const;

    // The clock Date() and Now() read inside statements (default: the system's).
    void setClock(const vb::Clock* clock);

private:
    Connection& conn() const;
    qint64 run(const jet::Translation& translation, const Params& params);
    void checkWritable() const;

    std::shared_ptr<Connection> conn_;
    bool readOnly_ = false;
};

} // namespace db
