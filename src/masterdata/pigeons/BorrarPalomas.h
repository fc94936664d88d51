#pragma once

#include <QString>

namespace db {
class Database;
}

// Deleting pigeons from the census and giving a pigeon a new ring. Race rows
// are never deleted here.
namespace pigeons {

// Whether the ring has any race row of the season.
bool tieneConcursos(db::Database& pal, const QString& anilla);

// Deletes the first pigeon holding the ring; false when none does.
bool borrarPaloma(db::Database& pal, const QString& anilla);

enum class Criterio { Socio, Club, Todas };

// The pigeons a bulk deletion takes, from the whole census: the member's
// (licence compared trimmed), the club's (code compared trimmed) or all.
qint64 contarBorrado(db::Database& pal, Criterio criterio, const QString& codigo);
// Deletes them in one statement inside a transaction; returns how many went.
qint64 borrarTodas(db::Database& pal, Criterio criterio, const QString& codigo);

// Gives the pigeon of ring `anterior` the ring `nueva` and the country `pais`,
// with every race row of the old ring, in one transaction: on a failure
// nothing changes (db::Error is raised). Only the first pigeon holding the old
// ring changes.
void cambiarAnilla(db::Database& pal, const QString& anterior, const QString& nueva,
                   const QString& pais);

// The race rows of ring `anterior` take the ring `nueva` and the country
// `pais`: the part of a ring change that keeps a pigeon's results and
// designations. The transaction is the caller's.
void anillaEnConcursos(db::Database& pal, const QString& anterior, const QString& nueva,
                       const QString& pais);

} // namespace pigeons
