#pragma once

// The drop pass of the regional per-race tables: each licence's rows taken
// by puntos descending then coef (rows alike in the order they were added),
// and the row numbered t marked "Q" (dropped), the others " ". The totals
// then leave the "Q" row out of the sums and still count it as a flight.

#include "platform/Fwd.h"

#include <QString>

namespace campeonatos {

// What the pass writes with the season's setting "quitar" off.
enum class SinQuitar {
    NadaMarcado,  // quitado left as the rows were written (the distance classes)
    TodoEnBlanco, // every row " " (the club team, whose totals count the " " rows)
};

struct PeorVuelo {
    bool ajuste = false;  // the season's setting "Quitar el Peor Vuelo" (camptos.quitar)
    bool casilla = false; // the window's box of the same name: clear, every row " "
    int vuelo = 10;       // t: the window's count box, or 10; 0 drops none
    SinQuitar apagado = SinQuitar::NadaMarcado;
};

// Marks `quitado` of every row of `tabla` (a per-race table of Campre.mdb
// with licencia, puntos and coef), in one transaction.
void marcarPeorVuelo(db::Database& campre, const QString& tabla, const PeorVuelo& p);

} // namespace campeonatos
