#include "championships/actualizacion/Designacion.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace campeonatos::actualizacion;

namespace {

// One row's marks as five characters: desid, desip, desir, macom, Norva;
// "-" not written, "_" one blank, "e" the empty text, else the letter.
QString marcas(const Marcas& m) {
    QString r;
    for (const auto* c : {&m.desid, &m.desip, &m.desir, &m.macom, &m.norva}) {
        r += !*c ? u"-"_s : *c == u" "_s ? u"_"_s : (*c)->isEmpty() ? u"e"_s : **c;
    }
    return r;
}

struct Caso {
    const char* que;
    TablaDesignacion tabla;
    CarreraDesignada carrera;
    std::function<void(clasificacion::Cupos&)> cupos;
    std::vector<std::optional<QString>> socios;
    std::vector<const char16_t*> esperado;
};

template <size_t N> void comprobar(const Caso (&casos)[N]) {
    for (const Caso& c : casos) {
        clasificacion::Cupos cupos;
        if (c.cupos) {
            c.cupos(cupos);
        }
        QStringList r;
        for (const Marcas& m : designar(c.tabla, c.carrera, cupos, u"X"_s, c.socios)) {
            r << marcas(m);
        }
        QStringList esperado;
        for (const char16_t* e : c.esperado) {
            esperado << QString::fromUtf16(e);
        }
        EXPECT_EQ(r, esperado) << c.que;
    }
}

const std::optional<QString> k1 = u"1"_s, k2 = u"2"_s, kSin;
const auto kSociales = TablaDesignacion::PeninsularSociales;

TEST(DesignacionCampeonato, PeninsularWithSocialRegionalRaces) {
    const Caso casos[] = {
        {"national speed: the member's five fastest, the next member from 1",
         kSociales,
         {u"N"_s, u"A"_s, u"V"_s},
         [](auto& c) { c.nv = 5; },
         {k1, k1, k1, k1, k1, k1, k1, k2},
         {u"X-_ee", u"X-_ee", u"X-_ee", u"X-_ee", u"X-_ee", u"_-_ee", u"_-_ee", u"X-_ee"}},
        {"a count of 0 marks none",
         kSociales,
         {u"N"_s, u"A"_s, u"V"_s},
         {},
         {k1, k1},
         {u"_-_ee", u"_-_ee"}},
        {"adults of class M follow nm, desip kept",
         kSociales,
         {u"N"_s, u"A"_s, u"M"_s},
         [](auto& c) { c.nm = 1; },
         {k1, k1},
         {u"X-_ee", u"_-_ee"}},
        {"young birds of class V: the age block replaces the class block",
         kSociales,
         {u"N"_s, u"J"_s, u"V"_s},
         [](auto& c) {
             c.nv = 5;
             c.np = 1;
         },
         {k1, k1},
         {u"DP_ee", u"___ee"}},
        {"birds of the year follow npa",
         kSociales,
         {u"N"_s, u"P"_s, u"P"_s},
         [](auto& c) { c.npa = 2; },
         {k1, k1, k1},
         {u"DP_ee", u"DP_ee", u"___ee"}},
        {"social race of class F follows rf",
         kSociales,
         {u"S"_s, u"A"_s, u"F"_s},
         [](auto& c) { c.rf = 1; },
         {k1, k1},
         {u"X-_--", u"_-_--"}},
        {"social young birds follow rp",
         kSociales,
         {u"S"_s, u"J"_s, u"F"_s},
         [](auto& c) {
             c.rf = 5;
             c.rp = 1;
         },
         {k1, k1},
         {u"DP_--", u"___--"}},
        {"kind A: only macom, Norva and desir",
         kSociales,
         {u"A"_s, u"A"_s, u"V"_s},
         [](auto& c) { c.rv = 5; },
         {k1},
         {u"--_ee"}},
        {"kind D: only desir", kSociales, {u"D"_s, u"A"_s, u"V"_s}, {}, {k1}, {u"--_--"}},
        {"a class with a trailing blank in a national race",
         kSociales,
         {u"N"_s, u"A"_s, u"V "_s},
         [](auto& c) { c.nv = 1; },
         {k1},
         {u"X-_ee"}},
        {"a class with a trailing blank in a social race",
         kSociales,
         {u"S"_s, u"A"_s, u"V "_s},
         [](auto& c) { c.rv = 1; },
         {k1},
         {u"--_--"}},
        {"lower-case letters match no block",
         kSociales,
         {u"n"_s, u"j"_s, u"v"_s},
         [](auto& c) {
             c.nv = 5;
             c.np = 5;
         },
         {k1},
         {u"--_--"}},
        {"the national cup: the three fastest",
         kSociales,
         {u"N"_s, u"A"_s, u"E"_s},
         [](auto& c) { c.nr = 3; },
         {k1, k1, k1, k1},
         {u"--Ree", u"--Ree", u"--Ree", u"--_ee"}},
        {"no cup outside national races",
         kSociales,
         {u"S"_s, u"A"_s, u"E"_s},
         [](auto& c) { c.nr = 3; },
         {k1},
         {u"--_--"}},
        {"rows without member are a turn each",
         kSociales,
         {u"N"_s, u"A"_s, u"V"_s},
         [](auto& c) { c.nv = 1; },
         {kSin, kSin, k1},
         {u"X-_ee", u"X-_ee", u"X-_ee"}},
    };
    comprobar(casos);
}

TEST(DesignacionCampeonato, TheTableGoesByTheChampionshipTypeThenTheRegionalRaces) {
    const struct {
        QString tcampto, clase;
        TablaDesignacion tabla;
    } casos[] = {
        {u"Peninsular"_s, u"S"_s, TablaDesignacion::PeninsularSociales},
        {u"Peninsular"_s, u"a"_s, TablaDesignacion::PeninsularSociales},
        {u"Peninsular"_s, u""_s, TablaDesignacion::PeninsularSociales},
        {u"Peninsular"_s, u"A"_s, TablaDesignacion::PeninsularRegionales},
        {u"peninsular"_s, u"A"_s, TablaDesignacion::Insular},
        {u"Insular"_s, u"S"_s, TablaDesignacion::Insular},
        {u""_s, u"A"_s, TablaDesignacion::Insular},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(tablaDesignacion(c.tcampto, c.clase), c.tabla)
            << c.tcampto.toStdString() << " " << c.clase.toStdString();
    }
}

const auto kRegionales = TablaDesignacion::PeninsularRegionales;
const auto kInsular = TablaDesignacion::Insular;
const auto k2010 = TablaDesignacion::De2010a2013;
const auto k2009 = TablaDesignacion::Antes2009;

TEST(DesignacionCampeonato, PeninsularWithRegionalRaces) {
    const Caso casos[] = {
        {"regional young birds: the age block replaces the class block",
         kRegionales,
         {u"A"_s, u"J"_s, u"V"_s},
         [](auto& c) {
             c.rv = 10;
             c.rp = 3;
         },
         {k1, k1, k1, k1, k1},
         {u"DP_ee", u"DP_ee", u"DP_ee", u"___ee", u"___ee"}},
        {"regional class C follows rpe; the cup in national races only",
         kRegionales,
         {u"A"_s, u"A"_s, u"C"_s},
         [](auto& c) { c.nr = 2; },
         {k1, k1},
         {u"_-_ee", u"_-_ee"}},
        {"national class P follows npa, its young-bird mark too",
         kRegionales,
         {u"N"_s, u"P"_s, u"P"_s},
         [](auto& c) {
             c.npa = 1;
             c.nr = 2;
         },
         {k1, k1, k1},
         {u"XPRee", u"__Ree", u"___ee"}},
        {"the regional class as stored",
         kRegionales,
         {u"R"_s, u"A"_s, u"G "_s},
         [](auto& c) { c.rgf = 3; },
         {k1},
         {u"--_--"}},
        {"a social race: only the cup mark",
         kRegionales,
         {u"S"_s, u"J"_s, u"V"_s},
         [](auto& c) { c.rv = 3; },
         {k1},
         {u"--_--"}},
    };
    comprobar(casos);
}

TEST(DesignacionCampeonato, Insular) {
    const Caso casos[] = {
        {"national long distance: the five fastest",
         kInsular,
         {u"N"_s, u"A"_s, u"F"_s},
         [](auto& c) { c.nf = 5; },
         {k1, k1, k1, k1, k1, k1, k1},
         {u"X__ee", u"X__ee", u"X__ee", u"X__ee", u"X__ee", u"___ee", u"___ee"}},
        {"national young birds of class J: desid kept",
         kInsular,
         {u"N"_s, u"J"_s, u"J"_s},
         [](auto& c) {
             c.np = 1;
             c.nr = 1;
         },
         {k1, k1},
         {u"-PRee", u"-__ee"}},
        {"national adults: no young-bird mark",
         kInsular,
         {u"N"_s, u"A"_s, u"V"_s},
         [](auto& c) {
             c.nv = 1;
             c.np = 5;
         },
         {k1, k1},
         {u"X__ee", u"___ee"}},
        {"regional birds of the year follow rp",
         kInsular,
         {u"A"_s, u"P"_s, u"E"_s},
         [](auto& c) { c.rp = 1; },
         {k1, k1},
         {u"-P_ee", u"-__ee"}},
        {"rayon race of class G",
         kInsular,
         {u"R"_s, u"A"_s, u"G"_s},
         [](auto& c) { c.rgf = 1; },
         {k1, k1},
         {u"X-_--", u"_-_--"}},
        {"a social race: only the cup mark",
         kInsular,
         {u"S"_s, u"J"_s, u"F"_s},
         [](auto& c) { c.rf = 5; },
         {k1},
         {u"--_--"}},
        {"blanks around the class in a national race",
         kInsular,
         {u"N"_s, u"A"_s, u" F "_s},
         [](auto& c) { c.nf = 1; },
         {k1},
         {u"X__ee"}},
        {"blanks around the class in a regional race",
         kInsular,
         {u"A"_s, u"A"_s, u" F "_s},
         [](auto& c) { c.rf = 1; },
         {k1},
         {u"-__ee"}},
    };
    comprobar(casos);
}

TEST(DesignacionCampeonato, OlderSeasons) {
    const Caso casos[] = {
        {"before 2009: three general and cup marks in a national race",
         k2009,
         {u"N"_s, u"A"_s, u""_s},
         {},
         {k1, k1, k1, k1},
         {u"X_Ree", u"X_Ree", u"X_Ree", u"___ee"}},
        {"before 2009: five young-bird marks",
         k2009,
         {u"A"_s, u"J"_s, u""_s},
         {},
         {k1, k1, k1, k1, k1, k1},
         {u"XP_ee", u"XP_ee", u"XP_ee", u"_P_ee", u"_P_ee", u"___ee"}},
        {"before 2009: a social race blanks desid, keeps macom and Norva",
         k2009,
         {u"S"_s, u"A"_s, u"V"_s},
         {},
         {k1},
         {u"___--"}},
        {"2010-2013: a social race",
         k2010,
         {u"S"_s, u"J"_s, u"V"_s},
         [](auto& c) { c.rv = 3; },
         {k1},
         {u"--_--"}},
        {"2010-2013: a rayon race of class G",
         k2010,
         {u"R"_s, u"A"_s, u"G"_s},
         [](auto& c) { c.rgf = 3; },
         {k1, k1, k1, k1},
         {u"X-_--", u"X-_--", u"X-_--", u"_-_--"}},
        {"2010-2013: regional young birds of class F",
         k2010,
         {u"A"_s, u"J"_s, u"F"_s},
         [](auto& c) {
             c.rf = 3;
             c.rp = 1;
         },
         {k1, k1, k1, k1},
         {u"XP_ee", u"X__ee", u"X__ee", u"___ee"}},
    };
    comprobar(casos);
}

} // namespace
