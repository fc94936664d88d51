#include "platform/text/TextFile.h"

#include "platform/fs/WholeFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/RecordWriter.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace text {

namespace {

constexpr qsizetype kFlushSize = 1 << 16;

std::string describe(const QString& path, const QString& problem) {
    return QString(problem + u": "_s + path).toStdString();
}

[[noreturn]] void notText(const QString& path, const QString& why, qsizetype line = 0) {
    throw NotTextError(path, u"No es un archivo de texto (%1)"_s.arg(why), line);
}

struct Utf8Lead {
    int length = 0;                     // bytes of the sequence; 0: no sequence starts here
    unsigned char lo = 0x80, hi = 0xBF; // where its second byte must fall
};

// The sequence a byte above ASCII starts: no overlong form, no surrogate,
// nothing above U+10FFFF.
Utf8Lead utf8Lead(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {2};
    if (b >= 0xE0 && b <= 0xEF)
        return {3, static_cast<unsigned char>(b == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(b == 0xED ? 0x9F : 0xBF)};
    if (b >= 0xF0 && b <= 0xF4)
        return {4, static_cast<unsigned char>(b == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(b == 0xF4 ? 0x8F : 0xBF)};
    return {};
}

// Length of the well-formed UTF-8 sequence at bytes[i], 0 when there is none.
int utf8Sequence(QByteArrayView bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    if (at(i) < 0x80)
        return 1;
    const Utf8Lead lead = utf8Lead(at(i));
    const int n = lead.length;
    if (n == 0 || i + n > bytes.size())
        return 0;
    if (at(i + 1) < lead.lo || at(i + 1) > lead.hi)
        return 0;
    for (int k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return n;
}

// 0 when every byte from `from` is ASCII, 1 when they form valid UTF-8 with
// at least one sequence above ASCII, -1 when they are not UTF-8.
int utf8Kind(QByteArrayView bytes, qsizetype from = 0) {
    bool high = false;
    for (qsizetype i = from; i < bytes.size();) {
        const int n = utf8Sequence(bytes, i);
        if (n == 0)
            return -1;
        high = high || n > 1;
        i += n;
    }
    return high ? 1 : 0;
}

// What a line's bytes above ASCII are: none; UTF-8 whose characters are all
// of U+00A0 to U+00FF, which the code page holds; other UTF-8; no UTF-8.
enum class LineBytes { Ascii, Latin1, Utf8, NotUtf8 };

LineBytes lineBytes(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    LineBytes kind = LineBytes::Ascii;
    for (qsizetype i = 0; i < n;) {
        // Eight bytes at a time while none is above ASCII.
        if (std::uint64_t w;
            i + 8 <= n && (std::memcpy(&w, p + i, 8), !(w & 0x8080808080808080u))) {
            i += 8;
            continue;
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int k = utf8Sequence(bytes, i);
        if (k == 0)
            return LineBytes::NotUtf8;
        if (kind == LineBytes::Ascii)
            kind = LineBytes::Latin1;
        if (!(k == 2 && (p[i] == 0xC3 || (p[i] == 0xC2 && p[i + 1] >= 0xA0))))
            kind = LineBytes::Utf8;
        i += k;
    }
    return kind;
}

bool isAccentMark(char32_t c) {
    return c >= 0x0300 && c <= 0x036F;
}

bool fitsCodePage(char32_t c) {
    return c <= 0xFFFF && fitsCp1252(QChar(char16_t(c)));
}

// The letters past the code page's of the alphabets Spanish clubs' names
// are most often written in, below U+0800, where every CP1252 capital and
// the sign after it fall in UTF-8: the rest of Europe's Latin letters,
// Romanian's, Azeri's and Vietnamese's, Greek, Cyrillic, Hebrew and Arabic.
// Not the phonetic letters and rare extensions such a pair forms ("É…" is
// "Ʌ", "Ó" and a no-break blank "Ӡ"): a line whose only letters past the
// code page are of those, and whose CP1252 reading is what such a pair
// reads (cp1252Text), is CP1252.
constexpr std::pair<char32_t, char32_t> kNameLetters[] = {
    {0x0100, 0x017F}, {0x018F, 0x018F}, {0x01A0, 0x01A1}, {0x01AF, 0x01B0},
    {0x0218, 0x021B}, {0x0259, 0x0259}, {0x0386, 0x03CE}, {0x0400, 0x045F},
    {0x0490, 0x0491}, {0x05D0, 0x05EA}, {0x0620, 0x064A},
};

// Above, the letters of every script but the rare extensions of these three
// (Vietnamese's and Greek's own blocks aside).
bool nameLetter(char32_t c) {
    if (c < 0x0800) {
        for (const auto& [from, to] : kNameLetters)
            if (c >= from && c <= to)
                return true;
        return false;
    }
    if (c >= 0x1E00 && c <= 0x1FFF)
        return true;
    const QChar::Script script = QChar::script(c);
    return script != QChar::Script_Latin && script != QChar::Script_Greek &&
           script != QChar::Script_Cyrillic;
}

// Whether a mark of a script's own (a Hebrew point, a Devanagari vowel
// sign) or one its letters take stands over a letter of that script, not
// left over a Latin letter ("AGÜ·" would read "AG" and a Syriac mark).
bool marksItsLetter(const QList<uint>& s, qsizetype i) {
    qsizetype k = i - 1;
    while (k >= 0 && QChar::isMark(s[k]))
        --k;
    if (k < 0 || !QChar::isLetter(s[k]))
        return false;
    const QChar::Script letter = QChar::script(s[k]);
    const QChar::Script mark = QChar::script(s[i]);
    if (mark == QChar::Script_Inherited)
        return letter != QChar::Script_Latin && letter != QChar::Script_Greek &&
               letter != QChar::Script_Cyrillic && letter != QChar::Script_Common;
    return mark == letter;
}

// Whether an accent mark that composes with nothing stands over a letter
// that already bears one, as Yoruba's tones over "Ọ" and "Ẹ" do ("Ọ̀"), not
// left alone over a plain letter ("MARTÍ" and a no-break blank would read
// "MART" and a double tilde).
bool stacksOnAccent(const QList<uint>& s, qsizetype i) {
    qsizetype k = i - 1;
    while (k >= 0 && QChar::isMark(s[k]))
        --k;
    return k >= 0 && QChar::isLetter(s[k]) && QChar::decompositionTag(s[k]) == QChar::Canonical;
}

// Whether the word around letter i of `s` is one a person writes: its
// letters of one script (the signs and marks every script shares aside) and
// of one case form, all capitals, all small or a capital and small ones.
bool wholeWord(const QList<uint>& s, qsizetype i) {
    const auto inWord = [](char32_t c) { return QChar::isLetter(c) || QChar::isMark(c); };
    qsizetype from = i, to = i + 1;
    while (from > 0 && inWord(s[from - 1]))
        --from;
    while (to < s.size() && inWord(s[to]))
        ++to;
    const QChar::Script script = QChar::script(s[i]);
    qsizetype cased = 0, upper = 0, lower = 0;
    bool firstUpper = false;
    for (qsizetype k = from; k < to; ++k) {
        const char32_t c = s[k];
        const QChar::Script sc = QChar::script(c);
        if (sc != script && sc != QChar::Script_Common && sc != QChar::Script_Inherited)
            return false;
        const bool up = QChar::isUpper(c) || QChar::isTitleCase(c);
        if (!up && !QChar::isLower(c))
            continue;
        if (cased++ == 0)
            firstUpper = up;
        ++(up ? upper : lower);
    }
    return upper == 0 || lower == 0 || (upper == 1 && firstUpper);
}

// What a line's UTF-8 reading is: no text a person writes; text whose
// letters past the code page are all of kNameLetters' alphabets; text with
// a letter of another (any script Unicode gives letters: "ƆSEI", "Արամ").
enum class Written { No, Names, Letters };

// A line's UTF-8 reading judged: text where every letter the code page
// lacks stands in a whole word of its own script and case form ("ŁUKASZ",
// "Ștefan", "Москва", "ԱՐԱՄ"), not amid letters of another script or case
// ("JOSɠPEREZ", "PEѺA": the CP1252 "É" and a no-break blank, "Ñ" and "º");
// an accent mark is its letter's accent, composed with it ("E" and U+0301
// is "É") or stacked over a letter that bears one, a script's own mark over
// a letter of it, never one left alone over another letter; and below
// U+0800 no sign the code page lacks.
Written writtenText(const QString& text, bool composed = false) {
    const QList<uint> s = text.toUcs4();
    Written written = Written::Names;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        if (c < 0x80 || fitsCodePage(c))
            continue;
        if (isAccentMark(c)) {
            if (!composed)
                return writtenText(text.normalized(QString::NormalizationForm_C), true);
            if (!stacksOnAccent(s, i))
                return Written::No;
        } else if (QChar::isMark(c)) {
            if (!marksItsLetter(s, i))
                return Written::No;
        } else if (QChar::isLetter(c)) {
            if (!wholeWord(s, i))
                return Written::No;
            if (!nameLetter(c))
                written = Written::Letters;
        } else if (c < 0x0800) {
            return Written::No;
        }
    }
    return written;
}

bool cp1252Letter(unsigned char b) {
    return QChar(decodeCp1252(b)).isLetter();
}

// Whether a line that forms UTF-8 reads as text a person writes in CP1252
// as well: every byte one the code page defines (a UTF-8 "Í" or "Á" holds
// none: 8D, 81), and each character UTF-8 makes of its bytes above ASCII, in
// CP1252, a capital ending a word of capitals and a sign after it, as in
// "JOSÉ…", "C/ Ó" and a no-break blank, "AGÜ·". Not "Ã" or "Â" and a sign,
// which is how every Latin-1 letter in UTF-8 reads in CP1252 ("PEÃ‘A"), nor
// "Ð" and one, how half the Cyrillic letters do ("в" is "Ð²"),
// nor three or four bytes ("â€¦"), nor a sign between letters ("È˜TEFAN",
// "ÄŒECH"), nor a capital after small letters ("JaÅ›"). With `ordinals`, an
// ordinal indicator after the capital too, as after "N" ("Óº").
bool cp1252Text(QByteArrayView bytes, bool ordinals = false) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < 0x80)
            continue;
        if (!cp1252Defines(p[i]) || i + 1 >= n || !cp1252Defines(p[i + 1]))
            return false;
        const bool sign =
            !cp1252Letter(p[i + 1]) || (ordinals && (p[i + 1] == 0xAA || p[i + 1] == 0xBA));
        if (p[i] < 0xC4 || p[i] > 0xDF || p[i] == 0xD0 || p[i] == 0xD7 || p[i + 1] > 0xBF ||
            !sign || (i + 2 < n && cp1252Letter(p[i + 2])))
            return false;
        for (qsizetype k = i - 1; k >= 0 && cp1252Letter(p[k]); --k)
            if (QChar(decodeCp1252(p[k])).isLower())
                return false;
        ++i;
    }
    return true;
}

// How a line of a file without a byte-order mark may be read: plain ASCII;
// only as UTF-8, only as CP1252, or either way (each reading text a person
// writes). For either way, `fills` tells which reading is as long as the
// line's fixed-column record, when one is.
enum class Read { Ascii, Utf8, Cp1252, Either };

struct Judged {
    Read read = Read::Ascii;
    Read fills = Read::Ascii;
};

// The line judged; its UTF-8 reading in *utf8 where that was made.
Judged judgeLine(QByteArrayView line, int recordLength, QString* utf8 = nullptr) {
    const LineBytes kind = lineBytes(line);
    if (kind == LineBytes::Ascii)
        return {};
    if (kind == LineBytes::NotUtf8)
        return {Read::Cp1252};
    QString text;
    Written written = Written::Names;
    if (kind == LineBytes::Utf8) {
        text = QString::fromUtf8(line);
        written = writtenText(text);
        if (written == Written::No)
            return {Read::Cp1252};
    }
    // A letter of no name alphabet where CP1252 reads a capital and a sign
    // after it: what such a pair makes by accident.
    if (written == Written::Letters && cp1252Text(line, true))
        return {Read::Cp1252};
    Judged j{Read::Utf8};
    if (written != Written::Letters && cp1252Text(line)) {
        j.read = Read::Either;
        if (recordLength > 0 && line.size() == recordLength)
            j.fills = Read::Cp1252;
        else if (recordLength > 0 &&
                 (text.isNull() ? QString::fromUtf8(line) : text).size() == recordLength)
            j.fills = Read::Utf8;
    }
    if (utf8)
        *utf8 = std::move(text);
    return j;
}

// How a file's lines read one way only lean for the lines either way reads:
// > 0 UTF-8, < 0 CP1252, 0 neither.
Read readOf(Judged j, int leaning) {
    if (j.read != Read::Either)
        return j.read;
    if (leaning != 0)
        return leaning > 0 ? Read::Utf8 : Read::Cp1252;
    return j.fills == Read::Utf8 ? Read::Utf8 : Read::Cp1252;
}

QString decodeAs(QByteArrayView line, Read read) {
    switch (read) {
    case Read::Ascii:
        return QString::fromLatin1(line);
    case Read::Utf8:
        return QString::fromUtf8(line);
    case Read::Cp1252:
    case Read::Either:
        break;
    }
    return decodeCp1252(QByteArray::fromRawData(line.data(), line.size()));
}

// What the lines of a file without a byte-order mark show, counted as they
// are judged: a file has nearly always one author and one encoding, so a
// line either encoding reads is read as the file's other lines are, as the
// one of its two readings that fills its record where they are as many, and
// as CP1252, the exchange files' encoding, where nothing tells.
class Readings {
public:
    void add(Judged j) {
        switch (j.read) {
        case Read::Ascii:
            break;
        case Read::Utf8:
            ++utf8_;
            break;
        case Read::Cp1252:
            ++cp1252_;
            break;
        case Read::Either:
            ++either_;
            eitherUtf8_ += j.fills == Read::Utf8;
            break;
        }
    }
    int leaning() const { return utf8_ > cp1252_ ? 1 : utf8_ < cp1252_ ? -1 : 0; }
    // Utf8 when every line above ASCII is read as UTF-8.
    Encoding encoding() const {
        return cp1252_ == 0 && (utf8_ > 0 || (either_ > 0 && eitherUtf8_ == either_))
                   ? Encoding::Utf8
                   : Encoding::Cp1252;
    }

private:
    qsizetype utf8_ = 0, cp1252_ = 0, either_ = 0, eitherUtf8_ = 0;
};

// A whole text without a byte-order mark, each line by the rule, line ends
// kept: its lines judged first, then read.
QString decodeByLines(const QByteArray& bytes, int recordLength, Encoding* encoding) {
    QList<Judged> judged;
    Readings readings;
    const auto eachLine = [&](auto&& f) {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= bytes.size(); ++i) {
            if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
                continue;
            f(QByteArrayView(bytes).sliced(start, i - start), i);
            start = i + 1;
        }
    };
    eachLine([&](QByteArrayView line, qsizetype) {
        judged << judgeLine(line, recordLength);
        readings.add(judged.last());
    });
    QString out;
    out.reserve(bytes.size());
    qsizetype n = 0;
    eachLine([&](QByteArrayView line, qsizetype end) {
        out += decodeAs(line, readOf(judged[n++], readings.leaning()));
        if (end < bytes.size())
            out += QChar(static_cast<char16_t>(bytes[end]));
    });
    *encoding = readings.encoding();
    return out;
}

QString utf16(const QByteArray& bytes, bool littleEndian, const QString& path) {
    const qsizetype body = bytes.size() - 2;
    if (body % 2 != 0)
        notText(path, u"UTF-16 cortado"_s);
    QString out(body / 2, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < body / 2; ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 + 2 * i]);
        const auto b = static_cast<unsigned char>(bytes[3 + 2 * i]);
        d[i] = QChar(littleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b));
    }
    return out;
}

} // namespace

FileError::FileError(const QString& path, const QString& problem)
    : std::runtime_error(describe(path, problem)), path_(path), problem_(problem) {}

QString notWrittenMessage(const QString& path, const QString& problem, bool enCarpeta) {
    const QString donde = QDir::toNativeSeparators(path);
    return (enCarpeta ? u"No se ha podido grabar el archivo en "_s
                      : u"No se ha podido grabar el archivo "_s) +
           donde + (donde.endsWith(u':') ? u" "_s : u": "_s) + problem;
}

NotTextError::NotTextError(const QString& path, const QString& problem, qsizetype line)
    : FileError(path, problem), line_(line) {}

QString controlLineProblem(qsizetype line) {
    return u"la línea %1 tiene un carácter de control"_s.arg(line);
}

QString longLineProblem(qsizetype line) {
    return u"la línea %1 es demasiado larga"_s.arg(line);
}

qsizetype firstControlLine(const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (i + 1 == lines.size() && line.endsWith(QChar(0x1A)))
            line.chop(1); // the end mark old programs leave
        if (hasControlCharacter(line))
            return i + 1;
    }
    return 0;
}

QStringList splitLines(const QString& content, bool* lastEnded) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines << content.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && content[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line without its end still counts; the end of the last line is
    // not an empty line.
    if (start < n)
        lines << content.mid(start);
    if (lastEnded)
        *lastEnded = start >= n;
    return lines;
}

namespace {

QString decodeWhole(const QByteArray& bytes, const QString& path, int recordLength,
                    Encoding* encoding) {
    Encoding e = Encoding::Cp1252;
    QString content;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        if (utf8Kind(bytes, 3) < 0)
            notText(path, u"UTF-8 no válido"_s);
        e = Encoding::Utf8;
        content = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes[0] == '\xFF';
        e = le ? Encoding::Utf16LE : Encoding::Utf16BE;
        content = utf16(bytes, le, path);
    } else {
        content = decodeByLines(bytes, recordLength, &e);
    }
    if (encoding)
        *encoding = e;
    return content;
}

} // namespace

QString decodeBytes(const QByteArray& bytes, const QString& path, Encoding* encoding) {
    return decodeWhole(bytes, path, 0, encoding);
}

QString decodeLine(QByteArrayView bytes, int recordLength) {
    return decodeAs(bytes, readOf(judgeLine(bytes, recordLength), 0));
}

QString decodeContent(const QByteArray& bytes, const QString& path, Encoding* encoding,
                      TextOptions options) {
    QString content = decodeWhole(bytes, path, options.recordLength, encoding);
    if (content.endsWith(QChar(0x1A)))
        content.chop(1);
    if (options.pageBreaks)
        content.remove(QChar(0x0C));
    qsizetype line = 1;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char16_t c = content[i].unicode();
        if (c == u'\n' || (c == u'\r' && (i + 1 == content.size() || content[i + 1] != u'\n')))
            ++line;
        else if (c != u'\r' && isControlCharacter(QChar(c)))
            notText(path, controlLineProblem(line), line);
    }
    return content;
}

TextLines decodeText(const QByteArray& bytes, const QString& path, TextOptions options) {
    TextLines t;
    const QString content = decodeContent(bytes, path, &t.encoding, options);
    t.lines = splitLines(content, &t.lastLineEnded);
    t.lastLineCrLf = content.isEmpty() || content.endsWith(u"\r\n"_s);
    return t;
}

TextLines readText(const QString& path, TextOptions options) {
    const TextIndex index(path, options);
    TextLines t;
    t.lines.reserve(index.size());
    for (qsizetype i = 0; i < index.size(); ++i)
        t.lines << index.line(i);
    t.lastLineEnded = index.lastLineEnded();
    t.lastLineCrLf = index.lastLineCrLf();
    t.encoding = index.encoding();
    return t;
}

QStringList readLines(const QString& path) {
    return readText(path).lines;
}

namespace {

constexpr qint64 kPiece = 1 << 20;

[[noreturn]] void unreadable(const QString& path) {
    throw FileError(path, u"No se puede leer el archivo"_s);
}

} // namespace

TextIndex::TextIndex(const QString& path, TextOptions options)
    : path_(path), file_(path), options_(options) {
    if (!file_.open(QIODevice::ReadOnly))
        throw FileError(path, u"No se puede abrir el archivo"_s);
    const qint64 size = file_.size();
    const QByteArray head = file_.read(3);
    if (file_.error() != QFileDevice::NoError)
        unreadable(path);
    qint64 start = 0;
    int unit = 1;
    const bool bom8 = head.startsWith("\xEF\xBB\xBF");
    if (bom8) {
        start = 3;
        encoding_ = Encoding::Utf8;
        markedUtf8_ = true;
    } else if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        start = 2;
        unit = 2;
        encoding_ = head[0] == '\xFE' ? Encoding::Utf16BE : Encoding::Utf16LE;
        if ((size - start) % 2 != 0)
            notText(path, u"UTF-16 cortado"_s);
    }
    unit_ = unit;
    // A last Ctrl-Z is the end mark old programs leave, not text.
    end_ = size;
    if (size - start >= unit) {
        if (!file_.seek(size - unit))
            unreadable(path);
        const QByteArray last = file_.read(unit);
        if (last.size() == unit && unitAt(last, 0) == 0x1A)
            end_ -= unit;
    }
    if (!file_.seek(start))
        unreadable(path);

    // Each line above ASCII judged as it ends by the rule its text is read
    // by, so that what the whole file shows decides a line either encoding
    // reads (with a UTF-8 mark: until a line is no UTF-8 at all). A line a
    // piece's end cuts is finished in the next.
    Readings readings;
    bool badUtf8 = false;
    bool high = false; // the line holds a byte above ASCII
    QByteArray carry;  // the line's bytes before the piece at hand
    const auto judging = [&] { return unit == 1 && !(bom8 && badUtf8); };
    const auto judge = [&](QByteArrayView b) {
        if (bom8)
            badUtf8 = lineBytes(b) == LineBytes::NotUtf8;
        else
            readings.add(judgeLine(b, options.recordLength));
    };
    qint64 lineStart = start;
    bool afterCr = false;
    qsizetype line = 1, controlLine = 0, lastControl = 0;
    for (qint64 at = start; at < size;) {
        const QByteArray piece = file_.read(std::min(kPiece, size - at));
        if (piece.isEmpty() || file_.error() != QFileDevice::NoError)
            unreadable(path);
        const qint64 pieceEnd = at + piece.size();
        const qsizetype upto = std::min<qint64>(piece.size(), end_ - at);
        for (qsizetype i = 0; i + unit <= upto; i += unit) {
            const char16_t c = unitAt(piece, i);
            const qint64 pos = at + i;
            if (afterCr) {
                afterCr = false;
                if (c == u'\n') {
                    lineStart = pos + unit;
                    continue;
                }
            }
            if (c == u'\n' || c == u'\r') {
                if (high && judging()) {
                    if (lineStart >= at)
                        judge(QByteArrayView(piece).sliced(lineStart - at, pos - lineStart));
                    else
                        judge(carry.append(QByteArrayView(piece).first(i)));
                }
                high = false;
                if (count_ % kLinesPerMark == 0)
                    marks_ << lineStart;
                ++count_;
                lineStart = pos + unit;
                afterCr = c == u'\r';
                ++line;
            } else {
                high = high || c >= 0x80;
                if (lastControl != line && isControlCharacter(QChar(c)) &&
                    !(options.pageBreaks && c == 0x0C)) {
                    if (controlLine == 0)
                        controlLine = line;
                    lastControl = line;
                    controlLines_ << line;
                }
                if (pos - lineStart >= kMaxLineBytes)
                    throw LineTooLongError(
                        path, u"No es un archivo de texto (%1)"_s.arg(longLineProblem(line)), line);
            }
        }
        if (judging()) {
            if (lineStart >= at)
                carry = QByteArrayView(piece)
                            .sliced(lineStart - at, at + upto - lineStart)
                            .toByteArray();
            else
                carry += QByteArrayView(piece).first(upto);
        }
        at = pieceEnd;
    }
    // The last line, when it has no line end.
    if (high && judging() && lineStart < end_)
        judge(carry);
    leaning_ = readings.leaning();
    if (badUtf8)
        notText(path, u"UTF-8 no válido"_s);
    if (unit == 1 && !bom8)
        encoding_ = readings.encoding();
    // A last line without its end still counts.
    lastLineEnded_ = lineStart >= end_;
    if (!lastLineEnded_) {
        if (count_ % kLinesPerMark == 0)
            marks_ << lineStart;
        ++count_;
    }
    if (controlLine > 0 &&
        (!options.keepControlLines || controlLine == 1 || controlLines_.size() * 2 > count_ ||
         (!lastLineEnded_ && lastControl == count_)))
        notText(path, controlLineProblem(controlLine), controlLine);
    lastLineCrLf_ = end_ == start;
    if (end_ - start >= 2 * unit) {
        const QByteArrayView tail = bytes(end_ - 2 * unit, end_);
        const QByteArray t = tail.toByteArray();
        lastLineCrLf_ = unitAt(t, 0) == u'\r' && unitAt(t, unit) == u'\n';
    }
}

QByteArrayView TextIndex::bytes(qint64 from, qint64 to) const {
    if (from < bufferStart_ || to > bufferStart_ + buffer_.size()) {
        if (!file_.seek(from))
            unreadable(path_);
        buffer_ = file_.read(std::max(kPiece, to - from));
        bufferStart_ = from;
        if (file_.error() != QFileDevice::NoError || bufferStart_ + buffer_.size() < to)
            unreadable(path_);
    }
    return QByteArrayView(buffer_).sliced(from - bufferStart_, to - from);
}

// The first bytes of the block's lines and, last, where the block's last
// line ends with its line end: the lines found again from its mark by the
// constructor's rule (a CR, a LF or both end a line).
void TextIndex::findBlock(qsizetype block) const {
    if (block_ == block)
        return;
    blockStarts_.clear();
    const qsizetype lines = std::min(kLinesPerMark, count_ - block * kLinesPerMark);
    qint64 at = marks_[block];
    blockStarts_ << at;
    bool afterCr = false;
    while (at < end_) {
        // What the last read holds past `at` first: a piece read again for
        // each block would read the file a hundred times over.
        const qint64 held = bufferStart_ + buffer_.size();
        const qint64 until = at >= bufferStart_ && at < held ? held : at + kPiece;
        const QByteArrayView b = bytes(at, std::min(end_, until));
        qsizetype i = 0;
        for (; i + unit_ <= b.size(); i += unit_) {
            if (unit_ == 1 && !afterCr) {
                if (blockStarts_.size() > lines)
                    break;
                // Straight to the next line end, eight bytes at a time
                // while none of them is one.
                const char* p = b.data();
                constexpr std::uint64_t ones = 0x0101010101010101u;
                constexpr std::uint64_t highs = 0x8080808080808080u;
                for (std::uint64_t w; i + 8 <= b.size(); i += 8) {
                    std::memcpy(&w, p + i, 8);
                    const std::uint64_t lf = w ^ (ones * '\n'), cr = w ^ (ones * '\r');
                    if ((((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs)
                        break;
                }
                while (i < b.size() && p[i] != '\n' && p[i] != '\r')
                    ++i;
                if (i == b.size())
                    break;
            }
            const char16_t c = unitAt(b, i);
            if (afterCr) {
                afterCr = false;
                if (c == u'\n') {
                    blockStarts_.last() = at + i + unit_;
                    continue;
                }
            }
            if (blockStarts_.size() > lines)
                break;
            if (c == u'\n' || c == u'\r') {
                blockStarts_ << at + i + unit_;
                afterCr = c == u'\r';
            }
        }
        if (i + unit_ <= b.size() || b.isEmpty())
            break;
        at += b.size();
    }
    // The file's last line may have no line end.
    if (blockStarts_.size() <= lines)
        blockStarts_ << end_;
    block_ = block;
}

QByteArrayView TextIndex::rawLine(qsizetype i) const {
    findBlock(i / kLinesPerMark);
    QByteArrayView b = bytes(blockStarts_[i % kLinesPerMark], blockStarts_[i % kLinesPerMark + 1]);
    if (unit_ == 1) {
        if (b.endsWith('\n'))
            b.chop(1);
        if (b.endsWith('\r'))
            b.chop(1);
    }
    return b;
}

std::optional<TextIndex::OtherReading> TextIndex::otherReading(qsizetype i) const {
    if (unit_ != 1 || markedUtf8_)
        return std::nullopt;
    const QByteArrayView b = rawLine(i);
    OtherReading o;
    switch (readOf(judgeLine(b, options_.recordLength), leaning_)) {
    case Read::Ascii:
        return std::nullopt;
    case Read::Utf8:
        o = {Encoding::Utf8, decodeAs(b, Read::Cp1252)};
        break;
    case Read::Cp1252:
    case Read::Either:
        if (lineBytes(b) == LineBytes::NotUtf8)
            return std::nullopt;
        o = {Encoding::Cp1252, QString::fromUtf8(b)};
        break;
    }
    if (options_.pageBreaks)
        o.text.remove(QChar(0x0C));
    return o;
}

QString readInNote(const std::optional<TextIndex::OtherReading>& other,
                   const std::function<bool(const QString&)>& reads) {
    if (!other || !reads(other->text))
        return {};
    return other->readIn == Encoding::Utf8 ? u" (línea leída como UTF-8)"_s
                                           : u" (línea leída como CP1252)"_s;
}

QString TextIndex::line(qsizetype i) const {
    const QByteArrayView b = rawLine(i);
    QString s;
    switch (encoding_) {
    case Encoding::Cp1252:
    case Encoding::Utf8:
        // Each line by itself but under a UTF-8 mark.
        if (markedUtf8_) {
            s = QString::fromUtf8(b);
        } else {
            QString utf8;
            const Read read = readOf(judgeLine(b, options_.recordLength, &utf8), leaning_);
            s = read == Read::Utf8 && !utf8.isNull() ? std::move(utf8) : decodeAs(b, read);
        }
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool le = encoding_ == Encoding::Utf16LE;
        s.resize(b.size() / 2);
        for (qsizetype k = 0; k < s.size(); ++k) {
            const auto x = static_cast<unsigned char>(b[2 * k]);
            const auto y = static_cast<unsigned char>(b[2 * k + 1]);
            s[k] = QChar(le ? char16_t(x | (y << 8)) : char16_t((x << 8) | y));
        }
        break;
    }
    }
    if (s.endsWith(u'\n'))
        s.chop(1);
    if (s.endsWith(u'\r'))
        s.chop(1);
    if (options_.pageBreaks)
        s.remove(QChar(0x0C));
    return s;
}

namespace {

// Line `n` as given (`line`) and as written: the words that differ, where
// the line kept its words one for one, else the whole line; none where it
// differs only by letters composed with their accents.
std::optional<ChangedLine> changedWords(qsizetype n, const QString& line, const QString& written) {
    const QStringList a =
        line.normalized(QString::NormalizationForm_C).split(u' ', Qt::SkipEmptyParts);
    const QStringList b = written.split(u' ', Qt::SkipEmptyParts);
    if (a.size() != b.size())
        return ChangedLine{n, line.trimmed(), written.trimmed()};
    QStringList whole, near;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            whole << a[i];
            near << b[i];
        }
    }
    if (whole.isEmpty())
        return std::nullopt;
    return ChangedLine{n, whole.join(u' '), near.join(u' ')};
}

} // namespace

TextFileWriter::TextFileWriter(const QString& path) : path_(path) {
    try {
        file_ = std::make_unique<fs::WholeFile>(path);
    } catch (const fs::WriteError& e) {
        throw FileError(path, e.reason());
    }
}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::writeLine(const QString& line) {
    if (closed_)
        throw FileError(path_, u"El archivo ya está cerrado"_s);
    ++lines_;
    const qsizetype from = buffer_.size();
    if (appendCp1252(buffer_, line) > 0) {
        // Written again with the nearest letters, and noted.
        buffer_.truncate(from);
        const QString written = fitLineCp1252(line);
        appendCp1252(buffer_, written);
        if (auto c = changedWords(lines_, line, written))
            changed_.append(*c);
    }
    buffer_ += "\r\n";
    if (buffer_.size() >= kFlushSize)
        flush();
}

void TextFileWriter::flush() {
    try {
        if (!buffer_.isEmpty())
            file_->put(buffer_);
    } catch (const fs::WriteError& e) {
        throw FileError(path_, e.reason());
    }
    buffer_.truncate(0); // its room kept for the next lines
}

void TextFileWriter::close() {
    closeAs(path_);
}

void TextFileWriter::closeAs(const QString& path) {
    if (closed_)
        return;
    flush();
    closed_ = true;
    try {
        file_->commitAs(path);
    } catch (const fs::WriteError& e) {
        throw FileError(path, e.reason());
    }
}

QList<ChangedLine> writeLines(const QString& path, const QStringList& lines) {
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.close();
    return writer.changedLines();
}

QString changedValuesText(const QStringList& notes, const QString& closing) {
    if (notes.isEmpty())
        return closing;
    return (closing.isEmpty() ? QString() : closing + u'\n') +
           u"Valores cambiados al escribir el fichero:\n"_s + notes.join(u'\n');
}

QStringList changedLineNotes(const QList<ChangedLine>& lines) {
    QStringList notes;
    for (const ChangedLine& l : lines)
        notes << nearLettersNote(u"la l\u00ednea "_s + QString::number(l.line),
                                 {QString(), l.whole, l.written});
    return notes;
}

} // namespace text
