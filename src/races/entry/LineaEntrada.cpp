/*
 * Checks and completes the entry line before it is stored: rings are looked up in the race and the
 * census, the arrival time is put in form, and the flight is computed. The functions share no
 * state and take all they need as arguments. calcularLinea ties several together: it reads the
 * days with diasConcurso, checks the day with diaValido and leaves the timing itself to the flight
 * functions. A refusal comes back as a flag, with a message and box name where the user must
 * correct something.
 */
#include "races/entry/LineaEntrada.h"

#include "platform/db/Database.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace entrada {

// The race code is trimmed, as GrabarPaloma does before storing it; the ring is compared exactly
// as given.
bool anillaEnConcurso(db::Database& pal, const QString& codigo, const QString& anilla) {
    return pal.exists(u"select anilla from coldeta where codigo = ? and anilla = ?"_s,
                      {codigo.trimmed(), anilla});
}

bool anillaCensada(db::Database& pal, const QString& anilla, const QString& socio) {
    return !pal.openRecordset(u"select panilla from Paloma where panilla = ? and psocio = ?"_s,
                              {anilla, socio})
                .eof();
}

bool anillaEnCenso(db::Database& pal, const QString& anilla) {
    return pal.exists(u"select panilla from Paloma where panilla = ?"_s, {anilla});
}

QString duenoCenso(const QString& standen, const QString& slitanden, const QString& socioActual) {
    return standen == u"Si"_s ? slitanden : socioActual;
}

HoraLlegada formaHora(const QString& texto) {
    HoraLlegada h;
    if (texto.isEmpty()) {
        h.vacia = true;
        return h;
    }
    h.texto = texto;
    // Only text with no colon at either place is split by position: "104530" becomes "10:45:30".
    // Text such as "10:45" is kept as typed and goes straight to the check.
    if (texto.mid(2, 1) != u":"_s && texto.mid(5, 1) != u":"_s) {
        const QString t = texto.left(2) + u':' + texto.mid(2, 2) + u':' + texto.mid(4);
        h.texto = vb::IsDate(t) ? vb::Format(vb::TimeValue(t), u"hh:mm:ss"_s) : t;
    }
    const QString& t = h.texto;
    // A time of day only: no date, hours below 24.
    h.valida = t.contains(u':') && !t.contains(u'/') && vb::IsDate(t) &&
               vb::CDate(t).date() == QDate(1899, 12, 30);
    // Refused text is cleared, so the caller gets an empty box text with vacia still false.
    if (!h.valida) {
        h.texto.clear();
    }
    return h;
}

QString diaPropuesto(const QString& hora, const QString& suelta, double dias) {
    if (dias <= 1) {
        return {};
    }
    // With a release at 08:00, an arrival at 07:30 proposes "2" and one at 09:15 proposes "1";
    // equal times give "1".
    return flight::minutosHora(hora) < flight::minutosHora(suelta) ? u"2"_s : u"1"_s;
}

bool diaValido(const QString& dia, double dias) {
    bool ok = false;
    const int d = dia.trimmed().toInt(&ok);
    // The upper limit is at least 1, so day 1 passes even when the race's days could not be read
    // and count as 0. A blank or non-integer day fails.
    return ok && d >= 1 && d <= std::max(1.0, dias);
}

QString marcaDesignacion(const QString& texto, const QString& marca) {
    return texto.toUpper().isEmpty() ? QString() : marca;
}

// Hora needs exactly one day and Dia more than one, so the two never both compute for the same
// race; with 0 days neither does. Regional repeats the class and region test under which
// GrabarPaloma stores desigc.
bool calculaAlSalir(CajaLinea caja, const ContextoCalculo& c) {
    const bool fedNac = c.clase == u"Federativo"_s || c.clase == u"Nacional"_s;
    switch (caja) {
    case CajaLinea::Hora:
        return c.modo == Modo::Comprobar && c.dias == 1 && fedNac && c.nreloj == u"1"_s;
    case CajaLinea::Dia:
        return c.dias > 1 && fedNac && c.nreloj == u"1"_s;
    case CajaLinea::Regional:
        return c.clase == u"Regional"_s && c.comunidad == u"Brezalia"_s;
    case CajaLinea::Social2:
        return true;
    }
    return false;
}

bool designacionSocialVisible(const QString& clase) {
    return clase != u"Federativo"_s && clase != u"Nacional"_s;
}

double diasConcurso(const QString& texto) {
    bool ok = false;
    const double d = vb::parseSpanishNumber(texto.trimmed(), &ok);
    return ok ? d : 0;
}

// The basket number is set before any check, so a refused line carries it too. The day is checked
// first, then the deviation, then the resulting time, and the first failure decides which box is
// named.
CalculoLinea calcularLinea(const EntradaCalculo& e) {
    CalculoLinea c;
    c.cesta = e.nreloj;
    const double dias = diasConcurso(e.dias);
    // A line without an arrival skips the day and deviation checks and goes on with deviation 0.
    const bool llega = !flight::sinLlegada(e.hora);
    if (llega && !diaValido(e.dia, dias)) {
        c.valido = false;
        c.mensaje = u"Dia erroneo"_s;
        c.caja = u"Text23"_s;
        return c;
    }
    const flight::HorarioConcurso h{e.suelta, e.amanecer, e.atardecer, dias, e.cesta, e.remar};
    const flight::MinutosConcurso m = flight::prepararHorasConcurso(h);
    const bool primera = e.nreloj == u"1"_s;
    double desviacion = 0;
    if (llega) {
        // Only the deviation picked for this clock number is read, so bad text in the other one
        // does not matter here. The exception is turned into a refusal naming the box.
        try {
            desviacion = flight::leerDesviacion(
                flight::desviacionDelReloj(e.nreloj, e.desviacion1, e.desviacion2));
        } catch (const vb::Error&) {
            c.valido = false;
            c.caja = primera ? u"Text12_0"_s : u"Text12_1"_s;
            c.mensaje =
                primera ? u"No es un número: Desviación 1º"_s : u"No es un número: Desviación 2º"_s;
            return c;
        }
    }
    const flight::Vuelo v = flight::calcularTiempoVuelo(m, e.hora, flight::LecturaLlegada::Flexible,
                                                        e.dia, desviacion, e.distancia);
    // A zero or negative flight time is refused only when there is an arrival; a line without one
    // passes through with the texts the calculation gave.
    if (v.llegada && (v.tiempoNoPositivo || v.tiempo <= 0)) {
        c.valido = false;
        c.mensaje = u"Hora erronea"_s;
        c.caja = u"Text22"_s;
        return c;
    }
    c.tireal = v.textoTiempo;
    c.velocidad = v.textoVelocidad;
    return c;
}

// Blanks alone count as unset; a configured country is returned untrimmed.
QString paisInicial(const QString& paisConfig) {
    return paisConfig.trimmed().isEmpty() ? u"ESP"_s : paisConfig;
}

} // namespace entrada
