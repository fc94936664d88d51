#include "app/dbadmin/ChampionshipUpgrade.h"
#include "app/dbadmin/ReportAndClockUpgrade.h"
#include "app/dbadmin/StartupUpgrades.h"
#include "app/dbadmin/WorkDatabaseRules.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

class WorkDatabases : public UpgradeTest {};

TEST_F(WorkDatabases, ClockRegistryGetsOnlyTheTableItLacks) {
    build(dato(u"Reloj.mdb"_s), QStringList{u"CREATE TABLE rderoru (club text(4), otra long)"_s});
    CrearTablasReloj(state());
    EXPECT_EQ(columnNames(dato(u"Reloj.mdb"_s), u"rderoru"_s), (QStringList{u"club"_s, u"otra"_s}));
    EXPECT_EQ(columnNames(dato(u"Reloj.mdb"_s), u"rtipec"_s),
              (QStringList{u"club"_s, u"rutatc"_s}));
    EXPECT_EQ(stored(dato(u"Reloj.mdb"_s), u"rtipec"_s, u"rutatc"_s).size, 150);
}

TEST_F(WorkDatabases, ClockRegistryTablesAreCreatedOnceThenNothing) {
    build(dato(u"Reloj.mdb"_s), QStringList{u"CREATE TABLE reltipe (tclub text(4))"_s});
    CrearTablasReloj(state());
    for (const auto& [tabla, ruta] :
         {std::pair{u"rderoru"_s, u"rutau"_s}, {u"rtipec"_s, u"rutatc"_s}}) {
        EXPECT_EQ(columnNames(dato(u"Reloj.mdb"_s), tabla), (QStringList{u"club"_s, ruta}));
        EXPECT_EQ(stored(dato(u"Reloj.mdb"_s), tabla, u"club"_s).size, 4);
        EXPECT_EQ(stored(dato(u"Reloj.mdb"_s), tabla, ruta).size, 150);
    }
    takeStatements();
    CrearTablasReloj(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(WorkDatabases, MissingFilesAreLeftMissingWithoutAWord) {
    runStartupUpgrades(state());
    EXPECT_TRUE(QDir(datos()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(WorkDatabases, InvoiceTableIsCreatedWithEveryColumnThePrintingWrites) {
    build(dato(u"Informe.mdb"_s), olderLayout(shipped(u"Informe"_s), {{u"factura"_s}, {}, {}, {}}));
    CrearTablaFactura(state());
    const schema::Catalogue informe = shipped(u"Informe"_s);
    const schema::Table* want = informe.table(u"factura"_s);
    ASSERT_NE(want, nullptr);
    const QStringList got = columnNames(dato(u"Informe.mdb"_s), u"factura"_s);
    ASSERT_EQ(got.size(), want->columns.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i], want->columns[i].name);
        EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"factura"_s, got[i]).size, want->columns[i].size);
    }
    takeStatements();
    CrearTablaFactura(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(WorkDatabases, KordiaAcePigeonPairIsCreatedAsTheCatalogueLaysItOut) {
    build(dato(u"Campre.mdb"_s),
          olderLayout(shipped(u"Campre"_s), {{u"craspalotros"_s, u"craspalotros1"_s}, {}, {}, {}}));
    ActualizarCampre(state());
    const schema::Catalogue campre = shipped(u"Campre"_s);
    for (const QString& tabla : {u"craspalotros"_s, u"craspalotros1"_s}) {
        const schema::Table* want = campre.table(tabla);
        ASSERT_NE(want, nullptr);
        const QStringList got = columnNames(dato(u"Campre.mdb"_s), tabla);
        ASSERT_EQ(got.size(), want->columns.size()) << tabla.toStdString();
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i], want->columns[i].name);
            if (want->columns[i].type == schema::ColumnType::Text) {
                EXPECT_EQ(stored(dato(u"Campre.mdb"_s), tabla, got[i]).size, want->columns[i].size);
            }
        }
    }
    takeStatements();
    ActualizarCampre(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(WorkDatabases, StagingRingColumnsAreWidenedFromTheirOldWidths) {
    OldLayout old;
    old.droppedTables = {u"desig"_s, u"svuelan"_s}; // missing staging tables are passed over
    old.widths = {{u"clasifg"_s, u"anilla"_s, 10},
                  {u"aspalob"_s, u"anilla"_s, 10},
                  {u"coldeta"_s, u"anilla"_s, 10},
                  {u"coldeta"_s, u"carre"_s, 2},
                  {u"datosconc"_s, u"Anilla"_s, 12},
                  {u"enceste"_s, u"Anilla"_s, 12},
                  {u"informe"_s, u"Anilla"_s, 10},
                  {u"pclasif1"_s, u"anilla"_s, 10},
                  {u"pedigri"_s, u"Anilla"_s, 12},
                  {u"enceste"_s, u"modalidad"_s, 12},
                  {u"enceste"_s, u"rosor"_s, 15},
                  {u"socio"_s, u"dist"_s, 15},
                  // The member listing's fourth group, one character wide in older files.
                  {u"socio"_s, u"ZS4"_s, 1}};
    // An older clasifg named its ring column with a capital A.
    old.renamed = {{u"clasifg"_s, u"anilla"_s, u"Anilla"_s}};
    old.droppedColumns = {{u"socio"_s, u"ZS5"_s}};
    build(dato(u"Informe.mdb"_s), olderLayout(shipped(u"Informe"_s), old));

    runStartupUpgrades(state());
    for (const char16_t* t : {u"clasifg", u"aspalob", u"coldeta", u"datosconc", u"enceste",
                              u"informe", u"pclasif1", u"pedigri"}) {
        EXPECT_EQ(stored(dato(u"Informe.mdb"_s), QString::fromUtf16(t), u"anilla"_s).size, 15)
            << QString::fromUtf16(t).toStdString();
    }
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"enceste"_s, u"modalidad"_s).size, 15);
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"enceste"_s, u"rosor"_s).size, 20);
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"socio"_s, u"dist"_s).size, 20);
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"coldeta"_s, u"carre"_s).size, 10);
    // The groups hold two characters: widened, or added that wide.
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"socio"_s, u"ZS4"_s).size, 2);
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"socio"_s, u"ZS5"_s).size, 2);
    EXPECT_EQ(takeStatements().size(), 14);
    runStartupUpgrades(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(WorkDatabases, TheAcePigeonMeanSpeedBecomesANumberAndItsScratchRowsGo) {
    build(dato(u"Informe.mdb"_s), shipped(u"Informe"_s));
    {
        db::Database old = db::Database::open(dato(u"Informe.mdb"_s));
        old.execute(u"ALTER TABLE aspalob alter COLUMN veloc text(15) "_s);
        old.execute(u"insert into aspalob (anilla, veloc) values ('A1', '1133,33')"_s);
    }
    runStartupUpgrades(state());
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"aspalob"_s, u"veloc"_s).type,
              static_cast<int>(db::FieldType::Double));
    EXPECT_EQ(takeStatements().size(), 2);
    db::Database informe = db::Database::open(dato(u"Informe.mdb"_s));
    EXPECT_FALSE(informe.exists(u"select * from aspalob"_s));
    informe.close();
    runStartupUpgrades(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(WorkDatabases, TheMembersWhoFlewTitleIsWidenedForTheElectoralCensus) {
    OldLayout old;
    old.widths = {{u"svuelan"_s, u"tipo"_s, 50}};
    build(dato(u"Informe.mdb"_s), olderLayout(shipped(u"Informe"_s), old));
    runStartupUpgrades(state());
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"svuelan"_s, u"tipo"_s).size, 70);
    EXPECT_EQ(takeStatements().size(), 1);
}

TEST_F(WorkDatabases, PclasifRingStoredWithACapitalIsNotWidened) {
    build(dato(u"Informe.mdb"_s), QStringList{u"CREATE TABLE pclasif1 (Anilla text(10))"_s});
    ActualizarInforme(state());
    EXPECT_EQ(stored(dato(u"Informe.mdb"_s), u"pclasif1"_s, u"anilla"_s).size, 10);
}

TEST_F(WorkDatabases, RuleTablesHoldEveryRuleOfTheirDatabases) {
    const auto count = [](std::span<const WorkRule> rules) {
        int widen = 0;
        for (const WorkRule& r : rules) {
            widen += r.oldWidth > 0 ? 1 : 0;
        }
        return std::pair{widen, static_cast<int>(rules.size()) - widen};
    };
    EXPECT_EQ(count(kCampnaRules), std::pair(44, 27));
    EXPECT_EQ(count(kCampreRules), std::pair(35, 18));
}

struct WorkCase {
    const char16_t* database;
    std::span<const WorkRule> rules;
    QStringList droppedTables;
    std::tuple<QString, QString, QString> otherCase; // a column the upgrade finds as it is
    void (*upgrade)(ProgramState&);
};

class ChampionshipWork : public UpgradeTest, public ::testing::WithParamInterface<WorkCase> {};

TEST_P(ChampionshipWork, OldLayoutIsBroughtUpAndASecondRunChangesNothing) {
    const WorkCase& c = GetParam();
    const QString database = QString::fromUtf16(c.database);
    const QString path = dato(database + u".mdb"_s);
    OldLayout old;
    old.droppedTables = c.droppedTables;
    old.renamed = {c.otherCase};
    // A column with several rules (widened twice, or added and widened) is
    // laid out as its first rule finds it and ends as its last one makes it.
    QSet<QString> laidOut;
    for (const WorkRule& r : c.rules) {
        const QString table = r.table.toString();
        const QString column = r.column.toString();
        if (c.droppedTables.contains(table) ||
            (table == std::get<0>(c.otherCase) && column == std::get<1>(c.otherCase)) ||
            laidOut.contains(table + u'.' + column)) {
            continue;
        }
        laidOut.insert(table + u'.' + column);
        if (r.oldWidth > 0) {
            old.widths.append({table, column, r.oldWidth});
        } else {
            old.droppedColumns.append({table, column});
        }
    }
    build(path, olderLayout(shipped(database), old));

    c.upgrade(state());
    for (const WorkRule& r : c.rules) {
        const QString table = r.table.toString();
        const QString column = r.column.toString();
        const Stored got = stored(path, table, column);
        if (c.droppedTables.contains(table)) {
            EXPECT_EQ(got.size, -1);
            continue;
        }
        const QString where = table + u'.' + column;
        const bool later = std::any_of(&r + 1, c.rules.data() + c.rules.size(), [&](const auto& o) {
            return o.table == r.table && o.column == r.column;
        });
        if (later) {
            continue;
        }
        if (r.oldWidth > 0) {
            EXPECT_EQ(got.size, r.newWidth) << where.toStdString();
        } else if (r.type.startsWith(u"text")) {
            EXPECT_EQ(got.type, static_cast<int>(db::FieldType::Text)) << where.toStdString();
        } else {
            const auto type = r.type == u"long" ? db::FieldType::Long : db::FieldType::Double;
            EXPECT_EQ(got.type, static_cast<int>(type)) << where.toStdString();
        }
    }
    const auto& [table, column, name] = c.otherCase;
    EXPECT_EQ(stored(path, table, column).name, name);
    EXPECT_FALSE(takeStatements().isEmpty());
    c.upgrade(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Databases, ChampionshipWork,
                         ::testing::Values(
                             // camptonac.lsocio at 5 and an added column present as "zinf".
                             WorkCase{u"Campna",
                                      kCampnaRules,
                                      QStringList{u"nadultasgf"_s, u"aspalfongf"_s, u"nprov"_s},
                                      {u"camptonac"_s, u"Zinf"_s, u"zinf"_s},
                                      ActualizarCampna},
                             WorkCase{u"Campre",
                                      kCampreRules,
                                      QStringList{u"crsegfondo"_s, u"crsegfondo1"_s},
                                      {u"cajovenes1"_s, u"Vuelos"_s, u"vuelos"_s},
                                      ActualizarCampre}),
                         [](const auto& info) {
                             return QString::fromUtf16(info.param.database).toStdString();
                         });

TEST_F(WorkDatabases, ChampionshipLicenceOfAnotherWidthOrNameCaseIsTreatedAsItIs) {
    build(dato(u"Campre.mdb"_s), QStringList{u"CREATE TABLE crfondo (LICENCIA text(5))"_s,
                                             u"CREATE TABLE crfondo1 (licencia text(8))"_s});
    ActualizarCampre(state());
    EXPECT_EQ(stored(dato(u"Campre.mdb"_s), u"crfondo"_s, u"licencia"_s).size, 10);
    EXPECT_EQ(stored(dato(u"Campre.mdb"_s), u"crfondo1"_s, u"licencia"_s).size, 8);
}

} // namespace
