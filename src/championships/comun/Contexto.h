#pragma once

// What the championship menus prepare for the windows they open: the work
// databases in the state's championship slots, found in the data folder in
// any letter case, and the other seasons' databases a run reads besides the
// working one (which stays dbPal).

#include "core/Instalacion.h"
#include "platform/db/Database.h"
#include "platform/report/Request.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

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

// A year of four figures whose season has a database.
bool hayTemporada(ProgramState& s, const QString& ano);

// A season's database opened read-only on its own handle for a run over
// several seasons; closed when the season has no database. Throws db::Error
// for a file that cannot be opened.
db::Database abrirTemporada(ProgramState& s, int ano);

// Each year's season database opened as abrirTemporada does, in the years'
// order.
std::vector<db::Database> abrirTemporadas(ProgramState& s, const QStringList& anos);

// The working season (confano) as a number.
int anoCampeonato(const ProgramState& s);

// The configuration's zone setting (zczs): Null when the row has none.
QVariant zczsCampeonato(const ProgramState& s);

// Whose rules a regional championship follows, from the configuration's
// comunidad: the Kordia region by its first three letters ("Kor": a work
// table pair per championship and stored positions), the Brezalia region by
// the whole value (its own computations), every other value (Null too) the
// other regions' rules.
enum class ReglaRegion { Kor, Brezalia, Otras };
ReglaRegion reglaRegion(const QVariant& comunidad);

// What every championship menu leaves for the regional windows.
struct ContextoRegional {
    // "A" (regional races) for crcs "N" or Null, "S" (social races) for "S";
    // none for any other value, which leaves the state's as it was.
    std::optional<QString> claseConcursoRegional;
    // "SOCIAL" at a club installation whose season settings have regsoc 1,
    // else "REGIONAL"; none without a settings row (the state's is kept).
    std::optional<QString> ambitoCampeonato;
    QString codRegion; // the start-up's mapping of comunidad
    report::Folder carpeta = report::Folder::Regionales;
    ReglaRegion regla = ReglaRegion::Otras;

    bool operator==(const ContextoRegional&) const = default;
};

// `regsoc`: the season settings row's value, none when the row is missing.
ContextoRegional contextoRegional(const QVariant& comunidad, const QVariant& crcs,
                                  core::Instalacion instalacion,
                                  const std::optional<QVariant>& regsoc);

// The context from the state: rsConfig (comunidad, crcs), the installation
// and the first camptos row of the working season (dbPal).
ContextoRegional leerContextoRegional(ProgramState& s);

// Stores it into the state (ClaseConcursoRegional, AmbitoCampeonato,
// RutaInformesRegionales, CodRegion). TipoPuntuacion is not the context's: it
// stays what the 2014 menu's options last set (empty before).
void aplicarContextoRegional(ProgramState& s, const ContextoRegional& c);

} // namespace campeonatos
