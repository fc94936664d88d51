/*
 * Drives the menus Camptos14, Camptos10 and Camptos against test databases and checks the windows
 * they open, the controls they enable or show and the values they leave in the shared
 * ProgramState. The fixture lays out the databases and a config row, and stands a recording lambda
 * in for the update pass. A test sets installation, season and region first and then calls abrir,
 * since a menu takes them up while it is built. Camptos14 and Camptos10 start the pass from a
 * timer once shown, hence mostrarYEsperar; Camptos runs it during construction. Expected messages
 * and windows are registered before the step that raises them.
 */
#include "championships/menus/Camptos.h"
#include "championships/menus/Camptos10.h"
#include "championships/menus/Camptos14.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "core/VentanaPendiente.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace campeonatos::menus;
using testenv::findControl;

namespace {

// Shared by the fixture and the lambda from pase(): the lambda appends to hechas and hands
// fallidas back to the menu.
struct Pases {
    // One entry per pass run, in order, so its size counts the passes over every menu a test
    // opens.
    QList<Generacion> hechas;
    // Text the pass returns. Left empty it means that no race failed;
    // FailedRacesAreNamedOnceAfterTheEndSteps fills it and expects it as a message.
    QString fallidas;
};

// Holds one menu at a time in w_, over a state that outlives it. What a closed menu leaves in
// state() is therefore still there for the next one, and some tests depend on that.
class Menus : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        // The menu has to open Campna.mdb by itself; left open here, the isOpen checks after abrir
        // would prove nothing.
        state().campeonato.dbCampna.close();
        crearCampre();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        // The config table has a single row, which temporada and config update without a where
        // clause.
        config_ = db::Database::create(datos() + u"Config.mdb"_s);
        config_.execute(u"create table config (confano text(4), comunidad text(12), "
                        u"tcampto text(10), crcs text(1))"_s);
        // tcampto turns up in the window title ("Campeonatos Peninsular Año :2021"), and comunidad
        // decides the region: Kordia gives CodRegion "Kor".
        config_.execute(u"insert into config values ('2021', 'Kordia', 'Peninsular', 'N')"_s);
        // With c13 'N' and c14 'S' the regional scoring starts as "V"; the tabs test sets c13 to
        // 'S' and gets "P". Regsoc '0' together with crcs 'N' gives the regional class "A".
        state().dbPal.execute(u"insert into camptos (uvmf, c13, c14, unir, Regsoc) "
                              u"values ('S', 'N', 'S', false, '0')"_s);
        // Has to follow the insert: it updates the existing row and then opens rsConfig on it, and
        // on an empty table the update would change nothing.
        temporada(u"2021"_s);
    }
    // The menu goes first, so that anything its destruction raises has already reached the dialog
    // and window doubles when they are checked for leftovers.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Creates Campre.mdb with the tables of its JSON catalogue and no rows. The ASSERT macros
    // return from this helper only, so it must stay void.
    void crearCampre() {
        schema::Catalogue cat;
        QString error;
        ASSERT_TRUE(schema::loadCatalogue(
            schema::catalogueFolder(testenv::sourceDir()) + u"/Campre.json"_s, cat, error));
        db::Database campre = db::Database::create(datos() + u"Campre.mdb"_s);
        ASSERT_TRUE(schema::createTables(campre, cat, error)) << error.toStdString();
    }
    // Changes the season in both places the state keeps it: the config recordset and the two-digit
    // AnoTrabajo, "2021" giving "21". Call it before abrir.
    void temporada(const QString& confano) {
        config_.execute(u"update config set confano = ?"_s, {confano});
        state().rsConfig = config_.openRecordset(u"select * from config"_s);
        state().AnoTrabajo = confano.right(2);
    }
    // Sets one config column and reopens rsConfig, so that the next menu reads the new value.
    // columna goes into the SQL as it is and must be a column name; valor is bound as a parameter.
    void config(const QString& columna, const QString& valor) {
        config_.execute(u"update config set "_s + columna + u" = ?"_s, {valor});
        state().rsConfig = config_.openRecordset(u"select * from config"_s);
    }
    Pase pase() {
        return [this](ProgramState&, Generacion g, const std::function<void(int, int)>& p) {
            pases_.hechas << g;
            p(1, 3);
            return pases_.fallidas;
        };
    }
    // The new menu is built before the assignment destroys the one in w_. As destroying a menu
    // closes the work databases in the shared state, tests that open several call w_.reset()
    // first. The reference returned is valid until that reset.
    template <class M> M& abrir() {
        w_ = std::make_unique<M>(state(), nullptr, pase());
        return static_cast<M&>(*w_);
    }
    // Shows the menu and waits for the pass its timer starts.
    void mostrarYEsperar() {
        // Counted before showing, so that a second opening waits for its own pass and is not
        // satisfied by an earlier one. Callers check the end state straight afterwards, relying on
        // the menu finishing its end steps before control comes back here.
        const qsizetype antes = pases_.hechas.size();
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QTRY_VERIFY_WITH_TIMEOUT(pases_.hechas.size() > antes, 10000);
    }
    template <class T = QWidget> T* c(const QString& n) { return findControl<T>(w_.get(), n); }
    // isEnabled is also false when a parent of the button is disabled, so this tells whether it
    // can be pressed, not just its own flag.
    bool activo(const QString& n) { return c<QPushButton>(n)->isEnabled(); }
    // Visibility relative to the menu, which gives an answer even before the menu itself has been
    // shown.
    bool visto(const QString& n) { return c(n)->isVisibleTo(w_.get()); }
    QString delante() { return c<QStackedWidget>(u"Paginas"_s)->currentWidget()->objectName(); }

    db::Database config_;
    Pases pases_;
    std::unique_ptr<VentanaMenu> w_;
};

// Only coldeta is emptied, so the races in concurso remain. Before showing, the notice is up and
// the buttons are off; after the pass the notice gives way to the regional page.
TEST_F(Menus, AClubOfKorWithRacesButNoResultsRunsThePassAndEndsOnTheRegionalPage) {
    state().TipoInstalacion = core::Instalacion::Club;
    state().dbPal.execute(u"delete from coldeta"_s);
    auto& w = abrir<Camptos14>();
    EXPECT_EQ(w.windowTitle(), u"Campeonatos Peninsular Año :2021"_s);
    EXPECT_TRUE(visto(u"Frame3"_s));
    EXPECT_TRUE(visto(u"Frame2"_s));
    EXPECT_EQ(c<QGroupBox>(u"Frame2"_s)->title(),
              u"Actualizando Campeonatos Regionales ,Espere por Favor "_s);
    for (const QString& b : botones({1, 5, 26, 33, 37, 11, 12, 22, 36, 38})) {
        EXPECT_FALSE(activo(b)) << b.toStdString();
    }
    // The main window's own entries are blocked while the menu is open;
    // WorkDatabasesAreClosedHoweverTheMenuCloses checks that closing gives them back.
    EXPECT_FALSE(state().menus.isEnabled(u"boton15"_s));
    EXPECT_FALSE(state().menus.isEnabled(u"m1salir"_s));
    EXPECT_TRUE(pases_.hechas.isEmpty()); // not before the window shows

    mostrarYEsperar();
    // The generation follows from the menu and its season: Camptos14 with 2021 asks for
    // De2014a2021.
    EXPECT_EQ(pases_.hechas, QList<Generacion>{Generacion::De2014a2021});
    EXPECT_EQ(c<QProgressBar>(u"ProgressBar1"_s)->maximum(), 3);
    EXPECT_FALSE(visto(u"Frame2"_s));
    EXPECT_TRUE(visto(u"Frame5"_s));
    // A club lands on the regional page, Frame1_1; a federation stays on Frame1_0, as the failed
    // races test shows.
    EXPECT_EQ(delante(), u"Frame1_1"_s);
    EXPECT_EQ(c<QTabBar>(u"TabStrip1"_s)->currentIndex(), 0);
    EXPECT_TRUE(c<QTabBar>(u"TabStrip1"_s)->isEnabled());
    EXPECT_EQ(state().campeonato.TipoPuntuacion, u"V"_s);
    EXPECT_EQ(state().campeonato.ClaseConcursoRegional, u"A"_s);
    EXPECT_EQ(state().CodRegion, u"Kor"_s);

    // A second opening runs the pass again; a region Ves club never does.
    w_.reset();
    abrir<Camptos14>();
    mostrarYEsperar();
    EXPECT_EQ(pases_.hechas.size(), 2);
    w_.reset();
    config(u"comunidad"_s, u"Vesmar"_s);
    abrir<Camptos14>();
    w_->show();
    EXPECT_FALSE(visto(u"Frame2"_s));
    // A Kor club's menu shown after it runs its pass on its timer, and has
    // ended it once its Frame2 goes: by then this one's would have run too.
    config(u"comunidad"_s, u"Kordia"_s);
    // A separate object instead of abrir, because the Ves menu in w_ must stay alive and shown
    // while the event loop runs.
    Camptos14 kor(state(), nullptr, pase());
    kor.show();
    QTRY_VERIFY(!findControl<QWidget>(&kor, u"Frame2"_s)->isVisibleTo(&kor));
    // Two passes from the first openings plus this one make 3; a pass by the Ves menu would have
    // made it 4.
    EXPECT_EQ(pases_.hechas.size(), 3);
}

// The pass keeps the menu painted, its bar moving with the races passed,
// and the menu takes no click, key or closing until it ends.
TEST_F(Menus, ThePassKeepsTheMenuPaintedAndTakesNothingMeanwhile) {
    state().TipoInstalacion = core::Instalacion::Club;
    state().dbPal.execute(u"delete from coldeta"_s);
    // Counts the paint events of the progress bar and returns false, so the bar still handles
    // them. It dies before the menu in w_, which is fine because Qt drops a destroyed filter
    // object by itself.
    struct : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pintadas;
    QList<std::pair<int, int>> vistas; // the bar's value and paints after each race
    w_ = std::make_unique<Camptos14>(
        state(), nullptr, [&](ProgramState&, Generacion, const std::function<void(int, int)>& p) {
            // Looked up when the pass runs, since w_ is not yet assigned while the menu is being
            // built.
            auto* barra = c<QProgressBar>(u"ProgressBar1"_s);
            barra->installEventFilter(&pintadas);
            for (int i = 1; i <= 3; ++i) {
                QThread::msleep(60); // a race's work
                // Each report must move the bar and paint it before returning. The event loop gets
                // no turn of its own inside this loop, so a merely scheduled repaint would leave
                // the count behind.
                p(i, 4);
                vistas.append({barra->value(), pintadas.n});
            }
            QTest::mouseClick(c<QPushButton>(u"Command10"_s), Qt::LeftButton); // Salir
            QTest::keyClick(w_.get(), Qt::Key_Escape);
            w_->close();
            EXPECT_TRUE(w_->isVisible());
            // Added last because mostrarYEsperar waits for this list to grow, and this lambda
            // replaces the one from pase() that normally does it.
            pases_.hechas << Generacion::De2014a2021;
            return QString();
        });
    mostrarYEsperar();
    ASSERT_EQ(vistas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vistas[i].first, i + 1);
        // Exactly one paint per report: after race 2 the bar reads 2 and has been painted twice.
        EXPECT_EQ(vistas[i].second, i + 1) << "painted after race " << i + 1;
    }
    // Still open once the pass is over, so the click, Escape and close were discarded and not
    // merely put off until the end.
    EXPECT_TRUE(w_->isVisible());
    EXPECT_TRUE(c<QTabBar>(u"TabStrip1"_s)->isEnabled());
}

// Csmrey14 serves two buttons, so BotonPulsado is what tells it which one was pressed. The checks
// run inside the window callback, which proves that the name is stored before the window opens.
TEST_F(Menus, ButtonsOpenTheirWindowsWithTheirNamesAndTheNationalCaption) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    auto& w = abrir<Camptos14>();
    const QString titulo = u"Campeonatos Nacionales Año : 2021"_s;
    windows().expectWindow(u"Csmrey14"_s, [&](QWidget* v) {
        EXPECT_EQ(state().BotonPulsado, u"Command5"_s);
        EXPECT_EQ(v->windowTitle(), titulo);
    });
    c<QPushButton>(u"Command5"_s)->click();
    windows().expectWindow(u"Csmrey14"_s,
                           [&](QWidget*) { EXPECT_EQ(state().BotonPulsado, u"Command33"_s); });
    c<QPushButton>(u"Command33"_s)->click();
    // Federation of Kor from 2021: the joined Fondo-Gran Fondo window.
    windows().expectWindow(u"CAFondGF"_s,
                           [&](QWidget*) { EXPECT_EQ(state().BotonPulsado, u"Command12"_s); });
    c<QPushButton>(u"Command12"_s)->click();
    // Command22 stores its name and opens nothing; Command39 does nothing.
    ASSERT_TRUE(activo(u"Command22"_s));
    c<QPushButton>(u"Command22"_s)->click();
    EXPECT_EQ(state().BotonPulsado, u"Command22"_s);
    ASSERT_TRUE(activo(u"Command39"_s));
    c<QPushButton>(u"Command39"_s)->click();
    EXPECT_EQ(state().BotonPulsado, u"Command22"_s);

    // A window not built yet is named as its button reads.
    windows().setMaker([](const QString& nombre, QWidget* padre) -> QWidget* {
        // Gives later windows a visible message, from which the test can read the name the menu
        // passed on.
        return new core::VentanaPendiente(nombre, padre);
    });
    windows().expectWindow(u"CADULTAS14"_s, [](QWidget* v) {
        EXPECT_EQ(v->findChild<QLabel*>(u"Mensaje"_s)->text(),
                  core::VentanaPendiente::avisoEntrada(u"Campto de España de Fondo"_s));
    });
    c<QPushButton>(u"Command1"_s)->click();

    // Without results only the buttons that test nothing open their windows.
    state().dbPal.execute(u"delete from coldeta"_s);
    // The results disappear after the menu was built, so their absence has to be noticed at the
    // click. No window is expected here or for Command11.
    c<QPushButton>(u"Command1"_s)->click();
    c<QPushButton>(u"Command11"_s)->click();
    windows().expectWindow(u"CNTerri14"_s);
    c<QPushButton>(u"Command26"_s)->click();
    windows().expectWindow(u"CRClub18"_s);
    w.pulsar(u"Command16"_s);
    // Csmrey14 twice, CAFondGF, CADULTAS14, CNTerri14 and CRClub18 make 6; the buttons that were
    // refused add nothing.
    EXPECT_EQ(windows().openings().size(), 6);
}

TEST_F(Menus, Command19InDalmiraAltaOpensTheAcePigeonWindowAsThisMenu) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    config(u"comunidad"_s, u"Dalmira Alta"_s);
    auto& w = abrir<Camptos14>();
    EXPECT_EQ(c<QPushButton>(u"Command19"_s)->text(), u"Campto Reg As P Absoluto"_s);
    // A leftover from another form: the callback below passes only if the menu overwrites it
    // before opening the window.
    state().FormOrigen = u"Club"_s;
    windows().expectWindow(u"Craspalv"_s, [&](QWidget* v) {
        EXPECT_EQ(state().FormOrigen, u"Camptos14"_s);
        EXPECT_EQ(state().BotonPulsado, u"Command19"_s);
        EXPECT_NE(v->windowTitle(), u"Campeonatos Nacionales Año : 2021"_s);
    });
    w.pulsar(u"Command19"_s);
}

TEST_F(Menus, TabsVenuePageAndScoringOptions) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    state().settings().setText(Setting::NombreColombodromo, u"Rio Claro"_s);
    // Only the presence of the icon is arranged, before the menu is built; the file stays empty.
    QFile icono(programFolder() + u"/camptos_ol.ico"_s);
    ASSERT_TRUE(icono.open(QIODevice::WriteOnly));
    icono.close();
    state().dbPal.execute(u"update camptos set c13 = 'S'"_s);
    auto& w = abrir<Camptos14>();
    // Shown because Option2 gets a real mouse click further down.
    w.show();
    auto* tabs = c<QTabBar>(u"TabStrip1"_s);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(w.windowTitle(), u"Campeonatos Regionalses Comunidad de Kordia"_s);
    EXPECT_EQ(status().text(), u"Campeonatos Regionales "_s);
    EXPECT_EQ(delante(), u"Frame1_1"_s);
    EXPECT_EQ(state().campeonato.TipoPuntuacion, u"P"_s);
    EXPECT_EQ(c<QLabel>(u"Label3"_s)->text(), u"Puntuacion por puntos"_s);
    QTest::mouseClick(c(u"Option2"_s), Qt::LeftButton);
    EXPECT_EQ(state().campeonato.TipoPuntuacion, u"V"_s);
    EXPECT_EQ(c<QLabel>(u"Label3"_s)->text(), u"Puntuacion sobre la velocidad de la 1º Paloma"_s);

    tabs->setCurrentIndex(2);
    EXPECT_TRUE(visto(u"Command28"_s));
    EXPECT_EQ(c<QPushButton>(u"Command28"_s)->text(), u"Colombodromo Rio Claro"_s);
    c<QPushButton>(u"Command28"_s)->click();
    // Pagina6 belongs to no tab: Command28 leads to it from the third tab and Command48 back to
    // that tab's page, Frame1_2.
    EXPECT_EQ(delante(), u"Pagina6"_s);
    EXPECT_EQ(c<QGroupBox>(u"Frame6"_s)->title(), u"Campeonatos Colombodromo Rio Claro"_s);
    EXPECT_EQ(status().text(), u"Campeonatos Sociales del Colombodromo de Rio Claro "_s);
    EXPECT_TRUE(activo(u"Command44"_s));
    windows().expectWindow(u"Craspalv"_s, [&](QWidget*) {
        EXPECT_EQ(state().FormOrigen, u"Camptos14"_s);
        EXPECT_EQ(state().BotonPulsado, u"Command44"_s);
    });
    c<QPushButton>(u"Command44"_s)->click();
    c<QPushButton>(u"Command48"_s)->click();
    EXPECT_EQ(delante(), u"Frame1_2"_s);

    tabs->setCurrentIndex(0);
    EXPECT_EQ(w.windowTitle(), u"Campeonatos Peninsular Año :2021"_s);
    // The scoring options in Frame5 go with the regional tab and must be gone on the national one.
    EXPECT_FALSE(visto(u"Frame5"_s));
}

TEST_F(Menus, WorkDatabasesAreClosedHoweverTheMenuCloses) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    // The menu has to find the file whatever the case of its name, which matters where the file
    // system tells cases apart.
    QFile::rename(datos() + u"Campna.mdb"_s, datos() + u"CAMPNA.MDB"_s);
    // First round leaves through the Salir button, the second destroys the menu without ever
    // showing it. Both must close the two databases and give the main menu entries back.
    for (const bool porSalir : {true, false}) {
        auto& w = abrir<Camptos14>();
        EXPECT_TRUE(state().campeonato.dbCampna.isOpen());
        EXPECT_TRUE(state().campeonato.dbCampre.isOpen());
        if (porSalir) {
            w.show();
            // Its caption as ever; Alt+I, since Alt+S is the national "&Seguridad"'s.
            EXPECT_EQ(c<QPushButton>(u"Command10"_s)->text(), u"&Sal&ir"_s);
            EXPECT_EQ(c<QPushButton>(u"Command10"_s)->shortcut(),
                      QKeySequence(Qt::ALT | Qt::Key_I));
            c<QPushButton>(u"Command10"_s)->click();
        } else {
            w_.reset();
        }
        EXPECT_FALSE(state().campeonato.dbCampna.isOpen());
        EXPECT_FALSE(state().campeonato.dbCampre.isOpen());
        EXPECT_TRUE(state().menus.isEnabled(u"boton15"_s));
        EXPECT_TRUE(state().menus.isEnabled(u"m1salir"_s));
        w_.reset();
    }

    // Without Campre.mdb: said once, every regional button off.
    QFile::remove(datos() + u"Campre.mdb"_s);
    // Registered once although several buttons depend on the file: the menu gives the notice when
    // it opens, not per button.
    dialogs().expectMessage(u"La Base de Datos Campre.mdb,No Existe"_s);
    abrir<Camptos14>();
    EXPECT_FALSE(state().campeonato.dbCampre.isOpen());
    for (const QString& b : botones({11, 12, 16, 19, 22, 36, 38})) {
        EXPECT_FALSE(activo(b)) << b.toStdString();
    }
    // Changing tab sets the buttons anew and must not bring the regional ones back while
    // Campre.mdb is missing; national Command1 stays on.
    c<QTabBar>(u"TabStrip1"_s)->setCurrentIndex(1);
    EXPECT_FALSE(activo(u"Command11"_s));
    EXPECT_TRUE(activo(u"Command1"_s));
    w_.reset();

    // Without Campna.mdb or the season's camptos row: the notices, and the menu opens.
    QFile::remove(datos() + u"CAMPNA.MDB"_s);
    state().dbPal.execute(u"delete from camptos"_s);
    dialogs().expectMessage(u"Debes configurar los Camptos en Mantenimiento-Campeonatos"_s);
    dialogs().expectMessage(u"La Base de Datos Campna.mdb,No Existe"_s);
    dialogs().expectMessage(u"La Base de Datos Campre.mdb,No Existe"_s);
    abrir<Camptos14>();
    EXPECT_EQ(c<QPushButton>(u"Command12"_s)->text(), u"Campto Reg Fondo"_s);
    EXPECT_FALSE(state().campeonato.dbCampna.isOpen());
}

TEST_F(Menus, FailedRacesAreNamedOnceAfterTheEndSteps) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    // Set before the menu opens and returned by the pass as its result; the message must show it
    // unchanged, line break included.
    pases_.fallidas = u"No se han podido actualizar los Campeonatos de Pal21.mdb: 2 concursos "
                      u"se han dejado como estaban.\nEl archivo está bloqueado."_s;
    dialogs().expectMessage(pases_.fallidas);
    abrir<Camptos14>();
    mostrarYEsperar();
    EXPECT_FALSE(visto(u"Frame2"_s));
    EXPECT_EQ(delante(), u"Frame1_0"_s);
    EXPECT_TRUE(c<QTabBar>(u"TabStrip1"_s)->isEnabled());
}

TEST_F(Menus, TheMenuOf2010To2013RunsThePassAtAClubEvenWithoutRaces) {
    state().TipoInstalacion = core::Instalacion::Club;
    temporada(u"2012"_s);
    state().dbPal.execute(u"delete from coldeta"_s);
    state().dbPal.execute(u"delete from concurso"_s);
    // A missing Campre.mdb brings its notice but does not stop the pass.
    QFile::remove(datos() + u"Campre.mdb"_s);
    dialogs().expectMessage(u"La Base de Datos Campre.mdb,No Existe"_s);
    // A value the 2014 reports use, so the later check proves that this menu sets the folder back
    // to Nacionales.
    state().campeonato.RutaInformesNacionales = report::Folder::Nacionales14;
    auto& w = abrir<Camptos10>();
    EXPECT_EQ(w.windowTitle(), u"Campeonatos Peninsular Año :2012"_s);
    EXPECT_FALSE(activo(u"Command22"_s));
    EXPECT_FALSE(activo(u"Command1"_s));
    EXPECT_TRUE(visto(u"Frame3"_s));
    EXPECT_EQ(state().campeonato.RutaInformesNacionales, report::Folder::Nacionales);
    mostrarYEsperar();
    // Unlike Camptos, which skips the pass when concurso is empty, this menu runs it at a club
    // with neither races nor results.
    EXPECT_EQ(pases_.hechas, QList<Generacion>{Generacion::De2010a2013});
    EXPECT_EQ(delante(), u"Frame1_1"_s);
    windows().expectWindow(u"Craspalv"_s, [&](QWidget*) {
        EXPECT_EQ(state().FormOrigen, u"Camptos10"_s);
        EXPECT_EQ(state().BotonPulsado, u"Command18"_s);
    });
    w.pulsar(u"Command18"_s);
}

TEST_F(Menus, EveryMenuLeavesTheRegionalContextForItsWindows) {
    state().TipoInstalacion = core::Instalacion::Club;
    // Regsoc '1' with crcs 'S' is the social setting: class "S" and scope "SOCIAL", against the
    // class "A" of the fixture's defaults.
    state().dbPal.execute(u"update camptos set Regsoc = '1'"_s);
    config(u"crcs"_s, u"S"_s);
    const struct {
        const char16_t* confano;
        const char16_t* comunidad;
        const char16_t* codRegion;
    } casos[] = {
        {u"2021", u"Ustiria", u"Ust"},
        {u"2012", u"Ustiria", u"Zir"}, // the 2010-2013 menu keeps only Dal and Kor
        {u"2012", u"Dalmira Alta", u"Dal"},
        {u"2008", u"Ustiria", u"Ust"},
    };
    for (const auto& k : casos) {
        temporada(QString::fromUtf16(k.confano));
        config(u"comunidad"_s, QString::fromUtf16(k.comunidad));
        auto& e = state().campeonato;
        // Values no case expects, written before each opening, so that what the previous menu left
        // cannot make a check pass.
        e.ClaseConcursoRegional = u"-"_s;
        e.AmbitoCampeonato = u"-"_s;
        e.RutaInformesRegionales = report::Folder::Nacionales;
        state().CodRegion = u"-"_s;
        const QString ano = QString::fromUtf16(k.confano);
        // The season picks the menu class here in the test; the menus themselves are built
        // directly.
        if (ano == u"2021") {
            abrir<Camptos14>();
        } else if (ano == u"2012") {
            abrir<Camptos10>();
        } else {
            abrir<Camptos>();
        }
        const std::string caso =
            QString(ano + u" "_s + QString::fromUtf16(k.comunidad)).toStdString();
        EXPECT_EQ(e.ClaseConcursoRegional, u"S"_s) << caso;
        EXPECT_EQ(e.AmbitoCampeonato, u"SOCIAL"_s) << caso;
        EXPECT_EQ(e.RutaInformesRegionales, report::Folder::Regionales) << caso;
        EXPECT_EQ(state().CodRegion, QString::fromUtf16(k.codRegion)) << caso;
        w_.reset();
    }
}

TEST_F(Menus, TheMenuBefore2009RunsThePassInItsOpeningAndStoresNoButton) {
    state().TipoInstalacion = core::Instalacion::Club;
    temporada(u"2008"_s);
    // Stays "Command7" through the click on Command1, which shows that this menu, unlike Camptos14
    // and Camptos10, does not store the button pressed.
    state().BotonPulsado = u"Command7"_s;
    auto& w = abrir<Camptos>();
    // Checked without showing the menu: the pass has already run by the time abrir returns.
    EXPECT_EQ(pases_.hechas, QList<Generacion>{Generacion::Antes2009});
    EXPECT_EQ(w.windowTitle(), u"Campeonatos Año :2008"_s);
    EXPECT_TRUE(activo(u"Command1"_s));
    EXPECT_EQ(state().campeonato.RutaInformesNacionales, report::Folder::Nacionales);
    windows().expectWindow(u"CADULTAS"_s, [&](QWidget* v) {
        EXPECT_EQ(state().BotonPulsado, u"Command7"_s);
        EXPECT_EQ(v->windowTitle(), u"Campeonatos Nacionales Año : 2008"_s);
    });
    c<QPushButton>(u"Command1"_s)->click();
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->styleSheet().contains(u"rgb(128, 64, 0)"_s));
    // Command27, Command17, Command18 and Command19 open nothing.
    for (const QString& b : botones({27, 17, 18, 19})) {
        w.pulsar(b);
    }
    w_.reset();

    // No races: no pass, the national buttons off.
    state().dbPal.execute(u"delete from concurso"_s);
    abrir<Camptos>();
    // Still the single pass of the first opening, so the menu without races added none.
    EXPECT_EQ(pases_.hechas.size(), 1);
    for (const QString& b : botones({1, 2, 9, 26, 27})) {
        EXPECT_FALSE(activo(b)) << b.toStdString();
    }
    c<QTabBar>(u"TabStrip1"_s)->setCurrentIndex(1);
    // No trailing blank here, whereas Camptos14 writes the same status text with one.
    EXPECT_EQ(status().text(), u"Campeonatos Regionales"_s);
    EXPECT_FALSE(activo(u"Command22"_s));
}

} // namespace
