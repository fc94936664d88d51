#include "clocks/bricon/GrabarBricon.h"

#include "platform/vb/Numbers.h"

namespace relojes {

QList<double> carrerasBricon(const QStringList& cajas) {
    QList<double> r;
    for (const QString& c : cajas) {
        if (const double v = vb::Val(c.trimmed()); v != 0) {
            r << v;
        }
    }
    return r;
}

LlegadaReloj llegadaBricon(const QStringList& columnas) {
    const auto col = [&](int i) { return columnas.value(i); };
    return LlegadaReloj{col(1), col(2), col(4), col(5), col(6), col(3)};
}

ResultadoGrabacion grabarListaBricon(db::Database& pal, const QList<LlegadaReloj>& filas,
                                     const ContextoGrabacion& c, const QStringList& cajas) {
    return GrabarLlegadasReloj(pal, filas, c, perfilBricon(carrerasBricon(cajas)));
}

} // namespace relojes
