/*
 * Checks the national young-bird championship by running calcularNacional with the rules that
 * reglasJovenes builds, then reading back the two tables it fills: napichon with one row per
 * counted result and npichon1 with one per licence. The fixture prepares a season database and a
 * championship database, and the tests change rows of the first before they calculate. Expected
 * values rely on the order in which detalle and totales sort, so an index such as d[2] stands for
 * a fixed licence, race and place.
 */
#include "championships/nacionales/Jovenes.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class Jovenes : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        // N01's results are young birds, marked but for 1001's.
        pal().execute(u"update coldeta set adujov = 'J', desip = 'P' where codigo = 'N01' "
                      u"and socio <> '1001'"_s);
        // No race is named here, so the results of 1001 become young in the whole season without
        // getting the desip mark. That licence shows that age "J" alone does not make a result
        // count.
        pal().execute(u"update coldeta set adujov = 'J' where socio = '1001'"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    // Copies the result set into memory so that tests can index it by row and column. The inner
    // index follows the column order of the select, so a column added in the middle shifts the
    // expectations.
    QList<QVariantList> leer(const QString& sql) {
        QList<QVariantList> filas;
        db::Reader r = campna().read(sql);
        while (r.next()) {
            QVariantList f;
            for (int i = 0; i < r.fieldCount(); ++i) {
                f << r.value(i);
            }
            filas << f;
        }
        return filas;
    }
    // licence, race, class, club, tandem, points, prized, speed points,
    // reference, key, place, coefficient, speed, year.
    QList<QVariantList> detalle() {
        return leer(u"select licencia, codigo, modalidad, club, tanden, puntos, veinte, "
                    u"puntosv, velo1, zinf, puesto, coef, sumavelo, ano from napichon "
                    u"order by licencia, codigo, puesto"_s);
    }
    // licence, points, speed points, coefficient, zone, club, name, club name.
    QList<QVariantList> totales() {
        return leer(u"select licencia, puntos, puntostv, Coef, zona, club, socio, nclub "
                    u"from npichon1 order by licencia"_s);
    }
};

TEST(JovenesReglas, TheButtonChoosesAgeAndTitle) {
    EXPECT_EQ(reglasJovenes(GeneracionJovenes::Desde2014, 2016, u"Command27"_s).edad, u"P"_s);
    EXPECT_EQ(reglasJovenes(GeneracionJovenes::Desde2014, 2016, u"Command2"_s).edad, u"J"_s);
    // Before 2014 Command27 asks for age "J" as well; the same button means "P" only from the
    // later generation on.
    EXPECT_EQ(reglasJovenes(GeneracionJovenes::Anterior, 2012, u"Command27"_s).edad, u"J"_s);
    EXPECT_EQ(tituloJovenes(u"Command27"_s), u"C Nacional Palomas del A\u00f1o"_s);
    EXPECT_EQ(tituloJovenes(u"Command2"_s), u"C Nacional Palomas Jovenes"_s);
    // The button name is matched with its case: a lower-case "c" falls through to the title of the
    // young birds.
    EXPECT_EQ(tituloJovenes(u"command27"_s), u"C Nacional Palomas Jovenes"_s);
}

TEST_F(Jovenes, FromTwentyFourteenMarkedYoungBirdsScoreSpeedPointsInTheirGroup) {
    const ResultadoNacional res = calcularNacional(
        pal(), campna(), reglasJovenes(GeneracionJovenes::Desde2014, 2021, u"Command2"_s));
    // 1004's marked pigeon never arrived: it counts nowhere.
    EXPECT_EQ(res.detalle, 4);
    // Speed points are the speed over the group's best, times 1000: 1200 / 1250 gives 960. Key
    // "23" joins zone 2 and group 3. The year column holds 2026 although the rules are for 2021,
    // so it does not come from the rules.
    const QList<QVariantList> d = detalle();
    ASSERT_EQ(d.size(), 4);
    // Class F of 2021 keys gruponF after the club's zone: 1200 against the
    // group's best arrival 1250.
    EXPECT_EQ(d[0], (QVariantList{u"1002"_s, u"N01"_s, u"F"_s, u"0002"_s, u"NO"_s, 1, 1, 960.0,
                                  1250.0, u"23"_s, 4, 0.2083, 1200.0, 2026}));
    EXPECT_EQ(d[1][7], 880.4);
    EXPECT_EQ(d[2][0], u"1003"_s);
    EXPECT_EQ(d[2][7], 1000.0); // the group's first
    EXPECT_EQ(d[2][8], 1250.0);
    EXPECT_EQ(d[3][9], u"12"_s);

    // 1001 has no marked result: in neither table.
    const QList<QVariantList> t = totales();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0][1], 2);
    // The sum of 1002's two results, 960 + 880.4, compared as doubles because the addition may
    // differ in the last digits.
    EXPECT_DOUBLE_EQ(t[0][2].toDouble(), 1840.4);
    // Coefficients add up too: 0.2083 from the first result and 0.25 from the second make 0.4583.
    EXPECT_EQ(t[0].mid(3), (QVariantList{0.4583, u"2"_s, u"0002"_s, u"BENITO DOS"_s, u"SUR"_s}));
    EXPECT_EQ(t[1][6], u"PAREJA TRES"_s);

    // The birds of the year read age "P" only.
    calcularNacional(pal(), campna(),
                     reglasJovenes(GeneracionJovenes::Desde2014, 2021, u"Command27"_s));
    // No bird has age "P" yet. The run must still clear what the previous one wrote, so both
    // tables end up empty and not stale.
    EXPECT_TRUE(detalle().isEmpty());
    EXPECT_TRUE(totales().isEmpty());
    pal().execute(u"update coldeta set adujov = 'P', desip = 'P' where codigo = 'N02' and "
                  u"socio = '1002'"_s);
    calcularNacional(pal(), campna(),
                     reglasJovenes(GeneracionJovenes::Desde2014, 2021, u"Command27"_s));
    ASSERT_EQ(detalle().size(), 1);
    EXPECT_EQ(detalle()[0][1], u"N02"_s);
    EXPECT_EQ(detalle()[0][2], u"V"_s);
}

TEST_F(Jovenes, AResultWhoseRaceIsMissingCountsWithNoClassAndYearNaught) {
    // X99 has no row in concurso, so class and year have nothing to come from. The result itself
    // is prized, national, young and marked, which leaves the absent race as its one peculiarity.
    pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, "
                  u"provi, coeficiente, distancia, veinte, nasofe, adujov, desip) values ('X99', "
                  u"'1001', '0001', '26-5', '10:00:00', 900, 1, 0.1, 100000, 'S', 'N', 'J', "
                  u"'P')"_s);
    calcularNacional(pal(), campna(),
                     reglasJovenes(GeneracionJovenes::Anterior, 2012, u"Command2"_s));
    const QList<QVariantList> d = detalle();
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d[0].mid(0, 3), (QVariantList{u"1001"_s, u"X99"_s, u""_s}));
    EXPECT_EQ(d[0][13], 0);
}

TEST_F(Jovenes, UpToTwentyThirteenACountWithCoefficientsAtFourDecimals) {
    // 1002 with three marked results; 1005's club is no club.
    pal().execute(u"update coldeta set adujov = 'J', desip = 'P' where socio = '1002' and "
                  u"codigo = 'N02'"_s);
    // The places 4 and 5 pick the two N01 results. The N02 update runs after them and goes by
    // race, so its 1.25 stands whatever place that result has; the total is 0.5 + 0.25 + 1.25 = 2.
    pal().execute(u"update coldeta set coeficiente = 0.5 where socio = '1002' and provi = 4"_s);
    pal().execute(u"update coldeta set coeficiente = 0.25 where socio = '1002' and provi = 5"_s);
    pal().execute(u"update coldeta set coeficiente = 1.25 where socio = '1002' and "
                  u"codigo = 'N02'"_s);
    pal().execute(u"update coldeta set club = '0009' where socio = '1005'"_s);
    // The detail takes its class from the race, so N02's row must turn from "V" to "G" with this
    // change.
    pal().execute(u"update concurso set mcampto = 'G' where cocodigo = 'N02'"_s);
    calcularNacional(pal(), campna(),
                     reglasJovenes(GeneracionJovenes::Anterior, 2003, u"Command27"_s));
    const QList<QVariantList> d = detalle();
    ASSERT_EQ(d.size(), 5);
    EXPECT_EQ(d[2][1], u"N02"_s);
    EXPECT_EQ(d[2][2], u"G"_s);
    EXPECT_EQ(d[2][7], QVariant()); // no speed points
    const QList<QVariantList> t = totales();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0][1], 3);
    EXPECT_EQ(t[0][3], 2.0);
    EXPECT_EQ(t[0][2], QVariant());
    EXPECT_EQ(t[0][7], u"ila Sur"_s); // before 2004 the full name from its 18th character
    // A club that is none leaves zone and club name empty, the name kept.
    EXPECT_EQ(t[2][0], u"1005"_s);
    // Read through toString, so null and an empty text both pass; what matters is that the licence
    // keeps its row although its club is not found.
    EXPECT_EQ(t[2][4].toString(), u""_s);
    EXPECT_EQ(t[2][6], u"ELENA CINCO"_s);
    EXPECT_EQ(t[2][7].toString(), u""_s);
}

} // namespace
