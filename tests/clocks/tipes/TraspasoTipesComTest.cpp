/*
 * Checks the transfer to TipesCom without its window, from the pure rules to the database. The
 * first tests cover finding the fancier, making the ring key and planning the rows, with plain
 * lists as input. The rest open a real file with abrirTipesCom(), read its fanciers and keys, and
 * add rows with anadir(). Together they follow the path of a pigeon: its owner's licence gives the
 * fancier id, its ring gives the key, and a key the fancier lacks gives a row.
 */
#include "clocks/tipes/TraspasoTipesCom.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "tests/clocks/tipes/TraspasoFixture.h"

#include <QFile>

using namespace Qt::StringLiterals;
using relojes::PalomaTraspaso;

namespace {

// Licences are compared by value: "007", "7" and "07" are all 7, and 21 wins because it stands
// ahead of 22. The id is read as a number too, blanks dropped. "abc" has the value 0, which is why
// a licence of value 0 has to be turned away before the search; otherwise "XYZ" would become
// fancier 23.
TEST(TraspasoTipesCom, TheFancierIsTheFirstInIdOrderWithTheLicenceValue) {
    const QList<vendor::ColombofiloTipesCom> z{
        {u" 21 "_s, u"7"_s}, {u"22"_s, u"07"_s}, {u"23"_s, u"abc"_s}, {u"24"_s, u"8"_s}};
    EXPECT_EQ(relojes::colombofiloTipesCom(z, u"007"_s), 21);
    EXPECT_EQ(relojes::colombofiloTipesCom(z, u" 8 "_s), 24);
    EXPECT_EQ(relojes::colombofiloTipesCom(z, u"9"_s), std::nullopt);
    // A licence of value 0 is no fancier's, though a Znr reads as 0 too.
    EXPECT_EQ(relojes::colombofiloTipesCom(z, u"XYZ"_s), std::nullopt);
    EXPECT_EQ(relojes::colombofiloTipesCom(z, u""_s), std::nullopt);
    EXPECT_EQ(relojes::colombofiloTipesCom({}, u"7"_s), std::nullopt);
}

// Two characters of year and ten places for the number, filled with blanks on the left: 345 takes
// seven blanks. Ten digits fill the key exactly, and eleven give an empty key, which the plan
// takes as a refusal.
TEST(TraspasoTipesCom, TheRingKeyEndsTheNumberAtTheTwelfthCharacter) {
    EXPECT_EQ(relojes::claveTipesCom(u"09-345"_s), u"09       345"_s);
    EXPECT_EQ(relojes::claveTipesCom(u"85-1234567"_s), u"85   1234567"_s);
    EXPECT_EQ(relojes::claveTipesCom(u"85-1234567890"_s), u"851234567890"_s);
    EXPECT_EQ(relojes::claveTipesCom(u"85-12345678901"_s), QString());
}

// The rows for the pigeons the fancier lacks; a ring that cannot be a key
// stops them all.
TEST(TraspasoTipesCom, ThePlanAddsWhatTheFancierLacksOnce) {
    // Ring 345 belongs to fancier 7 and 346 to fancier 8. Planning for 7, the first is skipped and
    // the second still added, because a key counts only together with its fancier.
    const QList<vendor::ClaveTipesCom> claves{{u"7"_s, u"09       345"_s},
                                              {u"8"_s, u"09       346"_s}};
    const QList<PalomaTraspaso> palomas{{u"09-345"_s, u"ESP"_s, u"Hembra"_s},
                                        {u"09-346"_s, u"ESP"_s, u"HEMBRA"_s},
                                        {u"09-347"_s, u"POR"_s, u"MACHO"_s},
                                        {u"10-1"_s, u""_s, u""_s},
                                        {u"10-1"_s, u""_s, u"Hembra"_s}};
    const relojes::PlanTipesCom plan = relojes::planTipesCom(7, claves, palomas);
    EXPECT_TRUE(plan.rechazo.isEmpty());
    QStringList filas;
    for (const vendor::PalomaTipesCom& f : plan.filas) {
        filas << u"%1|%2|%3|%4|%5"_s.arg(f.zuechterid)
                     .arg(f.land)
                     .arg(f.jahrgang)
                     .arg(f.verbandint, f.geschlecht);
    }
    // The repeated 10-1 gives one row, taken from its first appearance, whose empty sex comes out
    // as m. An empty country stays empty, and the others are cut to two letters.
    EXPECT_EQ(filas, (QStringList{u"7|ES|9|09       346|h"_s, u"7|PO|9|09       347|m"_s,
                                  u"7||10|10         1|m"_s}));
    EXPECT_TRUE(relojes::planTipesCom(7, claves, {palomas[0]}).filas.isEmpty());

    // The first ring alone would give a row. The second has eleven digits, so the plan comes back
    // without rows and with a refusal that names the ring.
    const relojes::PlanTipesCom no =
        relojes::planTipesCom(7, claves, {palomas[1], {u"85-12345678901"_s, u"ESP"_s, u"Macho"_s}});
    EXPECT_TRUE(no.filas.isEmpty());
    EXPECT_TRUE(no.rechazo.contains(u"85-12345678901"_s)) << no.rechazo.toStdString();
}

class BaseTipesComPropia : public TraspasoTest {
protected:
    QString ruta() const { return programFolder() + u"/Stamm.mdb"_s; }
    // Reads whole rows, so a fixed field with a wrong value shows up as well. The fields come in
    // the order of baseTipesCom()'s table.
    QStringList tauben() {
        QStringList r;
        db::Database b = db::Database::open(ruta());
        db::Reader t = b.read(u"select * from Tauben order by rowid"_s);
        while (t.next()) {
            QStringList v;
            for (int i = 0; i < t.fieldCount(); ++i) {
                v << t.text(i);
            }
            r << v.join(u'|');
        }
        return r;
    }
};

// Our stand-in of the TipesCom database takes the rows whole, every field
// the program fixes set, or none of them.
TEST_F(BaseTipesComPropia, RowsGoInWholeOrNotAtAll) {
    baseTipesCom(ruta(), {{u"3"_s, u"9"_s}, {u"2"_s, u"7"_s}});
    // The blanks around the path must be dropped before the file is opened.
    auto base = relojes::abrirTipesCom(state().files(), u" "_s + ruta() + u" "_s);
    EXPECT_TRUE(base->escribible());
    const QList<vendor::ColombofiloTipesCom> z = base->colombofilos();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].id, u"2"_s) << "in id order";
    base->anadir({{2, u"ES"_s, 9, u"09       345"_s, u"h"_s}});
    // Five fields come from the row given; the other eight are set by anadir(). The read uses
    // another connection while base is still open, so the row was already committed when anadir()
    // returned.
    EXPECT_EQ(tauben(), QStringList{u"2|ES|9|0|0|09       345|h|FFFFFFFFFF| |az|-1|00:00:00|0"_s});
    const QList<vendor::ClaveTipesCom> c = base->claves();
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].verbandint, u"09       345"_s);

    testenv::otraCopia(ruta(), "create trigger roto before insert on Tauben "
                               "when substr(new.verbandint, 10) = '347' begin "
                               "select raise(abort, 'roto'); end");
    // 346 is accepted and then 347 raises the error. The count of 1 below is the row from before,
    // so both rows were undone together.
    EXPECT_THROW(base->anadir({{2, u"ES"_s, 9, u"09       346"_s, u"h"_s},
                               {2, u"ES"_s, 9, u"09       347"_s, u"h"_s}}),
                 db::Error);
    EXPECT_EQ(tauben().size(), 1);
}

TEST_F(BaseTipesComPropia, ADatabaseThatIsNotThereIsNamed) {
    // The error has to carry the file's name, with or without a folder after the drive.
    for (const QString& r : {u"C:\\Stamm.mdb"_s, u"E:Stamm.mdb"_s}) {
        try {
            relojes::abrirTipesCom(state().files(), r);
            FAIL() << "opened";
        } catch (const db::Error& e) {
            EXPECT_TRUE(db::errorText(e).contains(u"Stamm.mdb"_s))
                << db::errorText(e).toStdString();
        }
    }
}

// The TipesCom program's own Access file is only read here: it is refused
// for writing before anything is asked.
TEST_F(BaseTipesComPropia, AnAccessFileIsOnlyRead) {
    const QString compartidos = testenv::sharedTestData();
    if (compartidos.isEmpty()) {
        GTEST_SKIP() << "shared test data folder (../shared/testdata) is absent";
    }
    // Copied to the path the fixture uses, so the shared file is never opened by the code under
    // test.
    ASSERT_TRUE(QFile::copy(compartidos + u"/access/nwind.mdb"_s, ruta()));
    auto base = relojes::abrirTipesCom(state().files(), ruta());
    EXPECT_FALSE(base->escribible());
    // The message is made from the configured text alone, trimmed; no file has to exist at that
    // path.
    EXPECT_EQ(relojes::soloLecturaTipesCom(u" C:\\Tipes\\Stamm.mdb"_s),
              u"La base de datos C:\\Tipes\\Stamm.mdb de TipesCom solo se puede leer desde este "
              u"programa"_s);
}

} // namespace
