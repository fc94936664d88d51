/*
 * Turns the program's settings into the marks its files use, and swaps the decimal mark of a
 * number held as text.
 */
#include "exchange/common/Regional.h"

#include "core/ProgramState.h"

namespace intercambio {

text::Regional regional(const ProgramState& s) {
    text::Regional r;
    r.decimal = s.SeparadorDecimal == u"." ? QChar(u'.') : QChar(u',');
    r.date = s.SeparadorFecha.isEmpty() ? QChar(u'/') : s.SeparadorFecha.at(0);
    return r;
}

QString coma(const QString& numero, bool haciaComa) {
    const QChar quitar = haciaComa ? u'.' : u',';
    const QChar poner = haciaComa ? u',' : u'.';
    // A text that already has the wanted mark stays whole: toward the comma, 1.234,5 keeps its
    // point.
    if (numero.contains(poner))
        return numero;
    QString s = numero;
    const qsizetype i = s.indexOf(quitar);
    if (i >= 0)
        s[i] = poner;
    return s;
}

} // namespace intercambio
