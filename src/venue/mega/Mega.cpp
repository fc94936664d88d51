#include "venue/mega/Mega.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace colombodromo {

BotonesNumero botonesNumero(const QString& version, const QString& numero) {
    BotonesNumero b;
    const bool conNumero = !numero.isEmpty();
    b.leerContinuo = conNumero;
    b.grabarArchivo = conNumero;
    if (!version.startsWith(u'N', Qt::CaseInsensitive)) {
        b.subirEnceste = conNumero;
    }
    return b;
}

int filasConcurso(db::Database& venue, const QString& codigo) {
    db::Reader rs =
        venue.read(u"select count(*) from pderoru where codigo = ?"_s, {codigo.trimmed()});
    return rs.next() ? static_cast<int>(rs.number(0)) : 0;
}

int borrarConcurso(db::Database& venue, const QString& codigo) {
    db::Transaction t(venue);
    const qint64 n = venue.execute(u"delete from pderoru where codigo = ?"_s, {codigo.trimmed()});
    t.commit();
    return static_cast<int>(n);
}

} // namespace colombodromo

namespace colombodromo {

QString versionReloj(db::Database* venue) {
    if (!venue) {
        return {};
    }
    db::Reader rs = venue->read(u"select top 1 version from rcderoru order by encabezado"_s);
    return rs.next() ? rs.text(0) : QString();
}

} // namespace colombodromo
