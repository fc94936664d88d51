#pragma once

// The national young-bird championships: the young birds (age "J") and,
// opened by the birds-of-the-year button from 2014, the birds of the year
// (age "P"); every race class counts the results marked desip "P".

#include "championships/nacionales/CalculoNacional.h"

#include <QString>

namespace campeonatos {

// The menu button that opens the birds of the year.
bool palomasDelAno(const QString& boton);

// "C Nacional Palomas del Año" for the birds of the year, else
// "C Nacional Palomas Jovenes".
QString tituloJovenes(const QString& boton);

enum class GeneracionJovenes {
    Desde2014, // class letter, speed points in the young birds' groups
    Anterior,  // young birds only, whole class, points only
};

ReglasNacional reglasJovenes(GeneracionJovenes g, int ano, const QString& boton);

} // namespace campeonatos
