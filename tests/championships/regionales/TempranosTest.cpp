/*
 * Runs calcularTemprano, calcularJovenes and lineasDocumento on small seasons whose results can be
 * worked out by hand. The fixture opens a season, each test inserts its races and results into the
 * main database, one of the two calculations writes its tables into the Campre database, and the
 * tests read those back as text. Tables come in pairs: the first has a row for each member and
 * race, the second, with a 1 at the end of its name, the member's totals. The document lines are
 * checked without any database.
 */
#include "championships/regionales/Tempranos.h"

#include "championships/comun/DatosTemporada.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// A season with two clubs (zones 1 and 2), three members (1003 a tandem with
// partner 1004) and the races each test gives, and an empty Campre.mdb.
class Tempranos : public testenv::ProgramTest {
protected:
    // The season is opened before anything else because the inserts go through pal(), which is
    // state().dbPal. Campre.mdb is a second database, reached through campre(), so the season and
    // the tables calculated from it stay apart.
    void SetUp() override {
        abrirTemporada(state(), datos());
        campre() = campeonato_test::crearCampre(datos() + u"Campre.mdb"_s);
        pal().execute(u"insert into club (ccodigo, cnombre, cnombrea, czona) values "
                      u"('0001', 'Sociedad Norte', 'NORTE', '1'), "
                      u"('0002', 'Sociedad Sur', 'SUR', '2')"_s);
        // standen marks the tandem and liccon2 names the partner. Member 1004 gets no row of his
        // own, so the 1004 in the young-bird rows further down comes from 1003's liccon2.
        pal().execute(u"insert into socios (slicencia, sclub, snombre, standen, liccon2) values "
                      u"('1001', '0001', 'Ana', 'NO', ''), ('1002', '0002', 'Benito', 'NO', ''), "
                      u"('1003', '0002', 'Carmen', 'SI', '1004')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // Each race is flown on 2008-06-07. palomas and ciento give the number of prize places: the
    // defaults make 20 * 25 / 100 = 5. The placeholders have no names, so the bound values must
    // keep the order of the column list.
    void carrera(const QString& codigo, const QString& modalidad, const QString& coadujov = u"A"_s,
                 int palomas = 20, int ciento = 25) {
        pal().execute(
            u"insert into concurso (cocodigo, conombre, cofecha, comodalidad, coadujov, "
            u"copalomas, cociento) values (?, ?, #2008-06-07#, ?, ?, ?, ?)"_s,
            {codigo, QString(u"Carrera "_s + codigo), modalidad, coadujov, palomas, ciento});
    }

    // The defaults describe an adult's result that is designated (desid D) and prized (veinte S),
    // so a test names just the fields that make its case. The young-bird designations, desip and
    // desigc, start empty and have to be set. Designated initializers must follow the order of
    // declaration, so moving a field here breaks the tests that name it.
    struct Resultado {
        QString codigo = {}, socio = {}, club = {};
        QString desid = u"D"_s;
        double coef = 0.1, velocidad = 1000, distancia = 500000;
        QString nasofe = u"A"_s, adujov = u"A"_s, veinte = u"S"_s;
        QString desip = {}, desigc = {}, grupor = {}, grupos = {};
        int provi = 1;
    };
    // Fifteen values are bound in the order of the columns. The sixteenth, comprobacion, is a
    // fixed time, so each result inserted here has been clocked.
    void resultado(const Resultado& r) {
        pal().execute(
            u"insert into coldeta (codigo, socio, club, desid, coeficiente, velocidad, distancia, "
            u"nasofe, adujov, veinte, desip, desigc, grupor, grupos, provi, comprobacion) values "
            u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '10:00:00')"_s,
            {r.codigo, r.socio, r.club, r.desid, r.coef, r.velocidad, r.distancia, r.nasofe,
             r.adujov, r.veinte, r.desip, r.desigc, r.grupor, r.grupos, r.provi});
    }

    // Gives one string per row, its cells joined by a bar. In the expected rows 0.75 reads 0.7500,
    // and an empty cell is nothing between two bars.
    QStringList filas(const QString& sql) { return campeonato_test::filas(campre(), sql); }

    // leerDatosTemporada runs again on each call, so the season data is taken as the main database
    // stands at that moment. Call this after the inserts.
    void temprano(CampeonatoTemprano c) {
        calcularTemprano(pal(), campre(), c, leerDatosTemporada(pal()));
    }
    void jovenes(const QString& clase, const QString& tipo, bool brezalia = false) {
        calcularJovenes(pal(), campre(), {clase, tipo, brezalia}, leerDatosTemporada(pal()));
    }
};

// A race row counts two things apart: punto is the number of designated pigeons, veinte that of
// the prized ones, designated or not. coef and sumavelo add up the designated pigeons alone.
TEST_F(Tempranos, FondoCountsDesignatedPrizedPigeonsOfAdultFondoRaces) {
    carrera(u"F1"_s, u"Fondo"_s);
    carrera(u"G1"_s, u"Gran Fondo  "_s);
    carrera(u"V1"_s, u"Velocidad"_s);
    carrera(u"J1"_s, u"Fondo"_s, u"a"_s); // results say adults, the race does not
    // Three prized in F1, two designated; the member's later club code is not his.
    resultado({.codigo = u"F1"_s,
               .socio = u"1001"_s,
               .club = u"0001"_s,
               .coef = 0.25,
               .velocidad = 1100});
    // The licence ends in a blank and must still fall into 1001's row for F1. That row keeps the
    // distance 500000 of the first pigeon, not the 501000 given here.
    resultado({.codigo = u"F1"_s,
               .socio = u"1001 "_s,
               .club = u"0009"_s,
               .coef = 0.5,
               .velocidad = 1000,
               .distancia = 501000});
    // Prized but not designated: it raises veinte to 3 and leaves the sums alone. If it were
    // added, coef would be 7.75 and sumavelo 3000.
    resultado({.codigo = u"F1"_s,
               .socio = u"1001"_s,
               .club = u"0009"_s,
               .desid = u""_s,
               .coef = 7,
               .velocidad = 900});
    resultado({.codigo = u"G1"_s, .socio = u"1001"_s, .club = u"0009"_s, .coef = 1});
    // V1 drops out by its modalidad and J1 by the coadujov of its race: the comparison is exact,
    // so a lower-case a does not match A.
    for (const char16_t* c : {u"V1", u"J1"}) {
        resultado({.codigo = QString::fromUtf16(c), .socio = u"1001"_s, .club = u"0001"_s});
    }
    // Not counted: a social race, a young-bird result, one out of the prizes, none designated.
    resultado({.codigo = u"F1"_s, .socio = u"1002"_s, .club = u"0002"_s, .nasofe = u"S"_s});
    resultado({.codigo = u"F1"_s, .socio = u"1002"_s, .club = u"0002"_s, .adujov = u"J"_s});
    resultado({.codigo = u"F1"_s, .socio = u"1002"_s, .club = u"0002"_s, .veinte = u" "_s});
    // A lower-case d is no designation. The pigeon is prized, yet a member without a designated
    // pigeon gets no row at all.
    resultado({.codigo = u"F1"_s, .socio = u"1003"_s, .club = u"0002"_s, .desid = u"d"_s});
    temprano(CampeonatoTemprano::Fondo);
    // F1 has two designated pigeons with 0.25 + 0.5 = 0.75, three prized ones, and 1100 + 1000 =
    // 2100 of speed. G1 was stored with blanks after Gran Fondo and comes out trimmed.
    EXPECT_EQ(
        filas(u"select licencia, club, codigo, modalidad, distancia, punto, coef, veinte, "
              u"quitado, sumavelo, ano from crfondo order by rowid"_s),
        (QStringList{u"1001|0001|F1|Fondo|500000.0000|2|0.7500|3|False|2100.0000|2008"_s,
                     u"1001|0001|G1|Gran Fondo|500000.0000|1|1.0000|1|False|1000.0000|2008"_s}));
    // Totals over both races: 2 + 1 points and 0.75 + 1 = 1.75. The club is 0001, although three
    // of the four results behind these figures carry 0009.
    EXPECT_EQ(filas(u"select licencia, club, puntos, coef, ano from crfondo1"_s),
              QStringList{u"1001|0001|3|1.7500|2008"_s});
}

// Here nasofe F admits a result and the designation plays no part, which is why desid can be empty
// in the first four.
TEST_F(Tempranos, KordianoCountsEveryPrizedPigeonOfTheFederationRaces) {
    for (const char16_t* c : {u"K1", u"K2", u"K3"}) {
        carrera(QString::fromUtf16(c), u"Velocidad"_s);
    }
    // The pigeons of one member in one race add up without a limit of three: 0.1 + 0.2 + 0.3 + 0.4
    // = 1.
    for (double coef : {0.1, 0.2, 0.3, 0.4}) {
        resultado({.codigo = u"K1"_s,
                   .socio = u"1002"_s,
                   .club = u"0002"_s,
                   .desid = u""_s,
                   .coef = coef,
                   .nasofe = u"F"_s});
    }
    resultado(
        {.codigo = u"K2"_s, .socio = u"1002"_s, .club = u"0002"_s, .coef = 2, .nasofe = u"F"_s});
    // Blanks after the race code and the licence must neither split the member's total nor lose
    // the race.
    resultado(
        {.codigo = u"K3 "_s, .socio = u"1002 "_s, .club = u"0002"_s, .coef = 3, .nasofe = u"F"_s});
    // A young bird's result (adujov J) in a federation race counts like an adult's.
    resultado({.codigo = u"K1"_s,
               .socio = u"1001"_s,
               .club = u"0001"_s,
               .coef = 0.5,
               .nasofe = u"F"_s,
               .adujov = u"J"_s});
    // Other kinds and unprized pigeons never count.
    resultado({.codigo = u"K1"_s, .socio = u"1003"_s, .club = u"0002"_s, .nasofe = u"A"_s});
    resultado({.codigo = u"K1"_s,
               .socio = u"1003"_s,
               .club = u"0002"_s,
               .nasofe = u"F"_s,
               .veinte = u""_s});
    temprano(CampeonatoTemprano::Kordiano);
    // The rows come out by licence and race code, not in order of insertion: 1001 went in after
    // 1002 and stands first. clasif is the number of prized pigeons, not a place.
    EXPECT_EQ(
        filas(u"select licencia, codigo, modalidad, clasif, coef from rayon order by rowid"_s),
        (QStringList{u"1001|K1|Velocidad|1|0.5000"_s, u"1002|K1|Velocidad|4|1.0000"_s,
                     u"1002|K2|Velocidad|1|2.0000"_s, u"1002|K3|Velocidad|1|3.0000"_s}));
    // The column ciento holds a count here, not a percentage: 4 + 1 + 1 = 6 pigeons for 1002, with
    // 1 + 2 + 3 = 6 of coefficient. The club stays empty in this table.
    EXPECT_EQ(filas(u"select licencia, ciento, coef, club from rayon1 order by rowid"_s),
              (QStringList{u"1001|1|0.5000|"_s, u"1002|6|6.0000|"_s}));
}

// Neither modalidad nor coadujov keeps a race out: A1 has an empty modalidad and A2 is a
// young-bird race.
TEST_F(Tempranos, AbsoluteCountsDesignatedPigeonsOfEveryRegionalRace) {
    carrera(u"A1"_s, u""_s);
    carrera(u"A2"_s, u"Velocidad"_s, u"J"_s);
    resultado({.codigo = u"A1"_s, .socio = u"1003"_s, .club = u"0002"_s, .coef = 0.1});
    resultado({.codigo = u"A1"_s, .socio = u"1003"_s, .club = u"0002"_s, .coef = 0.2});
    resultado({.codigo = u"A1"_s, .socio = u"1003"_s, .club = u"0002"_s, .coef = 0.3});
    // The lower-case d is no designation, so the 9 stays out of the sum. The pigeon's distance
    // still reaches the row, which shows 488000 and not the 500000 of the three that count.
    resultado({.codigo = u"A1"_s,
               .socio = u"1003"_s,
               .club = u"0002"_s,
               .desid = u"d"_s,
               .coef = 9,
               .distancia = 488000});
    resultado(
        {.codigo = u"A2"_s, .socio = u"1003"_s, .club = u"0002"_s, .coef = 1, .adujov = u"J"_s});
    // X is no designation either, so 1001 ends without a row.
    resultado({.codigo = u"A2"_s, .socio = u"1001"_s, .club = u"0001"_s, .desid = u"X"_s});
    temprano(CampeonatoTemprano::Absoluto);
    EXPECT_EQ(filas(u"select licencia, codigo, modalidad, distancia, puntos, coef, quitado, ano "
                    u"from cabsolutoa order by rowid"_s),
              (QStringList{u"1003|A1||488000.0000|3|0.6000|Falso|2008"_s,
                           u"1003|A2|Velocidad|500000.0000|1|1.0000|Falso|2008"_s}));
    // 3 + 1 = 4 points and 0.6 + 1 = 1.6 of coefficient.
    EXPECT_EQ(filas(u"select licencia, club, puntos, coef, ano from cabsolutoa1"_s),
              QStringList{u"1003|0002|4|1.6000|2008"_s});
}

// The one result gives the first run something to write. Once coldeta is empty, a row found after
// the second run could have come from the first alone, so a run has to clear both tables even when
// it has nothing to put in them.
TEST_F(Tempranos, ARunReplacesTheRowsOfTheRunBefore) {
    carrera(u"K1"_s, u"Fondo"_s);
    resultado({.codigo = u"K1"_s, .socio = u"1001"_s, .club = u"0001"_s, .nasofe = u"F"_s});
    temprano(CampeonatoTemprano::Kordiano);
    pal().execute(u"delete from coldeta"_s);
    temprano(CampeonatoTemprano::Kordiano);
    EXPECT_TRUE(filas(u"select * from rayon"_s).isEmpty());
    EXPECT_TRUE(filas(u"select * from rayon1"_s).isEmpty());
}

// The Fondo document is 91 characters wide and its heading fills ten lines, so two rows make
// twelve. The file name takes the last two digits of the year.
TEST(DocumentoTemprano, LinesKeepTheirColumnsAndNeverCutLicenceOrPoints) {
    const DocumentoTemprano d = documentoTemprano(CampeonatoTemprano::Fondo);
    EXPECT_EQ(nombreDocumento(d, u"2008"_s), u"crfondo08.txt"_s);
    const QStringList l =
        lineasDocumento(d, u"FEDERACION"_s, u"CAMPEONATO REGIONAL DE FONDO 2008"_s, u"2008"_s,
                        {{u"1"_s, u"12345"_s, u"Ana"_s, u"NORTE"_s, u"9"_s, u"12,3456"_s},
                         {u"2"_s, u"1234567890"_s, u"Benito"_s, u"SUR"_s, u"100"_s, u"3,1234"_s}});
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0], QString(40, u' ') + u"FEDERACION"_s); // (91 - 10) / 2 = 40.5, to even
    EXPECT_EQ(l[1], QString(91, u'-'));
    EXPECT_EQ(l[2], QString(91, u' '));
    // The title has 33 characters and centres exactly: (91 - 33) / 2 = 29 blanks.
    EXPECT_EQ(l[4], QString(29, u' ') + u"CAMPEONATO REGIONAL DE FONDO 2008"_s);
    EXPECT_EQ(l[8], u"  Ord              Socio                         Club              Puntos"
                    u"          Coef."_s);
    const auto pad = [](const QString& t, int n) { return t.leftJustified(n); };
    // Points are set to the right in two places, so 9 gets a blank in front. The coefficient is
    // cut to six characters and not rounded: 12,3456 becomes 12,345.
    EXPECT_EQ(l[10], u"  "_s + pad(u"1"_s, 3) + u"  12345  "_s + pad(u"Ana"_s, 30) + u"   "_s +
                         pad(u"NORTE"_s, 12) + QString(11, u' ') + u" 9"_s + QString(11, u' ') +
                         u"12,345"_s);
    // A licence of ten characters and points of three are written whole and push the rest of the
    // line to the right. The columns no longer line up, but no figure is lost.
    EXPECT_EQ(l[11], u"  "_s + pad(u"2"_s, 3) + u"  1234567890  "_s + pad(u"Benito"_s, 30) +
                         u"   "_s + pad(u"SUR"_s, 12) + QString(11, u' ') + u"100"_s +
                         QString(11, u' ') + u"3,1234"_s);

    const DocumentoTemprano k = documentoTemprano(CampeonatoTemprano::Kordiano);
    // An empty list of rows still gives the heading, so the title can be read at index 4 and the
    // column names at index 8.
    const QStringList lk =
        lineasDocumento(k, u"F"_s, u"CAMPEONATO REGIONAL KORDIANO 2008"_s, u"2008"_s, {});
    EXPECT_EQ(nombreDocumento(k, u"2008"_s), u"Kordiano08.txt"_s);
    EXPECT_EQ(lk[1].size(), 95);
    // This layout puts the year after the title, behind two blanks, even when the title already
    // ends with it.
    EXPECT_EQ(lk[4].trimmed(), u"CAMPEONATO REGIONAL KORDIANO 2008  2008"_s);
    EXPECT_TRUE(lk[8].startsWith(u"  Ord Licencia"_s));
    EXPECT_EQ(nombreDocumento(documentoTemprano(CampeonatoTemprano::Absoluto), u"2007"_s),
              u"cabskor07.txt"_s);
}

// Scoring P counts and sums the birds with desip P. The results also carry the default desid D,
// which has no effect here: 1001 has it and gets no row.
TEST_F(Tempranos, YoungBirdPointsCountDesignatedBirdsAndTotalsTakeTheClubZone) {
    carrera(u"J1"_s, u"Velocidad   "_s, u"J"_s);
    carrera(u"J2"_s, u"Medio Fondo"_s, u"J"_s);
    const auto joven = [](const QString& codigo, const QString& socio, const QString& desip,
                          double coef) {
        return Resultado{.codigo = codigo,
                         .socio = socio,
                         .club = u"0002"_s,
                         .coef = coef,
                         .adujov = u"J"_s,
                         .desip = desip,
                         .grupor = u"2A"_s};
    };
    resultado(joven(u"J1"_s, u"1003"_s, u"P"_s, 0.12344));
    resultado(joven(u"J1"_s, u"1003"_s, u"P"_s, 0.1));
    // Prized but without desip: it enters veinte, which becomes 3, and neither puntos nor coef.
    resultado(joven(u"J1"_s, u"1003"_s, u""_s, 5));
    resultado(joven(u"J2"_s, u"1003"_s, u"P"_s, 1));
    resultado(joven(u"J1"_s, u"1001"_s, u""_s, 1)); // prized, not designated: no row
    resultado(joven(u"J1"_s, u"1002"_s, u"P"_s, 1));
    jovenes(u"A"_s, u"P"_s);
    // For 1003 in J1, 0.12344 + 0.1 = 0.22344, read back as 0.2234. A member without a partner has
    // one blank in lic2, not an empty text, and puntosv stays empty in this scoring.
    EXPECT_EQ(filas(u"select licencia, club, codigo, modalidad, puntos, puntosv, coef, veinte, "
                    u"tanden, lic2, ano from cajovenes order by rowid"_s),
              (QStringList{u"1002|0002|J1|Velocidad|1||1.0000|1|N| |2008"_s,
                           u"1003|0002|J1|Velocidad|2||0.2234|3|S|1004|2008"_s,
                           u"1003|0002|J2|Medio Fondo|1||1.0000|1|S|1004|2008"_s}));
    // The totals hold 0 in puntosv where the race rows leave it empty. Vuelos counts the member's
    // races, one for 1002 and two for 1003, and zonap is the czona of club 0002.
    EXPECT_EQ(
        filas(u"select licencia, puntos, puntosv, coef, tanden, lic2, zonap, Vuelos "
              u"from cajovenes1 order by rowid"_s),
        (QStringList{u"1002|1|0.0000|1.0000|N| |2|1"_s, u"1003|3|0.0000|1.2234|S|1004|2|2"_s}));
}

TEST_F(Tempranos, YoungBirdSpeedPointsAreMeasuredAgainstTheGroupsFastest) {
    carrera(u"J1"_s, u"Velocidad"_s, u"J"_s);
    const auto joven = [](const QString& socio, double velocidad, const QString& desip,
                          const QString& veinte = u"S"_s) {
        return Resultado{.codigo = u"J1"_s,
                         .socio = socio,
                         .club = u"0001"_s,
                         .coef = 0.5,
                         .velocidad = velocidad,
                         .nasofe = u"S"_s,
                         .adujov = u"J"_s,
                         .veinte = veinte,
                         .desip = desip,
                         .grupor = u"XX"_s,
                         .grupos = u"1a"_s};
    };
    // The group's fastest is an unprized bird of another member.
    resultado(joven(u"1002"_s, 1200, u""_s, u" "_s));
    resultado(joven(u"1001"_s, 1200, u"P"_s));
    resultado(joven(u"1001"_s, 1080, u"P"_s));
    // Scoring V gives a bird 1000 times its speed over the fastest of its group: 1200 / 1200 makes
    // 1000 and 1080 / 1200 makes 900, together 1900. 1002's bird has no prize and no designation,
    // so that member gets no row.
    jovenes(u"S"_s, u"V"_s);
    EXPECT_EQ(filas(u"select licencia, puntos, puntosv, coef from cajovenes"_s),
              QStringList{u"1001|2|1900.0000|1.0000"_s});
    // Under this scoring the total of puntos is 0 and puntosv carries the result. Both birds flew
    // the same race, so Vuelos is 1.
    EXPECT_EQ(filas(u"select licencia, puntos, puntosv, Vuelos from cajovenes1"_s),
              QStringList{u"1001|0|1900.0000|1"_s});
    // No race kind chosen: nothing is read.
    jovenes(u""_s, u"V"_s);
    // The run before left a row in this table, so a run without a race kind must still clear it.
    EXPECT_TRUE(filas(u"select * from cajovenes1"_s).isEmpty());
}

// A result earns the number of prize places, less its own place, plus one. desigc admits it; desip
// alone does not.
TEST_F(Tempranos, BrezaliaScoresDesignatedResultsByPlace) {
    carrera(u"J1"_s, u"Velocidad"_s, u"J"_s, 40, 25); // ten prize places
    const auto joven = [](int provi, const QString& desigc) {
        return Resultado{.codigo = u"J1"_s,
                         .socio = u"1001"_s,
                         .club = u"0001"_s,
                         .coef = 0.5,
                         .adujov = u"J"_s,
                         .desip = u"P"_s,
                         .desigc = desigc,
                         .provi = provi};
    };
    resultado(joven(1, u"D"_s));
    resultado(joven(5, u"D"_s));
    resultado(joven(2, u""_s)); // not designated by the fancier: not read at all
    jovenes(u"A"_s, u"V"_s, true);
    // With ten places the first earns 10 and the fifth 6, which makes 16. coef is written as 0
    // although both results carry 0.5.
    EXPECT_EQ(filas(u"select puntos, puntosv, coef, veinte from cajovenes"_s),
              QStringList{u"2|16.0000|0.0000|2"_s});
    jovenes(u"A"_s, u"P"_s, true);
    // Scoring P turns this round: puntosv is empty and coef is 0.5 + 0.5 = 1.
    EXPECT_EQ(filas(u"select puntos, puntosv, coef, veinte from cajovenes"_s),
              QStringList{u"2||1.0000|2"_s});
}

} // namespace
