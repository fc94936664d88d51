#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace fs {

// The lock file ".~<name>.lock" beside `path`, held for as long as the
// object lives, so that copies of the program writing the file at once
// write it in turn. It is had once the copies holding it before have
// ended: a copy's write is waited for, however busy the machine, for as
// long as it makes progress (the lock or the file changes). WriteError
// naming `path`, with the true reason, when it cannot be had: a holder that
// has made no progress for kStillMs; a lock file no copy holds that cannot
// be taken over (a folder, one this user may not read, one a copy that has
// ended left and that cannot be removed), named with what is wrong with
// it; or no file can be made there (a full disk, a read-only folder). A
// lock a copy left when it ended is taken over.
class FileLock {
public:
    static constexpr int kStillMs = 10000;

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace fs
