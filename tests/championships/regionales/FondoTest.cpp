/*
 * Checks the long-distance championship from its distance classes up to its revision rows. Fondo's
 * helpers put races and arrivals into dbPal; correr() computes them into crfondo, a row per member
 * and race, and crfondo1, the member's totals, both in dbCampre; filas() and totales() read them
 * back as text. Each race carries a reference arrival at 1500, so speed points come out as 1000 x
 * speed / 1500. Revision adds a stage: preparar() writes crvelo with the points and marks that
 * correr() left, so correr() has to run first.
 */
#include "championships/comun/DatosTemporada.h"
#include "championships/regionales/Distancias.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

TEST(ClaseDistancia, BordersByRaceClass) {
    // The values sit on both sides of each border. In class F, 600000 m still counts as 500 and
    // 700000 m as 600, one metre more moving up a class; in class G the step to 700 comes after
    // 665000 m. The last case has a leading blank in " G" and still follows G: as F, 680000 m
    // would give 600.
    const struct {
        double metros;
        const char16_t* clase;
        int esperada;
    } casos[] = {
        {499999, u"F", 0},   {500000, u"F", 500}, {600000, u"F", 500},  {600001, u"F", 600},
        {700000, u"F", 600}, {700001, u"F", 700}, {665000, u"G", 600},  {665001, u"G", 700},
        {700000, u"G", 700}, {600000, u"G", 500}, {680000, u" G", 700},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(claseDistancia(c.metros, QString::fromUtf16(c.clase)), c.esperada)
            << c.metros << ' ' << QString::fromUtf16(c.clase).toStdString();
    }
}

// Member 1001 (club zone 1, grupor A: key 1A in sector 1) in long-distance
// races whose fastest 1A arrival (a row outside the prizes) flew 1500; the
// fixture's own results are left out.
class Fondo : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        // The fastest arrival of a race sets the scale for speed points, so results from the
        // prepared data must not mix in.
        pal().execute(u"delete from coldeta"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    void carrera(const QString& codigo, const QString& clase = u"F"_s) {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                      u"mcampto, nsector, copalomas, cociento) values (?, 'Fondo', "
                      u"#2026-07-04#, 'A', 'A', ?, '1', 20, 30)"_s,
                      {codigo, clase});
        // The reference arrival: same group 1A as the member's, 'N' in veinte and no designation.
        // It only sets the top speed, so 1350 is worth 1000 x 1350 / 1500 = 900 points.
        pal().execute(u"insert into coldeta (codigo, socio, comprobacion, velocidad, grupor, "
                      u"veinte, nasofe, mcampto, desid, coeficiente, distancia) values (?, "
                      u"'REF', '09:00:00', 1500, '1A', 'N', 'A', ?, '', 0, 800000)"_s,
                      {codigo, clase});
    }
    // clase is stored on the arrival as well as on the race, so a test with another class has to
    // pass it to both helpers.
    void llegada(const QString& codigo, double velocidad, double distancia,
                 const QString& desid = u"D"_s, double coef = 0.5, const QString& clase = u"F"_s) {
        pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, "
                      u"velocidad, grupor, veinte, nasofe, mcampto, desid, coeficiente, "
                      u"distancia) values (?, '1001', '0001', '26-0001001', '10:00:00', ?, "
                      u"'1A', 'S', 'A', ?, ?, ?, ?)"_s,
                      {codigo, velocidad, clase, desid, coef, distancia});
    }
    void correr(const QString& tipo = u"V"_s, FondoGranFondo f = {}) {
        // The season's data are read again on each call, so a test may change or delete rows
        // between runs. tipo V scores by speed and P by points.
        calcularRegional(pal(), campre(), campeonatoFondo(f),
                         EntradaRegional{u"A"_s, tipo, 2026, u"N"_s}, AjustesRegionales{},
                         leerDatosTemporada(pal()));
    }
    // codigo distancia puntos puntosv coef [quitado] of 1001's rows.
    QStringList filas() {
        // Ordered by race code, so an index in the result follows the names K1, K2 and so on, not
        // the order of the points.
        QStringList r;
        db::Reader rd = campre().read(u"select codigo, distancia, puntos, puntosv, coef, quitado "
                                      u"from crfondo where licencia = '1001' order by codigo"_s);
        while (rd.next()) {
            r << u"%1 %2 %3 %4 %5 [%6]"_s.arg(rd.text(0))
                     .arg(rd.value(1).toInt())
                     .arg(rd.value(2).toInt())
                     .arg(rd.value(3).toDouble(), 0, 'f', 2)
                     .arg(rd.value(4).toDouble(), 0, 'f', 2)
                     .arg(rd.text(5));
        }
        return r;
    }
    // Puntos puntosv Coef vuelos orden of 1001's totals.
    QString totales() {
        db::Reader rd = campre().read(u"select Puntos, puntosv, Coef, vuelos, orden from crfondo1 "
                                      u"where licencia = '1001'"_s);
        if (!rd.next()) {
            // Tells a member without a totals row from one whose totals are zero.
            return u"(none)"_s;
        }
        return u"%1 %2 %3 %4 %5"_s.arg(rd.value(0).toInt())
            .arg(rd.value(1).toDouble(), 0, 'f', 2)
            .arg(rd.value(2).toDouble(), 0, 'f', 2)
            .arg(rd.value(3).toInt())
            .arg(rd.value(4).toInt());
    }
};

TEST_F(Fondo, SpeedPointsPerRaceWithTheDistanceClassOfTheLastResult) {
    carrera(u"K1"_s);
    llegada(u"K1"_s, 1350, 520000);
    // 1000 x 1234.567 / 1500 = 823.0447, which goes into the sum as 823.04.
    llegada(u"K1"_s, 1234.567, 610000);
    llegada(u"K1"_s, 1400, 700001, u""_s); // not designated: only its distance counts
    correr();
    // 900.00 + 823.04 (each term rounded); class of the last result: 700.
    EXPECT_EQ(filas(), QStringList{u"K1 700 2 1723.04 1.00 [Q]"_s});
    // Two pigeons counted but one flight: vuelos counts races, not arrivals.
    EXPECT_EQ(totales(), u"2 1723.04 1.00 1 1"_s);
}

TEST_F(Fondo, PointsScoringCountsDesignatedPigeonsAndTheirCoefficients) {
    carrera(u"K1"_s);
    llegada(u"K1"_s, 1350, 520000, u"D"_s, 12.5);
    llegada(u"K1"_s, 1300, 520000, u"D"_s, 30.25);
    llegada(u"K1"_s, 1250, 520000, u""_s, 7);
    carrera(u"K2"_s);
    llegada(u"K2"_s, 1250, 520000, u""_s, 7); // none designated: a row of zeros
    // Under P the coefficients of the designated pigeons are added, 12.5 + 30.25 = 42.75; the 7 of
    // the undesignated one is left out and the speed column stays at zero.
    correr(u"P"_s);
    EXPECT_EQ(filas(), (QStringList{u"K1 500 2 0.00 42.75 []"_s, u"K2 500 0 0.00 0.00 []"_s}));
}

TEST_F(Fondo, OnlyKordiaScoresSpeedAndOnlyKordiaRegionsComputeAtAll) {
    carrera(u"K1"_s);
    llegada(u"K1"_s, 1350, 520000);
    FondoGranFondo f;
    // Speed scoring needs this flag. Without it the race still gets its row, with the distance
    // class filled in and zeros for points and coefficient.
    f.kordia = false; // comunidad "Kordia " with a blank
    correr(u"V"_s, f);
    EXPECT_EQ(filas(), QStringList{u"K1 500 0 0.00 0.00 []"_s});
    f.regla = ReglaRegion::Otras;
    correr(u"V"_s, f);
    // The row of the run before is gone, so the table is emptied even when the region computes
    // nothing.
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(Fondo, GranFondoRacesTakeRowsOnlyWhenJoined) {
    carrera(u"G1"_s, u"G"_s);
    // 666000 m lies just past the class G border of 665000 m, hence 700 below; under class F it
    // would be 600.
    llegada(u"G1"_s, 1350, 666000, u"D"_s, 0.5, u"G"_s);
    carrera(u"B1"_s);
    llegada(u"B1"_s, 1350, 499999); // below 500000 m: not read
    correr();
    // G1 is left out because the two kinds of race are not joined, B1 because it is one metre
    // short.
    EXPECT_TRUE(filas().isEmpty());
    FondoGranFondo f;
    f.unir = true;
    correr(u"V"_s, f);
    EXPECT_EQ(filas(), QStringList{u"G1 700 1 900.00 0.50 [Q]"_s});
}

TEST_F(Fondo, TotalsCountTheFourBestAndTheBestClass700Race) {
    // Speed points 1500 x share: two class-700 races (800, 850), five others.
    const struct {
        const char16_t* codigo;
        double velocidad, distancia;
    } carreras[] = {{u"K1", 1200, 750000}, {u"K2", 1275, 720000}, {u"K3", 1350, 650000},
                    {u"K4", 1320, 550000}, {u"K5", 1290, 650000}, {u"K6", 1260, 550000},
                    {u"K7", 1230, 550000}};
    // On the scale of 1000 points for 1500, the speeds give 800, 850, 900, 880, 860, 840 and 820
    // for K1 to K7.
    for (const auto& c : carreras) {
        carrera(QString::fromUtf16(c.codigo));
        llegada(QString::fromUtf16(c.codigo), c.velocidad, c.distancia);
    }
    correr();
    const QStringList f = filas();
    ASSERT_EQ(f.size(), 7);
    // One class-700 race carries the mark, the better one: K2 with 850 against K1 with 800.
    EXPECT_EQ(f[1], u"K2 700 1 850.00 0.50 [Q]"_s);
    EXPECT_EQ(f[0], u"K1 700 1 800.00 0.50 []"_s);
    // 850 + 900 + 880 + 860 + 840, seven flights.
    EXPECT_EQ(totales(), u"5 4330.00 2.50 7 1"_s);

    // No class-700 race: the four best of the five others.
    pal().execute(u"delete from coldeta where codigo in ('K1', 'K2')"_s);
    correr();
    // 900 + 880 + 860 + 840 = 3480, with nothing added for the missing class-700 race.
    EXPECT_EQ(totales(), u"4 3480.00 2.00 5 1"_s);
    // Two races: both.
    pal().execute(u"delete from coldeta where codigo in ('K3', 'K4', 'K5')"_s);
    correr();
    // With fewer than four races there is nothing to drop: 840 + 820 = 1660.
    EXPECT_EQ(totales(), u"2 1660.00 1.00 2 1"_s);
}

TEST_F(Fondo, UnderPointsTheMarkGoesToTheClass700RaceWithMostPoints) {
    carrera(u"K1"_s);
    // All arrivals fly 1200 over the same distance, so only the number of points and the
    // coefficients can decide the mark. K1 has a lower coefficient than K2 but just one point,
    // which rules it out.
    llegada(u"K1"_s, 1200, 750000, u"D"_s, 3);
    carrera(u"K2"_s);
    llegada(u"K2"_s, 1200, 750000, u"D"_s, 2);
    llegada(u"K2"_s, 1200, 750000, u"D"_s, 2);
    carrera(u"K3"_s);
    llegada(u"K3"_s, 1200, 750000, u"D"_s, 1);
    llegada(u"K3"_s, 1200, 750000, u"D"_s, 0.5);
    correr(u"P"_s);
    // K2 and K3 have two points; K3 the lower coefficient.
    EXPECT_EQ(filas(), (QStringList{u"K1 700 1 0.00 3.00 []"_s, u"K2 700 2 0.00 4.00 []"_s,
                                    u"K3 700 2 0.00 1.50 [Q]"_s}));
}

// The revision rows: designated prized regional results of the classes with
// what the championship gave the member, the race's prize count.
class Revision : public Fondo {
protected:
    // licencia club codigo modalidad puntosc coefc ano ccien [quitado]
    QStringList revision() {
        // Rows are read in the order preparar() wrote them.
        QStringList r;
        db::Reader rd =
            campre().read(u"select licencia, club, codigo, modalidad, puntosc, coefc, ano, ccien, "
                          u"quitado from crvelo order by rowid"_s);
        while (rd.next()) {
            r << u"%1 %2 %3 %4 %5 %6 %7 %8 [%9]"_s
                     .arg(rd.text(0), rd.text(1), rd.text(2), rd.text(3))
                     .arg(rd.value(4).toDouble())
                     .arg(rd.value(5).toDouble())
                     .arg(rd.value(6).toInt())
                     .arg(rd.value(7).toDouble())
                     .arg(rd.text(8));
        }
        return r;
    }
    void preparar(const RevisionRegional& r) {
        // Reads the championship rows from dbCampre as they stand, so after a change to the
        // arrivals correr() has to be repeated before this.
        prepararRevision(pal(), campre(), r, EntradaRegional{u"A"_s, u"V"_s, 2026, u"N"_s},
                         leerDatosTemporada(pal()));
    }
};

TEST_F(Revision, CopiesTheChampionshipsRowAndThePrizeCount) {
    carrera(u"K1"_s);
    // 30 % of 25 is 7.5, rounded to 8; with the 4.5 further down going to 4, halves are seen to go
    // to the even number.
    pal().execute(u"update concurso set copalomas = 25 where cocodigo = 'K1'"_s); // 7.5: 8
    llegada(u"K1"_s, 1350, 750000);
    llegada(u"K1"_s, 1300, 750000, u""_s); // not designated: no row
    carrera(u"K2"_s, u"C"_s);
    llegada(u"K2"_s, 1350, 750000, u"D"_s, 0.5, u"C"_s);
    pal().execute(u"update concurso set copalomas = 15 where cocodigo = 'K2'"_s);
    correr();
    // K1 flew 750000 m and is the only class-700 race, so correr() marked it; asking for the
    // dropping carries the mark over.
    preparar(revisionFondo(true));
    // K2 (class C) is not among the Fondo window's classes.
    EXPECT_EQ(revision(), QStringList{u"1001 0001 K1 F 1 0.5 2026 8 [Q]"_s});
    // Without dropping, no mark; twice, the same rows.
    preparar(revisionFondo(false));
    // Each call replaces the rows of the one before, or the second would list K1 twice.
    preparar(revisionFondo(false));
    EXPECT_EQ(revision(), QStringList{u"1001 0001 K1 F 1 0.5 2026 8 []"_s});
    // Every class: C's 15 pigeons at 30 % give 4 (4.5 to even); no
    // championship row gives 0.
    RevisionRegional todas = revisionFondo(false);
    // An empty list of classes means no filter, which lets in K2 of class C. The championship did
    // not compute that race, so its points and coefficient are 0.
    todas.clases.clear();
    preparar(todas);
    EXPECT_EQ(revision(), (QStringList{u"1001 0001 K1 F 1 0.5 2026 8 []"_s,
                                       u"1001 0001 K2 C 0 0 2026 4 []"_s}));
}

TEST(RevisionRegional, ClassesBySeasonAndButton) {
    const CampeonatoRegional c;
    // One button stands for different classes from season to season: Command11 means F and G in
    // 2009, G in 2010, V and M in 2011. Command38 covers the same class as Command11 in 2010 but
    // without the limit to designated pigeons, and the last two leave the classes empty.
    const struct {
        const char16_t* boton;
        int ano;
        QStringList clases;
        bool designadas;
    } casos[] = {
        {u"Command11", 2009, {u"F"_s, u"G"_s}, true},
        {u"Command12", 2010, {u"F"_s}, true},
        {u"Command11", 2010, {u"G"_s}, true},
        {u"Command38", 2010, {u"G"_s}, false},
        {u"Command11", 2011, {u"V"_s, u"M"_s}, true},
        {u"Command12", 2026, {u"F"_s, u"G"_s, u"M"_s}, true},
        {u"Command35", 2026, {}, false},
        {u"Command30", 2026, {}, true},
    };
    for (const auto& k : casos) {
        const RevisionRegional r =
            revisionRegional(QString::fromUtf16(k.boton), ReglaRegion::Otras, k.ano, c, false);
        EXPECT_EQ(r.clases, k.clases) << k.ano << QString::fromUtf16(k.boton).toStdString();
        EXPECT_EQ(r.designadas, k.designadas) << QString::fromUtf16(k.boton).toStdString();
        // A default championship gives crvelor whatever the button or season.
        EXPECT_EQ(r.tabla, u"crvelor"_s);
    }
    const CampeonatoRegional fondo =
        campeonatoRegional(u"Command14"_s, ReglaRegion::Kor, AjustesRegionales{});
    // The table follows the championship passed in: the one built for Command14 under Kor leads to
    // crfondo instead of crvelor.
    EXPECT_EQ(revisionRegional(u"Command14"_s, ReglaRegion::Kor, 2026, fondo, false).tabla,
              u"crfondo"_s);
}

} // namespace
