/*
 * Drives the Mega tab of the clock window by keyboard, from the typed race number through reading
 * to the rows stored in `coldeta`. `PestanaMega` prepares the databases, a simulated clock and the
 * reading files, and `Datos` supplies the race and records what the window reports back. While
 * clocking, the lines come from the clock or from a chosen file; while basketing, from a file
 * found by its name. Message boxes are queued with their answers before the key press that raises
 * them, and `TearDown` checks that none is left over.
 */
#include "clocks/mega/LecturaMega.h"

#include "app/schema/Catalogue.h"
#include "clocks/window/LReloja1.h"
#include "platform/serial/PortProbe.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"
#include "tests/clocks/mega/ArchivosMega.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;
using namespace pruebas_mega;
using entrada::Modo;
using relojes::LReloja1;
using relojes::Pestana;

namespace {

// Message texts shared by several tests. The blanks at both ends of `kFechaDistinta` belong to the
// text.
const QString kPonerReloj = u"Poga el Reloj en Comunicacion PC y despues pulse Aceptar"_s;
const QString kPregunta = u"¿Deseas Grabar las Paloma?"_s;
const QString kFechaDistinta = u" La Fecha de enceste no coincide "_s;

// The race data window under the clock window: race R1 of 13/05/24 (an
// earlier season) released at 07:00 (sunrise 07:00, sunset 21:00, two
// days), basketed on `enceste`, member 100 of club 0001 at 300000 metres
// with clock licence 123.
class Datos final : public entrada::EnlaceReloj {
public:
    // Built anew at each call, so a change to `modo` shows at the next call. Text20 holds the
    // clock licence, 123, which is not the member number 100 of Text3.
    entrada::CajasReloj cajasReloj() const override {
        entrada::CajasReloj c;
        c.Text1 = u"R1"_s;
        c.Text3 = u"100"_s;
        c.Text2_1 = u"07:00"_s;
        c.Text2_5 = u"2"_s;
        c.Text2_6 = u"07:00"_s;
        c.Text2_7 = u"21:00"_s;
        c.Text2_8 = u"13/05/24"_s;
        c.Text19 = u"300000"_s;
        c.Text8 = u"Social"_s;
        c.Text5 = u"0001"_s;
        c.Text20 = u"123"_s;
        c.modo = modo;
        return c;
    }
    // `enceste` is the date that a program file's basketing date is compared with; a test changes
    // it before opening the window.
    entrada::MarcoSocio marcoSocio() const override {
        entrada::MarcoSocio m;
        m.codigo = u"R1"_s;
        m.fsuelta = u"13/05/24"_s;
        m.enceste = enceste;
        m.clase = u"Social"_s;
        m.club = u"0001"_s;
        m.socio = u"100"_s;
        m.distancia = 300000;
        m.comunidad = u"Otra"_s;
        return m;
    }
    void ponerPalenv(const QString& p) override { palenv = p; }
    // Counted instead of carried out, so a test can tell how many times the window asked for it.
    void palsoc() override { ++palsocs; }
    void habilitarTrasLectura() override {}

    Modo modo = Modo::Comprobar;
    QString enceste = u"12/05/24"_s;
    // A starting text that no reading produces, which tells "never set" apart from "set to an
    // empty text".
    QString palenv = u"sin tocar"_s;
    int palsocs = 0;
};

class UnPuerto final : public serial::PortProbe {
public:
    // Port 3 is the one present; it matches the row in `puertos` and the port given to the
    // simulated clock.
    bool isPresent(int n) const override { return n == 3; }
};

// Creates an empty database with the tables of one catalogue. The checks are EXPECT and not ASSERT
// because GoogleTest's ASSERT macros need a function that returns void.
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

// The Mega tab of member 100's clock window; his clock hangs on port 3 and
// holds race 7. He basketed ring 09-12 already (chip OLD, race number 09).
class PestanaMega : public testenv::ProgramTest {
protected:
    // The season comes first, since later steps insert into it. `config` is created by hand with
    // two columns, and its recordset is opened after the row is in, so that it has a row to stand
    // on.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbPuertos.execute(u"insert into puertos (puerto) values (3)"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30))"_s);
        state().dbConfig.execute(u"insert into config values ('2024', 'Otra')"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().SeparadorFecha = u"/"_s;
        state().dbPal.execute(u"insert into paloma (panilla) values ('09-00012')"_s);
        // The old values (basket 4, chip OLD, race 09, opening X) differ from what the readings
        // carry, so a test can see which columns storing replaces and which it keeps.
        state().dbPal.execute(
            u"insert into coldeta (codigo, socio, anilla, cesta, rosor, carrera, apertura) "
            u"values ('R1', '100', '09-12', '4', 'OLD', '09', 'X')"_s);
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.ConcursoReloj = u"R1"_s;
        r.ClubReloj = u"0001"_s;
        r.FechaConcursoReloj = u"13/05/24"_s;
        state().SocioActual = u"100"_s;
        carrera_ = programFolder() + u"/clock-race-7.txt"_s;
        escribirCarrera(u"123"_s);
    }
    // The window goes first, while `datos_` and the program state it points to still exist. A
    // message still queued after that means an expected dialog did not appear.
    void TearDown() override {
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Of the three pigeons the second has no arrival time, so a reading lists two. A licence other
    // than 123 makes it another member's clock.
    void escribirCarrera(const QString& licencia) {
        escribir(carrera_, {cabeceraCarrera(licencia, u"GARCIA"_s, u"1205"_s, u"1405"_s),
                            lineaCarrera(u"ES0900012"_s, u"13"_s, u"140530"_s),
                            lineaCarrera(u"ES0900013"_s, u"13"_s, u"000000"_s),
                            lineaCarrera(u"ES0900014"_s, u"14"_s, u"080000"_s)});
    }
    // A program file: 25 basketed of which two are listed here.
    QStringList archivoPrograma(const QString& enceste, bool comprobacion) {
        QStringList l{cabeceraPrograma(u"00123"_s, u"GARCIA"_s, enceste),
                      lineaPrograma(u"1"_s, u"ES"_s, u"09-00012"_s, u"CHIPA"_s,
                                    comprobacion ? u"14:05:30"_s : QString(), u"13"_s),
                      lineaPrograma(u"2"_s, u"ES"_s, u"09-00020"_s, u"CHIPB"_s)};
        // Header, two pigeons and 24 end lines make 27 lines; less the header and one end line
        // that gives the count of 25. The list itself ends at the first asterisk.
        for (int i = 0; i < 24; ++i) {
            l << u"*"_s;
        }
        return l;
    }
    // Opens the window on the Mega tab with a clock that holds race 7 and no other. A second call
    // in the same test replaces the window, and `reloj_` then points to the new clock.
    LReloja1& abrir(Modo modo) {
        // Set before the window is built, so that it already finds the right mode if it asks while
        // being constructed.
        datos_.modo = modo;
        auto reloj = std::make_unique<vendor::SimuladorMega>(programFolder(), "3");
        reloj->carrera(7, carrera_);
        // Kept before the move: the window owns the clock from `ponerMega` on, and this pointer is
        // good for as long as the window lives.
        reloj_ = reloj.get();
        ventana_ = std::make_unique<LReloja1>(state(), &datos_, std::make_unique<UnPuerto>(),
                                              std::make_unique<vendor::BenzingSinReloj>());
        ventana_->ponerMega(std::move(reloj));
        ventana_->show();
        // Qt gives keyboard focus to widgets of the active window, and the focus checks and the
        // leaving of the race box depend on it.
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        ventana_->elegirPestana(Pestana::Mega);
        return *ventana_;
    }
    // Types the race number and leaves its box by Enter, as a secretary does.
    void carrera(LReloja1& w, const QString& texto) {
        // A QLineEdit that receives focus by Tab selects its text, so a second number replaces the
        // first instead of being added to it.
        w.Text6->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.Text6, texto);
        QTest::keyClick(w.Text6, Qt::Key_Return);
    }
    // Works for push buttons and radio buttons alike. A disabled button ignores the key, and the
    // dialogs queued for it would then show up in `TearDown`.
    void pulsar(QAbstractButton* b) {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
    }
    QList<QStringList> filas() const {
        QList<QStringList> r;
        for (int i = 0; i < ventana_->ListView4->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < 8; ++j) {
                c << ventana_->ListView4->row(i)->text(j);
            }
            r << c;
        }
        return r;
    }
    QVariant col(const QString& anilla, const QString& c) {
        db::Recordset rs = state().dbPal.openRecordset(
            u"select * from coldeta where codigo = 'R1' and socio = '100' and anilla = ?"_s,
            {anilla});
        // The marker separates a missing row from a row whose column is null.
        return rs.eof() ? QVariant(u"<no row>"_s) : rs.value(c);
    }
    // Counts the whole table, including the row from `SetUp`: a result of 1 means nothing was
    // added.
    int filasCarrera() {
        return static_cast<int>(
            state().dbPal.openRecordset(u"select * from coldeta"_s).recordCount());
    }
    void grabar(LReloja1& w) {
        dialogs().expectMessage(kPregunta, ui::Answer::Yes).title(u"Aviso"_s);
        pulsar(w.Command7);
    }

    Datos datos_;
    QString carrera_;
    vendor::SimuladorMega* reloj_ = nullptr;
    std::unique_ptr<LReloja1> ventana_;
};

TEST_F(PestanaMega, TheClockIsReadAndStoredWhileClocking) {
    LReloja1& w = abrir(Modo::Comprobar);
    carrera(w, u"7"_s);
    // A single digit is padded to two when the box is left, as the file names need.
    EXPECT_EQ(w.Text6->text(), u"07"_s);
    ASSERT_TRUE(w.Command6->isEnabled());
    dialogs().expectMessage(kPonerReloj).title(QString()).buttons(ui::Buttons::Ok);
    pulsar(w.Command6);
    // The transfer file is named after race code, licence and race number: R1, 123, 07. The clock
    // is closed again after the reading.
    EXPECT_EQ(reloj_->llamadas(),
              (QStringList{u"openMega 3 0 R112307.txt"_s, u"readMega 7 1"_s, u"closeMega"_s}));
    // The release is on 13/05/24, so days 13 and 14 become race days 1 and 2. The chip is a blank
    // because the race file has none.
    EXPECT_EQ(filas(), (QList<QStringList>{
                           {u"1"_s, u"Esp"_s, u"09-00012"_s, u" "_s, u"14:05:30"_s, u"1"_s, {}, {}},
                           {u"2"_s,
                            u"Esp"_s,
                            u"09-00014"_s,
                            u" "_s,
                            u"08:00:00"_s,
                            u"2"_s,
                            {},
                            u"No Censado"_s}}));
    EXPECT_EQ(w.Label59->text(), u"Enceste : 12/05/24"_s);
    EXPECT_EQ(w.Label60->text(), u"Cierre : 14/05/24"_s);
    EXPECT_EQ(w.Label66->text(), u"Palomas Encestadas : 18"_s);
    EXPECT_EQ(w.Label35->text(), u"2 Palomas Leidas"_s);
    // The basketed count comes from the file's header, not from the two rows listed.
    EXPECT_EQ(datos_.palenv, u"18"_s);
    EXPECT_TRUE(w.Command7->isEnabled());
    EXPECT_TRUE(w.ListView4->hasFocus());
    // The transferred file does not stay in the program folder; it ends up under the race's own
    // folder.
    EXPECT_FALSE(QFile::exists(programFolder() + u"/R112307.txt"_s));
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Mega/R1/R112307.txt"_s));
    // The clock context keeps the member's licence.
    EXPECT_EQ(state().reloj.LicenciaReloj, u"100"_s);

    // Cleared so that the check after storing shows that storing sets the count again.
    datos_.palenv.clear();
    grabar(w);
    // Ring block ES0900012 is the member's ring 09-12: its row is rewritten.
    EXPECT_EQ(col(u"09-12"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
    // Flying time in minutes: from 07:00 to 14:05:30 is 7 hours, 5 minutes and 30 seconds, or
    // 425.5.
    EXPECT_NEAR(col(u"09-12"_s, u"tireal"_s).toDouble(), 425.5, 1e-9);
    EXPECT_EQ(col(u"09-12"_s, u"apertura"_s).toString(), u"Si"_s);
    // The reading has no chip, race number or basket, so the row keeps the ones it had. The new
    // row for 09-14 gets a blank chip and a null race number.
    EXPECT_EQ(col(u"09-12"_s, u"rosor"_s).toString(), u"OLD"_s);
    EXPECT_EQ(col(u"09-12"_s, u"carrera"_s).toString(), u"09"_s);
    EXPECT_EQ(col(u"09-12"_s, u"cesta"_s).toString(), u"4"_s);
    EXPECT_EQ(col(u"09-14"_s, u"apertura"_s).toString(), u"Si"_s);
    EXPECT_EQ(col(u"09-14"_s, u"rosor"_s).toString(), u" "_s);
    EXPECT_TRUE(col(u"09-14"_s, u"carrera"_s).isNull());
    // The count is written to both rows, the one rewritten and the one added.
    for (const QString& a : {u"09-12"_s, u"09-14"_s}) {
        EXPECT_EQ(col(a, u"palenv"_s).toInt(), 18) << a.toStdString();
    }
    EXPECT_EQ(datos_.palenv, u"18"_s);
    EXPECT_EQ(w.Label36->text(), u"Palomas Grabadas: 2"_s);
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PestanaMega, FailedReadingsAreLoggedOneLineEach) {
    LReloja1& w = abrir(Modo::Comprobar);
    EXPECT_FALSE(w.Caja->isVisible());
    carrera(w, u"ab"_s);
    // "ab" is no race number, so the reading fails with error 13 before the clock is called. The
    // second round shows that the log is added to and not replaced.
    for (int vez = 1; vez <= 2; ++vez) {
        dialogs().expectMessage(kPonerReloj);
        pulsar(w.Command6);
        EXPECT_EQ(w.Caja->toPlainText().count(u" Error: 13 . "_s), vez);
    }
    EXPECT_TRUE(w.Caja->isVisible());
    EXPECT_TRUE(reloj_->llamadas().isEmpty());
    // The clock does not hold race 9: a message, and the log stays as it was.
    carrera(w, u"9"_s);
    // The prompt to connect the clock comes before the failure message, so it is queued first.
    dialogs().expectMessage(kPonerReloj);
    dialogs().expectMessage(u"Error al abrir la comunicación con el reloj"_s).title(QString());
    pulsar(w.Command6);
    EXPECT_EQ(w.Caja->toPlainText().count(u"Error:"_s), 2);
    EXPECT_EQ(w.ListView4->rowCount(), 0);
    EXPECT_FALSE(w.Command7->isEnabled());
}

TEST_F(PestanaMega, AnotherMembersClockListsNothing) {
    // Writes over the file from `SetUp` at the same path, before the window is opened.
    escribirCarrera(u"555"_s);
    LReloja1& w = abrir(Modo::Comprobar);
    carrera(w, u"7"_s);
    dialogs().expectMessage(kPonerReloj);
    dialogs().expectMessage(u"El Reloj no es de ese socio,Pon el correcto"_s).title(QString());
    pulsar(w.Command6);
    EXPECT_EQ(w.ListView4->rowCount(), 0);
    EXPECT_FALSE(w.Command7->isEnabled());
    // The header is still shown, although no pigeon is listed and the basketed count is not passed
    // on.
    EXPECT_EQ(w.Label58->text(), u"Licencia: 555GARCIA          "_s);
    EXPECT_EQ(datos_.palenv, u"sin tocar"_s);
    // The transferred file leaves the program folder after a refusal too.
    EXPECT_FALSE(QFile::exists(programFolder() + u"/R112307.txt"_s));
}

TEST_F(PestanaMega, TheBasketingFileOfTheClubsFolderWhileBasketing) {
    state().dbReloj.execute(u"insert into relmega (mclub, rutam) values ('0001', 'C:\\MEGA\\')"_s);
    const QString carpeta = programFolder() + u"/unidades/C/MEGA/R1"_s;
    ASSERT_TRUE(QDir().mkpath(carpeta));
    escribir(carpeta + u"/ER10012307.Txt"_s, archivoPrograma(u"12.05.24"_s, false));
    LReloja1& w = abrir(Modo::Encestar);
    carrera(w, u"7"_s);
    // No prompt to connect the clock is queued: while basketing the file is read directly, and the
    // clock gets no call.
    pulsar(w.Command6);
    EXPECT_TRUE(reloj_->llamadas().isEmpty());
    EXPECT_EQ(
        filas(),
        (QList<QStringList>{
            {u"1"_s, u"Esp"_s, u"09-00012"_s, u"CHIPA"_s, {}, {}, u"07"_s, {}},
            {u"2"_s, u"Esp"_s, u"09-00020"_s, u"CHIPB"_s, {}, {}, u"07"_s, u"No Censado"_s}}));
    // The file's count of 25 and the number of rows listed, 2, are shown in separate labels.
    EXPECT_EQ(w.Label60->text(), u"Palomas Encestadas: 25"_s);
    EXPECT_EQ(w.Label35->text(), u"2 Palomas Encestadas"_s);
    grabar(w);
    EXPECT_EQ(datos_.palenv, u"25"_s);
    EXPECT_EQ(col(u"09-12"_s, u"palenv"_s).toInt(), 25);
    // Basketing resets the opening of an existing row, here X, to an empty text, while a new row
    // starts with "No".
    EXPECT_EQ(col(u"09-12"_s, u"apertura"_s).toString(), u""_s);
    // The chip is replaced by the one in the file, but the race number stays 09 although the file
    // is for race 07.
    EXPECT_EQ(col(u"09-12"_s, u"rosor"_s).toString(), u"CHIPA"_s);
    EXPECT_EQ(col(u"09-12"_s, u"carrera"_s).toString(), u"09"_s);
    EXPECT_EQ(col(u"09-20"_s, u"apertura"_s).toString(), u"No"_s);
    EXPECT_EQ(col(u"09-20"_s, u"cesta"_s).toString(), u"0"_s);
    EXPECT_EQ(col(u"09-20"_s, u"palenv"_s).toInt(), 25);
    EXPECT_FALSE(w.isVisible());
}

// With no row in `relmega` there is no club folder, and the file is looked for by name in the
// program folder.
TEST_F(PestanaMega, WithoutTheClubsFolderTheBareNameInTheProgramFolder) {
    LReloja1& w = abrir(Modo::Encestar);
    carrera(w, u"7"_s);
    dialogs()
        .expectMessage(u"Archivo no encontrado: "_s + programFolder() + u"/ER10012307.Txt"_s)
        .title(u"Aviso"_s);
    pulsar(w.Command6);
    // A missing file empties the race box, so the number has to be typed again before the next
    // attempt.
    EXPECT_TRUE(w.Text6->text().isEmpty());
    EXPECT_FALSE(w.Command7->isEnabled());

    escribir(programFolder() + u"/ER10012307.Txt"_s, archivoPrograma(u"12.05.24"_s, false));
    carrera(w, u"7"_s);
    pulsar(w.Command6);
    EXPECT_EQ(w.ListView4->rowCount(), 2);
}

TEST_F(PestanaMega, ChosenFiles) {
    const QString c = programFolder() + u"/cR10012307.Txt"_s;
    escribir(c, archivoPrograma(u"12.05.24"_s, true));
    LReloja1& w = abrir(Modo::Comprobar);
    // Option1 switches clocking from the clock itself to a file chosen in a dialog.
    pulsar(w.Option1);
    ASSERT_TRUE(w.Option1->isChecked());
    carrera(w, u"7"_s);
    // Cancelled before any file: nothing to read.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    dialogs().expectMessage(u"Archivo no encontrado: no se ha elegido ningún archivo"_s);
    pulsar(w.Command6);
    EXPECT_TRUE(w.Text6->text().isEmpty());

    // A name with a small c is a basketing file: no times. Read twice, listed twice.
    carrera(w, u"7"_s);
    for (int vez = 1; vez <= 2; ++vez) {
        dialogs().expectOpenFile(u"Abrir"_s, c);
        pulsar(w.Command6);
        ASSERT_EQ(w.ListView4->rowCount(), 2 * vez);
    }
    EXPECT_TRUE(w.ListView4->row(0)->text(4).isEmpty());
    EXPECT_EQ(w.Label61->text(), u"cR10012307.Txt"_s);
    EXPECT_TRUE(w.Command7->isEnabled());

    // Cancelled after a file: nothing more is read.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    // No message is queued, so after an earlier file Cancel has to pass silently and leave the
    // four rows.
    pulsar(w.Command6);
    EXPECT_EQ(w.ListView4->rowCount(), 4);

    // A name without a race number, or another race's.
    for (const QString& nombre : {u"/R1.Txt"_s, u"/CR10012308.Txt"_s}) {
        // The contents are good in both files, so it is the name that keeps them out. The user
        // answers Yes and still nothing is added.
        escribir(programFolder() + nombre, archivoPrograma(u"12.05.24"_s, true));
        dialogs().expectOpenFile(u"Abrir"_s, programFolder() + nombre);
        dialogs()
            .expectMessage(u"La Carrera no coincide"_s, ui::Answer::Yes)
            .title(u"Atención"_s)
            .buttons(ui::Buttons::YesNo);
        pulsar(w.Command6);
        EXPECT_EQ(w.ListView4->rowCount(), 4);
    }

    // A clocking file of another basketing date is listed when the user says so.
    const QString otro = programFolder() + u"/CR10012307.Txt"_s;
    escribir(otro, archivoPrograma(u"11.05.24"_s, true));
    carrera(w, u"7"_s);
    // Two rows at the end, not four, show that No listed nothing; two and not six, that the rows
    // of the earlier files are gone.
    for (const ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
        dialogs().expectOpenFile(u"Abrir"_s, otro);
        dialogs()
            .expectMessage(u"La Fecha de Enceste del Archivo es distinta al Concurso que quiere "
                           u"Leer,¿Desea Leerlo?"_s,
                           a)
            .title(u"Atención"_s);
        pulsar(w.Command6);
    }
    ASSERT_EQ(w.ListView4->rowCount(), 2);
    EXPECT_EQ(w.ListView4->row(0)->text(4), u"14:05:30"_s);
    // Day 13 is the release day, so the race day is 1.
    EXPECT_EQ(w.ListView4->row(0)->text(5), u"1"_s);
}

// Accepting the first question lists a file of another date, but storing compares the dates again
// and refuses. The file writes 12.05.24 and the race 12/05/24, which is the same date; a different
// day or year is not.
TEST_F(PestanaMega, TheBasketingDatesMustBeTheSameDate) {
    escribir(programFolder() + u"/CR10012307.Txt"_s, archivoPrograma(u"12.05.24"_s, true));
    const struct {
        QString text29;
        bool grabada;
    } casos[] = {{u"12/05/24"_s, true}, {u"13/05/24"_s, false}, {u"12/05/23"_s, false}};
    for (const auto& c : casos) {
        // Removes what the previous case stored and keeps the row from `SetUp`, so the count
        // starts at 1 each time.
        state().dbPal.execute(u"delete from coldeta where anilla <> '09-12'"_s);
        datos_.enceste = c.text29;
        datos_.palenv = u"sin tocar"_s;
        LReloja1& w = abrir(Modo::Comprobar);
        pulsar(w.Option1);
        carrera(w, u"7"_s);
        dialogs().expectOpenFile(u"Abrir"_s, programFolder() + u"/CR10012307.Txt"_s);
        if (!c.grabada) {
            dialogs().expectMessage(u"La Fecha de Enceste del Archivo es distinta al Concurso "
                                    u"que quiere Leer,¿Desea Leerlo?"_s,
                                    ui::Answer::Yes);
        }
        pulsar(w.Command6);
        ASSERT_EQ(w.ListView4->rowCount(), 2);
        dialogs().expectMessage(kPregunta, ui::Answer::Yes);
        if (!c.grabada) {
            dialogs().expectMessage(kFechaDistinta).title(u"Aviso"_s).icon(ui::Icon::Information);
        }
        pulsar(w.Command7);
        EXPECT_EQ(filasCarrera(), c.grabada ? 2 : 1) << c.text29.toStdString();
        // After a program file its count, also while clocking.
        EXPECT_EQ(datos_.palenv, c.grabada ? u"25"_s : u"sin tocar"_s);
        // The window closes after the refusal too.
        EXPECT_FALSE(w.isVisible());
        // `palsocs` is not reset between cases, so it equals the case's position plus one: 1, 2,
        // 3. The window calls it whether or not the reading was stored.
        EXPECT_EQ(datos_.palsocs, static_cast<int>(&c - casos) + 1);
    }
}

} // namespace

// The season held by another copy of the program as the reading is stored:
// nothing is stored, the window stays with the reading, and "Grabar" stores
// it once the file is free.
TEST_F(PestanaMega, AReadingRefusedByABusySeasonIsStoredOnceTheFileIsFree) {
    LReloja1& w = abrir(Modo::Comprobar);
    carrera(w, u"7"_s);
    dialogs().expectMessage(kPonerReloj);
    pulsar(w.Command6);
    ASSERT_EQ(w.ListView4->rowCount(), 2);
    // Kept to show that the refused storing leaves the list exactly as it was read.
    const QList<QStringList> leidas = filas();
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    // The button is pressed inside the helper, which gets the season's file and the press as a
    // lambda. The question comes before the refusal, so it is queued first.
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s, [&] { pulsar(w.Command7); });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(filas(), leidas);
    EXPECT_TRUE(w.Command7->isEnabled());
    // A null value, not the "<no row>" marker: the member's row is still there and no time has
    // been written to it.
    EXPECT_EQ(col(u"09-12"_s, u"comprobacion"_s), QVariant());
    // Unlike the refusal over differing dates, this one neither calls `palsoc` nor closes the
    // window.
    EXPECT_EQ(datos_.palsocs, 0);
    // Stores the rows still in the list; the clock is not read a second time.
    grabar(w);
    EXPECT_EQ(col(u"09-12"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
    EXPECT_EQ(w.Label36->text(), u"Palomas Grabadas: 2"_s);
    EXPECT_FALSE(w.isVisible());
}
