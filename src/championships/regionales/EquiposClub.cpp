/*
 * Keeps the club teams and works out their standings in stages: hacerEquipos gathers the members'
 * race rows, hacerTotalesEquipos adds them up per team, and clasificacionEquipos ranks the totals.
 * A stage reads what the one before it wrote, so calcularEquipos runs them in that order after
 * calcularClub. Two tables are called crclub: the one in `pal` holds the teams as typed, the one
 * in `campre` a row per team and race.
 */
#include "championships/regionales/EquiposClub.h"

#include "championships/comun/ImpresionRegional.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// `orden` becomes part of the statement text, because a column list cannot be bound as a value;
// the callers pass literals.
QList<EquipoClub> leerEnOrden(db::Database& pal, const QString& orden) {
    QList<EquipoClub> filas;
    db::Reader r = pal.read(u"select club, licencia1, licencia2, licencia3, rowid from crclub "
                            u"order by "_s +
                            orden);
    while (r.next()) {
        filas.append({r.text(0), r.text(1), r.text(2), r.text(3), r.value(4).toLongLong()});
    }
    return filas;
}

} // namespace

QList<EquipoClub> leerEquiposClub(db::Database& pal) {
    // Read by rowid first, so that the stable sort leaves teams of equal number in stored order.
    QList<EquipoClub> filas = leerEnOrden(pal, u"rowid"_s);
    // The club code's leading number, as the team list has always shown them.
    std::stable_sort(filas.begin(), filas.end(), [](const EquipoClub& a, const EquipoClub& b) {
        return vb::Val(a.club) < vb::Val(b.club);
    });
    return filas;
}

EquipoClub equipoDeClub(db::Database& pal, const QString& club) {
    for (const EquipoClub& e : leerEquiposClub(pal)) {
        // Blanks around either code do not count. When two rows hold the same club, the first in
        // list order wins.
        if (e.club.trimmed() == club.trimmed()) {
            return e;
        }
    }
    return {};
}

bool clubEnEquipos(db::Database& pal, const QString& club, qint64 salvo) {
    db::Reader r = pal.read(u"select 1 from crclub where rtrim(club) = rtrim(?) and rowid <> ?"_s,
                            {club, salvo});
    return r.next();
}

void guardarEquipoClub(db::Database& pal, qint64 fila, const EquipoClub& e) {
    if (fila == 0) {
        pal.execute(
            u"insert into crclub (club, licencia1, licencia2, licencia3) values (?, ?, ?, ?)"_s,
            {e.club, e.licencia1, e.licencia2, e.licencia3});
    } else {
        pal.execute(u"update crclub set club = ?, licencia1 = ?, licencia2 = ?, licencia3 = ? "
                    u"where rowid = ?"_s,
                    {e.club, e.licencia1, e.licencia2, e.licencia3, fila});
    }
}

void borrarEquipoClub(db::Database& pal, qint64 fila) {
    pal.execute(u"delete from crclub where rowid = ?"_s, {fila});
}

QString lineaSocioEquipo(db::Database& pal, const QString& licencia) {
    db::Reader r = pal.read(u"select standen, slitanden, snotanden, snombre from socios "
                            u"where rtrim(slicencia) = rtrim(?)"_s,
                            {licencia.trimmed()});
    // The empty licence is tested before the row is fetched, so it gives " " even if socios has a
    // row with a blank licence.
    if (licencia.trimmed().isEmpty() || !r.next()) {
        return u" "_s;
    }
    // "Si" counts in any letter case; with another value the member's own licence and name are
    // shown.
    if (r.text(0).trimmed().compare(u"Si"_s, Qt::CaseInsensitive) == 0) {
        return r.text(1).trimmed() + u"  "_s + r.text(2).trimmed();
    }
    return licencia.trimmed() + u"  "_s + r.text(3).trimmed();
}

void hacerEquipos(db::Database& pal, db::Database& campre) {
    // The old rows are deleted and the new ones inserted in one transaction, so a failure midway
    // does not leave the table half filled.
    db::Transaction tr(campre);
    campre.execute(u"delete from crclub"_s);
    // Q1 to Q3 start empty, which hacerTotalesEquipos reads as "counts": a member's figures are
    // left out only where his Q holds text.
    const QString insertar =
        u"insert into crclub (club, licencia1, licencia2, licencia3, vuelo, punto1, punto2, "
        u"punto3, puntov1, puntov2, puntov3, coef1, coef2, coef3, Q1, Q2, Q3) "
        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '')"_s;
    for (const EquipoClub& e : leerEquiposClub(pal)) {
        const QString lic[3] = {e.licencia1.trimmed(), e.licencia2.trimmed(),
                                e.licencia3.trimmed()};
        // An empty box names no member: it matches no row.
        QVariantList buscadas;
        for (const QString& l : lic) {
            // A null equals nothing in SQL, whereas an empty string would match race rows with a
            // blank licence. Upper case matches the upper() in the query.
            buscadas.append(l.isEmpty() ? QVariant() : QVariant(l.toUpper()));
        }
        db::Reader r = campre.read(u"select codigo, licencia, puntos, puntosv, coef from crvelor "
                                   u"where upper(trim(licencia)) in (?, ?, ?) "
                                   u"order by codigo, licencia, rowid"_s,
                                   buscadas);
        bool hay = r.next();
        // The rows come sorted by race, so the inner loop gathers one race and stops on the first
        // row of the next, which the outer loop then takes up without reading again. For licences
        // 5, 7 and 9, rows of race A with 100 points for 5 and 80 for 9 give one row with points
        // 100, 0, 80. Without the order by, a race could be split over several rows.
        while (hay) {
            const QString codigo = r.text(0);
            CarreraEquipo k;
            while (hay && r.text(0) == codigo) {
                const QString licencia = r.text(1).trimmed();
                // A member listed twice adds his row to both groups.
                for (int i = 0; i < 3; ++i) {
                    if (!lic[i].isEmpty() && lic[i].compare(licencia, Qt::CaseInsensitive) == 0) {
                        // Added rather than assigned, so several rows of one licence in a race
                        // count together. The cast drops decimals row by row: 12.7 counts as 12.
                        k.punto[i] += static_cast<qint64>(r.number(2));
                        k.puntov[i] += r.number(3);
                        k.coef[i] += r.number(4);
                    }
                }
                hay = r.next();
            }
            // The race code goes into the column vuelo, by which carrerasEquipo orders the rows.
            campre.execute(insertar, {e.club, e.licencia1, e.licencia2, e.licencia3, codigo,
                                      k.punto[0], k.punto[1], k.punto[2], k.puntov[0], k.puntov[1],
                                      k.puntov[2], k.coef[0], k.coef[1], k.coef[2]});
        }
    }
    tr.commit();
}

void hacerTotalesEquipos(db::Database& pal, db::Database& campre) {
    db::Transaction tr(campre);
    campre.execute(u"delete from crclub1"_s);
    // The loop runs over the teams, not the race rows, so a team that flew nothing still gets a
    // line of zeros. The order by club sets the insertion order, which settles full ties in the
    // standings.
    for (const EquipoClub& e : leerEnOrden(pal, u"club, rowid"_s)) {
        qint64 puntot = 0;
        double puntovt = 0, coeft = 0;
        for (const CarreraEquipo& k : carrerasEquipo(campre, e.club)) {
            // The two ways of rounding differ on halves. With the sum at 1, a value of 0.5 gives
            // Round(1.5) = 2 for the first two members, but 1 + Round(0.5) = 1 for the third,
            // because halves go to the even number. Merging both branches would change stored
            // totals.
            for (int i = 0; i < 3; ++i) {
                if (!k.q[i].trimmed().isEmpty()) {
                    continue;
                }
                puntot += k.punto[i];
                coeft += k.coef[i];
                // The running sum is rounded after the first two members; the
                // third member's value is rounded before it is added.
                puntovt =
                    i < 2 ? vb::Round(puntovt + k.puntov[i]) : puntovt + vb::Round(k.puntov[i]);
            }
        }
        // The sum is already whole after the rounding above, so the cast to an integer loses
        // nothing.
        campre.execute(u"insert into crclub1 (club, puntot, puntovt, coeft) values (?, ?, ?, ?)"_s,
                       {e.club, puntot, static_cast<qint64>(puntovt), coeft});
    }
    tr.commit();
}

QList<ClubListado> clasificacionEquipos(db::Database& pal, db::Database& campre) {
    // Looked up by the trimmed club code; a code without an entry gives an empty name.
    const QHash<QString, QString> nombres = nombresClubes(pal);
    QList<ClubListado> filas;
    db::Reader r = campre.read(u"select club, puntot, puntovt, coeft from crclub1 "
                               u"order by puntot desc, puntovt desc, coeft, rowid"_s);
    while (r.next()) {
        const QString club = r.text(0).trimmed();
        // The position is the number of rows listed so far plus one, so teams with equal figures
        // still get consecutive positions.
        filas.append({static_cast<int>(filas.size()) + 1, club, nombres.value(club),
                      QString::number(static_cast<qint64>(r.number(1))),
                      vb::Format(r.number(2), u"0.00"_s), vb::Format(r.number(3), u"0.0000"_s),
                      QString()});
    }
    return filas;
}

QList<ClubListado> calcularEquipos(db::Database& pal, db::Database& campre, const EntradaClub& e,
                                   const DatosTemporada& temporada, const QString& ano,
                                   const QString& fede, const ProgresoClub& progreso) {
    db::Transaction tr(campre);
    // The input is const, so the team mode is switched on in a copy and the caller's entry stays
    // as it was.
    EntradaClub equipos = e;
    equipos.equipos = true;
    calcularClub(pal, campre, equipos, temporada, progreso);
    hacerEquipos(pal, campre);
    hacerTotalesEquipos(pal, campre);
    QList<ClubListado> listado = clasificacionEquipos(pal, campre);
    // Built from the same list that is returned, so the report and the screen show the same
    // standings.
    escribirCamptosRegional(campre, filasCampeonatoClub(listado, ano, fede));
    tr.commit();
    return listado;
}

QList<CarreraEquipo> carrerasEquipo(db::Database& campre, const QString& club) {
    QList<CarreraEquipo> carreras;
    db::Reader r = campre.read(u"select vuelo, punto1, punto2, punto3, puntov1, puntov2, "
                               u"puntov3, coef1, coef2, coef3, Q1, Q2, Q3 from crclub "
                               u"where rtrim(club) = rtrim(?) order by vuelo, rowid"_s,
                               {club});
    while (r.next()) {
        CarreraEquipo k;
        k.vuelo = r.text(0);
        // After vuelo the columns come in groups of three, so member i = 2 is read from columns 3,
        // 6, 9 and 12. Changing the select list means changing these offsets.
        for (int i = 0; i < 3; ++i) {
            k.punto[i] = static_cast<qint64>(r.number(1 + i));
            k.puntov[i] = r.number(4 + i);
            k.coef[i] = r.number(7 + i);
            k.q[i] = r.text(10 + i);
        }
        carreras.append(k);
    }
    return carreras;
}

} // namespace campeonatos
