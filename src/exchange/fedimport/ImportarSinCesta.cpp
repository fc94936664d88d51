/*
 * Loads one race file into the concurso, palclub and coldeta data, race lines first, then club
 * conditions, then pigeon rows. The work has two phases: reading fills one holder of parsed
 * records and dates, where a bad field ends the run with a refusal, and storing then walks that
 * holder inside a transaction. The pigeon rows are not held in memory but read from the file again
 * as they are stored. Members' licences come from the season's socios table, not from the file.
 */
#include "exchange/fedimport/ImportarSinCesta.h"

#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"

#include <map>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

namespace {

using formatos::JuegoColumnas;

// Keys are ordered by the database's collation instead of QString's own order, and keys that it
// holds equal share one entry.
template <class V> using PorTexto = std::map<QString, V, db::Database::CollatedLess>;

text::RecordLayout filaPaloma() {
    return columnasFila(formatos::ficheroConcurso(JuegoColumnas::CodigoCorto).datos,
                        {u"codigo", u"socio",     u"club",        u"anilla",      u"comprobacion",
                         u"dia",    u"nreloj",    u"desviacion1", u"desviacion2", u"distancia",
                         u"tireal", u"velocidad", u"palenv",      u"palreg",      u"macom",
                         u"Norva",  u"adujov",    u"pais",        u"sordenada",   u"sabcisa",
                         u"rosor",  u"apertura"});
}

text::RecordLayout lineaPalclubCorta() {
    return columnasDe(formatos::ficheroConcurso(JuegoColumnas::CodigoCorto).palclub,
                      {u"pcccodigo", u"pcclub", u"pcnsocio", u"pcpaloma", u"pctice", u"pcrema"});
}

// fechas and encestes run parallel to concursos: entry k of each belongs to race line k, so all
// three must grow together.
struct Leido {
    QList<text::Record> concursos, palclub;
    formatos::FilasFichero filas; // read from the file as they are stored
    QList<QDate> fechas;          // each race line's release date
    QStringList encestes;         // and its basketing date as stored
};

} // namespace

QString ImportarConcursoSinCesta::run(db::Database& pal, const QString& ruta,
                                      const OpcionesSinCesta& o) {
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta, {.sinProvincia = true});
    if (!l.ok())
        return l.rechazo;
    const QString rechazo = rechazoFichero(ruta);
    // Only the first character counts: "-." gives '-', and an empty setting gives '/'.
    const QChar sep = o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0];

    Leido x;
    try {
        x.concursos = formatos::leerRegistros(l.concursos, formatos::concursoCincoCaracteres());
        x.palclub = formatos::leerRegistros(l.palclub, lineaPalclubCorta());
        x.filas = filasFichero(l, filaPaloma(), false);
        // The rows are read again while they are stored, outside this try, so they are checked
        // here, where a RecordError still becomes a refusal.
        x.filas.comprobar();
    } catch (const text::RecordError& e) {
        return rechazo + faltaDeLectura(e);
    }
    // The race lines' dates by the race file's rule; a race needs its release date.
    try {
        for (const text::Record& c : x.concursos) {
            const formatos::FechasConcurso f = formatos::fechasConcurso(c, sep);
            // Thrown so that the catch below names the line and field; one race line without a
            // date refuses the whole file, pigeon rows included.
            if (!f.fecha)
                throw text::RecordError(c.lineNumber(), u"cofecha"_s, u"\"\" no es una fecha"_s);
            x.fechas << *f.fecha;
            x.encestes << f.enceste;
        }
    } catch (const text::RecordError& e) {
        return rechazo + faltaDeLectura(e);
    }

    // "nacional" becomes "N"; the same value goes into the new races and the new pigeon rows.
    const QString nasofe = o.nasofe.left(1).toUpper();
    // Serves the lookup by code and ring made once for each pigeon row below.
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    db::Transaction t(pal);
    for (qsizetype k = 0; k < x.concursos.size(); ++k) {
        const text::Record& c = x.concursos[k];
        const QString codigo = c.text(u"cocodigo"_s);
        // A race line without a code is passed over. The query also sees races inserted earlier in
        // this loop, so of two lines with one code the first is stored.
        if (codigo.isEmpty() ||
            pal.exists(u"select cocodigo from concurso where Trim(cocodigo) = ?"_s, {codigo}))
            continue;
        // Nineteen columns take fifteen bound values: coordenadl, coabcisl, coef and nsector are
        // constants in the SQL, so the list of values must skip them.
        pal.execute(u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, "
                    u"coabcisa, cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, "
                    u"coconcens, cociento, conasofe, coadujov, coenceste, coef, nsector) "
                    u"values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, 1, '1')"_s,
                    {codigo, c.text(u"conombre"_s), x.fechas[k], c.value(u"codias"_s),
                     c.value(u"coordenada"_s), c.value(u"coabcisa"_s), c.text(u"cosuelta"_s),
                     c.text(u"cohuso"_s), c.text(u"coamanecer"_s), c.text(u"coatardecer"_s),
                     c.text(u"coconcens"_s), c.value(u"cociento"_s), nasofe, c.text(u"coadujov"_s),
                     x.encestes[k]});
    }
    for (const text::Record& p : x.palclub)
        anadirPalclub(pal, p);

    // The members' licences, read once.
    struct Licencias {
        QVariant nac, reg;
    };
    PorTexto<Licencias> socios;
    if (!x.filas.isEmpty()) {
        db::Reader s =
            pal.read(u"select slicencia, licnac, licreg from socios order by slicencia"_s);
        // emplace keeps the first entry, so when two trimmed licences compare equal, the one first
        // in slicencia order gives its licnac and licreg.
        while (s.next())
            socios.emplace(s.text(0).trimmed(), Licencias{s.text(1), s.text(2)});
    }
    for (const text::Record& f : x.filas) {
        const QString codigo = f.text(u"codigo"_s);
        const QString anilla = f.text(u"anilla"_s);
        const QString rosor = f.text(u"rosor"_s);
        // Rows inserted earlier in this loop are found too: a ring repeated in the file under one
        // code is inserted once, and its second line can only fill a blank rosor.
        db::Reader r = pal.read(
            u"select rowid, rosor from coldeta where codigo = ? and anilla = ? order by rowid"_s,
            {codigo, anilla});
        if (r.next()) {
            // A stored row takes only the rosor it lacks (a Null one stays).
            const QVariant antes = r.value(1);
            if (!antes.isNull() && antes.toString().trimmed().isEmpty())
                pal.execute(u"update coldeta set rosor = ? where rowid = ?"_s, {rosor, r.value(0)});
            continue;
        }
        // A pigeon whose member is not found is still stored, with empty licnac and licreg.
        const auto socio = socios.find(f.text(u"socio"_s));
        const LlegadaFichero llegada =
            llegadaFichero(f.text(u"comprobacion"_s), f.text(u"dia"_s), f.number(u"tireal"_s),
                           f.number(u"velocidad"_s), 0);
        // The values start in the order of columnasFilaAnadida; the nine appended next must follow
        // the nine column names added to the insert below.
        db::Params v = valoresFilaAnadida(f, codigo, anilla, llegada);
        v << nasofe << f.text(u"adujov"_s) << f.text(u"pais"_s) << f.value(u"sordenada"_s)
          << f.value(u"sabcisa"_s) << rosor << f.text(u"apertura"_s)
          << (socio == socios.end() ? QString() : socio->second.nac.toString())
          << (socio == socios.end() ? QString() : socio->second.reg.toString());
        // The placeholders are counted from the values, so three values would give "?, ?, ?".
        pal.execute(u"insert into coldeta ("_s + columnasFilaAnadida() +
                        u", nasofe, adujov, pais, ordenadas, abcisas, rosor, apertura, licnac, "
                        u"licreg) values ("_s +
                        QStringList(v.size(), u"?"_s).join(u", "_s) + u')',
                    v);
    }
    // Refusals all return before the transaction opens, so this is the one way out that keeps what
    // was written.
    t.commit();
    return {};
}

} // namespace fedimport
