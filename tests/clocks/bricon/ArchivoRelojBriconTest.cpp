/*
 * Feeds hand-made Bricon files to the two parsers of clock files and compares the resulting rows
 * column by column. A binary clock file goes through two steps: leerArchivoRelojBricon splits it
 * into header and records, and filasArchivoBricon filters those by typed race or by the member's
 * rings and works out the arrival day. The reading file takes one step, since leerArchivoBri
 * parses and filters in the same call. Both paths end in FilaBricon rows and a problem that tests
 * false when the file was read to its end.
 */
#include "clocks/bricon/ArchivoRelojBricon.h"

#include "clocks/common/ArchivoNoValido.h"
#include "tests/clocks/bricon/ArchivosBricon.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace relojes;
namespace bt = bricontest;

namespace {

// Arrival days count from this date: 170526 is day 1 and 180526 is day 2.
const QDate kConcurso(2026, 5, 17);

// Turns the rows into plain texts, so one comparison covers their number, their order and each
// column.
QList<QStringList> columnas(const QList<FilaBricon>& filas) {
    QList<QStringList> r;
    for (const FilaBricon& f : filas) {
        r << f.columnas();
    }
    return r;
}

// Race 3 typed in the tab. In the BRI layout: a filler of blanks, 0x00 and
// 0x01 with two "0" blocks in a row, then the marker and the records.
TEST(ArchivoRelojBricon, TheBriLayoutListsTheRecordsOfTheTypedRaces) {
    // The length is passed because the literal starts with a zero byte, which would otherwise end
    // it at once. The 0x01 bytes belong to the filler here: in this layout the marker is 0xDF, and
    // stopping at 0x01 would misplace the records.
    const QByteArray relleno =
        QByteArray("\x00\x01 \x01", 4) + bt::bloque(60) + bt::bloque(60) + QByteArray(" \x00", 2);
    // The zero byte inside the chip has to come out as a blank, "AB CD", without cutting the text
    // there.
    QByteArray chipConCero("AB\0CD", 5);
    const QByteArray b = bt::archivoReloj(
        "bri Speedy", true, relleno, '\xDF',
        {bt::registro("A1B2C3D4", "ES", "21-0000520", 'H', "00000003", "170526", "143012", '1'),
         bt::registro("E5F6", "es", "21-0000007", 'M', "00000003", "", "", '2'),
         bt::registro("BLANK", "ES", "21-0000008", 'M', "        ", "170526", "143012", '1'),
         bt::registro("ZERO", "ES", "21-0000009", 'M', "00000000", "170526", "143012", '1'),
         bt::registro("OTHER", "ES", "21-0000010", 'M', "00000004", "170526", "143012", '1'),
         bt::registro("STATUS3", "ES", "21-0000011", 'M', "00000003", "170526", "143012", '3'),
         bt::registro(chipConCero, "FR", "21-0000012", 'M', "00000003", "180526", "063000", '1'),
         bt::registro("SHORT", "ES", "21-0000013", 'M', "00000003", "170526", "143012", '1')
             .left(100)});
    const ArchivoRelojBricon a = leerArchivoRelojBricon(b);
    // The name starts with "bri" in small letters and still chooses the BRI layout.
    EXPECT_TRUE(a.bri);
    EXPECT_EQ(a.nombre, u"bri Speedy          "_s);
    EXPECT_EQ(a.version, u"V 2.10  "_s);
    EXPECT_EQ(a.licencia, u"LIC 555 GARCIA     "_s);
    // Seven of the eight records are whole. The last is cut to 100 of its 128 bytes and is dropped
    // without a problem being raised.
    ASSERT_EQ(a.registros.size(), 7); // the short last one does not count

    // The empty list of rings leaves nothing out in this layout; the typed race alone decides.
    // "00000003" matches 3, while a blank code, zeros, race 4 and status 3 are left out, so three
    // rows remain.
    const ListaArchivoBricon l = filasArchivoBricon(a, kConcurso, {3}, {});
    EXPECT_FALSE(l.problema);
    // A record of status 2 has no arrival and shows a single blank for time and for day. The last
    // column joins sex and status.
    const QList<QStringList> esperado{
        {u"1"_s, u"Esp"_s, u"21-0000520"_s, u"A1B2C3D4"_s, u"14:30:12"_s, u"1"_s, u"00000003"_s,
         u"H,1"_s},
        {u"2"_s, u"Esp"_s, u"21-0000007"_s, u"E5F6    "_s, u" "_s, u" "_s, u"00000003"_s, u"M,2"_s},
        {u"3"_s, u"FR"_s, u"21-0000012"_s, u"AB CD   "_s, u"06:30:00"_s, u"2"_s, u"00000003"_s,
         u"M,1"_s}};
    EXPECT_EQ(columnas(l.filas), esperado);

    // With no race typed nothing is listed, not even the code of zeros.
    EXPECT_TRUE(filasArchivoBricon(a, kConcurso, {}, {}).filas.isEmpty());
}

// The plain layout: 0x01 is its marker; records of the member's rings and of
// a race above 0, whatever the boxes hold; the arrival's year is the race's.
TEST(ArchivoRelojBricon, ThePlainLayoutListsTheMembersPigeonsOfAnyRace) {
    // The length is passed here too, for the zero byte at the front. The filler's blocks are 56
    // bytes long instead of 60, and none of its bytes is the marker 0x01.
    const QByteArray relleno = QByteArray("\x00 ", 2) + bt::bloque(56) + bt::bloque(56);
    // The year digits "zz" are not read: with the race's year, 1805 is 18 May 2026, day 2. C2
    // falls because its ring is not the member's and C3 because its race is 0.
    const QByteArray b = bt::archivoReloj(
        "Little", false, relleno, '\x01',
        {bt::registro("C1", "ES", "21-0000520", 'H', "00000007", "1805zz", "101010", '1'),
         bt::registro("C2", "ES", "21-0000999", 'M', "00000007", "1805zz", "101010", '1'),
         bt::registro("C3", "ES", "21-0000520", 'M', "00000000", "1805zz", "101010", '1'),
         bt::registro("C4", "PT", "21-0000007", 'M', "00000012", "", "", '2')});
    const ArchivoRelojBricon a = leerArchivoRelojBricon(b);
    EXPECT_FALSE(a.bri);
    EXPECT_EQ(a.licencia, u"LIC 555 GARCIA PLAIN  "_s);
    // Rings match without their leading zeros, so "21-520" finds 21-0000520. The typed race 3
    // plays no part, and races 7 and 12 are both listed, shown as numbers and not as the
    // eight-digit code.
    const ListaArchivoBricon l = filasArchivoBricon(a, kConcurso, {3}, {u"21-520"_s, u"21-7"_s});
    const QList<QStringList> esperado{
        {u"1"_s, u"Esp"_s, u"21-0000520"_s, u"C1      "_s, u"10:10:10"_s, u"2"_s, u"7"_s, u"H,1"_s},
        {u"2"_s, u"PT"_s, u"21-0000007"_s, u"C4      "_s, u" "_s, u" "_s, u"12"_s, u"M,2"_s}};
    EXPECT_EQ(columnas(l.filas), esperado);
}

// Offsets are not bounded: records past byte 32,767 are read like the others.
TEST(ArchivoRelojBricon, AFileLongerThan32KBIsReadToItsEnd) {
    // Each record takes 128 bytes, so 300 of them are 38,400. With 256 bytes of header, 1,000 of
    // filler and the marker, the file has 39,657.
    QList<QByteArray> registros;
    for (int i = 0; i < 300; ++i) {
        registros << bt::registro("C", "ES", "21-0000520", 'M', "3", "170526", "120000", '1');
    }
    const QByteArray b = bt::archivoReloj("BRI", true, QByteArray(1000, ' '), '\xDF', registros);
    // Guards the test itself: at least one whole record must lie beyond the largest signed 16-bit
    // offset, or the test would prove nothing.
    ASSERT_GT(b.size(), 32767 + 128);
    const ListaArchivoBricon l = filasArchivoBricon(leerArchivoRelojBricon(b), kConcurso, {3}, {});
    ASSERT_EQ(l.filas.size(), 300);
    EXPECT_EQ(l.filas.last().orden, u"300"_s);
}

TEST(ArchivoRelojBricon, AScanThatReachesTheEndListsNothingButReadsTheHeader) {
    // The filler and the marker are both blanks, so no 0xDF is ever found and the scan runs off
    // the end.
    const ArchivoRelojBricon a =
        leerArchivoRelojBricon(bt::archivoReloj("BRI", true, " ", ' ', {}));
    EXPECT_TRUE(a.registros.isEmpty());
    EXPECT_EQ(a.version, u"V 2.10  "_s);
    // Three bytes are less than the header alone, and still give an empty list.
    EXPECT_TRUE(leerArchivoRelojBricon(QByteArray("BRI")).registros.isEmpty());
}

// An arrival whose date or time is none stops the reading at its record.
TEST(ArchivoRelojBricon, AnUnreadableArrivalNamesItsRecord) {
    // The first record has status 2 and so needs no arrival or race date; that is why the problem
    // always falls on record 2, counted from 1. Without a race date a good arrival cannot be given
    // a day, and the problem has its own type.
    const struct {
        const char* nombre;
        QByteArray fecha, hora;
        QDate concurso;
        ProblemaBricon::Tipo tipo;
    } casos[] = {
        {"day 32", "320526", "120000", kConcurso, ProblemaBricon::Tipo::Registro},
        {"hour 24", "170526", "240000", kConcurso, ProblemaBricon::Tipo::Registro},
        {"letters", "17AB26", "120000", kConcurso, ProblemaBricon::Tipo::Registro},
        {"no race date", "170526", "120000", QDate(), ProblemaBricon::Tipo::FechaConcurso},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const QByteArray b = bt::archivoReloj(
            "BRI", true, "", '\xDF',
            {bt::registro("C1", "ES", "21-0000520", 'M', "3", "170526", "120000", '2'),
             bt::registro("C2", "ES", "21-0000520", 'M', "3", k.fecha, k.hora, '1')});
        const ListaArchivoBricon l =
            filasArchivoBricon(leerArchivoRelojBricon(b), k.concurso, {3}, {});
        EXPECT_EQ(l.problema.tipo, k.tipo);
        EXPECT_EQ(l.problema.registro, 2);
        // The first record was readable, yet it is not listed either: a problem empties the whole
        // list.
        EXPECT_TRUE(l.filas.isEmpty());
    }
}

// The ".Bri" reading file in both of its forms.
TEST(ArchivoRelojBricon, BothFormsOfTheReadingFileAreRead) {
    // Record fields: chip 2-9, country 10-11, ring 13-22, race number 23
    // (signature form) or 31 (comma form), date 39-44, time 45-50, status 51.
    const auto campos = [](char carrera, int pos, const QByteArray& fecha, char estado) {
        // The positions named above count from 1 and the indexes from 0, so the date at 39 is
        // index 38 and the status at 51 is index 50.
        QByteArray r = QByteArray("PCHIP0001ES 21-0000520").leftJustified(51, ' ');
        r[pos - 1] = carrera;
        // An empty date is padded to six blanks first. Replacing six bytes with none would shorten
        // the record and shift the time and the status.
        r.replace(38, 6, fecha.leftJustified(6, ' '));
        r.replace(44, 6, "101112");
        r[50] = estado;
        return r;
    };
    // The version starts at byte 126 and the licence at 131, which with its 25 characters puts the
    // 0xDF at byte 156.
    QByteArray firma = QByteArray("xBri clock").leftJustified(126, ' ') + "V1.23" +
                       QByteArray("LIC 555").leftJustified(25, ' ');
    firma += "\xDF";
    // Race 3 is typed, so the blank race and race 4 are left out. The last record has no date and
    // status 2: its time is shown as 00:00:00 although the field holds 101112, and its day as a
    // blank.
    const QList<QByteArray> enFirma{campos('3', 23, "170526", '1'), campos(' ', 23, "170526", '1'),
                                    campos('4', 23, "170526", '1'), campos('3', 23, "", '2')};
    for (const QByteArray& r : enFirma) {
        firma += r.leftJustified(51, ' ') + QByteArray(128 - 51, '.');
    }
    firma += "\r\n";

    // In the comma form the first line gives the name and, in its third field, the licence. The
    // second line is skipped and the records follow, where a line starting with Q is passed over.
    QByteArray coma = "HNombre del reloj,x,LIC 555 COMMA\r\nskipped\r\n";
    coma += campos('3', 31, "180526", '1') + "\r\n";
    coma += campos('5', 31, "180526", '1') + "\r\n";
    coma += "Q not a record\r\n";
    coma += campos('3', 31, "", '2') + "\r\n";
    // The clock's name typed with accents, the file saved again in UTF-8 or
    // not: read by the one rule of every text.
    QByteArray comaCp1252 = coma;
    // The literal is split after \xF1 because the next letter, "a", is a hexadecimal digit and
    // would be taken into the escape.
    comaCp1252.replace("HNombre del reloj", "HPe\xF1"
                                            "a Ca\xF1os reloj");
    QByteArray comaUtf8 = coma;
    comaUtf8.replace("HNombre del reloj", "HPe\xC3\xB1"
                                          "a Ca\xC3\xB1os reloj");

    const struct {
        const char* nombre;
        QByteArray bytes;
        bool firma;
        QString cabecera, version, licencia;
        QList<QStringList> filas;
    } casos[] = {
        {"signature",
         firma,
         true,
         u"xBri clock          "_s,
         u"V1.23"_s,
         u"LIC 555                  "_s,
         {{u"1"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"10:11:12"_s, u"1"_s, u"3"_s, {}},
          {u"2"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"00:00:00"_s, u" "_s, u"3"_s, {}}}},
        {"comma",
         coma,
         false,
         u"Nombre del relo"_s,
         u"3.1.4"_s,
         u"LIC 555 COMMA"_s,
         {{u"1"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"10:11:12"_s, u"2"_s, u"3"_s, {}},
          {u"2"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"00:00:00"_s, u" "_s, u"3"_s, {}}}},
        {"comma, cp1252 name",
         comaCp1252,
         false,
         u"Peña Caños relo"_s,
         u"3.1.4"_s,
         u"LIC 555 COMMA"_s,
         {{u"1"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"10:11:12"_s, u"2"_s, u"3"_s, {}},
          {u"2"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"00:00:00"_s, u" "_s, u"3"_s, {}}}},
        {"comma, utf-8 name",
         comaUtf8,
         false,
         u"Peña Caños relo"_s,
         u"3.1.4"_s,
         u"LIC 555 COMMA"_s,
         {{u"1"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"10:11:12"_s, u"2"_s, u"3"_s, {}},
          {u"2"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s, u"00:00:00"_s, u" "_s, u"3"_s, {}}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The version passed in is used only by the comma form; the signature form carries its
        // own, V1.23. The comma form's name is cut to 15 characters after decoding, so the UTF-8
        // and cp1252 files give the same text although their bytes differ in number.
        const ArchivoBri a = leerArchivoBri(k.bytes, u"3.1.4"_s, kConcurso, {3});
        EXPECT_FALSE(a.problema);
        EXPECT_EQ(a.firma, k.firma);
        EXPECT_EQ(a.nombre, k.cabecera);
        EXPECT_EQ(a.version, k.version);
        EXPECT_EQ(a.licencia, k.licencia);
        EXPECT_EQ(columnas(a.filas), k.filas);
    }
    // Both parts are trimmed and lose separators and colons, and a race code of dots alone becomes
    // "_", so neither can lead out of the Bricon folder.
    EXPECT_EQ(rutaArchivoBri(u" R/1 "_s, u" 100 "_s), u"Bricon\\R1\\100.Bri"_s);
    EXPECT_EQ(rutaArchivoBri(u".."_s, u"..\\C:"_s), u"Bricon\\_\\..C.Bri"_s);
}

// A reading file is read a line at a time: a line longer than either form
// writes, or more lines than any clock keeps, is refused naming the line,
// and nothing is listed; the same file without that line is read.
TEST(ArchivoRelojBricon, TheReadingFileIsRefusedAtALineNoClockWrites) {
    // A record of the comma form, with race 3 at position 31. It is the one row expected whenever
    // the file is accepted.
    QByteArray r = QByteArray("PCHIP0001ES 21-0000520").leftJustified(51, ' ');
    r[30] = '3';
    r.replace(38, 6, "180526");
    r.replace(44, 6, "101112");
    r[50] = '1';
    const QByteArray coma = "HNombre del reloj,x,LIC 555\r\nskipped\r\n" + r + "\r\n";
    QByteArray muchas = coma;
    // The text already has three lines, so counting from 3 fills it up to exactly kMaxLineasReloj,
    // the last accepted number.
    for (qsizetype i = 3; i < kMaxLineasReloj; ++i)
        muchas += "Q\r\n";
    const struct {
        const char* nombre;
        QByteArray bytes;
        int linea; // 0: read
        QString motivo;
    } casos[] = {
        {"the comma form", coma, 0, {}},
        {"as many lines as a clock keeps", muchas, 0, {}},
        {"one more", muchas + "Q\r\n", int(kMaxLineasReloj) + 1, motivoDemasiadasLineas()},
        {"a line of 1 MB without its end", coma + QByteArray(1 << 20, '7'), 4, motivoLineaLarga()},
        {"a first line of 1 MB", QByteArray(1 << 20, 'x') + "\r\n" + r, 1, motivoLineaLarga()},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const ArchivoBri a = leerArchivoBri(k.bytes, u"3.1.4"_s, QDate(2026, 5, 18), {3});
        if (k.linea == 0) {
            EXPECT_FALSE(a.problema);
            EXPECT_EQ(a.filas.size(), 1);
        } else {
            EXPECT_EQ(a.problema.tipo, ProblemaBricon::Tipo::Linea);
            EXPECT_EQ(a.problema.registro, k.linea);
            EXPECT_EQ(a.problema.motivo, k.motivo);
            EXPECT_TRUE(a.filas.isEmpty());
        }
    }
}

} // namespace
