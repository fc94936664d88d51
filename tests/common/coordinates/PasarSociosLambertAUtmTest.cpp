#include "common/coordinates/PasarSociosLambertAUtm.h"

#include "platform/db/Error.h"
#include "tests/common/coordinates/SociosFixture.h"
#include "tests/support/TestEnv.h"

using namespace Qt::StringLiterals;

namespace {

class PasarSociosTest : public testenv::ProgramTest {
protected:
    db::Database temporada = crearTemporadaSocios(datos() + u"Pal26.mdb"_s);
};

TEST_F(PasarSociosTest, GivesMembersWithLambertCoordinatesTheirUtm) {
    altaSocio(temporada, u"10"_s, 900000.0, 800000.0, 1.0, 2.0, u"29"_s); // overwritten
    altaSocio(temporada, u"9"_s, 600000.0, 600000.0);
    // The stored fraction counts (it used to be lost through a text box).
    altaSocio(temporada, u"11"_s, 412345.7, 512345.6);

    const coords::PaseSocios pase = coords::PasarSociosLambertAUtm(temporada);
    EXPECT_TRUE(pase.rechazado.isEmpty());
    EXPECT_EQ(pase.convertidos, 3);

    const struct {
        QString licencia;
        double x, y, abcisa, ordenada;
    } esperados[] = {
        {u"9"_s, 600000, 600000, 441415.35, 4428203.58},
        {u"10"_s, 900000, 800000, 743123.16, 4626162.90},
        {u"11"_s, 412345.7, 512345.6, 252907.99, 4341862.37},
    };
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.licencia.toStdString());
        const FilaSocio f = leerSocio(temporada, e.licencia);
        EXPECT_DOUBLE_EQ(f.sabcisa.toDouble(), e.abcisa);
        EXPECT_DOUBLE_EQ(f.sordenada.toDouble(), e.ordenada);
        EXPECT_EQ(f.shuso.toString(), u"30"_s);
        EXPECT_DOUBLE_EQ(f.sabcisl.toDouble(), e.x); // Lambert values never change
        EXPECT_DOUBLE_EQ(f.sordenadl.toDouble(), e.y);
        EXPECT_EQ(f.snombre.toString(), u"Socio "_s + e.licencia);
    }
    // Members go in the numeric order of their licence: 11 is the last.
    ASSERT_TRUE(pase.ultimo.has_value());
    EXPECT_DOUBLE_EQ(pase.ultimo->sabcisa, 252907.99);
}

TEST_F(PasarSociosTest, LeavesMembersWithoutBothLambertValuesUntouched) {
    const struct {
        QString licencia;
        QVariant x, y;
    } casos[] = {
        {u"1"_s, 0.0, 600000.0},        {u"2"_s, 600000.0, 0.0},
        {u"3"_s, QVariant(), 600000.0}, {u"4"_s, 600000.0, QVariant()},
        {u"5"_s, -600000.0, 600000.0},
    };
    for (const auto& c : casos) {
        altaSocio(temporada, c.licencia, c.x, c.y, 123.0, 456.0, u"29"_s);
    }
    const coords::PaseSocios pase = coords::PasarSociosLambertAUtm(temporada);
    EXPECT_EQ(pase.convertidos, 0);
    EXPECT_FALSE(pase.ultimo.has_value());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.licencia.toStdString());
        const FilaSocio f = leerSocio(temporada, c.licencia);
        EXPECT_EQ(f.sabcisa.toDouble(), 123.0);
        EXPECT_EQ(f.sordenada.toDouble(), 456.0);
        EXPECT_EQ(f.shuso.toString(), u"29"_s);
    }
}

TEST_F(PasarSociosTest, ASeasonWithoutMembersEndsWithoutError) {
    const coords::PaseSocios pase = coords::PasarSociosLambertAUtm(temporada);
    EXPECT_EQ(pase.convertidos, 0);
    EXPECT_TRUE(pase.rechazado.isEmpty());
}

TEST_F(PasarSociosTest, AMemberThatCannotBeConvertedStopsThePassBeforeAnyWrite) {
    altaSocio(temporada, u"1"_s, 600000.0, 600000.0, 1.0, 2.0, u"29"_s);
    // The cone's apex: the ratio of the series divides zero by zero.
    altaSocio(temporada, u"2"_s, 600000.0, 8202950.9, 3.0, 4.0, u"29"_s);

    const coords::PaseSocios pase = coords::PasarSociosLambertAUtm(temporada);
    EXPECT_EQ(pase.rechazado, u"2"_s);
    EXPECT_EQ(pase.convertidos, 0);
    EXPECT_EQ(leerSocio(temporada, u"1"_s).sabcisa.toDouble(), 1.0);
    EXPECT_EQ(leerSocio(temporada, u"2"_s).sabcisa.toDouble(), 3.0);
}

TEST_F(PasarSociosTest, AWriteTheDatabaseRefusesUndoesThePass) {
    // A zone column too narrow for "30": the first update fails, nothing stays.
    db::Database estrecha = db::Database::create(datos() + u"Pal25.mdb"_s);
    estrecha.execute(u"create table socios (slicencia text(10), sabcisl double, "
                     u"sordenadl double, sabcisa double, sordenada double, shuso text(1))"_s);
    estrecha.execute(u"insert into socios values ('1', 600000, 600000, 5, 6, '3')"_s);
    EXPECT_THROW(coords::PasarSociosLambertAUtm(estrecha), db::Error);
    db::Recordset rs = estrecha.openRecordset(u"select sabcisa, sordenada from socios"_s);
    EXPECT_EQ(rs.number(u"sabcisa"_s), 5);
    EXPECT_EQ(rs.number(u"sordenada"_s), 6);
}

} // namespace
