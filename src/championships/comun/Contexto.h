#pragma once

// What the championship menus prepare for the windows they open: the work
// databases in the state's championship slots, found in the data folder in
// any letter case, and the other seasons' databases a run reads besides the
// working one (which stays dbPal).

#include "platform/db/Database.h"

#include <QString>

class ProgramState;

namespace campeonatos {

// Opens Datos/Campna.mdb into s.campeonato.dbCampna (Campre.mdb into
// dbCampre). False, the slot closed, when the file is not there; a file that
// is no database of the program throws db::Error naming it.
bool abrirCampna(ProgramState& s);
bool abrirCampre(ProgramState& s);

// The path of a season's database, Datos/Pal<YY>.mdb, as found on disk
// (any letter case); empty when there is none.
QString rutaTemporada(ProgramState& s, int ano);

// A season's database opened on its own handle for a run over several
// seasons; closed when the season has no database. Throws db::Error for a
// file that cannot be opened.
db::Database abrirTemporada(ProgramState& s, int ano);

// The working season (confano) as a number.
int anoCampeonato(const ProgramState& s);

} // namespace campeonatos
