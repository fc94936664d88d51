#include "platform/report/WidgetPresenter.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintedDocument.h"
#include "platform/report/ReportError.h"

#include <QPrinter>

using namespace Qt::StringLiterals;

namespace report {

void WidgetPresenter::preview(const Document& document) {
    auto* window = new PreviewWindow(document, dialogs_, parent_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
}

void WidgetPresenter::print(const Document& document) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid()) {
        throw ReportError(ReportError::Kind::Output, u"No hay ninguna impresora instalada"_s);
    }
    preparePrinter(printer, document);
    printDocument(printer, document);
}

} // namespace report
