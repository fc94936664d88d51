#pragma once

#include "platform/report/RowSource.h"

#include <QHash>

namespace report {

// Staging tables held in memory. Sorting follows the data files' rules: texts
// in Spanish order without regard to case, numbers by value, nulls first.
class MemoryDataSource final : public DataSource {
public:
    void addTable(const QString& table, const QStringList& columns);
    void addRow(const QString& table, const QVariantList& values);
    // A row given by column name; columns not named stay null.
    void addRecord(const QString& table, const QVariantMap& values);

    QStringList columns(const QString& table) override;
    std::unique_ptr<RowSource> open(const QString& table, const QList<SortKey>& sort) override;

private:
    struct Table {
        QStringList columns;
        QList<QVariantList> rows;
    };
    Table& find(const QString& table);
    QHash<QString, Table> tables_; // key: lower-case name
};

// Orders two staging values as the data files sort them.
int compareValues(const QVariant& a, const QVariant& b);

} // namespace report
