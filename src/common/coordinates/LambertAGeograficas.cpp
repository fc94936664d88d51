#include "common/coordinates/LambertAGeograficas.h"

#include "common/coordinates/ConstantesLambert.h"
#include "common/coordinates/Fijacion.h"
#include "common/coordinates/SeriesTrigonometricas.h"
#include "platform/vb/Vb.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

using namespace lambert;

struct Sexagesimal {
    double grados;
    qint32 minutos;
    double segundos;
};

// Degrees, minutes and seconds to one decimal; 60 seconds and 60 minutes carry.
Sexagesimal aSexagesimal(double valor) {
    Sexagesimal r{};
    r.grados = vb::Int(valor);
    const double m = (valor - r.grados) * 60;
    r.minutos = static_cast<qint32>(vb::Int(m));
    r.segundos = redondear((m - r.minutos) * 60, 1);
    if (std::fabs(r.segundos) >= 60) {
        r.minutos += 1;
        r.segundos = 0;
    }
    if (std::abs(r.minutos) == 60) {
        r.grados += 1;
        r.minutos = 0;
    }
    return r;
}

PosicionGeografica convertir(double X, double Y) {
    const double x = X - kFalsoOrigen;
    const double y = Y - kFalsoOrigen;
    const double t = comprobar(x / (kRadioOrigen - y));
    const double gamma = coords::atan(t);

    const double s = fijar(wsen(gamma / 2), 9);
    double q = fijar(s * s, 9);
    const double rho = redondear((y - kRadioOrigen) / (2 * q - 1), 0);
    const double lambdaM = fijar(redondear(gamma / kConoN, 7), 7);

    // 1.5557228 is the program's 1/n (not 1/0.6427876).
    const double T = fijar(std::pow(rho / kEscalaRadio, 1.5557228), 9);
    double z = T;
    for (int i = 0; i < 4; ++i) {
        const double w = fijar(z * z, 9);
        q = fijar(std::pow((1.0823061 + w * 0.9176938) / (0.9176938 + w * 1.0823061), 0.041153), 9);
        z = fijar(T / q, 9);
    }
    const double A = fijar(coords::atan(z), 9);

    double phi = fijar(90 - 2 * A, 9);
    phi = fijar(phi * 3600 + 4.8, 9);
    phi = fijar(phi / 3600, 9);

    PosicionGeografica p;
    double L = 0;
    if (lambdaM > kMeridianoMadrid) {
        p.pos = u"E"_s;
        L = lambdaM - kMeridianoMadrid;
    } else {
        p.pos = u"W"_s;
        L = kMeridianoMadrid - lambdaM;
    }

    const Sexagesimal lat = aSexagesimal(phi);
    p.latg = lat.grados;
    p.latm = lat.minutos;
    p.lats1s = lat.segundos;

    const Sexagesimal lon = aSexagesimal(L);
    p.longtg = lon.grados;
    p.longtm = lon.minutos;
    p.longts = lon.segundos;
    if (p.longtg + p.longtm + p.longts == 0) {
        p.pos = u"G"_s;
    }
    return p;
}

} // namespace

std::optional<PosicionGeografica> LambertAGeograficas(double X, double Y) {
    try {
        return convertir(comprobar(X), comprobar(Y));
    } catch (const FueraDeDominio&) {
        return std::nullopt;
    }
}

} // namespace coords
