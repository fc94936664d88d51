/*
 * Checks how a member's group keys are built from a zone and the letters of a chosen set, under
 * five rules of one function. Each test fills an input from a table row, calls CalcularGruposSocio
 * with its rule and compares the keys. The tables thus state where the rules differ: whether year,
 * class, sector or kind picks the set, whose zone goes in front, and what is left when there is no
 * zone, set or member.
 */
#include "races/flight/GruposSocio.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using flight::Grupos;

namespace {

// A member with zone 7 and sets 1, 2 and 4 filled. The index is the set number less one, so sector
// 4 reads sets[3]. The empty second letter of set 1 makes a key that is the zone alone.
flight::SocioGrupos socio() {
    flight::SocioGrupos s;
    s.zonas = u"7"_s;
    s.sets[0] = {u"A"_s, u""_s, u"S1"_s};
    s.sets[1] = {u"F"_s, u"FR"_s, u"FS"_s};
    s.sets[3] = {u"4N"_s, u"4R"_s, u"4S"_s};
    return s;
}

// Up to 2013 there are no keys, in 2021 the class still picks the set, and from 2022 the sector
// does. With club zone 3 and class F, 2021 reads set 2 and gives 3F, while 2022 with sector 1
// reads set 1 and gives 3A. Sector 4 gives 34N: zone 3, then the letters 4N.
TEST(GruposSocio, RecomputeRule) {
    const flight::SocioGrupos s = socio();
    struct {
        const char* nombre;
        int ano;
        QString mcampto, nsector, zczs;
        bool miembro;
        // nullopt is a club that was not found, an empty text a club without a zone; this rule
        // gives the bare letters for both.
        std::optional<QString> zonaClub;
        Grupos esperado;
    } const casos[] = {
        {"class V picks set 1; an empty letter leaves the zone",
         2015,
         u"V"_s,
         u""_s,
         u"N"_s,
         true,
         u" 3"_s,
         {u"3A"_s, u"3"_s, u"3S1"_s}},
        {"up to 2013 no keys", 2013, u"V"_s, u""_s, u"N"_s, true, u"3"_s, {}},
        {"2021: the class decides",
         2021,
         u"F"_s,
         u"4"_s,
         u"N"_s,
         true,
         u"3"_s,
         {u"3F"_s, u"3FR"_s, u"3FS"_s}},
        {"2022: the sector decides",
         2022,
         u"F"_s,
         u"1"_s,
         u"N"_s,
         true,
         u"3"_s,
         {u"3A"_s, u"3"_s, u"3S1"_s}},
        {"2022: sector 4",
         2022,
         u"V"_s,
         u"4"_s,
         u""_s,
         true,
         u"3"_s,
         {u"34N"_s, u"34R"_s, u"34S"_s}},
        {"2022: an empty sector counts as 1",
         2022,
         u"F"_s,
         u""_s,
         u"N"_s,
         true,
         u"3"_s,
         {u"3A"_s, u"3"_s, u"3S1"_s}},
        {"2022: sector 7 gives none", 2022, u"V"_s, u"7"_s, u"N"_s, true, u"3"_s, {}},
        {"a class in lower case gives none", 2016, u"v"_s, u""_s, u"N"_s, true, u"3"_s, {}},
        {"class E gives none", 2016, u"E"_s, u""_s, u"N"_s, true, u"3"_s, {}},
        {"zczs S: the member's own zone",
         2015,
         u"V"_s,
         u""_s,
         u"S"_s,
         true,
         u"3"_s,
         {u"7A"_s, u"7"_s, u"7S1"_s}},
        {"club without zone: the letters alone",
         2015,
         u"V"_s,
         u""_s,
         u"N"_s,
         true,
         u""_s,
         {u"A"_s, u""_s, u"S1"_s}},
        {"club not found: no zone",
         2015,
         u"V"_s,
         u""_s,
         u"N"_s,
         true,
         std::nullopt,
         {u"A"_s, u""_s, u"S1"_s}},
        {"not a member", 2015, u"V"_s, u""_s, u"N"_s, false, u"3"_s, {}},
        {"not a member from 2022", 2022, u"V"_s, u"1"_s, u"N"_s, false, u"3"_s, {}},
    };
    for (const auto& c : casos) {
        flight::EntradaGrupos e;
        e.ano = c.ano;
        e.mcampto = c.mcampto;
        e.nsector = c.nsector;
        e.zczs = c.zczs;
        // Passed by address, so s has to outlive the call. Null means no member, and this rule
        // then gives no keys even though the club has a zone.
        e.socio = c.miembro ? &s : nullptr;
        e.zonaClub = c.zonaClub;
        EXPECT_EQ(flight::CalcularGruposSocio(flight::ReglaGrupos::Recalculo, e), c.esperado)
            << c.nombre;
    }
}

// Year and sector are not set, as the class picks the set: V and M set 1, F set 2, G set 3.
// Another letter, such as J or a lower case v, puts the bare zone into the three keys, where the
// recompute rule gives none for a lower case v.
TEST(GruposSocio, ImportStoreRuleZoneThenClassLetters) {
    flight::SocioGrupos s = socio();
    // The blanks show what gets trimmed: the letters and the club's zone are, the member's own
    // zone is not, so zczs S with class F gives "7 F".
    s.zonas = u"7 "_s;
    s.sets[0] = {u"A "_s, u""_s, u"S1"_s};
    s.sets[2] = {u"G"_s, u"GR"_s, u"GS"_s};
    struct {
        const char* nombre;
        QString mcampto, zczs;
        std::optional<QString> zonaClub;
        Grupos esperado;
    } const casos[] = {
        {"V: set 1, club zone trimmed, letters trimmed",
         u"V"_s,
         u"N"_s,
         u" 3"_s,
         {u"3A"_s, u"3"_s, u"3S1"_s}},
        {"M: set 1", u"M"_s, u"N"_s, u"3"_s, {u"3A"_s, u"3"_s, u"3S1"_s}},
        {"F: set 2", u"F"_s, u"N"_s, u"3"_s, {u"3F"_s, u"3FR"_s, u"3FS"_s}},
        {"G: set 3", u"G"_s, u"N"_s, u"3"_s, {u"3G"_s, u"3GR"_s, u"3GS"_s}},
        {"J: the zone alone", u"J"_s, u"N"_s, u"3"_s, {u"3"_s, u"3"_s, u"3"_s}},
        {"lower case v is no class", u"v"_s, u"N"_s, u"3"_s, {u"3"_s, u"3"_s, u"3"_s}},
        {"zczs S: the member's zone as stored",
         u"F"_s,
         u"S"_s,
         u"3"_s,
         {u"7 F"_s, u"7 FR"_s, u"7 FS"_s}},
        {"zczs empty: the member's zone too", u"J"_s, u""_s, u"3"_s, {u"7 "_s, u"7 "_s, u"7 "_s}},
    };
    for (const auto& c : casos) {
        flight::EntradaGrupos e;
        e.mcampto = c.mcampto;
        e.zczs = c.zczs;
        e.socio = &s;
        e.zonaClub = c.zonaClub;
        EXPECT_EQ(flight::CalcularGruposSocio(flight::ReglaGrupos::Importacion, e), c.esperado)
            << c.nombre;
    }
}

// No zone goes in, so the keys are the set's letters as they stand. Unlike the recompute rule,
// this one gives keys before 2014 too. From 2022 sector 0 counts as 1, like an empty sector, while
// sector 6 gives none.
TEST(GruposSocio, RaceDataWindowRuleGivesTheLettersAlone) {
    const flight::SocioGrupos s = socio();
    struct {
        const char* nombre;
        int ano;
        QString mcampto, nsector;
        Grupos esperado;
    } const casos[] = {
        {"2021 class M", 2021, u"M"_s, u""_s, {u"A"_s, u""_s, u"S1"_s}},
        {"2021 class P", 2021, u"P"_s, u""_s, {u"A"_s, u""_s, u"S1"_s}},
        {"2021 class J: none", 2021, u"J"_s, u""_s, {}},
        {"2021 class F", 2021, u"F"_s, u""_s, {u"F"_s, u"FR"_s, u"FS"_s}},
        {"before 2014 as well", 2010, u"V"_s, u""_s, {u"A"_s, u""_s, u"S1"_s}},
        {"2022 sector 4", 2022, u"J"_s, u"4"_s, {u"4N"_s, u"4R"_s, u"4S"_s}},
        {"2022 empty sector is 1", 2022, u"F"_s, u""_s, {u"A"_s, u""_s, u"S1"_s}},
        {"2022 sector 0 is 1", 2022, u"F"_s, u"0"_s, {u"A"_s, u""_s, u"S1"_s}},
        {"2022 sector 6: none", 2022, u"F"_s, u"6"_s, {}},
    };
    for (const auto& c : casos) {
        flight::EntradaGrupos e;
        e.ano = c.ano;
        e.mcampto = c.mcampto;
        e.nsector = c.nsector;
        e.socio = &s;
        EXPECT_EQ(flight::CalcularGruposSocio(flight::ReglaGrupos::DatosConcur, e), c.esperado)
            << c.nombre;
    }
}

} // namespace

namespace {

// In the 2016 rows the third key is the zone alone: class V with zone 3 gives 3A, 3B and 3. In
// 2022 the third letter joins in, so sector 4 with zone 2 gives 2A, 2 and 2C. Class E has no set
// but still yields the zone in the third key; sector 7 leaves the three keys empty.
TEST(GruposSocio, ClassificationRule) {
    flight::SocioGrupos s;
    s.zonas = u"7"_s;
    s.sets[0] = {u"A"_s, u"B"_s, u"C"_s};
    s.sets[1] = {u"F"_s, u"G"_s, u"H"_s};
    s.sets[2] = {u"X"_s, u"Y"_s, u"Z"_s};
    s.sets[3] = {u"A"_s, u""_s, u"C"_s};
    struct {
        const char* nombre;
        int ano;
        // conasofe decides whose zone zczs S means: with A the member's own 7, with N still the
        // club's 3.
        QString conasofe, mcampto, nsector, zczs;
        bool miembro;
        std::optional<QString> zonaClub;
        // The last row sets a fourth value, the mark for a grupos without value. The non-member
        // row leaves it at its default, although its keys are empty too.
        Grupos esperado;
    } const casos[] = {
        {"2016 class V",
         2016,
         u"N"_s,
         u"V"_s,
         u""_s,
         u"N"_s,
         true,
         u"3"_s,
         {u"3A"_s, u"3B"_s, u"3"_s}},
        {"2016 class E: zone alone in grupos",
         2016,
         u"N"_s,
         u"E"_s,
         u""_s,
         u"N"_s,
         true,
         u"3"_s,
         {u""_s, u""_s, u"3"_s}},
        {"2016 class F",
         2016,
         u"N"_s,
         u"F"_s,
         u""_s,
         u"N"_s,
         true,
         u"3"_s,
         {u"3F"_s, u"3G"_s, u"3"_s}},
        {"2016 class C takes set 3",
         2016,
         u"N"_s,
         u"C"_s,
         u""_s,
         u"N"_s,
         true,
         u"3"_s,
         {u"3X"_s, u"3Y"_s, u"3"_s}},
        {"2022 sector 4",
         2022,
         u"N"_s,
         u"V"_s,
         u"4"_s,
         u"N"_s,
         true,
         u"2"_s,
         {u"2A"_s, u"2"_s, u"2C"_s}},
        {"2022 sector 7", 2022, u"N"_s, u"V"_s, u"7"_s, u"N"_s, true, u"2"_s, {}},
        {"zczs S, regional race: own zone",
         2016,
         u"A"_s,
         u"V"_s,
         u""_s,
         u"S"_s,
         true,
         u"3"_s,
         {u"7A"_s, u"7B"_s, u"7"_s}},
        {"zczs S, national race: club zone",
         2016,
         u"N"_s,
         u"V"_s,
         u""_s,
         u"S"_s,
         true,
         u"3"_s,
         {u"3A"_s, u"3B"_s, u"3"_s}},
        {"not a member", 2016, u"N"_s, u"V"_s, u""_s, u"N"_s, false, u"3"_s, {}},
        {"no zone: grupos without value",
         2016,
         u"N"_s,
         u"V"_s,
         u""_s,
         u"N"_s,
         true,
         u""_s,
         {u"A"_s, u"B"_s, u""_s, true}},
    };
    for (const auto& c : casos) {
        flight::EntradaGrupos e;
        e.ano = c.ano;
        e.conasofe = c.conasofe;
        e.mcampto = c.mcampto;
        e.nsector = c.nsector;
        e.zczs = c.zczs;
        e.socio = c.miembro ? &s : nullptr;
        e.zonaClub = c.zonaClub;
        EXPECT_EQ(flight::CalcularGruposSocio(flight::ReglaGrupos::Clasificacion, e), c.esperado)
            << c.nombre;
    }
}

} // namespace

// Fills n for the kinds N and NX or r for kind A and leaves the other key empty. The 2016 rows
// read set 1 even with sector 3. In 2017 kind A goes by sector while N still reads set 1, and in
// the rows from 2019 on both go by sector. So N with sector 3 gives 3A in 2016 and 3GN in 2019.
TEST(GruposSocio, AutomaticClassificationRuleGivesOneKeyByKindSeasonAndSector) {
    flight::SocioGrupos s = socio();
    s.sets[2] = {u"GN"_s, u"GR"_s, u"GS"_s};
    s.sets[4] = {u"5N"_s, u"5R"_s, u"5S"_s};
    struct {
        const char* nombre;
        int ano;
        // Here zczs S with kind N takes the member's own zone and gives 7F, unlike in the
        // classification rule; the longer kind NX takes the club's zone.
        QString conasofe, nsector, zczs;
        bool miembro;
        std::optional<QString> zonaClub;
        const char* n;
        const char* r;
    } const casos[] = {
        {"N 2016 grupon, club zone", 2016, u"N"_s, u"3"_s, u"N"_s, true, u"3"_s, "3A", ""},
        {"A 2016 grupor", 2016, u"A"_s, u"3"_s, u"N"_s, true, u"3"_s, "", "3"},
        {"N 2017 still grupon", 2017, u"N"_s, u"3"_s, u""_s, true, u"3"_s, "3A", ""},
        {"A 2017 by sector", 2017, u"A"_s, u"3"_s, u"N"_s, true, u"3"_s, "", "3GR"},
        {"N 2019 sector 3", 2019, u"N"_s, u"3"_s, u"N"_s, true, u"3"_s, "3GN", ""},
        {"N 2019 sector 0: zone alone", 2019, u"N"_s, u"0"_s, u"N"_s, true, u"3"_s, "3", ""},
        {"A 2020 sector 5", 2020, u"A"_s, u"5"_s, u"N"_s, true, u"3"_s, "", "35R"},
        {"N 2022 by sector", 2022, u"N"_s, u"2"_s, u"N"_s, true, u"3"_s, "3F", ""},
        {"N 2022 empty sector is 1", 2022, u"N"_s, u""_s, u"N"_s, true, u"3"_s, "3A", ""},
        {"zczs S in a national race: own zone", 2019, u"N"_s, u"2"_s, u"S"_s, true, u"3"_s, "7F",
         ""},
        {"zczs S, a longer kind: club zone", 2016, u"NX"_s, u"1"_s, u"S"_s, true, u"3"_s, "3A", ""},
        {"no club: no zone", 2016, u"N"_s, u"1"_s, u"N"_s, true, std::nullopt, "A", ""},
        {"no member: the zone alone", 2016, u"N"_s, u"1"_s, u"N"_s, false, u"3"_s, "3", ""},
        {"no member, own zone: empty", 2016, u"A"_s, u"1"_s, u"S"_s, false, u"3"_s, "", ""},
    };
    for (const auto& c : casos) {
        flight::EntradaGrupos e;
        e.ano = c.ano;
        e.conasofe = c.conasofe;
        e.nsector = c.nsector;
        e.zczs = c.zczs;
        // Without a member there are no letters, but the club's zone 3 remains. Where zczs S asks
        // for the member's own zone, the key is empty.
        e.socio = c.miembro ? &s : nullptr;
        e.zonaClub = c.zonaClub;
        const Grupos g = flight::CalcularGruposSocio(flight::ReglaGrupos::GenerarClasifg, e);
        EXPECT_EQ(g.n, QString::fromUtf8(c.n)) << c.nombre;
        EXPECT_EQ(g.r, QString::fromUtf8(c.r)) << c.nombre;
    }
}
