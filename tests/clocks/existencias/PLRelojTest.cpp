/*
 * Drives the PLReloj window through its own widgets: a test opens it for a member, picks a tab,
 * types a port, presses the read and store buttons, then checks lists, labels and the rows in
 * paloma. The clocks behind the tabs are a scripted Benzing library, a Mega simulator, a Deroru
 * clock on a pseudo-terminal, and files for Tipes and Bricon. Dialogs are modal, so their answers
 * are queued before the press that raises them, in the order they appear, and TearDown checks that
 * the queues were used up. The fixture holds the window and the databases that its tests share.
 */
#include "clocks/existencias/PLReloj.h"

#include "app/schema/Catalogue.h"
#include "clocks/bricon/LanzadorBricon.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "core/InstallSettings.h"
#include "masterdata/pigeons/palsocio.h"
#include "platform/db/Reader.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/support/Serie.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using existencias::PLReloj;

namespace d = relojes::deroru;

namespace {

// Answers from a fixed set, so what Combo2 offers does not depend on the serial ports of the
// machine running the tests.
class Sonda final : public serial::PortProbe {
public:
    explicit Sonda(QSet<int> puertos) : puertos_(std::move(puertos)) {}
    bool isPresent(int n) const override { return puertos_.contains(n); }

private:
    QSet<int> puertos_;
};

// A Benzing clock on port 2 holding two pigeons of holder 000123.
class BenzingDos final : public vendor::BenzingLibrary {
public:
    // Index of the next stock record. It is kept between calls, and get_pigeon_stock_task sets it
    // back to 0.
    qsizetype pos = 0;
    // Builds a fixed-width record by overwriting blanks in place. The number is padded on the left
    // with colons to seven bytes, so "417" becomes "::::417" and the window lists 15-417. A number
    // longer than seven characters would lengthen the record and shift the fields written after
    // it.
    static QByteArray registro(const char* numero) {
        QByteArray r(vendor::kBenzingEvaluacion, ' ');
        r[0] = '<';
        r.replace(1, 2, "15");
        r.replace(7, 7, QByteArray(numero).rightJustified(7, ':'));
        r[14] = '1';
        r.replace(90, 4, "::::");
        return r;
    }
    // The data block is filled for any port, and only the status tells them apart: port 2 gives 0,
    // any other gives kBenzingPuertoNoHabilitado. A caller therefore has to look at the status
    // before the holder number at offset 78.
    vendor::RespuestaBenzing get_system_data(int p) override {
        QByteArray s(vendor::kBenzingSistema, ' ');
        s.replace(78, 6, "000123");
        return {s, p == 2 ? 0 : vendor::kBenzingPuertoNoHabilitado};
    }
    // Status 1 with no data is also how get_pigeon_stock ends its list, so an evaluation here
    // looks empty from the start.
    vendor::RespuestaBenzing get_evaluation_task(int) override { return {{}, 1}; }
    vendor::RespuestaBenzing get_evaluation_data(int) override { return {{}, 1}; }
    // Starting the task rewinds and already returns the first record, 417. The caller must keep
    // that answer and ask get_pigeon_stock only for the rest. The rewind is what lets a second
    // reading in the same test get both pigeons again.
    vendor::RespuestaBenzing get_pigeon_stock_task(int) override {
        pos = 0;
        return get_pigeon_stock(0);
    }
    vendor::RespuestaBenzing get_pigeon_stock(int) override {
        const QList<QByteArray> stock{registro("417"), registro("418")};
        // One full reading gives 417 with status 0, 418 with status 0, then an empty answer with
        // status 1. Further calls keep giving the empty answer, as pos no longer moves.
        return pos < stock.size() ? vendor::RespuestaBenzing{stock[pos++], 0}
                                  : vendor::RespuestaBenzing{{}, 1};
    }
};

// Creates an empty database from a catalogue in the source tree. The checks are EXPECT and not
// ASSERT because a fatal assertion can only be used in a function returning void; after a failure
// the database is still returned.
db::Database crearBase(const QString& ruta, const QString& catalogo) {
    schema::Catalogue cat;
    QString error;
    EXPECT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/"_s + catalogo, cat, error))
        << error.toStdString();
    db::Database base = db::Database::create(ruta);
    EXPECT_TRUE(schema::createTables(base, cat, error)) << error.toStdString();
    return base;
}

// Wraps a payload the way the scripted Deroru clock sends it. The two bytes before kEtx are the
// same for every payload and are not worked out from it.
QByteArray trama(const QByteArray& datos) {
    return QByteArray(1, d::kStx) + '\x81' + datos + "\xAA\xBB" + d::kEtx;
}

// Member 1234 (PEREZ, clock licence 008) of club 0015 LA PAZ, whose Tipes
// files are in C:\TIPES\ (region 204, TA 31, club 07); member 55 has no
// clock licence. The stored port is 2.
class VentanaExistencias : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        // dbPal is filled just below without being created here, so the season has to be opened
        // first. The Reloj and Puertos databases are made by crearBase.
        abrirTemporada(state(), datos());
        db::Database& pal = state().dbPal;
        pal.execute(u"insert into club (ccodigo, cnombre) values ('0015', 'LA PAZ')"_s);
        pal.execute(u"insert into socios (slicencia, snombre, sclub, slicenreloj) values "
                    "('1234', 'Perez', '0015', '008'), ('55', 'Ruiz', '0015', null)"_s);
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbReloj.execute(u"insert into reltipe (tclub, region, ta, club, rutat) values "
                                "('0015', '204', '31', '07', 'C:\\TIPES\\')"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbPuertos.execute(u"insert into puertos (puerto) values (2)"_s);
        state().settings().setText(Setting::UnidadC, programFolder() + u"/C"_s);
        QDir(programFolder()).mkpath(u"C/TIPES"_s);
    }
    void TearDown() override {
        // The window was built on state() and the fake services, so it goes while they still
        // exist. A dialog raised during its destruction is then counted by the checks below too.
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // The default ports leave out 2, the stored one, which lets the first test see a stored port
    // that is not present. Any key other than 1234 is given the name RUIZ, so a test with a third
    // member needs a change here.
    PLReloj& abrir(const QString& clave = u"1234"_s, QSet<int> puertos = {1, 3}) {
        auto mega = std::make_unique<vendor::SimuladorMega>(programFolder(), "3");
        // Taken before the move, because afterwards the window holds the simulator. mega_ may be
        // used only while ventana_ is alive.
        mega_ = mega.get();
        ventana_ = std::make_unique<PLReloj>(state(), std::make_unique<Sonda>(std::move(puertos)),
                                             std::make_unique<BenzingDos>(), std::move(mega));
        ventana_->servirSocio(clave, clave == u"1234"_s ? u"PEREZ"_s : u"RUIZ"_s,
                              [this] { ++listados_; });
        ventana_->show();
        // A widget reports focus only inside the active window, and both pulsar and the Enter test
        // depend on focus.
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        return *ventana_;
    }
    // Presses with the space bar, as a user at the keyboard would. A disabled button would swallow
    // the key without a trace, hence the check first. The assertion leaves only this helper; the
    // calling test runs on after it.
    void pulsar(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
    }
    // The order is that of text, not of numbers: 05-0048 comes before 05-047, because the fifth
    // character is 0 in one and 4 in the other.
    QStringList palomas() {
        db::Reader r =
            state().dbPal.read(u"select panilla, psocio, pclub from paloma order by panilla"_s);
        QStringList l;
        while (r.next()) {
            l << r.text(0) + u' ' + r.text(1) + u' ' + r.text(2);
        }
        return l;
    }
    // Queues a Yes to the store question and presses the button. Where the window shows a message
    // before that question, the test must queue it before calling this.
    void grabar(QPushButton* b) {
        dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
        pulsar(b);
    }

    std::unique_ptr<PLReloj> ventana_;
    vendor::SimuladorMega* mega_ = nullptr;
    int listados_ = 0;
};

TEST_F(VentanaExistencias, OpensOnTheIntroductionWithTheStoredPort) {
    PLReloj& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Importar Palomas  de los Relojes Automaticos"_s);
    EXPECT_EQ(w.TabStrip1->currentIndex(), 0);
    EXPECT_EQ(w.TabStrip1->tabText(0), u"Inicio"_s);
    EXPECT_EQ(w.marcos_->currentIndex(), 0);
    EXPECT_FALSE(w.Image1->isVisible());
    EXPECT_EQ(w.Combo2->count(), 2);
    EXPECT_EQ(w.Combo2->itemText(0), u"1"_s);
    EXPECT_EQ(w.Combo2->itemText(1), u"3"_s);
    EXPECT_EQ(w.Combo2->currentText(), u"2"_s); // stored, though not present
    // Nothing has been read yet, so there is nothing to store. The Tipes test shows the other
    // side: Command5 can be pressed after a reading and is disabled again once the rows are
    // stored.
    for (QPushButton* b :
         {w.Command5, w.Command4, w.Command9, w.Command7, w.Command11, w.Command13}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    // Choosing 3 from the list stores it.
    w.Combo2->setFocus();
    QTest::keyClick(w.Combo2, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(w.Combo2->view()->isVisible());
    // The choice is signalled directly instead of by a click in the popup. Index 1 is port 3,
    // since the list holds just 1 and 3, so the stored row must change from 2 to 3.
    emit w.Combo2->activated(1);
    db::Reader r = state().dbPuertos.read(u"select puerto from puertos"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toInt(), 3);
}

// The visits alternate between tabs with and without Image1: hidden on Benzing, shown on Tipes,
// hidden on Mega, shown on TipesCom. Each step therefore proves a real change and not a leftover
// state.
TEST_F(VentanaExistencias, EachTabShowsTheMemberAndHisClub) {
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Benzing);
    EXPECT_EQ(w.Label27->text(), u"Socio : 1234  PEREZ"_s);
    EXPECT_EQ(w.Label28->text(), u"Club  : 0015  LA PAZ"_s);
    EXPECT_EQ(w.LicenciaRelojPal, u"008"_s);
    EXPECT_FALSE(w.Image1->isVisible());
    w.elegirPestana(PLReloj::Tipes);
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_EQ(w.Label13->text(), u"LEER RELOJ TIPES CON LICENCIA : 1234"_s);
    EXPECT_EQ(w.Text10->text(), u"0015"_s);
    EXPECT_EQ(w.Text11->text(), u"LA PAZ"_s);
    // Region 204, TA 31 and club 07 side by side. With a 0 in front they also form the name of the
    // Tipes file, 02043107.
    EXPECT_EQ(w.Text16->text() + w.Text17->text() + w.Text18->text(), u"2043107"_s);
    EXPECT_EQ(w.Text19->text(), u"C:\\TIPES\\"_s);
    w.Option5->click();
    EXPECT_EQ(w.Text19->text(), u"A:"_s);
    w.elegirPestana(PLReloj::Mega);
    EXPECT_FALSE(w.Image1->isVisible());
    EXPECT_EQ(w.Label10->text(), u"008"_s);
    w.elegirPestana(PLReloj::TipesCom);
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_EQ(w.Label48->text(), u"Socio : 1234  PEREZ"_s);
    EXPECT_TRUE(w.Command12->isEnabled());
    w.elegirPestana(PLReloj::Bricon);
    EXPECT_EQ(w.Label38->text(), u"Club  : 0015  LA PAZ"_s);
}

// Member 55 has a null slicenreloj. The window turns it into "0" and not into an empty text, both
// in the Mega label and in the field that holds the licence.
TEST_F(VentanaExistencias, AMemberWithoutClockLicenceIsZero) {
    PLReloj& w = abrir(u"55"_s);
    w.elegirPestana(PLReloj::Mega);
    EXPECT_EQ(w.Label10->text(), u"0"_s);
    w.elegirPestana(PLReloj::Benzing);
    EXPECT_EQ(w.LicenciaRelojPal, u"0"_s);
}

TEST_F(VentanaExistencias, EnterMovesToTheNextControl) {
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Tipes);
    w.Text10->setFocus();
    QTest::keyClick(w.Text10, Qt::Key_Return);
    EXPECT_FALSE(w.Text10->hasFocus());
    // Return must only move the focus; a default button that took the key could close the window.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(VentanaExistencias, TipesFileIsListedStoredAndTheTabKeepsItsRows) {
    // The extension is the member's clock licence, 008. After the header and the owner's line
    // there is one line per pigeon: five blanks, the country, a ring of seven characters, H or M,
    // and eight more characters. "05-047 " is padded to seven and listed without the blank, while
    // "05-0048" fills the field.
    text::writeLines(programFolder() + u"/C/TIPES/02043107.008"_s,
                     {u"CABECERA"_s, u"00000000008PEREZ"_s, u"     ESP05-047 H0A1B2C3D"_s,
                      u"     ESP05-0048M00000001"_s});
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Tipes);
    pulsar(w.Command1);
    EXPECT_EQ(
        w.ListView1->rowTexts(),
        (QList<QStringList>{{u"1"_s, u"ESP"_s, u"05-047"_s, u"Hembra"_s, u" "_s, u"0A1B2C3D"_s},
                            {u"2"_s, u"ESP"_s, u"05-0048"_s, u"Macho"_s, u" "_s, u"00000001"_s}}));
    EXPECT_EQ(w.Label25->text(), u"Palomas Leidas : 2"_s);
    grabar(w.Command5);
    EXPECT_EQ(palomas(), (QStringList{u"05-0048 1234 0015"_s, u"05-047 1234 0015"_s}));
    EXPECT_EQ(w.Label26->text(), u"Palomas Grabadas : 2"_s);
    // Storing disables the button, so the same rows cannot be stored twice by a second press. This
    // tab leaves the window open, whereas a store from Mega or Deroru closes it.
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_TRUE(w.isVisible());
    // The status line is each tab's own.
    EXPECT_EQ(w.StatusBar1->currentMessage(), u"Palomas leidas : 2"_s);
    w.elegirPestana(PLReloj::Benzing);
    EXPECT_EQ(w.StatusBar1->currentMessage(), u"Relojes Automaticos"_s);
    w.elegirPestana(PLReloj::Tipes);
    EXPECT_EQ(w.ListView1->rowCount(), 2);
    EXPECT_EQ(w.StatusBar1->currentMessage(), u"Palomas leidas : 2"_s);
    // Salir: the pigeon list lists again.
    pulsar(w.Command3);
    // One call in all, counting both the store and the exit.
    EXPECT_EQ(listados_, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(VentanaExistencias, AMissingTipesFileStopsTheReader) {
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Tipes);
    // SetUp made the folder but no file in it, so this is the case of a club with a valid path
    // whose member has no 02043107.008.
    dialogs().expectMessage(u"El Reloj de este Socio no ha sido pasado"_s);
    pulsar(w.Command1);
    EXPECT_FALSE(w.Command1->isEnabled());
}

TEST_F(VentanaExistencias, BenzingWarnsOfAnotherHolderAndStoresOnYes) {
    PLReloj& w = abrir(u"55"_s);
    w.elegirPestana(PLReloj::Benzing);
    // Port 3 is among those Sonda reports, yet the library refuses it. The library's status
    // decides here, and the list stays empty.
    w.Combo2->setEditText(u"3"_s);
    dialogs().expectMessage(u"El Puerto no está Habilitado "_s);
    pulsar(w.Command2);
    EXPECT_EQ(w.ListView2->rowCount(), 0);
    w.Combo2->setEditText(u"2"_s);
    pulsar(w.Command2);
    pulsar(w.Command2); // a second reading appends, numbered from 1
    EXPECT_EQ(w.ListView2->rowCount(), 4);
    EXPECT_EQ(w.ListView2->rowTexts()[2][0], u"1"_s);
    // The holder 000123 is shown without its leading zeros.
    EXPECT_EQ(w.Label5->text().left(5), u"123  "_s);
    // The mismatch is noticed when storing, not when reading, and it is only a warning: the
    // question follows and a Yes still stores. The four listed rows are two pigeons read twice, so
    // paloma gets two rows and the label counts 2.
    dialogs().expectMessage(u"Los Datos de Licencia del Reloj , no Coincide con el Socio"_s);
    grabar(w.Command4);
    EXPECT_EQ(palomas(), (QStringList{u"15-417 55 0015"_s, u"15-418 55 0015"_s}));
    EXPECT_EQ(w.Label34->text(), u"Palomas Grabadas : 2"_s);
    EXPECT_EQ(listados_, 1);
}

TEST_F(VentanaExistencias, AnsweringNoStoresNothing) {
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Benzing);
    w.Combo2->setEditText(u"2"_s);
    pulsar(w.Command2);
    // Member 1234 has licence 008 and the clock's holder is 123, so the warning comes before the
    // question here as well.
    dialogs().expectMessage(existencias::kLicenciaBenzingDistinta);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::No);
    pulsar(w.Command4);
    EXPECT_TRUE(palomas().isEmpty());
    // After a No the rows remain and the button stays usable, so the user can still store them
    // later.
    EXPECT_TRUE(w.Command4->isEnabled());
    EXPECT_FALSE(w.Label34->isVisible());
}

TEST_F(VentanaExistencias, AMegaClockThatDoesNotAnswerNamesItsPort) {
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Mega);
    w.Combo2->setEditText(u"4"_s);
    // The request to prepare the clock comes before the port is tried. The simulator was made with
    // "3", so port 4 gives no answer and the error names it from the text in the box.
    dialogs().expectMessage(u"Ponga el Reloj en Cominicacion PC"_s);
    dialogs().expectMessage(u"Error al abrir la comunicación con el reloj en el puerto COM4"_s);
    pulsar(w.Command6);
    EXPECT_EQ(w.ListView4->rowCount(), 0);
    EXPECT_FALSE(w.Command7->isEnabled());
}

TEST_F(VentanaExistencias, MegaStoreClosesTheWindow) {
    // The first seven bytes of the owner block are the licence. 0000008 matches the stored 008
    // despite the different number of zeros, which is why no mismatch message is queued.
    QByteArray dueno(49, '\0');
    dueno.replace(0, 7, "0000008");
    QByteArray registro(19, '\0');
    // ES, then 15, then a five-digit number. The zeros are kept, so the ring is stored as
    // 15-00417, unlike the Benzing ring 15-417.
    registro.replace(0, 9, "ES1500417");
    registro[13] = 1;
    PLReloj& w = abrir();
    // Has to come after abrir, which creates the simulator and sets mega_, and before Command6
    // reads it.
    mega_->existencias(dueno, {registro});
    w.elegirPestana(PLReloj::Mega);
    w.Combo2->setEditText(u"3"_s);
    dialogs().expectMessage(u"Ponga el Reloj en Cominicacion PC"_s);
    pulsar(w.Command6);
    EXPECT_EQ(w.Label35->text(), u"Palomas Leidas : 1"_s);
    EXPECT_FALSE(w.Caja1->isVisible());
    grabar(w.Command7);
    EXPECT_EQ(palomas(), QStringList{u"15-00417 1234 0015"_s});
    EXPECT_EQ(listados_, 1);
    EXPECT_FALSE(w.isVisible());
}

// The Deroru clock on a pseudo-terminal as port 3.
class DeroruExistencias : public VentanaExistencias {
protected:
    DeroruExistencias() : reloj(par) {}
    void SetUp() override {
        VentanaExistencias::SetUp();
        par.comoPuerto(state().settings(), 3);
    }
    // Scripts a whole conversation. The stock request is answered with an ACK; then each ACK from
    // the program releases the next frame, S1, S2, S3 and the one pigeon, and the fifth ACK gets
    // the EOT that ends it. The licence at the end of S3 is what the window compares with the
    // member's: 008 goes through, 009 does not.
    void guion(const QByteArray& licencia) {
        const QByteArray pide = d::peticion(d::kExistencias);
        const QByteArray ack(1, d::kAck);
        reloj.alRecibir(pide, {ack});
        for (const QByteArray& m : {trama("S1XXXX"), trama("S2015"), trama("S3XXXXXXX" + licencia),
                                    trama("ZB1500    417W           ")}) {
            reloj.alRecibir(ack, {m});
        }
        reloj.alRecibir(ack, {QByteArray(1, d::kEot)});
    }
    // Must stay declared before reloj, whose constructor takes it: members are built in the order
    // of declaration and destroyed in reverse.
    testenv::ParTerminales par;
    testenv::RelojGuionado reloj;
};

TEST_F(DeroruExistencias, TheStockIsAskedListedAndThePortClosed) {
    ASSERT_TRUE(par.valido());
    guion("008");
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Deroru);
    w.Combo2->setEditText(u"3"_s);
    pulsar(w.Command8);
    // The reading goes on after the press returns, so the test has to keep the event loop running
    // until rows appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.ListView3->rowCount() > 0; }, 30000));
    // Only the start is compared, because the program's ACKs follow the request in what the clock
    // received.
    EXPECT_TRUE(reloj.recibido().startsWith(QByteArray("\x02\x81X\xd9\x80\x03")));
    EXPECT_EQ(w.ListView3->rowTexts(),
              (QList<QStringList>{{u"1"_s, u"Esp"_s, u"15-417"_s, u"Macho"_s, u" "_s}}));
    EXPECT_EQ(w.Label7->text(), u"Palomas Leidas : 1"_s);
    // Checked with no further wait: by the time the rows can be seen, the port is closed and the
    // timer stopped.
    EXPECT_EQ(w.Etiq_estado->text(), u"CERRADO"_s);
    EXPECT_FALSE(w.Timer1->isActive());
    grabar(w.Command9);
    EXPECT_EQ(palomas(), QStringList{u"15-417 1234 0015"_s});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DeroruExistencias, AnotherMembersClockClosesTheWindow) {
    ASSERT_TRUE(par.valido());
    guion("009");
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Deroru);
    w.Combo2->setEditText(u"3"_s);
    // Unlike Benzing, another member's licence ends the reading itself. The message comes during
    // the wait below, nothing is listed and the window closes.
    dialogs().expectMessage(u"El Socio No coincide "_s);
    pulsar(w.Command8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 30000));
    EXPECT_EQ(w.ListView3->rowCount(), 0);
}

TEST_F(DeroruExistencias, APortThatDoesNotOpenIsNamed) {
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Deroru);
    w.Combo2->setEditText(u"9"_s);
    dialogs().expectMessage(u" Puerto Inexistente, Reviselo "_s);
    pulsar(w.Command8);
    EXPECT_FALSE(w.Frame5->isVisible());
}

// The Bricon tab runs the maker's reader through the batch the race clock
// window writes (written here for the port box when this machine has none),
// offers the day's folder and lists the chosen clock file.
TEST_F(VentanaExistencias, BriconClockFileIsReadThroughTheMakersReader) {
    // The day's folder is named from this date without leading zeros and with a two-digit year: 5
    // March 2026 gives 5_3_26.
    clock().set(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    sys::RecordingProcessLauncher& lector = processes();
    state().services.processes = &lector;
    lector.install(programFolder() + u"/Bricon.bat"_s);
    const QString dia = programFolder() + u"/C/Clockup/5_3_26"_s;
    // Country at offset 8, ring at 11 and sex at 21; the list shows them as Esp, 21-0000520 and
    // Hembra.
    QByteArray registro(128, '\0');
    registro.replace(8, 2, "es");
    registro.replace(11, 10, "21-0000520");
    registro[21] = 'H';
    // The 256 bytes before the pigeons. The text written at 128 starts with the version that
    // Label45 shows, and it replaces exactly 27 bytes, so the pigeon data still begins at 256. The
    // 44 bytes after the record are listed as no further pigeon.
    QByteArray archivo(256, ' ');
    archivo.replace(0, 3, "BRI");
    archivo.replace(128, 27, "V1.02.03LIC 0008 PEREZ     ");
    archivo += QByteArray("\xdf") + registro + QByteArray(44, 'z');
    // The clock file appears only while the fake reader runs, so the window can find it only if it
    // launches the batch before offering the folder.
    lector.whileRunning = [&] {
        QDir().mkpath(dia);
        QFile f(dia + u"/0008.clk"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(archivo);
    };
    PLReloj& w = abrir();
    w.elegirPestana(PLReloj::Bricon);

    // No batch yet and a port that is none: nothing runs.
    w.Combo2->setEditText(u"20"_s);
    dialogs().expectMessage(u"El puerto \"20\" no es un puerto del 1 al 16."_s);
    pulsar(w.Command10);
    EXPECT_TRUE(lector.calls().isEmpty());

    w.Combo2->setEditText(u"3"_s);
    dialogs().expectOpenFile(u"Abrir"_s, dia + u"/0008.clk"_s);
    pulsar(w.Command10);
    ASSERT_EQ(lector.calls().size(), 1);
    QFile lote(programFolder() + u"/Bricon.bat"_s);
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    EXPECT_EQ(lote.readAll(), relojes::loteBricon(3));
    EXPECT_EQ(w.ListView5->rowTexts(), (QList<QStringList>{{u"1"_s, u"Esp"_s, u"21-0000520"_s,
                                                            u"Hembra"_s, u" "_s, QString()}}));
    EXPECT_EQ(w.Label45->text(), u"V1.02.03"_s);
    EXPECT_TRUE(w.Command11->isEnabled());

    // The batch that is there is run as it stands, whatever the port box says.
    lote.close();
    // QFile refuses to open twice, hence the close above. WriteOnly empties the file, so nothing
    // of the batch for port 3 is left.
    ASSERT_TRUE(lote.open(QIODevice::WriteOnly));
    lote.write("RS485.exe 7\r\n");
    lote.close();
    w.Combo2->setEditText(u"20"_s);
    // An empty name stands for a cancelled dialog. No message about port 20 is queued: with a
    // batch in place the port box is not checked.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    pulsar(w.Command10);
    EXPECT_EQ(lector.calls().size(), 2);
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    EXPECT_EQ(lote.readAll(), QByteArray("RS485.exe 7\r\n"));
    EXPECT_EQ(w.ListView5->rowCount(), 1); // a cancelled dialog keeps the list
}

// The member's pigeon list opens the window for its member.
TEST_F(VentanaExistencias, ThePigeonListHandsOverItsMember) {
    state().ClaveSeleccionada = u"1234"_s;
    // Builds the window by its name when the list asks for it, with the list as parent. Other
    // names give nullptr, so the cast in the callback below only meets a PLReloj. No port is
    // reported present; the test types its own.
    windows().setMaker([this](const QString& nombre, QWidget* padre) -> QWidget* {
        if (nombre == QLatin1String(PLReloj::Nombre)) {
            return new PLReloj(state(), std::make_unique<Sonda>(QSet<int>{}),
                               std::make_unique<BenzingDos>(),
                               std::make_unique<vendor::MegaSinReloj>(), padre);
        }
        return nullptr;
    });
    pigeons::palsocio lista(state());
    // The callback works on the window while the list has it open: it reads port 2, then queues
    // the warning and the question just before the store.
    windows().expectWindow(QString(PLReloj::Nombre), [this](QWidget* v) {
        auto* w = static_cast<PLReloj*>(v);
        w->elegirPestana(PLReloj::Benzing);
        EXPECT_EQ(w->Label27->text(), u"Socio : 1234  PEREZ"_s);
        w->Combo2->setEditText(u"2"_s);
        w->findChild<QPushButton*>(u"Command2"_s)->click();
        dialogs().expectMessage(existencias::kLicenciaBenzingDistinta);
        dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
        w->Command4->click();
        EXPECT_EQ(w->Label34->text(), u"Palomas Grabadas : 2"_s);
    });
    lista.findChild<QPushButton*>(u"Command7"_s)->click();
    // No pigeon existed at the start, so two rows here mean the list was read again after the
    // store.
    EXPECT_EQ(lista.lista()->rowCount(), 2);
}

} // namespace
