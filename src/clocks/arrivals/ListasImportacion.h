#pragma once

// The two lists of the arrival import windows over the staging table: one
// line per staged member of a race, and one per staged pigeon of a member.

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace llegadas {

struct LineaSocio {
    QString licencia;     // the line's tag: socio of the member's first staged row
    QStringList columnas; // Licencia, Nombre, Desv, Palenv, PalReg, Dista, TCesca, HRM,
                          // Ordenada, Abcisa, Huso, Club
};

// The staged members of race `codigo` in the numeric order of their licences,
// with their names and their club's conditions for the race from the season
// (empty when the licence is no member's or the club has none).
QList<LineaSocio> sociosImportacion(db::Database& informe, db::Database& pal,
                                    const QString& codigo);

// The staged rows of `licencia` in race `codigo`, in stored order, numbered
// from 1: Nº, Pais, Anilla, Hora, Dia, N, S, S, T.Real, Veloc, Rossor, Car.
QList<QStringList> palomasImportacion(db::Database& informe, const QString& codigo,
                                      const QString& licencia);

} // namespace llegadas
