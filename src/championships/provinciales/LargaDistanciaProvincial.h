#pragma once

#include "platform/Fwd.h"

// The long-distance championship kept per zone: every national race whose
// fastest prized adult result flew more than 665000 metres gives that result
// a row (nalagdist); each row of a zoned club is then copied with the zone,
// the smaller coefficient first (nlargdist1). A member who won two long
// races stands there twice. No entry of the champions' list runs it.

namespace campeonatos {

// Empties and refills nalagdist and then nlargdist1 from the working
// season, whole or not at all. A race the season lacks is written with year
// 0 and no modality; a result whose club is missing or has no zone gets no
// totals row.
void calcularLargaDistanciaProvincial(db::Database& pal, db::Database& campna);

} // namespace campeonatos
