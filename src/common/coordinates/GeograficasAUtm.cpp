#include "common/coordinates/GeograficasAUtm.h"

#include "common/coordinates/Fijacion.h"
#include "common/coordinates/SeriesTrigonometricas.h"
#include "platform/vb/Vb.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

constexpr double kMeridianoCentral = 10800; // seconds: 3 degrees west
constexpr double kLimiteEste = 43200;       // seconds: 12 degrees east
constexpr qint32 kHuso = 30;

PosicionUtm convertir(const PosicionGeografica& g) {
    const double phi = (g.latg + g.latm / 60.0) + g.lats1s / 3600;
    const double s = comprobar(
        (g.longtg * 3600 + static_cast<double>(static_cast<qint64>(g.longtm) * 60)) + g.longts);

    qint32 hus = 0;
    double d = 0;
    if (s == 0) {
        hus = kHuso;
        d = s - kMeridianoCentral;
    } else if (g.pos == u"W"_s && s > 0) {
        hus = kHuso;
        d = redondear(s - kMeridianoCentral, 4);
    } else if (g.pos == u"E"_s && s > 0 && s <= kLimiteEste) {
        hus = kHuso;
        d = redondear(-(s + kMeridianoCentral), 4);
    }
    if (hus != kHuso) {
        // Would come out on the central meridian with zone 0: refuse instead.
        throw FueraDeDominio();
    }

    const double s2 = wsen(2 * phi);
    const double s4 = wsen(4 * phi);
    const double s6 = wsen(6 * phi);
    const double arco = ((111136.5366 * phi - 16107.027 * s2) + 16.974457 * s4) - 0.02193074 * s6;
    const double K1 = redondear(arco * 0.9996, 3);

    const double sphi = wsen(phi);
    const double cphi = wcos(phi);
    const double tphi = wtan(phi);

    const double nu =
        redondear(6378388 / comprobar(std::sqrt(1 - std::pow(sphi, 2) * 0.006722667)), 3);
    const double K2 = redondear(((nu * std::pow(cphi, 2)) * tphi) * 0.00117475, 3);
    const double f = ((1.0 / 24) * 0.9996) * 5.52238e-06;
    const double K3 = redondear((((nu * f) * std::pow(cphi, 4)) * tphi) *
                                    ((5 - std::pow(tphi, 2)) + std::pow(cphi, 2) * 0.0609138 +
                                     std::pow(cphi, 4) * 8.39056e-09),
                                3);
    const double K4 = redondear(((nu * cphi) * 0.9996) * 0.0484814, 3);
    const double K5 = redondear(((((nu * (1.0 / 6)) * std::pow(cphi, 3)) *
                                  ((1 - std::pow(tphi, 2)) + std::pow(cphi, 2) * 0.0067682)) *
                                 0.9996) *
                                    0.000113952,
                                3);

    const double p = d * 0.0001;
    const double norte = redondear((K1 + K2 * std::pow(p, 2)) + K3 * std::pow(p, 4), 2);
    const double este = redondear(500000 - (K4 * p + K5 * std::pow(p, 3)), 2);

    PosicionUtm r;
    r.woutm = vb::Format(norte, u"0.00"_s);
    r.ordenada = fijar(norte, 2);
    r.wautm = fijar(este, 2);
    r.whuutm = hus;
    return r;
}

} // namespace

std::optional<PosicionUtm> GeograficasAUtm(const PosicionGeografica& p) {
    try {
        return convertir(p);
    } catch (const FueraDeDominio&) {
        return std::nullopt;
    }
}

} // namespace coords
