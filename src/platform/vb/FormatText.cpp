#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/FormatPattern.h"
#include "platform/vb/Numbers.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

struct Place {
    enum Kind { At, Amp, Literal } kind;
    QString text;
};

QString layText(const QString& input, const QString& pattern) {
    std::vector<Place> places;
    bool fromLeft = false;
    int caseMode = 0; // -1 lower, 1 upper
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        QString lit;
        if (const qsizetype end = detail::readLiteral(pattern, i, &lit); end >= 0) {
            places.push_back({Place::Literal, lit});
            i = end;
        } else if (c == u'@') {
            places.push_back({Place::At, {}});
        } else if (c == u'&') {
            places.push_back({Place::Amp, {}});
        } else if (c == u'!') {
            fromLeft = true;
        } else if (c == u'<') {
            caseMode = -1;
        } else if (c == u'>') {
            caseMode = 1;
        } else {
            places.push_back({Place::Literal, QString(c)});
        }
    }
    const QString text = caseMode < 0 ? input.toLower() : caseMode > 0 ? input.toUpper() : input;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < qsizetype(places.size()); ++i)
        if (places[std::size_t(i)].kind != Place::Literal) {
            if (first < 0)
                first = i;
            last = i;
        }
    QString out;
    if (first < 0) {
        // Only case marks: the whole text, then any literals.
        out = text;
        for (const auto& p : places)
            out += p.text;
        return out;
    }
    auto empty = [](const Place& p) { return p.kind == Place::At ? u" "_s : QString(); };
    if (fromLeft) {
        qsizetype j = 0;
        for (qsizetype i = 0; i < qsizetype(places.size()); ++i) {
            const Place& p = places[std::size_t(i)];
            if (p.kind == Place::Literal) {
                out += p.text;
                continue;
            }
            out += j < text.size() ? QString(text[j++]) : empty(p);
            if (i == last && j < text.size())
                out += text.mid(j);
        }
        return out;
    }
    qsizetype j = text.size();
    for (qsizetype i = qsizetype(places.size()) - 1; i >= 0; --i) {
        const Place& p = places[std::size_t(i)];
        if (p.kind == Place::Literal) {
            out.prepend(p.text);
            continue;
        }
        out.prepend(j > 0 ? QString(text[--j]) : empty(p));
        if (i == first && j > 0)
            out.prepend(text.left(j)); // a longer text is never cut
    }
    return out;
}

} // namespace

QString Format(const QString& text, const QString& pattern) {
    if (pattern.isEmpty())
        return text;
    return detail::formatText(text, *detail::compiledPattern(pattern), pattern);
}

QString detail::formatText(const QString& text, const CompiledPattern& compiled,
                           const QString& pattern) {
    if (pattern.isEmpty())
        return text;
    // Text places alone (the commonest pattern, "@@@"): the text to the right
    // of them, blanks before it, never cut.
    if (std::all_of(pattern.cbegin(), pattern.cend(), [](QChar c) { return c == u'@'; }))
        return text.size() >= pattern.size() ? text
                                             : QString(pattern.size() - text.size(), u' ') + text;
    const detail::PatternKinds kinds = detail::patternKinds(compiled);
    if (kinds.text) {
        // Sections: the second one serves empty texts.
        const QStringList sections = detail::splitSections(pattern);
        if (text.isEmpty() && sections.size() >= 2)
            return layText(text, sections[1]);
        return layText(text, sections[0]);
    }
    if (kinds.date) {
        if (const auto date = DateIn(text))
            return Format(*date, pattern);
        bool ok = false;
        const double v = parseSpanishNumber(text, &ok);
        return ok ? formatNumber(v, compiled, pattern) : text;
    }
    bool ok = false;
    const double v = parseSpanishNumber(text, &ok);
    if (ok)
        return formatNumber(v, compiled, pattern);
    if (const auto date = DateIn(text))
        return Format(*date, pattern);
    return text;
}

QString Format(const QVariant& value, const QString& pattern, QChar dateSeparator) {
    if (!value.isValid() || value.isNull())
        return QString();
    return detail::formatValue(value, *detail::compiledPattern(pattern), pattern, dateSeparator);
}

QString detail::formatValue(const QVariant& value, const CompiledPattern& compiled,
                            const QString& pattern, QChar dateSeparator) {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString:
        return formatText(*static_cast<const QString*>(value.constData()), compiled, pattern);
    case QMetaType::QDateTime:
        return Format(value.toDateTime(), pattern, dateSeparator);
    case QMetaType::QDate:
        return Format(value.toDate(), pattern, dateSeparator);
    case QMetaType::QTime:
        return Format(value.toTime(), pattern, dateSeparator);
    case QMetaType::Bool:
        return formatNumber(value.toBool() ? -1.0 : 0.0, compiled, pattern);
    case QMetaType::Double:
        return formatNumber(*static_cast<const double*>(value.constData()), compiled, pattern);
    default:
        break;
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? formatNumber(v, compiled, pattern)
              : formatText(value.toString(), compiled, pattern);
}

} // namespace vb
