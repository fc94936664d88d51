/*
 * Checks the serial protocol of the clock and the path from its replies to list rows, with no port
 * involved. Request frames, sequence bytes and reply lengths are compared byte by byte; replies
 * are then cut into texts, and lineaP and its relatives turn those into the lines of a log.
 * filasBricon reads such a log against the race date and the member's rings, which anillasSocio
 * fetches from the season database, and returns the rows together with a count of unreadable
 * arrivals.
 */
#include "clocks/bricon/ProtocoloBricon.h"

#include "tests/clocks/bricon/RegistrosBricon.h"
#include "tests/support/Temporada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace relojes;
using bricontest::bytes;

namespace {

TEST(ProtocoloBricon, RequestFrames) {
    // A frame is 0x6C, the sequence byte, a code for the step, the count of data bytes, the data,
    // and the low byte of the sum of everything before it: 0x6C + 0x82 + 0x50 + 0x01 + 0x00 =
    // 0x13F, so 0x3F. For RegistroP the count 0x0A covers two index bytes and eight of 0x30.
    struct Caso {
        PasoBricon paso;
        quint8 secuencia;
        int indice;
        QByteArray trama;
    } const casos[] = {
        {PasoBricon::Identificacion, 0x82, 0, bytes({0x6C, 0x82, 0x50, 0x01, 0x00, 0x3F})},
        {PasoBricon::Identificacion, 0x83, 0, bytes({0x6C, 0x83, 0x50, 0x01, 0x00, 0x40})},
        {PasoBricon::Propietario, 0x82, 0, bytes({0x6C, 0x82, 0x51, 0x01, 0x00, 0x40})},
        {PasoBricon::RegistroC, 0x82, 0,
         bytes({0x6C, 0x82, 0x5D, 0x05, 0x00, 0x30, 0x30, 0x30, 0x30, 0x10})},
        {PasoBricon::RegistroP, 0x82, 300,
         bytes({0x6C, 0x82, 0x58, 0x0A, 0x01, 0x2C, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30,
                0xFD})},
        {PasoBricon::Fin, 0x82, 0, bytes({0x6C, 0x82, 0x56, 0x01, 0x00, 0x45})},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(peticionBricon(c.paso, c.secuencia, c.indice).toHex(' '), c.trama.toHex(' '));
    }
    // The P index goes high byte first.
    for (const auto& [indice, alto, bajo] :
         {std::tuple{255, 0x00, 0xFF}, std::tuple{256, 0x01, 0x00}, std::tuple{300, 0x01, 0x2C}}) {
        const QByteArray t = peticionBricon(PasoBricon::RegistroP, 0x82, indice);
        // The cast matters where char is signed: 0xFF would otherwise compare as -1.
        EXPECT_EQ(static_cast<quint8>(t[4]), alto) << indice;
        EXPECT_EQ(static_cast<quint8>(t[5]), bajo) << indice;
    }
}

TEST(ProtocoloBricon, SequenceByteWrapsToItsStart) {
    // kSecuenciaLista cycles through 0x82 to 0x87 and kSecuenciaArchivo through 0x80 to 0x87;
    // after 0x87 each goes back to its own first value.
    EXPECT_EQ(siguienteSecuencia(0x82, kSecuenciaLista), 0x83);
    EXPECT_EQ(siguienteSecuencia(0x86, kSecuenciaLista), 0x87);
    EXPECT_EQ(siguienteSecuencia(0x87, kSecuenciaLista), 0x82);
    EXPECT_EQ(siguienteSecuencia(0x80, kSecuenciaArchivo), 0x81);
    EXPECT_EQ(siguienteSecuencia(0x87, kSecuenciaArchivo), 0x80);
}

TEST(ProtocoloBricon, ReplyLengthsAndWhatIsTakenOfThem) {
    // Four is added to the given length, but only three for Propietario: 7 gives 11, while 40
    // gives 43.
    EXPECT_EQ(longitudRespuesta(PasoBricon::Identificacion, 7), 11);
    EXPECT_EQ(longitudRespuesta(PasoBricon::RegistroC, 130), 134);
    EXPECT_EQ(longitudRespuesta(PasoBricon::RegistroP, 0), 4);
    EXPECT_EQ(longitudRespuesta(PasoBricon::Propietario, 40), 43);
    EXPECT_EQ(longitudRespuesta(PasoBricon::Fin, 0), 4); // never fewer than four
    EXPECT_EQ(esperaRespuestaTics(PasoBricon::Identificacion), 50);
    EXPECT_EQ(esperaRespuestaTics(PasoBricon::Propietario), 200);
    EXPECT_EQ(esperaRespuestaTics(PasoBricon::Fin), 50);

    EXPECT_EQ(nombreReloj(bricontest::nombre(0x82, "SPEEDY")), u"SPEEDY"_s);
    EXPECT_EQ(nombreReloj(bytes({0x6C, 0x82, 0x50, 0x00})), QString());
    const QByteArray p = bricontest::propietario(0x82, "V2.01", "0012345");
    EXPECT_EQ(versionReloj(p), u"V2.01"_s);
    EXPECT_EQ(licenciaReloj(p), u"0012345"_s.leftJustified(30));
    EXPECT_TRUE(sinMasRegistros(bricontest::sinMas(0x82, 0x5D)));
    EXPECT_TRUE(sinMasRegistros(bytes({0x6C, 0x82, 0x5D, 0x00})));
    // The record text keeps its full 128 characters, blanks included; the trimming happens only
    // when lineaC makes the log line.
    const QByteArray c = bricontest::registroC(0x82, "  CLUB 7  ");
    EXPECT_FALSE(sinMasRegistros(c));
    EXPECT_EQ(textoRegistroC(c), u"  CLUB 7  "_s.leftJustified(128));
    EXPECT_EQ(lineaC(textoRegistroC(c)), u"CCLUB 7"_s);
    EXPECT_EQ(textoRegistroP(bricontest::registroP(0x82, QByteArray(140, 'x'))).size(), 128);
}

TEST(ProtocoloBricon, LogLines) {
    EXPECT_EQ(lineaCabecera(u"SPEEDY"_s, u"V2.01"_s, u"123"_s), u"*SPEEDY,V2.01,123"_s);
    const QString r = QString::fromLatin1(
        bricontest::textoP("A1B2C3D4", "ESP", "21-0000520", 'H', "00000003", "1705261430121"));
    const QString l = lineaP(r);
    EXPECT_EQ(l, u"PA1B2C3D4  ESP21-0000520H00000003        1705261430121"_s);
    // Counting from 0, the date takes 41 to 46, the time 47 to 52 and the status 53: 1705261430121
    // is 17/05/26, 14:30:12 and 1.
    EXPECT_EQ(l.mid(41, 6), u"170526"_s);
    EXPECT_EQ(l.mid(53, 1), u"1"_s);
    // The ".Bri" line: record characters 1-30, eight blanks, 40-54 trimmed.
    EXPECT_EQ(lineaPArchivo(r), u"PA1B2C3D4ESP21-0000520H00000003        705261430121"_s);
}

// A log of one reading as the serial reader builds it.
QString registro(const QList<QByteArray>& textos) {
    // The heading and the C line stand before the P lines, so filasBricon has to pass over them
    // without making rows.
    QString r = u"*SPEEDY,V2.01,100\r\nCCLUB\r\n"_s;
    for (const QByteArray& t : textos) {
        r += lineaP(QString::fromLatin1(t)) + u"\r\n"_s;
    }
    return r;
}

TEST(ProtocoloBricon, ListRowsOfTheMembersPigeons) {
    using bricontest::textoP;
    // The zeros are dropped from the clock's ring before it is looked up: 21-0000009 is sought as
    // 21-9, so the entry stored here with its zeros is not found.
    const QSet<QString> socio{u"21-520"_s, u"21-7"_s, u"21-0000009"_s, u"21-11"_s, u"21-12"_s};
    // The cases give seven columns; the order number is added at the comparison. The race is
    // listed by its last two characters, 00000012 as 12, and a sex letter other than H, here M or
    // X, comes out as M.
    struct Caso {
        const char* que;
        QByteArray texto;
        QStringList fila; // empty: no row
    } const casos[] = {
        {"an arrival on the race date",
         textoP("A1B2C3D4", "ESP", "21-0000520", 'H', "00000003", "1705261430121"),
         {u"Esp"_s, u"21-0000520 "_s, u"A1B2C3D4  "_s, u"14:30:12"_s, u"1"_s, u"03"_s, u"H,1"_s}},
        {"lower-case es, a day later, a cock",
         textoP(" 77 ", "es ", "21-0000007", 'M', "00000012", "1805260605591"),
         {u"Esp"_s, u"21-0000007 "_s, u"77        "_s, u"06:05:59"_s, u"2"_s, u"12"_s, u"M,1"_s}},
        {"another country keeps its third character",
         textoP("C1", "BEL", "21-0000011", 'X', "00000003", "1705261500001"),
         {u"BEL"_s, u"21-0000011 "_s, u"C1        "_s, u"15:00:00"_s, u"1"_s, u"03"_s, u"M,1"_s}},
        {"status 2: no time, no day",
         textoP("D1", "ESP", "21-0000012", 'H', "00000003", "0000000000002"),
         {u"Esp"_s, u"21-0000012 "_s, u"D1        "_s, u" "_s, u" "_s, u"03"_s, u"H,2"_s}},
        {"a date moved left by a leading blank",
         textoP("E1", "ESP", "21-0000520", 'H', "00000003", " 1705261430121"),
         {u"Esp"_s, u"21-0000520 "_s, u"E1        "_s, u"14:30:12"_s, u"1"_s, u"03"_s, u"H,1"_s}},
        {"a blank among the status characters",
         textoP("F1", "ESP", "21-0000520", 'H', "00000003", "170526143012 1"),
         {}},
        {"race 00", textoP("G1", "ESP", "21-0000520", 'H', "00000000", "1705261430121"), {}},
        {"a ring not among the member's pigeons",
         textoP("H1", "ESP", "21-0000999", 'H', "00000003", "1705261430121"),
         {}},
        {"a pigeon stored with the leading zeros is not found",
         textoP("I1", "ESP", "21-0000009", 'H', "00000003", "1705261430121"),
         {}},
        {"status 3", textoP("J1", "ESP", "21-0000520", 'H', "00000003", "1705261430123"), {}},
    };
    for (const Caso& c : casos) {
        const ListaBricon l = filasBricon(registro({c.texto}), u"17/05/26"_s, socio);
        if (c.fila.isEmpty()) {
            EXPECT_TRUE(l.filas.isEmpty()) << c.que;
            continue;
        }
        ASSERT_EQ(l.filas.size(), 1) << c.que;
        EXPECT_EQ(l.filas[0].columnas(), QStringList{u"1"_s} + c.fila) << c.que;
    }

    // Numbered from 1 in the order of the log, over the rows listed only.
    QList<QByteArray> todos;
    for (const Caso& c : casos) {
        todos << c.texto;
    }
    const ListaBricon l = filasBricon(registro(todos), u"17/05/26"_s, socio);
    ASSERT_EQ(l.filas.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l.filas[i].orden, QString::number(i + 1));
    }
    // Records left out for their race, ring or status do not count as unreadable.
    EXPECT_EQ(l.ilegibles, 0);
}

TEST(ProtocoloBricon, ArrivalsWhoseDateOrTimeDoNotReadAreCounted) {
    using bricontest::textoP;
    const QSet<QString> socio{u"21-520"_s};
    const QString r = registro({
        textoP("A", "ESP", "21-0000520", 'H', "00000003", "3205261430121"), // day 32
        textoP("B", "ESP", "21-0000520", 'H', "00000003", "1705262530121"), // hour 25
        textoP("C", "ESP", "21-0000999", 'H', "00000003", "3205261430121"), // not the member's
        textoP("D", "ESP", "21-0000520", 'H', "00000003", "0000000000002"), // status 2
    });
    ListaBricon l = filasBricon(r, u"17/05/26"_s, socio);
    // A and B are the two. C has the same bad date as A but is not the member's, so it is not
    // counted; D has status 2, so its zeros are not taken for a bad date and it is listed.
    EXPECT_EQ(l.ilegibles, 2);
    ASSERT_EQ(l.filas.size(), 1);
    EXPECT_EQ(l.filas[0].chip.trimmed(), u"D"_s);
    // With no race date no arrival's day can be told.
    l = filasBricon(registro({textoP("A", "ESP", "21-0000520", 'H', "00000003", "1705261430121")}),
                    QString(), socio);
    EXPECT_TRUE(l.filas.isEmpty());
    EXPECT_EQ(l.ilegibles, 1);
}

class AnillasSocio : public testenv::ProgramTest {};

TEST_F(AnillasSocio, OnlyTheMembersRingsByOneBoundQuery) {
    abrirTemporada(state(), datos());
    for (const auto& [anilla, socio] :
         {std::pair{u"21-520"_s, u"100"_s}, std::pair{u"21-7"_s, u"100"_s},
          std::pair{u"21-8"_s, u"200"_s}, std::pair{u"21-9"_s, u"1'or''='"_s}}) {
        state().dbPal.execute(u"insert into paloma (panilla, psocio) values (?, ?)"_s,
                              {anilla, socio});
    }
    EXPECT_EQ(anillasSocio(state().dbPal, u"100"_s), (QSet<QString>{u"21-520"_s, u"21-7"_s}));
    // The quotes in this member code have to be matched as plain text: the query returns the one
    // ring stored under it, not everybody's.
    EXPECT_EQ(anillasSocio(state().dbPal, u"1'or''='"_s), QSet<QString>{u"21-9"_s});
}

} // namespace
