/*
 * Puts the club's letter before a numeric fancier number; a licence already carrying its letter
 * passes through unchanged.
 */
#include "venue/common/LicenciaColombodromo.h"

#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

namespace colombodromo {

QString licenciaColombodromo(const QString& letra, const QString& numero) {
    const QString n = vb::Trim(numero);
    if (!vb::IsNumeric(n)) {
        return numero;
    }
    return vb::Trim(letra) + n;
}

} // namespace colombodromo
