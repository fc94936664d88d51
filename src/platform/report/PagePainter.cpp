#include "platform/report/PagePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

using namespace Qt::StringLiterals;

namespace report {

namespace {
constexpr double kNarrowestText = 0.75;
}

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
    // No ligatures: a PDF reader must find "fi" as two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    for (const TextItem& t : page.texts) {
        if (t.text.isEmpty()) {
            continue;
        }
        // Pixel sizes keep the text the same size on every device whatever its
        // logical resolution.
        const double pixels = t.size * 25.4 / 72.0 * k;
        font.setPixelSize(qMax(1, int(pixels + 0.5)));
        font.setBold(t.bold);
        const QRectF box(t.x * k, t.y * k, t.width * k, t.height * k);
        QString shown = t.text;
        const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(shown);
        if (advance > box.width()) {
            // A long name is narrowed to fit its column, down to three quarters
            // of its size; only past that is it cut short.
            const double factor = qMax(kNarrowestText, box.width() / advance);
            font.setPixelSize(qMax(1, int(pixels * factor)));
            shown = QFontMetricsF(font, painter.device())
                        .elidedText(shown, Qt::ElideRight, box.width());
        }
        painter.setFont(font);
        const Qt::Alignment h = t.align == Align::Right    ? Qt::AlignRight
                                : t.align == Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
        painter.drawText(box, int(h | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }
    painter.restore();
}

} // namespace report
