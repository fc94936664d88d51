#include "common/coordinates/Grados.h"

#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace coords {

namespace {

double seisDecimales(double grados, double minutos, double segundos) {
    double sum = minutos / 60;
    sum += grados;
    sum += segundos / 3600;
    // Formatted and read back, as the stored values were made.
    return vb::parseSpanishNumber(vb::Format(sum, u"0.000000"_s));
}

} // namespace

QString DmsADecimal(double grados, double minutos, double segundos, const QString& hemisferio) {
    double value = seisDecimales(grados, minutos, segundos);
    if (hemisferio != u"N") {
        value = -value;
    }
    if (value == 0) {
        value = 0; // never "-0"
    }
    return vb::CStr(value);
}

double DmsADecimalE(double grados, double minutos, double segundos, const QString& /*hemisferio*/) {
    return seisDecimales(grados, minutos, segundos);
}

} // namespace coords
