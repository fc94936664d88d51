#pragma once

#include <QString>

namespace coords {

// One angle split as the coordinate boxes show it: whole degrees and minutes
// and seconds with two decimals, each carrying the angle's sign.
struct PartesGms {
    QString grados, minutos, segundos;
};

struct PosicionGms {
    PartesGms latitud, longitud;
    QString letraLatitud;  // always "N"
    QString letraLongitud; // "W" when the degrees are written negative, else "E"
};

// A UTM northing and easting in metres back to latitude and longitude on the
// Hayford ellipsoid, always in zone 30 (central meridian 3 degrees west) of
// the northern hemisphere, whatever zone the point was given in. Pi is taken
// as 3.1416, as the stored positions were made with it. Every box is written,
// a point at 0 and 0 too.
PosicionGms UtmAGeograficas(double ordenada, double abcisa);

} // namespace coords
