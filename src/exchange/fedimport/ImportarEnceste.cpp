/*
 * Stores a race file in the database in separate steps: the basketing, the race header alone, the
 * arrivals, and a race's coordinates taken from the window. The first three read and check the
 * file into a Lectura before opening a transaction, so a refusal comes back as text with no row
 * written. The basketing inserts coldeta rows under a race code and ring; the arrivals look those
 * rows up by the same keys and update them, so they depend on the basketing having run. Rows that
 * can't be stored are counted with their reason in Lectura's omitidas instead of stopping the
 * import.
 */
#include "exchange/fedimport/ImportarEnceste.h"

#include "common/anillas/Anillas.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"
#include "races/racerecord/GuardadoConcurso.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

namespace {

using formatos::JuegoColumnas;

// The race line is read with this layout whatever the pigeon rows look like; filasNuevas changes
// the layout of the pigeon rows alone.
const formatos::FicheroConcurso& actual() {
    return formatos::ficheroConcurso(JuegoColumnas::Actual);
}

// The pigeon row's columns the basketing stores, in the file's layout; the
// arrival, distance, flight time and speed wait for the arrivals file.
text::RecordLayout filaEnceste(bool nuevas) {
    // The flag picks which file layout the columns are taken from; the names asked for are the
    // same in both.
    text::RecordLayout r = columnasDe(
        formatos::ficheroConcurso(nuevas ? JuegoColumnas::Actual : JuegoColumnas::FilaAntigua)
            .datos,
        {u"socio", u"club", u"anilla", u"nreloj", u"desviacion1", u"desviacion2", u"palenv",
         u"macom", u"Norva", u"pais", u"sordenada", u"sabcisa", u"rosor", u"licreg", u"licnac"});
    return r;
}

// The file as read and checked, before anything is stored.
struct Lectura {
    // The total for the progress report and the ceiling of hechas.
    qint64 lineas = 0;
    qsizetype cortas = 0;                 // the lines shorter than their record
    // Empty when the file has no race line. Each importer tests it before the store functions,
    // which dereference it without asking.
    std::optional<text::Record> concurso; // the first race line
    QList<text::Record> palclub, cestas;
    // Reading a row can therefore still fail while storing, which is why leer checks them all
    // beforehand.
    formatos::FilasFichero filas; // read from the file as they are stored
    QString codigo;               // the window's, trimmed
    QDate fecha;                  // the release date
    QString enceste;
    // The pigeon rows stored and those left out.
    intercambio::FilasOmitidas omitidas;
    // The store's progress, one step a line.
    AvanceImportacion avance;
    // Steps already reported; avanzar keeps it from passing lineas.
    qint64 hechas = 0;
    // The clamp lets a caller finish the bar with avanzar(lineas) without knowing how many steps
    // were made: with 10 lines and 7 done, min(7 + 10, 10) gives 10. Lines that no store function
    // counts are covered that way too.
    void avanzar(qint64 n = 1) {
        hechas = std::min(hechas + n, lineas);
        if (avance)
            avance(hechas, lineas);
    }
};

// Reads the file's sections in order (the race lines from its first line,
// the club conditions after their caption, the pigeon rows after theirs)
// and checks the date boxes: the refusal, or empty.
// Without `filas` only the race lines are read; the basket lines follow the
// pigeon rows.
QString leer(const OpcionesConcurso& o, const text::RecordLayout& carrera,
             const text::RecordLayout* filas, Lectura& x) {
    const formatos::LecturaConcurso l =
        formatos::leerFicheroConcurso(o.ruta, {.rechazarCortos = true});
    if (!l.ok())
        return l.rechazo;
    // The opening of the message, shared by a fault in a record and a fault in the date boxes.
    const QString rechazo = rechazoFichero(o.ruta);
    x.lineas = l.lineas;
    x.cortas = l.cortas.size();
    x.codigo = o.codigo.trimmed();
    // A RecordError from any of the sections becomes a refusal here. The store functions have no
    // such catch, so record faults have to come out at this point.
    try {
        if (!l.concursos.isEmpty())
            x.concurso = formatos::leerLinea(text::RecordReader(carrera), l.concursos.first());
        if (filas) {
            x.palclub = formatos::leerRegistros(l.palclub, lineaPalclub());
            x.filas = filasFichero(l, *filas, o.filasNuevas);
            // Goes through the rows while nothing is written yet. A fault first met in the store
            // loop would leave the importer as an exception in the middle of its transaction.
            x.filas.comprobar();
            x.cestas = formatos::leerRegistros(l.cestas, lineaCesta());
        }
    } catch (const text::RecordError& e) {
        return rechazo + faltaDeLectura(e);
    }
    // An empty return here is not a refusal, but the date boxes have not been read either: fecha
    // and enceste are unset. Callers must look at concurso before using them.
    if (!x.concurso)
        return {};
    // One character serves as separator: a longer text counts by its first, and an empty one falls
    // back to the slash.
    const QChar sep = o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0];
    const QString fechas = leerFechas(o.suelta, o.enceste, sep, x.fecha, x.enceste);
    return fechas.isEmpty() ? QString() : rechazo + fechas;
}

// Gives the rowid of the race, or a null QVariant when there is none. The stored code is trimmed
// in the query and the caller passes a trimmed one, so a code stored as "12 " is found by "12".
QVariant concursoGuardado(db::Database& pal, const QString& codigo) {
    db::Reader r = pal.read(u"select rowid from concurso where Trim(cocodigo) = ?"_s, {codigo});
    return r.next() ? r.value(0) : QVariant();
}

void grabarConcurso(db::Database& pal, const OpcionesConcurso& o, const Lectura& x) {
    const text::Record& c = *x.concurso;
    // A race already stored is left as it is, so importing the basketing again doesn't undo a
    // header completed by a later step.
    if (!concursoGuardado(pal, x.codigo).isNull())
        return;
    // The coordinates go in as 0 and the release time as the placeholder '__:__'; the header or
    // arrivals import can replace them when cambiarCoord is set. The days come from the file here,
    // while those two imports take them from the window.
    pal.execute(u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, "
                u"coabcisa, cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, "
                u"coconcens, cociento, conasofe, coadujov, coenceste, coef, nsector) "
                u"values (?, ?, ?, ?, 0, 0, '__:__', ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {x.codigo, c.text(u"conombre"_s), x.fecha, c.number(u"codias"_s),
                 c.text(u"cohuso"_s), c.text(u"coamanecer"_s), c.text(u"coatardecer"_s),
                 c.text(u"coconcens"_s), c.number(u"cociento"_s), primera(o.nasofe),
                 primera(o.adujov), x.enceste, formatos::coeficienteConcurso(c),
                 formatos::sectorConcurso(c)});
}

// Adds the conditions of clubs that have none for this race. A stored club keeps its values, and
// of two lines for the same club the first one counts; the arrivals version overwrites instead.
void grabarPalclub(db::Database& pal, Lectura& x) {
    for (const text::Record& p : x.palclub) {
        x.avanzar();
        const QString club = p.text(u"pcclub"_s);
        if (pal.exists(u"select 1 from palclub where pcclub = ? and pcccodigo = ?"_s,
                       {club, x.codigo}))
            continue;
        pal.execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, "
                    u"pcrema) values (?, ?, ?, ?, ?, ?)"_s,
                    {x.codigo, club, p.integer(u"pcnsocio"_s), p.integer(u"pcpaloma"_s),
                     p.text(u"pctice"_s), p.text(u"pcrema"_s)});
    }
}

// Takes each row through the same stages: find the member, settle club and race code, look for a
// reason to leave it out, look for a duplicate, and insert. Each row ends up counted once in
// omitidas, as stored, already stored or left out.
void grabarFilas(db::Database& pal, const OpcionesConcurso& o, Lectura& x) {
    const bool nuevas = o.filasNuevas;
    const QString clase = primera(o.nasofe), edad = primera(o.adujov);
    const QString nasofe = o.nasofe.left(1).toUpper();
    const int temporada = o.temporada.toInt();
    TiposClub tipos(pal);
    for (const text::Record& f : x.filas) {
        x.avanzar();
        const QString clubFila = f.text(u"club"_s);
        const QString escrita = f.text(u"socio"_s).trimmed();
        const QString leida = f.text(u"anilla"_s).trimmed();
        const QString& anilla = leida;
        const std::optional<SocioFila> socio =
            socioDeFila(pal, escrita, o.instalacion, tipos(clubFila));
        // The member has to be known first, because the zone and, for older rows, the club are
        // taken from it.
        if (!socio) {
            x.omitidas.omitida(escrita, leida, intercambio::Omision::SinSocio);
            continue;
        }
        // The newer rows keep the club they name; the older ones take the member's.
        const QString club = nuevas ? clubFila : socio->club;
        // With segunZona the pigeons of one file can be spread over several race codes, by the
        // zone of each member. The arrivals work out the same code to find them again.
        const QString codigo =
            o.segunZona ? codigoSegunZona(x.codigo, clase, socio->zona) : x.codigo;
        const QString rosor = f.text(u"rosor"_s);
        using intercambio::Omision;
        // The first reason that applies is the one counted: a newer row with an empty rosor and a
        // ring of another age is reported as SinChip. The census check comes last, so its lookup
        // is spared for rows already out and when the control is off.
        const std::optional<Omision> fuera =
            nuevas && rosor.isEmpty()                       ? std::optional(Omision::SinChip)
            : !admiteEdad(edad, anilla, temporada)          ? std::optional(Omision::OtraEdad)
            : o.controlCenso && !anillaEnCenso(pal, anilla) ? std::optional(Omision::FueraDeCenso)
                                                            : std::nullopt;
        if (fuera) {
            x.omitidas.omitida(escrita, leida, *fuera);
            continue;
        }
        const QStringList formas = anillas::FormasDeAnilla(anilla);
        db::Params clave = valoresFormas(formas);
        // The code goes in front because its placeholder comes before those of the ring forms in
        // the query.
        clave.prepend(codigo);
        // Compares every form of the ring, so a pigeon stored under another spelling is not added
        // twice. It also catches a ring repeated within the file, since the earlier row has been
        // inserted by then.
        if (pal.exists(u"select 1 from coldeta where codigo = ? and "_s +
                           enFormas(u"anilla"_s, formas),
                       clave)) {
            x.omitidas.yaGrabada();
            continue;
        }
        anadirEncestada(pal, f,
                        {codigo, anilla, club, nasofe, edad, rosor, *socio,
                         f.number(u"sordenada"_s), f.number(u"sabcisa"_s)});
        x.omitidas.grabada();
    }
}

// Serves the lookups made once per row: the member by licence, the basketed pigeon by code and
// ring, and the ring in the census when that control is on.
void indices(db::Database& pal, const OpcionesConcurso& o) {
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    if (o.controlCenso)
        pal.ensureIndex(u"paloma"_s, u"panilla"_s);
}

// ---- The arrivals

// The codes a row of the file may have been basketed under, in the order
// they are sought: the zone's code first, then the window's.
QStringList codigosFila(const QString& codigo, const QString& zonal) {
    // Without a separate zonal code there is one code to try, which saves repeating the same
    // query.
    return zonal == codigo ? QStringList{codigo} : QStringList{zonal, codigo};
}

void grabarCabeceraLlegadas(db::Database& pal, const OpcionesConcurso& o, const Lectura& x,
                            double dias, ResultadoLlegadas& res) {
    // Without cambiarCoord the stored header stays untouched, and the arrivals themselves are
    // still stored.
    if (!o.cambiarCoord)
        return;
    db::Reader r =
        pal.read(u"select rowid, coef from concurso where Trim(cocodigo) = ?"_s, {x.codigo});
    // The race is not created here. The flag tells the caller, which goes on to store the club
    // conditions and the pigeon rows all the same.
    if (!r.next()) {
        res.sinConcurso = true;
        return;
    }
    const QVariant fila = r.value(0);
    const text::Record& c = *x.concurso;
    // A race stored with a null coef gets 1; one that has a value takes the coefficient of the
    // file.
    const QVariant coef =
        r.value(1).isNull() ? QVariant(1) : QVariant(formatos::coeficienteConcurso(c));
    // Updating by rowid allows cocodigo itself to be rewritten in its trimmed form, so later
    // queries that compare the code exactly will match it. The sector is not among the columns and
    // keeps its stored value.
    pal.execute(u"update concurso set cocodigo = ?, conombre = ?, cofecha = ?, codias = ?, "
                u"coordenada = ?, coabcisa = ?, cosuelta = ?, cohuso = ?, coordenadl = 0, "
                u"coabcisl = 0, coamanecer = ?, coatardecer = ?, coconcens = ?, cociento = ?, "
                u"conasofe = ?, coadujov = ?, coenceste = ?, mcampto = ?, coef = ? "
                u"where rowid = ?"_s,
                {x.codigo, c.text(u"conombre"_s), x.fecha, dias, c.number(u"coordenada"_s),
                 c.number(u"coabcisa"_s), o.hsuelta.trimmed(), c.text(u"cohuso"_s),
                 c.text(u"coamanecer"_s), c.text(u"coatardecer"_s), c.text(u"coconcens"_s),
                 c.number(u"cociento"_s), primera(o.nasofe), primera(o.adujov), x.enceste,
                 c.text(u"mcampto"_s), coef, fila});
}

// Here the file wins: a stored club is updated, and if a club comes twice the last line stays.
void grabarPalclubLlegadas(db::Database& pal, Lectura& x) {
    for (const text::Record& p : x.palclub) {
        x.avanzar();
        const QString club = p.text(u"pcclub"_s);
        // The values end with the code and the club so that one list fits both statements: they
        // are the condition of the update and the last two columns of the insert. Changing the
        // order in one means changing it in the other.
        const db::Params v{p.integer(u"pcnsocio"_s),
                           p.integer(u"pcpaloma"_s),
                           p.text(u"pctice"_s),
                           p.text(u"pcrema"_s),
                           x.codigo,
                           club};
        if (pal.exists(u"select 1 from palclub where pcclub = ? and pcccodigo = ?"_s,
                       {club, x.codigo}))
            pal.execute(u"update palclub set pcnsocio = ?, pcpaloma = ?, pctice = ?, "
                        u"pcrema = ? where pcccodigo = ? and pcclub = ?"_s,
                        v);
        else
            pal.execute(u"insert into palclub (pcnsocio, pcpaloma, pctice, pcrema, pcccodigo, "
                        u"pcclub) values (?, ?, ?, ?, ?, ?)"_s,
                        v);
    }
}

// Finds the basketed row of each pigeon and completes it with the arrival. It never inserts into
// coldeta: a pigeon without basketing is counted as SinEnceste.
void grabarFilasLlegadas(db::Database& pal, const OpcionesConcurso& o, Lectura& x,
                         const PuntoSuelta& suelta, double diasCaja, ResultadoLlegadas& res) {
    const QString clase = primera(o.nasofe);
    // A national race differs in three ways below: the member search also receives the row's club,
    // the age is not checked, and with segunZona the row moves to the zonal code.
    const bool nacional = clase == u"N"_s;
    const QString edad = primera(o.adujov);
    const QString nasofe = o.nasofe.left(1).toUpper();
    const int temporada = o.temporada.toInt();
    const double dias = diasDeLlegada(diasCaja);
    // When this is false the update still writes desigc, with an empty text.
    const bool conDesigc = !o.filasNuevas || o.comunidad == u"Brezalia"_s;
    TiposClub tipos(pal);
    for (const text::Record& f : x.filas) {
        x.avanzar();
        const QString clubFila = f.text(u"club"_s);
        const QString& tipo = tipos(clubFila);
        const QString escrita = f.text(u"socio"_s).trimmed();
        const QString leidaFichero = f.text(u"anilla"_s).trimmed();
        const std::optional<SocioFila> socio =
            socioDeFila(pal, escrita, o.instalacion, tipo, nacional ? &clubFila : nullptr);
        if (!socio) {
            x.omitidas.omitida(escrita, leidaFichero, intercambio::Omision::SinSocio);
            continue;
        }
        const QString& licencia = socio->licencia;
        const QString zonal =
            o.segunZona ? codigoSegunZona(x.codigo, clase, socio->zona) : x.codigo;
        // A ring stored with the zeros of its number is found and kept.
        QVariant fila;
        QString anilla, guardado;
        bool conDistancia = false;
        const QStringList formas = anillas::FormasDeAnilla(leidaFichero);
        // The search stops at the first code that has the pigeon, so a row under the zonal code is
        // preferred to one under the window's code. The code that matched is kept in guardado,
        // because a race that isn't national must stay under it.
        for (const QString& codigo : codigosFila(x.codigo, zonal)) {
            db::Params p = valoresFormas(formas);
            p.prepend(codigo);
            db::Reader r =
                pal.read(u"select rowid, anilla, coalesce(distancia, 0) <> 0 from coldeta "
                         u"where codigo = ? and "_s +
                             enFormas(u"anilla"_s, formas) + u" order by rowid"_s,
                         p);
            // From here on the ring is the stored spelling, not the file's; the checks and the
            // update use it. If several rows match, the lowest rowid is taken.
            if (r.next()) {
                fila = r.value(0);
                anilla = r.text(1);
                conDistancia = r.number(2) != 0;
                guardado = codigo;
                break;
            }
        }
        using intercambio::Omision;
        // The missing basketing must be tested first: without a stored row anilla is empty, and
        // the census and age checks would be working on nothing.
        const std::optional<Omision> fuera =
            fila.isNull()                                   ? std::optional(Omision::SinEnceste)
            : o.controlCenso && !anillaEnCenso(pal, anilla) ? std::optional(Omision::FueraDeCenso)
            : !nacional && !admiteEdad(edad, anilla, temporada) ? std::optional(Omision::OtraEdad)
                                                                : std::nullopt;
        if (fuera) {
            x.omitidas.omitida(escrita, leidaFichero, *fuera);
            continue;
        }
        const LlegadaFichero llegada =
            llegadaFichero(f.text(u"comprobacion"_s), f.text(u"dia"_s), f.number(u"tireal"_s),
                           f.number(u"velocidad"_s), dias);
        // A loft with a blank coordinate gives no distance; the stored one stays.
        const std::optional<double> distancia = distanciaDeFila(f, suelta);
        // A national row moves to its zone's race; any other keeps its code.
        const QString codigo = nacional && o.segunZona ? zonal : guardado;
        db::Params v = valoresLlegada(
            f, {codigo, licencia, clubFila, anilla, nasofe, o.adujov.trimmed(), llegada, distancia,
                f.value(u"sordenada"_s), f.value(u"sabcisa"_s), licenciasDeFila(f, *socio)});
        // These three follow the placeholders of the update after those of asignacionesLlegada:
        // desigc, rosor and the rowid. The values from valoresLlegada have to keep the order of
        // that function's assignments.
        v << (conDesigc ? f.text(u"desigc"_s) : QString()) << f.text(u"rosor"_s) << fila;
        // A rosor stored at the basketing is kept; the file's value goes in where the stored one
        // is an empty text.
        pal.execute(u"update coldeta set "_s + asignacionesLlegada().join(u", "_s) +
                        u", desigc = ?, rosor = case when rosor = '' then ? else rosor end "
                        u"where rowid = ?"_s,
                    v);
        ++res.pasadas;
        x.omitidas.grabada();
        // The arrival is stored and counted either way. The notice is for pigeons left with no
        // distance at all, neither worked out from this file nor already in the row.
        if (!distancia && !conDistancia)
            x.omitidas.sinDistancia(escrita, leidaFichero);
    }
}

// Unlike the other store functions, this one takes the race code from the basket line itself, not
// from the window. A basket already stored under the same code, club and number is left alone.
void grabarCestas(db::Database& pal, Lectura& x) {
    for (const text::Record& c : x.cestas) {
        x.avanzar();
        const db::Params clave{c.text(u"codigo"_s), c.text(u"club"_s), c.text(u"ncesta"_s)};
        if (pal.exists(u"select 1 from cesta where codigo = ? and club = ? and ncesta = ?"_s,
                       clave))
            continue;
        pal.execute(u"insert into cesta (codigo, club, ncesta, p1, p2, p3, p4) "
                    u"values (?, ?, ?, ?, ?, ?, ?)"_s,
                    {c.text(u"codigo"_s), c.text(u"club"_s), c.text(u"ncesta"_s), c.text(u"p1"_s),
                     c.text(u"p2"_s), c.text(u"p3"_s), c.text(u"p4"_s)});
    }
}

// A national race whose basketing is not stored under any of the codes
// its rows may carry.
bool sinEncesteNacional(db::Database& pal, const OpcionesConcurso& o, const Lectura& x) {
    // Other races are not stopped as a whole; their rows are reported one by one when no basketing
    // is found.
    if (primera(o.nasofe) != u"N"_s)
        return false;
    // A set, so zones that lead to the same code are queried once. With three zones among the
    // members at most four codes are tried: the window's and one for each zone.
    std::set<QString> codigos{x.codigo};
    if (o.segunZona) {
        db::Reader r = pal.read(u"select distinct zonas from socios where zonas is not null"_s);
        while (r.next())
            codigos.insert(codigoSegunZona(x.codigo, u"N"_s, r.text(0)));
    }
    for (const QString& c : codigos) {
        // One basketed pigeon under any of the codes is enough to let the import go on.
        if (pal.exists(u"select 1 from coldeta where codigo = ?"_s, {c}))
            return false;
    }
    return true;
}

} // namespace

// Returns the refusal, or an empty text. Empty also covers a file without a race line, where
// nothing is stored and omitidas is not written.
QString importarEnceste(db::Database& pal, const OpcionesConcurso& o,
                        const AvanceImportacion& avance, intercambio::FilasOmitidas* omitidas,
                        qsizetype* cortas) {
    // Rows under an empty code would belong to no race.
    if (o.codigo.trimmed().isEmpty())
        return rechazoFichero(o.ruta) + u"la caja \"Codigo Conc\" est\u00e1 vac\u00eda"_s;
    Lectura x;
    const text::RecordLayout filas = filaEnceste(o.filasNuevas);
    const QString rechazo =
        leer(o,
             columnasDe(actual().concursos,
                        {u"conombre", u"cohuso", u"codias", u"coamanecer", u"coatardecer",
                         u"coconcens", u"cociento", u"coef", u"nsector"}),
             &filas, x);
    if (!rechazo.isEmpty())
        return rechazo;
    // Handed over before the race line is tested, so the caller learns of short lines even when
    // nothing is stored.
    if (cortas)
        *cortas = x.cortas;
    // A file without a race line gives no race to file the pigeons under.
    if (!x.concurso)
        return {};
    indices(pal, o);
    x.avance = avance;
    db::Transaction t(pal);
    // The race goes in before the rows that carry its code, and counts as one step of the
    // progress.
    grabarConcurso(pal, o, x);
    x.avanzar();
    grabarPalclub(pal, x);
    grabarFilas(pal, o, x);
    t.commit();
    // The bar is completed after the commit, so a full bar means the data is stored.
    x.avanzar(x.lineas);
    if (omitidas)
        *omitidas = x.omitidas;
    return {};
}

// Stores the race line alone; the null layout makes leer skip club conditions, pigeons and
// baskets. An empty code ends quietly with nothing stored, whereas the basketing and the arrivals
// refuse it.
QString importarCabecera(db::Database& pal, const OpcionesConcurso& o,
                         const AvanceImportacion& avance, qsizetype* cortas) {
    Lectura x;
    const QString rechazo =
        leer(o,
             columnasDe(actual().concursos, {u"conombre", u"coordenada", u"coabcisa", u"cohuso",
                                             u"coamanecer", u"coatardecer", u"coconcens",
                                             u"cociento", u"mcampto", u"coef", u"nsector"}),
             nullptr, x);
    if (!rechazo.isEmpty())
        return rechazo;
    if (cortas)
        *cortas = x.cortas;
    double dias = 0;
    // The days box is checked before looking for a race line, so a bad value is refused even if
    // the file has no race.
    if (const QString caja = leerDias(o.dias, dias); !caja.isEmpty())
        return rechazoFichero(o.ruta) + caja;
    if (!x.concurso || x.codigo.isEmpty())
        return {};
    const text::Record& c = *x.concurso;
    x.avance = avance;
    db::Transaction t(pal);
    const QVariant guardado = concursoGuardado(pal, x.codigo);
    // A new race gets its full header, with coordinates and release time, whatever cambiarCoord
    // says.
    if (guardado.isNull()) {
        pal.execute(
            u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, coabcisa, "
            u"cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, coconcens, "
            u"cociento, conasofe, coadujov, coenceste, mcampto, coef, nsector) "
            u"values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {x.codigo, c.text(u"conombre"_s), x.fecha, dias, c.number(u"coordenada"_s),
             c.number(u"coabcisa"_s), o.hsuelta.trimmed(), c.text(u"cohuso"_s),
             c.text(u"coamanecer"_s), c.text(u"coatardecer"_s), c.text(u"coconcens"_s),
             c.number(u"cociento"_s), primera(o.nasofe), primera(o.adujov), x.enceste,
             c.text(u"mcampto"_s), formatos::coeficienteConcurso(c), formatos::sectorConcurso(c)});
    } else if (o.cambiarCoord) {
        // For a stored race the change is limited to the release date and time, the coordinates
        // and cohuso. Name, coefficient, sector and the rest stay as they were.
        pal.execute(u"update concurso set cofecha = ?, coordenada = ?, coabcisa = ?, "
                    u"cosuelta = ?, cohuso = ? where rowid = ?"_s,
                    {x.fecha, c.number(u"coordenada"_s), c.number(u"coabcisa"_s),
                     o.hsuelta.trimmed(), c.text(u"cohuso"_s), guardado});
    }
    t.commit();
    x.avanzar(x.lineas);
    return {};
}

// The outcome has several forms: rechazo for a refusal, sinEnceste for a national race never
// basketed, and sinConcurso for a header that could not be updated though the rows were stored.
// The row counts are filled in after the commit.
ResultadoLlegadas importarLlegadas(db::Database& pal, const OpcionesConcurso& o,
                                   const AvanceImportacion& avance) {
    ResultadoLlegadas res;
    if (o.codigo.trimmed().isEmpty()) {
        res.rechazo = rechazoFichero(o.ruta) + u"la caja \"Codigo Conc\" est\u00e1 vac\u00eda"_s;
        return res;
    }
    Lectura x;
    const text::RecordLayout filas = filaPaloma(o.filasNuevas);
    res.rechazo =
        leer(o,
             columnasDe(actual().concursos, {u"conombre", u"coordenada", u"coabcisa", u"cohuso",
                                             u"coamanecer", u"coatardecer", u"coconcens",
                                             u"cociento", u"mcampto", u"coef", u"nsector"}),
             &filas, x);
    if (!res.rechazo.isEmpty())
        return res;
    res.cortas = x.cortas;
    double dias = 0;
    if (const QString caja = leerDias(o.dias, dias); !caja.isEmpty()) {
        res.rechazo = rechazoFichero(o.ruta) + caja;
        return res;
    }
    if (!x.concurso)
        return res;
    indices(pal, o);
    // Stops before the transaction, so a national file imported ahead of its basketing changes no
    // header or club conditions, instead of leaving out every pigeon in turn.
    if (sinEncesteNacional(pal, o, x)) {
        res.sinEnceste = true;
        return res;
    }
    // Taken from the file's race line, so the distances use these coordinates even when
    // cambiarCoord is off and the stored header keeps others.
    const PuntoSuelta suelta = puntoSuelta(*x.concurso);
    x.avance = avance;
    db::Transaction t(pal);
    // Its result doesn't stop the steps that follow; a missing race shows in res.sinConcurso.
    grabarCabeceraLlegadas(pal, o, x, dias, res);
    x.avanzar();
    grabarPalclubLlegadas(pal, x);
    grabarFilasLlegadas(pal, o, x, suelta, dias, res);
    grabarCestas(pal, x);
    t.commit();
    x.avanzar(x.lineas);
    res.filas = x.omitidas;
    return res;
}

// The file must be readable and contain a race line, but none of its values are stored: the
// coordinates and cohuso come from the window. An empty code or a file without a race ends without
// any change.
QString importarCoordenadasConcurso(db::Database& pal, const CoordenadasConcurso& c) {
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(c.ruta);
    if (!l.ok())
        return l.rechazo;
    const QString codigo = c.codigo.trimmed();
    if (codigo.isEmpty() || l.concursos.isEmpty())
        return {};
    // Turns the text of a box into a value to bind, and returns the refusal or an empty text. Text
    // that is accepted but yields no number is stored as 0.
    const auto numero = [&](const QString& caja, const QString& nombre,
                            QVariant& valor) -> QString {
        bool ok = false;
        const std::optional<double> v = text::leerNumero(caja, &ok);
        if (!ok)
            return rechazoFichero(c.ruta) +
                   u"\"%1\" de la caja \"%2\" no es un n\u00famero"_s.arg(caja.trimmed(), nombre);
        valor = v ? QVariant(*v) : QVariant(0);
        return QString();
    };
    QVariant ordenada, abcisa;
    if (QString r = numero(c.ordenada, u"Ordenada"_s, ordenada); !r.isEmpty())
        return r;
    // Both boxes are read before the update, so a bad second one leaves the race as it was.
    if (QString r = numero(c.abcisa, u"Abcisa"_s, abcisa); !r.isEmpty())
        return r;
    // If several stored races share the trimmed code, the one with the lowest rowid changes. With
    // no match the subquery gives null and no row is updated.
    pal.execute(u"update concurso set coordenada = ?, coabcisa = ?, cohuso = ? "
                u"where rowid = (select min(rowid) from concurso where Trim(cocodigo) = ?)"_s,
                {ordenada, abcisa, c.huso.trimmed(), codigo});
    return {};
}

} // namespace fedimport
