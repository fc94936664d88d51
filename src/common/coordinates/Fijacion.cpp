#include "common/coordinates/Fijacion.h"

#include "platform/vb/Vb.h"

#include <QString>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

// Beyond this magnitude a double no longer carries the decimals the conversions
// fix, and no point of any grid comes near it.
constexpr double kMayorAdmitido = 1e15;

QString construirPatron(int decimales) {
    return decimales > 0 ? u"0."_s + QString(decimales, u'0') : u"0"_s;
}

// "0", "0.0", "0.00"...: the display format that fixes to n decimals, built
// once for the decimals the conversions use.
QString patronFijacion(int decimales) {
    static const std::array<QString, 16> patrones = [] {
        std::array<QString, 16> p;
        for (int n = 0; n < int(p.size()); ++n) {
            p[std::size_t(n)] = construirPatron(n);
        }
        return p;
    }();
    if (decimales >= 0 && decimales < int(patrones.size())) {
        return patrones[std::size_t(decimales)];
    }
    return construirPatron(decimales);
}

} // namespace

double comprobar(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= kMayorAdmitido) {
        throw FueraDeDominio();
    }
    return v;
}

double fijar(double v, int decimales) {
    comprobar(v);
    const QString patron = patronFijacion(decimales);
    // The display format writes the program's decimal comma; read it back
    // without depending on the machine's locale.
    QString texto = vb::Format(v, patron);
    texto.replace(u',', u'.');
    bool ok = false;
    const double leido = texto.toDouble(&ok);
    if (!ok) {
        throw FueraDeDominio();
    }
    return leido;
}

double redondear(double v, int decimales) {
    return comprobar(vb::Round(comprobar(v), decimales));
}

} // namespace coords
