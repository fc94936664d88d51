#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

namespace testenv {

void initProcess() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Madrid");
#ifndef _WIN32
    tzset();
#endif
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

QString sourceDir() {
    const QString fromEnv = qEnvironmentVariable("TIRSEL_SOURCE_DIR");
    return fromEnv.isEmpty() ? QDir::currentPath() : fromEnv;
}

QString fixture(const QString& relativePath) {
    return sourceDir() + u"/tests/fixtures/"_s + relativePath;
}

QString sharedTestData() {
    const QString path = QDir::cleanPath(sourceDir() + u"/../shared/testdata"_s);
    return QFileInfo(path).isDir() ? path : QString();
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
    state_ = std::make_unique<ProgramState>(dir_.path(), services);
}

ProgramTest::~ProgramTest() {
    // Still inside the test, so what was announced and never came counts against it.
    dialogs_.verifyDrained();
    windows_.verifyDrained();
    windows_.closeAll();
}

} // namespace testenv
