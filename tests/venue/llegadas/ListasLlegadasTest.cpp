#include "venue/llegadas/ListasLlegadas.h"

#include "tests/venue/llegadas/LlegadasFixture.h"

using namespace Qt::StringLiterals;
using colombodromo::ListarPalomasSocio;
using colombodromo::ListarSociosConcurso;

namespace {

class ListasLlegadas : public LlegadasTest {
protected:
    QStringList etiquetas(const QString& codigo, const QString& club = u"0001"_s) {
        QStringList r;
        for (const llegadas::LineaSocio& l : ListarSociosConcurso(informe(), pal(), codigo, club)) {
            EXPECT_EQ(l.columnas.size(), 11);
            EXPECT_EQ(l.columnas.value(0), l.licencia);
            r << l.licencia + u'=' + l.columnas.value(3);
        }
        return r;
    }
};

// Three members in the numeric order of their licences; 30 is a member of
// another club: "*", no name and no conditions, and his rows still list.
// Palenv counts the member's rows of every race.
TEST_F(ListasLlegadas, MembersInLicenceOrderWithTheirCounts) {
    socio(u"5"_s, u"045"_s, u"V"_s, 1, 2);
    socio(u"12"_s, u"046"_s, u"V"_s, 1, 2);
    socio(u"30"_s, u"047"_s, u"V"_s, 1, 2, u"0002"_s);
    llegada(u"N1"_s, u"12"_s, u"26-1"_s);
    llegada(u"N1"_s, u"5"_s, u"26-2"_s, {{u"desviacion1"_s, 3.0}});
    llegada(u"N1"_s, u"30"_s, u"26-3"_s);
    llegada(u"N1"_s, u"12"_s, u"26-4"_s, {{u"comprobacion"_s, u" "_s}, {u"dia"_s, u" "_s}});
    llegada(u"S1"_s, u"12"_s, u"26-5"_s);
    llegada(u"N1"_s, u"5"_s, u"26-6"_s);

    const QList<llegadas::LineaSocio> socios =
        ListarSociosConcurso(informe(), pal(), u"N1"_s, u"0001"_s);
    ASSERT_EQ(socios.size(), 3);
    EXPECT_EQ(socios[0].columnas,
              (QStringList{u"5"_s, u"Socio 5"_s, u"3"_s, u"2"_s, u"10"_s, u"400000"_s, u"10:00"_s,
                           u"48:00"_s, u"1000,50"_s, u"2000,00"_s, u"30"_s}));
    EXPECT_EQ(socios[1].columnas.mid(0, 4),
              (QStringList{u"12"_s, u"Socio 12"_s, QString(), u"3"_s}));
    EXPECT_EQ(socios[2].columnas.mid(0, 4), (QStringList{u"*30"_s, QString(), QString(), u"1"_s}));
    EXPECT_EQ(socios[2].columnas.mid(6, 2), (QStringList{QString(), QString()}));

    const QList<QStringList> doce = ListarPalomasSocio(informe(), u"n1"_s, u" 12 "_s);
    ASSERT_EQ(doce.size(), 2);
    EXPECT_EQ(doce[0], (QStringList{u"1"_s, QString(), u"26-1"_s, u"15:30:30"_s, u"1"_s, QString(),
                                    QString(), QString(), u"510,50"_s, u"783,5455"_s,
                                    u"CHIP-26-1"_s, u"12"_s}));
    EXPECT_EQ(doce[1].mid(0, 5), (QStringList{u"2"_s, QString(), u"26-4"_s, u" "_s, u" "_s}));
    const QList<QStringList> otro = ListarPalomasSocio(informe(), u"N1"_s, socios[2].licencia);
    ASSERT_EQ(otro.size(), 1);
    EXPECT_EQ(otro[0].mid(0, 3), (QStringList{u"1"_s, QString(), u"26-3"_s}));
}

// Licences of the same numeric value come interleaved: one line per run,
// each with the licence's whole count; the comparison is exact.
TEST_F(ListasLlegadas, InterleavedLetterLicencesGiveALinePerRun) {
    socio(u"T5"_s, u"045"_s, u"V"_s, 1, 2);
    llegada(u"N1"_s, u"T5"_s, u"26-1"_s);
    llegada(u"N1"_s, u"T7"_s, u"26-2"_s);
    llegada(u"N1"_s, u"T5"_s, u"26-3"_s);
    llegada(u"N1"_s, u"t5"_s, u"26-4"_s);
    llegada(u"N1"_s, u"3"_s, u"26-5"_s);
    EXPECT_EQ(etiquetas(u"N1"_s),
              (QStringList{u"T5=3"_s, u"*T7=1"_s, u"T5=3"_s, u"t5=3"_s, u"*3=1"_s}));
}

// No member of the club box's club, an empty club box, a race without rows.
TEST_F(ListasLlegadas, ClubAndRaceWithoutRows) {
    socio(u"5"_s, u"045"_s, u"V"_s, 1, 2);
    llegada(u"N1"_s, u"5"_s, u"26-1"_s);
    EXPECT_EQ(etiquetas(u"N1"_s, u"0002"_s), QStringList{u"*5=1"_s});
    EXPECT_EQ(etiquetas(u"N1"_s, QString()), QStringList{u"*5=1"_s});
    EXPECT_TRUE(etiquetas(u"X9"_s).isEmpty());
    EXPECT_TRUE(ListarPalomasSocio(informe(), u"X9"_s, u"5"_s).isEmpty());
    EXPECT_EQ(colombodromo::licenciaDeEtiqueta(u" *T5 "_s), u"T5"_s);
}

} // namespace
