/*
 * Builds the rows of the arrivals window's two lists from the staging table and the club's
 * members, and counts the staged rows of each licence. For the member list, the staged lines come
 * first; the counts, the members' names and the race's conditions are then read once each and
 * joined in memory by collation key. A licence without a match gets a star, which
 * licenciaDeEtiqueta takes off again when the line's tag comes back to ask for its pigeons.
 */
#include "venue/llegadas/ListasLlegadas.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace colombodromo {

QHash<QByteArray, int> palomasEnviadas(db::Database& informe) {
    QHash<QByteArray, int> r;
    db::Reader rd = informe.read(u"select socio, count(*) from coldeta group by socio"_s);
    while (rd.next()) {
        // Adds instead of assigning: groups the database keeps apart may share one collation key,
        // so groups of 2 and 3 rows give 5.
        r[db::collation::key(rd.text(0))] += static_cast<int>(rd.number(1));
    }
    return r;
}

QList<llegadas::LineaSocio> ListarSociosConcurso(db::Database& informe, db::Database& pal,
                                                 const QString& codigo, const QString& club) {
    const QList<llegadas::PrimeraFila> primeras =
        llegadas::primerasImportacion(informe, codigo, llegadas::Racha::Exacta);
    if (primeras.isEmpty()) {
        return {};
    }
    const QHash<QByteArray, int> enviadas = palomasEnviadas(informe);
    // The club's members, the first of a licence as a find gives it.
    QHash<QByteArray, QString> nombres;
    db::Reader rd = pal.read(
        u"select slicencia, snombre from socios where sclub = ? order by slicencia"_s, {club});
    while (rd.next()) {
        const QByteArray k = db::collation::key(rd.text(0));
        // The rows come ordered by licence, and a later one with the same key must not replace the
        // name already kept.
        if (!nombres.contains(k)) {
            nombres.insert(k, rd.text(1));
        }
    }
    // Every member found is of the club: one row of conditions serves them all.
    QString cesta, remar;
    db::Reader pc = pal.read(u"select pctice, pcrema from palclub where pcccodigo = ? and "
                             "pcclub = ? order by pcclub"_s,
                             {codigo, club});
    if (pc.next()) {
        cesta = pc.text(0);
        remar = pc.text(1);
    }

    QList<llegadas::LineaSocio> lineas;
    lineas.reserve(primeras.size());
    for (const llegadas::PrimeraFila& f : primeras) {
        const QByteArray k = db::collation::key(f.socio);
        const auto n = nombres.constFind(k);
        const bool socio = n != nombres.cend();
        // Licence 123 stays 123 for a member and becomes *123 for anyone else.
        const QString texto = socio ? f.socio : u"*"_s + f.socio;
        lineas.append(
            {texto, llegadas::columnasSocio(f, texto, socio ? *n : QString(),
                                            QString::number(enviadas.value(k)),
                                            socio ? cesta : QString(), socio ? remar : QString())});
    }
    return lineas;
}

QString licenciaDeEtiqueta(const QString& etiqueta) {
    const QString t = etiqueta.trimmed();
    return t.startsWith(u'*') ? t.mid(1) : t;
}

QList<QStringList> ListarPalomasSocio(db::Database& informe, const QString& codigo,
                                      const QString& etiqueta) {
    return llegadas::palomasImportacion(informe, codigo, licenciaDeEtiqueta(etiqueta));
}

} // namespace colombodromo
