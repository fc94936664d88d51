#pragma once

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "races/documents/EncesteDatos.h"

using namespace Qt::StringLiterals;

namespace documentos {

// A race document through Informe.mdb into the template folder of the
// configuration's region, shown over `ventana`.
template <typename Escribir>
void imprimirDocumento(ProgramState& s, QWidget* ventana, const QString& plantilla,
                       Escribir escribir) {
    impresion::Informe informe = impresion::informeListado(
        regionImpresos(db::textOrEmpty(s.rsConfig, u"comunidad"_s)), plantilla);
    const impresion::PresentadorVentana presentador(s, ventana);
    impresion::imprimirInforme(s, informe, escribir, *presentador);
}

} // namespace documentos
