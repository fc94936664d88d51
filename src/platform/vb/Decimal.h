#pragma once

#include <string>

// Decimal digits of doubles as the platform saw them: 15 significant digits,
// so that 2.675 rounds as the 2.675 the user typed, not as its binary neighbour.
namespace vb::detail {

struct Significant {
    std::string digits; // no leading or trailing zeros; "0" for zero
    int exponent = 0;   // value = d.ddd x 10^exponent
};

Significant significant(double absValue);

// absValue * 10^decimals rounded to a whole number, as a digit string of at
// least decimals + 1 digits; halves go to the even neighbour or away from zero.
std::string fixedDigits(double absValue, int decimals, bool halfEven);

// A digit string with an implied exponent read back as a double.
double fromDigits(const std::string& digits, int exponent10);

// absValue rounded to decimals places on its 15 significant digits, as
// fromDigits(fixedDigits(absValue, decimals, halfEven), -decimals) gives it;
// false, and rounded untouched, when the 15 digits end within those places.
bool roundDecimals(double absValue, int decimals, bool halfEven, double& rounded);

} // namespace vb::detail
