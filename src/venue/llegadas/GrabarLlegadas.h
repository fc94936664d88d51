#pragma once

// "Grabar" of the venue arrivals window: every staged row of the race
// becomes its member's row of that ring in the season's coldeta, added when
// the race has none and rewritten when it has one. A staged bare number goes
// by the venue club's letter. All rows are stored in one transaction or none
// is; a value its column cannot take stops the store before any write.
// Storing does not classify the race.

#include "clocks/common/GrabarLlegadasReloj.h"
#include "platform/Fwd.h"

#include <QString>
#include <functional>

namespace colombodromo {

// What the store reads of the window.
struct MarcoLlegadas {
    QString codigo; // Text3: the race, as staged
    QString letra;  // Text1: the venue club's licence letter
    QString nasofe; // tcategn: the race's kind
    QString adujov; // tadujov: the race's age class
};

// "No hay palomas leídas del concurso X": the race has no staged row.
QString sinLlegadas(const QString& codigo);

// Rejected (nothing stored) without a staged row of the race, for a value its
// column cannot take, or a staged figure that is no number; Error when the
// database refuses. `paso` is called after each row with the rows stored so
// far. The rings stored with a flight time below zero (and their negative
// speed) are named in tiemposNegativos, those of exactly zero in
// tiemposNoPositivos.
relojes::ResultadoGrabacion GrabarLlegadas(db::Database& informe, db::Database& pal,
                                           const MarcoLlegadas& m,
                                           const std::function<void(int)>& paso = {});

} // namespace colombodromo
