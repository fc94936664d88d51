#include "platform/report/LinePrinter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double kMargin = 10; // millimetres on every side
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kPitch = 0.6; // a fixed-pitch character's width, in ems

} // namespace

LinePrinter::LinePrinter(QString windowTitle) {
    doc_.windowTitle = std::move(windowTitle);
    doc_.fontFamily = u"Courier New"_s;
    doc_.pageSize = {210, 297};
    y_ = kMargin;
}

void LinePrinter::setFont(const QString& family, double size) {
    doc_.fontFamily = family;
    size_ = size;
}

double LinePrinter::pageWidth() const {
    return doc_.pageSize.width() - 2 * kMargin;
}

double LinePrinter::textWidth(const QString& text) const {
    return double(text.size()) * size_ * kPitch * kMmPerPoint;
}

double LinePrinter::lineHeight() const {
    return size_ * 1.2 * kMmPerPoint;
}

void LinePrinter::line(const QString& text, double x) {
    if (doc_.pages.isEmpty() || y_ + lineHeight() > doc_.pageSize.height() - kMargin) {
        doc_.pages.append(Page{});
        y_ = kMargin;
    }
    if (!text.isEmpty()) {
        TextItem t;
        t.x = kMargin + x;
        t.y = y_;
        t.width = std::max(textWidth(text), pageWidth() - x);
        t.height = lineHeight();
        t.text = text;
        t.size = size_;
        t.bold = bold_;
        doc_.pages.last().texts.append(t);
    }
    y_ += lineHeight();
}

Document LinePrinter::end() {
    return doc_;
}

} // namespace report
