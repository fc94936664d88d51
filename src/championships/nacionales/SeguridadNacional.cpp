/*
 * Scores the season in two passes over two databases: detalle copies the prized national rows of
 * coldeta from pal into naseguridad, and totales describes to hacerTotales how those rows fold
 * into nseguridad1. The second pass reads what the first wrote, in the order it was written, so
 * the detail has to come first. nseguri and nseguri1 run one pass each and load the season's data
 * themselves, while calcularNseguridad loads it once and shares it. The rules choose the optional
 * columns, and both passes must be given the same ones.
 */
#include "championships/nacionales/SeguridadNacional.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/TextosAtados.h"
#include "championships/comun/Totales.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// The pigeons a race counts as sent: five in a class "G" race, else ten.
int enviadaCarrera(const ConcursoTemporada* c) {
    // A code that finds no race arrives here as null and counts ten.
    return c && c->mcampto.trimmed() == u"G"_s ? 5 : 10;
}

ResultadoNacional detalle(db::Database& pal, db::Database& campna, const ReglasNseguridad& r,
                          const DatosTemporada& d, const ProgresoNacional& progreso) {
    ResultadoNacional res;
    const bool velocidad = r.generacion == GeneracionSeguridad::Desde2014;
    // The old rows go first, so running the pass again replaces the detail instead of doubling it.
    campna.execute(u"delete from naseguridad"_s);
    pal.ensureIndex(u"coldeta"_s, QStringList{u"nasofe"_s, u"veinte"_s});
    // The count and the select share this tail, so the total given to progreso speaks of the same
    // rows the loop walks.
    const QString premiadas =
        u" from coldeta where veinte = 'S' and nasofe = 'N' and "_s + flight::condicionLlegada();
    qint64 total = 0;
    if (progreso) {
        db::Reader n = pal.read(u"select count(*)"_s + premiadas);
        total = n.next() ? static_cast<qint64>(n.number(0)) : 0;
    }
    // In the order of the totals: the licence's number first, then its text
    // and the race, so they add the rows up as they were written.
    db::Reader sel =
        pal.read(u"select socio, Club, codigo, provi, coeficiente, velocidad, "
                 u"Distancia, anilla"_s +
                 premiadas + u" order by val(socio), trim(socio), trim(codigo), rowid"_s);
    // Stays empty for the earlier generation; the loop dereferences it only under velocidad, the
    // same condition that fills it.
    std::optional<VelocidadesReferencia> refs;
    if (velocidad) {
        refs.emplace(pal);
    }
    QString alta = u"insert into naseguridad (licencia, club, codigo, modalidad, distancia, "
                   u"puntos, coefe, puesto, anilla, ano, porcentaje, enviada, tanden"_s;
    // The literal 1 is puntos: each row is one prized pigeon, so that column has no mark to bind.
    QString valores = u"?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?"_s;
    if (velocidad) {
        alta += u", puntosv, velocidad, velo1"_s;
        valores += u", ?, ?, ?"_s;
    }
    if (r.provincial) {
        alta += u", Zona, Seguridad"_s;
        valores += u", ?, 0"_s;
    }
    alta += u") values ("_s + valores + u')';
    // One statement for every row; a member's texts and a race's are bound
    // only when they change.
    db::Writer escritor = campna.writer(alta);
    // Positions of the marks in valores, counted from zero and skipping puntos. A column added to
    // alta needs its mark and its entry here at the same place. Resto is 12, the first optional
    // position: with speed the three speed values take 12 to 14 and Zona 15; without speed Zona
    // takes 12.
    enum {
        Licencia,
        Club,
        Codigo,
        Clase,
        Distancia,
        Coef,
        Puesto,
        Anilla,
        Ano,
        Porcentaje,
        Enviada,
        Tanden,
        Resto
    };
    TextosAtados atados(escritor);

    // Needed because licencia starts empty: a first row with a blank licence would equal it and
    // skip the member's set-up.
    bool primero = true;
    QString licencia, club, tanden, zona;
    const SocioTemporada* socio = nullptr;
    ClavesNacionales claves(TablaGrupos::Estandar, r.ano, r.zczs);
    while (sel.next()) {
        const QString lic = sel.text(0).trimmed();
        // Comparing with the previous row is enough, since the select's order keeps the rows of
        // one trimmed licence together.
        if (primero || lic != licencia) {
            primero = false;
            licencia = lic;
            // Every row of a member carries the club of his first result.
            club = sel.text(1);
            socio = d.socio(licencia);
            tanden = socio ? socio->standen : QString();
            zona = d.zona(club);
            // Told once per member, before the clave calls for his races below.
            claves.socio(socio, zona);
        }
        // The whole code: two races sharing their first characters stay apart.
        const QString codigo = sel.text(2).trimmed();
        const ConcursoTemporada* concurso = d.concurso(codigo);
        const int enviada = enviadaCarrera(concurso);
        atados.atar(Licencia, licencia);
        atados.atar(Club, club);
        atados.atar(Codigo, codigo);
        atados.atar(Clase, concurso ? concurso->mcampto.trimmed() : QString());
        escritor.bind(Distancia, sel.number(6));
        escritor.bind(Coef, sel.number(4));
        escritor.bind(Puesto, vb::CLng(sel.number(3)));
        atados.atar(Anilla, sel.text(7));
        // A race that is not found or has no valid date binds a null year, so the previous row's
        // year cannot stay in the shared statement.
        escritor.bind(Ano, concurso && concurso->cofecha.isValid()
                               ? QVariant(concurso->cofecha.year())
                               : QVariant());
        // One pigeon's share of those sent: 10 in a race of ten, 20 in a class "G" race of five.
        escritor.bind(Porcentaje, 100.0 / enviada);
        escritor.bind(Enviada, enviada);
        atados.atar(Tanden, tanden);
        // Walks the optional positions in the order alta gained its columns: speed first, then
        // zone.
        int i = Resto;
        if (velocidad) {
            const PuntosVelocidad pv = refs->puntos(codigo, claves.clave(concurso), sel.number(5));
            escritor.bind(i++, pv.puntos);
            // The speed is stored as read from coldeta; only the scoring above takes it as a
            // number.
            escritor.bind(i++, sel.value(5));
            escritor.bind(i++, pv.velo1);
        }
        if (r.provincial) {
            atados.atar(i++, zona);
        }
        escritor.run();
        ++res.seleccionados;
        ++res.detalle;
        if (progreso) {
            progreso(res.detalle, total);
        }
    }
    return cerrarDetalle(res, refs, claves);
}

// Only fills in the description t; the grouping, adding and writing happen in hacerTotales. The
// column names given as sources must be those detalle writes.
qint64 totales(db::Database& pal, db::Database& campna, const ReglasNseguridad& r,
               const DatosTemporada& d) {
    const Miembros m = leerMiembros(pal, r.ano);
    Totales t;
    t.detalle = u"naseguridad"_s;
    t.totales = u"nseguridad1"_s;
    t.agrupar = AgruparTotales::SeguidasExacta;
    // The detail holds its rows by the licence's number, its text and the
    // race: read as written, without sorting them again.
    t.porClave = false;
    t.primeras = {u"licencia"_s, u"club"_s, u"ano"_s, u"tanden"_s};
    t.vuelos = u"clasif"_s;
    t.carrera = u"codigo"_s;
    t.carreras = u"vuelo"_s;
    // A race's sent pigeons once, at its first row.
    t.sumas = {Suma{.origen = u"enviada"_s, .destino = u"enviada"_s, .porCarrera = true},
               Suma{u"coefe"_s, u"Coefs"_s, 4}};
    // puntosv is written by detalle only for this generation, so it can be summed only here.
    if (r.generacion == GeneracionSeguridad::Desde2014) {
        t.sumas << Suma{
            .origen = u"puntosv"_s, .destino = u"puntostv"_s, .decimales = 2, .cadaPaso = true};
    }
    t.porcentajes = {{u"porcentaje"_s, u"enviada"_s}};
    if (r.provincial) {
        t.fijas = {{u"seguridad"_s, 0}};
    }
    t.zona = ZonaTotales::ClubComoEsta;
    // A pointer to the local m, which outlives the hacerTotales call below.
    t.miembros = &m;
    return hacerTotales(campna, t, d);
}

} // namespace

// Opens no transaction of its own; a caller that needs the pass undone on failure must hold one on
// campna.
ResultadoNacional nseguri(db::Database& pal, db::Database& campna, const ReglasNseguridad& r,
                          const ProgresoNacional& progreso) {
    return detalle(pal, campna, r, leerDatosTemporada(pal), progreso);
}

qint64 nseguri1(db::Database& pal, db::Database& campna, const ReglasNseguridad& r) {
    return totales(pal, campna, r, leerDatosTemporada(pal));
}

ResultadoNacional calcularNseguridad(db::Database& pal, db::Database& campna,
                                     const ReglasNseguridad& r, const ProgresoNacional& progreso) {
    // One load serves both passes, so they work from the same members, clubs and races.
    const DatosTemporada d = leerDatosTemporada(pal);
    db::Transaction t(campna);
    ResultadoNacional res = detalle(pal, campna, r, d, progreso);
    res.totales = totales(pal, campna, r, d);
    // Reached only when both passes have returned; an exception from either leaves before it.
    t.commit();
    return res;
}

} // namespace campeonatos
