/*
 * Loads two kinds of race file into the database: the basketing, which stores the race and the
 * pigeons entered in it, and the results, which add the arrivals to those stored rows. Both
 * importers have the whole file read and checked by one shared function, and return its refusal
 * before touching the database. They then ensure the indexes and write inside a single transaction
 * committed at the end. A pigeon row that cannot be stored is tallied with its reason and the
 * import goes on. Results lean on an earlier basketing: but for some races whose code begins with
 * "T", an arrival with no stored row is left out.
 */
#include "exchange/fedbatch/Lote.h"

#include "common/anillas/Anillas.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace fedbatch {

namespace {

using formatos::JuegoColumnas;
namespace fi = importacion;

// The race line and the club conditions are picked out by this current column set even when the
// file is of another; only the pigeon rows take their columns from the file's own description.
const formatos::FicheroConcurso& actual() {
    return formatos::ficheroConcurso(JuegoColumnas::Actual);
}

// A race file read whole: its first race line, club conditions, pigeon
// rows and baskets, each section after its caption, then the end line. The
// pigeon rows are read from the file again as they are stored.
struct Secciones {
    // Serves as the ceiling of the progress count.
    qint64 lineas = 0;
    qsizetype cortas = 0; // lines read without their trailing blanks
    // Begins with an empty layout so that the struct can be made before the file is read; its
    // fields can be asked for only once leerSecciones has returned an empty refusal.
    text::Record concurso{text::RecordLayout{}};
    QList<text::Record> palclub, cestas;
    formatos::FilasFichero filas;
    bool nuevas = true; // the pigeon rows' layout
};

// Reads the file at `ruta` through the race-file reader: the refusal naming
// the file when it cannot be read, is of another kind or of five-character
// codes, is cut, lacks a section, its race line or its end line, or holds a
// value that does not read; empty when read whole.
QString leerSecciones(const QString& ruta, const text::RecordLayout& carrera,
                      std::initializer_list<const char16_t*> columnasFila, Secciones& x) {
    const formatos::LecturaConcurso l =
        formatos::leerFicheroConcurso(ruta, {.rechazarCortos = true});
    if (!l.ok())
        return l.rechazo;
    const QString rechazo = fi::rechazoFichero(ruta);
    // Besides refusing an incomplete file, this guards the call to first() on the race lines
    // further down.
    if (l.concursos.isEmpty())
        return rechazo + u"no es un fichero de concursos completo"_s;
    x.nuevas = l.juego == formatos::JuegoFichero::Actual;
    x.lineas = l.lineas;
    x.cortas = l.cortas.size();
    // Only a RecordError becomes a refusal here. Sections assigned before the failing one stay in
    // `x`, so a caller must not use it after a refusal.
    try {
        // A club's file of every race is no race's file.
        if (const QString varios = fi::masDeUnConcurso(l); !varios.isEmpty())
            return rechazo + varios;
        x.concurso = formatos::leerRegistros({l.concursos.first()}, carrera).first();
        x.palclub = formatos::leerRegistros(
            l.palclub, fi::columnasDe(actual().palclub, {u"pcccodigo", u"pcclub", u"pcnsocio",
                                                         u"pcpaloma", u"pctice", u"pcrema"}));
        x.filas = fi::filasFichero(l, fi::columnasFila(l.fichero->datos, columnasFila), x.nuevas);
        // The rows are walked later, inside the importers' transaction and outside this try, so
        // they are checked now, while a bad value can still refuse the file with nothing written.
        x.filas.comprobar();
        x.cestas = formatos::leerRegistros(l.cestas, fi::lineaCesta());
    } catch (const text::RecordError& e) {
        return rechazo + fi::faltaDeLectura(e);
    }
    return {};
}

// The kind and zone of the club a pigeon row names, each club looked up
// once; a club not stored leaves those of the last one found.
class ClubFila {
public:
    explicit ClubFila(db::Database& pal) : pal_(pal) {}
    // Must be called with the row's club before `tipo` or `zona` is read, since both hold the
    // outcome of the latest calls.
    void operator()(const QString& club) {
        auto f = clubes_.find(club);
        if (f == clubes_.end()) {
            db::Reader r =
                pal_.read(u"select ntipo, czona from club where ccodigo = ? limit 1"_s, {club});
            std::optional<std::pair<QString, QString>> v;
            if (r.next())
                v = std::pair{r.text(0), r.text(1)};
            // A club that is not stored is remembered too, as an empty optional, so its later rows
            // cost no further query.
            f = clubes_.emplace(club, v).first;
        }
        if (f->second) {
            tipo = f->second->first;
            zona = f->second->second;
        }
    }
    // Both stay empty until a first stored club is found. With rows of clubs 1, 9 and 1, where 9
    // is not stored, the row of 9 is handled with the kind and zone of 1.
    QString tipo, zona;

private:
    db::Database& pal_;
    std::map<QString, std::optional<std::pair<QString, QString>>> clubes_;
};

using Socio = fi::SocioFila;

// The race code a row is filed under: the race of the member's zone when
// it differs from the club's, but for races whose code begins with "T".
QString codigoZonal(const QString& codigo, const QString& clase, const QString& zonaSocio,
                    const QString& zonaClub) {
    // The "T" test comes first, so such a race keeps its code whatever the two zones are; a member
    // with a blank zone counts as differing from a club that has one.
    if (codigo.startsWith(u'T') || zonaSocio == zonaClub)
        return codigo;
    return fi::codigoSegunZona(codigo, clase, zonaSocio);
}

// Run once the file has been accepted and before the transaction is opened. The row loops query
// `coldeta` and `palclub` by these same column pairs, once or more per line.
void indices(db::Database& pal) {
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    pal.ensureIndex(u"palclub"_s, QStringList{u"pcccodigo"_s, u"pcclub"_s});
}

// Holds the caller's callback by reference, so it must not outlive the importer's call. The count
// is capped: with `maximo` at 10, an eleventh step still reports 10 of 10. Without a callback
// nothing is counted.
struct Avance {
    const AvanceImportacion& avance;
    qint64 maximo = 0, hechas = 0;
    void operator()() {
        if (avance)
            avance(std::min(++hechas, maximo), maximo);
    }
};

} // namespace

// ---- The basketing

ResultadoLote ImportarEncesteAnilla12(db::Database& pal, const OpcionesLote& o, const QString& ruta,
                                      const AvanceImportacion& avance) {
    ResultadoLote r;
    Secciones x;
    r.rechazo = leerSecciones(
        ruta,
        formatos::lecturaFechas(
            fi::columnasDe(actual().concursos,
                           {u"cocodigo", u"conombre", u"coenceste", u"cofecha", u"cohuso",
                            u"codias", u"coamanecer", u"coatardecer", u"coconcens", u"cociento",
                            u"conasofe", u"coadujov", u"mcampto", u"coef", u"nsector"})),
        {u"codigo", u"socio", u"club", u"anilla", u"nreloj", u"desviacion1", u"desviacion2",
         u"palenv", u"macom", u"Norva", u"pais", u"rosor", u"licreg", u"licnac"},
        x);
    if (!r.ok())
        return r;
    r.cortas = x.cortas;
    const text::Record& c = x.concurso;
    const QString codigo = c.text(u"cocodigo"_s);
    const QString clase = c.text(u"conasofe"_s), edad = c.text(u"coadujov"_s);
    // Only the first character of the configured separator counts; a blank setting gives a slash.
    const QChar sep = o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0];
    formatos::FechasConcurso fechas;
    try {
        fechas = formatos::fechasConcurso(c, sep);
    } catch (const text::RecordError& e) {
        r.rechazo = fi::rechazoFichero(ruta) + fi::faltaDeLectura(e);
        return r;
    }
    // A race code without a date refuses the file, still ahead of any write. With a blank code the
    // date is not needed, because no race record will be inserted.
    if (!codigo.isEmpty() && !fechas.fecha) {
        r.rechazo = fi::rechazoFichero(ruta) + u"el concurso no tiene fecha"_s;
        return r;
    }
    const QVariant fecha = fechas.fecha ? QVariant(*fechas.fecha) : QVariant();
    const QString& textoEnceste = fechas.enceste;
    // Text that is not a number gives season 0, which is then what the age check receives.
    const int temporada = o.temporada.toInt();
    indices(pal);
    Avance paso{avance, x.lineas};
    db::Transaction t(pal);
    paso();
    // The stored code is trimmed for the comparison, so a padded one still matches. A race already
    // stored is left as it is, and the club and pigeon rows are imported all the same.
    if (!codigo.isEmpty() &&
        !pal.exists(u"select 1 from concurso where Trim(cocodigo) = ?"_s, {codigo})) {
        pal.execute(u"insert into concurso (cocodigo, conombre, cofecha, coenceste, cohuso, "
                    u"codias, coamanecer, coatardecer, coconcens, cociento, conasofe, coadujov, "
                    u"mcampto, coef, nsector, coordenada, coabcisa, coordenadl, coabcisl, "
                    u"cosuelta) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, "
                    u"'__:__')"_s,
                    {codigo, c.text(u"conombre"_s), fecha, textoEnceste, c.text(u"cohuso"_s),
                     c.number(u"codias"_s), c.text(u"coamanecer"_s), c.text(u"coatardecer"_s),
                     c.text(u"coconcens"_s), c.integer(u"cociento"_s), clase, edad,
                     c.text(u"mcampto"_s), formatos::coeficienteConcurso(c),
                     formatos::sectorConcurso(c)});
        ++r.grabadas;
    }
    for (const text::Record& p : x.palclub) {
        paso();
        const QString concurso = p.text(u"pcccodigo"_s), club = p.text(u"pcclub"_s);
        // The basketing never overwrites club conditions. A pair repeated within the file is
        // skipped as well, because the query sees the row inserted moments before in the same
        // transaction.
        if (pal.exists(u"select 1 from palclub where pcccodigo = ? and pcclub = ?"_s,
                       {concurso, club}))
            continue;
        pal.execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, "
                    u"pcrema) values (?, ?, ?, ?, ?, ?)"_s,
                    {concurso, club, p.integer(u"pcnsocio"_s), p.integer(u"pcpaloma"_s),
                     p.text(u"pctice"_s), p.text(u"pcrema"_s)});
        ++r.grabadas;
    }
    ClubFila club(pal);
    for (const text::Record& f : x.filas) {
        paso();
        const QString clubFila = f.text(u"club"_s);
        club(clubFila);
        const QString escrita = f.text(u"socio"_s).trimmed();
        // The kind of club passed here comes from the `club(clubFila)` call above, so that order
        // matters.
        const std::optional<Socio> socio = fi::socioDeFila(pal, escrita, o.instalacion, club.tipo);
        const QString leida = f.text(u"anilla"_s).trimmed();
        QString anilla = leida;
        const QString rosor = f.text(u"rosor"_s);
        using intercambio::Omision;
        // The first test that fails gives the reason, and the later ones are not run: a row with
        // neither member nor chip is tallied as SinSocio, and the census is queried only for rows
        // that passed the rest. Past this point `socio` is known to hold a value, which the code
        // below relies on.
        const std::optional<Omision> fuera =
            !socio                                     ? std::optional(Omision::SinSocio)
            : rosor.isEmpty()                          ? std::optional(Omision::SinChip)
            : !fi::admiteEdad(edad, anilla, temporada) ? std::optional(Omision::OtraEdad)
            : !fi::anillaEnCenso(pal, anilla)          ? std::optional(Omision::FueraDeCenso)
                                                       : std::nullopt;
        if (fuera) {
            r.filas.omitida(escrita, leida, *fuera);
            continue;
        }
        // Starts from the code in the pigeon row itself, whereas the results start from the one in
        // the race line.
        const QString fila = codigoZonal(f.text(u"codigo"_s), clase, socio->zona, club.zona);
        const QStringList formas = anillas::FormasDeAnilla(anilla);
        // The race code goes in front because its placeholder precedes those of the ring's forms
        // in the query. Matching on the forms keeps one ring written in two ways from being stored
        // twice in a race.
        db::Params clave = fi::valoresFormas(formas);
        clave.prepend(fila);
        if (pal.exists(u"select 1 from coldeta where codigo = ? and "_s +
                           fi::enFormas(u"anilla"_s, formas),
                       clave)) {
            r.filas.yaGrabada();
            continue;
        }
        // A loft without a stored coordinate is entered with 0 for it.
        fi::anadirEncestada(pal, f,
                            {fila, anilla, clubFila, clase, edad, rosor, *socio,
                             socio->palomar.norte.value_or(0), socio->palomar.este.value_or(0)});
        r.filas.grabada();
        // `r.grabadas` adds up race, club and pigeon records, while `r.filas` tallies pigeon rows
        // alone.
        ++r.grabadas;
    }
    t.commit();
    r.omitidas = r.filas.omitidas();
    return r;
}

// ---- The results

ResultadoLote ImportarLlegadasAnilla12(db::Database& pal, const OpcionesLote& o,
                                       const QString& ruta, const AvanceImportacion& avance) {
    ResultadoLote r;
    Secciones x;
    r.rechazo = leerSecciones(
        ruta,
        fi::columnasDe(actual().concursos, {u"cocodigo", u"coordenada", u"coabcisa", u"codias",
                                            u"conasofe", u"coadujov"}),
        {u"socio",       u"club",        u"anilla",    u"comprobacion", u"dia",       u"nreloj",
         u"desviacion1", u"desviacion2", u"distancia", u"tireal",       u"velocidad", u"palenv",
         u"palreg",      u"macom",       u"Norva",     u"pais",         u"rosor",     u"apertura",
         u"desigc",      u"licreg",      u"licnac"},
        x);
    if (!r.ok())
        return r;
    r.cortas = x.cortas;
    const text::Record& c = x.concurso;
    const QString codigo = c.text(u"cocodigo"_s);
    const QString clase = c.text(u"conasofe"_s), edad = c.text(u"coadujov"_s);
    const bool nacional = clase == u"N"_s;
    // The file's `desigc` is taken only for national races of this one community; otherwise the
    // field is written empty, also over a stored row.
    const bool conDesigc = nacional && o.comunidad == u"Brezalia"_s;
    const fi::PuntoSuelta suelta = fi::puntoSuelta(c);
    const double dias = c.number(u"codias"_s);
    const int temporada = o.temporada.toInt();
    indices(pal);
    pal.ensureIndex(u"cesta"_s, QStringList{u"codigo"_s, u"club"_s, u"ncesta"_s});
    Avance paso{avance, x.lineas};
    db::Transaction t(pal);
    paso();
    for (const text::Record& p : x.palclub) {
        paso();
        const QString concurso = p.text(u"pcccodigo"_s), club = p.text(u"pcclub"_s);
        // The four values come first and the two keys last, so that the same list fits both the
        // update and the insert below.
        const db::Params v{p.integer(u"pcnsocio"_s),
                           p.integer(u"pcpaloma"_s),
                           p.text(u"pctice"_s),
                           p.text(u"pcrema"_s),
                           concurso,
                           club};
        // Unlike the basketing, the results replace stored conditions. If the pair is stored more
        // than once, only the row with the lowest rowid is changed. Either way the record counts
        // as stored.
        if (pal.exists(u"select 1 from palclub where pcccodigo = ? and pcclub = ?"_s,
                       {concurso, club}))
            pal.execute(u"update palclub set pcnsocio = ?, pcpaloma = ?, pctice = ?, pcrema = ? "
                        u"where rowid = (select min(rowid) from palclub where pcccodigo = ? "
                        u"and pcclub = ?)"_s,
                        v);
        else
            pal.execute(u"insert into palclub (pcnsocio, pcpaloma, pctice, pcrema, pcccodigo, "
                        u"pcclub) values (?, ?, ?, ?, ?, ?)"_s,
                        v);
        ++r.grabadas;
    }
    ClubFila club(pal);
    for (const text::Record& f : x.filas) {
        paso();
        const QString clubFila = f.text(u"club"_s);
        club(clubFila);
        const QString escrita = f.text(u"socio"_s).trimmed();
        const QString leidaFichero = f.text(u"anilla"_s).trimmed();
        const QString& normal = leidaFichero;
        // In a national race the row's club also takes part in finding the member; elsewhere a
        // null pointer is passed.
        const std::optional<Socio> socio =
            fi::socioDeFila(pal, escrita, o.instalacion, club.tipo, nacional ? &clubFila : nullptr);
        if (!socio) {
            r.filas.omitida(escrita, leidaFichero, intercambio::Omision::SinSocio);
            continue;
        }
        // The member's stored licence is what gets written; the text in the file serves only for
        // the report of rows left out.
        const QString& licencia = socio->licencia;
        // The row is sought as the basketing filed it (the zone's race), then
        // under the race line's code; a ring stored with the zeros of its
        // number is found and kept.
        const QString zonal = codigoZonal(codigo, clase, socio->zona, club.zona);
        // Stays null unless a stored row is found, and that is what later chooses between insert
        // and update.
        QVariant guardada;
        QString anilla = normal, codigoFila = codigo, rosor;
        bool conDistancia = false;
        // Say the zone's race is B07 and the race line's A07: a row under B07 is taken at once,
        // and A07 is tried only if there is none. So a national row moved from A07 to B07 does not
        // land beside another one for the same ring. When both codes are equal, the second pass
        // merely repeats the first.
        for (const auto& [k, a] : {std::pair{zonal, normal}, std::pair{codigo, normal}}) {
            const QStringList formas = anillas::FormasDeAnilla(a);
            db::Params p = fi::valoresFormas(formas);
            p.prepend(k);
            db::Reader g = pal.read(u"select rowid, rosor, anilla, coalesce(distancia, 0) <> 0 "
                                    u"from coldeta where codigo = ? and "_s +
                                        fi::enFormas(u"anilla"_s, formas) +
                                        u" order by codigo, rowid limit 1"_s,
                                    p);
            if (g.next()) {
                guardada = g.value(0);
                rosor = g.text(1);
                anilla = g.text(2);
                conDistancia = g.number(3) != 0;
                codigoFila = k;
                break;
            }
        }
        const bool nueva = guardada.isNull();
        using intercambio::Omision;
        // An arrival with no stored row is admitted only in a non-national race whose code begins
        // with "T". The age rule is not applied to national races. The ring tested is the stored
        // spelling when a row was found.
        const std::optional<Omision> fuera =
            nueva && (nacional || !codigo.startsWith(u'T')) ? std::optional(Omision::SinEnceste)
            : !fi::anillaEnCenso(pal, anilla)               ? std::optional(Omision::FueraDeCenso)
            : !nacional && !fi::admiteEdad(edad, anilla, temporada)
                ? std::optional(Omision::OtraEdad)
                : std::nullopt;
        if (fuera) {
            r.filas.omitida(escrita, leidaFichero, *fuera);
            continue;
        }
        const fi::LlegadaFichero llegada =
            fi::llegadaFichero(f.text(u"comprobacion"_s), f.text(u"dia"_s), f.number(u"tireal"_s),
                               f.number(u"velocidad"_s), dias);
        // From the member's stored loft; one with a blank coordinate gives
        // none, and the row keeps what it held.
        const std::optional<double> distancia = fi::distanciaDeFila(f, suelta, socio->palomar);
        const auto valor = [](const std::optional<double>& n) {
            return n ? QVariant(*n) : QVariant();
        };
        // A national row moves to the race of its member's zone.
        const QString destino = nacional ? zonal : codigoFila;
        db::Params v =
            fi::valoresLlegada(f, {destino, licencia, clubFila, anilla, clase, edad, llegada,
                                   distancia, valor(socio->palomar.norte),
                                   valor(socio->palomar.este), fi::licenciasDeFila(f, *socio)});
        // A chip recorded at the basketing wins over the file's, which only fills a blank. These
        // two values must stay last and in this order, to match the columns and assignments added
        // below.
        v << (rosor.isEmpty() ? f.text(u"rosor"_s) : rosor)
          << (conDesigc ? f.text(u"desigc"_s) : QString());
        const QStringList campos = fi::columnasLlegada() + QStringList{u"rosor"_s, u"desigc"_s};
        if (nueva) {
            pal.execute(u"insert into coldeta (%1) values (%2)"_s.arg(
                            campos.join(u", "_s), QStringList(v.size(), u"?"_s).join(u", "_s)),
                        v);
        } else {
            // The rowid answers the closing `where rowid = ?`, so it has to be appended after all
            // the other values.
            v.append(guardada);
            pal.execute(u"update coldeta set %1, rosor = ?, desigc = ? where rowid = ?"_s.arg(
                            fi::asignacionesLlegada().join(u", "_s)),
                        v);
        }
        r.filas.grabada();
        // Reported only if no distance could be worked out now and the stored row had none or
        // zero; the arrival is saved regardless.
        if (!distancia && !conDistancia)
            r.filas.sinDistancia(escrita, leidaFichero);
        ++r.grabadas;
    }
    // A basket already stored under the same club, race and number is kept unchanged and not
    // counted.
    for (const text::Record& k : x.cestas) {
        paso();
        const db::Params clave{k.text(u"club"_s), k.text(u"codigo"_s), k.text(u"ncesta"_s)};
        if (pal.exists(u"select 1 from cesta where club = ? and codigo = ? and ncesta = ?"_s,
                       clave))
            continue;
        pal.execute(u"insert into cesta (codigo, club, ncesta, p1, p2, p3, p4) "
                    u"values (?, ?, ?, ?, ?, ?, ?)"_s,
                    {k.text(u"codigo"_s), k.text(u"club"_s), k.text(u"ncesta"_s), k.text(u"p1"_s),
                     k.text(u"p2"_s), k.text(u"p3"_s), k.text(u"p4"_s)});
        ++r.grabadas;
    }
    // Clubs, arrivals and baskets become permanent together here.
    t.commit();
    r.omitidas = r.filas.omitidas();
    return r;
}

} // namespace fedbatch
