/*
 * Drives the Unicon window by keyboard against a scripted clock on a pair of terminals, and checks
 * what the user sees, the saved port and the file written. The fixture creates the ports table
 * before the window opens. The clock's script and the closing message are set up before leer,
 * because both are used while the window's timer runs the exchange. Time comes from a test clock,
 * so the silence limit is reached by moving it forward.
 */
#include "clocks/deroru/Unicon.h"

#include "app/schema/Catalogue.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "core/InstallSettings.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "tests/support/Serie.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using relojes::Unicon;
namespace d = relojes::deroru;

namespace {

// The computer has ports 1 and 3.
class Puertos final : public serial::PortProbe {
public:
    bool isPresent(int n) const override { return n == 1 || n == 3; }
};

// The byte after STX and the two before ETX are framing: the tests expect them gone from the
// records. The closing pair is the same for every text, not computed from it.
QByteArray marco(const QByteArray& texto) {
    return QByteArray(1, d::kStx) + '\x01' + texto + "\xAA\xBB" + d::kEtx;
}

// Club 123, holder 045678: race 02 released on 02.06.
const QByteArray kCabecera = "123 045678" + QByteArray(44, ' ') + "02 02.06";
const QByteArray kPaloma1 = "B08     0042 CHIPA00001 1430150306";
const QByteArray kPaloma2 = "B19    11111 CHIPA00002 0000000000";
const QByteArray kPideW = d::peticion(d::kCarreras);
const QByteArray kAck(1, d::kAck);
const QByteArray kEot(1, d::kEot);

class LectorDeroru : public testenv::ProgramTest {
protected:
    LectorDeroru() : reloj(par) {}
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        state().RutaPrograma = programFolder();
        schema::Catalogue cat;
        QString error;
        ASSERT_TRUE(schema::loadCatalogue(
            schema::catalogueFolder(testenv::sourceDir()) + u"/Puertos.json"_s, cat, error));
        state().dbPuertos = db::Database::create(datos() + u"Puertos.mdb"_s);
        ASSERT_TRUE(schema::createTables(state().dbPuertos, cat, error));
        par.comoPuerto(state().settings(), 3);
    }
    void TearDown() override {
        // The window goes first, so whatever it does while being destroyed is over before the
        // dialogs and windows are checked.
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    Unicon& abrir() {
        ventana_ = std::make_unique<Unicon>(state(), std::make_unique<Puertos>());
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        return *ventana_;
    }
    // The assertion leaves only this helper: with a disabled button the failure is recorded, no
    // key is sent and the calling test goes on.
    void pulsar(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled());
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
    }
    // Picks the port by the keyboard, as a user does.
    void elegir(Unicon& w, const QString& puerto) {
        w.Combo2->setFocus(Qt::TabFocusReason);
        const int i = w.Combo2->findText(puerto);
        // An unlisted port gives -1, an index the arrow keys cannot reach, so the loop below would
        // never end.
        ASSERT_GE(i, 0);
        while (w.Combo2->currentIndex() != i) {
            QTest::keyClick(w.Combo2, w.Combo2->currentIndex() < i ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    // A clock that accepts at once and gives the frames one by one.
    void guion(const QList<QByteArray>& marcos) {
        // Each step pairs what the clock must receive with what it then sends. Three frames take
        // the request and four ACKs: the first three ACKs bring a frame each and the fourth brings
        // the EOT. With no frames, the first ACK brings the EOT.
        reloj.alRecibir(kPideW, {kAck});
        for (const QByteArray& m : marcos) {
            reloj.alRecibir(kAck, {m});
        }
        reloj.alRecibir(kAck, {kEot});
    }
    // True means only that the timer is stopped within 30 seconds. It is also true at once if the
    // port did not open, so callers must check the outcome themselves.
    bool leer(Unicon& w) {
        pulsar(w.Command1);
        return QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 30000);
    }
    QString archivo() const { return programFolder() + u"/Deroru/123045678.Txt"_s; }
    int puertoGuardado() {
        db::Recordset rs = state().dbPuertos.openRecordset(u"select puerto from puertos"_s);
        return rs.eof() ? -1 : rs.value(u"puerto"_s).toInt();
    }

    // The clock is constructed from the terminals, so par has to stay declared before reloj:
    // members are initialised in the order of declaration.
    testenv::ParTerminales par;
    testenv::RelojGuionado reloj;
    std::unique_ptr<Unicon> ventana_;
};

TEST_F(LectorDeroru, TheChosenPortIsReadAndTheReadingKeptAsTheClocksFile) {
    ASSERT_TRUE(par.valido());
    Unicon& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Reloj Deroru"_s);
    EXPECT_EQ(w.Combo2->count(), 2);
    EXPECT_EQ(w.Combo2->itemText(0), u"1"_s);
    EXPECT_EQ(w.Combo2->itemText(1), u"3"_s);
    EXPECT_EQ(w.Combo2->currentText(), u"1"_s); // the table's first port
    EXPECT_EQ(w.Etiq_Estado->text(), u"CERRADO"_s);
    EXPECT_TRUE(w.Etiq_Estado->styleSheet().contains(u"red"_s));
    EXPECT_FALSE(w.Command2->isEnabled());

    elegir(w, u"3"_s);
    EXPECT_EQ(puertoGuardado(), 3);
    guion({marco(kCabecera), marco(kPaloma1), marco(kPaloma2)});
    dialogs().expectMessage(u"Archivo 123045678.Txt creado"_s).title(u"Aviso"_s);
    ASSERT_TRUE(leer(w));
    EXPECT_EQ(w.Etiq_Estado->text(), u"Abierto"_s);
    EXPECT_TRUE(w.Etiq_Estado->styleSheet().contains(u"green"_s));
    EXPECT_EQ(w.Texto_Mensajes->text(), u"Se envió texto"_s);
    // The last read only (the clock's EOT); every record below.
    EXPECT_EQ(w.Texto_Recibido->toPlainText(), text::decodeCp1252(kEot));
    const QStringList registros{QString::fromLatin1(kCabecera), QString::fromLatin1(kPaloma1),
                                QString::fromLatin1(kPaloma2)};
    EXPECT_EQ(w.Text1->toPlainText(), registros.join(u'\n'));
    EXPECT_EQ(text::readLines(archivo()), registros);
    // After a reading with records, the button that reads stays disabled until Command2 clears the
    // window.
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_TRUE(w.Command2->isEnabled());

    // Cleared, then read again over the open port: the clock's file is replaced.
    pulsar(w.Command2);
    EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
    EXPECT_TRUE(w.Texto_Recibido->toPlainText().isEmpty());
    EXPECT_FALSE(w.Command2->isEnabled());
    // Marks where the second reading begins in the bytes received, so the check below sees a new
    // request and not the first one.
    const qsizetype antes = reloj.recibido().size();
    guion({marco(kCabecera), marco(kPaloma2)});
    dialogs().expectMessage(u"Archivo 123045678.Txt creado"_s).title(u"Aviso"_s);
    ASSERT_TRUE(leer(w));
    EXPECT_TRUE(reloj.recibido().mid(antes).startsWith(kPideW));
    EXPECT_EQ(text::readLines(archivo()),
              (QStringList{QString::fromLatin1(kCabecera), QString::fromLatin1(kPaloma2)}));
    EXPECT_EQ(QDir(programFolder() + u"/Deroru"_s).entryList(QDir::Files).size(), 1);

    // The choice is there the next time the window opens.
    w.close();
    // The new window replaces the one w refers to, which is destroyed here; w must not be used
    // afterwards.
    EXPECT_EQ(abrir().Combo2->currentText(), u"3"_s);
}

TEST_F(LectorDeroru, APortThatDoesNotOpenOrAnEmptyAnswerLeavesLeerRelojAtHand) {
    ASSERT_TRUE(par.valido());
    Unicon& w = abrir();
    // Port 1 is listed but has no device behind it here.
    state().settings().setSerialDevice(1, programFolder() + u"/no/ttyUSB9"_s);
    dialogs().expectMessage(u" El Puerto no Existe o no está Abierto "_s).title(u"Aviso"_s);
    pulsar(w.Command1);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(w.Etiq_Estado->text(), u"CERRADO"_s);

    // A clock with no records: nothing is written, and it may be read again.
    elegir(w, u"3"_s);
    guion({});
    dialogs().expectMessage(
        u"La lectura no se ha grabado: el reloj no da un club y una licencia que puedan "
        u"nombrar el archivo"_s);
    ASSERT_TRUE(leer(w));
    EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command2->isEnabled());
    // Either outcome passes: the folder was never created, or it exists without files.
    EXPECT_FALSE(QDir(programFolder() + u"/Deroru"_s).exists() &&
                 !QDir(programFolder() + u"/Deroru"_s).entryList(QDir::Files).isEmpty());

    // A silent clock ends the reading with a message.
    pulsar(w.Command1);
    // The script has run out, so the request goes unanswered and is repeated. The wait is for two
    // more requests, 12 bytes, beyond those already received, which shows the exchange is still
    // asking before time is moved.
    ASSERT_TRUE(reloj.esperarRecibido(int(reloj.recibido().size()) + 2 * kPideW.size(), 30000));
    EXPECT_FALSE(w.Command1->isEnabled());
    dialogs()
        .expectMessage(u"Sin respuesta del reloj!\r\nPor favor mire la conexion"_s)
        .title(u"Error"_s);
    // Ten seconds is exactly the silence limit. The message is expected before this line because
    // the next tick of the timer may already show it.
    clock().advanceSeconds(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 30000));
    EXPECT_TRUE(w.Command1->isEnabled());

    // Salir closes the port.
    pulsar(w.Command6);
    EXPECT_FALSE(w.isVisible());
    // The label can still be read after Salir, since the window is only hidden and the fixture
    // owns it until TearDown.
    EXPECT_EQ(w.Etiq_Estado->text(), u"CERRADO"_s);
}

} // namespace
