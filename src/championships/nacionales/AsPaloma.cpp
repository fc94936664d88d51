/*
 * Chooses the classes and title of an ace-pigeon championship and computes it in two passes. The
 * first copies each counted result into aspalfon under its ring's key; the second adds those rows
 * up per ring into aspalfo1, so it must run after the first. Both share one reading of the
 * season's data and one transaction on campna. The generation in the rules decides how a class is
 * compared and whether speed points are scored.
 */
#include "championships/nacionales/AsPaloma.h"

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

const QString kInsularFondo = u"Campto Nac.Insular As Paloma de Fondo"_s;
const QString kInsularVelocidad = u"Campto Nac.Insular As Paloma Velocidad/Medio Fondo"_s;
const QString kFondo = u"Nacional.As Paloma de Fondo"_s;
const QString kGranFondo = u"Nacional.As Paloma de Gran Fondo"_s;

// An empty list is not the same as no list: it contains no class, so the test in hacerDetalle
// counts no result, while std::nullopt lets each class through.
CampeonatoAsPaloma ninguna(const QString& titulo) {
    return {QStringList{}, titulo};
}

bool desde2014(const ReglasAsPaloma& r) {
    return r.generacion == GeneracionAsPaloma::Desde2014;
}

ResultadoNacional hacerDetalle(db::Database& pal, db::Database& campna, const ReglasAsPaloma& r,
                               const DatosTemporada& d, const ProgresoNacional& progreso) {
    ResultadoNacional res;
    campna.execute(u"delete from aspalfon"_s);
    // The count and the selection share this condition, so the total handed to the progress
    // callback is the number of rows the loop will walk.
    const QString marcas =
        u" from coldeta where veinte = 'S' and nasofe = 'N' and adujov = 'A' and "_s +
        flight::condicionLlegada();
    qint64 total = 0;
    if (progreso) {
        db::Reader n = pal.read(u"select count(*)"_s + marcas);
        total = n.next() ? static_cast<qint64>(n.number(0)) : 0;
    }
    // The order decides which row of a ring is written first, and hacerTotales takes country,
    // licence, club and tandem mark from that row.
    db::Reader sel = pal.read(u"select anilla, pais, socio, club, codigo, coeficiente, provi, "
                              u"distancia, velocidad"_s +
                              marcas + u" order by trim(anilla), codigo"_s);
    // Filled only from 2014. The loop also uses it as the switch for the eleventh value, so it
    // must be set exactly when the insert below names puntosv.
    std::optional<VelocidadesReferencia> refs;
    if (desde2014(r)) {
        refs.emplace(pal);
    }
    // Values are bound by position: eleven from 2014, ten before. A column added here needs its
    // value at the same place in the list p.
    const QString alta = desde2014(r)
                             ? u"insert into aspalfon (pais, anilla, licencia, club, codigo, "
                               u"modalidad, coef, puesto, distancia, tanden, puntosv) "
                               u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s
                             : u"insert into aspalfon (pais, anilla, licencia, club, codigo, "
                               u"modalidad, coef, puesto, distancia, tanden) "
                               u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // Built for both generations because cerrarDetalle takes it, though only the 2014 rules ask it
    // for keys.
    ClavesNacionales claves(TablaGrupos::Estandar, r.ano, r.zczs);
    while (sel.next()) {
        ++res.seleccionados;
        const bool sinAnilla = sel.value(0).isNull();
        const QString anilla = anillaCampeonato(sel.text(0));
        const QString licencia = sel.text(2).trimmed();
        const QString club = sel.text(3);
        const QString codigo = sel.text(4).trimmed();
        const SocioTemporada* socio = d.socio(licencia);
        const ConcursoTemporada* concurso = d.concurso(codigo);
        const QString mcampto = concurso ? concurso->mcampto : QString();
        // From 2014 "Gran Fondo" is compared as "G"; before, the whole trimmed word must equal an
        // entry of the list.
        const QString clase = desde2014(r) ? mcampto.trimmed().left(1) : mcampto.trimmed();
        QString clave;
        if (desde2014(r)) {
            // The member changes from row to row here, as rows come by ring, so he is set again
            // before each key is asked for.
            claves.socio(socio, d.zona(club)); // the zone of the result's club
            clave = claves.clave(concurso);
        }
        // A ring that is none never counts; before 2014 an empty one does.
        const bool hayAnilla = desde2014(r) ? !anilla.isEmpty() : !sinAnilla;
        // A race missing from the season fails first, even when the rules hold no class list and
        // so accept each class.
        const bool cuenta = concurso && hayAnilla && (!r.clases || r.clases->contains(clase));
        if (cuenta) {
            // The order is that of the columns in alta. The earlier generation stores the class
            // untrimmed although it was compared trimmed: " Fondo" counts as "Fondo" and is
            // written with its blank.
            db::Params p{sel.text(1).trimmed(),
                         anilla,
                         licencia,
                         club,
                         codigo,
                         desde2014(r) ? clase : mcampto,
                         redondearDecimales(sel.number(5), 4),
                         vb::CLng(sel.number(6)),
                         vb::Round(sel.number(7)),
                         socio ? socio->standen : QString()};
            if (refs) {
                p << refs->puntos(codigo, clave, sel.number(8)).puntos;
            }
            campna.execute(alta, p);
            ++res.detalle;
        }
        // Rows that did not count are reported too, so the progress reaches the total.
        if (progreso) {
            progreso(res.seleccionados, total);
        }
    }
    return cerrarDetalle(res, refs, claves);
}

// One row per ring, from its detail rows in ring order; a ring's first row
// (the first written) gives its country, licence, club, tandem mark and,
// by the club, its zone.
qint64 hacerTotales(db::Database& campna, const ReglasAsPaloma& r, const DatosTemporada& d) {
    // The detail rows' puntos column gets the number of results per ring; coef is summed to four
    // decimals and distancia to none.
    Totales t;
    t.detalle = u"aspalfon"_s;
    t.totales = u"aspalfo1"_s;
    t.clave = u"anilla"_s;
    t.agrupar = AgruparTotales::SeguidasExacta;
    t.primeras = {u"pais"_s, u"anilla"_s, u"licencia"_s, u"club"_s, u"tanden"_s};
    t.vuelos = u"puntos"_s;
    t.sumas = {Suma{u"coef"_s, u"coef"_s, 4}, Suma{u"distancia"_s, u"distancia"_s, 0}};
    // hacerDetalle fills puntosv only from 2014, so its sum is asked for only then.
    if (desde2014(r)) {
        t.sumas << Suma{u"puntosv"_s, u"puntostv"_s};
    }
    t.zona = ZonaTotales::ClubComoEsta;
    // The qualifier reaches the shared hacerTotales of the namespace instead of this function of
    // the same name.
    return campeonatos::hacerTotales(campna, t, d);
}

} // namespace

CampeonatoAsPaloma campeonatoAsPaloma(GeneracionAsPaloma g, int ano, const QString& tipo,
                                      const QString& boton) {
    const bool peninsular = tipo == u"P"_s;
    // This generation never looks at the season; the year only matters in the branches further
    // down.
    if (g == GeneracionAsPaloma::Desde2014) {
        if (peninsular) {
            if (boton == u"Command37"_s) {
                return {QStringList{u"V"_s}, u"Nacional.As Paloma de Velocidad"_s};
            }
            if (boton == u"Command6"_s) {
                return {QStringList{u"F"_s}, kFondo};
            }
            if (boton == u"Command7"_s) {
                return {QStringList{u"G"_s}, kGranFondo};
            }
            return ninguna(kTituloAsPaloma.toString());
        }
        if (boton == u"Command6"_s) {
            return {QStringList{u"V"_s, u"M"_s}, kInsularVelocidad};
        }
        if (boton == u"Command7"_s) {
            return {QStringList{u"F"_s}, kInsularFondo};
        }
        // No list at all: this button counts races of each class, under the same title as
        // Command7.
        if (boton == u"Command37"_s) {
            return {std::nullopt, kInsularFondo};
        }
        return ninguna(kInsularFondo);
    }
    // Here neither type nor button matters. The entries are whole words because the earlier
    // generation compares the whole class.
    if (ano < 2010) {
        return {QStringList{u"Fondo"_s, u"Gran Fondo"_s}, kTituloAsPaloma.toString()};
    }
    if (peninsular) {
        if (boton == u"Command6"_s) {
            return {QStringList{u"F"_s}, kFondo};
        }
        if (boton == u"Command7"_s) {
            return {QStringList{u"G"_s}, kGranFondo};
        }
        return ninguna(kGranFondo);
    }
    if (boton == u"Command6"_s) {
        return {QStringList{u"V"_s, u"M"_s}, kInsularVelocidad};
    }
    if (boton == u"Command7"_s) {
        return {QStringList{u"F"_s}, kInsularFondo};
    }
    return ninguna(kInsularFondo);
}

ReglasAsPaloma reglasAsPaloma(GeneracionAsPaloma g, int ano, const QString& tipo,
                              const QString& boton) {
    // The values follow the order of the struct's fields. The zone setting starts as an empty
    // QVariant.
    return {g, ano, campeonatoAsPaloma(g, ano, tipo, boton).clases, QVariant()};
}

ResultadoNacional calcularAsPaloma(db::Database& pal, db::Database& campna, const ReglasAsPaloma& r,
                                   const ProgresoNacional& progreso) {
    // Both passes use this one reading, and the member and race pointers in hacerDetalle come from
    // it, so it must outlive them.
    const DatosTemporada d = leerDatosTemporada(pal);
    db::Transaction t(campna);
    ResultadoNacional res = hacerDetalle(pal, campna, r, d, progreso);
    res.totales = hacerTotales(campna, r, d);
    // Reached only when both passes have finished; an exception in either leaves the two tables as
    // they were.
    t.commit();
    return res;
}

} // namespace campeonatos
