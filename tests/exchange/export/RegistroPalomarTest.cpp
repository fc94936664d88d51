/*
 * Checks the members' registry from list to output. The filas functions read the members into rows
 * of a key and display columns; exportarRegistro is then given the keys alone and writes a
 * fixed-width file, while llenarLibroRegistro is given whole rows and fills a sheet. In both
 * outputs a member's values come from the database, with the row's key as the link. The tests add
 * their own members with socio() to the clubs of the fixture.
 */
#include "exchange/export/RegistroPalomar.h"

#include "exchange/export/CensoFicheros.h"
#include "exchange/export/CensoLibros.h"
#include "platform/sheet/WorkbookWriter.h"
#include "tests/exchange/export/CensoFixture.h"

using namespace Qt::StringLiterals;
using exportar::FilaCenso;

namespace {

class CensoRegistro : public CensoTest {
protected:
    static QStringList claves(const std::vector<FilaCenso>& filas) {
        QStringList r;
        for (const FilaCenso& f : filas)
            r << f.clave;
        return r;
    }
    // The year gives the two digits in the file name, 2026 becoming "Registro26", and the comma is
    // the one seen in the written coordinates.
    exportar::EntornoCenso entorno() const {
        exportar::EntornoCenso e;
        e.confano = u"2026"_s;
        e.regional.decimal = u',';
        return e;
    }
};

TEST_F(CensoRegistro, OnlyAnEmptyBoxTOrLowerCaseTStandsForEveryClub) {
    for (const char16_t* c : {u"", u"T", u"t"})
        EXPECT_TRUE(exportar::todosLosClubes(QString::fromUtf16(c)));
    // The whole text has to match: a code that merely begins with T is a club's code, and a single
    // blank is not an empty box.
    for (const char16_t* c : {u"T001", u"t1", u" ", u"0001"})
        EXPECT_FALSE(exportar::todosLosClubes(QString::fromUtf16(c)));
    // The mode is told from the caption's text alone, so rewording a caption can change which list
    // is shown.
    EXPECT_TRUE(exportar::modoTandenZona(u"Exportar Tanden y Z.Infl."_s));
    EXPECT_FALSE(exportar::modoTandenZona(u"Exportar N\u00ba de Registro"_s));
}

// By club, then licence; each club's run under its heading and over a blank
// row; a club missing from the club table is headed by a blank name.
TEST_F(CensoRegistro, TheGroupedListHeadsEachClubsRun) {
    // Inserted out of order, by club and by licence, so that the expected sequence can only come
    // from sorting.
    socio(u"20"_s, u"0002"_s, {{u"registro"_s, u" R-20 "_s}, {u"sordenada"_s, 4398761.25}});
    socio(u"11"_s, u"0001"_s);
    socio(u"10"_s, u"0001"_s, {{u"snombre"_s, u" Peña "_s}, {u"shuso"_s, u"30"_s}});
    socio(u"90"_s, u"0009"_s);
    const std::vector<FilaCenso> todas = exportar::filasRegistroAgrupadas(pal(), QString());
    EXPECT_EQ(claves(todas), (QStringList{u"0001"_s, u"10"_s, u"11"_s, u" "_s, u"0002"_s, u"20"_s,
                                          u" "_s, u"0009"_s, u"90"_s, u" "_s}));
    EXPECT_EQ(todas[0].columnas, (QStringList{u"0001"_s, u"Los Arcos"_s, {}, {}, {}, {}, {}, {}}));
    // A member without a registration gets a blank in the last column, while the other missing
    // values stay empty.
    EXPECT_EQ(todas[1].columnas,
              (QStringList{u"10"_s, u"Peña"_s, {}, {}, {}, {}, u"30"_s, u" "_s}));
    EXPECT_EQ(todas[3].columnas, QStringList(8, u" "_s));
    EXPECT_EQ(todas[5].columnas[4], u"4398761,25"_s);
    // The grouped list trims " R-20 " to "R-20"; the one-club list further down puts a blank
    // before it, " R-20".
    EXPECT_EQ(todas[5].columnas[7], u"R-20"_s);
    EXPECT_EQ(todas[7].columnas[1], u" "_s);
    EXPECT_EQ(claves(exportar::filasRegistroAgrupadas(pal(), u"0002"_s)),
              (QStringList{u"0002"_s, u"20"_s, u" "_s}));
    // A club without members gets no heading and no blank row either.
    EXPECT_TRUE(exportar::filasRegistroAgrupadas(pal(), u"0005"_s).empty());

    // One club's list: its members alone, the registration after a blank.
    const std::vector<FilaCenso> club = exportar::filasRegistro(pal(), u"0002"_s);
    ASSERT_EQ(claves(club), QStringList{u"20"_s});
    EXPECT_EQ(club[0].columnas[7], u" R-20"_s);
    EXPECT_EQ(exportar::filasRegistro(pal(), u"0001"_s)[0].columnas[7], u" "_s);
    // "T" means every club to the grouped list, but here it is looked up like a club's code and
    // finds nobody.
    EXPECT_TRUE(exportar::filasRegistro(pal(), u"T"_s).empty());
}

// A partner is named only when he is among the members listed.
TEST_F(CensoRegistro, TheTandemListNamesThePartnerAmongTheMembersListed) {
    const QVariantMap si{{u"standen"_s, u"Si"_s}};
    // Members 1 and 2 name each other as partners across two clubs. The blanks around " 2 " must
    // be trimmed for the licence to match.
    socio(u"1"_s, u"0001"_s,
          {{u"standen"_s, u"Si"_s},
           {u"liccon2"_s, u" 2 "_s},
           {u"slitanden"_s, u"1"_s},
           {u"snotanden"_s, u"Hermanos Gil"_s}});
    socio(u"2"_s, u"0002"_s, {{u"standen"_s, u"Si"_s}, {u"liccon2"_s, u"1"_s}});
    socio(u"3"_s, u"0001"_s, {{u"standen"_s, u"No"_s}});
    const std::vector<FilaCenso> club = exportar::filasTandenRegistro(pal(), u"0001"_s);
    ASSERT_EQ(claves(club), QStringList{u"1"_s});
    // Member 2 belongs to another club and is not in this list, so his licence is shown but his
    // name is a blank. With every club listed, below, both names are found.
    EXPECT_EQ(club[0].columnas, (QStringList{u"1"_s, u"Socio 1"_s, u"Si"_s, u"2"_s, u" "_s, u"1"_s,
                                             u"Hermanos Gil"_s}));
    const std::vector<FilaCenso> todos = exportar::filasTandenRegistro(pal(), u"t"_s);
    ASSERT_EQ(claves(todos), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(todos[0].columnas[4], u"Socio 2"_s);
    EXPECT_EQ(todos[1].columnas[4], u"Socio 1"_s);
    EXPECT_TRUE(exportar::filasTandenRegistro(pal(), u"0005"_s).empty());

    socio(u"4"_s, u"0001"_s, {{u"grupon"_s, u"A"_s}, {u"grupos"_s, u"C"_s}});
    const std::vector<FilaCenso> zona = exportar::filasZonaRegistro(pal(), u"0001"_s);
    // Member 3, who has no zone groups, is listed as well: this list takes all the members of the
    // club.
    ASSERT_EQ(claves(zona), (QStringList{u"1"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(zona[2].columnas, (QStringList{u"4"_s, u"Socio 4"_s, u"A"_s, {}, u"C"_s}));
    // Every club's zone groups are no list.
    EXPECT_TRUE(exportar::filasZonaRegistro(pal(), QString()).empty());
}

// A line of 190 characters for each row keyed by a member's licence, the
// heading and blank rows counted but not written.
TEST_F(CensoRegistro, TheRegistryFileWritesTheMembersOfTheList) {
    // The name is 31 characters long, one more than its column, so the last x is lost.
    socio(u"10"_s, u"0001"_s,
          {{u"snombre"_s, QString(u"Ñ"_s + QString(30, u'x'))},
           {u"scategoria"_s, u"Senior"_s},
           {u"sexo"_s, u"Hombre"_s},
           {u"spoblacion"_s, u"Soria"_s},
           {u"sordenada"_s, 4398761.255},
           {u"sabcisa"_s, 345678.5},
           {u"shuso"_s, u"30"_s},
           {u"registro"_s, u"R-10"_s}});
    socio(u"11"_s, u"0001"_s);
    socio(u"20"_s, u"0002"_s);
    exportar::PeticionRegistro p;
    p.codigo = u"t"_s;
    p.destino = u"C:\\"_s;
    p.registroClub = u" REG-1 "_s;
    // Two club headings, two members and a blank row. Licence 20 exists but its key is not here,
    // so it must not be written.
    p.claves = {u"0001"_s, u"10"_s, u"11"_s, u" "_s, u"0002"_s};
    exportar::FicheroCenso x = exportar::exportarRegistro(pal(), entorno(), p);
    EXPECT_EQ(x.ruta, u"C:\\Registro26t.TIR"_s);
    // The heading line and the members 10 and 11.
    ASSERT_EQ(x.lineas.size(), 3);
    EXPECT_EQ(x.lineas[0],
              u"Licen-----Nombre------------------------ClubRegistroClub---CategoriSexo--"
              u"Poblacion---------------------Ordenada--Abcisa----HuRegistro-------"_s);
    const QString l = x.lineas[1];
    ASSERT_EQ(l.size(), 190);
    EXPECT_EQ(l.mid(0, 10), u"10        "_s);
    EXPECT_EQ(l.mid(10, 30), QString(u"Ñ"_s + QString(29, u'x')));
    EXPECT_EQ(l.mid(40, 4), u"0001"_s);
    EXPECT_EQ(l.mid(44, 15), u"REG-1          "_s);
    EXPECT_EQ(l.mid(59, 8), u"Senior  "_s);
    EXPECT_EQ(l.mid(67, 6), u"Hombre"_s);
    EXPECT_EQ(l.mid(73, 30).trimmed(), u"Soria"_s);
    // 4398761.255 is rounded to two decimals and fills its ten places exactly. The shorter
    // 345678.5 gets a second decimal and a blank after it.
    EXPECT_EQ(l.mid(103, 10), u"4398761,26"_s);
    EXPECT_EQ(l.mid(113, 10), u"345678,50 "_s);
    EXPECT_EQ(l.mid(123, 2), u"30"_s);
    EXPECT_EQ(l.mid(125, 15), u"R-10           "_s);
    EXPECT_EQ(l.mid(140), QString(50, u' '));
    EXPECT_EQ(x.lineas[2].left(10), u"11        "_s);
    // The count is that of the five keys passed, not of the two members written.
    EXPECT_EQ(exportar::registrosPasados(x.registros), u"5 Registros Pasados "_s);

    // One club's file takes its members only, by the code upper-cased.
    pal().execute(u"update socios set sclub = 'AB' where slicencia = '20'"_s);
    p.codigo = u"ab"_s;
    // Both keys are passed, but licence 10 belongs to club 0001 and is left out.
    p.claves = {u"10"_s, u"20"_s};
    x = exportar::exportarRegistro(pal(), entorno(), p);
    EXPECT_EQ(x.ruta, u"C:\\Registro26ab.TIR"_s);
    ASSERT_EQ(x.lineas.size(), 2);
    EXPECT_EQ(x.lineas[1].left(2), u"20"_s);
    p.codigo = u"0005"_s;
    x = exportar::exportarRegistro(pal(), entorno(), p);
    // A refusal comes back as a text with an empty path, so the caller can tell that there is no
    // file to write.
    EXPECT_EQ(x.rechazo, u"No Hay Socios que mandar"_s);
    EXPECT_TRUE(x.ruta.isEmpty());
}

// A1 to C4 from the window, then from row 6 one row per list row: members'
// values from their rows whatever the list's layout, headings as listed.
TEST_F(CensoRegistro, TheRegistryWorkbookWritesEveryListRowFromRowSix) {
    socio(u"10"_s, u"0001"_s,
          {{u"snombre"_s, u"Peña"_s},
           {u"spoblacion"_s, u"Soria"_s},
           {u"sordenada"_s, 4398761.25},
           {u"sabcisa"_s, 345678.5},
           {u"shuso"_s, u"30"_s},
           {u"registro"_s, u"R-10"_s}});
    exportar::DatosLibro d;
    d.federacion = u" Federación Kordiana "_s;
    d.confano = u"2026"_s;
    d.codigo = u"0001"_s;
    d.nombre = u"Los Arcos "_s;
    d.registroClub = u" REG-1"_s;
    d.hoyTexto = u"10/05/2026"_s;
    // The rows are made by hand instead of being taken from a list, so that each kind, heading,
    // member and blank, can have a known layout.
    FilaCenso cabeza{u"0001"_s, {u"0001"_s, u"Los Arcos"_s, {}, {}, {}, {}, {}, {}}};
    // Seven columns in the tandem order, with "Si" where the sheet puts the registration. Copying
    // the columns across would put the wrong values on the sheet, so the member has to be looked
    // up by his key.
    FilaCenso socio10{u"10"_s, {u"10"_s, u"Peña"_s, u"Si"_s, u"2"_s, u" "_s, u"10"_s, u"X"_s}};
    FilaCenso blanco{u" "_s, QStringList(8, u" "_s)};
    sheet::WorkbookWriter libro;
    sheet::SheetWriter& h = libro.addSheet(u"Hoja1"_s);
    exportar::llenarLibroRegistro(pal(), h, d, {cabeza, socio10, blanco});
    // Row and column both count from 1, so t(4, 2) is cell B4.
    auto t = [&h](int f, int c) { return h.cell({f, c}).text; };
    EXPECT_EQ(t(1, 1), u"Federación Kordiana"_s);
    EXPECT_EQ(t(2, 1), u"Registros de Palomares y Coordenadas , Año : 2026"_s);
    EXPECT_EQ(t(4, 1), u"0001"_s);
    EXPECT_EQ(t(4, 2), u"Los Arcos"_s);
    EXPECT_EQ(t(4, 3), u"REG-1"_s);
    EXPECT_EQ(t(6, 1), u"0001"_s);
    EXPECT_EQ(t(6, 2), u"Los Arcos"_s);
    // An empty heading column leaves the cell itself empty rather than holding an empty text.
    EXPECT_EQ(h.cell({6, 3}).kind, sheet::CellContent::Kind::Empty);
    // The tandem layout's row takes the member's own values.
    EXPECT_EQ(h.cell({7, 1}).number, 10);
    EXPECT_EQ(t(7, 2), u"Peña"_s);
    EXPECT_EQ(t(7, 3), u"R-10"_s);
    EXPECT_EQ(t(7, 4), u"Soria"_s);
    EXPECT_DOUBLE_EQ(h.cell({7, 5}).number, 4398761.25);
    EXPECT_DOUBLE_EQ(h.cell({7, 6}).number, 345678.5);
    EXPECT_EQ(h.cell({7, 7}).number, 30);
    // The blank row uses up row 8 but writes nothing in it, although its columns hold a blank
    // each.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(h.cell({8, c}).kind, sheet::CellContent::Kind::Empty) << c;
    // The closing mark and the day's date go in the row after the last one listed: three rows from
    // row 6 end at 8, so it is row 9.
    EXPECT_EQ(t(9, 1), u"*"_s);
    EXPECT_EQ(t(9, 2), u"10/05/2026"_s);
}

} // namespace
