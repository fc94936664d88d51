#pragma once

// Storing the Topigeon list into the race: the one clock store with the
// Topigeon profile. The list's time is read by its ":" fields and its date
// turned into the race day; the ring is taken by the rule of the list's
// source (the web service or a workbook).

#include "clocks/common/GrabarLlegadasReloj.h"
#include "clocks/topigeon/ServicioTopigeon.h"

#include <optional>

namespace topigeon {

// A listed time as "hh:mm:ss": hours, minutes and seconds are its ":"
// fields, of one or two digits (12:05:3.123 gives 12:05:03, 9:05:33.1 gives
// 09:05:33), a fraction of a second dropped. Empty for an empty time; none
// when it does not read as a time of day.
std::optional<QString> horaTopigeon(const QString& hora);

// The profile: the pigeons read in every row, a row's chip kept while
// checking arrivals, no race number written, "No" opening a new basketed row.
relojes::PerfilReloj perfilTopigeon(bool servicio, int leidas);

// The list's rows as the store takes them, and those whose time or date
// does not read (their listed ring), which are not stored.
struct LlegadasTopigeon {
    QList<relojes::LlegadaReloj> filas;
    QStringList ilegibles;
};
// `fsuelta` is the release date as the race data window shows it.
LlegadasTopigeon llegadasTopigeon(const QList<FilaTopigeon>& lista, const QString& fsuelta);

// The store: `c.marco` gives the race code (Text1) and the member's licence
// (Text3), read once; `servicio` when the list came from the web service.
relojes::ResultadoGrabacion grabarListaTopigeon(db::Database& pal, const QList<FilaTopigeon>& lista,
                                                const relojes::ContextoGrabacion& c, bool servicio);

} // namespace topigeon
