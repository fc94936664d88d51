#include "venue/llegadas/LecturaRelojTC.h"

#include "tests/clocks/arrivals/ImportacionFixture.h"

using namespace Qt::StringLiterals;
using colombodromo::LectorRelojTC;

namespace {

// Club 0001 is the venue ("Colombodromo", its loft 80 km north and 60 km
// west of the release point); members 100 (fancier 7) and 200 (fancier 8,
// 987.6 m from the release point) are its own, 300 carries fancier 9 in
// another club. Races released on 12/05/2023 at 07:30 (sunrise 06:40,
// sunset 21:30, two days) of kinds N, S, P and D; the vendor's database is
// a SQLite file with the Benzing and Tipes tables.
class LecturaRelojTC : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        configurar(u"Otra"_s);
        pal().execute(u"update club set ntipo = 'Colombodromo', cordenada = 81000, "
                      "abcisa = -58000, huso = '30', letral = 'V' where ccodigo = '0001'"_s);
        for (const auto& [codigo, clase] :
             {std::pair{u"B1"_s, u"N"_s}, std::pair{u"B2"_s, u"S"_s}, std::pair{u"B3"_s, u"P"_s},
              std::pair{u"B4"_s, u"D"_s}}) {
            insertar(u"concurso"_s, {{u"cocodigo"_s, codigo},
                                     {u"cofecha"_s, QDate(2023, 5, 12)},
                                     {u"cosuelta"_s, u"07:30"_s},
                                     {u"coamanecer"_s, u"06:40"_s},
                                     {u"coatardecer"_s, u"21:30"_s},
                                     {u"codias"_s, 2},
                                     {u"coordenada"_s, 1000},
                                     {u"coabcisa"_s, 2000},
                                     {u"conasofe"_s, clase}});
        }
        socio(u"100"_s, u"7"_s, {}, 11000, 2000);
        socio(u"200"_s, u"8"_s, {}, 1987.6, 2000);
        socio(u"300"_s, u"9"_s, {}, 5000, 2000, u"0002"_s);
        ruta = datos() + u"Venue.mdb"_s;
        venue = db::Database::create(ruta);
        venue.execute(u"create table pigeon (electronic_id text(20), ring_descriptor text(20), "
                      "fancier text(10))"_s);
        venue.execute(u"create table race_training_result (race_id text(10), id long, "
                      "electronic_id text(20), arrival_datetime text(20), "
                      "basket_datetime text(20))"_s);
        venue.execute(u"create table tauben (nummer text(20), zuechterid text(10), "
                      "Ering text(20))"_s);
        venue.execute(u"create table strainingdata (taubennummer text(20), konstatiert "
                      "text(20), flugid text(5))"_s);
        venue.execute(u"create table flugdaten (taubennr text(20), konstatiert text(20), "
                      "flugid text(5))"_s);
        for (const auto& [e, anilla, f] :
             {std::tuple{u"E1"_s, u"23-1001"_s, u" 7 "_s},
              std::tuple{u"E2"_s, u"23-1002"_s, u"7"_s}, std::tuple{u"E3"_s, u"23-2001"_s, u"8"_s},
              std::tuple{u"E4"_s, u"23-3001"_s, u"9"_s},
              std::tuple{u"E5"_s, u"23-4001"_s, u"44"_s}}) {
            venue.execute(u"insert into pigeon values (?, ?, ?)"_s, {e, anilla, f});
        }
        for (const auto& [n, z, e] :
             {std::tuple{u"12/0345678"_s, u"7"_s, u"T1"_s},
              std::tuple{u"345678"_s, u"8"_s, u"T2"_s}, std::tuple{u"12-"_s, u"7"_s, u"T3"_s},
              std::tuple{u"12-0000777"_s, u" 44 "_s, u"T4"_s}}) {
            venue.execute(u"insert into tauben values (?, ?, ?)"_s, {n, z, e});
        }
    }
    void resultado(const QString& carrera, int id, const QString& e, const QVariant& llegada,
                   const QString& cesta = u"11.05.2023 18:00:00"_s) {
        venue.execute(u"insert into race_training_result values (?, ?, ?, ?, ?)"_s,
                      {carrera, id, e, llegada, cesta});
    }
    void entrenamiento(const QString& tabla, const QString& numero, const QVariant& llegada,
                       const QString& vuelo) {
        venue.execute(u"insert into "_s + tabla + u" values (?, ?, ?)"_s, {numero, llegada, vuelo});
    }
    colombodromo::ResultadoLectura leer(LectorRelojTC lector, const QString& carrera,
                                        const QStringList& codigos = {u"0"_s, u"0"_s, u"0"_s},
                                        const QString& entrada = u"5  Gran Premio"_s) {
        colombodromo::EntradaLectura e;
        e.contexto.modo = lector == LectorRelojTC::ResultadosBenzing
                              ? colombodromo::ModoRelojTC::Benzing
                              : colombodromo::ModoRelojTC::Tipes;
        e.contexto.club = colombodromo::leerClubRelojTC(pal(), u"0001"_s);
        e.contexto.carrera =
            colombodromo::leerCarreraRelojTC(pal(), carrera, u"0001"_s, true, QDate(2023, 5, 12));
        e.carreraVendedor = entrada;
        e.codigos = codigos;
        e.hoy = QDate(2026, 6, 1);
        db::Database vendedor = db::Database::open(ruta, db::Database::Mode::ReadOnly);
        return colombodromo::ComenzarRelojTC(state(), vendedor, lector, e);
    }
    void tipoClub(const QString& tipo) {
        pal().execute(u"update club set ntipo = ? where ccodigo = '0001'"_s, {tipo});
    }
    QString ruta;
    db::Database venue;
};

TEST_F(LecturaRelojTC, BenzingStagesTheChosenRaceInIdOrderWithTheVenuesDistance) {
    resultado(u"5"_s, 3, u"E2"_s, u"13.05.2023 08:00:00"_s);
    resultado(u"05"_s, 1, u"E1"_s, u"12.05.2023 14:23:11"_s);
    resultado(u"5"_s, 2, u"E1"_s, u"12.05.2023 15:00:00"_s); // the same pigeon again
    resultado(u"5"_s, 4, u"E3"_s, {});                       // no arrival
    resultado(u"6"_s, 5, u"E3"_s, u"12.05.2023 10:00:00"_s); // another race
    resultado(u"5"_s, 6, u"E4"_s, u"12/05/2023 23:00:00"_s); // a fancier of another club
    const auto r = leer(LectorRelojTC::ResultadosBenzing, u"B1"_s);
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    EXPECT_EQ(r.palomas, 4);
    EXPECT_TRUE(r.aviso().isEmpty());
    EXPECT_EQ(
        filas(u"codigo, socio, anilla, comprobacion, dia, club, distancia, palenv, palreg, "
              "nreloj, rosor, carre, ordenadas, abcisas, huso"_s),
        (QStringList{
            u"B1|100|23-1001|14:23:11|1|0001|100000|10|10|1|E1|11/05/2023|81000,00|-58000,00|30"_s,
            u"B1|100|23-1002|08:00:00|2|0001|100000|10|10|1|E2|11/05/2023|81000,00|-58000,00|30"_s,
            u"B1|200|23-2001| | |0001|100000|10|10|1|E3|11/05/2023|81000,00|-58000,00|30"_s,
            // Not the club's member: his fancier number, the venue's loft all the same.
            u"B1|9|23-3001|23:00:00|1|0001|100000|10|10|1|E4|11/05/2023|81000,00|-58000,00|30"_s}));
    // 14:23:11 after a 07:30 release; the next day's 08:00 after the night;
    // 23:00 counts as sunset and a half hour, 22:00.
    EXPECT_EQ(filas(u"tireal, velocidad"_s),
              (QStringList{u"413,18|242,0233"_s, u"980,00|102,0408"_s, u"0,00|0,0000"_s,
                           u"870,00|114,9425"_s}));
}

TEST_F(LecturaRelojTC, BenzingFlightTimesAroundSunset) {
    resultado(u"5"_s, 1, u"E1"_s, u"12.05.2023 21:59:30"_s);
    resultado(u"5"_s, 2, u"E2"_s, u"12.05.2023 23:00:00"_s);
    ASSERT_EQ(leer(LectorRelojTC::ResultadosBenzing, u"B1"_s).palomas, 2);
    EXPECT_EQ(filas(u"tireal"_s), (QStringList{u"869,50"_s, u"870,00"_s}));
}

TEST_F(LecturaRelojTC, BenzingPathsFollowTheRaceLookedUp) {
    resultado(u"5"_s, 1, u"E1"_s, u"12.05.2023 14:23:11"_s);
    const struct {
        QString carrera;
        int palomas;
        QString palenv;
    } casos[] = {{u"B2"_s, 1, u""_s}, {u"B1"_s, 1, u"10"_s}, {u"B3"_s, 1, u""_s}, {u"B4"_s, 0, {}}};
    // A national race after a social one takes the national path.
    for (const auto& c : casos) {
        const auto r = leer(LectorRelojTC::ResultadosBenzing, c.carrera);
        ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
        EXPECT_EQ(r.palomas, c.palomas) << c.carrera.toStdString();
        if (c.palomas > 0) {
            EXPECT_EQ(filas(u"codigo, palenv"_s), QStringList{c.carrera + u'|' + c.palenv});
        } else {
            EXPECT_EQ(filas(u"codigo"_s), QStringList());
        }
    }
}

TEST_F(LecturaRelojTC, BenzingNormalClubMeasuresEachLoftAndLeavesOutPigeonsItLacks) {
    tipoClub(u"Normal"_s);
    resultado(u"5"_s, 1, u"E3"_s, u"12.05.2023 09:00:00"_s);
    resultado(u"5"_s, 2, u"E9"_s, u"12.05.2023 09:00:00"_s); // no such pigeon
    resultado(u"5"_s, 3, u"E5"_s, u"12.05.2023 09:00:00"_s); // fancier 44 is no member
    const auto r = leer(LectorRelojTC::ResultadosBenzing, u"B1"_s);
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    EXPECT_EQ(r.palomas, 2);
    EXPECT_EQ(r.omitidas, QStringList{u"E9: sin paloma en el reloj"_s});
    EXPECT_TRUE(r.aviso().startsWith(u"Palomas no grabadas: 1"_s));
    // 987.6 m stage as 987, and the speed divides 987 by the 90 minutes.
    EXPECT_EQ(filas(u"socio, distancia, ordenadas, abcisas, huso, velocidad"_s),
              (QStringList{u"200|987|1987,60|2000,00|30|10,9667"_s,
                           // Never the member before: no loft, no distance, no speed.
                           u"44|||||0,0000"_s}));
}

// Lofts in Lambert are measured from the race's Lambert release point.
TEST_F(LecturaRelojTC, BenzingLambertLoftsFlyFromTheLambertReleasePoint) {
    tipoClub(u"Normal"_s);
    pal().execute(u"update config set confutm = false"_s);
    state().rsConfig = pal().openRecordset(u"select * from config"_s);
    pal().execute(u"update concurso set coordenadl = 500, coabcisl = 600 where cocodigo = 'B1'"_s);
    pal().execute(u"update socios set sordenadl = 3500, sabcisl = 4600 where slicencia = '200'"_s);
    resultado(u"5"_s, 1, u"E3"_s, u"12.05.2023 09:00:00"_s);
    colombodromo::EntradaLectura e;
    e.contexto.confutm = false;
    e.contexto.club = colombodromo::leerClubRelojTC(pal(), u"0001"_s);
    e.contexto.carrera =
        colombodromo::leerCarreraRelojTC(pal(), u"B1"_s, u"0001"_s, false, QDate(2023, 5, 12));
    e.carreraVendedor = u"5"_s;
    db::Database vendedor = db::Database::open(ruta, db::Database::Mode::ReadOnly);
    const auto r =
        colombodromo::ComenzarRelojTC(state(), vendedor, LectorRelojTC::ResultadosBenzing, e);
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    EXPECT_EQ(filas(u"socio, distancia, ordenadas, abcisas"_s),
              QStringList{u"200|5000|3500,00|4600,00"_s});
}

TEST_F(LecturaRelojTC, BenzingFaultsStageNothingAndNameTheDatabase) {
    resultado(u"5"_s, 1, u"E1"_s, u"12.05.2023 14:23:11"_s);
    ASSERT_EQ(leer(LectorRelojTC::ResultadosBenzing, u"B1"_s).palomas, 1);
    const QStringList antes = filas(u"codigo, anilla"_s);

    venue.execute(u"insert into pigeon values ('E6', '23-1234567890123', '7')"_s);
    resultado(u"5"_s, 2, u"E6"_s, u"12.05.2023 14:23:11"_s);
    auto r = leer(LectorRelojTC::ResultadosBenzing, u"B1"_s);
    EXPECT_TRUE(r.detenida);
    EXPECT_TRUE(r.mensaje.contains(ruta)) << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(u"23-1234567890123"_s)) << r.mensaje.toStdString();
    EXPECT_EQ(filas(u"codigo, anilla"_s), antes);

    venue.execute(u"delete from pigeon where electronic_id = 'E6'"_s);
    resultado(u"5"_s, 3, u"E2"_s, u"mañana 14:23:11"_s);
    r = leer(LectorRelojTC::ResultadosBenzing, u"B1"_s);
    EXPECT_TRUE(r.detenida);
    EXPECT_TRUE(r.mensaje.contains(u"mañana"_s)) << r.mensaje.toStdString();

    venue.execute(u"drop table pigeon"_s);
    r = leer(LectorRelojTC::ResultadosBenzing, u"B1"_s);
    EXPECT_TRUE(r.detenida);
    EXPECT_TRUE(r.mensaje.contains(ruta) && r.mensaje.contains(u"pigeon"_s))
        << r.mensaje.toStdString();
    EXPECT_EQ(filas(u"codigo, anilla"_s), antes);
}

TEST_F(LecturaRelojTC, BenzingWithoutResultsStagesNothingAndEmptiesOtherRaces) {
    staged({{u"codigo"_s, u"OTRA"_s}, {u"anilla"_s, u"26-1"_s}});
    const auto r = leer(LectorRelojTC::ResultadosBenzing, u"B1"_s);
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    EXPECT_EQ(r.palomas, 0);
    EXPECT_EQ(filas(u"codigo"_s), QStringList());
}

TEST_F(LecturaRelojTC, TipesTrainingStagesTheFlightsTypedOncePerPigeon) {
    entrenamiento(u"strainingdata"_s, u"12/0345678"_s, u"12.05.23 14:23:11"_s, u"12"_s);
    entrenamiento(u"strainingdata"_s, u"12/0345678"_s, u"12.05.23 15:00:00"_s, u"3"_s); // again
    entrenamiento(u"strainingdata"_s, u"345678"_s, {}, u"3"_s);                       // not clocked
    entrenamiento(u"strainingdata"_s, u"345678"_s, u"13.05.23 09:00:00"_s, u"012"_s); // not 12
    entrenamiento(u"strainingdata"_s, u"12-0000777"_s, u"13.05.23 08:00:00"_s, u"5"_s);
    entrenamiento(u"strainingdata"_s, u"12-"_s, u"12.05.23 10:00:00"_s, u"5"_s);    // no number
    entrenamiento(u"strainingdata"_s, u"999"_s, u"12.05.23 10:00:00"_s, u"5"_s);    // no pigeon
    entrenamiento(u"strainingdata"_s, u"345678"_s, u"12.05.23 10:00:00"_s, u"4"_s); // not typed
    const auto r = leer(LectorRelojTC::EntrenamientoTipes, u"B1"_s, {u"12"_s, u"3"_s, u"5"_s});
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    EXPECT_EQ(r.palomas, 3);
    EXPECT_EQ(r.omitidas,
              (QStringList{u"12-: anilla sin n\u00famero"_s, u"999: sin paloma en el reloj"_s}));
    EXPECT_EQ(filas(u"socio, anilla, comprobacion, dia, rosor, carre, palenv, tireal"_s),
              (QStringList{u"100|12-345678|14:23:11|1|T1|12|10|413,18"_s,
                           u"200|26-345678| | |T2|3|10|0,00"_s,
                           u"44|12-777|08:00:00|2|T4|5|10|980,00"_s}));
}

TEST_F(LecturaRelojTC, TipesTrainingOfAnEmptyTableOrABadArrival) {
    EXPECT_EQ(leer(LectorRelojTC::EntrenamientoTipes, u"B1"_s, {u"1"_s, u"0"_s, u"0"_s}).palomas,
              0);
    entrenamiento(u"strainingdata"_s, u"345678"_s, u"ayer"_s, u"1"_s);
    const auto r = leer(LectorRelojTC::EntrenamientoTipes, u"B1"_s, {u"1"_s, u"0"_s, u"0"_s});
    EXPECT_TRUE(r.detenida);
    EXPECT_TRUE(r.mensaje.contains(u"ayer"_s) && r.mensaje.contains(ruta))
        << r.mensaje.toStdString();
}

TEST_F(LecturaRelojTC, TipesRaceTakesTheSeasonRingOfTheNumber) {
    insertar(u"paloma"_s, {{u"panilla"_s, u"22-345678"_s}, {u"psocio"_s, u"200"_s}});
    entrenamiento(u"flugdaten"_s, u"345678"_s, u"12/05/2023 12:00:00"_s, u"7"_s);
    entrenamiento(u"flugdaten"_s, u"12/0345678"_s, {}, u"7"_s); // no season ring: as it stands
    entrenamiento(u"flugdaten"_s, u"345678"_s, u"12/05/2023 12:00:00"_s, u"8"_s);
    const auto r = leer(LectorRelojTC::VuelosTipes, u"B1"_s, {u"7"_s, {}, u"0"_s});
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    EXPECT_EQ(filas(u"socio, anilla, comprobacion, dia, rosor, carre"_s),
              (QStringList{u"200|22-345678|12:00:00|1|T2|7"_s, u"100|12/0345678| | |T1|7"_s}));

    // A number two years' rings share could be another's pigeon.
    insertar(u"paloma"_s, {{u"panilla"_s, u"23-345678"_s}, {u"psocio"_s, u"100"_s}});
    const auto dos = leer(LectorRelojTC::VuelosTipes, u"B1"_s, {u"7"_s, {}, u"0"_s});
    EXPECT_TRUE(dos.detenida);
    EXPECT_TRUE(dos.mensaje.contains(u"345678"_s) && dos.mensaje.contains(u"22-345678"_s) &&
                dos.mensaje.contains(u"23-345678"_s))
        << dos.mensaje.toStdString();
    EXPECT_EQ(filas(u"anilla"_s), (QStringList{u"22-345678"_s, u"12/0345678"_s}));
}

} // namespace
