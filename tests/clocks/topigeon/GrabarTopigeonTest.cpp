/*
 * Checks how a Topigeon listing reaches the coldeta table: first the reading of its clock times
 * alone, then whole lists stored for one member of one race. The fixture seeds a ring the member
 * already basketed, so each list meets both an existing row and a new one. A store takes the rows,
 * the race context with its mode, and a flag that tells the web service from a workbook, and gives
 * back an outcome, a count and a notice. The tests compare that result and then read single
 * columns back.
 */
#include "clocks/topigeon/GrabarTopigeon.h"

#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using entrada::Modo;
using topigeon::FilaTopigeon;
using Fin = relojes::ResultadoGrabacion::Fin;

namespace {

// Three outcomes are kept apart: a time rewritten as hh:mm:ss, a blank one that gives an empty
// text, and nullopt for one that cannot be read. Fractions are dropped, not rounded, but must be
// digits: 12:12:15.355 gives 12:12:15, while 12:12:15.x is refused. One-digit fields gain a zero,
// three-digit ones are refused, and 24:00:00 is out of range.
TEST(HoraTopigeon, ReadsTheTimeByItsFields) {
    const struct {
        QString listada;
        std::optional<QString> leida;
    } casos[] = {
        {u"12:12:15.355"_s, u"12:12:15"_s},
        {u"12:05:3.123"_s, u"12:05:03"_s},
        {u"9:05:33.1"_s, u"09:05:33"_s},
        {u"12:5:33"_s, u"12:05:33"_s},
        {u" 07:00:00 "_s, u"07:00:00"_s},
        {u""_s, u""_s},
        {u"  "_s, u""_s},
        {u"24:00:00"_s, std::nullopt},
        {u"12:60:00"_s, std::nullopt},
        {u"12:12"_s, std::nullopt},
        {u"12:12:15:1"_s, std::nullopt},
        {u"ab:cd:ef"_s, std::nullopt},
        {u"12:12:15.x"_s, std::nullopt},
        {u"123:12:15"_s, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.listada.toStdString());
        EXPECT_EQ(topigeon::horaTopigeon(c.listada), c.leida);
    }
}

// Member 100 of race C1, released on 13/10/21 at 07:00 (sunrise 07:00,
// sunset 21:00, two days) at 300000 metres; he basketed ring 19-45678
// already (basket 5, chip OLD, race number 09).
class GrabarTopigeon : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        fila({{u"socio"_s, u"100"_s},
              {u"anilla"_s, u"19-45678"_s},
              {u"cesta"_s, u"5"_s},
              {u"rosor"_s, u"OLD"_s},
              {u"carrera"_s, u"09"_s},
              {u"apertura"_s, u"X"_s}});
    }
    // Race code and member carry blanks on purpose: the rows are looked up under socio '100', so
    // the store has to trim them to reach the seeded row.
    relojes::ContextoGrabacion contexto(Modo modo) {
        relojes::ContextoGrabacion c;
        entrada::MarcoSocio& m = c.marco;
        m.codigo = u" C1 "_s;
        m.fsuelta = u"13/10/21"_s;
        m.club = u"0001"_s;
        m.socio = u" 100 "_s;
        m.distancia = 300000;
        m.comunidad = u"Otra"_s;
        c.modo = modo;
        c.horario = {u"07:00"_s, u"07:00"_s, u"21:00"_s, 2, {}, {}};
        c.temporada = 2021;
        return c;
    }
    // The ring is given in its stored form, without country or leading zeros: ESP19-0045678 in a
    // listing is looked up here as 19-45678.
    QVariant col(const QString& anilla, const QString& c) {
        return valor(u"coldeta"_s, c, u"anilla = ? and socio = '100'"_s, {anilla});
    }
};

FilaTopigeon llegada(const QString& anilla, const QString& chip, const QString& hora,
                     const QString& dia) {
    // The "12 " is the race number the listing carries. The cases below expect it not to reach the
    // carrera column, which stays 09 on the seeded row and null on a new one.
    return {u"1"_s, anilla, chip, hora, dia, u"12 "_s, u"obs "_s};
}

// Where this store differs from the Bricon store, on a ring the member has
// in the race (19-45678) and a new one (21-777).
TEST_F(GrabarTopigeon, DiffersFromTheBriconStoreAsItsProfileSays) {
    // A null variant, unlike an empty text, is what an untouched column of a new row must hold.
    const QVariant nulo;
    const struct {
        const char* nombre;
        Modo modo;
        bool servicio;
        QList<FilaTopigeon> lista;
        QVariantMap existente, nueva; // columns of 19-45678 and of 21-777
    } casos[] = {
        {"the service's arrivals",
         Modo::Comprobar,
         true,
         {llegada(u"ESP19-0045678"_s, u"E1"_s, u"12:12:15.355"_s, u"14/10/2021"_s),
          llegada(u"BEL21-777"_s, u"E2"_s, u"12:05:3.123"_s, u"13.10.2021"_s)},
         {{u"pais"_s, u"ESP"_s},
          {u"comprobacion"_s, u"12:12:15"_s},
          {u"dia"_s, u"2"_s},
          {u"cesta"_s, u"5"_s},     // an existing row keeps its basket
          {u"rosor"_s, u"OLD"_s},   // and its chip while checking arrivals
          {u"carrera"_s, u"09"_s},  // no race number is written
          {u"palenv"_s, 2},         // the pigeons read
          {u"apertura"_s, u"Si"_s}, //
          {u"tireal"_s, 1212.25},
          {u"velocidad"_s, 247.4737},
          {u"lectura"_s, u"E"_s},
          {u"nreloj"_s, u"1"_s}},
         {{u"pais"_s, u"BEL"_s},
          {u"comprobacion"_s, u"12:05:03"_s},
          {u"dia"_s, u"1"_s},
          {u"cesta"_s, u"0"_s},
          {u"rosor"_s, u"E2 "_s},
          {u"carrera"_s, nulo},
          {u"apertura"_s, u"Si"_s}}},
        {"a workbook's basketing",
         Modo::Encestar,
         false,
         {llegada(u"ESP 19-45678"_s, u"E1"_s, {}, {}), llegada(u"ESP 21-0777"_s, u"E2 "_s, {}, {})},
         {{u"pais"_s, u"ESP"_s},
          {u"comprobacion"_s, u""_s},
          {u"dia"_s, u""_s},
          {u"rosor"_s, u"E1 "_s}, // rewritten while basketing
          {u"apertura"_s, u""_s},
          {u"tireal"_s, 0.0},
          {u"velocidad"_s, 0.0},
          {u"palenv"_s, 2}},
         {{u"apertura"_s, u"No"_s}, {u"cesta"_s, u"0"_s}, {u"rosor"_s, u"E2  "_s}}},
    };
    // The cases run in order on the same seeded row, so the basketing starts from the arrival the
    // first case left there. Its empty time and day and its zero tireal and velocidad therefore
    // show that basketing clears an arrival. The speed of the first case is distance over tireal:
    // 300000 / 1212.25 = 247.4737.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const relojes::ResultadoGrabacion r =
            topigeon::grabarListaTopigeon(pal(), c.lista, contexto(c.modo), c.servicio);
        EXPECT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
        EXPECT_EQ(r.grabadas, 2); // no race number test
        EXPECT_EQ(r.aviso(), QString());
        for (auto i = c.existente.cbegin(); i != c.existente.cend(); ++i) {
            EXPECT_EQ(col(u"19-45678"_s, i.key()), i.value()) << i.key().toStdString();
        }
        for (auto i = c.nueva.cbegin(); i != c.nueva.cend(); ++i) {
            EXPECT_EQ(col(u"21-777"_s, i.key()), i.value()) << i.key().toStdString();
        }
        // Removes the new ring so that the next case meets it as new again. Left in place, it
        // would be an existing row and keep the values of the case before.
        pal().execute(u"delete from coldeta where anilla = '21-777'"_s);
    }
}

TEST_F(GrabarTopigeon, RowsWithoutRingOrWithATimeThatDoesNotReadAreLeftOutAndNamed) {
    // One good row followed by three that must be left out: a country with no number, a minute of
    // 61 and a 31st of February. The first goes under its own line of the notice; the other two
    // share a line, in list order.
    const QList<FilaTopigeon> lista{
        llegada(u"ESP 21-777"_s, u"E1"_s, u"10:00:00"_s, u"13/10/2021"_s),
        llegada(u"ESP"_s, u"E2"_s, u"10:00:00"_s, u"13/10/2021"_s),
        llegada(u"ESP 21-778"_s, u"E3"_s, u"10:61:00"_s, u"13/10/2021"_s),
        llegada(u"ESP 21-779"_s, u"E4"_s, u"10:00:00"_s, u"31/02/2021"_s),
    };
    const relojes::ResultadoGrabacion r =
        topigeon::grabarListaTopigeon(pal(), lista, contexto(Modo::Comprobar), false);
    EXPECT_EQ(r.fin, Fin::Grabada);
    EXPECT_EQ(r.grabadas, 1);
    EXPECT_EQ(r.aviso(), u"Anillas sin número, no grabadas: ESP\n"
                         u"Palomas con hora o fecha que no se lee, no grabadas: "
                         u"ESP 21-778, ESP 21-779"_s);
    // palenv counts the rows read, not those stored: four here, although only one was written.
    EXPECT_EQ(col(u"21-777"_s, u"palenv"_s), QVariant(4));
    EXPECT_EQ(col(u"21-778"_s, u"anilla"_s), QVariant(u"<no row>"_s));
}

} // namespace
