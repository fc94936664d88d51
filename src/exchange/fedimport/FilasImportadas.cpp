/*
 * Writes rows with SQL assembled from their own column lists and wraps a batch of such writes in
 * one transaction. A text the database finds too long leaves the row writer as a text::RecordError
 * and ends in the wrapper as a refusal in the result, while other database errors pass on to the
 * caller.
 */
#include "exchange/fedimport/FilasImportadas.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordLayout.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace fedimport {

qint64 escribirFila(db::Database& pal, const QString& tabla, const Fila& f,
                    std::optional<qint64> rowid) {
    try {
        // Values bind by position, so valores must keep the order and length of campos, as
        // Fila::poner does.
        db::Params p(f.valores.begin(), f.valores.end());
        if (rowid) {
            QStringList asignar;
            for (const QString& c : f.campos)
                asignar.append(c + u" = ?"_s);
            // Bound last because its placeholder follows those of the set list.
            p.append(*rowid);
            pal.execute(u"update %1 set %2 where rowid = ?"_s.arg(tabla, asignar.join(u", "_s)), p);
            return *rowid;
        }
        pal.execute(
            u"insert into %1 (%2) values (%3)"_s.arg(
                tabla, f.campos.join(u", "_s), QStringList(f.campos.size(), u"?"_s).join(u", "_s)),
            p);
        db::Reader id = pal.read(u"select max(rowid) from %1"_s.arg(tabla));
        id.next();
        return id.value(0).toLongLong();
    } catch (const db::Error& e) {
        if (e.number() != db::Error::FieldTooSmall)
            throw;
        throw text::RecordError(f.linea, QString(), e.description());
    }
}

void enTransaccion(db::Database& pal, const QString& ruta, ResultadoSocios& r,
                   const std::function<void()>& escribir) {
    try {
        db::Transaction t(pal);
        escribir();
        t.commit();
    } catch (const text::RecordError& e) {
        r.rechazo = u"Fichero %1, l\u00ednea %2: %3"_s.arg(QDir::toNativeSeparators(ruta))
                        .arg(e.lineNumber())
                        .arg(e.problem());
        // The callback may have counted rows and added notices before it threw.
        r.grabados = 0;
        r.avisos.clear();
    }
}

} // namespace fedimport
