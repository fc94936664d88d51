/*
 * Ranks the arrivals of one or more races and writes them as report rows into the report database.
 * For each race the rows are loaded through Maestros, the header is filled from the race row,
 * datosCarrera works out group leaders and order, and filasCarrera writes one row per arrival
 * until the classified count is reached. Maestros holds members and clubs in memory for the whole
 * run. The writer is closed with terminar only after the last race, and exceptions end up as text
 * in the ResultadoClasifg. The overloads taking ProgramState also open the report database, store
 * the race and sector reached, and show the messages.
 */
#include "races/classification/ClasifgAutomatica.h"

#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/Recalculo.h"
#include "races/flight/TiempoVuelo.h"
#include "races/generalclass/ReglasListado.h"

#include <QHash>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace clasificacion {

namespace {

// A text key as the engine's finds compare it: letter case and trailing blanks aside.
QString clave(const QString& s) {
    // Both sides of a lookup must pass through here: a code stored in a hash by its raw spelling
    // would not be found by its key.
    return flight::claveTexto(s);
}

// One row of a race, with what the header and the report rows read of it.
struct FilaCarrera {
    QString codigo, socio, club, pais, anilla, comprobacion, veinte;
    QVariant grupon, grupor, dia, orsoc, desid;
    double velocidad = 0; // as a number once, for the sort and the points
    // Tells a missing speed from a real 0, since velocidad is 0 in both cases.
    bool conVelocidad = false;
    double distancia = 0;
    bool llegada = false;
};

struct Club {
    QString czona, cnombre, cnombrea;
};

// Members and clubs by code, and the stored spellings of each race code:
// read once per run.
class Maestros {
public:
    // The licence must stay column 0, ahead of the group columns that leerSocioGrupos takes from
    // the same reader.
    explicit Maestros(db::Database& pal) {
        // Read once, forward only: only the columns the groups and the rows need.
        db::Reader rs = pal.read(u"select slicencia, "_s + flight::columnasSocioGrupos() +
                                 u" from socios order by slicencia"_s);
        while (rs.next()) {
            // The first in code order, as a find takes it.
            const QString k = clave(vb::Trim(rs.text(0)));
            if (!socios_.contains(k)) {
                socios_.insert(k, flight::leerSocioGrupos(rs));
            }
        }
        db::Reader rc =
            pal.read(u"select ccodigo, czona, cnombre, cnombrea from club order by ccodigo"_s);
        while (rc.next()) {
            const QString k = clave(vb::Trim(rc.text(0)));
            // Of several clubs whose codes differ only in case or trailing blanks, the first in
            // code order is kept.
            if (!clubes_.contains(k)) {
                clubes_.insert(k, Club{rc.text(1), rc.text(2), rc.text(3)});
            }
        }
    }

    // The stored spellings of a race code, looked up once per run.
    QStringList codigos(db::Database& pal, const QString& codigo) {
        const QString k = clave(vb::Trim(codigo));
        auto it = codigos_.constFind(k);
        if (it == codigos_.cend()) {
            // An empty answer is kept too, so a code with no stored spelling is also searched only
            // once.
            it = codigos_.insert(k, clasifgeneral::codigosGuardados(pal, codigo));
        }
        return it.value();
    }

    // The pointer leads into the hash, which is filled only in the constructor, so it holds as
    // long as this object lives. An unknown licence gives nullptr, which callers must allow for.
    const flight::SocioGrupos* socio(const QString& licencia) const {
        auto it = socios_.constFind(clave(vb::Trim(licencia)));
        return it == socios_.cend() ? nullptr : &it.value();
    }
    const Club* club(const QString& codigo) const {
        auto it = clubes_.constFind(clave(vb::Trim(codigo)));
        return it == clubes_.cend() ? nullptr : &it.value();
    }

    std::vector<FilaCarrera> filas(db::Database& pal, const QString& codigo) {
        std::vector<FilaCarrera> filas;
        const QStringList guardados = codigos(pal, codigo);
        // Without this return the query would be built with an empty list of codes.
        if (guardados.isEmpty()) {
            return filas;
        }
        // One placeholder per spelling: three spellings give "?, ?, ?", with the values bound in
        // the same order.
        QStringList marcas(guardados.size(), u"?"_s);
        db::Params valores;
        for (const QString& g : guardados) {
            valores.append(g);
        }
        // A race's rows are read once, in stored order: a forward-only pass.
        db::Reader rs = pal.read(
            u"select codigo, socio, club, pais, anilla, comprobacion, veinte, grupon, grupor, dia, "
            u"orsoc, desid, velocidad, distancia from coldeta where codigo in ("_s +
                marcas.join(u", "_s) + u") order by rowid"_s,
            valores);
        while (rs.next()) {
            // Columns are read by position, so a change in the select's order has to be followed
            // here number by number.
            FilaCarrera f;
            f.codigo = rs.text(0);
            f.socio = rs.text(1);
            f.club = rs.text(2);
            f.pais = rs.text(3);
            f.anilla = rs.text(4);
            const QVariant comp = rs.value(5);
            f.comprobacion = comp.toString();
            // The arrival is judged on the raw value, not on the text taken from it just above.
            f.llegada = flight::hayLlegada(comp);
            f.veinte = rs.text(6);
            f.grupon = rs.value(7);
            f.grupor = rs.value(8);
            f.dia = rs.value(9);
            f.orsoc = rs.value(10);
            f.desid = rs.value(11);
            const QVariant velocidad = rs.value(12);
            f.conVelocidad = !velocidad.isNull();
            f.velocidad = velocidad.toDouble();
            f.distancia = rs.number(13);
            filas.push_back(std::move(f));
        }
        return filas;
    }

private:
    QHash<QString, flight::SocioGrupos> socios_;
    QHash<QString, Club> clubes_;
    QHash<QString, QStringList> codigos_;
};

// The header values that come from the race row and from all the race's rows.
void cabeceraDeFilas(db::Database& pal, const QString& codigo, const AjustesClasifg& a,
                     const std::vector<FilaCarrera>& filas, CabeceraCarrera& c) {
    std::vector<double> distancias;
    distancias.reserve(filas.size());
    for (const FilaCarrera& f : filas) {
        distancias.push_back(f.distancia);
    }
    resumenCarrera(c, distancias);

    // A race without a usable date, time, count, type or release point is
    // reported with empty texts and zeros there.
    db::Recordset rc = pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    // With no race row, texto and numero answer with empty text and 0, so the fields below need no
    // check of their own.
    const bool hay = !rc.eof();
    auto texto = [&](const QString& campo) { return hay ? rc.text(campo) : QString(); };
    auto numero = [&](const QString& campo) { return hay ? rc.number(campo) : 0.0; };
    c.wnombrec = texto(u"conombre"_s);
    c.wnasofe = texto(u"conasofe"_s);
    c.wfecha = hay ? rc.value(u"cofecha"_s).toDate() : QDate();
    c.wpalomas = static_cast<qint32>(numero(u"copalomas"_s));
    // A null club count stays an empty text and does not become "0"; nombreClubCarrera later
    // compares this text with "1".
    const QVariant clubes = hay ? rc.value(u"coclubreales"_s) : QVariant();
    c.wclub = clubes.isNull() ? QString() : vb::CStr(clubes.toDouble());
    c.wsocios = static_cast<qint32>(numero(u"consocios"_s));
    c.wtipo = texto(u"cotipo"_s);
    // The release time is read as hours and minutes, such as 7:30; other text leaves an invalid
    // QTime.
    c.wsuelta = QTime::fromString(vb::Trim(texto(u"cosuelta"_s)), u"H:mm"_s);
    // Needs wnasofe, so it must come after that field is filled.
    c.wciento = cientoCarrera(c.wnasofe, static_cast<qint32>(numero(u"cociento"_s)));
    // The setting picks which pair of coordinate columns is used. Only the first pair goes through
    // flight::guardado and has a stored zone; the other gets the fixed zone "0".
    if (a.utm) {
        c.wcordenada = flight::guardado(numero(u"coordenada"_s), u"0.00"_s);
        c.wabcisa = flight::guardado(numero(u"coabcisa"_s), u"0.00"_s);
        c.whuso = texto(u"cohuso"_s);
    } else {
        c.wcordenada = numero(u"coordenadl"_s);
        c.wabcisa = numero(u"coabcisl"_s);
        c.whuso = u"0"_s;
    }
}

// The club name of a race of one club: the club of its first row in member order.
QString nombreClubCarrera(const Maestros& m, const CabeceraCarrera& c,
                          const std::vector<FilaCarrera>& filas) {
    if (c.wclub != u"1" || filas.empty()) {
        return {};
    }
    const FilaCarrera* primera = &filas.front();
    for (const FilaCarrera& f : filas) {
        // Strictly less, so among rows of the same lowest member the first stored one gives the
        // club.
        if (db::collation::compare(f.socio, primera->socio) < 0) {
            primera = &f;
        }
    }
    const Club* club = m.club(primera->club);
    return club ? club->cnombre : QString();
}

// The order counts: the club name needs wclub, and the title needs wnombrec and wfecha, all set by
// cabeceraDeFilas. A race without rows skips that step, so the title is built from the code and
// whatever c already held.
void cabecera(db::Database& pal, const Maestros& m, const QString& codigo, const AjustesClasifg& a,
              const std::vector<FilaCarrera>& filas, CabeceraCarrera& c) {
    c.wcodig = codigo;
    if (!filas.empty()) {
        cabeceraDeFilas(pal, codigo, a, filas, c);
    }
    c.nombclub = nombreClubCarrera(m, c, filas);
    c.titulo = tituloCarrera(c.wnombrec, c.wcodig, c.wfecha);
}

// What the report rows of one race read of all its rows, worked out once.
struct DatosCarrera {
    clasifgeneral::Designados premios;        // per member, the rows in the prizes
    QHash<QString, double> lideres;           // per group key, the fastest arrival's speed
    // These point into the vector given to datosCarrera, so that vector must outlive this struct
    // and must not grow or be reordered meanwhile.
    std::vector<const FilaCarrera*> llegadas; // fastest first
};

DatosCarrera datosCarrera(const CabeceraCarrera& c, const std::vector<FilaCarrera>& filas) {
    DatosCarrera d;
    // National races group by grupon, all others by grupor. delSocio makes the matching choice
    // when it looks up the leader, so the two must change together.
    const bool nacional = c.wnasofe.left(1) == u"N";
    for (const FilaCarrera& f : filas) {
        // The prize count is over the rows stored under the race's own code.
        if (f.veinte == u"S" && db::collation::equal(f.codigo, c.wcodig)) {
            d.premios.anadir(f.socio);
        }
        if (!f.llegada) {
            continue;
        }
        d.llegadas.push_back(&f);
        const QVariant& grupo = nacional ? f.grupon : f.grupor;
        // A row without speed or group cannot lead, but it has already been added to the arrivals.
        if (f.conVelocidad && !grupo.isNull()) {
            const double v = f.velocidad;
            const QString k = clave(grupo.toString());
            auto it = d.lideres.find(k);
            // The highest speed per group remains: arrivals at 1100, 1250 and 1200 in one group
            // leave 1250.
            if (it == d.lideres.end()) {
                d.lideres.insert(k, v);
            } else if (v > it.value()) {
                it.value() = v;
            }
        }
    }
    // Equal speeds keep the stored order; a row without speed goes last.
    std::stable_sort(d.llegadas.begin(), d.llegadas.end(),
                     [](const FilaCarrera* x, const FilaCarrera* y) {
                         // If just one of the two has a speed, it goes first. If neither has, the
                         // answer is false both ways, which makes them equal as the sort requires
                         // and keeps their stored order.
                         if (!x->conVelocidad || !y->conVelocidad) {
                             return x->conVelocidad && !y->conVelocidad;
                         }
                         return x->velocidad > y->velocidad;
                     });
    return d;
}

// What a row takes from its member and its club: worked out once per race
// for each member and club spelling its rows carry, not once per row.
struct DelSocio {
    QString club;     // the club's name in the row
    double lider = 0; // the fastest arrival of the member's group (national and regional)
    qint32 premios = 0;
};
using SociosCarrera = QHash<std::pair<QString, QString>, DelSocio>;

DelSocio delSocio(SociosCarrera& vistos, const Maestros& m, const AjustesClasifg& a, qint32 sector,
                  const DatosCarrera& d, const FilaCarrera& f, const CabeceraCarrera& c) {
    // The key is the raw spelling of both codes, so the same member under two clubs gets two
    // entries, each with its own club name.
    std::pair<QString, QString> k{f.socio, f.club};
    if (auto it = vistos.constFind(k); it != vistos.cend()) {
        return it.value();
    }
    DelSocio s;
    const Club* club = m.club(f.club);
    s.club = club ? nombreClubClasifg(a.ano, club->cnombre, club->cnombrea) : QString();
    const QString kind = c.wnasofe.left(1);
    // Only races whose kind starts with N or A have group leaders; for the rest lider stays 0.
    if (kind == u"N" || kind == u"A") {
        flight::EntradaGrupos e;
        e.ano = a.ano;
        e.conasofe = c.wnasofe;
        e.nsector = QString::number(sector);
        e.zczs = a.zczs;
        e.socio = m.socio(f.socio);
        // An unknown club leaves the zone at its default, and the groups are still worked out.
        if (club) {
            e.zonaClub = club->czona;
        }
        const flight::Grupos g =
            flight::CalcularGruposSocio(flight::ReglaGrupos::GenerarClasifg, e);
        // The group is calculated from the member, while the leaders are keyed by the group stored
        // in the rows. If no arrival with a speed carries that group, the leader is 0.
        s.lider = d.lideres.value(clave(kind == u"N" ? g.n : g.r), 0);
    }
    s.premios = d.premios.de(f.socio);
    vistos.insert(std::move(k), s);
    return s;
}

// The values of one arrival's row; `c.nombclub` takes the row's club in
// races other than national and regional.
FilaClasifg valoresFila(SociosCarrera& vistos, const Maestros& m, const AjustesClasifg& a,
                        qint32 sector, const DatosCarrera& d, const FilaCarrera& f,
                        CabeceraCarrera& c, qint32 r, double distanciaEntera) {
    FilaClasifg v;
    v.pais = vb::Trim(f.pais);
    v.anilla = f.anilla;
    v.socio = f.socio;
    const DelSocio s = delSocio(vistos, m, a, sector, d, f, c);
    v.club = s.club;
    const QString kind = c.wnasofe.left(1);
    if (kind == u"N" || kind == u"A") {
        v.puntos = puntosGrupo(f.velocidad, s.lider);
        v.d = marcaDesignado(f.desid, a.comunidad, c.wnasofe);
    } else {
        // Written into the caller's header, because columnasPropias reads c after this call and
        // must see the club of this very row.
        c.nombclub = v.club;
    }
    v.orsoc = textoOrsoc(f.orsoc, s.premios);
    v.comprob = textoComprobacion(f.comprobacion);
    valoresLlegada(v, c, f.dia, f.distancia, f.velocidad, r, distanciaEntera);
    // valoresLlegada is given 0 for a missing speed, so the text can only be blanked after it has
    // run.
    if (!f.conVelocidad) {
        v.velocidad.clear();
    }
    return v;
}

// The rows of one race's arrivals, fastest first, up to its classified count.
void filasCarrera(EscritorClasifg& w, const Maestros& m, const AjustesClasifg& a, qint32 sector,
                  const std::vector<FilaCarrera>& filas, CabeceraCarrera c, ResultadoClasifg& res,
                  const std::function<void(int, int)>& avance = {}) {
    const DatosCarrera d = datosCarrera(c, filas);
    const int total = static_cast<int>(d.llegadas.size());
    const qint32 clasificadas = clasificadasCarrera(c.wciento, c.wpalomas);
    // Built once before the loop, so it does not follow the club name that changes with the rows;
    // what varies goes through columnasPropias.
    const ColumnasClasifg cabecera = columnasCabecera(c, a.fede);
    // Progress is reported about a hundred times at most per step of total: 2500 arrivals give
    // every 25th, while 40 give 0, raised to 1 to avoid dividing by zero below.
    const int cada = std::max(1, total / 100);
    SociosCarrera vistos;
    qint32 r = 0, sinDia = 0;
    for (const FilaCarrera* f : d.llegadas) {
        const double entera = vb::Round(f->distancia);
        // The position advances before it is known whether the row can be written. If the third
        // arrival has no arrival day, it still uses up 3 and the next one gets 4.
        ++r;
        const FilaClasifg v = valoresFila(vistos, m, a, sector, d, *f, c, r, entera);
        const ColumnasClasifg propias = columnasPropias(c, v, a.ano, entera);
        if (propias.isEmpty()) {
            ++sinDia;
        } else {
            w.escribir(cabecera, propias);
            ++res.filas;
        }
        if (avance && (r % cada == 0 || r == total)) {
            avance(r, total);
        }
        // Tested after the row is handled, and against positions, not written rows: with 5
        // classified, one of them without a day, four rows are written.
        if (r >= clasificadas) {
            break;
        }
    }
    if (sinDia > 0) {
        res.sinDia.push_back({c.wcodig, sinDia});
    }
}

// A run that stopped: clasifg is as it was, so nothing of it is counted.
void fallida(ResultadoClasifg& res, const std::exception& e) {
    // Race code and sector are left as they stand, so the caller can still see which race the run
    // had reached.
    res.error = flight::textoDeError(e);
    res.filas = 0;
    res.sinDia.clear();
}

} // namespace

QString ResultadoClasifg::aviso() const {
    if (sinDia.empty()) {
        return {};
    }
    // Gives one line per race under the heading, such as "Concurso 12: 3" for three arrivals left
    // out.
    QString t = u"Palomas sin Dia de Llegada no incluidas en la Clasificacion:"_s;
    for (const SinDia& s : sinDia) {
        t += u"\nConcurso "_s + s.codigo + u": "_s + QString::number(s.filas);
    }
    return t;
}

AjustesClasifg ajustesClasifg(const ProgramState& s) {
    AjustesClasifg a;
    // A closed or empty recordset or a missing field gives a null value, so each setting below
    // falls back to its default without an error.
    auto campo = [](const db::Recordset& rs, const QString& nombre) {
        return rs.isOpen() && !rs.eof() && rs.hasField(nombre) ? rs.value(nombre) : QVariant();
    };
    a.ano = static_cast<int>(vb::Val(campo(s.rsConfig, u"confano"_s).toString()));
    const QVariant utm = campo(s.rsConfig, u"confutm"_s);
    // A missing setting counts as true; only a stored false switches to the other coordinates.
    a.utm = utm.isNull() || utm.toBool();
    a.zczs = campo(s.rsConfig, u"zczs"_s).toString();
    a.comunidad = campo(s.rsConfig, u"comunidad"_s).toString();
    a.fede = campo(s.rsConfig, u"confnosist"_s).toString();
    a.asterisco = campo(s.rsCamptos, u"qani"_s).toString();
    return a;
}

// Returns false when the race has no rows; c then still has its code and title. Each call reads
// all members and clubs again, which is costly inside a loop.
bool CabeceraClasifg(db::Database& pal, const QString& codigo, const AjustesClasifg& a,
                     CabeceraCarrera& c) {
    Maestros m(pal);
    const std::vector<FilaCarrera> filas = m.filas(pal, codigo);
    cabecera(pal, m, codigo, a, filas, c);
    return !filas.empty();
}

ResultadoClasifg GenerarClasifg(db::Database& pal, db::Database& informe,
                                const std::vector<FilaListaClasifg>& lista, const AjustesClasifg& a,
                                const ProgresoClasifg& progreso) {
    ResultadoClasifg res;
    try {
        EscritorClasifg w(informe, true);
        const bool hayCarreras =
            !pal.openRecordset(u"select cocodigo from concurso"_s).eof() && !lista.empty();
        if (hayCarreras) {
            Maestros m(pal);
            AvanceClasifg av;
            // One more than the number of races: with 3 in the list the maximum is 4 and filas
            // ends at 3.
            av.filasMax = static_cast<int>(lista.size()) + 1;
            auto mostrar = [&] {
                if (progreso) {
                    progreso(av);
                }
            };
            for (size_t i = 0; i < lista.size(); ++i) {
                const FilaListaClasifg& fila = lista[i];
                av.fila = static_cast<int>(i);
                av.marco = u"Concurso "_s + fila.codigo + u"  "_s + fila.nombre;
                // Set for unticked races as well, so after a full run it holds the last code in
                // the list, and after a failure the one being handled.
                res.codigo = fila.codigo;
                mostrar();
                if (fila.marcada) {
                    const std::vector<FilaCarrera> filas = m.filas(pal, fila.codigo);
                    if (!filas.empty()) {
                        // A new header for each race, so no value carries over from the one
                        // before.
                        CabeceraCarrera c;
                        cabecera(pal, m, fila.codigo, a, filas, c);
                        db::Recordset rc = pal.openRecordset(
                            u"select nsector from concurso where cocodigo = ?"_s, {fila.codigo});
                        const qint32 sector =
                            flight::numeroSector(rc.eof() ? QString() : rc.text(u"nsector"_s));
                        // Reached only by ticked races with rows, so the last of these decides the
                        // sector handed back.
                        res.sector = sector;
                        c.Asterisco = a.asterisco;
                        filasCarrera(w, m, a, sector, filas, c, res, [&](int hecho, int total) {
                            av.llegadas = hecho;
                            av.llegadasMax = total + 1;
                            mostrar();
                        });
                    }
                }
                av.filas = static_cast<int>(i) + 1;
                mostrar();
            }
            av.terminado = true;
            mostrar();
        }
        // Outside the condition, so a run with nothing to list also closes its writer. An
        // exception jumps past it, and the table then keeps its former content.
        w.terminar();
    } catch (const std::exception& e) {
        fallida(res, e);
    }
    return res;
}

// Takes the header as the caller filled it and does not read the race row again; only the asterisk
// setting is added, on a copy.
ResultadoClasifg GenerarClasifgConcurso(db::Database& pal, db::Database& informe,
                                        const CabeceraCarrera& c, const QString& codigo,
                                        qint32 sector, const AjustesClasifg& a) {
    ResultadoClasifg res;
    res.codigo = codigo;
    res.sector = sector;
    try {
        EscritorClasifg w(informe, false);
        Maestros m(pal);
        const std::vector<FilaCarrera> filas = m.filas(pal, codigo);
        CabeceraCarrera propia = c;
        propia.Asterisco = a.asterisco;
        filasCarrera(w, m, a, sector, filas, propia, res);
        w.terminar();
    } catch (const std::exception& e) {
        fallida(res, e);
    }
    return res;
}

ResultadoClasifg GenerarClasifg(ProgramState& s, const std::vector<FilaListaClasifg>& lista,
                                const ProgresoClasifg& progreso) {
    ResultadoClasifg res;
    try {
        core::abrirInforme(s);
    } catch (const db::Error& e) {
        res.error = u"No se puede abrir la base de datos de los informes Informe.mdb: "_s +
                    core::textoErrorBase(e);
    }
    if (res.error.isEmpty()) {
        try {
            res = GenerarClasifg(s.dbPal, s.dbInforme, lista, ajustesClasifg(s), progreso);
        } catch (const std::exception& e) {
            // The inner overload turns its own exceptions into a result, so this one covers what
            // fails before it starts, such as reading the settings.
            fallida(res, e);
        }
    }
    // Done after a failure too, so the selected race becomes the one where the run stopped. An
    // empty code leaves the selection alone.
    if (!res.codigo.isEmpty()) {
        s.ClaveSeleccionada = res.codigo;
    }
    // Without a sector from this run the stored sector and quotient are left untouched; with one,
    // both change together.
    if (res.sector > 0) {
        s.campeonato.NSectorConcurso = res.sector;
        s.campeonato.CocienteConcurso = 0;
    }
    // Without a dialog service the result is only returned. An error comes before the warning
    // about missing days, and just one of the two is shown.
    if (s.services.dialogs) {
        if (!res.ok()) {
            s.services.dialogs->message(res.error, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        } else if (const QString t = res.aviso(); !t.isEmpty()) {
            s.services.dialogs->aviso(t);
        }
    }
    return res;
}

ResultadoClasifg GenerarClasifg(ProgramState& s, const QStringList& codigos) {
    std::vector<FilaListaClasifg> lista;
    for (const QString& c : codigos) {
        // Every race counts as ticked and has no name, so its progress text would show the code
        // alone.
        lista.push_back({c, {}, true});
    }
    return GenerarClasifg(s, lista);
}

} // namespace clasificacion
