#include "platform/report/DbDataSource.h"

#include "platform/db/Error.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/TemplateLocator.h"

using namespace Qt::StringLiterals;

namespace report {

namespace {

class RecordsetSource final : public RowSource {
public:
    RecordsetSource(db::Recordset rs, QStringList columns)
        : rs_(std::move(rs)), columns_(std::move(columns)) {
        if (rs_.recordCount() > 0) {
            rs_.moveFirst();
        }
    }
    QStringList columns() const override { return columns_; }
    bool next(QVariantList& row) override {
        if (rs_.recordCount() == 0 || rs_.eof()) {
            return false;
        }
        row.resize(columns_.size());
        for (int i = 0; i < int(columns_.size()); ++i) {
            row[i] = rs_.value(i);
        }
        rs_.moveNext();
        return true;
    }

private:
    db::Recordset rs_;
    QStringList columns_;
};

[[noreturn]] void dataError(const QString& what, const db::Error& e) {
    throw ReportError(ReportError::Kind::Data, what + u": "_s + e.description());
}

QString bracketed(const QString& name) {
    // Names come from the file's own table definitions; one that could close
    // the brackets is refused rather than put into the statement.
    if (name.contains(u']') || name.contains(u'[')) {
        throw ReportError(ReportError::Kind::Data, u"Nombre no válido: "_s + name);
    }
    return u'[' + name + u']';
}

} // namespace

DbDataSource DbDataSource::openFile(const QString& path) {
    try {
        return DbDataSource(db::Database::open(path, db::Database::Mode::ReadOnly));
    } catch (const db::Error& e) {
        dataError(u"No se puede abrir "_s + path, e);
    }
}

QStringList DbDataSource::columns(const QString& table) {
    try {
        if (!database_.hasTable(table)) {
            throw ReportError(ReportError::Kind::Data, u"No existe la tabla "_s + table);
        }
        QStringList names;
        for (const db::Field& f : database_.tableDef(table).fields()) {
            names << f.name;
        }
        return names;
    } catch (const db::Error& e) {
        dataError(u"No se puede leer la tabla "_s + table, e);
    }
}

std::unique_ptr<RowSource> DbDataSource::open(const QString& table, const QList<SortKey>& sort) {
    try {
        const db::TableDef def = database_.tableDef(table);
        QStringList columns;
        QStringList selected;
        for (const db::Field& f : def.fields()) {
            columns << f.name;
            selected << bracketed(f.name);
        }
        QString sql = u"SELECT "_s + selected.join(u", "_s) + u" FROM "_s + bracketed(def.name());
        QStringList order;
        for (const SortKey& k : sort) {
            const qsizetype i = columnIndex(columns, k.field);
            if (i < 0) {
                throw ReportError(ReportError::Kind::MissingField,
                                  u"La tabla "_s + table + u" no tiene el campo "_s + k.field);
            }
            order << bracketed(columns.at(i)) + (k.descending ? u" DESC"_s : QString());
        }
        if (!order.isEmpty()) {
            sql += u" ORDER BY "_s + order.join(u", "_s);
        }
        return std::make_unique<RecordsetSource>(database_.openRecordset(sql), columns);
    } catch (const db::Error& e) {
        dataError(u"No se puede leer la tabla "_s + table, e);
    }
}

void runReport(const Request& request, Presenter& presenter) {
    // A missing template is answered (20507) before the data file is looked at.
    TemplateLocator::locate(request);
    DbDataSource data = DbDataSource::openFile(request.dataFile);
    ReportEngine::run(request, data, presenter);
}

} // namespace report
