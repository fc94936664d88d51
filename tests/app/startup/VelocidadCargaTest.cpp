// Timing of the activation on a federation-size season. Run it on purpose:
//   tirsel_app_tests --gtest_also_run_disabled_tests --gtest_filter='*VelocidadCarga*'
// TIRSEL_COLDETA_ROWS sets the race rows (default 1,500,000).

#include "app/Activacion.h"
#include "app/ProgramState.h"
#include "tests/app/startup/StartupFixture.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

class VelocidadCarga : public StartupTest {};

TEST_F(VelocidadCarga, DISABLED_ActivationOnAFederationSeason) {
    instalar(u"2026"_s, {u"26"_s});
    const qint64 coldetaRows = qEnvironmentVariableIntValue("TIRSEL_COLDETA_ROWS") > 0
                                   ? qEnvironmentVariableIntValue("TIRSEL_COLDETA_ROWS")
                                   : 1500000;
    {
        db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
        pal.begin();
        pal.execute(u"CREATE TEMP TABLE n (i INTEGER)"_s);
        pal.execute(u"WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < "
                    u"?) INSERT INTO n SELECT i FROM c"_s,
                    {coldetaRows});
        // The layer's own statements would bind row by row; plain SQL fills faster.
        pal.execute(u"INSERT INTO socios (slicencia, sclub) SELECT Format(i, '0000000000'), "
                    u"Format(i Mod 50, '0000') FROM n WHERE i <= 5000"_s);
        pal.execute(u"INSERT INTO paloma (panilla, psocio) SELECT '26-' & i, Format(i Mod 5000, "
                    u"'0000000000') FROM n WHERE i <= 200000"_s);
        pal.execute(u"INSERT INTO concurso (cocodigo) SELECT Format(i, '00000000') FROM n WHERE "
                    u"i <= 150"_s);
        pal.execute(u"INSERT INTO coldeta (codigo, socio, anilla) SELECT Format(i Mod 150, "
                    u"'00000000'), Format(i Mod 5000, '0000000000'), '26-' & (i Mod 200000) FROM "
                    u"n"_s);
        pal.commit();
    }
    app::Activacion activacion(state(), marco, {});
    QElapsedTimer timer;
    timer.start();
    activacion.ejecutar();
    const qint64 first = timer.restart();
    activacion.ejecutar();
    const qint64 second = timer.elapsed();
    EXPECT_EQ(state().rsColdeta.recordCount(), coldetaRows);
    std::printf("activation: first %lld ms, again %lld ms (%lld race rows)\n",
                static_cast<long long>(first), static_cast<long long>(second),
                static_cast<long long>(coldetaRows));
}

} // namespace
