/*
 * Checks the pigeon list fill and the ring lookup against a small census. Tests seed members and
 * pigeons, run llenarLista through the fixture's wrapper, and compare two things: the rows it
 * returns and the columns left in the table. The write flag decides whether corrections shown in
 * the rows are also stored, so both sides matter.
 */
#include "masterdata/pigeons/ListaPalomas.h"
#include "masterdata/pigeons/Propietarios.h"
#include "tests/masterdata/pigeons/Censo.h"

using namespace Qt::StringLiterals;
using namespace pigeons;

namespace {

class ListaPalomasTest : public CensoTest {
protected:
    QList<FilaPaloma> llenar(bool escribir, int confano = 2026, Filtro f = Filtro::Todas,
                             const QString& valor = {}) {
        return llenarLista(state(), f, valor, confano, escribir);
    }
};

TEST_F(ListaPalomasTest, OwnerLicenceLosesItsZerosOnlyWhenNoMemberHoldsItAsStored) {
    socio(u"123"_s, u"Ana"_s, u"C1"_s);
    // The licence "00123" finds member "123" once its zeros go, and the club "XX" then gives way
    // to that member's "C1". The last argument ends up in chip, where the fill empties a "_1".
    paloma(u"26-1"_s, u"00123"_s, u"XX"_s, u"_x"_s, {}, u"_1"_s);
    auto filas = llenar(true);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(campo(u"26-1"_s, u"psocio"_s), u"123"_s);
    EXPECT_EQ(campo(u"26-1"_s, u"chip"_s), QString());
    EXPECT_EQ(campo(u"26-1"_s, u"pais"_s), u"ESP"_s); // "_x" cleared, then filled
    EXPECT_EQ(campo(u"26-1"_s, u"pclub"_s), u"C1"_s);
    EXPECT_EQ(filas[0].socio, u"ANA"_s);
    EXPECT_EQ(filas[0].licencia, u"123"_s);

    // A member whose licence keeps its zeros keeps its pigeons.
    socio(u"00777"_s, u"Luis"_s, u"C2"_s);
    // The exact match has to be tried before zeros are stripped: "777" would find nobody here, and
    // the pigeon would lose its owner.
    paloma(u"26-2"_s, u"00777"_s, u"C2"_s);
    filas = llenar(true);
    EXPECT_EQ(campo(u"26-2"_s, u"psocio"_s), u"00777"_s);
    EXPECT_EQ(filas[1].socio, u"LUIS"_s);
    EXPECT_EQ(filas[1].club, u"C2"_s);
}

TEST_F(ListaPalomasTest, AnUnknownOwnerKeepsItsClubAndShowsNoName) {
    // With no member "A9" there is no club to copy, so the stored "C7" stays while the returned
    // row shows an empty club.
    paloma(u"26-5"_s, u"A9"_s, u"C7"_s, QString());
    const auto filas = llenar(true);
    EXPECT_EQ(campo(u"26-5"_s, u"pclub"_s), u"C7"_s);
    EXPECT_EQ(campo(u"26-5"_s, u"pais"_s), u"ESP"_s);
    EXPECT_EQ(filas[0].socio, QString());
    EXPECT_EQ(filas[0].club, QString());
    EXPECT_EQ(filas[0].pais, u"ESP"_s);
}

TEST_F(ListaPalomasTest, AnotherSeasonShowsTheSameRowsAndWritesNothing) {
    socio(u"123"_s, u"Ana"_s, u"C1"_s);
    paloma(u"26-1"_s, u"00123"_s, u"XX"_s, QString(), u"hembra"_s, u"_1"_s);
    // Without writing, the row carries the corrected values and the table keeps "00123", "XX" and
    // "_1".
    const auto filas = llenar(false);
    EXPECT_EQ(campo(u"26-1"_s, u"psocio"_s), u"00123"_s);
    EXPECT_EQ(campo(u"26-1"_s, u"pclub"_s), u"XX"_s);
    EXPECT_EQ(campo(u"26-1"_s, u"chip"_s), u"_1"_s);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].licencia, u"123"_s);
    EXPECT_EQ(filas[0].pais, u"ESP"_s);
    EXPECT_EQ(filas[0].chip, QString());
    EXPECT_EQ(filas[0].sexo, u"MACHO"_s); // only a capital H is a hen
}

TEST_F(ListaPalomasTest, TandemOwnersShowThePairsNameAndSeasonsBefore2006KeepLongRings) {
    socio(u"1"_s, u"Ana"_s, u"C1"_s, u"SI"_s, u"2"_s, u"Hermanos Gil"_s);
    // A pair name made of blanks counts as none, so the row falls back to the member's own name,
    // EVA.
    socio(u"3"_s, u"Eva"_s, u"C1"_s, u"Si"_s, u"2"_s, u"  "_s);
    paloma(u"05-1"_s, u"1"_s, {}, QString(), u"Hembra"_s);
    // In season 2005 the seven-digit ring is listed, but its row shows no country and its "XX" is
    // not replaced by the owner's "C1". The short ring above gets both country and club.
    paloma(u"05-1234567"_s, u"3"_s, u"XX"_s, u"BEL"_s);
    const auto filas = llenar(true, 2005);
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].socio, u"HERMANOS GIL"_s);
    EXPECT_EQ(filas[0].sexo, u"HEMBRA"_s);
    EXPECT_EQ(filas[0].pais, u"ESP"_s);
    EXPECT_EQ(campo(u"05-1"_s, u"pclub"_s), u"C1"_s);
    EXPECT_EQ(filas[1].socio, u"EVA"_s);
    EXPECT_EQ(filas[1].pais, QString());
    EXPECT_EQ(campo(u"05-1234567"_s, u"pclub"_s), u"XX"_s);
}

TEST_F(ListaPalomasTest, FiltersTakeTheirValuesAsValues) {
    paloma(u"19-1"_s, u"1"_s, u"C1"_s);
    paloma(u"20-1"_s, u"1"_s, u"C2"_s);
    paloma(u"19-2"_s, u"1"_s, u"C2"_s);
    auto anillas = [](const QList<FilaPaloma>& f) {
        QStringList r;
        for (const auto& x : f) {
            r << x.anilla;
        }
        return r;
    };
    EXPECT_EQ(anillas(llenar(false, 2026, Filtro::Ano, u"2019"_s)),
              (QStringList{u"19-1"_s, u"19-2"_s}));
    // A partial year matches nothing; it is not taken as a prefix of 2019.
    EXPECT_EQ(anillas(llenar(false, 2026, Filtro::Ano, u"201"_s)), QStringList());
    // Rows come back in ring order: 19-2 was inserted after 20-1 but is listed first.
    EXPECT_EQ(anillas(llenar(false, 2026, Filtro::Club, u"C2"_s)),
              (QStringList{u"19-2"_s, u"20-1"_s}));
    // The quotes have to be compared as part of the club name. Joined into the statement text,
    // they would make a condition true for every pigeon.
    EXPECT_EQ(anillas(llenar(false, 2026, Filtro::Club, u"' or ''='"_s)), QStringList());
    EXPECT_EQ(state().rsPaloma.recordCount(), 0);
}

TEST_F(ListaPalomasTest, ARingIsTakenWhenAnyPigeonHoldsIt) {
    // The ring is stored with a blank on both sides and still matches "26-7".
    paloma(u" 26-7 "_s, u"1"_s);
    EXPECT_TRUE(existeAnilla(pal(), u"26-7"_s));
    EXPECT_FALSE(existeAnilla(pal(), u"26-8"_s));
    EXPECT_FALSE(existeAnilla(pal(), u"26-7"_s, u"26-7"_s)); // its own ring
    // The third argument excuses one holder, the pigeon being edited. A second row with the same
    // ring means somebody else holds it too.
    paloma(u"26-7"_s, u"2"_s);
    EXPECT_TRUE(existeAnilla(pal(), u"26-7"_s, u"26-7"_s));
}

} // namespace
