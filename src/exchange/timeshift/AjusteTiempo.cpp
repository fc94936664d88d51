/*
 * Moves stored clock times by an amount and stores them with the flight time and speed that follow
 * from them. Listing turns the amount into seconds, reads the selected rows and works out new
 * times in memory, writing nothing. Storing takes those same rows back, refuses the whole list if
 * one time left the day, and otherwise updates the rows by rowid inside one transaction. The list
 * therefore has to be made first, and its rows carry what the calculation needs, except for the
 * race's timing and the clubs' conditions, which are read at the moment of storing.
 */
#include "exchange/timeshift/AjusteTiempo.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace timeshift {

namespace {

// Two digits are a minimum: 100 hours or more keep their three digits.
QString dosCifras(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// The seconds of a clock time "hh:mm:ss": characters 1-2, 4-5 and 7-8.
int segundosHora(const QString& hora) {
    // Mid counts from 1, and a part beyond the end of the text counts as 0: "08:30" gives 8 * 3600
    // + 30 * 60 = 30600.
    const auto parte = [&](int desde) {
        return static_cast<int>(vb::Val(vb::Mid(hora, desde, 2)));
    };
    return parte(1) * 3600 + parte(4) * 60 + parte(7);
}

} // namespace

std::optional<QString> nombreConcurso(db::Database& pal, const QString& codigo) {
    db::Reader rs = pal.read(u"select conombre from concurso where cocodigo = ?"_s, {codigo});
    return rs.next() ? std::optional(rs.text(0)) : std::nullopt;
}

std::optional<QString> nombreClub(db::Database& pal, const QString& codigo) {
    db::Reader rs = pal.read(u"select cnombre from club where ccodigo = ?"_s, {codigo.toUpper()});
    return rs.next() ? std::optional(rs.text(0)) : std::nullopt;
}

std::optional<SocioAjuste> socioAjuste(db::Database& pal, const QString& licencia) {
    db::Reader rs =
        pal.read(u"select snombre, sclub from socios where slicencia = ?"_s, {licencia.toUpper()});
    if (!rs.next()) {
        return std::nullopt;
    }
    return SocioAjuste{rs.text(0), rs.text(1)};
}

// Only places the colons and checks nothing. Five digits such as "13000" become "13:00:0", which
// segundosCantidad then refuses by its length.
QString reescribirCantidad(const QString& texto) {
    if (texto.isEmpty() || vb::Mid(texto, 3, 1) == u":" || vb::Mid(texto, 6, 1) == u":") {
        return texto;
    }
    return vb::Mid(texto, 1, 2) + u':' + vb::Mid(texto, 3, 2) + u':' + vb::Mid(texto, 5);
}

std::optional<int> segundosCantidad(const QString& cantidad) {
    if (cantidad.size() != 8 || cantidad[2] != u':' || cantidad[5] != u':') {
        return std::nullopt;
    }
    // Digits are checked place by place because toInt would also take a sign, as in "+1". Hours
    // have no limit but their two digits, so "99:59:59" is a valid amount.
    for (int i : {0, 1, 3, 4, 6, 7}) {
        if (cantidad[i] < u'0' || cantidad[i] > u'9') {
            return std::nullopt;
        }
    }
    const int h = cantidad.mid(0, 2).toInt();
    const int m = cantidad.mid(3, 2).toInt();
    const int s = cantidad.mid(6, 2).toInt();
    if (m >= 60 || s >= 60) {
        return std::nullopt;
    }
    return h * 3600 + m * 60 + s;
}

QString mensajeCantidadNoValida(const QString& cantidad) {
    return u"El tiempo "_s + cantidad + u" no es válido (hhmmss)"_s;
}

HoraNueva desplazarHora(const QString& comprobacion, int segundos, Sentido sentido) {
    if (flight::sinLlegada(comprobacion)) {
        return {};
    }
    const int a = segundosHora(comprobacion);
    const int n = sentido == Sentido::Anadir ? a + segundos : a - segundos;
    // The parts are taken from the absolute value, so that one sign goes before the whole text.
    // "00:05:00" less 900 seconds is 300 - 900 = -600, shown as "-00:10:00"; "23:45:00" plus 2700
    // is 88200, shown as "24:30:00". Both set `fuera`, since the day ends at 86399.
    const int v = std::abs(n);
    const QString texto =
        dosCifras(v / 3600) + u':' + dosCifras(v % 3600 / 60) + u':' + dosCifras(v % 60);
    return {n < 0 ? u'-' + texto : texto, n < 0 || n >= 24 * 3600};
}

QString textoDistancia(double distancia) {
    return vb::Format(distancia, u"0.00"_s);
}

Listado listarHorasNuevas(db::Database& pal, const Seleccion& s, const QString& cantidad,
                          Sentido sentido) {
    Listado l;
    const std::optional<int> segundos = segundosCantidad(cantidad);
    if (!segundos) {
        l.error = mensajeCantidadNoValida(cantidad);
        return l;
    }
    const QString campos = u"select rowid, club, anilla, comprobacion, dia, distancia, nreloj, "
                           u"desviacion1, desviacion2 from coldeta where codigo = ? and "_s;
    // The member's licence is put in capitals, as socioAjuste does to find it, while the club is
    // matched as typed. A member's rows keep the club stored in them, which decides the conditions
    // used when storing.
    db::Reader rs = s.porSocio ? pal.read(campos + u"socio = ?"_s, {s.concurso, s.socio.toUpper()})
                               : pal.read(campos + u"club = ?"_s, {s.concurso, s.club});
    while (rs.next()) {
        FilaAjuste f;
        f.rowid = rs.value(0).toLongLong();
        f.club = rs.text(1);
        f.anilla = rs.text(2);
        f.hora = rs.text(3);
        const HoraNueva n = desplazarHora(f.hora, *segundos, sentido);
        f.horaNueva = n.hora;
        f.fuera = n.fuera;
        // Without an arrival the stored day is passed over for "0", and that is the day the
        // calculation later receives.
        f.dia = flight::sinLlegada(f.hora) ? u"0"_s : rs.text(4);
        f.distancia = rs.number(5);
        f.nreloj = rs.text(6);
        f.desviacion1 = rs.number(7);
        f.desviacion2 = rs.number(8);
        l.filas.append(f);
    }
    return l;
}

QString mensajeFueraDelDia(const QString& anilla) {
    return u"La hora nueva de la anilla "_s + anilla + u" sale del día; no se ha grabado nada"_s;
}

// Reports its outcome in the result: a time outside the day, an unknown race or an exception
// during the store come back as a failure with its message.
flight::ResultadoRecalculo grabarHorasNuevas(db::Database& pal, const QString& concurso,
                                             const QList<FilaAjuste>& filas) {
    flight::ResultadoRecalculo r;
    if (filas.isEmpty()) {
        return r;
    }
    // The whole list is checked before the transaction opens, so one bad row stops the store
    // before the first update.
    for (const FilaAjuste& f : filas) {
        if (f.fuera) {
            r.ok = false;
            r.error = mensajeFueraDelDia(vb::Trim(f.anilla));
            return r;
        }
    }
    // Leaving before commit, by a return or an exception, keeps none of the updates made so far.
    db::Transaction t(pal);
    try {
        flight::HorarioConcurso carrera;
        {
            db::Reader rs = pal.read(u"select cosuelta, coamanecer, coatardecer, codias "
                                     u"from concurso where cocodigo = ?"_s,
                                     {concurso});
            if (!rs.next()) {
                r.ok = false;
                r.error = u"Concurso Inexistente"_s;
                return r;
            }
            carrera.suelta = rs.text(0);
            carrera.amanecer = rs.text(1);
            carrera.atardecer = rs.text(2);
            carrera.dias = rs.number(3);
        }
        QHash<QString, std::pair<QString, QString>> condiciones;
        for (db::Reader rs = pal.read(u"select pcclub, pctice, pcrema from palclub "
                                      u"where pcccodigo = ? order by pcclub"_s,
                                      {concurso});
             rs.next();) {
            // Both sides of the match go through the same trimming and claveTexto, here and for
            // the listed rows below; changing one alone would send clubs to the default
            // conditions. When two rows give the same key, the first in pcclub order stands.
            const QString k = flight::claveTexto(vb::Trim(rs.text(0)));
            if (!condiciones.contains(k)) {
                condiciones.insert(k, {rs.text(1), rs.text(2)});
            }
        }
        for (const FilaAjuste& f : filas) {
            // A fresh copy for this row, so the conditions of one club do not carry over to the
            // next.
            flight::HorarioConcurso h = carrera;
            const QString k = flight::claveTexto(vb::Trim(f.club));
            if (const auto c = condiciones.constFind(k); c != condiciones.cend()) {
                h.cesta = c->first;
                h.remar = c->second;
            } else {
                h.cesta = u"12:00"_s;
                h.remar = u"48:00"_s;
                // A club with many rows is named once in the result.
                if (!r.clubesSinCondiciones.contains(f.club)) {
                    r.clubesSinCondiciones.append(f.club);
                }
            }
            const flight::Vuelo v = flight::calcularTiempoVuelo(
                flight::prepararHorasConcurso(h), f.horaNueva,
                flight::LecturaLlegada::SegundosDosCifras, f.dia,
                flight::desviacionDelReloj(f.nreloj, f.desviacion1, f.desviacion2), f.distancia);
            if (v.tiempoNoPositivo) {
                ++r.tiemposNoPositivos;
            }
            // Without an arrival the check time is stored as a null text. The time and speed come
            // from the calculation in the form it gives for storing.
            pal.execute(u"update coldeta set comprobacion = ?, tireal = ?, velocidad = ? "
                        u"where rowid = ?"_s,
                        {v.llegada ? f.horaNueva : QString(), v.tiempoGuardado, v.velocidadGuardada,
                         f.rowid});
            ++r.filas;
        }
        t.commit();
    } catch (const std::exception& e) {
        // Gives a new result in place of `r`, so the counts gathered before the failure are
        // dropped along with the updates.
        return flight::recalculoFallido(e);
    }
    return r;
}

} // namespace timeshift
