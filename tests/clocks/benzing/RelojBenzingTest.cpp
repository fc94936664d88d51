/*
 * Runs the Benzing evaluation reading against a simulated clock and checks the rows, counters and
 * labels that come out. A reading takes one path: status and record pairs are written to
 * reloj.txt, loaded into a fresh simulator and handed, with the season's pigeon database, to
 * leerEvaluacion. Its result carries the status that ended the reading, the number of the request
 * that got it, the records counted and the rows. The last test needs neither clock nor season, and
 * checks the holder's functions on plain text.
 */
#include "clocks/benzing/RelojBenzing.h"

#include "platform/vendor/Benzing.h"
#include "tests/clocks/benzing/RegistrosBenzing.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using namespace pruebas_benzing;

namespace {

// A season whose census holds the ring 19-0084210; the clock hangs on port 3.
class RelojBenzing : public testenv::ProgramTest {
protected:
    // The season has to be open before the insert, which goes into its database. No other ring is
    // added, so a different one counts as outside the census.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into paloma (panilla) values ('19-0084210')"_s);
    }
    // The reference returned is to the member, so the next call replaces the clock behind it, and
    // a test can still ask simulador_ for its calls once the reading is over. A failed load is
    // reported but does not stop the test.
    vendor::SimuladorBenzing& reloj(const QList<Respuesta>& evaluaciones) {
        const QString ruta = programFolder() + u"/reloj.txt"_s;
        escribirReloj(ruta, 3, sistema("GARCIA PEREZ", "000321"), evaluaciones);
        simulador_ = vendor::SimuladorBenzing{}; // a new clock for each reading
        QString error;
        EXPECT_TRUE(simulador_.cargar(ruta, &error)) << error.toStdString();
        return simulador_;
    }
    // The port matches the one written in the file. Days are counted from the race date given
    // here: a stamp of 260516 is day 1 and one of 260517 is day 2.
    relojes::LecturaBenzing leer(const QList<Respuesta>& evaluaciones,
                                 const QString& clase = u"Nacional"_s,
                                 const QStringList& carreras = {u"01"_s, {}, {}}) {
        return relojes::leerEvaluacion(reloj(evaluaciones), state().dbPal,
                                       {3, carreras, u"16/05/26"_s, clase});
    }
    vendor::SimuladorBenzing simulador_;
};

TEST_F(RelojBenzing, RecordsOfTheTypedRacesBecomeRows) {
    const relojes::LecturaBenzing l = leer({
        {0, evaluacion("<", "19", "0084210", "01", "260516143005", "ABCD1234", "H")},
        {0, evaluacion("2", "19", "12:3456", "02", "260516150000")}, // another race
        {0, evaluacion("7", "19", "1:2:345", "01", "260517061000")},
        {0, evaluacion(";", "20", "0000077", "01", "------------")},
        {1, evaluacion("<", "19", "0000001", "01", "260516150000")},
    });
    // The fifth answer has status 1, which ends the reading: its record is not listed although its
    // race is 01. The index counts that request too.
    EXPECT_EQ(l.estado, 1);
    EXPECT_EQ(l.indice, 5);
    EXPECT_EQ(l.leidas, 3);
    ASSERT_EQ(l.filas.size(), 3);
    // Rows are numbered as they are kept, so the skipped race 02 leaves no gap. The marks "<" and
    // ";" become Esp and POR, while "7" becomes an empty text. A stamp of dashes gives no time and
    // day 0. The ring in the census is marked with two blanks, the others with NC.
    const QStringList esperadas[] = {
        {u"1"_s, u"Esp"_s, u"19-0084210"_s, u"14:30:05"_s, u"1"_s, u"01"_s, u"H"_s, u"  "_s,
         u"ABCD1234"_s},
        {u"2"_s, u""_s, u"19-345"_s, u"06:10:00"_s, u"2"_s, u"01"_s, u"M"_s, u"NC"_s,
         u"CHIP0001"_s},
        {u"3"_s, u"POR"_s, u"20-0000077"_s, u""_s, u"0"_s, u"01"_s, u"M"_s, u"NC"_s, u"CHIP0001"_s},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.filas[i].columnas(), esperadas[i]) << i;
    }
}

// The ring is the year, a hyphen and what follows the last colon, so 1:2:345 of year 19 gives
// 19-345. A text without a colon is taken whole and keeps its leading zeros.
TEST_F(RelojBenzing, FieldFourGivesTheNumberAfterItsLastColon) {
    const struct {
        QByteArray campo;
        QString anilla;
    } casos[] = {{"12:3456", u"19-3456"_s},
                 {"1:2:345", u"19-345"_s},
                 {"0084210", u"19-0084210"_s},
                 {"84210  ", u"19-84210  "_s}}; // used unchanged, blanks and all
    for (const auto& c : casos) {
        const auto l = leer({{0, evaluacion("<", "19", c.campo, "01", "260516143005")}});
        ASSERT_EQ(l.filas.size(), 1);
        EXPECT_EQ(l.filas[0].anilla, c.anilla) << c.campo.constData();
    }
}

// Rows keep the clock's order, not that of the boxes: with 03 and 01 typed, race 01 still comes
// first. Federativo and Social mark the rings against the census; Pichon and Regional leave the
// mark empty even for the ring that is in it.
TEST_F(RelojBenzing, TheBoxesChooseTheRacesAndTheKindTheCensusMark) {
    const QList<Respuesta> registros{{0, evaluacion("<", "19", "0084210", "01", "260516143005")},
                                     {0, evaluacion("<", "19", "0000005", "02", "260516143005")},
                                     {0, evaluacion("<", "19", "0000006", "03", "260516143005")}};
    const struct {
        QStringList carreras;
        QString clase;
        QStringList anillas, marcas;
    } casos[] = {
        {{u"01"_s, {}, {}}, u"Federativo"_s, {u"19-0084210"_s}, {u"  "_s}},
        {{u"03"_s, {}, u"01"_s},
         u"Social"_s,
         {u"19-0084210"_s, u"19-0000006"_s},
         {u"  "_s, u"NC"_s}},
        {{{}, u"02"_s, {}}, u"Pichon"_s, {u"19-0000005"_s}, {u""_s}},
        {{u"01"_s, u"02"_s, {}}, u"Regional"_s, {u"19-0084210"_s, u"19-0000005"_s}, {u""_s, u""_s}},
        {{{}, {}, {}}, u"Nacional"_s, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carreras.join(u',').toStdString() + " " + c.clase.toStdString());
        const auto l = leer(registros, c.clase, c.carreras);
        QStringList anillas, marcas;
        for (const auto& f : l.filas) {
            anillas << f.anilla;
            marcas << f.observ;
        }
        EXPECT_EQ(anillas, c.anillas);
        EXPECT_EQ(marcas, c.marcas);
        // Three records take requests 1 to 3 and the fourth finds the end, even when the boxes are
        // all blank.
        EXPECT_EQ(l.indice, 4); // every record is asked for
        EXPECT_EQ(l.leidas, c.anillas.size());
    }
}

// Status 151 on the very first request still yields a row, unlike an ending status that comes
// after other records. The race boxes are not applied, as race 05 is listed with only 01 typed,
// and the mark stays empty although the kind is Nacional.
TEST_F(RelojBenzing, AFirstRequestThatEndsTheReadingGivesItsRecordAsOneRow) {
    // Twelve 0xFF bytes stand for no stamp, with the same outcome as the dashes: no time and day
    // 0.
    const QByteArray ff(12, char(0xFF));
    const struct {
        QByteArray pais, carrera, sello;
        QStringList columnas;
    } casos[] = {
        {"7",
         "05",
         ff,
         {u"1"_s, u"7"_s, u"19-0000009"_s, u""_s, u"0"_s, u"05"_s, u"M"_s, u""_s, u"CHIP0001"_s}},
        {"<",
         "05",
         "260517061000",
         {u"1"_s, u"Esp"_s, u"19-0000009"_s, u"06:10:00"_s, u"2"_s, u"05"_s, u"M"_s, u""_s,
          u"CHIP0001"_s}},
        {"2",
         "01",
         "------------",
         {u"1"_s, u"2"_s, u"19-0000009"_s, u""_s, u"0"_s, u"01"_s, u"M"_s, u""_s, u"CHIP0001"_s}},
    };
    // In this row a country other than "<" keeps its raw character: "7" shows as 7 here, while an
    // ordinary reading shows it empty.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pais.constData());
        const auto l = leer({{151, evaluacion(c.pais, "19", "0000009", c.carrera, c.sello)}});
        EXPECT_EQ(l.estado, 151);
        EXPECT_EQ(l.indice, 1);
        EXPECT_EQ(l.leidas, 0);
        ASSERT_EQ(l.filas.size(), 1);
        EXPECT_EQ(l.filas[0].columnas(), c.columnas);
    }
}

TEST_F(RelojBenzing, ThePortIsTheOneAskedAndTheProgressStopsAtItsMaximum) {
    QList<Respuesta> muchos;
    for (int i = 0; i < 320; ++i) {
        muchos << Respuesta{0, evaluacion("<", "19", QByteArray::number(i), "01", "260516143005")};
    }
    QList<int> valores;
    // Called directly because leer() takes no progress function. The function is called once for
    // each of the 320 records; its values begin at 2 and end at 300, so the calls go on after the
    // maximum is reached.
    const auto l = relojes::leerEvaluacion(reloj(muchos), state().dbPal,
                                           {3, {u"01"_s}, u"16/05/26"_s, u"Regional"_s},
                                           [&](int v) { valores << v; });
    EXPECT_EQ(l.leidas, 320);
    EXPECT_EQ(l.filas.size(), 320);
    EXPECT_EQ(l.filas.last().orden, u"320"_s);
    EXPECT_EQ(l.estado, 1); // past the end
    EXPECT_EQ(valores.size(), 320);
    EXPECT_EQ(valores.first(), 2);
    EXPECT_EQ(valores.last(), 300);
    EXPECT_EQ(simulador_.llamadas().first(), u"get_evaluation_task 3"_s);
    EXPECT_EQ(simulador_.llamadas().last(), u"get_evaluation_data 3"_s);
}

TEST(TitularBenzing, TheHolderOfTheSystemRecordAndWhetherHeIsTheMember) {
    // The record is padded with blanks to 200 characters, beyond the length of its fields, and
    // both fields are still found. The name keeps the full 25 characters of its field.
    const relojes::TitularBenzing t =
        relojes::titularSistema(sistema("GARCIA PEREZ", "000321").leftJustified(200, ' '));
    EXPECT_EQ(t.licencia, u"000321"_s);
    EXPECT_EQ(t.nombre, u"GARCIA PEREZ             "_s);
    // The label is the licence as a number, two blanks and the name untrimmed. Blanks inside the
    // licence are skipped, so " 0 12 4" gives 124, and a blank licence gives 0.
    EXPECT_EQ(relojes::etiquetaTitular(t.licencia, t.nombre), u"321  GARCIA PEREZ             "_s);
    EXPECT_EQ(relojes::etiquetaTitular(u"      "_s, u"X"_s), u"0  X"_s);
    EXPECT_EQ(relojes::etiquetaTitular(u" 0 12 4"_s, u"X"_s), u"124  X"_s);
    EXPECT_EQ(relojes::textoLeidas(12), u"12 Palomas Leidas "_s);

    // The holder is the member when his licence equals the member's as a number (000321 and 321)
    // or equals the clock's, as in the second case, where the member's differs. Empty licences
    // match nothing.
    const struct {
        QString titular, socio, reloj;
        bool delSocio;
    } casos[] = {
        {u"000321"_s, u"321"_s, u"98765"_s, true},
        {u"98765 "_s, u"0000000321"_s, u"98765"_s, true},
        {u"000322"_s, u"321"_s, u"98765"_s, false},
        {u"000321"_s, u""_s, u""_s, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(relojes::titularEsSocio(c.titular, c.socio, c.reloj), c.delSocio)
            << c.titular.toStdString();
    }
}

} // namespace
