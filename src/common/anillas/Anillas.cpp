#include "common/anillas/Anillas.h"

using namespace Qt::StringLiterals;

namespace anillas {

QString ValorNumerico(const QString& s) {
    QString digitos;
    for (const QChar c : s) {
        if (c == u' ') {
            continue;
        }
        if (c < u'0' || c > u'9') {
            break;
        }
        if (digitos.isEmpty() && c == u'0') {
            continue; // leading zero
        }
        digitos += c;
    }
    return digitos.isEmpty() ? u"0"_s : digitos;
}

namespace {

QString conGuion(const QString& t, qsizetype desde) {
    return t.left(2) + u'-' + ValorNumerico(t.mid(desde));
}

// Adds one to a number written in plain digits, whatever its length.
QString masUno(QString n) {
    for (qsizetype i = n.size() - 1; i >= 0; --i) {
        if (n[i] != u'9') {
            n[i] = QChar(n[i].unicode() + 1);
            return n;
        }
        n[i] = u'0';
    }
    return u'1' + n;
}

} // namespace

QString NormalizarAnilla(const QString& texto) {
    if (texto.isEmpty()) {
        return texto;
    }
    QString t = texto;
    const bool guion = t.contains(u'-');
    const QString c3 = texto.mid(2, 1);
    if (guion) {
        t = conGuion(t, 3);
    }
    if (t.contains(u'/')) {
        t = conGuion(t, 3);
    }
    if (c3 != u"/"_s && c3 != u"-"_s) {
        t = conGuion(t, 2);
    }
    return t;
}

QString QuitarCerosAnilla(const QString& r) {
    if (r.size() < 4 || r.size() > 10 || r[2].isDigit()) {
        return r;
    }
    const QString numero = r.mid(3, 7);
    if (numero.contains(u'-') || !numero.startsWith(u'0')) {
        return r;
    }
    for (const QChar c : numero) {
        if (!c.isDigit() && c != u' ') {
            return r; // the rule would drop this character
        }
    }
    return r.left(2) + u'-' + ValorNumerico(numero);
}

QString SiguienteAnilla(const QString& r) {
    return r.left(2) + u'-' + masUno(ValorNumerico(r.mid(3, 7)));
}

} // namespace anillas
