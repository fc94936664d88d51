#include "app/dbadmin/SeasonRenewal.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

const QString kTooLong =
    u"El campo 'slicencia' es demasiado pequeño para aceptar la cantidad de datos que intentó "
    u"agregar. Intente insertar o pegar menos datos."_s;

class SeasonRenewalTest : public UpgradeTest {
protected:
    void SetUp() override {
        build(dato(u"Pal26.mdb"_s),
              QStringList{u"CREATE TABLE socios (slicencia text(5), sobra text(3))"_s,
                          u"CREATE TABLE vieja (x text(1))"_s});
        db::Database::open(dato(u"Pal26.mdb"_s))
            .execute(u"INSERT INTO socios (slicencia, sobra) VALUES ('12345', 'abc')"_s);
        QDir(programFolder()).mkdir(u"BDV"_s);
        build(programFolder() + u"/BDV/Palxxx.mdb"_s,
              QStringList{u"CREATE TABLE socios (slicencia text(10), anillas long, "
                          u"snombre text(50), activo yesno)"_s,
                          u"CREATE TABLE club (ccodigo text(4))"_s});
    }
};

TEST_F(SeasonRenewalTest, SeasonTablesComeBackIntoTheTemplateLayout) {
    SeasonRenewal r(state());
    EXPECT_EQ(r.seasonDatabases(u"26"_s), QStringList{u"Pal26.mdb"_s});
    EXPECT_TRUE(r.RenovarBaseDatos({u"Pal26.mdb"_s}));
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Tabla/Pal26.mdb"_s));

    db::Database d = db::Database::open(dato(u"Pal26.mdb"_s), db::Database::Mode::ReadOnly);
    EXPECT_TRUE(d.hasTable(u"club"_s));
    EXPECT_TRUE(d.hasTable(u"vieja"_s)); // not in the template: back as it was
    db::Recordset rs = d.openRecordset(u"socios"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(u"slicencia"_s), u"12345"_s);
    EXPECT_EQ(rs.number(u"anillas"_s), 0);
    EXPECT_EQ(rs.value(u"snombre"_s).toString(), u""_s);
    EXPECT_EQ(rs.value(u"activo"_s).toBool(), false);
    EXPECT_EQ(d.tableDef(u"socios"_s).field(u"slicencia"_s).size, 10);
}

TEST_F(SeasonRenewalTest, HandlesHeldOnTheSeasonSeeTheRenewedFile) {
    state().dbPal = db::Database::open(dato(u"Pal26.mdb"_s));
    state().rsSocios = state().dbPal.openRecordset(u"select * from socios"_s);
    QStringList started;
    qint64 lastCount = 0;
    EXPECT_TRUE(SeasonRenewal(state()).RenovarBaseDatos(
        {u"Pal26.mdb"_s}, [&](const QString&, qint64 n) { lastCount = n; },
        [&](const QString& table, qint64 rows) { started << u"%1 %2"_s.arg(table).arg(rows); }));
    EXPECT_EQ(started, QStringList{u"socios 1"_s}); // tables without rows are not announced
    EXPECT_EQ(lastCount, 1);

    // The program's own handle writes into the renewed season, not a lost file.
    state().dbPal.execute(u"INSERT INTO club (ccodigo) VALUES ('0101')"_s);
    db::Database d = db::Database::open(dato(u"Pal26.mdb"_s), db::Database::Mode::ReadOnly);
    EXPECT_EQ(d.openRecordset(u"club"_s).recordCount(), 1);
    EXPECT_TRUE(d.tableDef(u"socios"_s).hasField(u"anillas"_s));
}

TEST_F(SeasonRenewalTest, RefusedRowLeavesTheSeasonAsItWas) {
    // The template's licence is narrower than a stored one.
    QFile::remove(programFolder() + u"/BDV/Palxxx.mdb"_s);
    build(programFolder() + u"/BDV/Palxxx.mdb"_s,
          QStringList{u"CREATE TABLE socios (slicencia text(3))"_s});
    dialogs().expectMessage(kTooLong).icon(ui::Icon::Critical);
    EXPECT_FALSE(SeasonRenewal(state()).RenovarBaseDatos({u"Pal26.mdb"_s}));

    EXPECT_TRUE(hasTable(dato(u"Pal26.mdb"_s), u"vieja"_s));
    EXPECT_EQ(stored(dato(u"Pal26.mdb"_s), u"socios"_s, u"slicencia"_s).size, 5);
    EXPECT_EQ(columnNames(dato(u"Pal26.mdb"_s), u"socios"_s),
              (QStringList{u"slicencia"_s, u"sobra"_s}));
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Tabla/Pal26.mdb"_s));
}

TEST_F(SeasonRenewalTest, MissingTemplateKeepsTheSeasonInPlace) {
    QFile::remove(programFolder() + u"/BDV/Palxxx.mdb"_s);
    dialogs().expectMessage(u"Copia  de Relojes incorrecta"_s);
    EXPECT_FALSE(SeasonRenewal(state()).RenovarBaseDatos({u"Pal26.mdb"_s}));
    EXPECT_TRUE(hasTable(dato(u"Pal26.mdb"_s), u"vieja"_s));
}

TEST(SeasonRenewalCalculator, DividesToEightPlacesInTheSpanishForm) {
    EXPECT_EQ(SeasonRenewal::dividir(u"90"_s, u"60"_s), u"1,5"_s);
    EXPECT_EQ(SeasonRenewal::dividir(u"1"_s, u"3"_s), u"0,33333333"_s);
    EXPECT_EQ(SeasonRenewal::dividir(u"1"_s, u"0"_s), QString());
    EXPECT_EQ(SeasonRenewal::dividir(u"x"_s, u"60"_s), QString());
}

} // namespace
