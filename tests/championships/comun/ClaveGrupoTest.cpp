/*
 * Follows a result from its group key to its points. The key joins a zone and one of the member's
 * group fields; the race and that key then give a reference speed, and the points are the result's
 * speed measured against it. Keys and points are first checked with literals, then references and
 * season lookups against a prepared database. The reference object also counts the scorings that
 * found no reference, so the order of calls matters there.
 */
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Member sets: grupon, gruponF, gruponGF, grupons4, grupons5 (national family).
flight::SocioGrupos socio(const QString& zonas, QStringList grupos) {
    // Only the national family is filled; a list shorter than five leaves the remaining sets
    // empty.
    flight::SocioGrupos s;
    s.zonas = zonas;
    for (int i = 0; i < 5; ++i) {
        s.sets[i][0] = grupos.value(i);
    }
    return s;
}

// From the second set on, no value equals its set's number, so a key built from the sector itself
// would show: sector 3 must give 22 and sector 4 must give 25.
const flight::SocioGrupos kDos = socio(u"2"_s, {u"1"_s, u"3"_s, u"2"_s, u"5"_s, u""_s});
// The own zone 7 differs from the club zone 3 used with it, so the key's first digit tells which
// one was taken. The space in "1 " must not reach the key.
const flight::SocioGrupos kUno = socio(u"7"_s, {u"1 "_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});

struct CasoClave {
    const char* que;
    TablaGrupos tabla;
    int ano;
    QString mcampto, nsector;
    // A variant and not a text because Null is a case of its own: it takes the club's zone, as N
    // does.
    QVariant zczs;
    // Null stands for a result whose licence belongs to no member.
    const flight::SocioGrupos* socio;
    QString czona;
    // The key of the row before, which adults keep when the race picks no field.
    QString anterior;
    QString clave;
};

TEST(ClaveGrupo, KeyIsTheZoneAndTheFieldTheRacePicks) {
    const QVariant n = u"N"_s;
    // The previous keys are chosen to differ from zone plus grupon, which is 21 for the first
    // member. An adult race of class C returns the 27 it was given, while young birds with J drop
    // the 29 and fall back to 21. From 2022 the class no longer counts: V with sector 3 takes the
    // third set.
    const CasoClave casos[] = {
        {"class F takes gruponF", TablaGrupos::Adultas, 2016, u"F"_s, u""_s, n, &kDos, u"2"_s,
         u"20"_s, u"23"_s},
        {"class G, trimmed", TablaGrupos::Adultas, 2016, u" G "_s, u""_s, n, &kDos, u"2"_s, u""_s,
         u"22"_s},
        {"adults: J takes grupon", TablaGrupos::Adultas, 2016, u"J"_s, u""_s, n, &kDos, u"2"_s,
         u""_s, u"21"_s},
        {"adults: C keeps the previous key", TablaGrupos::Adultas, 2016, u"C"_s, u""_s, n, &kDos,
         u"2"_s, u"27"_s, u"27"_s},
        {"adults: a class in lower case picks nothing", TablaGrupos::Adultas, 2016, u"f"_s, u""_s,
         n, &kDos, u"2"_s, u"27"_s, u"27"_s},
        {"young birds: J picks nothing, zone + grupon", TablaGrupos::Pichones, 2016, u"J"_s, u""_s,
         n, &kDos, u"2"_s, u"29"_s, u"21"_s},
        {"young birds: P takes grupon", TablaGrupos::Pichones, 2016, u"P"_s, u""_s, n, &kDos,
         u"2"_s, u""_s, u"21"_s},
        {"standard: P picks nothing, zone + grupon", TablaGrupos::Estandar, 2016, u"P"_s, u""_s, n,
         &kDos, u"2"_s, u"29"_s, u"21"_s},
        {"from 2022 the sector, whatever the class", TablaGrupos::Adultas, 2022, u"V"_s, u"3"_s, n,
         &kDos, u"2"_s, u""_s, u"22"_s},
        {"sector 4", TablaGrupos::Estandar, 2022, u"F"_s, u" 4"_s, n, &kDos, u"2"_s, u""_s,
         u"25"_s},
        {"a Null field gives the zone alone", TablaGrupos::Estandar, 2022, u"F"_s, u"5"_s, n, &kDos,
         u"2"_s, u""_s, u"2"_s},
        {"sector outside 1-5: adults keep the previous key", TablaGrupos::Adultas, 2022, u"F"_s,
         u"6"_s, n, &kDos, u"2"_s, u"23"_s, u"23"_s},
        {"empty sector is sector 1", TablaGrupos::Estandar, 2022, u"F"_s, u""_s, n, &kDos, u"2"_s,
         u"23"_s, u"21"_s},
        {"adults: empty sector is sector 1 too", TablaGrupos::Adultas, 2022, u"F"_s, u" "_s, n,
         &kDos, u"2"_s, u"23"_s, u"21"_s},
        {"a sector that is no whole number picks nothing", TablaGrupos::Adultas, 2022, u"F"_s,
         u"2.5"_s, n, &kDos, u"2"_s, u"23"_s, u"23"_s},
        {"zczs Null: the club's zone", TablaGrupos::Adultas, 2016, u"V"_s, u""_s, QVariant(), &kUno,
         u"3"_s, u""_s, u"31"_s},
        {"zczs other than N: the member's own zone", TablaGrupos::Adultas, 2016, u"V"_s, u""_s,
         u"S"_s, &kUno, u"3"_s, u""_s, u"71"_s},
        {"zczs in lower case: the member's own zone", TablaGrupos::Adultas, 2016, u"V"_s, u""_s,
         u"n"_s, &kUno, u"3"_s, u""_s, u"71"_s},
        {"not a member: the zone alone", TablaGrupos::Adultas, 2016, u"F"_s, u""_s, n, nullptr,
         u"2"_s, u""_s, u"2"_s},
    };
    for (const CasoClave& c : casos) {
        EntradaClave e;
        e.ano = c.ano;
        e.mcampto = c.mcampto;
        e.nsector = c.nsector;
        e.zczs = c.zczs;
        e.socio = c.socio;
        e.czona = c.czona;
        EXPECT_EQ(claveResultado(c.tabla, e, c.anterior), c.clave) << c.que;
    }
}

TEST(ClaveGrupo, PointsAreTheSpeedAgainstTheReferenceThroughTwoDecimals) {
    // Points are speed * 1000 / reference at two decimals: 1234.5678 against 1300 is 949.6675 and
    // gives 949.67. They are not capped at 1000. A zero reference gives zero points and sets the
    // flag instead of dividing.
    const struct {
        double v, ref, puntos, velo1;
        bool sin;
    } casos[] = {
        {1200.0, 1250.0, 960.00, 1250.0, false},
        {1100.5, 1250.0, 880.40, 1250.0, false},
        {1250.0, 1250.0, 1000.00, 1250.0, false},
        {1234.5678, 1300.0, 949.67, 1300.0, false},
        {1300.0, 1250.0, 1040.00, 1250.0, false}, // faster than the group's stored best
        {1200.0, 0.0, 0.0, 0.0, true},
    };
    for (const auto& c : casos) {
        const PuntosVelocidad p = puntosVelocidad(c.v, c.ref);
        EXPECT_DOUBLE_EQ(p.puntos, c.puntos) << c.v << " / " << c.ref;
        EXPECT_DOUBLE_EQ(p.velo1, c.velo1);
        EXPECT_EQ(p.sinReferencia, c.sin);
    }
}

// Shared by the reference and the lookup tests; each prepares its own season before reading it.
class Referencias : public testenv::ProgramTest {};

TEST_F(Referencias, TheReferenceIsTheFastestArrivalOfTheRaceWithThatStoredKey) {
    campeonato_test::prepararCampeonato(state(), datos());
    VelocidadesReferencia r(state().dbPal);
    // The 1300 of group 23 never arrived; codes and keys compare as stored.
    EXPECT_DOUBLE_EQ(r.referencia(u"N01"_s, u"23"_s), 1250.0);
    // Spaces around the race code and after the key make no difference.
    EXPECT_DOUBLE_EQ(r.referencia(u" N01 "_s, u"23 "_s), 1250.0);
    EXPECT_DOUBLE_EQ(r.referencia(u"N01"_s, u"12"_s), 1210.0);
    EXPECT_DOUBLE_EQ(r.referencia(u"N02"_s, u"21"_s), 1400.0);
    EXPECT_DOUBLE_EQ(r.puntos(u"N01"_s, u"23"_s, 1100.5).puntos, 880.40);
    // Neither a plain lookup nor a scoring that finds its reference adds to the count.
    EXPECT_EQ(r.sinReferencia(), 0);
    const PuntosVelocidad sin = r.puntos(u"N01"_s, u"99"_s, 1200.0);
    EXPECT_EQ(sin.puntos, 0.0);
    EXPECT_EQ(sin.velo1, 0.0);
    // An unknown race is treated like an unknown group: zero points and one more in the count,
    // which makes two.
    EXPECT_EQ(r.puntos(u"X99"_s, u"23"_s, 1200.0).puntos, 0.0);
    EXPECT_EQ(r.sinReferencia(), 2);
}

} // namespace

namespace {

TEST_F(Referencias, SeasonLookupsGiveNothingForAMissingMemberClubOrRace) {
    campeonato_test::prepararCampeonato(state(), datos());
    const DatosTemporada d = leerDatosTemporada(state().dbPal);
    // Asserted because the next lines dereference the same member.
    ASSERT_NE(d.socio(u" 1002 "_s), nullptr);
    EXPECT_EQ(d.socio(u"1002"_s)->grupos.sets[1][0], u"3"_s);
    // The zone is reached in two steps, from the member to his club and from the club to its zone.
    EXPECT_EQ(d.zona(d.socio(u"1002"_s)->grupos.sclub), u"2"_s);
    // Race codes are found whatever their case.
    EXPECT_EQ(d.concurso(u"n01"_s)->nsector, u"3"_s);
    EXPECT_EQ(d.concurso(u"N01"_s)->cofecha, QDate(2026, 5, 2));
    EXPECT_EQ(d.socio(u"8888"_s), nullptr);
    EXPECT_EQ(d.concurso(u"X99"_s), nullptr);
    // An unknown club gives an empty text, whereas an unknown member or race gives a null pointer
    // that callers have to check.
    EXPECT_EQ(d.zona(u"0099"_s), QString());
}

} // namespace
