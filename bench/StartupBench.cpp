// The main window's activation on the generated season (the whole load
// sequence, as after every window that closes) against plain SQLite reading
// the same keys, in the same orders, with the same settings. With
// --memory it measures instead, in a process of its own, the peak memory of
// the program once the season is open.

#include "app/Activacion.h"
#include "app/SecuenciaCarga.h"
#include "bench/harness/Harness.h"
#include "bench/harness/Program.h"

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
    std::vector<std::unique_ptr<benchkit::Plain>> plain;
    explicit Activation(const QString& folder)
        : program(folder), activacion(program.state(), marco, {}) {}
};

// What the activation's recordsets read when they open: each one's keys in
// its order, then its first row.
struct Opened {
    const char16_t* file;
    const char* keys;
    const char* first;
};
constexpr Opened kOpened[] = {
    {u"Config.mdb", "SELECT rowid FROM config ORDER BY confano", "SELECT * FROM config"},
    {u"Puertos.mdb", "SELECT rowid FROM puertos ORDER BY puerto", "SELECT * FROM puertos"},
    {u"comuzona.mdb", "SELECT rowid FROM zona ORDER BY codigo", "SELECT * FROM zona"},
    {u"Federaciones.mdb", "SELECT rowid FROM Federaciones ORDER BY ccodigo",
     "SELECT * FROM Federaciones"},
    {u"Reloj.mdb", "SELECT rowid FROM relbenci ORDER BY bclub", "SELECT * FROM relbenci"},
    {u"Reloj.mdb", "SELECT rowid FROM reltipe ORDER BY tclub", "SELECT * FROM reltipe"},
    {u"Reloj.mdb", "SELECT rowid FROM relmega ORDER BY mclub", "SELECT * FROM relmega"},
    {u"Reloj.mdb", "SELECT rowid FROM rderoru ORDER BY club", "SELECT * FROM rderoru"},
    {u"Reloj.mdb", "SELECT rowid FROM rtipec ORDER BY club", "SELECT * FROM rtipec"},
    {u"Pal26.mdb", "SELECT rowid FROM club ORDER BY ccodigo", "SELECT * FROM club"},
    {u"Pal26.mdb", "SELECT rowid FROM socios ORDER BY slicencia", "SELECT * FROM socios"},
    {u"Pal26.mdb", "SELECT rowid FROM concurso ORDER BY cocodigo", "SELECT * FROM concurso"},
    {u"Pal26.mdb", "SELECT rowid FROM palclub ORDER BY pcccodigo, pcclub", "SELECT * FROM palclub"},
    {u"Pal26.mdb", "SELECT rowid FROM paloma ORDER BY panilla", "SELECT * FROM paloma"},
    {u"Pal26.mdb", "SELECT rowid FROM coldeta ORDER BY codigo", "SELECT * FROM coldeta"},
    {u"Pal26.mdb", "SELECT rowid FROM etiquetas", "SELECT * FROM etiquetas"},
    {u"Pal26.mdb", "SELECT rowid FROM camptos", "SELECT * FROM camptos"},
    {u"Pal26.mdb", "SELECT rowid FROM Federaciones ORDER BY ccodigo", "SELECT * FROM Federaciones"},
    {u"Pal26.mdb", "SELECT rowid FROM licencia", "SELECT * FROM licencia"},
};

benchkit::Pair activation() {
    const QString folder = benchkit::copyInstallation(u"activation"_s);
    auto a = std::make_shared<Activation>(folder);
    a->activacion.ejecutar(); // the first one at start: schema work, indexes
    QHash<QString, benchkit::Plain*> byFile;
    for (const Opened& o : kOpened) {
        const QString file = QString::fromUtf16(o.file);
        if (!byFile.contains(file)) {
            a->plain.push_back(std::make_unique<benchkit::Plain>(folder + u"/Datos/"_s + file));
            byFile.insert(file, a->plain.back().get());
        }
    }
    std::vector<std::pair<benchkit::Plain*, const Opened*>> steps;
    for (const Opened& o : kOpened) {
        steps.emplace_back(byFile.value(QString::fromUtf16(o.file)), &o);
    }
    return {{},
            [a] { a->activacion.ejecutar(); },
            [a, steps] {
                for (const auto& [plain, o] : steps) {
                    benchmark::DoNotOptimize(plain->keys(o->keys));
                    sqlite3_stmt* s = plain->prepare(o->first);
                    if (sqlite3_step(s) == SQLITE_ROW) {
                        benchmark::DoNotOptimize(benchkit::columnText(s, 0));
                    }
                    sqlite3_finalize(s);
                }
            }};
}

double seasonOpen() {
    Activation a(benchkit::installation().programFolder);
    a.activacion.ejecutar();
    a.activacion.ejecutar();
    return benchkit::peakMemoryMb();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--memory") {
        benchkit::addMeasure("peak memory with the season open", "MB", 300, seasonOpen);
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    benchkit::addPass("activation of the main window", {1.2, 0.3}, activation, 9);
    return benchkit::runMain(argc, argv);
}
