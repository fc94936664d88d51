#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::Destination;
using report::ReportEngine;
using report::ReportError;

namespace {

class RecordingPresenter final : public report::Presenter {
public:
    void preview(const report::Document& d) override { previewed.append(d); }
    void print(const report::Document& d) override { printed.append(d); }
    void working(qint64 rows) override { worked.append(rows); }
    void finished() override { ++finishes; }
    QList<report::Document> previewed;
    QList<report::Document> printed;
    QList<qint64> worked;
    int finishes = 0;
};

class ReportEngineTest : public testenv::ProgramTest {
protected:
    ReportEngineTest() : data_(reporttest::stagingTables()) {
        reporttest::installTemplates(programFolder());
        for (int n = 1; n <= 3; ++n) {
            data_.addRecord(u"clasifg"_s, reporttest::clasifgRow(n));
        }
    }
    report::MemoryDataSource data_;
    RecordingPresenter presenter_;
};

TEST_F(ReportEngineTest, EachDestinationGetsTheLaidOutReport) {
    report::Request r = reporttest::request(programFolder(), u"CLASIFGEN14.RPT"_s);
    r.destination = Destination::Preview;
    ReportEngine::run(r, data_, presenter_);
    ASSERT_EQ(presenter_.previewed.size(), 1);
    EXPECT_EQ(presenter_.previewed[0].windowTitle, u"Informe generado: - "_s);
    EXPECT_EQ(presenter_.previewed[0].templateName, u"clasifgen14.rpt"_s);
    EXPECT_GE(presenter_.previewed[0].pages[0].rowContaining(u"Socio número 3"_s), 0);
    EXPECT_TRUE(presenter_.printed.isEmpty());

    r.destination = Destination::Printer;
    ReportEngine::run(r, data_, presenter_);
    EXPECT_EQ(presenter_.printed.size(), 1);

    r.destination = Destination::PdfFile;
    r.pdfFile = programFolder() + u"/informe.pdf"_s;
    ReportEngine::run(r, data_, presenter_);
    EXPECT_EQ(presenter_.previewed.size(), 1);
    EXPECT_EQ(presenter_.printed.size(), 1);
    QFile pdf(r.pdfFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(ReportEngineTest, MissingTemplateRaises20507AndShowsNothing) {
    report::Request r = reporttest::request(programFolder(), u"noexiste14.rpt"_s);
    r.destination = Destination::PdfFile;
    r.pdfFile = programFolder() + u"/informe.pdf"_s;
    for (Destination d : {Destination::Preview, Destination::Printer, Destination::PdfFile}) {
        r.destination = d;
        try {
            ReportEngine::run(r, data_, presenter_);
            ADD_FAILURE() << "no error";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.number(), ReportError::kMissingTemplateNumber);
            EXPECT_EQ(e.number(), 20507);
            EXPECT_EQ(e.message(), report::missingTemplateMessage());
        }
    }
    EXPECT_TRUE(presenter_.previewed.isEmpty());
    EXPECT_TRUE(presenter_.printed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(r.pdfFile));
}

TEST_F(ReportEngineTest, ABigPrintReportsItsRowsAndEveryPrintEndsOnce) {
    for (int n = 4; n <= 2500; ++n) {
        data_.addRecord(u"clasifg"_s, reporttest::clasifgRow(n));
    }
    report::Request r = reporttest::request(programFolder(), u"clasifgen14.rpt"_s);
    r.destination = Destination::Preview;
    ReportEngine::run(r, data_, presenter_);
    EXPECT_EQ(presenter_.worked, (QList<qint64>{1000, 2000}));
    EXPECT_EQ(presenter_.finishes, 1);

    // A print that fails also ends, so its sign of work goes away.
    r = reporttest::request(programFolder(), u"noexiste14.rpt"_s);
    EXPECT_THROW(ReportEngine::run(r, data_, presenter_), ReportError);
    EXPECT_EQ(presenter_.finishes, 2);
}

TEST_F(ReportEngineTest, StagingTableMissingFromTheDataFileIsADataError) {
    reporttest::writeFile(programFolder(), u"reportes/ReportesZir/otro.rpt"_s,
                          R"({"table": "noexiste"})");
    try {
        ReportEngine::prepare(reporttest::request(programFolder(), u"otro.rpt"_s), data_);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::Kind::Data);
        EXPECT_TRUE(e.message().contains(u"noexiste"_s));
    }
}

TEST_F(ReportEngineTest, TemplateThatIsNotJsonIsABadTemplateNot20507) {
    reporttest::writeFile(programFolder(), u"reportes/ReportesZir/viejo.rpt"_s,
                          QByteArray("\xD0\xCF\x11\xE0 binary report file"));
    try {
        ReportEngine::prepare(reporttest::request(programFolder(), u"viejo.rpt"_s), data_);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::Kind::BadTemplate);
        EXPECT_NE(e.number(), 20507);
        EXPECT_TRUE(e.message().startsWith(u"Plantilla viejo.rpt: "_s));
    }
}

} // namespace
