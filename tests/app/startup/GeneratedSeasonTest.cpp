// The generated installation the benchmarks run on: its small preset holds
// every kind of row the race passes meet, and the start-up loads it.

#include "app/Activacion.h"
#include "app/schema/Catalogue.h"
#include "bench/season/SeasonGenerator.h"
#include "core/ProgramState.h"
#include "tests/app/startup/StartupFixture.h"

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

// Writes a generated installation to a folder and reads its rows back through connections of its
// own.
class GeneratedSeason : public StartupTest {
protected:
    // The checks are EXPECT and not ASSERT because ASSERT can only be used in a function that
    // returns void. After a failure the test goes on with whatever the summary holds.
    seasongen::Summary generate(const QString& folder, quint32 seed = 2026) {
        seasongen::Options options;
        EXPECT_TRUE(seasongen::presetSizes(u"small"_s, options.sizes));
        options.seed = seed;
        seasongen::Summary summary;
        QString error;
        EXPECT_TRUE(seasongen::generateInstallation(
            folder, schema::catalogueFolder(testenv::sourceDir()), options, summary, error))
            << error.toStdString();
        return summary;
    }
    // The text is placed after "from", so it may carry aliases, joins and a where clause: "coldeta
    // where codigo = ?" becomes "select count(*) as n from coldeta where codigo = ?", with params
    // filling the marks.
    static qint64 count(db::Database& db, const QString& sql, const db::Params& params = {}) {
        return qint64(
            db.openRecordset(u"select count(*) as n from "_s + sql, params).number(u"n"_s));
    }
    static QString dump(const QString& path) {
        db::Database db = db::Database::open(path);
        QString all;
        db::Recordset rs = db.openRecordset(u"select * from coldeta"_s);
        for (; !rs.eof(); rs.moveNext()) {
            for (int c = 0; c < rs.fieldCount(); ++c) {
                // The bar after each value keeps neighbours apart: "1" and "23" give "1|23|",
                // while "12" and "3" give "12|3|". Without it both would read "123".
                all += rs.value(c).toString() + u'|';
            }
        }
        return all;
    }
};

TEST_F(GeneratedSeason, SmallPresetHoldsWhatTheRacePassesMeet) {
    const seasongen::Summary s = generate(programFolder());
    EXPECT_EQ(s.clubs, 3);
    EXPECT_EQ(s.members, 40);
    EXPECT_EQ(s.pigeons, 400);
    EXPECT_EQ(s.races, 4);
    db::Database db = db::Database::open(s.seasonFile);
    EXPECT_EQ(count(db, u"coldeta"_s), s.raceRows);
    EXPECT_EQ(count(db, u"coldeta where codigo = ?"_s, {s.largestRaceCode}), 300);
    // Each entry is a label and a condition that at least one row must meet. A time such as
    // 00:00:00 has 8 characters, so a length of 11 means a decimal mark and two more digits. In
    // the tie, a.anilla < b.anilla keeps a row from being paired with itself.
    const struct {
        const char* what;
        QString where;
    } present[] = {
        {"normal club", u"club where ntipo = 'Normal'"_s},
        {"one-loft venue", u"club where ntipo = 'Colombodromo'"_s},
        {"numeric licence", u"socios where slicencia = '10000'"_s},
        {"letter licence", u"socios where slicencia = 'A2'"_s},
        {"letter licence with a dash", u"socios where slicencia = 'A-3'"_s},
        {"tandem pair", u"socios a, socios b where a.standen = 'Si' and a.liccon2 = b.slicencia "
                        u"and b.liccon2 = a.slicencia and a.slitanden = b.slitanden"_s},
        {"ring with leading zeros", u"paloma where mid(panilla, 4, 1) = '0'"_s},
        {"national race", u"concurso where conasofe = 'N'"_s},
        {"race of three days", u"concurso where codias = 3"_s},
        {"arrival on day 2", u"coldeta where dia = '2' and velocidad > 0"_s},
        {"seconds with decimals", u"coldeta where len(comprobacion) = 11"_s},
        {"tie", u"coldeta a, coldeta b where a.codigo = b.codigo and a.anilla < b.anilla and "
                u"a.velocidad = b.velocidad and a.velocidad > 0"_s},
        {"not clocked, empty", u"coldeta where comprobacion = ''"_s},
        {"not clocked, blank", u"coldeta where comprobacion = ' '"_s},
        {"not clocked, zeros", u"coldeta where comprobacion = '00:00:00'"_s},
        {"not clocked, blank time", u"coldeta where comprobacion = '  :  :  '"_s},
        {"second clock", u"coldeta where nreloj = '2' and desviacion2 <> 0"_s},
        {"clock read by the machine", u"coldeta where lectura = 'E'"_s},
        {"club without conditions", u"coldeta c where not exists (select * from palclub p where "
                                    u"p.pcccodigo = c.codigo and p.pcclub = c.club)"_s},
        {"championship counts", u"camptos where nv = '10'"_s},
    };
    for (const auto& p : present) {
        EXPECT_GT(count(db, p.where), 0) << p.what;
    }
    // A pigeon home in the night, clocked before the morning window opens
    // (half an hour before sunrise).
    int night = 0;
    db::Recordset rs = db.openRecordset(
        u"select comprobacion, coamanecer from coldeta, concurso where codigo = cocodigo and dia "
        u"= '2' and velocidad > 0"_s);
    // Minutes since midnight, seconds dropped: "06:45" gives 6 * 60 + 45 = 405.
    auto minutes = [](const QString& t) { return t.left(2).toInt() * 60 + t.mid(3, 2).toInt(); };
    for (; !rs.eof(); rs.moveNext()) {
        // Adds 1 for a true comparison. With sunrise at 07:00 the limit is 420 - 30 = 390, so an
        // arrival at 06:25 (385) counts and one at 06:30 (390) does not.
        night += minutes(rs.text(u"comprobacion"_s)) < minutes(rs.text(u"coamanecer"_s)) - 30;
    }
    EXPECT_GT(night, 0);
    // Race totals as the recount leaves them, but for the club without conditions.
    EXPECT_EQ(count(db, u"concurso r where copalomas <> (select sum(pcpaloma) from palclub where "
                        u"pcccodigo = r.cocodigo) or copalreales <> (select count(*) from coldeta "
                        u"where codigo = r.cocodigo)"_s),
              0);
    // Zero is allowed and marks a pigeon without a speed; any other speed must lie from 890 to
    // 1810, both included.
    EXPECT_EQ(count(db, u"coldeta where velocidad < 0 or (velocidad > 0 and (velocidad < 890 or "
                        u"velocidad > 1810))"_s),
              0);
}

TEST_F(GeneratedSeason, SameSeedSameRowsAnotherSeedOthers) {
    // a and b use the default seed in separate folders, so equal rows cannot come from one file
    // read twice. The run with seed 7 guards against a generator that ignores its seed.
    const QString a = generate(programFolder() + u"/a"_s).seasonFile;
    const QString b = generate(programFolder() + u"/b"_s).seasonFile;
    const QString c = generate(programFolder() + u"/c"_s, 7).seasonFile;
    EXPECT_EQ(dump(a), dump(b));
    EXPECT_NE(dump(a), dump(c));
}

TEST_F(GeneratedSeason, StartUpLoadsTheGeneratedSeason) {
    // Generated straight into the program folder, where the start-up looks for its databases.
    const seasongen::Summary s = generate(programFolder());
    app::Activacion activacion(state(), marco, {});
    ASSERT_TRUE(activacion.ejecutar());
    EXPECT_TRUE(dialogs().records().isEmpty()); // configuration complete, season present
    EXPECT_EQ(state().AnoTrabajo, u"26"_s);
    // The race rows survive the load because the season has races; the load sequence empties
    // coldeta and Palclub when there are none. The counts for races, members, pigeons and clubs
    // are those the small preset is checked for above.
    EXPECT_EQ(state().rsColdeta.recordCount(), s.raceRows);
    EXPECT_EQ(state().rsConcurso.recordCount(), 4);
    EXPECT_EQ(state().rsSocios.recordCount(), 40);
    EXPECT_EQ(state().rsPaloma.recordCount(), 400);
    EXPECT_EQ(state().rsClub.recordCount(), 3);
    EXPECT_EQ(state().rsPalclub.recordCount(), s.palclub);
}

} // namespace
