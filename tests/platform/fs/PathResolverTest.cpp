/*
 * Checks how typed DOS-style paths become real ones: drive letters give way to the folders in the
 * settings, and components match in any letter case. The fixture's tests go through the program's
 * state, so a setting changed inside a test bears on the paths resolved after it. Files that a
 * test expects to be found are touched first, since a component missing on disk keeps its typed
 * spelling. A refused drive shows as an empty path, with the reason from whyUnresolved.
 */
#include "core/InstallSettings.h"
#include "platform/fs/Files.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

void touch(const QString& path) {
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    // A failure here ends only touch, not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class PathResolution : public testenv::ProgramTest {
protected:
    QString resolve(const QString& path) { return state().files().resolve(path); }
    QString under(const QString& relative) { return programFolder() + u'/' + relative; }
};

TEST_F(PathResolution, FindsAFileWhateverTheLetterCaseOfEachComponent) {
    touch(under(u"Datos/Informe.mdb"_s));
    const QString file = under(u"Datos/Informe.mdb"_s);
    const QString cases[] = {
        state().RutaPrograma + u"\\Datos\\Informe.mdb"_s,
        state().RutaPrograma + u"\\datos\\informe.mdb"_s,
        state().RutaPrograma + u"/DATOS/INFORME.MDB"_s,
        u"datos\\Informe.MDB"_s,   // relative to the program folder
        u"\\Datos\\informe.mdb"_s, // from the root of drive C:, set to the program folder
    };
    // Otherwise C: would stand for unidades/C, and the path rooted at a backslash would miss the
    // file touched above.
    state().settings().setText(Setting::UnidadC, programFolder());
    for (const auto& path : cases) {
        EXPECT_EQ(resolve(path), file) << path.toStdString();
    }
    EXPECT_TRUE(state().files().fileExists(state().RutaPrograma + u"\\DATOS\\informe.mdb"_s));
}

TEST_F(PathResolution, DriveLettersStandForTheirFolders) {
    touch(under(u"unidades/A/Copia/Pal26.mdb"_s));
    EXPECT_EQ(resolve(u"A:\\copia\\PAL26.MDB"_s), under(u"unidades/A/Copia/Pal26.mdb"_s));
    EXPECT_EQ(resolve(u"e:\\Tipes\\socios.txt"_s), under(u"unidades/E/Tipes/socios.txt"_s));
    EXPECT_EQ(resolve(u"K:"_s), under(u"unidades/K"_s));
    // Every drive the windows offer has its folder, B: and D: too.
    EXPECT_EQ(resolve(u"b:\\SOCIOS24.TIR"_s), under(u"unidades/B/SOCIOS24.TIR"_s));
    EXPECT_EQ(resolve(u"D:\\datos.mdb"_s), under(u"unidades/D/datos.mdb"_s));
    EXPECT_EQ(state().files().paths().whyUnresolved(u"D:\\datos.mdb"_s), QString());
    // No folder stands for a letter the settings leave empty, nor for one
    // they do not name: the path is refused naming it and its drive.
    state().settings().setText(Setting::UnidadD, QString());
    // One letter is emptied just above, the other is not in the settings. The message keeps the
    // path as typed but names the drive in upper case: m:\SOCIOS24.TIR is in drive M:.
    for (const QString& path : {u"D:\\x.txt"_s, u"m:\\SOCIOS24.TIR"_s}) {
        EXPECT_EQ(resolve(path), QString());
        const QString why = state().files().paths().whyUnresolved(path);
        EXPECT_TRUE(why.startsWith(u"La ruta "_s + path + u" está en la unidad "_s +
                                   path.left(1).toUpper() + u":"_s))
            << why.toStdString();
        QString error;
        EXPECT_FALSE(state().files().createFolder(path, &error));
        EXPECT_EQ(error, why);
    }
}

TEST_F(PathResolution, NothingAboveADrivesFolderIsReached) {
    // With nothing left to climb out of, both .. are dropped and etc/passwd lands under the
    // drive's folder.
    EXPECT_EQ(resolve(u"C:\\..\\..\\etc\\passwd"_s), under(u"unidades/C/etc/passwd"_s));
    EXPECT_EQ(resolve(u"C:\\Tirsel\\..\\Datos\\.\\x.mdb"_s), under(u"unidades/C/Datos/x.mdb"_s));
}

TEST_F(PathResolution, MissingComponentsAreKeptAsWritten) {
    touch(under(u"Datos/Config.mdb"_s));
    // DATOS takes the spelling on disk; from Nuevo on nothing exists, so the rest stays as typed.
    EXPECT_EQ(resolve(u"DATOS\\Nuevo\\Pal27.mdb"_s), under(u"Datos/Nuevo/Pal27.mdb"_s));
    EXPECT_EQ(resolve(QString()), QString());
}

TEST(PathResolver, PrefersTheExactSpellingWhenTwoEntriesDifferOnlyInCase) {
    QTemporaryDir dir;
    touch(dir.path() + u"/informe.mdb"_s);
    // Needs a file system that tells letter case apart; elsewhere both calls touch the same file.
    touch(dir.path() + u"/Informe.mdb"_s);
    const fs::PathResolver paths(dir.path());
    EXPECT_EQ(paths.resolve(u"Informe.mdb"_s), dir.path() + u"/Informe.mdb"_s);
    EXPECT_EQ(paths.resolve(u"informe.mdb"_s), dir.path() + u"/informe.mdb"_s);
    EXPECT_EQ(paths.resolve(u"INFORME.MDB"_s), dir.path() + u"/Informe.mdb"_s); // name order
}

TEST(FileTitle, TheNameAfterTheFolderWhicheverSeparator) {
    const std::pair<QString, QString> casos[] = {
        {u"C:\\Datos\\Concurso.tir"_s, u"Concurso.tir"_s},
        {u"/home/club/Concurso.tir"_s, u"Concurso.tir"_s},
        {u"C:\\Datos/mixto\\Palomas.json"_s, u"Palomas.json"_s},
        {u"A:Socios.tir"_s, u"Socios.tir"_s},
        {u"Solo.tir"_s, u"Solo.tir"_s},
        {u"C:\\Datos\\"_s, u""_s},
    };
    // The title starts after the last backslash, slash or drive colon, so a path ending in a
    // separator has an empty one.
    for (const auto& [ruta, titulo] : casos) {
        EXPECT_EQ(fs::fileTitle(ruta), titulo) << ruta.toStdString();
    }
}

} // namespace
