/*
 * Stores two kinds of exchange file in a club database: a race file with its races, club pairs,
 * pigeon rows and baskets, and a flight plan that carries races alone. Both paths trim the file's
 * layout, turn each line into a Fila whose values follow a column list, and write it inside one
 * transaction that is committed only after the last line. The race file goes through Grabacion,
 * which loads the stored keys first, then takes the sections in order and must be closed with
 * terminar. The flight plan runs its own loop but shares filaConcurso, so both read a race line by
 * the same rules. A refused value ends up as text in aviso, while a database error leaves as an
 * exception.
 */
#include "exchange/clubimport/ImportarConcurso.h"

#include "exchange/common/Regional.h"
#include "exchange/common/Sellos.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/text/RecordReader.h"

#include <QHash>

#include <array>
#include <exception>
#include <map>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace clubimport {

namespace {

using formatos::FicheroConcurso;
using text::Record;
using text::RecordError;

using formatos::JuegoFichero;

// The fields of a section that the import reads, where the layout places
// them: the numbers the window's decimal mark applies to are taken as text
// and read by their own rule below, the race dates as text for the race
// file's rule of them.
text::RecordLayout lectura(const text::RecordLayout& l) {
    // Fields left out here never reach the record reader, so their content cannot refuse a line.
    // The year and the version are still needed, but both imports take them from the first race
    // line through the full layout, before this trimmed one is used.
    static const QStringList fuera{u"marca"_s,   u"version"_s, u"ano"_s,     u"comunidad"_s,
                                   u"snombre"_s, u"Reloj"_s,   u"snreloj"_s, u"fllegada"_s,
                                   u"sdni"_s,    u"zonas"_s};
    // These names must stay in step with the fields that numero and numeroDe parse, plus the check
    // time that llegadaFichero takes as text. A number with a decimal comma would otherwise meet
    // the record reader's own numeric rule before the comma option could be applied.
    static const QStringList comoLeidos{u"coordenada"_s, u"coabcisa"_s, u"tireal"_s, u"velocidad"_s,
                                        u"comprobacion"_s};
    text::RecordLayout r;
    for (qsizetype i = 0; i < l.size(); ++i) {
        text::Field f = l.field(i);
        if (fuera.contains(f.name))
            continue;
        // The start is pinned to the one in the full layout. Without it, the fields after a
        // skipped one would move left and be cut from the wrong characters.
        f.from(l.start(i));
        if (comoLeidos.contains(f.name)) {
            f.kind = text::FieldKind::Text;
            f.read(text::ReadRule::AsRead);
        }
        r.add(f);
    }
    return formatos::lecturaFechas(r);
}

// A number as the file writes it, through the window's decimal mark when it
// asks for the comma; blank is no value.
QVariant numero(const Record& r, const QString& campo, bool coma) {
    // The text is converted only when the option asks for it, so a comma in a file read without
    // the option goes to leerNumero unchanged. The error quotes the text after the conversion,
    // which may differ from what the file holds.
    QString t = r.text(campo);
    if (coma)
        t = intercambio::coma(t, true);
    bool ok = false;
    const std::optional<double> v = text::leerNumero(t, &ok);
    if (!ok)
        throw RecordError(r.lineNumber(), campo, u"\"%1\" no es un n\u00famero"_s.arg(t.trimmed()));
    return v ? QVariant(*v) : QVariant();
}

// Turns a blank numeric field into 0 for the columns that are to hold a number rather than null. A
// value that is present passes through unchanged, zero included.
QVariant oCero(const QVariant& v) {
    return v.isNull() ? QVariant(0) : v;
}

// Orders composite keys part by part with the database's collation, so a set built on it treats
// two keys as equal exactly when all their parts compare equal there. The first differing part
// decides: with {"A","2"} and {"B","1"} the second part is not looked at.
template <std::size_t N> struct MenorClave {
    bool operator()(const std::array<QString, N>& a, const std::array<QString, N>& b) const {
        for (std::size_t k = 0; k < N; ++k) {
            if (const int c = db::collation::compare(a[k], b[k]))
                return c < 0;
        }
        // Equal keys must give false, since std::set needs a strict ordering to recognise
        // duplicates.
        return false;
    }
};
template <std::size_t N> using Claves = std::set<std::array<QString, N>, MenorClave<N>>;

// A row to write: its key and its values in the order of its section's
// columns.
struct Fila {
    // Up to three parts, in the order the section's key set expects, which need not be the column
    // order. Unused parts stay empty, and the stored keys must be loaded with the same empty parts
    // to match.
    std::array<QString, 3> clave;
    db::Params valores;
};

// The order is a contract with filaConcurso, which lists its values by position. The short form
// has 19 columns and the long one 21; the two extra go at the end, so nsector keeps index 18 in
// both. Callers still look that index up by name.
QStringList columnasConcurso(bool largo) {
    QStringList c{u"cocodigo"_s,   u"conombre"_s,    u"coprovincia"_s, u"cofecha"_s,
                  u"coordenada"_s, u"coabcisa"_s,    u"cohuso"_s,      u"codias"_s,
                  u"coamanecer"_s, u"coatardecer"_s, u"cosuelta"_s,    u"coconcens"_s,
                  u"cociento"_s,   u"conasofe"_s,    u"coadujov"_s,    u"coordenadl"_s,
                  u"coabcisl"_s,   u"coef"_s,        u"nsector"_s};
    if (largo)
        c << u"coenceste"_s << u"mcampto"_s;
    return c;
}

// Builds the values of one race in the order of columnasConcurso, and must be called with the same
// `largo`. It serves race file and flight plan alike, which is why the province is asked for with
// has() and left empty when the layout does not carry it. A bad number raises RecordError with the
// line and the field.
Fila filaConcurso(const Record& c, bool coma, QChar sep, bool largo) {
    const formatos::FechasConcurso fechas = formatos::fechasConcurso(c, sep);
    // A date that is absent is stored as null, not as an empty text.
    const QVariant fecha = fechas.fecha ? QVariant(*fechas.fecha) : QVariant();
    Fila fila;
    fila.clave[0] = c.text(u"cocodigo"_s);
    fila.valores = {fila.clave[0],
                    c.text(u"conombre"_s),
                    c.has(u"coprovincia"_s) ? c.text(u"coprovincia"_s) : QString(),
                    fecha,
                    numero(c, u"coordenada"_s, coma),
                    numero(c, u"coabcisa"_s, coma),
                    c.text(u"cohuso"_s),
                    c.value(u"codias"_s),
                    c.text(u"coamanecer"_s),
                    c.text(u"coatardecer"_s),
                    c.text(u"cosuelta"_s),
                    c.text(u"coconcens"_s),
                    c.value(u"cociento"_s),
                    c.text(u"conasofe"_s),
                    c.text(u"coadujov"_s),
                    0,
                    0,
                    formatos::coeficienteConcurso(c),
                    formatos::sectorConcurso(c)};
    // The basketing date as written, once it reads as one (or the empty
    // mask); the release date when blank.
    if (largo) {
        const QString enceste = c.text(u"coenceste"_s);
        fila.valores << (enceste.isEmpty() ? fechas.suelta : enceste)
                     << c.text(u"mcampto"_s).toUpper();
    }
    return fila;
}

// Same order as the values in filaPalclub; a column added here needs its value at the same place
// there.
const QStringList& columnasPalclub() {
    static const QStringList c{u"pcccodigo"_s, u"pcclub"_s, u"pcnsocio"_s,
                               u"pcpaloma"_s,  u"pctice"_s, u"pcrema"_s};
    return c;
}

// The key is club then race code, while the values start with the code then the club. leerClaves
// loads the stored pairs in the key's order, so swapping either side would stop duplicates from
// being found.
Fila filaPalclub(const Record& r) {
    Fila f;
    f.clave = {r.text(u"pcclub"_s), r.text(u"pcccodigo"_s), QString()};
    f.valores = {f.clave[1],
                 f.clave[0],
                 oCero(r.value(u"pcnsocio"_s)),
                 oCero(r.value(u"pcpaloma"_s)),
                 r.text(u"pctice"_s),
                 r.text(u"pcrema"_s)};
    return f;
}

// The choices that shape a pigeon row, handed to both columnasDatos and filaDatos so that columns
// and values grow by the same conditions. ImportarConcurso::run fills it by position, so
// reordering the members would silently swap the flags.
struct ReglasFila {
    JuegoFichero juego;
    bool seis = true; // six-character codes
    bool coma = false;
    bool letra = false;  // the licence letter goes before the licence
    bool desigc = false; // the region takes the designation
};

// There are 27 fixed columns, then optional groups of 3, 4, 1 and 1, which gives 36 at most.
// filaDatos appends its values under the same conditions and in the same order; changing one
// without the other shifts values into wrong columns or breaks the count of placeholders.
QStringList columnasDatos(const ReglasFila& g) {
    QStringList c{u"codigo"_s,       u"socio"_s,     u"club"_s,   u"anilla"_s,
                  u"comprobacion"_s, u"dia"_s,       u"nreloj"_s, u"desviacion1"_s,
                  u"desviacion2"_s,  u"distancia"_s, u"tireal"_s, u"velocidad"_s,
                  u"palenv"_s,       u"palreg"_s,    u"macom"_s,  u"Norva"_s,
                  u"nasofe"_s,       u"adujov"_s,    u"pais"_s,   u"ordenadas"_s,
                  u"abcisas"_s,      u"huso"_s,      u"licreg"_s, u"licnac"_s,
                  u"licloc"_s,       u"rosor"_s,     u"mcampto"_s};
    if (g.juego != JuegoFichero::CodigoCuatro)
        c << u"apertura"_s << u"lectura"_s << u"orsoc"_s;
    if (g.seis)
        c << u"grupon"_s << u"grupor"_s << u"grupos"_s << u"cesta"_s;
    if (g.juego == JuegoFichero::Actual)
        c << u"carrera"_s;
    if (g.seis && g.desigc)
        c << u"desigc"_s;
    return c;
}

// Where the pigeon rows' fields stand in their records, looked up once.
struct CamposDatos {
    // The lookup by name is done once per section instead of once per field and row, which matters
    // because the pigeon rows are the section read as a stream.
    explicit CamposDatos(const text::RecordLayout& l) {
        for (std::size_t k = 0; k < kNombres.size(); ++k)
            i[k] = l.indexOf(kNombres[k]);
    }
    // Each enumerator is the index of its name in kNombres, so the two lists must keep the same
    // order. kCampos stays last because it sizes both arrays.
    enum Campo {
        Socio,
        Letral,
        Anilla,
        Comprobacion,
        Tireal,
        Velocidad,
        SHuso,
        Codigo,
        Club,
        Dia,
        Nreloj,
        Desviacion1,
        Desviacion2,
        Distancia,
        Palenv,
        Palreg,
        Macom,
        Norva,
        Nasofe,
        Adujov,
        Pais,
        SOrdenada,
        SAbcisa,
        Licreg,
        Licnac,
        Rosor,
        Mcampto,
        Apertura,
        Lectura,
        Grupon,
        Grupor,
        Grupos,
        Cesta,
        Carrera,
        Desigc,
        kCampos
    };
    static inline const std::array<QString, kCampos> kNombres{
        u"socio"_s,     u"letral"_s,      u"anilla"_s,      u"comprobacion"_s, u"tireal"_s,
        u"velocidad"_s, u"sHuso"_s,       u"codigo"_s,      u"club"_s,         u"dia"_s,
        u"nreloj"_s,    u"desviacion1"_s, u"desviacion2"_s, u"distancia"_s,    u"palenv"_s,
        u"palreg"_s,    u"macom"_s,       u"Norva"_s,       u"nasofe"_s,       u"adujov"_s,
        u"pais"_s,      u"sordenada"_s,   u"sabcisa"_s,     u"licreg"_s,       u"licnac"_s,
        u"rosor"_s,     u"mcampto"_s,     u"apertura"_s,    u"lectura"_s,      u"grupon"_s,
        u"grupor"_s,    u"grupos"_s,      u"cesta"_s,       u"carrera"_s,      u"desigc"_s};
    std::array<qsizetype, kCampos> i{};
};

// Turns a pigeon line into the values of columnasDatos, with the race code and the normalised ring
// as its key. It raises RecordError when a number does not parse or the licence is too long;
// seccion holds that error back until the section has been read.
Fila filaDatos(const Record& r, const CamposDatos& c, const ReglasFila& g) {
    using C = CamposDatos;
    const auto valor = [&](C::Campo k) { return r.value(c.i[k]); };
    const auto texto = [&](C::Campo k) {
        const QVariant& v = r.value(c.i[k]);
        return v.isNull() ? QString() : v.toString();
    };
    // Same rule as numero, but reached by the field's index; the name is needed only for the
    // error.
    const auto numeroDe = [&](C::Campo k) {
        QString t = texto(k);
        if (g.coma)
            t = intercambio::coma(t, true);
        bool ok = false;
        const std::optional<double> v = text::leerNumero(t, &ok);
        if (!ok)
            throw RecordError(r.lineNumber(), C::kNombres[k],
                              u"\"%1\" no es un n\u00famero"_s.arg(t.trimmed()));
        return v ? QVariant(*v) : QVariant();
    };
    const bool seis = g.seis;
    const bool cuatro = g.juego == JuegoFichero::CodigoCuatro;
    QString socio = texto(C::Socio);
    // The length is checked here because the joined text is longer than the field the reader
    // accepted. Letter "a" with "123456789" gives "A123456789", ten characters, and passes; with a
    // ten-digit licence it makes eleven and the line is refused. Without the letter option the
    // licence goes on as read.
    if (seis && g.letra) {
        socio = texto(C::Letral).toUpper() + socio;
        if (socio.size() > 10)
            throw RecordError(r.lineNumber(), u"socio"_s, text::noCabe(socio, 10));
    }
    const QString anilla = importacion::anillaDeFila(
        texto(C::Anilla), texto(C::Pais), g.juego == JuegoFichero::Actual, r.lineNumber());
    // The rows come as the federation stored them: no day past the race's
    // is dropped here.
    const importacion::LlegadaFichero llegada = importacion::llegadaFichero(
        texto(C::Comprobacion), texto(C::Dia), numeroDe(C::Tireal), numeroDe(C::Velocidad), 0);
    const QString huso = texto(C::SHuso);
    Fila f;
    // The ring in the key is the one returned by anillaDeFila, the same text that is stored, so a
    // later search for the row compares like with like.
    f.clave = {texto(C::Codigo), anilla, QString()};
    f.valores.reserve(36);
    f.valores = {f.clave[0],
                 socio,
                 texto(C::Club),
                 anilla,
                 llegada.comprobacion,
                 llegada.dia,
                 texto(C::Nreloj),
                 valor(C::Desviacion1),
                 valor(C::Desviacion2),
                 valor(C::Distancia),
                 llegada.tireal,
                 llegada.velocidad,
                 valor(C::Palenv),
                 valor(C::Palreg),
                 texto(C::Macom),
                 texto(C::Norva),
                 texto(C::Nasofe),
                 texto(C::Adujov),
                 texto(C::Pais),
                 oCero(valor(C::SOrdenada)),
                 oCero(valor(C::SAbcisa)),
                 huso.isEmpty() ? u"30"_s : huso,
                 cuatro ? QString() : texto(C::Licreg),
                 cuatro ? QString() : texto(C::Licnac),
                 QString(),
                 cuatro ? QString() : texto(C::Rosor),
                 cuatro ? QString() : texto(C::Mcampto)};
    // From here on the blocks mirror the conditions of columnasDatos one for one. The null at the
    // end of this group fills orsoc, which has no source field among the ones read.
    if (!cuatro)
        f.valores << texto(C::Apertura) << texto(C::Lectura) << QVariant();
    if (seis)
        f.valores << texto(C::Grupon) << texto(C::Grupor) << texto(C::Grupos) << texto(C::Cesta);
    if (g.juego == JuegoFichero::Actual)
        f.valores << texto(C::Carrera);
    if (seis && g.desigc)
        f.valores << texto(C::Desigc).toUpper();
    return f;
}

// Shared by the insert statement and filaCesta, whose values follow this order.
const QStringList& columnasCestas() {
    static const QStringList c{u"codigo"_s, u"club"_s, u"ncesta"_s, u"p1"_s,
                               u"p2"_s,     u"p3"_s,   u"p4"_s};
    return c;
}

// A basket is identified by club, race and basket number, in the order leerClaves loads them. The
// values put the race code first, as the columns do.
Fila filaCesta(const Record& r) {
    Fila f;
    f.clave = {r.text(u"club"_s), r.text(u"codigo"_s), r.text(u"ncesta"_s)};
    f.valores = {f.clave[1],      f.clave[0],      f.clave[2],     r.text(u"p1"_s),
                 r.text(u"p2"_s), r.text(u"p3"_s), r.text(u"p4"_s)};
    return f;
}

// Writes one placeholder per column, so the values must be bound in the column order: columns a
// and b on table t give "insert into t (a, b) values (?, ?)". The names are joined in as they
// come, and only the values are bound.
QString insercion(const QString& tabla, const QStringList& columnas) {
    return u"insert into "_s + tabla + u" ("_s + columnas.join(u", "_s) + u") values ("_s +
           QStringList(columnas.size(), u"?"_s).join(u", "_s) + u')';
}

// The progress of one section: at its start, every few rows and at its end.
class Seccion {
public:
    // Keeps a reference to the callback, which must outlive the object. An empty callback turns
    // all reporting off.
    Seccion(const AvanceConcurso& avance, const QString& concepto, qint64 total)
        : avance_(avance), concepto_(concepto), total_(total) {
        if (avance_)
            avance_(concepto_, 0, total_);
    }
    // Reports on every 256th row and on the last one: 600 rows give 0, 256, 512 and 600. The last
    // report depends on one call per row, so a section that skips rows after a refusal does not
    // reach its total.
    void paso() {
        ++hecho_;
        if (avance_ && (hecho_ % 256 == 0 || hecho_ == total_))
            avance_(concepto_, hecho_, total_);
    }

private:
    const AvanceConcurso& avance_;
    QString concepto_;
    qint64 total_;
    qint64 hecho_ = 0;
};

// A statement read at its first row and run again for every row after.
class Sentencia {
public:
    // Nothing is prepared here. A section without rows to write never touches the database, and an
    // error in preparing the statement appears at the first run, inside escribir, where it is held
    // like any other write error.
    explicit Sentencia(QString sql) : sql_(std::move(sql)) {}
    void run(db::Database& pal, const db::Params& valores) {
        if (!w_)
            w_ = pal.writer(sql_);
        w_->bindAll(valores);
        w_->run();
    }

private:
    QString sql_;
    std::optional<db::Writer> w_;
};

// The store of a read file, section after section in one transaction: each
// data line read, checked and written as it comes, so the file is never
// held whole. A value the file refuses anywhere refuses it whole (the
// transaction is dropped): in each section the first field the record
// reader refuses, else the first value the import refuses. A database error
// stops the writes but not the reading, so a refused value later in the
// file still names its line; it is raised at the end.
class Grabacion {
public:
    // The keys are read before the transaction opens. If that reading fails, fallo_ is set and t_
    // stays empty; the sections can still be read for refused values, since no write is tried
    // after a failure.
    Grabacion(db::Database& pal, const formatos::LecturaConcurso& l, const AvanceConcurso& avance)
        : pal_(pal), l_(l), avance_(avance) {
        escribir([&] {
            leerClaves();
            t_.emplace(pal_);
        });
    }

    // A new code is inserted, and a code already known is left as it stands, with one exception: a
    // stored race whose sector was null gets the sector from the file.
    void concursos(bool coma, QChar sep) {
        const text::RecordLayout lec = lectura(l_.fichero->concursos);
        const bool largo = lec.indexOf(u"coenceste"_s) >= 0;
        const QStringList columnas = columnasConcurso(largo);
        const qsizetype sector = columnas.indexOf(u"nsector"_s);
        Sentencia alta(insercion(u"concurso"_s, columnas));
        seccion(
            l_.concursos, lec, u"Importando Concurso"_s,
            [&](const Record& r) { return filaConcurso(r, coma, sep, largo); },
            [&](const Fila& f) {
                // A race without a code is read and checked like the others but not stored.
                if (f.clave[0].isEmpty())
                    return;
                // The set holds both stored codes and those added by this run, so of two lines
                // with the same code only the first is inserted.
                if (codigos_.insert(f.clave[0]).second) {
                    alta.run(pal_, f.valores);
                } else if (sinSector_.erase(f.clave[0]) > 0) {
                    // Erasing the code first means that only its first line fills the sector. Trim
                    // is needed because codes enter the set trimmed while the column may hold them
                    // padded, and the null test keeps a sector already known on another row of the
                    // same code.
                    pal_.execute(u"update concurso set nsector = ? where Trim(cocodigo) = ? and "
                                 u"nsector is null"_s,
                                 {f.valores[sector], f.clave[0]});
                }
            });
    }

    // The first row of a pair stands: a pair already stored, or repeated in the file, is not
    // written again.
    void palclub() {
        Sentencia alta(insercion(u"palclub"_s, columnasPalclub()));
        seccion(l_.palclub, lectura(l_.fichero->palclub), u"Importando Pal/Club"_s, filaPalclub,
                [&](const Fila& f) {
                    if (pares_.insert(f.clave).second)
                        alta.run(pal_, f.valores);
                });
    }

    // Inserts or rewrites each pigeon row by race and ring. A rewrite sets just the listed
    // columns, so columns the file does not bring keep their stored values.
    void datos(const ReglasFila& g) {
        const text::RecordLayout lec = lectura(l_.fichero->datos);
        const CamposDatos campos(lec);
        const QStringList columnas = columnasDatos(g);
        Sentencia alta(insercion(u"coldeta"_s, columnas));
        Sentencia cambio(u"update coldeta set "_s + columnas.join(u" = ?, "_s) +
                         u" = ? where rowid = ?"_s);
        seccion(
            l_.numeroDatos(), [&](const auto& f) { l_.porDato(f); }, lec, u"Importando Datos"_s,
            [&](const Record& r) { return filaDatos(r, campos, g); },
            [&](const Fila& f) {
                // A ring twice in a race's rows: the later line writes the
                // same columns over the earlier, so the last one stands.
                const QByteArray clave = db::collation::key(f.clave[1]);
                // filaDe has to run before the insert below, because it also makes filas_ the map
                // of this row's race; the entry added afterwards would otherwise land among
                // another race's rings.
                const qint64 fila = filaDe(f.clave[0], f.clave[1], clave);
                if (fila < 0) {
                    alta.run(pal_, f.valores);
                    // Zero records that the row exists without its rowid being known. That saves a
                    // query per insert, and filaDe looks the number up only if the ring comes
                    // again.
                    filas_.insert(clave, 0);
                    return;
                }
                db::Params v = f.valores;
                // The rowid goes last, to match the final placeholder of the update.
                v << fila;
                cambio.run(pal_, v);
            });
    }

    void cestas() {
        Sentencia alta(insercion(u"cesta"_s, columnasCestas()));
        seccion(l_.cestas, lectura(l_.fichero->cestas), u"Importando Prescinto"_s, filaCesta,
                [&](const Fila& f) {
                    if (cestas_.insert(f.clave).second)
                        alta.run(pal_, f.valores);
                });
    }

    // Must be called after all sections. The held error is checked first, not only to report it:
    // t_ is empty when the constructor failed, so reaching the commit then would use a transaction
    // that does not exist.
    void terminar() {
        if (fallo_)
            std::rethrow_exception(fallo_);
        t_->commit();
    }

private:
    db::Database& pal_;
    const formatos::LecturaConcurso& l_;
    const AvanceConcurso& avance_;
    std::optional<db::Transaction> t_;
    std::exception_ptr fallo_;
    // The keys the file's rows are sought by, read once.
    std::set<QString, db::Database::CollatedLess> codigos_;
    // The stored races whose sector is still unknown (added by the flight
    // plan, which carries none): the race file's sector fills it.
    std::set<QString, db::Database::CollatedLess> sinSector_;
    Claves<3> pares_, cestas_;
    // The stored rows of one race by ring (the first of a ring), read when
    // its rows come: one race's keys at a time.
    std::optional<QString> carrera_;
    QHash<QByteArray, qint64> filas_;

    // Only database errors are held, and after the first one every later write is skipped. A
    // RecordError is not caught here and travels on.
    template <class F> void escribir(F&& f) {
        if (fallo_)
            return;
        try {
            f();
        } catch (const db::Error&) {
            fallo_ = std::current_exception();
        }
    }

    template <class Preparar, class Escribir>
    void seccion(const QList<formatos::Linea>& lineas, const text::RecordLayout& registro,
                 const QString& concepto, Preparar preparar, Escribir escribirFila) {
        seccion(
            lineas.size(),
            [&](const auto& f) {
                for (const formatos::Linea& x : lineas)
                    f(x);
            },
            registro, concepto, preparar, escribirFila);
    }

    // The lines `recorrer` gives, `total` of them, one after the other.
    template <class Recorrer, class Preparar, class Escribir>
    void seccion(qsizetype total, Recorrer recorrer, const text::RecordLayout& registro,
                 const QString& concepto, Preparar preparar, Escribir escribirFila) {
        const text::RecordReader lector(registro);
        Seccion s(avance_, concepto, total);
        std::optional<RecordError> diferido;
        recorrer([&](const formatos::Linea& x) {
            const Record r = formatos::leerLinea(lector, *l_.indice, x.numero);
            if (diferido)
                return;
            Fila f;
            try {
                f = preparar(r);
            } catch (const RecordError& e) {
                diferido = e;
                return;
            }
            s.paso();
            escribir([&] { escribirFila(f); });
        });
        if (diferido)
            throw *diferido;
    }

    void leerClaves() {
        {
            db::Reader r = pal_.read(u"select cocodigo, nsector from concurso"_s);
            // Codes are trimmed here to match the codes of the race lines. Codes with a null
            // sector go into both sets, and concursos() takes them out of the second as it fills
            // them.
            while (r.next()) {
                codigos_.insert(r.text(0).trimmed());
                if (r.value(1).isNull())
                    sinSector_.insert(r.text(0).trimmed());
            }
        }
        // These keys are loaded only when the file has lines to compare with them.
        if (!l_.palclub.isEmpty()) {
            db::Reader r = pal_.read(u"select pcclub, pcccodigo from palclub"_s);
            while (r.next())
                pares_.insert({r.text(0), r.text(1), QString()});
        }
        if (!l_.cestas.isEmpty()) {
            db::Reader r = pal_.read(u"select club, codigo, ncesta from cesta"_s);
            while (r.next())
                cestas_.insert({r.text(0), r.text(1), r.text(2)});
        }
    }

    // The stored row of the race's ring (-1: none; 0: written by this import);
    // `clave` is the ring's collation key.
    qint64 filaDe(const QString& carrera, const QString& anilla, const QByteArray& clave) {
        // Works on one race at a time, so rows grouped by race cost one query per race. If the
        // order is A, B, A, the second A is loaded again, and the rows just written for it are
        // then found with their real rowids, as the reading uses the same database inside the
        // transaction.
        if (!carrera_ || db::collation::compare(*carrera_, carrera) != 0) {
            carrera_ = carrera;
            filas_.clear();
            db::Reader r = pal_.read(
                u"select rowid, anilla from coldeta where codigo = ? order by rowid"_s, {carrera});
            while (r.next()) {
                const QByteArray k = db::collation::key(r.text(1));
                // Rows come by ascending rowid and the first is kept, so a ring stored twice is
                // always rewritten in its lowest row.
                if (!filas_.contains(k))
                    filas_.insert(k, r.value(0).toLongLong());
            }
        }
        const auto hay = filas_.constFind(clave);
        if (hay == filas_.cend())
            return -1;
        if (*hay > 0)
            return *hay;
        db::Reader r =
            pal_.read(u"select rowid from coldeta where codigo = ? and anilla = ? order by rowid"_s,
                      {carrera, anilla});
        return r.next() ? r.value(0).toLongLong() : -1;
    }
};

} // namespace

// Checks the file as a whole before anything is written: that it reads, has a race line, and
// matches the configured year and version. Each refusal returns with its reason in aviso. The
// counts and leido are set before the year and version checks, so a file refused by those still
// reports what it contains.
ResultadoConcurso ImportarConcurso::run(db::Database& pal, const QString& ruta,
                                        const OpcionesConcurso& o, const AvanceConcurso& avance) {
    ResultadoConcurso r;
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta);
    if (!l.ok()) {
        r.aviso = l.rechazo;
        return r;
    }
    const QString rechazo = importacion::rechazoFichero(ruta);
    if (l.concursos.isEmpty()) {
        r.aviso = rechazo + u"no tiene ninguna l\u00ednea de concurso"_s;
        return r;
    }
    r.concursos = l.concursos.size();
    r.palclub = l.palclub.size();
    r.datos = l.numeroDatos();
    r.cestas = l.cestas.size();
    r.cortas = l.cortas.size();
    r.leido = true;

    const FicheroConcurso& f = *l.fichero;
    const QString primera = l.texto(l.concursos.first());
    r.sello = formatos::campoLinea(primera, f.concursos, u"version"_s);
    if (const QString ano = formatos::campoLinea(primera, f.concursos, u"ano"_s);
        ano != o.confano.trimmed()) {
        // The year is compared as text with the trimmed setting. The added note depends on whether
        // the other reading of that same line would have given the expected year.
        r.aviso =
            importacion::anoDistinto(ruta, ano, o.confano) +
            text::readInNote(l.concursos.first().otra, [&](const QString& otra) {
                return formatos::campoLinea(otra, f.concursos, u"ano"_s) == o.confano.trimmed();
            });
        return r;
    }
    if (!intercambio::sellosCoinciden(r.sello, o.version)) {
        r.aviso = QString::fromUtf16(kOtraVersion);
        return r;
    }

    // filaDe searches coldeta by these two columns, by race and then by race and ring. The index
    // is requested before Grabacion opens its transaction.
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    Grabacion g(pal, l, avance);
    try {
        // A configured separator counts by its first character, and an empty one falls back to a
        // slash.
        g.concursos(o.coma, o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0]);
        g.palclub();
        g.datos({l.juego, l.seisCaracteres(), o.coma, o.letra && o.tipoClub.startsWith(u'C'),
                 o.comunidad == u"Brezalia"_s});
        if (l.seisCaracteres() && o.prescinto)
            g.cestas();
    } catch (const RecordError& e) {
        r.aviso = rechazo + importacion::faltaDeLectura(e);
        return r;
    }
    // Outside the try on purpose of reach: a held database error is raised here and goes to the
    // caller instead of becoming an aviso.
    g.terminar();
    return r;
}

// Counts the races added, not those rewritten: a plan that only updates stored races reports 0,
// followed by the text for the short lines.
QString ResultadoPlanVuelo::texto() const {
    return QString::number(anadidos) + u" Registros Grabados"_s + formatos::lineasCortas(cortas);
}

// Adds the plan's races or rewrites the stored ones of the same code, which differs from the race
// file, where a stored race is kept. A plan without race lines ends early with no aviso. Database
// errors are not held back here; they leave at once and the transaction is not committed.
ResultadoPlanVuelo ImportarPlanVuelo::run(db::Database& pal, const QString& ruta,
                                          const OpcionesPlanVuelo& o,
                                          const AvanceConcurso& avance) {
    ResultadoPlanVuelo r;
    const formatos::LecturaPlanVuelo plan = formatos::leerPlanVuelo(ruta);
    if (!plan.ok()) {
        r.aviso = plan.rechazo;
        return r;
    }
    const text::RecordLayout& l = formatos::planVuelo();
    r.cortas = plan.cortas.size();
    if (plan.concursos.isEmpty())
        return r;
    try {
        if (const QString ano =
                formatos::campoLinea(plan.texto(plan.concursos.first()), l, u"ano"_s);
            ano != o.confano.trimmed()) {
            r.aviso = importacion::anoDistinto(ruta, ano, o.confano);
            return r;
        }
    } catch (const text::FileError& e) {
        r.aviso = formatos::ficheroIlegible(ruta, e);
        return r;
    }

    // The stored races by their trimmed code, the first of a code.
    std::map<QString, qint64, db::Database::CollatedLess> guardados;
    {
        db::Reader c = pal.read(u"select rowid, cocodigo from concurso order by rowid"_s);
        // emplace does not replace an existing entry, so with rows in rowid order a code stored
        // twice points to its lowest row.
        while (c.next())
            guardados.emplace(c.text(1).trimmed(), c.value(0).toLongLong());
    }
    // Each race line is read from the file, checked and written in turn, in
    // one transaction: a line that does not read leaves nothing stored.
    const text::RecordLayout campos = lectura(l);
    const text::RecordReader lector(campos);
    const bool largo = campos.indexOf(u"coenceste"_s) >= 0;
    const QChar separador = o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0];
    const QStringList todas = columnasConcurso(largo);
    // The plan carries no sector: an added race's is unknown until its race
    // file gives it, and a rewritten race keeps its own.
    const qsizetype sector = todas.indexOf(u"nsector"_s);
    // Two column lists are needed: an insert names the sector and writes it as null, while the
    // update omits it. With the long form that is 21 columns against 20.
    QStringList columnas = todas;
    columnas.removeAt(sector);
    const QString alta = insercion(u"concurso"_s, todas);
    const QString cambio =
        u"update concurso set "_s + columnas.join(u" = ?, "_s) + u" = ? where rowid = ?"_s;
    db::Transaction t(pal);
    Seccion s(avance, u"Importando Concurso"_s, plan.concursos.size());
    try {
        plan.concursos.forEach([&](qsizetype numero) {
            s.paso();
            Fila f = filaConcurso(formatos::leerLinea(lector, *plan.indice, numero), o.coma,
                                  separador, largo);
            // Replaces whatever filaConcurso produced for the sector, so that the added race is
            // stored with null. That null is what lets Grabacion recognise the race later and fill
            // it in.
            f.valores[sector] = QVariant();
            const QString& codigo = f.clave[0];
            if (codigo.isEmpty())
                return;
            const auto hay = guardados.find(codigo);
            if (hay == guardados.end()) {
                pal.execute(alta, f.valores);
                // The new rowid is recorded so that a second line with the same code rewrites this
                // row instead of adding another. Two lines with a new code therefore give one race
                // with the later values, and anadidos grows by 1.
                db::Reader n = pal.read(u"select rowid from concurso where cocodigo = ? order by "
                                        u"rowid desc"_s,
                                        {codigo});
                guardados.emplace(codigo, n.next() ? n.value(0).toLongLong() : 0);
                ++r.anadidos;
                return;
            }
            db::Params v = f.valores;
            // The value is removed at the same index as its column, then the rowid takes the last
            // placeholder: 21 values become 20, and the rowid makes 21 again.
            v.removeAt(sector);
            v << hay->second;
            pal.execute(cambio, v);
        });
    } catch (const RecordError& e) {
        // Races counted before the refused line are dropped with the transaction, so the count
        // goes back to zero to agree with what is stored.
        r.anadidos = 0;
        r.aviso = importacion::rechazoFichero(ruta) + importacion::faltaDeLectura(e);
        return r;
    } catch (const text::FileError& e) {
        r.anadidos = 0;
        r.aviso = formatos::ficheroIlegible(ruta, e);
        return r;
    }
    t.commit();
    return r;
}

} // namespace clubimport
