/*
 * Runs whole clock readings over a pair of linked terminals, with a scripted clock on the far end
 * that answers exact request bytes. The fixture maps port 3 to the pair, guion loads the replies
 * that follow the identification, and leer performs one reading and returns its outcome. Tests
 * load the script before they read, then compare the bytes the clock received with the requests
 * expected, and the returned text with the records sent. The received bytes add up over a test, so
 * one that reads twice has to allow for those of the first reading.
 */
#include "clocks/bricon/LectorBricon.h"

#include "clocks/bricon/ArchivoBricon.h"
#include "clocks/bricon/ProtocoloBricon.h"
#include "core/InstallSettings.h"
#include "core/PuertosInstalacion.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "tests/clocks/bricon/RegistrosBricon.h"
#include "tests/support/Serie.h"
#include "tests/support/TestEnv.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace relojes;
namespace bt = bricontest;

namespace {

// kC and kX mark the replies that end the C and the P records, which is how the script tells the
// reader that an index has no record.
constexpr quint8 kP = 0x50, kQ = 0x51, kC = 0x5D, kX = 0x58;

const QByteArray kPaloma1 =
    bt::textoP("A1B2C3D4", "ESP", "21-0000520", 'H', "00000003", "1705261430121");
const QByteArray kPaloma2 =
    bt::textoP("E5F6", "ESP", "21-0000007", 'M', "00000003", "0000000000002");

class LectorBriconTest : public testenv::ProgramTest {
protected:
    // The port has to be set in the settings first, as the ports object is then built from those
    // same settings.
    LectorBriconTest() : reloj(par) {
        par.comoPuerto(state().settings(), 3);
        puertos = std::make_unique<PuertosInstalacion>(state().settings());
    }

    // Builds the request with the same function the reader's protocol offers, for use both as the
    // script's trigger and as the expected bytes. The sequence is part of the request, so a script
    // loaded for 0x82 does not answer a reading that has moved to 0x83.
    static QByteArray pide(PasoBricon paso, quint8 secuencia = kSecuenciaLista, int indice = 0) {
        return peticionBricon(paso, secuencia, indice);
    }

    // The clock answers the owner (with a stray byte 20 ms later when
    // `byteTardio`), then `c` C records and the P records given (each once,
    // or every time it is asked when `siempre`). The stray byte is only
    // given with a pause long enough for a busy machine to deliver it before
    // the next request.
    void guion(quint8 sec, int c, const QList<QByteArray>& p, bool siempre = false,
               bool byteTardio = false) {
        QList<QByteArray> propietario{bt::propietario(sec, "V2.01", "0000100")};
        if (byteTardio) {
            propietario << QByteArray(1, '\x99');
        }
        reloj.alRecibir(pide(PasoBricon::Propietario, sec), propietario, 20);
        for (int i = 0; i < c; ++i) {
            reloj.alRecibir(pide(PasoBricon::RegistroC, sec, i),
                            {bt::registroC(sec, "  CLUB " + QByteArray::number(i) + "  ")}, 0,
                            siempre);
        }
        // The index just past the last record gets the end reply: with c = 2, indexes 0 and 1 give
        // records and 2 gives the end. With c = 0 the first request already gets it.
        reloj.alRecibir(pide(PasoBricon::RegistroC, sec, c), {bt::sinMas(sec, kC)});
        for (int i = 0; i < p.size(); ++i) {
            reloj.alRecibir(pide(PasoBricon::RegistroP, sec, i), {bt::registroP(sec, p[i])});
        }
        reloj.alRecibir(pide(PasoBricon::RegistroP, sec, static_cast<int>(p.size())),
                        {bt::sinMas(sec, kX)});
        reloj.alRecibir(pide(PasoBricon::Fin, sec), {bt::fin(sec)});
    }

    // Each call builds a new reader, so no reader state passes from one reading to the next within
    // a test. The first value of the settings is the port number.
    LecturaBricon leer(AjustesBricon a = {3, 0, 5}, LimitesBricon limites = {},
                       std::function<bool()> cancelar = {}, LectorBricon::Avisos avisos = {},
                       LectorBricon::Modo modo = LectorBricon::Modo::Lista) {
        LectorBricon lector(puertos->directorio(), limites);
        // Calling an empty std::function throws, so a test that gives no cancel function gets one
        // that never cancels.
        if (!cancelar) {
            cancelar = [] { return false; };
        }
        return lector.leer(a, modo, cancelar, avisos);
    }

    // Members are built in the order they are declared, so par must stay above reloj, which is
    // constructed from it.
    testenv::ParTerminales par;
    testenv::RelojGuionado reloj;
    std::unique_ptr<PuertosInstalacion> puertos;
};

TEST_F(LectorBriconTest, AWholeReadingFrameByFrame) {
    ASSERT_TRUE(par.valido());
    reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::nombre(0x82, "SPEEDY")});
    guion(0x82, 2, {kPaloma1, kPaloma2}, false, true);
    QStringList estados;
    QStringList registros;
    QStringList datos;
    LectorBricon::Avisos avisos;
    avisos.estado = [&](const QString& t) { estados << t; };
    avisos.registro = [&](const QString& t, bool todo) {
        // The prefix keeps the flag next to the text: "=" when it came as true, "+" when it came
        // as false.
        registros << (todo ? u"="_s : u"+"_s) + t;
    };
    avisos.datosReloj = [&](const QString& n, const QString& v, const QString& l) {
        datos << n << v << l.trimmed();
    };
    const LecturaBricon l = leer({3, 0, 5}, {}, {}, avisos);
    EXPECT_EQ(l.fin, LecturaBricon::Fin::Completa);

    QByteArray esperado = pide(PasoBricon::Identificacion) + pide(PasoBricon::Propietario);
    // Two records take three requests, since index 2 is asked too and gets the end reply; the P
    // loop below works the same way.
    for (int i = 0; i <= 2; ++i) {
        esperado += pide(PasoBricon::RegistroC, 0x82, i);
    }
    for (int i = 0; i <= 2; ++i) {
        esperado += pide(PasoBricon::RegistroP, 0x82, i);
    }
    esperado += pide(PasoBricon::Fin);
    // Equality of the whole stream also proves that no request was repeated or sent out of order.
    // Hex text makes a mismatch readable.
    EXPECT_EQ(reloj.recibido().toHex(' '), esperado.toHex(' '));

    // The owner's late byte went with the emptied input: the first C record
    // reads whole.
    const QString cabecera = u"*SPEEDY,V2.01,"_s + u"0000100"_s.leftJustified(30);
    // The blanks around the C text are dropped here, so "  CLUB 0  " becomes "CCLUB 0", while the
    // status text checked below keeps them and is filled to 128 characters.
    EXPECT_EQ(l.registro, cabecera + u"\r\nCCLUB 0\r\nCCLUB 1\r\n"_s +
                              lineaP(QString::fromLatin1(kPaloma1)) + u"\r\n"_s +
                              lineaP(QString::fromLatin1(kPaloma2)) + u"\r\n"_s);
    EXPECT_EQ(registros.first(), u"=SPEEDY"_s);
    EXPECT_EQ(registros[1], u"="_s + cabecera + u"\r\n"_s);
    // Six notices: the name, the header line, two C records and two P records.
    EXPECT_EQ(registros.size(), 6);
    EXPECT_EQ(datos, (QStringList{u"SPEEDY"_s, u"V2.01"_s, u"0000100"_s}));
    EXPECT_EQ(estados.first(), u"Conectar Reloj ...."_s);
    EXPECT_EQ(estados[1], u"V2.01"_s);
    EXPECT_EQ(estados[2], u"  CLUB 0  "_s.leftJustified(128));
    EXPECT_EQ(estados.size(), 6);
}

TEST_F(LectorBriconTest, UnansweredIdentificationStepsTheSequenceForTheWholeReading) {
    ASSERT_TRUE(par.valido());
    // The first attempt goes unanswered; the clock answers the second, with
    // a 4th byte of 0 (no name), and has no C records.
    reloj.alRecibir(pide(PasoBricon::Identificacion, 0x83), {bt::bytes({0x6C, 0x83, kP, 0x00})});
    // The rest of the script answers to 0x83 alone, so a reader that went back to 0x82 after the
    // identification would get no reply.
    guion(0x83, 0, {kPaloma1});
    const LecturaBricon l = leer({3, 0, 1});
    EXPECT_EQ(l.fin, LecturaBricon::Fin::Completa);
    const QByteArray esperado =
        pide(PasoBricon::Identificacion, 0x82) + pide(PasoBricon::Identificacion, 0x83) +
        pide(PasoBricon::Propietario, 0x83) + pide(PasoBricon::RegistroC, 0x83, 0) +
        pide(PasoBricon::RegistroP, 0x83, 0) + pide(PasoBricon::RegistroP, 0x83, 1) +
        pide(PasoBricon::Fin, 0x83);
    EXPECT_EQ(reloj.recibido().toHex(' '), esperado.toHex(' '));
    EXPECT_TRUE(l.nombre.isEmpty());
    // With no name the header still keeps its place for it: the asterisk is followed directly by
    // the comma.
    EXPECT_TRUE(l.registro.startsWith(u"*,V2.01,"_s));
    EXPECT_FALSE(l.registro.contains(u"\r\nC"_s));
    EXPECT_EQ(l.registro.count(u"\r\nP"_s), 1);
}

TEST_F(LectorBriconTest, TheCStepEndsAfterIndex255) {
    ASSERT_TRUE(par.valido());
    reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::nombre(0x82, "S")});
    // 256 records fill indexes 0 to 255, so the reading must go on to the P step without waiting
    // for an end reply to the C step.
    guion(0x82, 256, {});
    const LecturaBricon l = leer({3, 0, 0});
    EXPECT_EQ(l.fin, LecturaBricon::Fin::Completa);
    EXPECT_EQ(l.registro.count(u"\r\nC"_s), 256);
    // Index 255 is the last asked: one more would be record 0 again.
    const QByteArray c0 = pide(PasoBricon::RegistroC, 0x82, 0);
    EXPECT_EQ(reloj.recibido().count(c0), 1);
    // A request asked again while the machine is busy may come between.
    const QByteArray c255 = pide(PasoBricon::RegistroC, 0x82, 255);
    const QByteArray p0 = pide(PasoBricon::RegistroP, 0x82, 0);
    // Needed before the next check: if index 255 had never been asked, lastIndexOf would give -1
    // and the order would seem right.
    ASSERT_GE(reloj.recibido().indexOf(c255), 0);
    EXPECT_LT(reloj.recibido().lastIndexOf(c255), reloj.recibido().indexOf(p0));
}

TEST_F(LectorBriconTest, CancelInAReplyWaitStopsThereAndInAPauseSkipsTheRest) {
    ASSERT_TRUE(par.valido());
    // The name is given each time it is asked, because both readings in this test begin with the
    // same identification.
    reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::nombre(0x82, "SPEEDY")}, 0, true);
    // In the owner reply's wait: the clock never answers it.
    LecturaBricon l = leer(
        {3, 0, 1}, {}, [this] { return reloj.recibido().contains(pide(PasoBricon::Propietario)); });
    EXPECT_EQ(l.fin, LecturaBricon::Fin::Interrumpida);
    EXPECT_TRUE(l.registro.isEmpty());

    // In the pause after the name: nothing more is asked of the clock.
    const qsizetype antes = reloj.recibido().size();
    bool cancelada = false;
    LectorBricon::Avisos avisos;
    // The first record notice is the name, so the cancel is already set when the pause after it
    // starts.
    avisos.registro = [&](const QString&, bool) { cancelada = true; };
    l = leer(
        {3, 0, 5}, {}, [&] { return cancelada; }, avisos);
    EXPECT_EQ(l.fin, LecturaBricon::Fin::Cancelada);
    EXPECT_TRUE(l.registro.isEmpty());
    // Not even the closing request is sent after a cancel in a pause.
    EXPECT_EQ(reloj.recibido().mid(antes), pide(PasoBricon::Identificacion));
}

TEST_F(LectorBriconTest, ASilentClockAndAStalledReplyEndTheReading) {
    ASSERT_TRUE(par.valido());
    // Silent: the identification is asked again until the limit.
    LecturaBricon l = leer({3, 0, 1}, {800, 300});
    EXPECT_EQ(l.fin, LecturaBricon::Fin::Silencio);
    // Only the start is compared, because the number of further attempts depends on timing.
    EXPECT_TRUE(reloj.recibido().startsWith(QByteArray(pide(PasoBricon::Identificacion, 0x82) +
                                                       pide(PasoBricon::Identificacion, 0x83))));
    // Stalled: the reply stops after three bytes.
    reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::bytes({0x6C, 0x82, kP})});
    l = leer({3, 0, 1}, {800, 300});
    EXPECT_EQ(l.fin, LecturaBricon::Fin::Parada);
    EXPECT_TRUE(l.registro.isEmpty());
}

TEST_F(LectorBriconTest, APortThatDoesNotOpenSaysWhy) {
    // Port 5 gets a device path that does not exist; this test sets no device for 0 and 40. All
    // three must end the same way, with an error text.
    state().settings().setSerialDevice(5, programFolder() + u"/no/ttyUSB9"_s);
    for (const qint16 puerto : {qint16(5), qint16(0), qint16(40)}) {
        const LecturaBricon l = leer({puerto, 0, 0});
        EXPECT_EQ(l.fin, LecturaBricon::Fin::PuertoCerrado) << puerto;
        EXPECT_FALSE(l.error.isEmpty()) << puerto;
    }
}

TEST_F(LectorBriconTest, TheSecondRoutineStartsAt0x80AndWritesABriFile) {
    ASSERT_TRUE(par.valido());
    reloj.alRecibir(pide(PasoBricon::Identificacion, 0x80), {bt::nombre(0x80, "SPEEDY")});
    // The whole script uses 0x80, the sequence this mode starts with, in place of the list's 0x82.
    guion(0x80, 1, {kPaloma1, kPaloma2});
    const LecturaBricon l = leer({3, 0, 1}, {}, {}, {}, LectorBricon::Modo::ArchivoBri);
    ASSERT_EQ(l.fin, LecturaBricon::Fin::Completa);
    EXPECT_TRUE(reloj.recibido().startsWith(pide(PasoBricon::Identificacion, 0x80)));
    // The file takes the header and one line for each pigeon; the C record in the script leaves no
    // line.
    const QStringList lineas{u"*SPEEDY,V2.01,"_s + u"0000100"_s.leftJustified(30),
                             lineaPArchivo(QString::fromLatin1(kPaloma1)),
                             lineaPArchivo(QString::fromLatin1(kPaloma2))};
    EXPECT_EQ(l.lineasArchivo, lineas);
    const EscrituraBricon e = escribirArchivoBri(state().files(), u"100"_s, l.lineasArchivo);
    ASSERT_TRUE(e.escrito) << e.error.toStdString();
    // Reading the file back proves both its name, made from the "100" passed in, and that the
    // lines survive the writing unchanged.
    EXPECT_EQ(text::readLines(programFolder() + u"/Bricon/100.Bri"_s), lineas);
}

} // namespace
