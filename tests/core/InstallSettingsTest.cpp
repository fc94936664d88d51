#include "core/InstallSettings.h"
#include "tests/support/TestEnv.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class InstallSettingsTest : public testenv::ProgramTest {};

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

} // namespace
