/*
 * Runs the regional prestige calculation over small season databases and compares the rows it
 * writes with hand-computed ones. A test stores prized rows with resultado, and may alter a
 * season's socios or concurso directly. Then calcular hands the seasons, newest first, to
 * calcularPrestigioRegional, and filas reads the result back from campre_. Detail rows go to
 * crprest2 and totals per ring to crprest21 for two seasons or crprest31 for three. Several tests
 * calculate more than once on the same campre_, so a run has to replace the rows of the one
 * before.
 */
#include "championships/comun/DatosTemporada.h"
#include "championships/nacionales/Prestigio.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Prestige seasons with the regional groups: every member's regional set is
// his national one (Ana and Benito of club 0001, zone 1: F races key "12";
// Carmen and Diego of club 0002, zone 2: "28").
class PrestigioRegional : public testenv::ProgramTest {
protected:
    void SetUp() override { campre_ = campeonato_test::crearCampre(datos() + u"Campre.mdb"_s); }

    // Creates a season's database on first use and returns the same one afterwards, so what a test
    // inserts, updates or drops is still there when calcular asks for that season. A season
    // without any resultado call is created by calcular itself.
    db::Database& temporada(int ano) {
        auto it = pals_.find(ano);
        if (it == pals_.end()) {
            it = pals_.emplace(ano, campeonato_test::crearTemporadaPrestigio(datos(), ano)).first;
            // Runs once per season, before any change a test makes. Zone '9' differs from both
            // clubs' zones (1 and 2), which lets a test tell from the key or the zone column
            // whether the member's zone or the club's was used.
            it->second.execute(
                u"update socios set grupor = grupon, gruporF = gruponF, gruporGF = gruponGF, "
                u"grupors4 = grupons4, grupors5 = grupons5, zonas = '9'"_s);
        }
        return it->second;
    }

    // A prized regional adult result with its stored key; the club the
    // member's unless given.
    void resultado(int ano, const QString& codigo, const QString& socio, const QString& anilla,
                   double velocidad, const QString& grupor, double coef = 0.1,
                   const QString& mcampto = u"F"_s, const QString& club = {},
                   const QString& adujov = u"A"_s) {
        // Any licence other than 1003 and 1004 falls to club 0001, unknown ones included.
        const QString c = !club.isEmpty()                            ? club
                          : socio == u"1003"_s || socio == u"1004"_s ? u"0002"_s
                                                                     : u"0001"_s;
        // The leading blank in pais is deliberate test data: the points test expects "ES" back.
        // The key in grupor is stored as given and is not checked against the member or club, so a
        // test can place a row in any group.
        temporada(ano).execute(
            u"insert into coldeta (codigo, socio, club, anilla, pais, comprobacion, velocidad, "
            u"grupor, provi, coeficiente, distancia, veinte, nasofe, adujov, mcampto) "
            u"values (?, ?, ?, ?, ' ES', '10:00:00', ?, ?, 3, ?, 500000, 'S', 'A', ?, ?)"_s,
            {codigo, socio, c, anilla, velocidad, grupor, coef, adujov, mcampto});
    }

    // anos must not be empty. Its first entry is the working season, whose data leerDatosTemporada
    // reads, and its order decides the columns: A1 counts the first season, A2 the second, A3 the
    // third.
    ResultadoPrestigio calcular(int trabajo, const QList<int>& anos, bool numerar = false,
                                const QVariant& zczs = u"N"_s) {
        QList<TemporadaPrestigio> ts;
        for (int a : anos) {
            // The pointer stays valid while later seasons are added, because std::map does not
            // move its elements on insertion.
            ts.append({QString::number(a), &temporada(a)});
        }
        const ReglasPrestigio r =
            reglasPrestigioRegional(static_cast<int>(anos.size()), trabajo, u"A"_s, zczs);
        return calcularPrestigioRegional(ts, campre_, r, leerDatosTemporada(temporada(anos[0])),
                                         numerar);
    }

    // Gives rows in the order of the query, so a query that can return several needs an "order by"
    // to be compared reliably. A Null column comes back as a null QVariant.
    QList<QVariantList> filas(const QString& sql) {
        QList<QVariantList> r;
        db::Reader c = campre_.read(sql);
        while (c.next()) {
            QVariantList v;
            for (int i = 0; i < c.fieldCount(); ++i) {
                v << c.value(i);
            }
            r << v;
        }
        return r;
    }

    db::Database campre_;
    std::map<int, db::Database> pals_;
};

TEST_F(PrestigioRegional, RingsOfEverySeasonFrom2020AndSeasonCounts) {
    // 20-1 in every season, 20-2 in all but the last one, 20-3 in the first only.
    for (int ano : {2021, 2020, 2019}) {
        resultado(ano, u"F1"_s, u"1001"_s, u"20-1"_s, 1500, u"12"_s);
    }
    // A second 2021 result for the same ring: the totals count results, not seasons, giving 2 + 1
    // = 3 over two seasons and 4 over three.
    resultado(2021, u"F2"_s, u"1001"_s, u"20-1"_s, 1500, u"12"_s);
    resultado(2021, u"F1"_s, u"1002"_s, u"20-2"_s, 1400, u"12"_s);
    resultado(2020, u"F1"_s, u"1002"_s, u"20-2"_s, 1400, u"12"_s);
    // With trabajo 2021 a ring needs a result in each season calculated, so 20-3 drops out; with
    // 2019 one season is enough and it stays with a count of 1.
    resultado(2021, u"F2"_s, u"1002"_s, u"20-3"_s, 1400, u"12"_s);
    const struct {
        int temporadas, trabajo;
        QString totales;
        QList<QVariantList> filas; // ring, count, A1, A2 (and A3)
    } casos[] = {
        {2,
         2021,
         u"select anilla, punto, A1, A2 from crprest21 order by anilla"_s,
         {{u"20-1"_s, 3, 2, 1}, {u"20-2"_s, 2, 1, 1}}},
        {2,
         2019,
         u"select anilla, punto, A1, A2 from crprest21 order by anilla"_s,
         {{u"20-1"_s, 3, 2, 1}, {u"20-2"_s, 2, 1, 1}, {u"20-3"_s, 1, 1, 0}}},
        {3,
         2021,
         u"select anilla, puntos, A1, A2, A3 from crprest31 order by anilla"_s,
         {{u"20-1"_s, 4, 2, 1, 1}}},
        {3,
         2019,
         u"select anilla, puntos, A1, A2, A3 from crprest31 order by anilla"_s,
         {{u"20-1"_s, 4, 2, 1, 1}, {u"20-2"_s, 2, 1, 1, 0}, {u"20-3"_s, 1, 1, 0, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.temporadas).arg(c.trabajo).toStdString());
        const QList<int> anos =
            c.temporadas == 2 ? QList<int>{2021, 2020} : QList<int>{2021, 2020, 2019};
        calcular(c.trabajo, anos);
        EXPECT_EQ(filas(c.totales), c.filas);
        // Each season's two-digit number.
        const QString detalle = tablasPrestigioRegional(c.temporadas).detalle;
        EXPECT_EQ(filas(u"select distinct ano from "_s + detalle + u" order by ano desc"_s),
                  c.temporadas == 2 ? (QList<QVariantList>{{21}, {20}})
                                    : (QList<QVariantList>{{21}, {20}, {19}}));
    }
}

TEST_F(PrestigioRegional, PointsCoefficientRingsAndRaceClass) {
    // F1 of 2021: the group 12's best flew 1350.25.
    resultado(2021, u"F1"_s, u"1001"_s, u"07-008"_s, 1350.25, u"12"_s, 12.34567);
    // Scored against the group's best: 1270.5 / 1350.25 * 1000 = 940.94 after rounding to two
    // decimals.
    resultado(2021, u"F1"_s, u"1002"_s, u"07-800"_s, 1270.5, u"12"_s);
    // G1 counts as "C"; F2 is a speed race whatever its rows say.
    temporada(2021).execute(u"update concurso set mcampto = 'C' where cocodigo = 'G1'"_s);
    temporada(2021).execute(u"update concurso set mcampto = 'V' where cocodigo = 'F2'"_s);
    resultado(2021, u"G1"_s, u"1003"_s, u"07-5"_s, 1000, u"29"_s, 0.1, u"G"_s);
    // Left out because of its race's class, although the row says F. 07-9 below is the reverse
    // case, a V row in a race that is not V, so both classes matter.
    resultado(2021, u"F2"_s, u"1003"_s, u"07-6"_s, 1000, u"28"_s);
    // Neither a young bird, nor a speed result, nor a class in small letters
    // is selected.
    resultado(2021, u"F1"_s, u"1003"_s, u"07-7"_s, 1000, u"28"_s, 0.1, u"F"_s, {}, u"J"_s);
    resultado(2021, u"F1"_s, u"1003"_s, u"07-9"_s, 1000, u"28"_s, 0.1, u"V"_s);
    resultado(2021, u"F1"_s, u"1003"_s, u"07-10"_s, 1000, u"28"_s, 0.1, u"f"_s);
    resultado(2021, u"F1"_s, u"1003"_s, u"07-11"_s, 1000, u"28"_s, 0.1, u"g"_s);
    // These rings have no 2020 result, so trabajo 2021 would leave them out of the totals.
    calcular(2019, {2021, 2020});
    // Ring 07-008 comes back as 07-8 while 07-800 keeps its zeros: only leading zeros of the
    // number go. The coefficient 12.34567 is rounded to four decimals, and G1 shows the race's
    // class C rather than the row's G.
    EXPECT_EQ(filas(u"select anilla, codigo, modalidad, puntosv, coef, ano, pais, licencia, club, "
                    u"snombre, punto from crprest2 order by anilla"_s),
              (QList<QVariantList>{{u"07-5"_s, u"G1"_s, u"C"_s, 1000.0, 0.1, 21, u"ES"_s, u"1003"_s,
                                    u"0002"_s, u"Carmen Tres"_s, 1},
                                   {u"07-8"_s, u"F1"_s, u"F"_s, 1000.0, 12.3457, 21, u"ES"_s,
                                    u"1001"_s, u"0001"_s, u"Ana Uno"_s, 1},
                                   {u"07-800"_s, u"F1"_s, u"F"_s, 940.94, 0.1, 21, u"ES"_s,
                                    u"1002"_s, u"0001"_s, u"Benito Dos"_s, 1}}));
    // Totals: sums through their patterns, the zone of the working season's member.
    EXPECT_EQ(filas(u"select anilla, coef, puntosv, zona, snombre1 from crprest21 "
                    u"where anilla = '07-8'"_s),
              (QList<QVariantList>{{u"07-8"_s, 12.3457, 1000.0, u"9"_s, u"Ana Uno"_s}}));
}

TEST_F(PrestigioRegional, LaterSeasonsCountTheirOwnMembersAndTheResultsClubKeysTheZone) {
    // Diego left after 2021: his 2020 result is not written, his 2021 one is.
    // Ana's 2021 result names club 0002 (zone 2): she is measured in "22"
    // (fastest 800 there) and the row keeps club 0002.
    resultado(2021, u"F1"_s, u"1004"_s, u"21-4"_s, 1000, u"28"_s);
    resultado(2020, u"F1"_s, u"1004"_s, u"21-4"_s, 1000, u"28"_s);
    // Only the member goes; his 2020 result row stays in coldeta, so it is the missing member of
    // that same season that keeps it from being written.
    temporada(2020).execute(u"delete from socios where slicencia = '1004'"_s);
    resultado(2021, u"F2"_s, u"1001"_s, u"21-1"_s, 400, u"22"_s, 0.1, u"F"_s, u"0002"_s);
    resultado(2021, u"F2"_s, u"1003"_s, u"21-3"_s, 800, u"22"_s);
    // With the members' own zone ("9") Ana is measured in "92", alone.
    resultado(2021, u"F2"_s, u"1002"_s, u"21-2"_s, 200, u"92"_s);
    // With "N" or Null the club's zone gives key "22": 400 / 800 * 1000 = 500. With "S" the key
    // becomes "92", whose best is Benito's 200: 400 / 200 * 1000 = 2000. Points can pass 1000 here
    // because Ana's own row is stored under "22" and is not among the speeds of "92".
    const struct {
        QVariant zczs;
        double ana;
    } casos[] = {{u"N"_s, 500.0}, {QVariant(), 500.0}, {u"S"_s, 2000.0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.zczs.toString().toStdString());
        calcular(2019, {2021, 2020}, false, c.zczs);
        EXPECT_EQ(filas(u"select ano from crprest2 where anilla = '21-4' order by ano"_s),
                  (QList<QVariantList>{{21}}));
        EXPECT_EQ(filas(u"select club, puntosv from crprest2 where anilla = '21-1'"_s),
                  (QList<QVariantList>{{u"0002"_s, c.ana}}));
    }
}

TEST_F(PrestigioRegional, NamesByLatestOrOldestSeasonAndKorRanks) {
    // 19-1's licence changes hands: Ana's in 2021, Benito's before.
    resultado(2021, u"F1"_s, u"1001"_s, u"19-1"_s, 1000, u"12"_s);
    resultado(2020, u"F1"_s, u"1002"_s, u"19-1"_s, 1000, u"12"_s);
    resultado(2019, u"F1"_s, u"1002"_s, u"19-1"_s, 1000, u"12"_s);
    // Changed in 2019 alone, so this name can only come from the oldest season; 2020 still has
    // "Benito Dos".
    temporada(2019).execute(
        u"update socios set snombre = 'Benito Antes' where slicencia = '1002'"_s);
    // 19-2 and 19-3 in zone 9 (every member's own) behind 19-1; 19-4's
    // licence is no member of the working season: empty zone, first in it.
    resultado(2021, u"F1"_s, u"1003"_s, u"19-2"_s, 900, u"28"_s);
    resultado(2021, u"F1"_s, u"1003"_s, u"19-3"_s, 1000, u"28"_s);
    resultado(2020, u"F1"_s, u"1004"_s, u"19-4"_s, 1000, u"28"_s);
    temporada(2021).execute(u"delete from socios where slicencia = '1004'"_s);
    calcular(2019, {2021, 2020}, true);
    // 19-1 leads with two results. The others have one each: 19-3 and 19-4 tie at 1000 points and
    // 19-2 follows with 900. Diego's name comes from 2020, though his zone is empty because the
    // working season lacks him.
    EXPECT_EQ(filas(u"select anilla, snombre1, zona, orden, ozona from crprest21 "
                    u"order by orden"_s),
              (QList<QVariantList>{{u"19-1"_s, u"Ana Uno"_s, u"9"_s, 1, 1},
                                   {u"19-3"_s, u"Carmen Tres"_s, u"9"_s, 2, 2},
                                   {u"19-4"_s, u"Diego Cuatro"_s, u""_s, 3, 1},
                                   {u"19-2"_s, u"Carmen Tres"_s, u"9"_s, 4, 3}}));
    // Three seasons take the name from the oldest, where two took it from the latest. Without
    // numerar, orden stays Null.
    calcular(2019, {2021, 2020, 2019});
    EXPECT_EQ(filas(u"select anilla, snombre, orden from crprest31 where anilla = '19-1'"_s),
              (QList<QVariantList>{{u"19-1"_s, u"Benito Antes"_s, QVariant()}}));
}

TEST_F(PrestigioRegional, AFailureLeavesTheTablesAsTheyWere) {
    resultado(2021, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s);
    resultado(2020, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s);
    calcular(2021, {2021, 2020});
    ASSERT_EQ(filas(u"select count(*) from crprest21"_s), (QList<QVariantList>{{1}}));
    // temporada returns the existing 2020 database, so the table is not rebuilt and the second run
    // fails. The counts of two detail rows and one total must survive it, which requires any
    // clearing or writing done before the error to be undone.
    temporada(2020).execute(u"drop table socios"_s);
    EXPECT_THROW(calcular(2021, {2021, 2020}), db::Error);
    EXPECT_EQ(filas(u"select count(*) from crprest2"_s), (QList<QVariantList>{{2}}));
    EXPECT_EQ(filas(u"select count(*) from crprest21"_s), (QList<QVariantList>{{1}}));
}

} // namespace
