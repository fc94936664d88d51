#include "platform/text/RecordReader.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"

#include "tests/support/TestEnv.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using text::Align;
using text::FieldKind;

namespace {

// A member file in the shape of the exchange files: text, a right-aligned
// decimal, a date and a count.
text::RecordLayout memberLayout() {
    return {
        {u"Licencia"_s, 10},
        {u"Nombre"_s, 20},
        text::Field(u"Club"_s, 4).withCaption(u"Cl"_s),
        text::Field(u"Peso"_s, 8, Align::Right, FieldKind::Decimal).withDecimals(2),
        {u"Alta"_s, 10, Align::Left, FieldKind::Date},
        text::Field(u"Palomas"_s, 5, Align::Right, FieldKind::Integer).withCaption(u"Palom"_s),
    };
}

QList<text::Record> memberRecords(const text::RecordLayout& layout) {
    text::Record a(layout);
    a.set(u"Licencia"_s, u"0012345678"_s);
    a.set(u"Nombre"_s, u"Peña Ñúñez €uro"_s);
    a.set(u"Club"_s, u"0101"_s);
    a.set(u"Peso"_s, 300.5);
    a.set(u"Alta"_s, QDate(2019, 5, 12));
    a.set(u"Palomas"_s, 42);
    text::Record b(layout);
    b.set(u"Licencia"_s, u"0000000001"_s);
    b.set(u"Nombre"_s, u"García"_s);
    b.set(u"Club"_s, u"0102"_s);
    b.set(u"Palomas"_s, 0);
    return {a, b};
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeFile(const QString& path, const text::RecordWriter& writer,
               const QList<text::Record>& records) {
    text::TextFileWriter file(path);
    file.writeLine(writer.captionLine());
    for (const auto& r : records)
        file.writeLine(writer.line(r));
    file.close();
}

// The error a reading raises, as "line/field".
template <typename F> QString errorOf(F&& f) {
    try {
        f();
    } catch (const text::RecordError& e) {
        return QString::number(e.lineNumber()) + u'/' + e.fieldName();
    }
    return QString();
}

TEST(RecordLayout, CaptionLineShowsTheWidthsWithDashes) {
    const auto layout = memberLayout();
    EXPECT_EQ(layout.captionLine(), u"Licencia--Nombre--------------Cl--Peso----Alta------Palom"_s);
    EXPECT_EQ(layout.recordWidth(), 57);
    EXPECT_EQ(text::captionWidths(layout.captionLine()), (QList<int>{10, 20, 4, 8, 10, 5}));
    // A caption longer than its column is written whole.
    const text::RecordLayout wide{{u"Comprobacio"_s, 8}, {u"D"_s, 2}};
    EXPECT_EQ(wide.captionLine(), u"ComprobacioD-"_s);
}

TEST(RecordLayout, WidthsCanBeTakenFromACaptionLine) {
    text::RecordLayout layout{{u"Anilla"_s, 1}, {u"Socio"_s, 1}, {u"Hora"_s, 1}};
    const auto read = layout.withWidthsFrom(u"Anilla------Socio-----Hora----"_s);
    EXPECT_EQ(read.field(0).width, 12);
    EXPECT_EQ(read.field(1).width, 10);
    EXPECT_EQ(read.field(2).width, 8);
    EXPECT_EQ(errorOf([&] { layout.withWidthsFrom(u"Anilla------Socio-----"_s); }), u"1/"_s);
}

TEST(RecordWriter, PadsCutsAndWritesNumbersWithAPoint) {
    const text::RecordLayout layout{
        {u"T"_s, 4},
        {u"R"_s, 6, Align::Right},
        text::Field(u"N"_s, 7, Align::Right, FieldKind::Decimal).withDecimals(2),
        {u"G"_s, 8, Align::Left, FieldKind::Decimal},
        {u"I"_s, 3, Align::Right, FieldKind::Integer},
        text::Field(u"F"_s, 6, Align::Left, FieldKind::Date).withDatePattern(u"yymmdd"_s),
    };
    const text::RecordWriter writer(layout);
    const struct {
        QVariantList values;
        const char16_t* line;
    } cases[] = {
        {{u"ab"_s, u"cd"_s, 1.005, 1.5, 7, QDate(2019, 5, 12)},
         u"ab      cd   1.011.5       7190512"},
        {{u"abcdef"_s, u"1234567"_s, -2.5, 1.0 / 3, 1234, QDate(1900, 1, 1)},
         u"abcd123456  -2.500.333333123000101"},
        {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         u"                                  "},
        {{u""_s, u""_s, u" "_s, u""_s, u""_s, u""_s}, u"                                  "},
        {{u"a\r\nb"_s, u"x"_s, u"300.50"_s, u"1,5"_s, u"12"_s, u"12/05/2019"_s},
         u"a  b     x 300.501.5      12190512"},
    };
    for (const auto& c : cases) {
        text::Record r(layout);
        for (qsizetype i = 0; i < c.values.size(); ++i)
            r.set(i, c.values[i]);
        EXPECT_EQ(writer.line(r), QString::fromUtf16(c.line));
    }
}

TEST(RecordWriter, AValueThatDoesNotSuitItsFieldIsRefusedNamingTheField) {
    const auto layout = memberLayout();
    const text::RecordWriter writer(layout);
    for (const auto& [field, value] : std::initializer_list<std::pair<QString, QVariant>>{
             {u"Peso"_s, u"mucho"_s}, {u"Palomas"_s, 2.5}, {u"Alta"_s, u"ayer"_s}}) {
        text::Record r = memberRecords(layout)[0];
        r.set(field, value);
        EXPECT_EQ(errorOf([&] { writer.line(r); }), u"0/"_s + field);
    }
}

TEST(RecordReader, ConvertsFieldsByKind) {
    const text::RecordReader reader(memberLayout());
    const auto r = reader.read(u"0012345678Peña Ñúñez €uro     0101  300.5012/05/2019   42"_s, 2);
    EXPECT_EQ(r.text(u"Nombre"_s), u"Peña Ñúñez €uro"_s);
    EXPECT_EQ(r.value(u"Peso"_s), QVariant(300.5));
    EXPECT_EQ(r.date(u"Alta"_s), QDate(2019, 5, 12));
    EXPECT_EQ(r.integer(u"Palomas"_s), 42);
    EXPECT_EQ(r.lineNumber(), 2);
    // Empty numbers and dates are null; longer lines are fine.
    const auto e =
        reader.read(u"0000000001García              0102                     0   extra"_s, 3);
    EXPECT_TRUE(e.value(u"Peso"_s).isNull());
    EXPECT_TRUE(e.value(u"Alta"_s).isNull());
    EXPECT_EQ(e.value(u"Palomas"_s), QVariant(0));
}

TEST(RecordReader, ShortLinesAndFieldsThatDoNotConvertNameLineAndField) {
    const text::RecordReader reader(memberLayout());
    const QString good = u"0012345678Peña                0101  300.5012/05/2019   42"_s;
    const struct {
        QString line;
        const char16_t* error;
    } cases[] = {
        {good.left(56), u"7/Palomas"},
        {good.left(30), u"7/Club"},
        {u""_s, u"7/Licencia"},
        {QString(good).replace(u"300.50"_s, u"300,50"_s), u"7/Peso"},
        {QString(good).replace(u"300.50"_s, u"  3x.5"_s), u"7/Peso"},
        {QString(good).replace(u"12/05/2019"_s, u"31/02/2019"_s), u"7/Alta"},
        {QString(good).replace(u"   42"_s, u"  4.2"_s), u"7/Palomas"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { reader.read(c.line, 7); }), QString::fromUtf16(c.error))
            << c.line.toStdString();
    try {
        reader.read(good.left(20), 7);
    } catch (const text::RecordError& e) {
        EXPECT_EQ(e.message(), u"Línea 7, campo Nombre: la línea es más corta que su formato"_s);
    }
}

TEST(RecordReader, CommaDecimalsAreReadWhenAsked) {
    text::ReadOptions options;
    options.commaDecimals = true;
    const text::RecordReader reader({{u"A"_s, 6, Align::Right, FieldKind::Decimal},
                                     {u"B"_s, 6, Align::Right, FieldKind::Decimal}},
                                    options);
    const auto r = reader.read(u"300,50  1.25"_s, 1);
    EXPECT_EQ(r.number(u"A"_s), 300.5);
    EXPECT_EQ(r.number(u"B"_s), 1.25);
}

TEST(RecordReader, DatesFollowTheFieldPattern) {
    const struct {
        const char16_t* text;
        const char16_t* pattern;
        QDate date;
    } cases[] = {
        {u"12/05/2019", u"dd/mm/yyyy", QDate(2019, 5, 12)},
        {u"12-05-2019", u"dd/mm/yyyy", QDate(2019, 5, 12)},
        {u"12/05/19", u"dd/mm/yyyy", QDate(2019, 5, 12)},
        {u"1/5/2019", u"dd/mm/yyyy", QDate(2019, 5, 1)},
        {u"29/02/2024", u"dd/mm/yy", QDate(2024, 2, 29)},
        {u"190512", u"yymmdd", QDate(2019, 5, 12)},
        {u"12052019", u"ddmmyyyy", QDate(2019, 5, 12)},
        {u"31/12/1899", u"dd/mm/yyyy", QDate(1899, 12, 31)},
        {u"29/02/2019", u"dd/mm/yyyy", QDate()},
        {u"1205201", u"ddmmyyyy", QDate()},
        {u"12/05/2019x", u"dd/mm/yyyy", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::RecordReader::parseDate(QString::fromUtf16(c.text),
                                                QString::fromUtf16(c.pattern)),
                  c.date)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(RecordFiles, AFixedColumnFileGoesThroughWriterAndReaderUnchanged) {
    const auto layout = memberLayout();
    const auto records = memberRecords(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"socios.txt"_s);
    writeFile(path, text::RecordWriter(layout), records);
    EXPECT_EQ(bytesOf(path), bytesOf(testenv::fixture(u"text/socios.txt"_s)));

    const QStringList lines = text::readLines(path);
    const text::RecordReader reader(layout.withWidthsFrom(lines.first()));
    EXPECT_EQ(reader.readAll(lines, 1), records);
}

TEST(RecordFiles, TheCsvVariantGoesThroughWriterAndReaderUnchanged) {
    const auto layout = memberLayout();
    const auto records = memberRecords(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"socios.csv"_s);
    writeFile(path, text::RecordWriter(layout, {text::RecordStyle::Csv}), records);
    EXPECT_EQ(bytesOf(path), bytesOf(testenv::fixture(u"text/socios.csv"_s)));

    const QStringList lines = text::readLines(path);
    const text::RecordReader reader(layout, {text::RecordStyle::Csv});
    const auto read = reader.readAll(lines, 1);
    EXPECT_EQ(read, records);
    EXPECT_EQ(read[1].lineNumber(), 3);
}

TEST(RecordFiles, CsvValuesCannotBreakTheFieldStructure) {
    const text::RecordLayout layout{{u"A"_s, 6}, {u"B"_s, 2, Align::Right, FieldKind::Integer}};
    const text::RecordWriter writer(layout, {text::RecordStyle::Csv, false});
    text::Record r(layout);
    r.set(u"A"_s, u"x;y"_s);
    r.set(u"B"_s, 5);
    EXPECT_EQ(writer.line(r), u"x,y   ; 5"_s);
    EXPECT_EQ(writer.captionLine(), u"A-----;B-"_s);
    const text::RecordReader reader(layout, {text::RecordStyle::Csv});
    EXPECT_EQ(errorOf([&] { reader.read(u"x,y   "_s, 4); }), u"4/B"_s);
}

} // namespace
