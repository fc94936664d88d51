/*
 * Checks the two implementations of the Benzing clock interface, the one without a clock and the
 * simulator that answers from a text file. Each call returns a status and a fixed-size record. A
 * reading begins with a task call, which gives the first record, and goes on with data calls while
 * the status is 0. The simulator keeps its place between calls, so the order of the calls in the
 * test matters.
 */
#include "platform/vendor/Benzing.h"

#include "tests/support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BenzingTest, WithoutAClockEveryCallFindsThePortNotEnabled) {
    vendor::BenzingSinReloj lib;
    const vendor::RespuestaBenzing s = lib.get_system_data(1);
    EXPECT_EQ(s.estado, vendor::kBenzingPuertoNoHabilitado);
    // The record keeps its full size even on failure, filled with blanks, so a caller that cuts
    // fields by position still finds the expected length.
    EXPECT_EQ(s.registro, QByteArray(vendor::kBenzingSistema, ' '));
    for (const auto& r : {lib.get_evaluation_task(1), lib.get_evaluation_data(1),
                          lib.get_pigeon_stock_task(1), lib.get_pigeon_stock(1)}) {
        EXPECT_EQ(r.estado, vendor::kBenzingPuertoNoHabilitado);
        EXPECT_EQ(r.registro.size(), vendor::kBenzingEvaluacion);
    }
}

TEST(BenzingTest, TheSimulatorAnswersItsFileOnItsPortOnly) {
    vendor::SimuladorBenzing lib;
    QString error;
    ASSERT_TRUE(lib.cargar(testenv::fixture(u"vendor/benzing.txt"_s), &error))
        << error.toStdString();

    // The loaded file puts the clock on port 3, so port 2 answers just as if no clock were there.
    EXPECT_EQ(lib.get_system_data(2).estado, vendor::kBenzingPuertoNoHabilitado);
    const vendor::RespuestaBenzing s = lib.get_system_data(3);
    EXPECT_EQ(s.estado, 0);
    ASSERT_EQ(s.registro.size(), vendor::kBenzingSistema);
    EXPECT_TRUE(s.registro.startsWith("0001234  GARCIA LOPEZ JUAN "));

    // A race reading: the task, then data while the status stays 0.
    const vendor::RespuestaBenzing e1 = lib.get_evaluation_task(3);
    EXPECT_EQ(e1.estado, 0);
    EXPECT_EQ(e1.registro.size(), vendor::kBenzingEvaluacion);
    EXPECT_TRUE(e1.registro.startsWith("ESP19-0004711 01 28.06 14:05:30"));
    const vendor::RespuestaBenzing e2 = lib.get_evaluation_data(3);
    // Status 1 comes together with the last record, which is still valid data: a reading loop must
    // use the record before it stops.
    EXPECT_EQ(e2.estado, 1);
    EXPECT_TRUE(e2.registro.startsWith("ESP19-0004712 01 --.-- --:--:--"));
    EXPECT_EQ(lib.get_evaluation_data(3).estado, 1);                              // past the end
    // A new task call goes back to the first record, even after the reading has reached its end.
    EXPECT_TRUE(lib.get_evaluation_task(3).registro.startsWith("ESP19-0004711")); // again

    EXPECT_EQ(lib.get_pigeon_stock_task(3).estado, 0);
    EXPECT_EQ(lib.get_pigeon_stock(3).estado, 1);
    // The refused call on port 2 is logged too, and comes first.
    EXPECT_EQ(lib.llamadas().first(), u"get_system_data 2"_s);
}

TEST(BenzingTest, ASimulatorFileWithAWrongLineIsRefused) {
    QTemporaryDir dir;
    const QString p = dir.path() + u"/b.txt"_s;
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("puerto|3|\nevaluacion|x|ESP\n");
    // Closing writes out the buffered text before cargar opens the same file.
    f.close();
    vendor::SimuladorBenzing lib;
    QString error;
    EXPECT_FALSE(lib.cargar(p, &error));
    EXPECT_EQ(error, u"Línea 2 incorrecta"_s);
    // A file that does not exist is refused as well, here without an error text being asked for.
    EXPECT_FALSE(lib.cargar(dir.path() + u"/no.txt"_s));
}

} // namespace
