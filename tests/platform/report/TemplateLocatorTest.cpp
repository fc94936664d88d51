#include "platform/report/TemplateLocator.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::Folder;
using report::ReportError;
using report::TemplateLocator;

namespace {

class TemplateLocatorTest : public testenv::ProgramTest {
protected:
    void put(const QString& relativePath) {
        reporttest::writeFile(programFolder(), relativePath, "{}");
    }
    QString found(const QString& file, Folder folder = Folder::Region,
                  const QString& region = u"Zir"_s) {
        report::Request r = reporttest::request(programFolder(), file);
        r.folder = folder;
        r.region = region;
        return QDir(programFolder()).relativeFilePath(TemplateLocator::locate(r));
    }
};

TEST_F(TemplateLocatorTest, FindsTheTemplateWhateverTheLetterCaseOfEachPart) {
    // The program folder already has an empty "reportes" beside this "REPORTES".
    put(u"REPORTES/reportesZIR/ClasifGen14.RPT"_s);
    EXPECT_EQ(found(u"clasifgen14.rpt"_s), u"REPORTES/reportesZIR/ClasifGen14.RPT"_s);
}

TEST_F(TemplateLocatorTest, ChampionshipTemplatesComeFromTheirSubfolder) {
    const struct {
        Folder folder;
        QString path;
    } cases[] = {
        {Folder::Nacionales14, u"reportes/ReportesKor/Nacionales14/adultas.rpt"_s},
        {Folder::Nacionales, u"reportes/ReportesKor/Nacionales/adultas.rpt"_s},
        {Folder::Regionales, u"reportes/ReportesKor/Regionales/adultas.rpt"_s},
        {Folder::Root, u"reportes/adultas.rpt"_s},
    };
    for (const auto& c : cases) {
        put(c.path);
    }
    put(u"reportes/ReportesKor/adultas.rpt"_s);
    for (const auto& c : cases) {
        EXPECT_EQ(found(u"adultas.rpt"_s, c.folder, u"Kor"_s), c.path);
    }
}

TEST_F(TemplateLocatorTest, RegionsOwnCopyWinsOverTheSharedOne) {
    put(u"reportes/Comun/clasifgen14.rpt"_s);
    put(u"reportes/ReportesKor/clasifgen14.rpt"_s);
    put(u"reportes/Comun/Nacionales14/adultas.rpt"_s);
    EXPECT_EQ(found(u"clasifgen14.rpt"_s, Folder::Region, u"Kor"_s),
              u"reportes/ReportesKor/clasifgen14.rpt"_s);
    EXPECT_EQ(found(u"clasifgen14.rpt"_s, Folder::Region, u"Zir"_s),
              u"reportes/Comun/clasifgen14.rpt"_s);
    EXPECT_EQ(found(u"ADULTAS.rpt"_s, Folder::Nacionales14, u"Dal"_s),
              u"reportes/Comun/Nacionales14/adultas.rpt"_s);
}

TEST_F(TemplateLocatorTest, MissingTemplateIsError20507) {
    put(u"reportes/ReportesKor/clasifgen14.rpt"_s);
    put(u"reportes/ReportesZir/Nacionales/adultas.rpt"_s);
    const struct {
        const char* why;
        QString file;
        Folder folder;
    } cases[] = {
        {"another region's template", u"clasifgen14.rpt"_s, Folder::Region},
        {"another championship folder", u"adultas.rpt"_s, Folder::Nacionales14},
        {"a path instead of a name", u"../ReportesKor/clasifgen14.rpt"_s, Folder::Region},
        {"a folder", u"Nacionales"_s, Folder::Region},
        {"no name", QString(), Folder::Region},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            found(c.file, c.folder);
            ADD_FAILURE() << "found";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.number(), 20507);
            EXPECT_EQ(e.kind(), ReportError::Kind::MissingTemplate);
            EXPECT_EQ(e.message(), u"Actualice los Reportes "_s);
        }
    }
}

} // namespace
