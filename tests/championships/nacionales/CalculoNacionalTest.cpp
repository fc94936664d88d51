#include "championships/nacionales/Adultas.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

struct CasoClases {
    int ano;
    QString tipo, boton;
    QStringList clases;
    QString titulo;
};

TEST(Adultas, ClassesAndTitleFollowSeasonTypeAndButton) {
    const CasoClases casos[] = {
        {2016, u"I"_s, u"Command1"_s, {u"M"_s}, u"Campto Nacional Insular de Medio Fondo"_s},
        {2016, u"I"_s, u"Command4"_s, {u"F"_s}, u"Campto Nacional Insular de Fondo"_s},
        {2016, u""_s, u"Command34"_s, {u"V"_s}, u"Campto Nacional Insular de Velocidad"_s},
        {2016, u"P"_s, u"Command1"_s, {u"F"_s}, u"Nacional de Fondo"_s},
        {2016, u"P"_s, u"Command4"_s, {u"G"_s}, u"Nacional de Gran Fondo"_s},
        {2016, u"P"_s, u"Command34"_s, {u"V"_s, u"M"_s}, u"Nacional de Velocidad/MFondo"_s},
        {2016, u"P"_s, u"command1"_s, {}, u"CAMPEONATO DE ADULTAS"_s},
        {2012, u"I"_s, u"Command1"_s, {u"M"_s}, u"Campto Nacional Insular de Medio Fondo"_s},
        {2011, u"P"_s, u"Command9"_s, {}, u"CAMPEONATO DE ADULTAS"_s},
        {2010, u"P"_s, u"Command1"_s, {u"F"_s}, u"Nacional de Fondo"_s},
        {2010, u"I"_s, u"Command34"_s, {u"G"_s}, u"Nacional de Gran Fondo"_s},
        {2010, u"P"_s, u""_s, {u"G"_s}, u"Nacional de Gran Fondo"_s},
        {2008, u"P"_s, u"Command34"_s, {u"F"_s, u"G"_s}, u"CAMPEONATO DE ADULTAS"_s},
        {2003, u""_s, u""_s, {u"F"_s, u"G"_s}, u"CAMPEONATO DE ADULTAS"_s},
    };
    for (const CasoClases& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.ano).arg(c.tipo, c.boton).toStdString());
        EXPECT_EQ(clasesAdultas(c.ano, c.tipo, c.boton), c.clases);
        EXPECT_EQ(tituloAdultas(c.ano, c.tipo, c.boton), c.titulo);
    }
}

class CalculoNacional : public testenv::ProgramTest {
protected:
    void SetUp() override { campeonato_test::prepararCampeonato(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    ResultadoNacional calcular(const ReglasNacional& r) {
        return calcularNacional(pal(), campna(), r);
    }
    // The detail rows: licence, race, class, club, tandem, points, speed
    // points, reference, key, place, coefficient, distance, speed, year.
    QList<QVariantList> detalle() {
        QList<QVariantList> filas;
        db::Reader r = campna().read(
            u"select licencia, codigo, modalidad, club, tanden, puntos, puntosv, velo1, zinf, "
            u"puesto, coef, distancia, sumaveloc, ano from nadultas "
            u"order by licencia, codigo, puesto"_s);
        while (r.next()) {
            QVariantList f;
            for (int i = 0; i < r.fieldCount(); ++i) {
                f << r.value(i);
            }
            filas << f;
        }
        return filas;
    }
    QVariantList totales(const QString& licencia) {
        db::Reader r = campna().read(
            u"select puntos, coef, distancia, puntostv, zona, club, socio, nclub, tanden, ano "
            u"from nadulta1 where licencia = ?"_s,
            {licencia});
        QVariantList f;
        if (r.next()) {
            for (int i = 0; i < r.fieldCount(); ++i) {
                f << r.value(i);
            }
        }
        return f;
    }
    qint64 filas(const QString& tabla) {
        db::Reader r = campna().read(u"select count(*) from "_s + tabla);
        r.next();
        return static_cast<qint64>(r.number(0));
    }
};

TEST_F(CalculoNacional, FromTwentyFourteenEachResultScoresAgainstTheBestOfItsGroup) {
    // Peninsular Fondo of a season before the sectors: class F only; N01
    // is F, N02 is V (left out), A01 and S01 are not national.
    const ResultadoNacional res =
        calcular(reglasAdultas(GeneracionAdultas::Desde2014, 2016, u"P"_s, u"Command1"_s));
    const QList<QVariantList> d = detalle();
    ASSERT_EQ(d.size(), 5);
    // The member of zone 2, gruponF 3: key 23, best arrival 1250 (the
    // unarrived 1300 does not count); two F results, two rows.
    EXPECT_EQ(d[1], (QVariantList{u"1002"_s, u"N01"_s, u"F"_s, u"0002"_s, u"NO"_s, 1, 960.0, 1250.0,
                                  u"23"_s, 4, 0.2083, 512340.0, 1200.0, 2026}));
    EXPECT_EQ(d[2][6], 880.4);
    // The fastest arrival of a group scores 1000, whoever owns it; the
    // tandem flag is kept as the member has it.
    EXPECT_EQ(d[3][0], u"1003"_s);
    EXPECT_EQ(d[3][4], u"si"_s);
    EXPECT_EQ(d[3][6], 1000.0);
    // 1004's prized pigeon never arrived: it counts nowhere.
    EXPECT_EQ(d[4][0], u"1005"_s);
    EXPECT_EQ(d[0][8], u"12"_s);
    EXPECT_EQ(d[0][6], 1000.0);

    const QVariantList t = totales(u"1002"_s);
    EXPECT_EQ(t[0], 2);
    EXPECT_DOUBLE_EQ(t[1].toDouble(), 0.4583);
    EXPECT_EQ(t[2], 1024680.0);
    EXPECT_DOUBLE_EQ(t[3].toDouble(), 1840.4);
    EXPECT_EQ(t.mid(4, 5), (QVariantList{u"2"_s, u"0002"_s, u"BENITO DOS"_s, u"SUR"_s, u"NO"_s}));
    // The tandem is named by its tandem name, in capitals.
    EXPECT_EQ(totales(u"1003"_s)[6], u"PAREJA TRES"_s);
    EXPECT_EQ(res.seleccionados, 7);
    EXPECT_EQ(res.detalle, 5);
    EXPECT_EQ(res.totales, 4);
    EXPECT_EQ(res.sinReferencia, 0);
}

TEST_F(CalculoNacional,
       FromTwentyTwentyTwoTheSectorPicksTheGroupAndAResultWithoutReferenceScoresNaught) {
    // N01 has sector 3: gruponGF, key 22 for the member of zone 2, which no
    // arrival of the race carries.
    const ResultadoNacional res =
        calcular(reglasAdultas(GeneracionAdultas::Desde2014, 2026, u"P"_s, u"Command1"_s));
    const QList<QVariantList> d = detalle();
    ASSERT_EQ(d.size(), 5);
    EXPECT_EQ(d[1][8], u"22"_s);
    EXPECT_EQ(d[1][5], 1);
    EXPECT_EQ(d[1][6], 0.0);
    EXPECT_EQ(d[1][7], 0.0);
    EXPECT_EQ(res.sinReferencia, 5);
    EXPECT_EQ(res.ultimoSector, 3);
}

TEST_F(CalculoNacional, AResultOfANonMemberKeepsItsClubWithAnEmptyTandemFlag) {
    pal().execute(
        u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, grupon, "
        u"provi, coeficiente, distancia, veinte, nasofe, adujov, desid) values "
        u"('N01', '9999', '0001', '26-9', '10:09:00', 1000, '12', 9, 0.5, 400000, 'S', 'N', 'A', "
        u"'D'), ('N02', '9999', '0002', '26-9', '10:09:00', 1000, '12', 9, 0.5, 400000, 'S', "
        u"'N', 'A', 'D')"_s);
    // The member of club 0001 flew N01 for 0002.
    pal().execute(u"update coldeta set club = '0002' where socio = '1001' and codigo = 'N01'"_s);
    for (const GeneracionAdultas g : {GeneracionAdultas::Desde2014, GeneracionAdultas::Anterior}) {
        const bool desde2014 = g == GeneracionAdultas::Desde2014;
        SCOPED_TRACE(desde2014 ? "from 2014" : "before");
        calcular(reglasAdultas(g, 2016, u"P"_s, u"Command34"_s));
        const QList<QVariantList> d = detalle();
        ASSERT_EQ(d.size(), 3);
        // Not a member: the Club of his first result on every row.
        EXPECT_EQ(d.last().mid(0, 5),
                  (QVariantList{u"9999"_s, u"N02"_s, u"V"_s, u"0001"_s, u""_s}));
        EXPECT_EQ(totales(u"9999"_s).mid(4, 4),
                  (QVariantList{u"1"_s, u"0001"_s, u""_s, u"NORTE"_s}));
        // A member: his own club from 2014, before it his first result's.
        EXPECT_EQ(d[0].mid(0, 4),
                  (QVariantList{u"1001"_s, u"N02"_s, u"V"_s, desde2014 ? u"0001"_s : u"0002"_s}));
    }
}

TEST_F(CalculoNacional, BeforeTwentyFourteenTheWholeClassCountsForPointsOnly) {
    pal().execute(u"update concurso set mcampto = 'G' where cocodigo = 'N02'"_s);
    pal().execute(u"update club set cnombre = 'ABCDEFGHIJKLMNOPQRST' where ccodigo = '0002'"_s);
    pal().execute(u"update club set cnombre = 'ABCDEFGHIJKLMNOPQ' where ccodigo = '0001'"_s);
    calcular(reglasAdultas(GeneracionAdultas::Anterior, 2003, {}, {}));
    const QList<QVariantList> d = detalle();
    // F and G races count together, whatever the button.
    ASSERT_EQ(d.size(), 7);
    EXPECT_EQ(d[1].mid(0, 3), (QVariantList{u"1001"_s, u"N02"_s, u"G"_s}));
    for (const QVariantList& f : d) {
        EXPECT_EQ(f[5], 1);
        EXPECT_TRUE(f[6].isNull() && f[7].isNull() && f[8].isNull() && f[12].isNull());
    }
    const QVariantList t = totales(u"1002"_s);
    EXPECT_EQ(t[0], 3);
    EXPECT_TRUE(t[3].isNull());
    // Before 2004 the club's full name from its 18th character.
    EXPECT_EQ(t[7], u"RST"_s);
    EXPECT_EQ(totales(u"1001"_s)[7], u""_s);
}

TEST_F(CalculoNacional, NoResultLeavesBothTablesEmptyAndAFailureLeavesThemAsTheyWere) {
    campna().execute(u"insert into nadultas (licencia, codigo) values ('1', 'X')"_s);
    campna().execute(u"insert into nadulta1 (licencia) values ('1')"_s);
    // A class stored in lower case is no class: nothing counts.
    pal().execute(u"update concurso set mcampto = 'f' where cocodigo = 'N01'"_s);
    calcular(reglasAdultas(GeneracionAdultas::Desde2014, 2016, u"P"_s, u"Command1"_s));
    EXPECT_EQ(filas(u"nadultas"_s), 0);
    EXPECT_EQ(filas(u"nadulta1"_s), 0);
    pal().execute(u"update concurso set mcampto = 'F' where cocodigo = 'N01'"_s);

    campna().execute(u"insert into nadultas (licencia, codigo) values ('1', 'X')"_s);
    ReglasNacional r = reglasAdultas(GeneracionAdultas::Desde2014, 2016, u"P"_s, u"Command1"_s);
    r.totales = u"sin_tabla"_s;
    EXPECT_THROW(calcular(r), db::Error);
    EXPECT_EQ(filas(u"nadultas"_s), 1);
}

} // namespace
