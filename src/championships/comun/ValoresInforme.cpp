#include "championships/comun/ValoresInforme.h"

#include "common/anillas/Anillas.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

QString mascaraLicencia(const QString& licencia, bool ocultar) {
    return ocultar ? kLicenciaOculta.toString() : licencia;
}

QString mascaraLicenciaTandem(const QString& licencia, bool ocultar) {
    if (!ocultar || licencia == u" "_s) {
        return licencia;
    }
    return kLicenciaOculta.toString();
}

QString mascaraAnilla(const QString& anilla, bool ocultar) {
    const QString a = anilla.trimmed();
    if (!ocultar || a.size() < 6) {
        return a;
    }
    return a.left(a.size() - 3) + u"***"_s;
}

qint32 treintaCien(double palc, double porcentaje) {
    return static_cast<qint32>(vb::Round(palc * porcentaje / 100.0));
}

QString anillaCampeonato(const QString& anilla) {
    return anillas::QuitarCerosAnilla(anilla.trimmed());
}

} // namespace campeonatos
