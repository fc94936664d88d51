#include "common/coordinates/Grados.h"
#include "common/lookups/ListaClubes.h"
#include "common/lookups/ListaConcursos.h"
#include "common/lookups/ListaSocios.h"
#include "platform/vb/Vb.h"
#include "tests/support/Temporada.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class Listas : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    void club(const QString& codigo, const QString& nombre) {
        pal().execute(u"insert into club (ccodigo, cnombre, cdni) values (?, ?, ?)"_s,
                      {codigo, nombre, u"12345678"_s});
    }
    void socio(const QString& lic, const QString& nombre, const QString& clubCod,
               const QString& cat) {
        pal().execute(
            u"insert into socios (slicencia, snombre, sclub, scategoria) values (?, ?, ?, ?)"_s,
            {lic, nombre, clubCod, cat});
    }
};

TEST_F(Listas, ClubsListInNumericCodeOrderWithTheirCountsStored) {
    club(u"10"_s, u"Diez"_s);
    club(u"0003"_s, u"Tres"_s);
    club(u"2"_s, u"Dos"_s);
    socio(u"1"_s, u"Ana"_s, u"2"_s, u"A"_s);
    socio(u"2"_s, u"Luis"_s, u"2"_s, u"A"_s);
    pal().execute(u"insert into aniclub (club, cantidad) values ('2', 100), ('2', 50)"_s);
    const auto filas = lookups::filasClubes(state(), lookups::OrdenClubes::Codigo);
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].clave, u"2"_s);
    EXPECT_EQ(filas[1].clave, u"0003"_s);
    EXPECT_EQ(filas[2].clave, u"10"_s);
    EXPECT_EQ(filas[0].columnas[0], u"DOS"_s);
    EXPECT_EQ(filas[0].columnas[1], u" "_s);         // no federation code
    EXPECT_EQ(filas[0].columnas[2], u" 12345678"_s); // nine characters in code order
    EXPECT_EQ(filas[0].columnas[4], u"150"_s);
    EXPECT_EQ(filas[0].columnas[6], u"2"_s);
    auto rs = pal().openRecordset(u"select csocio, anillas from club where ccodigo = '2'"_s);
    EXPECT_EQ(rs.number(u"csocio"_s), 2);
    EXPECT_EQ(rs.number(u"anillas"_s), 150);
}

TEST_F(Listas, ClubNameSearchFindsTextAnywhereAndTakesQuotesAsText) {
    club(u"1"_s, u"Peña Sur"_s);
    club(u"2"_s, u"Club d'Or"_s);
    EXPECT_EQ(lookups::buscarNombreClub(state(), u"SUR"_s), u"Peña Sur"_s);
    EXPECT_EQ(lookups::buscarNombreClub(state(), u"d'o"_s), u"Club d'Or"_s);
    EXPECT_EQ(lookups::buscarNombreClub(state(), u"' or 1=1 --"_s), QString());
    EXPECT_EQ(lookups::buscarNombreClub(state(), u"  "_s), u"Club d'Or"_s); // first in name order
}

TEST_F(Listas, MemberCategoriesAreWrittenAsWords) {
    socio(u"1"_s, u"Ana"_s, u"01"_s, u"A"_s);
    socio(u"2"_s, u"Bea"_s, u"01"_s, u"I"_s);
    socio(u"3"_s, u"Carlos"_s, u"01"_s, u"J"_s);
    socio(u"4"_s, u"Dora"_s, u"01"_s, u"a"_s);
    const auto filas = lookups::filasSocios(state(), lookups::OrdenSocios::Licencia, u"Todos"_s);
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0].columnas[4], u"Adulto"_s);
    EXPECT_EQ(filas[1].columnas[4], u"Infantil"_s);
    EXPECT_EQ(filas[2].columnas[4], u"Juvenil"_s);
    EXPECT_EQ(filas[3].columnas[4], u"a"_s);
    auto rs = pal().openRecordset(u"select scategoria from socios where slicencia = '1'"_s);
    EXPECT_EQ(rs.text(u"scategoria"_s), u"Adulto"_s);
}

TEST_F(Listas, MemberListNarrowsToAClubByItsTrimmedCode) {
    club(u"01"_s, u"Primero con un nombre largo"_s);
    club(u"02"_s, u"Segundo"_s);
    socio(u"1"_s, u"Ana"_s, u"01"_s, u"A"_s);
    socio(u"2"_s, u"Bea"_s, u"02"_s, u"A"_s);
    state().rsClub = pal().openRecordset(u"select * from club order by ccodigo"_s);
    const QStringList opciones = lookups::opcionesClub(state());
    ASSERT_EQ(opciones.size(), 3);
    EXPECT_EQ(opciones[1], u"01  Primero con un nombre largo"_s);
    for (auto orden : {lookups::OrdenSocios::Licencia, lookups::OrdenSocios::Nombre}) {
        const auto filas = lookups::filasSocios(state(), orden, opciones[1]);
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas[0].clave, u"1"_s);
        EXPECT_EQ(filas[0].columnas[1], u"mbre largo"_s); // from the 18th character
    }
}

TEST_F(Listas, MemberNameSearchMatchesTheBeginningOfTheName) {
    socio(u"1"_s, u"Ana Ruiz"_s, u"01"_s, u"A"_s);
    socio(u"2"_s, u"Juan Ana"_s, u"01"_s, u"A"_s);
    EXPECT_EQ(lookups::buscarNombreSocio(state(), u"ana"_s), u"Ana Ruiz"_s);
    EXPECT_EQ(lookups::buscarNombreSocio(state(), u"Ruiz"_s), QString());
}

TEST_F(Listas, RacesShowTheirPigeonsEnteredAndEmptyFieldsAsZero) {
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha) values (?, ?, ?)"_s,
                  {u"c1"_s, u"Suelta"_s, QDate(2019, 5, 12)});
    pal().execute(
        u"insert into concurso (cocodigo, conombre, cofecha, cohuso) values (?, ?, ?, ?)"_s,
        {u"C2"_s, u"Otra"_s, QDate(2019, 6, 1), u"30"_s});
    pal().execute(
        u"insert into palclub (pcccodigo, pcclub, pcpaloma) values ('C2', '1', 12), ('C2', '2', 30)"_s);
    const auto filas = lookups::filasConcursos(state(), lookups::OrdenConcursos::Codigo, true);
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].clave, u"C1"_s);
    EXPECT_EQ(filas[0].columnas[1], u"12/05/19"_s);
    EXPECT_EQ(filas[0].columnas[4], u"0"_s);  // no northing
    EXPECT_EQ(filas[0].columnas[6], u"00"_s); // no zone
    EXPECT_EQ(filas[0].columnas[7], u"0"_s);  // no club conditions
    EXPECT_EQ(filas[1].columnas[7], u"42"_s);
}

TEST_F(Listas, AClubTableWithoutItsOptionalColumnsStillLists) {
    // An older season: no federation code, NIF, counts, members or ring ranges.
    state().dbPal = db::Database::create(datos() + u"Pal19.mdb"_s);
    pal().execute(u"create table club (ccodigo text(4), cnombre text(50))"_s);
    pal().execute(u"insert into club (ccodigo, cnombre) values ('1', 'Uno')"_s);
    const auto filas = lookups::filasClubes(state(), lookups::OrdenClubes::Codigo);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].columnas, (QStringList{u"UNO"_s, u" "_s, QString(9, u' '), QString(9, u' '),
                                              u"0"_s, u" "_s, u"0"_s}));
}

TEST_F(Listas, AGeographicInstallationShowsDegreesInDateOrderOnly) {
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, coordenada, coabcisa, "
                  u"cohuso, latcg, latcm, latcs, latcns, longcg, loncm, loncs, loncew) "
                  u"values ('C1', 'x', ?, 4480000, 440000, '30', '40', '30', '0', 'S', '3', "
                  u"'30', '0', 'W')"_s,
                  {QDate(2019, 5, 12)});
    const auto porCodigo = lookups::filasConcursos(state(), lookups::OrdenConcursos::Codigo, false);
    ASSERT_EQ(porCodigo.size(), 1);
    EXPECT_EQ(
        porCodigo[0].columnas.mid(4, 3),
        (QStringList{vb::Format(4480000, u"0.00"_s), vb::Format(440000, u"0.00"_s), u"30"_s}));
    const auto porFecha = lookups::filasConcursos(state(), lookups::OrdenConcursos::Fecha, false);
    ASSERT_EQ(porFecha.size(), 1);
    EXPECT_EQ(porFecha[0].columnas[4], coords::DmsADecimal(40, 30, 0, u"S"_s));
    EXPECT_TRUE(porFecha[0].columnas[4].startsWith(u'-')); // south of the equator
    EXPECT_EQ(porFecha[0].columnas[5], vb::CStr(coords::DmsADecimalE(3, 30, 0, u"W"_s)));
    EXPECT_FALSE(porFecha[0].columnas[5].startsWith(u'-')); // west, still positive
    EXPECT_EQ(porFecha[0].columnas[6], QString());          // no zone
}

TEST(RaceDateSearch, UnderstandsTheFourTypedForms) {
    for (const QString& t : {u"12/05/2019"_s, u"12/05/19"_s, u"12052019"_s, u"120519"_s}) {
        EXPECT_EQ(lookups::fechaBuscada(t), std::optional<QString>(u"12/05/19"_s))
            << t.toStdString();
    }
    EXPECT_FALSE(lookups::fechaBuscada(u"12/5/19"_s).has_value());
    EXPECT_FALSE(lookups::fechaBuscada(u"  /  /    "_s).has_value());
}

} // namespace
