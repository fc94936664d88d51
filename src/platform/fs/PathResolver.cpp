#include "platform/fs/PathResolver.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace fs {

namespace {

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
    if (QFileInfo::exists(path)) {
        return path;
    }
    const QStringList parts = path.split(u'/');
    // An absolute path splits into an empty first part.
    QString current = parts.first().isEmpty() ? u"/"_s : parts.first();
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
    for (; i < parts.size(); ++i) {
        if (!parts[i].isEmpty()) {
            current = QDir(current).filePath(parts[i]);
        }
    }
    return current;
}

} // namespace

QString findEntry(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) {
        return name;
    }
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return {};
}

PathResolver::PathResolver(QString baseFolder, DriveFolders drives)
    : base_(QDir::cleanPath(baseFolder)), drives_(std::move(drives)) {}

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
        p = p.mid(2);
    } else if (p.startsWith(u'\\') && !p.startsWith(u"\\\\"_s)) {
        const QString c = drives_ ? drives_(u'C') : QString();
        root = c.isEmpty() ? base_ : c;
    }
    p.replace(u'\\', u'/');
    if (!root.isEmpty()) {
        p = root + u'/' + withinRoot(p);
    } else if (QDir::isRelativePath(p)) {
        p = base_ + u'/' + p;
    }
    return matchCase(QDir::cleanPath(p));
}

} // namespace fs
