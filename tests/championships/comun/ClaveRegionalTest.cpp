/*
 * Covers the keys of the regional, social and team tables and the references looked up with them.
 * The kind of race chooses between the regional and the social family, and then the class or the
 * sector chooses the field within it. The first test checks the key alone with one made-up member;
 * the second builds keys from a prepared season and scores with them, which shows what a key
 * without a matching group costs.
 */
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Sets 1..5: national 1..5, regional A..E, social a..e; own zone 7.
flight::SocioGrupos socioRegional() {
    flight::SocioGrupos s;
    s.zonas = u"7"_s;
    for (int i = 0; i < 5; ++i) {
        // Every cell holds a different character, so the end of a key names both family and set: B
        // is the second regional field, c the third social one.
        s.sets[i] = {QString::number(i + 1), QString(QChar(u'A' + i)), QString(QChar(u'a' + i))};
    }
    return s;
}
// Lives as long as the program, since the inputs below only keep a pointer to it.
const flight::SocioGrupos kSocio = socioRegional();

TEST(ClaveRegional, RegionalKeysPickTheFamilyByKindAndTheFieldByClassOrSector) {
    const QVariant n = u"N"_s;
    // When the race picks no field, these tables fall back to zone plus the first field of the
    // family: sector 0 gives 3A and, in social races, sector 6 gives 3a. Teams go by class even in
    // 2022, so F with sector 3 is 3B where a regional key would be 3C. Class C in a social race of
    // 2019 is the odd one, giving a bare c without its zone.
    const struct {
        const char* que;
        TablaGrupos tabla;
        // "S" selects the social family and "A" the regional one.
        QString clase;
        int ano;
        QString mcampto, nsector;
        QVariant zczs;
        // baseNula says that the family's first field is Null. It overrides the field the race
        // would pick: class F then gives 3 and not 3B.
        bool socio, baseNula;
        QString clave;
    } casos[] = {
        {"2019 V: grupor", TablaGrupos::Regional, u"A"_s, 2019, u"V"_s, u""_s, n, true, false,
         u"3A"_s},
        {"2019 F: gruporF", TablaGrupos::Regional, u"A"_s, 2019, u"F"_s, u""_s, n, true, false,
         u"3B"_s},
        {"2019 G: gruporGF", TablaGrupos::Regional, u"A"_s, 2019, u"G"_s, u""_s, n, true, false,
         u"3C"_s},
        {"2019 C: gruporGF", TablaGrupos::Regional, u"A"_s, 2019, u"C"_s, u""_s, n, true, false,
         u"3C"_s},
        {"2019 E picks none: zone + grupor", TablaGrupos::Regional, u"A"_s, 2019, u"E"_s, u""_s, n,
         true, false, u"3A"_s},
        {"social races: J takes grupos", TablaGrupos::Regional, u"S"_s, 2019, u"J"_s, u""_s, n,
         true, false, u"3a"_s},
        {"social races, C: the bare gruposGF", TablaGrupos::Regional, u"S"_s, 2019, u"C"_s, u""_s,
         n, true, false, u"c"_s},
        {"2022 empty sector counts as 1", TablaGrupos::Regional, u"A"_s, 2022, u"G"_s, u""_s, n,
         true, false, u"3A"_s},
        {"2022 sector 3", TablaGrupos::Regional, u"A"_s, 2022, u"V"_s, u"3"_s, n, true, false,
         u"3C"_s},
        {"2022 sector 0 picks none: zone + grupor", TablaGrupos::Regional, u"A"_s, 2022, u"V"_s,
         u"0"_s, n, true, false, u"3A"_s},
        {"2022 sector 6 picks none", TablaGrupos::Regional, u"S"_s, 2022, u"V"_s, u"6"_s, n, true,
         false, u"3a"_s},
        {"2022 social C goes by the sector", TablaGrupos::Regional, u"S"_s, 2022, u"C"_s, u"5"_s, n,
         true, false, u"3e"_s},
        {"Null grupor: the zone alone", TablaGrupos::Regional, u"A"_s, 2019, u"F"_s, u""_s, n, true,
         true, u"3"_s},
        {"Null grupos: the zone alone, also for C", TablaGrupos::Regional, u"S"_s, 2019, u"C"_s,
         u""_s, n, true, true, u"3"_s},
        {"not a member: the zone alone", TablaGrupos::Regional, u"A"_s, 2019, u"F"_s, u""_s, n,
         false, false, u"3"_s},
        {"zczs S: the member's own zone", TablaGrupos::Regional, u"A"_s, 2019, u"F"_s, u""_s,
         u"S"_s, true, false, u"7B"_s},
        {"team: the class even from 2022", TablaGrupos::Equipo, u"A"_s, 2022, u"F"_s, u"3"_s, n,
         true, false, u"3B"_s},
        {"team: the club's zone whatever zczs", TablaGrupos::Equipo, u"A"_s, 2019, u"G"_s, u""_s,
         u"S"_s, true, false, u"3C"_s},
        {"team: P as V", TablaGrupos::Equipo, u"S"_s, 2019, u"P"_s, u""_s, n, true, false, u"3a"_s},
        {"team: C picks none", TablaGrupos::Equipo, u"A"_s, 2019, u"C"_s, u""_s, n, true, false,
         u"3A"_s},
        {"Brezalia: one key whatever the race", TablaGrupos::Brezalia, u"S"_s, 2022, u"G"_s, u"3"_s,
         u"S"_s, true, false, u"3a"_s},
        {"Brezalia, regional races", TablaGrupos::Brezalia, u"A"_s, 2019, u"F"_s, u""_s, n, true,
         false, u"3A"_s},
    };
    for (const auto& c : casos) {
        EntradaClave e;
        e.ano = c.ano;
        e.mcampto = c.mcampto;
        e.nsector = c.nsector;
        e.zczs = c.zczs;
        // Rows marked as not a member pass a null pointer, which leaves only the zone in the key.
        e.socio = c.socio ? &kSocio : nullptr;
        // The club's zone is 3 and the member's own is 7, so the first character shows which was
        // used; the spaces check that it is trimmed.
        e.czona = u" 3 "_s;
        e.clase = c.clase;
        e.baseNula = c.baseNula;
        // The previous key 99 is offered in every row and expected in none: unlike adults, these
        // tables do not keep it.
        EXPECT_EQ(claveResultado(c.tabla, e, u"99"_s), c.clave) << c.que;
    }
}

class ReferenciasRegionales : public testenv::ProgramTest {};

TEST_F(ReferenciasRegionales, TheReferenceReadsTheStoredRegionalOrSocialKey) {
    campeonato_test::prepararRegional(state(), datos());
    // The class decides which stored key column the references are read from, so each object
    // answers for one family only.
    VelocidadesReferencia r(state().dbPal, columnaClaveRegional(u"A"_s));
    // The 1300 of 2B never arrived.
    EXPECT_DOUBLE_EQ(r.referencia(u"A02"_s, u"1B"_s), 1150.0);
    EXPECT_DOUBLE_EQ(r.referencia(u"A02"_s, u"2B"_s), 1180.0);
    EXPECT_DOUBLE_EQ(r.referencia(u"A02"_s, u"1b"_s), 1150.0); // keys compare as the base does
    // The leading space checks that the class is trimmed before the column is chosen.
    VelocidadesReferencia s(state().dbPal, columnaClaveRegional(u" S"_s));
    EXPECT_DOUBLE_EQ(s.referencia(u"R01"_s, u"1a"_s), 1400.0);
    // The stored key is found in either case, as in the regional column above.
    EXPECT_DOUBLE_EQ(s.referencia(u"R01"_s, u"1A"_s), 1400.0);
    EXPECT_DOUBLE_EQ(s.referencia(u"N01"_s, u"23"_s), 0.0); // a national key is no social one

    // 1002's grupor is Null: his key is the zone alone, which no stamped row
    // carries, so he scores 0 and is counted; 1001 scores against his group.
    const DatosTemporada d = leerDatosTemporada(state().dbPal);
    // Builds the key from stored data for race A02. It dereferences member and race without
    // checking them, so it may only be called with licences the season has.
    const auto clave = [&](const QString& licencia) {
        const SocioTemporada* socio = d.socio(licencia);
        const ConcursoTemporada* concurso = d.concurso(u"A02"_s);
        EntradaClave e;
        e.ano = 2026;
        e.mcampto = concurso->mcampto;
        e.nsector = concurso->nsector;
        e.zczs = u"N"_s;
        e.socio = &socio->grupos;
        // The zone comes from the member's club and not from the member, as N in zczs asks.
        e.czona = d.zona(socio->grupos.sclub);
        e.clase = u"A"_s;
        // Asked with the same class as the key, because a member can lack the base group of one
        // family and have that of the other.
        e.baseNula = socio->baseNula(e.clase);
        return claveResultado(TablaGrupos::Regional, e, QString());
    };
    EXPECT_EQ(clave(u"1001"_s), u"1B"_s);
    EXPECT_EQ(clave(u"1002"_s), u"2"_s);
    // 1100 against the 1150 of group 1B is 956.5217, so 956.52.
    EXPECT_DOUBLE_EQ(r.puntos(u"A02"_s, clave(u"1001"_s), 1100.0).puntos, 956.52);
    // With the key 2B this speed would equal the reference of 1180 and score 1000; the bare zone 2
    // finds none.
    EXPECT_EQ(r.puntos(u"A02"_s, clave(u"1002"_s), 1180.0).puntos, 0.0);
    // Only the scoring of 1002 failed. The lookups made through the other object do not count
    // here.
    EXPECT_EQ(r.sinReferencia(), 1);
    // 1003 lacks the social base group but has the regional one, so the answer has to depend on
    // the class.
    EXPECT_TRUE(d.socio(u"1003"_s)->baseNula(u"S"_s));
    EXPECT_FALSE(d.socio(u"1003"_s)->baseNula(u"A"_s));
    EXPECT_EQ(d.socio(u"1002"_s)->sexo, QString());
    // The coefficient stays a variant so that a race without one can be told from a race whose
    // coefficient is 0.
    EXPECT_TRUE(d.concurso(u"R01"_s)->coef.isNull());
    EXPECT_DOUBLE_EQ(d.concurso(u"A02"_s)->coef.toDouble(), 1.5);
}

} // namespace
