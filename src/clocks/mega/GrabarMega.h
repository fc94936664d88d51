#pragma once

// Storing the Mega reading list into the race: the one clock store with the
// Mega profile. The reading's basketing date must be the race's, and every
// row takes the pigeons basketed as the reading counts them.

#include "clocks/common/GrabarLlegadasReloj.h"
#include "clocks/mega/ArchivoMega.h"

namespace relojes {

// The list's rows as the store reads them, by column ("Car" is not stored).
QList<LlegadaReloj> llegadasMega(const QList<FilaMega>& filas);

// The count label of the reading being stored: after a program file its
// count stands in Label60 ("Palomas Encestadas: 25"); after the race file
// Label60 holds the closing date and the count stands in Label66.
QString etiquetaCesto(const QString& label60, const QString& label66);
// The count of such a label: from its character 21 on, blanks aside, up to
// the first character that is no digit; 0 with no digit.
int cestoMega(const QString& etiqueta);

// The reading's basketing date from Label59 ("Enceste : 12/05/24").
QString encesteMega(const QString& label59);

// The store: `c.marco` gives the race code (Text1) and the member's licence
// (Text3, not the clock context), read once.
ResultadoGrabacion grabarListaMega(db::Database& pal, const QList<FilaMega>& filas,
                                   const ContextoGrabacion& c, int cesto,
                                   const QString& encesteLectura);

} // namespace relojes
