#include "championships/nacionales/AsPaloma.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

using G = GeneracionAsPaloma;

struct CasoVariante {
    G g;
    int ano;
    QString tipo, boton;
    std::optional<QStringList> clases;
    QString titulo;
};

TEST(AsPaloma, ClassesAndTitleFollowGenerationSeasonTypeAndButton) {
    const QString insFondo = u"Campto Nac.Insular As Paloma de Fondo"_s;
    const QString insVel = u"Campto Nac.Insular As Paloma Velocidad/Medio Fondo"_s;
    const CasoVariante casos[] = {
        {G::Desde2014, 2016, u"P"_s, u"Command37"_s, QStringList{u"V"_s},
         u"Nacional.As Paloma de Velocidad"_s},
        {G::Desde2014, 2016, u"P"_s, u"Command6"_s, QStringList{u"F"_s},
         u"Nacional.As Paloma de Fondo"_s},
        {G::Desde2014, 2016, u"P"_s, u"Command7"_s, QStringList{u"G"_s},
         u"Nacional.As Paloma de Gran Fondo"_s},
        {G::Desde2014, 2016, u"P"_s, u"Command1"_s, QStringList{}, u"AS PALOMA DE FONDO"_s},
        {G::Desde2014, 2016, u"I"_s, u"Command6"_s, QStringList{u"V"_s, u"M"_s}, insVel},
        {G::Desde2014, 2016, u"I"_s, u"Command7"_s, QStringList{u"F"_s}, insFondo},
        {G::Desde2014, 2016, u""_s, u"Command37"_s, std::nullopt, insFondo},
        {G::Anterior, 2012, u"P"_s, u"Command6"_s, QStringList{u"F"_s},
         u"Nacional.As Paloma de Fondo"_s},
        {G::Anterior, 2010, u"P"_s, u"Command7"_s, QStringList{u"G"_s},
         u"Nacional.As Paloma de Gran Fondo"_s},
        {G::Anterior, 2012, u"I"_s, u"Command6"_s, QStringList{u"V"_s, u"M"_s}, insVel},
        {G::Anterior, 2012, u"I"_s, u"Command7"_s, QStringList{u"F"_s}, insFondo},
        {G::Anterior, 2008, u"P"_s, u"Command7"_s, QStringList{u"Fondo"_s, u"Gran Fondo"_s},
         u"AS PALOMA DE FONDO"_s},
        {G::Anterior, 2003, u""_s, u""_s, QStringList{u"Fondo"_s, u"Gran Fondo"_s},
         u"AS PALOMA DE FONDO"_s},
    };
    for (const CasoVariante& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.ano).arg(c.tipo, c.boton).toStdString());
        const CampeonatoAsPaloma v = campeonatoAsPaloma(c.g, c.ano, c.tipo, c.boton);
        EXPECT_EQ(v.clases, c.clases);
        EXPECT_EQ(v.titulo, c.titulo);
    }
}

class CalculoAsPaloma : public testenv::ProgramTest {
protected:
    void SetUp() override { campeonato_test::prepararCampeonato(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    ResultadoNacional calcular(G g, int ano, const QString& tipo, const QString& boton) {
        return calcularAsPaloma(pal(), campna(), reglasAsPaloma(g, ano, tipo, boton));
    }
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
    // Ring, race, class, licence, club, tandem, coefficient, place,
    // distance, speed points.
    QList<QVariantList> detalle() {
        return leer(u"select anilla, codigo, modalidad, licencia, club, tanden, coef, puesto, "
                    u"distancia, puntosv from aspalfon order by anilla, codigo"_s);
    }
    // Ring, licence, club, zone, tandem, counted results, coefficient,
    // distance, speed points.
    QList<QVariantList> totales() {
        return leer(u"select anilla, licencia, club, zona, tanden, puntos, coef, distancia, "
                    u"puntostv from aspalfo1 order by anilla"_s);
    }
    void resultado(const QString& codigo, const QString& socio, const QString& club,
                   const QVariant& anilla, double velocidad, const QString& grupon) {
        pal().execute(u"insert into coldeta (codigo, socio, club, anilla, pais, comprobacion, "
                      u"velocidad, grupon, provi, coeficiente, distancia, veinte, nasofe, "
                      u"adujov) values (?, ?, ?, ?, 'ESP', '10:30:00', ?, ?, 7, 0.3, 512000.5, "
                      u"'S', 'N', 'A')"_s,
                      {codigo, socio, club, anilla, velocidad, grupon});
    }
};

TEST_F(CalculoAsPaloma, RingsAddUpUnderOneKeyWithSpeedPointsInTheirGroup) {
    // 90 % of the group's best (1250) scores 900.
    pal().execute(u"update coldeta set velocidad = 1125 where anilla = '26-000'"_s);
    // Insular Command37 counts every class: N01 (F) and N02 (V); A01 and S01
    // are no national races.
    const ResultadoNacional res = calcular(G::Desde2014, 2016, u"I"_s, u"Command37"_s);
    const QList<QVariantList> t = totales();
    QStringList anillas;
    for (const QVariantList& f : t) {
        anillas << f[0].toString();
    }
    // 1004's prized pigeon that never arrived (26-0001234) counts nowhere.
    EXPECT_EQ(anillas,
              (QStringList{u"26-0"_s, u"26-1001"_s, u"26-1005"_s, u"26-76"_s, u"26-77"_s}));
    // 26-0000076 in N02 and 26-76 in N01 are one pigeon.
    EXPECT_EQ(t[3], (QVariantList{u"26-76"_s, u"1002"_s, u"0002"_s, u"2"_s, u"NO"_s, 2, 0.2583,
                                  812340.0, 1960.0}));
    const QList<QVariantList> d = detalle();
    ASSERT_EQ(d.size(), 7);
    EXPECT_EQ(d[0], (QVariantList{u"26-0"_s, u"N01"_s, u"F"_s, u"1002"_s, u"0002"_s, u"NO"_s, 0.25,
                                  5, 512340.0, 900.0}));
    // The fastest arrival of the group (23) scores 1000 whoever owns it.
    EXPECT_EQ(d.last()[1], u"N01"_s);
    EXPECT_EQ(d.last()[5], u"si"_s);
    EXPECT_EQ(d.last()[9], 1000.0);
    EXPECT_EQ(res.seleccionados, 7);
    EXPECT_EQ(res.detalle, 7);
    EXPECT_EQ(res.totales, 5);
}

TEST_F(CalculoAsPaloma, ARingOfTwoMembersTakesItsFirstRowAndMissingLookupsGiveEmptyValues) {
    // The N02 result of 26-0000076 comes first in ring order: its member of
    // the other club gives the ring its licence, club and zone.
    pal().execute(
        u"update coldeta set socio = '1001', club = '0001' where anilla = '26-0000076'"_s);
    // A ring of no member and no club scores 0 without a group; a race not
    // in the season counts in no variant, not even the one of every class.
    resultado(u"N01"_s, u"9999"_s, u"0099"_s, u"26-9"_s, 1000, u"23"_s);
    resultado(u"X99"_s, u"1001"_s, u"0001"_s, u"26-8"_s, 1000, u"12"_s);
    const ResultadoNacional res = calcular(G::Desde2014, 2016, u"I"_s, u"Command37"_s);
    const QList<QVariantList> t = totales();
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[3].mid(0, 6), (QVariantList{u"26-76"_s, u"1001"_s, u"0001"_s, u"1"_s, u"NO"_s, 2}));
    EXPECT_EQ(t[5].mid(0, 6), (QVariantList{u"26-9"_s, u"9999"_s, u"0099"_s, u""_s, u""_s, 1}));
    EXPECT_EQ(t[5][8], 0.0);
    EXPECT_EQ(res.sinReferencia, 1);
    EXPECT_TRUE(leer(u"select * from aspalfon where codigo = 'X99'"_s).isEmpty());
}

TEST_F(CalculoAsPaloma, FromTwentyTwentyTwoTheSectorPicksTheGroupField) {
    // Sector 4 takes grupons4 (5 for the members of zone 2) whatever the
    // class; the update pass stamped 25 on their N01 arrivals (14 in zone 1).
    pal().execute(u"update concurso set nsector = '4' where cocodigo = 'N01'"_s);
    pal().execute(u"update coldeta set grupon = '25' where codigo = 'N01' and club = '0002'"_s);
    pal().execute(u"update coldeta set grupon = '14' where codigo = 'N01' and club = '0001'"_s);
    const ResultadoNacional res = calcular(G::Desde2014, 2026, u"P"_s, u"Command6"_s);
    const QList<QVariantList> d = detalle();
    ASSERT_EQ(d.size(), 5);
    EXPECT_EQ(d[0][0], u"26-0"_s);
    EXPECT_EQ(d[0][9], 880.4);
    EXPECT_EQ(d.last()[0], u"26-77"_s);
    EXPECT_EQ(d.last()[9], 1000.0);
    EXPECT_EQ(res.ultimoSector, 4);
    EXPECT_EQ(res.sinReferencia, 0);
}

TEST_F(CalculoAsPaloma, BeforeTwentyFourteenTheWholeClassCountsAndNoSpeedPointsAreKept) {
    // A run from 2014 first: the older one still leaves every speed column empty.
    calcular(G::Desde2014, 2016, u"I"_s, u"Command37"_s);
    // The seasons of those years kept the class as a word.
    pal().execute(u"alter table concurso alter column mcampto text(12)"_s);
    pal().execute(u"update concurso set mcampto = 'Gran Fondo  ' where cocodigo = 'N01'"_s);
    // Up to 2009 the words count; a class stored as the letter does not.
    resultado(u"N02"_s, u"1001"_s, u"0001"_s, u""_s, 1000, u"11"_s);
    resultado(u"N01"_s, u"1001"_s, u"0001"_s, QVariant(), 1000, u"12"_s);
    calcular(G::Anterior, 2008, u"P"_s, u"Command7"_s);
    EXPECT_TRUE(leer(u"select * from aspalfon where codigo <> 'N01'"_s).isEmpty());
    QList<QVariantList> d = detalle();
    ASSERT_EQ(d.size(), 5);
    // The class as stored, blanks included; a Null ring never counts.
    EXPECT_EQ(d[0][2], u"Gran Fondo  "_s);
    for (const QVariantList& f : d) {
        EXPECT_TRUE(f[9].isNull());
    }
    for (const QVariantList& f : totales()) {
        EXPECT_TRUE(f[8].isNull());
    }

    // An empty ring is a ring before 2014: it counts under the empty key.
    pal().execute(u"update concurso set mcampto = 'Fondo' where cocodigo = 'N02'"_s);
    calcular(G::Anterior, 2003, {}, {});
    d = detalle();
    ASSERT_EQ(d.size(), 8);
    EXPECT_EQ(d[0].mid(0, 3), (QVariantList{u""_s, u"N02"_s, u"Fondo"_s}));
    // From 2014 it never does.
    pal().execute(u"update concurso set mcampto = 'V' where cocodigo = 'N02'"_s);
    calcular(G::Desde2014, 2016, u"P"_s, u"Command37"_s);
    d = detalle();
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0][0], u"26-1001"_s);
}

TEST_F(CalculoAsPaloma, NoPrizedResultLeavesBothTablesEmpty) {
    campna().execute(u"insert into aspalfon (anilla) values ('1')"_s);
    campna().execute(u"insert into aspalfo1 (anilla) values ('1')"_s);
    pal().execute(u"update coldeta set veinte = ' '"_s);
    const ResultadoNacional res = calcular(G::Desde2014, 2016, u"P"_s, u"Command6"_s);
    EXPECT_EQ(res.seleccionados, 0);
    EXPECT_TRUE(detalle().isEmpty());
    EXPECT_TRUE(totales().isEmpty());
}

} // namespace
