#include "races/entry/Cierre.h"

#include "races/classification/ClasificarConcurso.h"

namespace entrada {

QString clasificarAlCerrar(ProgramState& state, const QString& codigo, const QString& mcampto) {
    const clasificacion::Resultado r =
        clasificacion::DatosConcur::ClasificarConcurso(state, codigo.trimmed(), mcampto);
    return r.ok ? QString() : r.error;
}

} // namespace entrada
