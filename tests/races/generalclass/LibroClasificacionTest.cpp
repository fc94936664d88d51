/*
 * Checks the two workbooks made from a finished classification by writing each to disk, opening it
 * again and reading its cells back. valores() supplies one race with three rows in either column
 * layout, and LibroTest::escribir() takes a callback that fills a writer, saves libro.xlsx in the
 * test's data directory and returns the reopened copy. One test turns that file into a PDF with
 * outside programs, so it relies on the name escribir() gives it. The new workbook also takes
 * flight times, which its test reads from clocked rows stored beforehand.
 */
#include "races/generalclass/LibroClasificacion.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookWriter.h"
#include "tests/races/generalclass/ListadoFixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using namespace clasifgeneral;

namespace {

// Rows have 15 columns when `a` is true and 16 when it is false, and nacionalRegional follows the
// same flag so that it agrees with the row width. The blanks around Label1 matter: A1 is expected
// without them.
ValoresLibro valores(bool a) {
    ValoresLibro v;
    v.Label1 = u" Federación Colombófila Ustrava "_s;
    v.Label2 = u"GRAN PREMIO"_s;
    v.Label13 = u"100"_s;
    v.Label15 = u"TIPO"_s;
    v.Label16 = u"Nacional"_s;
    v.Label18 = u"Adultas"_s;
    v.Text1 = u"15/06/2014"_s;
    v.Text2 = u"Velocidad   "_s;
    v.Text3 = u"250000"_s;
    v.Text4 = u"2"_s;
    v.Text5 = u"10"_s;
    v.Text6 = u"C1"_s;
    v.Text7 = u"07:30"_s;
    v.Text8 = u"4512345,50"_s;
    v.Text9 = u"456789,25"_s;
    v.Text10 = u"30"_s;
    v.Text11 = u"10"_s;
    v.Text13 = u"2"_s;
    v.nacionalRegional = a;
    v.hoy = QDate(2026, 5, 10);
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        if (a) {
            v.filas.push_back({n, n, u"E"_s, u"26-10"_s + n, u"2/5"_s, u"3B"_s, u"D"_s,
                               u"SOCIO "_s + n, u"Club Uno"_s, u"10:25:35.12"_s, u"1"_s,
                               u"250000"_s, u"1234,5678"_s, u"1000,00"_s, u"0,0040"_s});
        } else {
            // Three values (" ", "m", "v") stand where the other layout has two ("3B", "D"), so
            // everything from the member's name on sits one index later: the club is at 9 instead
            // of 8.
            v.filas.push_back({n, n, u"E"_s, u"26-10"_s + n, u"2/5"_s, u" "_s, u"m"_s, u"v"_s,
                               u"SOCIO "_s + n, u"Club Uno"_s, u"10:25:35.12"_s, u"1"_s,
                               u"250000"_s, u"1234,5678"_s, u"1000,00"_s, u"0,0040"_s});
        }
    }
    return v;
}

class LibroTest : public ListadoTest {
protected:
    // The file is saved and opened anew, so kinds, formats and widths are checked as they survive
    // on disk. Calls within a test share one path, which leaves the last workbook written there.
    sheet::Workbook escribir(const std::function<void(sheet::WorkbookWriter&)>& f) {
        sheet::WorkbookWriter libro;
        f(libro);
        const QString path = datos() + u"libro.xlsx"_s;
        libro.save(path);
        if (const QString png = qEnvironmentVariable("TIRSEL_XLSX"); !png.isEmpty()) {
            // QFile::copy does not overwrite, so a copy kept from an earlier run has to go first.
            // The counter goes up here and the copy below uses the same number.
            QFile::remove(png + u"/"_s + QString::number(++n_) + u".xlsx"_s);
            QFile::copy(path, png + u"/"_s + QString::number(n_) + u".xlsx"_s);
        }
        return sheet::Workbook::open(path);
    }
    // GoogleTest builds a new fixture for each test, so the count restarts: the test of both
    // layouts keeps 1.xlsx and 2.xlsx.
    int n_ = 0;
};

TEST_F(LibroTest, TheClassificationSheetOfBothLayouts) {
    for (bool a : {true, false}) {
        const sheet::Workbook w =
            escribir([&](sheet::WorkbookWriter& l) { escribirHojaClasificacion(l, valores(a)); });
        const sheet::Sheet& h = w.sheet(u"Hoja1"_s);
        EXPECT_EQ(h.value(u"A1"_s).toText(), u"Federación Colombófila Ustrava"_s);
        EXPECT_EQ(h.value(u"A3"_s).toText(), u"TIPO"_s);
        // Text1 comes in as text but has to be stored as a real date.
        EXPECT_EQ(h.value(u"D6"_s).kind(), sheet::Value::Kind::Date);
        EXPECT_EQ(h.value(u"D6"_s).toText(), u"15/06/2014"_s);
        EXPECT_EQ(h.format({6, 4}).numberFormat, u"dd/mm/yy"_s);
        EXPECT_EQ(h.value(u"D8"_s).toNumber(), 250000);
        EXPECT_EQ(h.value(u"E10"_s).toText(), u"100 % ="_s);
        EXPECT_EQ(h.value(u"F10"_s).toNumber(), 10);
        EXPECT_TRUE(h.value(u"I9"_s).isEmpty());
        // "456789,25" has a decimal comma and must become a number, while Text10 in the cell below
        // stays text.
        EXPECT_EQ(h.value(u"I10"_s).toNumber(), 456789.25);
        EXPECT_EQ(h.value(u"I11"_s).toText(), u"30"_s);
        // The table starts at row 15, so row r holds place r - 14. These checks are the same for
        // both layouts, which shows that the extra index of the 16-column rows is allowed for.
        for (int r = 15; r <= 17; ++r) {
            EXPECT_EQ(h.value(r, 1).toNumber(), r - 14);
            EXPECT_EQ(h.value(r, 2).toText(), u"SOCIO "_s + QString::number(r - 14));
            EXPECT_EQ(h.value(r, 4).toText(), u"Club Uno"_s);
            EXPECT_EQ(h.value(r, 5).toNumber(), 250000);
            EXPECT_EQ(h.value(r, 7).toText(), u"2/5"_s);
            EXPECT_EQ(h.value(r, 8).toText(), u"10:25:35.12"_s);
            EXPECT_EQ(h.value(r, 11).kind(), sheet::Value::Kind::Number);
            EXPECT_EQ(h.format({r, 11}).numberFormat, u"0.0000"_s);
            EXPECT_EQ(h.value(r, 12).toNumber(), 0.004);
            EXPECT_EQ(h.value(r, 13).toNumber(), 1000);
        }
        // Only the 15-column layout fills these two cells; the marks "m" and "v" of the other must
        // not turn up here.
        EXPECT_EQ(h.value(15, 10).toText(), a ? u"D"_s : QString());
        EXPECT_EQ(h.value(15, 3).toText(), a ? u"3B"_s : QString());
        // The footer follows the last row directly, here row 18, and its date is the fixed `hoy`,
        // so the result does not depend on the day of the run.
        EXPECT_EQ(h.value(u"A18"_s).toText(), u"*"_s);
        EXPECT_EQ(h.value(u"B18"_s).toText(), u"10/05/2026"_s);
        EXPECT_TRUE(h.value(u"A19"_s).isEmpty());
    }
}

// Printed by another spreadsheet program (where one is installed): one page
// across, with the titles on it above the table.
TEST_F(LibroTest, TheClassificationSheetPrintsOnOnePageWithItsTitles) {
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (soffice.isEmpty() || pdftotext.isEmpty()) {
        GTEST_SKIP() << "soffice or pdftotext is not installed";
    }
    escribir([&](sheet::WorkbookWriter& l) { escribirHojaClasificacion(l, valores(true)); });
    QProcess p;
    p.setWorkingDirectory(datos());
    // A profile inside the data directory keeps the conversion apart from the user's own office
    // settings and any running session.
    p.start(soffice,
            {u"-env:UserInstallation=file://"_s + datos() + u"perfil"_s, u"--headless"_s,
             u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, datos(), datos() + u"libro.xlsx"_s});
    ASSERT_TRUE(p.waitForFinished(120000));
    // waitForFinished only tells that the process ended, not that it converted anything, so the
    // PDF itself is looked for.
    ASSERT_TRUE(QFileInfo::exists(datos() + u"libro.pdf"_s))
        << p.readAllStandardError().toStdString();
    p.start(pdftotext, {datos() + u"libro.pdf"_s, u"-"_s});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    // The text ends with a page break: one page leaves an empty tail.
    ASSERT_EQ(paginas.size(), 2) << paginas.join(u"\n----\n"_s).toStdString();
    // The release point shows whole in its column, not as "###".
    for (const char16_t* texto :
         {u"Federación Colombófila Ustrava", u"GRAN PREMIO", u"TIPO", u"DATOS DEL CONCURSO",
          u"Puesto", u"Puntos", u"SOCIO 3", u"4512345", u"456789"}) {
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf16(texto)))
            << QString::fromUtf16(texto).toStdString();
    }
}

TEST_F(LibroTest, TheNewWorkbookSplitsRingTimeAndOrderAndFindsFlightTimes) {
    // Ring 26-101 is stored twice with different times: 999 would show in K15 if the slower row
    // were taken. Ring 26-103, the third row of valores(), gets no arrival.
    llegada(u"26-101"_s, u"1"_s, 1300, {{u"tireal"_s, 185.257}});
    llegada(u"26-101"_s, u"1"_s, 1200, {{u"tireal"_s, 999}});
    llegada(u"26-102"_s, u"1"_s, 1250, {{u"tireal"_s, 190.5}});
    const auto tiempos = tiemposVuelo(pal(), u"C1"_s);
    int progreso = 0;
    const sheet::Workbook w = escribir([&](sheet::WorkbookWriter& l) {
        escribirLibroNuevo(l, valores(true), tiempos, [&](int n) { progreso = n; });
    });
    // Each report overwrites the one before, so this is the last one: the number of rows.
    EXPECT_EQ(progreso, 3);
    const sheet::Sheet& h = w.sheet(u"C1"_s);
    // The file keeps a width with the spreadsheet's padding added.
    EXPECT_NEAR(h.columnWidth(2).value_or(0), 35, 1);
    EXPECT_NEAR(h.columnWidth(20).value_or(0), 20, 1);
    EXPECT_TRUE(h.merges().contains(sheet::rangeAt(u"A2:J2"_s)));
    EXPECT_EQ(h.value(u"A2"_s).toText(), u"GRAN PREMIO"_s);
    EXPECT_EQ(h.value(u"C7"_s).toText(), u"15-06-2014"_s);
    EXPECT_EQ(h.value(u"B10"_s).toText(), u"100%"_s);
    EXPECT_EQ(h.value(u"B14"_s).toText(), u"Propietario"_s);
    EXPECT_EQ(h.value(u"S14"_s).toText(), u"Club"_s);
    EXPECT_TRUE(h.format({14, 1}).bold);
    // The dash splits 26-101 into 101 and 26, the colons split 10:25:35.12 into 10, 25 and 35
    // without the hundredths, and the slash splits 2/5 into 2 and 5.
    EXPECT_EQ(h.value(u"C15"_s).toNumber(), 101);
    EXPECT_EQ(h.value(u"D15"_s).toNumber(), 26);
    EXPECT_EQ(h.value(u"F15"_s).toNumber(), 10);
    EXPECT_EQ(h.value(u"G15"_s).toNumber(), 25);
    EXPECT_EQ(h.value(u"H15"_s).toNumber(), 35);
    EXPECT_EQ(h.value(u"I15"_s).toNumber(), 2);
    EXPECT_EQ(h.value(u"J15"_s).toNumber(), 5);
    EXPECT_EQ(h.value(u"K15"_s).toText(), u"185,26"_s); // the first row in speed order
    EXPECT_EQ(h.value(u"M16"_s).toText(), u"190,5"_s);
    EXPECT_TRUE(h.value(u"K17"_s).isEmpty()); // a ring the race lacks
    // The stored value itself is rounded, 1234.5678 to 1234.568, not just its display.
    EXPECT_EQ(h.value(u"O15"_s).toNumber(), 1234.568);
    EXPECT_EQ(h.format({15, 15}).numberFormat, u"0.000"_s);
    EXPECT_EQ(h.value(u"Q15"_s).toText(), u"D"_s);
    EXPECT_EQ(h.value(u"S15"_s).toText(), u"Club Uno"_s);
    EXPECT_TRUE(h.value(u"A18"_s).isEmpty());
    EXPECT_EQ(nombreLibroNuevo(u"C/1:x"_s), u"C_1_x.xlsx"_s);
}

} // namespace
