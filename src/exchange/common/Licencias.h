#pragma once

// How an import takes a member licence read from a club's file.

#include "core/Instalacion.h"

#include <QString>

namespace intercambio {

enum class FormaLicencia {
    // A licence that reads as a number stays; otherwise its letter goes (and
    // the "-" after it when there is one): A75, A-75 give 75, 075 stays 075.
    SinPrefijo,
    // The same, then the number it begins with, without leading zeros (0 when
    // it begins with no digit): A75, A-75, 075 give 75.
    Numerica,
    // Unchanged.
    ComoLeida,
};

// Whether a licence of a club of `tipoClub` is taken by the forms below at
// this installation: at a federation, for a club whose kind begins with "N"
// (a normal club).
bool licenciaSinLetra(core::Instalacion instalacion, const QString& tipoClub);

// The licence (blanks around it aside) in `forma` at a federation
// installation for a member of a club whose kind begins with "N" (a normal
// club); as read anywhere else, also when the club was not found (no kind).
QString formaLicencia(const QString& licencia, FormaLicencia forma, core::Instalacion instalacion,
                      const QString& tipoClub);

} // namespace intercambio
