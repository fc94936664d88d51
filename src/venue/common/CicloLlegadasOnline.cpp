#include "venue/common/CicloLlegadasOnline.h"

#include "core/ProgramState.h"

namespace colombodromo {

ResultadoCiclo CicloLlegadasOnline(ProgramState& s, const PaseEnVivo& pase) {
    // Nothing is published yet: a pass lists no arrival.
    ResultadoCiclo r;
    // The owners' notices of the race's pending rows (a Deroru training
    // sends none).
    if (s.dbColombodromo.isOpen() &&
        !(pase.ventana == Ventana::Deroru && pase.marco.entrenamiento)) {
        r.avisos = avisarLlegadas(s, pase.ventana, pase.marco.codigo, pase.cartero);
    }
    return r;
}

} // namespace colombodromo
