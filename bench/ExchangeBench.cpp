// The race exports on the generated federation season: the race file of the
// largest race and of every race of the season ("T", about 975,000 pigeon
// rows), and the national race file, the national summary file and the
// fancier file of every member of the largest race, each written to a file
// as its lines are made, beside its floor: the same rows read with plain
// SQLite, in the same orders, each value taken as text into its line and
// the lines written to a file in CP1252 that replaces its namesake.
// And the flight plan's list by date: every race's totals from its club
// conditions stored in one transaction and the races listed, beside the
// grouped sums, one update a race and the list's columns read with plain
// SQLite.

#include "bench/harness/Harness.h"
#include "exchange/export/ConcursoNacional.h"
#include "exchange/export/ExportarConcurso.h"
#include "exchange/export/PlanVuelo.h"
#include "exchange/export/Salida.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/Cp1252.h"
#include "races/racelist/TotalesConcurso.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <memory>
#include <sqlite3.h>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString carrera;
    QString salida; // the folder the files go to
    std::unique_ptr<fs::Files> files;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    c->carrera = benchkit::largestRace(c->pal);
    c->salida = folder + u"/salida/"_s;
    QDir().mkpath(c->salida);
    c->files = std::make_unique<fs::Files>(fs::PathResolver(folder));
    return c;
}

// The floor's file: each line in CP1252 with CR LF, written beside its
// destination, put on the disc and renamed over it at the end (the one
// whole-file writer), as a file that is whole or not there at all is written.
class Fichero {
public:
    explicit Fichero(const QString& ruta) : f_(ruta) {}
    void operator<<(const QString& l) {
        buffer_ += text::encodeCp1252(l);
        buffer_ += "\r\n";
        if (buffer_.size() >= (1 << 16)) {
            f_.put(buffer_);
            buffer_.clear();
        }
    }
    ~Fichero() {
        f_.put(buffer_);
        f_.commit();
    }

private:
    fs::WholeFile f_;
    QByteArray buffer_;
};

// A layer's export into its file, as the windows write it.
template <class Exportar> void grabar(Copia& c, Exportar&& exportar) {
    exportar::SalidaFichero f(*c.files, c.salida, {});
    const exportar::Exportacion x = exportar(&f);
    f.terminar(x.ruta);
    benchmark::DoNotOptimize(x.escritos);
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

// The other columns of a table's rows by their first, read once: what a
// pigeon row takes from its member or its club.
using PorCodigo = QHash<QString, QString>;
PorCodigo porCodigo(Plain& p, const char* sql) {
    PorCodigo t;
    sqlite3_stmt* s = p.prepare(sql);
    const int n = sqlite3_column_count(s);
    while (benchkit::step(s) == SQLITE_ROW) {
        QString v;
        for (int i = 1; i < n; ++i)
            v += benchkit::columnText(s, i);
        t.insert(benchkit::columnText(s, 0), v);
    }
    sqlite3_finalize(s);
    return t;
}

// A row's member or club: the row's column `columna` holds its code.
struct Union {
    int columna;
    const PorCodigo* tabla;
};

// Every row of a selection, its columns as text one after the other, each
// followed by the columns of the member or club it names, the line filled
// with blanks to the file's line length `largo`.
template <class Salida>
qsizetype lineas(Plain& p, const char* sql, const QString& carrera, Salida& salida, int largo = 0,
                 std::initializer_list<Union> uniones = {}) {
    sqlite3_stmt* s = p.prepare(sql);
    if (!carrera.isEmpty())
        benchkit::bindText(s, 1, carrera);
    const int n = sqlite3_column_count(s);
    qsizetype filas = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        QString l;
        l.reserve(std::max(largo, 252));
        for (int i = 0; i < n; ++i) {
            const QString t = benchkit::columnText(s, i);
            l += t;
            for (const Union& u : uniones)
                if (u.columna == i)
                    l += u.tabla->value(t);
        }
        if (l.size() < largo)
            l.resize(largo, u' ');
        salida << l;
        ++filas;
    }
    sqlite3_finalize(s);
    return filas;
}

void suelo(Plain& p, const QString& carrera, const QString& ruta) {
    const bool todas = carrera.isEmpty();
    const formatos::FicheroConcurso& f = formatos::ficheroConcurso(formatos::JuegoColumnas::Actual);
    Fichero salida(ruta);
    const PorCodigo socios = porCodigo(
        p, "SELECT slicencia, snombre, sdni, ZonaS, sordenada, sabcisa, shuso, reloj, snreloj, "
           "licreg, licnac, grupon, grupor, grupos, standen, snotanden FROM socios");
    const PorCodigo clubes = porCodigo(p, "SELECT ccodigo, letral FROM club");
    lineas(p,
           todas ? "SELECT * FROM concurso ORDER BY cocodigo COLLATE JET"
                 : "SELECT * FROM concurso WHERE cocodigo = ? ORDER BY cocodigo COLLATE JET",
           carrera, salida, f.concursos.recordLength());
    lineas(p,
           todas ? "SELECT * FROM palclub ORDER BY pcccodigo COLLATE JET"
                 : "SELECT * FROM palclub WHERE pcccodigo = ? ORDER BY pcccodigo COLLATE JET",
           carrera, salida, f.palclub.recordLength());
    const char* columnas =
        "SELECT codigo, socio, club, anilla, comprobacion, dia, nreloj, desviacion1, "
        "desviacion2, distancia, tireal, velocidad, palenv, palreg, macom, Norva, nasofe, "
        "adujov, pais, rosor, mcampto, apertura, lectura, grupon, grupor, grupos, cesta, desigc, "
        "carrera FROM coldeta ";
    const QByteArray datos = QByteArray(columnas) + (todas ? "" : "WHERE codigo = ? ") +
                             "ORDER BY codigo COLLATE JET, socio COLLATE JET";
    lineas(p, datos.constData(), carrera, salida, f.datos.recordLength(),
           {{1, &socios}, {2, &clubes}});
    lineas(p,
           todas ? "SELECT * FROM cesta ORDER BY ncesta COLLATE JET"
                 : "SELECT * FROM cesta WHERE codigo = ? ORDER BY codigo COLLATE JET",
           carrera, salida, f.cestas.recordLength());
}

benchkit::Pair exportacion(bool todas) {
    auto c = copia(todas ? u"export-all"_s : u"export-race"_s);
    exportar::Valores v;
    v.codigo = todas ? u"T"_s : c->carrera;
    v.club = u"Todo"_s;
    return {{},
            [c, v] {
                grabar(*c, [&](exportar::Salida* f) {
                    return exportar::exportarConcursoTir(c->pal, entorno(), v, {}, f);
                });
            },
            [c, todas] {
                suelo(*c->plano, todas ? QString() : c->carrera, c->salida + u"suelo.Tir"_s);
            }};
}

benchkit::Pair nacional(bool resumen) {
    auto c = copia(resumen ? u"national-summary"_s : u"national-file"_s);
    exportar::ValoresNacional v{c->carrera, u"15"_s, u"FEDERACION"_s, c->salida};
    return {
        {},
        [c, v, resumen] {
            grabar(*c, [&](exportar::Salida* f) {
                return resumen ? exportar::exportarResumenNacional(c->pal, entorno(), v, {}, f)
                               : exportar::exportarConcursoNacional(c->pal, entorno(), v, {}, f);
            });
        },
        [c, resumen] {
            Plain& p = *c->plano;
            Fichero salida(c->salida + u"suelo.Txt"_s);
            // The members and clubs the national files take, read once.
            const PorCodigo socios = porCodigo(
                p, "SELECT slicencia, licnac, snombre, standen, snotanden, liccon2 FROM socios");
            const PorCodigo clubes = porCodigo(p, "SELECT ccodigo, ccodfed FROM club");
            // The file's line lengths: the race line, the pigeon lines.
            lineas(p, "SELECT * FROM concurso WHERE cocodigo = ?", c->carrera, salida, 155);
            if (resumen)
                lineas(p,
                       "SELECT socio, club, anilla, comprobacion, dia, distancia, carrera "
                       "FROM coldeta WHERE codigo = ? "
                       "ORDER BY socio COLLATE JET, carrera COLLATE JET",
                       c->carrera, salida, 235, {{0, &socios}, {1, &clubes}});
            else
                lineas(p,
                       "SELECT codigo, socio, club, pais, anilla, rosor, comprobacion, "
                       "dia, distancia FROM coldeta WHERE codigo = ? "
                       "ORDER BY socio COLLATE JET",
                       c->carrera, salida, 237, {{1, &socios}, {2, &clubes}});
        }};
}

benchkit::Pair fanciers() {
    auto c = copia(u"fancier-file"_s);
    exportar::ValoresSocio v{c->carrera, u"T"_s, QString(), QString(), QString(), c->salida};
    return {
        {},
        [c, v] {
            grabar(*c, [&](exportar::Salida* f) {
                return exportar::exportarConcursoSocio(c->pal, entorno(), v, {}, f);
            });
        },
        [c] {
            Plain& p = *c->plano;
            Fichero salida(c->salida + u"suelo.Pal"_s);
            QStringList totales;
            const PorCodigo socios = porCodigo(p, "SELECT slicencia, licnac, licreg FROM socios");
            lineas(p, "SELECT count(*), sum(pcpaloma) FROM palclub WHERE pcccodigo = ?", c->carrera,
                   totales);
            // The file's lines are 150 characters long.
            lineas(p, "SELECT * FROM concurso WHERE cocodigo = ?", c->carrera, salida, 150);
            lineas(p, "SELECT pcpaloma, pctice, pcrema FROM palclub WHERE pcccodigo = ?",
                   c->carrera, totales);
            lineas(p,
                   "SELECT codigo, socio, anilla, comprobacion, dia, desviacion1, palenv, pais, "
                   "provi, veinte FROM coldeta WHERE codigo = ? ORDER BY tireal",
                   c->carrera, salida, 150, {{1, &socios}});
            benchmark::DoNotOptimize(totales.size());
        }};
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

// The race file of every race written by a process of its own, so that no
// floor's connection or pages count: its peak memory.
double memoriaTodas() {
    const QString folder = benchkit::copyInstallation(u"export-memory"_s);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(benchkit::seasonIn(folder));
    c->salida = folder + u"/salida/"_s;
    QDir().mkpath(c->salida);
    c->files = std::make_unique<fs::Files>(fs::PathResolver(folder));
    exportar::Valores v;
    v.codigo = u"T"_s;
    v.club = u"Todo"_s;
    grabar(*c, [&](exportar::Salida* f) {
        return exportar::exportarConcursoTir(c->pal, entorno(), v, {}, f);
    });
    return benchkit::peakMemoryMb();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--memory") {
        benchkit::addMeasure("race export of every race: peak memory", "MB", 300, memoriaTodas);
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    benchkit::addPass("race export: the largest race's file", benchkit::kNearFloor,
                      [] { return exportacion(false); });
    benchkit::addPass(
        "race export: every race of the season", benchkit::kNearFloor,
        [] { return exportacion(true); }, 3);
    benchkit::addPass("national race file of the largest race", benchkit::kNearFloor,
                      [] { return nacional(false); });
    benchkit::addPass("national summary file of the largest race", benchkit::kNearFloor,
                      [] { return nacional(true); });
    benchkit::addPass("fancier file of the largest race, every member", benchkit::kNearFloor,
                      [] { return fanciers(); });
    benchkit::addPass("flight plan: every race by date with its totals", benchkit::kNearFloor,
                      [] { return planPorFecha(); });
    return benchkit::runMain(argc, argv);
}
