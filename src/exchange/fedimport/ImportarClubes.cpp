#include "exchange/fedimport/ImportarClubes.h"

#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/FilasImportadas.h"
#include "exchange/importacion/ImportarDatos.h"
#include "platform/db/Database.h"

#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;
using namespace importacion;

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
    {
        formatos::LecturaCenso l = formatos::leerCenso(ruta, formatos::ClaseCenso::Clubes);
        if (!l.ok()) {
            r.rechazo = l.rechazo;
            return r;
        }
        lineas = std::move(l.lineas);
    }
    if (lineas.size() < 2) {
        r.rechazo = u"El fichero %1 no tiene ning\u00fan club"_s.arg(QFileInfo(ruta).fileName());
        return r;
    }
    const bool registro = o.ano > 2020;
    enTransaccion(pal, ruta, r, [&] {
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
                Fila f;
                f.linea = i + 1;
                for (const Campo& c : kCampos)
                    f.poner(QString::fromUtf16(c.nombre), valor(linea, c));
                if (registro)
                    f.poner(QString::fromUtf16(kRegistro.nombre), valor(linea, kRegistro));
                const auto g = guardados.find(codigo);
                if (g != guardados.end())
                    escribirFila(pal, u"club"_s, f, g->second);
                else
                    guardados.emplace(codigo, escribirFila(pal, u"club"_s, f, std::nullopt));
                ++r.grabados;
            }
            if (avance)
                avance(i, maximo);
        }
    });
    return r;
}

} // namespace fedimport
