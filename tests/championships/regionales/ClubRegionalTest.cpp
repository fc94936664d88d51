#include "championships/regionales/ClubRegional.h"

#include "championships/comun/DatosTemporada.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// The regional season without its race rows: each test lays its own. Club
// 0001 (zone 1) has 1001 (grupor A..E, grupos a..e) and 2001-2005 (grupor
// A); 1003 of club 0002 is left out of the championship.
class ClubRegionalTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        pal().execute(u"delete from coldeta"_s);
        for (int i = 1; i <= 5; ++i) {
            pal().execute(u"insert into socios (slicencia, sclub, snombre, grupor, grupos) "
                          u"values (?, '0001', ?, 'A', 'a')"_s,
                          {QString(u"200"_s + QString::number(i)),
                           QString(u"Socio "_s + QString::number(i))});
        }
        carrera(u"C01"_s, u"A"_s, u"V"_s, u"1"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    void carrera(const QString& codigo, const QString& edad, const QString& clase,
                 const QString& sector) {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                      u"mcampto, nsector) values (?, ?, #2026-07-04#, 'A', ?, ?, ?)"_s,
                      {codigo, QString(u"Carrera "_s + codigo), edad, clase, sector});
    }
    struct Llegada {
        QString codigo = u"C01"_s;
        QString socio;
        QString club = u"0001"_s;
        double velocidad = 0;
        QString grupor = u"1A"_s;
        QString grupos = u"1a"_s;
        QString desid = u"D"_s;
        QString desip = u""_s;
        double coeficiente = 0;
        QString nasofe = u"A"_s;
        QString comprobacion = u"10:00:00"_s;
    };
    void llegada(const Llegada& l) {
        pal().execute(u"insert into coldeta (codigo, socio, club, velocidad, grupor, grupos, "
                      u"desid, desip, coeficiente, nasofe, comprobacion, distancia, veinte) "
                      u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 300000, '')"_s,
                      {l.codigo, l.socio, l.club, l.velocidad, l.grupor, l.grupos, l.desid, l.desip,
                       l.coeficiente, l.nasofe, l.comprobacion});
    }
    void calcular(const QVariant& csp = u"3"_s, int ano = 2026, const QString& clase = u"A"_s) {
        calcularClub(pal(), campre(), EntradaClub{clase, ano, u"N"_s, csp},
                     leerDatosTemporada(pal()));
    }
    // "licencia club codigo puntos puntosv coef" of a table, in its order.
    QStringList filas(const QString& tabla, const QString& orden = u"rowid"_s) {
        QStringList r;
        db::Reader rd =
            campre().read(u"select licencia, club, codigo, puntos, puntosv, coef from "_s + tabla +
                          u" order by "_s + orden);
        while (rd.next()) {
            r << u"%1 %2 %3 %4 %5 %6"_s.arg(rd.text(0), rd.text(1), rd.text(2))
                     .arg(rd.value(3).toLongLong())
                     .arg(rd.value(4).toDouble(), 0, 'f', 2)
                     .arg(rd.value(5).toDouble(), 0, 'f', 2);
        }
        return r;
    }
    qint64 cuenta(const QString& tabla) {
        db::Reader rd = campre().read(u"select count(*) from "_s + tabla);
        return rd.next() ? rd.value(0).toLongLong() : -1;
    }
};

TEST_F(ClubRegionalTest, SpeedPointsAgainstTheFastestOfTheGroupWhoeverFlewIt) {
    // 1003 is left out, and 2002's pigeon is not designated: both still set
    // their groups' best speed. 1004's Null grupor keys him by the zone alone.
    carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
    llegada({.socio = u"1003"_s, .club = u"0002"_s, .velocidad = 1300, .grupor = u"2"_s});
    llegada({.socio = u"1004"_s, .club = u"0002"_s, .velocidad = 650, .grupor = u"2"_s});
    llegada({.socio = u"2001"_s, .velocidad = 1000, .coeficiente = 0.25});
    llegada({.socio = u"2003"_s, .velocidad = 500, .coeficiente = 0.5});
    llegada({.codigo = u"C02"_s, .socio = u"2002"_s, .velocidad = 1200, .desid = u""_s});
    llegada({.codigo = u"C02"_s, .socio = u"2001"_s, .velocidad = 600, .coeficiente = 0.1});
    // Another group's faster pigeon and an unarrived one do not count.
    llegada({.socio = u"2004"_s, .velocidad = 2000, .grupor = u"1B"_s, .desid = u""_s});
    llegada({.socio = u"2005"_s, .velocidad = 3000, .desid = u""_s, .comprobacion = u""_s});
    calcular();
    EXPECT_EQ(filas(u"crvelor where club = '0001'"_s),
              (QStringList{u"2001 0001 C01 1 1000.00 0.25"_s, u"2001 0001 C02 1 500.00 0.10"_s,
                           u"2002 0001 C02 0 0.00 0.00"_s, u"2003 0001 C01 1 500.00 0.50"_s,
                           u"2004 0001 C01 0 0.00 0.00"_s, u"2005 0001 C01 0 0.00 0.00"_s}));
    // The left-out member has no row; his pigeon is 1004's reference.
    EXPECT_EQ(filas(u"crvelor where club = '0002'"_s),
              (QStringList{u"1004 0002 C01 1 500.00 0.00"_s}));
}

TEST_F(ClubRegionalTest, TheFirstCspMembersOfEachClubAndRaceCountForTheClub) {
    // Five members of 0001 in C01: 1000, 900, 800, 700, 600 of 1000.
    const double v[] = {700, 1000, 600, 900, 800};
    for (int i = 0; i < 5; ++i) {
        llegada({.socio = u"200"_s + QString::number(i + 1), .velocidad = v[i], .coeficiente = 1});
    }
    // A race of age "P" and one without a designated pigeon: rows of zeros
    // that still count and add a race to the club.
    carrera(u"C02"_s, u"P"_s, u"V"_s, u"1"_s);
    carrera(u"C03"_s, u"A"_s, u"V"_s, u"1"_s);
    llegada({.codigo = u"C02"_s, .socio = u"2001"_s, .velocidad = 900, .desip = u"P"_s});
    llegada({.codigo = u"C03"_s, .socio = u"2001"_s, .velocidad = 900, .desid = u""_s});
    // A young birds' race scores the pigeons marked "P" in desip.
    carrera(u"C04"_s, u"J"_s, u"J"_s, u"1"_s);
    llegada({.codigo = u"C04"_s,
             .socio = u"2002"_s,
             .velocidad = 900,
             .desid = u""_s,
             .desip = u"P"_s});
    calcular(u"3"_s);
    EXPECT_EQ(filas(u"crvelo1"_s, u"codigo, puntosv desc"_s),
              (QStringList{u"2002 0001 C01 1 1000.00 1.00"_s, u"2004 0001 C01 1 900.00 1.00"_s,
                           u"2005 0001 C01 1 800.00 1.00"_s, u"2001 0001 C02 0 0.00 0.00"_s,
                           u"2001 0001 C03 0 0.00 0.00"_s, u"2002 0001 C04 1 1000.00 0.00"_s}));
    db::Reader r = campre().read(u"select club, puntos, puntosv, coef, puesto, ano, licencia, "
                                 u"codigo from crvelo"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"0001"_s);
    EXPECT_EQ(r.value(1).toLongLong(), 4);
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 3700);
    EXPECT_DOUBLE_EQ(r.value(3).toDouble(), 3);
    EXPECT_EQ(r.value(4).toInt(), 4);
    EXPECT_EQ(r.value(5).toInt(), 2026);
    EXPECT_EQ(r.text(6), u"2002"_s); // the first counted member of the last race
    EXPECT_EQ(r.text(7), u"C04"_s);
    EXPECT_FALSE(r.next());
}

TEST_F(ClubRegionalTest, NoCountOfMembersLeavesTheClubTablesEmpty) {
    llegada({.socio = u"2001"_s, .velocidad = 1000});
    for (const QVariant& csp : {QVariant(u""_s), QVariant(), QVariant(u"0"_s), QVariant(u"x"_s)}) {
        calcular(csp);
        EXPECT_EQ(cuenta(u"crvelor"_s), 1);
        EXPECT_EQ(cuenta(u"crvelo1"_s), 0) << csp.toString().toStdString();
        EXPECT_EQ(cuenta(u"crvelo"_s), 0);
    }
    calcular(u" 2"_s);
    EXPECT_EQ(cuenta(u"crvelo"_s), 1);
}

TEST_F(ClubRegionalTest, AMemberInTwoClubsCountsEveryRaceForTheClubOfHisFirstRow) {
    carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
    llegada({.codigo = u"C02"_s, .socio = u"2001"_s, .club = u"0002"_s, .velocidad = 900});
    llegada({.socio = u"2001"_s, .velocidad = 1000});
    calcular();
    EXPECT_EQ(filas(u"crvelor"_s),
              (QStringList{u"2001 0001 C01 1 1000.00 0.00"_s, u"2001 0001 C02 1 1000.00 0.00"_s}));
}

TEST_F(ClubRegionalTest, TheRaceSectorOrClassPicksTheGroupOnTheKindsColumn) {
    // 1001 (zone 1) flies at 1000; the right key's best is 1250 (800.00),
    // the same key on the other kind's column 2000 (500.00).
    const struct {
        int ano;
        const char16_t *clase, *sector, *ambito, *clave;
    } casos[] = {
        {2026, u"V", u"2", u"A", u"1B"}, {2026, u"F", u"", u"A", u"1A"},
        {2026, u"V", u"5", u"S", u"1e"}, {2026, u"V", u"3", u"S", u"1c"},
        {2021, u"F", u"1", u"A", u"1B"}, {2021, u"J", u"3", u"A", u"1A"},
        {2021, u"C", u"1", u"A", u"1C"}, {2021, u"G", u"1", u"S", u"1c"},
    };
    for (const auto& c : casos) {
        const QString clave = QString::fromUtf16(c.clave);
        const bool social = QString::fromUtf16(c.ambito) == u"S"_s;
        pal().execute(u"delete from coldeta"_s);
        pal().execute(u"update concurso set mcampto = ?, nsector = ? where cocodigo = 'C01'"_s,
                      {QString::fromUtf16(c.clase), QString::fromUtf16(c.sector)});
        const QString ambito = QString::fromUtf16(c.ambito);
        llegada({.socio = u"1001"_s,
                 .velocidad = 1000,
                 .grupor = u"-"_s,
                 .grupos = u"-"_s,
                 .nasofe = ambito});
        llegada({.socio = u"2001"_s,
                 .velocidad = 1250,
                 .grupor = social ? u"-"_s : clave,
                 .grupos = social ? clave : u"-"_s,
                 .desid = u""_s,
                 .nasofe = ambito});
        llegada({.socio = u"2002"_s,
                 .velocidad = 2000,
                 .grupor = social ? clave : u"-"_s,
                 .grupos = social ? u"-"_s : clave,
                 .desid = u""_s,
                 .nasofe = ambito});
        calcular(u"3"_s, c.ano, ambito);
        EXPECT_EQ(filas(u"crvelor where licencia = '1001'"_s).value(0),
                  u"1001 0001 C01 1 800.00 0.00"_s)
            << c.ano << " " << clave.toStdString();
    }
}

TEST_F(ClubRegionalTest, ARowOfNoMemberRaceOrClubScoresWithEmptyTexts) {
    // 9999 is no member, X99 no race and 0099 no club: the row is written
    // with a blank class, year 0 and no group beyond its stored key.
    llegada({.codigo = u"X99"_s, .socio = u"9999"_s, .club = u"0099"_s, .velocidad = 1000});
    calcular();
    db::Reader r = campre().read(u"select licencia, club, codigo, modalidad, ano, puntos, "
                                 u"puntosv from crvelor"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"9999"_s);
    EXPECT_EQ(r.text(1), u"0099"_s);
    EXPECT_EQ(r.text(3), u" "_s);
    EXPECT_EQ(r.value(4).toInt(), 0);
    EXPECT_EQ(r.value(5).toLongLong(), 0); // no race, no age class: nothing scores
    EXPECT_DOUBLE_EQ(r.value(6).toDouble(), 0);
}

TEST_F(ClubRegionalTest, AFailureLeavesTheThreeTablesAsTheyWere) {
    llegada({.socio = u"2001"_s, .velocidad = 1000});
    calcular();
    const QStringList antes = filas(u"crvelo1"_s);
    ASSERT_EQ(antes.size(), 1);
    llegada({.socio = u"2002"_s, .velocidad = 1100});
    campre().execute(u"drop table crvelo"_s);
    EXPECT_THROW(calcular(), db::Error);
    EXPECT_EQ(filas(u"crvelo1"_s), antes);
    EXPECT_EQ(cuenta(u"crvelor"_s), 1);
}

TEST_F(ClubRegionalTest, TheRevisionTakesTheFirstThreeAndEmptiesTheMissingPositions) {
    carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
    for (int i = 1; i <= 4; ++i) {
        llegada({.socio = u"200"_s + QString::number(i), .velocidad = 1000.0 - i * 100});
    }
    llegada({.codigo = u"C02"_s, .socio = u"2001"_s, .velocidad = 1000, .coeficiente = 0.12346});
    calcular(u"4"_s);
    const QList<CarreraClub> k = carrerasClub(campre(), u"0001"_s);
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].socios.size(), 3); // four counted, three shown
    EXPECT_EQ(k[0].socios[2].licencia, u"2003"_s);
    ASSERT_EQ(k[1].socios.size(), 1);

    const QList<FilaInforme> filas = filasRevisionClub(
        campre(), {{1, u"0001"_s, u"Norte"_s, u"5"_s, u"4000,00"_s, u"0,1235"_s, u"2"_s}},
        leerDatosTemporada(pal()), u"2026"_s, u"Federaci\u00f3n"_s);
    ASSERT_EQ(filas.size(), 2);
    const auto campo = [](const FilaInforme& f, const QString& n) {
        for (const auto& [k, v] : f) {
            if (k == n) {
                return v;
            }
        }
        return QVariant(u"(sin campo)"_s);
    };
    EXPECT_EQ(campo(filas[0], u"licencia3"_s).toString(), u"2003"_s);
    EXPECT_EQ(campo(filas[0], u"ncodigo"_s).toString(), u"Carrera C01"_s);
    EXPECT_EQ(campo(filas[1], u"licencia2"_s).toString(), u"(sin campo)"_s);
    EXPECT_DOUBLE_EQ(campo(filas[1], u"coef1"_s).toDouble(), 0.1235);
    EXPECT_EQ(campo(filas[1], u"puntot"_s).toLongLong(), 5);
    EXPECT_DOUBLE_EQ(campo(filas[1], u"puntovt"_s).toDouble(), 4000);
}

TEST_F(ClubRegionalTest, ClubsOfEqualSpeedPointsKeepTheirOrderAndTakeConsecutivePlaces) {
    llegada({.socio = u"1004"_s, .club = u"0002"_s, .velocidad = 800, .grupor = u"2"_s});
    llegada({.socio = u"2001"_s, .velocidad = 1000});
    llegada({.socio = u"2002"_s, .velocidad = 500, .grupor = u"1B"_s, .desid = u""_s});
    calcular();
    const QList<TotalClub> t = clasificacionClub(campre());
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].club, u"0001"_s);
    EXPECT_EQ(t[1].club, u"0002"_s);
    EXPECT_DOUBLE_EQ(t[0].puntosv, t[1].puntosv);
    EXPECT_EQ(t[1].vuelos, 1);
}

} // namespace
