/*
 * Checks the Mega clock interface, without a clock and through a simulator, and the starting of a
 * vendor program by its Windows path. A session opens a port with a file name, reads a race into
 * that file and closes; the calls return 0 on failure and another value on success. The program
 * start goes through a path resolver and a recording launcher, so no process is really run.
 */
#include "platform/vendor/Mega.h"
#include "platform/vendor/ProgramaProveedor.h"

#include "platform/fs/PathResolver.h"
#include "platform/sys/RecordingProcessLauncher.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as "(falta)", which keeps it apart from an empty one.
QByteArray leer(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(falta)");
}

TEST(MegaTest, WithoutAClockNothingOpens) {
    vendor::MegaSinReloj lib;
    EXPECT_EQ(lib.openMega("1", 0, "C0100012345607.txt"), 0);
    EXPECT_EQ(lib.readMega(7, 1), 0);
}

TEST(MegaTest, TheSimulatorWritesTheRaceFileUnderTheGivenName) {
    QTemporaryDir dir;
    // The simulator writes into the temporary folder and answers on port 3 only.
    vendor::SimuladorMega lib(dir.path(), "3");
    const QString carrera = testenv::fixture(u"vendor/mega_carrera.txt"_s);
    // Ties race 7 to the fixture; any other number, such as 8 below, is unknown to the clock.
    lib.carrera(7, carrera);

    EXPECT_EQ(lib.openMega("2", 0, "C01 0001207.txt"), 0); // another port
    ASSERT_NE(lib.openMega("3", 0, "C01 0001207.txt"), 0);
    EXPECT_EQ(lib.readMega(8, 1), 0); // a race the clock has not
    ASSERT_NE(lib.readMega(7, 1), 0);
    EXPECT_NE(lib.closeMega(), 0);
    // The name was given to openMega, but the file is compared only after readMega and closeMega;
    // its content must equal the fixture byte for byte.
    EXPECT_EQ(leer(dir.path() + u"/C01 0001207.txt"_s), leer(carrera));
    EXPECT_EQ(lib.readMega(7, 1), 0); // closed
    // The log holds refused calls as well, in order and with their arguments.
    EXPECT_EQ(lib.llamadas(), (QStringList{u"openMega 2 0 C01 0001207.txt"_s,
                                           u"openMega 3 0 C01 0001207.txt"_s, u"readMega 8 1"_s,
                                           u"readMega 7 1"_s, u"closeMega"_s, u"readMega 7 1"_s}));
}

TEST(MegaTest, AVendorProgramStartsByItsWindowsPath) {
    QTemporaryDir dir;
    // Drive C leads to the temporary folder and other letters lead nowhere, so
    // C:\MegaPPT\MegaPPT.exe becomes MegaPPT/MegaPPT.exe under it.
    const fs::PathResolver rutas(dir.path(),
                                 [&](QChar l) { return l == u'C' ? dir.path() : QString(); });
    sys::RecordingProcessLauncher procesos;
    const QString ruta = u"C:\\MegaPPT\\MegaPPT.exe"_s;
    EXPECT_EQ(vendor::iniciarPrograma(procesos, rutas, ruta), vendor::Arranque::NoEncontrado);
    EXPECT_EQ(vendor::iniciarPrograma(procesos, rutas, u" "_s), vendor::Arranque::NoEncontrado);
    // The launcher knows only installed programs, which is why the same path was not found before
    // this and starts after it.
    procesos.install(dir.path() + u"/MegaPPT/MegaPPT.exe"_s);
    EXPECT_EQ(vendor::iniciarPrograma(procesos, rutas, ruta), vendor::Arranque::Iniciado);
    // The two failed attempts must not have reached the launcher as calls, and the one that did
    // must not wait for the program to end.
    ASSERT_EQ(procesos.calls().size(), 1);
    EXPECT_EQ(procesos.calls()[0].program, dir.path() + u"/MegaPPT/MegaPPT.exe"_s);
    EXPECT_FALSE(procesos.calls()[0].waited);
}

} // namespace
