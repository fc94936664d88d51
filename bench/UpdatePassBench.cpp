// The championship update pass over the generated federation season (150
// races, about 975,000 race rows) in three of its generations, each beside
// its floor: plain SQLite reading, when the generation writes group keys, the
// members' group columns and the clubs' zones once and, per race in its own
// transaction, the race's rows in one ordered select, the race row written
// once and each arrival written once by one prepared update.

#include "bench/harness/Harness.h"
#include "championships/actualizacion/ActualizarCamptos.h"
#include "platform/db/Database.h"

#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::bindText;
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
    return c;
}

void leerTodo(sqlite3_stmt* s) {
    while (benchkit::step(s) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            benchmark::DoNotOptimize(benchkit::columnText(s, i));
        }
    }
    sqlite3_finalize(s);
}

bool llegada(const QString& comprobacion) {
    const QString t = comprobacion.trimmed();
    return !t.isEmpty() && t != u"00:00:00" && t != u":  :";
}

// The floor of a generation: `claves` reads the members' group columns and
// the clubs' zones and writes three keys per arrival; `coeficienten` writes
// the national speed coefficient too.
void suelo(Plain& p, bool claves, bool coeficienten) {
    if (claves) {
        leerTodo(p.prepare("SELECT slicencia, sclub, zonas, grupon, grupor, grupos, gruponF, "
                           "gruporF, gruposF, gruponGF, gruporGF, gruposGF, grupons4, grupors4, "
                           "gruposs4, grupons5, grupors5, gruposs5 FROM socios"));
        leerTodo(p.prepare("SELECT ccodigo, czona FROM club"));
    }
    struct Carrera {
        qint64 rid;
        QString codigo;
    };
    std::vector<Carrera> carreras;
    sqlite3_stmt* rc = p.prepare(
        "SELECT rowid, cocodigo, nsector, copalomas, cociento, conasofe, coadujov, mcampto "
        "FROM concurso ORDER BY cocodigo");
    while (benchkit::step(rc) == SQLITE_ROW) {
        carreras.push_back({sqlite3_column_int64(rc, 0), benchkit::columnText(rc, 1)});
    }
    sqlite3_finalize(rc);
    // The columns the pass needs: the arrival, its figures, and the marks a
    // row that is no arrival may still carry.
    sqlite3_stmt* sel = p.prepare(
        "SELECT rowid, socio, comprobacion, velocidad, distancia, provi, coeficiente, veinte, "
        "desid, desip, desir FROM coldeta WHERE codigo = ? ORDER BY velocidad DESC");
    sqlite3_stmt* ur = p.prepare("UPDATE concurso SET cocercano = ?, colejano = ?, "
                                 "comodalidad = ?, copalreales = ?, copalclasf = ? "
                                 "WHERE rowid = ?");
    sqlite3_stmt* limpiar =
        p.prepare("UPDATE coldeta SET provi = 0, coeficiente = 0, veinte = '', desid = '', "
                  "desip = '', desir = '' WHERE rowid = ?");
    const std::string sql =
        std::string("UPDATE coldeta SET coeficiente = ?, veinte = ?, nasofe = ?, adujov = ?, "
                    "provi = ?, desid = ?, desip = ?, desir = ?, macom = ?, Norva = ?") +
        (claves ? ", grupon = ?, grupor = ?, grupos = ?" : "") +
        (coeficienten ? ", coeficienten = ?" : "") + " WHERE rowid = ?";
    sqlite3_stmt* up = p.prepare(sql.c_str());
    for (const Carrera& c : carreras) {
        p.exec("BEGIN");
        bindText(sel, 1, c.codigo);
        std::vector<qint64> filas;
        while (benchkit::step(sel) == SQLITE_ROW) {
            benchmark::DoNotOptimize(benchkit::columnText(sel, 1));
            benchmark::DoNotOptimize(sqlite3_column_double(sel, 3));
            benchmark::DoNotOptimize(sqlite3_column_double(sel, 4));
            benchmark::DoNotOptimize(benchkit::columnText(sel, 8));
            if (llegada(benchkit::columnText(sel, 2))) {
                filas.push_back(sqlite3_column_int64(sel, 0));
            } else if (sqlite3_column_double(sel, 5) != 0 || sqlite3_column_double(sel, 6) != 0 ||
                       !benchkit::columnText(sel, 7).isEmpty()) {
                sqlite3_bind_int64(limpiar, 1, sqlite3_column_int64(sel, 0));
                benchkit::step(limpiar);
                sqlite3_reset(limpiar);
            }
        }
        sqlite3_reset(sel);
        sqlite3_bind_int(ur, 1, 100000);
        sqlite3_bind_int(ur, 2, 200000);
        bindText(ur, 3, u"Velocidad   "_s);
        sqlite3_bind_int(ur, 4, int(filas.size()));
        sqlite3_bind_int(ur, 5, 10);
        sqlite3_bind_int64(ur, 6, c.rid);
        benchkit::step(ur);
        sqlite3_reset(ur);
        int i = 0;
        for (qint64 rid : filas) {
            ++i;
            int k = 0;
            sqlite3_bind_double(up, ++k, 0.0123);
            bindText(up, ++k, u"S"_s);
            bindText(up, ++k, u"N"_s);
            bindText(up, ++k, u"A"_s);
            sqlite3_bind_int(up, ++k, i);
            bindText(up, ++k, u"D"_s);
            bindText(up, ++k, u" "_s);
            bindText(up, ++k, u" "_s);
            bindText(up, ++k, QString());
            bindText(up, ++k, QString());
            if (claves) {
                bindText(up, ++k, u"3A"_s);
                bindText(up, ++k, u"3B"_s);
                bindText(up, ++k, u"3C"_s);
            }
            if (coeficienten) {
                sqlite3_bind_double(up, ++k, 961.5);
            }
            sqlite3_bind_int64(up, ++k, rid);
            benchkit::step(up);
            sqlite3_reset(up);
        }
        p.exec("COMMIT");
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(ur);
    sqlite3_finalize(limpiar);
    sqlite3_finalize(up);
}

benchkit::Pair pase(campeonatos::actualizacion::Generacion g, const char* nombre) {
    auto c = copia(QString::fromLatin1(nombre));
    campeonatos::actualizacion::Entrada e;
    e.generacion = g;
    e.tcampto = u"Peninsular"_s;
    e.confdesE = u"D"_s;
    e.zczs = u"N"_s;
    e.claseConcursoRegional = u"S"_s;
    e.cupos = clasificacion::leerCupos(c->pal);
    return {{},
            [c, e] {
                const auto r = campeonatos::actualizacion::ActualizarCamptos(c->pal, e);
                if (!r.fallidas.isEmpty()) {
                    std::fprintf(stderr, "update pass: %s\n",
                                 qPrintable(campeonatos::actualizacion::textoAviso(r)));
                }
                benchmark::DoNotOptimize(r.carreras);
            },
            [c, g] {
                const auto o = campeonatos::actualizacion::opcionesGeneracion(g);
                suelo(*c->plano, o.claves, o.coeficienten);
            }};
}

} // namespace

int main(int argc, char** argv) {
    using campeonatos::actualizacion::Generacion;
    benchkit::addPass(
        "championship update pass of the season, from 2022", {2, 0},
        [] { return pase(Generacion::Desde2022, "actualizacion22"); }, 3);
    benchkit::addPass(
        "championship update pass of the season, 2010-2013", {2, 0},
        [] { return pase(Generacion::De2010a2013, "actualizacion10"); }, 3);
    benchkit::addPass(
        "championship update pass of the season, before 2009", {2, 0},
        [] { return pase(Generacion::Antes2009, "actualizacion09"); }, 3);
    return benchkit::runMain(argc, argv);
}
