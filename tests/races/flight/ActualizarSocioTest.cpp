/*
 * Exercises the recalculation of one member's rows in a race, and the ring clean-up that goes with
 * it. ActualizarSocio copies the values of the member's frame into his rows and works out time and
 * speed from the schedule and the distance passed in. It writes nothing while basketing or when a
 * deviation is not a number.
 */
#include "races/flight/ActualizarSocio.h"
#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;

namespace {

class RecalculoSocio : public CarreraTest {
protected:
    // The numbers are text, as they would be typed, so the recalculation has to convert them; a
    // test can pass a text that does not convert.
    flight::FichaSocio ficha() {
        flight::FichaSocio f;
        f.codigo = u"C1"_s;
        f.socio = u"100"_s;
        f.fecha = u"10/05/2026"_s;
        f.club = u"0001"_s;
        f.nreloj = u"1"_s;
        f.desviacion1 = u"-120"_s;
        f.desviacion2 = u"0"_s;
        f.palenv = u"5"_s;
        f.palreg = u"1"_s;
        f.ordenadas = u"2000"_s;
        f.abcisas = u"1000"_s;
        f.huso = u"30"_s;
        f.grupon = u"A"_s;
        f.grupor = u"B"_s;
        f.grupos = u""_s;
        return f;
    }
    flight::HorarioConcurso horario() {
        return {u"07:00"_s, u"06:30"_s, u"21:00"_s, 2, u"10:00"_s, u"48:00"_s};
    }
    // Not arrived, and an arrival that reads as midnight.
    const QStringList sinVuelo{u"00:00:00"_s, u""_s, u" "_s, u"00:00:00,5"_s};
    void filas() {
        fila({{u"socio"_s, u"100"_s},
              {u"anilla"_s, u"08-0004711"_s},
              {u"comprobacion"_s, u"08:15:30"_s},
              {u"dia"_s, u"2"_s},
              {u"grupon"_s, u"3Z"_s}});
        for (int i = 0; i < sinVuelo.size(); ++i) {
            fila({{u"socio"_s, u"100"_s},
                  {u"anilla"_s, u"x%1"_s.arg(i)},
                  {u"comprobacion"_s, sinVuelo[i]},
                  {u"dia"_s, u"1"_s},
                  {u"tireal"_s, 99},
                  {u"velocidad"_s, 99}});
        }
        // A row of another member with a blank arrival, there to show that the run leaves it
        // alone.
        fila({{u"socio"_s, u"200"_s}, {u"anilla"_s, u"otro"_s}, {u"comprobacion"_s, u" "_s}});
    }
};

TEST_F(RecalculoSocio, EveryRowOfTheMemberTakesTheFrameAndIsRecomputed) {
    filas();
    const flight::ResultadoRecalculo r =
        flight::ActualizarSocio(pal(), true, ficha(), horario(), 350123.8, u"F"_s);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // One row that arrived and the four of sinVuelo; the row of member 200 is not counted.
    EXPECT_EQ(r.filas, 5);
    EXPECT_DOUBLE_EQ(deAnilla(u"08-4711"_s, u"tireal"_s).toDouble(), 1006.97);
    // The distance is cut to 350123 metres and divided by the unrounded time. Dividing by the
    // stored 1006.97 would give 347.6995.
    EXPECT_DOUBLE_EQ(deAnilla(u"08-4711"_s, u"velocidad"_s).toDouble(), 347.6998);
    EXPECT_DOUBLE_EQ(deAnilla(u"08-4711"_s, u"distancia"_s).toDouble(), 350123);
    EXPECT_EQ(deAnilla(u"08-4711"_s, u"grupon"_s).toString(), u"A"_s);
    EXPECT_EQ(deAnilla(u"08-4711"_s, u"mcampto"_s).toString(), u"F"_s);
    for (int i = 0; i < sinVuelo.size(); ++i) {
        const QString a = u"x%1"_s.arg(i);
        EXPECT_EQ(deAnilla(a, u"tireal"_s).toDouble(), 0) << a.toStdString();
        EXPECT_EQ(deAnilla(a, u"velocidad"_s).toDouble(), 0) << a.toStdString();
        EXPECT_EQ(deAnilla(a, u"desviacion1"_s).toDouble(), -120) << a.toStdString();
        EXPECT_EQ(deAnilla(a, u"palenv"_s).toInt(), 5) << a.toStdString();
    }
    // The blank arrival of this member is emptied, while the same blank in the other member's row
    // stays.
    EXPECT_EQ(deAnilla(u"x2"_s, u"comprobacion"_s).toString(), QString());
    EXPECT_EQ(deAnilla(u"otro"_s, u"comprobacion"_s).toString(), u" "_s);
}

TEST_F(RecalculoSocio, BasketingModeOrABadDeviationChangesNothing) {
    filas();
    // Doing nothing while basketing counts as success, unlike the unreadable deviation below. The
    // old group 3Z and the uncleaned ring prove that neither call wrote to the row.
    EXPECT_TRUE(flight::ActualizarSocio(pal(), false, ficha(), horario(), 1, u"F"_s).ok);
    flight::FichaSocio mala = ficha();
    mala.desviacion1 = u"abc"_s;
    const flight::ResultadoRecalculo r =
        flight::ActualizarSocio(pal(), true, mala, horario(), 1, u"F"_s);
    EXPECT_FALSE(r.ok) << r.error.toStdString();
    EXPECT_EQ(deAnilla(u"08-0004711"_s, u"grupon"_s).toString(), u"3Z"_s);
    EXPECT_EQ(deAnilla(u"x2"_s, u"comprobacion"_s).toString(), u" "_s);
}

// Leading zeros go from the number after the dash, but at least one digit stays: 08-0000 becomes
// 08-0. A letter among the digits, or a dash in another place, leaves the ring as it is.
TEST(AnillaSinCeros, OnlyADashThirdFollowedByDigitsIsRewritten) {
    const std::pair<QString, QString> casos[] = {
        {u"08-0004711"_s, u"08-4711"_s},
        {u"08-4711"_s, u"08-4711"_s},
        {u"08-0000"_s, u"08-0"_s},
        {u"08-00A47"_s, u"08-00A47"_s},
        {u"080004711"_s, u"080004711"_s},
        {u"B-0004711"_s, u"B-0004711"_s},
        {u""_s, u""_s},
    };
    for (const auto& [de, a] : casos) {
        EXPECT_EQ(flight::anillaSinCeros(de), a) << de.toStdString();
    }
}

} // namespace
