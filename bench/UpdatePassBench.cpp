// The championship update pass over the generated federation season (150
// races, about 975,000 race rows) in three of its generations, each beside
// its floor: plain SQLite reading, when the generation writes group keys, the
// members' group columns and the clubs' zones once and, per race in its own
// transaction, the race's rows in one ordered select, the race row written
// once and each arrival written once by one prepared update. Then the pass
// as the championship menu runs it on a season it passed before: unchanged,
// and with one race changed.

#include "bench/harness/Harness.h"
#include "bench/harness/Program.h"
#include "championships/actualizacion/ActualizarCamptos.h"
#include "platform/db/Database.h"

#include <QCryptographicHash>
#include <QFileInfo>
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
    const QString file = benchkit::seasonIn(folder);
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

// The stamps of an earlier pass forgotten, so that the pass goes over every race.
void olvidarSellos(Plain& p) {
    sqlite3_stmt* s =
        p.prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'tirsel_stamps'");
    const bool hay = benchkit::step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    if (hay) {
        p.exec("DELETE FROM tirsel_stamps");
    }
}

// The members' group columns and the clubs' zones read once, their values
// hashed (what tells that the group keys would come out as they are): each
// value's stored bytes after their count, seven bits a byte, a few
// kilobytes at a time into the hash, as the pass hashes them.
void leerMaestros(Plain& p, QCryptographicHash* huella) {
    QByteArray pendiente;
    for (const char* sql :
         {"SELECT slicencia, sclub, zonas, grupon, grupor, grupos, gruponF, gruporF, gruposF, "
          "gruponGF, gruporGF, gruposGF, grupons4, grupors4, gruposs4, grupons5, grupors5, "
          "gruposs5 FROM socios",
          "SELECT ccodigo, czona FROM club"}) {
        sqlite3_stmt* s = p.prepare(sql);
        while (benchkit::step(s) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                const int n = sqlite3_column_bytes(s, i);
                if (huella) {
                    for (quint64 k = static_cast<quint64>(n);; k >>= 7) {
                        if (k < 0x80) {
                            pendiente.append(static_cast<char>(k));
                            break;
                        }
                        pendiente.append(static_cast<char>((k & 0x7f) | 0x80));
                    }
                    pendiente.append(t, n);
                    if (pendiente.size() >= 4096) {
                        huella->addData(pendiente);
                        pendiente.resize(0);
                    }
                }
                benchmark::DoNotOptimize(t);
            }
        }
        sqlite3_finalize(s);
    }
    if (huella) {
        huella->addData(pendiente);
    }
}

// What the pass compares before it passes any race: the file's triggers
// for its stamps, the stamps, the configuration row and the season's
// counts, the members and clubs hashed, and the races.
void leerSellos(Plain& p, Plain& config) {
    leerTodo(p.prepare("SELECT type, name, sql FROM sqlite_schema WHERE (type = 'table' AND "
                       "name = 'tirsel_stamps') OR (type = 'trigger' AND substr(name, 1, 28) = "
                       "'tirsel_stamps_actualizacion_')"));
    leerTodo(p.prepare("SELECT item, stamp FROM tirsel_stamps WHERE pass = 'actualizacion'"));
    leerTodo(config.prepare("SELECT tcampto, confdesE, zczs FROM config"));
    leerTodo(p.prepare("SELECT * FROM camptos"));
    QCryptographicHash huella(QCryptographicHash::Sha256);
    leerMaestros(p, &huella);
    benchmark::DoNotOptimize(huella.result());
    leerTodo(p.prepare("SELECT rowid, cocodigo, nsector, copalomas, cociento, conasofe, "
                       "coadujov, mcampto FROM concurso ORDER BY cocodigo"));
}

// The floor of a generation: `claves` reads the members' group columns and
// the clubs' zones and writes three keys per arrival; `coeficienten` writes
// the national speed coefficient too. With `solo`, only that race is
// passed, its stamp written with its rows (the members were read by
// leerSellos).
void suelo(Plain& p, bool claves, bool coeficienten, const QString& solo = {}) {
    if (claves && solo.isEmpty()) {
        leerMaestros(p, nullptr);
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
    if (!solo.isEmpty()) {
        std::erase_if(carreras, [&](const Carrera& c) { return c.codigo != solo; });
    }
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
        if (!solo.isEmpty()) {
            sqlite3_stmt* sello = p.prepare("INSERT OR REPLACE INTO tirsel_stamps (pass, item, "
                                            "stamp) VALUES ('actualizacion', ?, ?)");
            bindText(sello, 1, c.codigo);
            bindText(sello, 2, QString(64, u'0'));
            benchkit::step(sello);
            sqlite3_finalize(sello);
        }
        p.exec("COMMIT");
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(ur);
    sqlite3_finalize(limpiar);
    sqlite3_finalize(up);
}

// The columns the pass writes: of the race's pigeon rows, and of the race.
#define FILA_PASADA                                                                                \
    "provi, coeficiente, coeficienten, veinte, nasofe, adujov, grupon, grupor, grupos, desid, "    \
    "desip, desir, macom, Norva"
#define CONCURSO_PASADO "cocercano, colejano, comodalidad, copalreales, copalclasf"

// The program's pass; a race it refuses fails the pass with its message.
void pasar(const campeonatos::actualizacion::Resultado& r) {
    if (!r.fallidas.isEmpty()) {
        benchkit::refused(campeonatos::actualizacion::textoAviso(r));
    }
    benchmark::DoNotOptimize(r.carreras);
}

// Every round passes the season as the copy held it: before each side the
// columns the pass writes are set back, and the stamps forgotten.
benchkit::Pair pase(campeonatos::actualizacion::Generacion g, const char* nombre) {
    auto c = copia(QString::fromLatin1(nombre));
    auto antes = std::make_shared<benchkit::SetBack>(c->pal.path());
    antes->keep("coldeta", FILA_PASADA);
    antes->keep("concurso", CONCURSO_PASADO);
    campeonatos::actualizacion::Entrada e;
    e.generacion = g;
    e.tcampto = u"Peninsular"_s;
    e.confdesE = u"D"_s;
    e.zczs = u"N"_s;
    e.claseConcursoRegional = u"S"_s;
    e.cupos = clasificacion::leerCupos(c->pal);
    return {[c, antes] {
                (*antes)();
                olvidarSellos(antes->plain());
            },
            [c, e] { pasar(campeonatos::actualizacion::ActualizarCamptos(c->pal, e)); },
            [c, g] {
                const auto o = campeonatos::actualizacion::opcionesGeneracion(g);
                suelo(*c->plano, o.claves, o.coeficienten);
            }};
}

// The menu's pass on a season it passed before, through the program's state
// as the menu calls it (the configuration of Config.mdb, the counts of the
// season). With `cambiada`, one arrival of the largest race is written
// before each side (the same value again: its stamp goes, its rows stay).
// Before that the race's columns the pass writes are set back to what the
// copy held before the menu's first opening: figures neither side writes,
// so each side rewrites the race.
benchkit::Pair menu(const char* nombre, bool cambiada) {
    const QString folder = benchkit::copyInstallation(QString::fromLatin1(nombre));
    struct Menu {
        std::unique_ptr<benchkit::Program> programa;
        std::unique_ptr<Plain> plano, config;
        std::unique_ptr<benchkit::SetBack> antes;
        QString carrera;
    };
    auto m = std::make_shared<Menu>();
    m->programa = std::make_unique<benchkit::Program>(folder);
    ProgramState& s = m->programa->state();
    const QString file = benchkit::seasonIn(folder);
    s.dbPal = db::Database::open(file);
    s.dbConfig = db::Database::open(folder + u"/Datos/Config.mdb"_s);
    m->carrera = benchkit::largestRace(s.dbPal);
    if (cambiada) {
        m->antes = std::make_unique<benchkit::SetBack>(file);
        m->antes->keep("coldeta", FILA_PASADA, "codigo", m->carrera);
        m->antes->keep("concurso", CONCURSO_PASADO, "cocodigo", m->carrera);
    }
    using campeonatos::actualizacion::Generacion;
    // The season as the menu's first opening leaves it.
    pasar(campeonatos::actualizacion::ActualizarCamptos(s, Generacion::Desde2022));
    m->plano = std::make_unique<Plain>(file);
    m->config = std::make_unique<Plain>(folder + u"/Datos/Config.mdb"_s);
    std::function<void()> preparar;
    if (cambiada) {
        preparar = [m] {
            (*m->antes)();
            sqlite3_stmt* u = m->antes->plain().prepare(
                "UPDATE coldeta SET velocidad = velocidad WHERE rowid = (SELECT min(rowid) "
                "FROM coldeta WHERE codigo = ?)");
            bindText(u, 1, m->carrera);
            benchkit::step(u);
            sqlite3_finalize(u);
        };
    }
    return {preparar,
            [m] {
                pasar(campeonatos::actualizacion::ActualizarCamptos(m->programa->state(),
                                                                    Generacion::Desde2022));
            },
            [m, cambiada] {
                leerSellos(*m->plano, *m->config);
                if (cambiada) {
                    suelo(*m->plano, true, false, m->carrera);
                }
            }};
}

} // namespace

int main(int argc, char** argv) {
    using campeonatos::actualizacion::Generacion;
    benchkit::addPass(
        "championship update pass of the season, from 2022", benchkit::kNearFloor,
        [] { return pase(Generacion::Desde2022, "actualizacion22"); }, 3);
    benchkit::addPass(
        "championship update pass of the season, 2010-2013", benchkit::kNearFloor,
        [] { return pase(Generacion::De2010a2013, "actualizacion10"); }, 3);
    benchkit::addPass(
        "championship update pass of the season, before 2009", benchkit::kNearFloor,
        [] { return pase(Generacion::Antes2009, "actualizacion09"); }, 3);
    benchkit::addPass("championship menu, unchanged season", benchkit::nearFloorAnd(1),
                      [] { return menu("menu-sin-cambios", false); });
    benchkit::addPass("championship menu, one race changed", benchkit::kNearFloor,
                      [] { return menu("menu-una-carrera", true); });
    return benchkit::runMain(argc, argv);
}
