/*
 * Turns arrival texts and a race's times into minutes and works out from them one pigeon's flight
 * time and speed. prepararHorasConcurso converts the race's texts once into a MinutosConcurso;
 * minutosLlegada reads the arrival, and calcularVuelo combines both with the day, the clock
 * deviation and the distance. sinLlegada decides who has not arrived and has to be asked first,
 * because calcularVuelo takes whatever minutes it is given as an arrival. The functions keep no
 * state between calls.
 */
#include "races/flight/TiempoVuelo.h"

#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace flight {

namespace {

constexpr double kMargen = 30; // minutes before sunrise and after sunset
constexpr double kDia = 1440;  // minutes a day
constexpr double kSegundo = 1.0 / 60;

double estricto(const QString& parte) {
    return vb::CDbl(parte);
}

} // namespace

double minutosHora(const QString& hhmm) {
    return vb::Val(vb::Mid(hhmm, 1, 2)) * 60 + vb::Val(vb::Mid(hhmm, 4, 2));
}

namespace {

// An arrival written "hh:mm:ss" in whole digits, as clocks and the entry
// write most of them, in minutes; read without cutting the text into parts.
// The same sum the cut parts give.
bool horaEntera(const QString& t, double& minutos) {
    // The length is tested first, so the fixed positions read below exist.
    if (t.size() != 8 || t[2] != u':' || t[5] != u':') {
        return false;
    }
    int d[8] = {};
    for (int i : {0, 1, 3, 4, 6, 7}) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') {
            return false;
        }
        d[i] = c - u'0';
    }
    minutos = double((d[0] * 10 + d[1]) * 60 + d[3] * 10 + d[4]) + double(d[6] * 10 + d[7]) / 60;
    return true;
}

} // namespace

double minutosLlegada(const QString& llegada, LecturaLlegada lectura) {
    double entera = 0;
    // The strict reading skips this shortcut so that each part goes through its own number
    // conversion. "08:30:15" gives 510.25 here.
    if (lectura != LecturaLlegada::Estricta && horaEntera(llegada, entera)) {
        return entera;
    }
    switch (lectura) {
    case LecturaLlegada::Flexible:
        // "08:30:15.5" counts 15.5 seconds here, while the two-digit reading below takes 15.
        return minutosHora(llegada) + vb::Val(vb::Mid(llegada, 7, 5)) / 60;
    case LecturaLlegada::SegundosDosCifras:
        return minutosHora(llegada) + vb::Val(vb::Mid(llegada, 7, 2)) / 60;
    case LecturaLlegada::Estricta: {
        QString segundos = vb::Mid(llegada, 7, 5);
        // Clocks write the fraction of a second with a point; typed ones with a comma.
        if (!segundos.contains(u',')) {
            segundos.replace(u'.', u',');
        }
        return estricto(vb::Mid(llegada, 1, 2)) * 60 + estricto(vb::Mid(llegada, 4, 2)) +
               estricto(segundos) / 60;
    }
    }
    return 0;
}

bool sinLlegada(const QString& c) {
    qsizetype n = c.size();
    while (n > 0 && c[n - 1] == u' ') {
        --n;
    }
    const QStringView v = QStringView(c).left(n);
    // An empty view satisfies all_of, so "" counts as not arrived. Leading blanks are not cut, so
    // " 00:00:00" does not match.
    return v == u"00:00:00" ||
           std::all_of(v.begin(), v.end(), [](QChar x) { return x == u' ' || x == u':'; });
}

bool horaLlegadaValida(const QString& c) {
    const auto cifra = [&](qsizetype i) { return i < c.size() && c[i] >= u'0' && c[i] <= u'9'; };
    // Both digits are checked to exist before they are read, so a short text fails here instead of
    // running past its end. The limit is exclusive: "23" passes for hours and "24" does not.
    const auto cifras = [&](qsizetype i, int tope) {
        return cifra(i) && cifra(i + 1) &&
               (c[i].unicode() - u'0') * 10 + (c[i + 1].unicode() - u'0') < tope;
    };
    if (!cifras(0, 24) || c.mid(2, 1) != u":"_s || !cifras(3, 60) || c.mid(5, 1) != u":"_s ||
        !cifras(6, 60)) {
        return false;
    }
    qsizetype i = 8;
    if (i < c.size() && (c[i] == u'.' || c[i] == u',')) {
        // The digits after the separator may be missing: "08:30:15." still passes.
        for (++i; cifra(i); ++i) {
        }
    }
    for (; i < c.size(); ++i) {
        if (c[i] != u' ') {
            return false;
        }
    }
    return true;
}

bool hayLlegada(const QVariant& comprobacion) {
    return !comprobacion.isNull() && !sinLlegada(comprobacion.toString());
}

// The column name goes into the text as given, unquoted, so it must be a plain or qualified column
// name.
QString condicionLlegada(const QString& columna) {
    // Something besides blanks and colons, and not "00:00:00": the column's
    // collation leaves trailing blanks aside, as sinLlegada does. A text that
    // starts with a digit has something else without taking the blanks and
    // colons out, which most arrivals are spared.
    return u"("_s + columna + u" is not null and (unicode("_s + columna +
           u") between 48 and 57 or replace(replace("_s + columna +
           u", ':', ''), ' ', '') <> '') and "_s + columna + u" <> '00:00:00')"_s;
}

double leerDesviacion(const QString& texto) {
    return estricto(texto);
}

MinutosConcurso prepararHorasConcurso(const HorarioConcurso& h) {
    MinutosConcurso m;
    m.suelta = minutosHora(h.suelta);
    m.remar = minutosHora(h.remar);
    m.cesta = minutosHora(h.cesta);
    m.amanecer = minutosHora(h.amanecer);
    m.atardecer = minutosHora(h.atardecer);
    m.conSol = !h.amanecer.trimmed().isEmpty() && !h.atardecer.trimmed().isEmpty();
    if (h.dias > 1) {
        // The night runs from 30 minutes after sunset to 30 minutes before sunrise. Sunrise 07:00
        // (420) and sunset 21:00 (1260) give 420 + (1440 - 1290) - 30 = 540 minutes, from 21:30 to
        // 06:30.
        m.noche = (m.amanecer + (kDia - (m.atardecer + kMargen))) - kMargen;
    }
    return m;
}

// With the pattern "0.00", 0.125 becomes 0.13.
double guardado(double valor, const QString& patron) {
    return vb::parseSpanishNumber(vb::Format(valor, patron));
}

Vuelo calcularVuelo(const MinutosConcurso& m, double llegada, const QString& dia, double desviacion,
                    double distancia, VarianteVuelo variante, TiempoNegativo negativo) {
    const bool importacion = variante == VarianteVuelo::Importacion;
    Vuelo v;
    v.llegada = true;
    const double lo = m.amanecer - kMargen;
    const double hi = m.atardecer + kMargen;
    const double d = vb::Val(dia);
    double t = llegada;
    // Both edges are exclusive. With sunrise at 420 and sunset at 1260 the window is 390 to 1290:
    // an arrival at 1300 moves to 1290, and one at 380 or at exactly 390 moves one second past
    // 390.
    if ((lo < t && t < hi) || (importacion && !m.conSol)) {
        // inside the day's window, or no window to keep it in
    } else if (hi <= t && t < kDia) {
        t = hi;
    } else {
        t = lo + kSegundo;
    }
    // Each day after the first adds 1440 minutes less one night. Release at 480, arrival at 600 on
    // day 2 and a night of 540 give 120 + 1440 - 540 = 1020.
    double tiempo = ((t - m.suelta) + (d - 1) * kDia) - (d - 1) * m.noche;
    const double u = desviacion / 60;
    // The nights are not taken off here, unlike in the flight time. For -120 seconds, 720 minutes
    // since release, 720 of cesta and 2880 of remar the ratio is -2 * 1440 / 2880 = -1, and
    // subtracting it lengthens the flight by one minute.
    const double ratio =
        m.remar != 0 ? u * ((t - m.suelta) + m.cesta + (d - 1) * kDia) / m.remar : 0;
    if (u < 0) {
        tiempo -= ratio;
    } else if (ratio > 1) {
        // One minute whatever the size: a ratio of 2.5 adds 1, and a ratio of exactly 1 adds
        // nothing.
        tiempo += 1;
    }
    v.tiempo = tiempo;
    const double metros = importacion ? std::nearbyint(distancia) : std::trunc(distancia);
    if (tiempo > 0) {
        v.velocidad = metros / tiempo;
    } else {
        v.tiempoNoPositivo = true;
        // Zero is left out here, as it would divide by zero.
        if (tiempo < 0 && negativo == TiempoNegativo::ConVelocidad) {
            v.velocidad = metros / tiempo;
        }
    }
    v.textoTiempo = vb::Format(v.tiempo, u"0.00"_s);
    v.textoVelocidad = vb::Format(v.velocidad, u"0.0000"_s);
    v.tiempoGuardado = vb::parseSpanishNumber(v.textoTiempo);
    v.velocidadGuardada = vb::parseSpanishNumber(v.textoVelocidad);
    return v;
}

Vuelo calcularTiempoVuelo(const MinutosConcurso& m, const QString& comprobacion,
                          LecturaLlegada lectura, const QString& dia, double desviacion,
                          double distancia, VarianteVuelo variante, TiempoNegativo negativo) {
    // The texts are filled with formatted zeros, since a default Vuelo would leave them empty.
    if (sinLlegada(comprobacion)) {
        Vuelo v;
        v.textoTiempo = vb::Format(0.0, u"0.00"_s);
        v.textoVelocidad = vb::Format(0.0, u"0.0000"_s);
        return v;
    }
    return calcularVuelo(m, minutosLlegada(comprobacion, lectura), dia, desviacion, distancia,
                         variante, negativo);
}

} // namespace flight
