/*
 * Checks the flight time and speed of an arrival, from the texts of a race's hours to the rounded
 * values for storing. prepararHorasConcurso turns the race's hours into minutes once, and
 * calcularTiempoVuelo uses them for an arrival: it reads the time, moves it into the flying
 * window, takes off the nights, corrects for the clock's deviation and divides the distance by the
 * result. calcularVuelo does the same for a time already in minutes. Other tests cover the
 * readers, the validity check and the import variant on their own.
 */
#include "races/flight/TiempoVuelo.h"

#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using flight::LecturaLlegada;

namespace {

// Release 07:00, sunrise 06:30, sunset 21:00, two days, T.Cesta 10:00, T.Re.Mar 48:00.
flight::HorarioConcurso carrera() {
    return {u"07:00"_s, u"06:30"_s, u"21:00"_s, 2, u"10:00"_s, u"48:00"_s};
}

struct Caso {
    const char* nombre;
    const char16_t* llegada;
    const char16_t* dia;
    // In seconds, while tiempo is in minutes: -120 enters the correction as 2.
    double desviacion;
    double tiempo;
};

TEST(TiempoVuelo, FlightTimeThroughTheNightWindowAndTheDeviation) {
    const flight::MinutosConcurso m = flight::prepararHorasConcurso(carrera());
    // The night runs from 30 minutes after sunset to 30 before sunrise: 150 from 21:30 to midnight
    // and 360 on to 06:00.
    EXPECT_DOUBLE_EQ(m.noche, 510);
    // Day 2 at 08:15:30 is 495.5 + 1440 - 420 = 1515.5 after release, and 1005.5 without the
    // night. The deviation in minutes is scaled by (1515.5 + 600) / 2880, which is elapsed time
    // with the night plus T.Cesta, over T.Re.Mar. A negative deviation adds the scaled minutes. A
    // positive one adds one whole minute if the scaled value is over 1, otherwise nothing: at
    // 21:00 the factor is 2880 / 2880, so 60 seconds give exactly 1 and 61 just more.
    const Caso casos[] = {
        {"day 2 inside the window", u"08:15:30", u"2", 0, 1005.5},
        {"negative deviation corrects by its ratio", u"08:15:30", u"2", -120,
         1005.5 + 2 * 2115.5 / 2880},
        {"positive deviation over ratio 1 adds one minute", u"08:15:30", u"2", 90, 1006.5},
        {"day 1 after the evening limit", u"23:10:00", u"1", 0, 870},
        {"day 1 exactly at the evening limit", u"21:30:00", u"1", 0, 870},
        {"day 2 before the morning limit", u"05:40:00", u"2", 0, 870 + 1.0 / 60},
        {"day 2 exactly at the morning limit", u"06:00:00", u"2", 0, 870 + 1.0 / 60},
        {"day 1 inside, night not counted", u"09:00:00", u"1", 0, 120},
        {"ratio exactly 1 changes nothing", u"21:00:00", u"2", 60, 1770},
        {"ratio just over 1 adds a minute", u"21:00:00", u"2", 61, 1771},
        {"seconds with a point fraction count it", u"08:15:30.50", u"2", 0, 1005.5 + 0.5 / 60},
        {"seconds with a comma fraction lose it", u"08:15:30,50", u"2", 0, 1005.5},
    };
    // An arrival outside the window moves to its edge: 23:10 on day 1 counts as 21:30, so 1290 -
    // 420 = 870. On day 2 a time up to and including 06:00 counts as one second past it, hence the
    // 1.0 / 60.
    for (const Caso& c : casos) {
        const flight::Vuelo v =
            flight::calcularTiempoVuelo(m, QString::fromUtf16(c.llegada), LecturaLlegada::Flexible,
                                        QString::fromUtf16(c.dia), c.desviacion, 0);
        EXPECT_TRUE(v.llegada) << c.nombre;
        EXPECT_NEAR(v.tiempo, c.tiempo, 1e-9) << c.nombre;
    }
}

TEST(TiempoVuelo, WorkedExampleTextsAndStoredValues) {
    const flight::MinutosConcurso m = flight::prepararHorasConcurso(carrera());
    // The distance loses its .8 before the division, and the speed comes from the unrounded time,
    // not from the stored 1006.97.
    const flight::Vuelo v = flight::calcularTiempoVuelo(m, u"08:15:30"_s, LecturaLlegada::Flexible,
                                                        u"2"_s, -120, 350123.8);
    EXPECT_EQ(v.textoTiempo, u"1006,97"_s);
    EXPECT_NEAR(v.velocidad, 350123 / (1005.5 + 2 * 2115.5 / 2880), 1e-9);
    EXPECT_EQ(v.textoVelocidad, u"347,6998"_s);
    EXPECT_DOUBLE_EQ(v.tiempoGuardado, 1006.97);
    EXPECT_DOUBLE_EQ(v.velocidadGuardada, 347.6998);
    // Halves go away from zero in the stored value.
    EXPECT_DOUBLE_EQ(flight::guardado(2.125, u"0.00"_s), 2.13);
    // 2.125 is exact in binary, so these checks tell the rule from rounding to the even digit,
    // which would give 2.12.
    EXPECT_DOUBLE_EQ(flight::guardado(-2.125, u"0.00"_s), -2.13);
}

TEST(TiempoVuelo, TextsKeepTheProgramsNotationUnderAnotherMachineLocale) {
    // Keeps the present default locale, which is put back before the checks so that later tests do
    // not run under C. C writes a decimal point, so the comma in the text shows that the default
    // locale is not followed.
    const QLocale antes;
    QLocale::setDefault(QLocale::c());
    const flight::Vuelo v =
        flight::calcularTiempoVuelo(flight::prepararHorasConcurso(carrera()), u"08:15:30"_s,
                                    LecturaLlegada::Flexible, u"2"_s, -120, 350123.8);
    QLocale::setDefault(antes);
    EXPECT_EQ(v.textoTiempo, u"1006,97"_s);
    EXPECT_DOUBLE_EQ(v.tiempoGuardado, 1006.97);
}

TEST(TiempoVuelo, TextsThatMeanNotArrivedGiveZeros) {
    const flight::MinutosConcurso m = flight::prepararHorasConcurso(carrera());
    for (const QString& t : {u""_s, u" "_s, u"00:00:00"_s, u"  :  :  "_s}) {
        const flight::Vuelo v =
            flight::calcularTiempoVuelo(m, t, LecturaLlegada::Flexible, u"1"_s, -120, 5000);
        EXPECT_FALSE(v.llegada) << t.toStdString();
        // Zero results still have their full decimals, two for the time and four for the speed.
        EXPECT_EQ(v.textoTiempo, u"0,00"_s);
        EXPECT_EQ(v.textoVelocidad, u"0,0000"_s);
    }
}

TEST(TiempoVuelo, DivisorGuards) {
    flight::HorarioConcurso h = carrera();
    // A T.Re.Mar of zero corrects nothing.
    h.remar = u"00:00"_s;
    EXPECT_DOUBLE_EQ(flight::calcularTiempoVuelo(flight::prepararHorasConcurso(h), u"08:15:30"_s,
                                                 LecturaLlegada::Flexible, u"2"_s, -120, 1000)
                         .tiempo,
                     1005.5);
    // A flight time of zero or less gives speed 0 and says so.
    const flight::MinutosConcurso m = flight::prepararHorasConcurso(carrera());
    // These give flight times of 0 and -15; the speed is set to 0 rather than divided by zero or
    // made negative.
    for (const QString& t : {u"07:00:00"_s, u"06:45:00"_s}) {
        const flight::Vuelo v =
            flight::calcularTiempoVuelo(m, t, LecturaLlegada::Flexible, u"1"_s, 0, 1000);
        EXPECT_TRUE(v.tiempoNoPositivo) << t.toStdString();
        EXPECT_EQ(v.velocidad, 0);
    }
    // A distance of 0 gives speed 0; the fraction of a metre never enters.
    EXPECT_EQ(flight::calcularVuelo(m, 480, u"1"_s, 0, 0).velocidad, 0);
    // 480 - 420 = 60 minutes, and 1200 / 60 = 20.
    EXPECT_DOUBLE_EQ(flight::calcularVuelo(m, 480, u"1"_s, 0, 1200.9).velocidad, 20);
}

TEST(TiempoVuelo, OneDayRaceHasNoNight) {
    flight::HorarioConcurso h = carrera();
    h.dias = 1;
    const flight::MinutosConcurso m = flight::prepararHorasConcurso(h);
    EXPECT_EQ(m.noche, 0);
    // Day 2 still adds 1440 minutes although the race has one day; just the night is missing.
    EXPECT_DOUBLE_EQ(flight::calcularVuelo(m, 495.5, u"2"_s, 0, 0).tiempo, 75.5 + 1440);
}

TEST(TiempoVuelo, DeviationOfTheClockNumber) {
    // The text must be exactly 1 to select the first deviation; 01, or a blank before the 1,
    // selects the second.
    EXPECT_EQ(flight::desviacionDelReloj(u"1"_s, 10.0, 20.0), 10.0);
    for (const QString& n : {u"2"_s, u"01"_s, u" 1"_s, u""_s}) {
        EXPECT_EQ(flight::desviacionDelReloj(n, 10.0, 20.0), 20.0) << n.toStdString();
    }
    // A comma is read as the decimal sign, and a text that is no number throws instead of reading
    // as 0.
    EXPECT_DOUBLE_EQ(flight::leerDesviacion(u"-120"_s), -120);
    EXPECT_DOUBLE_EQ(flight::leerDesviacion(u"1,5"_s), 1.5);
    EXPECT_THROW(flight::leerDesviacion(u"abc"_s), vb::Error);
}

// The readers differ in fractions and stray letters. Flexible counts a fraction after a point but,
// as the window test shows, drops one after a comma; Estricta counts both; SegundosDosCifras stops
// after two digits. Flexible reads 1x as hour 1, so 60 + 15.5 = 75.5, where Estricta throws.
TEST(TiempoVuelo, ArrivalReaders) {
    struct {
        const char16_t* texto;
        LecturaLlegada lectura;
        double minutos;
    } const casos[] = {
        {u"10:15:30", LecturaLlegada::Flexible, 615.5},
        {u"10:15:30.50", LecturaLlegada::Flexible, 615.5 + 0.5 / 60},
        {u"10:15:30", LecturaLlegada::Estricta, 615.5},
        {u"10:15:30,50", LecturaLlegada::Estricta, 615.5 + 0.5 / 60},
        {u"10:15:30.50", LecturaLlegada::Estricta, 615.5 + 0.5 / 60},
        {u"10:15:30.50", LecturaLlegada::SegundosDosCifras, 615.5},
        {u"1x:15:30", LecturaLlegada::Flexible, 75.5},
        {u"07:05:09", LecturaLlegada::Flexible, 425 + 9.0 / 60},
        {u"23:59:59", LecturaLlegada::SegundosDosCifras, 1439 + 59.0 / 60},
        {u" 7:05:09", LecturaLlegada::Flexible, 425 + 9.0 / 60},
        {u"07:05:9 ", LecturaLlegada::Flexible, 425 + 9.0 / 60},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(flight::minutosLlegada(QString::fromUtf16(c.texto), c.lectura), c.minutos, 1e-9)
            << QString::fromUtf16(c.texto).toStdString();
    }
    EXPECT_THROW(flight::minutosLlegada(u"1x:15:30"_s, LecturaLlegada::Estricta), vb::Error);
}

TEST(TiempoVuelo, AnArrivalTimeReadsAsAClockTimeOrNotAtAll) {
    for (const QString& t : {u"00:00:01"_s, u"23:59:59"_s, u"09:00:00.0"_s, u"12:12:12,583"_s,
                             u"12:12:12 "_s, u"12:12:12."_s}) {
        EXPECT_TRUE(flight::horaLlegadaValida(t)) << t.toStdString();
    }
    // Stricter than the Flexible reader, which accepts a blank in front or a letter after the
    // first digit of the hour. Digits have to be ASCII, and a fraction may be empty, as in
    // "12:12:12.", but may not hold a letter.
    for (const QString& t :
         {u"??:??:??"_s, u"25:61:00"_s, u"1:2"_s, u"24:00:00"_s, u"12:60:00"_s, u"12:00:60"_s,
          u"12:00"_s, u"12.00.00"_s, u" 12:00:00"_s, u"1A:05:30"_s, u"12:00:00x"_s,
          u"12:00:00.5x"_s, u"١٢:٠٠:٠٠"_s, u""_s}) {
        EXPECT_FALSE(flight::horaLlegadaValida(t)) << t.toStdString();
    }
}

// The clock stores: seconds from characters 7-8, no deviation, whole metres.
TEST(TiempoVuelo, ClockStoresCountTheWindowsWorkedExample) {
    // Release 07:30, sunrise 06:45, sunset 21:15, two days: night 510.
    const flight::MinutosConcurso m =
        flight::prepararHorasConcurso({u"07:30"_s, u"06:45"_s, u"21:15"_s, 2, {}, {}});
    EXPECT_DOUBLE_EQ(m.noche, 510);
    // The last two: exactly sunset + 30 counts unchanged, exactly sunrise - 30
    // one second after.
    const struct {
        const char16_t* llegada;
        const char16_t* dia;
        double tiempo;
    } casos[] = {
        {u"20:10:30", u"1", 760.5}, {u"22:00:00", u"1", 855},
        {u"07:20:00", u"2", 920},   {u"05:00:00", u"2", 855 + 1.0 / 60},
        {u"21:45:00", u"1", 855},   {u"06:15:00", u"2", 855 + 1.0 / 60},
    };
    // In minutes, 20:10:30 on day 1 is 1210.5 - 450 = 760.5. On day 2, 07:20 is 440 + 1440 - 450 -
    // 510 = 920, and 05:00 moves to one second past 06:15: 375 + 1440 - 450 - 510 = 855, plus the
    // second.
    for (const auto& c : casos) {
        const flight::Vuelo v = flight::calcularTiempoVuelo(m, QString::fromUtf16(c.llegada),
                                                            LecturaLlegada::SegundosDosCifras,
                                                            QString::fromUtf16(c.dia), 0, 300000);
        EXPECT_NEAR(v.tiempo, c.tiempo, 1e-9) << QString::fromUtf16(c.llegada).toStdString();
        EXPECT_NEAR(v.velocidad, 300000 / c.tiempo, 1e-9);
    }
    EXPECT_EQ(flight::calcularTiempoVuelo(m, u"20:10:30"_s, LecturaLlegada::SegundosDosCifras,
                                          u"1"_s, 0, 300000)
                  .textoVelocidad,
              u"394,4773"_s);
    EXPECT_FALSE(flight::calcularTiempoVuelo(m, u"00:00:00"_s, LecturaLlegada::SegundosDosCifras,
                                             u"1"_s, 0, 300000)
                     .llegada);
}

TEST(TiempoVuelo, ImportedArrivalsRoundTheDistanceAndKeepNoWindowWithoutSunTimes) {
    using flight::VarianteVuelo;
    // Release 07:30, sunrise 06:40, sunset 21:10: night 510.
    const flight::MinutosConcurso m =
        flight::prepararHorasConcurso({u"07:30"_s, u"06:40"_s, u"21:10"_s, 2, {}, {}});
    // Passes the import variant; calls that leave this argument out cut the distance instead of
    // rounding it.
    const auto vuelo = [](const flight::MinutosConcurso& mc, const char16_t* llegada,
                          const char16_t* dia, double distancia) {
        return flight::calcularTiempoVuelo(
            mc, QString::fromUtf16(llegada), LecturaLlegada::SegundosDosCifras,
            QString::fromUtf16(dia), 0, distancia, VarianteVuelo::Importacion);
    };
    const flight::Vuelo a = vuelo(m, u"09:15:30", u"1", 600432.4);
    EXPECT_DOUBLE_EQ(a.tiempo, 105.5);
    // 600432.4 rounds to 600432, and 600432 / 105.5 = 5691.2986.
    EXPECT_EQ(a.textoVelocidad, u"5691,2986"_s);
    EXPECT_DOUBLE_EQ(vuelo(m, u"22:05:00", u"1", 1).tiempo, 850);
    EXPECT_DOUBLE_EQ(vuelo(m, u"21:40:00", u"1", 1).tiempo, 850); // sunset + 30 unchanged
    EXPECT_NEAR(vuelo(m, u"05:50:00", u"2", 1).tiempo, 850 + 1.0 / 60, 1e-9);
    EXPECT_NEAR(vuelo(m, u"06:10:00", u"2", 1).tiempo, 850 + 1.0 / 60, 1e-9);
    // Day 3 adds two days and takes off two nights: 105.5 + 1860 = 1965.5.
    EXPECT_DOUBLE_EQ(vuelo(m, u"09:15:30", u"3", 1).tiempo, 105.5 + 2 * (1440 - 510));
    // Half metres go to the even metre; the race window cuts them.
    EXPECT_DOUBLE_EQ(vuelo(m, u"09:15:30", u"1", 250300.5).velocidad, 250300 / 105.5);
    // Together with 250300.5, which goes down, this shows rounding to even; rounding halves up
    // would have given 250301 there.
    EXPECT_DOUBLE_EQ(vuelo(m, u"09:15:30", u"1", 250301.5).velocidad, 250302 / 105.5);
    EXPECT_DOUBLE_EQ(flight::calcularTiempoVuelo(
                         m, u"09:15:30"_s, LecturaLlegada::SegundosDosCifras, u"1"_s, 0, 250301.5)
                         .velocidad,
                     250301 / 105.5);

    // A race stored without sunrise and sunset: night 1380 on day 2; the
    // import keeps the arrival, the clock window moves it to the window's edge.
    const flight::MinutosConcurso sinSol =
        flight::prepararHorasConcurso({u"07:30"_s, {}, {}, 2, {}, {}});
    // Missing sun times count as 0, so the window's edges are -30 and 30 and the night is 1440 -
    // 30 - 30 = 1380.
    EXPECT_DOUBLE_EQ(sinSol.noche, 1380);
    EXPECT_DOUBLE_EQ(vuelo(sinSol, u"09:00:00", u"2", 1).tiempo, 90 + 1440 - 1380);
    const flight::Vuelo reloj = flight::calcularTiempoVuelo(
        sinSol, u"09:00:00"_s, LecturaLlegada::SegundosDosCifras, u"2"_s, 0, 300000);
    // The edge 30 takes the place of 540, so the time is -360 and the speed falls to 0.
    EXPECT_DOUBLE_EQ(reloj.tiempo, 30 - 450 + 1440 - 1380);
    EXPECT_TRUE(reloj.tiempoNoPositivo);
    EXPECT_DOUBLE_EQ(reloj.velocidad, 0);

    // An empty days box is a race of one day: no night.
    EXPECT_DOUBLE_EQ(flight::prepararHorasConcurso(
                         {u"07:30"_s, u"06:40"_s, u"21:10"_s, vb::Val(QString()), {}, {}})
                         .noche,
                     0);
}

} // namespace
