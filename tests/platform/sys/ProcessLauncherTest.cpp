/*
 * Drives two process launchers through the same calls: asking whether a program exists, running it
 * to its end, starting it detached. The recording one is then asked for the calls it noted. The
 * other one really starts sh and true, so its tests need both programs on the PATH. The last test
 * also opens documents, with the PATH of the whole test process pointed at a folder of its own
 * until the test ends.
 */
#include "platform/sys/QProcessLauncher.h"
#include "platform/sys/RecordingProcessLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RecordingProcessLauncher, RecordsEveryStartAndAnswersFromTheInstalledPrograms) {
    sys::RecordingProcessLauncher launcher;
    // The 3 given here is the exit code that run() hands back for this program.
    launcher.install(u"MegaPPT.exe"_s, 3);
    EXPECT_TRUE(launcher.exists(u"MegaPPT.exe"_s));
    EXPECT_FALSE(launcher.exists(u"RS485.exe"_s));

    EXPECT_EQ(launcher.run(u"MegaPPT.exe"_s, {u"/leer"_s}, u"/tmp"_s), 3);
    EXPECT_FALSE(launcher.startDetached(u"RS485.exe"_s));
    EXPECT_EQ(launcher.run(u"RS485.exe"_s), std::nullopt);

    // The refused starts are recorded too: one run, one refused detached start and one refused run
    // make three. It is an ASSERT because the lines below index the list.
    ASSERT_EQ(launcher.calls().size(), 3);
    EXPECT_EQ(launcher.calls()[0].arguments, QStringList{u"/leer"_s});
    EXPECT_EQ(launcher.calls()[0].workingFolder, u"/tmp"_s);
    EXPECT_TRUE(launcher.calls()[0].waited);
    EXPECT_FALSE(launcher.calls()[1].waited);
}

TEST(QProcessLauncher, WaitsForTheProgramAndGivesItsExitCode) {
    sys::QProcessLauncher launcher;
    QTemporaryDir dir;
    // A nonzero exit code is still a result; nullopt stands for a program that did not start. The
    // output file has a relative name, so it lands in dir only if the working folder was applied.
    EXPECT_EQ(launcher.run(u"sh"_s, {u"-c"_s, u"pwd > salida.txt; exit 3"_s}, dir.path()), 3);
    QFile out(dir.path() + u"/salida.txt"_s);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll().trimmed(), dir.path().toLocal8Bit());
}

TEST(QProcessLauncher, AMissingProgramNeitherRunsNorExists) {
    sys::QProcessLauncher launcher;
    const QString missing = u"/no/such/folder/DEZO.exe"_s;
    EXPECT_FALSE(launcher.exists(missing));
    EXPECT_EQ(launcher.run(missing), std::nullopt);
    EXPECT_FALSE(launcher.startDetached(missing));
    EXPECT_TRUE(launcher.exists(u"sh"_s));
    EXPECT_TRUE(launcher.startDetached(u"true"_s));
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The desktop's opener as the PATH finds it: missing, failing for want of a
// program for the document, or handing it on.
TEST(QProcessLauncher, ADocumentOpensOnlyWhenTheDesktopsOpenerSaysSo) {
    QTemporaryDir dir;
    const QString documento = dir.filePath(u"libro.xlsx"_s);
    QFile(documento).open(QIODevice::WriteOnly);
    const QByteArray path = qgetenv("PATH");
    // The destructor puts the PATH back however the test is left, so later tests still find sh.
    struct Restore {
        QByteArray path;
        ~Restore() { qputenv("PATH", path); }
    } restore{path};
    const QString bin = dir.filePath(u"bin"_s);
    QDir().mkpath(bin);
    // The PATH now holds just the empty bin folder. The scripts written below still run, since
    // they name /bin/sh in full and use nothing but what the shell has built in.
    qputenv("PATH", QFile::encodeName(bin));
    sys::QProcessLauncher launcher;
    EXPECT_FALSE(launcher.openDocument(documento)); // no xdg-open

    const auto opener = [&](const QByteArray& body) {
        QFile f(bin + u"/xdg-open"_s);
        // An ASSERT in a lambda leaves the lambda, not the test, and needs it to return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    opener("exit 3");
    EXPECT_FALSE(launcher.openDocument(documento));
    // The script's exit code is that of the file test: 0 when the first argument is the path of an
    // existing file. A file URL in its place would fail.
    opener("[ -f \"$1\" ]");
    EXPECT_TRUE(launcher.openDocument(documento));
    EXPECT_FALSE(launcher.openDocument(dir.filePath(u"no-existe.xlsx"_s)));
}
#endif

} // namespace
