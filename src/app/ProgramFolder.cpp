#include "app/ProgramFolder.h"

#include "platform/fs/WholeFile.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace app {

bool isWritableFolder(const QString& folder) {
    QTemporaryFile probe(folder + u"/.tirsel-XXXXXX"_s);
    return probe.open();
}

namespace {

// The files staged into a per-user folder, one relative path a line: a file
// staged once is the user's from then on, and is not staged again when the
// program has used it up (a one-shot template) or the user removed it.
const QString kStagedList = u".tirsel-staged"_s;

class Staging {
public:
    explicit Staging(QString to) : to_(std::move(to)) {
        // Read as every text is, so that a line an editor left in another
        // encoding is written back as it was.
        const QString list = to_ + u'/' + kStagedList;
        if (!QFileInfo::exists(list)) {
            return;
        }
        try {
            for (const QString& line : text::readLines(list)) {
                if (!line.isEmpty()) {
                    staged_.insert(line);
                }
            }
        } catch (const text::FileError&) {
            // a list that is no text stages every file missing again
        }
    }

    bool copy(const QString& fromFile, const QString& relative) {
        if (staged_.contains(relative)) {
            return true;
        }
        const QString target = to_ + u'/' + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFileInfo::exists(target) && !QFile::copy(fromFile, target)) {
            return false;
        }
        staged_.insert(relative);
        changed_ = true;
        return true;
    }

    bool copyMissing(const QString& from, const QString& name) {
        const QFileInfo info(from + u'/' + name);
        if (!info.exists()) {
            return true;
        }
        if (info.isFile()) {
            return copy(info.filePath(), name);
        }
        bool ok = QDir().mkpath(to_ + u'/' + name);
        QDirIterator it(info.filePath(), QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        const QDir base(from);
        while (it.hasNext()) {
            const QString file = it.next();
            ok = copy(file, base.relativeFilePath(file)) && ok;
        }
        return ok;
    }

    bool save() const {
        if (!changed_) {
            return true;
        }
        QStringList lines(staged_.begin(), staged_.end());
        lines.sort();
        return fs::writeWhole(to_ + u'/' + kStagedList, lines.join(u'\n').toUtf8() + '\n');
    }

private:
    QString to_;
    QSet<QString> staged_;
    bool changed_ = false;
};

} // namespace

bool stageProgramFolder(const QString& from, const QString& to) {
    bool ok = QDir().mkpath(to);
    Staging staging(to);
    for (const auto& name :
         {u"Datos"_s, u"reportes"_s, u"Plantillas"_s, u"tirsel.ini"_s, u"Pal1024.bmp"_s}) {
        ok = staging.copyMissing(from, name) && ok;
    }
    for (const auto& name : QDir(from).entryList({u"*xxx.mdb"_s}, QDir::Files)) {
        ok = staging.copyMissing(from, name) && ok;
    }
    return staging.save() && ok;
}

QString resolveProgramFolder(const QString& executableFolder, const QString& userFolder) {
    if (isWritableFolder(executableFolder)) {
        return QDir::cleanPath(executableFolder);
    }
    stageProgramFolder(executableFolder, userFolder);
    return QDir::cleanPath(userFolder);
}

void removeCutShortWrites(const QString& programFolder) {
    QStringList folders{programFolder, programFolder + u"/Datos"_s, QDir::tempPath()};
    const QDir drives(programFolder + u"/unidades"_s);
    for (const QString& d : drives.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << drives.filePath(d);
    for (const QString& f : folders)
        fs::removeLeftovers(f);
}

} // namespace app
