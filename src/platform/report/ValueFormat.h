#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace report {

// The text a template shows for a staging value, through the program's Format
// (decimal comma, dd/mm/aaaa). `pattern` is a Format pattern as the prints
// write them: "0.000", "##,##0", "#,##0.00", "dd/mm/yyyy", "hh:nn". Null shows
// nothing; a text that is not a number is shown as it is.
QString formatValue(const QVariant& value, const QString& pattern = {});

// True for values of a number type (not for texts holding a number).
bool isNumber(const QVariant& value);

// The number a value holds, for sums: numbers as they are, texts in the
// Spanish form the windows show ("1.234,5"); empty when it holds no number.
std::optional<double> numberOf(const QVariant& value);

} // namespace report
