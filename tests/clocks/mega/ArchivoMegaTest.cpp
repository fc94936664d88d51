/*
 * Checks the readers that turn Mega text files into pigeon rows, labels and counts, along with the
 * date, file name and count helpers. The helper tests are plain tables of cases and use no
 * database. The reader tests build their lines with the column helpers of `pruebas_mega`, hand
 * them over as a string list with the season's database, and compare the rows and labels that come
 * back. The database decides the last column: a ring that is not in `paloma` comes back as "No
 * Censado".
 */
#include "clocks/mega/ArchivoMega.h"

#include "clocks/mega/GrabarMega.h"
#include "tests/clocks/mega/ArchivosMega.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using namespace pruebas_mega;
using relojes::CarreraMega;
using relojes::FilaMega;

namespace {

// Flattens rows into eight text columns: number, country, ring, chip, time, day, race number and
// note. A whole reading can then be compared at once, and `{}` in an expected row matches an empty
// cell because Qt compares null and empty strings as equal.
QList<QStringList> filas(const QList<FilaMega>& f) {
    QList<QStringList> r;
    for (const FilaMega& x : f) {
        r << x.columnas();
    }
    return r;
}

// A season of an earlier year: the census knows ring 09-00012.
class ArchivoMega : public testenv::ProgramTest {
protected:
    // The season has to be open before the insert, which writes to its `paloma` table through
    // `pal()`.
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into paloma (panilla) values ('09-00012')"_s);
    }
    db::Database& pal() { return state().dbPal; }
};

// The files give an arrival as a day of the month, so the month comes from the release date. A day
// before the release day belongs to the next month: " 3" after 12/05/24 is 3 June, 22 days later,
// and as the release day counts as 1 the race day is 23. Unreadable input gives a null date and
// day 0.
TEST(FechasMega, ArrivalDateAndRaceDayFromTheDayOfMonth) {
    const struct {
        const char* dlleg;
        const char* fsuel;
        QDate llegada;
        int dia;
    } casos[] = {
        {"01", "30/06/24", QDate(2024, 7, 1), 2},
        {"01", "31/12/24", QDate(2025, 1, 1), 2},
        {"12", "12/05/24", QDate(2024, 5, 12), 1},
        {"14", "12/05/24", QDate(2024, 5, 14), 3},
        {" 3", "12/05/24", QDate(2024, 6, 3), 23},
        {"xx", "12/05/24", QDate(), 0},
        {"00", "12/05/24", QDate(), 0},
        {"", "12/05/24", QDate(), 0},
        {"12", "12/13/24", QDate(), 0},
    };
    for (const auto& c : casos) {
        const QString d = QString::fromLatin1(c.dlleg), f = QString::fromLatin1(c.fsuel);
        EXPECT_EQ(relojes::flleg(d, f), c.llegada) << c.dlleg << " " << c.fsuel;
        EXPECT_EQ(relojes::diaMega(d, f), c.dia) << c.dlleg << " " << c.fsuel;
    }
}

TEST(NombresMega, FileNamesFoldersAndTheRaceNumberOfAName) {
    // The race code's trailing blanks stay in this name, while the separators in the next case are
    // dropped.
    EXPECT_EQ(relojes::nombreCarreraMega(u"R1  "_s, u"123"_s, u"07"_s), u"R1  12307.txt"_s);
    // A race code from outside stays a name inside the clock's folder.
    EXPECT_EQ(relojes::nombreCarreraMega(u"..\\..\\R"_s, u"123"_s, u"07"_s), u"....R12307.txt"_s);
    // "/x:" loses the characters a file name cannot hold and leaves "x", between the leading E and
    // the licence.
    EXPECT_EQ(relojes::nombreArchivoMega(false, u"/x:"_s, u"00123"_s, u"07"_s), u"Ex0012307.Txt"_s);
    // A race code of ".." would name the parent folder, so "_" takes its place as the folder.
    EXPECT_EQ(relojes::rutaArchivoMega(u"C:\\MEGA\\"_s, u".."_s, u"E.Txt"_s),
              u"C:\\MEGA\\_\\E.Txt"_s);
    // The name is a letter, the race code, the licence in five digits and the race number: E, R1,
    // 00123, 07. The flag selects C for clocking instead of E for basketing.
    EXPECT_EQ(relojes::nombreArchivoMega(false, u"R1"_s, u"00123"_s, u"07"_s), u"ER10012307.Txt"_s);
    EXPECT_EQ(relojes::nombreArchivoMega(true, u"R1"_s, u"00123"_s, u"07"_s), u"CR10012307.Txt"_s);
    EXPECT_EQ(relojes::rutaArchivoMega(u"C:\\MEGA\\"_s, u"R1"_s, u"E.Txt"_s),
              u"C:\\MEGA\\R1\\E.Txt"_s);
    // With no folder configured the bare file name comes back, without a race subfolder.
    EXPECT_EQ(relojes::rutaArchivoMega(std::nullopt, u"R1"_s, u"E.Txt"_s), u"E.Txt"_s);

    // The race number is the two characters before the first dot, so "x07.a.b" gives 07. One
    // character before the dot, or no dot, gives no number, which differs from an empty one.
    const struct {
        const char* nombre;
        std::optional<QString> carrera;
    } casos[] = {{"CR10012307.Txt", u"07"_s}, {"x07.a.b", u"07"_s},       {"07.txt", u"07"_s},
                 {"7.txt", std::nullopt},     {"CR100123", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : casos) {
        EXPECT_EQ(relojes::carreraDeNombre(QString::fromLatin1(c.nombre)), c.carrera) << c.nombre;
    }
    // The test for a clocking file is case-sensitive: a small c does not count.
    EXPECT_TRUE(relojes::esArchivoComprobacion(u"CR10012307.Txt"_s));
    EXPECT_FALSE(relojes::esArchivoComprobacion(u"cR10012307.Txt"_s));
    EXPECT_FALSE(relojes::esArchivoComprobacion(u"ER10012307.Txt"_s));
}

TEST(CestoMega, TheCountOfTheReadingBeingStored) {
    const QString programa = u"Palomas Encestadas: 25"_s;
    const QString carrera = u"Palomas Encestadas : 18"_s;
    // After a program file its label; after the race file Label60 holds the closing date.
    EXPECT_EQ(relojes::etiquetaCesto(programa, carrera), programa);
    EXPECT_EQ(relojes::etiquetaCesto(u"Cierre : 14/05/24"_s, carrera), carrera);
    // The number is gathered after the colon: blanks between digits are skipped and another
    // character ends it, so "1 2x4" gives 12. No digits gives 0, and a number too long for an int
    // is held at 999999999 instead of overflowing.
    const struct {
        QString etiqueta;
        int cesto;
    } casos[] = {{programa, 25},
                 {carrera, 18},
                 {u"Palomas Encestadas : 1 2x4"_s, 12},
                 {u"Palomas Encestadas : "_s, 0},
                 {QString(), 0},
                 {u"Palomas Encestadas: 99999999999999"_s, 999999999}};
    for (const auto& c : casos) {
        EXPECT_EQ(relojes::cestoMega(c.etiqueta), c.cesto) << c.etiqueta.toStdString();
    }
}

TEST_F(ArchivoMega, TheRaceFileOfTheMembersClock) {
    const QStringList lineas{
        cabeceraCarrera(u"000000123"_s, u"GARCIA PEREZ"_s, u"1205"_s, u"1405"_s),
        lineaCarrera(u"ES0900012"_s, u"12"_s, u"140530"_s),
        lineaCarrera(u"ES0900013"_s, u"12"_s, u"000000"_s), // no arrival: no row, no number
        lineaCarrera(u"FR0912345"_s, u"13"_s, u"080000"_s),
        lineaCarrera(u"ES0900014"_s, u"xx"_s, u"090000"_s), // no day: left out and named
        lineaCarrera(u"ES0900015"_s, u"01"_s, u"090000"_s),
        QString(),
        lineaCarrera(u"ES0900016"_s, u"12"_s, u"090000"_s), // after the empty line
    };
    // The callback receives the position of the pigeon line and the total number of lines, here 8
    // with the header, the empty line and the one after it.
    QList<int> avances;
    const CarreraMega r =
        relojes::leerCarreraMega(lineas, pal(), u" 123 "_s, u"12/05/24"_s, [&](int v, int n) {
            avances << v;
            EXPECT_EQ(n, 8);
        });
    EXPECT_EQ(r.fin, CarreraMega::Fin::Leida);
    EXPECT_FALSE(r.fallo);
    // The licence is compared and shown without its padding, so "000000123" matches " 123 ". The
    // holder keeps the full 16 columns, hence the trailing blanks.
    EXPECT_EQ(r.Label58, u"Licencia: 123GARCIA PEREZ    "_s);
    // The dates carry no year: the race's, not today's.
    EXPECT_EQ(r.Label59, u"Enceste : 12/05/24"_s);
    EXPECT_EQ(r.Label60, u"Cierre : 14/05/24"_s);
    // The header's two times, 10:00:00 and 10:00:30 by default, are 30 seconds apart.
    EXPECT_EQ(r.Label65, u"Diferencia Horaria: 30"_s);
    EXPECT_EQ(r.Label66, u"Palomas Encestadas : 18"_s);
    EXPECT_EQ(r.cesto, 18);
    // Rows are numbered as they are listed, so skipped lines leave no gap. A country other than ES
    // stays blank. Day 01 after 12/05/24 is 1 June, 20 days later, which makes race day 21.
    EXPECT_EQ(filas(r.filas),
              (QList<QStringList>{
                  {u"1"_s, u"Esp"_s, u"09-00012"_s, u" "_s, u"14:05:30"_s, u"1"_s, {}, {}},
                  {u"2"_s, {}, u"09-12345"_s, u" "_s, u"08:00:00"_s, u"2"_s, {}, u"No Censado"_s},
                  {u"3"_s,
                   u"Esp"_s,
                   u"09-00015"_s,
                   u" "_s,
                   u"09:00:00"_s,
                   u"21"_s,
                   {},
                   u"No Censado"_s}}));
    // Line numbers here start at 1 and count the header: the line without a day is `lineas[4]`, so
    // it is reported as 5.
    EXPECT_EQ(r.sinDia, (QList<int>{5}));
    // Progress is reported for skipped pigeon lines too, and stops at the empty line.
    EXPECT_EQ(avances, (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(ArchivoMega, RaceFilesListNothingOfAnotherClockOrAnOpenRace) {
    // A line that would be listed under a matching, closed header, so that zero rows in these
    // cases comes from the refusal and not from the line.
    const QString linea = lineaCarrera(u"ES0900012"_s, u"12"_s, u"140530"_s);
    const struct {
        const char* nombre;
        QStringList lineas;
        QString fsuel;
        // `fin` and `fallo` are separate results: both failing cases still end as `Leida`, so a
        // caller has to look at `fallo` as well.
        CarreraMega::Fin fin;
        int fallo; // the failure's number, 0 for none
        int listadas;
    } casos[] = {
        {"another clock",
         {cabeceraCarrera(u"124"_s, u"X"_s, u"1205"_s, u"1405"_s), linea},
         u"12/05/24"_s,
         CarreraMega::Fin::OtroReloj,
         0,
         0},
        {"race not closed",
         {cabeceraCarrera(u"123"_s, u"X"_s, u"1205"_s, u"    "_s), linea},
         u"12/05/24"_s,
         CarreraMega::Fin::NoCerrado,
         0,
         0},
        {"race closed on 00/00",
         {cabeceraCarrera(u"123"_s, u"X"_s, u"1205"_s, u"0000"_s), linea},
         u"12/05/24"_s,
         CarreraMega::Fin::NoCerrado,
         0,
         0},
        {"no pigeon line",
         {cabeceraCarrera(u"123"_s, u"X"_s, u"1205"_s, u"1405"_s)},
         u"12/05/24"_s,
         CarreraMega::Fin::Leida,
         0,
         0},
        {"empty file", {}, u"12/05/24"_s, CarreraMega::Fin::Leida, 62, 0},
        {"a race date that is no date",
         {cabeceraCarrera(u"123"_s, u"X"_s, u"1205"_s, u"1405"_s), linea},
         u"1x/05/24"_s,
         CarreraMega::Fin::Leida,
         13,
         0},
    };
    for (const auto& c : casos) {
        const CarreraMega r = relojes::leerCarreraMega(c.lineas, pal(), u"123"_s, c.fsuel);
        EXPECT_EQ(r.fin, c.fin) << c.nombre;
        EXPECT_EQ(r.fallo ? r.fallo->numero : 0, c.fallo) << c.nombre;
        EXPECT_EQ(r.filas.size(), c.listadas) << c.nombre;
    }
    const CarreraMega otro = relojes::leerCarreraMega(
        {cabeceraCarrera(u"124"_s, u"X"_s, u"1205"_s, u"1405"_s)}, pal(), u"123"_s, u"12/05/24"_s);
    EXPECT_EQ(otro.mensaje(), u"El Reloj no es de ese socio,Pon el correcto"_s);
    // The header's labels are filled in even when the clock is refused, which lets the user see
    // whose clock it is.
    EXPECT_EQ(otro.Label58, u"Licencia: 124X               "_s);
    // The text starts with a line break, so failures appended to a log begin on a new line.
    EXPECT_EQ(relojes::FalloMega({13, u"No coinciden los tipos"_s}).linea(),
              u"\n Error: 13 . No coinciden los tipos"_s);
}

TEST_F(ArchivoMega, TheHeadersDatesAroundTheYearEnd) {
    // Basketed in December for a January race; closed in January after a December one.
    const CarreraMega enero = relojes::leerCarreraMega(
        {cabeceraCarrera(u"123"_s, u"X"_s, u"3112"_s, u"0201"_s)}, pal(), u"123"_s, u"01/01/25"_s);
    // 31/12 in the race's own year would fall long after the release of 01/01/25, so the year
    // before is taken.
    EXPECT_EQ(enero.Label59, u"Enceste : 31/12/24"_s);
    EXPECT_EQ(enero.Label60, u"Cierre : 02/01/25"_s);
    const CarreraMega diciembre = relojes::leerCarreraMega(
        {cabeceraCarrera(u"123"_s, u"X"_s, u"3012"_s, u"0201"_s)}, pal(), u"123"_s, u"31/12/24"_s);
    EXPECT_EQ(diciembre.Label59, u"Enceste : 30/12/24"_s);
    // Here the closing date moves the other way: 02/01 in 2024 would precede the release of
    // 31/12/24, so it becomes 2025.
    EXPECT_EQ(diciembre.Label60, u"Cierre : 02/01/25"_s);
}

TEST_F(ArchivoMega, ProgramFilesForBasketingAndClocking) {
    const QStringList lineas{
        cabeceraPrograma(u"00123"_s, u"GARCIA PEREZ"_s, u"12.05.24"_s),
        lineaPrograma(u"1"_s, u"ES"_s, u"09-00012"_s, u" CH1 "_s, u"14:05:30"_s, u"13"_s),
        lineaPrograma(u"2"_s, u"BE"_s, u"09-777"_s, u"CH2"_s),
        u"    3,ES,09-5"_s, // too few fields
        lineaPrograma(u"4"_s, u"ES"_s, u"09-6"_s, u"CH4"_s, u"09:00:00"_s, u"x"_s), // no day
        u"***"_s,
        lineaPrograma(u"5"_s, u"ES"_s, u"09-7"_s, u"CH5"_s),
    };
    const relojes::ArchivoMega c =
        relojes::leerArchivoMega(lineas, pal(), true, u"07"_s, u"12/05/24"_s, u"-"_s);
    EXPECT_EQ(c.Label58, u"Licencia: 123  GARCIA PEREZ    "_s);
    // The header's dots are replaced by the separator passed in.
    EXPECT_EQ(c.enceste, u"12-05-24"_s);
    EXPECT_EQ(c.Label59, u"Enceste : 12-05-24"_s);
    // The count agrees with the number of lines less two, for the header and one end line: 7 - 2 =
    // 5. It is not the number of rows listed, which is 2.
    EXPECT_EQ(c.Label60, u"Palomas Encestadas: 5"_s);
    // A blank time keeps the pigeon, with time and day empty. A time whose day cannot be read
    // leaves the line out, and reading stops at the asterisks.
    EXPECT_EQ(filas(c.filas),
              (QList<QStringList>{
                  {u"1"_s, u"Esp"_s, u"09-00012"_s, u"CH1"_s, u"14:05:30"_s, u"2"_s, u"07"_s, {}},
                  {u"2"_s, {}, u"09-777"_s, u"CH2"_s, {}, {}, u"07"_s, u"No Censado"_s}}));
    // Numbered from 1 with the header counted, as in the race file, so the short line is 4
    // although its pigeon number is 3.
    EXPECT_EQ(c.omitidas, (QList<int>{4, 5}));
    EXPECT_EQ(relojes::avisoOmitidas(u"C.Txt"_s, c.omitidas),
              u"Líneas del archivo C.Txt que no se han leído (día de llegada sin número o faltan "
              u"campos): 4, 5"_s);
    EXPECT_TRUE(relojes::avisoOmitidas(u"C.Txt"_s, {}).isEmpty());

    // A basketing file reads no times; its end line may follow the header at once.
    const relojes::ArchivoMega e =
        relojes::leerArchivoMega(lineas, pal(), false, u"07"_s, u"12/05/24"_s, u"/"_s);
    // The line with day "x" is listed this time because its day is not needed. The line with too
    // few fields is still left out.
    EXPECT_EQ(e.filas.size(), 3);
    EXPECT_TRUE(e.filas[0].hora.isEmpty());
    EXPECT_TRUE(e.filas[0].dia.isEmpty());
    EXPECT_EQ(e.enceste, u"12/05/24"_s);
    EXPECT_TRUE(
        relojes::leerArchivoMega({lineas[0], u"*"_s}, pal(), false, u"07"_s, u"12/05/24"_s, u"/"_s)
            .filas.isEmpty());
}

} // namespace
