/*
 * Exercises the clock tab from the request on the serial line to the rows stored in the race. A
 * pair of linked terminals stands for the cable, with a scripted clock at one end that answers
 * given bytes with given replies, while the window reads through its configured port. Reading
 * fills ListView3 and enables Command9; storing asks a question, writes the member's rows in
 * coldeta, calls back the race data window and closes. The storing tests fill the list directly,
 * so they need no exchange. Time-outs depend on the program's clock service, which a test moves
 * forward by hand.
 */
#include "clocks/deroru/LecturaDeroru.h"

#include "app/schema/Catalogue.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "clocks/window/LReloja1.h"
#include "core/InstallSettings.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Serie.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;
using relojes::LReloja1;
using relojes::Pestana;
namespace d = relojes::deroru;

namespace {

// The race data window under the clock window: race R1 of 02/06/26 released
// at 07:00 (sunrise 07:00, sunset 21:00, one day), member 100 of club 0001
// at 300000 metres.
class Datos final : public entrada::EnlaceReloj {
public:
    // Takes the state by reference because the member is looked up at the moment of the call, not
    // when the object is built.
    explicit Datos(ProgramState& s) : s_(s) {}
    // The kind and the mode come from fields, so a test can change them between one action and the
    // next while the window is open.
    entrada::CajasReloj cajasReloj() const override {
        entrada::CajasReloj c;
        c.Text2_1 = u"07:00"_s;
        c.Text2_5 = u"1"_s;
        c.Text2_6 = u"07:00"_s;
        c.Text2_7 = u"21:00"_s;
        c.Text2_8 = u"02/06/26"_s;
        c.Text19 = u"300000"_s;
        c.Text8 = clase;
        c.Text5 = u"0001"_s;
        c.Text20 = u"123"_s;
        c.modo = modo;
        return c;
    }
    entrada::MarcoSocio marcoSocio() const override {
        entrada::MarcoSocio m;
        m.codigo = u"R1"_s;
        m.fsuelta = u"02/06/26"_s;
        m.clase = clase;
        m.club = u"0001"_s;
        m.socio = s_.SocioActual;
        m.distancia = 300000;
        // Text as it would stand in the box. Letters here make the store fail, which the test of
        // failures relies on.
        m.desviacion1 = desviacion;
        return m;
    }
    void ponerPalenv(const QString&) override {}
    // Counts the calls: the tests expect one when the window closes after the question, even if
    // the answer was No, and none when it stays open.
    void palsoc() override { ++palsocs; }
    void habilitarTrasLectura() override {}

    QString clase = u"Federativo"_s;
    entrada::Modo modo = entrada::Modo::Comprobar;
    QString desviacion;
    int palsocs = 0;

private:
    ProgramState& s_;
};

class Puertos final : public serial::PortProbe {
public:
    // Port 5 is reported as absent, yet the tests can still pick it in the combo and try to open
    // it.
    bool isPresent(int n) const override { return n == 3 || n == 4; }
};

db::Database crearBase(const QString& ruta, const QString& catalogo) {
    schema::Catalogue cat;
    QString error;
    // These are expectations, not assertions, so a missing catalogue is reported with its text and
    // the function still returns a database.
    EXPECT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/"_s + catalogo, cat, error))
        << error.toStdString();
    db::Database base = db::Database::create(ruta);
    EXPECT_TRUE(schema::createTables(base, cat, error)) << error.toStdString();
    return base;
}

QByteArray marco(const QByteArray& texto) {
    // The byte after STX and the two before ETX are fixed, not computed from the text.
    return QByteArray(1, d::kStx) + '\x01' + texto + "\xAA\xBB" + d::kEtx;
}

// The clock's club ABC; race 02 released on 02.06.
const QByteArray kCabecera = "ABC  4711" + QByteArray(45, ' ') + "02 02.06";
// One letter, an eleven-character ring field, a blank, the ten-character chip, a blank, then time
// and date. 0306 is one day after the release on 02.06, hence day 2 in the list.
const QByteArray kPaloma = "B08      402 CHIPA00001 1430150306";
// The exact bytes the clock must receive before it replies; the tests also count them to see how
// often the request was repeated.
const QByteArray kPideW = d::peticion(d::kCarreras);
const QByteArray kAck(1, d::kAck);
const QByteArray kEot(1, d::kEot);

// The Deroru tab of member 100's clock window; his clock hangs on port 3.
class PestanaDeroru : public testenv::ProgramTest {
protected:
    PestanaDeroru() : reloj(par), datos_(state()) {}
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(
            u"create table config (confano text(4), comunidad text(30), pais text(3))"_s);
        state().dbConfig.execute(u"insert into config values ('2026', 'Ustrava', 'ESP')"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        // Makes ring 08-402 a known pigeon, so that its rows appear without a remark.
        state().dbPal.execute(u"insert into paloma (panilla) values ('08-402')"_s);
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.ConcursoReloj = u"R1"_s;
        r.ClubReloj = u"0001"_s;
        state().SocioActual = u"100"_s;
        // Ties the program's port 3 to this terminal pair. Ports other than this one have no
        // scripted clock unless a test adds one.
        par.comoPuerto(state().settings(), 3);
    }
    void TearDown() override {
        // The window holds a pointer to datos_ and is destroyed here, before the dialogs are
        // checked and the fixture's members go.
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    LReloja1& abrir() {
        ventana_ = std::make_unique<LReloja1>(state(), &datos_, std::make_unique<Puertos>(),
                                              std::make_unique<vendor::BenzingSinReloj>());
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        // Chosen after the window is shown and active, so the tab gets its focus as it would in
        // use.
        ventana_->elegirPestana(Pestana::Deroru);
        return *ventana_;
    }
    void teclear(QLineEdit* caja, const QString& texto) {
        caja->setFocus(Qt::TabFocusReason);
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Return);
    }
    // Moving the focus by Tab first lets the box just left finish its own handling. Space then
    // presses the button, and does nothing if the button is disabled.
    void pulsar(QPushButton* b) {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
    }
    // Picks a port in Combo_Porto by the keyboard.
    void puerto(LReloja1& w, int n) {
        w.Combo_Porto->setFocus(Qt::TabFocusReason);
        // The entries start at port 1, so port n has index n - 1. Single arrow keys go through
        // each entry on the way, as a user would.
        while (w.Combo_Porto->currentIndex() > n - 1) {
            QTest::keyClick(w.Combo_Porto, Qt::Key_Up);
        }
        while (w.Combo_Porto->currentIndex() < n - 1) {
            QTest::keyClick(w.Combo_Porto, Qt::Key_Down);
        }
        ASSERT_EQ(w.Combo_Porto->currentText(), QString::number(n));
    }
    // Reads the clock of race `carrera` and waits for the exchange to end.
    bool leer(LReloja1& w, const QString& carrera = u"02"_s) {
        teclear(w.Text3, carrera);
        pulsar(w.Command8);
        // Timer1 runs for as long as the exchange does. The result is false if it is still running
        // after 30 seconds.
        return QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 30000);
    }
    // A clock that accepts at once and gives the frames one by one.
    void guion(testenv::RelojGuionado& r, const QList<QByteArray>& marcos) {
        // The exchange is a chain: the request brings the ACK, each ACK sent back brings the next
        // frame, and the ACK for the last frame brings EOT. With two frames the program therefore
        // sends three ACKs.
        r.alRecibir(kPideW, {kAck});
        for (const QByteArray& m : marcos) {
            r.alRecibir(kAck, {m});
        }
        r.alRecibir(kAck, {kEot});
    }
    QList<QStringList> filas() const { return ventana_->ListView3->rowTexts(); }
    QVariant col(const QString& anilla, const QString& c) {
        db::Recordset rs = state().dbPal.openRecordset(
            u"select * from coldeta where codigo = 'R1' and socio = '100' and anilla = ?"_s,
            {anilla});
        // The marker text keeps a missing row apart from a row whose field is empty or null.
        return rs.eof() ? QVariant(u"<no row>"_s) : rs.value(c);
    }
    int filasSocio() {
        return int(state()
                       .dbPal.openRecordset(u"select * from coldeta where socio = '100'"_s)
                       .recordCount());
    }

    // Order matters here: the scripted clock is built on the terminals, and the window, which
    // points at datos_, comes last so that it is destroyed first.
    testenv::ParTerminales par;
    testenv::RelojGuionado reloj;
    Datos datos_;
    std::unique_ptr<LReloja1> ventana_;
};

TEST_F(PestanaDeroru, TheClockIsReadOverItsPortAndListed) {
    ASSERT_TRUE(par.valido());
    // The clock answers the first request with more than its ACK, then stays
    // silent a moment before accepting.
    reloj.alRecibir(kPideW, {kAck + "Z"});
    // The 150 ms of silence are long enough for the program to ask again before the ACK arrives,
    // which the count of requests below depends on.
    reloj.alRecibir(kPideW, {kAck}, 150);
    reloj.alRecibir(kAck, {marco(kCabecera)});
    reloj.alRecibir(kAck, {marco(kPaloma)});
    reloj.alRecibir(kAck, {kEot});
    LReloja1& w = abrir();
    EXPECT_EQ(w.Etiq_estado->text(), u"CERRADO"_s);
    EXPECT_FALSE(w.Frame5->isVisible());
    puerto(w, 3);
    // Changed once the window is open, so the reading has to ask for the kind again. Text4 gets a
    // value to show that a national race clears it.
    datos_.clase = u"Nacional"_s;
    teclear(w.Text4, u"7"_s);
    ASSERT_TRUE(leer(w));

    const QByteArray enviado = reloj.recibido();
    // One request is answered by ACK and Z, which is no acceptance, the next by the delayed ACK,
    // and at least one more goes out during the silence.
    EXPECT_GE(enviado.count(kPideW), 3);
    // Once accepted, only ACKs: one for each part of the answer, none after EOT.
    const qsizetype primerAck = enviado.indexOf(kAck);
    ASSERT_GT(primerAck, 0);
    EXPECT_EQ(enviado.indexOf(kPideW, primerAck), -1);
    // The first ACK asks for the header, the second for the pigeon, the third for what turns out
    // to be EOT.
    EXPECT_EQ(enviado.mid(primerAck), QByteArray(3, d::kAck));

    EXPECT_EQ(w.Etiq_estado->text(), u"Abierto"_s);
    EXPECT_TRUE(w.Etiq_estado->styleSheet().contains(u"green"_s));
    EXPECT_FALSE(w.Frame5->isVisible());
    EXPECT_FALSE(w.ProgressBar3->isVisible());
    EXPECT_TRUE(w.Texto_Recibido->toPlainText().contains(u"4711"_s));
    // A reading over the port shows the country as ESP, where the file reading further down shows
    // Esp.
    EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"ESP"_s, u"08-402"_s, u"14:30:15"_s, u"2"_s,
                                            u"02"_s, u""_s, u"CHIPA00001"_s}}));
    EXPECT_EQ(w.Label7->text(), u"Palomas Leidas : 1"_s);
    EXPECT_EQ(w.Text4->text(), u""_s); // a national race
    EXPECT_EQ(state().reloj.FechaConcursoReloj, u"02/06/26"_s);
    EXPECT_TRUE(w.Command9->isEnabled());
    EXPECT_TRUE(w.ListView3->hasFocus());

    // Nothing followed the EOT: the next bytes on the line are the next
    // reading's request.
    guion(reloj, {marco(kCabecera)});
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(reloj.recibido().mid(enviado.size(), kPideW.size()), kPideW);
}

TEST_F(PestanaDeroru, TheOpenPortServesTheNextReadingUntilAnotherIsPicked) {
    ASSERT_TRUE(par.valido());
    testenv::ParTerminales otro;
    // A second clock on its own terminals. Each one records what it receives, which shows the port
    // a reading went through.
    testenv::RelojGuionado reloj4(otro);
    otro.comoPuerto(state().settings(), 4);
    guion(reloj, {marco(kCabecera), marco(kPaloma)});
    LReloja1& w = abrir();
    puerto(w, 3);
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(w.ListView3->rowCount(), 1);

    // The same port, still open: a second reading goes through it.
    guion(reloj, {marco(kCabecera)});
    ASSERT_TRUE(leer(w));
    // The rows of the first reading must go even though the second one brings none.
    EXPECT_EQ(w.ListView3->rowCount(), 0);
    EXPECT_EQ(w.Label7->text(), u"Palomas Leidas : 0"_s);
    EXPECT_EQ(w.Etiq_estado->text(), u"Abierto"_s);

    // Another port picked: the next reading closes the first and opens it.
    const qsizetype antes = reloj.recibido().size();
    guion(reloj4, {marco(kCabecera), marco(kPaloma)});
    puerto(w, 4);
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(w.ListView3->rowCount(), 1);
    EXPECT_EQ(w.CommPort, 4);
    EXPECT_EQ(reloj.recibido().size(), antes);
    // The new clock gets the whole request as its first bytes, with nothing left over from the old
    // port.
    EXPECT_TRUE(reloj4.recibido().startsWith(kPideW));

    // A port with no device: nothing is read and the label says it is closed.
    state().settings().setSerialDevice(5, programFolder() + u"/no/ttyUSB9"_s);
    puerto(w, 5);
    dialogs().expectMessage(u" El Puerto no Existe o no está Aierto "_s).title(u"Aviso"_s);
    teclear(w.Text3, u"02"_s);
    pulsar(w.Command8);
    // The exchange must not start at all, so the timer is checked at once, without waiting. The
    // label shows that port 4 was closed as well.
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_FALSE(w.Frame5->isVisible());
    EXPECT_EQ(w.Etiq_estado->text(), u"CERRADO"_s);
}

TEST_F(PestanaDeroru, ASilentClockEndsTheReadingWithAMessage) {
    ASSERT_TRUE(par.valido());
    LReloja1& w = abrir();
    puerto(w, 3);
    teclear(w.Text3, u"02"_s);
    pulsar(w.Command8);
    // Three requests without a reply show that the program keeps asking before it gives up, and
    // that the progress frame is visible meanwhile.
    ASSERT_TRUE(reloj.esperarRecibido(3 * kPideW.size(), 30000));
    EXPECT_TRUE(w.Frame5->isVisible());
    EXPECT_TRUE(w.Timer1->isActive());
    dialogs()
        .expectMessage(u"Sin respuesta del reloj!\r\nPor favor mire la conexion"_s)
        .title(u"Error"_s);
    // The waiting time is measured on the program's clock, so ten seconds pass at once. The
    // message is scripted before this because the running timer may raise it at any moment
    // afterwards.
    clock().advanceSeconds(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 30000));
    EXPECT_FALSE(w.Frame5->isVisible());
    EXPECT_EQ(w.ListView3->rowCount(), 0);
    // With nothing read there must be nothing to store.
    EXPECT_FALSE(w.Command9->isEnabled());
}

// ---- The store, over rows as a reading lists them.

// The member's clock licence is 123 and his clock make none: the file of
// club ABC is ABC123, whatever the case of its extension.
TEST_F(PestanaDeroru, AReadingFileOfTheProgramFolderIsListed) {
    LReloja1& w = abrir();
    // Option12 switches the same button, Command8, from the port to the file.
    w.Option12->setFocus();
    QTest::keyClick(w.Option12, Qt::Key_Space);
    ASSERT_TRUE(w.Option12->isChecked());
    teclear(w.Text5, u"ABC"_s);
    teclear(w.Text3, u"02"_s);
    dialogs()
        .expectMessage(u"Archivo no encontrado: "_s + programFolder() + u"/Deroru/ABC123.txt"_s)
        .title(u"Aviso"_s);
    // Tried first without the file: the message shows the full path that was looked for, and the
    // list stays empty.
    pulsar(w.Command8);
    EXPECT_EQ(w.ListView3->rowCount(), 0);

    ASSERT_TRUE(QDir().mkpath(programFolder() + u"/Deroru"_s));
    // Written with .Txt, while the message named .txt, so the file is found only if the case of
    // its name is ignored.
    text::TextFileWriter f(programFolder() + u"/Deroru/ABC123.Txt"_s);
    f.writeLine(QString::fromLatin1(kCabecera));
    // 0402 loses its leading zero and matches the known pigeon 08-402. The second ring is not in
    // the pigeon table and has zero time and date, which gives the remark, no time and a blank
    // day.
    f.writeLine(u"B08     0402 CHIPA00001 1430150306"_s);
    f.writeLine(u"B19    11111 CHIPA00002 0000000000"_s);
    f.close();
    // The boxes keep their contents after the failed attempt, so pressing the button again is
    // enough.
    pulsar(w.Command8);
    EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"Esp"_s, u"08-402"_s, u"14:30:15"_s, u"2"_s,
                                            u"02"_s, u""_s, u"CHIPA00001"_s},
                                           {u"2"_s, u"Esp"_s, u"19-11111"_s, u""_s, u" "_s, u"02"_s,
                                            u"No Censado"_s, u"CHIPA00002"_s}}));
    EXPECT_EQ(w.Label7->text(), u"Palomas Leidas : 2"_s);
    EXPECT_FALSE(w.ProgressBar3->isVisible());
    EXPECT_TRUE(w.Command9->isEnabled());
}

class GrabarDeroru : public PestanaDeroru {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it opens the season these rows go into.
        PestanaDeroru::SetUp();
        // The member's basketed pigeon and another member's row of the same ring.
        for (const char* socio : {"100", "200"}) {
            state().dbPal.execute(u"insert into coldeta (codigo, socio, anilla, cesta) "
                                  u"values ('R1', ?, '19-84210', '5')"_s,
                                  {QString::fromLatin1(socio)});
        }
    }
    // Puts rows in the list as a reading would, the ordinal serving both as key and as first
    // column, and enables the store button, which otherwise waits for a reading.
    void listar(LReloja1& w, const QList<QStringList>& filas) {
        w.ListView3->clearRows();
        for (int i = 0; i < filas.size(); ++i) {
            const QString orden = QString::number(i + 1);
            w.ListView3->addRow(orden, QStringList{orden} + filas[i]);
        }
        w.Command9->setEnabled(true);
    }
    // Pais, Anilla, Hora, Dia, Carr, Observ, Rosor.
    const QList<QStringList> kTres{
        {u"ESP"_s, u"19-0084210"_s, u"14:05:30"_s, u"1"_s, u"02"_s, u""_s, u"CHIPA"_s},
        {u""_s, u"19-0000077"_s, u""_s, u" "_s, u"02"_s, u"No Censado"_s, u"CHIPB"_s},
        {u""_s, u"19-88"_s, u"21:30:00"_s, u"1"_s, u"02"_s, u""_s, u"CHIPC"_s}};
};

TEST_F(GrabarDeroru, TheListIsStoredIntoTheRaceAndTheWindowCloses) {
    LReloja1& w = abrir();
    // The Mega tab takes the member's clock licence; the rows are the
    // member's all the same.
    w.elegirPestana(Pestana::Mega);
    ASSERT_EQ(w.wlicreloj, u"00123"_s);
    w.elegirPestana(Pestana::Deroru);
    // The first ring is padded, 19-0084210, while the race holds 19-84210. The store has to bring
    // both to one form, or it would add a second row.
    listar(w, kTres);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    pulsar(w.Command9);

    // One row is updated and two are added, which makes three.
    EXPECT_EQ(filasSocio(), 3);
    // The basket number given before the reading survives the update; a row that is new gets 0
    // instead.
    EXPECT_EQ(col(u"19-84210"_s, u"cesta"_s).toString(), u"5"_s);
    EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
    // From the release at 07:00 to 14:05:30 there are 7 hours, 5 minutes and 30 seconds, that is
    // 425.5 minutes.
    EXPECT_NEAR(col(u"19-84210"_s, u"tireal"_s).toDouble(), 425.50, 1e-9);
    // 300000 metres divided by 425.5 minutes is 705.0529, kept to four decimals.
    EXPECT_NEAR(col(u"19-84210"_s, u"velocidad"_s).toDouble(), 705.0529, 1e-9);
    EXPECT_EQ(col(u"19-84210"_s, u"apertura"_s).toString(), u"Si"_s);
    EXPECT_EQ(col(u"19-84210"_s, u"rosor"_s).toString(), u"CHIPA"_s);
    // Not clocked: stored empty with zeros; a new ring's row.
    EXPECT_EQ(col(u"19-77"_s, u"comprobacion"_s).toString(), u""_s);
    // Without an arrival there is no flying time to divide by, so both values are stored as zero.
    EXPECT_DOUBLE_EQ(col(u"19-77"_s, u"tireal"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(col(u"19-77"_s, u"velocidad"_s).toDouble(), 0);
    for (const auto& [campo, valor] : {std::pair{u"cesta"_s, u"0"_s},
                                       {u"nreloj"_s, u"1"_s},
                                       {u"lectura"_s, u"E"_s},
                                       {u"palenv"_s, u"3"_s}}) {
        EXPECT_EQ(col(u"19-77"_s, campo).toString(), valor) << campo.toStdString();
    }
    // Exactly sunset + 30 counts as it is.
    EXPECT_NEAR(col(u"19-88"_s, u"tireal"_s).toDouble(), 870, 1e-9);
    EXPECT_EQ(col(u"19-88"_s, u"palenv"_s).toString(), u"3"_s);
    // The other member's row stays as it was.
    EXPECT_EQ(state()
                  .dbPal.openRecordset(u"select * from coldeta where socio = '200'"_s)
                  .value(u"comprobacion"_s)
                  .toString(),
              u""_s);
    // Counts the listed pigeons, the one without an arrival included.
    EXPECT_EQ(w.Label11->text(), u"Palomas Grabadas: 3"_s);
    EXPECT_FALSE(w.Command9->isEnabled());
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

// The season held by another copy of the program as the reading is stored:
// nothing is stored, the window stays with the reading, and "Grabar" stores
// it once the file is free.
TEST_F(GrabarDeroru, AReadingRefusedByABusySeasonIsStoredOnceTheFileIsFree) {
    LReloja1& w = abrir();
    listar(w, kTres);
    // A copy of the rows from before the attempt, to prove that the refusal leaves the list as it
    // was.
    const QList<QStringList> leidas = filas();
    // The question is answered before the busy file is noticed, so this answer must be scripted
    // ahead of the refusal.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s, [&] { pulsar(w.Command9); });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(filas(), leidas);
    EXPECT_TRUE(w.Command9->isEnabled());
    // The row still has no arrival: a refusal part of the way through must not leave some pigeons
    // stored and others not.
    EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u""_s);
    EXPECT_EQ(datos_.palsocs, 0);
    // A new attempt asks again; the earlier Yes is not remembered.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    pulsar(w.Command9);
    EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(GrabarDeroru, TwiceListedRingsNoEmptyListsFailuresAndBasketing) {
    // Each case gives the list, the answer and the deviation box, then the expected extra message,
    // the member's rows afterwards and whether the window closes. The row count includes the
    // basketed pigeon 19-84210, so 1 means that nothing was added.
    struct Caso {
        const char* nombre;
        entrada::Modo modo;
        QList<QStringList> lista;
        ui::Answer respuesta;
        QString desviacion; // a box that is no number makes the store fail
        QString mensaje;
        int filas;
        bool cerrada;
    } const casos[] = {
        {"a ring listed twice",
         entrada::Modo::Comprobar,
         {{u""_s, u"19-0000007"_s, u"10:00:00"_s, u"1"_s, u"02"_s, u""_s, u"A"_s},
          {u""_s, u"19-7"_s, u"11:00:00"_s, u"1"_s, u"02"_s, u""_s, u"B"_s}},
         ui::Answer::Yes,
         {},
         u"Anillas leídas más de una vez, grabadas una sola vez con su última lectura: 19-7"_s,
         2,
         true},
        {"answered No",
         entrada::Modo::Comprobar,
         {{u""_s, u"19-7"_s, u"11:00:00"_s, u"1"_s, u"02"_s, u""_s, u"B"_s}},
         ui::Answer::No,
         {},
         {},
         1,
         true},
        {"an empty list", entrada::Modo::Comprobar, {}, ui::Answer::Yes, {}, {}, 1, true},
        {"a failing store",
         entrada::Modo::Comprobar,
         {{u""_s, u"19-0084210"_s, u"11:00:00"_s, u"1"_s, u"02"_s, u""_s, u"B"_s},
          {u""_s, u"19-5"_s, u"11:00:00"_s, u"1"_s, u"02"_s, u""_s, u"B"_s}},
         ui::Answer::Yes,
         u"abc"_s,
         u"No se ha grabado ninguna paloma. Anilla 19-0084210: el campo desviacion1 no admite "
         u"\"abc\""_s,
         1,
         false},
    };
    // In the first case 19-0000007 and 19-7 are one ring, so one row joins the basketed one and
    // the total is 2. In the failing case the message names the first ring as it was listed, and
    // ring 19-5 behind it is not stored either.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        state().dbPal.execute(
            u"delete from coldeta where socio = '100' and anilla <> '19-84210'"_s);
        // Set again for each case, because the fixture and its counter are shared by the whole
        // table.
        datos_.modo = c.modo;
        datos_.desviacion = c.desviacion;
        datos_.palsocs = 0;
        LReloja1& w = abrir();
        listar(w, c.lista);
        // The question comes in each case, even for the empty list, so it is scripted without a
        // condition.
        dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, c.respuesta);
        if (!c.mensaje.isEmpty()) {
            dialogs().expectMessage(c.mensaje);
        }
        pulsar(w.Command9);
        EXPECT_EQ(filasSocio(), c.filas);
        EXPECT_EQ(w.isVisible(), !c.cerrada);
        // The race window is told exactly when the clock window closes.
        EXPECT_EQ(datos_.palsocs, c.cerrada ? 1 : 0);
        if (!c.cerrada) {
            // After a failure the list and the button stay, so the user can correct the box and
            // store again without a new reading.
            EXPECT_EQ(w.ListView3->rowCount(), c.lista.size());
            EXPECT_TRUE(w.Command9->isEnabled());
        }
    }
    // Basketing: no opening and zeros even with an arrival listed.
    state().dbPal.execute(u"delete from coldeta where socio = '100'"_s);
    // The list holds the same arrival as the first storing test; only the mode differs, so the
    // differences below come from it.
    datos_.modo = entrada::Modo::Encestar;
    // The failing case left letters in this field, which would stop the store here too.
    datos_.desviacion.clear();
    LReloja1& w = abrir();
    listar(w, {{u""_s, u"19-0084210"_s, u"14:05:30"_s, u"1"_s, u"02"_s, u""_s, u"A"_s}});
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    pulsar(w.Command9);
    EXPECT_EQ(col(u"19-84210"_s, u"apertura"_s).toString(), u""_s);
    EXPECT_DOUBLE_EQ(col(u"19-84210"_s, u"tireal"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(col(u"19-84210"_s, u"velocidad"_s).toDouble(), 0);
    // The time read is still kept in basketing mode; what stays empty is the opening and the
    // values worked out from it.
    EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
}

} // namespace
