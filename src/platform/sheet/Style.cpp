/*
 * Lays one style over another, attribute by attribute. A set attribute wins even when it is false
 * or None: bold = false over bold = true gives false, and such a style is not empty.
 */
#include "platform/sheet/Style.h"

namespace sheet {

namespace {
template <typename T> void take(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (theirs) {
        mine = theirs;
    }
}
} // namespace

Style Style::overlaid(const Style& over) const {
    Style s = *this;
    take(s.bold, over.bold);
    take(s.italic, over.italic);
    take(s.fontName, over.fontName);
    take(s.fontSize, over.fontSize);
    take(s.align, over.align);
    take(s.verticalAlign, over.verticalAlign);
    take(s.wrap, over.wrap);
    take(s.border, over.border);
    take(s.numberFormat, over.numberFormat);
    return s;
}

bool Style::isEmpty() const {
    return *this == Style{};
}

} // namespace sheet
