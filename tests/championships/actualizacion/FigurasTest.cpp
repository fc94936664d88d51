/*
 * Tables of worked cases pin the figures of the update pass: places, prize flags, coefficients,
 * classified counts and distance labels. Each row goes straight to its function and is compared
 * with a literal, without a database. Only the places depend on earlier calls, so a helper feeds a
 * whole race through one counter in order.
 */
#include "championships/actualizacion/Figuras.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace campeonatos::actualizacion;

namespace {

// One Puestos serves the whole list, because each place depends on the speeds given before it.
std::vector<int> puestos(const std::vector<std::optional<double>>& velocidades) {
    Puestos p;
    std::vector<int> r;
    for (const auto& v : velocidades) {
        r.push_back(p.siguiente(v));
    }
    return r;
}

TEST(FigurasCampeonato, EqualSpeedsShareThePlaceOfTheFirst) {
    const std::optional<double> nada;
    struct Caso {
        std::vector<std::optional<double>> velocidades;
        std::vector<int> esperado;
    };
    // A tie takes the place of its first row but still uses up positions: three at 1400 share 2
    // and the 1300 behind them is 5. Missing speeds do not tie with each other, so two of them get
    // 2 and 3.
    const Caso casos[] = {
        {{1500, 1400, 1300}, {1, 2, 3}},
        {{1500, 1500, 1400}, {1, 1, 3}},
        {{1500, 1400, 1400, 1400, 1300}, {1, 2, 2, 2, 5}},
        {{1500, nada, nada, 1400}, {1, 2, 3, 4}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(puestos(c.velocidades), c.esperado);
    }
}

TEST(FigurasCampeonato, PrizeFlagFollowsTheClassifiedCount) {
    struct Caso {
        std::vector<int> puestos;
        double clasificadas;
        QString esperado;
    };
    // The flag goes by place and not by rows counted: with two classified, places 1, 2, 2 give
    // three S.
    const Caso casos[] = {
        {{1, 2, 2}, 2, u"SSS"_s},
        {{1, 1, 3}, 2, u"SS "_s},
        {{1, 2}, 0, u"  "_s},
    };
    for (const auto& c : casos) {
        QString r;
        for (int p : c.puestos) {
            r += veinte(p, c.clasificadas);
        }
        EXPECT_EQ(r, c.esperado);
    }
}

TEST(FigurasCampeonato, CoefficientCapsNationalPeninsularPigeons) {
    struct Caso {
        const char* que;
        int puesto;
        double palomas, cercano, distancia;
        QString conasofe, tcampto;
        double esperado;
    };
    // The non-zero values fit place / pigeons * 1000000 / distance at four decimals: 10 of 800 at
    // 300000 gives 0.0417, and 0.0667 once the 800 are capped at 500. The cap needs both N and the
    // exact spelling "Peninsular". A zero in any divisor gives 0.
    const Caso casos[] = {
        {"first of 100 at 250 km", 1, 100, 250000, 250000, u"A"_s, u"Peninsular"_s, 0.04},
        {"national peninsular", 10, 800, 300000, 300000, u"N"_s, u"Peninsular"_s, 0.0667},
        {"national insular", 10, 800, 300000, 300000, u"N"_s, u"Insular"_s, 0.0417},
        {"501 peninsular", 10, 501, 100000, 100000, u"N"_s, u"Peninsular"_s, 0.2},
        {"501 insular", 10, 501, 100000, 100000, u"N"_s, u"Insular"_s, 0.1996},
        {"regional 900", 9, 900, 100000, 100000, u"A"_s, u"Peninsular"_s, 0.1},
        {"lower-case type", 10, 800, 300000, 300000, u"N"_s, u"peninsular"_s, 0.0417},
        {"no distance", 1, 100, 250000, 0, u"A"_s, u"Peninsular"_s, 0},
        {"no pigeons", 1, 0, 250000, 250000, u"A"_s, u"Peninsular"_s, 0},
        {"no nearest", 1, 100, 0, 250000, u"A"_s, u"Peninsular"_s, 0},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(
            coeficiente(c.puesto, c.palomas, c.cercano, c.distancia, c.conasofe, c.tcampto),
            c.esperado)
            << c.que;
    }
}

TEST(FigurasCampeonato, ClassifiedCountRoundsHalfToEvenWithinArrivals) {
    // 25 at 10 per cent is 2.5 and goes to 2; 35 gives 3.5 and goes to 4. Half of 100 is cut to
    // the 30 arrivals.
    EXPECT_EQ(clasificadas(25, 10, 10), 2);
    EXPECT_EQ(clasificadas(35, 10, 10), 4);
    EXPECT_EQ(clasificadas(100, 50, 30), 30);
    EXPECT_EQ(clasificadas(0, 50, 30), 0);
}

TEST(FigurasCampeonato, ModalityOfTheRoundedMean) {
    struct Caso {
        double media;
        QString esperado;
        double desde = 10000; // the seasons before 2014 begin at 200000
    };
    // The mean is rounded, half to even, before it meets the limits: 700000.5 becomes 700000,
    // still Fondo, and 9999.5 becomes 10000. Labels are padded to twelve characters, blanks
    // included.
    const Caso casos[] = {
        {9999, u"            "_s},
        {10000, u"Velocidad   "_s},
        {300000, u"Medio Fondo "_s},
        {700000, u"Fondo       "_s},
        {700001, u"Gran Fondo  "_s},
        {700000.5, u"Fondo       "_s},
        {9999.5, u"Velocidad   "_s},
        {199999, u"            "_s, 200000},
        {199999.5, u"Velocidad   "_s, 200000},
        {500000, u"Fondo       "_s, 200000},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(modalidadMedia(c.media, c.desde), c.esperado) << c.media;
    }
}

} // namespace
