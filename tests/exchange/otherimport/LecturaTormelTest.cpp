/*
 * Builds small workbooks and a DBF table cell by cell and checks what the three Tormel readers
 * make of them. leerConcursoExcel, leerConcursoHojas and leerConcursoDBF return the same
 * LecturaTormel: a header, the pigeon rows and the clubs, with numbers already turned into text
 * with a decimal comma. The DBF reader also takes the season database, where it finds a member's
 * name and club by licence. The tests cover the values read, the wording of refusals, the comma
 * helper and the progress calls the readers share.
 */
#include "exchange/otherimport/LecturaTormel.h"

#include "platform/dbase/Table.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/TablaDbf.h"
#include "tests/support/Temporada.h"

#include <QDate>

using namespace Qt::StringLiterals;
using libros::Celdas;
using libros::escribirLibro;
using otherimport::LecturaTormel;

namespace {

// libro() writes the cells to a real file and opens it again, so a test also goes through the
// workbook code. One file name serves each call and the next call writes over it, so a test reads
// one workbook before it asks for another.
class LecturaTormelTest : public testenv::ProgramTest {
protected:
    QString ruta(const QString& nombre) { return datos() + nombre; }
    sheet::Workbook libro(const Celdas& celdas, const QString& hoja = u"Hoja1"_s) {
        escribirLibro(ruta(u"libro.xlsx"_s), celdas, hoja);
        return sheet::Workbook::open(ruta(u"libro.xlsx"_s));
    }
    // Gives the text of the SheetError that f throws, or a null string when nothing is thrown,
    // which makes the callers' contains() checks fail. An exception of another type is not caught
    // here and ends the test.
    QString errorDe(const std::function<void()>& f) {
        try {
            f();
        } catch (const sheet::SheetError& e) {
            return e.message();
        }
        return {};
    }
};

// The Tormel workbook: row 1 is the header and the first pigeon; the rows
// end before the first empty cell A.
TEST_F(LecturaTormelTest, TormelWorkbookListsTheRowsUpToTheFirstEmptyLicence) {
    Celdas c{{u"V1"_s, u"C07"_s}, {u"W1"_s, u"TALAVERA"_s}, {u"Z1"_s, u"08:30"_s}};
    for (int r = 1; r <= 5; ++r)
        c.append({u"A%1"_s.arg(r), QString::number(100 + r)});
    // Row 1 carries both header and pigeon cells. A6 stays empty, so the list has to stop at row
    // 5, and "fuera" in A7 shows that rows past the gap are not picked up.
    c += Celdas{{u"B1"_s, u"ANA RUIZ"_s}, {u"D1"_s, u"0012"_s},  {u"E1"_s, u"1234567"_s},
                {u"F1"_s, 4.0},           {u"I1"_s, u"CHIP1"_s}, {u"J1"_s, 1.0},
                {u"K1"_s, u"11:02:03"_s}, {u"O1"_s, 152.5},      {u"P1"_s, 1234.56789},
                {u"X1"_s, 188282.0},      {u"AA1"_s, u"E"_s},    {u"P2"_s, 1234.5},
                {u"A7"_s, u"fuera"_s}};
    const LecturaTormel l = otherimport::leerConcursoExcel(libro(c));

    EXPECT_EQ(l.cabecera.codigo, u"C07"_s);
    EXPECT_EQ(l.cabecera.nombre, u"TALAVERA"_s);
    EXPECT_EQ(l.cabecera.fecha, QString());
    EXPECT_EQ(l.cabecera.suelta, u"08:30"_s);
    // No cell written above holds this value or the four below it: they are what the reader gives
    // by itself for this layout.
    EXPECT_EQ(l.cabecera.dias, u"2"_s);
    EXPECT_EQ(l.cabecera.amanecer, u"07:00"_s);
    EXPECT_EQ(l.cabecera.atardecer, u"21:00"_s);
    EXPECT_EQ(l.cabecera.ordenada, u"0"_s);
    EXPECT_EQ(l.cabecera.abcisa, u"0"_s);
    // The percentage and total keep what the boxes had.
    EXPECT_FALSE(l.cabecera.ciento);
    // Holding no value differs from holding an empty text: fecha above must equal an empty string,
    // while ciento and palomas must be unset.
    EXPECT_FALSE(l.cabecera.palomas);

    ASSERT_EQ(l.palomas.size(), 5);
    // The ring is cut after its second digit, 1234567 giving "12-34567". The speed is rounded to
    // four decimals, 1234.56789 giving "1234,5679", and whole numbers such as F1 = 4.0 lose their
    // decimals. The last two columns, the loft's coordinates, are one blank each.
    EXPECT_EQ(l.palomas[0].columnas(),
              (QStringList{u"1"_s, u"101"_s, u"ANA RUIZ"_s, u"0012"_s, u"E"_s, u"12-34567"_s,
                           u"CHIP1"_s, u"4"_s, u"11:02:03"_s, u"1"_s, u"188282"_s, u"152,5"_s,
                           u"1234,5679"_s, u" "_s, u" "_s}));
    // Four decimals are the most, not a fixed width: 1234.5 is not padded to "1234,5000".
    EXPECT_EQ(l.palomas[1].velocidad, u"1234,5"_s);
    // E2 is empty, so both halves of the ring are empty and just the dash between them is left.
    EXPECT_EQ(l.palomas[1].anilla, u"-"_s);
    EXPECT_EQ(l.palomas[4].orden, u"5"_s);
    EXPECT_TRUE(l.clubes.isEmpty());
}

// A sheet the workbook lacks, and a speed that is no number, are refused
// naming the file and the sheet or the cell.
TEST_F(LecturaTormelTest, AMissingSheetOrASpeedThatIsNoNumberIsRefusedByName) {
    // The workbook is sound except for its sheet name: leerConcursoExcel takes no name and looks
    // for "Hoja1" itself.
    const sheet::Workbook otra = libro({{u"A1"_s, u"1"_s}}, u"Datos"_s);
    const QString sinHoja = errorDe([&] { otherimport::leerConcursoExcel(otra); });
    EXPECT_TRUE(sinHoja.contains(u"Hoja1"_s)) << sinHoja.toStdString();
    EXPECT_TRUE(sinHoja.contains(u"libro.xlsx"_s)) << sinHoja.toStdString();

    // P1 is empty and P2 holds a word. The message names P2, so an empty speed is let through and
    // text that is no number is not.
    const sheet::Workbook mala =
        libro({{u"A1"_s, u"1"_s}, {u"A2"_s, u"2"_s}, {u"P2"_s, u"rapida"_s}});
    const QString celda = errorDe([&] { otherimport::leerConcursoExcel(mala); });
    EXPECT_TRUE(celda.startsWith(u"La celda P2 de la hoja 'Hoja1' de '"_s)) << celda.toStdString();
    EXPECT_TRUE(celda.endsWith(u"no tiene un número: 'rapida'."_s)) << celda.toStdString();

    EXPECT_TRUE(
        errorDe([&] { otherimport::leerConcursoHojas(mala, u"Otra"_s); }).contains(u"Otra"_s));
}

// A full joint workbook. The header is scattered over rows 3 to 9, the clubs stand in W3:Z6 and
// the pigeons start at row 11. Column E decides where they end: E14 is empty, so rows 11 to 13 are
// read.
Celdas conjunto() {
    return {{u"U3"_s, u"R12"_s},
            {u"C5"_s, u"CUENCA"_s},
            {u"C6"_s, QDate(2024, 5, 4)},
            {u"M6"_s, 8.0},
            {u"N6"_s, 0.0},
            {u"U7"_s, 512345.5},
            {u"U8"_s, 4412345.25},
            {u"C8"_s, 340.0},
            {u"C9"_s, 32.5},
            {u"X3"_s, u"0012"_s},
            {u"W3"_s, u"NORTE"_s},
            {u"Y3"_s, 40.0},
            {u"Z3"_s, 7.0},
            {u"X4"_s, u"0034"_s},
            {u"X5"_s, u"0056"_s},
            {u"X6"_s, u"0078"_s},
            // Row 11: every column; row 12 another licence; row 13 the last.
            {u"B11"_s, u"ANA"_s},
            {u"C11"_s, 54321.0},
            {u"D11"_s, 23.0},
            {u"E11"_s, 1.0},
            {u"F11"_s, 9.0},
            {u"G11"_s, 5.0},
            {u"H11"_s, 30.0},
            {u"I11"_s, 3.0},
            {u"N11"_s, 95.456},
            {u"O11"_s, 123456.0},
            {u"P11"_s, 1234.56789},
            {u"S11"_s, u"0012"_s},
            {u"T11"_s, u"7310/2019"_s},
            {u"U11"_s, 512000.125},
            {u"V11"_s, 4412000.0},
            {u"C12"_s, 1.0},
            {u"E12"_s, 1.0},
            {u"T12"_s, 7310.0},
            {u"C13"_s, 2.0},
            {u"E13"_s, 2.0},
            {u"F13"_s, 10.0},
            {u"G13"_s, 15.0},
            {u"H13"_s, 7.0}};
}

// The joint workbook: header cells, the four clubs and the pigeon rows from
// 11 to the row before the first empty day.
TEST_F(LecturaTormelTest, JointWorkbookReadsHeaderClubsAndPigeonRows) {
    // The blanks around the sheet name are dropped before the lookup, so " Conc " finds "Conc".
    const LecturaTormel l =
        otherimport::leerConcursoHojas(libro(conjunto(), u"Conc"_s), u" Conc "_s);
    const otherimport::CabeceraTormel& c = l.cabecera;
    EXPECT_EQ(c.codigo, u"R12"_s);
    EXPECT_EQ(c.nombre, u"CUENCA"_s);
    EXPECT_EQ(c.fecha, u"04/05/2024"_s);
    // Joined from two number cells, hours in M6 and minutes in N6, each padded to two digits: 8
    // and 0 give "08:00".
    EXPECT_EQ(c.suelta, u"08:00"_s);
    // The ordinate comes from U8 and the abscissa from U7, below. Header coordinates keep the
    // decimals they have, where those of a pigeon row are written with two.
    EXPECT_EQ(c.ordenada, u"4412345,25"_s);
    EXPECT_EQ(c.abcisa, u"512345,5"_s);
    EXPECT_EQ(c.ciento, u"32"_s);
    EXPECT_EQ(c.palomas, u"340"_s);

    // W4 to Z6 hold no names or counts apart from the codes in X, and those three clubs are listed
    // all the same.
    ASSERT_EQ(l.clubes.size(), 4);
    EXPECT_EQ(l.clubes[0].codigo, u"0012"_s);
    EXPECT_EQ(l.clubes[0].nombre, u"NORTE"_s);
    EXPECT_EQ(l.clubes[0].socios, u"7"_s);
    EXPECT_EQ(l.clubes[0].palomas, u"40"_s);
    EXPECT_EQ(l.clubes[3].codigo, u"0078"_s);

    ASSERT_EQ(l.palomas.size(), 3);
    // T11 "7310/2019" is cut at the slash, D11 and C11 make the ring "23-54321", and F11, G11 and
    // H11 make "09:05:30". The abscissa 512000.125 becomes "512000,13": this half goes up, unlike
    // the header's percentage, where 32.5 gives "32".
    EXPECT_EQ(l.palomas[0].columnas(),
              (QStringList{u"1"_s, u"7310"_s, u"ANA"_s, u"0012"_s, QString(), u"23-54321"_s,
                           QString(), u"3"_s, u"09:05:30"_s, u"1"_s, u"123456"_s, u"95,46"_s,
                           u"1234,5679"_s, u"4412000,00"_s, u"512000,13"_s}));
    // T12 is a number and has no slash; its text is the same licence as the cut one in row 11.
    EXPECT_EQ(l.palomas[1].licencia, u"7310"_s);
    // Empty cells: one blank for the licence, "0" for the loft's coordinates.
    EXPECT_EQ(l.palomas[2].licencia, u" "_s);
    EXPECT_EQ(l.palomas[2].ordenada, u"0"_s);
    EXPECT_EQ(l.palomas[2].abcisa, u"0"_s);
    EXPECT_EQ(l.palomas[2].hora, u"10:15:07"_s);
    EXPECT_EQ(l.palomas[2].orden, u"3"_s);
}

// The percentage goes to the nearest whole number, halves to the even one;
// a sheet whose E11 is empty still gives its row 11; a blank sheet name is "Hoja1".
TEST_F(LecturaTormelTest, JointWorkbookRoundsThePercentageToEvenAndAlwaysReadsRow11) {
    // The three cases together fix the rule: 32.5 to 32 rules out rounding halves up, 33.5 to 34
    // rules out cutting the decimals, and 33.4 to 33 shows that an odd result is still possible.
    const struct {
        double c9;
        const char* ciento;
    } casos[] = {{32.5, "32"}, {33.5, "34"}, {33.4, "33"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.c9);
        const LecturaTormel l =
            otherimport::leerConcursoHojas(libro({{u"C9"_s, k.c9}, {u"T11"_s, u"55"_s}}), u"  "_s);
        EXPECT_EQ(l.cabecera.ciento, QString::fromLatin1(k.ciento));
        ASSERT_EQ(l.palomas.size(), 1);
        EXPECT_EQ(l.palomas[0].licencia, u"55"_s);
        // The separators stay when the parts are empty: a dash for the ring and two colons for the
        // time, with no zeros filled in.
        EXPECT_EQ(l.palomas[0].anilla, u"-"_s);
        EXPECT_EQ(l.palomas[0].hora, u"::"_s);
    }
}

// With the tick on, the first point becomes a comma and later ones stay, so "1.2.3" gives "1,2.3".
// With it off a comma becomes a point, but "12.5,3", which already holds a point, is left alone.
TEST_F(LecturaTormelTest, CommaFollowsTheTickBothWays) {
    const struct {
        bool marcado;
        const char* de;
        const char* a;
    } casos[] = {{true, "12.5", "12,5"},
                 {true, "12,5", "12,5"},
                 {true, "1.2.3", "1,2.3"},
                 {false, "12,5", "12.5"},
                 {false, "12.5,3", "12.5,3"}};
    for (const auto& k : casos)
        EXPECT_EQ(otherimport::coma(QString::fromLatin1(k.de), k.marcado), QString::fromLatin1(k.a))
            << k.de;
}

// The order matters: the records below give their values by position in this list, and a shorter
// record leaves its last fields unfilled.
const QList<testenv::CampoDbf> kCamposTormel = {
    {"HINUMERO", FTString, 8}, {"HICIUDAD", FTString, 30},     {"HIHORA_SUE", FTString, 5},
    {"HIFECHA", FTDate, 8},    {"HIPALSOL", FTString, 10},     {"HISOCIO", FTString, 10},
    {"HITIPOEN", FTString, 3}, {"HIANILLA", FTString, 15},     {"HIROSSOR", FTString, 15},
    {"HIORDDES", FTString, 4}, {"HIHORA", FTString, 11},       {"HIDIA", FTString, 2},
    {"HIKM", FTDouble, 12, 2}, {"HIHORAREAL", FTDouble, 10, 2}};

// The Tormel table: the header from the first record, one row per record,
// names and clubs from the members (a licence with a quote in it included).
TEST_F(LecturaTormelTest, TormelTableTakesTheHeaderFromItsFirstRecordAndMembersFromTheSeason) {
    abrirTemporada(state(), datos());
    state().dbPal.execute(
        u"insert into socios (slicencia, snombre, sclub) values ('501', 'LUIS PEREZ', '0034')"_s);
    // The doubled quote is SQL's way of writing one, so the stored licence is O'5, the same text
    // as in the third record.
    state().dbPal.execute(
        u"insert into socios (slicencia, snombre, sclub) values ('O''5', 'JUAN O', '0056')"_s);
    const QString r = ruta(u"TORMEL.DBF"_s);
    // HIPALSOL packs two times of five characters into one field: "07:1220:45" is sunrise 07:12
    // and sunset 20:45. The blanks around " 501 " have to go before the member is looked up, since
    // the season holds '501'.
    testenv::escribirDbf(
        r, kCamposTormel,
        {{{" C09 ", "ZAFRA", "07:45", "20240504", "07:1220:45", " 501 ", "E", "24-123", "CH1", "2",
           "10:01:02", "1", "250123.45", "150.25"}},
         {{"", "", "", "", "", "999", "", "24-7", "", "", "11:00:00", "1", "250000"}},
         {{"", "", "", "", "", "O'5", "", "24-8"}}});
    const LecturaTormel l = otherimport::leerConcursoDBF(dbase::Table::open(r), state().dbPal);
    EXPECT_EQ(l.cabecera.codigo, u"C09"_s);
    EXPECT_EQ(l.cabecera.nombre, u"ZAFRA"_s);
    EXPECT_EQ(l.cabecera.suelta, u"07:45"_s);
    EXPECT_EQ(l.cabecera.fecha, u"04/05/2024"_s);
    EXPECT_EQ(l.cabecera.amanecer, u"07:12"_s);
    EXPECT_EQ(l.cabecera.atardecer, u"20:45"_s);
    EXPECT_EQ(l.cabecera.dias, u"2"_s);
    // Left unset, where the Tormel workbook gives "0".
    EXPECT_FALSE(l.cabecera.ordenada);

    ASSERT_EQ(l.palomas.size(), 3);
    EXPECT_EQ(l.palomas[0].columnas(),
              (QStringList{u"1"_s, u"501"_s, u"LUIS PEREZ"_s, u"0034"_s, u"E"_s, u"24-123"_s,
                           u"CH1"_s, u"2"_s, u"10:01:02"_s, u"1"_s, u"250123,45"_s, u"150,25"_s,
                           QString(), u" "_s, u" "_s}));
    // No such member: no name nor club; no flight time: one blank.
    EXPECT_EQ(l.palomas[1].socio, QString());
    EXPECT_EQ(l.palomas[1].club, QString());
    EXPECT_EQ(l.palomas[1].tiempo, u" "_s);
    // Found only if the quote reaches the query as data; pasted bare into the SQL text it would
    // end the literal early.
    EXPECT_EQ(l.palomas[2].socio, u"JUAN O"_s);
    EXPECT_EQ(l.palomas[2].club, u"0056"_s);
}

// Each reader moves the window's bar: rows read against the rows it will
// read, told before the first row and after each.
TEST_F(LecturaTormelTest, EachReaderTellsItsRowsAgainstItsTotalFromTheFirst) {
    abrirTemporada(state(), datos());
    Celdas excel;
    for (int r = 1; r <= 5; ++r)
        excel.append({u"A%1"_s.arg(r), QString::number(100 + r)});
    const QString dbf = ruta(u"TORMEL.DBF"_s);
    // The third record is blank and still counts towards the total, as the table gives one row per
    // record.
    testenv::escribirDbf(dbf, kCamposTormel,
                         {{{" C09 ", "ZAFRA"}}, {{"", "", "", "", "", "999"}}, {{"", ""}}});
    // Each case wraps one reader behind the same signature, so one loop checks all three. The
    // lambdas hold the local data by reference and are called before the test returns.
    const struct {
        const char* nombre;
        std::function<LecturaTormel(const otherimport::AvanceTormel&)> leer;
        int total;
    } casos[] = {
        {"Tormel workbook",
         [&](const auto& a) { return otherimport::leerConcursoExcel(libro(excel), a); }, 5},
        {"joint workbook",
         [&](const auto& a) {
             return otherimport::leerConcursoHojas(libro(conjunto(), u"Conc"_s), u"Conc"_s, a);
         },
         3},
        {"Tormel table",
         [&](const auto& a) {
             return otherimport::leerConcursoDBF(dbase::Table::open(dbf), state().dbPal, a);
         },
         3},
    };
    for (const auto& c : casos) {
        QList<std::pair<int, int>> avance;
        const LecturaTormel l = c.leer([&](int hecho, int total) {
            avance.append({hecho, total});
        });
        ASSERT_EQ(l.palomas.size(), c.total) << c.nombre;
        QList<std::pair<int, int>> esperado;
        // Up to and including the total, hence one call more than there are rows: three rows give
        // (0,3), (1,3), (2,3), (3,3). The first pair means that the reader has to know its total
        // before it reads a row.
        for (int i = 0; i <= c.total; ++i)
            esperado.append({i, c.total});
        EXPECT_EQ(avance, esperado) << c.nombre;
    }
}

} // namespace
