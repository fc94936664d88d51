#pragma once

// The race day of a clock arrival: the number of calendar days from the race
// date to the arrival date, plus 1 (an arrival on the release date is day 1).
// Readers know the arrival date in full, or only its day of month, or its day
// and month; each has its rule here.

#include <QDate>
#include <QString>

namespace relojes {

// The race date as the race data window shows it, "dd/mm/YY": day, month and
// year read by position (a two-digit year is of the 2000s; a four-digit one
// is taken whole), whatever the machine's locale. Invalid when it is no date.
QDate fechaConcurso(const QString& texto);

// Days from the race date to `llegada`, plus 1; 0 when a date is invalid.
int diaCarrera(const QDate& concurso, const QDate& llegada);

// The arrival date of a day of month alone: in the race's month when the day
// is at or after the race's, else in the next month (across a year end). A day
// past the month's end carries into the next month.
QDate fechaDeDia(const QDate& concurso, int dia);

// The arrival date of a day and a month, in the year of the race date (the
// next year for a month before the race's).
QDate fechaDeDiaMes(const QDate& concurso, int dia, int mes);

// Two dates written day, month and year by position ("12/05/24", "12.05.24",
// "12-05-2024") are the same date; one that is no date matches none.
bool mismaFecha(const QString& a, const QString& b);

} // namespace relojes
