#include "common/coordinates/LecturaCajas.h"

#include "platform/vb/Vb.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace coords {

double lecturaInicial(const QString& texto) {
    try {
        return vb::Val(texto);
    } catch (const vb::Error&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double lecturaRegional(const QString& texto) {
    bool ok = false;
    double v = 0;
    try {
        v = vb::parseSpanishNumber(texto, &ok);
    } catch (const vb::Error&) {
        ok = false;
    }
    return ok ? v : 0;
}

bool entre0y59(const QString& texto) {
    const double v = lecturaInicial(texto);
    if (!std::isfinite(v) || std::fabs(v) > 1e9) {
        return false;
    }
    const double r = vb::Round(v, 0);
    return r >= 0 && r <= 59;
}

QString mensajeFueraDeRango() {
    return u"Coordenadas fuera de rango"_s;
}

} // namespace coords
