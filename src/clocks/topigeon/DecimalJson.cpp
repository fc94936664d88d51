/*
 * Converts number texts to exact decimals and back by working on strings of digits, never on
 * floating point. convertirDecimal splits the text into sign, whole part, fraction and exponent,
 * folds the exponent into the scale, then rounds or refuses until scale and size fit. texto() puts
 * the point back from the scale.
 */
#include "clocks/topigeon/DecimalJson.h"

using namespace Qt::StringLiterals;

namespace topigeon {

namespace {

// 2^96 - 1.
const QString kMaximo = u"79228162514264337593543950335"_s;
const QString kNoEsNumero = u"No coinciden los tipos"_s;
const QString kFueraDeRango = u"Desbordamiento"_s;
constexpr int kEscalaMaxima = 28;

// The last digit stays even when it is 0, so "000" gives "0" and zero has a single form for the
// tests further on.
QString sinCerosIniciales(const QString& c) {
    qsizetype i = 0;
    while (i + 1 < c.size() && c[i] == u'0') {
        ++i;
    }
    return c.mid(i);
}

// Length decides first and text order only between equal lengths, which holds only for digits
// without leading zeros.
bool mayor(const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

// `c` without its last `n` digits, rounded half to even.
QString redondear(const QString& c, int n) {
    if (n <= 0) {
        return c;
    }
    if (n > c.size()) {
        return u"0"_s;
    }
    QString queda = c.left(c.size() - n);
    const QString resto = c.mid(c.size() - n);
    const QChar primera = resto[0];
    bool mas = false;
    for (qsizetype i = 1; i < resto.size(); ++i) {
        mas = mas || resto[i] != u'0';
    }
    const bool impar = !queda.isEmpty() && (queda.back().digitValue() % 2) == 1;
    // 125 less one digit gives 12 and 135 gives 14, both ties going to the even digit; 1251 less
    // two gives 13, as the 1 after the 5 breaks the tie.
    const bool sube = primera > u'5' || (primera == u'5' && (mas || impar));
    if (queda.isEmpty()) {
        return sube ? u"1"_s : u"0"_s;
    }
    if (sube) {
        qsizetype i = queda.size() - 1;
        while (i >= 0 && queda[i] == u'9') {
            queda[i] = u'0';
            --i;
        }
        if (i < 0) {
            // The digits were all nines: 999 less one digit is 00 by now and becomes 100.
            queda.prepend(u'1');
        } else {
            queda[i] = QChar(queda[i].unicode() + 1);
        }
    }
    return queda;
}

// Empty text passes, which lets "5." and ".5" through; the callers check for emptiness themselves.
bool cifras(QStringView s) {
    for (QChar c : s) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

QString DecimalJson::texto() const {
    QString c = cifras;
    if (escala > 0) {
        if (c.size() <= escala) {
            // Digits 5 with scale 3 become 0005 here, and the point then makes 0.005.
            c.prepend(QString(escala - c.size() + 1, u'0'));
        }
        c.insert(c.size() - escala, u'.');
    }
    return negativo ? u"-"_s + c : c;
}

ConversionDecimal convertirDecimal(const QString& texto) {
    QStringView s(texto);
    ConversionDecimal r;
    bool negativo = false;
    if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) {
        negativo = s[0] == u'-';
        s = s.mid(1);
    }
    qsizetype e = s.indexOf(u'e', 0, Qt::CaseInsensitive);
    QStringView mantisa = e < 0 ? s : s.left(e);
    long long exponente = 0;
    if (e >= 0) {
        QStringView x = s.mid(e + 1);
        bool expNegativo = false;
        if (!x.isEmpty() && (x[0] == u'+' || x[0] == u'-')) {
            expNegativo = x[0] == u'-';
            x = x.mid(1);
        }
        if (x.isEmpty() || !cifras(x)) {
            r.error = kNoEsNumero;
            return r;
        }
        // Past a few hundred every exponent means the same: out of range or 0.
        const QStringView corto = x.size() > 6 ? u"999999" : x;
        exponente = corto.toLongLong();
        if (expNegativo) {
            exponente = -exponente;
        }
    }
    const qsizetype punto = mantisa.indexOf(u'.');
    const QStringView entera = punto < 0 ? mantisa : mantisa.left(punto);
    const QStringView fraccion = punto < 0 ? QStringView() : mantisa.mid(punto + 1);
    if (entera.size() + fraccion.size() == 0 || !cifras(entera) || !cifras(fraccion)) {
        r.error = kNoEsNumero;
        return r;
    }
    QString c = sinCerosIniciales(entera.toString() + fraccion.toString());
    // 1.25e1 has digits 125 and scale 2 - 1 = 1, so 12.5; 12e3 gets scale -3 and is written out as
    // 12000 below.
    long long escala = fraccion.size() - exponente;
    if (escala < 0) {
        if (c != u"0"_s) {
            // `escala` is negative, so subtracting it adds the zeros to come. Checking first
            // avoids building a huge string for a large exponent.
            if (c.size() - escala > kMaximo.size()) {
                r.error = kFueraDeRango;
                return r;
            }
            c.append(QString(-escala, u'0'));
        }
        escala = 0;
    }
    if (escala > kEscalaMaxima) {
        const long long quitar = escala - kEscalaMaxima;
        // Dropping one digit more than there are already gives 0, and this cap keeps the cast to
        // int in range.
        c = redondear(c, quitar > c.size() + 1 ? static_cast<int>(c.size()) + 1
                                               : static_cast<int>(quitar));
        escala = kEscalaMaxima;
    }
    // Too many digits for 96 bits: the last ones after the point give way.
    while (mayor(c, kMaximo) && escala > 0) {
        c = redondear(c, 1);
        --escala;
    }
    if (mayor(c, kMaximo)) {
        r.error = kFueraDeRango;
        return r;
    }
    DecimalJson d;
    d.cifras = c;
    d.escala = static_cast<int>(escala);
    // -0 loses its sign, so that it compares equal to 0.
    d.negativo = negativo && c != u"0"_s;
    r.valor = d;
    return r;
}

} // namespace topigeon
