/*
 * Scores the territorial team in memory and turns it into report rows; the database is only read.
 * leerEquipoNacional makes the places, calcularEquipoTerritorial fills their figures through
 * calcularSocioTerritorial, and the two row builders print them. The figures must be computed
 * before the rows are built, because both prints copy them from the places and a team just read
 * still holds zeros. The same generation has to be passed at each step, since it decides the
 * team's order, its national licences and whether points exist.
 */
#include "championships/nacionales/Territorial.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Results of national races over this distance count.
constexpr double kDistanciaMinima = 200000;

// Rounds only for the prints; the places keep the unrounded sum, so the team's total gathers no
// rounding.
double dosDecimales(double v) {
    return redondearDecimales(v, 2);
}

} // namespace

EquipoNacional leerEquipoNacional(db::Database& pal, GeneracionTerritorial g) {
    const bool desde2014 = g == GeneracionTerritorial::Desde2014;
    EquipoNacional e;
    // The order decides who gets a place: of seven rows, the last two in this order become
    // sobrantes.
    db::Reader r = pal.read(desde2014 ? u"select licencia, socio, licnac from eterritorial "
                                        u"order by licencia"_s
                                      : u"select licencia, socio, licnac from eterritorial "
                                        u"order by rowid"_s);
    while (r.next()) {
        // Goes on reading instead of stopping, so the notice can name each licence left out.
        if (e.puestos.size() == kPuestosTerritorial) {
            e.sobrantes << r.text(0).trimmed();
            continue;
        }
        PuestoEquipo p;
        // Kept untrimmed for the exact lookup in socios below; the later calculations trim their
        // own copy.
        p.licencia = r.text(0);
        p.nombre = r.text(1);
        p.licnac = r.text(2);
        e.puestos.append(p);
    }
    if (desde2014) {
        // The national licence is the member's, found by the licence as stored.
        for (PuestoEquipo& p : e.puestos) {
            db::Reader s =
                pal.read(u"select licnac from socios where slicencia = ?"_s, {p.licencia});
            // Replaces the number read from eterritorial even when no member is found, which
            // leaves it empty.
            p.licnac = s.next() ? s.text(0) : QString();
        }
    }
    return e;
}

void calcularSocioTerritorial(db::Database& pal, const DatosTemporada& d,
                              VelocidadesReferencia& refs, GeneracionTerritorial g, int ano,
                              const QVariant& zczs, PuestoEquipo& p) {
    // Cleared before the empty-licence return, so computing again does not add to old figures and
    // a blank place ends at 0.
    p.punt = 0;
    p.punti = 0;
    p.coeft = 0;
    const QString licencia = p.licencia.trimmed();
    if (licencia.isEmpty()) {
        return;
    }
    const bool desde2014 = g == GeneracionTerritorial::Desde2014;
    const SocioTemporada* socio = d.socio(licencia);
    ClavesNacionales claves(TablaGrupos::Estandar, ano, zczs);
    // An unknown licence gives a null member and an empty zone; his results are still read and
    // counted.
    claves.socio(socio, socio ? d.zona(socio->grupos.sclub).trimmed() : QString());
    db::Reader r = pal.read(u"select codigo, velocidad, distancia, desid, coeficiente from "
                            u"coldeta where veinte = 'S' and nasofe = 'N' and trim(socio) = ? "
                            u"and "_s +
                                flight::condicionLlegada() + u" order by socio, codigo"_s,
                            {licencia});
    while (r.next()) {
        // The limit itself is out: 200000 m is skipped and 200001 m counts. A designation other
        // than exactly "D" is skipped as well.
        if (!(r.number(2) > kDistanciaMinima) || r.text(3) != u"D"_s) {
            continue;
        }
        ++p.punt;
        p.coeft += r.number(4);
        if (desde2014) {
            const QString codigo = r.text(0).trimmed();
            // The race code and the member's key for that race choose the reference speed; only
            // the points of the answer are kept here.
            p.punti += refs.puntos(codigo, claves.clave(d.concurso(codigo)), r.number(1)).puntos;
        }
    }
}

// Loads the season's data and the reference speeds once for the whole team, then adds up each
// place as soon as it is computed. The team's sums start again from zero on each call.
void calcularEquipoTerritorial(db::Database& pal, GeneracionTerritorial g, int ano,
                               const QVariant& zczs, EquipoNacional& e,
                               const std::function<void(int)>& antes) {
    const DatosTemporada d = leerDatosTemporada(pal);
    VelocidadesReferencia refs(pal);
    e.puntt = 0;
    e.puntti = 0;
    e.coeftt = 0;
    for (int i = 0; i < e.puestos.size(); ++i) {
        if (antes) {
            // The position counts from 0 and is told before the work, so a caller can show who is
            // being computed.
            antes(i);
        }
        PuestoEquipo& p = e.puestos[i];
        calcularSocioTerritorial(pal, d, refs, g, ano, zczs, p);
        e.puntt += p.punt;
        e.puntti += p.punti;
        e.coeftt += p.coeft;
    }
}

QString textoCoefTerritorial(double coef) {
    // A coefficient of 12 comes out as four spaces and "12".
    return vb::Format(coef, u"@@@@@@"_s);
}

QString coefPuesto(const PuestoEquipo& p) {
    // Decided by the count, not by the sum: a member with counted results whose coefficients add
    // up to 0 still gets the padded text.
    return p.punt == 0 ? u"0"_s : textoCoefTerritorial(p.coeft);
}

QString avisoSobrantes(const QStringList& licencias) {
    return u"El equipo tiene m\u00e1s de %1 socios; no se cuentan: %2"_s.arg(kPuestosTerritorial)
        .arg(licencias.join(u", "_s));
}

QList<FilaInforme> filasResumenTerritorial(const EquipoNacional& e, GeneracionTerritorial g,
                                           const QString& titulo, const QString& ano,
                                           const QString& fede) {
    const bool desde2014 = g == GeneracionTerritorial::Desde2014;
    // A copy, so the blank places added for the print do not reach the caller's team.
    QList<PuestoEquipo> puestos = e.puestos;
    // A team of three prints five rows, the last two with empty texts and zero figures.
    while (desde2014 && puestos.size() < kPuestosTerritorial) {
        puestos.append(PuestoEquipo{});
    }
    QList<FilaInforme> filas;
    for (const PuestoEquipo& p : puestos) {
        FilaInforme f = {{u"lsocio"_s, p.licnac},
                         {u"socio"_s, p.nombre},
                         {u"puntos"_s, vb::CStr(p.punt)},
                         {u"Coef"_s, coefPuesto(p)},
                         {u"titulo"_s, titulo.trimmed()},
                         {u"a\u00f1o"_s, ano},
                         {u"fede"_s, fede}};
        // The earlier generation's rows have no puntosti field at all, rather than one holding 0.
        if (desde2014) {
            f.append({u"puntosti"_s, dosDecimales(p.punti)});
        }
        filas.append(f);
    }
    return filas;
}

// Reads the results again instead of reusing those that were scored, because the places keep only
// sums. Each row repeats its member's totals, puntost and coeft, beside the result's own figures.
QList<FilaInforme> filasRevisionTerritorial(db::Database& pal, const EquipoNacional& e,
                                            GeneracionTerritorial g, const QString& titulo,
                                            const QString& ano, const QString& fede) {
    const bool desde2014 = g == GeneracionTerritorial::Desde2014;
    const DatosTemporada d = leerDatosTemporada(pal);
    QList<FilaInforme> filas;
    // Counted by index because orden is the place number: if the second place is blank, the rows
    // carry 1 and then 3.
    for (int i = 0; i < e.puestos.size(); ++i) {
        const PuestoEquipo& p = e.puestos[i];
        const QString licencia = p.licencia.trimmed();
        if (licencia.isEmpty()) {
            continue;
        }
        QString sclub, licnac, zona, nclub;
        db::Reader s =
            pal.read(u"select sclub, licnac from socios where trim(slicencia) = ?"_s, {licencia});
        // A member or club that is not found leaves its texts empty; his results are still listed.
        if (s.next()) {
            sclub = s.text(0);
            licnac = s.text(1);
            db::Reader c = pal.read(u"select czona, cnombrea from club where trim(ccodigo) = ?"_s,
                                    {sclub.trimmed()});
            if (c.next()) {
                zona = c.text(0).trimmed();
                nclub = c.text(1).trimmed();
            }
        }
        // The distance is not tested here: a designated result of 150000 m is printed, though
        // puntost and coeft do not include it.
        db::Reader r = pal.read(u"select codigo, coeficiente, anilla, provi, velocidad, desid "
                                u"from coldeta where veinte = 'S' and nasofe = 'N' and "
                                u"desid = 'D' and trim(socio) = ? and "_s +
                                    flight::condicionLlegada() + u" order by socio, codigo"_s,
                                {licencia});
        while (r.next()) {
            // Kept as stored, because the winner's lookup below compares it with the untrimmed
            // column.
            const QString codigo = r.text(0);
            const ConcursoTemporada* k = d.concurso(codigo);
            // A race missing from the season's data counts 0 pigeons here, and its name, class and
            // date print empty.
            const double palc = k ? k->copalomas : 0;
            FilaInforme f = {{u"lsocio"_s, licnac},
                             {u"socio"_s, p.nombre},
                             {u"club"_s, sclub},
                             {u"puntos"_s, u"1"_s},
                             {u"Coef"_s, vb::Format(r.number(1), u"0.0000"_s)},
                             {u"titulo"_s, titulo.trimmed()},
                             {u"a\u00f1o"_s, ano},
                             {u"fede"_s, fede},
                             {u"anilla"_s, r.text(2)},
                             {u"puesto"_s, r.value(3)},
                             {u"zona"_s, zona},
                             {u"nclub"_s, nclub},
                             {u"codigo"_s, codigo},
                             {u"modalidad"_s, k ? k->mcampto : QString()},
                             {u"30cien"_s, treintaCien(palc, 30.0)},
                             {u"palc"_s, static_cast<qint64>(vb::Round(palc))},
                             {u"ncodigo"_s, k ? k->conombre : QString()},
                             {u"fecconc"_s, k ? fecha(k->cofecha) : QString()},
                             {u"puntost"_s, p.punt},
                             {u"coeft"_s, p.coeft},
                             {u"orden"_s, i + 1}};
            if (desde2014) {
                double puntos = 0;
                if (r.text(5) == u"D"_s) {
                    // The reference is the race's row with provi 1, whereas punti was summed
                    // against the reference of the member's group. The puntosi of a member's rows
                    // therefore need not add up to his puntosti.
                    db::Reader w =
                        pal.read(u"select velocidad from coldeta where veinte = 'S' "
                                 u"and nasofe = 'N' and codigo = ? and provi = 1 and "_s +
                                     flight::condicionLlegada(),
                                 {codigo});
                    // Without a winner's row the result is still printed, with 0 points.
                    if (w.next()) {
                        puntos = puntosVelocidad(r.number(4), w.number(0)).puntos;
                    }
                }
                f.append({u"puntosti"_s, dosDecimales(p.punti)});
                f.append({u"puntosi"_s, puntos});
            }
            filas.append(f);
        }
    }
    return filas;
}

} // namespace campeonatos
