/*
 * Turns list rows, given as text, into arrival records and hands them to GrabarLlegadasReloj,
 * whose result goes back to the caller as it comes. The TipesCom path differs in its profile and
 * in passing the race number through carreraTipesCom before the row is queued.
 */
#include "clocks/tipes/GrabarTipes.h"

#include "clocks/tipes/BaseTipesCom.h"

namespace relojes {

LlegadaReloj llegadaDeLista(const QStringList& columnas) {
    LlegadaReloj l;
    // QStringList::value gives an empty string for an index past the end, so a row with too few
    // columns yields empty fields instead of an invalid access.
    l.anilla = columnas.value(1);
    l.hora = columnas.value(2);
    l.dia = columnas.value(3);
    l.carrera = columnas.value(7);
    l.chip = columnas.value(8);
    return l;
}

ResultadoGrabacion GrabarLlegadasTipes(db::Database& pal, const QList<QStringList>& lista,
                                       const ContextoGrabacion& c, bool importarPais) {
    QList<LlegadaReloj> filas;
    for (const QStringList& columnas : lista) {
        filas << llegadaDeLista(columnas);
    }
    return GrabarLlegadasReloj(pal, filas, c, perfilTipes(importarPais));
}

ResultadoGrabacion GrabarLlegadasTipesCom(db::Database& pal, const QList<QStringList>& lista,
                                          const ContextoGrabacion& c, bool importarPais) {
    QList<LlegadaReloj> filas;
    for (const QStringList& columnas : lista) {
        LlegadaReloj l = llegadaDeLista(columnas);
        l.carrera = carreraTipesCom(l.carrera);
        filas << l;
    }
    return GrabarLlegadasReloj(pal, filas, c, perfilTipesCom(importarPais));
}

} // namespace relojes
