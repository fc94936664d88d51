// Two copies of the program started at the same moment on a first start (a
// configuration template beside an empty configuration, or beside none): the
// configuration gets one row between them, however their steps interleave.

#include "app/dbadmin/StartupUpgrades.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/sys/RecordingProcessLauncher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/ScriptedWindowOpener.h"
#include "platform/ui/StatusText.h"
#include "platform/vb/Clock.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

constexpr const char* kFolder = "TIRSEL_TWO_STARTS_FOLDER";
constexpr const char* kName = "TIRSEL_TWO_STARTS_NAME";

// Started twice by the test below: says it is ready, waits for the word and
// runs the start-up's database work.
TEST(TwoStartsChild, StartsWhenTold) {
    const QString folder = qEnvironmentVariable(kFolder);
    if (folder.isEmpty()) {
        GTEST_SKIP() << "started only by the two-starts test";
    }
    vb::FixedClock clock(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
    ui::ScriptedDialogs dialogs(testenv::failTest);
    ui::ScriptedWindowOpener windows;
    sys::RecordingProcessLauncher processes;
    ui::StatusText status;
    Services services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.windows = &windows;
    services.processes = &processes;
    services.status = &status;
    ProgramState state(folder, services);
    QFile(folder + u"/listo-"_s + qEnvironmentVariable(kName)).open(QIODevice::WriteOnly);
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(folder + u"/ya"_s) && waited.elapsed() < 30000) {
        QThread::usleep(100);
    }
    runStartupUpgrades(state);
    dialogs.verifyDrained();
}

class TwoStarts : public UpgradeTest {
protected:
    QString config() const { return dato(u"Config.mdb"_s); }
    QString plantilla() const { return programFolder() + u"/Configxxx.mdb"_s; }

    void startBoth() {
        QFile::remove(programFolder() + u"/ya"_s);
        std::unique_ptr<QProcess> children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kFolder), programFolder());
            env.insert(QString::fromLatin1(kName), QString::number(i));
            children[i]->setProcessEnvironment(env);
            children[i]->setProcessChannelMode(QProcess::MergedChannels);
            children[i]->start(QCoreApplication::applicationFilePath(),
                               {u"--gtest_filter=TwoStartsChild.*"_s});
        }
        QElapsedTimer waited;
        waited.start();
        while (!(QFile::exists(programFolder() + u"/listo-0"_s) &&
                 QFile::exists(programFolder() + u"/listo-1"_s)) &&
               waited.elapsed() < 30000) {
            QThread::msleep(1);
        }
        QFile(programFolder() + u"/ya"_s).open(QIODevice::WriteOnly);
        for (auto& child : children) {
            ASSERT_TRUE(child->waitForFinished(60000));
            EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
        }
        for (const QString& f : {u"/ya"_s, u"/listo-0"_s, u"/listo-1"_s}) {
            QFile::remove(programFolder() + f);
        }
    }

    qint64 configRows() {
        db::Database d = db::Database::open(config(), db::Database::Mode::ReadOnly);
        return d.openRecordset(u"config"_s).recordCount();
    }
};

TEST_F(TwoStarts, OnAFirstStartTheConfigurationGetsOneRowBetweenThem) {
    for (const bool emptyConfig : {true, false}) {
        for (int round = 0; round < 12; ++round) {
            const std::string when =
                (emptyConfig ? "empty configuration, round " : "no configuration, round ") +
                std::to_string(round);
            QDir(datos()).removeRecursively();
            QDir().mkpath(datos());
            if (emptyConfig) {
                build(config(), shipped(u"Config"_s));
            }
            QFile::remove(plantilla());
            build(plantilla(), shipped(u"Config"_s));
            startBoth();
            EXPECT_EQ(configRows(), 1) << when;
            EXPECT_FALSE(QFile::exists(plantilla())) << when;
            EXPECT_EQ(QDir(datos()).entryList({u"*.partial*"_s}, QDir::Files), QStringList())
                << when;
        }
    }
}

} // namespace
