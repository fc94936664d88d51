#pragma once

// The member's pigeon list of the race data window (palsoc): the member's
// rows of the race, in entry or arrival order, as the twelve cells of a line.
// The clock reading window rebuilds the list through the same call.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <array>

class ProgramState;

namespace entrada {

enum class Orden { Introduccion, Llegada };

// One line: its text and tag are the order number, then eleven cells
// ("Pais", "Anilla", "Rossor", "Cta", "Hora", "D Lleg", "N", "S", "S",
// "T Real", "Velocidad").
struct LineaPaloma {
    QString tag;
    std::array<QString, 12> celdas; // celdas[0] is the order number again
};

struct ContextoLista {
    QString codigo;    // the race code box, blanks around ignored
    QString socio;     // SocioActual
    QString clase;     // the race kind word ("Nacional", "Social", ...)
    QString comunidad; // the configuration's region
    Orden orden = Orden::Introduccion;
};

// The indexes the window's lookups by race and member and by race and ring use.
void prepararIndices(db::Database& pal);

// The member's rows of the race in the list's order (Ord as text, then the
// ring; or the fastest first), read once forward, only the columns the list
// shows.
db::Reader leerPalomasSocio(db::Database& pal, const ContextoLista& c);

// The lines of the rows of `rs` (of leerPalomasSocio) still to read.
QList<LineaPaloma> lineasPalomas(db::Reader& rs, const ContextoLista& c);

// palsoc: the lines of the member's rows, read afresh.
QList<LineaPaloma> palsoc(ProgramState& state, const ContextoLista& c);

// The "Hora" cell of a stored arrival: as stored when it has ":" third,
// else laid out as "@@:@@:@@" (093042 shows 09:30:42, empty "  :  :  ").
QString horaLista(const QString& comprobacion);

} // namespace entrada
