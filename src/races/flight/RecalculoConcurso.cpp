/*
 * Recomputes the stored rows of a whole race in one transaction. Clubs and members are loaded into
 * hash tables, then the race's rows into memory, where each takes its member's club and is
 * counted. The counts go into the race's palclub rows, whose times are read back as the timing of
 * each club. Only then is each row computed and written, with the work that depends on member and
 * club shared by neighbouring rows. The order matters: pigeon counts and club conditions must be
 * complete before the first row is written.
 */
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace flight {

ParametrosRecalculo parametrosRecalculo(const ProgramState& state, const QString& codigo) {
    ParametrosRecalculo p;
    p.codigo = codigo;
    // Without a configuration row the season stays 0, and the Recalculo rule then gives no group
    // keys.
    if (state.rsConfig.isOpen() && !state.rsConfig.eof()) {
        p.ano = static_cast<int>(vb::Val(state.rsConfig.text(u"confano"_s)));
        p.comunidad = state.rsConfig.text(u"comunidad"_s);
        p.zczs = state.rsConfig.text(u"zczs"_s);
    }
    p.federacion = esInstalacionFederacion(state);
    return p;
}

QString mensajeClubSinCondiciones(const QString& club) {
    return u"Falta las condiciones del Club "_s + club;
}

namespace {

// ntipo decides how a federation reads a licence, czona is the zone put in front of the group
// letters.
struct Club {
    QString ntipo;
    QString czona;
};

struct Socio {
    QString sclub;
    double sordenada = 0;
    double sabcisa = 0;
    SocioGrupos grupos;
};

struct Condiciones {
    db::Bookmark marca;
    QString cesta;
    QString remar;
};

// A race row as the run reads it, and what it will write.
struct Fila {
    qint64 rid = 0;
    QString socio, club, anilla, comprobacion, dia, cesta, nreloj;
    QString claveSocio; // claveTexto(socio)
    // Kept as a variant so that a null can be told from an empty text when the row is written
    // back.
    QVariant desigc;
    double desviacion1 = 0, desviacion2 = 0, distancia = 0;
};

struct Carrera {
    // Holds only the race's own times at first; cesta and remar are filled in on a copy for each
    // club.
    HorarioConcurso horario;
    QString mcampto, nsector, conasofe, coadujov;
    double coordenada = 0, coabcisa = 0;
};

Carrera leerCarrera(db::Database& pal, const QString& codigo) {
    db::Recordset rs = pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    // A missing race stops the run by exception, which the caller turns into a failed result
    // before anything has been written.
    if (rs.eof()) {
        throw db::Error(db::Error::NoCurrentRecord, u"No existe el Concurso "_s + codigo);
    }
    Carrera c;
    c.horario.suelta = rs.text(u"cosuelta"_s);
    c.horario.amanecer = rs.text(u"coamanecer"_s);
    c.horario.atardecer = rs.text(u"coatardecer"_s);
    c.horario.dias = rs.number(u"codias"_s);
    c.mcampto = rs.text(u"mcampto"_s);
    c.nsector = rs.text(u"nsector"_s);
    c.conasofe = rs.text(u"conasofe"_s);
    c.coadujov = rs.text(u"coadujov"_s);
    c.coordenada = rs.number(u"coordenada"_s);
    c.coabcisa = rs.number(u"coabcisa"_s);
    return c;
}

// The licence a federation looks a member up by: in an ordinary club a
// licence that is no number loses its letter, and the dash after it.
QString claveLicencia(const QString& socio, bool federacion, const Club* club) {
    const QString lic = vb::Trim(socio);
    // Without a federation, or with a club that is not in the table, the trimmed licence is used
    // whole.
    if (federacion && club != nullptr && club->ntipo.startsWith(u'N') && !vb::IsNumeric(lic)) {
        // Positions count from 1 here. "A-1234" and "A1234" both give "1234".
        return vb::Mid(lic, 2, 1) == u"-" ? vb::Mid(lic, 3) : vb::Mid(lic, 2);
    }
    return lic;
}

} // namespace

namespace Concurso1 {

// Gets its speed from working in memory: each table is read once, and the rows are then written
// one by one by rowid. Any exception, also one from reading an arrival, gives up the whole run and
// not just the row.
ResultadoRecalculo ActualizarConcurso(db::Database& pal, const ParametrosRecalculo& p,
                                      const Progreso& progreso) {
    ResultadoRecalculo r;
    db::Transaction t(pal);
    try {
        const Carrera carrera = leerCarrera(pal, p.codigo);

        QHash<QString, Club> clubes;
        for (db::Reader rs = pal.read(u"select ccodigo, ntipo, czona from club"_s); rs.next();) {
            const QString k = claveTexto(rs.text(0));
            // Codes that differ only in case or trailing blanks share a key, and the first one
            // read wins.
            if (!clubes.contains(k)) {
                clubes.insert(k, {rs.text(1), rs.text(2)});
            }
        }
        // Once filled, this table must not change: the run keeps pointers to its entries, both for
        // the member of a row and for the groups passed to CalcularGruposSocio.
        QHash<QString, Socio> socios;
        for (db::Reader rs = pal.read(u"select slicencia, sordenada, sabcisa, "_s +
                                      columnasSocioGrupos() + u" from socios"_s);
             rs.next();) {
            const QString k = claveTexto(vb::Trim(rs.text(0)));
            if (!socios.contains(k)) {
                socios.insert(
                    k, {rs.text(u"sclub"_s), rs.number(1), rs.number(2), leerSocioGrupos(rs)});
            }
        }

        // Members and basket counts: each row's member gives it its club.
        // The rows come member by member, so a member is looked up once for
        // its run of rows.
        std::vector<Fila> leidas;
        // Rows of the race by claveSocio. The total of a member is known only after the last row
        // is read, so palenv is taken from here in the later loop.
        QHash<QString, int> porSocio;
        {
            db::Reader filas = pal.read(
                u"select rowid as rid, socio, club, anilla, comprobacion, dia, cesta, nreloj, "
                u"desigc, desviacion1, desviacion2, distancia from coldeta where codigo = ? "
                u"order by club, socio"_s,
                {p.codigo});
            QString socioAnterior;
            const Socio* socioFila = nullptr;
            QString clave;
            bool primera = true;
            while (filas.next()) {
                Fila f;
                f.rid = filas.value(0).toLongLong();
                f.socio = filas.text(1);
                f.club = filas.text(2);
                f.anilla = filas.text(3);
                f.comprobacion = filas.text(4);
                f.dia = filas.text(5);
                f.cesta = filas.text(6);
                f.nreloj = filas.text(7);
                f.desigc = filas.value(8);
                f.desviacion1 = filas.number(9);
                f.desviacion2 = filas.number(10);
                f.distancia = filas.number(11);
                // The flag is needed for a first row with an empty licence, which would otherwise
                // equal the initial socioAnterior and skip the lookup.
                if (primera || f.socio != socioAnterior) {
                    primera = false;
                    socioAnterior = f.socio;
                    clave = claveTexto(f.socio);
                    // The licence is looked up as stored, without claveLicencia. For a federation
                    // a row may therefore keep its stored club here and still find its member in
                    // the later loop.
                    const auto s = socios.constFind(claveTexto(vb::Trim(f.socio)));
                    socioFila = s != socios.cend() ? &*s : nullptr;
                }
                f.claveSocio = clave;
                if (socioFila != nullptr) {
                    // The new club replaces the stored one before the tallies are made, so counts,
                    // conditions and the written row all refer to the same club.
                    f.club = socioFila->sclub;
                }
                ++porSocio[clave];
                leidas.push_back(std::move(f));
            }
        }
        const int total = static_cast<int>(leidas.size());
        r.filas = total;
        const bool vaciarDesigc = p.ano > 2017 && p.comunidad != u"Brezalia";

        // Club tallies into the race's conditions; a club without any gets a new row.
        struct Tally {
            QString club;
            QSet<QString> socios;
            int palomas = 0;
        };
        // The hash has no order of its own; this list keeps the clubs as they were met, and new
        // palclub rows are added in that order.
        QList<QString> ordenClubes;
        QHash<QString, Tally> tallies;
        {
            QString clubAnterior;
            Tally* t = nullptr;
            for (const Fila& f : leidas) {
                // An insert may move the entries of the hash, so the pointer is taken again after
                // every lookup and is only used until the club changes.
                if (t == nullptr || f.club != clubAnterior) {
                    clubAnterior = f.club;
                    const QString club = vb::Trim(f.club);
                    const QString k = claveTexto(club);
                    auto it = tallies.find(k);
                    if (it == tallies.end()) {
                        it = tallies.insert(k, {club, {}, 0});
                        ordenClubes.append(k);
                    }
                    t = &*it;
                }
                // A set counts a member once however many rows he has: five rows of two licences
                // give 2 members and 5 pigeons.
                t->socios.insert(f.claveSocio);
                ++t->palomas;
            }
        }
        QHash<QString, Condiciones> condiciones;
        {
            db::Recordset pc = pal.openRecordset(
                u"select * from palclub where pcccodigo = ? order by pcclub"_s, {p.codigo});
            QHash<QString, db::Bookmark> porClub;
            for (; !pc.eof(); pc.moveNext()) {
                const QString k = claveTexto(vb::Trim(pc.text(u"pcclub"_s)));
                // With several rows for the same club the first one is the one updated, and its
                // times are also the ones used below.
                if (!porClub.contains(k)) {
                    porClub.insert(k, pc.bookmark());
                }
            }
            // Only clubs with rows in this race are touched. An existing row keeps its times and
            // gets new counts; palclub rows of other clubs stay as they are.
            for (const QString& k : ordenClubes) {
                const Tally& t = tallies[k];
                if (const auto b = porClub.constFind(k); b != porClub.cend()) {
                    pc.setBookmark(*b);
                    pc.edit();
                } else {
                    pc.addNew();
                    pc.setValue(u"pcccodigo"_s, p.codigo);
                    pc.setValue(u"pcclub"_s, t.club);
                    pc.setValue(u"pctice"_s, u"10:00"_s);
                    pc.setValue(u"pcrema"_s, u"48:00"_s);
                }
                pc.setValue(u"pcnsocio"_s, static_cast<int>(t.socios.size()));
                pc.setValue(u"pcpaloma"_s, t.palomas);
                pc.update();
            }
            // Reads the set again from the start, so that the rows just added bring their times
            // too.
            pc.requery();
            for (; !pc.eof(); pc.moveNext()) {
                const QString k = claveTexto(pc.text(u"pcclub"_s));
                if (!condiciones.contains(k)) {
                    condiciones.insert(k, {{}, pc.text(u"pctice"_s), pc.text(u"pcrema"_s)});
                }
            }
        }

        // Each row computed and written once, by one of two prepared updates.
        const QString llegada =
            u"update coldeta set palenv = ?, club = ?, desigc = ?, anilla = ?, comprobacion = ?, "
            u"dia = ?, cesta = ?, grupon = ?, grupor = ?, grupos = ?, distancia = ?, "
            u"velocidad = ?, tireal = ?, nasofe = ?, adujov = ?, mcampto = ? where rowid = ?"_s;
        // Takes the same parameters in the same order as the update for arrivals, so one list
        // serves both. The extra columns are reset by constants, which clears the results a row
        // may hold from an earlier arrival.
        const QString sinLlegada =
            u"update coldeta set palenv = ?, club = ?, desigc = ?, anilla = ?, comprobacion = ?, "
            u"dia = ?, cesta = ?, grupon = ?, grupor = ?, grupos = ?, distancia = ?, "
            u"velocidad = ?, tireal = ?, nasofe = ?, adujov = ?, mcampto = ?, veinte = '', "
            u"coeficiente = 0, provi = 0, desid = '', desip = '', desir = '' where rowid = ?"_s;
        // Results shared by a run of rows with the same licence and club. Rows out of order would
        // only cost repeated work, since both texts are compared before reuse.
        struct Miembro {
            QString socioFila, clubFila;
            const Socio* socio = nullptr;
            Grupos grupos;
            MinutosConcurso horas;
            int palenv = 0;
        } miembro;
        bool hayMiembro = false;
        // The extra step stands for storing the row count and the commit, so the bar is not full
        // until the changes are kept.
        Avance avance(progreso, total + 1);
        for (int i = 0; i < total; ++i) {
            Fila& f = leidas[static_cast<size_t>(i)];
            QVariant desigc = f.desigc;
            if (vaciarDesigc && desigc.isNull()) {
                desigc = QString();
            }
            QString anilla = f.anilla;
            // Only a dash in fourth place is taken out: "008-4711" becomes "0084711", while
            // "08-4711" stays.
            if (vb::Mid(anilla, 4, 1) == u"-") {
                anilla = vb::Trim(vb::Left(anilla, 3) + vb::Mid(anilla, 5));
            }
            QString dia = f.dia;
            // A blank form of the arrival becomes an empty text, which is what the later test for
            // an arrival relies on; the day is emptied with it.
            if (flight::sinLlegada(f.comprobacion)) {
                f.comprobacion.clear();
                dia.clear();
            }
            const QString cesta = vb::Trim(f.cesta).isEmpty() ? u"0"_s : f.cesta;

            // What follows from the row's member and club alone is worked
            // out once for each run of rows of the same member.
            if (!hayMiembro || f.socio != miembro.socioFila || f.club != miembro.clubFila) {
                hayMiembro = true;
                miembro.socioFila = f.socio;
                miembro.clubFila = f.club;
                const QString clubFila = vb::Trim(f.club);
                const auto club = clubes.constFind(claveTexto(clubFila));
                const Club* c = club != clubes.cend() ? &*club : nullptr;
                const auto s =
                    socios.constFind(claveTexto(vb::Trim(claveLicencia(f.socio, p.federacion, c))));
                miembro.socio = s != socios.cend() ? &*s : nullptr;

                // conasofe is left empty because the Recalculo rule does not read it.
                EntradaGrupos e;
                e.ano = p.ano;
                e.mcampto = carrera.mcampto;
                e.nsector = carrera.nsector;
                e.zczs = p.zczs;
                if (miembro.socio != nullptr) {
                    e.socio = &miembro.socio->grupos;
                    // The zone belongs to the member's own club, which can differ from the row's
                    // club when the first lookup did not find the member.
                    if (const auto zc = clubes.constFind(claveTexto(miembro.socio->sclub));
                        zc != clubes.cend()) {
                        e.zonaClub = zc->czona;
                    }
                }
                // A licence without a member gives three empty keys, and these replace whatever
                // the row held.
                miembro.grupos = CalcularGruposSocio(ReglaGrupos::Recalculo, e);

                // A copy, so that one club's times do not carry over to the next member.
                HorarioConcurso h = carrera.horario;
                if (const auto cond = condiciones.constFind(claveTexto(clubFila));
                    cond != condiciones.cend()) {
                    h.cesta = cond->cesta;
                    h.remar = cond->remar;
                } else {
                    h.cesta = u"12:00"_s;
                    h.remar = u"48:00"_s;
                }
                miembro.horas = prepararHorasConcurso(h);
                miembro.palenv = porSocio.value(f.claveSocio);
            }
            const Socio* socio = miembro.socio;
            const Grupos& g = miembro.grupos;

            // The stored distance stands unless the member is known and both loft coordinates are
            // above 0.
            double distancia = f.distancia;
            if (socio != nullptr && socio->sordenada > 0 && socio->sabcisa > 0) {
                // Straight-line distance in the unit of the coordinates: differences of 3000 and
                // 4000 give 5000. It is not cut to whole metres here, as ActualizarSocio does.
                distancia = std::hypot(carrera.coordenada - socio->sordenada,
                                       carrera.coabcisa - socio->sabcisa);
            }
            double tireal = 0;
            double velocidad = 0;
            const bool llego = !f.comprobacion.isEmpty();
            if (llego) {
                double minutos = 0;
                try {
                    minutos = minutosLlegada(f.comprobacion, LecturaLlegada::Estricta);
                } catch (const vb::Error&) {
                    // The error is thrown again with the arrival text and the ring, so that the
                    // message points to the row that stopped the run.
                    throw vb::Error(vb::Error::TypeMismatch,
                                    u"hora de llegada \"%1\" de la anilla %2"_s.arg(
                                        f.comprobacion, vb::Trim(f.anilla)));
                }
                const Vuelo v = calcularVuelo(
                    miembro.horas, minutos, f.dia,
                    desviacionDelReloj(f.nreloj, f.desviacion1, f.desviacion2), distancia);
                tireal = v.tiempoGuardado;
                velocidad = v.velocidadGuardada;
                // Such a row is still written as an arrival; the count only feeds the closing
                // notice.
                if (v.tiempoNoPositivo) {
                    ++r.tiemposNoPositivos;
                }
            }
            pal.execute(llego ? llegada : sinLlegada,
                        {miembro.palenv, f.club, desigc, anilla, f.comprobacion, dia, cesta, g.n,
                         g.r, g.s, distancia, velocidad, tireal, carrera.conasofe, carrera.coadujov,
                         carrera.mcampto, f.rid});
            avance.paso(i + 1);
        }

        pal.execute(u"update concurso set copalreales = ? where cocodigo = ?"_s, {total, p.codigo});
        t.commit();
        avance.paso(total + 1);
    } catch (const std::exception& e) {
        // The partial result is dropped, so a failed run reports no rows or counts from before the
        // error.
        return recalculoFallido(e);
    }
    return r;
}

} // namespace Concurso1

} // namespace flight
