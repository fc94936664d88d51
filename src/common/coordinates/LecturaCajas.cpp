#include "common/coordinates/LecturaCajas.h"

#include "platform/vb/Vb.h"

#include <QLocale>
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

double lecturaSegundos(const QString& texto, bool* ok) {
    QString t = texto.trimmed();
    if (t.isEmpty()) {
        *ok = true;
        return 0;
    }
    t.replace(u',', u'.');
    bool leido = false;
    const double v = QLocale::c().toDouble(t, &leido);
    *ok = leido && std::isfinite(v);
    return *ok ? v : 0;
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
