/*
 * Checks the flight time and speed worked out for a staged arrival from the race's release, days,
 * sunrise and sunset. Each race context is first turned into minutes by PrepararHorasImportacion,
 * and the result is passed with the arrival to CalcularTiempoVueloImportacion. The cases sit on
 * and around the limits where an arrival is moved or a night is taken off.
 */
#include "clocks/arrivals/VueloImportacion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using llegadas::CalcularTiempoVueloImportacion;
using llegadas::ContextoCarrera;
using llegadas::PrepararHorasImportacion;

namespace {

// The release is fixed at 07:30, minute 450 of the day. Empty sun times stand for a race that
// stores none.
ContextoCarrera carrera(double dias, const QString& amanecer = u"06:40"_s,
                        const QString& atardecer = u"21:10"_s) {
    ContextoCarrera c;
    c.hora = u"07:30"_s;
    c.dias = dias;
    c.amanecer = amanecer;
    c.atardecer = atardecer;
    return c;
}

// Release 07:30, sunrise 06:40, sunset 21:10: a night of 510 minutes.
TEST(VueloImportacion, FlightTimeAndSpeedOfAStagedArrival) {
    // An arrival after 21:40 on day 1 counts as 21:40, which is 1300 - 450 = 850 minutes. One at
    // or before 06:10 on day 2 counts one second more, 850 + 1/60. Distances are rounded to whole
    // metres, halves to the even one: 250300.5 gives 250300 / 105.5 = 2372,5118 and 250301.5 gives
    // 250302 / 105.5 = 2372,5308.
    struct Caso {
        const char* que;
        ContextoCarrera c;
        QString hora, dia;
        double distancia;
        double tiempo;
        QString texto, velocidad;
    } const casos[] = {
        {"inside the day", carrera(2), u"09:15:30"_s, u"1"_s, 600432.4, 105.5, u"105,50"_s,
         u"5691,2986"_s},
        {"after sunset + 30 on day 1", carrera(2), u"22:05:00"_s, u"1"_s, 850, 850, u"850,00"_s,
         u"1,0000"_s},
        {"exactly sunset + 30 counts as it is", carrera(2), u"21:40:00"_s, u"1"_s, 850, 850,
         u"850,00"_s, u"1,0000"_s},
        {"before sunrise - 30 on day 2", carrera(2), u"05:50:00"_s, u"2"_s, 0, 850 + 1.0 / 60,
         u"850,02"_s, u"0,0000"_s},
        {"exactly sunrise - 30", carrera(2), u"06:10:00"_s, u"2"_s, 0, 850 + 1.0 / 60, u"850,02"_s,
         u"0,0000"_s},
        {"day 3 loses two nights", carrera(2), u"09:15:30"_s, u"3"_s, 0, 105.5 + 2 * (1440 - 510),
         u"1965,50"_s, u"0,0000"_s},
        {"half metre to the even one below", carrera(2), u"09:15:30"_s, u"1"_s, 250300.5, 105.5,
         u"105,50"_s, u"2372,5118"_s},
        {"half metre to the even one above", carrera(2), u"09:15:30"_s, u"1"_s, 250301.5, 105.5,
         u"105,50"_s, u"2372,5308"_s},
        {"one-day race: its own sunset, no night", carrera(1), u"22:05:00"_s, u"1"_s, 850, 850,
         u"850,00"_s, u"1,0000"_s},
        {"one-day race without sun: nothing moved", carrera(1, {}, {}), u"22:05:00"_s, u"1"_s, 875,
         875, u"875,00"_s, u"1,0000"_s},
        {"not arrived", carrera(2), u" "_s, u" "_s, 1000, 0, u"0,00"_s, u"0,0000"_s},
        {"at the release: zeros", carrera(2), u"07:30:00"_s, u"1"_s, 1000, 0, u"0,00"_s,
         u"0,0000"_s},
        {"before the release: zeros", carrera(2), u"07:00:00"_s, u"1"_s, 1000, 0, u"0,00"_s,
         u"0,0000"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        const flight::Vuelo v = CalcularTiempoVueloImportacion(PrepararHorasImportacion(k.c),
                                                               k.hora, k.dia, k.distancia);
        // The tolerance is far below one second, 1/60 of a minute, so the extra second of the
        // morning cases is really tested.
        EXPECT_NEAR(v.tiempo, k.tiempo, 1e-9);
        EXPECT_EQ(v.textoTiempo, k.texto);
        EXPECT_EQ(v.textoVelocidad, k.velocidad);
    }
}

// Each race brings its whole context: a one-day race after a two-day one
// has no night and the sunrise and sunset it stores.
TEST(VueloImportacion, NothingComesOverFromAnEarlierRace) {
    const flight::MinutosConcurso antes = PrepararHorasImportacion(carrera(2));
    EXPECT_DOUBLE_EQ(antes.noche, 510);
    // The limit is now 20:30, so the arrival counts 1230 - 450 = 780 minutes. Had the earlier
    // race's limit of 21:40 remained, 20:45 would have stayed as it is and given 795.
    const flight::MinutosConcurso m = PrepararHorasImportacion(carrera(1, u"05:00"_s, u"20:00"_s));
    EXPECT_DOUBLE_EQ(m.noche, 0);
    // 20:45 is past this race's sunset + 30: counted at 20:30.
    EXPECT_DOUBLE_EQ(CalcularTiempoVueloImportacion(m, u"20:45:00"_s, u"1"_s, 1).tiempo,
                     20 * 60 + 30 - 450);
}

} // namespace
