#pragma once

// The regional marks of the numbers and dates in the exchange files.

#include "platform/text/RecordWriter.h"

#include <QString>

class ProgramState;

namespace intercambio {

// The decimal mark (the setting SeparadorDecimal) and the date separator
// (SeparadorFecha) the program's files are written with.
text::Regional regional(const ProgramState& s);

// A number held as text given the decimal mark the import window asks for:
// toward the comma, a text with no "," has its first "." made ","; toward the
// point, a text with no "." has its first "," made ".". Nothing else changes.
// Only texts go through it: a number is read by text::leerNumero, which takes
// either mark.
QString coma(const QString& numero, bool haciaComa);

} // namespace intercambio
