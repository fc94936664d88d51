/*
 * Turns the clock's raw reply into the numbered rows of one race or of a training. The records are
 * walked in the order received, because a header sets the race and date that hold for the pigeons
 * after it. Each pigeon accepted under the current header is parsed, looked up in the census and
 * given its race day. The walk keeps its race and date between records, so records can't be
 * reordered or handled alone.
 */
#include "venue/deroru/TramasDeroru.h"

#include "clocks/common/DiaCarrera.h"
#include "clocks/deroru/ListadoDeroru.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/Cp1252.h"

#include <QDate>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// Characters `desde`..`desde + n - 1` counted from 1; fewer or none past the end.
QString pos(const QString& t, qsizetype desde, qsizetype n) {
    return t.mid(desde - 1, n);
}

// Both the length and the digits count, so a field cut short or padded with other characters is
// refused before it is turned into numbers.
bool cifras(const QString& t, qsizetype n) {
    return t.size() == n && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
}

// The arrival's race day from its day and month, in the release date's year
// (the next one for a month before the release's); " " when they make no date.
QString diaLlegada(const QDate& suelta, const QString& ddmm) {
    if (!suelta.isValid() || !cifras(ddmm, 4)) {
        return u" "_s;
    }
    const int d = ddmm.left(2).toInt();
    const int mes = ddmm.mid(2, 2).toInt();
    const QDate f = relojes::fechaDeDiaMes(suelta, d, mes);
    // The day and month are compared with what was asked, so a text such as "3102" can't be listed
    // under some other date.
    if (!f.isValid() || f.day() != d || f.month() != mes) {
        return u" "_s;
    }
    return QString::number(relojes::diaCarrera(suelta, f));
}

// Builds a row from one pigeon record, all but its order number, which the caller gives once the
// row is accepted.
FilaDeroru fila(db::Database& pal, const QString& registro, const QString& carrera,
                const QDate& suelta, bool entrenamiento) {
    const relojes::deroru::RegistroPaloma r = relojes::deroru::registroPaloma(registro);
    FilaDeroru f;
    f.pais = r.marca.compare(u"B"_s, Qt::CaseInsensitive) == 0 ? u"Esp"_s : QString();
    f.anilla = relojes::deroru::anillaDeroru(r);
    f.licencia = u" "_s;
    f.socio = entrenamiento ? u"No Censada"_s : u" "_s;
    // The key is the year, a hyphen and the number passed through ValorNumerico, not the ring text
    // shown in the row. The owner texts set above stay only when no pigeon is found.
    db::Reader censo = pal.read(u"select psocio, psnombre from paloma where panilla = ?"_s,
                                {QString(r.ano + u"-"_s + anillas::ValorNumerico(r.numero))});
    if (censo.next()) {
        f.licencia = censo.text(0);
        f.socio = censo.text(1);
    }
    // Tested after the census so that it overrides whatever owner was put there.
    if (entrenamiento && f.anilla.startsWith(u"00-0000"_s)) {
        f.socio = u"No Asignada"_s;
    }
    // A time of zeros or of fillers: the pigeon was not clocked.
    if (cifras(r.hora, 6) && r.hora != u"000000"_s) {
        // "143005" becomes "14:30:05".
        f.hora = r.hora.left(2) + u":"_s + r.hora.mid(2, 2) + u":"_s + r.hora.mid(4, 2);
        f.dia = diaLlegada(suelta, r.fecha);
    } else {
        f.dia = u" "_s;
    }
    f.carrera = carrera;
    f.chip = r.chip;
    return f;
}

} // namespace

LecturaDeroru ProcesarTramasDeroru(db::Database& pal, const QByteArray& respuesta,
                                   const MarcoLectura& m, const std::function<void(int)>& avance) {
    LecturaDeroru l;
    const QList<QByteArray> registros = relojes::deroru::cortarRegistros(respuesta);
    if (registros.isEmpty()) {
        return l;
    }
    // The first record's opening three characters are the mark that tells headers from pigeons, so
    // the reply is expected to begin with a header.
    const QString marca = text::decodeCp1252(registros.first()).left(3);
    const bool nacional = m.Label10.trimmed().startsWith(u'N', Qt::CaseInsensitive);
    const QDate suelta = relojes::fechaConcurso(m.Txt_fecha.trimmed());
    QString carrera;
    QString fecha;
    for (const QByteArray& b : registros) {
        const QString t = text::decodeCp1252(b);
        bool fechada = false;
        const bool cabecera = t.startsWith(marca, Qt::CaseInsensitive);
        // A header with "*" in position 25 changes neither race nor date: the pigeons after it
        // still count for the section before.
        if (cabecera && pos(t, 25, 1) != u"*"_s) {
            // A header shorter than 58 characters leaves the date empty.
            fecha = pos(t, 58, 5);
            if (!pos(t, 55, 2).isEmpty() && !fecha.isEmpty()) {
                carrera = pos(t, 55, 2);
                fechada = true;
            }
        }
        bool acepta = false;
        if (m.entrenamiento) {
            acepta = !cabecera && fecha.isEmpty();
        } else if (!cabecera && fecha == m.fechare) {
            // Set by the date alone, before the race is tested, so it can be true with no row
            // listed.
            l.vaciarLugar = l.vaciarLugar || nacional;
            // An empty box names no race.
            acepta = !carrera.isEmpty() && m.carreras.contains(carrera);
        }
        if (acepta) {
            FilaDeroru f = fila(pal, t, carrera, suelta, m.entrenamiento);
            // Counted before the row is appended, so the first one gets 1.
            f.orden = QString::number(l.filas.size() + 1);
            l.filas << f;
            if (avance) {
                avance(static_cast<int>(l.filas.size()));
            }
        }
        // A training is what the clock holds before its first dated section.
        if (m.entrenamiento && fechada) {
            break;
        }
    }
    return l;
}

} // namespace colombodromo
