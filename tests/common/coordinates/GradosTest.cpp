#include "common/coordinates/Grados.h"
#include "common/coordinates/UtmAGeograficas.h"

#include <QStringList>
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

namespace {

QStringList gms(const coords::PartesGms& p, const QString& letra) {
    return {p.grados, p.minutos, p.segundos, letra};
}

} // namespace

TEST(UtmAGeograficas, ZoneThirtyNorthEveryBoxWrittenAlsoForZero) {
    const struct {
        double ordenada, abcisa;
        QStringList latitud, longitud;
    } casos[] = {
        {4000000,
         500000,
         {u"36"_s, u"8"_s, u"38,59"_s, u"N"_s},
         {u"-3"_s, u"0"_s, u"0,00"_s, u"W"_s}},
        {4000000,
         600000,
         {u"36"_s, u"8"_s, u"20,03"_s, u"N"_s},
         {u"-1"_s, u"-53"_s, u"-18,90"_s, u"W"_s}},
        {4000000,
         900000,
         {u"36"_s, u"3"_s, u"42,14"_s, u"N"_s},
         {u"1"_s, u"26"_s, u"24,13"_s, u"E"_s}},
        // A release point at 0 and 0 still fills its boxes.
        {0, 0, {u"0"_s, u"0"_s, u"0,00"_s, u"N"_s}, {u"-7"_s, u"-29"_s, u"-18,81"_s, u"W"_s}},
    };
    for (const auto& c : casos) {
        const coords::PosicionGms p = coords::UtmAGeograficas(c.ordenada, c.abcisa);
        EXPECT_EQ(gms(p.latitud, p.letraLatitud), c.latitud) << c.ordenada << " " << c.abcisa;
        EXPECT_EQ(gms(p.longitud, p.letraLongitud), c.longitud) << c.ordenada << " " << c.abcisa;
    }
}
