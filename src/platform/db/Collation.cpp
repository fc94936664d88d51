#include "platform/db/Collation.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace db::collation {

namespace {

// Weights: other signs keep their code below the digits, digits next, then the
// letters in alphabet order with ñ between n and o; characters beyond Latin-1
// follow all of them.
constexpr quint32 kDigits = 0x200;
constexpr quint32 kLetters = 0x400;
constexpr quint32 kBeyond = 0x1000;

quint32 letter(char c) {
    return kLetters + quint32(c - 'a') * 2;
}

quint32 latin1Weight(char32_t c) {
    switch (c) {
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
    case 0xC4:
    case 0xC5:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
    case 0xAA:
        return letter('a');
    case 0xC7:
    case 0xE7:
        return letter('c');
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
        return letter('e');
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
        return letter('i');
    case 0xD1:
    case 0xF1:
        return letter('n') + 1;
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xD6:
    case 0xD8:
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0xF8:
    case 0xBA:
        return letter('o');
    case 0xD9:
    case 0xDA:
    case 0xDB:
    case 0xDC:
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
        return letter('u');
    case 0xDD:
    case 0xFD:
    case 0xFF:
        return letter('y');
    default:
        // Other Latin-1 letters (æ, ß, þ...) in either case, and signs, after
        // the ASCII ones.
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
            c += 0x20;
        }
        return 0x100 + c;
    }
}

// The mark of an accented Latin-1 letter: 0 for a plain one. ñ is a letter of
// its own, not a marked n.
quint32 latin1Accent(char32_t c) {
    switch (c) {
    case 0xC1:
    case 0xC9:
    case 0xCD:
    case 0xD3:
    case 0xDA:
    case 0xDD:
    case 0xE1:
    case 0xE9:
    case 0xED:
    case 0xF3:
    case 0xFA:
    case 0xFD:
        return 1; // acute
    case 0xC0:
    case 0xC8:
    case 0xCC:
    case 0xD2:
    case 0xD9:
    case 0xE0:
    case 0xE8:
    case 0xEC:
    case 0xF2:
    case 0xF9:
        return 2; // grave
    case 0xC2:
    case 0xCA:
    case 0xCE:
    case 0xD4:
    case 0xDB:
    case 0xE2:
    case 0xEA:
    case 0xEE:
    case 0xF4:
    case 0xFB:
        return 3; // circumflex
    case 0xC4:
    case 0xCB:
    case 0xCF:
    case 0xD6:
    case 0xDC:
    case 0xE4:
    case 0xEB:
    case 0xEF:
    case 0xF6:
    case 0xFC:
    case 0xFF:
        return 4; // diaeresis
    case 0xC3:
    case 0xD5:
    case 0xE3:
    case 0xF5:
        return 5; // tilde
    case 0xC5:
    case 0xE5:
        return 6; // ring
    case 0xD8:
    case 0xF8:
        return 7; // stroke
    case 0xC7:
    case 0xE7:
        return 8; // cedilla
    case 0xAA:
    case 0xBA:
        return 9; // ordinal signs
    default:
        return 0;
    }
}

} // namespace

quint32 weight(char32_t c) {
    if (c < 0x80) {
        if (c >= 'a' && c <= 'z') {
            return letter(char(c));
        }
        if (c >= 'A' && c <= 'Z') {
            return letter(char(c - 'A' + 'a'));
        }
        if (c >= '0' && c <= '9') {
            return kDigits + c;
        }
        return c;
    }
    if (c < 0x100) {
        return latin1Weight(c);
    }
    // Other scripts: fold case and take the base letter of a decomposed form.
    const QString s = QString::fromUcs4(&c, 1);
    const QString base = s.normalized(QString::NormalizationForm_D);
    const char32_t b = base.isEmpty() ? c : base.at(0).toLower().unicode();
    if (b < 0x100 && b != c) {
        return weight(b);
    }
    return kBeyond + QChar::toLower(c);
}

quint32 accent(char32_t c) {
    if (c < 0x80) {
        return 0;
    }
    if (c < 0x100) {
        return latin1Accent(c);
    }
    const QString base = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    return base.size() > 1 ? base.at(1).unicode() : 0;
}

namespace {

// Decodes one UTF-8 sequence; malformed bytes stand for themselves.
inline char32_t next(const unsigned char*& p, const unsigned char* end) {
    const unsigned char c = *p++;
    if (c < 0x80) {
        return c;
    }
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : (c & 0x1F);
    if (extra == 0 || end - p < extra) {
        return c;
    }
    for (int i = 0; i < extra; ++i) {
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    return cp;
}

inline int trimmedLength(const char* s, int n) {
    while (n > 0 && s[n - 1] == ' ') {
        --n;
    }
    return n;
}

} // namespace

int compareUtf8(const char* a, int na, const char* b, int nb) {
    na = trimmedLength(a, na);
    nb = trimmedLength(b, nb);
    auto pa = reinterpret_cast<const unsigned char*>(a);
    auto pb = reinterpret_cast<const unsigned char*>(b);
    const auto ea = pa + na;
    const auto eb = pb + nb;
    // The first difference of accents decides between texts whose letters
    // are the same.
    int marks = 0;
    while (pa < ea && pb < eb) {
        // Fast path: equal ASCII bytes weigh the same.
        if (*pa == *pb && *pa < 0x80) {
            ++pa;
            ++pb;
            continue;
        }
        const char32_t ca = next(pa, ea);
        const char32_t cb = next(pb, eb);
        if (ca == cb) {
            continue;
        }
        const quint32 wa = weight(ca);
        const quint32 wb = weight(cb);
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
        if (marks == 0) {
            const quint32 ma = accent(ca);
            const quint32 mb = accent(cb);
            marks = ma == mb ? 0 : (ma < mb ? -1 : 1);
        }
    }
    if (pa < ea) {
        return 1;
    }
    if (pb < eb) {
        return -1;
    }
    return marks;
}

namespace {

// A character's bytes in a key: a digit or a small letter (or any character
// of the same weight and no accent) one byte, any other its weight and accent.
void appendKey(QByteArray& k, char32_t c) {
    if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')) {
        k.append(static_cast<char>(c));
        return;
    }
    static const QHash<quint32, char> simples = [] {
        QHash<quint32, char> h;
        for (char d = '0'; d <= '9'; ++d) {
            h.insert(weight(static_cast<char32_t>(d)), d);
        }
        for (char d = 'a'; d <= 'z'; ++d) {
            h.insert(weight(static_cast<char32_t>(d)), d);
        }
        return h;
    }();
    const quint32 w = weight(c);
    const quint32 m = accent(c);
    if (m == 0) {
        const auto s = simples.constFind(w);
        if (s != simples.constEnd()) {
            k.append(*s);
            return;
        }
    }
    k.append('\x80');
    k.append(reinterpret_cast<const char*>(&w), sizeof w);
    k.append(reinterpret_cast<const char*>(&m), sizeof m);
}

// The keys of the ASCII characters, made once by the rule above: most texts
// a key is made of (rings, licences, codes) are nothing else.
struct AsciiKeys {
    char bytes[128][9];
    qint8 size[128];
    AsciiKeys() {
        for (char32_t c = 0; c < 128; ++c) {
            QByteArray k;
            appendKey(k, c);
            size[c] = static_cast<qint8>(k.size());
            std::copy(k.cbegin(), k.cend(), bytes[c]);
        }
    }
};

} // namespace

QByteArray key(QStringView text) {
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    static const AsciiKeys ascii;
    // The ASCII characters' keys laid side by side, the key made once of
    // them: a key a character appended is ten times the work.
    QVarLengthArray<char, 256> laid;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 128) {
            break;
        }
        const qsizetype at = laid.size();
        laid.resize(at + ascii.size[c]);
        std::memcpy(laid.data() + at, ascii.bytes[c], ascii.size[c]);
    }
    QByteArray k(laid.data(), laid.size());
    // The rest one character at a time, a surrogate pair as one.
    if (i < text.size()) {
        for (const uint u : text.sliced(i).toUcs4()) {
            appendKey(k, u);
        }
    }
    return k;
}

int compare(QStringView a, QStringView b) {
    while (a.endsWith(u' ')) {
        a.chop(1);
    }
    while (b.endsWith(u' ')) {
        b.chop(1);
    }
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    const qsizetype n = std::min(ua.size(), ub.size());
    int marks = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (ua[i] == ub[i]) {
            continue;
        }
        const quint32 wa = weight(ua[i]);
        const quint32 wb = weight(ub[i]);
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
        if (marks == 0) {
            const quint32 ma = accent(ua[i]);
            const quint32 mb = accent(ub[i]);
            marks = ma == mb ? 0 : (ma < mb ? -1 : 1);
        }
    }
    if (ua.size() != ub.size()) {
        return ua.size() < ub.size() ? -1 : 1;
    }
    return marks;
}

namespace {

// The same letter, whatever its case, with the same accent.
bool sameLetter(char32_t a, char32_t b) {
    return a == b || (weight(a) == weight(b) && accent(a) == accent(b));
}

// Matches one bracketed class at pattern[p] (just after "["); sets p past "]".
bool matchClass(const QList<uint>& pat, qsizetype& p, char32_t c, bool& ok) {
    bool negate = false;
    if (p < pat.size() && pat[p] == '!') {
        negate = true;
        ++p;
    }
    bool hit = false;
    bool first = true;
    const quint32 wc = weight(c);
    while (p < pat.size() && (pat[p] != ']' || first)) {
        first = false;
        const char32_t lo = pat[p++];
        if (p + 1 < pat.size() && pat[p] == '-' && pat[p + 1] != ']') {
            const char32_t hi = pat[p + 1];
            p += 2;
            if (wc >= weight(lo) && wc <= weight(hi)) {
                hit = true;
            }
        } else if (sameLetter(lo, c)) {
            hit = true;
        }
    }
    if (p >= pat.size()) {
        ok = false; // unterminated class: the engine refuses the pattern
        return false;
    }
    ++p; // past "]"
    return hit != negate;
}

bool matchFrom(const QList<uint>& v, qsizetype i, const QList<uint>& pat, qsizetype p) {
    while (p < pat.size()) {
        const char32_t pc = pat[p];
        if (pc == '*') {
            while (p < pat.size() && pat[p] == '*') {
                ++p;
            }
            if (p == pat.size()) {
                return true;
            }
            for (qsizetype k = i; k <= v.size(); ++k) {
                if (matchFrom(v, k, pat, p)) {
                    return true;
                }
            }
            return false;
        }
        if (i >= v.size()) {
            return false;
        }
        const char32_t c = v[i];
        if (pc == '?') {
            ++p;
        } else if (pc == '#') {
            if (c < '0' || c > '9') {
                return false;
            }
            ++p;
        } else if (pc == '[') {
            ++p;
            bool ok = true;
            if (!matchClass(pat, p, c, ok) || !ok) {
                return false;
            }
        } else {
            if (!sameLetter(pc, c)) {
                return false;
            }
            ++p;
        }
        ++i;
    }
    return i == v.size();
}

} // namespace

bool like(QStringView value, QStringView pattern) {
    while (value.endsWith(u' ')) {
        value.chop(1);
    }
    return matchFrom(value.toUcs4(), 0, pattern.toUcs4(), 0);
}

QString likeLiteral(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') {
            out += u'[';
            out += c;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

QString likeStartsWith(QStringView text) {
    return likeLiteral(text) + u'*';
}

} // namespace db::collation
