#include "platform/report/PagePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

using namespace Qt::StringLiterals;

namespace report {

void paintPage(QPainter& painter, const Document& document, const Page& page,
               double dotsPerMillimetre) {
    const double k = dotsPerMillimetre;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const LineItem& l : page.lines) {
        QPen pen(Qt::black);
        pen.setWidthF(l.width * k);
        painter.setPen(pen);
        painter.drawLine(QPointF(l.x1 * k, l.y1 * k), QPointF(l.x2 * k, l.y2 * k));
    }
    painter.setPen(Qt::black);
    QFont font(document.fontFamily.isEmpty() ? u"Arial"_s : document.fontFamily);
    font.setStyleHint(QFont::SansSerif);
    for (const TextItem& t : page.texts) {
        if (t.text.isEmpty()) {
            continue;
        }
        // Point sizes are device independent; pixel sizes keep the text the
        // same size on every device whatever its logical resolution.
        font.setPixelSize(qMax(1, int(t.size * 25.4 / 72.0 * k + 0.5)));
        font.setBold(t.bold);
        painter.setFont(font);
        const QRectF box(t.x * k, t.y * k, t.width * k, t.height * k);
        const QFontMetricsF metrics(font, painter.device());
        const QString shown = metrics.horizontalAdvance(t.text) > box.width()
                                  ? metrics.elidedText(t.text, Qt::ElideRight, box.width())
                                  : t.text;
        const Qt::Alignment h = t.align == Align::Right    ? Qt::AlignRight
                                : t.align == Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
        painter.drawText(box, int(h | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }
    painter.restore();
}

} // namespace report
