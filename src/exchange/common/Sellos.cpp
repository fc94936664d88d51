/*
 * Cuts or fills the program version to the width of the stamp, and compares stamps with blanks and
 * letter case aside.
 */
#include "exchange/common/Sellos.h"

namespace intercambio {

QString selloVersion(const QString& version) {
    return version.left(kAnchoSello).leftJustified(kAnchoSello);
}

bool sellosCoinciden(const QString& campo, const QString& version) {
    return campo.trimmed().compare(version.left(kAnchoSello).trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace intercambio
