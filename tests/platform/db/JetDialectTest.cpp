#include "DbTestSupport.h"

#include "platform/db/Error.h"
#include "platform/db/JetTranslator.h"

using namespace Qt::StringLiterals;
using db::Error;

namespace {

class JetDialectTest : public DbTest {
protected:
    void SetUp() override {
        db.execute(u"create table club (ccodigo text(4), cnombre text(30), cnum long, "
                   u"cfecha datetime)"_s);
        const struct {
            const char16_t* code;
            const char16_t* name;
            int num;
            const char16_t* date;
        } rows[] = {
            {u"01", u"Peña Álamo", 12, u"#1/15/2025#"},
            {u"02", u"PEÑA ALAMO  ", 3, u"#2/1/2025 10:30:00#"},
            {u"03", u"Nido", 250, u"#12/31/2024#"},
            {u"04", u"niño", -5, u"Null"},
            {u"05", u"O'Neill", 40, u"#3/3/2025#"},
            {u"06", u"[x]*", 7, u"#3/3/2025#"},
        };
        for (const auto& r : rows) {
            db.execute(u"insert into club values (?, ?, ?, "_s + QStringView(r.date).toString() +
                           u')',
                       {QStringView(r.code).toString(), QStringView(r.name).toString(), r.num});
        }
    }

    QString codes(const QString& sql, const db::Params& params = {}) {
        db::Recordset rs = db.openRecordset(sql, params);
        QStringList out;
        while (!rs.eof()) {
            out << rs.text(u"ccodigo"_s);
            rs.moveNext();
        }
        return out.join(u' ');
    }
};

TEST_F(JetDialectTest, CriteriaOfTheDialect) {
    const struct {
        const char16_t* where;
        const char16_t* expected;
    } cases[] = {
        {u"cnombre = 'peña alamo'", u"02"},
        {u"cnombre = \"PEÑA ÁLAMO\"", u"01"},
        {u"cnombre <> 'peña alamo'", u"01 03 04 05 06"},
        {u"cnombre < 'NIÑO'", u"03 06"},
        {u"cnombre IN ('nido', 'NIÑO')", u"03 04"},
        {u"cnombre BETWEEN 'n' AND 'nidz'", u"03"},
        {u"cnombre LIKE 'peña*'", u"01 02"},
        {u"cnombre Like 'N?Ñ?'", u"04"},
        {u"cnombre like '[m-n]*'", u"03 04"},
        {u"cnombre like '[!m-p]*'", u"06"},
        {u"cnombre like '[[]x]*'", u"06"},
        {u"cnombre like 'O''*'", u"05"},
        {u"trim(cnombre) = 'peña álamo'", u"01"},
        {u"ucase(cnombre) = 'peña álamo'", u"01"},
        {u"cnombre like '*alamo'", u"02"},
        {u"cnombre like '*[aá]lamo'", u"01 02"},
        {u"mid(cnombre,1,1) = 'p'", u"01 02"},
        {u"left(cnombre, 2) & 'x' = 'PEX'", u"01 02"},
        {u"cnombre & '' = 'NIDO'", u"03"},
        {u"val(ccodigo) = '3'", u"03"},
        {u"val(ccodigo) > 4", u"05 06"},
        {u"cnum Mod 2 = 0", u"01 03 05"},
        {u"cnum > 10 And Not cnum > 100", u"01 05"},
        {u"cnum > 100 Or cnum < 0", u"03 04"},
        {u"cfecha = #1/15/2025#", u"01"},
        {u"cfecha > #2/1/2025#", u"02 05 06"},
        {u"cfecha Is Null", u"04"},
        {u"[cnum]=12", u"01"},
        {u"cnum = -5", u"04"},
        {u"year(cfecha) = 2024", u"03"},
        {u"cnombre & cnum = 'nido250'", u"03"},
        {u"iif(cnum > 100, 'big', 'small') = 'BIG'", u"03"},
        {u"nz(cfecha, 0) = 0", u"04"},
        {u"True", u"01 02 03 04 05 06"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codes(u"select * from club where "_s + QStringView(c.where).toString() +
                        u" order by ccodigo"_s),
                  QStringView(c.expected).toString())
            << QStringView(c.where).toString().toStdString();
    }
}

TEST_F(JetDialectTest, OrderGroupAndDistinctCompareAsTheEngine) {
    EXPECT_EQ(codes(u"select * from club order by cnombre, ccodigo"_s), u"06 03 04 05 02 01"_s);
    EXPECT_EQ(codes(u"select * from club order by cnombre desc,ccodigo"_s), u"01 02 05 04 03 06"_s);
    EXPECT_EQ(codes(u"select * from club where cnum > 0 order by trim(cnombre), ccodigo"_s),
              u"06 03 05 02 01"_s);
    db::Recordset groups =
        db.openRecordset(u"select cnombre, count(*) as n from club group by cnombre"_s);
    EXPECT_EQ(groups.recordCount(), 6); // "PEÑA ALAMO" and "Peña Álamo" differ
    db::Recordset distinct = db.openRecordset(u"select distinct ucase(cnombre) from club"_s);
    EXPECT_EQ(distinct.recordCount(), 6);
    db::Recordset distinctRow = db.openRecordset(u"select distinctrow * from club where cnum=12"_s);
    EXPECT_EQ(distinctRow.recordCount(), 1);
}

// Codes stored by older files may carry trailing blanks or another case; a
// join between two tables must pair them as the engine compares them, also
// when the engine builds a temporary index for the join.
TEST_F(JetDialectTest, JoinsPairCodesThatDifferOnlyInTrailingBlanksOrCase) {
    db.execute(u"create table socio (scodigo text(8), snombre text(20))"_s);
    db.execute(u"create table palo (pcodigo text(8), panilla text(10))"_s);
    const char16_t* members[] = {u"7", u"ab", u"12"};
    const char16_t* rings[][2] = {{u"7 ", u"R1"}, {u"AB  ", u"R2"}, {u"12", u"R3"}, {u"8", u"R4"}};
    for (const char16_t* m : members) {
        db.execute(u"insert into socio values (?, 'x')"_s, {QStringView(m).toString()});
    }
    for (const auto& r : rings) {
        db.execute(u"insert into palo values (?, ?)"_s,
                   {QStringView(r[0]).toString(), QStringView(r[1]).toString()});
    }
    for (const QString& sql :
         {u"select panilla from palo inner join socio on palo.pcodigo = socio.scodigo"_s,
          u"select panilla from socio, palo where socio.scodigo = palo.pcodigo"_s,
          u"select panilla from palo where pcodigo in (select scodigo from socio)"_s}) {
        db::Recordset rs = db.openRecordset(sql);
        EXPECT_EQ(rs.recordCount(), 3) << sql.toStdString();
    }
}

TEST_F(JetDialectTest, TopAndMissingBlanks) {
    EXPECT_EQ(codes(u"SELECT TOP 2 * FROM club ORDER BY cnum DESC"_s), u"03 05"_s);
    // Rows tied with the last one on the order are all kept (05 and 06 share a date).
    const struct {
        const char16_t* sql;
        db::Params params;
        const char16_t* codes; // in code order
    } ties[] = {
        {u"SELECT TOP 1 * FROM club ORDER BY cfecha DESC", {}, u"05 06"},
        {u"select top 2 * from club order by cfecha desc, ccodigo", {}, u"05 06"},
        {u"select top 1 * from club order by cfecha desc, ccodigo", {}, u"05"},
        {u"select top 3 ccodigo, cfecha + 1 as f from club where cnum > ? order by f desc",
         {5},
         u"01 05 06"},
        {u"select top 1 ccodigo, cfecha from club order by 2 desc", {}, u"05 06"},
        {u"select top 1 c.ccodigo from club c inner join club d on c.ccodigo = d.ccodigo where "
         u"c.cnum > ? order by c.cfecha desc",
         {5},
         u"05 06"},
        {u"select * from club where cnum > ? and ccodigo in (select top 1 ccodigo from club "
         u"where cnum < ? order by cfecha desc) order by ccodigo",
         {6, 100},
         u"05 06"},
    };
    for (const auto& c : ties) {
        const QString sql = QStringView(c.sql).toString();
        QStringList got = codes(sql, c.params).split(u' ');
        got.sort();
        EXPECT_EQ(got.join(u' '), QStringView(c.codes).toString()) << sql.toStdString();
    }
    EXPECT_EQ(db.execute(u"select top 1 ccodigo into ultimos from club order by cfecha desc"_s), 2);
    EXPECT_EQ(codes(u"select * from club where ccodigo = '01'order by ccodigo"_s), u"01"_s);
    EXPECT_EQ(codes(u"select * from club where ccodigo in (select top 1 ccodigo from club "
                    u"order by ccodigo desc)"_s),
              u"06"_s);
}

TEST_F(JetDialectTest, ComputedDatesStayDates) {
    const struct {
        const char16_t* expression;
        bool date;
    } cases[] = {
        {u"cfecha + 1", true},
        {u"1 + [club].cfecha", true},
        {u"(cfecha - cnum)", true},
        {u"-cnum + cfecha", true},
        {u"DateAdd('d', 1, cfecha)", true},
        {u"DateSerial(2025, 1, 16)", true},
        {u"IIf(cnum > 0, cfecha, cfecha + 1)", true},
        {u"Nz(cfecha, #1/1/2025#)", true},
        {u"cfecha - cfecha", false},
        {u"cfecha * 1", false},
        {u"cnum + 1", false},
        {u"Year(cfecha)", false},
        {u"IIf(cnum > 0, cfecha, 0)", false},
    };
    db.execute(u"create table otra (ccodigo text(4))"_s);
    db.execute(u"insert into otra values ('01')"_s);
    for (const auto& c : cases) {
        const QString e = QStringView(c.expression).toString();
        db::Recordset rs = db.openRecordset(u"select "_s + e +
                                            u" as v, cnum from club where "
                                            u"ccodigo = '01'"_s);
        EXPECT_EQ(rs[u"v"_s].typeId() == QMetaType::QDateTime, c.date) << e.toStdString();
        db::Recordset joined = db.openRecordset(
            u"select "_s + e + u" from club inner join otra on club.ccodigo = otra.ccodigo"_s);
        EXPECT_EQ(joined.value(0).typeId() == QMetaType::QDateTime, c.date) << e.toStdString();
    }
    db::Recordset rs = db.openRecordset(u"select cfecha + 1 as v from club where ccodigo = '01'"_s);
    EXPECT_EQ(rs[u"v"_s].toDateTime(), QDateTime(QDate(2025, 1, 16), QTime(0, 0)));
    db::Recordset totals =
        db.openRecordset(u"select max(cfecha), min(cfecha) as primera, max(cnum) from club"_s);
    EXPECT_EQ(totals.value(0).toDateTime().date(), QDate(2025, 3, 3));
    EXPECT_EQ(totals[u"primera"_s].toDateTime().date(), QDate(2024, 12, 31));
    EXPECT_EQ(totals.value(2).typeId() == QMetaType::QDateTime, false);
    db.execute(u"select ccodigo, max(cfecha) as ultima into fechas from club group by ccodigo"_s);
    EXPECT_EQ(db.tableDef(u"fechas"_s).field(u"ultima"_s).type, db::FieldType::Date);
}

TEST_F(JetDialectTest, TranslationOfEachDialectConstruct) {
    using db::jet::translateExpression;
    const struct {
        const char16_t* jet;
        const char16_t* sqlite;
    } cases[] = {
        {u"a & b", u"jet_concat(\"a\", \"b\") COLLATE JET"},
        {u"a & b + 1 = 'x'", u"jet_concat(\"a\", \"b\" + 1) COLLATE JET = 'x'"},
        {u"[my field] = \"it's\"", u"\"my field\" = 'it''s'"},
        {u"x = True Or y = No", u"\"x\" = -1 OR \"y\" = 0"},
        {u"t!campo Mod 3", u"\"t\".\"campo\" % 3"},
        {u"d = #12/31/2025#", u"\"d\" = 46022"},
        {u"d = #12/31/2025 18:00:00#", u"\"d\" = 46022.75"},
        {u"Val(x) = '1'", u"CAST(jet_val(\"x\") AS NUMERIC) = '1'"},
        {u"Trim(x)", u"jet_trim(\"x\") COLLATE JET"},
        {u"count(*)", u"count(*)"},
        {u"30cien >= 1.5e1 And [30cien] < 2E+3", u"\"30cien\" >= 1.5e1 AND \"30cien\" < 2E+3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translateExpression(QStringView(c.jet)), QStringView(c.sqlite).toString())
            << QStringView(c.jet).toString().toStdString();
    }
    EXPECT_DB_ERROR(translateExpression(u"a = 'open"), Error::SyntaxError);
    EXPECT_DB_ERROR(translateExpression(u"a = #99/99/2025#"), Error::SyntaxError);
    EXPECT_DB_ERROR(db.openRecordset(u"select * from club where ((a = 1)"_s), Error::SyntaxError);
}

} // namespace
