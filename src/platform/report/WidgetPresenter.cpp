#include "platform/report/WidgetPresenter.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintedDocument.h"
#include "platform/report/ReportError.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace report {

void WidgetPresenter::preview(const Document& document) {
    auto* window = new PreviewWindow(document, dialogs_, parent_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
}

void WidgetPresenter::print(const Document& document) {
    // Without a printer QPrinter quietly writes nowhere; say so instead.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        throw ReportError(ReportError::Kind::Output, u"No hay ninguna impresora instalada"_s);
    }
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document);
    printDocument(printer, document);
}

} // namespace report
