// The races area on the generated federation season: the race-wide recompute
// of its largest race (30,000 rows), the recompute after a race edit, the
// classification of that race and the reclassification of the whole season,
// the race list's recount and fill over its 150 races and the deletion of the
// largest race, each beside its floor (the same rows read and each written
// once with plain SQLite calls, in one transaction per race). Before the
// rounds, what each side left (the rows it writes, by key; the list it makes)
// is compared, and a floor that makes other rows fails its pass. The growth
// row is the program on both sides, on two races: nothing to compare.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "races/classification/ClasifgAutomatica.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/documents/EncesteDatos.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/flight/TiempoVuelo.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/FilasConcurso.h"
#include "races/racelist/TotalesConcurso.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::bindText;
using benchkit::Plain;

QString texto(sqlite3_stmt* s, int c) {
    return benchkit::columnText(s, c);
}

// Reads every column of a statement's rows into memory.
std::vector<std::vector<QString>> leerTodo(sqlite3_stmt* s) {
    std::vector<std::vector<QString>> filas;
    const int n = sqlite3_column_count(s);
    while (benchkit::step(s) == SQLITE_ROW) {
        std::vector<QString> f(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            f[static_cast<size_t>(c)] = texto(s, c);
        }
        filas.push_back(std::move(f));
    }
    sqlite3_finalize(s);
    return filas;
}

// A writable copy of the generated season: the program's handle and plain SQLite's.
struct Copia {
    QString fichero;
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString carrera;
};
std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->fichero = file;
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    c->carrera = benchkit::largestRace(c->pal);
    return c;
}

// What the program made (`hecho`), read after its first run, and, at the same
// moment, by `guardar`, the program's values of the rows a floor writes
// without the rules that give them (a flight time, a classification's places
// and designations): the floor still reads the rows it reads and writes each
// row once, and its rows are then the program's. Kept there, not when the
// pass is made, so that a memory row (the program alone) holds none of them.
std::function<QStringList()> tomadas(const std::function<void()>& guardar,
                                     const std::function<QStringList()>& hecho) {
    return [guardar, hecho] {
        guardar();
        return hecho();
    };
}

// What a pass left in some rows, one line each by key: `columnas` of the
// rows of `tabla` whose `columna` is `valor`.
QStringList hechas(const QString& fichero, const char* tabla, const char* columnas,
                   const char* columna, const QString& valor) {
    const QByteArray sql = QByteArray("SELECT rowid, ") + columnas + " FROM " + tabla + " WHERE " +
                           columna + " = ? ORDER BY rowid";
    return made::rows(fichero, sql.constData(), {valor});
}

// The member columns the race passes use: licence, club, loft and the group
// sets (a floor reads no more than its pass needs).
#define SOCIO_GRUPOS                                                                               \
    "slicencia, sclub, zonas, grupon, grupor, grupos, gruponF, gruporF, gruposF, gruponGF, "       \
    "gruporGF, gruposGF, grupons4, grupors4, gruposs4, grupons5, grupors5, gruposs5"

flight::ParametrosRecalculo recalculo(const QString& carrera) {
    flight::ParametrosRecalculo p;
    p.codigo = carrera;
    p.ano = 2026;
    p.comunidad = u"Otra"_s;
    p.zczs = u"N"_s;
    p.federacion = true;
    return p;
}

// The columns of a race row the recompute writes, in the order its floor's
// updates bind them; the per-club rows' two counts.
#define FILA_RECALCULO                                                                             \
    "palenv, club, desigc, anilla, comprobacion, dia, cesta, grupon, grupor, grupos, distancia, "  \
    "velocidad, tireal, nasofe, adujov, mcampto"

// The recompute's values (the member's groups and pigeon count, the flight's
// distance, time and speed) are the program's own (tomadas).
struct ValoresRecalculo {
    made::Kept filas, clubes;
};

void recomputeFloor(Plain& p, const QByteArray& codigo, const ValoresRecalculo& v) {
    p.exec("BEGIN");
    sqlite3_stmt* rc0 = p.prepare("SELECT cosuelta, coamanecer, coatardecer, codias, mcampto, "
                                  "nsector, conasofe, coadujov, coordenada, coabcisa "
                                  "FROM concurso WHERE cocodigo = ?");
    sqlite3_bind_text(rc0, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    benchmark::DoNotOptimize(leerTodo(rc0));
    benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT ccodigo, ntipo, czona FROM club")));
    benchmark::DoNotOptimize(
        leerTodo(p.prepare("SELECT " SOCIO_GRUPOS ", sordenada, sabcisa FROM socios")));
    sqlite3_stmt* pc = p.prepare("SELECT rowid, * FROM palclub WHERE pcccodigo = ?");
    sqlite3_bind_text(pc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto clubes = leerTodo(pc);
    sqlite3_stmt* sel = p.prepare("SELECT rowid, socio, club, anilla, comprobacion, dia, cesta, "
                                  "nreloj, desigc, desviacion1, desviacion2, distancia "
                                  "FROM coldeta WHERE codigo = ? "
                                  "ORDER BY club COLLATE JET, socio COLLATE JET");
    sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto filas = leerTodo(sel);
    sqlite3_stmt* upc = p.prepare("UPDATE palclub SET pcnsocio = ?, pcpaloma = ? WHERE rowid = ?");
    for (const auto& c : clubes) {
        if (!v.clubes.bind(upc, 1, c[0].toLongLong())) {
            benchkit::refused(u"the floor met a per-club row the program left alone"_s);
        }
        sqlite3_bind_int64(upc, 3, c[0].toLongLong());
        benchkit::step(upc);
        sqlite3_reset(upc);
    }
    sqlite3_finalize(upc);
    // Every row is written once: its arrival, figures, keys and designation
    // mark; a row without an arrival also loses the designation its last
    // classification gave it.
#define COLUMNAS_RECALCULO                                                                         \
    "UPDATE coldeta SET (" FILA_RECALCULO ") = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
    sqlite3_stmt* up = p.prepare(COLUMNAS_RECALCULO " WHERE rowid = ?");
    sqlite3_stmt* vac = p.prepare(COLUMNAS_RECALCULO ", veinte = '', coeficiente = 0, provi = 0, "
                                                     "desid = '', desip = '', desir = '' "
                                                     "WHERE rowid = ?");
#undef COLUMNAS_RECALCULO
    int i = 0;
    for (const auto& f : filas) {
        sqlite3_stmt* st = flight::sinLlegada(f[4]) ? vac : up;
        if (!v.filas.bind(st, 1, f[0].toLongLong())) {
            benchkit::refused(u"the floor met a race row the program left alone"_s);
        }
        sqlite3_bind_int64(st, 17, f[0].toLongLong());
        benchkit::step(st);
        sqlite3_reset(st);
        ++i;
    }
    sqlite3_finalize(up);
    sqlite3_finalize(vac);
    sqlite3_stmt* rc = p.prepare("UPDATE concurso SET copalreales = ? WHERE cocodigo = ?");
    sqlite3_bind_int(rc, 1, i);
    sqlite3_bind_text(rc, 2, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    benchkit::step(rc);
    sqlite3_finalize(rc);
    p.exec("COMMIT");
}

// The columns the race-wide recompute writes, or its floor: of the race's
// rows, of its per-club rows and of the race. Before each side they are set
// back to what the copy held, so every round writes the same rows.
#define FILA_RECALCULADA                                                                           \
    "palenv, club, desigc, anilla, comprobacion, dia, cesta, grupon, grupor, grupos, distancia, "  \
    "velocidad, tireal, nasofe, adujov, mcampto, veinte, coeficiente, provi, desid, desip, desir"

benchkit::Pair raceRecompute() {
    auto c = copia(u"recompute"_s);
    auto antes = std::make_shared<benchkit::SetBack>(c->fichero);
    antes->keep("coldeta", FILA_RECALCULADA, "codigo", c->carrera);
    antes->keep("palclub", "pcnsocio, pcpaloma", "pcccodigo", c->carrera);
    antes->keep("concurso", "copalreales", "cocodigo", c->carrera);
    const auto programa = [c] {
        const flight::ResultadoRecalculo r =
            flight::Concurso1::ActualizarConcurso(c->pal, recalculo(c->carrera));
        benchmark::DoNotOptimize(r.filas);
    };
    auto v = std::make_shared<ValoresRecalculo>();
    const auto guardar = [c, v] {
        v->filas.keep(c->fichero, "SELECT rowid, " FILA_RECALCULO " FROM coldeta WHERE codigo = ?",
                      {c->carrera});
        v->clubes.keep(c->fichero,
                       "SELECT rowid, pcnsocio, pcpaloma FROM palclub WHERE pcccodigo = ?",
                       {c->carrera});
    };
    const auto hecho = [c] {
        return hechas(c->fichero, "coldeta", FILA_RECALCULADA, "codigo", c->carrera) +
               hechas(c->fichero, "palclub", "pcclub, pcnsocio, pcpaloma, pctice, pcrema",
                      "pcccodigo", c->carrera) +
               hechas(c->fichero, "concurso", "copalreales", "cocodigo", c->carrera);
    };
    return {[antes] { (*antes)(); },
            programa,
            [c, v] { recomputeFloor(*c->plano, c->carrera.toUtf8(), *v); },
            0,
            tomadas(guardar, hecho),
            hecho};
}

// The columns of a clocked row the recompute after an edit writes, in the
// order its floor binds them: the flight's figures are the program's own
// (tomadas).
#define FILA_EDICION "velocidad, tireal, nasofe, adujov, mcampto, distancia"

void afterEditFloor(Plain& p, const QByteArray& codigo, const made::Kept& v) {
    p.exec("BEGIN");
    sqlite3_stmt* rc0 = p.prepare("SELECT * FROM concurso WHERE cocodigo = ?");
    sqlite3_bind_text(rc0, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    benchmark::DoNotOptimize(leerTodo(rc0));
    sqlite3_stmt* pc = p.prepare("SELECT * FROM palclub WHERE pcccodigo = ?");
    sqlite3_bind_text(pc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    benchmark::DoNotOptimize(leerTodo(pc));
    sqlite3_stmt* sel = p.prepare(
        "SELECT rowid, comprobacion, club, dia, nreloj, desviacion1, desviacion2, ordenadas, "
        "abcisas, distancia FROM coldeta WHERE codigo = ? "
        "ORDER BY club COLLATE JET, socio COLLATE JET");
    sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto filas = leerTodo(sel);
    sqlite3_stmt* up =
        p.prepare("UPDATE coldeta SET (" FILA_EDICION ") = (?, ?, ?, ?, ?, ?) WHERE rowid = ?");
    sqlite3_stmt* blanco = p.prepare("UPDATE coldeta SET comprobacion = '' WHERE rowid = ?");
    int i = 0;
    for (const auto& f : filas) {
        ++i;
        // An arrival of one blank is stored empty.
        if (f[1] == u" "_s) {
            sqlite3_bind_int64(blanco, 1, f[0].toLongLong());
            benchkit::step(blanco);
            sqlite3_reset(blanco);
        }
        if (flight::sinLlegada(f[1])) {
            continue;
        }
        if (!v.bind(up, 1, f[0].toLongLong())) {
            benchkit::refused(u"the floor met a race row the program left alone"_s);
        }
        sqlite3_bind_int64(up, 7, f[0].toLongLong());
        benchkit::step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(up);
    sqlite3_finalize(blanco);
    sqlite3_stmt* rc = p.prepare("UPDATE concurso SET copalreales = ? WHERE cocodigo = ?");
    sqlite3_bind_int(rc, 1, i);
    sqlite3_bind_text(rc, 2, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    benchkit::step(rc);
    sqlite3_finalize(rc);
    p.exec("COMMIT");
}

benchkit::Pair afterEditRecompute() {
    auto c = copia(u"edit"_s);
    auto antes = std::make_shared<benchkit::SetBack>(c->fichero);
    antes->keep("coldeta", "comprobacion, velocidad, tireal, nasofe, adujov, mcampto, distancia",
                "codigo", c->carrera);
    antes->keep("concurso", "copalreales", "cocodigo", c->carrera);
    const auto programa = [c] {
        const flight::ResultadoRecalculo r =
            flight::Concursos::ActualizarConcurso(c->pal, c->carrera);
        benchmark::DoNotOptimize(r.filas);
    };
    auto v = std::make_shared<made::Kept>();
    const auto guardar = [c, v] {
        v->keep(c->fichero, "SELECT rowid, " FILA_EDICION " FROM coldeta WHERE codigo = ?",
                {c->carrera});
    };
    const auto hecho = [c] {
        return hechas(c->fichero, "coldeta", "comprobacion, " FILA_EDICION, "codigo", c->carrera) +
               hechas(c->fichero, "concurso", "copalreales", "cocodigo", c->carrera);
    };
    return {[antes] { (*antes)(); },
            programa,
            [c, v] { afterEditFloor(*c->plano, c->carrera.toUtf8(), *v); },
            0,
            tomadas(guardar, hecho),
            hecho};
}

clasificacion::Parametros parametrosFederacion(db::Database& pal) {
    clasificacion::Parametros p;
    p.ano = 2026;
    p.confdesE = u"D"_s;
    p.zczs = u"N"_s;
    p.tcampto = u"P"_s;
    p.cupos = clasificacion::leerCupos(pal);
    return p;
}

// The columns of a clocked row a classification writes, in the order its
// floor binds them: the race's classification writes the member's groups
// too. And those of the race row (the race's writes its sector too).
#define CLASIFICADA_CON_GRUPOS                                                                     \
    "provi, coeficiente, veinte, nasofe, adujov, grupon, grupor, grupos, desid, desip, desir, "    \
    "macom, Norva, orsoc"
#define CLASIFICADA_SIN_GRUPOS                                                                     \
    "provi, coeficiente, veinte, nasofe, adujov, desid, desip, desir, macom, Norva, orsoc"
#define CARRERA_CON_SECTOR "cocercano, colejano, comodalidad, copalreales, copalclasf, nsector"
#define CARRERA_SIN_SECTOR "cocercano, colejano, comodalidad, copalreales, copalclasf"

// A classification's places, coefficients, prize marks, groups and
// designations, and the race's figures, are the program's own
// (tomadas).
struct ValoresClasificacion {
    made::Kept filas, carreras;
    bool grupos = false; // the race's classification: groups and sector
    void guardar(const QString& fichero, const QString& where, const QStringList& valores) {
        const QByteArray f = QByteArray("SELECT rowid, ") +
                             (grupos ? CLASIFICADA_CON_GRUPOS : CLASIFICADA_SIN_GRUPOS) +
                             " FROM coldeta" + where.toUtf8();
        filas.keep(fichero, f.constData(), valores);
        const QByteArray c = QByteArray("SELECT rowid, ") +
                             (grupos ? CARRERA_CON_SECTOR : CARRERA_SIN_SECTOR) + " FROM concurso";
        carreras.keep(fichero, c.constData());
    }
};

// One race's classification as plain SQLite calls: the race row, the race's
// rows, members and clubs read (the members and clubs for the groups); the
// race row and each row written once.
void clasificarPlano(Plain& p, const QByteArray& codigo, const ValoresClasificacion& v) {
    p.exec("BEGIN");
    sqlite3_stmt* rc = p.prepare("SELECT rowid, * FROM concurso WHERE cocodigo = ?");
    sqlite3_bind_text(rc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto carrera = leerTodo(rc);
    if (v.grupos) {
        benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT " SOCIO_GRUPOS " FROM socios")));
        benchmark::DoNotOptimize(leerTodo(p.prepare("SELECT ccodigo, czona FROM club")));
    }
    sqlite3_stmt* sel = p.prepare("SELECT rowid, socio, club, comprobacion, cesta, velocidad, "
                                  "distancia FROM coldeta WHERE codigo = ?");
    sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto filas = leerTodo(sel);
    sqlite3_stmt* ur =
        p.prepare(v.grupos ? "UPDATE concurso SET (" CARRERA_CON_SECTOR ") = (?, ?, ?, ?, ?, ?) "
                             "WHERE rowid = ?"
                           : "UPDATE concurso SET (" CARRERA_SIN_SECTOR ") = (?, ?, ?, ?, ?) "
                             "WHERE rowid = ?");
    for (const auto& r : carrera) {
        if (!v.carreras.bind(ur, 1, r[0].toLongLong())) {
            benchkit::refused(u"the floor met a race the program left alone"_s);
        }
        sqlite3_bind_int64(ur, v.carreras.columns() + 1, r[0].toLongLong());
        benchkit::step(ur);
        sqlite3_reset(ur);
    }
    sqlite3_finalize(ur);
    sqlite3_stmt* up =
        p.prepare(v.grupos ? "UPDATE coldeta SET (" CLASIFICADA_CON_GRUPOS ") = "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE rowid = ?"
                           : "UPDATE coldeta SET (" CLASIFICADA_SIN_GRUPOS ") = "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE rowid = ?");
    sqlite3_stmt* vac = p.prepare("UPDATE coldeta SET provi = 0, coeficiente = 0, veinte = '', "
                                  "desid = '', desip = '', desir = '' WHERE rowid = ?");
    for (const auto& f : filas) {
        if (!flight::hayLlegada(f[3])) {
            sqlite3_bind_int64(vac, 1, f[0].toLongLong());
            benchkit::step(vac);
            sqlite3_reset(vac);
            continue;
        }
        if (!v.filas.bind(up, 1, f[0].toLongLong())) {
            benchkit::refused(u"the floor met a race row the program left alone"_s);
        }
        sqlite3_bind_int64(up, v.filas.columns() + 1, f[0].toLongLong());
        benchkit::step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(up);
    sqlite3_finalize(vac);
    p.exec("COMMIT");
}

// The columns a classification writes: of the pigeon rows, and of the race.
#define FILA_CLASIFICADA                                                                           \
    "provi, coeficiente, veinte, nasofe, adujov, grupon, grupor, grupos, mcampto, cesta, desid, "  \
    "desip, desir, macom, Norva, orsoc"
#define CONCURSO_CLASIFICADO "cocercano, colejano, comodalidad, copalreales, copalclasf, nsector"

// A race's columns a classification writes, kept to be set back before each side.
void guardarClasificacion(benchkit::SetBack& antes, const QString& carrera) {
    antes.keep("coldeta", FILA_CLASIFICADA, "codigo", carrera);
    antes.keep("concurso", CONCURSO_CLASIFICADO, "cocodigo", carrera);
}

// The program's classification of one race; its refusal fails the pass.
void clasificar(db::Database& pal, const QString& carrera, const clasificacion::Parametros& p) {
    const clasificacion::Resultado r =
        clasificacion::Concurso1::ClasificarConcurso(pal, carrera, p);
    if (!r.ok) {
        benchkit::refused(r.error);
    }
    benchmark::DoNotOptimize(r.clasificadas);
}

// What a classification left: the columns it writes of the rows, and of the races.
QStringList clasificadas(const QString& fichero, const QString& carrera) {
    return hechas(fichero, "coldeta", FILA_CLASIFICADA, "codigo", carrera) +
           hechas(fichero, "concurso", CONCURSO_CLASIFICADO, "cocodigo", carrera);
}

benchkit::Pair raceClassification() {
    auto c = copia(u"classify"_s);
    const clasificacion::Parametros p = parametrosFederacion(c->pal);
    auto antes = std::make_shared<benchkit::SetBack>(c->fichero);
    guardarClasificacion(*antes, c->carrera);
    const auto programa = [c, p] { clasificar(c->pal, c->carrera, p); };
    auto v = std::make_shared<ValoresClasificacion>();
    v->grupos = true;
    const auto guardar = [c, v] { v->guardar(c->fichero, u" WHERE codigo = ?"_s, {c->carrera}); };
    const auto hecho = [c] { return clasificadas(c->fichero, c->carrera); };
    return {[antes] { (*antes)(); },
            programa,
            [c, v] { clasificarPlano(*c->plano, c->carrera.toUtf8(), *v); },
            0,
            tomadas(guardar, hecho),
            hecho};
}

// Growth: the classification of the largest race in the time column and of
// the race closest to a tenth of its rows in the floor column, so the ratio
// says how the time grows with the rows; its goal is the two races' rows'
// ratio with a fifth more (no worse than linear with a margin). Found once,
// in the installation's season, for the row's name and goal.
struct Crecimiento {
    QString grande, pequena;
    int filasGrande = 0, filasPequena = 0;
};
const Crecimiento& crecimiento() {
    static const Crecimiento k = [] {
        Crecimiento r;
        Plain p(benchkit::installation().seasonFile);
        sqlite3_stmt* q =
            p.prepare("WITH n AS (SELECT codigo, count(*) AS filas FROM coldeta GROUP BY codigo), "
                      "g AS (SELECT codigo, filas FROM n ORDER BY filas DESC, codigo LIMIT 1) "
                      "SELECT g.codigo, g.filas, n.codigo, n.filas FROM n, g "
                      "ORDER BY abs(n.filas * 10 - g.filas), n.codigo LIMIT 1");
        if (benchkit::step(q) == SQLITE_ROW) {
            r = {texto(q, 0), texto(q, 2), sqlite3_column_int(q, 1), sqlite3_column_int(q, 3)};
        }
        sqlite3_finalize(q);
        return r;
    }();
    return k;
}

benchkit::Pair classificationGrowth() {
    auto c = copia(u"growth"_s);
    const Crecimiento& k = crecimiento();
    const clasificacion::Parametros p = parametrosFederacion(c->pal);
    auto antes = std::make_shared<benchkit::SetBack>(c->fichero);
    guardarClasificacion(*antes, k.grande);
    guardarClasificacion(*antes, k.pequena);
    return {[antes] { (*antes)(); }, [c, p, k] { clasificar(c->pal, k.grande, p); },
            [c, p, k] { clasificar(c->pal, k.pequena, p); }};
}

// Every round reclassifies the season as the installation holds it: before
// each side the columns a classification writes are set back to what they
// were when the copy was made.
benchkit::Pair seasonReclassification() {
    auto c = copia(u"reclassify"_s);
    const clasificacion::Parametros p = parametrosFederacion(c->pal);
    auto antes = std::make_shared<benchkit::SetBack>(c->fichero);
    antes->keep("coldeta", FILA_CLASIFICADA);
    antes->keep("concurso", CONCURSO_CLASIFICADO);
    const auto programa = [c, p] {
        const clasificacion::ResultadoTemporada r = clasificacion::ReclasificarConcursos(c->pal, p);
        if (!r.errores.isEmpty()) {
            benchkit::refused(r.errores.first());
        }
        benchmark::DoNotOptimize(r.carreras);
    };
    auto v = std::make_shared<ValoresClasificacion>();
    const auto guardar = [c, v] { v->guardar(c->fichero, QString(), {}); };
    // Every row and race, by key.
    const auto hecho = [c] {
        return made::rows(c->fichero,
                          "SELECT rowid, " FILA_CLASIFICADA " FROM coldeta ORDER BY rowid") +
               made::rows(c->fichero,
                          "SELECT rowid, " CONCURSO_CLASIFICADO " FROM concurso ORDER BY rowid");
    };
    return {[antes] { (*antes)(); },
            programa,
            [c, v] {
                const auto carreras =
                    leerTodo(c->plano->prepare("SELECT cocodigo FROM concurso ORDER BY cocodigo"));
                for (const auto& r : carreras) {
                    clasificarPlano(*c->plano, r[0].toUtf8(), *v);
                }
            },
            0,
            tomadas(guardar, hecho),
            hecho};
}

// The automatic classification of one race as plain SQLite calls: the race
// row, members, clubs and the race's rows read (fastest first, the order the
// rows are written in); clasifg emptied and one row of 33 columns written per
// arrival, in one transaction.
// The columns of a clasifg row, in the order the floor binds them.
#define FILA_CLASIFG                                                                               \
    "fede, conc, tipo, fecha, modalidad, cercano, clubpar, Pal, socp, ciento, codigo, hsuelta, "   \
    "ordenada, abcisa, huso, ciento1, titulo, anilla, pais, orsoc, d, socio, club, comprob, dia, " \
    "distancia, velocidad, puntosv, coef, nasofe, nclub, pcoef, puntos"

// The rows' values (the race's header texts, each row's figures and points
// laid as the list prints them) are the program's own (tomadas), kept
// by the row's place in the list.
void clasifgPlano(Plain& pal, Plain& informe, const QByteArray& codigo, const made::Kept& v) {
    sqlite3_stmt* rc = pal.prepare("SELECT * FROM concurso WHERE cocodigo = ?");
    sqlite3_bind_text(rc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    benchmark::DoNotOptimize(leerTodo(rc));
    benchmark::DoNotOptimize(leerTodo(pal.prepare("SELECT " SOCIO_GRUPOS " FROM socios")));
    benchmark::DoNotOptimize(
        leerTodo(pal.prepare("SELECT ccodigo, czona, cnombre, cnombrea FROM club")));
    sqlite3_stmt* sel =
        pal.prepare("SELECT codigo, socio, club, pais, anilla, comprobacion, veinte, grupon, "
                    "grupor, dia, orsoc, desid, velocidad, distancia FROM coldeta WHERE codigo = ? "
                    "ORDER BY velocidad IS NULL, velocidad DESC, rowid");
    sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto filas = leerTodo(sel);
    informe.exec("BEGIN");
    informe.exec("DELETE FROM clasifg");
    sqlite3_stmt* ins = informe.prepare("INSERT INTO clasifg (" FILA_CLASIFG
                                        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    qint64 n = 0;
    for (const auto& f : filas) {
        // Not clocked, or clocked without an arrival day: no row.
        if (f[5].trimmed().isEmpty() || f[5] == u"00:00:00" || f[5] == u"  :  :  " ||
            f[9].isEmpty()) {
            continue;
        }
        if (!v.bind(ins, 1, ++n)) {
            benchkit::refused(u"the floor lists more rows than the program"_s);
        }
        // A refused row fails the pass (it would leave the floor writing nothing).
        benchkit::step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    informe.exec("COMMIT");
}

benchkit::Pair automaticClassification() {
    auto c = copia(u"clasifg"_s);
    const QString folder = QFileInfo(c->pal.path()).absolutePath();
    auto informe = std::make_shared<db::Database>(db::Database::open(folder + u"/Informe.mdb"_s));
    auto informePlano = std::make_shared<Plain>(folder + u"/Informe.mdb"_s);
    c->pal.execute(u"update concurso set conasofe = 'N' where cocodigo = ?"_s, {c->carrera});
    clasificacion::AjustesClasifg a;
    a.ano = 2026;
    a.zczs = u"N"_s;
    a.comunidad = u"Otra"_s;
    a.fede = u"FEDERACION"_s;
    a.asterisco = u"N"_s;
    const auto programa = [c, informe, a] {
        const clasificacion::ResultadoClasifg r =
            clasificacion::GenerarClasifg(c->pal, *informe, {{c->carrera, {}, true}}, a);
        if (!r.ok()) {
            benchkit::refused(r.error);
        }
        benchmark::DoNotOptimize(r.filas);
    };
    // Each side empties clasifg and writes its rows: nothing to set back.
    const QString lista = folder + u"/Informe.mdb"_s;
    auto v = std::make_shared<made::Kept>();
    const auto guardar = [lista, v] {
        v->keep(lista, "SELECT row_number() OVER (ORDER BY rowid), " FILA_CLASIFG " FROM clasifg");
    };
    const auto hecho = [lista] {
        return made::rows(lista, "SELECT " FILA_CLASIFG " FROM clasifg ORDER BY rowid");
    };
    return {
        {},
        programa,
        [c, informePlano, v] { clasifgPlano(*c->plano, *informePlano, c->carrera.toUtf8(), *v); },
        0,
        tomadas(guardar, hecho),
        hecho};
}

// A race's totals as the race list counts them: its per-club rows, the sums
// of their members and pigeons (none where a club's is Null) and, for the
// recount, its race rows. A race without per-club rows but with race rows has
// sums of 0.
struct TotalesPlano {
    qint64 clubes = 0;
    std::optional<qint64> socios = 0, palomas = 0;
    qint64 grabadas = 0;
};
QHash<QString, TotalesPlano> totalesPlano(Plain& p, bool conGrabadas) {
    QHash<QString, TotalesPlano> t;
    sqlite3_stmt* pc =
        p.prepare("SELECT pcccodigo, count(*), sum(pcnsocio), count(pcnsocio), sum(pcpaloma), "
                  "count(pcpaloma) FROM palclub WHERE pcccodigo IS NOT NULL GROUP BY pcccodigo");
    while (benchkit::step(pc) == SQLITE_ROW) {
        TotalesPlano& r = t[texto(pc, 0)];
        r.clubes = sqlite3_column_int64(pc, 1);
        const auto suma = [&](int s, int n) {
            return sqlite3_column_int64(pc, n) == r.clubes
                       ? std::optional<qint64>(sqlite3_column_int64(pc, s))
                       : std::nullopt;
        };
        r.socios = suma(2, 3);
        r.palomas = suma(4, 5);
    }
    sqlite3_finalize(pc);
    if (conGrabadas) {
        sqlite3_stmt* cd = p.prepare(
            "SELECT codigo, count(*) FROM coldeta WHERE codigo IS NOT NULL GROUP BY codigo");
        while (benchkit::step(cd) == SQLITE_ROW) {
            t[texto(cd, 0)].grabadas = sqlite3_column_int64(cd, 1);
        }
        sqlite3_finalize(cd);
    }
    return t;
}

void bindTotal(sqlite3_stmt* s, int i, const std::optional<qint64>& v) {
    if (v) {
        sqlite3_bind_int64(s, i, *v);
    } else {
        sqlite3_bind_null(s, i);
    }
}

// The race list's opening recount as plain SQLite calls: the per-club rows
// and the race rows read grouped by race, each race row written once, in one
// transaction.
void recuentoPlano(Plain& p) {
    p.exec("BEGIN");
    const QHash<QString, TotalesPlano> totales = totalesPlano(p, true);
    const auto carreras =
        leerTodo(p.prepare("SELECT rowid, cocodigo FROM concurso ORDER BY cocodigo"));
    sqlite3_stmt* up = p.prepare("UPDATE concurso SET copalomas = ?, consocios = ?, "
                                 "coclubreales = ?, copalreales = ? WHERE rowid = ?");
    for (const auto& c : carreras) {
        const TotalesPlano t = totales.value(c[1]);
        bindTotal(up, 1, t.palomas);
        bindTotal(up, 2, t.socios);
        sqlite3_bind_int64(up, 3, t.clubes);
        sqlite3_bind_int64(up, 4, t.grabadas);
        sqlite3_bind_int64(up, 5, c[0].toLongLong());
        benchkit::step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(up);
    p.exec("COMMIT");
}

// The race totals the race list writes, set back before each side.
std::shared_ptr<benchkit::SetBack> totalesAntes(const Copia& c, const std::string& columnas) {
    auto antes = std::make_shared<benchkit::SetBack>(c.fichero);
    antes->keep("concurso", columnas);
    return antes;
}

benchkit::Pair raceListRecount() {
    auto c = copia(u"recount"_s);
    listaconcursos::indicesTotales(c->pal);
    auto antes = totalesAntes(*c, "copalomas, consocios, coclubreales, copalreales");
    const auto hecho = [c] {
        return made::rows(c->fichero, "SELECT rowid, copalomas, consocios, coclubreales, "
                                      "copalreales FROM concurso ORDER BY rowid");
    };
    return {[antes] { (*antes)(); },
            [c] { benchmark::DoNotOptimize(listaconcursos::recontarConcursos(c->pal)); },
            [c] { recuentoPlano(*c->plano); },
            0,
            hecho,
            hecho};
}

// The race list's fill in code order as plain SQLite calls: the per-club
// rows read grouped by race, every race row read, its three totals written
// (in one transaction) and its list row laid: the code and name trimmed in
// capitals, the date, the kinds, the release point's coordinates with two
// decimals and zone, the totals and the percentage, each right-aligned in the
// places the list gives it.
QStringList llenadoPlano(Plain& p) {
    const auto derecha = [](const QString& t, qsizetype n) { return t.rightJustified(n, u' '); };
    const auto nulo = [](sqlite3_stmt* s, int c) {
        return sqlite3_column_type(s, c) == SQLITE_NULL;
    };
    const auto siVacio = [&](sqlite3_stmt* s, int c, const QString& vacio, qsizetype n) {
        return nulo(s, c) || texto(s, c).isEmpty() ? vacio : derecha(texto(s, c), n);
    };
    const auto utm = [&](sqlite3_stmt* s, int c) {
        return nulo(s, c)
                   ? u"0"_s
                   : QString::number(sqlite3_column_double(s, c), 'f', 2).replace(u'.', u',');
    };
    const auto total = [&](const std::optional<qint64>& v, const QString& vacio, qsizetype n) {
        return v ? derecha(QString::number(*v), n) : vacio;
    };
    QStringList lista;
    p.exec("BEGIN");
    const QHash<QString, TotalesPlano> totales = totalesPlano(p, false);
    sqlite3_stmt* rs =
        p.prepare("SELECT rowid, cocodigo, conombre, cofecha, conasofe, coadujov, coordenada, "
                  "coabcisa, cohuso, cociento FROM concurso ORDER BY cocodigo");
    sqlite3_stmt* up = p.prepare(
        "UPDATE concurso SET copalomas = ?, consocios = ?, coclubreales = ? WHERE rowid = ?");
    while (benchkit::step(rs) == SQLITE_ROW) {
        const TotalesPlano t = totales.value(texto(rs, 1));
        const QString clave = texto(rs, 1).trimmed().toUpper();
        const QString fecha =
            nulo(rs, 3)
                ? QString()
                : QDate(1899, 12, 30).addDays(sqlite3_column_int64(rs, 3)).toString(u"dd/MM/yy"_s);
        lista << QStringList{clave,
                             clave,
                             texto(rs, 2).trimmed().toUpper(),
                             fecha,
                             texto(rs, 4),
                             nulo(rs, 5) ? QString() : derecha(texto(rs, 5), 1),
                             utm(rs, 6),
                             utm(rs, 7),
                             siVacio(rs, 8, u"00"_s, 2),
                             total(t.palomas, QString(), 0),
                             t.socios ? derecha(QString::number(*t.socios), 3) : u"0"_s,
                             nulo(rs, 9) ? QString() : derecha(texto(rs, 9), 2)}
                     .join(u" | "_s);
        bindTotal(up, 1, t.palomas);
        bindTotal(up, 2, t.socios);
        sqlite3_bind_int64(up, 3, t.clubes);
        sqlite3_bind_int64(up, 4, sqlite3_column_int64(rs, 0));
        benchkit::step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(rs);
    sqlite3_finalize(up);
    p.exec("COMMIT");
    return lista;
}

benchkit::Pair raceListFill() {
    auto c = copia(u"fill"_s);
    listaconcursos::indicesTotales(c->pal);
    const QString folder = QFileInfo(c->pal.path()).absolutePath() + u"/.."_s;
    auto s = std::make_shared<ProgramState>(folder, Services{});
    s->dbPal = c->pal;
    listaconcursos::Contexto ctx;
    ctx.federacion = true;
    ctx.comunidad = u"Otra"_s;
    auto antes = totalesAntes(*c, "copalomas, consocios, coclubreales");
    // What each side made: its list's rows, then the totals it wrote.
    auto listas = std::make_shared<std::pair<QStringList, QStringList>>();
    const auto totales = [c] {
        return made::rows(c->fichero, "SELECT rowid, copalomas, consocios, coclubreales "
                                      "FROM concurso ORDER BY rowid");
    };
    return {[antes] { (*antes)(); },
            [s, ctx, listas] {
                listas->first.clear();
                for (const listaconcursos::FilaConcurso& f :
                     listaconcursos::llenarConcursos(*s, listaconcursos::Orden::Codigo, ctx)) {
                    listas->first << f.clave + u" | "_s + f.columnas.join(u" | "_s);
                }
            },
            [c, listas] { listas->second = llenadoPlano(*c->plano); },
            0,
            [listas, totales] { return listas->first + totales(); },
            [listas, totales] { return listas->second + totales(); }};
}

// Deleting the largest race: its rows are put back, untimed, before each side,
// by a connection of neither side.
benchkit::Pair raceDeletion() {
    auto c = copia(u"deletion"_s);
    auto antes = std::make_shared<benchkit::SetBack>(c->fichero);
    for (const auto& [tabla, columna] : {std::pair{"coldeta", "codigo"},
                                         {"palclub", "pcccodigo"},
                                         {"cesta", "codigo"},
                                         {"concurso", "cocodigo"}})
        antes->keepRows(tabla, std::string(columna) + " = ?", {c->carrera});
    // What is left: each table's rows, and the race's among them.
    const auto hecho = [c] {
        return made::rows(c->fichero,
                          "SELECT (SELECT count(*) FROM coldeta), (SELECT count(*) FROM coldeta "
                          "WHERE codigo = ?1), (SELECT count(*) FROM palclub), (SELECT count(*) "
                          "FROM palclub WHERE pcccodigo = ?1), (SELECT count(*) FROM cesta), "
                          "(SELECT count(*) FROM cesta WHERE codigo = ?1), (SELECT count(*) FROM "
                          "concurso), (SELECT count(*) FROM concurso WHERE cocodigo = ?1)",
                          {c->carrera});
    };
    return {[antes] { (*antes)(); },
            [c] { listaconcursos::borrarConcurso(c->pal, nullptr, c->carrera); },
            [c] {
                Plain& p = *c->plano;
                const QByteArray k = c->carrera.toUtf8();
                p.exec("BEGIN");
                for (const char* sql : {"DELETE FROM coldeta WHERE codigo = ?",
                                        "DELETE FROM palclub WHERE pcccodigo = ?",
                                        "DELETE FROM cesta WHERE codigo = ?",
                                        "DELETE FROM concurso WHERE cocodigo = ?"}) {
                    sqlite3_stmt* st = p.prepare(sql);
                    sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
                    benchkit::step(st);
                    sqlite3_finalize(st);
                }
                p.exec("COMMIT");
            },
            0,
            hecho,
            hecho};
}

// The CN1 form of the largest race with every member ticked, as plain
// SQLite calls, for the print the bench makes (the clock-check form of a
// social race, each member's pigeons in stored order): the members' clocks
// and the clubs' names read once into hashes, the race's rows (the columns
// the form lays) read once in member order, stored order within; enceste
// emptied and, for each member of the window's list in its order, one row
// per pigeon of the form's 25 values in the form's columns, in one
// transaction.
void cn1Plano(Plain& pal, Plain& informe, const documentos::ImpresoCn1& v,
              const QString& federacion) {
    // Cut or padded with blanks to `n` characters.
    auto fijo = [](QStringView s, qsizetype n) {
        QString r(n, u' ');
        std::copy_n(s.data(), std::min(s.size(), n), r.data());
        return r;
    };
    auto clave = [](const QString& licencia) { return licencia.trimmed().toCaseFolded(); };
    struct Reloj {
        QString reloj, nreloj;
    };
    QHash<QString, Reloj> relojes;
    sqlite3_stmt* so = pal.prepare("SELECT slicencia, reloj, snreloj FROM socios");
    while (benchkit::step(so) == SQLITE_ROW) {
        if (const QString k = clave(texto(so, 0)); !relojes.contains(k)) {
            relojes.insert(k, Reloj{texto(so, 1), texto(so, 2)});
        }
    }
    sqlite3_finalize(so);
    QHash<QString, QString> clubes;
    sqlite3_stmt* cl = pal.prepare("SELECT ccodigo, cnombre FROM club");
    while (benchkit::step(cl) == SQLITE_ROW) {
        if (const QString k = texto(cl, 0).trimmed(); !clubes.contains(k)) {
            clubes.insert(k, texto(cl, 1));
        }
    }
    sqlite3_finalize(cl);
    sqlite3_stmt* sel = pal.prepare("SELECT socio, anilla, rosor, macom, Norva, comprobacion, "
                                    "dia, cesta FROM coldeta WHERE codigo = ? "
                                    "ORDER BY socio, rowid");
    const QByteArray codigo = v.codigo.trimmed().toUtf8();
    sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const auto palomas = leerTodo(sel);
    // Each member's rows, a run of the rows read.
    QHash<QString, std::pair<size_t, size_t>> porSocio;
    for (size_t i = 0; i < palomas.size();) {
        size_t j = i + 1;
        while (j < palomas.size() && palomas[j][0] == palomas[i][0]) {
            ++j;
        }
        porSocio.insert(clave(palomas[i][0]), {i, j});
        i = j;
    }
    informe.exec("BEGIN");
    informe.exec("DELETE FROM enceste");
    sqlite3_stmt* ins = informe.prepare(
        "INSERT INTO enceste (modalidad, nasofe, cconcurso, concurso, federacion, licconc, "
        "lsocio, socio, reloj, nreloj, provincia, enceste, club, Anilla, \"a\u00f1o\", rosor, "
        "orden, hora, min, seg, dia, desigs, desigsN, distancia, cesta) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindText(ins, 1, v.modalidad.toUpper());
    bindText(ins, 2, v.clase);
    bindText(ins, 3, v.codigo.trimmed());
    bindText(ins, 4, v.nombre);
    bindText(ins, 5, federacion);
    bindText(ins, 11, v.provincia.trimmed());
    bindText(ins, 12, v.enceste);
    for (const documentos::SocioImpreso& s : v.socios) {
        if (!s.marcado) {
            continue;
        }
        const QString licencia = s.licencia.trimmed();
        const auto filas = porSocio.constFind(clave(licencia));
        if (filas == porSocio.cend()) {
            continue;
        }
        const Reloj r = relojes.value(clave(licencia));
        bindText(ins, 6, fijo(licencia, 10));
        bindText(ins, 7, fijo(licencia, 10));
        bindText(ins, 8, fijo(s.nombre, 30));
        bindText(ins, 9, fijo(r.reloj, 10));
        bindText(ins, 10, fijo(r.nreloj, 15));
        bindText(ins, 13, clubes.value(s.club.trimmed()));
        bindText(ins, 24, fijo(s.distancia, 7));
        int orden = 0;
        for (size_t i = filas->first; i < filas->second; ++i) {
            const auto& p = palomas[i];
            const QString& anilla = p[1];
            bindText(ins, 14, fijo(QStringView(anilla).mid(3, 8), 12));
            bindText(ins, 15, fijo(QStringView(anilla).left(2), 2));
            bindText(ins, 16, fijo(p[2], 15));
            sqlite3_bind_int(ins, 17, ++orden);
            const QStringView c = flight::sinLlegada(p[5]) ? QStringView() : QStringView(p[5]);
            const QString hora = fijo(c.mid(0, 2), 2);
            bindText(ins, 18, hora);
            bindText(ins, 19, fijo(c.mid(3, 2), 2));
            bindText(ins, 20, fijo(c.mid(6, 5), 5));
            bindText(ins, 21, fijo(hora.trimmed().isEmpty() ? QStringView() : p[6], 2));
            bindText(ins, 22, fijo(p[3], 1));
            bindText(ins, 23, fijo(p[4], 1));
            // The number the basket's first three characters begin with.
            int cesta = 0;
            for (const QChar ch : QStringView(p[7]).left(3)) {
                if (!ch.isDigit()) {
                    break;
                }
                cesta = cesta * 10 + ch.digitValue();
            }
            sqlite3_bind_int(ins, 25, cesta);
            benchkit::step(ins);
            sqlite3_reset(ins);
        }
    }
    sqlite3_finalize(ins);
    informe.exec("COMMIT");
}

benchkit::Pair cn1Form() {
    auto c = copia(u"cn1"_s);
    const QString datos = QFileInfo(c->pal.path()).absolutePath();
    auto informe = std::make_shared<db::Database>(db::Database::open(datos + u"/Informe.mdb"_s));
    auto plano = std::make_shared<Plain>(datos + u"/Informe.mdb"_s);
    documentos::ImpresoCn1 v{.codigo = c->carrera,
                             .nombre = u"CARRERA"_s,
                             .provincia = u"SORIA"_s,
                             .enceste = u"02/05/2026"_s,
                             .modalidad = u"Velocidad"_s,
                             .clase = u"Social"_s,
                             .comprobacion = true};
    for (const auto& m : documentos::sociosEnceste(c->pal, c->carrera).socios) {
        v.socios << documentos::SocioImpreso{m.licencia, m.nombre, m.club, m.distancia, true};
    }
    const auto hecho = [datos] {
        return made::rows(datos + u"/Informe.mdb"_s, "SELECT * FROM enceste ORDER BY rowid");
    };
    return {{},
            [c, informe, v] { documentos::escribirCn1(*informe, c->pal, v, u"FEDERACION"_s); },
            [c, plano, v] { cn1Plano(*c->plano, *plano, v, u"FEDERACION"_s); },
            0,
            hecho,
            hecho};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("race-wide recompute of the largest race", benchkit::kNearFloor,
                      raceRecompute);
    benchkit::addPass("recompute after a race edit, largest race", benchkit::kNearFloor,
                      afterEditRecompute);
    benchkit::addPass("classification of the largest race", benchkit::kNearFloor,
                      raceClassification);
    benchkit::addPass("automatic classification of the largest race, national",
                      benchkit::kNearFloor, automaticClassification);
    benchkit::addPass("season reclassification", benchkit::kNearFloor, seasonReclassification, 3);
    const Crecimiento& k = crecimiento();
    const QLocale en(QLocale::English);
    const QString crece = u"growth: classification of "_s + en.toString(k.filasGrande) +
                          u" rows against "_s + en.toString(k.filasPequena);
    benchkit::addPass(crece.toStdString(), {1.2 * k.filasGrande / std::max(k.filasPequena, 1), 0},
                      classificationGrowth);
    benchkit::addPass("race list recount, whole season", benchkit::kNearFloor, raceListRecount);
    benchkit::addPass("race list fill in code order", benchkit::kNearFloor, raceListFill);
    benchkit::addPass("deletion of the largest race", benchkit::kNearFloor, raceDeletion);
    benchkit::addPass("CN1 form of the largest race, every member ticked", benchkit::kNearFloor,
                      cn1Form);
    return benchkit::runMain(argc, argv);
}
