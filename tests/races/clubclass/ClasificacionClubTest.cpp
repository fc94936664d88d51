#include "races/clubclass/ClasificacionClub.h"

#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using namespace clasifclub;

namespace {

// Race C1 (kind "N") with club 0001 and its members.
class ClasificacionClub : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        pal().execute(u"update concurso set conombre = 'VUELTA', cofecha = ?, copalomas = 20, "
                      u"cociento = 50, coclubreales = 4, cosuelta = '07:00', cohuso = '30', "
                      u"coordenadl = 5, coabcisl = 6 where cocodigo = 'C1'"_s,
                      {QDate(2026, 5, 3)});
        insertar(u"club"_s,
                 {{u"ccodigo"_s, u"0001"_s}, {u"cnombre"_s, u"CLUB UNO"_s}, {u"czona"_s, u"3"_s}});
        insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pcpaloma"_s, 20},
                                {u"pcnsocio"_s, 2}});
        insertar(u"socios"_s, {{u"slicencia"_s, u"10"_s},
                               {u"snombre"_s, u"pepe"_s},
                               {u"standen"_s, u"sI"_s},
                               {u"snotanden"_s, u"pareja"_s},
                               {u"grupon"_s, u"A"_s}});
        insertar(u"socios"_s, {{u"slicencia"_s, u"20"_s},
                               {u"snombre"_s, u"luis"_s},
                               {u"standen"_s, u"Si"_s},
                               {u"grupon"_s, u"B"_s}});
    }
    void llegada(const QString& anilla, double v, const QVariantMap& mas = {}) {
        QVariantMap m{{u"anilla"_s, anilla},    {u"socio"_s, u"10"_s},
                      {u"club"_s, u"0001"_s},   {u"comprobacion"_s, u"10:00:00"_s},
                      {u"dia"_s, u"1"_s},       {u"velocidad"_s, v},
                      {u"distancia"_s, 150000}, {u"nasofe"_s, u"N"_s},
                      {u"grupon"_s, u"3A"_s},   {u"orsoc"_s, 1}};
        for (auto it = mas.begin(); it != mas.end(); ++it) {
            m.insert(it.key(), it.value());
        }
        fila(m);
    }
    std::vector<QStringList> listar(const QString& club = u"0001"_s, bool puntos = true,
                                    int ano = 2014, const QString& zczs = {}) {
        const DatosClub d = leerClub(pal(), u"C1"_s, club);
        const CabeceraClub c = cabeceraClub(d, u"C1"_s, club, true);
        EntradaClub e;
        e.wclub = club;
        e.wnasofe = c.wnasofe;
        e.wpalomas = c.wpalomas;
        e.wciento = c.wciento;
        e.ano = ano;
        e.nacionalRegional = letraDisposicion(d) == u"N" || letraDisposicion(d) == u"A";
        e.puntos = puntos;
        e.zczs = zczs;
        return listarClasificacionClub(e, d);
    }
    static QStringList columna(const std::vector<QStringList>& filas, int i) {
        QStringList r;
        for (const QStringList& f : filas) {
            r << f[i];
        }
        return r;
    }
};

TEST_F(ClasificacionClub, QuotaTiesAndPlaces) {
    // 20 pigeons at 30 % in a national race: 6 of 10 arrivals.
    for (int i = 0; i < 10; ++i) {
        llegada(u"r%1"_s.arg(i), 1500 - i);
    }
    EXPECT_EQ(listar().size(), 6u);
    const struct {
        int palomas;
        size_t filas;
    } cupos[] = {{15, 4}, {25, 8}, {1, 1}}; // 4.5 and 7.5 to even; 0 lists the first
    for (const auto& k : cupos) {
        pal().execute(u"update palclub set pcpaloma = ?"_s, {k.palomas});
        EXPECT_EQ(listar().size(), k.filas) << k.palomas;
    }

    // Equal speeds: the earlier arrival first, each with its own place.
    pal().execute(u"delete from coldeta"_s);
    pal().execute(u"update palclub set pcpaloma = 20"_s);
    llegada(u"tarde"_s, 1500, {{u"comprobacion"_s, u"10:00:05"_s}});
    llegada(u"pronto"_s, 1500, {{u"comprobacion"_s, u"10:00:01"_s}});
    const auto f = listar();
    EXPECT_EQ(columna(f, 3), (QStringList{u"pronto"_s, u"tarde"_s}));
    EXPECT_EQ(columna(f, 0), (QStringList{u"1"_s, u"2"_s}));
}

TEST_F(ClasificacionClub, RowValuesOfANationalRace) {
    pal().execute(u"update palclub set pcpaloma = 600"_s);
    llegada(u"1-1"_s, 1400, {{u"veinte"_s, u"S"_s}, {u"desid"_s, u"D"_s}});
    llegada(u"1-2"_s, 1234.5678,
            {{u"veinte"_s, u"S"_s}, {u"orsoc"_s, 2}, {u"comprobacion"_s, u"101530"_s}});
    llegada(u"1-3"_s, 1000, {{u"veinte"_s, u"S"_s}, {u"grupon"_s, u"3X"_s}});
    llegada(u"2-1"_s, 900, {{u"socio"_s, u"20"_s}, {u"grupon"_s, u"3B"_s}});
    auto f = listar();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].size(), 13);
    EXPECT_EQ(columna(f, 12), (QStringList{u"1000,00"_s, u"881,83"_s, u"714,29"_s, u"1000,00"_s}));
    // A ring missing from its member's group counts the group's rows.
    EXPECT_EQ(columna(f, 1), (QStringList{u"1"_s, u"2"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(f[1][4], u"2/3"_s);
    EXPECT_EQ(f[3][4], u"1/0"_s);
    EXPECT_EQ(f[0][5], u"3A"_s);
    EXPECT_EQ(f[0][6], u"D"_s);
    EXPECT_EQ(f[0][7], u"PAREJA"_s); // tandem "sI" in any case
    EXPECT_EQ(f[3][7], u"LUIS"_s);   // no tandem name: the member's own
    EXPECT_EQ(f[0][8], u"10:00:00"_s);
    EXPECT_EQ(f[1][8], u"10:15:30"_s); // six digits get their colons
    EXPECT_EQ(f[1][11], u"1234,5678"_s);

    // Coefficients: place 2 at 150,000 m among 600, capped at 500 when national.
    f = listar(u"0001"_s, false);
    EXPECT_EQ(f[1][12], u"0,0267"_s);
    pal().execute(u"update concurso set conasofe = 'A'"_s);
    pal().execute(u"update coldeta set nasofe = 'A', grupor = grupon"_s);
    f = listar(u"0001"_s, false);
    EXPECT_EQ(f[1][12], u"0,0222"_s);

    // Up to 2013: the coefficient whatever the option, the group is the club.
    f = listar(u"0001"_s, true, 2013);
    EXPECT_EQ(f[1][12], u"0,0222"_s);
    EXPECT_EQ(columna(f, 1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(f[0][5], u"3"_s);
}

// The points find the groups the race's classification stored, as the
// general classification does: from 2022 the race's sector picks the
// member's set (sector 3, the third), before it the race's class ("F", the
// second), and with zones by member the member's own zone. The best of each
// group scores 1000.
TEST_F(ClasificacionClub, PointsFindTheGroupsTheClassificationStored) {
    pal().execute(u"update socios set gruponF = 'Y', gruponGF = 'Z', zonas = '7'"_s);
    pal().execute(u"update concurso set nsector = '3'"_s);
    llegada(u"1-1"_s, 1400, {{u"grupon"_s, u"3Z"_s}});
    llegada(u"1-2"_s, 1200, {{u"grupon"_s, u"3Z"_s}});
    const QStringList puntos{u"1000,00"_s, u"857,14"_s};
    EXPECT_EQ(columna(listar(u"0001"_s, true, 2026), 12), puntos);
    pal().execute(u"update coldeta set grupon = '3Y', mcampto = 'F'"_s);
    EXPECT_EQ(columna(listar(u"0001"_s, true, 2020), 12), puntos);
    pal().execute(u"update coldeta set grupon = '7Y'"_s);
    auto f = listar(u"0001"_s, true, 2020, u"S"_s);
    EXPECT_EQ(columna(f, 12), puntos);
    EXPECT_EQ(f[0][5], u"7Y"_s);
}

TEST_F(ClasificacionClub, OtherKindsTakeTheSecondLayout) {
    pal().execute(u"update concurso set conasofe = 'R'"_s);
    llegada(u"1-1"_s, 1400, {{u"nasofe"_s, u"R"_s}, {u"macom"_s, u"M"_s}, {u"Norva"_s, u"V"_s}});
    const DatosClub d = leerClub(pal(), u"C1"_s, u"0001"_s);
    EXPECT_EQ(letraDisposicion(d), u"R"_s);
    EXPECT_FALSE(disposicionNacionalRegional(d));
    const auto f = listar();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].size(), 14);
    EXPECT_EQ(f[0][6], u"M"_s);
    EXPECT_EQ(f[0][7], u"V"_s);
    EXPECT_EQ(f[0][8], u"PAREJA"_s);
    EXPECT_EQ(columnasClub(false, true, 2014).size(), 14u);
    EXPECT_EQ(columnasClub(true, false, 2014).back().titulo, u"Coef"_s);
    EXPECT_EQ(columnasClub(true, true, 2013).back().titulo, u"Coef"_s);

    // Equal fastest speeds of two kinds: the layout is the kind of the row the
    // list puts first, the earlier arrival, whatever order they were stored in.
    llegada(u"2-1"_s, 1500, {{u"nasofe"_s, u"N"_s}, {u"comprobacion"_s, u"10:00:05"_s}});
    llegada(u"2-2"_s, 1500, {{u"nasofe"_s, u"R"_s}, {u"comprobacion"_s, u"10:00:01"_s}});
    const DatosClub empate = leerClub(pal(), u"C1"_s, u"0001"_s);
    EXPECT_EQ(empate.carrera.filas.front().anilla, u"2-2"_s);
    EXPECT_EQ(letraDisposicion(empate), u"R"_s);
}

TEST_F(ClasificacionClub, Header) {
    llegada(u"1-1"_s, 1400, {{u"distancia"_s, 0}});
    llegada(u"1-2"_s, 1300, {{u"distancia"_s, 600000}});
    fila({{u"anilla"_s, u"x"_s}, {u"club"_s, u"0001"_s}, {u"distancia"_s, 300000}});
    fila({{u"anilla"_s, u"y"_s}, {u"club"_s, u"0002"_s}, {u"distancia"_s, 900000}});
    pal().execute(u"update palclub set pcpaloma = 25"_s);
    CabeceraClub c = cabeceraClub(leerClub(pal(), u"C1"_s, u"0001"_s), u"c1"_s, u"0001"_s, true);
    EXPECT_EQ(c.Label18, u"Nacional"_s);
    EXPECT_EQ(c.Text1, u"03/05/2026"_s);
    EXPECT_EQ(c.Text2, u"Medio Fondo "_s); // 900000 / 3 counts the row at 0 m
    EXPECT_EQ(c.Text3, u"300000"_s);
    EXPECT_EQ(c.Text4, u"1"_s);
    EXPECT_EQ(c.Text5, u"25"_s);
    EXPECT_EQ(c.Label13, u"30"_s); // national: 30 % whatever its cociento
    EXPECT_EQ(c.Text11, u"8"_s);   // 7.5 to even, as the list counts
    EXPECT_EQ(c.Text6, u"C1"_s);
    EXPECT_EQ(c.Text7, u"07:00"_s);
    EXPECT_EQ(c.Text10, u"30"_s);
    EXPECT_EQ(c.Text12, u"CLUB UNO"_s);
    EXPECT_EQ(c.Text13, u"2"_s);

    // The whole race: its own figures, no members and no club name.
    c = cabeceraClub(leerClub(pal(), u"C1"_s, {}), u"C1"_s, {}, false);
    EXPECT_EQ(c.Text4, u"4"_s);
    EXPECT_EQ(c.Text5, u"20"_s);
    EXPECT_EQ(c.Text13, QString());
    EXPECT_EQ(c.Text12, QString());
    EXPECT_EQ(c.Text8, u"5"_s); // Lambert without confutm
    EXPECT_EQ(c.Text10, u"0"_s);
    EXPECT_EQ(c.Text2, u"Medio Fondo "_s); // 1800000 / 4

    // A club without conditions in the race: members "0", pigeons and quota 0.
    insertar(u"coldeta"_s, {{u"codigo"_s, u"C1"_s},
                            {u"club"_s, u"0009"_s},
                            {u"comprobacion"_s, u"10:00:00"_s},
                            {u"velocidad"_s, 900}});
    c = cabeceraClub(leerClub(pal(), u"C1"_s, u"0009"_s), u"C1"_s, u"0009"_s, true);
    EXPECT_EQ(c.Text13, u"0"_s);
    EXPECT_EQ(c.Text5, u"0"_s);
    EXPECT_EQ(c.Text11, u"0"_s);
    EXPECT_EQ(c.Text12, QString());

    const struct {
        double m;
        const char* modalidad;
    } bandas[] = {
        {199999, ""}, {200000, "Velocidad"}, {300000, "Medio Fondo"}, {475000, "Medio Fondo"},
        {480000, ""}, {500000, "Fondo"},     {699999, "Fondo"},       {700000, "Gran Fondo"}};
    for (const auto& b : bandas) {
        EXPECT_EQ(modalidadClub(b.m).trimmed(), QString::fromUtf8(b.modalidad)) << b.m;
        EXPECT_EQ(modalidadClub(b.m).size(), 12);
    }
    EXPECT_EQ(nombreClase(u"E"_s), u"Exposicion"_s);
    EXPECT_EQ(nombreClase(u"M"_s), QString());
}

TEST_F(ClasificacionClub, NoArrivalLeavesTheHeaderEmpty) {
    fila({{u"anilla"_s, u"x"_s}, {u"club"_s, u"0001"_s}, {u"distancia"_s, 300000}});
    const DatosClub d = leerClub(pal(), u"C1"_s, u"0001"_s);
    EXPECT_EQ(d.nasofePrimera, std::nullopt);
    EXPECT_EQ(letraDisposicion(d), u"N"_s); // the race's kind
    const CabeceraClub c = cabeceraClub(d, u"C1"_s, u"0001"_s, true);
    EXPECT_EQ(c.Text1, QString());
    EXPECT_TRUE(listar().empty());
}

} // namespace
