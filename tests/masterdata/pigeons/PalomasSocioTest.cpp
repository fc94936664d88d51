/*
 * Covers the pigeons of one member: adding them, changing a ring, reading the sex code and filling
 * the printed census. Additions and changes find the member by key and copy owner fields into the
 * pigeon row. The census test runs in two steps, palomasCenso gathering the sorted rings and
 * llenarCenso writing them to the report database.
 */
#include "masterdata/pigeons/PalomasSocio.h"
#include "tests/masterdata/pigeons/Censo.h"
#include "tests/support/Informe.h"

using namespace Qt::StringLiterals;
using namespace pigeons;

namespace {

class PalomasSocioTest : public CensoTest {};

TEST_F(PalomasSocioTest, NewPigeonsTakeTheOwnerFieldsOfTheKeysMember) {
    socio(u"1"_s, u"Ana"_s, u"C1"_s);
    // The key "T9" is this member's last field, not the licence "2". A pigeon added under it
    // stores "T9" as owner and takes the pair's name.
    socio(u"2"_s, u"Luis"_s, u"C2"_s, u"Si"_s, u"3"_s, u"Hermanos"_s, u"T9"_s);
    // Here the last field is blank, so the key is licence "4" and the pigeon takes the name Eva
    // instead of the pair's, though partner 3 is still copied.
    socio(u"4"_s, u"Eva"_s, u"C4"_s, u"Si"_s, u"3"_s, u"Pareja"_s, u" "_s);
    altaPalomaSocio(pal(), u"1"_s, u"26-1"_s, u"esp"_s, u"h"_s);
    altaPalomaSocio(pal(), u"T9"_s, u"26-2"_s, u"ESP"_s, u"M"_s);
    // The letters h and M became full words above; a letter that is neither, such as "x", is
    // stored as it comes.
    altaPalomaSocio(pal(), u"4"_s, u"26-3"_s, u"ESP"_s, u"x"_s);
    EXPECT_EQ(ordenados(valores(u"select panilla & '|' & psocio & '|' & psnombre & '|' & psocio2 "
                                u"& '|' & pclub & '|' & pais & '|' & psexo & '|' & pfechanac "
                                u"from paloma"_s)),
              ordenados({u"26-1|1|Ana||C1|ESP|Hembra|__/__/__"_s,
                         u"26-2|T9|Hermanos|3|C2|ESP|Macho|__/__/__"_s,
                         u"26-3|4|Eva|3|C4|ESP|x|__/__/__"_s}));
    const auto filas = palomasDeSocio(state(), u"T9"_s);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].sexo, u"Macho"_s);
}

TEST_F(PalomasSocioTest, AChangedRingTakesItsRaceRowsAlong) {
    socio(u"1"_s, u"Ana"_s, u"C1"_s);
    // Sex is stored here as the code "1", which the member's list has to show as Hembra.
    paloma(u"26-1"_s, u"1"_s, u"C9"_s, u"ESP"_s, u"1"_s);
    concurso(u"7"_s, u"26-1"_s, u"1"_s);
    EXPECT_EQ(palomasDeSocio(state(), u"1"_s)[0].sexo, u"Hembra"_s);
    cambiarPalomaSocio(pal(), u"1"_s, u"26-1"_s, u"26-5"_s, u"ESP"_s, u"Hembra"_s);
    EXPECT_EQ(valores(u"select anilla from coldeta"_s), QStringList{u"26-5"_s});
    EXPECT_EQ(campo(u"26-5"_s, u"pclub"_s), u"C9"_s); // a change keeps the club
    EXPECT_EQ(campo(u"26-5"_s, u"psnombre"_s), u"Ana"_s);
}

TEST_F(PalomasSocioTest, SexLettersAndPages) {
    const struct {
        // Among the digits, only "1" gives H; "0" and "2" both give M. Other text yields its first
        // character untrimmed, so " H" gives a blank, and an empty value stays empty.
        QString psexo, letra;
    } sexos[] = {{u"1"_s, u"H"_s}, {u"2"_s, u"M"_s},  {u"0"_s, u"M"_s},
                 {u"M"_s, u"M"_s}, {u" H"_s, u" "_s}, {QString(), QString()}};
    for (const auto& c : sexos) {
        EXPECT_EQ(letraSexo(c.psexo), c.letra) << c.psexo.toStdString();
    }
    // A page holds 64 pigeons, rounded up: 448 is exactly 7 pages, and 500 needs an eighth.
    EXPECT_EQ(paginaCenso(64), 1);
    EXPECT_EQ(paginaCenso(65), 2);
    EXPECT_EQ(paginaCenso(448), 7);
    EXPECT_EQ(paginaCenso(500), 8);
}

TEST_F(PalomasSocioTest, CensusRowsComeFromTheRingsTheMembersAndTheSeason) {
    db::Database informe = crearInforme(datos() + u"Informe.mdb"_s);
    club(u"C1"_s, u"Club Uno"_s);
    pal().execute(u"insert into socios (slicencia, snombre, licnac, licreg, sdni, sdomicilio, "
                  u"spoblacion, sprovincia) values ('1', 'Ana', 'N1', 'R1', 'D1', 'C/ Mayor 5', "
                  u"'Soria', 'SORIA'), ('2', 'Luis', 'N2', 'R2', 'D2', '', '', '')"_s);
    // Inserted out of order on purpose for the sort by year and then by number: 21-3 must precede
    // 21-105, which a plain text sort would reverse.
    paloma(u"21-105"_s, u"1"_s, u"C1"_s);
    paloma(u"19-7"_s, u"1"_s, u"C1"_s);
    paloma(u"21-3"_s, u"1"_s, u"C1"_s);
    QString clubPrimera;
    const auto filas = palomasCenso(pal(), u"1"_s, &clubPrimera);
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].anilla, u"19-7"_s);
    EXPECT_EQ(filas[1].anilla, u"21-3"_s);
    EXPECT_EQ(filas[2].anilla, u"21-105"_s);
    // A row left from an earlier report has to disappear, or the count below would be 4.
    informe.execute(u"insert into censo (club) values ('viejo')"_s);
    llenarCenso(informe, pal(), {u"1"_s, u"Ana"_s, u"2"_s, u"Luis"_s}, clubPrimera, filas, false,
                2022);
    auto rs = informe.openRecordset(u"select * from censo order by ordenp"_s);
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text(u"club"_s), u"Club Uno"_s);
    EXPECT_EQ(rs.text(u"lsocio1"_s), u"R1"_s);
    EXPECT_EQ(rs.text(u"lsocio2"_s), u"R2"_s);
    // The address loses its first two characters, "C/", and the blank after them stays.
    EXPECT_EQ(rs.text(u"calle"_s), u" Mayor 5"_s);
    // Season 2022 dates the census on the last day of the year before, and the place is the first
    // member's town.
    EXPECT_EQ(rs.text(u"fecha"_s), u"En Soria a 31 de Diciembre de 2021"_s);
    EXPECT_EQ(rs.text(u"añoc"_s), u"2021"_s);
    // The first ring, 19-7, is split into year and number. The total of 3 is already on this first
    // row.
    EXPECT_EQ(rs.text(u"año"_s), u"19"_s);
    EXPECT_EQ(rs.text(u"numero"_s), u"7"_s);
    EXPECT_EQ(rs.number(u"total"_s), 3);
    EXPECT_EQ(rs.number(u"pag"_s), 1);
}

} // namespace
