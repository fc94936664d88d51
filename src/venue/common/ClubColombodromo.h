#pragma once

// The venue club of a venue window: the code typed in its club box looked up
// among the season's clubs; only a club of type "Colombodromo" whose clock
// begins with the window's letter is taken.

#include "platform/Fwd.h"
#include "races/entry/Mensaje.h"

#include <QString>
#include <optional>

namespace colombodromo {

struct ClubColombodromo {
    enum class Fin { Nada, Aceptado, NoExiste, NoValido };
    Fin fin = Fin::Nada;
    // The boxes as the club fills them (Text2, Label14, Text5 .. Text7,
    // Text18, Text19); on a refusal the window empties what the refusal says.
    QString nombre, tipo, ordenada, abcisa, huso, reloj, nreloj;
    entrada::Mensajes mensajes;
};

// Nothing happens for a box of blanks. `inicialReloj` is the clock's first
// letter the window reads ("U" for a Deroru clock).
ClubColombodromo elegirClub(db::Database& pal, const QString& texto, const QString& inicialReloj);

} // namespace colombodromo
