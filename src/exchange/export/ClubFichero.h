#pragma once

// The club file of the club export: every club ("T") or one, by code.

#include "exchange/export/CensoFicheros.h"

namespace exportar {

struct PeticionClubes {
    QString codigo;    // the code box as typed
    QString destino;   // "Grabar en"
    bool rfce = false; // "RFCE": the federation code in the first column
};

inline constexpr char16_t kSinClubes[] = u"No Hay Clubes que mandar";

// Whether the code box's text (upper case, blanks kept) is a club's code.
// Returns the club's name (empty when it has none) in nombre.
bool buscarClub(db::Database& pal, const QString& codigo, QString* nombre = nullptr);

// "AClub" + the code without blanks (or "T") + ".Tir", in the destination.
QString rutaClubes(const QString& destino, const QString& codigo);

// The club file's lines (header first); rechazo kSinClubes when no club is
// chosen.
FicheroCenso exportarClubes(db::Database& pal, const EntornoCenso& e, const PeticionClubes& p);

} // namespace exportar
