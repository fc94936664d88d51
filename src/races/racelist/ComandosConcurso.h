#pragma once

// What the race list's working frames do to the season's data: a new race's
// code, the change of a race's code, the deletion of a race's pigeons and the
// race values the basketing documents take.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <optional>

class ProgramState;

namespace listaconcursos {

// Whether a race has that code, compared as the engine compares codes.
bool existeConcurso(db::Database& pal, const QString& codigo);

// A typed code as races store it: trimmed and in capitals.
QString codigoConcurso(const QString& tecleado);

// Gives the race `anterior` the code `nuevo` in palclub, coldeta, cesta and
// concurso, in that order, and in the venue's pderoru when `venue` is given:
// all or nothing. Raises db::Error, with every table as it was, on failure.
void cambiarCodigoConcurso(db::Database& pal, db::Database* venue, const QString& anterior,
                           const QString& nuevo);

// The pigeon deletion of one race works by club (an empty value: every club)
// or by member (licence).
enum class BorrarPor { Club, Socio };

// The clubs (or members) of the race's pigeon rows, each once, in club order.
QStringList valoresBorrado(db::Database& pal, const QString& codigo, BorrarPor por);

// The race's pigeon rows the deletion would take.
int palomasABorrar(db::Database& pal, const QString& codigo, BorrarPor por, const QString& valor);

// Deletes those pigeon rows (by club also the club's conditions row; all
// clubs: every conditions row of the race) and stores the race's totals
// again, in one transaction. Returns the pigeon rows the race keeps.
int borrarPalomas(db::Database& pal, const QString& codigo, BorrarPor por, const QString& valor);

// The race's pigeon rows, found by its code through the index on coldeta.
bool tienePalomas(db::Database& pal, const QString& codigo);

// The race's values the basketing documents show, as texts.
struct DatosEnceste {
    QString enceste = {};
    QString fecha = {};
    QString socios = {};
    QString palomas = {};
    QString clase = {};
    QString nombre = {};
    QString provincia = {};
    QString edad = {};
    QString clubes = {};
    QString suelta = {};
    QString dias = {};
    QString amanecer = {};
    QString atardecer = {};
    QString ordenada = {};
    QString abcisa = {};
    QString huso = {};
};
// Nothing when the race is not there.
std::optional<DatosEnceste> datosEnceste(db::Database& pal, const QString& codigo);

// Copies those values into the program state (ConcEnceste, ConcFecha, ...)
// and opens rsConcursoEnceste on the race's row; false when the race is not
// there.
bool copiarDatosEnceste(ProgramState& s, const QString& codigo);

} // namespace listaconcursos
