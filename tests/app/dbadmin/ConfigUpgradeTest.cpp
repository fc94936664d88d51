/*
 * Brings Config.mdb files of older layouts through the start-up upgrades and checks what is stored
 * afterwards, and does the same with Configxxx.mdb, a template that can supply the configuration.
 * A test builds the files it needs, adds rows keyed by confano, runs the whole start-up or a
 * single step, and reads the result back. The helpers open their own short-lived handle on the
 * file, so the expectations look at stored data and not at values held by the program state.
 * Expected messages have to be scripted before the call that shows them.
 */
#include "app/dbadmin/ConfigUpgrade.h"
#include "app/dbadmin/StartupUpgrades.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

// Used in both directions: oldConfig() takes these columns out and the first test expects them
// back, so a name added here is covered by both.
const QStringList kUpgradeColumns = {u"rutacorreo"_s, u"tipedos"_s, u"tipecom"_s, u"rutat"_s,
                                     u"letral"_s,     u"zczs"_s,    u"eexcel"_s,  u"rutapal"_s,
                                     u"Nombre"_s,     u"codfed"_s,  u"crcs"_s};

// Config.mdb as older releases left it: the columns the start-up adds missing.
schema::Catalogue oldConfig(const QStringList& keep = {}) {
    OldLayout old;
    for (const QString& c : kUpgradeColumns) {
        // Names in keep must be spelt exactly as in the list, since contains() compares letter
        // case. oldConfig({"tipedos"}) leaves that column and drops the other ten.
        if (!keep.contains(c)) {
            old.droppedColumns.append({u"config"_s, c});
        }
    }
    return olderLayout(shipped(u"Config"_s), old);
}

void addRows(const QString& path, const QStringList& years) {
    db::Database d = db::Database::open(path);
    for (const QString& y : years) {
        // The insert names just two columns, so a value found later in another one did not come
        // from here.
        d.execute(u"INSERT INTO config (confano, confnosist) VALUES (?, ?)"_s,
                  db::Params{y, QString(u"Club Colombófilo "_s + y)});
    }
}

QVariant value(const QString& path, const QString& column, const QString& year) {
    db::Database d = db::Database::open(path, db::Database::Mode::ReadOnly);
    // A column with nothing stored comes back as an invalid QVariant, which the tests use to tell
    // "no value" from a value.
    db::Recordset rs =
        d.openRecordset(u"select * from config where confano = ?"_s, db::Params{year});
    return rs.value(column);
}

qint64 rows(const QString& path, const QString& year) {
    db::Database d = db::Database::open(path, db::Database::Mode::ReadOnly);
    return d.openRecordset(u"select * from config where confano = ?"_s, db::Params{year})
        .recordCount();
}

class ConfigUpgrade : public UpgradeTest {
protected:
    QString config() const { return dato(u"Config.mdb"_s); }
    QString plantilla() const { return programFolder() + u"/Configxxx.mdb"_s; }
};

TEST_F(ConfigUpgrade, OldConfigurationGetsItsColumnsAndTheFirstRowItsStartingValues) {
    build(config(), oldConfig());
    // 2026 goes in before 2019 on purpose: insertion order and confano order differ, so starting
    // values found in the 2019 row show that the upgrade sorts by confano.
    addRows(config(), {u"2026"_s, u"2019"_s});
    runStartupUpgrades(state());

    for (const QString& c : kUpgradeColumns) {
        // A size of -1 is how stored() answers for a column that is not there.
        EXPECT_NE(stored(config(), u"config"_s, c).size, -1) << c.toStdString();
    }
    // The first row in confano order is the one the program reads.
    const struct {
        const char16_t* column;
        QString value;
    } expected[] = {{u"tipedos", u"S"_s},  {u"tipecom", u"N"_s},
                    {u"rutat", u"C:\\"_s}, {u"letral", u"N"_s},
                    {u"zczs", u"N"_s},     {u"eexcel", u"S"_s},
                    {u"crcs", u"N"_s},     {u"rutapal", QDir::toNativeSeparators(datos())}};
    for (const auto& e : expected) {
        const QString c = QString::fromUtf16(e.column);
        EXPECT_EQ(value(config(), c, u"2019"_s).toString(), e.value) << c.toStdString();
        // The later row must stay without values; an update lacking a row condition would fill it
        // too and fail here.
        EXPECT_FALSE(value(config(), c, u"2026"_s).isValid()) << c.toStdString();
    }
    // rutacorreo is added without a starting value, unlike the columns in the table above.
    EXPECT_FALSE(value(config(), u"rutacorreo"_s, u"2019"_s).isValid());

    // Empties the statement log, so that what is taken after the second start belongs to that
    // start alone. An upgraded file must need no further statement.
    takeStatements();
    runStartupUpgrades(state());
    EXPECT_EQ(takeStatements(), QStringList());
    // It holds the password hash: readable by its owner only.
    EXPECT_EQ(QFile::permissions(config()) & 0x0077, QFileDevice::Permissions());
}

TEST_F(ConfigUpgrade, EmptyTableGetsTheColumnsButNoRow) {
    build(config(), oldConfig());
    // There is no row to receive the starting values. The columns must still be added, and no row
    // may be made up to hold the values.
    runStartupUpgrades(state());
    EXPECT_NE(stored(config(), u"config"_s, u"crcs"_s).size, -1);
    db::Database d = db::Database::open(config(), db::Database::Mode::ReadOnly);
    EXPECT_EQ(d.openRecordset(u"config"_s).recordCount(), 0);
}

TEST_F(ConfigUpgrade, AnUpgradeCutShortAfterItsFirstColumnIsFinishedByTheNextStart) {
    // Keeping tipedos imitates a run that ended after adding that column and before storing its
    // value.
    build(config(), oldConfig({u"tipedos"_s}));
    addRows(config(), {u"2019"_s});
    ActualizarConfig(state());
    EXPECT_EQ(stored(config(), u"config"_s, u"tipecom"_s).size, 1);
    EXPECT_EQ(stored(config(), u"config"_s, u"rutat"_s).size, 50);
    // Values follow the columns added in this run: tipecom and rutat were missing and get theirs,
    // while tipedos was already there and stays empty.
    EXPECT_EQ(value(config(), u"tipecom"_s, u"2019"_s).toString(), u"N"_s);
    EXPECT_EQ(value(config(), u"rutat"_s, u"2019"_s).toString(), u"C:\\"_s);
    EXPECT_FALSE(value(config(), u"tipedos"_s, u"2019"_s).isValid()); // not added now
}

TEST_F(ConfigUpgrade, TemplateNeverReplacesAStoredConfiguration) {
    build(config(), shipped(u"Config"_s));
    addRows(config(), {u"2024"_s});
    build(plantilla(), shipped(u"Config"_s));
    // The first start finds the template, the second finds it gone. The stored 2024 row has to
    // survive both, and the 2026 row that a reset would write must not appear.
    for (int start = 0; start < 2; ++start) {
        runStartupUpgrades(state());
        EXPECT_EQ(rows(config(), u"2024"_s), 1);
        EXPECT_EQ(rows(config(), u"2026"_s), 0);
    }
    EXPECT_FALSE(QFile::exists(plantilla())); // spent
}

TEST_F(ConfigUpgrade, TemplateResetsTheFirstRowOfAnEmptyConfiguration) {
    // The three columns kept here already exist, so the column upgrade gives them no value; what
    // is found in them below comes from the template reset.
    build(config(), oldConfig({u"tipedos"_s, u"tipecom"_s, u"rutat"_s}));
    build(plantilla(), shipped(u"Config"_s));
    runStartupUpgrades(state());
    EXPECT_FALSE(QFile::exists(plantilla()));
    EXPECT_EQ(rows(config(), u"2026"_s), 1);
    const struct {
        const char16_t* column;
        QVariant value;
    } reset[] = {{u"confnosist", u"Club"_s}, {u"confutm", true},    {u"confpapel", u"General"_s},
                 {u"confsalto", u"30"_s},    {u"confdesE", u"D"_s}, {u"pais", u"ESP"_s},
                 {u"tipedos", u"S"_s},       {u"tipecom", u"N"_s},  {u"rutat", u"C:\\"_s},
                 {u"comunidad", u""_s},      {u"confdes1", u""_s}};
    for (const auto& r : reset) {
        // Compared as QVariants and not as text, because the expected values include a boolean.
        EXPECT_EQ(value(config(), QString::fromUtf16(r.column), u"2026"_s), r.value)
            << QString::fromUtf16(r.column).toStdString();
    }
    // crcs was dropped from the old layout, so one start has both reset the row and completed the
    // columns.
    EXPECT_NE(stored(config(), u"config"_s, u"crcs"_s).size, -1);
}

TEST_F(ConfigUpgrade, ADamagedTemplateIsRefusedNamingIt) {
    // The part shared by both refusals; the reason and the closing bracket are appended where each
    // message is scripted.
    const QString damaged = u"La plantilla Configxxx.mdb está dañada y no se ha usado ("_s;
    // Empty, as an interrupted copy leaves it, or not a database at all.
    for (const QByteArray& bytes : {QByteArray(), QByteArray(4096, 'x')}) {
        // WriteOnly truncates, so the second round replaces the empty file of the first with its
        // 4096 bytes.
        QFile f(plantilla());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        dialogs()
            .expectMessage(damaged + u"Formato de base de datos no reconocido '"_s + plantilla() +
                           u"'.)."_s)
            .icon(ui::Icon::Exclamation);
        EXPECT_FALSE(AplicarPlantillaConfig(state()));
        EXPECT_FALSE(QFile::exists(config()));
        EXPECT_TRUE(QFile::exists(plantilla())); // kept for a start after it is mended
        // A message is shown once per run. Both rounds expect the same text, so without forgetting
        // the first report the second would stay silent.
        state().probe.reported.clear();
    }
    // A template without its table, the same.
    QFile::remove(plantilla());
    // This one opens as a database, so the refusal has to come from looking for the table and not
    // from the file format.
    build(plantilla(), QStringList{u"CREATE TABLE otra (x text(1))"_s});
    dialogs().expectMessage(damaged + u"le falta la tabla config)."_s).icon(ui::Icon::Exclamation);
    EXPECT_FALSE(AplicarPlantillaConfig(state()));
    EXPECT_FALSE(QFile::exists(config()));
}

TEST_F(ConfigUpgrade, TemplateWithEmptyTableGetsOneResetRow) {
    build(plantilla(), shipped(u"Config"_s));
    EXPECT_TRUE(AplicarPlantillaConfig(state()));
    db::Database d = db::Database::open(config(), db::Database::Mode::ReadOnly);
    db::Recordset rs = d.openRecordset(u"config"_s);
    // Asserted, since the reads below need a current row.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(u"confano"_s), u"2026"_s);
    EXPECT_FALSE(rs.value(u"federacion"_s).isValid());
}

TEST_F(ConfigUpgrade, TemplateThatCannotBeCopiedIsKeptAndNothingIsReset) {
    // A folder where the configuration should be: no copy can replace it.
    QDir(datos()).mkdir(u"Config.mdb"_s);
    build(plantilla(), shipped(u"Config"_s));
    // Scripted once for two calls: the second must fail again but without showing the message.
    dialogs().expectMessage(u"Copia de Configxxx.mdb incorrecta"_s).icon(ui::Icon::None);
    EXPECT_FALSE(AplicarPlantillaConfig(state()));
    EXPECT_FALSE(AplicarPlantillaConfig(state())); // reported once per run
    EXPECT_TRUE(QFile::exists(plantilla()));
    EXPECT_TRUE(QFileInfo(config()).isDir());
}

} // namespace
