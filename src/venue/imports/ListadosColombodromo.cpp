/*
 * Turns the vendors' venue tables into rows for the import windows, each row a list of cells in
 * the order of the captions, plus a tick. A listing first takes what it needs from the season:
 * club letter, coordinates or members. The pigeon listings then load lookup maps, and last the
 * vendor rows are walked one by one, with each reported to the progress callback. Both pigeon
 * listings settle the owner through the same helper, so licences are matched alike. The listings
 * that take a season box return with a message, before either database is read, when it gives no
 * number.
 */
#include "venue/imports/ListadosColombodromo.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "venue/common/LicenciaColombodromo.h"

#include <QHash>
#include <map>

using namespace Qt::StringLiterals;

namespace venue {

namespace {

// The venue club as the listings need it: its letter and its coordinates in
// the list's form, "0" for both when the season has no such club.
struct ClubListado {
    QString letra;
    QString ordenada = u"0"_s, abcisa = u"0"_s;
};

// A code with no row leaves the letter empty and both coordinates at "0", so the listing still
// goes on. A club that is found has its numbers put in two decimals, so a stored 0 reads
// differently from a club not found.
ClubListado clubListado(db::Database& pal, const QString& club) {
    ClubListado c;
    db::Reader r =
        pal.read(u"select letral, cordenada, abcisa from club where ccodigo = ? order by ccodigo"_s,
                 {vb::Trim(club)});
    if (r.next()) {
        c.letra = vb::Trim(r.text(0));
        c.ordenada = vb::Format(r.number(1), u"0.00"_s);
        c.abcisa = vb::Format(r.number(2), u"0.00"_s);
    }
    return c;
}

// The club's members by licence (letter case aside, the first in licence
// order): licence and name.
struct SocioListado {
    QString licencia, nombre;
};
// The key is the licence in upper case while the value keeps it as stored, so a match made without
// regard to case still hands back the member's own spelling.
QHash<QString, SocioListado> sociosDelClub(db::Database& pal, const QString& club) {
    QHash<QString, SocioListado> socios;
    db::Reader r =
        pal.read(u"select slicencia, snombre from socios where sclub = ? order by slicencia"_s,
                 {vb::Trim(club)});
    while (r.next()) {
        const QString lic = r.text(0);
        // QHash::insert would replace an earlier entry, so the test is what keeps the first
        // licence when "a12" and "A12" both occur.
        if (!socios.contains(lic.toUpper())) {
            socios.insert(lic.toUpper(), {lic, r.text(1)});
        }
    }
    return socios;
}

// The owner of a venue pigeon of fancier `numero` (trimmed): the club's
// member under the venue licence, else the fancier number with the vendor's
// name of him.
struct Dueno {
    QString licencia, nombre;
};
// The letter and number are joined into a licence and looked up in upper case, as sociosDelClub
// keyed it. The fallback licence is a separate argument because the callers differ: one passes the
// trimmed number, the other the text as read, and both trim the cell afterwards.
Dueno dueno(const QHash<QString, SocioListado>& socios, const QString& letra, const QString& numero,
            const QString& licenciaSinSocio, const QString& nombreVenue) {
    const auto it = socios.constFind(colombodromo::licenciaColombodromo(letra, numero).toUpper());
    if (it != socios.constEnd()) {
        return {it->licencia, it->nombre};
    }
    return {licenciaSinSocio, nombreVenue};
}

// Rows of a vendor table keyed by the numeric value of a column; the first
// row of each value in the order read.
template <typename T, typename Leer>
std::map<double, T> porValor(db::Reader& r, const QString& columna, Leer leer) {
    // Keying by value makes "7" and "007" the same entry, so ids stored as text in one table and
    // as numbers in another still meet. try_emplace leaves an existing entry alone, which is why
    // the order of the query decides between duplicates.
    std::map<double, T> m;
    const int i = r.fieldIndex(columna);
    while (r.next()) {
        m.try_emplace(vb::Val(r.text(i)), leer(r));
    }
    return m;
}

// A missing key gives a default-built value, an empty text for the maps of names and countries, so
// callers need no test of their own.
template <typename T> T buscar(const std::map<double, T>& m, const QString& clave) {
    const auto it = m.find(vb::Val(clave));
    return it == m.end() ? T{} : it->second;
}

// The bar of a listing: its rows counted first, then each row as it is added.
class Avance {
public:
    // `desde` is all that follows "from", condition included, and `params` must fill its
    // placeholders just as in the listing's own query, or the total would not fit the rows. The
    // count is skipped when nobody listens. The callback is kept by reference, so it must outlive
    // the bar.
    Avance(const AvanceColombodromo& avance, db::Database& externa, const QString& desde,
           const db::Params& params = {})
        : avance_(avance) {
        if (avance_) {
            db::Reader r = externa.read(u"select count(*) from "_s + desde, params);
            total_ = r.next() ? static_cast<qint64>(r.number(0)) : 0;
        }
    }
    void fila() {
        // Calling an empty std::function throws, hence the test. The count rises before the call:
        // the first of 40 rows reports 1 of 40.
        if (avance_) {
            avance_(++hecho_, total_);
        }
    }

private:
    const AvanceColombodromo& avance_;
    qint64 hecho_ = 0, total_ = 0;
};

} // namespace

QStringList cabecerasSocios() {
    return {u"Lic"_s, u"Nombre"_s, u"Club"_s, u"Ordenada"_s, u"Abcisa"_s, u"Huso"_s, u"Direcion"_s};
}

// The country comes last so that the six captions before it keep their positions in both forms of
// the list.
QStringList cabecerasPalomas(bool conPais) {
    QStringList c{u"Anilla"_s, u"Licen"_s, u"Nombre"_s, u"Club"_s, u"Chip"_s, u"Color"_s};
    if (conPais) {
        c << u"Pais"_s;
    }
    return c;
}

QString avisoDisquete(const QString& unidad) {
    return unidad == u"A:"_s ? u"Introduzca el Diskett en la Unidad A"_s : QString();
}

QString digitosAno(const QString& ano) {
    // mid() past the end gives an empty text instead of failing, so a short year needs no test
    // here.
    return vb::Trim(ano.size() == 2 ? ano : ano.mid(2, 2));
}

// ---- Tipes

Listado listarSociosTipes(db::Database& externa, db::Database& pal, const QString& club,
                          const AvanceColombodromo& avance) {
    const QString codigo = vb::Trim(club);
    const ClubListado c = clubListado(pal, codigo);
    Listado l;
    Avance barra(avance, externa, u"Zuechter"_s);
    db::Reader r = externa.read(u"select id, name, adresse from Zuechter order by id"_s);
    while (r.next()) {
        barra.fila();
        // The cells follow cabecerasSocios one for one; a change of order there must be made here
        // and in listarSociosBenzing too. The tick keeps its default, off.
        l.filas.append({{r.text(0), r.text(1), codigo, c.ordenada, c.abcisa, u"30"_s, r.text(2)}});
    }
    return l;
}

Listado listarPalomasTipes(db::Database& externa, db::Database& pal, const QString& club,
                           const QString& cclubt, const QString& ano,
                           const AvanceColombodromo& avance) {
    const QString codigo = vb::Trim(club);
    const QString letra = clubListado(pal, codigo).letra;
    const QHash<QString, SocioListado> socios = sociosDelClub(pal, codigo);
    db::Reader z = externa.read(u"select id, name from Zuechter order by id"_s);
    const std::map<double, QString> nombres =
        porValor<QString>(z, u"id"_s, [](const db::Reader& r) { return r.text(1); });
    // With "2019" the prefix is "19-" and number 123 becomes ring "19-123". An empty year gives no
    // prefix at all, not even the dash.
    const QString prefijo = ano.isEmpty() ? QString() : digitosAno(ano) + u'-';

    Listado l;
    Avance barra(avance, externa, u"Tauben"_s);
    db::Reader r =
        externa.read(u"select nummer, zuechterid, ering, farbe from Tauben order by nummer"_s);
    while (r.next()) {
        barra.fila();
        const QString numero = vb::Trim(r.text(1));
        // The number goes in twice: once to build the licence to look for, and once as the licence
        // shown when no member has it.
        const Dueno d = dueno(socios, letra, numero, numero, buscar(nombres, numero));
        l.filas.append(
            {{vb::Trim(prefijo + vb::Trim(r.text(0))), vb::Trim(d.licencia), vb::Trim(d.nombre),
              vb::Trim(cclubt), vb::Trim(r.text(2)), vb::Trim(r.text(3))}});
    }
    return l;
}

// ---- Benzing

std::optional<int> temporadaBenzing(const QString& combo2) {
    // "12  Verano" is cut at position 2 and gives 12. "12 Verano" has no double blank, so the
    // whole text is tried and fails. Text that opens with two blanks is cut to nothing and fails
    // as well, as does a number too large for int.
    const qsizetype fin = combo2.indexOf(u"  "_s);
    const QString id = vb::Trim(fin < 0 ? combo2 : combo2.left(fin));
    bool ok = false;
    const int n = id.toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return n;
}

QString sinTemporada(const QString& combo2) {
    return u"La temporada \"%1\" no empieza por su número: no se lista nada."_s.arg(combo2);
}

namespace {

// The season of a Benzing listing; without one the listing says so.
std::optional<int> temporadaListada(const QString& combo2, Listado& l) {
    // Leaves the reason in the listing itself, so a caller can return that listing as it stands,
    // without rows.
    const std::optional<int> temporada = temporadaBenzing(combo2);
    if (!temporada) {
        l.mensaje = sinTemporada(combo2);
    }
    return temporada;
}

} // namespace

Listado listarSociosBenzing(db::Database& externa, db::Database& pal, const QString& combo2,
                            const QString& club, const AvanceColombodromo& avance) {
    Listado l;
    const std::optional<int> temporada = temporadaListada(combo2, l);
    if (!temporada) {
        return l;
    }
    const QString codigo = vb::Trim(club);
    const ClubListado c = clubListado(pal, codigo);
    // The condition and its parameter repeat those of the query below; both must change together
    // for the bar to end at its total.
    Avance barra(avance, externa, u"fancier where val(season_id) = ?"_s, {*temporada});
    db::Reader r = externa.read(
        u"select id, name from fancier where val(season_id) = ? order by id"_s, {*temporada});
    while (r.next()) {
        barra.fila();
        const QString nombre = r.text(1);
        // The case counts: "new 3" is ticked, "New 3" is not. The empty last cell holds the place
        // of the address, keeping seven cells under seven captions.
        l.filas.append({{r.text(0), nombre, codigo, c.ordenada, c.abcisa, u"30"_s, QString()},
                        nombre.isEmpty() || nombre.startsWith(u"new"_s, Qt::CaseSensitive)});
    }
    return l;
}

Listado listarPalomasBenzing(db::Database& externa, db::Database& pal, const QString& combo2,
                             const QString& club, const QString& cclubt, bool ponerAno,
                             const QString& ano, const AvanceColombodromo& avance) {
    Listado l;
    const std::optional<int> temporada = temporadaListada(combo2, l);
    if (!temporada) {
        return l;
    }
    const QString codigo = vb::Trim(club);
    const QString letra = clubListado(pal, codigo).letra;
    const QHash<QString, SocioListado> socios = sociosDelClub(pal, codigo);
    struct Venue {
        QString nombre, land;
    };
    // Fanciers are read for all seasons, and the first row of an id in the order read supplies the
    // name and country.
    db::Reader f = externa.read(u"select id, name, land from fancier order by id"_s);
    const std::map<double, Venue> fanciers = porValor<Venue>(f, u"id"_s, [](const db::Reader& r) {
        return Venue{r.text(1), r.text(2)};
    });
    std::map<double, QString> paises;
    // Countries are shown just in the listing without year, so the table is not read for the other
    // one and the map stays empty.
    if (!ponerAno) {
        db::Reader p = externa.read(u"select id, land_long from lands order by id"_s);
        paises = porValor<QString>(p, u"id"_s, [](const db::Reader& r) { return r.text(1); });
    }
    const QString digitos = digitosAno(ano);

    db::Reader r = externa.read(u"select fancier, ring_descriptor, electronic_id, color from "
                                u"pigeon where val(season_id) = ? order by id"_s,
                                {*temporada});
    Avance barra(avance, externa, u"pigeon where val(season_id) = ?"_s, {*temporada});
    while (r.next()) {
        barra.fila();
        const QString numero = vb::Trim(r.text(0));
        const auto venue = fanciers.find(vb::Val(numero));
        const bool hay = venue != fanciers.end();
        // A fancier number missing from the vendor's table gives an empty name here, but a club
        // member under that licence still wins.
        const Dueno d =
            dueno(socios, letra, numero, r.text(0), hay ? venue->second.nombre : QString());
        QString anilla = vb::Trim(r.text(1));
        // With year "2019", "123" becomes "19-123", while "19-123" and "DV123" stay as they are.
        if (ponerAno && !anilla.contains(u'-') && vb::IsNumeric(anilla)) {
            anilla = digitos + u'-' + anilla;
        }
        const QString pais =
            !ponerAno && hay ? vb::Trim(buscar(paises, venue->second.land)) : QString();
        const QString chip = vb::Trim(r.text(2));
        // All seven cells are filled in both modes, the country empty when the year is put. A
        // pigeon without chip is ticked, which makes the stores leave it out.
        l.filas.append({{anilla, vb::Trim(d.licencia), vb::Trim(d.nombre), vb::Trim(cclubt), chip,
                         vb::Trim(r.text(3)), pais},
                        chip.isEmpty()});
    }
    return l;
}

} // namespace venue
