#pragma once

// Points by place of the regional long-distance scorings: the race's prize
// places R (its pigeons times its percentage, rounded with halves to even),
// and per pigeon c x (R - (place - 1)) through "0.00", so the last prized
// place earns c and each better place c more.

#include <QVariant>

namespace campeonatos {

// A race's coefficient as the scorings take it: 1 when the race has none
// (Null or empty text).
double coeficienteConcurso(const QVariant& coef);

// R: copalomas x cociento / 100 rounded with halves to even, in 32 bits.
qint32 puestosPremiados(double copalomas, double cociento);

// c x (R - (provi - 1)) through "0.00" (halves away from zero).
double puntosPuesto(double coeficiente, qint32 premiados, double provi);

} // namespace campeonatos
