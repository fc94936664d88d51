#include "platform/report/Template.h"

namespace report {

namespace {
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

void bandFields(const Band& band, QStringList& out) {
    for (const LineSpec& l : band.lines) {
        for (const TextSpec& i : l.items) {
            out << i.text.fields();
        }
    }
}
} // namespace

double Template::lineHeightFor(double pointSize) const {
    return pointSize * kMillimetresPerPoint * 1.45;
}

double Template::detailHeight() const {
    return rowHeight > 0 ? rowHeight : lineHeightFor(fontSize);
}

QStringList Template::fields() const {
    QStringList out;
    for (const SortKey& k : sort) {
        out << k.field;
    }
    for (const ColumnSpec& c : columns) {
        out << c.value.fields();
    }
    for (const GroupSpec& g : groups) {
        out << g.field;
        bandFields(g.header, out);
        bandFields(g.footer, out);
    }
    bandFields(pageHeader, out);
    bandFields(title, out);
    bandFields(summary, out);
    bandFields(pageFooter, out);
    return out;
}

} // namespace report
