/*
 * Checks the group listing from the distance of one loft to the printed text. The plain functions
 * are tested on bare numbers and strings; the fixture then builds an empty season from the
 * catalogue and fills clubs and members around one release point. calcularDistanciasGrupo stores
 * the members of a zone in listgrupo, listarGrupo reads them back as rows and documentoGrupo turns
 * those rows into lines, so the tests call them in that order.
 */
#include "listings/participation/Grupo.h"

#include "app/schema/Catalogue.h"
#include "platform/db/Database.h"
#include "tests/support/Temporada.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace listados;

namespace {

// The tables come from the program's own catalogue, so the tests run against the real fields and
// widths. A failure is reported with its test but does not stop it.
db::Database temporadaVacia(const QString& ruta) {
    schema::Catalogue cat;
    QString error;
    EXPECT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/Pal.json"_s, cat, error));
    db::Database d = db::Database::create(ruta);
    EXPECT_TRUE(schema::createTables(d, cat, error));
    return d;
}

TEST(DistanciaGrupo, MetresHalfAwayThenKilometresDown) {
    // Metres are rounded first and only then cut to kilometres: 99999.4 becomes 99999 and 99 km,
    // 99999.5 becomes 100000 and 100 km, while 101600 stays at 101.
    struct Caso {
        double metros;
        qint64 km;
    } casos[] = {{99999.4, 99}, {99999.5, 100}, {101400, 101}, {101600, 101}, {999.5, 1}};
    for (const Caso& c : casos) {
        // Release at (0 + 500000, 4000000); the loft straight north.
        EXPECT_EQ(distanciaLoft(500000, 4000000, 500000, 4000000 + c.metros).km, c.km) << c.metros;
    }
    // 3000 m east and 4000 m south make 5000 m in a straight line.
    EXPECT_EQ(distanciaLoft(500000, 4000000, 500000 + 3000, 4000000 - 4000).km, 5);
    // An abscissa of 0 means that the loft has no position: the distance is 0 and the ordinate is
    // returned as 0 too. The last check shows the same distance for an ordinate of 0.
    const DistanciaLoft sinAbcisa = distanciaLoft(500000, 4000000, 0, 4100000);
    EXPECT_EQ(sinAbcisa.km, 0);
    EXPECT_EQ(sinAbcisa.ordenada, 0);
    EXPECT_EQ(sinAbcisa.abcisa, 0);
    EXPECT_EQ(distanciaLoft(500000, 4000000, 400000, 0).km, 0);
}

TEST(DistanciaGrupo, GroupTypedAsOneLetterOrDigit) {
    EXPECT_TRUE(grupoValido(u"a"_s));
    EXPECT_TRUE(grupoValido(u"7"_s));
    EXPECT_FALSE(grupoValido(u""_s));
    EXPECT_FALSE(grupoValido(u"AB"_s));
    EXPECT_FALSE(grupoValido(u"\\"_s));
    EXPECT_FALSE(grupoValido(u"ñ"_s));
    // The letter is put in capitals and the year keeps its last two digits.
    EXPECT_EQ(nombreDocumentoGrupo(u"a"_s, u"2023"_s), u"listgrupoA23.txt"_s);
}

// Clubs of zones A, a and B and one member of an unknown club; the release
// point at (500000, 4000000).
class GrupoTemporada : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        pal_ = temporadaVacia(dir_.filePath(u"Pal23.mdb"_s));
        pal_.execute(u"insert into club (ccodigo, cnombrea, czona) values "
                     u"('01', 'Club Uno largo', 'A'), ('02', 'Dos', 'a'), "
                     u"('03', 'Tres', 'B')"_s);
        // Distances from the release point: 101400 m for the long licence, 10000 m for 20 and
        // 101600 m for 60. Licence 30 has no abscissa, 40 belongs to zone B and 50 to a club that
        // doesn't exist.
        pal_.execute(
            u"insert into socios (slicencia, snombre, sclub, sordenada, sabcisa, shuso) values "
            u"('1234567890', 'Socio de licencia larga', '01', 4101400, 500000, '30'), "
            u"('20', 'Cerca', '02', 4000000, 510000, '30'), "
            u"('30', 'Sin abcisa', '01', 4200000, 0, '30'), "
            u"('40', 'Otra zona', '03', 4300000, 500000, '30'), "
            u"('50', 'Club perdido', '99', 4300000, 500000, '30'), "
            u"('60', 'Lejos', '02', 4101600, 500000, '29')"_s);
        // A row of an earlier calculation, which the next one must remove.
        pal_.execute(
            u"insert into listgrupo (licencia, club, distancia) values ('viejo', '01', 5)"_s);
    }
    // Declared before the database, so it is destroyed after it and the folder is removed once the
    // fixture's handle is gone.
    QTemporaryDir dir_;
    db::Database pal_;
};

TEST_F(GrupoTemporada, GroupOfZoneCapitalsAsideFarthestFirst) {
    std::vector<int> avance;
    EXPECT_EQ(calcularDistanciasGrupo(pal_, u"a"_s, 500000, 4000000,
                                      [&](int, int n) { avance.push_back(n); }),
              4);
    // The progress is reported for each of the six members with the number stored so far, so it
    // stands at 3 while 40 and 50 are passed over.
    EXPECT_EQ(avance, (std::vector<int>{1, 2, 3, 3, 3, 4}));
    const std::vector<Fila> filas = listarGrupo(pal_, u"a"_s);
    ASSERT_EQ(filas.size(), 4u);
    // Two members share 101 km and their order is left open; the licences are therefore checked as
    // a set further down.
    EXPECT_EQ(filas[0].columnas[gDistancia], u"101"_s);
    EXPECT_EQ(filas[1].columnas[gDistancia], u"101"_s);
    EXPECT_EQ(filas[2].columnas[gLicencia], u"20"_s);
    EXPECT_EQ(filas[2].columnas[gDistancia], u"10"_s);
    // The stored ordinate 4200000 is not shown: without an abscissa both coordinates come out as
    // 0.
    EXPECT_EQ(filas[3].columnas, (QStringList{u"30"_s, u"Sin abcisa"_s, u"Club Uno largo"_s, u"0"_s,
                                              u"0"_s, u"30"_s, u"0"_s}));
    QStringList licencias;
    for (const Fila& f : filas) {
        licencias << f.clave;
    }
    EXPECT_TRUE(licencias.contains(u"1234567890"_s));
    EXPECT_FALSE(licencias.contains(u"viejo"_s));
    EXPECT_EQ(pal_.read(u"select count(*) from listgrupo"_s).next() ? 1 : 0, 1);
    // Another group empties the table first.
    EXPECT_EQ(calcularDistanciasGrupo(pal_, u"B"_s, 500000, 4000000), 1);
    EXPECT_TRUE(listarGrupo(pal_, u"a"_s).empty());
    EXPECT_EQ(listarGrupo(pal_, u"b"_s).size(), 1u);
}

TEST_F(GrupoTemporada, DocumentHeadThenRowsNumberedFromOne) {
    calcularDistanciasGrupo(pal_, u"a"_s, 500000, 4000000);
    std::vector<Fila> filas = listarGrupo(pal_, u"a"_s);
    // Sorted again with the licence as second key, because the two members at 101 km would
    // otherwise have no fixed place in the document.
    std::sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) {
        return a.columnas[gDistancia].toInt() > b.columnas[gDistancia].toInt() ||
               (a.columnas[gDistancia] == b.columnas[gDistancia] && a.clave < b.clave);
    });
    const QStringList l =
        documentoGrupo(u"Federacion Kordia 20"_s, u"Listado de Socio , Para ver el grupo"_s, u"a"_s,
                       u"Suelta de prueba"_s, filas);
    // Twelve lines of heading, 0 to 11, and one for each of the four members.
    ASSERT_EQ(l.size(), 16);
    const QString raya(95, u'-');
    const QString blanca(95, u' ');
    EXPECT_EQ(l[0], QString(38, u' ') + u"Federacion Kordia 20"_s);
    // A half blank goes to the even number: 20 characters leave 37.5 on each side and get 38, 22
    // characters leave 36.5 and get 36.
    EXPECT_EQ(documentoGrupo(u"Federacion Kordia 22ch"_s, {}, u"a"_s, {}, {})[0],
              QString(36, u' ') + u"Federacion Kordia 22ch"_s);
    EXPECT_EQ(l[1], raya);
    EXPECT_EQ(l[2], blanca);
    EXPECT_EQ(l[3], blanca);
    EXPECT_EQ(l[4], centrado(u"Listado de Socio , Para ver el grupo  A"_s, 95));
    EXPECT_EQ(l[5], blanca);
    EXPECT_EQ(l[6], centrado(u"SUELTA DE PRUEBA"_s, 95));
    EXPECT_EQ(l[7], raya);
    EXPECT_EQ(l[10], u"  Ord Licencia     Socio                         Club          Ordenada "
                     u"     Abcisa     Hu   KMS"_s);
    EXPECT_EQ(l[11], raya);
    // The licence whole, in a column as wide as the licence field.
    EXPECT_EQ(l[12].toStdString(), "  1    1234567890  Socio de licencia larga          Club Uno "
                                   "lar      4101400       500000   30   101 ");
    // The member without a position is printed with zeros and still takes the next number. The
    // club's name is cut to 12 characters, "Club Uno lar".
    EXPECT_EQ(l[15].toStdString(), "  4    30          Sin abcisa                       Club Uno "
                                   "lar            0            0   30   0   ");
    // The rows run past the rules of the heading, 102 characters against 95.
    for (int i = 12; i < 16; ++i) {
        EXPECT_EQ(l[i].size(), 102) << i;
    }
}

} // namespace
