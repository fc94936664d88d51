#pragma once

#include "platform/Fwd.h"

#include <QString>
#include <optional>

class ProgramState;

// One pigeon of the census as the pigeon record window shows and stores it.
namespace pigeons {

struct Ficha {
    QString anilla, pais, socio, nombre, socio2, nombreSocio2, club, nombreClub;
    QString padre, madre, fechaNac, observ, sexo, color;
};

// The stored pigeon (the first holding the ring), with the owner's and the
// club's names; `confano` decides the country shown (from 2006 a ring shorter
// than ten characters shows "ESP"). Nothing when no pigeon holds the ring.
std::optional<Ficha> leerFicha(ProgramState& s, const QString& anilla, int confano);

// What a typed licence brings: nothing when no member holds it.
struct Propiedad {
    bool tanden = false;
    QString nombre;                    // the owner name to show
    QString socio2, nombreSocio2;      // the tandem partner
    QString club;                      // the member's club code
    std::optional<QString> nombreClub; // nothing when no club has that code
};
std::optional<Propiedad> propiedadDeLicencia(db::Database& pal, const QString& licencia);

// Adds the pigeon (`anterior` empty; its chip empty) or changes the pigeon of
// ring `anterior`; a new ring goes to the pigeon's race rows too, in the same
// transaction. Raises db::Error when the row cannot be stored (nothing changes).
// `fila`, when given, is the row `anterior` as it was read to be shown: it is
// the one edited, so a change made to it since by another copy is refused
// (3197) and a row deleted since gives 3167.
void guardarFicha(db::Database& pal, const QString& anterior, const Ficha& f,
                  db::Recordset* fila = nullptr);

} // namespace pigeons
