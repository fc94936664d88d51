/*
 * Turns a race's coefficient, its number of prize places and a pigeon's place into points. The
 * three functions are meant to be chained, the first two giving the arguments of the third.
 */
#include "championships/comun/PuntosPuesto.h"

#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

double coeficienteConcurso(const QVariant& coef) {
    if (coef.isNull() || !coef.isValid()) {
        return 1.0;
    }
    // Only a missing or blank coefficient becomes 1; a stored 0 stays 0 and makes all the points
    // 0.
    if (coef.typeId() == QMetaType::QString) {
        const QString t = coef.toString().trimmed();
        return t.isEmpty() ? 1.0 : vb::Val(t);
    }
    return coef.toDouble();
}

qint32 puestosPremiados(double copalomas, double cociento) {
    return treintaCien(copalomas, cociento);
}

double puntosPuesto(double coeficiente, qint32 premiados, double provi) {
    // With coefficient 1.5 and 30 prize places, place 1 earns 45, place 30 earns 1.5, place 31
    // gives 0 and place 32 gives -1.5, as nothing here stops at zero.
    const double puntos = coeficiente * (static_cast<double>(premiados) - (provi - 1.0));
    return redondearDecimales(puntos, 2);
}

} // namespace campeonatos
