#pragma once

namespace coords {

// The program's own sine, cosine, tangent and arctangent in degrees. They are
// fixed polynomial series with fixed constants, not the exact functions: the
// stored coordinates of members come out of them, so the constants, term counts
// and fixings must stay exactly as they are. Every result is fixed to 15 decimals.
//
// Where a series has no value (cosine and tangent from about 89.95 to 90.05
// degrees, arctangent of a ratio far beyond 1), they throw FueraDeDominio
// (Fijacion.h) instead of giving NaN or infinity.

// Sine: Taylor series about 30 degrees, nine powers; angles above 90 fold to 180 - a.
double wsen(double a);

// Cosine from the shorter sine series; negative between 90 and 270 degrees.
double wcos(double a);

// Tangent from the shorter sine series; negative between 90 and 270 degrees.
double wtan(double a);

// Arctangent of a ratio, in degrees: 22 terms of the series (meaningful below 1
// in magnitude).
double atan(double t);

} // namespace coords
