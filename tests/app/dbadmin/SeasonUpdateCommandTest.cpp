#include "app/dbadmin/SeasonUpdateCommand.h"
#include "app/dbadmin/StartupUpgrades.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

class SeasonUpdateCommand : public UpgradeTest {
protected:
    void season(const QString& yy, const QString& socio = u"socio"_s) {
        build(dato(u"Pal"_s + yy + u".mdb"_s),
              QStringList{u"CREATE TABLE aniclub (adesde text(11))"_s,
                          u"CREATE TABLE anisoci (%1 text(5))"_s.arg(socio),
                          u"CREATE TABLE camptos (nv text(2))"_s,
                          u"CREATE TABLE club (ccodigo text(4))"_s,
                          u"CREATE TABLE coldeta (codigo text(8))"_s});
    }
    void expectClosingMessage() {
        dialogs()
            .expectMessage(u"Las Bases de Datos han sido Actualizada"_s)
            .icon(ui::Icon::Information)
            .title(u"Aviso"_s);
    }
};

TEST_F(SeasonUpdateCommand, FirstListedSeasonGetsTheRingRangeColumnsAndOthersTheirOwnRules) {
    for (const char16_t* yy : {u"23", u"24", u"25", u"26"}) {
        season(QString::fromUtf16(yy));
    }
    expectClosingMessage();
    ActualizarBasesDatos(state());

    const QString pal23 = dato(u"Pal23.mdb"_s);
    EXPECT_EQ(columnNames(pal23, u"aniclub"_s),
              (QStringList{u"adesde"_s, u"club"_s, u"cantidad"_s, u"ahasta"_s}));
    EXPECT_EQ(stored(pal23, u"aniclub"_s, u"club"_s).size, 4);
    EXPECT_EQ(stored(pal23, u"anisoci"_s, u"socio"_s).size, 10);
    EXPECT_EQ(columnNames(pal23, u"camptos"_s),
              (QStringList{u"nv"_s, u"uvmf"_s, u"nvuelos"_s, u"csega"_s, u"npa"_s, u"rpa"_s,
                           u"c13"_s, u"c14"_s}));
    EXPECT_EQ(columnNames(pal23, u"club"_s), (QStringList{u"ccodigo"_s, u"letral"_s}));
    for (const char16_t* yy : {u"23", u"24", u"25"}) {
        EXPECT_EQ(columnNames(dato(u"Pal"_s + QString::fromUtf16(yy) + u".mdb"_s), u"coldeta"_s),
                  (QStringList{u"codigo"_s, u"grupon"_s, u"grupor"_s, u"grupos"_s}));
    }
    // A zone and two group letters fit the group keys.
    EXPECT_EQ(stored(pal23, u"coldeta"_s, u"grupon"_s).size, 3);
    const QString pal26 = dato(u"Pal26.mdb"_s);
    EXPECT_EQ(columnNames(pal26, u"camptos"_s), (QStringList{u"nv"_s, u"uvmf"_s}));
    EXPECT_EQ(columnNames(pal26, u"coldeta"_s), QStringList{u"codigo"_s});
    EXPECT_EQ(columnNames(pal26, u"aniclub"_s), QStringList{u"adesde"_s});

    takeStatements();
    expectClosingMessage();
    ActualizarBasesDatos(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(SeasonUpdateCommand, OlderSeasonNotListedFirstIsLeftAndTheWorkingSeasonStaysOpen) {
    for (const char16_t* yy : {u"20", u"22", u"26"}) {
        season(QString::fromUtf16(yy));
    }
    state().dbPal = db::Database::open(dato(u"Pal26.mdb"_s));
    expectClosingMessage();
    ActualizarBasesDatos(state());
    EXPECT_EQ(columnNames(dato(u"Pal20.mdb"_s), u"club"_s),
              (QStringList{u"ccodigo"_s, u"letral"_s}));
    const QString pal22 = dato(u"Pal22.mdb"_s);
    for (const char16_t* table : {u"aniclub", u"camptos", u"club", u"coldeta"}) {
        EXPECT_EQ(columnNames(pal22, QString::fromUtf16(table)).size(), 1);
    }
    EXPECT_EQ(stored(pal22, u"anisoci"_s, u"socio"_s).size, 5);
    ASSERT_TRUE(state().dbPal.isOpen());
    EXPECT_EQ(QFileInfo(state().dbPal.path()).fileName(), u"Pal26.mdb"_s);
}

TEST_F(SeasonUpdateCommand, MemberRingRangeStoredAsSocioWithACapitalIsNotWidened) {
    season(u"26"_s, u"Socio"_s);
    expectClosingMessage();
    ActualizarBasesDatos(state());
    EXPECT_EQ(stored(dato(u"Pal26.mdb"_s), u"anisoci"_s, u"socio"_s).size, 5);
}

TEST_F(SeasonUpdateCommand, NoSeasonDatabaseStillEndsWithItsMessage) {
    expectClosingMessage();
    ActualizarBasesDatos(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

// Every database a federation installation ships, at the current layout:
// the start-up runs after every window that closes, so its probes must stay
// cheap on files that need nothing.
TEST_F(SeasonUpdateCommand, StartupOnACurrentInstallationIsQuickAndRunsNoStatement) {
    for (const char16_t* name : {u"Config", u"Reloj", u"Informe", u"Campna", u"Campre"}) {
        const QString n = QString::fromUtf16(name);
        build(dato(n + u".mdb"_s), shipped(n));
    }
    for (const char16_t* yy : {u"24", u"25", u"26"}) {
        build(dato(u"Pal"_s + QString::fromUtf16(yy) + u".mdb"_s), shipped(u"Pal"_s));
    }
    // The best of three runs, so a machine busy with other tests does not
    // decide the figure.
    qint64 ms = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        runStartupUpgrades(state());
        ms = std::min(ms, timer.elapsed());
        EXPECT_EQ(takeStatements(), QStringList());
    }
    std::printf("start-up schema pass on a current installation: %lld ms\n",
                static_cast<long long>(ms));
    EXPECT_LT(ms, 300);
}

} // namespace
