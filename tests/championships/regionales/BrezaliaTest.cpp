#include "championships/regionales/Distancias.h"

#include "championships/comun/DatosTemporada.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class BrezaliaTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos(), campeonato_test::kBrezalia);
        // B01 a Velocidad race, B02 a Fondo race of 200 pigeons, 25 % and coef 1.5.
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                      u"mcampto, copalomas, cociento, coef) values "
                      u"('B01', 'Veloc B', #2026-05-02#, 'A', 'A', 'V', 40, 25, null), "
                      u"('B02', 'Fondo B', #2026-05-09#, 'A', 'A', 'F', 200, 25, 1.5)"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // 1001's key is its club's zone 1 and its grupor A.
    void llegada(const QString& codigo, const QString& socio, double velocidad, int provi,
                 const QString& desigc, const QString& mcampto = u"V"_s,
                 const QString& grupor = u"1A"_s, double coeficiente = 0.5) {
        pal().execute(
            u"insert into coldeta (codigo, socio, comprobacion, velocidad, grupor, grupos, "
            u"veinte, nasofe, adujov, mcampto, desigc, provi, coeficiente, distancia) "
            u"values (?, ?, '10:00:00', ?, ?, '', 'S', 'A', 'A', ?, ?, ?, ?, 300000)"_s,
            {codigo, socio, velocidad, grupor, mcampto, desigc, provi, coeficiente});
    }
    void correr(const QString& boton, int cuenta, bool opcion1 = true,
                ReglaRegion regla = ReglaRegion::Brezalia, const QString& tipo = u"V"_s,
                AjustesRegionales a = {}) {
        calcularBrezalia(pal(), campre(), Brezalia{boton, regla, opcion1, cuenta},
                         EntradaRegional{u"A"_s, tipo, 2026, u"N"_s}, a, leerDatosTemporada(pal()));
    }
    // codigo, puntosv, puntos, coef, velo1 of crvelor's rows.
    QStringList filas() {
        QStringList r;
        db::Reader rd = campre().read(
            u"select licencia, codigo, puntosv, puntos, coef, velo1 from crvelor order by rowid"_s);
        while (rd.next()) {
            r << u"%1 %2 %3 %4 %5 %6"_s
                     .arg(rd.text(0), rd.text(1),
                          rd.value(2).isNull() ? u"-"_s
                                               : QString::number(rd.value(2).toDouble(), 'f', 2))
                     .arg(rd.value(3).toLongLong())
                     .arg(rd.value(4).toDouble(), 0, 'f', 2)
                     .arg(rd.value(5).toDouble(), 0, 'f', 2);
        }
        return r;
    }
};

TEST_F(BrezaliaTest, VelocityCountsTheFirstNDesignatedAtTheirRoundedSpeeds) {
    for (double v : {1100.0, 1300.126, 1150.0, 1250.0, 1200.0}) {
        llegada(u"B01"_s, u"1001"_s, v, 1, u"D"_s);
    }
    // A faster pigeon of another member in the group sets the reference.
    llegada(u"B01"_s, u"1003"_s, 1400.0, 1, u""_s);
    correr(u"Command11"_s, 3);
    EXPECT_EQ(filas(), QStringList{u"1001 B01 3750.13 3 1.50 1400.00"_s});
    db::Reader t = campre().read(u"select licencia, Puntos, vuelos, zona from crvelo1"_s);
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.text(0) + u' ' + t.text(1) + u' ' + t.text(2) + u' ' + t.text(3), u"1001 3 1 1"_s);

    // Points scoring, or another region: rows of 0 with the group's best.
    correr(u"Command11"_s, 3, true, ReglaRegion::Brezalia, u"P"_s);
    EXPECT_EQ(filas(), QStringList{u"1001 B01 - 0 0.00 1400.00"_s});
    correr(u"Command11"_s, 3, true, ReglaRegion::Otras);
    EXPECT_EQ(filas(), QStringList{u"1001 B01 0.00 0 0.00 1400.00"_s});
}

TEST_F(BrezaliaTest, FondoEarnsPointsByPlace) {
    llegada(u"B02"_s, u"1001"_s, 1200.0, 1, u""_s, u"F"_s);
    llegada(u"B02"_s, u"1001"_s, 1100.0, 10, u"D"_s, u"F"_s);
    // 50 classified: S = 75; places 1 and 10 earn 75.00 and 61.50.
    correr(u"Command12"_s, 3);
    EXPECT_EQ(filas(), QStringList{u"1001 B02 136.50 2 0.00 75.00"_s});
    // Designated pigeons only: the first still takes one of the N places.
    correr(u"Command12"_s, 3, false);
    EXPECT_EQ(filas(), QStringList{u"1001 B02 61.50 1 0.00 75.00"_s});
    correr(u"Command12"_s, 1, false);
    EXPECT_EQ(filas(), QStringList{u"1001 B02 0.00 0 0.00 75.00"_s});
    // Gran Fondo accepts none of it; the young birds' path neither.
    correr(u"Command14"_s, 3);
    EXPECT_TRUE(filas().isEmpty());
    correr(u"Command30"_s, 3);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(BrezaliaTest, EnpezarScoresDesignatedPigeonsByPlaceAmongTheRacesPrizes) {
    // B02: 200 pigeons at 25 %: 50 prized places, coef 1.5. Read in place
    // order whatever order they were stored in.
    llegada(u"B02"_s, u"1001"_s, 1100.0, 10, u"D"_s, u"F"_s);
    llegada(u"B02"_s, u"1001"_s, 1200.0, 1, u"D"_s, u"F"_s);
    llegada(u"B02"_s, u"1001"_s, 1150.0, 5, u""_s, u"F"_s);
    const auto enpezar = [&](const QString& boton) {
        AjustesRegionales a;
        const CampeonatoRegional c = campeonatoRegional(boton, ReglaRegion::Brezalia, a);
        calcularRegional(pal(), campre(), c, EntradaRegional{u"A"_s, u"V"_s, 2026, u"N"_s}, a,
                         leerDatosTemporada(pal()));
    };
    // Velocidad-like: 50 + 41 speed points, two pigeons, no coefficient.
    pal().execute(u"update coldeta set desid = 'D' where codigo = 'B02'"_s);
    pal().execute(u"update coldeta set mcampto = 'M' where codigo = 'B02'"_s);
    pal().execute(u"update concurso set mcampto = 'M' where cocodigo = 'B02'"_s);
    enpezar(u"Command38"_s);
    EXPECT_EQ(filas(), QStringList{u"1001 B02 91.00 2 0.00 1200.00"_s});
    // Fondo: the reference becomes 50 x 1.5 and the points the last place's
    // 75 - 1.5 x 9 + 1 = 62.5.
    pal().execute(u"update coldeta set mcampto = 'F' where codigo = 'B02'"_s);
    pal().execute(u"update concurso set mcampto = 'F' where cocodigo = 'B02'"_s);
    enpezar(u"Command12"_s);
    // (the season's own Fondo race A02 gives rows of its own)
    const QStringList f = filas().filter(u" B02 "_s);
    ASSERT_EQ(f.size(), 1);
    EXPECT_TRUE(f[0].startsWith(u"1001 B02 91.00 "_s)) << f[0].toStdString();
    EXPECT_TRUE(f[0].endsWith(u" 0.00 75.00"_s)) << f[0].toStdString();
}

TEST_F(BrezaliaTest, TheDropPassMarksTheCountedFlight) {
    for (int i = 0; i < 3; ++i) {
        const QString codigo = u"C%1"_s.arg(i);
        pal().execute(u"insert into concurso (cocodigo, conasofe, mcampto, cofecha) values "
                      u"(?, 'A', 'V', #2026-05-02#)"_s,
                      {codigo});
        llegada(codigo, u"1001"_s, 1000.0 + i, 1, u"D"_s, u"V"_s, u"1A"_s, 0.1 * i);
    }
    AjustesRegionales a;
    a.quitar = true;
    a.casillaQuitar = true;
    a.cuenta = 3;
    correr(u"Command11"_s, 3, true, ReglaRegion::Brezalia, u"V"_s, a);
    db::Reader q = campre().read(u"select codigo, quitado from crvelor order by codigo"_s);
    QStringList marcas;
    while (q.next()) {
        marcas << q.text(0) + u'=' + q.text(1);
    }
    // One point each: the highest coefficient is the third and dropped.
    EXPECT_EQ(marcas, (QStringList{u"C0= "_s, u"C1= "_s, u"C2=Q"_s}));
    db::Reader t = campre().read(u"select Puntos, vuelos from crvelo1"_s);
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.text(0) + u' ' + t.text(1), u"2 3"_s);
}

} // namespace
