#include "app/ProgramFolder.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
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

} // namespace
