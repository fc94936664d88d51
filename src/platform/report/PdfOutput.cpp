#include "platform/report/PdfOutput.h"

#include "platform/fs/WholeFile.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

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
    const auto failed = [&path](const QString& why) {
        return ReportError(ReportError::Kind::Output,
                           u"No se puede grabar el archivo "_s + path + u": "_s + why);
    };
    try {
        // The pages go to the file as they are drawn and the file takes its
        // name once every byte is on the disk.
        fs::WholeFile file(path);
        constexpr int kResolution = 600;
        {
            QPdfWriter writer(&file);
            writer.setResolution(kResolution);
            writer.setTitle(document.windowTitle);
            writer.setCreator(u"Tirsel"_s);
            writer.setPageLayout(pageLayoutFor(document));

            QPainter painter;
            if (!painter.begin(&writer)) {
                throw failed(u"no se puede dibujar el documento"_s);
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
        file.commit();
    } catch (const fs::WriteError& e) {
        throw failed(e.reason());
    }
}

} // namespace report
