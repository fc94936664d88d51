#include "masterdata/pigeons/QuitarCeros.h"
#include "tests/masterdata/pigeons/Censo.h"

using namespace Qt::StringLiterals;
using namespace pigeons;

namespace {

class QuitarCerosTest : public CensoTest {};

TEST_F(QuitarCerosTest, RewritesRingsAndLicencesInBothTablesAndLeavesTakenRings) {
    socio(u"00456"_s, u"Eva"_s, u"C1"_s);
    paloma(u"24-007"_s, u"00123"_s);
    paloma(u" 24-05 "_s, u" 123"_s);
    paloma(u"24/7"_s, u"A12"_s);
    paloma(u"24-0030"_s, u"00456"_s);
    paloma(u"24-30"_s, QString());
    paloma(u"24-01-23"_s, u"123"_s);
    concurso(u"1"_s, u"24-007"_s, u"00123"_s);
    concurso(u"1"_s, u"24-05"_s, u"00456"_s);
    concurso(u"2"_s, u"24-0030"_s, u"5"_s);
    concurso(u"3"_s, u"24-0005"_s, u"5"_s);
    concurso(u"3"_s, u"24-5"_s, u"6"_s);

    const ResultadoCeros r = quitarCeros(pal());
    EXPECT_EQ(ordenados(valores(u"select panilla & '|' & psocio from paloma"_s)),
              ordenados({u"24/7|A12"_s, u"24-01-23|123"_s, u"24-0030|00456"_s, u"24-30|"_s,
                         u"24-5|123"_s, u"24-7|123"_s}));
    EXPECT_EQ(ordenados(valores(u"select codigo & '|' & anilla & '|' & socio from coldeta"_s)),
              ordenados({u"1|24-5|00456"_s, u"1|24-7|123"_s, u"2|24-0030|5"_s, u"3|24-0005|5"_s,
                         u"3|24-5|6"_s}));
    EXPECT_EQ(r.sinCambiar, (QStringList{u"24-0005"_s, u"24-0030"_s}));

    // A second run finds nothing to change.
    const ResultadoCeros otra = quitarCeros(pal());
    EXPECT_EQ(otra.anillasCenso + otra.anillasConcursos, 0);
}

TEST_F(QuitarCerosTest, AnEmptyCensusStillRunsTheRaceRows) {
    concurso(u"1"_s, u"24-007"_s, u"0012"_s);
    const ResultadoCeros r = quitarCeros(pal());
    EXPECT_EQ(r.anillasConcursos, 1);
    EXPECT_EQ(valores(u"select anilla & '|' & socio from coldeta"_s), QStringList{u"24-7|12"_s});
}

} // namespace
