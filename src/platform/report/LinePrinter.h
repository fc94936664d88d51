#pragma once

#include "platform/report/PageModel.h"

#include <QString>

namespace report {

// A document printed line by line, as a program prints straight to the
// printer: an A4 page, one fixed-pitch font whose size and weight may change
// between lines, lines from the top down and a new page where one is full.
// end() gives the document for the presenter's print.
class LinePrinter {
public:
    explicit LinePrinter(QString windowTitle = {});

    void setFont(const QString& family, double size);
    void setBold(bool bold) { bold_ = bold; }

    // The printable width of the page, in millimetres.
    double pageWidth() const;
    // The printed width of `text` in the current font, in millimetres.
    double textWidth(const QString& text) const;
    // One line: `text` from `x` millimetres past the left margin (an empty
    // text advances the paper).
    void line(const QString& text = {}, double x = 0);
    // The document as printed so far.
    Document end();

private:
    double lineHeight() const;

    Document doc_;
    double size_ = 10;
    bool bold_ = false;
    double y_ = 0;
};

} // namespace report
