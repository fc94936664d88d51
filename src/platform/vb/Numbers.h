#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace vb {

// The leading number of a text: blanks, tabs and line feeds are skipped anywhere
// (a carriage return is not, and ends the number), "." is the only
// decimal separator, reading stops at the first other character; "&H" and "&O"
// prefixes read hexadecimal and octal. "" and "abc" give 0, "24-007" gives 24.
double Val(const QString& text);

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4). digits < 0 is Error 5.
// Halves are judged on the 15 significant digits of x, so 2.675 is a half.
double Round(double x, int digits = 0);

// Conversions to 16- and 32-bit integers: halves to even, Error 6 out of range.
qint16 CInt(double x);
qint32 CLng(double x);

double Int(double x); // towards minus infinity
double Fix(double x); // towards zero

// Number typed by the user in the Spanish form: "1,5", "1.234,5", "-3", "1,5E3".
// Blanks around it are allowed. A "." must separate groups of three digits, so
// "300.50" (a point typed for a comma) is refused rather than read as 30050.
// Returns 0 and sets *ok = false when the text is not a number.
double parseSpanishNumber(const QString& text, bool* ok = nullptr);

// Number read from an exchange file: "." decimal separator, no grouping: "300.50".
double parseFileNumber(const QString& text, bool* ok = nullptr);

// Conversion of a value to a number: numbers as they are, booleans as -1/0,
// dates as their day number, texts in the Spanish form (Error 13 when the text
// is not a number), null is Error 94.
double CDbl(const QVariant& value);
double CDbl(const QString& text);

// Number to text as the program shows it: up to 15 significant digits, no
// trailing zeros, decimal comma, exponent form for very large or small values.
QString CStr(double x);
// CStr with its decimals rounded off to what `ancho` characters hold (a
// staging column of that width); a whole part wider than that is left whole.
QString CStrEnAncho(double x, int ancho);
// The same for a number's text (as CStr wrote it); any other text unchanged.
QString CStrEnAncho(const QString& numero, int ancho);

// Number to text in the neutral form: leading blank when not negative, "." decimal.
QString Str(double x);

// Whether a value is held as a number (integers and floating point; not a
// text, a date or a boolean).
bool holdsNumber(const QVariant& value);

// True when the text converts to a number (Spanish form).
bool IsNumeric(const QString& text);

} // namespace vb
