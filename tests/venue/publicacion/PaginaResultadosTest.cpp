/*
 * Checks the HTML results page that GenerarPaginaResultados writes for a list of arrivals, down to
 * its bytes. Tests start from the same sample list and page settings, change the fields they are
 * about, write the page into a temporary folder and read it back raw. The bytes are then compared
 * with a golden file, searched for fragments, or compared with an earlier page to show that a
 * failed write left it alone. The browser test instead loads a golden file in headless Chromium
 * and inspects the resulting DOM.
 */
#include "venue/publicacion/PaginaResultados.h"

#include "platform/text/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace publicacion;

namespace {

// Headings pair with row values by position: the blank heading at index 6 matches the " " in each
// row of lectura(), and Socio at index 7 matches the name.
const QStringList kOcho{u"Orden"_s, u"Pais"_s,      u"Anilla"_s, u"Hora"_s,
                        u"Dia"_s,   u"Velocidad"_s, u" "_s,      u"Socio"_s};
const QStringList kCinco{u"Orden"_s, u"Pais"_s, u"Anilla"_s, u" "_s, u"Socio"_s};

// The values are picked for their edge cases: a name holding & and <b>, an empty country in the
// second row, and Œ, which CP1252 has but Latin-1 lacks. The golden pages and several literals
// below depend on them, so a change here must be carried there too.
ListaLlegadas lectura() {
    return {kOcho,
            {{u"1"_s, u"Esp"_s, u"21-0046071"_s, u"12:04:31"_s, u"1"_s, u"1454,4776"_s, u" "_s,
              u"Peña & Hijos <b>"_s},
             {u"2"_s, QString(), u"21-0000007"_s, u"13:15:02"_s, u"2"_s, u"569,8830"_s, u" "_s,
              u"Zoë Œuvre"_s}}};
}

// Leaves enceste, comprobacion and the logo sizes unset; a test that depends on one assigns it.
// The quotes in encabezado are there to be escaped.
DatosPagina datos() {
    DatosPagina d;
    d.encabezado = u"Colombódromo \"La Loma\""_s;
    d.lugar = u"Talavera"_s;
    d.fecha = u"15/06/2026"_s;
    d.hora = u"07:30"_s;
    d.distancia = u"487250"_s;
    d.refresco = u"30"_s;
    d.logo = u"logo.jpg"_s;
    d.ahora = QDateTime(QDate(2026, 6, 15), QTime(12, 5, 9));
    return d;
}

// A file that can't be opened reads as empty, the same as an empty file, so two unreadable files
// would compare equal.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PaginaResultados : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Uses one fixed name, so a second call in the same test replaces the first page. GoogleTest
    // builds a new fixture for each test, so no page carries over to the next.
    QByteArray escribir(const ListaLlegadas& l, const DatosPagina& d) {
        const QString ruta = dir.path() + u"/pagina.html"_s;
        GenerarPaginaResultados(ruta, l, d);
        return leer(ruta);
    }
    // The one line of the page that holds `trozo`.
    static QByteArray linea(const QByteArray& pagina, const QByteArray& trozo) {
        // The first match wins. Splitting at \n leaves the \r of a CRLF ending on the line, so it
        // is cut off before comparing. The "(ninguna)" result lets a test expect that no line
        // matches.
        for (const QByteArray& l : pagina.split('\n')) {
            if (l.contains(trozo)) {
                return l.chopped(l.endsWith('\r') ? 1 : 0);
            }
        }
        return "(ninguna)";
    }
};

TEST_F(PaginaResultados, WritesTheGoldenPageOfEachChoice) {
    struct Caso {
        const char* golden;
        bool enceste, comprobacion;
        QStringList columnas;
    } casos[] = {
        {"comprobacion.html", false, true, kOcho},
        {"enceste.html", true, false, kCinco},
        {"ninguna.html", false, false, kOcho},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        ListaLlegadas l = lectura();
        l.columnas = c.columnas;
        if (c.enceste) {
            for (QStringList& f : l.filas) {
                // Cuts the eight values to the five that kCinco names, dropping day, time and
                // speed: the first row becomes 1, Esp, 21-0046071, blank, Peña & Hijos <b>.
                f = QStringList{f[0], f[1], f[2], u" "_s, f[7]};
            }
        }
        DatosPagina d = datos();
        d.enceste = c.enceste;
        d.comprobacion = c.comprobacion;
        const QByteArray pagina = escribir(l, d);
        const QByteArray golden =
            leer(testenv::fixture(u"venue/publicacion/"_s + QLatin1StringView(c.golden)));
        // Stops here if the golden file is missing, since leer() would give an empty array and the
        // comparison would say little.
        ASSERT_FALSE(golden.isEmpty());
        EXPECT_EQ(pagina, golden);
    }
}

// On a full disk the earlier page stays; the error names the page and the
// lack of room.
TEST_F(PaginaResultados, OnAFullDiskTheEarlierPageStays) {
    const QByteArray antes = escribir(lectura(), datos());
    ASSERT_FALSE(antes.isEmpty());
    const QString ruta = dir.path() + u"/pagina.html"_s;
    ListaLlegadas mas = lectura();
    // One more row makes the new page differ from the earlier one, so equal bytes at the end prove
    // that the old page stayed.
    mas.filas << mas.filas.first();
    try {
        // Lives only inside the try block: it is destroyed before the handler and the checks after
        // it run.
        const testenv::DiscoLleno lleno;
        GenerarPaginaResultados(ruta, mas, datos());
        ADD_FAILURE() << "written";
    } catch (const text::FileError& e) {
        EXPECT_EQ(e.path(), ruta);
        EXPECT_EQ(e.problem(), u"no queda espacio en el disco"_s);
    }
    EXPECT_EQ(leer(ruta), antes);
    // Hidden files are listed too, so a leftover partial file with a dot name would also fail the
    // test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"pagina.html"_s});
}

TEST_F(PaginaResultados, TheCheckingChoiceAlonePicksTheCells) {
    DatosPagina d = datos();
    ListaLlegadas l = lectura();
    // Eight columns without checking: the first five in the basketing widths.
    QByteArray p = escribir(l, d);
    EXPECT_EQ(p.count("<TH "), 5);
    // Five cells for each of the two rows.
    EXPECT_EQ(p.count("<td windth"), 10);
    EXPECT_TRUE(p.contains(" <td windth = 100 width=10><div align=center><font color=#000000 "
                           "size=FONT_SIZE_CELDA face=FONT_NAME_CELDAS>12:04:31</font>"));
    // Fewer columns than the layout: only those.
    l.columnas = l.columnas.mid(0, 3);
    // The rows keep their eight values while the headings drop to three, so the heading list sets
    // the cell count: 3 x 2 = 6.
    d.comprobacion = true;
    p = escribir(l, d);
    EXPECT_EQ(p.count("<TH "), 3);
    EXPECT_EQ(p.count("<td windth"), 6);
    // No items: straight from the header block's end to the closing table.
    l.filas.clear();
    p = escribir(l, d);
    EXPECT_TRUE(p.contains("</table><HR>\r\n\r\n</table>\r\n\r\n</BODY></HTML>\r\n"));
    EXPECT_EQ(linea(p, "Palomas Regresadas"),
              "<tr><td>Distancia :487250</td><td>&nbsp;</td><td><div align=Right>Palomas "
              "Regresadas : 0 </div></td></tr>");
}

TEST_F(PaginaResultados, RefreshAndLogoGoAsTheBrowserCanReadThem) {
    const struct {
        const char* nombre;
        // alogo ends up as the height and anlogo as the width: 90 and 120 give width=120
        // height=90. Empty or non-whole sizes give 60 by 80.
        QString refresco, logo, alogo, anlogo;
        QByteArray refrescoEsperado, logoEsperado;
    } casos[] = {
        {"empty refresh", QString(), u"logo.jpg"_s, QString(), QString(),
         "<meta http-equiv=Refresh content=>",
         "<h1 align=left><img src=logo.jpg  width=60 height=80></h1>"},
        {"refresh not digits", u"30 S"_s, QString(), QString(), QString(),
         "<meta http-equiv=Refresh content=>", "(ninguna)"},
        {"logo of blanks", u"15"_s, u" "_s, QString(), QString(),
         "<meta http-equiv=Refresh content=15>", "(ninguna)"},
        {"logo sizes", u"15"_s, u"img/Peña-1_b.png"_s, u"90"_s, u"120"_s,
         "<meta http-equiv=Refresh content=15>",
         "<h1 align=left><img src=img/Pe\xf1"
         "a-1_b.png  width=120 height=90></h1>"},
        {"sizes not whole", u"15"_s, u"logo.gif"_s, u"9,5"_s, u"x"_s,
         "<meta http-equiv=Refresh content=15>",
         "<h1 align=left><img src=logo.gif  width=60 height=80></h1>"},
        {"logo to quote", u"15"_s, u"mi logo\" onerror=x.png"_s, QString(), QString(),
         "<meta http-equiv=Refresh content=15>",
         "<h1 align=left><img src=\"mi logo&quot; onerror=x.png\"  width=60 height=80></h1>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosPagina d = datos();
        d.refresco = c.refresco;
        d.logo = c.logo;
        d.alogo = c.alogo;
        d.anlogo = c.anlogo;
        const QByteArray p = escribir(lectura(), d);
        EXPECT_EQ(linea(p, "Refresh"), c.refrescoEsperado);
        EXPECT_EQ(linea(p, "<img"), c.logoEsperado);
    }
}

TEST_F(PaginaResultados, EscapesEveryValueAndWritesCp1252) {
    DatosPagina d = datos();
    // Without checking only the first five columns are written, and the names sit in the eighth.
    d.comprobacion = true;
    const QByteArray p = escribir(lectura(), d);
    // The literal is split after \xf1 because a hex escape takes every hex digit that follows, and
    // the next letter, a, is one.
    EXPECT_TRUE(p.contains(">Pe\xf1"
                           "a &amp; Hijos &lt;b&gt;</font>"));
    EXPECT_TRUE(p.contains("<h2 align=center><u>Colomb\xf3"
                           "dromo &quot;La Loma&quot;</u></h2>"));
    // Œ is in CP1252 (0x8C); a character outside it goes as its number.
    EXPECT_TRUE(p.contains(">Zo\xeb \x8cuvre</font>"));
    // U+0107 is 263 in decimal. U+1F54A takes two UTF-16 units in a QString but must give one
    // reference, 128330.
    EXPECT_EQ(escaparHtml(u"a\u0107b \U0001F54A"_s), u"a&#263;b &#128330;"_s);
    EXPECT_EQ(linea(p, "Content-Type"),
              "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1252\">");
}

TEST_F(PaginaResultados, APageThatCannotBeWrittenLeavesTheEarlierOne) {
    const QString ruta = dir.path() + u"/pagina.html"_s;
    GenerarPaginaResultados(ruta, lectura(), datos());
    const QByteArray antes = leer(ruta);
    // The folders no/existe are never created, so the file can't be opened for writing.
    EXPECT_THROW(GenerarPaginaResultados(dir.path() + u"/no/existe/p.html"_s, lectura(), datos()),
                 text::FileError);
    EXPECT_EQ(leer(ruta), antes);
}

// The golden page as a real browser reads it: every row and every name as
// typed, the markup in names taken as text.
TEST_F(PaginaResultados, ABrowserReadsEveryRowAndNameAsText) {
    const QString chromium =
        QStandardPaths::findExecutable(u"chromium-headless-shell"_s, {u"/usr/lib/chromium"_s});
    // The first search looks only in the folder given; this one goes through PATH.
    const QString navegador =
        chromium.isEmpty() ? QStandardPaths::findExecutable(u"chromium"_s) : chromium;
    ASSERT_FALSE(navegador.isEmpty()) << "headless Chromium (scripts/install-deps) is missing";
    const QString golden = testenv::fixture(u"venue/publicacion/comprobacion.html"_s);
    // Declared before the process so that it is destroyed after it: the browser has ended by the
    // time its profile folder is removed.
    QTemporaryDir perfil;
    QProcess p;
    p.start(navegador, {u"--headless"_s, u"--no-sandbox"_s, u"--disable-gpu"_s,
                        u"--user-data-dir="_s + perfil.path(), u"--dump-dom"_s,
                        QUrl::fromLocalFile(golden).toString()});
    // False if the browser never started or is still running after 60 seconds.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString dom = QString::fromUtf8(p.readAllStandardOutput());
    // The DOM comes back serialized: text with its markup characters escaped.
    EXPECT_TRUE(dom.contains(u">Peña &amp; Hijos &lt;b&gt;</font>"_s)) << dom.toStdString();
    // Had the name's <b> been parsed as an element, it would appear here unescaped.
    EXPECT_FALSE(dom.contains(u"Hijos <b>"_s));
    EXPECT_TRUE(dom.contains(u">Zoë Œuvre</font>"_s));
    for (const QString& anilla : {u"21-0046071"_s, u"21-0000007"_s}) {
        EXPECT_TRUE(dom.contains(u'>' + anilla + u"</font>"_s)) << anilla.toStdString();
    }
    // One more than the two arrivals in the sample. The quotes round the colour come from the
    // browser's serializer, which quotes every attribute value.
    EXPECT_EQ(dom.count(u"<tr bgcolor=\"#FFFFFF\">"_s, Qt::CaseInsensitive), 3);
}

} // namespace
