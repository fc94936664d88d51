/*
 * Reads an Access file through mdbtools and copies its tables, on request, into an SQLite
 * connection. Opening a source walks the file's catalogue, keeps an entry for each table found and
 * turns its columns into a TableDef, so names and definitions are later answered from memory. Rows
 * are read only by importTable, which opens the table again from its kept entry, creates the copy
 * and inserts row by row inside a savepoint. Both phases run against a Deadline that takes its
 * time from one set of limits shared by the whole process. Failures to read leave as db::Error,
 * with the library's table definitions freed on the way out.
 */
#include "platform/db/AccessSource.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"

#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mdbtools.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// The one set of limits, handed out by reference so that setLimits can write through it. Deadline
// asks for the time at each check, so a change reaches a read already under way, while importTable
// takes the byte limit once per table.
AccessSource::Limits& currentLimits() {
    static AccessSource::Limits limits;
    return limits;
}

// A catalogue holds a row per object of the file; far more is a loop.
constexpr int kMaxCatalogRows = 100000;

// Does not return, so callers may use the pointer they tested right after the test. A caller
// holding a table definition must free it first or call this inside a try block that does.
[[noreturn]] void damaged(const QString& path, const QString& what) {
    throw Error(Error::UnrecognizedFormat,
                u"El archivo '%1' está dañado: no se puede leer %2."_s.arg(path, what));
}

// The time one read may take, checked between rows.
class Deadline {
public:
    Deadline(const QString& path, const QString& what) : path_(path), what_(what) {
        timer_.start();
    }
    void check() const {
        if (timer_.elapsed() > currentLimits().milliseconds) {
            // The message gives whole seconds and at least one: a limit of 20000 ms reads as 20,
            // one of 500 ms divides to 0 and reads as 1.
            throw Error(Error::UnrecognizedFormat,
                        u"El archivo '%1' está dañado o es demasiado grande: se dejó de leer %2 "
                        u"al cabo de %3 segundos."_s.arg(path_, what_)
                            .arg(std::max(currentLimits().milliseconds / 1000, 1)));
        }
    }

private:
    QString path_;
    QString what_;
    QElapsedTimer timer_;
};

QString tableWhat(const QString& name) {
    return u"la tabla '%1'"_s.arg(name);
}

// Must be kept in step with MdbSource::value: a type that falls to the default here falls to the
// default there too, and its cells are imported as Null.
FieldType fieldType(int mdbType) {
    switch (mdbType) {
    case MDB_BOOL:
        return FieldType::Boolean;
    case MDB_BYTE:
        return FieldType::Byte;
    case MDB_INT:
        return FieldType::Integer;
    case MDB_LONGINT:
        return FieldType::Long;
    case MDB_MONEY:
        return FieldType::Currency;
    case MDB_FLOAT:
        return FieldType::Single;
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return FieldType::Double;
    case MDB_DATETIME:
        return FieldType::Date;
    case MDB_TEXT:
        return FieldType::Text;
    case MDB_MEMO:
        return FieldType::Memo;
    default:
        return FieldType::Value; // binary, OLE, replication ids: read as text or left Null
    }
}

// Owns the mdbtools handle once constructed. Table names are looked up in lower case, so "Zonas"
// and "ZONAS" find the same table, and the copy takes the spelling of the file.
class MdbSource final : public AccessSource {
public:
    MdbSource(MdbHandle* mdb, const QString& path) : mdb_(mdb), path_(path) {
        // Must come before any column is bound: it tells the library how much it may write into a
        // bound buffer, and the buffers below are sized from the same constant.
        mdb_set_bind_size(mdb_, kBindSize);
        const QString catalogue = u"su lista de tablas"_s;
        const Deadline deadline(path_, catalogue);
        readCatalog(deadline, catalogue);
        for (const auto& entry : entries_) {
            deadline.check();
            MdbTableDef* table = mdb_read_table(entry.get());
            // A table whose definition cannot be read is left out of the names and both hashes,
            // and the others stay usable. Asking to import it then raises TableNotFound.
            if (!table) {
                continue;
            }
            mdb_read_columns(table);
            TableDef def(QString::fromUtf8(entry->object_name));
            for (guint c = 0; c < table->num_cols; ++c) {
                auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
                Field f;
                f.name = QString::fromUtf8(col->name);
                f.type = fieldType(col->col_type);
                f.size = f.type == FieldType::Text ? textSize(col->col_size) : defaultSize(f.type);
                def.append(f);
            }
            mdb_free_tabledef(table);
            byName_.insert(def.name().toLower(), entry.get());
            defs_.insert(def.name().toLower(), def);
            names_ << def.name();
        }
    }

    ~MdbSource() override { mdb_close(mdb_); }

    QStringList tableNames() const override { return names_; }

    // An unknown name gives a definition without fields that carries the name asked for; only
    // importTable raises an error for it.
    TableDef tableDef(const QString& name) const override {
        return defs_.value(name.toLower(), TableDef(name));
    }

    void importTable(const QString& name, Connection& into) override {
        const QString key = name.toLower();
        MdbCatalogEntry* entry = byName_.value(key);
        if (!entry) {
            throw Error(Error::TableNotFound, u"La tabla '%1' no existe."_s.arg(name));
        }
        const TableDef def = defs_.value(key);
        // The copy carries the types and the collation; no width checks, the
        // data is what the other program wrote.
        QStringList cols;
        QStringList marks;
        // Columns, placeholders and the values of each row all follow the order of the file's
        // columns. The INSERT names no columns, so that shared order is what puts each value in
        // its place.
        for (const Field& f : def.fields()) {
            QString c = quoteIdentifier(f.name) + u' ' + declaredType(f);
            if (f.type == FieldType::Text || f.type == FieldType::Memo ||
                f.type == FieldType::Value) {
                c += u" COLLATE JET"_s;
            }
            cols << c;
            marks << u"?"_s;
        }
        MdbTableDef* table = mdb_read_table(entry);
        if (!table) {
            damaged(path_, tableWhat(name));
        }
        mdb_read_columns(table);
        mdb_rewind_table(table);
        const guint n = table->num_cols;
        // The library keeps the addresses of these buffers and lengths and fills them at each
        // fetch, so none of the vectors may be resized once the columns are bound.
        std::vector<std::vector<char>> buffers(n, std::vector<char>(kBindSize + 1));
        std::vector<int> lengths(n, 0);
        std::vector<int> types(n, 0);
        std::vector<MdbColumn*> columns(n, nullptr);
        for (guint c = 0; c < n; ++c) {
            columns[c] = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            types[c] = columns[c]->col_type;
            // mdb_bind_column counts columns from 1, the table's own array from 0.
            mdb_bind_column(table, int(c + 1), buffers[c].data(), &lengths[c]);
        }
        const QString insert =
            u"INSERT INTO %1 VALUES (%2)"_s.arg(quoteIdentifier(def.name()), marks.join(u", "_s));
        // A copy that does not finish leaves no table behind: an empty one
        // would read as a table without rows.
        into.run(u"SAVEPOINT import"_s);
        try {
            into.run(
                u"CREATE TABLE %1 (%2)"_s.arg(quoteIdentifier(def.name()), cols.join(u", "_s)));
            const Deadline deadline(path_, tableWhat(name));
            const qint64 maxBytes = currentLimits().bytes;
            qint64 bytes = 0;
            while (mdb_fetch_row(table)) {
                deadline.check();
                for (guint c = 0; c < n; ++c) {
                    // Counts the lengths of the cells as the library renders them, before
                    // conversion; a negative length adds nothing. The row that passes the limit is
                    // not inserted, and the rows before it are rolled back.
                    bytes += std::max(lengths[c], 0);
                }
                if (bytes > maxBytes) {
                    throw Error(
                        Error::UnrecognizedFormat,
                        u"El archivo '%1' está dañado o es demasiado grande: la tabla '%2' "
                        u"no cabe en lo que se puede leer de una tabla."_s.arg(path_, name));
                }
                Params row;
                row.reserve(qsizetype(n));
                for (guint c = 0; c < n; ++c) {
                    if (types[c] == MDB_DATETIME) {
                        row << dayNumber(columns[c], lengths[c]);
                    } else {
                        row << value(types[c], buffers[c].data(), lengths[c]);
                    }
                }
                into.run(insert, row);
            }
            into.run(u"RELEASE import"_s);
        } catch (...) {
            // ROLLBACK TO undoes the table and its rows but leaves the savepoint open; the RELEASE
            // after it closes it, so that the connection is not left inside a transaction begun
            // here.
            into.run(u"ROLLBACK TO import"_s);
            into.run(u"RELEASE import"_s);
            mdb_free_tabledef(table);
            throw;
        }
        mdb_free_tabledef(table);
    }

private:
    static constexpr size_t kBindSize = 65536;

    // The file's own list of objects, read row by row under the deadline.
    // (The library's reader also decodes every object's properties, and a
    // damaged property block keeps it busy for minutes.)
    void readCatalog(const Deadline& deadline, const QString& what) {
        // The catalogue is itself a table, so an entry made by hand, pointing at its page, lets
        // the ordinary table reader open it before any entry is known.
        MdbCatalogEntry objects;
        std::memset(&objects, 0, sizeof objects);
        objects.mdb = mdb_;
        objects.object_type = MDB_TABLE;
        objects.table_pg = 2;
        std::strcpy(objects.object_name, "MSysObjects");
        MdbTableDef* table = mdb_read_table(&objects);
        if (!table) {
            damaged(path_, what);
        }
        mdb_read_columns(table);
        std::vector<std::vector<char>> buffers(4, std::vector<char>(kBindSize + 1));
        int lengths[4] = {0, 0, 0, 0};
        const char* columns[4] = {"Id", "Name", "Type", "Flags"};
        for (int i = 0; i < 4; ++i) {
            if (mdb_bind_column_by_name(table, const_cast<gchar*>(columns[i]), buffers[i].data(),
                                        &lengths[i]) < 0) {
                // Freed by hand because the try block that frees the table on an error starts
                // further down.
                mdb_free_tabledef(table);
                damaged(path_, what);
            }
        }
        mdb_rewind_table(table);
        int rows = 0;
        try {
            while (mdb_fetch_row(table)) {
                deadline.check();
                // Rows skipped below count as well: 100000 are accepted and the next one raises
                // the error.
                if (++rows > kMaxCatalogRows) {
                    damaged(path_, what);
                }
                const auto text = [&](int i) {
                    return std::string(buffers[size_t(i)].data(),
                                       size_t(std::clamp(lengths[i], 0, int(kBindSize))));
                };
                const long type = std::strtol(text(2).c_str(), nullptr, 10);
                const long flags = std::strtol(text(3).c_str(), nullptr, 10);
                const std::string objectName = text(1);
                // Only the low seven bits of the type are compared, so 1 and 129 both pass as
                // tables. Either of two flag bits rules a row out: flags of 2 or -2147483648 are
                // skipped, 0 is kept.
                if ((type & 0x7F) != MDB_TABLE || (flags & 0x80000002L) != 0 ||
                    objectName.empty()) {
                    continue; // not a table, or one of the engine's own
                }
                auto entry = std::make_unique<MdbCatalogEntry>();
                std::memset(entry.get(), 0, sizeof(MdbCatalogEntry));
                entry->mdb = mdb_;
                entry->object_type = MDB_TABLE;
                entry->flags = int(flags);
                // Only the low 24 bits of the Id are the page of the table's definition: 16777221,
                // which is 0x01000005, gives page 5.
                entry->table_pg = std::strtoul(text(0).c_str(), nullptr, 10) & 0x00FFFFFF;
                // strncpy writes no terminator when the name fills the whole length; the zeroing
                // above supplies it.
                std::strncpy(entry->object_name, objectName.c_str(), MDB_MAX_OBJ_NAME);
                entries_.push_back(std::move(entry));
            }
        } catch (...) {
            mdb_free_tabledef(table);
            throw;
        }
        mdb_free_tabledef(table);
    }

    // A column of 100 bytes holds 100 characters in a Jet 3 file and 50 in a later one.
    int textSize(int bytes) const {
        // The newer formats keep two bytes per character.
        return mdb_->f->jet_version == MDB_VER_JET3 ? bytes : bytes / 2;
    }

    // A date as the file keeps it, the day number: the text mdbtools makes of
    // it is empty before 1900 and after 2700.
    QVariant dayNumber(const MdbColumn* col, int textLength) const {
        if (textLength <= 0 || col->cur_value_len != 8) {
            return QVariant();
        }
        // Takes the eight bytes straight from the page the library has loaded, so it must run
        // before the next row is fetched. The whole part is the day and the fraction the time:
        // 36526.25 is 1 January 2000 at 06:00.
        return QVariant(mdb_get_double(mdb_->pg_buf, col->cur_value_start));
    }

    static QVariant value(int type, const char* buffer, int length) {
        // No length means Null, so an empty text is stored as Null too.
        if (length <= 0) {
            return QVariant();
        }
        const QString s = QString::fromUtf8(buffer, length);
        switch (type) {
        case MDB_BOOL:
            return QVariant(s != u"0"_s);
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT:
            return QVariant(s.toLongLong());
        case MDB_MONEY:
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_NUMERIC:
            return QVariant(s.toDouble());
        case MDB_TEXT:
        case MDB_MEMO:
            return QVariant(s);
        default:
            return QVariant();
        }
    }

    MdbHandle* mdb_;
    QString path_;
    // Owns the entries that byName_ points to, so it must keep them for as long as the source
    // lives.
    std::vector<std::unique_ptr<MdbCatalogEntry>> entries_;
    QStringList names_;
    QHash<QString, TableDef> defs_;
    QHash<QString, MdbCatalogEntry*> byName_;
};

} // namespace

AccessSource::Limits AccessSource::limits() {
    return currentLimits();
}

// Applies to every source in the process. To govern the reading of a catalogue it must be called
// before open, which reads it at once.
void AccessSource::setLimits(const Limits& limits) {
    currentLimits() = limits;
}

std::unique_ptr<AccessSource> AccessSource::open(const QString& path) {
    MdbHandle* mdb = mdb_open(path.toLocal8Bit().constData(), MDB_NOFLAGS);
    if (!mdb) {
        throw Error(Error::UnrecognizedFormat,
                    u"Formato de base de datos no reconocido '%1'."_s.arg(path));
    }
    try {
        return std::make_unique<MdbSource>(mdb, path);
    } catch (...) {
        // The source closes the handle only once it is built.
        mdb_close(mdb);
        throw;
    }
}

} // namespace db
