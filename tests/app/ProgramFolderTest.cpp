#include "app/ProgramFolder.h"
#include "platform/fs/WholeFile.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProgramFolder, StagingCopiesWhatIsMissingAndNeverOverwrites) {
    QTemporaryDir from, to;
    writeFile(from.path() + u"/Datos/Config.mdb"_s, "new");
    writeFile(from.path() + u"/reportes/ReportesZir/a.rpt"_s, "tpl");
    writeFile(from.path() + u"/Plantillas/ExcSocios.json"_s, "{}");
    writeFile(to.path() + u"/Datos/Config.mdb"_s, "user data");

    EXPECT_TRUE(app::stageProgramFolder(from.path(), to.path()));
    EXPECT_EQ(readFile(to.path() + u"/Datos/Config.mdb"_s), "user data");
    EXPECT_EQ(readFile(to.path() + u"/reportes/ReportesZir/a.rpt"_s), "tpl");
    // The workbook layouts go with the program.
    EXPECT_EQ(readFile(to.path() + u"/Plantillas/ExcSocios.json"_s), "{}");
}

TEST(ProgramFolder, AStagedFileThatWasUsedUpIsNotStagedAgain) {
    QTemporaryDir from, to;
    writeFile(from.path() + u"/Configxxx.mdb"_s, "template");
    writeFile(from.path() + u"/Datos/Reloj.mdb"_s, "shipped");
    EXPECT_TRUE(app::stageProgramFolder(from.path(), to.path()));
    ASSERT_EQ(readFile(to.path() + u"/Configxxx.mdb"_s), "template");
    QFile::remove(to.path() + u"/Configxxx.mdb"_s); // applied by a start
    writeFile(from.path() + u"/Datos/Nuevo.mdb"_s, "added by an update");
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(app::stageProgramFolder(from.path(), to.path()));
        EXPECT_FALSE(QFile::exists(to.path() + u"/Configxxx.mdb"_s));
        EXPECT_EQ(readFile(to.path() + u"/Datos/Nuevo.mdb"_s), "added by an update");
    }
}

TEST(ProgramFolder, WritableExecutableFolderIsTheProgramFolder) {
    QTemporaryDir exe, user;
    EXPECT_EQ(app::resolveProgramFolder(exe.path(), user.path()), QDir::cleanPath(exe.path()));
}

#ifdef Q_OS_UNIX
// What writes of a killed program left in the program folder, its data
// folder, its drives' folders and the temporary folder goes at the next
// start; a write under way keeps its own.
TEST(ProgramFolder, AStartRemovesWhatKilledWritesLeft) {
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {u"--gtest_list_tests"_s});
    ASSERT_TRUE(ended.waitForStarted());
    const QString dead = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished(120000));

    QTemporaryDir program;
    const QString root = program.path();
    const QStringList left{root + u"/.~tirsel.ini."_s + dead + u"-a1b2c3d4"_s,
                           root + u"/Datos/.~Pal26.mdb."_s + dead + u"-e5f6g7h8"_s,
                           root + u"/Datos/.~Pal26.mdb."_s + dead + u"-e5f6g7h8-journal"_s,
                           root + u"/unidades/C/.~AConcR1.Tir."_s + dead + u"-i9j0k1l2"_s,
                           QDir::tempPath() + u"/.~Nacional R1.xlsx."_s + dead + u"-m3n4o5p6"_s};
    for (const QString& path : left)
        writeFile(path, "cut short");
    fs::WholeFile live(root + u"/unidades/C/AConcR2.Tir"_s);
    live.put("under way");

    app::removeCutShortWrites(root);
    for (const QString& path : left)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(live.temporary()));
}
#endif

} // namespace
