/*
 * Pins how records become lines of text and come back, in fixed columns and in CSV. A layout gives
 * each field its place, width and kind; a writer turns a record of values into a line, and a
 * reader turns a line into a record. LineWriter lays the same lines field by field and is held
 * against RecordWriter. Values that do not suit their field raise a RecordError, which errorOf()
 * folds into a short string to compare. The file tests write to a temporary folder, compare the
 * bytes with stored fixtures and read the lines back.
 */
#include "platform/text/Cp1252.h"
#include "platform/text/RecordReader.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"

#include "tests/support/TestEnv.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using text::Align;
using text::FieldKind;

namespace {

// A member file in the shape of the exchange files: text, a right-aligned
// decimal, a date and a count.
text::RecordLayout memberLayout() {
    // The widths add up to 57 columns. "Club" would fill its four columns and leave no dash before
    // "Peso", and "Palomas" is longer than its five, so both carry a shorter caption.
    return {
        {u"Licencia"_s, 10},
        {u"Nombre"_s, 20},
        text::Field(u"Club"_s, 4).withCaption(u"Cl--"_s),
        text::Field(u"Peso"_s, 8, Align::Right, FieldKind::Decimal).withDecimals(2),
        {u"Alta"_s, 10, Align::Left, FieldKind::Date},
        text::Field(u"Palomas"_s, 5, Align::Right, FieldKind::Integer).withCaption(u"Palom"_s),
    };
}

QList<text::Record> memberRecords(const text::RecordLayout& layout) {
    // The name holds letters beyond ASCII and the euro sign, so a wrong encoding shows up in the
    // bytes as well as in the text.
    text::Record a(layout);
    a.set(u"Licencia"_s, u"0012345678"_s);
    a.set(u"Nombre"_s, u"Peña Ñúñez €uro"_s);
    a.set(u"Club"_s, u"0101"_s);
    a.set(u"Peso"_s, 300.5);
    a.set(u"Alta"_s, QDate(2019, 5, 12));
    a.set(u"Palomas"_s, 42);
    // Peso and Alta are left unset and must come back as null, while the 0 in Palomas must come
    // back as a zero and not as an empty value.
    text::Record b(layout);
    b.set(u"Licencia"_s, u"0000000001"_s);
    b.set(u"Nombre"_s, u"García"_s);
    b.set(u"Club"_s, u"0102"_s);
    b.set(u"Palomas"_s, 0);
    return {a, b};
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    // A file that cannot be opened fails the test here, and the comparison then goes on with empty
    // bytes.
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
    // Any other exception passes through and fails the test. An empty result means that nothing
    // was raised; an error that names no field ends in the slash, as in "1/".
    try {
        f();
    } catch (const text::RecordError& e) {
        return QString::number(e.lineNumber()) + u'/' + e.fieldName();
    }
    return QString();
}

TEST(RecordLayout, CaptionLineShowsTheWidthsWithDashes) {
    const auto layout = memberLayout();
    // Each caption is filled with dashes up to its width: "Licencia" has 8 letters and gets 2 for
    // its 10 columns. captionWidths() goes the other way and counts from the start of one caption
    // to the start of the next.
    EXPECT_EQ(layout.captionLine(), u"Licencia--Nombre--------------Cl--Peso----Alta------Palom"_s);
    EXPECT_EQ(layout.recordWidth(), 57);
    EXPECT_EQ(text::captionWidths(layout.captionLine()), (QList<int>{10, 20, 4, 8, 10, 5}));
    // A caption longer than its column is written whole.
    const text::RecordLayout wide{{u"Comprobacio"_s, 8}, {u"D"_s, 2}};
    // Eleven letters over 8 columns push "D" three places to the right, so the caption line has 13
    // characters where a record has 10. Widths taken from such a line would not be those of the
    // layout.
    EXPECT_EQ(wide.captionLine(), u"ComprobacioD-"_s);
}

TEST(RecordLayout, WidthsCanBeTakenFromACaptionLine) {
    // The widths of 1 are there to be replaced: "Anilla" and its six dashes give 12, "Socio" and
    // five give 10, "Hora" and four give 8.
    text::RecordLayout layout{{u"Anilla"_s, 1}, {u"Socio"_s, 1}, {u"Hora"_s, 1}};
    const auto read = layout.withWidthsFrom(u"Anilla------Socio-----Hora----"_s);
    EXPECT_EQ(read.field(0).width, 12);
    EXPECT_EQ(read.field(1).width, 10);
    EXPECT_EQ(read.field(2).width, 8);
    EXPECT_EQ(errorOf([&] { layout.withWidthsFrom(u"Anilla------Socio-----"_s); }), u"1/"_s);
}

TEST(RecordWriter, PadsCutsAndWritesNumbersWithAPoint) {
    // N has its two decimals fixed, while G has none stated and writes what its eight columns
    // hold: 1.5 stays "1.5" and a third becomes "0.333333". The six widths make lines of 34
    // characters.
    const text::RecordLayout layout{
        {u"T"_s, 4},
        {u"R"_s, 6, Align::Right},
        text::Field(u"N"_s, 7, Align::Right, FieldKind::Decimal).withDecimals(2),
        {u"G"_s, 8, Align::Left, FieldKind::Decimal},
        {u"I"_s, 3, Align::Right, FieldKind::Integer},
        text::Field(u"F"_s, 6, Align::Left, FieldKind::Date).withDatePattern(u"yymmdd"_s),
    };
    const text::RecordWriter writer(layout);
    // 1.005 must give "1.01" although the nearest double lies just below it, so plain rounding of
    // the binary value would give "1.00". Texts lose their end when too long, also when aligned to
    // the right: "1234567" in six columns is "123456".
    const struct {
        QVariantList values;
        const char16_t* line;
    } cases[] = {
        {{u"ab"_s, u"cd"_s, 1.005, 1.5, 7, QDate(2019, 5, 12)},
         u"ab      cd   1.011.5       7190512"},
        {{u"abcdef"_s, u"1234567"_s, -2.5, 1.0 / 3, 123, QDate(1900, 1, 1)},
         u"abcd123456  -2.500.333333123000101"},
        {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         u"                                  "},
        {{u""_s, u""_s, u" "_s, u""_s, u""_s, u""_s}, u"                                  "},
        {{u"a\r\nb"_s, u"x"_s, u"300.50"_s, u"1,5"_s, u"12"_s, u"12/05/2019"_s},
         u"a  b     x 300.501.5      12190512"},
        // A stored date text that is no date is written as it stands, cut.
        {{u""_s, u""_s, u""_s, u""_s, u""_s, u"05/06/____"_s},
         u"                            05/06/"},
        {{u""_s, u""_s, u""_s, u""_s, u""_s, u"ayer"_s}, u"                            ayer  "},
    };
    for (const auto& c : cases) {
        text::Record r(layout);
        // Values go in by position and keep the type they were given. A text in a number or date
        // field is converted first, so "1,5" comes out as "1.5" and "12/05/2019" as "190512". Null
        // values and empty texts leave blanks, and a carriage return and a line feed become one
        // blank each, or the line would break in two.
        for (qsizetype i = 0; i < c.values.size(); ++i)
            r.set(i, c.values[i]);
        EXPECT_EQ(writer.line(r), QString::fromUtf16(c.line));
    }
}

TEST(RecordWriter, AValueThatDoesNotSuitItsFieldIsRefusedNamingTheField) {
    const auto layout = memberLayout();
    const text::RecordWriter writer(layout);
    // A number that does not fit is refused, not cut as a text is, since a cut number is another
    // number. 123456 has six digits for five columns, and 123456.5 with its two decimals is
    // "123456.50", nine characters for eight. The other two are no number at all and a fraction in
    // a whole-number field.
    for (const auto& [field, value] :
         std::initializer_list<std::pair<QString, QVariant>>{{u"Peso"_s, u"mucho"_s},
                                                             {u"Palomas"_s, 2.5},
                                                             {u"Palomas"_s, 123456},
                                                             {u"Peso"_s, 123456.5}}) {
        text::Record r = memberRecords(layout)[0];
        r.set(field, value);
        // A record being written comes from no line, so the error carries the number 0.
        EXPECT_EQ(errorOf([&] { writer.line(r); }), u"0/"_s + field);
    }
}

TEST(RecordWriter, ValuesAreFittedToCp1252BeforeTheirWidthsAreCounted) {
    // N takes columns 1 to 6 and C 7 to 10. D starts at 13, which leaves 11 and 12 blank, and ends
    // at 14; the record length of 16 adds two blanks at the end.
    const text::RecordLayout layout =
        text::RecordLayout{{u"N"_s, 6}, {u"C"_s, 4}, text::Field(u"D"_s, 2).from(13)}
            .withRecordLength(16);
    const text::RecordWriter writer(layout);
    text::Record r(layout);
    // An emoji is one "?", a decomposed "ñ" one character: the club stays at 7.
    r.set(u"N"_s, u"A\U0001F600n\u0303o\u20ac"_s);
    r.set(u"C"_s, u"0101"_s);
    r.set(u"D"_s, u"\u4e2d"_s);
    const QString line = writer.line(r);
    EXPECT_EQ(line, u"A?ño€ 0101  ?   "_s);
    // One byte for each character is what keeps the columns in the file where they are in the
    // text.
    EXPECT_EQ(text::encodeCp1252(line), QByteArray("A?\xf1o\x80 0101  ?   "));
}

// A letter the code page lacks is written as the nearest one it holds, one
// for one, so that the columns stay; "?" only where none is near.
TEST(FitCp1252, ALetterTheCodePageLacksBecomesTheNearestItHolds) {
    const struct {
        QString given, written;
    } casos[] = {
        {u"ȘTEFAN ȚIRIAC"_s, u"STEFAN TIRIAC"_s},       // Romanian
        {u"S\u0326TEFAN"_s, u"STEFAN"_s},               // the same, decomposed
        {u"ĂLINA ÎNCĂ"_s, u"ALINA ÎNCA"_s},             // a mark the code page lacks
        {u"ŁUKASZ łódź ŻÓŁW"_s, u"LUKASZ lódz ZÓLW"_s}, // Polish: Ł has no decomposition
        {u"ĐORĐE đ"_s, u"DORDE d"_s},
        {u"ŞAHİN ığdır"_s, u"SAHIN igdir"_s},     // Turkish
        {u"NGUYỄN VĂN ỆM"_s, u"NGUYÊN VAN ÊM"_s}, // the mark the code page has is kept
        {u"LǙ ǖ"_s, u"LÜ ü"_s},
        {u"KWAKU ƆSEI Ɛ"_s, u"KWAKU OSEI E"_s}, // Akan
        {u"Ƶ Ħ ŧ ẞ"_s, u"Z H t ß"_s},
        {u"SØREN Ǿ"_s, u"SØREN Ø"_s},
        {u"ＡＢＣ ①"_s, u"ABC 1"_s},  // full-width and circled forms
        {u"ΩΜΕΓΑ Ά"_s, u"????? ?"_s}, // Greek: none near
        {u"中文 😀!"_s, u"?? ?!"_s},
        {u"PEÑA ÁLVAREZ €"_s, u"PEÑA ÁLVAREZ €"_s}, // in the code page already
    };
    for (const auto& c : casos) {
        EXPECT_EQ(text::fitCp1252(c.given), c.written) << c.given.toStdString();
        // Encoding and decoding must leave the expected text as it is, which proves that it holds
        // nothing outside the code page.
        EXPECT_EQ(text::decodeCp1252(text::encodeCp1252(c.written)), c.written)
            << c.given.toStdString();
    }
}

// Each value so written is noted with its field, whole and as the line holds
// it (cut to its field); a field laid once for many lines, once.
TEST(RecordWriter, ATextWrittenWithTheNearestLettersIsNoted) {
    const text::RecordLayout layout{{u"N"_s, 6}, {u"C"_s, 4}};
    // The writer adds its notes to this list through a pointer, so the list has to outlive the
    // writers that use it. Notes pile up until the test clears them.
    QList<text::ChangedText> notas;
    text::WriteOptions o;
    o.nearLetters = &notas;
    const text::RecordWriter writer(layout, o);
    text::Record r(layout);
    r.set(u"N"_s, u"ȘTEFAN ŁUKASZ"_s);
    r.set(u"C"_s, u"PEÑA"_s);
    // "PEÑA" needs no other letters and leaves no note, so one note is expected for the two
    // fields. Its written text is "STEFAN", the six characters that the line really holds.
    EXPECT_EQ(writer.line(r), u"STEFANPEÑA"_s);
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0].field, u"N"_s);
    EXPECT_EQ(notas[0].whole, u"ȘTEFAN ŁUKASZ"_s);
    EXPECT_EQ(notas[0].written, u"STEFAN"_s);

    notas.clear();
    text::LineWriter l(writer);
    l.setText(0, u"ŁÓDŹ"_s);
    l.setUtf8(1, "Ă");
    EXPECT_EQ(l.line(), u"LÓDZ  A   "_s);
    // Asking for the same line again must not note its fields a second time.
    EXPECT_EQ(l.line(), u"LÓDZ  A   "_s);
    // "B" takes the place of "Ă" without a note of its own, and the note already made for "Ă"
    // stays, so the count below is two.
    l.set(1, u"B"_s);
    EXPECT_EQ(l.line(), u"LÓDZ  B   "_s);
    ASSERT_EQ(notas.size(), 2);
    EXPECT_EQ(notas[0].field, u"N"_s);
    EXPECT_EQ(notas[0].written, u"LÓDZ"_s);
    EXPECT_EQ(notas[1].field, u"C"_s);
    EXPECT_EQ(notas[1].whole, u"Ă"_s);

    // Without the option nothing is noted, and the line is the same.
    notas.clear();
    const text::RecordWriter callado(layout);
    EXPECT_EQ(callado.line(r), u"STEFANPEÑA"_s);
    EXPECT_TRUE(notas.isEmpty());
}

// A writer's lines laid field by field come out as line() makes them from
// the same values, however each value is given; a field keeps its value
// until it is set again.
TEST(LineWriter, LaysEveryLineAsTheRecordWriterDoes) {
    // The fields fill 41 columns and the record length adds seven blanks. M is not set in the row
    // loop, so its default " D" has to appear in the lines of both writers.
    const text::RecordLayout fixed =
        text::RecordLayout{
            text::Field(u"M"_s, 2).withDefault(u" D"_s),
            {u"T"_s, 4},
            {u"R"_s, 6, Align::Right},
            text::Field(u"N"_s, 7, Align::Right, FieldKind::Decimal).withDecimals(2),
            {u"G"_s, 8, Align::Left, FieldKind::Decimal},
            {u"I"_s, 3, Align::Right, FieldKind::Integer},
            {u"W"_s, 5, Align::Right, FieldKind::WholeMetres},
            text::Field(u"F"_s, 6, Align::Left, FieldKind::Date).withDatePattern(u"yymmdd"_s),
        }
            .withRecordLength(48);
    // A field placed over the one before it, and a CSV record.
    const text::RecordLayout overlapping =
        text::RecordLayout{{u"T"_s, 4}, text::Field(u"R"_s, 3).from(3), {u"I"_s, 2}};
    // In the second layout R starts at column 3, over the last two columns of T, so the order in
    // which fields are laid shows in the result.
    const text::RecordWriter writers[] = {
        text::RecordWriter(fixed, text::WriteOptions{.regional = {u',', u'.'}}),
        text::RecordWriter(overlapping),
        text::RecordWriter(fixed, text::WriteOptions{text::RecordStyle::Csv, false, {}}),
    };
    // A row has no value for the first field: its value i belongs to field i + 1. The third row is
    // null throughout and follows full ones, so whatever a LineWriter failed to replace would show
    // there.
    const QVariantList values[] = {
        {u"ab"_s, u"cd"_s, 1.005, 1.5, 7, 1234.9, QDate(2019, 5, 12)},
        {u" "_s, u"1234567"_s, -2.5, 1.0 / 3, 123LL, -0.5, u"05/06/____"_s},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {u"a\r\nb;"_s, u"x;y"_s, u"300.50"_s, u"1,5"_s, u"12"_s, u"12,7"_s, u"12/05/2019"_s},
        {u"Peña€\U0001F600"_s, u"n\u0303"_s, u" "_s, u""_s, 0, 0, u"ayer"_s},
    };
    for (const text::RecordWriter& w : writers) {
        // One LineWriter serves all the rows, while the record it is compared with is new for each
        // row.
        text::LineWriter lw(w);
        for (const QVariantList& row : values) {
            text::Record r(w.layout());
            // The bound follows the layout, so the overlapping one, with three fields, takes the
            // first two values of a row and ignores the rest.
            for (qsizetype i = 0; i + 1 < w.layout().size(); ++i) {
                const QVariant& v = row.value(i);
                r.set(i + 1, v);
                // Texts as views and as UTF-8 bytes, the rest as values.
                if (v.typeId() == QMetaType::QString && i % 2 == 0)
                    lw.setText(i + 1, v.toString());
                else if (v.typeId() == QMetaType::QString)
                    lw.setUtf8(i + 1, v.toString().toUtf8());
                else
                    lw.set(i + 1, v);
            }
            EXPECT_EQ(lw.line(), w.line(r)) << qPrintable(row.value(0).toString());
        }
        // Set once, a value stays; cleared, the field is as if never set.
        lw.setText(0, u"X"_s);
        const QString dos = lw.line();
        EXPECT_EQ(lw.line(), dos);
        // The other fields still hold the last row, values[4], so the expected record is built
        // from that row with its first field left unset.
        lw.clear(0);
        text::Record r(w.layout());
        for (qsizetype i = 1; i < w.layout().size(); ++i)
            r.set(i, values[4].value(i - 1));
        EXPECT_EQ(lw.line(), w.line(r));
    }
}

TEST(LineWriter, AValueThatDoesNotSuitItsFieldIsRefusedAsByTheRecordWriter) {
    const auto layout = memberLayout();
    const text::RecordWriter writer(layout);
    text::LineWriter lw(writer);
    const qsizetype palomas = layout.indexOf(u"Palomas"_s), peso = layout.indexOf(u"Peso"_s);
    // The refusal comes from the setter itself, before any line is asked for. The limits are those
    // of RecordWriter, and the line number is again 0.
    EXPECT_EQ(errorOf([&] { lw.set(palomas, 123456); }), u"0/Palomas"_s);
    EXPECT_EQ(errorOf([&] { lw.set(palomas, 2.5); }), u"0/Palomas"_s);
    EXPECT_EQ(errorOf([&] { lw.setText(peso, u"mucho"_s); }), u"0/Peso"_s);
    // The comma is accepted as a decimal mark; what is refused is the width, as "123456.50" needs
    // nine columns and Peso has eight.
    EXPECT_EQ(errorOf([&] { lw.setUtf8(peso, "123456,5"); }), u"0/Peso"_s);
    // After the refusals the writer still works: five digits just fill the field, and the line
    // ends with them because Palomas is the last field.
    lw.set(palomas, 12345);
    EXPECT_TRUE(lw.line().endsWith(u"12345"_s));
}

TEST(RecordReader, ConvertsFieldsByKind) {
    const text::RecordReader reader(memberLayout());
    // The line number is handed in by the caller and kept in the record, from where lineNumber()
    // gives it back. Texts come without the blanks that fill their columns.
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
    // A zero that is written stays a zero; blanks alone make a null.
    EXPECT_EQ(e.value(u"Palomas"_s), QVariant(0));
}

TEST(RecordReader, FieldsThatDoNotConvertNameLineAndField) {
    const text::RecordReader reader(memberLayout());
    // Every replacement below is as long as what it replaces. A shorter one would move the columns
    // after it, and the error could then name another field.
    const QString good = u"0012345678Peña                0101  300.5012/05/2019   42"_s;
    const struct {
        QString line;
        const char16_t* error;
    } cases[] = {
        {QString(good).replace(u"300.50"_s, u"3.0,50"_s), u"7/Peso"},
        {QString(good).replace(u"300.50"_s, u"  3x.5"_s), u"7/Peso"},
        {QString(good).replace(u"300.50"_s, u" 1.5E3"_s), u"7/Peso"},
        {QString(good).replace(u"12/05/2019"_s, u"31/02/2019"_s), u"7/Alta"},
        {QString(good).replace(u"   42"_s, u"  4.2"_s), u"7/Palomas"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { reader.read(c.line, 7); }), QString::fromUtf16(c.error))
            << c.line.toStdString();
    try {
        reader.read(QString(good).replace(u"   42"_s, u"  4.2"_s), 7);
    } catch (const text::RecordError& e) {
        // The value is quoted without the blanks around it. Given a file name, the message starts
        // with the file and the line number follows it in lower case.
        EXPECT_EQ(e.message(), u"Línea 7, campo Palomas: \"4.2\" no es un número entero"_s);
        EXPECT_EQ(e.message(u"SOCIOS25T.TIR"_s),
                  u"Fichero SOCIOS25T.TIR, línea 7, campo Palomas: \"4.2\" no es un número "
                  u"entero"_s);
    }
}

TEST(RecordReader, PastTheEndOfAShortLineAFieldHoldsWhatIsLeftOrNothing) {
    // A takes columns 1 and 2, B 9 to 11 and N 12 to 15. The "c" of the first line falls in the
    // gap between A and B and belongs to no field.
    const text::RecordLayout layout{
        {u"A"_s, 2}, text::Field(u"B"_s, 3).from(9), {u"N"_s, 4, Align::Right, FieldKind::Integer}};
    const text::RecordReader reader(layout);
    const auto corta = reader.read(u"abc"_s, 1);
    EXPECT_EQ(corta.text(u"A"_s), u"ab"_s);
    EXPECT_EQ(corta.text(u"B"_s), u""_s);
    EXPECT_TRUE(corta.value(u"N"_s).isNull());
    // The line ends at column 13, halfway through N; the two columns it has, a blank and a "1",
    // are enough to read 1.
    const auto media = reader.read(u"ab      xyz 1"_s, 2);
    EXPECT_EQ(media.text(u"B"_s), u"xyz"_s);
    EXPECT_EQ(media.integer(u"N"_s), 1);
}

// A field with a value for a line that ends before it takes that value
// there, in fixed columns and in CSV alike; a line that reaches the field
// keeps what it holds, blanks included.
TEST(RecordReader, AFieldALineDoesNotReachTakesItsValueForThat) {
    const text::RecordLayout layout{
        text::Field(u"A"_s, 2).read(text::ReadRule::AsRead),
        text::Field(u"F"_s, 4).read(text::ReadRule::AsRead).pastLineEnd(u"__"_s),
        text::Field(u"N"_s, 2, Align::Left, FieldKind::Integer).pastLineEnd(qlonglong(0))};
    // In fixed columns one character is enough to reach a field: "abx" gives F the text "x   " and
    // not "__". A line of eight characters covers N with blanks, so N is null there and does not
    // take its 0.
    const text::RecordReader fija(layout);
    // In CSV a separator with nothing after it does not reach the next field: "ab;" still gives F
    // its "__", and "ab;    ;" keeps the blanks of F but gives N its 0.
    const text::RecordReader csv(layout, {text::RecordStyle::Csv});
    const struct {
        const char* que;
        QString linea;
        const text::RecordReader& lector;
        QString f;
        QVariant n;
    } casos[] = {
        {"fixed, ends before F", u"ab"_s, fija, u"__"_s, qlonglong(0)},
        {"fixed, one column of F", u"abx"_s, fija, u"x   "_s, qlonglong(0)},
        {"fixed, blanks in F", u"ab      "_s, fija, u"    "_s, QVariant()},
        {"fixed, a value", u"abxyzw 7"_s, fija, u"xyzw"_s, qlonglong(7)},
        {"csv, ends before F", u"ab"_s, csv, u"__"_s, qlonglong(0)},
        {"csv, ends with the separator before F", u"ab;"_s, csv, u"__"_s, qlonglong(0)},
        {"csv, blanks in F", u"ab;    ;"_s, csv, u"    "_s, qlonglong(0)},
        {"csv, a value", u"ab;xyzw;7"_s, csv, u"xyzw"_s, qlonglong(7)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const text::Record r = c.lector.read(c.linea, 1);
        EXPECT_EQ(r.text(u"F"_s), c.f);
        EXPECT_EQ(r.value(u"N"_s), c.n);
    }
}

// Each reader of a format takes its own value for a field a line ends
// before, else every reader's, else the blanks the line lacks: in fixed
// columns, in CSV and through columnText alike.
TEST(RecordReader, EachReaderTakesItsOwnValuePastALinesEnd) {
    // F has a value for every reader, and a null for reader b that overrides it, so b gets blanks
    // again. G has a value for reader a alone.
    const text::RecordLayout layout{
        text::Field(u"A"_s, 2).read(text::ReadRule::AsRead),
        text::Field(u"F"_s, 4)
            .read(text::ReadRule::AsRead)
            .pastLineEnd(u"__"_s)
            .pastLineEnd(u"b", QVariant()),
        text::Field(u"G"_s, 2).read(text::ReadRule::AsRead).pastLineEnd(u"a", u"0"_s)};
    // Where no value applies, a fixed column field comes back as blanks of its full width and a
    // CSV field as an empty text.
    const struct {
        const char* que;
        QString lector;
        text::RecordStyle estilo;
        QString f, g;
    } casos[] = {
        {"fixed, any reader", QString(), text::RecordStyle::Fixed, u"__"_s, u"  "_s},
        {"fixed, reader a", u"a"_s, text::RecordStyle::Fixed, u"__"_s, u"0"_s},
        {"fixed, reader b", u"b"_s, text::RecordStyle::Fixed, u"    "_s, u"  "_s},
        {"csv, any reader", QString(), text::RecordStyle::Csv, u"__"_s, QString()},
        {"csv, reader a", u"a"_s, text::RecordStyle::Csv, u"__"_s, u"0"_s},
        {"csv, reader b", u"b"_s, text::RecordStyle::Csv, QString(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const text::RecordReader r(layout, {.style = c.estilo, .reader = c.lector});
        const text::Record d = r.read(u"ab"_s, 1);
        EXPECT_EQ(d.text(u"F"_s), c.f);
        EXPECT_EQ(d.text(u"G"_s), c.g);
        // columnText() works on columns, so it is compared for the fixed style alone. Its number
        // is the index of the field, 1 for F and 2 for G.
        if (c.estilo == text::RecordStyle::Fixed) {
            EXPECT_EQ(text::RecordReader::columnText(u"ab"_s, layout, 1, c.lector), c.f);
            EXPECT_EQ(text::RecordReader::columnText(u"ab"_s, layout, 2, c.lector), c.g);
        }
    }
    // A line that reaches the field keeps what it holds, its lacking columns blank.
    const text::RecordReader a(layout, {.reader = u"a"_s});
    // G has one of its two columns in this line, so it reads "1 " and the "0" meant for reader a
    // is not used.
    EXPECT_EQ(a.read(u"abxyzw1"_s, 1).text(u"G"_s), u"1 "_s);
}

// Cells as a spreadsheet saves them: a quoted cell may hold the separator,
// "" is one quote mark, the blanks around the quotes are none of it; a
// quote that is never closed is named by its cell.
TEST(SplitCsv, QuotedCellsReadAsTheSpreadsheetWroteThem) {
    // A quote mark counts as an opening one just at the start of a cell, blanks aside, so a "b" c
    // keeps its marks. An unclosed cell takes the rest of the line, separators included, and its
    // index is reported: in the last case cell 1 holds "b;c".
    const struct {
        QString linea;
        QStringList celdas;
        qsizetype abierta = -1;
    } casos[] = {
        {u"a;b;"_s, {u"a"_s, u"b"_s, u""_s}},
        {u"\"JUAN\";PEREZ"_s, {u"JUAN"_s, u"PEREZ"_s}},
        {u"\"JOS\u00c9 \"\"PEPE\"\"\";x"_s, {u"JOS\u00c9 \"PEPE\""_s, u"x"_s}},
        {u"1;\"GARC\u00cdA; L\u00d3PEZ\";30"_s, {u"1"_s, u"GARC\u00cdA; L\u00d3PEZ"_s, u"30"_s}},
        {u"\"\";  \"b\"  ;c"_s, {u""_s, u"b"_s, u"c"_s}},
        {u"a \"b\" c;d"_s, {u"a \"b\" c"_s, u"d"_s}},
        {u"a;\"b;c"_s, {u"a"_s, u"b;c"_s}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        // Starting at -2, a value of -1 shows that the function itself reported no open quote.
        qsizetype abierta = -2;
        EXPECT_EQ(text::splitCsv(c.linea, u';', &abierta), c.celdas);
        EXPECT_EQ(abierta, c.abierta);
    }
    const text::RecordReader reader({{u"A"_s, 2}, {u"B"_s, 6}}, {text::RecordStyle::Csv});
    // The separator inside the quotes does not move B to another cell. The first cell is also
    // longer than the width of A, which does not stop the reading in CSV.
    EXPECT_EQ(reader.read(u"\"x;y\";z"_s, 3).text(u"B"_s), u"z"_s);
    try {
        reader.read(u"x;\"y;z"_s, 3);
        ADD_FAILURE() << "an unclosed quote read";
    } catch (const text::RecordError& e) {
        EXPECT_EQ(e.fieldName(), u"B"_s);
        EXPECT_EQ(e.lineNumber(), 3);
    }
}

// A cell written by csvCell reads back as it was; one that needs no quotes
// is written as it is.
TEST(SplitCsv, AWrittenCellReadsBackWhole) {
    // Quotes are needed in two cases: the cell holds the separator, or its first character after
    // any blanks is a quote mark, which would otherwise be read as an opening one. Blanks at the
    // ends and marks further inside need none.
    const struct {
        QString celda;
        bool citada;
    } casos[] = {
        {u"Puerto = COM1"_s, false},   {u"  con blancos  "_s, false},
        {u"a \"b\" c"_s, false},       {u""_s, false},
        {u"9600,N,8,1"_s, true},       {u"\"entre comillas\""_s, true},
        {u"  \"tras blancos"_s, true}, {u"\"uno\", dos"_s, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.celda.toStdString());
        const QString escrita = text::csvCell(c.celda, u',');
        // The written cell differs from the given one exactly when quotes were put around it.
        EXPECT_EQ(escrita != c.celda, c.citada);
        EXPECT_EQ(text::splitCsv(escrita, u','), QStringList{c.celda});
    }
}

TEST(RecordReader, TextsFollowTheirReadRule) {
    // Each field holds blanks on both sides or after its text, to tell the rules apart: AsRead
    // keeps them, the default takes them off, and Upper takes them off and raises the letters. C
    // is four columns wide in the line, but its value may have two characters.
    const text::RecordLayout layout{
        text::Field(u"A"_s, 5).read(text::ReadRule::AsRead),
        {u"T"_s, 5},
        text::Field(u"U"_s, 5).read(text::ReadRule::Upper),
        text::Field(u"C"_s, 4).storedIn(2),
    };
    const text::RecordReader reader(layout);
    const auto r = reader.read(u" ab   cd   ef  12  "_s, 1);
    EXPECT_EQ(r.text(u"A"_s), u" ab  "_s);
    EXPECT_EQ(r.text(u"T"_s), u"cd"_s);
    EXPECT_EQ(r.text(u"U"_s), u"EF"_s);
    EXPECT_EQ(r.text(u"C"_s), u"12"_s);
    // "123" fits the four columns but not the two characters C is stored in, and is refused where
    // it could have been cut.
    EXPECT_EQ(errorOf([&] { reader.read(u" ab   cd   ef  123 "_s, 3); }), u"3/C"_s);
}

TEST(LeerNumero, OneDecimalMarkEitherWayNoGroupingNoExponent) {
    // There are three outcomes: a number, an empty text with ok true, and a bad text with ok
    // false. The last two both return nullopt, so a caller has to look at ok to tell a blank from
    // an error. One mark is taken as the decimal one, point or comma; a second is refused, so
    // "1.234,5" is not read as grouped thousands.
    const struct {
        const char16_t* text;
        std::optional<double> value;
        bool ok;
    } cases[] = {
        {u"4312345.67", 4312345.67, true},
        {u"4312345,67", 4312345.67, true},
        {u"  -12,5 ", -12.5, true},
        {u"+3", 3.0, true},
        {u"7.", 7.0, true},
        {u",5", 0.5, true},
        {u"", std::nullopt, true},
        {u"   ", std::nullopt, true},
        {u"1.234,5", std::nullopt, false},
        {u"1,234.5", std::nullopt, false},
        {u"1E3", std::nullopt, false},
        {u"&H1F", std::nullopt, false},
        {u"1 000", std::nullopt, false},
        {u"-", std::nullopt, false},
        {u".", std::nullopt, false},
        {u"+-1", std::nullopt, false},
        {u"1e3", std::nullopt, false},
        {u"0x1F", std::nullopt, false},
        {u"12a", std::nullopt, false},
        {u"1-2", std::nullopt, false},
    };
    for (const auto& c : cases) {
        // Starting from the opposite of what is expected proves that the function sets ok in each
        // case.
        bool ok = !c.ok;
        EXPECT_EQ(text::leerNumero(QString::fromUtf16(c.text), &ok), c.value)
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(ok, c.ok) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(RecordReader, DatesFollowTheFieldPattern) {
    // With separators the pattern gives the order of the parts but is lenient on their length:
    // "1/5/2019" and a year of two digits pass under dd/mm/yyyy, and dashes do for slashes.
    // Without separators the digits must match the pattern one for one, so "1205201", with seven
    // for eight, is no date. Days that do not exist, such as 29 February 2019, and trailing
    // characters give an invalid QDate.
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
    // Bytes are compared, not text, so that the encoding and the line ends are checked as well.
    EXPECT_EQ(bytesOf(path), bytesOf(testenv::fixture(u"text/socios.txt"_s)));

    const QStringList lines = text::readLines(path);
    // The widths come from the caption line of the file, as for a file whose columns differ from
    // those of the layout.
    const text::RecordReader reader(layout.withWidthsFrom(lines.first()));
    // Reading starts at index 1 to leave out the caption, which would fail as a record because its
    // Peso is no number.
    EXPECT_EQ(reader.readAll(lines, 1), records);
}

TEST(RecordFiles, TheCsvVariantGoesThroughWriterAndReaderUnchanged) {
    const auto layout = memberLayout();
    const auto records = memberRecords(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"socios.csv"_s);
    writeFile(path, text::RecordWriter(layout, {text::RecordStyle::Csv, true, {}}), records);
    EXPECT_EQ(bytesOf(path), bytesOf(testenv::fixture(u"text/socios.csv"_s)));

    const QStringList lines = text::readLines(path);
    const text::RecordReader reader(layout, {text::RecordStyle::Csv});
    const auto read = reader.readAll(lines, 1);
    // The two sides are equal although the records built in memory were given no line number, so
    // the comparison does not take it into account.
    EXPECT_EQ(read, records);
    EXPECT_EQ(read[1].lineNumber(), 3);
}

TEST(RecordFiles, CsvValuesCannotBreakTheFieldStructure) {
    const text::RecordLayout layout{{u"A"_s, 6}, {u"B"_s, 2, Align::Right, FieldKind::Integer}};
    const text::RecordWriter writer(layout, {text::RecordStyle::Csv, false, {}});
    text::Record r(layout);
    r.set(u"A"_s, u"x;y"_s);
    r.set(u"B"_s, 5);
    // The ";" in the value becomes a ",", one character for another, so A keeps its six columns
    // and the line still splits into two cells.
    EXPECT_EQ(writer.line(r), u"x,y   ; 5"_s);
    EXPECT_EQ(writer.captionLine(), u"A-----;B-"_s);
    const text::RecordReader reader(layout, {text::RecordStyle::Csv});
    // The line ends before B, which has no value set for that case, so it reads as null and raises
    // no error.
    EXPECT_TRUE(reader.read(u"x,y   "_s, 4).value(u"B"_s).isNull());
}

// A CSV of fixed columns: each value written as it stands but where its
// field turns ";" into ",", and read back by its columns whatever quote
// marks or separators it holds; a line whose separators stand elsewhere (a
// spreadsheet saved it again) is read by them, its quoted cells as such.
TEST(RecordFiles, ACsvOfFixedColumnsReadsBackAsWritten) {
    text::RecordLayout layout{text::Field(u"A"_s, 6).read(text::ReadRule::AsRead),
                              text::Field(u"B"_s, 5).withSeparatorAsComma(),
                              {u"N"_s, 3, Align::Right, FieldKind::Integer},
                              text::Field(u"C"_s, 4)};
    // The call changes the layout itself and comes before the writer and the reader are made from
    // it. With widths of 6, 5, 3 and 4 the separators belong in columns 7, 13 and 17.
    layout.withCsvColumns();
    const text::RecordWriter writer(layout, {text::RecordStyle::Csv, false, {}});
    const text::RecordReader reader(layout, {text::RecordStyle::Csv});
    // In the third case A and C keep their ";" while B, which asks for it, turns its own into ",".
    // The line then has eight separators, and it is their columns that tell the three real ones
    // from the rest.
    const struct {
        QString a, b, c;
        QString linea, b2; // the line written; B as read when it is not b
    } casos[] = {
        {u"\"X\" Y"_s, u"P"_s, u"Q"_s, u"\"X\" Y ;P    ; 12;Q   "_s, {}},
        {u"\"AB"_s, u"\"\""_s, u"\""_s, u"\"AB   ;\"\"   ; 12;\"   "_s, {}},
        {u"a;b;c"_s, u"d;e"_s, u";;;;"_s, u"a;b;c ;d,e  ; 12;;;;;"_s, u"d,e"_s},
        {u"\"a;b\""_s, u"x"_s, u"\"y;\""_s, u"\"a;b\" ;x    ; 12;\"y;\""_s, {}},
        {u"\u00d1\u20ac"_s, {}, {}, u"\u00d1\u20ac    ;     ; 12;    "_s, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        text::Record r(layout);
        r.set(u"A"_s, c.a);
        r.set(u"B"_s, c.b);
        r.set(u"N"_s, 12);
        r.set(u"C"_s, c.c);
        const QString linea = writer.line(r);
        EXPECT_EQ(linea, c.linea);
        // The separators are where the layout puts them, so quote marks and further separators
        // count as part of the values and the line still holds four fields.
        EXPECT_TRUE(reader.byColumns(linea));
        EXPECT_EQ(reader.fieldsIn(linea), 4);
        // As written, and with the blanks after its last value trimmed.
        for (const QString& l : {linea, QString(linea).remove(QRegularExpression(u" +$"_s))}) {
            const text::Record leido = reader.read(l, 2);
            // A is read as it stands, with the blanks up to its six columns, so they are trimmed
            // before comparing; the other texts come without them.
            EXPECT_EQ(leido.text(u"A"_s).trimmed(), c.a);
            EXPECT_EQ(leido.text(u"B"_s), c.b2.isNull() ? c.b : c.b2);
            EXPECT_EQ(leido.integer(u"N"_s), 12);
            EXPECT_EQ(leido.text(u"C"_s), c.c);
        }
    }
    // Saved again by a spreadsheet: read by the separators.
    const struct {
        QString linea;
        QStringList valores; // A, B, C
    } guardadas[] = {
        {u"\"\"\"X\"\" Y\";\"P\";\"12\";\"Q\""_s, {u"\"X\" Y"_s, u"P"_s, u"Q"_s}},
        {u"X;\"P;Q\";12;R"_s, {u"X"_s, u"P;Q"_s, u"R"_s}},
        {u"X     ;P    ;12;R"_s, {u"X     "_s, u"P"_s, u"R"_s}},
    };
    for (const auto& g : guardadas) {
        SCOPED_TRACE(g.linea.toStdString());
        EXPECT_FALSE(reader.byColumns(g.linea));
        EXPECT_EQ(reader.fieldsIn(g.linea), 4);
        const text::Record leido = reader.read(g.linea, 2);
        // B gives back "P;Q" with its separator: the change to a comma belongs to writing and is
        // not applied when reading.
        EXPECT_EQ((QStringList{leido.text(u"A"_s), leido.text(u"B"_s), leido.text(u"C"_s)}),
                  g.valores);
        EXPECT_EQ(leido.integer(u"N"_s), 12);
    }
    // A quote never closed quotes nothing: the line still holds its four
    // fields, and is refused at the field the quote opens.
    EXPECT_EQ(reader.fieldsIn(u"X;\"P;12;R"_s), 4);
    // The doubled mark stands for one quote and closes nothing, so this cell stays open too. Its
    // marks then count as plain characters and the two separators make three fields.
    EXPECT_EQ(reader.fieldsIn(u"X;\"P\"\";12"_s), 3);
    try {
        reader.read(u"X;\"P;12;R"_s, 5);
        ADD_FAILURE() << "an unclosed quote read";
    } catch (const text::RecordError& e) {
        EXPECT_EQ(e.message(), u"L\u00ednea 5, campo B: abre unas comillas que no se cierran"_s);
    }
    // A field as wide as its value ends at its separator, the columns after
    // it where it puts them; its own ";" is written ",".
    text::RecordLayout ancho{
        {u"A"_s, 3}, text::Field(u"K"_s, 0).withSeparatorAsComma(), {u"B"_s, 4}};
    // K has a width of 0 and ends at the first separator after it, which is why a ";" of its own
    // has to be written as ",": "a;b" left as it is would end K after the "a".
    ancho.withCsvColumns();
    const text::RecordReader lectorAncho(ancho, {text::RecordStyle::Csv});
    for (const QString& k : {u"7"_s, u"0034"_s, u"a;b"_s}) {
        SCOPED_TRACE(k.toStdString());
        text::Record r(ancho);
        r.set(u"A"_s, u"\"x"_s);
        r.set(u"K"_s, k);
        r.set(u"B"_s, u"y;\""_s);
        const QString linea =
            text::RecordWriter(ancho, {text::RecordStyle::Csv, false, {}}).line(r);
        // With "0034" the separators stand at columns 4 and 9, and B takes the four columns from
        // 10 on. The ";" and the quote mark inside B are therefore read as part of its text, and
        // so is the unclosed mark in A.
        EXPECT_EQ(linea, u"\"x ;"_s + QString(k).replace(u';', u',') + u";y;\" "_s);
        ASSERT_TRUE(lectorAncho.byColumns(linea));
        const text::Record leido = lectorAncho.read(linea, 1);
        EXPECT_EQ((QStringList{leido.text(u"A"_s), leido.text(u"K"_s), leido.text(u"B"_s)}),
                  (QStringList{u"\"x"_s, QString(k).replace(u';', u','), u"y;\""_s}));
    }
    // A layout that does not keep its columns turns ";" in every value.
    text::RecordLayout partida{{u"A"_s, 3}, text::Field(u"B"_s, 3).withSeparatorAsComma()};
    // With no columns to go by, the line can be split at its separators alone, and "a;b" and "c;d"
    // written as they are would make four cells out of two.
    EXPECT_EQ(text::RecordWriter(partida, {text::RecordStyle::Csv, false, {}}).line([&] {
        text::Record r(partida);
        r.set(u"A"_s, u"a;b"_s);
        r.set(u"B"_s, u"c;d"_s);
        return r;
    }()),
              u"a,b;c,d"_s);
}

} // namespace
