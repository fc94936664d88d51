#include "app/dbadmin/Backup.h"

#include "app/dbadmin/CopiaBase.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

void removeFolder(const fs::Files& files, const QString& path) {
    const QString p = files.resolve(path);
    if (!p.isEmpty() && QFileInfo(p).isDir()) {
        QDir(p).removeRecursively();
    }
}

// Renames a folder to a name not in use.
bool renameFolder(const fs::Files& files, const QString& from, const QString& to) {
    const QString source = files.resolve(from);
    const QString target = files.resolve(to);
    return !source.isEmpty() && !target.isEmpty() && !QFileInfo::exists(target) &&
           QDir().rename(source, target);
}

} // namespace

QString Backup::withReason(const QString& failure, const QString& why) {
    return why.isEmpty() ? failure : failure + u": "_s + why;
}

Backup::Backup(ProgramState& state, QChar drive, QString anoTrabajo)
    : state_(state), drive_(drive.toUpper()), anoTrabajo_(std::move(anoTrabajo)) {}

QString Backup::backupDay(const QDate& date) {
    return date.toString(u"ddMMyyyy"_s);
}

QString Backup::dayFolder(const QDate& date) const {
    if (drive_ == u'C') {
        return state_.RutaPrograma + u"\\Copia\\"_s + backupDay(date);
    }
    if (drive_ == u'A') {
        return u"A:"_s;
    }
    return QString(drive_) + u":\\CTirsel"_s + QString::number(date.year()) + u'\\' +
           backupDay(date);
}

QString Backup::datosFolder(const QDate& date) const {
    return drive_ == u'A' ? dayFolder(date) : dayFolder(date) + u"\\Datos"_s;
}

Backup::Result Backup::run(const QDate& date, const std::function<void(const QString&)>& progress) {
    fs::Files& files = state_.files();
    ui::Dialogs& dialogs = *state_.services.dialogs;
    Result result;
    // Set when the backup folders cannot be made: said once, and every file
    // is then left out without a message of its own, the folder's reason
    // its own in the closing words.
    bool noDestination = false;
    QString noFolder;
    // Each database copied is checked whole on the copy before it counts;
    // `why` says what failed.
    auto copied = [&](const QString& from, const QString& to, QString& why) {
        if (!copiarBase(files, from, to, &why)) {
            return false;
        }
        if (to.endsWith(u"config.mdb"_s, Qt::CaseInsensitive)) {
            fs::restrictToOwner(files.resolve(to)); // it holds the password hash
        }
        if (!to.endsWith(u".mdb"_s, Qt::CaseInsensitive)) {
            return true;
        }
        if (db::Database::checkFile(files.resolve(to)).isEmpty()) {
            return true;
        }
        why = u"la copia no es una base de datos entera"_s;
        return false;
    };
    // The day's copy is made in a folder of its own and takes the day's name
    // only when every file is in and whole: an earlier copy of the same day
    // is replaced only then, and a copy cut short never looks whole.
    const QString day = dayFolder(date);
    const QString building = day + u".parcial"_s;
    const QString previous = day + u".anterior"_s;
    auto into = [&](const QString& folder) {
        return drive_ == u'A' ? folder : building + folder.mid(day.size());
    };
    auto copy = [&](const QString& from, const QString& folder, const QString& name,
                    const QString& failure) {
        QString why;
        if (!noDestination && copied(from, into(folder) + u'\\' + name, why)) {
            result.copied << name;
            if (progress) {
                progress(name);
            }
            return;
        }
        result.failed << name;
        if (noDestination) {
            result.reasons[name] = noFolder;
        } else {
            result.reasons[name] = why;
            dialogs.message(withReason(failure, why));
        }
    };
    auto failedCopy = [](const QString& name) -> QString {
        return u"Copia de "_s + name + u" incorrecta"_s;
    };
    const QString datos = state_.RutaDatos;
    if (drive_ == u'A') {
        const QString pal = u"pal"_s + anoTrabajo_ + u".mdb"_s;
        if (files.fileExists(datos + pal)) {
            copy(datos + pal, u"A:"_s, pal, failedCopy(pal));
        }
        copy(datos + u"config.mdb"_s, u"A:"_s, u"config.mdb"_s,
             u"Copia  de Configuracion incorrecta"_s);
        copy(datos + u"Reloj.mdb"_s, u"A:"_s, u"Reloj.mdb"_s, u"Copia  de Relojes incorrecta"_s);
        return result;
    }
    // Left by a copy cut short: the half-made folder goes, an earlier copy
    // set aside comes back.
    removeFolder(files, building);
    if (files.folderExists(previous)) {
        if (files.folderExists(day)) {
            removeFolder(files, previous);
        } else {
            renameFolder(files, previous, day);
        }
    }
    QString why;
    if (!files.createFolder(into(datosFolder(date)), &why, &noFolder)) {
        // Said of the day's folder, as the user knows it, with the system's reason.
        const QString building = QDir::toNativeSeparators(files.resolve(into(datosFolder(date))));
        const QString shown = QDir::toNativeSeparators(files.resolve(datosFolder(date)));
        why.replace(building, shown);
        noDestination = true;
        dialogs.message(why, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
    }
    for (const QString& name : files.list(datos, u"*.mdb"_s)) {
        copy(datos + name, datosFolder(date), name, failedCopy(name));
    }
    const QString program = state_.RutaPrograma + u'/';
    const QStringList executables = files.list(state_.RutaPrograma, u"*.exe"_s);
    if (drive_ == u'C') {
        if (!executables.isEmpty()) {
            copy(program + u"Tirsel.exe"_s, dayFolder(date), u"Tirsel.exe"_s,
                 u"Copia  de Tirsel.exe Incorrecta"_s);
        }
        for (const QString& name : files.list(state_.RutaPrograma, u"*.mdb"_s)) {
            copy(program + name, dayFolder(date), name, u"Copia incorrecta"_s);
        }
    } else {
        for (const QString& name : files.list(state_.RutaPrograma, u"*.mdb"_s)) {
            copy(program + name, dayFolder(date), name, failedCopy(name));
        }
        for (const QString& name : executables) {
            copy(program + name, dayFolder(date), name, failedCopy(name));
        }
    }
    if (noDestination) {
        return result;
    }
    if (!result.failed.isEmpty()) {
        removeFolder(files, building);
        return result;
    }
    const bool hadEarlier = files.folderExists(day);
    if ((hadEarlier && !renameFolder(files, day, previous)) ||
        !renameFolder(files, building, day)) {
        if (hadEarlier && !files.folderExists(day)) {
            renameFolder(files, previous, day);
        }
        removeFolder(files, building);
        result.failed << QFileInfo(files.resolve(day)).fileName();
        return result;
    }
    removeFolder(files, previous);
    return result;
}

QString Backup::failureText(const QStringList& failed, const QHash<QString, QString>& reasons) {
    QStringList named;
    for (const QString& name : failed) {
        const QString why = reasons.value(name);
        named << (why.isEmpty() ? name : name + u" ("_s + why + u')');
    }
    return u"Copia incorrecta. No se han podido copiar: "_s + named.join(u", "_s);
}

void Backup::report(const Result& result) const {
    ui::Dialogs& dialogs = *state_.services.dialogs;
    if (!result.failed.isEmpty()) {
        dialogs.message(failureText(result.failed, result.reasons), ui::Buttons::Ok,
                        ui::Icon::Exclamation, u"Aviso"_s);
    } else if (drive_ == u'C') {
        dialogs.message(u"Copia  Correcta"_s);
    } else {
        dialogs.aviso(u"Copia Correcta"_s);
    }
}

} // namespace dbadmin
