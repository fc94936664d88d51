#pragma once

// The census forms of one member's pigeons, printed from the listings hub on
// the national or the regional form.

#include "platform/Fwd.h"

#include <QString>

namespace listados {

// Whether the member of `licencia` (blanks around it aside) has pigeons. A
// licence of blanks names nobody: no census of the whole season.
bool tienePalomas(db::Database& pal, const QString& licencia);

// Empties `censo` of the report database and fills it, in one transaction,
// with one row per pigeon of the member of `licencia` (blanks around it
// aside), in ring order as text. `nacional` picks the national licences of
// member and partner, else the regional ones; `confano` is the season's year
// as the configuration holds it.
void llenarCensoSocio(db::Database& informe, db::Database& pal, const QString& licencia,
                      bool nacional, const QString& confano);

} // namespace listados
