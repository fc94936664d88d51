#include "core/InstallSettings.h"
#include "platform/text/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSettings>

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
// kept, but for the one line changed.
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
    EXPECT_EQ(after, (QStringList{u"; Ajustes de la federación"_s, u"[Instalacion]"_s,
                                  u"TipoInstalacion=Federación"_s, u"RelojMegaActivo =No"_s,
                                  QString(), u"[Colombodromo]"_s, u"Nombre=Peña Los Caños"_s,
                                  u"DominioSms=sms.example"_s, QString(), u"[RelojWeb]"_s,
                                  u"UsuarioWeb=muñoz"_s}));
    EXPECT_EQ(text::readText(ini()).encoding, text::Encoding::Utf8);
    EXPECT_TRUE(bytes().endsWith("UsuarioWeb=mu\xc3\xb1oz\r\n")) << bytes().toStdString();
    InstallSettings again(ini());
    EXPECT_EQ(again.installationKind(), core::Instalacion::Federacion);
    EXPECT_EQ(again.text(Setting::NombreColombodromo), u"Peña Los Caños"_s);
    EXPECT_FALSE(again.isSi(Setting::RelojMegaActivo));
}

// The file's syntax as the earlier versions wrote it: each value they wrote
// is read as they wrote it, and each value written now is read back alike,
// by this program and by them.
TEST_F(InstallSettingsTest, ValuesOfEveryFormReadBackAsTheEarlierVersionsWroteThem) {
    const QStringList values{u"1016x600"_s,
                             u","_s,
                             u"a,b , c"_s,
                             u"  con blancos  "_s,
                             u"com\"illas\" y \\barra"_s,
                             u"punto;y coma=igual"_s,
                             u"@arroba"_s,
                             u"Año €, łódź"_s,
                             u"tab\there"_s,
                             QString()};
    const QString file = u"Mi Peña.mdb"_s; // a secret's key is escaped
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "written by the earlier versions" : "written now");
        QFile::remove(ini());
        if (earlier) {
            QSettings q(ini(), QSettings::IniFormat);
            for (qsizetype i = 0; i < values.size(); ++i)
                q.setValue(u"Claves/"_s + file.toLower() + u".campo"_s + QString::number(i),
                           values[i]);
            q.setValue(InstallSettings::keyName(Setting::CorreoSoporte), values[3]);
        } else {
            InstallSettings s(ini());
            for (qsizetype i = 0; i < values.size(); ++i)
                s.setSecret(file, u"campo"_s + QString::number(i), values[i]);
            s.setText(Setting::CorreoSoporte, values[3]);
            s.sync();
            const QSettings q(ini(), QSettings::IniFormat);
            for (qsizetype i = 0; i < values.size(); ++i)
                EXPECT_EQ(q.value(u"Claves/"_s + file.toLower() + u".campo"_s + QString::number(i))
                              .toString(),
                          values[i])
                    << i;
        }
        const InstallSettings s(ini());
        for (qsizetype i = 0; i < values.size(); ++i)
            EXPECT_EQ(s.secret(file, u"campo"_s + QString::number(i)), values[i]) << i;
        EXPECT_EQ(s.text(Setting::CorreoSoporte), values[3]);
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

} // namespace
