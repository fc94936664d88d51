#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace coords {

// A latitude (always north) and a longitude in degrees, minutes and seconds, with
// the hemisphere letter of the longitude: "W", "E", or "G" on the Greenwich meridian.
struct PosicionGeografica {
    double latg = 0;   // whole degrees
    qint32 latm = 0;   // 0 to 59
    double lats1s = 0; // one decimal
    double longtg = 0; // whole degrees
    qint32 longtm = 0;
    double longts = 0; // one decimal
    QString pos;
};

// Spanish Lambert grid (abscissa X, ordinate Y in metres) to geographic
// coordinates, computed with the program's own series and fixings, latitude
// shifted 4.8 seconds north. Empty when the point lies where the series have no
// value.
std::optional<PosicionGeografica> LambertAGeograficas(double X, double Y);

} // namespace coords
