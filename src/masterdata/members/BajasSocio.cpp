/*
 * Deletes members and changes licences together with the rows that depend on them. borrarUno and
 * moverReferencias open no transaction, so one transaction of the caller can cover several calls.
 * cambiarLicencia makes its checks first, then moves the references, and rewrites the member's own
 * row last.
 */
#include "masterdata/members/BajasSocio.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace socios {

namespace {

// Race rows, ring ranges and pigeons go even when no member row has the licence.
void borrarUno(db::Database& pal, const QString& licencia) {
    pal.execute(u"delete from coldeta where socio = ?"_s, {licencia});
    pal.execute(u"delete from anisoci where socio = ?"_s, {licencia});
    pal.execute(u"delete from paloma where psocio = ?"_s, {licencia});
    auto rs = pal.openRecordset(u"select * from socios where slicencia = ?"_s, {licencia});
    if (rs.eof()) {
        return;
    }
    // The partner is known only from this row's liccon2, so it is freed before the row is deleted.
    if (rs.text(u"standen"_s) == u"Si"_s) {
        pal.execute(u"update socios set standen = 'No', snotanden = '', liccon2 = '', "
                    u"slitanden = '' where slicencia = ?"_s,
                    {rs.text(u"liccon2"_s).trimmed()});
    }
    rs.deleteRecord();
}

} // namespace

bool tieneConcursos(db::Database& pal, const QString& licencia) {
    return !pal.openRecordset(u"select socio from coldeta where socio = ?"_s, {licencia}).eof();
}

void borrarSocio(db::Database& pal, const QString& licencia) {
    db::Transaction t(pal);
    borrarUno(pal, licencia);
    t.commit();
}

void borrarSocios(db::Database& pal, const QStringList& licencias) {
    // A failure at the third licence also brings back the first two members.
    db::Transaction t(pal);
    for (const QString& l : licencias) {
        borrarUno(pal, l);
    }
    t.commit();
}

bool licenciaEnUso(db::Database& pal, const QString& licencia) {
    return !pal.openRecordset(u"select slicencia from socios where slicencia = ?"_s,
                              {licencia.trimmed()})
                .eof();
}

void moverReferencias(db::Database& pal, const QString& anterior, const QString& nueva,
                      const QString& nombre, const QString& licreg, const QString& licnac,
                      const QString& pareja) {
    // Sets psocio2 on the member's own pigeons, found by owner; the last statement below handles
    // pigeons that name the member as partner.
    pal.execute(u"update paloma set psocio = ?, psnombre = ?, plicreg = ?, plicnac = ?, "
                u"psocio2 = ? where psocio = ?"_s,
                {nueva, nombre, licreg, licnac, pareja, anterior});
    pal.execute(u"update coldeta set socio = ? where socio = ?"_s, {nueva, anterior});
    pal.execute(u"update anisoci set socio = ? where socio = ?"_s, {nueva, anterior});
    // The pair keeps naming each other.
    pal.execute(u"update socios set liccon2 = ? where trim(liccon2) = ?"_s, {nueva, anterior});
    pal.execute(u"update socios set slitanden = ? where trim(slitanden) = ?"_s, {nueva, anterior});
    pal.execute(u"update paloma set psocio2 = ? where trim(psocio2) = ?"_s, {nueva, anterior});
}

bool cambiarLicencia(db::Database& pal, const QString& anterior, const QString& nueva) {
    const QString viejo = anterior.trimmed();
    const QString nuevo = nueva.trimmed();
    // Asking for the licence the member already has is refused as well, since it counts as held.
    if (nuevo.isEmpty() || licenciaEnUso(pal, nuevo)) {
        return false;
    }
    db::Transaction t(pal);
    auto socio = pal.openRecordset(
        u"select * from socios where trim(slicencia) = ? order by slicencia"_s, {viejo});
    if (socio.eof()) {
        return true; // nothing written yet
    }
    const bool tanden = socio.text(u"standen"_s) == u"Si"_s;
    // The member's row must still hold the old licence at this point: the requery below runs the
    // same query by `viejo` and would not find it otherwise. The name and licences are read before
    // the references move.
    moverReferencias(pal, viejo, nuevo, socio.text(u"snombre"_s).trimmed(),
                     socio.text(u"licreg"_s).trimmed(), socio.text(u"licnac"_s).trimmed(),
                     tanden ? socio.text(u"liccon2"_s).trimmed() : QString());
    socio.requery(); // the pair's columns of this row may have moved too
    socio.edit();
    socio.setValue(u"slicencia"_s, nuevo);
    socio.update();
    t.commit();
    return true;
}

} // namespace socios
