// The database layer against plain SQLite on a season's sizes: 200,000 pigeons
// added through AddNew/Update, a dynaset ordered by ring walked from end to
// end, 1,000 finds by ring, and 30,000 rows of one race updated.

#include "platform/db/Collation.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPigeons = 200000;
constexpr int kRaceRows = 30000;
constexpr int kFinds = 1000;

const char* kPalomaDdl = "CREATE TABLE paloma (panilla text(15), psocio text(10), pclub text(4), "
                         "pcolor text(20), psexo text(1), pano short, pfecha datetime)";
const char* kColdetaDdl = "CREATE TABLE coldeta (codigo text(8), anilla text(15), socio text(10), "
                          "ord long, velocidad double, puesto long, premio yesno)";

QString ring(int i) {
    // Rings in an order unlike their insertion order.
    const int n = int((qint64(i) * 7919) % kPigeons);
    return u"%1-%2"_s.arg(20 + n % 7, 2, 10, QChar(u'0')).arg(1000000 + n);
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString fresh(const QString& name) {
    const QString path = folder().path() + u'/' + name;
    QFile::remove(path);
    return path;
}

// --- plain SQLite (the floor) -------------------------------------------------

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
        exec("PRAGMA cache_size = -32768"); // as the layer sets them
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

void bindText(sqlite3_stmt* s, int i, const QString& v) {
    const QByteArray u = v.toUtf8();
    sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// The same schema as the layer writes, so both sides do the same checks.
void plainSchema(const QString& path) {
    db::Database d = db::Database::create(path);
    d.execute(QString::fromUtf8(kPalomaDdl));
    d.execute(QString::fromUtf8(kColdetaDdl));
}

void plainFill(Plain& p) {
    p.exec("BEGIN");
    sqlite3_stmt* s = p.prepare("INSERT INTO paloma (panilla, psocio, pclub, pcolor, psexo, pano, "
                                "pfecha) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kPigeons; ++i) {
        bindText(s, 1, ring(i));
        bindText(s, 2, QString::number(100000 + i / 40));
        bindText(s, 3, QString::number(1000 + i / 4000));
        bindText(s, 4, u"Azul"_s);
        bindText(s, 5, i % 2 ? u"M"_s : u"H"_s);
        sqlite3_bind_int(s, 6, 20 + i % 7);
        sqlite3_bind_double(s, 7, 46000.0 + i % 365);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    p.exec("COMMIT");
}

// --- the layer ------------------------------------------------------------------

void layerFill(db::Database& d) {
    d.begin();
    db::Recordset rs = d.openRecordset(u"paloma"_s);
    for (int i = 0; i < kPigeons; ++i) {
        rs.addNew();
        rs.setValue(u"panilla"_s, ring(i));
        rs.setValue(u"psocio"_s, QString::number(100000 + i / 40));
        rs.setValue(u"pclub"_s, QString::number(1000 + i / 4000));
        rs.setValue(u"pcolor"_s, u"Azul"_s);
        rs.setValue(u"psexo"_s, i % 2 ? u"M"_s : u"H"_s);
        rs.setValue(u"pano"_s, 20 + i % 7);
        rs.setValue(u"pfecha"_s, 46000.0 + i % 365);
        rs.update();
    }
    d.commit();
}

db::Database& layerSeason() {
    static db::Database d = [] {
        db::Database created = db::Database::create(fresh(u"layer.mdb"_s));
        created.execute(QString::fromUtf8(kPalomaDdl));
        created.execute(QString::fromUtf8(kColdetaDdl));
        layerFill(created);
        return created;
    }();
    return d;
}

Plain& plainSeason() {
    static Plain* p = [] {
        const QString path = fresh(u"plain.mdb"_s);
        plainSchema(path);
        auto* created = new Plain(path);
        plainFill(*created);
        return created;
    }();
    return *p;
}

void BM_AddNew200k_Layer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        db::Database d = db::Database::create(fresh(u"add-layer.mdb"_s));
        d.execute(QString::fromUtf8(kPalomaDdl));
        state.ResumeTiming();
        layerFill(d);
    }
}

void BM_AddNew200k_Floor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = fresh(u"add-plain.mdb"_s);
        plainSchema(path);
        Plain p(path);
        state.ResumeTiming();
        plainFill(p);
    }
}

void BM_WalkByRing_Layer(benchmark::State& state) {
    db::Database& d = layerSeason();
    for (auto _ : state) {
        db::Recordset rs = d.openRecordset(u"select * from paloma order by panilla"_s);
        qint64 n = 0;
        while (!rs.eof()) {
            n += rs.text(u"panilla"_s).size() + rs.text(u"psocio"_s).size();
            rs.moveNext();
        }
        benchmark::DoNotOptimize(n);
    }
}

void BM_WalkByRing_Floor(benchmark::State& state) {
    Plain& p = plainSeason();
    for (auto _ : state) {
        sqlite3_stmt* s = p.prepare("SELECT * FROM paloma ORDER BY panilla");
        qint64 n = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            const QString a =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                  sqlite3_column_bytes(s, 0));
            const QString b =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                  sqlite3_column_bytes(s, 1));
            n += a.size() + b.size();
        }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(n);
    }
}

void BM_FindFirstByRing1000_Layer(benchmark::State& state) {
    db::Database& d = layerSeason();
    db::Recordset rs = d.openRecordset(u"select * from paloma order by panilla"_s);
    // The first find makes the layer's lookup index, once per file, as the
    // floor's index is made before its timing.
    rs.findFirst(u"panilla = ?"_s, {ring(0)});
    std::mt19937 random(7);
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kFinds; ++i) {
            found += rs.findFirst(u"panilla = ?"_s, {ring(int(random() % kPigeons))}) ? 1 : 0;
            benchmark::DoNotOptimize(rs.text(u"psocio"_s));
        }
        if (found != kFinds) {
            state.SkipWithError("a ring was not found");
        }
    }
}

void BM_FindFirstByRing1000_Floor(benchmark::State& state) {
    Plain& p = plainSeason();
    p.exec("CREATE INDEX IF NOT EXISTS plain_panilla ON paloma (panilla)");
    sqlite3_stmt* find = p.prepare("SELECT rowid FROM paloma WHERE panilla = ?");
    sqlite3_stmt* read = p.prepare("SELECT * FROM paloma WHERE rowid = ?");
    std::mt19937 random(7);
    for (auto _ : state) {
        for (int i = 0; i < kFinds; ++i) {
            bindText(find, 1, ring(int(random() % kPigeons)));
            sqlite3_step(find);
            sqlite3_bind_int64(read, 1, sqlite3_column_int64(find, 0));
            sqlite3_step(read);
            benchmark::DoNotOptimize(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, 1))));
            sqlite3_reset(read);
            sqlite3_reset(find);
        }
    }
    sqlite3_finalize(find);
    sqlite3_finalize(read);
}

void fillRace(db::Database& d) {
    d.begin();
    for (int race = 1; race <= 3; ++race) {
        for (int i = 0; i < kRaceRows; ++i) {
            d.execute(u"insert into coldeta (codigo, anilla, socio, ord) values (?, ?, ?, ?)"_s,
                      {u"C%1"_s.arg(race), ring(i), QString::number(100000 + i / 40), i});
        }
    }
    d.commit();
}

void BM_UpdateRace30k_Layer(benchmark::State& state) {
    db::Database& d = layerSeason();
    if (d.openRecordset(u"select count(*) as n from coldeta"_s).number(u"n"_s) == 0) {
        fillRace(d);
    }
    for (auto _ : state) {
        d.begin();
        db::Recordset rs = d.openRecordset(u"select * from coldeta where codigo = ?"_s, {u"C2"_s});
        int place = 0;
        while (!rs.eof()) {
            rs.edit();
            rs.setValue(u"velocidad"_s, 1200.0 + place % 100);
            rs.setValue(u"puesto"_s, ++place);
            rs.setValue(u"premio"_s, place < 1000);
            rs.update();
            rs.moveNext();
        }
        d.commit();
    }
}

void plainRace(Plain& p) {
    sqlite3_stmt* c = p.prepare("SELECT count(*) FROM coldeta");
    sqlite3_step(c);
    const bool empty = sqlite3_column_int(c, 0) == 0;
    sqlite3_finalize(c);
    if (empty) {
        p.exec("BEGIN");
        sqlite3_stmt* s =
            p.prepare("INSERT INTO coldeta (codigo, anilla, socio, ord) VALUES (?, ?, ?, ?)");
        for (int race = 1; race <= 3; ++race) {
            for (int i = 0; i < kRaceRows; ++i) {
                bindText(s, 1, u"C%1"_s.arg(race));
                bindText(s, 2, ring(i));
                bindText(s, 3, QString::number(100000 + i / 40));
                sqlite3_bind_int(s, 4, i);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        }
        sqlite3_finalize(s);
        p.exec("COMMIT");
    }
}

void BM_UpdateRace30k_Floor(benchmark::State& state) {
    Plain& p = plainSeason();
    plainRace(p);
    for (auto _ : state) {
        p.exec("BEGIN");
        sqlite3_stmt* sel = p.prepare("SELECT rowid, * FROM coldeta WHERE codigo = 'C2'");
        sqlite3_stmt* upd =
            p.prepare("UPDATE coldeta SET velocidad = ?, puesto = ?, premio = ? WHERE rowid = ?");
        int place = 0;
        while (sqlite3_step(sel) == SQLITE_ROW) {
            sqlite3_bind_double(upd, 1, 1200.0 + place % 100);
            sqlite3_bind_int(upd, 2, ++place);
            sqlite3_bind_int(upd, 3, place < 1000 ? -1 : 0);
            sqlite3_bind_int64(upd, 4, sqlite3_column_int64(sel, 0));
            sqlite3_step(upd);
            sqlite3_reset(upd);
        }
        sqlite3_finalize(sel);
        sqlite3_finalize(upd);
        p.exec("COMMIT");
    }
}

// A pass that walks one race's rows and writes each into a staging table,
// as the listings and championship passes do.
const char* kStagingDdl = "CREATE TABLE informe (codigo text(8), anilla text(15), socio text(10), "
                          "puesto long)";

void BM_WalkAndStage30k_Layer(benchmark::State& state) {
    db::Database& d = layerSeason();
    if (!d.hasTable(u"informe"_s)) {
        d.execute(QString::fromUtf8(kStagingDdl));
    }
    if (d.openRecordset(u"select count(*) as n from coldeta"_s).number(u"n"_s) == 0) {
        fillRace(d);
    }
    for (auto _ : state) {
        d.begin();
        d.execute(u"delete from informe"_s);
        db::Recordset out = d.openRecordset(u"informe"_s);
        db::Recordset rs =
            d.openRecordset(u"select * from coldeta where codigo = ? order by anilla"_s, {u"C1"_s});
        int place = 0;
        while (!rs.eof()) {
            out.addNew();
            out.setValue(u"codigo"_s, rs[u"codigo"_s]);
            out.setValue(u"anilla"_s, rs[u"anilla"_s]);
            out.setValue(u"socio"_s, rs[u"socio"_s]);
            out.setValue(u"puesto"_s, ++place);
            out.update();
            rs.moveNext();
        }
        d.commit();
    }
}

void BM_WalkAndStage30k_Floor(benchmark::State& state) {
    Plain& p = plainSeason();
    {
        // The staging table as the layer declares it, with its checks.
        db::Database d = db::Database::open(folder().path() + u"/plain.mdb"_s);
        if (!d.hasTable(u"informe"_s)) {
            d.execute(QString::fromUtf8(kStagingDdl));
        }
    }
    plainRace(p);
    for (auto _ : state) {
        p.exec("BEGIN");
        p.exec("DELETE FROM informe");
        sqlite3_stmt* sel =
            p.prepare("SELECT * FROM coldeta WHERE codigo = 'C1' ORDER BY anilla COLLATE JET");
        sqlite3_stmt* ins =
            p.prepare("INSERT INTO informe (codigo, anilla, socio, puesto) VALUES (?, ?, ?, ?)");
        int place = 0;
        while (sqlite3_step(sel) == SQLITE_ROW) {
            for (int c = 0; c < 3; ++c) {
                sqlite3_bind_text(ins, c + 1,
                                  reinterpret_cast<const char*>(sqlite3_column_text(sel, c)),
                                  sqlite3_column_bytes(sel, c), SQLITE_TRANSIENT);
            }
            sqlite3_bind_int(ins, 4, ++place);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(sel);
        sqlite3_finalize(ins);
        p.exec("COMMIT");
    }
}

} // namespace

BENCHMARK(BM_AddNew200k_Layer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddNew200k_Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WalkByRing_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkByRing_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindFirstByRing1000_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindFirstByRing1000_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UpdateRace30k_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UpdateRace30k_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkAndStage30k_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkAndStage30k_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
