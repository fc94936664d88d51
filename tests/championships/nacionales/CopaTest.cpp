#include "championships/nacionales/Copa.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

TEST(CopaReglas, TheTitleFollowsSeasonAndButton) {
    const struct {
        int ano;
        QString boton, titulo;
    } casos[] = {
        {2016, u"Command5"_s, u"Nacional Copa de S.M.El Rey"_s},
        {2016, u"Command33"_s, u"Nacional Copa de S.A.R.Principoe de Asturia"_s},
        {2011, u""_s, u"Nacional Copa de S.A.R.Principoe de Asturia"_s},
        {2011, u"command5"_s, u"Nacional Copa de S.A.R.Principoe de Asturia"_s},
        {2010, u"Command5"_s, u"Nacional  S. M. REY"_s},
        {2003, u"Command33"_s, u"Nacional  S. M. REY"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.ano).arg(c.boton).toStdString());
        EXPECT_EQ(tituloCopa(c.ano, c.boton), c.titulo);
    }
}

class Copa : public testenv::ProgramTest {
protected:
    void SetUp() override { campeonato_test::prepararCampeonato(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    void calcular(GeneracionCopa g, int ano) {
        calcularNacional(pal(), campna(), reglasCopa(g, ano));
    }
    QList<QVariantList> leer(const QString& sql, const db::Params& p = {}) {
        QList<QVariantList> filas;
        db::Reader r = campna().read(sql, p);
        while (r.next()) {
            QVariantList f;
            for (int i = 0; i < r.fieldCount(); ++i) {
                f << r.value(i);
            }
            filas << f;
        }
        return filas;
    }
    // One member's detail: race, class, point, ordinal, speed, speed points,
    // reference, key, club, place.
    QList<QVariantList> detalle(const QString& licencia) {
        return leer(u"select codigo, modalidad, punto, veinte, sumaveloc, puntosv, velo1, zinf, "
                    u"club, puesto from narey where licencia = ? order by codigo, veinte"_s,
                    {licencia});
    }
    // licence, points, speed points, coefficient, zone, club, name, club name.
    QList<QVariantList> totales() {
        return leer(u"select licencia, puntos, puntostv, Coef, zona, club, socio, nclub "
                    u"from nrey1 order by licencia"_s);
    }
    // A prized national adult result; desid and desir as given.
    void resultado(const QString& codigo, const QString& socio, double velocidad,
                   const QString& grupon, int provi, const QString& desid,
                   const QString& desir = u""_s, double coef = 0.1) {
        pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, "
                      u"velocidad, grupon, provi, coeficiente, distancia, veinte, nasofe, adujov, "
                      u"desid, desir) values (?, ?, (select sclub from socios where slicencia = "
                      u"?), ?, '10:00:00', ?, ?, ?, ?, 300000, 'S', 'N', 'A', ?, ?)"_s,
                      {codigo, socio, socio, u"26-%1"_s.arg(provi), velocidad, grupon, provi, coef,
                       desid, desir});
    }
    void carrera(const QString& codigo, const QString& mcampto, const QString& coadujov) {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, mcampto, "
                      u"coadujov, nsector, copalomas, cociento) values (?, ?, #2019-06-01#, 'N', "
                      u"?, ?, '1', 100, 30)"_s,
                      {codigo, QString(u"Carrera "_s + codigo), mcampto, coadujov});
    }
};

TEST_F(Copa, FromTwentyFourteenEveryDesignatedPigeonOfACountedRaceScoresInItsGroup) {
    // 1001 (zone 1) flies three designated pigeons in N02 (V, key 11, best
    // 1350), one in a young birds' race and one in a training race.
    resultado(u"N02"_s, u"1001"_s, 1080, u"11"_s, 3, u"D"_s);
    resultado(u"N02"_s, u"1001"_s, 675, u"11"_s, 4, u"D"_s);
    carrera(u"J01"_s, u"J"_s, u"J"_s);
    carrera(u"E01"_s, u"E"_s, u"A"_s);
    resultado(u"J01"_s, u"1001"_s, 900, u"11"_s, 1, u"D"_s);
    resultado(u"E01"_s, u"1001"_s, 900, u"11"_s, 1, u"D"_s);
    // 1005 (zone 1, grupon 1) only in a middle-distance race whose group
    // best (undesignated) is 3000: three pigeons of 333.33 points.
    pal().execute(u"update coldeta set desid = '' where socio = '1005'"_s);
    carrera(u"M01"_s, u"M"_s, u"A"_s);
    resultado(u"M01"_s, u"1001"_s, 3000, u"11"_s, 1, u""_s);
    for (int i = 2; i <= 4; ++i) {
        resultado(u"M01"_s, u"1005"_s, 1000, u"11"_s, i, u"D"_s, u""_s, (i - 1) / 10.0);
    }
    calcular(GeneracionCopa::Desde2014, 2019);

    const QList<QVariantList> d = detalle(u"1001"_s);
    ASSERT_EQ(d.size(), 5);
    // The young birds' race counts by its age letter (class J keys grupon);
    // the training race not.
    EXPECT_EQ(d[0].mid(0, 8),
              (QVariantList{u"J01"_s, u"J"_s, 1, 1, 900.0, 1000.0, 900.0, u"11"_s}));
    // N01 of 2019 is class F: gruponF 2 after the club's zone.
    EXPECT_EQ(d[1], (QVariantList{u"N01"_s, u"F"_s, 1, 1, 1210.0, 1000.0, 1210.0, u"12"_s,
                                  u"0001"_s, 2}));
    // Three designated pigeons in N02: ordinals 1, 2, 3 in reading order.
    EXPECT_EQ(d[2].mid(0, 8),
              (QVariantList{u"N02"_s, u"V"_s, 1, 1, 1350.0, 1000.0, 1350.0, u"11"_s}));
    EXPECT_EQ(d[3].mid(2, 4), (QVariantList{1, 2, 1080.0, 800.0}));
    EXPECT_EQ(d[4].mid(2, 4), (QVariantList{1, 3, 675.0, 500.0}));

    // 1002 of zone 2 in N01: gruponF 3, best arrival 1250.
    EXPECT_EQ(detalle(u"1002"_s)[0].mid(5, 3), (QVariantList{960.0, 1250.0, u"23"_s}));

    // 1004's designated pigeon that never arrived counts nowhere.
    EXPECT_TRUE(detalle(u"1004"_s).isEmpty());
    const QList<QVariantList> t = totales();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].mid(0, 2), (QVariantList{u"1001"_s, 5}));
    EXPECT_EQ(t[0][2], 4300.0);
    EXPECT_EQ(t[0].mid(4), (QVariantList{u"1"_s, u"0001"_s, u"ANA UNO"_s, u"NORTE"_s}));
    // The rounded points add up: 3 x 333.33 is 999.99; the coefficient sum
    // is kept at four decimals.
    EXPECT_EQ(t[3].mid(0, 4), (QVariantList{u"1005"_s, 3, 999.99, 0.6}));
    EXPECT_EQ(t[2][6], u"PAREJA TRES"_s);
}

TEST_F(Copa, AMissingMemberClubOrRaceGivesEmptyValuesAndTheLicenceIsStillTotalled) {
    // 9999 is no member and flies for a club that is none, in a race that
    // is not in the season's races.
    pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, "
                  u"grupon, provi, coeficiente, distancia, veinte, nasofe, adujov, desid) values "
                  u"('N02', '9999', '0009', '26-9', '10:09:00', 1000, '1', 9, 0.5, 400000, 'S', "
                  u"'N', 'A', 'D'), ('X09', '9999', '0009', '26-9', '10:09:00', 1000, '1', 9, "
                  u"0.5, 400000, 'S', 'N', 'A', 'D')"_s);
    calcular(GeneracionCopa::Desde2014, 2019);
    const QList<QVariantList> d = detalle(u"9999"_s);
    ASSERT_EQ(d.size(), 1); // the unknown race has no class that counts
    EXPECT_EQ(d[0][0], u"N02"_s);
    EXPECT_EQ(d[0][8], u"0009"_s);
    const QList<QVariantList> t = totales();
    ASSERT_EQ(t.last()[0], u"9999"_s);
    EXPECT_EQ(t.last()[1], 1);
    EXPECT_EQ(t.last()[4].toString(), u""_s);
    EXPECT_EQ(t.last()[6].toString(), u""_s);
    EXPECT_EQ(t.last()[7].toString(), u""_s);
}

TEST_F(Copa, BeforeTwentyFourteenRegionalDesignationsInLongRacesAndOneExtraLongRace) {
    pal().execute(u"update coldeta set desir = 'R'"_s);
    carrera(u"G01"_s, u"G"_s, u"A"_s);
    carrera(u"G02"_s, u"G"_s, u"A"_s);
    carrera(u"G03"_s, u"G"_s, u"A"_s);
    // Read in the order A (designated, 1200), B (1100), C (designated, 1000).
    resultado(u"G02"_s, u"1001"_s, 1200, u""_s, 1, u"D"_s, u"R"_s);
    resultado(u"G02"_s, u"1001"_s, 1100, u""_s, 2, u""_s, u"R"_s);
    resultado(u"G02"_s, u"1001"_s, 1000, u""_s, 3, u"D"_s, u"R"_s);
    resultado(u"G03"_s, u"1001"_s, 900, u""_s, 1, u"D"_s, u"R"_s);
    resultado(u"G01"_s, u"1002"_s, 900, u""_s, 1, u"D"_s, u""_s); // not R: not read
    resultado(u"G03"_s, u"1002"_s, 900, u""_s, 2, u"D"_s, u"R"_s);
    calcular(GeneracionCopa::Anterior, 2012);

    QList<QVariantList> d = detalle(u"1001"_s);
    // N01 (F) counts, N02 (V) not; of the G races only the lowest code.
    ASSERT_EQ(d.size(), 4);
    EXPECT_EQ(d[0].mid(0, 5), (QVariantList{u"G02"_s, u"G"_s, 1, 1, 1200.0}));
    EXPECT_EQ(d[1].mid(3, 2), (QVariantList{2, 1200.0}));
    EXPECT_EQ(d[2].mid(3, 2), (QVariantList{3, 2200.0}));
    // No speed points before 2014.
    EXPECT_TRUE(d[0][5].isNull() && d[0][6].isNull() && d[0][7].isNull());
    EXPECT_EQ(d[3].mid(0, 2), (QVariantList{u"N01"_s, u"F"_s}));
    // The member's first G race is his own: 1002's G01 was not read.
    d = detalle(u"1002"_s);
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0][0], u"G03"_s);
    const QList<QVariantList> t = totales();
    EXPECT_EQ(t[0].mid(0, 3), (QVariantList{u"1001"_s, 4, QVariant()}));

    // 2008: the class names count, the letter does not. (The season's class
    // column holds one letter, so the names are the rule's alone.)
    const ReglasNacional r2008 = reglasCopa(GeneracionCopa::Anterior, 2008);
    EXPECT_EQ(r2008.clases, (QStringList{u"Fondo"_s, u"Gran Fondo"_s}));
    EXPECT_FALSE(r2008.claseLetra);
    EXPECT_TRUE(r2008.claseUnaVez.isEmpty());
    calcular(GeneracionCopa::Anterior, 2008);
    EXPECT_TRUE(totales().isEmpty());
}

} // namespace
