/*
 * Hands the rows of the Benzing list to the shared clock store, together with the Benzing profile
 * for the chosen designation.
 */
#include "clocks/benzing/GrabarBenzing.h"

using namespace Qt::StringLiterals;

namespace relojes {

QList<LlegadaReloj> llegadasBenzing(const QList<FilaBenzing>& filas) {
    QList<LlegadaReloj> l;
    l.reserve(filas.size());
    for (const FilaBenzing& f : filas) {
        // Filled by position, so the order must follow LlegadaReloj's fields; orden, sx and observ
        // are not passed on.
        l << LlegadaReloj{f.pais, f.anilla, f.comprobacion, f.dia, f.carrera, f.rosor};
    }
    return l;
}

ResultadoGrabacion grabarListaBenzing(db::Database& pal, const QList<FilaBenzing>& filas,
                                      const ContextoGrabacion& c, bool designacion) {
    return GrabarLlegadasReloj(pal, llegadasBenzing(filas), c, perfilBenzing(designacion));
}

QString textoGrabadas(int grabadas) {
    return u"Palomas Grabadas: "_s + QString::number(grabadas);
}

} // namespace relojes
