#include "platform/fs/WholeFile.h"

#include "platform/fs/Files.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/ReportError.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What writes leave beside their files while they run.
QStringList temporaries(const QString& folder) {
    return QDir(folder).entryList({u".~*"_s}, QDir::Files | QDir::Hidden | QDir::System);
}

TEST(WholeFile, ReplacesTheFileOnlyWhenCommitted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"AConcR1.Tir"_s);
    text::writeLines(path, {u"antes"_s});
    const QByteArray before = bytesOf(path);
    {
        fs::WholeFile f(path);
        f.put("a medias");
        EXPECT_EQ(temporaries(dir.path()).size(), 1);
        EXPECT_EQ(bytesOf(path), before);
    } // dropped: nothing changes
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(temporaries(dir.path()), QStringList());

    fs::WholeFile f(path);
    f.put("nuevo");
    f.commit();
    EXPECT_EQ(bytesOf(path), QByteArray("nuevo"));
    EXPECT_EQ(temporaries(dir.path()), QStringList());

    // A name chosen at the end, in the same folder.
    fs::WholeFile g(dir.filePath(u"exportacion"_s));
    g.put("otro");
    g.commitAs(dir.filePath(u"Otro.Tir"_s));
    EXPECT_EQ(bytesOf(dir.filePath(u"Otro.Tir"_s)), QByteArray("otro"));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"exportacion"_s)));

    // A folder that is not there.
    try {
        fs::WholeFile h(dir.filePath(u"no/existe.txt"_s));
        ADD_FAILURE() << "made";
    } catch (const fs::WriteError& e) {
        EXPECT_EQ(e.reason(), u"la carpeta no existe"_s);
    }
}

// A file its user marked read-only, or made immutable, is never replaced,
// whoever runs the program (root may write any file), and the message says
// the file, not its folder, is read-only.
TEST(WholeFile, NeverReplacesAReadOnlyFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"AConcR1.Tir"_s);
    text::writeLines(path, {u"antes"_s});
    const QByteArray before = bytesOf(path);
    const auto refused = [&](const std::function<void()>& write) {
        try {
            write();
            ADD_FAILURE() << "replaced";
        } catch (const fs::WriteError& e) {
            EXPECT_EQ(e.text(),
                      QDir::toNativeSeparators(path) + u": el archivo es de sólo lectura"_s);
        }
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_EQ(temporaries(dir.path()), QStringList());
    };
    const auto commitAs = [&] {
        fs::WholeFile f(dir.filePath(u"exportacion"_s));
        f.put("nuevo");
        f.commitAs(path);
    };
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    refused([&] { fs::WholeFile f(path); });
    refused(commitAs);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (!testenv::inmutable(path, true))
        GTEST_SKIP() << "no immutable files here";
    refused(commitAs);
    testenv::inmutable(path, false);
}

constexpr const char* kKilledFolder = "TIRSEL_KILLED_WRITE_FOLDER";

// Started by the test below: begins a workbook's file and waits to be killed,
// holding the lock an earlier build of the program took for a save.
TEST(KilledWriteChild, WaitsInTheMiddleOfAWrite) {
    const QString folder = qEnvironmentVariable(kKilledFolder);
    if (folder.isEmpty()) {
        GTEST_SKIP() << "started only by the killed-write test";
    }
    QLockFile lock(folder + u"/.~Clasificacion.xlsx.lock"_s);
    ASSERT_TRUE(lock.tryLock(0));
    fs::WholeFile f(folder + u"/Clasificacion.xlsx"_s);
    f.put(QByteArray(4096, 'x'));
    std::fputs("writing\n", stdout);
    std::fflush(stdout);
    char c = 0;
    while (std::fread(&c, 1, 1, stdin) == 1) {
    }
}

TEST(WholeFile, WhatAKilledWriteLeftGoesWithTheNextWriteThere) {
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kKilledFolder), dir.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=KilledWriteChild.*"_s});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    while (said != "writing\n") {
        while (!child.canReadLine() && child.waitForReadyRead(60000)) {
        }
        ASSERT_TRUE(child.canReadLine()) << child.readAllStandardError().data();
        said = child.readLine();
    }
    child.kill();
    child.waitForFinished();
    ASSERT_EQ(temporaries(dir.path()).size(), 2); // the lock and the file begun

    // A write under way in the folder keeps what is its own.
    fs::WholeFile live(dir.filePath(u"Otro.xlsx"_s));
    live.put("x");
    sheet::WorkbookWriter book;
    book.addSheet(u"Hoja1"_s).setNumber({6, 3}, 42);
    book.save(dir.filePath(u"Clasificacion.xlsx"_s));
    EXPECT_EQ(temporaries(dir.path()).size(), 1);
    live.commit();
    EXPECT_EQ(temporaries(dir.path()), QStringList());
    EXPECT_EQ(sheet::Workbook::open(dir.filePath(u"Clasificacion.xlsx"_s)).sheet(0).value(u"C6"_s),
              sheet::Value::number(42));
}

// ---- A disk that fills up under every kind of writer

constexpr const char* kFullDisk = "TIRSEL_FULL_DISK";

struct Writer {
    const char* kind;
    QString name;
    // Writes the file: small for the earlier file, big (well past 600
    // bytes) for the one that cannot fit.
    std::function<void(const QString& path, bool big)> write;
};

QList<Writer> writers() {
    return {
        {"text file", u"AConcR1.Tir"_s,
         [](const QString& path, bool big) {
             QStringList lines{u"*C"_s};
             for (int i = 0; i < (big ? 2000 : 3); ++i)
                 lines << u"línea %1 de un fichero de intercambio"_s.arg(i);
             text::writeLines(path, lines);
         }},
        {"workbook", u"Clasificacion.xlsx"_s,
         [](const QString& path, bool big) {
             sheet::WorkbookWriter book;
             sheet::SheetWriter& s = book.addSheet(u"Hoja1"_s);
             for (int r = 1; r <= (big ? 3000 : 2); ++r)
                 s.setText({r, 1}, u"paloma %1"_s.arg(r));
             book.save(path);
         }},
        {"workbook written as it is filled", u"Censo.xlsx"_s,
         [](const QString& path, bool big) {
             sheet::WorkbookWriter book(path);
             sheet::SheetWriter& s = book.addSheet(u"Hoja1"_s);
             for (int r = 1; r <= (big ? 3000 : 2); ++r) {
                 s.setText({r, 1}, u"paloma %1"_s.arg(r));
                 s.completeRowsBefore(r + 1);
             }
             book.save(path);
         }},
        {"PDF", u"Informe.pdf"_s,
         [](const QString& path, bool big) {
             report::Document doc;
             for (int p = 0; p < (big ? 40 : 1); ++p) {
                 report::Page page;
                 for (int r = 0; r < 50; ++r)
                     page.texts << report::TextItem{10, 10 + r * 5.0, 150, 5,
                                                    u"Fila %1 de la página %2"_s.arg(r).arg(p)};
                 doc.pages << page;
             }
             report::writePdf(doc, path);
         }},
        {"copy", u"Pal26.mdb"_s,
         [](const QString& path, bool big) {
             // Both sources are made by the first copy, before any limit.
             const auto source = [](bool grande) -> QString {
                 return QDir::tempPath() +
                        u"/tirsel-origen-%1-%2.mdb"_s.arg(QCoreApplication::applicationPid())
                            .arg(grande ? 2 : 1);
             };
             for (bool grande : {false, true}) {
                 QFile f(source(grande));
                 if (!f.exists() && f.open(QIODevice::WriteOnly))
                     f.write(QByteArray(grande ? 200000 : 100, 'b'));
             }
             QString why;
             const fs::Files files{fs::PathResolver(QDir::tempPath())};
             const bool copied = files.copyFile(source(big), path, &why);
             if (big) {
                 QFile::remove(source(false));
                 QFile::remove(source(true));
             }
             if (!copied)
                 throw fs::WriteError(path, why);
         }},
    };
}

// The message a writer gave, whatever its kind of error.
QString failure(const std::function<void()>& run) {
    try {
        run();
    } catch (const text::FileError& e) {
        return e.path() + u": "_s + e.problem();
    } catch (const sheet::SheetError& e) {
        return QString::fromUtf8(e.what());
    } catch (const report::ReportError& e) {
        return e.message();
    } catch (const fs::WriteError& e) {
        return e.text();
    }
    return {};
}

#ifdef Q_OS_UNIX
// Run in a child: "tmpfs:<folder>" mounts a 64 KB file system there and
// fills it; "limit:<folder>" limits every file of the process to 600 bytes;
// "room:<folder>" leaves the program no room (setRoomLeft).
// Each writer then finds its earlier file as it was and no temporary left,
// and says why in one message that names its file.
TEST(FullDiskChild, EveryWriterLeavesTheEarlierFileWhole) {
    const QString how = qEnvironmentVariable(kFullDisk);
    if (how.isEmpty()) {
        GTEST_SKIP() << "started only by the full-disk tests";
    }
    const QString mode = how.section(u':', 0, 0);
    const QString folder = how.section(u':', 1);
    const bool tmpfs = mode == u"tmpfs"_s;
    if (tmpfs) {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k"),
                  0)
            << std::strerror(errno);
    }
    const QList<Writer> all = writers();
    QHash<QString, QByteArray> before;
    for (const Writer& w : all) {
        const QString path = folder + u'/' + w.name;
        ASSERT_EQ(failure([&] { w.write(path, false); }), QString()) << w.kind;
        before[w.name] = bytesOf(path);
        ASSERT_FALSE(before[w.name].isEmpty()) << w.kind;
    }
    QString reason;
    if (tmpfs) {
        testenv::llenarDisco(folder);
        reason = u"no queda espacio en el disco"_s;
    } else if (mode == u"room"_s) {
        // The program's own stand-in for a full disk, as the windows' tests use it.
        fs::setRoomLeft(0);
        reason = u"no queda espacio en el disco"_s;
    } else {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 600;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        reason = u"el archivo es mayor de lo que admite el disco"_s;
    }
    for (const Writer& w : all) {
        const QString path = folder + u'/' + w.name;
        const QString said = failure([&] { w.write(path, true); });
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(path)))
            << w.kind << ": " << said.toStdString();
        EXPECT_TRUE(said.endsWith(reason)) << w.kind << ": " << said.toStdString();
        EXPECT_EQ(bytesOf(path), before[w.name]) << w.kind;
        EXPECT_EQ(temporaries(folder), QStringList()) << w.kind;
    }
    if (tmpfs) {
        // A full temporary folder is no matter to a workbook saved where
        // there is room: it is made beside its file.
        // The same for one written as it is filled.
        const QString aparte = folder + u"-aparte"_s;
        ASSERT_TRUE(QDir().mkpath(aparte));
        qputenv("TMPDIR", QFile::encodeName(folder));
        for (const Writer& w : all) {
            if (!w.name.endsWith(u".xlsx"_s))
                continue;
            const QString book = aparte + u'/' + w.name;
            EXPECT_EQ(failure([&] { w.write(book, true); }), QString()) << w.kind;
            const sheet::Workbook hecho = sheet::Workbook::open(book);
            EXPECT_EQ(hecho.sheet(0).value(u"A3000"_s), sheet::Value::text(u"paloma 3000"_s))
                << w.kind;
        }
        QDir(aparte).removeRecursively();
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }
}

// Runs the child above with `mode` over a new folder, through `launcher`
// when given; its result is this test's.
void runFullDiskChild(const QString& mode, const QStringList& launcher = {}) {
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFullDisk), mode + u':' + dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList command = launcher;
    command << QCoreApplication::applicationFilePath() << u"--gtest_filter=FullDiskChild.*"_s;
    child.start(command.takeFirst(), command);
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(300000));
    const QByteArray out = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.data();
    EXPECT_EQ(child.exitCode(), 0) << out.data();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.data();
}

TEST(FullDisk, EveryWriterOnAFullFileSystemLeavesTheEarlierFileWhole) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    // In a mount namespace of its own, so the file system goes with the child.
    const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
    if (unshare.isEmpty()) {
        GTEST_SKIP() << "unshare (util-linux) is not installed";
    }
    runFullDiskChild(u"tmpfs"_s, {unshare, u"--mount"_s, u"--propagation"_s, u"private"_s});
}

TEST(FullDisk, EveryWriterOverTheFileSizeLimitLeavesTheEarlierFileWhole) {
    runFullDiskChild(u"limit"_s);
}

TEST(FullDisk, EveryWriterWithNoRoomLeftLeavesTheEarlierFileWhole) {
    runFullDiskChild(u"room"_s);
}
#endif

} // namespace
