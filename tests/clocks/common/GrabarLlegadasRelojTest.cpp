/*
 * Checks how a list of clock arrivals is stored in the coldeta table for different clock makes. A
 * test hands GrabarLlegadasReloj the season database, the list, a context with the race frame and
 * timetable, and the make's profile; it then compares the returned end, count and messages with
 * the rows read back. The fixture supplies a valid context and a recognisable older row, and tests
 * change just the part they are about. Two rules run through the failures: a store that is refused
 * or breaks off leaves the table as it was, and it tells the user why in its message.
 */
#include "clocks/common/GrabarLlegadasReloj.h"

#include "clocks/topigeon/GrabarTopigeon.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/ArchivoOcupado.h"

using namespace Qt::StringLiterals;
using entrada::Modo;
using relojes::LlegadaReloj;
using relojes::PerfilReloj;
using Fin = relojes::ResultadoGrabacion::Fin;

namespace {

// Member 100 of race C1 released at 07:00 (sunrise 07:00, sunset 21:00, one
// day) at 300000 metres; member 200 has a row of his own.
class GrabarReloj : public CarreraTest {
protected:
    // The base set-up comes first because it prepares the season the row goes into. Member 200's
    // ring 19-4711 is the same one that most make cases store for member 100, so a search by ring
    // without the member would hit the wrong row.
    void SetUp() override {
        CarreraTest::SetUp();
        fila({{u"socio"_s, u"200"_s}, {u"anilla"_s, u"19-4711"_s}, {u"cesta"_s, u"9"_s}});
    }
    // The member's row of a ring before the store.
    void existente(const QString& anilla) {
        // The values are chosen to differ from anything the lists or the frame supply: OLD, 09,
        // L0, 9Z and 1.5 tell a column the store left alone from one it rewrote. The ring must be
        // given in its stored form, or the store would find no match and add a second row.
        fila({{u"socio"_s, u"100"_s},
              {u"anilla"_s, anilla},
              {u"cesta"_s, u"5"_s},
              {u"rosor"_s, u"OLD"_s},
              {u"carrera"_s, u"09"_s},
              {u"desigc"_s, u"D"_s},
              {u"licreg"_s, u"L0"_s},
              {u"grupon"_s, u"9Z"_s},
              {u"tireal"_s, 1.5},
              {u"comprobacion"_s, u"08:00:00"_s}});
    }
    // Gives a context that stores without complaint, so a test can spoil one value and know that
    // this value caused the outcome. Several boxes carry spaces around their text, as a user might
    // type them; the rows are expected to hold C1, R1, 0001 and 11/05/26 without them.
    relojes::ContextoGrabacion contexto(Modo modo = Modo::Comprobar) {
        relojes::ContextoGrabacion c;
        entrada::MarcoSocio& m = c.marco;
        m.codigo = u" C1 "_s;
        m.fsuelta = u" 11/05/26 "_s;
        // Mega's profile brings its own basketing date, which must match this one or nothing is
        // stored. The separator does not count: 10.05.26 is accepted in the table of makes.
        m.enceste = u"10/05/26"_s;
        m.clase = u"Regional"_s;
        m.licreg = u" R1 "_s;
        m.club = u" 0001 "_s;
        // This box is text but its column is a number: "-12" is stored as -12.0, and the empty
        // second deviation as 0.0.
        m.desviacion1 = u"-12"_s;
        m.desviacion2 = u""_s;
        // Deliberately not the number of rows in any list here, so a stored 2 shows that the count
        // came from the list and not from this box.
        m.palenv = u"7"_s;
        m.palreg = u"10"_s;
        // The decimal comma is read as such: the column is expected to hold 1000.5.
        m.ordenada = u"1000,5"_s;
        m.abcisa = u"2000"_s;
        m.huso = u"30"_s;
        m.zona = u"3"_s;
        m.gn = u"A"_s;
        m.gr = u"B"_s;
        m.gs = u"C"_s;
        m.socio = u" 100 "_s;
        m.distancia = 300000;
        m.comunidad = u"Otra"_s;
        // The mode decides whether a listed time counts as a flight. In the Deroru basketing case
        // the time 14:05:30 is stored but the flight time stays 0.
        c.modo = modo;
        // Release at 07:00 is the zero point for flight times: a pigeon clocked at 14:05:30 flew 7
        // h 5 min 30 s, or 425.5 minutes, and 300000 metres over that gives 705.0529 metres a
        // minute to four decimals.
        c.horario = {u"07:00"_s, u"07:00"_s, u"21:00"_s, 1, {}, {}};
        c.mcampto = u"V"_s;
        c.temporada = 2026;
        return c;
    }
    // Looks only at member 100's rows. With no matching row the result reads "<no row>", so a
    // missing row is not mistaken for an empty column.
    QVariant col(const QString& anilla, const QString& c) {
        return valor(u"coldeta"_s, c, u"anilla = ? and socio = '100'"_s, {anilla});
    }
    int filas(const QString& socio = u"100"_s) {
        return int(
            pal().openRecordset(u"select * from coldeta where socio = ?"_s, {socio}).recordCount());
    }
};

// Two listed rows: a ring the member has in the race, clocked at 14:05:30,
// and a new one that did not arrive.
TEST_F(GrabarReloj, EachMakesProfileOnNewAndExistingRows) {
    // Stands for a column expected to be NULL, which is different from one expected to hold empty
    // text.
    const QVariant nulo;
    struct Caso {
        const char* nombre;
        PerfilReloj perfil;
        Modo modo;
        QString comunidad, clase;
        int temporada;
        QString listadaA, listadaB, carrera; // as listed
        QString guardadaA, guardadaB;        // as stored
        QVariantMap a, b;                    // columns expected on each row
    } const casos[] = {
        {"Deroru, clocking",
         relojes::perfilDeroru(),
         Modo::Comprobar,
         u"Otra"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19/0004711"_s,
         u"03"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"cesta"_s, u"5"_s},       {u"comprobacion"_s, u"14:05:30"_s},
          {u"dia"_s, u"1"_s},         {u"tireal"_s, 425.5},
          {u"velocidad"_s, 705.0529}, {u"apertura"_s, u"Si"_s},
          {u"rosor"_s, u"CHIPA"_s},   {u"carrera"_s, u"03"_s},
          {u"palenv"_s, 2},           {u"pais"_s, u"ESP"_s},
          {u"licreg"_s, u"L0"_s},     {u"desigc"_s, u"D"_s},
          {u"lectura"_s, u"E"_s},     {u"nreloj"_s, u"1"_s},
          {u"codigo"_s, u"C1"_s},     {u"fecha"_s, u"11/05/26"_s},
          {u"club"_s, u"0001"_s},     {u"grupon"_s, u"3A"_s},
          {u"grupos"_s, u"3C"_s},     {u"desviacion1"_s, -12.0},
          {u"desviacion2"_s, 0.0},    {u"ordenadas"_s, 1000.5},
          {u"distancia"_s, 300000.0}, {u"mcampto"_s, u"V"_s}},
         {{u"cesta"_s, u"0"_s},
          {u"comprobacion"_s, u""_s},
          {u"dia"_s, u" "_s},
          {u"tireal"_s, 0.0},
          {u"velocidad"_s, 0.0},
          {u"apertura"_s, u"Si"_s},
          {u"palenv"_s, 2},
          {u"licreg"_s, nulo},
          {u"desigc"_s, nulo}}},
        {"Deroru, basketing",
         relojes::perfilDeroru(),
         Modo::Encestar,
         u"Otra"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19/0004711"_s,
         u"03"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"comprobacion"_s, u"14:05:30"_s}, {u"tireal"_s, 0.0}, {u"apertura"_s, u""_s}},
         {{u"apertura"_s, u""_s}, {u"cesta"_s, u"0"_s}}},
        {"Tipes",
         relojes::perfilTipes(true),
         Modo::Comprobar,
         u"Otra"_s,
         u"Regional"_s,
         2026,
         u"BEL19-0084210"_s,
         u"19 0004711"_s,
         u"0003"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"pais"_s, u"BEL"_s},
          {u"carrera"_s, u"03"_s},
          {u"palenv"_s, 2}, // the list's rows, not the box's 7, on a rewritten row too
          {u"licreg"_s, u"R1"_s},
          {u"cesta"_s, u"5"_s},
          {u"grupon"_s, u"3A"_s},
          {u"tireal"_s, 425.5}},
         {{u"pais"_s, u""_s}, {u"palenv"_s, 2}, {u"cesta"_s, u"0"_s}, {u"licreg"_s, u"R1"_s}}},
        {"Tipes up to 2013",
         relojes::perfilTipes(false),
         Modo::Comprobar,
         u"Otra"_s,
         u"Regional"_s,
         2013,
         u"BEL19-0084210"_s,
         u"19 0004711"_s,
         u"0003"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"pais"_s, u""_s}, {u"grupon"_s, u"9Z"_s}, {u"cesta"_s, u"5"_s}},
         {{u"grupon"_s, nulo}, {u"cesta"_s, nulo}}},
        {"TipesCom",
         relojes::perfilTipesCom(false),
         Modo::Comprobar,
         u"Otra"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19-0004711"_s,
         u"3"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"carrera"_s, u"3"_s}},
         {{u"carrera"_s, u"3"_s}}},
        {"Benzing, Dal region",
         relojes::perfilBenzing(true),
         Modo::Comprobar,
         u"Dalmacia"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19-0004711"_s,
         u"01"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"desigc"_s, u""_s}, {u"licreg"_s, u"R1"_s}, {u"palenv"_s, 2}},
         {{u"desigc"_s, u""_s}, {u"licreg"_s, u"R1"_s}}},
        {"Benzing, Brezalia, designated",
         relojes::perfilBenzing(true),
         Modo::Comprobar,
         u"Brezalia"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19/0004711"_s,
         u"01"_s,
         u"19-0084210"_s,
         u"19-0004711"_s,
         {{u"desigc"_s, u"D"_s}, {u"carrera"_s, u"01"_s}},
         {{u"desigc"_s, u"D"_s}}},
        {"Benzing, Brezalia, national race",
         relojes::perfilBenzing(true),
         Modo::Comprobar,
         u"Brezalia"_s,
         u"Nacional"_s,
         2026,
         u"19-0084210"_s,
         u"19-0004711"_s,
         u"01"_s,
         u"19-0084210"_s,
         u"19-0004711"_s,
         {{u"desigc"_s, u""_s}},
         {{u"desigc"_s, u""_s}}},
        {"Benzing, Brezalia, not ticked",
         relojes::perfilBenzing(false),
         Modo::Comprobar,
         u"Brezalia"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19-0004711"_s,
         u"01"_s,
         u"19-0084210"_s,
         u"19-0004711"_s,
         {{u"desigc"_s, u""_s}},
         {{u"desigc"_s, u""_s}}},
        {"Mega, clocking",
         relojes::perfilMega(18, u"10.05.26"_s),
         Modo::Comprobar,
         u"Otra"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19-0004711"_s,
         u"01"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"rosor"_s, u"OLD"_s},
          {u"carrera"_s, u"09"_s},
          {u"apertura"_s, u"Si"_s},
          {u"palenv"_s, 18},
          {u"licreg"_s, u"L0"_s},
          {u"desigc"_s, u"D"_s},
          {u"tireal"_s, 425.5}},
         {{u"rosor"_s, u"CHIPB"_s},
          {u"carrera"_s, nulo},
          {u"apertura"_s, u"Si"_s},
          {u"palenv"_s, 18}}},
        {"Mega, basketing",
         relojes::perfilMega(25, u"10/05/26"_s),
         Modo::Encestar,
         u"Otra"_s,
         u"Regional"_s,
         2026,
         u"19-0084210"_s,
         u"19-0004711"_s,
         u"01"_s,
         u"19-84210"_s,
         u"19-4711"_s,
         {{u"rosor"_s, u"CHIPA"_s}, {u"apertura"_s, u""_s}, {u"palenv"_s, 25}},
         {{u"rosor"_s, u"CHIPB"_s}, {u"apertura"_s, u"No"_s}, {u"cesta"_s, u"0"_s}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears member 100 alone. Member 200's row has to live through all the cases, since it is
        // checked once after the loop.
        pal().execute(u"delete from coldeta where socio = '100'"_s);
        // Seeded under the ring as this case stores it. The list gives 19-0084210, and most cases
        // drop the leading zeros to 19-84210, while the Brezalia ones keep them; the store must
        // reach the old row after that conversion.
        existente(c.guardadaA);
        relojes::ContextoGrabacion ctx = contexto(c.modo);
        ctx.marco.comunidad = c.comunidad;
        ctx.marco.clase = c.clase;
        ctx.temporada = c.temporada;
        // The first pigeon meets the seeded row and the second is new, so one run covers both an
        // update and an insert. The country ESP comes with the first listing, yet the Tipes case
        // expects BEL, taken from the front of the ring. The blank time between colons means no
        // arrival, which is still a row to store, with flight time and speed 0.
        const QList<LlegadaReloj> lista{
            {u"ESP"_s, c.listadaA, u"14:05:30"_s, u"1"_s, c.carrera, u"CHIPA"_s},
            {u""_s, c.listadaB, u"  :  :  "_s, u" "_s, c.carrera, u"CHIPB"_s}};
        const relojes::ResultadoGrabacion r =
            relojes::GrabarLlegadasReloj(pal(), lista, ctx, c.perfil);
        ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
        EXPECT_EQ(r.grabadas, 2);
        // A pigeon that did not arrive has flight time 0 too, but it must not be named among the
        // zero flight times.
        EXPECT_TRUE(r.aviso().isEmpty());
        // Two rows, not three: the seeded one was rewritten in place.
        EXPECT_EQ(filas(), 2);
        // Pairs each stored ring with its own expected columns, the seeded row first and the added
        // one second. Columns a case does not list are not compared.
        for (const auto& [anilla, esperado] :
             {std::pair{c.guardadaA, c.a}, std::pair{c.guardadaB, c.b}}) {
            for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
                const QVariant v = col(anilla, it.key());
                // NULL has to be tested before the text comparison, because a null variant turns
                // into an empty string there and would look the same as stored empty text.
                if (it.value().isNull()) {
                    EXPECT_TRUE(v.isNull()) << anilla.toStdString() << " " << it.key().toStdString()
                                            << " = " << v.toString().toStdString();
                } else if (it.value().typeId() == QMetaType::Double) {
                    // The tolerance is far tighter than the rounding of the speed: the unrounded
                    // quotient 705.05288 would miss 705.0529 by about 0.00002, so the store has to
                    // round to four decimals.
                    EXPECT_NEAR(v.toDouble(), it.value().toDouble(), 1e-9)
                        << anilla.toStdString() << " " << it.key().toStdString();
                } else {
                    // Comparing as text lets an expected 2 match the column whether the database
                    // hands it back as a number or as text.
                    EXPECT_EQ(v.toString(), it.value().toString())
                        << anilla.toStdString() << " " << it.key().toStdString();
                }
            }
        }
    }
    // The other member's row of the same ring is never touched.
    EXPECT_EQ(valor(u"coldeta"_s, u"cesta"_s, u"socio = '200'"_s).toString(), u"9"_s);
    // Still one row after all the cases, so none of them added a row under this member either.
    EXPECT_EQ(filas(u"200"_s), 1);
}

// A ring listed twice is one pigeon: one row with the later listing's
// values, counted once and named. Its first listing's flight of 0 is not
// named, since the later one replaced it.
TEST_F(GrabarReloj, ARingListedTwiceIsStoredOnceWithItsLastListingAndNamed) {
    // 19-0000007 and 19-7 become the same stored ring, so duplicates can only be found after the
    // conversion. The first of them is clocked at 06:59, a minute before the release, and would be
    // named for its flight time if it were kept. The last one counts: 11:00 less 07:00 is 240
    // minutes.
    const QList<LlegadaReloj> lista{{{}, u"19-0000007"_s, u"06:59:00"_s, u"1"_s, u"01"_s, {}},
                                    {{}, u"19-8"_s, u"10:30:00"_s, u"1"_s, u"01"_s, {}},
                                    {{}, u"19-7"_s, u"11:00:00"_s, u"1"_s, u"01"_s, {}}};
    // The first pass inserts both pigeons and the second finds them there; count, values and
    // notice must come out the same.
    for (int vez = 0; vez < 2; ++vez) { // storing again leaves the same rows
        const auto r =
            relojes::GrabarLlegadasReloj(pal(), lista, contexto(), relojes::perfilDeroru());
        EXPECT_EQ(r.grabadas, 2);
        EXPECT_EQ(filas(), 2);
        EXPECT_EQ(col(u"19-7"_s, u"comprobacion"_s).toString(), u"11:00:00"_s);
        EXPECT_DOUBLE_EQ(col(u"19-7"_s, u"tireal"_s).toDouble(), 240);
        EXPECT_EQ(col(u"19-7"_s, u"cesta"_s).toString(), u"0"_s);
        // The whole notice is compared, so a further line about the 06:59 listing would fail here.
        EXPECT_EQ(r.aviso(), u"Anillas leídas más de una vez, grabadas una sola vez con su última "
                             u"lectura: 19-7"_s);
    }
}

// A listed time that is neither "no arrival" nor a clock time is no arrival
// either, in every make's store: the ring's row keeps what it held, no row
// is added, and the notice names the ring as listed.
TEST_F(GrabarReloj, TimesThatDoNotReadAreNotStoredAndAreNamed) {
    struct Caso {
        const char* nombre;
        PerfilReloj perfil;
        QString prefijo; // before the ring as the make lists it
    } const casos[] = {
        {"Deroru", relojes::perfilDeroru(), {}},
        {"Tipes", relojes::perfilTipes(false), {}},
        {"Benzing", relojes::perfilBenzing(false), {}},
        {"Mega", relojes::perfilMega(4, u"10/05/26"_s), {}},
        {"Bricon", relojes::perfilBricon({1}), {}},
        {"Topigeon", topigeon::perfilTopigeon(true, 4), u"ESP"_s},
    };
    // The same four listings go through each make: question marks, a well-formed time out of
    // range, a time too short to read, and one good time that shows the rest of the list is still
    // stored.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pal().execute(u"delete from coldeta where socio = '100'"_s);
        // The first unreadable listing is for this ring. Treating it as a pigeon that did not
        // arrive would blank the row, so 08:00:00 and 1.5 must survive.
        existente(u"19-84210"_s);
        relojes::ContextoGrabacion ctx = contexto();
        ctx.marco.comunidad = u"Dalmacia"_s; // the Benzing rings in the short form
        const QList<LlegadaReloj> lista{
            {{}, c.prefijo + u"19-0084210"_s, u"??:??:??"_s, u"1"_s, u"01"_s, {}},
            {{}, c.prefijo + u"19-0000005"_s, u"25:61:00"_s, u"1"_s, u"01"_s, {}},
            {{}, c.prefijo + u"19-0000006"_s, u"1:2"_s, u"1"_s, u"01"_s, {}},
            {{}, c.prefijo + u"19-0000007"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}}};
        const auto r = relojes::GrabarLlegadasReloj(pal(), lista, ctx, c.perfil);
        ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
        EXPECT_EQ(r.grabadas, 1);
        // The seeded row and the one for 19-0000007; the rings ending in 5 and 6 have no row to
        // keep and get none.
        EXPECT_EQ(filas(), 2);
        EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u"08:00:00"_s);
        EXPECT_DOUBLE_EQ(col(u"19-84210"_s, u"tireal"_s).toDouble(), 1.5);
        EXPECT_EQ(col(u"19-7"_s, u"comprobacion"_s).toString(), u"10:00:00"_s);
        // Unreadable times do not make the store fail. The notice gives the rings with their
        // prefix and zeros, so the user can find them in the list on screen.
        EXPECT_EQ(r.aviso(), u"Palomas con hora o fecha que no se lee, no grabadas: "_s +
                                 c.prefijo + u"19-0084210, "_s + c.prefijo + u"19-0000005, "_s +
                                 c.prefijo + u"19-0000006"_s);
    }
}

// Nothing to store is a normal end with a count of 0, not an error.
TEST_F(GrabarReloj, AnEmptyListWritesNothing) {
    const auto r = relojes::GrabarLlegadasReloj(pal(), {}, contexto(), relojes::perfilDeroru());
    EXPECT_EQ(r.fin, Fin::Grabada);
    EXPECT_EQ(r.grabadas, 0);
    EXPECT_EQ(filas(), 0);
}

TEST_F(GrabarReloj, MegaStoresNothingWhenTheBasketingDatesDiffer) {
    const QList<LlegadaReloj> lista{{{}, u"19-7"_s, u"10:00:00"_s, u"1"_s, {}, {}}};
    // The year counts as much as day and month.
    for (const QString& enceste : {u"11/05/26"_s, u"10/05/25"_s, u"10/05"_s, u""_s}) {
        // The context holds 10/05/26. The four dates fail by day, by year, by a missing year and
        // by being empty; an absent date is a difference, not a reason to skip the check.
        const auto r =
            relojes::GrabarLlegadasReloj(pal(), lista, contexto(), relojes::perfilMega(3, enceste));
        EXPECT_EQ(r.fin, Fin::FechaEnceste);
        EXPECT_EQ(r.mensaje, u" La Fecha de enceste no coincide "_s);
        EXPECT_EQ(filas(), 0);
    }
}

TEST_F(GrabarReloj, RingsWithoutNumberAreLeftOutAndZeroFlightTimesNamed) {
    // One ring without a number, one clocked exactly at the release and one ordinary flight of 180
    // minutes.
    const QList<LlegadaReloj> lista{
        {{}, u"19-ABC"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}},
        {{}, u"19-5"_s, u"07:00:00"_s, u"1"_s, u"01"_s, {}}, // at the release minute
        {{}, u"19-6"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}}};
    const auto r = relojes::GrabarLlegadasReloj(pal(), lista, contexto(), relojes::perfilDeroru());
    EXPECT_EQ(r.fin, Fin::Grabada);
    EXPECT_EQ(r.grabadas, 2);
    EXPECT_EQ(filas(), 2);
    // The letters must not be read as number 0, which would store a pigeon nobody has.
    EXPECT_EQ(col(u"19-0"_s, u"anilla"_s).toString(), u"<no row>"_s);
    EXPECT_DOUBLE_EQ(col(u"19-5"_s, u"tireal"_s).toDouble(), 0);
    // A flight of 0 minutes gives speed 0 instead of a division by zero. The row is stored and
    // counted all the same, and only the notice points it out.
    EXPECT_DOUBLE_EQ(col(u"19-5"_s, u"velocidad"_s).toDouble(), 0);
    EXPECT_EQ(col(u"19-5"_s, u"comprobacion"_s).toString(), u"07:00:00"_s);
    EXPECT_DOUBLE_EQ(col(u"19-6"_s, u"tireal"_s).toDouble(), 180);
    // Each kind of problem has its own line, separated by a line break with none at the end.
    EXPECT_EQ(r.aviso(), u"Anillas sin número, no grabadas: 19-ABC\n"
                         u"Palomas con tiempo de vuelo cero o negativo (velocidad 0): 19-5"_s);
}

TEST_F(GrabarReloj, AValueItsColumnCannotTakeStopsTheStoreBeforeAnyWrite) {
    existente(u"19-84210"_s);
    // This listing is good and would rewrite the seeded row. It comes before the bad one in the
    // first two cases, so an unchanged row shows that the full list is checked before the first
    // write.
    const QList<LlegadaReloj> bien{{{}, u"19-0084210"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}}};
    struct Caso {
        const char* nombre;
        QList<LlegadaReloj> lista;
        QString caja; // a box of the frame that is not a number
        QString mensaje;
    } const casos[] = {
        {"race number too long",
         bien + QList<LlegadaReloj>{{{}, u"19-5"_s, u"10:00:00"_s, u"1"_s, u"123"_s, {}}},
         {},
         u"No se ha grabado ninguna paloma. Anilla 19-5: el campo carrera no admite \"123\""_s},
        {"country too long",
         bien + QList<LlegadaReloj>{{u"ESPA"_s, u"19-5"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}}},
         {},
         u"No se ha grabado ninguna paloma. Anilla 19-5: el campo pais no admite \"ESPA\""_s},
        {"deviation not a number", bien, u"abc"_s,
         u"No se ha grabado ninguna paloma. Anilla 19-0084210: el campo desviacion1 no admite "
         u"\"abc\""_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        relojes::ContextoGrabacion ctx = contexto();
        if (!c.caja.isEmpty()) {
            // The box belongs to the frame and so affects every row; the message then names the
            // first ring of the list.
            ctx.marco.desviacion1 = c.caja;
        }
        const auto r = relojes::GrabarLlegadasReloj(pal(), c.lista, ctx, relojes::perfilDeroru());
        // A refused value ends as Rechazada, while a failure of the database itself ends as Error.
        EXPECT_EQ(r.fin, Fin::Rechazada);
        EXPECT_EQ(r.mensaje, c.mensaje);
        EXPECT_EQ(r.grabadas, 0);
        EXPECT_EQ(filas(), 1);
        EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u"08:00:00"_s);
    }
}

// Another copy writing to the season, or holding it whole: the store ends
// with its own message naming the file, however early the file is needed.
TEST_F(GrabarReloj, ABusySeasonEndsTheStoreWithItsMessage) {
    const QList<LlegadaReloj> lista{{{}, u"19-0084210"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}}};
    // The first round leaves the file readable while another writer has it; the second also blocks
    // reading, so even the search for an existing row can fail.
    for (const bool lectura : {false, true}) {
        SCOPED_TRACE(lectura ? "held whole" : "being written");
        // Declared outside the inner block so that the result outlives the lock.
        relojes::ResultadoGrabacion r;
        {
            // Holds the file until the inner block ends. The row count further down reads the same
            // file, so it has to come after the release.
            const testenv::ArchivoOcupado ocupado(pal().path(), lectura);
            // A busy file must come back as a result with a message; an exception would leave the
            // caller with neither.
            EXPECT_NO_THROW(r = relojes::GrabarLlegadasReloj(pal(), lista, contexto(),
                                                             relojes::perfilDeroru()));
        }
        EXPECT_EQ(r.fin, Fin::Error);
        EXPECT_EQ(r.grabadas, 0);
        EXPECT_TRUE(r.mensaje.startsWith(u"No se ha grabado ninguna paloma. Anilla 19-0084210: "_s))
            << r.mensaje.toStdString();
        EXPECT_TRUE(r.mensaje.contains(pal().path())) << r.mensaje.toStdString();
        EXPECT_EQ(filas(), 0);
    }
    // Once the file is free the same reading is stored.
    EXPECT_EQ(
        relojes::GrabarLlegadasReloj(pal(), lista, contexto(), relojes::perfilDeroru()).grabadas,
        1);
}

TEST_F(GrabarReloj, ADatabaseFailureStoresNothingAndNamesTheRing) {
    existente(u"19-84210"_s);
    // The trigger refuses the insert of ring 19-5 alone, named in its stored form. The listing
    // before it is valid and updates the seeded row, so the store has to undo that update as well
    // when the second row fails.
    testenv::otraCopia(pal().path(), "create trigger bloqueo before insert on coldeta "
                                     "when new.anilla = '19-5' begin "
                                     "select raise(abort, 'fila bloqueada'); end");
    const QList<LlegadaReloj> lista{{{}, u"19-0084210"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}},
                                    {{}, u"19-5"_s, u"10:00:00"_s, u"1"_s, u"01"_s, {}}};
    const auto r = relojes::GrabarLlegadasReloj(pal(), lista, contexto(), relojes::perfilDeroru());
    EXPECT_EQ(r.fin, Fin::Error);
    EXPECT_EQ(r.grabadas, 0);
    // The message joins the ring that failed with the database's own text, here the one the
    // trigger raises.
    EXPECT_EQ(r.mensaje, u"No se ha grabado ninguna paloma. Anilla 19-5: fila bloqueada"_s);
    EXPECT_EQ(filas(), 1);
    // The old time, not 10:00:00, shows that the rows are stored all together or not at all.
    EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u"08:00:00"_s);
}

} // namespace
