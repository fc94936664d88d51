/*
 * Checks that A1-style addresses and ranges turn into one-based row and column pairs and back, and
 * that malformed text gives an empty result from the parse functions but a SheetError from cellAt
 * and rangeAt.
 */
#include "platform/sheet/CellAddress.h"
#include "platform/sheet/SheetError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CellAddress, ReadsAndWritesAddressesAsTheSpreadsheetDoes) {
    // Column letters count in base 26 without a zero: AA is 26 + 1 = 27, and XFD, the last column,
    // is 24 * 676 + 6 * 26 + 4 = 16384.
    const struct {
        const char16_t* text;
        int row, column;
        const char16_t* written;
    } cases[] = {
        {u"A1", 1, 1, u"A1"},
        {u"E10", 10, 5, u"E10"},
        {u"al8", 8, 38, u"AL8"},
        {u"$B$6", 6, 2, u"B6"},
        {u"Z1", 1, 26, u"Z1"},
        {u"AA1", 1, 27, u"AA1"},
        {u"XFD1048576", 1048576, 16384, u"XFD1048576"},
    };
    for (const auto& c : cases) {
        const auto cell = sheet::parseCell(QString::fromUtf16(c.text));
        ASSERT_TRUE(cell) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(*cell, (sheet::Cell{c.row, c.column}));
        EXPECT_EQ(sheet::address(*cell), QString::fromUtf16(c.written));
    }
    // XFE1 is one column and A1048577 one row past the last; a row number may not start with zero.
    for (const char16_t* bad : {u"", u"A", u"10", u"A0", u"A01", u"XFE1", u"A1048577", u"A1B"}) {
        EXPECT_FALSE(sheet::parseCell(QString::fromUtf16(bad)))
            << QString::fromUtf16(bad).toStdString();
    }
    EXPECT_THROW(sheet::cellAt(u"1A"_s), sheet::SheetError);
}

TEST(CellAddress, RangesTakeTheirCornersInAnyOrder) {
    EXPECT_EQ(sheet::address(sheet::rangeAt(u"H3:A1"_s)), u"A1:H3"_s);
    // Both ends count, so A to J is 10 columns, not 9.
    EXPECT_EQ(sheet::rangeAt(u"A1:J1"_s).columns(), 10);
    EXPECT_EQ(sheet::address(sheet::rangeAt(u"B6"_s)), u"B6"_s);
    EXPECT_FALSE(sheet::parseRange(u"A1:B2:C3"_s));
    EXPECT_THROW(sheet::rangeAt(u"A1:"_s), sheet::SheetError);
}

} // namespace
