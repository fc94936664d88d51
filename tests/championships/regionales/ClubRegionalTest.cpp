/*
 * Tests the scoring of the club and club team championships directly on the databases, without a
 * window. A test lays races and arrivals, runs calcularClub() or calcularEquipos(), and reads the
 * result tables. crvelor has a row per member and race; crvelo1 has the members counted for a
 * club, or each member's totals under the team rules; crvelo has the club totals. The team run
 * goes on through crclub, crclub1 and camptos, and needs the teams stored in crclub beforehand.
 * Speed points are the speed over the best of the race's group, times 1000.
 */
#include "championships/regionales/ClubRegional.h"

#include "championships/comun/DatosTemporada.h"
#include "championships/regionales/EquiposClub.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// The regional season without its race rows: each test lays its own. Club
// 0001 (zone 1) has 1001 (grupor A..E, grupos a..e) and 2001-2005 (grupor
// A); 1003 of club 0002 is left out of the championship.
class ClubRegionalTest : public testenv::ProgramTest {
protected:
    // Members 2001 to 2005 are of zone 1 with grupor A, which gives the key 1A that Llegada uses
    // by default.
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        pal().execute(u"delete from coldeta"_s);
        for (int i = 1; i <= 5; ++i) {
            pal().execute(u"insert into socios (slicencia, sclub, snombre, grupor, grupos) "
                          u"values (?, '0001', ?, 'A', 'a')"_s,
                          {QString(u"200"_s + QString::number(i)),
                           QString(u"Socio "_s + QString::number(i))});
        }
        // Under the 2026 rules sector 1 picks group A, so default arrivals in C01 are compared
        // with each other.
        carrera(u"C01"_s, u"A"_s, u"V"_s, u"1"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // edad goes to coadujov and clase to mcampto. Races laid here share one date, so the tests
    // tell them apart by code only.
    void carrera(const QString& codigo, const QString& edad, const QString& clase,
                 const QString& sector) {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                      u"mcampto, nsector) values (?, ?, #2026-07-04#, 'A', ?, ?, ?)"_s,
                      {codigo, QString(u"Carrera "_s + codigo), edad, clase, sector});
    }
    // An arrival with defaults that score: club 0001, key 1A, designated and with a time. A test
    // names just the fields its case is about, and designated initialisers must follow the order
    // of declaration.
    struct Llegada {
        QString codigo = u"C01"_s;
        QString socio;
        QString club = u"0001"_s;
        double velocidad = 0;
        QString grupor = u"1A"_s;
        QString grupos = u"1a"_s;
        QString desid = u"D"_s;
        // The mark "P" here makes a pigeon score in a young birds' race, where desid is not the
        // one that counts.
        QString desip = u""_s;
        double coeficiente = 0;
        QString nasofe = u"A"_s;
        // An empty time or 00:00:00 means the pigeon did not arrive, whatever speed its row holds.
        QString comprobacion = u"10:00:00"_s;
    };
    void llegada(const Llegada& l) {
        pal().execute(u"insert into coldeta (codigo, socio, club, velocidad, grupor, grupos, "
                      u"desid, desip, coeficiente, nasofe, comprobacion, distancia, veinte) "
                      u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 300000, '')"_s,
                      {l.codigo, l.socio, l.club, l.velocidad, l.grupor, l.grupos, l.desid, l.desip,
                       l.coeficiente, l.nasofe, l.comprobacion});
    }
    // csp is a QVariant because the setting can be null, blank or text that is no number. equipos
    // switches to the team rules and quitar turns on the dropped race. The season's data is read
    // again on each call, so races and members added between two calls are taken into account.
    void calcular(const QVariant& csp = u"3"_s, int ano = 2026, const QString& clase = u"A"_s,
                  bool equipos = false, bool quitar = false) {
        calcularClub(pal(), campre(), EntradaClub{clase, ano, u"N"_s, csp, equipos, quitar},
                     leerDatosTemporada(pal()));
    }
    // Stores a team as a crclub row; "0" stands for a position without a member.
    void equipo(const QString& club, const QString& l1, const QString& l2 = u"0"_s,
                const QString& l3 = u"0"_s) {
        pal().execute(
            u"insert into crclub (club, licencia1, licencia2, licencia3) values (?, ?, ?, ?)"_s,
            {club, l1, l2, l3});
    }
    // Runs the whole team championship, from scoring to the staged rows, and returns the clubs as
    // listed.
    QList<ClubListado> calcularEquiposDePrueba(bool quitar = false) {
        return calcularEquipos(pal(), campre(),
                               EntradaClub{u"A"_s, 2017, u"N"_s, u"3"_s, true, quitar},
                               leerDatosTemporada(pal()), u"2017"_s, u"Federaci\u00f3n"_s);
    }
    QStringList texto(const QString& sql) {
        QStringList r;
        db::Reader rd = campre().read(sql);
        while (rd.next()) {
            QStringList f;
            for (int i = 0; i < rd.fieldCount(); ++i) {
                f << rd.text(i);
            }
            r << f.join(u' ');
        }
        return r;
    }
    // "licencia club codigo puntos puntosv coef" of a table, in its order.
    QStringList filas(const QString& tabla, const QString& orden = u"rowid"_s) {
        // tabla is spliced into the SQL as it is, so callers can append a where clause to the
        // name. Numbers are formatted to two decimals, which lets rows be compared as text.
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
        // No expected count is -1, so a query that gives no row cannot pass for an empty table.
        return rd.next() ? rd.value(0).toLongLong() : -1;
    }
};

TEST_F(ClubRegionalTest, SpeedPointsAgainstTheFastestOfTheGroupWhoeverFlewIt) {
    // 1003 is left out, and 2002's pigeon is not designated: both still set
    // their groups' best speed. 1004's Null grupor keys him by the zone alone.
    carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
    // Sets the best speed of key 2 in C01, so 1004 gets 650 / 1300 x 1000 = 500.
    llegada({.socio = u"1003"_s, .club = u"0002"_s, .velocidad = 1300, .grupor = u"2"_s});
    llegada({.socio = u"1004"_s, .club = u"0002"_s, .velocidad = 650, .grupor = u"2"_s});
    llegada({.socio = u"2001"_s, .velocidad = 1000, .coeficiente = 0.25});
    llegada({.socio = u"2003"_s, .velocidad = 500, .coeficiente = 0.5});
    // The best of 1A in C02, so 2001's 600 there is worth 500 and not 1000.
    llegada({.codigo = u"C02"_s, .socio = u"2002"_s, .velocidad = 1200, .desid = u""_s});
    llegada({.codigo = u"C02"_s, .socio = u"2001"_s, .velocidad = 600, .coeficiente = 0.1});
    // Another group's faster pigeon does not count, nor a pigeon that never
    // arrived: neither 2005's, nor 2003's designated one with a stale speed.
    llegada({.socio = u"2004"_s, .velocidad = 2000, .grupor = u"1B"_s, .desid = u""_s});
    // If this speed counted, 2001's 1000 in C01 would fall to 333.33.
    llegada({.socio = u"2005"_s, .velocidad = 3000, .desid = u""_s, .comprobacion = u""_s});
    // 2003 also has a valid pigeon in this race. Counting this one would give him 2 points and
    // lower the others of 1A, as 1700 would be the best speed.
    llegada(
        {.socio = u"2003"_s, .velocidad = 1700, .coeficiente = 0.5, .comprobacion = u"00:00:00"_s});
    calcular();
    // 2002 and 2004 arrived without a designated pigeon and get rows of zeros; 2005 did not arrive
    // and has no row.
    EXPECT_EQ(filas(u"crvelor where club = '0001'"_s),
              (QStringList{u"2001 0001 C01 1 1000.00 0.25"_s, u"2001 0001 C02 1 500.00 0.10"_s,
                           u"2002 0001 C02 0 0.00 0.00"_s, u"2003 0001 C01 1 500.00 0.50"_s,
                           u"2004 0001 C01 0 0.00 0.00"_s}));
    // The left-out member has no row; his pigeon is 1004's reference.
    EXPECT_EQ(filas(u"crvelor where club = '0002'"_s),
              (QStringList{u"1004 0002 C01 1 500.00 0.00"_s}));
}

TEST_F(ClubRegionalTest, TheFirstCspMembersOfEachClubAndRaceCountForTheClub) {
    // Five members of 0001 in C01: 1000, 900, 800, 700, 600 of 1000.
    const double v[] = {700, 1000, 600, 900, 800};
    // Stored out of speed order, so the first three are found by score: 2002 with 1000, 2004 with
    // 900 and 2005 with 800.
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
    // The only pigeon of its group, marked in desip and not in desid, so it gets one point and
    // 1000 speed points.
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
    // Three points from C01 and one from C04. The speed points are 1000 + 900 + 800 + 1000 = 3700,
    // and puesto is 4 because the two races of zeros count as races.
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
    // Null, blank, zero and text that is no number all count nobody. The members are still scored,
    // so crvelor keeps its row while both club tables stay empty.
    for (const QVariant& csp : {QVariant(u""_s), QVariant(), QVariant(u"0"_s), QVariant(u"x"_s)}) {
        calcular(csp);
        EXPECT_EQ(cuenta(u"crvelor"_s), 1);
        EXPECT_EQ(cuenta(u"crvelo1"_s), 0) << csp.toString().toStdString();
        EXPECT_EQ(cuenta(u"crvelo"_s), 0);
    }
    // A leading space does not spoil the number: two members count and the club has its total
    // again.
    calcular(u" 2"_s);
    EXPECT_EQ(cuenta(u"crvelo"_s), 1);
}

TEST_F(ClubRegionalTest, AMemberInTwoClubsCountsEveryRaceForTheClubOfHisFirstRow) {
    carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
    // Stored before the C01 row but not used for the club: both results carry 0001, so the first
    // row is not the first one stored.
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
        // ano picks the rule: in the 2026 cases the sector gives the letter (2 gives B, 3 c, 5 e,
        // and a blank one A), in the 2021 cases the race's class does (F gives B, J A, C C, G c).
        // ambito picks the column, grupor for "A" and grupos for "S".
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
        // His stored keys are "-" in both columns, so a correct result shows that his group comes
        // from the member's record and the race, not from the arrival row.
        llegada({.socio = u"1001"_s,
                 .velocidad = 1000,
                 .grupor = u"-"_s,
                 .grupos = u"-"_s,
                 .nasofe = ambito});
        // Undesignated, so it scores nothing itself and only serves as the reference: 1000 / 1250
        // x 1000 = 800.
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
        // value(0) gives an empty string when there is no row, so the comparison fails with the
        // case's year and key instead of stopping the program.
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
    // The year is 0 although calcular() was given 2026.
    EXPECT_EQ(r.value(4).toInt(), 0);
    EXPECT_EQ(r.value(5).toLongLong(), 0); // no race, no age class: nothing scores
    EXPECT_DOUBLE_EQ(r.value(6).toDouble(), 0);
}

TEST_F(ClubRegionalTest, AFailureLeavesTheThreeTablesAsTheyWere) {
    llegada({.socio = u"2001"_s, .velocidad = 1000});
    calcular();
    const QStringList antes = filas(u"crvelo1"_s);
    ASSERT_EQ(antes.size(), 1);
    // A completed run would add a row for 2002 and lower 2001 to 909.09, so any partial write
    // would show.
    llegada({.socio = u"2002"_s, .velocidad = 1100});
    // Without its table the club totals cannot be written, so the run throws; crvelor and crvelo1
    // must then hold the first run's rows.
    campre().execute(u"drop table crvelo"_s);
    EXPECT_THROW(calcular(), db::Error);
    EXPECT_EQ(filas(u"crvelo1"_s), antes);
    EXPECT_EQ(cuenta(u"crvelor"_s), 1);
}

TEST_F(ClubRegionalTest, TheRevisionTakesTheFirstThreeAndEmptiesTheMissingPositions) {
    carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
    for (int i = 1; i <= 4; ++i) {
        // Speeds go down from 900 to 600, so the members rank by licence and 2004 is the one not
        // shown.
        llegada({.socio = u"200"_s + QString::number(i), .velocidad = 1000.0 - i * 100});
    }
    llegada({.codigo = u"C02"_s, .socio = u"2001"_s, .velocidad = 1000, .coeficiente = 0.12346});
    // Four members count here, one more than a revision row has columns for.
    calcular(u"4"_s);
    const QList<CarreraClub> k = carrerasClub(campre(), u"0001"_s);
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].socios.size(), 3); // four counted, three shown
    EXPECT_EQ(k[0].socios[2].licencia, u"2003"_s);
    ASSERT_EQ(k[1].socios.size(), 1);

    // The totals are passed as the list shows them, with a decimal comma, and come back as 5 and
    // 4000. They are not added up again from the races, which would give 4333.33 speed points.
    const QList<FilaInforme> filas = filasRevisionClub(
        campre(), {{1, u"0001"_s, u"Norte"_s, u"5"_s, u"4000,00"_s, u"0,1235"_s, u"2"_s}},
        leerDatosTemporada(pal()), u"2026"_s, u"Federaci\u00f3n"_s);
    ASSERT_EQ(filas.size(), 2);
    // Returns a marker text for a field the row lacks, to tell a position that was left out from
    // one that was written empty.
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
    // 0.12346 is rounded to four decimals for the report.
    EXPECT_DOUBLE_EQ(campo(filas[1], u"coef1"_s).toDouble(), 0.1235);
    EXPECT_EQ(campo(filas[1], u"puntot"_s).toLongLong(), 5);
    EXPECT_DOUBLE_EQ(campo(filas[1], u"puntovt"_s).toDouble(), 4000);
}

TEST_F(ClubRegionalTest, ClubsOfEqualSpeedPointsKeepTheirOrderAndTakeConsecutivePlaces) {
    llegada({.socio = u"1004"_s, .club = u"0002"_s, .velocidad = 800, .grupor = u"2"_s});
    llegada({.socio = u"2001"_s, .velocidad = 1000});
    // Adds a member of zeros to club 0001, so both clubs stay at 1000 speed points: 2001 and 1004
    // are each the fastest of their group.
    llegada({.socio = u"2002"_s, .velocidad = 500, .grupor = u"1B"_s, .desid = u""_s});
    calcular();
    const QList<TotalClub> t = clasificacionClub(campre());
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].club, u"0001"_s);
    // 1004's arrival was stored first, but club 0002 is still listed second.
    EXPECT_EQ(t[1].club, u"0002"_s);
    EXPECT_DOUBLE_EQ(t[0].puntosv, t[1].puntosv);
    EXPECT_EQ(t[1].vuelos, 1);
}

// The club and the club team championships score with one engine: each
// case gives crvelor of both.
TEST_F(ClubRegionalTest, OneEngineScoresTheClubsAndTheClubTeamsEachByItsRules) {
    const struct Caso {
        const char* nombre;
        // Runs inside the loop, after the previous case's arrivals and races have been removed.
        std::function<void()> sembrar;
        QString filtro;
        QStringList club, equipos;
    } casos[] = {
        {"a member left out of the club championship is scored for the teams",
         [&] {
             // The stored keys 2A and 2 are different groups, so each pigeon is the only one of
             // its own and is worth 1000.
             llegada({.socio = u"1003"_s, .club = u"0002"_s, .velocidad = 1300, .grupor = u"2A"_s});
             llegada({.socio = u"1004"_s, .club = u"0002"_s, .velocidad = 650, .grupor = u"2"_s});
         },
         u"1=1"_s,
         {u"1004 0002 C01 1 1000.00 0.00"_s},
         {u"1003 0002 C01 1 1000.00 0.00"_s, u"1004 0002 C01 1 1000.00 0.00"_s}},
        {"from 2022 the club keys by sector, the teams by the race's class",
         [&] {
             // Sector 2 leads the club to 1B, 1000 / 1250 x 1000 = 800. Class V leads the teams to
             // 1A, 1000 / 2000 x 1000 = 500.
             pal().execute(u"update concurso set nsector = '2' where cocodigo = 'C01'"_s);
             llegada({.socio = u"1001"_s, .velocidad = 1000});
             llegada({.socio = u"2001"_s, .velocidad = 1250, .grupor = u"1B"_s, .desid = u""_s});
             llegada({.socio = u"2002"_s, .velocidad = 2000, .grupor = u"1A"_s, .desid = u""_s});
         },
         u"licencia = '1001'"_s,
         {u"1001 0001 C01 1 800.00 0.00"_s},
         {u"1001 0001 C01 1 500.00 0.00"_s}},
        {"no member keys by the zone of his row's club",
         [&] {
             // Club 0001 is in zone 1 and there is no member record to give a letter, so the key
             // is "1" alone and 2001's 1000 is the reference.
             llegada({.socio = u"9999"_s, .velocidad = 500, .grupor = u"1"_s});
             llegada({.socio = u"2001"_s, .velocidad = 1000, .grupor = u"1"_s, .desid = u""_s});
         },
         u"licencia = '9999'"_s,
         {u"9999 0001 C01 1 500.00 0.00"_s},
         {u"9999 0001 C01 1 500.00 0.00"_s}},
        {"two designated pigeons add up; a group without speed gives no speed points",
         [&] {
             carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
             llegada({.socio = u"2001"_s, .velocidad = 1000, .coeficiente = 0.25});
             llegada({.socio = u"2001"_s, .velocidad = 500, .coeficiente = 0.5});
             // No pigeon with a speed gives this group a best one to divide by. The point and the
             // coefficient still count, and the speed points are 0.
             llegada({.codigo = u"C02"_s,
                      .socio = u"2001"_s,
                      .velocidad = 0,
                      .grupor = u"1Z"_s,
                      .coeficiente = 0.3});
         },
         u"1=1"_s,
         {u"2001 0001 C01 2 1500.00 0.75"_s, u"2001 0001 C02 1 0.00 0.30"_s},
         {u"2001 0001 C01 2 1500.00 0.75"_s, u"2001 0001 C02 1 0.00 0.30"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pal().execute(u"delete from coldeta"_s);
        // Leaves C01 as the only race, also removing those the season came with.
        pal().execute(u"delete from concurso where cocodigo <> 'C01'"_s);
        pal().execute(u"update concurso set nsector = '1' where cocodigo = 'C01'"_s);
        c.sembrar();
        calcular(u"3"_s, 2026);
        EXPECT_EQ(filas(u"crvelor where "_s + c.filtro, u"licencia, codigo"_s), c.club);
        // The same data under the team rules; this run replaces the rows of the club run above.
        calcular(u"3"_s, 2026, u"A"_s, true);
        EXPECT_EQ(filas(u"crvelor where "_s + c.filtro, u"licencia, codigo"_s), c.equipos);
    }
}

TEST_F(ClubRegionalTest, TheTeamsDropEachMembersTenthBestRaceWhenTheSeasonSaysSo) {
    // R01-R09 one point at 0.1, R10 none, R11 one point at 0.9.
    for (int i = 1; i <= 11; ++i) {
        // Padded to two digits, so that the codes sort as text in the order of the races.
        const QString codigo = u"R%1"_s.arg(i, 2, 10, QChar(u'0'));
        carrera(codigo, u"A"_s, u"V"_s, u"1"_s);
        llegada({.codigo = codigo,
                 .socio = u"2001"_s,
                 .velocidad = 1000,
                 .desid = i == 10 ? u""_s : u"D"_s,
                 .coeficiente = i == 11 ? 0.9 : 0.1});
    }
    // With 11 races R11 is tenth and R10 eleventh. Only the tenth is dropped, which leaves 9
    // points and 0.90, against 10 and 0.90 + 0.90 = 1.80 when nothing is dropped. With 10 races
    // the tenth is R10, worth nothing. A dropped race still counts in vuelos.
    const struct {
        bool quitar;
        int carreras;
        const char* marcada; // the race marked "Q", or none
        const char* crvelo1; // puntos coef vuelos
    } casos[] = {
        {true, 11, "R11", "9 0.90 11"},
        {false, 11, "", "10 1.80 11"},
        {true, 10, "R10", "9 0.90 10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carreras);
        // Removes R11 only for the case of 10 races. Nothing puts it back, so that case has to be
        // the last.
        pal().execute(u"delete from coldeta where codigo = 'R11' and ? < 11"_s, {c.carreras});
        calcular(u"3"_s, 2017, u"A"_s, true, c.quitar);
        EXPECT_EQ(texto(u"select codigo from crvelor where quitado = 'Q'"_s),
                  *c.marcada ? QStringList{QString::fromLatin1(c.marcada)} : QStringList{});
        // The races that are not dropped hold a space in quitado, not an empty text.
        EXPECT_EQ(texto(u"select count(*) from crvelor where quitado = ' '"_s).value(0),
                  QString::number(c.carreras - (*c.marcada ? 1 : 0)));
        db::Reader r = campre().read(u"select Puntos, Coef, vuelos, club, ano from crvelo1"_s);
        ASSERT_TRUE(r.next());
        EXPECT_EQ(u"%1 %2 %3"_s.arg(r.value(0).toLongLong())
                      .arg(r.value(1).toDouble(), 0, 'f', 2)
                      .arg(r.value(2).toLongLong()),
                  QString::fromLatin1(c.crvelo1));
        EXPECT_EQ(r.text(3), u"0001"_s);
        EXPECT_FALSE(r.next());
    }
}

TEST_F(ClubRegionalTest, TeamSpeedPointsRoundAfterTheFirstTwoMembersAndBeforeTheThird) {
    // One crclub row per case: the three members' speed points and marks.
    const struct {
        // Halves go to the even number, so 1.5 and 2.5 both become 2. The sum of the first two
        // members is rounded first, then the third is added and the result rounded again.
        double p1, p2, p3;
        const char16_t* q2;
        qint64 puntovt;
    } casos[] = {
        {1, 0.5, 0, u"", 2},   // 1.5 to 2
        {2, 0.5, 0, u"", 2},   // 2.5 to 2
        {0, 0, 2.5, u"", 2},   // the third's 2.5 adds 2
        {1, 0.5, 2.5, u"", 4}, // 2 + 2
        {1, 0.5, 0, u"Q", 1},  // a marked member adds nothing
    };
    equipo(u"0001"_s, u"2001"_s);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puntovt);
        campre().execute(u"delete from crclub"_s);
        // The row is written directly, to give the totals exact halves without going through the
        // scoring.
        campre().execute(u"insert into crclub (club, vuelo, punto1, punto2, punto3, puntov1, "
                         u"puntov2, puntov3, coef1, coef2, coef3, Q1, Q2, Q3) values ('0001', "
                         u"'C01', 1, 1, 1, ?, ?, ?, 0.25, 0.5, 1, '', ?, '')"_s,
                         {c.p1, c.p2, c.p3, QString::fromUtf16(c.q2)});
        hacerTotalesEquipos(pal(), campre());
        db::Reader r = campre().read(u"select puntot, puntovt, coeft from crclub1"_s);
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.value(1).toLongLong(), c.puntovt);
        // The "Q" on the second member also takes away his point and his 0.5 of coefficient: 3
        // becomes 2 and 1.75 becomes 1.25.
        EXPECT_EQ(r.value(0).toLongLong(), *c.q2 ? 2 : 3);
        EXPECT_DOUBLE_EQ(r.value(2).toDouble(), *c.q2 ? 1.25 : 1.75);
    }
}

TEST_F(ClubRegionalTest, TeamsRankByPointsThenSpeedPointsThenTheSmallerCoefficient) {
    // 0004 leads on points in spite of having the fewest speed points. 0002 is next with 1000, and
    // 0003 goes before 0001 because 0.5 is less than 1.
    campre().execute(u"insert into crclub1 (club, puntot, puntovt, coeft) values "
                     u"('0001', 5, 900, 1), ('0002', 5, 1000, 3), ('0003', 5, 900, 0.5), "
                     u"('0004', 6, 10, 9)"_s);
    QStringList clubes;
    for (const ClubListado& c : clasificacionEquipos(pal(), campre())) {
        clubes << u"%1 %2 %3 %4 %5"_s.arg(c.orden).arg(c.club, c.puntos, c.puntosv, c.coef);
    }
    EXPECT_EQ(clubes, (QStringList{u"1 0004 6 10,00 9,0000"_s, u"2 0002 5 1000,00 3,0000"_s,
                                   u"3 0003 5 900,00 0,5000"_s, u"4 0001 5 900,00 1,0000"_s}));
}

TEST_F(ClubRegionalTest, ATeamGetsOneRowPerRaceAnyOfItsMembersFlew) {
    carrera(u"C02"_s, u"A"_s, u"V"_s, u"1"_s);
    carrera(u"C03"_s, u"A"_s, u"V"_s, u"1"_s);
    llegada({.socio = u"2001"_s, .velocidad = 1000, .coeficiente = 0.1});
    llegada({.socio = u"2002"_s, .velocidad = 500, .coeficiente = 0.2});
    llegada({.codigo = u"C02"_s, .socio = u"2003"_s, .velocidad = 1000, .coeficiente = 0.3});
    llegada({.codigo = u"C03"_s, .socio = u"2004"_s, .velocidad = 1000, .coeficiente = 0.4});
    // The teams are stored as 10, 9, 11 and 12, but their race rows come out with 9 first: the
    // numbers are ordered by value and not as text.
    equipo(u"10"_s, u"2001"_s, u"2002"_s, u"2003"_s);
    equipo(u"9"_s, u"2004"_s);             // one member: zeros in the others' groups
    equipo(u"11"_s, u"2001"_s, u"2001"_s); // a member twice adds to both groups
    equipo(u"12"_s, u"8888"_s);            // no results: a total of zeros
    const QList<ClubListado> listado = calcularEquiposDePrueba();
    // Team 10 gets a row for C01 by two members and one for C02 by the third. A "||" at the end
    // means that none of the three is marked as dropped.
    EXPECT_EQ(texto(u"select club, licencia1, licencia2, licencia3, vuelo, punto1, punto2, "
                    u"punto3, puntov1, puntov2, puntov3, Q1 || '|' || Q2 || '|' || Q3 "
                    u"from crclub order by rowid"_s),
              (QStringList{u"9 2004 0 0 C03 1 0 0 1000 0 0 ||"_s,
                           u"10 2001 2002 2003 C01 1 1 0 1000 500 0 ||"_s,
                           u"10 2001 2002 2003 C02 0 0 1 0 0 1000 ||"_s,
                           u"11 2001 2001 0 C01 1 1 0 1000 1000 0 ||"_s}));
    QStringList clubes;
    for (const ClubListado& c : listado) {
        clubes << c.club + u' ' + c.puntos + u' ' + c.puntosv;
    }
    // Team 10 adds 1000 + 500 + 1000 = 2500, and team 11 counts 2001 twice for 2000. Team 12 has
    // no race row but is still listed, last.
    EXPECT_EQ(clubes, (QStringList{u"10 3 2500,00"_s, u"11 2 2000,00"_s, u"9 1 1000,00"_s,
                                   u"12 0 0,00"_s}));
    // The staging rows are the listed ones.
    EXPECT_EQ(texto(u"select club, puntos, puntosv, titulo from camptos order by rowid"_s),
              (QStringList{u"10 3 2500,00 Campto Regional por Club"_s,
                           u"11 2 2000,00 Campto Regional por Club"_s,
                           u"9 1 1000,00 Campto Regional por Club"_s,
                           u"12 0 0,00 Campto Regional por Club"_s}));
    // Computing again gives the same standings.
    EXPECT_EQ(calcularEquiposDePrueba().size(), listado.size());
    // The first run left no row of team 12 in crclub, so four totals here show that a second run
    // does not lose a team without results.
    EXPECT_EQ(texto(u"select club, puntot, puntovt from crclub1 order by rowid"_s).size(), 4);
}

TEST_F(ClubRegionalTest, AFailedTeamComputationLeavesEveryTableAsItWas) {
    llegada({.socio = u"2001"_s, .velocidad = 1000});
    equipo(u"0001"_s, u"2001"_s);
    // A complete first run, so that each table has contents to compare after the failure.
    calcularEquiposDePrueba();
    const QStringList camptos = texto(u"select club, puntos from camptos"_s);
    const QStringList crclub = texto(u"select club, vuelo from crclub"_s);
    // A faster pigeon of the same group: had any of the failed run stayed, crvelor would have a
    // second row and the team fewer speed points.
    llegada({.socio = u"2002"_s, .velocidad = 1100});
    // Leaves the team totals without a table, so the run throws and all it has written to the
    // other tables must be undone.
    campre().execute(u"drop table crclub1"_s);
    EXPECT_THROW(calcularEquiposDePrueba(), db::Error);
    EXPECT_EQ(texto(u"select club, puntos from camptos"_s), camptos);
    EXPECT_EQ(texto(u"select club, vuelo from crclub"_s), crclub);
    EXPECT_EQ(cuenta(u"crvelor"_s), 1);
}

} // namespace
