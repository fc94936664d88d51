// Each operation that writes databases is killed at several moments in a
// child process; every database must stay whole and each operation done
// whole or not at all, and running it again must finish it.

#include "app/dbadmin/Backup.h"
#include "app/dbadmin/StartupUpgrades.h"
#include "app/dbadmin/YearClose.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "masterdata/clubs/ClubDatos.h"
#include "masterdata/pigeons/RangosAnillas.h"
#include "platform/db/Database.h"
#include "platform/sys/RecordingProcessLauncher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/ScriptedWindowOpener.h"
#include "platform/ui/StatusText.h"
#include "platform/vb/Clock.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/ComandosConcurso.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

// The names killDuring() sets and the child reads. Parent and child are the same executable, so
// the two sides cannot disagree about them.
constexpr const char* kFolder = "TIRSEL_CRASH_FOLDER";
constexpr const char* kOperation = "TIRSEL_CRASH_OPERATION";
constexpr const char* kAfter = "TIRSEL_CRASH_AFTER_US";

// The day given to the backup in the child and again in the parent. It fixes the folder name both
// use: 15 December 2026 becomes Copia/15122026.
const QDate kDay(2026, 12, 15);

// Needed before each run of the close, in the child and in the parent alike. The offer of a backup
// is answered No, so the close runs without making a copy first.
void expectYearCloseDialogs(ui::ScriptedDialogs& dialogs) {
    dialogs.expectMessage(u"Quiere Hacer una Copia de Seguridad"_s, ui::Answer::No);
    dialogs.expectMessage(u"¿Deseas Empezar el Cierre Ahora?"_s, ui::Answer::Yes);
    dialogs.expectMessage(u"El Cierre se ha efectuado Correctamente"_s);
    dialogs.expectMessage(u"Puedes cerrar todas las Ventanas"_s);
}

// The names are those the tests hand to killDuring(). One that matches no branch runs nothing, and
// the child then ends normally, so a new operation needs its branch here as well as its test.
void runOperation(ProgramState& state, ui::ScriptedDialogs& dialogs, const QString& operation) {
    if (operation == u"cierre"_s) {
        expectYearCloseDialogs(dialogs);
        YearClose(state, 2024).run();
    } else if (operation == u"copia"_s) {
        Backup(state, u'C', u"24"_s).run(kDay);
    } else if (operation == u"inicio"_s) {
        runStartupUpgrades(state);
    } else if (operation == u"codigo"_s) {
        db::Database pal = db::Database::open(state.RutaPrograma + u"/Datos/Pal24.mdb"_s);
        clubs::cambiarCodigoClub(pal, u"0101"_s, u"0202"_s);
    } else if (operation == u"borrado"_s || operation == u"carrera"_s) {
        db::Database pal = db::Database::open(state.RutaPrograma + u"/Datos/Pal24.mdb"_s);
        db::Database venue = db::Database::open(state.RutaPrograma + u"/Datos/Cmega.mdb"_s);
        if (operation == u"borrado"_s) {
            // Both databases are passed in, because the race's rows are spread over the season and
            // the venue file and have to change together.
            listaconcursos::borrarConcurso(pal, &venue, u"01"_s);
        } else {
            listaconcursos::cambiarCodigoConcurso(pal, &venue, u"01"_s, u"02"_s);
        }
    } else if (operation == u"rangos"_s) {
        // The ring range window's saves, one after the other.
        db::Database pal = db::Database::open(state.RutaPrograma + u"/Datos/Pal24.mdb"_s);
        const pigeons::TablaRangos t = pigeons::tablaRangos(pigeons::Dueno::Socio);
        // The 300 numbers are the licences SetUp() gives its members, so each range has an owner
        // whose total can be checked.
        for (int i = 0; i < 300; ++i) {
            pigeons::guardarRango(pal, t, QString::number(i), {}, u"24-1"_s, u"24-100"_s);
            // The first save has no earlier start to name; this one names 24-1 and moves the end
            // from 24-100 to 24-50. A kill can therefore fall in an addition or in a change.
            pigeons::guardarRango(pal, t, QString::number(i), u"24-1"_s, u"24-1"_s, u"24-50"_s);
        }
    }
}

// Started by CrashConsistency with the folder and the moment to die.
TEST(CrashChild, RunsAnOperationUntilKilled) {
    const QString folder = qEnvironmentVariable(kFolder);
    // An ordinary run of the test program reaches this test too. Without the folder it must stop
    // here, or it would go on to kill the whole run.
    if (folder.isEmpty()) {
        GTEST_SKIP() << "started only by the crash-consistency tests";
    }
    // A fixed clock keeps the child's work independent of the day the tests are run.
    vb::FixedClock clock(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
    ui::ScriptedDialogs dialogs;
    ui::ScriptedWindowOpener windows;
    sys::RecordingProcessLauncher processes;
    ui::StatusText status;
    Services services;
    // Services holds pointers to the locals above, which are declared before the state and so
    // outlive it.
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.windows = &windows;
    services.processes = &processes;
    services.status = &status;
    ProgramState state(folder, services);
    // Gives 0 when the variable is missing or not a number, which means a kill as early as
    // possible.
    const auto after = std::chrono::microseconds(qEnvironmentVariableIntValue(kAfter));
    // The countdown starts just before the operation and runs beside it. SIGKILL cannot be caught,
    // so no destructor, rollback or closing of files gets a chance to run. Where exactly it falls
    // varies from run to run, which is why the tests accept either outcome for a moment and don't
    // tie one to it.
    std::thread([after] {
        std::this_thread::sleep_for(after);
        ::kill(::getpid(), SIGKILL);
    }).detach();
    // If the operation wins the race, the process leaves at once through _exit, which skips
    // destructors and the rest of the test program.
    runOperation(state, dialogs, qEnvironmentVariable(kOperation));
    ::_exit(0); // finished before the kill
}

// The tests share one cycle: keep() saves a prepared program folder, then for each moment
// restore() puts it back, killDuring() runs the operation in a child, and the files are checked
// for damage and for a half-done change. Several then run the operation again in this process to
// see it completed.
class CrashConsistency : public UpgradeTest {
protected:
    // The moments, after the operation starts, at which the child is killed.
    static constexpr int kMoments[] = {0, 1500, 4000, 10000, 25000, 80000};

    // The starting point is one club, 0101, with 300 members and 300 pigeons, and a configuration
    // whose working year is 2024. The tests count against these numbers.
    void SetUp() override {
        build(dato(u"Pal24.mdb"_s), shipped(u"Pal"_s));
        db::Database pal = db::Database::open(dato(u"Pal24.mdb"_s));
        // One transaction for the 600 inserts in the loop; committed one by one they would take
        // far longer.
        pal.begin();
        for (int i = 0; i < 300; ++i) {
            pal.execute(u"INSERT INTO paloma (panilla, pclub) VALUES (?, '0101')"_s,
                        {u"24-%1"_s.arg(i)});
            // A total of 3 with no ring ranges behind it. The ring range test relies on that
            // figure for members whose ranges were not yet saved.
            pal.execute(u"INSERT INTO socios (slicencia, sclub, anillas) VALUES (?, '0101', 3)"_s,
                        {QString::number(i)});
        }
        pal.execute(u"INSERT INTO club (ccodigo, anillas) VALUES ('0101', 40)"_s);
        pal.commit();
        // Closed before keep() copies the folder, so the copy is taken from a file at rest.
        pal.close();
        build(dato(u"Config.mdb"_s), shipped(u"Config"_s));
        // The database is a temporary and is closed at the end of the statement, again before the
        // copy.
        db::Database::open(dato(u"Config.mdb"_s))
            .execute(u"INSERT INTO config (confano, comunidad) VALUES ('2024', 'Kordia')"_s);
        keep(u"inicial"_s);
    }

    // A copy of the program folder as it is, to start each kill from.
    void keep(const QString& name) { copyFolder(programFolder(), saved_.path() + u'/' + name); }
    void restore(const QString& name) {
        // The folder is removed first because QFile::copy does not overwrite: files left by the
        // previous round would otherwise stay, among them a new season, a mark or a backup. The
        // saved copies live in another temporary folder and are not touched.
        QDir(programFolder()).removeRecursively();
        copyFolder(saved_.path() + u'/' + name, programFolder());
    }
    static void copyFolder(const QString& from, const QString& to) {
        // Hidden files are included so that the copy is complete. Folders are not listed
        // themselves, so an empty one is not recreated.
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Keeps the place below the root: from/Datos/Pal24.mdb is copied to
            // to/Datos/Pal24.mdb.
            const QString target = to + u'/' + QDir(from).relativeFilePath(file);
            // QFile::copy does not create missing folders.
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
    }

    // Runs the operation in a second process, since a kill has to end a whole process to leave
    // files as a crash would. It returns once the child is gone, whether killed or finished, and
    // does not say which; callers work that out from the files.
    void killDuring(const QString& operation, int microseconds) {
        QProcess child;
        // Starts from the parent's environment, so the child keeps whatever settings this process
        // needed to run.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFolder), programFolder());
        env.insert(QString::fromLatin1(kOperation), operation);
        env.insert(QString::fromLatin1(kAfter), QString::number(microseconds));
        // Lets the child start without a display.
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        child.setProcessEnvironment(env);
        // Runs this same executable, with a filter that leaves just the child's test.
        child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=CrashChild.*"_s});
        // The files may be looked at only after the child has ended. A failed assertion here
        // leaves this helper, not the test that called it.
        ASSERT_TRUE(child.waitForFinished(30000));
    }

    // Every database under the program folder passes the full check.
    void expectEveryDatabaseWhole(const QString& when) {
        // Covers subfolders, so databases inside a backup are checked too. The pattern leaves out
        // names with something after .mdb, such as the mark Pal25.mdb.cierre.
        QDirIterator it(programFolder(), {u"*.mdb"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // An empty text means that nothing was found wrong; otherwise it appears in the
            // failure.
            EXPECT_EQ(db::Database::checkFile(path, true), QString())
                << path.toStdString() << " " << when.toStdString();
        }
    }

    // Reads the file anew on each call, so it sees what the child or a later close stored.
    QString confano() {
        db::Database d = db::Database::open(dato(u"Config.mdb"_s), db::Database::Mode::ReadOnly);
        return d.openRecordset(u"config"_s).text(u"confano"_s);
    }
    static qint64 rows(const QString& path, const QString& table) {
        db::Database d = db::Database::open(path, db::Database::Mode::ReadOnly);
        // The second argument is placed straight after "from", so callers can add a condition to
        // it, as in "socios where slicencia = 'NUEVO'".
        return d.openRecordset(u"select count(*) as n from "_s + table).value(0).toLongLong();
    }

    // Holds the saved folders, and is deleted with its contents when the fixture goes.
    QTemporaryDir saved_;
};

TEST_F(CrashConsistency, YearCloseIsWholeOrNotAtAllAndFinishesWhenRunAgain) {
    for (int moment : kMoments) {
        const QString when = u"killed after %1 us"_s.arg(moment);
        restore(u"inicial"_s);
        killDuring(u"cierre"_s, moment);
        expectEveryDatabaseWhole(when);
        // The old season must keep its pigeons, however far the close got.
        EXPECT_EQ(rows(dato(u"Pal24.mdb"_s), u"paloma"_s), 300) << when.toStdString();
        // confano decides which side of the close the kill fell on: 2025 means done, 2024 means
        // that the close still has to be run.
        const bool moved = confano() == u"2025"_s;
        const bool unfinished = QFile::exists(dato(u"Pal25.mdb.cierre"_s));
        if (moved) {
            // The new season starts without pigeons, so a row here would mean confano moved before
            // the new file was ready.
            EXPECT_EQ(rows(dato(u"Pal25.mdb"_s), u"paloma"_s), 0) << when.toStdString();
        } else {
            EXPECT_EQ(confano(), u"2024"_s) << when.toStdString();
            // Either no new season, or one the next close finishes.
            EXPECT_TRUE(!QFile::exists(dato(u"Pal25.mdb"_s)) || unfinished) << when.toStdString();
            // A member entered in the working season before the close is
            // run again goes into the new season too.
            db::Database::open(dato(u"Pal24.mdb"_s))
                .execute(u"INSERT INTO socios (slicencia, sclub) VALUES ('NUEVO', '0101')"_s);
            unfinishedYearCloses(state());
            expectYearCloseDialogs(dialogs());
            EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done)
                << when.toStdString();
            // Lets go of the season file the state holds, as the next round deletes the folder and
            // copies it back.
            state().dbPal.close();
        }
        EXPECT_EQ(confano(), u"2025"_s) << when.toStdString();
        EXPECT_EQ(rows(dato(u"Pal25.mdb"_s), u"paloma"_s), 0) << when.toStdString();
        // 300 members come from SetUp(). NUEVO is added just in the rounds where the close had not
        // taken effect, and the repeated close must carry it over, which makes 301.
        EXPECT_EQ(rows(dato(u"Pal25.mdb"_s), u"socios"_s), moved ? 300 : 301) << when.toStdString();
    }
}

TEST_F(CrashConsistency, ABackupCutShortNeverLooksWholeAndTheNextOneIs) {
    for (int moment : kMoments) {
        const QString when = u"killed after %1 us"_s.arg(moment);
        restore(u"inicial"_s);
        killDuring(u"copia"_s, moment);
        expectEveryDatabaseWhole(when);
        // The name the child's backup uses for kDay.
        const QString day = programFolder() + u"/Copia/15122026"_s;
        if (QFileInfo::exists(day)) {
            // A folder with the day's name holds the whole copy.
            EXPECT_EQ(rows(day + u"/Datos/Pal24.mdb"_s, u"paloma"_s), 300) << when.toStdString();
            EXPECT_TRUE(QFile::exists(day + u"/Datos/Config.mdb"_s)) << when.toStdString();
        }
        // Run for the same day with the same arguments, so it meets whatever the killed backup
        // left, be it nothing, a part or the whole copy.
        Backup backup(state(), u'C', u"24"_s);
        EXPECT_TRUE(backup.run(kDay).failed.isEmpty()) << when.toStdString();
        EXPECT_EQ(rows(day + u"/Datos/Pal24.mdb"_s, u"paloma"_s), 300) << when.toStdString();
        // A complete backup may leave nothing under the .parcial name beside the day's folder.
        EXPECT_FALSE(QFileInfo::exists(day + u".parcial"_s)) << when.toStdString();
    }
}

TEST_F(CrashConsistency, AYearCloseResumedMakesTheNewSeasonAgainFromTheWorkingOne) {
    // Left as a kill after the new season took its name, before confano
    // moved, leaves it.
    expectYearCloseDialogs(dialogs());
    // A real close is run to its end and its last steps are then undone by hand, which gives this
    // state with certainty; a timed kill would hit it only by luck.
    ASSERT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done);
    state().dbPal.close();
    // With the database closed and the recordset dropped, the state no longer holds the files that
    // are edited and copied next.
    state().rsConfig = db::Recordset();
    db::Database::open(dato(u"Config.mdb"_s)).execute(u"UPDATE config SET confano = '2024'"_s);
    {
        // The mark carries the four bytes at offset 24 of the new season as eight hex digits:
        // bytes 00 00 00 07 would be written as 00000007. The block ends before keep(), so both
        // files are closed and the mark is written out when the folder is copied.
        QFile mark(dato(u"Pal25.mdb.cierre"_s));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        QFile made(dato(u"Pal25.mdb"_s));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly) && made.seek(24));
        mark.write(made.read(4).toHex());
    }
    keep(u"cortado"_s);
    // The two cases end differently. A new season not written to since the mark is made again, so
    // it gains NUEVO from the working one. One already in use is kept as it is, so EN25 survives
    // and NUEVO is not carried over.
    for (const bool used : {false, true}) {
        const QString when = used ? u"new season used"_s : u"new season not used"_s;
        restore(u"cortado"_s);
        // Members entered in the working season meanwhile.
        db::Database::open(dato(u"Pal24.mdb"_s))
            .execute(u"INSERT INTO socios (slicencia, sclub) VALUES ('NUEVO', '0101')"_s);
        if (used) {
            // This write is what makes the new season count as used; it comes after the mark was
            // made.
            db::Database::open(dato(u"Pal25.mdb"_s))
                .execute(u"INSERT INTO socios (slicencia, sclub) VALUES ('EN25', '0101')"_s);
        }
        expectYearCloseDialogs(dialogs());
        EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done) << when.toStdString();
        state().dbPal.close();
        EXPECT_EQ(confano(), u"2025"_s) << when.toStdString();
        // The mark has to go in both cases, or a later start would still see an unfinished close.
        EXPECT_FALSE(QFile::exists(dato(u"Pal25.mdb.cierre"_s))) << when.toStdString();
        const QString pal25 = dato(u"Pal25.mdb"_s);
        EXPECT_EQ(rows(pal25, u"socios where slicencia = 'NUEVO'"_s), used ? 0 : 1)
            << when.toStdString();
        EXPECT_EQ(rows(pal25, u"socios where slicencia = 'EN25'"_s), used ? 1 : 0)
            << when.toStdString();
        EXPECT_EQ(rows(pal25, u"paloma"_s), 0) << when.toStdString();
    }
}

TEST_F(CrashConsistency, ARaceDeletionOrCodeChangeChangesTheSeasonAndTheVenueFileTogether) {
    {
        // Race rows enough for the change to take a while, and the venue's.
        db::Database pal = db::Database::open(dato(u"Pal24.mdb"_s));
        pal.begin();
        pal.execute(u"INSERT INTO concurso (cocodigo) VALUES ('01')"_s);
        for (int i = 0; i < 20000; ++i) {
            pal.execute(u"INSERT INTO coldeta (codigo, club, anilla) VALUES ('01', '0101', ?)"_s,
                        {u"24-%1"_s.arg(i)});
        }
        pal.commit();
        // The venue file needs just the one table whose rows are counted below.
        db::Database venue = db::Database::create(dato(u"Cmega.mdb"_s));
        venue.execute(u"create table pderoru (codigo text(8), anilla text(15))"_s);
        venue.begin();
        for (int i = 0; i < 2000; ++i) {
            venue.execute(u"insert into pderoru values ('01', ?)"_s, {u"24-%1"_s.arg(i)});
        }
        venue.commit();
    }
    keep(u"venue"_s);
    // Counts the rows under a code in a fixed order: race, season detail, venue. Comparing whole
    // lists catches a partial change: {1, 20000, 0} equals neither of the two lists below.
    const auto estado = [&](const QString& codigo) {
        return QList<qint64>{
            rows(dato(u"Pal24.mdb"_s), u"concurso where cocodigo = '%1'"_s.arg(codigo)),
            rows(dato(u"Pal24.mdb"_s), u"coldeta where codigo = '%1'"_s.arg(codigo)),
            rows(dato(u"Cmega.mdb"_s), u"pderoru where codigo = '%1'"_s.arg(codigo)),
        };
    };
    const QList<qint64> todas{1, 20000, 2000};
    const QList<qint64> ninguna{0, 0, 0};
    for (const QString& operation : {u"borrado"_s, u"carrera"_s}) {
        // These moments reach further than kMoments, up to 0.4 seconds, because the change has
        // over 20000 rows to go through.
        for (int moment : {0, 10000, 40000, 80000, 130000, 400000}) {
            const QString when = operation + u" killed after %1 us"_s.arg(moment);
            restore(u"venue"_s);
            killDuring(operation, moment);
            // Whatever a kill left beside the files is played back as they
            // are opened: both files then tell one outcome.
            expectEveryDatabaseWhole(when);
            const QList<qint64> antes = estado(u"01"_s);
            const QList<qint64> despues = estado(u"02"_s);
            if (operation == u"borrado"_s) {
                // A deletion has two valid outcomes, everything still there or everything gone, in
                // both files.
                EXPECT_TRUE(antes == todas || antes == ninguna) << when.toStdString();
            } else {
                // A code change must show the full counts under one code and zeros under the
                // other. Rows split between 01 and 02, or between the two files, fail.
                EXPECT_TRUE((antes == todas && despues == ninguna) ||
                            (antes == ninguna && despues == todas))
                    << when.toStdString();
            }
        }
    }
}

TEST_F(CrashConsistency, ARingRangeAndItsOwnersTotalAreStoredTogether) {
    for (int moment : kMoments) {
        const QString when = u"killed after %1 us"_s.arg(moment);
        restore(u"inicial"_s);
        killDuring(u"rangos"_s, moment);
        expectEveryDatabaseWhole(when);
        db::Database pal = db::Database::open(dato(u"Pal24.mdb"_s), db::Database::Mode::ReadOnly);
        // Every member's total is the sum of its ranges (3, as it was, without any).
        QHash<QString, qint64> sumas;
        // Adds up the stored ranges by owner, to be held against the total kept in each member's
        // own row.
        for (auto a = pal.openRecordset(u"anisoci"_s); !a.eof(); a.moveNext()) {
            sumas[a.text(u"socio"_s)] += qint64(a.number(u"cantidad"_s));
        }
        int mal = 0;
        for (auto s = pal.openRecordset(u"socios"_s); !s.eof(); s.moveNext()) {
            // A member without ranges is absent from the sums and is compared with 3. A kill
            // halfway leaves some members with ranges and others at 3, and both kinds must agree.
            // The comparison adds 1 for each mismatch, giving one result instead of 300.
            mal += qint64(s.number(u"anillas"_s)) != sumas.value(s.text(u"slicencia"_s), 3);
        }
        EXPECT_EQ(mal, 0) << when.toStdString();
    }
}

TEST_F(CrashConsistency, StartUpUpgradesCutShortAreFinishedByTheNextStart) {
    // An older configuration: the start-up adds its columns one by one.
    QFile::remove(dato(u"Config.mdb"_s));
    OldLayout old;
    // These five are the columns looked for again after the restart, so the two lists have to stay
    // the same.
    for (const char16_t* column : {u"tipedos", u"tipecom", u"rutat", u"letral", u"crcs"}) {
        old.droppedColumns.append({u"config"_s, QString::fromUtf16(column)});
    }
    build(dato(u"Config.mdb"_s), olderLayout(shipped(u"Config"_s), old));
    // Gives the starting values a row to go into, so the kill can also fall between adding a
    // column and filling it.
    db::Database::open(dato(u"Config.mdb"_s))
        .execute(u"INSERT INTO config (confano, comunidad) VALUES ('2024', 'Kordia')"_s);
    keep(u"antigua"_s);
    for (int moment : kMoments) {
        const QString when = u"killed after %1 us"_s.arg(moment);
        restore(u"antigua"_s);
        killDuring(u"inicio"_s, moment);
        expectEveryDatabaseWhole(when);
        // The second start runs here to its end, on the files as the child left them.
        runStartupUpgrades(state());
        for (const char16_t* column : {u"tipedos", u"tipecom", u"rutat", u"letral", u"crcs"}) {
            EXPECT_NE(stored(dato(u"Config.mdb"_s), u"config"_s, QString::fromUtf16(column)).size,
                      -1)
                << when.toStdString();
        }
        // Neither the interrupted start nor the repeated one may add or lose a row.
        EXPECT_EQ(rows(dato(u"Config.mdb"_s), u"config"_s), 1) << when.toStdString();
        EXPECT_EQ(rows(dato(u"Pal24.mdb"_s), u"paloma"_s), 300) << when.toStdString();
    }
}

TEST_F(CrashConsistency, AClubCodeChangeMovesEveryRowOrNone) {
    {
        // Race rows enough for the change to take a while.
        db::Database pal = db::Database::open(dato(u"Pal24.mdb"_s));
        pal.begin();
        for (int i = 0; i < 20000; ++i) {
            pal.execute(u"INSERT INTO coldeta (codigo, club, anilla) VALUES ('01', '0101', ?)"_s,
                        {u"24-%1"_s.arg(i)});
        }
        pal.commit();
    }
    keep(u"carrera"_s);
    const QString pal = dato(u"Pal24.mdb"_s);
    // The club's code is stored under a different column name in three of these tables, and club
    // and coldeta hold it as ccodigo and club. The counts come in the order club, members,
    // pigeons, race detail.
    const auto con = [&](const QString& codigo) {
        return QList<qint64>{
            rows(pal, u"club where ccodigo = '%1'"_s.arg(codigo)),
            rows(pal, u"socios where sclub = '%1'"_s.arg(codigo)),
            rows(pal, u"paloma where pclub = '%1'"_s.arg(codigo)),
            rows(pal, u"coldeta where club = '%1'"_s.arg(codigo)),
        };
    };
    // One club, 300 members and 300 pigeons from SetUp(), and the 20000 race rows added above.
    const QList<qint64> todas{1, 300, 300, 20000};
    const QList<qint64> ninguna{0, 0, 0, 0};
    // The change takes about a tenth of a second here: killed during it, and
    // once after it.
    for (int moment : {0, 10000, 40000, 80000, 130000, 400000}) {
        const QString when = u"killed after %1 us"_s.arg(moment);
        restore(u"carrera"_s);
        killDuring(u"codigo"_s, moment);
        expectEveryDatabaseWhole(when);
        const QList<qint64> antes = con(u"0101"_s);
        const QList<qint64> despues = con(u"0202"_s);
        EXPECT_TRUE((antes == todas && despues == ninguna) ||
                    (antes == ninguna && despues == todas))
            << when.toStdString();
        // Repeated just when the kill came before the change took effect; otherwise the rows are
        // already under 0202.
        if (antes == todas) {
            db::Database d = db::Database::open(pal);
            clubs::cambiarCodigoClub(d, u"0101"_s, u"0202"_s);
        }
        // Whichever way the round went, the full counts must now stand under the new code.
        EXPECT_EQ(con(u"0202"_s), todas) << when.toStdString();
    }
}

} // namespace
