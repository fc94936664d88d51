#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <functional>

// The current row of the one-row settings tables (configuration, championship
// settings, prices, port). Reading: a column without a value, or a recordset
// without a current row, reads as no value.
namespace config {

bool hayFila(const db::Recordset& rs);
// A Yes/No column holding True.
bool verdadero(const db::Recordset& rs, const QString& nombre);
// A text column holding exactly "S".
bool esS(const db::Recordset& rs, const QString& nombre);
// A text column holding an empty text (not a column without a value).
bool textoVacio(const db::Recordset& rs, const QString& nombre);
// The width of a text column; 0 for another type or an unknown column.
int anchoTexto(const db::Recordset& rs, const QString& nombre);

// Puts the current row in edit (adds one when the table has none), runs
// `escribir` and updates, leaving the recordset on the stored row. A refusal
// of the database leaves the row as it was and is raised again.
void editarFila(db::Recordset& rs, const std::function<void()>& escribir);

// "S" or "N" as the switches of these tables are stored.
inline QString sn(bool si) {
    return si ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace config
