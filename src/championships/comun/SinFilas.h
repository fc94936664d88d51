#pragma once

// What a championship run that computed and found nothing to list tells the
// user: one short sentence saying why, so an empty list with its buttons off
// is never left to explain itself.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>

namespace campeonatos {

struct DatosTemporada;

} // namespace campeonatos

namespace campeonatos {

// "No hay nada que listar: " and why, with its full stop.
QString textoSinFilas(const QString& motivo);

// The races of kind `clase` (a race's conasofe, trimmed) as a message names
// them: "los concursos nacionales" ("N"), "regionales" ("A"), "sociales"
// ("S"), "de clase X" otherwise.
QString nombreConcursos(const QString& clase);

// Whether the season `pal` has a race of kind `clase`: a race of it, or
// results stamped with it.
bool hayConcursos(db::Database& pal, const DatosTemporada& temporada, const QString& clase);

// Why a run over the races of kind `clase` listed nothing: the season has no
// race of that kind, or none of their results scored.
QString motivoSinFilas(db::Database& pal, const DatosTemporada& temporada, const QString& clase);

// The same for a run that lists only zone `zona` (its text as the filter
// shows it; empty: every zone): the zone had no result that scored.
QString motivoSinFilas(db::Database& pal, const DatosTemporada& temporada, const QString& clase,
                       const QString& zona);

// The years of a run over several seasons as a message names them: "2026 y
// 2025", "2026, 2025 y 2024".
QString listaAnos(const QStringList& anos);

} // namespace campeonatos
