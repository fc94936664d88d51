#include "platform/sys/QProcessLauncher.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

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
    return QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace sys
