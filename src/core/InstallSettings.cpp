#include "core/InstallSettings.h"

#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <array>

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

// The file's syntax, as the settings library of earlier versions wrote it:
// "[Section]" lines, "key=value" lines, ";" or "#" at a line's start for a
// comment. A key is escaped as "%XX" or "%UXXXX" for characters beyond
// letters, digits, "_", "-" and "."; a value may be quoted, holds C escapes,
// and starts with "@@" for a text that starts with "@".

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

// The text of a value as written after "=": blanks around it and around
// the parts a comma outside quotes makes are not part of it (a list is read
// as the text of its parts joined by commas), a ";" outside quotes starts a
// comment.
QString unescapeValue(QStringView v) {
    QString out;
    bool quoted = false;     // inside quotes
    bool partQuoted = false; // the part being read had quotes
    qsizetype keep = 0;      // what trailing blanks may not be chopped below
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < v.size() && (v[i] == u' ' || v[i] == u'\t'))
            ++i;
    };
    const auto chopBlanks = [&] {
        if (partQuoted)
            return;
        while (out.size() > keep && (out.back() == u' ' || out.back() == u'\t'))
            out.chop(1);
    };
    skipBlanks();
    while (i < v.size()) {
        const QChar c = v[i++];
        if (c == u'\\' && i < v.size()) {
            const QChar e = v[i++];
            bool named = false;
            for (const auto& [letter, value] : kEscapes) {
                if (e == QChar(letter)) {
                    out += QChar(value);
                    named = true;
                    break;
                }
            }
            if (!named && e == u'x') {
                int n = 0;
                char16_t x = 0;
                while (i < v.size() && n < 4 && hexDigit(v[i]) >= 0) {
                    x = char16_t(x * 16 + hexDigit(v[i++]));
                    ++n;
                }
                out += QChar(x);
            } else if (!named && e >= u'0' && e <= u'7') {
                char16_t o = e.unicode() - u'0';
                while (i < v.size() && v[i] >= u'0' && v[i] <= u'7')
                    o = char16_t(o * 8 + (v[i++].unicode() - u'0'));
                out += QChar(o);
            }
            keep = out.size();
        } else if (c == u'"') {
            quoted = !quoted;
            partQuoted = true;
            if (!quoted)
                skipBlanks();
        } else if (!quoted && c == u',') {
            chopBlanks();
            out += u',';
            keep = out.size();
            partQuoted = false;
            skipBlanks();
        } else if (!quoted && c == u';') {
            break;
        } else {
            out += c;
        }
    }
    chopBlanks();
    if (out.startsWith(u"@@"_s))
        return out.mid(1);
    if (out.startsWith(u"@ByteArray("_s) && out.endsWith(u')'))
        return out.mid(11, out.size() - 12);
    if (out == u"@Invalid()"_s)
        return {};
    return out;
}

QString escapeValue(const QString& v) {
    bool quote = !v.isEmpty() &&
                 (v.front() == u' ' || v.front() == u'\t' || v.back() == u' ' || v.back() == u'\t');
    QString out;
    if (v.startsWith(u'@'))
        out += u'@';
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'"') {
            out += u'\\';
            out += c;
            continue;
        }
        if (u == u',' || u == u';' || u == u'=')
            quote = true;
        bool named = false;
        for (const auto& [letter, value] : kEscapes) {
            if (u == value && u < 0x20) {
                out += u'\\';
                out += QChar(letter);
                named = true;
                break;
            }
        }
        if (named)
            continue;
        if (u < 0x20 || u == 0x7F)
            out += u'\\' + QString::number(u, 8);
        else
            out += c;
    }
    return quote ? u'"' + out + u'"' : out;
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
            lines[f.line] = line.left(line.indexOf(u'=')) + u'=' + escapeValue(value);
        }
        return;
    }
    const qsizetype slash = key.lastIndexOf(u'/');
    const QString entry = escapeKey(QStringView(key).sliced(slash + 1)) + u'=' + escapeValue(value);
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
    unreadable_.clear();
#ifdef Q_OS_WIN
    lineEnd_ = u"\r\n"_s;
#else
    lineEnd_ = u"\n"_s;
#endif
    QStringList lines;
    if (QFileInfo::exists(path_)) {
        try {
            const text::TextLines t = text::readText(path_);
            lines = t.lines;
            if (!lines.isEmpty())
                lineEnd_ = t.lastLineCrLf ? u"\r\n"_s : u"\n"_s;
        } catch (const text::FileError& e) {
            unreadable_ = e.problem();
            lines = lines_; // what was read of it before, if anything
        }
    }
    for (const auto& [key, value] : pending_)
        put(lines, key, value);
    lines_ = std::move(lines);
    keys_ = keyLines(lines_);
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
    read();
    if (pending_.isEmpty())
        return;
    if (!unreadable_.isEmpty())
        throw SaveError(path_, unreadable_);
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
        *known = club || federation;
    }
    return federation ? core::Instalacion::Federacion : core::Instalacion::Club;
}
