#pragma once

#include <QString>

class ProgramState;
namespace db {
class Database;
}

namespace listaconcursos {

// Whether the race has pigeon rows (coldeta), which changes the question asked.
bool tienePalomasGrabadas(db::Database& pal, const QString& codigo);

// The one-loft venue database of the Mega clocks (Datos/Cmega.mdb, the name in
// any letter case), opened into dbColombodromo; false when it is absent.
bool abrirCmega(ProgramState& s);

// Deletes the race with its coldeta, palclub and cesta rows and, when `venue`
// is given, its pderoru rows there: all or nothing. Raises db::Error, with
// every table as it was, when a step fails.
void borrarConcurso(db::Database& pal, db::Database* venue, const QString& codigo);

} // namespace listaconcursos
