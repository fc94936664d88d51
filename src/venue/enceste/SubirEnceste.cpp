/*
 * Runs the basketing list as one pass of the live cycle, turning its rows into the cycle's columns
 * and telling the caller of each stage through optional callbacks.
 */
#include "core/ProgramState.h"
#include "venue/common/CicloLlegadasOnline.h"
#include "venue/enceste/ListaEnceste.h"

using namespace Qt::StringLiterals;

namespace colombodromo {

ResultadoCiclo SubirEnceste(ProgramState& s, const PaseEnVivo& pase) {
    const auto aviso = [&](const QString& t) {
        if (pase.aviso) {
            pase.aviso(t);
        }
    };
    ResultadoCiclo r;
    aviso(u"Leyendo el Archivo"_s);
    const LecturaEnceste l =
        leerEnceste(s.dbPal, s.files(), pase.archivo, [&](int linea, int lineas) {
            if (pase.avance) {
                // The total is one more than the lines, so a file of 10 ends at 10 of 11.
                pase.avance(linea, lineas + 1);
            }
        });
    if (l.fin != LecturaEnceste::Fin::Leida) {
        return r;
    }
    aviso(u"Subiendo a la Web"_s);
    for (const FilaEnceste& f : l.filas) {
        // The empty third column keeps the owner in the fourth.
        r.filas.append({u" "_s, {f.pais, f.anilla, QString(), f.socio}});
    }
    if (!r.filas.isEmpty()) {
        r.leidas = QString::number(r.filas.size()) + u" Palomas Leidas"_s;
    }
    aviso(u"Proceso Terminado"_s);
    return r;
}

} // namespace colombodromo
