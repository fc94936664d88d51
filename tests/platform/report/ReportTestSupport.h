#pragma once

#include "platform/report/MemoryDataSource.h"
#include "platform/report/Request.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace reporttest {

// Empty staging tables with the columns of the report staging database.
report::MemoryDataSource stagingTables();

// Writes a file (creating its folders) under `folder`.
void writeFile(const QString& folder, const QString& relativePath, const QByteArray& content);

// Copies the repository's templates into the program folder, as the build does.
void installTemplates(const QString& programFolder);

// A request for region "Zir" with the program folder and fixed clock time.
report::Request request(const QString& programFolder, const QString& reportFile);

// One classification row of a social race as the classification window stores it.
QVariantMap clasifgRow(int n);

// One census row: `n` of `total` pigeons of one member pair.
QVariantMap censoRow(int n, int total);

} // namespace reporttest
