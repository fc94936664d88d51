#pragma once

// The territorial team of the season database (eterritorial): one row per
// member, his licence as typed with the member's name and his club's short
// name as they stood when stored. The national territorial championships
// read it; its window keeps it.

#include "platform/Fwd.h"

#include <QList>
#include <QString>

namespace campeonatos {

struct MiembroTerritorial {
    QString licencia, socio, club;
    qint64 fila = 0; // the row's rowid
};

// Every row by the licence's leading number (9, 10, 100; none counts as 0),
// rows of equal number as stored.
QList<MiembroTerritorial> leerEquipoTerritorial(db::Database& pal);

// The first row, in that order, holding `licencia`; fila 0 when none.
qint64 filaDeLicencia(db::Database& pal, const QString& licencia);

// Whether a row other than `salvo` (0: any row) holds `licencia`.
bool licenciaEnEquipo(db::Database& pal, const QString& licencia, qint64 salvo = 0);

// The member of `licencia` with his name and his club's short name (empty
// when his club is not in the club table); nullopt-like `existe` false when
// there is no such member.
struct SocioTerritorial {
    bool existe = false;
    QString nombre, club;
};
SocioTerritorial socioTerritorial(db::Database& pal, const QString& licencia);

// A new row (`fila` 0), or the row `fila` rewritten; db::Error RecordDeleted
// when that row is gone.
void guardarMiembroTerritorial(db::Database& pal, qint64 fila, const MiembroTerritorial& m);

// Deletes the row `fila`.
void borrarMiembroTerritorial(db::Database& pal, qint64 fila);

} // namespace campeonatos
