#include "DbTestSupport.h"

#include "platform/db/Error.h"
#include "platform/vb/Clock.h"

using namespace Qt::StringLiterals;

namespace {

class FunctionsTest : public DbTest {
protected:
    void SetUp() override {
        db.execute(u"create table one (t text(20), n double, d datetime, z text(5))"_s);
        db.execute(u"insert into one values ('  12,5 abc ', 2.5, #5/9/2026 18:30:00#, Null)"_s);
        db.setClock(&clock);
    }

    QVariant eval(const QString& expr) {
        db::Recordset rs = db.openRecordset(u"select "_s + expr + u" as v from one"_s);
        return rs[u"v"_s];
    }

    vb::FixedClock clock{QDateTime(QDate(2026, 5, 10), QTime(10, 0))};
};

TEST_F(FunctionsTest, EachFunctionFollowsTheValueRules) {
    const struct {
        const char16_t* expr;
        QVariant expected;
    } cases[] = {
        {u"Val('24-007')", 24},
        {u"Val(t)", 12},
        {u"Val('1.5e1x')", 15},
        {u"Val(n)", 2.5},
        {u"Trim(t)", u"12,5 abc"_s},
        {u"LTrim(t)", u"12,5 abc "_s},
        {u"RTrim(t)", u"  12,5 abc"_s},
        {u"UCase('añil')", u"AÑIL"_s},
        {u"LCase('ÁRBOL')", u"árbol"_s},
        {u"Mid('abcdef', 2, 3)", u"bcd"_s},
        {u"Mid('abcdef', 4)", u"def"_s},
        {u"Left('abcdef', 2)", u"ab"_s},
        {u"Right('abcdef', 2)", u"ef"_s},
        {u"Len('año')", 3},
        {u"InStr('abcabc', 'C')", 3},
        {u"InStr(4, 'abcabc', 'c')", 6},
        {u"StrComp('a', 'A')", 1},
        {u"StrComp('A ', 'A', 0)", 1},
        {u"StrComp('A', 'A')", 0},
        {u"StrComp('a ', 'A', 1)", 0},
        {u"Format(n, '0.000')", u"2,500"_s},
        {u"Format(1234.5, '##,##0')", u"1.235"_s},
        {u"Format(d, 'dd/mm/yyyy')", u"09/05/2026"_s},
        {u"Format(d, 'hh:nn')", u"18:30"_s},
        {u"Format(n, 'General Number')", u"2,5"_s},
        {u"IIf(n > 2, 'si', 'no')", u"si"_s},
        {u"Nz(z, 'vacío')", u"vacío"_s},
        {u"Nz(z) & 'x'", u"x"_s},
        {u"Int(-2.5)", -3},
        {u"Fix(-2.5)", -2},
        {u"Abs(-4)", 4},
        {u"CDbl('2,25')", 2.25},
        {u"CLng(2.5)", 2},
        {u"CInt(3.5)", 4},
        {u"CStr(n)", u"2,5"_s},
        {u"Str(3)", u" 3"_s},
        {u"CDate('31/12/2025')", QDateTime(QDate(2025, 12, 31), QTime(0, 0))},
        {u"DateValue(d)", QDateTime(QDate(2026, 5, 9), QTime(0, 0))},
        {u"Year(d)", 2026},
        {u"Month(d)", 5},
        {u"Day(d)", 9},
        {u"Date()", QDateTime(QDate(2026, 5, 10), QTime(0, 0))},
        {u"Now()", QDateTime(QDate(2026, 5, 10), QTime(10, 0))},
        {u"DateSerial(2026, 13, 1)", QDateTime(QDate(2027, 1, 1), QTime(0, 0))},
        {u"DateAdd('d', 1, d)", QDateTime(QDate(2026, 5, 10), QTime(18, 30))},
        {u"DateDiff('d', d, Date())", 1},
        {u"DateDiff('m', #12/31/2025#, d)", 5},
        {u"Date() - d < 1", 1},
        {u"Val(z)", QVariant()},
        {u"Trim(z)", QVariant()},
        {u"z & 'a' & 1", u"a1"_s},
    };
    for (const auto& c : cases) {
        const QVariant got = eval(QStringView(c.expr).toString());
        if (c.expected.typeId() == QMetaType::Double) {
            EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-9)
                << QStringView(c.expr).toString().toStdString();
        } else {
            EXPECT_EQ(got.typeId(), c.expected.typeId())
                << QStringView(c.expr).toString().toStdString();
            EXPECT_EQ(got.toString(), c.expected.toString())
                << QStringView(c.expr).toString().toStdString();
            EXPECT_EQ(got.isValid(), c.expected.isValid())
                << QStringView(c.expr).toString().toStdString();
        }
    }
}

TEST_F(FunctionsTest, FunctionErrorsReachTheCaller) {
    EXPECT_DB_ERROR(eval(u"CInt(40000)"_s), 6);
    EXPECT_DB_ERROR(eval(u"CDbl('abc')"_s), 13);
    EXPECT_DB_ERROR(eval(u"Mid('abc', 0)"_s), 5);
    EXPECT_DB_ERROR(eval(u"NoSuch(1)"_s), 3085);
}

} // namespace
