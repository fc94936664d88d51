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

// The number a text begins with, an optional sign before its digits.
QString ValorConSigno(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') {
        ++i;
    }
    const bool negativo = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        ++i;
    }
    const QString n = ValorNumerico(s.mid(i));
    return negativo && n != u"0"_s ? u'-' + n : n;
}

using Lector = QString (*)(const QString&);

QString conGuion(const QString& t, qsizetype desde, Lector leer = ValorNumerico) {
    return t.left(2) + u'-' + leer(t.mid(desde));
}

QString normalizar(const QString& texto, Lector leer) {
    QString t = texto;
    const QString c3 = texto.mid(2, 1);
    if (t.contains(u'-')) {
        t = conGuion(t, 3, leer);
    }
    if (t.contains(u'/')) {
        t = conGuion(t, 3, leer);
    }
    if (c3 != u"/"_s && c3 != u"-"_s) {
        t = conGuion(t, 2, leer);
    }
    return t;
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

QString NormalizarAnilla(const QString& tecleado) {
    const QString texto = tecleado.trimmed();
    return texto.isEmpty() ? texto : normalizar(texto, ValorNumerico);
}

std::optional<QString> AnillaEntera(const QString& escrita) {
    const QString t = escrita.trimmed();
    if (t.isEmpty())
        return t;
    qsizetype i = 2;
    while (i < t.size() && t[i] == u' ')
        ++i;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'/'))
        ++i;
    const QString numero = t.mid(i);
    bool cifra = false;
    for (const QChar c : numero) {
        if (c != u' ' && (c < u'0' || c > u'9'))
            return std::nullopt;
        cifra = cifra || c != u' ';
    }
    const QString normal = NormalizarAnilla(t);
    if (!cifra || normal != t.left(2) + u'-' + ValorNumerico(numero))
        return std::nullopt;
    return normal;
}

QString NormalizarAnillaEntrada(const QString& tecleado) {
    const QString texto = tecleado.trimmed();
    if (texto.isEmpty()) {
        return texto;
    }
    QString t = normalizar(texto, ValorConSigno);
    if (t.mid(2, 2) == u"--"_s) {
        t = t.left(3) + ValorConSigno(t.mid(4));
    }
    return t;
}

QString AnoDosCifras(const QString& anilla) {
    return anilla.indexOf(u'-') == 1 ? u'0' + anilla : anilla;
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

QStringList FormasDeAnilla(const QString& anilla) {
    const QString r = anilla.trimmed();
    QStringList formas{r};
    const QString numero = r.mid(3);
    if (r.size() < 4 || r[2] != u'-' || numero[0] == u'0')
        return formas;
    for (const QChar c : numero) {
        if (c < u'0' || c > u'9')
            return formas;
    }
    // Forms of up to eight digits from the fourth character on.
    for (qsizetype ceros = 1; numero.size() + ceros <= 8; ++ceros)
        formas << r.left(3) + QString(ceros, u'0') + numero;
    return formas;
}

bool PaisConservaAnilla(const QString& pais) {
    for (const auto* p : {u"SK", u"Ck", u"TR", u"DE", u"PL", u"S"}) {
        if (pais.startsWith(QStringView(p))) {
            return true;
        }
    }
    return false;
}

QString SiguienteAnilla(const QString& r) {
    return r.left(2) + u'-' + masUno(ValorNumerico(r.mid(3, 7)));
}

namespace {

// Whether a number part begins, blanks aside, with a digit.
bool empiezaConCifra(const QString& s) {
    for (const QChar c : s) {
        if (c != u' ') {
            return c >= u'0' && c <= u'9';
        }
    }
    return false;
}

bool esCifra(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

AnillaReloj AnillaDeReloj(const QString& texto, FormaAnillaReloj forma, const QString& comunidad) {
    AnillaReloj r;
    switch (forma) {
    case FormaAnillaReloj::Tipes: {
        QString s = texto.trimmed();
        if (!s.isEmpty() && !esCifra(s[0])) {
            r.pais = s.left(3);
            s = s.mid(3).trimmed();
        }
        const QString c3 = s.mid(2, 1);
        r.conNumero = empiezaConCifra(c3 == u"-"_s || c3 == u"/"_s ? s.mid(3) : s.mid(2));
        r.anilla = normalizar(s, ValorNumerico);
        break;
    }
    case FormaAnillaReloj::RegionBenzing:
        if (!comunidad.startsWith(u"Dal"_s)) {
            r.anilla = texto.left(2) + u'-' + texto.mid(3);
            r.conNumero = empiezaConCifra(texto.mid(3));
            break;
        }
        [[fallthrough]];
    case FormaAnillaReloj::NumeroReloj:
        r.anilla = conGuion(texto, 3);
        r.conNumero = empiezaConCifra(texto.mid(3));
        break;
    case FormaAnillaReloj::LectorBricon:
        r.anilla = texto.left(3) + ValorNumerico(texto.mid(3));
        r.conNumero = empiezaConCifra(texto.mid(3));
        break;
    case FormaAnillaReloj::TopigeonServicio:
    case FormaAnillaReloj::TopigeonLibro: {
        const QString anilla = texto.mid(forma == FormaAnillaReloj::TopigeonServicio ? 3 : 4);
        r.anilla = conGuion(anilla, 3);
        r.conNumero = empiezaConCifra(anilla.mid(3));
        break;
    }
    case FormaAnillaReloj::Listada:
        r.anilla = texto.trimmed();
        r.conNumero = !r.anilla.isEmpty();
        break;
    }
    return r;
}

AnillaReloj AnillaTipesColombodromo(const QString& numero, const QDate& hoy) {
    AnillaReloj r;
    const QString n = numero.trimmed();
    QString s = !n.isEmpty() && !esCifra(n[0]) ? n.mid(3).trimmed() : n;
    const QString tercero = s.mid(2, 1);
    bool cambiada = false;
    if (s.contains(u'-')) {
        r.conNumero = empiezaConCifra(s.mid(3));
        s = s.left(2) + u'-' + ValorNumerico(s.mid(3));
        cambiada = true;
    }
    if (s.contains(u'/')) {
        r.conNumero = empiezaConCifra(s.mid(3));
        s = s.left(2) + u'-' + ValorNumerico(s.mid(3));
        if (tercero != u"/"_s && tercero != u"-"_s) {
            s = s.left(2) + u'-' + ValorNumerico(s.mid(2));
        }
        cambiada = true;
    }
    if (!cambiada) {
        r.conNumero = !n.isEmpty();
        r.anilla = QString::number(hoy.year() % 100).rightJustified(2, u'0') + u'-' + n;
        return r;
    }
    r.anilla = s;
    return r;
}

} // namespace anillas
