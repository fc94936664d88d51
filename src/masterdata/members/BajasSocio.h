#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// Deleting members and changing a member's licence. Each action is whole or
// nothing: it runs in one transaction and a failure (db::Error) undoes it.
namespace socios {

// Whether the member has race rows (the deletion warns first).
bool tieneConcursos(db::Database& pal, const QString& licencia);

// Deletes the member with its race rows, ring ranges and pigeons, and frees
// its tandem partner (standen "No", the pair's columns emptied).
void borrarSocio(db::Database& pal, const QString& licencia);

// Deletes each member as borrarSocio does, all in one transaction.
void borrarSocios(db::Database& pal, const QStringList& licencias);

// Whether a member holds the licence, as the licence change tests it.
bool licenciaEnUso(db::Database& pal, const QString& licencia);

// Gives the member `anterior` the licence `nueva` (both trimmed): its pigeons
// (with the member's name, licences and partner copied again), race rows,
// ring ranges and row, and the pair's columns naming the old licence (the
// partner's liccon2, slitanden of both rows, the partner's pigeons' psocio2).
// Returns false, changing nothing, when `nueva` is empty or already held.
bool cambiarLicencia(db::Database& pal, const QString& anterior, const QString& nueva);

// The rows that name the member by its licence take the new one: pigeons
// (given `nombre`, `licreg`, `licnac` and `pareja`, the member's values),
// race rows, ring ranges and the pair's columns. The member's own row is the
// caller's, and so is the transaction; the bulk update uses it too.
void moverReferencias(db::Database& pal, const QString& anterior, const QString& nueva,
                      const QString& nombre, const QString& licreg, const QString& licnac,
                      const QString& pareja);

} // namespace socios
