#include "platform/sys/QProcessLauncher.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace sys {

bool QProcessLauncher::startDetached(const QString& program, const QStringList& arguments,
                                     const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

std::optional<int> QProcessLauncher::run(const QString& program, const QStringList& arguments,
                                         const QString& workingFolder) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // A local loop rather than waitForFinished(): the windows keep painting
    // while the other program runs.
    QEventLoop loop;
    bool failedToStart = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            failedToStart = true;
            loop.quit();
        }
    });
    process.start();
    if (!failedToStart && process.state() != QProcess::NotRunning) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (failedToStart || process.state() != QProcess::NotRunning ||
        process.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    return process.exitCode();
}

bool QProcessLauncher::exists(const QString& program) const {
    if (program.contains(u'/')) {
        return QFileInfo(program).isFile();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool QProcessLauncher::openDocument(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return false;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop opens a document through xdg-open, which says by its exit
    // whether it found a program for it; the desktop services would only say
    // whether xdg-open started.
    const QString xdgOpen = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (xdgOpen.isEmpty()) {
        return false;
    }
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(xdgOpen, {path});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    // xdg-open hands the document on and ends; one that stays (a desktop whose
    // opener waits for the program) is left to run and taken as opened.
    constexpr int kHandOver = 10000;
    if (process->waitForFinished(kHandOver)) {
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    }
    return true;
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

} // namespace sys
