/*
 * Feeds JSON layouts to SheetLayout::parse and checks what addTo then puts into a workbook: texts,
 * numbers, merges and overlapping styles. The file name goes to parse along with the JSON only so
 * that errors can name it. A bad layout has to fail while it is parsed, before any workbook is
 * involved.
 */
#include "platform/sheet/SheetLayout.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/WorkbookWriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using sheet::CellContent;

namespace {

TEST(SheetLayout, BuildsTheFixedPartOfASheet) {
    const QByteArray json = R"({
        "sheet": "Hoja1",
        "columns": { "A": 6, "B:C": 30 },
        "rows": { "14": 18 },
        "styles": [ { "range": "A1:M3", "bold": true, "size": 12 },
                    { "range": "A1", "align": "center", "border": "thin", "format": "0.00" } ],
        "merges": [ "A1:M1" ],
        "cells": { "B6": "Fecha", "A14": "Nº", "C2": 2014 }
    })";
    const sheet::SheetLayout layout = sheet::SheetLayout::parse(json, u"clasificacion.json"_s);
    EXPECT_EQ(layout.sheetName(), u"Hoja1"_s);
    sheet::WorkbookWriter book;
    sheet::SheetWriter& s = layout.addTo(book);

    EXPECT_EQ(s.cell(sheet::cellAt(u"B6"_s)).text, u"Fecha"_s);
    EXPECT_EQ(s.cell(sheet::cellAt(u"A14"_s)).text, u"Nº"_s);
    // An unquoted JSON number becomes a number cell, a quoted one would be text.
    EXPECT_EQ(s.cell(sheet::cellAt(u"C2"_s)).kind, CellContent::Kind::Number);
    // A1 lies in both style ranges, so it has bold and size 12 from the first and alignment,
    // border and format from the second. A later style adds to an earlier one and does not replace
    // it.
    const sheet::Style a1 = s.cell(sheet::cellAt(u"A1"_s)).style;
    EXPECT_EQ(a1, (sheet::Style{.bold = true,
                                .fontSize = 12,
                                .align = sheet::Align::Center,
                                .border = sheet::Border::Thin,
                                .numberFormat = u"0.00"_s}));
    EXPECT_EQ(s.cell(sheet::cellAt(u"M3"_s)).style.bold, true);
    EXPECT_EQ(s.merges(), QList<sheet::Range>{sheet::rangeAt(u"A1:M1"_s)});
}

TEST(SheetLayout, AFaultyLayoutIsRefusedOnLoadingNamingTheFile) {
    // An unknown key such as "colour" is refused, not ignored; a column key must be letters alone;
    // and the two merges clash because both contain B1.
    const char* faulty[] = {
        "not json",
        R"({ "sheet": "05/14" })",
        R"({ "columns": { "A1": 6 } })",
        R"({ "styles": [ { "range": "A1:", "bold": true } ] })",
        R"({ "styles": [ { "range": "A1", "align": "middle" } ] })",
        R"({ "styles": [ { "range": "A1", "colour": "red" } ] })",
        R"({ "merges": [ "A1:B1", "B1:C1" ] })",
        R"({ "cells": { "A0": "x" } })",
        R"({ "cells": { "A1": true } })",
    };
    for (const char* json : faulty) {
        // Caught by hand because the message is examined too; ADD_FAILURE lets the remaining
        // layouts run.
        try {
            sheet::SheetLayout::parse(json, u"clasificacion.json"_s);
            ADD_FAILURE() << json;
        } catch (const sheet::SheetError& e) {
            EXPECT_TRUE(e.message().contains(u"clasificacion.json"_s)) << e.message().toStdString();
        }
    }
    EXPECT_THROW(sheet::SheetLayout::load(u"/no/existe.json"_s), sheet::SheetError);
}

} // namespace
