/*
 * Turns the totals table of a regional championship into display rows. A button name picks the
 * kind of list, listadoRegional joins it to the totals table that campeonatoRegional names for the
 * same button, and clasificarRegional reads that table in scoring order, filters it by kind and
 * builds the columns. Nothing is written here, so the totals must have been computed beforehand
 * for the same button, region and scoring mode.
 */
#include "championships/regionales/ClasificacionRegional.h"

#include "championships/regionales/Distancias.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

ListaRegional listaRegional(const QString& boton) {
    static const QStringList generales{u"Command11"_s, u"Command12"_s, u"Command13"_s,
                                       u"Command14"_s, u"Command30"_s, u"Command38"_s};
    static const QStringList colombodromo{u"Command40"_s, u"Command41"_s, u"Command42"_s,
                                          u"Command43"_s, u"Command49"_s};
    if (boton == u"Command19"_s) {
        return ListaRegional::Femenina;
    }
    if (boton == u"Command35"_s) {
        return ListaRegional::Juvenil;
    }
    if (generales.contains(boton)) {
        return ListaRegional::General;
    }
    if (colombodromo.contains(boton)) {
        return ListaRegional::Colombodromo;
    }
    return ListaRegional::Ninguna;
}

ListadoRegional listadoRegional(const QString& boton, ReglaRegion regla,
                                const QString& tipoPuntuacion) {
    // Empty settings are enough for the call below, since they change the classes and conditions
    // of a championship but not the name of its totals table.
    ListadoRegional l;
    // The table the engine computes into for this button and region.
    l.tabla = campeonatoRegional(boton, regla, {}).totales;
    l.lista = listaRegional(boton);
    l.regla = regla;
    l.puntos = tipoPuntuacion == u"P"_s;
    return l;
}

namespace {

QString dos(double v) {
    return vb::Format(v, u"0.00"_s);
}

QString cuatro(double v) {
    return vb::Format(v, u"0.0000"_s);
}

} // namespace

QList<FilaClasificacion> clasificarRegional(db::Database& campre, const ListadoRegional& l,
                                            const QString& zona, const Miembros& m) {
    QList<FilaClasificacion> filas;
    if (l.lista == ListaRegional::Ninguna) {
        return filas;
    }
    const bool kor = l.regla == ReglaRegion::Kor;
    const bool femenina = l.lista == ListaRegional::Femenina;
    const bool juvenil = l.lista == ListaRegional::Juvenil;
    QString sql = u"select orden, ozona, licencia, club, Puntos, puntosv, coef, vuelos, tanden, "
                  u"lic2, zona, sexo, categ from "_s +
                  l.tabla;
    QVariantList valores;
    if (!zona.isEmpty()) {
        sql += u" where zona = ?"_s;
        valores << zona;
        // The sex filter joins the query just when a zone is given; without a zone the men's rows
        // are read too and the loop drops them.
        if (l.tabla.compare(u"crFemenino1"_s, Qt::CaseInsensitive) == 0) {
            sql += u" and sexo = 'M'"_s;
        }
    }
    // Equal points go to the lower coefficient and then to fewer flights; under speed scoring
    // fewer flights alone break a tie.
    sql +=
        l.puntos ? u" order by Puntos desc, coef, vuelos"_s : u" order by puntosv desc, vuelos"_s;
    db::Reader r = campre.read(sql, valores);
    int cuenta = 0;
    while (r.next()) {
        const QString tanden = r.text(8);
        if (femenina) {
            ++cuenta; // the row's place in the whole ordered table
            // Counted before this test, so outside Kordia a woman keeps her overall place: with
            // women in rows 2 and 5 the list shows 2 and 5.
            if (tanden != u"N"_s || r.text(11) != u"M"_s) {
                continue;
            }
        } else if (juvenil) {
            const QString categ = r.text(12);
            if ((categ != u"I"_s && categ != u"J"_s) || (tanden != u"N"_s && tanden != u" "_s)) {
                continue;
            }
            // Juniors are numbered among themselves: the rows skipped above take no number.
            ++cuenta;
        } else {
            ++cuenta;
        }
        const QString licencia = r.text(2).trimmed();
        const SocioCampeonato* socio = m.socio(licencia);
        QString nombre = u" "_s;
        if (socio) {
            // A member marked SI appears under snotanden, unless that text is blank.
            nombre = socio->standen.toUpper() == u"SI"_s && !socio->snotanden.trimmed().isEmpty()
                         ? socio->snotanden
                         : socio->snombre;
        }
        // The general lists name the totals row's club, the others the member's.
        const QString codigoClub =
            femenina || juvenil ? (socio ? socio->sclub : QString()) : r.text(3);
        const double puntosv = r.number(5);
        const double coef = r.number(6);
        QString puntos = r.text(4), veloc, coefTexto;
        if (l.puntos) {
            if (juvenil) {
                veloc = cuatro(coef);
            } else {
                coefTexto = cuatro(coef);
            }
        } else {
            if (femenina || juvenil) {
                puntos = u"0"_s;
            }
            veloc = dos(puntosv);
            coefTexto = l.regla == ReglaRegion::Brezalia && l.lista == ListaRegional::General
                            ? u"0,0000"_s
                            : cuatro(coef);
        }
        const QString lic2 = r.text(9);
        // Kordia shows the position stored in the totals table, so a zone's list can start above 1
        // and have gaps; elsewhere the running count restarts with each call.
        const QString orden =
            kor ? QString::number(static_cast<qint16>(r.number(0))) : QString::number(cuenta);
        // The cell order must match the columns the list shows; Kordia's extra zone order shifts
        // the later cells by one.
        QStringList c{orden};
        if (kor) {
            c << r.text(1);
        }
        c << licencia << nombre << m.club(codigoClub) << puntos << veloc << r.text(7) << tanden
          << (lic2.isEmpty() ? u" "_s : lic2) << coefTexto << r.text(10);
        filas.append({orden, c, licencia});
    }
    return filas;
}

} // namespace campeonatos
