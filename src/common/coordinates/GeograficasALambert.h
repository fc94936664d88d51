#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace coords {

struct PuntoLambert {
    qint64 x = 0; // abscissa, whole metres
    qint64 y = 0; // ordinate, whole metres
};

// Geographic coordinates (latitude always north, typed latitude shifted 4.7
// seconds south) to the Spanish Lambert grid, in whole metres, with the program's
// own series. `hemisferio` is the typed letter of the longitude; when the
// longitude is not zero, `pos` takes that letter in upper case (its earlier value
// never matters). Empty when the point lies where the series have no value.
std::optional<PuntoLambert> GeograficasALambert(double longGrados, double longMinutos,
                                                double longSegundos, double latGrados,
                                                double latMinutos, double latSegundos, QString& pos,
                                                const QString& hemisferio);

} // namespace coords
