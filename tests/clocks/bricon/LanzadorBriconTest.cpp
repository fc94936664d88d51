/*
 * Checks the helpers used to launch the clock program: the text of the batch, the reading of the
 * port box, the name of the day's subfolder and the choice of the file a run has left. Each test
 * hands plain values to one function and compares what it returns, so the tests share no fixture
 * or state and can run in any order.
 */
#include "clocks/bricon/LanzadorBricon.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace relojes;

namespace {

TEST(LanzadorBricon, TheBatchIsWrittenByteForByte) {
    const QByteArray esperado =
        "Cls\r\n"
        "@echo off\r\n"
        "echo   SIGA LAS INSTRUCIONES\r\n"
        "\r\n"
        "echo   #########################################################################\r\n"
        "echo   #                                                                       #\r\n"
        "echo   # 1 Conecte ahora el reloj                                              #\r\n"
        "echo   # 2 Espere a que se lea y , salgase del Programa                        #\r\n"
        "echo   #                                                                       #\r\n"
        "echo   #########################################################################\r\n"
        "\r\n"
        "cd \"C:\\\"\r\n"
        "RS485.exe 12\r\n";
    // The port goes in as a plain number at the end of the last line, so 12 gives "RS485.exe 12";
    // line ends are CR LF throughout.
    EXPECT_EQ(loteBricon(12), esperado);
}

TEST(LanzadorBricon, ThePortIsANumberFrom1To16) {
    // Blanks around the number are accepted, but a prefix or a fraction is refused whole: "COM3"
    // does not become 3, nor "1.5" become 1.
    const struct {
        QString texto;
        std::optional<int> puerto;
    } casos[] = {{u"3"_s, 3},
                 {u" 16 "_s, 16},
                 {u"1"_s, 1},
                 {u"0"_s, std::nullopt},
                 {u"17"_s, std::nullopt},
                 {u""_s, std::nullopt},
                 {u"COM3"_s, std::nullopt},
                 {u"1.5"_s, std::nullopt}};
    for (const auto& k : casos) {
        EXPECT_EQ(puertoBricon(k.texto), k.puerto) << k.texto.toStdString();
    }
}

TEST(LanzadorBricon, TheDaysSubfolderHasNoLeadingZeros) {
    EXPECT_EQ(subcarpetaBricon(QDate(2025, 1, 9)), u"9_1_25"_s);
    EXPECT_EQ(subcarpetaBricon(QDate(2024, 3, 5)), u"5_3_24"_s);
    EXPECT_EQ(subcarpetaBricon(QDate(2030, 12, 31)), u"31_12_30"_s);
    // The year is cut to its last two digits as a number, so 2007 gives 7 and not 07.
    EXPECT_EQ(subcarpetaBricon(QDate(2007, 10, 10)), u"10_10_7"_s);
}

// The file read is the newest of those the run wrote; a file left from an
// earlier run is not, however new its name.
TEST(LanzadorBricon, TheNewestFileWrittenByTheRunIsChosen) {
    const QDateTime t(QDate(2025, 1, 9), QTime(10, 0));
    // A file counts as written when it is missing here or has a later time than here; zz_old.clk
    // keeps its time t and so never wins.
    const QHash<QString, QDateTime> antes{{u"zz_old.clk"_s, t}, {u"rewritten.clk"_s, t}};
    const struct {
        const char* nombre;
        QHash<QString, QDateTime> ahora;
        QString elegido;
    } casos[] = {
        {"none written", antes, {}},
        {"newest by time",
         {{u"zz_old.clk"_s, t}, {u"a.clk"_s, t.addSecs(30)}, {u"b.clk"_s, t.addSecs(10)}},
         u"a.clk"_s},
        {"same time: last by name",
         {{u"a.clk"_s, t.addSecs(5)}, {u"c.clk"_s, t.addSecs(5)}, {u"b.clk"_s, t.addSecs(5)}},
         u"c.clk"_s},
        {"written again",
         {{u"zz_old.clk"_s, t}, {u"rewritten.clk"_s, t.addSecs(60)}},
         u"rewritten.clk"_s},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(clkNuevo(antes, k.ahora), k.elegido) << k.nombre;
    }
}

} // namespace
