/*
 * Fills workbooks through WorkbookWriter and SheetWriter, saves them, and checks the result by
 * several ways: the writer's own cells, the project's reader, the raw XML inside the file, and
 * another spreadsheet program. fillRace builds the small sheet that most of the saving tests
 * share, so a change there shifts what those tests expect. fillByRows builds a long one twice,
 * once held until it is saved and once written out row by row, and the two files must read alike.
 * The remaining tests cover typed input, refused input, failed saves, file modes and the locale.
 */
#include "platform/sheet/WorkbookWriter.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>
#include <zip.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using sheet::Cell;
using sheet::Range;
using sheet::SheetError;
using sheet::Style;
using sheet::Value;

namespace {

// Throws SheetError on a malformed address, so a typing mistake in a test shows up at once.
Cell at(const char16_t* address) {
    return sheet::cellAt(QString::fromUtf16(address));
}

// A classification-like sheet: title block, header, a few rows.
void fillRace(sheet::WorkbookWriter& book) {
    sheet::SheetWriter& s = book.addSheet(u"SAN0514"_s);
    s.setColumnWidth(1, 5);
    s.setColumnWidth(2, 35);
    // Three arguments set a span: columns 11 to 13 all get width 8.
    s.setColumnWidth(11, 13, 8);
    // Set before the bold of A1:H3, which covers A1 as well: the later style must leave size 10 in
    // place, and the read-back test checks A1 for both.
    s.setStyle(sheet::rangeAt(u"A1"_s), Style{.fontSize = 10});
    s.setStyle(sheet::rangeAt(u"A1:H3"_s), Style{.bold = true});
    s.merge(sheet::rangeAt(u"A1:J1"_s));
    s.setStyle(sheet::rangeAt(u"A1:J1"_s), Style{.align = sheet::Align::Center});
    s.setText(at(u"A1"), u"Federación Colombófila de Ñora"_s);
    s.setText(at(u"B6"), u"Nº Socios"_s);
    s.setNumber(at(u"C6"), 42);
    s.setDate(at(u"C7"), QDate(2014, 6, 15));
    // The format below changes only the look. The cell keeps all four decimals, which the reader
    // sees, while a program showing it gives 1234.568.
    s.setNumber(at(u"O15"), 1234.5678);
    s.setStyle(sheet::rangeAt(u"O15"_s), Style{.numberFormat = u"0.000"_s});
    s.setNumber(at(u"K15"), 301.25);
    s.setStyle(sheet::rangeAt(u"K15"_s), Style{.numberFormat = u"0.00"_s});
    s.setValue(at(u"A15"), 1);
    s.setTime(at(u"F15"), QTime(10, 25, 35));
}

TEST(WorkbookWriter, WritesWidthsMergesBoldAndFormatsThatReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"SAN0514.xlsx"_s);
    sheet::WorkbookWriter book;
    fillRace(book);
    book.save(path);

    const sheet::Workbook read = sheet::Workbook::open(path);
    // ASSERT, because sheet(0) below needs a sheet to be there.
    ASSERT_EQ(read.sheetNames(), QStringList{u"SAN0514"_s});
    const sheet::Sheet& s = read.sheet(0);
    EXPECT_EQ(s.value(u"A1"_s).toText(), u"Federación Colombófila de Ñora"_s);
    EXPECT_EQ(s.value(u"C6"_s), Value::number(42));
    EXPECT_EQ(s.value(u"C7"_s).kind(), Value::Kind::Date);
    EXPECT_EQ(s.value(u"C7"_s).toText(), u"15/06/2014"_s);
    EXPECT_EQ(s.value(u"O15"_s), Value::number(1234.5678)); // the number, never a text
    EXPECT_EQ(s.value(u"F15"_s).toText(), u"10:25:35"_s);
    EXPECT_EQ(s.merges(), QList<sheet::Range>{sheet::rangeAt(u"A1:J1"_s)});

    const sheet::CellFormat a1 = s.format(at(u"A1"));
    EXPECT_TRUE(a1.bold);
    EXPECT_EQ(a1.fontSize, 10);
    EXPECT_TRUE(s.format(at(u"H3")).bold);
    // I3 is the first cell to the right of A1:H3, so the bold must stop before it.
    EXPECT_FALSE(s.format(at(u"I3")).bold);
    EXPECT_EQ(s.format(at(u"O15")).numberFormat, u"0.000"_s);
    EXPECT_EQ(s.format(at(u"K15")).numberFormat, u"0.00"_s);
    // fillRace gives C7 no format; setDate supplies this one by itself.
    EXPECT_EQ(s.format(at(u"C7")).numberFormat, u"dd/mm/yyyy"_s);
    // Widths come back with the spreadsheet's padding for the cell margins.
    EXPECT_EQ(std::floor(s.columnWidth(2).value_or(0)), 35);
    // Column 12 is the middle of the span 11 to 13, so this shows that the span is filled and not
    // only its ends set.
    EXPECT_EQ(std::floor(s.columnWidth(12).value_or(0)), 8);
    // A column whose width was never set reports none instead of a default.
    EXPECT_FALSE(s.columnWidth(19));
}

TEST(WorkbookWriter, TypedTextsBecomeNumbersAndDatesOnlyWhenTheyAreSo) {
    // A dot followed by exactly three digits groups thousands, so 1.250 is 1250. A two-digit year
    // 14 means 2014, and 12:00:00 is half a day, 0.5. Anything that would lose something as a
    // number or is not a real date stays text: 007 would lose its zeros, and 31/02/2014 does not
    // exist.
    const struct {
        const char16_t* typed;
        sheet::CellContent::Kind kind;
        double number;
    } cases[] = {
        {u"1234,568", sheet::CellContent::Kind::Number, 1234.568},
        {u"-3", sheet::CellContent::Kind::Number, -3},
        {u" 25 ", sheet::CellContent::Kind::Number, 25},
        {u"1.250", sheet::CellContent::Kind::Number, 1250},
        {u"0,5", sheet::CellContent::Kind::Number, 0.5},
        {u"15/06/14", sheet::CellContent::Kind::Date, 41805},
        {u"15/06/2014", sheet::CellContent::Kind::Date, 41805},
        {u"12:00:00", sheet::CellContent::Kind::Date, 0.5},
        {u"007", sheet::CellContent::Kind::Text, 0},
        {u"14-0012345", sheet::CellContent::Kind::Text, 0},
        {u"2/5", sheet::CellContent::Kind::Text, 0},
        {u"10:25:35.12", sheet::CellContent::Kind::Text, 0},
        {u"25 % =", sheet::CellContent::Kind::Text, 0},
        {u"31/02/2014", sheet::CellContent::Kind::Text, 0},
        {u"", sheet::CellContent::Kind::Empty, 0},
    };
    sheet::WorkbookWriter book;
    sheet::SheetWriter& s = book.addSheet(u"Hoja1"_s);
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        // The cell is filled first, so that entering an empty text has to clear it; an untouched
        // cell would be empty anyway.
        s.setText(at(u"A1"), u"antes"_s);
        s.enter(at(u"A1"), typed);
        const sheet::CellContent got = s.cell(at(u"A1"));
        EXPECT_EQ(got.kind, c.kind) << typed.toStdString();
        // Text must be kept exactly as typed. An empty cell goes through the other branch, where
        // its number has to be 0.
        if (c.kind == sheet::CellContent::Kind::Text) {
            EXPECT_EQ(got.text, typed);
        } else {
            EXPECT_DOUBLE_EQ(got.number, c.number) << typed.toStdString();
        }
    }
}

TEST(WorkbookWriter, NumbersAsShownKeepTheirLookThroughTheirFormat) {
    // Unlike enter, enterAsShown turns 05 into the number 5 and keeps its zero through the format
    // 00. Formats are written with a point for decimals and a comma for thousands, whatever the
    // text used: 1.250,5 gives #,##0.0. In 1234.5678 four digits follow the dot, so it is decimal.
    // 10:25:35 is 37535 seconds out of the 86400 in a day.
    const struct {
        const char16_t* shown;
        sheet::CellContent::Kind kind;
        double number;
        const char16_t* format;
    } cases[] = {
        {u"1234,568", sheet::CellContent::Kind::Number, 1234.568, u"0.000"},
        {u"1234.5678", sheet::CellContent::Kind::Number, 1234.5678, u"0.0000"},
        {u"05", sheet::CellContent::Kind::Number, 5, u"00"},
        {u"1.250,5", sheet::CellContent::Kind::Number, 1250.5, u"#,##0.0"},
        {u"1.250", sheet::CellContent::Kind::Number, 1250, u"#,##0"},
        {u" -3,25 ", sheet::CellContent::Kind::Number, -3.25, u"0.00"},
        {u"25", sheet::CellContent::Kind::Number, 25, u"0"},
        {u"10:25:35", sheet::CellContent::Kind::Date, 37535.0 / 86400, nullptr},
        {u"2/5", sheet::CellContent::Kind::Text, 0, nullptr},
        {u"14-0012345", sheet::CellContent::Kind::Text, 0, nullptr},
        {u"", sheet::CellContent::Kind::Empty, 0, nullptr},
    };
    sheet::WorkbookWriter book;
    sheet::SheetWriter& s = book.addSheet(u"Hoja1"_s);
    int row = 1;
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf16(c.shown);
        s.enterAsShown({row, 1}, shown);
        // row moves on only here, so both calls use the same cell, and each case has a fresh one
        // where no format from an earlier case can pass for its own.
        const sheet::CellContent got = s.cell({row++, 1});
        EXPECT_EQ(got.kind, c.kind) << shown.toStdString();
        EXPECT_DOUBLE_EQ(got.number, c.number) << shown.toStdString();
        // A null format means that the number format is not checked for this case.
        if (c.format) {
            EXPECT_EQ(got.style.numberFormat, QString::fromUtf16(c.format)) << shown.toStdString();
        }
    }
}

// Rows filled one after another: a title merged over three rows, a tall
// row, then numbers, dates and texts with a style on every tenth row; a
// second sheet filled between them. `done(row)` is told each finished row.
void fillByRows(sheet::WorkbookWriter& book, int rows, const std::function<void(int)>& done) {
    // s is still used after the second sheet is added, so addSheet must not move the sheets
    // already there.
    sheet::SheetWriter& s = book.addSheet(u"Palomas"_s);
    sheet::SheetWriter& other = book.addSheet(u"Resumen"_s);
    s.setColumnWidth(2, 20);
    s.merge(sheet::rangeAt(u"A1:C3"_s));
    s.setText(at(u"A1"), u"Censo de la Federación"_s);
    s.setStyle(sheet::rangeAt(u"A1"_s), Style{.bold = true, .fontSize = 14});
    s.setText(at(u"D2"), u"Año : 2026"_s);
    s.setRowHeight(4, 30);
    s.setPageSetup({.landscape = true, .pagesWide = 1});
    // The argument is the first row that may still change. Rows 1 to 4 are reported together
    // because the merge spans rows 1 to 3 and row 4 has its height set up here.
    done(5);
    for (int r = 5; r < 5 + rows; ++r) {
        s.enter({r, 1}, u"E"_s);
        s.enter({r, 2}, u"26-%1"_s.arg(r));
        s.enter({r, 3}, QString::number(r % 300));
        s.enterAsShown({r, 4}, u"%1,25"_s.arg(r));
        // The style comes after the cells of its row but before the row is reported, the last
        // moment at which it may still be set. Column 5 has a date in these rows only.
        if (r % 10 == 0) {
            s.setStyle(Range{{r, 1}, {r, 4}}, Style{.italic = true});
            s.setDate({r, 5}, QDate(2026, 1, 1).addDays(r % 365));
        }
        // With 3000 rows, r runs from 5 to 3004, so the second sheet gets rows 1, 2 and 3 while
        // the first is still being filled.
        if (r % 1000 == 0)
            other.setNumber({r / 1000, 1}, r);
        done(r + 1);
    }
    // This row is never reported as done, so it has to be written by the save itself, as does the
    // column width set after everything else.
    s.setText({5 + rows, 1}, u"*"_s);
    other.setColumnWidth(1, 12);
}

// Every cell of a read sheet, its value and look, and its merges and widths.
QStringList cellsOf(const sheet::Sheet& s) {
    // One line per merge, width and cell, so that two sheets can be compared as plain lists and a
    // mismatch shows the address where they differ.
    QStringList out;
    for (const sheet::Range& m : s.merges())
        out << u"merge "_s + sheet::address(m);
    // -1 marks a column without a width, so it differs from every width that could be set.
    for (int c = 1; c <= 6; ++c)
        out << u"width %1 %2"_s.arg(c).arg(s.columnWidth(c).value_or(-1));
    const sheet::Range used = s.usedRange().value_or(sheet::Range{});
    for (int r = used.first.row; r <= used.last.row; ++r) {
        for (int c = used.first.column; c <= used.last.column; ++c) {
            const Value v = s.value(r, c);
            const sheet::CellFormat f = s.format({r, c});
            out << u"%1 %2 %3 %4 %5%6%7"_s.arg(sheet::address(Cell{r, c}))
                       .arg(int(v.kind()))
                       .arg(v.toText(), f.numberFormat)
                       .arg(int(f.bold))
                       .arg(int(f.italic))
                       .arg(f.fontSize);
        }
    }
    return out;
}

TEST(WorkbookWriter, AWorkbookWrittenAsItIsFilledHoldsWhatOneWrittenAtOnceDoes) {
    QTemporaryDir dir;
    constexpr int kRows = 3000; // more than are kept to be written together
    sheet::WorkbookWriter atOnce;
    // done does nothing here, so no row is ever declared complete and the workbook is written only
    // by save.
    fillByRows(atOnce, kRows, [](int) {});
    atOnce.save(dir.filePath(u"junto.xlsx"_s));
    // Given its path from the start, this writer can write rows out while it is being filled.
    sheet::WorkbookWriter asFilled(dir.filePath(u"fila.xlsx"_s));
    sheet::SheetWriter* first = nullptr;
    fillByRows(asFilled, kRows, [&](int row) {
        // fillByRows keeps its sheet to itself, so the pointer is taken here for the checks below.
        // done is called at least once, for the title, so first is set by then.
        first = &asFilled.sheet(0);
        first->completeRowsBefore(row);
    });
    // A complete row no longer changes.
    EXPECT_THROW(first->setText({7, 1}, u"x"_s), SheetError);
    // Styles and merges are refused like texts when their rows are complete, here rows 2 to 9 and
    // row 8.
    EXPECT_THROW(first->setStyle(sheet::rangeAt(u"A2:A9"_s), Style{.bold = true}), SheetError);
    EXPECT_THROW(first->merge(sheet::rangeAt(u"A8:B8"_s)), SheetError);
    // Those written out are no longer held.
    EXPECT_EQ(first->cell({7, 1}).kind, sheet::CellContent::Kind::Empty);
    // It goes only where it was made for.
    EXPECT_THROW(asFilled.save(dir.filePath(u"otro.xlsx"_s)), SheetError);
    // The refused save above must leave the workbook fit to be saved to its own path.
    asFilled.save(dir.filePath(u"fila.xlsx"_s));

    const sheet::Workbook a = sheet::Workbook::open(dir.filePath(u"junto.xlsx"_s));
    const sheet::Workbook b = sheet::Workbook::open(dir.filePath(u"fila.xlsx"_s));
    // Checked first because the loop takes the sheets of both workbooks by the same index.
    ASSERT_EQ(b.sheetNames(), a.sheetNames());
    for (int i = 0; i < a.sheetNames().size(); ++i)
        EXPECT_EQ(cellsOf(b.sheet(i)), cellsOf(a.sheet(i))) << i;
    // Row 3005, the last one, which was never reported as complete.
    EXPECT_EQ(a.sheet(0).value(5 + kRows, 1).toText(), u"*"_s);
}

TEST(WorkbookWriter, RefusesWhatASpreadsheetCannotHold) {
    sheet::WorkbookWriter book;
    sheet::SheetWriter& s = book.addSheet(u"Hoja1"_s);
    // Sheet names that differ only in case count as the same name.
    EXPECT_THROW(book.addSheet(u"HOJA1"_s), SheetError);
    EXPECT_THROW(book.addSheet(u"05/14"_s), SheetError);
    // Rows are counted from 1, so row 0 does not exist.
    EXPECT_THROW(s.setText({0, 1}, u"x"_s), SheetError);
    // A cell holds at most 32767 characters.
    EXPECT_THROW(s.setText(at(u"A1"), QString(40000, u'x')), SheetError);
    EXPECT_THROW(s.setNumber(at(u"A1"), std::nan("")), SheetError);
    s.merge(sheet::rangeAt(u"A1:J1"_s));
    // The two ranges share J1, and a cell can belong to one merge only.
    EXPECT_THROW(s.merge(sheet::rangeAt(u"J1:J2"_s)), SheetError);

    EXPECT_EQ(sheet::safeSheetName(u"05/14"_s), u"05_14"_s);
    // Apostrophes at the ends are dropped, and each forbidden character inside becomes an
    // underscore: one for the opening bracket and four for the closing bracket, colon, asterisk
    // and question mark.
    EXPECT_EQ(sheet::safeSheetName(u"'[Final]:*?'"_s), u"_Final____"_s);
    // 31 characters is the longest sheet name a spreadsheet accepts.
    EXPECT_EQ(sheet::safeSheetName(QString(40, u'a')).size(), 31);
    EXPECT_EQ(sheet::safeSheetName(u""_s), u"Hoja1"_s);
}

TEST(WorkbookWriter, AFailedSaveNamesTheFileAndLeavesTheEarlierOneWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"carrera.xlsx"_s);
    {
        // The block closes the file before anything is saved over it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("anterior");
    }
    sheet::WorkbookWriter book;
    fillRace(book);
    try {
        // The folder does not exist, so the file cannot be created there.
        book.save(dir.filePath(u"no-existe/carrera.xlsx"_s));
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_EQ(e.kind(), SheetError::Kind::Write);
        EXPECT_TRUE(e.message().contains(u"carrera.xlsx"_s));
    }
    // Saving over an existing file replaces it whole and leaves no temporary file.
    book.save(path);
    // The same workbook failed to save just before, so this also shows that a failed save does not
    // spoil it.
    EXPECT_EQ(sheet::Workbook::open(path).sheet(0).value(u"C6"_s), Value::number(42));
    // Hidden files are listed too, since a temporary file may have a name starting with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"carrera.xlsx"_s});
}

// Every part of a saved workbook, by its name inside the file.
QHash<QString, QString> partsOf(const QString& path) {
    // An .xlsx is a zip archive, so its parts can be read with libzip without going through the
    // project's reader.
    QHash<QString, QString> parts;
    int error = 0;
    // libzip takes a byte path, so the name is encoded the way the file system expects it.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) {
        // The failure is recorded and an empty result returned, so callers must check that the
        // part they want is there.
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return parts;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // st.size is the unpacked size, so one read fills the whole buffer.
        QByteArray data(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        // st.name belongs to the archive; fromUtf8 copies it, so the map stays valid after
        // zip_close.
        parts.insert(QString::fromUtf8(st.name), QString::fromUtf8(data));
    }
    zip_close(z);
    return parts;
}

// Users run the program under their own (Spanish) locale, where the C library
// writes "1234,5678": the workbook's numbers, widths and margins must still
// be written as spreadsheets read them. Registered a second time to run under
// es_ES.UTF-8 (see tests/platform/CMakeLists.txt).
TEST(WorkbookWriter, NumbersWidthsAndMarginsAreWrittenTheSameUnderAnyLocale) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"SAN0514.xlsx"_s);
    sheet::WorkbookWriter book;
    fillRace(book);
    // Both sizes have a fraction, because a whole number would look the same under any locale.
    book.sheet(0).setColumnWidth(3, 7.71);
    book.sheet(0).setRowHeight(2, 12.75);
    book.save(path);

    const QHash<QString, QString> parts = partsOf(path);
    const QString xml = parts.value(u"xl/worksheets/sheet1.xml"_s);
    // A part that is missing gives an empty string, and the checks below would only report it
    // confusingly.
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains(u"<v>1234.5678</v>"_s)) << xml.toStdString();
    // The 7.71 set above plus about 0.71 of padding for the cell margins; only the first digits
    // are compared.
    EXPECT_TRUE(xml.contains(u"width=\"8.42"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"ht=\"12.75\""_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<pageMargins left=\"0.7\""_s)) << xml.toStdString();
    // A digit on each side of a comma is what a number written under the Spanish locale would
    // leave. The shared strings are left out because they hold the users' texts, where such commas
    // are allowed.
    static const QRegularExpression decimalComma(u"\\d,\\d"_s);
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        if (it.key().endsWith(u".xml"_s) && it.key() != u"xl/sharedStrings.xml"_s) {
            EXPECT_FALSE(decimalComma.match(it.value()).hasMatch()) << it.key().toStdString();
        }
    }
    // And the program's own reader finds the numbers and widths in it.
    const sheet::Workbook read = sheet::Workbook::open(path);
    const sheet::Sheet& s = read.sheet(0);
    EXPECT_EQ(s.value(u"O15"_s), Value::number(1234.5678));
    EXPECT_EQ(s.value(u"K15"_s), Value::number(301.25));
    EXPECT_EQ(std::floor(s.columnWidth(2).value_or(0)), 35);
    // The program's own locale is left as it was.
    const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    // snprintf takes its decimal sign from LC_NUMERIC, so the expected text depends on the locale
    // in force.
    EXPECT_EQ(std::string(text), locale.rfind("es_ES", 0) == 0 ? "1,5" : "1.5");
}

// Run under es_ES.UTF-8 (the registration of the tests above under that
// locale): the locale is there and in force, or those tests prove nothing.
TEST(SpanishLocale, IsInForceWhenTheRunAsksForIt) {
    // LC_ALL overrides the other locale variables, so its value is the locale the run asked for.
    const QByteArray wanted = qgetenv("LC_ALL");
    if (!wanted.startsWith("es_ES")) {
        GTEST_SKIP() << "only in the run under es_ES.UTF-8";
    }
    const char* now = std::setlocale(LC_NUMERIC, nullptr);
    // ASSERT, because building a std::string from a null pointer is undefined.
    ASSERT_NE(now, nullptr);
    // If the locale is not installed, the process stays in its former one and the names differ, so
    // the run fails here instead of passing without testing anything.
    EXPECT_EQ(std::string(now), wanted.toStdString())
        << "the locale es_ES.UTF-8 is not installed (scripts/install-deps generates it)";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_EQ(std::string(text), "1,5");
}

#ifndef _WIN32
TEST(WorkbookWriter, ASavedWorkbookTakesTheUsersUsualFileMode) {
    QTemporaryDir dir;
    // The mask is fixed so that the result does not depend on who runs the tests: 0666 without 022
    // is 0644. It belongs to the whole process, so it is put back right after the save. A file
    // created for its owner alone would end up as 0600 and fail.
    const mode_t before = ::umask(022);
    sheet::WorkbookWriter book;
    fillRace(book);
    book.save(dir.filePath(u"libro.xlsx"_s));
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(u"libro.xlsx"_s)).constData(), &st), 0);
    // The mask 0777 drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}
#endif

// The written file opens in another spreadsheet program with its values in
// their cells (where that program is installed).
TEST(WorkbookWriter, OpensInAnotherSpreadsheetProgram) {
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "soffice is not installed";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"SAN0514.xlsx"_s);
    sheet::WorkbookWriter book;
    fillRace(book);
    book.save(path);

    QProcess p;
    p.setWorkingDirectory(dir.path());
    // A profile of its own inside the temporary folder keeps the run apart from the user's
    // settings and from a copy that is already open. In the filter options 59 is the character
    // code of the semicolon, at which the lines are split below.
    p.start(soffice,
            {u"-env:UserInstallation=file://"_s + dir.filePath(u"perfil"_s), u"--headless"_s,
             u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):59,34,76"_s, u"--outdir"_s,
             dir.path(), path});
    // Two minutes instead of Qt's usual 30 seconds, as the first start has to create the profile.
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile csv(dir.filePath(u"SAN0514.csv"_s));
    // A failed conversion shows up here as a missing file, and the program's own error text is
    // added to the message.
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
    ASSERT_GE(lines.size(), 15);
    EXPECT_TRUE(lines[0].startsWith(u"Federación Colombófila de Ñora;"_s))
        << lines[0].toStdString();
    // Lines and fields count from 0, so lines[5] is row 6 and fields 1 to 2 are columns B and C.
    EXPECT_EQ(lines[5].section(u';', 1, 2), u"Nº Socios;42"_s);
    EXPECT_EQ(lines[6].section(u';', 2, 2), u"15/06/2014"_s);
    const QStringList row15 = lines[14].split(u';');
    // Field 14 is column O, so the row needs at least 15 fields before it can be read.
    ASSERT_GE(row15.size(), 15);
    EXPECT_EQ(row15[0], u"1"_s);
    EXPECT_EQ(row15[5], u"10:25:35"_s);
    EXPECT_EQ(row15[10], u"301.25"_s);
    // The CSV holds values as they are displayed, so 1234.5678 appears rounded to the three
    // decimals of its format 0.000.
    EXPECT_EQ(row15[14], u"1234.568"_s);
}

} // namespace
