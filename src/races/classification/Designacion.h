#pragma once

// The designation of one clocked row from its position k among its member's
// clocked rows (fastest first): the marks desid, desip, desir, the member's
// entry marks macom and Norva, and orsoc. A field without a value is left as
// it was. Each caller keeps its own rules.

#include "races/classification/ClasificarConcurso.h"

#include <QString>
#include <optional>

namespace clasificacion {

struct Carrera {
    QString conasofe; // race kind
    QString coadujov; // age class
    QString mcampto;  // championship class
};

struct Designado {
    std::optional<QString> desid, desip, desir, macom, norva;
    std::optional<int> orsoc;
    bool operator==(const Designado&) const = default;
};

Designado designar(Variante v, const Parametros& p, const Carrera& c, int k);

} // namespace clasificacion
