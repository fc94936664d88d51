/*
 * Exercises the club functions directly on a season database, without a window: changing a code,
 * looking it up, deleting a club, filling the list rows and completing an identity number. The
 * fixture opens an empty season for each test, and sembrar() puts one row with the same club code
 * into every table that carries it. The tests then count rows by code, so a change that misses a
 * table or stops half way shows up as a wrong count.
 */
#include "masterdata/clubs/ClubDatos.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;

namespace {

class ClubDatos : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // Table and field names are joined into the text because a placeholder can only stand for a
    // value; the value itself is bound.
    qint64 cuenta(const QString& tabla, const QString& campo, const QString& valor) {
        auto rs = pal().openRecordset(
            u"select count(*) as n from "_s + tabla + u" where "_s + campo + u" = ?"_s, {valor});
        return static_cast<qint64>(rs.number(u"n"_s));
    }
    void sembrar(const QString& c) {
        pal().execute(u"insert into club (ccodigo, cnombre) values (?, 'Club')"_s, {c});
        pal().execute(u"insert into socios (slicencia, sclub) values ('1', ?)"_s, {c});
        pal().execute(u"insert into paloma (panilla, pclub) values ('24-1', ?)"_s, {c});
        pal().execute(u"insert into palclub (pcccodigo, pcclub) values ('C1', ?)"_s, {c});
        pal().execute(u"insert into coldeta (codigo, club) values ('C1', ?)"_s, {c});
        pal().execute(u"insert into cesta (codigo, club) values ('C1', ?)"_s, {c});
        pal().execute(u"insert into aniclub (club, cantidad) values (?, 10)"_s, {c});
        pal().execute(u"insert into anisoci (socio, club) values ('1', ?)"_s, {c});
    }
    // Each entry is "table.field", split at the dot by the tests, and matches one insert in
    // sembrar(). A table added to one has to be added to the other.
    const QStringList tablas{u"socios.sclub"_s, u"paloma.pclub"_s, u"palclub.pcclub"_s,
                             u"coldeta.club"_s, u"cesta.club"_s,   u"aniclub.club"_s,
                             u"anisoci.club"_s, u"club.ccodigo"_s};
};

TEST_F(ClubDatos, CodeChangeReachesEveryTableBasketsIncluded) {
    sembrar(u"0001"_s);
    clubs::cambiarCodigoClub(pal(), u"0001"_s, u"0099"_s);
    for (const QString& tc : tablas) {
        const QStringList p = tc.split(u'.');
        EXPECT_EQ(cuenta(p[0], p[1], u"0099"_s), 1) << tc.toStdString();
        // Together the two counts show that the row was moved, neither copied nor left behind.
        EXPECT_EQ(cuenta(p[0], p[1], u"0001"_s), 0) << tc.toStdString();
    }
}

TEST_F(ClubDatos, CodeChangeThatFailsHalfWayChangesNothing) {
    sembrar(u"0001"_s);
    // A code too long for the club's own field fails the last step.
    EXPECT_ANY_THROW(clubs::cambiarCodigoClub(pal(), u"0001"_s, u"00099"_s));
    // By then the other tables would already hold the new code, so finding the old one in all
    // eight shows that the whole change was undone.
    for (const QString& tc : tablas) {
        const QStringList p = tc.split(u'.');
        EXPECT_EQ(cuenta(p[0], p[1], u"0001"_s), 1) << tc.toStdString();
    }
}

TEST_F(ClubDatos, CodeChangePassesByATableTheSeasonLacks) {
    sembrar(u"0001"_s);
    // With the baskets gone, the tables on either side of them must still be changed, the club row
    // included.
    pal().execute(u"drop table cesta"_s);
    clubs::cambiarCodigoClub(pal(), u"0001"_s, u"0099"_s);
    EXPECT_EQ(cuenta(u"socios"_s, u"sclub"_s, u"0099"_s), 1);
    EXPECT_EQ(cuenta(u"club"_s, u"ccodigo"_s, u"0099"_s), 1);
}

TEST_F(ClubDatos, ExistingCodeIsFoundAsAValue) {
    sembrar(u"0001"_s);
    EXPECT_TRUE(clubs::existeClub(pal(), u"0001"_s));
    EXPECT_FALSE(clubs::existeClub(pal(), u"0002"_s));
    // Joined into the query, this text would make the condition true for any row. Bound as a value
    // it is just a code that no club has.
    EXPECT_FALSE(clubs::existeClub(pal(), u"' or '1'='1"_s));
}

TEST_F(ClubDatos, AClubWithMembersIsNotDeleted) {
    sembrar(u"0001"_s);
    EXPECT_EQ(clubs::borrarClub(pal(), u"0001"_s), clubs::Borrado::TieneSocios);
    // Moving the only member to another code leaves club 0001 without members, so the same call
    // now deletes it.
    pal().execute(u"update socios set sclub = '0002'"_s);
    EXPECT_EQ(clubs::borrarClub(pal(), u"0001"_s), clubs::Borrado::Borrado);
    EXPECT_FALSE(clubs::existeClub(pal(), u"0001"_s));
    EXPECT_EQ(cuenta(u"aniclub"_s, u"club"_s, u"0001"_s), 1); // ring ranges stay
}

// Codes match whatever their case and trailing blanks: "12  " and "12" give 10 + 5 = 15 rings,
// while "AB " and "Ab" are two members of "ab". Compared exactly, these rows would be lost from
// the counts.
TEST_F(ClubDatos, RingsAndMembersCountWhateverTheCaseAndTrailingBlanksOfTheirClubCode) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('12', 'Uno'), ('ab', 'Dos')"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('1', '12 '), ('2', '12'), "
                  u"('3', 'AB '), ('4', 'Ab')"_s);
    pal().execute(u"insert into aniclub (club, cantidad) values ('12  ', 10), ('12', 5), "
                  u"('AB', 7)"_s);
    db::Recordset rs;
    const auto f = clubs::filasClubes(pal(), rs, clubs::Orden::Codigo);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].columnas[5], u"7"_s); // rings of "ab" (numeric order puts it first)
    EXPECT_EQ(f[0].columnas[7], u"2"_s); // members
    EXPECT_EQ(f[1].columnas[5], u"15"_s);
    EXPECT_EQ(f[1].columnas[7], u"2"_s);
    // Filling the rows also writes the member count back to the club table, and here both clubs
    // have two.
    EXPECT_EQ(cuenta(u"club"_s, u"csocio"_s, u"2"_s), 2);
}

// The letter depends on the remainder of the number divided by 23: 14 leaves 14 and 12345678 also
// leaves 14, so both get Z, while 0 gets T. Anything other than eight plain digits comes back
// unchanged, including a number that already has its letter and one whose last character is a
// digit of another script.
TEST(ClubNif, AddsTheCheckLetterToEightDigits) {
    const std::pair<QString, QString> casos[] = {
        {u"00000014"_s, u"00000014-Z"_s},   {u"12345678"_s, u"12345678-Z"_s},
        {u"00000000"_s, u"00000000-T"_s},   {u"1234567"_s, u"1234567"_s},
        {u"123456789"_s, u"123456789"_s},   {u"X1234567"_s, u"X1234567"_s},
        {u"12345678-Z"_s, u"12345678-Z"_s}, {u"1234567\u0663"_s, u"1234567\u0663"_s},
    };
    for (const auto& [entrada, esperado] : casos) {
        EXPECT_EQ(clubs::calcul(entrada), esperado) << entrada.toStdString();
    }
}

} // namespace
