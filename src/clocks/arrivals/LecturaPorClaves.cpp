/*
 * Gives lookups by many text keys a common footing: clave folds a key for use in a hash, and
 * leerPorTandas splits a long key list over several parameterised queries.
 */
#include "clocks/arrivals/LecturaPorClaves.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"

using namespace Qt::StringLiterals;

namespace llegadas {

// Leading blanks stay: " Ab1  " becomes " ab1", and a text of blanks becomes empty.
QString clave(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') {
        --n;
    }
    return t.left(n).toCaseFolded();
}

void leerPorTandas(db::Database& base, const QStringList& claves,
                   const std::function<QString(const QString& marcas)>& consulta,
                   const std::function<void(db::Reader& fila)>& fila) {
    constexpr qsizetype kTanda = 400;
    // 1000 keys run as batches of 400, 400 and 200; an empty list runs no query.
    for (qsizetype i = 0; i < claves.size(); i += kTanda) {
        const QStringList tanda = claves.mid(i, kTanda);
        db::Params params;
        for (const QString& l : tanda) {
            params << l;
        }
        db::Reader rd = base.read(consulta(QStringList(tanda.size(), u"?"_s).join(u',')), params);
        while (rd.next()) {
            fila(rd);
        }
    }
}

} // namespace llegadas
