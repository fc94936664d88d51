#include "common/coordinates/GeograficasALambert.h"

#include "common/coordinates/ConstantesLambert.h"
#include "common/coordinates/Fijacion.h"
#include "common/coordinates/SeriesTrigonometricas.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

using namespace lambert;
constexpr double kExcentricidad = 0.0823061;

qint64 metrosEnteros(double v) {
    return static_cast<qint64>(redondear(v, 0));
}

PuntoLambert convertir(double lonG, double lonM, double lonS, double latG, double latM, double latS,
                       const QString& orientacion) {
    const double s = comprobar((lonG * 3600 + lonM * 60) + lonS);
    const double phi = comprobar((latG + latM / 60) + (latS - 4.7) / 3600);
    const double lambda = comprobar((lonG + lonM / 60) + lonS / 3600);

    double lambdaM = 0;
    if (s == 0) {
        lambdaM = kMeridianoMadrid;
    } else if (orientacion == u"E"_s) {
        lambdaM = lambda + kMeridianoMadrid;
    } else if (orientacion == u"W"_s) {
        lambdaM = kMeridianoMadrid - lambda;
    }

    const double co = 90 - phi;
    const double tco = wtan(co / 2);
    const double c = wcos(co);
    // 0.0264527993 as the program has it (not n * e / 2).
    const double F = std::pow((1 + c * kExcentricidad) / (1 - c * kExcentricidad), 0.0264527993);
    const double rho = redondear((std::pow(tco, kConoN) * kEscalaRadio) * F, 1);

    const double gamma = lambdaM * kConoN;
    const double g1 = wsen(gamma);
    const double g2 = wsen(gamma / 2);

    const double X = rho * g1 + kFalsoOrigen;
    const double Y = ((rho * 2) * (g2 * g2) + (kRadioOrigen - rho)) + kFalsoOrigen;
    return PuntoLambert{metrosEnteros(X), metrosEnteros(Y)};
}

} // namespace

std::optional<PuntoLambert> GeograficasALambert(double longGrados, double longMinutos,
                                                double longSegundos, double latGrados,
                                                double latMinutos, double latSegundos, QString& pos,
                                                const QString& hemisferio) {
    const double s = (longGrados * 3600 + longMinutos * 60) + longSegundos;
    const QString orientacion = hemisferio.toUpper();
    if (s != 0) {
        pos = orientacion;
    }
    try {
        return convertir(longGrados, longMinutos, longSegundos, latGrados, latMinutos, latSegundos,
                         orientacion);
    } catch (const FueraDeDominio&) {
        return std::nullopt;
    }
}

} // namespace coords
