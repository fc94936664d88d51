#pragma once

// Moving a file to a name that must not exist yet, in one step of the file
// system. QFile::rename is not that: when the move itself fails because the
// name was taken meanwhile, it falls back to copying over the existing file,
// which would overwrite (or show half written) a file another copy of the
// program has just put there.

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs {

// True when `from` now has the name `to`; false, `from` left as it was, when
// `to` exists or the move cannot be made.
inline bool moveToNew(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()), 0) != 0;
#else
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    // A file system without that move: a second name fails when taken.
    if (::link(f.constData(), t.constData()) != 0) {
        return false;
    }
    ::unlink(f.constData());
    return true;
#endif
}

} // namespace fs
