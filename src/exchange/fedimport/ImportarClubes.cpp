/*
 * Turns the lines of a club file into rows of the club table. The file is read and vetted before
 * the database is touched; run then walks the lines once, matching each code against a map of the
 * stored clubs loaded up front. Clubs added on the way enter the same map, so a code repeated in
 * the file updates the row it has just made.
 */
#include "exchange/fedimport/ImportarClubes.h"

#include "exchange/formatos/Censo.h"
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

// The fields of a club line that the import stores, in the order written,
// each under the club column of its name ("codigo" is ccodigo); the club's
// clock, coordinates, zone and kind stay as they are.
const QStringList& campos() {
    // A name listed here must exist both in the file layout and, codigo apart, as a column of
    // club, since run uses it for both.
    static const QStringList c{u"codigo"_s,  u"cnombre"_s,    u"ccodfed"_s,    u"ctelefono"_s,
                               u"ccalle"_s,  u"cpoblacion"_s, u"cprovincia"_s, u"ccodpostal"_s,
                               u"cobser"_s,  u"cdni"_s,       u"czona"_s,      u"cfax"_s,
                               u"ccorreo"_s, u"cnombrea"_s};
    return c;
}

// Trimming makes a field of blanks empty, which the test for a missing code in run relies on.
QString valor(const QString& linea, const QString& campo) {
    return formatos::columna(linea, formatos::ficheroClubes(), campo).trimmed();
}

} // namespace

ResultadoSocios ImportarClubes::run(db::Database& pal, const QString& ruta, const OpcionesClubes& o,
                                    const AvanceImportacion& avance) {
    ResultadoSocios r;
    formatos::LineasFichero lineas;
    {
        formatos::LecturaCenso l = formatos::leerCenso(ruta, formatos::ClaseCenso::Clubes);
        if (!l.ok()) {
            r.rechazo = l.rechazo;
            return r;
        }
        // Moved out so that the lines outlive the reading result, which is released at the end of
        // this block.
        lineas = std::move(l.lineas);
        r.cortas = l.cortas.size();
    }
    if (lineas.size() < 2) {
        r.rechazo = u"El fichero %1 no tiene ning\u00fan club"_s.arg(QFileInfo(ruta).fileName());
        return r;
    }
    const bool registro = o.ano > 2020;
    enTransaccion(pal, ruta, r, [&] {
        pal.ensureIndex(u"club"_s, u"ccodigo"_s);
        // Ordered by the database's collation, so codes it holds equal share one entry. As emplace
        // keeps the first value, stored duplicates resolve to the lowest rowid.
        std::map<QString, qint64, db::Database::CollatedLess> guardados;
        {
            db::Reader c = pal.read(u"select rowid, ccodigo from club order by rowid"_s);
            while (c.next())
                guardados.emplace(c.text(1), c.value(0).toLongLong());
        }
        const qint64 maximo = lineas.size() - 1;
        for (qsizetype i = 1; i < lineas.size(); ++i) {
            if (formatos::apartarDeControl(lineas, i, r.avisos))
                continue;
            const QString& linea = lineas[i];
            const QString codigo = valor(linea, u"codigo"_s);
            // A line without a code is neither stored nor counted in grabados, yet it still moves
            // the progress.
            if (!codigo.isEmpty()) {
                Fila f;
                f.linea = i + 1;
                for (const QString& c : campos())
                    f.poner(c == u"codigo"_s ? u"ccodigo"_s : c, valor(linea, c));
                if (registro)
                    f.poner(u"cregistro"_s, valor(linea, u"cregistro"_s));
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
