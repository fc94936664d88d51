/*
 * Checks the reading of a clock database into listed rows, and the preparation of the labels and
 * clock licence that come before it. Every fixture test starts from a small database built in
 * SetUp, whose rows are chosen so that each one is either listed or left out for one particular
 * reason. The reader finds the fancier by clock licence, takes his key to the records, filters
 * those by state and place, and joins each to its pigeon by ring. Expected row numbers therefore
 * depend on the inserted data as a whole: adding a record there can move the rows of several
 * tests.
 */
#include "clocks/tipes/BaseTipesCom.h"

#include "platform/db/Database.h"
#include "tests/support/Temporada.h"

#include <QFile>

using namespace Qt::StringLiterals;
using relojes::LecturaTipesCom;
using Fin = relojes::LecturaTipesCom::Fin;

namespace {

// A TipesCom database: fancier 7 (key 21) with his records and pigeons, and
// fancier 70 (key 22), whose record must never show.
class BaseTipesComTest : public testenv::ProgramTest {
protected:
    QString ruta;
    void SetUp() override {
        ruta = programFolder() + u"/Stamm.mdb"_s;
        db::Database b = db::Database::create(ruta);
        b.execute(u"create table Zuechter (Znr text(10), id text(10))"_s);
        b.execute(u"create table Tipesdaten (zuechterid text(10), status text(4), "
                  u"ortsid text(6), ring text(20), uhrzeit text(8), tag text(4), "
                  u"Wettdaten text(20))"_s);
        b.execute(u"create table Tauben (ering text(20), verbandint text(20), "
                  u"jahrgang text(4), geschlecht text(2))"_s);
        // The tests ask for licence "7", which must find "007" by value and not "70", inserted
        // first. The blanks in " 21 " have to go before the key can match the records.
        for (const auto& [znr, id] :
             {std::pair{u"70"_s, u"22"_s}, std::pair{u"007"_s, u" 21 "_s}}) {
            b.execute(u"insert into Zuechter values (?, ?)"_s, {znr, id});
        }
        // In wett the first and the sixth character are the two designation flags: "1    0" sets
        // the first only, "0    1" the sixth only.
        const struct {
            QString zid, status, ortsid, ring, uhrzeit, tag, wett;
        } registros[] = {
            {u"21"_s, u"!"_s, u"3"_s, u"E1"_s, u"091530"_s, u"2"_s, u"1    0"_s},
            {u"22"_s, u"!"_s, u"3"_s, u"E9"_s, u"091530"_s, u"2"_s, u""_s},     // fancier 70
            {u"21"_s, u" * "_s, u"03"_s, u" E2 "_s, u""_s, u""_s, u"0    1"_s}, // basketed
            {u"21"_s, u"?"_s, u"3"_s, u"E3"_s, u"091530"_s, u"2"_s, u""_s},     // other status
            {u"21"_s, u"!"_s, u"5"_s, u"E4"_s, u"101010"_s, u"31"_s, u""_s},    // place 5
            {u"21"_s, u"!"_s, u""_s, u"E5"_s, u"101010"_s, u"31"_s, u""_s},     // no place
            {u"21"_s, u"!"_s, u"0"_s, u"E6"_s, u"101010"_s, u"31"_s, u""_s},    // place 0
            {u"021"_s, u"!"_s, u"4"_s, u"E7"_s, u"101010"_s, u"31"_s, u""_s},   // key as "021"
        };
        for (const auto& r : registros) {
            b.execute(u"insert into Tipesdaten values (?, ?, ?, ?, ?, ?, ?)"_s,
                      {r.zid, r.status, r.ortsid, r.ring, r.uhrzeit, r.tag, r.wett});
        }
        // The listed ring is the year in two digits, a dash and the number without its "ES": "7"
        // with "ES0123456" gives "07-0123456". For the sex, "h" is listed as "H" and "W" as "M".
        const struct {
            QString ering, verbandint, jahrgang, geschlecht;
        } palomas[] = {
            {u"E1"_s, u"ES0123456"_s, u"7"_s, u"h"_s},
            {u"E1"_s, u"ES9999999"_s, u"08"_s, u"M"_s}, // a second row of E1 is never used
            {u"E2"_s, u"ES 0004711"_s, u" 19 "_s, u"W"_s},
            {u"E4"_s, u"ES0000005"_s, u"20"_s, u"H"_s},
            {u"E5"_s, u"ES0000006"_s, u"20"_s, u"H"_s},
            {u"E6"_s, u"ES0000007"_s, u"20"_s, u"H"_s},
            {u"e7"_s, u"ES0000008"_s, u"21"_s, u" h"_s},
            {u"E9"_s, u"ES0000009"_s, u"21"_s, u"H"_s},
        };
        for (const auto& p : palomas) {
            b.execute(u"insert into Tauben values (?, ?, ?, ?)"_s,
                      {p.ering, p.verbandint, p.jahrgang, p.geschlecht});
        }
        b.close();
    }
    relojes::ParametrosTipesCom parametros(const QString& clase = u"S"_s) {
        relojes::ParametrosTipesCom p;
        p.licenciaRelojPal = u"7"_s;
        p.concurso1 = u"3"_s;
        p.concurso2 = u"4"_s;
        // An empty model reads the first flag, although it does not begin with "V" either.
        p.modelo = u""_s;
        p.desigSociales = true;
        p.clase = clase;
        // Day 31 is the race day itself, day 1, and day 2 falls in June as day 3.
        p.fecha = QDate(2026, 5, 31);
        p.confdes1 = u"X"_s;
        return p;
    }
    LecturaTipesCom leer(const relojes::ParametrosTipesCom& p) {
        return relojes::leerBaseTipesCom(state().files(), ruta, p);
    }
};

TEST_F(BaseTipesComTest, ListsTheFanciersRecordsOfThePlacesAsked) {
    const LecturaTipesCom r = leer(parametros());
    ASSERT_EQ(r.fin, Fin::Leida) << r.mensaje.toStdString();
    // Places 3 and 4 are asked for, which leaves E7, E1 and E2. E4 is at place 5, E5 and E6 have
    // no usable place, E3 has another state and E9 belongs to the other fancier.
    ASSERT_EQ(r.filas.size(), 3);
    // In zuechterid order: "021" is the fancier's key by its value.
    EXPECT_EQ(r.filas[0].anilla, u"21-0000008"_s); // ering compared letter case aside
    EXPECT_EQ(r.filas[0].sx, u"H"_s);
    EXPECT_EQ(r.filas[0].dia, u"1"_s);
    // The place keeps the text of its record, "3" here and "03" in the next row, though both
    // answer to race box "3". The last column is the flags as stored.
    EXPECT_EQ(r.filas[1].columnas(2),
              QStringList({u"2"_s, u"07-0123456"_s, u"09:15:30"_s, u"3"_s, u"X"_s, u""_s, u"H"_s,
                           u"3"_s, u"E1"_s, u"1    0"_s}));
    // A basketed record has no arrival, so blank time and day are normal here and it is not
    // reported as unreadable.
    EXPECT_EQ(r.filas[2].columnas(3), QStringList({u"3"_s, u"19-0004711"_s, u" "_s, u" "_s, u""_s,
                                                   u""_s, u"M"_s, u"03"_s, u"E2"_s, u"0    1"_s}));
    EXPECT_TRUE(r.aviso().isEmpty());

    // A model not beginning with "V" reads the mark from the sixth flag.
    relojes::ParametrosTipesCom p = parametros();
    p.modelo = u"Tipes"_s;
    const LecturaTipesCom r6 = leer(p);
    ASSERT_EQ(r6.filas.size(), 3);
    // The sixth flag is "0" for E1 and "1" for E2, so the mark moves from one row to the other.
    EXPECT_EQ(r6.filas[1].s1, u""_s);
    EXPECT_EQ(r6.filas[2].s1, u"X"_s);
    // Only "P" and "S" races take the social designation; "E" lists nothing.
    EXPECT_EQ(leer(parametros(u"N"_s)).filas[1].s1, u""_s);
    const LecturaTipesCom e = leer(parametros(u"E"_s));
    // A class without races is still a completed reading with an empty list, not one of the
    // failures.
    EXPECT_EQ(e.fin, Fin::Leida);
    EXPECT_TRUE(e.filas.isEmpty());
}

TEST_F(BaseTipesComTest, AnEmptyRaceBoxLetsNoPlaceZeroIn) {
    relojes::ParametrosTipesCom p = parametros();
    // If an empty box were taken as the number 0, E6 with place "0", and E5 with no place, could
    // slip in. Only box "05" counts, and it matches E4's place "5" by value.
    p.concurso1 = u""_s;
    p.concurso2 = u""_s;
    p.concurso3 = u"05"_s;
    const LecturaTipesCom r = leer(p);
    ASSERT_EQ(r.filas.size(), 1);
    EXPECT_EQ(r.filas[0].chip, u"E4"_s);
    EXPECT_EQ(r.filas[0].dia, u"1"_s);
}

TEST_F(BaseTipesComTest, RecordsWithoutPigeonOrReadableArrivalAreLeftOutAndNamed) {
    db::Database b = db::Database::open(ruta);
    // All three new records are at place 3 and state "!", so they pass the filters and fail only
    // later: E8 has no row in Tauben, E4 has a colon among its time digits and E5 has a letter for
    // a day.
    b.execute(u"insert into Tipesdaten values ('21', '!', '3', 'E8', '091530', '2', '')"_s);
    b.execute(u"insert into Tipesdaten values ('21', '!', '3', 'E4', '09:530', '2', '')"_s);
    b.execute(u"insert into Tipesdaten values ('21', '!', '3', 'E5', '091530', 'x', '')"_s);
    b.close();
    const LecturaTipesCom r = leer(parametros());
    // The same three rows as without the new records: one bad record does not stop the rest from
    // being listed.
    EXPECT_EQ(r.filas.size(), 3);
    for (const auto& f : r.filas) {
        EXPECT_NE(f.chip, u"E8"_s); // never with another pigeon's ring
    }
    // The two kinds of omission are kept apart, one line each, with missing pigeons first.
    EXPECT_EQ(r.aviso(), u"Registros del reloj sin paloma en TipesCom, no listados: E8\n"
                         u"Palomas llegadas con el día o la hora ilegibles, no listadas: E4, E5"_s);
}

TEST_F(BaseTipesComTest, WhatStopsTheReading) {
    const QString sinTauben = programFolder() + u"/SinTauben.mdb"_s;
    {
        // Zuechter is left empty, yet the expected message names the missing table and not an
        // unknown fancier, so the tables must be checked before the licence is looked up.
        db::Database b = db::Database::create(sinTauben);
        b.execute(u"create table Zuechter (Znr text(10), id text(10))"_s);
        b.execute(u"create table Tipesdaten (zuechterid text(10))"_s);
    }
    const QString texto = programFolder() + u"/texto.mdb"_s;
    {
        // The file is closed when the block ends, so the text is on disk before the reader tries
        // it as a database.
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("esto no es una base de datos");
    }
    struct Caso {
        // Each case spoils one thing and leaves the rest usable, so the result can come from that
        // cause alone. The " " in the first case shows that a blank race box counts as empty. An
        // empty mensaje means that only the start of the message is compared.
        const char* nombre;
        QString rutat, licencia, c1, c2, c3;
        Fin fin;
        QString mensaje;
    } const casos[] = {
        {"no race box", ruta, u"7"_s, u""_s, u" "_s, u""_s, Fin::SinConcurso,
         u"Marque Concurso "_s},
        {"no clock licence", ruta, u"0"_s, u"3"_s, u""_s, u""_s, Fin::SinLicencia,
         u"El socio no tiene licencia de reloj"_s},
        {"no route", u""_s, u"7"_s, u"3"_s, u""_s, u""_s, Fin::SinRuta,
         u"No se encuentra la BD Stamm , pon la ruta en la configuracion"_s},
        {"no fancier", ruta, u"8"_s, u"3"_s, u""_s, u""_s, Fin::SinColombofilo,
         u"En la base de TipesCom '"_s + ruta +
             u"' no hay ningún colombófilo con la licencia de reloj 8"_s},
        {"a table missing", sinTauben, u"7"_s, u"3"_s, u""_s, u""_s, Fin::NoSeLee,
         u"La base de TipesCom '"_s + sinTauben + u"' no tiene la tabla Tauben"_s},
        {"no database", texto, u"7"_s, u"3"_s, u""_s, u""_s, Fin::NoSeLee, {}},
        {"no file", programFolder() + u"/no.mdb"_s, u"7"_s, u"3"_s, u""_s, u""_s, Fin::NoSeLee, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        relojes::ParametrosTipesCom p = parametros();
        // All three race boxes are overwritten, since parametros() fills the first two and the
        // case without a race would otherwise still have some.
        p.licenciaRelojPal = c.licencia;
        p.concurso1 = c.c1;
        p.concurso2 = c.c2;
        p.concurso3 = c.c3;
        // Called directly because leer() always passes ruta, while the route differs here from
        // case to case.
        const LecturaTipesCom r = relojes::leerBaseTipesCom(state().files(), c.rutat, p);
        EXPECT_EQ(r.fin, c.fin);
        // Whatever stops the reading, no partial list is handed back.
        EXPECT_TRUE(r.filas.isEmpty());
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(r.mensaje, c.mensaje);
        } else {
            EXPECT_TRUE(r.mensaje.startsWith(u"No se puede leer la base de TipesCom '"_s + c.rutat +
                                             u"': "_s))
                << r.mensaje.toStdString();
        }
    }
}

TEST_F(BaseTipesComTest, TheSetUpTakesTheMembersClubAndClockLicence) {
    abrirTemporada(state(), datos());
    db::Database& pal = state().dbPal;
    pal.execute(u"insert into club (ccodigo, cnombre) values ('0002', 'Club Dos')"_s);
    // L1 gets a clock licence with leading zeros and L2 none at all, the two situations told apart
    // below.
    pal.execute(
        u"insert into socios (slicencia, sclub, slicenreloj) values ('L1', '0002', '007')"_s);
    pal.execute(u"insert into socios (slicencia, sclub) values ('L2', '0002')"_s);
    // The values are matched by position: licence, name, the four texts of the race label, the
    // clock and the text for text28. Reordering the struct's fields would silently swap the
    // labels.
    relojes::CajasTipesCom c{u"L1"_s,     u"Ana"_s,    u"C1"_s,    u"Vuelo"_s,
                             u"Social"_s, u"Adulta"_s, u"Tipes"_s, u"V3"_s};
    const relojes::PreparacionTipesCom r = relojes::prepararTipesCom(pal, c);
    EXPECT_EQ(r.label68, u"Socio : L1  Ana"_s);
    EXPECT_EQ(r.label69, u"Club  : 0002  Club Dos"_s);
    EXPECT_EQ(r.label70, u"Concurso : C1  Vuelo  Social  Adulta"_s);
    EXPECT_EQ(r.label71, u"Reloj Nº : Tipes"_s);
    EXPECT_EQ(r.text28, u"V3"_s);
    EXPECT_EQ(r.clubActual, u"0002"_s);
    // "007" comes out as its value, the form in which the reader's parameters carry it.
    EXPECT_EQ(r.licenciaRelojPal, u"7"_s);
    c.licencia = u"L2"_s;
    // A member without a clock licence gets "0", which the reader answers with Fin::SinLicencia.
    EXPECT_EQ(relojes::prepararTipesCom(pal, c).licenciaRelojPal, u"0"_s);
    c.licencia = u"L9"_s; // no such member
    // An unknown member raises no error: the club code and name are empty, and only the label's
    // own text and blanks remain.
    EXPECT_EQ(relojes::prepararTipesCom(pal, c).label69, u"Club  :   "_s);
}

TEST(CarreraTipesCom, APlaceKeepsItsTextWhenItFitsElseItsValueInTwoDigits) {
    // One or two characters stay as they are, so "3" is not filled out to "03". Longer text is
    // reduced to its value: "0003" becomes "03" and "0012" becomes "12". The value of "0123" needs
    // three digits, so that text is kept whole.
    for (const auto& [ortsid, carrera] :
         {std::pair{u"3"_s, u"3"_s}, std::pair{u"03"_s, u"03"_s}, std::pair{u"12"_s, u"12"_s},
          std::pair{u"0003"_s, u"03"_s}, std::pair{u"0012"_s, u"12"_s},
          std::pair{u"0123"_s, u"0123"_s}}) {
        EXPECT_EQ(relojes::carreraTipesCom(ortsid), carrera) << ortsid.toStdString();
    }
}

} // namespace
