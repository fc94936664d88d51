/*
 * Refills the naespaña detail and then sums it into nespaña1, handing the grouping, the summed
 * columns and the zone rule to hacerTotales.
 */
#include "championships/provinciales/EspanaProvincial.h"

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/Totales.h"
#include "championships/nacionales/CampeonatoEspana.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

void calcularEspanaProvincial(db::Database& pal, db::Database& campna) {
    const DatosTemporada d = leerDatosTemporada(pal);
    // Opened before the detail is written, so that the totals read its uncommitted rows and both
    // tables are committed together.
    db::Transaction t(campna);
    detalleEspana(pal, campna, 0);
    Totales tot;
    tot.detalle = u"[naespa\u00f1a]"_s;
    tot.totales = u"[nespa\u00f1a1]"_s;
    tot.primeras = {u"licencia"_s, u"club"_s, u"ano"_s};
    tot.sumas = {Suma{u"punto"_s, u"puntos"_s}, Suma{u"coef"_s, u"Coef"_s, 4}};
    tot.zona = ZonaTotales::Club;
    tot.soloConZona = true;
    hacerTotales(campna, tot, d);
    t.commit();
}

} // namespace campeonatos
