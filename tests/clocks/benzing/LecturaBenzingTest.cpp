/*
 * Drives the Benzing tab of the clock window by keyboard, from choosing a race and reading a clock
 * or file to storing the list in coldeta. SetUp builds the season, port and configuration
 * databases and the state of the member's clock; abrir then opens the window over a simulated
 * clock, and Datos stands in for the race window beneath it. Each dialog is queued before the key
 * press that raises it, in the order of appearance, and TearDown checks that none is left over.
 * Results are checked in the list, the labels and the database.
 */
#include "clocks/benzing/LecturaBenzing.h"

#include "app/schema/Catalogue.h"
#include "clocks/window/LReloja1.h"
#include "platform/fs/Files.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"
#include "tests/clocks/benzing/LiveFixtures.h"
#include "tests/clocks/benzing/RegistrosBenzing.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;
using namespace pruebas_benzing;
using relojes::LReloja1;
using relojes::Pestana;

namespace {

// The race data window under the clock window: race R1 of 16/05/26 released
// at 07:00 (sunrise 07:00, sunset 21:00, one day), member 100 of club 0001
// at 300000 metres, clock licence 98765, clocking.
class Datos final : public entrada::EnlaceReloj {
public:
    // Counts the calls to palsoc, which the tests use as the sign that a store went through: 1
    // after a success, 0 after a refusal.
    int palsocs = 0;
    // Gives as box text the same race that marcoSocio gives as values, so the distance is "300000"
    // here and 300000 there. A change to the date, member, club or distance belongs in both.
    entrada::CajasReloj cajasReloj() const override {
        entrada::CajasReloj c;
        c.Text2_1 = u"07:00"_s;
        c.Text2_5 = u"1"_s;
        c.Text2_6 = u"07:00"_s;
        c.Text2_7 = u"21:00"_s;
        c.Text2_8 = u"16/05/26"_s;
        c.Text3 = u"100"_s;
        c.Text19 = u"300000"_s;
        c.Text8 = clase;
        c.Text5 = u"0001"_s;
        c.Text20 = u"98765"_s;
        c.modo = entrada::Modo::Comprobar;
        return c;
    }
    entrada::MarcoSocio marcoSocio() const override {
        entrada::MarcoSocio m;
        m.codigo = u"R1"_s;
        m.fsuelta = u"16/05/26"_s;
        m.clase = clase;
        m.licreg = u"R77"_s;
        m.club = u"0001"_s;
        m.socio = u"100"_s;
        m.distancia = 300000;
        m.comunidad = u"Brezalia"_s;
        return m;
    }
    void ponerPalenv(const QString&) override {}
    void palsoc() override { ++palsocs; }
    void habilitarTrasLectura() override {}
    // Shared by cajasReloj and marcoSocio so that the two cannot disagree. With Social, a ticked
    // designation is stored as D.
    QString clase = u"Social"_s;
};

// Reports port 1 alone as present, matching the port number given to the simulated clock in abrir.
class UnPuerto final : public serial::PortProbe {
public:
    bool isPresent(int n) const override { return n == 1; }
};

// Builds an empty database at ruta with the tables of a catalogue from the source tree. The checks
// are EXPECT because ASSERT needs a function returning void; after a failure the database is still
// returned and the test goes on.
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

// The Benzing tab of member 100's clock window; his clock hangs on port 1.
class PestanaBenzing : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30))"_s);
        state().dbConfig.execute(u"insert into config values ('2026', 'Brezalia')"_s);
        // Opened once the single row is in, so the recordset starts on the settings of 2026 and
        // Brezalia.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        // The one ring known to the paloma table. In clock readings it lists with a blank eighth
        // column, while a ring not found there shows NC.
        state().dbPal.execute(u"insert into paloma (panilla) values ('19-0084210')"_s);
        // Two licences identify the member's clock, his own 100 and the clock licence 98765; a
        // clock naming either is read without a question.
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.LicenciaRelojSocio = u"98765"_s;
        r.ConcursoReloj = u"R1"_s;
        r.ClubReloj = u"0001"_s;
        state().SocioActual = u"100"_s;
    }
    // The window goes first, since it holds a pointer to datos_ and uses the state, and any dialog
    // its closing raised is then counted by the checks.
    void TearDown() override {
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // The window over a clock whose system record names `licencia`.
    LReloja1& abrir(const QByteArray& licencia, const QList<Respuesta>& evaluaciones) {
        const QString ruta = programFolder() + u"/reloj.txt"_s;
        escribirReloj(ruta, 1, sistema("GARCIA PEREZ", licencia), evaluaciones);
        auto reloj = std::make_unique<vendor::SimuladorBenzing>();
        // Loaded before the move below, after which this pointer is empty and the window owns the
        // clock.
        EXPECT_TRUE(reloj->cargar(ruta));
        ventana_ = std::make_unique<LReloja1>(state(), &datos_, std::make_unique<UnPuerto>(),
                                              std::move(reloj));
        ventana_->show();
        // Qt gives keyboard focus only within an active window, and the tests both type through
        // focus and check where it ends up.
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        ventana_->elegirPestana(Pestana::Benzing);
        return *ventana_;
    }
    // Types into a race box and leaves it by Enter, as a secretary does.
    void teclear(QLineEdit* caja, const QString& texto) {
        // Return is what completes the entry: "1" becomes "01" and the read button is enabled, so
        // a test must go through here before it presses Command2.
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Return);
    }
    // Presses a button by focus and Space instead of calling its slot. Dialogs come up inside this
    // call, so their answers have to be queued beforehand.
    void pulsar(QPushButton* b) {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
    }
    // The chosen file is refused, naming itself and its first bad line: the
    // list stays empty and "Grabar" disabled.
    void leerRechazado(LReloja1& w, const QString& ruta, const QString& motivo) {
        // Two dialogs are expected in this order, the chooser and then the refusal; the motive
        // passed in begins with the line number, as in "línea 5: ...".
        dialogs().expectOpenFile(u"Abrir"_s, ruta);
        dialogs()
            .expectMessage(u"No se ha leído el archivo "_s + QDir::toNativeSeparators(ruta) +
                           u": "_s + motivo)
            .title(u"Aviso"_s);
        pulsar(w.Command2);
        EXPECT_EQ(w.ListView2->rowCount(), 0);
        EXPECT_FALSE(w.Command4->isEnabled());
    }
    // Copies the nine columns as text, which lets a test compare the whole list at once or keep it
    // to compare after a refused store.
    QList<QStringList> filas() const {
        QList<QStringList> r;
        for (int i = 0; i < ventana_->ListView2->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < 9; ++j) {
                c << ventana_->ListView2->row(i)->text(j);
            }
            r << c;
        }
        return r;
    }
    QVariant col(const QString& anilla, const QString& c) {
        db::Recordset rs = state().dbPal.openRecordset(
            u"select * from coldeta where codigo = 'R1' and socio = '100' and anilla = ?"_s,
            {anilla});
        // The marker tells an absent row from an empty value. It converts to 0 as a number, so a
        // check for speed 0 means something only beside a text check on the same ring.
        return rs.eof() ? QVariant(u"<no row>"_s) : rs.value(c);
    }

    // Declared before ventana_ so that it is destroyed after the window that points to it.
    Datos datos_;
    std::unique_ptr<LReloja1> ventana_;
};

// Asked for race 01, this yields two rows, the first and third records. The second belongs to race
// 02, and the last comes with code 1 instead of 0 and is not listed although its race matches.
const QList<Respuesta> kReloj{{0, evaluacion("<", "19", "0084210", "01", "260516140530", "CHIPA")},
                              {0, evaluacion("2", "19", "0004711", "02", "260516150000", "CHIPC")},
                              {0, evaluacion("2", "19", "0004712", "01", "------------", "CHIPB")},
                              {1, evaluacion("<", "19", "0000001", "01", "260516150000")}};

TEST_F(PestanaBenzing, TheClockIsReadAndStoredFromTheKeyboard) {
    LReloja1& w = abrir("098765", kReloj);
    teclear(w.Text2, u"1"_s);
    EXPECT_EQ(w.Text2->text(), u"01"_s);
    ASSERT_TRUE(w.Command2->isEnabled());
    pulsar(w.Command2);
    // The clock's licence 098765 is shown without its leading zero, and the name keeps its
    // trailing blanks.
    EXPECT_EQ(w.Label37->text(), u"98765  GARCIA PEREZ             "_s);
    // Rows are numbered as listed, so the third record of the clock becomes row 2. It has no
    // arrival, hence the empty time and day 0, and its ring is not in paloma, hence NC.
    EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"Esp"_s, u"19-0084210"_s, u"14:05:30"_s,
                                            u"1"_s, u"01"_s, u"M"_s, u"  "_s, u"CHIPA   "_s},
                                           {u"2"_s, u"BEL"_s, u"19-0004712"_s, u""_s, u"0"_s,
                                            u"01"_s, u"M"_s, u"NC"_s, u"CHIPB   "_s}}));
    EXPECT_EQ(w.Label33->text(), u"2 Palomas Leidas "_s);
    EXPECT_EQ(state().reloj.FechaConcursoReloj, u"16/05/26"_s);
    EXPECT_FALSE(w.ProgressBar5->isVisible());
    ASSERT_TRUE(w.Command4->isEnabled());
    EXPECT_TRUE(w.ListView2->hasFocus());

    // The tick, with Brezalia as the region and Social as the class, is what makes the stored
    // designation D further down.
    w.Check2->setChecked(true);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    pulsar(w.Command4);
    EXPECT_EQ(col(u"19-0084210"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
    EXPECT_NEAR(col(u"19-0084210"_s, u"tireal"_s).toDouble(), 425.5, 1e-9);
    EXPECT_EQ(col(u"19-0084210"_s, u"desigc"_s).toString(), u"D"_s);
    EXPECT_EQ(col(u"19-0004712"_s, u"comprobacion"_s).toString(), u""_s);
    EXPECT_DOUBLE_EQ(col(u"19-0004712"_s, u"velocidad"_s).toDouble(), 0);
    EXPECT_EQ(col(u"19-0004712"_s, u"licreg"_s).toString(), u"R77"_s);
    // A successful store hides the window without destroying it, so its label can still be read
    // here.
    EXPECT_EQ(w.Label34->text(), u"Palomas Grabadas: 2"_s);
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

// The season held by another copy of the program as the reading is stored:
// nothing is stored, the window stays with the reading, and "Grabar" stores
// it once the file is free.
TEST_F(PestanaBenzing, AReadingRefusedByABusySeasonIsStoredOnceTheFileIsFree) {
    LReloja1& w = abrir("098765", kReloj);
    teclear(w.Text2, u"1"_s);
    pulsar(w.Command2);
    // Kept to prove that the refused store leaves the list exactly as it was read.
    const QList<QStringList> leidas = filas();
    ASSERT_EQ(leidas.size(), 2);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    // The confirmation queued above is answered first, and the refusal for the busy file follows
    // within the same key press.
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s, [&] { pulsar(w.Command4); });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(filas(), leidas);
    EXPECT_TRUE(w.Command4->isEnabled());
    // No row at all, rather than a half-filled one, is what shows that the refused store left
    // nothing behind.
    EXPECT_EQ(col(u"19-0084210"_s, u"comprobacion"_s).toString(), u"<no row>"_s);
    EXPECT_EQ(datos_.palsocs, 0);
    // The confirmation is asked again on the second attempt; the earlier Yes is not remembered.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    pulsar(w.Command4);
    EXPECT_EQ(col(u"19-0084210"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

// Licence 000555 is neither 98765 nor 100, so the window asks. No leaves an empty list with
// storing disabled and a count of 0; Yes, on a second reading of the same clock, lists the two
// pigeons.
TEST_F(PestanaBenzing, AnotherHoldersClockIsListedOnlyWhenTheUserSaysSo) {
    LReloja1& w = abrir("000555", kReloj);
    teclear(w.Text2, u"1"_s);
    dialogs()
        .expectMessage(u"El Archivo leido no es del Socio,desea leerlo aun"_s, ui::Answer::No)
        .title(u"Atencion"_s);
    pulsar(w.Command2);
    EXPECT_EQ(w.ListView2->rowCount(), 0);
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_EQ(w.Label33->text(), u"0 Palomas Leidas "_s);
    dialogs()
        .expectMessage(u"El Archivo leido no es del Socio,desea leerlo aun"_s, ui::Answer::Yes)
        .title(u"Atencion"_s);
    pulsar(w.Command2);
    EXPECT_EQ(w.ListView2->rowCount(), 2);
    EXPECT_TRUE(w.Command4->isEnabled());
    // The member's own licence serves as well as his clock licence.
    ventana_.reset();
    // 000100 is the member's licence 100 with leading zeros, and no question is queued for this
    // reading. The old window is dropped first because assigning over it would build the new one
    // while the old one still stood.
    LReloja1& otra = abrir("000100", kReloj);
    teclear(otra.Text2, u"1"_s);
    pulsar(otra.Command2);
    EXPECT_EQ(otra.ListView2->rowCount(), 2);
}

TEST_F(PestanaBenzing, AReadingEndedAtOnceShowsItsRecordAndItsMessage) {
    // Code 151 ends the reading at its first record. That record is shown even though its race 05
    // is not the one asked for, but it does not count as a pigeon read, so the label says 0 and
    // storing stays disabled.
    LReloja1& w = abrir("98765", {{151, evaluacion("7", "19", "0000009", "05", "")}});
    teclear(w.Text2, u"1"_s);
    dialogs()
        .expectMessage(u"Sin respuesta del reloj!\r\nPor favor mire la conexion"_s)
        .icon(ui::Icon::Critical)
        .title(u"Error"_s);
    pulsar(w.Command2);
    ASSERT_EQ(w.ListView2->rowCount(), 1);
    // This country code is shown as it came, unlike "<" and "2", which list as Esp and BEL.
    EXPECT_EQ(w.ListView2->row(0)->text(1), u"7"_s);
    EXPECT_EQ(w.Label33->text(), u"0 Palomas Leidas "_s);
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_TRUE(w.Text2->hasFocus());
}

TEST_F(PestanaBenzing, TheReadingFileOfTheRaceDateOrOneChosen) {
    // One pigeon record, shared by the files written below: country Esp, ring 19-84210, chip
    // CHIP1, arrival at 14:05:30 on the race date and race 01.
    const QString linea = u"P001Esp19-84210  CHIP1       14:05:30  16/05/2026"_s + u"01S   "_s;
    LReloja1& w = abrir("98765", {});
    w.Option10->setFocus();
    QTest::keyClick(w.Option10, Qt::Key_Space);
    ASSERT_TRUE(w.Option10->isChecked());
    teclear(w.Text2, u"1"_s);
    // The folder is the race date with a four-digit year, 16/05/26 giving 16052026, and the file
    // name ends in the clock licence 98765.
    dialogs()
        .expectMessage(u"Archivo no encontrado: "_s + programFolder() +
                       u"/Bencing/16052026/0000198765.txt"_s)
        .title(u"Aviso"_s);
    pulsar(w.Command2);
    EXPECT_EQ(w.ListView2->rowCount(), 0);

    ASSERT_TRUE(QDir().mkpath(programFolder() + u"/Bencing/16052026"_s));
    text::TextFileWriter f(programFolder() + u"/Bencing/16052026/0000198765.txt"_s);
    f.writeLine(u"0098765   GARCIA PEREZ"_s);
    f.writeLine(linea);
    // Closed before the button is pressed, so that the window finds the complete file on disk.
    f.close();
    pulsar(w.Command2);
    EXPECT_EQ(w.Label37->text(), u"98765  GARCIA PEREZ"_s);
    // NC appears because the file writes the ring as 19-84210 while paloma holds 19-0084210; the
    // two forms are not matched.
    EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"Esp"_s, u"19-84210"_s, u"14:05:30"_s, u"1"_s,
                                            u"01"_s, u""_s, u"NC"_s, u"CHIP1"_s}}));
    EXPECT_TRUE(w.Command4->isEnabled());

    // Another unit: the file chosen; a cancelled chooser reads nothing.
    w.Combo3->setEditText(u"E:"_s);
    // An empty path stands for a cancelled chooser. Here the cancel is followed by a message, and
    // the rows of the earlier reading are cleared.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    dialogs().expectMessage(u"Archivo no encontrado: no se ha elegido ningún archivo"_s);
    pulsar(w.Command2);
    EXPECT_EQ(w.ListView2->rowCount(), 0);

    // A chosen file of another holder is listed only when the user says so.
    const QString otro = programFolder() + u"/otro.txt"_s;
    text::TextFileWriter g(otro);
    g.writeLine(u"0000555   LOPEZ"_s);
    g.writeLine(linea);
    g.close();
    // No comes first so that the Yes pass starts from an empty list. The holder's name is shown
    // whatever the answer; the row and the store button depend on it.
    for (const ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
        dialogs().expectOpenFile(u"Abrir"_s, otro);
        dialogs().expectMessage(u"El Archivo leido no es del Socio,desea leerlo aun"_s, a);
        pulsar(w.Command2);
        EXPECT_EQ(w.Label37->text(), u"555  LOPEZ"_s);
        EXPECT_EQ(w.ListView2->rowCount(), a == ui::Answer::Yes ? 1 : 0);
        EXPECT_EQ(w.Command4->isEnabled(), a == ui::Answer::Yes);
    }

    // The same file saved again in UTF-16 lists as it did; a file with a NUL
    // is no text and lists nothing.
    const QString utf16 = programFolder() + u"/utf16.txt"_s;
    const QString nul = programFolder() + u"/nul.txt"_s;
    {
        // The inner block ends the life of both QFile objects, which flushes and closes them
        // before the window reads the files.
        QFile u(utf16);
        ASSERT_TRUE(u.open(QIODevice::WriteOnly));
        const QString t = u"0000555   LOPEZ\r\n"_s + linea + u"\r\n"_s;
        // The two bytes are the little-endian UTF-16 mark. The text follows as raw 16-bit units,
        // two bytes each, which agrees with the mark on a little-endian machine.
        u.write(QByteArray("\xff\xfe") +
                QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2));
        QFile n(nul);
        ASSERT_TRUE(n.open(QIODevice::WriteOnly));
        // The length is given explicitly because QByteArray would otherwise stop at the NUL and
        // keep just "0000555".
        n.write(QByteArray("0000555\0  LOPEZ\r\n", 18) + linea.toLatin1() + "\r\n");
    }
    dialogs().expectOpenFile(u"Abrir"_s, utf16);
    dialogs().expectMessage(u"El Archivo leido no es del Socio,desea leerlo aun"_s,
                            ui::Answer::Yes);
    pulsar(w.Command2);
    EXPECT_EQ(w.Label37->text(), u"555  LOPEZ"_s);
    EXPECT_EQ(w.ListView2->rowCount(), 1);
    leerRechazado(w, nul, u"línea 1: no es un archivo de texto"_s);
}

TEST_F(PestanaBenzing, LiveExportsAreListedAndStored) {
    using namespace pruebas_live;
    // Ties member 100 to the number 5678. The d61 and D00 files below carry 5678 in their names
    // and the CSV carries 100, and no question about another holder is expected for any of them.
    state().dbPal.execute(u"insert into socios (slicencia, nservi) values ('100', '5678')"_s);
    state().reloj.FechaConcursoReloj = u"16/05/26"_s;
    LReloja1& w = abrir("98765", {});
    // An ASSERT inside a lambda leaves the lambda alone, so after a failed choice the test would
    // carry on with the wrong option.
    auto elegir = [](QRadioButton* o) {
        o->setFocus(Qt::TabFocusReason);
        QTest::keyClick(o, Qt::Key_Space);
        ASSERT_TRUE(o->isChecked());
    };
    // This option switches the tab to live files: the race box is set to 01 and locked, and the
    // read button changes its caption.
    elegir(w.Option15);
    EXPECT_EQ(w.Text2->text(), u"01"_s);
    EXPECT_TRUE(w.Text2->isReadOnly());
    EXPECT_EQ(w.Command2->text(), u"L Reloj Live"_s);

    // A file of no kind read by the live reader lists nothing and says nothing.
    const QString pdf = programFolder() + u"/A_100_B.pdf"_s;
    text::writeLines(pdf, {u"%PDF"_s});
    elegir(w.Option17);
    dialogs().expectOpenFile(u"Abrir"_s, pdf);
    pulsar(w.Command2);
    EXPECT_EQ(w.ListView2->rowCount(), 0);
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_EQ(w.Label33->text(), u"Palomas Leidas"_s);

    // A CSV export: a record whose date is no date is left out and told.
    const QString csv = programFolder() + u"/A_100_B.csv"_s;
    // The first record gives ring 26-5 and day 1, since 16.05 is the race date. The second has day
    // 99, so it alone is dropped and the rest of the file is still listed.
    text::writeLines(csv, {cabeceraCsv(),
                           registroCsv({u"1"_s, u"ES"_s, u"26"_s, u""_s, u"5"_s, u"R1"_s, u"H"_s,
                                        u" 16.05.2026 14:10:00"_s}),
                           registroCsv({u"2"_s, u"ES"_s, u"26"_s, u""_s, u"6"_s, u"R2"_s, u"H"_s,
                                        u" 99.05.2026 14:10:00"_s})});
    elegir(w.Option3);
    dialogs().expectOpenFile(u"Abrir"_s, csv);
    dialogs()
        .expectMessage(u"1 paloma no se ha listado: su fecha de llegada no es válida."_s)
        .title(u"Aviso"_s);
    pulsar(w.Command2);
    EXPECT_EQ(w.Label37->text(), u"Juan Ruiz"_s);
    EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"ES"_s, u"26-5"_s, u"14:10:00"_s, u"1"_s,
                                            u"01"_s, u"H"_s, u"ok"_s, u"R1"_s}}));
    EXPECT_EQ(w.Label33->text(), u"1 Palomas Leidas"_s);

    // A cancelled chooser reads nothing, not the file chosen before.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    pulsar(w.Command2);
    EXPECT_EQ(w.ListView2->rowCount(), 0);
    EXPECT_FALSE(w.Command4->isEnabled());

    // A d61 file whose time column holds a number of no time lists nothing
    // and names the file and the line.
    const QString d61 = programFolder() + u"/A_5678_B.d61"_s;
    text::writeLines(d61, {u"BENZING LIVE"_s, titularD61(u"321"_s, u"GARCIA"_s), u"RING"_s,
                           palomaD61({u"ES"_s, u"26"_s, u""_s, u"7"_s, u"16"_s, u"61500"_s}),
                           palomaD61({u"ES"_s, u"26"_s, u""_s, u"8"_s, u"16"_s, u"1E999"_s}),
                           u"TOTAL"_s});
    elegir(w.Option17);
    leerRechazado(w, d61, u"línea 5: hora de llegada no válida (\" 1E999\")"_s);

    // The member's D00 file: its race goes to the race box.
    const QString d00 = programFolder() + u"/A_B_5678.D00"_s;
    // The header date 260515 shows as 15/05/26. Pigeon 7 arrives on 260517, the day after the race
    // date, so it lists as day 2 at 06:15:00; pigeon 8 has dashes for date and time and lists with
    // blanks.
    text::writeLines(
        d00,
        {cabeceraD00(u"GARCIA PEREZ"_s, u"260515"_s), carreraD00(u"3"_s),
         palomaD00({u"ES"_s, u"26"_s, u""_s, u"7"_s, u"H"_s, u"260517"_s, u"061500"_s}),
         palomaD00({u"ES"_s, u"26"_s, u""_s, u"8"_s, u"M"_s, u"------"_s, u"------"_s}), u"FIN"_s});
    elegir(w.Option16);
    dialogs().expectOpenFile(u"Abrir"_s, d00);
    pulsar(w.Command2);
    EXPECT_EQ(w.Label37->text(), u"Socio : GARCIA PEREZ  ; Servidor : 5678"_s);
    EXPECT_EQ(w.Label80->text(), u"Carrera : 3"_s);
    EXPECT_EQ(w.Label82->text(), u"F Enceste : 15/05/26"_s);
    // Race 3 from the file replaces the 01 set by the live option, padded to two digits, and the
    // box can be edited again.
    EXPECT_EQ(w.Text2->text(), u"03"_s);
    EXPECT_FALSE(w.Text2->isReadOnly());
    EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"ES"_s, u"26-7"_s, u"06:15:00"_s, u"2"_s,
                                            u"03"_s, u"H"_s, u"OB1 "_s, u"CHIP1"_s},
                                           {u"2"_s, u"ES"_s, u"26-8"_s, u" "_s, u" "_s, u"03"_s,
                                            u"M"_s, u"OB1 "_s, u"CHIP1"_s}}));
    EXPECT_EQ(w.Label33->text(), u"2 Palomas Leidas"_s);
    EXPECT_TRUE(w.ListView2->hasFocus());
    EXPECT_FALSE(w.ProgressBar5->isVisible());
    ASSERT_TRUE(w.Command4->isEnabled());

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    pulsar(w.Command4);
    EXPECT_EQ(col(u"26-7"_s, u"comprobacion"_s).toString(), u"06:15:00"_s);
    EXPECT_EQ(col(u"26-7"_s, u"dia"_s).toString(), u"2"_s);
    EXPECT_EQ(col(u"26-7"_s, u"carrera"_s).toString(), u"03"_s);
    // Just the sign is checked, since this arrival is at 06:15 on the second day, before the 07:00
    // sunrise, and the flying time is no plain subtraction as in the one-day cases.
    EXPECT_GT(col(u"26-7"_s, u"velocidad"_s).toDouble(), 0);
    // The single blank listed as the time of pigeon 8 is stored as an empty text, the same as a
    // clock stamp without arrival.
    EXPECT_EQ(col(u"26-8"_s, u"comprobacion"_s).toString(), u""_s);
    EXPECT_DOUBLE_EQ(col(u"26-8"_s, u"velocidad"_s).toDouble(), 0);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
