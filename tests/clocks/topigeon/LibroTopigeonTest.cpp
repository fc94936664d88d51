/*
 * Checks which Topigeon workbooks are accepted and what is read from them: first the title alone
 * against the expected kind, then whole files that escribirLibro writes and leerLibroTopigeon
 * reads back for member 123. Rows are compared column by column with their trailing blanks, so the
 * padding is part of the expected result.
 */
#include "clocks/topigeon/LibroTopigeon.h"

#include "tests/clocks/topigeon/LibrosTopigeon.h"
#include "tests/support/TestEnv.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace pruebas_topigeon;

namespace {

// An empty message means the title fits the kind. Case and underscore count: "basketing_R12.xls"
// and "FinalAB.xls" are both refused, and so is "Basketing.xls", which names no race.
TEST(LibroTopigeon, TheTitleSaysTheKind) {
    const QString enceste = u"No es un arcivo de Enceste"_s;
    const QString comprobacion = u"No es un archivo de Comprobacion"_s;
    const struct {
        QString titulo;
        bool enceste;
        QString mensaje;
    } casos[] = {
        {u"Basketing_R12.xls"_s, true, {}},      {u"Basketing_R12.xls"_s, false, comprobacion},
        {u"basketing_R12.xls"_s, true, enceste}, {u"Basketing.xls"_s, true, enceste},
        {u"Final_AB.xls"_s, false, {}},          {u"Final_AB.xls"_s, true, enceste},
        {u"FinalAB.xls"_s, false, comprobacion},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo.toStdString());
        EXPECT_EQ(topigeon::comprobarTipoLibro(c.titulo, c.enceste), c.mensaje);
    }
}

class LibrosTopigeon : public testenv::ProgramTest {};

TEST_F(LibrosTopigeon, TheMembersBasketingRowsUpToTheFirstEmptyRing) {
    const QString ruta = programFolder() + u"/Basketing_R12.xls"_s;
    escribirLibro(ruta, u"Basketing_R12"_s, encesteR12());
    const topigeon::LecturaLibro l =
        topigeon::leerLibroTopigeon(ruta, u"Basketing_R12.xls"_s, true, u"123"_s);
    EXPECT_EQ(l.error, QString());
    ASSERT_EQ(l.filas.size(), 2);
    EXPECT_EQ(l.filas[0].columnas(),
              (QStringList{u"1"_s, {}, u"E6"_s, {}, {}, u"R12 "_s, u"MACHO "_s}));
    // The 3 comes from the sheet's own first column, so skipping member 999's row leaves a gap in
    // the numbers. Row 6 is kept although its ring is empty too; the reading ends at row 9.
    EXPECT_EQ(l.filas[1].columnas(),
              (QStringList{u"3"_s, u"ESP 21-0123456"_s, u"E8"_s, {}, {}, u"R12 "_s, u" "_s}));
}

TEST_F(LibrosTopigeon, TheMembersFinalRowsNumberedUpToTheFirstEmptyLicence) {
    const QString ruta = programFolder() + u"/Final_AB.xls"_s;
    escribirLibro(ruta, u"Final_AB"_s, finalAB());
    const topigeon::LecturaLibro l =
        topigeon::leerLibroTopigeon(ruta, u"Final_AB.xls"_s, false, u"123"_s);
    EXPECT_EQ(l.error, QString());
    ASSERT_EQ(l.filas.size(), 2);
    // The race text runs into the extension of a short title.
    EXPECT_EQ(l.filas[0].columnas(),
              (QStringList{u"1"_s, u"ESP 21-0123456"_s, u"CHIP8 "_s, u"10:15:30"_s, u"14/10/2021"_s,
                           u"AB.xls "_s, u"AZUL "_s}));
    // Here the number is counted: sheet row 10 is the second row kept, so it gets 2. Its date-time
    // cell must give the same two texts as a date written as text, and its empty column 7 a single
    // blank.
    EXPECT_EQ(l.filas[1].columnas(),
              (QStringList{u"2"_s, u"ESP 21-88"_s, u"CHIP10 "_s, u"08:01:02"_s, u"15/10/2021"_s,
                           u"AB.xls "_s, u" "_s}));
}

TEST_F(LibrosTopigeon, AFileThatDoesNotReadIsNamed) {
    const QString libro = programFolder() + u"/Final_CD.xls"_s;
    // The cells are the ones that read well in the test above, so the sheet name, "Otra" instead
    // of "Final_CD", is what makes this file fail.
    escribirLibro(libro, u"Otra"_s, finalAB());
    const QString texto = programFolder() + u"/Final_EF.xls"_s;
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es un libro");
    f.close();
    for (const auto& [ruta, titulo] :
         {std::pair{libro, u"Final_CD.xls"_s}, std::pair{texto, u"Final_EF.xls"_s}}) {
        const topigeon::LecturaLibro l = topigeon::leerLibroTopigeon(ruta, titulo, false, u"123"_s);
        EXPECT_TRUE(l.filas.isEmpty());
        EXPECT_TRUE(l.error.contains(titulo)) << l.error.toStdString();
    }
}

} // namespace
