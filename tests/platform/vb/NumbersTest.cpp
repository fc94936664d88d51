/*
 * Checks the number conversions and roundings in the vb namespace against tables of inputs with
 * their expected results: reading text, rounding, narrowing to integers and writing text. Most
 * tests walk such a table in a loop and stream the failing input, so a failure names its case.
 * Calls that must be refused run inside a lambda through errorOf, and its result is compared with
 * the vb::Error code. Rounding is also checked one level down, where the digits from vb::detail
 * are compared with std::to_chars and Round is compared with a value rebuilt from those digits.
 */
#include "platform/vb/Numbers.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

#include "tests/platform/vb/ErrorOf.h"
#include <QDate>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using vbtest::errorOf;

struct ValCase {
    const char16_t* text;
    double expected;
};

// Blanks, tabs and line feeds are skipped even between digits, so "1 2" and "1\n2" both give 12,
// while a carriage return ends the number and "1\r\n2" gives 1. A sign counts only in front, hence
// 24 from "24-007". An exponent may be written with E or D, and one without digits is dropped, so
// "2e" is 2. Four hexadecimal digits are read as a signed 16-bit value, which makes &HFFFF -1,
// whereas &HFFFFF is 1048575.
TEST(Val, ReadsTheLeadingNumberOfAText) {
    const ValCase cases[] = {
        {u"", 0},           {u"abc", 0},        {u"00307", 307},
        {u"24-007", 24},    {u"1 2", 12},       {u"  3 0 0.5 x", 300.5},
        {u"300.50", 300.5}, {u"1,5", 1},        {u"-12.5", -12.5},
        {u"+7", 7},         {u".5", 0.5},       {u"-.5", -0.5},
        {u"5.", 5},         {u"1e3", 1000},     {u"1E-2kg", 0.01},
        {u"2e", 2},         {u"2D2", 200},      {u"12:30", 12},
        {u"\t\n8", 8},      {u"1.2.3", 1.2},    {u"&H1F", 31},
        {u"&HFFFF", -1},    {u"&O17", 15},      {u"&HFFFFF", 1048575},
        {u"-", 0},          {u"07/05/2019", 7}, {u"1\n2", 12},
        {u"1\r\n2", 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Val, TooLargeANumberIsAnOverflow) {
    // 1e400 lies beyond the largest double, about 1.8e308, and raises an error; 1e-400 is too
    // small for a double and quietly becomes 0.
    EXPECT_EQ(errorOf([] { vb::Val(u"1e400"_s); }), vb::Error::Overflow);
    EXPECT_EQ(vb::Val(u"1e-400"_s), 0);
}

struct RoundCase {
    double x;
    int digits;
    double expected;
};

// The half is judged on the decimal digits, not on the stored binary value. The double nearest
// 2.675 lies slightly below it, yet the result is 2.68, because the digits 2675 form a half and 7
// is odd; 2.665 stays at 2.66 because 6 is even. Whole values such as 4503599627370497 must come
// back unchanged.
TEST(Round, HalvesGoToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {0.5, 0, 0},
        {1.5, 0, 2},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-0.5, 0, 0},
        {-1.5, 0, -2},
        {-2.5, 0, -2},
        {2.4999, 0, 2},
        {2.5001, 0, 3},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.675, 2, 2.68},
        {2.665, 2, 2.66},
        {-2.675, 2, -2.68},
        {1.005, 2, 1.0},
        {123.456, 1, 123.5},
        {1234.5678, 3, 1234.568},
        {0.0000005, 6, 0},
        {0.0000015, 6, 0.000002},
        {99.95, 1, 100},
        {1e20, 0, 1e20},
        {0, 3, 0},
        {-7, 2, -7},
        {4503599627370497.0, 0, 4503599627370497.0},
        {-0.4, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vb::Round(c.x, c.digits), c.expected) << c.x << " " << c.digits;
}

// Rounding takes the value's fifteen digits once: the same double, bit for
// bit, as laying the rounded digits out and reading them back.
TEST(Round, GivesTheDoubleOfItsRoundedDigitsExactly) {
    // Many of these sit on a half at some number of decimals between 0 and 6. Others force a carry
    // through all their nines, or have digits that run past the fifteenth.
    const double values[] = {0.00005,   0.00015,    -0.00015,   999.99995, 700.12345,
                             700.12355, 9.99995,    -9.99995,   0.125,     1234.5678,
                             1e-300,    871.234567, 30000.45,   0.5e-4,    12345678901.23456,
                             1.0 / 3,   -2.0 / 3,   99999.99999};
    for (double x : values) {
        for (int digits = 0; digits <= 6; ++digits) {
            // A whole value stays as it is, and so does one whose fifteen digits all fit in the
            // decimals asked for: exponent + 1 counts the digits before the point, so
            // 12345678901.23456 has 11 and is left alone from 4 decimals on. Otherwise the rounded
            // digits are read back with the exponent -digits: 1234.5678 at 2 decimals becomes
            // 123457 scaled by 10^-2, or 1234.57. The digits are those of the absolute value, so
            // copysign restores the sign.
            const double reference =
                x == std::trunc(x) ||
                        vb::detail::significant(std::abs(x)).exponent + 1 + digits >= 15
                    ? x
                    : std::copysign(
                          vb::detail::fromDigits(vb::detail::fixedDigits(std::abs(x), digits, true),
                                                 -digits),
                          x);
            // EXPECT_EQ asks for the same value, where EXPECT_DOUBLE_EQ would let a difference of
            // up to four units in the last place pass.
            EXPECT_EQ(vb::Round(x, digits), reference) << x << " " << digits;
        }
    }
    // Written out by hand, these do not depend on vb::detail as the reference above does. At 4
    // decimals 0.00005 is a half whose even neighbour is 0, 700.12345 keeps its even 4, and
    // 999.99995 carries all the way to 1000.
    EXPECT_EQ(vb::Round(0.00005, 4), 0.0);
    EXPECT_EQ(vb::Round(0.00015, 4), 0.0002);
    EXPECT_EQ(vb::Round(999.99995, 4), 1000.0);
    EXPECT_EQ(vb::Round(700.12345, 4), 700.1234);
    EXPECT_EQ(vb::Round(-9.99995, 4), -10.0);
}

// The fifteen digits of a value are those of its correctly rounded text
// (a half to the even digit), whichever way they are found.
TEST(Decimal, SignificantDigitsAreTheNearestFifteen) {
    // Compares significant() with the standard library's scientific text of the same value. For
    // 2.675 that text is 2.67500000000000e+00, which gives the digits 2675 and the exponent 0.
    auto expectNearest = [](double v) {
        char buf[40];
        // Precision 14 counts the digits after the point, which makes fifteen with the one before
        // it.
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
        // to_chars writes no terminating zero, so the end of the text comes from res.ptr.
        const std::string text(buf, res.ptr);
        const auto e = text.find('e');
        // Takes the digit before the point and those between the point and the e, leaving the
        // point itself out.
        std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        // significant() gives its digits without trailing zeros, so they are cut here too; one
        // digit must remain.
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        const vb::detail::Significant s = vb::detail::significant(v);
        EXPECT_EQ(s.digits, digits) << text;
        EXPECT_EQ(s.exponent, std::stoi(text.substr(e + 1))) << text;
    };
    // Includes exact ties at the sixteenth digit: 100000000000000.5 goes down to the even 0,
    // 100000000000001.5 goes up to 2, and 999999999999999.5 carries into 1e15, which also changes
    // the exponent. 5e-324 is the smallest positive double.
    for (double v : {1.0, 10.0, 0.1, 0.3, 2.675, 1.005, 1e-7, 9.999999999999999, 99999999999999.95,
                     100000000000000.5, 100000000000001.5, 999999999999999.5, 999999999999998.5,
                     4503599627370495.5, 4503599627370496.0, 1e15 - 1, 700.12345, 1e300, 5e-324})
        expectNearest(v);
    // The fixed seed makes the engine give the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937_64 random(41);
    std::uniform_real_distribution<double> exponent(-9, 17);
    std::uniform_int_distribution<std::int64_t> whole(0, 99999999);
    for (int i = 0; i < 20000; ++i) {
        // Three kinds of value: magnitudes from 1e-9 to 1e17, amounts with up to four decimals,
        // and the double just below a half. The last kind tells rounding to fifteen digits from
        // plain truncation, because 12345678.5 less one step must still give the digits 123456785.
        expectNearest(std::pow(10.0, exponent(random)));
        expectNearest(static_cast<double>(whole(random)) / 10000.0);
        expectNearest(std::nextafter(static_cast<double>(whole(random)) + 0.5, 0.0));
    }
}

TEST(Round, NegativeDigitsAreAnInvalidCall) {
    EXPECT_EQ(errorOf([] { vb::Round(1.5, -1); }), vb::Error::InvalidProcedureCall);
}

TEST(CInt, RoundsHalvesToEvenAndRefusesWhatDoesNotFitSixteenBits) {
    EXPECT_EQ(vb::CInt(0.5), 0);
    EXPECT_EQ(vb::CInt(1.5), 2);
    EXPECT_EQ(vb::CInt(2.5), 2);
    EXPECT_EQ(vb::CInt(-2.5), -2);
    EXPECT_EQ(vb::CInt(-3.5), -4);
    // The range is checked after rounding, not before. 32767.4 becomes 32767 and fits, and
    // -32768.5 goes to the even -32768 and fits too, but 32767.5 goes to the even 32768 and
    // overflows.
    EXPECT_EQ(vb::CInt(32767.4), 32767);
    EXPECT_EQ(vb::CInt(-32768.5), -32768);
    EXPECT_EQ(errorOf([] { vb::CInt(32767.5); }), vb::Error::Overflow);
    EXPECT_EQ(errorOf([] { vb::CInt(-32769); }), vb::Error::Overflow);
    // NaN has no integer value and is reported as an overflow as well. It compares false with any
    // bound, so a range check must be written in a way that still refuses it.
    EXPECT_EQ(errorOf([] { vb::CInt(NAN); }), vb::Error::Overflow);
}

TEST(CLng, RoundsHalvesToEvenAndRefusesWhatDoesNotFitThirtyTwoBits) {
    EXPECT_EQ(vb::CLng(2.5), 2);
    EXPECT_EQ(vb::CLng(3.5), 4);
    EXPECT_EQ(vb::CLng(-0.5), 0);
    EXPECT_EQ(vb::CLng(2147483647.0), 2147483647);
    // The lowest 32-bit value is written as a subtraction because 2147483648 is not an int
    // literal, so negating it would not give an int.
    EXPECT_EQ(vb::CLng(-2147483648.0), -2147483647 - 1);
    // A half again: 2147483647 is odd, so the value goes up to 2147483648, one past the limit.
    EXPECT_EQ(errorOf([] { vb::CLng(2147483647.5); }), vb::Error::Overflow);
    EXPECT_EQ(errorOf([] { vb::CLng(-2147483649.0); }), vb::Error::Overflow);
}

TEST(Rounding, EachRuleTreatsHalvesItsOwnWay) {
    // The same inputs under five rules. Round, CInt and CLng send a half to the even neighbour,
    // Int goes down, Fix drops the decimals, and Format sends a half away from zero. So -2.5 gives
    // -2 from the first three, -3 from Int, -2 from Fix and "-3" from Format.
    const struct {
        double x;
        double round, cint, intValue, fix;
        const char16_t* format;
    } cases[] = {
        {0.5, 0, 0, 0, 0, u"1"},       {1.5, 2, 2, 1, 1, u"2"},
        {2.5, 2, 2, 2, 2, u"3"},       {-0.5, 0, 0, -1, 0, u"-1"},
        {-1.5, -2, -2, -2, -1, u"-2"}, {-2.5, -2, -2, -3, -2, u"-3"},
        {3.5, 4, 4, 3, 3, u"4"},       {-3.5, -4, -4, -4, -3, u"-4"},
        {2.51, 3, 3, 2, 2, u"3"},      {-2.49, -2, -2, -3, -2, u"-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Round(c.x), c.round) << c.x;
        EXPECT_EQ(vb::CInt(c.x), c.cint) << c.x;
        // CLng shares the cint column, as it differs from CInt only in the range it accepts.
        EXPECT_EQ(vb::CLng(c.x), c.cint) << c.x;
        EXPECT_EQ(vb::Int(c.x), c.intValue) << c.x;
        EXPECT_EQ(vb::Fix(c.x), c.fix) << c.x;
        EXPECT_EQ(vb::Format(c.x, u"0"_s), QString::fromUtf16(c.format)) << c.x;
    }
}

// A coordinate at full precision staged into a column of 15 characters.
TEST(CStrEnAncho, RoundsOffTheDecimalsTheWidthCannotHold) {
    // The width counts the sign and the comma. 512345.123456789 has room for 8 decimals in 15
    // characters, and its negative for only 7. Rounding may shorten the text: 99.96 in 4
    // characters keeps one decimal, which makes 100,0, written as 100. Where the whole part alone
    // is too wide, as with 123456789.5 in 5, the number is left as it is rather than cut.
    const struct {
        double x;
        int ancho;
        const char16_t* texto;
    } casos[] = {
        {512345.123456789, 15, u"512345,12345679"},
        {4456789.126, 15, u"4456789,126"},
        {4456789.1234567891, 15, u"4456789,1234568"},
        {-512345.123456789, 15, u"-512345,1234568"},
        {99.96, 4, u"100"},
        {123456789.5, 5, u"123456789,5"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(vb::CStrEnAncho(c.x, c.ancho), QString::fromUtf16(c.texto)) << c.x;
    }
    // A text that reads as a number is shortened by the same rule; one that does not comes back
    // whole, even when it is longer than the width.
    EXPECT_EQ(vb::CStrEnAncho(u"512345,123456789"_s, 15), u"512345,12345679"_s);
    EXPECT_EQ(vb::CStrEnAncho(u"sin número ni coordenada"_s, 15), u"sin número ni coordenada"_s);
}

TEST(IntAndFix, IntFloorsAndFixTruncates) {
    const struct {
        double x, intValue, fixValue;
    } cases[] = {{2.5, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0},
                 {7, 7, 7},   {-7, -7, -7},   {0.999, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Int(c.x), c.intValue) << c.x;
        EXPECT_EQ(vb::Fix(c.x), c.fixValue) << c.x;
    }
}

TEST(SpanishNumber, ReadsWhatTheUserTypes) {
    // The comma is the decimal mark, and a point may only separate groups of three digits. That is
    // why 1.234.567 is accepted while 300.50, 1.23 and 1..234 are refused, instead of being read
    // as some other amount. Unlike Val, nothing may follow the number, so "1,5kg" fails.
    const struct {
        const char16_t* text;
        bool ok;
        double value;
    } cases[] = {
        {u"1,5", true, 1.5},        {u"300,50", true, 300.5},
        {u"1.234,5", true, 1234.5}, {u"1.234.567", true, 1234567},
        {u"-3", true, -3},          {u" 42 ", true, 42},
        {u",5", true, 0.5},         {u"5,", true, 5},
        {u"1,5E3", true, 1500},     {u"", false, 0},
        {u"abc", false, 0},         {u"1,5,2", false, 0},
        {u"300.50", false, 0},      {u"1.23", false, 0},
        {u".123", false, 0},        {u"1..234", false, 0},
        {u"12 3", false, 0},        {u"-", false, 0},
        {u"1,5kg", false, 0},
    };
    for (const auto& c : cases) {
        // Starting from the opposite of the expected flag shows that the function sets it in both
        // outcomes. A refused text must also return 0.
        bool ok = !c.ok;
        const double v = vb::parseSpanishNumber(QString::fromUtf16(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << QString::fromUtf16(c.text).toStdString();
        EXPECT_DOUBLE_EQ(v, c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(FileNumber, ReadsPointDecimalsOnly) {
    // The counterpart of parseSpanishNumber: here the point is the decimal mark, there is no
    // grouping, and a comma makes the text invalid. Leading blanks and zeros are accepted.
    const struct {
        const char16_t* text;
        bool ok;
        double value;
    } cases[] = {
        {u"300.50", true, 300.5}, {u"  -12.25", true, -12.25}, {u"0007", true, 7},
        {u"1.5e2", true, 150},    {u".5", true, 0.5},          {u"", false, 0},
        {u"300,50", false, 0},    {u"1.234.5", false, 0},      {u"12a", false, 0},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        const double v = vb::parseFileNumber(QString::fromUtf16(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << QString::fromUtf16(c.text).toStdString();
        EXPECT_DOUBLE_EQ(v, c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(CDbl, ConvertsValuesAndRefusesTextsThatAreNoNumbers) {
    EXPECT_EQ(vb::CDbl(QVariant(u"1,5"_s)), 1.5);
    EXPECT_EQ(vb::CDbl(QVariant(7)), 7);
    // True converts to -1, not to the 1 that C++ would give.
    EXPECT_EQ(vb::CDbl(QVariant(true)), -1);
    // Dates convert to a count of days in which 30 December 1899 is day 0, so 1 January 1900 is 2.
    EXPECT_EQ(vb::CDbl(QVariant(QDate(1900, 1, 1))), 2);
    // An empty text is a type mismatch here, where Val reads it as 0. An invalid QVariant plays
    // the part of Null and has its own error.
    EXPECT_EQ(errorOf([] { vb::CDbl(QVariant(u""_s)); }), vb::Error::TypeMismatch);
    EXPECT_EQ(errorOf([] { vb::CDbl(QVariant(u"300.50"_s)); }), vb::Error::TypeMismatch);
    EXPECT_EQ(errorOf([] { vb::CDbl(QVariant()); }), vb::Error::InvalidUseOfNull);
    EXPECT_TRUE(vb::IsNumeric(u"1.234,5"_s));
    EXPECT_FALSE(vb::IsNumeric(u"12-5"_s));
    EXPECT_FALSE(vb::IsNumeric(u""_s));
}

TEST(CStr, WritesUpToFifteenSignificantDigitsWithADecimalComma) {
    // Up to fifteen whole digits are written plainly, so 999999999999999 stays and 1e15 turns to
    // 1E+15. On the small side 0.0001 is still plain and 0.00001 becomes 1E-05, with at least two
    // exponent digits. Limiting the text to fifteen digits also turns 0.1 + 0.2 into 0,3.
    const struct {
        double x;
        const char16_t* expected;
    } cases[] = {
        {0, u"0"},
        {1.5, u"1,5"},
        {-1.5, u"-1,5"},
        {300.5, u"300,5"},
        {100, u"100"},
        {1.0 / 3, u"0,333333333333333"},
        {2.0 / 3, u"0,666666666666667"},
        {123456789012345, u"123456789012345"},
        {1234567890123456, u"1,23456789012346E+15"},
        {1e15, u"1E+15"},
        {999999999999999, u"999999999999999"},
        {0.1 + 0.2, u"0,3"},
        {0.0001, u"0,0001"},
        {0.00001, u"1E-05"},
        {-0.000015, u"-1,5E-05"},
        {1234.5678, u"1234,5678"},
        {-42, u"-42"},
        {1e14, u"100000000000000"},
        {-999999999999999, u"-999999999999999"},
        {-1e15, u"-1E+15"},
        {1.5e100, u"1,5E+100"},
        {-0.0012, u"-0,0012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::CStr(c.x), QString::fromUtf16(c.expected)) << c.x;
}

TEST(Str, WritesALeadingBlankForNonNegativeNumbersAndAPoint) {
    // The blank holds the place of the sign, so it is absent for negative numbers, and 0 gets it
    // too.
    EXPECT_EQ(vb::Str(2.5), u" 2.5"_s);
    EXPECT_EQ(vb::Str(-2.5), u"-2.5"_s);
    EXPECT_EQ(vb::Str(0), u" 0"_s);
    EXPECT_EQ(vb::Str(307), u" 307"_s);
    EXPECT_EQ(vb::Str(1.0 / 3), u" 0.333333333333333"_s);
}

} // namespace
