#include "core/InstallSettings.h"
#include "platform/text/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QSysInfo>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#endif

using namespace Qt::StringLiterals;

namespace {

class InstallSettingsTest : public testenv::ProgramTest {
protected:
    QString ini() const { return programFolder() + u"/tirsel.ini"_s; }
    void write(const QByteArray& bytes) const {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray bytes() const {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};

TEST_F(InstallSettingsTest, NewInstallationIsAClubWithClockFeaturesOff) {
    auto& s = state().settings();
    EXPECT_EQ(s.text(Setting::TipoInstalacion), u"Club"_s);
    EXPECT_FALSE(s.isSi(Setting::RelojDeroruActivo));
    EXPECT_FALSE(s.isSi(Setting::RelojMegaActivo));
}

// The Ferlan program's pigeon database opens with its own password unless
// the installation sets another.
TEST_F(InstallSettingsTest, TheFerlanPasswordDefaultsToTheFerlanProgramsOwn) {
    EXPECT_EQ(state().settings().text(Setting::ClaveBaseFerlan), u"wumzed"_s);
    EXPECT_EQ(InstallSettings::keyName(Setting::ClaveBaseFerlan), u"Ferlan/ClaveBaseFerlan"_s);
}

TEST_F(InstallSettingsTest, ValuesWrittenToTheFileAreReadBack) {
    {
        InstallSettings s(programFolder() + u"/tirsel.ini"_s);
        s.setText(Setting::TipoInstalacion, u"Federación"_s);
        s.setText(Setting::RelojMegaActivo, u"Si"_s);
        s.sync();
    }
    InstallSettings again(programFolder() + u"/tirsel.ini"_s);
    EXPECT_EQ(again.text(Setting::TipoInstalacion), u"Federación"_s);
    EXPECT_TRUE(again.isSi(Setting::RelojMegaActivo));
}

TEST_F(InstallSettingsTest, DriveLettersMapToFoldersUnderTheProgramFolder) {
    auto& s = state().settings();
    EXPECT_EQ(s.driveFolder(u"A:"_s), programFolder() + u"/unidades/A"_s);
    EXPECT_EQ(s.driveFolder(u"e:\\"_s), programFolder() + u"/unidades/E"_s);
    EXPECT_EQ(s.driveFolder(u"b:"_s), programFolder() + u"/unidades/B"_s);
    EXPECT_EQ(s.driveFolder(u"D:"_s), programFolder() + u"/unidades/D"_s);
    EXPECT_EQ(s.driveFolder(u"L:"_s), QString()); // no folder stands for L:
    s.setText(Setting::UnidadD, u"/media/usb"_s);
    EXPECT_EQ(s.driveFolder(u"d"_s), u"/media/usb"_s);
    EXPECT_EQ(InstallSettings::keyName(Setting::UnidadB), u"Unidades/B"_s);
    EXPECT_EQ(InstallSettings::keyName(Setting::UnidadD), u"Unidades/D"_s);
    s.setText(Setting::UnidadA, u"/media/disquete"_s);
    EXPECT_EQ(s.driveFolder(u"a"_s), u"/media/disquete"_s);
    // A relative folder is taken from the program folder, wherever it was started from.
    s.setText(Setting::UnidadE, u"Datos/../Copias"_s);
    EXPECT_EQ(s.driveFolder(u"E:"_s), programFolder() + u"/Copias"_s);
}

TEST_F(InstallSettingsTest, TheKindIsReadWithoutRegardToCaseAndAnUnknownOneIsTold) {
    auto& s = state().settings();
    const struct {
        const char16_t* written;
        core::Instalacion kind;
        bool known;
    } cases[] = {{u"Club", core::Instalacion::Club, true},
                 {u"CLUB ", core::Instalacion::Club, true},
                 {u"federación", core::Instalacion::Federacion, true},
                 {u"Federacion", core::Instalacion::Federacion, true},
                 {u"Clb", core::Instalacion::Club, false},
                 {u"Fed", core::Instalacion::Club, false},
                 {u"", core::Instalacion::Club, false}};
    for (const auto& c : cases) {
        s.setText(Setting::TipoInstalacion, QString::fromUtf16(c.written));
        bool known = false;
        EXPECT_EQ(s.installationKind(&known), c.kind);
        EXPECT_EQ(known, c.known) << QString::fromUtf16(c.written).toStdString();
    }
}

TEST_F(InstallSettingsTest, AFileOfAnOlderInstallationInWindows1252IsReadAsSuch) {
    const QString ini = programFolder() + u"/tirsel.ini"_s;
    const QByteArray cp1252 = "[Instalacion]\r\nTipoInstalacion=Federaci\xf3n\r\n"
                              "RelojMegaActivo=Si\r\n[Unidades]\r\nA=/media/A\xf1o 2026\r\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp1252);
    }
    {
        InstallSettings s(ini);
        bool known = false;
        EXPECT_EQ(s.installationKind(&known), core::Instalacion::Federacion);
        EXPECT_TRUE(known);
        EXPECT_TRUE(s.isSi(Setting::RelojMegaActivo));
        EXPECT_EQ(s.driveFolder(u"A:"_s), u"/media/Año 2026"_s);
        s.setText(Setting::UsuarioWeb, u"peña"_s);
        s.sync();
    }
    // Kept in UTF-8 from then on, what was set with it.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    EXPECT_TRUE(now.contains("TipoInstalacion=Federaci\xc3\xb3n")) << now.toStdString();
    InstallSettings again(ini);
    EXPECT_EQ(again.installationKind(), core::Instalacion::Federacion);
    EXPECT_EQ(again.text(Setting::UsuarioWeb), u"peña"_s);
    EXPECT_EQ(again.driveFolder(u"a"_s), u"/media/Año 2026"_s);
}

// A file written by hand: the decimal mark with or without quotes, a comma
// the file's syntax would otherwise take for a list.
TEST_F(InstallSettingsTest, AHandWrittenValueIsReadAsWritten) {
    const QString ini = programFolder() + u"/tirsel.ini"_s;
    const struct {
        const char* line;
        const char16_t* read;
    } cases[] = {{"SeparadorDecimal=,", u","},     {"SeparadorDecimal=\",\"", u","},
                 {"SeparadorDecimal = , ", u","},  {"SeparadorDecimal=.", u"."},
                 {"SeparadorDecimal=\".\"", u"."}, {"SeparadorDecimal=", u""}};
    for (const auto& c : cases) {
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("[Regional]\n") + c.line + "\n");
        }
        InstallSettings s(ini);
        EXPECT_EQ(s.text(Setting::SeparadorDecimal), QString::fromUtf16(c.read)) << c.line;
    }
}

TEST_F(InstallSettingsTest, TheFileIsReadableByItsOwnerOnly) {
    auto& s = state().settings();
    s.setText(Setting::ClaveWeb, u"secreto"_s);
    s.sync();
    EXPECT_EQ(QFile::permissions(s.iniPath()) & 0x0077, QFileDevice::Permissions());
}

// A file edited once in a UTF-8 editor and once in an old Windows one: each
// line is read as written, the start leaves the file alone, and a save
// writes every line's text as it was read (in UTF-8), comments and order
// kept, but for the one line changed; its first line says it is in this
// version's form.
TEST_F(InstallSettingsTest, AFileOfUtf8AndCp1252LinesKeepsTheTextOfEveryLine) {
    const QByteArray before = "; Ajustes de la federaci\xc3\xb3n\r\n"
                              "[Instalacion]\r\nTipoInstalacion=Federaci\xc3\xb3n\r\n"
                              "RelojMegaActivo = Si\r\n\r\n"
                              "[Colombodromo]\r\nNombre=Pe\xf1"
                              "a Los Ca\xf1os\r\nDominioSms=sms.example\r\n";
    write(before);
    InstallSettings s(ini());
    bool known = false;
    EXPECT_EQ(s.installationKind(&known), core::Instalacion::Federacion);
    EXPECT_TRUE(known);
    EXPECT_TRUE(s.isSi(Setting::RelojMegaActivo));
    EXPECT_EQ(s.text(Setting::NombreColombodromo), u"Peña Los Caños"_s);
    EXPECT_EQ(bytes(), before); // reading writes nothing

    s.setText(Setting::DominioSms, u"sms.example"_s); // the same value: the line stays
    s.setText(Setting::RelojMegaActivo, u"No"_s);
    s.setText(Setting::UsuarioWeb, u"muñoz"_s);
    s.sync();
    const QStringList after = text::readLines(ini());
    EXPECT_EQ(after, (QStringList{InstallSettings::formMark(), u"; Ajustes de la federación"_s,
                                  u"[Instalacion]"_s, u"TipoInstalacion=Federación"_s,
                                  u"RelojMegaActivo =No"_s, QString(), u"[Colombodromo]"_s,
                                  u"Nombre=Peña Los Caños"_s, u"DominioSms=sms.example"_s,
                                  QString(), u"[RelojWeb]"_s, u"UsuarioWeb=muñoz"_s}));
    EXPECT_EQ(text::readText(ini()).encoding, text::Encoding::Utf8);
    EXPECT_TRUE(bytes().endsWith("UsuarioWeb=mu\xc3\xb1oz\r\n")) << bytes().toStdString();
    InstallSettings again(ini());
    EXPECT_EQ(again.installationKind(), core::Instalacion::Federacion);
    EXPECT_EQ(again.text(Setting::NombreColombodromo), u"Peña Los Caños"_s);
    EXPECT_FALSE(again.isSi(Setting::RelojMegaActivo));
}

// The file's syntax as the settings library wrote it: each value it wrote
// is read as it wrote it, but for a password holding a control character,
// which no one sets: that reads as typed.
TEST_F(InstallSettingsTest, ValuesOfEveryFormReadBackAsTheEarlierVersionsWroteThem) {
    const QStringList values{u"1016x600"_s,
                             u","_s,
                             u"a,b , c"_s,
                             u"  con blancos  "_s,
                             u"com\"illas\" y \\barra"_s,
                             u"punto;y coma=igual"_s,
                             u"@arroba"_s,
                             u"Año €, łódź"_s,
                             QString()};
    const QString file = u"Mi Peña.mdb"_s; // a secret's key is escaped
    {
        QSettings q(ini(), QSettings::IniFormat);
        for (qsizetype i = 0; i < values.size(); ++i)
            q.setValue(u"Claves/"_s + file.toLower() + u".campo"_s + QString::number(i), values[i]);
        q.setValue(InstallSettings::keyName(Setting::CorreoSoporte), values[3]);
        q.setValue(InstallSettings::keyName(Setting::NombreColombodromo), u"tab\there"_s);
        q.setValue(InstallSettings::keyName(Setting::ClaveWeb), u"tab\there"_s);
    }
    const InstallSettings s(ini());
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(s.secret(file, u"campo"_s + QString::number(i)), values[i]) << i;
    EXPECT_EQ(s.text(Setting::CorreoSoporte), values[3]);
    EXPECT_EQ(s.text(Setting::NombreColombodromo), u"tab\there"_s);
    EXPECT_EQ(s.text(Setting::ClaveWeb), u"tab\\there"_s);
}

// What the release that kept a person's lines wrote for a value it saved,
// as its code did: backslash escapes without quotes (a control character
// without a name in octal), quotes only around a value with ";", "," or "="
// or a blank at an end.
const QHash<char16_t, char>& namedEscapes() {
    static const QHash<char16_t, char> named{{u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'},
                                             {u'\n', 'n'}, {u'\r', 'r'}, {u'\t', 't'},
                                             {u'\v', 'v'}, {u'"', '"'},  {u'\\', '\\'}};
    return named;
}

bool blank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString savedWithBareEscapes(const QString& t) {
    bool quote = !t.isEmpty() && (blank(t.front()) || blank(t.back()));
    QString out = t.startsWith(u'@') ? u"@"_s : QString();
    for (const QChar c : t) {
        quote = quote || c == u';' || c == u',' || c == u'=';
        if (namedEscapes().contains(c.unicode()))
            out += u'\\' + QChar(char16_t(namedEscapes()[c.unicode()]));
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += u'\\' + QString::number(c.unicode(), 8);
        else
            out += c;
    }
    return quote ? u'"' + out + u'"' : out;
}

// What the release after it wrote, as its code did: the text as it stands
// ("@@" for one starting with "@") unless it holds a backslash, a quote,
// ";", ",", "=", a control character or a blank at an end; else in quotes
// with escapes, "\xHHHH" for a control character without a name, a DEL, a
// hex digit after such an escape and, where the line's UTF-8 would read as
// CP1252, every character past ASCII.
QString savedWithQuotedEscapes(const QString& key, const QString& t) {
    const QString text = t.startsWith(u'@') ? u'@' + t : t;
    const auto written = [&](bool ascii) -> QString {
        if (!ascii && (text.isEmpty() || (!blank(text.front()) && !blank(text.back()))) &&
            std::none_of(text.begin(), text.end(), [](QChar c) {
                return u"\\\";,="_s.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F;
            }))
            return text;
        QString out = u"\""_s;
        bool hex = false;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            const bool digit =
                (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
            if (namedEscapes().contains(u)) {
                out += u'\\' + QChar(char16_t(namedEscapes()[u]));
                hex = false;
            } else if (u < 0x20 || u == 0x7F || (ascii && u > 0x7F) || (hex && digit)) {
                out += u"\\x"_s + QString::number(u, 16).toUpper().rightJustified(4, u'0');
                hex = true;
            } else {
                out += c;
                hex = false;
            }
        }
        return out + u'"';
    };
    const QString line = key + u'=' + written(false);
    return text::decodeLine(line.toUtf8()) == line ? line : key + u'=' + written(true);
}

// What the release before this one wrote: the text as it stands, in
// quotes when it holds ";", "," or "=" or has a blank at an end; one holding
// a backslash, a quote, a control character or a tab, or starting with "@",
// as "@String(...)" with the settings library's escapes (a DEL too, and
// where the line's UTF-8 would read as CP1252, every character past ASCII).
QString savedAsString(const QString& key, const QString& t) {
    const auto written = [&](bool ascii) -> QString {
        const auto quoted = [](const QString& v, bool quote) {
            quote = quote || (!v.isEmpty() && (blank(v.front()) || blank(v.back())));
            return quote ? u'"' + v + u'"' : v;
        };
        if (!ascii && !t.startsWith(u'@') && std::none_of(t.begin(), t.end(), [](QChar c) {
                return c == u'\\' || c == u'"' || c.unicode() < 0x20 || c.unicode() == 0x7F;
            }))
            return quoted(
                t, std::any_of(t.begin(), t.end(), [](QChar c) { return u";,="_s.contains(c); }));
        QString out;
        bool quote = false;
        bool hex = false;
        for (const QChar c : QString(u"@String("_s + t + u')')) {
            const char16_t u = c.unicode();
            quote = quote || u";,="_s.contains(c);
            const bool digit =
                (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
            if (hex && digit) {
                out += u"\\x"_s + QString::number(u, 16);
                continue;
            }
            hex = u == 0 ||
                  (!namedEscapes().contains(u) && (u < 0x20 || u == 0x7F || (ascii && u > 0x7F)));
            if (namedEscapes().contains(u))
                out += u'\\' + QChar(char16_t(namedEscapes()[u]));
            else if (u == 0)
                out += u"\\0"_s;
            else if (hex)
                out += u"\\x"_s + QString::number(u, 16);
            else
                out += c;
        }
        return out.startsWith(u' ') || out.endsWith(u' ') || quote ? u'"' + out + u'"' : out;
    };
    const QString line = key + u'=' + written(false);
    return text::decodeLine(line.toUtf8()) == line ? line : key + u'=' + written(true);
}

// How that release read a value after "=": blanks around it left out; in
// quotes closed at its end (or before a comment), its escapes read; a text
// starting "@@" for one starting "@".
QString readWithQuotedEscapes(QString v) {
    while (!v.isEmpty() && blank(v.front()))
        v.remove(0, 1);
    while (!v.isEmpty() && blank(v.back()))
        v.chop(1);
    QString out = v;
    if (v.startsWith(u'"')) {
        QString q;
        bool closed = false;
        qsizetype i = 1;
        while (i < v.size() && !closed) {
            const QChar c = v[i++];
            if (c == u'"') {
                closed = v.mid(i).trimmed().isEmpty() || v.mid(i).trimmed().startsWith(u';');
                break;
            }
            if (c != u'\\' || i == v.size()) {
                q += c;
                continue;
            }
            const QChar e = v[i];
            const auto named =
                std::find_if(namedEscapes().keyValueBegin(), namedEscapes().keyValueEnd(),
                             [&](const auto& n) { return e == QChar(char16_t(n.second)); });
            bool ok = false;
            const auto hexAt = [&](qsizetype at) {
                return at < v.size() && QStringView(v).sliced(at, 1).toUInt(&ok, 16) < 16 && ok;
            };
            if (named != namedEscapes().keyValueEnd() || e == u'?' || e == u'\'') {
                q += named != namedEscapes().keyValueEnd() ? QChar(named->first) : e;
                ++i;
            } else if (e == u'x' && hexAt(i + 1)) {
                ++i;
                char16_t x = 0;
                for (int n = 0; n < 4 && hexAt(i); ++n)
                    x = char16_t(x * 16 + QStringView(v).sliced(i++, 1).toUInt(nullptr, 16));
                q += QChar(x);
            } else if (e >= u'0' && e <= u'7') {
                char16_t o = 0;
                for (int n = 0; n < 3 && i < v.size() && v[i] >= u'0' && v[i] <= u'7'; ++n)
                    o = char16_t(o * 8 + (v[i++].unicode() - u'0'));
                q += QChar(o);
            } else {
                q += c;
            }
        }
        if (closed)
            out = q;
    }
    return out.startsWith(u"@@"_s) ? out.mid(1) : out;
}

// The value of `key` in a file's lines as that release found it: the last
// line of the key in its section, in any letter case.
QString foundWithQuotedEscapes(const QStringList& lines, const QString& key) {
    QString section;
    QString value = u"(no key)"_s;
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (t.startsWith(u'['))
            section = t.mid(1, t.indexOf(u']') - 1);
        else if (const qsizetype eq = line.indexOf(u'=');
                 eq > 0 && !t.startsWith(u';') &&
                 QString(section + u'/' + line.left(eq).trimmed())
                         .compare(key, Qt::CaseInsensitive) == 0)
            value = readWithQuotedEscapes(line.mid(eq + 1));
    }
    return value;
}

// The settings an earlier version saves, each with a text of pieces a
// person sets there: a path or a password holds no control character.
struct Saved {
    QString key;
    QString text;
};

QList<Saved> someSettings(std::mt19937& random) {
    static const QStringList pieces{u"C:"_s, u"\\"_s,  u"\\\\"_s,   u"\""_s,    u";"_s, u","_s,
                                    u"="_s,  u" "_s,   u"Peña"_s,   u"datos"_s, u"x"_s, u"7"_s,
                                    u"@"_s,  u"€"_s,   u" łódź "_s, u"'"_s,     u"?"_s, u"@@"_s,
                                    u"%"_s,  u"[a]"_s, u"\\t"_s,    u"\\x41"_s};
    static const QStringList controls{u"\t"_s,
                                      u"\n"_s,
                                      u"\r"_s,
                                      QString(QChar(1)),
                                      QString(QChar(0x1F)),
                                      QString(QChar(0x7F)),
                                      QString(QChar(0)),
                                      u"\a\b"_s};
    QStringList keys;
    for (int k = int(Setting::TipoInstalacion); k <= int(Setting::UnidadK); ++k)
        keys << InstallSettings::keyName(Setting(k));
    keys << u"Claves/cderoru.mdb.clave"_s << u"Claves/mi_club.mdb.usuario"_s;
    QList<Saved> saved;
    for (const QString& key : keys) {
        if (random() % 2)
            continue;
        const bool person = key.startsWith(u"Unidades/"_s) || key.startsWith(u"Claves/"_s) ||
                            key.endsWith(u"/ClaveWeb"_s) || key.endsWith(u"/DireccionWeb"_s) ||
                            key.endsWith(u"/ClaveBaseFerlan"_s);
        QString text;
        for (int n = int(random() % 6); n >= 0; --n) {
            const bool control = !person && random() % 4 == 0;
            const QString& piece =
                control ? controls[random() % controls.size()] : pieces[random() % pieces.size()];
            // An octal digit after an octal escape would be read as part of it,
            // by that version too.
            if (!text.isEmpty() && text.back().unicode() < 0x20 && piece.front() >= u'0' &&
                piece.front() <= u'7')
                continue;
            text += piece;
        }
        saved.append({key, text});
    }
    return saved;
}

QString readBack(const InstallSettings& s, const QString& key) {
    if (key.startsWith(u"Claves/"_s)) {
        const QString name = key.mid(7);
        return s.secret(name.section(u'.', 0, -2), name.section(u'.', -1));
    }
    for (int k = int(Setting::TipoInstalacion); k <= int(Setting::UnidadK); ++k)
        if (InstallSettings::keyName(Setting(k)) == key)
            return s.text(Setting(k));
    return u"(no key)"_s;
}

bool holdsControl(const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c < u' ' || c == u'\x7F'; });
}

// 2,000 files saved by each earlier version: by the settings library (the
// whole file at each save), the same later edited by a person, and by the
// three releases that wrote their values beside a person's lines, comments
// and blanks (with bare escapes; in quotes with escapes; as they stand or
// "@String(...)", with no mark in the file). Every value reads
// as it was saved (on the lines the person did not touch), every typed one
// as typed, and a save keeps them all: where the writer put a value with a
// control character in quotes, as a person types a Windows value, that
// value may read as typed.
TEST_F(InstallSettingsTest, AFileAnEarlierVersionSavedReadsAsSaved) {
    enum Writer { Library, LibraryEdited, BareEscapes, QuotedEscapes, StringForm };
    std::mt19937 random(7919);
    int wrong = 0;
    for (int file = 0; file < 10000; ++file) {
        const Writer writer = Writer(file % 5);
        const QList<Saved> saved = someSettings(random);
        QString touched; // the key of the line a person typed over
        QFile::remove(ini());
        if (writer == Library || writer == LibraryEdited) {
            {
                QSettings q(ini(), QSettings::IniFormat);
                for (const Saved& v : saved)
                    q.setValue(v.key, v.text);
            }
            if (writer == LibraryEdited) {
                QFile saving(ini());
                ASSERT_TRUE(saving.open(QIODevice::ReadOnly));
                QStringList lines = QString::fromUtf8(saving.readAll()).split(u'\n');
                if (!saved.isEmpty()) {
                    touched = saved[random() % saved.size()].key;
                    const QString name = touched.mid(touched.lastIndexOf(u'/') + 1);
                    for (QString& line : lines)
                        if (line.startsWith(name + u'='))
                            line = name + u" = C:\\temp\\nuevo"_s;
                }
                lines.prepend(u"; editado a mano"_s);
                lines << u"[Puertos]"_s << u"COM3 = D:\\nuevos\\backup"_s;
                write((lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
            }
        } else {
            QMap<QString, QStringList> sections;
            for (const Saved& v : saved) {
                const qsizetype slash = v.key.lastIndexOf(u'/');
                const QString name = v.key.mid(slash + 1);
                sections[v.key.left(slash)]
                    << (writer == BareEscapes     ? name + u'=' + savedWithBareEscapes(v.text)
                        : writer == QuotedEscapes ? savedWithQuotedEscapes(name, v.text)
                                                  : savedAsString(name, v.text));
            }
            QByteArray bytes = "; Ajustes de la instalaci\xc3\xb3n\r\n[Puertos]\r\nCOM3 = "
                               "D:\\nuevos\\backup\r\n\r\n";
            for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
                bytes += "[" + it.key().toUtf8() + "]\r\n";
                for (const QString& line : it.value())
                    bytes += line.toUtf8() + "\r\n";
                bytes += "\r\n";
            }
            write(bytes);
        }
        const auto check = [&](const InstallSettings& s) {
            for (const Saved& v : saved) {
                if (v.key == touched ||
                    ((writer == QuotedEscapes || writer == LibraryEdited) && holdsControl(v.text)))
                    continue;
                if (readBack(s, v.key) != v.text) {
                    ADD_FAILURE() << v.key.toStdString() << ": "
                                  << readBack(s, v.key).toStdString();
                    ++wrong;
                }
            }
            if (touched.startsWith(u"Unidades/"_s))
                wrong += readBack(s, touched) != u"C:\\temp\\nuevo"_s;
            if (writer != Library)
                wrong += s.serialDevice(3) != u"D:\\nuevos\\backup"_s;
        };
        const InstallSettings s(ini());
        check(s);
        if (file % 40 < 4) { // saved by this version, and read again
            InstallSettings again(ini());
            again.setSerialDevice(4, u"/dev/ttyS4"_s);
            again.sync();
            const InstallSettings now(ini());
            EXPECT_EQ(now.readingNote(), QString());
            EXPECT_EQ(text::readLines(ini()).first(), InstallSettings::formMark());
            check(now);
        }
        ASSERT_EQ(wrong, 0) << "writer " << writer << ", file " << file << "\n"
                            << bytes().toStdString();
    }
}

// A file that does not say who wrote it: a value is read in an earlier
// version's form only when it is just what that version writes for a text a
// person would set there, and the start names each setting read so, with
// the text taken (a password's not shown). Once saved, the file says it is
// in this version's form, and reads the same.
TEST_F(InstallSettingsTest, AValueThatCouldBeEitherIsReadAsItTellsAndTheReadingIsTold) {
    const QString password = u"la contraseña del reloj web (no se muestra)"_s;
    const struct {
        const char* key; // in [RelojWeb]
        const char* written;
        QString read;
        QString told;                // how the start names it; empty: read as typed
        const char* saved = nullptr; // the line a save writes, when another
    } cases[] = {
        {"ClaveWeb", "C:\\\\Tirsel", u"C:\\Tirsel"_s, password, "ClaveWeb=C:\\Tirsel"},
        {"ClaveWeb", "\"C:\\\\Tirsel\"", u"C:\\Tirsel"_s, password, "ClaveWeb=C:\\Tirsel"},
        {"ClaveWeb", "C:\\Tirsel", u"C:\\Tirsel"_s, {}},
        {"ClaveWeb", "a\\tb", u"a\\tb"_s, {}}, // no tab in a password
        {"DireccionWeb", "D:\\nuevos\\backup", u"D:\\nuevos\\backup"_s, {}},
        {"UsuarioWeb", "\"con\\\\barra; y coma\"", u"con\\barra; y coma"_s,
         u"el usuario del reloj web, \"con\\barra; y coma\""_s, "UsuarioWeb=con\\barra; y coma"},
        {"UsuarioWeb", "\"\\\\\"", u"\\"_s, u"el usuario del reloj web, \"\\\""_s, "UsuarioWeb=\\"},
        {"UsuarioWeb", "tab\\there", u"tab\there"_s, u"el usuario del reloj web, \"tab\there\""_s,
         "UsuarioWeb=@String(tab\\there)"},
        {"UsuarioWeb", "\"D:\\nuevos\\backup\"", u"D:\\nuevos\\backup"_s, {}},
        {"UsuarioWeb", "con\\\\barra; y coma", u"con\\\\barra; y coma"_s, {}},
        {"UsuarioWeb", "\\\\\\\\servidor\\\\datos", u"\\\\servidor\\datos"_s,
         u"el usuario del reloj web, \"\\\\servidor\\datos\""_s, "UsuarioWeb=\\\\servidor\\datos"},
        {"UsuarioWeb", "\\\\servidor\\datos", u"\\\\servidor\\datos"_s, {}},
        {"UsuarioWeb", "@@arroba", u"@arroba"_s, u"el usuario del reloj web, \"@arroba\""_s,
         "UsuarioWeb=@arroba"},
        // the release before this one's, which a save writes as typed
        {"UsuarioWeb", "@String(a\\\\b)", u"a\\b"_s, {}, "UsuarioWeb=a\\b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const QByteArray line = QByteArray(c.key) + '=' + c.written;
        write("; a mano\r\n[RelojWeb]\r\n" + line + "\r\n");
        const QString key = u"RelojWeb/"_s + QString::fromLatin1(c.key);
        const Setting setting = key.endsWith(u"ClaveWeb"_s)       ? Setting::ClaveWeb
                                : key.endsWith(u"DireccionWeb"_s) ? Setting::DireccionWeb
                                                                  : Setting::UsuarioWeb;
        {
            InstallSettings s(ini());
            EXPECT_EQ(s.text(setting), c.read);
            EXPECT_EQ(
                s.readingNote(),
                c.told.isEmpty()
                    ? QString()
                    : u"El archivo %1 lo grabó una versión anterior del programa y se ha "
                      u"leído como ella lo grababa: %2. Si alguno de estos ajustes se "
                      u"escribió a mano, revíselo."_s.arg(QDir::toNativeSeparators(ini()), c.told));
            EXPECT_EQ(s.readProblemToTell(), s.readingNote());
            s.setText(Setting::TamanoVentana, u"800x600"_s);
            s.sync();
        }
        const InstallSettings s(ini());
        EXPECT_EQ(s.text(setting), c.read) << bytes().toStdString();
        EXPECT_EQ(s.readingNote(), QString());
        EXPECT_EQ(text::readLines(ini()).first(), InstallSettings::formMark());
        EXPECT_TRUE(text::readLines(ini()).contains(QString::fromUtf8(c.saved ? c.saved : line)))
            << bytes().toStdString();
    }
    // In a file that says it is in this version's form, a value reads as typed.
    write(InstallSettings::formMark().toUtf8() + "\r\n[RelojWeb]\r\nClaveWeb=C:\\\\Tirsel\r\n");
    const InstallSettings s(ini());
    EXPECT_EQ(s.text(Setting::ClaveWeb), u"C:\\\\Tirsel"_s);
    EXPECT_EQ(s.readingNote(), QString());
}

// Two lines typed by hand, no comment, the keys in order: a value is read
// as typed where the settings library's reading is no text a person sets
// there, and nothing is said.
TEST_F(InstallSettingsTest, TwoLinesTypedByHandReadAsTyped) {
    const struct {
        const char* bytes;
        Setting setting;
        QString read;
    } cases[] = {
        {"[Unidades]\nA=C:\\temp\\nuevo\n", Setting::UnidadA, u"C:\\temp\\nuevo"_s},
        {"[RelojWeb]\nClaveWeb=ab\\tcd\n", Setting::ClaveWeb, u"ab\\tcd"_s},
        {"[RelojWeb]\r\nDireccionWeb=\\\\srv\\new\r\n", Setting::DireccionWeb, u"\\\\srv\\new"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        write(c.bytes);
        const InstallSettings s(ini());
        EXPECT_EQ(s.text(c.setting), c.read);
        EXPECT_EQ(s.readingNote(), QString());
    }
}

// A file saved from nothing says its form in its first line, holds every
// value a Windows ini holds as it stands (a drive folder "C:\Tirsel"), and
// read by the release before this one gives each of them back: 2,000
// files, each also read back by this version.
TEST_F(InstallSettingsTest, AFileSavedFromNothingIsAWindowsIniTheVersionBeforeReads) {
    std::mt19937 random(104729);
    int wrong = 0;
    for (int file = 0; file < 2000; ++file) {
        QList<Saved> saved = someSettings(random);
        saved.removeIf([](const Saved& v) { return v.key == u"Unidades/C"_s; });
        saved.append({u"Unidades/C"_s, u"C:\\Tirsel"_s});
        QFile::remove(ini());
        {
            InstallSettings s(ini());
            for (const Saved& v : saved) {
                if (v.key.startsWith(u"Claves/"_s)) {
                    const QString name = v.key.mid(7);
                    s.setSecret(name.section(u'.', 0, -2), name.section(u'.', -1), v.text);
                } else {
                    for (int k = int(Setting::TipoInstalacion); k <= int(Setting::UnidadK); ++k)
                        if (InstallSettings::keyName(Setting(k)) == v.key)
                            s.setText(Setting(k), v.text);
                }
            }
            s.sync();
        }
        const QStringList lines = text::readLines(ini());
        ASSERT_EQ(lines.first(), InstallSettings::formMark());
        ASSERT_TRUE(lines.contains(u"C=C:\\Tirsel"_s)) << bytes().toStdString();
        const InstallSettings s(ini());
        for (const Saved& v : saved) {
            wrong += readBack(s, v.key) != v.text;
            // What a Windows ini holds as it stands, and that release did not
            // take for its own form: a text starting with "@" or a quote.
            if (holdsControl(v.text) || v.text.startsWith(u'@') || v.text.startsWith(u'"') ||
                (!v.text.isEmpty() &&
                 (blank(v.text.front()) || blank(v.text.back()) ||
                  (v.text.size() > 1 && v.text.front() == u'"' && v.text.back() == u'"'))))
                continue;
            const QString before = foundWithQuotedEscapes(lines, v.key);
            if (before != v.text) {
                ADD_FAILURE() << v.key.toStdString() << ": " << before.toStdString();
                ++wrong;
            }
        }
        ASSERT_EQ(wrong, 0) << file << "\n" << bytes().toStdString();
    }
}

// A save that fails keeps the file as it was and says so, naming it; the
// change stays to be saved the next time.
TEST_F(InstallSettingsTest, ASaveThatFailsKeepsTheFileAndIsNamed) {
    write("[Instalacion]\r\nTipoInstalacion=Federaci\xf3n\r\n");
    const QByteArray before = bytes();
    InstallSettings s(ini());
    s.setText(Setting::UsuarioWeb, u"usuario1"_s);
    {
        const testenv::DiscoLleno lleno;
        try {
            s.sync();
            ADD_FAILURE() << "saved on a full disk";
        } catch (const InstallSettings::SaveError& e) {
            EXPECT_EQ(e.message(), u"No se ha podido grabar el archivo %1: no queda espacio en el "
                                   u"disco"_s.arg(QDir::toNativeSeparators(ini())));
            EXPECT_EQ(QString::fromUtf8(e.what()), e.message());
        }
    }
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(QDir(programFolder()).entryList({u".~*"_s}, QDir::Files | QDir::Hidden),
              QStringList());
    EXPECT_EQ(s.text(Setting::UsuarioWeb), u"usuario1"_s);
    s.sync();
    EXPECT_EQ(InstallSettings(ini()).text(Setting::UsuarioWeb), u"usuario1"_s);
    EXPECT_EQ(InstallSettings(ini()).installationKind(), core::Instalacion::Federacion);
    // A file that is there but is no text is never written over.
    write(QByteArray("[Instalacion]\r\nTipo\0\r\n", 21));
    InstallSettings broken(ini());
    broken.setText(Setting::UsuarioWeb, u"otro"_s);
    EXPECT_THROW(broken.sync(), InstallSettings::SaveError);
    EXPECT_EQ(bytes(), QByteArray("[Instalacion]\r\nTipo\0\r\n", 21));
}

// Two copies of the program at once: each save keeps what the other saved.
TEST_F(InstallSettingsTest, TwoCopiesSavingKeepEachOthersChanges) {
    InstallSettings one(ini());
    InstallSettings two(ini());
    one.setText(Setting::TamanoVentana, u"1016x600"_s);
    one.sync();
    two.setSecret(u"CDerOru.mdb"_s, u"clave"_s, u"s3creta"_s);
    two.sync();
    one.setText(Setting::UsuarioWeb, u"usuario1"_s);
    one.sync();
    const InstallSettings s(ini());
    EXPECT_EQ(s.text(Setting::TamanoVentana), u"1016x600"_s);
    EXPECT_EQ(s.secret(u"cderoru.mdb"_s, u"clave"_s), u"s3creta"_s);
    EXPECT_EQ(s.text(Setting::UsuarioWeb), u"usuario1"_s);
    EXPECT_EQ(one.secret(u"CDerOru.mdb"_s, u"clave"_s), u"s3creta"_s); // read at its save
}

// tirsel.ini typed by hand as a Windows ini is written: no escapes, no
// quotes around a value. Each value reads as typed; and every character the
// program writes, anywhere in a value, reads back as written.
TEST_F(InstallSettingsTest, AHandTypedValueReadsAsTypedAndAWrittenOneReadsBack) {
    QString everyEscape;
    for (const QChar c : u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s)
        everyEscape += u'\\' + QString(c);
    const struct {
        QByteArray typed; // after "UsuarioWeb="
        QString read;
    } typed[] = {
        {"C:\\Tirsel", u"C:\\Tirsel"_s},
        {"C:\\tirsel\\datos", u"C:\\tirsel\\datos"_s},
        {everyEscape.toUtf8(), everyEscape},
        {"\\t\\n\\x41\\0\\\\\\\"", u"\\t\\n\\x41\\0\\\\\\\""_s},
        {"\\\\servidor\\tirsel\\", u"\\\\servidor\\tirsel\\"_s},
        {"clave;con,signos", u"clave;con,signos"_s},
        {"di\"jo\" 'hola'", u"di\"jo\" 'hola'"_s},
        {"\"abierta", u"\"abierta"_s},
        {"\"comillas\" y más", u"\"comillas\" y más"_s},
        {" \t C:\\Program Files\\Tirsel \t ", u"C:\\Program Files\\Tirsel"_s},
        {"; no es un comentario", u"; no es un comentario"_s},
        {"", QString()},
        // In quotes, as Windows reads it: the quotes left out, every other
        // character itself.
        {"\"Peña Los Caños\"", u"Peña Los Caños"_s},
        {"  \"  con blancos \"  ", u"  con blancos "_s},
        {"\"C:\\\\Tirsel\\\\datos\" ; nota", u"\"C:\\\\Tirsel\\\\datos\" ; nota"_s},
        {"\"C:\\Datos\"", u"C:\\Datos"_s},
        {"\"a\\tb\\x41\\\"\"", u"a\\tb\\x41\\\""_s},
        {"\"C:\\temp\\datos\"", u"C:\\temp\\datos"_s},
        {"\"D:\\nuevos\\backup\"", u"D:\\nuevos\\backup"_s},
    };
    for (const auto& c : typed) {
        write("[RelojWeb]\r\nUsuarioWeb=" + c.typed + "\r\n");
        EXPECT_EQ(InstallSettings(ini()).text(Setting::UsuarioWeb), c.read) << c.typed.data();
    }

    // Every character, in blocks, and each of the ASCII ones and a few
    // more at both ends of a value.
    QStringList written;
    for (char32_t from = 0; from < 0x10000; from += 0x100) {
        if (from >= 0xD800 && from < 0xE000)
            continue;
        QString block;
        for (char32_t u = from; u < from + 0x100; ++u)
            block += QChar(char16_t(u));
        written << block;
    }
    written << u"𝄞 sobre dos unidades"_s;
    for (char16_t u = 0; u < 0x80; ++u)
        written << QChar(u) + u"medio"_s + QChar(u) << QString(QChar(u));
    for (const QString& edge :
         {u"@@"_s, u"@"_s, u"\"\""_s, u"\\x41"_s, u"\\"_s, u"\u00a0"_s, u"\ufeff"_s, u"\uffff"_s})
        written << edge + u"medio"_s + edge << edge;
    QFile::remove(ini());
    {
        InstallSettings s(ini());
        for (qsizetype i = 0; i < written.size(); ++i)
            s.setSecret(u"todos.mdb"_s, QString::number(i), written[i]);
        s.sync();
    }
    const InstallSettings s(ini());
    EXPECT_EQ(s.readProblem(), QString());
    for (qsizetype i = 0; i < written.size(); ++i)
        EXPECT_EQ(s.secret(u"todos.mdb"_s, QString::number(i)), written[i]) << i;
}

// A federation's file with one line that is no text's line, or that is
// longer than any settings file holds: the other lines are read, the bad one
// is named with the file, and the file is never written over. What holds no
// line to read (a binary file, a folder) is named too, and the kind of
// installation it would say is said to be unread.
TEST_F(InstallSettingsTest, WhatCannotBeReadIsNamedAndTheFileIsNotWrittenOver) {
    const QByteArray federation = "[Instalacion]\r\nTipoInstalacion=Federaci\xc3\xb3n\r\n";
    const QByteArray nul("Clave=a\0b\r\n", 11);
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919) % 251);
    const QString file = QDir::toNativeSeparators(ini());
    const QString partial = u"No se ha podido leer todo el archivo %1: %2. Lo que no se ha podido "
                            u"leer no se tiene en cuenta y el archivo no se grabará mientras siga "
                            u"así."_s;
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 hole = 0; // NULs (a hole in the file) written after `bytes`, then `bytes` again
        QString problem;
        bool federation = true;
    } cases[] = {
        {"a NUL", "[RelojWeb]\r\n" + nul + federation, 0,
         partial.arg(file, u"la línea 2 tiene un carácter de control"_s)},
        {"a form feed", federation + "\x0c\r\n", 0,
         partial.arg(file, u"la línea 3 tiene un carácter de control"_s)},
        {"a 50 MB line", federation + "; ", 50 << 20,
         partial.arg(file, u"la línea 3 es demasiado larga"_s)},
        {"the kind's own line", QByteArray("[Instalacion]\nTipoInstalacion=Federaci\0n\n", 41), 0,
         partial.arg(file, u"la línea 2 tiene un carácter de control"_s), false},
        {"lines past 1 MB", federation + QByteArray("; relleno\n").repeated(200000), 0, QString(),
         true},
        {"a binary file", binary, 0, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        if (c.hole > 0) {
            QFile f(ini());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(f.size() + c.hole));
            ASSERT_TRUE(f.seek(f.size()));
            f.write("\r\n" + c.bytes);
        }
        const QByteArray before = bytes();
        InstallSettings s(ini());
        bool known = false;
        EXPECT_EQ(s.installationKind(&known) == core::Instalacion::Federacion, c.federation);
        EXPECT_EQ(known, c.federation);
        EXPECT_EQ(s.unread(Setting::TipoInstalacion), !c.federation);
        EXPECT_TRUE(
            s.readProblem().startsWith(u"No se ha podido leer todo el archivo "_s + file + u": "_s))
            << s.readProblem().left(300).toStdString();
        if (!c.problem.isEmpty()) {
            EXPECT_EQ(s.readProblem(), c.problem);
        }
        s.setText(Setting::UsuarioWeb, u"nuevo"_s);
        try {
            s.sync();
            ADD_FAILURE() << "written over";
        } catch (const InstallSettings::SaveError& e) {
            EXPECT_TRUE(e.reason().startsWith(u"no se ha podido leer entero ("_s))
                << e.reason().toStdString();
        }
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(s.text(Setting::UsuarioWeb), u"nuevo"_s); // kept to be saved
    }
    // A UTF-16 file's long line, in either byte order: its units kept whole.
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder utf16(order, QStringEncoder::Flag::WriteBom);
        write(utf16(u"[Instalacion]\r\n; "_s + QString(2 << 20, u'x') +
                    u"\r\nTipoInstalacion=Federación\r\n"_s));
        const InstallSettings s(ini());
        EXPECT_EQ(s.installationKind(), core::Instalacion::Federacion);
        EXPECT_EQ(s.readProblem(), partial.arg(file, u"la línea 2 es demasiado larga"_s));
    }
    // No more than the first 1 MB of lines is read, and that is said.
    write(QByteArray("; relleno\n").repeated(200000) + federation);
    const InstallSettings big(ini());
    EXPECT_TRUE(big.readProblem().contains(
        u"pasa de 1 MB, más de lo que tiene un archivo de ajustes, y no se ha leído desde la "
        u"línea "_s));
    EXPECT_TRUE(big.unread(Setting::TipoInstalacion));

    // A folder where the file goes.
    QFile::remove(ini());
    ASSERT_TRUE(QDir().mkdir(ini()));
    InstallSettings folder(ini());
    EXPECT_EQ(
        folder.readProblem(),
        u"No se ha podido leer el archivo %1: hay una carpeta con ese nombre. Se usan los "
        u"ajustes por omisión y el archivo no se grabará mientras no se pueda leer."_s.arg(file));
    EXPECT_TRUE(folder.unread(Setting::TipoInstalacion));
    folder.setText(Setting::UsuarioWeb, u"nuevo"_s);
    EXPECT_THROW(folder.sync(), InstallSettings::SaveError);
    EXPECT_TRUE(QFileInfo(ini()).isDir());
    EXPECT_EQ(folder.readProblemToTell(), folder.readProblem());
    EXPECT_EQ(folder.readProblemToTell(), QString()); // told once
}

#ifdef Q_OS_UNIX
// A tirsel.ini of any size is read in bounded memory: one of 200 MB of
// short lines, or of one line as long.
TEST_F(InstallSettingsTest, AHugeFileIsReadInBoundedMemory) {
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Instalacion]\nTipoInstalacion=Federacion\n");
        QByteArray lines(1 << 20, 'x');
        for (qsizetype i = 15; i < lines.size(); i += 16)
            lines[i] = '\n';
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(f.write(lines), lines.size());
        f.write("\n[Instalacion]\nTipoInstalacion=Federacion\n");
    }
    {
        InstallSettings s(ini());
        EXPECT_EQ(s.installationKind(), core::Instalacion::Federacion);
        EXPECT_TRUE(s.readProblem().contains(u"pasa de 1 MB"_s));
        s.setText(Setting::UsuarioWeb, u"nuevo"_s);
        EXPECT_THROW(s.sync(), InstallSettings::SaveError);
    }
    ASSERT_TRUE(QFile::resize(ini(), 0));
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(200 << 20)); // a hole: one line of NULs
        ASSERT_TRUE(f.seek(f.size()));
        f.write("\n[Instalacion]\nTipoInstalacion=Federacion\n");
    }
    const InstallSettings s(ini());
    EXPECT_EQ(s.installationKind(), core::Instalacion::Federacion);
    rusage usage{};
    ASSERT_EQ(::getrusage(RUSAGE_SELF, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 300L << 10); // in KB
}
#endif

// A tirsel.ini its user has marked read-only, or made immutable, is left as
// it is, and the message says that the file is read-only.
TEST_F(InstallSettingsTest, AReadOnlyFileIsLeftAsItIsAndNamed) {
    write("[Instalacion]\nTipoInstalacion=Federaci\xc3\xb3n\n");
    const QByteArray before = bytes();
    const auto refused = [&](const QString& why = u"el archivo es de sólo lectura"_s) {
        InstallSettings s(ini());
        s.setText(Setting::UsuarioWeb, u"nuevo"_s);
        try {
            s.sync();
            ADD_FAILURE() << "replaced";
        } catch (const InstallSettings::SaveError& e) {
            EXPECT_EQ(e.message(), u"No se ha podido grabar el archivo %1: %2"_s.arg(
                                       QDir::toNativeSeparators(ini()), why));
        }
        EXPECT_EQ(bytes(), before);
    };
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(ini(), readOnly));
    refused();
    const QFileDevice::Permissions user =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(ini()) & ~user, readOnly & ~user);
    ASSERT_TRUE(
        QFile::setPermissions(ini(), readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser));
    {
        // A folder that is read-only is named as the folder.
        const testenv::CarpetaSoloLectura folder(programFolder());
        if (folder.hecha())
            refused(u"la carpeta es de solo lectura para este usuario"_s);
    }
    if (!testenv::inmutable(ini(), true))
        GTEST_SKIP() << "no immutable files here";
    refused();
    testenv::inmutable(ini(), false);
}

constexpr const char* kCopyIni = "TIRSEL_SETTINGS_COPY_INI";
constexpr const char* kCopyName = "TIRSEL_SETTINGS_COPY_NAME";
constexpr int kSaves = 200;

// A copy of the program, started by the test below: saves a setting of its
// own again and again.
TEST(InstallSettingsCopy, SavesItsOwnSettings) {
    const QString ini = qEnvironmentVariable(kCopyIni);
    if (ini.isEmpty())
        GTEST_SKIP() << "started only by the two-copies test";
    InstallSettings s(ini);
    for (int i = 0; i < kSaves; ++i) {
        s.setSecret(qEnvironmentVariable(kCopyName), QString::number(i), u"v"_s);
        s.sync();
    }
}

// `count` copies of the program saving different settings at the same
// time, kSaves each: every save waits its turn, however busy the machine,
// and none is lost.
void saveFromCopies(const QString& ini, int count) {
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < count; ++i)
        copies.push_back(
            testenv::otroPrograma(u"InstallSettingsCopy.*"_s,
                                  {{kCopyIni, ini}, {kCopyName, u"copia"_s + QString::number(i)}}));
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(-1));
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAll().toStdString();
    }
    const InstallSettings s(ini);
    int lost = 0;
    for (int i = 0; i < count; ++i)
        for (int n = 0; n < kSaves; ++n)
            lost += s.secret(u"copia"_s + QString::number(i), QString::number(n)) != u"v"_s;
    EXPECT_EQ(lost, 0) << count << " copies";
}

TEST_F(InstallSettingsTest, TwoCopiesSavingAtOnceLoseNoChange) {
    saveFromCopies(ini(), 2);
}

TEST_F(InstallSettingsTest, ThreeAndFiveCopiesSavingAtOnceLoseNoChange) {
    for (const int count : {3, 5}) {
        QFile::remove(ini());
        saveFromCopies(ini(), count);
    }
}

// The lock of a save: one another copy holds without making progress is
// waited for a few seconds, then named; one whose holder is gone is taken
// over.
TEST_F(InstallSettingsTest, ALockHeldTooLongIsNamedAndADeadOnesIsTakenOver) {
    const QString lockPath = programFolder() + u"/.~tirsel.ini.lock"_s;
    InstallSettings s(ini());
    s.setText(Setting::UsuarioWeb, u"uno"_s);
    {
        QLockFile held(lockPath);
        ASSERT_TRUE(held.tryLock(0));
        try {
            s.sync();
            ADD_FAILURE() << "saved without the lock";
        } catch (const InstallSettings::SaveError& e) {
            EXPECT_EQ(e.reason(), u"otra copia del programa lo está grabando y no ha avanzado "
                                  u"en 10 segundos"_s);
        }
    }
    EXPECT_FALSE(QFile::exists(ini()));
    // Left by a copy that ended while it held it.
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {u"--gtest_list_tests"_s});
    ASSERT_TRUE(ended.waitForStarted(30000));
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(30000));
    {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\n" + QCoreApplication::applicationName().toUtf8() +
                   "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    s.sync();
    EXPECT_EQ(InstallSettings(ini()).text(Setting::UsuarioWeb), u"uno"_s);
}

// A lock file no copy of the program holds, that cannot be taken over: the
// save is refused at once, naming the lock file and what is wrong with it,
// and is again until the lock is mended.
TEST_F(InstallSettingsTest, ALockNoCopyHoldsIsNamedWithWhatIsWrongWithIt) {
    const QString lockPath = programFolder() + u"/.~tirsel.ini.lock"_s;
    const QString named = QDir::toNativeSeparators(lockPath);
    // The lock of a copy that has ended.
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {u"--gtest_list_tests"_s});
    ASSERT_TRUE(ended.waitForStarted(-1));
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(-1));
    const QByteArray deadLock = QByteArray::number(pid) + "\n" +
                                QCoreApplication::applicationName().toUtf8() + "\n" +
                                QSysInfo::machineHostName().toUtf8() + "\n";
    const auto lockFile = [&](const QByteArray& bytes) {
        QFile lock(lockPath);
        return lock.open(QIODevice::WriteOnly) && lock.write(bytes) == bytes.size();
    };
    const struct {
        const char* name;
        std::function<bool()> make; // false: not to be made here
        std::function<void()> mend;
        QString reason;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(lockPath); }, [&] { QDir().rmdir(lockPath); },
         u"su archivo de bloqueo %1 es una carpeta"_s.arg(named)},
        {"a dead copy's, immutable",
         [&] { return lockFile(deadLock) && testenv::inmutable(lockPath, true); },
         [&] {
             testenv::inmutable(lockPath, false);
             QFile::remove(lockPath);
         },
         u"su archivo de bloqueo %1 lo dejó una copia del programa que ya ha terminado y no se "
         u"puede borrar"_s.arg(named)},
        {"a dead copy's the user may not open",
         [&] {
             if (!lockFile(deadLock) || !QFile::setPermissions(lockPath, {}))
                 return false;
             return !QFile(lockPath).open(QIODevice::ReadOnly); // the superuser may
         },
         [&] {
             QFile::setPermissions(lockPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             QFile::remove(lockPath);
         },
         u"su archivo de bloqueo %1 no se puede abrir con los permisos de este usuario"_s.arg(
             named)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.make()) {
            c.mend();
            continue;
        }
        InstallSettings s(ini());
        s.setText(Setting::UsuarioWeb, u"uno"_s);
        for (int again = 0; again < 2; ++again) {
            try {
                s.sync();
                ADD_FAILURE() << "saved";
            } catch (const InstallSettings::SaveError& e) {
                EXPECT_EQ(e.reason(), c.reason);
            }
        }
        EXPECT_FALSE(QFile::exists(ini()));
        c.mend();
        s.sync();
        EXPECT_EQ(InstallSettings(ini()).text(Setting::UsuarioWeb), u"uno"_s);
        QFile::remove(ini());
    }
}

#ifdef Q_OS_LINUX
constexpr const char* kFullDisk = "TIRSEL_SETTINGS_FULL_DISK";

// Run by the test below in a mount namespace of its own: a small file system
// mounted on the folder, tirsel.ini saved there, and the file system filled.
TEST(InstallSettingsFullDisk, ASaveSaysThereIsNoRoomAndKeepsTheFile) {
    const QString folder = qEnvironmentVariable(kFullDisk);
    if (folder.isEmpty())
        GTEST_SKIP() << "started only by the full-disk test";
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k"), 0)
        << std::strerror(errno);
    const QString ini = folder + u"/tirsel.ini"_s;
    InstallSettings s(ini);
    s.setText(Setting::UsuarioWeb, u"uno"_s);
    s.sync();
    // A lock left by a copy that has ended, which taking over needs room for.
    const QString lockPath = folder + u"/.~tirsel.ini.lock"_s;
    {
        QProcess ended;
        ended.start(QCoreApplication::applicationFilePath(), {u"--gtest_list_tests"_s});
        ASSERT_TRUE(ended.waitForStarted(-1));
        const qint64 pid = ended.processId();
        ASSERT_TRUE(ended.waitForFinished(-1));
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\n" + QCoreApplication::applicationName().toUtf8() +
                   "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    testenv::llenarDisco(folder);
    s.setText(Setting::UsuarioWeb, u"dos"_s);
    for (const bool deadLock : {true, false}) {
        SCOPED_TRACE(deadLock ? "with a dead copy's lock" : "without a lock");
        try {
            s.sync();
            ADD_FAILURE() << "saved on a full disk";
        } catch (const InstallSettings::SaveError& e) {
            EXPECT_EQ(e.reason(), u"no queda espacio en el disco"_s) << e.reason().toStdString();
        }
        EXPECT_EQ(InstallSettings(ini).text(Setting::UsuarioWeb), u"uno"_s);
        ASSERT_TRUE(QFile::remove(lockPath) || !deadLock);
    }
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

TEST_F(InstallSettingsTest, ASaveOnAFullFileSystemSaysThereIsNoRoom) {
    const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
    if (::geteuid() != 0 || unshare.isEmpty())
        GTEST_SKIP() << "mounting a small file system needs root and unshare";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFullDisk), programFolder());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(unshare, {u"--mount"_s, u"--propagation"_s, u"private"_s,
                          QCoreApplication::applicationFilePath(),
                          u"--gtest_filter=InstallSettingsFullDisk.*"_s});
    ASSERT_TRUE(child.waitForFinished(-1));
    const QByteArray out = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << out.data();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.data();
}
#endif

} // namespace
