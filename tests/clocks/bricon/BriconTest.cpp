/*
 * Drives the Bricon reading window from the click on its button to the rows in the clock window,
 * with a scripted clock at the other end of a pseudo-terminal. The fixture prepares databases,
 * race data and usb.ini first; the windows are built only when a test asks for them. A script
 * pairs each request with its reply, and the click does not return until the reading is over.
 * Cancelling or closing therefore comes from a timer that fires while the click is still running.
 * The tests then look at rows, buttons, messages, saved settings and whether the port can be
 * opened again.
 */
#include "clocks/bricon/Bricon.h"

#include "app/schema/Catalogue.h"
#include "clocks/bricon/ProtocoloBricon.h"
#include "clocks/window/LReloja1.h"
#include "core/InstallSettings.h"
#include "platform/serial/PortProbe.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"
#include "tests/clocks/bricon/RegistrosBricon.h"
#include "tests/support/Controls.h"
#include "tests/support/Serie.h"
#include "tests/support/Temporada.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace relojes;
namespace bt = bricontest;

namespace {

// Takes the place of the race entry form behind the clock window. Only `cajas` carries data,
// filled by the fixture with the race date; the other calls do nothing or return an empty value.
class DatosFalsos final : public entrada::EnlaceReloj {
public:
    entrada::CajasReloj cajas;
    entrada::CajasReloj cajasReloj() const override { return cajas; }
    entrada::MarcoSocio marcoSocio() const override { return {}; }
    void ponerPalenv(const QString&) override {}
    void palsoc() override {}
    void habilitarTrasLectura() override {}
};

// Reports every port as absent, so the clock window's probe does not depend on the machine the
// tests run on.
class SinPuertos final : public serial::PortProbe {
public:
    bool isPresent(int) const override { return false; }
};

// Builds a new database with the tables its JSON catalogue describes. Errors are reported but do
// not stop the test, and the database is returned all the same.
db::Database crearBase(const QString& ruta, const QString& catalogo) {
    schema::Catalogue cat;
    QString error;
    EXPECT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/"_s + catalogo, cat, error))
        << error.toStdString();
    db::Database d = db::Database::create(ruta);
    EXPECT_TRUE(schema::createTables(d, cat, error)) << error.toStdString();
    return d;
}

// The last text is date, time and status in one: 170526, 143012 and 1.
const QByteArray kLlega =
    bt::textoP("A1B2C3D4", "ESP", "21-0000520", 'H', "00000003", "1705261430121");
// Status 2 with zeros for date and time: a pigeon with no arrival yet.
const QByteArray kEnCesta =
    bt::textoP("E5F6", "es ", "21-0000007", 'M', "00000003", "0000000000002");
// A good arrival whose ring the fixture does not give to member 100, so it must not be listed.
const QByteArray kOtroSocio =
    bt::textoP("C1", "ESP", "21-0000999", 'M', "00000003", "1705261430121");
// Day 32 of May. The ring is the member's and the race is the same, so only the date can keep it
// out of the list.
const QByteArray kFechaMala =
    bt::textoP("D1", "ESP", "21-0000520", 'M', "00000003", "3205261430121");

// Member 100's Bricon on COM3 (a pseudo-terminal), read into the clock
// window of race R1 of 17 May 2026.
class BriconTest : public testenv::ProgramTest {
protected:
    BriconTest() : reloj(par) {}

    // Whatever the windows read is put in place here, as none exists yet when this runs.
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30))"_s);
        state().dbConfig.execute(u"insert into config values ('2026', '')"_s);
        // The recordset is opened after the insert, so that it finds the row.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        // These two rings are what makes kLlega and kEnCesta the member's; 21-999 is missing on
        // purpose.
        for (const QString& a : {u"21-520"_s, u"21-7"_s}) {
            state().dbPal.execute(u"insert into paloma (panilla, psocio) values (?, '100')"_s, {a});
        }
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.ConcursoReloj = u"R1"_s;
        r.ClubReloj = u"0001"_s;
        r.FechaConcursoReloj = u"17/05/26"_s;
        r.MarcaReloj = u"BRICON"_s;
        r.ModeloReloj = u"S"_s;
        datos_.cajas.Text2_8 = u"17/05/26"_s;
        // COM3 is pointed at the pseudo-terminal, and the settings below choose that same port: 3,
        // then timing 10 and delay 1, each as two bytes with the low one first.
        par.comoPuerto(state().settings(), 3);
        ajustes(QByteArray::fromHex("03000a000100"));
    }
    void TearDown() override {
        // The reading window was built with a pointer to the clock window, so it goes first. The
        // queues of expected messages and windows are checked after both are gone.
        ventana_.reset();
        reloj_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }

    // Rewrites the whole file. A test that wants other settings calls this before abrir(), since
    // the window shows what the file holds when it opens.
    void ajustes(const QByteArray& b) {
        QFile f(programFolder() + u"/usb.ini"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray ajustesGuardados() {
        QFile f(programFolder() + u"/usb.ini"_s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Built on the first call and then kept, so that a second reading in the same test meets the
    // rows of the first.
    LReloja1& relojVentana() {
        if (!reloj_) {
            reloj_ = std::make_unique<LReloja1>(state(), &datos_, std::make_unique<SinPuertos>(),
                                                std::make_unique<vendor::BenzingSinReloj>());
            reloj_->show();
        }
        return *reloj_;
    }
    // Each call makes a new reading window over the same clock window. The limits are set before
    // any reading can start.
    Bricon& abrir() {
        ventana_ = std::make_unique<Bricon>(state(), &relojVentana());
        ventana_->ponerLimites({1500, 500});
        ventana_->show();
        return *ventana_;
    }
    template <class T> T* control(const QString& n) {
        return testenv::findControl<T>(ventana_.get(), n);
    }
    QPushButton* boton(const QString& n) { return control<QPushButton>(n); }
    QString etiqueta(const QString& n) { return control<QLabel>(n)->text(); }
    QString registro() { return control<QPlainTextEdit>(u"Text1"_s)->toPlainText(); }

    // Builds the bytes of a request. They serve as the key for a scripted reply and as what a test
    // looks for among the bytes received.
    static QByteArray pide(PasoBricon paso, int indice = 0) {
        return peticionBricon(paso, kSecuenciaLista, indice);
    }
    // A whole reading of the P records given.
    void guion(const QList<QByteArray>& p) {
        // The replies follow the order of a reading: name, owner, C records, P records, end. The C
        // request is told there are none. P requests go by index, and the one past the last is
        // told there are no more: with two records, indexes 0 and 1 bring data and index 2 closes
        // the list.
        reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::nombre(0x82, "SPEEDY")});
        reloj.alRecibir(pide(PasoBricon::Propietario), {bt::propietario(0x82, "V2.01", "0000100")});
        reloj.alRecibir(pide(PasoBricon::RegistroC), {bt::sinMas(0x82, 0x5D)});
        for (int i = 0; i < p.size(); ++i) {
            reloj.alRecibir(pide(PasoBricon::RegistroP, i), {bt::registroP(0x82, p[i])});
        }
        reloj.alRecibir(pide(PasoBricon::RegistroP, static_cast<int>(p.size())),
                        {bt::sinMas(0x82, 0x58)});
        reloj.alRecibir(pide(PasoBricon::Fin), {bt::fin(0x82)});
    }
    // Clicks "Cancelar" as soon as `cuando` holds, while the reading runs.
    void cancelarCuando(std::function<bool()> cuando) {
        // The timer belongs to the window and dies with it if the condition never holds. It can
        // fire only because the reading lets events through while it waits. It is stopped before
        // the click so that the click happens once.
        auto* t = new QTimer(ventana_.get());
        QObject::connect(t, &QTimer::timeout, t, [this, t, cuando] {
            if (cuando()) {
                t->stop();
                boton(u"Command2"_s)->click();
            }
        });
        t->start(5);
    }
    QStringList fila(int i) {
        QStringList t;
        for (int c = 0; c < 8; ++c) {
            t << reloj_->ListView5->row(i)->text(c);
        }
        return t;
    }

    // Members are built in this order and destroyed in reverse: `reloj` is given `par` in the
    // constructor, so `par` must come first, and `ventana_` must go before the `reloj_` it points
    // to.
    testenv::ParTerminales par;
    testenv::RelojGuionado reloj;
    DatosFalsos datos_;
    std::unique_ptr<LReloja1> reloj_;
    std::unique_ptr<Bricon> ventana_;
};

TEST_F(BriconTest, OpensWithItsLabelsAndSavesTheOptionsItSelects) {
    QFile::remove(programFolder() + u"/usb.ini"_s);
    // The model's case matters: a small "s" is shown as Little.
    state().reloj.ModeloReloj = u"s"_s;
    abrir();
    EXPECT_EQ(ventana_->windowTitle(), u"Lectura Reloj Bricon USB Driver Win98/ME/XP"_s);
    EXPECT_EQ(etiqueta(u"Label2"_s), u"Reloj : BRICON"_s);
    EXPECT_EQ(etiqueta(u"Label3"_s), u"Modelo: Little"_s);
    EXPECT_EQ(etiqueta(u"Label4"_s), u"Lugar : "_s);
    EXPECT_TRUE(boton(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command3"_s)->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(u"Option1_0"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"Option2_0"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"Option3_0"_s)->isChecked());
    // Without a file the values are 0 and the first option of each group is selected. Opening
    // alone saves what those options stand for: port 1, timing 10 and delay 1.
    EXPECT_EQ(ajustesGuardados().toHex(' '), "01 00 0a 00 01 00");
    control<QRadioButton>(u"Option3_2"_s)->click();
    EXPECT_EQ(ajustesGuardados().toHex(' '), "01 00 0a 00 05 00");
}

TEST_F(BriconTest, AValueOfNoOptionIsKeptAndTheTailOfTheFileToo) {
    // Port 3 and delay 5 have an option, timing 12 has none, and two more bytes follow the six.
    ajustes(QByteArray::fromHex("03000c000500aabb"));
    abrir();
    EXPECT_TRUE(control<QRadioButton>(u"Option1_2"_s)->isChecked());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(control<QRadioButton>(u"Option2_"_s + QString::number(i))->isChecked());
    }
    EXPECT_EQ(ventana_->ajustes().Timing, 12);
    control<QRadioButton>(u"Option1_1"_s)->click();
    // Only the port changes, from 3 to 2. The timing of 12 is written back although no button
    // shows it.
    EXPECT_EQ(ajustesGuardados().toHex(' '), "02 00 0c 00 05 00 aa bb");
}

TEST_F(BriconTest, AReadingListsTheMembersPigeonsAndASecondIsAppended) {
    ASSERT_TRUE(par.valido());
    guion({kLlega, kOtroSocio, kEnCesta, kFechaMala});
    // A second script for the same requests: its replies wait until the first reading has used its
    // own.
    guion({kEnCesta});
    LReloja1& w = relojVentana();
    // Both buttons are switched off first, so finding them on afterwards proves that the reading
    // did it.
    w.Command3->setEnabled(false);
    w.Command11->setEnabled(false);
    abrir();
    // Comes from kFechaMala. An unreadable arrival is left out with a warning and the other rows
    // stay, whereas in a clock file it empties the list.
    dialogs()
        .expectMessage(u"Una llegada no se ha listado: su fecha o su hora no se puede leer."_s)
        .title(u"Aviso"_s);
    boton(u"Command1"_s)->click();
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(w.Label62->text(), u"SPEEDY"_s);
    EXPECT_EQ(w.Label63->text(), u"V2.01"_s);
    EXPECT_EQ(w.Label64->text().trimmed(), u"0000100"_s);
    ASSERT_EQ(w.ListView5->rowCount(), 2);
    // The ring keeps a trailing blank and the chip is filled to ten characters. The race is shown
    // with two digits, and both "ESP" and "es " become Esp.
    EXPECT_EQ(fila(0), (QStringList{u"1"_s, u"Esp"_s, u"21-0000520 "_s, u"A1B2C3D4  "_s,
                                    u"14:30:12"_s, u"1"_s, u"03"_s, u"H,1"_s}));
    EXPECT_EQ(fila(1), (QStringList{u"2"_s, u"Esp"_s, u"21-0000007 "_s, u"E5F6      "_s, u" "_s,
                                    u" "_s, u"03"_s, u"M,2"_s}));
    EXPECT_EQ(ui::ListView::key(w.ListView5->row(1)), u"2"_s);
    EXPECT_TRUE(w.Command11->isEnabled());
    EXPECT_TRUE(w.Command3->isEnabled());

    abrir();
    boton(u"Command1"_s)->click();
    ASSERT_EQ(w.ListView5->rowCount(), 3);
    // The new row is the third of the list but is numbered 1, since each reading starts its own
    // count.
    EXPECT_EQ(fila(2)[0], u"1"_s);
    EXPECT_EQ(fila(2)[2], u"21-0000007 "_s);
}

TEST_F(BriconTest, CancelInAPauseClosesTheWindowWithNoRows) {
    ASSERT_TRUE(par.valido());
    ajustes(QByteArray::fromHex("030001001e00")); // a pause of 4 x 30 ticks after the name
    guion({kLlega});
    LReloja1& w = relojVentana();
    w.Command3->setEnabled(false);
    abrir();
    // The log holds just the name once the first reply is in, which is when the long pause begins.
    cancelarCuando([this] { return registro() == u"SPEEDY"_s; });
    boton(u"Command1"_s)->click();
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(w.ListView5->rowCount(), 0);
    EXPECT_FALSE(w.Command11->isEnabled());
    EXPECT_TRUE(w.Command3->isEnabled());
    // The owner was never asked for, so the cancel took effect inside the pause and not at a later
    // wait.
    EXPECT_FALSE(reloj.recibido().contains(pide(PasoBricon::Propietario)));
}

TEST_F(BriconTest, CancelInAReplyWaitLeavesTheWindowOpenAndIdle) {
    ASSERT_TRUE(par.valido());
    // Only the name is scripted. The owner's request gets no reply, which keeps the reading
    // waiting long enough to be cancelled.
    reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::nombre(0x82, "SPEEDY")});
    abrir();
    cancelarCuando([this] { return reloj.recibido().contains(pide(PasoBricon::Propietario)); });
    boton(u"Command1"_s)->click();
    // Unlike a cancel in a pause, this one leaves the window ready for another try: log and label
    // are emptied and the buttons return to their first state.
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_TRUE(boton(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_TRUE(registro().isEmpty());
    EXPECT_TRUE(etiqueta(u"Label1"_s).isEmpty());
    EXPECT_EQ(relojVentana().ListView5->rowCount(), 0);
    // The port was closed: it opens again.
    const PuertosInstalacion puertos(state().settings());
    serial::SerialPort p(puertos.directorio());
    EXPECT_TRUE(p.open(3));
}

TEST_F(BriconTest, ClosingTheWindowCancelsTheReadingAndClosesThePort) {
    ASSERT_TRUE(par.valido());
    reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::nombre(0x82, "SPEEDY")});
    abrir();
    auto* t = new QTimer(ventana_.get());
    QObject::connect(t, &QTimer::timeout, t, [this, t] {
        if (reloj.recibido().contains(pide(PasoBricon::Propietario))) {
            t->stop();
            // Closing only hides the window, as ventana_ still owns it. The click can therefore
            // return into a live object and the test can question it.
            ventana_->close();
        }
    });
    t->start(5);
    boton(u"Command1"_s)->click();
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_FALSE(ventana_->leyendo());
    const PuertosInstalacion puertos(state().settings());
    serial::SerialPort p(puertos.directorio());
    EXPECT_TRUE(p.open(3));
}

TEST_F(BriconTest, ASilentClockAStalledReplyAndAPortThatDoesNotOpenAreSaid) {
    ASSERT_TRUE(par.valido());
    abrir();
    dialogs()
        .expectMessage(
            u"El reloj no responde. Compruebe que está encendido y conectado al puerto COM3."_s)
        .title(u"Aviso"_s);
    // Nothing is scripted yet, so not even the first request is answered and the message names the
    // port.
    boton(u"Command1"_s)->click();
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_TRUE(boton(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());

    // The reply breaks off after three bytes. That is reported differently from silence, because
    // the clock did begin to answer.
    reloj.alRecibir(pide(PasoBricon::Identificacion), {bt::bytes({0x6C, 0x82, 0x50})}, 0, true);
    dialogs()
        .expectMessage(u"El reloj ha dejado de enviar a mitad de una respuesta. Compruebe la "
                       u"conexión y vuelva a leer el reloj."_s)
        .title(u"Aviso"_s);
    boton(u"Command1"_s)->click();
    EXPECT_TRUE(ventana_->isVisible());

    state().settings().setSerialDevice(4, programFolder() + u"/no/ttyUSB9"_s);
    QString por;
    // The same device is tried beforehand to learn the reason the system gives, since the window's
    // message must end with that very text.
    EXPECT_FALSE(serial::SerialPort(PuertosInstalacion(state().settings()).directorio())
                     .open(4, u"9600,N,8,1"_s, &por));
    dialogs().expectMessage(u"No se puede abrir el puerto COM4.\n"_s + por).title(u"Aviso"_s);
    // The fourth option is port 4, the one mapped to a device that does not exist.
    control<QRadioButton>(u"Option1_3"_s)->click();
    boton(u"Command1"_s)->click();
    EXPECT_TRUE(boton(u"Command1"_s)->isEnabled());
}

TEST_F(BriconTest, TheClockWindowOpensItForASpeedyFromEitherSource) {
    state().reloj.MarcaReloj = u"bricon"_s;
    state().reloj.ModeloReloj = u"s"_s;
    LReloja1& w = relojVentana();
    // With brand and model in small letters the tab still shows Speedy.
    w.elegirPestana(Pestana::Bricon);
    EXPECT_EQ(w.Label42->text(), u"Speedy"_s);
    state().reloj.MarcaReloj = u"BRICON"_s;
    w.elegirPestana(Pestana::Bricon);
    for (QRadioButton* o : {w.Option20, w.Option19}) {
        o->click();
        w.Text22->setText(u"3"_s);
        // Enabled by hand on each round, because a click on a disabled button does nothing. The
        // expected window is announced before the click that opens it.
        w.Command10->setEnabled(true);
        windows().expectWindow(u"Bricon"_s);
        w.Command10->click();
    }
    EXPECT_EQ(windows().openings().size(), 2);
}

} // namespace
