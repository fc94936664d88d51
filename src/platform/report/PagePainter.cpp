#include "platform/report/PagePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <map>
#include <tuple>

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
    // Pixel sizes keep the text the same size on every device whatever its
    // logical resolution.
    const auto pixelsOf = [k](const TextItem& t) { return t.size * 25.4 / 72.0 * k; };
    // A narrowed size rounds down, so the narrowed text fits its box.
    const auto fontOf = [&font](double pixels, double factor, bool bold) {
        QFont f = font;
        f.setPixelSize(qMax(1, factor < 1 ? int(pixels * factor) : int(pixels + 0.5)));
        f.setBold(bold);
        return f;
    };
    // A column (the texts of one place, width and style) is narrowed as a
    // whole, to what its longest text needs and down to three quarters of its
    // size, so it shows one size; only past that is a text cut short.
    using Columna = std::tuple<qint64, qint64, qint64, bool>;
    const auto columnaDe = [](const TextItem& t) {
        return Columna{qRound64(t.x * 100), qRound64(t.width * 100), qRound64(t.size * 100),
                       t.bold};
    };
    std::map<Columna, double> factores;
    for (const TextItem& t : page.texts) {
        if (t.text.isEmpty()) {
            continue;
        }
        const QFont f = fontOf(pixelsOf(t), 1.0, t.bold);
        const double advance = QFontMetricsF(f, painter.device()).horizontalAdvance(t.text);
        const double width = t.width * k;
        if (advance > width) {
            double& factor = factores[columnaDe(t)];
            factor = qMax(kNarrowestText, qMin(factor == 0 ? 1.0 : factor, width / advance));
        }
    }
    for (const TextItem& t : page.texts) {
        if (t.text.isEmpty()) {
            continue;
        }
        const QRectF box(t.x * k, t.y * k, t.width * k, t.height * k);
        const auto factor = factores.find(columnaDe(t));
        const QFont f =
            fontOf(pixelsOf(t), factor == factores.end() ? 1.0 : factor->second, t.bold);
        const QString shown =
            QFontMetricsF(f, painter.device()).elidedText(t.text, Qt::ElideRight, box.width());
        painter.setFont(f);
        const Qt::Alignment h = t.align == Align::Right    ? Qt::AlignRight
                                : t.align == Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
        painter.drawText(box, int(h | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }
    painter.restore();
}

} // namespace report
