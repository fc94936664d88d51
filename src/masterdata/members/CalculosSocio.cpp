/*
 * Derives the values the member windows fill in themselves: the control letter of a DNI, an age on
 * a given clock's date, and the category for that age. The age feeds the category, so the special
 * results 0 and -1 of Calcular_Edad decide what categoriaPorEdad answers.
 */
#include "masterdata/members/CalculosSocio.h"

#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace socios {

QString calcular(const QString& numero) {
    static const QString letras = u"TRWAGMYFPDXBNJZSQVHLCKEK"_s;
    bool ok = false;
    const double n = vb::parseSpanishNumber(numero, &ok);
    double r = 0;
    // The remainder is taken in fixed point to four decimals; a number too
    // large for that leaves it at 0.
    constexpr double kMaxFijo = 922337203685477.0;
    if (ok && std::fabs(n) <= kMaxFijo) {
        // For 40000000, 23 fits 1739130 whole times, which makes 39999990 and leaves 10, the index
        // of "X".
        r = vb::Round(n, 4) - vb::Round(vb::Int(n / 23) * 23, 4);
    }
    int i = int(vb::Round(r));
    if (i < 0 || i >= letras.size()) {
        i = 0;
    }
    return numero + letras.at(i);
}

qint16 Calcular_Edad(const QVariant& fecha, const vb::Clock& reloj, bool diezBlancos) {
    if (fecha.isNull() || !fecha.isValid()) {
        return 0;
    }
    const QString t = fecha.toString();
    if (t == u"__/__/____"_s || (diezBlancos && t == QString(10, u' '))) {
        return 0;
    }
    if (!vb::IsDate(t)) {
        return -1;
    }
    const QDate nacido = vb::DateValue(t);
    const QDate hoy = reloj.today();
    int edad = hoy.year() - nacido.year();
    if (hoy < vb::DateSerial(hoy.year(), nacido.month(), nacido.day())) {
        --edad;
    }
    return qint16(edad);
}

std::optional<QString> categoriaPorEdad(int a, ReglaCategoria regla) {
    const int juvenilDesde = regla == ReglaCategoria::Categoria ? 9 : 14;
    // Age 0 is what Calcular_Edad gives for an empty date, so it counts as an adult here, not as a
    // small child.
    if (a == 0 || a > 17) {
        return u"Adulto"_s;
    }
    if (a > 0 && a < juvenilDesde) {
        return u"Infantil"_s;
    }
    if (a >= juvenilDesde && a < 18) {
        return u"Juvenil"_s;
    }
    return std::nullopt;
}

QString mascaraVacia(QChar separador) {
    return u"__"_s + separador + u"__"_s + separador + u"____"_s;
}

} // namespace socios
