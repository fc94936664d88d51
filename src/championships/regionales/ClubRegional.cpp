/*
 * Builds the club championship in steps over shared work tables: crvelor gets a row per member and
 * race, crvelo1 the members that count for a club in a race, crvelo one total per club.
 * calcularClub runs the steps in that order inside a transaction; with equipos set it stops at
 * crvelo1, which then holds totals per member. The reading functions and the revision rows draw on
 * crvelo1 and crvelo, so they show whatever the last run left there.
 */
#include "championships/regionales/ClubRegional.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/PeorVuelo.h"
#include "championships/comun/SinFilas.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace campeonatos {

int sociosQuePuntuan(const QVariant& csp) {
    if (csp.isNull()) {
        return 0;
    }
    // Fractions are cut, so 3.7 gives 3 and 0.5 gives 0; negative values and anything from one
    // million up also give 0, which keeps the cast to int in range.
    const double n = vb::Val(csp.toString());
    return n > 0 && n < 1e6 ? static_cast<int>(std::floor(n)) : 0;
}

namespace {

// One member's result in one race.
struct Resultado {
    QString licencia, club, codigo, modalidad;
    double distancia = 0, coef = 0, puntosv = 0;
    qint64 puntos = 0;
    int ano = 0;
};

} // namespace

void hacerDetalleClub(db::Database& pal, db::Database& campre, const EntradaClub& e,
                      const DatosTemporada& temporada, const ProgresoClub& progreso) {
    db::Transaction tr(campre);
    campre.execute(u"delete from crvelor"_s);
    const QString ambito = e.clase.trimmed();
    // The arrivals of the kind, prized or not.
    const QString desde =
        u" from coldeta where trim(nasofe) = ? and "_s + flight::condicionLlegada();
    // The extra count query runs when somebody listens to the progress; otherwise total stays 0
    // and is not used.
    qint64 total = 0;
    if (progreso) {
        db::Reader n = pal.read(u"select count(*)"_s + desde, {ambito});
        total = n.next() ? n.value(0).toLongLong() : 0;
    }
    // The nested loops below take a run of equal socio and codigo as one result, so the order must
    // keep those rows together; otherwise one race would give several rows.
    db::Reader r = pal.read(u"select socio, club, codigo, desid, desip, coeficiente, velocidad, "
                            u"distancia"_s +
                                desde + u" order by socio, codigo, velocidad"_s,
                            {ambito});
    VelocidadesReferencia referencias(pal, columnaClaveRegional(ambito));
    const QString insertar =
        u"insert into crvelor (licencia, club, codigo, modalidad, distancia, puntos, coef, ano, "
        u"puntosv) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    qint64 leidas = 0;
    const auto avanzar = [&] {
        ++leidas;
        if (progreso) {
            progreso(leidas, total);
        }
    };
    bool hay = r.next();
    while (hay) {
        const QString licencia = r.text(0).trimmed();
        const QString club = r.text(1);
        const SocioTemporada* socio = temporada.socio(licencia);
        // A member marked S in ecrclub is still walked row by row, because the cursor and the
        // progress must move on; just the insert is skipped. The team championship ignores the
        // mark.
        const bool excluido = !e.equipos && socio != nullptr && socio->ecrclub.trimmed() == u"S"_s;
        // The group key of the member's previous race is handed to claveResultado for the next
        // one; it starts empty for each member.
        QString anterior;
        while (hay && r.text(0).trimmed() == licencia) {
            Resultado f;
            f.licencia = licencia;
            f.club = club;
            f.codigo = r.text(2).trimmed();
            const ConcursoTemporada* concurso = temporada.concurso(f.codigo);
            const QString edad = concurso ? concurso->coadujov.trimmed() : QString();
            f.modalidad = concurso ? concurso->mcampto.trimmed() : QString();
            if (f.modalidad.isEmpty()) {
                f.modalidad = u" "_s;
            }
            f.ano = concurso && concurso->cofecha.isValid() ? concurso->cofecha.year() : 0;
            EntradaClave ec =
                entradaRegional(temporada, socio, concurso ? concurso->mcampto : QString(),
                                concurso ? concurso->nsector : QString(), e.ano, e.zczs, ambito);
            // The zone comes from the club of the member's first row, even if a later row names
            // another club; the stored rows carry that same club.
            ec.czona = temporada.zona(club); // the club of his first row
            const QString clave = claveResultado(
                e.equipos ? TablaGrupos::Equipo : TablaGrupos::Regional, ec, anterior);
            anterior = clave;
            const double mejor = referencias.referencia(f.codigo, clave);
            while (hay && r.text(0).trimmed() == licencia && r.text(2).trimmed() == f.codigo) {
                // Which designation counts depends on the race: one marked A needs D in desid, one
                // marked J needs P in desip. A race unknown to the season has an empty edad and
                // scores nothing.
                const bool puntua = (edad == u"A"_s && r.text(3).trimmed() == u"D"_s) ||
                                    (edad == u"J"_s && r.text(4).trimmed() == u"P"_s);
                if (puntua) {
                    // Three scoring pigeons with coefficients 1.5, 2 and 2.5 give 3 points and a
                    // coefficient sum of 6. Without a reference speed these two still grow and the
                    // speed points alone stay at 0.
                    f.puntos += 1;
                    f.coef += r.number(5);
                    if (mejor > 0) {
                        f.puntosv += puntosVelocidad(r.number(6), mejor).puntos;
                    }
                }
                // Overwritten on each row, so the distance of the last pigeon read is kept.
                f.distancia = r.number(7);
                avanzar();
                hay = r.next();
            }
            // A race with no scoring pigeon is stored too, with zeros, so it still stands as a
            // race of the member.
            if (!excluido) {
                campre.execute(insertar, {f.licencia, f.club, f.codigo, f.modalidad, f.distancia,
                                          f.puntos, f.coef, f.ano, f.puntosv});
            }
        }
    }
    if (e.equipos) {
        marcarPeorVuelo(campre, u"crvelor"_s,
                        PeorVuelo{.ajuste = e.quitar,
                                  .casilla = true,
                                  .vuelo = 10,
                                  .apagado = SinQuitar::TodoEnBlanco});
    }
    tr.commit();
}

QString motivoSinClubes(db::Database& pal, const DatosTemporada& temporada, const EntradaClub& e) {
    // The missing setting is reported first when there are races, since without it
    // hacerTotalesClub counts nobody even if crvelor is full. Teams do not use csp, so they go
    // straight to the general reasons.
    if (hayConcursos(pal, temporada, e.clase) && !e.equipos && sociosQuePuntuan(e.csp) == 0) {
        return u"no se ha indicado el Nº de Socios que Puntua del Campto de Club"_s;
    }
    return motivoSinFilas(pal, temporada, e.clase);
}

void hacerTotalesClub(db::Database& campre, const QVariant& csp) {
    db::Transaction tr(campre);
    // Both tables are emptied even when csp counts nobody, so no earlier ranking remains.
    campre.execute(u"delete from crvelo1"_s);
    campre.execute(u"delete from crvelo"_s);
    const int n = sociosQuePuntuan(csp);
    if (n > 0) {
        // Members of equal speed points are taken as they were added.
        db::Reader r = campre.read(u"select licencia, club, codigo, puntos, coef, puntosv, ano "
                                   u"from crvelor order by club, codigo, puntosv desc, rowid"_s);
        QString club, codigo;
        QVariant ano;
        int contados = 0;
        while (r.next()) {
            // A new club or race restarts the count. With n = 2 and speed points 90, 80, 70 for
            // one club and race, the first two rows are copied and the third is read and left out.
            if (contados == 0 || r.text(1) != club || r.text(2) != codigo) {
                club = r.text(1);
                codigo = r.text(2);
                ano = r.value(6);
                contados = 0;
            }
            if (++contados <= n) {
                campre.execute(
                    u"insert into crvelo1 (licencia, club, codigo, Puntos, Coef, "
                    u"puntosv, ano, vuelos) values (?, ?, ?, ?, ?, ?, ?, 1)"_s,
                    {r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), ano});
            }
        }
    }
    db::Reader r = campre.read(u"select licencia, club, codigo, Puntos, Coef, puntosv, ano "
                               u"from crvelo1 order by club, codigo, puntosv desc, rowid"_s);
    struct Total {
        QVariant club, ano, licencia, codigo;
        qint64 puntos = 0, puesto = 0;
        double coef = 0, puntosv = 0;
    };
    const auto escribir = [&](const Total& t) {
        campre.execute(
            u"insert into crvelo (club, puntos, coef, puntosv, puesto, ano, licencia, "
            u"codigo) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {t.club, t.puntos, t.coef, t.puntosv, t.puesto, t.ano, t.licencia, t.codigo});
    };
    std::optional<Total> t;
    while (r.next()) {
        // Rows are sorted by club, so a change of club closes the running total; before the first
        // row there is none to close.
        if (t && r.text(1) != t->club.toString()) {
            escribir(*t);
            t.reset();
        }
        if (!t) {
            t.emplace();
            t->club = r.value(1);
            t->ano = r.value(6);
        }
        // puesto counts the club's races, not its place: rows with codes 10, 10, 12 give 2. The
        // test for 0 makes the first race count even when its code is empty. licencia ends up as
        // the best member of the last race.
        if (t->puesto == 0 || r.text(2) != t->codigo.toString()) {
            ++t->puesto;
            t->codigo = r.value(2);
            t->licencia = r.value(0);
        }
        t->puntos += static_cast<qint64>(r.number(3));
        t->coef += r.number(4);
        t->puntosv += r.number(5);
    }
    // The last club has no following row to close it; with no rows at all nothing is written.
    if (t) {
        escribir(*t);
    }
    tr.commit();
}

void hacerTotalesSocios(db::Database& campre, const DatosTemporada& temporada) {
    Totales t;
    t.detalle = u"crvelor"_s;
    t.totales = u"crvelo1"_s;
    t.primeras = {u"club"_s, u"ano"_s};
    t.sumas = {{u"puntos"_s, u"Puntos"_s}, {u"coef"_s, u"Coef"_s}, {u"puntosv"_s, u"puntosv"_s}};
    t.vuelos = u"vuelos"_s;
    t.contadas = FilasContadas::SinQuitar;
    t.zona = ZonaTotales::Ninguna;
    t.columnaZona.clear();
    hacerTotales(campre, t, temporada);
}

void calcularClub(db::Database& pal, db::Database& campre, const EntradaClub& e,
                  const DatosTemporada& temporada, const ProgresoClub& progreso) {
    db::Transaction tr(campre);
    hacerDetalleClub(pal, campre, e, temporada, progreso);
    if (e.equipos) {
        hacerTotalesSocios(campre, temporada);
    } else {
        hacerTotalesClub(campre, e.csp);
    }
    tr.commit();
}

QList<TotalClub> clasificacionClub(db::Database& campre) {
    QList<TotalClub> filas;
    db::Reader r = campre.read(
        u"select club, puntos, puntosv, coef, puesto from crvelo order by puntosv desc, rowid"_s);
    while (r.next()) {
        filas.append({r.text(0).trimmed(), static_cast<qint64>(r.number(1)), r.number(2),
                      r.number(3), static_cast<qint64>(r.number(4))});
    }
    return filas;
}

QList<CarreraClub> carrerasClub(db::Database& campre, const QString& club) {
    QList<CarreraClub> carreras;
    db::Reader r = campre.read(u"select codigo, licencia, Puntos, puntosv, Coef from crvelo1 "
                               u"where trim(club) = ? order by codigo, puntosv desc, rowid"_s,
                               {club.trimmed()});
    while (r.next()) {
        if (carreras.isEmpty() || carreras.last().codigo != r.text(0)) {
            carreras.append({r.text(0), {}});
        }
        QList<SocioContado>& socios = carreras.last().socios;
        // The revision row has places for three members; csp may have counted more, and those
        // still weigh in the club's total.
        if (socios.size() < 3) {
            socios.append(
                {r.text(1).trimmed(), static_cast<qint64>(r.number(2)), r.number(3), r.number(4)});
        }
    }
    return carreras;
}

QHash<QString, QString> nombresClubes(db::Database& pal) {
    QHash<QString, QString> nombres;
    db::Reader r = pal.read(u"select ccodigo, cnombre from club"_s);
    while (r.next()) {
        // Codes that are equal once trimmed collapse into one entry, and the last row read gives
        // the name.
        nombres.insert(r.text(0).trimmed(), r.text(1));
    }
    return nombres;
}

namespace {

const QString kTitulo = u"Campto Regional por Club"_s;

} // namespace

QList<FilaInforme> filasCampeonatoClub(const QList<ClubListado>& clubes, const QString& ano,
                                       const QString& fede) {
    QList<FilaInforme> filas;
    for (const ClubListado& c : clubes) {
        // The figures travel as the texts shown in the list, so the report prints the same
        // rounding.
        filas.append({{u"club"_s, c.club},
                      {u"nclub"_s, c.nombre},
                      {u"puntos"_s, c.puntos},
                      {u"puntosv"_s, c.puntosv},
                      {u"Coef"_s, c.coef},
                      {u"titulo"_s, kTitulo},
                      {u"a\u00f1o"_s, ano},
                      {u"fede"_s, fede}});
    }
    return filas;
}

QList<FilaInforme> filasRevisionClub(db::Database& campre, const QList<ClubListado>& clubes,
                                     const DatosTemporada& temporada, const QString& ano,
                                     const QString& fede) {
    QList<FilaInforme> filas;
    for (const ClubListado& c : clubes) {
        for (const CarreraClub& k : carrerasClub(campre, c.club)) {
            const ConcursoTemporada* concurso = temporada.concurso(k.codigo);
            FilaInforme f = {{u"club"_s, c.club},
                             {u"nclub"_s, c.nombre},
                             {u"orden"_s, c.orden},
                             {u"puntot"_s, static_cast<qint64>(std::llround(numero(c.puntos)))},
                             {u"puntovt"_s, numero(c.puntosv)},
                             {u"coeft"_s, numero(c.coef)},
                             {u"vuelo"_s, c.vuelos},
                             {u"codigo"_s, k.codigo},
                             {u"ncodigo"_s, concurso ? concurso->conombre : QString()},
                             {u"a\u00f1o"_s, ano},
                             {u"fede"_s, fede}};
            // Fields are numbered from 1: the second member fills licencia2, punto2, puntov2 and
            // coef2. A race with one member gets no fields for 2 and 3.
            for (int i = 0; i < k.socios.size(); ++i) {
                const SocioContado& m = k.socios[i];
                const QString n = QString::number(i + 1);
                f.append({u"licencia"_s + n, m.licencia});
                f.append({u"punto"_s + n, m.puntos});
                // Formatting and reading back brings the value to the decimals that are printed.
                f.append({u"puntov"_s + n, numero(vb::Format(m.puntosv, u"0.00"_s))});
                f.append({u"coef"_s + n, numero(vb::Format(m.coef, u"0.0000"_s))});
            }
            filas.append(f);
        }
    }
    return filas;
}

} // namespace campeonatos
