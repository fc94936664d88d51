#include "platform/vb/Dates.h"

#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
// The platform's date range: 100-01-01 .. 9999-12-31.
constexpr double kMinSerial = -657434.0;
constexpr double kMaxSerial = 2958465.99999999;

qint64 floorDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Seconds of wall-clock time since the epoch: the platform knows no time
// zones, so arithmetic ignores daylight saving changes.
qint64 wallSeconds(const QDateTime& dt) {
    return kEpoch.daysTo(dt.date()) * 86400 + dt.time().msecsSinceStartOfDay() / 1000;
}

QDateTime fromWallSeconds(qint64 secs) {
    const qint64 days = floorDiv(secs, 86400);
    const QDate date = kEpoch.addDays(days);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        throw Error(Error::InvalidProcedureCall, u"DateAdd"_s);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int((secs - days * 86400) * 1000)));
}

// A wall-clock time that daylight saving skips is an invalid QDateTime, yet
// its date and time are what the program stored: only a missing value counts.
bool hasValue(const QDateTime& dt) {
    return dt.date().isValid() && dt.time().isValid();
}

QDate checkedDate(const QDate& d) {
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        throw Error(Error::InvalidProcedureCall);
    return d;
}

int windowYear(int y) {
    if (y >= 0 && y < 30)
        return 2000 + y;
    if (y >= 30 && y < 100)
        return 1900 + y;
    return y;
}

QString normInterval(const QString& interval) {
    return interval.trimmed().toLower();
}

QDate weekStart(const QDate& d) {
    return d.addDays(-(d.dayOfWeek() % 7));
}

struct Parsed {
    QDate date;
    QTime time;
    bool ok = false;
};

Parsed parse(const QString& input) {
    static const QRegularExpression dmy(
        uR"(^(\d{1,2})([/\-.])(\d{1,2})\2(\d{4}|\d{1,2})(?:\s+(.*))?$)"_s);
    static const QRegularExpression ymd(uR"(^(\d{4})([/\-])(\d{1,2})\2(\d{1,2})(?:\s+(.*))?$)"_s);
    static const QRegularExpression hms(uR"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$)"_s);
    Parsed p;
    const QString text = input.trimmed();
    if (text.isEmpty())
        return p;
    QString timeText = text;
    bool hasDate = false;
    if (auto m = dmy.match(text); m.hasMatch()) {
        int year = m.captured(4).toInt();
        if (m.captured(4).size() <= 2)
            year = windowYear(year);
        p.date = QDate(year, m.captured(3).toInt(), m.captured(1).toInt());
        timeText = m.captured(5);
        hasDate = true;
    } else if (auto m2 = ymd.match(text); m2.hasMatch()) {
        p.date = QDate(m2.captured(1).toInt(), m2.captured(3).toInt(), m2.captured(4).toInt());
        timeText = m2.captured(5);
        hasDate = true;
    }
    if (hasDate && (!p.date.isValid() || p.date.year() < 100))
        return p;
    if (!hasDate)
        p.date = kEpoch;
    p.time = QTime(0, 0);
    if (!timeText.isEmpty()) {
        auto t = hms.match(timeText.trimmed());
        if (!t.hasMatch())
            return p;
        p.time = QTime(t.captured(1).toInt(), t.captured(2).toInt(), t.captured(3).toInt());
        if (!p.time.isValid())
            return p;
    } else if (!hasDate) {
        return p;
    }
    p.ok = true;
    return p;
}

} // namespace

double toSerial(const QDate& d) {
    if (!d.isValid())
        throw Error(Error::TypeMismatch, u"fecha no válida"_s);
    return static_cast<double>(kEpoch.daysTo(d));
}

double toSerial(const QDateTime& dt) {
    if (!hasValue(dt))
        throw Error(Error::TypeMismatch, u"fecha no válida"_s);
    const double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / double(kMsPerDay);
    return days < 0 ? days - frac : days + frac;
}

QDateTime fromSerial(double serial) {
    if (!(serial >= kMinSerial && serial <= kMaxSerial))
        throw Error(Error::Overflow, u"fecha"_s);
    qint64 days = static_cast<qint64>(std::trunc(serial));
    qint64 ms = std::llround(std::abs(serial - double(days)) * double(kMsPerDay));
    if (ms >= kMsPerDay) {
        ms = 0;
        days += serial < 0 ? -1 : 1;
    }
    return QDateTime(kEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate DateSerial(int year, int month, int day) {
    const qint64 months = qint64(windowYear(year)) * 12 + (month - 1);
    const int y = int(floorDiv(months, 12));
    const int m = int(months - qint64(y) * 12) + 1;
    if (y < 100 || y > 9999)
        throw Error(Error::InvalidProcedureCall, u"DateSerial"_s);
    return checkedDate(QDate(y, m, 1).addDays(day - 1));
}

QTime TimeSerial(int hour, int minute, int second) {
    const qint64 total = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    return QTime::fromMSecsSinceStartOfDay(int((total - floorDiv(total, 86400) * 86400) * 1000));
}

QDateTime DateAdd(const QString& interval, double n, const QDateTime& dt) {
    if (!hasValue(dt))
        throw Error(Error::TypeMismatch, u"DateAdd"_s);
    const double rounded = Round(n);
    if (!(std::abs(rounded) < 1e12))
        throw Error(Error::InvalidProcedureCall, u"DateAdd"_s);
    const auto k = static_cast<qint64>(rounded);
    const QString iv = normInterval(interval);
    auto withDate = [&](const QDate& d) { return QDateTime(checkedDate(d), dt.time()); };
    if (iv == u"yyyy")
        return withDate(dt.date().addYears(int(k)));
    if (iv == u"q")
        return withDate(dt.date().addMonths(int(k * 3)));
    if (iv == u"m")
        return withDate(dt.date().addMonths(int(k)));
    if (iv == u"d" || iv == u"y" || iv == u"w")
        return withDate(dt.date().addDays(k));
    if (iv == u"ww")
        return withDate(dt.date().addDays(k * 7));
    if (iv == u"h")
        return fromWallSeconds(wallSeconds(dt) + k * 3600);
    if (iv == u"n")
        return fromWallSeconds(wallSeconds(dt) + k * 60);
    if (iv == u"s")
        return fromWallSeconds(wallSeconds(dt) + k);
    throw Error(Error::InvalidProcedureCall, u"DateAdd "_s + interval);
}

qint64 DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b) {
    if (!hasValue(a) || !hasValue(b))
        throw Error(Error::TypeMismatch, u"DateDiff"_s);
    const QString iv = normInterval(interval);
    const QDate da = a.date(), db = b.date();
    if (iv == u"yyyy")
        return db.year() - da.year();
    if (iv == u"q")
        return (qint64(db.year()) * 4 + (db.month() - 1) / 3) -
               (qint64(da.year()) * 4 + (da.month() - 1) / 3);
    if (iv == u"m")
        return (qint64(db.year()) * 12 + db.month()) - (qint64(da.year()) * 12 + da.month());
    if (iv == u"d" || iv == u"y")
        return da.daysTo(db);
    if (iv == u"w")
        return da.daysTo(db) / 7;
    if (iv == u"ww")
        return weekStart(da).daysTo(weekStart(db)) / 7;
    const qint64 sa = wallSeconds(a), sb = wallSeconds(b);
    if (iv == u"h")
        return floorDiv(sb, 3600) - floorDiv(sa, 3600);
    if (iv == u"n")
        return floorDiv(sb, 60) - floorDiv(sa, 60);
    if (iv == u"s")
        return sb - sa;
    throw Error(Error::InvalidProcedureCall, u"DateDiff "_s + interval);
}

qint64 DateDiff(const QString& interval, const QDate& a, const QDate& b) {
    return DateDiff(interval, QDateTime(a, QTime(0, 0)), QDateTime(b, QTime(0, 0)));
}

int Weekday(const QDate& d) {
    return d.dayOfWeek() % 7 + 1;
}

QDateTime CDate(const QString& text) {
    const Parsed p = parse(text);
    if (!p.ok)
        throw Error(Error::TypeMismatch, text);
    return QDateTime(p.date, p.time);
}

QDate DateValue(const QString& text) {
    return CDate(text).date();
}

QTime TimeValue(const QString& text) {
    return CDate(text).time();
}

bool IsDate(const QString& text) {
    return parse(text).ok;
}

std::optional<QDateTime> DateIn(const QString& text) {
    const Parsed p = parse(text);
    if (!p.ok)
        return std::nullopt;
    return QDateTime(p.date, p.time);
}

} // namespace vb
