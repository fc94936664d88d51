/*
 * Checks the date arithmetic behind race days: text becomes a race date, a clock's bare day or day
 * and month becomes a full date on or after it, and the distance between the two becomes a day
 * number counted from 1.
 */
#include "clocks/common/DiaCarrera.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DiaCarrera, TheRaceDateIsReadByPosition) {
    const QLocale antes;
    // Under a month-first locale 05.01.27 would read as 1 May, so 5 January proves the locale is
    // not consulted.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(relojes::fechaConcurso(u"28/06/26"_s), QDate(2026, 6, 28));
    EXPECT_EQ(relojes::fechaConcurso(u"05.01.27"_s), QDate(2027, 1, 5));
    EXPECT_EQ(relojes::fechaConcurso(u" 28/06/2026 "_s), QDate(2026, 6, 28));
    QLocale::setDefault(antes);
    // Refused in turn: no text, no year, a letter among the digits, a day June lacks, and a
    // one-digit year.
    for (const QString& t : {u""_s, u"28/06"_s, u"2x/06/26"_s, u"31/06/26"_s, u"28/06/2"_s}) {
        EXPECT_FALSE(relojes::fechaConcurso(t).isValid()) << t.toStdString();
    }
}

TEST(DiaCarrera, DayOfAnArrival) {
    const QDate junio(2026, 6, 28);
    const QDate diciembre(2026, 12, 30);
    EXPECT_EQ(relojes::diaCarrera(junio, QDate(2026, 6, 28)), 1);
    EXPECT_EQ(relojes::diaCarrera(junio, QDate(2026, 7, 2)), 5);
    // Without a valid race date the day number is 0, which no real arrival day uses.
    EXPECT_EQ(relojes::diaCarrera(QDate(), QDate(2026, 7, 2)), 0);

    // A day of month alone: an earlier day is in the next month.
    const struct {
        QDate concurso;
        int dia;
        QDate llegada;
        int diaCarrera;
    } casos[] = {
        {junio, 28, QDate(2026, 6, 28), 1},
        {junio, 30, QDate(2026, 6, 30), 3},
        {junio, 2, QDate(2026, 7, 2), 5},
        {diciembre, 31, QDate(2026, 12, 31), 2},
        {diciembre, 2, QDate(2027, 1, 2), 4},
        {QDate(2026, 1, 31), 30, QDate(2026, 3, 2), 31}, // 30 February carries over
    };
    // Traced for the last case: day 30 is before 31 January, so it moves to February 2026, whose
    // 28 days carry it to 2 March, 30 days on and so day 31.
    for (const auto& c : casos) {
        const QDate f = relojes::fechaDeDia(c.concurso, c.dia);
        EXPECT_EQ(f, c.llegada) << c.dia;
        EXPECT_EQ(relojes::diaCarrera(c.concurso, f), c.diaCarrera) << c.dia;
    }
    EXPECT_FALSE(relojes::fechaDeDia(junio, 0).isValid());

    // Day and month: the year of the race date.
    EXPECT_EQ(relojes::fechaDeDiaMes(junio, 1, 7), QDate(2026, 7, 1));
    EXPECT_EQ(relojes::diaCarrera(diciembre, relojes::fechaDeDiaMes(diciembre, 31, 12)), 2);
    // 2 January 2026 would precede the race, so the year moves on to 2027.
    EXPECT_EQ(relojes::fechaDeDiaMes(diciembre, 2, 1), QDate(2027, 1, 2));
    EXPECT_FALSE(relojes::fechaDeDiaMes(junio, 1, 13).isValid());
}

} // namespace
