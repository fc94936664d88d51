#pragma once

#include <QString>

namespace coords {

// Degrees, minutes and seconds to decimal degrees, kept to six decimals.
// Latitude: negative unless the hemisphere is exactly "N"; returned as text in
// the program's number form. Stored coordinates rely on these signs.
QString DmsADecimal(double grados, double minutos, double segundos, const QString& hemisferio);

// Longitude: always positive, whatever the hemisphere letter ("E" and "W" alike).
double DmsADecimalE(double grados, double minutos, double segundos, const QString& hemisferio);

} // namespace coords
