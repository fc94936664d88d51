#include "clocks/common/ArchivoNoValido.h"
#include "platform/text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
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

// A clock's file shown whole as text: read through its index by the one
// decoding rule, or refused, naming the file, before it is held when it is
// longer than any clock writes or no text.
TEST(ArchivoNoValido, AClocksFileShownAsTextIsReadOrRefusedBeforeItIsHeld) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"topigeon.txt"_s);
    const struct {
        const char* nombre;
        QByteArray bytes;
        qint64 tamano; // the file made this long, past its bytes
        QString texto; // empty: refused
        const char16_t* problema;
    } casos[] = {
        {"cp1252",
         "JOS\xC9\xA0PEREZ   0013\r\nMU\xD1OZ   0014\r\nPE\xD1"
         "A\r\n",
         0, u"JOSÉ\u00a0PEREZ   0013\nMUÑOZ   0014\nPEÑA\n"_s, nullptr},
        {"utf-8, last line unended",
         "Pe\xC3\xB1"
         "a\r\n26-1",
         0, u"Peña\n26-1"_s, nullptr},
        {"no text", QByteArray("a\r\n\x01\x02", 5), 0, {}, u"No es un archivo de texto"},
        {"longer than any clock writes",
         "a\r\n",
         relojes::kMaxBytesTextoReloj + 1,
         {},
         u"Es mayor que el archivo de cualquier reloj"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        if (c.tamano > 0) {
            ASSERT_TRUE(f.resize(c.tamano));
        }
        f.close();
        try {
            EXPECT_EQ(relojes::textoDeArchivoReloj(ruta), c.texto);
            EXPECT_EQ(c.problema, nullptr);
        } catch (const text::FileError& e) {
            ASSERT_NE(c.problema, nullptr) << e.problem().toStdString();
            EXPECT_EQ(e.path(), ruta);
            EXPECT_TRUE(e.problem().startsWith(QString::fromUtf16(c.problema)))
                << e.problem().toStdString();
        }
    }
}

} // namespace
