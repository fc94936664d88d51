#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace Qt::StringLiterals;

// Reading numbers out of texts: the leading-number reading (Val), the user's
// Spanish form and the files' point form.
namespace vb {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// What Val passes over wherever it stands: blanks, tabs and line feeds. A
// carriage return is not among them and ends the number.
bool isSkippedByVal(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Copies the parts of a number text, as they are recognised, into the plain
// form that std::from_chars reads whatever the machine's locale.
class Scanner {
public:
    explicit Scanner(const QString& s) : s_(s) {}

    bool at(QChar c) const { return i_ < s_.size() && s_[i_] == c; }
    bool atEnd() const { return i_ == s_.size(); }
    void skip() { ++i_; }
    void put(char c) { out_ += c; }
    const std::string& text() const { return out_; }

    void sign() {
        if (at(u'+') || at(u'-')) {
            if (at(u'-'))
                out_ += '-';
            ++i_;
        }
    }
    int digits() {
        int n = 0;
        for (; i_ < s_.size() && isDigit(s_[i_]); ++i_, ++n)
            out_ += static_cast<char>(s_[i_].unicode());
        return n;
    }
    // An exponent: a letter of `letters`, a sign and digits. Taken whole or
    // not at all; *dangling says a letter stood there without digits.
    void exponent(const char16_t* letters, bool* dangling) {
        *dangling = false;
        if (i_ >= s_.size() || !QStringView(letters).contains(s_[i_].toUpper()))
            return;
        const qsizetype start = i_;
        const std::size_t kept = out_.size();
        ++i_;
        out_ += 'e';
        sign();
        if (digits() == 0) {
            i_ = start;
            out_.resize(kept);
            *dangling = true;
        }
    }

private:
    const QString& s_;
    qsizetype i_ = 0;
    std::string out_;
};

// Whether a number text out of the double range is too large (else too small).
bool tooLarge(const std::string& text) {
    const auto e = text.find('e');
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

// False when the number is beyond the double range; too small a one reads as 0.
bool readDouble(const std::string& text, double& value) {
    value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        value = 0;
        return !tooLarge(text);
    }
    return std::isfinite(value);
}

// "&H1F" and "&O17": 16-bit when they fit in four hex (six octal) digits, as
// the platform's literals are, else 32-bit.
double radixValue(const QString& s) {
    const int base = s[1].toUpper() == u'H' ? 16 : 8;
    qint64 value = 0;
    int count = 0;
    for (qsizetype i = 2; i < s.size(); ++i, ++count) {
        const QChar c = s[i].toUpper();
        int d = -1;
        if (isDigit(c))
            d = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            d = c.unicode() - u'A' + 10;
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
        if (value > 0xFFFFFFFFLL)
            throw Error(Error::Overflow);
    }
    if (value <= 0xFFFF && (base == 16 ? count <= 4 : count <= 6))
        return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(static_cast<quint32>(value));
}

QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

// The whole text as [sign] digits [decimal digits] [E [sign] digits], group
// marks separating thousands in the integer part when a group is given.
double readWhole(const QString& input, QChar decimal, QChar group, bool* ok) {
    auto result = [ok](bool good, double value) {
        if (ok)
            *ok = good;
        return good ? value : 0.0;
    };
    const QString s = trimBlanks(input);
    Scanner sc(s);
    sc.sign();
    int intDigits = sc.digits();
    if (!group.isNull() && intDigits > 0 && intDigits <= 3) {
        while (sc.at(group)) {
            sc.skip();
            const int n = sc.digits();
            if (n != 3)
                return result(false, 0);
            intDigits += n;
        }
    }
    int fracDigits = 0;
    if (sc.at(decimal)) {
        sc.skip();
        sc.put('.');
        fracDigits = sc.digits();
    }
    bool dangling = false;
    sc.exponent(u"E", &dangling);
    if (intDigits + fracDigits == 0 || dangling || !sc.atEnd())
        return result(false, 0);
    double value = 0;
    const bool inRange = readDouble(sc.text(), value);
    return result(inRange, value);
}

} // namespace

double Val(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isSkippedByVal(c))
            s += c;
    if (s.size() >= 2 && s[0] == u'&')
        return (s[1].toUpper() == u'H' || s[1].toUpper() == u'O') ? radixValue(s) : 0;
    Scanner sc(s);
    sc.sign();
    int n = sc.digits();
    if (sc.at(u'.')) {
        sc.skip();
        sc.put('.');
        n += sc.digits();
    }
    if (n == 0)
        return 0;
    bool dangling = false;
    sc.exponent(u"ED", &dangling);
    double value = 0;
    if (!readDouble(sc.text(), value))
        throw Error(Error::Overflow, u"Val"_s);
    return value;
}

double parseSpanishNumber(const QString& text, bool* ok) {
    return readWhole(text, u',', u'.', ok);
}

double parseFileNumber(const QString& text, bool* ok) {
    return readWhole(text, u'.', QChar(), ok);
}

double CDbl(const QString& text) {
    bool ok = false;
    const double v = parseSpanishNumber(text, &ok);
    if (!ok)
        throw Error(Error::TypeMismatch, text);
    return v;
}

bool IsNumeric(const QString& text) {
    bool ok = false;
    parseSpanishNumber(text, &ok);
    return ok;
}

} // namespace vb
