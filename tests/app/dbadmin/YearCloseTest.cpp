#include "app/dbadmin/YearClose.h"
#include "core/InstallSettings.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

qint64 count(const QString& path, const QString& sql) {
    db::Database d = db::Database::open(path, db::Database::Mode::ReadOnly);
    db::Recordset rs = d.openRecordset(sql);
    return static_cast<qint64>(rs.number(rs.fields().first().name));
}

// Indexes of `table` whose first column is `column`.
int indexesOn(const QString& path, const char* table, const char* column) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT count(*) FROM sqlite_schema i, pragma_index_info(i.name) c "
                       "WHERE i.type = 'index' AND i.tbl_name = ? AND c.seqno = 0 AND c.name = ?",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 2, column, -1, SQLITE_STATIC);
    const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class YearCloseTest : public UpgradeTest {
protected:
    void SetUp() override {
        OldLayout old;
        if (withoutCrclub_) {
            old.droppedTables = {u"crclub"_s};
        }
        build(pal24(), olderLayout(shipped(u"Pal"_s), old));
        db::Database d = db::Database::open(pal24());
        const QStringList rows = {u"INSERT INTO club (ccodigo, anillas) VALUES ('0101', 40)"_s,
                                  u"INSERT INTO socios (slicencia, anillas) VALUES ('1', 3)"_s,
                                  u"INSERT INTO socios (slicencia, anillas) VALUES ('2', 4)"_s,
                                  u"INSERT INTO paloma (panilla) VALUES ('24-1')"_s,
                                  u"INSERT INTO aniclub (club) VALUES ('0101')"_s,
                                  u"INSERT INTO anisoci (socio) VALUES ('1')"_s,
                                  u"INSERT INTO anifed (club) VALUES ('0101')"_s,
                                  u"INSERT INTO concurso (cocodigo) VALUES ('V1')"_s,
                                  u"INSERT INTO coldeta (codigo, anilla) VALUES ('V1', '24-1')"_s,
                                  u"INSERT INTO cesta (codigo) VALUES ('V1')"_s,
                                  u"INSERT INTO palclub (pcccodigo) VALUES ('V1')"_s,
                                  u"INSERT INTO camptos (nv) VALUES ('10')"_s,
                                  u"INSERT INTO eterritorial (licencia) VALUES ('1')"_s};
        for (const QString& r : rows) {
            d.execute(r);
        }
        if (!withoutCrclub_) {
            d.execute(u"INSERT INTO crclub (club) VALUES ('0101')"_s);
        }
        d.close();
        build(dato(u"Config.mdb"_s), shipped(u"Config"_s));
        db::Database::open(dato(u"Config.mdb"_s))
            .execute(u"INSERT INTO config (confano) VALUES ('2024')"_s);
    }
    QString pal24() const { return dato(u"Pal24.mdb"_s); }
    QString pal25() const { return dato(u"Pal25.mdb"_s); }
    QString confano() {
        db::Database d = db::Database::open(dato(u"Config.mdb"_s), db::Database::Mode::ReadOnly);
        return d.openRecordset(u"config"_s).text(u"confano"_s);
    }
    void expectStart(ui::Answer backup = ui::Answer::No) {
        dialogs()
            .expectMessage(u"Quiere Hacer una Copia de Seguridad"_s, backup)
            .title(u"Atención"_s);
        dialogs()
            .expectMessage(u"¿Deseas Empezar el Cierre Ahora?"_s, ui::Answer::Yes)
            .title(u"Pregunta"_s);
    }
    void expectDone() {
        dialogs().expectMessage(u"El Cierre se ha efectuado Correctamente"_s).title(u"Aviso"_s);
        dialogs().expectMessage(u"Puedes cerrar todas las Ventanas"_s).title(u"Aviso"_s);
    }
    bool withoutCrclub_ = false;
};

TEST_F(YearCloseTest, ClubInstallationOpensTheNextSeasonEmptiedOfTheClosedOne) {
    const QByteArray before = digest(pal24());
    bool backupShown = false;
    expectStart(ui::Answer::Yes);
    expectDone();
    EXPECT_EQ(YearClose(state(), 2024, [&] { backupShown = true; }).run(),
              YearClose::Outcome::Done);
    EXPECT_TRUE(backupShown);

    EXPECT_EQ(confano(), u"2025"_s);
    EXPECT_EQ(digest(pal24()), before); // the closed season is only read
    EXPECT_EQ(count(pal25(), u"SELECT Sum(anillas) FROM club"_s), 0);
    EXPECT_EQ(count(pal25(), u"SELECT Count(*) FROM socios"_s), 2);
    EXPECT_EQ(count(pal25(), u"SELECT Sum(anillas) FROM socios"_s), 0);
    for (const char16_t* emptied : {u"paloma", u"aniclub", u"anisoci", u"anifed", u"concurso",
                                    u"coldeta", u"cesta", u"palclub", u"crclub"}) {
        EXPECT_EQ(count(pal25(), u"SELECT Count(*) FROM "_s + QString::fromUtf16(emptied)), 0)
            << QString::fromUtf16(emptied).toStdString();
    }
    EXPECT_EQ(count(pal25(), u"SELECT Count(*) FROM camptos"_s), 1);
    EXPECT_EQ(count(pal25(), u"SELECT Count(*) FROM eterritorial"_s), 1);
    // The new season's start-up orders come with it.
    EXPECT_EQ(indexesOn(pal25(), "socios", "slicencia"), 1);
    EXPECT_EQ(indexesOn(pal25(), "paloma", "panilla"), 1);
    EXPECT_EQ(indexesOn(pal25(), "coldeta", "codigo"), 1);

    // The season slot stands on the new season until the next activation.
    EXPECT_EQ(QFileInfo(state().dbPal.path()).fileName(), u"Pal25.mdb"_s);
    EXPECT_EQ(state().rsSocios.recordCount(), 2);
    EXPECT_EQ(state().rsPaloma.recordCount(), 0);
}

TEST_F(YearCloseTest, EmptyClubsOrMembersKeepTheirRingRanges) {
    db::Database d = db::Database::open(pal24());
    d.execute(u"DELETE FROM club"_s);
    d.execute(u"DELETE FROM socios"_s);
    d.close();
    expectStart();
    expectDone();
    EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done);
    for (const char16_t* kept : {u"aniclub", u"anifed", u"anisoci"}) {
        EXPECT_EQ(count(pal25(), u"SELECT Count(*) FROM "_s + QString::fromUtf16(kept)), 1)
            << QString::fromUtf16(kept).toStdString();
    }
}

TEST_F(YearCloseTest, TheConfigurationRowInUseGetsTheNewSeason) {
    // Two rows: the one the program stands on is the one that changes.
    db::Database config = db::Database::open(dato(u"Config.mdb"_s));
    config.execute(u"INSERT INTO config (confano) VALUES ('2019')"_s);
    state().rsConfig = config.openRecordset(u"select * from config"_s);
    ASSERT_EQ(state().rsConfig.text(u"confano"_s), u"2024"_s);
    expectStart();
    expectDone();
    EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done);
    EXPECT_EQ(count(dato(u"Config.mdb"_s), u"SELECT Count(*) FROM config WHERE confano = '2025'"_s),
              1);
    EXPECT_EQ(count(dato(u"Config.mdb"_s), u"SELECT Count(*) FROM config WHERE confano = '2019'"_s),
              1);
}

TEST_F(YearCloseTest, SeasonNinetyNineClosesIntoTwoThousandOneHundred) {
    ASSERT_TRUE(QFile::copy(pal24(), dato(u"Pal99.mdb"_s)));
    expectStart();
    expectDone();
    EXPECT_EQ(YearClose(state(), 2099).run(), YearClose::Outcome::Done);
    EXPECT_TRUE(QFile::exists(dato(u"Pal00.mdb"_s)));
    EXPECT_FALSE(QFile::exists(dato(u"Pal100.mdb"_s)));
    EXPECT_EQ(confano(), u"2100"_s);
}

TEST_F(YearCloseTest, ExistingNextSeasonIsLeftAlone) {
    build(pal25(), QStringList{u"CREATE TABLE socios (slicencia text(10))"_s});
    const QByteArray before = digest(pal25());
    expectStart();
    dialogs().expectMessage(u"El Año está ya creado"_s).icon(ui::Icon::Information);
    EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::AlreadyThere);
    EXPECT_EQ(digest(pal25()), before);
    EXPECT_EQ(confano(), u"2024"_s);
}

TEST_F(YearCloseTest, ACloseCutShortIsRecognisedAndFinishedByRunningItAgain) {
    // Cut short after the new season took its name, before confano moved.
    expectStart();
    expectDone();
    ASSERT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done);
    db::Database::open(dato(u"Config.mdb"_s)).execute(u"UPDATE config SET confano = '2024'"_s);
    QFile(pal25() + u".cierre"_s).open(QIODevice::WriteOnly);
    EXPECT_EQ(unfinishedYearCloses(state()), QStringList{u"Pal25.mdb"_s});
    expectStart();
    expectDone();
    EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done);
    EXPECT_EQ(confano(), u"2025"_s);
    EXPECT_EQ(count(pal25(), u"SELECT Count(*) FROM paloma"_s), 0);
    EXPECT_TRUE(unfinishedYearCloses(state()).isEmpty());

    // Cut short before: the half-made copy and its mark are cleared.
    QFile::remove(pal25());
    QFile(pal25() + u".partial"_s).open(QIODevice::WriteOnly);
    QFile(pal25() + u".cierre"_s).open(QIODevice::WriteOnly);
    EXPECT_TRUE(unfinishedYearCloses(state()).isEmpty());
    EXPECT_FALSE(QFile::exists(pal25() + u".partial"_s));
    EXPECT_FALSE(QFile::exists(pal25() + u".cierre"_s));
}

TEST_F(YearCloseTest, NoToStartingChangesNothing) {
    dialogs().expectMessage(u"Quiere Hacer una Copia de Seguridad"_s, ui::Answer::No);
    dialogs().expectMessage(u"¿Deseas Empezar el Cierre Ahora?"_s, ui::Answer::No);
    EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Cancelled);
    EXPECT_FALSE(QFile::exists(pal25()));
}

TEST_F(YearCloseTest, FederationChoosesWhetherTheMembersGo) {
    state().settings().setText(Setting::TipoInstalacion, u"Federación"_s);
    for (const auto& [answer, members] :
         {std::pair{ui::Answer::Yes, 0}, std::pair{ui::Answer::No, 2}}) {
        QFile::remove(pal25());
        expectStart();
        dialogs().expectMessage(u"¿Desea Borrar los Socio?"_s, answer).title(u"Atención"_s);
        expectDone();
        EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done);
        EXPECT_EQ(count(pal25(), u"SELECT Count(*) FROM socios"_s), members);
    }
}

class YearCloseFailing : public YearCloseTest {
protected:
    YearCloseFailing() { withoutCrclub_ = true; }
};

TEST_F(YearCloseFailing, FailureHalfWayLeavesNoNewSeasonAndKeepsTheWorkingOne) {
    expectStart();
    dialogs().expectMessage(u"El Cierre se ha efectuado Incorrectamente"_s).title(u"Aviso"_s);
    EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Failed);
    EXPECT_FALSE(QFile::exists(pal25()));
    EXPECT_EQ(confano(), u"2024"_s);

    // Once the season is mended, the close simply runs again.
    db::Database::open(pal24()).execute(u"CREATE TABLE crclub (club text(4))"_s);
    expectStart();
    expectDone();
    EXPECT_EQ(YearClose(state(), 2024).run(), YearClose::Outcome::Done);
    EXPECT_EQ(confano(), u"2025"_s);
}

TEST(YearCloseSeason, NextSeasonComesFromTheFourDigitYear) {
    EXPECT_EQ(YearClose::nextSeasonDigits(2024), u"25"_s);
    EXPECT_EQ(YearClose::nextSeasonDigits(2008), u"09"_s);
    EXPECT_EQ(YearClose::nextSeasonDigits(2009), u"10"_s);
    EXPECT_EQ(YearClose::nextSeasonDigits(2099), u"00"_s);
}

} // namespace
