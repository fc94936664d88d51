/*
 * Tests the decoding of a clock's reply into list rows, with no window and no serial line. Small
 * builders put together headers, pigeon records and whole replies; filas() runs them through
 * ProcesarTramasDeroru with the race data of a MarcoLectura and returns the rows as texts. A
 * header sets race number and date for the records after it, so the order of the records in a
 * reply decides what is listed. Owners come from the two census rows inserted in SetUp().
 */
#include "venue/deroru/TramasDeroru.h"

#include "clocks/deroru/ProtocoloDeroru.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

using namespace Qt::StringLiterals;
using colombodromo::FilaDeroru;
using colombodromo::MarcoLectura;
namespace d = relojes::deroru;

namespace {

QByteArray marco(const QByteArray& texto) {
    return QByteArray(1, d::kStx) + '\x01' + texto + "\xAA\xBB" + d::kEtx;
}

// A section header of the clock "123": race `numero` released on `fecha`.
QByteArray cabecera(const QByteArray& numero, const QByteArray& fecha, char c25 = ' ') {
    // The race number starts at index 54 and the date at index 57. Index 24 lies in the blank
    // stretch between, so `c25` changes neither of them.
    QByteArray h = "123 045678" + QByteArray(44, ' ') + numero + ' ' + fecha;
    h[24] = c25;
    return h;
}

// A pigeon record: mark and ring field (characters 1-12), time, day and month.
QByteArray paloma(const QByteArray& anilla, const QByteArray& hora = "143015",
                  const QByteArray& fecha = "0905") {
    // By default the record says 14:30:15 on 9 May, the release day in concurso(). It holds no
    // year, which has to come from the race.
    return anilla + " CHIP000001 " + hora + fecha;
}

QByteArray respuesta(const QList<QByteArray>& registros) {
    // A complete reply opens with the clock's ACK and closes with EOT, so the decoder has to step
    // over the ACK to reach the first frame.
    QByteArray r(1, d::kAck);
    for (const QByteArray& t : registros) {
        r += marco(t);
    }
    return r + d::kEot;
}

class Tramas : public testenv::ProgramTest {
protected:
    // The season is opened first, because the insert needs its database. Rings outside these two
    // rows count as not in the census.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into paloma (panilla, psocio, psnombre) values "
                              u"('21-46071', '100', 'Ana'), ('26-12', '200', 'Bea')"_s);
    }
    // Race "02" of 9 May 2026, as the clock holds it under "09.05".
    static MarcoLectura concurso() {
        MarcoLectura m;
        m.codigo = u"AB12"_s;
        m.Txt_fecha = u"09/05/2026"_s;
        m.Label10 = u"Velocidad"_s;
        m.fechare = u"09.05"_s;
        m.carreras = {u"02"_s, QString(), QString()};
        return m;
    }
    // `vaciar` is written on each call that passes it, so a test can start it at the opposite
    // value and see that it was really set.
    QList<QStringList> filas(const QByteArray& r, const MarcoLectura& m, bool* vaciar = nullptr) {
        const colombodromo::LecturaDeroru l =
            colombodromo::ProcesarTramasDeroru(state().dbPal, r, m);
        if (vaciar) {
            *vaciar = l.vaciarLugar;
        }
        QList<QStringList> t;
        for (const FilaDeroru& f : l.filas) {
            t << f.columnas();
        }
        return t;
    }
};

TEST_F(Tramas, ARaceListsItsOwnSectionWithTheOwnersFromTheCensus) {
    const QByteArray r = respuesta({
        cabecera("01", "08.05"),
        paloma("B26    00012"), // another date
        cabecera("03", "09.05"),
        paloma("B26    00012"), // another race number
        cabecera("02", "09.05"), paloma("B21  0046071"),
        paloma("b26    00099", "080000", "1005"), // out of the census, the next day
        paloma("X26    00012", "000000", "0000"), // not clocked
        paloma("B26    00012", "000000", "1005"), // twice: two rows
        cabecera("  ", "     ", '*'),             // neither header nor pigeon
        paloma("B26    00012", "235959", "3106"), // no such day
    });
    // The two records before race 02 are dropped, one for its date and one for its number. In the
    // rest, 0905 gives day 1 and 1005 day 2. Time 000000 leaves hour and day blank, and 31 June
    // keeps its hour but has no day. The X mark leaves the country empty.
    const QList<QStringList> esperadas = {
        {u"1"_s, u"Esp"_s, u"21-0046071"_s, u"14:30:15"_s, u"1"_s, u"02"_s, u"CHIP000001"_s,
         u"100"_s, u"Ana"_s},
        {u"2"_s, u"Esp"_s, u"26-00099"_s, u"08:00:00"_s, u"2"_s, u"02"_s, u"CHIP000001"_s, u" "_s,
         u" "_s},
        {u"3"_s, QString(), u"26-00012"_s, QString(), u" "_s, u"02"_s, u"CHIP000001"_s, u"200"_s,
         u"Bea"_s},
        {u"4"_s, u"Esp"_s, u"26-00012"_s, QString(), u" "_s, u"02"_s, u"CHIP000001"_s, u"200"_s,
         u"Bea"_s},
        {u"5"_s, u"Esp"_s, u"26-00012"_s, u"23:59:59"_s, u" "_s, u"02"_s, u"CHIP000001"_s, u"200"_s,
         u"Bea"_s},
    };
    bool vaciar = true;
    EXPECT_EQ(filas(r, concurso(), &vaciar), esperadas);
    EXPECT_FALSE(vaciar);

    // Any of the three race-number boxes names the race; an empty one none.
    MarcoLectura otra = concurso();
    // With 03 in the second box, only the one record under that header is listed.
    otra.carreras = {QString(), u"03"_s, QString()};
    EXPECT_EQ(filas(r, otra).size(), 1);
    otra.carreras = {QString(), QString(), QString()};
    EXPECT_TRUE(filas(r, otra).isEmpty());

    // A release day the clock has no section of lists nothing.
    MarcoLectura ninguna = concurso();
    ninguna.fechare = u"10.05"_s;
    EXPECT_TRUE(filas(r, ninguna).isEmpty());
}

TEST_F(Tramas, ANationalRaceEmptiesThePlaceOnceARecordPassesTheDate) {
    // The date fits but the number does not: no row is listed, yet the place is to be emptied. The
    // date alone decides that, as the second call with 10.05 shows.
    const QByteArray r = respuesta({cabecera("03", "09.05"), paloma("B26    00012")});
    MarcoLectura m = concurso();
    m.Label10 = u"nacional"_s;
    bool vaciar = false;
    EXPECT_TRUE(filas(r, m, &vaciar).isEmpty());
    EXPECT_TRUE(vaciar);
    m.fechare = u"10.05"_s;
    filas(r, m, &vaciar);
    EXPECT_FALSE(vaciar);
}

TEST_F(Tramas, TheDaysCountFromTheReleaseDateAcrossTheYearsEnd) {
    const QByteArray r =
        respuesta({cabecera("02", "31.12"), paloma("B26    00012", "101010", "3112"),
                   paloma("B26    00012", "101010", "0101")});
    MarcoLectura m = concurso();
    // The year matters here: 0101 has to be taken as 1 January 2026, one day after the release, to
    // give day 2 and not a date far before it.
    m.Txt_fecha = u"31/12/2025"_s;
    m.fechare = u"31.12"_s;
    const QList<QStringList> t = filas(r, m);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].value(4), u"1"_s);
    EXPECT_EQ(t[1].value(4), u"2"_s);
}

TEST_F(Tramas, ATrainingListsWhatStandsBeforeTheFirstDatedSection) {
    // The clock's first header, of no section.
    const QByteArray r = respuesta({
        "123 045678",
        paloma("B00  0000000"),
        paloma("B26    00077"),
        paloma("B26    00012"),
        cabecera("02", "09.05"),
        paloma("B26    00012"),
    });
    MarcoLectura m = concurso();
    // The race number and date are still set but play no part. Three of the four records are
    // listed, as the last stands behind a dated header.
    m.entrenamiento = true;
    const QList<QStringList> t = filas(r, m);
    ASSERT_EQ(t.size(), 3);
    // An all-zero ring is reported as not assigned, while 26-00077, a real number without a census
    // row, is reported as not in the census.
    EXPECT_EQ(t[0].value(8), u"No Asignada"_s);
    EXPECT_EQ(t[1].value(7), u" "_s);
    EXPECT_EQ(t[1].value(8), u"No Censada"_s);
    EXPECT_EQ(t[2].value(8), u"Bea"_s);
    EXPECT_EQ(t[2].value(5), QString()); // no race number yet

    // A dated first section: nothing before it.
    EXPECT_TRUE(filas(respuesta({cabecera("02", "09.05"), paloma("B26    00012")}), m).isEmpty());
}

TEST_F(Tramas, ALongReplyIsReadWhole) {
    QList<QByteArray> registros{cabecera("02", "09.05")};
    for (int i = 1; i <= 1000; ++i) {
        registros << paloma("B26 " + QByteArray::number(i).rightJustified(7, '0'));
    }
    const QByteArray r = respuesta(registros);
    ASSERT_GT(r.size(), 32767);
    // The callback receives a running count; the last value kept here must equal the number of
    // records.
    int avance = 0;
    const colombodromo::LecturaDeroru l = colombodromo::ProcesarTramasDeroru(
        state().dbPal, r, concurso(), [&](int n) { avance = n; });
    ASSERT_EQ(l.filas.size(), 1000);
    EXPECT_EQ(avance, 1000);
    EXPECT_EQ(l.filas.back().orden, u"1000"_s);
    EXPECT_EQ(l.filas.back().anilla, u"26-0001000"_s);
    // Index 11 is the twelfth record, whose ring 0000012 matches the census entry 26-12 despite
    // the zeros.
    EXPECT_EQ(l.filas[11].socio, u"Bea"_s); // 26-0000012
}

TEST_F(Tramas, AReplyWithoutFramesListsNothing) {
    // The cases are no bytes at all, ACK and EOT with nothing between, and a frame that starts but
    // has no ETX.
    for (const QByteArray& r :
         {QByteArray(), QByteArray("\x06\x04"), QByteArray("\x06\x02\x01\x04")}) {
        EXPECT_TRUE(filas(r, concurso()).isEmpty());
    }
}

} // namespace
