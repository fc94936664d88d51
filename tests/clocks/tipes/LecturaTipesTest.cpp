/*
 * Takes the clock window through its two Tipes tabs, from reading a member's arrivals to storing
 * them in coldeta. One tab reads a text file from drive A:, the other the tables of Stamm.mdb;
 * both list the pigeons first and store them after a confirmed question. SetUp() must fill the
 * databases, state().reloj and datos_ before abrir() builds the window on them. The tests then act
 * through the focused control with teclear() and pulsar(), and read the table back with col() and
 * filas().
 */
#include "clocks/tipes/LecturaTipes.h"

#include "app/schema/Catalogue.h"
#include "clocks/window/LReloja1.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using relojes::LReloja1;
using relojes::Pestana;

namespace {

// Gives the window the boxes and the member frame from plain members that a test can set
// beforehand. The calls that would change the entry screen do nothing, except that the one made
// after a reading is counted.
class DatosFalsos final : public entrada::EnlaceReloj {
public:
    entrada::CajasReloj cajas;
    entrada::MarcoSocio marco;
    // Counts the calls of habilitarTrasLectura(); the Tipes test expects exactly one after
    // Command3.
    int habilitados = 0;
    entrada::CajasReloj cajasReloj() const override { return cajas; }
    entrada::MarcoSocio marcoSocio() const override { return marco; }
    void ponerPalenv(const QString&) override {}
    void palsoc() override {}
    void habilitarTrasLectura() override { ++habilitados; }
};

// Reports no serial port at all, so the result does not depend on the ports of the machine running
// the tests.
class SinPuertos final : public serial::PortProbe {
public:
    bool isPresent(int) const override { return false; }
};

// Builds an empty database with the tables of a catalogue file from the source tree. Failures are
// recorded with EXPECT because ASSERT cannot be used in a function that returns a value; the run
// therefore goes on and hands back the database as far as it got.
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

// A pigeon line of a Tipes member file.
QString linea(const QString& anilla, const QString& hora, const QString& dia,
              const QString& carrera, const QString& estado) {
    // The widths fix the columns: blank 1, ring 2 to 15, sex 16, chip 17 to 24, time 25 to 30, day
    // 31 and 32, race 33 to 36, ten filler characters, and the mark at 47. An empty time or day
    // becomes blanks, so what follows keeps its place. The race is not padded and must be given
    // with four digits.
    return u' ' + anilla.leftJustified(14) + u"M"_s + u"CHIP"_s.leftJustified(8) +
           hora.rightJustified(6) + dia.rightJustified(2) + carrera + u"0    0    "_s + estado;
}

// Member 100 (clock licence 055) of club 0001, whose Tipes settings are
// region 301, ta 07, club 12 with no folder, in the social race C1 of 28 June
// released at 07:00 over 300000 metres.
class VentanaTipes : public testenv::ProgramTest {
protected:
    void SetUp() override {
        // The services are set before a window exists, since the windows are built on this state.
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.processes = &processes();
        state().services.clock = &clock();
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        // The config table is made by hand with the four columns listed here. rutat starts empty,
        // and the second test fills it with the name of its database.
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30), "
                                 u"confdes1 text(1), rutat text(50))"_s);
        state().dbConfig.execute(u"insert into config values ('2026', 'Otra', 'X', '')"_s);
        abrirConfig();
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre) values ('0001', 'LA PALOMA')"_s);
        state().dbPal.execute(
            u"insert into socios (slicencia, sclub, slicenreloj) values ('100', '0001', '055')"_s);
        state().dbReloj.execute(u"insert into reltipe (tclub, region, ta, club, rutat) "
                                u"values ('0001', '301', '07', '12', '')"_s);
        // Race C1, member 100 and club 0001 appear in state().reloj, in the boxes and in the
        // frame. They have to agree with each other and with the rows inserted above, and col()
        // looks for this same race and member.
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.NombreSocioReloj = u"GARCIA"_s;
        r.ConcursoReloj = u"C1"_s;
        r.NombreConcursoReloj = u"VUELO"_s;
        r.ClubReloj = u"0001"_s;
        r.ClaseConcursoReloj = u"S"_s;
        r.CampeonatoReloj = u"V"_s;
        entrada::CajasReloj& c = datos_.cajas;
        c.Text1 = u"C1"_s;
        c.Text2_0 = u"VUELO"_s;
        c.Text3 = u"100"_s;
        c.Text4 = u"GARCIA"_s;
        c.Text2_1 = u"07:00"_s;
        c.Text2_5 = u"1"_s;
        c.Text2_6 = u"06:00"_s;
        c.Text2_7 = u"21:00"_s;
        c.Text2_8 = u"28/06/26"_s;
        c.Text19 = u"300000"_s;
        c.Text8 = u"Social"_s;
        c.Text5 = u"0001"_s;
        c.Text20 = u"055"_s;
        c.Text28 = u"Tipes"_s;
        c.Text32 = u"V1"_s;
        c.Text37 = u"Adulta"_s;
        entrada::MarcoSocio& m = datos_.marco;
        m.codigo = u"C1"_s;
        m.fsuelta = u"28/06/26"_s;
        m.club = u"0001"_s;
        m.socio = u"100"_s;
        m.palreg = u"10"_s;
        m.huso = u"30"_s;
        // With the 07:00 release in the boxes this distance gives an arrival a speed above 0,
        // which the first test checks.
        m.distancia = 300000;
    }
    void TearDown() override {
        // The window holds a pointer to datos_, so it is destroyed while that is still there, and
        // before the check for messages left over.
        ventana_.reset();
        dialogs().verifyDrained();
    }
    void abrirConfig() {
        // Has to be called again after a change to config, so that state() gets a recordset opened
        // on the new values.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    LReloja1& abrir() {
        // The window gets no serial port and no Benzing clock, so its readings can come from files
        // alone.
        ventana_ = std::make_unique<LReloja1>(state(), &datos_, std::make_unique<SinPuertos>(),
                                              std::make_unique<vendor::BenzingSinReloj>());
        ventana_->show();
        // focusWidget() returns null while the application has no active window, and the tests
        // follow the focus at nearly every step.
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        return *ventana_;
    }
    QWidget* foco() {
        // A handler may move the focus through queued events, so these are processed before the
        // focus is read.
        QApplication::processEvents();
        return QApplication::focusWidget();
    }
    // Types into the box that has the focus and leaves it by Enter.
    void teclear(const QString& texto) {
        // The box is taken once, before typing: Return goes to that same box even if it passes the
        // focus on by itself when it is full.
        QWidget* w = foco();
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Return);
        QApplication::processEvents();
    }
    void pulsar(QWidget* boton) {
        // Moving the focus first makes the box being left run its leave handling, as it would for
        // a user tabbing to the button.
        boton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(boton, Qt::Key_Space);
        QApplication::processEvents();
    }
    QVariant col(const QString& anilla, const QString& c) {
        db::Recordset rs = state().dbPal.openRecordset(
            u"select * from coldeta where codigo = 'C1' and socio = '100' and anilla = ?"_s,
            {anilla});
        // A missing row gives a text of its own, so it cannot pass for a column that is null or
        // empty.
        return rs.eof() ? QVariant(u"<no row>"_s) : rs.value(c);
    }
    // Counts the whole table, not just member 100, so a row stored under another member would show
    // as well.
    int filas() {
        return int(state().dbPal.openRecordset(u"select * from coldeta"_s).recordCount());
    }

    // Declared before ventana_, so it is destroyed after the window that points to it.
    DatosFalsos datos_;
    std::unique_ptr<LReloja1> ventana_;
};

// Follows one reading from a missing file through a refused and a blocked store to a successful
// one. After each failed attempt the test checks what is still enabled, because the user must be
// able to repeat the step without reading again.
TEST_F(VentanaTipes, TheTipesTabReadsTheMemberFileAndStoresItStayingOpen) {
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Tipes);
    ASSERT_EQ(foco(), w.Text9);
    teclear(u"2"_s); // two races in the clock
    ASSERT_EQ(foco(), w.Text12);
    teclear(u"03"_s); // with two races only the second box takes its two digits
    teclear(u"4"_s);
    EXPECT_EQ(w.Text13->text(), u"04"_s);
    ASSERT_TRUE(w.Command1->isEnabled());

    // No member file yet (unit "C", no folder: drive A:).
    dialogs().expectMessage(u"El Reloj de este Socio no ha sido pasado"_s).title(u"Aviso"_s);
    // With no file to read, the button goes off and the focus moves to Command3. A new attempt
    // needs the race box to be left once more.
    pulsar(w.Command1);
    EXPECT_EQ(w.Text19->text(), u"A:"_s);
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(foco(), w.Command3);

    // The folder unidades/A below the program folder plays the part of drive A:.
    const QString unidad = programFolder() + u"/unidades/A"_s;
    QDir().mkpath(unidad);
    // The name comes from region 301 widened to four digits, ta 07, club 12 and clock licence 055.
    // Of the three pigeons, the one of race 0005 is in neither race read, so two rows are listed.
    text::writeLines(unidad + u"/03010712.055"_s,
                     {u"cabecera"_s, u"        055GARCIA"_s,
                      linea(u"BEL19-0004711"_s, u"091530"_s, u"30"_s, u"0003"_s, u"!"_s),
                      linea(u"19-0000007"_s, u""_s, u""_s, u"0004"_s, u"*"_s),
                      linea(u"19-0000008"_s, u""_s, u""_s, u"0005"_s, u"*"_s)});
    w.Text13->setFocus(Qt::TabFocusReason);
    teclear(QString()); // leaving the last race box enables the reading again
    ASSERT_TRUE(w.Command1->isEnabled());
    pulsar(w.Command1);
    ASSERT_EQ(w.ListView1->rowCount(), 2);
    // The six digits 091530 are listed as 09:15:30. The day field 30 is listed as 3, and the same
    // 3 is stored later.
    EXPECT_EQ(w.ListView1->row(0)->text(2), u"09:15:30"_s);
    EXPECT_EQ(w.ListView1->row(0)->text(3), u"3"_s);
    EXPECT_EQ(w.Label25->text(), u"Palomas Leidas : 2"_s);
    EXPECT_TRUE(w.Command5->isEnabled());
    EXPECT_EQ(foco(), w.ListView1);

    // No stores nothing and leaves the button on.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::No).title(u"Aviso"_s);
    pulsar(w.Command5);
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(w.Command5->isEnabled());

    // The season held by another copy: nothing is stored, the reading stays
    // listed and "Grabar" stores it once the file is free.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    // The click runs inside the helper, while the season file is occupied. The question is still
    // answered with Yes, so the refusal comes from the store and not from the user.
    testenv::rechazoPorOcupado(dialogs(), state().dbPal.path(), [&] { pulsar(w.Command5); });
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(w.ListView1->rowCount(), 2);
    EXPECT_TRUE(w.Command5->isEnabled());

    // The box is set after the reading, so the country is decided when storing: BEL19-0004711 is
    // stored as ring 19-4711 with country BEL.
    w.Check1->setChecked(true);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    pulsar(w.Command5);
    EXPECT_EQ(filas(), 2);
    EXPECT_EQ(col(u"19-4711"_s, u"pais"_s).toString(), u"BEL"_s);
    EXPECT_EQ(col(u"19-4711"_s, u"carrera"_s).toString(), u"03"_s);
    EXPECT_EQ(col(u"19-4711"_s, u"dia"_s).toString(), u"3"_s);
    EXPECT_GT(col(u"19-4711"_s, u"velocidad"_s).toDouble(), 0);
    // The second pigeon came without a time. It is stored and counted all the same, with no
    // comprobacion.
    EXPECT_EQ(col(u"19-7"_s, u"comprobacion"_s).toString(), u""_s);
    EXPECT_EQ(col(u"19-7"_s, u"palenv"_s).toInt(), 2);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Label26->isVisible());
    EXPECT_EQ(w.Label26->text(), u"Palomas Grabadas : 2"_s);
    // Once stored, the button is off, so the same reading cannot be stored again by a second
    // press.
    EXPECT_FALSE(w.Command5->isEnabled());

    pulsar(w.Command3);
    EXPECT_EQ(datos_.habilitados, 1);
}

// The reading joins three tables: Znr 55 matches clock licence 055, its id 4 leads to the reading,
// and ring E1 leads to the pigeon. Year 19 and the digits of ES0004711 make the listed ring
// 19-0004711, which is stored as 19-4711.
TEST_F(VentanaTipes, TheTipesComTabReadsTheDatabaseAndStoresIt) {
    const QString stamm = programFolder() + u"/Stamm.mdb"_s;
    {
        // The inner block ends the life of b, so the test no longer holds the file when the window
        // opens it.
        db::Database b = db::Database::create(stamm);
        b.execute(u"create table Zuechter (Znr text(10), id text(10))"_s);
        b.execute(u"create table Tipesdaten (zuechterid text(10), status text(2), "
                  u"ortsid text(6), ring text(20), uhrzeit text(8), tag text(4), "
                  u"Wettdaten text(20))"_s);
        b.execute(u"create table Tauben (ering text(20), verbandint text(20), "
                  u"jahrgang text(4), geschlecht text(2))"_s);
        b.execute(u"insert into Zuechter values ('55', '4')"_s);
        b.execute(u"insert into Tipesdaten values ('4', '!', '0003', 'E1', '091530', '28', '')"_s);
        b.execute(u"insert into Tauben values ('E1', 'ES0004711', '19', 'h')"_s);
    }
    state().dbConfig.execute(u"update config set rutat = 'Stamm.mdb'"_s); // from the program folder
    abrirConfig();

    LReloja1& w = abrir();
    w.elegirPestana(Pestana::TipesCom);
    // These texts are set by choosing the tab, before anything is read. The club name comes from
    // the club table, since the boxes hold just its code.
    EXPECT_EQ(w.Label68->text(), u"Socio : 100  GARCIA"_s);
    EXPECT_EQ(w.Label69->text(), u"Club  : 0001  LA PALOMA"_s);
    EXPECT_EQ(w.Label70->text(), u"Concurso : C1  VUELO  Social  Adulta"_s);
    EXPECT_EQ(w.Label71->text(), u"Reloj Nº : Tipes"_s);
    EXPECT_EQ(w.Text28->text(), u"V1"_s);
    EXPECT_EQ(state().ClubActual, u"0001"_s);
    ASSERT_EQ(foco(), w.Text23);

    dialogs().expectMessage(u"Marque Concurso "_s).title(u"Aviso"_s);
    // Without a race there is a message and no reading, and the button stays enabled for another
    // try.
    pulsar(w.Command12);
    EXPECT_TRUE(w.Command12->isEnabled());

    w.Text23->setFocus(Qt::TabFocusReason);
    // The typed 3 finds the reading whose ortsid is 0003; the stored race is 03.
    teclear(u"3"_s);
    pulsar(w.Command12);
    ASSERT_EQ(w.ListView6->rowCount(), 1);
    EXPECT_EQ(w.ListView6->row(0)->text(1), u"19-0004711"_s);
    EXPECT_EQ(w.ListView6->row(0)->text(6), u"H"_s);
    EXPECT_EQ(w.Label75->text(), u"Palomas Leidas : 1"_s);
    // The reading button goes off and the store button comes on, so the listed pigeon is the next
    // thing to deal with.
    EXPECT_FALSE(w.Command12->isEnabled());
    ASSERT_TRUE(w.Command13->isEnabled());

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    pulsar(w.Command13);
    EXPECT_EQ(col(u"19-4711"_s, u"carrera"_s).toString(), u"03"_s);
    EXPECT_EQ(col(u"19-4711"_s, u"comprobacion"_s).toString(), u"09:15:30"_s);
    EXPECT_EQ(w.Label76->text(), u"Palomas Grabadas : 1"_s);
    EXPECT_FALSE(w.Command13->isEnabled());
    EXPECT_TRUE(w.isVisible());
}

} // namespace
