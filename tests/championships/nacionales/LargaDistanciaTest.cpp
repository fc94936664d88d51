/*
 * Checks the long-distance championship from its list of races to the printed page. prepararVuelos
 * fills largad from the national Gran Fondo races, agregarVuelo and borrarVuelo edit that list,
 * and calcularLargaDistancia takes the fastest result of a listed race when it flew more than
 * 665000 metres. filasLargaDistancia turns what was stored into ranked display rows, which
 * listadoLargaDistancia lays out as text. A calculation sees the list as it stands at that moment,
 * so edits must come before it.
 */
#include "championships/nacionales/LargaDistancia.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class LargaDistancia : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        // N01 alone gets trailing blanks, so a plain comparison of the class would miss it; A01
        // gets the right class but is a regional race.
        pal().execute(u"update concurso set comodalidad = 'Gran Fondo  ' where cocodigo = 'N01'"_s);
        pal().execute(u"update concurso set comodalidad = 'Gran Fondo' "
                      u"where cocodigo in ('N02', 'A01')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    QStringList columna(const QString& sql) {
        QStringList r;
        db::Reader rd = campna().read(sql);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
    // The rowid settles the order of a code that is listed twice.
    QStringList lista() { return columna(u"select codigo from largad order by codigo, rowid"_s); }
    // The fastest prized result of N01 (1300, its arrival given) flies `metros`.
    void fastestN01(double metros) {
        // The speed of 1300 identifies the pigeon, and no test here changes it. The arrival is set
        // together with the distance because a pigeon that never arrived is no result, and N01
        // would then be judged by a slower bird.
        pal().execute(u"update coldeta set distancia = ?, comprobacion = '09:59:00' where "
                      u"codigo = 'N01' and velocidad = 1300"_s,
                      {metros});
    }
};

TEST_F(LargaDistancia, TheRaceListIsRebuiltFromTheNationalGranFondoRacesAndEditedByHand) {
    // A leftover row that the rebuild has to remove; if it only added races, the list below would
    // still hold "OLD".
    campna().execute(u"insert into largad (codigo) values ('OLD')"_s);
    EXPECT_EQ(prepararVuelos(pal(), campna()), 2);
    // Trailing blanks aside; a regional race is left out.
    EXPECT_EQ(lista(), (QStringList{u"N01"_s, u"N02"_s}));
    EXPECT_EQ(columna(u"select modalidad from largad where codigo = 'N01'"_s),
              QStringList{u"Gran Fondo  "_s});
    // Code and name are stored in capitals, and adding the same race again makes a second row, not
    // an error.
    agregarVuelo(campna(), u"a01"_s, u"Regional uno"_s);
    agregarVuelo(campna(), u"a01"_s, u"Regional uno"_s);
    EXPECT_EQ(lista(), (QStringList{u"A01"_s, u"A01"_s, u"N01"_s, u"N02"_s}));
    EXPECT_EQ(columna(u"select vuelo from largad where codigo = 'A01'"_s).value(0),
              u"REGIONAL UNO"_s);
    // Removes one row per call: the first leaves the other A01 in the list. The result tells
    // whether a row was there to remove, hence false on the second try with N01.
    EXPECT_TRUE(borrarVuelo(campna(), u"A01"_s));
    EXPECT_TRUE(borrarVuelo(campna(), u"N01"_s));
    EXPECT_FALSE(borrarVuelo(campna(), u"N01"_s));
    EXPECT_EQ(lista(), (QStringList{u"A01"_s, u"N02"_s}));
    // A rebuild brings the removed races back and drops the added ones.
    prepararVuelos(pal(), campna());
    EXPECT_EQ(lista(), (QStringList{u"N01"_s, u"N02"_s}));
}

TEST_F(LargaDistancia, EachListedRaceCountsItsFastestResultWhenItFlewMoreThan665000Metres) {
    prepararVuelos(pal(), campna());
    // N02's fastest flew 300000; a slower pigeon's 700000 does not count.
    pal().execute(
        u"update coldeta set distancia = 700000 where codigo = 'N02' and socio = '1001'"_s);
    // The limit is exclusive: exactly 665000 metres gives no row, half a metre more gives one.
    const struct {
        double metros;
        qint64 filas;
    } casos[] = {{665000, 0}, {665000.5, 1}};
    for (const auto& c : casos) {
        fastestN01(c.metros);
        EXPECT_EQ(calcularLargaDistancia(pal(), campna(), 2026), c.filas) << c.metros;
    }
    // Listed twice, counted once; not listed, not counted.
    agregarVuelo(campna(), u"N01"_s, u""_s);
    EXPECT_EQ(calcularLargaDistancia(pal(), campna(), 2026), 1);
    // The stored class is trimmed here, whereas largad keeps the blanks of the race.
    EXPECT_EQ(columna(u"select modalidad from nalagdist"_s), QStringList{u"Gran Fondo"_s});
    EXPECT_EQ(columna(u"select codigo || '|' || licencia || '|' || anilla || '|' || ano || '|' "
                      u"|| socio || '|' || nclub from nlargdist1"_s),
              QStringList{u"N01|1004|26-1234|2026|DIEGO CUATRO|SUR"_s});
    // With its race off the list the former winner must vanish too, so the calculation replaces
    // the old rows even when it counts nothing.
    campna().execute(u"delete from largad where codigo = 'N01'"_s);
    EXPECT_EQ(calcularLargaDistancia(pal(), campna(), 2026), 0);
    EXPECT_TRUE(columna(u"select codigo from nalagdist"_s).isEmpty());
}

TEST_F(LargaDistancia, TheStandingsRankByCoefficientAndTheListingKeepsItsColumns) {
    prepararVuelos(pal(), campna());
    agregarVuelo(campna(), u"A01"_s, u""_s);
    // Three counted races; two share the smallest coefficient and keep
    // their stored order.
    pal().execute(u"update coldeta set distancia = 700000, coeficiente = 0.5 "
                  u"where (codigo = 'N02' and socio = '1002') or codigo = 'A01'"_s);
    // A01's results are made national as well, so that this race added by hand can supply the
    // third counted result.
    pal().execute(u"update coldeta set nasofe = 'N' where codigo = 'A01'"_s);
    fastestN01(665000.5);
    // This coefficient puts N01 first, ahead of the two at 0.5, and checks rounding for display:
    // 0.00286 becomes "0,0029", with a comma. The ring loses its leading zero and gains the
    // country, "08-047" to "ESP 08-47".
    pal().execute(u"update coldeta set coeficiente = 0.00286, anilla = '08-047' "
                  u"where codigo = 'N01' and velocidad = 1300"_s);
    // A ring that already begins with the country is shown unchanged, without a second prefix or
    // an added blank.
    pal().execute(u"update coldeta set anilla = 'ESP08-12345' where codigo = 'N02' and "
                  u"socio = '1002'"_s);
    pal().execute(u"update coldeta set anilla = '08-478' where codigo = 'A01'"_s);
    // Marked as a tandem but with an empty tandem name, so the listing has to fall back on the
    // member's own name.
    pal().execute(u"update socios set standen = 'Si', snotanden = '' where slicencia = '1002'"_s);
    pal().execute(u"update club set cnombre = 'ABCDEFGHIJKLMNOPQRST' where ccodigo = '0001'"_s);
    ASSERT_EQ(calcularLargaDistancia(pal(), campna(), 2003), 3);
    const QList<FilaLargaDistancia> f = filasLargaDistancia(pal(), campna(), 2003);
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0].anilla, u"ESP 08-47"_s);
    EXPECT_EQ(f[0].distancia, u"665000"_s);
    EXPECT_EQ(f[0].coef, u"0,0029"_s);
    EXPECT_EQ(f[1].codigo, u"A01"_s);
    EXPECT_EQ(f[1].anilla, u"ESP 08-478"_s);
    EXPECT_EQ(f[1].nombre, u"Ana Uno"_s);
    EXPECT_EQ(f[1].club, u"RST"_s); // before 2004 the full name from its 18th character
    EXPECT_EQ(f[2].anilla, u"ESP08-12345"_s);
    EXPECT_EQ(f[2].nombre, u"Benito Dos"_s); // a tandem without its name

    // The heading is centred by its length: half of 92 - 20 is 36 blanks, and half of 92 - 21 is
    // 35.5, cut to 35. An even and an odd length are tried to pin down that cut.
    const struct {
        QString fede;
        int blancos;
    } cabeceras[] = {{QString(20, u'F'), 36}, {QString(21, u'F'), 35}};
    for (const auto& c : cabeceras) {
        const QStringList l = listadoLargaDistancia(c.fede, u"2003"_s, f);
        // Ten lines come before the first result, so three results make 13 lines and the winner
        // stands at index 10.
        ASSERT_EQ(l.size(), 13);
        EXPECT_EQ(l[0], QString(c.blancos, u' ') + c.fede);
        EXPECT_EQ(l[4], QString(28, u' ') + u"CAMPEONATO  DE LARGA DISTANCIA 2003"_s);
        EXPECT_EQ(l[10], u"  1    ESP 08-47        Diego Cuatro                     "
                         u"  665000       0,0029"_s);
        // A fixed width keeps the columns aligned; padding that depended on the length of a ring
        // or name would change it.
        EXPECT_EQ(l[10].size(), 78);
    }
}

} // namespace
