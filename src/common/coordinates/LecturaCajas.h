#pragma once

#include <QString>

namespace coords {

// Leading-number reading of a typed box: blanks skipped, "." decimals, reading
// stops at the first character that cannot continue the number; no number is 0.
// A number too large for a double reads as NaN, which the conversions refuse.
double lecturaInicial(const QString& texto);

// A seconds box: "30,5" and "30.5" are both thirty and a half seconds; an
// empty box is 0. `ok` is false (and 0 returned) for a text that is no such
// number, so it is refused rather than taken as 0.
double lecturaSegundos(const QString& texto, bool* ok);

// Minutes and seconds boxes: the leading number rounded (halves to even) lies
// between 0 and 59.
bool entre0y59(const QString& texto);

// Shown when a point cannot be converted.
QString mensajeFueraDeRango();

} // namespace coords
