#include "clocks/common/ArchivoNoValido.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ArchivoNoValido, AControlCharacterMarksTheFirstLineThatIsNoText) {
    EXPECT_NO_THROW(relojes::comprobarTexto({u"a\tb"_s, u"c\x1a"_s}));
    const struct {
        QStringList lineas;
        int linea;
    } casos[] = {
        {{u"a"_s, u"b\x1a"_s, u"c"_s}, 2}, // the end-of-file mark only at the very end
        {{u"ab"_s + QChar(0)}, 1},
        {{u"a"_s, u"b"_s, u"\x1b[0m"_s}, 3},
    };
    for (const auto& c : casos) {
        try {
            relojes::comprobarTexto(c.lineas);
            ADD_FAILURE() << c.lineas.join(u'|').toStdString();
        } catch (const relojes::LineaNoValida& e) {
            EXPECT_EQ(e.linea, c.linea);
        }
    }
    EXPECT_EQ(relojes::textoArchivoNoValido(u"C:\\x.txt"_s, 3, u"anilla no válida"_s),
              u"No se ha leído el archivo C:\\x.txt: línea 3: anilla no válida"_s);
}

} // namespace
