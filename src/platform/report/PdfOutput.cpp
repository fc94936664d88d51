#include "platform/report/PdfOutput.h"

#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace report {

QPageLayout pageLayoutFor(const Document& document) {
    const QSizeF mm = document.pageSize;
    const bool landscape = mm.width() > mm.height();
    const QPageSize size(landscape ? mm.transposed() : mm, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

void writePdf(const Document& document, const QString& path) {
    {
        // QPdfWriter reports nothing when it cannot create the file.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            throw ReportError(ReportError::Kind::Output,
                              u"No se puede grabar el archivo "_s + path);
        }
    }
    constexpr int kResolution = 600;
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setTitle(document.windowTitle);
    writer.setCreator(u"Tirsel"_s);
    writer.setPageLayout(pageLayoutFor(document));

    QPainter painter;
    if (!painter.begin(&writer)) {
        throw ReportError(ReportError::Kind::Output, u"No se puede grabar el archivo "_s + path);
    }
    const double dotsPerMm = kResolution / 25.4;
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        if (i > 0) {
            writer.newPage();
        }
        paintPage(painter, document, document.pages.at(i), dotsPerMm);
    }
    if (document.pages.isEmpty()) {
        painter.drawText(QPointF(0, 0), QString());
    }
    painter.end();
}

} // namespace report
