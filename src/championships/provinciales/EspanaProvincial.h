#pragma once

#include "platform/Fwd.h"

// The Championship of Spain kept per zone: per member and national race the
// designated pigeons within the prizes (naespaña), then per member of a
// zoned club their points and coefficient sum with the club's zone
// (nespaña1). No entry of the champions' list runs it.

namespace campeonatos {

// Empties and refills naespaña and then nespaña1 from the working season,
// whole or not at all. A race the season lacks is written with year 0 and
// no modality; a member whose club is missing or has no zone gets no totals.
void calcularEspanaProvincial(db::Database& pal, db::Database& campna);

} // namespace campeonatos
