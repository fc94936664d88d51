#include "app/config/Temporadas.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/fs/Files.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace config {

QStringList entradasTemporadas(ProgramState& state) {
    QStringList entradas;
    for (const QString& nombre : state.files().list(state.RutaDatos, u"pal*.mdb"_s)) {
        entradas << u"20"_s + nombre.mid(3, 2);
    }
    std::sort(entradas.begin(), entradas.end());
    return entradas;
}

QString mensajeAnoTrabajo(ProgramState& state, const QString& texto) {
    const QString digitos = vb::Str(vb::Val(texto)).trimmed();
    const int calendario = state.services.clock->today().year();
    if (calendario + 1 < vb::Val(digitos)) {
        return u"Año Incorrecto"_s;
    }
    const QString yy = digitos.mid(2, 2);
    if (!core::existeTemporada(state, yy)) {
        return u"La Base de Datos Pal"_s + yy + u" no existe "_s;
    }
    return {};
}

} // namespace config
