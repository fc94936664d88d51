/*
 * Carries out file operations on paths in the program's form, turning them into local ones through
 * PathResolver before touching the disk. Operations that add, rename or remove entries drop the
 * cached listings first, so that a later lookup reads the folder again. Content is copied through
 * WholeFile, and a name that must be new is given by moveToNew; copyToNew uses both, by way of
 * copyFile. Failures come back as false or an empty text, with the reason in the caller's optional
 * string.
 */
#include "platform/fs/Files.h"

#include "platform/fs/MoveToNew.h"
#include "platform/fs/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace fs {

namespace {

// The constant false lets a caller store the reason and leave in one return statement.
bool failWith(QString* error, const QString& why) {
    if (error) {
        *error = why;
    }
    return false;
}

} // namespace

QString nombreDentro(const QString& texto) {
    QString n = texto;
    n.remove(u'\\').remove(u'/').remove(u':');
    // Trimmed after the separators are gone, since removing them can bring a dot to the end: "..\"
    // becomes "..", then nothing, and so gives "_". "C:\x. " gives "Cx".
    while (!n.isEmpty() && (n.back() == u'.' || n.back() == u' ')) {
        n.chop(1);
    }
    return n.isEmpty() && !texto.isEmpty() ? u"_"_s : n;
}

void restrictToOwner(const QString& localPath) {
    if (!QFileInfo::exists(localPath)) {
        return;
    }
    // Set only when they differ: setting them again would still mark the file
    // as changed (its status change time), which the start-up's passes read.
    const QFileDevice::Permissions now = QFile::permissions(localPath);
    // The owner's write bit is carried over from the present permissions, which is what keeps a
    // read-only file read-only.
    const QFileDevice::Permissions wanted =
        QFileDevice::ReadOwner | (now & QFileDevice::WriteOwner);
    // Qt reports the current user's rights beside the owner's. They are masked out of the
    // comparison, or a file already restricted would look different and be set again.
    const QFileDevice::Permissions user =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    if ((now & ~user) != wanted) {
        QFile::setPermissions(localPath, wanted);
    }
}

QString Files::forWriting(const QString& path, QString* error) const {
    const QString local = resolve(path);
    if (local.isEmpty()) {
        failWith(error, paths_.whyUnresolved(path));
        return {};
    }
    // Only a drive's folder inside the program folder is the program's to
    // make: one elsewhere is a disk or a share that is not there now.
    const QString root = paths_.driveRoot(path);
    const QString base = paths_.baseFolder();
    // The "/" after the base matters: with the program in /opt/prog, a drive folder /opt/prog2/A
    // would otherwise pass as being inside it.
    if (!root.isEmpty() && root.startsWith(base + u'/') && !QFileInfo(root).isDir()) {
        forgetListings();
        if (!QDir().mkpath(root)) {
            failWith(error, u"No se puede crear la carpeta "_s + QDir::toNativeSeparators(root));
            return {};
        }
    }
    return local;
}

QString Files::shownFolder(const QString& folder) const {
    const QString local = resolve(folder);
    QString typed = folder.trimmed();
    typed.replace(u'\\', u'/');
    // Both sides are cleaned and use "/", so a folder that already names itself on this machine is
    // shown once, even when typed with backslashes or a closing separator.
    if (local.isEmpty() || QDir::cleanPath(local) == QDir::cleanPath(typed)) {
        return folder;
    }
    return folder + u" ("_s + QDir::toNativeSeparators(local) + u')';
}

bool Files::fileExists(const QString& path) const {
    const QString p = resolve(path);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

bool Files::folderExists(const QString& path) const {
    const QString p = resolve(path);
    return !p.isEmpty() && QFileInfo(p).isDir();
}

bool Files::createFolder(const QString& path, QString* error, QString* reason) const {
    forgetListings();
    const QString p = resolve(path);
    if (p.isEmpty()) {
        failWith(reason, paths_.whyUnresolved(path));
        return failWith(error, paths_.whyUnresolved(path));
    }
    // Made a folder at a time, so that the system's reason for one it
    // refuses is known.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(p.toStdU16String()), ec);
    // Checked on the disk as well as through the error code, because success here means that a
    // folder stands at that path.
    if (ec || !QFileInfo(p).isDir()) {
        // The system's code is turned into its portable errno value, which the comparison below
        // and writeProblem work with. With no code but no folder either, EEXIST stands for
        // something else holding the name.
        const int why = ec ? ec.default_error_condition().value() : EEXIST;
        const QString said = why == EEXIST || why == ENOTDIR
                                 ? u"hay un archivo donde va una carpeta"_s
                                 : writeProblem(why);
        failWith(reason, said);
        return failWith(error, u"No se puede crear la carpeta "_s + QDir::toNativeSeparators(p) +
                                   u": "_s + said);
    }
    return true;
}

bool Files::copyFile(const QString& from, const QString& to, QString* error) const {
    forgetListings();
    const QString source = resolve(from);
    if (source.isEmpty()) {
        return failWith(error, paths_.whyUnresolved(from));
    }
    // forWriting has already filled in the reason when it gives an empty path, so the caller's
    // text is left as it is.
    const QString target = forWriting(to, error);
    if (target.isEmpty()) {
        return false;
    }
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile()) {
        return failWith(error, u"No existe el archivo "_s + source);
    }
    // Canonical paths follow links, so a source reached under a second name is recognised too. A
    // target that does not exist yet has no canonical path, hence the test for existence first.
    if (QFileInfo(target).exists() &&
        QFileInfo(target).canonicalFilePath() == sourceInfo.canonicalFilePath()) {
        return failWith(error, u"El origen y el destino son el mismo archivo: "_s + source);
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return failWith(error, u"no se puede leer el archivo "_s + source);
    }
    try {
        WholeFile out(target);
        // Copied in pieces of 1 MiB (1 << 20 bytes), so that memory use does not grow with the
        // size of the file.
        constexpr qint64 chunk = 1 << 20;
        QByteArray buffer;
        while (!in.atEnd()) {
            buffer = in.read(chunk);
            // An empty read counts as a failure when the device reports an error. Returning here
            // skips commit(), so the target is not replaced by a shortened copy.
            if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
                return failWith(error, u"no se puede leer el archivo "_s + source);
            }
            out.put(buffer);
        }
        out.commit();
    } catch (const WriteError& e) {
        return failWith(error, e.reason());
    }
    return true;
}

bool Files::copyToNew(const QString& from, const QString& to, QString* error) const {
    forgetListings();
    const QString target = forWriting(to, error);
    if (target.isEmpty()) {
        return false;
    }
    // Spares the copying when the name is already taken. The check that decides is the one within
    // moveToNew, since another process may take the name while the copy is being written.
    if (QFileInfo::exists(target)) {
        return failWith(error, u"Ya existe "_s + target);
    }
    // Each copy of the program writes its own partial file: two copies
    // starting at once put one template in place, never a mix of both.
    const QString partial =
        target + u".partial"_s + QString::number(QCoreApplication::applicationPid());
    // Process numbers are reused, so a partial file of this name may remain from an earlier run
    // that was cut short.
    QFile::remove(partial);
    if (!copyFile(from, partial, error)) {
        QFile::remove(partial);
        return false;
    }
    // rename() never replaces an existing file.
    if (!moveToNew(partial, target)) {
        QFile::remove(partial);
        return failWith(error, u"No se puede crear "_s + target);
    }
    return true;
}

bool Files::syncFile(const QString& path) const {
    QFile f(resolve(path));
    // Opened for writing without truncating, so the content stays as it is; fsync works on the
    // handle of this opening.
    if (!f.open(QIODevice::ReadWrite)) {
        return false;
    }
#ifdef Q_OS_UNIX
    return ::fsync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

bool Files::renameToNew(const QString& from, const QString& to, QString* error) const {
    forgetListings();
    const QString source = resolve(from);
    const QString target = resolve(to);
    if (source.isEmpty() || target.isEmpty() || QFileInfo::exists(target)) {
        return failWith(error, u"No se puede crear "_s + to);
    }
    if (!moveToNew(source, target)) {
        return failWith(error, u"No se puede crear "_s + target);
    }
#ifdef Q_OS_UNIX
    // On Unix the new name is an entry of the folder, and syncing the file alone need not save it;
    // the folder is opened and synced for that. The rename is already done here, so the result
    // stays true whatever this step gives.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
    return true;
}

bool Files::removeFile(const QString& path, QString* error) const {
    forgetListings();
    const QString p = resolve(path);
    if (p.isEmpty() || !QFileInfo(p).isFile()) {
        return failWith(error, u"No existe el archivo "_s + path);
    }
    QFile file(p);
    if (file.remove()) {
        return true;
    }
    // A read-only file (a vendor library leaves its files so) goes too: where
    // the system refuses to remove it, it is made writable first.
    const QFileDevice::Permissions antes = file.permissions();
    // Tried only for a file its owner cannot write; with any other, a second removal would meet
    // the same refusal.
    if (!(antes & QFileDevice::WriteOwner) &&
        file.setPermissions(antes | QFileDevice::WriteOwner | QFileDevice::WriteUser)) {
        if (file.remove()) {
            return true;
        }
        // Still refused, so the file gets back the permissions it had and a failed removal leaves
        // it read-only as before.
        file.setPermissions(antes);
    }
    return failWith(error, file.errorString());
}

QStringList Files::list(const QString& folder, const QString& pattern) const {
    const QString p = resolve(folder);
    if (p.isEmpty()) {
        return {};
    }
    // "*.*" means every file, with or without an extension. A name without
    // wildcards (most lookups: one database of Datos) is compared as it is,
    // without building a pattern for it.
    const QString wildcard = pattern == u"*.*"_s ? u"*"_s : pattern;
    // "[" counts as a wildcard too, because it opens a character set in the pattern: "Pal[12].mdb"
    // stands for Pal1.mdb and Pal2.mdb.
    const bool literal =
        !wildcard.contains(u'*') && !wildcard.contains(u'?') && !wildcard.contains(u'[');
    QRegularExpression match;
    if (!literal) {
        // The same few patterns come back at every activation.
        thread_local QHash<QString, QRegularExpression> made;
        auto it = made.constFind(wildcard);
        if (it == made.constEnd()) {
            // Emptied whole at 64 patterns, which bounds the memory without tracking their use. It
            // comes before the insertion, so the iterator taken from insert stays valid.
            if (made.size() >= 64) {
                made.clear();
            }
            it = made.insert(
                wildcard,
                QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard),
                                   QRegularExpression::CaseInsensitiveOption));
        }
        match = *it;
    }
    QStringList names;
    for (const QString& name : entryNames(p, false)) {
        if (literal ? name.compare(wildcard, Qt::CaseInsensitive) == 0
                    : match.match(name).hasMatch()) {
            names << name;
        }
    }
    // Names equal but for case are ordered by their exact characters, so the result does not
    // depend on the order the disk gives: "PAL.mdb" comes before "pal.mdb".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace fs
