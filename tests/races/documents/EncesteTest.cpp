/*
 * Checks the code-to-word lookups of the basketing prints and the functions that stage those
 * prints. The staging tests follow one path: `impreso` builds the options and the member list, an
 * `escribir...` call turns them and the race's `coldeta` rows into rows of the staging table, and
 * `enceste(column)` reads one column back as a list of texts in row order. Each print replaces the
 * rows of the one before, so a column has to be read before the next call. Race C1 starts with the
 * licences 200, 300 and R100, holding one, three and two pigeons, and a test changes it by SQL
 * where its case needs that.
 */
#include "races/documents/EncesteDatos.h"

#include "platform/db/Error.h"
#include "tests/races/documents/Cn1Fixture.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;
using namespace documentos;

namespace {

TEST(NombresCn1, KindAgeModalityAndTheRegionOfThePrints) {
    const std::pair<const char16_t*, const char16_t*> clases[] = {
        {u"N", u"Nacional"},   {u"S", u"Social"}, {u"F", u"Federativo"},
        {u"R", u"Rayon"},      {u"P", u"Pichon"}, {u"A", u"Regional"},
        {u"E", u"Esposicion"}, {u"D", u""},       {u"I", u""},
        {u"M", u""},           {u"", u""}};
    for (const auto& [letra, nombre] : clases) {
        EXPECT_EQ(nombreClaseCn1(QString::fromUtf16(letra)), QString::fromUtf16(nombre))
            << QString::fromUtf16(letra).toStdString();
    }
    EXPECT_EQ(nombreEdadCn1(u"A"_s), u"Adulto"_s);
    // Whatever is tried here other than "A" counts as young, a null code included, so a race
    // without an age still gets a word.
    for (const QString& e : {u"P"_s, u"J"_s, QString()}) {
        EXPECT_EQ(nombreEdadCn1(e), u"Jovenes"_s);
    }
    EXPECT_EQ(nombreModalidad(u"M"_s), u"Medio Fondo"_s);
    EXPECT_EQ(nombreModalidad(u"E"_s), u"Entrenamiento"_s);
    // Comparing with QString() accepts a null or an empty text, since Qt holds the two equal; what
    // matters is that no word comes back.
    for (const QString& c : {u"J"_s, u"P"_s, u"C"_s, QString()}) {
        EXPECT_EQ(nombreModalidad(c), QString());
    }
    // Kordia and Dalmira Alta give their first three letters, but the rule is not general: Ustrava
    // gives "Zir" and not "Ust", and so do an empty community and the other names tried.
    const std::pair<const char16_t*, const char16_t*> regiones[] = {
        {u"Kordia", u"Kor"},   {u"Dalmira Alta", u"Dal"}, {u"Ustrava", u"Zir"},
        {u"Vesperia", u"Zir"}, {u"Otras", u"Zir"},        {u"", u"Zir"}};
    for (const auto& [comunidad, region] : regiones) {
        EXPECT_EQ(regionImpresos(QString::fromUtf16(comunidad)), QString::fromUtf16(region));
    }
}

TEST(NombresCn1, TheBasketIsTheNumberItsFirstThreeCharactersBeginWith) {
    // The text is cut to three characters before it is read as a number: "1234" becomes "123" and
    // gives 123. Reading skips a leading blank (" 7" is 7), stops at the first character that is
    // no digit ("3B" is 3) and gives 0 when there is no number at the start.
    const std::pair<const char16_t*, double> casos[] = {{u"12", 12},    {u"", 0},   {u"A1", 0},
                                                        {u"1234", 123}, {u" 7", 7}, {u"3B", 3}};
    for (const auto& [texto, valor] : casos) {
        EXPECT_EQ(cestaCn1(QString::fromUtf16(texto)), valor)
            << QString::fromUtf16(texto).toStdString();
    }
}

TEST_F(Cn1Test, MembersInLicenceOrderWithTheirCountsAndOneClubFiltered) {
    // The race code comes with a leading blank and still finds its rows. The six pigeons are 1 + 3
    // + 2, and the licences sort as text, which puts R100 after the numeric ones.
    const auto todos = sociosEnceste(pal(), u" C1"_s);
    ASSERT_EQ(todos.socios.size(), 3);
    EXPECT_EQ(todos.palomas, 6);
    const auto& r = todos.socios[2];
    EXPECT_EQ(r.licencia, u"R100"_s);
    EXPECT_EQ(r.nombre, u"Ana Ruiz"_s);
    EXPECT_EQ(r.club, u"0001"_s);
    EXPECT_EQ(r.palenv, u"2"_s);
    EXPECT_EQ(r.distancia, u"123456"_s); // the fraction dropped
    // Not in socios: no name and no club.
    EXPECT_EQ(todos.socios[0].licencia, u"200"_s);
    // A licence that has pigeons in the race but no row in `socios` must stay in the list, or its
    // pigeons would be missing from the total.
    EXPECT_TRUE(todos.socios[0].nombre.isEmpty());
    EXPECT_TRUE(todos.socios[0].club.isEmpty());

    // One club: "Palomas" counts its rows, "PalEnv" every club's.
    pal().execute(u"update coldeta set club = '0002' where anilla = '26-0000001'"_s);
    // One of member 300's three pigeons has just moved to club 0002, so the rows of 0001 are 2 + 2
    // = 4, while the member's own count stays at 3. The blanks around the club code are ignored.
    const auto uno = sociosEnceste(pal(), u"C1"_s, u" 0001 "_s);
    ASSERT_EQ(uno.socios.size(), 2);
    EXPECT_EQ(uno.palomas, 4);
    EXPECT_EQ(uno.socios[0].licencia, u"300"_s);
    EXPECT_EQ(uno.socios[0].palenv, u"3"_s);
    // An empty club lists nothing.
    const auto ninguno = sociosEnceste(pal(), u"C1"_s, QString());
    EXPECT_TRUE(ninguno.socios.isEmpty());
    EXPECT_EQ(ninguno.palomas, 0);
}

TEST_F(Cn1Test, AMembersPigeonsInStoredOrderOrTheFastestFirst) {
    // Collects only the rings, so that the two orders can be compared as plain lists.
    auto anillas = [this](Orden o) {
        QStringList r;
        for (const PalomaEnceste& p : palomasEnceste(pal(), u"C1"_s, u"300"_s, o)) {
            r << p.anilla;
        }
        return r;
    };
    EXPECT_EQ(anillas(Orden::Introduccion),
              (QStringList{u"26-0000001"_s, u"26-0000002"_s, u"26-0000003"_s}));
    EXPECT_EQ(anillas(Orden::Llegada),
              (QStringList{u"26-0000002"_s, u"26-0000003"_s, u"26-0000001"_s}));
    const auto p = palomasEnceste(pal(), u"C1"_s, u"300"_s, Orden::Introduccion).first();
    EXPECT_EQ(p.pais, u"E"_s);
    // The half second is kept in the pigeon's time; it is each print that decides how much of the
    // seconds to show.
    EXPECT_EQ(p.comprobacion, u"09:10:11.5"_s);
    EXPECT_EQ(p.dia, u"2"_s);
}

// The CN1 form's rows in both variants, a table of the pigeon columns.
TEST_F(Cn1Test, TheCn1RowsOfBothVariants) {
    // Each list is one column of the staged table, read down its six rows; `comprobacion` chooses
    // the variant that carries the clock check.
    struct Caso {
        bool comprobacion;
        QStringList hora, min, seg, dia, distancia, cesta;
    };
    // Absent times are staged as blanks of the full column width, not as empty texts, so the
    // expected values need the exact number of blanks.
    const QString b2(2, u' '), b5(5, u' ');
    const QString d7 = u"123456 "_s;
    // Rows: 200 (one), 300 (three), R100 (two), each member's in stored order.
    const Caso casos[] = {
        {false,
         QStringList(6, b2),
         QStringList(6, b2),
         QStringList(6, b5),
         QStringList(6, b2),
         QStringList(6, QString()),
         {u"0"_s, u"0"_s, u"3"_s, u"4"_s, u"12"_s, u"0"_s}},
        {true,
         {b2, u"09"_s, b2, u"10"_s, u"14"_s, b2},
         {b2, u"10"_s, b2, u"00"_s, u"05"_s, b2},
         {b5, u"11.5 "_s, b5, u"00   "_s, u"33   "_s, b5},
         {b2, u"2 "_s, b2, u"1 "_s, u"1 "_s, b2},
         QStringList(6, d7),
         {u"0"_s, u"0"_s, u"3"_s, u"4"_s, u"12"_s, u"0"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comprobacion);
        escribirCn1(informe_, pal(), impreso(c.comprobacion), u"FEDERACION"_s);
        EXPECT_EQ(enceste(u"hora"_s), c.hora);
        EXPECT_EQ(enceste(u"min"_s), c.min);
        EXPECT_EQ(enceste(u"seg"_s), c.seg);
        EXPECT_EQ(enceste(u"dia"_s), c.dia);
        EXPECT_EQ(enceste(u"distancia"_s), c.distancia);
        EXPECT_EQ(enceste(u"cesta"_s), c.cesta);
    }
    // From here on the table holds the last case, the print with the clock check. The order number
    // starts again at 1 for each member: 1, then 1 2 3, then 1 2.
    EXPECT_EQ(enceste(u"orden"_s), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"2"_s}));
    // The ring 26-0001234 is staged without its year and filled up to twelve places; the year goes
    // to a column of its own, as the 25 of 25-0000007 shows next.
    EXPECT_EQ(enceste(u"anilla"_s).at(4), u"0001234     "_s);
    EXPECT_EQ(enceste(u"a\u00f1o"_s).at(0), u"25"_s);
    EXPECT_EQ(enceste(u"rosor"_s).at(4), u"CHIP-1234      "_s);
    EXPECT_EQ(enceste(u"licconc"_s).at(4), u"R100      "_s);
    // The name has thirty places. A longer one is cut there, and a licence without a member row
    // gets thirty blanks.
    EXPECT_EQ(enceste(u"socio"_s).at(1), nombreLargo().left(30));
    EXPECT_EQ(enceste(u"socio"_s).at(0), QString(30, u' '));
    EXPECT_EQ(enceste(u"reloj"_s).at(4), u"Tipes     "_s);
    EXPECT_EQ(enceste(u"nreloj"_s).at(4), u"T-1"_s + QString(12, u' '));
    EXPECT_EQ(enceste(u"reloj"_s).at(1), QString(10, u' '));
    EXPECT_EQ(enceste(u"club"_s),
              (QStringList{u""_s, u"UNO"_s, u"UNO"_s, u"UNO"_s, u"UNO"_s, u"UNO"_s}));
    EXPECT_EQ(enceste(u"cconcurso"_s).at(0), u"C1"_s);
    EXPECT_EQ(enceste(u"concurso"_s).at(0), u"Vuelta "_s);
    // The modality is staged in capitals, while the kind of race keeps its own spelling.
    EXPECT_EQ(enceste(u"modalidad"_s).at(0), u"VELOCIDAD"_s);
    EXPECT_EQ(enceste(u"nasofe"_s).at(0), u"Nacional"_s);
    EXPECT_EQ(enceste(u"federacion"_s).at(0), u"FEDERACION"_s);
    EXPECT_EQ(enceste(u"provincia"_s).at(0), u"Soria"_s);
    EXPECT_EQ(enceste(u"enceste"_s).at(0), u"02/05/2026"_s);
    // A national race printed "Nacional": the national licence.
    EXPECT_EQ(enceste(u"lsocio"_s),
              (QStringList{u""_s, u""_s, u""_s, u""_s, u"N900"_s, u"N900"_s}));
    // Marks only for a social race.
    EXPECT_EQ(enceste(u"desigs"_s), QStringList(6, u" "_s));
    EXPECT_EQ(enceste(u"desigsN"_s), QStringList(6, u" "_s));
}

// A member's pigeons come as they are stored, not in ring order, in every
// print that lists them, and the fastest first keeps equal speeds in stored
// order; the members come in the list's order, a licence stored with a
// trailing blank is the same member's.
TEST_F(Cn1Test, EachPrintKeepsTheStoredOrderOfAMembersPigeons) {
    // The rings of member 400 are stored as 90, 10, 50, which is neither ring order (10, 50, 90)
    // nor speed order (10, 90, 50), so each order gives a different result. The two speeds of 700
    // make the tie, and R100 gets a third pigeon slower than its other two.
    struct {
        const char16_t *socio, *anilla;
        double velocidad;
    } filas[] = {{u"400", u"26-0000090", 700},
                 {u"400 ", u"26-0000010", 900},
                 {u"R100", u"26-0000070", 500},
                 {u"400", u"26-0000050", 700}};
    for (const auto& f : filas) {
        fila({{u"socio"_s, QString::fromUtf16(f.socio)},
              {u"club"_s, u"0001"_s},
              {u"anilla"_s, QString::fromUtf16(f.anilla)},
              {u"velocidad"_s, f.velocidad}});
    }
    // The blanks that fill the column are trimmed, so the expected values can be written as one
    // line of rings.
    auto anillas = [this] {
        QStringList a;
        for (const QString& x : enceste(u"anilla"_s)) {
            a << x.trimmed();
        }
        return a.join(u' ').toStdString();
    };
    auto lista = [this](Orden orden) {
        ImpresoCn1 v = impreso(true);
        v.orden = orden;
        // The list arrives sorted by licence. Turning it round to R100, 400, 300, 200 shows that a
        // print follows the list it is given and does not sort the members again.
        std::reverse(v.socios.begin(), v.socios.end());
        return v;
    };
    // Four and not five: "400" and "400 " have to be one member already in the list, or the rings
    // expected below would be split between two.
    ASSERT_EQ(lista(Orden::Introduccion).socios.size(), 4);
    // Read by member: 1234 5555 70 for R100, 90 10 50 for 400, 1 2 3 for 300 and 7 for 200.
    const std::string guardadas = "0001234 0005555 0000070 0000090 0000010 0000050 "
                                  "0000001 0000002 0000003 0000007";
    struct Caso {
        const char* impreso;
        std::function<void()> escribir;
        std::string anillas;
    };
    // The basket list is asked for the fastest first and must still give the stored order. In the
    // two orders of arrival, member 400 reads 10 90 50: the 900 comes first, and then the two of
    // 700 as they were stored.
    const Caso casos[] = {
        {"CN1 stored", [&] { escribirCn1(informe_, pal(), lista(Orden::Introduccion), {}); },
         guardadas},
        {"CN1 fastest", [&] { escribirCn1(informe_, pal(), lista(Orden::Llegada), {}); },
         "0001234 0005555 0000070 0000010 0000090 0000050 0000002 0000003 0000001 0000007"},
        {"basket list", [&] { escribirListaCestasCn1(informe_, pal(), lista(Orden::Llegada), {}); },
         guardadas},
        {"member's own, stored",
         [&] { escribirEncestesMio(informe_, pal(), lista(Orden::Introduccion), u"400"_s, {}); },
         "0000090 0000010 0000050"},
        {"member's own, fastest",
         [&] { escribirEncestesMio(informe_, pal(), lista(Orden::Llegada), u"400"_s, {}); },
         "0000010 0000090 0000050"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impreso);
        // The print is written inside the loop and not when the table of cases is built, because
        // each one wipes the rows of the one before.
        c.escribir();
        EXPECT_EQ(anillas(), c.anillas);
    }
    // The last case left only member 400's rows, so the whole form is written again. Its numbers
    // run 1 2 3 for 400 as well: the licence with the trailing blank does not start a new count.
    escribirCn1(informe_, pal(), lista(Orden::Introduccion), {});
    EXPECT_EQ(enceste(u"orden"_s).join(u' '), u"1 2 3 1 2 3 1 2 3 1"_s);
}

TEST_F(Cn1Test, FixedWidthsCutTheLicenceAndTheName) {
    ImpresoCn1 v = impreso(false);
    v.socios = {{u"12345678901"_s, QString(35, u'N'), u"0001"_s, u"1"_s, true}};
    // R100's two pigeons are moved to a licence of exactly ten characters, the full width of the
    // column, so that the form finds two rows for it.
    pal().execute(u"update coldeta set socio = '1234567890' where socio = 'R100'"_s);
    v.socios[0].licencia = u"1234567890"_s;
    escribirCn1(informe_, pal(), v, {});
    EXPECT_EQ(enceste(u"socio"_s), QStringList(2, QString(30, u'N')));
    // With eleven characters the licence matches no pigeon of the race, yet the clock list writes
    // its row: it takes the members from the list and needs no `coldeta` rows. The licence is then
    // cut to ten.
    v.socios[0].licencia = u"12345678901"_s;
    escribirCn3(informe_, pal(), v, {});
    EXPECT_EQ(enceste(u"lsocio"_s), QStringList{u"1234567890"_s});
    EXPECT_EQ(enceste(u"socio"_s), QStringList{QString(30, u'N')});
}

TEST_F(Cn1Test, TheTemplateByScopeAndKindAndTheMarksOfASocialRace) {
    struct Caso {
        const char16_t* clase;
        bool nacional, marcados;
        const char16_t* plantilla;
        QStringList lsocio, desigs;
    };
    // A member's own licence is padded to ten places, whereas the national licence further down is
    // staged without padding.
    const QStringList lic{u"200       "_s, u"300       "_s, u"300       "_s,
                          u"300       "_s, u"R100      "_s, u"R100      "_s};
    const QStringList marcas(6, u"D"_s), sin(6, u" "_s);
    // Three things are decided apart. The template is the national one whenever the scope is
    // national; a regional print takes the social form if the race is social and some member is
    // ticked, and the common regional form if not. The national licence needs both a national race
    // and a national print. The marks depend on the kind of race alone. With nobody ticked no row
    // is staged, so the last case expects empty columns.
    const Caso casos[] = {
        {u"Social", false, true, u"encestessoc.rpt", lic, marcas},
        {u"Social", true, true, u"CN1Nacional.rpt", lic, marcas},
        {u"Nacional",
         true,
         true,
         u"CN1Nacional.rpt",
         {u""_s, u""_s, u""_s, u""_s, u"N900"_s, u"N900"_s},
         sin},
        {u"Nacional", false, true, u"encestesReg.rpt", lic, sin},
        {u"Rayon", false, true, u"encestesReg.rpt", lic, sin},
        {u"Social", false, false, u"encestesReg.rpt", {}, {}},
    };
    for (const Caso& c : casos) {
        const QString clase = QString::fromUtf16(c.clase);
        SCOPED_TRACE(clase.toStdString() + (c.nacional ? " Nacional" : " Regional"));
        ImpresoCn1 v = impreso(true, clase);
        v.nacional = c.nacional;
        for (SocioImpreso& m : v.socios) {
            m.marcado = c.marcados;
        }
        EXPECT_EQ(plantillaCn1(v), QString::fromUtf16(c.plantilla));
        escribirCn1(informe_, pal(), v, {});
        EXPECT_EQ(enceste(u"lsocio"_s), c.lsocio);
        EXPECT_EQ(enceste(u"desigs"_s), c.desigs);
        // The case without ticked members has no first element to look at, hence the check for
        // emptiness before the index. For a social race the two mark columns go together, "D" in
        // one and "N" in the other.
        if (!c.desigs.isEmpty() && c.desigs[0] == u"D"_s) {
            EXPECT_EQ(enceste(u"desigsN"_s), QStringList(6, u"N"_s));
        }
    }
}

TEST_F(Cn1Test, TheClockListTakesEveryMemberTickedOrNotForBothTemplates) {
    ImpresoCn1 v = impreso(false, u"Social"_s);
    v.socios[1].marcado = false;
    // Gathers the result of each scope, one text per column, so that the two prints can be
    // compared whole: the scope may change the template but not the staged data.
    QList<QStringList> filas;
    for (bool nacional : {true, false}) {
        v.nacional = nacional;
        EXPECT_EQ(plantillaCn3(v), nacional ? u"Modcn3.rpt"_s : u"Modcn3Reg.rpt"_s);
        escribirCn3(informe_, pal(), v, u"FED"_s);
        QStringList f;
        // The numbers used on `f` below are positions in this list: 0 is `lsocio`, 2 `reloj`, 4
        // `club`, 5 `lclub`, 9 `anilla` and 10 `orden`.
        for (const char16_t* c : {u"lsocio", u"socio", u"reloj", u"nreloj", u"club", u"lclub",
                                  u"cconcurso", u"nasofe", u"modalidad", u"anilla", u"orden"}) {
            f << enceste(QString::fromUtf16(c)).join(u'|');
        }
        filas << f;
    }
    EXPECT_EQ(filas[0], filas[1]);
    const QStringList& f = filas[0];
    EXPECT_EQ(f[0], u"200       |300       |R100      "_s);
    EXPECT_EQ(f[2], QString(10, u' ') + u'|' + QString(10, u' ') + u"|Tipes     "_s);
    // Member 200 has no club, so the joined text starts with an empty place. That is an empty
    // value, unlike the pigeon columns below, which are left null.
    EXPECT_EQ(f[4], u"|UNO|UNO"_s);
    EXPECT_EQ(f[5], u"|0001|0001"_s);
    EXPECT_EQ(f[6], u"C1|C1|C1"_s);
    EXPECT_EQ(f[7], u"Social|Social|Social"_s);
    EXPECT_EQ(f[9], u"<null>|<null>|<null>"_s); // no pigeon columns
    EXPECT_EQ(f[10], u"<null>|<null>|<null>"_s);
}

TEST_F(Cn1Test, TheBasketListInStoredOrderWithTwoSecondsAndTheWholeBasket) {
    pal().execute(u"update coldeta set cesta = '7' where anilla = '26-0000001'"_s);
    ImpresoCn1 v = impreso(true);
    v.orden = Orden::Llegada; // the basket list keeps the stored order all the same
    // Without R100 there remain one pigeon of 200 and three of 300.
    v.socios[2].marcado = false;
    escribirListaCestasCn1(informe_, pal(), v, {});
    EXPECT_EQ(enceste(u"anilla"_s), (QStringList{u"0000007     "_s, u"0000001     "_s,
                                                 u"0000002     "_s, u"0000003     "_s}));
    // The time 09:10:11.5 gives "11" here, where the CN1 form keeps "11.5 ".
    EXPECT_EQ(enceste(u"seg"_s), (QStringList{u"  "_s, u"11"_s, u"  "_s, u"00"_s}));
    EXPECT_EQ(enceste(u"cesta"_s), (QStringList{u"0"_s, u"7"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(enceste(u"orden"_s), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s}));
    // Without the clock check this list prints every basket as 0, even the 7 stored above. The CN1
    // form differs in this, as it shows the basket in both variants.
    escribirListaCestasCn1(informe_, pal(), impreso(false), {});
    EXPECT_EQ(enceste(u"cesta"_s), QStringList(6, u"0"_s));
    EXPECT_EQ(enceste(u"hora"_s), QStringList(6, u"  "_s));
    EXPECT_EQ(enceste(u"distancia"_s), QStringList(6, QString()));
}

TEST_F(Cn1Test, StagingProvinceDateAndOnlyTheLastPrint) {
    ImpresoCn1 v = impreso(false);
    v.provincia = u"  "_s;
    v.enceste.clear();
    escribirCn1(informe_, pal(), v, {});
    // A province of blanks counts as missing and gives 29 dots to write on; a missing date is
    // staged as null instead.
    EXPECT_EQ(enceste(u"provincia"_s), QStringList(6, QString(29, u'.')));
    EXPECT_EQ(enceste(u"enceste"_s), QStringList(6, u"<null>"_s));
    // A second print leaves its own rows only.
    escribirCn3(informe_, pal(), impreso(false), {});
    // The form before had six rows, one for each pigeon. Three are left, one for each member, so
    // nothing of it remained.
    EXPECT_EQ(enceste(u"lsocio"_s).size(), 3);
    // A training race's modality fits in capitals.
    v.modalidad = nombreModalidad(u"E"_s);
    escribirCn1(informe_, pal(), v, {});
    EXPECT_EQ(enceste(u"modalidad"_s).at(0), u"ENTRENAMIENTO"_s);
    // A print that fails part way keeps the rows of the one before.
    v.nombre = QString(60, u'x');
    EXPECT_THROW(escribirCn1(informe_, pal(), v, {}), db::Error);
    // Six rows, neither none nor some added: clearing the old rows has to be undone together with
    // the failed write, or the failure would leave the table empty.
    EXPECT_EQ(enceste(u"modalidad"_s), QStringList(6, u"ENTRENAMIENTO"_s));
}

TEST_F(Cn1Test, TheMembersOwnListWithTheTandemNameAndTheAgeOfEachPigeon) {
    // The leading blank must go before the year is split off, or the ring would not come apart as
    // 26 and 0001234567. The twenty characters of the chip show that this list does not shorten
    // it.
    pal().execute(u"update coldeta set adujov = 'J', anilla = ' 26-0001234567', "
                  u"rosor = '12345678901234567890' where anilla = '26-0001234'"_s);
    // Club 0009 has no row in `club`. Its code is printed and its name stays empty, and the
    // member's other pigeon keeps its own club: the club is taken for each pigeon.
    pal().execute(u"update coldeta set club = '0009' where anilla = '26-0005555'"_s);
    ImpresoCn1 v = impreso(false);
    v.orden = Orden::Llegada;
    escribirEncestesMio(informe_, pal(), v, u" R100 "_s, u"PROPIETARIO"_s);
    EXPECT_EQ(enceste(u"anilla"_s), (QStringList{u"0001234567"_s, u"0005555"_s}));
    EXPECT_EQ(enceste(u"a\u00f1o"_s), (QStringList{u"26"_s, u"26"_s}));
    // In this print the column `nasofe` carries the age of the pigeon and not the kind of race as
    // in the CN1 form.
    EXPECT_EQ(enceste(u"nasofe"_s), (QStringList{u"Palomas Jovenes"_s, u"Palomas Adultas"_s}));
    EXPECT_EQ(enceste(u"socio"_s), QStringList(2, u"LOS RUIZ"_s));
    EXPECT_EQ(enceste(u"rosor"_s).at(0), u"12345678901234567890"_s);
    EXPECT_EQ(enceste(u"club"_s), (QStringList{u"UNO"_s, u""_s}));
    EXPECT_EQ(enceste(u"lclub"_s), (QStringList{u"0001"_s, u"0009"_s}));
    EXPECT_EQ(enceste(u"federacion"_s).at(0), u"PROPIETARIO"_s);
    EXPECT_EQ(enceste(u"provincia"_s).at(0), u"Soria"_s);
    EXPECT_EQ(enceste(u"orden"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(enceste(u"enceste"_s).at(0), u"02/05/2026"_s);
    // Not a tandem, or a tandem without its name: the member's name.
    for (const char16_t* tanden : {u"NO", u""}) {
        pal().execute(u"update socios set standen = ? where slicencia = 'R100'"_s,
                      {QString::fromUtf16(tanden)});
        if (QString::fromUtf16(tanden).isEmpty()) {
            pal().execute(u"update socios set standen = 'SI', snotanden = '' where "
                          u"slicencia = 'R100'"_s);
        }
        escribirEncestesMio(informe_, pal(), v, u"R100"_s, {});
        EXPECT_EQ(enceste(u"socio"_s).at(0), u"ANA RUIZ"_s);
    }
    // A race without a province: the dotted filler.
    pal().execute(u"update concurso set coprovincia = null"_s);
    escribirEncestesMio(informe_, pal(), v, u"R100"_s, {});
    EXPECT_EQ(enceste(u"provincia"_s), QStringList(2, QString(29, u'.')));
}

} // namespace
