/*
 * Drives the reading window against a scripted clock at the other end of a terminal pair, in
 * single readings and in the continuous mode. The fixture sets the pair up as port 2; preparar()
 * then fills in venue, race, clock race number and port, guion() loads the clock's answers, and
 * leer() clicks Command1 and waits until Timer1 stops. For the continuous mode Command4 starts
 * Timer2, and tic() delivers its ticks by hand. A substitute for the live cycle collects what the
 * passes hand over, while the last test lets the real cycle write its page to disk.
 */
#include "clocks/deroru/ProtocoloDeroru.h"
#include "core/InstallSettings.h"
#include "tests/support/Serie.h"
#include "tests/venue/VentanaRColUni.h"
#include "venue/common/LecturaContinua.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using colombodromo::CicloSustituido;
using colombodromo::PaseEnVivo;
using colombodromo::ResultadoCiclo;
namespace d = relojes::deroru;

namespace {

// The frame adds five bytes to the text: STX, a 0x01 byte, two bytes after the text and ETX. Those
// two bytes are the same whatever the text, so no expectation here can depend on their being
// worked out from it.
QByteArray marco(const QByteArray& texto) {
    return QByteArray(1, d::kStx) + '\x01' + texto + "\xAA\xBB" + d::kEtx;
}

// Race "02" released on 09.05, the day of AB12; two of its pigeons.
const QByteArray kCabecera = "123 045678" + QByteArray(44, ' ') + "02 09.05";
// The last ten digits are time, day and month: 0900000905 is 09:00:00 on 9 May, the release day,
// so day 1. The second pigeon's 0910001005 is 09:10:00 on 10 May, so day 2.
const QByteArray kPaloma1 = "B26    00009 CHIP000009 0900000905";
const QByteArray kPaloma2 = "B26    00011 CHIP000011 0910001005";
const QByteArray kPideW = d::peticion(d::kCarreras);
const QByteArray kAck(1, d::kAck);
const QByteArray kEot(1, d::kEot);

// Holds both ends of the line for one test. A reading counts as running while Timer1 is active,
// which is the one sign the helpers wait on.
class LecturaRColUni : public rcoluni_test::VentanaRColUni {
protected:
    LecturaRColUni() : reloj(par) {}
    void SetUp() override {
        VentanaRColUni::SetUp();
        pal().execute(u"insert into paloma (panilla, psocio, psnombre) values "
                      u"('26-9', '10', 'Ana')"_s);
        // The number must be the one preparar() puts in Combo2. The tests use port 5 when they
        // want a port that does not open.
        par.comoPuerto(state().settings(), 2);
    }
    // The venue, the race AB12 and its clock race number, on port 2.
    colombodromo::RColUni& preparar() {
        auto& w = abrir();
        teclear(w.Text1, u"9"_s);
        teclear(w.Text3, u"ab12"_s);
        // Leaving this box pads "2" to "02", the number in the clock's header, and enables the
        // reading buttons that leer() needs.
        teclear(w.Text23, u"2"_s);
        w.Combo2->setEditText(u"2"_s);
        return w;
    }
    // A clock that accepts every request and answers the first ACK after it
    // with `trozos`: `siempre`, every request again.
    void guion(const QList<QByteArray>& trozos, bool siempre = false) {
        // Without `siempre` the script serves one reading, so a test that reads twice has to call
        // guion() again before the second one.
        reloj.alRecibir(kPideW, {kAck}, 0, siempre);
        if (siempre) {
            reloj.alRecibirTras(kPideW, kAck, trozos, 5);
        } else {
            reloj.alRecibir(kAck, trozos, 5);
        }
    }
    // Runs the event loop for up to 30 seconds, so the window's timers and the serial line go on
    // working meanwhile. It is false on a timeout, but true at once when no reading was started,
    // so callers must know that one was.
    bool esperarLectura(colombodromo::RColUni& w) {
        return QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 30000);
    }
    bool leer(colombodromo::RColUni& w) {
        // A click on a disabled button does nothing, and the wait below would then succeed at
        // once. This check keeps such a reading from passing for a finished one.
        EXPECT_TRUE(w.Command1->isEnabled());
        w.Command1->click();
        return esperarLectura(w);
    }
    // One tick of the continuous-reading timer.
    static void tic(colombodromo::RColUni& w) {
        // The event carries the timer's own id, which exists only while the timer runs. Sending it
        // directly runs the pass before sendEvent() returns, with no wait for the 30 second
        // interval. A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(w.Timer2->isActive());
        QTimerEvent e(w.Timer2->timerId());
        QCoreApplication::sendEvent(w.Timer2, &e);
    }
    static QStringList cabeceras(const ui::ListView* l) {
        QStringList t;
        for (int i = 0; i < l->columnCount(); ++i) {
            t << l->headerItem()->text(i);
        }
        return t;
    }
    // Has to run before preparar(), because the window looks for the venue file when it opens.
    // `tlectura` is a text so that tests can also store values that are no number.
    void ajustesVenue(const QString& tlectura) {
        crearVenue();
        venue_.execute(u"insert into rcderoru (tlectura, servidor, rasubir) values (?, "
                       u"'ftp.venue.es', 'C:\\vivo.html')"_s,
                       {tlectura});
    }

    // Must stay declared before `reloj`, which is built on it: members are constructed in this
    // order and destroyed in reverse.
    testenv::ParTerminales par;
    testenv::RelojGuionado reloj;
};

// The three scripts carry the same bytes cut in different places: EOT by itself, EOT joined to the
// last frame, and the last frame split after its tenth byte. Equal results show that the window
// joins the pieces before it looks for frames.
TEST_F(LecturaRColUni, LeerRelojListsTheRaceWhetherTheEotComesAloneWithTheLastFrameOrSplit) {
    ASSERT_TRUE(par.valido());
    const QByteArray m1 = marco(kCabecera), m2 = marco(kPaloma1), m3 = marco(kPaloma2);
    const QList<QList<QByteArray>> guiones = {
        {m1 + m2 + m3, kEot},
        {m1 + m2 + m3 + kEot},
        {m1 + m2 + m3.left(10), m3.mid(10) + kEot},
    };
    auto& w = preparar();
    int n = 0;
    for (const QList<QByteArray>& g : guiones) {
        SCOPED_TRACE(n++);
        guion(g);
        // A reading that lists rows leaves Command1 disabled, as checked further down, and leaving
        // this box enables it again for the next script.
        teclear(w.Text23, u"02"_s); // the reading buttons again
        ASSERT_TRUE(leer(w));
        EXPECT_EQ(w.Etiq_estado->text(), u"Abierto"_s);
        EXPECT_TRUE(w.Frame5->isHidden());
        // Each reading shows its own reply only, whole.
        EXPECT_EQ(w.Texto_Recibido->toPlainText().size(), (kAck + m1 + m2 + m3 + kEot).size());
        EXPECT_EQ(cabeceras(w.ListView1),
                  (QStringList{u"O"_s, u"Pais"_s, u"Anilla"_s, u"Hora"_s, u"Dia"_s, u"Carrera"_s,
                               u"Chip"_s, u"Licencia"_s, u"Socio"_s}));
        ASSERT_EQ(w.ListView1->rowCount(), 2);
        EXPECT_EQ(w.ListView1->rowTexts().value(0),
                  (QStringList{u"1"_s, u"Esp"_s, u"26-00009"_s, u"09:00:00"_s, u"1"_s, u"02"_s,
                               u"CHIP000009"_s, u"10"_s, u"Ana"_s}));
        // The second record is dated 10 May and the release was on 09.05, hence day 2.
        EXPECT_EQ(w.ListView1->rowTexts().value(1).value(4), u"2"_s);
        EXPECT_EQ(w.Label17->text(), u"Palomas Leidas : 2"_s);
        EXPECT_TRUE(w.Command2->isEnabled());
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_TRUE(w.Command8->isEnabled());
    }
    EXPECT_FALSE(w.continua());
}

TEST_F(LecturaRColUni, AReadingThatAcceptsNothingAndANationalRace) {
    ASSERT_TRUE(par.valido());
    auto& w = preparar();
    guion({marco(kCabecera) + marco(kPaloma1) + kEot});
    // The clock's only section is dated 09.05, so with 10.05 in the window none of its records is
    // accepted.
    w.fechare->setText(u"10.05"_s);
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(w.ListView1->rowCount(), 0);
    EXPECT_EQ(w.Label17->text(), u"Palomas Leidas : 0"_s);
    // With nothing listed, Command1 stays enabled and a new attempt needs no retyping of the race
    // number. Command2 stays disabled, as there is nothing to store.
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command8->isEnabled());
    EXPECT_FALSE(w.Command2->isEnabled());

    // A national race's place goes as soon as a record passes the date.
    guion({marco(kCabecera) + marco(kPaloma1) + kEot});
    w.fechare->setText(u"09.05"_s);
    w.Label10->setText(u"Nacional"_s);
    // The place has to hold something beforehand, or finding it empty after the reading would
    // prove nothing.
    ASSERT_FALSE(w.Txt_lugar->text().isEmpty());
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(w.ListView1->rowCount(), 1);
    EXPECT_TRUE(w.Txt_lugar->text().isEmpty());
}

TEST_F(LecturaRColUni, APortThatDoesNotOpenSaysSoAndRunsNoReading) {
    auto& w = preparar();
    w.Combo2->setEditText(u"5"_s);
    // The answer is queued before the click, since the message comes up inside click() and has to
    // be answered there.
    dialogs()
        .expectMessage(u" El Puerto no Existe o no está Aierto "_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    w.Command1->click();
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.Frame5->isHidden());
    EXPECT_EQ(w.Etiq_estado->text(), u"CERRADO"_s);
}

TEST_F(LecturaRColUni, APortChosenWhileOpenServesFromTheNextReading) {
    ASSERT_TRUE(par.valido());
    auto& w = preparar();
    guion({marco(kCabecera) + marco(kPaloma1) + kEot});
    ASSERT_TRUE(leer(w));
    ASSERT_EQ(w.Etiq_estado->text(), u"Abierto"_s);
    w.Combo2->setEditText(u"5"_s); // no device behind it
    dialogs().expectMessage(u" El Puerto no Existe o no está Aierto "_s).title(u"Aviso"_s);
    teclear(w.Text23, u"02"_s);
    w.Command1->click();
    // The port opened by the first reading is not kept as a substitute: when 5 fails, the state is
    // closed, although puertoSerie() already gives the new choice.
    EXPECT_EQ(w.Etiq_estado->text(), u"CERRADO"_s);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.puertoSerie(), 5);
    w.Combo2->setEditText(u"2"_s);
    // The reply now holds the other pigeon, so ring 26-00011 in the list can only come from this
    // reading and not from the first.
    guion({marco(kCabecera) + marco(kPaloma2) + kEot});
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(w.Etiq_estado->text(), u"Abierto"_s);
    EXPECT_EQ(w.ListView1->rowTexts().value(0).value(2), u"26-00011"_s);
}

TEST_F(LecturaRColUni, AThousandRecordsOverTheLineAreReadWhole) {
    ASSERT_TRUE(par.valido());
    QByteArray r = marco(kCabecera);
    for (int i = 1; i <= 1000; ++i) {
        r +=
            marco("B26 " + QByteArray::number(i).rightJustified(7, '0') + " CHIP000001 0900000905");
    }
    // Each frame takes 38 bytes and the header frame 67, so the reply has 38067 bytes, more than a
    // signed 16-bit length can hold.
    ASSERT_GT(r.size(), 32767);
    auto& w = preparar();
    // In pieces the line can hold, as a clock sends them.
    QList<QByteArray> trozos;
    for (qsizetype i = 0; i < r.size(); i += 1000) {
        trozos << r.mid(i, 1000);
    }
    // The loop cuts 39 pieces, the last of 67 bytes. EOT goes onto that one, so the reply ends
    // only once all the records have been sent.
    trozos.back() += kEot;
    reloj.alRecibir(kPideW, {kAck});
    reloj.alRecibir(kAck, trozos, 2);
    ASSERT_TRUE(leer(w));
    ASSERT_EQ(w.ListView1->rowCount(), 1000);
    EXPECT_EQ(w.Label17->text(), u"Palomas Leidas : 1000"_s);
    EXPECT_EQ(w.ListView1->rowTexts().value(999).value(2), u"26-0001000"_s);
}

TEST_F(LecturaRColUni, AnotherWindowsButtonsSendNoReadingToTheLiveCycle) {
    ASSERT_TRUE(par.valido());
    CicloSustituido ciclo;
    auto& w = preparar();
    for (const QString& boton : {u"Command4"_s, u"Command10"_s}) {
        // This value is shared by the whole program. Even when it names a continuous-reading
        // button, a click on Command1 must remain a single reading, because Command4 of this
        // window was never clicked.
        state().BotonPulsado = boton;
        guion({marco(kCabecera) + marco(kPaloma1) + kEot});
        teclear(w.Text23, u"02"_s);
        ASSERT_TRUE(leer(w));
        EXPECT_EQ(w.ListView1->rowCount(), 1);
    }
    EXPECT_TRUE(ciclo.llamadas().isEmpty());
}

TEST_F(LecturaRColUni, LeerContinuoRefusesATLecturaThatIsNoWholeNumberOfSeconds) {
    ajustesVenue(u"0"_s);
    auto& w = preparar();
    for (const QString& t : {u"0"_s, u""_s, u"2,5"_s}) {
        // The row changes while the window is open, so each click has to read the setting afresh
        // to refuse it.
        venue_.execute(u"update rcderoru set tlectura = ?"_s, {t});
        dialogs()
            .expectMessage(u"T. Lectura en segundo del Reloj ha de ser un número entero de "
                           u"segundos mayor que 0"_s)
            .title(u"Aviso"_s);
        w.Command4->click();
        EXPECT_FALSE(w.Timer2->isActive());
        EXPECT_TRUE(w.Frame11->isHidden());
        EXPECT_TRUE(w.Command8->isEnabled());
        // Nine columns are the layout of a single reading; the live list has eight. A refused
        // start must therefore leave the list as it was.
        EXPECT_EQ(w.ListView1->columnCount(), 9);
    }
    EXPECT_FALSE(w.continua());
}

TEST_F(LecturaRColUni, APortThatDoesNotOpenAtATickSaysSoAndTheNextTickTriesAgain) {
    ajustesVenue(u"30"_s);
    CicloSustituido ciclo;
    auto& w = preparar();
    // Starting does not touch the port: no message is expected at the click, only one at each
    // tick.
    w.Combo2->setEditText(u"5"_s);
    w.Command4->click();
    for (int i = 0; i < 2; ++i) {
        dialogs().expectMessage(u" El Puerto no Existe o no está Aierto "_s).title(u"Aviso"_s);
        tic(w);
        EXPECT_TRUE(w.Frame5->isHidden());
        EXPECT_TRUE(w.Frame11->isHidden());
        EXPECT_FALSE(w.Timer1->isActive());
        // The timer survives the failure, which is what lets the second turn of the loop try the
        // port again.
        EXPECT_TRUE(w.Timer2->isActive());
    }
    EXPECT_TRUE(ciclo.llamadas().isEmpty());
    EXPECT_FALSE(w.Command8->isEnabled());
}

TEST_F(LecturaRColUni, EachPassHandsTheWholeReplyToTheLiveCycleUntilSalir) {
    ASSERT_TRUE(par.valido());
    ajustesVenue(u"30"_s);
    QList<PaseEnVivo> pases;
    // The substitute returns a row with a made-up speed of 1000,0000. Finding that value in column
    // 5 later shows that the list is filled from the cycle's result and not from the raw reply.
    CicloSustituido ciclo([&](const PaseEnVivo& p) {
        pases << p;
        ResultadoCiclo r;
        r.filas.append(
            {u"1"_s,
             {u"Esp"_s, u"26-00009"_s, u"09:00:00"_s, u"1"_s, u"1000,0000"_s, u" "_s, u"Ana"_s}});
        return r;
    });
    auto& w = preparar();
    // A single reading first: its columns are laid out again by the start.
    guion({marco(kCabecera) + marco(kPaloma1) + kEot});
    ASSERT_TRUE(leer(w));
    ASSERT_EQ(w.ListView1->rowCount(), 1);

    w.Command4->click();
    EXPECT_TRUE(w.continua());
    EXPECT_TRUE(w.Timer2->isActive());
    // The stored 30 is in seconds, the timer's interval in milliseconds.
    EXPECT_EQ(w.Timer2->interval(), 30000);
    EXPECT_EQ(w.ListView1->rowCount(), 0);
    EXPECT_EQ(cabeceras(w.ListView1), (QStringList{u"Orden"_s, u"Pais"_s, u"Anilla"_s, u"Hora"_s,
                                                   u"Dia"_s, u"Velocidad"_s, u" "_s, u"Socio"_s}));
    EXPECT_FALSE(w.Command8->isEnabled());
    EXPECT_FALSE(w.Frame11->isHidden());

    const QByteArray respuesta = marco(kCabecera) + marco(kPaloma1) + marco(kPaloma2);
    // The cut after 20 bytes falls inside the header frame, so the cycle gets a correct reply only
    // if the pieces are joined first. The script repeats because there are several passes.
    guion({respuesta.left(20), respuesta.mid(20) + kEot}, true);
    for (int pase = 1; pase <= 2; ++pase) {
        SCOPED_TRACE(pase);
        tic(w);
        EXPECT_TRUE(w.Frame11->isHidden());
        EXPECT_TRUE(w.Timer1->isActive());
        tic(w); // during the transfer: skipped
        ASSERT_TRUE(esperarLectura(w));
        // Two ticks fell within this pass, yet there is one call more than before: a tick during a
        // transfer starts nothing.
        ASSERT_EQ(pases.size(), pase);
        // The whole reply after the clock's acknowledgements: a loaded machine may
        // send the request again before the clock's ACK is read, and get one ACK more.
        const QByteArray& r = pases.back().respuesta;
        ASSERT_TRUE(r.endsWith(QByteArray(respuesta + kEot)));
        // Whatever stands before the frames must be ACKs alone. The left side builds as many ACKs
        // as there are bytes left over, so one stray byte makes the comparison fail.
        EXPECT_EQ(QByteArray(r.size() - respuesta.size() - 1, d::kAck),
                  r.chopped(respuesta.size() + 1));
        EXPECT_EQ(pases.back().marco.codigo.trimmed(), u"AB12"_s);
        EXPECT_EQ(pases.back().marco.fechare, u"09.05"_s);
        EXPECT_EQ(pases.back().marco.carreras.value(0), u"02"_s);
        EXPECT_EQ(pases.back().ajustes.servidor, u"ftp.venue.es"_s);
        EXPECT_EQ(pases.back().ajustes.tlectura, u"30"_s);
        ASSERT_EQ(w.ListView1->rowCount(), 1);
        EXPECT_EQ(w.ListView1->rowTexts().value(0).value(5), u"1000,0000"_s);
        EXPECT_EQ(w.Label17->text(), u"Palomas Leidas : 1"_s);
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_FALSE(w.Command2->isEnabled());
        EXPECT_FALSE(w.Command8->isEnabled());
    }

    // "Leer Reloj" after the start ends in the cycle too.
    teclear(w.Text23, u"02"_s);
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(pases.size(), 3);
    EXPECT_FALSE(w.Command8->isEnabled());

    // The window object outlives its closing, so the timer has to be stopped explicitly or it
    // would go on starting passes.
    w.Command3->click();
    EXPECT_FALSE(w.Timer2->isActive());
}

} // namespace

namespace {

// The real live cycle: the pass lists the race, writes the page where the
// settings say and, with no remote path, keeps it here with the list.
TEST_F(LecturaRColUni, LeerContinuoRunsTheLiveCycleAndKeepsAPageWithoutUploadHere) {
    ASSERT_TRUE(par.valido());
    // Points drive C at a folder of the test, so the stored path C:\vivo.html ends up as
    // C/vivo.html under programFolder(). The folder is created next, since opening a file for
    // writing creates none.
    state().settings().setText(Setting::UnidadC, programFolder() + u"/C"_s);
    QDir().mkpath(programFolder() + u"/C"_s);
    ajustesVenue(u"30"_s);
    auto& w = preparar();
    w.Option2->setChecked(true);
    w.Command4->click();
    ASSERT_TRUE(w.continua());
    guion({marco(kCabecera) + marco(kPaloma1) + marco(kPaloma2) + kEot}, true);
    tic(w);
    ASSERT_TRUE(esperarLectura(w));
    ASSERT_EQ(w.ListView1->rowCount(), 2);
    EXPECT_EQ(w.ListView1->rowTexts().value(0).value(2), u"26-00009"_s);
    EXPECT_EQ(w.ListView1->rowTexts().value(0).value(7), u"Ana"_s);
    EXPECT_EQ(w.Label17->text(), u"Palomas Leidas : 2"_s);
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_TRUE(w.Frame12->isHidden());
    EXPECT_TRUE(w.ProgressBar1->isHidden());
    QFile pagina(programFolder() + u"/C/vivo.html"_s);
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QByteArray p = pagina.readAll();
    EXPECT_TRUE(p.contains(">26-00009</font>"));
    EXPECT_TRUE(p.contains("Fecha de Lectura : 10/05/2026"));
    w.Command3->click();
}

} // namespace
