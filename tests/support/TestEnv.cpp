/*
 * Prepares the surroundings tests run in and the troubles they need: a full disk, a read-only
 * folder, a second database connection, a second process. initProcess and useScreen work through
 * environment variables that Qt reads when the application object is made, so they must run before
 * it. ProgramTest joins the scripted services to a ProgramState in a temporary folder, and hooks
 * the application to them for the length of one test.
 */
#include "tests/support/TestEnv.h"

#include "platform/db/Collation.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTimeZone>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <sqlite3.h>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace testenv {

void initProcess() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Madrid");
#ifndef _WIN32
    // Makes the C library take up the new TZ now, for its own time functions.
    tzset();
#endif
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void dejarVencer(int ms) {
    QTimer ultimo;
    ultimo.setSingleShot(true);
    // A coarse timer may fire up to 5% early, and so ahead of timers this one must follow.
    ultimo.setTimerType(Qt::PreciseTimer);
    QSignalSpy vencido(&ultimo, &QTimer::timeout);
    ultimo.start(ms);
    EXPECT_TRUE(vencido.wait(60000));
}

// The file is static because Qt reads it later, when the application starts; a local one would be
// deleted on return.
void useScreen(QSize size) {
    // The platform reads its screens from a file named in its options.
    static QTemporaryFile pantalla(QDir::temp().filePath(u"tirsel-pantalla-XXXXXX.json"_s));
    if (!pantalla.open()) {
        return;
    }
    pantalla.write(QStringLiteral(R"({"screens": [{"name": "pantalla", "x": 0, "y": 0, )"
                                  R"("width": %1, "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
    pantalla.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + pantalla.fileName().toLocal8Bit());
}

QString sourceDir() {
    const QString fromEnv = qEnvironmentVariable("TIRSEL_SOURCE_DIR");
    // Without the variable, the tests must be started from the top of the source tree.
    return fromEnv.isEmpty() ? QDir::currentPath() : fromEnv;
}

QString fixture(const QString& relativePath) {
    return sourceDir() + u"/tests/fixtures/"_s + relativePath;
}

QString sharedTestData() {
    const QString path = QDir::cleanPath(sourceDir() + u"/../shared/testdata"_s);
    return QFileInfo(path).isDir() ? path : QString();
}

void enDiscoLleno(const ui::ScriptedDialogs& dialogos, const QString& archivo,
                  const std::function<void()>& accion) {
    const auto bytes = [&] {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray antes = bytes();
    // An unreadable file also reads as empty, so this stops both a missing and an empty one, with
    // which the later comparison would prove nothing.
    ASSERT_FALSE(antes.isEmpty()) << archivo.toStdString() << " is not there to be kept";
    {
        // The inner block gives the disk its room back before the checks run.
        const DiscoLleno lleno;
        accion();
    }
    EXPECT_EQ(dialogos.pending(), 0) << "a dialog queued did not come";
    EXPECT_EQ(bytes(), antes) << archivo.toStdString();
    // Names that begin with a dot are hidden on Unix, so without the Hidden filter a leftover
    // would go unseen.
    EXPECT_EQ(QFileInfo(archivo).dir().entryList({QStringLiteral(".~*")},
                                                 QDir::Files | QDir::Hidden | QDir::System),
              QStringList());
}

std::unique_ptr<QProcess>
otroPrograma(const QString& filtro,
             std::initializer_list<std::pair<const char*, QString>> entorno) {
    auto copia = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A name already in the environment gets the new value.
    for (const auto& [nombre, valor] : entorno)
        env.insert(QString::fromLatin1(nombre), valor);
    copia->setProcessEnvironment(env);
    copia->setProcessChannelMode(QProcess::MergedChannels);
    // Only launches the copy: the caller waits for it and looks at its output and exit code.
    copia->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + filtro});
    return copia;
}

void llenarDisco(const QString& carpeta) {
    QFile relleno(carpeta + QStringLiteral("/relleno"));
    // Unbuffered, so that each write meets the disk at once and its result tells whether room was
    // left.
    ASSERT_TRUE(relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray bloque(512, 'r');
    while (relleno.write(bloque) > 0) {
    }
    // A whole block may be refused while some bytes are still free; single bytes use those up.
    while (relleno.write(bloque.left(1)) > 0) {
    }
}

bool inmutable(const QString& ruta, bool si) {
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY);
    int flags = 0;
    bool hecho = false;
    // The present flags are read first so that only the immutable one changes and the others are
    // kept.
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = si ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        hecho = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0)
        ::close(fd);
    return hecho;
#else
    Q_UNUSED(ruta);
    Q_UNUSED(si);
    return false;
#endif
}

CarpetaSoloLectura::CarpetaSoloLectura(QString carpeta) : carpeta_(std::move(carpeta)) {
#ifdef Q_OS_LINUX
    if (::geteuid() == 0) {
        // inmutable_ remembers which way was taken, so that the destructor undoes the same one; if
        // this fails, both marks stay false and it does nothing.
        inmutable_ = hecha_ = inmutable(carpeta_, true);
        return;
    }
#endif
    hecha_ = QFile::setPermissions(carpeta_, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadUser | QFileDevice::ExeUser);
}

CarpetaSoloLectura::~CarpetaSoloLectura() {
    if (inmutable_) {
        inmutable(carpeta_, false);
        return;
    }
    // Gives the owner the right to write back, without which the folder's contents could not be
    // deleted later.
    if (hecha_)
        QFile::setPermissions(carpeta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ExeUser);
}

void otraCopia(const QString& archivo, const char* sql) {
    sqlite3* otra = nullptr;
    // Opened without the CREATE flag, so a missing file fails here instead of becoming an empty
    // database.
    ASSERT_EQ(sqlite3_open_v2(archivo.toUtf8().constData(), &otra, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // The program's own text order, as that copy has it.
    sqlite3_create_collation_v2(
        otra, "JET", SQLITE_UTF8, nullptr,
        [](void*, int na, const void* a, int nb, const void* b) {
            return db::collation::compareUtf8(static_cast<const char*>(a), na,
                                              static_cast<const char*>(b), nb);
        },
        nullptr);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(otra, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(otra);
}

void failTest(const QString& problem) {
    ADD_FAILURE() << problem.toStdString();
}

ProgramTest::ProgramTest()
    : clock_(QDateTime(QDate(2026, 5, 10), QTime(10, 0, 0))), dialogs_(failTest),
      windows_(failTest) {
    if (!dir_.isValid()) {
        ADD_FAILURE() << "no temporary folder";
    }
    QDir(dir_.path()).mkpath(u"Datos"_s);
    QDir(dir_.path()).mkpath(u"reportes"_s);
    Services services;
    services.clock = &clock_;
    services.dialogs = &dialogs_;
    services.windows = &windows_;
    services.processes = &processes_;
    services.status = &status_;
    // The services are addresses of this object's members. state_ is declared after them in the
    // class, so it is destroyed before them.
    state_ = std::make_unique<ProgramState>(dir_.path(), services);
    windows_.setDialogs(&dialogs_);
    // An error that gets past every guard reaches the test's dialogs: an
    // unexpected one fails the test.
    if (auto* app = qobject_cast<ui::Application*>(QCoreApplication::instance())) {
        app->setDialogs(&dialogs_);
        app->setLogFile(dir_.path() + u"/tirsel.log"_s);
    }
}

ProgramTest::~ProgramTest() {
    if (auto* app = qobject_cast<ui::Application*>(QCoreApplication::instance())) {
        // The application outlives the test, while dialogs_ goes with it, so it must not keep the
        // address.
        app->setDialogs(nullptr);
        app->setLogFile({});
    }
    // Still inside the test, so what was announced and never came counts against it.
    dialogs_.verifyDrained();
    windows_.verifyDrained();
    // Windows still open close here, while the state and the services are alive; members are
    // destroyed only after this body.
    windows_.closeAll();
}

} // namespace testenv
