#include "common/coordinates/Fijacion.h"

#include "platform/vb/Vb.h"

#include <QString>
#include <cmath>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

// Beyond this magnitude a double no longer carries the decimals the conversions
// fix, and no point of any grid comes near it.
constexpr double kMayorAdmitido = 1e15;

} // namespace

double comprobar(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= kMayorAdmitido) {
        throw FueraDeDominio();
    }
    return v;
}

double fijar(double v, int decimales) {
    comprobar(v);
    const QString patron = decimales > 0 ? u"0."_s + QString(decimales, u'0') : u"0"_s;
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
