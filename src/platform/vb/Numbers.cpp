#include "platform/vb/Numbers.h"

#include "platform/vb/Dates.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

// Number as text with 15 significant digits, the exponent form outside
// 1E-4 .. 1E+15 ("1E+15", "1E-05", "1,5E-07").
QString numberText(double x, QChar decimal) {
    if (std::isnan(x))
        return u"NaN"_s;
    if (std::isinf(x))
        return x < 0 ? u"-Inf"_s : u"Inf"_s;
    if (x == 0)
        return u"0"_s;
    const auto sig = detail::significant(std::abs(x));
    const QString digits = QString::fromLatin1(sig.digits);
    QString out = x < 0 ? u"-"_s : QString();
    const int e = sig.exponent;
    if (e >= 15 || e < -4) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += decimal + digits.mid(1);
        const QString ev = QString::number(std::abs(e)).rightJustified(2, u'0');
        out += (e < 0 ? u"E-"_s : u"E+"_s) + ev;
    } else if (e >= 0) {
        const qsizetype intLen = e + 1;
        if (digits.size() <= intLen) {
            out += digits + QString(intLen - digits.size(), u'0');
        } else {
            out += digits.left(intLen) + decimal + digits.mid(intLen);
        }
    } else {
        out += u'0' + QString(decimal) + QString(-e - 1, u'0') + digits;
    }
    return out;
}

} // namespace

double Round(double x, int digits) {
    if (digits < 0)
        throw Error(Error::InvalidProcedureCall, u"Round"_s);
    // A whole value is its own rounding at any number of digits; the common
    // case in sums of counts, so it skips the decimal digits.
    if (!std::isfinite(x) || x == std::trunc(x))
        return x;
    double r = 0;
    if (!detail::roundDecimals(std::abs(x), digits, true, r))
        return x; // already within the 15 digits kept
    return x < 0 ? -r : r;
}

qint16 CInt(double x) {
    const double r = std::isfinite(x) ? Round(x) : x;
    if (!(r >= -32768 && r <= 32767))
        throw Error(Error::Overflow, u"CInt"_s);
    return static_cast<qint16>(r);
}

qint32 CLng(double x) {
    const double r = std::isfinite(x) ? Round(x) : x;
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Error(Error::Overflow, u"CLng"_s);
    return static_cast<qint32>(r);
}

double Int(double x) {
    return std::floor(x);
}

double Fix(double x) {
    return std::trunc(x);
}

bool holdsNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

double CDbl(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        throw Error(Error::InvalidUseOfNull);
    if (holdsNumber(value))
        return value.toDouble();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    case QMetaType::QString:
        return CDbl(value.toString());
    case QMetaType::QDateTime:
        return toSerial(value.toDateTime());
    case QMetaType::QDate:
        return toSerial(value.toDate());
    case QMetaType::QTime:
        return value.toTime().msecsSinceStartOfDay() / 86400000.0;
    default:
        throw Error(Error::TypeMismatch);
    }
}

QString CStr(double x) {
    return numberText(x, u',');
}

QString CStrEnAncho(double x, int ancho) {
    QString t = CStr(x);
    const qsizetype coma = t.indexOf(u',');
    if (t.size() <= ancho || coma < 0 || t.contains(u'E')) {
        return t;
    }
    // Fewer decimals until it fits: rounding may carry into the whole part.
    for (int decimales = static_cast<int>(ancho - coma - 1); decimales >= 0; --decimales) {
        t = CStr(Round(x, decimales));
        if (t.size() <= ancho) {
            return t;
        }
    }
    return t;
}

QString CStrEnAncho(const QString& numero, int ancho) {
    if (numero.size() <= ancho || !IsNumeric(numero)) {
        return numero;
    }
    return CStrEnAncho(CDbl(numero), ancho);
}

QString Str(double x) {
    const QString s = numberText(x, u'.');
    return x < 0 ? s : u' ' + s;
}

} // namespace vb
