#include "exchange/export/PlanVuelo.h"

#include "exchange/export/Recortes.h"

#include "exchange/formatos/ConcursoCsv.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "races/racelist/FilasConcurso.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;
using listaconcursos::Orden;

namespace exportar {

namespace {

QString clave(const QString& codigo) {
    return vb::UCase(vb::Trim(codigo));
}

// The query of a fill of the race columns `campos`; the zone's character
// goes as a value.
QString consulta(const Relleno& r, db::Params& valores, const QString& campos = u"*"_s) {
    const QString select = u"select "_s + campos + u" from concurso"_s;
    if (!r.porCodigo)
        return select + u" order by cofecha"_s;
    const QString c = r.zona.left(1);
    if (c == u"T")
        return select + u" order by cocodigo"_s;
    valores = {c, QString(u"N"_s + c)};
    return select + u" where left(cocodigo, 1) = ? or left(cocodigo, 2) = ? "
                    u"or left(cocodigo, 1) = 'T' order by cocodigo"_s;
}

// The columns the list shows, its release point in UTM or in degrees.
QString camposLista(bool utm) {
    return u"cocodigo, conombre, coenceste, cofecha, conasofe, coadujov, mcampto, "_s +
           (utm ? u"coordenada, coabcisa, cohuso"_s
                : u"latcg, latcm, latcs, latcns, longcg, loncm, loncs, loncew"_s) +
           u", codias, coamanecer, coatardecer, cociento"_s;
}

QString celda(const db::Recordset& rs, const QString& campo, const QString& patron,
              QChar separador = u'/') {
    return vb::Format(rs.value(campo), patron, separador);
}

// A time of day in its "@@:@@" places; a time stored with its ":" (as the
// race's boxes store it) as it stands, not "06::30".
QString hora(const db::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    if (v.typeId() == QMetaType::QString && v.toString().contains(u':'))
        return v.toString();
    return vb::Format(v, u"@@:@@"_s);
}

// The CSV line of the reader's race under the row's key.
QString lineaCsv(const text::RecordWriter& w, const db::Reader& rd, const Entorno& e,
                 const QString& k) {
    const text::RecordLayout& l = w.layout();
    text::Record r(l);
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (rd.hasField(l.field(i).name))
            r.set(i, rd.value(l.field(i).name));
    }
    r.set(u"clave"_s, k);
    if (rd.hasField(u"coprovincia"_s))
        r.set(u"coprovincia"_s, vb::Trim(rd.text(u"coprovincia"_s)));
    r.set(u"ano"_s, QString::number(e.hoy.year()));
    return w.line(r).left(formatos::kLargoPlanVueloCsv);
}

} // namespace

QStringList entradasZona(db::Recordset& rsZona) {
    QStringList e;
    if (!rsZona.isOpen() || (rsZona.bof() && rsZona.eof()))
        return e;
    rsZona.moveFirst();
    e << u"Todos"_s;
    for (; !rsZona.eof(); rsZona.moveNext())
        e << vb::Trim(rsZona.text(u"codigo"_s)) + u"   "_s + vb::Trim(rsZona.text(u"nombre"_s));
    return e;
}

QString tituloPlan(const QString& zona, const QString& confano) {
    return u"Plan de Vuelo "_s + zona + u"  "_s + confano;
}

QList<FilaPlan> filasPlan(db::Database& pal, const Relleno& r, const VistaPlan& v) {
    db::Params valores;
    db::Recordset rs = pal.openRecordset(consulta(r, valores, camposLista(v.utm)), valores);
    const Orden orden = r.porCodigo ? Orden::Codigo : Orden::Fecha;
    QList<FilaPlan> filas;
    for (; !rs.eof(); rs.moveNext()) {
        FilaPlan f;
        f.clave = clave(rs.text(u"cocodigo"_s));
        f.celdas << clave(rs.text(u"conombre"_s))
                 << celda(rs, u"coenceste"_s, u"dd/mm/yy"_s, v.separador)
                 << celda(rs, u"cofecha"_s, u"dd/mm/yy"_s, v.separador)
                 << celda(rs, u"conasofe"_s, u"@"_s) << celda(rs, u"coadujov"_s, u"@"_s)
                 << celda(rs, u"mcampto"_s, u"@"_s);
        if (v.utm) {
            f.celdas << listaconcursos::celdaUtm(rs, u"coordenada"_s, orden)
                     << listaconcursos::celdaUtm(rs, u"coabcisa"_s, orden)
                     << listaconcursos::celdaHuso(rs);
        } else {
            // Either order shows the degrees as the race list's code order
            // does: "0" for a point without them.
            f.celdas << listaconcursos::celdaLatitud(rs, Orden::Codigo)
                     << listaconcursos::celdaLongitud(rs, Orden::Codigo) << QString();
        }
        f.celdas << celda(rs, u"codias"_s, u"@@"_s) << hora(rs, u"coamanecer"_s)
                 << hora(rs, u"coatardecer"_s) << celda(rs, u"cociento"_s, u"@@"_s);
        filas << f;
    }
    return filas;
}

QString nombrePlan(const QString& zona, const QString& confano, bool csv) {
    if (csv)
        return u"VCONC"_s + confano + u".csv"_s;
    const QString parte = zona.startsWith(u'T') ? u"Todo"_s : fs::nombreSeguro(zona);
    return u"VCONC"_s + parte + confano + u".Tir"_s;
}

Exportacion exportarPlanVuelo(db::Database& pal, const Entorno& e, const PeticionPlan& p) {
    Exportacion x;
    x.nombre = nombrePlan(p.zona, e.confano, p.csv);
    x.ruta = fs::destino(p.destino, x.nombre);
    // A number wider than its column is cut, and a letter the code page
    // lacks written as the nearest, named with its race.
    Recortes recortes;
    const text::RecordWriter w(p.csv ? formatos::planVueloCsv() : formatos::planVuelo(),
                               recortes.en(p.csv ? formatos::opcionesConcursoCsv(e.regional)
                                                 : text::WriteOptions{.regional = e.regional}));
    // Each ticked code's line from the first race of that code, built only
    // for the races ticked.
    QSet<QString> buscadas;
    for (const QString& k : p.marcadas)
        buscadas.insert(clave(k));
    QHash<QString, QString> lineas;
    QHash<QString, QStringList> recortados;
    db::Params valores;
    db::Reader rd = pal.read(consulta(p.relleno, valores), valores);
    while (rd.next()) {
        const QString k = clave(rd.text(u"cocodigo"_s));
        if (!buscadas.contains(k) || lineas.contains(k))
            continue;
        try {
            lineas.insert(k, p.csv ? lineaCsv(w, rd, e, k) : lineaConcurso(w, rd, e));
        } catch (const text::RecordError& err) {
            // The line it would have been: the caption line, then the ticked
            // rows before it.
            throw text::RecordError(p.marcadas.indexOf(k) + 2, err.fieldName(), err.problem());
        }
        recortes.anotar(recortados[k], [&]() -> QString { return u"concurso "_s + k; });
    }
    x.lineas << w.captionLine();
    for (const QString& k : p.marcadas) {
        auto it = lineas.constFind(clave(k));
        if (it != lineas.cend()) {
            x.lineas << *it;
            x.mensajes << recortados.value(clave(k));
        }
    }
    if (x.lineas.size() == 1) {
        x.sinConcurso = true;
        x.lineas.clear();
        return x;
    }
    x.escritos = static_cast<int>(x.lineas.size() - 1);
    if (!p.csv)
        x.lineas << formatos::lineaFin(formatos::kLargoPlanVuelo, e.hoy, e.regional);
    return x;
}

} // namespace exportar
