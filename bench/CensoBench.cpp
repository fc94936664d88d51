// The census export on the generated federation season: the pigeon list of
// every club ("T", every pigeon with its owner and tandem partner), the
// member census file of every member ticked, the pigeon census workbook of
// every pigeon listed and the loft-register list of every club, beside their
// floor: the same rows read with plain SQLite, in the same orders, each value
// taken as text.

#include "bench/harness/Harness.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/CensoLibros.h"
#include "exchange/export/CensoListas.h"
#include "exchange/export/RegistroPalomar.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/sheet/WorkbookWriter.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QStringList licencias;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    db::Reader rd = c->pal.read(u"select slicencia from socios"_s);
    while (rd.next())
        c->licencias << rd.text(0).trimmed();
    return c;
}

// Every row of a selection, its columns as text.
qsizetype filas(Plain& p, const char* sql, QList<QStringList>& salida) {
    sqlite3_stmt* s = p.prepare(sql);
    const int n = sqlite3_column_count(s);
    qsizetype r = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        QStringList f;
        f.reserve(n);
        for (int i = 0; i < n; ++i)
            f << benchkit::columnText(s, i);
        salida << f;
        ++r;
    }
    sqlite3_finalize(s);
    return r;
}

benchkit::Pair listaPalomas() {
    auto c = copia(u"census-pigeons"_s);
    return {{},
            [c] {
                exportar::PeticionPalomas p;
                p.codigo = u"T"_s;
                p.ano = 26;
                p.marcar = true;
                benchmark::DoNotOptimize(exportar::filasPalomas(c->pal, p).size());
            },
            [c] {
                QList<QStringList> socios;
                filas(*c->plano,
                      "SELECT slicencia, snombre, sclub, standen, snotanden, liccon2 FROM socios "
                      "ORDER BY slicencia COLLATE JET",
                      socios);
                // Each pigeon's place by the ring index, then the table as
                // it lies, each row's texts laid at its place in one text,
                // as the list keeps a row.
                std::vector<std::pair<qint64, size_t>> lugares;
                sqlite3_stmt* s =
                    c->plano->prepare("SELECT rowid FROM paloma ORDER BY panilla COLLATE JET");
                while (benchkit::step(s) == SQLITE_ROW)
                    lugares.emplace_back(sqlite3_column_int64(s, 0), lugares.size());
                sqlite3_finalize(s);
                std::sort(lugares.begin(), lugares.end());
                std::vector<QString> palomas(lugares.size());
                s = c->plano->prepare("SELECT pais, panilla, psocio, chip, psexo, pcolor FROM "
                                      "paloma");
                for (size_t i = 0; benchkit::step(s) == SQLITE_ROW; ++i) {
                    QString& f = palomas[lugares[i].second];
                    for (int k = 0; k < 6; ++k)
                        f += benchkit::columnText(s, k);
                }
                sqlite3_finalize(s);
                benchmark::DoNotOptimize(socios.size() + palomas.size());
            },
            benchkit::seasonRows("paloma")};
}

benchkit::Pair ficheroSocios() {
    auto c = copia(u"census-members"_s);
    return {{},
            [c] {
                exportar::EntornoCenso e;
                e.confano = u"2026"_s;
                e.version = u"3.1.7"_s;
                e.regional = {u',', u'/'};
                exportar::PeticionFichero p;
                p.codigo = u"T"_s;
                p.marcadas = c->licencias;
                benchmark::DoNotOptimize(
                    exportar::exportarSocios(c->pal, e, p, false).lineas.size());
            },
            [c] {
                QList<QStringList> socios, clubes;
                filas(*c->plano, "SELECT * FROM socios ORDER BY slicencia COLLATE JET", socios);
                filas(*c->plano, "SELECT ccodigo, letral, ccodfed FROM club", clubes);
                benchmark::DoNotOptimize(socios.size() + clubes.size());
            },
            benchkit::seasonRows("socios")};
}

// Every pigeon of the list (as listed for "T", all ticked) into the workbook's
// sheet, without saving it. The floor lays the same cells with the workbook
// library alone: the title and season rows, per pigeon its country, ring,
// member, club, sex and colour read in the list's order (by ring) and typed
// into its row, each row written out once complete as the library writes a
// big sheet, and the closing row.
benchkit::Pair libroPalomas() {
    auto c = copia(u"census-workbook"_s);
    auto lista = std::make_shared<std::vector<exportar::FilaCenso>>();
    return {[c, lista] {
                exportar::PeticionPalomas p;
                p.codigo = u"T"_s;
                p.marcar = true;
                *lista = exportar::filasPalomas(c->pal, p);
            },
            [c, lista] {
                sheet::WorkbookWriter libro;
                exportar::DatosLibro d;
                d.confano = u"2026"_s;
                d.hoy = QDate(2026, 5, 10);
                exportar::llenarLibroPalomas(c->pal, libro.addSheet(u"Hoja1"_s), d, *lista);
                benchmark::DoNotOptimize(libro.sheetCount());
            },
            [c] {
                sheet::WorkbookWriter libro;
                sheet::SheetWriter& hoja = libro.addSheet(u"Hoja1"_s);
                hoja.setText({1, 1}, u"Palomas de la : "_s);
                hoja.setText({2, 1}, u"A\u00f1o : 2026"_s);
                sqlite3_stmt* s =
                    c->plano->prepare("SELECT pais, panilla, psocio, pclub, psexo, pcolor "
                                      "FROM paloma ORDER BY panilla COLLATE JET");
                int fila = 5;
                while (benchkit::step(s) == SQLITE_ROW) {
                    for (int i = 0; i < 6; ++i)
                        hoja.enter({fila, i + 1}, benchkit::columnText(s, i));
                    hoja.completeRowsBefore(++fila);
                }
                sqlite3_finalize(s);
                hoja.setText({fila, 1}, u"*"_s);
                hoja.setDate({fila, 2}, QDate(2026, 5, 10));
                benchmark::DoNotOptimize(libro.sheetCount());
            },
            benchkit::seasonRows("paloma")};
}

benchkit::Pair registroTodos() {
    auto c = copia(u"census-register"_s);
    return {{},
            [c] {
                benchmark::DoNotOptimize(
                    exportar::filasRegistroAgrupadas(c->pal, QString()).size());
            },
            [c] {
                QList<QStringList> socios, clubes;
                filas(*c->plano,
                      "SELECT slicencia, snombre, scategoria, sexo, sordenada, sabcisa, shuso, "
                      "registro, sclub FROM socios ORDER BY sclub COLLATE JET, slicencia COLLATE "
                      "JET",
                      socios);
                filas(*c->plano, "SELECT ccodigo, cnombre FROM club", clubes);
                benchmark::DoNotOptimize(socios.size() + clubes.size());
            },
            benchkit::seasonRows("socios")};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("census export: every pigeon listed", benchkit::kNearFloor,
                      [] { return listaPalomas(); });
    benchkit::addPass("census export: every member's census file", benchkit::kNearFloor,
                      [] { return ficheroSocios(); });
    benchkit::addPass("census export: the pigeon workbook of every pigeon listed",
                      benchkit::kNearFloor, [] { return libroPalomas(); });
    benchkit::addPass("loft register: every club's members listed", benchkit::kNearFloor,
                      [] { return registroTodos(); });
    return benchkit::runMain(argc, argv);
}
