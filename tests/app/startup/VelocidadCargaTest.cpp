// The activation reruns the whole load sequence after every window that
// closes, so on a federation's season it must stay well below the cost of
// reading the season's rows: its recordsets are dynasets that fix their keys
// and read a row only when they move onto it. The season is filled with plain
// SQLite (a few seconds for the whole federation); TIRSEL_COLDETA_ROWS sets
// the race rows (default 600,000: twenty races of 30,000 pigeons).

#include "app/Activacion.h"
#include "core/ProgramState.h"
#include "platform/db/Collation.h"
#include "tests/app/startup/StartupFixture.h"

#include <QElapsedTimer>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

int collate(void*, int na, const void* a, int nb, const void* b) {
    return db::collation::compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b),
                                      nb);
}

// A season database opened with plain SQLite, as the layer writes it.
class Plano {
public:
    explicit Plano(const QString& path) {
        if (sqlite3_open(path.toUtf8().constData(), &db_) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path.toStdString();
        }
        sqlite3_create_collation(db_, "JET", SQLITE_UTF8, nullptr, collate);
    }
    ~Plano() { sqlite3_close(db_); }
    Plano(const Plano&) = delete;
    Plano& operator=(const Plano&) = delete;

    void exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
            sqlite3_free(error);
        }
    }
    // Steps through every row of `sql` reading each column (the floor of any
    // work that touches the rows); answers the bytes read.
    qint64 leerTodo(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return 0;
        }
        qint64 bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                bytes += sqlite3_column_bytes(st, c);
            }
        }
        sqlite3_finalize(st);
        return bytes;
    }

private:
    sqlite3* db_ = nullptr;
};

qint64 filasColdeta() {
    const int fromEnv = qEnvironmentVariableIntValue("TIRSEL_COLDETA_ROWS");
    return fromEnv > 0 ? fromEnv : 600000;
}

class VelocidadCarga : public StartupTest {};

TEST_F(VelocidadCarga, ActivationStaysBelowOneReadOfTheSeasonsRows) {
    instalar(u"2026"_s, {u"26"_s});
    const qint64 coldeta = filasColdeta();
    Plano pal(datos() + u"Pal26.mdb"_s);
    pal.exec("BEGIN");
    pal.exec("CREATE TEMP TABLE n (i INTEGER PRIMARY KEY)");
    pal.exec(("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " +
              std::to_string(std::max<qint64>(coldeta, 200000)) + ") INSERT INTO n SELECT i FROM c")
                 .c_str());
    // 5,000 members in 50 clubs, 200,000 pigeons, 150 races run by every club,
    // and the race rows spread over the races.
    pal.exec("INSERT INTO club (ccodigo, cnombre) SELECT printf('%04d', i), 'Club ' || i FROM n "
             "WHERE i <= 50");
    pal.exec("INSERT INTO socios (slicencia, sclub, snombre) SELECT printf('%010d', i), "
             "printf('%04d', i % 50 + 1), 'Socio ' || i FROM n WHERE i <= 5000");
    pal.exec("INSERT INTO paloma (panilla, psocio) SELECT printf('26-%07d', (i * 7919) % 200000), "
             "printf('%010d', i % 5000 + 1) FROM n WHERE i <= 200000");
    pal.exec("INSERT INTO concurso (cocodigo, conombre) SELECT printf('%08d', i), 'Suelta ' || i "
             "FROM n WHERE i <= 150");
    pal.exec("INSERT INTO palclub (pcccodigo, pcclub) SELECT printf('%08d', a.i), printf('%04d', "
             "b.i) FROM n a, n b WHERE a.i <= 150 AND b.i <= 50");
    pal.exec(("INSERT INTO coldeta (codigo, socio, anilla) SELECT printf('%08d', i % 150 + 1), "
              "printf('%010d', i % 5000 + 1), printf('26-%07d', i % 200000) FROM n WHERE i <= " +
              std::to_string(coldeta))
                 .c_str());
    pal.exec("COMMIT");

    app::Activacion activacion(state(), marco, {});
    activacion.ejecutar(); // the first one also probes every schema
    ASSERT_EQ(state().rsColdeta.recordCount(), coldeta);
    ASSERT_EQ(state().rsConcurso.recordCount(), 150);
    QElapsedTimer timer;
    timer.start();
    activacion.ejecutar(); // as after each window that closes
    const qint64 activation = timer.elapsed();
    // The floor: the start-up queries' rows read once, in their order.
    timer.restart();
    qint64 bytes = 0;
    for (const char* sql :
         {"SELECT * FROM club ORDER BY ccodigo", //
          "SELECT * FROM socios ORDER BY slicencia", "SELECT * FROM concurso ORDER BY cocodigo",
          "SELECT * FROM palclub ORDER BY pcccodigo, pcclub",
          "SELECT * FROM paloma ORDER BY panilla", "SELECT * FROM coldeta ORDER BY codigo"}) {
        bytes += pal.leerTodo(sql);
    }
    const qint64 floor = std::max<qint64>(timer.elapsed(), 1);
    EXPECT_GT(bytes, coldeta);
    std::printf("activation %lld ms, one read of the season's rows %lld ms: %.2f of the floor "
                "(%lld race rows)\n",
                static_cast<long long>(activation), static_cast<long long>(floor),
                double(activation) / double(floor), static_cast<long long>(coldeta));
    // Sorting the season's tables again on every activation costs about a
    // third of the floor; ordered through their indexes, a twentieth.
    EXPECT_LT(activation * 5, floor);
}

} // namespace
