#include "exchange/clubimport/ComprobarSocios.h"

#include "exchange/formatos/LecturaConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace clubimport {

namespace {

QString columna(const QString& l, int inicio, int ancho) {
    return l.mid(inicio - 1, ancho);
}

QString oBlanco(const QString& t) {
    return t.isEmpty() ? u" "_s : t;
}

} // namespace

Vista comprobarDatosSocios(db::Database& pal, const QString& ruta, const OpcionesComprobacion& o) {
    Vista v;
    const formatos::LecturaConcurso leido = formatos::leerFicheroConcurso(ruta);
    if (!leido.ok()) {
        v.avisos << leido.rechazo;
        return v;
    }
    if (leido.datos.isEmpty()) {
        v.avisos << u"El fichero %1 no tiene filas de palomas"_s.arg(
            QDir::toNativeSeparators(ruta));
        return v;
    }
    const int par = o.clase == u'N' ? 208 : o.clase == u'A' ? 211 : 214;
    // The first row after the caption is never listed.
    for (const formatos::Linea& fila : leido.datos.mid(1)) {
        const QString& l = fila.texto;
        const QString licencia = columna(l, 9, 5).trimmed();
        const QString club = columna(l, 14, 4).trimmed();
        const QString anilla = columna(l, 18, 10);
        const QString clave = licencia.toUpper();
        QString licnac = u" "_s, otro = u" "_s, otroClub = u" "_s;
        db::Reader r =
            pal.read(u"select licnac from socios where trim(slicencia) = ? and sclub = ? limit 1"_s,
                     {clave, club});
        if (r.next())
            licnac = r.text(0);
        db::Reader x =
            pal.read(u"select sclub from socios where trim(slicencia) = ? and sclub <> ? limit 1"_s,
                     {clave, club});
        if (x.next()) {
            otro = u"*"_s;
            otroClub = x.text(0);
        }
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
             {licencia, oBlanco(columna(l, 161, 5).trimmed()), columna(l, 116, 30).trimmed(), club,
              anilla, columna(l, 28, 8).trimmed(), columna(l, 36, 2).trimmed(),
              columna(l, 106, 10).trimmed(), columna(l, 39, 4), columna(l, 47, 7),
              columna(l, 54, 8).trimmed(), columna(l, par, 2).trimmed(), columna(l, 205, 2),
              columna(l, 207, 1).trimmed(), censo, corrida ? u"Si"_s : u"No"_s, otro, otroClub,
              licnac}});
    }
    std::stable_sort(v.filas.begin(), v.filas.end(),
                     [](const Fila& a, const Fila& b) { return a.clave < b.clave; });
    return v;
}

} // namespace clubimport
