#include "platform/report/TemplateParser.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::ReportError;
using report::TemplateParser;

namespace {

TEST(TemplateParserTest, ReadsPageColumnsGroupsAndBands) {
    const report::Template t = TemplateParser::parse(R"json({
      "page": {"size": "A4", "orientation": "landscape", "margins": [15, 10, 5, 8]},
      "font": {"family": "Arial", "size": 9},
      "table": "clasifg",
      "sort": ["club", "-puntosv"],
      "title": [{"text": "Título {@Titulo}", "align": "center", "size": 14}],
      "columns": [{"field": "anilla", "heading": "Anilla", "width": 30},
                  {"field": "puntosv", "width": 12, "align": "right", "format": "0.00"}],
      "groups": [{"field": "club", "newPage": true,
                  "footer": [{"items": [{"text": "{=sum:puntosv}", "column": "puntosv"}]}]}]
    })json",
                                                     u"x.rpt"_s);
    EXPECT_EQ(t.pageSize, QSizeF(297, 210));
    EXPECT_EQ(t.marginLeft, 15);
    EXPECT_EQ(t.marginBottom, 8);
    EXPECT_EQ(t.contentWidth(), 277);
    EXPECT_EQ(t.fontSize, 9);
    ASSERT_EQ(t.sort.size(), 2);
    EXPECT_EQ(t.sort[1].field, u"puntosv"_s);
    EXPECT_TRUE(t.sort[1].descending);
    ASSERT_EQ(t.columns.size(), 2);
    EXPECT_EQ(t.columns[1].x, 30);
    EXPECT_EQ(t.columns[1].align, report::Align::Right);
    ASSERT_EQ(t.groups.size(), 1);
    EXPECT_TRUE(t.groups[0].newPage);
    EXPECT_EQ(t.fields(), (QStringList{u"club"_s, u"puntosv"_s, u"anilla"_s, u"puntosv"_s,
                                       u"club"_s, u"puntosv"_s}));
}

TEST(TemplateParserTest, FaultyTemplatesAreRefusedWithTheirName) {
    const struct {
        const char* why;
        QByteArray json;
        QString says;
    } cases[] = {
        {"not JSON", "{\"table\": ", u"no es una plantilla válida"_s},
        {"no table", R"({"columns": []})", u"falta \"table\""_s},
        {"unknown key", R"({"table": "t", "colums": []})", u"clave desconocida \"colums\""_s},
        {"unknown line key", R"({"table": "t", "title": [{"txt": "a"}]})",
         u"clave desconocida \"txt\""_s},
        {"bad alignment", R"({"table": "t", "title": [{"text": "a", "align": "middle"}]})",
         u"\"align\""_s},
        {"unclosed field", R"({"table": "t", "title": [{"text": "a {conc"}]})", u"Falta \"}\""_s},
        {"unknown function", R"({"table": "t", "title": [{"text": "{=avg:x}"}]})",
         u"Texto no válido"_s},
        {"columns wider than the page",
         R"({"table": "t", "columns": [{"field": "a", "width": 100}, {"field": "b", "width": 91}]})",
         u"las columnas miden 191 mm"_s},
        {"column without field", R"({"table": "t", "columns": [{"heading": "A"}]})",
         u"\"field\" o \"text\""_s},
        {"total under no column",
         R"({"table": "t", "summary": [{"items": [{"text": "x", "column": "nada"}]}]})",
         u"no hay columna \"nada\""_s},
        {"unknown page size", R"({"table": "t", "page": {"size": "B5"}})", u"B5"_s},
        {"negative width", R"({"table": "t", "columns": [{"field": "a", "width": -3}]})",
         u"\"width\""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            TemplateParser::parse(c.json, u"malo.rpt"_s);
            ADD_FAILURE() << "accepted";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.kind(), ReportError::Kind::BadTemplate);
            EXPECT_EQ(e.number(), 0);
            EXPECT_TRUE(e.message().startsWith(u"Plantilla malo.rpt: "_s)) << e.what();
            EXPECT_TRUE(e.message().contains(c.says)) << e.what();
        }
    }
}

} // namespace
