#include "platform/report/ReportError.h"
#include "platform/report/SelectionFormula.h"
#include "platform/report/TextExpression.h"
#include "platform/report/ValueFormat.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::ReportError;

namespace {

class FixedContext final : public report::ExpressionContext {
public:
    QVariant field(const QString& name) const override {
        if (name == u"conc"_s) {
            return u"ALMADÉN"_s;
        }
        if (name == u"velocidad"_s) {
            return 1234.5678;
        }
        if (name == u"fecha"_s) {
            return QDate(2026, 5, 9);
        }
        return {};
    }
    QString formula(const QString& name) const override {
        return name == u"Titulo"_s ? u"Clasificación"_s : QString();
    }
    qint64 count() const override { return 7; }
    double sum(const QString&) const override { return 12345.5; }
    qint64 recordNumber() const override { return 3; }
};

TEST(TextExpressionTest, FillsFieldsFormulasCountsAndSums) {
    const struct {
        QString source;
        QString shown;
    } cases[] = {
        {u"Concurso: {conc}"_s, u"Concurso: ALMADÉN"_s},
        {u"{velocidad|0.000} m/min"_s, u"1234,568 m/min"_s},
        {u"{velocidad|#,##0.00}"_s, u"1.234,57"_s},
        {u"{velocidad}"_s, u"1234,5678"_s},
        {u"{fecha}"_s, u"09/05/2026"_s},
        {u"{fecha|dd/mm/yy}"_s, u"09/05/26"_s},
        {u"{@Titulo} {@NoPasada}."_s, u"Clasificación ."_s},
        {u"{=count} filas, {=sum:puntos|#,##0.0}"_s, u"7 filas, 12.345,5"_s},
        {u"Nº {=recno}"_s, u"Nº 3"_s},
        {u"{{literal}}"_s, u"{literal}"_s},
        {u"{nulo}-"_s, u"-"_s},
    };
    const FixedContext context;
    for (const auto& c : cases) {
        EXPECT_EQ(report::TextExpression::parse(c.source).evaluate(context), c.shown)
            << c.source.toStdString();
    }
}

TEST(TextExpressionTest, NamesTheFieldsItReads) {
    EXPECT_EQ(report::TextExpression::parse(u"{a} {@F} {=sum:b} {=count} {c|0}"_s).fields(),
              (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST(ValueFormatTest, StagedValuesShowInTheProgramsForms) {
    EXPECT_EQ(report::formatValue(QVariant()), QString());
    EXPECT_EQ(report::formatValue(u"  texto "_s), u"  texto "_s);
    EXPECT_EQ(report::formatValue(2.5), u"2,5"_s);
    EXPECT_EQ(report::formatValue(qint64(1500)), u"1500"_s);
    EXPECT_EQ(report::formatValue(QDateTime(QDate(2026, 5, 9), QTime(8, 30))),
              u"09/05/2026 08:30:00"_s);
    EXPECT_EQ(report::formatValue(u"1234,5"_s, u"#,##0.00"_s), u"1.234,50"_s);
    EXPECT_EQ(report::formatValue(u"sin número"_s, u"0.00"_s), u"sin número"_s);
}

TEST(ValueFormatTest, SumsReadNumbersAndSpanishTexts) {
    EXPECT_EQ(report::numberOf(3), 3.0);
    EXPECT_EQ(report::numberOf(u"1.234,5"_s), 1234.5);
    EXPECT_EQ(report::numberOf(u" 12,25 "_s), 12.25);
    EXPECT_FALSE(report::numberOf(u"-"_s).has_value());
    EXPECT_FALSE(report::numberOf(QString()).has_value());
    EXPECT_FALSE(report::numberOf(QVariant()).has_value());
}

TEST(SelectionFormulaTest, KeepsRowsThatSatisfyEveryComparison) {
    const QStringList columns{u"club"_s, u"puntos"_s, u"socio"_s};
    const QVariantList row{QVariant(u"Águila"_s), QVariant(u"12,5"_s), QVariant()};
    const struct {
        QString formula;
        bool keeps;
    } cases[] = {
        {QString(), true},
        {u"{clasifg.club} = \"águila\""_s, true},
        {u"{club} = 'AGUILA'"_s, false},
        {u"{club} <> \"Halcón\""_s, true},
        {u"{puntos} > 12"_s, true},
        {u"{puntos} >= 12,5 and {club} = \"Águila\""_s, true},
        {u"{puntos} < 12.5"_s, false},
        {u"{puntos} <= 12.5 AND {club} > \"B\""_s, false},
        {u"{socio} = \"\""_s, true},
        {u"{socio} > 0"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        report::SelectionFormula f = report::SelectionFormula::parse(c.formula);
        f.bind(columns, u"t.rpt"_s);
        EXPECT_EQ(f.matches(row), c.keeps);
    }
}

TEST(SelectionFormulaTest, UnreadableFormulaIsRefused) {
    for (const QString& text :
         {u"{club} = "_s, u"{club} == \"a\""_s, u"club = \"a\""_s,
          u"{club} = \"a\" or {club} = \"b\""_s, u"{club} = \"a\"; delete"_s}) {
        SCOPED_TRACE(text.toStdString());
        try {
            report::SelectionFormula::parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.kind(), ReportError::Kind::BadFormula);
        }
    }
}

} // namespace
