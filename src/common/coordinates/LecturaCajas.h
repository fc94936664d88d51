#pragma once

#include <QString>

namespace coords {

// Leading-number reading of a typed box: blanks skipped, "." decimals, reading
// stops at the first character that cannot continue the number; no number is 0.
// A number too large for a double reads as NaN, which the conversions refuse.
double lecturaInicial(const QString& texto);

// The whole text read as a number in the program's Spanish form ("59,9");
// a text that is not such a number reads as 0.
double lecturaRegional(const QString& texto);

// Minutes and seconds boxes: the leading number rounded (halves to even) lies
// between 0 and 59.
bool entre0y59(const QString& texto);

// Shown when a point cannot be converted.
QString mensajeFueraDeRango();

} // namespace coords
