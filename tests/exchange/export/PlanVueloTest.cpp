/*
 * Checks the race plan in its two stages: filasPlan turns the races of the database into list
 * rows, and exportarPlanVuelo repeats that fill, picks the ticked codes and returns the file's
 * name, lines and messages. The file has two forms, fixed columns and semicolon-separated, which
 * differ in code length, year and closing line. The tests share the database behind pal(), where
 * race R1 already stands, and the environment e, which supplies the season and the separators.
 * Both are read again at each call, so a race added or a separator changed midway affects the
 * calls after it.
 */
#include "exchange/export/PlanVuelo.h"

#include "exchange/formatos/FicheroConcurso.h"
#include "platform/text/RecordReader.h"
#include "tests/exchange/export/ExportarFixture.h"

using namespace Qt::StringLiterals;
using exportar::Exportacion;
using exportar::FilaPlan;
using exportar::PeticionPlan;
using exportar::Relleno;

namespace {

// Race "R1" of the race export's season, sent in the season 2025 and
// written on the 10th of May 2026.
class PlanVuelo : public ExportarTest {
protected:
    // The three years in play differ on purpose: R1 flies in 2024, the season is 2025 and the
    // writing date is in 2026. A year found in a file therefore tells which of them it was taken
    // from.
    void SetUp() override {
        ExportarTest::SetUp();
        e.confano = u"2025"_s;
    }
    // The map is taken by value, so the code can be added without touching the caller's. Columns
    // not named in it are left out of the insert, which is how the tests get races with missing
    // values.
    void concurso(const QString& codigo, QVariantMap mas = {}) {
        mas.insert(u"cocodigo"_s, codigo);
        insertar(u"concurso"_s, mas);
    }
    // porCodigo chooses the order, by code or by date, and with it whether the zone narrows the
    // list. utm chooses between plane coordinates and degrees.
    QList<FilaPlan> filas(bool porCodigo, const QString& zona = u"Todo"_s, bool utm = true) {
        return exportar::filasPlan(pal(), Relleno{porCodigo, zona}, {.utm = utm});
    }
    static QStringList claves(const QList<FilaPlan>& f) {
        QStringList c;
        for (const FilaPlan& x : f)
            c << x.clave;
        return c;
    }
    // Columns count from 1. A race that is not listed gives "(sin fila)", so it cannot pass for an
    // empty cell, while a column past the end gives an empty string.
    static QString celda(const QList<FilaPlan>& f, const QString& clave, int n) {
        for (const FilaPlan& x : f)
            if (x.clave == clave)
                return x.celdas.value(n - 1);
        return u"(sin fila)"_s;
    }
    // The fill is by date, which ignores the zone, so here the zone reaches the file name and
    // leaves the choice of races alone.
    Exportacion plan(const QStringList& marcadas, bool csv = false,
                     const QString& zona = u"Todo"_s) {
        PeticionPlan p;
        p.relleno = Relleno{false, zona};
        p.marcadas = marcadas;
        p.zona = zona;
        p.destino = datos();
        p.csv = csv;
        return exportar::exportarPlanVuelo(pal(), e, p);
    }
};

TEST_F(PlanVuelo, AZoneListsItsCharacterItsNationalsAndTheTerritorialsInCodeOrder) {
    // Codes go in with mixed letter case and are expected back in capitals. They cover a zone
    // character in first place, after an N and after another letter.
    for (const char16_t* c : {u"31", u"n3x", u"N4", u"t9", u"4X", u"X3", u"3b"})
        concurso(QString::fromUtf16(c));
    // A zone takes the codes that begin with its character, those with N and then that character,
    // and those that begin with T. For "3   Norte" that is 31 and 3B, then N3X, then T9; X3, N4,
    // 4X and R1 drop out. The letter case of the zone does not matter, as "x   Oeste" shows.
    const struct {
        const char16_t* zona;
        QStringList claves;
    } casos[] = {
        {u"Todo", {u"31"_s, u"3B"_s, u"4X"_s, u"N3X"_s, u"N4"_s, u"R1"_s, u"T9"_s, u"X3"_s}},
        {u"Todos", {u"31"_s, u"3B"_s, u"4X"_s, u"N3X"_s, u"N4"_s, u"R1"_s, u"T9"_s, u"X3"_s}},
        // Only the zone's first character counts.
        {u"3   Norte", {u"31"_s, u"3B"_s, u"N3X"_s, u"T9"_s}},
        {u"34   Otra", {u"31"_s, u"3B"_s, u"N3X"_s, u"T9"_s}},
        {u"x   Oeste", {u"T9"_s, u"X3"_s}},
        {u"9   Nada", {u"T9"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.zona).toStdString());
        EXPECT_EQ(claves(filas(true, QString::fromUtf16(c.zona))), c.claves);
    }
    // By date every race, whatever the zone box says.
    EXPECT_EQ(filas(false, u"3   Norte"_s).size(), 8);
}

TEST_F(PlanVuelo, TheDateOrderFollowsTheReleaseDates) {
    concurso(u"B"_s, {{u"cofecha"_s, QDate(2024, 4, 1)}});
    concurso(u"A"_s, {{u"cofecha"_s, QDate(2024, 7, 1)}});
    // R1 is released on 5 June 2024, between the other two. By code A would come first, so the
    // order can only come from the dates.
    EXPECT_EQ(claves(filas(false)), (QStringList{u"B"_s, u"R1"_s, u"A"_s}));
}

TEST_F(PlanVuelo, CellsShowTheRaceThroughTheListPatterns) {
    // Run before the other races are inserted, so it changes R1 alone. The name has blanks around
    // it and small letters to show that the cell is trimmed and put in capitals.
    pal().execute(u"update concurso set mcampto = 'F', conombre = ' vuelta larga '"_s);
    concurso(u"v2"_s, {{u"cohuso"_s, u""_s}, {u"coenceste"_s, u"__/__/____"_s}});
    concurso(u"V3"_s, {{u"cohuso"_s, u"3"_s},
                       {u"coordenada"_s, 12.5},
                       {u"coamanecer"_s, u"630"_s},
                       {u"coatardecer"_s, u"2145"_s}});
    const QList<FilaPlan> c = filas(true);
    ASSERT_EQ(claves(c), (QStringList{u"R1"_s, u"V2"_s, u"V3"_s}));
    // Coordinates get two decimals and the decimal comma, 4612345.5 becoming "4612345,50", and the
    // day count is right-aligned in two places, " 2". Dates are shortened to a two-digit year.
    EXPECT_EQ(c[0].celdas, (QStringList{u"VUELTA LARGA"_s, u"05/06/24"_s, u"05/06/24"_s, u"N"_s,
                                        u"A"_s, u"F"_s, u"4612345,50"_s, u"512345,25"_s, u"30"_s,
                                        u" 2"_s, u"06:30"_s, u"21:45"_s, u"25"_s}));
    // UTM: no value "0", an empty zone "00", a one-character zone " 3".
    EXPECT_EQ(celda(c, u"V2"_s, 7), u"0"_s);
    EXPECT_EQ(celda(c, u"V2"_s, 9), u"00"_s);
    EXPECT_EQ(celda(c, u"V3"_s, 9), u" 3"_s);
    EXPECT_EQ(celda(c, u"V3"_s, 7), u"12,50"_s);
    // An unfilled date mask is shown as it is stored, not turned into a blank or a date.
    EXPECT_EQ(celda(c, u"V2"_s, 2), u"__/__/____"_s);
    // A time kept without its ":" takes it from the places.
    EXPECT_EQ(celda(c, u"V3"_s, 11), u" 6:30"_s);
    EXPECT_EQ(celda(c, u"V3"_s, 12), u"21:45"_s);
    // V2 was inserted after the update that set mcampto, so it has no value there and the cell is
    // empty.
    EXPECT_EQ(celda(c, u"V2"_s, 6), QString());
    // By date the coordinates are their text in nine places.
    const QList<FilaPlan> n = filas(false);
    EXPECT_EQ(celda(n, u"R1"_s, 7), u"4612345,5"_s);
    // 12.5 keeps its single decimal here and is filled with five blanks to nine places, where the
    // list by code shows "12,50". A missing coordinate, on the next line, stays a bare "0".
    EXPECT_EQ(celda(n, u"V3"_s, 7), u"     12,5"_s);
    EXPECT_EQ(celda(n, u"V2"_s, 8), u"0"_s);
}

TEST_F(PlanVuelo, GeographicCellsAreDecimalDegreesWithTheZoneEmpty) {
    // Comes before the inserts so that only R1 gets the southern and western position. N1 has the
    // same figures in the north and east, which leaves the sign as the one thing that can differ.
    pal().execute(u"update concurso set latcg = '40', latcm = '30', latcs = '0', latcns = 'S', "
                  u"longcg = '3', loncm = '15', loncs = '0', loncew = 'W'"_s);
    concurso(u"N1"_s, {{u"latcg"_s, u"40"_s},
                       {u"latcm"_s, u"30"_s},
                       {u"latcs"_s, u"0"_s},
                       {u"latcns"_s, u"N"_s},
                       {u"longcg"_s, u"3"_s},
                       {u"loncm"_s, u"15"_s},
                       {u"loncs"_s, u"0"_s},
                       {u"loncew"_s, u"E"_s}});
    // Has minutes but no degrees. The minutes alone would make 0,5, so the "0" expected below
    // shows that without degrees nothing is worked out.
    concurso(u"S1"_s, {{u"latcm"_s, u"30"_s}, {u"latcs"_s, u"0"_s}, {u"loncs"_s, u"0"_s}});
    // The coordinates by code and by date are formatted differently in UTM, but degrees must come
    // out alike in both.
    for (bool porCodigo : {true, false}) {
        const QList<FilaPlan> c = filas(porCodigo, u"Todo"_s, false);
        // 40 degrees and 30 minutes are 40 + 30/60 = 40,5, negative for the south; 3 degrees and
        // 15 minutes are 3,25.
        EXPECT_EQ(celda(c, u"R1"_s, 7), u"-40,5"_s);
        EXPECT_EQ(celda(c, u"N1"_s, 7), u"40,5"_s);
        // The longitude is positive in both hemispheres.
        EXPECT_EQ(celda(c, u"R1"_s, 8), u"3,25"_s);
        EXPECT_EQ(celda(c, u"N1"_s, 8), u"3,25"_s);
        // A missing degree.
        EXPECT_EQ(celda(c, u"S1"_s, 7), u"0"_s);
        EXPECT_EQ(celda(c, u"S1"_s, 8), u"0"_s);
        EXPECT_EQ(celda(c, u"R1"_s, 9), QString());
    }
}

TEST_F(PlanVuelo, TheFixedColumnFileCarriesTheRaceLinesOfTheRaceFile) {
    // Only R1 gets the coefficient and the class, since SINCOEF is inserted afterwards; its line
    // shows what is written when they are missing.
    pal().execute(u"update concurso set mcampto = 'F', coef = 2.5"_s);
    concurso(u"SINCOEF"_s, {{u"conombre"_s, u"OTRA"_s}, {u"cofecha"_s, QDate(2024, 7, 1)}});
    const Exportacion x = plan({u"R1"_s, u"SINCOEF"_s});
    EXPECT_EQ(x.nombre, u"VCONCTodo2025.Tir"_s);
    EXPECT_EQ(x.ruta, datos() + u"VCONCTodo2025.Tir"_s);
    // A heading, the two races and a closing line with the date of writing. The heading is shorter
    // than the rest, 144 characters against 151.
    ASSERT_EQ(x.lineas.size(), 4);
    EXPECT_EQ(x.lineas[0],
              u"*CCodigoNombre------------------------Provincia----------------Fenceste--"
              u"Fecha-----Ordenada--Abcisa----HuD-AmaneAtardSueltCeT%-CMMVersioA\u00f1ocCoef"_s);
    EXPECT_EQ(x.lineas[0].size(), 144);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(x.lineas[i].size(), 151) << i;
    const QString r1 = x.lineas[1];
    // A blank and a "C" come first, then the code in places 3 to 8. Six places are all it has, so
    // SINCOEF is cut to "SINCOE" further down.
    EXPECT_EQ(cols(r1, 1, 8), u" CR1    "_s);
    EXPECT_EQ(cols(r1, 39, 63), u"SORIA                    "_s);
    EXPECT_EQ(cols(r1, 64, 83), u"05/06/202405/06/2024"_s);
    // Ten places for each coordinate and two for the zone, with nothing between them: "4612345,50"
    // fills its ten and runs straight into "512345,25 ".
    EXPECT_EQ(cols(r1, 84, 105), u"4612345,50512345,25 30"_s);
    // Place 130 holds the class, 131 to 136 the version, 137 to 140 the season and 141 onwards the
    // coefficient.
    EXPECT_EQ(cols(r1, 128, 151), u"NAF3.1.7 20252,5        "_s);
    // Without a coefficient "1", without a championship class a blank.
    const QString otra = x.lineas[2];
    EXPECT_EQ(cols(otra, 3, 8), u"SINCOE"_s);
    EXPECT_EQ(cols(otra, 130, 130), u" "_s);
    EXPECT_EQ(cols(otra, 84, 103), QString(20, u' '));
    EXPECT_EQ(cols(otra, 141, 143), u"1  "_s);
    EXPECT_EQ(x.lineas[3], u"*10/05/2026"_s.leftJustified(151));

    // The race-line table of the race file reads the race back.
    const text::RecordReader leer(
        formatos::ficheroConcurso(formatos::JuegoColumnas::Actual).concursos);
    // Reading the line back with the race file's own column table ties the two together: a field
    // moved or resized on one side alone would fail here. Padding is gone from the values read,
    // and the decimal comma is understood.
    const text::Record r = leer.read(r1, 2);
    EXPECT_EQ(r.text(u"cocodigo"_s), u"R1"_s);
    EXPECT_EQ(r.text(u"conombre"_s), u"VUELTA"_s);
    EXPECT_EQ(r.text(u"coprovincia"_s), u"SORIA"_s);
    EXPECT_EQ(r.date(u"coenceste"_s), QDate(2024, 6, 5));
    EXPECT_EQ(r.date(u"cofecha"_s), QDate(2024, 6, 5));
    EXPECT_DOUBLE_EQ(r.number(u"coordenada"_s), 4612345.5);
    EXPECT_DOUBLE_EQ(r.number(u"coabcisa"_s), 512345.25);
    EXPECT_EQ(r.text(u"cohuso"_s), u"30"_s);
    EXPECT_DOUBLE_EQ(r.number(u"codias"_s), 2);
    EXPECT_EQ(r.text(u"coamanecer"_s), u"06:30"_s);
    EXPECT_EQ(r.text(u"coatardecer"_s), u"21:45"_s);
    EXPECT_EQ(r.text(u"cosuelta"_s), u"07:15"_s);
    EXPECT_EQ(r.text(u"coconcens"_s), u"S"_s);
    EXPECT_EQ(r.integer(u"cociento"_s), 25);
    EXPECT_EQ(r.text(u"conasofe"_s), u"N"_s);
    EXPECT_EQ(r.text(u"coadujov"_s), u"A"_s);
    EXPECT_EQ(r.text(u"mcampto"_s), u"F"_s);
    EXPECT_EQ(r.text(u"version"_s), u"3.1.7"_s);
    EXPECT_EQ(r.text(u"ano"_s), u"2025"_s);
    EXPECT_DOUBLE_EQ(r.number(u"coef"_s), 2.5);
    EXPECT_DOUBLE_EQ(formatos::coeficienteConcurso(leer.read(otra, 3)), 1);
}

// A coordinate one digit too wide for its column is cut to it and named
// with its race, in both forms of the file.
TEST_F(PlanVuelo, ACoordinateTooWideIsCutAndNamedWithItsRace) {
    pal().execute(u"update concurso set coordenada = 46123450.5"_s);
    // "46123450,50" has eleven characters for a column of ten, so the last zero goes. The value
    // survives in this case, yet the loss is still reported, with both texts quoted.
    for (const bool csv : {false, true}) {
        const Exportacion x = plan({u"R1"_s}, csv);
        ASSERT_FALSE(x.sinConcurso) << csv;
        EXPECT_TRUE(x.lineas[1].contains(u"46123450,5"_s)) << csv;
        EXPECT_EQ(x.mensajes, QStringList{u"Recortado en concurso R1, campo coordenada: "
                                          u"\"46123450,50\" escrito \"46123450,5\""_s})
            << csv;
    }
}

TEST_F(PlanVuelo, TheCsvFileKeepsTheWholeCodeAndTheYearOfWriting) {
    concurso(u"ABCDEFGH"_s, {{u"conombre"_s, u"OCHO"_s},
                             {u"cofecha"_s, QDate(2025, 5, 4)},
                             {u"coenceste"_s, u"03/05/2025"_s},
                             {u"cotipo"_s, u"Velocidad"_s},
                             {u"comodalidad"_s, u"Fondo"_s}});
    const Exportacion fija = plan({u"ABCDEFGH"_s});
    // The heading, one race and the closing line. The fixed form keeps six letters of the
    // eight-letter code and writes the season, 2025.
    ASSERT_EQ(fija.lineas.size(), 3);
    EXPECT_EQ(cols(fija.lineas[1], 1, 8), u" CABCDEF"_s);
    EXPECT_EQ(cols(fija.lineas[1], 137, 140), u"2025"_s);

    const Exportacion x = plan({u"ABCDEFGH"_s, u"R1"_s}, true);
    EXPECT_EQ(x.nombre, u"VCONC2025.csv"_s);
    // The heading and two races: this form has no closing line.
    ASSERT_EQ(x.lineas.size(), 3);
    EXPECT_EQ(x.lineas[0], u"Codigo;Nombre------------------------;Provincia----------------;"
                           u"Enceste---;Fecha-----;S;Ordenada--;Abcisa----;Hu;N;A;C;D-;Amane;"
                           u"Atard;Tipo;Suelt;T%-;Ce;S--;P---;M;E;R;C;Ano;"_s);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(x.lineas[i].size(), 200) << i;
    // Trimming removes the blanks that fill the line up to 200. The year is then the last of 26
    // fields, without the semicolon that ends the heading.
    const QStringList ocho = x.lineas[1].trimmed().split(u';');
    ASSERT_EQ(ocho.size(), 26);
    EXPECT_EQ(ocho[0], u"ABCDEFGH"_s);
    EXPECT_EQ(ocho[1], u"OCHO"_s.leftJustified(30));
    EXPECT_EQ(ocho[3], u"03/05/2025"_s);
    EXPECT_EQ(ocho[4], u"04/05/2025"_s);
    // No sector "1", no championship class a blank, no count nothing.
    EXPECT_EQ(ocho[5], u"1"_s);
    EXPECT_EQ(ocho[6], QString(10, u' '));
    EXPECT_EQ(ocho[11], u" "_s);
    // cotipo is written in full, while comodalidad "Fondo" comes out as "F" in field 21.
    EXPECT_EQ(ocho[15], u"Velocidad"_s);
    EXPECT_EQ(ocho[19], QString());
    EXPECT_EQ(ocho[21], u"F"_s);
    EXPECT_EQ(ocho[22], u"No"_s);
    EXPECT_EQ(ocho[23], u"No"_s);
    EXPECT_EQ(ocho[24], QString());
    // The season is 2025; the file is written in 2026.
    EXPECT_EQ(ocho[25], u"2026"_s);
    const QStringList r1 = x.lineas[2].trimmed().split(u';');
    ASSERT_EQ(r1.size(), 26);
    // The code has its bare length, but the name and the province keep their padding of 30 and 25
    // places inside the separators.
    EXPECT_EQ(r1.mid(0, 10),
              (QStringList{u"R1"_s, u"VUELTA"_s.leftJustified(30), u"SORIA"_s.leftJustified(25),
                           u"05/06/2024"_s, u"05/06/2024"_s, u"2"_s, u"4612345,50"_s,
                           u"512345,25 "_s, u"30"_s, u"N"_s}));
    // The days are left-aligned here, "2 ", where the list shows " 2". The empty field in the
    // middle is the type, which R1 lacks.
    EXPECT_EQ(r1.mid(12, 9), (QStringList{u"2 "_s, u"06:30"_s, u"21:45"_s, QString(), u"07:15"_s,
                                          u"25 "_s, u"S"_s, u"12"_s, u"40"_s}));

    // A longer line is cut at 200.
    concurso(u"LARGO"_s, {{u"cotipo"_s, QString(50, u't')}});
    EXPECT_EQ(plan({u"LARGO"_s}, true).lineas[1].size(), 200);
}

TEST_F(PlanVuelo, DatesTakeTheSeparatorAndTheBasketingMaskStays) {
    concurso(u"M"_s, {{u"coenceste"_s, u"__/__/____"_s}, {u"cofecha"_s, QDate(2024, 7, 1)}});
    // The release date takes any of the three separators. The basketing date follows "-" but keeps
    // "/" when the separator is a dot: 05/06/2024 beside 05.06.2024.
    const struct {
        QChar separador;
        const char16_t *enceste, *suelta;
    } casos[] = {
        {u'/', u"05/06/2024", u"05/06/2024"},
        {u'.', u"05/06/2024", u"05.06.2024"},
        {u'-', u"05-06-2024", u"05-06-2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString(c.separador).toStdString());
        e.regional.date = c.separador;
        const Exportacion fija = plan({u"R1"_s, u"M"_s});
        ASSERT_EQ(fija.lineas.size(), 4);
        EXPECT_EQ(cols(fija.lineas[1], 64, 73), QString::fromUtf16(c.enceste));
        EXPECT_EQ(cols(fija.lineas[1], 74, 83), QString::fromUtf16(c.suelta));
        // The mask keeps its slashes whatever the separator, in both forms of the file.
        EXPECT_EQ(cols(fija.lineas[2], 64, 73), u"__/__/____"_s);
        const Exportacion csv = plan({u"R1"_s, u"M"_s}, true);
        ASSERT_EQ(csv.lineas.size(), 3);
        EXPECT_EQ(csv.lineas[1].split(u';').mid(3, 2),
                  (QStringList{QString::fromUtf16(c.enceste), QString::fromUtf16(c.suelta)}));
        EXPECT_EQ(csv.lineas[2].split(u';')[3], u"__/__/____"_s);
    }
}

TEST_F(PlanVuelo, TheFileNameKeepsTheZoneEntryWholeAndSafe) {
    const struct {
        const char16_t *zona, *nombre;
    } casos[] = {
        {u"Todo", u"VCONCTodo2025.Tir"},
        {u"Todos", u"VCONCTodo2025.Tir"},
        {u"3   Norte", u"VCONC3   Norte2025.Tir"},
        {u"4   Sur/Este", u"VCONC4   Sur_Este2025.Tir"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.zona).toStdString());
        EXPECT_EQ(exportar::nombrePlan(QString::fromUtf16(c.zona), e.confano, false),
                  QString::fromUtf16(c.nombre));
        // The semicolon form leaves the zone out, so exports of different zones to one folder
        // share a name.
        EXPECT_EQ(exportar::nombrePlan(QString::fromUtf16(c.zona), e.confano, true),
                  u"VCONC2025.csv"_s);
    }
}

TEST_F(PlanVuelo, OnlyTickedRowsWhoseRaceTheFillListedAreWrittenInListOrder) {
    concurso(u"A"_s, {{u"cofecha"_s, QDate(2024, 7, 1)}});
    concurso(u"B"_s, {{u"cofecha"_s, QDate(2024, 8, 1)}});
    // In the order of the ticks, each found by code letter case aside.
    const Exportacion x = plan({u"b"_s, u"R1"_s});
    // B is released in August and R1 in June, so B coming first shows that the ticks set the
    // order. A is listed but not ticked, and is missing.
    ASSERT_EQ(x.lineas.size(), 4);
    EXPECT_EQ(cols(x.lineas[1], 3, 8), u"B     "_s);
    EXPECT_EQ(cols(x.lineas[2], 3, 8), u"R1    "_s);
    EXPECT_EQ(x.escritos, 2);
    // Nothing ticked, or no ticked race among the fill's: nothing to write.
    for (const QStringList& m : {QStringList{}, QStringList{u"ZZ"_s}}) {
        // Without a race to write there are no lines at all, not even the heading or the closing
        // date.
        const Exportacion nada = plan(m);
        EXPECT_TRUE(nada.sinConcurso);
        EXPECT_TRUE(nada.lineas.isEmpty());
    }
    // Built by hand because plan() fills by date, where the zone excludes nothing. By code, zone 3
    // does not list A, so a tick on it finds no race although A is in the table.
    PeticionPlan p;
    p.relleno = Relleno{true, u"3   Norte"_s};
    p.marcadas = {u"A"_s};
    p.zona = u"3   Norte"_s;
    EXPECT_TRUE(exportar::exportarPlanVuelo(pal(), e, p).sinConcurso);
}

} // namespace
