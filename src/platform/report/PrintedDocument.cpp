#include "platform/report/PrintedDocument.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PdfOutput.h"

#include <QPainter>
#include <QPrinter>

namespace report {

void preparePrinter(QPrinter& printer, const Document& document) {
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(document));
    printer.setDocName(document.windowTitle);
}

void printDocument(QPrinter& printer, const Document& document,
                   const std::function<void(qsizetype, qsizetype)>& page) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    const double dotsPerMm = printer.resolution() / 25.4;
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        if (page) {
            page(i + 1, document.pages.size());
        }
        if (i > 0) {
            printer.newPage();
        }
        paintPage(painter, document, document.pages.at(i), dotsPerMm);
    }
    painter.end();
}

} // namespace report
