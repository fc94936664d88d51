/*
 * Holds the rules of the member record window apart from its widgets. A Ficha maps control names
 * to texts, and one table, mapaFicha, ties those controls to columns of socios and drives the
 * defaults, the loading and most of the saving. While the user edits, puedeSalir decides whether a
 * box may be left and alSalir corrects boxes and reports messages, focus and status in a Reaccion.
 * validarSocio should pass before guardarSocio, which writes the member and the tandem partner
 * inside one transaction. Lookups on leaving a box also use the shared recordsets and flags of
 * ProgramState.
 */
#include "masterdata/members/FichaSocio.h"
#include "common/coordinates/UtmAGeograficas.h"
#include "core/NombresVentanas.h"

#include "core/ProgramState.h"
#include "masterdata/members/CalculosSocio.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace socios {

// The set names the hidden controls, so a control nobody mentioned counts as visible and showing
// one twice does no harm.
void Ficha::mostrar(const QString& control, bool si) {
    if (si) {
        ocultos.remove(control);
    } else {
        ocultos.insert(control);
    }
}

namespace {

using M = Muestra;
using N = SiNulo;
using G = Guarda;

// The arguments take the default before the null value, while the struct is filled the other way
// round. The year goes into both the loading and the saving limit, and it is the last year without
// the column: 2008 means used from 2009. A year of 0 means no limit, and -1 keeps the column out
// of loading but not out of saving.
CampoFicha c(const char16_t* control, const char16_t* columna, M m, N n, G g, int desde = 0,
             const char16_t* defecto = u"", const char16_t* nulo = u"") {
    return {QString::fromUtf16(control),
            QString::fromUtf16(columna),
            m,
            n,
            QString::fromUtf16(nulo),
            QString::fromUtf16(defecto),
            desde,
            g,
            desde};
}

// The tandem boxes and their captions, shown only for a member of a pair.
const QStringList kTanden{u"Text1(14)"_s, u"Text1(15)"_s, u"Text15"_s,
                          u"Label17"_s,   u"Label18"_s,   u"Label39"_s};

// An empty text is not null here; the difference decides whether cargarSocio applies the null rule
// or shows the stored value.
bool nulo(const QVariant& v) {
    return v.isNull() || !v.isValid();
}

QString mayusculas(const QString& t) {
    return vb::UCase(t);
}

} // namespace

// The list is built once and then shared by fichaInicial, cargarSocio and guardarSocio, so a row
// added here takes part in all three. Rows marked Aparte are loaded from here but skipped by the
// general saving loop, and guardarSocio must write their columns itself.
const QList<CampoFicha>& mapaFicha() {
    static const QList<CampoFicha> mapa = [] {
        // In an Opcion row the last argument is not a null replacement but the stored value that
        // ticks the control. Option1 and Option2 share the column cosms this way: "C" ticks the
        // first and "S" the second.
        QList<CampoFicha> m{
            c(u"Text3", u"slicencia", M::Tal, N::Conserva, G::Mayusculas),
            c(u"Text11", u"licreg", M::Tal, N::Vacia, G::Mayusculas, 2008),
            c(u"Text14", u"licnac", M::Tal, N::Conserva, G::Mayusculas, 2008),
            c(u"Option2", u"cosms", M::Opcion, N::Vacia, G::Aparte, 0, u"", u"S"),
            c(u"Option1", u"cosms", M::Opcion, N::Vacia, G::Aparte, 0, u"", u"C"),
            c(u"Text1(1)", u"snombre", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text16", u"nombre", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text17", u"apellidos", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text21", u"apellidos2", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text1(2)", u"sdni", M::Tal, N::Vacia, G::Mayusculas),
            c(u"Text24", u"callep", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text27", u"poblap", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text31", u"codpostp", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text34", u"provinp", M::Mayusculas, N::Conserva, G::MayusculasRecortado),
            c(u"Text43", u"registro", M::Tal, N::Vacia, G::Tal, 2020),
            c(u"Alta", u"santiguedad", M::Fecha, N::Valor, G::Tal),
            c(u"FNac", u"fnac", M::Fecha, N::Valor, G::Tal),
            c(u"Text1(3)", u"sordenada", M::DosDecimales, N::Conserva, G::Aparte, 0, u"0"),
            c(u"Text1(4)", u"sabcisa", M::DosDecimales, N::Conserva, G::Aparte, 0, u"0"),
            c(u"Text1(5)", u"shuso", M::Tal, N::Conserva, G::Aparte, 0, u"30"),
            c(u"Text35", u"latg", M::Tal, N::Conserva, G::Tal, 0, u"0"),
            c(u"Text36", u"latm", M::Tal, N::Conserva, G::Tal, 0, u"0"),
            c(u"Text37", u"lats", M::Tal, N::Conserva, G::Tal, 0, u"0"),
            c(u"Text38", u"longg", M::Tal, N::Conserva, G::Tal, 0, u"0"),
            c(u"Text39", u"lonm", M::Tal, N::Conserva, G::Tal, 0, u"0"),
            c(u"Text40", u"lons", M::Tal, N::Conserva, G::Tal, 0, u"0"),
            c(u"Text42", u"lonew", M::Tal, N::Conserva, G::Tal, 0, u"W"),
            c(u"Text41", u"latns", M::Tal, N::Conserva, G::Tal, 0, u"N"),
            c(u"Text1(6)", u"sdomicilio", M::Tal, N::Conserva, G::Mayusculas),
            c(u"Text1(7)", u"spoblacion", M::Tal, N::Conserva, G::Mayusculas),
            c(u"Text1(8)", u"scodpostal", M::Tal, N::Conserva, G::Tal),
            c(u"Text1(9)", u"sprovincia", M::Tal, N::Conserva, G::Mayusculas),
            c(u"Text1(10)", u"stelefono", M::Tal, N::Conserva, G::Tal),
            c(u"Text1(17)", u"stelefon1", M::Tal, N::Conserva, G::Tal),
            c(u"Text1(18)", u"stelefon2", M::Tal, N::Conserva, G::Tal),
            c(u"Text1(11)", u"sfax", M::Tal, N::Conserva, G::Tal),
            c(u"Text1(12)", u"scoelect", M::Tal, N::Conserva, G::Tal),
            c(u"Text1(13)", u"slicenreloj", M::Tal, N::Conserva, G::MayusculasRecortado),
            c(u"Text28", u"nservi", M::Tal, N::Vacia, G::Recortado),
            c(u"Combo3", u"standen", M::Tal, N::Vacia, G::Tal, 0, u"No"),
            c(u"Text1(14)", u"slitanden", M::Recortado, N::Conserva, G::Aparte),
            c(u"Text15", u"liccon2", M::Recortado, N::Conserva, G::Aparte),
            c(u"Text1(15)", u"snotanden", M::Mayusculas, N::Conserva, G::Aparte),
            c(u"Text1(16)", u"sobservaciones", M::Tal, N::Conserva, G::Tal),
            c(u"Text2", u"sclub", M::Tal, N::Conserva, G::Tal),
            c(u"Text4", u"snombclu", M::Tal, N::Conserva, G::Tal, -1),
            c(u"Text23", u"ZonaS", M::Tal, N::Vacia, G::SinCero, 2013),
        };
        // The zone boxes come from the same grid that alSalir searches, so a cell added to
        // rejillaZonas is loaded, saved and checked without a second list.
        for (const QList<CeldaZona>& fila : rejillaZonas()) {
            for (const CeldaZona& z : fila) {
                m << CampoFicha{
                    z.control, z.columna, M::Tal, N::Vacia,
                    {},        {},        2013,   z.columna == u"grupos"_s ? G::SinCero : G::Tal,
                    2013};
            }
        }
        m << c(u"Check1", u"ecrclub", M::Opcion, N::Vacia, G::Opcion, 2013, u"", u"S")
          << c(u"Text5", u"anillas", M::Tal, N::Conserva, G::NumeroInicial)
          << c(u"Combo1", u"scategoria", M::Tal, N::Conserva, G::Tal, 0, u"Infantil")
          << c(u"Combo2", u"scenso", M::Censo, N::Valor, G::Tal, 0, u"No", u"No")
          << c(u"Text6", u"stipo1", M::Tal, N::Vacia, G::Mayusculas)
          << c(u"Text7", u"stipo2", M::Tal, N::Vacia, G::Mayusculas)
          << c(u"Text8", u"stipo3", M::Tal, N::Vacia, G::Mayusculas)
          << c(u"Text9", u"stipo4", M::Tal, N::Vacia, G::Mayusculas)
          << c(u"Text10", u"modelo", M::Tal, N::Vacia, G::MayusculasRecortado)
          << c(u"Text12", u"snreloj", M::Tal, N::Vacia, G::Mayusculas)
          << c(u"Combo4", u"sexo", M::Tal, N::Valor, G::Tal, 0, u"Hombre", u"Hombre")
          << c(u"Combo5", u"minusvalia", M::Tal, N::Valor, G::Tal, 0, u"No", u"No")
          << c(u"Text13", u"reloj", M::Tal, N::Vacia, G::MayusculasRecortado);
        // The geographic boxes and the loft address are stored from 2018.
        static const QSet<QString> desde2018{u"Text24"_s, u"Text27"_s, u"Text31"_s, u"Text34"_s,
                                             u"Text35"_s, u"Text36"_s, u"Text37"_s, u"Text38"_s,
                                             u"Text39"_s, u"Text40"_s, u"Text41"_s, u"Text42"_s};
        // Just the saving limit is raised. The loading limit stays 0, so these boxes still show
        // stored values in earlier years, but guardarSocio leaves their columns untouched up to
        // 2017.
        for (CampoFicha& x : m) {
            if (desde2018.contains(x.control)) {
                x.guardaDesde = 2017;
            }
        }
        return m;
    }();
    return mapa;
}

// The rows hold the national, regional and social zones, and the columns run from the first to the
// fifth level. reglasZona picks its limits by control name, so moving a cell here does not move
// its limit.
const QList<QList<CeldaZona>>& rejillaZonas() {
    static const QList<QList<CeldaZona>> r{
        {{u"Text19"_s, u"grupon"_s},
         {u"Text25"_s, u"gruponF"_s},
         {u"Text26"_s, u"gruponGF"_s},
         {u"Text44"_s, u"grupons4"_s},
         {u"Text45"_s, u"grupons5"_s}},
        {{u"Text18"_s, u"grupor"_s},
         {u"Text29"_s, u"gruporF"_s},
         {u"Text30"_s, u"gruporGF"_s},
         {u"Text46"_s, u"grupors4"_s},
         {u"Text47"_s, u"grupors5"_s}},
        {{u"Text20"_s, u"grupos"_s},
         {u"Text32"_s, u"gruposF"_s},
         {u"Text33"_s, u"gruposGF"_s},
         {u"Text48"_s, u"gruposs4"_s},
         {u"Text49"_s, u"gruposs5"_s}},
    };
    return r;
}

Ficha fichaInicial(QChar sep) {
    Ficha f;
    for (const CampoFicha& x : mapaFicha()) {
        f[x.control] = x.defecto;
    }
    // This must follow the loop, because the table gives both date boxes an empty default that
    // would overwrite the mask.
    f[u"Alta"_s] = f[u"FNac"_s] = mascaraVacia(sep);
    f.frame8 = u"Sectores y Zzona de Influencia"_s;
    f.ocultos = {u"Label44"_s, u"Label45"_s};
    return f;
}

void cargarSocio(Ficha& f, db::Database& pal, const db::Recordset& rs, const Ajustes& a,
                 bool modificar, const QString& clave, QChar sep) {
    // A new member gets just the licence; the boxes keep what fichaInicial put there, and neither
    // the tandem captions nor the club are looked up.
    if (!modificar) {
        f[u"Text3"_s] = clave;
        return;
    }
    // Without a current row each column reads as null, so boxes that keep their value on null
    // still show what they held before the call.
    const bool hayFila = rs.isOpen() && !rs.eof() && !rs.bof();
    // A column that cannot be read counts as Null.
    auto leer = [&](const QString& columna) -> QVariant {
        if (!hayFila || !rs.hasField(columna)) {
            return {};
        }
        return rs.value(columna);
    };
    const QString m = mascaraVacia(sep);
    // Accepts digits or underscores in the mask's places, ten characters in total, so a partly
    // filled date fits too. It checks the shape, not whether the day exists.
    static const QRegularExpression cabeEnMascara(u"^[0-9_]{2}.[0-9_]{2}.[0-9_]{4}$"_s);
    for (const CampoFicha& x : mapaFicha()) {
        // The limit year itself is still excluded: with 2013 the column is first read in 2014. A
        // negative value skips the row in any year, which leaves Text4 to the club lookup below.
        if (x.desde < 0 || (x.desde > 0 && a.ano <= x.desde)) {
            continue;
        }
        // The national licence is shown only when the regional one is not null; otherwise its box
        // keeps its content.
        if (x.control == u"Text14"_s && nulo(leer(u"licreg"_s))) {
            continue;
        }
        const QVariant v = leer(x.columna);
        QString& caja = f[x.control];
        if (x.muestra == M::Opcion) {
            // Null clears the tick as any other value does, so loading never leaves both options
            // of cosms ticked.
            caja = !nulo(v) && v.toString() == x.nulo ? u"1"_s : QString();
            continue;
        }
        if (x.muestra == M::Fecha) {
            const QString t = v.toString();
            const bool vacia = x.columna == u"fnac"_s ? t.trimmed().isEmpty() : t.isEmpty();
            if (nulo(v) || t == m || vacia) {
                caja = m;
            } else {
                // The third character of the stored text is taken as its separator and replaced
                // everywhere. With "/" as separator "03-05-1990" becomes "03/05/1990". For
                // "1990-05-03" the third character is a 9, the result no longer fits the mask, and
                // the box shows the empty date.
                const QString r = QString(t).replace(t.size() > 2 ? t.at(2) : sep, sep);
                caja =
                    cabeEnMascara.match(r).hasMatch() && r.at(2) == sep && r.at(5) == sep ? r : m;
            }
            continue;
        }
        // Conserva has no branch: the box keeps its text, normally the default from fichaInicial.
        if (nulo(v)) {
            if (x.siNulo == N::Vacia) {
                caja.clear();
            } else if (x.siNulo == N::Valor) {
                caja = x.nulo;
            }
            continue;
        }
        switch (x.muestra) {
        case M::Mayusculas:
            caja = mayusculas(v.toString());
            break;
        case M::Recortado:
            caja = v.toString().trimmed();
            break;
        case M::DosDecimales:
            caja = vb::Format(v.toDouble(), u"0.00"_s);
            break;
        case M::Censo:
            // An empty text gets the same "No" that the table gives for null.
            caja = v.toString().isEmpty() ? u"No"_s : v.toString();
            break;
        default:
            caja = v.toString();
        }
    }
    // Tandem: the pair's boxes show only for a member of a pair.
    const QString tanden = f(u"Combo3"_s);
    for (const QString& k : kTanden) {
        f.mostrar(k, !(tanden == u"No"_s || tanden.isEmpty()));
    }
    // Club: its name and zone.
    auto club = pal.openRecordset(
        u"select cnombre, czona from club where ccodigo = ? order by ccodigo"_s, {f(u"Text2"_s)});
    // The name is taken from the club row, not from the member's snombclu column, so a renamed
    // club shows its present name. guardarSocio then writes that name back to the member.
    if (!club.eof()) {
        f[u"Text4"_s] = club.text(u"cnombre"_s);
        f.frame8 = u"Zona Club : "_s + club.text(u"czona"_s);
    } else {
        f[u"Text4"_s].clear();
        f.frame8 = u"Zona Club : "_s;
    }
    if (a.ano <= 2013) {
        f.mostrar(u"Frame8"_s, false);
    }
}

namespace {

// A number typed in a box: the Spanish form, or the leading number for the
// boxes read that way.
std::optional<double> numeroCaja(const QString& t) {
    bool ok = false;
    const double d = vb::parseSpanishNumber(t, &ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// Two decimals as the box shows them (a half goes up).
double dosDecimales(double d) {
    return vb::parseSpanishNumber(vb::Format(d, u"0.00"_s));
}

// Works on the box text alone and does not touch the database. The default branch stores the text
// as it is; rows marked Aparte or Nunca do not get here, since guardarSocio skips them first.
QVariant valorGuardado(const CampoFicha& x, const QString& t) {
    switch (x.guarda) {
    case G::Mayusculas:
        return mayusculas(t);
    case G::MayusculasRecortado:
        return mayusculas(t).trimmed();
    case G::Recortado:
        return t.trimmed();
    case G::NumeroInicial:
        return vb::Val(t);
    case G::SinCero:
        // Looks at the first character and not at the number: "05" is stored as empty just like
        // "0".
        return t.startsWith(u'0') ? QString() : t;
    case G::Opcion:
        return t.isEmpty() ? u"N"_s : u"S"_s;
    default:
        return t;
    }
}

// Frees a former partner that still names this member.
void liberar(db::Database& pal, const QString& pareja, const QString& yo, const QString& standen) {
    // The condition on liccon2 protects a partner who has been paired with somebody else since:
    // that row no longer names this member, so nothing is updated.
    pal.execute(u"update socios set standen = ?, snotanden = '', liccon2 = '', slitanden = '' "
                u"where slicencia = ? and trim(liccon2) = ?"_s,
                {standen, pareja, yo});
}

} // namespace

namespace {

// The recorded member's loft, when the member is one of a pair recorded under
// the other's licence and that member exists.
std::optional<std::array<QVariant, 3>> palomarGrabado(db::Database& pal, const Ficha& f) {
    const QString tanden = f(u"Combo3"_s);
    // When the pair is recorded under this member's own licence there is nothing to borrow, and
    // the member's own coordinates stand.
    if (tanden == u"No"_s || tanden.isEmpty() || f(u"Text1(14)"_s) == f(u"Text3"_s)) {
        return std::nullopt;
    }
    auto rs = pal.openRecordset(
        u"select sordenada, sabcisa, shuso from socios where slicencia = ? order by slicencia"_s,
        {f(u"Text1(14)"_s)});
    if (rs.eof()) {
        return std::nullopt;
    }
    // The values are returned as stored, nulls included, so that validarSocio can tell a loft
    // without coordinates from one at 0.
    return std::array<QVariant, 3>{rs.value(u"sordenada"_s), rs.value(u"sabcisa"_s),
                                   rs.value(u"shuso"_s)};
}

std::optional<double> coordenada(const QString& t) {
    // A blank box means 0, while text that is not a number gives nothing. validarSocio refuses the
    // second case and guardarSocio would turn it into 0.
    return t.trimmed().isEmpty() ? std::optional<double>(0) : numeroCaja(t);
}

} // namespace

// Changes neither the form nor the database. An empty list of messages means the record may be
// saved; the first failed rule returns at once, so the user sees one message and the focus goes to
// the box it concerns.
Reaccion validarSocio(db::Database& pal, const Ficha& f, const Ajustes& a) {
    Reaccion r;
    if (f(u"Text16"_s).isEmpty() && f(u"Text17"_s).isEmpty()) {
        r.mensajes << Mensaje{u"Debes rellenar el Nombre y los Apellidos del Socio"_s};
        r.foco = u"Text16"_s;
        return r;
    }
    const QString tanden = f(u"Combo3"_s);
    const bool enPareja = !(tanden == u"No"_s || tanden.isEmpty());
    // Both sides are put in capitals and trimmed, so " ab12" is recognised as the same licence as
    // "AB12".
    if (enPareja && mayusculas(f(u"Text15"_s)).trimmed() == mayusculas(f(u"Text3"_s)).trimmed()) {
        r.mensajes << Mensaje{u"El 2º Lic. Conc del Tanden no puede ser la del propio Socio"_s};
        r.foco = u"Text15"_s;
        return r;
    }
    // Checked just in UTM mode, because there guardarSocio rounds and stores these boxes as
    // numbers; the other mode reads them with Val.
    if (a.utm) {
        for (const QString& k : {u"Text1(3)"_s, u"Text1(4)"_s}) {
            if (!coordenada(f(k))) {
                r.mensajes << Mensaje{u"La coordenada debe ser un número"_s};
                r.foco = k;
                return r;
            }
        }
    }
    // guardarSocio tests only the first of the three values before it copies them, so it counts on
    // this check for the other two.
    if (const auto p = palomarGrabado(pal, f);
        p && (nulo((*p)[0]) || nulo((*p)[1]) || nulo((*p)[2]))) {
        r.mensajes << Mensaje{u"El Socio de la Licencia Conc. que se graba no tiene Coordenadas"_s};
        r.foco = u"Text1(14)"_s;
    }
    return r;
}

// Call it after validarSocio has passed. `clave` finds the row when `fila` is null, and
// `parejaCargada` is the partner licence as it was when the record was loaded, needed to notice
// that the partner has changed.
void guardarSocio(db::Database& pal, const Ficha& f, const Ajustes& a, bool modificar,
                  const QString& clave, const QString& parejaCargada, db::Recordset* fila) {
    const QString yo = mayusculas(f(u"Text3"_s));
    const QString tanden = f(u"Combo3"_s);
    const bool enPareja = !(tanden == u"No"_s || tanden.isEmpty());
    const QString pareja = f(u"Text15"_s);
    const QString grabada = f(u"Text1(14)"_s);
    const double y = dosDecimales(coordenada(f(u"Text1(3)"_s)).value_or(0));
    const double x = dosDecimales(coordenada(f(u"Text1(4)"_s)).value_or(0));
    // Read before the transaction and before any row changes, so the loft is the one stored for
    // the recorded member, not one touched by this save.
    const auto palomar = palomarGrabado(pal, f);
    db::Transaction t(pal);
    // An edit goes on with the caller's open row if there is one. A new member opens the query
    // just to have a recordset to add to.
    auto rs = modificar && fila
                  ? *fila
                  : pal.openRecordset(u"select * from socios where slicencia = ?"_s, {clave});
    if (!modificar) {
        rs.addNew();
    } else if (rs.eof()) {
        throw db::recordDeleted(); // by another copy: never added back blank
    } else {
        rs.edit();
    }
    for (const CampoFicha& c : mapaFicha()) {
        if (c.guarda == G::Aparte || c.guarda == G::Nunca ||
            (c.guardaDesde > 0 && a.ano <= c.guardaDesde)) {
            continue;
        }
        if (modificar && c.columna == u"slicencia"_s) {
            continue; // the key: only the licence change rewrites it, with its rows
        }
        rs.setValue(c.columna, valorGuardado(c, f(c.control)));
    }
    // UTM mode writes the two rounded numbers and the zone. The other mode writes a different pair
    // of columns and sets the zone to "0", so sordenada and sabcisa keep their stored values
    // unless the tandem step below replaces them.
    if (a.utm) {
        rs.setValue(u"sordenada"_s, y);
        rs.setValue(u"sabcisa"_s, x);
        rs.setValue(u"shuso"_s, f(u"Text1(5)"_s));
    } else {
        rs.setValue(u"sordenadl"_s, vb::Val(f(u"Text1(3)"_s)));
        rs.setValue(u"sabcisl"_s, vb::Val(f(u"Text1(4)"_s)));
        rs.setValue(u"shuso"_s, u"0"_s);
    }
    // Option1 is tested first and wins if both are ticked; with neither, the column becomes empty.
    rs.setValue(u"cosms"_s, !f(u"Option1"_s).isEmpty()   ? u"C"_s
                            : !f(u"Option2"_s).isEmpty() ? u"S"_s
                                                         : QString());
    const QString anterior = parejaCargada.trimmed();
    if (enPareja) {
        rs.setValue(u"slitanden"_s, mayusculas(grabada));
        rs.setValue(u"snotanden"_s, mayusculas(f(u"Text1(15)"_s)));
        rs.setValue(u"liccon2"_s, mayusculas(pareja));
        // The former partner is released only when the licence really changed; capitals and outer
        // blanks make no difference. This happens before the new partner is linked, so the two
        // updates concern different members.
        if (!anterior.isEmpty() && vb::UCase(anterior) != mayusculas(pareja).trimmed()) {
            liberar(pal, anterior, yo.trimmed(), u"No"_s);
        }
        auto p = pal.openRecordset(u"select * from socios where slicencia = ? order by slicencia"_s,
                                   {pareja});
        // The partner's row mirrors this one: same tandem state, name and recorded licence, but
        // liccon2 points back to this member. If no member has that licence the step is skipped
        // and the save goes on.
        if (!p.eof()) {
            p.edit();
            p.setValue(u"standen"_s, tanden);
            p.setValue(u"snotanden"_s, mayusculas(f(u"Text1(15)"_s)));
            p.setValue(u"liccon2"_s, yo);
            p.setValue(u"slitanden"_s, mayusculas(grabada));
            p.update();
        }
        // Must stay after the block that wrote the coordinates from the boxes, because it replaces
        // them: a member recorded under the partner's licence takes over that loft's position and
        // zone.
        if (palomar && !nulo((*palomar)[0])) {
            rs.setValue(u"sordenada"_s, dosDecimales((*palomar)[0].toDouble()));
            rs.setValue(u"sabcisa"_s, dosDecimales((*palomar)[1].toDouble()));
            rs.setValue(u"shuso"_s, (*palomar)[2]);
        }
    } else {
        rs.setValue(u"slitanden"_s, QString());
        rs.setValue(u"snotanden"_s, QString());
        rs.setValue(u"liccon2"_s, QString());
        if (!anterior.isEmpty()) {
            // Here tandem is either "No" or empty, and the former partner receives the same value,
            // so the two rows agree.
            liberar(pal, anterior, yo.trimmed(), tanden);
        }
    }
    // The member's own row is written last, after the partner's, and the commit follows directly.
    // An exception in any step above leaves before the commit is reached.
    rs.update();
    t.commit();
}

void UtmAGeograficas(Ficha& f) {
    const auto leidaX = numeroCaja(f(u"Text1(4)"_s));
    const auto leidaY = numeroCaja(f(u"Text1(3)"_s));
    // If either box is not a number the function leaves the geographic boxes alone instead of
    // clearing them.
    if (!leidaX || !leidaY) {
        return;
    }
    const double X = *leidaX, Y = *leidaY;
    const coords::PosicionGms p = coords::UtmAGeograficas(Y, X);
    // The member's boxes keep a loft without an easting at 0 and a loft
    // south of the equator without its letter.
    if (X != 0) {
        f[u"Text38"_s] = p.longitud.grados;
        f[u"Text39"_s] = p.longitud.minutos;
        f[u"Text40"_s] = p.longitud.segundos;
        f[u"Text42"_s] = p.letraLongitud;
    } else {
        f[u"Text38"_s] = u"0"_s;
        f[u"Text39"_s] = u"0"_s;
        f[u"Text40"_s] = u"0.00"_s;
        f[u"Text42"_s].clear();
    }
    // The latitude is filled in for any easting, so with an easting of 0 the form shows a real
    // latitude beside a longitude of 0.
    f[u"Text35"_s] = p.latitud.grados;
    f[u"Text36"_s] = p.latitud.minutos;
    f[u"Text37"_s] = p.latitud.segundos;
    f[u"Text41"_s] = Y > 0 ? p.letraLatitud : QString();
}

// Returning false keeps the user in the box, and `volver` tells the window the same. Just the
// licence and the first national zone can block here; the other controls may be left at any time,
// and alSalir does their checks.
bool puedeSalir(const Ficha& f, const QString& control, Reaccion& r) {
    if (control == u"Text3"_s && f(control).isEmpty()) {
        r.mensajes << Mensaje{u"Escribir la Licencia del Socio"_s, false, u"Licencia"_s};
        r.volver = true;
        return false;
    }
    if (control == u"Text19"_s && !f(control).isEmpty()) {
        const auto n = numeroCaja(f(control));
        // Both limits are excluded: "1" and "1,5" pass, while "0" and "2" are refused. An empty
        // box does not reach this test.
        if (!n || !(*n > 0 && *n < 2)) {
            r.mensajes << Mensaje{u"Debe de ser Mayor de 0 y menor de 2"_s};
            r.volver = true;
            return false;
        }
    }
    return true;
}

namespace {

const vb::Clock& relojDe(const ProgramState& s) {
    // Static, because the function returns a reference that must stay valid after the call when
    // the program state supplies no clock.
    static const vb::SystemClock sistema;
    return s.services.clock ? *s.services.clock : static_cast<const vb::Clock&>(sistema);
}

const QString kCero = u"La zona de Influencia Nac debe ser distinta de 0"_s;

void reglasZona(Ficha& f, const QString& k, Reaccion& r) {
    // A reference into the form: assigning to `t` below changes the box itself. `v` keeps the
    // number as typed and does not follow such a change.
    QString& t = f[k];
    const double v = vb::Val(t);
    if (k == u"Text19"_s || k == u"Text18"_s || k == u"Text20"_s) {
        if (k == u"Text20"_s && t.size() > 1) {
            r.mensajes << Mensaje{u"Debe poner un digito"_s};
        }
        if (v == 0) {
            r.mensajes << Mensaje{kCero};
            t = u"1"_s;
        }
        // The box is read again because the step above may have replaced it. A "0" has become "1"
        // by now and gets one message, while a "2" gets the other message and becomes "1".
        if (vb::Val(t) == 2) {
            r.mensajes << Mensaje{u"Esta zona solo puede ser 1"_s};
            t = u"1"_s;
        }
        return;
    }
    static const QSet<QString> s2s3{u"Text25"_s, u"Text26"_s, u"Text29"_s,
                                    u"Text30"_s, u"Text32"_s, u"Text33"_s};
    if (s2s3.contains(k)) {
        // Val gives 0 for an empty text, so leaving one of these boxes empty brings up the message
        // too. The text is not corrected.
        if (v == 0) {
            r.mensajes << Mensaje{kCero};
        }
        return;
    }
    if (t.isEmpty()) {
        return; // S4 and S5 ask nothing of an empty box
    }
    // Zero is ruled out first, then the upper limit: 4 for the fourth level and 5 for the fifth.
    // These branches only report; the typed value stays in the box.
    if (v == 0) {
        r.mensajes << Mensaje{kCero};
    } else if ((k == u"Text44"_s || k == u"Text46"_s || k == u"Text48"_s) && v > 4) {
        r.mensajes << Mensaje{u"Esta zona solo puede ser o 1 o 2 o 3 o 4 "_s};
    } else if (k == u"Text45"_s && v > 5) {
        r.mensajes << Mensaje{u"Esta zona solo puede ser o 1 o 2 o 3 o 4 0 5 "_s};
    } else if ((k == u"Text47"_s || k == u"Text49"_s) && v > 5) {
        r.mensajes << Mensaje{u"Esta zona solo puede ser o 1 o 2 o 3 o 4 o 5"_s};
    }
}

// Both licences of a pair belong to members of this member's club.
void buscarPareja(Ficha& f, const QString& caja, const QString& etiqueta, ProgramState& s,
                  Reaccion& r) {
    // Nothing to look up for an empty box or when the tandem box is not exactly "Si"; the caption
    // then keeps its state.
    if (f(caja).isEmpty() || f(u"Combo3"_s) != u"Si"_s) {
        return;
    }
    // Replaces the shared rsSocios2, so whoever used that recordset before must not expect its old
    // row afterwards.
    s.rsSocios2 = s.dbPal.openRecordset(
        u"select * from socios where sclub = ? and slicencia = ? order by slicencia"_s,
        {f(u"Text2"_s), mayusculas(f(caja).trimmed())});
    if (!s.rsSocios2.eof()) {
        f[etiqueta] = s.rsSocios2.text(u"snombre"_s);
        f.mostrar(etiqueta, true);
        return;
    }
    r.mensajes << Mensaje{u"Licencia Inexistente "_s};
    // An unknown licence is removed from the box, so it cannot be saved, and the user is sent back
    // to it.
    f[caja].clear();
    f.mostrar(etiqueta, false);
    r.volver = true;
}

void comprobarClub(Ficha& f, ProgramState& s, Reaccion& r) {
    r.estado = u"Mantenimiento de Socios"_s;
    // prepararAyudaClub raises this flag before the club help opens, so leaving the box for the
    // help does not complain about a code not chosen yet. The flag is not lowered here.
    if (s.AyudaClub) {
        return;
    }
    const QString codigo = f(u"Text2"_s).trimmed();
    auto club = s.dbPal.openRecordset(
        u"select * from club where trim(ccodigo) = ? order by ccodigo"_s, {codigo});
    if (club.eof()) {
        r.pitido = true;
        r.mensajes << Mensaje{u"ATENCIÓN:El club de codigo Nª "_s + codigo + u" no existe"_s, false,
                              QString()};
        // The code goes as well as the name, so the form cannot keep a club that does not exist.
        // The first national and regional zones are emptied with it.
        f[u"Text2"_s].clear();
        f[u"Text4"_s].clear();
        f.frame8 = u"Zona :"_s;
        f[u"Text19"_s].clear();
        f[u"Text18"_s].clear();
        return;
    }
    f[u"Text4"_s] = club.text(u"cnombre"_s);
    f.frame8 = u"Zona : "_s + club.text(u"czona"_s);
    // A member of this type of club shares its loft, so the club's coordinates, zone and clock
    // overwrite what the form held. For other clubs these boxes are not touched.
    if (club.text(u"ntipo"_s) == u"Colombodromo"_s) {
        f[u"Text1(3)"_s] = vb::Format(club.number(u"cordenada"_s), u"0.00"_s);
        f[u"Text1(4)"_s] = vb::Format(club.number(u"abcisa"_s), u"0.00"_s);
        f[u"Text1(5)"_s] = club.text(u"huso"_s);
        f[u"Text13"_s] = club.text(u"reloj"_s);
        f[u"Text12"_s] = club.text(u"nreloj"_s);
    }
}

void categoria(Ficha& f, ReglaCategoria regla, ProgramState& s) {
    const QString fnac = f(u"FNac"_s);
    const QChar sep = s.SeparadorFecha.isEmpty() ? u'/' : s.SeparadorFecha.at(0);
    const vb::Clock& reloj = relojDe(s);
    // An age below zero gives no category, so a text that is not a date, or a birth date in the
    // future, leaves the combo as it was.
    if (const auto cat = categoriaPorEdad(Calcular_Edad(fnac, reloj), regla)) {
        f[u"Combo1"_s] = *cat;
    }
    // Calcular_Edad knows the empty mask with "/" only. With "-" the mask "__-__-____" counts as
    // not a date and gives no category, so this test makes it "Adulto" as well.
    if (fnac == mascaraVacia(sep)) {
        f[u"Combo1"_s] = u"Adulto"_s;
    }
}

} // namespace

// Handles one control per call, chosen by its name, and writes corrections straight into the form.
// The returned Reaccion holds what the window still has to do; for a control without a rule it
// comes back empty.
Reaccion alSalir(Ficha& f, const QString& k, ProgramState& s) {
    Reaccion r;
    static const QSet<QString> mayus{u"Text11"_s, u"Text14"_s, u"Text24"_s, u"Text27"_s,
                                     u"Text34"_s};
    static const QSet<QString> recortadas{u"Text16"_s, u"Text17"_s, u"Text23"_s};
    static const QHash<QString, QString> etiquetas{
        {u"Text6"_s, u"P"_s}, {u"Text7"_s, u"J"_s}, {u"Text8"_s, u"A"_s}, {u"Text9"_s, u"D"_s}};
    const Ajustes a = ajustes(s);
    if (mayus.contains(k)) {
        f[k] = mayusculas(f(k));
    } else if (recortadas.contains(k)) {
        f[k] = mayusculas(f(k).trimmed());
    } else if (k == u"Text21"_s) {
        f[k] = mayusculas(f(k).trimmed());
        // The full name is put together again when the second surname is left, from the three name
        // boxes as they are at that moment.
        f[u"Text1(1)"_s] = nombreCompleto(a.nombre, f(u"Text16"_s), f(u"Text17"_s), f(k));
    } else if (etiquetas.contains(k)) {
        if (!f(k).isEmpty()) {
            // Whatever was typed, the box ends up with its own fixed letter: an "x" in Text6
            // becomes "P". An empty box stays empty.
            f[k] = etiquetas.value(k);
        }
    } else if (k.startsWith(u"Text1("_s)) {
        f[u"Text1(1)"_s] = mayusculas(f(u"Text1(1)"_s).trimmed());
        if (k == u"Text1(14)"_s) {
            buscarPareja(f, k, u"Label45"_s, s, r);
        }
        if (k == u"Text1(2)"_s && !f(k).isEmpty()) {
            const QString t = f(k);
            if (t.at(0).isDigit()) {
                // A last character that is not a digit is taken for an old control letter and
                // dropped before the new one is added: "40000000A" becomes "40000000X". A text
                // that starts with a letter is just put in capitals.
                f[k] = calcular(t.back().isDigit() ? t : t.chopped(1));
            } else {
                f[k] = mayusculas(t);
            }
        }
        for (const QString& c : {u"Text1(3)"_s, u"Text1(4)"_s}) {
            if (f(c).isEmpty()) {
                // An empty coordinate becomes a plain "0" and a number gets two decimals. A text
                // that is not a number stays as typed, for validarSocio to refuse.
                f[c] = u"0"_s;
            } else if (const auto n = numeroCaja(f(c))) {
                f[c] = vb::Format(*n, u"0.00"_s);
            }
        }
        if (f(u"Text1(5)"_s).isEmpty()) {
            f[u"Text1(5)"_s] = a.salto;
        }
        r.estado = u"Mantenimiento de Socios"_s;
    } else if (k == u"Text2"_s) {
        comprobarClub(f, s, r);
    } else if (k == u"Text15"_s) {
        buscarPareja(f, k, u"Label44"_s, s, r);
    } else if (k == u"Combo3"_s) {
        const QString t = f(k);
        const bool si = !(t.isEmpty() || t == u"No"_s);
        // The boxes are emptied and not merely hidden, because guardarSocio and palomarGrabado
        // read their texts whether they are visible or not.
        if (!si) {
            f[u"Text1(14)"_s].clear();
            f[u"Text15"_s].clear();
            f[u"Text1(15)"_s].clear();
        } else {
            r.foco = u"Text15"_s;
        }
        for (const QString& c : kTanden) {
            f.mostrar(c, si);
        }
    } else if (k == u"Alta"_s) {
        const QChar sep = s.SeparadorFecha.isEmpty() ? u'/' : s.SeparadorFecha.at(0);
        const QString t = f(k);
        const vb::Clock& reloj = relojDe(s);
        // Mid counts from 1, so for "03/05/1990" it takes "1990". Only the year is compared: a
        // later day in the current year is accepted.
        if (t != mascaraVacia(sep) && vb::Val(vb::Mid(t, 7, 4)) > reloj.today().year()) {
            r.mensajes << Mensaje{u"Año Incorrecto"_s};
            r.volver = true;
        }
    } else if (k == u"FNac"_s) {
        categoria(f, ReglaCategoria::FechaNacimiento, s);
    } else if (k == u"Combo1"_s) {
        // The two boxes use different limits. At age 10 leaving the birth date sets "Infantil",
        // but leaving the category sets "Juvenil", and in both cases a category chosen by hand is
        // replaced when the age gives one.
        categoria(f, ReglaCategoria::Categoria, s);
    } else {
        // A control found nowhere in the grid passes through without any effect.
        for (const QList<CeldaZona>& fila : rejillaZonas()) {
            for (const CeldaZona& z : fila) {
                if (z.control == k) {
                    reglasZona(f, k, r);
                }
            }
        }
    }
    return r;
}

// To be called before the focus leaves the club box, since comprobarClub looks at the flag at that
// moment. FormOrigen records the members window as the one that asked for the help.
void prepararAyudaClub(ProgramState& s) {
    s.FormOrigen = QString(core::ventanas::Socios);
    s.AyudaClub = true;
}

} // namespace socios
