#include "app/InstallSettings.h"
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
    EXPECT_EQ(s.driveFolder(u"D:"_s), QString()); // no folder stands for D:
    s.setText(Setting::UnidadA, u"/media/disquete"_s);
    EXPECT_EQ(s.driveFolder(u"a"_s), u"/media/disquete"_s);
}

} // namespace
