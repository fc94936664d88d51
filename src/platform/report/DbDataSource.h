#pragma once

#include "platform/db/Database.h"
#include "platform/report/Presenter.h"
#include "platform/report/Request.h"
#include "platform/report/RowSource.h"

namespace report {

// The staging tables of a print's data file (Informe.mdb, Campna.mdb, ...).
// Names the template gives are matched to the table's own fields without
// regard to case before they go into a statement; rows come sorted by the
// database, in its Spanish order.
class DbDataSource final : public DataSource {
public:
    explicit DbDataSource(db::Database database) : database_(std::move(database)) {}
    // Opens the data file read-only; a file that cannot be opened is a
    // ReportError (Data) naming it.
    static DbDataSource openFile(const QString& path);

    QStringList columns(const QString& table) override;
    std::unique_ptr<RowSource> open(const QString& table, const QList<SortKey>& sort) override;

private:
    db::Database database_;
};

// What a print calls: the report on the request's data file, to its destination.
void runReport(const Request& request, Presenter& presenter);

} // namespace report
