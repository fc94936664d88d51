#include "platform/vendor/ProgramaProveedor.h"

#include "platform/fs/PathResolver.h"
#include "platform/sys/ProcessLauncher.h"

namespace vendor {

Arranque iniciarPrograma(sys::ProcessLauncher& procesos, const fs::PathResolver& rutas,
                         const QString& ruta) {
    if (ruta.trimmed().isEmpty()) {
        return Arranque::NoEncontrado;
    }
    const QString local = rutas.resolve(ruta.trimmed());
    if (local.isEmpty() || !procesos.exists(local)) {
        return Arranque::NoEncontrado;
    }
    return procesos.startDetached(local) ? Arranque::Iniciado : Arranque::Fallido;
}

} // namespace vendor
