#pragma once

#include <stdexcept>

namespace coords {

// Raised when a step of a conversion has no value (the square root of a negative
// number or a division by zero near the poles, a diverging series); the
// conversions turn it into a refusal, so no NaN or infinity leaves them.
class FueraDeDominio : public std::domain_error {
public:
    FueraDeDominio() : std::domain_error("coordenadas fuera de rango") {}
};

// Fixes v to n decimals the way the conversions always have: written as decimal
// text with n decimals (halves away from zero) and read back as a number.
double fijar(double v, int decimales);

// Rounds v to n decimals, halves to even.
double redondear(double v, int decimales);

// Throws FueraDeDominio unless v is a usable number.
double comprobar(double v);

} // namespace coords
