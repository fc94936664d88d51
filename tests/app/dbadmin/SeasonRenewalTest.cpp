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
    EXPECT_FALSE(d.hasTable(u"vieja"_s)); // not in the template: left in the saved copy
    db::Recordset rs = d.openRecordset(u"socios"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(u"slicencia"_s), u"12345"_s);
    EXPECT_EQ(rs.number(u"anillas"_s), 0);
    EXPECT_EQ(rs.value(u"snombre"_s).toString(), u""_s);
    EXPECT_EQ(rs.value(u"activo"_s).toBool(), false);
    EXPECT_EQ(d.tableDef(u"socios"_s).field(u"slicencia"_s).size, 10);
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
