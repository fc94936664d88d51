// Start-up on the generated season:
// - the program's start to an idle main window, in a process of its own
//   each time, beside a bare Qt program's start to an idle empty window
//   that first reads, as plain SQLite, what the program shows of the season;
// - the main window's activation (the whole load sequence, as after every
//   window that closes) beside the least plain SQLite work that gives what
//   it shows;
// - with --memory, in a process of its own, the peak memory once the season
//   is open and the general classification list of the largest race and the
//   pigeon list of the whole census have been opened.

#include "Ventanas.h"
#include "app/Activacion.h"
#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "app/SecuenciaCarga.h"
#include "app/dbadmin/SchemaPass.h"
#include "bench/harness/Harness.h"
#include "bench/harness/Program.h"
#include "core/BasesDeTrabajo.h"
#include "masterdata/pigeons/Palomas1.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Translations.h"
#include "races/flight/TiempoVuelo.h"
#include "races/generalclass/Clasifg14.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

class Marco : public app::MarcoPrincipal {
public:
    QSize pantalla() const override { return {800, 600}; }
    void ponerResolucion(const QString&) override {}
    void ponerFondo(const QString&) override {}
    void ponerTitulo(const QString&) override {}
};

struct Activation {
    benchkit::Program program;
    Marco marco;
    app::Activacion activacion;
    explicit Activation(const QString& folder)
        : program(folder), activacion(program.state(), marco, {}) {}
};

// The least plain SQLite work that gives what the activation leaves on the
// screen and in the program: the first row of each table it keeps open, in
// that table's order and so through the same index (the configuration row
// gives the title and the password, the championship row its check), the
// count of configuration rows, and whether the season has races or per-club
// rows (the data menus). The program's recordsets hold their keys besides;
// the floor does not, since nothing on the screen needs them.
struct Opened {
    const char16_t* file;
    const char* first;
};
constexpr Opened kOpened[] = {
    {u"Config.mdb", "SELECT * FROM config ORDER BY confano LIMIT 1"},
    {u"Config.mdb", "SELECT count(*) FROM config"},
    {u"Puertos.mdb", "SELECT * FROM puertos ORDER BY puerto LIMIT 1"},
    {u"comuzona.mdb", "SELECT * FROM zona ORDER BY codigo LIMIT 1"},
    {u"Federaciones.mdb", "SELECT * FROM Federaciones ORDER BY ccodigo LIMIT 1"},
    {u"Reloj.mdb", "SELECT * FROM relbenci ORDER BY bclub LIMIT 1"},
    {u"Reloj.mdb", "SELECT * FROM reltipe ORDER BY tclub LIMIT 1"},
    {u"Reloj.mdb", "SELECT * FROM relmega ORDER BY mclub LIMIT 1"},
    {u"Reloj.mdb", "SELECT * FROM rderoru ORDER BY club LIMIT 1"},
    {u"Reloj.mdb", "SELECT * FROM rtipec ORDER BY club LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM club ORDER BY ccodigo LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM socios ORDER BY slicencia LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM concurso ORDER BY cocodigo LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM palclub ORDER BY pcccodigo, pcclub LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM paloma ORDER BY panilla LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM coldeta ORDER BY codigo LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM etiquetas LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM camptos LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM Federaciones ORDER BY ccodigo LIMIT 1"},
    {u"Pal26.mdb", "SELECT * FROM licencia LIMIT 1"},
    {u"Pal26.mdb", "SELECT EXISTS (SELECT 1 FROM concurso), EXISTS (SELECT 1 FROM palclub)"},
};

// Steps a statement's one row, reading each column as the program would.
void readRow(benchkit::Plain& plain, const char* sql) {
    sqlite3_stmt* s = plain.prepare(sql);
    if (benchkit::step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            benchmark::DoNotOptimize(benchkit::columnText(s, c));
        }
    }
    sqlite3_finalize(s);
}

// The files of kOpened, each opened once, and its statements in order.
class OpenedSteps {
public:
    explicit OpenedSteps(const QString& folder) {
        QHash<QString, benchkit::Plain*> byFile;
        for (const Opened& o : kOpened) {
            const QString file = QString::fromUtf16(o.file);
            if (!byFile.contains(file)) {
                plain_.push_back(std::make_unique<benchkit::Plain>(folder + u"/Datos/"_s + file));
                byFile.insert(file, plain_.back().get());
            }
            steps_.emplace_back(byFile.value(file), &o);
        }
    }
    void read() const {
        for (const auto& [plain, o] : steps_) {
            readRow(*plain, o->first);
        }
    }

private:
    std::vector<std::unique_ptr<benchkit::Plain>> plain_;
    std::vector<std::pair<benchkit::Plain*, const Opened*>> steps_;
};

benchkit::Pair activation() {
    const QString folder = benchkit::copyInstallation(u"activation"_s);
    auto a = std::make_shared<Activation>(folder);
    a->activacion.ejecutar(); // the first one at start: schema work, indexes
    // The first opening checks the whole season in the background; a window
    // closes long after that, so the activations timed are those of a checked
    // season, with no check reading the file beside them.
    while (core::comprobacionEnCurso(a->program.state())) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();
    auto steps = std::make_shared<OpenedSteps>(folder);
    return {{}, [a] { a->activacion.ejecutar(); }, [steps] { steps->read(); }};
}

// ---- Start-up, each time in a new process.

// Ends the event loop at its first turn after `window` has been painted once
// (a window is shown once it is on the screen) and `ready` has been called:
// both starts end at the same point, the bare one included.
class EndOncePainted : public QObject {
public:
    explicit EndOncePainted(QWidget& window, bool ready = true) : window_(window), ready_(ready) {
        qApp->installEventFilter(this);
    }
    void ready() {
        ready_ = true;
        endIfDone();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            painted_ = true;
            // The paint itself ends before the loop turns again.
            QTimer::singleShot(0, this, [this] { endIfDone(); });
        }
        return false;
    }

private:
    void endIfDone() {
        if (painted_ && ready_ && !ended_) {
            ended_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }
    QWidget& window_;
    bool ready_;
    bool painted_ = false;
    bool ended_ = false;
};

// The program's own start (as its main does, with quiet dialogs) on
// `folder`, ended as soon as the main window is painted, activated and idle.
int startProgram(int argc, char** argv, const QString& folder) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Tirsel"_s);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    ui::installSpanishQtTranslations();
    benchkit::Program program(folder);
    // As the program keeps them in the per-user cache.
    dbadmin::keepPassStampsIn(program.state(), folder + u"/cache/pasadas.txt"_s);
    app::CatalogoVentanas ventanas;
    registrarVentanas(ventanas);
    app::DOREdodavi window(program.state(), ventanas);
    window.cargar();
    EndOncePainted end(window, false);
    window.show();
    QTimer::singleShot(0, &window, [&window, &end] {
        window.activar();
        end.ready();
    });
    return QApplication::exec();
}

// A bare Qt program: an empty main window with a menu and a status bar,
// ended as soon as it is painted and idle (it once ended before its first
// paint, so the floor left out what showing a window costs). With `folder`,
// it first opens the installation's databases and reads what the main
// window's activation shows of them, as plain SQLite.
int startBare(int argc, char** argv, const QString& folder) {
    QApplication app(argc, argv);
    if (!folder.isEmpty()) {
        OpenedSteps(folder).read();
    }
    QMainWindow window;
    window.menuBar()->addMenu(u"&Archivo"_s);
    window.statusBar()->showMessage(u"Listo"_s);
    window.resize(800, 600);
    const EndOncePainted end(window);
    window.show();
    return QApplication::exec();
}

void runChild(const QStringList& arguments) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        benchkit::refused(u"start-up child "_s + arguments.join(u' ') + u" failed"_s);
    }
}

benchkit::Pair startUp() {
    const QString folder = benchkit::copyInstallation(u"startup"_s);
    runChild({u"--start-program"_s, folder}); // the first start's schema work, untimed
    return {{},
            [folder] {
                runChild({u"--start-program"_s, folder});
            },
            [folder] {
                runChild({u"--start-bare"_s, folder});
            }};
}

// ---- Memory, in a process of its own.

double busiestWindowsOpen() {
    const QString folder = benchkit::copyInstallation(u"memory"_s);
    {
        // Every row of the largest race clocked, so its list holds all 30,000:
        // a row without an arrival takes that of the race's fastest. The race
        // is found first so the fastest is read once, not once per row.
        benchkit::Plain plain(benchkit::seasonIn(folder));
        sqlite3_stmt* largest = plain.prepare(
            "SELECT codigo FROM coldeta GROUP BY codigo ORDER BY count(*) DESC, codigo LIMIT 1");
        benchkit::step(largest);
        const QString race = benchkit::columnText(largest, 0);
        sqlite3_finalize(largest);
        const QByteArray llegada = flight::condicionLlegada(u"comprobacion"_s).toUtf8();
        const QByteArray sql =
            QByteArray("UPDATE coldeta SET (comprobacion, dia, tireal, velocidad) = (SELECT "
                       "comprobacion, dia, tireal, velocidad FROM coldeta AS f WHERE f.codigo = "
                       "?1 AND ") +
            llegada + " ORDER BY velocidad DESC LIMIT 1) WHERE codigo = ?1 AND NOT " + llegada;
        sqlite3_stmt* clock = plain.prepare(sql.constData());
        benchkit::bindText(clock, 1, race);
        benchkit::step(clock);
        sqlite3_finalize(clock);
    }
    auto a = std::make_unique<Activation>(folder);
    a->activacion.ejecutar();
    ProgramState& s = a->program.state();
    const QString race = benchkit::largestRace(s.dbPal);
    s.ClaveSeleccionada = race;
    QElapsedTimer clock;
    clock.start();
    clasifgeneral::Clasifg14 list(s);
    list.show();
    list.Timer1_Timer();
    const qint64 listMs = clock.restart();
    pigeons::Palomas1 pigeons(s);
    pigeons.show();
    pigeons.listp();
    QCoreApplication::processEvents();
    std::fprintf(stderr,
                 "memory: %d classification rows listed in their window in %lld ms, %d pigeons "
                 "in %lld ms\n",
                 list.lista()->rowCount(), listMs, pigeons.cuenta(), clock.elapsed());
    return benchkit::peakMemoryMb();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--start-program" && argc > 2) {
        return startProgram(1, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (mode == "--start-bare") {
        return startBare(1, argv, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
    if (mode == "--memory") {
        benchkit::addMeasure(
            "peak memory, the largest race's classification and the whole census open", "MB", 300,
            busiestWindowsOpen);
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    benchkit::addPass(
        "start-up to an idle main window (floor: bare Qt window and the season's first rows)",
        benchkit::kNearFloor, startUp, 5);
    benchkit::addPass("activation of the main window", benchkit::nearFloorAnd(0.3), activation, 9);
    return benchkit::runMain(argc, argv);
}
