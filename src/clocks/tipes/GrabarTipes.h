#pragma once

// Storing a Tipes or TipesCom reading into the race: the list's rows as the
// tab shows them, through the one clock store with the make's profile.

#include "clocks/common/GrabarLlegadasReloj.h"

#include <QList>
#include <QStringList>

namespace relojes {

// A list row (its columns, the running number first) as the store reads it:
// ring, time, day, race number (column 7) and chip (column 8).
LlegadaReloj llegadaDeLista(const QStringList& columnas);

// The Tipes tab's list. `importarPais`: the tab's "Importar Pais de la Anilla".
ResultadoGrabacion GrabarLlegadasTipes(db::Database& pal, const QList<QStringList>& lista,
                                       const ContextoGrabacion& c, bool importarPais);

// The TipesCom tab's list; the country follows the Tipes tab's check box too.
ResultadoGrabacion GrabarLlegadasTipesCom(db::Database& pal, const QList<QStringList>& lista,
                                          const ContextoGrabacion& c, bool importarPais);

inline const QString kGrabarPalomas = QStringLiteral("¿Deseas Grabar las Paloma?");
inline const QString kPalomasGrabadas = QStringLiteral("Palomas Grabadas : ");

} // namespace relojes
