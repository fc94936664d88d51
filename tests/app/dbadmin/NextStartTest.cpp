// What the start-up's passes found is kept between runs of the program: the
// next start does not open a file no one has changed since, and looks again
// at one that changed or that another build of the program looked at.
#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/StartupUpgrades.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

class NextStart : public UpgradeTest {
protected:
    NextStart() {
        keepPassStampsIn(state(), cache());
        build(reloj(), QStringList{u"CREATE TABLE reltipe (tclub text(4))"_s});
        runStartupUpgrades(state());
    }
    QString cache() const { return programFolder() + u"/cache/pasadas.txt"_s; }
    QString reloj() const { return dato(u"Reloj.mdb"_s); }

    // Another run of the program on the same folder: its statements, and
    // whether its pass over the clock registry opened the file.
    struct Run {
        QStringList statements;
        bool opened = false;
    };
    Run start() {
        Run run;
        ProgramState next(programFolder(), state().services);
        keepPassStampsIn(next, cache());
        next.probe.statementLog = [&run](const QString&, const QString& statement) {
            run.statements << statement;
        };
        runStartupUpgrades(next);
        run.opened = next.probe.passStamps.contains(u"reloj|"_s + reloj());
        return run;
    }
};

TEST_F(NextStart, UnchangedFilesAreNotOpenedAndAChangedOneIsLookedAtAgain) {
    ASSERT_TRUE(hasTable(reloj(), u"rtipec"_s));
    const Run quiet = start();
    EXPECT_FALSE(quiet.opened);
    EXPECT_EQ(quiet.statements, QStringList());

    // Another copy (or an older program) takes a table out meanwhile.
    db::Database::open(reloj(), db::Database::Mode::ReadWrite).execute(u"DROP TABLE rtipec"_s);
    const Run changed = start();
    EXPECT_TRUE(changed.opened);
    EXPECT_TRUE(hasTable(reloj(), u"rtipec"_s));
    EXPECT_FALSE(start().opened);
}

TEST_F(NextStart, WhatAnotherBuildKeptOrAnUnreadableCacheIsNotTrusted) {
    QFile file(cache());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray kept = file.readAll();
    file.close();
    kept.replace(0, kept.indexOf('\n'), "pasadas 1 2");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept);
    file.close();
    EXPECT_TRUE(start().opened);
    EXPECT_FALSE(start().opened); // written again by this build

    ASSERT_TRUE(QFile::remove(cache()));
    ASSERT_TRUE(QFile(cache()).open(QIODevice::WriteOnly)); // empty
    EXPECT_TRUE(start().opened);
}

} // namespace
