/*
 * Runs the regional As Paloma calculation on a prepared database and compares the tables it leaves
 * with expected rows. A test puts arrivals into coldeta through llegada, calls correr with a
 * button name, a rule and options, then reads the outcome back with filas or columna. Input sits
 * in dbPal and results in dbCampre, and both outlive a single run, so within a test a later run
 * replaces what an earlier one wrote to the same tables. Detail rows go to one table and totals
 * per ring to a second one, named with a final 1. Titles are checked separately, from plain
 * strings.
 */
#include "championships/regionales/AsPaloma.h"

#include "championships/comun/DatosTemporada.h"
#include "platform/db/Error.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class AsPalomaRegionalTest : public testenv::ProgramTest {
protected:
    // The closing update has to come after prepararRegional, whose coldeta rows it switches to
    // veinte 'N', and before any llegada, which inserts 'S'. A fixture row left at 'S' could
    // appear in the expected lists or become the fastest of a group and shift every score measured
    // against it. The race codes inserted here are the ones the arrivals name; a code absent from
    // concurso, such as Z99, plays the race not held.
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        // Regional races of each class (sector 1: grupor), one Fondo race of
        // 250 pigeons, 25 % and coefficient 1.5, and one without coefficient.
        pal().execute(
            u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, mcampto, "
            u"nsector, copalomas, cociento, coef) values "
            u"('V01', 'Velocidad', #2026-07-04#, 'A', 'A', 'V', '1', 100, 25, null), "
            u"('M01', 'Medio Fondo', #2026-07-11#, 'A', 'A', 'M', '1', 100, 25, null), "
            u"('F01B', 'Fondo', #2026-07-18#, 'A', 'A', 'F', '1', 250, 25, 1.5), "
            u"('G01', 'Gran Fondo', #2026-07-25#, 'A', 'A', 'G', '1', 250, 25, null)"_s);
        // 1005 (club 0001, zone 1) gets group C beside 1001's A.
        pal().execute(u"update socios set grupor = 'C' where slicencia = '1005'"_s);
        // The fixture's own rows stay out of these runs.
        pal().execute(u"update coldeta set veinte = 'N'"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // Inserts one arrival with veinte 'S', so that the runs pick it up. The parameters take
    // mcampto before adujov, but the insert binds adujov first; keep the value list in column
    // order when adding a field. The blanks around the country are deliberate input: the first
    // test expects them trimmed. provi comes back as puesto in the detail rows.
    void llegada(const QString& anilla, const QString& socio, const QString& codigo,
                 double velocidad, const QString& grupor, const QString& mcampto = u"V"_s,
                 const QString& adujov = u"A"_s, int provi = 1, double coeficiente = 0) {
        pal().execute(
            u"insert into coldeta (codigo, socio, anilla, pais, comprobacion, velocidad, "
            u"grupor, grupos, veinte, nasofe, adujov, mcampto, provi, coeficiente) "
            u"values (?, ?, ?, ' E ', '10:00:00', ?, ?, '', 'S', 'A', ?, ?, ?, ?)"_s,
            {codigo, socio, anilla, velocidad, grupor, adujov, mcampto, provi, coeficiente});
    }

    // Turns the button, rule and options into a configuration, then calculates from pal() into
    // campre(). The season data is read again on each call, so changes a test makes to pal()
    // beforehand are seen. The returned counts matter to the first test; the others look at the
    // tables.
    ResultadoAsPaloma correr(const QString& boton, ReglaRegion regla = ReglaRegion::Otras,
                             OpcionesAsPaloma o = {}) {
        const AsPalomaRegional c = asPalomaRegional(boton, regla, o);
        return calcularAsPalomaRegional(pal(), campre(), c,
                                        EntradaRegional{u"A"_s, u"P"_s, 2026, u"N"_s},
                                        leerDatosTemporada(pal()));
    }

    // anilla codigo modalidad puntosv puesto coef, in the order written.
    QStringList filas(const QString& tabla = u"craspalfondo"_s) {
        QStringList r;
        db::Reader rd = campre().read(u"select anilla, codigo, modalidad, puntosv, puesto, coef, "
                                      u"pais, licencia, club from "_s +
                                      tabla + u" order by rowid"_s);
        while (rd.next()) {
            // Scores are compared after rounding to two decimals and coefficients to four: a
            // stored 0.123456 reads as 0.1235, and 1234.567 as 1234.57. Smaller differences do not
            // fail a test.
            r << u"%1 %2 [%3] %4 %5 %6"_s.arg(rd.text(0), rd.text(1), rd.text(2))
                     .arg(rd.number(3), 0, 'f', 2)
                     .arg(rd.value(4).toLongLong())
                     .arg(rd.number(5), 0, 'f', 4);
        }
        return r;
    }
    // col is pasted into the select unquoted, so it may be a whole SQL expression as well as a
    // column name; the totals test passes several fields joined with '/'. Rows come in rowid
    // order, which makes the order of writing part of what is compared.
    QStringList columna(const QString& tabla, const QString& col) {
        QStringList r;
        db::Reader rd =
            campre().read(u"select "_s + col + u" from "_s + tabla + u" order by rowid"_s);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
};

TEST_F(AsPalomaRegionalTest, RingsAreWrittenInTheChampionshipsFormEachByItsGroupsFastest) {
    // V01: group 1A's fastest 1250; 1187.5 gives 950.00. 1005's group 1C is
    // measured against its own best, 2A (1003, zone 2) too.
    llegada(u"19-003"_s, u"1001"_s, u"V01"_s, 1250.0, u"1A"_s, u"V"_s, u"A"_s, 1, 0.123456);
    // The number after the dash loses leading zeros but keeps trailing ones: 19-003 becomes 19-3,
    // while 19-300 stays. The score is 1187.5 / 1250 x 1000 = 950.00.
    llegada(u"19-300"_s, u"1001"_s, u"V01"_s, 1187.5, u"1A"_s, u"V"_s, u"A"_s, 3, 0.5);
    // A number made up of zeros keeps one of them, giving 19-0 and not a bare 19-.
    llegada(u"19-000"_s, u"1005"_s, u"V01"_s, 1000.0, u"1C"_s, u"V"_s, u"A"_s, 5, 1);
    // Inserted fourth but expected after 19-300: the rows are written in text order of the ring,
    // not by number and not by arrival.
    llegada(u" 19-5 "_s, u"1003"_s, u"V01"_s, 1100.0, u"2A"_s, u"V"_s, u"A"_s, 4, 1);
    // A result of no member: empty club; no arrival carries its key (the
    // zone alone), so it has no fastest to be measured against.
    llegada(u"19-9"_s, u"7777"_s, u"V01"_s, 900.0, u"9Z"_s);
    const ResultadoAsPaloma r = correr(u"Command17"_s);
    EXPECT_EQ(filas(),
              (QStringList{u"19-0 V01 [V] 1000.00 5 1.0000"_s, u"19-3 V01 [V] 1000.00 1 0.1235"_s,
                           u"19-300 V01 [V] 950.00 3 0.5000"_s, u"19-5 V01 [V] 1000.00 4 1.0000"_s,
                           u"19-9 V01 [V] 0.00 1 0.0000"_s}));
    // value(0) yields an empty string when the table has no rows, so an empty result fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(columna(u"craspalfondo"_s, u"pais"_s).value(0), u"E"_s);
    EXPECT_EQ(columna(u"craspalfondo"_s, u"club"_s),
              (QStringList{u"0001"_s, u"0001"_s, u"0001"_s, u"0002"_s, u""_s}));
    // The one without a fastest of its group scores 0 and is counted.
    EXPECT_EQ(r.filas, 5);
    EXPECT_EQ(r.sinReferencia, 1);
}

// Seven arrivals with equal speed, so that class, age and race alone decide who is taken. 26-6 and
// 26-7 tell two kinds of button apart: Command17, 18 and 50 leave out a row whose race is of
// another class or not held, whereas Command44 and 46 go by the class in the row itself.
TEST_F(AsPalomaRegionalTest, EachButtonTakesItsResultsAndRacesIntoItsTables) {
    llegada(u"26-1"_s, u"1001"_s, u"V01"_s, 1250.0, u"1A"_s);
    llegada(u"26-2"_s, u"1001"_s, u"M01"_s, 1250.0, u"1A"_s, u"M"_s);
    llegada(u"26-3"_s, u"1001"_s, u"F01B"_s, 1250.0, u"1A"_s, u"F"_s);
    llegada(u"26-4"_s, u"1001"_s, u"G01"_s, 1250.0, u"1A"_s, u"G"_s);
    llegada(u"26-5"_s, u"1001"_s, u"V01"_s, 1250.0, u"1A"_s, u"V"_s, u"J"_s);
    // A row of class V whose race is a Fondo one, and one of a race not held.
    llegada(u"26-6"_s, u"1001"_s, u"F01B"_s, 1250.0, u"1A"_s, u"V"_s);
    llegada(u"26-7"_s, u"1001"_s, u"Z99"_s, 1250.0, u"1A"_s, u"F"_s);

    const auto anillas = [&](const QString& tabla = u"craspalfondo"_s) {
        return columna(tabla, u"anilla"_s);
    };
    const struct {
        const char16_t* boton;
        OpcionesAsPaloma o;
        QStringList esperadas;
    } casos[] = {
        {u"Command17", {}, {u"26-1"_s, u"26-2"_s}},
        // unir on: F and G whatever the option; off: the option's class.
        {u"Command18", {.unir = true}, {u"26-3"_s, u"26-4"_s}},
        {u"Command18", {.fondo = true}, {u"26-3"_s}},
        {u"Command18", {}, {u"26-4"_s}},
        {u"Command36", {}, {u"26-5"_s}},
        // Every result, the race not held among them with an empty class.
        {u"Command19",
         {},
         {u"26-1"_s, u"26-2"_s, u"26-3"_s, u"26-4"_s, u"26-5"_s, u"26-6"_s, u"26-7"_s}},
        {u"Command44", {}, {u"26-1"_s, u"26-6"_s}},
        {u"Command45", {}, {u"26-2"_s}},
        {u"Command46", {}, {u"26-3"_s, u"26-4"_s, u"26-7"_s}},
        {u"Command50", {}, {u"26-1"_s, u"26-2"_s}},
        {u"Command99", {}, {}},
    };
    // The cases share one database and run in the order listed. Each list must match exactly, so
    // rows left over from the previous case would show; the unknown Command99 comes after a run
    // that wrote two rows and still has to end with none.
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.boton).toStdString());
        correr(QString::fromUtf16(c.boton), ReglaRegion::Otras, c.o);
        EXPECT_EQ(anillas(), c.esperadas);
    }
    EXPECT_EQ(columna(u"craspalfondo1"_s, u"anilla"_s), QStringList{});
    correr(u"Command19"_s);
    // 26-7 is the last ring in text order. Its own row says class F, yet modalidad is empty,
    // because that text is taken from the race and Z99 is not in concurso.
    EXPECT_EQ(columna(u"craspalfondo"_s, u"modalidad"_s).last(), u""_s);

    // Kordia: a pair per regional championship, craspalotros for the others,
    // so no run empties another championship's tables.
    correr(u"Command17"_s, ReglaRegion::Kor);
    correr(u"Command36"_s, ReglaRegion::Kor);
    correr(u"Command18"_s, ReglaRegion::Kor, {.unir = true});
    correr(u"Command47"_s, ReglaRegion::Kor);
    EXPECT_EQ(anillas(u"craspalvelmf"_s), (QStringList{u"26-1"_s, u"26-2"_s}));
    EXPECT_EQ(anillas(u"craspaljoven"_s), QStringList{u"26-5"_s});
    EXPECT_EQ(anillas(u"craspalfondo"_s), (QStringList{u"26-3"_s, u"26-4"_s}));
    EXPECT_EQ(anillas(u"craspalotros"_s).size(), 7);
    EXPECT_EQ(anillas(u"craspalvelmf1"_s), (QStringList{u"26-1"_s, u"26-2"_s}));
}

// Under this rule the score does not depend on the group's fastest: speed buttons give the bird's
// own speed, and Command18 gives points from place, pigeons and percentage. With 250 pigeons at 25
// % and place 10, F01B gives 93 - 13.5 = 79.50 and G01 gives 62 - 9 = 53.00. Command18 takes both
// F and G here with no option set, unlike under Otras, where that yields G alone.
TEST_F(AsPalomaRegionalTest, BrezaliaScoresOwnSpeedOrPointsByPlaceAndTakesTheBirdsOfTheYear) {
    llegada(u"26-1"_s, u"1001"_s, u"F01B"_s, 900.0, u"1A"_s, u"F"_s, u"A"_s, 10);
    llegada(u"26-2"_s, u"1001"_s, u"G01"_s, 900.0, u"1A"_s, u"G"_s, u"A"_s, 10);
    llegada(u"26-3"_s, u"1001"_s, u"V01"_s, 1234.567, u"1A"_s, u"V"_s, u"J"_s);
    llegada(u"26-4"_s, u"1001"_s, u"V01"_s, 1111.111, u"1A"_s, u"V"_s, u"P"_s);
    llegada(u"26-5"_s, u"1001"_s, u"M01"_s, 1000.0, u"1A"_s, u"M"_s, u"A"_s);
    // R = 62 (62.5 to even): 1.5 x 62 - 9 x 1.5 = 79.50; no coefficient: 62 - 9.
    correr(u"Command18"_s, ReglaRegion::Brezalia);
    EXPECT_EQ(filas(),
              (QStringList{u"26-1 F01B [F] 79.50 10 0.0000"_s, u"26-2 G01 [G] 53.00 10 0.0000"_s}));

    const struct {
        const char16_t* boton;
        OpcionesAsPaloma o;
        QStringList esperadas;
    } casos[] = {
        // uvmf "S": both speed classes, every age, the option aside.
        {u"Command17",
         {.uvmf = u"S"_s, .medioFondo = true},
         {u"26-3 V01 [V] 1234.57 1 0.0000"_s, u"26-4 V01 [V] 1111.11 1 0.0000"_s,
          u"26-5 M01 [M] 1000.00 1 0.0000"_s}},
        {u"Command17", {.uvmf = u"N"_s, .medioFondo = true}, {u"26-5 M01 [M] 1000.00 1 0.0000"_s}},
        // Young birds: only the birds of the year ("P"), never "J".
        {u"Command36", {.velocidad = true}, {u"26-4 V01 [V] 1111.11 1 0.0000"_s}},
        {u"Command36", {.medioFondo = true}, {}},
        {u"Command19", {}, {}},
    };
    // Two of the cases expect nothing: the one M arrival is of age 'A', so Command36 with
    // medioFondo finds no bird of the year, and Command19 takes no results under this rule
    // although it takes everything under Otras.
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.boton).toStdString());
        correr(QString::fromUtf16(c.boton), ReglaRegion::Brezalia, c.o);
        EXPECT_EQ(filas(), c.esperadas);
    }
    EXPECT_EQ(tituloBrezalia(u"Command17"_s, {.uvmf = u"S"_s}),
              u"As Paloma Reg de Velocidad /M.Fondo"_s);
    EXPECT_EQ(tituloBrezalia(u"Command17"_s, {.uvmf = u"N"_s, .medioFondo = true}),
              u"As Paloma Reg de M.Fondo"_s);
    EXPECT_EQ(tituloBrezalia(u"Command36"_s, {.velocidad = true}), u""_s);
}

// Group and zone are separate things here: grupor picks the fastest bird to be measured against,
// ZonaS the list in which ozona counts. The arrival of 7777 has an empty grupor, which matches the
// key of a non-member, so it is its own fastest and scores 1000.00, unlike 19-9 in the first test.
TEST_F(AsPalomaRegionalTest, TotalsPerRingAndKordiaPositionsFromOneInEachZone) {
    // Zones A (1001) and B (1003), and a ring whose licence is no member's.
    pal().execute(u"update socios set ZonaS = 'A' where slicencia = '1001'"_s);
    pal().execute(u"update socios set ZonaS = 'B' where slicencia = '1003'"_s);
    llegada(u"26-1"_s, u"1001"_s, u"V01"_s, 1250.0, u"1A"_s, u"V"_s, u"A"_s, 1, 0.1);
    llegada(u"26-1"_s, u"1001"_s, u"M01"_s, 1250.0, u"1A"_s, u"M"_s, u"A"_s, 1, 0.25);
    llegada(u"26-2"_s, u"1001"_s, u"V01"_s, 1000.0, u"1A"_s);
    llegada(u"26-3"_s, u"1003"_s, u"V01"_s, 1100.0, u"2A"_s);
    llegada(u"26-4"_s, u"7777"_s, u"V01"_s, 900.0, u""_s);
    correr(u"Command17"_s, ReglaRegion::Kor);
    db::Reader r = campre().read(u"select anilla, licencia, puntos, puntosv, coef, zona, orden, "
                                 u"ozona from craspalvelmf1 order by orden"_s);
    QStringList t;
    while (r.next()) {
        t << u"%1 %2 %3 %4 %5 [%6] %7 %8"_s.arg(r.text(0), r.text(1), r.text(2))
                 .arg(r.number(3), 0, 'f', 2)
                 .arg(r.number(4), 0, 'f', 4)
                 .arg(r.text(5), r.text(6), r.text(7));
    }
    // puntos counts the ring's results, while puntosv and coef add them up: 26-1 has two results,
    // 1000 + 1000 and 0.1 + 0.25. orden runs through the whole table and ozona restarts per zone,
    // so 26-2 is fourth overall but second in A. 26-3 and 26-4 tie on 1000.00 and still get places
    // of their own.
    EXPECT_EQ(t, (QStringList{u"26-1 1001 2 2000.00 0.3500 [A] 1 1"_s,
                              u"26-3 1003 1 1000.00 0.0000 [B] 2 1"_s,
                              u"26-4 7777 1 1000.00 0.0000 [] 3 1"_s,
                              u"26-2 1001 1 800.00 0.0000 [A] 4 2"_s}));
    // A ring's second result carries the ring's texts as its first did.
    EXPECT_EQ(
        columna(u"craspalvelmf"_s, u"anilla & '/' & licencia & '/' & club & '/' & "
                                   u"codigo & '/' & modalidad"_s),
        (QStringList{u"26-1/1001/0001/M01/M"_s, u"26-1/1001/0001/V01/V"_s,
                     u"26-2/1001/0001/V01/V"_s, u"26-3/1003/0002/V01/V"_s, u"26-4/7777//V01/V"_s}));
    // Outside Kordia no positions.
    correr(u"Command17"_s);
    // Four empty texts, one per ring: the totals are still written, with orden unset. QString
    // compares null and empty as equal, so either passes.
    EXPECT_EQ(columna(u"craspalfondo1"_s, u"orden"_s), QStringList(4, QString()));
}

TEST_F(AsPalomaRegionalTest, AFailingRunLeavesTheTablesAsTheyWere) {
    llegada(u"26-1"_s, u"1001"_s, u"V01"_s, 1250.0, u"1A"_s);
    correr(u"Command17"_s);
    // Without the totals table the next run must fail with db::Error. Had it emptied craspalfondo
    // and not undone that, the list read afterwards would be empty instead of still holding 26-1.
    campre().execute(u"drop table craspalfondo1"_s);
    EXPECT_THROW(correr(u"Command19"_s), db::Error);
    EXPECT_EQ(columna(u"craspalfondo"_s, u"anilla"_s), QStringList{u"26-1"_s});
}

// Needs no fixture, since the title depends on three strings: opener, button and championship
// name. Camptos14 puts the name into the titles of Command17, 18, 19 and 36 but not of 46 and 50,
// and the Camptos10 titles listed do not use it.
TEST(AsPalomaRegionalTitulos, TitlesByOpenerAndButton) {
    const struct {
        const char16_t *origen, *boton, *titulo;
    } casos[] = {
        {u"Camptos14", u"Command17", u"As Paloma REGIONAL de Veloc/M.Fondo"},
        {u"Camptos14", u"Command18", u"As Paloma REGIONAL de Fondo - G.Fondo"},
        {u"Camptos14", u"Command36", u"As Paloma REGIONAL de Palomas Jovenes"},
        {u"Camptos14", u"Command19", u"As Paloma REGIONAL Absoluta"},
        {u"Camptos14", u"Command46", u"As Paloma de Fondo-Gran Fondo"},
        {u"Camptos14", u"Command50", u"As Paloma de Velocidad/M.Fondo"},
        {u"Camptos10", u"Command17", u"As Paloma Reg de Velocidad"},
        {u"Camptos10", u"Command18", u"As Pal Reg Fondo/GFondo"},
        {u"RColmega", u"Command19", u"As Paloma"},
        {u"Camptos10", u"Command36", u"Label3"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(tituloAsPaloma(QString::fromUtf16(c.origen), QString::fromUtf16(c.boton),
                                 u"REGIONAL"_s),
                  QString::fromUtf16(c.titulo))
            << QString::fromUtf16(c.boton).toStdString();
    }
}

} // namespace
