#include "clocks/importacion/LecturaTipesCom.h"

#include "clocks/arrivals/TablaImportacion.h"
#include "tests/clocks/arrivals/ImportacionFixture.h"

using namespace Qt::StringLiterals;

namespace {

struct Registro {
    QString zid, status, ortsid, ring, uhrzeit, tag, wett;
};

// A TipesCom database: fanciers 1 (clock 45, member 100 of the club), 2
// (clock 46, member 200 of club 0002) and 3 (clock 99, no member); records
// of fancier 4 have no fancier row.
class LecturaTipesCom : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        socio(u"100"_s, u"45"_s, u""_s, 301000, 2000);
        socio(u"200"_s, u"46"_s, u"X"_s, 1000, 302000, u"0002"_s);
        ruta = datos() + u"Stamm.mdb"_s;
        stamm = db::Database::create(ruta);
        stamm.execute(u"create table Zuechter (id long, ZNr text(10))"_s);
        stamm.execute(u"create table Tipesdaten (zuechterid long, Status text(4), "
                      "OrtsID text(6), Ring text(20), uhrzeit text(8), tag text(4), "
                      "wettdaten text(20))"_s);
        stamm.execute(u"create table Tauben (id long, ERing text(20), jahrgang text(4), "
                      "verbandint text(20))"_s);
        for (const auto& [id, znr] :
             {std::pair{1, u"45"_s}, std::pair{2, u"46"_s}, std::pair{3, u" 99 "_s}}) {
            stamm.execute(u"insert into Zuechter values (?, ?)"_s, {id, znr});
        }
        const struct {
            QString ering, jahrgang, verbandint;
        } palomas[] = {{u"E1"_s, u"7"_s, u"ES0012345"_s}, {u"E2"_s, u"26"_s, u"ES100"_s},
                       {u"E3"_s, u"26"_s, u"ES300"_s},    {u"E4"_s, u"25"_s, u"ES4"_s},
                       {u"E5"_s, u"25"_s, u"ES5"_s},      {u"E6"_s, u"25"_s, u"ES6"_s}};
        int id = 0;
        for (const auto& p : palomas) {
            stamm.execute(u"insert into Tauben values (?, ?, ?, ?)"_s,
                          {++id, p.ering, p.jahrgang, p.verbandint});
        }
    }
    void registros(std::initializer_list<Registro> rs) {
        for (const Registro& r : rs) {
            stamm.execute(u"insert into Tipesdaten values (?, ?, ?, ?, ?, ?, ?)"_s,
                          {r.zid, r.status, r.ortsid, r.ring, r.uhrzeit, r.tag, r.wett});
        }
    }
    importacion::ResultadoTipesCom leer(const QString& concurso, const QStringList& codigos,
                                        const QString& comunidad = u"Otra"_s) {
        importacion::OpcionesTipesCom o;
        o.codigos = codigos;
        o.comprobacion = true;
        o.desigSociales = true;
        o.clubCodigo = u"0001"_s;
        importacion::AjustesTipesDos a;
        a.comunidad = comunidad;
        a.confdes1 = u"D"_s;
        llegadas::TablaImportacion tabla(informe());
        return importacion::LeerTipesCom(stamm, pal(), tabla, contexto(concurso), o, a);
    }
    QString ruta;
    db::Database stamm;
};

// Codes 12, 00, 00: the places of value 12 and 0 are read, only 0012 and
// 0000 staged. Days across the month's end, a basketed record, the first
// record of a ring winning, a fancier of another club, one without member,
// and records without fancier or pigeon left out and named.
TEST_F(LecturaTipesCom, StagesTheRaceRecordsOfANationalRace) {
    registros({
        {u"1"_s, u"!"_s, u"0012"_s, u"E1"_s, u"09153099"_s, u"30"_s, {}},
        {u"1"_s, u"!"_s, u"0000"_s, u"E2"_s, u"101000"_s, u"31"_s, {}},
        {u"1"_s, u"!"_s, u"12"_s, u"E3"_s, u"101000"_s, u"31"_s, {}},
        {u"1"_s, u"!"_s, u"012"_s, u"E3"_s, u"101000"_s, u"31"_s, {}},
        {u"1"_s, u"*"_s, u"0012"_s, u"E1"_s, {}, {}, {}},
        {u"1"_s, u"!"_s, u"0013"_s, u"E3"_s, u"101000"_s, u"31"_s, {}},
        {u"2"_s, u"!"_s, u"0012"_s, u"E4"_s, u"070000"_s, u"1"_s, {}},
        {u"3"_s, u"*"_s, u"0012"_s, u"E5"_s, {}, {}, {}},
        {u"4"_s, u"!"_s, u"0012"_s, u"E6"_s, u"101000"_s, u"31"_s, {}},
        {u"1"_s, u"!"_s, u"0012"_s, u"E9"_s, u"101000"_s, u"31"_s, {}},
    });
    const auto r = leer(u"N1"_s, {u"12"_s, u"00"_s, u"00"_s});
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    // In fancier order; the record of place 0013 is not read.
    EXPECT_EQ(r.lineas, (QStringList{u"  1"_s, u"  1"_s, u"  0"_s, u"  0"_s, u"  0"_s,
                                     u"  0  sin paloma en TipesCom"_s, u"  1"_s, u"  1"_s,
                                     u"  0  sin colombófilo 4"_s}));
    EXPECT_EQ(filas(u"codigo, socio, anilla, comprobacion, dia, club, distancia, palenv, carre, "
                    "rosor, ordenadas, huso"_s),
              (QStringList{u"N1|100|07-0012345|09:15:30|1|0001|300000|10|12|E1|301000,00|30"_s,
                           u"N1|100|26-100|10:10:00|2|0001|300000|10|00|E2|301000,00|30"_s,
                           u"N1|200|25-4|07:00:00|3|0002|300000|10|12|E4|1000,00|30"_s,
                           // No member: the clock licence, the club box, no loft.
                           u"N1|99|25-5| | |0001||10|12|E5||"_s}));
    EXPECT_EQ(filas(u"tireal, velocidad"_s).value(3), u"0,00|0,0000"_s);
    EXPECT_NE(filas(u"tireal"_s).value(0), u"0,00"_s);
    EXPECT_EQ(r.sinSocio, QStringList{u"99"_s});
    EXPECT_TRUE(r.aviso().contains(u"E6: sin colombófilo 4"_s));
    EXPECT_TRUE(r.aviso().contains(u"E9: sin paloma en TipesCom"_s));
    EXPECT_TRUE(filas(u"macom"_s).value(0).isEmpty());
}

// A social race: palenv is the fancier's records in the codes, whatever their
// status; the designation flag by the clock model; Kordia checks no census.
TEST_F(LecturaTipesCom, SocialRaceCountsTheFanciersRecords) {
    registros({
        {u"1"_s, u"!"_s, u"0012"_s, u"E1"_s, u"091530"_s, u"30"_s, u"1    0"_s},
        {u"1"_s, u"?"_s, u"0012"_s, u"E2"_s, u"091530"_s, u"30"_s, {}},
        {u"1"_s, u"*"_s, u"12"_s, u"E3"_s, {}, {}, {}},
        {u"2"_s, u"!"_s, u"0012"_s, u"E4"_s, u"091530"_s, u"30"_s, u"1    0"_s},
        {u"2"_s, u"!"_s, u"0012"_s, u"E5"_s, u"091530"_s, u"30"_s, u"0    1"_s},
    });
    const auto r = leer(u"S1"_s, {u"12"_s, {}, {}}, u"Kordia"_s);
    ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
    EXPECT_EQ(filas(u"socio, anilla, palenv, macom"_s),
              (QStringList{u"100|07-0012345|3|D"_s, u"200|25-4|2|"_s, u"200|25-5|2|D"_s}));
    EXPECT_EQ(r.lineas, (QStringList{u"  1"_s, u"  0"_s, u"  0"_s, u"  1"_s, u"  1"_s}));
}

// Kordia stages a national race's ring only when the census has it, and
// counts only what it staged.
TEST_F(LecturaTipesCom, KordiaStagesOnlyRingsOfTheCensus) {
    insertar(u"paloma"_s, {{u"panilla"_s, u"25-4"_s}, {u"psocio"_s, u"200"_s}});
    registros({
        {u"2"_s, u"!"_s, u"0012"_s, u"E4"_s, u"091530"_s, u"30"_s, {}},
        {u"2"_s, u"!"_s, u"0012"_s, u"E5"_s, u"091530"_s, u"30"_s, {}},
    });
    const auto r = leer(u"N1"_s, {u"12"_s}, u"Kordia"_s);
    EXPECT_EQ(filas(u"anilla"_s), QStringList{u"25-4"_s});
    EXPECT_EQ(r.lineas, (QStringList{u"  1"_s, u"  0"_s}));
}

// A database that cannot be read stages nothing and leaves the earlier
// reading in place.
TEST_F(LecturaTipesCom, AFailureStagesNothing) {
    pal().execute(u"create table config (confutm yesno, comunidad text(50), confdes1 text(1), "
                  "rutat text(255))"_s);
    staged({{u"codigo"_s, u"N1"_s}, {u"socio"_s, u"1"_s}, {u"anilla"_s, u"24-1"_s}});
    importacion::OpcionesTipesCom o;
    o.codigos = {u"12"_s};
    struct {
        const char* nombre;
        QString rutat;
        QString mensaje;
    } const casos[] = {
        {"no path", u""_s, u"No se encuentra la BD Stamm , pon la ruta en la configuracion"_s},
        {"no file", datos() + u"Falta.mdb"_s, u"Falta.mdb"_s},
        {"no Tauben table", ruta, u"Tauben"_s},
    };
    stamm.execute(u"drop table Tauben"_s);
    stamm.close();
    for (const auto& c : casos) {
        pal().execute(u"delete from config"_s);
        pal().execute(u"insert into config values (?, ?, ?, ?)"_s,
                      {true, u"Otra"_s, u"D"_s, c.rutat});
        state().rsConfig = pal().openRecordset(u"select * from config"_s);
        const auto r = importacion::ComenzarTipesCom(state(), contexto(u"N1"_s), o);
        EXPECT_TRUE(r.detenida) << c.nombre;
        EXPECT_TRUE(r.mensaje.contains(c.mensaje)) << r.mensaje.toStdString();
        EXPECT_EQ(filas(u"anilla"_s), QStringList{u"24-1"_s}) << c.nombre;
    }
}

} // namespace
