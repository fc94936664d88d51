#include "platform/report/MemoryDataSource.h"

#include "platform/report/ReportError.h"
#include "platform/report/ValueFormat.h"

#include <QCollator>
#include <QDateTime>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace report {

namespace {

class ListSource final : public RowSource {
public:
    ListSource(QStringList columns, QList<QVariantList> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}
    QStringList columns() const override { return columns_; }
    bool next(QVariantList& row) override {
        if (at_ >= rows_.size()) {
            return false;
        }
        row = rows_.at(at_++);
        return true;
    }

private:
    QStringList columns_;
    QList<QVariantList> rows_;
    qsizetype at_ = 0;
};

const QCollator& spanishCollator() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

} // namespace

int compareValues(const QVariant& a, const QVariant& b) {
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull) {
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    }
    if ((isNumber(a) || a.typeId() == QMetaType::Bool) &&
        (isNumber(b) || b.typeId() == QMetaType::Bool)) {
        const double x = *numberOf(a);
        const double y = *numberOf(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((a.typeId() == QMetaType::QDateTime || a.typeId() == QMetaType::QDate) &&
        (b.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDate)) {
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return spanishCollator().compare(a.toString(), b.toString());
}

MemoryDataSource::Table& MemoryDataSource::find(const QString& table) {
    auto it = tables_.find(table.toLower());
    if (it == tables_.end()) {
        throw ReportError(ReportError::Kind::Data, u"No existe la tabla "_s + table);
    }
    return it.value();
}

void MemoryDataSource::addTable(const QString& table, const QStringList& columns) {
    tables_.insert(table.toLower(), Table{columns, {}});
}

void MemoryDataSource::addRow(const QString& table, const QVariantList& values) {
    Table& t = find(table);
    QVariantList row = values;
    row.resize(t.columns.size());
    t.rows.append(row);
}

void MemoryDataSource::addRecord(const QString& table, const QVariantMap& values) {
    Table& t = find(table);
    QVariantList row(t.columns.size());
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype i = columnIndex(t.columns, it.key());
        if (i < 0) {
            throw ReportError(ReportError::Kind::Data,
                              u"La tabla "_s + table + u" no tiene el campo "_s + it.key());
        }
        row[i] = it.value();
    }
    t.rows.append(row);
}

QStringList MemoryDataSource::columns(const QString& table) {
    return find(table).columns;
}

std::unique_ptr<RowSource> MemoryDataSource::open(const QString& table,
                                                  const QList<SortKey>& sort) {
    const Table& t = find(table);
    QList<QVariantList> rows = t.rows;
    QList<QPair<qsizetype, bool>> keys;
    for (const SortKey& k : sort) {
        keys.append(qMakePair(columnIndex(t.columns, k.field), k.descending));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantList& a, const QVariantList& b) {
        for (const auto& [index, descending] : keys) {
            if (index < 0) {
                continue;
            }
            const int c = compareValues(a.at(index), b.at(index));
            if (c != 0) {
                return descending ? c > 0 : c < 0;
            }
        }
        return false;
    });
    return std::make_unique<ListSource>(t.columns, std::move(rows));
}

} // namespace report
