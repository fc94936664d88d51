/*
 * Checks the list of a member's pigeons in a race and the actions on its lines. palsoc reads the
 * coldeta rows for a ContextoLista and returns them sorted, with cells formatted for display;
 * buscarAnilla and entradaDeLinea then work on that list without the database, while hayFilas and
 * borrarPaloma go to the table by race, member and ring. SetUp seeds the same rows before each
 * test, so a deletion does not affect the others.
 */
#include "races/entry/PalomasSocio.h"
#include "races/entry/AccionesLista.h"
#include "tests/races/flight/CarreraFixture.h"

#include "core/ProgramState.h"

using namespace Qt::StringLiterals;
using entrada::ContextoLista;
using entrada::Orden;

namespace {

// Holds four rows of member 100, inserted out of order, so a list that is merely in insertion
// order fails both sort checks.
class ListaSocio : public CarreraTest {
protected:
    void SetUp() override {
        // The override hides the base version, which must run first because the lines below
        // already use the database.
        CarreraTest::SetUp();
        entrada::prepararIndices(pal());
        const struct {
            const char *ord, *anilla, *hora, *cesta;
            double vel;
        } filas[] = {
            {"2", "21-5", "093042", "", 1200.5},
            {"10", "21-7", "09:31:00", "3", 1300},
            {"1", "21-9", "", " ", 0},
            {"10", "21-6", "09:35:00", "1", 1100},
        };
        // The designation columns get four different letters, so a cell shows which column it was
        // read from.
        for (const auto& f : filas) {
            fila({{u"socio"_s, u"100"_s},
                  {u"Ord"_s, QString::fromUtf8(f.ord)},
                  {u"anilla"_s, QString::fromUtf8(f.anilla)},
                  {u"comprobacion"_s, QString::fromUtf8(f.hora)},
                  {u"cesta"_s, QString::fromUtf8(f.cesta)},
                  {u"velocidad"_s, f.vel},
                  {u"tireal"_s, 120.5},
                  {u"desid"_s, u"D"_s},
                  {u"desigc"_s, u"C"_s},
                  {u"macom"_s, u"X"_s},
                  {u"Norva"_s, u"Y"_s}});
        }
        // A row of another member in the same race; it must not be listed, found or deleted for
        // member 100.
        fila({{u"socio"_s, u"200"_s}, {u"Ord"_s, u"1"_s}, {u"anilla"_s, u"21-1"_s}});
    }
    // The race code comes with blanks around it, and palsoc must still find the rows.
    ContextoLista ctx(Orden orden = Orden::Introduccion, const QString& clase = u"Nacional"_s,
                      const QString& comunidad = u"Otra"_s) {
        return {u" C1 "_s, u"100"_s, clase, comunidad, orden};
    }
    QStringList columna(const QList<entrada::LineaPaloma>& ls, int c) {
        QStringList r;
        for (const auto& l : ls) {
            r << l.celdas[static_cast<size_t>(c)];
        }
        return r;
    }
};

TEST_F(ListaSocio, ListsTheMembersRowsInEntryOrOrderOfArrival) {
    auto ls = entrada::palsoc(state(), ctx());
    // The order is sorted as text, so 10 comes before 2. The two rows with 10 are then sorted by
    // ring, 21-6 before 21-7, although inserted the other way round.
    EXPECT_EQ(columna(ls, 0), (QStringList{u"1"_s, u"10"_s, u"10"_s, u"2"_s}));
    EXPECT_EQ(columna(ls, 2), (QStringList{u"21-9"_s, u"21-6"_s, u"21-7"_s, u"21-5"_s}));
    EXPECT_EQ(ls[0].tag, u"1"_s);
    EXPECT_EQ(ls.size(), 4);

    ls = entrada::palsoc(state(), ctx(Orden::Llegada));
    // Arrival order means speed descending: 1300, 1200.5, 1100, 0. Sorting by time would put 21-5
    // (09:30:42) ahead of 21-7 (09:31:00).
    EXPECT_EQ(columna(ls, 2), (QStringList{u"21-7"_s, u"21-5"_s, u"21-6"_s, u"21-9"_s}));
    // Basket, time and number cells.
    EXPECT_EQ(columna(ls, 4), (QStringList{u"3"_s, u"0"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(columna(ls, 5),
              (QStringList{u"09:31:00"_s, u"09:30:42"_s, u"09:35:00"_s, u"  :  :  "_s}));
    // tireal has two decimals and the speed four, both with a decimal comma.
    EXPECT_EQ(ls[1].celdas[10], u"120,50"_s);
    EXPECT_EQ(ls[1].celdas[11], u"1200,5000"_s);
}

// Cell 7 takes desigc only for a regional race in Brezalia and desid for the other regional and
// national ones. It is blank for Federativo and Social; cells 8 and 9 are filled just for Social.
TEST_F(ListaSocio, DesignationColumnsFollowRegionAndRaceKind) {
    struct {
        QString clase, comunidad, n, s;
    } const casos[] = {
        {u"Nacional"_s, u"Brezalia"_s, u"D"_s, u""_s},
        {u"Regional"_s, u"Brezalia"_s, u"C"_s, u""_s},
        {u"Regional"_s, u"Otra"_s, u"D"_s, u""_s},
        {u"Nacional"_s, u"Otra"_s, u"D"_s, u""_s},
        {u"Federativo"_s, u"Brezalia"_s, u""_s, u""_s},
        {u"Social"_s, u"Otra"_s, u""_s, u"X"_s},
    };
    for (const auto& c : casos) {
        const auto ls = entrada::palsoc(state(), ctx(Orden::Introduccion, c.clase, c.comunidad));
        // One line is enough, since the seeded rows of the member share the same designation
        // letters.
        EXPECT_EQ(ls[0].celdas[7], c.n) << c.clase.toStdString();
        EXPECT_EQ(ls[0].celdas[8], c.s) << c.clase.toStdString();
        EXPECT_EQ(ls[0].celdas[9], c.s.isEmpty() ? u""_s : u"Y"_s);
    }
}

// Looks the indexes up by name in the SQLite catalogue, so renaming one in prepararIndices breaks
// this test.
TEST_F(ListaSocio, LookupsByRaceAndMemberOrRingUseAnIndex) {
    db::Recordset plan = pal().openRecordset(
        u"select name from sqlite_master where type = 'index' and tbl_name = 'coldeta'"_s);
    QStringList nombres;
    for (; !plan.eof(); plan.moveNext()) {
        nombres << plan.text(u"name"_s);
    }
    EXPECT_TRUE(nombres.contains(u"tirsel_coldeta_codigo_socio"_s))
        << nombres.join(u',').toStdString();
    EXPECT_TRUE(nombres.contains(u"tirsel_coldeta_codigo_anilla"_s));
}

TEST_F(ListaSocio, DeleteRemovesOnlyTheRowOfRaceMemberAndRing) {
    auto b = entrada::borrarPaloma(pal(), u"C1"_s, u"100"_s, u"21-5"_s);
    // borrada tells whether a row went, and error is separate: finding nothing to delete is not
    // reported as deleted.
    EXPECT_TRUE(b.borrada);
    EXPECT_TRUE(b.error.isEmpty());
    // Gone already, or another member's ring: nothing deleted, the line stays.
    EXPECT_FALSE(entrada::borrarPaloma(pal(), u"C1"_s, u"100"_s, u"21-5"_s).borrada);
    EXPECT_FALSE(entrada::borrarPaloma(pal(), u"C1"_s, u"100"_s, u"21-1"_s).borrada);
    EXPECT_EQ(entrada::palsoc(state(), ctx()).size(), 3);
    EXPECT_EQ(deAnilla(u"21-1"_s, u"socio"_s).toString(), u"200"_s);
}

// buscarAnilla returns a position in the list it is given, here in arrival order, or -1. The ring
// must match whole: 21-66 does not find 21-6.
TEST_F(ListaSocio, SearchAndModifyFindTheirLines) {
    const auto ls = entrada::palsoc(state(), ctx(Orden::Llegada));
    EXPECT_EQ(entrada::buscarAnilla(ls, u"21-6"_s), 2);
    EXPECT_EQ(entrada::buscarAnilla(ls, u"21-66"_s), -1);
    // Without a ring the question is whether the member has any row in the race; with one, that
    // ring must be the member's own.
    EXPECT_TRUE(entrada::hayFilas(pal(), u"C1"_s, u"100"_s));
    EXPECT_TRUE(entrada::hayFilas(pal(), u"C1"_s, u"100"_s, u"21-6"_s));
    EXPECT_FALSE(entrada::hayFilas(pal(), u"C1"_s, u"100"_s, u"21-1"_s));
    EXPECT_FALSE(entrada::hayFilas(pal(), u"C1"_s, u"300"_s));
    // Turns the displayed cells back into an entry line, so the time and speed come in display
    // form, not as stored.
    const auto e = entrada::entradaDeLinea(ls[1]);
    EXPECT_EQ(e.orden, u"2"_s);
    EXPECT_EQ(e.anilla, u"21-5"_s);
    EXPECT_EQ(e.hora, u"09:30:42"_s);
    EXPECT_EQ(e.velocidad, u"1200,5000"_s);
}

} // namespace
