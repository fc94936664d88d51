/*
 * Takes the race frame's texts to the clock import's flight rule in steps: the boxes become a
 * timetable, the timetable becomes minutes, and one set of minutes then serves for each pigeon's
 * time and speed. Nothing is kept between calls.
 */
#include "venue/common/VueloColombodromo.h"

#include "clocks/arrivals/VueloImportacion.h"
#include "platform/vb/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace colombodromo {

flight::HorarioConcurso horarioReloj(const HorasReloj& h) {
    // The days lose any fraction: 2.9 counts as 2.
    return {h.Txt_hora, h.Text12, h.Text13, std::trunc(vb::Val(h.Text11)), {}, {}};
}

flight::MinutosConcurso PrepararHorasReloj(const HorasReloj& h) {
    const flight::HorarioConcurso horario = horarioReloj(h);
    llegadas::ContextoCarrera c;
    c.hora = horario.suelta;
    c.dias = horario.dias;
    c.amanecer = horario.amanecer;
    c.atardecer = horario.atardecer;
    return llegadas::PrepararHorasImportacion(c);
}

flight::Vuelo CalcularTiempoVueloReloj(const flight::MinutosConcurso& m, const QString& lcomprob,
                                       const QString& ldia, const QString& distancia) {
    // A time that reads no minute at all ("0:00:00") is no arrival either.
    const bool cero =
        flight::minutosLlegada(lcomprob, flight::LecturaLlegada::SegundosDosCifras) <= 0;
    // "0:00:00" reads as 0 minutes and goes on as "00:00:00"; "14:05:30" passes unchanged.
    return llegadas::CalcularTiempoVueloImportacion(m, cero ? u"00:00:00"_s : lcomprob, ldia,
                                                    vb::Val(distancia),
                                                    flight::TiempoNegativo::ConVelocidad);
}

} // namespace colombodromo
