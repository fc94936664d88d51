#pragma once

// The federation's basketing import of a race file a club sent, in either
// pigeon-row layout: the race when the season has none of its code, the
// club conditions it lacks, and a row with no arrival yet for each
// basketed pigeon of a member that the race does not hold. Nothing stored
// is changed, so a second import adds nothing. The file is read and
// checked whole first, then stored in one transaction, or nothing is.
// The race header import takes the race line alone.

#include "exchange/fedimport/ImportarConcurso.h"

namespace db {
class Database;
}

namespace fedimport {

// Reads and checks the file, then stores it: the refusal naming the file
// (and the line and field, or the box), or empty when stored. Raises
// db::Error; nothing is stored then.
QString importarEnceste(db::Database& pal, const OpcionesConcurso& o,
                        const AvanceImportacion& avance = {});

// The race header: the first race line, with the window's code, dates,
// times, kind and age class, adds a race the season lacks; a stored one
// takes its date, release point and release time only with "Cambiar
// Coord" "Si". The same refusals and errors.
QString importarCabecera(db::Database& pal, const OpcionesConcurso& o,
                         const AvanceImportacion& avance = {});

} // namespace fedimport
