/*
 * Runs the season calculation calcularEspana against a prepared pair of databases and checks the
 * text listing built by lineasEspana. Results are read from coldeta in dbPal; the calculation
 * writes one detail row per licence and race, then one total per licence, both in dbCampna. The
 * tests change the prepared rows first, run the calculation, then read both tables back. The
 * listing test needs no database, since it passes its rows in directly.
 */
#include "championships/nacionales/CampeonatoEspana.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class CampeonatoEspanaTest : public testenv::ProgramTest {
protected:
    void SetUp() override { campeonato_test::prepararCampeonato(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    // The defaults describe a national result within the prizes, so a call overrides only what
    // should disqualify it. Coefficient comes before speed here, while the insert binds speed
    // first; keep the two orders apart when adding a column.
    void llegada(const QString& socio, const QString& desid, double coef, double velocidad,
                 const QString& veinte = u"S"_s, const QString& nasofe = u"N"_s) {
        pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, "
                      u"velocidad, coeficiente, distancia, veinte, nasofe, adujov, desid) values "
                      u"('N02', ?, '0002', '26-5', '11:30:00', ?, ?, 300500, ?, ?, 'A', ?)"_s,
                      {socio, velocidad, coef, veinte, nasofe, desid});
    }
    // A count always yields a row, so -1 can't be mistaken for an empty table.
    qint64 filasDetalle() {
        db::Reader r = campna().read(u"select count(*) from [naespa\u00f1a]"_s);
        return r.next() ? static_cast<qint64>(r.number(0)) : -1;
    }
    // Ordering by licence is what lets the tests address totals by index.
    QList<QVariantList> totales() {
        QList<QVariantList> r;
        db::Reader t = campna().read(
            u"select licencia, puntos, Coef, socio, nclub, club, ano from [nespa\u00f1a1] "
            u"order by licencia"_s);
        while (t.next()) {
            QVariantList v;
            for (int i = 0; i < t.fieldCount(); ++i) {
                v << t.value(i);
            }
            r << v;
        }
        return r;
    }
};

TEST_F(CampeonatoEspanaTest, DesignatedPigeonsWithinThePrizesScoreAPointEachPerRace) {
    // 1002 in N02: his fixture row (designated) and two more designated, a
    // fourth within the prizes undesignated; a fifth outside the prizes and
    // a sixth of a race of another kind count for nothing.
    llegada(u"1002"_s, u"D"_s, 0.3, 1300);
    llegada(u"1002"_s, u"D"_s, 0.4, 1200);
    llegada(u"1002"_s, u""_s, 0.5, 1100);
    llegada(u"1002"_s, u"D"_s, 0.6, 1000, u"N"_s);
    llegada(u"1002"_s, u"D"_s, 0.7, 1000, u"S"_s, u"A"_s);
    // A licence of no member still scores.
    llegada(u"9999"_s, u"D"_s, 0.9, 900);
    // 1001's races without a designated pigeon give no row.
    pal().execute(u"update coldeta set desid = '' where socio = '1001'"_s);
    const ResultadoEspana res = calcularEspana(pal(), campna(), 2008);
    // 1002 twice, 1003, 1005 and 9999; 1004's pigeon never arrived.
    EXPECT_EQ(res.detalle, 5);
    EXPECT_EQ(res.totales, 4);

    db::Reader r = campna().read(u"select punto, coef, veinte, sumavelo, club, ano, distancia "
                                 u"from [naespa\u00f1a] where licencia = '1002' and "
                                 u"codigo = 'N02'"_s);
    ASSERT_TRUE(r.next());
    // The fixture row and the two added designated pigeons.
    EXPECT_EQ(r.value(0), 3);
    // 0.05 of the fixture row + 0.3 + 0.4.
    EXPECT_DOUBLE_EQ(r.number(1), 0.75);
    // Counts the undesignated pigeon too, unlike the points, coefficient and speed sums.
    EXPECT_EQ(r.value(2), 4);
    EXPECT_DOUBLE_EQ(r.number(3), 1400 + 1300 + 1200);
    EXPECT_EQ(r.text(4), u"0002"_s);
    // Not the season passed to the calculation, which was 2008.
    EXPECT_EQ(r.value(5), 2026);
    // The pigeons of one race are merged into a single row.
    EXPECT_FALSE(r.next());
    EXPECT_FALSE(campna().exists(u"select * from [naespa\u00f1a] where licencia = '1001'"_s));

    // Per licence the sums; names in capitals (the tandem's), clubs by the
    // season's rule, none for a licence of no member.
    const QList<QVariantList> t = totales();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0][0], u"1002"_s);
    // Three points from N02 and two from N01, whose coefficients are 0.2083 and 0.25.
    EXPECT_EQ(t[0][1], 5);
    EXPECT_NEAR(t[0][2].toDouble(), 0.2083 + 0.25 + 0.75, 1e-9);
    EXPECT_EQ(t[0][3], u"BENITO DOS"_s);
    EXPECT_EQ(t[0][4], u"SUR"_s);
    EXPECT_EQ(t[1][3], u"PAREJA TRES"_s);
    EXPECT_EQ(t[3][0], u"9999"_s);
    EXPECT_EQ(t[3][3], u""_s);

    // Before 2004 the club is the full name from its 18th character.
    calcularEspana(pal(), campna(), 2003);
    // Same tables as the 2008 run, so its totals must have been replaced.
    EXPECT_EQ(totales()[0][4], u"ila Sur"_s);
}

TEST_F(CampeonatoEspanaTest, AFailingRunLeavesBothTablesAsTheyWere) {
    calcularEspana(pal(), campna(), 2008);
    const qint64 antes = filasDetalle();
    // With no rows to begin with, the final comparison would prove nothing.
    ASSERT_GT(antes, 0);
    campna().execute(u"drop table [nespa\u00f1a1]"_s);
    // With no results left, a detail table rewritten before the failure would be empty; otherwise
    // it would have the same count as before and hide the change.
    pal().execute(u"delete from coldeta"_s);
    EXPECT_THROW(calcularEspana(pal(), campna(), 2008), db::Error);
    EXPECT_EQ(filasDetalle(), antes);
}

TEST_F(CampeonatoEspanaTest, TheListingCentresItsHeadAndKeepsItsColumns) {
    const QStringList l = lineasEspana(
        u"FEDERACION12"_s, QString::fromUtf16(kTituloEspana), u"2008"_s,
        {{u"1"_s, u"1002"_s, u"Benito Dos"_s, u"SUR"_s, u"5"_s, u"1,2083"_s},
         {u"2"_s, u"123456"_s, QString(35, u'x'), u"CLUB DE TRECE"_s, u"100"_s, u"0,1234567"_s}});
    ASSERT_EQ(l.size(), 12);
    // The margin is half of what 91 columns leave, with halves going to the even number: 12
    // characters give 39.5, so 40, while the 26 of the title give 32.5, so 32.
    EXPECT_EQ(l[0], QString(40, u' ') + u"FEDERACION12"_s);
    EXPECT_EQ(l[1], QString(91, u'-'));
    EXPECT_EQ(l[2], QString(91, u' '));
    EXPECT_EQ(l[3], QString(91, u' '));
    EXPECT_EQ(l[4], QString(32, u' ') + u"CAMPEONATO  DE ESPA\u00d1A 2008"_s);
    EXPECT_EQ(l[8], u"  Ord Licencia     Socio                         Club              "
                    u"Puntos      Coef."_s);
    EXPECT_EQ(l[9], QString(91, u'-'));
    // Name starts at column 14, club at 47, points at 70 and coefficient at 79, counting from 0.
    EXPECT_EQ(l[10], u"  1    1002   "_s + u"Benito Dos"_s + QString(20, u' ') + u"   SUR"_s +
                         QString(9 + 11, u' ') + u" 5"_s + QString(7, u' ') + u"1,2083"_s);
    // Texts are cut to their columns; points of 100 are written whole.
    EXPECT_EQ(l[11].mid(7, 5), u"12345"_s);
    EXPECT_EQ(l[11].mid(14, 31), QString(30, u'x') + u' ');
    EXPECT_EQ(l[11].mid(47, 12), u"CLUB DE TREC"_s);
    EXPECT_EQ(l[11].mid(70, 3), u"100"_s);
    // Points of three digits push the coefficient one column right, from 79 to 80.
    EXPECT_EQ(l[11].mid(80), u"0,1234"_s);
    EXPECT_EQ(lineasEspana(u"FEDERACION13X"_s, {}, {}, {})[0],
              QString(39, u' ') + u"FEDERACION13X"_s);
    EXPECT_EQ(lineasEspana({}, {}, {}, {})[0], QString(46, u' '));
    // Only the last two digits of the year enter the file name.
    EXPECT_EQ(nombreListadoEspana(u"2008"_s), u"cespa\u00f1a08.txt"_s);
}

} // namespace
