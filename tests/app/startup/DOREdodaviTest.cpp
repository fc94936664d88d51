/*
 * Exercises the main window through the keys of its menu items and toolbar buttons, on an
 * installation written to the test's program folder. The window is created by the first call of
 * ventana(), which loads, shows and activates it, so whatever start-up reads has to be in place
 * before that call. After that pulsar(key) starts an item, and the windows, dialogs and processes
 * it leads to are scripted beforehand and recorded for checking. Tests change the configuration
 * through ponerConfig() and see the window take it in at the next activation.
 */
#include "app/DOREdodavi.h"
#include "app/BarraEstado.h"
#include "app/CatalogoVentanas.h"
#include "app/ClaveInicio.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "core/VentanaPendiente.h"
#include "platform/ui/FormBehaviour.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

class Principal : public StartupTest {
protected:
    // Built on first use and kept until ventana_ is reset, so later calls return the same window.
    // activar() is called directly after show(), which makes the first activation happen here and
    // not whenever the platform delivers one.
    app::DOREdodavi& ventana() {
        if (!ventana_) {
            ventana_ = std::make_unique<app::DOREdodavi>(state(), catalogo);
            ventana_->cargar();
            ventana_->show();
            ventana_->activar();
        }
        return *ventana_;
    }
    void TearDown() override { ventana_.reset(); }

    // Declared before ventana_ because the window is built on it: members are destroyed in reverse
    // order, so the catalogue outlives the window even without TearDown().
    app::CatalogoVentanas catalogo;
    std::unique_ptr<app::DOREdodavi> ventana_;
};

TEST_F(Principal, EveryMenuItemAndButtonHasAKeyOfItsOwn) {
    instalar(u"2026"_s, {u"26"_s});
    testenv::expectUniqueControlNames(&ventana());
    // Other tests use the result of accion() without checking it, so a key that gives null here
    // would crash them.
    for (const char* key :
         {"m1fed",  "m1lic",  "m1club",  "m1salir", "m4concursos", "m5datos",   "mutilidades",
          "utmgeo", "geolam", "lambutm", "ticonc",  "mcamptos",    "mlistados", "config",
          "Apli",   "Ayuda",  "bot1",    "boton5",  "boton13",     "boton14",   "boton15"}) {
        EXPECT_NE(ventana().accion(QString::fromLatin1(key)), nullptr) << key;
    }
    EXPECT_EQ(ventana().accion(u"m1club"_s)->shortcut(), QKeySequence(u"Ctrl+C"_s));
    EXPECT_EQ(ventana().accion(u"m1salir"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
    EXPECT_EQ(ventana().accion(u"boton15"_s)->toolTip(), u"Salir de la Aplicación"_s);
    EXPECT_EQ(ventana().accion(u"m1relojes"_s)->text(), u"&Relojes "_s);
}

TEST_F(Principal, LoadSequenceRunsOnceAtStartThenAtEachActivation) {
    instalar(u"2026"_s, {u"26"_s});
    {
        // The connection lives in its own scope, so it is closed before the window loads the
        // season.
        db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
        pal.execute(u"INSERT INTO club (ccodigo) VALUES ('1'), ('2')"_s);
    }
    // A local window is used because ventana() would run activar() at once and leave no moment to
    // move the recordset between load and first activation.
    app::DOREdodavi ventana(state(), catalogo);
    ventana.cargar();
    state().rsClub.moveLast(); // a load in between would put it back on the first
    ventana.activar();
    EXPECT_EQ(state().rsClub.text(u"ccodigo"_s), u"2"_s);
    // The first activation leaves the recordset on club 2, which proves that it did not load
    // again. This second one runs the sequence, and the reopened recordset stands on club 1.
    ventana.activar();
    EXPECT_EQ(state().rsClub.text(u"ccodigo"_s), u"1"_s);
}

TEST_F(Principal, DesignSwitchedOffItemsStayOff) {
    instalar(u"2026"_s, {u"26"_s});
    // Looked at after the load and the first activation, so neither of these steps may switch the
    // items on.
    for (const char* key : {"unconc", "unpal", "brconc", "brpal", "boton14"}) {
        EXPECT_FALSE(ventana().accion(QString::fromLatin1(key))->isEnabled()) << key;
    }
}

TEST_F(Principal, OtherWindowsSwitchItemsByKey) {
    instalar(u"2026"_s, {u"26"_s});
    // The window has to exist before menus is used, since its actions are what the keys switch.
    // The caller needs no pointer to the window, just the shared state.
    ventana();
    state().menus.setEnabled({u"boton15"_s, u"m1salir"_s}, false);
    EXPECT_FALSE(ventana().accion(u"boton15"_s)->isEnabled());
    EXPECT_FALSE(ventana().accion(u"m1salir"_s)->isEnabled());
    state().menus.setEnabled({u"boton15"_s, u"m1salir"_s}, true);
    EXPECT_TRUE(ventana().accion(u"m1salir"_s)->isEnabled());
}

// The size the window is left at is kept in tirsel.ini; a save that fails
// is said, naming the file, keeps it as it was, and the window still closes.
TEST_F(Principal, TheSizeLeftIsSavedAndASaveThatFailsIsSaid) {
    instalar(u"2026"_s, {u"26"_s});
    const QString ini = state().settings().iniPath();
    ventana().resize(900, 650);
    ventana().close();
    // Read through a new InstallSettings on the same path, not through the object the window saved
    // with.
    EXPECT_EQ(InstallSettings(ini).text(Setting::TamanoVentana), u"900x650"_s);
    // A closed window is not reused: the reset makes the next ventana() build, load and show a new
    // one for the second close.
    ventana_.reset();
    ventana().resize(910, 660);
    dialogs().expectMessage(
        u"No se ha podido grabar el archivo %1: no queda espacio en el disco"_s.arg(
            QDir::toNativeSeparators(ini)));
    // The close runs inside the simulated full disk. It still returns true, and the size on file
    // stays 900x650 although the window was 910x660.
    testenv::enDiscoLleno(dialogs(), ini, [&] { EXPECT_TRUE(ventana().close()); });
    EXPECT_EQ(InstallSettings(ini).text(Setting::TamanoVentana), u"900x650"_s);
}

TEST_F(Principal, ShowsCaptionAndStatusBar) {
    instalar(u"2026"_s, {u"26"_s});
    EXPECT_TRUE(
        ventana().windowTitle().startsWith(u"Club Uno      Programa : Club      Año: 2026"_s));
    EXPECT_EQ(ventana().barra()->panel(u"texto"_s),
              u"Programa para la Gestion de Palomas Mensajeras; Menú Principal"_s);
    EXPECT_FALSE(ventana().barra()->panel(u"Resolucion"_s).isEmpty());
    // A literal date works because the program's clock is set by the test environment and does not
    // follow the day of the run.
    EXPECT_EQ(ventana().barra()->panel(u"dia"_s), u"10/05/2026"_s);
}

TEST_F(Principal, TheBackgroundPictureFillsAnEnlargedWindow) {
    instalar(u"2026"_s, {u"26"_s});
    // The picture is smaller than the first window size and larger than the second. At 1600 x 1100
    // a picture drawn at its own 1024 x 768 would leave the bottom right corner in another colour,
    // so the far corner is the one that proves the scaling.
    QImage imagen(1024, 768, QImage::Format_RGB32);
    imagen.fill(QColor(200, 30, 40));
    const QString archivo = programFolder() + u"/fondo.png"_s;
    ASSERT_TRUE(imagen.save(archivo));
    ventana().ponerFondo(archivo);
    for (const QSize tamano : {QSize(1600, 1100), QSize(700, 500)}) {
        ventana().resize(tamano);
        // Lets pending resize and layout events run, so that Fondo has its new size before it is
        // grabbed.
        QCoreApplication::processEvents();
        auto* fondo = ventana().findChild<QWidget*>(u"Fondo"_s);
        const QImage visto = fondo->grab().toImage();
        for (const QPoint esquina : {QPoint(1, 1), QPoint(visto.width() - 2, visto.height() - 2)}) {
            EXPECT_EQ(visto.pixelColor(esquina), QColor(200, 30, 40))
                << tamano.width() << " " << esquina.x() << "," << esquina.y();
        }
    }
}

#ifdef Q_OS_LINUX
// The threads of this process the paint engine's pool has started.
int hilosDePintura() {
    // Linux lists each thread as a folder under /proc/self/task, with its name in comm. The kernel
    // keeps 15 characters of a name, which "Thread (pooled)", the name Qt gives pool threads, just
    // fills. A thread that ends between the listing and the open fails to open and is not counted.
    int n = 0;
    const QString tareas = u"/proc/self/task/"_s;
    for (const QString& hilo : QDir(tareas).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nombre(tareas + hilo + u"/comm"_s);
        if (nombre.open(QIODevice::ReadOnly) && nombre.readAll().startsWith("Thread (pooled)")) {
            ++n;
        }
    }
    return n;
}
#endif

// Narrower than its buttons (a screen of 800 pixels: the buttons past the
// edge behind the toolbar's extension button), and wide enough for them. The
// narrow one first: the style's toolbar painted beside it starts the pool.
TEST_F(Principal, TheToolbarIsShadedAsTheStyleShadesAMainWindowsToolbar) {
    instalar(u"2026"_s, {u"26"_s});
    auto* barra = ventana().findChild<QToolBar*>(u"Toolbar1"_s);
    ASSERT_NE(barra, nullptr);
    for (const bool estrecha : {true, false}) {
        SCOPED_TRACE(estrecha ? "narrow" : "wide");
        ventana().resize(barra->sizeHint().width() + (estrecha ? -100 : 100), ventana().height());
        // Applies the new width to the toolbar now; otherwise it would still have the width of the
        // previous round. The assertion after it confirms that the round really is narrow or wide
        // before any pixel is compared.
        ventana().layout()->activate();
        ASSERT_EQ(barra->width() < barra->sizeHint().width(), estrecha);
#ifdef Q_OS_LINUX
        // Counted right before our toolbar is painted and again right after, before the reference
        // toolbar is made, so threads started by the reference do not count against ours.
        const int hilos = hilosDePintura();
#endif
        const QImage nuestra = barra->grab().toImage();
#ifdef Q_OS_LINUX
        // Painted on the window's own thread: a first paint that waited for
        // the pool's threads to start took milliseconds more.
        EXPECT_LE(hilosDePintura(), hilos);
#endif
        QMainWindow otra;
        QToolBar* suya = otra.addToolBar(u"otra"_s);
        // A movable toolbar draws a handle at its left end, which would fall into the first column
        // compared below.
        suya->setMovable(false);
        suya->setFixedSize(barra->size());
        otra.resize(ventana().size());
        otra.show();
        const QImage delEstilo = suya->grab().toImage();
        // The loops index both images with the dimensions of the first, so unequal sizes must stop
        // the test here.
        ASSERT_EQ(nuestra.size(), delEstilo.size());
        // The first column (left of the buttons), the top row and the two
        // rows at the foot.
        for (int y = 0; y < nuestra.height(); ++y) {
            // ASSERT ends the test at the first pixel that differs; EXPECT would report one
            // failure for each pixel of a wrong row.
            ASSERT_EQ(nuestra.pixel(0, y), delEstilo.pixel(0, y)) << "row " << y;
        }
        for (const int y : {0, nuestra.height() - 2, nuestra.height() - 1}) {
            for (int x = 0; x < nuestra.width(); ++x) {
                ASSERT_EQ(nuestra.pixel(x, y), delEstilo.pixel(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST_F(Principal, PanelClicksTurnTheDayPanelBetweenDateAndTime) {
    instalar(u"2026"_s, {u"26"_s});
    app::BarraEstado* barra = ventana().barra();
    // One continuous run, where each result depends on the clicks before it. "dia" does not flip
    // at every click: the panel starts on the date, the first click leaves it there and the second
    // turns it to the time. After the click on "hora" the next one on "dia" still shows the time,
    // and the one after brings the date back.
    const std::pair<const char*, bool> clicks[] = {
        {"dia", true}, {"dia", false}, {"hora", false}, {"dia", false}, {"dia", true}};
    for (const auto& [key, date] : clicks) {
        QTest::mouseClick(barra->findChild<QLabel*>(QString::fromLatin1(key)), Qt::LeftButton);
        EXPECT_EQ(barra->diaMuestraFecha(), date) << key;
    }
    EXPECT_EQ(barra->panel(u"dia"_s), u"10/05/2026"_s);
}

// One season year and the championship window it leads to.
struct CamptosCase {
    const char* name;
    QString confano;
    QString window; // empty: nothing opens
};

class ChampionshipMenu : public Principal, public ::testing::WithParamInterface<CamptosCase> {};

TEST_P(ChampionshipMenu, IsChosenBySeasonYear) {
    const CamptosCase& c = GetParam();
    // The season file takes the last two digits, so "2008" installs season 08. Season 26, the
    // current one, is there in each case.
    instalar(c.confano, {c.confano.right(2), u"26"_s});
    ventana();
    // The menu item and the toolbar button have to make the same choice. A pending count of 0
    // means that the announced window did open; for 2009 nothing is announced, and the total after
    // the loop shows that nothing opened.
    for (const char* key : {"mcamptos", "boton7"}) {
        if (!c.window.isEmpty()) {
            windows().expectWindow(c.window);
        }
        ventana().pulsar(QString::fromLatin1(key));
        EXPECT_EQ(windows().pending(), 0) << key;
    }
    EXPECT_EQ(windows().openings().size(), c.window.isEmpty() ? 0 : 2);
}

// The years sit on both sides of each change: 2008 is the last with Camptos, 2009 has no window,
// 2010 and 2013 share Camptos10, and 2014 starts Camptos14.
INSTANTIATE_TEST_SUITE_P(Years, ChampionshipMenu,
                         ::testing::Values(CamptosCase{"Y2008", u"2008"_s, u"Camptos"_s},
                                           CamptosCase{"Y2009", u"2009"_s, QString()},
                                           CamptosCase{"Y2010", u"2010"_s, u"Camptos10"_s},
                                           CamptosCase{"Y2013", u"2013"_s, u"Camptos10"_s},
                                           CamptosCase{"Y2014", u"2014"_s, u"Camptos14"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key, the name of the window it must open, and whether that window blocks the main one.
struct AbreCase {
    const char* key;
    const char* window;
    bool modal;
};

TEST_F(Principal, EachItemOpensItsWindowByName) {
    instalar(u"2026"_s, {u"26"_s});
    // Without a race in the season m5datos and boton5 would give a message instead of opening
    // DatosConcur.
    db::Database::open(datos() + u"Pal26.mdb"_s)
        .execute(u"INSERT INTO concurso (cocodigo) VALUES ('C1')"_s);
    ventana();
    const AbreCase cases[] = {
        {"m1fed", "Feder1", true},
        {"m1lic", "PLicenc", true},
        {"m1club", "Club1", true},
        {"bot1", "Club1", true},
        {"m1socio", "Socio1", true},
        {"boton2", "Socio1", true},
        {"m1paloma", "Palomas1", true},
        {"boton3", "Palomas1", true},
        {"m1relojes", "Relojelect", false},
        {"puer", "puertos", true},
        {"zona", "czona", true},
        {"cam", "ConfCamptos", true},
        {"m4concursos", "Concurso1", true},
        {"boton4", "Concurso1", true},
        {"m5datos", "DatosConcur", true},
        {"boton5", "DatosConcur", true},
        {"mutilidades", "ImpExp", true},
        {"boton9", "ImpExp", true},
        {"geolam", "GeoLamb", true},
        {"lambutm", "lamutm", true},
        {"ticonc", "relojT", true},
        {"mcamptos", "Camptos14", true},
        {"boton7", "Camptos14", true},
        {"mlistados", "Listado", true},
        {"boton11", "Listado", true},
        {"config", "Configuración", true},
        {"boton13", "Copseg", true},
        {"Apli", "Aplica", false},
    };
    for (const AbreCase& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // Decoded as UTF-8 because "Configuración" has a letter outside ASCII; the keys are plain
        // ASCII, so Latin-1 is enough for them.
        const QString window = QString::fromUtf8(c.window);
        // Done for each key just before it is pressed, so that items which start switched off are
        // tested for their window as well.
        state().menus.setEnabled(key, true);
        windows().expectWindow(window);
        ventana().pulsar(key);
        // The next two lines read openings().last(), which belongs to this key only if its window
        // opened, so a miss has to end the test.
        ASSERT_EQ(windows().pending(), 0) << c.key;
        EXPECT_EQ(windows().openings().last().name, window) << c.key;
        EXPECT_EQ(windows().openings().last().modal, c.modal) << c.key;
    }
    // Items of the design without a function say so; submenu titles do nothing.
    const qsizetype opened = windows().openings().size();
    for (const char* key : {"utmutm1", "tipal", "beconc", "bepal", "rtipes", "relect"}) {
        // Among these six keys the two that begin with "r" are the submenu titles, for which no
        // message is announced. The other four must each give the message.
        if (QByteArray(key).at(0) != 'r') {
            dialogs().expectMessage(u"Esta opción no tiene función en el programa"_s);
        }
        ventana().accion(QString::fromLatin1(key))->trigger();
    }
    EXPECT_EQ(windows().openings().size(), opened);
    EXPECT_TRUE(processes().calls().isEmpty());
}

TEST_F(Principal, LicencesOnlyAfter2015) {
    // No database for season 16 is installed, so when confano becomes 2016 further down, the
    // licence window opens on the strength of the year alone.
    instalar(u"2015"_s, {u"15"_s, u"26"_s});
    dialogs().expectMessage(
        u"Los precios de las licencias se configuran desde la temporada 2016"_s);
    ventana().pulsar(u"m1lic"_s);
    EXPECT_TRUE(windows().openings().isEmpty());
    ponerConfig(u"confano"_s, u"2016"_s);
    // Writing confano changes the database, not the loaded state; the activation runs the load
    // sequence, which takes in the new year.
    ventana().activar();
    windows().expectWindow(u"PLicenc"_s);
    ventana().pulsar(u"m1lic"_s);
}

TEST_F(Principal, RaceDataNeedsARace) {
    instalar(u"2026"_s, {u"26"_s});
    ventana();
    // Switched on first, so that the refusal comes from the missing race and not from a disabled
    // item.
    state().menus.setEnabled(u"m5datos"_s, true);
    dialogs().expectMessage(u"No hay concursos en la temporada"_s);
    ventana().pulsar(u"m5datos"_s);
    EXPECT_TRUE(windows().openings().isEmpty());
}

TEST_F(Principal, WindowNotBuiltYetSaysSoAndTheMainWindowIsReloadedAfter) {
    instalar(u"2026"_s, {u"26"_s});
    ventana();
    QString shown;
    // The hook gets the widget while it is open, so the text is copied out here for the check that
    // follows.
    windows().expectWindow(u"Club1"_s, [&](QWidget* w) {
        shown = testenv::findControl<QLabel>(w, u"Mensaje"_s)->text();
    });
    state().rsClub = state().dbPal.openRecordset(u"select * from club where ccodigo = 'x'"_s);
    ventana().pulsar(u"bot1"_s);
    EXPECT_EQ(shown, core::VentanaPendiente::aviso(u"Club1"_s));
    EXPECT_TRUE(windows().openings().first().modal);
    // The activation after the window gave the shared recordset its query back.
    EXPECT_EQ(state().rsClub.recordCount(), 0);
    // Between this write and the title check the test does nothing but open Socio1. The new name
    // can therefore reach the title only through the reload that follows a window.
    ponerConfig(u"confnosist"_s, u"Otro"_s);
    windows().expectWindow(u"Socio1"_s);
    ventana().pulsar(u"boton2"_s);
    EXPECT_TRUE(ventana().windowTitle().startsWith(u"Otro "_s));
}

TEST_F(Principal, RegisteredWindowsOpenInsteadOfTheStandIn) {
    instalar(u"2026"_s, {u"26"_s});
    // Registered under the name the item asks for, so the catalogue uses this factory and not the
    // notice for windows that are not built yet.
    catalogo.registrar(u"GeoLamb"_s, [](ProgramState&, QWidget* parent) -> QWidget* {
        auto* w = new QWidget(parent);
        w->setObjectName(u"GeoLamb"_s);
        return w;
    });
    ventana();
    bool isWindow = false;
    // A QWidget made with a parent and no window flag is drawn inside that parent. The check shows
    // that opening by name turns such a widget into a window of its own.
    windows().expectWindow(u"GeoLamb"_s, [&](QWidget* w) { isWindow = w->isWindow(); });
    ventana().pulsar(u"geolam"_s);
    EXPECT_TRUE(isWindow);
}

// A season whose database is missing leaves nothing for a list to read: the
// window is not opened, the user is told, and the program goes on.
TEST_F(Principal, WindowRefusedByTheDatabaseIsReportedAndTheProgramGoesOn) {
    instalar(u"2025"_s, {u"26"_s});
    catalogo.registrar(u"Club1"_s, [](ProgramState& st, QWidget*) -> QWidget* {
        // dbPal is not open for this season, so the query fails at this point. Its error text
        // becomes the second half of the message, after the window's name.
        st.rsClub = st.dbPal.openRecordset(u"select * from club order by ccodigo"_s);
        return nullptr;
    });
    ventana();
    dialogs()
        .expectMessage(u"No se puede abrir la ventana Club1: "_s +
                       u"Objeto no válido o ya no está definido."_s)
        .title(u"Aviso"_s);
    ventana().pulsar(u"bot1"_s);
    EXPECT_TRUE(windows().openings().isEmpty());
    EXPECT_TRUE(ventana().isVisible());
}

TEST_F(Principal, AboutBoxIsModelessAndShowsTheVersion) {
    instalar(u"2026"_s, {u"26"_s});
    ventana();
    QString version;
    windows().expectWindow(u"Aplica"_s, [&](QWidget* w) {
        version = testenv::findControl<QLabel>(w, u"Label4"_s)->text();
        // A window opened by name leaves its title bar room for the whole title.
        EXPECT_GE(w->width(), ui::titleBarWidth(w->windowTitle()));
    });
    ventana().pulsar(u"Apli"_s);
    EXPECT_EQ(version, u"Version : "_s + state().VersionPrograma);
    // Being modeless, the box is still open when the first pulsar() returns, so the second press
    // has a window to bring forward and no new opening is recorded.
    EXPECT_FALSE(windows().openings().first().modal);
    ventana().pulsar(u"Apli"_s); // the same window comes forward
    EXPECT_EQ(windows().openings().size(), 1);
}

TEST_F(Principal, AboutBoxVersionLabel) {
    instalar(u"2026"_s, {u"26"_s});
    // Set by hand without calling ventana(), because the load sequence would put the program's own
    // version here.
    state().VersionPrograma = u"3.1.25"_s;
    // Created with no parent, so the test owns the widget and deletes it at the end.
    auto* w = catalogo.crear(u"Aplica"_s, state(), nullptr);
    EXPECT_EQ(testenv::findControl<QLabel>(w, u"Label4"_s)->text(), u"Version : 3.1.25"_s);
    // No support contact is set here: its empty lines are not shown.
    w->show();
    // Qt reports the children of a hidden window as not visible, so without the show() before it
    // this check would pass whatever the labels did.
    for (const QString& n : {u"Label5"_s, u"Label6"_s}) {
        EXPECT_FALSE(testenv::findControl<QLabel>(w, n)->isVisible()) << n.toStdString();
    }
    EXPECT_EQ(w->windowTitle(), u"Programa Tirsel."_s);
    testenv::expectUniqueControlNames(w);
    delete w;
}

TEST_F(Principal, OutsideConverterStartsWhenPresent) {
    instalar(u"2026"_s, {u"26"_s});
    ventana();
    // Three stages follow: no file, so a message and no process; a file that cannot be started, so
    // "Error"; and a program that starts.
    dialogs().expectMessage(u"No se encuentra el programa DEZO.exe"_s);
    ventana().pulsar(u"utmgeo"_s);
    EXPECT_TRUE(processes().calls().isEmpty());

    QFile exe(programFolder() + u"/Dezo.exe"_s);
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    dialogs().expectMessage(u"Error"_s).title(QString()); // it would not start
    ventana().pulsar(u"utmgeo"_s);
    processes().install(programFolder() + u"/Dezo.exe"_s);
    ventana().pulsar(u"utmgeo"_s);
    // The failed start counts too: one call from the second press and one from the third. The path
    // has the spelling of the file on disk, Dezo.exe, and not that of the message.
    ASSERT_EQ(processes().calls().size(), 2);
    EXPECT_TRUE(processes().calls().last().program.endsWith(u"/Dezo.exe"_s));
}

TEST_F(Principal, HelpOpensTheHelpFileWhenPresent) {
    instalar(u"2026"_s, {u"26"_s});
    ventana();
    dialogs().expectMessage(u"No se encuentra el archivo de ayuda Ayuda_Tirsel.chm"_s);
    ventana().pulsar(u"Ayuda"_s);
    EXPECT_TRUE(processes().calls().isEmpty());

    // An empty file will do, since what is tested is that it exists. The attempt is recorded even
    // though no viewer is installed, with the path of the file as the single argument.
    QFile help(programFolder() + u"/Ayuda_Tirsel.chm"_s);
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    dialogs().expectMessage(u"No se puede abrir el visor de la ayuda"_s); // no viewer
    ventana().pulsar(u"Ayuda"_s);
    ASSERT_EQ(processes().calls().size(), 1);
    EXPECT_EQ(processes().calls().first().arguments,
              QStringList{programFolder() + u"/Ayuda_Tirsel.chm"_s});
}

TEST_F(Principal, ExitQuestionAnsweredNoKeepsRunning) {
    // The working season is 2025 and the current one 2026, so leaving confano alone and resetting
    // it give different values.
    instalar(u"2025"_s, {u"25"_s, u"26"_s});
    ventana();
    dialogs().expectMessage(u"Deseas Salir de la Aplicación"_s, ui::Answer::No).title(u"Aviso"_s);
    ventana().pulsar(u"m1salir"_s);
    EXPECT_TRUE(ventana().isVisible());
    EXPECT_EQ(leerConfig(u"confano"_s).toString(), u"2025"_s);
}

TEST_F(Principal, ExitQuestionAnsweredYesResetsTheSeasonAndCloses) {
    instalar(u"2025"_s, {u"25"_s, u"26"_s});
    ventana();
    dialogs().expectMessage(u"Deseas Salir de la Aplicación"_s, ui::Answer::Yes);
    ventana().pulsar(u"m1salir"_s);
    EXPECT_FALSE(ventana().isVisible());
    EXPECT_EQ(leerConfig(u"confano"_s).toString(), u"2026"_s);
}

TEST_F(Principal, ExitButtonMakesTheBackupFirstWhenConfigured) {
    instalar(u"2026"_s, {u"26"_s});
    ponerConfig(u"conflanbert"_s, true);
    ventana();
    // The backup window is expected although the question is answered No: making the copy does not
    // depend on the answer.
    windows().expectWindow(u"Copseg"_s);
    dialogs().expectMessage(u"Deseas Salir de la Aplicación"_s, ui::Answer::No);
    ventana().pulsar(u"boton15"_s);
    EXPECT_TRUE(ventana().isVisible());
    // The menu item ignores the setting.
    dialogs().expectMessage(u"Deseas Salir de la Aplicación"_s, ui::Answer::No);
    ventana().pulsar(u"m1salir"_s);
}

TEST_F(Principal, ClosingTheWindowAsksNothingAndResetsTheSeason) {
    instalar(u"2025"_s, {u"25"_s, u"26"_s});
    // Closing directly skips the question that m1salir and boton15 ask, but still sets confano
    // from 2025 back to the current season.
    ventana().close();
    EXPECT_EQ(leerConfig(u"confano"_s).toString(), u"2026"_s);
}

// A window that notes when it is closed.
class VentanaAnotada : public QWidget {
public:
    VentanaAnotada(const QString& name, QStringList& cierres) : cierres_(cierres) {
        setObjectName(name);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        cierres_ << objectName();
        QWidget::closeEvent(event);
    }

private:
    // The list belongs to the test and has to live until the last closeEvent() of the window has
    // run.
    QStringList& cierres_;
};

TEST_F(Principal, ClosingTheWindowClosesTheOthersLatestFirst) {
    instalar(u"2026"_s, {u"26"_s});
    QStringList cierres;
    for (const QString& name : {u"Relojelect"_s, u"Aplica"_s}) {
        // The name is captured by value because the loop variable is gone when the factory runs;
        // the list is captured by reference so that both windows write to the same one. The parent
        // is ignored, which makes them independent top-level windows.
        catalogo.registrar(name, [name, &cierres](ProgramState&, QWidget*) -> QWidget* {
            return new VentanaAnotada(name, cierres);
        });
    }
    ventana();
    // Both windows are modeless, so the second can be opened while the first is still there.
    // Opened as Relojelect, Aplica, they must be closed as Aplica, Relojelect.
    windows().expectWindow(u"Relojelect"_s);
    ventana().pulsar(u"m1relojes"_s);
    windows().expectWindow(u"Aplica"_s);
    ventana().pulsar(u"Apli"_s);
    ventana().close();
    EXPECT_EQ(cierres, (QStringList{u"Aplica"_s, u"Relojelect"_s}));
}

TEST_F(Principal, ThirdWrongPasswordClosesTheMainWindow) {
    instalar(u"2026"_s, {u"26"_s});
    ponerConfig(u"confclave"_s, app::hashClave(u"abc"_s));
    // Three prompts, each followed by its message, are lined up before the window exists, because
    // the question belongs to start-up.
    for (int i = 0; i < 3; ++i) {
        dialogs().expectInput(u"Introduzca la Clave"_s, u"mal"_s);
        dialogs().expectMessage(u"CLAVE INCORRECTA"_s);
    }
    ventana();
    // Waits up to 30 seconds for the window to go, and returns as soon as it has. ventana() inside
    // the condition gives the existing window and does not build another.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ventana().isVisible(); }, 30000));
}

} // namespace
