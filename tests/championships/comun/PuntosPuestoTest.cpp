/*
 * Checks the points a place earns. puestosPremiados takes a percentage of the pigeons entered, and
 * puntosPuesto counts down from that number by place, multiplied by the coefficient that
 * coeficienteConcurso reads from a possibly empty value.
 */
#include "championships/comun/PuntosPuesto.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

TEST(PuntosPuesto, ThePrizePlacesRoundHalvesToEvenAndEachPlaceCostsTheCoefficient) {
    const struct {
        double copalomas, cociento;
        QVariant coef;
        double provi;
        qint32 premiados;
        double puntos;
    } casos[] = {
        {200, 25, 1.5, 1, 50, 75.00},
        {200, 25, 1.5, 10, 50, 61.50},
        {200, 25, 1.0, 50, 50, 1.00},
        {10, 25, QVariant(), 1, 2, 2.00}, // 2.5 to 2; no coefficient counts 1
        {14, 25, u" "_s, 1, 4, 4.00},     // 3.5 to 4; an empty one too
        {250, 25, 1.5, 10, 62, 79.50},    // 62.5 to 62
        {0, 25, 1.5, 1, 0, 0.00},
    };
    for (const auto& c : casos) {
        const qint32 r = puestosPremiados(c.copalomas, c.cociento);
        EXPECT_EQ(r, c.premiados) << c.copalomas << " x " << c.cociento;
        // For 200 pigeons at 25 there are 50 prize places; place 10 is the 41st from the end, and
        // 41 x 1.5 gives 61.50.
        EXPECT_DOUBLE_EQ(puntosPuesto(coeficienteConcurso(c.coef), r, c.provi), c.puntos)
            << c.copalomas << " place " << c.provi;
    }
}

} // namespace
