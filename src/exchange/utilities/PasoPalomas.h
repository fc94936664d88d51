#pragma once

// A member's pigeons given to another member: the race rows of every race
// (flown pigeons) or the census rows, with the other member's licence and
// club; and a member's pigeons of one club, census and race rows both, given
// to another member and club. Nothing else in the rows changes and no race
// is classified again. No widgets: the windows csocvuelo and CSPalA are thin
// faces over this.

#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace utilities {

enum class Paso {
    Voladas, // coldeta: socio, club
    Censo,   // paloma: psocio, pclub
};

// What the source box shows of a licence (bound queries): in the flown mode
// "SOCIO CON PALOMAS VOLADAS" or "No existe el Socios", in the census mode
// the member's name in capitals or "No Existe Socios".
QString comprobarOrigen(db::Database& pal, Paso paso, const QString& licencia);

struct SocioDestino {
    QString licencia; // as stored
    QString nombre;
    QString club;
};
// The member of that licence, or nothing.
std::optional<SocioDestino> socioDestino(db::Database& pal, const QString& licencia);

// The rows of the mode's table under `origen` given `destino` and `club`, in
// one transaction; the rows moved. Raises db::Error; then nothing changed.
qint64 pasarPalomas(db::Database& pal, Paso paso, const QString& origen, const QString& destino,
                    const QString& club);

// The census rows and the race rows of `origen` under `clubOrigen` given
// `destino` and `clubDestino`, in one transaction; the rows moved of each.
struct PasoSocioClub {
    qint64 palomas = 0;
    qint64 vuelos = 0;
};
PasoSocioClub pasarSocioClub(db::Database& pal, const QString& origen, const QString& clubOrigen,
                             const QString& destino, const QString& clubDestino);

} // namespace utilities
