/*
 * Runs the regional championship calculation against a small season database and compares the rows
 * it writes with hand-worked figures. The tests put arrivals into the season database, let the
 * fixture resolve a button name into a championship and calculate it, then read the detail or
 * totals table from the championship database. Two calculation types are exercised: "V" scores
 * speed as a share of a reference speed, "P" counts designated pigeons and adds their
 * coefficients. Arrivals and category changes have to be stored before the calculation, since it
 * reads them from the database. One test skips the calculation and checks just the button lookups.
 */
#include "championships/regionales/Distancias.h"

#include "championships/comun/DatosTemporada.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Keeps the two databases apart: pal() holds races, arrivals and members as input, campre()
// receives the result tables. Both come from the program state that SetUp fills, so the tests
// share the same starting data.
class Distancias : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        // X01: a regional Velocidad race, sector 1 (grupor); zone 2 group A
        // (key 2A) flew 1250 at best.
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                      u"mcampto, nsector) values ('X01', 'Velocidad X', #2026-07-04#, 'A', 'A', "
                      u"'V', '1')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // Stores one arrival in coldeta. The speed is written as given, not derived from the fixed
    // clocking time and distance, so a test can choose round ratios. In desid, "D" marks a
    // designated pigeon, the kind that earns points.
    void llegada(const QString& socio, double velocidad, const QString& grupor,
                 const QString& desid, double coeficiente = 0, const QString& codigo = u"X01"_s) {
        pal().execute(
            u"insert into coldeta (codigo, socio, comprobacion, velocidad, grupor, grupos, "
            u"veinte, nasofe, adujov, mcampto, desid, desip, coeficiente, distancia) "
            u"values (?, ?, '10:00:00', ?, ?, '', 'S', 'A', 'A', 'V', ?, '', ?, 300000)"_s,
            {codigo, socio, velocidad, grupor, desid, coeficiente});
    }

    // licencia, puntosv, puntos, coef, velo1, sexo, lic2 of every row of a table.
    QStringList filas(const QString& tabla, const QString& donde = u"1 = 1"_s) {
        // Returns rows in the order they were inserted, so expectations also fix the order in
        // which the calculation writes them. A null number prints as zero, while a null quitado
        // prints as "-" and stays distinct from empty text.
        QStringList r;
        db::Reader rd = campre().read(
            u"select licencia, codigo, puntosv, puntos, coef, velo1, sexo, lic2, quitado from "_s +
            tabla + u" where "_s + donde + u" order by rowid"_s);
        while (rd.next()) {
            // The chained arg calls fill the lowest marker still open, so their order must follow
            // the column order of the select.
            r << u"%1 %2 %3 %4 %5 %6 %7 [%8] [%9]"_s.arg(rd.text(0), rd.text(1))
                     .arg(rd.value(2).toDouble(), 0, 'f', 2)
                     .arg(rd.value(3).toLongLong())
                     .arg(rd.value(4).toDouble(), 0, 'f', 2)
                     .arg(rd.value(5).toDouble(), 0, 'f', 2)
                     .arg(rd.text(6), rd.text(7), rd.value(8).isNull() ? u"-"_s : rd.text(8));
        }
        return r;
    }

    // The button and rule decide which tables are written, so a test must read the table that
    // belongs to its button. The season data is read afresh on each call, and the year 2026
    // matches the dates of the races inserted here.
    void correr(const QString& boton, const QString& tipo, ReglaRegion regla = ReglaRegion::Kor,
                AjustesRegionales a = {}) {
        const CampeonatoRegional c = campeonatoRegional(boton, regla, a);
        calcularRegional(pal(), campre(), c, EntradaRegional{u"A"_s, tipo, 2026, u"N"_s}, a,
                         leerDatosTemporada(pal()));
    }
};

TEST_F(Distancias, SpeedPointsAreTermsRoundedAgainstTheGroupsFastest) {
    // 1004 sets the reference 1250 of key 2A; its own Null grupor keys it
    // by the zone alone, which no result carries: no row of its own.
    llegada(u"1004"_s, 1250.0, u"2A"_s, u""_s);
    // Against 1250 the two flights give 1200 / 1250 * 1000 = 960 and 1150 / 1250 * 1000 = 920,
    // hence 1880.00; the coefficients add up to 0.75.
    llegada(u"1003"_s, 1200.0, u"2A"_s, u"D"_s, 0.5);
    llegada(u"1003"_s, 1150.0, u"2A"_s, u"D"_s, 0.25);
    // 1001 (zone 1, key 1A): reference 1250 of its own group; 1234.567 gives 987.6536.
    llegada(u"1001"_s, 1250.0, u"1A"_s, u"D"_s);
    llegada(u"1001"_s, 1234.567, u"1A"_s, u"D"_s);
    // 1002's grupor is Null: its key is the zone alone, which no result carries.
    llegada(u"1002"_s, 1300.0, u"2B"_s, u"D"_s);
    correr(u"Command11"_s, u"V"_s);
    // 1001 comes out first although its arrivals were stored after those of 1003.
    EXPECT_EQ(filas(u"crvelor"_s),
              (QStringList{u"1001 X01 1987.65 2 0.00 1250.00 M [] [-]"_s,
                           u"1003 X01 1880.00 2 0.75 1250.00 H [1004] [-]"_s}));
}

TEST_F(Distancias, PointsCountDesignatedPigeonsAndTheirCoefficients) {
    // Both pigeons are designated, so 1003 gets 2 points and 12.5 + 30.25 = 42.75.
    llegada(u"1003"_s, 1200.0, u"2A"_s, u"D"_s, 12.5);
    llegada(u"1003"_s, 1150.0, u"2A"_s, u"D"_s, 30.25);
    llegada(u"1004"_s, 1250.0, u"2A"_s, u""_s, 7);
    // Not designated: the coefficient 7 is left out, yet 1001 still gets a row with zero points.
    llegada(u"1001"_s, 1250.0, u"1A"_s, u""_s, 7);
    correr(u"Command11"_s, u"P"_s);
    // The filter on X01 matters because a "P" run can also write rows for races from the prepared
    // data, as the juvenile test shows with A02.
    EXPECT_EQ(filas(u"crvelor"_s, u"codigo = 'X01'"_s),
              (QStringList{u"1001 X01 0.00 0 0.00 1250.00 M [] [-]"_s,
                           u"1003 X01 0.00 2 42.75 1250.00 H [1004] [-]"_s}));
}

TEST_F(Distancias, KordiaTotalsLeaveTheDroppedFlightOutAndNumberByZone) {
    // 1003 flies three races; with the count at 2 its second best is dropped.
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                  u"mcampto, nsector) values ('X02', 'X2', #2026-07-11#, 'A', 'A', 'V', '1'), "
                  u"('X03', 'X3', #2026-07-18#, 'A', 'A', 'V', '1')"_s);
    for (const char16_t* carrera : {u"X01", u"X02", u"X03"}) {
        // 1004 provides the reference 1250 in all three races, so the flights of 1003 score 1000,
        // 900 and 800.
        llegada(u"1004"_s, 1250.0, u"2A"_s, u""_s, 0, QString::fromUtf16(carrera));
    }
    llegada(u"1003"_s, 1250.0, u"2A"_s, u"D"_s, 1, u"X01"_s);
    llegada(u"1003"_s, 1125.0, u"2A"_s, u"D"_s, 1, u"X02"_s);
    llegada(u"1003"_s, 1000.0, u"2A"_s, u"D"_s, 1, u"X03"_s);
    llegada(u"1001"_s, 1250.0, u"1A"_s, u"D"_s, 1, u"X01"_s);
    AjustesRegionales a;
    a.quitar = true;
    a.casillaQuitar = true;
    // With 1001 having a single flight, nothing is dropped from it and its 1000 stands.
    a.cuenta = 2;
    correr(u"Command11"_s, u"V"_s, ReglaRegion::Kor, a);
    db::Reader r = campre().read(
        u"select licencia, puntosv, vuelos, zona, orden, ozona from crvelo1 order by orden"_s);
    QStringList t;
    while (r.next()) {
        t << u"%1 %2 %3 %4 %5 %6"_s.arg(r.text(0))
                 .arg(r.value(1).toDouble(), 0, 'f', 2)
                 .arg(r.text(2), r.text(3), r.text(4), r.text(5));
    }
    // 1003: 1000 + 800 (900 dropped, still a flight); 1001 first of zone 1.
    EXPECT_EQ(t, (QStringList{u"1003 1800.00 3 2 1 1"_s, u"1001 1000.00 1 1 2 1"_s}));
}

// Button names are case sensitive: "Command11" and "command11" differ in title and selection.
// Titles are compared exactly, including double and trailing spaces.
TEST_F(Distancias, ButtonsGiveTablesTitlesAndCountBox) {
    AjustesRegionales a;
    a.uvmf = true;
    const struct {
        const char16_t* boton;
        ReglaRegion regla;
        const char16_t *detalle, *totales, *titulo, *cuenta;
        bool seleccion;
    } casos[] = {
        {u"Command11", ReglaRegion::Kor, u"crvelor", u"crvelo1",
         u"CAMPEONATO SOCIAL DE VELOCIDAD-MEDIO FONDO ", u"10", true},
        {u"Command12", ReglaRegion::Kor, u"crfondo", u"crfondo1",
         u"CAMPEONATO SOCIAL DE FONDO-G.FONDO", u"10", true},
        {u"Command14", ReglaRegion::Otras, u"crvelor", u"crvelo1",
         u"CAMPEONATO SOCIAL DE GRAN FONDO", u"6", true},
        {u"Command19", ReglaRegion::Kor, u"crFemenino", u"crFemenino1",
         u"CAMPEONATO SOCIAL FEMENINO", u"10", true},
        {u"Command35", ReglaRegion::Otras, u"crvelor", u"crvelo1",
         u"CAMPTO SOCIAL INFANTIL-JUVENIL ", u"10", true},
        {u"Command40", ReglaRegion::Otras, u"crvelor", u"crvelo1", u"CAMPEONATO DE VELOCIDAD ",
         u"10", false},
        {u"command11", ReglaRegion::Kor, u"crvelor", u"crvelo1",
         u"CAMPEONATO REGIONAL  DE VELOCIDAD - MEDIO FONDO", u"10", false},
        {u"Command30", ReglaRegion::Brezalia, u"crvelor", u"crvelo1",
         u"CAMPEONATO REGIONAL DE VELOCIDAD.MEDIO FONDO", u"10", true},
        {u"Command38", ReglaRegion::Brezalia, u"crvelor", u"crvelo1",
         u"CAMPEONATO REGIONAL DE VELOCIDAD-MEDIO FONDO", u"10", true},
    };
    // The trace names the button in a failure message, since all cases share the same assertions.
    for (const auto& k : casos) {
        const QString boton = QString::fromUtf16(k.boton);
        SCOPED_TRACE(boton.toStdString());
        const CampeonatoRegional c = campeonatoRegional(boton, k.regla, a);
        EXPECT_EQ(c.detalle, QString::fromUtf16(k.detalle));
        EXPECT_EQ(c.totales, QString::fromUtf16(k.totales));
        EXPECT_EQ(c.seleccion, k.seleccion);
        EXPECT_EQ(tituloRegional(boton, k.regla, u"SOCIAL"_s, a), QString::fromUtf16(k.titulo));
        EXPECT_EQ(cuentaInicial(boton), QString::fromUtf16(k.cuenta));
    }
}

TEST_F(Distancias, InfantileJuvenileTakesOnlyThoseCategoriesAfterTheRefresh) {
    llegada(u"1004"_s, 1250.0, u"2A"_s, u"D"_s);
    llegada(u"1003"_s, 1200.0, u"2A"_s, u"D"_s);
    llegada(u"9999"_s, 1200.0, u"2A"_s, u"D"_s);
    // 9999 has no member record, so these values show whether the refresh overwrites what it
    // cannot look up.
    pal().execute(u"update coldeta set sexo = 'X', categ = 'X' where socio = '9999'"_s);
    pal().execute(u"update socios set scategoria = 'Juvenil' where slicencia = '1003'"_s);
    // Must run before the calculation: llegada stores no sex or category, and this step copies
    // them from the members, turning "Juvenil" into "J".
    EXPECT_GT(actualizarCategorias(pal()), 0);
    db::Reader r = pal().read(u"select socio, sexo, categ from coldeta where codigo = 'X01' "
                              u"order by socio"_s);
    QStringList c;
    while (r.next()) {
        c << r.text(0) + u' ' + r.text(1) + u' ' + r.text(2);
    }
    // A licence without member keeps its values.
    EXPECT_EQ(c, (QStringList{u"1003 H J"_s, u"1004  "_s, u"9999 X X"_s}));
    // Under the Kor rule this button writes to crjuvenil, whereas the table above expects crvelor
    // for Otras.
    correr(u"Command35"_s, u"P"_s, ReglaRegion::Kor);
    // 1004 is designated but has no juvenile category, so it gets no row; its 1250 still serves as
    // the reference speed shown for 1003.
    EXPECT_EQ(filas(u"crjuvenil"_s, u"1 = 1"_s),
              (QStringList{u"1001 A02 0.00 1 0.02 1150.00 M [] [-]"_s,
                           u"1003 X01 0.00 1 0.00 1250.00 H [1004] [-]"_s}));
}

} // namespace
