/*
 * Checks how race totals are recounted from the club rows in palclub and the pigeon rows in
 * coldeta. The overload taking a database returns the number of races recounted and throws on
 * failure; the one taking the program state shows the failure as a message and returns false. Both
 * must store the totals of the whole season or of no race.
 */
#include "races/racelist/TotalesConcurso.h"
#include "platform/db/Error.h"
#include "races/racelist/FilasConcurso.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;

namespace {

class TotalesConcurso : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // Totals start at 9, a value the recount gives in neither test, so a 9 read later means that
    // the row was not rewritten.
    void concurso(const QVariant& codigo) {
        pal().execute(u"insert into concurso (cocodigo, copalomas, consocios, coclubreales, "
                      u"copalreales) values (?, 9, 9, 9, 9)"_s,
                      {codigo});
    }
    void club(const QString& codigo, const QString& club, const QVariant& socios,
              const QVariant& palomas) {
        pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma) "
                      u"values (?, ?, ?, ?)"_s,
                      {codigo, club, socios, palomas});
    }
    void paloma(const QString& codigo, const QString& dia = {}) {
        pal().execute(u"insert into coldeta (codigo, anilla, dia) values (?, 'x', ?)"_s,
                      {codigo, dia});
    }
    // Returns members, pigeons, club rows and pigeon rows, in that order; the expected lists below
    // follow it.
    QVariantList fila(const QString& codigo) {
        auto rs = pal().openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        return {rs.value(u"consocios"_s), rs.value(u"copalomas"_s), rs.value(u"coclubreales"_s),
                rs.value(u"copalreales"_s)};
    }
};

TEST_F(TotalesConcurso, RecountStoresTheRuleForEveryRace) {
    concurso(u"1"_s);
    club(u"1"_s, u"0001"_s, 2, 10);
    club(u"1"_s, u"0002"_s, 3, 15);
    paloma(u"1"_s, u"1"_s);
    paloma(u"1"_s);      // not arrived: counts the same
    concurso(u"ab12"_s); // club rows in capitals, pigeon rows in lower case
    club(u"AB12"_s, u"0001"_s, 1, 4);
    paloma(u"ab12"_s);
    concurso(u"2"_s); // pigeons but no clubs
    paloma(u"2"_s);
    paloma(u"2"_s);
    paloma(u"2"_s);
    concurso(u"3"_s); // a Null pigeon count makes that total Null
    club(u"3"_s, u"0001"_s, 1, 5);
    club(u"3"_s, u"0002"_s, 1, QVariant());
    club(u"3"_s, u"0003"_s, 1, 5);
    concurso(u"12"_s);    // shares no rows with 1 or 123
    concurso(QVariant()); // no code: gets no other race's totals
    club(u"123"_s, u"0001"_s, 7, 7);

    // Six counts the races, including the one without a code. The club row of "123" has no race
    // and adds nothing.
    EXPECT_EQ(listaconcursos::recontarConcursos(pal()), 6);
    // Members 2 + 3, pigeons 10 + 15, two club rows and two pigeon rows.
    EXPECT_EQ(fila(u"1"_s), (QVariantList{5, 25, 2, 2}));
    EXPECT_EQ(fila(u"AB12"_s), (QVariantList{1, 4, 1, 1}));
    // Pigeon rows are counted even where no club row exists.
    EXPECT_EQ(fila(u"2"_s), (QVariantList{0, 0, 0, 3}));
    const auto nulo = fila(u"3"_s);
    // Null affects the pigeon total alone: the three members and three club rows are still
    // counted.
    EXPECT_EQ(nulo[0], QVariant(3));
    EXPECT_TRUE(nulo[1].isNull());
    EXPECT_EQ(nulo[2], QVariant(3));
    EXPECT_EQ(fila(u"12"_s), (QVariantList{0, 0, 0, 0}));
    // Needs its own query, because `cocodigo = ?` in fila() does not match a Null code.
    auto sinCodigo = pal().openRecordset(u"select * from concurso where cocodigo is null"_s);
    EXPECT_EQ(sinCodigo.value(u"copalomas"_s), QVariant(0));
    EXPECT_EQ(sinCodigo.value(u"copalreales"_s), QVariant(0));
}

TEST_F(TotalesConcurso, RecountIsWholeOrNothingAndAFailureIsShown) {
    for (const char16_t* c : {u"1", u"2", u"3"}) {
        concurso(QString::fromUtf16(c));
        club(QString::fromUtf16(c), u"0001"_s, 1, 1);
    }
    testenv::otraCopia(pal().path(), "create trigger bloqueo before update on concurso "
                                     "when new.cocodigo = '2' begin "
                                     "select raise(abort, 'fila bloqueada'); end");
    EXPECT_THROW(listaconcursos::recontarConcursos(pal()), db::Error);
    // Each race has one club row with 1 member and 1 pigeon, so a recount that got through would
    // have left ones here instead of nines.
    EXPECT_EQ(fila(u"1"_s), (QVariantList{9, 9, 9, 9}));
    EXPECT_EQ(fila(u"3"_s), (QVariantList{9, 9, 9, 9}));

    dialogs()
        .expectMessage(u"No se han podido guardar los totales de los Concursos: fila bloqueada"_s)
        .icon(ui::Icon::Critical);
    EXPECT_FALSE(listaconcursos::recontarConcursos(state()));
    EXPECT_EQ(fila(u"1"_s), (QVariantList{9, 9, 9, 9}));
}

} // namespace
