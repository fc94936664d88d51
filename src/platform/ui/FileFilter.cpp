#include "platform/ui/FileFilter.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

QString patternsOf(const QString& text) {
    QStringList out;
    for (QString p : text.split(QRegularExpression(u"[;,\\s]+"_s), Qt::SkipEmptyParts)) {
        if (p == u"*.*"_s) {
            p = u"*"_s; // every file, with or without an extension
        }
        for (const QString& form : {p, p.toLower(), p.toUpper()}) {
            if (!out.contains(form)) {
                out << form;
            }
        }
    }
    return out.join(u' ');
}

// The caption without a trailing "(...)" list of patterns, which Qt would take
// as the patterns.
QString captionOf(const QString& text) {
    static const QRegularExpression trailingPatterns(u"\\s*\\([^()]*\\)\\s*$"_s);
    QString caption = text;
    caption.remove(trailingPatterns);
    return caption.trimmed();
}

} // namespace

QString qtFileFilter(const QString& programFilter) {
    const QStringList parts = programFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = patternsOf(parts[i + 1]);
        if (patterns.isEmpty()) {
            continue;
        }
        QString caption = captionOf(parts[i]);
        if (caption.isEmpty()) {
            caption = parts[i + 1].trimmed();
        }
        filters << caption + u" ("_s + patterns + u')';
    }
    if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty()) {
        // A lone pattern without caption ("*.mdb").
        const QString patterns = patternsOf(parts.back());
        filters << parts.back().trimmed() + u" ("_s + patterns + u')';
    }
    return filters.join(u";;"_s);
}

} // namespace ui
