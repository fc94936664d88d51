/*
 * Checks the race data window's queries and both sheets it prints. The queries are followed from
 * the race's boxes to the member lines, with their group and zone, and on to each member's pigeon
 * list. The sheets are then written to the report database and read back by column, where padding,
 * cuts, numbering and blanks count as part of the result. Most expected values depend on row
 * positions, which follow the members' order 200, 300, R100.
 */
#include "races/documents/DatosConcurso.h"

#include "tests/races/documents/DatosConcursoFixture.h"

using namespace Qt::StringLiterals;
using namespace documentos;

namespace {

TEST(NombresDatosConcurso, EachTableNamesItsLettersAndNothingElse) {
    EXPECT_EQ(nombreClaseDatos(u"E"_s), u"Esposiciones"_s);
    EXPECT_EQ(nombreClaseDatos(u"I"_s), u"Interclubs"_s);
    EXPECT_EQ(nombreClaseDatos(u"M"_s), u"Internacional"_s);
    EXPECT_EQ(nombreEdadDatos(u"P"_s), u"P.A\u00f1o"_s);
    EXPECT_EQ(nombreModalidadDatos(u"J"_s), u"Jovenes"_s);
    // Letters outside a table, and a null text, give an empty name instead of an error or a
    // default.
    for (const QString& fuera : {u"D"_s, u"C"_s, QString()}) {
        EXPECT_TRUE(nombreClaseDatos(fuera).isEmpty());
        EXPECT_TRUE(nombreEdadDatos(fuera).isEmpty());
        EXPECT_TRUE(nombreModalidadDatos(fuera).isEmpty());
    }
}

TEST_F(DatosConcursoTest, TheRaceIsFoundWhateverTheCaseWithItsBoxes) {
    // When coordenada is 0 the value of coordenadl is used, giving 4512,5; coabcisa is 300, so it
    // wins over the 1 beside it. Decimals come out with a comma.
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"R6"_s},
                             {u"conombre"_s, u"Seis"_s},
                             {u"coordenada"_s, 0},
                             {u"coordenadl"_s, 4512.5},
                             {u"coabcisa"_s, 300},
                             {u"coabcisl"_s, 1},
                             {u"cohuso"_s, u"30"_s},
                             {u"conasofe"_s, u"D"_s},
                             {u"coadujov"_s, u"P"_s},
                             {u"mcampto"_s, u"G"_s}});
    const auto c = concursoDatos(pal(), u"r6 "_s);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nombre, u"Seis"_s);
    EXPECT_EQ(c->ordenada, u"4512,5"_s);
    EXPECT_EQ(c->abscisa, u"300"_s);
    EXPECT_TRUE(c->huso.isEmpty()); // no UTM ordinate: no zone
    EXPECT_TRUE(c->clase.isEmpty());
    EXPECT_EQ(c->edad, u"P.A\u00f1o"_s);
    EXPECT_EQ(c->modalidad, u"Gran Fondo"_s);
    // No nsector was stored, and the sector falls back to 1.
    EXPECT_EQ(c->sector, 1);
    // A nonzero coordenada brings the zone out, and the sector is read as a number from its text.
    pal().execute(u"update concurso set coordenada = 10, nsector = '4' where cocodigo = 'R6'"_s);
    EXPECT_EQ(concursoDatos(pal(), u"R6"_s)->huso, u"30"_s);
    EXPECT_EQ(concursoDatos(pal(), u"R6"_s)->sector, 4);
    // An unknown code gives an empty result, not a race with blank boxes.
    EXPECT_FALSE(concursoDatos(pal(), u"R7"_s));
    EXPECT_TRUE(hayConcursosDatos(pal()));
    // Removes C1 from the base fixture too, so that the table is really empty.
    pal().execute(u"delete from concurso"_s);
    EXPECT_FALSE(hayConcursosDatos(pal()));
}

TEST_F(DatosConcursoTest, OneMemberLineWithHisFirstAndLastRowsAndTheClubsConditions) {
    const auto lista = sociosConcurso(
        pal(), {.codigo = u"c1"_s, .clase = u"Nacional"_s, .ano = 2021, .zczs = u"N"_s});
    // In the line of 300, the 1,5 comes from his first ring and A3 from his last. The 7 and 6 are
    // the stored palenv and palreg, the 3 is the count of his rows, and the distance 123456.7
    // loses its fraction.
    ASSERT_EQ(lista.size(), 3);
    // 200 (not a member), 300, R100.
    EXPECT_EQ(lista[1].columnas,
              (QStringList{u"300"_s, nombreLargo(), u"1,5"_s, u"7"_s, u"6"_s, u"123456"_s,
                           u"10:00"_s, u"02:00"_s, u"0001"_s, u" "_s, u"3"_s, u"A3"_s, QString(),
                           QString(), u"n1Z"_s}));
    // Member 200 still gets a line from his pigeon although socios has no row for him; only the
    // name stays empty.
    EXPECT_EQ(lista[0].columnas.mid(1, 1), QStringList{QString()});
    EXPECT_EQ(lista[0].columnas[6], QString()); // no palclub for club 0002
    EXPECT_EQ(lista[0].columnas[11], u" "_s);
    EXPECT_EQ(lista[0].columnas[14], QString());
    EXPECT_EQ(lista[2].columnas[9], u"*"_s); // national, licence "R"
    EXPECT_EQ(lista[2].columnas[10], u"2"_s);
    EXPECT_EQ(lista[2].columnas[12], u"Tipes"_s);
    EXPECT_EQ(lista[2].columnas[13], u"T-1"_s);
    // The mark appears in an early and in a late season alike, unlike the similar one in the
    // pigeon list, which depends on the year.
    for (int ano : {2005, 2026}) {
        EXPECT_EQ(sociosConcurso(pal(), {.codigo = u"C1"_s, .clase = u"Nacional"_s, .ano = ano})
                      .at(2)
                      .columnas[9],
                  u"*"_s);
    }
    EXPECT_EQ(sociosConcurso(pal(), {.codigo = u"C1"_s, .clase = u"Social"_s}).at(2).columnas[9],
              u" "_s);
    // The club filter: an empty box lists nothing.
    EXPECT_TRUE(sociosConcurso(pal(), {.codigo = u"C1"_s, .club = QString()}).isEmpty());
    // Without a club in the request there is no filter and all three members come out; with one,
    // only that club's members remain.
    EXPECT_EQ(sociosConcurso(pal(), {.codigo = u"C1"_s, .club = u"0002"_s}).size(), 1);
    EXPECT_TRUE(sociosConcurso(pal(), {.codigo = QString()}).isEmpty());
}

TEST_F(DatosConcursoTest, TheGroupBySeasonKindSectorAndClassThenTheZone) {
    struct Caso {
        int ano;
        const char16_t *clase, *mcampto;
        int sector;
        const char16_t *zczs, *grupo;
    };
    // In 2022 the sector picks the column: Nacional with sector 5 gives n5, Regional and Rayon
    // with sector 4 give r4. In 2021 the letter F picks nF. A zczs of S takes the member's zone Q
    // instead of the club's Z. Where no group applies, as with sector 6, the zone stands alone.
    const Caso casos[] = {
        {2022, u"Nacional", u"V", 5, u"N", u"n5Z"}, {2022, u"Regional", u"V", 4, u"", u"r4Z"},
        {2022, u"Rayon", u"V", 4, u"N", u"r4Z"},    {2022, u"Social", u"J", 5, u"N", u"s1Z"},
        {2021, u"Nacional", u"F", 5, u"N", u"nFZ"}, {2021, u"Social", u"P", 1, u"S", u"s1Q"},
        {2022, u"Nacional", u"V", 6, u"N", u"Z"},   {2021, u"Nacional", u"C", 1, u"N", u"Z"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.grupo).toStdString());
        // The letter is taken from the pigeon rows, so each case rewrites it on all of them before
        // asking for the list.
        pal().execute(u"update coldeta set mcampto = ?"_s, {QString::fromUtf16(c.mcampto)});
        const auto lista = sociosConcurso(pal(), {.codigo = u"C1"_s,
                                                  .clase = QString::fromUtf16(c.clase),
                                                  .sector = c.sector,
                                                  .ano = c.ano,
                                                  .zczs = QString::fromUtf16(c.zczs)});
        // Index 1 is member 300, the one whose groups the fixture filled in.
        EXPECT_EQ(lista.at(1).columnas[14], QString::fromUtf16(c.grupo));
    }
}

TEST_F(DatosConcursoTest, ThePigeonListByOrderSeasonAndRegion) {
    // The race lasts one day in every call, which leaves the pigeon of 300 clocked on day 2
    // outside it.
    auto lista = [this](Orden orden, int ano, const QString& clase, bool brezalia,
                        const QString& socio = u"300"_s) {
        return palomasConcurso(pal(), {.codigo = u"c1"_s,
                                       .licencia = socio,
                                       .clase = clase,
                                       .dias = u"1"_s,
                                       .orden = orden,
                                       .ano = ano,
                                       .brezalia = brezalia});
    };
    const auto entrada = lista(Orden::Introduccion, 2013, u"Social"_s, true);
    ASSERT_EQ(entrada.filas.size(), 3);
    // carrera 01, 02, 03: the rows without Ord numbered 1.
    EXPECT_EQ(entrada.filas[0].columnas,
              (QStringList{u"1"_s, u"E"_s, u"26-0000003"_s, u"10:00:00"_s, u"1"_s, u"C"_s, u"D"_s,
                           u"N"_s, u"200,00"_s, u"1100,0000"_s, u"2,0000"_s, QString(), u" "_s,
                           u" "_s, u"CHIP-0003"_s, u"4"_s}));
    // A stored Ord is shown as it is, even between rows numbered 1.
    EXPECT_EQ(entrada.filas[1].columnas[0], u"5"_s);
    EXPECT_EQ(entrada.filas[2].columnas[4], u" "_s);  // no day
    EXPECT_EQ(entrada.filas[2].columnas[12], u"*"_s); // "  :  :  " is no arrival
    EXPECT_EQ(entrada.fuera, 1);                      // day 2 of a 1-day race
    const auto llegada = lista(Orden::Llegada, 2014, u"Nacional"_s, true);
    // This pigeon has the highest of the three speeds, 1200 against 1100 and 800.
    EXPECT_EQ(llegada.filas[0].columnas[2], u"26-0000002"_s);
    EXPECT_EQ(llegada.filas[0].columnas[5], u"I"_s);  // national: desid
    EXPECT_EQ(llegada.filas[0].columnas[10], u" "_s); // no coefficient from 2014
    // Compare with the first list, for 2013 with the region flag set, where the same column held C
    // from desigc.
    EXPECT_EQ(lista(Orden::Llegada, 2014, u"Social"_s, false).filas[0].columnas[5], u"I"_s);
    // Column "A": national, licence "R", after 2010.
    const auto r100 = lista(Orden::Llegada, 2011, u"Nacional"_s, false, u"R100"_s);
    EXPECT_EQ(r100.filas[0].columnas[13], u"*"_s);
    EXPECT_EQ(r100.filas[1].columnas[12], u"*"_s); // "00:00:00"
    // One year earlier the mark is gone, which fixes the boundary between 2010 and 2011.
    EXPECT_EQ(lista(Orden::Llegada, 2010, u"Nacional"_s, false, u"R100"_s).filas[0].columnas[13],
              u" "_s);
}

TEST_F(DatosConcursoTest, TheRaceDataSheetRows) {
    pal().execute(u"update coldeta set comprobacion = '12:30:15', dia = '2', velocidad = 1234.5 "
                  u"where anilla = '26-0000001'"_s);
    // Rings of 11 and 12 characters join the usual 10, to show that the column pads to 12 and cuts
    // nothing up to there.
    pal().execute(u"update coldeta set anilla = '26-00000033' where anilla = '26-0000003'"_s);
    pal().execute(u"update coldeta set anilla = '26-000000222' where anilla = '26-0000002'"_s);
    // Built after the updates because it reads the members from the season.
    ImpresoDatos v = impresoDatos(u"Social"_s);
    v.socios[0].marcado = false; // unticked lines print too
    escribirDatosConcurso(informe_, pal(), v);
    // 200, then 300's rows by carrera (03, 01, 02), then R100's.
    EXPECT_EQ(datosconc(u"orden"_s), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"2"_s}));
    // Row 0 belongs to 200, rows 1 to 3 to 300 and rows 4 and 5 to R100; the indexes below rely on
    // it.
    const QStringList anillas = datosconc(u"Anilla"_s);
    EXPECT_EQ(anillas[0], u"25-0000007  "_s);
    EXPECT_EQ(anillas[1], u"26-00000033 "_s);
    EXPECT_EQ(anillas[3], u"26-000000222"_s);
    // Times fill 11 characters, and a pigeon without arrival gets 11 blanks rather than an empty
    // text.
    EXPECT_EQ(datosconc(u"hora"_s)[2], u"12:30:15   "_s);
    EXPECT_EQ(datosconc(u"dia"_s)[2], u"2 "_s);
    EXPECT_EQ(datosconc(u"hora"_s)[0], QString(11, u' '));
    EXPECT_EQ(datosconc(u"dia"_s)[0], u" "_s);
    // Figures are padded to 10 characters, with four decimals for speed and coefficient and two
    // for the real time.
    EXPECT_EQ(datosconc(u"velocidad"_s)[2], u"1234,5000 "_s);
    EXPECT_EQ(datosconc(u"treal"_s)[2], u"305,00    "_s);
    EXPECT_EQ(datosconc(u"coef"_s)[2], u"12,2500   "_s);
    // The year is shortened to two digits.
    EXPECT_EQ(datosconc(u"fecha"_s)[0], u"05/05/24"_s);
    // The name is cut at 30 characters, so its last five are not printed.
    EXPECT_EQ(datosconc(u"socio"_s)[1], nombreLargo().left(30));
    EXPECT_EQ(datosconc(u"desigs"_s)[1], u"D"_s);
    EXPECT_EQ(datosconc(u"desigsN"_s)[1], u"N"_s);
    EXPECT_EQ(datosconc(u"lsocio"_s)[1], u"300       "_s);
    EXPECT_EQ(datosconc(u"club"_s)[1], u"UNO ABR"_s); // the abbreviated name
    EXPECT_EQ(datosconc(u"club"_s)[0], QString());    // 0002 has none
    // The count of his rows, not the 7 stored in palenv.
    EXPECT_EQ(datosconc(u"palenv"_s)[1], u"3  "_s);
    EXPECT_EQ(datosconc(u"tcesta"_s)[1], u"10:00"_s);
    EXPECT_EQ(datosconc(u"adujov"_s)[0], u"ADULTO"_s);
    EXPECT_EQ(datosconc(u"cconcurso"_s)[0], u"C1"_s);

    // Arrival order: 300's fastest first, the first row's Ord 5 counting on.
    pal().execute(u"update coldeta set Ord = '5' where anilla = '26-000000222'"_s);
    v = impresoDatos(u"Nacional"_s);
    v.orden = Orden::Llegada;
    // An empty date has to reach the table as a null, which columnaInforme() shows as <null>.
    v.fecha.clear();
    escribirDatosConcurso(informe_, pal(), v);
    // Numbering starts from the Ord of each member's first row and goes up by one. Two rows of 300
    // carry a 5, yet they print as 5 and 6, so only the first one is read. In the earlier print
    // his first row had no Ord and the count began at 1.
    EXPECT_EQ(datosconc(u"orden"_s), (QStringList{u"1"_s, u"5"_s, u"6"_s, u"7"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(datosconc(u"fecha"_s)[0], u"<null>"_s);
    EXPECT_EQ(datosconc(u"desigs"_s)[1], u" "_s);
    // National: the national licence, or a blank.
    EXPECT_EQ(datosconc(u"lsocio"_s)[0], u" "_s);
    EXPECT_EQ(datosconc(u"lsocio"_s)[4], u"N900"_s);
    // The second print replaced the first.
    EXPECT_EQ(datosconc(u"orden"_s).size(), 6);
}

// A release point stored at full precision fits its column: every row prints.
TEST_F(DatosConcursoTest, ACoordinateAtFullPrecisionIsStagedWithTheDecimalsItsColumnHolds) {
    ImpresoDatos v = impresoDatos(u"Social"_s);
    // Both results are 15 characters long, so the decimals depend on the digits before the comma:
    // seven digits leave room for seven decimals, six leave room for eight. The last decimal is
    // rounded, not cut.
    v.ordenada = u"4456789,1234567891"_s;
    v.abscisa = u"512345,123456789"_s;
    escribirDatosConcurso(informe_, pal(), v);
    // The size comes first because the reads below index the list, which would be empty if the
    // rows had not been stored.
    ASSERT_EQ(datosconc(u"ordenada"_s).size(), 6);
    EXPECT_EQ(datosconc(u"ordenada"_s)[0], u"4456789,1234568"_s);
    EXPECT_EQ(datosconc(u"abscisa"_s)[0], u"512345,12345679"_s);
}

TEST(MarcaLectura, BothMarksOneOrNone) {
    // Each result is five characters wide. With both marks the second stands in the last place;
    // alone it stands one place earlier. A blank mark counts as none.
    const std::tuple<const char16_t*, const char16_t*, const char16_t*> casos[] = {
        {u"m", u"n", u"m , n"},
        {u"m", u"", u"m    "},
        {u"", u"n", u"   n "},
        {u" ", u"", u"     "}};
    for (const auto& [m, n, r] : casos) {
        EXPECT_EQ(marcaLectura(QString::fromUtf16(m), QString::fromUtf16(n)),
                  QString::fromUtf16(r));
    }
}

TEST_F(DatosConcursoTest, TheReadingSheetOfTheTickedMembers) {
    ImpresoDatos v = impresoDatos(u"Social"_s);
    v.socios[0].marcado = false; // 200 left out
    // Takes one mark away from the last ring of 300, so that his rows show both forms of the mark
    // text.
    pal().execute(u"update coldeta set macom = '', Norva = 'N' where anilla = '26-0000003'"_s);
    escribirEncestesLectura(informe_, pal(), v);
    // 300's rows in ring order, then R100's.
    EXPECT_EQ(enceste(u"Anilla"_s),
              (QStringList{u"0000001     "_s, u"0000002     "_s, u"0000003     "_s,
                           u"0001234     "_s, u"0005555     "_s}));
    // The ring is split at its dash: 26 goes to the year column and the rest, padded to 12, to
    // Anilla.
    EXPECT_EQ(enceste(u"a\u00f1o"_s)[0], u"26"_s);
    // The count starts again at 1 for each member.
    EXPECT_EQ(enceste(u"orden"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"2"_s}));
    // Row 3 is the first pigeon of R100, clocked at 14:05:33, and the time is spread over three
    // columns.
    EXPECT_EQ(enceste(u"hora"_s)[3], u"14"_s);
    EXPECT_EQ(enceste(u"min"_s)[3], u"05"_s);
    EXPECT_EQ(enceste(u"seg"_s)[3], u"33"_s);
    EXPECT_EQ(enceste(u"dia"_s)[3], u"1 "_s);
    // A zero time prints as two blanks in each part, not as 00.
    for (const char16_t* c : {u"hora", u"min", u"seg"}) {
        EXPECT_EQ(enceste(QString::fromUtf16(c))[4], u"  "_s); // "00:00:00"
    }
    EXPECT_EQ(enceste(u"dia"_s)[4], u" "_s);
    EXPECT_EQ(enceste(u"desig"_s)[0], u"D , N"_s);
    EXPECT_EQ(enceste(u"desig"_s)[2], u"   N "_s);
    EXPECT_EQ(enceste(u"federacion"_s)[0], u"Listado de Palomas Encestada/Regresadas"_s);
    EXPECT_EQ(enceste(u"club"_s)[0], u"UNO"_s);
    EXPECT_EQ(enceste(u"modalidad"_s)[0], u"Velocidad"_s);
    EXPECT_EQ(enceste(u"palenv"_s)[0], u"3"_s);
    EXPECT_EQ(enceste(u"reloj"_s)[3], u"Tipes"_s);
    EXPECT_EQ(enceste(u"lsocio"_s)[3], u"R100      "_s);
    // Another kind: no marks; national: the national licence.
    escribirEncestesLectura(informe_, pal(), impresoDatos(u"Nacional"_s));
    // The blanks keep the width of the mark text, so the column stays aligned.
    EXPECT_EQ(enceste(u"desig"_s)[1], QString(5, u' '));
    EXPECT_EQ(enceste(u"lsocio"_s)[0], u" "_s);
    // This request has every member ticked, so 200 takes row 0 and the first pigeon of R100 moves
    // from row 3 to row 4.
    EXPECT_EQ(enceste(u"lsocio"_s)[4], u"N900"_s);
    // Six rows and not eleven: the second print replaced the five of the first.
    EXPECT_EQ(enceste(u"orden"_s).size(), 6);
}

} // namespace
