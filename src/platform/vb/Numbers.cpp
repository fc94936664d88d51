#include "platform/vb/Numbers.h"

#include "platform/vb/Dates.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

// Number as text with 15 significant digits, the exponent form outside
// 1E-4 .. 1E+15 ("1E+15", "1E-05", "1,5E-07"). Laid in a buffer of its own
// and made a text once: exports write it for millions of cells.
QString numberText(double x, QChar decimal) {
    if (std::isnan(x))
        return u"NaN"_s;
    if (std::isinf(x))
        return x < 0 ? u"-Inf"_s : u"Inf"_s;
    if (x == 0)
        return u"0"_s;
    char16_t out[40];
    int n = 0;
    if (x < 0)
        out[n++] = u'-';
    const auto put = [&](char c) { out[n++] = char16_t(c); };
    // A whole number below 1E+15 is its own digits.
    if (x == std::trunc(x) && std::abs(x) < 1e15) {
        char d[24];
        const auto r = std::to_chars(d, d + sizeof d, static_cast<long long>(std::abs(x)));
        std::for_each(d, r.ptr, put);
        return QString(reinterpret_cast<const QChar*>(out), n);
    }
    const auto sig = detail::significant(std::abs(x));
    const std::string& digits = sig.digits;
    const int size = static_cast<int>(digits.size());
    const int e = sig.exponent;
    if (e >= 15 || e < -4) {
        put(digits[0]);
        if (size > 1) {
            out[n++] = decimal.unicode();
            std::for_each(digits.begin() + 1, digits.end(), put);
        }
        put('E');
        put(e < 0 ? '-' : '+');
        const int a = std::abs(e);
        if (a < 10)
            put('0');
        char d[8];
        const auto r = std::to_chars(d, d + sizeof d, a);
        std::for_each(d, r.ptr, put);
    } else if (e >= 0) {
        const int intLen = e + 1;
        if (size <= intLen) {
            std::for_each(digits.begin(), digits.end(), put);
            for (int i = size; i < intLen; ++i)
                put('0');
        } else {
            std::for_each(digits.begin(), digits.begin() + intLen, put);
            out[n++] = decimal.unicode();
            std::for_each(digits.begin() + intLen, digits.end(), put);
        }
    } else {
        put('0');
        out[n++] = decimal.unicode();
        for (int i = 0; i < -e - 1; ++i)
            put('0');
        std::for_each(digits.begin(), digits.end(), put);
    }
    return QString(reinterpret_cast<const QChar*>(out), n);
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
