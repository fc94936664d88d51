/*
 * Covers the printing of a classification, from the texts of a window to the printed page. The
 * first tests pass plain values to filasImpresion, plantillaImpresion and anillaImpresa and need
 * no database. The later ones send such values through imprimirClasificacion, which stores the
 * rows in table clasifg of Informe.mdb and hands the document to a Presenter. Generation, the text
 * of Label16 and whether the list has rows decide how cells are read and, together with
 * confclubfed, which template is used. The last test takes the zone summary straight from the
 * arrivals.
 */
#include "races/generalclass/ImprimirClasificacion.h"
#include "races/generalclass/DatosVentana.h"

#include "app/schema/Catalogue.h"
#include "platform/db/Database.h"
#include "platform/report/DbDataSource.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportEngine.h"
#include "tests/races/generalclass/ListadoFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace clasifgeneral;
using clasificacion::ColumnasClasifg;

namespace {

// Looks a column up by name and returns the first match as text.
QString campo(const ColumnasClasifg& c, const QString& nombre) {
    for (const auto& [n, v] : c) {
        if (n == nombre) {
            return v.toString();
        }
    }
    // Keeps a column that is not written apart from one written empty: in layout A "s" gives this
    // marker, while "dia" of a row without a day gives an empty string.
    return u"<unset>"_s;
}

// The common starting point of the tests, which then change single fields. Some texts carry extra
// blanks on purpose: Text3 " 250000 " must be stored trimmed, while Text2 "Velocidad   " and
// Text13 " 2" must keep theirs. The filas stay empty until a test sets them.
ValoresImpresion valores(Generacion g, const QString& label16) {
    ValoresImpresion v;
    v.generacion = g;
    v.fede = u"Federación Colombófila Ustrava"_s;
    // 53 characters without the outer blanks, so it is too long for the 50 that the current
    // generation stores as title.
    v.Label2 = u" GRAN PREMIO DE PRIMAVERA DE LA COSTA BRAVA CANTÁBRICA "_s;
    v.Label13 = u"100"_s;
    v.Label15 = u"TIPO"_s;
    v.Label16 = label16;
    v.Text1 = u"06/05/2018"_s;
    v.Text2 = u"Velocidad   "_s;
    v.Text3 = u" 250000 "_s;
    v.Text4 = u"2"_s;
    v.Text5 = u"10"_s;
    v.Text6 = u"C1"_s;
    v.Text7 = u"07:30"_s;
    v.Text8 = u"4512345,50"_s;
    v.Text9 = u"456789,25"_s;
    v.Text10 = u"30"_s;
    v.Text11 = u"10"_s;
    v.Text13 = u" 2"_s;
    v.nombclub = u"CLUB UNO"_s;
    v.ano = 2018;
    v.ultimaColumna = u"Coef"_s;
    return v;
}

// Takes one or two rows through each way of reading the cells and compares the columns by name.
// The cells are addressed by position, so a shifted index shows up as a value in the wrong column.
TEST(ImprimirClasificacion, StagingRowsOfBothLayoutsAndOfTheClubs) {
    // Layout A: every listed row is stored, also one without a day.
    ValoresImpresion v = valores(Generacion::Actual, u"Nacional"_s);
    // Fifteen cells, with the zone in cell 5 and the designation in cell 6. The first row has a
    // negative speed and negative points, which must print as a blank and as "0". The second has
    // no day and is still stored.
    v.filas = {{u"1"_s, u"1"_s, u"E"_s, u" 26-1234567 "_s, u"1/2"_s, u"3B"_s, u"D"_s, u"ANA"_s,
                u"Club Uno"_s, u"   10:25:35"_s, u"1"_s, u"250000"_s, u"-1200,5000"_s, u"-5,00"_s,
                u"0,0080"_s},
               {u"2"_s, u"0"_s, u""_s, u"26-12"_s, u"1/0"_s, u"3"_s, u""_s, u""_s, u""_s,
                u"10:30:00"_s, u""_s, u"0"_s, u"1100,0000"_s, u"0,00"_s, u"0,0000"_s}};
    // Hides the last three characters of the ring: " 26-1234567 " is trimmed and becomes
    // "26-1234***".
    v.asterisco = true;
    auto filas = filasImpresion(v);
    ASSERT_EQ(filas.size(), 2u);
    const struct {
        const char16_t *campo, *valor;
    } a[] = {{u"fede", u"Federación Colombófila Ustrava"},
             {u"conc", u"GRAN PREMIO DE PRIMAVERA DE LA COSTA BRAVA CANTÁBRICA"},
             {u"tipo", u"TIPO"},
             {u"modalidad", u"Velocidad   "},
             {u"cercano", u"250000"},
             {u"socp", u" 2"},
             {u"tclasi", u"N"},
             {u"titulo", u"GRAN PREMIO DE PRIMAVERA DE LA COSTA BRAVA CANTÁBR"},
             {u"anilla", u"26-1234***"},
             {u"pais", u"E"},
             {u"orsoc", u"1/2"},
             {u"d", u"D"},
             {u"puntos", u"3B"},
             {u"socio", u"ANA"},
             {u"club", u"Club Uno"},
             {u"comprob", u"10:25:35"},
             {u"dia", u"1"},
             {u"velocidad", u" "},
             {u"puntosv", u"0"},
             {u"coef", u"0,0080"},
             {u"s", u"<unset>"},
             {u"nasofe", u"N"},
             {u"nclub", u"CLUB UNO"},
             {u"pcoef", u"P"}};
    for (const auto& k : a) {
        EXPECT_EQ(campo(filas[0], QString::fromUtf16(k.campo)), QString::fromUtf16(k.valor))
            << QString::fromUtf16(k.campo).toStdString();
    }
    // Five characters are too few for the mask, so this ring stays whole although asterisco is on.
    EXPECT_EQ(campo(filas[1], u"anilla"_s), u"26-12"_s);
    EXPECT_EQ(campo(filas[1], u"dia"_s), QString());

    // Layout B: the two marks, no designation; "Regional" stores "R".
    v = valores(Generacion::Actual, u"Social"_s);
    // Sixteen cells: two marks in cells 6 and 7 push the member and everything after it one place
    // to the right compared with layout A.
    v.filas = {{u"1"_s, u"1"_s, u"E"_s, u"26-1"_s, u"1/1"_s, u"3C"_s, u"m"_s, u"v"_s, u"ANA"_s,
                u"Club Uno"_s, u"   10:25:35"_s, u"1"_s, u"250000"_s, u"1200,0000"_s, u"1000,00"_s,
                u"0,0040"_s}};
    filas = filasImpresion(v);
    const struct {
        const char16_t *campo, *valor;
    } b[] = {{u"d", u""},
             {u"s", u"m"},
             {u"s1", u"v"},
             {u"socio", u"ANA"},
             {u"club", u"Club Uno"},
             {u"comprob", u"10:25:35"},
             {u"dia", u"1"},
             {u"velocidad", u"1200,0000"},
             {u"puntosv", u"1000,00"},
             {u"coef", u"0,0040"},
             {u"puntos", u"<unset>"},
             {u"tclasi", u"S"}};
    for (const auto& k : b) {
        EXPECT_EQ(campo(filas[0], QString::fromUtf16(k.campo)), QString::fromUtf16(k.valor))
            << QString::fromUtf16(k.campo).toStdString();
    }
    // The same sixteen cells under another Label16. The layout follows that text and not the
    // number of cells, so cell 5, "3C", now lands in puntos, which was unset a moment ago.
    v.Label16 = u"Regional"_s;
    filas = filasImpresion(v);
    EXPECT_EQ(campo(filas[0], u"tclasi"_s), u"R"_s);
    EXPECT_EQ(campo(filas[0], u"nasofe"_s), u"R"_s);
    EXPECT_EQ(campo(filas[0], u"puntos"_s), u"3C"_s); // read as layout A

    // An empty list: the basketing summary, one row per club.
    v.filas.clear();
    // Cells are code, name, members and pigeons. The code is stored trimmed, and a club without a
    // name still gets its row.
    v.clubes = {{u" 0001 "_s, u"Club Uno"_s, u"3"_s, u"40"_s}, {u"0002"_s, u" "_s, u"1"_s, u"4"_s}};
    filas = filasImpresion(v);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(campo(filas[0], u"club"_s), u"0001"_s);
    EXPECT_EQ(campo(filas[0], u"nclub"_s), u"Club Uno"_s);
    // The summary reuses columns of the classification: coef holds the members and puntosv the
    // pigeons, and "Enceste" in socio marks such a row.
    EXPECT_EQ(campo(filas[0], u"coef"_s), u"3"_s);
    EXPECT_EQ(campo(filas[0], u"puntosv"_s), u"40"_s);
    EXPECT_EQ(campo(filas[0], u"socio"_s), u"Enceste"_s);
    EXPECT_EQ(campo(filas[0], u"anilla"_s), u"<unset>"_s);
    EXPECT_EQ(campo(filas[0], u"pcoef"_s), u"<unset>"_s);

    // Up to 2013: the whole title; after 2013 a national race's points.
    v = valores(Generacion::Antigua, u"Nacional"_s);
    v.ano = 2016;
    // Fourteen cells, with the ring in cell 2 and the last value in cell 13. After 2013 cell 5
    // goes to puntos and "s" is not written.
    v.filas = {{u"1"_s, u"E"_s, u"26-1234567"_s, u"1/1"_s, u"D"_s, u" "_s, u" "_s, u"ANA"_s,
                u"Club Uno"_s, u"10:25:35"_s, u""_s, u"250000"_s, u"1250,0000"_s, u"1000,00"_s}};
    filas = filasImpresion(v);
    EXPECT_EQ(campo(filas[0], u"titulo"_s),
              u"GRAN PREMIO DE PRIMAVERA DE LA COSTA BRAVA CANTÁBRICA   C1   06/05/2018"_s);
    EXPECT_EQ(campo(filas[0], u"puntos"_s), u" "_s);
    EXPECT_EQ(campo(filas[0], u"s"_s), u"<unset>"_s);
    EXPECT_EQ(campo(filas[0], u"coef"_s), u"1000,00"_s);
    // Printed whole, because asterisco was not switched on for these values.
    EXPECT_EQ(campo(filas[0], u"anilla"_s), u"26-1234567"_s);
    EXPECT_EQ(campo(filas[0], u"puntosv"_s), u"<unset>"_s);
    // Only the year changes, yet the same row now writes "s", so the season decides which column
    // is filled.
    v.ano = 2012;
    EXPECT_EQ(campo(filasImpresion(v)[0], u"s"_s), u" "_s);
}

// An empty list wins over everything else: "Nacional" without rows gives clasifenc.rpt, the
// summary template. With rows, generation, Label16 and confclubfed select the file.
TEST(ImprimirClasificacion, TemplatesAndRingMask) {
    const struct {
        Generacion g;
        const char16_t* label16;
        bool filas, clubfed;
        const char16_t* plantilla;
    } casos[] = {
        {Generacion::Actual, u"Nacional", true, true, u"clasifgeNR14.rpt"},
        {Generacion::Actual, u"Regional", true, false, u"clasifge14.rpt"},
        {Generacion::Actual, u"Rayon", true, true, u"clasifgen14.rpt"},
        {Generacion::Actual, u"Social", true, false, u"clasifgenclub14.rpt"},
        {Generacion::Actual, u"Nacional", false, true, u"clasifenc.rpt"},
        {Generacion::Antigua, u"Regional", true, false, u"clasifgeNR.rpt"},
        {Generacion::Antigua, u"Federativo", true, true, u"clasifgen.rpt"},
        {Generacion::Antigua, u"Label16", true, false, u"clasifgenclub.rpt"},
    };
    for (const auto& c : casos) {
        ValoresImpresion v = valores(c.g, QString::fromUtf16(c.label16));
        v.confclubfed = c.clubfed;
        if (c.filas) {
            // One row of sixteen empty cells is enough, since it only has to make the list
            // non-empty.
            v.filas = {QStringList(16)};
        }
        EXPECT_EQ(plantillaImpresion(v), QString::fromUtf16(c.plantilla));
    }
    const struct {
        const char *anilla, *oculta;
    } anillas[] = {{" 26-1234567 ", "26-1234***"},
                   {"26-123", "26-***"},
                   {"26-12", "26-12"},
                   {"ABCDEF", "ABC***"},
                   {"", ""}};
    // Trimming comes first and applies with or without the mask. From six characters on, the last
    // three are replaced: "26-123" gives "26-***", "26-12" stays, and an empty ring stays empty.
    for (const auto& a : anillas) {
        EXPECT_EQ(anillaImpresa(QString::fromUtf8(a.anilla), true), QString::fromUtf8(a.oculta));
        EXPECT_EQ(anillaImpresa(QString::fromUtf8(a.anilla), false),
                  QString::fromUtf8(a.anilla).trimmed());
    }
}

// The real templates over a small staging table: what each page says, and
// one page of each drawn where TIRSEL_PNG points.
class ImpresionInforme : public ListadoTest {
protected:
    void SetUp() override {
        ListadoTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.clock = &clock();
        state().CodRegion = u"Zir"_s;
        // Has to run before any print; the tests below open Informe.mdb in datos() and remove a
        // template under programFolder().
        prepararInforme(programFolder(), datos());
    }
    void TearDown() override { dialogs().verifyDrained(); }

    // Keeps a copy of each document from either route, so a test can read the pages after printing
    // has returned.
    struct Recorder : report::Presenter {
        void preview(const report::Document& d) override { docs.push_back(d); }
        void print(const report::Document& d) override { docs.push_back(d); }
        std::vector<report::Document> docs;
    };

    // Builds rows of the width each layout expects: 14 cells for the older generation, 15 for
    // "Nacional" and 16 for the rest. A "Regional" list would need the 15-cell form, which this
    // helper does not build. The short Label2 keeps the title below its limit.
    static ValoresImpresion lista(Generacion g, const QString& label16, int filas) {
        ValoresImpresion v = valores(g, label16);
        v.Label2 = u"GRAN PREMIO"_s;
        // The number is pasted into rings and times ("26-101", "10:21:35"), so filas should stay
        // below ten; a tenth row would read "10:210:35".
        for (int i = 1; i <= filas; ++i) {
            const QString n = QString::number(i);
            if (g == Generacion::Antigua) {
                v.filas.push_back({n, u"E"_s, u"26-10"_s + n, n + u"/3"_s, u"D"_s, u"m"_s, u"v"_s,
                                   u"SOCIO "_s + n, u"Club Uno"_s, u"10:2"_s + n + u":35"_s, u"1"_s,
                                   u"250000"_s, u"1200,0000"_s, u"0,0040"_s});
            } else if (label16 == u"Nacional") {
                v.filas.push_back({n, n, u"E"_s, u"26-10"_s + n, n + u"/3"_s, u"3B"_s, u"D"_s,
                                   u"SOCIO "_s + n, u"Club Uno"_s, u"10:2"_s + n + u":35.12"_s,
                                   u"1"_s, u"250000"_s, u"1200,0000"_s, u"1000,00"_s, u"0,0040"_s});
            } else {
                v.filas.push_back({n, n, u"E"_s, u"26-10"_s + n, n + u"/3"_s, u" "_s, u"m"_s,
                                   u"v"_s, u"SOCIO "_s + n, u"Club Uno"_s,
                                   u"10:2"_s + n + u":35.12"_s, u"1"_s, u"250000"_s, u"1200,0000"_s,
                                   u"1000,00"_s, u"0,0040"_s});
            }
        }
        return v;
    }
    // Prints through the real path and returns the text rows of the first page. It expects exactly
    // one document; with none it returns an empty list, which the caller asserts against before
    // reading any row.
    QStringList paginas(const ValoresImpresion& v) {
        Recorder r;
        imprimirClasificacion(state(), v, r);
        EXPECT_EQ(r.docs.size(), 1u);
        if (r.docs.empty()) {
            return {};
        }
        const report::Document& d = r.docs.front();
        if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty()) {
            // An A4 page at about 150 dots per inch: 1240 pixels over 210 mm give the scale of
            // roughly 5.9 pixels per millimetre passed to paintPage.
            QImage img(1240, 1754, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            report::paintPage(p, d, d.pages.front(), 1240.0 / 210.0);
            // Named after the template, for example clasifge14.rpt.png, so each template leaves
            // its own picture.
            img.save(png + u'/' + plantillaImpresion(v) + u".png"_s);
        }
        return d.pages.front().textRows();
    }
};

// Prints eight combinations into the same database and checks the heading, the first row under it
// and the number of staged rows.
TEST_F(ImpresionInforme, EachTemplatePrintsTheRowsItIsGiven) {
    const struct {
        Generacion g;
        const char16_t* label16;
        bool clubfed;
        int filas;
        // Left empty where only the federation name, the title and the row count are checked. The
        // third entry is used by the summary alone: its total adds 3 and 1 members and 40 and 4
        // pigeons.
        QStringList esperado; // heading row, first row, last lines
    } casos[] = {
        {Generacion::Actual,
         u"Nacional",
         false,
         3,
         {u"Nº | País | Anilla | O/T | ZInf | N | Socio | Club | Hora | Día | Distancia | "
          u"Mts/Min | Puntos | Coef."_s,
          u"1 | E | 26-101 | 1/3 | 3B | D | SOCIO 1 | Club Uno | 10:21:35.12 | 1 | 250000 | "
          u"1200,0000 | 1000,00 | 0,0040"_s}},
        {Generacion::Actual, u"Nacional", true, 3, {}},
        {Generacion::Actual,
         u"Social",
         false,
         3,
         {u"Nº | País | Anilla | O/T | S | S | Socio | Club | Hora | Día | Distancia | Mts/Min | "
          u"Puntos | Coef."_s,
          u"1 | E | 26-101 | 1/3 | m | v | SOCIO 1 | Club Uno | 10:21:35.12 | 1 | 250000 | "
          u"1200,0000 | 1000,00 | 0,0040"_s}},
        {Generacion::Actual, u"Social", true, 3, {}},
        {Generacion::Actual,
         u"Social",
         false,
         0,
         {u"Nº | Código | Club | Socios | Palomas"_s, u"1 | 0001 | Club Uno | 3 | 40"_s,
          u"Total: 2 clubes | 4 | 44"_s}},
        {Generacion::Antigua,
         u"Nacional",
         false,
         3,
         {u"Nº | País | Anilla | O/C | N | Socio | Club | Hora | Día | Distancia | Mts/Min | "
          u"Coef"_s,
          u"1 | E | 26-101 | 1/3 | D | SOCIO 1 | Club Uno | 10:21:35 | 1 | 250000 | 1200,0000 | "
          u"0,0040"_s}},
        {Generacion::Antigua, u"Social", true, 3, {}},
        {Generacion::Antigua,
         u"Social",
         false,
         3,
         {u"Nº | País | Anilla | O/C | S | S | Socio | Club | Hora | Día | Distancia | Mts/Min | "
          u"Coef"_s,
          u"1 | E | 26-101 | 1/3 | m | v | SOCIO 1 | Club Uno | 10:21:35 | 1 | 250000 | "
          u"1200,0000 | 0,0040"_s}},
    };
    for (const auto& c : casos) {
        ValoresImpresion v = lista(c.g, QString::fromUtf16(c.label16), c.filas);
        v.confclubfed = c.clubfed;
        // Set for every case, but printed only when the list has no rows; the row count at the end
        // would be wrong if clubs were added to a listed race.
        v.clubes = {{u"0001"_s, u"Club Uno"_s, u"3"_s, u"40"_s},
                    {u"0002"_s, u" "_s, u"1"_s, u"4"_s}};
        SCOPED_TRACE(plantillaImpresion(v).toStdString());
        const QStringList p = paginas(v);
        ASSERT_FALSE(p.isEmpty());
        EXPECT_EQ(p.at(0), u"Federación Colombófila Ustrava"_s);
        // Name, code and date are joined by three blanks. At 29 characters the title is printed
        // uncut.
        EXPECT_TRUE(p.join(u'\n').contains(u"GRAN PREMIO   C1   06/05/2018"_s));
        if (!c.esperado.isEmpty()) {
            const qsizetype h = p.indexOf(c.esperado.at(0));
            ASSERT_GE(h, 0) << p.join(u'\n').toStdString();
            // The first row has to stand directly below the heading, not just somewhere on the
            // page.
            EXPECT_EQ(p.at(h + 1), c.esperado.at(1));
            if (c.esperado.size() > 2) {
                EXPECT_TRUE(p.contains(c.esperado.at(2))) << p.join(u'\n').toStdString();
            }
        }
        db::Database informe = db::Database::open(datos() + u"Informe.mdb"_s);
        db::Recordset n = informe.openRecordset(u"select count(*) as n from clasifg"_s);
        // Each print replaces the rows of the one before: three after a list, two after the club
        // summary, never a running sum.
        EXPECT_EQ(n.value(u"n"_s).toInt(), c.filas > 0 ? c.filas : 2);
    }
}

// Two failures in a row on one table: first the template is missing, then a row cannot be stored.
// Both times the table must end with the two rows of the first print.
TEST_F(ImpresionInforme, FailuresAreToldAndTheRowsStay) {
    ValoresImpresion v = lista(Generacion::Actual, u"Nacional"_s, 2);
    // This is the file that plantillaImpresion picks for a national race with confclubfed off, so
    // the print below needs it.
    QFile::remove(programFolder() + u"/reportes/Comun/clasifge14.rpt"_s);
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    Recorder r;
    imprimirClasificacion(state(), v, r);
    EXPECT_TRUE(r.docs.empty());
    db::Database informe = db::Database::open(datos() + u"Informe.mdb"_s);
    // Both rows are there although no document came out: the staging is done and kept even when
    // the template cannot be used.
    EXPECT_EQ(informe.openRecordset(u"select count(*) as n from clasifg"_s).value(u"n"_s).toInt(),
              2);
    // A value the table cannot hold: nothing of the print is stored.
    v.filas[1][7] = QString(60, u'x');
    // The message ends with a text that the test does not fix, so no exact message is queued; the
    // hook is silenced for this print and only the beginning is compared.
    dialogs().setFailureHook([](const QString&) {});
    imprimirClasificacion(state(), v, r);
    dialogs().setFailureHook(testenv::failTest);
    ASSERT_FALSE(dialogs().shownTexts().isEmpty());
    EXPECT_TRUE(dialogs().shownTexts().last().startsWith(
        u"No se ha podido preparar la clasificación para imprimir: "_s));
    // Two again, neither none nor one: replacing the old rows and storing the new ones succeed or
    // fail together.
    EXPECT_EQ(informe.openRecordset(u"select count(*) as n from clasifg"_s).value(u"n"_s).toInt(),
              2);
}

// Nine members in one zone and eight in another sit on both sides of the limit for the mark. Extra
// arrivals then add a repeated member, a padded zone and missing zones.
TEST_F(ListadoTest, ZoneSummaryCountsEachMemberOnceAndMarksSmallGroups) {
    for (int i = 0; i < 9; ++i) {
        llegada(u"A"_s + QString::number(i), u"S"_s + QString::number(i), 1000,
                {{u"grupon"_s, u"1A"_s}, {u"grupor"_s, u"2"_s}});
    }
    for (int i = 0; i < 8; ++i) {
        llegada(u"B"_s + QString::number(i), u"T"_s + QString::number(i), 1000,
                {{u"grupon"_s, u"1B"_s}});
    }
    // T1 is already counted in 1B through ring B1, so neither this arrival nor the next may raise
    // the count above eight.
    llegada(u"B8"_s, u"T1"_s, 900, {{u"grupon"_s, u"1B"_s}, {u"comprobacion"_s, u""_s}});
    // The trailing blank must not open a second zone beside "1B".
    llegada(u"B9"_s, u"T1"_s, 900, {{u"grupon"_s, u"1B "_s}});
    // This arrival gives no zone and the next an empty one; both fall into a single group with a
    // blank name.
    llegada(u"C1"_s, u"U1"_s, 900);
    llegada(u"C2"_s, u"U2"_s, 900, {{u"grupon"_s, u""_s}});
    // Flattens each row to zone, members and mark, so "1B|8|*" can be compared as one string.
    auto texto = [](const std::vector<FilaZona>& f) {
        QStringList r;
        for (const auto& z : f) {
            r << z.zona + u'|' + z.socios + u'|' + z.marca;
        }
        return r;
    };
    // By grupon: nine members in 1A get no mark, eight in 1B get the "*", and U1 and U2 form the
    // blank group of two.
    EXPECT_EQ(texto(resumenZonaInfluencia(pal(), u"C1"_s, u"Nacional"_s)),
              (QStringList{u"|2|*"_s, u"1A|9| "_s, u"1B|8|*"_s}));
    // By grupor the same arrivals group differently: the nine members with "2", and ten in "1",
    // which are T0 to T7 plus U1 and U2, whose rows name no grupor.
    EXPECT_EQ(texto(resumenZonaInfluencia(pal(), u"C1"_s, u"Regional"_s)),
              (QStringList{u"1|10| "_s, u"2|9| "_s}));
    // A social race has no zones to sum up and gives an empty list even though arrivals exist.
    EXPECT_TRUE(resumenZonaInfluencia(pal(), u"C1"_s, u"Social"_s).empty());
    // "Label16" as the text of that label names no kind of race, so no summary is offered for it.
    EXPECT_FALSE(ofreceResumenZona(u"Label16"_s));
}

} // namespace
