/*
 * Checks how listarRegistros turns the raw records of a clock's reply into the rows of a pigeon
 * list. Two helpers build fixed-width records, kRespuesta strings them into one reply, and a
 * request picks races out of it. Order matters in that reply, since a pigeon belongs to the last
 * header before it. The census and the progress are passed in as callables, so the tests need
 * neither a database nor a window.
 */
#include "clocks/deroru/ListadoDeroru.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace relojes::deroru;

namespace {

// A header record of club "ABC": race `numero` released on `fecha` ("dd.mm").
QByteArray cabecera(const QByteArray& numero, const QByteArray& fecha, char marca = ' ') {
    // The widths put the mark at index 24, the race number at 54 and the date at 57: 9 + 15 + 1 +
    // 29 + 2 + 1 + 5 = 62.
    QByteArray r = "ABC  4711" + QByteArray(15, ' ');
    r += marca;
    r += QByteArray(29, ' ') + numero + ' ' + fecha;
    EXPECT_EQ(r.size(), 62);
    return r;
}

// A pigeon record: mark, ring field (11), chip (10), time HHMMSS, date DDMM.
QByteArray paloma(char marca, const QByteArray& anilla, const QByteArray& hora,
                  const QByteArray& fecha, const QByteArray& chip = "CHIP000001") {
    // The ring field starts at index 1, the chip at 13, the time at 24 and the date at 30. The
    // caller pads the ring to 11 characters.
    QByteArray r = marca + anilla + ' ' + chip + ' ' + hora + fecha;
    EXPECT_EQ(r.size(), 34);
    return r;
}

// Race 02 has three pigeons: the record marked '*' opens no race 09, so the two pigeons after it
// stay with race 02. One of those was never clocked, and the other carries an impossible date,
// 3102.
const QList<QByteArray> kRespuesta{
    cabecera("01", "01.06"),
    paloma('B', "19    11111", "120000", "0106"),
    cabecera("02", "02.06"),
    paloma('B', "08      402", "143015", "0306", "CHIPA00001"),
    cabecera("09", "02.06", '*'), // neither header nor pigeon
    paloma(' ', "08      042", "000000", "0000"),
    paloma('B', "19  1234567", "090000", "3102"),
    cabecera("03", "02.06"),
    paloma('B', "20       77", "100000", "0206"),
};

PeticionListado peticion(const QString& clase, const QStringList& carreras,
                         const QString& suelta = u"02.06"_s) {
    return {suelta, carreras, u"02/06/26"_s, clase, u"ESP"_s};
}

QStringList anillas(const ListadoDeroru& l) {
    QStringList r;
    for (const FilaDeroru& f : l.filas) {
        r << f.anilla;
    }
    return r;
}

const auto kCenso = [](const QString& a) { return a == u"08-402"_s; };

TEST(ListadoDeroru, ThePigeonsOfTheNamedRacesReleasedOnTheTypedDate) {
    const QStringList dos{u"08-402"_s, u"08-042"_s, u"19-1234567"_s};
    // The national cases pin the first-box rule: {03, 02} lists only 20-77 of race 03, and an
    // empty first box with 02 in the second lists nothing. vaciarText4 is true in both, rows or no
    // rows.
    struct Caso {
        const char* nombre;
        PeticionListado p;
        QStringList anillas;
        bool vaciarText4;
    } const casos[] = {
        {"race 02 in the first box", peticion(u"Regional"_s, {u"02"_s, {}, {}}), dos, false},
        {"race 01 released on another date", peticion(u"Regional"_s, {u"01"_s, {}, {}}), {}, false},
        {"race 01 on its own date",
         peticion(u"Regional"_s, {u"01"_s, {}, {}}, u"01.06"_s),
         {u"19-11111"_s},
         false},
        {"races 02 and 03 in the second and third boxes",
         peticion(u"Social"_s, {{}, u"02"_s, u"03"_s}), dos + QStringList{u"20-77"_s}, false},
        {"a national race: the second box never counts",
         peticion(u"Nacional"_s, {{}, u"02"_s, {}}),
         {},
         true},
        {"a national race in the first box",
         peticion(u"Nacional"_s, {u"03"_s, u"02"_s, {}}),
         {u"20-77"_s},
         true},
        {"empty boxes name no race", peticion(u"Regional"_s, {{}, {}, {}}), {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ListadoDeroru l = listarRegistros(kRespuesta, c.p, kCenso);
        EXPECT_EQ(anillas(l), c.anillas);
        EXPECT_EQ(l.vaciarText4, c.vaciarText4);
        // The order number runs on from one race to the next: with races 02 and 03 picked, 20-77
        // gets 4.
        for (int i = 0; i < l.filas.size(); ++i) {
            EXPECT_EQ(l.filas[i].orden, QString::number(i + 1));
        }
    }
}

TEST(ListadoDeroru, EachRowsColumns) {
    const ListadoDeroru l =
        listarRegistros(kRespuesta, peticion(u"Federativo"_s, {u"02"_s}), kCenso);
    ASSERT_EQ(l.filas.size(), 3);
    EXPECT_EQ(l.filas[0].columnas(), (QStringList{u"1"_s, u"ESP"_s, u"08-402"_s, u"14:30:15"_s,
                                                  u"2"_s, u"02"_s, u""_s, u"CHIPA00001"_s}));
    // Not clocked: no time, a blank day; out of the census.
    EXPECT_EQ(l.filas[1].columnas(), (QStringList{u"2"_s, u""_s, u"08-042"_s, u""_s, u" "_s,
                                                  u"02"_s, u"No Censado"_s, u"CHIP000001"_s}));
    // 31 February: listed with a blank day and named.
    EXPECT_EQ(l.filas[2].hora, u"09:00:00"_s);
    EXPECT_EQ(l.filas[2].dia, u" "_s);
    // 08-042 has a blank day too but is not named: it was never clocked, so there is no wrong date
    // to report.
    EXPECT_EQ(l.sinFecha, QStringList{u"19-1234567"_s});
    EXPECT_EQ(avisoSinFecha(l.sinFecha),
              u"Palomas con un día y mes de llegada que no forman fecha, listadas sin día: 1\n"
              u"19-1234567"_s);
    EXPECT_TRUE(avisoSinFecha({}).isEmpty());
    EXPECT_EQ(textoLeidas(3), u"Palomas Leidas : 3"_s);

    // Only races of class F, N and S mark the rings out of the census.
    const ListadoDeroru pichon =
        listarRegistros(kRespuesta, peticion(u"Pichon"_s, {u"02"_s}), [](const QString&) {
            // For this class the census must not be consulted at all; ignoring its answer would
            // not be enough to pass.
            ADD_FAILURE() << "the census is not asked";
            return false;
        });
    ASSERT_EQ(pichon.filas.size(), 3);
    EXPECT_EQ(pichon.filas[1].observ, u""_s);
}

// A record carries only day and month, so the year comes from the race date. For a race on
// 20/12/26, 0301 is taken as 3 January 2027: 20 December is day 1, 31 December day 12 and 3
// January day 15. When no day can be counted, the day is a single space and the row is still
// listed.
TEST(ListadoDeroru, TheRaceDayCountsFromTheRaceDateInItsYear) {
    struct Caso {
        QString fechaConcurso;
        QByteArray suelta, fecha;
        QString dia;
    } const casos[] = {
        {u"02/06/26"_s, "02.06", "0306", u"2"_s},  {u"02/06/26"_s, "02.06", "0206", u"1"_s},
        {u"02/06/24"_s, "02.06", "0306", u"2"_s},  // an old season's race
        {u"20/12/26"_s, "20.12", "0301", u"15"_s}, // read in January
        {u"20/12/26"_s, "20.12", "3104", u" "_s},  {u"20/12/26"_s, "20.12", "--12", u" "_s},
        {u""_s, "20.12", "2012", u" "_s}, // a race without date
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fechaConcurso.toStdString() + " " + c.fecha.toStdString());
        // The header and the request get the same release date, so the pigeon is picked in every
        // case and only the day count varies.
        PeticionListado p = peticion(u"Regional"_s, {u"05"_s}, QString::fromLatin1(c.suelta));
        p.fechaConcurso = c.fechaConcurso;
        const ListadoDeroru l = listarRegistros(
            {cabecera("05", c.suelta), paloma(' ', "26       15", "101010", c.fecha)}, p, kCenso);
        ASSERT_EQ(l.filas.size(), 1);
        EXPECT_EQ(l.filas[0].dia, c.dia);
        EXPECT_EQ(l.sinFecha.size(), c.dia == u" "_s ? 1 : 0);
    }
}

TEST(ListadoDeroru, RingsTimesAndTheProgressCap) {
    // The first two characters of the field become the prefix and the rest, trimmed, the number,
    // whose leading zeros stay. A field without a gap is kept whole after the prefix: 08123456789
    // gives 08-08123456789.
    struct Caso {
        QByteArray campo, hora;
        QString anilla, textoHora;
    } const casos[] = {
        {"08      402", "143015", u"08-402"_s, u"14:30:15"_s},
        {"08      042", "000000", u"08-042"_s, u""_s},
        {"08  042    ", "------", u"08-042"_s, u""_s}, // padded on the right; fillers
        {"08123456789", "235959", u"08-08123456789"_s, u"23:59:59"_s},
    };
    for (const Caso& c : casos) {
        const ListadoDeroru l =
            listarRegistros({cabecera("05", "02.06"), paloma(' ', c.campo, c.hora, "0206")},
                            peticion(u"Regional"_s, {u"05"_s}), kCenso);
        ASSERT_EQ(l.filas.size(), 1);
        EXPECT_EQ(l.filas[0].anilla, c.anilla);
        EXPECT_EQ(l.filas[0].hora, c.textoHora);
    }

    QList<QByteArray> muchos{cabecera("05", "02.06")};
    for (int i = 0; i < 305; ++i) {
        muchos << paloma(' ', "26      " + QByteArray::number(100 + i), "101010", "0206");
    }
    int mayor = 0;
    const ListadoDeroru l = listarRegistros(muchos, peticion(u"Regional"_s, {u"05"_s}), kCenso,
                                            [&](int v) { mayor = std::max(mayor, v); });
    EXPECT_EQ(l.filas.size(), 305);
    EXPECT_EQ(l.filas.last().orden, u"305"_s);
    // The reported progress reaches the cap and goes no higher, while all 305 rows are still
    // listed.
    EXPECT_EQ(mayor, kMaximoProgreso);
}

} // namespace
