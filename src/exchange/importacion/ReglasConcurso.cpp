/*
 * Holds the rules by which lines of a race file become values and rows of the season database.
 * Column subsets are cut from the full file layouts, then rings, licences, dates, coordinates and
 * arrivals are brought to one form, and the last functions build or run the SQL that stores them.
 * Text that cannot be used is told either by a returned message or empty optional, or by a
 * text::RecordError that names the line. Several column lists and value lists are separate
 * functions matched only by position, so each pair must change together. The lookups made for many
 * rows are objects that keep their answers or prepared readers between calls, and no function here
 * opens a transaction, which is left to the caller.
 */
#include "exchange/importacion/ReglasConcurso.h"

#include "common/anillas/Anillas.h"
#include "exchange/common/Licencias.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/importacion/FilasImportadas.h"
#include "platform/db/Collation.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"
#include "races/racerecord/GuardadoConcurso.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace importacion {

// The copied field is given the start it has in the full layout, so a layout made of a few columns
// still reads each from its own place in the line. The name must be one the layout holds, as the
// index found is used directly.
text::Field campoDe(const text::RecordLayout& l, const char16_t* nombre) {
    const qsizetype i = l.indexOf(QString::fromUtf16(nombre));
    text::Field f = l.field(i);
    f.from(l.start(i));
    return f;
}

text::RecordLayout columnasDe(const text::RecordLayout& l,
                              std::initializer_list<const char16_t*> nombres) {
    text::RecordLayout r;
    for (const char16_t* n : nombres)
        r.add(campoDe(l, n));
    return r;
}

namespace {

// Race, basket and club lines are cut from the current column set alone; only the pigeon rows
// choose between two sets, in filaPaloma.
const formatos::FicheroConcurso& actual() {
    return formatos::ficheroConcurso(formatos::JuegoColumnas::Actual);
}

} // namespace

// Compares each code with the first and stops at the first that differs: codes A1, A1, B2 give a
// phrase naming A1 and B2. The result is empty when there is one race, no race line or no known
// file kind. It is a phrase without the file's name, to be placed in a longer message.
QString masDeUnConcurso(const formatos::LecturaConcurso& l) {
    if (l.concursos.isEmpty() || !l.fichero)
        return {};
    const QList<text::Record> codigos =
        formatos::leerRegistros(l.concursos, columnasDe(l.fichero->concursos, {u"cocodigo"}));
    const QString primero = codigos.first().text(u"cocodigo"_s);
    for (const text::Record& c : codigos) {
        const QString otro = c.text(u"cocodigo"_s);
        // Equality is the database collation's, not that of the exact characters, so two spellings
        // the database takes for one code do not count as two races.
        if (!db::collation::equal(otro, primero))
            return u"trae m\u00e1s de un concurso (%1 y %2)"_s.arg(primero, otro);
    }
    return {};
}

text::RecordLayout lineaConcurso() {
    return columnasDe(actual().concursos, {u"cocodigo", u"conombre", u"coordenada", u"coabcisa",
                                           u"cohuso", u"coamanecer", u"coatardecer", u"coconcens",
                                           u"cociento", u"mcampto", u"coef", u"nsector"});
}

// Goes through columnasFila and not columnasDe, since the rows hold the columns that need a
// reading rule of their own.
text::RecordLayout filaPaloma(bool nuevas) {
    return columnasFila(formatos::ficheroConcurso(nuevas ? formatos::JuegoColumnas::Actual
                                                         : formatos::JuegoColumnas::FilaAntigua)
                            .datos,
                        {u"socio",     u"club",        u"anilla",      u"comprobacion", u"dia",
                         u"nreloj",    u"desviacion1", u"desviacion2", u"distancia",    u"tireal",
                         u"velocidad", u"palenv",      u"palreg",      u"macom",        u"Norva",
                         u"pais",      u"sordenada",   u"sabcisa",     u"rosor",        u"apertura",
                         u"desigc",    u"licreg",      u"licnac"});
}

text::RecordLayout lineaCesta() {
    return columnasDe(actual().cestas, {u"codigo", u"club", u"ncesta", u"p1", u"p2", u"p3", u"p4"});
}

text::RecordLayout lineaPalclub() {
    return columnasDe(actual().palclub,
                      {u"pcclub", u"pcnsocio", u"pcpaloma", u"pctice", u"pcrema"});
}

// Does the work of columnasDe and also sets how three columns are read: the licence in capitals,
// the opening and the clocking time exactly as they stand. The rule is set on the copy, so the
// full layout keeps its own.
text::RecordLayout columnasFila(const text::RecordLayout& l,
                                std::initializer_list<const char16_t*> nombres) {
    text::RecordLayout r;
    for (const char16_t* n : nombres) {
        text::Field f = campoDe(l, n);
        if (f.name == u"socio"_s)
            f.read(text::ReadRule::Upper);
        else if (f.name == u"apertura"_s || f.name == u"comprobacion"_s)
            f.read(text::ReadRule::AsRead);
        r.add(f);
    }
    return r;
}

// An empty result means success. The release date is set before the basketing box is checked, so
// after a message the outputs must not be used: `fecha` may already be new while
// `textoEncesteLeido` is still the old text.
QString leerFechas(const QString& suelta, const QString& enceste, QChar sep, QDate& fecha,
                   QString& textoEncesteLeido) {
    const QString s = textoSuelta(suelta, sep);
    const auto f = fichaconcurso::fechaDeCaja(s, sep);
    if (!f)
        return u"\"%1\" de la caja \"Suelta\" no es una fecha"_s.arg(s);
    fecha = *f;
    const QString e = textoEnceste(enceste, sep);
    if (!e.isEmpty() && !fichaconcurso::fechaDeCaja(e, sep))
        return u"\"%1\" de la caja \"Enceste\" no es una fecha"_s.arg(e);
    // A blank basketing box takes the release date's text, so on success the caller gets a date
    // text in either case.
    textoEncesteLeido = e.isEmpty() ? s : e;
    return {};
}

QString primera(const QString& caja) {
    return caja.trimmed().left(1);
}

// `dias` changes only on success. A box that reads without error but holds no number gives 0,
// which diasDeLlegada turns into 1.
QString leerDias(const QString& caja, double& dias) {
    bool ok = false;
    const std::optional<double> d = text::leerNumero(caja, &ok);
    if (!ok)
        return u"\"%1\" de la caja \"Dia C\" no es un n\u00famero"_s.arg(caja.trimmed());
    dias = d.value_or(0);
    return {};
}

// A race lasts one day at least: 0 and negative counts give 1, while 2 stays 2.
double diasDeLlegada(double dias) {
    return dias > 0 ? dias : 1;
}

// Each club is asked for once in the life of the object. A club that is not stored is remembered
// too, with an empty type, so a club added or changed afterwards is not seen by the same object.
const QString& TiposClub::operator()(const QString& club) {
    auto f = tipos_.find(club);
    if (f == tipos_.end()) {
        db::Reader r = pal_.read(u"select ntipo from club where ccodigo = ?"_s, {club});
        f = tipos_.emplace(club, r.next() ? r.text(0) : QString()).first;
    }
    return f->second;
}

// The installation's licence rule comes first, and whatever it changes is final. Only a licence it
// leaves as it was goes on to the numeric step, and one that is no number is returned trimmed and
// in capitals.
QString licenciaDeFila(const QString& leida, core::Instalacion instalacion,
                       const QString& tipoClub) {
    const QString l = leida.trimmed().toUpper();
    const QString numerica =
        intercambio::formaLicencia(l, intercambio::FormaLicencia::Numerica, instalacion, tipoClub);
    if (numerica != l)
        return numerica;
    bool ok = false;
    if (!l.isEmpty() && text::leerNumero(l, &ok) && ok)
        return anillas::ValorNumerico(l);
    return l;
}

namespace {

// The licence as stored first, then one stored with blanks before it; each
// through the index in its order, no rows sorted.
QString sqlSocioDeLicencia(bool blancos, bool club) {
    // The columns are read by position in socioLeido, and the placeholders are licence first, then
    // club, as deLicencia binds them. Where several members share a licence, the order by rowid
    // makes the pick the same each time.
    return u"select slicencia, sclub, zonas, licreg, licnac, sordenada, sabcisa, "
           u"rowid, snombre from socios where "_s +
           (blancos ? blancosDelante(u"slicencia"_s) : u"slicencia = ?"_s) +
           (club ? u" and sclub = ?"_s : QString()) + u" order by slicencia, rowid limit 1"_s;
}

// Whether a licence is stored with blanks before it, which only the second
// of those finds.
QString sqlConBlancos() {
    // A blank sorts before '0', so the first condition narrows the search to a small range of the
    // column, and LTrim then confirms that blanks do stand in front: " 123" is found, "123" is
    // not.
    return u"select 1 from socios where slicencia < '0' and LTrim(slicencia) <> slicencia"_s;
}

// The indexes follow the select list of sqlSocioDeLicencia. All the texts but the name are
// trimmed, and a null coordinate stays absent instead of turning into 0.
SocioFila socioLeido(const db::Reader& r) {
    return SocioFila{r.text(0).trimmed(),     r.text(1).trimmed(),
                     r.text(2).trimmed(),     r.text(3).trimmed(),
                     r.text(4).trimmed(),     {coordenada(r.value(5)), coordenada(r.value(6))},
                     r.value(7).toLongLong(), r.text(8)};
}

} // namespace

// Gives nothing for a blank licence, or where the installation and club type use licences without
// a letter and the rule yields "0". Where letters are allowed, a "0" is returned like any other
// licence.
std::optional<QString> licenciaDeAlta(const QString& escrita, core::Instalacion instalacion,
                                      const QString& tipoClub) {
    const QString l = escrita.trimmed().toUpper();
    const QString alta =
        intercambio::formaLicencia(l, intercambio::FormaLicencia::Numerica, instalacion, tipoClub);
    if (l.isEmpty() || (intercambio::licenciaSinLetra(instalacion, tipoClub) && alta == u"0"_s))
        return std::nullopt;
    return alta;
}

QString sinLicenciaDeAlta(qsizetype linea, const QString& escrita) {
    return u"L\u00ednea %1: la licencia \"%2\" no da n\u00famero de socio, no se guarda"_s
        .arg(linea)
        .arg(escrita.trimmed());
}

// `campo` is pasted into the SQL, twice, so it must be a column name and never a value read from a
// file. The text holds one placeholder. The plain comparison beside Trim leaves the database a
// range it can search by index, which Trim alone would not.
QString blancosDelante(const QString& campo) {
    return u"(%1 < '0' and Trim(%1) = ?)"_s.arg(campo);
}

// Holds two placeholders, both for the same licence, which valoresLicencia supplies. The outer
// brackets keep the "or" from swallowing conditions the caller joins with "and".
QString igualLicencia(const QString& campo) {
    return u"(%1 = ? or "_s.arg(campo) + blancosDelante(campo) + u')';
}

db::Params valoresLicencia(const QString& licencia) {
    const QString l = licencia.trimmed();
    return {l, l};
}

// The licence as written goes first, so an exact match wins over the form the rule gives. The
// rule's form is left out when it is "0" or repeats the first, but a licence written "0" is still
// searched, as only the rule's result is tested. A blank one may leave the list empty.
QStringList licenciasDeBusqueda(const QString& escrita, core::Instalacion instalacion,
                                const QString& tipoClub) {
    const QString tal = escrita.trimmed().toUpper();
    QStringList r;
    if (!tal.isEmpty())
        r << tal;
    const QString regla = licenciaDeFila(escrita, instalacion, tipoClub);
    if (regla != u"0"_s && regla != tal)
        r << regla;
    return r;
}

// Suits a single lookup. For a run of rows, keep one SociosDeFilas, whose readers are reused from
// row to row.
std::optional<SocioFila> socioDeFila(db::Database& pal, const QString& escrita,
                                     core::Instalacion instalacion, const QString& tipoClub,
                                     const QString* club) {
    return SociosDeFilas(pal, true)(escrita, instalacion, tipoClub, club);
}

// The forms are tried in order and the first that finds a member ends the search.
std::optional<SocioFila> SociosDeFilas::operator()(const QString& escrita,
                                                   core::Instalacion instalacion,
                                                   const QString& tipoClub, const QString* club) {
    for (const QString& l : licenciasDeBusqueda(escrita, instalacion, tipoClub)) {
        if (std::optional<SocioFila> s = deLicencia(l, club))
            return s;
    }
    return std::nullopt;
}

// A null `club` searches all clubs, while a pointer to an empty text searches for the empty club.
std::optional<SocioFila> SociosDeFilas::deLicencia(const QString& licencia, const QString* club) {
    if (licencia.isEmpty())
        return std::nullopt;
    db::Params p{licencia.trimmed()};
    if (club)
        p << *club;
    // The exact licence is tried before the one stored with blanks, so the second pass runs only
    // after a miss.
    for (const bool blancos : {false, true}) {
        // Whether such licences exist is asked at most once, at the first miss, and then
        // remembered. Where there are none, later misses skip the second query altogether.
        if (blancos && !conBlancos_)
            conBlancos_ = pal_.exists(sqlConBlancos());
        if (blancos && !*conBlancos_)
            break;
        // The SQL differs by pass and by whether a club is given, hence one reader for each of the
        // four cases. It is prepared on first use and only rebound after that.
        std::optional<db::Reader>& r = lectores_[blancos][club != nullptr];
        if (r)
            r->rebind(p);
        else
            r = pal_.read(sqlSocioDeLicencia(blancos, club), p);
        if (r->next()) {
            // The row is copied out before the reader moves on, as its values belong to the
            // current row.
            SocioFila s = socioLeido(*r);
            // Its one row read, the statement holds none.
            r->next();
            return s;
        }
    }
    return std::nullopt;
}

// Each licence is settled apart: the row's own wins, and the member's fills in when the layout
// lacks the column or the text is blank. A row with only `licreg` therefore keeps it and takes
// `licnac` from the member.
LicenciasFila licenciasDeFila(const text::Record& f, const LicenciasFila& socio) {
    const auto propia = [&](const QString& campo, const QString& delSocio) {
        const QString t = f.has(campo) ? f.text(campo).trimmed() : QString();
        return t.isEmpty() ? delSocio : t;
    };
    return {propia(u"licreg"_s, socio.licreg), propia(u"licnac"_s, socio.licnac)};
}

// Writes one placeholder for each form, so three forms of `panilla` give "panilla in (?, ?, ?)".
// Bind it with valoresFormas of the same list.
QString enFormas(const QString& campo, const QStringList& formas) {
    return campo + u" in ("_s + QStringList(formas.size(), u"?"_s).join(u", "_s) + u')';
}

db::Params valoresFormas(const QStringList& formas) {
    db::Params p;
    for (const QString& f : formas)
        p << f;
    return p;
}

namespace {

QString sqlAnillaEnCenso(const QStringList& formas) {
    return u"select 1 from paloma where "_s + enFormas(u"panilla"_s, formas) + u" limit 1"_s;
}

} // namespace

bool anillaEnCenso(db::Database& pal, const QString& anilla) {
    const QStringList formas = anillas::FormasDeAnilla(anilla);
    return pal.exists(sqlAnillaEnCenso(formas), valoresFormas(formas));
}

// The SQL changes only with the number of forms, so one prepared reader is kept for each number
// and rebound for every further ring that has as many.
bool AnillasEnCenso::operator()(const QString& anilla) {
    const QStringList formas = anillas::FormasDeAnilla(anilla);
    auto r = lectores_.find(formas.size());
    if (r != lectores_.end())
        r->second.rebind(valoresFormas(formas));
    else
        r = lectores_
                .emplace(formas.size(), pal_.read(sqlAnillaEnCenso(formas), valoresFormas(formas)))
                .first;
    const bool hay = r->second.next();
    // Its one row read, the statement holds none.
    if (hay)
        r->second.next();
    return hay;
}

QString anillaDeFichero(const QString& leida, qsizetype linea, const QString& campo) {
    if (const std::optional<QString> normal = anillas::AnillaEntera(leida))
        return *normal;
    // A ring that does not begin with its year (a foreign "DE-04-1234") is
    // not of the year and number form the rule reads: it is kept as written.
    const QString t = leida.trimmed();
    // Only a text whose first two characters are both digits counts as a year that failed to read.
    // "04-x", should it not read whole, is refused, and so is an empty text or a single character.
    if (t.size() >= 2 && !(t[0].isDigit() && t[1].isDigit()))
        return t;
    throw text::RecordError(linea, campo,
                            u"la anilla \"%1\" no se lee entera como a\u00f1o, separador y "
                            u"n\u00famero"_s.arg(leida.trimmed()));
}

// Never throws, unlike anillaDeFichero: a stored ring that does not read whole is returned
// trimmed, so old rows can still be compared.
QString anillaGuardada(const QString& guardada) {
    return anillas::AnillaEntera(guardada).value_or(guardada.trimmed());
}

// The country counts only in the new rows. There, a country that keeps its rings has them taken as
// written, with no check; all others go through anillaDeFichero, which may throw.
QString anillaDeFila(const QString& leida, const QString& pais, bool filasNuevas, qsizetype linea) {
    if (filasNuevas && anillas::PaisConservaAnilla(pais))
        return leida.trimmed();
    return anillaDeFichero(leida, linea, u"anilla"_s);
}

// Hands over, with the lines and their layout, the step that puts a row's ring in its final form.
// A layout without a country column gives an empty country.
formatos::FilasFichero filasFichero(const formatos::LecturaConcurso& l,
                                    const text::RecordLayout& registro, bool filasNuevas) {
    return {l, registro, [filasNuevas](text::Record& f) {
                const QString pais = f.has(u"pais"_s) ? f.text(u"pais"_s) : QString();
                f.set(u"anilla"_s,
                      anillaDeFila(f.text(u"anilla"_s), pais, filasNuevas, f.lineNumber()));
            }};
}

// `temporada` is the season's year in two digits, compared with the two digits that begin the
// ring. "A" admits every ring and an unknown class admits none.
bool admiteEdad(const QString& edad, const QString& anilla, int temporada) {
    if (edad == u"A"_s)
        return true;
    const int ano = static_cast<int>(vb::Val(anilla.left(2)));
    // The year before the season, wrapping at the century: season 5 gives 104 % 100 = 4, and
    // season 0 gives 99.
    if (edad == u"J"_s)
        return ano == (temporada + 99) % 100;
    if (edad == u"P"_s)
        return ano == temporada;
    return false;
}

// The straight-line distance, cut down and not rounded: differences of 2 and 2 give 2.83, returned
// as 2.
double distanciaSuelta(double norteSuelta, double esteSuelta, double norte, double este) {
    return std::trunc(std::sqrt(std::pow(este - esteSuelta, 2) + std::pow(norte - norteSuelta, 2)));
}

// Keeps "no coordinate" apart from 0: null, or a text with no number in it, gives an empty result,
// while a stored 0 is a coordinate.
std::optional<double> coordenada(const QVariant& valor) {
    if (valor.isNull())
        return std::nullopt;
    if (valor.typeId() == QMetaType::QString)
        return text::leerNumero(valor.toString());
    return valor.toDouble();
}

std::optional<double> coordenadaDe(const text::Record& r, const QString& campo) {
    return coordenada(r.value(campo));
}

PuntoSuelta puntoSuelta(const text::Record& concurso) {
    return {coordenadaDe(concurso, u"coordenada"_s), coordenadaDe(concurso, u"coabcisa"_s)};
}

std::optional<double> distanciaDeFila(const text::Record& fila, const PuntoSuelta& suelta) {
    return distanciaDeFila(fila, suelta,
                           {coordenadaDe(fila, u"sordenada"_s), coordenadaDe(fila, u"sabcisa"_s)});
}

// A distance in the row wins over a computed one, and 0 there means none was given. If any of the
// four coordinates is missing the result is empty, so that no false distance is made from zeros.
std::optional<double> distanciaDeFila(const text::Record& fila, const PuntoSuelta& suelta,
                                      const Punto& palomar) {
    if (const double d = fila.number(u"distancia"_s); d != 0)
        return d;
    if (!palomar.norte || !palomar.este || !suelta.norte || !suelta.este)
        return std::nullopt;
    return distanciaSuelta(*suelta.norte, *suelta.este, *palomar.norte, *palomar.este);
}

// The zone takes the place of one character of the code: the second in class "N", the first in the
// others. With zone "2", "N1234" becomes "N2234" in class "N", and "1234" becomes "2234"
// elsewhere. A longer zone lengthens the code, as one character is still all it replaces.
QString codigoSegunZona(const QString& codigo, const QString& clase, const QString& zona) {
    const QString z = zona.trimmed();
    if (z.isEmpty())
        return codigo;
    if (clase == u"N"_s)
        return u"N"_s + z + codigo.mid(2);
    return z + codigo.mid(1);
}

LlegadaFichero llegadaFila(const QString& hora, const QString& dia, const QVariant& tireal,
                           const QVariant& velocidad, double dias) {
    // With `dias` 2, day "2" is kept and day "3" drops the whole arrival, time and speed included.
    // A `dias` of 0 turns the day limit off, as the import of DatConc rows does.
    if (flight::sinLlegada(hora) || (dias > 0 && vb::Val(dia) >= dias + 1))
        return {};
    return {hora, dia, tireal, velocidad};
}

LlegadaFichero llegadaFichero(const QString& hora, const QString& dia, const QVariant& tireal,
                              const QVariant& velocidad, double dias) {
    return llegadaFila(hora.trimmed(), dia.trimmed(), tireal, velocidad, dias);
}

// The order is that of valoresLlegada, value for value, with `licnac` before `licreg`. A column
// added here needs its value at the same place there.
const QStringList& columnasLlegada() {
    static const QStringList c{
        u"codigo"_s,      u"socio"_s,     u"club"_s,      u"anilla"_s, u"comprobacion"_s,
        u"dia"_s,         u"tireal"_s,    u"velocidad"_s, u"nreloj"_s, u"desviacion1"_s,
        u"desviacion2"_s, u"distancia"_s, u"palenv"_s,    u"palreg"_s, u"macom"_s,
        u"Norva"_s,       u"nasofe"_s,    u"adujov"_s,    u"pais"_s,   u"ordenadas"_s,
        u"abcisas"_s,     u"apertura"_s,  u"licnac"_s,    u"licreg"_s};
    return c;
}

// A missing distance is bound as null, which the assignments of asignacionesLlegada read as "keep
// the stored one".
db::Params valoresLlegada(const text::Record& f, const FilaLlegada& v) {
    return {v.codigo,
            v.socio,
            v.club,
            v.anilla,
            v.llegada.comprobacion,
            v.llegada.dia,
            v.llegada.tireal,
            v.llegada.velocidad,
            f.text(u"nreloj"_s),
            f.number(u"desviacion1"_s),
            f.number(u"desviacion2"_s),
            v.distancia ? QVariant(*v.distancia) : QVariant(),
            f.integer(u"palenv"_s),
            f.integer(u"palreg"_s),
            f.text(u"macom"_s),
            f.text(u"Norva"_s),
            v.nasofe,
            v.adujov,
            f.text(u"pais"_s),
            v.ordenadas,
            v.abcisas,
            f.text(u"apertura"_s),
            v.licencias.licnac,
            v.licencias.licreg};
}

// The distance and the two coordinates give way to the stored value when the new one is null:
// "distancia = coalesce(?, distancia)". The other columns are overwritten with whatever is bound.
QStringList asignacionesLlegada() {
    QStringList r;
    for (const QString& c : columnasLlegada())
        r << (c == u"distancia"_s || c == u"ordenadas"_s || c == u"abcisas"_s
                  ? QString(c + u" = coalesce(?, "_s + c + u')')
                  : QString(c + u" = ?"_s));
    return r;
}

// Checks the table before each insert, so a pair of race and club repeated within one file is also
// caught: the first line is stored and later ones are passed over.
void anadirPalclub(db::Database& pal, const text::Record& p) {
    const QString codigo = p.text(u"pcccodigo"_s), club = p.text(u"pcclub"_s);
    if (pal.exists(u"select pcclub from palclub where pcclub = ? and pcccodigo = ?"_s,
                   {club, codigo}))
        return;
    pal.execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, pcrema) "
                u"values (?, ?, ?, ?, ?, ?)"_s,
                {codigo, club, p.number(u"pcnsocio"_s), p.number(u"pcpaloma"_s),
                 p.text(u"pctice"_s), p.text(u"pcrema"_s)});
}

// Stores a pigeon as basketed and not yet arrived: the time and day are empty, and distance, real
// time and speed are 0, whatever the file's row says of them.
void anadirEncestada(db::Database& pal, const text::Record& f, const FilaEncestada& e) {
    const LicenciasFila licencias = licenciasDeFila(f, e.socio);
    Fila c;
    c.linea = f.lineNumber();
    c.poner(u"codigo"_s, e.codigo);
    c.poner(u"socio"_s, e.socio.licencia);
    c.poner(u"club"_s, e.club);
    c.poner(u"anilla"_s, e.anilla);
    c.poner(u"comprobacion"_s, QString());
    c.poner(u"nreloj"_s, f.text(u"nreloj"_s));
    c.poner(u"dia"_s, QString());
    c.poner(u"desviacion1"_s, f.number(u"desviacion1"_s));
    c.poner(u"desviacion2"_s, f.number(u"desviacion2"_s));
    c.poner(u"distancia"_s, 0.0);
    c.poner(u"tireal"_s, 0.0);
    c.poner(u"velocidad"_s, 0.0);
    c.poner(u"palenv"_s, f.integer(u"palenv"_s));
    // Fixed for every row added here, while `palenv` beside it comes from the file.
    c.poner(u"palreg"_s, 10);
    c.poner(u"macom"_s, f.text(u"macom"_s));
    c.poner(u"Norva"_s, f.text(u"Norva"_s));
    c.poner(u"nasofe"_s, e.nasofe);
    c.poner(u"adujov"_s, e.adujov);
    c.poner(u"pais"_s, f.text(u"pais"_s));
    c.poner(u"rosor"_s, e.rosor);
    c.poner(u"ordenadas"_s, e.ordenadas);
    c.poner(u"abcisas"_s, e.abcisas);
    c.poner(u"licreg"_s, licencias.licreg);
    c.poner(u"licnac"_s, licencias.licnac);
    anadirFila(pal, u"coldeta"_s, c);
}

// The names match valoresFilaAnadida one to one. ImportarDatConcTir adds its further columns after
// these and its values after those, so both lists must grow in step.
QString columnasFilaAnadida() {
    return u"codigo, socio, club, anilla, comprobacion, dia, nreloj, desviacion1, desviacion2, "
           u"distancia, tireal, velocidad, palenv, palreg, macom, Norva"_s;
}

// Code, ring and arrival come as arguments, already in the form to be stored; the record supplies
// the rest and must already hold the final licence in `socio`.
db::Params valoresFilaAnadida(const text::Record& f, const QString& codigo, const QString& anilla,
                              const LlegadaFichero& llegada) {
    return {codigo,
            f.text(u"socio"_s),
            f.text(u"club"_s),
            anilla,
            llegada.comprobacion,
            llegada.dia,
            f.text(u"nreloj"_s),
            f.value(u"desviacion1"_s),
            f.value(u"desviacion2"_s),
            f.value(u"distancia"_s),
            llegada.tireal,
            llegada.velocidad,
            f.value(u"palenv"_s),
            f.value(u"palreg"_s),
            f.text(u"macom"_s),
            f.text(u"Norva"_s)};
}

} // namespace importacion
