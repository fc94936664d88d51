// The member list's census prints on the generated federation season: the
// census register forms of every member (one censo line per pigeon) and the
// census summary of every member, beside their floor: the same rows read and
// written with plain SQLite, in one transaction each.

#include "bench/harness/Harness.h"
#include "listings/members/CensosSocios.h"
#include "listings/participation/Envios.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"

#include <QHash>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    db::Database pal, informe;
    std::unique_ptr<Plain> plano, planoInforme;
    std::vector<listados::FilaSocios> filas;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->informe = db::Database::open(folder + u"/Datos/Informe.mdb"_s);
    c->plano = std::make_unique<Plain>(file);
    c->planoInforme = std::make_unique<Plain>(folder + u"/Datos/Informe.mdb"_s);
    // Every member as the list shows it, each with pigeons.
    db::Reader rd = c->pal.read(u"select slicencia, snombre, licnac from socios"_s);
    while (rd.next()) {
        listados::FilaSocios f;
        f.clave = rd.text(0).trimmed();
        for (int i = 0; i < listados::kColumnasSocio; ++i) {
            f.columnas << QString();
        }
        f.columnas[listados::cNombre] = rd.text(1);
        f.columnas[listados::cLicNac] = rd.text(2);
        f.columnas[listados::cPalomas] = u"1"_s;
        c->filas.push_back(std::move(f));
    }
    return c;
}

// Reads every row of `sql` as text, the rows' count.
qsizetype leer(Plain& p, const char* sql) {
    sqlite3_stmt* s = p.prepare(sql);
    const int n = sqlite3_column_count(s);
    qsizetype r = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(benchkit::columnText(s, i));
        }
        ++r;
    }
    sqlite3_finalize(s);
    return r;
}

// Empties `tabla` and inserts `filas` rows of `columnas` texts in one transaction.
void escribir(Plain& p, const char* borrar, const char* insertar, int columnas, qsizetype filas) {
    p.exec("BEGIN");
    p.exec(borrar);
    sqlite3_stmt* s = p.prepare(insertar);
    for (qsizetype r = 0; r < filas; ++r) {
        for (int i = 1; i <= columnas; ++i) {
            sqlite3_bind_text(s, i, "1", -1, SQLITE_STATIC);
        }
        benchkit::step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    p.exec("COMMIT");
}

// The census register forms with plain SQLite: the members' columns the form
// prints by licence, the clubs' names and every pigeon in ring order read
// once; one censo row of the form's values written per pigeon of a listed
// member, in one transaction.
void sueloCensos(Plain& pal, Plain& informe, const std::vector<listados::FilaSocios>& filas) {
    struct Socio {
        QString licnac, sdni, snombre, sclub, liccon2, calle, poblap, provinp;
    };
    const auto clave = [](const QString& t) { return t.trimmed().toUpper(); };
    QHash<QString, Socio> socios;
    sqlite3_stmt* s = pal.prepare("SELECT slicencia, licnac, sdni, snombre, sclub, liccon2, "
                                  "callep, poblap, provinp FROM socios ORDER BY slicencia "
                                  "COLLATE JET");
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto t = [s](int i) { return benchkit::columnText(s, i); };
        const QString callep = t(6);
        const qsizetype barra = callep.indexOf(u'/');
        socios.insert(clave(t(0)), {t(1), t(2), t(3).trimmed(), t(4).trimmed(), t(5).trimmed(),
                                    barra < 0 ? callep : callep.mid(barra + 1), t(7), t(8)});
    }
    sqlite3_finalize(s);
    QHash<QString, QString> clubes;
    s = pal.prepare("SELECT ccodigo, cnombre FROM club");
    while (benchkit::step(s) == SQLITE_ROW) {
        clubes.insert(clave(benchkit::columnText(s, 0)), benchkit::columnText(s, 1));
    }
    sqlite3_finalize(s);
    struct Paloma {
        QString anilla, pais, color, sexo;
    };
    QHash<QString, std::vector<Paloma>> palomas;
    s = pal.prepare("SELECT psocio, panilla, pais, pcolor, psexo FROM paloma ORDER BY panilla "
                    "COLLATE JET");
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto t = [s](int i) { return benchkit::columnText(s, i); };
        palomas[clave(t(0))].push_back({t(1), t(2), t(3), t(4)});
    }
    sqlite3_finalize(s);

    informe.exec("BEGIN");
    informe.exec("DELETE FROM censo");
    s = informe.prepare("INSERT INTO censo (club, lsocio1, nsocio1, lsocio2, nsocio2, DNI1, DNI2, "
                        "calle, poblacion, provincia, pais, color, sexo, numero, año, añoc, "
                        "orden, ordenp, total, pag, fecha) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString anoCenso = u"2025"_s;
    for (const listados::FilaSocios& f : filas) {
        const auto m = socios.constFind(clave(f.clave));
        const auto suyas = palomas.constFind(clave(f.clave));
        if (m == socios.cend() || suyas == palomas.cend()) {
            continue;
        }
        const auto pareja = socios.constFind(clave(m->liccon2));
        const bool hay = !m->liccon2.isEmpty() && pareja != socios.cend();
        const QString fecha = u"En "_s + m->poblap + u" a 31 de Diciembre de "_s + anoCenso;
        benchkit::bindText(s, 1, clubes.value(clave(m->sclub)));
        benchkit::bindText(s, 2, m->licnac);
        benchkit::bindText(s, 3, m->snombre);
        benchkit::bindText(s, 4, hay ? pareja->licnac : QString());
        benchkit::bindText(s, 5, hay ? pareja->snombre : QString());
        benchkit::bindText(s, 6, m->sdni);
        benchkit::bindText(s, 7, hay ? pareja->sdni : QString());
        benchkit::bindText(s, 8, m->calle);
        benchkit::bindText(s, 9, m->poblap);
        benchkit::bindText(s, 10, m->provinp);
        benchkit::bindText(s, 16, anoCenso);
        sqlite3_bind_int(s, 18, 0);
        sqlite3_bind_int(s, 19, int(suyas->size()));
        benchkit::bindText(s, 21, fecha);
        int linea = 1;
        for (const Paloma& p : *suyas) {
            benchkit::bindText(s, 11, p.pais);
            benchkit::bindText(s, 12, p.color.left(12));
            benchkit::bindText(s, 13, p.sexo.left(1));
            benchkit::bindText(s, 14, p.anilla.mid(3));
            benchkit::bindText(s, 15, p.anilla.left(2));
            sqlite3_bind_int(s, 17, linea);
            sqlite3_bind_int(s, 20, listados::paginaRegistro(linea));
            benchkit::step(s);
            sqlite3_reset(s);
            ++linea;
        }
    }
    sqlite3_finalize(s);
    informe.exec("COMMIT");
}

benchkit::Pair censos() {
    auto c = copia(u"listings-censos"_s);
    return {{},
            [c] {
                listados::Censos k;
                k.confano = 2026;
                listados::escribirCensos(c->informe, c->pal, k, c->filas);
            },
            [c] { sueloCensos(*c->plano, *c->planoInforme, c->filas); }};
}

benchkit::Pair resumen() {
    auto c = copia(u"listings-resumen"_s);
    return {{},
            [c] {
                listados::ResumenCenso r;
                listados::escribirResumenCenso(c->informe, c->pal, r, c->filas);
            },
            [c] {
                const qsizetype n =
                    leer(*c->plano, "SELECT * FROM socios ORDER BY slicencia COLLATE JET");
                escribir(*c->planoInforme, "DELETE FROM resumencenso",
                         "INSERT INTO resumencenso (fede, lsocio, club, socio, palomas, poblacion, "
                         "nclub, npalomas, ppalomar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         9, n);
            }};
}

// The season lists of one category read from a copy of the season: the
// members with their races and pigeons, the races with their zones; the
// floor reads the same rows in the same order and the names beside them.
struct Lectura {
    db::Database pal;
    std::unique_ptr<Plain> plano;
};

std::shared_ptr<Lectura> lectura(const QString& nombre) {
    const QString file = benchkit::seasonIn(benchkit::copyInstallation(nombre));
    auto c = std::make_shared<Lectura>();
    c->pal = db::Database::open(file, db::Database::Mode::ReadOnly);
    c->plano = std::make_unique<Plain>(file);
    return c;
}

benchkit::Pair envios() {
    auto c = lectura(u"listings-envios"_s);
    return {{},
            [c] {
                benchmark::DoNotOptimize(
                    listados::enviosSocios(c->pal, listados::CategoriaEnvio::Nacional));
            },
            [c] {
                leer(*c->plano, "SELECT slicencia, snombre FROM socios ORDER BY slicencia COLLATE "
                                "JET");
                leer(*c->plano, "SELECT ccodigo, cnombrea FROM club ORDER BY ccodigo COLLATE JET");
                leer(*c->plano, "SELECT cocodigo, conombre, conasofe FROM concurso ORDER BY "
                                "cocodigo COLLATE JET");
                leer(*c->plano, "SELECT socio, club, codigo FROM coldeta WHERE nasofe = 'N' "
                                "COLLATE JET ORDER BY socio COLLATE JET, codigo COLLATE JET");
            }};
}

// The members per zone with plain SQLite: the races, then their rows as the
// race index gives them, each zone's distinct licences counted in a hash and
// the zones of each race put in order.
void sueloZonas(Plain& p) {
    leer(p, "SELECT cocodigo, conombre FROM concurso WHERE conasofe = 'N' COLLATE JET ORDER BY "
            "cocodigo COLLATE JET");
    sqlite3_stmt* s =
        p.prepare("SELECT codigo, grupon, socio, nasofe FROM coldeta WHERE codigo COLLATE JET IN "
                  "(SELECT cocodigo FROM concurso WHERE conasofe = 'N' COLLATE JET)");
    std::map<std::string, std::map<std::string, std::unordered_set<std::string>>> carreras;
    std::map<std::string, bool> conClase;
    const auto texto = [s](int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return std::string(t ? t : "", size_t(sqlite3_column_bytes(s, i)));
    };
    while (benchkit::step(s) == SQLITE_ROW) {
        const std::string codigo = texto(0);
        carreras[codigo][texto(1)].insert(texto(2));
        if (texto(3) == "N") {
            conClase[codigo] = true;
        }
    }
    sqlite3_finalize(s);
    qsizetype n = 0;
    for (const auto& [codigo, zonas] : carreras) {
        for (const auto& [zona, socios] : zonas) {
            n += conClase[codigo] ? qsizetype(socios.size()) : 0;
        }
    }
    benchmark::DoNotOptimize(n);
}

benchkit::Pair zonas() {
    auto c = lectura(u"listings-zonas"_s);
    return {{},
            [c] {
                benchmark::DoNotOptimize(
                    listados::zonasConcursos(c->pal, listados::CategoriaEnvio::Nacional));
            },
            [c] { sueloZonas(*c->plano); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("member list: census register forms of every member", benchkit::kNearFloor,
                      [] { return censos(); });
    benchkit::addPass("member list: census summary of every member", benchkit::kNearFloor,
                      [] { return resumen(); });
    // The season lists read every national race's rows, so their time grows
    // with the season's: held to their floor alone (on the national season
    // the floor of the members per zone alone took more than a second).
    benchkit::addPass("season lists: national races' pigeons per member", benchkit::kNearFloor,
                      [] { return envios(); });
    benchkit::addPass("season lists: national races' members per zone", benchkit::kNearFloor,
                      [] { return zonas(); });
    return benchkit::runMain(argc, argv);
}
