#include "venue/common/VueloColombodromo.h"

#include "clocks/arrivals/VueloImportacion.h"
#include "platform/vb/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace colombodromo {

flight::MinutosConcurso PrepararHorasReloj(const HorasReloj& h) {
    llegadas::ContextoCarrera c;
    c.hora = h.Txt_hora;
    c.dias = std::trunc(vb::Val(h.Text11));
    c.amanecer = h.Text12;
    c.atardecer = h.Text13;
    return llegadas::PrepararHorasImportacion(c);
}

flight::Vuelo CalcularTiempoVueloReloj(const flight::MinutosConcurso& m, const QString& lcomprob,
                                       const QString& ldia, const QString& distancia) {
    // A time that reads no minute at all ("0:00:00") is no arrival either.
    const bool cero =
        flight::minutosLlegada(lcomprob, flight::LecturaLlegada::SegundosDosCifras) <= 0;
    return llegadas::CalcularTiempoVueloImportacion(m, cero ? u"00:00:00"_s : lcomprob, ldia,
                                                    vb::Val(distancia),
                                                    flight::TiempoNegativo::ConVelocidad);
}

} // namespace colombodromo
