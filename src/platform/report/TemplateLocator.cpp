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

// One step down from `dir`, exact name first, then any letter case.
QString childIgnoringCase(const QString& dir, const QString& name) {
    const QString exact = dir + u'/' + name;
    if (QFileInfo::exists(exact)) {
        return exact;
    }
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir + u'/' + entry;
        }
    }
    return {};
}

QString resolveIgnoringCase(const QString& base, const QString& relative) {
    QString path = base;
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        path = childIgnoringCase(path, part);
        if (path.isEmpty()) {
            return {};
        }
    }
    return path;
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
            const QString found = resolveIgnoringCase(request.programFolder,
                                                      folder + u'/' + request.reportFile.trimmed());
            if (!found.isEmpty() && QFileInfo(found).isFile()) {
                return found;
            }
        }
    }
    throw ReportError(ReportError::Kind::MissingTemplate, missingTemplateMessage());
}

} // namespace report
