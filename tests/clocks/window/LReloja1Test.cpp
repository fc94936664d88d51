/*
 * Tests the clock reading window tab by tab, from the boxes filled on choosing a tab to the
 * reading, chooser or program that a button starts. The window stands on fakes for the race data
 * window, the serial ports and the Benzing library, and on recorded dialogs, windows and
 * processes. SetUp prepares the season and the clock context, abrir builds the window, and tests
 * then change the state or the fake boxes and act on the window again to make it read them.
 * Expected messages and choosers are queued before the click that raises them, and TearDown checks
 * that none is left over.
 */
#include "clocks/window/LReloja1.h"

#include "app/schema/Catalogue.h"
#include "core/InstallSettings.h"
#include "platform/serial/PortProbe.h"
#include "platform/ui/ListView.h"
#include "races/entry/DatosConcur.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;
using relojes::LReloja1;
using relojes::Pestana;

namespace {

// The race data window under the clock window: its boxes as a test sets
// them, and what the clock window asks of it.
class DatosFalsos final : public entrada::EnlaceReloj {
public:
    // Handed out by value at each cajasReloj call, so a test changes a box here and then chooses a
    // tab or leaves a box for the window to see it.
    entrada::CajasReloj cajas;
    // Counts of the calls back into the race data window, compared after Salir and after a plain
    // close.
    int palsocs = 0;
    int habilitados = 0;
    entrada::CajasReloj cajasReloj() const override { return cajas; }
    entrada::MarcoSocio marcoSocio() const override { return {}; }
    void ponerPalenv(const QString&) override {}
    void palsoc() override { ++palsocs; }
    void habilitarTrasLectura() override { ++habilitados; }
};

// Reports exactly the ports it was given as present, so the port list does not depend on the
// machine that runs the tests.
class Sonda final : public serial::PortProbe {
public:
    explicit Sonda(QSet<int> puertos) : puertos_(std::move(puertos)) {}
    bool isPresent(int n) const override { return puertos_.contains(n); }

private:
    QSet<int> puertos_;
};

// A library that records the ports asked and answers with `estado`.
class BenzingFalso final : public vendor::BenzingLibrary {
public:
    QList<int> puertos;
    // Status returned by get_system_data; a test sets it before it clicks the reading button.
    int estado = 0;
    vendor::RespuestaBenzing get_system_data(int p) override {
        // The port is noted whatever the status will be, so a refused port still counts as asked.
        puertos << p;
        return {QByteArray(vendor::kBenzingSistema, ' '), estado};
    }
    // The other requests answer with an empty buffer and status 1 and record nothing, so puertos
    // holds system data requests only.
    vendor::RespuestaBenzing get_evaluation_task(int) override { return {{}, 1}; }
    vendor::RespuestaBenzing get_evaluation_data(int) override { return {{}, 1}; }
    vendor::RespuestaBenzing get_pigeon_stock_task(int) override { return {{}, 1}; }
    vendor::RespuestaBenzing get_pigeon_stock(int) override { return {{}, 1}; }
};

// A program that is there but does not start.
class ArranqueFallido final : public sys::ProcessLauncher {
public:
    bool startDetached(const QString&, const QStringList&, const QString&) override {
        return false;
    }
    std::optional<int> run(const QString&, const QStringList&, const QString&) override {
        return std::nullopt;
    }
    // True for any path, so the window gets past its check that the program is there and reaches
    // startDetached, whose false leads to the message about a failed start.
    bool exists(const QString&) const override { return true; }
    bool openDocument(const QString&) override { return false; }
};

// Creates the database at ruta and gives it the tables of the catalogue file. EXPECT is used
// because ASSERT returns without a value and cannot stand in a function that returns the database;
// a failure is reported with its text and the function goes on.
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

// Member 100 (clock licence 123, a Bricon S) of club 0001 in the regional race R1.
class VentanaReloj : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.processes = &processes();
        state().services.clock = &clock();
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30))"_s);
        configurar(u"Ustrava"_s);
        // Club 0001 has a number at the service and 0002 has an empty one, so a test switches
        // between a complete and an incomplete account through ClubReloj alone.
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, nclubtop) values ('0001', 'LA PALOMA', '77')"_s);
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, nclubtop) values ('0002', 'EL VUELO', '')"_s);
        // The clock context that the window reads. Its licence is 100 while box Text20 below holds
        // 123, so a test can tell which of the two a label was built from.
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.NombreSocioReloj = u"GARCIA LOPEZ, ANTONIO"_s;
        r.ConcursoReloj = u"R1"_s;
        r.NombreConcursoReloj = u"TALAVERA"_s;
        r.ClubReloj = u"0001"_s;
        r.ClaseConcursoReloj = u"R"_s;
        // Make and model stand in small letters. The model still resolves to Speedy, but Command10
        // opens the serial reader for the make in capitals and a file chooser for this one, so
        // changing the value changes the path a test takes.
        r.MarcaReloj = u"bricon"_s;
        r.ModeloReloj = u"s"_s;
        state().UsuarioWeb = u"pepe"_s;
        state().ClaveWeb = u"s3cr3t"_s;
        datos_.cajas.Text8 = u"Regional"_s;
        datos_.cajas.Text2_8 = u"11/05/26"_s;
        datos_.cajas.Text5 = u"0001"_s;
        datos_.cajas.Text20 = u"123"_s;
        datos_.cajas.modo = entrada::Modo::Encestar;
    }
    void TearDown() override {
        // The window goes while datos_ and the fake services still exist, and before the checks,
        // so a message raised on the way out would still count.
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Leaves exactly one config row and reopens rsConfig on it. The year stays 2026 and only the
    // region changes; an open window shows the effect when a tab is chosen again.
    void configurar(const QString& comunidad) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(u"insert into config values ('2026', ?)"_s, {comunidad});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    // Builds and shows a window with the given ports present, port 1 by default. A second call
    // constructs the new window before the previous one is destroyed, and references from the
    // earlier call are then no longer valid.
    LReloja1& abrir(QSet<int> puertos = {1}) {
        auto b = std::make_unique<BenzingFalso>();
        // The plain pointer is taken before the move, since the window then owns the library. It
        // is valid only as long as that window lives.
        benzing_ = b.get();
        ventana_ = std::make_unique<LReloja1>(
            state(), &datos_, std::make_unique<Sonda>(std::move(puertos)), std::move(b));
        ventana_->show();
        // Several tests compare QApplication::focusWidget, which is null while no window of the
        // program is active.
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        return *ventana_;
    }
    template <class T> T* control(const QString& n) {
        return testenv::findControl<T>(ventana_.get(), n);
    }
    QLineEdit* caja(const QString& n) { return control<QLineEdit>(n); }
    QString texto(const QString& n) { return caja(n)->text(); }
    QString etiqueta(const QString& n) { return control<QLabel>(n)->text(); }
    bool activo(const QString& n) { return control<QPushButton>(n)->isEnabled(); }
    // Types `t` into box `n` and leaves it by Tab.
    void escribir(const QString& n, const QString& t) {
        QLineEdit* c = caja(n);
        // The order matters. Focus comes before the text because entering a box can rewrite it, as
        // Text9 goes back to 1, and setText then replaces that value. Moving the focus on to
        // Command3, which is enabled from the start, is what makes the window treat the box as
        // left.
        c->setFocus(Qt::TabFocusReason);
        c->setText(t);
        control<QPushButton>(u"Command3"_s)->setFocus(Qt::TabFocusReason);
    }

    // Declared before ventana_ because the window works through a pointer to it; members are
    // destroyed in reverse order, so the window goes first.
    DatosFalsos datos_;
    BenzingFalso* benzing_ = nullptr;
    std::unique_ptr<LReloja1> ventana_;
};

TEST_F(VentanaReloj, OpensOnTheIntroductionWithNoSetUpRun) {
    LReloja1& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Lectura de los Relojes Automaticos"_s);
    EXPECT_EQ(w.pestana(), Pestana::Introduccion);
    EXPECT_EQ(control<QTabBar>(u"TabStrip1"_s)->count(), 8);
    EXPECT_EQ(control<QTabBar>(u"TabStrip1"_s)->tabText(4), u"&Mega "_s);
    EXPECT_TRUE(w.Frame1[0]->isVisible());
    EXPECT_TRUE(etiqueta(u"Label13"_s).isEmpty());
    EXPECT_TRUE(etiqueta(u"Label27"_s).isEmpty());
    // Only the Benzing reading, the Topigeon request and the exit start enabled.
    QStringList encendidos;
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        // Visibility is not asked, so Command14 is in the list although it is hidden on this tab.
        if (b->isEnabled() && b->objectName().startsWith(u"Command"_s)) {
            encendidos << b->objectName();
        }
    }
    // The order is that of text and not of numbers: Command14 and Command15 come before Command2.
    encendidos.sort();
    EXPECT_EQ(encendidos,
              (QStringList{u"Command14"_s, u"Command15"_s, u"Command2"_s, u"Command3"_s}));
    EXPECT_FALSE(w.Command14->isVisible());
    EXPECT_TRUE(control<QRadioButton>(u"Option6"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"Option19"_s)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(u"Option22"_s)->isEnabled());
}

TEST_F(VentanaReloj, TipesRouteByUnitAndTheClubCheck) {
    // The empty rutat is what gives route A with the unit selected at opening. Option5 selects the
    // other unit, whose route is A: with or without a folder.
    state().dbReloj.execute(u"insert into reltipe (tclub, region, ta, club, rutat) "
                            u"values ('0001', 'CEN', '01', '07', '')"_s);
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Tipes);
    EXPECT_EQ(etiqueta(u"Label13"_s), u"LEER RELOJ TIPES CON LICENCIA : 100"_s);
    EXPECT_EQ(texto(u"Text11"_s), u"LA PALOMA"_s);
    EXPECT_EQ(texto(u"Text16"_s), u"CEN"_s);
    EXPECT_EQ(texto(u"Text18"_s), u"07"_s);
    EXPECT_EQ(texto(u"Text19"_s), u"A"_s);
    // A regional race: the race count box takes the focus.
    EXPECT_EQ(QApplication::focusWidget(), caja(u"Text9"_s));
    control<QRadioButton>(u"Option5"_s)->click();
    EXPECT_EQ(texto(u"Text19"_s), u"A:"_s);
    // Choosing the tab again keeps the unit of Option5, and the region box is then left empty
    // although the row still exists.
    w.elegirPestana(Pestana::Tipes);
    EXPECT_TRUE(texto(u"Text16"_s).isEmpty());
    EXPECT_EQ(texto(u"Text19"_s), u"A:"_s);

    // The club check works on the window's club: without Tipes settings...
    state().dbReloj.execute(u"delete from reltipe"_s);
    // With the row gone, leaving Text10 raises the message, empties the box and brings the focus
    // back to it. Text11 keeps the club name it already had.
    dialogs().expectMessage(u"No hay condiciones Grabadas"_s).title(u"Aviso"_s);
    escribir(u"Text10"_s, u"0001"_s);
    EXPECT_TRUE(texto(u"Text10"_s).isEmpty());
    EXPECT_EQ(texto(u"Text11"_s), u"LA PALOMA"_s);
    EXPECT_EQ(QApplication::focusWidget(), caja(u"Text10"_s));
    // ...and a club that is not in the season.
    state().reloj.ClubReloj = u"0009"_s;
    dialogs().expectMessage(u"Club Inexistente"_s).title(u"aviso"_s).icon(ui::Icon::Information);
    // Code 0009 has no row in club, so the message is a different one, and the box is emptied as
    // before.
    escribir(u"Text10"_s, u"0009"_s);
    EXPECT_TRUE(texto(u"Text10"_s).isEmpty());
}

TEST_F(VentanaReloj, TipesRaceCodesTakeTheirFormOnlyUpToTheCount) {
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Tipes);
    // Entering Text9 sets it to 1 and escribir writes the 2 after that, so the count in force is
    // 2.
    escribir(u"Text9"_s, u"2"_s);
    // With a count of 2, leaving Text12 keeps 5 as typed and Command1 stays disabled; leaving
    // Text13 turns 6 into 06 and enables the button.
    escribir(u"Text12"_s, u"5"_s);
    EXPECT_EQ(texto(u"Text12"_s), u"5"_s);
    EXPECT_FALSE(activo(u"Command1"_s));
    escribir(u"Text13"_s, u"6"_s);
    EXPECT_EQ(texto(u"Text13"_s), u"06"_s);
    EXPECT_TRUE(activo(u"Command1"_s));
    // Entering the count always sets it back to one.
    caja(u"Text9"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(texto(u"Text9"_s), u"1"_s);
}

TEST_F(VentanaReloj, BenzingDesignationAndRaceBoxes) {
    // Region and race kind together decide Check2: Brezalia with Regional shows it enabled,
    // Brezalia with Nacional shows it disabled, and Ustrava hides it.
    configurar(u"Brezalia"_s);
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Benzing);
    EXPECT_TRUE(w.Check2->isVisible());
    EXPECT_TRUE(w.Check2->isEnabled());
    EXPECT_EQ(etiqueta(u"Label28"_s), u"Club  : LA PALOMA"_s);
    EXPECT_FALSE(caja(u"Text20"_s)->isVisible()); // not a national race
    // Takes effect at the elegirPestana that follows, which reads the boxes afresh.
    datos_.cajas.Text8 = u"Nacional"_s;
    w.elegirPestana(Pestana::Benzing);
    EXPECT_TRUE(w.Check2->isVisible());
    EXPECT_FALSE(w.Check2->isEnabled());
    EXPECT_TRUE(caja(u"Text20"_s)->isVisible());
    configurar(u"Ustrava"_s);
    w.elegirPestana(Pestana::Benzing);
    EXPECT_FALSE(w.Check2->isVisible());

    // The first box enables and disables the reading; the others only enable it.
    EXPECT_FALSE(activo(u"Command2"_s));
    escribir(u"Text2"_s, u"7"_s);
    EXPECT_EQ(texto(u"Text2"_s), u"07"_s);
    EXPECT_TRUE(activo(u"Command2"_s));
    escribir(u"Text1"_s, QString());
    EXPECT_TRUE(activo(u"Command2"_s));
    escribir(u"Text2"_s, QString());
    EXPECT_FALSE(activo(u"Command2"_s));
    // "Arc Live" locks the first box on "01"; "Reloj" unlocks it.
    control<QRadioButton>(u"Option15"_s)->click();
    EXPECT_EQ(texto(u"Text2"_s), u"01"_s);
    EXPECT_TRUE(caja(u"Text2"_s)->isReadOnly());
    EXPECT_FALSE(caja(u"Text1"_s)->isVisible());
    EXPECT_EQ(w.Command2->text(), u"L Reloj Live"_s);
    // No Live file has been chosen, so the click ends in this message and not in a reading.
    dialogs().expectMessage(u"Selecione un Archivo del Bencing Live"_s).title(u"Aviso"_s);
    w.Command2->click();
    control<QRadioButton>(u"Option9"_s)->click();
    EXPECT_FALSE(caja(u"Text2"_s)->isReadOnly());
    EXPECT_TRUE(caja(u"Text1"_s)->isVisible());
}

// The port asked of the library comes from the text of Combo2. The race number in Text2 only
// enables the button, and the list starts on port 1 because the port table is empty.
TEST_F(VentanaReloj, TheBenzingClockOnAPortThatIsNotEnabled) {
    LReloja1& w = abrir({1, 3});
    w.elegirPestana(Pestana::Benzing);
    escribir(u"Text2"_s, u"1"_s);
    benzing_->estado = vendor::kBenzingPuertoNoHabilitado;
    dialogs().expectMessage(u"El Puerto no está Habilitado "_s).title(u"Aviso"_s);
    w.Command2->click();
    EXPECT_EQ(benzing_->puertos, (QList<int>{1}));
    // The Deroru tab hides the port list for good; the reading still takes
    // its port from it.
    w.elegirPestana(Pestana::Deroru);
    EXPECT_FALSE(w.Combo2->isVisible());
    EXPECT_TRUE(etiqueta(u"Label77"_s).isEmpty());
    // The date 11/05/26 in box Text2_8 is shown as day and month with a dot.
    EXPECT_EQ(texto(u"suelta"_s), u"11.05"_s);
    EXPECT_EQ(w.Combo_Porto->currentText(), u"1"_s);
    // Combo2 is editable, so a port can be put into it as text even while it is hidden. The next
    // request is therefore for port 3, and the recorded list becomes 1, 3.
    w.Combo2->setEditText(u"3"_s);
    w.elegirPestana(Pestana::Benzing);
    EXPECT_FALSE(w.Combo2->isVisible());
    // Choosing the tab can leave Command2 disabled, and click() on a disabled button does nothing,
    // so the race number is typed once more.
    escribir(u"Text2"_s, u"1"_s);
    benzing_->estado = 0;
    w.Command2->click();
    EXPECT_EQ(benzing_->puertos, (QList<int>{1, 3}));
    // A port text that is no number asks nothing of the library.
    w.Combo2->setEditText(QString());
    dialogs().expectMessage(u"El Puerto no está Habilitado "_s);
    w.Command2->click();
    EXPECT_EQ(benzing_->puertos.size(), 2);
}

TEST_F(VentanaReloj, DeroruReadingFollowsItsRaceBoxes) {
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Deroru);
    escribir(u"Text3"_s, u"5"_s);
    EXPECT_EQ(texto(u"Text3"_s), u"05"_s);
    // An empty Text4 does not undo what Text3 enabled. The button is expected to be off once both
    // boxes have been left empty.
    escribir(u"Text4"_s, QString());
    EXPECT_TRUE(activo(u"Command8"_s));
    escribir(u"Text3"_s, QString());
    escribir(u"Text4"_s, QString());
    EXPECT_FALSE(activo(u"Command8"_s));
    // Reading from a file uses the same button: Option12 changes its caption and brings up Frame8.
    control<QRadioButton>(u"Option12"_s)->click();
    EXPECT_EQ(w.Command8->text(), u"Leer Archivo"_s);
    EXPECT_TRUE(control<QWidget>(u"Frame8"_s)->isVisible());
}

TEST_F(VentanaReloj, MegaFileLabelTakesTheClockLicenceAndTheMemberKeepsHis) {
    state().dbReloj.execute(u"insert into relmega (mclub, rutam) values ('0001', 'C:\\MEGA\\')"_s);
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Mega);
    // Box Text20 holds 123, which is padded to five digits.
    EXPECT_EQ(w.wlicreloj, u"00123"_s);
    // E for the basketing mode, race R1 and licence 00123 join to ER100123. Leaving Text6 with 7
    // adds 07 and the extension, which gives the ER10012307.Txt expected further down.
    EXPECT_EQ(etiqueta(u"Label61"_s), u"Archivo : ER100123"_s);
    // The folder stored for the club is followed by the race code and a backslash.
    EXPECT_EQ(etiqueta(u"Label50"_s), u"Ruta : C:\\MEGA\\R1\\"_s);
    EXPECT_TRUE(w.Command14->isVisible());
    EXPECT_EQ(w.Command14->text(), u"Leer Reloj con MegaPPT"_s);
    escribir(u"Text6"_s, u"7"_s);
    EXPECT_EQ(etiqueta(u"Label61"_s), u"Archivo : ER10012307.Txt"_s);
    EXPECT_TRUE(activo(u"Command6"_s));
    // Checking arrivals: the letter "C"; an empty box still names the file.
    datos_.cajas.modo = entrada::Modo::Comprobar;
    // The new mode is seen as soon as Text6 is left, without choosing the tab again. With no race
    // number the extension follows the licence directly, and Command6 is disabled.
    escribir(u"Text6"_s, QString());
    EXPECT_EQ(etiqueta(u"Label61"_s), u"Archivo : CR100123.Txt"_s);
    EXPECT_FALSE(activo(u"Command6"_s));
    // The context keeps the member's licence.
    EXPECT_EQ(state().reloj.LicenciaReloj, u"100"_s);
    w.elegirPestana(Pestana::Tipes);
    EXPECT_EQ(etiqueta(u"Label13"_s), u"LEER RELOJ TIPES CON LICENCIA : 100"_s);
    EXPECT_FALSE(w.Command14->isVisible());
}

TEST_F(VentanaReloj, BriconModelFromSmallLettersAndItsOneCharacterBox) {
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Bricon);
    EXPECT_EQ(etiqueta(u"Label12"_s), u"bricon"_s);
    EXPECT_EQ(etiqueta(u"Label42"_s), u"Speedy"_s);
    // The box takes one character at most, so unlike the race boxes of other tabs its 3 is not
    // padded to 03 and enables Command10 as it stands.
    EXPECT_EQ(caja(u"Text22"_s)->maxLength(), 1);
    escribir(u"Text22"_s, u"3"_s);
    EXPECT_EQ(texto(u"Text22"_s), u"3"_s);
    EXPECT_TRUE(activo(u"Command10"_s));
    // A clock file chooser cancelled before any file: nothing is read.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    w.Command10->click();
    EXPECT_EQ(etiqueta(u"Label48"_s), u"Palomas Leidas : 0"_s);
    EXPECT_TRUE(w.dfichero.isEmpty());
    // A Bricon Speedy as the make is stored in capitals: its serial reader
    // opens instead of the chooser.
    state().reloj.MarcaReloj = u"BRICON"_s;
    w.elegirPestana(Pestana::Bricon);
    escribir(u"Text22"_s, u"3"_s);
    // No chooser is queued here: the click asks for the window named Bricon, and the single
    // recorded opening confirms it.
    windows().expectWindow(u"Bricon"_s);
    w.Command10->click();
    EXPECT_EQ(windows().openings().size(), 1);
}

TEST_F(VentanaReloj, TopigeonAccountAndRequest) {
    // Stored before the window opens; it becomes the start of the request text in Text30.
    state().settings().setText(Setting::DireccionWeb, u"https://servicio"_s);
    LReloja1& w = abrir();
    w.elegirPestana(Pestana::Topigeon);
    EXPECT_TRUE(control<QRadioButton>(u"Option25"_s)->isChecked()); // basketing
    EXPECT_EQ(texto(u"Text29"_s), u"2026"_s);
    // The number comes from nclubtop of club 0001.
    EXPECT_EQ(texto(u"Text34"_s), u"77"_s);
    EXPECT_EQ(QApplication::focusWidget(), caja(u"Text31"_s));
    // The blanks are trimmed on the way into the request, where raceno is 12. Option26 then
    // switches the text to get_race with raceyear.
    escribir(u"Text31"_s, u" 12 "_s);
    control<QRadioButton>(u"Option26"_s)->click();
    EXPECT_EQ(texto(u"Text30"_s), u"https://servicio/api/?act=get_race&raceno=12&raceyear=2026"
                                  u"&uname=pepe&ukey=******&clubno=77"_s);
    // The request text carries asterisks in place of ClaveWeb, and Text33 hides its content
    // through its echo mode.
    EXPECT_FALSE(texto(u"Text30"_s).contains(u"s3cr3t"_s));
    EXPECT_EQ(caja(u"Text33"_s)->echoMode(), QLineEdit::Password);
    // A club without its number at the service: the account is incomplete,
    // each time the tab is chosen, and the request asks for no workbook.
    state().reloj.ClubReloj = u"0002"_s;
    // Each expectation answers one message, so two choices of the tab and one click of Command15
    // need three of them.
    dialogs().expectMessage(u"El socio no tiene Autorizacion"_s).title(u"Aviso"_s);
    w.elegirPestana(Pestana::Topigeon);
    dialogs().expectMessage(u"El socio no tiene Autorizacion"_s);
    w.elegirPestana(Pestana::Topigeon);
    dialogs().expectMessage(u"El socio no tiene Autorizacion"_s);
    w.Command15->click();
}

TEST_F(VentanaReloj, PortsPresentAndTheStoredOne) {
    // A QSet has no order of its own, yet the list must come out ascending by number, with 3
    // before 12.
    LReloja1& w = abrir({1, 3, 12});
    QStringList items;
    for (int i = 0; i < w.Combo2->count(); ++i) {
        items << w.Combo2->itemText(i);
    }
    EXPECT_EQ(items, (QStringList{u"1"_s, u"3"_s, u"12"_s}));
    // An empty port table gets port 1.
    EXPECT_EQ(w.Combo2->currentText(), u"1"_s);
    w.Combo2->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand to have the window store port 3.
    emit w.Combo2->activated(1);
    // The window is gone before the table is read, so the 3 can come only from what was stored.
    ventana_.reset();
    db::Recordset rs = state().dbPuertos.openRecordset(u"select puerto from puertos"_s);
    EXPECT_EQ(rs.value(u"puerto"_s).toInt(), 3);
    // With no port present the stored one still shows.
    LReloja1& otra = abrir({});
    // The list has no items, but its edit text still carries the stored port, and a Benzing
    // reading takes its port from that text.
    EXPECT_EQ(otra.Combo2->count(), 0);
    EXPECT_EQ(otra.Combo2->currentText(), u"3"_s);
}

TEST_F(VentanaReloj, ChoosersFiltersAndACancel) {
    LReloja1& w = abrir();
    const QString ruta = datos() + u"CR1.D00"_s;
    // The radio button decides the file type: Option16 asks for D00 files and Option17 for pdf.
    // The filters are compared at the end, from the recorded dialogs.
    control<QRadioButton>(u"Option16"_s)->setChecked(true);
    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    EXPECT_TRUE(w.ArchivoAbrirL());
    EXPECT_EQ(w.dfichero, ruta);
    EXPECT_EQ(w.sfichero, u"CR1.D00"_s);
    control<QRadioButton>(u"Option17"_s)->setChecked(true);
    // An empty path stands for a cancelled chooser: the method returns false, and dfichero and
    // sfichero keep the file picked before.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    EXPECT_FALSE(w.ArchivoAbrirL());
    EXPECT_EQ(w.dfichero, ruta);
    EXPECT_EQ(w.sfichero, u"CR1.D00"_s);
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    EXPECT_FALSE(w.ArchivoAbrirX());
    const QList<ui::DialogRecord>& r = dialogs().records();
    // ASSERT, because the indexing below needs three records. The cancelled choosers are recorded
    // as well.
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].filter, u"Todos los archivos (*.D00)|*.D00"_s);
    EXPECT_EQ(r[1].filter, u"Todos los archivos (*.pdf)|*.pdf"_s);
    EXPECT_EQ(r[2].filter, u"Todos los archivos (*.xls)|*.xls"_s);
}

TEST_F(VentanaReloj, TheLauncherStartsTheVendorsProgramWithoutWaiting) {
    LReloja1& w = abrir();
    // TipesCom: a club without a path, or with an empty one, starts nothing
    // and says which setting is missing.
    w.elegirPestana(Pestana::TipesCom);
    EXPECT_EQ(w.Command14->text(), u"Acceso Directo a Tipescom"_s);
    const QString sinRuta =
        u"No hay ruta del programa TipesCom grabada para el club 0001 (tabla rtipec de Reloj.mdb)"_s;
    dialogs().expectMessage(sinRuta).title(u"Aviso"_s);
    w.Command14->click();
    state().dbReloj.execute(u"insert into rtipec (club, rutatc) values ('0001', ' ')"_s);
    dialogs().expectMessage(sinRuta);
    w.Command14->click();
    EXPECT_TRUE(processes().calls().isEmpty());
    // The path is now stored but no program is installed there, so the message changes from a
    // missing setting to a missing program.
    state().dbReloj.execute(u"update rtipec set rutatc = 'C:\\TipesCom\\Tipes.exe'"_s);
    dialogs()
        .expectMessage(u"No se encuentra el programa TipesCom: C:\\TipesCom\\Tipes.exe"_s)
        .title(u"Aviso"_s);
    w.Command14->click();
    // Drive C of a stored path is looked up under unidades/C of the program folder, so
    // C:\TipesCom\Tipes.exe becomes this file.
    const QString tipes = programFolder() + u"/unidades/C/TipesCom/Tipes.exe"_s;
    processes().install(tipes);
    w.Command14->click();
    // The earlier clicks started nothing, so this is the first call. ASSERT stops the test before
    // an empty list is indexed.
    ASSERT_EQ(processes().calls().size(), 1);
    EXPECT_EQ(processes().calls()[0].program, tipes);
    EXPECT_FALSE(processes().calls()[0].waited);
    // Mega: the program's fixed place, with no race number typed.
    w.elegirPestana(Pestana::Mega);
    dialogs().expectMessage(u"No se encuentra el programa MegaPPT: C:\\MegaPPT\\MegaPPT.exe"_s);
    w.Command14->click();
    processes().install(programFolder() + u"/unidades/C/MegaPPT/MegaPPT.exe"_s);
    w.Command14->click();
    ASSERT_EQ(processes().calls().size(), 2);
    // A program that does not start.
    ArranqueFallido fallido;
    // The window opened with the other launcher and still uses this one, so it must look up the
    // service at the click and not keep it from opening.
    state().services.processes = &fallido;
    dialogs()
        .expectMessage(u"No se ha podido iniciar el programa MegaPPT: C:\\MegaPPT\\MegaPPT.exe"_s)
        .title(u"Aviso"_s);
    w.Command14->click();
}

TEST_F(VentanaReloj, LeavingBySalirRelistsAndGivesTheButtonsBack) {
    LReloja1& w = abrir();
    w.Command3->click();
    EXPECT_EQ(datos_.habilitados, 1);
    EXPECT_FALSE(w.isVisible());
    // Closed otherwise, nothing of the race data window runs.
    LReloja1& otra = abrir();
    otra.close();
    EXPECT_EQ(datos_.habilitados, 1);
    // Neither way of leaving has called palsoc, with the boxes as SetUp fills them.
    EXPECT_EQ(datos_.palsocs, 0);
}

TEST_F(VentanaReloj, TheRaceDataWindowIsWhatItReads) {
    // Declared before the clock window, which works through a pointer to it, so it is destroyed
    // after it. The port probe and the library are left to the constructor's defaults.
    entrada::DatosConcur datosConcur(state());
    LReloja1 w(state(), &datosConcur);
    EXPECT_EQ(w.datos(), static_cast<entrada::EnlaceReloj*>(&datosConcur));
}

} // namespace
