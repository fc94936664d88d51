/*
 * Turns workbook cells into day-first date text and gives the row count a reading's bar needs,
 * leaving the sheet unchanged.
 */
#include "exchange/otherimport/Celdas.h"

#include "platform/sheet/Workbook.h"
#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace otherimport {

QString textoFecha(const sheet::Value& v) {
    if (v.kind() == sheet::Value::Kind::Date || v.kind() == sheet::Value::Kind::Number) {
        // A number that toDateTime cannot turn into a date falls through to its plain text.
        if (const std::optional<QDateTime> d = v.toDateTime())
            return vb::Format(d->date(), u"dd/mm/yyyy"_s);
    }
    return v.toText();
}

int ultimaFila(const sheet::Sheet& hoja) {
    const std::optional<sheet::Range> r = hoja.usedRange();
    return r ? r->last.row : 0;
}

} // namespace otherimport
