#pragma once

#include "common/coordinates/LambertAGeograficas.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace coords {

// UTM coordinates in zone 30.
struct PosicionUtm {
    QString woutm;       // northing written with two decimals ("0.00", decimal comma)
    double ordenada = 0; // the same northing as a number
    double wautm = 0;    // easting, two decimals
    qint32 whuutm = 0;   // zone
};

// Geographic coordinates to UTM, always projected in zone 30 (central meridian 3
// degrees west) so that every loft and release point lies on one plane. Empty
// when the point cannot be converted: near the pole, or more than 12 degrees
// east of Greenwich (outside what zone 30 handling covers).
std::optional<PosicionUtm> GeograficasAUtm(const PosicionGeografica& p);

} // namespace coords
