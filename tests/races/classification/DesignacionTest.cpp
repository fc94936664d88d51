/*
 * Checks the designation rules as one table, without a database. For each case marcas asks
 * designar about positions 1 to 3 of a member and joins the answers into one short text per field,
 * which the loop compares with the expected Marcas. The answer depends on the caller variant, the
 * parameters, the race and the position, so a rule can be read straight from its row.
 */
#include "races/classification/Designacion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using clasificacion::Designado;
using clasificacion::Variante;

namespace {

// Only rpe and nr are 1, the other quotas are 2. A mark that stops after the first position
// therefore points to one of those two, and a mark on all three, as in the 2009 cases, means that
// none of these quotas applied.
clasificacion::Parametros parametros(int ano, bool club = false, const QString& tcampto = {}) {
    clasificacion::Parametros p;
    p.ano = ano;
    p.club = club;
    p.confdesE = u"D"_s;
    p.tcampto = tcampto;
    p.cupos.nv = 2;
    p.cupos.npa = 2;
    p.cupos.np = 2;
    p.cupos.rv = 2;
    p.cupos.rpa = 2;
    p.cupos.rpe = 1;
    p.cupos.rp = 2;
    p.cupos.nr = 1;
    return p;
}

// The marks of a member's pigeons at positions 1 to 3, as one text per field
// ("D D  " style: the value of each position, "-" where left as it was).
struct Marcas {
    QString desid, desip, desir, macom, orsoc;
};

Marcas marcas(Variante v, const clasificacion::Parametros& p, const clasificacion::Carrera& c) {
    Marcas m;
    // Absent and empty must stay apart: an absent value leaves the field alone and shows as "-",
    // an empty one overwrites it and shows as "_". A blank is a third answer and is kept as it is.
    auto pon = [](QString& a, const std::optional<QString>& x) {
        a += x ? (x->isEmpty() ? u"_"_s : *x) : u"-"_s;
    };
    for (int k = 1; k <= 3; ++k) {
        const Designado d = clasificacion::designar(v, p, c, k);
        pon(m.desid, d.desid);
        pon(m.desip, d.desip);
        pon(m.desir, d.desir);
        pon(m.macom, d.macom);
        // Positions have one digit here, so each takes one character and the texts line up with
        // the other fields.
        m.orsoc += d.orsoc ? QString::number(*d.orsoc) : u"-"_s;
    }
    return m;
}

// For the season variant tcampto chooses the branch: P takes the full one, N the short one, which
// gives no orsoc. A club installation gets blanks or empty marks from two of the callers, while
// the window leaves every field untouched.
TEST(Designacion, RulesByCallerInstallationSeasonAndKind) {
    struct {
        const char* nombre;
        Variante v;
        clasificacion::Parametros p;
        // Kind, age and class in this order: N, A, V is a national speed race for adults.
        clasificacion::Carrera c;
        // Read each text by position: "DD " is D for the first two and a blank written for the
        // third. "R  " and "R__" are different results, because the window writes empty where
        // Concurso1 writes blanks.
        Marcas esperado;
    } const casos[] = {
        {"club: blanks, numbers, no young-bird mark",
         Variante::Concurso1,
         parametros(2016, true),
         {u"S"_s, u"J"_s, u"V"_s},
         {u"   "_s, u"---"_s, u"   "_s, u"---"_s, u"123"_s}},
        {"national speed counts, cup for adults",
         Variante::Concurso1,
         parametros(2016),
         {u"N"_s, u"A"_s, u"V"_s},
         {u"DD "_s, u"   "_s, u"R  "_s, u"___"_s, u"123"_s}},
        {"2009: three per member in N, F, A",
         Variante::Concurso1,
         parametros(2009),
         {u"F"_s, u"A"_s, u"V"_s},
         {u"DDD"_s, u"---"_s, u"   "_s, u"___"_s, u"123"_s}},
        {"2009: other kinds blank",
         Variante::Concurso1,
         parametros(2009),
         {u"R"_s, u"A"_s, u"V"_s},
         {u"   "_s, u"---"_s, u"   "_s, u"---"_s, u"123"_s}},
        {"2013: year birds not designated",
         Variante::Concurso1,
         parametros(2013),
         {u"N"_s, u"P"_s, u"E"_s},
         {u"---"_s, u"   "_s, u"   "_s, u"___"_s, u"123"_s}},
        {"2014: year birds by npa",
         Variante::Concurso1,
         parametros(2014),
         {u"N"_s, u"P"_s, u"E"_s},
         {u"---"_s, u"PP "_s, u"   "_s, u"___"_s, u"123"_s}},
        {"national class C leaves desid",
         Variante::Concurso1,
         parametros(2016),
         {u"N"_s, u"J"_s, u"C"_s},
         {u"---"_s, u"PP "_s, u"   "_s, u"___"_s, u"123"_s}},
        {"regional class C by rpe",
         Variante::Concurso1,
         parametros(2016),
         {u"A"_s, u"J"_s, u"C"_s},
         {u"D  "_s, u"PP "_s, u"   "_s, u"___"_s, u"123"_s}},
        {"window, club installation: nothing",
         Variante::DatosConcur,
         parametros(2016, true),
         {u"N"_s, u"A"_s, u"V"_s},
         {u"---"_s, u"---"_s, u"---"_s, u"---"_s, u"---"_s}},
        {"window: class P leaves desid; year birds in 2012; cup empty",
         Variante::DatosConcur,
         parametros(2012),
         {u"N"_s, u"P"_s, u"P"_s},
         {u"---"_s, u"PP "_s, u"___"_s, u"___"_s, u"123"_s}},
        {"window: cup R then empty",
         Variante::DatosConcur,
         parametros(2016),
         {u"N"_s, u"A"_s, u"V"_s},
         {u"DD "_s, u"   "_s, u"R__"_s, u"___"_s, u"123"_s}},
        {"season, club installation",
         Variante::Reclasificacion,
         parametros(2016, true),
         {u"S"_s, u"A"_s, u"V"_s},
         {u"   "_s, u"___"_s, u"___"_s, u"___"_s, u"123"_s}},
        {"season, full branch 2009: R designates, A does not",
         Variante::Reclasificacion,
         parametros(2009, false, u"P"_s),
         {u"R"_s, u"A"_s, u"V"_s},
         {u"DDD"_s, u"---"_s, u"   "_s, u"---"_s, u"123"_s}},
        {"season, full branch 2009, kind A",
         Variante::Reclasificacion,
         parametros(2009, false, u"P"_s),
         {u"A"_s, u"A"_s, u"V"_s},
         {u"   "_s, u"   "_s, u"   "_s, u"___"_s, u"123"_s}},
        {"season, full branch 2015: class P and year birds",
         Variante::Reclasificacion,
         parametros(2015, false, u"P"_s),
         {u"N"_s, u"P"_s, u"P"_s},
         {u"---"_s, u"   "_s, u"   "_s, u"___"_s, u"123"_s}},
        {"season, short branch: cup whatever the age, no orsoc",
         Variante::Reclasificacion,
         parametros(2015, false, u"N"_s),
         {u"N"_s, u"J"_s, u"V"_s},
         {u"DD "_s, u"PP "_s, u"R  "_s, u"___"_s, u"---"_s}},
        {"season, short branch: regional desid untouched",
         Variante::Reclasificacion,
         parametros(2015, false, u"N"_s),
         {u"A"_s, u"J"_s, u"V"_s},
         {u"---"_s, u"PP "_s, u"   "_s, u"___"_s, u"---"_s}},
    };
    // A failed comparison does not end the loop, so one run reports each broken rule under its
    // case name.
    for (const auto& c : casos) {
        const Marcas m = marcas(c.v, c.p, c.c);
        EXPECT_EQ(m.desid, c.esperado.desid) << c.nombre;
        EXPECT_EQ(m.desip, c.esperado.desip) << c.nombre;
        EXPECT_EQ(m.desir, c.esperado.desir) << c.nombre;
        EXPECT_EQ(m.macom, c.esperado.macom) << c.nombre;
        EXPECT_EQ(m.orsoc, c.esperado.orsoc) << c.nombre;
    }
}

} // namespace
