/*
 * Checks the two lists made from staged arrivals, the members of a race and the pigeons of one
 * member, and the table class that stages them. Rows are put into coldeta directly, so the lists
 * are tested without reading a clock file. The staging table is then tested by itself, through its
 * own add, lookup and emptying.
 */
#include "clocks/arrivals/ListasImportacion.h"
#include "clocks/arrivals/TablaImportacion.h"

#include "tests/clocks/arrivals/ImportacionFixture.h"

using namespace Qt::StringLiterals;

namespace {

class ListasImportacion : public ImportacionTest {
protected:
    // Race, member and ring vary, and the rest is constant. Several numbers are stored as text
    // with a decimal comma and more or fewer decimals than the lists show: "105,5" must come out
    // as "105,50" and "2843,60189" as "2843,6019".
    void fila(const QString& codigo, const QString& socio, const QString& anilla) {
        staged({{u"codigo"_s, codigo},
                {u"socio"_s, socio},
                {u"anilla"_s, anilla},
                {u"comprobacion"_s, u"09:15:30"_s},
                {u"dia"_s, u"1"_s},
                {u"club"_s, u"0001"_s},
                {u"distancia"_s, 300000.0},
                {u"palenv"_s, 3},
                {u"palreg"_s, 10},
                {u"ordenadas"_s, u"301000"_s},
                {u"abcisas"_s, u"2000,5"_s},
                {u"huso"_s, u"30"_s},
                {u"tireal"_s, u"105,5"_s},
                {u"velocidad"_s, u"2843,60189"_s},
                {u"carre"_s, u"05"_s}});
    }
};

// Three rows of licence 12 and two of licence 5: 5 is listed first.
TEST_F(ListasImportacion, MembersInTheNumericOrderOfTheirLicences) {
    // The member's own abscissa is 2000 while the staged rows carry "2000,5". The expected 2000,50
    // therefore shows that the list takes the staged coordinate.
    socio(u"5"_s, u"045"_s, u"V"_s, 301000, 2000);
    fila(u"N1"_s, u"12"_s, u"15-1"_s);
    fila(u"N1"_s, u"5"_s, u"15-2"_s);
    fila(u"N1"_s, u"12"_s, u"15-3"_s);
    // A row of the other race: member 7 must not appear in the list of N1.
    fila(u"S1"_s, u"7"_s, u"15-4"_s);
    fila(u"N1"_s, u"12"_s, u"15-5"_s);
    fila(u"N1"_s, u"5"_s, u"15-6"_s);

    const QList<llegadas::LineaSocio> socios =
        llegadas::sociosImportacion(informe(), pal(), u"N1"_s);
    // Five rows of N1 fold into two members. Compared as text "12" would come before "5", so the
    // order checked below needs a numeric comparison.
    ASSERT_EQ(socios.size(), 2);
    EXPECT_EQ(socios[0].licencia, u"5"_s);
    EXPECT_EQ(socios[0].columnas,
              (QStringList{u"5"_s, u"Socio 5"_s, u""_s, u"3"_s, u"10"_s, u"300000"_s, u"10:00"_s,
                           u"48:00"_s, u"301000,00"_s, u"2000,50"_s, u"30"_s, u"0001"_s}));
    // Licence 12 is no member's: no name and no club conditions.
    EXPECT_EQ(socios[1].licencia, u"12"_s);
    EXPECT_EQ(socios[1].columnas.mid(1, 1), QStringList{QString()});
    EXPECT_EQ(socios[1].columnas.mid(6, 2), (QStringList{QString(), QString()}));

    // The race is asked for in lower case although it is stored as "N1": the code matches in
    // either case.
    const QList<QStringList> palomas = llegadas::palomasImportacion(informe(), u"n1"_s, u"12"_s);
    ASSERT_EQ(palomas.size(), 3);
    EXPECT_EQ(palomas[0], (QStringList{u"1"_s, u""_s, u"15-1"_s, u"09:15:30"_s, u"1"_s, u""_s,
                                       u""_s, u""_s, u"105,50"_s, u"2843,6019"_s, u""_s, u"05"_s}));
    // The first column counts the pigeons listed, not the rows stored: 15-3 is the third row
    // staged and the second of this member.
    EXPECT_EQ(palomas[1].mid(0, 3), (QStringList{u"2"_s, u""_s, u"15-3"_s}));
    EXPECT_EQ(palomas[2].mid(0, 3), (QStringList{u"3"_s, u""_s, u"15-5"_s}));
    EXPECT_TRUE(llegadas::sociosImportacion(informe(), pal(), u"X9"_s).isEmpty());
}

// The first row of a race, member and ring stays; emptying leaves nothing.
TEST_F(ListasImportacion, StagingTableKeepsOneRowPerRaceMemberAndRing) {
    llegadas::TablaImportacion t(informe());
    llegadas::FilaImportacion f;
    f.codigo = u"N1"_s;
    f.socio = u"100"_s;
    f.anilla = u"15-47"_s;
    EXPECT_FALSE(t.existe(u"N1"_s, u"100"_s, u"15-47"_s));
    t.anadir(f);
    // The lookup ignores the letter case of the race code. The two checks after it change one part
    // of the key each, the ring and then the race, and neither may match.
    EXPECT_TRUE(t.existe(u"n1"_s, u"100"_s, u"15-47"_s));
    EXPECT_FALSE(t.existe(u"N1"_s, u"100"_s, u"15-48"_s));
    EXPECT_FALSE(t.existe(u"S1"_s, u"100"_s, u"15-47"_s));
    t.vaciar();
    EXPECT_TRUE(filas(u"codigo"_s).isEmpty());
}

} // namespace
