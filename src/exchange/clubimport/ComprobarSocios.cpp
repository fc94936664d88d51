/*
 * Reads a competition file and lists its pigeon rows beside what the socios, paloma and coldeta
 * tables hold about them. comprobarDatosSocios is the entry and turns a file error into a notice;
 * comprobar does the reading, the lookups for each row and the final sort. Database errors are not
 * caught here and reach the caller.
 */
#include "exchange/clubimport/ComprobarSocios.h"

#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace clubimport {

namespace {

QString oBlanco(const QString& t) {
    return t.isEmpty() ? u" "_s : t;
}

Vista comprobar(db::Database& pal, const QString& ruta, const OpcionesComprobacion& o) {
    Vista v;
    const formatos::LecturaConcurso leido = formatos::leerFicheroConcurso(ruta);
    if (!leido.ok()) {
        v.avisos << leido.rechazo;
        return v;
    }
    // Must stand before the loop, which steps past the first row at once and needs one to exist. A
    // file with a single row gives an empty list and no notice.
    if (leido.filas.isEmpty()) {
        v.avisos << u"El fichero %1 no tiene filas de palomas"_s.arg(
            QDir::toNativeSeparators(ruta));
        return v;
    }
    const text::RecordLayout& capa = formatos::filaLicenciaCinco();
    // N reads grupon, A reads grupor, and any other class reads grupos.
    const QString grupo = o.clase == u'N'   ? u"grupon"_s
                          : o.clase == u'A' ? u"grupor"_s
                                            : u"grupos"_s;
    // Each row searches socios by licence twice, so the index is ensured once beforehand.
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    // The first row after the caption is never listed.
    for (auto fila = ++leido.filas.begin(); fila != leido.filas.end(); ++fila) {
        const QString l = leido.texto(*fila);
        const auto tal = [&](const QString& campo) { return formatos::columna(l, capa, campo); };
        const auto campo = [&](const QString& c) { return tal(c).trimmed(); };
        const QString licencia = campo(u"socio"_s);
        const QString club = campo(u"club"_s);
        const QString anilla = tal(u"anilla"_s);
        const QString clave = licencia.toUpper();
        QString licnac = u" "_s, otro = u" "_s, otroClub = u" "_s;
        const QString igual = importacion::igualLicencia(u"slicencia"_s);
        // The club is appended last because its placeholder follows those of the licence
        // condition.
        db::Reader r =
            pal.read(u"select licnac from socios where "_s + igual + u" and sclub = ? limit 1"_s,
                     importacion::valoresLicencia(clave) << club);
        if (r.next())
            licnac = r.text(0);
        // The same licence in a different club marks the row with "*" and names that club.
        db::Reader x =
            pal.read(u"select sclub from socios where "_s + igual + u" and sclub <> ? limit 1"_s,
                     importacion::valoresLicencia(clave) << club);
        if (x.next()) {
            otro = u"*"_s;
            otroClub = x.text(0);
        }
        // coldeta is searched with the ring as cut from the line, padding included, while paloma
        // is searched with it trimmed.
        const bool corrida = pal.exists(
            u"select anilla from coldeta where codigo = ? and anilla = ?"_s, {o.concurso, anilla});
        QString censo = u" "_s;
        if (o.censo)
            censo =
                pal.exists(u"select panilla from paloma where panilla = ?"_s, {anilla.trimmed()})
                    ? u"Si"_s
                    : u"No"_s;
        v.filas.append(
            {licencia,
             {licencia, oBlanco(campo(u"licnac"_s)), tal(u"snombre"_s).left(kAnchoNombre).trimmed(),
              club, anilla, campo(u"comprobacion"_s), campo(u"dia"_s), campo(u"rosor"_s),
              tal(u"desviacion1"_s), tal(u"distancia"_s), campo(u"tireal"_s), campo(grupo),
              tal(u"apertura"_s), campo(u"lectura"_s), censo, corrida ? u"Si"_s : u"No"_s, otro,
              otroClub, licnac}});
    }
    // Keys compare as text, so "10" comes before "9". The stable sort keeps a member's pigeons in
    // file order.
    std::stable_sort(v.filas.begin(), v.filas.end(),
                     [](const Fila& a, const Fila& b) { return a.clave < b.clave; });
    return v;
}

} // namespace

Vista comprobarDatosSocios(db::Database& pal, const QString& ruta, const OpcionesComprobacion& o) {
    // The rows are read from the file again as they are listed: a file
    // changed or gone since it was read lists nothing.
    try {
        return comprobar(pal, ruta, o);
    } catch (const text::FileError& e) {
        Vista v;
        v.avisos << formatos::ficheroIlegible(ruta, e);
        return v;
    }
}

} // namespace clubimport
