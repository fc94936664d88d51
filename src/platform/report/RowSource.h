#pragma once

#include "platform/report/Template.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace report {

// Rows of one staging table, read once from first to last.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual QStringList columns() const = 0;
    // Fills `row` (one value per column, null kept as null); false at the end.
    virtual bool next(QVariantList& row) = 0;
};

// Where a report's staging tables come from: the print's data file in the
// program, a table built in memory in tests.
class DataSource {
public:
    virtual ~DataSource() = default;
    // The table's columns; throws ReportError (Data) when there is no such table.
    virtual QStringList columns(const QString& table) = 0;
    // The table's rows in the order of `sort` (stored order when it is empty).
    // The fields of `sort` are columns of the table (the engine checks first).
    virtual std::unique_ptr<RowSource> open(const QString& table, const QList<SortKey>& sort) = 0;
};

// The position of `field` among `columns`, without regard to case; -1 when absent.
inline qsizetype columnIndex(const QStringList& columns, const QString& field) {
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(field, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace report
