#include "races/entry/Cierre.h"

#include "races/classification/ClasificarConcurso.h"
#include "races/flight/Recalculo.h"

namespace entrada {

QString clasificarAlCerrar(ProgramState& state, const QString& codigo, const QString& mcampto) {
    try {
        const clasificacion::Resultado r =
            clasificacion::DatosConcur::ClasificarConcurso(state, codigo.trimmed(), mcampto);
        return r.ok ? QString() : r.error;
    } catch (const std::exception& e) {
        // Reading the configuration or the counts failed: nothing was classified.
        return flight::textoDeError(e);
    }
}

} // namespace entrada
