#include "platform/text/Cp1252.h"

namespace text {

namespace {

// 0x80..0x9F; the five unused bytes map to the C1 controls of the same value,
// as the system's conversion does, so that they survive a round trip.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Inlined in the loops over every byte of a file.
inline char16_t unitOf(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
}

int encodeOne(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

char16_t decodeCp1252(unsigned char b) {
    return unitOf(b);
}

QString decodeCp1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        d[i] = QChar(unitOf(static_cast<unsigned char>(bytes[i])));
    }
    return out;
}

qsizetype appendCp1252(QByteArray& out, QStringView text) {
    const qsizetype from = out.size();
    out.resize(from + text.size());
    char* d = out.data() + from;
    qsizetype bad = 0;
    qsizetype n = 0;
    const char16_t* t = text.utf16();
    constexpr qsizetype kRun = 16;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Runs of plain ASCII, the most of any exchange file, copied whole.
        while (i + kRun <= text.size()) {
            char16_t any = 0;
            for (qsizetype k = 0; k < kRun; ++k)
                any |= t[i + k];
            if (any >= 0x80)
                break;
            for (qsizetype k = 0; k < kRun; ++k)
                d[n + k] = static_cast<char>(t[i + k]);
            i += kRun;
            n += kRun;
        }
        if (i == text.size())
            break;
        const char16_t u = t[i];
        int b = encodeOne(u);
        if (b < 0) {
            ++bad;
            b = '?';
            // A character outside the basic plane is one "?", not two.
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(t[i + 1]))
                ++i;
        }
        d[n++] = static_cast<char>(b);
    }
    out.truncate(from + n);
    return bad;
}

QByteArray encodeCp1252(QStringView text, qsizetype* unmappable) {
    QByteArray out;
    const qsizetype bad = appendCp1252(out, text);
    if (unmappable)
        *unmappable = bad;
    return out;
}

bool fitsCp1252(QChar c) {
    return encodeOne(c.unicode()) >= 0;
}

} // namespace text
