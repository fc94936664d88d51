// The members area on the generated federation season: the bulk member
// update of the whole season (5,000 members, 200,000 pigeons) beside its
// floor: the same reads (clubs, licences, one grouped count of the pigeons,
// every member row), each member row written once and the licences that lose
// their letter carried to pigeons, race rows, ring ranges and pairs by one
// statement per table over a temporary table of the moves, in one
// transaction with plain SQLite.

#include "bench/harness/Harness.h"
#include "masterdata/members/ActualizarSocios.h"
#include "platform/db/Database.h"
#include "platform/vb/Clock.h"

#include <QFileInfo>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

// The rows the pass changes, as generated, put back before each round.
const char* const kCopias[][2] = {
    {"socios", "SELECT * FROM socios"},
    {"paloma", "SELECT rowid AS r, psocio, psnombre, plicreg, plicnac, psocio2 FROM paloma"},
    {"coldeta", "SELECT rowid AS r, socio FROM coldeta"},
    {"anisoci", "SELECT rowid AS r, socio FROM anisoci"},
};

void guardar(Plain& p) {
    for (const auto& [tabla, select] : kCopias) {
        p.exec(("DROP TABLE IF EXISTS bench_" + std::string(tabla)).c_str());
        p.exec(("CREATE TABLE bench_" + std::string(tabla) + " AS " + select).c_str());
    }
}

void reponer(Plain& p) {
    p.exec("BEGIN");
    p.exec("DELETE FROM socios");
    p.exec("INSERT INTO socios SELECT * FROM bench_socios");
    p.exec("UPDATE paloma SET psocio = b.psocio, psnombre = b.psnombre, plicreg = b.plicreg, "
           "plicnac = b.plicnac, psocio2 = b.psocio2 FROM bench_paloma b "
           "WHERE paloma.rowid = b.r");
    p.exec("UPDATE coldeta SET socio = b.socio FROM bench_coldeta b WHERE coldeta.rowid = b.r");
    p.exec("UPDATE anisoci SET socio = b.socio FROM bench_anisoci b WHERE anisoci.rowid = b.r");
    p.exec("COMMIT");
}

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
    guardar(*c->plano);
    return c;
}

void leerTodo(sqlite3_stmt* s) {
    const int n = sqlite3_column_count(s);
    while (benchkit::step(s) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            benchmark::DoNotOptimize(benchkit::columnText(s, c));
        }
    }
    sqlite3_finalize(s);
}

void suelo(Plain& p) {
    p.exec("BEGIN");
    std::map<QString, QString> tipos; // club code -> kind
    {
        sqlite3_stmt* s = p.prepare("SELECT ccodigo, ntipo, czona FROM club ORDER BY ccodigo");
        while (benchkit::step(s) == SQLITE_ROW) {
            tipos.emplace(benchkit::columnText(s, 0).trimmed().toUpper(),
                          benchkit::columnText(s, 1));
            benchmark::DoNotOptimize(benchkit::columnText(s, 2));
        }
        sqlite3_finalize(s);
    }
    std::set<QString> tenidas;
    {
        sqlite3_stmt* s = p.prepare("SELECT slicencia FROM socios");
        while (benchkit::step(s) == SQLITE_ROW) {
            tenidas.insert(benchkit::columnText(s, 0).trimmed().toUpper());
        }
        sqlite3_finalize(s);
    }
    leerTodo(p.prepare("SELECT trim(psocio), count(*) FROM paloma GROUP BY trim(psocio)"));
    p.exec("DROP TABLE IF EXISTS temp.movidas");
    p.exec("CREATE TEMP TABLE movidas (anterior TEXT COLLATE JET, nueva TEXT COLLATE JET, nombre "
           "TEXT COLLATE JET, licreg TEXT COLLATE JET, licnac TEXT COLLATE JET, pareja TEXT "
           "COLLATE JET)");
    p.exec("CREATE INDEX temp.movidas_1 ON movidas (anterior)");
    sqlite3_stmt* mover = p.prepare("INSERT INTO movidas VALUES (?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* sel = p.prepare("SELECT rowid, * FROM socios");
    sqlite3_stmt* up = p.prepare(
        "UPDATE socios SET slicencia = ?, grupon = ?, gruponF = ?, gruponGF = ?, grupor = ?, "
        "gruporF = ?, gruporGF = ?, grupos = ?, gruposF = ?, gruposGF = ?, sclub = ?, ZonaS = ?, "
        "callep = ?, poblap = ?, codpostp = ?, provinp = ?, liccon2 = ?, snombre = ?, "
        "santiguedad = ?, fnac = ?, scategoria = ?, standen = ?, stipo1 = ?, stipo2 = ?, "
        "stipo3 = ?, stipo4 = ?, scenso = ?, spaloma = ? WHERE rowid = ?");
    const int n = sqlite3_column_count(sel);
    int cLic = 0, cClub = 0, cNombre = 0, cReg = 0, cNac = 0, cCon = 0;
    const std::pair<const char*, int*> columnas[] = {{"slicencia", &cLic},  {"sclub", &cClub},
                                                     {"snombre", &cNombre}, {"licreg", &cReg},
                                                     {"licnac", &cNac},     {"liccon2", &cCon}};
    for (int c = 1; c < n; ++c) {
        for (const auto& [nombre, donde] : columnas) {
            if (std::strcmp(sqlite3_column_name(sel, c), nombre) == 0) {
                *donde = c;
            }
        }
    }
    while (benchkit::step(sel) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(sel, 0);
        std::vector<QString> fila(static_cast<size_t>(n));
        for (int c = 1; c < n; ++c) {
            fila[static_cast<size_t>(c)] = benchkit::columnText(sel, c);
        }
        const QString lic = fila[size_t(cLic)].trimmed();
        const auto club = tipos.find(fila[size_t(cClub)].trimmed().toUpper());
        if (!lic.isEmpty() && !lic.at(0).isDigit() && club != tipos.end() &&
            club->second.startsWith(u'N')) {
            const QString nueva = lic.mid(lic.size() > 1 && lic.at(1) == u'-' ? 2 : 1);
            if (tenidas.insert(nueva.toUpper()).second) {
                tenidas.erase(lic.toUpper());
                benchkit::bindText(mover, 1, lic);
                benchkit::bindText(mover, 2, nueva);
                benchkit::bindText(mover, 3, fila[size_t(cNombre)].trimmed());
                benchkit::bindText(mover, 4, fila[size_t(cReg)].trimmed());
                benchkit::bindText(mover, 5, fila[size_t(cNac)].trimmed());
                benchkit::bindText(mover, 6, fila[size_t(cCon)].trimmed());
                benchkit::step(mover);
                sqlite3_reset(mover);
                fila[size_t(cLic)] = nueva;
            }
        }
        for (int i = 1; i <= 28; ++i) {
            benchkit::bindText(up, i, fila[static_cast<size_t>(qMin(i, n - 1))]);
        }
        sqlite3_bind_int64(up, 29, rowid);
        benchkit::step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(up);
    sqlite3_finalize(mover);
    const char* const moves[] = {
        "UPDATE paloma SET psocio = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "paloma.psocio), psnombre = (SELECT m.nombre FROM movidas m WHERE m.anterior = "
        "paloma.psocio), plicreg = (SELECT m.licreg FROM movidas m WHERE m.anterior = "
        "paloma.psocio), plicnac = (SELECT m.licnac FROM movidas m WHERE m.anterior = "
        "paloma.psocio), psocio2 = (SELECT m.pareja FROM movidas m WHERE m.anterior = "
        "paloma.psocio) WHERE paloma.psocio IN (SELECT anterior FROM movidas)",
        "UPDATE coldeta SET socio = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "coldeta.socio) WHERE coldeta.socio IN (SELECT anterior FROM movidas)",
        "UPDATE anisoci SET socio = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "anisoci.socio) WHERE anisoci.socio IN (SELECT anterior FROM movidas)",
        "UPDATE socios SET liccon2 = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "trim(socios.liccon2)) WHERE trim(socios.liccon2) IN (SELECT anterior FROM movidas)",
        "UPDATE socios SET slitanden = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "trim(socios.slitanden)) WHERE trim(socios.slitanden) IN (SELECT anterior FROM movidas)",
        "UPDATE paloma SET psocio2 = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "trim(paloma.psocio2)) WHERE trim(paloma.psocio2) IN (SELECT anterior FROM movidas)",
    };
    for (const char* m : moves) {
        p.exec(m);
    }
    p.exec("DROP TABLE temp.movidas");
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
