#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace report {

enum class Align { Left, Center, Right };

// A text placed in a box on the page; millimetres from the page's top left,
// font size in points. The renderer clips a text to its box.
struct TextItem {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString text;
    Align align = Align::Left;
    double size = 8;
    bool bold = false;
};

struct LineItem {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0.2; // millimetres
};

struct Page {
    QList<TextItem> texts;
    QList<LineItem> lines;

    // The page read as lines of text, top to bottom: the texts that share a
    // baseline, left to right, joined by " | ". What the tests read.
    QStringList textRows() const;
    // The first row that holds `needle`, or -1.
    qsizetype rowContaining(const QString& needle) const;
};

// A laid-out report: what the preview, the printer and the PDF draw.
struct Document {
    QString templateName;
    QString windowTitle;
    QString fontFamily;
    QSizeF pageSize{210, 297}; // millimetres, orientation included
    QList<Page> pages;

    // Every page's text rows under a "--- Página n ---" line, each row with its
    // top and each text with its left edge in millimetres: the golden form.
    QString dump() const;
};

} // namespace report
