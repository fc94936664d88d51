#pragma once

#include <QString>
#include <optional>

namespace sheet {

enum class Align { General, Left, Center, Right };
enum class VerticalAlign { Bottom, Center, Top };
enum class Border { None, Thin, Medium, Thick };

// The look of a cell. Only the attributes that are set change the cell, so
// styles applied one after another to overlapping ranges add up, as they do
// in a spreadsheet: sheet::Style{.bold = true, .fontSize = 10}.
struct Style {
    std::optional<bool> bold = std::nullopt;
    std::optional<bool> italic = std::nullopt;
    std::optional<QString> fontName = std::nullopt;
    std::optional<double> fontSize = std::nullopt;
    std::optional<Align> align = std::nullopt;
    std::optional<VerticalAlign> verticalAlign = std::nullopt;
    std::optional<bool> wrap = std::nullopt;
    std::optional<Border> border = std::nullopt;        // all four sides
    std::optional<QString> numberFormat = std::nullopt; // "0.00", "0.0000", "dd/mm/yyyy"

    // This style with every attribute that `over` sets taken from `over`.
    Style overlaid(const Style& over) const;
    bool isEmpty() const;
    friend bool operator==(const Style&, const Style&) = default;
};

} // namespace sheet
