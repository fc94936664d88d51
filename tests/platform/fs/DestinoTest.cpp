/*
 * Checks how fs::destino joins a folder as typed with a file name, and how fs::nombreSeguro makes
 * a text fit to be part of such a name. Each joined path is compared twice: as text, and as the
 * real file the program's own resolver gives for it. The last case chains both functions, cleaning
 * the code before the join.
 */
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "tests/support/TestEnv.h"

using namespace Qt::StringLiterals;

namespace {

class Destino : public testenv::ProgramTest {};

TEST_F(Destino, TheNameGoesIntoTheTypedFolderOrOntoTheBareDrive) {
    const QString unidadA = programFolder() + u"/unidades/A/"_s;
    const QString unidadC = programFolder() + u"/unidades/C/"_s;
    const struct {
        QString carpeta, ruta, archivo;
    } casos[] = {
        {u"A:"_s, u"A:AConc.Tir"_s, unidadA + u"AConc.Tir"_s},
        {u"C:"_s, u"C:AConc.Tir"_s, unidadC + u"AConc.Tir"_s},
        {u"C:\\"_s, u"C:\\AConc.Tir"_s, unidadC + u"AConc.Tir"_s},
        {u"C:\\listas"_s, u"C:\\listas\\AConc.Tir"_s, unidadC + u"listas/AConc.Tir"_s},
        {u"C:\\listas\\"_s, u"C:\\listas\\AConc.Tir"_s, unidadC + u"listas/AConc.Tir"_s},
        {u"C:/listas/"_s, u"C:/listas/AConc.Tir"_s, unidadC + u"listas/AConc.Tir"_s},
        {u""_s, u"AConc.Tir"_s, programFolder() + u"/AConc.Tir"_s},
    };
    // A bare A: takes the name directly and C:\listas gains one backslash, while a folder already
    // ending in either slash gains none.
    for (const auto& c : casos) {
        const QString ruta = fs::destino(c.carpeta, u"AConc.Tir"_s);
        EXPECT_EQ(ruta, c.ruta) << c.carpeta.toStdString();
        EXPECT_EQ(state().files().resolve(ruta), c.archivo) << c.carpeta.toStdString();
    }
}

TEST(NombreSeguro, CharactersNoFileNameHoldsBecomeUnderscores) {
    EXPECT_EQ(fs::nombreSeguro(u"24/01"_s), u"24_01"_s);
    // Ten characters are replaced one for one, the tab and U+0001 included.
    EXPECT_EQ(fs::nombreSeguro(u"a\\b:c*d?e\"f<g>h|i\tj\u0001"_s), u"a_b_c_d_e_f_g_h_i_j_"_s);
    EXPECT_EQ(fs::nombreSeguro(u"Peña 01.Tir"_s), u"Peña 01.Tir"_s);
    // A code holding "/" stays one name inside the folder.
    EXPECT_EQ(fs::destino(u"C:\\listas"_s, u"AConc"_s + fs::nombreSeguro(u"24/1"_s) + u".Tir"_s),
              u"C:\\listas\\AConc24_1.Tir"_s);
}

} // namespace
