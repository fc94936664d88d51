/*
 * Numbers each licence's rows from best to worst and writes a mark in quitado for every row. The
 * marks are worked out in full from one ordered read, and then written by rowid in one
 * transaction, so the updates cannot disturb the numbering.
 */
#include "championships/comun/PeorVuelo.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"

#include <QList>
#include <QPair>

using namespace Qt::StringLiterals;

namespace campeonatos {

void marcarPeorVuelo(db::Database& campre, const QString& tabla, const PeorVuelo& p) {
    if (!p.ajuste && p.apagado == SinQuitar::NadaMarcado) {
        return;
    }
    // With any of the three conditions missing the pass still runs, but blanks every row, which
    // clears the marks of an earlier run.
    const bool quitar = p.ajuste && p.casilla && p.vuelo > 0;
    QList<QPair<qint64, QString>> marcas;
    {
        db::Reader r = campre.read(u"select rowid, licencia from "_s + tabla +
                                   u" order by licencia, puntos desc, coef, rowid"_s);
        QString licencia;
        int numero = 0;
        while (r.next()) {
            const QString l = r.text(1).trimmed().toUpper();
            // The empty-list test starts the first row at 1 even when its licence is blank. With
            // vuelo 10, a licence of 12 rows loses only its 10th, and one of 9 rows loses none.
            numero = (marcas.isEmpty() || l != licencia) ? 1 : numero + 1;
            licencia = l;
            marcas.append({r.value(0).toLongLong(), quitar && numero == p.vuelo ? u"Q"_s : u" "_s});
        }
    }
    db::Transaction t(campre);
    const QString sql = u"update "_s + tabla + u" set quitado = ? where rowid = ?"_s;
    for (const auto& [fila, marca] : marcas) {
        campre.execute(sql, {marca, fila});
    }
    t.commit();
}

} // namespace campeonatos
