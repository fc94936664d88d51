#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace vb {

// Day numbers: days counted from 1899-12-30 with the time of day as the
// fraction. Before that day the number is negative and the fraction still adds
// time: -1.25 is 1899-12-29 06:00. The values are wall-clock times in local
// time: one that a daylight saving change skips (02:30 on the last Sunday of
// March) makes a QDateTime that Qt calls invalid, but its date() and time()
// hold the value and every function here accepts it.
double toSerial(const QDateTime& dt);
double toSerial(const QDate& d);
QDateTime fromSerial(double serial);

// Months and days out of range carry over (month 13 is January of the next
// year, day 0 the last day of the month before); years 0-29 mean 2000-2029 and
// 30-99 mean 1930-1999.
QDate DateSerial(int year, int month, int day);
// Carries over likewise; the result wraps within the day.
QTime TimeSerial(int hour, int minute, int second);

// Intervals "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"; another is Error 5.
// n is rounded to a whole number; adding months keeps the day or takes the
// month's last day.
QDateTime DateAdd(const QString& interval, double n, const QDateTime& dt);
// Counts boundaries crossed from a to b ("d": midnights, "m": month starts...),
// negative when b is before a.
qint64 DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b);
qint64 DateDiff(const QString& interval, const QDate& a, const QDate& b);

int Weekday(const QDate& d); // 1 = Sunday ... 7 = Saturday

// Spanish texts: "12/05/2019", "12/05/19", "12-05-2019", "12.05.2019",
// "7:05:03", "7:05", "12/05/2019 7:05:03". A time alone is on 1899-12-30.
// CDate raises Error 13 when the text is not a date; DateValue and TimeValue
// likewise, returning the date or the time part.
QDateTime CDate(const QString& text);
QDate DateValue(const QString& text);
QTime TimeValue(const QString& text);
bool IsDate(const QString& text);
// The date CDate reads in a text, none where IsDate says no: one reading.
std::optional<QDateTime> DateIn(const QString& text);

} // namespace vb
