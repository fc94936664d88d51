#include "championships/nacionales/SeguridadNacional.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class SeguridadNacional : public testenv::ProgramTest {
protected:
    void SetUp() override { campeonato_test::prepararCampeonato(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    ResultadoNacional calcular(GeneracionSeguridad g, int ano,
                               const ProgresoNacional& progreso = {}) {
        return calcularNseguridad(pal(), campna(), {.generacion = g, .ano = ano}, progreso);
    }
    void carrera(const QString& codigo, const QString& clase, const QString& sector = u"1"_s) {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, mcampto, "
                      u"nsector, copalomas, cociento) values (?, ?, #2026-06-06#, 'N', ?, ?, "
                      u"100, 30)"_s,
                      {codigo, QString(u"Carrera "_s + codigo), clase, sector});
    }
    // n prized pigeons of a licence in a race, each slower than the last.
    void premiadas(const QString& codigo, const QString& socio, int n,
                   const QString& grupon = u"11"_s, double velocidad = 1000) {
        for (int i = 0; i < n; ++i) {
            pal().execute(
                u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, "
                u"grupon, provi, coeficiente, distancia, veinte, nasofe, adujov, desid) values "
                u"(?, ?, '0001', ?, '10:00:00', ?, ?, ?, 0.01, 300000, 'S', 'N', 'J', '')"_s,
                {codigo, socio, u"26-%1"_s.arg(i), velocidad - i, grupon, i + 1});
        }
    }
    QVariantList fila(const QString& sql, const db::Params& p = {}) {
        db::Reader r = campna().read(sql, p);
        QVariantList f;
        if (r.next()) {
            for (int i = 0; i < r.fieldCount(); ++i) {
                f << r.value(i);
            }
        }
        return f;
    }
    QVariantList totales(const QString& licencia) {
        return fila(u"select clasif, vuelo, enviada, porcentaje, Coefs, puntostv, zona, club, "
                    u"socio, nclub, tanden from nseguridad1 where licencia = ?"_s,
                    {licencia});
    }
    qint64 filas(const QString& tabla) {
        return fila(u"select count(*) from "_s + tabla).value(0).toLongLong();
    }
};

TEST_F(SeguridadNacional, PrizedPigeonsRacesSentAndPercentagePerLicence) {
    // Classes V, G and J (any class counts), and two codes sharing their
    // first six characters that stay two races.
    carrera(u"V1"_s, u"V"_s);
    carrera(u"V2"_s, u"V"_s);
    carrera(u"V3"_s, u"V"_s);
    carrera(u"G1"_s, u"G"_s);
    carrera(u"NAC00001"_s, u"J"_s);
    carrera(u"NAC00002"_s, u"J"_s);
    const struct {
        QString licencia;
        QList<QPair<QString, int>> carreras;
        QVariantList totales; // clasif, vuelo, enviada, porcentaje
    } casos[] = {
        {u"2001"_s, {{u"V1"_s, 4}, {u"V2"_s, 4}, {u"V3"_s, 4}}, {12, 3, 30, 40.0}},
        {u"2002"_s, {{u"V1"_s, 4}, {u"V2"_s, 4}, {u"V3"_s, 4}, {u"G1"_s, 2}}, {14, 4, 35, 40.0}},
        {u"2003"_s, {{u"G1"_s, 2}}, {2, 1, 5, 40.0}},
        {u"2004"_s, {{u"V1"_s, 1}}, {1, 1, 10, 10.0}},
        {u"2005"_s, {{u"NAC00001"_s, 1}, {u"NAC00002"_s, 1}}, {2, 2, 20, 10.0}},
        // More prized than the race counts as sent: nothing caps it.
        {u"2006"_s, {{u"V2"_s, 12}}, {12, 1, 10, 120.0}},
    };
    for (const auto& c : casos) {
        for (const auto& [codigo, n] : c.carreras) {
            premiadas(codigo, c.licencia, n);
        }
    }
    for (const GeneracionSeguridad g :
         {GeneracionSeguridad::Desde2014, GeneracionSeguridad::Anterior}) {
        calcular(g, g == GeneracionSeguridad::Desde2014 ? 2016 : 2012);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.licencia.toStdString());
            EXPECT_EQ(totales(c.licencia).mid(0, 4), c.totales);
        }
    }
    // Each row of a class "G" race counts 5 sent, 20 per cent.
    EXPECT_EQ(fila(u"select count(*), min(enviada), max(porcentaje), min(puntos) from "
                   u"naseguridad where licencia = '2003'"_s),
              (QVariantList{2, 5, 20.0, 1}));
    EXPECT_EQ(fila(u"select enviada, porcentaje, modalidad from naseguridad where codigo = 'V1' "
                   u"and licencia = '2004'"_s),
              (QVariantList{10, 10.0, u"V"_s}));
}

TEST_F(SeguridadNacional, TheLicencesStandByTheirNumberFirstEachInOneRow) {
    carrera(u"V1"_s, u"V"_s);
    carrera(u"V2"_s, u"V"_s);
    // A licence written with a blank before it in one race is the same
    // licence; "09" and "9" are two with one number.
    premiadas(u"V1"_s, u"10"_s, 1);
    premiadas(u"V2"_s, u"10"_s, 1);
    premiadas(u"V1"_s, u"9"_s, 2);
    premiadas(u"V2"_s, u" 9"_s, 1);
    premiadas(u"V1"_s, u"A2"_s, 1);
    premiadas(u"V2"_s, u"09"_s, 1);
    for (const GeneracionSeguridad g :
         {GeneracionSeguridad::Desde2014, GeneracionSeguridad::Anterior}) {
        calcular(g, g == GeneracionSeguridad::Desde2014 ? 2016 : 2012);
        QStringList filas;
        db::Reader r =
            campna().read(u"select licencia, clasif, vuelo from nseguridad1 where val(licencia) < "
                          u"1000 order by rowid"_s);
        while (r.next()) {
            filas << r.text(0) + u' ' + r.text(1) + u' ' + r.text(2);
        }
        EXPECT_EQ(filas.join(u", "_s).toStdString(), "A2 1 1, 09 1 1, 9 3 2, 10 2 2");
    }
}

TEST_F(SeguridadNacional, FromTwentyFourteenEachResultScoresAgainstTheBestOfItsGroup) {
    int llamadas = 0;
    const ResultadoNacional res =
        calcular(GeneracionSeguridad::Desde2014, 2016, [&](qint64 hecho, qint64 total) {
            ++llamadas;
            EXPECT_EQ(hecho, llamadas);
            EXPECT_EQ(total, 7);
        });
    // 1004's prized pigeon never arrived: it is no result.
    EXPECT_EQ(llamadas, 7);
    EXPECT_EQ(res.detalle, 7);
    EXPECT_EQ(res.totales, 4);
    // 1002 (club of zone 2): N01 class F picks gruponF 3, key 23, whose best
    // arrival is 1250 (the unarrived 1300 is no reference); N02 class V key 21.
    EXPECT_EQ(fila(u"select puntosv, velocidad, velo1, puesto, anilla, coefe, distancia, ano, "
                   u"club, tanden, zinf from naseguridad where licencia = '1002' and "
                   u"codigo = 'N01' order by puesto"_s),
              (QVariantList{960.0, 1200.0, 1250.0, 4, u"26-76"_s, 0.2083, 512340.0, 2026, u"0002"_s,
                            u"NO"_s, QVariant()}));
    const QVariantList t = totales(u"1002"_s);
    EXPECT_EQ(t.mid(0, 4), (QVariantList{3, 2, 20, 15.0}));
    EXPECT_DOUBLE_EQ(t[4].toDouble(), 0.5083);
    EXPECT_DOUBLE_EQ(t[5].toDouble(), 960.0 + 880.4 + 1000.0);
    EXPECT_EQ(t.mid(6, 5), (QVariantList{u"2"_s, u"0002"_s, u"BENITO DOS"_s, u"SUR"_s, u"NO"_s}));
    // The tandem under its tandem's name, its flag as the member has it.
    EXPECT_EQ(totales(u"1003"_s).mid(8, 3), (QVariantList{u"PAREJA TRES"_s, u"SUR"_s, u"si"_s}));
    EXPECT_EQ(res.sinReferencia, 0);
}

TEST_F(SeguridadNacional, FromTwentyTwentyTwoTheSectorPicksTheGroupWhateverTheClass) {
    carrera(u"S4"_s, u"V"_s, u"4"_s);
    carrera(u"S5"_s, u"G"_s, u"5"_s);
    // 1001 (zone 1) has grupons4 "4" and grupons5 "5": keys 14 and 15.
    premiadas(u"S4"_s, u"1001"_s, 2, u"14"_s, 1200);
    premiadas(u"S5"_s, u"1001"_s, 1, u"15"_s, 900);
    premiadas(u"S5"_s, u"2009"_s, 1, u"15"_s, 1800); // not a member: the best of 15
    const ResultadoNacional res = calcular(GeneracionSeguridad::Desde2014, 2026);
    EXPECT_EQ(fila(u"select puntosv, velo1 from naseguridad where codigo = 'S4' order by "
                   u"puesto desc"_s),
              (QVariantList{999.17, 1200.0}));
    EXPECT_EQ(fila(u"select puntosv, velo1 from naseguridad where codigo = 'S5' and "
                   u"licencia = '1001'"_s),
              (QVariantList{500.0, 1800.0}));
    EXPECT_EQ(res.ultimoSector, 5);
    // A licence no member holds: no name and no group (its zone alone, no
    // arrival under it: 0 points); its club's name and zone all the same.
    EXPECT_EQ(totales(u"2009"_s).mid(5, 5),
              (QVariantList{0.0, u"1"_s, u"0001"_s, u""_s, u"NORTE"_s}));
    // N01's five (sector 3 keys no arrival carries) and the non-member's.
    EXPECT_EQ(res.sinReferencia, 6);
}

TEST_F(SeguridadNacional, BeforeTwentyFourteenTheSpeedColumnsStayEmpty) {
    pal().execute(u"update club set cnombre = 'ABCDEFGHIJKLMNOPQRST' where ccodigo = '0002'"_s);
    pal().execute(u"update club set cnombre = 'ABCDEFGHIJKLMNOPQ' where ccodigo = '0001'"_s);
    calcular(GeneracionSeguridad::Desde2014, 2016);
    calcular(GeneracionSeguridad::Anterior, 2003);
    EXPECT_EQ(filas(u"naseguridad"_s), 7);
    EXPECT_EQ(fila(u"select count(*) from naseguridad where puntosv is null and velocidad is "
                   u"null and velo1 is null"_s)[0],
              7);
    EXPECT_EQ(fila(u"select count(*) from nseguridad1 where puntostv is null"_s)[0], 4);
    // Before 2004 the club's full name from its 18th character.
    EXPECT_EQ(totales(u"1002"_s)[9], u"RST"_s);
    EXPECT_EQ(totales(u"1001"_s)[9], u""_s);
}

TEST_F(SeguridadNacional, NoResultLeavesBothTablesEmptyAndAFailureLeavesThemAsTheyWere) {
    campna().execute(u"insert into naseguridad (licencia, codigo) values ('1', 'X')"_s);
    campna().execute(u"insert into nseguridad1 (licencia) values ('1')"_s);
    pal().execute(u"update coldeta set nasofe = 'A'"_s);
    bool avanzado = false;
    calcular(GeneracionSeguridad::Desde2014, 2016, [&](qint64, qint64) { avanzado = true; });
    EXPECT_EQ(filas(u"naseguridad"_s), 0);
    EXPECT_EQ(filas(u"nseguridad1"_s), 0);
    EXPECT_FALSE(avanzado);

    pal().execute(u"update coldeta set nasofe = 'N'"_s);
    campna().execute(u"insert into naseguridad (licencia, codigo) values ('1', 'X')"_s);
    campna().execute(u"drop table nseguridad1"_s);
    EXPECT_THROW(calcular(GeneracionSeguridad::Desde2014, 2016), db::Error);
    EXPECT_EQ(filas(u"naseguridad"_s), 1);
}

} // namespace
