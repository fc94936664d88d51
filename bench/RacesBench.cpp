// The races area on a federation's sizes: the race-wide recompute of a race of
// 30,000 rows, the recompute after a race edit, the classification of that
// race and the reclassification of a season of 20 races, each beside its
// floor (the same rows read and each written once with plain SQLite calls, in
// one transaction per race).

#include "bench/season/SeasonGenerator.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/flight/ActualizarConcurso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Temporada {
    QTemporaryDir dir;
    QString capa;  // the file the program's code works on
    QString plano; // a copy for the plain SQLite floor
    QString carrera;
    qint64 filas = 0;
};

// One season with a race of 30,000 rows, generated once.
Temporada& temporada() {
    static Temporada* t = [] {
        auto* t = new Temporada;
        seasongen::Options o;
        o.sizes = {60, 5000, 60000, 20, 30000, 1};
        seasongen::Summary s;
        QString error;
        const QString catalogo = QStringLiteral(TIRSEL_SOURCE_DIR "/resources/schema");
        if (!seasongen::generateInstallation(t->dir.path(), catalogo, o, s, error)) {
            std::fprintf(stderr, "season: %s\n", qPrintable(error));
            std::exit(1);
        }
        t->capa = s.seasonFile;
        t->plano = t->dir.path() + u"/plano.mdb"_s;
        QFile::copy(t->capa, t->plano);
        t->carrera = s.largestRaceCode;
        t->filas = s.largestRaceRows;
        return t;
    }();
    return *t;
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return db::collation::compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b),
                                      nb);
}

struct Plain {
    sqlite3* db = nullptr;
    explicit Plain(const QString& path) {
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_create_collation(db, "JET", SQLITE_UTF8, nullptr, collate);
        exec("PRAGMA journal_mode = DELETE");
        exec("PRAGMA synchronous = NORMAL");
        exec("PRAGMA cache_size = -32768");
        exec("PRAGMA mmap_size = 268435456");
    }
    ~Plain() { sqlite3_close(db); }
    void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        return s;
    }
};

QString texto(sqlite3_stmt* s, int c) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                             sqlite3_column_bytes(s, c));
}

void bindText(sqlite3_stmt* s, int i, const QString& v) {
    const QByteArray u = v.toUtf8();
    sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// Reads every column of a statement's rows into memory.
std::vector<std::vector<QString>> leerTodo(sqlite3_stmt* s) {
    std::vector<std::vector<QString>> filas;
    const int n = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<QString> f(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            f[static_cast<size_t>(c)] = texto(s, c);
        }
        filas.push_back(std::move(f));
    }
    sqlite3_finalize(s);
    return filas;
}

void BM_RecomputeRace30k_Layer(benchmark::State& state) {
    Temporada& t = temporada();
    db::Database pal = db::Database::open(t.capa);
    flight::ParametrosRecalculo p;
    p.codigo = t.carrera;
    p.ano = 2026;
    p.comunidad = u"Otra"_s;
    p.zczs = u"N"_s;
    p.federacion = true;
    for (auto _ : state) {
        const flight::ResultadoRecalculo r = flight::Concurso1::ActualizarConcurso(pal, p);
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.error));
        }
    }
    state.counters["rows"] = double(t.filas);
}

void BM_RecomputeRace30k_Floor(benchmark::State& state) {
    Temporada& t = temporada();
    Plain p(t.plano);
    const QByteArray codigo = t.carrera.toUtf8();
    for (auto _ : state) {
        p.exec("BEGIN");
        benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT ccodigo, ntipo, czona FROM club")));
        benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT * FROM socios")));
        sqlite3_stmt* pc = p.prepare("SELECT rowid, * FROM palclub WHERE pcccodigo = ?");
        sqlite3_bind_text(pc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        const auto clubes = leerTodo(pc);
        sqlite3_stmt* sel = p.prepare("SELECT rowid, * FROM coldeta WHERE codigo = ? "
                                      "ORDER BY club COLLATE JET, socio COLLATE JET");
        sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        const auto filas = leerTodo(sel);
        sqlite3_stmt* upc =
            p.prepare("UPDATE palclub SET pcnsocio = ?, pcpaloma = ? WHERE rowid = ?");
        for (const auto& c : clubes) {
            sqlite3_bind_int(upc, 1, 10);
            sqlite3_bind_int(upc, 2, 100);
            sqlite3_bind_int64(upc, 3, c[0].toLongLong());
            sqlite3_step(upc);
            sqlite3_reset(upc);
        }
        sqlite3_finalize(upc);
        sqlite3_stmt* up = p.prepare(
            "UPDATE coldeta SET palenv = ?, club = ?, anilla = ?, comprobacion = ?, dia = ?, "
            "cesta = ?, grupon = ?, grupor = ?, grupos = ?, distancia = ?, velocidad = ?, "
            "tireal = ?, nasofe = ?, adujov = ?, mcampto = ? WHERE rowid = ?");
        int i = 0;
        for (const auto& f : filas) {
            sqlite3_bind_int(up, 1, 3);
            for (int c = 2; c <= 9; ++c) {
                bindText(up, c, f[static_cast<size_t>(c)]);
            }
            sqlite3_bind_double(up, 10, 1000.0 + i);
            sqlite3_bind_double(up, 11, 1200.0 + i % 100);
            sqlite3_bind_double(up, 12, 600.0 + i % 50);
            bindText(up, 13, u"N"_s);
            bindText(up, 14, u"A"_s);
            bindText(up, 15, u"V"_s);
            sqlite3_bind_int64(up, 16, f[0].toLongLong());
            sqlite3_step(up);
            sqlite3_reset(up);
            ++i;
        }
        sqlite3_finalize(up);
        sqlite3_stmt* rc = p.prepare("UPDATE concurso SET copalreales = ? WHERE cocodigo = ?");
        sqlite3_bind_int(rc, 1, i);
        sqlite3_bind_text(rc, 2, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        sqlite3_step(rc);
        sqlite3_finalize(rc);
        p.exec("COMMIT");
    }
    state.counters["rows"] = double(t.filas);
}

void BM_RecomputeAfterEdit30k_Layer(benchmark::State& state) {
    Temporada& t = temporada();
    db::Database pal = db::Database::open(t.capa);
    for (auto _ : state) {
        const flight::ResultadoRecalculo r = flight::Concursos::ActualizarConcurso(pal, t.carrera);
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.error));
        }
    }
}

void BM_RecomputeAfterEdit30k_Floor(benchmark::State& state) {
    Temporada& t = temporada();
    Plain p(t.plano);
    const QByteArray codigo = t.carrera.toUtf8();
    for (auto _ : state) {
        p.exec("BEGIN");
        benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT * FROM concurso")));
        sqlite3_stmt* pc = p.prepare("SELECT * FROM palclub WHERE pcccodigo = ?");
        sqlite3_bind_text(pc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(leerTodo(pc));
        sqlite3_stmt* sel = p.prepare(
            "SELECT rowid, comprobacion, club, dia, nreloj, desviacion1, desviacion2, ordenadas, "
            "abcisas, distancia FROM coldeta WHERE codigo = ? "
            "ORDER BY club COLLATE JET, socio COLLATE JET");
        sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        const auto filas = leerTodo(sel);
        sqlite3_stmt* up =
            p.prepare("UPDATE coldeta SET velocidad = ?, tireal = ?, nasofe = ?, adujov = ?, "
                      "mcampto = ?, distancia = ? WHERE rowid = ?");
        int i = 0;
        for (const auto& f : filas) {
            ++i;
            if (f[1].trimmed().isEmpty() || f[1] == u"00:00:00") {
                continue;
            }
            sqlite3_bind_double(up, 1, 1200.0 + i % 100);
            sqlite3_bind_double(up, 2, 600.0 + i % 50);
            bindText(up, 3, u"N"_s);
            bindText(up, 4, u"A"_s);
            bindText(up, 5, u"V"_s);
            sqlite3_bind_double(up, 6, 1000.0 + i);
            sqlite3_bind_int64(up, 7, f[0].toLongLong());
            sqlite3_step(up);
            sqlite3_reset(up);
        }
        sqlite3_finalize(up);
        sqlite3_stmt* rc = p.prepare("UPDATE concurso SET copalreales = ? WHERE cocodigo = ?");
        sqlite3_bind_int(rc, 1, i);
        sqlite3_bind_text(rc, 2, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        sqlite3_step(rc);
        sqlite3_finalize(rc);
        p.exec("COMMIT");
    }
}

clasificacion::Parametros parametrosFederacion(db::Database& pal) {
    clasificacion::Parametros p;
    p.ano = 2026;
    p.confdesE = u"D"_s;
    p.zczs = u"N"_s;
    p.tcampto = u"P"_s;
    p.cupos = clasificacion::leerCupos(pal);
    return p;
}

void BM_ClassifyRace30k_Layer(benchmark::State& state) {
    Temporada& t = temporada();
    db::Database pal = db::Database::open(t.capa);
    const clasificacion::Parametros p = parametrosFederacion(pal);
    for (auto _ : state) {
        const clasificacion::Resultado r =
            clasificacion::Concurso1::ClasificarConcurso(pal, t.carrera, p);
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.error));
        }
    }
}

// One race's classification as plain SQLite calls: the race row, the race's
// rows, members and clubs read; the race row and each row written once.
void clasificarPlano(Plain& p, const QByteArray& codigo, bool conSocios) {
    p.exec("BEGIN");
    sqlite3_stmt* rc = p.prepare("SELECT * FROM concurso WHERE cocodigo = ?");
    sqlite3_bind_text(rc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    benchmark::DoNotOptimize(leerTodo(rc));
    if (conSocios) {
        benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT * FROM socios")));
        benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT ccodigo, czona FROM club")));
    }
    sqlite3_stmt* sel = p.prepare("SELECT rowid, socio, club, comprobacion, cesta, velocidad, "
                                  "distancia FROM coldeta WHERE codigo = ?");
    sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto filas = leerTodo(sel);
    sqlite3_stmt* ur = p.prepare("UPDATE concurso SET cocercano = ?, colejano = ?, "
                                 "comodalidad = ?, copalreales = ?, copalclasf = ? "
                                 "WHERE cocodigo = ?");
    sqlite3_bind_int(ur, 1, 100000);
    sqlite3_bind_int(ur, 2, 200000);
    bindText(ur, 3, u"Velocidad   "_s);
    sqlite3_bind_int(ur, 4, int(filas.size()));
    sqlite3_bind_int(ur, 5, 10);
    sqlite3_bind_text(ur, 6, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    sqlite3_step(ur);
    sqlite3_finalize(ur);
    sqlite3_stmt* up = p.prepare(
        "UPDATE coldeta SET provi = ?, coeficiente = ?, veinte = ?, nasofe = ?, adujov = ?, "
        "grupon = ?, grupor = ?, grupos = ?, desid = ?, desip = ?, desir = ?, macom = ?, "
        "Norva = ?, orsoc = ? WHERE rowid = ?");
    sqlite3_stmt* vac = p.prepare("UPDATE coldeta SET provi = 0, coeficiente = 0, veinte = '', "
                                  "desid = '', desip = '', desir = '' WHERE rowid = ?");
    int i = 0;
    for (const auto& f : filas) {
        ++i;
        if (f[3].trimmed().isEmpty() || f[3] == u"00:00:00") {
            sqlite3_bind_int64(vac, 1, f[0].toLongLong());
            sqlite3_step(vac);
            sqlite3_reset(vac);
            continue;
        }
        sqlite3_bind_int(up, 1, i);
        sqlite3_bind_double(up, 2, 0.0123);
        bindText(up, 3, u"S"_s);
        bindText(up, 4, u"N"_s);
        bindText(up, 5, u"A"_s);
        bindText(up, 6, u"3A"_s);
        bindText(up, 7, u"3B"_s);
        bindText(up, 8, u"3"_s);
        bindText(up, 9, u"D"_s);
        bindText(up, 10, u" "_s);
        bindText(up, 11, u" "_s);
        bindText(up, 12, QString());
        bindText(up, 13, QString());
        sqlite3_bind_int(up, 14, 1 + i % 5);
        sqlite3_bind_int64(up, 15, f[0].toLongLong());
        sqlite3_step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(up);
    sqlite3_finalize(vac);
    p.exec("COMMIT");
}

void BM_ClassifyRace30k_Floor(benchmark::State& state) {
    Temporada& t = temporada();
    Plain p(t.plano);
    const QByteArray codigo = t.carrera.toUtf8();
    for (auto _ : state) {
        clasificarPlano(p, codigo, true);
    }
}

void BM_ReclassifySeason_Layer(benchmark::State& state) {
    Temporada& t = temporada();
    db::Database pal = db::Database::open(t.capa);
    const clasificacion::Parametros p = parametrosFederacion(pal);
    for (auto _ : state) {
        const clasificacion::ResultadoTemporada r = clasificacion::ReclasificarConcursos(pal, p);
        if (!r.fallidas.isEmpty()) {
            state.SkipWithError(qPrintable(r.errores.first()));
        }
    }
}

void BM_ReclassifySeason_Floor(benchmark::State& state) {
    Temporada& t = temporada();
    Plain p(t.plano);
    for (auto _ : state) {
        const auto carreras =
            leerTodo(p.prepare("SELECT cocodigo FROM concurso ORDER BY cocodigo"));
        for (const auto& c : carreras) {
            clasificarPlano(p, c[0].toUtf8(), false);
        }
    }
}

} // namespace

BENCHMARK(BM_ClassifyRace30k_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClassifyRace30k_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReclassifySeason_Layer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReclassifySeason_Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecomputeRace30k_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecomputeRace30k_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecomputeAfterEdit30k_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecomputeAfterEdit30k_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
