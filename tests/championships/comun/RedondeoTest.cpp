#include "championships/comun/Totales.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// The rounding of points and coefficients gives what the pattern "0.00" (or
// "0.0000", "0") shows read back: the same double, to the last bit, halves
// on the value as typed, and no sign on a value that rounds to zero.
TEST(Redondeo, GivesWhatThePatternShowsReadBack) {
    const struct {
        double v;
        int decimales;
        double esperado;
    } casos[] = {
        {2.675, 2, 2.68},   // the typed half, not its binary neighbour below
        {1.005, 2, 1.01},   //
        {-1.005, 2, -1.01}, // away from zero
        {0.125, 2, 0.13},   //
        {99.995, 2, 100.0}, // carries into the whole part
        {-0.004, 2, 0.0},   // no sign
        {1234.56789, 4, 1234.5679},
        {0.00004, 4, 0.0},
        {0.00005, 4, 0.0001},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {1234.5, -1, 1234.5}, // -1: as it is
        {1000.0 * 1234.567 / 1400.0, 2, 881.83},
    };
    for (const auto& c : casos) {
        const double r = redondearDecimales(c.v, c.decimales);
        EXPECT_EQ(r, c.esperado) << c.v << " to " << c.decimales;
        EXPECT_FALSE(r == 0 && std::signbit(r)) << c.v;
        if (c.decimales >= 0) {
            const QString patron = c.decimales == 0 ? u"0"_s : u"0."_s + QString(c.decimales, u'0');
            const double mostrado = vb::parseSpanishNumber(vb::Format(c.v, patron));
            EXPECT_EQ(std::bit_cast<quint64>(r), std::bit_cast<quint64>(mostrado)) << c.v;
        }
    }
    // Many speeds against a reference, as the points of a season are made.
    for (int i = 1; i < 20000; ++i) {
        const double v = i * 1.37 * 1000.0 / 1417.3;
        for (const int d : {2, 4}) {
            const QString patron = u"0."_s + QString(d, u'0');
            EXPECT_EQ(std::bit_cast<quint64>(redondearDecimales(-v, d)),
                      std::bit_cast<quint64>(vb::parseSpanishNumber(vb::Format(-v, patron))))
                << v;
        }
    }
}

} // namespace
