#include "core/InstallSettings.h"

#include "platform/fs/FileLock.h"
#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What a setting holds, for what a person would set there and what the
// start may show of it.
enum class Holds {
    Text,
    Path,   // a folder, a device or an address: no control character in it
    Secret, // a password: no control character in it, and never shown
};

struct KeyDef {
    Setting key;
    const char16_t* name;
    // Default value; "%P" stands for the program folder.
    const char16_t* fallback;
    // The setting in words, as the start names it; a drive's folder by its letter.
    const char16_t* said;
    Holds holds = Holds::Text;
};

constexpr std::array kKeys{
    KeyDef{Setting::TipoInstalacion, u"Instalacion/TipoInstalacion", u"Club",
           u"el tipo de instalación"},
    KeyDef{Setting::RelojDeroruActivo, u"Instalacion/RelojDeroruActivo", u"No",
           u"el uso del reloj Deroru"},
    KeyDef{Setting::RelojMegaActivo, u"Instalacion/RelojMegaActivo", u"No",
           u"el uso del reloj Mega"},
    KeyDef{Setting::UsuarioWeb, u"RelojWeb/UsuarioWeb", u"", u"el usuario del reloj web"},
    KeyDef{Setting::ClaveWeb, u"RelojWeb/ClaveWeb", u"", u"la contraseña del reloj web",
           Holds::Secret},
    KeyDef{Setting::DireccionWeb, u"RelojWeb/DireccionWeb", u"", u"la dirección del reloj web",
           Holds::Path},
    KeyDef{Setting::CorreoSoporte, u"Soporte/Correo", u"", u"el correo de soporte"},
    KeyDef{Setting::TelefonoSoporte, u"Soporte/Telefono", u"", u"el teléfono de soporte"},
    KeyDef{Setting::NombreColombodromo, u"Colombodromo/Nombre", u"", u"el nombre del colombódromo"},
    KeyDef{Setting::SeparadorDecimal, u"Regional/SeparadorDecimal", u",",
           u"el separador decimal de los archivos"},
    KeyDef{Setting::ClaveBaseFerlan, u"Ferlan/ClaveBaseFerlan", u"wumzed",
           u"la contraseña de la base de palomas de Ferlan", Holds::Secret},
    KeyDef{Setting::RemitentePorDefecto, u"Colombodromo/RemitentePorDefecto", u"Colombodromo",
           u"el remitente de los avisos del colombódromo"},
    KeyDef{Setting::DominioSms, u"Colombodromo/DominioSms", u"", u"el dominio de los SMS"},
    KeyDef{Setting::TamanoVentana, u"Ventana/Principal", u"", u"el tamaño de la ventana principal"},
    KeyDef{Setting::UnidadA, u"Unidades/A", u"%P/unidades/A", nullptr, Holds::Path},
    KeyDef{Setting::UnidadB, u"Unidades/B", u"%P/unidades/B", nullptr, Holds::Path},
    KeyDef{Setting::UnidadC, u"Unidades/C", u"%P/unidades/C", nullptr, Holds::Path},
    KeyDef{Setting::UnidadD, u"Unidades/D", u"%P/unidades/D", nullptr, Holds::Path},
    KeyDef{Setting::UnidadE, u"Unidades/E", u"%P/unidades/E", nullptr, Holds::Path},
    KeyDef{Setting::UnidadF, u"Unidades/F", u"%P/unidades/F", nullptr, Holds::Path},
    KeyDef{Setting::UnidadG, u"Unidades/G", u"%P/unidades/G", nullptr, Holds::Path},
    KeyDef{Setting::UnidadH, u"Unidades/H", u"%P/unidades/H", nullptr, Holds::Path},
    KeyDef{Setting::UnidadI, u"Unidades/I", u"%P/unidades/I", nullptr, Holds::Path},
    KeyDef{Setting::UnidadJ, u"Unidades/J", u"%P/unidades/J", nullptr, Holds::Path},
    KeyDef{Setting::UnidadK, u"Unidades/K", u"%P/unidades/K", nullptr, Holds::Path},
};

const KeyDef& def(Setting key) {
    for (const auto& k : kKeys) {
        if (k.key == key) {
            return k;
        }
    }
    Q_UNREACHABLE();
}

// What a key of the file holds, the serial devices and the passwords of the
// program's files among them; and the setting in words.
std::pair<Holds, QString> settingOf(const QString& key) {
    for (const KeyDef& k : kKeys)
        if (key.compare(QStringView(k.name), Qt::CaseInsensitive) == 0)
            return {k.holds, k.said ? QString::fromUtf16(k.said)
                                    : u"la carpeta de la unidad "_s + key.back().toUpper()};
    if (key.startsWith(u"Puertos/"_s, Qt::CaseInsensitive))
        return {Holds::Path, u"el puerto "_s + key.mid(8).toUpper()};
    if (key.startsWith(u"Claves/"_s, Qt::CaseInsensitive))
        return {Holds::Secret, u"una contraseña de "_s + key.mid(7).section(u'.', 0, -2)};
    return {Holds::Text, key};
}

// The file's syntax: "[Section]" lines, "key=value" lines, ";" or "#" at a
// line's start for a comment. A key is escaped as "%XX" or "%UXXXX" for
// characters beyond letters, digits, "_", "-" and ".", as the settings
// library of earlier versions wrote it. What a value's text is depends on
// who wrote it: see kForms.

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

// The letter of the escape the earlier versions wrote for `u`, or 0.
char16_t escapeLetter(char16_t u) {
    for (const auto& [letter, value] : kEscapes) {
        if (u == value && (u < 0x20 || u == u'"' || u == u'\\'))
            return letter;
    }
    return 0;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView withoutBlanks(QStringView v) {
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

// What is between a value's quotes, or the value when it has none.
QStringView unquoted(QStringView v) {
    return v.size() >= 2 && v.front() == u'"' && v.back() == u'"' ? v.sliced(1, v.size() - 2) : v;
}

// The text with its C escapes read: a named one, "\x" and up to four hex
// digits, "\" and up to three octal ones; a backslash that begins none is
// itself.
QString unescape(QStringView v) {
    QString out;
    out.reserve(v.size());
    qsizetype i = 0;
    while (i < v.size()) {
        const QChar c = v[i++];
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
            out += c;
        }
    }
    return out;
}

// The C escapes of the settings library, as it wrote a text: named ones,
// "\0" and "\x" with the fewest hex digits (a hex digit after them escaped
// too), the whole in quotes when it holds ";", "," or "=" or has a blank at
// an end. `ours`: DEL escaped too, and with `ascii` every character past
// ASCII.
QString libraryEscaped(QStringView v, bool ours, bool ascii) {
    QString out;
    bool quote = false;
    bool hexNext = false; // an escape was just written that a hex digit would go on
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        quote = quote || u == u';' || u == u',' || u == u'=';
        if (hexNext && hexDigit(c) >= 0) {
            out += u"\\x"_s + QString::number(u, 16);
            continue;
        }
        hexNext = false;
        if (const char16_t letter = escapeLetter(u)) {
            out += u'\\';
            out += QChar(letter);
        } else if (u == 0) {
            out += u"\\0"_s;
            hexNext = true;
        } else if (u < 0x20 || (ours && u == 0x7F) || (ascii && u > 0x7F)) {
            out += u"\\x"_s + QString::number(u, 16);
            hexNext = true;
        } else {
            out += c;
        }
    }
    if (quote || out.startsWith(u' ') || out.endsWith(u' '))
        return u'"' + out + u'"';
    return out;
}

// Whether a text holds a control character, the tab among them.
bool holdsControl(QStringView t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c < u' ' || c == u'\x7F'; });
}

// What each author wrote for a text; with `ascii`, where the line's UTF-8
// would be read back as CP1252 (entryLine()), every character past ASCII
// escaped too, by the authors that did so.

// The settings library: its C escapes, "@@" for a text starting with "@",
// "@String(...)" around one holding a NUL.
QString libraryWrites(const QString& t, bool) {
    if (t.contains(QChar(0)))
        return libraryEscaped(QString(u"@String("_s + t + u')'), false, false);
    return libraryEscaped(t.startsWith(u'@') ? u'@' + t : t, false, false);
}

// Backslash escapes with no quotes around them (a control character
// without a name in octal), in quotes only when the text holds ";", "," or
// "=" or has a blank at an end.
QString bareEscapesWrites(const QString& t, bool) {
    bool quote = !t.isEmpty() && (isBlank(t.front()) || isBlank(t.back()));
    QString out = t.startsWith(u'@') ? u"@"_s : QString();
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        quote = quote || u == u';' || u == u',' || u == u'=';
        if (const char16_t letter = escapeLetter(u)) {
            out += u'\\';
            out += QChar(letter);
        } else if (u < 0x20 || u == 0x7F) {
            out += u'\\' + QString::number(u, 8);
        } else {
            out += c;
        }
    }
    return quote ? u'"' + out + u'"' : out;
}

// The text as it stands ("@@" for one starting with "@") where it holds no
// backslash, quote, ";", ",", "=", control character or blank at an end;
// else in quotes with C escapes inside, "\xHHHH" for a control character
// without a name, a DEL and a hex digit after such an escape.
QString quotedEscapesWrites(const QString& t, bool ascii) {
    const QString text = t.startsWith(u'@') ? u'@' + t : t;
    if (!ascii && (text.isEmpty() || (!isBlank(text.front()) && !isBlank(text.back()))) &&
        std::none_of(text.begin(), text.end(), [](QChar c) {
            return c == u'\\' || c == u'"' || c == u';' || c == u',' || c == u'=' || c < u' ' ||
                   c == u'\x7F';
        }))
        return text;
    QString out = u"\""_s;
    bool hexBefore = false; // a "\x" escape just written, which a hex digit would go on
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char16_t letter = escapeLetter(u);
        hexBefore = !letter && (u < 0x20 || u == 0x7F || (ascii && u > 0x7F) ||
                                (hexBefore && hexDigit(c) >= 0));
        if (letter) {
            out += u'\\';
            out += QChar(letter);
        } else if (hexBefore) {
            out += u"\\x"_s + QString::number(u, 16).toUpper().rightJustified(4, u'0');
        } else {
            out += c;
        }
    }
    return out + u'"';
}

// This version's: a text a Windows ini holds as it stands, in quotes where
// only they keep it whole (a blank at an end, quotes around it); a text it
// cannot hold (a control character or a tab) or that would read as this
// form, as "@String(...)" with the library's escapes, a DEL escaped too.
QString oursWrites(const QString& t, bool ascii) {
    if (ascii || t.startsWith(u"@String("_s) || holdsControl(t))
        return libraryEscaped(QString(u"@String("_s + t + u')'), true, ascii);
    const bool quote = !t.isEmpty() && (isBlank(t.front()) || isBlank(t.back()) ||
                                        (t.size() > 1 && t.front() == u'"' && t.back() == u'"'));
    return quote ? u'"' + t + u'"' : t;
}

// The text a value in C escapes stands for: its escapes read, "@@" for a
// text starting with "@", "@String(...)" around one the library marked so.
std::optional<QString> escapesRead(QStringView v) {
    const QString t = unescape(unquoted(v));
    if (t.startsWith(u"@@"_s))
        return t.mid(1);
    if (t.startsWith(u"@String("_s) && t.endsWith(u')'))
        return t.sliced(8).chopped(1);
    return t;
}

// "@String(...)" with C escapes, in quotes or not.
std::optional<QString> stringRead(QStringView v) {
    const QStringView t = withoutBlanks(v);
    if (!t.startsWith(u"@String("_s) && !t.startsWith(u"\"@String("_s))
        return std::nullopt;
    const QString e = unescape(unquoted(t));
    if (!e.startsWith(u"@String("_s) || !e.endsWith(u')'))
        return std::nullopt;
    return e.sliced(8).chopped(1);
}

// As a Windows ini reads a value: blanks around it and one pair of quotes
// around the rest left out, every other character itself.
std::optional<QString> typedRead(QStringView v) {
    return unquoted(withoutBlanks(v)).toString();
}

// Each author's form, in the order a value is tried in them; the first that
// takes it gives its text. A file this version saves holds formMark(), and
// its values are read in this version's form and a person's only.
struct Form {
    // An earlier version's, in a file without the mark: only the value tells
    // that it wrote it. It is read so where it is just what `writes` gives
    // for the text it stands for, and that text is one a person would set
    // there: no control character in a path or a password, nor, with
    // `controlInText` false, in any setting.
    bool earlier;
    bool controlInText;
    QString (*writes)(const QString& text, bool ascii);
    std::optional<QString> (*read)(QStringView written);
};

constexpr std::array kForms{
    // This version's "@String(...)", in which the release before it also
    // wrote every value holding a backslash or a quote; `writes` is this
    // version's writer, whose other values are read as a person's
    // (InstallSettingsTest.AHandTypedValueReadsAsTypedAndAWrittenOneReadsBack,
    // InstallSettingsTest.AFileSavedFromNothingIsAWindowsIniTheVersionBeforeReads).
    Form{false, true, oursWrites, stringRead},
    // The settings library's, which wrote the whole file at each save
    // (InstallSettingsTest.AFileAnEarlierVersionSavedReadsAsSaved).
    Form{true, true, libraryWrites, escapesRead},
    // The release that kept a person's lines and wrote its own values beside
    // them with bare escapes (the same test, and
    // InstallSettingsTest.AValueThatCouldBeEitherIsReadAsItTellsAndTheReadingIsTold).
    Form{true, true, bareEscapesWrites, escapesRead},
    // The release after it, which wrote in quotes what needed escapes; a
    // Windows user types quotes too, so a value whose reading in this form
    // holds a control character is read as he typed it (the same tests).
    Form{true, false, quotedEscapesWrites, escapesRead},
    // A person's, as a Windows ini is typed
    // (InstallSettingsTest.AHandTypedValueReadsAsTypedAndAWrittenOneReadsBack,
    // InstallSettingsTest.TwoLinesTypedByHandReadAsTyped).
    Form{false, true, nullptr, typedRead},
};

const Form& kTyped = kForms.back();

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

// What a value is read as, and in which form.
struct Reading {
    QString text;
    const Form* form;
};

Reading readValue(QStringView written, bool marked, const QString& key) {
    const Holds holds = settingOf(key).first;
    for (const Form& f : kForms) {
        if (f.earlier && marked)
            continue;
        std::optional<QString> t = f.read(written);
        if (t && f.earlier &&
            ((f.writes(*t, false) != written && f.writes(*t, true) != written) ||
             ((holds != Holds::Text || !f.controlInText) && holdsControl(*t))))
            t.reset();
        if (t)
            return {*t, &f};
    }
    Q_UNREACHABLE();
}

QStringView valueOf(const QString& line) {
    return QStringView(line).sliced(line.indexOf(u'=') + 1);
}

// The line of a value after its key's text, in this version's form. Each
// line of the file is read in the encoding its bytes look written in, so a
// value whose UTF-8 line the text rule would take for CP1252 (letters that
// no one writes side by side) is written with its characters past ASCII
// escaped.
QString entryLine(const QString& head, const QString& value) {
    const QString line = head + u'=' + oursWrites(value, false);
    if (text::decodeLine(line.toUtf8()) == line)
        return line;
    return head + u'=' + oursWrites(value, true);
}

// The library wrote a DEL in a value as it stands: a line of a file without
// the mark whose only control characters are DELs, in a value just as the
// library writes its text, is read.
bool libraryDelLine(const QString& line) {
    if (!line.contains(u'=') || text::hasControlCharacter(QString(line).remove(QChar(0x7F))))
        return false;
    const QStringView v = valueOf(line);
    return libraryWrites(*escapesRead(v), false) == v;
}

// Where each key and each section stands in the lines, by their names
// folded to one letter case: one walk over them.
struct Walk {
    QHash<QString, qsizetype> keys;        // a key's line, the last when it is there twice
    QHash<QString, qsizetype> sectionEnds; // the line after the last of a section's lines
};

Walk walk(const QStringList& lines) {
    Walk w;
    QString current;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView t = QStringView(lines[i]).trimmed();
        if (t.startsWith(u'[')) {
            current = sectionOf(t).toCaseFolded();
            w.sectionEnds.insert(current, i + 1);
            continue;
        }
        const qsizetype eq = lines[i].indexOf(u'=');
        if (t.isEmpty() || isComment(t) || eq < 0)
            continue;
        w.sectionEnds.insert(current, i + 1);
        w.keys.insert(
            fullKey(current, unescapeKey(QStringView(lines[i]).left(eq).trimmed()).toCaseFolded()),
            i);
    }
    return w;
}

// `value` given to `key` in the lines: its line written again, or a new
// one at the end of its section, or a new section at the end.
void put(QStringList& lines, const QString& key, const QString& value) {
    const Walk w = walk(lines);
    if (const auto at = w.keys.constFind(key.toCaseFolded()); at != w.keys.cend()) {
        const QString& line = lines[*at];
        if (readValue(valueOf(line), true, key).text != value)
            lines[*at] = entryLine(line.left(line.indexOf(u'=')), value);
        return;
    }
    const qsizetype slash = key.lastIndexOf(u'/');
    const QString entry = entryLine(escapeKey(QStringView(key).sliced(slash + 1)), value);
    const QString section = slash < 0 ? QString() : key.left(slash);
    if (const auto end = w.sectionEnds.constFind(section.toCaseFolded());
        end != w.sectionEnds.cend()) {
        lines.insert(*end, entry);
        return;
    }
    if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
        lines << QString();
    QStringList header;
    for (const QString& part : (section.isEmpty() ? u"General"_s : section).split(u'/'))
        header << escapeKey(part);
    lines << u'[' + header.join(u'\\') + u']' << entry;
}

// The lines in this version's form, marked so: each value read in another
// form, or on a line with a control character, written again in this one.
// In a file without the mark, the settings whose text a person's reading
// would give otherwise, with the text taken, in `told`.
void inOurForm(QStringList& lines, QStringList& told) {
    const bool marked = lines.contains(InstallSettings::formMark());
    QMap<qsizetype, QString> byLine;
    const Walk w = walk(lines);
    for (auto it = w.keys.cbegin(); it != w.keys.cend(); ++it) {
        QString& line = lines[it.value()];
        const QStringView written = valueOf(line);
        const Reading r = readValue(written, marked, it.key());
        if (r.form->earlier && r.text != typedRead(written)) {
            const auto [holds, said] = settingOf(it.key());
            byLine.insert(it.value(), holds == Holds::Secret ? said + u" (no se muestra)"_s
                                                             : u"%1, \"%2\""_s.arg(said, r.text));
        }
        if (r.form != &kTyped || text::hasControlCharacter(line))
            line = entryLine(line.left(line.indexOf(u'=')), r.text);
    }
    told = byLine.values();
    if (!marked)
        lines.prepend(InstallSettings::formMark());
}

// The file's bytes as they are, read a line at a time by the device, but
// bounded whatever the file: a line longer than `limit` bytes stands as an
// empty one (its number, from 1, in `tooLong`), and the lines past `limit`
// bytes of them are left out (`cut`). The text's lines are then found in
// them by text::splitLines, as in every text; a UTF-16 text's two-byte
// units are kept whole.
struct BoundedBytes {
    QByteArray kept;
    QList<qsizetype> tooLong;
    bool cut = false;
};

BoundedBytes readBounded(QFile& file, const QString& path, qint64 limit) {
    BoundedBytes b;
    // A byte-order mark stays whatever its line is.
    const QByteArray head = file.peek(3);
    const int unit = head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") ? 2 : 1;
    b.kept = file.read(unit == 2 ? 2 : head.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    QByteArray buffer(limit + 1, Qt::Uninitialized);
    QByteArrayView piece; // what the last readLine() read: a line, or no more than `limit` of it
    const auto next = [&] {
        const qint64 n = file.readLine(buffer.data(), buffer.size());
        piece = QByteArrayView(buffer.constData(), std::max<qint64>(n, 0));
        return n > 0; // else the device's error says why
    };
    while (!file.atEnd() && next()) {
        if (!piece.endsWith('\n') && !file.atEnd()) {
            // Too long: passed over up to its end, which stays.
            if (b.kept.size() % unit != 0) { // the second byte of a line end
                b.kept += piece.front();
                piece = piece.sliced(1);
            }
            b.tooLong << text::splitLines(text::decodeBytes(b.kept, path)).size() + 1;
            qint64 passed = piece.size();
            while (!piece.endsWith('\n') && !file.atEnd() && next())
                passed += piece.size();
            if (!piece.endsWith('\n'))
                return b; // the last line, unended
            const QByteArray end = unit == 1    ? piece.last(1).toByteArray()
                                   : passed % 2 ? piece.last(1).toByteArray() + file.read(1)
                                                : piece.last(2).toByteArray();
            b.kept += end;
            continue;
        }
        if (b.kept.size() + piece.size() > limit) {
            if (b.kept.size() % unit != 0)
                b.kept += piece.front();
            b.cut = true;
            return b;
        }
        b.kept += piece;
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
        const BoundedBytes b = readBounded(file, path_, kMaxBytes);
        try {
            if (file.error() != QFileDevice::NoError)
                throw text::FileError(path_, fs::writeProblem(EIO));
            const QString content = text::decodeBytes(b.kept, path_);
            lines = text::splitLines(content);
            if (!lines.isEmpty())
                lineEnd_ = content.endsWith(u"\r\n"_s) ? u"\r\n"_s : u"\n"_s;
            if (!lines.isEmpty() && lines.back().endsWith(QChar(0x1A)))
                lines.back().chop(1); // the end mark old programs leave
            const bool marked = lines.contains(formMark());
            qsizetype longOnes = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (longOnes < b.tooLong.size() && b.tooLong[longOnes] == i + 1) {
                    unread_ << text::longLineProblem(i + 1);
                    ++longOnes;
                } else if (text::hasControlCharacter(lines[i]) &&
                           (marked || !libraryDelLine(lines[i]))) {
                    unread_ << text::controlLineProblem(i + 1);
                    lines[i].clear();
                }
            }
            for (; longOnes < b.tooLong.size(); ++longOnes)
                unread_ << text::longLineProblem(b.tooLong[longOnes]); // the last, unended
            if (b.cut)
                unread_ << u"pasa de %1 MB, más de lo que tiene un archivo de ajustes, y no se ha "
                           u"leído desde la línea %2"_s.arg(kMaxBytes >> 20)
                               .arg(lines.size() + 1);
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
        lines = lines_; // what was read of it before, if anything, in this version's form
    inOurForm(lines, earlierRead_);
    for (const auto& [key, value] : pending_)
        put(lines, key, value);
    lines_ = std::move(lines);
    keys_ = walk(lines_).keys;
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

QString InstallSettings::readingNote() const {
    if (earlierRead_.isEmpty())
        return {};
    return u"El archivo %1 lo grabó una versión anterior del programa y se ha leído como ella lo "
           u"grababa: %2. Si alguno de estos ajustes se escribió a mano, revíselo."_s.arg(
               QDir::toNativeSeparators(path_), earlierRead_.join(u"; "_s));
}

QString InstallSettings::readProblemToTell() {
    QStringList said;
    for (const QString& s : {readProblem(), readingNote()})
        if (!s.isEmpty())
            said << s;
    const QString problem = said.join(u' ');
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
    return line < 0 ? fallback : readValue(valueOf(lines_[line]), true, key).text;
}

void InstallSettings::set(const QString& key, const QString& value) {
    put(lines_, key, value);
    keys_ = walk(lines_).keys;
    for (auto& [k, v] : pending_) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    }
    pending_.emplace_back(key, value);
}

QString InstallSettings::formMark() {
    return u"; tirsel.ini: cada valor se lee como está escrito, salvo los @String(...), que "
           u"llevan escapes"_s;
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
    const QString given = drive.trimmed().left(1).toUpper();
    const QChar letter = given.isEmpty() ? QChar() : given.front();
    if (letter < u'A' || letter > u'K') // the letters the program names
        return {};
    const QString folder =
        text(Setting(int(Setting::UnidadA) + (letter.unicode() - u'A'))).trimmed();
    return folder.isEmpty() ? QString()
                            : QDir::cleanPath(QDir(programFolder_).absoluteFilePath(folder));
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
    std::optional<fs::FileLock> lock;
    try {
        lock.emplace(path_);
    } catch (const fs::WriteError& e) {
        throw SaveError(path_, e.reason());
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
    earlierRead_.clear();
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
