/*
 * Runs the club export against the census fixture's database and checks its result in memory: the
 * path, the lines, the record count, the refusal and the list of cut values. The first line is the
 * header and each later one a club in fixed columns, so tests read a value by its 1-based column
 * and width. The settings in entorno are passed at each export, so a test changes them before it
 * calls. The file name rule, the line writer and the club search are also called directly.
 */
#include "exchange/export/ClubFichero.h"

#include "exchange/formatos/Censo.h"
#include "platform/text/RecordWriter.h"
#include "tests/exchange/export/CensoFixture.h"

using namespace Qt::StringLiterals;
using namespace exportar;

namespace {

const QString kCabecera = u"CodiNombre--------------------------------------------FedTelefono-"
                          u"Calle---------------------------------------------"
                          u"Poblacion-----------------------------------------"
                          u"Provincia-----------------------------------------cPost"
                          u"Observaciones-------------------------------------DNI-------ZFax------"
                          u"Correo--------------------------------------------NombreL--------"
                          u"N\u00baReloj--------Reloj----------CoordenadaAbcisa----Hu"
                          u"ClaseClu----Registro-------"_s;

// Column c (1-based) of a line, w wide.
QString col(const QString& l, int c, int w) {
    // QString::mid counts from 0, hence c - 1. Past the end it gives fewer characters, so a line
    // that is too short fails the comparison instead of crashing.
    return l.mid(c - 1, w);
}

// The census fixture's two clubs and a third, "0000", inserted last.
class ClubFichero : public CensoTest {
protected:
    // The first regional mark is the decimal one. The year matters too: the registry column stays
    // blank for 2020 and is filled for 2021.
    EntornoCenso entorno{
        .confano = u"2024"_s, .version = {}, .megaActivo = false, .regional = {u',', u'/'}};

    void SetUp() override {
        CensoTest::SetUp();
        // Inserted after 0001 and 0002, so an export in insertion order would fail the order test.
        // The mail fills its 50 columns exactly, and the fax and registry number carry blanks to
        // show which of them is trimmed.
        insertar(u"club"_s, {{u"ccodigo"_s, u"0000"_s},
                             {u"cnombre"_s, u"Primero"_s},
                             {u"ccorreo"_s, QString(50, u'c')},
                             {u"cregistro"_s, u"  R-15"_s},
                             {u"cordenada"_s, 345678.5},
                             {u"abcisa"_s, 4512345.25},
                             {u"cfax"_s, u"  912  "_s}});
    }
    FicheroCenso exportar(const QString& codigo, bool rfce = false) {
        return exportarClubes(pal(), entorno,
                              {.codigo = codigo, .destino = u"C:\\"_s, .rfce = rfce});
    }
};

TEST_F(ClubFichero, EveryClubInCodeOrderUnderTheHeaderEachLine435Long) {
    // A small "t" also asks for all the clubs, and the file name still gets a capital T.
    const FicheroCenso x = exportar(u"t"_s);
    ASSERT_TRUE(x.rechazo.isEmpty());
    EXPECT_EQ(x.ruta, u"C:\\AClubT.Tir"_s);
    ASSERT_EQ(x.lineas.size(), 4);
    EXPECT_EQ(x.lineas[0], kCabecera);
    EXPECT_EQ(x.lineas[0].size(), 435);
    EXPECT_EQ(col(x.lineas[0], 55, 3), u"Fed"_s);
    QStringList codigos;
    for (qsizetype i = 1; i < x.lineas.size(); ++i) {
        EXPECT_EQ(x.lineas[i].size(), 435) << i;
        codigos << col(x.lineas[i], 1, 4);
    }
    EXPECT_EQ(codigos, (QStringList{u"0000"_s, u"0001"_s, u"0002"_s}));
    EXPECT_EQ(x.registros, 3);
}

TEST_F(ClubFichero, ColumnsAreTrimmedCutAndBlankForNull) {
    // Only code and name are set, so the other columns come from nulls. Code 0003 sorts last, at
    // index 4 after the header and three clubs.
    insertar(u"club"_s, {{u"ccodigo"_s, u"0003"_s}, {u"cnombre"_s, QString(50, u'n')}});
    const FicheroCenso x = exportar(u"T"_s);
    ASSERT_EQ(x.lineas.size(), 5);
    const QString& primero = x.lineas[1];
    EXPECT_EQ(col(primero, 5, 50), u"Primero"_s.leftJustified(50));
    EXPECT_EQ(col(primero, 292, 50), QString(50, u'c'));
    EXPECT_EQ(col(primero, 283, 9), u"912      "_s);
    EXPECT_EQ(col(primero, 387, 10), u"345678,5  "_s);
    // Seven digits, the mark and two decimals fill the ten columns exactly.
    EXPECT_EQ(col(primero, 397, 10), u"4512345,25"_s);
    const QString& largo = x.lineas[4];
    EXPECT_EQ(col(largo, 5, 50), QString(50, u'n'));
    EXPECT_EQ(col(largo, 55, 3), u"   "_s);
    EXPECT_EQ(col(largo, 283, 9), QString(9, u' '));
    // Twenty characters from 387 span both coordinate columns.
    EXPECT_EQ(col(largo, 387, 20), QString(20, u' '));
}

TEST_F(ClubFichero, ALongerNameIsCutTo50) {
    // Seasons upgraded from older programs hold names of up to 70.
    text::Record r(formatos::ficheroClubes());
    r.set(u"cnombre"_s, QString(60, u'n'));
    const QString l = text::RecordWriter(formatos::ficheroClubes()).line(r);
    EXPECT_EQ(l.size(), 435);
    // Reading 51 characters from column 5 reaches column 55, the first of Fed; its blank shows
    // that the name did not spill over.
    EXPECT_EQ(col(l, 5, 51), QString(50, u'n') + u' ');
}

// A coordinate one digit too wide for its column is cut to it and named.
TEST_F(ClubFichero, ACoordinateTooWideIsCutAndNamed) {
    pal().execute(u"update club set abcisa = 46123450.5 where ccodigo = '0000'"_s);
    const FicheroCenso x = exportar(u"0000"_s);
    ASSERT_EQ(x.lineas.size(), 2);
    EXPECT_EQ(col(x.lineas[1], 397, 10), u"46123450,5"_s);
    // 46123450,5 is ten characters and fits; 461234501,5 is eleven, so the last digit goes and the
    // line ends its column with a bare comma.
    pal().execute(u"update club set abcisa = 461234501.5 where ccodigo = '0000'"_s);
    const FicheroCenso y = exportar(u"0000"_s);
    ASSERT_EQ(y.lineas.size(), 2);
    EXPECT_EQ(col(y.lineas[1], 397, 10), u"461234501,"_s);
    EXPECT_EQ(y.recortes, QStringList{u"Recortado en club 0000, campo abcisa: \"461234501,5\" "
                                      u"escrito \"461234501,\""_s});
}

TEST_F(ClubFichero, ThePointMarkWritesThePoint) {
    entorno.regional = {u'.', u'/'};
    EXPECT_EQ(col(exportar(u"0000"_s).lineas[1], 387, 10), u"345678.5  "_s);
}

TEST_F(ClubFichero, TheFederationTickChangesTheFirstColumnOnly) {
    const FicheroCenso normal = exportar(u"0002"_s);
    const FicheroCenso rfce = exportar(u"0002"_s, true);
    ASSERT_EQ(rfce.lineas.size(), 2);
    EXPECT_EQ(col(normal.lineas[1], 1, 4), u"0002"_s);
    EXPECT_EQ(col(rfce.lineas[1], 1, 4), u"07  "_s);
    EXPECT_EQ(col(rfce.lineas[1], 55, 3), u"07 "_s);
    // mid(4) starts at column 5, so all but the four-wide code column must match.
    EXPECT_EQ(rfce.lineas[1].mid(4), normal.lineas[1].mid(4));
    EXPECT_EQ(rfce.lineas[0], normal.lineas[0]);
    EXPECT_EQ(rfce.ruta, normal.ruta);
}

TEST_F(ClubFichero, TheRegistryNumberIsWrittenAsStoredFrom2021) {
    const struct {
        // Stored with two leading blanks, which stay, unlike the fax's: six characters plus nine
        // of padding make 15.
        const char16_t* confano;
        QString registro;
    } casos[] = {{u"2020", QString(15, u' ')}, {u"2021", u"  R-15         "_s}};
    for (const auto& c : casos) {
        entorno.confano = QString::fromUtf16(c.confano);
        EXPECT_EQ(col(exportar(u"0000"_s).lineas[1], 421, 15), c.registro)
            << entorno.confano.toStdString();
    }
}

TEST_F(ClubFichero, OneClubIsNamedByItsCodeAndACodeWithoutClubWritesNothing) {
    // Blanks around the code are dropped for both the search and the file name.
    const FicheroCenso uno = exportar(u" 0001 "_s);
    ASSERT_EQ(uno.lineas.size(), 2);
    EXPECT_EQ(col(uno.lineas[1], 1, 4), u"0001"_s);
    EXPECT_EQ(uno.ruta, u"C:\\AClub0001.Tir"_s);
    const FicheroCenso nada = exportar(u"0009"_s);
    EXPECT_EQ(nada.rechazo, QString::fromUtf16(kSinClubes));
    EXPECT_TRUE(nada.ruta.isEmpty());
    EXPECT_TRUE(nada.lineas.isEmpty());
    // No separator is added after a drive colon, but one is after a folder name. A blank inside
    // the code is dropped and a slash becomes an underscore.
    EXPECT_EQ(rutaClubes(u"A:"_s, u"1 2"_s), u"A:AClub12.Tir"_s);
    EXPECT_EQ(rutaClubes(u"C:\\Club"_s, u"A/B"_s), u"C:\\Club\\AClubA_B.Tir"_s);
}

TEST_F(ClubFichero, TheCodeCheckSearchesEveryClubAsTyped) {
    QString nombre;
    EXPECT_TRUE(buscarClub(pal(), u"0002"_s, &nombre));
    EXPECT_EQ(nombre, u"El Pinar"_s);
    // The check does not trim, so a leading blank finds no club here although the export accepts
    // it.
    EXPECT_FALSE(buscarClub(pal(), u" 0002"_s));
    EXPECT_FALSE(buscarClub(pal(), u"0009"_s));
    // After a one-club export, another club is still found.
    exportar(u"0001"_s);
    EXPECT_TRUE(buscarClub(pal(), u"0000"_s));
}

} // namespace
