// The pigeons area on the generated federation season (200,000 pigeons,
// about a million race rows), each pass beside its floor with plain SQLite:
// - the pigeon list's fill of the whole census: the members read once into a
//   map, every pigeon read once in ring order and its list row built with its
//   owner from the map. The season is brought into shape once before the
//   rounds (the first fill of a season stores its changes once), so both
//   sides read and write nothing more;
// - the leading-zero pass over the census and the race rows: the distinct
//   rings and licences read, one update per ring or licence that changes, in
//   one transaction; the rows it changes are put back before each round.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "bench/harness/Program.h"
#include "common/anillas/Anillas.h"
#include "common/listas/FilasLeidas.h"
#include "masterdata/pigeons/ListaPalomas.h"
#include "masterdata/pigeons/Propietarios.h"
#include "masterdata/pigeons/QuitarCeros.h"
#include "platform/db/Database.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

QString temporadaDe(const QString& folder) {
    return benchkit::seasonIn(folder);
}

// ---- The list fill.

struct Lista {
    std::unique_ptr<benchkit::Program> programa;
    std::unique_ptr<Plain> plano;
    // What each side's last fill holds: the program's list, the floor's rowids.
    std::shared_ptr<listas::FilasLeidas> filas;
    std::vector<qint64> claves;
};

struct Dueno {
    QString nombre, club;
};

// The column of `name` in a prepared statement's result.
int columna(sqlite3_stmt* s, const char* name) {
    for (int c = 0; c < sqlite3_column_count(s); ++c) {
        if (std::string(sqlite3_column_name(s, c)) == name) {
            return c;
        }
    }
    return 0;
}

std::vector<QString> fila(sqlite3_stmt* s) {
    std::vector<QString> f(static_cast<size_t>(sqlite3_column_count(s)));
    for (size_t c = 0; c < f.size(); ++c) {
        f[c] = benchkit::columnText(s, int(c));
    }
    return f;
}

std::vector<qint64> sueloLista(Plain& p) {
    QHash<QString, Dueno> socios;
    {
        sqlite3_stmt* s =
            p.prepare("SELECT slicencia, snombre, sclub FROM socios ORDER BY slicencia");
        const size_t lic = size_t(columna(s, "slicencia")), nombre = size_t(columna(s, "snombre")),
                     club = size_t(columna(s, "sclub"));
        while (benchkit::step(s) == SQLITE_ROW) {
            const auto f = fila(s);
            socios.insert(f[lic].trimmed().toUpper(), {f[nombre], f[club]});
        }
        sqlite3_finalize(s);
    }
    // The list holds each row's rowid in ring order; the owner's row is what
    // the fill shapes a pigeon by.
    sqlite3_stmt* s =
        p.prepare("SELECT rowid, panilla, psocio, pais, pclub, chip FROM paloma ORDER BY panilla");
    std::vector<qint64> filas;
    filas.reserve(200000);
    qint64 duenos = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto f = fila(s);
        duenos += socios.contains(f[2].trimmed().toUpper()) ? 1 : 0;
        filas.push_back(sqlite3_column_int64(s, 0));
    }
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(duenos);
    return filas;
}

benchkit::Pair lista() {
    const QString folder = benchkit::copyInstallation(u"pigeons-list"_s);
    auto l = std::make_shared<Lista>();
    l->programa = std::make_unique<benchkit::Program>(folder);
    ProgramState& s = l->programa->state();
    s.dbPal = db::Database::open(temporadaDe(folder));
    pigeons::llenarLista(s, pigeons::Filtro::Todas, {}, 2026, true);
    l->plano = std::make_unique<Plain>(temporadaDe(folder));
    // The list made: its rows' keys in its order, as the program's list
    // gives each row when it is shown, and the rings of the floor's rowids.
    return {{},
            [l] {
                l->filas = pigeons::leerLista(l->programa->state(), pigeons::Filtro::Todas, {},
                                              2026, true);
            },
            [l] { l->claves = sueloLista(*l->plano); },
            0,
            [l] {
                QStringList claves;
                for (int i = 0; i < l->filas->cuantas(); ++i) {
                    claves << l->filas->fila(i).value(0);
                }
                return claves;
            },
            [l] {
                QHash<qint64, QString> anillas;
                sqlite3_stmt* s = l->plano->prepare("SELECT rowid, panilla FROM paloma");
                while (benchkit::step(s) == SQLITE_ROW) {
                    anillas.insert(sqlite3_column_int64(s, 0), benchkit::columnText(s, 1));
                }
                sqlite3_finalize(s);
                QStringList claves;
                for (const qint64 k : l->claves) {
                    claves << anillas.value(k);
                }
                return claves;
            }};
}

// ---- The leading-zero pass.

struct Ceros {
    db::Database pal;
    std::unique_ptr<Plain> plano;
};

// The rings and licences the pass changes, put back before each side by a
// connection of neither side.
std::shared_ptr<benchkit::SetBack> guardarCeros(const QString& file) {
    auto antes = std::make_shared<benchkit::SetBack>(file);
    antes->keep("paloma", "panilla, psocio");
    antes->keep("coldeta", "anilla, socio");
    return antes;
}

QStringList distintos(Plain& p, const char* sql) {
    QStringList r;
    sqlite3_stmt* s = p.prepare(sql);
    while (benchkit::step(s) == SQLITE_ROW) {
        r << benchkit::columnText(s, 0);
    }
    sqlite3_finalize(s);
    return r;
}

qint64 paso(sqlite3_stmt* s, const QStringList& valores) {
    for (int i = 0; i < valores.size(); ++i) {
        benchkit::bindText(s, i + 1, valores[i]);
    }
    benchkit::step(s);
    sqlite3_reset(s);
    return sqlite3_changes64(sqlite3_db_handle(s));
}

void sueloCeros(Plain& p) {
    p.exec("BEGIN");
    QSet<QString> tenidas;
    for (const QString& l : distintos(p, "SELECT slicencia FROM socios")) {
        tenidas.insert(l.trimmed().toUpper());
    }
    const auto guardada = [&tenidas](const QString& l) {
        if (!pigeons::licenciaNumerica(l) || tenidas.contains(l.trimmed().toUpper())) {
            return l;
        }
        return QString::number(l.trimmed().toLongLong());
    };
    const auto clave = [](const QString& a) { return a.trimmed().toUpper(); };
    QMap<QString, QStringList> grupos;
    for (const QString& a :
         distintos(p, "SELECT DISTINCT panilla FROM paloma WHERE panilla IS NOT NULL")) {
        grupos[clave(a)] << a;
    }
    QSet<QString> ocupadas(grupos.keyBegin(), grupos.keyEnd());
    QSet<QString> dejadas;
    sqlite3_stmt* anilla = p.prepare("UPDATE paloma SET panilla = ? WHERE panilla = ?");
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        const QString nueva = anillas::QuitarCerosAnilla(it.value().first().trimmed());
        if (clave(nueva) != it.key()) {
            if (ocupadas.contains(clave(nueva))) {
                dejadas.insert(it.key());
                continue;
            }
            ocupadas.insert(clave(nueva));
        }
        for (const QString& viejo : it.value()) {
            if (viejo != nueva) {
                paso(anilla, {nueva, viejo});
            }
        }
    }
    sqlite3_finalize(anilla);
    sqlite3_stmt* socio = p.prepare("UPDATE paloma SET psocio = ? WHERE psocio = ?");
    for (const QString& l :
         distintos(p, "SELECT DISTINCT psocio FROM paloma WHERE psocio IS NOT NULL")) {
        const QString nueva = guardada(l.trimmed());
        if (pigeons::licenciaNumerica(l) && nueva != l) {
            paso(socio, {nueva, l});
        }
    }
    sqlite3_finalize(socio);
    sqlite3_stmt* carrera =
        p.prepare("UPDATE coldeta SET anilla = ?1 WHERE anilla = ?2 AND codigo NOT IN "
                  "(SELECT codigo FROM coldeta WHERE anilla = ?1 AND codigo IS NOT NULL)");
    sqlite3_stmt* queda = p.prepare("SELECT anilla FROM coldeta WHERE anilla = ?");
    for (const QString& viejo :
         distintos(p, "SELECT DISTINCT anilla FROM coldeta WHERE anilla IS NOT NULL")) {
        const QString nueva = anillas::QuitarCerosAnilla(viejo.trimmed());
        if (nueva == viejo || dejadas.contains(clave(viejo))) {
            continue;
        }
        paso(carrera, {nueva, viejo});
        if (clave(nueva) != clave(viejo)) {
            benchkit::bindText(queda, 1, viejo);
            benchmark::DoNotOptimize(benchkit::step(queda));
            sqlite3_reset(queda);
        }
    }
    sqlite3_finalize(carrera);
    sqlite3_finalize(queda);
    sqlite3_stmt* socioCarrera = p.prepare("UPDATE coldeta SET socio = ? WHERE socio = ?");
    for (const QString& l :
         distintos(p, "SELECT DISTINCT socio FROM coldeta WHERE socio IS NOT NULL")) {
        const QString nueva = guardada(l.trimmed());
        if (pigeons::licenciaNumerica(l) && nueva != l) {
            paso(socioCarrera, {nueva, l});
        }
    }
    sqlite3_finalize(socioCarrera);
    p.exec("COMMIT");
}

benchkit::Pair ceros() {
    const QString folder = benchkit::copyInstallation(u"pigeons-zeros"_s);
    auto c = std::make_shared<Ceros>();
    c->pal = db::Database::open(temporadaDe(folder));
    // The pass's own lookup indexes, made once.
    c->pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    c->pal.ensureIndex(u"coldeta"_s, u"anilla"_s);
    c->plano = std::make_unique<Plain>(temporadaDe(folder));
    auto antes = guardarCeros(c->pal.path());
    // The rings and licences as a side left them, by key.
    const auto hechas = [file = c->pal.path()] {
        QStringList r =
            made::rows(file, "SELECT rowid, panilla, psocio FROM paloma ORDER BY rowid");
        r << made::rows(file, "SELECT rowid, anilla, socio FROM coldeta ORDER BY rowid");
        return r;
    };
    return {[antes] { (*antes)(); },
            [c] {
                const auto r = pigeons::quitarCeros(c->pal);
                benchmark::DoNotOptimize(r.anillasCenso);
            },
            [c] { sueloCeros(*c->plano); },
            0,
            hechas,
            hechas};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("pigeons: list fill of the whole census", benchkit::kNearFloor, lista);
    benchkit::addPass("pigeons: leading-zero pass over census and race rows", benchkit::kNearFloor,
                      ceros);
    return benchkit::runMain(argc, argv);
}
