#include "platform/db/AccessSource.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"

#include <QHash>
#include <mdbtools.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace db {

namespace {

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

class MdbSource final : public AccessSource {
public:
    explicit MdbSource(MdbHandle* mdb) : mdb_(mdb) {
        mdb_set_bind_size(mdb_, kBindSize);
        if (!mdb_read_catalog(mdb_, MDB_TABLE)) {
            throw Error(Error::UnrecognizedFormat, u"No se puede leer el catálogo."_s);
        }
        for (guint i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) {
                continue;
            }
            MdbTableDef* table = mdb_read_table(entry);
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
            entries_.insert(def.name().toLower(), entry);
            defs_.insert(def.name().toLower(), def);
            names_ << def.name();
        }
    }

    ~MdbSource() override { mdb_close(mdb_); }

    QStringList tableNames() const override { return names_; }

    TableDef tableDef(const QString& name) const override {
        return defs_.value(name.toLower(), TableDef(name));
    }

    void importTable(const QString& name, Connection& into) override {
        const QString key = name.toLower();
        MdbCatalogEntry* entry = entries_.value(key);
        if (!entry) {
            throw Error(Error::TableNotFound, u"La tabla '%1' no existe."_s.arg(name));
        }
        const TableDef def = defs_.value(key);
        // The copy carries the types and the collation; no width checks, the
        // data is what the other program wrote.
        QStringList cols;
        QStringList marks;
        for (const Field& f : def.fields()) {
            QString c = quoteIdentifier(f.name) + u' ' + declaredType(f);
            if (f.type == FieldType::Text || f.type == FieldType::Memo ||
                f.type == FieldType::Value) {
                c += u" COLLATE JET"_s;
            }
            cols << c;
            marks << u"?"_s;
        }
        into.run(u"CREATE TABLE %1 (%2)"_s.arg(quoteIdentifier(def.name()), cols.join(u", "_s)));

        MdbTableDef* table = mdb_read_table(entry);
        if (!table) {
            throw Error(Error::UnrecognizedFormat, u"No se puede leer la tabla '%1'."_s.arg(name));
        }
        mdb_read_columns(table);
        mdb_rewind_table(table);
        const guint n = table->num_cols;
        std::vector<std::vector<char>> buffers(n, std::vector<char>(kBindSize + 1));
        std::vector<int> lengths(n, 0);
        std::vector<int> types(n, 0);
        std::vector<MdbColumn*> columns(n, nullptr);
        for (guint c = 0; c < n; ++c) {
            columns[c] = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            types[c] = columns[c]->col_type;
            mdb_bind_column(table, int(c + 1), buffers[c].data(), &lengths[c]);
        }
        const QString insert =
            u"INSERT INTO %1 VALUES (%2)"_s.arg(quoteIdentifier(def.name()), marks.join(u", "_s));
        into.run(u"SAVEPOINT import"_s);
        try {
            while (mdb_fetch_row(table)) {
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
            into.run(u"ROLLBACK TO import"_s);
            into.run(u"RELEASE import"_s);
            mdb_free_tabledef(table);
            throw;
        }
        mdb_free_tabledef(table);
    }

private:
    static constexpr size_t kBindSize = 65536;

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
        return QVariant(mdb_get_double(mdb_->pg_buf, col->cur_value_start));
    }

    static QVariant value(int type, const char* buffer, int length) {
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
    QStringList names_;
    QHash<QString, TableDef> defs_;
    QHash<QString, MdbCatalogEntry*> entries_;
};

} // namespace

std::unique_ptr<AccessSource> AccessSource::open(const QString& path) {
    MdbHandle* mdb = mdb_open(path.toLocal8Bit().constData(), MDB_NOFLAGS);
    if (!mdb) {
        throw Error(Error::UnrecognizedFormat,
                    u"Formato de base de datos no reconocido '%1'."_s.arg(path));
    }
    try {
        return std::make_unique<MdbSource>(mdb);
    } catch (...) {
        // The source closes the handle only once it is built.
        mdb_close(mdb);
        throw;
    }
}

} // namespace db
