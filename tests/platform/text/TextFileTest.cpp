#include "platform/text/TextFile.h"

#include "platform/text/Cp1252.h"

#include "tests/support/Nombres.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// The bytes read whole and, written to `path`, by the file's index.
void readWholeAndIndexed(const QByteArray& bytes, const QStringList& expected,
                         const QString& path) {
    EXPECT_EQ(text::decodeText(bytes, path).lines, expected);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    EXPECT_EQ(text::readText(path).lines, expected);
}

TEST(TextLines, LineEndsAreCrlfLfOrALoneCrAndTheLastMayHaveNone) {
    const struct {
        const char16_t* content;
        QStringList lines;
    } cases[] = {
        {u"a\r\nb\r\n", {u"a"_s, u"b"_s}},
        {u"a\r\nb", {u"a"_s, u"b"_s}},
        {u"a\nb\n", {u"a"_s, u"b"_s}},
        {u"a\r\n\r\nb", {u"a"_s, u""_s, u"b"_s}},
        {u"a  \r\n", {u"a  "_s}},
        {u"\r\n", {u""_s}},
        {u"", {}},
        {u"a\rb\r", {u"a"_s, u"b"_s}},
        {u"a\r\rb", {u"a"_s, u""_s, u"b"_s}},
        {u"a\rb\r\nc\nd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::splitLines(QString::fromUtf16(c.content)), c.lines)
            << QString::fromUtf16(c.content).toStdString();
}

// The message of a file not written: the path, then why; after a drive
// letter alone, one colon.
TEST(TextFile, TheMessageOfAFileNotWrittenNamesItAndSaysWhy) {
    const QString por = u"no queda espacio en el disco"_s;
    const struct {
        QString ruta;
        bool enCarpeta;
        QString mensaje;
    } casos[] = {
        {u"/datos/Nac15R1.Txt"_s, false,
         u"No se ha podido grabar el archivo /datos/Nac15R1.Txt: "_s + por},
        {u"/datos"_s, true, u"No se ha podido grabar el archivo en /datos: "_s + por},
        {u"Z:"_s, true, u"No se ha podido grabar el archivo en Z: "_s + por},
        {u"Z:"_s, false, u"No se ha podido grabar el archivo Z: "_s + por},
    };
    for (const auto& k : casos)
        EXPECT_EQ(text::notWrittenMessage(k.ruta, por, k.enCarpeta), k.mensaje);
}

TEST(TextFile, ReadsACp1252FileWithEnyeAndEuro) {
    const QStringList lines = text::readLines(testenv::fixture(u"text/lineas.txt"_s));
    EXPECT_EQ(lines, (QStringList{u"Año"_s, u"Peña Ñandú 5 €"_s, u"Señal"_s, u"última"_s}));
}

TEST(TextFile, TheBytesTellTheEncodingSoColumnsCountCharacters) {
    // A member line of a club file saved again by an editor: the code after
    // the name must stay in its columns whatever the encoding.
    const struct {
        const char* name;
        QByteArray bytes;
        text::Encoding encoding;
        QStringList lines;
    } cases[] = {
        {"cp1252",
         QByteArray("Pe\xF1"
                    "a  07\r\n"),
         text::Encoding::Cp1252,
         {u"Peña  07"_s}},
        {"utf-8 without mark",
         QByteArray("Pe\xC3\xB1"
                    "a  07\r\n"),
         text::Encoding::Utf8,
         {u"Peña  07"_s}},
        {"utf-8 with mark",
         QByteArray("\xEF\xBB\xBFPe\xC3\xB1"
                    "a  07\r\n"),
         text::Encoding::Utf8,
         {u"Peña  07"_s}},
        {"utf-8 mark, ascii",
         QByteArray("\xEF\xBB\xBF"
                    "26-1\r\n"),
         text::Encoding::Utf8,
         {u"26-1"_s}},
        {"utf-8 euro", QByteArray("\xE2\x82\xAC 5\r\n"), text::Encoding::Utf8, {u"€ 5"_s}},
        {"utf-16le",
         QByteArray("\xFF\xFE"
                    "\xD1\x00"
                    "a\x00\r\x00\n\x00",
                    10),
         text::Encoding::Utf16LE,
         {u"Ña"_s}},
        {"utf-16be",
         QByteArray("\xFE\xFF"
                    "\x00\xD1"
                    "\x00"
                    "a\x00\r\x00\n",
                    10),
         text::Encoding::Utf16BE,
         {u"Ña"_s}},
        // "Ã‘" as CP1252 bytes is valid UTF-8 for "Ñ"; a lone "Ñ" byte is not.
        {"cp1252 that is no utf-8",
         QByteArray("26-1\xD1\r\n\xC3\r\n"),
         text::Encoding::Cp1252,
         {u"26-1Ñ"_s, u"Ã"_s}},
        {"overlong form is no utf-8",
         QByteArray("\xC0\xAF\r\n"),
         text::Encoding::Cp1252,
         {u"À¯"_s}},
        {"surrogate is no utf-8",
         QByteArray("\xED\xA0\x80\r\n"),
         text::Encoding::Cp1252,
         {u"í\u00a0€"_s}},
        {"utf-8 cut in a sequence",
         QByteArray("Pe\xC3\xB1"
                    "a\xC3"),
         text::Encoding::Cp1252,
         {u"PeÃ±aÃ"_s}},
        // A UTF-8 file with a line left in CP1252: each line read by its own
        // bytes, so neither the accents nor the columns after them move.
        {"one line in cp1252 among utf-8",
         QByteArray("Pe\xC3\xB1"
                    "a  07\r\nMU\xD1OZ  08\r\nNi\xC3\xB1o  09\r\n"),
         text::Encoding::Cp1252,
         {u"Peña  07"_s, u"MUÑOZ  08"_s, u"Niño  09"_s}},
        // The bytes above ASCII past a line's first eight.
        {"utf-8 late in the line",
         QByteArray("GARCIA LOPEZ MU\xC3\x91OZ\r\n"),
         text::Encoding::Utf8,
         {u"GARCIA LOPEZ MUÑOZ"_s}},
        {"cp1252 late in the line",
         QByteArray("GARCIA LOPEZ 5 \x80\r\nGARCIA LOPEZ \xC3\r\n"),
         text::Encoding::Cp1252,
         {u"GARCIA LOPEZ 5 €"_s, u"GARCIA LOPEZ Ã"_s}},
        {"ascii", QByteArray("abc\tdef\r\n"), text::Encoding::Cp1252, {u"abc\tdef"_s}},
        {"last ctrl-z", QByteArray("a\r\nb\r\n\x1A"), text::Encoding::Cp1252, {u"a"_s, u"b"_s}},
    };
    for (const auto& c : cases) {
        const text::TextLines t = text::decodeText(c.bytes, u"f.txt"_s);
        EXPECT_EQ(t.encoding, c.encoding) << c.name;
        EXPECT_EQ(t.lines, c.lines) << c.name;
    }
}

// Each line is read in the encoding it was written in, whatever the file's
// other lines: as UTF-8 where its bytes form UTF-8 and what they read is text
// a person writes, else as CP1252; a line as long as its fixed-column record
// in CP1252 as CP1252. A CP1252 line whose accents happen to form UTF-8 moves
// no column.
TEST(TextFile, EachLineIsReadInTheEncodingItWasWrittenIn) {
    // A member record 20 characters long.
    constexpr int kRecord = 20;
    const struct {
        const char* name;
        QByteArray bytes;
        text::Encoding encoding;
        QStringList lines;
        int recordLength = 0;
    } cases[] = {
        {"utf-8 throughout",
         QByteArray("JOS\xC3\x89 PEREZ   0013\r\nPE\xC3\x91"
                    "A   0014\r\nABC   0015\r\n"),
         text::Encoding::Utf8,
         {u"JOSÉ PEREZ   0013"_s, u"PEÑA   0014"_s, u"ABC   0015"_s}},
        {"cp1252 throughout, one line of it utf-8 by accident",
         QByteArray("GARC\xCD"
                    "A LOPEZ   0012\r\nJOS\xC9\xA0PEREZ   0013\r\nMU\xD1OZ   0014\r\n"),
         text::Encoding::Cp1252,
         {u"GARCÍA LOPEZ   0012"_s, u"JOSÉ\u00a0PEREZ   0013"_s, u"MUÑOZ   0014"_s}},
        {"cp1252 throughout, another accidental pair",
         QByteArray("PE\xD1\xBA"
                    "A  07\r\nNI\xD1O  08\r\n26-1  09\r\nCA\xD1"
                    "ETE  10\r\n"),
         text::Encoding::Cp1252,
         {u"PEÑºA  07"_s, u"NIÑO  08"_s, u"26-1  09"_s, u"CAÑETE  10"_s}},
        // "JOSɠPEREZ" would be one column short.
        {"one cp1252 line, then one utf-8 by accident",
         QByteArray("MU\xD1OZ LOPEZ   0012\r\nJOS\xC9\xA0PEREZ   0013\r\n"),
         text::Encoding::Cp1252,
         {u"MUÑOZ LOPEZ   0012"_s, u"JOSÉ\u00a0PEREZ   0013"_s}},
        {"a caption and one line utf-8 by accident",
         QByteArray("SOCIOS   NUMERO\r\nJOS\xC9\xA0PEREZ   0013\r\n"),
         text::Encoding::Cp1252,
         {u"SOCIOS   NUMERO"_s, u"JOSÉ\u00a0PEREZ   0013"_s}},
        {"two lines utf-8 by accident beside two cp1252 ones",
         QByteArray("JOS\xC9\xA0PEREZ  07\r\nMU\xD1OZ  08\r\nPE\xD1\xBA"
                    "A  09\r\nCA\xD1"
                    "ETE  10\r\n"),
         text::Encoding::Cp1252,
         {u"JOSÉ\u00a0PEREZ  07"_s, u"MUÑOZ  08"_s, u"PEÑºA  09"_s, u"CAÑETE  10"_s}},
        // "Í" and a no-break blank form an accent mark over no letter of its
        // own; "E" and a combining acute accent is "É".
        {"an accent mark left over a letter is cp1252",
         QByteArray("MART\xCD\xA0GIL  07\r\nJOSE\xCC\x81 GIL  08\r\n"),
         text::Encoding::Cp1252,
         {u"MARTÍ\u00a0GIL  07"_s, u"JOSE\u0301 GIL  08"_s}},
        {"letters the code page lacks, in words of their own",
         QByteArray("\xC8\x98TEFAN POPESCU  07\r\n\xC5\x81UKASZ NOWAK  08\r\n\xC5\x81ukasz  09\r\n"
                    "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0  10\r\n"),
         text::Encoding::Utf8,
         {u"ȘTEFAN POPESCU  07"_s, u"ŁUKASZ NOWAK  08"_s, u"Łukasz  09"_s, u"Москва  10"_s}},
        {"utf-8 with one cp1252 line",
         QByteArray("\xC8\x98TEFAN  07\r\nMU\xD1OZ  08\r\nNi\xC3\xB1o  09\r\n"),
         text::Encoding::Cp1252,
         {u"ȘTEFAN  07"_s, u"MUÑOZ  08"_s, u"Niño  09"_s}},
        {"plain lines count for neither",
         QByteArray("a\r\nb\r\nJOS\xC9\xA0PEREZ\r\nc\r\nMU\xD1OZ\r\nPE\xD1"
                    "A\r\n"),
         text::Encoding::Cp1252,
         {u"a"_s, u"b"_s, u"JOSÉ\u00a0PEREZ"_s, u"c"_s, u"MUÑOZ"_s, u"PEÑA"_s}},
        // "É" and "…" would read "JOSɅ", a capital amid capitals: the
        // record's length tells.
        {"a line as long as its record in cp1252",
         QByteArray("JOS\xC9\x85 PEREZ       07\r\n\xC8\x98TEFAN POPESCU    08\r\n"),
         text::Encoding::Cp1252,
         {u"JOSÉ… PEREZ       07"_s, u"ȘTEFAN POPESCU    08"_s},
         kRecord},
        {"the same without a record",
         QByteArray("JOS\xC9\x85 PEREZ       07\r\n"),
         text::Encoding::Cp1252,
         {u"JOSÉ… PEREZ       07"_s}},
        {"a byte-order mark makes it utf-8",
         QByteArray("\xEF\xBB\xBFJOS\xC9\xA0PEREZ\r\n"),
         text::Encoding::Utf8,
         {u"JOS\u0260PEREZ"_s}},
        {"utf-16",
         QByteArray("\xFF\xFE"
                    "J\0\xC9\0\r\0\n\0\xD1\0",
                    12),
         text::Encoding::Utf16LE,
         {u"JÉ"_s, u"Ñ"_s}},
    };
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"reloj.txt"_s);
    for (const auto& c : cases) {
        const text::TextOptions options{.recordLength = c.recordLength};
        const text::TextLines t = text::decodeText(c.bytes, u"f.txt"_s, options);
        EXPECT_EQ(t.encoding, c.encoding) << c.name;
        EXPECT_EQ(t.lines, c.lines) << c.name;
        // Walked by its index, the file reads the same.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        const text::TextLines indexed = text::readText(ruta, options);
        EXPECT_EQ(indexed.encoding, c.encoding) << c.name;
        EXPECT_EQ(indexed.lines, c.lines) << c.name;
        // A reader that walks the file by itself, line by line.
        if (c.bytes.startsWith("\xEF\xBB\xBF") || c.bytes.startsWith("\xFF\xFE"))
            continue;
        QStringList lines;
        for (const QByteArray& line : c.bytes.split('\n'))
            if (!line.isEmpty())
                lines << text::decodeLine(line.chopped(1), c.recordLength);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// A file has one author and one encoding: a line shows which where one
// reading of it is no text a person writes (a CP1252 "É…" would read the
// phonetic "Ʌ", a UTF-8 "Ñ" the CP1252 "Ã‘"), and a line that reads as text
// either way ("Ñ…", "х" in UTF-8) is read as its file's other lines are,
// CP1252 when it stands alone. Each line alone, beside two lines written in
// CP1252 and beside two written in UTF-8, read whole, by its index and alone.
TEST(TextFile, ALineIsReadInItsEncodingAndOneThatReadsEitherWayAsItsFile) {
    enum Escrita { Cp1252, Utf8 };
    const struct {
        const char16_t* texto;
        Escrita escrita;
        bool either = false;
    } casos[] = {
        // CP1252 accents that happen to form UTF-8.
        {u"SUELTA SAN JOSÉ…", Cp1252},
        {u"NOÉ… GARCIA", Cp1252},
        {u"JOSÈ… 07", Cp1252},
        {u"FRANÇ… 08", Cp1252},
        {u"C/ Ó\u00a0105", Cp1252},
        {u"AGÜ· 14", Cp1252},
        {u"JOSÉ\u00a0PEREZ", Cp1252},
        {u"PEÑºA", Cp1252},
        {u"SAN Óº 07", Cp1252},
        {u"JOSÈº", Cp1252},
        {u"Ñ… 07", Cp1252, true},
        // Genuine UTF-8.
        {u"JOSÉ PEREZ", Utf8},
        {u"Niño", Utf8},
        {u"GARCÍA MUÑOZ", Utf8},
        {u"ȘTEFAN BĂLAN", Utf8},
        {u"Ștefan Bălan", Utf8},
        {u"ŁUKASZ WAŁĘSA", Utf8},
        {u"Jaś Wróbel", Utf8},
        {u"ČECH", Utf8},
        {u"Пётр Москва", Utf8},
        {u"Ελλάδα", Utf8},
        {u"Nguyễn Văn", Utf8},
        {u"“Peña” – 5 € …", Utf8},
        {u"JOSE\u0301 GARCI\u0301A", Utf8},
        {u"SÃO PAULO", Utf8},
        {u"в 5", Utf8},
        {u"х 07", Utf8, true},
    };
    const auto bytesDe = [](const QString& l, Escrita e) {
        return e == Utf8 ? l.toUtf8() : text::encodeCp1252(l);
    };
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"f.txt"_s);
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        const QByteArray bytes = bytesDe(texto, c.escrita);
        SCOPED_TRACE(texto.toStdString());
        // Alone, and beside two lines of each encoding.
        for (const std::optional<Escrita> vecinas :
             {std::optional<Escrita>(), std::optional(Cp1252), std::optional(Utf8)}) {
            const QStringList otras{u"MUÑOZ  08"_s, u"PEÑA  09"_s};
            QByteArray contenido = bytes + "\r\n";
            QStringList lineas{texto};
            if (vecinas) {
                for (const QString& l : otras)
                    contenido += bytesDe(l, *vecinas) + "\r\n";
                lineas << otras;
            }
            if (c.either) {
                const Escrita leida = vecinas.value_or(Cp1252);
                lineas[0] = leida == Utf8 ? QString::fromUtf8(bytes) : text::decodeCp1252(bytes);
            }
            SCOPED_TRACE(vecinas ? int(*vecinas) : -1);
            readWholeAndIndexed(contenido, lineas, ruta);
            if (!vecinas) {
                EXPECT_EQ(text::decodeLine(bytes), lineas[0]);
            }
        }
    }
}

// A fixed-column file in UTF-8 an editor trimmed of its trailing blanks:
// a line with two letters of two bytes is as long as its record in bytes,
// but its UTF-8 reading is the file's, and that of a "Í" (0x8D, which CP1252
// leaves undefined) the only one. Read the same as the whole file, trailing
// blanks aside.
TEST(TextFile, ATrimmedUtf8FixedColumnFileReadsAsTheWholeOne) {
    constexpr int kRegistro = 20;
    const QStringList casos[] = {
        {u"GARCÍA MUÑOZ    07"_s, u"ȘTEFAN BĂLAN    08"_s, u"PEREZ  09"_s},
        {u"ȘTEFAN BĂLAN    08"_s},
        {u"GARCÍA MUÑOZ    07"_s},
        {u"GARCÍA MUÑOZ    07"_s, u"MUÑOZ           10"_s},
    };
    for (const QStringList& lineas : casos) {
        SCOPED_TRACE(lineas.join(u'|').toStdString());
        QByteArray entero, recortado;
        for (const QString& l : lineas) {
            entero += l.leftJustified(kRegistro).toUtf8() + "\r\n";
            recortado += l.toUtf8() + "\r\n";
        }
        QStringList enteras;
        for (const QString& l : lineas)
            enteras << l.leftJustified(kRegistro);
        const text::TextOptions opciones{.recordLength = kRegistro};
        EXPECT_EQ(text::decodeText(entero, u"f.txt"_s, opciones).lines, enteras);
        const text::TextLines t = text::decodeText(recortado, u"f.txt"_s, opciones);
        EXPECT_EQ(t.lines, lineas);
        EXPECT_EQ(t.encoding, text::Encoding::Utf8);
    }
}

// The CP1252 lines whose accents happen to form UTF-8 ("É…" would read the
// phonetic "Ʌ", "Ó" and a no-break blank the Cyrillic "Ӡ"), and one that is
// no UTF-8: beside them a name in UTF-8 still reads as written, and they as
// they were written.
const QStringList kCp1252Patterns{u"SUELTA SAN JOSÉ…"_s, u"NOÉ… GARCIA"_s,   u"JOSÈ… 07"_s,
                                  u"FRANÇ… 08"_s,        u"C/ Ó\u00a0105"_s, u"AGÜ· 14"_s,
                                  u"MUÑOZ  08"_s};

struct Written {
    QString text;
    bool utf8 = true;
};

// The lines as a file holds them, read whole and by the file's index.
void readsAsWritten(const QList<Written>& lines, const QString& path) {
    QByteArray bytes;
    QStringList expected;
    for (const Written& l : lines) {
        bytes += (l.utf8 ? l.text.toUtf8() : text::encodeCp1252(l.text)) + "\r\n";
        expected << l.text;
    }
    readWholeAndIndexed(bytes, expected, path);
}

// Names written in UTF-8, each alone (by itself and as a file of one line),
// each in a file whose other lines are CP1252 ones that form UTF-8 by
// accident; together in a UTF-8 file, and with those CP1252 lines too.
void namesReadAsWritten(const QStringList& names, const QString& path) {
    QList<Written> utf8File{{u"GARCÍA MUÑOZ"_s}, {u"PEÑA ÁLVAREZ"_s}};
    QList<Written> cp1252;
    for (const QString& p : kCp1252Patterns)
        cp1252 << Written{p, false};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(text::decodeLine(name.toUtf8()), name);
        readsAsWritten({{name}}, path);
        QList<Written> mixed = cp1252;
        mixed.insert(3, Written{name});
        readsAsWritten(mixed, path);
        utf8File << Written{name};
    }
    readsAsWritten(utf8File, path);
    readsAsWritten(utf8File + cp1252, path);
}

// A genuine UTF-8 line reads as UTF-8 whatever the script of its letters:
// the names of fanciers of alphabets beyond a federation's usual ones, and
// of the usual ones beside.
TEST(TextFile, ANameReadsAsWrittenWhateverItsScript) {
    QTemporaryDir dir;
    namesReadAsWritten(nombres::deOtrosAlfabetos() + nombres::deLosDeSiempre(),
                       dir.filePath(u"socios.csv"_s));
}

// The same for names made of the letters of each script Unicode gives
// letters: words of two to six of its letters past ASCII (with a mark of
// its own now and then), all capitals, all small, capitalised or of a
// script without case.
TEST(TextFile, NamesOfEveryScriptReadAsWritten) {
    struct Letters {
        QList<char32_t> upper, lower, caseless, marks;
    };
    std::map<QChar::Script, Letters> scripts;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited ||
            script == QChar::Script_Unknown)
            continue;
        Letters& l = scripts[script];
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
            l.upper << c;
            break;
        case QChar::Letter_Lowercase:
            l.lower << c;
            break;
        case QChar::Letter_Other:
            l.caseless << c;
            break;
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
            l.marks << c;
            break;
        default:
            break;
        }
    }
    std::mt19937 random(217);
    const auto pick = [&](const QList<char32_t>& from) {
        return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random)];
    };
    const auto between = [&](int a, int b) { return std::uniform_int_distribution(a, b)(random); };
    QTemporaryDir dir;
    qsizetype tried = 0;
    for (const auto& [script, l] : scripts) {
        QList<const QList<char32_t>*> forms;
        for (const QList<char32_t>* f : {&l.upper, &l.lower, &l.caseless})
            if (!f->isEmpty())
                forms << f;
        if (forms.isEmpty())
            continue;
        SCOPED_TRACE(int(script));
        QStringList names;
        for (int n = 0; n < 4; ++n) {
            QList<char32_t> name;
            for (int w = between(1, 3); w > 0; --w) {
                if (!name.isEmpty())
                    name << U' ';
                const QList<char32_t>& form = *forms[between(0, int(forms.size()) - 1)];
                const bool capitalised = &form == &l.lower && !l.upper.isEmpty() && between(0, 1);
                for (int k = between(2, 6), first = k; k > 0; --k) {
                    name << pick(capitalised && k == first ? l.upper : form);
                    if (!l.marks.isEmpty() && between(0, 3) == 0)
                        name << pick(l.marks);
                }
            }
            names << QString::fromUcs4(name.constData(), name.size());
        }
        namesReadAsWritten(names, dir.filePath(u"socios.csv"_s));
        ++tried;
    }
    EXPECT_GT(tried, 100);
}

TEST(TextFile, ControlCharactersAreNoTextAndTheRefusalNamesFileAndLine) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char16_t* problem;
    } cases[] = {
        {"nul", QByteArray("ab\r\nc\0d\r\n", 8), u"la línea 2"},
        {"binary", QByteArray("\x01\x02\x03\xFF", 4), u"la línea 1"},
        {"lf ends count", QByteArray("a\nb\nc\x07\n"), u"la línea 3"},
        {"lone cr ends count", QByteArray("a\rb\x1B"), u"la línea 2"},
        {"ctrl-z not last", QByteArray("a\x1A\r\nb\r\n"), u"la línea 1"},
        {"two ctrl-z", QByteArray("a\r\n\x1A\x1A"), u"la línea 2"},
        {"del", QByteArray("a\x7F\r\n"), u"la línea 1"},
        {"utf-16 without mark", QByteArray("a\0b\0", 4), u"la línea 1"},
        {"utf-16 with nul",
         QByteArray("\xFF\xFE"
                    "a\0\0\0",
                    6),
         u"la línea 1"},
        {"utf-16 odd length",
         QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         u"UTF-16"},
        {"utf-8 mark, then no utf-8",
         QByteArray("\xEF\xBB\xBF"
                    "Pe\xF1"
                    "a\r\n"),
         u"UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            text::decodeText(c.bytes, u"/x/SOCIOS24.TIR"_s);
            ADD_FAILURE() << c.name << ": read";
        } catch (const text::FileError& e) {
            EXPECT_EQ(e.path(), u"/x/SOCIOS24.TIR"_s) << c.name;
            EXPECT_TRUE(e.problem().startsWith(u"No es un archivo de texto"_s)) << c.name;
            EXPECT_TRUE(e.problem().contains(QString::fromUtf16(c.problem)))
                << c.name << ": " << e.problem().toStdString();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"SOCIOS24.TIR"_s)) << c.name;
        }
    }
}

// A printout breaks its pages with form feeds: read as one, each leaves its
// line as it stands without it; read as any other file, it is no text.
TEST(TextFile, AFormFeedIsAPageBreakWhenAskedAndNoTextElse) {
    const QByteArray bytes("uno\r\n\x0c"
                           "dos\r\n\x0c\r\ntres\x0c\r\n");
    const text::TextLines t = text::decodeText(bytes, u"censo.prn"_s, {.pageBreaks = true});
    EXPECT_EQ(t.lines, (QStringList{u"uno"_s, u"dos"_s, QString(), u"tres"_s}));
    EXPECT_THROW(text::decodeText(bytes, u"censo.prn"_s), text::NotTextError);
    EXPECT_THROW(
        text::decodeText(QByteArray("a\x0c\0\r\n", 5), u"censo.prn"_s, {.pageBreaks = true}),
        text::NotTextError);
    // The index of the file reads it alike.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"censo.prn"_s);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const text::TextIndex indice(ruta, {.pageBreaks = true});
    QStringList lineas;
    for (qsizetype i = 0; i < indice.size(); ++i)
        lineas << indice.line(i);
    EXPECT_EQ(lineas, t.lines);
    EXPECT_THROW(text::TextIndex{ruta}, text::NotTextError);
}

TEST(TextFile, TellsWhetherTheLastLineHadItsEnd) {
    const struct {
        QByteArray bytes;
        qsizetype lines;
        bool ended, crlf;
    } cases[] = {
        {"a\r\nb\r\n", 2, true, true},
        {"a\r\nb", 2, false, false},
        {"a\r\nb\n", 2, true, false},
        {"a\r\nb\r", 2, true, false},
        {"a\r\nb\x1A", 2, false, false},
        {"a\r\n\x1A", 1, true, true},
        {"", 0, true, true},
        {"\xEF\xBB\xBF", 0, true, true},
        {"a\r\n\r\n", 2, true, true},
    };
    for (const auto& c : cases) {
        const text::TextLines t = text::decodeText(c.bytes, u"f.txt"_s);
        EXPECT_EQ(t.lines.size(), c.lines) << c.bytes.toStdString();
        EXPECT_EQ(t.lastLineEnded, c.ended) << c.bytes.toStdString();
        EXPECT_EQ(t.lastLineCrLf, c.crlf) << c.bytes.toStdString();
    }
}

TEST(TextFile, ReadsAUtf8FileFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"socios.txt"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0002 Pe\xC3\xB1"
            "a\r\n0003 Ni\xC3\xB1o");
    f.close();
    const text::TextLines t = text::readText(path);
    EXPECT_EQ(t.lines, (QStringList{u"0002 Peña"_s, u"0003 Niño"_s}));
    EXPECT_FALSE(t.lastLineEnded);
    EXPECT_EQ(text::readLines(path), t.lines);
}

TEST(TextFile, AMissingFileIsReportedWithItsPath) {
    try {
        text::readLines(u"/no/such/folder/file.txt"_s);
        FAIL() << "no error";
    } catch (const text::FileError& e) {
        EXPECT_EQ(e.path(), u"/no/such/folder/file.txt"_s);
    }
}

// A letter the code page lacks is written as the nearest one it holds, "?"
// where none is near, and each line so written is noted by its changed
// words, the whole line where its words did not stay one for one.
TEST(TextFile, WritesCp1252WithCrlfAfterEveryLineAndNotesTheNearestLetters) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    const QList<text::ChangedLine> changed = text::writeLines(
        path, {u"Año €"_s, u""_s, u"Ωmega"_s, u"0301 ȘTEFAN GIL ŁUKASZ  "_s, u"łódź\u2003x"_s,
               // Fixed columns: "07" stays in its column however the
               // letters before it are written.
               u"JOSE\u0301 GIL  07"_s, u"PEPE \U0001F54A  07"_s, u"JOSE\u0301GIL07"_s});
    EXPECT_EQ(bytesOf(path), QByteArray("A\xF1o \x80\r\n\r\n?mega\r\n0301 STEFAN GIL LUKASZ  \r\n"
                                        "l\xF3"
                                        "dz x\r\n"
                                        "JOS\xC9  GIL  07\r\n"
                                        "PEPE ?   07\r\n"
                                        "JOS\xC9GIL07 \r\n"));
    // A letter composed with its accent is written as it is: not named.
    ASSERT_EQ(changed.size(), 4);
    EXPECT_EQ(changed[3].line, 7);
    const auto seen = [](const text::ChangedLine& c) {
        return QStringList{QString::number(c.line), c.whole, c.written};
    };
    EXPECT_EQ(seen(changed[0]), (QStringList{u"3"_s, u"Ωmega"_s, u"?mega"_s}));
    EXPECT_EQ(seen(changed[1]), (QStringList{u"4"_s, u"ȘTEFAN ŁUKASZ"_s, u"STEFAN LUKASZ"_s}));
    EXPECT_EQ(seen(changed[2]), (QStringList{u"5"_s, u"łódź\u2003x"_s, u"lódz x"_s}));
    EXPECT_EQ(text::changedLineNotes(changed).value(1),
              u"Letras cambiadas en la línea 4: \"ȘTEFAN ŁUKASZ\" escrito \"STEFAN LUKASZ\""_s);
}

TEST(TextFile, AWriterThatIsNotClosedLeavesTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    text::writeLines(path, {u"old"_s});
    {
        text::TextFileWriter writer(path);
        writer.writeLine(u"new"_s);
        // an export that fails here never calls close()
    }
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
    text::TextFileWriter writer(path);
    writer.writeLine(u"new"_s);
    writer.close();
    EXPECT_EQ(bytesOf(path), QByteArray("new\r\n"));
}

TEST(TextFile, AFileThatCannotBeCreatedIsReported) {
    EXPECT_THROW(text::TextFileWriter(u"/no/such/folder/out.txt"_s), text::FileError);
}

} // namespace

// The index reads every file as its bytes decoded in memory read, or
// refuses it with the same words: each case written to disk and read both
// ways.
TEST(TextIndex, ReadsEveryLineAsReadTextOrRefusesAlike) {
    // A long file whose pieces end inside a line, one of them inside a
    // two-byte UTF-8 character.
    QByteArray largo;
    while (largo.size() < (1 << 20) - 1)
        largo += "linea de un fichero largo\r\n";
    largo.truncate((1 << 20) - 1);
    largo += "\xC3\xB1 fin\r\n";
    QByteArray largoCp = largo;
    largoCp.replace("\xC3\xB1", "\xF1");
    // Lines past many of the index's marks, ended every way, a CR LF split
    // by a mark's block.
    QByteArray marcas;
    for (int i = 0; i < 3 * text::TextIndex::kLinesPerMark + 5; ++i)
        marcas += QByteArray::number(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    // Lines of every length about eight bytes, ended every way, past the marks.
    QByteArray anchas;
    for (int i = 0; i < 3 * text::TextIndex::kLinesPerMark; ++i)
        anchas += QByteArray(i % 19, 'x') + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    // A CP1252 file whose first piece holds lines that happen to form UTF-8
    // and whose others, past it, do not.
    QByteArray accidental("JOS\xC9\xA0PEREZ   0013\r\nPE\xD1\xBA"
                          "A   0014\r\n");
    while (accidental.size() < (1 << 20) + 10)
        accidental += "GARCIA LOPEZ    0012\r\n";
    accidental += "MU\xD1OZ   0015\r\nCA\xD1"
                  "ETE   0016\r\nNI\xD1O   0017\r\n";
    QByteArray marcas16("\xFF\xFE", 2);
    for (const char c : marcas)
        marcas16 += QByteArray(1, c) + QByteArray(1, '\0');
    const QByteArray casos[] = {
        "a\r\nb\r\n",
        "a\r\nb",
        "a\nb\n\n",
        "a\rb\r\nc\nd",
        "a\r\rb\r",
        "",
        "\r\n",
        "a\r\nb\r\n\x1A",
        "a\r\nb\x1A",
        "a\x1A\r\nb\r\n",
        "a\r\nb\x01c\r\nd\x02\r\n",
        "\xEF\xBB\xBFNi\xC3\xB1o\r\n",
        "\xEF\xBB\xBFNi\xF1o\r\n",
        "Ni\xC3\xB1o\r\n",
        "Ni\xF1o \x80\r\n",
        "Ni\xC3\xB1o\r\nMU\xD1"
        "OZ\rPe\xC3\xB1"
        "a",
        QByteArray("\xFF\xFEN\0i\0\xF1\0o\0\r\0\n\0b\0", 18),
        QByteArray("\xFE\xFF\0N\0\r\0\n\0\x1A", 10),
        QByteArray("\xFF\xFEN\0i", 5),
        largo,
        largoCp,
        accidental,
        marcas,
        marcas + "fin",
        marcas16,
        anchas,
    };
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"f.txt"_s);
    int n = 0;
    for (const QByteArray& bytes : casos) {
        SCOPED_TRACE(++n);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        std::optional<text::TextLines> entero;
        QString error;
        try {
            entero = text::decodeText(bytes, ruta);
        } catch (const text::FileError& e) {
            error = e.problem();
        }
        try {
            const text::TextIndex indice(ruta);
            ASSERT_TRUE(entero) << error.toStdString();
            QStringList lineas;
            for (qsizetype i = 0; i < indice.size(); ++i)
                lineas << indice.line(i);
            EXPECT_EQ(lineas, entero->lines);
            EXPECT_EQ(indice.lastLineEnded(), entero->lastLineEnded);
            EXPECT_EQ(indice.lastLineCrLf(), entero->lastLineCrLf);
            EXPECT_EQ(indice.encoding(), entero->encoding);
            // Lines asked again out of order, backwards, read the same.
            for (qsizetype i = indice.size() - 1; i >= 0; i -= 7)
                EXPECT_EQ(indice.line(i), entero->lines[i]) << i;
            if (indice.size() > 1) {
                EXPECT_EQ(indice.line(0), entero->lines.first());
            }
        } catch (const text::FileError& e) {
            EXPECT_FALSE(entero);
            EXPECT_EQ(e.problem(), error);
        }
    }
}

// Kept, a line damaged by a control character is read as it stands and
// named, for the reader to leave it out; a file whose first line holds
// one, or most lines, or its last without a line end, is still no text.
TEST(TextIndex, KeepsAFewLinesHoldingControlCharactersButNoBinaryFile) {
    const struct {
        const char* que;
        QByteArray bytes;
        QList<qsizetype> deControl; // the lines kept that hold one
        qsizetype rechazo;          // else the line the refusal names
    } casos[] = {
        {"one nul line", QByteArray("a\r\nb\0c\r\nd\r\n", 11), {2}, 0},
        {"two of five", QByteArray("a\r\n\0\r\nc\r\n\x01\x02\r\ne\r\n", 16), {2, 4}, 0},
        {"none", QByteArray("a\r\nb\r\n"), {}, 0},
        {"the first line", QByteArray("\0a\r\nb\r\nc\r\n", 10), {}, 1},
        {"most lines", QByteArray("a\r\n\0\r\n\x01\r\n", 9), {}, 2},
        {"the last, cut", QByteArray("a\r\nb\r\nc\r\nd\0", 11), {}, 4},
        {"no line end", QByteArray("PK\x03\x04\0\0\x14\0", 8), {}, 1},
    };
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"f.txt"_s);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        try {
            const text::TextIndex t(ruta, {.keepControlLines = true});
            EXPECT_EQ(c.rechazo, 0);
            EXPECT_EQ(t.controlLines(), c.deControl);
            for (qsizetype i = 0; i < t.size(); ++i)
                EXPECT_EQ(text::hasControlCharacter(t.line(i)), c.deControl.contains(i + 1)) << i;
        } catch (const text::NotTextError& e) {
            EXPECT_EQ(e.line(), c.rechazo) << e.problem().toStdString();
        }
        // Unless kept, any such line makes the file no text.
        if (!c.deControl.isEmpty() || c.rechazo > 0) {
            EXPECT_THROW(text::TextIndex{ruta}, text::NotTextError);
        }
    }
}

// A line no exchange file has refuses the file before it is read whole,
// naming the line, by the index and by readText; one just under the bound
// is read.
TEST(TextIndex, RefusesALineTooLongToRead) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"f.txt"_s);
    const auto escribir = [&](qint64 largo) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a\r\n");
        f.write(QByteArray(largo, 'x'));
        f.write("\r\n");
    };
    escribir(text::TextIndex::kMaxLineBytes);
    EXPECT_EQ(text::TextIndex(ruta).line(1).size(), text::TextIndex::kMaxLineBytes);
    EXPECT_EQ(text::readLines(ruta).value(1).size(), text::TextIndex::kMaxLineBytes);
    escribir(text::TextIndex::kMaxLineBytes + 1);
    for (const bool indice : {true, false}) {
        SCOPED_TRACE(indice);
        try {
            if (indice)
                text::TextIndex{ruta};
            else
                text::readLines(ruta);
            ADD_FAILURE() << "read";
        } catch (const text::LineTooLongError& e) {
            EXPECT_EQ(e.line(), 2);
            EXPECT_EQ(e.problem(), u"No es un archivo de texto (la línea 2 es demasiado larga)"_s);
        }
    }
}
