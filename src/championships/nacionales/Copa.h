#pragma once

// The national cup (King's cup, Prince of Asturias cup: one computation
// under two titles) into narey and nrey1: from 2014 every designated prized
// adult national result of a speed, middle, long or extra-long race (or a
// young birds' race) with speed points in its group; before, the results
// designated for the regional championships in the long-distance races
// (from 2010 only the member's first extra-long race), points only.

#include "championships/nacionales/CalculoNacional.h"

#include <QString>

namespace campeonatos {

inline constexpr QStringView kTituloCopa = u"Nacional  S. M. REY";

// The title by season and menu button: after 2010 the King's cup for
// "Command5", the Prince of Asturias cup for any other; up to 2010 the
// designed one.
QString tituloCopa(int ano, const QString& boton);

enum class GeneracionCopa { Desde2014, Anterior };

ReglasNacional reglasCopa(GeneracionCopa g, int ano);

} // namespace campeonatos
