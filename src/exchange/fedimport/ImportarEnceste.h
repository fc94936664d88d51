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
// `omitidas`, when given, takes the pigeon rows stored and those left out,
// `cortas` the file's lines shorter than their record.
QString importarEnceste(db::Database& pal, const OpcionesConcurso& o,
                        const AvanceImportacion& avance = {},
                        intercambio::FilasOmitidas* omitidas = nullptr,
                        qsizetype* cortas = nullptr);

// The race header: the first race line, with the window's code, dates,
// times, kind and age class, adds a race the season lacks; a stored one
// takes its date, release point and release time only with "Cambiar
// Coord" "Si". The same refusals and errors.
QString importarCabecera(db::Database& pal, const OpcionesConcurso& o,
                         const AvanceImportacion& avance = {}, qsizetype* cortas = nullptr);

// What the arrivals import did: the refusal naming the file, or the
// pigeons stored; a national race with no basketing stored under any of
// its codes stores nothing; "Cambiar Coord" "Si" with no race of the code
// rewrites no header.
struct ResultadoLlegadas {
    QString rechazo;
    bool sinEnceste = false;
    bool sinConcurso = false;
    int pasadas = 0;
    intercambio::FilasOmitidas filas; // the pigeon rows stored and those left out
    qsizetype cortas = 0;             // the lines shorter than their record
};

// The arrivals of a club's race file, in either layout, over the rows its
// basketing stored: the race header with "Cambiar Coord" "Si", the club
// conditions added or rewritten, each basketed pigeon's arrival, distance
// and clock data when its member and census pass, and the baskets the race
// lacks. Read and checked whole first, then one transaction. Raises
// db::Error; nothing is stored then.
ResultadoLlegadas importarLlegadas(db::Database& pal, const OpcionesConcurso& o,
                                   const AvanceImportacion& avance = {});

// The release point typed in the window's boxes for a race the season
// holds, when the file has its race line: northing, easting and zone of
// the race of the code, nothing else and no race added. The refusal naming
// the file (or the box that holds no number), or empty.
struct CoordenadasConcurso {
    QString ruta, codigo, ordenada, abcisa, huso;
};
QString importarCoordenadasConcurso(db::Database& pal, const CoordenadasConcurso& c);

} // namespace fedimport
