/*
 * Gives pigeons to another member by updating licence and club in place in coldeta, in paloma or
 * in both. Two lookups tell the window about the source licence and the destination member. The
 * updates repeat neither check: an origin without rows gives a count of 0, and the destination is
 * written as passed.
 */
#include "exchange/utilities/PasoPalomas.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace utilities {

QString comprobarOrigen(db::Database& pal, Paso paso, const QString& licencia) {
    // Flown pigeons are looked for in coldeta alone, so a registered member who has none there
    // gets the "No existe" text too.
    if (paso == Paso::Voladas) {
        return pal.exists(u"select socio from coldeta where socio = ?"_s, {licencia})
                   ? u"SOCIO CON PALOMAS VOLADAS"_s
                   : u"No existe el Socios"_s;
    }
    db::Reader rs = pal.read(u"select snombre from socios where slicencia = ?"_s, {licencia});
    return rs.next() ? rs.text(0).toUpper() : u"No Existe Socios"_s;
}

std::optional<SocioDestino> socioDestino(db::Database& pal, const QString& licencia) {
    db::Reader rs =
        pal.read(u"select slicencia, snombre, sclub from socios where slicencia = ?"_s, {licencia});
    if (!rs.next()) {
        return std::nullopt;
    }
    // Only the licence loses its outer blanks; name and club come as read.
    return SocioDestino{rs.text(0).trimmed(), rs.text(1), rs.text(2)};
}

qint64 pasarPalomas(db::Database& pal, Paso paso, const QString& origen, const QString& destino,
                    const QString& club) {
    // Both statements take new licence, new club and old licence in that order, so one call serves
    // either. The old club is not tested: the origin's rows of every club move.
    const QString sql = paso == Paso::Voladas
                            ? u"update coldeta set socio = ?, club = ? where socio = ?"_s
                            : u"update paloma set psocio = ?, pclub = ? where psocio = ?"_s;
    db::Transaction t(pal);
    const qint64 n = pal.execute(sql, {destino, club, origen});
    t.commit();
    return n;
}

PasoSocioClub pasarSocioClub(db::Database& pal, const QString& origen, const QString& clubOrigen,
                             const QString& destino, const QString& clubDestino) {
    PasoSocioClub r;
    db::Transaction t(pal);
    // Here the old club is part of the condition, so the origin's rows under other clubs stay.
    r.palomas = pal.execute(u"update paloma set psocio = ?, pclub = ? "
                            u"where psocio = ? and pclub = ?"_s,
                            {destino, clubDestino, origen, clubOrigen});
    r.vuelos = pal.execute(u"update coldeta set socio = ?, club = ? where socio = ? and club = ?"_s,
                           {destino, clubDestino, origen, clubOrigen});
    t.commit();
    return r;
}

} // namespace utilities
