#include "exchange/common/FilasOmitidas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using intercambio::FilasOmitidas;
using intercambio::Omision;

namespace {

// A file whose every row is left out: the counts stay whole while only the
// first rows are named, for the window's notice and the batch's log alike.
TEST(FilasOmitidas, AFileOfRowsLeftOutCountsThemAllAndNamesTheFirst) {
    FilasOmitidas f;
    f.grabada();
    for (int i = 1; i <= 250'000; ++i) {
        f.omitida(u" A-%1 "_s.arg(i), u"24-%1"_s.arg(i),
                  i % 5 == 0 ? Omision::FueraDeCenso : Omision::SinSocio);
        if (i <= 3)
            f.sinDistancia(u"B-%1"_s.arg(i), u"25-%1"_s.arg(i));
    }
    EXPECT_EQ(f.omitidas(), 250'000);
    EXPECT_EQ(f.resumen(),
              (QStringList{u"Filas de palomas grabadas: 1; sin grabar: 250.000"_s,
                           u"Sin grabar porque su socio no est\u00e1 en la temporada: 200.000"_s,
                           u"Sin grabar porque la anilla no est\u00e1 en el censo: 50.000"_s,
                           u"Grabadas sin distancia: 3"_s}));

    const QStringList todas = f.nombradas();
    ASSERT_EQ(todas.size(), 100 + 1 + 3);
    EXPECT_EQ(todas.first(), u"Licencia A-1, anilla 24-1: su socio no est\u00e1 en la temporada"_s);
    EXPECT_EQ(todas[99], u"Licencia A-100, anilla 24-100: la anilla no est\u00e1 en el censo"_s);
    EXPECT_EQ(todas[100], u"Y otras 249.900 filas sin grabar"_s);
    EXPECT_TRUE(todas[101].startsWith(u"Licencia B-1, anilla 25-1: grabada sin distancia"_s));

    // The window's notice names fewer and leaves no room for the rest.
    const QStringList cuarenta = f.nombradas(40);
    ASSERT_EQ(cuarenta.size(), 42);
    EXPECT_EQ(cuarenta[40], u"Y otras 249.960 filas sin grabar"_s);
    EXPECT_EQ(cuarenta[41], u"Y otras 3 filas sin distancia"_s);
}

} // namespace
