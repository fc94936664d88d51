#pragma once

// The program version stamped in the exchange files.

#include <QString>

namespace intercambio {

inline constexpr int kAnchoSello = 6;

// The stamp a file carries for a program version: cut or filled with blanks
// to six characters.
QString selloVersion(const QString& version);

// Whether a file's stamp is that of the version: both without their blanks,
// letter case aside, the version cut to six characters ("1.0.0 " is
// "1.0.0", "1.0.0A" is "1.0.0a", "1.0.01" is not "1.0.0").
bool sellosCoinciden(const QString& campo, const QString& version);

} // namespace intercambio
