#pragma once

// The licence a venue fancier goes by in the season: the venue club's letter
// before the vendor's fancier number when that number is a number, the bare
// number for a club without a letter. The fancier import stores members so,
// and the arrival store turns a staged bare number into it.

#include <QString>

namespace colombodromo {

// `numero` that, blanks at either end aside, reads whole as a number: the
// trimmed letter followed by the trimmed number ("T", " 45 " gives "T45").
// Anything else ("T123", "12A", "") is given back unchanged.
QString licenciaColombodromo(const QString& letra, const QString& numero);

} // namespace colombodromo
