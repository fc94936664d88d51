#pragma once

// The exact decimal numbers of a JSON reply: a whole number of at most 96
// bits with a power-of-ten scale of 0 to 28, kept as its digits so that no
// digit is lost on the way back to text (a double would keep about 16).

#include <QString>

#include <optional>

namespace topigeon {

struct DecimalJson {
    bool negativo = false;
    QString cifras = QStringLiteral("0"); // the whole number, no leading zeros
    int escala = 0;                       // digits of it after the point

    // As the service wrote it: digits, "." before the last `escala` of them.
    QString texto() const;
    bool operator==(const DecimalJson&) const = default;
};

struct ConversionDecimal {
    std::optional<DecimalJson> valor;
    QString error; // why the text is no number, when it is none
};

// A number text: a sign, digits with "." as the point whatever the locale, an
// exponent after "e" or "E". Digits past the 28th after the point round half
// to even; a value whose whole part needs more than 96 bits is out of range.
ConversionDecimal convertirDecimal(const QString& texto);

} // namespace topigeon
