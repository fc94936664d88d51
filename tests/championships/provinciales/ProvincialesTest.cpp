/*
 * Checks the twelve provincial championships without a window, from the results through to the
 * rows handed to the printer. A test puts results into coldeta of dbPal, correr computes one
 * championship, and the detail and totals tables it wrote are read back from dbCampna. Prestige
 * instead takes its results from one database for each season. Further tests start from those
 * tables: campeonesZona picks the champions from the totals, and filasImpresionProvincial joins
 * listed champions with their detail rows. Most calculations run twice, since a second run must
 * leave the same rows.
 */
#include "championships/provinciales/Provinciales.h"

#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Clubs 0001 (zone 1), 0002 (zone 2) and 0003 (no zone); members 1001 and
// 1002 of 0001, 1003 a tandem of 0002, 1004 of 0003; races of classes F, G,
// V and M. Each test gives its results.
class Provinciales : public testenv::ProgramTest {
protected:
    // Leaves coldeta without results. Club 0003 has an empty zone, which keeps its members out of
    // most totals but not out of those of the regularity and the cup.
    void SetUp() override {
        abrirTemporada(state(), datos());
        campna() = campeonato_test::crearCampna(datos() + u"Campna.mdb"_s);
        pal().execute(u"insert into club (ccodigo, cnombre, cnombrea, czona) values "
                      u"('0001', 'Club Colombofilo Norte', 'NORTE', '1'), "
                      u"('0002', 'Club Colombofilo Sur', 'SUR', '2'), "
                      u"('0003', 'Club Colombofilo Oeste', 'OESTE', '')"_s);
        // A member marked as a tandem is shown by snotanden, so 1003 appears as Pareja Tres. 1002
        // is marked too, in small letters, but has no such name and appears under his own.
        pal().execute(u"insert into socios (slicencia, sclub, snombre, standen, snotanden) values "
                      u"('1001', '0001', 'Ana Uno', 'NO', ''), "
                      u"('1002', '0001', 'Benito Dos', 'si', ''), "
                      u"('1003', '0002', 'Carmen Tres', 'Si', 'Pareja Tres'), "
                      u"('1004', '0003', 'Diego Cuatro', 'NO', '')"_s);
        // mcampto holds the class as a single letter, by which most championships choose their
        // races. G1 comes before G2 in date and in code, which matters to the cup.
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, mcampto) values "
                      u"('F1', 'Fondo', #2026-06-06#, 'F'), ('F2', 'Fondo 2', #2026-06-13#, 'F'), "
                      u"('G1', 'Gran Fondo', #2026-07-04#, 'G'), "
                      u"('G2', 'Gran Fondo 2', #2026-07-11#, 'G'), "
                      u"('V1', 'Velocidad', #2026-05-02#, 'V'), "
                      u"('M1', 'Medio Fondo', #2026-05-09#, 'M')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }

    // The defaults describe a result that counts for the adults. The designation depends on the
    // championship: desid for adults, desip for young birds, desir for the cup. Initialisers must
    // name the fields in this order.
    struct Resultado {
        QString codigo = {}, socio = {}, club = u"0001"_s;
        double coef = 1;
        QString anilla = u"26-0001234"_s;
        QString adujov = u"A"_s, desid = u"D"_s, desip = u""_s, desir = u""_s, nasofe = u"N"_s,
                veinte = u"S"_s, pais = u"E"_s;
        int provi = 1;
        double palreg = 10, velocidad = 1000, distancia = 498765.8;
    };
    // Sixteen values bound by position, in the order of the column list; comprobacion is a fixed
    // time.
    void resultado(const Resultado& r) {
        pal().execute(
            u"insert into coldeta (codigo, socio, club, coeficiente, anilla, adujov, "
            u"desid, desip, desir, nasofe, veinte, pais, provi, palreg, velocidad, "
            u"distancia, comprobacion) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            u"?, '10:00:00')"_s,
            {r.codigo, r.socio, r.club, r.coef, r.anilla, r.adujov, r.desid, r.desip, r.desir,
             r.nasofe, r.veinte, r.pais, r.provi, r.palreg, r.velocidad, r.distancia});
    }
    // Rows as "a|b|c", numbers with four decimals.
    QStringList filas(const QString& sql) { return campeonato_test::filas(campna(), sql); }
    // The year chooses rules as well as labelling rows: before 2004 clubs are named differently,
    // and before 2010 the cup looks for other class names.
    void correr(Provincial c, int ano = 2026) { calcularProvincial(pal(), campna(), c, ano); }
};

TEST(EntradasProvinciales, TheListsTwelveEntriesInOrderWithTheirTables) {
    const QList<EntradaProvincial>& e = entradasProvinciales();
    // An assertion, because entries up to index 11 are read below.
    ASSERT_EQ(e.size(), 12);
    for (qsizetype i = 0; i < e.size(); ++i) {
        // An entry's position and its enum value must agree, so a row of the list can stand for
        // its championship. Reordering one without the other breaks that.
        EXPECT_EQ(static_cast<qsizetype>(e[i].campeonato), i);
    }
    EXPECT_EQ(e[10].texto, u"Campto Copa S.M.Rey/P de  Asturia"_s);
    // The speed and middle distance share the Fondo tables.
    EXPECT_EQ(e[11].totales, e[0].totales);
    // Column names differ between the totals tables, even in their capitals, so code that reads
    // them has to take the name from the entry.
    EXPECT_EQ(e[6].puntos, u"Punto"_s);
    EXPECT_EQ(e[3].coef, u"coefs"_s);
}

TEST_F(Provinciales, AdultsCountDesignatedPrizedNationalResultsOfTheirClass) {
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s, .coef = 12.5});
    // The first result's club serves all the member's rows.
    resultado({.codigo = u"F1"_s, .socio = u"1001 "_s, .club = u"0003"_s, .coef = 30.25});
    // Club 0003 has no zone. If this row's own club counted, 1001 could lose his totals; his first
    // result puts him in 0001 and zone 1 throughout.
    resultado({.codigo = u"F2"_s, .socio = u"1001"_s, .club = u"0003"_s, .coef = 7.3333});
    resultado({.codigo = u"G1"_s, .socio = u"1001"_s, .coef = 4});
    resultado({.codigo = u"V1"_s, .socio = u"1001"_s});
    resultado({.codigo = u"M1"_s, .socio = u"1001"_s, .coef = 2});
    // Never counted: not designated, not national, not prized, young birds.
    resultado({.codigo = u"F1"_s, .socio = u"1002"_s, .desid = u""_s});
    resultado({.codigo = u"F1"_s, .socio = u"1002"_s, .nasofe = u"A"_s});
    resultado({.codigo = u"F1"_s, .socio = u"1002"_s, .veinte = u""_s});
    resultado({.codigo = u"F1"_s, .socio = u"1002"_s, .adujov = u"J"_s});
    // A club without a zone: its rows, no totals.
    resultado({.codigo = u"F1"_s, .socio = u"1004"_s, .club = u"0003"_s});
    // A second zone with a totals row, beside 1004, whose club has none.
    resultado({.codigo = u"F1"_s, .socio = u"1003"_s, .club = u"0002"_s, .coef = 2});
    for (int vez = 0; vez < 2; ++vez) {
        correr(Provincial::Fondo);
    }
    // One row and one point for each pigeon, ordered by member and then race. The licence stored
    // with a trailing blank joins the other rows of 1001.
    EXPECT_EQ(filas(u"select licencia, club, codigo, modalidad, puntos, coef, ano, distancia "
                    u"from nadultas order by rowid"_s),
              (QStringList{u"1001|0001|F1|F|1|12.5000|2026|498765.8000"_s,
                           u"1001|0001|F1|F|1|30.2500|2026|498765.8000"_s,
                           u"1001|0001|F2|F|1|7.3333|2026|498765.8000"_s,
                           u"1003|0002|F1|F|1|2.0000|2026|498765.8000"_s,
                           u"1004|0003|F1|F|1|1.0000|2026|498765.8000"_s}));
    // 1001 has three points and 12.5 + 30.25 + 7.3333 = 50.0833. 1004 is missing here although he
    // has a detail row.
    EXPECT_EQ(
        filas(u"select licencia, club, puntos, coef, ano, zona from nadulta1 order by licencia"_s),
        (QStringList{u"1001|0001|3|50.0833|2026|1"_s, u"1003|0002|1|2.0000|2026|2"_s}));
    // Gran Fondo writes to tables of its own, so it sees G1 alone and leaves the Fondo rows as
    // they are.
    correr(Provincial::GranFondo);
    EXPECT_EQ(filas(u"select licencia, codigo, modalidad from nadultasgf"_s),
              QStringList{u"1001|G1|G"_s});
    EXPECT_EQ(filas(u"select licencia, puntos, coef, zona from nadulta1gf"_s),
              QStringList{u"1001|1|4.0000|1"_s});
    // The speed and middle distance replace the Fondo tables.
    correr(Provincial::VelocidadMFondo);
    // No Fondo row is left: V1 and M1 have taken their place, and their coefficients 1 + 2 give
    // the 3.0000 below.
    EXPECT_EQ(filas(u"select codigo, modalidad from nadultas order by codigo"_s),
              (QStringList{u"M1|M"_s, u"V1|V"_s}));
    EXPECT_EQ(filas(u"select licencia, puntos, coef from nadulta1"_s),
              QStringList{u"1001|2|3.0000"_s});
}

TEST_F(Provinciales, YoungBirdsCountTheDesignatedOfAnyClass) {
    // A young bird is designated in desip, and desid is emptied to show that it is not needed. The
    // results below are copies of this one with a few fields changed.
    const Resultado joven{.adujov = u"J"_s, .desid = u""_s, .desip = u"P"_s};
    auto r = joven;
    r.codigo = u"V1"_s, r.socio = u"1001"_s, r.coef = 0.123456, r.provi = 3;
    resultado(r);
    r.codigo = u"G1"_s, r.coef = 1, r.provi = 1;
    resultado(r);
    // Not a designated young bird; an adult; a race the season lacks.
    r.desip = u""_s, r.coef = 9;
    // Its coefficient of 9 would be plain to see in the totals if the missing designation were
    // overlooked.
    resultado(r);
    r = joven, r.codigo = u"G1"_s, r.socio = u"1002"_s, r.adujov = u"A"_s;
    resultado(r);
    r = joven, r.codigo = u"X9"_s, r.socio = u"1002"_s;
    resultado(r);
    correr(Provincial::Jovenes);
    // Ordered by race code, not by insertion, so G1 comes first. Classes G and V both count, and
    // 0.123456 is stored as 0.1235.
    EXPECT_EQ(filas(u"select licencia, codigo, modalidad, puntos, coef, veinte, puesto, anilla "
                    u"from napichon order by rowid"_s),
              (QStringList{u"1001|G1|G|1|1.0000|1|1|26-0001234"_s,
                           u"1001|V1|V|1|0.1235|1|3|26-0001234"_s}));
    // Two points and 1 + 0.1235 = 1.1235. 1002 has no row, neither for his adult nor for the race
    // X9.
    EXPECT_EQ(filas(u"select licencia, puntos, Coef, zona from npichon1"_s),
              QStringList{u"1001|2|1.1235|1"_s});
}

TEST_F(Provinciales, AcePigeonsAreTheirRingsAsWritten) {
    // One pigeon with a leading blank once; its results with two members.
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s, .coef = 2.5, .anilla = u" 26-0000077"_s});
    // The same pigeon with another member and another country. Its detail row keeps the member
    // 1002 but shows country E, that of the pigeon's first result.
    resultado({.codigo = u"F2"_s,
               .socio = u"1002"_s,
               .coef = 1.25,
               .anilla = u"26-0000077"_s,
               .pais = u"P"_s});
    // Not designated, yet it counts below: an ace pigeon needs no designation.
    resultado({.codigo = u"G1"_s,
               .socio = u"1001"_s,
               .coef = 3.3333,
               .anilla = u"26-0000077"_s,
               .desid = u""_s});
    resultado({.codigo = u"G2"_s, .socio = u"1001"_s, .coef = 3.3333, .anilla = u"26-0000077"_s});
    resultado({.codigo = u"V1"_s, .socio = u"1001"_s, .anilla = u"26-0000077"_s});
    // The same ring without its zeros is another pigeon; a club with no zone.
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s, .anilla = u"26-77"_s, .provi = 40000});
    resultado({.codigo = u"F1"_s, .socio = u"1004"_s, .club = u"0003"_s, .anilla = u"26-9"_s});
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s, .anilla = u"26-8"_s, .adujov = u"J"_s});
    for (int vez = 0; vez < 2; ++vez) {
        correr(Provincial::AsFondo);
    }
    EXPECT_EQ(filas(u"select anilla, pais, licencia, club, codigo, modalidad, coef, puesto "
                    u"from aspalfon order by rowid"_s),
              (QStringList{u"26-0000077|E|1001|0001|F1|F|2.5000|1"_s,
                           u"26-0000077|E|1002|0001|F2|F|1.2500|1"_s,
                           u"26-77|E|1001|0001|F1|F|1.0000|40000"_s,
                           u"26-9|E|1004|0003|F1|F|1.0000|1"_s}));
    // The pigeon's licence and country are those of its first race, F1, with 2.5 + 1.25 = 3.75 for
    // two points. 26-9 has a detail row but no zone, hence no totals.
    EXPECT_EQ(
        filas(u"select anilla, pais, licencia, club, puntos, coef, zona from aspalfo1 "
              u"order by anilla"_s),
        (QStringList{u"26-0000077|E|1001|0001|2|3.7500|1"_s, u"26-77|E|1001|0001|1|1.0000|1"_s}));
    correr(Provincial::AsGranFondo);
    // The country stays empty in the Gran Fondo tables, although the results carry one.
    EXPECT_EQ(filas(u"select anilla, pais, codigo from aspalfongf order by rowid"_s),
              (QStringList{u"26-0000077||G1"_s, u"26-0000077||G2"_s}));
    // 3.3333 twice makes 6.6666, so the undesignated result of G1 is included.
    EXPECT_EQ(filas(u"select anilla, pais, puntos, coef, zona from aspalfo1gf"_s),
              QStringList{u"26-0000077||2|6.6666|1"_s});
}

TEST_F(Provinciales, AcePigeonCoefficientsAddToFourDecimals) {
    // The results share the default ring, and two of them the race F1; both count, so the pigeon
    // has three points and 2.5 + 1.25 + 3.3333 = 7.0833.
    for (const auto& [codigo, coef] :
         {std::pair{u"F1"_s, 2.5}, std::pair{u"F2"_s, 1.25}, std::pair{u"F1"_s, 3.3333}}) {
        resultado({.codigo = codigo, .socio = u"1001"_s, .coef = coef});
    }
    correr(Provincial::AsFondo);
    EXPECT_EQ(filas(u"select puntos, coef from aspalfo1"_s), QStringList{u"3|7.0833"_s});
}

TEST_F(Provinciales, RegularityCountsTenSentARaceAndFiveInGranFondo) {
    // 1001: three in a V race, one in a G race. 1002: twelve in one V race.
    // 1004: no zone, still listed with its totals.
    for (int i = 0; i < 3; ++i) {
        // Young birds without a designation: the regularity asks only for national and prized
        // results.
        resultado({.codigo = u"V1"_s,
                   .socio = u"1001"_s,
                   .coef = 0.25,
                   .adujov = u"J"_s,
                   .desid = u""_s});
    }
    resultado({.codigo = u"G1"_s, .socio = u"1001"_s, .coef = 0.3333});
    for (int i = 0; i < 12; ++i) {
        // Twelve prizes against ten sent give 120 per cent; the figure is not held at 100.
        resultado({.codigo = u"V1"_s, .socio = u"1002"_s});
    }
    resultado({.codigo = u"V1"_s, .socio = u"1004"_s, .club = u"0003"_s});
    resultado({.codigo = u"V1"_s, .socio = u"1003"_s, .nasofe = u"A"_s});
    resultado({.codigo = u"V1"_s, .socio = u"1003"_s, .veinte = u"N"_s});
    for (int vez = 0; vez < 2; ++vez) {
        correr(Provincial::Seguridad);
    }
    // Each row carries the share of a single prize: 1 of 10 is 10 per cent, 1 of 5 in Gran Fondo
    // is 20.
    EXPECT_EQ(filas(u"select codigo, modalidad, porcentaje, enviada, puntos, seguridad, zona "
                    u"from naseguridad where licencia = '1001' order by codigo"_s),
              (QStringList{u"G1|G|20.0000|5|1|0|1"_s, u"V1|V|10.0000|10|1|0|1"_s,
                           u"V1|V|10.0000|10|1|0|1"_s, u"V1|V|10.0000|10|1|0|1"_s}));
    // The pigeons sent count once for each race, so 1001 has 10 + 5 = 15 for two races, and 4 of
    // 15 is 26.67 per cent. His coefficients are 3 x 0.25 + 0.3333 = 1.0833. Names are written in
    // capitals here.
    EXPECT_EQ(filas(u"select licencia, club, clasif, enviada, vuelo, porcentaje, Coefs, "
                    u"seguridad, zona, socio, nclub from nseguridad1 order by licencia"_s),
              (QStringList{u"1001|0001|4|15|2|26.6700|1.0833|0|1|ANA UNO|NORTE"_s,
                           u"1002|0001|12|10|1|120.0000|12.0000|0|1|BENITO DOS|NORTE"_s,
                           u"1004|0003|1|10|1|10.0000|1.0000|0||DIEGO CUATRO|OESTE"_s}));
    // Before 2004 the club's name is its full name from the 18th character.
    correr(Provincial::Seguridad, 2003);
    EXPECT_EQ(filas(u"select nclub from nseguridad1 where licencia = '1001'"_s),
              QStringList{u"Norte"_s});
}

TEST_F(Provinciales, RegularityByTheEnteredPigeonsAddsEachPrizedPigeonsCount) {
    for (int i = 0; i < 3; ++i) {
        // Two pigeons carry palreg 10 and one 8, all in the same race, to show whether the number
        // is added by pigeon or by race.
        resultado(
            {.codigo = u"G1"_s, .socio = u"1001"_s, .coef = 1.25, .palreg = i < 2 ? 10.0 : 8.0});
    }
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s, .coef = 2.5, .palreg = 0});
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s, .coef = 0.3333, .palreg = 0});
    resultado({.codigo = u"F1"_s, .socio = u"1004"_s, .club = u"0003"_s});
    for (int vez = 0; vez < 2; ++vez) {
        calcularSeguridadPalreg(pal(), campna());
    }
    // The distance loses its fraction, 498765.8 becoming 498765; rounding would give 498766. A
    // palreg of 0 does not keep a result out.
    EXPECT_EQ(filas(u"select codigo, Porcentaje, Clasif, seguridad, CoefE, puntos, distancia "
                    u"from naseguridad where licencia = '1001' order by rowid"_s),
              (QStringList{u"F1|10.0000|1|0|0.0000|0|498765.0000"_s,
                           u"F1|10.0000|1|0|0.0000|0|498765.0000"_s,
                           u"G1|20.0000|1|10|0.0000|0|498765.0000"_s,
                           u"G1|20.0000|1|10|0.0000|0|498765.0000"_s,
                           u"G1|20.0000|1|8|0.0000|0|498765.0000"_s}));
    // seguridad adds 10 + 10 + 8 = 28, and porcentaje adds the rows, 3 x 20 + 2 x 10 = 80. vuelo
    // is 5, the number of rows and not of races. The coefficients are 3 x 1.25 + 2.5 + 0.3333 =
    // 6.5833. Unlike the other regularity, this one gives 1004 no totals.
    EXPECT_EQ(filas(u"select licencia, clasif, vuelo, porcentaje, coefs, seguridad, zona "
                    u"from nseguridad1"_s),
              QStringList{u"1001|5|5|80.0000|6.5833|28|1"_s});
}

TEST_F(Provinciales, KingsCupCountsFondoAndTheFirstGranFondoRace) {
    for (int i = 1; i <= 3; ++i) {
        // Three results in one race, designated for the cup by desir. The second has no desid,
        // which does not stop it counting but does keep its speed out of the running sum.
        resultado({.codigo = u"F1"_s,
                   .socio = u"1003"_s,
                   .club = u"0002"_s,
                   .coef = 0.5 * i,
                   .anilla = u"26-%1"_s.arg(i),
                   .desid = i == 2 ? u""_s : u"D"_s,
                   .desir = u"R"_s,
                   .provi = i,
                   .velocidad = 1000.0 + i});
    }
    // Inserted before G1, so the race kept for Gran Fondo is not simply the first one stored.
    resultado({.codigo = u"G2"_s, .socio = u"1003"_s, .club = u"0002"_s, .desir = u"R"_s});
    resultado({.codigo = u"G1"_s, .socio = u"1003"_s, .club = u"0002"_s, .desir = u"R"_s});
    // Not designated for the cup; a V race; a club with no zone still listed.
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s});
    resultado({.codigo = u"V1"_s, .socio = u"1001"_s, .desir = u"R"_s});
    resultado({.codigo = u"F1"_s, .socio = u"1004"_s, .club = u"0003"_s, .desir = u"R"_s});
    for (int vez = 0; vez < 2; ++vez) {
        correr(Provincial::CopaRey);
    }
    // veinte counts up within a race. sumaveloc runs 1001, 1001, 2004: the second pigeon's 1002 is
    // skipped and the third's 1003 added. G2 has no row.
    EXPECT_EQ(filas(u"select licencia, codigo, modalidad, punto, coef, veinte, sumaveloc, "
                    u"anilla, puesto from narey where licencia = '1003' order by rowid"_s),
              (QStringList{u"1003|F1|F|1|0.5000|1|1001.0000|26-1|1"_s,
                           u"1003|F1|F|1|1.0000|2|1001.0000|26-2|2"_s,
                           u"1003|F1|F|1|1.5000|3|2004.0000|26-3|3"_s,
                           u"1003|G1|G|1|1.0000|1|1000.0000|26-0001234|1"_s}));
    // 1003 has four points and 0.5 + 1 + 1.5 + 1 = 4. 1004 is listed with an empty zone, which the
    // adults' totals would not allow.
    EXPECT_EQ(filas(u"select licencia, puntos, Coef, socio, nclub, zona from nrey1 "
                    u"order by licencia"_s),
              (QStringList{u"1003|4|4.0000|PAREJA TRES|SUR|2"_s,
                           u"1004|1|1.0000|DIEGO CUATRO|OESTE|"_s}));
    // Before 2010 the classes are the words, which no race here holds.
    correr(Provincial::CopaRey, 2009);
    // The rows of the 2026 run must be gone too, since the detail is emptied even when no race
    // qualifies.
    EXPECT_EQ(filas(u"select count(*) from narey"_s), QStringList{u"0"_s});
}

TEST_F(Provinciales, EachZoneListsItsFirstMemberByPointsThenCoefficient) {
    // Totals are written by hand, so the choice of champions is tested apart from the calculation.
    // In zone 1 two members have 3 points and the lower coefficient wins, 1.25 before 2.5; the 0.1
    // of 1004 does not help him with 1 point.
    campna().execute(u"insert into nadulta1 (licencia, zona, puntos, coef) values "
                     u"('1001', '1', 3, 2.5), ('1002 ', '1', 3, 1.25), ('1004', '1', 1, 0.1), "
                     u"('1003', '', 1, 9), ('9999', '2', 9, 0), ('1003', '2', 8, 0), "
                     u"('1004', '3', 1, 1)"_s);
    // The totals table is the one shared with Fondo, so the rows put into nadulta1 are found
    // through this entry.
    const QList<CampeonZona> c = campeonesZona(pal(), campna(), Provincial::VelocidadMFondo, 2026);
    QStringList vistas;
    for (const CampeonZona& f : c) {
        // valores holds the figures as shown, with a decimal comma and the coefficient to four
        // places.
        vistas << (QStringList{f.licencia, f.nombre, f.club, f.zona} + f.valores).join(u'|');
    }
    // The empty zone first; zone 2's best is no member, so it has no row;
    // a tandem without its name shows the member's own.
    EXPECT_EQ(vistas, (QStringList{u"1003|Pareja Tres|SUR||1|9,0000"_s,
                                   u"1002|Benito Dos|NORTE|1|3|1,2500"_s,
                                   u"1004|Diego Cuatro|OESTE|3|1|1,0000"_s}));
    campna().execute(u"insert into nseguridad1 (licencia, zona, clasif, porcentaje, vuelo, Coefs, "
                     u"enviada) values ('1001', '1', 4, 26.67, 2, 1.0833, 15)"_s);
    // The year 2003 makes the club's name come from the full name. The figures follow the list's
    // columns: prizes, percentage with two decimals, races, coefficient, pigeons sent.
    const QList<CampeonZona> s = campeonesZona(pal(), campna(), Provincial::Seguridad, 2003);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].club, u"Norte"_s);
    EXPECT_EQ(s[0].valores, (QStringList{u"4"_s, u"26,67"_s, u"2"_s, u"1,0833"_s, u"15"_s}));
}

TEST_F(Provinciales, PrestigeReadsEachSeasonFromItsOwnDatabase) {
    using campeonato_test::premioPrestigio;
    db::Database t24 = campeonato_test::crearTemporadaPrestigio(datos(), 2024);
    db::Database t23 = campeonato_test::crearTemporadaPrestigio(datos(), 2023);
    // The ring's licence and club are those of its lowest race code.
    premioPrestigio(t24, u"F2"_s, u"1001"_s, u"24-0000011"_s, 1000, u"1"_s, 20.25);
    premioPrestigio(t24, u"F1"_s, u"1002"_s, u"24-0000011"_s, 1000, u"1"_s, 10.5);
    premioPrestigio(t24, u"G1"_s, u"1001"_s, u"24-0000011"_s, 1000, u"1"_s, 5);
    // The same ring without its zeros is another pigeon; a young bird never counts.
    premioPrestigio(t24, u"F1"_s, u"1001"_s, u"24-11"_s, 1000, u"1"_s, 1);
    premioPrestigio(t24, u"F1"_s, u"1003"_s, u"24-0000099"_s, 1000, u"1"_s, 1);
    premioPrestigio(t23, u"F1"_s, u"1001"_s, u"24-0000011"_s, 1000, u"1"_s, 30);
    // Prized only in the second season; a club with no zone.
    premioPrestigio(t23, u"F2"_s, u"1003"_s, u"23-0000005"_s, 1000, u"1"_s, 2);
    premioPrestigio(t23, u"F1"_s, u"1004"_s, u"23-0000077"_s, 1000, u"1"_s, 1);
    // Makes all the pigeons adults first; the one young bird has to be marked after this, or it
    // would be turned back into an adult.
    for (db::Database* t : {&t24, &t23}) {
        t->execute(u"update coldeta set adujov = 'A'"_s);
    }
    t24.execute(u"update coldeta set adujov = 'J' where anilla = '24-0000099'"_s);
    t23.execute(u"update coldeta set club = '0003' where anilla = '23-0000077'"_s);
    // The list holds pointers, so the season databases must live as long as it is used. Its order
    // is the order in which the seasons' rows are written.
    const QList<TemporadaPrestigio> ts{{u"2024"_s, &t24}, {u"2023"_s, &t23}};
    for (int vez = 0; vez < 2; ++vez) {
        calcularPrestigioProvincial(ts, pal(), campna(), Provincial::Prestigio2Fondo, 2026);
    }
    // Licence and club are settled within each season: ring 24-0000011 belongs to 1002 in both
    // races of 2024 and to 1001 in 2023. G1 has no row, being of the other class.
    EXPECT_EQ(filas(u"select anilla, pais, codigo, licencia, club, ano, modalidad, palc, coef, "
                    u"cnombre from naprest2 order by rowid"_s),
              (QStringList{u"24-0000011|ES|F1|1002|0001|2024|F|42|10.5000|Fondo Uno"_s,
                           u"24-0000011|ES|F2|1002|0001|2024|F|0|20.2500|Fondo Dos"_s,
                           u"24-11|ES|F1|1001|0001|2024|F|42|1.0000|Fondo Uno"_s,
                           u"23-0000005|ES|F2|1003|0002|2023|F|0|2.0000|Fondo Dos"_s,
                           u"23-0000077|ES|F1|1004|0003|2023|F|42|1.0000|Fondo Uno"_s,
                           u"24-0000011|ES|F1|1001|0001|2023|F|42|30.0000|Fondo Uno"_s}));
    // The ring's races add up over both seasons: 10.5 + 20.25 + 30 = 60.75 for three points.
    // 23-0000077 is left out because its club has no zone.
    EXPECT_EQ(filas(u"select anilla, pais, punto, coef, zona from nprest12 order by anilla"_s),
              (QStringList{u"23-0000005|ES|1|2.0000|2"_s, u"24-0000011|ES|3|60.7500|1"_s,
                           u"24-11|ES|1|1.0000|1"_s}));
    calcularPrestigioProvincial(ts, pal(), campna(), Provincial::Prestigio2GFondo, 2026);
    // A single Gran Fondo race in two seasons gives one row, and the country is empty here
    // although the Fondo rows carry ES.
    EXPECT_EQ(filas(u"select anilla, pais, codigo, ano from naprestgf2"_s),
              QStringList{u"24-0000011||G1|2024"_s});
    EXPECT_EQ(filas(u"select anilla, pais, punto, coef, zona from nprestgf12"_s),
              QStringList{u"24-0000011||1|5.0000|1"_s});
}

TEST_F(Provinciales, ThreeSeasonPrestigeGoesOnPastASeasonWithoutPrizes) {
    using campeonato_test::premioPrestigio;
    db::Database t25 = campeonato_test::crearTemporadaPrestigio(datos(), 2025);
    // This season gets no results. If the calculation stopped here, ring 20-7 would be missing and
    // 25-1 would stay at one point with 1.5.
    db::Database t21 = campeonato_test::crearTemporadaPrestigio(datos(), 2021);
    db::Database t20 = campeonato_test::crearTemporadaPrestigio(datos(), 2020);
    premioPrestigio(t25, u"F1"_s, u"1001"_s, u"25-1"_s, 1000, u"1"_s, 1.5);
    premioPrestigio(t20, u"F2"_s, u"1003"_s, u"20-7"_s, 1000, u"1"_s, 2.5);
    premioPrestigio(t20, u"F1"_s, u"1003"_s, u"25-1"_s, 1000, u"1"_s, 3);
    for (db::Database* t : {&t25, &t20}) {
        t->execute(u"update coldeta set adujov = 'A'"_s);
    }
    calcularPrestigioProvincial({{u"2025"_s, &t25}, {u"2021"_s, &t21}, {u"2020"_s, &t20}}, pal(),
                                campna(), Provincial::Prestigio3Fondo, 2026);
    // Seasons in the order given, and rings in order within each: 20-7 comes before 25-1 although
    // its race code is the higher one.
    EXPECT_EQ(filas(u"select anilla, codigo, ano, modalida from naprest3 order by rowid"_s),
              (QStringList{u"25-1|F1|2025|F"_s, u"20-7|F2|2020|F"_s, u"25-1|F1|2020|F"_s}));
    // Licence and zone from the ring's earliest season by ano.
    EXPECT_EQ(filas(u"select anilla, licencia, puntos, coef, zona from nprest13 order by anilla"_s),
              (QStringList{u"20-7|1003|1|2.5000|2"_s, u"25-1|1003|2|4.5000|2"_s}));
}

TEST_F(Provinciales, TheDetailedPrintStagesEachChampionsRacesInOrder) {
    // 30cien is 30 per cent of the pigeons, with halves going to the even number: 25 gives 7.5 and
    // so 8, 15 gives 4.5 and so 4.
    pal().execute(u"update concurso set copalomas = 25, consocios = 6 where cocodigo = 'F1'"_s);
    pal().execute(u"update concurso set copalomas = 15 where cocodigo = 'F2'"_s);
    // Stored before F1, while the print has to show F1 first.
    resultado({.codigo = u"F2"_s, .socio = u"1001"_s, .coef = 2, .anilla = u"26-2"_s});
    resultado({.codigo = u"F1"_s, .socio = u"1001"_s, .coef = 1, .anilla = u"26-1"_s, .provi = 4});
    resultado({.codigo = u"F1"_s, .socio = u"1003"_s, .club = u"0002"_s});
    correr(Provincial::Fondo);
    const QList<QStringList> listado = {
        {u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"2"_s, u"3,0000"_s},
        {u"1002"_s, u"Benito Dos"_s, u"NORTE"_s, u"1"_s, u"0"_s, u"0,0000"_s},
        {u"1003"_s, u"Pareja Tres"_s, u"SUR"_s, u"2"_s, u"1"_s, u"1,0000"_s}};
    const DatosImpresion datos{u"2026"_s, u"Federacion"_s, {u"2026"_s, u"2025"_s, u"2024"_s}};
    // The list gives the champion's name, zone and totals, the detail table gives his races, and
    // orden is his position in the list.
    const QList<FilaInforme> f =
        filasImpresionProvincial(pal(), campna(), Provincial::Fondo, listado, datos);
    QStringList vistas;
    for (const FilaInforme& r : f) {
        QStringList c;
        for (const char16_t* n :
             {u"orden", u"lsocio", u"codigo", u"anilla", u"puesto", u"Coef", u"30cien", u"palc",
              u"nsocio", u"club", u"nclub", u"zona", u"puntost", u"coeft", u"titulo"}) {
            c << campeonato_test::campo(r, QString::fromUtf16(n)).toString();
        }
        vistas << c.join(u'|');
    }
    // 1002 has no races: the third champion keeps its place.
    EXPECT_EQ(
        vistas,
        (QStringList{
            u"1|1001|F1|26-1|4|1,0000|8|25|6|0001|NORTE|1|2|3| Campto Nacional de Fondo"_s,
            u"1|1001|F2|26-2|1|2,0000|4|15|0|0001|NORTE|1|2|3| Campto Nacional de Fondo"_s,
            u"3|1003|F1|26-0001234|1|1,0000|8|25|6|0002|SUR|2|1|1| Campto Nacional de Fondo"_s}));
    // The prestige rows name their seasons, the cup's title has no leading blank.
    const QList<QStringList> anillas = {
        {u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"26-1"_s, u"1"_s, u"1,0000"_s}};
    // No licence in this row: a prestige race is matched to its champion by the ring, 26-1.
    campna().execute(u"insert into naprest3 (anilla, codigo, puesto, ano, cnombre, palc, coef, "
                     u"modalida) values ('26-1', 'F1', 2, 2025, 'Fondo', 5, 1, 'F')"_s);
    const QList<FilaInforme> p =
        filasImpresionProvincial(pal(), campna(), Provincial::Prestigio3Fondo, anillas, datos);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(campeonato_test::campo(p[0], u"prestigio"_s).toString(),
              u"A\u00f1os : 2026-2025-2024"_s);
    // 30 per cent of the row's own 5 pigeons is 1.5, giving 2. The 25 pigeons that F1 has in this
    // season would have given 8.
    EXPECT_EQ(campeonato_test::campo(p[0], u"30cien"_s).toInt(), 2);
    EXPECT_EQ(campeonato_test::campo(p[0], u"nclub"_s).toString(), u"NORTE"_s);
    EXPECT_EQ(campeonato_test::campo(p[0], u"a\u00f1op"_s).toInt(), 2025);
    EXPECT_EQ(impresionProvincial(Provincial::CopaRey).titulo,
              u"Campto Nacional de S.M.R/P.de Asturia"_s);
}

// What each kind of entry stages besides the shared columns, from one
// counted race of one listed champion.
TEST_F(Provinciales, EachEntrysPrintStagesItsOwnColumns) {
    // campos names only the columns that tell one kind of entry from another; "(sin campo)" is
    // expected where the row must not have the column at all.
    const struct {
        Provincial c;
        QString ano;
        QStringList listado;
        QList<QPair<QString, QString>> campos;
    } casos[] = {
        // The regularity: its coefficient from coefe, the percentage as listed.
        {Provincial::Seguridad,
         u"2026"_s,
         {u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"2"_s, u"10,00"_s, u"3"_s, u"0,5083"_s,
          u"20"_s},
         {{u"lsocio"_s, u"1001"_s},
          {u"Coef"_s, u"0,2500"_s},
          {u"ciento"_s, u"10,00"_s},
          {u"vuelo"_s, u"3"_s},
          {u"enviada"_s, u"20"_s},
          {u"puntost"_s, u"2"_s},
          {u"nclub"_s, u"NORTE"_s},
          {u"zona"_s, u"1"_s}}},
        // A pigeon: no licence nor points of its own.
        {Provincial::AsFondo,
         u"2026"_s,
         {u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"26-1"_s, u"3"_s, u"1,5000"_s},
         {{u"lsocio"_s, u"(sin campo)"_s},
          {u"puntos"_s, u"(sin campo)"_s},
          {u"anilla"_s, u"26-1"_s},
          {u"puntost"_s, u"3"_s}}},
        // Two seasons: their years, no club name; a race without pigeons has no prizes.
        {Provincial::Prestigio2Fondo,
         u"2026"_s,
         {u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"26-1"_s, u"1"_s, u"0,2500"_s},
         {{u"prestigio"_s, u"A\u00f1os : 2024-2023"_s},
          {u"nclub"_s, u"(sin campo)"_s},
          {u"30cien"_s, u"0"_s}}},
        // Before 2004 the cup names the club by its long name's tail.
        {Provincial::CopaRey,
         u"2003"_s,
         {u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"1"_s, u"0,2500"_s},
         {{u"nclub"_s, u"Norte"_s}, {u"titulo"_s, u"Campto Nacional de S.M.R/P.de Asturia"_s}}},
    };
    for (const auto& c : casos) {
        const EntradaProvincial& e = entradaProvincial(c.c);
        SCOPED_TRACE(e.texto.toStdString());
        campna().execute(u"delete from "_s + e.detalle);
        // The regularity's detail keeps the coefficient in coefe, so the insert has to choose the
        // column by championship.
        const QString coef = c.c == Provincial::Seguridad ? u"coefe"_s : u"coef"_s;
        campna().execute(u"insert into "_s + e.detalle + u" (licencia, anilla, codigo, puesto, "_s +
                         coef + u") values ('1001', '26-1', 'F1', 2, 0.25)"_s);
        // Three years are passed each time, and the two-season entry must show just the first two,
        // 2024 and 2023.
        const DatosImpresion datos{c.ano, u"Federacion"_s, {u"2024"_s, u"2023"_s, u"2022"_s}};
        const QList<FilaInforme> f =
            filasImpresionProvincial(pal(), campna(), c.c, {c.listado}, datos);
        // One champion with one race gives exactly one row; f[0] below relies on it.
        ASSERT_EQ(f.size(), 1);
        for (const auto& [nombre, valor] : c.campos) {
            EXPECT_EQ(campeonato_test::campo(f[0], nombre).toString(), valor)
                << nombre.toStdString();
        }
    }
}

} // namespace
