#include "common/coordinates/Grados.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DmsCase {
    double g, m, s;
    QString hemisferio;
    QString latitud; // DmsADecimal
    double longitud; // DmsADecimalE
};

TEST(Grados, ConvertWithTheirSignRules) {
    const DmsCase cases[] = {
        {37, 30, 0, u"N"_s, u"37,5"_s, 37.5},
        {37, 30, 0, u"S"_s, u"-37,5"_s, 37.5},
        {5, 59, 60, u"W"_s, u"-6"_s, 6},
        {5, 59, 60, u"E"_s, u"-6"_s, 6},
        {0, 0, 0.0000001, u"E"_s, u"0"_s, 0},
        {0, 0, 0.0000001, u"N"_s, u"0"_s, 0},
        {37, 30, 0, u"n"_s, u"-37,5"_s, 37.5},
        {37, 30, 0, u""_s, u"-37,5"_s, 37.5},
        {40, 25, 1, u"N"_s, u"40,416944"_s, 40.416944},
    };
    for (const DmsCase& c : cases) {
        const std::string what =
            QString(u"%1 %2 %3 %4"_s).arg(c.g).arg(c.m).arg(c.s).arg(c.hemisferio).toStdString();
        EXPECT_EQ(coords::DmsADecimal(c.g, c.m, c.s, c.hemisferio), c.latitud) << what;
        EXPECT_DOUBLE_EQ(coords::DmsADecimalE(c.g, c.m, c.s, c.hemisferio), c.longitud) << what;
    }
}

} // namespace
