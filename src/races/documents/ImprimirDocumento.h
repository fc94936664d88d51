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
    impresion::Informe informe;
    informe.region = regionImpresos(db::textOrEmpty(s.rsConfig, u"comunidad"_s));
    informe.plantilla = plantilla;
    informe.errorPreparar = u"No se ha podido preparar el listado para imprimir: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el listado: "_s;
    const impresion::PresentadorVentana presentador(s, ventana);
    impresion::imprimirInforme(s, informe, escribir, *presentador);
}

} // namespace documentos
