#pragma once

// The member check of a race file's pigeon rows of the older layout (a
// licence of five and a ring of ten): each row listed with whether its member
// is in its club or another and whether its ring is already raced or in the
// census. Nothing is written.

#include "exchange/clubimport/ImportarClub.h"

namespace db {
class Database;
}

namespace clubimport {

struct OpcionesComprobacion {
    QString concurso;   // the race whose rows are looked in (`Text2`, trimmed)
    QChar clase;        // `Text16`'s first letter: "N", "A" or another
    bool censo = false; // `Text24` begins "S": the ring is looked for in `paloma`
};

// The rows after the "*D" line and the one after it, up to a line beginning
// "*", sorted by licence: the licence, then sub-items 1 to 18. A file that
// cannot be read, or has no row section, lists nothing and says so.
Vista comprobarDatosSocios(db::Database& pal, const QString& ruta, const OpcionesComprobacion& o);

} // namespace clubimport
