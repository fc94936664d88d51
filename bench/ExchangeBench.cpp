// The race export on the generated federation season: the race file of the
// largest race and of every race of the season ("T", about 975,000 pigeon
// rows), its lines built in memory, beside its floor: the same rows read with
// plain SQLite, in the same orders, each value taken as text into its line.
// And the flight plan's list by date: every race's totals from its club
// conditions stored in one transaction and the races listed, beside the
// grouped sums, one update a race and the list's columns read with plain
// SQLite.

#include "bench/harness/Harness.h"
#include "exchange/export/ExportarConcurso.h"
#include "exchange/export/PlanVuelo.h"
#include "platform/db/Database.h"
#include "races/racelist/TotalesConcurso.h"

#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString carrera;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    c->carrera = benchkit::largestRace(c->pal);
    return c;
}

exportar::Entorno entorno() {
    exportar::Entorno e;
    e.comunidad = u"Dalmia"_s;
    e.confano = u"2026"_s;
    e.instalacion = core::Instalacion::Federacion;
    e.codRegion = u"Dal"_s;
    e.version = u"3.1.7"_s;
    e.regional = {u',', u'/'};
    e.hoy = QDate(2026, 5, 10);
    return e;
}

// Every row of a selection, its columns as text one after the other.
qsizetype lineas(Plain& p, const char* sql, const QString& carrera, QStringList& salida) {
    sqlite3_stmt* s = p.prepare(sql);
    if (!carrera.isEmpty())
        benchkit::bindText(s, 1, carrera);
    const int n = sqlite3_column_count(s);
    qsizetype filas = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        QString l;
        l.reserve(252);
        for (int i = 0; i < n; ++i)
            l += benchkit::columnText(s, i);
        salida << l;
        ++filas;
    }
    sqlite3_finalize(s);
    return filas;
}

void suelo(Plain& p, const QString& carrera) {
    const bool todas = carrera.isEmpty();
    QStringList salida;
    QStringList socios, clubes;
    lineas(p,
           "SELECT slicencia, snombre, sdni, ZonaS, sordenada, sabcisa, shuso, reloj, snreloj, "
           "licreg, licnac, grupon, grupor, grupos, standen, snotanden FROM socios",
           {}, socios);
    lineas(p, "SELECT ccodigo, letral FROM club", {}, clubes);
    lineas(p,
           todas ? "SELECT * FROM concurso ORDER BY cocodigo COLLATE JET"
                 : "SELECT * FROM concurso WHERE cocodigo = ? ORDER BY cocodigo COLLATE JET",
           carrera, salida);
    lineas(p,
           todas ? "SELECT * FROM palclub ORDER BY pcccodigo COLLATE JET"
                 : "SELECT * FROM palclub WHERE pcccodigo = ? ORDER BY pcccodigo COLLATE JET",
           carrera, salida);
    const char* columnas =
        "SELECT codigo, socio, club, anilla, comprobacion, dia, nreloj, desviacion1, "
        "desviacion2, distancia, tireal, velocidad, palenv, palreg, macom, Norva, nasofe, "
        "adujov, pais, rosor, mcampto, apertura, lectura, grupon, grupor, grupos, cesta, desigc, "
        "carrera FROM coldeta ";
    const QByteArray datos = QByteArray(columnas) + (todas ? "" : "WHERE codigo = ? ") +
                             "ORDER BY codigo COLLATE JET, socio COLLATE JET";
    lineas(p, datos.constData(), carrera, salida);
    lineas(p,
           todas ? "SELECT * FROM cesta ORDER BY ncesta COLLATE JET"
                 : "SELECT * FROM cesta WHERE codigo = ? ORDER BY codigo COLLATE JET",
           carrera, salida);
    benchmark::DoNotOptimize(salida.size() + socios.size() + clubes.size());
}

benchkit::Pair exportacion(bool todas) {
    auto c = copia(todas ? u"export-all"_s : u"export-race"_s);
    exportar::Valores v;
    v.codigo = todas ? u"T"_s : c->carrera;
    v.club = u"Todo"_s;
    return {{},
            [c, v] {
                benchmark::DoNotOptimize(
                    exportar::exportarConcursoTir(c->pal, entorno(), v).lineas.size());
            },
            [c, todas] { suelo(*c->plano, todas ? QString() : c->carrera); }};
}

void sueloPlan(Plain& p) {
    p.exec("BEGIN");
    sqlite3_stmt* sumas =
        p.prepare("SELECT c.cocodigo, count(pc.pcccodigo), sum(pc.pcnsocio), count(pc.pcnsocio), "
                  "sum(pc.pcpaloma), count(pc.pcpaloma) FROM concurso c LEFT JOIN palclub pc "
                  "ON pc.pcccodigo = c.cocodigo COLLATE JET GROUP BY c.rowid");
    sqlite3_stmt* poner = p.prepare(
        "UPDATE concurso SET copalomas = ?, consocios = ?, coclubreales = ? WHERE cocodigo = ?");
    while (benchkit::step(sumas) == SQLITE_ROW) {
        const qint64 clubes = sqlite3_column_int64(sumas, 1);
        for (int i : {0, 1}) {
            const int suma = i == 0 ? 4 : 2;
            if (sqlite3_column_int64(sumas, suma + 1) == clubes)
                sqlite3_bind_int64(poner, i + 1, sqlite3_column_int64(sumas, suma));
            else
                sqlite3_bind_null(poner, i + 1);
        }
        sqlite3_bind_int64(poner, 3, clubes);
        benchkit::bindText(poner, 4, benchkit::columnText(sumas, 0));
        benchkit::step(poner);
        sqlite3_reset(poner);
    }
    sqlite3_finalize(poner);
    sqlite3_finalize(sumas);
    p.exec("COMMIT");
    QStringList salida;
    lineas(p,
           "SELECT cocodigo, conombre, coenceste, cofecha, conasofe, coadujov, mcampto, "
           "coordenada, coabcisa, cohuso, codias, coamanecer, coatardecer, cociento FROM concurso "
           "ORDER BY cofecha",
           {}, salida);
    benchmark::DoNotOptimize(salida.size());
}

benchkit::Pair planPorFecha() {
    auto c = copia(u"flight-plan"_s);
    return {{},
            [c] {
                listaconcursos::recontarConcursos(c->pal, false);
                benchmark::DoNotOptimize(
                    exportar::filasPlan(c->pal, exportar::Relleno{}, {}).size());
            },
            [c] { sueloPlan(*c->plano); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("race export: the largest race's file", {3, 0},
                      [] { return exportacion(false); });
    benchkit::addPass(
        "race export: every race of the season", {3, 0}, [] { return exportacion(true); }, 3);
    benchkit::addPass("flight plan: every race by date with its totals", {3, 0},
                      [] { return planPorFecha(); });
    benchkit::addMeasure("race export: peak memory", "MB", 2000, benchkit::peakMemoryMb);
    return benchkit::runMain(argc, argv);
}
