#include "platform/vb/Numbers.h"

#include "platform/vb/Dates.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether a number text out of the double range is too large (else too small).
bool tooLarge(const std::string& text) {
    const auto e = text.find_first_of("eE");
    const long exponent =
        e == std::string::npos ? 0 : std::strtol(text.c_str() + e + 1, nullptr, 10);
    long intDigits = 0;
    bool leading = true;
    for (std::size_t i = 0; i < text.size() && i < e && text[i] != '.'; ++i) {
        if (text[i] < '0' || text[i] > '9' || (leading && text[i] == '0'))
            continue;
        leading = false;
        ++intDigits;
    }
    return intDigits + exponent > 0;
}

// Reads a number text; false when it is beyond the double range. Too small a
// number reads as zero.
bool readDouble(const std::string& text, double& value) {
    value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        value = 0;
        return !tooLarge(text);
    }
    return std::isfinite(value);
}

double toDouble(const std::string& text) {
    double value = 0;
    if (!readDouble(text, value))
        throw Error(Error::Overflow);
    return value;
}

// "&H1F" and "&O17": 16-bit when they fit in four hex (six octal) digits, as
// the platform's literals are, else 32-bit.
double radixValue(const QString& digits, int base) {
    qint64 value = 0;
    int count = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() ? c.unicode() - u'0' : (c.toUpper().unicode() - u'A' + 10);
        value = value * base + d;
        ++count;
        if (value > 0xFFFFFFFFLL)
            throw Error(Error::Overflow);
    }
    if (count == 0)
        return 0;
    if (value <= 0xFFFF && (base == 16 ? count <= 4 : count <= 6))
        return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(static_cast<quint32>(value));
}

QString stripBlanks(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s += c;
    return s;
}

QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

// A strict reading of [sign] digits [decimal digits] [E [sign] digits], where
// group marks may separate thousands in the integer part.
double parseStrict(const QString& input, QChar decimal, QChar group, bool* ok) {
    auto fail = [ok]() {
        if (ok)
            *ok = false;
        return 0.0;
    };
    const QString s = trimBlanks(input);
    std::string out;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            out += '-';
        ++i;
    }
    int intDigits = 0;
    int sinceGroup = -1; // digits since the last group mark; -1 when none seen
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            out += static_cast<char>(s[i].unicode());
            ++intDigits;
            if (sinceGroup >= 0)
                ++sinceGroup;
        } else if (!group.isNull() && s[i] == group) {
            if (intDigits == 0 || sinceGroup == 0 || (sinceGroup > 0 && sinceGroup != 3))
                return fail();
            if (sinceGroup < 0 && intDigits > 3)
                return fail();
            sinceGroup = 0;
        } else {
            break;
        }
    }
    if (sinceGroup >= 0 && sinceGroup != 3)
        return fail();
    int fracDigits = 0;
    if (i < s.size() && s[i] == decimal) {
        out += '.';
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++fracDigits)
            out += static_cast<char>(s[i].unicode());
    }
    if (intDigits + fracDigits == 0)
        return fail();
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
        out += 'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            out += static_cast<char>(s[i++].unicode());
        int expDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i, ++expDigits)
            out += static_cast<char>(s[i].unicode());
        if (expDigits == 0)
            return fail();
    }
    if (i != s.size())
        return fail();
    if (out.front() == '.' || (out.front() == '-' && out.size() > 1 && out[1] == '.'))
        out.insert(out.front() == '-' ? 1 : 0, "0");
    double value = 0;
    if (!readDouble(out, value))
        return fail();
    if (ok)
        *ok = true;
    return value;
}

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

double Val(const QString& text) {
    const QString s = stripBlanks(text);
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H' || kind == u'O') {
            const int base = kind == u'H' ? 16 : 8;
            qsizetype i = 2;
            QString digits;
            for (; i < s.size(); ++i) {
                const QChar c = s[i].toUpper();
                const bool valid = base == 16 ? (isDigit(c) || (c >= u'A' && c <= u'F'))
                                              : (c >= u'0' && c <= u'7');
                if (!valid)
                    break;
                digits += c;
            }
            return radixValue(digits, base);
        }
        return 0;
    }
    std::string out;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            out += '-';
        ++i;
    }
    bool any = false;
    for (; i < s.size() && isDigit(s[i]); ++i, any = true)
        out += static_cast<char>(s[i].unicode());
    if (i < s.size() && s[i] == u'.') {
        out += '.';
        for (++i; i < s.size() && isDigit(s[i]); ++i, any = true)
            out += static_cast<char>(s[i].unicode());
    }
    if (!any)
        return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exp += static_cast<char>(s[j++].unicode());
        bool expDigits = false;
        for (; j < s.size() && isDigit(s[j]); ++j, expDigits = true)
            exp += static_cast<char>(s[j].unicode());
        if (expDigits)
            out += exp;
    }
    if (out.front() == '.' || (out.front() == '-' && out[1] == '.'))
        out.insert(out.front() == '-' ? 1 : 0, "0");
    if (out.back() == '.')
        out.pop_back();
    return toDouble(out);
}

double Round(double x, int digits) {
    if (digits < 0)
        throw Error(Error::InvalidProcedureCall, u"Round"_s);
    if (!std::isfinite(x) || x == 0)
        return x;
    const auto sig = detail::significant(std::abs(x));
    if (sig.exponent + 1 + digits >= 15)
        return x; // already within the 15 digits kept
    const double r = detail::fromDigits(detail::fixedDigits(std::abs(x), digits, true), -digits);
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

double parseSpanishNumber(const QString& text, bool* ok) {
    return parseStrict(text, u',', u'.', ok);
}

double parseFileNumber(const QString& text, bool* ok) {
    return parseStrict(text, u'.', QChar(), ok);
}

double CDbl(const QString& text) {
    bool ok = false;
    const double v = parseSpanishNumber(text, &ok);
    if (!ok)
        throw Error(Error::TypeMismatch, text);
    return v;
}

double CDbl(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        throw Error(Error::InvalidUseOfNull);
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
        return value.toDouble();
    default:
        throw Error(Error::TypeMismatch);
    }
}

QString CStr(double x) {
    return numberText(x, u',');
}

QString Str(double x) {
    const QString s = numberText(x, u'.');
    return x < 0 ? s : u' ' + s;
}

bool IsNumeric(const QString& text) {
    bool ok = false;
    parseSpanishNumber(text, &ok);
    return ok;
}

} // namespace vb
