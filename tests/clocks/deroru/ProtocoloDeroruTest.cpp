#include "clocks/deroru/ProtocoloDeroru.h"

#include <gtest/gtest.h>

using namespace relojes::deroru;
using Fase = Intercambio::Fase;

namespace {

QByteArray b(const char* s, qsizetype n) {
    return QByteArray(s, n);
}

const QByteArray kPideW = b("\x02\x81\x57\xD8\x80\x03", 6);
const QByteArray kAckSolo(1, kAck);
const QByteArray kEotSolo(1, kEot);

TEST(ProtocoloDeroru, ChecksumsAndRequests) {
    struct Caso {
        QByteArray cadena, suma;
    } const casos[] = {
        {b("\x81W", 2), b("\xD8\x80", 2)},
        {b("\x81X", 2), b("\xD9\x80", 2)},
        {{}, {}},
        // Sum 0x0115: both bytes fall among the control characters and move up.
        {b("\x81\x94", 2), b("\x95\x81", 2)},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(checksum(c.cadena), c.suma) << c.cadena.toHex().toStdString();
    }
    EXPECT_EQ(peticion(kCarreras), kPideW);
    EXPECT_EQ(peticion(kExistencias), b("\x02\x81\x58\xD9\x80\x03", 6));
}

// One step of the dialogue: what a read brings (nothing for a plain tick),
// the time, and what the tick after it sends and leaves.
struct Paso {
    QByteArray llega;
    qint64 ms;
    QByteArray envia;
    Fase fase;
};

void recorrer(Intercambio& i, const QList<Paso>& pasos) {
    int n = 0;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(n++);
        i.recibir(p.llega, p.ms);
        EXPECT_EQ(i.tick(p.ms), p.envia);
        EXPECT_EQ(i.fase(), p.fase);
    }
}

TEST(ProtocoloDeroru, TheHandshakeAsksUntilAckAloneAndAcksUntilAReadEndsWithEot) {
    const QByteArray marco = b("\x02#REC\x41\x42\x03", 8);
    Intercambio i;
    EXPECT_EQ(i.tick(0), QByteArray());
    i.empezar(1000);
    recorrer(i, {
                    {{}, 1050, kPideW, Fase::Pidiendo},
                    {{}, 1100, kPideW, Fase::Pidiendo}, // silence: asked again
                    // ACK with other bytes is not the clock's acceptance.
                    {b("\x06\x02", 2), 1150, kPideW, Fase::Pidiendo},
                    {kAckSolo, 1200, kAckSolo, Fase::Transfiriendo},
                    {marco, 1250, kAckSolo, Fase::Transfiriendo},
                    {{}, 1300, kAckSolo, Fase::Transfiriendo},
                    // An EOT inside a read is no end.
                    {b("\x04\x02", 2), 1350, kAckSolo, Fase::Transfiriendo},
                    {kEotSolo, 1400, QByteArray(), Fase::Terminado},
                    {{}, 1450, QByteArray(), Fase::Terminado},
                });
    EXPECT_EQ(i.respuesta(), b("\x06\x02", 2) + kAckSolo + marco + b("\x04\x02", 2) + kEotSolo);

    // The last frame and the EOT in one read end the reply, also a frame
    // that came split over reads.
    for (const QList<QByteArray>& lecturas :
         {QList<QByteArray>{marco + kEotSolo},
          QList<QByteArray>{marco.left(3), marco.mid(3) + kEotSolo},
          QList<QByteArray>{marco.left(3), marco.mid(3), kEotSolo}}) {
        Intercambio j;
        j.empezar(0);
        recorrer(
            j, {{{}, 50, kPideW, Fase::Pidiendo}, {kAckSolo, 100, kAckSolo, Fase::Transfiriendo}});
        qint64 ms = 150;
        for (const QByteArray& l : lecturas) {
            j.recibir(l, ms);
            ms += 10;
        }
        EXPECT_EQ(j.tick(ms), QByteArray());
        EXPECT_EQ(j.fase(), Fase::Terminado);
        EXPECT_EQ(j.respuesta(), kAckSolo + marco + kEotSolo);
    }

    // A new reading forgets the reply and the last read: the EOT left from the
    // reading before, or an ACK, never passes for this one's acceptance.
    i.empezar(2000);
    EXPECT_TRUE(i.respuesta().isEmpty());
    EXPECT_EQ(i.tick(2050), kPideW);
    i.recibir(kAckSolo, 2060);
    i.empezar(2100);
    EXPECT_EQ(i.tick(2150), kPideW);
}

TEST(ProtocoloDeroru, TenSilentSecondsEndTheExchangeWhileAskingOrTransferring) {
    Intercambio pidiendo;
    pidiendo.empezar(0);
    recorrer(pidiendo, {{{}, 9950, kPideW, Fase::Pidiendo},
                        {{}, 10000, QByteArray(), Fase::SinRespuesta},
                        {{}, 10050, QByteArray(), Fase::SinRespuesta}});

    Intercambio transfiriendo(kExistencias);
    transfiriendo.empezar(0);
    recorrer(transfiriendo, {{{}, 50, peticion(kExistencias), Fase::Pidiendo},
                             {kAckSolo, 9000, kAckSolo, Fase::Transfiriendo},
                             {{}, 18950, kAckSolo, Fase::Transfiriendo},
                             {{}, 19000, QByteArray(), Fase::SinRespuesta}});
}

TEST(ProtocoloDeroru, RecordsAreCutBetweenTheFrames) {
    const QByteArray registro = "B08      402 CHIP000001 1430150306";
    ASSERT_EQ(registro.size(), 34);
    const QByteArray uno = kAckSolo + b("\x02\x7F", 2) + registro + b("\xAA\xBB\x03", 3) + kEotSolo;
    EXPECT_EQ(cortarRegistros(uno), QList<QByteArray>{registro});

    const QByteArray cabecera = "ABC 12345";
    const QByteArray dos = kAckSolo + b("\x02\x01", 2) + cabecera + b("\xAA\xBB\x03", 3) +
                           b("\x02\x01", 2) + registro + b("\xAA\xBB\x03", 3) + kEotSolo;
    EXPECT_EQ(cortarRegistros(dos), (QList<QByteArray>{cabecera, registro}));

    // No STX, or a last frame too short for its closing bytes: an empty reading.
    for (const QByteArray& malo :
         QList<QByteArray>{kAckSolo + kEotSolo, QByteArray(), kAckSolo + b("\x02\x01\x03\x04", 4),
                           dos.left(dos.size() - registro.size() - 3)}) {
        EXPECT_TRUE(cortarRegistros(malo).isEmpty()) << malo.toHex().toStdString();
    }
}

} // namespace
