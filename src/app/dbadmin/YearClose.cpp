#include "app/dbadmin/YearClose.h"

#include "app/dbadmin/CopiaBase.h"
#include "app/dbadmin/SchemaProbes.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

qint64 rowCount(db::Database& d, const QString& table) {
    db::Recordset rs = d.openRecordset(u"SELECT Count(*) AS n FROM "_s + table);
    return rs.eof() ? 0 : static_cast<qint64>(rs.number(u"n"_s));
}

void failed(ProgramState& state) {
    state.services.dialogs->aviso(u"El Cierre se ha efectuado Incorrectamente"_s);
}

// A database file with what SQLite keeps beside it: a journal left by a
// process killed half-way would otherwise be played into the next file made
// under that name.
void removeDatabase(fs::Files& files, const QString& path) {
    for (const char16_t* suffix : {u"", u"-journal", u"-wal", u"-shm"}) {
        if (files.fileExists(path + QString::fromUtf16(suffix))) {
            files.removeFile(path + QString::fromUtf16(suffix));
        }
    }
}

// Beside the new season while the close is not finished: made before the
// season takes its name, removed once the configuration holds the new year.
QString pendingMark(const QString& season) {
    return season + u".cierre"_s;
}

// The count SQLite keeps in a database file's header of the transactions
// written to it: the mark holds it as the new season was made, so a season
// nothing has written to since is told from one that has been used.
QByteArray writeCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(24)) {
        return {};
    }
    const QByteArray bytes = f.read(4);
    return bytes.size() == 4 ? bytes.toHex() : QByteArray();
}

bool unusedSince(const QString& season, const QString& mark) {
    QFile f(mark);
    if (!f.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray kept = f.readAll().trimmed();
    return !kept.isEmpty() && kept == writeCount(season);
}

} // namespace

QStringList unfinishedYearCloses(ProgramState& state) {
    QStringList seasons;
    fs::Files& files = state.files();
    for (const QString& mark : files.list(state.RutaDatos, u"Pal*.mdb.cierre"_s)) {
        const QString season = mark.chopped(QStringLiteral(".cierre").size());
        if (files.fileExists(state.RutaDatos + season)) {
            seasons << season;
        } else {
            // Cut short before the season took its name: nothing to finish.
            files.removeFile(state.RutaDatos + mark);
            removeDatabase(files, state.RutaDatos + season + u".partial"_s);
        }
    }
    return seasons;
}

YearClose::YearClose(ProgramState& state, int workingYear, std::function<void()> openBackup,
                     Steps steps)
    : state_(state), workingYear_(workingYear), openBackup_(std::move(openBackup)),
      steps_(std::move(steps)) {}

QString YearClose::nextSeasonDigits(int workingYear) {
    return u"%1"_s.arg((workingYear + 1) % 100, 2, 10, QChar(u'0'));
}

YearClose::Outcome YearClose::run() {
    ui::Dialogs& dialogs = *state_.services.dialogs;
    fs::Files& files = state_.files();
    const QString next = nextSeasonDigits(workingYear_);
    const QString working = u"%1"_s.arg(workingYear_ % 100, 2, 10, QChar(u'0'));

    if (dialogs.message(u"Quiere Hacer una Copia de Seguridad"_s, ui::Buttons::YesNo,
                        ui::Icon::None, u"Atención"_s) == ui::Answer::Yes &&
        openBackup_) {
        openBackup_();
    }
    if (dialogs.destructive(u"¿Deseas Empezar el Cierre Ahora?"_s, ui::Icon::None, u"Pregunta"_s) !=
        ui::Answer::Yes) {
        return Outcome::Cancelled;
    }
    if (steps_.started) {
        steps_.started();
    }
    const QString target = state_.RutaDatos + u"Pal"_s + next + u".mdb"_s;
    auto ending = [this](bool done) {
        if (steps_.ending) {
            steps_.ending(done);
        }
    };
    if (files.fileExists(target)) {
        if (!files.fileExists(pendingMark(target))) {
            dialogs.aviso(u"El Año está ya creado"_s);
            return Outcome::AlreadyThere;
        }
        // A close cut short after the new season was made. Not used since,
        // it is made again from the working season as it is now (members and
        // clubs may have been entered there meanwhile); used, only the
        // configuration's new year is missing.
        if (unusedSince(localPath(state_, target), localPath(state_, pendingMark(target)))) {
            removeDatabase(files, target);
            return make(target, working);
        }
        QString error;
        if (!storeWorkingSeason(QString::number(workingYear_ + 1), error)) {
            ending(false);
            failed(state_);
            return Outcome::Failed;
        }
        files.removeFile(pendingMark(target));
        openNewSeason(localPath(state_, target));
        ending(true);
        dialogs.aviso(u"El Cierre se ha efectuado Correctamente"_s);
        dialogs.aviso(u"Puedes cerrar todas las Ventanas"_s);
        return Outcome::Done;
    }
    return make(target, working);
}

YearClose::Outcome YearClose::make(const QString& target, const QString& working) {
    ui::Dialogs& dialogs = *state_.services.dialogs;
    fs::Files& files = state_.files();
    auto ending = [this](bool done) {
        if (steps_.ending) {
            steps_.ending(done);
        }
    };
    const QString source = datosPath(state_, u"pal"_s + working + u".mdb"_s);

    // Asked before anything changes: the emptying below runs without a dialog.
    bool deleteMembers = false;
    if (state_.settings().installationKind() == core::Instalacion::Federacion) {
        try {
            db::Database d = db::Database::open(source, db::Database::Mode::ReadOnly);
            if (rowCount(d, u"socios"_s) > 0) {
                deleteMembers = dialogs.destructive(u"¿Desea Borrar los Socio?"_s, ui::Icon::None,
                                                    u"Atención"_s) == ui::Answer::Yes;
            }
        } catch (const db::Error&) {
            // A season that cannot be read fails at the copy below.
        }
    }
    if (steps_.copying) {
        steps_.copying();
    }
    // The new season is made under a temporary name, emptied and written to
    // the disk, then takes its name; the configuration's new year comes last.
    // Cut short anywhere, the working season and confano are as they were,
    // or the next close (or start) finds the mark and finishes.
    const QString partial = target + u".partial"_s;
    removeDatabase(files, partial);
    QString error;
    const bool made = copiarBase(files, source, partial) &&
                      emptyNewSeason(localPath(state_, partial), deleteMembers, error) &&
                      files.syncFile(partial);
    if (!made ||
        !fs::writeWhole(localPath(state_, pendingMark(target)),
                        writeCount(localPath(state_, partial))) ||
        !files.renameToNew(partial, target)) {
        removeDatabase(files, partial);
        files.removeFile(pendingMark(target));
        ending(false);
        failed(state_);
        return Outcome::Failed;
    }
    if (!storeWorkingSeason(QString::number(workingYear_ + 1), error)) {
        // Nothing has used the new season yet.
        removeDatabase(files, target);
        files.removeFile(pendingMark(target));
        ending(false);
        failed(state_);
        return Outcome::Failed;
    }
    files.removeFile(pendingMark(target));
    const QString path = localPath(state_, target);
    openNewSeason(path);
    ending(true);
    dialogs.aviso(u"El Cierre se ha efectuado Correctamente"_s);
    dialogs.aviso(u"Puedes cerrar todas las Ventanas"_s);
    return Outcome::Done;
}

bool YearClose::emptyNewSeason(const QString& path, bool deleteMembers, QString& error) {
    try {
        db::Database d = db::Database::open(path);
        // One statement per table in one transaction: a season holds hundreds
        // of thousands of basketed pigeons, and a failure leaves nothing half done.
        db::Transaction t(d);
        if (rowCount(d, u"club"_s) > 0) {
            d.execute(u"UPDATE club SET anillas = 0"_s);
            d.execute(u"DELETE FROM aniclub"_s);
            d.execute(u"DELETE FROM anifed"_s);
        }
        if (rowCount(d, u"socios"_s) > 0) {
            d.execute(u"UPDATE socios SET anillas = 0"_s);
            d.execute(u"DELETE FROM anisoci"_s);
        }
        d.execute(u"DELETE FROM paloma"_s);
        if (deleteMembers) {
            d.execute(u"DELETE FROM socios"_s);
        }
        for (const char16_t* table : {u"concurso", u"coldeta", u"cesta", u"Palclub", u"crclub"}) {
            d.execute(u"DELETE FROM "_s + QString::fromUtf16(table));
        }
        t.commit();
        // Made now on the emptied tables, so the first start on the new
        // season does not stop to make them.
        core::indicesDeOrden(d);
    } catch (const db::Error& e) {
        error = e.description();
        return false;
    }
    return true;
}

bool YearClose::storeWorkingSeason(const QString& confano, QString& error) {
    try {
        // The configuration row the program stands on, or the table's first.
        db::Recordset rs = state_.rsConfig;
        if (!rs.isOpen() || rs.eof() || rs.bof()) {
            rs = db::Database::open(datosPath(state_, u"Config.mdb"_s))
                     .openRecordset(u"select * from config"_s);
        }
        if (rs.eof()) {
            error = u"config"_s;
            return false;
        }
        rs.edit();
        rs.setValue(u"confano"_s, confano);
        rs.update();
    } catch (const db::Error& e) {
        error = e.description();
        return false;
    }
    return true;
}

void YearClose::openNewSeason(const QString& path) {
    try {
        state_.dbPal = db::Database::open(path);
        db::Database& d = state_.dbPal;
        state_.rsClub = d.openRecordset(u"select * from club "_s);
        state_.rsSocios = d.openRecordset(u"select * from socios "_s);
        state_.rsConcurso = d.openRecordset(u"select * from concurso"_s);
        state_.rsPalclub = d.openRecordset(u"select * from Palclub "_s);
        state_.rsColdeta = d.openRecordset(u"select * from coldeta"_s);
        state_.rsAnifed = d.openRecordset(u"select * from anifed"_s);
        state_.rsAniclub = d.openRecordset(u"select * from aniclub "_s);
        state_.rsAnisoci = d.openRecordset(u"select * from anisoci"_s);
        state_.rsPaloma = d.openRecordset(u"select * from Paloma"_s);
        state_.rsCesta = d.openRecordset(u"select * from cesta"_s);
        state_.rsCrclub = d.openRecordset(u"select * from crclub"_s);
    } catch (const db::Error&) {
        // Every one of these tables was just emptied or read: the main
        // window's next activation opens the season again in any case.
    }
}

} // namespace dbadmin
