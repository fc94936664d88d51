/*
 * Checks the zone listing of a race, which takes one group's arrivals from several clubs and cuts
 * them by the prize count of a single club. The race is built in memory, without a database:
 * carrera() fills a DatosCarrera, an EntradaZona carries group, class, pigeons, percentage and
 * season, and listarClasificacionZona turns both into rows of text. Cells are compared by row and
 * column index, so a change in carrera() or in the column order moves many expectations at once.
 */
#include "races/clubclass/ClasificacionZona.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace clasifclub;
using clasifgeneral::DatosCarrera;
using clasifgeneral::FilaCarrera;

namespace {

// Ten arrivals of group 3B from two clubs, fastest first, behind a faster one of 3C.
DatosCarrera carrera() {
    DatosCarrera d;
    auto llegada = [&d](const QString& anilla, const QString& socio, const QString& club, double v,
                        const QString& grupon, const QString& hora = u"10:00:00"_s) {
        FilaCarrera f;
        f.anilla = anilla;
        f.pais = u"ES "_s;
        f.socio = socio;
        f.club = club;
        f.comprobacion = hora;
        f.desid = u"D"_s;
        f.macom = u"m"_s;
        f.norva = u"v"_s;
        // The listing filters by the first of the three groups in each class tried below. The
        // other two hold 9, so filtering by them would find nothing for 3B.
        f.grupo = {grupon, u"9"_s, u"9"_s};
        f.orsoc = 2;
        f.dia = 1;
        f.distancia = 150000;
        f.velocidad = v;
        d.filas.push_back(f);
    };
    llegada(u"26-1"_s, u"1"_s, u"0002"_s, 1500, u"3C"_s);
    // This row and the next hold untidy values that must still match or be tidied: member "1 "
    // finds key 1, "3b " counts as 3B, and 081530 is shown as 08:15:30. A leading blank in the
    // group asked for matches nothing.
    llegada(u"26-2"_s, u"1 "_s, u"0001"_s, 1400, u"3B"_s, u"081530"_s);
    llegada(u"26-3"_s, u"2"_s, u"0002"_s, 1234.5678, u"3b "_s, u"08:15:30"_s);
    for (int i = 4; i <= 11; ++i) {
        llegada(u"26-%1"_s.arg(i), u"2"_s, i % 2 ? u"0001"_s : u"0002"_s, 1300 - i, u"3B"_s);
    }
    clasifgeneral::SocioListado ana;
    ana.snombre = u"ana"_s;
    // The race's class picks one of these letters: B for N, R for A, S for F. It is shown behind
    // the zone of the row's club, so member 1 in club 0001, zone 3, reads 3B, 3R or 3S.
    ana.grupos.sets[0] = {u"B"_s, u"R"_s, u"S"_s};
    d.socios.insert(clasifgeneral::claveCodigo(u"1"_s), ana);
    clasifgeneral::SocioListado luis;
    luis.snombre = u"luis"_s;
    luis.standen = u"si"_s;
    luis.snotanden = u"pareja luis"_s;
    d.socios.insert(clasifgeneral::claveCodigo(u"2"_s), luis);
    d.clubes.insert(clasifgeneral::claveCodigo(u"0001"_s),
                    {u"C.D. COLOMBOFILO LA PAZ"_s, u" CD LA PAZ "_s, u"3"_s});
    d.clubes.insert(clasifgeneral::claveCodigo(u"0002"_s),
                    {u"C.D. COLOMBOFILO ALCUDIA"_s, u"ALCUDIA"_s, u"4"_s});
    // Three entries for member 1 give the second half of 2/3 in column 4; the first half is orsoc.
    // Member 2 has no entry and shows 2/0.
    for (int i = 0; i < 3; ++i) {
        d.designados.anadir(u"1"_s);
    }
    return d;
}

TEST(ClasificacionZona, ListsTheGroupAcrossClubsByTheWindowsFigures) {
    struct Celda {
        int fila, columna;
        const char16_t* texto;
    };
    // Points are relative to the fastest of the group: 1000 * 1234.5678 / 1400 = 881,83. The
    // coefficient of place 2 at 150000 m is 2 * 1000 / (150000 * n / 1000), which gives 0,0267
    // with n capped at 500 and 0,0222 with the full 600. There 30 % allows 180 rows, so the ten
    // arrivals are the limit. Asking for 3C selects by the stored group, yet the cell reads 4B,
    // from zone 4 of club 0002 and the member's letter.
    const struct {
        const char16_t* clase;
        int ano;
        bool puntos;
        double palomas, ciento;
        const char16_t* grupo;
        size_t filas;
        std::vector<Celda> celdas;
    } casos[] = {
        // 20 pigeons of the window's club at 30 %: 6 of the group's 10 arrivals.
        {u"N",
         2014,
         true,
         20,
         30,
         u"3B",
         6,
         {{0, 0, u"1"},
          {0, 1, u" "},
          {0, 2, u"ES"},
          {0, 3, u"26-2"},
          {0, 4, u"2/3"},
          {0, 5, u"D"},
          {0, 6, u"3B"},
          {0, 7, u"ANA"},
          {0, 8, u"CD LA PAZ"},
          {0, 9, u"08:15:30"},
          {0, 10, u"1"},
          {0, 11, u"150000"},
          {0, 12, u"1400,0000"},
          {0, 13, u"1000,00"},
          {1, 7, u"PAREJA LUIS"},
          {1, 8, u"ALCUDIA"},
          {1, 9, u"08:15:30"},
          {1, 13, u"881,83"},
          {1, 4, u"2/0"}}},
        // Coefficients against the window's count, capped at 500 in a national race.
        {u"N", 2003, false, 600, 30, u"3B", 10, {{1, 13, u"0,0267"}, {0, 8, u"LA PAZ"}}},
        {u"A", 2004, false, 600, 30, u"3B", 10, {{1, 13, u"0,0222"}, {0, 6, u"3R"}}},
        // Points in the last column whenever "Puntos" is chosen, 2013 too.
        {u"A", 2013, true, 600, 30, u"3B", 10, {{0, 13, u"1000,00"}}},
        // Other kinds: the kind's own group, the marks only in social and pigeon races.
        {u"F",
         2014,
         true,
         20,
         30,
         u"3B",
         6,
         {{0, 1, u""},
          {0, 2, u"ES "},
          {0, 5, u"3S"},
          {0, 6, u" "},
          {0, 7, u" "},
          {0, 8, u"ANA"},
          {0, 9, u"CD LA PAZ"},
          {0, 10, u"08:15:30"},
          {1, 14, u"881,83"}}},
        {u"S", 2014, true, 20, 30, u"3B", 6, {{0, 6, u"m"}, {0, 7, u"v"}}},
        // A prize count of 0 lists the first arrival.
        {u"N", 2014, true, 1, 30, u"3B", 1, {{0, 3, u"26-2"}}},
        {u"N", 2014, true, 20, 30, u"3C", 1, {{0, 3, u"26-1"}, {0, 6, u"4B"}}},
        {u"N", 2014, true, 20, 30, u"9Z", 0, {}},
        {u"N", 2014, true, 20, 30, u" 3B", 0, {}},
    };
    const DatosCarrera d = carrera();
    for (const auto& c : casos) {
        EntradaZona e;
        e.grupo = QString::fromUtf16(c.grupo);
        e.wnasofe = QString::fromUtf16(c.clase);
        e.wpalomas = c.palomas;
        e.wciento = c.ciento;
        e.ano = c.ano;
        e.puntos = c.puntos;
        SCOPED_TRACE(
            QString(e.wnasofe + u" "_s + QString::number(c.ano) + u" "_s + e.grupo).toStdString());
        const std::vector<QStringList> filas = listarClasificacionZona(e, d);
        ASSERT_EQ(filas.size(), c.filas);
        // value() returns an empty string past the end of a row, so a cell expected to be empty
        // would also pass in a row that is too short. Checking the width first closes that gap.
        for (const QStringList& f : filas) {
            EXPECT_EQ(f.size(), zonaNacionalRegional(e.wnasofe) ? 14 : 15);
        }
        for (const Celda& k : c.celdas) {
            EXPECT_EQ(filas[static_cast<size_t>(k.fila)].value(k.columna).toStdString(),
                      QString::fromUtf16(k.texto).toStdString())
                << "fila " << k.fila << " columna " << k.columna;
        }
    }
}

TEST(ClasificacionZona, UnknownMemberOrClubLeavesItsColumnsEmpty) {
    DatosCarrera d = carrera();
    // Index 1 is the fastest arrival of 3B, because index 0 belongs to 3C, so the changed row
    // comes out first in the listing.
    d.filas[1].socio = u"77"_s;
    d.filas[1].club = u"0099"_s;
    EntradaZona e;
    e.grupo = u"3B"_s;
    e.wnasofe = u"N"_s;
    e.wpalomas = 20;
    e.wciento = 30;
    e.ano = 2014;
    const std::vector<QStringList> filas = listarClasificacionZona(e, d);
    ASSERT_EQ(filas.size(), 6u);
    EXPECT_EQ(filas[0][7], QString());
    EXPECT_EQ(filas[0][8], QString());
    EXPECT_EQ(filas[0][6], QString()); // not the group of another row
    EXPECT_EQ(filas[1][6], u"4"_s);    // club 0002, a member without groups
    EXPECT_EQ(columnasZona(true, true).size(), 14u);
    EXPECT_EQ(columnasZona(false, false).size(), 15u);
    EXPECT_EQ(columnasZona(false, false).back().titulo, u"Coef"_s);
    EXPECT_EQ(columnasZona(true, true)[8].titulo, u"Club"_s);
}

} // namespace
