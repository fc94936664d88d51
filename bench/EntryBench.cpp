// The race data window on the generated federation season: what its opening
// reads, the member's pigeon list of the busiest member of the largest race,
// and the duplicate-ring check of the entry line over that race, each beside
// its floor (the same reads with plain SQLite calls).

#include "bench/harness/Harness.h"
#include "platform/db/Database.h"
#include "races/entry/LineaEntrada.h"
#include "races/entry/PalomasSocio.h"
#include "races/entry/SeleccionConcurso.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using benchkit::bindText;
using benchkit::Plain;

// A copy of the season with the window's indexes made, read by the program's
// handle and by plain SQLite.
struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString carrera, socio;
    QStringList anillas; // 1,000 rings of the race, and rings it does not hold
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    entrada::prepararIndices(c->pal);
    c->plano = std::make_unique<Plain>(file);
    db::Recordset mayor = c->pal.openRecordset(
        u"select codigo, count(*) as n from coldeta group by codigo order by count(*) desc, "
        u"codigo"_s);
    c->carrera = mayor.text(u"codigo"_s);
    db::Recordset socio = c->pal.openRecordset(
        u"select socio, count(*) as n from coldeta where codigo = ? group by socio "
        u"order by count(*) desc, socio"_s,
        {c->carrera});
    c->socio = socio.text(u"socio"_s);
    db::Recordset anillas =
        c->pal.openRecordset(u"select anilla from coldeta where codigo = ?"_s, {c->carrera});
    for (int i = 0; i < 500 && !anillas.eof(); ++i, anillas.moveNext()) {
        c->anillas << anillas.text(u"anilla"_s);
    }
    for (int i = 0; i < 500; ++i) {
        c->anillas << u"99-"_s + QString::number(9000000 + i);
    }
    return c;
}

benchkit::Pair apertura() {
    auto c = copia(u"entry-open"_s);
    return {{},
            [c] { benchmark::DoNotOptimize(entrada::prepararApertura(c->pal)); },
            [c] {
                // The indexes are looked for (both are there) and one race read.
                for (int i = 0; i < 2; ++i) {
                    sqlite3_stmt* s = c->plano->prepare(
                        "SELECT il.name, ii.seqno, ii.name FROM pragma_index_list('coldeta') il, "
                        "pragma_index_info(il.name) ii ORDER BY il.name, ii.seqno");
                    int n = 0;
                    while (benchkit::step(s) == SQLITE_ROW) {
                        ++n;
                    }
                    benchmark::DoNotOptimize(n);
                    sqlite3_finalize(s);
                }
                sqlite3_stmt* s = c->plano->prepare("SELECT cocodigo FROM concurso LIMIT 1");
                benchkit::step(s);
                benchmark::DoNotOptimize(sqlite3_column_type(s, 0));
                sqlite3_finalize(s);
            }};
}

benchkit::Pair listaSocio() {
    auto c = copia(u"entry-list"_s);
    entrada::ContextoLista ctx;
    ctx.codigo = c->carrera;
    ctx.socio = c->socio;
    ctx.clase = u"Social"_s;
    ctx.comunidad = u"Otra"_s;
    return {{},
            [c, ctx] {
                db::Recordset rs = entrada::abrirPalomasSocio(c->pal, ctx);
                benchmark::DoNotOptimize(entrada::lineasPalomas(rs, ctx).size());
            },
            [c] {
                sqlite3_stmt* s =
                    c->plano->prepare("SELECT * FROM coldeta WHERE codigo = ? AND socio = ? "
                                      "ORDER BY Ord COLLATE JET, anilla COLLATE JET");
                bindText(s, 1, c->carrera);
                bindText(s, 2, c->socio);
                const int n = sqlite3_column_count(s);
                QStringList celdas;
                while (benchkit::step(s) == SQLITE_ROW) {
                    for (int i = 0; i < n; ++i) {
                        celdas << benchkit::columnText(s, i);
                    }
                }
                benchmark::DoNotOptimize(celdas.size());
                sqlite3_finalize(s);
            }};
}

benchkit::Pair anillaDuplicada() {
    auto c = copia(u"entry-ring"_s);
    return {{},
            [c] {
                int n = 0;
                for (const QString& a : std::as_const(c->anillas)) {
                    n += entrada::anillaEnConcurso(c->pal, c->carrera, a) ? 1 : 0;
                }
                benchmark::DoNotOptimize(n);
            },
            [c] {
                sqlite3_stmt* s =
                    c->plano->prepare("SELECT anilla FROM coldeta WHERE codigo = ? AND anilla = ?");
                int n = 0;
                for (const QString& a : std::as_const(c->anillas)) {
                    bindText(s, 1, c->carrera);
                    bindText(s, 2, a);
                    n += benchkit::step(s) == SQLITE_ROW ? 1 : 0;
                    sqlite3_reset(s);
                }
                benchmark::DoNotOptimize(n);
                sqlite3_finalize(s);
            }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("race data window: opening (no table read whole)",
                      benchkit::nearFloorAnd(0.05), apertura);
    benchkit::addPass("race data window: member's pigeon list, largest race", benchkit::kNearFloor,
                      listaSocio);
    benchkit::addPass("race data window: 1,000 duplicate-ring checks", benchkit::kNearFloor,
                      anillaDuplicada);
    return benchkit::runMain(argc, argv);
}
