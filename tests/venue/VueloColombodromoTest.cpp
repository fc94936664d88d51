/*
 * Checks how a clock arrival becomes flight minutes and metres per minute with the night taken
 * out, and how both are written as text. PrepararHorasReloj turns a race's hours into minutes, and
 * CalcularTiempoVueloReloj takes that result with the arrival, the day number and the distance. An
 * arrival in the night counts as the close of the flying day or, the next morning, as the opening
 * plus one second, so the evening bird stays ahead. Races are also prepared one after another to
 * show that no night carries over.
 */
#include "venue/common/VueloColombodromo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace colombodromo;

namespace {

// Release 07:30, sunrise 06:45, sunset 21:15, three days, 487250 metres: the
// night is 510 minutes, the flying day 06:15 to 21:45.
const HorasReloj kTresDias{u"07:30"_s, u"3"_s, u"06:45"_s, u"21:15"_s};

// The time is in minutes and the speed in metres per minute; where llega is false both are
// expected to be 0.
struct Caso {
    const char* nombre;
    HorasReloj horas;
    QString llegada;
    QString dia;
    bool llega;
    double tiempo;
    double velocidad;
};

TEST(VueloColombodromo, FlightTimeAndSpeedOfEachArrival) {
    // Without sunrise and sunset there is no close to stop the count: 23:00 less 07:30 stays 930
    // minutes.
    const HorasReloj sinSol{u"07:30"_s, u"1"_s, QString(), QString()};
    // A release still showing its empty mask counts as midnight, so 13:05 gives 785 minutes.
    const HorasReloj sueltaVacia{u"__:__"_s, u"1"_s, u"06:45"_s, u"21:15"_s};
    // On day 2 the sum is 1440 plus the arrival, less the release and the night: 08:12:30 gives
    // 1440 + 492.5 - 450 - 510 = 972.5. An arrival at 05:10 is taken as 06:15, which gives 855,
    // and one second is added.
    const Caso casos[] = {
        {"inside the day", kTresDias, u"13:05:00"_s, u"1"_s, true, 335.0, 1454.4776},
        {"after sunset + 30", kTresDias, u"21:50:00"_s, u"1"_s, true, 855.0, 569.8830},
        {"exactly sunset + 30", kTresDias, u"21:45:00"_s, u"1"_s, true, 855.0, 569.8830},
        {"before dawn, day 2", kTresDias, u"05:10:00"_s, u"2"_s, true, 855.0 + 1.0 / 60, 569.8719},
        {"seconds, day 2", kTresDias, u"08:12:30"_s, u"2"_s, true, 972.5, 501.0283},
        {"before the release", kTresDias, u"06:40:00"_s, u"1"_s, true, -50.0, -9745.0},
        {"no sunrise or sunset", sinSol, u"23:00:00"_s, u"1"_s, true, 930.0, 523.9247},
        {"release __:__", sueltaVacia, u"13:05:00"_s, u"1"_s, true, 785.0, 620.7006},
        {"00:00:00", kTresDias, u"00:00:00"_s, u"1"_s, false, 0, 0},
        {"0:00:00", kTresDias, u"0:00:00"_s, u"1"_s, false, 0, 0},
        {"empty", kTresDias, QString(), u"1"_s, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const flight::Vuelo v =
            CalcularTiempoVueloReloj(PrepararHorasReloj(c.horas), c.llegada, c.dia, u"487250"_s);
        EXPECT_EQ(v.llegada, c.llega);
        EXPECT_NEAR(v.tiempo, c.tiempo, 1e-6);
        // The expected speeds are rounded to four decimals, so the tolerance is half of the last
        // one.
        EXPECT_NEAR(v.velocidad, c.velocidad, 5e-5);
    }
}

TEST(VueloColombodromo, TheTextsAndAZeroFlight) {
    const flight::Vuelo antes =
        CalcularTiempoVueloReloj(PrepararHorasReloj(kTresDias), u"06:40:00"_s, u"1"_s, u"487250"_s);
    EXPECT_EQ(antes.textoTiempo, u"-50,00"_s);
    EXPECT_EQ(antes.textoVelocidad, u"-9745,0000"_s);
    EXPECT_TRUE(antes.tiempoNoPositivo);

    const flight::Vuelo cero =
        CalcularTiempoVueloReloj(PrepararHorasReloj(kTresDias), u"07:30:00"_s, u"1"_s, u"487250"_s);
    // Landing at the very minute of the release is still an arrival, unlike an empty time, but
    // with no minutes to divide by the speed is 0.
    EXPECT_TRUE(cero.llegada);
    EXPECT_EQ(cero.tiempo, 0);
    EXPECT_EQ(cero.velocidad, 0);
    EXPECT_TRUE(cero.tiempoNoPositivo);

    const flight::Vuelo dia2 =
        CalcularTiempoVueloReloj(PrepararHorasReloj(kTresDias), u"05:10:00"_s, u"2"_s, u"487250"_s);
    // One second past 855 minutes is 855.0167, which two decimals round to 855,02.
    EXPECT_EQ(dia2.textoTiempo, u"855,02"_s);
    EXPECT_EQ(dia2.textoVelocidad, u"569,8719"_s);
}

TEST(VueloColombodromo, EachRaceItsOwnNight) {
    // A one-day race prepared after a three-day one has no night of its own.
    (void)PrepararHorasReloj(kTresDias);
    const HorasReloj unDia{u"07:30"_s, u"1"_s, u"06:45"_s, u"21:15"_s};
    const flight::MinutosConcurso m = PrepararHorasReloj(unDia);
    EXPECT_EQ(m.noche, 0);
    const flight::Vuelo v = CalcularTiempoVueloReloj(m, u"08:12:30"_s, u"2"_s, u"487250"_s);
    // Day 2 still adds its 1440 minutes, but with a night of 0 nothing is taken out.
    EXPECT_NEAR(v.tiempo, 42.5 + 1440, 1e-9);
    EXPECT_EQ(PrepararHorasReloj(kTresDias).noche, 510);
}

} // namespace

namespace {

// Release 07:00, sunrise 06:30, sunset 21:00, two days, 400000 metres: the
// flying day runs from 06:00 to 21:30, the night is 510 minutes.
TEST(VueloColombodromo, ARaceOfTwoDaysAsStaged) {
    const HorasReloj dosDias{u"07:00"_s, u"2"_s, u"06:30"_s, u"21:00"_s};
    const HorasReloj sinSol{u"07:00"_s, u"2"_s, QString(), QString()};
    const struct {
        const char* nombre;
        HorasReloj horas;
        QString llegada, dia;
        QString tiempo, velocidad;
        double minutos;
    } casos[] = {
        {"inside the day", dosDias, u"15:30:30"_s, u"1"_s, u"510,50"_s, u"783,5455"_s, 510.5},
        {"day 2", dosDias, u"08:00:00"_s, u"2"_s, u"990,00"_s, u"404,0404"_s, 990},
        {"after the close", dosDias, u"22:15:00"_s, u"1"_s, u"870,00"_s, u"459,7701"_s, 870},
        {"at the close", dosDias, u"21:30:00"_s, u"1"_s, u"870,00"_s, u"459,7701"_s, 870},
        {"before the opening", dosDias, u"05:00:00"_s, u"2"_s, u"870,02"_s, u"459,7613"_s,
         870 + 1.0 / 60},
        {"at the opening", dosDias, u"06:00:00"_s, u"2"_s, u"870,02"_s, u"459,7613"_s,
         870 + 1.0 / 60},
        {"no arrival", dosDias, u" "_s, u" "_s, u"0,00"_s, u"0,0000"_s, 0},
        {"before the release", dosDias, u"06:45:00"_s, u"1"_s, u"-15,00"_s, u"-26666,6667"_s, -15},
        {"at the release", dosDias, u"07:00:00"_s, u"1"_s, u"0,00"_s, u"0,0000"_s, 0},
        {"no sunrise or sunset", sinSol, u"23:00:00"_s, u"1"_s, u"960,00"_s, u"416,6667"_s, 960},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const flight::Vuelo v =
            CalcularTiempoVueloReloj(PrepararHorasReloj(c.horas), c.llegada, c.dia, u"400000"_s);
        // The minutes are compared as well as the text because two decimals cannot tell 870 + 1/60
        // from 870.02.
        EXPECT_NEAR(v.tiempo, c.minutos, 1e-9);
        EXPECT_EQ(v.textoTiempo, c.tiempo);
        EXPECT_EQ(v.textoVelocidad, c.velocidad);
    }
    // A race of one day read after the two-day one takes out no night.
    (void)PrepararHorasReloj(dosDias);
    const HorasReloj unDia{u"07:00"_s, u"1"_s, u"06:30"_s, u"21:00"_s};
    const flight::Vuelo v =
        CalcularTiempoVueloReloj(PrepararHorasReloj(unDia), u"08:00:00"_s, u"2"_s, u"400000"_s);
    EXPECT_NEAR(v.tiempo, 60 + 1440, 1e-9);
}

} // namespace
