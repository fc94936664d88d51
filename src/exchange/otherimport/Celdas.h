#pragma once

// Cell readings the workbook imports of other programs' files share.

#include <QString>

namespace sheet {
class Sheet;
class Value;
} // namespace sheet

namespace otherimport {

// A date cell (or a day number) as "dd/mm/yyyy"; any other value as its
// text, an empty cell as empty text.
QString textoFecha(const sheet::Value& v);

// The sheet's last used row (0 for an empty sheet): the top of a reading's bar.
int ultimaFila(const sheet::Sheet& hoja);

} // namespace otherimport
