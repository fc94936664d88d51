/*
 * Checks the calculations and texts behind the clock reading window without opening it: race
 * numbers, flight times, the Topigeon request, file labels, routes, ports and chooser filters. The
 * tests call free functions of relojes with plain values and compare the results, so no database
 * or dialog is involved. The flight time test keeps its race boxes fixed while the arrival hour
 * and day vary, which shows how the night is taken out of the time.
 */
#include "clocks/window/LecturaReloj.h"

#include "platform/serial/PortProbe.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using entrada::Modo;

namespace {

TEST(LecturaReloj, ARaceNumberOfOneCharacterGetsALeadingZero) {
    // Only a text of exactly one character is padded, digit or not: A becomes 0A, while the empty
    // text and 123 come back unchanged.
    for (const auto& [typed, shown] : {std::pair{u"7"_s, u"07"_s}, std::pair{u"07"_s, u"07"_s},
                                       std::pair{u"12"_s, u"12"_s}, std::pair{QString(), QString()},
                                       std::pair{u"A"_s, u"0A"_s}, std::pair{u"123"_s, u"123"_s}}) {
        EXPECT_EQ(relojes::dosCifras(typed), shown) << typed.toStdString();
    }
}

TEST(LecturaReloj, TheWorkedFlightTimesOfARaceOfTwoDays) {
    // Released 07:30, sunrise 06:45, sunset 21:15, 300000 m: the night is 510 minutes.
    entrada::CajasReloj c;
    // Flying time runs until 30 minutes after sunset and again from 30 minutes before sunrise, so
    // the night lasts from 21:45 to 06:15, which is 510 minutes.
    c.Text2_1 = u"07:30"_s;
    c.Text2_5 = u"2"_s;
    c.Text2_6 = u"06:45"_s;
    c.Text2_7 = u"21:15"_s;
    c.Text19 = u"300000"_s;
    struct Caso {
        QString hora, dia;
        double tiempo;
        double velocidad;
    };
    // 20:10:30 is 760.5 minutes after 07:30, and 300000 / 760.5 gives 394.477. 22:00 is held at
    // 21:45, which is 855 minutes. On day 2, 07:20 is 1430 minutes after the release, less 510 of
    // night, so 920. 05:00 is moved to 06:15:01, which is 1365.0167 less 510, so 855.0167; the
    // extra second keeps it behind an arrival held at 21:45.
    for (const Caso& k : {Caso{u"20:10:30"_s, u"1"_s, 760.5, 394.4773175542406},
                          Caso{u"22:00:00"_s, u"1"_s, 855, 350.8771929824561},
                          // exactly sunset + 30 counts as it is
                          Caso{u"21:45:00"_s, u"1"_s, 855, 350.8771929824561},
                          Caso{u"21:44:59"_s, u"1"_s, 854.9833333333333, 350.8840328},
                          Caso{u"07:20:00"_s, u"2"_s, 920, 326.0869565217391},
                          // before the morning's window: one second after it opens
                          Caso{u"05:00:00"_s, u"2"_s, 855.0166666666667, 350.8703534},
                          Caso{u"06:15:00"_s, u"2"_s, 855.0166666666667, 350.8703534}}) {
        const flight::Vuelo v = relojes::CalcularTiempoVueloReloj(c, k.hora, k.dia);
        EXPECT_TRUE(v.llegada) << k.hora.toStdString();
        // Seconds give fractions of a minute that a double cannot always hold exactly, hence the
        // tolerance. Some speeds are written to seven decimals only, so theirs is wider.
        EXPECT_NEAR(v.tiempo, k.tiempo, 1e-9) << k.hora.toStdString();
        EXPECT_NEAR(v.velocidad, k.velocidad, 1e-6) << k.hora.toStdString();
    }
    // No arrival, whatever the day: time and speed 0.
    for (const QString& hora : {u"00:00:00"_s, QString(), u"  :  :  "_s, u"ab:cd:ef"_s}) {
        // Midnight exactly counts as no arrival, on day 2 as well, just like an empty, a blank or
        // a non-numeric hour.
        for (const QString& dia : {u"1"_s, u"2"_s}) {
            const flight::Vuelo v = relojes::CalcularTiempoVueloReloj(c, hora, dia);
            EXPECT_FALSE(v.llegada) << hora.toStdString();
            EXPECT_EQ(v.tiempo, 0);
            EXPECT_EQ(v.velocidad, 0);
        }
    }
    // A race of one day counts no night, and an arrival at the release minute
    // has no speed rather than the last pigeon's.
    c.Text2_5 = u"1"_s;
    // With one day the 510 minutes are not taken off: the 07:20 of day 2 that gave 920 above now
    // gives 1430.
    EXPECT_NEAR(relojes::CalcularTiempoVueloReloj(c, u"07:20:00"_s, u"2"_s).tiempo, 1430, 1e-9);
    // The time here is 0, so the distance cannot be divided by it, and the speed is given as 0.
    const flight::Vuelo cero = relojes::CalcularTiempoVueloReloj(c, u"07:30:00"_s, u"1"_s);
    EXPECT_EQ(cero.tiempo, 0);
    EXPECT_EQ(cero.velocidad, 0);
}

TEST(LecturaReloj, TheRequestTextTrimsEveryPartAndNeverShowsTheKey) {
    relojes::CajasPeticionTopigeon p;
    p.direccion = u"https://servicio"_s;
    // Picks both the action and the name of the year parameter: get_marked with markedyear when
    // true, get_race with raceyear when false. The rest of the text stays the same.
    p.enceste = true;
    p.concurso = u" 12 "_s;
    p.ano = u"2026 "_s;
    p.usuario = u" pepe "_s;
    p.clave = u" s3cr3t "_s;
    p.club = u" 45 "_s;
    EXPECT_EQ(relojes::textoPeticion(p),
              u"https://servicio/api/?act=get_marked&raceno=12&markedyear=2026&uname=pepe"
              u"&ukey=******&clubno=45"_s);
    p.enceste = false;
    EXPECT_EQ(relojes::textoPeticion(p),
              u"https://servicio/api/?act=get_race&raceno=12&raceyear=2026&uname=pepe"
              u"&ukey=******&clubno=45"_s);
    // One empty part, here the key, is enough to make the account incomplete.
    EXPECT_FALSE(relojes::cuentaCompleta(u"pepe"_s, QString(), u"45"_s));
    EXPECT_TRUE(relojes::cuentaCompleta(u"pepe"_s, u"k"_s, u"45"_s));
}

TEST(LecturaReloj, SetUpTextsFromTheirValues) {
    EXPECT_EQ(relojes::lineaClub(u"PALOMAR"_s), u"Club  : PALOMAR"_s);
    // Tipes route: unit "C" shows the folder or "A"; unit "A" always "A:";
    // the club check gives "A:" for a club without a folder.
    EXPECT_EQ(relojes::rutaTipesPreparada(true, QString()), u"A"_s);
    EXPECT_EQ(relojes::rutaTipesPreparada(true, u"C:\\TIPES\\"_s), u"C:\\TIPES\\"_s);
    EXPECT_EQ(relojes::rutaTipesPreparada(false, u"C:\\TIPES\\"_s), u"A:"_s);
    // The same arguments give A in rutaTipesPreparada and A: here, so the two functions are not
    // interchangeable for unit C without a folder.
    EXPECT_EQ(relojes::rutaTipesComprobada(true, QString()), u"A:"_s);
    EXPECT_EQ(relojes::rutaTipesComprobada(false, u"C:\\TIPES\\"_s), u"A:"_s);
    // Bricon model, make and model in any case.
    EXPECT_EQ(relojes::modeloBricon(u"bricon"_s, u"s"_s), u"Speedy"_s);
    EXPECT_EQ(relojes::modeloBricon(u"BRICON"_s, u"L"_s), u"Little"_s);
    // A make other than Bricon gives an empty text, even with a model letter that Bricon uses.
    EXPECT_EQ(relojes::modeloBricon(u"Mega"_s, u"S"_s), QString());
    // Mega: the clock licence in five digits and the file labels.
    EXPECT_EQ(relojes::licenciaMega(u" 123 "_s), u"00123"_s);
    // E, race R1, licence 00123 and race number 05 are joined without an extension;
    // archivoMegaEsperado below is the one that adds .Txt.
    EXPECT_EQ(relojes::etiquetaArchivoMega(Modo::Encestar, false, u"R1"_s, u"00123"_s, u"05"_s),
              u"Archivo : ER10012305"_s);
    EXPECT_EQ(relojes::etiquetaArchivoMega(Modo::Comprobar, true, u"R1"_s, u"00123"_s, u""_s),
              u"Archivo : CR100123"_s);
    // In the checking mode the second argument decides: true gave a label in the call above, and
    // false gives none.
    EXPECT_FALSE(
        relojes::etiquetaArchivoMega(Modo::Comprobar, false, u"R1"_s, u"00123"_s, u"05"_s));
    EXPECT_EQ(relojes::archivoMegaEsperado(Modo::Comprobar, u"R1"_s, u"00123"_s, QString()),
              u"Archivo : CR100123.Txt"_s);
    EXPECT_EQ(relojes::rutaMega(u"C:\\MEGA\\"_s, u"R1"_s), u"Ruta : C:\\MEGA\\R1\\"_s);
}

TEST(LecturaReloj, RegionalDesignationByRegionAndRaceKind) {
    using V = relojes::VistaDesignacion;
    // The region is compared exactly, so Brezalia with a trailing blank counts as another region
    // and hides the designation. Within Brezalia the race kind chooses between enabled and
    // disabled.
    for (const auto& [comunidad, clase, vista] :
         {std::tuple{u"Brezalia"_s, u"Regional"_s, V::Habilitada},
          std::tuple{u"Brezalia"_s, u"Nacional"_s, V::Deshabilitada},
          std::tuple{u"Brezalia "_s, u"Regional"_s, V::Oculta},
          std::tuple{u"Ustrava"_s, u"Regional"_s, V::Oculta}}) {
        EXPECT_EQ(relojes::designacionRegional(comunidad, clase), vista)
            << comunidad.toStdString() << clase.toStdString();
    }
}

TEST(LecturaReloj, PortsFiltersAndThePortText) {
    struct Sonda final : serial::PortProbe {
        bool isPresent(int n) const override { return QSet<int>{1, 3, 12}.contains(n); }
    } sonda;
    // The ports come back as text in ascending numeric order, although the set has none.
    EXPECT_EQ(relojes::puertosPresentes(sonda), (QStringList{u"1"_s, u"3"_s, u"12"_s}));
    EXPECT_EQ(relojes::puertoDeLista(u"3"_s), 3);
    // An empty text, a name such as COM3 and the number 0 all give no port.
    EXPECT_FALSE(relojes::puertoDeLista(QString()));
    EXPECT_FALSE(relojes::puertoDeLista(u"COM3"_s));
    EXPECT_FALSE(relojes::puertoDeLista(u"0"_s));
    using T = relojes::TipoArchivoLive;
    EXPECT_EQ(relojes::filtroLive(T::D00), u"Todos los archivos (*.D00)|*.D00"_s);
    EXPECT_EQ(relojes::filtroLive(T::Pdf), u"Todos los archivos (*.pdf)|*.pdf"_s);
    EXPECT_EQ(relojes::filtroLive(T::Csv), u"Todos los archivos (*.CSV)|*.CSV"_s);
    // With no file type chosen the filter is empty.
    EXPECT_EQ(relojes::filtroLive(T::Ninguno), QString());
    EXPECT_EQ(relojes::filtroTopigeon(false, true), u"Todos los archivos (*.xls)|*.xls"_s);
    EXPECT_EQ(relojes::filtroTopigeon(true, false), u"Todos los archivos (*.xlsx)|*.xlsx"_s);
}

} // namespace
