#pragma once

// The classification of one influence-zone group across every club of the
// race: the arrivals whose stored grupon is the typed code, fastest first,
// down to the window's own prize count. A pure function of the race as the
// club classification window read it, and of the window's figures.

#include "races/clubclass/ClasificacionClub.h"
#include "races/generalclass/ListarClasificacion.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace clasifclub {

struct EntradaZona {
    QString grupo;       // the group code as typed
    QString wnasofe;     // the race's kind as stored
    double wpalomas = 0; // the window's pigeons sent (the club's, or the race's)
    double wciento = 0;  // the window's prize percentage
    int ano = 0;         // the season
    bool puntos = true;  // "Puntos" chosen: points in the last column, else the coefficient
};

// Kinds "N" and "A" take the national/regional columns (14), every other
// kind the other ones (15).
bool zonaNacionalRegional(const QString& wnasofe);

// The zone listing's columns: a "Club" column before "Hora", the last one
// "Puntos" or "Coef".
std::vector<Columna> columnasZona(bool nacionalRegional, bool puntos);

// One row of texts per listed arrival, the first the place. Empty when no
// arrival carries the code: the list then keeps what it had.
std::vector<QStringList> listarClasificacionZona(const EntradaZona& e,
                                                 const clasifgeneral::DatosCarrera& d);

} // namespace clasifclub
