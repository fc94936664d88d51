#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::Document;
using report::ReportEngine;
using report::ReportError;

namespace {

// A 100 x 80 mm page with 5 mm margins: the footer line takes the bottom
// 5.08 mm above the margin, so rows may reach down to 69.92 mm.
const QByteArray kListTemplate = R"json({
  "page": {"size": [100, 80], "margins": 5},
  "font": {"size": 8},
  "table": "lista",
  "rowHeight": 4,
  "title": [{"text": "LISTA DE {@Titulo}", "size": 12, "height": 10, "bold": true,
             "align": "center"}],
  "pageHeader": {"firstPage": false, "lines": [{"text": "Lista (continuación)", "height": 6}]},
  "columns": [
    {"field": "nombre", "heading": "Nombre", "width": 50},
    {"field": "puntos", "heading": "Puntos", "width": 20, "align": "right", "format": "0.0"}
  ],
  "summary": [{"text": "Total: {=count} palomas, {=sum:puntos|0.0} puntos", "height": 5}]
})json";

const QByteArray kGroupTemplate = R"json({
  "page": {"size": [100, 80], "margins": 5},
  "table": "lista",
  "sort": ["club", "nombre"],
  "rowHeight": 4,
  "columns": [
    {"field": "nombre", "heading": "Nombre", "width": 50},
    {"field": "puntos", "heading": "Puntos", "width": 20, "align": "right", "format": "0.0"}
  ],
  "groups": [{
    "field": "club", "newPage": NEWPAGE,
    "header": [{"text": "Club {club}", "height": 5, "bold": true}],
    "footer": [{"height": 5, "items": [{"text": "{=count} palomas"},
                                       {"column": "puntos", "text": "{=sum:puntos|0.0}"}]}]
  }],
  "summary": [{"text": "Total: {=count} palomas", "height": 5}]
})json";

class LayoutTest : public testenv::ProgramTest {
protected:
    LayoutTest() : data_(reporttest::stagingTables()) {
        data_.addTable(u"lista"_s, {u"nombre"_s, u"puntos"_s, u"club"_s});
    }

    void addRows(int count, const QString& club, int firstNumber = 1) {
        for (int i = firstNumber; i < firstNumber + count; ++i) {
            data_.addRow(u"lista"_s,
                         {QVariant(u"Paloma %1"_s.arg(i, 2, 10, QChar(u'0'))), i, club});
        }
    }

    Document prepare(const QByteArray& json) {
        reporttest::writeFile(programFolder(), u"reportes/ReportesZir/lista.rpt"_s, json);
        report::Request r = reporttest::request(programFolder(), u"lista.rpt"_s);
        r.formulas.append({u"Titulo"_s, u"PALOMAS"_s});
        return ReportEngine::prepare(r, data_);
    }

    report::MemoryDataSource data_;
};

TEST_F(LayoutTest, RowsBreakToTheNextPageWhereThePageIsFull) {
    addRows(30, u"A"_s);
    const Document doc = prepare(kListTemplate);

    // Page 1: title 10 + headings 4.69 leave room for 12 rows of 4 mm;
    // later pages: header 6 + headings leave room for 13.
    ASSERT_EQ(doc.pages.size(), 3);
    const QStringList p1 = doc.pages[0].textRows();
    EXPECT_EQ(p1.at(0), u"LISTA DE PALOMAS"_s);
    EXPECT_EQ(p1.at(1), u"Nombre | Puntos"_s);
    EXPECT_EQ(p1.at(2), u"Paloma 01 | 1,0"_s);
    EXPECT_EQ(p1.at(13), u"Paloma 12 | 12,0"_s);
    EXPECT_EQ(p1.at(14), u"Informe generado: 10/05/2026 10:00 | Página 1 de 3"_s);
    EXPECT_EQ(p1.size(), 15);

    const QStringList p2 = doc.pages[1].textRows();
    EXPECT_EQ(p2.at(0), u"Lista (continuación)"_s);
    EXPECT_EQ(p2.at(1), u"Nombre | Puntos"_s);
    EXPECT_EQ(p2.at(2), u"Paloma 13 | 13,0"_s);
    EXPECT_EQ(p2.at(14), u"Paloma 25 | 25,0"_s);
    EXPECT_EQ(p2.last(), u"Informe generado: 10/05/2026 10:00 | Página 2 de 3"_s);

    const QStringList p3 = doc.pages[2].textRows();
    EXPECT_EQ(p3.at(2), u"Paloma 26 | 26,0"_s);
    EXPECT_EQ(p3.at(7), u"Total: 30 palomas, 465,0 puntos"_s);
    EXPECT_EQ(p3.last(), u"Informe generado: 10/05/2026 10:00 | Página 3 de 3"_s);
}

TEST_F(LayoutTest, TextsStayInsideTheirColumnsAndAboveTheFooter) {
    addRows(30, u"A"_s);
    const Document doc = prepare(kListTemplate);
    for (const report::Page& page : doc.pages) {
        for (const report::TextItem& t : page.texts) {
            EXPECT_GE(t.x, 5.0);
            EXPECT_LE(t.x + t.width, 95.0 + 1e-9) << t.text.toStdString();
            EXPECT_LE(t.y + t.height, 75.0 + 1e-9) << t.text.toStdString();
            if (t.text.startsWith(u"Paloma"_s)) {
                EXPECT_LE(t.y + t.height, 69.92) << t.text.toStdString();
            }
        }
    }
    // The right-aligned number sits in the second column.
    const auto& cells = doc.pages[0].texts;
    const auto it = std::find_if(cells.begin(), cells.end(),
                                 [](const report::TextItem& t) { return t.text == u"1,0"_s; });
    ASSERT_NE(it, cells.end());
    EXPECT_EQ(it->align, report::Align::Right);
    EXPECT_NEAR(it->x, 5 + 50 + 0.8, 1e-9);
}

TEST_F(LayoutTest, AnEmptyTableStillPrintsTitleHeadingsTotalsAndFooter) {
    const Document doc = prepare(kListTemplate);
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(
        doc.pages[0].textRows(),
        (QStringList{u"LISTA DE PALOMAS"_s, u"Nombre | Puntos"_s, u"Total: 0 palomas, 0,0 puntos"_s,
                     u"Informe generado: 10/05/2026 10:00 | Página 1 de 1"_s}));
}

TEST_F(LayoutTest, GroupsCarryHeaderCountAndSumOfTheirOwnRows) {
    data_.addRow(u"lista"_s, {QVariant(u"Paloma 04"_s), 4, QVariant(u"B"_s)});
    addRows(3, u"A"_s);
    data_.addRow(u"lista"_s, {QVariant(u"Paloma 05"_s), 5, QVariant(u"B"_s)});
    const Document doc = prepare(QByteArray(kGroupTemplate).replace("NEWPAGE", "false"));

    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.pages[0].textRows(),
              (QStringList{u"Club A"_s, u"Nombre | Puntos"_s, u"Paloma 01 | 1,0"_s,
                           u"Paloma 02 | 2,0"_s, u"Paloma 03 | 3,0"_s, u"3 palomas | 6,0"_s,
                           u"Club B"_s, u"Nombre | Puntos"_s, u"Paloma 04 | 4,0"_s,
                           u"Paloma 05 | 5,0"_s, u"2 palomas | 9,0"_s, u"Total: 5 palomas"_s,
                           u"Informe generado: 10/05/2026 10:00 | Página 1 de 1"_s}));
    // A total placed by column lines up with that column.
    const auto& texts = doc.pages[0].texts;
    const auto sum = std::find_if(texts.begin(), texts.end(),
                                  [](const report::TextItem& t) { return t.text == u"9,0"_s; });
    const auto cell = std::find_if(texts.begin(), texts.end(),
                                   [](const report::TextItem& t) { return t.text == u"5,0"_s; });
    ASSERT_TRUE(sum != texts.end() && cell != texts.end());
    EXPECT_DOUBLE_EQ(sum->x, cell->x);
    EXPECT_DOUBLE_EQ(sum->width, cell->width);
    EXPECT_EQ(sum->align, report::Align::Right);
}

TEST_F(LayoutTest, GroupWithNewPageStartsEachGroupOnAPageOfItsOwn) {
    addRows(3, u"A"_s);
    addRows(2, u"B"_s, 4);
    addRows(1, u"C"_s, 6);
    const Document doc = prepare(QByteArray(kGroupTemplate).replace("NEWPAGE", "true"));

    ASSERT_EQ(doc.pages.size(), 3);
    EXPECT_EQ(doc.pages[0].textRows().first(), u"Club A"_s);
    EXPECT_EQ(doc.pages[1].textRows().first(), u"Club B"_s);
    EXPECT_EQ(doc.pages[2].textRows().first(), u"Club C"_s);
    EXPECT_EQ(doc.pages[2].rowContaining(u"Total: 6 palomas"_s), 4);
    EXPECT_EQ(doc.pages[1].textRows().last(),
              u"Informe generado: 10/05/2026 10:00 | Página 2 de 3"_s);
}

TEST_F(LayoutTest, GroupHeaderIsNotLeftAloneAtTheFootOfAPage) {
    // Ten rows of club A end at 59.7 mm: club B's header alone would fit, but
    // not with its headings and first row, so club B starts page 2.
    addRows(10, u"A"_s);
    addRows(2, u"B"_s, 11);
    const Document doc = prepare(QByteArray(kGroupTemplate).replace("NEWPAGE", "false"));

    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(doc.pages[0].rowContaining(u"Club B"_s), -1);
    EXPECT_EQ(doc.pages[0].rowContaining(u"10 palomas"_s), 12);
    EXPECT_EQ(doc.pages[1].textRows().mid(0, 3),
              (QStringList{u"Club B"_s, u"Nombre | Puntos"_s, u"Paloma 11 | 11,0"_s}));
}

TEST_F(LayoutTest, SelectionFormulaLeavesOnlyTheMatchingRows) {
    addRows(3, u"A"_s);
    addRows(2, u"B"_s, 4);
    reporttest::writeFile(programFolder(), u"reportes/ReportesZir/lista.rpt"_s,
                          QByteArray(kGroupTemplate).replace("NEWPAGE", "false"));
    report::Request r = reporttest::request(programFolder(), u"lista.rpt"_s);
    r.selectionFormula = u"{lista.club} = \"b\" and {puntos} >= 5"_s;
    const Document doc = ReportEngine::prepare(r, data_);
    EXPECT_EQ(doc.pages[0].textRows().mid(0, 5),
              (QStringList{u"Club B"_s, u"Nombre | Puntos"_s, u"Paloma 05 | 5,0"_s,
                           u"1 palomas | 5,0"_s, u"Total: 1 palomas"_s}));
}

TEST_F(LayoutTest, FieldMissingFromTheStagingTableNamesTemplateAndField) {
    struct Case {
        const char* name;
        QByteArray json;
        QString field;
    };
    const QList<Case> cases = {
        {"column",
         QByteArray(kListTemplate).replace(R"("field": "puntos")", R"("field": "premio")"),
         u"premio"_s},
        {"title text", QByteArray(kListTemplate).replace("{@Titulo}", "{socio}"), u"socio"_s},
        {"sum", QByteArray(kListTemplate).replace("sum:puntos", "sum:coef"), u"coef"_s},
        {"sort", QByteArray(kGroupTemplate).replace(R"(["club", "nombre"])", R"(["orden"])"),
         u"orden"_s},
    };
    addRows(2, u"A"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            prepare(QByteArray(c.json).replace("NEWPAGE", "false"));
            ADD_FAILURE() << "no error";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.kind(), ReportError::Kind::MissingField);
            EXPECT_EQ(e.number(), 0);
            EXPECT_EQ(e.message(), u"La plantilla lista.rpt usa el campo "_s + c.field +
                                       u", que no está en la tabla lista"_s);
        }
    }
}

TEST_F(LayoutTest, SelectionFormulaOnAMissingFieldIsAnError) {
    addRows(2, u"A"_s);
    reporttest::writeFile(programFolder(), u"reportes/ReportesZir/lista.rpt"_s, kListTemplate);
    report::Request r = reporttest::request(programFolder(), u"lista.rpt"_s);
    r.selectionFormula = u"{lista.zona} = \"1\""_s;
    try {
        ReportEngine::prepare(r, data_);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::Kind::MissingField);
        EXPECT_TRUE(e.message().contains(u"lista.rpt"_s));
        EXPECT_TRUE(e.message().contains(u"zona"_s));
    }
}

} // namespace
