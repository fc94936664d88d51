/*
 * Checks the reading of Benzing Live exports in their three kinds: CSV, D00 and d61. The file name
 * decides the kind and carries the part that identifies the holder. Each kind then has its own
 * reader, and all of them give the same rows, holder's label and count of pigeons left out for a
 * bad date. The tests go from the name and ring rules through each reader to the entry function,
 * which joins them and asks the user when the file seems to be another member's. Files too short
 * are reported in the result's error text, while a malformed line is thrown as an exception.
 */
#include "clocks/benzing/ArchivoLive.h"

#include "clocks/benzing/CsvLive.h"
#include "clocks/benzing/FijoLive.h"
#include "clocks/common/ArchivoNoValido.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/clocks/benzing/LiveFixtures.h"
#include "tests/support/Temporada.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace pruebas_live;
using relojes::ConjuntoPaises;
using relojes::LecturaLive;
using relojes::TipoLive;

namespace {

// Each line ends in CR LF, the last one too. An empty list still gives a single line end, not an
// empty file.
QByteArray archivo(const QStringList& lineas) {
    return text::encodeCp1252(QString(lineas.join(u"\r\n"_s) + u"\r\n"_s));
}

// Flattens the rows to their shown columns, so that a whole reading can be compared in one check
// and a failure prints all of it.
QList<QStringList> filas(const LecturaLive& l) {
    QList<QStringList> r;
    for (const relojes::FilaBenzing& f : l.filas) {
        r << f.columnas();
    }
    return r;
}

// The race day used by most tests. An arrival on 11 June is of day 1, on 12 June of day 2.
const QDate k11Junio(2022, 6, 11);

// Letter case counts for csv and d61 but not for D00. In a csv or d61 name the holder's part
// stands between the first two underscores; in a D00 name it is all that follows the second, so
// "X_Y_Z_9.D00" gives "Z_9".
TEST(ArchivoLive, TheKindAndTheHoldersPartComeFromTheName) {
    const struct {
        QString nombre;
        TipoLive tipo;
        // Empty when the name lacks the two underscores. That differs from an empty text, which
        // "A_B_.D00" gives because both are there and nothing follows.
        std::optional<QString> parte;
    } casos[] = {
        {u"A_1234_B.csv"_s, TipoLive::Csv, u"1234"_s},
        {u"A_1234_B.CSV"_s, TipoLive::Ninguno, {}},
        {u"A_B_5678.D00"_s, TipoLive::D00, u"5678"_s},
        {u"A_B_5678.d00"_s, TipoLive::D00, u"5678"_s},
        {u"A_5678_B.d61"_s, TipoLive::D61, u"5678"_s},
        {u"A_5678_B.D61"_s, TipoLive::Ninguno, {}},
        {u"A_1_B.pdf"_s, TipoLive::Ninguno, {}},
        {u"A_1_B.x.csv"_s, TipoLive::Ninguno, {}}, // the extension follows the first "."
        {u"A_1_B"_s, TipoLive::Ninguno, {}},
        {u"A1234.csv"_s, TipoLive::Csv, std::nullopt},
        {u"A_1234.d61"_s, TipoLive::D61, std::nullopt},
        {u"A_B_.D00"_s, TipoLive::D00, u""_s},
        {u"X_Y_Z_9.D00"_s, TipoLive::D00, u"Z_9"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        EXPECT_EQ(relojes::tipoArchivoLive(c.nombre), c.tipo);
        // A name of no known kind has no rule for its parts, so none is asked for.
        if (c.tipo != TipoLive::Ninguno) {
            EXPECT_EQ(relojes::parteNombreLive(c.nombre, c.tipo), c.parte);
        }
    }
}

// Some countries write the ring in three parts, others leave out the middle one. The two sets
// differ for CZ, TRK and Ck: CZ has three parts in Segundo only, the other two in Primero only.
// Codes are compared with their letter case, so "de" is not "DE".
TEST(ArchivoLive, TheRingFormFollowsTheCountrySet) {
    const struct {
        QString pais;
        QString primero, segundo; // the ring of 22, 0123 and 456 under each set
    } casos[] = {
        {u"DE"_s, u"22-0123-456"_s, u"22-0123-456"_s},
        {u"DEU"_s, u"22-0123-456"_s, u"22-0123-456"_s},
        {u"PL"_s, u"22-0123-456"_s, u"22-0123-456"_s},
        {u"SLO"_s, u"22-0123-456"_s, u"22-0123-456"_s},
        {u"SK"_s, u"22-0123-456"_s, u"22-0123-456"_s},
        {u"TR"_s, u"22-0123-456"_s, u"22-0123-456"_s},
        {u"TRK"_s, u"22-0123-456"_s, u"22-456"_s},
        {u"Ck"_s, u"22-0123-456"_s, u"22-456"_s},
        {u"CK"_s, u"22-456"_s, u"22-456"_s},
        {u"CZ"_s, u"22-456"_s, u"22-0123-456"_s},
        {u"ES"_s, u"22-456"_s, u"22-456"_s},
        {u"de"_s, u"22-456"_s, u"22-456"_s},
        {u""_s, u"22-456"_s, u"22-456"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pais.toStdString());
        EXPECT_EQ(
            relojes::anillaLive(c.pais, ConjuntoPaises::Primero, u"22"_s, u"0123"_s, u"456"_s),
            c.primero);
        EXPECT_EQ(
            relojes::anillaLive(c.pais, ConjuntoPaises::Segundo, u"22"_s, u"0123"_s, u"456"_s),
            c.segundo);
    }
    // The first part is trimmed; the number only in the two-part form.
    EXPECT_EQ(relojes::anillaLive(u"DE"_s, ConjuntoPaises::Primero, u" 22 "_s, u" 1"_s, u"7 "_s),
              u"22- 1-7 "_s);
    EXPECT_EQ(relojes::anillaLive(u"ES"_s, ConjuntoPaises::Primero, u" 22 "_s, u" 1"_s, u" 7 "_s),
              u"22-7"_s);
}

// A line end separates values just as a comma does, and an empty line adds none. A comma at the
// very end adds one empty value. Text after a closing quote is dropped, and a quote left open ends
// with its line.
TEST(CsvLive, ValuesAreSplitByCommasAndLineEndsAlike) {
    const struct {
        QString texto;
        QStringList valores;
    } casos[] = {
        {u"a,b\r\nc"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {u"\"a,b\",c\n\n\"d\""_s, {u"a,b"_s, u"c"_s, u"d"_s}},
        // An unquoted value keeps its blanks; blanks before a quote are dropped.
        {u"  a ,\" b\" x,  \"\","_s, {u"  a "_s, u" b"_s, u""_s, u""_s}},
        {u"1, 11.06.2022 09:00:00.0"_s, {u"1"_s, u" 11.06.2022 09:00:00.0"_s}},
        {u"\"sin cierre,x\r\ny"_s, {u"sin cierre,x"_s, u"y"_s}},
        {u""_s, {}},
    };
    const auto lineas = [](const QString& texto) {
        return relojes::Lineas(text::splitLines(texto));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        relojes::ValoresCsv valores(lineas(c.texto));
        QStringList todos, uno;
        // One value is asked for at a time, so the loop stops once none is left.
        while (valores.tomar(1, uno)) {
            todos << uno;
        }
        EXPECT_EQ(todos, c.valores);
    }
    // A heading of 2, records of 3, counted across lines; each record's
    // line is that of its first value; the last is cut short.
    relojes::ValoresCsv valores(lineas(u"h1,h2,a\nb,c,d,e\n\nf,g"_s));
    QStringList v;
    ASSERT_TRUE(valores.tomar(2, v));
    ASSERT_TRUE(valores.tomar(3, v));
    EXPECT_EQ(v, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(valores.linea(), 1);
    ASSERT_TRUE(valores.tomar(3, v));
    EXPECT_EQ(v, (QStringList{u"d"_s, u"e"_s, u"f"_s}));
    EXPECT_EQ(valores.linea(), 2);
    // A take that can't be filled returns false but leaves what it found in the list, so a caller
    // can tell a cut record from a clean end.
    EXPECT_FALSE(valores.tomar(3, v));
    EXPECT_EQ(v, QStringList{u"g"_s});
    EXPECT_EQ(valores.linea(), 4);
    EXPECT_FALSE(relojes::ValoresCsv(lineas(u"h1"_s)).tomar(2, v));
}

// Order "0" is left out and the reading goes on, while an empty order ends it, so R7 is never
// listed. Only a capital "H" gives sex H; "h" and an empty value give M. "Not arrived" and a time
// of 00:00:00 both show a blank time and day. The order column keeps the number of the file, here
// 1, 7, 8, 9 and 10.
TEST(CsvLive, RecordsBecomeRowsUpToTheFirstWithoutOrder) {
    const QByteArray f = archivo({
        cabeceraCsv(),
        registroCsv({u"1"_s, u"DE"_s, u" 22 "_s, u"0123"_s, u"456"_s, u" R1 "_s, u"H"_s,
                     u" 12.06.2022 10:11:12.3"_s}),
        registroCsv(
            {u"0"_s, u"ES"_s, u"22"_s, u""_s, u"9"_s, u"R0"_s, u"H"_s, u" 11.06.2022 09:00:00"_s}),
        registroCsv({u"7"_s, u"ES"_s, u"22"_s, u""_s, u" 815 "_s, u"R2"_s, u"h"_s,
                     u" 11.06.2022 09:00:00"_s}),
        registroCsv({u"8"_s, u"CZ"_s, u"22"_s, u"0123"_s, u"456"_s, u"R3"_s, u""_s,
                     u" 13.06.2022 06:00:00"_s}),
        registroCsv({u"9"_s, u"ES"_s, u"22"_s, u""_s, u"10"_s, u"R4"_s, u"M"_s, u"Not arrived"_s}),
        registroCsv({u"10"_s, u"ES"_s, u"22"_s, u""_s, u"11"_s, u"R5"_s, u"M"_s,
                     u" 12.06.2022 00:00:00"_s}),
        // A record without an order number ends the export: its name is the
        // last shown.
        registroCsv({u""_s, u"ES"_s, u"22"_s, u""_s, u"12"_s, u"R6"_s, u"M"_s,
                     u" 12.06.2022 08:00:00"_s, u" Ana "_s, u" Gil"_s}),
        registroCsv({u"11"_s, u"ES"_s, u"22"_s, u""_s, u"13"_s, u"R7"_s, u"M"_s,
                     u" 12.06.2022 08:00:00"_s}),
    });
    // Keeps the last progress value, which must be 5, the number of rows listed.
    int ultimo = 0;
    const LecturaLive l = relojes::leerCsvLive(f, k11Junio, [&](int v) { ultimo = v; });
    EXPECT_TRUE(l.error.isEmpty());
    EXPECT_EQ(filas(l), (QList<QStringList>{{u"1"_s, u"DE"_s, u"22-0123-456"_s, u"10:11:12.3"_s,
                                             u"2"_s, u"01"_s, u"H"_s, u"ok"_s, u"R1"_s},
                                            {u"7"_s, u"ES"_s, u"22-815"_s, u"09:00:00"_s, u"1"_s,
                                             u"01"_s, u"M"_s, u"ok"_s, u"R2"_s},
                                            {u"8"_s, u"CZ"_s, u"22-456"_s, u"06:00:00"_s, u"3"_s,
                                             u"01"_s, u"M"_s, u"ok"_s, u"R3"_s},
                                            {u"9"_s, u"ES"_s, u"22-10"_s, u" "_s, u" "_s, u"01"_s,
                                             u"M"_s, u"ok"_s, u"R4"_s},
                                            {u"10"_s, u"ES"_s, u"22-11"_s, u" "_s, u" "_s, u"01"_s,
                                             u"M"_s, u"ok"_s, u"R5"_s}}));
    EXPECT_EQ(l.titular, u"Ana Gil"_s);
    EXPECT_EQ(ultimo, 5);
    // A pigeon that has not arrived is listed, so it does not count among those without a valid
    // date.
    EXPECT_EQ(l.sinFecha, 0);
    EXPECT_TRUE(l.aviso().isEmpty());
}

// June has no day 32 and 2022 is no leap year, so the second and third pigeons are dropped. The
// fourth keeps order 4, since the number comes from the file and not from a count of rows.
TEST(CsvLive, ARecordWhoseDateIsNoDateIsLeftOutAndCounted) {
    const QByteArray f = archivo({
        cabeceraCsv(),
        registroCsv(
            {u"1"_s, u"ES"_s, u"22"_s, u""_s, u"1"_s, u"R1"_s, u"H"_s, u" 12.06.2022 10:00:00"_s}),
        registroCsv(
            {u"2"_s, u"ES"_s, u"22"_s, u""_s, u"2"_s, u"R2"_s, u"M"_s, u" 32.06.2022 10:00:00"_s}),
        registroCsv(
            {u"3"_s, u"ES"_s, u"22"_s, u""_s, u"3"_s, u"R3"_s, u"M"_s, u" 29.02.2022 10:00:00"_s}),
        registroCsv(
            {u"4"_s, u"ES"_s, u"22"_s, u""_s, u"4"_s, u"R4"_s, u"M"_s, u" 11.06.2022 11:00:00"_s}),
    });
    const LecturaLive l = relojes::leerCsvLive(f, k11Junio);
    ASSERT_EQ(l.filas.size(), 2);
    EXPECT_EQ(l.filas[0].anilla, u"22-1"_s);
    EXPECT_EQ(l.filas[1].columnas(), (QStringList{u"4"_s, u"ES"_s, u"22-4"_s, u"11:00:00"_s, u"1"_s,
                                                  u"01"_s, u"M"_s, u"ok"_s, u"R4"_s}));
    EXPECT_EQ(l.sinFecha, 2);
    EXPECT_EQ(l.aviso(), u"2 palomas no se han listado: su fecha de llegada no es válida."_s);
}

// An unquoted value keeps its leading blanks: the arrival's date and time
// stand at their characters.
TEST(CsvLive, AnUnquotedArrivalKeepsItsLeadingBlank) {
    QString registro =
        registroCsv({u"1"_s, u"ES"_s, u"22"_s, u""_s, u"1"_s, u"R1"_s, u"H"_s, u"LLEGADA"_s});
    // The quoted value is swapped for a bare one. With the blank at character 0, the date fills
    // characters 1 to 10 and the time starts at 12; losing the blank would move both by one.
    registro.replace(u"\"LLEGADA\""_s, u" 11.06.2022 09:00:00.0"_s);
    const LecturaLive l = relojes::leerCsvLive(archivo({cabeceraCsv(), registro}), k11Junio);
    ASSERT_EQ(l.filas.size(), 1);
    EXPECT_EQ(l.filas[0].comprobacion, u"09:00:00.0"_s);
    EXPECT_EQ(l.filas[0].dia, u"1"_s);
}

// The last of the three files has only two values after its heading. With no whole pigeon read yet
// this is an error text in the result, whereas an incomplete record after a good one is thrown as
// a bad line.
TEST(CsvLive, AFileShorterThanItsHeadingAndOnePigeonIsNoExport) {
    for (const QStringList& lineas : {QStringList{}, QStringList{cabeceraCsv()},
                                      QStringList{cabeceraCsv(), u"\"1\",\"ES\""_s}}) {
        const LecturaLive l = relojes::leerCsvLive(archivo(lineas), k11Junio);
        EXPECT_EQ(l.error, u"El archivo es más corto que su cabecera y una paloma"_s);
        EXPECT_TRUE(l.filas.isEmpty());
    }
}

// ---- D00

const QString kCabD00 = cabeceraD00(u"  PEREZ LOPEZ JUAN"_s, u"220610"_s);

// The flag says whether the file's serial number matched the member's, and it selects one of two
// ways of walking the lines. The last argument is the race already in the race box, used until a
// race line replaces it.
LecturaLive d00(const QStringList& lineas, bool coincide, const QString& caja = u"01"_s) {
    return relojes::leerD00Live(archivo(lineas), u"5678"_s, coincide, k11Junio, caja);
}

// Rows are numbered through the whole file and do not restart at a new race. The empty line
// between the races is passed over. A date of dashes leaves the day blank but keeps a time that is
// there, as in row 5, while a time of 000000 blanks both, as in row 4.
TEST(D00Live, PigeonLinesTakeTheirRaceFromTheLastRaceLine) {
    const QStringList lineas{
        kCabD00,
        carreraD00(u"3"_s),
        palomaD00({u"CZ"_s, u"22"_s, u"0123"_s, u"456"_s, u"H"_s, u"220612"_s, u"101112"_s}),
        palomaD00({u"ES"_s, u"22"_s, u"0123"_s, u" 456"_s, u"M"_s, u"------"_s, u"------"_s,
                   u"CHIP2"_s, u"OB2 "_s}),
        u""_s,
        carreraD00(u"12"_s),
        palomaD00({u"DE"_s, u"22"_s, u"77"_s, u"9"_s, u"h"_s, u"220611"_s, u"093000"_s}),
        palomaD00({u"ES"_s, u"22"_s, u""_s, u"10"_s, u"M"_s, u"220611"_s, u"000000"_s}),
        palomaD00({u"ES"_s, u"22"_s, u""_s, u"11"_s, u"M"_s, u"------"_s, u"080000"_s}),
        u"END"_s,
    };
    const LecturaLive l = d00(lineas, true);
    EXPECT_EQ(filas(l), (QList<QStringList>{{u"1"_s, u"CZ"_s, u"22-0123-456"_s, u"10:11:12"_s,
                                             u"2"_s, u"03"_s, u"H"_s, u"OB1 "_s, u"CHIP1"_s},
                                            {u"2"_s, u"ES"_s, u"22-456"_s, u" "_s, u" "_s, u"03"_s,
                                             u"M"_s, u"OB2 "_s, u"CHIP2"_s},
                                            {u"3"_s, u"DE"_s, u"22-77-9"_s, u"09:30:00"_s, u"1"_s,
                                             u"12"_s, u"M"_s, u"OB1 "_s, u"CHIP1"_s},
                                            {u"4"_s, u"ES"_s, u"22-10"_s, u" "_s, u" "_s, u"12"_s,
                                             u"M"_s, u"OB1 "_s, u"CHIP1"_s},
                                            {u"5"_s, u"ES"_s, u"22-11"_s, u"08:00:00"_s, u" "_s,
                                             u"12"_s, u"M"_s, u"OB1 "_s, u"CHIP1"_s}}));
    EXPECT_EQ(l.titular, u"Socio : PEREZ LOPEZ JUAN  ; Servidor : 5678"_s);
    // Two race lines were read, and the label and the box keep the last.
    EXPECT_EQ(l.carrera, u"Carrera : 12"_s);
    EXPECT_EQ(l.enceste, u"F Enceste : 10/06/22"_s);
    // Checked with ASSERT because the next lines read through the optional.
    ASSERT_TRUE(l.caja);
    EXPECT_EQ(l.caja->texto, u"12"_s);
    EXPECT_TRUE(l.caja->bloqueada);

    // After an accepted mismatch CZ is a two-part country.
    EXPECT_EQ(d00(lineas, false).filas[0].anilla, u"22-456"_s);
}

// A single digit is padded with a zero and leaves the box unlocked; two digits are taken as they
// are and lock it. "ABC" and "0" leave the box unset, and the pigeons keep race 07, passed in by
// the caller.
TEST(D00Live, ARaceLineSetsTheRaceBoxOnlyForANumberAboveZero) {
    const struct {
        QString numero;
        std::optional<QString> caja;
        bool bloqueada;
        QString car;
    } casos[] = {
        {u"3"_s, u"03"_s, false, u"03"_s},     {u"12"_s, u"12"_s, true, u"12"_s},
        {u"05"_s, u"05"_s, true, u"05"_s},     {u"ABC"_s, std::nullopt, true, u"07"_s},
        {u"0"_s, std::nullopt, true, u"07"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        const LecturaLive l =
            d00({kCabD00, carreraD00(c.numero),
                 palomaD00({u"ES"_s, u"22"_s, u""_s, u"1"_s, u"M"_s, u"220611"_s, u"100000"_s}),
                 u"END"_s},
                true, u"07"_s);
        // The label repeats the race line's own text, even when it is no usable number.
        EXPECT_EQ(l.carrera, u"Carrera : "_s + c.numero);
        EXPECT_EQ(l.caja ? std::optional(l.caja->texto) : std::nullopt, c.caja);
        // The lock belongs to the box, so it is compared only in the cases that set one.
        if (l.caja) {
            EXPECT_EQ(l.caja->bloqueada, c.bloqueada);
        }
        ASSERT_EQ(l.filas.size(), 1);
        EXPECT_EQ(l.filas[0].carrera, c.car);
    }
}

TEST(D00Live, TheTwoWalksTreatLineTwoAndTheLastLineApart) {
    auto p = [](const QString& numero) {
        return palomaD00({u"ES"_s, u"22"_s, u""_s, numero, u"M"_s, u"220611"_s, u"100000"_s});
    };
    const QStringList lineas{kCabD00, p(u"1"_s), p(u"2"_s), carreraD00(u"4"_s), p(u"3"_s)};
    // Joins ring and race, as in "22-3/04", to show which lines were read and under which race.
    auto anillas = [](const LecturaLive& l) {
        QStringList r;
        for (const auto& f : l.filas) {
            r << f.anilla + u"/"_s + f.carrera;
        }
        return r;
    };
    EXPECT_EQ(anillas(d00(lineas, true)), (QStringList{u"22-1/01"_s, u"22-2/01"_s}));
    const LecturaLive otra = d00(lineas, false);
    EXPECT_EQ(anillas(otra), (QStringList{u"22-2/01"_s, u"22-3/04"_s}));
    // Once a pigeon is listed after a mismatch, the label no longer shows the serial number.
    EXPECT_EQ(otra.titular, u"Socio : PEREZ LOPEZ JUAN"_s);

    // A race line standing last is handled by neither walk.
    for (const bool coincide : {true, false}) {
        // The first walk stops before the last line, and the second, which does reach it, takes no
        // race from it. Both the label and the box stay unset.
        const LecturaLive l = d00({kCabD00, p(u"1"_s), p(u"2"_s), carreraD00(u"9"_s)}, coincide);
        EXPECT_FALSE(l.carrera);
        EXPECT_FALSE(l.caja);
    }
    // A mismatch without a pigeon keeps the serial number in the label.
    EXPECT_EQ(d00({kCabD00, carreraD00(u"4"_s), u"END"_s}, false).titular,
              u"Socio : PEREZ LOPEZ JUAN  ; Servidor : 5678"_s);
}

// A heading and a race line alone are below the minimum of three. In the longer file, "22xx11"
// can't be read and June has no day 31, so two pigeons are counted as undated and the third
// becomes row 1: a D00 file has its rows numbered by the reader.
TEST(D00Live, ShortFilesAndDatesThatAreNoDates) {
    EXPECT_EQ(d00({kCabD00, carreraD00(u"1"_s)}, true).error,
              u"El archivo tiene menos de tres líneas"_s);
    const LecturaLive l = d00(
        {kCabD00, carreraD00(u"1"_s),
         palomaD00({u"ES"_s, u"22"_s, u""_s, u"1"_s, u"M"_s, u"22xx11"_s, u"100000"_s}),
         palomaD00({u"ES"_s, u"22"_s, u""_s, u"2"_s, u"M"_s, u"220631"_s, u"100000"_s}),
         palomaD00({u"ES"_s, u"22"_s, u""_s, u"3"_s, u"M"_s, u"220612"_s, u"100000"_s}), u"END"_s},
        true);
    ASSERT_EQ(l.filas.size(), 1);
    EXPECT_EQ(l.filas[0].orden, u"1"_s);
    EXPECT_EQ(l.filas[0].anilla, u"22-3"_s);
    EXPECT_EQ(l.sinFecha, 2);
}

// ---- d61

LecturaLive d61(const QDate& concurso, const QList<PalomaD61>& palomas) {
    QStringList lineas{u"BENZING LIVE"_s, titularD61(u"  321"_s, u" GARCIA PEREZ"_s),
                       u"RING   DAY  TIME"_s};
    for (const PalomaD61& p : palomas) {
        lineas << palomaD61(p);
    }
    lineas << u"TOTAL"_s;
    return relojes::leerD61Live(archivo(lineas), concurso);
}

// The file gives a day of the month only. A day before the race's own belongs to the next month:
// from 28 May, day 1 is 1 June, the fifth day; from 30 December, day 2 falls in January, the
// fourth. A time of five digits has lost its leading zero, so 93015 is 09:30:15. A time of zero
// means no arrival, and the day is then not examined, so even "xx" passes.
TEST(D61Live, TheArrivalDateComesFromTheDayOfTheMonth) {
    const struct {
        QDate concurso;
        QString dia, hora;
        QString comprobacion, diaCarrera;
    } casos[] = {
        {QDate(2022, 5, 28), u"30"_s, u"93015"_s, u"09:30:15"_s, u"3"_s},
        {QDate(2022, 5, 28), u"1"_s, u"093015"_s, u"09:30:15"_s, u"5"_s},
        {QDate(2022, 12, 30), u"2"_s, u"120000"_s, u"12:00:00"_s, u"4"_s},
        {QDate(2022, 6, 15), u"15"_s, u"83000"_s, u"08:30:00"_s, u"1"_s},
        {QDate(2022, 5, 31), u"31"_s, u"100000"_s, u"10:00:00"_s, u"1"_s},
        {QDate(2022, 6, 15), u"15"_s, u"0"_s, u" "_s, u" "_s},
        {QDate(2022, 6, 15), u"xx"_s, u"000000"_s, u" "_s, u" "_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString(c.dia + u" "_s + c.hora).toStdString());
        const LecturaLive l = d61(c.concurso, {{u"ES"_s, u"22"_s, u""_s, u"456"_s, c.dia, c.hora}});
        ASSERT_EQ(l.filas.size(), 1);
        EXPECT_EQ(l.filas[0].columnas(),
                  (QStringList{u"1"_s, u"ES"_s, u"22-456"_s, c.comprobacion, c.diaCarrera, u"01"_s,
                               u"M"_s, u" "_s, u"CHIP6"_s}));
    }
}

// June has no day 31, and an empty day or day 0 gives no date, so three pigeons are left out and
// counted. Day 1 lies before the 15th and becomes 1 July, day 17 of the race. The rows are
// numbered 1 to 3 without gaps.
TEST(D61Live, PigeonLinesUpToTheClosingLine) {
    const LecturaLive l =
        d61(QDate(2022, 6, 15), {{u"DE"_s, u"22"_s, u"012"_s, u"456"_s, u"15"_s, u"100000"_s},
                                 {u"CZ"_s, u"22"_s, u"012"_s, u"457"_s, u"16"_s, u"100000"_s},
                                 {u"ES"_s, u"22"_s, u"012"_s, u"458"_s, u"31"_s, u"100000"_s},
                                 {u"ES"_s, u"22"_s, u"012"_s, u"459"_s, u""_s, u"100000"_s},
                                 {u"ES"_s, u"22"_s, u"012"_s, u"460"_s, u"0"_s, u"100000"_s},
                                 {u"SK"_s, u"22"_s, u"012"_s, u"461"_s, u"1"_s, u"100000"_s}});
    QStringList anillas;
    for (const auto& f : l.filas) {
        anillas << f.orden + u" "_s + f.anilla + u" "_s + f.dia;
    }
    EXPECT_EQ(anillas,
              (QStringList{u"1 22-012-456 1"_s, u"2 22-012-457 2"_s, u"3 22-012-461 17"_s}));
    EXPECT_EQ(l.sinFecha, 3);
    EXPECT_EQ(l.titular, u"321 GARCIA PEREZ"_s);

    // Lines 4 to 9 and a closing line 10: six pigeons.
    const PalomaD61 p{u"ES"_s, u"22"_s, u""_s, u"1"_s, u"15"_s, u"100000"_s};
    // All six are listed, which shows that the closing line alone is left out.
    EXPECT_EQ(d61(QDate(2022, 6, 15), {p, p, p, p, p, p}).filas.size(), 6);
    // Five lines are the least a file can have: three of heading, one pigeon and the closing line.
    EXPECT_EQ(relojes::leerD61Live(archivo({u"a"_s, u"b"_s, u"c"_s, u"d"_s}), k11Junio).error,
              u"El archivo tiene menos de cinco líneas"_s);
}

// ---- The entry over a chosen file.

class EntradaLive : public testenv::ProgramTest {
protected:
    // Member 1234 has serial number 5678, stored with a blank after it. The comparison with the
    // file name has to trim it.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into socios (slicencia, nservi) values ('1234', '5678 ')"_s);
    }
    // Writes the file and reads it back through the entry function, as member 1234 with race date
    // 11 June 2022 and race 01. The name is passed apart from the path, since it decides the kind
    // and the holder's part.
    relojes::ResultadoLive leer(const QString& nombre, const QStringList& lineas) {
        const QString ruta = programFolder() + u"/"_s + nombre;
        text::writeLines(ruta, lineas);
        return relojes::leerArchivoLive(state().dbPal, dialogs(),
                                        {ruta, nombre, u"1234"_s, u"11/06/22"_s, u"01"_s});
    }
    // The race line is second and END is last, so the pigeon between them is listed by either
    // walk, with a matching serial number or without.
    const QStringList d00_{
        kCabD00, carreraD00(u"1"_s),
        palomaD00({u"ES"_s, u"22"_s, u""_s, u"1"_s, u"M"_s, u"220611"_s, u"100000"_s}), u"END"_s};
};

// The holder is checked by the part in the name: serial number for D00 and d61, licence for CSV. A
// match asks nothing. Otherwise the user decides, and answering No ends with Nada and no rows.
TEST_F(EntradaLive, TheFileIsListedWhenItIsTheMembersOrTheUserSaysSo) {
    using Fin = relojes::ResultadoLive::Fin;
    // The member's serial number, trimmed: no question.
    auto r = leer(u"A_B_5678.D00"_s, d00_);
    EXPECT_EQ(r.fin, Fin::Leido);
    EXPECT_EQ(r.lectura.filas.size(), 1);
    EXPECT_EQ(r.lectura.titular, u"Socio : PEREZ LOPEZ JUAN  ; Servidor : 5678"_s);

    for (const ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
        // The answer has to be queued before the reading, which asks the question while it runs.
        dialogs().expectMessage(relojes::kNoEsDelSocioSerie, a).title(u"Atencion"_s);
        r = leer(u"A_B_9999.D00"_s, d00_);
        EXPECT_EQ(r.fin, a == ui::Answer::Yes ? Fin::Leido : Fin::Nada);
        EXPECT_EQ(r.lectura.filas.size(), a == ui::Answer::Yes ? 1 : 0);
    }
    dialogs()
        .expectMessage(u"El Archivo leido no es del Socio,desea leerlo aun"_s, ui::Answer::No)
        .title(u"Atencion"_s);
    // 999 is not the member's licence, so the question comes first. With the answer No, the
    // missing pigeons of this file are not reported.
    EXPECT_EQ(leer(u"A_999_B.csv"_s, {cabeceraCsv()}).fin, Fin::Nada);
    // The CSV export by licence, the d61 file by serial number.
    EXPECT_EQ(leer(u"A_1234_B.csv"_s, {cabeceraCsv()}).fin, Fin::Mensaje);
    EXPECT_EQ(leer(u"A_5678_B.d61"_s,
                   {u"1"_s, titularD61(u"321"_s, u"GARCIA"_s), u"3"_s,
                    palomaD61({u"ES"_s, u"22"_s, u""_s, u"7"_s, u"12"_s, u"93015"_s}), u"5"_s})
                  .fin,
              Fin::Leido);
    // A file of another layout names itself and its first bad line.
    r = leer(u"A_5678_B.d61"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    EXPECT_EQ(r.fin, Fin::Mensaje);
    EXPECT_EQ(r.lectura.error, u"No se ha leído el archivo "_s +
                                   QDir::toNativeSeparators(programFolder() + u"/A_5678_B.d61"_s) +
                                   u": línea 4: la línea no llega a la columna 30"_s);
    EXPECT_TRUE(r.lectura.filas.isEmpty());
    // Each message queued above must have been shown, so a question that was never asked fails the
    // test.
    dialogs().verifyDrained();
}

// A name of no known kind ends with Nada and without a message. A d61 name without its two
// underscores gets a message about the name, although its lines are no valid export either: the
// name is judged first.
TEST_F(EntradaLive, NoKindReadsNothingAndABadNameSaysSo) {
    using Fin = relojes::ResultadoLive::Fin;
    EXPECT_EQ(leer(u"A_1234_B.CSV"_s, {cabeceraCsv()}).fin, Fin::Nada);
    EXPECT_EQ(leer(u"A_1234_B.pdf"_s, {cabeceraCsv()}).fin, Fin::Nada);
    const auto r = leer(u"A1234.d61"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    EXPECT_EQ(r.fin, Fin::Mensaje);
    EXPECT_TRUE(r.lectura.error.startsWith(
        u"El nombre del archivo no tiene las dos \"_\" que separan sus partes: "_s));
    EXPECT_TRUE(r.lectura.error.endsWith(u"A1234.d61"_s));
    // A file too short names itself.
    const auto c = leer(u"A_1234_B.csv"_s, {cabeceraCsv()});
    EXPECT_TRUE(c.lectura.error.endsWith(u"A_1234_B.csv"_s));
}

// A file that is not the export it claims to be lists nothing and names its
// first bad line, whatever its kind.
TEST(ExportacionLive, AFileOfAnotherLayoutIsRefusedAtItsFirstBadLine) {
    const auto csv = [](const QStringList& extra) {
        QStringList l{cabeceraCsv(), registroCsv({u"1"_s, u"ES"_s, u"22"_s, u""_s, u"1"_s, u"R1"_s,
                                                  u"H"_s, u" 12.06.2022 10:00:00"_s})};
        return archivo(l + extra);
    };
    const auto reg = [](const QString& orden, const QString& ano, const QString& numero,
                        const QString& llegada) {
        return registroCsv({orden, u"ES"_s, ano, u""_s, numero, u"R"_s, u"H"_s, llegada});
    };
    const auto d61 = [](const QStringList& palomas) {
        return archivo(
            QStringList{u"BENZING LIVE"_s, titularD61(u"321"_s, u"GARCIA"_s), u"RING"_s} + palomas +
            QStringList{u"TOTAL"_s});
    };
    // Good lines, set beside bad ones so that the bad line is the only reason to refuse the file.
    const QString p61 = palomaD61({u"ES"_s, u"22"_s, u""_s, u"7"_s, u"12"_s, u"93015"_s});
    const QString p00 =
        palomaD00({u"ES"_s, u"22"_s, u""_s, u"7"_s, u"H"_s, u"220612"_s, u"061500"_s});
    enum class Tipo { Csv, D00, D61 };
    const struct {
        const char* nombre;
        Tipo tipo;
        // Built as raw bytes where text would not do: the NUL case gives its length of 6, because
        // the array would otherwise end at the NUL.
        QByteArray contenido;
        int linea;
        // The quoted text is the field as it stands in the file. A d61 time fills six columns, so
        // "1E999" appears with a blank before it. It must be refused although it can be taken for
        // a number in exponent form.
        QString motivo;
    } casos[] = {
        {"CSV with a NUL", Tipo::Csv, QByteArray("\"1\"\0\r\n", 6), 1,
         u"no es un archivo de texto"_s},
        {"CSV order of letters", Tipo::Csv, csv({reg(u"x"_s, u"22"_s, u"2"_s, {})}), 3,
         u"número de orden no válido (\"x\")"_s},
        {"CSV ring of letters", Tipo::Csv, csv({reg(u"2"_s, u"22"_s, u"A2"_s, {})}), 3,
         u"anilla no válida (\"22,,A2\")"_s},
        {"CSV arrival without its blank", Tipo::Csv,
         csv({reg(u"2"_s, u"22"_s, u"2"_s, u"12.06.2022 10:00:00"_s)}), 3,
         u"hora de llegada no válida (\"12.06.2022 10:00:00\")"_s},
        {"CSV time of no day", Tipo::Csv,
         csv({reg(u"2"_s, u"22"_s, u"2"_s, u" 12.06.2022 25:61:00"_s)}), 3,
         u"hora de llegada no válida (\" 12.06.2022 25:61:00\")"_s},
        {"CSV last record cut short", Tipo::Csv, csv({u"\"5\",\"ES\",\"22\""_s}), 3,
         u"el último registro está incompleto"_s},
        {"d61 random bytes", Tipo::D61, QByteArray("\x13\x88\x01\nxx\n\x02\n\n\n"), 1,
         u"no es un archivo de texto"_s},
        {"d61 time 1E999", Tipo::D61,
         d61({p61, palomaD61({u"ES"_s, u"22"_s, u""_s, u"8"_s, u"12"_s, u"1E999"_s})}), 5,
         u"hora de llegada no válida (\" 1E999\")"_s},
        {"d61 time of no day", Tipo::D61,
         d61({palomaD61({u"ES"_s, u"22"_s, u""_s, u"8"_s, u"12"_s, u"256100"_s})}), 4,
         u"hora de llegada no válida (\"256100\")"_s},
        {"d61 ring of letters", Tipo::D61,
         d61({p61, palomaD61({u"ES"_s, u"2A"_s, u""_s, u"8"_s, u"12"_s, u"93015"_s})}), 5,
         u"anilla no válida (\"2A        8\")"_s},
        {"d61 line cut short", Tipo::D61, d61({p61.left(20), p61}), 4,
         u"la línea no llega a la columna 30"_s},
        {"D00 time of letters", Tipo::D00,
         archivo({kCabD00, carreraD00(u"1"_s),
                  palomaD00({u"ES"_s, u"22"_s, u""_s, u"7"_s, u"H"_s, u"220612"_s, u"1E9999"_s}),
                  p00, u"END"_s}),
         3, u"hora de llegada no válida (\"1E9999\")"_s},
        {"D00 line cut short", Tipo::D00,
         archivo({kCabD00, carreraD00(u"1"_s), p00.left(25), p00, u"END"_s}), 3,
         u"la línea no llega a la columna 30"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            LecturaLive l;
            switch (c.tipo) {
            case Tipo::Csv:
                l = relojes::leerCsvLive(c.contenido, k11Junio);
                break;
            case Tipo::D00:
                l = relojes::leerD00Live(c.contenido, u"5678"_s, true, k11Junio, u"01"_s);
                break;
            case Tipo::D61:
                l = relojes::leerD61Live(c.contenido, k11Junio);
                break;
            }
            // The reader should have thrown by now. The number of rows shows how much it took for
            // good.
            ADD_FAILURE() << "read " << l.filas.size() << " rows";
        } catch (const relojes::LineaNoValida& e) {
            EXPECT_EQ(e.linea, c.linea);
            EXPECT_EQ(e.motivo, c.motivo);
        }
    }
    // A sound export saved again in UTF-16 reads as it was.
    const QString texto = QString::fromLatin1(csv({}));
    // A byte order mark of FF FE and then the code units, two bytes each, as they lie in memory.
    // Mark and text agree on a little-endian machine.
    const QByteArray utf16 =
        QByteArray("\xff\xfe") +
        QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
    const LecturaLive l = relojes::leerCsvLive(utf16, k11Junio);
    EXPECT_EQ(l.error, QString());
    // Compared with the same export in one-byte form. The fixed count after it keeps two empty
    // readings from passing as equal.
    EXPECT_EQ(l.filas.size(), relojes::leerCsvLive(csv({}), k11Junio).filas.size());
    EXPECT_EQ(l.filas.size(), 1);
}

} // namespace
