#include "core/InstallSettings.h"

#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct KeyDef {
    Setting key;
    const char16_t* name;
    // Default value; "%P" stands for the program folder.
    const char16_t* fallback;
};

constexpr std::array kKeys{
    KeyDef{Setting::TipoInstalacion, u"Instalacion/TipoInstalacion", u"Club"},
    KeyDef{Setting::RelojDeroruActivo, u"Instalacion/RelojDeroruActivo", u"No"},
    KeyDef{Setting::RelojMegaActivo, u"Instalacion/RelojMegaActivo", u"No"},
    KeyDef{Setting::UsuarioWeb, u"RelojWeb/UsuarioWeb", u""},
    KeyDef{Setting::ClaveWeb, u"RelojWeb/ClaveWeb", u""},
    KeyDef{Setting::DireccionWeb, u"RelojWeb/DireccionWeb", u""},
    KeyDef{Setting::CorreoSoporte, u"Soporte/Correo", u""},
    KeyDef{Setting::TelefonoSoporte, u"Soporte/Telefono", u""},
    KeyDef{Setting::NombreColombodromo, u"Colombodromo/Nombre", u""},
    KeyDef{Setting::SeparadorDecimal, u"Regional/SeparadorDecimal", u","},
    KeyDef{Setting::ClaveBaseFerlan, u"Ferlan/ClaveBaseFerlan", u"wumzed"},
    KeyDef{Setting::RemitentePorDefecto, u"Colombodromo/RemitentePorDefecto", u"Colombodromo"},
    KeyDef{Setting::DominioSms, u"Colombodromo/DominioSms", u""},
    KeyDef{Setting::TamanoVentana, u"Ventana/Principal", u""},
    KeyDef{Setting::UnidadA, u"Unidades/A", u"%P/unidades/A"},
    KeyDef{Setting::UnidadB, u"Unidades/B", u"%P/unidades/B"},
    KeyDef{Setting::UnidadC, u"Unidades/C", u"%P/unidades/C"},
    KeyDef{Setting::UnidadD, u"Unidades/D", u"%P/unidades/D"},
    KeyDef{Setting::UnidadE, u"Unidades/E", u"%P/unidades/E"},
    KeyDef{Setting::UnidadF, u"Unidades/F", u"%P/unidades/F"},
    KeyDef{Setting::UnidadG, u"Unidades/G", u"%P/unidades/G"},
    KeyDef{Setting::UnidadH, u"Unidades/H", u"%P/unidades/H"},
    KeyDef{Setting::UnidadI, u"Unidades/I", u"%P/unidades/I"},
    KeyDef{Setting::UnidadJ, u"Unidades/J", u"%P/unidades/J"},
    KeyDef{Setting::UnidadK, u"Unidades/K", u"%P/unidades/K"},
};

const KeyDef& def(Setting key) {
    for (const auto& k : kKeys) {
        if (k.key == key) {
            return k;
        }
    }
    Q_UNREACHABLE();
}

// The file's syntax: "[Section]" lines, "key=value" lines, ";" or "#" at a
// line's start for a comment. A key is escaped as "%XX" or "%UXXXX" for
// characters beyond letters, digits, "_", "-" and ".", as the settings
// library of earlier versions wrote it. A value is read as a Windows ini
// holds it: its text as typed, blanks around it left out, a backslash, a
// quote, a ";" or a "," in it being itself. A value in quotes holds C
// escapes (the form the program writes a value in that would not read back
// as typed, and the one earlier versions wrote then); a value starting with
// "@@" is a text that starts with "@".

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString unescapeKey(QStringView k) {
    QString out;
    out.reserve(k.size());
    for (qsizetype i = 0; i < k.size(); ++i) {
        const QChar c = k[i];
        if (c == u'\\') {
            out += u'/';
            continue;
        }
        if (c == u'%') {
            const bool wide = i + 1 < k.size() && k[i + 1] == u'U';
            const qsizetype from = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            int v = 0;
            bool ok = from + digits <= k.size();
            for (qsizetype d = 0; ok && d < digits; ++d) {
                const int h = hexDigit(k[from + d]);
                ok = h >= 0;
                v = v * 16 + h;
            }
            if (ok) {
                out += QChar(char16_t(v));
                i = from + digits - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString escapeKey(QStringView k) {
    QString out;
    for (const QChar c : k) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
            u == u'_' || u == u'-' || u == u'.') {
            out += c;
        } else if (u == u'/') {
            out += u'\\';
        } else if (u < 0x100) {
            out += u'%' + QString::number(u, 16).toUpper().rightJustified(2, u'0');
        } else {
            out += u"%U"_s + QString::number(u, 16).toUpper().rightJustified(4, u'0');
        }
    }
    return out;
}

constexpr std::array<std::pair<char16_t, char16_t>, 11> kEscapes{{{u'a', u'\a'},
                                                                  {u'b', u'\b'},
                                                                  {u'f', u'\f'},
                                                                  {u'n', u'\n'},
                                                                  {u'r', u'\r'},
                                                                  {u't', u'\t'},
                                                                  {u'v', u'\v'},
                                                                  {u'"', u'"'},
                                                                  {u'?', u'?'},
                                                                  {u'\'', u'\''},
                                                                  {u'\\', u'\\'}}};

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The text of a value in quotes (after its opening one), its escapes read;
// nothing when the quotes do not close at the value's end, a comment aside
// ("\"a\" ; note"): a text then that starts with a quote as typed.
std::optional<QString> unquote(QStringView v) {
    QString out;
    qsizetype i = 0;
    while (i < v.size()) {
        const QChar c = v[i++];
        if (c == u'"') {
            while (i < v.size() && isBlank(v[i]))
                ++i;
            if (i < v.size() && v[i] != u';')
                return std::nullopt;
            return out;
        }
        if (c != u'\\' || i == v.size()) {
            out += c;
            continue;
        }
        const QChar e = v[i];
        const auto named = std::find_if(kEscapes.begin(), kEscapes.end(),
                                        [&](const auto& n) { return e == QChar(n.first); });
        if (named != kEscapes.end()) {
            out += QChar(named->second);
            ++i;
        } else if (e == u'x' && i + 1 < v.size() && hexDigit(v[i + 1]) >= 0) {
            ++i;
            char16_t x = 0;
            for (int n = 0; n < 4 && i < v.size() && hexDigit(v[i]) >= 0; ++n)
                x = char16_t(x * 16 + hexDigit(v[i++]));
            out += QChar(x);
        } else if (e >= u'0' && e <= u'7') {
            char16_t o = 0;
            for (int n = 0; n < 3 && i < v.size() && v[i] >= u'0' && v[i] <= u'7'; ++n)
                o = char16_t(o * 8 + (v[i++].unicode() - u'0'));
            out += QChar(o);
        } else {
            out += c; // no escape: the backslash as written
        }
    }
    return std::nullopt;
}

// The text of a value as written after "=".
QString unescapeValue(QStringView v) {
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    std::optional<QString> quoted;
    if (v.startsWith(u'"'))
        quoted = unquote(v.sliced(1));
    const QString out = quoted ? *quoted : v.toString();
    if (out.startsWith(u"@@"_s))
        return out.mid(1);
    if (out.startsWith(u"@ByteArray("_s) && out.endsWith(u')'))
        return out.mid(11, out.size() - 12);
    if (out == u"@Invalid()"_s)
        return {};
    return out;
}

// A value as it is written after "=": as it stands when it reads back so,
// by this program and by earlier versions; otherwise in quotes, escaped
// (with `ascii`, every character past ASCII too).
QString escapeValue(const QString& v, bool ascii = false) {
    const QString text = v.startsWith(u'@') ? u'@' + v : v;
    const bool asTyped = !ascii &&
                         (text.isEmpty() || (!isBlank(text.front()) && !isBlank(text.back()))) &&
                         std::none_of(text.begin(), text.end(), [](QChar c) {
                             return c == u'\\' || c == u'"' || c == u';' || c == u',' ||
                                    c == u'=' || c.unicode() < 0x20 || c.unicode() == 0x7F;
                         });
    if (asTyped)
        return text;
    QString out = u"\""_s;
    bool hexBefore = false; // a "\x" escape just written, which a hex digit would go on
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const auto named = std::find_if(kEscapes.begin(), kEscapes.end(), [&](const auto& n) {
            return u == n.second && (u < 0x20 || u == u'"' || u == u'\\');
        });
        if (named != kEscapes.end()) {
            out += u'\\';
            out += QChar(named->first);
            hexBefore = false;
        } else if (u < 0x20 || u == 0x7F || (ascii && u > 0x7F) ||
                   (hexBefore && hexDigit(c) >= 0)) {
            out += u"\\x"_s + QString::number(u, 16).toUpper().rightJustified(4, u'0');
            hexBefore = true;
        } else {
            out += c;
            hexBefore = false;
        }
    }
    return out + u'"';
}

// The line of a value after its key's text. Each line of the file is read
// in the encoding its bytes look written in, so a value whose UTF-8 would be
// read as CP1252 text (letters that no one writes side by side) is written
// with its characters past ASCII escaped.
QString entryLine(const QString& head, const QString& value) {
    const QString line = head + u'=' + escapeValue(value);
    if (text::decodeLine(line.toUtf8()) == line)
        return line;
    return head + u'=' + escapeValue(value, true);
}

bool isComment(QStringView t) {
    return t.startsWith(u';') || t.startsWith(u'#');
}

// The section a "[...]" line opens, as the keys under it are named; "General"
// holds the keys of no section.
QString sectionOf(QStringView trimmed) {
    qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        close = trimmed.size();
    const QString name = unescapeKey(trimmed.sliced(1, close - 1).trimmed());
    if (name.compare(u"General"_s, Qt::CaseInsensitive) == 0)
        return {};
    return name.startsWith(u'%') ? name.mid(1) : name;
}

QString fullKey(const QString& section, const QString& key) {
    return section.isEmpty() ? key : section + u'/' + key;
}

struct Found {
    qsizetype line = -1;       // the key's line, the last when it is there twice
    qsizetype sectionEnd = -1; // the line after the last of its section's lines
};

// Where `key` stands in the lines, and where a line of its section would go.
Found find(const QStringList& lines, const QString& key) {
    const qsizetype slash = key.lastIndexOf(u'/');
    const QString section = slash < 0 ? QString() : key.left(slash);
    Found f;
    QString current;
    bool inSection = section.isEmpty();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView t = QStringView(lines[i]).trimmed();
        if (t.startsWith(u'[')) {
            current = sectionOf(t);
            inSection = current.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                f.sectionEnd = i + 1;
            continue;
        }
        if (t.isEmpty() || isComment(t))
            continue;
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq < 0)
            continue;
        if (inSection)
            f.sectionEnd = i + 1;
        const QString k = fullKey(current, unescapeKey(QStringView(lines[i]).left(eq).trimmed()));
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            f.line = i;
    }
    return f;
}

// The line of every key (the last when one is there twice), by its name
// folded to one letter case.
QHash<QString, qsizetype> keyLines(const QStringList& lines) {
    QHash<QString, qsizetype> keys;
    QString current;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView t = QStringView(lines[i]).trimmed();
        if (t.startsWith(u'[')) {
            current = sectionOf(t);
            continue;
        }
        const qsizetype eq = lines[i].indexOf(u'=');
        if (t.isEmpty() || isComment(t) || eq < 0)
            continue;
        keys.insert(
            fullKey(current, unescapeKey(QStringView(lines[i]).left(eq).trimmed())).toCaseFolded(),
            i);
    }
    return keys;
}

QString valueOf(const QString& line) {
    return unescapeValue(QStringView(line).sliced(line.indexOf(u'=') + 1));
}

// `value` given to `key` in the lines: its line written again, or a new
// one at the end of its section, or a new section at the end.
void put(QStringList& lines, const QString& key, const QString& value) {
    const Found f = find(lines, key);
    if (f.line >= 0) {
        if (valueOf(lines[f.line]) != value) {
            const QString& line = lines[f.line];
            lines[f.line] = entryLine(line.left(line.indexOf(u'=')), value);
        }
        return;
    }
    const qsizetype slash = key.lastIndexOf(u'/');
    const QString entry = entryLine(escapeKey(QStringView(key).sliced(slash + 1)), value);
    if (f.sectionEnd >= 0) {
        lines.insert(f.sectionEnd, entry);
        return;
    }
    const QString section = slash < 0 ? u"General"_s : key.left(slash);
    if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
        lines << QString();
    QStringList header;
    for (const QString& part : section.split(u'/'))
        header << escapeKey(part);
    lines << u'[' + header.join(u'\\') + u']' << entry;
}

// The file's bytes read in pieces: each line as it is, its end kept, but a
// line longer than `limit` bytes stands as an empty one (its number in
// `tooLong`) and lines past `limit` bytes of them are left out (`cut` the
// first of them), so that what is held is bounded whatever the file.
struct BoundedBytes {
    QByteArray kept;
    QList<qsizetype> tooLong;
    qsizetype cut = 0;
};

BoundedBytes readBounded(QFile& file, qint64 limit) {
    BoundedBytes b;
    // A byte-order mark stays whatever its line is; UTF-16 ends its lines
    // by two-byte units.
    const QByteArray head = file.peek(3);
    const bool bigEndian = head.startsWith("\xFE\xFF");
    const int unit = bigEndian || head.startsWith("\xFF\xFE") ? 2 : 1;
    b.kept = file.read(unit == 2 ? 2 : head.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    QByteArray line;
    bool skipping = false; // the line is too long: its bytes are passed over
    bool afterCr = false;
    qsizetype number = 1;
    const auto text = [&](QByteArrayView bytes) {
        if (bytes.isEmpty())
            return;
        afterCr = false;
        if (skipping)
            return;
        if (line.size() + bytes.size() > limit) {
            b.tooLong << number;
            line.clear();
            skipping = true;
            return;
        }
        line += bytes;
    };
    // False when the line does not fit in what is kept.
    const auto end = [&](QByteArrayView bytes, bool lf) {
        if (lf && afterCr) { // the LF of a CR LF
            b.kept += bytes;
            afterCr = false;
            return true;
        }
        if (b.kept.size() + line.size() > limit) {
            b.cut = number;
            return false;
        }
        b.kept += line;
        b.kept += bytes;
        line.clear();
        skipping = false;
        afterCr = !lf;
        ++number;
        return true;
    };
    QByteArray piece;
    while (!file.atEnd()) {
        piece += file.read(1 << 16);
        const qsizetype usable = piece.size() - piece.size() % unit;
        const char* data = piece.constData();
        qsizetype from = 0;
        qsizetype nextLf = -1, nextCr = -1; // the next of each from `from`, or `usable`
        while (from < usable) {
            qsizetype at = usable;
            bool lf = false;
            if (unit == 1) {
                const auto find = [&](qsizetype& next, char c) {
                    if (next < from) {
                        const void* hit = std::memchr(data + from, c, size_t(usable - from));
                        next = hit ? static_cast<const char*>(hit) - data : usable;
                    }
                };
                find(nextLf, '\n');
                find(nextCr, '\r');
                at = std::min(nextLf, nextCr);
                lf = at == nextLf;
            } else {
                for (qsizetype i = from; i < usable; i += 2) {
                    const char low = data[i + (bigEndian ? 1 : 0)];
                    if (data[i + (bigEndian ? 0 : 1)] == 0 && (low == '\n' || low == '\r')) {
                        at = i;
                        lf = low == '\n';
                        break;
                    }
                }
            }
            text(QByteArrayView(data + from, at - from));
            if (at == usable)
                break;
            if (!end(QByteArrayView(data + at, unit), lf))
                return b;
            from = at + unit;
        }
        piece.remove(0, usable);
    }
    if (!skipping && !line.isEmpty()) {
        if (b.kept.size() + line.size() > limit)
            b.cut = number;
        else
            b.kept += line;
    }
    return b;
}

} // namespace

InstallSettings::SaveError::SaveError(const QString& path, const QString& reason)
    : std::runtime_error(text::notWrittenMessage(path, reason).toStdString()), path_(path),
      reason_(reason) {}

QString InstallSettings::SaveError::message() const {
    return text::notWrittenMessage(path_, reason_);
}

InstallSettings::InstallSettings(const QString& iniPath)
    : path_(iniPath), programFolder_(QFileInfo(iniPath).absolutePath()) {
    read();
}

InstallSettings::~InstallSettings() = default;

// The file as it is on the disk now, the changes not yet saved put on it.
void InstallSettings::read() {
    unread_.clear();
    whole_ = false;
#ifdef Q_OS_WIN
    lineEnd_ = u"\r\n"_s;
#else
    lineEnd_ = u"\n"_s;
#endif
    QStringList lines;
    const QFileInfo info(path_);
    QFile file(path_);
    if (info.isDir()) {
        unread_ << fs::writeProblem(EISDIR);
    } else if (!info.exists()) {
        // a new file
    } else if (!file.open(QIODevice::ReadOnly)) {
        unread_ << u"no se puede abrir"_s;
    } else {
        const BoundedBytes b = readBounded(file, kMaxBytes);
        try {
            if (file.error() != QFileDevice::NoError)
                throw text::FileError(path_, fs::writeProblem(EIO));
            const QString content = text::decodeBytes(b.kept, path_);
            lines = text::splitLines(content);
            if (!lines.isEmpty())
                lineEnd_ = content.endsWith(u"\r\n"_s) ? u"\r\n"_s : u"\n"_s;
            if (!lines.isEmpty() && lines.back().endsWith(QChar(0x1A)))
                lines.back().chop(1); // the end mark old programs leave
            qsizetype longOnes = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (longOnes < b.tooLong.size() && b.tooLong[longOnes] == i + 1) {
                    unread_ << text::longLineProblem(i + 1);
                    ++longOnes;
                } else if (std::any_of(lines[i].begin(), lines[i].end(),
                                       text::isControlCharacter)) {
                    unread_ << text::controlLineProblem(i + 1);
                    lines[i].clear();
                }
            }
            for (; longOnes < b.tooLong.size(); ++longOnes)
                unread_ << text::longLineProblem(b.tooLong[longOnes]); // the last, unended
            if (b.cut > 0)
                unread_ << u"pasa de %1 MB, más de lo que tiene un archivo de ajustes, y no se ha "
                           u"leído desde la línea %2"_s.arg(kMaxBytes >> 20)
                               .arg(b.cut);
        } catch (const text::FileError& e) {
            QString why = e.problem(); // "No es un archivo de texto (...)" within a sentence
            if (!why.isEmpty())
                why[0] = why[0].toLower();
            unread_ = QStringList{why};
            lines.clear();
        }
    }
    whole_ = !unread_.isEmpty() && lines.isEmpty();
    if (whole_)
        lines = lines_; // what was read of it before, if anything
    for (const auto& [key, value] : pending_)
        put(lines, key, value);
    lines_ = std::move(lines);
    keys_ = keyLines(lines_);
}

namespace {

// The reasons, the first few of many.
QString listed(const QStringList& reasons) {
    constexpr qsizetype kShown = 3;
    if (reasons.size() <= kShown + 1)
        return reasons.join(u", "_s);
    return reasons.first(kShown).join(u", "_s) +
           u" y otras %1 líneas"_s.arg(reasons.size() - kShown);
}

} // namespace

QString InstallSettings::readProblem() const {
    if (unread_.isEmpty())
        return {};
    const QString file = QDir::toNativeSeparators(path_);
    if (whole_)
        return u"No se ha podido leer el archivo %1: %2. Se usan los ajustes por omisión y el "
               u"archivo no se grabará mientras no se pueda leer."_s.arg(file, listed(unread_));
    return u"No se ha podido leer todo el archivo %1: %2. Lo que no se ha podido leer no se tiene "
           u"en cuenta y el archivo no se grabará mientras siga así."_s.arg(file, listed(unread_));
}

QString InstallSettings::readProblemToTell() {
    const QString problem = readProblem();
    if (problem == told_)
        return {};
    told_ = problem;
    return problem;
}

bool InstallSettings::unread(Setting key) const {
    return !unread_.isEmpty() && !keys_.contains(keyName(key).toCaseFolded());
}

QString InstallSettings::value(const QString& key, const QString& fallback) const {
    const qsizetype line = keys_.value(key.toCaseFolded(), -1);
    return line < 0 ? fallback : valueOf(lines_[line]);
}

void InstallSettings::set(const QString& key, const QString& value) {
    put(lines_, key, value);
    keys_ = keyLines(lines_);
    for (auto& [k, v] : pending_) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    }
    pending_.emplace_back(key, value);
}

QString InstallSettings::keyName(Setting key) {
    return QString::fromUtf16(def(key).name);
}

QString InstallSettings::text(Setting key) const {
    const auto& d = def(key);
    QString fallback = QString::fromUtf16(d.fallback);
    fallback.replace(u"%P"_s, programFolder_);
    return value(QString::fromUtf16(d.name), fallback);
}

void InstallSettings::setText(Setting key, const QString& value) {
    set(keyName(key), value);
}

QString InstallSettings::driveFolder(const QString& drive) const {
    const QString letter = drive.trimmed().left(1).toUpper();
    static const std::array<std::pair<char16_t, Setting>, 11> drives{{
        {u'A', Setting::UnidadA},
        {u'B', Setting::UnidadB},
        {u'C', Setting::UnidadC},
        {u'D', Setting::UnidadD},
        {u'E', Setting::UnidadE},
        {u'F', Setting::UnidadF},
        {u'G', Setting::UnidadG},
        {u'H', Setting::UnidadH},
        {u'I', Setting::UnidadI},
        {u'J', Setting::UnidadJ},
        {u'K', Setting::UnidadK},
    }};
    for (const auto& [l, key] : drives) {
        if (letter == QChar(l)) {
            const QString folder = text(key).trimmed();
            return folder.isEmpty()
                       ? QString()
                       : QDir::cleanPath(QDir(programFolder_).absoluteFilePath(folder));
        }
    }
    return {};
}

QString InstallSettings::serialDevice(int number) const {
    return value(u"Puertos/COM"_s + QString::number(number), {}).trimmed();
}

void InstallSettings::setSerialDevice(int number, const QString& device) {
    set(u"Puertos/COM"_s + QString::number(number), device);
}

namespace {

QString secretKey(const QString& file, const QString& field) {
    return u"Claves/"_s + file.toLower() + u'.' + field;
}

} // namespace

QString InstallSettings::secret(const QString& file, const QString& field) const {
    return value(secretKey(file, field), {});
}

void InstallSettings::setSecret(const QString& file, const QString& field, const QString& value) {
    set(secretKey(file, field), value);
}

void InstallSettings::sync() {
    if (pending_.isEmpty()) {
        read();
        return;
    }
    const QFileInfo info(path_);
    QLockFile lock(info.absolutePath() + u"/.~"_s + info.fileName() + u".lock"_s);
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            throw SaveError(path_, u"otra copia del programa lo está grabando y no ha terminado "
                                   u"en %1 segundos"_s.arg(kLockWaitMs / 1000));
        // No file can be made there: why, as a write there says it.
        try {
            const fs::WholeFile probe(path_);
        } catch (const fs::WriteError& e) {
            throw SaveError(path_, e.reason());
        }
        throw SaveError(path_, fs::writeProblem(EIO));
    }
    read();
    if (!unread_.isEmpty())
        throw SaveError(path_, u"no se ha podido leer entero (%1)"_s.arg(listed(unread_)));
    QByteArray bytes;
    for (const QString& line : lines_)
        bytes += (line + lineEnd_).toUtf8();
    try {
        fs::WholeFile file(path_);
        file.put(bytes);
        // Never readable by others, not even for a moment.
        fs::restrictToOwner(file.temporary());
        file.commit();
    } catch (const fs::WriteError& e) {
        throw SaveError(path_, e.reason());
    }
    pending_.clear();
}

core::Instalacion InstallSettings::installationKind(bool* known) const {
    const QString kind = text(Setting::TipoInstalacion).trimmed();
    const bool club = kind.compare(u"Club"_s, Qt::CaseInsensitive) == 0;
    const bool federation = kind.compare(u"Federación"_s, Qt::CaseInsensitive) == 0 ||
                            kind.compare(u"Federacion"_s, Qt::CaseInsensitive) == 0;
    if (known) {
        *known = (club || federation) && !unread(Setting::TipoInstalacion);
    }
    return federation ? core::Instalacion::Federacion : core::Instalacion::Club;
}
