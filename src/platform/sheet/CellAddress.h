#pragma once

#include <QString>
#include <optional>

namespace sheet {

// Rows and columns count from 1, as cell addresses do: "E10" is row 10,
// column 5. The largest sheet has 1,048,576 rows and 16,384 columns (XFD).
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

struct Cell {
    int row = 1;
    int column = 1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle of cells, corners included.
struct Range {
    Cell first;
    Cell last;
    int rows() const { return last.row - first.row + 1; }
    int columns() const { return last.column - first.column + 1; }
    bool contains(const Cell& c) const {
        return c.row >= first.row && c.row <= last.row && c.column >= first.column &&
               c.column <= last.column;
    }
    friend bool operator==(const Range&, const Range&) = default;
};

// "A" -> 1, "al" -> 38, "XFD" -> 16384; nullopt when not column letters in range.
std::optional<int> columnNumber(const QString& letters);
// 1 -> "A", 38 -> "AL"; empty text outside 1..16384.
QString columnLetters(int column);

// "E10", "al8", "$B$6" -> the cell; nullopt when the text is not an address.
std::optional<Cell> parseCell(const QString& address);
// "A1:J1", "B6" (one cell), "H3:A1" (corners in any order); nullopt otherwise.
std::optional<Range> parseRange(const QString& text);

// The cell's address: (10, 5) -> "E10".
QString address(const Cell& cell);
QString address(const Range& range);

// The cell or range at `text`; throws SheetError (BadValue) when it is not one.
Cell cellAt(const QString& text);
Range rangeAt(const QString& text);

} // namespace sheet
