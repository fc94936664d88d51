#include "championships/comun/ImpresionNacional.h"

#include "common/impresion/ImprimirInforme.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace campeonatos {

void escribirPreparacion(db::Database& base, const QString& nombreBase, const QString& tabla,
                         const QList<FilaInforme>& filas) {
    if (!base.isOpen()) {
        throw db::Error(db::Error::ObjectClosed,
                        u"La base de datos %1 no está abierta."_s.arg(nombreBase));
    }
    db::Transaction t(base);
    base.execute(u"delete from "_s + tabla);
    // One statement per set of columns: the rows of a print share theirs.
    QHash<QString, QString> sentencias;
    for (const FilaInforme& fila : filas) {
        QStringList columnas;
        db::Params valores;
        for (const auto& [columna, valor] : fila) {
            columnas << u'[' + columna + u']';
            valores.append(valor);
        }
        const QString clave = columnas.join(u',');
        auto it = sentencias.find(clave);
        if (it == sentencias.end()) {
            it = sentencias.insert(clave,
                                   u"insert into "_s + tabla + u" ("_s + clave + u") values ("_s +
                                       QStringList(columnas.size(), u"?"_s).join(u',') + u')');
        }
        base.execute(*it, valores);
    }
    t.commit();
}

void escribirCamptonac(db::Database& campna, const QList<FilaInforme>& filas) {
    escribirPreparacion(campna, u"Campna.mdb"_s, u"camptonac"_s, filas);
}

bool imprimirNacional(ProgramState& s, const QString& plantilla, report::Folder carpeta,
                      const QList<FilaInforme>& filas, report::Presenter& presentador) {
    impresion::Informe informe;
    informe.region = s.CodRegion;
    informe.plantilla = plantilla;
    informe.datos = &s.campeonato.dbCampna;
    informe.carpeta = carpeta;
    informe.errorPreparar = u"No se ha podido preparar el campeonato para imprimir: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el campeonato: "_s;
    return impresion::imprimirInforme(
        s, informe, [&](db::Database& campna) { escribirCamptonac(campna, filas); }, presentador);
}

QHash<QString, QList<QVariantList>> filasPorClave(db::Database& base, const QString& sql,
                                                  bool mayusculas) {
    QHash<QString, QList<QVariantList>> filas;
    db::Reader r = base.read(sql);
    while (r.next()) {
        QVariantList v;
        for (int i = 1; i < r.fieldCount(); ++i) {
            v << r.value(i);
        }
        const QString clave = r.text(0).trimmed();
        filas[mayusculas ? clave.toUpper() : clave].append(v);
    }
    return filas;
}

} // namespace campeonatos
