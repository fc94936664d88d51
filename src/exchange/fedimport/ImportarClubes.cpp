#include "exchange/fedimport/ImportarClubes.h"

#include "exchange/fedimport/ImportarDatos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;

namespace fedimport {

namespace {

struct Campo {
    const char16_t* nombre;
    int inicio, ancho;
};

// The columns of a club line and the fields they go to, in the order written.
constexpr Campo kCampos[] = {
    {u"ccodigo", 1, 4},       {u"cnombre", 5, 50},     {u"ccodfed", 55, 3},
    {u"ctelefono", 58, 9},    {u"ccalle", 67, 50},     {u"cpoblacion", 117, 50},
    {u"cprovincia", 167, 50}, {u"ccodpostal", 217, 5}, {u"cobser", 222, 50},
    {u"cdni", 272, 10},       {u"czona", 282, 1},      {u"cfax", 283, 9},
    {u"ccorreo", 292, 50},    {u"cnombrea", 342, 15},
};
constexpr Campo kRegistro{u"cregistro", 421, 15};

QString valor(const QString& linea, const Campo& c) {
    return linea.mid(c.inicio - 1, c.ancho).trimmed();
}

} // namespace

ResultadoSocios ImportarClubes::run(db::Database& pal, const QString& ruta, const OpcionesClubes& o,
                                    const AvanceImportacion& avance) {
    ResultadoSocios r;
    QStringList lineas;
    if (const auto e = leerLineas(ruta, lineas)) {
        r.rechazo = e->mensaje;
        return r;
    }
    if (lineas.first().mid(54, 3) != u"Fed"_s) {
        r.rechazo = u"El fichero %1 no es un fichero de clubes"_s.arg(QFileInfo(ruta).fileName());
        return r;
    }
    if (lineas.size() < 2) {
        r.rechazo = u"El fichero %1 no tiene ning\u00fan club"_s.arg(QFileInfo(ruta).fileName());
        return r;
    }
    const bool registro = o.ano > 2020;
    {
        db::Transaction t(pal);
        pal.ensureIndex(u"club"_s, u"ccodigo"_s);
        std::map<QString, qint64, db::Database::CollatedLess> guardados;
        {
            db::Reader c = pal.read(u"select rowid, ccodigo from club order by rowid"_s);
            while (c.next())
                guardados.emplace(c.text(1), c.value(0).toLongLong());
        }
        const qint64 maximo = lineas.size() - 1;
        for (qsizetype i = 1; i < lineas.size(); ++i) {
            const QString& linea = lineas[i];
            const QString codigo = valor(linea, kCampos[0]);
            if (!codigo.isEmpty()) {
                QStringList campos;
                db::Params valores;
                for (const Campo& c : kCampos) {
                    campos.append(QString::fromUtf16(c.nombre));
                    valores.append(valor(linea, c));
                }
                if (registro) {
                    campos.append(QString::fromUtf16(kRegistro.nombre));
                    valores.append(valor(linea, kRegistro));
                }
                try {
                    const auto g = guardados.find(codigo);
                    if (g != guardados.end()) {
                        QStringList asignar;
                        for (const QString& c : campos)
                            asignar.append(c + u" = ?"_s);
                        valores.append(g->second);
                        pal.execute(
                            u"update club set %1 where rowid = ?"_s.arg(asignar.join(u", "_s)),
                            valores);
                    } else {
                        pal.execute(u"insert into club (%1) values (%2)"_s.arg(
                                        campos.join(u", "_s),
                                        QStringList(campos.size(), u"?"_s).join(u", "_s)),
                                    valores);
                        db::Reader id = pal.read(u"select max(rowid) from club"_s);
                        id.next();
                        guardados.emplace(codigo, id.value(0).toLongLong());
                    }
                } catch (const db::Error& e) {
                    if (e.number() != db::Error::FieldTooSmall)
                        throw;
                    r.rechazo =
                        u"Fichero %1, l\u00ednea %2: %3"_s.arg(QDir::toNativeSeparators(ruta))
                            .arg(i + 1)
                            .arg(e.description());
                    r.grabados = 0;
                    return r; // the transaction rolls back
                }
                ++r.grabados;
            }
            if (avance)
                avance(i, maximo);
        }
        t.commit();
    }
    return r;
}

} // namespace fedimport
