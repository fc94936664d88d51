#pragma once

#include "platform/report/PageModel.h"

#include <QPageLayout>
#include <QString>

namespace report {

// The page the document was laid out for, without margins (they are in the model).
QPageLayout pageLayoutFor(const Document& document);

// Writes every page of the document to a PDF file; throws ReportError (Output)
// when the file cannot be written.
void writePdf(const Document& document, const QString& path);

} // namespace report
