/*
 * Checks the territorial team championship in three stages against a prepared database: reading
 * the team rows, computing each member's counted results, coefficient and points, and turning the
 * outcome into report rows. One EquipoNacional travels through them: the read creates it, the
 * calculation fills it in place, and the summary and revision builders take it as input. The
 * generation, from 2014 on or earlier, changes the row order, the source of the national licence
 * and whether points exist. Tests edit the tables with SQL before computing, because the expected
 * figures rest on the shared base data plus those edits.
 */
#include "championships/nacionales/Territorial.h"
#include "platform/db/Reader.h"
#include "platform/vb/Numbers.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::campo;

namespace {

class Territorial : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        // N01's unarrived 1300 of group 23 arrived; 1002 flew 1250.5 there.
        pal().execute(u"update coldeta set comprobacion = '10:01:00' where codigo = 'N01' and "
                      u"socio = '1004'"_s);
        // The condition on provi picks one of the two N01 results of 1002; the other keeps its
        // 1100.5, so the two score differently against the same 1300.
        pal().execute(u"update coldeta set velocidad = 1250.5 where codigo = 'N01' and "
                      u"socio = '1002' and provi = 4"_s);
    }
    db::Database& pal() { return state().dbPal; }
    // Rows go in exactly in the order given, which lets a test tell table order from licence
    // order. Each row needs its first two strings, as they are indexed directly; value(2) gives an
    // empty string when the national licence is left out.
    void equipo(const QList<QStringList>& filas) {
        for (const QStringList& f : filas) {
            pal().execute(u"insert into eterritorial (licencia, socio, licnac) values (?, ?, ?)"_s,
                          {f[0], f[1], f.value(2)});
        }
    }
    // Reading comes first because the calculation works on the entries the read created and
    // updates them in place. The year defaults to 2019, so a test of the earlier rules has to pass
    // its own.
    EquipoNacional calcular(GeneracionTerritorial g, int ano = 2019) {
        EquipoNacional e = leerEquipoNacional(pal(), g);
        calcularEquipoTerritorial(pal(), g, ano, QVariant(), e);
        return e;
    }
};

TEST_F(Territorial, FromTwentyFourteenResultsOverTwoHundredKilometresCountWithGroupPoints) {
    // Given in another order than the licences'; 9999 is no member.
    equipo({{u"1002"_s, u"Benito"_s}, {u"9999"_s, u"Nadie"_s}, {u"1001"_s, u"Ana"_s}});
    // The member number is stored with a space on each side, so the one result expected for 9999
    // below also shows that the match ignores them. Its 250 km are over the limit, and its
    // coefficient is the last 0.5 in the team's sum.
    pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, "
                  u"grupon, provi, coeficiente, distancia, veinte, nasofe, adujov, desid) values "
                  u"('N02', ' 9999 ', '0001', '26-9', '11:09:00', 700, 'X9', 9, 0.5, 250000, 'S', "
                  u"'N', 'A', 'D')"_s);
    // 1001: N02 exactly 200 km does not count, N01 one metre more does.
    pal().execute(u"update coldeta set distancia = 200000 where socio = '1001' and "
                  u"codigo = 'N02'"_s);
    pal().execute(u"update coldeta set distancia = 200001 where socio = '1001' and "
                  u"codigo = 'N01'"_s);
    const EquipoNacional e = calcular(GeneracionTerritorial::Desde2014);
    ASSERT_EQ(e.puestos.size(), 3);
    EXPECT_EQ(e.puestos[0].licencia, u"1001"_s);
    EXPECT_EQ(e.puestos[0].licnac, u"N1001"_s);
    EXPECT_EQ(e.puestos[0].punt, 1);
    EXPECT_DOUBLE_EQ(e.puestos[0].coeft, 0.1);
    EXPECT_DOUBLE_EQ(e.puestos[0].punti, 1000.0); // the best of group 12
    // 1002: F of 2019 keys gruponF (23): 1250.5 against 1300 is 961.92,
    // 1100.5 is 846.54; N02 (V, key 21) his own 1000.
    EXPECT_EQ(e.puestos[1].punt, 3);
    // Results are scored per thousand of the group's best, to two decimals: 1250.5 / 1300 gives
    // 961.92 and 1100.5 / 1300 gives 846.54. With his 1000 that makes the 2808.46 of the summary
    // row.
    EXPECT_DOUBLE_EQ(e.puestos[1].punti, 961.92 + 846.54 + 1000.0);
    // Not a member: no national licence, still counted, no group found.
    EXPECT_EQ(e.puestos[2].licnac, u""_s);
    EXPECT_EQ(e.puestos[2].punt, 1);
    EXPECT_EQ(e.puestos[2].punti, 0.0);
    // The team totals run over all three members, the unknown one included: 1 + 3 + 1 results, and
    // coefficients of 0.1, then 0.2083 + 0.25 + 0.05, then 0.5.
    EXPECT_EQ(e.puntt, 5);
    EXPECT_DOUBLE_EQ(e.coeftt, 0.1 + 0.2083 + 0.25 + 0.05 + 0.5);

    // Five summary rows, the last two empty with "0" figures.
    const QList<FilaInforme> f =
        filasResumenTerritorial(e, GeneracionTerritorial::Desde2014,
                                u" Campeonato por Territoriales "_s, u"2019"_s, u"Fede"_s);
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(campo(f[1], u"lsocio"_s), u"N1002"_s);
    EXPECT_EQ(campo(f[1], u"puntos"_s), u"3"_s);
    EXPECT_EQ(campo(f[1], u"puntosti"_s), 2808.46);
    EXPECT_EQ(campo(f[1], u"titulo"_s), u"Campeonato por Territoriales"_s);
    EXPECT_EQ(campo(f[4], u"lsocio"_s), u""_s);
    EXPECT_EQ(campo(f[4], u"socio"_s), u""_s);
    EXPECT_EQ(campo(f[4], u"puntos"_s), u"0"_s);
    EXPECT_EQ(campo(f[4], u"puntosti"_s), 0.0);
}

TEST_F(Territorial, BeforeTwentyFourteenTheTablesOrderItsNationalLicenceAndNoPoints) {
    equipo({{u"1002"_s, u"Benito"_s, u"T1002"_s}, {u"1001"_s, u"Ana"_s}, {u""_s, u""_s}});
    const EquipoNacional e = calcular(GeneracionTerritorial::Anterior, 2012);
    ASSERT_EQ(e.puestos.size(), 3);
    EXPECT_EQ(e.puestos[0].licencia, u"1002"_s);
    // The same member reads N1002 under the later rules, so T1002 can only come from the team row
    // itself.
    EXPECT_EQ(e.puestos[0].licnac, u"T1002"_s);
    EXPECT_EQ(e.puestos[0].punt, 3);
    EXPECT_EQ(e.puestos[0].punti, 0.0);
    EXPECT_EQ(e.puestos[2].punt, 0); // an empty licence counts nothing
    const QList<FilaInforme> f =
        filasResumenTerritorial(e, GeneracionTerritorial::Anterior, u"T"_s, u"2012"_s, u"F"_s);
    // Three members give three rows: the filling up to five belongs to the later generation.
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(campo(f[0], u"puntosti"_s), u"(sin campo)"_s);
}

TEST_F(Territorial, OnlyFiveRowsAreTakenAndTheRestNamed) {
    // Licence 6 is stored first so that the cut at five falls differently. Sorted by licence, 1 to
    // 5 are taken and 6 is left over; in table order 6, 1, 2, 3 and 4 are taken and 5 is left
    // over.
    equipo({{u"6"_s, u"F"_s},
            {u"1"_s, u"A"_s},
            {u"2"_s, u"B"_s},
            {u"3"_s, u"C"_s},
            {u"4"_s, u"D"_s},
            {u"5"_s, u"E"_s}});
    EquipoNacional e = leerEquipoNacional(pal(), GeneracionTerritorial::Desde2014);
    ASSERT_EQ(e.puestos.size(), 5);
    EXPECT_EQ(e.puestos[0].licencia, u"1"_s);
    EXPECT_EQ(e.sobrantes, QStringList{u"6"_s});
    e = leerEquipoNacional(pal(), GeneracionTerritorial::Anterior);
    EXPECT_EQ(e.puestos[0].licencia, u"6"_s);
    EXPECT_EQ(e.sobrantes, QStringList{u"5"_s});
    EXPECT_TRUE(avisoSobrantes(e.sobrantes).contains(u"5"_s));
}

TEST(TerritorialTexto, TheCoefficientIsPaddedToSixCharacters) {
    for (const double v : {0.0, 0.25, 0.4583, 12.34567}) {
        const QString t = textoCoefTerritorial(v);
        // rightJustified pads on the left and does not truncate, so 0.25 gets two leading spaces
        // while 12.34567, already eight characters long, passes through whole.
        EXPECT_EQ(t, vb::CStr(v).rightJustified(6)) << v;
    }
    EXPECT_EQ(textoCoefTerritorial(0.0), u"     0"_s);
}

TEST_F(Territorial, TheRevisionListsEveryDesignatedPrizeWithPointsAgainstTheWinner) {
    equipo({{u"1002"_s, u"Benito"_s}, {u"1001"_s, u"Ana"_s}, {u"1004"_s, u"Diego"_s}});
    // 1001 flew N02 at 80 % of its winner (1002, 1400); races of 10, 15
    // and 25 pigeons; 1004 has no prized designated result.
    pal().execute(u"update coldeta set velocidad = 1120 where socio = '1001' and "
                  u"codigo = 'N02'"_s);
    pal().execute(u"update coldeta set desid = '' where socio = '1004'"_s);
    pal().execute(u"update coldeta set distancia = 100 where socio = '1002' and "
                  u"codigo = 'N02'"_s);
    pal().execute(u"update concurso set copalomas = 10 where cocodigo = 'N01'"_s);
    pal().execute(u"update concurso set copalomas = 15 where cocodigo = 'N02'"_s);
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, mcampto, "
                  u"copalomas) values ('N03', 'Tres', #2019-03-05#, 'N', 'G', 25)"_s);
    pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, "
                  u"grupon, provi, coeficiente, distancia, veinte, nasofe, adujov, desid) values "
                  u"('N03', '1001', '0001', '26-5', '11:09:00', 700, '11', 1, 0.5, 250000, 'S', "
                  u"'N', 'A', 'D')"_s);
    const EquipoNacional e = calcular(GeneracionTerritorial::Desde2014);
    const QList<FilaInforme> f = filasRevisionTerritorial(
        pal(), e, GeneracionTerritorial::Desde2014, u"T"_s, u"2019"_s, u"Fede"_s);
    // 1001: N01, N02, N03; 1002: N01 (two), N02 (under 200 km, listed too).
    ASSERT_EQ(f.size(), 6);
    EXPECT_EQ(campo(f[0], u"orden"_s), 1);
    EXPECT_EQ(campo(f[0], u"codigo"_s), u"N01"_s);
    // This column is 30 per cent of the race's pigeons with halves to even: 10 gives 3, 15 gives
    // 4.5 and so 4, 25 gives 7.5 and so 8.
    EXPECT_EQ(campo(f[0], u"30cien"_s), 3);
    EXPECT_EQ(campo(f[0], u"palc"_s), 10);
    EXPECT_EQ(campo(f[1], u"codigo"_s), u"N02"_s);
    EXPECT_EQ(campo(f[1], u"puntosi"_s), 800.0);
    EXPECT_EQ(campo(f[1], u"30cien"_s), 4);
    // N03 was created above with this single result, so its 700 is also the best of its group and
    // scores the full 1000.
    EXPECT_EQ(campo(f[2], u"puntosi"_s), 1000.0);
    EXPECT_EQ(campo(f[2], u"30cien"_s), 8);
    EXPECT_EQ(campo(f[2], u"fecconc"_s), u"05/03/19"_s);
    EXPECT_EQ(campo(f[2], u"lsocio"_s), u"N1001"_s);
    EXPECT_EQ(campo(f[2], u"zona"_s), u"1"_s);
    EXPECT_EQ(campo(f[2], u"nclub"_s), u"NORTE"_s);
    EXPECT_EQ(campo(f[2], u"club"_s), u"0001"_s);
    EXPECT_EQ(campo(f[2], u"Coef"_s), u"0,5000"_s);
    EXPECT_EQ(campo(f[2], u"puntost"_s), 3);
    EXPECT_EQ(campo(f[5], u"orden"_s), 2);
    EXPECT_EQ(campo(f[5], u"codigo"_s), u"N02"_s);
    // The total is 2 although he has three rows: the N02 shortened to 100 metres is listed but not
    // counted. Likewise orden is the member's place, repeated on each of his rows, not a row
    // number.
    EXPECT_EQ(campo(f[5], u"puntost"_s), 2);

    // Before 2014 neither points nor the member's points total.
    const QList<FilaInforme> g = filasRevisionTerritorial(pal(), e, GeneracionTerritorial::Anterior,
                                                          u"T"_s, u"2012"_s, u"Fede"_s);
    // The same computed team is passed again, so the generation given to the builder alone decides
    // which columns exist; the rows stay the same six.
    ASSERT_EQ(g.size(), 6);
    EXPECT_EQ(campo(g[1], u"puntosi"_s), u"(sin campo)"_s);
    EXPECT_EQ(campo(g[1], u"puntosti"_s), u"(sin campo)"_s);
}

} // namespace
