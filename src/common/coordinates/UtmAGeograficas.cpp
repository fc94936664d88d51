#include "common/coordinates/UtmAGeograficas.h"

#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

PartesGms partes(double valor) {
    const double d = vb::Fix(valor);
    const double mm = 60 * (valor - d);
    const double m = vb::Fix(mm);
    const double s = 60 * (mm - m);
    // A truncated zero is written "0", never "-0".
    return {vb::CStr(d == 0 ? 0.0 : d), vb::CStr(m == 0 ? 0.0 : m), vb::Format(s, u"0.00"_s)};
}

} // namespace

PosicionGms UtmAGeograficas(double ordenada, double abcisa) {
    const double X = abcisa, Y = ordenada;
    constexpr double a = 6378388, b = 6356911.94613, E = 2.71828182845905, pi = 3.1416;
    const int huso = 30;
    const double e2 = std::sqrt(a * a - b * b) / b;
    const double e22 = e2 * e2;
    const double c = a * a / b;
    const double lambda0 = huso * 6 - 183;
    const double fi = Y / 6363651.2449104;
    const double cos2 = std::cos(fi) * std::cos(fi);
    const double v = c / std::sqrt(1 + e22 * cos2) * 0.9996;
    const double pa = (X - 500000) / v;
    const double a1 = std::sin(2 * fi);
    const double a2 = a1 * cos2;
    const double j2 = fi + a1 / 2;
    const double j4 = (3 * j2 + a2) / 4;
    const double j6 = (5 * j4 + a2 * cos2) / 3;
    const double alfa = 0.75 * e22;
    const double beta = 5.0 / 3.0 * alfa * alfa;
    const double gamma = 35.0 / 27.0 * alfa * alfa * alfa;
    const double bfi = 0.9996 * c * (fi - alfa * j2 + beta * j4 - gamma * j6);
    const double q = (Y - bfi) / v;
    const double zeta = e22 * pa * pa / 2 * cos2;
    const double xi = pa * (1 - zeta / 3);
    const double eta = q * (1 - zeta) + fi;
    const double senhXi = (std::pow(E, xi) - std::pow(E, -xi)) / 2;
    const double dl = std::atan(senhXi / std::cos(eta));
    const double tau = std::atan(std::cos(dl) * std::tan(eta));
    const double lon = dl / pi * 180 + lambda0;
    const double lat =
        (fi +
         (1 + e22 * cos2 - 1.5 * e22 * std::sin(fi) * std::cos(fi) * (tau - fi)) * (tau - fi)) /
        pi * 180;
    PosicionGms p;
    p.latitud = partes(lat);
    p.longitud = partes(lon);
    p.letraLatitud = u"N"_s;
    p.letraLongitud = p.longitud.grados.startsWith(u'-') ? u"W"_s : u"E"_s;
    return p;
}

} // namespace coords
