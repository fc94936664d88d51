/*
 * Decides whether the member licences of a club lose their letter at this installation, and
 * rewrites them in the form asked for.
 */
#include "exchange/common/Licencias.h"

#include "common/anillas/Anillas.h"
#include "platform/text/RecordReader.h"

namespace intercambio {

bool licenciaSinLetra(core::Instalacion instalacion, const QString& tipoClub) {
    return instalacion == core::Instalacion::Federacion && tipoClub.startsWith(u'N');
}

QString formaLicencia(const QString& licencia, FormaLicencia forma, core::Instalacion instalacion,
                      const QString& tipoClub) {
    const QString l = licencia.trimmed();
    if (forma == FormaLicencia::ComoLeida || !licenciaSinLetra(instalacion, tipoClub))
        return l;
    QString sinPrefijo = l;
    // The first character goes whatever it is, and a "-" in second place with it: A-75 and A75
    // both give 75, a lone A an empty text.
    if (!text::leerNumero(l))
        sinPrefijo = l.mid(l.size() > 1 && l[1] == u'-' ? 2 : 1);
    return forma == FormaLicencia::Numerica ? anillas::ValorNumerico(sinPrefijo) : sinPrefijo;
}

} // namespace intercambio
