#include "platform/text/TextosFila.h"

#include <QVarLengthArray>
#include <algorithm>

namespace text {

namespace {

using Largos = QVarLengthArray<qsizetype, 16>;

bool parSustituto(QStringView t, qsizetype i) {
    return t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate();
}

// The UTF-8 bytes of a text; a lone surrogate is written as the replacement
// character, as QString::toUtf8 writes it.
qsizetype bytesUtf8(QStringView t) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < 0x80) {
            n += 1;
        } else if (c < 0x800) {
            n += 2;
        } else if (parSustituto(t, i)) {
            n += 4;
            ++i;
        } else {
            n += 3;
        }
    }
    return n;
}

char* escribirUtf8(QStringView t, char* p) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        char32_t c = t[i].unicode();
        if (c < 0x80) {
            *p++ = char(c);
            continue;
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
        } else {
            if (parSustituto(t, i)) {
                c = QChar::surrogateToUcs4(t[i], t[i + 1]);
                ++i;
                *p++ = char(0xF0 | (c >> 18));
                *p++ = char(0x80 | ((c >> 12) & 0x3F));
            } else {
                if (QChar::isSurrogate(c))
                    c = QChar::ReplacementCharacter;
                *p++ = char(0xE0 | (c >> 12));
            }
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *p++ = char(0x80 | (c & 0x3F));
    }
    return p;
}

// Counts are written seven bits a byte, the lowest first, the high bit set
// on every byte but the last.
qsizetype bytesNumero(quint64 v) {
    qsizetype n = 1;
    for (; v >= 0x80; v >>= 7)
        ++n;
    return n;
}

char* escribirNumero(quint64 v, char* p) {
    for (; v >= 0x80; v >>= 7)
        *p++ = char(0x80 | (v & 0x7F));
    *p++ = char(v);
    return p;
}

const char* leerNumero(const char* p, qsizetype& v) {
    quint64 r = 0;
    for (int desplazamiento = 0;; desplazamiento += 7) {
        const auto b = static_cast<uchar>(*p++);
        r |= quint64(b & 0x7F) << desplazamiento;
        if (!(b & 0x80))
            break;
    }
    v = static_cast<qsizetype>(r);
    return p;
}

QByteArray lay(const QStringView* textos, qsizetype n) {
    if (n == 0)
        return {};
    Largos largos(n);
    qsizetype total = bytesNumero(quint64(n));
    for (qsizetype i = 0; i < n; ++i) {
        largos[i] = bytesUtf8(textos[i]);
        total += bytesNumero(quint64(largos[i])) + largos[i];
    }
    QByteArray datos(total, Qt::Uninitialized);
    char* p = datos.data();
    p = escribirNumero(quint64(n), p);
    for (qsizetype largo : largos)
        p = escribirNumero(quint64(largo), p);
    for (qsizetype i = 0; i < n; ++i)
        p = escribirUtf8(textos[i], p);
    return datos;
}

// The lengths of a row's texts and where the first one starts.
const char* cabecera(const QByteArray& datos, Largos& largos) {
    if (datos.isEmpty())
        return nullptr;
    qsizetype n = 0;
    const char* p = leerNumero(datos.constData(), n);
    largos.resize(n);
    for (qsizetype& largo : largos)
        p = leerNumero(p, largo);
    return p;
}

} // namespace

TextosFila::TextosFila(const QStringList& textos) {
    const QVarLengthArray<QStringView, 16> vistas(textos.begin(), textos.end());
    datos_ = lay(vistas.constData(), vistas.size());
}

TextosFila::TextosFila(std::initializer_list<QString> textos) : TextosFila(QStringList(textos)) {}

TextosFila TextosFila::de(std::initializer_list<QStringView> textos) {
    TextosFila f;
    f.datos_ = lay(textos.begin(), qsizetype(textos.size()));
    return f;
}

qsizetype TextosFila::size() const {
    qsizetype n = 0;
    if (!datos_.isEmpty())
        leerNumero(datos_.constData(), n);
    return n;
}

QString TextosFila::value(qsizetype i) const {
    Largos largos;
    const char* p = cabecera(datos_, largos);
    if (i < 0 || i >= largos.size())
        return {};
    for (qsizetype j = 0; j < i; ++j)
        p += largos[j];
    return largos[i] == 0 ? QString() : QString::fromUtf8(p, largos[i]);
}

QStringList TextosFila::mid(qsizetype desde, qsizetype n) const {
    Largos largos;
    const char* p = cabecera(datos_, largos);
    // A part that starts before the first text loses what falls before it.
    if (desde < 0 && n >= 0)
        n = std::max<qsizetype>(0, n + desde);
    const qsizetype inicio = std::clamp<qsizetype>(desde, 0, largos.size());
    const qsizetype fin = n < 0 ? largos.size() : std::min(largos.size(), inicio + n);
    QStringList r;
    r.reserve(fin - inicio);
    for (qsizetype j = 0; j < fin; ++j) {
        if (j >= inicio)
            r << (largos[j] == 0 ? QString() : QString::fromUtf8(p, largos[j]));
        p += largos[j];
    }
    return r;
}

void TextosFila::replace(qsizetype i, const QString& texto) {
    if (i < 0 || i >= size())
        return;
    QStringList textos = toList();
    textos[i] = texto;
    *this = textos;
}

TextosFila& TextosFila::operator<<(const QString& texto) {
    QStringList textos = toList();
    textos << texto;
    return *this = textos;
}

} // namespace text
