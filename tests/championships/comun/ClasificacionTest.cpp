/*
 * Checks how a totals table becomes a numbered classification. The fixture fills one table, then
 * joins it to the members read from the season database, and the tests compare the resulting
 * columns for all zones or one. Members are a snapshot, so a test that edits them has to read them
 * again. The word search at the end works on plain lists and needs no season.
 */
#include "championships/comun/Clasificacion.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class Clasificacion : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        // Totals: licence, club, zone, points; 1005 has no national licence,
        // 9999 is no member.
        state().campeonato.dbCampna.execute(
            u"insert into nadulta1 (licencia, club, zona, puntostv, coef) values "
            u"('1001', '0001', '1', 1900, 0.3), ('1005', '0001', '1', 1800, 0.1), "
            u"('1002', '0002', '2', 1900, 0.2), ('1003', '0002', '2', 1000, 0.1), "
            u"('9999', '0001', '1', 500, 0.1)"_s);
    }
    // Reads the members on every call. The callback returns four columns and clasificar puts the
    // position in front, so the expected rows have five. Equal points are ordered by the lower
    // coefficient.
    QList<FilaClasificacion> listar(const QString& zona) {
        const Miembros m = leerMiembros(state().dbPal, 2026);
        return clasificar(state().campeonato.dbCampna, {u"nadulta1"_s, u"puntostv desc, coef"_s},
                          zona, m, [](const db::Reader&, const Titular& t) {
                              return QStringList{t.lnac, t.nombre, t.club, t.ln2};
                          });
    }
};

TEST_F(Clasificacion, RowsAreNumberedWithoutGapsUnderTheirHolders) {
    const QList<FilaClasificacion> filas = listar({});
    QList<QStringList> columnas;
    for (const auto& f : filas) {
        columnas << f.columnas;
    }
    // 1002 and 1001 both have 1900 points, and 0.2 goes before 0.3. 1005 would come third with
    // 1800 but is left out without using up a number, so 1003 is 3. The unknown 9999 is still
    // listed.
    const QList<QStringList> esperadas = {
        {u"1"_s, u"N1002"_s, u"Benito Dos"_s, u"SUR"_s, u" "_s},
        {u"2"_s, u"N1001"_s, u"Ana Uno"_s, u"NORTE"_s, u" "_s},
        // The tandem under its name, its partner without a national licence.
        {u"3"_s, u"N1003"_s, u"PAREJA TRES"_s, u"SUR"_s, u"*"_s},
        // Not a member: blanks and the totals row's own club.
        {u"4"_s, u" "_s, u" "_s, u"NORTE"_s, u"  "_s},
    };
    EXPECT_EQ(columnas, esperadas);
}

TEST_F(Clasificacion, AZoneEntryFiltersOnItsFirstCharacterAndNumbersAgain) {
    EXPECT_EQ(zonaFiltro(u"- Todas"_s), QString());
    EXPECT_EQ(zonaFiltro(u"2 Zona Sur"_s), u"2"_s);
    const QList<FilaClasificacion> sur = listar(zonaFiltro(u"2 Zona Sur"_s));
    // Stops the test before the rows are indexed.
    ASSERT_EQ(sur.size(), 2);
    EXPECT_EQ(sur[0].licencia, u"1002"_s);
    // 1003 is third among all zones and second here: positions are counted after filtering.
    EXPECT_EQ(sur[1].columnas.value(0), u"2"_s);
    EXPECT_TRUE(listar(u"7"_s).isEmpty());
}

TEST_F(Clasificacion, PartnerLicenceAndClubNameFollowTheMembers) {
    // 1004 is the partner in the tandem of 1003; once it has a national licence, that licence
    // replaces the "*" of the full list.
    state().dbPal.execute(u"update socios set licnac = 'N1004' where slicencia = '1004'"_s);
    state().dbPal.execute(u"update socios set liccon2 = '' where slicencia = '1001'"_s);
    const Miembros m = leerMiembros(state().dbPal, 2026);
    EXPECT_EQ(titular(m, u" 1003 "_s, {}).ln2, u"N1004"_s);
    // A partner who is not a member gives a blank, unlike a member without a national licence, who
    // gives "*".
    state().dbPal.execute(u"update socios set liccon2 = '7777' where slicencia = '1003'"_s);
    const Miembros m2 = leerMiembros(state().dbPal, 2026);
    EXPECT_EQ(titular(m2, u"1003"_s, {}).ln2, u" "_s);
    // Before 2004 the club's full name from its 18th character.
    const Miembros antes = leerMiembros(state().dbPal, 2003);
    EXPECT_EQ(titular(antes, u"1002"_s, {}).club, u"ila Sur"_s);
}

TEST(BuscarPalabra, FindsTheFirstRowWithAColumnBeginningWithTheWholeWord) {
    const QList<QStringList> filas = {
        {u"1"_s, u"1234"_s, u"ANA UNO"_s},
        {u"2"_s, u"12"_s, u"BENITO"_s},
        {u"3"_s, u"12 B"_s, u"ana"_s},
    };
    // The first row starts with "1234", where 12 is only part of a word, so the second row is
    // found. "12 B" would match too, but comes later. Case is ignored, as "ana" finding "ANA UNO"
    // shows.
    EXPECT_EQ(buscarPalabra(filas, u"12"_s), 1);
    EXPECT_EQ(buscarPalabra(filas, u"ana"_s), 0);
    EXPECT_EQ(buscarPalabra(filas, u"3"_s), -1); // the position is not searched
    EXPECT_EQ(buscarPalabra(filas, u"BEN"_s), -1);
    EXPECT_EQ(buscarPalabra(filas, u""_s), -1);
}

} // namespace
