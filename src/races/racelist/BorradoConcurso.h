#pragma once

#include "platform/Fwd.h"

#include <QString>
#include <functional>

class ProgramState;

namespace listaconcursos {

// Whether the race has pigeon rows (coldeta), which changes the question asked.
bool tienePalomasGrabadas(db::Database& pal, const QString& codigo);

// The one-loft venue database of the Mega clocks (Datos/Cmega.mdb, the name in
// any letter case), opened into dbColombodromo; false when it is absent.
bool abrirCmega(ProgramState& s);
// A one-loft venue database of the data folder (`archivo`, "Cmega.mdb" or
// "CDerOru.mdb", found in any letter case) in dbColombodromo, opened there
// unless it already is; false when the file is absent.
bool abrirBaseColombodromo(ProgramState& s, const QString& archivo);

// Deletes the race with its coldeta, palclub and cesta rows and, when `venue`
// is given, its pderoru rows there: all or nothing, in both files at once.
// Raises db::Error, with every table as it was, when a step fails.
void borrarConcurso(db::Database& pal, db::Database* venue, const QString& codigo);

// Runs `cambio` in one transaction of the season with the venue file (when
// given) joined to it, so that both files change together or neither does,
// through a program killed half-way too. `cambio` gets the name statements
// give the venue's pderoru table (empty without a venue).
void conVenue(db::Database& pal, db::Database* venue,
              const std::function<void(const QString& pderoru)>& cambio);

} // namespace listaconcursos
