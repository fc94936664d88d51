#pragma once

// What every "Co&menzar" of the arrival imports does around its reading:
// Informe.mdb opened, one transaction begun and the staging table emptied,
// the reading run over it and the whole committed when it returns. A table
// that cannot be prepared stops the reading with its message and stages
// nothing; a reading that throws, or that reads no file whole, leaves the
// table as it was.

#include "clocks/arrivals/TablaImportacion.h"
#include "core/BasesDeTrabajo.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <optional>

class ProgramState;

namespace importacion {

// `leer(tabla, resultado)` fills the emptied table and the result; the result
// has `detenida` and `mensaje` for a table that could not be prepared, and
// `archivos`, each with `leido`.
template <class Resultado, class Leer> Resultado leerEnTablaVacia(ProgramState& s, Leer&& leer) {
    using namespace Qt::StringLiterals;
    Resultado r;
    std::optional<db::Transaction> t;
    std::optional<llegadas::TablaImportacion> tabla;
    try {
        db::Database& informe = core::abrirInforme(s);
        t.emplace(informe);
        tabla.emplace(informe);
        tabla->vaciar();
    } catch (const std::exception& e) {
        r.detenida = true;
        r.mensaje = u"No se pueden preparar las palomas a importar: "_s + db::errorText(e);
        return r;
    }
    leer(*tabla, r);
    if (std::none_of(r.archivos.cbegin(), r.archivos.cend(),
                     [](const auto& a) { return a.leido; })) {
        return r; // rolled back: the earlier reading stays staged
    }
    t->commit();
    return r;
}

} // namespace importacion
