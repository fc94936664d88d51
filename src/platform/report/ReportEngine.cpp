#include "platform/report/ReportEngine.h"

#include "platform/report/Layout.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/ReportError.h"
#include "platform/report/SelectionFormula.h"
#include "platform/report/TemplateLocator.h"
#include "platform/report/TemplateParser.h"

using namespace Qt::StringLiterals;

namespace report {

Document ReportEngine::prepare(const Request& request, DataSource& data,
                               const std::function<void(qint64)>& working) {
    const Template tmpl = TemplateParser::load(TemplateLocator::locate(request));
    const SelectionFormula selection = SelectionFormula::parse(request.selectionFormula);
    const QStringList columns = data.columns(tmpl.table);
    for (const SortKey& key : tmpl.sort) {
        if (columnIndex(columns, key.field) < 0) {
            throw ReportError(ReportError::Kind::MissingField,
                              u"La plantilla "_s + tmpl.name + u" usa el campo "_s + key.field +
                                  u", que no está en la tabla "_s + tmpl.table);
        }
    }
    const std::unique_ptr<RowSource> rows = data.open(tmpl.table, tmpl.sort);
    return Layout::run(tmpl, request, *rows, selection, working);
}

void ReportEngine::run(const Request& request, DataSource& data, Presenter& presenter) {
    // The presenter hears the end of the print also when it fails, so no
    // sign of work stays on the screen.
    struct Finish {
        Presenter& p;
        ~Finish() { p.finished(); }
    } finish{presenter};
    const Document document =
        prepare(request, data, [&presenter](qint64 rows) { presenter.working(rows); });
    switch (request.destination) {
    case Destination::PdfFile:
        writePdf(document, request.pdfFile);
        break;
    case Destination::Printer:
        presenter.print(document);
        break;
    case Destination::Preview:
        presenter.preview(document);
        break;
    }
}

} // namespace report
