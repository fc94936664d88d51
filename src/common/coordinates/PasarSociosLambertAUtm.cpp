#include "common/coordinates/PasarSociosLambertAUtm.h"

#include "common/coordinates/GeograficasAUtm.h"
#include "common/coordinates/LambertAGeograficas.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

struct Cambio {
    db::Bookmark fila;
    PaseSocios::Ultimo valores;
};

} // namespace

PaseSocios PasarSociosLambertAUtm(db::Database& dbPal) {
    PaseSocios resultado;
    db::Recordset rs = dbPal.openRecordset(
        u"select slicencia, sabcisl, sordenadl, sabcisa, sordenada, shuso from socios "
        u"order by val(slicencia)"_s);

    QList<Cambio> cambios;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant x = rs.value(u"sabcisl"_s);
        const QVariant y = rs.value(u"sordenadl"_s);
        if (!x.isValid() || !y.isValid() || x.isNull() || y.isNull()) {
            continue;
        }
        const double X = rs.number(u"sabcisl"_s);
        const double Y = rs.number(u"sordenadl"_s);
        if (!(X > 0) || !(Y > 0)) {
            continue;
        }
        const auto geo = LambertAGeograficas(X, Y);
        const auto utm = geo ? GeograficasAUtm(*geo) : std::nullopt;
        if (!utm) {
            resultado.rechazado = rs.text(u"slicencia"_s);
            return resultado;
        }
        cambios.append(
            Cambio{rs.bookmark(), {utm->wautm, utm->ordenada, QString::number(utm->whuutm)}});
    }

    db::Transaction t(dbPal);
    for (const Cambio& c : cambios) {
        rs.setBookmark(c.fila);
        rs.edit();
        rs.setValue(u"sabcisa"_s, c.valores.sabcisa);
        rs.setValue(u"sordenada"_s, c.valores.sordenada);
        rs.setValue(u"shuso"_s, c.valores.shuso);
        rs.update();
    }
    t.commit();

    resultado.convertidos = static_cast<int>(cambios.size());
    if (!cambios.isEmpty()) {
        resultado.ultimo = cambios.last().valores;
    }
    return resultado;
}

} // namespace coords
