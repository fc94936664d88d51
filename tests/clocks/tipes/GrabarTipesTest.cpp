/*
 * Stores listed Tipes readings into coldeta through the store function of either tab and checks
 * the rows left there. A test builds list rows with lista() and the member's race data with
 * contexto(), hands both to grabar(), and reads the result back with col() and filas(). The shared
 * state is the coldeta table, which starts with the one basketed ring. Where a row left by an
 * earlier store would change the outcome, the test calls vaciar() before storing again.
 */
#include "clocks/tipes/GrabarTipes.h"

#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using entrada::Modo;
using Fin = relojes::ResultadoGrabacion::Fin;

namespace {

enum class Tab { Tipes, TipesCom };

// Member 100 of race C1 released at 07:00 at 300000 metres, with ring 19-84210
// basketed in basket 5.
class GrabarTipesTest : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        vaciar();
    }
    // The defaults are a clocking in season 2026; the season and mode test passes others. The
    // frame's palenv is 9 while that test expects 2 in the stored rows, so a row that just copied
    // the frame would fail there.
    relojes::ContextoGrabacion contexto(Modo modo = Modo::Comprobar, int temporada = 2026) {
        relojes::ContextoGrabacion c;
        entrada::MarcoSocio& m = c.marco;
        m.codigo = u"C1"_s;
        m.fsuelta = u"11/05/26"_s;
        m.clase = u"Social"_s;
        m.club = u"0001"_s;
        m.palenv = u"9"_s;
        m.palreg = u"10"_s;
        m.huso = u"30"_s;
        m.zona = u"3"_s;
        m.gn = u"A"_s;
        m.gr = u"B"_s;
        m.gs = u"C"_s;
        m.socio = u"100"_s;
        m.distancia = 300000;
        c.modo = modo;
        c.horario = {u"07:00"_s, u"07:00"_s, u"21:00"_s, 1, {}, {}};
        c.temporada = temporada;
        return c;
    }
    // A list row as the tab shows it.
    static QStringList lista(const QString& anilla, const QString& hora, const QString& dia,
                             const QString& carrera) {
        // The store functions take a row by position: ring at index 1, time at 2, day at 3 and
        // race at 7. The other places hold fixed texts, so the cases vary in these four alone.
        return {u"1"_s, anilla, hora, dia, u""_s, u""_s, u"M"_s, carrera, u"CHIP"_s, u"obs"_s};
    }
    relojes::ResultadoGrabacion grabar(Tab t, const QList<QStringList>& filas, bool pais,
                                       const relojes::ContextoGrabacion& c) {
        return t == Tab::Tipes ? relojes::GrabarLlegadasTipes(pal(), filas, c, pais)
                               : relojes::GrabarLlegadasTipesCom(pal(), filas, c, pais);
    }
    // The ring must be given in its stored form, 19-4711, not as listed with zeros or a slash. The
    // member is fixed at 100.
    QVariant col(const QString& anilla, const QString& c) {
        return valor(u"coldeta"_s, c, u"anilla = ? and socio = '100'"_s, {anilla});
    }
    int filas() {
        return int(
            pal().openRecordset(u"select * from coldeta where socio = '100'"_s).recordCount());
    }
    // The member's rows as before any store.
    void vaciar() {
        // SetUp runs once per test, so the loops call this again to start a case from the same
        // single row.
        pal().execute(u"delete from coldeta"_s);
        // comprobacion is left unset here, which lets the refused store be recognised by a null in
        // that column.
        fila({{u"socio"_s, u"100"_s}, {u"anilla"_s, u"19-84210"_s}, {u"cesta"_s, u"5"_s}});
    }
};

// The country is stored only when the box is on and the listed ring carries letters: BEL19-0004711
// gives BEL with the box on and nothing with it off. Prefix, slash, blank, missing separator and
// leading zeros make no difference to the ring, so the five spellings end as 19-4711.
TEST_F(GrabarTipesTest, RingsAndCountryByTheTipesCheckBoxInBothTabs) {
    struct Caso {
        QString listada;
        bool pais;
        QString anilla, paisGuardado;
    } const casos[] = {
        {u"BEL19-0004711"_s, true, u"19-4711"_s, u"BEL"_s},
        {u"BEL19-0004711"_s, false, u"19-4711"_s, u""_s},
        {u"19/0004711"_s, true, u"19-4711"_s, u""_s},
        {u"19 0004711"_s, true, u"19-4711"_s, u""_s},
        {u"190004711"_s, false, u"19-4711"_s, u""_s},
    };
    for (Tab t : {Tab::Tipes, Tab::TipesCom}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.listada.toStdString() + (t == Tab::Tipes ? " Tipes" : " TipesCom"));
            // The cases share one stored ring, so without emptying the table the later ones would
            // update a row instead of adding it.
            vaciar();
            const auto r =
                grabar(t, {lista(c.listada, u" "_s, u" "_s, u"03"_s)}, c.pais, contexto());
            ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
            EXPECT_EQ(col(c.anilla, u"pais"_s).toString(), c.paisGuardado);
        }
    }
}

// Each case stores one row over the basketed ring and one for a new ring. From the 07:00 release
// to 14:05:30 there are 7 h 5 min 30 s, hence 425.5 in tireal; basketing keeps the time in
// comprobacion but leaves tireal and velocidad at 0. The existing cesta of 5 survives the clocking
// cases, while a new row gets 0 in 2026 and null in 2013.
TEST_F(GrabarTipesTest, NewAndExistingRowsBySeasonAndMode) {
    struct Caso {
        const char* nombre;
        Tab tab;
        Modo modo;
        int temporada;
        QString hora;
        QVariantMap existente, nueva; // columns of 19-84210 and of the new 19-4711
    } const casos[] = {
        {"Tipes, clocking",
         Tab::Tipes,
         Modo::Comprobar,
         2026,
         u"14:05:30"_s,
         {{u"cesta"_s, u"5"_s},
          {u"comprobacion"_s, u"14:05:30"_s},
          {u"apertura"_s, u"Si"_s},
          {u"tireal"_s, 425.5},
          {u"palenv"_s, 2},
          {u"grupon"_s, u"3A"_s}},
         {{u"cesta"_s, u"0"_s}, {u"grupon"_s, u"3A"_s}, {u"grupos"_s, u"3C"_s}, {u"palenv"_s, 2}}},
        {"Tipes up to 2013",
         Tab::Tipes,
         Modo::Comprobar,
         2013,
         u"14:05:30"_s,
         {{u"cesta"_s, u"5"_s}, {u"grupon"_s, QVariant()}},
         {{u"cesta"_s, QVariant()}, {u"grupon"_s, QVariant()}}},
        {"TipesCom, basketing",
         Tab::TipesCom,
         Modo::Encestar,
         2026,
         u"14:05:30"_s,
         {{u"comprobacion"_s, u"14:05:30"_s},
          {u"apertura"_s, u""_s},
          {u"tireal"_s, 0.0},
          {u"velocidad"_s, 0.0}},
         {{u"apertura"_s, u""_s}, {u"cesta"_s, u"0"_s}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        const auto r = grabar(c.tab,
                              {lista(u"19-0084210"_s, c.hora, u"1"_s, u"0003"_s),
                               lista(u"19-0004711"_s, u" "_s, u" "_s, u"0003"_s)},
                              false, contexto(c.modo, c.temporada));
        ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
        EXPECT_EQ(r.grabadas, 2);
        for (const auto& [anilla, esperado] :
             {std::pair{u"19-84210"_s, c.existente}, std::pair{u"19-4711"_s, c.nueva}}) {
            for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
                const QVariant v = col(anilla, it.key());
                const std::string donde = anilla.toStdString() + " " + it.key().toStdString();
                // Null is asked first because a null value also reads as an empty text, so the
                // text comparison below could not tell the two apart.
                if (it.value().isNull()) {
                    EXPECT_TRUE(v.isNull()) << donde << " = " << v.toString().toStdString();
                } else if (it.value().typeId() == QMetaType::Double) {
                    EXPECT_NEAR(v.toDouble(), it.value().toDouble(), 1e-9) << donde;
                } else {
                    // Whole numbers are compared as text too: a palenv of 2 matches "2".
                    EXPECT_EQ(v.toString(), it.value().toString()) << donde;
                }
            }
        }
    }
}

// A zero time, a mask of bare colons, a blank and an empty text count alike as no arrival. The
// same row is stored again for the eight combinations of tab and time.
TEST_F(GrabarTipesTest, TimesThatMeanNoArrivalStoreNoneInBothTabs) {
    for (Tab t : {Tab::Tipes, Tab::TipesCom}) {
        for (const QString& hora : {u"00:00:00"_s, u"  :  :  "_s, u" "_s, u""_s}) {
            SCOPED_TRACE("[" + hora.toStdString() + "]");
            const auto r =
                grabar(t, {lista(u"19-0084210"_s, hora, u" "_s, u"0003"_s)}, false, contexto());
            ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
            EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u""_s);
            EXPECT_DOUBLE_EQ(col(u"19-84210"_s, u"tireal"_s).toDouble(), 0);
            EXPECT_DOUBLE_EQ(col(u"19-84210"_s, u"velocidad"_s).toDouble(), 0);
        }
    }
}

// Four-digit numbers lose two leading zeros, so 0003 becomes 03 and 0012 becomes 12. Shorter ones
// stay as listed: 3 is not padded to 03.
TEST_F(GrabarTipesTest, TheRaceNumberOfEachTab) {
    struct Caso {
        Tab tab;
        QString listada, guardada;
    } const casos[] = {
        {Tab::Tipes, u"0003"_s, u"03"_s},    {Tab::TipesCom, u"3"_s, u"3"_s},
        {Tab::TipesCom, u"0003"_s, u"03"_s}, {Tab::TipesCom, u"0012"_s, u"12"_s},
        {Tab::TipesCom, u"03"_s, u"03"_s},
    };
    // The row is not reset between cases, but each one expects a value other than the case before
    // it, so a store that changed nothing would show.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.listada.toStdString());
        const auto r = grabar(c.tab, {lista(u"19-0084210"_s, u"14:05:30"_s, u"1"_s, c.listada)},
                              false, contexto());
        ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
        EXPECT_EQ(col(u"19-84210"_s, u"carrera"_s).toString(), c.guardada);
    }
}

// The store is all or nothing: the first row could be stored alone, but 0123 does not fit the
// field, so 19-4711 is not added either. The message names the ring in its stored form and the
// race as listed.
TEST_F(GrabarTipesTest, APlaceTheRaceNumberCannotHoldStoresNothing) {
    const auto r = grabar(Tab::TipesCom,
                          {lista(u"19-0004711"_s, u"14:05:30"_s, u"1"_s, u"3"_s),
                           lista(u"19-0084210"_s, u"14:05:30"_s, u"1"_s, u"0123"_s)},
                          false, contexto());
    EXPECT_EQ(r.fin, Fin::Rechazada);
    EXPECT_EQ(r.mensaje, u"No se ha grabado ninguna paloma. Anilla 19-84210: el campo carrera no "
                         u"admite \"0123\""_s);
    EXPECT_EQ(filas(), 1);
    EXPECT_TRUE(col(u"19-84210"_s, u"comprobacion"_s).isNull());
}

// 19-0004711 and 19/4711 are one ring once normalised. The later row wins, so 14:05:30 replaces
// the blank time, and grabadas counts rings rather than listed rows.
TEST_F(GrabarTipesTest, ARingListedTwiceEndsAsOneRowCountedOnce) {
    const auto r = grabar(Tab::Tipes,
                          {lista(u"19-0004711"_s, u" "_s, u" "_s, u"0003"_s),
                           lista(u"19/4711"_s, u"14:05:30"_s, u"1"_s, u"0003"_s)},
                          false, contexto());
    EXPECT_EQ(r.grabadas, 1);
    EXPECT_EQ(r.repetidas, QStringList{u"19-4711"_s});
    EXPECT_EQ(filas(), 2); // the basketed 19-84210 and one 19-4711
    EXPECT_EQ(col(u"19-4711"_s, u"comprobacion"_s).toString(), u"14:05:30"_s);
}

} // namespace
