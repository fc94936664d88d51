#include "platform/report/TemplateLocator.h"

#include "platform/report/ReportError.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace report {

namespace {

QString subfolder(Folder folder) {
    switch (folder) {
    case Folder::Nacionales14:
        return u"Nacionales14"_s;
    case Folder::Nacionales:
        return u"Nacionales"_s;
    case Folder::Regionales:
        return u"Regionales"_s;
    case Folder::Region:
    case Folder::Root:
        break;
    }
    return {};
}

// The entries of `dir` named `name` in any letter case, the exact one first.
// Folders copied from Windows may sit beside ones that differ only in case.
QStringList childrenIgnoringCase(const QString& dir, const QString& name) {
    QStringList found;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            found.insert(entry == name ? 0 : found.size(), dir + u'/' + entry);
        }
    }
    return found;
}

QString resolveIgnoringCase(const QString& base, QStringList parts) {
    if (parts.isEmpty()) {
        return QFileInfo(base).isFile() ? base : QString();
    }
    const QString part = parts.takeFirst();
    for (const QString& child : childrenIgnoringCase(base, part)) {
        const QString found = resolveIgnoringCase(child, parts);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

bool isPlainFileName(const QString& name) {
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           name != u".."_s && name != u"."_s;
}

} // namespace

QString TemplateLocator::sharedFolderName() {
    return u"Comun"_s;
}

QStringList TemplateLocator::searchFolders(const Request& request) {
    if (request.folder == Folder::Root) {
        return {u"reportes"_s};
    }
    const QString below = subfolder(request.folder);
    const QString tail = below.isEmpty() ? QString() : u'/' + below;
    QStringList folders;
    if (!request.region.trimmed().isEmpty()) {
        folders << u"reportes/Reportes"_s + request.region.trimmed() + tail;
    }
    folders << u"reportes/"_s + sharedFolderName() + tail;
    return folders;
}

QString TemplateLocator::locate(const Request& request) {
    if (isPlainFileName(request.reportFile)) {
        for (const QString& folder : searchFolders(request)) {
            const QString relative = folder + u'/' + request.reportFile.trimmed();
            const QString found = resolveIgnoringCase(request.programFolder,
                                                      relative.split(u'/', Qt::SkipEmptyParts));
            if (!found.isEmpty()) {
                return found;
            }
        }
    }
    throw ReportError(ReportError::Kind::MissingTemplate, missingTemplateMessage());
}

} // namespace report
