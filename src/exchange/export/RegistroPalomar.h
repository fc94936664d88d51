#pragma once

// The loft-register window's lists: members with their loft data, grouped by
// club or of one club; tandem pairs; zone groups. The loft registry file
// written from them is with the census files (exportarRegistro).

#include "exchange/export/CensoListas.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Database;
}

namespace exportar {

// Only an empty box, "T" or "t" stand for every club; any other code, "T001"
// too, is a club's.
bool todosLosClubes(const QString& codigo);

// The window's mode, from the utilities hub's choice: its tandem and zone
// lists for "Exportar Tanden y Z.Infl.", its register lists for any other.
bool modoTandenZona(const QString& opcionElegida);

// Each fill gives its rows in the list's order; an empty result leaves the
// list as it was. Values trimmed.

// The club's (every club's) members whose standen is "Si", by licence, with
// their partner's name when the partner is among them, else one blank.
std::vector<FilaCenso> filasTandenRegistro(db::Database& pal, const QString& codigo);
// One club's members with their loft data, the registration after a blank.
std::vector<FilaCenso> filasRegistro(db::Database& pal, const QString& codigo);
// The members of every club (or of one) by club, each club's run under its
// heading row (code, and name or one blank) and over a blank row.
std::vector<FilaCenso> filasRegistroAgrupadas(db::Database& pal, const QString& codigo);
// One club's members with their three zone groups; none for every club.
std::vector<FilaCenso> filasZonaRegistro(db::Database& pal, const QString& codigo);

} // namespace exportar
