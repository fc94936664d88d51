/*
 * Maps paths written with drive letters and backslashes to paths of this machine, finding entries
 * whatever their letter case. resolve picks the root, flattens the rest below it and hands the
 * result to matchCase, which walks down through findEntry and entryNames. Within a SameListings
 * scope, entryNames reuses folder listings kept per thread, as long as the folder's stamp has not
 * changed. Code that changes a folder calls forgetListings so that the next lookup reads it anew.
 */
#include "platform/fs/PathResolver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace fs {

namespace {

// Limited to ASCII letters, since isLetter also accepts others, such as "ñ", that are no drive.
bool startsWithDrive(const QString& path) {
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 128;
}

// "a/../b/./c" as "b/c"; ".." never climbs above the start, as on a drive's root.
QString withinRoot(const QString& relative) {
    QStringList kept;
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"."_s) {
            continue;
        }
        if (part == u".."_s) {
            // With nothing left to drop, ".." is ignored: "../../x" gives "x".
            if (!kept.isEmpty()) {
                kept.removeLast();
            }
            continue;
        }
        kept << part;
    }
    return kept.join(u'/');
}

// Walks `path` from its root, matching each component without regard to case.
QString matchCase(const QString& path) {
    // The exact spelling is tried first, which spares the walk and its listings in the common
    // case.
    if (QFileInfo::exists(path)) {
        return path;
    }
    const QStringList parts = path.split(u'/');
    // An absolute path splits into an empty first part.
    QString current = parts.first().isEmpty() ? u"/"_s : parts.first();
    // Starts at 1 because the first part already went into `current`.
    qsizetype i = 1;
    for (; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) {
            continue;
        }
        const QString found = findEntry(current, part);
        if (found.isEmpty()) {
            break;
        }
        current = QDir(current).filePath(found);
    }
    // From the first component not found on, the parts are added as typed, so a file still to be
    // created gets a path too. With "datos" on disk, "/d/DATOS/Nuevo.mdb" becomes
    // "/d/datos/Nuevo.mdb".
    for (; i < parts.size(); ++i) {
        if (!parts[i].isEmpty()) {
            current = QDir(current).filePath(parts[i]);
        }
    }
    return current;
}

} // namespace

QString fileTitle(const QString& path) {
    qsizetype corte = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    // A bare drive has no separator to cut at: "A:x.mdb" is cut after the colon and gives "x.mdb".
    if (corte == 0 && path.size() > 1 && path[1] == u':') {
        corte = 2;
    }
    return path.mid(corte);
}

QString findEntry(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) {
        return name;
    }
    // Of several spellings, the first in name order.
    QString found;
    for (const QString& entry : entryNames(folder, true)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found)) {
            found = entry;
        }
    }
    return found;
}

namespace {

// One kept listing. `folder` and `folders` together are its key, since the list with subfolders
// differs from the one without; `stamp` is the folder's state when it was read.
struct Listing {
    QString folder;
    bool folders;
    QByteArray stamp;
    QStringList names;
};
// The number of SameListings alive on this thread. Both variables are thread-local, so they need
// no lock, and a scope has no effect on other threads.
thread_local int tScopes = 0;
thread_local std::vector<Listing> tListings;

// What a folder's status says of its entries: any entry made, removed or
// renamed in it changes its times.
QByteArray folderStamp(const QString& folder) {
#ifdef Q_OS_UNIX
    struct stat st;
    // An empty stamp means the folder could not be examined, and entryNames then neither reuses
    // nor keeps a listing for it.
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return {};
    }
    return QByteArray::number(quint64(st.st_dev)) + '.' + QByteArray::number(quint64(st.st_ino)) +
           '.' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec)) + '.' +
           QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_ctim.tv_nsec));
#else
    const QFileInfo info(folder);
    if (!info.isDir()) {
        return {};
    }
    return QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '.' +
           QByteArray::number(info.metadataChangeTime().toMSecsSinceEpoch());
#endif
}

QStringList readNames(const QString& folder, bool folders) {
    QStringList names;
#ifdef Q_OS_UNIX
    // Read straight from the system: the type the listing gives spares a
    // status call per entry, and this runs for every database the program
    // looks for.
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (!d) {
        return names;
    }
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) {
            continue;
        }
        if (!folders) {
            bool folder = e->d_type == DT_DIR;
            // The listing does not settle these two kinds. fstatat follows the link, so a link to
            // a folder is left out like a folder, while a link leading nowhere fails the call and
            // stays among the names.
            if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
                struct stat st;
                folder = ::fstatat(::dirfd(d), n, &st, 0) == 0 && S_ISDIR(st.st_mode);
            }
            if (folder) {
                continue;
            }
        }
        names << QFile::decodeName(n);
    }
    ::closedir(d);
#else
    const QDir::Filters kinds = folders ? QDir::AllEntries : QDir::Files;
    names = QDir(folder).entryList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::NoSort);
#endif
    return names;
}

} // namespace

QStringList entryNames(const QString& folder, bool folders) {
    if (tScopes == 0) {
        return readNames(folder, folders);
    }
    // Taken before the names are read: if the folder changes during the reading, the older stamp
    // is kept with them, and the next call sees a difference and reads again.
    const QByteArray stamp = folderStamp(folder);
    for (const Listing& l : tListings) {
        if (l.folder == folder && l.folders == folders && !stamp.isEmpty() && l.stamp == stamp) {
            return l.names;
        }
    }
    QStringList names = readNames(folder, folders);
    if (!stamp.isEmpty()) {
        // Replaces the outdated listing of the same key, so there is at most one for each.
        std::erase_if(tListings,
                      [&](const Listing& l) { return l.folder == folder && l.folders == folders; });
        tListings.push_back({folder, folders, stamp, names});
    }
    return names;
}

SameListings::SameListings() {
    ++tScopes;
}

SameListings::~SameListings() {
    // Scopes may be nested; the listings go when the outermost one ends.
    if (--tScopes == 0) {
        tListings.clear();
    }
}

// Needed beside the stamps because two changes close together can fall within one tick of the file
// system's clock. Open scopes stay open and fill up again.
void forgetListings() {
    tListings.clear();
}

PathResolver::PathResolver(QString baseFolder, DriveFolders drives)
    : base_(QDir::cleanPath(baseFolder)), drives_(std::move(drives)) {}

QString PathResolver::driveRoot(const QString& path) const {
    const QString p = path.trimmed();
    QString root;
    if (startsWithDrive(p)) {
        // Two leading backslashes name a network share, which belongs to no drive; a single one
        // means the root of C.
        root = drives_ ? drives_(p[0].toUpper()) : QString();
    } else if (p.startsWith(u'\\') && !p.startsWith(u"\\\\"_s)) {
        root = drives_ ? drives_(u'C') : QString();
    }
    return root.isEmpty() ? root : QDir::cleanPath(root);
}

QString PathResolver::resolve(const QString& path) const {
    QString p = path.trimmed();
    if (p.isEmpty()) {
        return {};
    }
    QString root;
    if (startsWithDrive(p)) {
        root = drives_ ? drives_(p[0].toUpper()) : QString();
        if (root.isEmpty()) {
            return {};
        }
        // "A:x.mdb" and "A:\x.mdb" come out the same, since withinRoot drops the empty part a
        // leading separator leaves.
        p = p.mid(2);
    } else if (p.startsWith(u'\\') && !p.startsWith(u"\\\\"_s)) {
        const QString c = drives_ ? drives_(u'C') : QString();
        // Unlike a path that names its drive, one starting with "\" still resolves when C has no
        // folder: it falls back to the program folder.
        root = c.isEmpty() ? base_ : c;
    }
    p.replace(u'\\', u'/');
    if (!root.isEmpty()) {
        // ".." is flattened before the root is put in front, so "A:\..\x" stays within A's folder
        // as "x".
        p = root + u'/' + withinRoot(p);
    } else if (QDir::isRelativePath(p)) {
        p = base_ + u'/' + p;
    }
    return matchCase(QDir::cleanPath(p));
}

QString PathResolver::whyUnresolved(const QString& path) const {
    if (!resolve(path).isEmpty()) {
        return {};
    }
    const QString p = path.trimmed();
    if (startsWithDrive(p)) {
        // Both values go in with one call to arg, so a "%2" within the path itself is not taken
        // for a place to fill.
        return u"La ruta %1 está en la unidad %2:, que no tiene carpeta en esta instalación"_s.arg(
            p, p.left(1).toUpper());
    }
    return u"Ruta no válida: "_s + path;
}

} // namespace fs
