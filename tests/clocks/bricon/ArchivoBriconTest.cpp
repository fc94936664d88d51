/*
 * Checks, on real files in the program folder, the log written below unit C and the settings kept
 * in usb.ini. The log tests first point the UnidadC setting at a folder, then call
 * formarArchivoBricon and read the bytes back from Bricon/race/licence. The settings test goes
 * both ways, from bytes to values and back, and ends with the option each value selects.
 */
#include "clocks/bricon/ArchivoBricon.h"

#include "clocks/bricon/AjustesBricon.h"
#include "core/InstallSettings.h"
#include "platform/fs/Files.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace relojes;

namespace {

class ArchivoBriconTest : public testenv::ProgramTest {
protected:
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray contenido(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ArchivoBriconTest, TheLogFileHoldsEveryLineEndedByCrLfAndASecondReplacesIt) {
    const QString c = programFolder() + u"/unidadC"_s;
    QDir().mkpath(c);
    state().settings().setText(Setting::UnidadC, c);
    const QString registro = u"*SPEEDY,V2.01,100\r\nCCLUB\r\nPA1  ESP\r\n"_s;
    // The folder takes the code trimmed; separators in code or licence stay
    // out of the path.
    EscrituraBricon e = formarArchivoBricon(state().files(), u"R/1  "_s, u"10\\0"_s, registro);
    ASSERT_TRUE(e.escrito) << e.error.toStdString();
    const QString ruta = c + u"/Bricon/R1/100"_s;
    EXPECT_EQ(QDir::fromNativeSeparators(e.ruta), ruta);
    // The three lines already end in CR LF and the writer adds one more pair, so the file closes
    // with an empty line.
    EXPECT_EQ(contenido(ruta), "*SPEEDY,V2.01,100\r\nCCLUB\r\nPA1  ESP\r\n\r\n");
    // "R/1" and "100" lead to the same path as before. The shorter text shows that nothing of the
    // first log remains.
    e = formarArchivoBricon(state().files(), u"R/1"_s, u"100"_s, u"*OTRO,V1,100\r\n"_s);
    ASSERT_TRUE(e.escrito);
    EXPECT_EQ(contenido(ruta), "*OTRO,V1,100\r\n\r\n");
    EXPECT_EQ(QDir(c + u"/Bricon"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{u"R1"_s});
    // Dots and a drive's colon do not leave the clock's folder either.
    e = formarArchivoBricon(state().files(), u".."_s, u"..\\C:"_s, u"*X\r\n"_s);
    ASSERT_TRUE(e.escrito) << e.error.toStdString();
    // A code of dots alone becomes "_", while the licence "..\C:" only loses its backslash and
    // colon.
    EXPECT_EQ(QDir::fromNativeSeparators(e.ruta), c + u"/Bricon/_/..C"_s);
    // An empty log writes nothing.
    EXPECT_FALSE(formarArchivoBricon(state().files(), u"R2"_s, u"100"_s, QString()).escrito);
    EXPECT_FALSE(QFile::exists(c + u"/Bricon/R2/100"_s));
}

TEST_F(ArchivoBriconTest, AFileThatCannotBeWrittenNamesItsPath) {
    // A file where the race folder should be.
    const QString c = programFolder() + u"/unidadC"_s;
    QDir().mkpath(c + u"/Bricon"_s);
    QFile tapon(c + u"/Bricon/R1"_s);
    ASSERT_TRUE(tapon.open(QIODevice::WriteOnly));
    tapon.close();
    state().settings().setText(Setting::UnidadC, c);
    const EscrituraBricon e = formarArchivoBricon(state().files(), u"R1"_s, u"100"_s, u"*X\r\n"_s);
    EXPECT_FALSE(e.escrito);
    // The path is filled in even when the writing fails, so that the caller can name it.
    EXPECT_EQ(QDir::fromNativeSeparators(e.ruta), c + u"/Bricon/R1/100"_s);
    EXPECT_FALSE(e.error.isEmpty());
}

// The file starts with three 16-bit values, low byte first: port, timing and delay. The bytes fe
// 0f are therefore 0x0FFE, 4094.
TEST_F(ArchivoBriconTest, SettingsKeepTheBytesAfterTheirOwn) {
    const QString ruta = rutaAjustesBricon(programFolder());
    EXPECT_EQ(ruta, programFolder() + u"/usb.ini"_s);
    AjustesBricon a;
    ASSERT_TRUE(leerAjustesBricon(ruta, a)); // none yet: all 0
    EXPECT_EQ(a.Puerto + a.Timing + a.Delay, 0);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("0700"));
    f.close();
    ASSERT_TRUE(leerAjustesBricon(ruta, a)); // a short file reads what it has
    EXPECT_EQ(a.Puerto, 7);
    EXPECT_EQ(a.Timing, 0);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("0300fe0f0500aabb"));
    f.close();
    ASSERT_TRUE(leerAjustesBricon(ruta, a));
    EXPECT_EQ(a.Puerto, 3);
    EXPECT_EQ(a.Timing, 4094);
    EXPECT_EQ(a.Delay, 5);
    ASSERT_TRUE(grabarAjustesBricon(ruta, {-1, 25, 1}));
    // A value of -1 is stored as ff ff, and 25 as 19 00. The two bytes after the sixth survive the
    // saving.
    EXPECT_EQ(contenido(ruta).toHex(), "ffff19000100aabb");

    // The result is the index of the radio button, or -1 for none. Each function judges the same
    // number by its own scale: 5 is index 4 among the ports and index 2 among the delays, but no
    // timing. A value of 0, as read when there is no file, selects the first of each.
    struct Caso {
        int valor, puerto, timing, delay;
    } const casos[] = {
        {0, 0, 0, 0},    {1, 0, -1, 0},   {2, 1, -1, -1},   {3, 2, -1, 1},
        {5, 4, -1, 2},   {7, 6, -1, -1},  {8, -1, -1, -1},  {10, -1, 0, -1},
        {15, -1, 1, -1}, {25, -1, 2, -1}, {12, -1, -1, -1}, {-1, -1, -1, -1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(opcionPuerto(c.valor), c.puerto) << c.valor;
        EXPECT_EQ(opcionTiming(c.valor), c.timing) << c.valor;
        EXPECT_EQ(opcionDelay(c.valor), c.delay) << c.valor;
    }
}

} // namespace
