/*
 * Checks how the classification of a race is worked out from its arrivals and written to table
 * clasifg of Informe.mdb. The fixture seeds the season database; CabeceraClasifg gathers a race's
 * header, GenerarClasifg replaces the table's rows with those of the ticked races, and
 * GenerarClasifgConcurso appends one race from a header that is already filled. The rules depend
 * on the race kind and the season year, so tests change the concurso row or the settings in a and
 * run again on the same data. The last two tests go through the overload on the program state,
 * which also shows messages.
 */
#include "races/classification/ClasifgAutomatica.h"

#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/Informe.h"

using namespace Qt::StringLiterals;
using namespace clasificacion;

namespace {

// Race C1 (kind "N", release 07:00 at 1000 / 2000) with two clubs, three
// members and an empty Informe.mdb beside the season.
class ClasifgAutomatica : public CarreraTest {
protected:
    // Seeds values whose misuse would show: blanks around the race name and a short club name, and
    // a percentage of 20 that kind N has to ignore. The 17 digits at the start of the long club
    // name mark the part that season 2003 cuts off.
    void SetUp() override {
        CarreraTest::SetUp();
        informe = crearInforme(datos() + u"Informe.mdb"_s);
        pal().execute(u"update concurso set conombre = ' VUELTA A ', cofecha = ?, copalomas = 10, "
                      u"cociento = 20, coclubreales = 2, consocios = 3, cotipo = 'Nacional', "
                      u"cohuso = '30', nsector = '2' where cocodigo = 'C1'"_s,
                      {QDate(2026, 5, 3)});
        insertar(u"club"_s, {{u"ccodigo"_s, u"0001"_s},
                             {u"cnombre"_s, u"12345678901234567CLUB UNO LARGO"_s},
                             {u"cnombrea"_s, u" UNO "_s},
                             {u"czona"_s, u"3"_s}});
        insertar(u"club"_s, {{u"ccodigo"_s, u"0002"_s},
                             {u"cnombre"_s, u"CLUB DOS"_s},
                             {u"cnombrea"_s, u"DOS"_s},
                             {u"czona"_s, u"4"_s}});
        socio(u"10"_s, u"0001"_s, u"A"_s, u"B"_s);
        socio(u"20"_s, u"0001"_s, u"A"_s, u"C"_s);
        socio(u"30"_s, u"0002"_s, u"A"_s, u"B"_s);
        // Default settings for a run: year 2019, ring hiding off. A test changes single fields
        // before it calls.
        a.ano = 2019;
        a.zczs = u"N"_s;
        a.comunidad = u"Otra"_s;
        a.fede = u"FEDERACION"_s;
        a.asterisco = u"N"_s;
    }
    // The member's own zone is 9 while the clubs have 3 and 4, so a group code built from the
    // wrong zone would not match. grupon and gruponF differ for members 10 and 30 as well, which
    // tells the two columns apart.
    void socio(const QString& licencia, const QString& club, const QString& grupon,
               const QString& gruponF) {
        insertar(u"socios"_s, {{u"slicencia"_s, licencia},
                               {u"sclub"_s, club},
                               {u"zonas"_s, u"9"_s},
                               {u"grupon"_s, grupon},
                               {u"gruponF"_s, gruponF},
                               {u"grupor"_s, u"R"_s}});
    }
    // An arrival of C1; its national group code as the classification stored it.
    void llegada(const QString& anilla, const QString& socio, const QString& club, double v,
                 const QVariantMap& mas = {}) {
        // Starts from a complete arrival; insert() replaces a key that is already there, so an
        // entry in mas overrides the default. An empty QVariant given there stores a null, which
        // is how a row without a day is made.
        QVariantMap m{{u"anilla"_s, anilla},    {u"socio"_s, socio},
                      {u"club"_s, club},        {u"comprobacion"_s, u"09:15:12"_s},
                      {u"dia"_s, u"1"_s},       {u"velocidad"_s, v},
                      {u"distancia"_s, 500000}, {u"pais"_s, u" E "_s},
                      {u"orsoc"_s, 1}};
        for (auto it = mas.begin(); it != mas.end(); ++it) {
            m.insert(it.key(), it.value());
        }
        fila(m);
    }
    // Returns the clasifg rows as maps by column name. The default order by rowid is the order of
    // writing, so f[0] is the first classified. The order text goes into the SQL as it is.
    std::vector<QVariantMap> filas(const QString& orden = u"rowid"_s) {
        std::vector<QVariantMap> out;
        db::Recordset rs = informe.openRecordset(u"select * from clasifg order by "_s + orden);
        for (; !rs.eof(); rs.moveNext()) {
            QVariantMap m;
            for (const db::Field& f : rs.fields()) {
                m.insert(f.name, rs.value(f.name));
            }
            out.push_back(m);
        }
        return out;
    }
    // Runs the whole generation with the fixture's databases and the settings as they stand at
    // this moment. The table is emptied at the start, so a second call in a test shows its own
    // rows alone.
    ResultadoClasifg ejecutar(const std::vector<FilaListaClasifg>& lista,
                              const ProgresoClasifg& p = {}) {
        return GenerarClasifg(pal(), informe, lista, a, p);
    }
    // A list with C1 ticked; the third value is the tick, and unticked rows are not classified.
    std::vector<FilaListaClasifg> soloC1() { return {{u"C1"_s, u"VUELTA A"_s, true}}; }

    // A separate database from the season's, as the report rows are kept apart from the race data.
    db::Database informe;
    AjustesClasifg a;
};

TEST_F(ClasifgAutomatica, HeaderOfARace) {
    // Three distances, 0, 300000 and 10000.2. The mean takes all three, 310000.2 / 3 = 103333.4,
    // and is held as 103333, while the nearest is taken without the zero.
    fila({{u"anilla"_s, u"x"_s},
          {u"socio"_s, u"20"_s},
          {u"club"_s, u"0001"_s},
          {u"distancia"_s, 0}});
    fila({{u"anilla"_s, u"y"_s},
          {u"socio"_s, u"10"_s},
          {u"club"_s, u"0002"_s},
          {u"distancia"_s, 300000}});
    fila({{u"anilla"_s, u"z"_s},
          {u"socio"_s, u"30"_s},
          {u"club"_s, u"0002"_s},
          {u"distancia"_s, 10000.2}});
    pal().execute(u"update concurso set coordenada = 1000.456, coabcisa = 2000.001, "
                  u"coordenadl = 5.123456, coabcisl = 6 where cocodigo = 'C1'"_s);
    CabeceraCarrera c;
    ASSERT_TRUE(CabeceraClasifg(pal(), u"C1"_s, a, c));
    EXPECT_EQ(c.wcodig, u"C1"_s);
    EXPECT_EQ(c.wpalomasr, 3);
    EXPECT_EQ(c.wcercana, 10000); // the row at 0 m is passed over
    EXPECT_EQ(c.wmedia, 103333);  // but counts in the mean
    // The text is trimmed before comparing, so the check does not depend on blanks around it.
    EXPECT_EQ(c.wmodalidad.trimmed(), u"Velocidad"_s);
    EXPECT_EQ(c.wnasofe, u"N"_s);
    EXPECT_EQ(c.wciento, 100); // kind "N" whatever its cociento
    EXPECT_EQ(c.wpalomas, 10);
    EXPECT_EQ(c.wclub, u"2"_s);
    EXPECT_EQ(c.wsocios, 3);
    EXPECT_EQ(c.wsuelta, QTime(7, 0));
    // UTM coordinates are rounded to two decimals, so 1000.456 becomes 1000.46 and 2000.001
    // becomes 2000.
    EXPECT_DOUBLE_EQ(c.wcordenada, 1000.46);
    EXPECT_DOUBLE_EQ(c.wabcisa, 2000);
    EXPECT_EQ(c.whuso, u"30"_s);
    EXPECT_EQ(c.nombclub, QString()); // two clubs
    // The title joins name, code and date with three blanks between them, after trimming the
    // blanks stored around the name.
    EXPECT_EQ(c.titulo, u"VUELTA A   C1   03/05/2026"_s);

    // One club: the club of the first row in member order ("10", club 0002).
    pal().execute(u"update concurso set coclubreales = 1 where cocodigo = 'C1'"_s);
    // Switches from UTM to the Lambert pair of columns, coordenadl and coabcisl. The zone no
    // longer applies and is given as "0", though the race still has 30.
    a.utm = false;
    ASSERT_TRUE(CabeceraClasifg(pal(), u"C1"_s, a, c));
    EXPECT_EQ(c.nombclub, u"CLUB DOS"_s);
    EXPECT_DOUBLE_EQ(c.wcordenada, 5.123456); // Lambert as it stands
    EXPECT_EQ(c.whuso, u"0"_s);
    // Takes away the club that the first row points to, so the lookup fails. The header is still
    // good and just the club name is empty.
    pal().execute(u"delete from club where ccodigo = '0002'"_s);
    ASSERT_TRUE(CabeceraClasifg(pal(), u"C1"_s, a, c));
    EXPECT_EQ(c.nombclub, QString()); // a missing club

    // A race without rows keeps the values held, but not the club name.
    pal().execute(u"insert into concurso (cocodigo, conombre) values ('C2', 'OTRA')"_s);
    // The remaining club takes the code 0002 that the rows of C1 led to. Were the name looked up
    // from a club code left in c, it would now be found; the check below shows that it is not.
    pal().execute(u"update club set ccodigo = '0002' where ccodigo = '0001'"_s);
    // False means the race has no rows. Code and title are still renewed, but the date in the
    // title and the pigeon count of 3 are those of C1, so c must not be taken as a full header of
    // C2.
    EXPECT_FALSE(CabeceraClasifg(pal(), u"C2"_s, a, c));
    EXPECT_EQ(c.wcodig, u"C2"_s);
    EXPECT_EQ(c.wpalomasr, 3);
    EXPECT_EQ(c.nombclub, QString());
    EXPECT_EQ(c.titulo, u"VUELTA A   C2   03/05/2026"_s);
}

TEST_F(ClasifgAutomatica, RowsOfANationalRace) {
    // Groups by sector 2 in 2019: gruponF, zone of the club. Member 10 has
    // two prize rows; member 20 is alone in group "3C".
    llegada(u"1-1"_s, u"10"_s, u"0001"_s, 1200, {{u"veinte"_s, u"S"_s}, {u"desid"_s, u"D"_s}});
    // The second arrival of member 10, with order 2 in orsoc. Both of the member's rows carry
    // veinte "S", which gives the 2 after the slash in "1/2" and "2/2".
    llegada(u"1-2"_s, u"10"_s, u"0001"_s, 1150.5, {{u"veinte"_s, u"S"_s}, {u"orsoc"_s, 2}});
    llegada(u"2-1"_s, u"20"_s, u"0001"_s, 1100);
    llegada(u"9-1"_s, u"99"_s, u"0009"_s, 1000); // neither member nor club
    // The three rows without a real clock time have the highest speed, 2000. If one of them were
    // taken as an arrival, it would come first and move the points and coefficients of the others.
    fila({{u"anilla"_s, u"n1"_s},
          {u"socio"_s, u"10"_s},
          {u"comprobacion"_s, u"  :  :  "_s},
          {u"velocidad"_s, 2000}});
    fila({{u"anilla"_s, u"n2"_s}, {u"comprobacion"_s, u"00:00:00"_s}, {u"velocidad"_s, 2000}});
    fila({{u"anilla"_s, u"n3"_s}, {u"comprobacion"_s, u" "_s}, {u"velocidad"_s, 2000}});
    // The group codes are set by hand, as no classification has run on this data: club zone 3
    // followed by gruponF, B for member 10 and C for member 20.
    pal().execute(u"update coldeta set grupon = '3B' where socio = '10'"_s);
    pal().execute(u"update coldeta set grupon = '3C' where socio = '20'"_s);

    const ResultadoClasifg r = ejecutar(soloC1());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const auto f = filas();
    ASSERT_EQ(f.size(), 4u); // the unclocked texts are no arrivals
    EXPECT_EQ(f[0][u"anilla"_s].toString(), u"1-1"_s);
    EXPECT_EQ(f[0][u"puntos"_s].toString(), u"1000"_s);
    // Points are a share of the best speed in the same group: 1150.5 / 1200 * 1000 = 958.75,
    // written with a decimal comma. The next row is slower but leads group 3C alone, so it gets
    // 1000 again.
    EXPECT_EQ(f[1][u"puntos"_s].toString(), u"958,75"_s);
    EXPECT_EQ(f[2][u"puntos"_s].toString(), u"1000"_s);
    // Neither a member nor a club is found for this arrival. It is still classified, with no
    // points and an empty club name.
    EXPECT_EQ(f[3][u"puntos"_s].toString(), u"0"_s);
    EXPECT_EQ(f[0][u"orsoc"_s].toString(), u"1/2"_s);
    EXPECT_EQ(f[1][u"orsoc"_s].toString(), u"2/2"_s);
    // Member 20 has no row marked "S" in veinte, so the total after the slash is 0 and the row's
    // own order still comes before it.
    EXPECT_EQ(f[2][u"orsoc"_s].toString(), u"1/0"_s);
    EXPECT_EQ(f[0][u"d"_s].toString(), u"D"_s);
    EXPECT_EQ(f[0][u"club"_s].toString(), u"UNO"_s);
    EXPECT_EQ(f[3][u"club"_s].toString(), QString());
    EXPECT_EQ(f[0][u"pais"_s].toString(), u"E"_s);
    // The time is filled with blanks on the left, three before the eight characters of 09:15:12.
    EXPECT_EQ(f[0][u"comprob"_s].toString(), u"   09:15:12"_s);
    EXPECT_EQ(f[0][u"coef"_s].toString(), u"0,2000"_s); // 1000 / (500000 * 10 / 1000)
    // Third place: 3 * 1000 / (500000 * 10 / 1000) = 3000 / 5000 = 0.6.
    EXPECT_EQ(f[2][u"coef"_s].toString(), u"0,6000"_s);
    EXPECT_EQ(f[0][u"hsuelta"_s].toString(), u"07:00"_s);
    EXPECT_EQ(f[0][u"fede"_s].toString(), u"FEDERACION"_s);
    EXPECT_EQ(f[0][u"titulo"_s].toString(), u"VUELTA A   C1   03/05/2026"_s);
    EXPECT_EQ(f[0][u"nasofe"_s].toString(), u"N"_s);
    EXPECT_EQ(f[0][u"Pal"_s].toString(), u"10"_s);

    // Up to 2012 the second form: the number of clubs, no mark, no points.
    a.ano = 2012;
    // Same arrivals, another year. The club column changes its meaning here, from the club's name
    // to the number of clubs in the race.
    ASSERT_TRUE(ejecutar(soloC1()).ok());
    EXPECT_EQ(filas()[0][u"club"_s].toString(), u"2"_s);
    EXPECT_EQ(filas()[0][u"d"_s].toString(), QString());
    EXPECT_TRUE(filas()[0][u"puntos"_s].isNull());
}

TEST_F(ClasifgAutomatica, RowsOfOtherKindsAndTheStopRule) {
    // Kind "S": the race's own percentage, 25 % of 10 is 2 (2.5 to even).
    pal().execute(u"update concurso set conasofe = 'S', cociento = 25 where cocodigo = 'C1'"_s);
    llegada(u"1-1"_s, u"10"_s, u"0001"_s, 1200, {{u"desid"_s, u"D"_s}});
    llegada(u"3-1"_s, u"30"_s, u"0002"_s, 1100);
    llegada(u"1-2"_s, u"10"_s, u"0001"_s, 1000);
    ASSERT_TRUE(ejecutar(soloC1()).ok());
    auto f = filas();
    // Three pigeons arrived, but the 2 allowed by the percentage are already reached by the two
    // fastest.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0][u"nclub"_s].toString(), u"UNO"_s); // each row its own club
    EXPECT_EQ(f[1][u"nclub"_s].toString(), u"DOS"_s);
    EXPECT_EQ(f[1][u"club"_s].toString(), u"2"_s); // second form: the number of clubs
    // The arrival has its desid mark "D", yet this form leaves the column out. The points are null
    // here and not "0", which tells this form from the other one.
    EXPECT_EQ(f[0][u"d"_s].toString(), QString());
    EXPECT_TRUE(f[0][u"puntos"_s].isNull());
    EXPECT_EQ(f[0][u"s"_s].toString(), u" "_s);
    EXPECT_EQ(f[0][u"distancia"_s].toString(), u"500000"_s);

    // Season 2003: the long name without its first 17 characters.
    a.ano = 2003;
    ASSERT_TRUE(ejecutar(soloC1()).ok());
    // The first 17 characters are the digits "12345678901234567", so what is left starts exactly
    // at CLUB.
    EXPECT_EQ(filas()[0][u"nclub"_s].toString(), u"CLUB UNO LARGO"_s);
    a.ano = 2019;

    // No basketed pigeons: the fastest arrival alone.
    pal().execute(u"update concurso set copalomas = 0 where cocodigo = 'C1'"_s);
    // A percentage of nothing would classify nobody, so one arrival is kept as a minimum. The
    // coefficient, which divides by the pigeons basketed, is written as zero instead.
    ASSERT_TRUE(ejecutar(soloC1()).ok());
    ASSERT_EQ(filas().size(), 1u);
    EXPECT_EQ(filas()[0][u"coef"_s].toString(), u"0,0000"_s);

    // Kind "F" from 2013 takes the first form: no mark, no points, the club's name.
    pal().execute(u"update concurso set conasofe = 'F', copalomas = 3 where cocodigo = 'C1'"_s);
    a.ano = 2013;
    ASSERT_TRUE(ejecutar(soloC1()).ok());
    f = filas();
    // cociento is still 25, which would give less than one of 3 pigeons; all three rows appear, so
    // kind F does not use the race's own percentage here.
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1][u"club"_s].toString(), u"DOS"_s);
    EXPECT_EQ(f[0][u"d"_s].toString(), QString());
    // The first form does write the points column, so it holds "0" where the runs above left a
    // null.
    EXPECT_EQ(f[0][u"puntos"_s].toString(), u"0"_s);
}

TEST_F(ClasifgAutomatica, RowsWithoutDayAreLeftOutAndTold) {
    // The fastest arrival gets a null day, so it is the one that takes a place without being
    // written.
    llegada(u"1-1"_s, u"10"_s, u"0001"_s, 1200, {{u"dia"_s, QVariant()}});
    llegada(u"1-2"_s, u"10"_s, u"0001"_s, 1100);
    llegada(u"1-3"_s, u"10"_s, u"0001"_s, 1000);
    // With two basketed pigeons and kind N two places are open: 1-1 uses the first without a row,
    // 1-2 the second, and 1-3 is left out although just one row was written.
    pal().execute(u"update concurso set copalomas = 2 where cocodigo = 'C1'"_s);
    const ResultadoClasifg r = ejecutar(soloC1());
    ASSERT_TRUE(r.ok());
    const auto f = filas();
    ASSERT_EQ(f.size(), 1u); // the dayless row counts towards the two classified
    EXPECT_EQ(f[0][u"anilla"_s].toString(), u"1-2"_s);
    // One entry per race with its count, from which aviso() builds the text for the user. A
    // dayless row is a notice and not a failure, so ok() stays true.
    ASSERT_EQ(r.sinDia.size(), 1u);
    EXPECT_EQ(r.aviso(),
              u"Palomas sin Dia de Llegada no incluidas en la Clasificacion:\nConcurso C1: 1"_s);
}

TEST_F(ClasifgAutomatica, WalkOverTheListAndHiddenRings) {
    // Hiding replaces the last three characters of the ring with asterisks: 26-123456 becomes
    // 26-123***, and the shorter 26-777 keeps just its year part.
    llegada(u"26-123456"_s, u"10"_s, u"0001"_s, 1200);
    pal().execute(u"insert into concurso (cocodigo, conombre, conasofe, copalomas, cosuelta) "
                  u"values ('C2', 'DOS', 'A', 5, '08:30')"_s);
    pal().execute(u"insert into concurso (cocodigo, conombre) values ('C3', 'TRES')"_s);
    insertar(u"coldeta"_s, {{u"codigo"_s, u" C2 "_s}, // stored with blanks
                            {u"anilla"_s, u"26-777"_s},
                            {u"socio"_s, u"30"_s},
                            {u"club"_s, u"0002"_s},
                            {u"comprobacion"_s, u"10:00:00"_s},
                            {u"dia"_s, u"1"_s},
                            {u"velocidad"_s, 900},
                            {u"distancia"_s, 400000}});
    a.asterisco = u"S"_s;
    // Collects the progress calls in order, so that the first and the last can be checked after
    // the run.
    std::vector<AvanceClasifg> pasos;
    const std::vector<FilaListaClasifg> lista{{u"C1"_s, u"VUELTA A"_s, true},
                                              {u"C3"_s, u"TRES"_s, true}, // no rows
                                              {u"C2"_s, u"DOS"_s, true},
                                              {u"C9"_s, u"NADA"_s, false}};
    const ResultadoClasifg r = ejecutar(lista, [&](const AvanceClasifg& p) { pasos.push_back(p); });
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const auto f = filas();
    // Two rows from four list entries: C3 is ticked but has no arrivals, and C9 is not ticked.
    // Neither stops the walk.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0][u"anilla"_s].toString(), u"26-123***"_s);
    EXPECT_EQ(f[0][u"codigo"_s].toString(), u"C1"_s);
    EXPECT_EQ(f[1][u"anilla"_s].toString(), u"26-***"_s);
    EXPECT_EQ(f[1][u"codigo"_s].toString(), u"C2"_s);
    // The release time comes from the race of the row, 08:30 for C2, so nothing of the C1 header
    // may remain when the walk moves on.
    EXPECT_EQ(f[1][u"hsuelta"_s].toString(), u"08:30"_s);
    EXPECT_EQ(f[1][u"club"_s].toString(), u"DOS"_s);
    EXPECT_EQ(f[1][u"pais"_s].toString(), QString());
    ASSERT_FALSE(pasos.empty());
    EXPECT_EQ(pasos.front().marco, u"Concurso C1  VUELTA A"_s);
    // The maximum is one more than the four rows of the list, and row numbers count from 0, so the
    // last row is 3.
    EXPECT_EQ(pasos.front().filasMax, 5);
    EXPECT_TRUE(pasos.back().terminado);
    EXPECT_EQ(pasos.back().fila, 3); // the walk ends on the last row
    EXPECT_EQ(pasos.back().filas, 4);
    // The code left in the result is that of the last row walked over, even though C9 was not
    // ticked and gave no rows.
    EXPECT_EQ(r.codigo, u"C9"_s);

    // Nothing ticked: clasifg is emptied all the same.
    ASSERT_TRUE(ejecutar({{u"C1"_s, u"VUELTA A"_s, false}}).ok());
    EXPECT_TRUE(filas().empty());
}

TEST_F(ClasifgAutomatica, OneRaceAppends) {
    llegada(u"1-1"_s, u"10"_s, u"0001"_s, 1200);
    llegada(u"1-2"_s, u"10"_s, u"0001"_s, 1100);
    ASSERT_TRUE(ejecutar(soloC1()).ok());
    CabeceraCarrera c;
    // Sets a value of the caller's own in the header, to see that it is left alone by the calls
    // that write rows from it.
    c.wdistancia = 77;
    ASSERT_TRUE(CabeceraClasifg(pal(), u"C1"_s, a, c));
    const CabeceraCarrera antes = c;
    for (int i = 0; i < 2; ++i) {
        // The code is passed with blanks around it and must still find the rows of C1. The call
        // relies on the header filled just before and does not read it again.
        const ResultadoClasifg r = GenerarClasifgConcurso(pal(), informe, c, u" C1 "_s, 2, a);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.filas, 2);
    }
    // Two rows from the run and two from each of the two calls make six, so this function neither
    // empties the table nor looks for rows already written.
    EXPECT_EQ(filas().size(), 6u); // the run's rows, then each call's
    EXPECT_EQ(c.wdistancia, antes.wdistancia);
}

TEST_F(ClasifgAutomatica, AFailedRunLeavesTheTableAsItWas) {
    llegada(u"1-1"_s, u"10"_s, u"0001"_s, 1200);
    // Leaves one good row in clasifg, the state that the failing run has to preserve.
    ASSERT_TRUE(ejecutar(soloC1()).ok());
    // A second race whose first-form row cannot be written.
    pal().execute(u"insert into concurso (cocodigo, conombre, conasofe, copalomas) "
                  u"values ('C2', 'DOS', 'S', 5)"_s);
    insertar(u"coldeta"_s, {{u"codigo"_s, u"C2"_s},
                            {u"anilla"_s, u"2-2"_s},
                            {u"comprobacion"_s, u"10:00:00"_s},
                            {u"velocidad"_s, 900}});
    // Dropping a column makes the insert for C2 fail in the middle of a run, after the work on C1.
    informe.execute(u"alter table clasifg drop column s1"_s);
    const ResultadoClasifg r =
        ejecutar({{u"C1"_s, u"VUELTA A"_s, true}, {u"C2"_s, u"DOS"_s, true}});
    EXPECT_FALSE(r.ok());
    // The table holds one row of C1, as before the failing run, with no half-finished result from
    // C2 beside it.
    ASSERT_EQ(filas().size(), 1u);
    EXPECT_EQ(filas()[0][u"anilla"_s].toString(), u"1-1"_s);
}

TEST_F(ClasifgAutomatica, OnTheProgramStateTheErrorIsShown) {
    // No Informe.mdb in the program folder.
    informe.close();
    QFile::remove(datos() + u"Informe.mdb"_s);
    dialogs()
        .expectMessage(u"No se puede abrir la base de datos de los informes Informe.mdb: No se "
                       u"encontró el archivo '"_s +
                       datos() + u"Informe.mdb'."_s)
        .icon(ui::Icon::Critical)
        .title(u"Aviso"_s);
    // This overload takes race codes and finds the databases from the state. It shows the error
    // itself and also returns it, so a caller must check ok() but need not show the message again.
    const ResultadoClasifg r = GenerarClasifg(state(), QStringList{u"C1"_s});
    EXPECT_FALSE(r.ok());
}

TEST_F(ClasifgAutomatica, OnTheProgramStateDaylessRowsAreTold) {
    llegada(u"1-1"_s, u"10"_s, u"0001"_s, 1200, {{u"dia"_s, QVariant()}});
    // On this path the year comes from the confano field of the configuration recordset and not
    // from the fixture's settings, so a one-row query supplies 2019.
    state().rsConfig = pal().openRecordset(u"select 2019 as confano"_s);
    dialogs()
        .expectMessage(
            u"Palomas sin Dia de Llegada no incluidas en la Clasificacion:\nConcurso C1: 1"_s)
        .title(u"Aviso"_s);
    const ResultadoClasifg r = GenerarClasifg(state(), QStringList{u"C1"_s});
    EXPECT_TRUE(r.ok());
    // The call leaves traces in the shared state: the race it worked on is now the selected one,
    // and the sector 2 from the race row is held for the championship.
    EXPECT_EQ(state().ClaveSeleccionada.toString(), u"C1"_s);
    EXPECT_EQ(state().campeonato.NSectorConcurso, 2);
}

} // namespace
