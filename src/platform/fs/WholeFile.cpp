#include "platform/fs/WholeFile.h"

#include "platform/fs/PathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace fs {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// ".~<name>.<pid>-<eight letters or digits>", and the journal a database
// copy keeps beside it.
const QRegularExpression& temporaryName() {
    static const QRegularExpression re(u"^\\.~.+\\.(\\d+)-[a-z0-9]{8}(-journal|-wal|-shm)?$"_s);
    return re;
}

QString newTemporaryName(const QString& path) {
    static constexpr char16_t kLetters[] = u"abcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo target(path);
    QString name = u".~"_s + target.fileName() + u'.' +
                   QString::number(QCoreApplication::applicationPid()) + u'-';
    for (int i = 0; i < 8; ++i)
        name += QChar(kLetters[QRandomGenerator::global()->bounded(36)]);
    return target.absoluteDir().filePath(name);
}

bool processAlive(qint64 pid) {
    if (pid == QCoreApplication::applicationPid())
        return true;
#ifdef Q_OS_UNIX
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    // No cheap question here: a temporary is left to its own write.
    return true;
#endif
}

void syncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

// Puts `from` in place of `to` in one step (a file of that name replaced),
// unless that file is read-only.
int renameOver(const QString& from, const QString& to) {
    if (markedReadOnly(to))
        return kReadOnlyFile;
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    if (!ec)
        return 0;
    const int why = ec.value() ? ec.value() : EIO;
#ifdef Q_OS_UNIX
    // Refused in a folder that can be written: the file itself may not be
    // replaced (it is immutable).
    if ((why == EPERM || why == EACCES) && QFileInfo::exists(to) &&
        ::access(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), W_OK) == 0)
        return kReadOnlyFile;
#endif
    return why;
}

// What a test leaves of every disk (setRoomLeft); negative, no limit.
std::atomic<qint64> roomLeft{-1};

// Takes `size` bytes of the room a test left; false when they are not there.
bool takeRoom(qint64 size) {
    qint64 left = roomLeft.load();
    while (left >= 0) {
        if (left < size) {
            roomLeft.store(0);
            return false;
        }
        if (roomLeft.compare_exchange_weak(left, left - size))
            return true;
    }
    return true;
}

} // namespace

void setRoomLeft(qint64 bytes) {
    roomLeft.store(bytes < 0 ? -1 : bytes);
}

WriteError::WriteError(const QString& path, const QString& reason)
    : std::runtime_error(QString(path + u": "_s + reason).toStdString()), path_(path),
      reason_(reason) {}

QString WriteError::text() const {
    return QString(path_ + u": "_s + reason_);
}

bool markedReadOnly(const QString& path) {
    const QFileInfo info(path);
    // The mode's bit, not whether this user may write it: root may write
    // any file.
    return info.isFile() && !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

QString writeProblem(int systemError) {
    switch (systemError) {
    case kReadOnlyFile:
        return u"el archivo es de sólo lectura"_s;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return u"no queda espacio en el disco"_s;
    case EFBIG:
        return u"el archivo es mayor de lo que admite el disco"_s;
    case ENOENT:
    case ENOTDIR:
        return u"la carpeta no existe"_s;
    case EACCES:
    case EPERM:
        return u"la carpeta es de solo lectura para este usuario"_s;
    case EROFS:
        return u"el disco es de solo lectura"_s;
    case EIO:
        return u"error de lectura o escritura en el disco"_s;
    case EISDIR:
        return u"hay una carpeta con ese nombre"_s;
    case ENAMETOOLONG:
        return u"el nombre es demasiado largo"_s;
    case -1:
        return u"el disco no ha guardado el archivo entero"_s;
    default:
        return u"error del sistema %1"_s.arg(systemError);
    }
}

WholeFile::WholeFile(const QString& path) : path_(QFileInfo(path).absoluteFilePath()) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw WriteError(native(path_), writeProblem(ENOENT));
    if (markedReadOnly(path_))
        throw WriteError(native(path_), writeProblem(kReadOnlyFile));
    removeLeftovers(folder);
    for (int attempt = 0;; ++attempt) {
        temporary_ = newTemporaryName(path_);
#ifdef Q_OS_UNIX
        fd_ = ::open(QFile::encodeName(temporary_).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            break;
        const int why = errno;
#else
        file_ = new QFile(temporary_);
        if (file_->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        delete file_;
        file_ = nullptr;
        const int why = QFileInfo::exists(temporary_) ? EEXIST : EACCES;
#endif
        if (why != EEXIST || attempt >= 20)
            throw WriteError(native(path_), writeProblem(why));
    }
#ifdef Q_OS_UNIX
    // A file replaced keeps who may read it, as an editor's save does.
    struct stat st {};
    if (::stat(QFile::encodeName(path_).constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd_, st.st_mode & 07777);
#endif
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

WholeFile::~WholeFile() {
    if (!done_)
        discard();
}

void WholeFile::discard() {
#ifdef Q_OS_UNIX
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
#else
    delete file_;
    file_ = nullptr;
#endif
    if (!temporary_.isEmpty())
        QFile::remove(temporary_);
    done_ = true;
    if (isOpen())
        QIODevice::close();
}

void WholeFile::fail(const QString& path, const QString& reason) {
    failure_ = reason;
    discard();
    throw WriteError(native(path), reason);
}

bool WholeFile::append(const char* data, qint64 size) {
    if (error_ != 0 || done_)
        return false;
    if (!takeRoom(size)) {
        error_ = ENOSPC;
        return false;
    }
    qint64 left = size;
    while (left > 0) {
#ifdef Q_OS_UNIX
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : ENOSPC;
            return false;
        }
#else
        const qint64 n = file_->write(data, left);
        if (n <= 0) {
            error_ = ENOSPC;
            return false;
        }
#endif
        data += n;
        left -= n;
        written_ += n;
    }
    return true;
}

qint64 WholeFile::writeData(const char* data, qint64 size) {
    return append(data, size) ? size : -1;
}

void WholeFile::put(QByteArrayView bytes) {
    if (!append(bytes.data(), bytes.size()))
        fail(path_, writeProblem(error_ ? error_ : EIO));
}

void WholeFile::commit() {
    commitAs(path_);
}

void WholeFile::commitAs(const QString& path) {
    const QString target = QFileInfo(path).absoluteFilePath();
    if (done_)
        throw WriteError(native(target), failure_.isEmpty() ? writeProblem(EIO) : failure_);
    if (error_ != 0)
        fail(target, writeProblem(error_));
#ifdef Q_OS_UNIX
    // What the system still holds goes to the disk first: a full disk may
    // say so only here, or when the file is closed.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        fail(target, writeProblem(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        fail(target, writeProblem(errno));
    if (st.st_size != written_)
        fail(target, writeProblem(-1));
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        fail(target, writeProblem(errno));
#else
    if (!file_->flush() || file_->size() != written_)
        fail(target, writeProblem(-1));
    file_->close();
    delete file_;
    file_ = nullptr;
#endif
    if (QFileInfo(temporary_).size() != written_)
        fail(target, writeProblem(-1));
    if (const int why = renameOver(temporary_, target))
        fail(target, writeProblem(why));
    done_ = true;
    QIODevice::close();
    forgetListings();
    syncFolder(QFileInfo(target).absolutePath());
}

QString temporaryBeside(const QString& path) {
    return newTemporaryName(QFileInfo(path).absoluteFilePath());
}

void putInPlace(const QString& temporary, const QString& path) {
    const auto failed = [&](int why) {
        QFile::remove(temporary);
        throw WriteError(native(path), writeProblem(why));
    };
    if (!takeRoom(QFileInfo(temporary).size()))
        failed(ENOSPC);
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        failed(errno);
    const int synced = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    if (synced)
        failed(synced);
#endif
    if (const int why = renameOver(temporary, path))
        failed(why);
    forgetListings();
    syncFolder(QFileInfo(path).absolutePath());
}

void appendWhole(const QString& path, QByteArrayView bytes) {
    const QString named = native(QFileInfo(path).absoluteFilePath());
    if (markedReadOnly(path))
        throw WriteError(named, writeProblem(kReadOnlyFile));
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        throw WriteError(named, writeProblem(errno));
    int why = takeRoom(bytes.size()) ? 0 : ENOSPC;
    ssize_t n = 0;
    if (why == 0) {
        do {
            n = ::write(fd, bytes.data(), size_t(bytes.size()));
        } while (n < 0 && errno == EINTR);
        why = n < 0 ? errno : n < bytes.size() ? ENOSPC : ::fdatasync(fd) == 0 ? 0 : errno;
        if (why == EINVAL)
            why = 0; // a file system that has nothing to make durable
    }
    if (why != 0 && n > 0) {
        // What reached the file is taken back: it ends where it did.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end >= n && ::ftruncate(fd, end - n) != 0)
            why = errno;
    }
    ::close(fd);
    if (why != 0)
        throw WriteError(named, writeProblem(why));
#else
    QFile file(path);
    if (!file.exists())
        throw WriteError(named, writeProblem(ENOENT));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw WriteError(named, writeProblem(EACCES));
    const qint64 before = file.size();
    if (!takeRoom(bytes.size()) || file.write(bytes.data(), bytes.size()) != bytes.size() ||
        !file.flush()) {
        file.resize(before);
        throw WriteError(named, writeProblem(ENOSPC));
    }
#endif
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* why) {
    try {
        WholeFile f(path);
        f.put(bytes);
        f.commit();
        return true;
    } catch (const WriteError& e) {
        if (why)
            *why = e.text();
        return false;
    }
}

void removeLeftovers(const QString& folder) {
    const QStringList names = entryNames(folder, false);
    bool removed = false;
    for (const QString& name : names) {
        if (!name.startsWith(u".~"_s))
            continue;
        const QString path = QDir(folder).filePath(name);
        if (name.endsWith(u".lock"_s)) {
            // A workbook lock: taken over and let go when its program is gone.
            QLockFile lock(path);
            if (lock.tryLock(0)) {
                lock.unlock();
                removed = true;
            }
            continue;
        }
        const QRegularExpressionMatch m = temporaryName().match(name);
        if (m.hasMatch() && !processAlive(m.captured(1).toLongLong()))
            removed = QFile::remove(path) || removed;
    }
    if (removed)
        forgetListings();
}

} // namespace fs
