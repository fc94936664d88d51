#include "platform/vb/Format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct NumberCase {
    double value;
    const char16_t* pattern;
    const char16_t* expected;
};

TEST(FormatNumber, PatternsRoundHalvesAwayFromZeroInTheSpanishForm) {
    const NumberCase cases[] = {
        {0.5, u"0", u"1"},
        {1.5, u"0", u"2"},
        {2.5, u"0", u"3"},
        {-0.5, u"0", u"-1"},
        {-2.5, u"0", u"-3"},
        {2.4999, u"0", u"2"},
        {-0.4, u"0", u"0"},
        {-0.001, u"0.00", u"0,00"},
        {7, u"00", u"07"},
        {123, u"00", u"123"},
        {5, u"000", u"005"},
        {2.25, u"0.0", u"2,3"},
        {-2.25, u"0.0", u"-2,3"},
        {2.675, u"0.00", u"2,68"},
        {1.005, u"0.00", u"1,01"},
        {0, u"0.00", u"0,00"},
        {1234.56789, u"0.0000", u"1234,5679"},
        {1234.5, u"0.000000", u"1234,500000"},
        {1234567.891, u"#,##0", u"1.234.568"},
        {999.5, u"#,##0", u"1.000"},
        {12, u"#,##0", u"12"},
        {0, u"#,##0", u"0"},
        {-1234.5, u"#,##0", u"-1.235"},
        {1234.5, u"##,##0.00", u"1.234,50"},
        {0.5, u"##,##0.00", u"0,50"},
        {5, u"#", u"5"},
        {0, u"#", u""},
        {5.1, u"#.##", u"5,1"},
        {5, u"#.##", u"5,"},
        {0.25, u"#.00", u",25"},
        {12.5, u".00", u"12,50"},
        {1.05, u"0.0#", u"1,05"},
        {1.5, u"0.0#", u"1,5"},
        {1.5, u"0.#0", u"1,50"},
        {93042, u"00:00:00", u"09:30:42"},
        {5, u"00:00:00", u"00:00:05"},
        {1234567, u"00:00", u"12345:67"},
        {190012345, u"00-0000000", u"19-0012345"},
        {3, u"0 Ficheros", u"3 Ficheros"},
        {3, u"0\\h \"s#0\"", u"3h s#0"},
        {0.256, u"0.0%", u"25,6%"},
        {1234.5, u"Fixed", u"1234,50"},
        {1234.5, u"Standard", u"1.234,50"},
        {-0.5, u"Standard", u"-0,50"},
        {1234.5, u"General Number", u"1234,5"},
        {1.0 / 3, u"", u"0,333333333333333"},
        {5, u"0;(0)", u"5"},
        {-5, u"0;(0)", u"(5)"},
        {0, u"0;(0);\"cero\"", u"cero"},
        {12345.678, u"0.00E+00", u"1,23E+04"},
        {9.996, u"0.00E+00", u"1,00E+01"},
        {0.00012, u"0.0E-00", u"1,2E-04"},
        {123456789012345, u"0", u"123456789012345"},
        {1.2345678901234567e17, u"0", u"123456789012346000"},
        {-1e20, u"0.00", u"-100000000000000000000,00"},
        {1e-300, u"0.00", u"0,00"},
        {-1e-300, u"0", u"0"},
        {0.00015, u"0.0000", u"0,0002"},
        {-0.00015, u"0.0000", u"-0,0002"},
        {0.000149999, u"0.0000", u"0,0001"},
        {-999.99995, u"0.0000", u"-1000,0000"},
        {700.12345, u"0.0000", u"700,1235"},
        {0.995, u"0.00", u"1,00"},
        {43597, u"dd/mm/yyyy", u"12/05/2019"},
        {7, u"@@", u" 7"},
        {1.5, u"@@@@", u" 1,5"},
        {-12, u"@@@@", u" -12"},
        {1234567890, u"@@@@@@@@@", u"1234567890"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, QString::fromUtf16(c.pattern)),
                  QString::fromUtf16(c.expected))
            << c.value << " " << QString::fromUtf16(c.pattern).toStdString();
}

// The plain patterns of the listings take a short way: it lays every value
// as the pattern's parts do (the same pattern with an empty literal).
TEST(FormatNumber, PlainPatternsLayValuesAsThePatternPartsDo) {
    const double values[] = {0,         -0.0,         0.5,   -0.5,       0.004999,
                             -0.004,    2.675,        1.005, 1234.56785, 999.99995,
                             -999.9999, 1e15,         1e-7,  -1e-7,      123456789012345.0,
                             30000.4,   871.23456789, 1e20,  -1e-300,    0.00015,
                             -0.00015,  700.12345,    1e300};
    for (const QString& p : {u"0"_s, u"0."_s, u"0.0"_s, u"0.00"_s, u"0.0000"_s}) {
        for (double v : values) {
            EXPECT_EQ(vb::Format(v, p), vb::Format(v, p + u"\"\""_s))
                << v << " " << p.toStdString();
        }
    }
}

struct TextCase {
    const char16_t* text;
    const char16_t* pattern;
    const char16_t* expected;
};

TEST(FormatText, PlacesFillFromTheRightAndNeverCut) {
    const TextCase cases[] = {
        {u"7", u"@@", u" 7"},
        {u"12", u"@@", u"12"},
        {u"123", u"@@", u"123"},
        {u"ab", u"@@@@", u"  ab"},
        {u"", u"@@@@", u"    "},
        {u"12345", u"@@@@@@@@@", u"    12345"},
        {u"1234567890", u"@@@@@@@@@", u"1234567890"},
        {u"ABCDEFGH", u"@@:@@:@@.@@", u"AB:CD:EF.GH"},
        {u"ABCDEF", u"@@:@@:@@.@@", u"  :AB:CD.EF"},
        {u"09:15:12", u"@@@@@@@@@@@", u"   09:15:12"},
        {u"093042", u"@@:@@:@@", u"09:30:42"},
        {u"93042", u"@@:@@:@@", u" 9:30:42"},
        {u"1234567", u"@@:@@", u"12345:67"},
        {u"ab", u"&&&&", u"ab"},
        {u"ab", u"!@@@@", u"ab  "},
        {u"abcdef", u"!@@@@", u"abcdef"},
        {u"peña", u">@@@@@", u" PEÑA"},
        {u"PEÑA", u"<", u"peña"},
        {u"", u"@@;\"vacío\"", u"vacío"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(QString::fromUtf16(c.text), QString::fromUtf16(c.pattern)),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString() << " "
            << QString::fromUtf16(c.pattern).toStdString();
}

TEST(FormatText, NumbersAndDatesInTextTakeTheirPatterns) {
    EXPECT_EQ(vb::Format(u"1,5"_s, u"0.00"_s), u"1,50"_s);
    EXPECT_EQ(vb::Format(u"93042"_s, u"00:00:00"_s), u"09:30:42"_s);
    EXPECT_EQ(vb::Format(u"12/05/2019"_s, u"yymmdd"_s), u"190512"_s);
    EXPECT_EQ(vb::Format(u"abc"_s, u"0.00"_s), u"abc"_s);
    EXPECT_EQ(vb::Format(u"abc"_s, u""_s), u"abc"_s);
}

TEST(FormatValue, DispatchesByKindAndShowsNothingForAMissingValue) {
    EXPECT_EQ(vb::Format(QVariant(), u"@@@@"_s), u""_s);
    EXPECT_EQ(vb::Format(QVariant(QMetaType::fromType<double>()), u"0.00"_s), u""_s);
    EXPECT_EQ(vb::Format(QVariant(u""_s), u"@@@@"_s), u"    "_s);
    EXPECT_EQ(vb::Format(QVariant(2.5), u"0.00"_s), u"2,50"_s);
    EXPECT_EQ(vb::Format(QVariant(qint64(7)), u"000"_s), u"007"_s);
    EXPECT_EQ(vb::Format(QVariant(QDate(2019, 5, 12)), u"dd/mm/yy"_s, u'-'), u"12-05-19"_s);
    EXPECT_EQ(vb::Format(QVariant(u"093042"_s), u"@@:@@:@@"_s), u"09:30:42"_s);
}

TEST(CompiledFormat, GivesWhatFormatGivesForEveryKindOfPatternAndValue) {
    const QVariant values[] = {QVariant(),
                               QVariant(0.0),
                               QVariant(-0.004),
                               QVariant(2.675),
                               QVariant(-1234.5),
                               QVariant(45678.25),
                               QVariant(qint64(7)),
                               QVariant(true),
                               QVariant(u""_s),
                               QVariant(u"1"_s),
                               QVariant(u"1,5"_s),
                               QVariant(u"093042"_s),
                               QVariant(u"12/05/2019"_s),
                               QVariant(u"abc"_s),
                               QVariant(QDate(2019, 5, 12))};
    const QString patterns[] = {u""_s,      u"0"_s,           u"0.00"_s,    u"0.0000"_s,
                                u"#,##0"_s, u"0.00;(0.00)"_s, u"@@@@"_s,    u"@@:@@:@@"_s,
                                u"Fixed"_s, u"dd/mm/yyyy"_s,  u"00:00:00"_s};
    for (const QString& p : patterns) {
        const vb::CompiledFormat f(p);
        for (const QVariant& v : values) {
            EXPECT_EQ(f(v), vb::Format(v, p))
                << p.toStdString() << " " << v.toString().toStdString();
            if (v.typeId() == QMetaType::Double) {
                EXPECT_EQ(f(v.toDouble()), vb::Format(v.toDouble(), p)) << p.toStdString();
            }
            if (v.typeId() == QMetaType::QString) {
                EXPECT_EQ(f(v.toString()), vb::Format(v.toString(), p)) << p.toStdString();
            }
        }
    }
}

struct DateCase {
    QDateTime value;
    const char16_t* pattern;
    const char16_t* expected;
};

TEST(FormatDate, PatternsWriteDayMonthYearAndTime) {
    const QDateTime may12(QDate(2019, 5, 12), QTime(7, 5, 3));
    const QDateTime feb29(QDate(2024, 2, 29), QTime(23, 59, 59));
    const QDateTime old(QDate(1899, 12, 30), QTime(0, 0));
    const DateCase cases[] = {
        {may12, u"dd/mm/yyyy", u"12/05/2019"},
        {may12, u"dd/mm/yy", u"12/05/19"},
        {may12, u"dd/mm/YY", u"12/05/19"},
        {may12, u"DD/MM/YYYY", u"12/05/2019"},
        {may12, u"yyyy", u"2019"},
        {may12, u"YY", u"19"},
        {may12, u"yymmdd", u"190512"},
        {may12, u"ddmmyyyy", u"12052019"},
        {may12, u"hh:mm:ss", u"07:05:03"},
        {may12, u"hh:mm", u"07:05"},
        {may12, u"hhmmss", u"070503"},
        {may12, u"h:n:s", u"7:5:3"},
        {may12, u"dd.mm", u"12.05"},
        {may12, u"dd.MM", u"12.05"},
        {may12, u"d/m/yyyy", u"12/5/2019"},
        {may12, u"dddd d mmmm", u"domingo 12 mayo"},
        {may12, u"ddd mmm", u"dom may"},
        {may12, u"Short Date", u"12/05/2019"},
        {may12, u"Long Date", u"domingo, 12 de mayo de 2019"},
        {may12, u"d \\de mmmm", u"12 de mayo"},
        {may12, u"Long Time", u"7:05:03"},
        {may12, u"Short Time", u"07:05"},
        {may12, u"General Date", u"12/05/2019 7:05:03"},
        {feb29, u"dd/mm/yyyy hh:mm:ss", u"29/02/2024 23:59:59"},
        {feb29, u"hh:mm AM/PM", u"11:59 PM"},
        {old, u"dd/mm/yyyy", u"30/12/1899"},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), u"yyyy-mm-dd", u"1900-01-01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, QString::fromUtf16(c.pattern)),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.pattern).toStdString();
}

TEST(FormatDate, TheDateSeparatorIsInjectable) {
    const QDate d(2019, 5, 12);
    EXPECT_EQ(vb::Format(d, u"dd/mm/yyyy"_s, u'-'), u"12-05-2019"_s);
    EXPECT_EQ(vb::Format(d, u"Short Date"_s, u'-'), u"12-05-2019"_s);
    EXPECT_EQ(vb::Format(d, u"dd/mm/yy"_s), u"12/05/19"_s);
    EXPECT_EQ(vb::Format(QTime(9, 30), u"hh:mm"_s), u"09:30"_s);
    EXPECT_EQ(vb::Format(QDate(), u"dd/mm/yyyy"_s), u""_s);
    EXPECT_EQ(vb::Format(d, u"@@@@@@@@@@@@"_s), u"  12/05/2019"_s);
}

} // namespace
