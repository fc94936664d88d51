#pragma once

#include <QString>

class ProgramState;
namespace db {
class Database;
}

// The club rules that the club list and record windows share.
namespace clubs {

// True when the season's club table has a club with that code.
bool existeClub(db::Database& pal, const QString& codigo);

// Gives a club a new code in every table that holds it (members, pigeons,
// race club conditions, race rows, baskets, club and member ring ranges and
// the club itself), in one transaction: every table carries the new code or,
// on any failure, none does (the error is rethrown).
void cambiarCodigoClub(db::Database& pal, const QString& anterior, const QString& nuevo);

enum class Borrado { Borrado, TieneSocios, NoExiste };
// Whether the club can be deleted: not while a member belongs to it.
bool tieneSocios(db::Database& pal, const QString& codigo);
// Deletes the club row alone (its ring ranges and race rows stay).
Borrado borrarClub(db::Database& pal, const QString& codigo);

// The NIF with its check letter: eight digits, "-" and the letter of the
// remainder by 23. A text that is not eight digits comes back unchanged.
QString calcul(const QString& nif);

} // namespace clubs
