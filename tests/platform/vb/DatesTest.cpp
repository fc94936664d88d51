#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

#include "tests/platform/vb/ErrorOf.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using vbtest::errorOf;

QDateTime at(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

TEST(DayNumber, CountsDaysFrom30December1899WithTheTimeAsFraction) {
    const struct {
        QDateTime dt;
        double serial;
    } cases[] = {
        {at(1899, 12, 30), 0},
        {at(1899, 12, 31), 1},
        {at(1900, 1, 1), 2},
        {at(1900, 3, 1), 61},
        {at(2019, 5, 12), 43597},
        {at(2024, 2, 29), 45351},
        {at(2019, 5, 12, 6), 43597.25},
        {at(2019, 5, 12, 18), 43597.75},
        {at(1899, 12, 30, 12), 0.5},
        {at(1899, 12, 29), -1},
        {at(1899, 12, 29, 6), -1.25},
        {at(1899, 12, 28, 18), -2.75},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(vb::toSerial(c.dt), c.serial) << c.dt.toString().toStdString();
        EXPECT_EQ(vb::fromSerial(c.serial), c.dt) << c.serial;
    }
    EXPECT_EQ(vb::toSerial(QDate(2019, 5, 12)), 43597);
}

TEST(DayNumber, FractionsBecomeWholeSecondsAndOutOfRangeIsAnOverflow) {
    EXPECT_EQ(vb::fromSerial(43597 + 25203.0 / 86400), at(2019, 5, 12, 7, 0, 3));
    EXPECT_EQ(vb::fromSerial(43597.999999999), at(2019, 5, 13));
    EXPECT_EQ(errorOf([] { vb::fromSerial(3e6); }), vb::Error::Overflow);
    EXPECT_EQ(errorOf([] { vb::toSerial(QDateTime()); }), vb::Error::TypeMismatch);
}

TEST(DayNumber, ATimeSkippedByDaylightSavingKeepsItsWallClockValue) {
    const QDateTime skipped = vb::fromSerial(45382 + 2.5 / 24); // 2024-03-31 02:30
    EXPECT_EQ(skipped.date(), QDate(2024, 3, 31));
    EXPECT_EQ(skipped.time(), QTime(2, 30));
    EXPECT_DOUBLE_EQ(vb::toSerial(skipped), 45382 + 2.5 / 24);
    EXPECT_EQ(vb::DateDiff(u"n"_s, at(2024, 3, 31, 1, 30), skipped), 60);
    EXPECT_EQ(vb::Format(skipped, u"dd/mm/yyyy hh:mm"_s), u"31/03/2024 02:30"_s);
}

TEST(DateSerial, MonthsAndDaysOutOfRangeCarryOver) {
    const struct {
        int y, m, d;
        QDate expected;
    } cases[] = {
        {2019, 5, 12, QDate(2019, 5, 12)},  {2019, 13, 1, QDate(2020, 1, 1)},
        {2019, 0, 1, QDate(2018, 12, 1)},   {2019, -11, 1, QDate(2018, 1, 1)},
        {2019, 3, 0, QDate(2019, 2, 28)},   {2024, 3, 0, QDate(2024, 2, 29)},
        {2019, 2, 29, QDate(2019, 3, 1)},   {2019, 1, 32, QDate(2019, 2, 1)},
        {2019, 1, -1, QDate(2018, 12, 30)}, {19, 5, 12, QDate(2019, 5, 12)},
        {29, 1, 1, QDate(2029, 1, 1)},      {30, 1, 1, QDate(1930, 1, 1)},
        {99, 12, 31, QDate(1999, 12, 31)},  {1899, 12, 30, QDate(1899, 12, 30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DateSerial(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(errorOf([] { vb::DateSerial(10000, 1, 1); }), vb::Error::InvalidProcedureCall);
}

TEST(TimeSerial, CarriesOverAndWrapsWithinTheDay) {
    EXPECT_EQ(vb::TimeSerial(7, 5, 3), QTime(7, 5, 3));
    EXPECT_EQ(vb::TimeSerial(7, 65, 0), QTime(8, 5, 0));
    EXPECT_EQ(vb::TimeSerial(0, 0, -1), QTime(23, 59, 59));
    EXPECT_EQ(vb::TimeSerial(25, 0, 0), QTime(1, 0, 0));
}

TEST(DateAdd, AddsIntervalsKeepingTheWallClock) {
    const QDateTime d = at(2024, 1, 31, 10, 30);
    EXPECT_EQ(vb::DateAdd(u"m"_s, 1, d), at(2024, 2, 29, 10, 30));
    EXPECT_EQ(vb::DateAdd(u"m"_s, -2, d), at(2023, 11, 30, 10, 30));
    EXPECT_EQ(vb::DateAdd(u"yyyy"_s, 1, at(2024, 2, 29)), at(2025, 2, 28));
    EXPECT_EQ(vb::DateAdd(u"d"_s, 1, at(2024, 2, 28)), at(2024, 2, 29));
    EXPECT_EQ(vb::DateAdd(u"d"_s, -1, at(1900, 1, 1)), at(1899, 12, 31));
    EXPECT_EQ(vb::DateAdd(u"h"_s, 14, d), at(2024, 2, 1, 0, 30));
    EXPECT_EQ(vb::DateAdd(u"n"_s, -31, at(2024, 1, 1)), at(2023, 12, 31, 23, 29));
    EXPECT_EQ(vb::DateAdd(u"s"_s, 90, d), at(2024, 1, 31, 10, 31, 30));
    EXPECT_EQ(vb::DateAdd(u"D"_s, 2.5, d), at(2024, 2, 2, 10, 30));
    // The spring change of time is not skipped: the program counts wall-clock hours.
    EXPECT_EQ(vb::DateAdd(u"h"_s, 24, at(2024, 3, 30, 12)), at(2024, 3, 31, 12));
    EXPECT_EQ(errorOf([&] { vb::DateAdd(u"x"_s, 1, d); }), vb::Error::InvalidProcedureCall);
}

TEST(DateDiff, CountsTheBoundariesCrossed) {
    const struct {
        const char16_t* interval;
        QDateTime a, b;
        qint64 expected;
    } cases[] = {
        {u"yyyy", at(2018, 12, 31), at(2019, 1, 1), 1},
        {u"yyyy", at(2019, 1, 1), at(2019, 12, 31), 0},
        {u"m", at(2019, 1, 31), at(2019, 2, 1), 1},
        {u"m", at(2019, 3, 1), at(2019, 1, 31), -2},
        {u"d", at(2019, 5, 12, 23, 59), at(2019, 5, 13, 0, 1), 1},
        {u"d", at(2019, 5, 12, 0, 0), at(2019, 5, 12, 23, 59), 0},
        {u"d", at(2024, 2, 28), at(2024, 3, 1), 2},
        {u"d", at(1899, 12, 29), at(1900, 1, 1), 3},
        {u"h", at(2019, 5, 12, 7, 59), at(2019, 5, 12, 8, 0), 1},
        {u"h", at(2019, 5, 12, 7, 0), at(2019, 5, 12, 7, 59), 0},
        {u"n", at(2019, 5, 12, 7, 0, 59), at(2019, 5, 12, 7, 1, 0), 1},
        {u"n", at(2019, 5, 12, 9, 0), at(2019, 5, 12, 7, 0), -120},
        {u"s", at(2019, 5, 12, 7), at(2019, 5, 13, 7), 86400},
        {u"s", at(2024, 3, 31, 1), at(2024, 3, 31, 4), 10800},
        {u"w", at(2019, 5, 1), at(2019, 5, 14), 1},
        {u"ww", at(2019, 5, 11), at(2019, 5, 12), 1},
        {u"q", at(2019, 3, 31), at(2019, 4, 1), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DateDiff(QString::fromUtf16(c.interval), c.a, c.b), c.expected)
            << QString::fromUtf16(c.interval).toStdString() << " " << c.a.toString().toStdString();
    EXPECT_EQ(vb::DateDiff(u"d"_s, QDate(2019, 1, 1), QDate(2019, 12, 31)), 364);
    EXPECT_EQ(errorOf([] { vb::DateDiff(u"x"_s, QDate(2019, 1, 1), QDate(2019, 1, 2)); }),
              vb::Error::InvalidProcedureCall);
}

TEST(Weekday, SundayIsOne) {
    EXPECT_EQ(vb::Weekday(QDate(2019, 5, 12)), 1); // a Sunday
    EXPECT_EQ(vb::Weekday(QDate(2019, 5, 13)), 2);
    EXPECT_EQ(vb::Weekday(QDate(2019, 5, 18)), 7);
    EXPECT_EQ(vb::Weekday(QDate(1899, 12, 30)), 7);
}

TEST(CDate, ReadsSpanishDatesAndTimes) {
    const struct {
        const char16_t* text;
        QDateTime expected;
    } cases[] = {
        {u"12/05/2019", at(2019, 5, 12)},
        {u"12/05/19", at(2019, 5, 12)},
        {u"12-05-2019", at(2019, 5, 12)},
        {u"12.05.2019", at(2019, 5, 12)},
        {u"1/2/2019", at(2019, 2, 1)},
        {u"29/02/2024", at(2024, 2, 29)},
        {u"01/01/30", at(1930, 1, 1)},
        {u"31/12/29", at(2029, 12, 31)},
        {u"30/12/1899", at(1899, 12, 30)},
        {u" 12/05/2019 7:05:03 ", at(2019, 5, 12, 7, 5, 3)},
        {u"7:05:03", at(1899, 12, 30, 7, 5, 3)},
        {u"07:05", at(1899, 12, 30, 7, 5)},
        {u"2019-05-12", at(2019, 5, 12)},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(vb::CDate(text), c.expected) << text.toStdString();
        EXPECT_TRUE(vb::IsDate(text)) << text.toStdString();
    }
    EXPECT_EQ(vb::DateValue(u"12/05/2019 7:05:03"_s), QDate(2019, 5, 12));
    EXPECT_EQ(vb::TimeValue(u"7:05:03"_s), QTime(7, 5, 3));
}

TEST(CDate, TextsThatAreNoDatesAreATypeMismatch) {
    for (const char16_t* text : {u"", u"abc", u"29/02/2019", u"32/01/2019", u"12/13/2019", u"12/05",
                                 u"25:00", u"7:61", u"12/05-2019", u"12/05/2019 x"}) {
        const QString t = QString::fromUtf16(text);
        EXPECT_FALSE(vb::IsDate(t)) << t.toStdString();
        EXPECT_EQ(errorOf([&] { vb::CDate(t); }), vb::Error::TypeMismatch) << t.toStdString();
    }
    EXPECT_EQ(errorOf([] { vb::DateValue(u"x"_s); }), vb::Error::TypeMismatch);
}

} // namespace
