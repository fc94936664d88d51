#include "masterdata/zones/ZonaDatos.h"
#include "platform/db/Database.h"
#include "tests/support/TestEnv.h"

using namespace Qt::StringLiterals;
using zonas::Guardado;

namespace {

class ZonaDatos : public testenv::ProgramTest {
protected:
    void SetUp() override {
        db = db::Database::create(datos() + u"comuzona.mdb"_s);
        db.execute(u"create table zona (codigo text(1), nombre text(50))"_s);
    }
    db::Database db;
};

TEST_F(ZonaDatos, CodesAreStoredInUpperCaseAndNeverTwice) {
    EXPECT_EQ(zonas::guardarZona(db, {}, u"a"_s, u"Norte"_s), Guardado::Guardada);
    EXPECT_EQ(zonas::guardarZona(db, {}, u"A"_s, u"Otra"_s), Guardado::Existente);
    EXPECT_EQ(zonas::guardarZona(db, {}, u"b"_s, u"Sur"_s), Guardado::Guardada);
    const auto z = zonas::leerZonas(db);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].codigo, u"A"_s);
    EXPECT_EQ(z[0].nombre, u"Norte"_s);
}

TEST_F(ZonaDatos, ModifyingTestsTheNewCodeAgainstTheTableAsItIsNow) {
    zonas::guardarZona(db, {}, u"A"_s, u"Norte"_s);
    zonas::guardarZona(db, {}, u"B"_s, u"Sur"_s);
    EXPECT_EQ(zonas::guardarZona(db, u"B"_s, u"a"_s, u"Sur"_s), Guardado::Existente);
    EXPECT_EQ(zonas::guardarZona(db, u"B"_s, u"B"_s, u"Sur Este"_s), Guardado::Guardada);
    EXPECT_EQ(zonas::guardarZona(db, u"B"_s, u"c"_s, u"Sur Este"_s), Guardado::Guardada);
    const auto z = zonas::leerZonas(db);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[1].codigo, u"C"_s);
    EXPECT_EQ(z[1].nombre, u"Sur Este"_s);
    EXPECT_EQ(zonas::guardarZona(db, {}, u" "_s, u"x"_s), Guardado::SinCodigo);
}

} // namespace
