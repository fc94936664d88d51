#include "platform/vb/Dates.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Format.h"
#include "platform/vb/FormatPattern.h"
#include "platform/vb/Numbers.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

struct Token {
    enum Kind { Zero, Hash, Literal } kind;
    QString text; // for literals
};

// One section of a number pattern, read into its parts.
struct NumberPattern {
    std::vector<Token> intPart;
    std::vector<Token> fracPart;
    std::vector<Token> suffix; // after the exponent
    bool hasPoint = false;
    bool grouping = false;
    int scaleThousands = 0;
    bool percent = false;
    bool scientific = false;
    QString expSign; // "+" or "-" from "E+" / "E-"
    QChar expLetter = u'E';
    int expDigits = 0;
    // Counted once the pattern is read.
    int intPlaces = 0;
    std::vector<Token::Kind> fracPlaces; // kinds of the decimal places, left to right
    int placeholders() const { return intPlaces + int(fracPlaces.size()); }
};

bool isPlaceholder(QChar c) {
    return c == u'0' || c == u'#';
}

NumberPattern readPattern(const QString& p) {
    NumberPattern np;
    auto* part = &np.intPart;
    auto literal = [&](const QString& s) {
        if (!part->empty() && part->back().kind == Token::Literal)
            part->back().text += s;
        else
            part->push_back({Token::Literal, s});
    };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        QString lit;
        if (const qsizetype end = detail::readLiteral(p, i, &lit); end >= 0) {
            literal(lit);
            i = end;
        } else if (isPlaceholder(c)) {
            part->push_back({c == u'0' ? Token::Zero : Token::Hash, {}});
        } else if (c == u'.' && !np.hasPoint && part == &np.intPart) {
            np.hasPoint = true;
            part = &np.fracPart;
        } else if (c == u',' && part == &np.intPart) {
            const bool nextIsDigit = i + 1 < p.size() && isPlaceholder(p[i + 1]);
            const bool afterDigit = !np.intPart.empty() && np.intPart.back().kind != Token::Literal;
            if (nextIsDigit && afterDigit)
                np.grouping = true;
            else if (afterDigit)
                ++np.scaleThousands;
        } else if ((c == u'E' || c == u'e') && i + 2 < p.size() &&
                   (p[i + 1] == u'+' || p[i + 1] == u'-') && isPlaceholder(p[i + 2]) &&
                   part != &np.suffix) {
            np.scientific = true;
            np.expLetter = c;
            np.expSign = p[i + 1];
            i += 2;
            while (i < p.size() && isPlaceholder(p[i])) {
                ++np.expDigits;
                ++i;
            }
            --i;
            part = &np.suffix;
        } else {
            if (c == u'%')
                np.percent = true;
            literal(QString(c));
        }
    }
    for (const auto& t : np.intPart)
        np.intPlaces += t.kind != Token::Literal;
    for (const auto& t : np.fracPart)
        if (t.kind != Token::Literal)
            np.fracPlaces.push_back(t.kind);
    return np;
}

QString group(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
    return out;
}

// The integer digits spread over the integer placeholders from the right; the
// leftmost placeholder takes whatever digits are left over.
QString layInteger(const NumberPattern& np, const QString& intDigits) {
    if (np.grouping) {
        int zeros = 0;
        QString before, after;
        bool seenPlaceholder = false;
        for (const auto& t : np.intPart) {
            if (t.kind == Token::Zero)
                ++zeros;
            if (t.kind == Token::Literal)
                (seenPlaceholder ? after : before) += t.text;
            else
                seenPlaceholder = true;
        }
        QString digits = intDigits;
        if (digits.size() < zeros)
            digits = QString(zeros - digits.size(), u'0') + digits;
        return before + group(digits) + after;
    }
    qsizetype firstPlaceholder = -1;
    for (qsizetype i = 0; i < qsizetype(np.intPart.size()); ++i)
        if (np.intPart[std::size_t(i)].kind != Token::Literal) {
            firstPlaceholder = i;
            break;
        }
    QString out;
    qsizetype left = intDigits.size(); // digits not yet placed
    for (qsizetype i = qsizetype(np.intPart.size()) - 1; i >= 0; --i) {
        const Token& t = np.intPart[std::size_t(i)];
        if (t.kind == Token::Literal) {
            out.prepend(t.text);
            continue;
        }
        if (i == firstPlaceholder) {
            if (left > 0)
                out.prepend(intDigits.left(left));
            else if (t.kind == Token::Zero)
                out.prepend(u'0');
            left = 0;
        } else if (left > 0) {
            out.prepend(intDigits[--left]);
        } else if (t.kind == Token::Zero) {
            out.prepend(u'0');
        }
    }
    if (firstPlaceholder < 0)
        out += intDigits; // ".00" still shows the whole part
    return out;
}

QString layFraction(const NumberPattern& np, const QString& fracDigits) {
    // Optional places at the end drop their zeros: "#.##" shows 5.1 as "5,1".
    const std::vector<Token::Kind>& kinds = np.fracPlaces;
    qsizetype shown = qsizetype(kinds.size());
    while (shown > 0 && kinds[std::size_t(shown - 1)] == Token::Hash &&
           fracDigits[shown - 1] == u'0')
        --shown;
    QString out;
    qsizetype j = 0;
    for (const auto& t : np.fracPart) {
        if (t.kind == Token::Literal) {
            out += t.text;
            continue;
        }
        if (j < shown)
            out += fracDigits[j];
        ++j;
    }
    return out;
}

QString literalsOnly(const std::vector<Token>& part) {
    QString out;
    for (const auto& t : part)
        if (t.kind == Token::Literal)
            out += t.text;
    return out;
}

// The absolute value by one section; sets nonZero when any digit shown is not 0.
QString formatSection(double absValue, const NumberPattern& np, bool& nonZero) {
    if (np.placeholders() == 0) {
        nonZero = false;
        return literalsOnly(np.intPart) + (np.hasPoint ? u","_s : QString()) +
               literalsOnly(np.fracPart);
    }
    double v = absValue;
    if (np.percent)
        v *= 100;
    for (int i = 0; i < np.scaleThousands; ++i)
        v /= 1000;
    const int decimals = int(np.fracPlaces.size());
    int exponent = 0;
    if (np.scientific && v != 0) {
        const int intPlaces = std::max(np.intPlaces, 1);
        const auto sig = detail::significant(v);
        exponent = sig.exponent - (intPlaces - 1);
        v = detail::fromDigits(sig.digits, sig.exponent - int(sig.digits.size()) + 1 - exponent);
        if (int(detail::fixedDigits(v, decimals, false).size()) - decimals > intPlaces) {
            // 9.996 with "0.00E+00" rounds to 10.00: one more in the exponent
            ++exponent;
            v /= 10;
        }
    }
    const std::string digits = detail::fixedDigits(v, decimals, false);
    QString all = QString::fromLatin1(digits);
    nonZero = false;
    for (QChar c : all)
        nonZero = nonZero || c != u'0';
    QString intDigits = all.left(all.size() - decimals);
    if (intDigits == u"0")
        intDigits.clear();
    QString out = layInteger(np, intDigits);
    if (np.hasPoint)
        out += u',' + layFraction(np, all.right(decimals));
    if (np.scientific) {
        QString e = QString::number(std::abs(exponent));
        if (e.size() < np.expDigits)
            e = QString(np.expDigits - e.size(), u'0') + e;
        QString sign = exponent < 0 ? u"-"_s : (np.expSign == u"+" ? u"+"_s : QString());
        out += np.expLetter + sign + e + literalsOnly(np.suffix);
    }
    return out;
}

QString namedPattern(const QString& pattern) {
    const QString p = pattern.trimmed().toLower();
    if (p == u"fixed")
        return u"0.00"_s;
    if (p == u"standard")
        return u"#,##0.00"_s;
    if (p == u"percent")
        return u"0.00%"_s;
    if (p == u"scientific")
        return u"0.00E+00"_s;
    if (p == u"currency")
        return u"#,##0.00 €"_s;
    return QString();
}

} // namespace

// What a pattern asks for, read once: the same few patterns are used for
// every value of a listing or a conversion, and reading one costs more than
// laying out a number with it.
struct detail::CompiledPattern {
    enum class Kind { General, Text, Date, Number } kind = Kind::General;
    detail::PatternKinds kinds;          // as a text's pattern: read as written, names aside
    std::vector<NumberPattern> sections; // Number: up to "pos;neg;zero"
    std::vector<bool> given;             // whether each section has text
    // "0", "0." and "0.00...": the whole part and that many decimals, nothing
    // else; the listings' columns, laid out without reading the pattern's parts.
    int plainDecimals = -1;
};

namespace {

int plainDecimals(const QString& pattern) {
    if (pattern.isEmpty() || pattern[0] != u'0')
        return -1;
    if (pattern.size() == 1)
        return 0;
    if (pattern[1] != u'.')
        return -1;
    for (qsizetype i = 2; i < pattern.size(); ++i)
        if (pattern[i] != u'0')
            return -1;
    return int(pattern.size() - 2);
}

detail::CompiledPattern compile(const QString& pattern) {
    detail::CompiledPattern c;
    c.kinds = {detail::isTextPattern(pattern), detail::isDatePattern(pattern)};
    if (pattern.isEmpty() ||
        pattern.trimmed().compare(u"General Number"_s, Qt::CaseInsensitive) == 0)
        return c;
    const QString named = namedPattern(pattern);
    if (named.isEmpty() && detail::isTextPattern(pattern)) {
        c.kind = detail::CompiledPattern::Kind::Text;
        return c;
    }
    if (named.isEmpty() && detail::isDatePattern(pattern)) {
        c.kind = detail::CompiledPattern::Kind::Date;
        return c;
    }
    c.kind = detail::CompiledPattern::Kind::Number;
    c.plainDecimals = plainDecimals(pattern);
    for (const QString& section : detail::splitSections(named.isEmpty() ? pattern : named)) {
        c.sections.push_back(readPattern(section));
        c.given.push_back(!section.isEmpty());
    }
    return c;
}

} // namespace

// Per thread, so that formatting needs no lock; kept small, as a program uses
// a few dozen patterns.
std::shared_ptr<const detail::CompiledPattern> detail::compiledPattern(const QString& pattern) {
    thread_local QHash<QString, std::shared_ptr<const CompiledPattern>> cache;
    if (const auto it = cache.constFind(pattern); it != cache.constEnd())
        return *it;
    if (cache.size() >= 256)
        cache.clear();
    auto c = std::make_shared<const CompiledPattern>(compile(pattern));
    cache.insert(pattern, c);
    return c;
}

detail::PatternKinds detail::patternKinds(const CompiledPattern& compiled) {
    return compiled.kinds;
}

detail::PatternKinds detail::patternKinds(const QString& pattern) {
    return compiledPattern(pattern)->kinds;
}

QString Format(double value, const QString& pattern) {
    return detail::formatNumber(value, *detail::compiledPattern(pattern), pattern);
}

CompiledFormat::CompiledFormat(const QString& pattern)
    : pattern_(pattern), compiled_(detail::compiledPattern(pattern)) {}

QString CompiledFormat::operator()(double value) const {
    return detail::formatNumber(value, *compiled_, pattern_);
}

QString CompiledFormat::operator()(const QString& text) const {
    return detail::formatText(text, *compiled_, pattern_);
}

QString CompiledFormat::operator()(const QVariant& value) const {
    return detail::formatValue(value, *compiled_, pattern_, u'/');
}

QString detail::formatNumber(double value, const CompiledPattern& c, const QString& pattern) {
    switch (c.kind) {
    case detail::CompiledPattern::Kind::General:
        return CStr(value);
    case detail::CompiledPattern::Kind::Text:
        return Format(CStr(value), pattern); // "@@@@": the number's text, right-aligned
    case detail::CompiledPattern::Kind::Date:
        return Format(fromSerial(value), pattern);
    case detail::CompiledPattern::Kind::Number:
        break;
    }
    if (!std::isfinite(value))
        return CStr(value);
    if (c.plainDecimals >= 0) {
        const int decimals = c.plainDecimals;
        const std::string digits = detail::fixedDigits(std::abs(value), decimals, false);
        const bool nonZero = digits.find_first_not_of('0') != std::string::npos;
        const std::size_t whole = digits.size() - std::size_t(decimals);
        const bool sign = value < 0 && nonZero;
        const bool point = decimals > 0 || c.sections[0].hasPoint;
        // Laid straight into the text's own storage: one allocation per value.
        QString out(qsizetype(sign + digits.size() + point), Qt::Uninitialized);
        QChar* o = out.data();
        if (sign)
            *o++ = u'-';
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i == whole)
                *o++ = u',';
            *o++ = QLatin1Char(digits[i]);
        }
        if (whole == digits.size() && point)
            *o++ = u',';
        return out;
    }
    const auto& sections = c.sections;
    bool nonZero = false;
    if (value < 0 && sections.size() >= 2 && c.given[1])
        return formatSection(-value, sections[1], nonZero);
    if (value == 0 && sections.size() >= 3 && c.given[2])
        return formatSection(0, sections[2], nonZero);
    const QString out = formatSection(std::abs(value), sections[0], nonZero);
    // A value that rounds to zero shows no sign.
    return value < 0 && nonZero ? u'-' + out : out;
}

} // namespace vb
