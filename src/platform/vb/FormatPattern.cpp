#include "platform/vb/FormatPattern.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vb::detail {

QStringList splitSections(const QString& pattern) {
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        } else if (!quoted && c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

QString placeholdersOnly(const QString& pattern) {
    QString out;
    QString literal;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (const qsizetype end = readLiteral(pattern, i, &literal); end >= 0)
            i = end;
        else
            out += pattern[i];
    }
    return out;
}

qsizetype readLiteral(const QString& pattern, qsizetype i, QString* text) {
    if (pattern[i] == u'"') {
        const qsizetype end = pattern.indexOf(u'"', i + 1);
        const qsizetype stop = end < 0 ? pattern.size() : end;
        *text = pattern.mid(i + 1, stop - i - 1);
        return stop;
    }
    if (pattern[i] == u'\\') {
        *text = pattern.mid(i + 1, 1);
        return std::min(i + 1, pattern.size() - 1);
    }
    return -1;
}

bool isTextPattern(const QString& pattern) {
    const QString p = placeholdersOnly(pattern);
    if (p.contains(u'@') || p.contains(u'&'))
        return true;
    // Only case marks and literals: "<" or ">" alone.
    return (p.contains(u'<') || p.contains(u'>')) && !p.contains(u'0') && !p.contains(u'#');
}

bool isDatePattern(const QString& pattern) {
    static const QStringList named = {u"general date"_s, u"long date"_s, u"medium date"_s,
                                      u"short date"_s,   u"long time"_s, u"medium time"_s,
                                      u"short time"_s};
    if (named.contains(pattern.trimmed().toLower()))
        return true;
    const QString p = placeholdersOnly(pattern).toLower();
    if (p.contains(u'0') || p.contains(u'#') || p.contains(u'@') || p.contains(u'&'))
        return false;
    for (QChar c : p)
        if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's' ||
            c == u'w' || c == u'q' || c == u't' || c == u'c')
            return true;
    return false;
}

} // namespace vb::detail
