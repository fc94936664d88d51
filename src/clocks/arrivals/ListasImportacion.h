#pragma once

// The two lists of the arrival import windows over the staging table: one
// line per staged member of a race, and one per staged pigeon of a member.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace llegadas {

struct LineaSocio {
    QString licencia;     // the line's tag: socio of the member's first staged row
    QStringList columnas; // Licencia, Nombre, Desv, Palenv, PalReg, Dista, TCesca, HRM,
                          // Ordenada, Abcisa, Huso, Club
};

// The first staged row of a member's run of rows, as the member lines show it.
struct PrimeraFila {
    QString socio;
    QVariant desviacion, palenv, palreg, distancia, ordenadas, abcisas, huso, club;
};

// How rows of one licence come together into one line.
enum class Racha {
    Clave,  // as the database compares texts: letter case and trailing blanks aside
    Exacta, // the very same text
};

// The staged rows of race `codigo` with their licences in numeric order (a
// licence that starts with a letter counts 0; stored order among equals),
// the first row of each run of rows of one licence.
QList<PrimeraFila> primerasImportacion(db::Database& informe, const QString& codigo, Racha racha);

// A member line's first eleven columns over its first row: Licencia (the
// given text), Nombre, Desv, Palenv (the given count), PalReg, Dista, TCesca,
// HRM, Ordenada, Abcisa, Huso.
QStringList columnasSocio(const PrimeraFila& f, const QString& licencia, const QString& nombre,
                          const QString& palenv, const QString& cesta, const QString& remar);

// A number as the lists show it: `patron` in the program's notation; empty for Null.
QString cifraLista(const QVariant& v, const QString& patron);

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
