#include "common/textopdf/EscritorPdf.h"

#include "platform/fs/Files.h"
#include "platform/vb/Clock.h"
#include "tests/common/textopdf/Pdf.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;
using textopdf::EscritorPdf;
using textopdf::Peticion;
using textopdf_test::leer;
using textopdf_test::paginas;
using textopdf_test::pasaQpdf;

namespace {

class Escritor : public ::testing::Test {
protected:
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }

    QString escribirListado(const QString& nombre, const QByteArray& bytes) {
        QFile f(ruta(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // The window's choices and default texts.
    Peticion peticion(const QString& origen, const QString& destino) const {
        Peticion p;
        p.filename = origen;
        p.outputfile = destino;
        p.TextAuthor = u"Federación Colombofila Kordiana"_s;
        p.TextCreator = u"Text-PDF v1.0"_s;
        return p;
    }

    // Converts `bytes` with the window's choices; the PDF, checked by qpdf.
    QByteArray convertir(const QByteArray& bytes) {
        const QString origen = escribirListado(u"listado.txt"_s, bytes);
        const QString destino = ruta(u"listado.pdf"_s);
        EXPECT_EQ(escritor_.ConvertToPDF(peticion(origen, destino)), QString());
        pasaQpdf(destino);
        return leer(destino);
    }

    QTemporaryDir dir_;
    vb::FixedClock clock_{QDateTime(QDate(2026, 5, 10), QTime(10, 0, 0))};
    fs::Files files_{fs::PathResolver(dir_.path())};
    EscritorPdf escritor_{clock_, files_};
};

QByteArray lineas(int n, const char* prefijo = "linea") {
    QByteArray r;
    for (int i = 1; i <= n; ++i) {
        r += prefijo + QByteArray::number(i) + "\r\n";
    }
    return r;
}

TEST(Geometria, TheWindowsChoicesGiveALetterPageOfSixtyLinesOfNinetyTwo) {
    const auto g = textopdf::initpdf(Peticion{});
    ASSERT_TRUE(g);
    EXPECT_EQ(g->anchoPagina, 612);
    EXPECT_EQ(g->altoPagina, 792);
    EXPECT_EQ(g->interlineado, 12);
    EXPECT_EQ(g->lineasPorPagina, 60);
    EXPECT_EQ(g->caracteresPorLinea, 92);
    Peticion cero;
    cero.FontSize = 0;
    EXPECT_FALSE(textopdf::initpdf(cero));
}

// The one-line listing "abc" with the window's texts is pinned whole: the
// header, each object where it stands, the stream's length, the
// cross-reference table and the trailer.
TEST_F(Escritor, AOneLineListingGivesTheGoldenFile) {
    const QByteArray pdf = convertir("abc");
    EXPECT_EQ(pdf.size(), 1090);
    const std::pair<int, qsizetype> objetos[] = {{1, 15},  {2, 679}, {3, 728}, {4, 197}, {5, 291},
                                                 {6, 359}, {7, 430}, {8, 520}, {9, 661}};
    for (const auto& [n, donde] : objetos) {
        EXPECT_TRUE(pdf.mid(donde).startsWith(QByteArray(QByteArray::number(n) + " 0 obj\r"))) << n;
    }
    EXPECT_TRUE(pdf.mid(661).startsWith("9 0 obj\r89\rendobj\r"));
    EXPECT_TRUE(pdf.mid(813).startsWith("xref\r0 10\r0000000000 65535 f \r0000000015 00000 n \r"));
    EXPECT_TRUE(pdf.contains("/Size 10\r"));
    EXPECT_TRUE(pdf.endsWith("startxref\r813\r%%EOF\r"));
    EXPECT_TRUE(pdf.contains("/Author (Federaci\xf3n Colombofila Kordiana)\r"));
    EXPECT_TRUE(pdf.contains("/CreationDate (D:20260510100000)\r"));
    EXPECT_EQ(pdf, leer(testenv::fixture(u"textopdf/abc.pdf"_s)));
}

TEST_F(Escritor, SixtyLinesFillOnePageAndTheSixtyFirstBeginsTheNext) {
    auto una = paginas(convertir(lineas(60)));
    ASSERT_EQ(una.size(), 1);
    EXPECT_EQ(una[0].lineas.size(), 60);
    EXPECT_EQ(una[0].numero, "1");

    const QByteArray pdf = convertir(lineas(61));
    EXPECT_TRUE(pdf.contains("/Count 2\r"));
    EXPECT_TRUE(pdf.contains("/Kids [ 7 0 R 10 0 R ]\r"));
    auto dos = paginas(pdf);
    ASSERT_EQ(dos.size(), 2);
    EXPECT_EQ(dos[0].lineas.size(), 60);
    EXPECT_EQ(dos[1].lineas, QList<QByteArray>{"linea61"});
    EXPECT_EQ(dos[1].numero, "2");
}

TEST_F(Escritor, AFormFeedBeginsANewPageBeforeItsLine) {
    // As the first line it leaves page 1 with nothing but its number.
    auto p = paginas(convertir("\fprimera\r\nsegunda\r\n"));
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].lineas.isEmpty());
    EXPECT_EQ(p[0].numero, "1");
    EXPECT_EQ(p[1].lineas, (QList<QByteArray>{"\fprimera", "segunda"}));

    p = paginas(convertir("una\r\ndos\r\n\ftres\r\n"));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].lineas, (QList<QByteArray>{"una", "dos"}));
    EXPECT_EQ(p[1].lineas, QList<QByteArray>{"\ftres"});
}

TEST_F(Escritor, LinesEndAtACarriageReturnAndALoneLineFeedStaysInside) {
    auto p = paginas(convertir("uno\rdos\r\ntres\ncuatro\r\n\r\nfin"));
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].lineas, (QList<QByteArray>{"uno", "dos", "tres\ncuatro", "", "fin"}));
}

// A listing is read by the one rule of every text: saved again in UTF-8 by
// an editor, or with a byte-order mark, it prints as its CP1252 original.
TEST_F(Escritor, AListingSavedInUtf8PrintsAsItsCp1252Original) {
    const QByteArray cp1252 = "PE\xD1"
                              "A LOS CA\xD1OS\r\nJOS\xC9\xA0PEREZ\r\n\fMU\xD1OZ\r\n";
    const QByteArray utf8 = "PE\xC3\x91"
                            "A LOS CA\xC3\x91OS\r\nJOS\xC3\x89\xC2\xA0PEREZ\r\n\fMU\xC3\x91OZ\r\n";
    const QList<textopdf_test::Pagina> original = paginas(convertir(cp1252));
    ASSERT_EQ(original.size(), 2);
    EXPECT_EQ(original[0].lineas, (QList<QByteArray>{"PE\xD1"
                                                     "A LOS CA\xD1OS",
                                                     "JOS\xC9\xA0PEREZ"}));
    for (const QByteArray& otra : {utf8, QByteArray(QByteArray("\xEF\xBB\xBF") + utf8)}) {
        const QList<textopdf_test::Pagina> p = paginas(convertir(otra));
        ASSERT_EQ(p.size(), original.size());
        for (qsizetype i = 0; i < p.size(); ++i)
            EXPECT_EQ(p[i].lineas, original[i].lineas) << i;
    }
}

// How a line is escaped and cut into pieces of at most 92 characters.
TEST_F(Escritor, LinesAreEscapedAndCutAtABreakCharacter) {
    struct Caso {
        const char* que;
        QByteArray linea;
        QList<QByteArray> piezas;
    };
    const QByteArray a92(92, 'a');
    const QByteArray parentesis46 = QByteArray(46, '(');
    const QList<Caso> casos{
        {"92 characters stay whole", a92, {a92}},
        {"93 are cut", a92 + "b", {a92, "b"}},
        {"no break character: 92 and 8", QByteArray(100, 'x'), {QByteArray(92, 'x'), "xxxxxxxx"}},
        {"cut after the blank",
         QByteArray(49, 'a') + ' ' + QByteArray(50, 'b'),
         {QByteArray(49, 'a') + ' ', QByteArray(50, 'b')}},
        {"the last break character within the line's second half",
         QByteArray(40, 'a') + ',' + QByteArray(40, 'b') + ';' + QByteArray(20, 'c'),
         {QByteArray(40, 'a') + ',' + QByteArray(40, 'b') + ';', QByteArray(20, 'c')}},
        {"a break character before the half is not used",
         QByteArray(10, 'a') + ' ' + QByteArray(90, 'b'),
         {QByteArray(10, 'a') + ' ' + QByteArray(81, 'b'), QByteArray(9, 'b')}},
        {"parentheses and backslashes escaped", "f(x) = a\\b", {"f\\(x\\) = a\\\\b"}},
        {"an escaped character counts two", parentesis46, {QByteArray("\\(").repeated(46)}},
        {"47 escaped characters are cut between pairs",
         QByteArray(47, '('),
         {QByteArray("\\(").repeated(46), "\\("}},
        {"a cut never parts a backslash from what it escapes",
         "a" + QByteArray(46, '\\'),
         {"a" + QByteArray("\\\\").repeated(45), "\\\\"}},
        {"a long line in three pieces",
         QByteArray(200, 'z'),
         {QByteArray(92, 'z'), QByteArray(92, 'z'), QByteArray(16, 'z')}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const auto p = paginas(convertir(c.linea + "\r\n"));
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].lineas, c.piezas);
    }
}

TEST_F(Escritor, ACutLineTakesThreeLineSlots) {
    // 57 lines and a line in two pieces take the slots of 60: the next
    // line begins page 2.
    const auto p = paginas(convertir(lineas(57) + QByteArray(100, 'x') + "\r\nultima\r\n"));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].lineas.size(), 59);
    EXPECT_EQ(p[1].lineas, QList<QByteArray>{"ultima"});
}

TEST_F(Escritor, TheInformationTextsAreEscapedAndWrittenInWindowsAnsi) {
    const QString origen = escribirListado(u"l.txt"_s, "x");
    Peticion p = peticion(origen, ruta(u"l.pdf"_s));
    p.TextTitle = u"Campeonato (Fondo) 2026"_s;
    p.TextSubject = u"Gran\\Fondo"_s;
    p.TextKeywords = u"a(b"_s;
    p.TextAuthor = u"Peña (Norte)"_s;
    p.TextCreator = u"c)"_s;
    ASSERT_EQ(escritor_.ConvertToPDF(p), QString());
    pasaQpdf(ruta(u"l.pdf"_s));
    const QByteArray pdf = leer(ruta(u"l.pdf"_s));
    EXPECT_TRUE(pdf.contains("/Title (Campeonato \\(Fondo\\) 2026)\r"));
    EXPECT_TRUE(pdf.contains("/Subject (Gran\\\\Fondo)\r"));
    EXPECT_TRUE(pdf.contains("/Keywords (a\\(b)\r"));
    EXPECT_TRUE(pdf.contains("/Author (Pe\xf1"
                             "a \\(Norte\\))\r"));
    EXPECT_TRUE(pdf.contains("/Creator (c\\))\r"));
}

TEST_F(Escritor, AnExistingPdfIsReplacedWhole) {
    const QString origen = escribirListado(u"l.txt"_s, "nuevo");
    const QString destino = ruta(u"l.pdf"_s);
    QFile viejo(destino);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write(QByteArray(5000, 'v'));
    viejo.close();
    ASSERT_EQ(escritor_.ConvertToPDF(peticion(origen, destino)), QString());
    pasaQpdf(destino);
    EXPECT_EQ(paginas(leer(destino))[0].lineas, QList<QByteArray>{"nuevo"});
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Escritor, AnEmptyOrMissingListingWritesNothing) {
    const QString vacio = escribirListado(u"vacio.txt"_s, {});
    const QString destino = ruta(u"l.pdf"_s);
    EXPECT_EQ(escritor_.ConvertToPDF(peticion(vacio, destino)),
              u"File '"_s + vacio + u"' does not exist."_s);
    const QString falta = ruta(u"falta.txt"_s);
    EXPECT_EQ(escritor_.ConvertToPDF(peticion(falta, destino)),
              u"File '"_s + falta + u"' does not exist."_s);
    EXPECT_FALSE(QFile::exists(destino));

    // An earlier PDF stays as it was.
    QFile viejo(destino);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("anterior");
    viejo.close();
    EXPECT_FALSE(escritor_.ConvertToPDF(peticion(falta, destino)).isEmpty());
    EXPECT_EQ(leer(destino), "anterior");
}

TEST_F(Escritor, APdfThatCannotBeWrittenIsReportedAndLeavesNothing) {
    const QString origen = escribirListado(u"l.txt"_s, "x");
    // A folder that cannot be made: its parent is a file.
    const QString destino = origen + u"/l.pdf"_s;
    const QString mensaje = escritor_.ConvertToPDF(peticion(origen, destino));
    EXPECT_TRUE(mensaje.startsWith(u"No se puede grabar el archivo "_s + destino))
        << mensaje.toStdString();
    // Nor over its own listing.
    EXPECT_EQ(escritor_.ConvertToPDF(peticion(origen, origen)),
              u"El origen y el destino son el mismo archivo: "_s + origen);
    EXPECT_EQ(leer(origen), "x");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{u"l.txt"_s});
}

// On a full disk the earlier PDF stays and the message names the file and
// the lack of room.
TEST_F(Escritor, OnAFullDiskTheEarlierPdfStaysAndTheFileIsNamed) {
    const QString origen = escribirListado(u"l.txt"_s, lineas(300));
    const QString destino = ruta(u"l.pdf"_s);
    ASSERT_EQ(escritor_.ConvertToPDF(peticion(origen, destino)), QString());
    const QByteArray antes = leer(destino);
    QString mensaje;
    {
        const testenv::DiscoLleno lleno;
        mensaje = escritor_.ConvertToPDF(peticion(origen, destino));
    }
    EXPECT_EQ(mensaje,
              u"No se puede grabar el archivo "_s + destino + u": no queda espacio en el disco"_s);
    EXPECT_EQ(leer(destino), antes);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), (QStringList{u"l.pdf"_s, u"l.txt"_s}));
}

#ifdef Q_OS_UNIX
// The disk fills up halfway through: the first failed write stops the
// conversion, which leaves neither a partial PDF nor its temporary file.
TEST_F(Escritor, AWriteThatFailsHalfwayLeavesNoFileAndTheEarlierPdfAsItWas) {
    const QString origen = escribirListado(u"l.txt"_s, lineas(3000));
    const QString destino = ruta(u"l.pdf"_s);
    QFile viejo(destino);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("anterior");
    viejo.close();

    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 50000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const QString mensaje = escritor_.ConvertToPDF(peticion(origen, destino));
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);

    EXPECT_TRUE(mensaje.startsWith(u"No se puede grabar el archivo "_s + destino + u": "_s))
        << mensaje.toStdString();
    EXPECT_EQ(leer(destino), "anterior");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), (QStringList{u"l.pdf"_s, u"l.txt"_s}));
}
#endif

// Tables that grow as needed: a listing past 1,664 pages converts whole.
TEST_F(Escritor, AListingOfMoreThanSixteenHundredPagesConverts) {
    const QByteArray pdf = convertir(lineas(1700 * 60, "l"));
    EXPECT_TRUE(pdf.contains("/Count 1700\r"));
    EXPECT_TRUE(pdf.contains(QByteArray("/Size " + QByteArray::number(3 * 1700 + 7) + "\r")));
    const auto p = paginas(pdf);
    ASSERT_EQ(p.size(), 1700);
    EXPECT_EQ(p.last().numero, "1700");
    EXPECT_EQ(p.last().lineas.last(), "l102000");
}

TEST(Textos, ReplaceTextGoesOnBehindWhatItInserted) {
    EXPECT_EQ(textopdf::ReplaceText("a\\b\\", "\\", "\\\\"), "a\\\\b\\\\");
    EXPECT_EQ(textopdf::ReplaceText("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(textopdf::ReplaceText("abc", "", "x"), "abc");
}

} // namespace
