/*
 * Runs the two provincial calculations, Spain and long distance, on hand-made results and reads
 * back the detail and totals tables of each. SetUp creates the clubs and races; a test adds
 * results to dbPal with resultado, calls espana or largaDistancia, and compares the rows of
 * dbCampna, mostly in the order they were written. Two tests run the calculation twice to show
 * that it replaces its rows and does not add to them. The last one takes the totals table away to
 * show that a failed run leaves the detail unchanged.
 */
#include "championships/provinciales/EspanaProvincial.h"
#include "championships/provinciales/LargaDistanciaProvincial.h"
#include "platform/db/Error.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Clubs 0001 (zone 1), 0002 (zone 2) and 0003 (no zone); 0009 is no club.
// Races N1 (modality stored blank-padded), N2, N3 and N4 of 2026; X9 is no
// race of the season. Each test gives its results.
class EspanaLargaDistancia : public testenv::ProgramTest {
protected:
    // The season must be open before clubs and races can be inserted through pal(). Club 0003 has
    // an empty zone, which gives a member detail rows but no totals.
    void SetUp() override {
        abrirTemporada(state(), datos());
        campna() = campeonato_test::crearCampna(datos() + u"Campna.mdb"_s);
        pal().execute(u"insert into club (ccodigo, cnombre, czona) values "
                      u"('0001', 'Norte', '1'), ('0002', 'Sur', '2'), ('0003', 'Oeste', '')"_s);
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, comodalidad) values "
                      u"('N1', 'Uno', #2026-07-04#, 'Gran Fondo  '), "
                      u"('N2', 'Dos', #2026-06-06#, 'Fondo'), "
                      u"('N3', 'Tres', #2026-07-11#, 'Gran Fondo'), "
                      u"('N4', 'Cuatro', #2026-07-18#, 'Gran Fondo')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }

    // The defaults describe a result that counts for Spain: designated, prized, national and
    // adult. Long distance also needs more than 665000 in distancia. codigo and socio start empty
    // and must be given. Designated initialisers follow declaration order, so moving a field here
    // breaks the calls that name it.
    struct Resultado {
        QString codigo = {}, socio = {}, club = u"0001"_s;
        double coef = 1, velocidad = 1000, distancia = 500000;
        QString desid = u"D"_s, veinte = u"S"_s, nasofe = u"N"_s, adujov = u"A"_s;
        QString anilla = u"26-0001234"_s, pais = u"E"_s;
        int provi = 1;
    };
    // The thirteen values are bound by position and must keep the order of the column list;
    // comprobacion is the same fixed time in each row.
    void resultado(const Resultado& r) {
        pal().execute(u"insert into coldeta (codigo, socio, club, coeficiente, velocidad, "
                      u"distancia, desid, veinte, nasofe, adujov, anilla, pais, provi, "
                      u"comprobacion) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '10:00:00')"_s,
                      {r.codigo, r.socio, r.club, r.coef, r.velocidad, r.distancia, r.desid,
                       r.veinte, r.nasofe, r.adujov, r.anilla, r.pais, r.provi});
    }
    QStringList filas(const QString& sql) { return campeonato_test::filas(campna(), sql); }
    void espana() { calcularEspanaProvincial(pal(), campna()); }
    void largaDistancia() { calcularLargaDistanciaProvincial(pal(), campna()); }
};

TEST_F(EspanaLargaDistancia, SpainCountsDesignatedPrizedPigeonsPerRaceAndSumsThemPerZonedMember) {
    // N1: three prized, two of them designated.
    resultado({.codigo = u"N1"_s, .socio = u"1001"_s, .coef = 1.5, .velocidad = 1200.5});
    resultado({.codigo = u"N1"_s, .socio = u"1001"_s, .coef = 2.25, .velocidad = 1100.25});
    // Prized but not designated: it raises veinte to 3, while punto stays 2, coef 1.5 + 2.25 =
    // 3.75 and sumavelo 1200.5 + 1100.25 = 2300.75.
    resultado({.codigo = u"N1"_s, .socio = u"1001"_s, .coef = 9, .velocidad = 1300, .desid = {}});
    // N2: three designated, one of them a young bird's; the member's first
    // result's club serves all his rows.
    resultado({.codigo = u"N2"_s, .socio = u"1001"_s, .club = u"0003"_s, .coef = 5});
    resultado({.codigo = u"N2"_s, .socio = u"1001"_s, .coef = 5});
    // The young bird counts here, unlike in long distance: coef 5 + 5 + 0.1234 = 10.1234 and three
    // points.
    resultado({.codigo = u"N2"_s, .socio = u"1001"_s, .coef = 0.1234, .adujov = u"J"_s});
    // No designated pigeon, not national, not prized: nothing.
    resultado({.codigo = u"N2"_s, .socio = u"1002"_s, .desid = {}});
    resultado({.codigo = u"N1"_s, .socio = u"1002"_s, .nasofe = u"A"_s});
    resultado({.codigo = u"N1"_s, .socio = u"1002"_s, .veinte = {}});
    // A race the season lacks; a club without a zone; no club.
    resultado({.codigo = u"X9"_s, .socio = u"1003"_s, .club = u"0002"_s, .coef = 2});
    resultado({.codigo = u"N1"_s, .socio = u"1004"_s, .club = u"0003"_s});
    resultado({.codigo = u"N1"_s, .socio = u"1005"_s, .club = u"0009"_s});
    for (int vez = 0; vez < 2; ++vez) {
        espana();
        // The trailing blanks of N1's modality are gone in the detail. X9, which the season lacks,
        // still gives a row, with an empty modality and year 0.
        EXPECT_EQ(filas(u"select licencia, club, codigo, modalidad, distancia, punto, coef, "
                        u"veinte, sumavelo, ano from [naespa\u00f1a] order by rowid"_s),
                  (QStringList{u"1001|0001|N1|Gran Fondo|500000.0000|2|3.7500|3|2300.7500|2026"_s,
                               u"1001|0001|N2|Fondo|500000.0000|3|10.1234|3|3000.0000|2026"_s,
                               u"1003|0002|X9||500000.0000|1|2.0000|1|1000.0000|0"_s,
                               u"1004|0003|N1|Gran Fondo|500000.0000|1|1.0000|1|1000.0000|2026"_s,
                               u"1005|0009|N1|Gran Fondo|500000.0000|1|1.0000|1|1000.0000|2026"_s}))
            << vez;
        // 1001 gets 2 + 3 = 5 points and 3.75 + 10.1234 = 13.8734. 1003 keeps his totals row
        // although his race is unknown, because his club has a zone; 1004 and 1005 have detail
        // only.
        EXPECT_EQ(filas(u"select licencia, club, puntos, Coef, ano, zona, socio, nclub "
                        u"from [nespa\u00f1a1] order by rowid"_s),
                  (QStringList{u"1001|0001|5|13.8734|2026|1||"_s, u"1003|0002|1|2.0000|0|2||"_s}))
            << vez;
    }
}

TEST_F(EspanaLargaDistancia, ARaceCountsForLongDistanceOnlyWhenItsFastestAdultFlewBeyond665000) {
    // The limit is strict and looks at the winner's distance alone: 665000 is not enough, 665001
    // is, and a slower pigeon's 700000 does not help a winner who flew 600000.
    const struct {
        double rapida, lenta;
        bool fila;
    } casos[] = {{665000, 700000, false}, {665001, 500000, true}, {600000, 700000, false}};
    for (const auto& c : casos) {
        // Clears the previous case's results, which would otherwise compete in the same race.
        pal().execute(u"delete from coldeta"_s);
        resultado(
            {.codigo = u"N1"_s, .socio = u"1001"_s, .velocidad = 1500, .distancia = c.rapida});
        resultado({.codigo = u"N1"_s, .socio = u"1002"_s, .velocidad = 1000, .distancia = c.lenta});
        // Faster, far, and never looked at: a young bird, a race of another
        // kind, a pigeon outside the prizes.
        resultado({.codigo = u"N1"_s,
                   .socio = u"1003"_s,
                   .velocidad = 1900,
                   .distancia = 900000,
                   .adujov = u"J"_s});
        resultado({.codigo = u"N1"_s,
                   .socio = u"1003"_s,
                   .velocidad = 1900,
                   .distancia = 900000,
                   .nasofe = u"A"_s});
        resultado({.codigo = u"N1"_s,
                   .socio = u"1003"_s,
                   .velocidad = 1900,
                   .distancia = 900000,
                   .veinte = u"N"_s});
        // If one of the three results of 1003 were taken in, its speed of 1900 would win the race
        // and its 900000 would pass the limit, so a row for 1003 would appear in each case.
        largaDistancia();
        // The third case follows one that wrote a row, so its empty table also shows that the old
        // row was removed.
        EXPECT_EQ(filas(u"select licencia, distancia from nalagdist"_s),
                  c.fila ? QStringList{u"1001|665001.0000"_s} : QStringList{})
            << c.rapida;
    }
}

TEST_F(EspanaLargaDistancia, LongDistanceKeepsOneRowPerWonRaceInCoefficientOrderPerZonedClub) {
    // Gives a race its winner and a slower rival, so that one of two must be chosen. Place 70000
    // does not fit in 16 bits and must come back whole. The blanks around the country and after
    // the licence are dropped, the one after the ring is kept.
    const auto ganador = [&](const QString& codigo, const QString& socio, const QString& club,
                             double coef) {
        resultado({.codigo = codigo,
                   .socio = socio,
                   .club = club,
                   .coef = coef,
                   .velocidad = 1500,
                   .distancia = 700000.5,
                   .anilla = u"26-0001234 "_s,
                   .pais = u" E "_s,
                   .provi = 70000});
        resultado({.codigo = codigo, .socio = u"1002"_s, .velocidad = 900, .distancia = 700000});
    };
    // Two races won by 1001, one by 1003; their coefficients out of order.
    ganador(u"N1"_s, u"1001 "_s, u"0001"_s, 0.12344);
    ganador(u"N2"_s, u"1001"_s, u"0001"_s, 0.0456);
    ganador(u"N3"_s, u"1003"_s, u"0002"_s, 0.0789);
    // No zone, no club, no race of the season: detail only.
    ganador(u"N4"_s, u"1004"_s, u"0003"_s, 0.01);
    ganador(u"X9"_s, u"1005"_s, u"0009"_s, 0.02);
    for (int vez = 0; vez < 2; ++vez) {
        largaDistancia();
        EXPECT_EQ(
            filas(u"select licencia, pais, club, codigo, modalidad, distancia, puesto, coef, "
                  u"anilla, velocidad, ano from nalagdist order by rowid"_s),
            (QStringList{
                u"1001|E|0001|N1|Gran Fondo|700000.5000|70000|0.1234|26-0001234 |1500.0000|2026"_s,
                u"1001|E|0001|N2|Fondo|700000.5000|70000|0.0456|26-0001234 |1500.0000|2026"_s,
                u"1003|E|0002|N3|Gran Fondo|700000.5000|70000|0.0789|26-0001234 |1500.0000|2026"_s,
                u"1004|E|0003|N4|Gran Fondo|700000.5000|70000|0.0100|26-0001234 |1500.0000|2026"_s,
                u"1005|E|0009|X9||700000.5000|70000|0.0200|26-0001234 |1500.0000|0"_s}))
            << vez;
        // Totals are not summed by member: 1001 has a row for each race he won. The order is by
        // coefficient, 0.0456, 0.0789, 0.1234. The two lowest, 0.01 and 0.02, are absent because
        // their clubs give no zone.
        EXPECT_EQ(
            filas(u"select pais, licencia, club, puesto, velocidad, anilla, distancia, ano, "
                  u"Coef, zona, codigo, socio from nlargdist1 order by rowid"_s),
            (QStringList{u"E|1001|0001|70000|1500.0000|26-0001234 |700000.5000|2026|0.0456|1||"_s,
                         u"E|1003|0002|70000|1500.0000|26-0001234 |700000.5000|2026|0.0789|2||"_s,
                         u"E|1001|0001|70000|1500.0000|26-0001234 |700000.5000|2026|0.1234|1||"_s}))
            << vez;
    }
}

TEST_F(EspanaLargaDistancia, AFailingPairLeavesItsTablesAsTheyWere) {
    // The names with an ñ need square brackets in the SQL, so the brackets are part of the table
    // name here and go into each statement as they are.
    const struct {
        const char* nombre;
        QString detalle, totales;
        std::function<void()> correr;
    } casos[] = {
        {"Spain", u"[naespa\u00f1a]"_s, u"[nespa\u00f1a1]"_s, [this] { espana(); }},
        {"long distance", u"nalagdist"_s, u"nlargdist1"_s, [this] { largaDistancia(); }},
    };
    for (const auto& c : casos) {
        pal().execute(u"delete from coldeta"_s);
        resultado({.codigo = u"N1"_s, .socio = u"1001"_s, .distancia = 700000});
        // A good run first, so that there is a detail row to lose.
        c.correr();
        const QStringList antes = filas(u"select * from "_s + c.detalle);
        ASSERT_EQ(antes.size(), 1) << c.nombre;
        campna().execute(u"drop table "_s + c.totales);
        // With the totals table gone, this second result would give the detail another row if the
        // failing run kept any of its work. Its distance passes the long distance limit, so it
        // counts in both cases.
        resultado({.codigo = u"N2"_s, .socio = u"1002"_s, .distancia = 700000});
        EXPECT_THROW(c.correr(), db::Error) << c.nombre;
        // The detail must equal the copy taken before the failure: the two tables change together
        // or not at all.
        EXPECT_EQ(filas(u"select * from "_s + c.detalle), antes) << c.nombre;
    }
}

} // namespace
