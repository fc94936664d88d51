#pragma once

// The Spanish Lambert grid as both directions of the conversion compute it.
namespace coords::lambert {

constexpr double kFalsoOrigen = 600000;        // false easting and northing
constexpr double kRadioOrigen = 7602950.9;     // cone apex to the grid origin, metres
constexpr double kMeridianoMadrid = 3.6863055; // degrees west of Greenwich
constexpr double kConoN = 0.6427876;           // sine of 40 degrees
constexpr double kEscalaRadio = 12380512;

} // namespace coords::lambert
