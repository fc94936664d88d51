/*
 * Adapts the shared flight rule to staged arrivals: the race's times are prepared once as minutes,
 * then passed in for each pigeon.
 */
#include "clocks/arrivals/VueloImportacion.h"

#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace llegadas {

flight::MinutosConcurso PrepararHorasImportacion(const ContextoCarrera& c) {
    return flight::prepararHorasConcurso({c.hora, c.amanecer, c.atardecer, c.dias, {}, {}});
}

flight::Vuelo CalcularTiempoVueloImportacion(const flight::MinutosConcurso& m,
                                             const QString& tcomprob, const QString& tdia,
                                             double tdistancia, flight::TiempoNegativo negativo) {
    // The 0 after the day is the clock deviation, which a staged arrival does not have.
    flight::Vuelo v =
        flight::calcularTiempoVuelo(m, tcomprob, flight::LecturaLlegada::SegundosDosCifras, tdia, 0,
                                    tdistancia, flight::VarianteVuelo::Importacion, negativo);
    // Under ConVelocidad a time of -5 goes back as calculated, but a time of exactly 0 is still
    // zeroed.
    if (v.tiempoNoPositivo && !(negativo == flight::TiempoNegativo::ConVelocidad && v.tiempo < 0)) {
        // No speed for a pigeon that flew no time: the row stores zeros, as
        // the clock stores do.
        v.tiempo = 0;
        v.textoTiempo = vb::Format(0.0, u"0.00"_s);
        v.tiempoGuardado = 0;
    }
    return v;
}

} // namespace llegadas
