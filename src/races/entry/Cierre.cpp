#include "races/entry/Cierre.h"

#include "core/ProgramState.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/flight/Recalculo.h"

using namespace Qt::StringLiterals;

namespace entrada {

QString clasificarAlCerrar(ProgramState& state, const QString& codigo, const QString& mcampto) {
    // Every close leaves the clock context on the code in the box, never on
    // the race of an earlier window.
    const QString c = codigo.trimmed();
    state.reloj.ConcursoReloj = c;
    try {
        // A code typed but never chosen names no race: there is nothing to classify.
        if (!c.isEmpty() &&
            state.dbPal
                .openRecordset(u"select cocodigo from concurso where Trim(cocodigo) = ?"_s, {c})
                .eof()) {
            return {};
        }
        const clasificacion::Resultado r =
            clasificacion::DatosConcur::ClasificarConcurso(state, codigo.trimmed(), mcampto);
        return r.ok ? QString() : r.error;
    } catch (const std::exception& e) {
        // Reading the configuration or the counts failed: nothing was classified.
        return flight::textoDeError(e);
    }
}

} // namespace entrada
