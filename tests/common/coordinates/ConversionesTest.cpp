#include "common/coordinates/GeograficasALambert.h"
#include "common/coordinates/GeograficasAUtm.h"
#include "common/coordinates/LambertAGeograficas.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using coords::PosicionGeografica;

struct CasoLambert {
    double x, y;
    double latg;
    int latm;
    double lats;
    double longtg;
    int longtm;
    double longts;
    const char* pos;
};

TEST(LambertAGeograficas, ConvertsGridPointsAsTheProgramAlwaysHas) {
    const CasoLambert casos[] = {
        {600000, 600000, 40, 0, 4.7, 3, 41, 10.7, "W"}, // grid origin, Madrid meridian
        {900000, 800000, 41, 44, 57.7, 0, 4, 33.9, "W"},
        {400000, 300000, 37, 16, 25.5, 5, 56, 29.8, "W"},
        {914605, 600000, 39, 56, 33.5, 0, 0, 0, "G"},     // on the Greenwich meridian
        {600000, 601704, 40, 1, 0, 3, 41, 10.7, "W"},     // 59.99 seconds carry to a minute
        {600000, 710773, 41, 0, 0, 3, 41, 10.7, "W"},     // and 60 minutes to a degree
        {600254, 600000, 40, 0, 4.7, 3, 41, 0, "W"},      // longitude seconds carry too
        {1100000, 500000, 38, 57, 12.2, 2, 5, 29.2, "E"}, // east of Greenwich
    };
    for (const CasoLambert& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        const auto g = coords::LambertAGeograficas(c.x, c.y);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->latg, c.latg);
        EXPECT_EQ(g->latm, c.latm);
        EXPECT_DOUBLE_EQ(g->lats1s, c.lats);
        EXPECT_EQ(g->longtg, c.longtg);
        EXPECT_EQ(g->longtm, c.longtm);
        EXPECT_DOUBLE_EQ(g->longts, c.longts);
        EXPECT_EQ(g->pos, QString::fromLatin1(c.pos));
    }
}

TEST(LambertAGeograficas, RefusesPointsWhereTheSeriesHaveNoValue) {
    // At the cone's apex the ratio divides by zero; far beyond, the series overflow.
    EXPECT_FALSE(coords::LambertAGeograficas(600000, 8202950.9).has_value());
    EXPECT_FALSE(coords::LambertAGeograficas(1e12, 600000).has_value());
    EXPECT_FALSE(coords::LambertAGeograficas(std::nan(""), 600000).has_value());
}

struct CasoUtm {
    PosicionGeografica geo;
    const char* woutm;
    double wautm;
};

PosicionGeografica geo(double latg, int latm, double lats, double longtg, int longtm, double longts,
                       const QString& pos) {
    return PosicionGeografica{latg, latm, lats, longtg, longtm, longts, pos};
}

TEST(GeograficasAUtm, ProjectsEveryPointInZone30) {
    const CasoUtm casos[] = {
        {geo(40, 0, 0, 3, 0, 0, u"W"_s), "4427833,12", 500000.00}, // central meridian
        {geo(40, 24, 0, 3, 41, 0, u"W"_s), "4472456,15", 442009.76},
        {geo(40, 0, 0, 0, 0, 0, u"G"_s), "4432145,15", 756111.43}, // Greenwich
        {geo(41, 30, 0, 2, 0, 0, u"E"_s), "4606429,23", 917398.82},
        {geo(43, 15, 30, 8, 30, 0, u"W"_s), "4804298,21", 53522.94}, // far west, still 30
    };
    for (const CasoUtm& c : casos) {
        SCOPED_TRACE(c.woutm);
        const auto u = coords::GeograficasAUtm(c.geo);
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(u->woutm, QString::fromLatin1(c.woutm));
        EXPECT_EQ(u->ordenada, QString::fromLatin1(c.woutm).replace(u',', u'.').toDouble());
        EXPECT_EQ(u->wautm, c.wautm);
        EXPECT_EQ(u->whuutm, 30);
    }
}

TEST(GeograficasAUtm, ChainedAfterLambertGivesTheMembersUtm) {
    const auto g = coords::LambertAGeograficas(900000, 800000);
    ASSERT_TRUE(g.has_value());
    const auto u = coords::GeograficasAUtm(*g);
    ASSERT_TRUE(u.has_value());
    // 41 44 57.7 N, 0 4 33.9 W
    const auto directo = coords::GeograficasAUtm(geo(41, 44, 57.7, 0, 4, 33.9, u"W"_s));
    ASSERT_TRUE(directo.has_value());
    EXPECT_EQ(u->woutm, directo->woutm);
    EXPECT_EQ(u->wautm, directo->wautm);
}

TEST(GeograficasAUtm, RefusesPointsOutsideWhatItCanConvert) {
    // Near the pole the cosine series has no value.
    EXPECT_FALSE(coords::GeograficasAUtm(geo(89, 59, 59, 3, 0, 0, u"W"_s)).has_value());
    // More than 12 degrees east lies beyond the zone 30 handling.
    EXPECT_FALSE(coords::GeograficasAUtm(geo(40, 0, 0, 12, 0, 1, u"E"_s)).has_value());
    EXPECT_TRUE(coords::GeograficasAUtm(geo(40, 0, 0, 12, 0, 0, u"E"_s)).has_value());
}

struct CasoGeoLambert {
    double lonG, lonM, lonS, latG, latM, latS;
    const char* hemisferio;
    qint64 x, y;
};

TEST(GeograficasALambert, ConvertsTypedPointsToWholeMetres) {
    const CasoGeoLambert casos[] = {
        {3, 41, 10.7, 40, 0, 0, "W", 600000, 599855}, // Madrid meridian, 4.7 s south
        {3, 41, 0, 40, 24, 0, "W", 600252, 644217},
        {8, 30, 0, 43, 15, 30, "W", 209126, 972066},
        {2, 40, 0, 39, 30, 0, "E", 1145381, 563849},
        {2, 40, 0, 39, 30, 0, "e", 1145381, 563849}, // letter taken in upper case
        {0, 0, 0, 40, 0, 0, "W", 914342, 606356},    // longitude 0: letter plays no part
        {0, 0, 0, 40, 0, 0, "E", 914342, 606356},
    };
    for (const CasoGeoLambert& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.lonG << " " << c.lonM << " " << c.lonS << " " << c.hemisferio);
        QString pos;
        const auto p = coords::GeograficasALambert(c.lonG, c.lonM, c.lonS, c.latG, c.latM, c.latS,
                                                   pos, QString::fromLatin1(c.hemisferio));
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->x, c.x);
        EXPECT_EQ(p->y, c.y);
    }
}

TEST(GeograficasALambert, KeepsTheLetterOnlyForANonZeroLongitude) {
    QString pos = u"W"_s;
    ASSERT_TRUE(coords::GeograficasALambert(0, 0, 0, 40, 0, 0, pos, u"E"_s).has_value());
    EXPECT_EQ(pos, u"W"_s);
    ASSERT_TRUE(coords::GeograficasALambert(2, 0, 0, 40, 0, 0, pos, u"e"_s).has_value());
    EXPECT_EQ(pos, u"E"_s);
}

TEST(GeograficasALambert, RefusesLatitudesWhereTheSeriesHaveNoValue) {
    QString pos;
    // Latitude 0 asks the cosine for 90 degrees.
    EXPECT_FALSE(coords::GeograficasALambert(3, 0, 0, 0, 0, 4.7, pos, u"W"_s).has_value());
    // South of the equator the tangent is negative and its power has no value.
    EXPECT_FALSE(coords::GeograficasALambert(3, 0, 0, 100, 0, 0, pos, u"W"_s).has_value());
}

TEST(Conversiones, LambertThroughGeographicComesBackWithinThreeMetres) {
    for (double x = 300000; x <= 1100000; x += 200000) {
        for (double y = 100000; y <= 900000; y += 200000) {
            SCOPED_TRACE(testing::Message() << x << " " << y);
            const auto g = coords::LambertAGeograficas(x, y);
            ASSERT_TRUE(g.has_value());
            QString pos;
            const auto p =
                coords::GeograficasALambert(g->longtg, g->longtm, g->longts, g->latg, g->latm,
                                            g->lats1s, pos, g->pos == u"E"_s ? u"E"_s : u"W"_s);
            ASSERT_TRUE(p.has_value());
            EXPECT_NEAR(static_cast<double>(p->x), x, 3);
            EXPECT_NEAR(static_cast<double>(p->y), y, 3);
        }
    }
}

TEST(Conversiones, GeographicThroughLambertComesBackWithinATenthOfASecond) {
    const auto segundos = [](double g, double m, double s) { return (g * 60 + m) * 60 + s; };
    for (int lat = 36; lat <= 43; ++lat) {
        for (int lon = -8; lon <= 3; ++lon) {
            const double latS = 17.3;
            const double lonM = 25;
            const QString letra = lon < 0 ? u"W"_s : u"E"_s;
            const double lonG = std::abs(lon);
            SCOPED_TRACE(testing::Message() << lat << " " << lon);
            QString pos;
            const auto p = coords::GeograficasALambert(lonG, lonM, 0, lat, 30, latS, pos, letra);
            ASSERT_TRUE(p.has_value());
            const auto g =
                coords::LambertAGeograficas(static_cast<double>(p->x), static_cast<double>(p->y));
            ASSERT_TRUE(g.has_value());
            EXPECT_EQ(g->pos, letra);
            EXPECT_NEAR(segundos(g->latg, g->latm, g->lats1s), segundos(lat, 30, latS), 0.1);
            EXPECT_NEAR(segundos(g->longtg, g->longtm, g->longts), segundos(lonG, lonM, 0), 0.1);
        }
    }
}

} // namespace
