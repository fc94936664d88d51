#include "masterdata/pigeons/RangosAnillas.h"
#include "tests/masterdata/pigeons/Censo.h"

using namespace Qt::StringLiterals;
using namespace pigeons;

namespace {

TEST(NormalizarLimite, KeepsEveryDigitAndPutsTheDashAfterTheYear) {
    const struct {
        QString entrada, salida;
        bool valido;
    } casos[] = {
        {u"24/0708150"_s, u"24-0708150"_s, true},
        {u"24-0708150"_s, u"24-0708150"_s, true},
        {u"249708150"_s, u"24-9708150"_s, true},
        {u"24 15"_s, u"24-15"_s, true},
        {u"24-070815099"_s, u"24-070815099"_s, false},
        {u"24-"_s, u"24-"_s, false},
        {QString(), QString(), false},
        {u"2a-15"_s, u"2a-15"_s, false},
        {u" 26-1234567 "_s, u"26-1234567"_s, true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NormalizarLimite(c.entrada), c.salida) << c.entrada.toStdString();
        EXPECT_EQ(limiteValido(NormalizarLimite(c.entrada)), c.valido) << c.entrada.toStdString();
    }
}

TEST(CantidadRango, CountsFromTheNumbersAloneWhateverTheirOrderOrYear) {
    EXPECT_EQ(cantidadRango(u"24-0001001"_s, u"24-0001100"_s), 100);
    EXPECT_EQ(cantidadRango(u"24-0000050"_s, u"24-0000010"_s), -39);
    EXPECT_EQ(cantidadRango(u"23-0000010"_s, u"24-0000020"_s), 11);
}

class RangosTest : public CensoTest {};

// A range is refused when its To comes before its From or when any owner of
// its kind already holds one of its rings; the range being modified is not
// compared with itself.
TEST_F(RangosTest, ARangeBackwardsOrOverlappingAnotherOfItsKindIsRefused) {
    const TablaRangos soc = tablaRangos(Dueno::Socio), clu = tablaRangos(Dueno::Club);
    guardarRango(pal(), soc, u"5"_s, {}, u"26-100"_s, u"26-200"_s);
    guardarRango(pal(), soc, u"6"_s, {}, u"26-0000300"_s, u"26-0000400"_s);
    guardarRango(pal(), clu, u"C1"_s, {}, u"26-1"_s, u"26-1000"_s);
    const struct {
        QString clave, anterior, desde, hasta, rechazo;
    } casos[] = {
        {u"5"_s,
         {},
         u"26-200"_s,
         u"26-190"_s,
         u"La Anilla Hasta (26-190) es anterior a la Anilla Desde (26-200)"_s},
        {u"5"_s,
         {},
         u"26-150"_s,
         u"26-250"_s,
         u"Las Anillas de 26-150 a 26-250 estan ya en el rango 26-100 a 26-200 del Socio 5"_s},
        {u"7"_s,
         {},
         u"26-400"_s,
         u"26-400"_s,
         u"Las Anillas de 26-400 a 26-400 estan ya en el rango 26-0000300 a 26-0000400 del "
         u"Socio 6"_s},
        {u"7"_s,
         {},
         u"26-50"_s,
         u"26-500"_s,
         u"Las Anillas de 26-50 a 26-500 estan ya en el rango 26-100 a 26-200 del Socio 5"_s},
        // Next to a range, in another year, or another kind of owner: accepted.
        {u"7"_s, {}, u"26-201"_s, u"26-299"_s, {}},
        {u"7"_s, {}, u"25-100"_s, u"25-200"_s, {}},
        {u"5"_s, u"26-100"_s, u"26-90"_s, u"26-210"_s, {}},
        {u"5"_s, u"26-100"_s, u"26-90"_s, u"26-300"_s,
         u"Las Anillas de 26-90 a 26-300 estan ya en el rango 26-0000300 a 26-0000400 del "
         u"Socio 6"_s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rechazoRango(pal(), soc, c.clave, c.anterior, c.desde, c.hasta), c.rechazo)
            << c.desde.toStdString() << " " << c.hasta.toStdString();
    }
    EXPECT_EQ(rechazoRango(pal(), clu, u"C2"_s, {}, u"26-900"_s, u"26-1100"_s),
              u"Las Anillas de 26-900 a 26-1100 estan ya en el rango 26-1 a 26-1000 del Club C1"_s);
}

TEST_F(RangosTest, EachOwnerTotalsItsOwnRangesAndKeepsItWithoutAny) {
    pal().execute(u"insert into federaciones (ccodigo, anillas) values ('F1', 7)"_s);
    club(u"C1"_s, u"Uno"_s);
    socio(u"5"_s, u"Ana"_s, u"C1"_s);
    pal().execute(u"update club set anillas = 3"_s);
    const TablaRangos fed = tablaRangos(Dueno::Federacion), clu = tablaRangos(Dueno::Club),
                      soc = tablaRangos(Dueno::Socio);
    guardarRango(pal(), fed, u"F1"_s, {}, u"24-0000050"_s, u"24-0000010"_s);
    guardarRango(pal(), fed, u"F1"_s, {}, u"24-1"_s, u"24-100"_s);
    guardarRango(pal(), fed, u"F2"_s, {}, u"24-1"_s, u"24-5"_s);
    guardarRango(pal(), soc, u"5"_s, {}, u"24-1"_s, u"24-20"_s);
    EXPECT_EQ(valores(u"select cantidad from anifed where codigof = 'F1'"_s),
              (QStringList{u"-39"_s, u"100"_s}));

    // A modification acts on the first range of that From.
    guardarRango(pal(), soc, u"5"_s, {}, u"24-1"_s, u"24-2"_s);
    guardarRango(pal(), soc, u"5"_s, u"24-1"_s, u"24-1"_s, u"24-10"_s);
    EXPECT_EQ(valores(u"select cantidad from anisoci"_s), (QStringList{u"10"_s, u"2"_s}));

    EXPECT_TRUE(escribirTotal(pal(), fed, u"F1"_s));
    EXPECT_TRUE(escribirTotal(pal(), soc, u"5"_s));
    EXPECT_FALSE(escribirTotal(pal(), clu, u"C1"_s));
    EXPECT_EQ(valores(u"select anillas from federaciones"_s), QStringList{u"61"_s});
    EXPECT_EQ(valores(u"select anillas from socios"_s), QStringList{u"12"_s});
    EXPECT_EQ(valores(u"select anillas from club"_s), QStringList{u"3"_s});

    EXPECT_TRUE(borrarRango(pal(), soc, u"5"_s, u"24-1"_s));
    EXPECT_EQ(rangosDe(pal(), soc, u"5"_s).size(), 1);
    EXPECT_FALSE(borrarRango(pal(), soc, u"5"_s, u"24-9"_s));
}

} // namespace
