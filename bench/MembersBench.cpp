// The members area on the generated federation season: the bulk member
// update of the whole season (5,000 members, 200,000 pigeons) beside its
// floor: the same reads (clubs, licences, one grouped count of the pigeons,
// every member row) and each member row written once, with the moves of the
// licences that lose their letter, in one transaction with plain SQLite.

#include "bench/harness/Harness.h"
#include "masterdata/members/ActualizarSocios.h"
#include "platform/db/Database.h"
#include "platform/vb/Clock.h"

#include <QFileInfo>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file =
        folder + u"/Datos/"_s + QFileInfo(benchkit::installation().seasonFile).fileName();
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    // The member rows as generated, put back before each round.
    c->plano->exec("DROP TABLE IF EXISTS socios_bench");
    c->plano->exec("CREATE TABLE socios_bench AS SELECT * FROM socios");
    return c;
}

void reponer(Plain& p) {
    p.exec("BEGIN");
    p.exec("DELETE FROM socios");
    p.exec("INSERT INTO socios SELECT * FROM socios_bench");
    p.exec("COMMIT");
}

void leerTodo(sqlite3_stmt* s) {
    const int n = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            benchmark::DoNotOptimize(benchkit::columnText(s, c));
        }
    }
    sqlite3_finalize(s);
}

void suelo(Plain& p) {
    p.exec("BEGIN");
    leerTodo(p.prepare("SELECT ccodigo, ntipo, czona FROM club ORDER BY ccodigo"));
    leerTodo(p.prepare("SELECT slicencia FROM socios"));
    leerTodo(p.prepare("SELECT trim(psocio), count(*) FROM paloma GROUP BY trim(psocio)"));
    sqlite3_stmt* sel = p.prepare("SELECT rowid, * FROM socios");
    sqlite3_stmt* up = p.prepare(
        "UPDATE socios SET slicencia = ?, grupon = ?, gruponF = ?, gruponGF = ?, grupor = ?, "
        "gruporF = ?, gruporGF = ?, grupos = ?, gruposF = ?, gruposGF = ?, sclub = ?, ZonaS = ?, "
        "callep = ?, poblap = ?, codpostp = ?, provinp = ?, liccon2 = ?, snombre = ?, "
        "santiguedad = ?, fnac = ?, scategoria = ?, standen = ?, stipo1 = ?, stipo2 = ?, "
        "stipo3 = ?, stipo4 = ?, scenso = ?, spaloma = ? WHERE rowid = ?");
    const char* moves[] = {
        "UPDATE paloma SET psocio = ?1 WHERE psocio = ?2",
        "UPDATE coldeta SET socio = ?1 WHERE socio = ?2",
        "UPDATE anisoci SET socio = ?1 WHERE socio = ?2",
        "UPDATE socios SET liccon2 = ?1 WHERE trim(liccon2) = ?2",
        "UPDATE socios SET slitanden = ?1 WHERE trim(slitanden) = ?2",
        "UPDATE paloma SET psocio2 = ?1 WHERE trim(psocio2) = ?2",
    };
    std::vector<sqlite3_stmt*> mover;
    for (const char* m : moves) {
        mover.push_back(p.prepare(m));
    }
    const int n = sqlite3_column_count(sel);
    while (sqlite3_step(sel) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(sel, 0);
        const QString lic = benchkit::columnText(sel, 1).trimmed();
        std::vector<QString> fila(static_cast<size_t>(n));
        for (int c = 1; c < n; ++c) {
            fila[static_cast<size_t>(c)] = benchkit::columnText(sel, c);
        }
        const bool letra = !lic.isEmpty() && !lic.at(0).isDigit();
        if (letra) {
            const QString nueva = lic.mid(lic.size() > 1 && lic.at(1) == u'-' ? 2 : 1);
            for (sqlite3_stmt* m : mover) {
                benchkit::bindText(m, 1, nueva);
                benchkit::bindText(m, 2, lic);
                sqlite3_step(m);
                sqlite3_reset(m);
            }
        }
        for (int i = 1; i <= 28; ++i) {
            benchkit::bindText(up, i, fila[static_cast<size_t>(qMin(i, n - 1))]);
        }
        sqlite3_bind_int64(up, 29, rowid);
        sqlite3_step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(up);
    for (sqlite3_stmt* m : mover) {
        sqlite3_finalize(m);
    }
    p.exec("COMMIT");
}

benchkit::Pair actualizacion() {
    auto c = copia(u"members"_s);
    return {
        [c] { reponer(*c->plano); },
        [c] {
            const vb::FixedClock reloj(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
            const auto r = socios::actualizarSocios(c->pal, {}, {}, {true, 2026, u"N"_s}, reloj);
            benchmark::DoNotOptimize(r.socios);
        },
        [c] { suelo(*c->plano); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("members: bulk update of the season", {3, 0}, actualizacion);
    return benchkit::runMain(argc, argv);
}
