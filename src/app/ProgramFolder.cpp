#include "app/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace app {

bool isWritableFolder(const QString& folder) {
    QTemporaryFile probe(folder + u"/.tirsel-XXXXXX"_s);
    return probe.open();
}

namespace {

bool copyMissing(const QString& fromPath, const QString& toPath) {
    const QFileInfo from(fromPath);
    if (!from.exists()) {
        return true;
    }
    if (from.isFile()) {
        return QFileInfo::exists(toPath) || QFile::copy(fromPath, toPath);
    }
    bool ok = QDir().mkpath(toPath);
    QDirIterator it(fromPath, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir base(fromPath);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = toPath + u'/' + base.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFileInfo::exists(target)) {
            ok = QFile::copy(file, target) && ok;
        }
    }
    return ok;
}

} // namespace

bool stageProgramFolder(const QString& from, const QString& to) {
    bool ok = QDir().mkpath(to);
    for (const auto& name : {u"Datos"_s, u"reportes"_s, u"tirsel.ini"_s, u"Pal1024.bmp"_s}) {
        ok = copyMissing(from + u'/' + name, to + u'/' + name) && ok;
    }
    for (const auto& name : QDir(from).entryList({u"*xxx.mdb"_s}, QDir::Files)) {
        ok = copyMissing(from + u'/' + name, to + u'/' + name) && ok;
    }
    return ok;
}

QString resolveProgramFolder(const QString& executableFolder, const QString& userFolder) {
    if (isWritableFolder(executableFolder)) {
        return QDir::cleanPath(executableFolder);
    }
    stageProgramFolder(executableFolder, userFolder);
    return QDir::cleanPath(userFolder);
}

} // namespace app
