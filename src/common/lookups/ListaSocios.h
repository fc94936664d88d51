#pragma once

#include "platform/db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProgramState;
namespace db {
class Database;
}

// The member lookup's list: every member, or the members of one club, in
// licence order (numeric value) or name order.
namespace lookups {

enum class OrdenSocios { Licencia, Nombre };

struct FilaSocio {
    QString clave; // the licence
    QStringList columnas;
};

// The club choice: "Todos", then "code  name" per club as rsClub stands.
QStringList opcionesClub(ProgramState& s);

// Reopens rsSocios with the member query and builds the rows. `club` is the
// club choice's text ("Todos" or "code  name"); it narrows the list only when
// rsClub holds two clubs or more. The club code is compared trimmed, so two-
// character codes match. Categories stored as the letters "A", "I" and "J"
// are rewritten as "Adulto", "Infantil" and "Juvenil".
QList<FilaSocio> filasSocios(ProgramState& s, OrdenSocios orden, const QString& club);

// The name of the first member in name order whose name begins with `texto`
// (letter case aside); empty when none does. Leaves rsSocios on all members.
QString buscarNombreSocio(ProgramState& s, const QString& texto);

// Rewrites the categories stored as exactly the capital "A", "I" or "J" as
// "Adulto", "Infantil" and "Juvenil" in one statement, over the members that
// `filtro` (a where clause over socios, empty for all) selects. A small "a"
// or a letter with blanks around it is left alone.
void reescribirCategorias(db::Database& pal, const QString& filtro = {},
                          const db::Params& valores = {});

} // namespace lookups
