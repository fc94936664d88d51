#include "platform/report/PdfOutput.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::ReportEngine;

namespace {

class NoPresenter final : public report::Presenter {
public:
    void preview(const report::Document&) override { ADD_FAILURE() << "preview"; }
    void print(const report::Document&) override { ADD_FAILURE() << "print"; }
};

// The PDF's text as poppler reads it, one text page per PDF page.
QStringList pdfPages(const QString& pdf) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

class PdfOutputTest : public testenv::ProgramTest {
protected:
    PdfOutputTest() : data_(reporttest::stagingTables()) {
        reporttest::installTemplates(programFolder());
    }
    report::MemoryDataSource data_;
};

TEST_F(PdfOutputTest, ClassificationWrittenAsPdfReadsBackWithItsLines) {
    for (int n = 1; n <= 80; ++n) {
        data_.addRecord(u"clasifg"_s, reporttest::clasifgRow(n));
    }
    report::Request r = reporttest::request(programFolder(), u"clasifgen14.rpt"_s);
    r.destination = report::Destination::PdfFile;
    r.pdfFile = programFolder() + u"/clasificacion.pdf"_s;
    NoPresenter presenter;
    ReportEngine::run(r, data_, presenter);

    const QStringList pages = pdfPages(r.pdfFile);
    ASSERT_EQ(pages.size(), 2);
    const QString first = pages.at(0);
    EXPECT_TRUE(first.contains(u"Federación Colombófila de Zirconia"_s));
    EXPECT_TRUE(first.contains(u"CLASIFICACIÓN GENERAL"_s));
    EXPECT_TRUE(first.contains(u"Concurso: ALMADÉN"_s));
    EXPECT_TRUE(first.contains(
        QRegularExpression(u"Nº\\s+País\\s+Anilla\\s+O/T\\s+S\\s+S\\s+Socio\\s+Club\\s+Hora"_s)));
    EXPECT_TRUE(first.contains(QRegularExpression(
        // A club name wider than its column ends in an ellipsis, whole otherwise.
        u"\\n\\s*1\\s+ES\\s+25-1000037\\s+1/3\\s+S\\s+Socio número 1\\s+C\\.D\\. La Paloma"
        u"(?: Mensajera| ?[^\\s]*…)\\s+11:11:05\\s+1\\s+315\\.210\\s+1499,125\\s+99\\s+0,5\\s*\\n"_s)))
        << first.toStdString();
    EXPECT_TRUE(first.contains(
        QRegularExpression(u"Informe generado: 10/05/2026 10:00\\s+Página 1 de 2"_s)));
    const QString second = pages.at(1);
    EXPECT_TRUE(second.contains(QRegularExpression(u"\\n\\s*80\\s+ES\\s+25-1002960\\s"_s)));
    EXPECT_TRUE(second.contains(u"Palomas clasificadas: 80"_s));
    EXPECT_TRUE(second.contains(
        QRegularExpression(u"Informe generado: 10/05/2026 10:00\\s+Página 2 de 2"_s)));
}

TEST_F(PdfOutputTest, LandscapePageKeepsItsOrientation) {
    report::Document doc;
    doc.pageSize = QSizeF(297, 210);
    doc.pages.append(report::Page{{report::TextItem{10, 10, 100, 5, u"APAISADO"_s}}, {}});
    const QString path = programFolder() + u"/apaisado.pdf"_s;
    report::writePdf(doc, path);

    QProcess info;
    info.start(u"pdfinfo"_s, {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(out);
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 841.9, 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), 595.3, 1.0);
    EXPECT_TRUE(pdfPages(path).value(0).contains(u"APAISADO"_s));
}

TEST_F(PdfOutputTest, UnwritablePdfFileIsAnOutputError) {
    report::Document doc;
    doc.pages.append(report::Page{});
    try {
        report::writePdf(doc, programFolder() + u"/no/existe/informe.pdf"_s);
        FAIL() << "no error";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.kind(), report::ReportError::Kind::Output);
    }
}

} // namespace
