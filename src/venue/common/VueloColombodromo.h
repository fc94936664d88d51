#pragma once

// The flight time and speed of one pigeon read at a venue: the clock import's
// flight rule over the race frame's boxes (release, days, sunrise, sunset and
// the loft's whole-metre distance), with no clock deviation. An arrival read
// before the release keeps its negative time and speed, so the store and the
// live cycle can name it; exactly zero minutes of flight give speed 0.

#include "races/flight/TiempoVuelo.h"

#include <QString>

namespace colombodromo {

// The race frame's boxes the flight needs, as they show.
struct HorasReloj {
    QString Txt_hora; // release "hh:mm"
    QString Text11;   // race days
    QString Text12;   // sunrise "hh:mm"
    QString Text13;   // sunset "hh:mm"
};

// The boxes as the flight rule reads them: the days a whole number.
flight::HorarioConcurso horarioReloj(const HorasReloj& h);

// The race's minutes: release, sunrise, sunset and, for two days or more, the night.
flight::MinutosConcurso PrepararHorasReloj(const HorasReloj& h);

// One pigeon: `lcomprob` "hh:mm:ss" (empty, "00:00:00" or any time of 0
// minutes: no arrival, 0 and 0), `ldia` its race day, `distancia` the
// Txt_Distancia box.
flight::Vuelo CalcularTiempoVueloReloj(const flight::MinutosConcurso& m, const QString& lcomprob,
                                       const QString& ldia, const QString& distancia);

} // namespace colombodromo
