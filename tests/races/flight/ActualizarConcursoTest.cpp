/*
 * Exercises the recalculation of a whole race, in which ActualizarConcurso goes through the race's
 * pigeon rows and rewrites them together with the club and race totals. A test stores clubs,
 * members and rows, runs it with parametros and reads single columns back by ring or by condition.
 * The run repairs stored data, counts pigeons and members, and derives distance, flight time and
 * speed from the member's loft and the club's conditions. An arrival that cannot be read as a time
 * ends the run with the database as it was before.
 */
#include "races/flight/ActualizarConcurso.h"
#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;

namespace {

class RecalculoConcurso : public CarreraTest {
protected:
    // The defaults stand for a club installation in season 2018 outside Brezalia, the combination
    // in which a row without a designation gets the empty mark.
    flight::ParametrosRecalculo parametros(int ano = 2018, const QString& comunidad = u"Otra"_s,
                                           bool federacion = false) {
        flight::ParametrosRecalculo p;
        p.codigo = u"C1"_s;
        p.ano = ano;
        p.comunidad = comunidad;
        p.zczs = u"N"_s;
        p.federacion = federacion;
        return p;
    }
    // Club 0001 is complete, but its stored counts of 9 are deliberately out of date, so a test
    // can tell whether they were rewritten. Club 0002 has neither zone nor conditions, and its two
    // members have no coordinates; they cover the fallbacks.
    void clubesYSocios() {
        insertar(u"club"_s,
                 {{u"ccodigo"_s, u"0001"_s}, {u"ntipo"_s, u"Normal"_s}, {u"czona"_s, u"3"_s}});
        insertar(u"club"_s, {{u"ccodigo"_s, u"0002"_s}, {u"ntipo"_s, u"Normal"_s}});
        insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pctice"_s, u"10:00"_s},
                                {u"pcrema"_s, u"48:00"_s},
                                {u"pcnsocio"_s, 9},
                                {u"pcpaloma"_s, 9}});
        insertar(u"socios"_s, {{u"slicencia"_s, u"100"_s},
                               {u"sclub"_s, u"0001"_s},
                               {u"sordenada"_s, 2000},
                               {u"sabcisa"_s, 1000},
                               {u"grupon"_s, u"A"_s}});
        insertar(u"socios"_s, {{u"slicencia"_s, u"200"_s}, {u"sclub"_s, u"0002"_s}});
        insertar(u"socios"_s, {{u"slicencia"_s, u"300"_s}, {u"sclub"_s, u"0002"_s}});
    }
};

TEST_F(RecalculoConcurso, RecountsRepairsAndRecomputesEveryRow) {
    clubesYSocios();
    // Member 100: three rows in club 0001.
    fila({{u"socio"_s, u"100"_s},
          {u"club"_s, u"0001"_s},
          {u"anilla"_s, u"26-1"_s},
          {u"comprobacion"_s, u"08:15:30"_s},
          {u"dia"_s, u"2"_s},
          {u"nreloj"_s, u"1"_s},
          {u"desviacion1"_s, -120},
          {u"cesta"_s, u"4"_s}});
    // An arrival of 00:00:00 means not arrived. The row is filled with leftovers of an earlier
    // calculation, so the test can see that they are all cleared.
    fila({{u"socio"_s, u"100"_s},
          {u"club"_s, u"0001"_s},
          {u"anilla"_s, u"26-2"_s},
          {u"comprobacion"_s, u"00:00:00"_s},
          {u"dia"_s, u"1"_s},
          {u"veinte"_s, u"S"_s},
          {u"coeficiente"_s, 1.5},
          {u"provi"_s, 3},
          {u"desid"_s, u"D"_s},
          {u"desip"_s, u"P"_s},
          {u"desir"_s, u"R"_s},
          {u"tireal"_s, 99},
          {u"velocidad"_s, 99},
          {u"cesta"_s, u"4"_s}});
    // The ring has a doubled dash and the basket is blank. Once repaired, the ring equals one that
    // member 200 also has; both rows stay and both are counted.
    fila({{u"socio"_s, u"100"_s},
          {u"club"_s, u"0001"_s},
          {u"anilla"_s, u"12--3456"_s},
          {u"cesta"_s, u"  "_s}});
    // Club 0002 has no conditions: members 200 (three rows, one stored under
    // another club) and 300 (two rows); their lofts have no coordinates.
    fila({{u"socio"_s, u"200"_s},
          {u"club"_s, u"0002"_s},
          {u"anilla"_s, u"26-4"_s},
          {u"comprobacion"_s, u"10:15:30.50"_s},
          {u"dia"_s, u"1"_s},
          {u"distancia"_s, 5000},
          {u"nreloj"_s, u"2"_s},
          {u"desviacion2"_s, 0}});
    // The club stored in a row gives way to the club in the member's record, so this pigeon is
    // counted for 0002 and not for 9999.
    fila({{u"socio"_s, u"200"_s}, {u"club"_s, u"9999"_s}, {u"anilla"_s, u"26-5"_s}});
    fila({{u"socio"_s, u"200"_s}, {u"club"_s, u"0002"_s}, {u"anilla"_s, u"12-3456"_s}});
    fila({{u"socio"_s, u"300"_s}, {u"club"_s, u"0002"_s}, {u"anilla"_s, u"26-7"_s}});
    fila({{u"socio"_s, u"300"_s}, {u"club"_s, u"0002"_s}, {u"anilla"_s, u"26-8"_s}});

    QList<std::pair<int, int>> avances;
    const flight::ResultadoRecalculo r =
        flight::Concurso1::ActualizarConcurso(pal(), parametros(), [&](int v, int m) {
            avances.append({v, m});
        });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.filas, 8);
    // Progress ends one step above the eight rows, with value and maximum equal, so a progress bar
    // comes out full.
    EXPECT_EQ(avances.last(), std::make_pair(9, 9));
    EXPECT_EQ(valor(u"concurso"_s, u"copalreales"_s, u"cocodigo = 'C1'"_s).toInt(), 8);

    // Basket counts per member and per club.
    EXPECT_EQ(deAnilla(u"26-1"_s, u"palenv"_s).toInt(), 3);
    EXPECT_EQ(deAnilla(u"26-4"_s, u"palenv"_s).toInt(), 3);
    EXPECT_EQ(deAnilla(u"26-7"_s, u"palenv"_s).toInt(), 2);
    EXPECT_EQ(deAnilla(u"26-5"_s, u"club"_s).toString(), u"0002"_s);
    EXPECT_EQ(valor(u"palclub"_s, u"pcpaloma"_s, u"pcclub = '0001'"_s).toInt(), 3);
    EXPECT_EQ(valor(u"palclub"_s, u"pcnsocio"_s, u"pcclub = '0001'"_s).toInt(), 1);
    // Club 0002 had no conditions row, so the run adds one. It counts members 200 and 300 once
    // each, and 3 + 2 = 5 pigeons, including the one moved from club 9999.
    EXPECT_EQ(valor(u"palclub"_s, u"pcnsocio"_s, u"pcclub = '0002'"_s).toInt(), 2);
    EXPECT_EQ(valor(u"palclub"_s, u"pcpaloma"_s, u"pcclub = '0002'"_s).toInt(), 5);
    EXPECT_EQ(valor(u"palclub"_s, u"pctice"_s, u"pcclub = '0002'"_s).toString(), u"10:00"_s);
    EXPECT_EQ(valor(u"palclub"_s, u"pcrema"_s, u"pcclub = '0002'"_s).toString(), u"48:00"_s);

    // Clean-up: ring, basket, arrival.
    EXPECT_EQ(deAnilla(u"12-3456"_s, u"cesta"_s).toString(), u"0"_s); // was 12--3456
    // Two rows now carry this ring; club 0001 shows that the row read here is the repaired one of
    // member 100.
    EXPECT_EQ(valor(u"coldeta"_s, u"club"_s, u"anilla = '12-3456'"_s).toString(), u"0001"_s);
    EXPECT_EQ(deAnilla(u"26-1"_s, u"cesta"_s).toString(), u"4"_s);
    // The text columns must be null or empty, while the numeric ones below must read as 0. Rows
    // without an arrival thus keep no old result.
    for (const char16_t* c : {u"comprobacion", u"dia", u"veinte", u"desid", u"desip", u"desir"}) {
        EXPECT_EQ(deAnilla(u"26-2"_s, QString::fromUtf16(c)).toString(), QString())
            << QString::fromUtf16(c).toStdString();
    }
    for (const char16_t* c : {u"coeficiente", u"provi", u"tireal", u"velocidad"}) {
        EXPECT_EQ(deAnilla(u"26-2"_s, QString::fromUtf16(c)).toDouble(), 0)
            << QString::fromUtf16(c).toStdString();
    }

    // The worked example over a loft at 2000 / 1000: the distance stored whole,
    // the speed over its whole metres.
    EXPECT_NEAR(deAnilla(u"26-1"_s, u"distancia"_s).toDouble(), 1414.2135623, 1e-6);
    EXPECT_DOUBLE_EQ(deAnilla(u"26-1"_s, u"tireal"_s).toDouble(), 1006.97);
    // 1414 / 1006.97 is 1.4042; with the fraction of the distance it would be 1.4044.
    EXPECT_DOUBLE_EQ(deAnilla(u"26-1"_s, u"velocidad"_s).toDouble(), 1.4042);
    // The group is the club's zone followed by the member's own letter, 3 and A. The member has no
    // regional letter, so grupor is the zone alone.
    EXPECT_EQ(deAnilla(u"26-1"_s, u"grupon"_s).toString(), u"3A"_s);
    EXPECT_EQ(deAnilla(u"26-1"_s, u"grupor"_s).toString(), u"3"_s);
    EXPECT_EQ(deAnilla(u"26-1"_s, u"nasofe"_s).toString(), u"N"_s);
    // A loft without coordinates keeps its distance; a point fraction of the
    // seconds counts; a club without conditions computes with 10:00 / 48:00.
    EXPECT_DOUBLE_EQ(deAnilla(u"26-4"_s, u"distancia"_s).toDouble(), 5000);
    // From the 07:00 release to 10:15:30.50 is 195.5083 minutes, stored as 195.51. The speed
    // divides by the unrounded time: 5000 / 195.5083 = 25.5744, whereas 195.51 would give 25.5741.
    EXPECT_DOUBLE_EQ(deAnilla(u"26-4"_s, u"tireal"_s).toDouble(), 195.51);
    EXPECT_DOUBLE_EQ(deAnilla(u"26-4"_s, u"velocidad"_s).toDouble(), 25.5744);
    EXPECT_EQ(deAnilla(u"26-4"_s, u"desigc"_s).toString(), QString());
}

TEST_F(RecalculoConcurso, EmptyDesignationMarkFromSeason2018OutsideBrezalia) {
    struct {
        int ano;
        QString comunidad;
        bool nulo;
    } const casos[] = {
        {2018, u"Otra"_s, false}, {2018, u"Brezalia"_s, true}, {2017, u"Otra"_s, true}};
    for (const auto& c : casos) {
        // The cases share one database, so the row of the previous case has to go before the same
        // ring is stored again.
        pal().execute(u"delete from coldeta"_s);
        fila({{u"socio"_s, u"1"_s}, {u"anilla"_s, u"26-1"_s}});
        ASSERT_TRUE(
            flight::Concurso1::ActualizarConcurso(pal(), parametros(c.ano, c.comunidad)).ok);
        const QVariant d = deAnilla(u"26-1"_s, u"desigc"_s);
        // Null and the empty string both read as an empty text, so isNull is what tells the mark
        // from no mark.
        EXPECT_EQ(d.isNull(), c.nulo) << c.ano << " " << c.comunidad.toStdString();
        EXPECT_EQ(d.toString(), QString());
    }
}

TEST_F(RecalculoConcurso, TheInstallationKindChoosesTheFederationRules) {
    EXPECT_FALSE(esInstalacionFederacion(state())); // a club's until start-up reads it
    // The kind is set in the shared state and reaches the recalculation through
    // parametrosRecalculo, not through an argument of the caller.
    state().TipoInstalacion = core::Instalacion::Federacion;
    EXPECT_TRUE(esInstalacionFederacion(state()));
    EXPECT_TRUE(flight::parametrosRecalculo(state(), u"C1"_s).federacion);
    state().TipoInstalacion = core::Instalacion::Club;
    EXPECT_FALSE(flight::parametrosRecalculo(state(), u"C1"_s).federacion);
}

TEST_F(RecalculoConcurso, FederationLooksLicencesOfAnOrdinaryClubUpWithoutTheirLetter) {
    insertar(u"club"_s, {{u"ccodigo"_s, u"0003"_s}, {u"ntipo"_s, u"Normal"_s}});
    insertar(u"socios"_s, {{u"slicencia"_s, u"4071"_s},
                           {u"sclub"_s, u"0003"_s},
                           {u"sordenada"_s, 2000},
                           {u"sabcisa"_s, 1000}});
    // The three spellings mean the same member, who is stored as 4071. Under federation rules the
    // letter and a dash after it are dropped before the lookup; under club rules the text must
    // match as it stands.
    const QStringList licencias{u"B4071"_s, u"B-4071"_s, u"4071"_s};
    for (const bool federacion : {true, false}) {
        pal().execute(u"delete from coldeta"_s);
        for (const QString& l : licencias) {
            // The licence doubles as the ring so that each row can be read back. The distance of 7
            // is a marker: it survives when no member is found and becomes 1414.2135 when the loft
            // is known.
            fila({{u"socio"_s, l}, {u"club"_s, u"0003"_s}, {u"anilla"_s, l}, {u"distancia"_s, 7}});
        }
        ASSERT_TRUE(
            flight::Concurso1::ActualizarConcurso(pal(), parametros(2018, u"Otra"_s, federacion))
                .ok);
        for (const QString& l : licencias) {
            const bool hallado = federacion || l == u"4071";
            EXPECT_NEAR(deAnilla(l, u"distancia"_s).toDouble(), hallado ? 1414.2135 : 7, 1e-4)
                << l.toStdString() << " federacion " << federacion;
        }
    }
}

TEST_F(RecalculoConcurso, ArrivalThatIsNoTimeStopsTheRunAndChangesNothing) {
    clubesYSocios();
    // This row is valid and would have its arrival and flight time cleared. It is stored ahead of
    // the bad one, so the test shows that work on good rows is not kept when a later arrival stops
    // the run.
    fila({{u"socio"_s, u"100"_s},
          {u"club"_s, u"0001"_s},
          {u"anilla"_s, u"26-1"_s},
          {u"comprobacion"_s, u"00:00:00"_s},
          {u"tireal"_s, 5}});
    fila({{u"socio"_s, u"300"_s},
          {u"club"_s, u"0002"_s},
          {u"anilla"_s, u"26-2"_s},
          {u"comprobacion"_s, u"1x:15:30"_s},
          {u"dia"_s, u"1"_s}});
    const flight::ResultadoRecalculo r = flight::Concurso1::ActualizarConcurso(pal(), parametros());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(u"1x:15:30"_s)) << r.error.toStdString();
    EXPECT_EQ(deAnilla(u"26-1"_s, u"comprobacion"_s).toString(), u"00:00:00"_s);
    EXPECT_EQ(deAnilla(u"26-1"_s, u"tireal"_s).toDouble(), 5);
    EXPECT_TRUE(deAnilla(u"26-1"_s, u"palenv"_s).isNull());
    EXPECT_EQ(valor(u"palclub"_s, u"pcnsocio"_s, u"pcclub = '0001'"_s).toInt(), 9);
    // The text is what the fixture returns when no row matches: the conditions row for club 0002
    // was not added either.
    EXPECT_EQ(valor(u"palclub"_s, u"pcclub"_s, u"pcclub = '0002'"_s).toString(), u"<no row>"_s);
    EXPECT_TRUE(valor(u"concurso"_s, u"copalreales"_s, u"cocodigo = 'C1'"_s).isNull());
}

TEST_F(RecalculoConcurso, FlightTimesOfZeroAreCountedForTheClosingNotice) {
    clubesYSocios();
    // The arrival equals the release at 07:00 on day 1, so the flight time is 0. Dividing by it is
    // impossible, so the speed becomes 0, the row is counted for the notice and the run still
    // succeeds.
    fila({{u"socio"_s, u"100"_s},
          {u"club"_s, u"0001"_s},
          {u"anilla"_s, u"26-1"_s},
          {u"comprobacion"_s, u"07:00:00"_s},
          {u"dia"_s, u"1"_s}});
    const flight::ResultadoRecalculo r = flight::Concurso1::ActualizarConcurso(pal(), parametros());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.tiemposNoPositivos, 1);
    EXPECT_EQ(deAnilla(u"26-1"_s, u"velocidad"_s).toDouble(), 0);
    EXPECT_FALSE(flight::avisoTiemposNoPositivos(r).isEmpty());
}

} // namespace
