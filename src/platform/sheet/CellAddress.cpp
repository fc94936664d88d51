#include "platform/sheet/CellAddress.h"

#include "platform/sheet/SheetError.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace sheet {

std::optional<int> columnNumber(const QString& letters) {
    if (letters.isEmpty() || letters.size() > 3) {
        return std::nullopt;
    }
    int n = 0;
    for (const QChar ch : letters) {
        const char16_t c = ch.toUpper().unicode();
        if (c < u'A' || c > u'Z') {
            return std::nullopt;
        }
        n = n * 26 + (c - u'A' + 1);
    }
    if (n > kMaxColumns) {
        return std::nullopt;
    }
    return n;
}

QString columnLetters(int column) {
    if (column < 1 || column > kMaxColumns) {
        return {};
    }
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

std::optional<Cell> parseCell(const QString& text) {
    const QString a = text.trimmed();
    qsizetype i = 0;
    if (i < a.size() && a[i] == u'$') {
        ++i;
    }
    const qsizetype lettersStart = i;
    while (i < a.size() && a[i].isLetter()) {
        ++i;
    }
    const auto column = columnNumber(a.mid(lettersStart, i - lettersStart));
    if (i < a.size() && a[i] == u'$') {
        ++i;
    }
    const QString digits = a.mid(i);
    if (!column || digits.isEmpty() || digits.size() > 7 || digits[0] == u'0') {
        return std::nullopt;
    }
    for (const QChar ch : digits) {
        if (ch < u'0' || ch > u'9') {
            return std::nullopt;
        }
    }
    const int row = digits.toInt();
    if (row > kMaxRows) {
        return std::nullopt;
    }
    return Cell{row, *column};
}

std::optional<Range> parseRange(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() > 2) {
        return std::nullopt;
    }
    const auto a = parseCell(parts.first());
    const auto b = parseCell(parts.last());
    if (!a || !b) {
        return std::nullopt;
    }
    return Range{{std::min(a->row, b->row), std::min(a->column, b->column)},
                 {std::max(a->row, b->row), std::max(a->column, b->column)}};
}

QString address(const Cell& cell) {
    return columnLetters(cell.column) + QString::number(cell.row);
}

QString address(const Range& range) {
    if (range.first == range.last) {
        return address(range.first);
    }
    return address(range.first) + u':' + address(range.last);
}

Cell cellAt(const QString& text) {
    const auto c = parseCell(text);
    if (!c) {
        throw SheetError(SheetError::Kind::BadValue, u"La celda '%1' no es válida."_s.arg(text));
    }
    return *c;
}

Range rangeAt(const QString& text) {
    const auto r = parseRange(text);
    if (!r) {
        throw SheetError(SheetError::Kind::BadValue, u"El rango '%1' no es válido."_s.arg(text));
    }
    return *r;
}

} // namespace sheet
