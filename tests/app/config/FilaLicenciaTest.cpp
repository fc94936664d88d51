#include "app/config/FilaLicencia.h"

#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"

using namespace Qt::StringLiterals;

namespace {

class FilaLicenciaTest : public config_test::ConfigTest {
protected:
    db::Recordset abrir() {
        return state().dbPal.openRecordset(u"select * from licencia order by lnaca"_s);
    }
};

TEST(FilaLicencia, AmountIsKeptWithTwoDecimalsInTheProgramsForm) {
    const struct {
        QString tecleado, guardado;
    } casos[] = {
        {u"1"_s, u"1,00"_s},     {u"12,5"_s, u"12,50"_s}, {u"12,35"_s, u"12,35"_s},
        {u"0,125"_s, u"0,13"_s}, {u" 7 "_s, u"7,00"_s},   {u"1.234,5"_s, u"1234,50"_s},
        {u""_s, u""_s},          {u"  "_s, u""_s},        {u"abc"_s, u""_s},
        {u"12.50"_s, u""_s}, // a point for a comma is no amount, never 1250
    };
    for (const auto& c : casos) {
        EXPECT_EQ(config::importe(c.tecleado), c.guardado) << c.tecleado.toStdString();
    }
}

TEST_F(FilaLicenciaTest, EmptyTableShowsEmptyBoxesAndStoringAddsTheRow) {
    db::Recordset rs = abrir();
    config::DatosLicencia d = config::leerLicencia(rs);
    EXPECT_TRUE(d.lnaca.isEmpty());
    EXPECT_TRUE(d.panilla.isEmpty());
    d.lnaca = u"45,5"_s;
    d.lrega = u"30"_s;
    d.panilla = u"1"_s;
    config::guardarLicencia(rs, d);
    EXPECT_EQ(filasPal(u"licencia"_s), 1);
    EXPECT_EQ(leerPal(u"licencia"_s, u"lnaca"_s).toDouble(), 45.5);
    EXPECT_EQ(leerPal(u"licencia"_s, u"panilla"_s), u"1,00"_s);
    // Boxes left empty store no value, which the invoice counts as 0.
    EXPECT_TRUE(leerPal(u"licencia"_s, u"cuotan"_s).isNull());
}

TEST_F(FilaLicenciaTest, AmountsReadBackAsTyped) {
    db::Recordset rs = abrir();
    config::DatosLicencia d;
    d.lnaca = u"45,35"_s;
    d.lnacj = u"20,10"_s;
    d.lnaci = u"0"_s;
    d.cuotan = u"3,5"_s;
    d.lrega = u"30,99"_s;
    d.lregj = u"15"_s;
    d.lregi = u"1234,56"_s;
    d.cuota = u"2,25"_s;
    d.seguro = u"8,75"_s;
    d.panilla = u"0,9"_s;
    config::guardarLicencia(rs, d);

    const config::DatosLicencia r = config::leerLicencia(abrir());
    EXPECT_EQ(r.lnaca, u"45,35"_s);
    EXPECT_EQ(r.lnacj, u"20,1"_s);
    EXPECT_EQ(r.lnaci, u"0"_s);
    EXPECT_EQ(r.cuotan, u"3,5"_s);
    EXPECT_EQ(r.lrega, u"30,99"_s);
    EXPECT_EQ(r.lregj, u"15"_s);
    EXPECT_EQ(r.lregi, u"1234,56"_s);
    EXPECT_EQ(r.cuota, u"2,25"_s);
    EXPECT_EQ(r.seguro, u"8,75"_s);
    EXPECT_EQ(r.panilla, u"0,90"_s);
}

} // namespace
