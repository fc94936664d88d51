#pragma once

#include <QString>

namespace core {

// The installation kind, read once at start-up from the installation settings
// (an unknown text is refused there); every rule that differs between a
// federation's and a club's installation tests this, never a text.
enum class Instalacion { Club, Federacion };

// The kind as the program names it: "Club" or "Federación".
inline QString nombreInstalacion(Instalacion i) {
    return i == Instalacion::Federacion ? QStringLiteral("Federación") : QStringLiteral("Club");
}

} // namespace core
