/*
 * Turns stored values into what a championship print stages, keeping no state between calls. The
 * masks take the user's hide choice as a flag and, with it off, give the value back, a ring
 * trimmed first by its own mask. The rest round counts, read numbers and dates, and bring a ring
 * to its counted form.
 */
#include "championships/comun/ValoresInforme.h"

#include "common/anillas/Anillas.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace campeonatos {

QString mascaraLicencia(const QString& licencia, bool ocultar) {
    return ocultar ? kLicenciaOculta.toString() : licencia;
}

QString mascaraLicenciaTandem(const QString& licencia, bool ocultar) {
    if (!ocultar || licencia == u" "_s) {
        return licencia;
    }
    return kLicenciaOculta.toString();
}

QString mascaraAnilla(const QString& anilla, bool ocultar) {
    const QString a = anilla.trimmed();
    if (!ocultar || a.size() < 6) {
        return a;
    }
    return a.left(a.size() - 3) + u"***"_s;
}

QString mascara(Mascara m, const QString& valor, bool ocultar) {
    if (!ocultar) {
        return valor;
    }
    const QString t = valor.trimmed();
    switch (m) {
    case Mascara::SegundaLicencia:
        return t.isEmpty() || t == u"0"_s ? valor : u"********"_s;
    case Mascara::LicenciaRevision:
        return u"********"_s;
    case Mascara::SegundaLicenciaRevision:
        return t.isEmpty() ? valor : u"******"_s;
    case Mascara::CuatroUltimas:
        // left() with a negative count returns the whole text, so without the floor of 0 a
        // three-character licence would show in full before the asterisks.
        return t.isEmpty() ? valor : t.left(std::max<qsizetype>(0, t.size() - 4)) + u"****"_s;
    case Mascara::AnillaAno:
        return t.left(3) + u"******"_s;
    case Mascara::NumeroAnilla:
        if (t.size() <= 2) {
            return t;
        }
        // chopped() may not drop more than the text holds: in 07-86 the tail after the dash has
        // two characters, so two go instead of three.
        return t.left(3) + t.mid(3).chopped(std::min<qsizetype>(3, t.size() - 3)) + u"***"_s;
    }
    return valor;
}

qint32 treintaCien(double palc, double porcentaje) {
    return static_cast<qint32>(vb::Round(palc * porcentaje / 100.0));
}

QString anillaCampeonato(const QString& anilla) {
    const QString t = anilla.trimmed();
    if (t.size() > 10) {
        // The key reads the number from characters 4 to 10 only: a longer
        // ring with leading zeros loses the rest.
        const QString corta = t.left(10);
        const QString clave = anillas::QuitarCerosAnilla(corta);
        // When the cut ring had no zeros to lose, the whole trimmed ring goes back, not its first
        // ten characters.
        return clave == corta ? t : clave;
    }
    return anillas::QuitarCerosAnilla(t);
}

double numero(const QString& texto) {
    return vb::parseSpanishNumber(texto);
}

qint64 entero(double v) {
    return static_cast<qint64>(vb::Round(v));
}

QString fecha(const QDate& d) {
    return d.isValid() ? vb::Format(d, u"dd/mm/yy"_s) : QString();
}

} // namespace campeonatos
