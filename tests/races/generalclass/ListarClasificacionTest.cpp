#include "tests/races/generalclass/ListadoFixture.h"

using namespace Qt::StringLiterals;
using clasifgeneral::Variante;

namespace {

// Layout A: 1 OZ, 4 O/T, 5 ZInf, 6 N, 7 Socio, 8 Club, 9 Hora, 13 Puntos, 14 Coef.
// Layout B: the same from "Socio" on, one place further.

TEST_F(ListadoTest, ClassifiedCountEndsTheListAndEqualSpeedsTakeConsecutivePlaces) {
    club(u"0001"_s, u"Club Uno"_s, u"3"_s);
    socio(u"1"_s, u"Ana"_s);
    for (int i = 0; i < 6; ++i) {
        llegada(u"R"_s + QString::number(i), u"1"_s, 1500 - i * 10);
    }
    const struct {
        double ciento, palomas;
        int filas;
    } casos[] = {{25, 10, 2}, {35, 10, 4}, {0, 10, 1}, {100, 5, 5}, {100, 50, 6}};
    for (const auto& c : casos) {
        EXPECT_EQ(listar(entrada(u"S"_s, c.palomas, c.ciento)).filas.size(),
                  static_cast<size_t>(c.filas))
            << c.ciento << ' ' << c.palomas;
    }
    // Equal speeds: the earlier arrival first, then as stored; places never shared.
    llegada(u"T1"_s, u"1"_s, 2000, {{u"comprobacion"_s, u"10:15:20"_s}});
    llegada(u"T2"_s, u"1"_s, 2000, {{u"comprobacion"_s, u"10:15:05"_s}});
    llegada(u"T3"_s, u"1"_s, 2000, {{u"comprobacion"_s, u"10:15:05"_s}});
    fila({{u"anilla"_s, u"SIN"_s}, {u"comprobacion"_s, u""_s}, {u"velocidad"_s, 3000}});
    const auto l = listar(entrada(u"N"_s, 100, 100));
    EXPECT_EQ(columna(l, 3).mid(0, 3), (QStringList{u"T2"_s, u"T3"_s, u"T1"_s}));
    EXPECT_EQ(columna(l, 0).mid(0, 3), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(l.filas.size(), 9u); // the row without an arrival is not listed
}

TEST_F(ListadoTest, WorkedRowsOfTheGeneralListing) {
    club(u"0001"_s, u"  Club Uno "_s, u"3"_s);
    club(u"0002"_s, u"Club Dos"_s, u"4"_s);
    socio(u"1"_s, u"Ana"_s,
          {{u"grupon"_s, u"B"_s},
           {u"grupor"_s, u"B"_s},
           {u"zonas"_s, u"7"_s},
           {u"standen"_s, u"SI"_s},
           {u"snotanden"_s, u"Las Dos"_s}});
    socio(u"2"_s, u"Blas"_s,
          {{u"grupon"_s, u"B"_s}, {u"standen"_s, u"Si"_s}, {u"snotanden"_s, u"Pareja"_s}});
    // Stored group keys as the classification left them.
    llegada(u"A1"_s, u"1"_s, 1200.5,
            {{u"grupon"_s, u"3B"_s},
             {u"grupor"_s, u"3B"_s},
             {u"mcampto"_s, u"M"_s},
             {u"orsoc"_s, 1},
             {u"veinte"_s, u"S"_s},
             {u"desid"_s, u"D"_s},
             {u"desigc"_s, u"X"_s},
             {u"Pais"_s, u" E "_s},
             {u"comprobacion"_s, u"10253512"_s},
             {u"dia"_s, u"1"_s}});
    llegada(u"B1"_s, u"2"_s, 1150.25,
            {{u"grupon"_s, u"3B"_s}, {u"mcampto"_s, u"E"_s}, {u"orsoc"_s, 1}});
    llegada(u"A2"_s, u"1"_s, 1100,
            {{u"grupon"_s, u"3B"_s},
             {u"mcampto"_s, u"M"_s},
             {u"orsoc"_s, 2},
             {u"veinte"_s, u"S"_s},
             {u"club"_s, u"0002"_s}});
    llegada(u"X1"_s, u"9"_s, 1000, {{u"orsoc"_s, 1}, {u"club"_s, u"0009"_s}});

    auto e = entrada(u"N"_s, 600, 100, 2018);
    auto l = listar(e);
    ASSERT_EQ(l.filas.size(), 4u);
    const QStringList a1 = l.filas[0].columnas;
    EXPECT_EQ(a1, (QStringList{u"1"_s, u"1"_s, u"E"_s, u"A1"_s, u"1/2"_s, u"3B"_s, u"D"_s, u"ANA"_s,
                               u"Club Uno"_s, u"10:25:35.12"_s, u"1"_s, u"250000"_s, u"1200,5000"_s,
                               u"1000,00"_s, u"0,0080"_s}));
    // Class "E" in a national race from 2018 has no group field: the zone alone,
    // whose group has no rows (group place 0, points 0); the exact tandem flag.
    EXPECT_EQ(l.filas[1].columnas[5], u"3"_s);
    EXPECT_EQ(l.filas[1].columnas[1], u"0"_s);
    EXPECT_EQ(l.filas[1].columnas[13], u"0,00"_s);
    EXPECT_EQ(l.filas[1].columnas[7], u"PAREJA"_s);
    // A1 took place 1 of group 3B; A2 is the third of its rows there, and its
    // club's zone is 4, so its own key 4B has no rows.
    EXPECT_EQ(l.filas[2].columnas[4], u"2/2"_s);
    EXPECT_EQ(l.filas[2].columnas[5], u"4B"_s);
    EXPECT_EQ(l.filas[2].columnas[14], u"0,0240"_s);
    // Neither member nor club: empty name, club and zone; no designations.
    EXPECT_EQ(l.filas[3].columnas.mid(4, 5),
              (QStringList{u"1/0"_s, QString(), QString(), QString(), QString()}));
    EXPECT_EQ(columna(l, 13).mid(0, 1), QStringList{u"1000,00"_s});

    // zczs "S": a national race keys on the member's own zone.
    e.zczs = u"S"_s;
    EXPECT_EQ(listar(e).filas[0].columnas[5], u"7B"_s);
    // 400 pigeons sent: 0.0300 for place 3; kind "A" with 600: 0.0200.
    e = entrada(u"N"_s, 400, 100, 2018);
    EXPECT_EQ(listar(e).filas[2].columnas[14], u"0,0300"_s);
    e = entrada(u"A"_s, 600, 100, 2018);
    EXPECT_EQ(listar(e).filas[2].columnas[14], u"0,0200"_s);
    // Brezalia shows desigc in regional races, desid in national ones.
    e.comunidad = u"Brezalia"_s;
    EXPECT_EQ(listar(e).filas[0].columnas[6], u"X"_s);
    e.wnasofe = e.clase = u"N"_s;
    EXPECT_EQ(listar(e).filas[0].columnas[6], u"D"_s);

    // The group's best 1200.5 gives 1150.25 958.14 points (members of one group).
    pal().execute(u"update coldeta set mcampto = 'M'"_s);
    e = entrada(u"N"_s, 600, 100, 2018);
    EXPECT_EQ(listar(e).filas[1].columnas[13], u"958,14"_s);
    EXPECT_EQ(listar(e).filas[1].columnas[1], u"2"_s);
}

TEST_F(ListadoTest, EachRowKeepsItsOwnGroupPlaceDayDistanceAndOrderAmongItsMembersRows) {
    club(u"0001"_s, u"Club Uno"_s, u"3"_s);
    socio(u"1"_s, u"Ana"_s, {{u"grupon"_s, u"B"_s}});
    socio(u"2"_s, u"Blas"_s, {{u"grupon"_s, u"B"_s}});
    const struct {
        const char *anilla, *socio, *mcampto, *grupon, *dia;
        int distancia, orsoc;
    } filas[] = {
        {"D1", "1", "M", "3B", "1", 250000, 1}, {"D1", "1", "M", "3B", "2", 250500, 2},
        {"E1", "1", "E", "3B", "1", 250000, 3}, {"F1", "1", "M", "3C", "1", 250000, 3},
        {"G1", "2", "M", "3B", "1", 250000, 1}, {"H1", "1", "M", "3B", "2", 250500, 1},
    };
    double velocidad = 1300;
    for (const auto& f : filas) {
        llegada(QString::fromUtf8(f.anilla), QString::fromUtf8(f.socio), velocidad -= 10,
                {{u"mcampto"_s, QString::fromUtf8(f.mcampto)},
                 {u"grupon"_s, QString::fromUtf8(f.grupon)},
                 {u"dia"_s, QString::fromUtf8(f.dia)},
                 {u"distancia"_s, f.distancia},
                 {u"orsoc"_s, f.orsoc}});
    }
    const auto l = listar(entrada(u"N"_s, 600, 100, 2018));
    ASSERT_EQ(l.filas.size(), 6u);
    // A ring the race holds twice takes its first place in the group; a row
    // of class "E" keys the zone alone, whose group has no rows; F1, stored
    // under 3C, is placed among the five rows of 3B, which do not hold it.
    EXPECT_EQ(columna(l, 1), (QStringList{u"1"_s, u"1"_s, u"0"_s, u"5"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(columna(l, 5), (QStringList{u"3B"_s, u"3B"_s, u"3"_s, u"3B"_s, u"3B"_s, u"3B"_s}));
    EXPECT_EQ(columna(l, 4),
              (QStringList{u"1/0"_s, u"2/0"_s, u"3/0"_s, u"3/0"_s, u"1/0"_s, u"1/0"_s}));
    EXPECT_EQ(columna(l, 10), (QStringList{u"1"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(columna(l, 11), (QStringList{u"250000"_s, u"250500"_s, u"250000"_s, u"250000"_s,
                                           u"250000"_s, u"250500"_s}));
}

TEST_F(ListadoTest, OtherKindsTakeGroupsOnlyWithPointsAndShowTheirMarks) {
    club(u"0001"_s, u"Club Uno"_s, u"3"_s);
    socio(u"1"_s, u"Ana"_s,
          {{u"grupor"_s, u"B"_s},
           {u"grupos"_s, u"C"_s},
           {u"standen"_s, u"SI"_s},
           {u"snotanden"_s, u"Las Dos"_s}});
    llegada(u"A1"_s, u"1"_s, 1200,
            {{u"grupor"_s, u"3B"_s},
             {u"grupos"_s, u"3C"_s},
             {u"mcampto"_s, u"M"_s},
             {u"macom"_s, u"m"_s},
             {u"Norva"_s, u"v"_s}});
    auto e = entrada(u"D"_s, 10, 100);
    e.ponerPuntos = true;
    QStringList c = listar(e).filas[0].columnas;
    EXPECT_EQ(c.size(), 16);
    EXPECT_EQ(c.mid(5, 3), (QStringList{u" "_s, u" "_s, QString()}));
    EXPECT_EQ(c[1], u"1"_s);
    EXPECT_EQ(c[14], u"1000,00"_s);
    EXPECT_EQ(c[8], u"LAS DOS"_s); // "SI" in any case is a tandem here
    e.ponerPuntos = false;
    c = listar(e).filas[0].columnas;
    EXPECT_EQ(c[1], u"0"_s);
    EXPECT_EQ(c[14], u"0,00"_s);
    // "F" groups on grupor, "S" on grupos, and "S" shows its marks.
    e = entrada(u"F"_s, 10, 100);
    e.ponerPuntos = true;
    c = listar(e).filas[0].columnas;
    EXPECT_EQ(c[5], u" "_s); // "Z" is blanked for kinds other than "S" and "P"
    EXPECT_EQ(c[1], u"1"_s); // but the row is grouped among the stored 3B
    pal().execute(u"update coldeta set grupor = '3C'"_s);
    EXPECT_EQ(listar(e).filas[0].columnas[1], u"0"_s);
    e = entrada(u"S"_s, 10, 100);
    e.ponerPuntos = true;
    c = listar(e).filas[0].columnas;
    EXPECT_EQ(c.mid(5, 3), (QStringList{u"3C"_s, u"m"_s, u"v"_s}));
    EXPECT_EQ(c[1], u"1"_s);
}

TEST_F(ListadoTest, SectorsChooseTheGroupFieldWhateverTheClass) {
    club(u"0001"_s, u"Club Uno"_s, u"3"_s);
    socio(u"1"_s, u"Ana"_s, {{u"grupon"_s, u"C"_s}, {u"grupons4"_s, u"B"_s}});
    socio(u"2"_s, u"Blas"_s, {{u"grupon"_s, u"C"_s}});
    llegada(u"A1"_s, u"1"_s, 1200, {{u"mcampto"_s, u"G"_s}, {u"grupon"_s, u"3B"_s}});
    llegada(u"B1"_s, u"2"_s, 1100, {{u"mcampto"_s, u"C"_s}, {u"grupon"_s, u"3"_s}});
    auto e = entrada(u"N"_s, 10, 100, 2022);
    e.variante = Variante::Sectores;
    const struct {
        int sector;
        const char *a, *b;
    } casos[] = {{4, "3B", "3"}, {1, "3C", "3C"}, {0, "3", "3"}, {6, "3", "3"}};
    for (const auto& c : casos) {
        e.sector = c.sector;
        const auto l = listar(e);
        EXPECT_EQ(columna(l, 5), (QStringList{QString::fromUtf8(c.a), QString::fromUtf8(c.b)}))
            << c.sector;
        EXPECT_EQ(l.filas.size(), 2u);
    }
    // Sector 0: both rows are grouped among the rows stored with the zone
    // alone (B1 only): A1, not among them, takes their count as its place.
    e.sector = 0;
    EXPECT_EQ(columna(listar(e), 1), (QStringList{u"1"_s, u"1"_s}));
}

TEST_F(ListadoTest, BrezaliaScalesWithTheRaceCoefficientAndRanksGroupTiesByClock) {
    club(u"0001"_s, u"Club Uno"_s, u"3"_s);
    socio(u"1"_s, u"Ana"_s, {{u"grupor"_s, u"B"_s}, {u"gruporF"_s, u"F"_s}});
    auto e = entrada(u"A"_s, 20, 100, 2021);
    e.variante = Variante::Brezalia;
    e.comunidad = u"Brezalia"_s;
    e.coef = 1.5;
    e.sector = 2;
    for (int i = 0; i < 20; ++i) {
        llegada(u"F"_s + QString::number(i + 1), u"1"_s, 1500 - i,
                {{u"mcampto"_s, u"F"_s}, {u"grupor"_s, u"3F"_s}, {u"comprobacion"_s, u"101520"_s}});
    }
    auto l = listar(e);
    EXPECT_EQ(columna(l, 13).mid(0, 2), (QStringList{u"30,00"_s, u"28,50"_s}));
    EXPECT_EQ(l.filas[19].columnas[13], u"1,50"_s);
    EXPECT_EQ(l.filas[0].columnas[14], u"0,0000"_s);  // regional: no coefficient
    EXPECT_EQ(l.filas[0].columnas[9], u"10:15:20"_s); // to the second
    EXPECT_EQ(l.filas[0].columnas[5], u"3F"_s);       // sector 2's field

    // Class "V": the speed as points, shown only for a pigeon designated "D".
    pal().execute(u"delete from coldeta"_s);
    llegada(u"V1"_s, u"1"_s, 1234.5678,
            {{u"mcampto"_s, u"V"_s}, {u"grupor"_s, u"3F"_s}, {u"desigc"_s, u"D"_s}});
    llegada(u"V2"_s, u"1"_s, 1234.5678, {{u"mcampto"_s, u"V"_s}, {u"grupor"_s, u"3F"_s}});
    l = listar(e);
    EXPECT_EQ(columna(l, 13), (QStringList{u"1234,57"_s, u"0,00"_s}));

    // National: group ties by the earlier clock time, points against the best.
    pal().execute(u"delete from coldeta"_s);
    pal().execute(u"update socios set grupon = 'B'"_s);
    e = entrada(u"N"_s, 20, 100, 2017);
    e.variante = Variante::Brezalia;
    e.comunidad = u"Brezalia"_s;
    llegada(u"N1"_s, u"1"_s, 1300, {{u"grupon"_s, u"3B"_s}, {u"comprobacion"_s, u"10:15:20"_s}});
    llegada(u"N2"_s, u"1"_s, 1300, {{u"grupon"_s, u"3B"_s}, {u"comprobacion"_s, u"10:15:05"_s}});
    l = listar(e);
    EXPECT_EQ(columna(l, 3), (QStringList{u"N2"_s, u"N1"_s}));
    EXPECT_EQ(columna(l, 1), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(columna(l, 13), (QStringList{u"1000,00"_s, u"1000,00"_s}));
    EXPECT_NE(l.filas[0].columnas[14], u"0,0000"_s);
}

TEST_F(ListadoTest, TheListingUpTo2013) {
    club(u"0001"_s, u"Club Uno"_s, u"3"_s);
    pal().execute(u"update club set cnombre = 'Sociedad Colombof La Paloma Azul'"_s);
    socio(u"1"_s, u"Ana"_s, {{u"standen"_s, u"si"_s}, {u"snotanden"_s, u"Las Dos"_s}});
    llegada(u"A1"_s, u"1"_s, 1250,
            {{u"comprobacion"_s, u"093015"_s},
             {u"desid"_s, u"D"_s},
             {u"macom"_s, u"m"_s},
             {u"orsoc"_s, 1},
             {u"veinte"_s, u"S"_s}});
    llegada(u"A2"_s, u"1"_s, 1200, {{u"comprobacion"_s, u"93015"_s}});
    auto e = entrada(u"N"_s, 800, 30, 2012);
    e.variante = Variante::Antigua;
    auto l = listar(e);
    ASSERT_EQ(l.filas.size(), 2u);
    EXPECT_EQ(l.filas[0].columnas, (QStringList{u"1"_s, u""_s, u"A1"_s, u"1/1"_s, u"D"_s, u" "_s,
                                                u" "_s, u"LAS DOS"_s, u"Club Uno"_s, u"09:30:15"_s,
                                                u""_s, u"250000"_s, u"1250,0000"_s, u"0,0080"_s}));
    EXPECT_EQ(l.filas[1].columnas[9], u" 9:30:15"_s);
    // Before 2004 the club's name from its 18th character.
    e.ano = 2003;
    EXPECT_EQ(listar(e).filas[0].columnas[8], u" La Paloma Azul"_s);
    // After 2013 a national race shows points against the race's best.
    e.ano = 2015;
    EXPECT_EQ(columna(listar(e), 13), (QStringList{u"1000,00"_s, u"960,00"_s}));
    e.clase = e.wnasofe = u"S"_s;
    l = listar(e);
    EXPECT_EQ(l.filas[0].columnas.mid(4, 3), (QStringList{u""_s, u"m"_s, u""_s}));
    EXPECT_EQ(l.filas[0].columnas[13], u"0,0050"_s);
}

} // namespace
