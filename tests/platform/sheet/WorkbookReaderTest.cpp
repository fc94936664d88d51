/*
 * Opens real and deliberately broken workbooks and checks the values, ranges and errors that come
 * out. The same census sheet is read as .xls and as .xlsx and must give the same results, so one
 * table of expectations serves both. Broken files are built in a temporary folder from the good
 * ones, and each must end in a SheetError of the right kind that names the file. The last test
 * checks the conversions of Value on their own, without a file.
 */
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "tests/support/TestEnv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using sheet::SheetError;
using sheet::Value;
using sheet::Workbook;

namespace {

// Taken before and after a read, to compare the whole content of the file and not just its date or
// size.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The same census sheet saved by another spreadsheet program as .xls and .xlsx.
class CensusFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(CensusFixture, ReadsTextsNumbersDatesAndTheUsedRange) {
    const QString path = testenv::fixture(u"sheet/"_s + QString::fromLatin1(GetParam()));
    const QByteArray before = fileHash(path);
    const Workbook book = Workbook::open(path);
    EXPECT_EQ(book.sheetNames(), (QStringList{u"Socios"_s, u"Notas"_s}));

    // The sheet is called Socios; the lookup ignores case.
    const sheet::Sheet& s = book.sheet(u"socios"_s);
    // Texts are expected the Spanish way, with a decimal comma and day/month/year, whatever the
    // file holds. Cells that only look like numbers, such as 0012, stay texts with their zeros. A
    // date without a time shows no time, and a time without a date shows only the time.
    const struct {
        const char16_t* cell;
        Value::Kind kind;
        const char16_t* text;
    } cases[] = {
        {u"A1", Value::Kind::Text, u"Censo del Club Águila"}, // merged A1:C1, read at its top-left
        {u"B1", Value::Kind::Empty, u""},
        {u"A3", Value::Kind::Number, u"1234"},
        {u"B3", Value::Kind::Text, u"José Núñez"},
        {u"C3", Value::Kind::Date, u"15/06/2014"},
        {u"D3", Value::Kind::Number, u"12,5"},
        {u"E3", Value::Kind::Text, u"14-0012345"},
        {u"A4", Value::Kind::Empty, u""}, // the empty row
        {u"E4", Value::Kind::Empty, u""},
        {u"A5", Value::Kind::Text, u"0012"},
        {u"B5", Value::Kind::Text, u"Peña Ñandú"},
        {u"C5", Value::Kind::Date, u"16/06/2014 10:25:35"},
        {u"D5", Value::Kind::Text, u"1234,5"},
        {u"A6", Value::Kind::Date, u"10:25:35"},
        {u"B6", Value::Kind::Number, u"-3,25"},
        {u"Z99", Value::Kind::Empty, u""},
    };
    for (const auto& c : cases) {
        const QString cell = QString::fromUtf16(c.cell);
        const Value v = s.value(cell);
        EXPECT_EQ(v.kind(), c.kind) << cell.toStdString();
        EXPECT_EQ(v.toText(), QString::fromUtf16(c.text)) << cell.toStdString();
    }
    // The same cells can be reached by row and column, both counted from 1: (3, 3) is C3.
    EXPECT_EQ(s.value(3, 3).toDateTime(), QDateTime(QDate(2014, 6, 15), QTime(0, 0)));
    EXPECT_EQ(s.value(u"C5"_s).toDateTime(), QDateTime(QDate(2014, 6, 16), QTime(10, 25, 35)));
    EXPECT_EQ(s.value(u"D5"_s).toNumber(), 1234.5); // a number kept as text, decimal comma
    EXPECT_EQ(s.value(u"E5"_s).toNumber(), 1.5);    // ... and decimal point
    // A name gives no number at all, so callers can tell it from a real zero.
    EXPECT_EQ(s.value(u"B5"_s).toNumber(), std::nullopt);
    ASSERT_TRUE(s.usedRange());
    // The empty row 4 does not end the range, and asking for Z99 above has not stretched it.
    EXPECT_EQ(sheet::address(*s.usedRange()), u"A1:E6"_s);
    ASSERT_TRUE(book.sheet(1).usedRange());
    // The range starts at the first used cell, not at A1.
    EXPECT_EQ(sheet::address(*book.sheet(1).usedRange()), u"B1"_s);

    EXPECT_EQ(fileHash(path), before); // reading never writes the file
}

INSTANTIATE_TEST_SUITE_P(BothFormats, CensusFixture, ::testing::Values("censo.xls", "censo.xlsx"));

TEST(WorkbookReader, AMissingSheetIsAnErrorNamingSheetAndFile) {
    const Workbook book = Workbook::open(testenv::fixture(u"sheet/censo.xlsx"_s));
    // hasSheet answers without throwing; sheet throws for the same name.
    EXPECT_FALSE(book.hasSheet(u"BasketinglistEN"_s));
    try {
        book.sheet(u"BasketinglistEN"_s);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_EQ(e.kind(), SheetError::Kind::NoSheet);
        EXPECT_TRUE(e.message().contains(u"BasketinglistEN"_s));
        EXPECT_TRUE(e.message().contains(u"censo.xlsx"_s));
    }
}

// Files that are not readable workbooks give an error naming the file,
// never a crash or a hang.
TEST(WorkbookReader, UnreadableFilesGiveAnErrorNamingTheFile) {
    QTemporaryDir dir;
    // f is destroyed on return, which flushes and closes it, so the bytes are on disk before the
    // path is opened.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    auto fixtureBytes = [](const char* name) {
        QFile f(testenv::fixture(u"sheet/"_s + QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray xlsx = fixtureBytes("censo.xlsx");
    const QByteArray xls = fixtureBytes("censo.xls");
    // The first and last 200 bytes are left alone, so the file still begins and ends like a zip
    // archive and fails as Damaged, not as NotWorkbook. XOR with a non-zero value changes every
    // byte it touches, whatever was there.
    QByteArray scrambledXlsx = xlsx;
    for (qsizetype i = 200; i < scrambledXlsx.size() - 200; i += 7) {
        scrambledXlsx[i] = char(scrambledXlsx[i] ^ 0x5A);
    }
    // Starting at 600 spares the 512-byte header of the compound file, so it is still recognised
    // as one.
    QByteArray scrambledXls = xls;
    for (qsizetype i = 600; i < scrambledXls.size(); i += 5) {
        scrambledXls[i] = char(0xFF);
    }
    // An encrypted .xlsx: a compound file holding the encrypted package.
    QByteArray encrypted("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // 8 + 504 = 512 bytes, a full header, so that the stream name starts right after it.
    encrypted.append(QByteArray(504, '\0'));
    // The name is in UTF-16: 16 letters of two bytes each. The length has to be given because the
    // text contains zero bytes and would otherwise end after the E.
    encrypted.append(
        QByteArray::fromRawData("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32));

    // The kind follows the content, not the extension: a text or empty file is NotWorkbook, one
    // that starts well but cannot be read through is Damaged, and the compound file named .xlsx is
    // Protected. The .xls cut at 1000 bytes still has its whole header.
    const struct {
        const char* name;
        QByteArray bytes;
        SheetError::Kind kind;
    } cases[] = {
        {"texto.xlsx", "Licencia;Nombre\r\n1234;Jose\r\n", SheetError::Kind::NotWorkbook},
        {"vacio.xls", "", SheetError::Kind::NotWorkbook},
        {"cortado.xlsx", xlsx.left(xlsx.size() / 2), SheetError::Kind::Damaged},
        {"cortado.xls", xls.left(1000), SheetError::Kind::Damaged},
        {"danado.xlsx", scrambledXlsx, SheetError::Kind::Damaged},
        {"danado.xls", scrambledXls, SheetError::Kind::Damaged},
        {"clave.xlsx", encrypted, SheetError::Kind::Protected},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString path = write(name, c.bytes);
        // The failure is only noted, so the remaining files are still tried.
        try {
            Workbook::open(path);
            ADD_FAILURE() << c.name << " was read";
        } catch (const SheetError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(name)) << e.message().toStdString();
        }
    }
    try {
        Workbook::open(dir.filePath(u"no-existe.xls"_s));
        ADD_FAILURE();
    } catch (const SheetError& e) {
        EXPECT_EQ(e.kind(), SheetError::Kind::NotFound);
        EXPECT_TRUE(e.message().contains(u"no-existe.xls"_s));
    }
}

TEST(WorkbookValue, ConvertsBetweenKindsTheWayTheProgramReadsCells) {
    // In " 1.234,5 " the dot groups thousands and the comma is decimal, while the dot in "300.50"
    // is decimal. Dates are serial day numbers with the time as a fraction: 41805 is 15/06/2014
    // and 41805.5 is noon that day. True counts as -1; empty and error values have no number.
    const struct {
        Value value;
        const char16_t* text;
        std::optional<double> number;
    } cases[] = {
        {Value(), u"", std::nullopt},
        {Value::number(1234.5678), u"1234,5678", 1234.5678},
        {Value::number(-0.5), u"-0,5", -0.5},
        {Value::text(u" 1.234,5 "_s), u" 1.234,5 ", 1234.5},
        {Value::text(u"300.50"_s), u"300.50", 300.5},
        {Value::text(u"12a"_s), u"12a", std::nullopt},
        {Value::boolean(true), u"Verdadero", -1},
        {Value::date(41805), u"15/06/2014", 41805},
        {Value::date(41805.5), u"15/06/2014 12:00:00", 41805.5},
        {Value::error(u"#N/A"_s), u"#N/A", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toText(), QString::fromUtf16(c.text));
        EXPECT_EQ(c.value.toNumber(), c.number) << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_EQ(Value::text(u"15/06/2014"_s).toDateTime(),
              QDateTime(QDate(2014, 6, 15), QTime(0, 0)));
    EXPECT_EQ(Value::text(u"Peña"_s).toDateTime(), std::nullopt);
}

} // namespace
