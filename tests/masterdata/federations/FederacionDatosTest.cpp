/*
 * Checks the federation data functions against a real season database, with no window involved:
 * the list rows in both orders, the count of clubs, the search by name, and storing and reading a
 * record. Each test inserts its own rows through the fixture and compares what the functions
 * return. Expected values include the padding and letter case that the list gives its columns.
 */
#include "masterdata/federations/FederacionDatos.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;

namespace {

class FederacionDatos : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    void fed(const QString& c, const QString& n, const QString& tel = {}) {
        pal().execute(u"insert into federaciones (ccodigo, cnombre, ctelefono, anillas) "
                      u"values (?, ?, ?, 1200)"_s,
                      {c, n, tel});
    }
};

TEST_F(FederacionDatos, ListsInNumericCodeOrderAndInNameOrder) {
    fed(u"2"_s, u"Zeta"_s, u"912345678"_s);
    fed(u"10"_s, u"alfa"_s);
    fed(u"1"_s, u"Media"_s);
    pal().execute(u"insert into club (ccodigo, cfede) values ('1', '2'), ('2', '2')"_s);
    auto f = federaciones::filasFederaciones(state(), federaciones::Orden::Codigo);
    ASSERT_EQ(f.size(), 3);
    // Codes sort as numbers, giving 1, 2, 10; sorted as text, 10 would come before 2.
    EXPECT_EQ(f[0].clave, u"1"_s);
    EXPECT_EQ(f[1].clave, u"2"_s);
    EXPECT_EQ(f[2].clave, u"10"_s);
    EXPECT_EQ(f[1].columnas[2], u"912345678"_s);
    // Column 3 counts the clubs whose cfede names the federation, here the two clubs inserted for
    // code 2. Column 4 is the anillas figure as text with a trailing blank.
    EXPECT_EQ(f[1].columnas[3], u"2"_s);
    EXPECT_EQ(f[1].columnas[4], u"1200 "_s);
    f = federaciones::filasFederaciones(state(), federaciones::Orden::Nombre);
    EXPECT_EQ(f[0].columnas[1], u"ALFA"_s);
    // Zeta comes last by name, after ALFA and MEDIA. In this order the telephone carries a leading
    // blank that the code order does not have.
    EXPECT_EQ(f[2].columnas[2], u" 912345678"_s);
}

TEST_F(FederacionDatos, ClubsCountWhateverTheCaseAndTrailingBlanksOfTheirFederationCode) {
    fed(u"ka"_s, u"Uno"_s);
    pal().execute(u"insert into club (ccodigo, cfede) values ('1', 'ka '), ('2', 'KA'), "
                  u"('3', 'Ka')"_s);
    const auto f = federaciones::filasFederaciones(state(), federaciones::Orden::Codigo);
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].columnas[3], u"3"_s);
}

TEST_F(FederacionDatos, NameSearchMatchesAnywhereAndTakesQuotesAsText) {
    fed(u"1"_s, u"Federacion del Sur"_s);
    fed(u"2"_s, u"Fed d'Aragon"_s);
    EXPECT_EQ(federaciones::buscarNombreFederacion(state(), u"sur"_s), u"Federacion del Sur"_s);
    EXPECT_EQ(federaciones::buscarNombreFederacion(state(), u"d'a"_s), u"Fed d'Aragon"_s);
    // No match gives an empty string. This has to run before the third row is added, since Fed
    // [Norte] #1 would match it.
    EXPECT_EQ(federaciones::buscarNombreFederacion(state(), u"norte"_s), QString());
    // Pattern signs typed in the search are letters.
    fed(u"3"_s, u"Fed [Norte] #1"_s);
    EXPECT_EQ(federaciones::buscarNombreFederacion(state(), u"["_s), u"Fed [Norte] #1"_s);
    EXPECT_EQ(federaciones::buscarNombreFederacion(state(), u"#1"_s), u"Fed [Norte] #1"_s);
    // Read as a pattern, S?r would match the Sur of the first row; taken as plain text it matches
    // nothing.
    EXPECT_EQ(federaciones::buscarNombreFederacion(state(), u"S?r"_s), QString());
}

TEST_F(FederacionDatos, RecordIsStoredInUpperCaseAndModifyKeepsTheCode) {
    federaciones::Federacion f{u" 7 "_s,  u"sur"_s,    u"calle"_s, u"pueblo"_s, u"28a01"_s,
                               u"prov"_s, u"a@b.es"_s, u"91"_s,    u"x1"_s};
    // An empty key adds a record; a key, as in the second call, names the row to change. The code
    // given as " 7 " is found again as 7.
    federaciones::guardarFederacion(pal(), {}, f);
    auto leida = federaciones::leerFederacion(pal(), u"7"_s);
    EXPECT_EQ(leida.nombre, u"SUR"_s);
    EXPECT_EQ(leida.codpostal, u"28a01"_s);
    EXPECT_EQ(leida.correo, u"A@B.ES"_s);
    leida.codigo = u"8"_s; // the box is locked; a changed code is not written
    leida.nombre = u"Sur Nueva"_s;
    // The row is located by the key 7 and not by the code inside the record, so the 8 goes nowhere
    // while the new name is stored, again in capitals.
    federaciones::guardarFederacion(pal(), u"7"_s, leida);
    EXPECT_TRUE(federaciones::existeFederacion(pal(), u"7"_s));
    EXPECT_FALSE(federaciones::existeFederacion(pal(), u"8"_s));
    EXPECT_EQ(federaciones::leerFederacion(pal(), u"7"_s).nombre, u"SUR NUEVA"_s);
}

} // namespace
