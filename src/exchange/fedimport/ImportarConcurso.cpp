/*
 * Imports a race file in two steps that share one Datos: leer reads and checks everything into it,
 * and grabar writes it out. Between them the caller can see from preguntar whether a question is
 * due and pass the answer to grabar. The store goes through races, club conditions, pigeon rows
 * and baskets in that order, inside one transaction, with avanzar counting lines across them all.
 * run chains both steps with the answer given beforehand.
 */
#include "exchange/fedimport/ImportarConcurso.h"

#include "exchange/fedimport/ImportarConcursoDatos.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Collation.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"
#include "races/racerecord/GuardadoConcurso.h"

#include <set>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

// The count is capped at the file's lines, so a step may overshoot: with 98 of 100 done, adding 5
// reports 100.
void RaceFileImport::Datos::avanzar(qint64 n) {
    hechas = std::min(hechas + n, lineas);
    if (avance)
        avance(hechas, lineas);
}

RaceFileImport::RaceFileImport(db::Database& pal, OpcionesConcurso opciones)
    : d(std::make_unique<Datos>(pal, std::move(opciones))) {}

// Defined here because the header only declares Datos, and unique_ptr needs the complete type to
// delete it.
RaceFileImport::~RaceFileImport() = default;

CaminoFilas RaceFileImport::camino() const {
    return d->camino;
}

qsizetype RaceFileImport::cortas() const {
    return d->cortas;
}

bool RaceFileImport::nacional() const {
    return d->clase == u"N"_s;
}

qint64 RaceFileImport::encestadas() const {
    return d->encestadas;
}

QString RaceFileImport::pregunta() {
    return u"\u00bfConcurso sin Enceste Importado,Desea Importarlo?"_s;
}

QString RaceFileImport::tituloPregunta() {
    return u"Atenci\u00f3n"_s;
}

QString RaceFileImport::textoEncestadas(qint64 n) {
    return u"Palomas Encestada : "_s + QString::number(n);
}

// Stops at the first failure, leaving Datos partly filled, so grabar may follow only when the
// returned text is empty.
QString RaceFileImport::leer() {
    Datos& x = *d;
    const OpcionesConcurso& o = x.o;
    const formatos::LecturaConcurso l =
        formatos::leerFicheroConcurso(o.ruta, {.rechazarCortos = true});
    if (!l.ok())
        return l.rechazo;
    const QString rechazo = rechazoFichero(o.ruta);
    x.lineas = l.lineas;
    x.cortas = l.cortas.size();
    x.codigo = o.codigo.trimmed();
    x.clase = primera(o.nasofe);
    x.edad = primera(o.adujov);

    try {
        x.concursos = formatos::leerRegistros(l.concursos, lineaConcurso());
        x.palclub = formatos::leerRegistros(l.palclub, lineaPalclub());
        x.filas = filasFichero(l, filaPaloma(o.filasNuevas), o.filasNuevas);
        // The pigeon rows are read again from the file while they are stored. Going over them now
        // makes a bad field a refusal here instead of an error halfway through the transaction.
        x.filas.comprobar();
        x.cestas = formatos::leerRegistros(l.cestas, lineaCesta());
    } catch (const text::RecordError& e) {
        return rechazo + faltaDeLectura(e);
    }

    // Every race line goes under the one code of the window.
    if (const QString varios = masDeUnConcurso(l); !varios.isEmpty())
        return rechazo + varios;

    // Only the first character of the setting counts; an empty one falls back to a slash.
    const QChar sep = o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0];
    if (const QString dias = leerDias(o.dias, x.dias); !dias.isEmpty())
        return rechazo + dias;
    // The date boxes are checked only when the file has a race line. Without one, the dates and
    // the release point keep their defaults and grabarConcursos has nothing to store.
    if (!x.concursos.isEmpty()) {
        const QString fechas = leerFechas(o.suelta, o.enceste, sep, x.fecha, x.enceste);
        if (!fechas.isEmpty())
            return rechazo + fechas;
        x.suelta = puntoSuelta(x.concursos.last());
    }

    // Created outside grabar's transaction, so a store that fails later does not take the indexes
    // back.
    x.pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    x.pal.ensureIndex(u"cesta"_s, QStringList{u"codigo"_s, u"club"_s, u"ncesta"_s});
    if (o.controlCenso)
        x.pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    // Only rows of this race under the sending club count, so another club's basketing does not
    // matter. A count of 35 chooses ConEnceste; 0 chooses SinEnceste, and with it the question.
    if (nacional()) {
        db::Reader r = x.pal.read(u"select count(*) from coldeta where codigo = ? and club = ?"_s,
                                  {x.codigo, o.club.trimmed()});
        x.encestadas = r.next() ? static_cast<qint64>(r.number(0)) : 0;
        x.camino = x.encestadas > 0 ? CaminoFilas::ConEnceste : CaminoFilas::SinEnceste;
    } else {
        x.camino = CaminoFilas::Otras;
    }
    return {};
}

namespace {

void grabarConcursos(RaceFileImport::Datos& x) {
    const OpcionesConcurso& o = x.o;
    // All race lines share the window's code. The first may add the race; a later one then finds
    // that row and changes it only if cambiarCoord is set. The lookup is therefore repeated for
    // each line.
    for (const text::Record& c : x.concursos) {
        x.avanzar();
        if (x.codigo.isEmpty())
            continue;
        // The column is trimmed because x.codigo already is; otherwise a code stored with blanks
        // would be missed and added again.
        db::Reader r =
            x.pal.read(u"select rowid from concurso where Trim(cocodigo) = ?"_s, {x.codigo});
        const QVariant coef = formatos::coeficienteConcurso(c);
        if (!r.next()) {
            x.pal.execute(
                u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, coabcisa, "
                u"cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, coconcens, "
                u"cociento, conasofe, coadujov, coenceste, mcampto, coef, nsector) "
                u"values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {x.codigo, c.text(u"conombre"_s), x.fecha, x.dias, c.number(u"coordenada"_s),
                 c.number(u"coabcisa"_s), o.hsuelta.trimmed(), c.text(u"cohuso"_s),
                 c.text(u"coamanecer"_s), c.text(u"coatardecer"_s), c.text(u"coconcens"_s),
                 c.number(u"cociento"_s), x.clase, x.edad, x.enceste, c.text(u"mcampto"_s), coef,
                 formatos::sectorConcurso(c)});
        } else if (o.cambiarCoord) {
            // Touches only the release data and coef: the stored name, days, kind, age class and
            // basketing date stay.
            x.pal.execute(u"update concurso set cofecha = ?, coordenada = ?, coabcisa = ?, "
                          u"cosuelta = ?, cohuso = ?, coef = ? where rowid = ?"_s,
                          {x.fecha, c.number(u"coordenada"_s), c.number(u"coabcisa"_s),
                           o.hsuelta.trimmed(), c.text(u"cohuso"_s), coef, r.value(0)});
        }
    }
}

void grabarPalclub(RaceFileImport::Datos& x) {
    // Maps each club to its stored row of this race. With duplicates the lowest rowid wins,
    // because emplace ignores later ones.
    std::map<QString, QVariant, db::Database::CollatedLess> filas;
    if (!x.palclub.isEmpty()) {
        db::Reader r = x.pal.read(
            u"select rowid, pcclub from palclub where pcccodigo = ? order by rowid"_s, {x.codigo});
        while (r.next())
            filas.emplace(r.text(1), r.value(0));
    }
    for (const text::Record& p : x.palclub) {
        x.avanzar();
        const QString club = p.text(u"pcclub"_s);
        // The order must match both statements below; the update only appends the rowid for its
        // where clause.
        const db::Params valores{x.codigo,
                                 club,
                                 p.number(u"pcnsocio"_s),
                                 p.number(u"pcpaloma"_s),
                                 p.text(u"pctice"_s),
                                 p.text(u"pcrema"_s)};
        const auto f = filas.find(club);
        if (f == filas.end()) {
            x.pal.execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, "
                          u"pcrema) values (?, ?, ?, ?, ?, ?)"_s,
                          valores);
            // The new row's rowid is fetched at once, so a second line of the same club updates it
            // instead of adding another.
            db::Reader r = x.pal.read(u"select max(rowid) from palclub"_s);
            r.next();
            filas.emplace(club, r.value(0));
        } else {
            db::Params v = valores;
            v << f->second;
            x.pal.execute(u"update palclub set pcccodigo = ?, pcclub = ?, pcnsocio = ?, "
                          u"pcpaloma = ?, pctice = ?, pcrema = ? where rowid = ?"_s,
                          v);
        }
    }
}

// A basket is its club, race code and number together.
struct MenorCesta {
    // The first part that differs decides: comparisons of 0, 0, -1 give true, and 0, 1, -1 give
    // false. Equal baskets give false both ways, as std::set needs to spot a duplicate. The
    // database's collation is used so that texts it holds equal make one basket.
    bool operator()(const std::tuple<QString, QString, QString>& a,
                    const std::tuple<QString, QString, QString>& b) const {
        for (int c : {db::collation::compare(std::get<0>(a), std::get<0>(b)),
                      db::collation::compare(std::get<1>(a), std::get<1>(b)),
                      db::collation::compare(std::get<2>(a), std::get<2>(b))}) {
            if (c != 0)
                return c < 0;
        }
        return false;
    }
};

// Each basket under its own line's race code; a stored one keeps its seals.
void grabarCestas(RaceFileImport::Datos& x, const QList<text::Record>& cestas) {
    std::set<std::tuple<QString, QString, QString>, MenorCesta> hay;
    std::set<QString, db::Database::CollatedLess> leidos;
    for (const text::Record& c : cestas) {
        x.avanzar();
        const QString codigo = c.text(u"codigo"_s), club = c.text(u"club"_s),
                      ncesta = c.text(u"ncesta"_s);
        // The insert succeeds only the first time a code appears, so the stored baskets of a race
        // are read once however many lines name it.
        if (leidos.insert(codigo).second) {
            db::Reader r =
                x.pal.read(u"select club, ncesta from cesta where codigo = ?"_s, {codigo});
            while (r.next())
                hay.emplace(r.text(0), codigo, r.text(1));
        }
        // Fails for a basket already stored and for one repeated in the file, so of two equal
        // lines the first one's seals remain.
        if (!hay.emplace(club, codigo, ncesta).second)
            continue;
        x.pal.execute(u"insert into cesta (codigo, club, ncesta, p1, p2, p3, p4) "
                      u"values (?, ?, ?, ?, ?, ?, ?)"_s,
                      {codigo, club, ncesta, c.text(u"p1"_s), c.text(u"p2"_s), c.text(u"p3"_s),
                       c.text(u"p4"_s)});
    }
}

} // namespace

// Needs a successful leer before it. Counters and omitted rows are reset, so a repeated call does
// not add to the previous one's figures.
void RaceFileImport::grabar(bool importarFilas, const AvanceImportacion& avance) {
    Datos& x = *d;
    x.avance = avance;
    x.hechas = 0;
    x.omitidas = {};
    // An exception before commit leaves the transaction uncommitted, and nothing of the four steps
    // stays.
    db::Transaction t(x.pal);
    grabarConcursos(x);
    grabarPalclub(x);
    // The answer matters only for SinEnceste; on the other two paths the rows are stored even if
    // importarFilas is false.
    const bool filas = x.camino != CaminoFilas::SinEnceste || importarFilas;
    if (filas)
        grabarFilas(x);
    // Declined rows store no basket either: the baskets follow the rows.
    grabarCestas(x, filas ? x.cestas : QList<text::Record>{});
    t.commit();
    // Fills the progress to its end whatever was skipped: with 12 of 200 lines counted because the
    // rows were declined, it jumps to 200.
    x.avanzar(x.lineas);
}

const intercambio::FilasOmitidas& RaceFileImport::filas() const {
    return d->omitidas;
}

QString RaceFileImport::avisoFilas() const {
    return d->omitidas.aviso();
}

// Only a refusal comes back as text. A db::Error passes through to the caller, and the rows left
// out are not reported, since the importer holding them ends here.
QString RaceFileImport::run(db::Database& pal, const OpcionesConcurso& opciones,
                            bool importarFilas) {
    RaceFileImport importacion(pal, opciones);
    QString rechazo = importacion.leer();
    if (rechazo.isEmpty())
        importacion.grabar(importarFilas);
    return rechazo;
}

} // namespace fedimport
