/*
 * Exercises the race list from its layout to its rows. The layout depends on a federation flag and
 * a region name, and typed dates are brought to one search form. llenarConcursos() joins the races
 * in concurso with their club rows in palclub, returns text cells in code or date order and,
 * unless told not to, writes the counted totals back to concurso. The fixture tests therefore look
 * at both results: the returned cells, and the race rows read again afterwards. Several cells are
 * formatted differently in the two orders, so an expected text belongs to one order.
 */
#include "races/racelist/FilasConcurso.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;

namespace {

using listaconcursos::Juego;

TEST(ColumnasConcurso, SetByInstallationKindAndRegion) {
    // Each case pairs an installation kind and region with the layout it must get. The flag
    // matters for Kordia (twelve columns with it, eleven without) but not for Brezalia. The region
    // is compared with regard to letter case: "brezalia" falls to the same layout as an unknown
    // region. Dalmira Alta has the eleven-column width of 11040 but a narrower panel, 11055
    // against 11095.
    struct Caso {
        bool federacion;
        const char16_t* comunidad;
        Juego juego;
        int columnas;
        double lista, panel;
    } casos[] = {
        {true, u"Kordia", Juego::B, 12, 11800, 11895},
        {false, u"Kordia", Juego::D, 11, 11040, 11095},
        {true, u"Brezalia", Juego::A, 12, 11800, 11895},
        {false, u"Brezalia", Juego::A, 12, 11800, 11895},
        {false, u"brezalia", Juego::D, 11, 11040, 11095},
        {true, u"Dalmira Alta", Juego::C, 11, 11040, 11055},
        {true, u"Brevanda", Juego::D, 11, 11040, 11095},
        {false, u"Ustrava", Juego::D, 11, 11040, 11095},
        {true, u"Otra", Juego::D, 11, 11040, 11095},
    };
    for (const auto& c : casos) {
        const auto d = listaconcursos::disposicion(c.federacion, QString::fromUtf16(c.comunidad));
        SCOPED_TRACE(QString::fromUtf16(c.comunidad).toStdString());
        EXPECT_EQ(d.juego, c.juego);
        EXPECT_EQ(d.columnas.size(), c.columnas);
        EXPECT_EQ(d.anchoLista, c.lista);
        EXPECT_EQ(d.anchoPanel, c.panel);
    }
    // Index 11 exists just in the twelve-column layouts, so this lookup depends on Kordia being
    // asked for with the federation flag set.
    const auto b = listaconcursos::disposicion(true, u"Kordia"_s);
    EXPECT_EQ(b.columnas[11].titulo, u"Edit"_s);
    EXPECT_EQ(b.columnas[11].alineacion, Qt::AlignHCenter);
    EXPECT_EQ(listaconcursos::disposicion(false, u"Ustrava"_s).columnas[10].ancho, 500.0316);
}

TEST(ColumnasConcurso, DatePatternsAllSearchTheSameDay) {
    // Four digits of year are cut to two, missing slashes are put in and outer blanks are dropped,
    // so each spelling ends as dd/mm/yy.
    for (const char16_t* p : {u"07/05/2026", u"07/05/26", u"07052026", u"070526", u" 070526 "}) {
        EXPECT_EQ(listaconcursos::textoBusquedaFecha(QString::fromUtf16(p)), u"07/05/26"_s);
    }
    // Single-digit parts, a date without a year, other separators and empty text give no search
    // text. QString() compares equal to an empty string, so this does not tell a null result from
    // an empty one.
    for (const char16_t* p : {u"7/5/26", u"0705", u"07-05-2026x", u""}) {
        EXPECT_EQ(listaconcursos::textoBusquedaFecha(QString::fromUtf16(p)), QString());
    }
}

class FilasConcurso : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // `resto` replaces the six values after the date as a block, in the column order of the
    // statement. A shorter list would leave some of the eight placeholders without a value.
    void concurso(const QString& codigo, const QString& fecha, const QVariantList& resto = {}) {
        QVariantList v{codigo, fecha};
        v << (resto.isEmpty() ? QVariantList{1234.5, QVariant(), u""_s, u"Nn"_s, 90, QVariant()}
                              : resto);
        pal().execute(u"insert into concurso (cocodigo, cofecha, coordenada, coabcisa, cohuso, "
                      u"conombre, cociento, coef) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      v);
    }
    // The club number is fixed, so two calls for one race make two rows of the same club. The
    // totals expected below count rows, not distinct club numbers. The counts are variants so that
    // a test can store Null.
    void club(const QString& codigo, const QVariant& socios, const QVariant& palomas) {
        pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma) "
                      u"values (?, '0001', ?, ?)"_s,
                      {codigo, socios, palomas});
    }
    // Sets the region and leaves the other settings at their defaults, with which the list shows
    // plane coordinates and stores its totals. Tests change `federacion`, `utm` or `guardar` on
    // the returned copy.
    listaconcursos::Contexto ctx(const QString& comunidad = u"Ustrava"_s) {
        listaconcursos::Contexto c;
        c.comunidad = comunidad;
        return c;
    }
};

TEST_F(FilasConcurso, CodeOrderIsTextOrderAndCodesAreListedInCapitalsWithTheirClubsCounted) {
    concurso(u"9"_s, u"2026-05-02"_s);
    concurso(u"10"_s, u"2026-05-01"_s);
    concurso(u"A1"_s, u"2026-05-03"_s);
    concurso(u"ab12"_s, u"2026-05-04"_s);
    // Both spellings belong to race "ab12": 30 + 5 pigeons and 2 + 1 members must come out as one
    // total of 35 and 3.
    club(u"AB12"_s, 2, 30);
    club(u"ab12"_s, 1, 5);
    auto f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, ctx());
    QStringList claves;
    for (const auto& fila : f) {
        claves << fila.clave;
    }
    // As text "10" sorts before "9", because '1' is lower than '9'. The stored "ab12" is listed as
    // "AB12".
    EXPECT_EQ(claves, (QStringList{u"10"_s, u"9"_s, u"A1"_s, u"AB12"_s}));
    EXPECT_EQ(f[3].columnas[8], u"35"_s);
    EXPECT_EQ(f[3].columnas[9], u"  3"_s);
    // A race without club rows: zeros, the members right-aligned in three places.
    EXPECT_EQ(f[0].columnas[8], u"0"_s);
    EXPECT_EQ(f[0].columnas[9], u"  0"_s);
    EXPECT_EQ(f[0].columnas.size(), 11);
    EXPECT_EQ(f[0].columnas[2], u"01/05/26"_s);
    // In code order the northing has two decimals and no padding; the date order below shows the
    // same 1234.5 another way.
    EXPECT_EQ(f[0].columnas[5], u"1234,50"_s);
    EXPECT_EQ(f[0].columnas[6], u"0"_s);  // Null easting
    EXPECT_EQ(f[0].columnas[7], u"00"_s); // empty zone
    EXPECT_EQ(f[0].columnas[10], u"90"_s);
    // Filling the list also stored the totals in the race row: the same 35 and 3, plus the two
    // club rows counted.
    auto rs = pal().openRecordset(u"select * from concurso where cocodigo = 'ab12'"_s);
    EXPECT_EQ(rs.value(u"copalomas"_s), QVariant(35));
    EXPECT_EQ(rs.value(u"consocios"_s), QVariant(3));
    EXPECT_EQ(rs.value(u"coclubreales"_s), QVariant(2));
    // Date order, the plain northing right-aligned in nine places.
    f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Fecha, ctx());
    EXPECT_EQ(f[0].clave, u"10"_s);
    EXPECT_EQ(f[0].columnas[5], u"   1234,5"_s);
}

TEST_F(FilasConcurso, EveryRaceFindsItsClubsInEitherOrder) {
    // Codes as the engine compares them (letter case and trailing blanks
    // aside), asked for in code order and out of it, with a race between
    // them that has no club rows.
    concurso(u"B"_s, u"2026-05-01"_s);
    concurso(u"a"_s, u"2026-05-02"_s);
    concurso(u"M"_s, u"2026-05-03"_s);
    concurso(u"c "_s, u"2026-05-04"_s);
    club(u"A"_s, 1, 10);
    club(u"b"_s, 2, 20);
    club(u"C"_s, 3, 30);
    // In date order the codes arrive as B, a, M, c. A lookup that just moved forward through club
    // rows sorted by code would have passed A by the time it was asked for.
    for (const auto orden : {listaconcursos::Orden::Codigo, listaconcursos::Orden::Fecha}) {
        QStringList palomas;
        for (const auto& fila : listaconcursos::llenarConcursos(state(), orden, ctx())) {
            palomas << fila.clave + u'=' + fila.columnas[8];
        }
        EXPECT_EQ(palomas, orden == listaconcursos::Orden::Codigo
                               ? QStringList({u"A=10"_s, u"B=20"_s, u"C=30"_s, u"M=0"_s})
                               : QStringList({u"B=20"_s, u"A=10"_s, u"M=0"_s, u"C=30"_s}));
    }
}

TEST_F(FilasConcurso, NullPigeonCountLeavesTheCellEmptyAndStoresNull) {
    concurso(u"1"_s, u"2026-05-01"_s);
    club(u"1"_s, QVariant(), QVariant());
    club(u"1"_s, 2, 10);
    const auto f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, ctx());
    // One Null count makes the whole pigeon total Null instead of 10. The members cell then reads
    // a bare "0", without the padding to three places, although the second row has two members.
    EXPECT_EQ(f[0].columnas[8], QString());
    EXPECT_EQ(f[0].columnas[9], u"0"_s);
    auto rs = pal().openRecordset(u"select * from concurso"_s);
    EXPECT_TRUE(rs.value(u"copalomas"_s).isNull());
    // The number of club rows does not depend on their contents, so it is still stored as 2.
    EXPECT_EQ(rs.value(u"coclubreales"_s), QVariant(2));
}

TEST_F(FilasConcurso, TwelfthColumnByRegionAndKind) {
    concurso(u"1"_s, u"2026-05-01"_s);
    // The same `edi` text is in place for both regions: Brezalia shows "1" in its twelfth cell,
    // while Kordia with the federation flag shows the text itself.
    pal().execute(u"update concurso set edi = 'No'"_s);
    auto c = ctx(u"Brezalia"_s);
    EXPECT_EQ(
        listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, c)[0].columnas[11],
        u"1"_s);
    c = ctx(u"Kordia"_s);
    c.federacion = true;
    EXPECT_EQ(
        listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, c)[0].columnas[11],
        u"No"_s);
    c.federacion = false;
    EXPECT_EQ(listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, c)[0]
                  .columnas.size(),
              11);
}

TEST_F(FilasConcurso, GeographicCellsInBothOrders) {
    concurso(u"1"_s, u"2026-05-01"_s);
    pal().execute(u"update concurso set latcg = '40', latcm = '30', latcs = null, latcns = 'N', "
                  u"longcg = '3', loncm = '30', loncs = '0', loncew = 'W'"_s);
    auto c = ctx();
    // Turns cells 5 and 6 from northing and easting into latitude and longitude in decimal
    // degrees, and leaves the zone cell empty.
    c.utm = false;
    auto f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, c);
    // Null seconds give "0" in code order but an empty cell in date order. The longitude is
    // complete: 3 + 30/60 = 3,5.
    EXPECT_EQ(f[0].columnas[5], u"0"_s);
    EXPECT_EQ(f[0].columnas[6], u"3,5"_s);
    EXPECT_EQ(f[0].columnas[7], QString());
    f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Fecha, c);
    EXPECT_EQ(f[0].columnas[5], QString());
    pal().execute(u"update concurso set latcs = '0'"_s);
    f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Fecha, c);
    // With the seconds stored, 40 + 30/60 gives 40,5; in date order a blank follows the number.
    EXPECT_EQ(f[0].columnas[5], u"40,5 "_s);
}

// A degree, minute or second that is no number, or a hemisphere letter
// without a value, leaves its cell empty in either order: never a made-up
// value such as "-40,5" or "4,5".
TEST_F(FilasConcurso, AGeographicValueThatDoesNotConvertLeavesItsCellEmpty) {
    concurso(u"1"_s, u"2026-05-01"_s);
    // `set` spoils one part of a coordinate and `columna` is the cell that must go empty: 5 for
    // the latitude, 6 for the longitude.
    const struct {
        const char16_t* set;
        int columna;
    } casos[] = {
        {u"latcns = null", 5}, {u"latcns = ''", 5},   {u"latcg = '4x'", 5},
        {u"latcm = '3o'", 5},  {u"loncew = null", 6}, {u"loncs = '1,2,3'", 6},
    };
    for (const auto& k : casos) {
        // Restores both coordinates first, so that a part spoiled by the previous case does not
        // carry over into this one.
        pal().execute(u"update concurso set latcg = '40', latcm = '30', latcs = '0', latcns = 'N', "
                      u"longcg = '3', loncm = '30', loncs = '0', loncew = 'W'"_s);
        pal().execute(u"update concurso set "_s + QString::fromUtf16(k.set));
        auto c = ctx();
        c.utm = false;
        for (auto orden : {listaconcursos::Orden::Codigo, listaconcursos::Orden::Fecha}) {
            const auto f = listaconcursos::llenarConcursos(state(), orden, c);
            EXPECT_EQ(f[0].columnas[k.columna], QString())
                << QString::fromUtf16(k.set).toStdString();
            // The undamaged coordinate must still be shown. It is trimmed first, since a cell
            // holding nothing but padding would otherwise pass as filled.
            const int otra = k.columna == 5 ? 6 : 5;
            EXPECT_FALSE(f[0].columnas[otra].trimmed().isEmpty());
        }
    }
}

TEST_F(FilasConcurso, APastSeasonShowsItsTotalsButStoresNothing) {
    concurso(u"1"_s, u"2026-05-01"_s);
    club(u"1"_s, 2, 10);
    auto c = ctx();
    c.guardar = false;
    const auto f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, c);
    EXPECT_EQ(f[0].columnas[8], u"10"_s);
    EXPECT_EQ(f[0].columnas[9], u"  2"_s);
    auto rs = pal().openRecordset(u"select * from concurso"_s);
    // The insert does not name `copalomas`, so it starts as Null and still being Null shows that
    // nothing was written.
    EXPECT_TRUE(rs.value(u"copalomas"_s).isNull());
}

TEST_F(FilasConcurso, ARaceThatCannotBeStoredStoresNoneAndIsShownOnce) {
    concurso(u"1"_s, u"2026-05-01"_s);
    concurso(u"2"_s, u"2026-05-02"_s);
    concurso(u"3"_s, u"2026-05-03"_s);
    club(u"1"_s, 2, 10);
    club(u"2"_s, 3, 20);
    club(u"3"_s, 4, 30);
    // The trigger stops the update of race 2 alone. Race 1 comes before it and race 3 after it in
    // the list, so three Null totals below show that neither neighbour kept a stored value.
    testenv::otraCopia(pal().path(), "create trigger bloqueo before update on concurso "
                                     "when new.cocodigo = '2' begin "
                                     "select raise(abort, 'fila bloqueada'); end");
    dialogs()
        .expectMessage(u"No se han podido guardar los totales de los Concursos: fila bloqueada"_s)
        .icon(ui::Icon::Critical);
    const auto f = listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, ctx());
    // The failed store must not add the rows a second time.
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[2].columnas[8], u"30"_s); // the list still shows what was counted
    EXPECT_EQ(pal()
                  .openRecordset(u"select count(*) as n from concurso where copalomas is null"_s)
                  .number(u"n"_s),
              3);
}

TEST_F(FilasConcurso, AnEmptySeasonGivesNoRows) {
    EXPECT_TRUE(
        listaconcursos::llenarConcursos(state(), listaconcursos::Orden::Codigo, ctx()).isEmpty());
}

} // namespace
