/*
 * Counts and deletes pigeons, and moves a pigeon with its race rows to another ring. The count and
 * the bulk deletion build their where clause and parameters with the same two helpers, so they
 * pick the same rows for the same criterion and code. The ring change updates coldeta and paloma
 * in one transaction; the coldeta step opens none, so it can join a caller's.
 */
#include "masterdata/pigeons/BorrarPalomas.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

QString condicion(Criterio criterio) {
    switch (criterio) {
    case Criterio::Socio:
        return u" where trim(psocio) = ?"_s;
    case Criterio::Club:
        return u" where trim(pclub) = ?"_s;
    case Criterio::Todas:
        break;
    }
    return {};
}

// Must give as many values as condicion has question marks: one trimmed code, or none for Todas,
// where the code is ignored.
db::Params valores(Criterio criterio, const QString& codigo) {
    return criterio == Criterio::Todas ? db::Params{} : db::Params{codigo.trimmed()};
}

} // namespace

bool tieneConcursos(db::Database& pal, const QString& anilla) {
    return !pal.openRecordset(u"select anilla from coldeta where anilla = ?"_s, {anilla}).eof();
}

bool borrarPaloma(db::Database& pal, const QString& anilla) {
    auto rs = pal.openRecordset(u"select panilla from paloma where panilla = ?"_s, {anilla});
    if (rs.eof()) {
        return false;
    }
    rs.deleteRecord();
    return true;
}

qint64 contarBorrado(db::Database& pal, Criterio criterio, const QString& codigo) {
    return qint64(pal.openRecordset(u"select count(*) as n from paloma"_s + condicion(criterio),
                                    valores(criterio, codigo))
                      .number(u"n"_s));
}

qint64 borrarTodas(db::Database& pal, Criterio criterio, const QString& codigo) {
    db::Transaction t(pal);
    const qint64 n =
        pal.execute(u"delete from paloma"_s + condicion(criterio), valores(criterio, codigo));
    t.commit();
    return n;
}

void cambiarAnilla(db::Database& pal, const QString& anterior, const QString& nueva,
                   const QString& pais) {
    db::Transaction t(pal);
    anillaEnConcursos(pal, anterior, nueva, pais);
    auto rs =
        pal.openRecordset(u"select panilla, pais from paloma where panilla = ?"_s, {anterior});
    // With no pigeon on the old ring, the race rows updated above still take the new ring and are
    // committed.
    if (!rs.eof()) {
        rs.edit();
        rs.setValue(u"panilla"_s, nueva);
        rs.setValue(u"pais"_s, pais);
        rs.update();
    }
    t.commit();
}

void anillaEnConcursos(db::Database& pal, const QString& anterior, const QString& nueva,
                       const QString& pais) {
    pal.execute(u"update coldeta set anilla = ?, pais = ? where anilla = ?"_s,
                {nueva, pais, anterior});
}

} // namespace pigeons
