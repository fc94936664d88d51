/*
 * Reads the arrivals file line by line, keeps the pigeons that carry a time, and puts the owner
 * beside each ring. The rows are sorted once the whole file has been read, and the result's state
 * tells a missing file from an unreadable one.
 */
#include "venue/enceste/ListaEnceste.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/TextFile.h"
#include "venue/mega/ArchivoMega.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// Takes the member's licence and name from the pigeon's own row; the members table is asked only
// whether that licence exists.
QString propietario(db::Database& pal, const QString& anilla) {
    db::Reader paloma =
        pal.read(u"select psocio, psnombre from paloma where panilla = ?"_s, {anilla});
    if (!paloma.next()) {
        return u" "_s;
    }
    const QString nombre = paloma.text(1);
    if (!pal.exists(u"select slicencia from socios where slicencia = ?"_s, {paloma.text(0)})) {
        return u"No Censada"_s;
    }
    return nombre;
}

} // namespace

LecturaEnceste leerEnceste(db::Database& pal, const fs::Files& files, const QString& aleer,
                           const std::function<void(int, int)>& avance) {
    LecturaEnceste r;
    const QString ruta = rutaArchivoMega(files, aleer);
    // The result still holds its initial state here, SinArchivo.
    if (ruta.isEmpty()) {
        return r;
    }
    // Walked through the file's index: only the basketed pigeons are kept.
    try {
        const text::TextIndex lineas(ruta);
        r.lineas = static_cast<int>(lineas.size());
        // Owners already found, by ring: a ring repeated in the file costs no second lookup, even
        // when its answer was blank.
        QHash<QString, QString> socios;
        for (int i = 0; i < lineas.size(); ++i) {
            const PalomaMega p = palomaMega(lineas.line(i));
            if (!p.hora.isEmpty()) {
                auto s = socios.constFind(p.anilla);
                if (s == socios.cend()) {
                    s = socios.insert(p.anilla, propietario(pal, p.anilla));
                }
                r.filas.append({p.pais, p.anilla, *s});
            }
            if (avance) {
                avance(i + 1, r.lineas);
            }
        }
    } catch (const text::FileError& e) {
        // Drops the rows and line count gathered before the failure, so no partial list is
        // returned.
        r = {};
        r.fin = LecturaEnceste::Fin::Error;
        r.mensaje = u"No se ha leído el archivo %1: %2"_s.arg(aleer.trimmed(), e.problem());
        return r;
    }
    r.fin = LecturaEnceste::Fin::Leida;
    // Stable, so pigeons of one owner keep the file's order.
    std::stable_sort(r.filas.begin(), r.filas.end(),
                     [](const FilaEnceste& a, const FilaEnceste& b) {
                         return db::collation::compare(a.socio, b.socio) < 0;
                     });
    return r;
}

} // namespace colombodromo
