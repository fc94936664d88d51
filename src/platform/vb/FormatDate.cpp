#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/FormatPattern.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

const QString kMonths[] = {u"enero"_s,      u"febrero"_s, u"marzo"_s,     u"abril"_s,
                           u"mayo"_s,       u"junio"_s,   u"julio"_s,     u"agosto"_s,
                           u"septiembre"_s, u"octubre"_s, u"noviembre"_s, u"diciembre"_s};
const QString kDays[] = {u"domingo"_s, u"lunes"_s,   u"martes"_s, u"miércoles"_s,
                         u"jueves"_s,  u"viernes"_s, u"sábado"_s};

QString two(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

struct Piece {
    QChar letter; // d m y h n s w q, or null for a literal
    int count = 0;
    QString text;
};

// The pattern cut into runs of the same date letter and literals.
QList<Piece> pieces(const QString& p) {
    QList<Piece> out;
    auto literal = [&](const QString& s) {
        if (!out.isEmpty() && out.back().letter.isNull())
            out.back().text += s;
        else
            out.push_back({QChar(), 0, s});
    };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        const QChar l = c.toLower();
        QString lit;
        if (const qsizetype end = detail::readLiteral(p, i, &lit); end >= 0) {
            literal(lit);
            i = end;
        } else if (p.mid(i, 5).compare(u"AM/PM"_s, Qt::CaseInsensitive) == 0) {
            out.push_back({u'a', 5, p.mid(i, 5)});
            i += 4;
        } else if (p.mid(i, 3).compare(u"A/P"_s, Qt::CaseInsensitive) == 0) {
            out.push_back({u'a', 3, p.mid(i, 3)});
            i += 2;
        } else if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's' ||
                   l == u'w' || l == u'q' || l == u't' || l == u'c') {
            qsizetype j = i;
            while (j < p.size() && p[j].toLower() == l)
                ++j;
            out.push_back({l, int(j - i), {}});
            i = j - 1;
        } else if (c == u'/') {
            out.push_back({u'/', 1, {}});
        } else {
            literal(QString(c));
        }
    }
    return out;
}

// "m" right after an hour or right before seconds means minutes.
bool isMinute(const QList<Piece>& ps, qsizetype i) {
    if (ps[i].count > 2)
        return false;
    for (qsizetype j = i - 1; j >= 0; --j) {
        if (ps[j].letter.isNull())
            continue;
        if (ps[j].letter == u'h')
            return true;
        break;
    }
    for (qsizetype j = i + 1; j < ps.size(); ++j) {
        if (ps[j].letter.isNull())
            continue;
        return ps[j].letter == u's';
    }
    return false;
}

QString render(const QDateTime& v, const QString& pattern, QChar sep);

QString shortDate(const QDateTime& v, QChar sep) {
    return render(v, u"dd/mm/yyyy"_s, sep);
}
QString longDate(const QDateTime& v, QChar sep) {
    return render(v, u"dddd, d \"de\" mmmm \"de\" yyyy"_s, sep);
}
QString longTime(const QDateTime& v, QChar sep) {
    return render(v, u"h:nn:ss"_s, sep);
}

QString generalDate(const QDateTime& v, QChar sep) {
    const bool hasDate = v.date() != QDate(1899, 12, 30);
    const bool hasTime = v.time().msecsSinceStartOfDay() / 1000 != 0;
    if (hasDate && hasTime)
        return shortDate(v, sep) + u' ' + longTime(v, sep);
    if (hasDate)
        return shortDate(v, sep);
    return longTime(v, sep);
}

QString render(const QDateTime& v, const QString& pattern, QChar sep) {
    const QDate d = v.date();
    const QTime t = v.time();
    // A list formats row after row with the same pattern: its pieces are
    // worked out once.
    thread_local QString lastPattern;
    thread_local QList<Piece> lastPieces;
    if (pattern != lastPattern || lastPieces.isEmpty()) {
        lastPieces = pieces(pattern);
        lastPattern = pattern;
    }
    const QList<Piece> ps = lastPieces;
    const bool twelveHour =
        std::any_of(ps.begin(), ps.end(), [](const Piece& p) { return p.letter == u'a'; });
    QString out;
    for (qsizetype i = 0; i < ps.size(); ++i) {
        const Piece& p = ps[i];
        const QChar l = p.letter;
        if (l.isNull()) {
            out += p.text;
        } else if (l == u'/') {
            out += sep;
        } else if (l == u'd') {
            switch (p.count) {
            case 1:
                out += QString::number(d.day());
                break;
            case 2:
                out += two(d.day());
                break;
            case 3:
                out += kDays[d.dayOfWeek() % 7].left(3);
                break;
            case 4:
                out += kDays[d.dayOfWeek() % 7];
                break;
            case 5:
                out += shortDate(v, sep);
                break;
            default:
                out += longDate(v, sep);
                break;
            }
        } else if (l == u'm') {
            if (isMinute(ps, i))
                out += p.count == 1 ? QString::number(t.minute()) : two(t.minute());
            else if (p.count == 1)
                out += QString::number(d.month());
            else if (p.count == 2)
                out += two(d.month());
            else if (p.count == 3)
                out += kMonths[d.month() - 1].left(3);
            else
                out += kMonths[d.month() - 1];
        } else if (l == u'y') {
            if (p.count == 1)
                out += QString::number(d.dayOfYear());
            else if (p.count < 4)
                out += two(d.year() % 100);
            else
                out += QString::number(d.year()).rightJustified(4, u'0');
        } else if (l == u'h') {
            int h = t.hour();
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += p.count == 1 ? QString::number(h) : two(h);
        } else if (l == u'n') {
            out += p.count == 1 ? QString::number(t.minute()) : two(t.minute());
        } else if (l == u's') {
            out += p.count == 1 ? QString::number(t.second()) : two(t.second());
        } else if (l == u'w') {
            if (p.count == 1) {
                out += QString::number(d.dayOfWeek() % 7 + 1);
            } else {
                const QDate jan1(d.year(), 1, 1);
                out += QString::number((jan1.dayOfWeek() % 7 + d.dayOfYear() - 1) / 7 + 1);
            }
        } else if (l == u'q') {
            out += QString::number((d.month() - 1) / 3 + 1);
        } else if (l == u't') {
            out += p.count >= 5 ? longTime(v, sep) : QString(p.count, u't');
        } else if (l == u'c') {
            out += generalDate(v, sep);
        } else if (l == u'a') {
            const bool pm = t.hour() >= 12;
            const bool lower = p.text[0].isLower();
            QString s = p.count == 5 ? (pm ? u"PM"_s : u"AM"_s) : (pm ? u"P"_s : u"A"_s);
            out += lower ? s.toLower() : s;
        }
    }
    return out;
}

} // namespace

QString Format(const QDateTime& value, const QString& pattern, QChar dateSeparator) {
    // A time skipped by daylight saving is still shown as stored.
    if (!value.date().isValid() || !value.time().isValid())
        return QString();
    // What the pattern is, worked out once for a run of values formatted
    // with the same one.
    enum class Kind {
        General,
        Short,
        Long,
        Medium,
        LongTime,
        MediumTime,
        ShortTime,
        Text,
        Number,
        Date
    };
    thread_local QString lastPattern;
    thread_local Kind lastKind = Kind::General;
    if (pattern != lastPattern || lastPattern.isNull()) {
        const QString named = pattern.trimmed().toLower();
        lastKind = named.isEmpty() || named == u"general date" ? Kind::General
                   : named == u"short date"                    ? Kind::Short
                   : named == u"long date"                     ? Kind::Long
                   : named == u"medium date"                   ? Kind::Medium
                   : named == u"long time"                     ? Kind::LongTime
                   : named == u"medium time"                   ? Kind::MediumTime
                   : named == u"short time"                    ? Kind::ShortTime
                   : detail::isTextPattern(pattern)            ? Kind::Text
                   : !detail::isDatePattern(pattern)           ? Kind::Number
                                                               : Kind::Date;
        lastPattern = pattern.isNull() ? QString(u""_s) : pattern;
    }
    switch (lastKind) {
    case Kind::General:
        return generalDate(value, dateSeparator);
    case Kind::Short:
        return shortDate(value, dateSeparator);
    case Kind::Long:
        return longDate(value, dateSeparator);
    case Kind::Medium:
        return render(value, u"dd-mmm-yy"_s, dateSeparator);
    case Kind::LongTime:
        return longTime(value, dateSeparator);
    case Kind::MediumTime:
        return render(value, u"hh:nn AM/PM"_s, dateSeparator);
    case Kind::ShortTime:
        return render(value, u"hh:nn"_s, dateSeparator);
    case Kind::Text:
        return Format(generalDate(value, dateSeparator), pattern);
    case Kind::Number:
        return Format(toSerial(value), pattern); // a number pattern shows the day number
    case Kind::Date:
        break;
    }
    return render(value, pattern, dateSeparator);
}

QString Format(const QDate& value, const QString& pattern, QChar dateSeparator) {
    if (!value.isValid())
        return QString();
    return Format(QDateTime(value, QTime(0, 0)), pattern, dateSeparator);
}

QString Format(const QTime& value, const QString& pattern, QChar dateSeparator) {
    if (!value.isValid())
        return QString();
    return Format(QDateTime(QDate(1899, 12, 30), value), pattern, dateSeparator);
}

} // namespace vb
