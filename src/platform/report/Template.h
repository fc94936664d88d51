#pragma once

#include "platform/report/PageModel.h"
#include "platform/report/TextExpression.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

namespace report {

// A report template as read from its JSON file (format: README.md in this folder).
// Lengths are millimetres, font sizes points.

struct TextSpec {
    TextExpression text;
    double x = 0;     // from the left margin
    double width = 0; // 0: to the right margin
    Align align = Align::Left;
    QString column; // take x, width and align from this column
    std::optional<double> size;
    std::optional<bool> bold;
};

struct LineSpec {
    QList<TextSpec> items;
    double size = 0; // font size, 0: the template's
    bool bold = false;
    double height = 0; // 0: from the font size
    bool ruleAbove = false;
    bool ruleBelow = false;
};

struct Band {
    QList<LineSpec> lines;
    bool firstPage = true; // page header only: also on page 1
    bool isEmpty() const { return lines.isEmpty(); }
};

struct ColumnSpec {
    TextExpression value; // usually one field
    QString heading;
    double width = 20;
    Align align = Align::Left;
    double x = 0; // computed: from the left margin
    // A column empty on every row of a report is left out, its width going
    // to the columns that grow (names, say), so room goes to what holds text.
    bool omitWhenEmpty = false;
    bool grow = false;
};

struct SortKey {
    QString field;
    bool descending = false;
};

struct GroupSpec {
    QString field;
    bool newPage = false;
    Band header;
    Band footer;
};

struct Template {
    QString name; // file name, for messages
    QSizeF pageSize{210, 297};
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    QString fontFamily;
    double fontSize = 8;
    double rowHeight = 0; // detail rows; 0: from the font size
    bool rowLines = false;
    QString table;
    QList<SortKey> sort;
    Band pageHeader;
    Band title;
    QList<ColumnSpec> columns;
    double headingSize = 0;
    QList<GroupSpec> groups;
    Band summary;
    Band pageFooter;

    double contentWidth() const { return pageSize.width() - marginLeft - marginRight; }
    double lineHeightFor(double pointSize) const;
    double detailHeight() const;
    // Every field the template reads, as written in it.
    QStringList fields() const;
};

} // namespace report
