#pragma once

// Storing the Bricon list into the race: the one clock store with the Bricon
// profile. Only the rows of the race numbers typed in the tab are stored;
// their race number is kept as a number ("00000003" as "3").

#include "clocks/common/GrabarLlegadasReloj.h"

namespace relojes {

// The race numbers of the tab's boxes (Text22, Text24, Text25) read as
// numbers; a box that reads as 0 (empty, a letter, zeros) names no race.
QList<double> carrerasBricon(const QStringList& cajas);

// The list's rows by column: "Pais", "Anilla", "Chip", "Hora", "dia" and
// "conc" are columns 1 to 6 ("O" and "Observ" are not stored).
LlegadaReloj llegadaBricon(const QStringList& columnas);

// The store: `c.marco` gives the race code (Text1), the member's licence
// (Text3) and the pigeons sent (Text12(2)), read once.
ResultadoGrabacion grabarListaBricon(db::Database& pal, const QList<LlegadaReloj>& filas,
                                     const ContextoGrabacion& c, const QStringList& cajas);

} // namespace relojes
