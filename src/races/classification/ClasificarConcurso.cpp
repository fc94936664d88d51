/*
 * Ranks the clocked coldeta rows of one race in memory and then stores the race's summary and each
 * row's results. The public entry points differ in their Opciones and all reach clasificarEn,
 * which wraps clasificarUna in one transaction and turns an exception into a failed Resultado.
 * Inside clasificarUna the order matters: rows are read, sorted and summarised, places and group
 * keys are worked out, designations are dealt per member, and the rows are updated last. Until
 * that last loop the rows hold pointers into local containers, so those containers must stay alive
 * and unmoved. The ProgramState overloads add the configuration and copy the sector or the club
 * back into the state.
 */
#include "races/classification/ClasificarConcurso.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/classification/Designacion.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace clasificacion {

namespace {

// A camptos table that lacks the column gives 0 instead of an error.
int cupo(const db::Recordset& rs, const QString& campo) {
    return rs.hasField(campo) ? static_cast<int>(vb::Val(rs.text(campo))) : 0;
}

// One coldeta row, read once and completed in memory before it is written. The two pointers are
// borrowed from containers local to clasificarUna and stay null on a row that is not clocked.
struct Fila {
    qint64 rid = 0;
    QString socio, club, comprobacion;
    // Used for member lookups and for grouping; socio keeps the text as stored.
    QString claveSocio;      // the licence as the engine compares it
    bool cestaVacia = false; // cesta holds an empty text (not Null)
    double velocidad = 0, distancia = 0, hora = 0;
    bool clocked = false;
    // What the run writes.
    int puesto = 0;
    double coeficiente = 0;
    QString veinte;
    const flight::Grupos* grupos = nullptr; // the member's keys, when the run writes them
    const Designado* designado = nullptr;
};

// A member as the classification takes it: its group fields, its club's
// zone (found once per member), and its keys in this race once worked out.
struct Socio {
    flight::SocioGrupos grupos;
    // No value means the member's club code is not in the club table, which is distinct from a
    // club whose zone is blank.
    std::optional<QString> zonaClub;
    std::optional<flight::Grupos> claves;
};

} // namespace

// Takes the first row of camptos; without any row every count stays 0.
Cupos leerCupos(db::Database& pal) {
    Cupos c;
    db::Recordset rs = pal.openRecordset(u"select * from camptos"_s);
    if (rs.eof()) {
        return c;
    }
    c.nv = cupo(rs, u"nv"_s);
    c.npa = cupo(rs, u"npa"_s);
    c.nm = cupo(rs, u"nm"_s);
    c.nf = cupo(rs, u"nf"_s);
    c.ngf = cupo(rs, u"ngf"_s);
    c.rv = cupo(rs, u"rv"_s);
    c.rpa = cupo(rs, u"rpa"_s);
    c.rm = cupo(rs, u"rm"_s);
    c.rf = cupo(rs, u"rf"_s);
    c.rgf = cupo(rs, u"rgf"_s);
    c.rpe = cupo(rs, u"rpe"_s);
    c.np = cupo(rs, u"np"_s);
    c.rp = cupo(rs, u"rp"_s);
    c.nr = cupo(rs, u"nr"_s);
    return c;
}

// Leaves cupos at zero, so a caller that needs them adds leerCupos, as deEstado does. With the
// configuration closed or empty, ano stays 0, which also switches off the group keys and the
// sector, since both depend on the year.
Parametros parametrosClasificacion(const ProgramState& state) {
    Parametros p;
    if (state.rsConfig.isOpen() && !state.rsConfig.eof()) {
        p.ano = static_cast<int>(vb::Val(state.rsConfig.text(u"confano"_s)));
        p.confdesE = state.rsConfig.text(u"confdesE"_s);
        p.zczs = state.rsConfig.text(u"zczs"_s);
        p.tcampto = state.rsConfig.text(u"tcampto"_s);
    }
    p.club = !esInstalacionFederacion(state);
    return p;
}

Opciones opciones(Variante v) {
    Opciones o;
    o.variante = v;
    switch (v) {
    case Variante::Concurso1:
        o.grupos = true;
        o.sector = true;
        break;
    case Variante::DatosConcur:
        o.cercanoPositivo = true;
        o.mediaExacta = true;
        o.corteFraccion = true;
        o.copalrealesClasificadas = true;
        o.clasePropia = true;
        o.cuentasClub = true;
        break;
    case Variante::Reclasificacion:
        o.codigoRecortado = true;
        // The half works because this caller rounds the mean: 699999 is still within the limit and
        // 700000 is already past it.
        o.limiteFondo = 700000 - 0.5; // 700000 itself is "Gran Fondo  "
        o.copalrealesClasificadas = true;
        o.veinteFuera = u" "_s;
        break;
    }
    return o;
}

// A mean on a lower boundary belongs to the longer class: 300000 is Medio Fondo and 500000 is
// Fondo. The upper end of Fondo is inclusive instead, so a mean equal to limiteFondo is still
// Fondo.
QString modalidad(double media, double limiteFondo, double desdeVelocidad) {
    QString m;
    if (media < desdeVelocidad) {
        m = QString();
    } else if (media < 300000) {
        m = u"Velocidad"_s;
    } else if (media < 500000) {
        m = u"Medio Fondo"_s;
    } else if (media <= limiteFondo) {
        m = u"Fondo"_s;
    } else {
        m = u"Gran Fondo"_s;
    }
    return m.leftJustified(12, u' ');
}

namespace {

// Groups the rows by club code as the engine compares it, counting every row as a pigeon and each
// licence once. Three rows of one club from licences A, A and B store 2 members and 3 pigeons. A
// palclub row is updated if the race already has one for the club and added otherwise; clubs
// without rows here are not touched.
void cuentasPorClub(db::Database& pal, const QString& codigo, const std::vector<Fila>& filas) {
    struct Cuenta {
        QString club;
        QSet<QString> socios;
        int palomas = 0;
    };
    // Keeps the clubs in order of first appearance, because a QHash has no dependable iteration
    // order.
    QList<QString> orden;
    QHash<QString, Cuenta> cuentas;
    for (const Fila& f : filas) {
        const QString club = vb::Trim(f.club);
        const QString k = flight::claveTexto(club);
        auto it = cuentas.find(k);
        if (it == cuentas.end()) {
            it = cuentas.insert(k, {club, {}, 0});
            orden.append(k);
        }
        it->socios.insert(flight::claveTexto(f.socio));
        ++it->palomas;
    }
    db::Recordset pc =
        pal.openRecordset(u"select * from palclub where pcccodigo = ? order by pcclub"_s, {codigo});
    for (const QString& k : orden) {
        const Cuenta& c = cuentas[k];
        if (pc.findFirst(u"pcclub = ?"_s, {c.club})) {
            pc.edit();
        } else {
            pc.addNew();
            // The two times are defaults for a new row; an existing row keeps its own.
            pc.setValue(u"pctice"_s, u"10:00"_s);
            pc.setValue(u"pcrema"_s, u"48:00"_s);
        }
        pc.setValue(u"pcccodigo"_s, codigo);
        pc.setValue(u"pcclub"_s, c.club);
        pc.setValue(u"pcnsocio"_s, static_cast<int>(c.socios.size()));
        pc.setValue(u"pcpaloma"_s, c.palomas);
        pc.update();
    }
}

// The codes stored in the race rows that name each race once blanks are
// trimmed, by the trimmed code as the engine compares it (read in one pass,
// so each race is then selected by its index).
using CodigosGuardados = QHash<QString, QStringList>;
// With soloEste empty the whole table is read, which pays off when many races follow; a single
// race passes its own code. Codes stored as "12" and "12 " both end up in the list under the key
// of "12".
CodigosGuardados codigosGuardados(db::Database& pal, const QString& soloEste = {}) {
    CodigosGuardados c;
    db::Recordset rs =
        soloEste.isEmpty()
            ? pal.openRecordset(u"select distinct codigo from coldeta"_s)
            : pal.openRecordset(u"select distinct codigo from coldeta where trim(codigo) = ?"_s,
                                {soloEste});
    for (; !rs.eof(); rs.moveNext()) {
        const QString guardado = rs.text(u"codigo"_s);
        c[flight::claveTexto(vb::Trim(guardado))].append(guardado);
    }
    return c;
}

// Must run inside a transaction, because it stores the race summary before the rows and may throw
// between the two. guardados may be null: the stored codes are then looked up for this race alone,
// if the options ask for them.
Resultado clasificarUna(db::Database& pal, const QString& codigo, const Parametros& p,
                        const Opciones& o, const QString& mcamptoVentana,
                        const CodigosGuardados* guardados) {
    Resultado res;
    db::Recordset rc = pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    // Stops before anything has been written when the race has no concurso row.
    if (rc.eof()) {
        throw db::Error(db::Error::NoCurrentRecord, u"No existe el Concurso "_s + codigo);
    }
    const double P = rc.number(u"copalomas"_s);
    const double c = vb::Round(rc.number(u"cociento"_s));
    const QString conasofe = rc.text(u"conasofe"_s);
    const QString coadujov = rc.text(u"coadujov"_s);
    const QString mcampto = rc.text(u"mcampto"_s);
    const QString nsector = rc.text(u"nsector"_s);

    // The reader below takes these columns by place, from rid at 0 to distancia at 6, so a column
    // inserted in the middle shifts the later ones.
    const QString columnas = u"select rowid as rid, socio, club, comprobacion, cesta, velocidad, "
                             u"distancia from coldeta where "_s;
    db::Params codigos{codigo};
    if (o.codigoRecortado) {
        CodigosGuardados propios;
        if (guardados == nullptr) {
            propios = codigosGuardados(pal, codigo);
            guardados = &propios;
        }
        codigos.clear();
        for (const QString& c : guardados->value(flight::claveTexto(codigo))) {
            codigos.append(c);
        }
        // Without a stored spelling the code itself is searched, so the "in" list has at least one
        // placeholder.
        if (codigos.isEmpty()) {
            codigos.append(codigo);
        }
    }
    QStringList marcas(codigos.size(), u"?"_s);
    std::vector<Fila> filas;
    {
        // Read once, forward only, by column place.
        db::Reader rs =
            pal.read(columnas + u"codigo in ("_s + marcas.join(u", "_s) + u')', codigos);
        while (rs.next()) {
            Fila f;
            f.rid = rs.value(0).toLongLong();
            f.socio = rs.text(1);
            f.claveSocio = flight::claveTexto(f.socio);
            f.club = rs.text(2);
            const QVariant comp = rs.value(3);
            f.clocked = flight::hayLlegada(comp);
            f.comprobacion = comp.toString();
            const QVariant cesta = rs.value(4);
            // Null and empty text are kept apart because, for the caller that writes the class, an
            // empty cesta becomes "0" while a Null one is left alone.
            f.cestaVacia = !cesta.isNull() && cesta.toString().isEmpty();
            f.velocidad = rs.number(5);
            f.distancia = rs.number(6);
            if (f.clocked) {
                f.hora = flight::minutosLlegada(f.comprobacion, flight::LecturaLlegada::Flexible);
            }
            filas.push_back(std::move(f));
        }
    }

    // Fastest first; equal speeds by the earlier check time, then as stored.
    std::vector<int> orden;
    // orden holds indexes into filas, so results reach the rows themselves while filas keeps its
    // reading order for the writing loop.
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        if (filas[static_cast<size_t>(i)].clocked) {
            orden.push_back(i);
        }
    }
    // The check time settles the order of equal speeds, not their place, which they share. That
    // order still matters, since it decides which of a member's tied pigeons is designated first.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const Fila& x = filas[static_cast<size_t>(a)];
        const Fila& y = filas[static_cast<size_t>(b)];
        if (x.velocidad != y.velocidad) {
            return x.velocidad > y.velocidad;
        }
        return x.hora < y.hora;
    });
    const qint32 n = static_cast<qint32>(orden.size());
    res.clasificadas = n;

    // What the rows point at until they are written: the members (with their
    // keys in this race once worked out), the keys of a licence that is no
    // member, and the designation of a member's k-th row, which depends on k
    // alone (a deque keeps the ones given in place).
    QHash<QString, Socio> socios;
    // One set of keys serves all unknown licences, because nothing about the licence itself enters
    // the calculation.
    std::optional<flight::Grupos> sinSocio;
    std::deque<Designado> designaciones;

    // With nothing clocked, the race data window stores club counts and leaves the race summary
    // alone, and a race without rows changes nothing. The other callers reset the summary, so
    // values from an earlier classification do not linger.
    if (n == 0) {
        if (o.cuentasClub) {
            if (!filas.empty()) {
                cuentasPorClub(pal, codigo, filas);
            }
        } else {
            rc.edit();
            rc.setValue(u"cocercano"_s, 0);
            rc.setValue(u"colejano"_s, 0);
            rc.setValue(u"copalreales"_s, 0);
            rc.setValue(u"copalclasf"_s, 0);
            rc.setValue(u"comodalidad"_s, QString());
            rc.update();
        }
    } else {
        double suma = 0, cercano = 0, lejano = 0;
        bool primero = true;
        for (int i : orden) {
            const double d = filas[static_cast<size_t>(i)].distancia;
            suma += d;
            // Distances 0, 120000 and 150000 give 120000 here, whereas the plain minimum below
            // gives 0. If no distance is positive, cercano stays 0.
            if (o.cercanoPositivo) {
                if (d > 0 && (cercano == 0 || cercano > d)) {
                    cercano = d;
                }
            } else if (primero || d < cercano) {
                cercano = d;
            }
            lejano = std::max(lejano, d);
            primero = false;
        }
        const double media = o.mediaExacta ? suma / n : vb::Round(suma / n);
        // cociento acts as a percentage of copalomas. With P = 203, c = 20 and 150 arrivals, x is
        // 40.6. The fractional cut keeps 40.6 as the limit, so place 40 gets the prize and 41 does
        // not, though copalclasf is stored as 41. The rounded cut makes both 41, and place 41 gets
        // it too.
        const double x = c * P / 100;
        double limite = 0;
        double copalclasf = 0;
        if (o.corteFraccion) {
            limite = x;
            copalclasf = x > n ? n : vb::Round(x);
        } else {
            limite = std::min(vb::Round(x), static_cast<double>(n));
            copalclasf = limite;
        }
        rc.edit();
        rc.setValue(u"cocercano"_s, cercano);
        rc.setValue(u"colejano"_s, lejano);
        rc.setValue(u"comodalidad"_s, modalidad(media, o.limiteFondo));
        rc.setValue(u"copalreales"_s, o.copalrealesClasificadas ? n : P);
        rc.setValue(u"copalclasf"_s, copalclasf);
        // res.sector is filled in this branch alone, so its presence tells the caller that a
        // sector was stored.
        if (o.sector && p.ano > 2021) {
            res.sector = flight::numeroSector(nsector);
            rc.setValue(u"nsector"_s, QString::number(*res.sector));
        }
        rc.update();

        // Places and coefficients.
        const bool grupos = o.grupos && p.ano > 2013;
        flight::EntradaGrupos entrada;
        // These fields hold for the whole race; the member and its club zone are set again for
        // each row further down.
        if (grupos) {
            entrada.ano = p.ano;
            entrada.conasofe = conasofe;
            entrada.mcampto = mcampto;
            // The sector text as read from the race, not the number just stored.
            entrada.nsector = nsector;
            entrada.zczs = p.zczs;
            // Clubs, then members (the first of a code wins, in stored order),
            // each read once, forward only.
            QHash<QString, QString> zonas;
            for (db::Reader cl = pal.read(u"select ccodigo, czona from club order by rowid"_s);
                 cl.next();) {
                const QString k = flight::claveTexto(cl.text(0));
                if (!zonas.contains(k)) {
                    zonas.insert(k, cl.text(1));
                }
            }
            for (db::Reader s = pal.read(u"select slicencia, "_s + flight::columnasSocioGrupos() +
                                         u" from socios order by rowid"_s);
                 s.next();) {
                const QString k = flight::claveTexto(s.text(0));
                if (socios.contains(k)) {
                    continue;
                }
                // The group fields start at column 1, after the licence.
                Socio socio{flight::leerSocioGrupos(s, 1), {}, {}};
                if (const auto z = zonas.constFind(flight::claveTexto(socio.grupos.sclub));
                    z != zonas.cend()) {
                    socio.zonaClub = *z;
                }
                socios.insert(k, std::move(socio));
            }
        }
        // The coefficient counts at most 500 pigeons. For place 10 at 200000 metres with P = 800,
        // N is 500 and the result is 10000 / 100000 = 0.1.
        const double N = P > 500 ? 500 : P;
        qint32 r = 0;
        int puesto = 0;
        double anterior = 0;
        for (int i : orden) {
            Fila& f = filas[static_cast<size_t>(i)];
            ++r;
            // Equal speeds share a place and the next one skips: 1200, 1200, 1100 give 1, 1, 3.
            // The test on r keeps a first row with speed 0 from matching the initial value of
            // anterior.
            puesto = (r > 1 && f.velocidad == anterior) ? puesto : r;
            anterior = f.velocidad;
            f.puesto = puesto;
            // Guards the division. A zero cercano or P gives every row of the race coefficient 0;
            // a distance of 0 or less does so for its own row.
            f.coeficiente =
                (cercano * P == 0 || f.distancia <= 0)
                    ? 0
                    : flight::guardado((puesto * 1000.0) / ((f.distancia * N) / 1000), u"0.0000"_s);
            // The limit is compared with the place, not with the number of rows, so ties on it all
            // get the prize: with limit 3, places 1, 2, 3, 3 give four rows "S".
            f.veinte = puesto <= limite ? u"S"_s : o.veinteFuera;
            if (grupos) {
                // A member's keys are the same on each of its rows: worked out once.
                std::optional<flight::Grupos>* claves = &sinSocio;
                // entrada is reused from row to row, so the previous member's data must be cleared
                // before a licence that is no member comes up.
                entrada.socio = nullptr;
                entrada.zonaClub.reset();
                if (const auto s = socios.find(f.claveSocio); s != socios.end()) {
                    claves = &s->claves;
                    entrada.socio = &s->grupos;
                    entrada.zonaClub = s->zonaClub;
                }
                if (!*claves) {
                    *claves =
                        flight::CalcularGruposSocio(flight::ReglaGrupos::Clasificacion, entrada);
                }
                // Points into socios or sinSocio. Nothing may be inserted into socios from here
                // until the rows are written, or the pointer could dangle.
                f.grupos = &**claves;
            }
        }

        // Designations, member by member, fastest first.
        std::vector<int> porSocio = orden;
        std::stable_sort(porSocio.begin(), porSocio.end(), [&](int a, int b) {
            return filas[static_cast<size_t>(a)].claveSocio <
                   filas[static_cast<size_t>(b)].claveSocio;
        });
        Carrera carrera{conasofe, coadujov, mcampto};
        QString grupo;
        int k = 0;
        for (int i : porSocio) {
            Fila& f = filas[static_cast<size_t>(i)];
            const QString& s = f.claveSocio;
            // The test on k starts a group at the first row even if its licence is blank and so
            // equals the initial grupo.
            if (k == 0 || s != grupo) {
                grupo = s;
                k = 0;
                // Each new group overwrites the last, so what remains is the club of the group
                // whose licence sorts highest.
                if (o.variante == Variante::Reclasificacion && !p.club &&
                    !p.tcampto.startsWith(u'P')) {
                    res.clubActual = f.club;
                }
            }
            ++k;
            // Grows with the largest number of arrivals of one member: members with 3 and 5 rows
            // need five calls to designar, and the first three results serve both.
            while (static_cast<int>(designaciones.size()) < k) {
                designaciones.push_back(
                    designar(o.variante, p, carrera, static_cast<int>(designaciones.size()) + 1));
            }
            f.designado = &designaciones[static_cast<size_t>(k - 1)];
        }
    }

    // Each row written once: the clocked ones with their results, the others
    // with the values of a pigeon that did not arrive. Each shape of row (the
    // fields it writes) has its statement, read once and run row after row;
    // what every row of the race writes alike is bound once.
    std::optional<db::Writer> vaciar;
    // Rows with the same set of fields share one prepared statement, which is created when its set
    // first turns up.
    std::map<unsigned, db::Writer> escritores; // by the optional fields a row writes
    // ConMarca is shifted by 0 to 4 for the five marks and so takes the bits 8 to 128; ConOrsoc
    // has to start at 256 to stay clear of them. A sixth mark would need that value moved.
    enum : unsigned { ConGrupos = 1, ConClase = 2, ConCesta = 4, ConMarca = 8, ConOrsoc = 256 };
    static const std::array<QString, 5> nombresMarcas{u"desid"_s, u"desip"_s, u"desir"_s,
                                                      u"macom"_s, u"Norva"_s};
    for (const Fila& f : filas) {
        if (!f.clocked) {
            // Group keys, class and cesta are not in this statement, so a row without arrival
            // keeps whatever it holds there.
            if (!vaciar) {
                vaciar = pal.writer(u"update coldeta set provi = 0, coeficiente = 0, veinte = '', "
                                    u"desid = '', desip = '', desir = '' where rowid = ?"_s);
            }
            vaciar->bind(0, f.rid);
            vaciar->run();
            continue;
        }
        // Set for every clocked row, since porSocio holds them all.
        const Designado& d = *f.designado;
        // Must keep the order of nombresMarcas: the field list and the binding pair them by index.
        const std::array<const std::optional<QString>*, 5> marcas{&d.desid, &d.desip, &d.desir,
                                                                  &d.macom, &d.norva};
        unsigned forma = 0;
        if (f.grupos) {
            forma |= ConGrupos;
        }
        if (o.clasePropia) {
            forma |= f.cestaVacia ? ConClase | ConCesta : ConClase;
        }
        for (size_t m = 0; m < marcas.size(); ++m) {
            // A mark without a value leaves its column out of the update, so the stored value
            // survives; a blank one present is written.
            if (*marcas[m]) {
                forma |= ConMarca << m;
            }
        }
        if (d.orsoc) {
            forma |= ConOrsoc;
        }
        auto w = escritores.find(forma);
        if (w == escritores.end()) {
            // The order here fixes the placeholders: five common fields at 0 to 4, then three
            // group keys, mcampto, cesta, the marks, orsoc and finally the rowid. The binding
            // below counts through the same order, so a change must be made in both.
            QStringList campos{u"provi"_s, u"coeficiente"_s, u"veinte"_s, u"nasofe"_s, u"adujov"_s};
            if (forma & ConGrupos) {
                campos << u"grupon"_s << u"grupor"_s << u"grupos"_s;
            }
            if (forma & ConClase) {
                campos << u"mcampto"_s;
            }
            if (forma & ConCesta) {
                campos << u"cesta"_s;
            }
            for (size_t m = 0; m < marcas.size(); ++m) {
                if (forma & (ConMarca << m)) {
                    campos << nombresMarcas[m];
                }
            }
            if (forma & ConOrsoc) {
                campos << u"orsoc"_s;
            }
            w = escritores
                    .emplace(forma, pal.writer(u"update coldeta set "_s + campos.join(u" = ?, "_s) +
                                               u" = ? where rowid = ?"_s))
                    .first;
            w->second.bind(3, conasofe);
            w->second.bind(4, coadujov);
            if (forma & ConClase) {
                // mcampto sits at 8 after the group keys, or at 5 without them, with cesta right
                // behind it.
                const int i = 5 + ((forma & ConGrupos) ? 3 : 0);
                w->second.bind(i, mcamptoVentana);
                if (forma & ConCesta) {
                    w->second.bind(i + 1, u"0"_s);
                }
            }
        }
        db::Writer& e = w->second;
        e.bind(0, f.puesto);
        e.bind(1, f.coeficiente);
        e.bind(2, f.veinte);
        int i = 5;
        if (f.grupos) {
            e.bind(i++, f.grupos->n);
            e.bind(i++, f.grupos->r);
            // A key flagged as null is stored as Null rather than as text.
            e.bind(i++, f.grupos->sNulo ? QVariant() : QVariant(f.grupos->s));
        }
        // Steps over the places bound when the statement was created.
        if (forma & ConClase) {
            i += (forma & ConCesta) ? 2 : 1;
        }
        for (const std::optional<QString>* m : marcas) {
            if (*m) {
                e.bind(i++, **m);
            }
        }
        if (d.orsoc) {
            e.bind(i++, *d.orsoc);
        }
        // After all the optional fields, i has reached the placeholder of the where clause.
        e.bind(i, f.rid);
        e.run();
    }
    return res;
}

} // namespace

namespace {
// Returns normally on any std::exception, which lets the season run carry on with the next race. A
// failed result carries just the error text; whatever had been gathered before is dropped.
Resultado clasificarEn(db::Database& pal, const QString& codigo, const Parametros& p,
                       const Opciones& o, const QString& mcamptoVentana,
                       const CodigosGuardados* guardados) {
    // A failure leaves the race as it was and comes back as the result's error.
    db::Transaction t(pal);
    try {
        Resultado r = clasificarUna(pal, codigo, p, o, mcamptoVentana, guardados);
        t.commit();
        return r;
    } catch (const std::exception& e) {
        Resultado r;
        r.ok = false;
        r.error = flight::textoDeError(e);
        return r;
    }
}
} // namespace

Resultado clasificar(db::Database& pal, const QString& codigo, const Parametros& p,
                     const Opciones& o, const QString& mcamptoVentana) {
    return clasificarEn(pal, codigo, p, o, mcamptoVentana, nullptr);
}

namespace {
// Reads camptos again at each call, so changed counts apply to the next classification.
Parametros deEstado(ProgramState& state) {
    Parametros p = parametrosClasificacion(state);
    p.cupos = leerCupos(state.dbPal);
    return p;
}
} // namespace

namespace Concurso1 {
Resultado ClasificarConcurso(db::Database& pal, const QString& codigo, const Parametros& p) {
    return clasificar(pal, vb::Trim(codigo), p, opciones(Variante::Concurso1));
}
Resultado ClasificarConcurso(ProgramState& state, const QString& codigo) {
    const Resultado r = ClasificarConcurso(state.dbPal, codigo, deEstado(state));
    // There is no sector after a failure, when nothing was clocked, or for years up to 2021; the
    // state then keeps its former value.
    if (r.sector) {
        state.campeonato.NSectorConcurso = *r.sector;
    }
    return r;
}
} // namespace Concurso1

namespace DatosConcur {
Resultado ClasificarConcurso(db::Database& pal, const QString& codigo, const Parametros& p,
                             const QString& mcamptoVentana) {
    const QString c = vb::Trim(codigo);
    // A blank code is not an error: the result is ok with nothing classified.
    if (c.isEmpty()) {
        return {};
    }
    return clasificar(pal, c, p, opciones(Variante::DatosConcur), mcamptoVentana);
}
Resultado ClasificarConcurso(ProgramState& state, const QString& codigo,
                             const QString& mcamptoVentana) {
    // The state takes the trimmed code before the check, so a blank one is stored as well.
    state.reloj.ConcursoReloj = vb::Trim(codigo);
    if (state.reloj.ConcursoReloj.isEmpty()) {
        return {};
    }
    return ClasificarConcurso(state.dbPal, codigo, deEstado(state), mcamptoVentana);
}
} // namespace DatosConcur

ResultadoTemporada ReclasificarConcursos(db::Database& pal, const Parametros& p,
                                         const flight::Progreso& progreso) {
    ResultadoTemporada t;
    QStringList codigos;
    // All codes are collected before the first race is classified, so the cursor on concurso is
    // gone when the runs start updating that table.
    for (db::Recordset rs = pal.openRecordset(u"select cocodigo from concurso order by cocodigo"_s);
         !rs.eof(); rs.moveNext()) {
        codigos.append(rs.text(u"cocodigo"_s));
    }
    const Opciones o = opciones(Variante::Reclasificacion);
    // One reading serves the whole season because classifying a race does not change codigo in
    // coldeta.
    const CodigosGuardados guardados = codigosGuardados(pal);
    // The extra step is reported after the last race, so the progress reaches its end even for a
    // season without races.
    flight::Avance avance(progreso, static_cast<int>(codigos.size()) + 1);
    for (const QString& codigo : codigos) {
        const Resultado r = clasificarEn(pal, vb::Trim(codigo), p, o, {}, &guardados);
        ++t.carreras;
        if (!r.ok) {
            // fallidas and errores grow together, so the same index gives a race and its error.
            // The code is added as stored, untrimmed.
            t.fallidas.append(codigo);
            t.errores.append(r.error);
        } else if (!r.clubActual.isEmpty()) {
            // The last race that left a club decides; races without one do not clear it.
            t.clubActual = r.clubActual;
        }
        avance.paso(t.carreras);
    }
    avance.paso(t.carreras + 1);
    return t;
}

ResultadoTemporada ReclasificarConcursos(ProgramState& state, const flight::Progreso& progreso) {
    const ResultadoTemporada t = ReclasificarConcursos(state.dbPal, deEstado(state), progreso);
    if (!t.clubActual.isEmpty()) {
        state.ClubActual = t.clubActual;
    }
    return t;
}

} // namespace clasificacion
