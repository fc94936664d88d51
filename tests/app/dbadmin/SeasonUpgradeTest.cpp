#include "app/dbadmin/SeasonUpgrade.h"
#include "app/dbadmin/ColumnSteps.h"
#include "app/dbadmin/StartupUpgrades.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

db::FieldType fieldType(schema::ColumnType t) {
    switch (t) {
    case schema::ColumnType::Long:
        return db::FieldType::Long;
    case schema::ColumnType::Double:
        return db::FieldType::Double;
    default:
        return db::FieldType::Text;
    }
}

const std::span<const ColumnStep> kCalendarGroups[] = {
    season::kClub,    season::kCamptos,         season::kSocios,
    season::kRaces,   season::kPalomasYAnillas, season::kAnifed,
    season::kEquipos, season::kLicencia,        season::kFederaciones};

class SeasonUpgrade : public UpgradeTest {};

// A season database of older releases: every column the calendar pass adds
// is missing (a few present under another letter case), every column it
// widens is at its former width, and two of its tables are missing.
TEST_F(SeasonUpgrade, OldCalendarSeasonReachesTheCatalogueAndASecondRunChangesNothing) {
    const schema::Catalogue pal = shipped(u"Pal"_s);
    OldLayout old;
    old.droppedTables = {u"anifed"_s, u"licencia"_s, u"federaciones"_s};
    old.renamed = {{u"club"_s, u"cnombrea"_s, u"CNOMBREA"_s},
                   {u"socios"_s, u"latns"_s, u"LatNS"_s},
                   {u"concurso"_s, u"edi"_s, u"EDI"_s}};
    const QStringList keptUnderOtherCase = {u"cnombrea"_s, u"latns"_s, u"edi"_s};
    for (const auto& group : kCalendarGroups) {
        for (const ColumnStep& s : group) {
            const QString table = s.table.toString();
            const QString column = s.column.toString();
            if (old.droppedTables.contains(table, Qt::CaseInsensitive) ||
                keptUnderOtherCase.contains(column, Qt::CaseInsensitive)) {
                continue;
            }
            if (s.kind == ColumnStep::Add || column == u"poblap"_s) {
                old.droppedColumns.append({table, column});
            } else {
                old.widths.append({table, column, s.oldWidth});
            }
        }
    }
    build(dato(u"Pal26.mdb"_s), olderLayout(pal, old));

    runStartupUpgrades(state());
    EXPECT_FALSE(takeStatements().isEmpty());

    const QString ruta = dato(u"Pal26.mdb"_s);
    for (const auto& group : kCalendarGroups) {
        for (const ColumnStep& s : group) {
            const QString table = s.table.toString();
            const QString column = s.column.toString();
            const schema::Column* want = pal.table(table)->column(column);
            ASSERT_NE(want, nullptr) << column.toStdString();
            const Stored got = stored(ruta, table, column);
            EXPECT_EQ(got.type, static_cast<int>(fieldType(want->type)))
                << table.toStdString() << "." << column.toStdString();
            if (want->type == schema::ColumnType::Text) {
                EXPECT_EQ(got.size, want->size)
                    << table.toStdString() << "." << column.toStdString();
            }
        }
    }
    // Present under another letter case: found, not added a second time.
    EXPECT_EQ(stored(ruta, u"socios"_s, u"latns"_s).name, u"LatNS"_s);
    // The tables the pass makes hold every column of the catalogue's, at its type and size.
    for (const QString& table : old.droppedTables) {
        const schema::Table* want = pal.table(table);
        const QStringList got = columnNames(ruta, table);
        EXPECT_EQ(got.size(), want->columns.size()) << table.toStdString();
        for (const schema::Column& c : want->columns) {
            const Stored s = stored(ruta, table, c.name);
            EXPECT_EQ(s.type, static_cast<int>(fieldType(c.type)))
                << table.toStdString() << "." << c.name.toStdString();
            if (c.type == schema::ColumnType::Text) {
                EXPECT_EQ(s.size, c.size) << table.toStdString() << "." << c.name.toStdString();
            }
        }
    }
    EXPECT_EQ(columnNames(ruta, u"anifed"_s),
              (QStringList{u"codigof"_s, u"club"_s, u"desde"_s, u"hasta"_s, u"cantidad"_s}));

    runStartupUpgrades(state());
    EXPECT_EQ(takeStatements(), QStringList());
}

// A later start skips a file its pass left current, but not once the file's
// schema has moved or another file has taken its place.
TEST_F(SeasonUpgrade, FileChangedOrReplacedSinceItsLastPassIsLookedAtAgain) {
    const schema::Catalogue pal = shipped(u"Pal"_s);
    const QString ruta = dato(u"Pal26.mdb"_s);
    build(ruta, olderLayout(pal, {{}, {}, {{u"coldeta"_s, u"comprobacion"_s, 8}}, {}}));
    runStartupUpgrades(state());
    EXPECT_EQ(stored(ruta, u"coldeta"_s, u"comprobacion"_s).size, 11);
    takeStatements();

    db::Database::open(ruta).execute(u"ALTER TABLE coldeta alter COLUMN comprobacion text(8)"_s);
    runStartupUpgrades(state());
    EXPECT_EQ(stored(ruta, u"coldeta"_s, u"comprobacion"_s).size, 11);
    EXPECT_EQ(takeStatements().size(), 1);

    QFile::remove(ruta);
    build(ruta, olderLayout(pal, {{}, {{u"socios"_s, u"registro"_s}}, {}, {}}));
    runStartupUpgrades(state());
    EXPECT_EQ(stored(ruta, u"socios"_s, u"registro"_s).size, 15);
    EXPECT_EQ(takeStatements().size(), 1);
}

// The passes work on handles of their own: the season slot keeps what it
// held, and stays empty when it was (the working season's file is missing).
TEST_F(SeasonUpgrade, PassesLeaveTheSeasonSlotAsTheyFoundIt) {
    for (const char16_t* yy : {u"24", u"25"}) {
        build(dato(u"Pal"_s + QString::fromUtf16(yy) + u".mdb"_s),
              olderLayout(shipped(u"Pal"_s), {{u"licencia"_s}, {}, {}, {}}));
    }
    build(dato(u"Campre.mdb"_s), shipped(u"Campre"_s));
    runStartupUpgrades(state());
    EXPECT_FALSE(state().dbPal.isOpen());

    build(dato(u"Pal26.mdb"_s), shipped(u"Pal"_s));
    state().dbPal = db::Database::open(dato(u"Pal25.mdb"_s));
    runStartupUpgrades(state());
    ASSERT_TRUE(state().dbPal.isOpen());
    EXPECT_TRUE(state().dbPal.path().endsWith(u"Pal25.mdb"_s));
}

TEST_F(SeasonUpgrade, CalendarSeasonWithoutLicenciaGetsItWholeInOneStart) {
    build(dato(u"Pal26.mdb"_s), olderLayout(shipped(u"Pal"_s), {{u"licencia"_s}, {}, {}, {}}));
    ActualizarTemporadaActual(state(), u"26"_s);
    const QStringList cols = columnNames(dato(u"Pal26.mdb"_s), u"licencia"_s);
    // The ring price column too, which the licence price window stores.
    EXPECT_EQ(cols, (QStringList{u"lnaca"_s, u"lnacj"_s, u"lnaci"_s, u"lrega"_s, u"lregj"_s,
                                 u"lregi"_s, u"seguro"_s, u"cuota"_s, u"cuotar"_s, u"cuotan"_s,
                                 u"panilla"_s, u"anilla"_s}));
    EXPECT_EQ(stored(dato(u"Pal26.mdb"_s), u"licencia"_s, u"panilla"_s).size, 15);
}

TEST_F(SeasonUpgrade, GroupKeysOfRaceRowsWidenToAZoneAndTwoLetters) {
    OldLayout old;
    for (const char16_t* c : {u"grupon", u"grupor", u"grupos"}) {
        old.widths.append({u"coldeta"_s, QString::fromUtf16(c), 2});
    }
    build(dato(u"Pal26.mdb"_s), olderLayout(shipped(u"Pal"_s), old));
    build(dato(u"Pal25.mdb"_s), olderLayout(shipped(u"Pal"_s), old));
    ActualizarTemporadaActual(state(), u"26"_s);
    ActualizarTemporadaAnterior(state(), u"25"_s);
    for (const char16_t* c : {u"grupon", u"grupor", u"grupos"}) {
        EXPECT_EQ(stored(dato(u"Pal26.mdb"_s), u"coldeta"_s, QString::fromUtf16(c)).size, 3);
        EXPECT_EQ(stored(dato(u"Pal25.mdb"_s), u"coldeta"_s, QString::fromUtf16(c)).size, 3);
    }
}

// The statements go to the engine as the upgrade writes them: keyword case,
// table names, blanks and all.
TEST_F(SeasonUpgrade, StatementsAreRunWordForWord) {
    OldLayout actual;
    actual.droppedColumns = {{u"socios"_s, u"latns"_s},
                             {u"coldeta"_s, u"sexo"_s},
                             {u"concurso"_s, u"coef"_s},
                             {u"federaciones"_s, u"Nif"_s}};
    actual.widths = {{u"paloma"_s, u"ppadre"_s, 10}, {u"socios"_s, u"callep"_s, 30}};
    build(dato(u"Pal26.mdb"_s), olderLayout(shipped(u"Pal"_s), actual));
    OldLayout anterior;
    anterior.droppedColumns = {{u"licencia"_s, u"panilla"_s}, {u"coldeta"_s, u"ord"_s}};
    build(dato(u"Pal25.mdb"_s), olderLayout(shipped(u"Pal"_s), anterior));

    ActualizarTemporadas(state());
    EXPECT_EQ(takeStatements(), (QStringList{
                                    u"ALTER TABLE socios alter COLUMN callep text(50) "_s,
                                    u"ALTER TABLE socios ADD COLUMN latns text(1) "_s,
                                    u"ALTER TABLE concurso ADD COLUMN coef double "_s,
                                    u"ALTER TABLE coldeta add COLUMN sexo text(1) "_s,
                                    u"ALTER TABLE Paloma alter COLUMN ppadre text(15) "_s,
                                    u"ALTER TABLE Federaciones ADD COLUMN Nif text(10) "_s,
                                    u"ALTER TABLE coldeta add COLUMN Ord text(4) "_s,
                                    u"ALTER TABLE licencia ADD COLUMN panilla  text(15)"_s,
                                }));
}

TEST_F(SeasonUpgrade, CalendarSeasonWithoutCestaSaysSoOncePerRunAndCreatesNone) {
    build(dato(u"Pal26.mdb"_s), olderLayout(shipped(u"Pal"_s), {{u"cesta"_s}, {}, {}, {}}));
    dialogs()
        .expectMessage(u"Elemento no encontrado en esta colección: la tabla 'cesta' no está en "
                       u"'Pal26.mdb'."_s)
        .icon(ui::Icon::Critical)
        .title(u"Aviso"_s);
    ActualizarTemporadaActual(state(), u"26"_s);
    ActualizarTemporadaActual(state(), u"26"_s); // the next activation: silent
    EXPECT_FALSE(hasTable(dato(u"Pal26.mdb"_s), u"cesta"_s));
    EXPECT_EQ(takeStatements(), QStringList());
}

TEST_F(SeasonUpgrade, SeasonBeforeGetsOlderWidthsThatTheCalendarPassWidensLater) {
    OldLayout old;
    old.droppedTables = {u"cesta"_s, u"licencia"_s};
    for (const char16_t* c : {u"callep", u"poblap", u"latg", u"lats", u"gruponY", u"registro"}) {
        old.droppedColumns.append({u"socios"_s, QString::fromUtf16(c)});
    }
    build(dato(u"Pal25.mdb"_s), olderLayout(shipped(u"Pal"_s), old));
    const QString ruta = dato(u"Pal25.mdb"_s);

    ActualizarTemporadaAnterior(state(), u"25"_s);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"callep"_s).size, 30);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"latg"_s).size, 2);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"lats"_s).size, 5);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"gruponY"_s).size, 2);
    EXPECT_EQ(stored(ruta, u"cesta"_s, u"codigo"_s).size, 8);
    EXPECT_EQ(columnNames(ruta, u"licencia"_s).mid(9), (QStringList{u"panilla"_s, u"anilla"_s}));
    takeStatements();
    ActualizarTemporadaAnterior(state(), u"25"_s);
    EXPECT_EQ(takeStatements(), QStringList());

    // A year on the same database is the calendar season's.
    ActualizarTemporadaActual(state(), u"25"_s);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"callep"_s).size, 50);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"latg"_s).size, 3);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"lats"_s).size, 6);
}

TEST_F(SeasonUpgrade, SeasonBeforeThatOnlyGetsItsMissingTables) {
    build(dato(u"Pal24.mdb"_s), QStringList{u"CREATE TABLE socios (slicencia text(5))"_s,
                                            u"CREATE TABLE cesta (codigo text(6))"_s});
    runStartupUpgrades(state()); // no Pal26, no Pal25: those passes do nothing
    const QString ruta = dato(u"Pal24.mdb"_s);
    EXPECT_EQ(stored(ruta, u"socios"_s, u"slicencia"_s).size, 5);
    EXPECT_EQ(columnNames(ruta, u"cesta"_s), QStringList{u"codigo"_s});
    EXPECT_EQ(columnNames(ruta, u"licencia"_s).size(), 9);
    EXPECT_EQ(columnNames(ruta, u"federaciones"_s).size(), 10);
    EXPECT_EQ(takeStatements().size(), 2);
}

TEST_F(SeasonUpgrade, SeasonNumbersCountBackFromTheCalendarYear) {
    EXPECT_EQ(anoActual(state()), u"26"_s);
    EXPECT_EQ(temporadaAnterior(u"26"_s, 1), u"25"_s);
    EXPECT_EQ(temporadaAnterior(u"10"_s, 1), u"09"_s);
    EXPECT_EQ(temporadaAnterior(u"10"_s, 2), u"08"_s);
    EXPECT_EQ(temporadaAnterior(u"00"_s, 1), QString());
}

class SeasonTemplate : public UpgradeTest {
protected:
    QString plantilla() const { return programFolder() + u"/Palxxx.mdb"_s; }
    void makeTemplate() {
        build(plantilla(), QStringList{u"CREATE TABLE plantilla (x text(1))"_s,
                                       u"CREATE TABLE club (ccodigo text(4))"_s,
                                       u"CREATE TABLE socios (slicencia text(10))"_s});
    }
};

TEST_F(SeasonTemplate, BecomesTheMissingCalendarSeasonAndIsDeleted) {
    makeTemplate();
    AplicarPlantillaTemporada(state());
    EXPECT_TRUE(hasTable(dato(u"Pal26.mdb"_s), u"plantilla"_s));
    EXPECT_FALSE(QFile::exists(plantilla()));
}

TEST_F(SeasonTemplate, NeverReplacesAnExistingSeasonButIsDeleted) {
    build(dato(u"pal26.mdb"_s), QStringList{u"CREATE TABLE socios (slicencia text(10))"_s});
    makeTemplate();
    AplicarPlantillaTemporada(state());
    EXPECT_FALSE(hasTable(dato(u"pal26.mdb"_s), u"plantilla"_s));
    EXPECT_FALSE(QFile::exists(plantilla()));
}

TEST_F(SeasonTemplate, FailedCopyIsReportedOnceAndTheTemplateKept) {
    makeTemplate();
    QDir(datos()).removeRecursively();
    dialogs().expectMessage(u"Copia de Palxxx.mdb incorrecta"_s).icon(ui::Icon::None);
    AplicarPlantillaTemporada(state());
    AplicarPlantillaTemporada(state());
    EXPECT_TRUE(QFile::exists(plantilla()));
}

} // namespace
