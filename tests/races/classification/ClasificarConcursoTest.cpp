/*
 * Runs the race classification on a small database and reads back what it stored in concurso,
 * coldeta and palclub. A typical test sets the pigeons entered and the percentage of race C1, adds
 * clocked rows, classifies under one variant and compares columns by ring. The variant decides
 * rounding, distance bounds and which columns are written, so equal rows can give different
 * results. Rows stay in coldeta for the whole test, so tests that loop over cases delete them
 * before each one.
 */
#include "races/classification/ClasificarConcurso.h"
#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using clasificacion::Variante;

namespace {

// Helpers for race C1: its entry numbers, clocked rows and a run with fixed parameters. They write
// through pal(), so what one step stores is the input of the next run in the same test.
class Clasificacion : public CarreraTest {
protected:
    // The quotas in cupos keep their defaults; a test that counts designations sets them itself.
    // The year matters because group keys start in 2014 and the sector is stored from 2022.
    clasificacion::Parametros parametros(int ano = 2016) {
        clasificacion::Parametros p;
        p.ano = ano;
        p.confdesE = u"D"_s;
        p.zczs = u"N"_s;
        return p;
    }
    // Both values make the prize share, copalomas * cociento / 100: 10 and 25 give 2.5 before
    // rounding. This is an update, so the C1 row must already exist.
    void carrera(double copalomas, double cociento) {
        pal().execute(u"update concurso set copalomas = ?, cociento = ? where cocodigo = 'C1'"_s,
                      {copalomas, cociento});
    }
    // A clocked row: ring, member, speed and distance.
    void llegada(const QString& anilla, double velocidad, double distancia = 300000,
                 const QString& socio = u"1"_s, const QString& hora = u"10:00:00"_s) {
        // The speed is given on its own, not worked out from distance and time: rows with the same
        // 300000 m and 10:00:00 still rank by velocidad.
        fila({{u"anilla"_s, anilla},
              {u"socio"_s, socio},
              {u"comprobacion"_s, hora},
              {u"velocidad"_s, velocidad},
              {u"distancia"_s, distancia}});
    }
    QVariant race(const QString& columna) {
        return valor(u"concurso"_s, columna, u"cocodigo = 'C1'"_s);
    }
    // Assert ok on the result before reading columns, otherwise values left by an earlier run
    // could pass for new ones. The final F is the text that DatosConcur stores in mcampto.
    clasificacion::Resultado clasificar(Variante v, int ano = 2016) {
        return clasificacion::clasificar(pal(), u"C1"_s, parametros(ano),
                                         clasificacion::opciones(v), u"F"_s);
    }
};

// Places count pigeons, not distinct speeds: 1500, 1500 and 1400 give 1, 1 and 3. The prize count
// is 1, yet the second pigeon at 1500 shares the first place and the prize with it.
TEST_F(Clasificacion, EqualSpeedsSharePlaceAndPrize) {
    carrera(10, 10); // k = 1
    llegada(u"a"_s, 1500);
    llegada(u"b"_s, 1500);
    llegada(u"c"_s, 1400);
    // A check time of 00:00:00 counts as not clocked, so clasificadas is 3 with four rows stored.
    // The other values imitate an earlier result that the run has to wipe.
    fila({{u"anilla"_s, u"x"_s},
          {u"comprobacion"_s, u"00:00:00"_s},
          {u"provi"_s, 7},
          {u"veinte"_s, u"S"_s},
          {u"desid"_s, u"D"_s},
          {u"coeficiente"_s, 3}});
    const clasificacion::Resultado r = clasificar(Variante::Concurso1);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.clasificadas, 3);
    EXPECT_EQ(deAnilla(u"a"_s, u"provi"_s).toInt(), 1);
    EXPECT_EQ(deAnilla(u"b"_s, u"provi"_s).toInt(), 1);
    EXPECT_EQ(deAnilla(u"c"_s, u"provi"_s).toInt(), 3);
    EXPECT_EQ(deAnilla(u"a"_s, u"veinte"_s).toString(), u"S"_s);
    EXPECT_EQ(deAnilla(u"b"_s, u"veinte"_s).toString(), u"S"_s);
    EXPECT_EQ(deAnilla(u"c"_s, u"veinte"_s).toString(), QString());
    EXPECT_EQ(deAnilla(u"a"_s, u"nasofe"_s).toString(), u"N"_s);
    // A pigeon that did not arrive keeps no result of an earlier run.
    EXPECT_EQ(deAnilla(u"x"_s, u"provi"_s).toInt(), 0);
    EXPECT_EQ(deAnilla(u"x"_s, u"veinte"_s).toString(), QString());
    EXPECT_EQ(deAnilla(u"x"_s, u"desid"_s).toString(), QString());
    EXPECT_EQ(deAnilla(u"x"_s, u"coeficiente"_s).toDouble(), 0);
}

// P is the pigeons entered and c the percentage. Halves go to the even neighbour and the arrivals
// cap the result: 10 at 25 is 2.5 and gives 2, 30 at 25 is 7.5 and gives 8, and with 5 arrivals
// that 8 drops to 5.
TEST_F(Clasificacion, PrizeCountAndCoefficient) {
    struct {
        double P, c;
        int llegadas;
        int copalclasf;
    } const casos[] = {{10, 25, 6, 2}, {30, 25, 10, 8}, {30, 25, 5, 5}};
    for (const auto& caso : casos) {
        // Without this the arrivals of the case before would raise the cap and repeat the rings.
        pal().execute(u"delete from coldeta"_s);
        carrera(caso.P, caso.c);
        for (int i = 0; i < caso.llegadas; ++i) {
            llegada(u"r%1"_s.arg(i), 2000 - i);
        }
        ASSERT_TRUE(clasificar(Variante::Concurso1).ok);
        EXPECT_EQ(race(u"copalclasf"_s).toInt(), caso.copalclasf) << caso.P << " " << caso.c;
        // Concurso1 stores the pigeons entered here, 10 even though 6 arrived. DatosConcur stores
        // the clocked rows, hence the 2 at the end of this test.
        EXPECT_EQ(race(u"copalreales"_s).toInt(), caso.P);
    }
    // N is P up to 500: the first place at 300000 m with 600 entered gets 0.0067.
    pal().execute(u"delete from coldeta"_s);
    // The first place gets 1000000 / (500 * 300000) = 0.00667, stored with four decimals as
    // 0.0067. With 600 in place of 500 it would be 0.0056.
    carrera(600, 10);
    llegada(u"a"_s, 1500, 300000);
    ASSERT_TRUE(clasificar(Variante::Concurso1).ok);
    EXPECT_DOUBLE_EQ(deAnilla(u"a"_s, u"coeficiente"_s).toDouble(), 0.0067);
    // The nearest loft at 0 m zeroes every coefficient of the race; the race
    // data window's variant takes the nearest above 0.
    llegada(u"b"_s, 1400, 0);
    ASSERT_TRUE(clasificar(Variante::Concurso1).ok);
    EXPECT_EQ(race(u"cocercano"_s).toInt(), 0);
    EXPECT_EQ(deAnilla(u"a"_s, u"coeficiente"_s).toDouble(), 0);
    // The same rows under the other variant: the 0 m is passed over as nearest distance, so a gets
    // its coefficient back, while b, itself at 0 m, stays at 0.
    ASSERT_TRUE(clasificar(Variante::DatosConcur).ok);
    EXPECT_EQ(race(u"cocercano"_s).toInt(), 300000);
    EXPECT_DOUBLE_EQ(deAnilla(u"a"_s, u"coeficiente"_s).toDouble(), 0.0067);
    EXPECT_EQ(deAnilla(u"b"_s, u"coeficiente"_s).toDouble(), 0);
    EXPECT_EQ(race(u"copalreales"_s).toInt(), 2);
}

// Bounds and rounding depend on the variant. Concurso1 takes 299999.5 as 300000, a Medio Fondo,
// and keeps 700000 in Fondo. DatosConcur does not round 299999.6 up, so it stays in Velocidad.
// Reclasificacion rounds up too, but its Gran Fondo already starts at 700000.
TEST_F(Clasificacion, ModalityBoundsPerCaller) {
    struct {
        Variante v;
        double distancia;
        // Names are stored padded with blanks to twelve characters and compared whole; at 9999 m
        // the twelve blanks mean no modality.
        const char* modalidad;
    } const casos[] = {
        {Variante::Concurso1, 700000, "Fondo       "},
        {Variante::Concurso1, 700001, "Gran Fondo  "},
        {Variante::Concurso1, 299999.5, "Medio Fondo "},
        {Variante::Concurso1, 9999, "            "},
        {Variante::DatosConcur, 700000, "Fondo       "},
        {Variante::DatosConcur, 299999.6, "Velocidad   "},
        {Variante::DatosConcur, 299999.5, "Velocidad   "},
        {Variante::Reclasificacion, 700000, "Gran Fondo  "},
        {Variante::Reclasificacion, 299999.6, "Medio Fondo "},
        {Variante::Reclasificacion, 500000, "Fondo       "},
    };
    carrera(10, 10);
    for (const auto& c : casos) {
        pal().execute(u"delete from coldeta"_s);
        llegada(u"a"_s, 1000, c.distancia);
        const clasificacion::Resultado r = clasificar(c.v);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(race(u"comodalidad"_s).toString(), QString::fromUtf8(c.modalidad))
            << int(c.v) << " " << c.distancia;
    }
}

// A race without arrivals loses its nearest distance and modality, but its sector must survive
// even in 2022, when clocked races do store one.
TEST_F(Clasificacion, NoClockedRowResetsTheSummaryAndKeepsTheSector) {
    carrera(10, 10);
    pal().execute(u"update concurso set cocercano = 5, comodalidad = 'Fondo', nsector = '3' "
                  u"where cocodigo = 'C1'"_s);
    // An empty check time is the other form of not clocked, beside 00:00:00.
    fila({{u"anilla"_s, u"a"_s}, {u"comprobacion"_s, u""_s}});
    ASSERT_TRUE(clasificar(Variante::Concurso1, 2022).ok);
    EXPECT_EQ(race(u"cocercano"_s).toInt(), 0);
    EXPECT_EQ(race(u"comodalidad"_s).toString(), QString());
    EXPECT_EQ(race(u"nsector"_s).toString(), u"3"_s);
    // From 2022 a clocked race stores its sector, 1 when empty.
    pal().execute(u"update concurso set nsector = null where cocodigo = 'C1'"_s);
    llegada(u"b"_s, 1000);
    // Row b is now clocked, so this run reaches the step that writes the sector, and the null
    // becomes 1 in both the result and the column.
    const clasificacion::Resultado r = clasificar(Variante::Concurso1, 2022);
    EXPECT_EQ(r.sector, 1);
    EXPECT_EQ(race(u"nsector"_s).toString(), u"1"_s);
}

TEST_F(Clasificacion, RaceDataWindowPrizeLimitIsTheUnroundedShare) {
    struct {
        double P, c;
        int copalclasf, ultimoPremiado;
    } const casos[] = {{126, 10, 13, 12}, {125, 10, 12, 12}, {100, 50, 30, 30}};
    for (const auto& caso : casos) {
        pal().execute(u"delete from coldeta"_s);
        carrera(caso.P, caso.c);
        // Speeds fall by one per ring, so r12 takes place 12 and the ring number can stand for the
        // place in the checks below.
        for (int i = 1; i <= 30; ++i) {
            // An old prize flag beyond the limit does not stay.
            fila({{u"anilla"_s, u"r%1"_s.arg(i)},
                  {u"comprobacion"_s, u"10:00:00"_s},
                  {u"velocidad"_s, 2000 - i},
                  {u"distancia"_s, 300000},
                  {u"veinte"_s, u"S"_s},
                  {u"cesta"_s, i == 1 ? u""_s : u"7"_s}});
        }
        ASSERT_TRUE(clasificar(Variante::DatosConcur).ok);
        EXPECT_EQ(race(u"copalclasf"_s).toInt(), caso.copalclasf) << caso.P;
        EXPECT_EQ(race(u"copalreales"_s).toInt(), 30);
        EXPECT_EQ(deAnilla(u"r%1"_s.arg(caso.ultimoPremiado), u"veinte"_s).toString(), u"S"_s);
        // When all 30 are prized there is no next ring to look up.
        if (caso.ultimoPremiado < 30) {
            EXPECT_EQ(deAnilla(u"r%1"_s.arg(caso.ultimoPremiado + 1), u"veinte"_s).toString(),
                      QString());
        }
    }
    // These rows are from the last case: an empty cesta becomes 0, while a filled one keeps its
    // value.
    EXPECT_EQ(deAnilla(u"r1"_s, u"cesta"_s).toString(), u"0"_s);
    EXPECT_EQ(deAnilla(u"r2"_s, u"cesta"_s).toString(), u"7"_s);
    EXPECT_EQ(deAnilla(u"r1"_s, u"mcampto"_s).toString(), u"F"_s);
}

// Each club gets five rows from two members, three of member 1 and two of member 2, so pcnsocio
// has to count distinct members and pcpaloma rows.
TEST_F(Clasificacion, RaceDataWindowCountsClubsWhileNothingIsClocked) {
    carrera(10, 10);
    pal().execute(u"update concurso set cocercano = 5 where cocodigo = 'C1'"_s);
    // Only club 0001 has a row beforehand. The run must update that one without losing its 09:00
    // and create the one of 0002, which starts with 10:00 and 48:00.
    insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                            {u"pcclub"_s, u"0001"_s},
                            {u"pctice"_s, u"09:00"_s},
                            {u"pcrema"_s, u"24:00"_s}});
    const QStringList socios{u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s};
    for (int i = 0; i < socios.size(); ++i) {
        fila({{u"anilla"_s, u"a%1"_s.arg(i)}, {u"socio"_s, socios[i]}, {u"club"_s, u"0001"_s}});
        fila({{u"anilla"_s, u"b%1"_s.arg(i)}, {u"socio"_s, socios[i]}, {u"club"_s, u"0002"_s}});
    }
    ASSERT_TRUE(clasificar(Variante::DatosConcur).ok);
    for (const QString& club : {u"0001"_s, u"0002"_s}) {
        EXPECT_EQ(valor(u"palclub"_s, u"pcnsocio"_s, u"pcclub = ?"_s, {club}).toInt(), 2);
        EXPECT_EQ(valor(u"palclub"_s, u"pcpaloma"_s, u"pcclub = ?"_s, {club}).toInt(), 5);
    }
    EXPECT_EQ(valor(u"palclub"_s, u"pctice"_s, u"pcclub = '0001'"_s).toString(), u"09:00"_s);
    EXPECT_EQ(valor(u"palclub"_s, u"pctice"_s, u"pcclub = '0002'"_s).toString(), u"10:00"_s);
    EXPECT_EQ(valor(u"palclub"_s, u"pcrema"_s, u"pcclub = '0002'"_s).toString(), u"48:00"_s);
    // Concurso1 would reset this to 0 for an unclocked race; this variant leaves it alone.
    EXPECT_EQ(race(u"cocercano"_s).toInt(), 5);
}

// A key joins the zone of the member's club with the member's own letter. The row's socio finds
// slicencia, its sclub finds ccodigo, and czona 3 with grupon A gives 3A. The grupos key is the
// zone alone, so the C does not appear.
TEST_F(Clasificacion, GroupKeysFrom2014InTheRaceListsClassification) {
    carrera(10, 10);
    insertar(u"club"_s, {{u"ccodigo"_s, u"0001"_s}, {u"czona"_s, u"3"_s}});
    insertar(u"socios"_s, {{u"slicencia"_s, u"1"_s},
                           {u"sclub"_s, u"0001"_s},
                           {u"grupon"_s, u"A"_s},
                           {u"grupor"_s, u"B"_s},
                           {u"grupos"_s, u"C"_s}});
    llegada(u"a"_s, 1000);
    // The 2013 run has to come first: once the 2016 run has filled the keys, the null check could
    // not hold.
    ASSERT_TRUE(clasificar(Variante::Concurso1, 2013).ok);
    EXPECT_TRUE(deAnilla(u"a"_s, u"grupon"_s).isNull());
    ASSERT_TRUE(clasificar(Variante::Concurso1, 2016).ok);
    EXPECT_EQ(deAnilla(u"a"_s, u"grupon"_s).toString(), u"3A"_s);
    EXPECT_EQ(deAnilla(u"a"_s, u"grupor"_s).toString(), u"3B"_s);
    EXPECT_EQ(deAnilla(u"a"_s, u"grupos"_s).toString(), u"3"_s);
    // The Q marks the column: it survives because DatosConcur does not write group keys.
    pal().execute(u"update coldeta set grupon = 'Q'"_s);
    ASSERT_TRUE(clasificar(Variante::DatosConcur, 2016).ok);
    EXPECT_EQ(deAnilla(u"a"_s, u"grupon"_s).toString(), u"Q"_s);
}

// Several members' rows interleaved by speed: each row takes its own member's
// keys (the first member of a licence, letter case and trailing blanks
// aside) and its place among its member's rows.
TEST_F(Clasificacion, EachRowTakesItsMembersKeysAndItsPlaceAmongItsMembersRows) {
    // The prize count is 10, above the seven rows below, so none of them falls beyond the prizes.
    carrera(10, 100);
    insertar(u"club"_s, {{u"ccodigo"_s, u"0001"_s}, {u"czona"_s, u"3"_s}});
    insertar(u"club"_s, {{u"ccodigo"_s, u"0002"_s}, {u"czona"_s, u"5"_s}});
    insertar(u"socios"_s, {{u"slicencia"_s, u"L1"_s},
                           {u"sclub"_s, u"0001"_s},
                           {u"grupon"_s, u"A"_s},
                           {u"grupor"_s, u"B"_s}});
    insertar(u"socios"_s, {{u"slicencia"_s, u"L2"_s},
                           {u"sclub"_s, u"0002"_s},
                           {u"grupon"_s, u"C"_s},
                           {u"grupor"_s, u"D"_s}});
    // A second member of the first licence: the first one stands.
    insertar(u"socios"_s, {{u"slicencia"_s, u"l1 "_s},
                           {u"sclub"_s, u"0002"_s},
                           {u"grupon"_s, u"X"_s},
                           {u"grupor"_s, u"Y"_s}});
    // Each input stands beside its expected result. L1 and l1, or L2 with and without a trailing
    // blank, must count as one member for keys and positions alike. L9 has no row in socios: its
    // keys are empty, yet its rows are numbered and designated as usual.
    const struct {
        const char16_t* anilla;
        const char16_t* socio;
        double velocidad;
        const char16_t* grupon;
        const char16_t* grupor;
        int orsoc;
        const char16_t* desid;
    } filas[] = {
        {u"a1", u"L1", 1500, u"3A", u"3B", 1, u"D"},  {u"b1", u"L2", 1450, u"5C", u"5D", 1, u"D"},
        {u"a2", u"l1", 1400, u"3A", u"3B", 2, u"D"},  {u"n1", u"L9", 1350, u"", u"", 1, u"D"},
        {u"b2", u"L2 ", 1300, u"5C", u"5D", 2, u"D"}, {u"a3", u"L1", 1200, u"3A", u"3B", 3, u" "},
        {u"n2", u"L9", 1100, u"", u"", 2, u"D"},
    };
    for (const auto& f : filas) {
        llegada(QString::fromUtf16(f.anilla), f.velocidad, 300000, QString::fromUtf16(f.socio));
    }
    clasificacion::Parametros p = parametros();
    // Two designations per member: a2 and b2, second of their members, still get D, while a3 is
    // the third of L1 and gets a blank.
    p.cupos.nv = 2;
    const clasificacion::Resultado r =
        clasificacion::clasificar(pal(), u"C1"_s, p, clasificacion::opciones(Variante::Concurso1));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    for (const auto& f : filas) {
        const QString anilla = QString::fromUtf16(f.anilla);
        SCOPED_TRACE(anilla.toStdString());
        EXPECT_EQ(deAnilla(anilla, u"grupon"_s).toString(), QString::fromUtf16(f.grupon));
        EXPECT_EQ(deAnilla(anilla, u"grupor"_s).toString(), QString::fromUtf16(f.grupor));
        EXPECT_EQ(deAnilla(anilla, u"orsoc"_s).toInt(), f.orsoc);
        EXPECT_EQ(deAnilla(anilla, u"desid"_s).toString(), QString::fromUtf16(f.desid));
    }
}

// C9 has no row in concurso. The refusal comes back as ok false with a text in error, not as an
// exception.
TEST_F(Clasificacion, MissingRaceIsRefusedAndNothingIsStored) {
    llegada(u"a"_s, 1000);
    const clasificacion::Resultado r =
        clasificacion::Concurso1::ClasificarConcurso(pal(), u"C9"_s, parametros());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

// One race that fails must not stop the season: C2 is named in fallidas and still counted in
// carreras, and C1 gets its places.
TEST_F(Clasificacion, SeasonReclassificationReportsTheRacesItCouldNotClassify) {
    carrera(10, 10);
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"C2"_s}, {u"copalomas"_s, 10}, {u"cociento"_s, 10}});
    llegada(u"a"_s, 1500);
    llegada(u"b"_s, 1500, 300000, u"2"_s, u"09:00:00"_s);
    // A row whose stored code has blanks around it belongs to its race.
    insertar(u"coldeta"_s, {{u"codigo"_s, u" C1"_s},
                            {u"anilla"_s, u"c"_s},
                            {u"comprobacion"_s, u"11:00:00"_s},
                            {u"velocidad"_s, 100},
                            {u"distancia"_s, 300000}});
    // A distance no long integer holds makes C2's summary fail.
    insertar(u"coldeta"_s, {{u"codigo"_s, u"C2"_s},
                            {u"anilla"_s, u"z"_s},
                            {u"comprobacion"_s, u"10:00:00"_s},
                            {u"velocidad"_s, 1000},
                            {u"distancia"_s, 1e12},
                            {u"provi"_s, 9}});
    QList<int> avance;
    const clasificacion::ResultadoTemporada t = clasificacion::ReclasificarConcursos(
        pal(), parametros(), [&](int v, int) { avance.append(v); });
    EXPECT_EQ(t.carreras, 2);
    EXPECT_EQ(t.fallidas, QStringList{u"C2"_s});
    // The 9 stored beforehand is still there, so the failure of C2 leaves no new place behind.
    EXPECT_EQ(deAnilla(u"z"_s, u"provi"_s).toInt(), 9);
    // Equal speeds: the earlier check time first; beyond k " ".
    EXPECT_EQ(deAnilla(u"b"_s, u"provi"_s).toInt(), 1);
    // The prize count is 1, but a has the speed of b and so shares the prize despite its later
    // check time.
    EXPECT_EQ(deAnilla(u"a"_s, u"veinte"_s).toString(), u"S"_s);
    EXPECT_EQ(deAnilla(u"c"_s, u"provi"_s).toInt(), 3);
    // This reaches 3 only with the row whose code is stored with a leading blank.
    EXPECT_EQ(race(u"copalreales"_s).toInt(), 3);
    EXPECT_EQ(avance.last(), 3);
}

} // namespace

namespace {

// These entry points take the shared state instead of a Parametros, so the configuration row and
// recordset have to exist before the first call. They trim the race code and leave values in the
// state: the race's sector in campeonato and the current race in reloj.
TEST_F(Clasificacion, StateEntryPointsKeepWhatOtherWindowsRead) {
    state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
    state().dbConfig.execute(u"create table config (confano text(4), confdesE text(1), "
                             u"zczs text(1), tcampto text(1))"_s);
    state().dbConfig.execute(u"insert into config values ('2022', 'D', 'N', 'P')"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    state().TipoInstalacion = core::Instalacion::Federacion;
    carrera(10, 10);
    pal().execute(u"update concurso set nsector = '4' where cocodigo = 'C1'"_s);
    llegada(u"a"_s, 1000);

    ASSERT_TRUE(clasificacion::Concurso1::ClasificarConcurso(state(), u" C1 "_s).ok);
    EXPECT_EQ(state().campeonato.NSectorConcurso, 4);

    // The X is a race left from before. A blank code is no error but clears it; a real code then
    // replaces it, without its trailing blank.
    state().reloj.ConcursoReloj = u"X"_s;
    EXPECT_TRUE(clasificacion::DatosConcur::ClasificarConcurso(state(), u"  "_s, u"V"_s).ok);
    EXPECT_EQ(state().reloj.ConcursoReloj, QString());
    ASSERT_TRUE(clasificacion::DatosConcur::ClasificarConcurso(state(), u"C1 "_s, u"V"_s).ok);
    EXPECT_EQ(state().reloj.ConcursoReloj, u"C1"_s);
    // The V comes from the call, not from the P of the configuration row.
    EXPECT_EQ(deAnilla(u"a"_s, u"mcampto"_s).toString(), u"V"_s);
}

} // namespace
