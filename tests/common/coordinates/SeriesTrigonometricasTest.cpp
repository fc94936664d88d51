#include "common/coordinates/SeriesTrigonometricas.h"
#include "common/coordinates/Fijacion.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Serie = double (*)(double);

struct CasoSerie {
    const char* nombre;
    Serie serie;
    double argumento;
    double esperado;
    int decimales; // the value agrees with `esperado` to this many decimals
};

// The series are not the exact functions: these are the values the program has
// always given, with their known departures from the true ones.
const CasoSerie kCasos[] = {
    {"wsen 0 is not zero", coords::wsen, 0, -0.00000000069684, 15},
    {"wsen 30", coords::wsen, 30, 0.4999999992, 10},
    {"wsen 150 folds onto 30", coords::wsen, 150, 0.4999999992, 10},
    {"wsen 200 is the sine of -20", coords::wsen, 200, -0.3420201, 7},
    {"wsen 90 is above 1", coords::wsen, 90, 1.00000024, 8},
    {"wcos 0", coords::wcos, 0, 1, 15},
    {"wcos 60 carries the fixed square", coords::wcos, 60, 0.50000003, 15},
    {"wcos 120 is negative", coords::wcos, 120, -0.500000029999999, 15},
    {"wtan 45", coords::wtan, 45, 1.0000000246, 10},
    {"wtan 120 is negative", coords::wtan, 120, -1.7320507, 7},
    {"atan 0", coords::atan, 0, 0, 15},
    {"atan 0.5", coords::atan, 0.5, 26.5650533, 7},
    {"atan 1 is the truncated series", coords::atan, 1, 44.3492506, 7},
};

TEST(SeriesTrigonometricas, GiveTheProgramsOwnValues) {
    for (const CasoSerie& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        const double v = c.serie(c.argumento);
        EXPECT_NEAR(v, c.esperado, 0.5 * std::pow(10.0, -c.decimales));
    }
}

TEST(SeriesTrigonometricas, ResultsAreFixedToFifteenDecimals) {
    // Fixed results are exact decimal texts read back: -0.00000000069684 exactly.
    EXPECT_EQ(coords::wsen(0), -0.00000000069684);
    EXPECT_EQ(coords::wcos(60), 0.50000003);
    EXPECT_EQ(coords::wsen(150), coords::wsen(30));
}

TEST(SeriesTrigonometricas, RefuseAnglesWhereCosineAndTangentHaveNoValue) {
    for (double a : {89.96, 90.0, 90.04}) {
        SCOPED_TRACE(a);
        EXPECT_THROW(coords::wcos(a), coords::FueraDeDominio);
        EXPECT_THROW(coords::wtan(a), coords::FueraDeDominio);
    }
    // Just outside the gap both still answer.
    EXPECT_NEAR(coords::wcos(89.9), 0.0015, 0.0005);
    EXPECT_GT(coords::wtan(89.9), 500);
}

TEST(SeriesTrigonometricas, RefuseArctangentThatOverflows) {
    EXPECT_THROW(coords::atan(1e10), coords::FueraDeDominio);
    EXPECT_THROW(coords::atan(std::nan("")), coords::FueraDeDominio);
}

} // namespace
