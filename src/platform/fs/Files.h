#pragma once

#include "platform/fs/PathResolver.h"

#include <QStringList>

namespace fs {

// Makes a file readable and writable by its owner only, where the system
// allows it (files holding a password hash or an account); a file its owner
// marked read-only stays so.
void restrictToOwner(const QString& localPath);

// A text from outside (a race code, a licence) made into one name inside a
// folder: without "\", "/" and ":", and without the dots and blanks a name
// may not end with, so that it never names the folder itself, the one above
// it or a drive. A text that leaves nothing gives "_"; an empty one stays empty.
QString nombreDentro(const QString& texto);

// File operations on paths as the program writes them (see PathResolver).
// Each returns false on failure and, when `error` is given, says why.
class Files {
public:
    explicit Files(PathResolver paths) : paths_(std::move(paths)) {}

    const PathResolver& paths() const { return paths_; }
    QString resolve(const QString& path) const { return paths_.resolve(path); }

    // Where a file named `path` is written on this machine. A drive's folder
    // inside the program folder is made the first time a file is written
    // there (a new program folder has none); only that folder, not those
    // below it. One elsewhere (a disk, a share) is never made. Empty text
    // when the drive has no folder or it cannot be made, `error` saying why.
    QString forWriting(const QString& path, QString* error = nullptr) const;
    // A folder as the user typed it, followed, when it is not a folder of
    // this machine as it stands (a drive's, one within the program folder),
    // by the folder of this machine it names: "A: (/home/ana/tirsel/unidades/A)".
    QString shownFolder(const QString& folder) const;

    bool fileExists(const QString& path) const;
    bool folderExists(const QString& path) const;
    // Creates the folder and any missing folder above it. `error`: "No se
    // puede crear la carpeta <folder>: <reason>"; `reason` the reason alone.
    bool createFolder(const QString& path, QString* error = nullptr,
                      QString* reason = nullptr) const;

    // Copies `from` over `to`, replacing a file already there. The new copy is
    // written beside the target and renamed over it at the end, so a failed
    // copy leaves the old file whole. The target's folder must exist (a
    // drive's folder is made, as for forWriting).
    bool copyFile(const QString& from, const QString& to, QString* error = nullptr) const;
    // Copies `from` to `to` only when `to` does not exist: written beside it,
    // made durable, then given its name, which is refused if it came to
    // exist meanwhile. Nothing is ever replaced.
    bool copyToNew(const QString& from, const QString& to, QString* error = nullptr) const;
    bool removeFile(const QString& path, QString* error = nullptr) const;
    // Renames a file to a name not in use (refused if `to` exists); the
    // folder's new entry is made durable.
    bool renameToNew(const QString& from, const QString& to, QString* error = nullptr) const;
    // Writes what is still in the system's buffers of the file to the disk.
    bool syncFile(const QString& path) const;

    // Names of the files of `folder` matching `pattern` ("Pal*.mdb", "*.*",
    // "?"), letter case aside, in name order.
    QStringList list(const QString& folder, const QString& pattern) const;

private:
    PathResolver paths_;
};

} // namespace fs
