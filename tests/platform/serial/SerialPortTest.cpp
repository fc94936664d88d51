#include "platform/serial/SerialPort.h"

#include "core/InstallSettings.h"
#include "core/PuertosInstalacion.h"
#include "tests/support/Serie.h"
#include "tests/support/TestEnv.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kPide("\x02\x81\x57\xD8\x80\x03", 6);
const QByteArray kAck("\x06", 1);

class SerialPortTest : public testenv::ProgramTest {
protected:
    SerialPortTest() : reloj(par) {
        par.comoPuerto(state().settings(), 3);
        puertos = std::make_unique<PuertosInstalacion>(state().settings());
    }

    // Reads until `n` bytes have come or five seconds have passed; counts the reads.
    QByteArray leerHasta(serial::SerialPort& p, qsizetype n, int* lecturas = nullptr) {
        QByteArray todo;
        QElapsedTimer t;
        t.start();
        while (todo.size() < n && t.elapsed() < 5000) {
            if (p.waitForData(50)) {
                todo += p.readAll();
                if (lecturas) {
                    ++*lecturas;
                }
            }
        }
        return todo;
    }

    testenv::ParTerminales par;
    testenv::RelojGuionado reloj;
    std::unique_ptr<PuertosInstalacion> puertos;
};

TEST_F(SerialPortTest, TheClockOnTheConfiguredPortAnswersARequest) {
    ASSERT_TRUE(par.valido());
    EXPECT_TRUE(puertos->isPresent(3));
    reloj.alRecibir(kPide, {kAck});
    serial::SerialPort p(puertos->directorio());
    QString error;
    ASSERT_TRUE(p.open(3, u"9600,N,8,1"_s, &error)) << error.toStdString();
    EXPECT_EQ(p.number(), 3);
    QSignalSpy llegadas(&p, &serial::SerialPort::dataArrived);
    ASSERT_TRUE(p.write(kPide));
    EXPECT_TRUE(p.waitForData(2000));
    EXPECT_EQ(p.readAll(), kAck);
    EXPECT_GE(llegadas.count(), 1);
    EXPECT_EQ(reloj.recibido(), kPide);
    p.close();
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.number(), 0);
}

TEST_F(SerialPortTest, AnAnswerInChunksAfterPausesArrivesWholeAndInOrder) {
    ASSERT_TRUE(par.valido());
    const QList<QByteArray> trozos{QByteArray("\x06\x02", 2), QByteArray(200, 'A'),
                                   QByteArray("\xFF\x03\x04", 3)};
    reloj.alRecibir(kPide, trozos, 150);
    serial::SerialPort p(puertos->directorio());
    ASSERT_TRUE(p.open(3));
    ASSERT_TRUE(p.write(kPide));
    int lecturas = 0;
    const QByteArray todo = leerHasta(p, 205, &lecturas);
    EXPECT_EQ(todo, trozos[0] + trozos[1] + trozos[2]);
    EXPECT_GE(lecturas, 2); // each pause lets the program read what came
}

TEST_F(SerialPortTest, ASilentClockLeavesNothingToRead) {
    ASSERT_TRUE(par.valido());
    serial::SerialPort p(puertos->directorio());
    ASSERT_TRUE(p.open(3));
    ASSERT_TRUE(p.write(kPide));
    ASSERT_TRUE(reloj.esperarRecibido(kPide.size(), 30000));
    EXPECT_FALSE(p.waitForData(200));
    EXPECT_TRUE(p.readAll().isEmpty());
    // The same wait takes a byte the moment it comes.
    reloj.enviar(kAck);
    EXPECT_TRUE(p.waitForData(30000));
    EXPECT_EQ(p.readAll(), kAck);
}

TEST_F(SerialPortTest, APortThatCannotOpenSaysWhy) {
    ASSERT_TRUE(par.valido());
    serial::SerialPort p(puertos->directorio());
    QString error;
    state().settings().setSerialDevice(4, programFolder() + u"/no/ttyUSB9"_s);
    struct Caso {
        int numero;
        QString ajustes;
    };
    for (const Caso& c : {Caso{4, u"9600,N,8,1"_s}, Caso{17, u"9600,N,8,1"_s},
                          Caso{3, u"9600,X,8,1"_s}, Caso{3, u"9600,N,8"_s}}) {
        error.clear();
        EXPECT_FALSE(p.open(c.numero, c.ajustes, &error)) << c.numero;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(p.isOpen());
        EXPECT_FALSE(p.write(kPide));
    }
    ASSERT_TRUE(p.open(3));
    EXPECT_FALSE(p.open(3, u"9600,N,8,1"_s, &error));
    EXPECT_EQ(error, u"El puerto ya está abierto"_s);
}

} // namespace
