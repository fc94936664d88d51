#include "platform/report/DbDataSource.h"
#include "platform/db/Database.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::ReportError;

namespace {

class NoPresenter final : public report::Presenter {
public:
    void preview(const report::Document& d) override { previewed.append(d); }
    void print(const report::Document&) override { ADD_FAILURE() << "print"; }
    QList<report::Document> previewed;
};

// Informe.mdb with the staging tables of the schema catalogue.
class DbDataSourceTest : public testenv::ProgramTest {
protected:
    DbDataSourceTest() {
        reporttest::installTemplates(programFolder());
        path_ = datos() + u"Informe.mdb"_s;
        db_ = db::Database::create(path_);
        QFile file(testenv::sourceDir() + u"/resources/schema/Informe.json"_s);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QJsonValue& t :
             QJsonDocument::fromJson(file.readAll()).object().value(u"tables"_s).toArray()) {
            const QString name = t.toObject().value(u"name"_s).toString();
            if (name != u"censo"_s && name != u"clasifg"_s) {
                continue;
            }
            QStringList columns;
            for (const QJsonValue& c : t.toObject().value(u"columns"_s).toArray()) {
                const QJsonObject o = c.toObject();
                const QString type = o.value(u"type"_s).toString();
                columns << u'[' + o.value(u"name"_s).toString() + u"] "_s +
                               (type == u"text"_s
                                    ? u"text("_s + QString::number(o.value(u"size"_s).toInt()) +
                                          u')'
                                    : type);
            }
            db_.execute(u"CREATE TABLE "_s + name + u" ("_s + columns.join(u", "_s) + u')');
        }
    }

    void insert(const QString& table, const QVariantMap& row) {
        QStringList names, marks;
        db::Params values;
        for (auto it = row.begin(); it != row.end(); ++it) {
            names << u'[' + it.key() + u']';
            marks << u"?"_s;
            values << it.value();
        }
        db_.execute(u"INSERT INTO "_s + table + u" ("_s + names.join(u", "_s) + u") VALUES ("_s +
                        marks.join(u", "_s) + u')',
                    values);
    }

    report::Request request(const QString& file) {
        report::Request r = reporttest::request(programFolder(), file);
        r.dataFile = path_;
        return r;
    }

    QString path_;
    db::Database db_;
};

TEST_F(DbDataSourceTest, CensusIsReadFromTheDataFileInTheTemplatesOrder) {
    for (int n = 70; n >= 1; --n) {
        insert(u"censo"_s, reporttest::censoRow(n, 70));
    }
    NoPresenter presenter;
    report::runReport(request(u"Rfcensou.rpt"_s), presenter);
    ASSERT_EQ(presenter.previewed.size(), 1);
    const report::Document& doc = presenter.previewed[0];
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(doc.pages[0].textRows().at(7), u"1 | ES | 25 | 2001 | M | AZUL"_s);
    EXPECT_EQ(doc.pages[0].textRows().at(70), u"64 | ES | 25 | 2064 | H | ROJA"_s);
    EXPECT_EQ(doc.pages[1].textRows().at(7), u"65 | ES | 25 | 2065 | M | AZUL"_s);
}

TEST_F(DbDataSourceTest, TextsSortInSpanishOrderWithoutRegardToCaseAndNullsShowNothing) {
    reporttest::writeFile(programFolder(), u"reportes/ReportesZir/colores.rpt"_s, R"json({
      "table": "CENSO", "sort": ["COLOR", "-Ordenp"],
      "columns": [{"field": "color", "width": 40}, {"field": "ordenp", "width": 20},
                  {"field": "dni1", "width": 20}]
    })json");
    int n = 0;
    for (const QString& color : {u"oro"_s, u"ñu"_s, u"Nube"_s, u"azul"_s, u"Ñu"_s}) {
        insert(u"censo"_s, {{u"color"_s, color}, {u"ordenp"_s, ++n}});
    }
    report::DbDataSource data = report::DbDataSource::openFile(path_);
    const report::Document doc = report::ReportEngine::prepare(request(u"colores.rpt"_s), data);
    EXPECT_EQ(doc.pages[0].textRows().mid(0, 5),
              (QStringList{u"azul | 4"_s, u"Nube | 3"_s, u"Ñu | 5"_s, u"ñu | 2"_s, u"oro | 1"_s}));
}

TEST_F(DbDataSourceTest, MissingTemplateComesBeforeAMissingDataFile) {
    report::Request r = request(u"noexiste.rpt"_s);
    r.dataFile = datos() + u"NoHay.mdb"_s;
    NoPresenter presenter;
    try {
        report::runReport(r, presenter);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), 20507);
    }
    r.reportFile = u"clasifgen14.rpt"_s;
    try {
        report::runReport(r, presenter);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::Kind::Data);
        EXPECT_TRUE(e.message().contains(u"NoHay.mdb"_s));
    }
}

TEST_F(DbDataSourceTest, StagingTableMissingFromTheDataFileIsADataError) {
    reporttest::writeFile(programFolder(), u"reportes/ReportesZir/otra.rpt"_s,
                          R"json({"table": "camptonac"})json");
    NoPresenter presenter;
    try {
        report::runReport(request(u"otra.rpt"_s), presenter);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::Kind::Data);
        EXPECT_EQ(e.message(), u"No existe la tabla camptonac"_s);
    }
}

} // namespace
