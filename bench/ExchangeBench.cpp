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
#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/text/Cp1252.h"
#include "races/racelist/TotalesConcurso.h"

#include <QDir>
#include <QFile>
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
// destination and renamed over it at the end.
class Fichero {
public:
    explicit Fichero(const QString& ruta) : ruta_(ruta), f_(ruta + u".tmp"_s) {
        f_.open(QIODevice::WriteOnly);
    }
    void operator<<(const QString& l) {
        buffer_ += text::encodeCp1252(l);
        buffer_ += "\r\n";
        if (buffer_.size() >= (1 << 16)) {
            f_.write(buffer_);
            buffer_.clear();
        }
    }
    ~Fichero() {
        f_.write(buffer_);
        f_.close();
        QFile::remove(ruta_);
        QFile::rename(f_.fileName(), ruta_);
    }

private:
    QString ruta_;
    QFile f_;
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

// Every row of a selection, its columns as text one after the other.
template <class Salida>
qsizetype lineas(Plain& p, const char* sql, const QString& carrera, Salida& salida) {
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

void suelo(Plain& p, const QString& carrera, const QString& ruta) {
    const bool todas = carrera.isEmpty();
    Fichero salida(ruta);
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
    benchmark::DoNotOptimize(socios.size() + clubes.size());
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

// The members and clubs the national files take, read once.
void sociosYClubes(Plain& p, QStringList& socios, QStringList& clubes) {
    lineas(p, "SELECT slicencia, licnac, snombre, standen, snotanden, liccon2 FROM socios", {},
           socios);
    lineas(p, "SELECT ccodigo, ccodfed FROM club", {}, clubes);
}

benchkit::Pair nacional(bool resumen) {
    auto c = copia(resumen ? u"national-summary"_s : u"national-file"_s);
    exportar::ValoresNacional v{c->carrera, u"15"_s, u"FEDERACION"_s, c->salida};
    return {{},
            [c, v, resumen] {
                grabar(*c, [&](exportar::Salida* f) {
                    return resumen
                               ? exportar::exportarResumenNacional(c->pal, entorno(), v, {}, f)
                               : exportar::exportarConcursoNacional(c->pal, entorno(), v, {}, f);
                });
            },
            [c, resumen] {
                Plain& p = *c->plano;
                Fichero salida(c->salida + u"suelo.Txt"_s);
                QStringList socios, clubes;
                sociosYClubes(p, socios, clubes);
                lineas(p, "SELECT * FROM concurso WHERE cocodigo = ?", c->carrera, salida);
                lineas(p,
                       resumen
                           ? "SELECT socio, club, anilla, comprobacion, dia, distancia, carrera "
                             "FROM coldeta WHERE codigo = ? "
                             "ORDER BY socio COLLATE JET, carrera COLLATE JET"
                           : "SELECT codigo, socio, club, pais, anilla, rosor, comprobacion, "
                             "dia, distancia FROM coldeta WHERE codigo = ? "
                             "ORDER BY socio COLLATE JET",
                       c->carrera, salida);
                benchmark::DoNotOptimize(socios.size() + clubes.size());
            }};
}

benchkit::Pair fanciers() {
    auto c = copia(u"fancier-file"_s);
    exportar::ValoresSocio v{c->carrera, u"T"_s, QString(), QString(), QString(), c->salida};
    return {{},
            [c, v] {
                grabar(*c, [&](exportar::Salida* f) {
                    return exportar::exportarConcursoSocio(c->pal, entorno(), v, {}, f);
                });
            },
            [c] {
                Plain& p = *c->plano;
                Fichero salida(c->salida + u"suelo.Pal"_s);
                QStringList socios, totales;
                lineas(p, "SELECT slicencia, licnac, licreg FROM socios", {}, socios);
                lineas(p, "SELECT count(*), sum(pcpaloma) FROM palclub WHERE pcccodigo = ?",
                       c->carrera, totales);
                lineas(p, "SELECT * FROM concurso WHERE cocodigo = ?", c->carrera, salida);
                lineas(p, "SELECT pcpaloma, pctice, pcrema FROM palclub WHERE pcccodigo = ?",
                       c->carrera, totales);
                lineas(
                    p,
                    "SELECT codigo, socio, anilla, comprobacion, dia, desviacion1, palenv, pais, "
                    "provi, veinte FROM coldeta WHERE codigo = ? ORDER BY tireal",
                    c->carrera, salida);
                benchmark::DoNotOptimize(socios.size() + totales.size());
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

} // namespace

int main(int argc, char** argv) {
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
    benchkit::addMeasure("race export: peak memory", "MB", 300, benchkit::peakMemoryMb);
    return benchkit::runMain(argc, argv);
}
