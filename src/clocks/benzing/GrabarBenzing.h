#pragma once

// Storing the Benzing reading list into the race: the one clock store with
// the Benzing profile (region ring rule, regional licence, designation).

#include "clocks/benzing/RelojBenzing.h"
#include "clocks/common/GrabarLlegadasReloj.h"

namespace relojes {

// The list's rows as the store reads them, by column.
QList<LlegadaReloj> llegadasBenzing(const QList<FilaBenzing>& filas);

// The Benzing list into the race; `designacion` is the tab's "Designacion Reg".
ResultadoGrabacion grabarListaBenzing(db::Database& pal, const QList<FilaBenzing>& filas,
                                      const ContextoGrabacion& c, bool designacion);

// The count label after a store ("Palomas Grabadas: 5").
QString textoGrabadas(int grabadas);

inline const QString kPreguntaGrabar = QStringLiteral("¿Deseas Grabar las Paloma?");

} // namespace relojes
