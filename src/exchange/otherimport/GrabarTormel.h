#pragma once

// The store of another race program's race as the race import window holds
// it: the race, the joint workbook's club conditions and one race row per
// listed pigeon, in one transaction after every value has been checked.
// Times, distances and speeds are taken as listed: nothing is computed.

#include "exchange/otherimport/LecturaTormel.h"

#include <QChar>

namespace db {
class Database;
}

namespace otherimport {

// The race boxes as they stand (the user may have corrected them).
struct ConcursoImportado {
    QString codigo;        // Text3, stored trimmed
    QString nombre;        // Text1
    QString fecha;         // Text2, the release date
    QString suelta;        // Text6
    QString dias;          // Text7
    QString amanecer;      // Text8
    QString atardecer;     // Text9
    QString ordenada;      // Text10
    QString abcisa;        // Text11
    bool ondravel = false; // the joint workbook: its clubs are stored too
    QList<ClubTormel> clubes;
    QList<PalomaTormel> palomas;
};

// Stores the race; returns the pigeon rows stored, or nullopt (nothing
// written) when the race code is empty. Throws Rechazo for a value that does
// not fit its field, naming the box or the row, and db::Error when the
// database refuses; either way nothing is stored. `separadorFecha` goes
// between the parts of the basketing date, which the race keeps as text.
std::optional<int> GrabarConcursoImportado(db::Database& pal, const ConcursoImportado& c,
                                           QChar separadorFecha);

} // namespace otherimport
