/*
 * Checks the recompute of a stored race by writing detail rows, running ActualizarConcurso and
 * reading the columns back. The first test mixes arrived and not arrived rows of two clubs, one
 * with conditions in palclub and one without. The second asks for a race that does not exist.
 */
#include "races/flight/ActualizarConcurso.h"
#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;

namespace {

using RecalculoEdicion = CarreraTest;

TEST_F(RecalculoEdicion, RecomputesArrivedRowsOnlyWithTheirClubsConditions) {
    insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                            {u"pcclub"_s, u"0001"_s},
                            {u"pctice"_s, u"10:00"_s},
                            {u"pcrema"_s, u"48:00"_s}});
    pal().execute(u"update concurso set conasofe = 'F' where cocodigo = 'C1'"_s);
    // Seconds after the second digit are not counted: 10:15:30.50 reads 615.5.
    fila({{u"club"_s, u"0001"_s},
          {u"socio"_s, u"1"_s},
          {u"anilla"_s, u"a"_s},
          {u"comprobacion"_s, u"10:15:30.50"_s},
          {u"dia"_s, u"1"_s},
          {u"ordenadas"_s, 2000},
          {u"abcisas"_s, 1000},
          {u"nasofe"_s, u"N"_s}});
    // The stale results 5, 6 and 7 would show at once if a row without arrival were recomputed.
    for (const QString& sin : {u"00:00:00"_s, u""_s}) {
        fila({{u"club"_s, u"0001"_s},
              {u"socio"_s, u"2"_s},
              {u"anilla"_s, QString(u"no"_s + sin)},
              {u"comprobacion"_s, sin},
              {u"tireal"_s, 5},
              {u"velocidad"_s, 6},
              {u"distancia"_s, 7},
              {u"nasofe"_s, u"N"_s}});
    }
    fila({{u"club"_s, u"0001"_s},
          {u"socio"_s, u"3"_s},
          {u"anilla"_s, u"blanco"_s},
          {u"comprobacion"_s, u" "_s},
          {u"tireal"_s, 5}});
    // Club 0002 has no conditions: one notice for the club, and 12:00 / 48:00.
    fila({{u"club"_s, u"0002"_s},
          {u"socio"_s, u"4"_s},
          {u"anilla"_s, u"b"_s},
          {u"comprobacion"_s, u"09:00:00"_s},
          {u"dia"_s, u"1"_s},
          {u"distancia"_s, 12000},
          {u"nreloj"_s, u"2"_s},
          {u"desviacion2"_s, -120}});
    fila({{u"club"_s, u"0002"_s}, {u"socio"_s, u"5"_s}, {u"anilla"_s, u"c"_s}});

    const flight::ResultadoRecalculo r = flight::Concursos::ActualizarConcurso(pal(), u"C1"_s);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Counts rows with and without arrival: a, the two "no" rows, blanco, b and c.
    EXPECT_EQ(r.filas, 6);
    EXPECT_EQ(valor(u"concurso"_s, u"copalreales"_s, u"cocodigo = 'C1'"_s).toInt(), 6);
    // Rows b and c both belong to club 0002, yet it is named once.
    EXPECT_EQ(r.clubesSinCondiciones, QStringList{u"0002"_s});

    // Both coordinates lie 1000 from the release point, so the distance is the root of 2,000,000.
    // The time is 615.5 - 420 = 195.5, and the speed takes whole metres: 1414 / 195.5 = 7.2327.
    EXPECT_NEAR(deAnilla(u"a"_s, u"distancia"_s).toDouble(), 1414.2135623, 1e-6);
    EXPECT_DOUBLE_EQ(deAnilla(u"a"_s, u"tireal"_s).toDouble(), 195.5);
    EXPECT_DOUBLE_EQ(deAnilla(u"a"_s, u"velocidad"_s).toDouble(), 7.2327);
    // The race's kind, set to F above, replaces the row's own N.
    EXPECT_EQ(deAnilla(u"a"_s, u"nasofe"_s).toString(), u"F"_s);
    for (const QString& sin : {u"00:00:00"_s, u""_s}) {
        EXPECT_EQ(deAnilla(u"no" + sin, u"tireal"_s).toDouble(), 5);
        EXPECT_EQ(deAnilla(u"no" + sin, u"velocidad"_s).toDouble(), 6);
        EXPECT_EQ(deAnilla(u"no" + sin, u"distancia"_s).toDouble(), 7);
        EXPECT_EQ(deAnilla(u"no" + sin, u"nasofe"_s).toString(), u"N"_s);
    }
    // A check time of blanks is emptied, while the old flight time stays.
    EXPECT_EQ(deAnilla(u"blanco"_s, u"comprobacion"_s).toString(), QString());
    EXPECT_EQ(deAnilla(u"blanco"_s, u"tireal"_s).toDouble(), 5);
    // T.Cesta 12:00 enters the correction: 120 + 2 * 840 / 2880.
    EXPECT_DOUBLE_EQ(deAnilla(u"b"_s, u"tireal"_s).toDouble(), 120.58);
    // Divides by the unrounded time, 12000 / 120.5833; the stored 120.58 would give 99.5190.
    EXPECT_DOUBLE_EQ(deAnilla(u"b"_s, u"velocidad"_s).toDouble(), 99.5162);
}

TEST_F(RecalculoEdicion, MissingRaceIsRefusedAndNothingChanges) {
    fila({{u"club"_s, u"0001"_s}, {u"anilla"_s, u"a"_s}, {u"comprobacion"_s, u" "_s}});
    const flight::ResultadoRecalculo r = flight::Concursos::ActualizarConcurso(pal(), u"C9"_s);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    // A run on an existing race empties such a time, so the blank that remains shows this row was
    // not changed.
    EXPECT_EQ(deAnilla(u"a"_s, u"comprobacion"_s).toString(), u" "_s);
}

} // namespace
