// The update pass leaves alone a race whose rows and settings have not
// changed since it last passed it: the season comes out as a pass over every
// race would leave it, table by table and row by row.

#include "championships/actualizacion/ActualizarCamptos.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace campeonatos::actualizacion;

namespace {

// Every table of a file, each row by rowid with every value as stored
// (its type and bytes); the pass's stamps by race, whatever rows they took.
using Volcado = std::map<std::string, std::vector<std::string>>;

// Reads through a connection of its own, so it sees what is committed to the file and not what a
// test's open Database may still hold back.
Volcado volcar(const QString& archivo) {
    Volcado v;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    std::vector<std::string> tablas;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "select name from sqlite_schema where type = 'table' order by name", -1,
                       &s, nullptr);
    // The names are collected first because the same statement pointer is used again for each
    // table's rows.
    while (sqlite3_step(s) == SQLITE_ROW) {
        tablas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    }
    sqlite3_finalize(s);
    for (const std::string& t : tablas) {
        // The stamps leave out their rowid and are sorted by their own columns, since deleting and
        // writing them again may number them differently. Elsewhere the rowid is part of the row,
        // so a row deleted and inserted again would show as a difference.
        const std::string sql =
            t == "tirsel_stamps" ? "select * from tirsel_stamps order by pass, item collate binary"
                                 : "select rowid, * from \"" + t + "\" order by rowid";
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << t;
        std::vector<std::string>& filas = v[t];
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string fila;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                // The type is asked before the blob, because reading a number as a blob converts
                // it and leaves its type undefined. It also tells Null, "5:|", from an empty text,
                // "3:|".
                fila += std::to_string(sqlite3_column_type(s, i)) + ':';
                // The blob is fetched before its byte count, which then refers to the converted
                // value. An empty value may come back as a null pointer, hence the fallback when
                // appending.
                const auto* b = static_cast<const char*>(sqlite3_column_blob(s, i));
                fila.append(b ? b : "", static_cast<size_t>(sqlite3_column_bytes(s, i)));
                fila += '|';
            }
            filas.push_back(std::move(fila));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return v;
}

// The first difference between two files, or empty.
std::string diferencia(const Volcado& a, const Volcado& b) {
    for (const auto& [tabla, filas] : a) {
        const auto it = b.find(tabla);
        if (it == b.end()) {
            return tabla + " falta";
        }
        // Runs to the longer of the two lists, so that a surplus row on either side is shown
        // against "(ninguna)" instead of being passed over.
        for (size_t i = 0; i < std::max(filas.size(), it->second.size()); ++i) {
            const std::string x = i < filas.size() ? filas[i] : "(ninguna)";
            const std::string y = i < it->second.size() ? it->second[i] : "(ninguna)";
            if (x != y) {
                return tabla + "\n  " + x + "\n  " + y;
            }
        }
    }
    // By now each table of a has been found in b, so unequal sizes can only mean that b has more.
    return a.size() == b.size() ? std::string() : "otras tablas";
}

// Updates of race rows, counted by a trigger of the test's own.
int actualizadas(const QString& archivo) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "select n from cuenta", -1, &s, nullptr);
    // A missing table or row gives -1, which no expectation accepts; a broken counter cannot pass
    // for "nothing was updated".
    const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

// A small season with four races of six rows each and a fifth without rows. The tests run the pass
// on it, change it through another connection and run the pass again.
class PaseIncremental : public testenv::ProgramTest {
protected:
    PaseIncremental() {
        abrirTemporada(state(), datos());
        db::Database& pal = state().dbPal;
        // The members' own zones (3 and 4) differ from those of their clubs (7 and 8), so
        // switching the zone setting has something to change.
        pal.execute(u"insert into club (ccodigo, czona) values ('07', '7'), ('08', '8')"_s);
        pal.execute(u"insert into socios (slicencia, sclub, zonas, grupon, grupor, grupos, "
                    u"gruponF, gruporF, gruposF) values ('1', '07', '3', 'A', 'B', 'C', 'F1', "
                    u"'F2', 'F3'), ('2', '08', '4', 'D', 'E', 'F', '', '', ''), ('3', '07', '3', "
                    u"'G', 'H', 'I', 'F4', 'F5', 'F6')"_s);
        pal.execute(u"insert into camptos (nv, nf, rv, rf, rgf, np, rp, nr) values ('2', '1', "
                    u"'2', '1', '1', '1', '1', '1')"_s);
        // kind, age class, championship class, sector, entered pigeons, percentage
        const struct {
            // The percentages fall on both sides of the five timed rows per race: 20 pigeons at 20
            // per cent and 8 at 50 both make 4, while 12 at 80 make 9.6 and 10 at 100 make 10.
            const char16_t *codigo, *conasofe, *coadujov, *mcampto, *nsector;
            int copalomas, cociento;
        } carreras[] = {
            {u"N1", u"N", u"A", u"V", u"1", 12, 80},  {u"A1", u"A", u"J", u"F", u"2", 20, 20},
            {u"R1", u"R", u"A", u"G", u"", 8, 50},    {u"S1", u"S", u"A", u"V", u"3", 10, 100},
            {u"V1", u"N", u"A", u"V", u"1", 600, 10},
        };
        // Runs on across the races, so the distances do not repeat from race to race: N1 starts at
        // 251000, and A1, whose first row is the seventh, at 250000.
        int k = 0;
        for (const auto& c : carreras) {
            const QString codigo = QString::fromUtf16(c.codigo);
            pal.execute(u"insert into concurso (cocodigo, conasofe, coadujov, mcampto, nsector, "
                        u"copalomas, cociento) values (?, ?, ?, ?, ?, ?, ?)"_s,
                        {codigo, QString::fromUtf16(c.conasofe), QString::fromUtf16(c.coadujov),
                         QString::fromUtf16(c.mcampto), QString::fromUtf16(c.nsector), c.copalomas,
                         c.cociento});
            if (codigo == u"V1"_s) {
                continue; // a race without rows
            }
            // Three members, a tie at the top, one row clocked without time.
            const struct {
                const char16_t* socio;
                double velocidad;
                const char16_t* comprobacion;
            } filas[] = {{u"1", 1300, u"10:00:00"}, {u"2", 1300, u"10:00:01"},
                         {u"1", 1250, u"10:01:00"}, {u"3", 1200, u"10:02:00"},
                         {u"1", 1100, u"10:03:00"}, {u"2", 0, u"00:00:00"}};
            // Starts again in each race, so a ring is the race code and the row's position: A13 is
            // the third row of A1, at 1250, and N16 the untimed sixth row of N1. The changes in
            // the tests pick their rows by these names.
            int i = 0;
            for (const auto& f : filas) {
                // Every row gets the same mark and place whatever its speed, so what is stored at
                // first is not in the order of arrival.
                pal.execute(u"insert into coldeta (codigo, anilla, socio, comprobacion, "
                            u"velocidad, distancia, desid, provi) values (?, ?, ?, ?, ?, ?, "
                            u"'D', 3)"_s,
                            {codigo, QString(codigo + QString::number(++i)),
                             QString::fromUtf16(f.socio), QString::fromUtf16(f.comprobacion),
                             QVariant(f.velocidad), 250000 + 1000 * (++k % 7)});
            }
        }
    }

    // The file behind state().dbPal. Tests copy it or write to it from a second connection while
    // the program has it open.
    QString pal26() const { return datos() + u"Pal26.mdb"_s; }

    // The designation counts are read from the given database at this moment. Call it after
    // changing camptos, or the input carries the old counts.
    Entrada entrada(Generacion g, db::Database& pal) const {
        Entrada e;
        e.generacion = g;
        e.tcampto = u"Peninsular"_s;
        e.confdesE = u"D"_s;
        e.zczs = u"N"_s;
        e.claseConcursoRegional = u"S"_s;
        e.cupos = clasificacion::leerCupos(pal);
        return e;
    }
};

// One change to a season passed before, made by another copy of the program
// (its own connection), and a setting the pass takes from the configuration.
struct Cambio {
    // Names the case in the failure trace, since all cases run inside one test.
    const char* nombre;
    // May hold several statements separated by semicolons. An empty text leaves the copy as it
    // was, for cases that only change a setting.
    const char* sql;
    // Without a value this is an empty function, which the test checks before calling it.
    std::function<void(Entrada&)> ajuste = {};
};

// For each generation the season is passed once and then copied twice per change. Both copies get
// the same change; one keeps its stamps and the other loses them before each pass. Equal dumps
// show that skipping races did not alter the result. The season itself is never changed by a case,
// so the cases do not depend on their order.
TEST_F(PaseIncremental, ComesOutAsAPassOverEveryRace) {
    // Some added rows write their race code as 'n1' or 'x1 ', so a race's stamp has to follow the
    // same matching of codes as the pass. For the groups run together, 'A' with 'B' and 'AB' with
    // '' join to the same letters, and a stamp made by plain joining would miss the change.
    const Cambio cambios[] = {
        {"nothing", ""},
        {"an arrival's speed", "update coldeta set velocidad = 1350 where anilla = 'A13'"},
        {"an arrival's check time", "update coldeta set comprobacion = '' where anilla = 'R12'"},
        {"a row that was no arrival clocked",
         "update coldeta set comprobacion = '10:05:00', velocidad = 1000 where anilla = 'N16'"},
        {"a member of a row", "update coldeta set socio = '3' where anilla = 'S11'"},
        {"a race's entered pigeons", "update concurso set copalomas = 3 where cocodigo = 'A1'"},
        {"a race's kind", "update concurso set conasofe = 'A' where cocodigo = 'N1'"},
        {"a race's sector", "update concurso set nsector = '4' where cocodigo = 'A1'"},
        {"a race's figures written elsewhere",
         "update concurso set copalreales = 99 where cocodigo = 'R1'"},
        {"a designation written elsewhere", "update coldeta set desid = ' ' where anilla = 'N12'"},
        {"a place written elsewhere",
         "update coldeta set provi = 40, veinte = 'S' where anilla = 'A12'"},
        {"a race deleted", "delete from coldeta where codigo = 'R1'; "
                           "delete from concurso where cocodigo = 'R1'"},
        {"a race deleted, its rows kept", "delete from concurso where cocodigo = 'S1'"},
        {"a race added", "insert into concurso (cocodigo, conasofe, coadujov, mcampto, copalomas, "
                         "cociento) values ('X1', 'A', 'A', 'V', 10, 50); "
                         "insert into coldeta (codigo, anilla, socio, comprobacion, velocidad, "
                         "distancia) values ('X1', 'X11', '1', '10:00:00', 1400, 260000), "
                         "('x1 ', 'X12', '2', '10:01:00', 1450, 255000)"},
        {"a row added", "insert into coldeta (codigo, anilla, socio, comprobacion, velocidad, "
                        "distancia) values ('n1', 'N17', '3', '10:00:00', 1500, 251000)"},
        {"a row deleted", "delete from coldeta where anilla = 'N11'"},
        {"a row moved to another race", "update coldeta set codigo = 'A1' where anilla = 'N13'"},
        {"a member's groups",
         "update socios set grupon = 'Z', gruporF = 'Y' where slicencia = '1'"},
        // The same letters, one column's end moved: each value counted apart.
        {"a member's groups run together",
         "update socios set grupon = 'AB', grupor = '' where slicencia = '1'"},
        {"a member's club", "update socios set sclub = '08' where slicencia = '3'"},
        {"a club's zone", "update club set czona = '9' where ccodigo = '07'"},
        {"a designation count", "update camptos set nv = '1', rf = '2', np = '2'"},
        {"the championship type", "", [](Entrada& e) { e.tcampto = u"Insular"_s; }},
        {"the zone setting", "", [](Entrada& e) { e.zczs = u"S"_s; }},
        {"the designation mark", "", [](Entrada& e) { e.confdesE = u"X"_s; }},
        // A copy made table by table keeps the stamps but not what drops them.
        {"the file's triggers lost", "drop trigger tirsel_stamps_actualizacion_coldeta_update; "
                                     "update coldeta set velocidad = 1350 where anilla = 'A13'"},
    };
    // By sector and with keys; with the national speed coefficient.
    for (const Generacion g : {Generacion::Desde2022, Generacion::De2010a2013}) {
        {
            // The second generation starts from the rows and stamps left by the first, so this
            // call also meets stamps made under other settings.
            const Resultado r = ActualizarCamptos(state().dbPal, entrada(g, state().dbPal));
            // Stops here on a failure, because copies of a half-passed season would prove nothing.
            ASSERT_TRUE(r.fallidas.isEmpty()) << textoAviso(r).toStdString();
        }
        for (const Cambio& c : cambios) {
            SCOPED_TRACE(std::string(c.nombre) + ", generation " +
                         std::to_string(static_cast<int>(g)));
            const QString parcial = datos() + u"parcial.mdb"_s;
            const QString completo = datos() + u"completo.mdb"_s;
            bool abierto = false;
            for (const QString& copia : {parcial, completo}) {
                // Both names are used again for every case, so the copy of the previous one has to
                // go first.
                QFile::remove(copia);
                ASSERT_TRUE(db::Database::copyOpenFile(pal26(), copia, abierto));
                if (*c.sql) {
                    // Written before the copy is opened below, so the change reaches the pass only
                    // through what is stored in the file.
                    testenv::otraCopia(copia, c.sql);
                }
            }
            db::Database a = db::Database::open(parcial);
            db::Database b = db::Database::open(completo);
            // Each input is built from its own copy after the change, so the case that alters the
            // designation counts reaches both passes.
            Entrada ea = entrada(g, a), eb = entrada(g, b);
            if (c.ajuste) {
                // Both sides get the same setting; adjusting only one would compare two different
                // seasons.
                c.ajuste(ea);
                c.ajuste(eb);
            }
            // Twice: the marks a pass writes feed the next one's coefficients.
            for (int vez = 1; vez <= 2; ++vez) {
                const Resultado ra = ActualizarCamptos(a, ea);
                // Without stamps every race is passed.
                testenv::otraCopia(completo, "delete from tirsel_stamps");
                // This pass writes stamps of its own, which is why they are deleted inside the
                // loop and not once before it; otherwise the second round would skip races here
                // too.
                const Resultado rb = ActualizarCamptos(b, eb);
                // A race left alone has to repeat its notices, or the incremental side would
                // report fewer.
                EXPECT_EQ(ra.avisos, rb.avisos);
                EXPECT_TRUE(ra.fallidas.isEmpty() && rb.fallidas.isEmpty());
                // The dump includes the stamps, so a stamp kept from an earlier pass must equal
                // the one a full pass has just written.
                EXPECT_EQ(diferencia(volcar(parcial), volcar(completo)), "") << "pass " << vez;
            }
            // Closed before the next case removes and replaces the files under the same names.
            a.close();
            b.close();
        }
    }
}

// An unchanged season is read, not written; after one race changes only
// that race's rows are written again.
TEST_F(PaseIncremental, PassesOnlyTheRacesThatChanged) {
    db::Database& pal = state().dbPal;
    const Entrada e = entrada(Generacion::Desde2022, pal);
    // This first pass leaves the stamps that the later ones compare with; its own writes are not
    // counted, since the trigger does not exist yet.
    ActualizarCamptos(pal, e);
    // The trigger lives in the file, so it also fires for the program's connection. It counts each
    // row touched by an UPDATE even when the values stay the same, so zero means that no row was
    // written at all.
    testenv::otraCopia(pal26(), "create table cuenta (n integer); insert into cuenta values (0); "
                                "create trigger cuenta after update on coldeta begin "
                                "update cuenta set n = n + 1; end");
    std::vector<std::pair<int, int>> avance;
    Resultado r = ActualizarCamptos(pal, e, [&](int v, int m) { avance.emplace_back(v, m); });
    // Races left alone count as well, and so does V1, which has no rows.
    EXPECT_EQ(r.carreras, 5);
    EXPECT_EQ(actualizadas(pal26()), 0);
    // The bar still goes over every race.
    ASSERT_FALSE(avance.empty());
    // With five races the last call reports 5 against a maximum of 6.
    EXPECT_EQ(avance.back(), std::make_pair(5, 6));

    // The counter is reset after the change because the change itself fires the trigger. At 1260
    // the row stays between 1300 and 1200, so the order of arrival is the same and yet the whole
    // race is written again.
    testenv::otraCopia(pal26(), "update coldeta set velocidad = 1260 where anilla = 'A13'; "
                                "update cuenta set n = 0");
    ActualizarCamptos(pal, e);
    EXPECT_EQ(actualizadas(pal26()), 5); // the five arrivals of A1

    // Its notices are told again for a race left alone.
    testenv::otraCopia(pal26(), "update concurso set cociento = null where cocodigo = 'S1'");
    const QStringList aviso{u"S1: sin porcentaje de clasificados"_s};
    // Here the race has just changed, so the notice comes from really passing it.
    EXPECT_EQ(ActualizarCamptos(pal, e).avisos, aviso);
    // Resets what the previous pass wrote, so that the next one can be shown to repeat the notice
    // without updating a row.
    testenv::otraCopia(pal26(), "update cuenta set n = 0");
    EXPECT_EQ(ActualizarCamptos(pal, e).avisos, aviso);
    EXPECT_EQ(actualizadas(pal26()), 0);
}

} // namespace
