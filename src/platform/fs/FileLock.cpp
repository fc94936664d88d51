#include "platform/fs/FileLock.h"

#include "platform/fs/WholeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace fs {

namespace {

// What a write under way changes of a file: made again, written, renamed.
QByteArray trace(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QByteArray::number(qulonglong(st.st_ino)) + ':' + QByteArray::number(st.st_mtim.tv_sec) +
           '.' + QByteArray::number(st.st_mtim.tv_nsec) + ':' + QByteArray::number(st.st_size);
#else
    const QFileInfo info(path);
    return info.exists() ? QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ':' +
                               QByteArray::number(info.size())
                         : QByteArray();
#endif
}

bool running(qint64 pid) {
#ifdef Q_OS_UNIX
    return pid <= 0 || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

} // namespace

FileLock::FileLock(const QString& path) {
    const QFileInfo file(path);
    const QString lockPath = file.absolutePath() + u"/.~"_s + file.fileName() + u".lock"_s;
    const QString native = QDir::toNativeSeparators(file.absoluteFilePath());
    const QString named = QDir::toNativeSeparators(lockPath);
    lock_ = std::make_unique<QLockFile>(lockPath);
    QLockFile& lock = *lock_;
    // A holder that runs is never put aside, however long it takes: it is
    // waited for while it, or the copies after it, make progress.
    lock.setStaleLockTime(0);
    QElapsedTimer still;
    still.start();
    QByteArray seen;
    bool foreign = false; // the lock holds no copy's name
    int pause = 1;
    while (!lock.tryLock(0)) {
        // Why no file can be made there, if that is why, as a write there says it.
        const auto tryWrite = [&] {
            WholeFile probe(path);
            probe.put(QByteArray(512, ' ')); // a file that holds a block, as the write does
        };
        if (lock.error() != QLockFile::LockFailedError) {
            tryWrite();
            throw WriteError(native, writeProblem(EIO));
        }
        const QFileInfo info(lockPath);
        if (info.isDir())
            throw WriteError(native, u"su archivo de bloqueo %1 es una carpeta"_s.arg(named));
        qint64 pid = 0;
        QString host, app;
        foreign = info.exists() && !lock.getLockInfo(&pid, &host, &app);
        if (foreign) {
            // Gone meanwhile, or being written by the copy that made it; but
            // one this user may not read is no copy's of this user.
            if (const QFileInfo now(lockPath); now.exists() && !now.isReadable())
                throw WriteError(native, u"su archivo de bloqueo %1 no se puede abrir con los "
                                         u"permisos de este usuario"_s.arg(named));
        } else if ((host.isEmpty() || host == QSysInfo::machineHostName()) && !running(pid)) {
            // The lock of a copy that ended, which could not be taken over:
            // taking it over makes a file beside it, which a full disk cannot hold.
            tryWrite();
            throw WriteError(native, u"su archivo de bloqueo %1 lo dejó una copia del programa "
                                     u"que ya ha terminado y no se puede borrar"_s.arg(named));
        }
        const QByteArray now = trace(lockPath) + '|' + trace(path);
        if (now != seen) {
            seen = now;
            still.restart();
        } else if (still.elapsed() >= kStillMs) {
            if (foreign)
                throw WriteError(native, u"su archivo de bloqueo %1 no es de ninguna copia del "
                                         u"programa"_s.arg(named));
            throw WriteError(native, u"otra copia del programa lo está grabando y no ha avanzado "
                                     u"en %1 segundos"_s.arg(kStillMs / 1000));
        }
        QThread::msleep(pause);
        pause = std::min(pause * 2, 16);
    }
}

FileLock::~FileLock() = default;

} // namespace fs
