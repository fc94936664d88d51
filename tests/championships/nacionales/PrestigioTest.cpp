/*
 * Checks the prestige championship, which adds up a pigeon's prizes over two or three seasons.
 * reglasPrestigio turns generation, number of seasons, year and button into rules;
 * calcularPrestigio applies them to a list of season databases and writes a detail table and a
 * table of totals per ring. The fixture creates seasons on demand, resultado adds results to them,
 * and calcular runs the whole chain. The rules' year and the seasons' years are given separately,
 * so the same data can be counted under different rules.
 */
#include "championships/nacionales/Prestigio.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

TEST(Prestigio, ClassesAndTitleFollowGenerationSeasonAndButton) {
    using G = GeneracionPrestigio;
    // The cases lie on both sides of the years where the rules change. Classes and title do not
    // change together: for three seasons, 2009 already limits Command32 to class "G" while the
    // title still names no class, which it does in the 2012 case.
    const struct {
        G g;
        int temporadas, ano;
        // Command8 and Command9 stand for Fondo over two and three seasons, Command31 and
        // Command32 for Gran Fondo. In the 2007 and 2008 cases the button no longer narrows the
        // classes.
        QString boton;
        QStringList clases;
        bool letra;
        QString titulo;
    } casos[] = {
        {G::Desde2014,
         2,
         2021,
         u"Command8"_s,
         {u"F"_s},
         false,
         u"Prestigio Nac. de Fondo de 2 A\u00f1os"_s},
        {G::Desde2014,
         2,
         2021,
         u"Command31"_s,
         {u"G"_s},
         false,
         u"Prestigio Nac. de Gran Fondo de 2 A\u00f1os"_s},
        {G::Desde2014,
         3,
         2016,
         u"Command9"_s,
         {u"F"_s},
         true,
         u"Prestigio Nac. de Fondo de 3 A\u00f1os"_s},
        {G::Desde2014,
         3,
         2016,
         u"Command32"_s,
         {u"G"_s},
         true,
         u"Prestigio Nac. de Gran Fondo de 3 A\u00f1os"_s},
        {G::Anterior,
         2,
         2012,
         u"Command8"_s,
         {u"F"_s},
         true,
         u"Prestigio Nac. de Fondo de 2 A\u00f1os"_s},
        {G::Anterior,
         2,
         2010,
         u"Command31"_s,
         {u"G"_s},
         true,
         u"Prestigio Nac. de Gran Fondo de 2 A\u00f1os"_s},
        {G::Anterior,
         2,
         2007,
         u"Command31"_s,
         {u"F"_s, u"G"_s},
         true,
         u"Prestigio Nacional de 2 A\u00f1os"_s},
        {G::Anterior,
         3,
         2012,
         u"Command9"_s,
         {u"F"_s},
         false,
         u"Prestigio Nac. de Fondo de 3 A\u00f1os"_s},
        {G::Anterior,
         3,
         2009,
         u"Command32"_s,
         {u"G"_s},
         false,
         u"Prestigio Nacional de 3 A\u00f1os"_s},
        {G::Anterior,
         3,
         2008,
         u"Command9"_s,
         {u"Fondo"_s, u"Gran Fondo"_s},
         false,
         u"Prestigio Nacional de 3 A\u00f1os"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.temporadas).arg(c.ano).arg(c.boton).toStdString());
        const ReglasPrestigio r = reglasPrestigio(c.g, c.temporadas, c.ano, c.boton);
        EXPECT_EQ(r.clases, c.clases);
        EXPECT_EQ(r.claseLetra, c.letra);
        // Speed points depend on the generation alone, not on year, button or number of seasons.
        EXPECT_EQ(r.velocidad, c.g == G::Desde2014);
        EXPECT_EQ(tituloPrestigio(c.temporadas, c.ano, c.boton), c.titulo);
    }
    // The separators differ: two seasons are joined by a bare hyphen, three by a hyphen between
    // blanks. This text is also stored with the totals.
    EXPECT_EQ(captionPrestigio({u"2021"_s, u"2020"_s}), u"A\u00f1os : 2021-2020"_s);
    EXPECT_EQ(captionPrestigio({u"2012"_s, u"2011"_s, u"2010"_s}),
              u"A\u00f1os : 2012 - 2011 - 2010"_s);
}

// Small seasons (the support's prestige season) and what each test adds.
class PrestigioCalculo : public testenv::ProgramTest {
protected:
    // Only the championship database is made here; a season comes into being when a test first
    // asks for it through temporada.
    void SetUp() override { campna_ = campeonato_test::crearCampna(datos() + u"Campna.mdb"_s); }

    // Creates the season on first use and returns the same database afterwards, so results added
    // by several calls gather in one place. A std::map does not move its elements when others are
    // inserted, so references and pointers to a season hold while more seasons are created.
    db::Database& temporada(int ano) {
        auto it = pals_.find(ano);
        if (it == pals_.end()) {
            it = pals_.emplace(ano, campeonato_test::crearTemporadaPrestigio(datos(), ano)).first;
        }
        return it->second;
    }

    // By default the result is prized, has coefficient 0.1 and an empty class of its own. A test
    // that selects by the result's class has to pass mcampto, and one that needs an unprized
    // arrival sets premio to false.
    void resultado(int ano, const QString& codigo, const QString& socio, const QString& anilla,
                   double velocidad, const QString& grupon, double coef = 0.1,
                   const QString& mcampto = {}, bool premio = true) {
        campeonato_test::premioPrestigio(temporada(ano), codigo, socio, anilla, velocidad, grupon,
                                         coef, mcampto, premio);
    }

    // ano chooses the rules and anos the databases; the number of seasons is the length of anos.
    // Its order counts: the first entry is treated as the current season, whose stored group keys
    // are taken as they are, and the caption lists the years in that order.
    ResultadoPrestigio calcular(GeneracionPrestigio g, int ano, const QString& boton,
                                const QList<int>& anos) {
        QList<TemporadaPrestigio> ts;
        QStringList textos;
        for (int a : anos) {
            // Keeps the address of the map's element, which stays valid although the next turn may
            // create another season.
            ts.append({QString::number(a), &temporada(a)});
            textos << QString::number(a);
        }
        reglas_ = reglasPrestigio(g, static_cast<int>(anos.size()), ano, boton);
        return calcularPrestigio(ts, campna_, reglas_, captionPrestigio(textos));
    }
    ResultadoPrestigio calcular2014(int ano, const QList<int>& anos,
                                    const QString& boton = u"Command8"_s) {
        return calcular(GeneracionPrestigio::Desde2014, ano, boton, anos);
    }

    QList<QVariantList> filas(const QString& sql) {
        QList<QVariantList> r;
        db::Reader c = campna_.read(sql);
        while (c.next()) {
            QVariantList v;
            for (int i = 0; i < c.fieldCount(); ++i) {
                v << c.value(i);
            }
            r << v;
        }
        return r;
    }
    // ring, count, a1, a2 of nprest12 by ring
    QList<QVariantList> totales2() {
        return filas(u"select anilla, punto, a1, a2 from nprest12 order by anilla"_s);
    }
    // ring -> speed points of its detail rows, in insertion order
    std::map<QString, QList<double>> puntos(const QString& tabla = u"naprest2"_s) {
        // The query has no order by, so the values of a ring appear as the rows were inserted,
        // with the first season given in front. Tests read the map with at(), which throws when a
        // ring is missing.
        std::map<QString, QList<double>> m;
        for (const QVariantList& f : filas(u"select anilla, puntosv from "_s + tabla))
            m[f[0].toString()] << f[1].toDouble();
        return m;
    }

    db::Database campna_;
    std::map<int, db::Database> pals_;
    ReglasPrestigio reglas_;
};

TEST_F(PrestigioCalculo, RingsOfEverySeasonAfter2019AndAllBefore) {
    // 20-1: two prizes in 2021 and one in 2020; 20-2 in 2021 only; 20-3 in 2020 only.
    resultado(2021, u"F1"_s, u"1001"_s, u"20-1"_s, 1500, u"12"_s);
    resultado(2021, u"F2"_s, u"1001"_s, u"20-1"_s, 1500, u"12"_s);
    resultado(2021, u"F1"_s, u"1002"_s, u"20-2"_s, 1400, u"12"_s);
    resultado(2020, u"F1"_s, u"1001"_s, u"20-1"_s, 1500, u"12"_s);
    resultado(2020, u"F1"_s, u"1002"_s, u"20-3"_s, 1400, u"12"_s);
    // Under the 2021 rules a ring needs a prize in each season: 20-1 has 2 + 1 = 3, while 20-2 and
    // 20-3 drop out. Under those of 2019 the three rings stay, and the counts per season are
    // written as 0.
    const struct {
        int ano;
        QList<QVariantList> totales;
    } casos[] = {
        {2021, {{u"20-1"_s, 3, 2, 1}}},
        {2019, {{u"20-1"_s, 3, 0, 0}, {u"20-2"_s, 1, 0, 0}, {u"20-3"_s, 1, 0, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        calcular2014(c.ano, {2021, 2020});
        EXPECT_EQ(totales2(), c.totales);
        // The detail keeps the five prizes under both years; the demand for a prize in each season
        // affects the totals alone.
        EXPECT_EQ(filas(u"select count(*) from naprest2"_s), (QList<QVariantList>{{5}}));
    }
    // The earlier generation counts prizes only: no points, no season counts.
    calcular(GeneracionPrestigio::Anterior, 2012, u"Command8"_s, {2021, 2020});
    // The columns this generation does not calculate are null, not 0, which sets them apart from
    // the zeros of the 2019 rules.
    EXPECT_EQ(filas(u"select anilla, punto, a1, puntostv from nprest12 where anilla = '20-1'"_s),
              (QList<QVariantList>{{u"20-1"_s, 3, QVariant(), QVariant()}}));
    EXPECT_EQ(filas(u"select count(*) from naprest2 where puntosv is not null"_s),
              (QList<QVariantList>{{0}}));
}

// Numbers traced here: 1300 / 1600 gives 812.5 points and 800 / 1600 gives 500. For ring 21-7 the
// points are 812.5 + 1000 = 1812.5 and the coefficients 10.1234 + 20.5 = 30.6234.
TEST_F(PrestigioCalculo, SumsRoundingAndRingForms) {
    // In F1 of 2021 the group 12 flew 1600 (fastest) and 1300 (812.5) and 800 (half).
    resultado(2021, u"F1"_s, u"1001"_s, u"20-045"_s, 1600, u"12"_s, 12.34567);
    // Written with zeros here and with blanks around it in 2020. Both forms must become "21-7", or
    // the pigeon would be split into two rings with one prize each.
    resultado(2021, u"F1"_s, u"1002"_s, u"21-0000007"_s, 1300, u"12"_s, 10.1234);
    resultado(2021, u"F1"_s, u"1002"_s, u"23-045"_s, 800, u"12"_s);
    resultado(2020, u"F1"_s, u"1002"_s, u" 21-7 "_s, 1000, u"12"_s, 20.5);
    resultado(2020, u"F1"_s, u"1001"_s, u"20-45"_s, 900, u"12"_s);
    calcular2014(2019, {2021, 2020});
    const auto p = puntos();
    EXPECT_EQ(p.at(u"20-45"_s), (QList<double>{1000.0, 900.0}));
    EXPECT_EQ(p.at(u"23-45"_s), (QList<double>{500.0}));
    EXPECT_EQ(p.at(u"21-7"_s), (QList<double>{812.5, 1000.0}));
    // The coefficient is rounded to four decimals in the detail row: 12.34567 is stored as
    // 12.3457.
    EXPECT_EQ(filas(u"select coef from naprest2 where codigo = 'F1' and licencia = '1001' "
                    u"and ano = 2021"_s),
              (QList<QVariantList>{{12.3457}}));
    EXPECT_EQ(filas(u"select anilla, punto, coef, puntostv, zona, socio, nclub, [a\u00f1o1] "
                    u"from nprest12 where anilla = '21-7'"_s),
              (QList<QVariantList>{{u"21-7"_s, 2, 30.6234, 1812.5, u"1"_s, u"PAREJA DOS"_s,
                                    u"NORTE"_s, u"A\u00f1os : 2021-2020"_s}}));
    // The detail row: trimmed country, class, race date's year, place, race name and count.
    EXPECT_EQ(filas(u"select pais, modalidad, ano, puesto, cnombre, palc, club from naprest2 "
                    u"where anilla = '23-45'"_s),
              (QList<QVariantList>{{u"ES"_s, u"F"_s, 2021, 3, u"Fondo Uno"_s, 42, u"0001"_s}}));
}

TEST_F(PrestigioCalculo, LaterSeasonMeasuredAsItsStampWouldLeaveItAndNotWritten) {
    // Ana's stored key in both seasons is stale ("99"); her group 12 is hers by
    // gruponF. The first season reads the stored keys (Benito's 800 is the
    // best of 12), the second as the stamp would leave them (Ana's 1000).
    for (int ano : {2021, 2020}) {
        resultado(ano, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"99"_s);
        resultado(ano, u"F1"_s, u"1002"_s, u"20-2"_s, 800, u"12"_s);
    }
    calcular2014(2019, {2021, 2020});
    // In 2021 Ana's 1000 is measured against Benito's 800, the one arrival stored under 12: 1000 /
    // 800 gives 1250, so points may exceed 1000. In 2020 she belongs to 12 herself, and Benito
    // gets 800 / 1000.
    EXPECT_EQ(filas(u"select ano, anilla, puntosv from naprest2 order by ano desc, anilla"_s),
              (QList<QVariantList>{{2021, u"20-1"_s, 1250.0},
                                   {2021, u"20-2"_s, 1000.0},
                                   {2020, u"20-1"_s, 1000.0},
                                   {2020, u"20-2"_s, 800.0}}));
    // The key is worked out for the calculation only; the database of the later season must still
    // hold the stale "99".
    db::Reader r = temporada(2020).read(u"select grupon from coldeta where socio = '1001'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"99"_s);
}

TEST_F(PrestigioCalculo, RaceClassDecidesAndAMissingRaceCountsNowhere) {
    // The results' own classes select them; the race's class counts them.
    resultado(2021, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s, 0.1, u"F"_s);
    // Own class "F" in a race of class "G": the later generation drops it for either button, while
    // the earlier one, going by the race, counts it as "G".
    resultado(2021, u"G1"_s, u"1001"_s, u"20-3"_s, 1000, u"13"_s, 0.1, u"F"_s);
    resultado(2021, u"ZZ"_s, u"1001"_s, u"20-4"_s, 1000, u"12"_s, 0.1, u"F"_s); // no such race
    // The reverse case, own class "G" in a race of class "F". The earlier generation counts it as
    // Fondo, the later one under neither button.
    resultado(2021, u"F1"_s, u"1002"_s, u"20-5"_s, 1000, u"12"_s, 0.1, u"G"_s);
    // Unprized, so this ring must not turn up in any of the lists, although class and race both
    // fit.
    resultado(2021, u"F2"_s, u"1002"_s, u"20-6"_s, 1000, u"12"_s, 0.1, u"F"_s, false);
    resultado(2020, u"F2"_s, u"1002"_s, u"20-7"_s, 1000, u"12"_s, 0.1, u"F"_s);
    // In 2020 the race F2 is missing: its result follows 20-1's in F1 and
    // takes nothing of it.
    temporada(2020).execute(u"delete from concurso where cocodigo = 'F2'"_s);
    resultado(2020, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s, 0.1, u"F"_s);
    // Gives "ring/year" texts sorted by both, so the comparison does not depend on the order of
    // insertion.
    const auto anillas = [&](const QString& tabla) {
        QStringList a;
        for (const QVariantList& f :
             filas(u"select anilla, ano from "_s + tabla + u" order by anilla, ano"_s))
            a << f[0].toString() + u'/' + f[1].toString();
        return a;
    };
    const struct {
        GeneracionPrestigio g;
        int ano;
        QString boton;
        int temporadas;
        QStringList anillas;
    } casos[] = {
        {GeneracionPrestigio::Desde2014, 2019, u"Command8"_s, 2, {u"20-1/2020"_s, u"20-1/2021"_s}},
        {GeneracionPrestigio::Desde2014, 2019, u"Command31"_s, 2, {}},
        {GeneracionPrestigio::Desde2014, 2019, u"Command9"_s, 3, {u"20-1/2020"_s, u"20-1/2021"_s}},
        {GeneracionPrestigio::Anterior,
         2012,
         u"Command8"_s,
         2,
         {u"20-1/2020"_s, u"20-1/2021"_s, u"20-5/2021"_s}},
        {GeneracionPrestigio::Anterior, 2012, u"Command31"_s, 2, {u"20-3/2021"_s}},
        {GeneracionPrestigio::Anterior,
         2007,
         u""_s,
         2,
         {u"20-1/2020"_s, u"20-1/2021"_s, u"20-3/2021"_s, u"20-5/2021"_s}},
        {GeneracionPrestigio::Anterior, 2012, u"Command32"_s, 3, {u"20-3/2021"_s}},
        // Before 2009 the classes are words; a letter counts nowhere.
        {GeneracionPrestigio::Anterior, 2008, u""_s, 3, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.ano).arg(c.boton).toStdString());
        // The third season, 2019, gets no results in this test. It makes up the number of seasons,
        // so the three-season cases count the same prizes as the others.
        const QList<int> anos =
            c.temporadas == 2 ? QList<int>{2021, 2020} : QList<int>{2021, 2020, 2019};
        calcular(c.g, c.ano, c.boton, anos);
        // The table's name depends on the number of seasons, so it is asked for and not written
        // out; a fixed name would read rows of another run.
        EXPECT_EQ(anillas(tablasPrestigio(c.temporadas).detalle), c.anillas);
    }
}

TEST_F(PrestigioCalculo, GroupBySectorFrom2022AndByClassBefore) {
    // G1 is sector 3 and class G: before 2022 Carmen's key is 2+gruponGF "9",
    // from 2022 sector 3 is gruponGF too; in F1 (sector 2, class F) gruponF.
    // Make G1 sector 2: then from 2022 it takes gruponF ("8") whatever its class.
    temporada(2022).execute(u"update concurso set nsector = '2' where cocodigo = 'G1'"_s);
    resultado(2022, u"G1"_s, u"1003"_s, u"22-1"_s, 1000, u"29"_s, 0.1, u"G"_s);
    resultado(2022, u"G1"_s, u"1003"_s, u"22-2"_s, 500, u"28"_s, 0.1, u"G"_s);
    // An unprized arrival still sets the reference of its group. Ana's 2000 under key 28 gets no
    // points itself but halves those of others measured against it.
    resultado(2022, u"G1"_s, u"1001"_s, u"22-3"_s, 2000, u"28"_s, 0.1, u"G"_s, false);
    const struct {
        int ano;
        double primera, segunda;
    } casos[] = {{2021, 1000, 500}, {2022, 500, 250}};
    // Both runs read the same 2022 results; only the rules' year differs. For 2021 Carmen's key is
    // 29, whose best is 1000: 1000 and 500 points. For 2022 it is 28, whose best is 2000: 1000 /
    // 2000 gives 500 and 500 / 2000 gives 250.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        calcular2014(c.ano, {2022, 2021}, u"Command31"_s);
        const auto p = puntos();
        EXPECT_EQ(p.at(u"22-1"_s), (QList<double>{c.primera}));
        EXPECT_EQ(p.at(u"22-2"_s), (QList<double>{c.segunda}));
    }
}

TEST_F(PrestigioCalculo, ThreeSeasonsCountEachSeasonAndTakeTheEarliestRow) {
    // 19-1 a prize in each season; 19-2 in 2021 and 2019 only; 19-3's 2020
    // prize is Benito's, its 2019 one Ana's.
    for (int ano : {2021, 2020, 2019}) {
        resultado(ano, u"F1"_s, u"1001"_s, u"19-1"_s, 1000, u"12"_s);
    }
    resultado(2021, u"F1"_s, u"1001"_s, u"19-2"_s, 1000, u"12"_s);
    resultado(2019, u"F1"_s, u"1001"_s, u"19-2"_s, 1000, u"12"_s);
    resultado(2020, u"F2"_s, u"1002"_s, u"19-3"_s, 1000, u"12"_s);
    resultado(2019, u"F2"_s, u"1001"_s, u"19-3"_s, 1000, u"12"_s);
    // The last column shows whose row names the ring. 19-3 belongs to 1002 in 2020 and to 1001 in
    // 2019, and the total takes 1001, although 2019 is the last season handed over. Rings without
    // a prize in one of the seasons remain only under the 2019 rules.
    const struct {
        int ano;
        QList<QVariantList> totales;
    } casos[] = {
        {2021, {{u"19-1"_s, 3, 1, 1, 1, u"1001"_s}}},
        {2019,
         {{u"19-1"_s, 3, 0, 0, 0, u"1001"_s},
          {u"19-2"_s, 2, 0, 0, 0, u"1001"_s},
          {u"19-3"_s, 2, 0, 0, 0, u"1001"_s}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        calcular2014(c.ano, {2021, 2020, 2019}, u"Command9"_s);
        EXPECT_EQ(filas(u"select anilla, puntos, a1, a2, a3, licencia from nprest13 "
                        u"order by anilla"_s),
                  c.totales);
    }
    // Reads what the last run left; distinct yields one row because the rings share the same
    // caption.
    EXPECT_EQ(filas(u"select distinct [a\u00f1o1] from nprest13"_s),
              (QList<QVariantList>{{u"A\u00f1os : 2021 - 2020 - 2019"_s}}));
}

TEST_F(PrestigioCalculo, ClubNameBySeasonAndNothingLeftOnFailure) {
    // Before 2004 the club's name from its 18th character: "Sociedad Colomb Norte" -> "orte".
    resultado(2003, u"F1"_s, u"1001"_s, u"03-1"_s, 1000, u"12"_s);
    resultado(2002, u"F1"_s, u"1001"_s, u"03-1"_s, 1000, u"12"_s);
    // The empty button is enough here, as the rules of these early years take both classes
    // whatever was pressed.
    calcular(GeneracionPrestigio::Anterior, 2003, u""_s, {2003, 2002});
    EXPECT_EQ(filas(u"select punto, nclub, socio from nprest12"_s),
              (QList<QVariantList>{{2, u"orte"_s, u"ANA UNO"_s}}));
    // A season without its results table fails whole: the last run stays.
    temporada(2001).execute(u"drop table coldeta"_s);
    // The first season, 2003, can be read and the failure comes from 2001. A run that had cleared
    // the tables or written 2003 before failing would leave a count other than the 2 checked
    // below.
    EXPECT_ANY_THROW(calcular(GeneracionPrestigio::Anterior, 2003, u""_s, {2003, 2001}));
    EXPECT_EQ(filas(u"select count(*) from naprest2"_s), (QList<QVariantList>{{2}}));
}

} // namespace
