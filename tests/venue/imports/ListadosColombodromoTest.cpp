/*
 * Checks the listings that turn a Tipes or Benzing venue database into rows of text cells with a
 * tick, and the stores that write such rows into the season database as members and pigeons. One
 * fixture builds the season and the two venue databases; a test adds the venue rows it needs, runs
 * a listing and compares the cells and ticks. The store tests build their lists by hand instead,
 * save them and read the season tables back. The tick links the two halves: a listing sets it on a
 * doubtful row, and the stores pass over a ticked row. Venue data is padded, null or repeated on
 * purpose, since much of what is checked is how such values are trimmed, matched or refused.
 */
#include "venue/imports/ListadosColombodromo.h"
#include "venue/imports/GrabarSociosPalomas.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using venue::FilaColombodromo;
using venue::ListaColombodromo;
using venue::Listado;

namespace {

// A season with the venue clubs C1 (letter C, a loft at 4456789.126 /
// 512345.5), N1 (letter Null) and B1 (letter B), and members C57 of C1 and
// of N1, 57 of N1, b12 of B1; a Tipes venue database and a Benzing one with
// two seasons.
class VenueFixture : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // Three decimals in the first coordinate make the rounding visible: 4456789.126 is listed
        // as 4456789,13. The null letter of N1 and the differing letters of the other clubs decide
        // how a venue number becomes a licence.
        pal().execute(u"insert into club (ccodigo, cnombre, letral, cordenada, abcisa) values "
                      u"('C1', 'Uno', 'C', 4456789.126, 512345.5), ('N1', 'Dos', null, 1, 2), "
                      u"('B1', 'Tres', 'B', 0, 0), ('T1', 'Cuatro', 'T', 10.5, 20.25), "
                      u"('X1', 'Cinco', 'X', 0, 0)"_s);
        // b12 is stored with club 'b1' while the club row says 'B1'. The Benzing owner test still
        // expects this member to be found for B1, so both the licence and the club must match
        // whatever their letter case.
        pal().execute(u"insert into socios (slicencia, snombre, sclub) values "
                      u"('C57', 'Socio Cincuenta', 'C1'), ('C58', 'De otro club', 'N1'), "
                      u"('57', 'Sin letra', 'N1'), ('b12', 'Socio Doce', 'b1')"_s);
        tipes = db::Database::create(datos() + u"Tipes.mdb"_s);
        tipes.execute(u"create table Zuechter (id integer, Name text, adresse text)"_s);
        tipes.execute(
            u"create table Tauben (nummer text, zuechterid text, ering text, farbe text)"_s);
        benzing = db::Database::create(datos() + u"Benzing.mdb"_s);
        // Here season_id is text, whereas in pigeon it is an integer, so a fancier's season can
        // carry a blank, as ' 10' does below.
        benzing.execute(u"create table fancier (id integer, name text, season_id text, land "
                        u"text)"_s);
        benzing.execute(u"create table pigeon (id integer, season_id integer, fancier text, "
                        u"ring_descriptor text, electronic_id text, color text)"_s);
        benzing.execute(u"create table lands (id text, land_long text)"_s);
        // The ids '1' and '02' differ in form, so a fancier with land '2' finds Portugal only if
        // the two are compared as numbers. The blanks around the first name are padding.
        benzing.execute(u"insert into lands values ('1', ' España '), ('02', 'Portugal')"_s);
    }
    // Returns a reference, not a copy: the failing-store test closes this database and assigns a
    // reopened one through it, and the program state must see the new one.
    db::Database& pal() { return state().dbPal; }
    static QList<QStringList> columnas(const Listado& l) {
        QList<QStringList> c;
        for (const FilaColombodromo& f : l.filas) {
            c << f.columnas;
        }
        return c;
    }
    static QList<bool> marcas(const Listado& l) {
        QList<bool> m;
        for (const FilaColombodromo& f : l.filas) {
            m << f.marcada;
        }
        return m;
    }
    db::Database tipes, benzing;
};

using ListadosTipes = VenueFixture;

TEST_F(ListadosTipes, FanciersInIdOrderWithTheClubsLoft) {
    EXPECT_TRUE(venue::listarSociosTipes(tipes, pal(), u"C1"_s).filas.isEmpty());
    // Stored as 12, 3 and expected as 3, 12, which shows the order by id. A null name or address
    // becomes an empty cell, while the blanks inside the text cells are kept; the club given as "
    // C1 " is trimmed.
    tipes.execute(u"insert into Zuechter values (12, ' Pepe ', 'Calle 1 '), (3, null, null)"_s);
    // Both start at 0 so that a callback that is never run fails the test. The last report must
    // say 2 of 2.
    qint64 ultimo = 0, total = 0;
    const Listado l = venue::listarSociosTipes(tipes, pal(), u" C1 "_s, [&](qint64 h, qint64 t) {
        ultimo = h;
        total = t;
    });
    EXPECT_EQ(columnas(l), (QList<QStringList>{{u"3"_s, u""_s, u"C1"_s, u"4456789,13"_s,
                                                u"512345,50"_s, u"30"_s, u""_s},
                                               {u"12"_s, u" Pepe "_s, u"C1"_s, u"4456789,13"_s,
                                                u"512345,50"_s, u"30"_s, u"Calle 1 "_s}}));
    EXPECT_EQ(marcas(l), (QList<bool>{false, false}));
    EXPECT_EQ(ultimo, 2);
    EXPECT_EQ(total, 2);
    // A club the season lacks: "0" coordinates.
    EXPECT_EQ(venue::listarSociosTipes(tipes, pal(), u"ZZ"_s).filas[0].columnas.mid(2, 3),
              (QStringList{u"ZZ"_s, u"0"_s, u"0"_s}));
}

TEST_F(ListadosTipes, PigeonRingsByTheYearBox) {
    EXPECT_TRUE(venue::listarPalomasTipes(tipes, pal(), u"C1"_s, u"C1"_s, u"19"_s).filas.isEmpty());
    // Number, ring and colour are padded to show the trimming. Owner 9 is neither a member nor a
    // vendor's fancier, so the number stays and the name is empty.
    tipes.execute(u"insert into Tauben values (' 0100 ', '9', ' E1 ', ' Azul ')"_s);
    // A two-character year is used whole; the other lengths here lose their first two characters.
    // So "2019" gives 19, "019" gives 9, and "9" leaves nothing but still puts the dash. An empty
    // box adds neither year nor dash.
    const struct {
        const char* ano;
        const char* anilla;
    } casos[] = {
        {"2019", "19-0100"}, {"19", "19-0100"}, {"019", "9-0100"}, {"9", "-0100"}, {"", "0100"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const Listado l =
            venue::listarPalomasTipes(tipes, pal(), u"C1"_s, u" C1 "_s, QString::fromLatin1(c.ano));
        EXPECT_EQ(columnas(l), (QList<QStringList>{{QString::fromLatin1(c.anilla), u"9"_s, u""_s,
                                                    u"C1"_s, u"E1"_s, u"Azul"_s}}));
    }
}

TEST_F(ListadosTipes, PigeonOwnerByVenueLicenceAndClub) {
    // The owner is first sought as a member: club letter plus number, within the club. For C1, 57
    // becomes C57 and is found; C58 belongs to N1, so 58 stays bare. Failing that, the name comes
    // from the vendor's fancier, matched as a number: '057' finds fancier 57 but keeps its own
    // spelling in the licence cell.
    tipes.execute(u"insert into Zuechter values (57, 'Vendedor 57', null)"_s);
    tipes.execute(u"insert into Tauben values ('1', ' 57', 'E1', 'Rojo'), "
                  u"('2', '58', null, null), ('3', '057', '', '')"_s);
    const struct {
        const char* club;
        QList<QStringList> duenos; // licence and name of rings 1, 2, 3
    } casos[] = {
        // C57 is a member of C1; C58 is of another club; 057 has no member.
        {"C1", {{u"C57"_s, u"Socio Cincuenta"_s}, {u"58"_s, u""_s}, {u"057"_s, u"Vendedor 57"_s}}},
        // No letter: only the bare number 57 matches, in its club.
        {"N1", {{u"57"_s, u"Sin letra"_s}, {u"58"_s, u""_s}, {u"057"_s, u"Vendedor 57"_s}}},
        // The member C57 is in another club than T1.
        {"T1", {{u"57"_s, u"Vendedor 57"_s}, {u"58"_s, u""_s}, {u"057"_s, u"Vendedor 57"_s}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.club);
        const QString club = QString::fromLatin1(c.club);
        const Listado l = venue::listarPalomasTipes(tipes, pal(), club, club, {});
        ASSERT_EQ(l.filas.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(l.filas[i].columnas.mid(1, 2), c.duenos[i]) << i;
        }
    }
}

TEST_F(ListadosTipes, TheDisketteReminderOnlyForDriveA) {
    EXPECT_EQ(venue::avisoDisquete(u"A:"_s), u"Introduzca el Diskett en la Unidad A"_s);
    // The drive is compared with its letter case, so a lower-case "a:" gives no reminder.
    EXPECT_EQ(venue::avisoDisquete(u"a:"_s), u""_s);
    EXPECT_EQ(venue::avisoDisquete(u"C:"_s), u""_s);
}

using ListadosBenzing = VenueFixture;

TEST_F(ListadosBenzing, SeasonFromTheSeasonBox) {
    EXPECT_EQ(venue::temporadaBenzing(u"10  Temporada diez"_s), 10);
    // The number ahead of the first double blank counts; a leading blank and a later double blank
    // do not disturb it. Text without a number there, or an empty box, gives no season rather than
    // season 0.
    EXPECT_EQ(venue::temporadaBenzing(u" 7  Siete  y más"_s), 7);
    EXPECT_EQ(venue::temporadaBenzing(u"3"_s), 3);
    EXPECT_EQ(venue::temporadaBenzing(u""_s), std::nullopt);
    EXPECT_EQ(venue::temporadaBenzing(u"Diez  Temporada"_s), std::nullopt);
    // A fancier of season 10 is present so that the empty lists below come from the unreadable
    // season box and not from an empty table.
    benzing.execute(u"insert into fancier values (1, 'Ana', '10', '1')"_s);
    for (const Listado& l :
         {venue::listarSociosBenzing(benzing, pal(), u"Diez  x"_s, u"B1"_s),
          venue::listarPalomasBenzing(benzing, pal(), u"Diez  x"_s, u"B1"_s, u"B1"_s, false, {})}) {
        EXPECT_TRUE(l.filas.isEmpty());
        EXPECT_EQ(l.mensaje, venue::sinTemporada(u"Diez  x"_s));
    }
}

TEST_F(ListadosBenzing, FanciersOfTheSeasonTickedByName) {
    // The padded ' 10' still belongs to season 10, and the fancier of season 9 is left out. The
    // rows go in as 3, 1, 2, 4 and must come out by id.
    benzing.execute(u"insert into fancier values (3, '', '10', '1'), (1, 'newcomer', ' 10', '1'), "
                    u"(2, 'New Loft', '10', '1'), (4, null, '10', '1'), (5, 'Otra', '9', '1')"_s);
    const Listado l = venue::listarSociosBenzing(benzing, pal(), u"10  Diez"_s, u" T1 "_s);
    EXPECT_EQ(columnas(l),
              (QList<QStringList>{
                  {u"1"_s, u"newcomer"_s, u"T1"_s, u"10,50"_s, u"20,25"_s, u"30"_s, u""_s},
                  {u"2"_s, u"New Loft"_s, u"T1"_s, u"10,50"_s, u"20,25"_s, u"30"_s, u""_s},
                  {u"3"_s, u""_s, u"T1"_s, u"10,50"_s, u"20,25"_s, u"30"_s, u""_s},
                  {u"4"_s, u""_s, u"T1"_s, u"10,50"_s, u"20,25"_s, u"30"_s, u""_s}}));
    // A fancier called "newcomer" or without a name is ticked, so a store would pass over it. "New
    // Loft" shows that a name merely beginning with "New" is not.
    EXPECT_EQ(marcas(l), (QList<bool>{true, false, true, true}));
    EXPECT_TRUE(venue::listarSociosBenzing(benzing, pal(), u"11  Once"_s, u"T1"_s).filas.isEmpty());
}

TEST_F(ListadosBenzing, PigeonsWithOwnerCountryAndTick) {
    // Fancier 12 appears in two seasons. The first row stored supplies the name and country, even
    // though it is of season 9 and the listing is of season 10: hence Portugal and "Vendedor
    // Doce", not "Repetido". Land '7' has no row in lands, so its country is empty.
    benzing.execute(u"insert into fancier values (12, 'Vendedor Doce', '9', '2'), "
                    u"(13, 'Trece', '10', '7'), (12, 'Repetido', '10', '1')"_s);
    benzing.execute(u"insert into pigeon values (2, 10, ' 12 ', '50731', ' E1 ', 'Azul'), "
                    u"(1, 10, '13', ' 24-50731 ', '  ', null), (3, 10, '14', 'ESP50731', 'E3', "
                    u"'Gris'), (4, 9, '12', 'OTRA', 'E4', '')"_s);
    // With false for the flag, the year "2024" is not used and the ring 50731 stays bare. Pigeons
    // stored as 2, 1, 3 come out by id, and pigeon 4 of season 9 is left out. Number ' 12 ' with
    // the letter B finds the member, shown as stored: b12.
    const Listado l = venue::listarPalomasBenzing(benzing, pal(), u"10  Diez"_s, u"B1"_s, u" B1 "_s,
                                                  false, u"2024"_s);
    EXPECT_EQ(
        columnas(l),
        (QList<QStringList>{
            {u"24-50731"_s, u"13"_s, u"Trece"_s, u"B1"_s, u""_s, u""_s, u""_s},
            {u"50731"_s, u"b12"_s, u"Socio Doce"_s, u"B1"_s, u"E1"_s, u"Azul"_s, u"Portugal"_s},
            {u"ESP50731"_s, u"14"_s, u""_s, u"B1"_s, u"E3"_s, u"Gris"_s, u""_s}}));
    // The ticked row is pigeon 1, whose electronic_id is just blanks and whose color is null.
    EXPECT_EQ(marcas(l), (QList<bool>{true, false, false}));

    // Without the member b12 in the club: the fancier number and the vendor's name.
    pal().execute(u"update socios set sclub = 'C1' where slicencia = 'b12'"_s);
    const Listado sin =
        venue::listarPalomasBenzing(benzing, pal(), u"10  Diez"_s, u"B1"_s, u"B1"_s, false, {});
    EXPECT_EQ(sin.filas[1].columnas.mid(1, 2), (QStringList{u"12"_s, u"Vendedor Doce"_s}));
}

TEST_F(ListadosBenzing, TheYearBeforeABareNumericRing) {
    // Ring 50731 is all digits and takes the year; 24-50731 and ESP50731 hold other characters and
    // stay as they are. The ids also run against the ring order, so the expected order is that of
    // the id.
    benzing.execute(u"insert into pigeon values (1, 10, '1', '50731', 'E', ''), "
                    u"(2, 10, '1', '24-50731', 'E', ''), (3, 10, '1', 'ESP50731', 'E', '')"_s);
    // "2024" and "24" give the same prefix. With an empty year the dash is still put, giving
    // -50731, unlike the Tipes listing, where an empty box leaves the ring bare.
    const struct {
        const char* ano;
        QStringList anillas;
    } casos[] = {
        {"2024", {u"24-50731"_s, u"24-50731"_s, u"ESP50731"_s}},
        {"24", {u"24-50731"_s, u"24-50731"_s, u"ESP50731"_s}},
        {"", {u"-50731"_s, u"24-50731"_s, u"ESP50731"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const QString ano = QString::fromLatin1(c.ano);
        QStringList anillas, puesta;
        for (const FilaColombodromo& f :
             venue::listarPalomasBenzing(benzing, pal(), u"10  Diez"_s, u"B1"_s, u"B1"_s, true, ano)
                 .filas) {
            anillas << f.columnas[0];
            EXPECT_EQ(f.columnas[6], u""_s); // no country
        }
        EXPECT_EQ(anillas, c.anillas);
        // The same listing with the flag off must leave the rings untouched for each of these
        // years.
        for (const FilaColombodromo& f : venue::listarPalomasBenzing(benzing, pal(), u"10  Diez"_s,
                                                                     u"B1"_s, u"B1"_s, false, ano)
                                             .filas) {
            puesta << f.columnas[0];
        }
        EXPECT_EQ(puesta, (QStringList{u"50731"_s, u"24-50731"_s, u"ESP50731"_s}));
    }
}

// ---- Stores

class GrabarSociosPalomas : public VenueFixture {
protected:
    // The stores of rows all listed for `club`.
    static ListaColombodromo para(const QString& club, ListaColombodromo l) {
        // The list came in by value, so the caller's rows keep their own club. The stores take the
        // licence letter from this field and not from the "T1" that stands in the cells.
        for (FilaColombodromo& f : l.filas) {
            f.club = club;
        }
        return l;
    }
    venue::Grabado grabarSocios(const ListaColombodromo& l, const QString& club,
                                const QString& reloj, const QString& separador,
                                const venue::AvanceColombodromo& avance = {}) {
        return venue::grabarSocios(pal(), para(club, l), reloj, separador, avance);
    }
    venue::Grabado grabarPalomas(const ListaColombodromo& l, const QString& club,
                                 const QString& separador) {
        return venue::grabarPalomas(pal(), para(club, l), separador);
    }
    static ListaColombodromo socios(const QList<QStringList>& filas,
                                    const QList<bool>& marcadas = {}) {
        ListaColombodromo l{venue::cabecerasSocios(), {}};
        for (qsizetype i = 0; i < filas.size(); ++i) {
            // QList::value gives false past the end, so a shorter or empty list of ticks leaves
            // the remaining rows unticked.
            l.filas.append({filas[i], marcadas.value(i)});
        }
        return l;
    }
    static ListaColombodromo palomas(const QList<QStringList>& filas,
                                     const QList<bool>& marcadas = {}, bool conPais = true) {
        // Without the country column the rows must have six cells instead of seven, as in a Tipes
        // listing.
        ListaColombodromo l{venue::cabecerasPalomas(conPais), {}};
        for (qsizetype i = 0; i < filas.size(); ++i) {
            l.filas.append({filas[i], marcadas.value(i)});
        }
        return l;
    }
    static QStringList fila(const QString& lic, const QString& nombre,
                            const QString& direccion = {}) {
        return {lic, nombre, u"T1"_s, u"10,50"_s, u"20,25"_s, u"30"_s, direccion};
    }
    QStringList socio(const QString& licencia, const QStringList& campos) {
        db::Reader r = pal().read(
            u"select %1 from socios where slicencia = ?"_s.arg(campos.join(u", "_s)), {licencia});
        // An empty list means that no such member exists, which tests use to prove that a row was
        // not stored. An existing member gives one text per field, with null or empty values still
        // taking a place.
        QStringList v;
        if (r.next()) {
            for (int i = 0; i < campos.size(); ++i) {
                v << r.text(i);
            }
        }
        return v;
    }
    QStringList paloma(const QString& anilla, const QStringList& campos) {
        db::Reader r = pal().read(
            u"select %1 from paloma where panilla = ?"_s.arg(campos.join(u", "_s)), {anilla});
        QStringList v;
        if (r.next()) {
            for (int i = 0; i < campos.size(); ++i) {
                v << r.text(i);
            }
        }
        return v;
    }
    int cuenta(const QString& tabla) {
        db::Reader r = pal().read(u"select count(*) from "_s + tabla);
        // The -1 keeps a query without a result apart from a table with 0 rows.
        return r.next() ? static_cast<int>(r.number(0)) : -1;
    }
};

TEST_F(GrabarSociosPalomas, FanciersBecomeMembersUnderTheVenueLicence) {
    pal().execute(u"insert into socios (slicencia, snombre, sclub, sdni, stelefono, scategoria, "
                  u"spoblacion, licreg) values ('t20', 'Viejo', 'ZZ', '123', '555', 'Juvenil', "
                  u"'Pueblo', 'R1')"_s);
    // Letter T turns 15 into T15, and the padded 20 into T20, which meets the existing t20
    // whatever the case and updates it. AB7 is no bare number and gets no letter. Row 4 is ticked
    // and passed over.
    const ListaColombodromo l =
        socios({fila(u"15"_s, u"Quince"_s, u"Calle 15"_s), fila(u"AB7"_s, u"Siete"_s),
                fila(u" 20"_s, u"Veinte"_s), fila(u"16"_s, u"Marcado"_s),
                fila(u"15"_s, u"Quince otra vez"_s)},
               {false, false, false, true, false});
    qint64 hecho = 0;
    const venue::Grabado g =
        grabarSocios(l, u" T1 "_s, u"TIPE"_s, u"-"_s, [&](qint64 h, qint64) { hecho = h; });
    ASSERT_TRUE(g.ok()) << g.mensaje.toStdString();
    // Rows stored are counted, not members: 15 counts twice, with AB7 and 20 making 4. The
    // progress leaves the ticked row out too.
    EXPECT_EQ(g.cuenta, 4);
    EXPECT_EQ(hecho, 4);
    EXPECT_EQ(venue::textoGrabado(venue::ContenidoLista::Socios, true, g.cuenta), u"4 Socios"_s);
    EXPECT_EQ(venue::textoGrabado(venue::ContenidoLista::Socios, false, 0), u"0 Socios Grabados"_s);
    // The same fancier twice: the later row wins.
    EXPECT_EQ(socio(u"T15"_s, {u"snombre"_s, u"slicenreloj"_s, u"sclub"_s, u"sordenada"_s,
                               u"sabcisa"_s, u"shuso"_s, u"spoblacion"_s, u"reloj"_s}),
              (QStringList{u"Quince otra vez"_s, u"15"_s, u"T1"_s, u"10,5"_s, u"20,25"_s, u"30"_s,
                           u"Calle 15"_s, u"TIPE"_s}));
    EXPECT_EQ(socio(u"T15"_s, {u"sdni"_s, u"santiguedad"_s, u"scategoria"_s, u"standen"_s,
                               u"sexo"_s, u"minusvalia"_s, u"sordenadl"_s, u"snombclu"_s}),
              (QStringList{u""_s, u"__-__-____"_s, u"Adulto"_s, u"No"_s, u"Hombre"_s, u"No"_s,
                           u"0"_s, u""_s}));
    EXPECT_EQ(socio(u"AB7"_s, {u"snombre"_s, u"slicenreloj"_s}),
              (QStringList{u"Siete"_s, u"AB7"_s}));
    EXPECT_TRUE(socio(u"T16"_s, {u"snombre"_s}).isEmpty());
    // The member already there (letter case aside) keeps what the venue does not give.
    EXPECT_EQ(
        socio(u"t20"_s, {u"slicencia"_s, u"snombre"_s, u"sclub"_s, u"slicenreloj"_s, u"sdni"_s,
                         u"stelefono"_s, u"scategoria"_s, u"spoblacion"_s, u"licreg"_s}),
        (QStringList{u"t20"_s, u"Veinte"_s, u"T1"_s, u"20"_s, u"123"_s, u"555"_s, u"Juvenil"_s,
                     u"Pueblo"_s, u"R1"_s}));
    // The fixture's four members, t20 added above, and the new T15 and AB7 make 7; an update adds
    // no row.
    EXPECT_EQ(cuenta(u"socios"_s), 7);
}

TEST_F(GrabarSociosPalomas, FanciersWithoutALetterOrAllTickedOrTooLong) {
    // The cells say T1 but the rows are stored for N1, which has no letter, so the licence stays
    // 15. The separator passed in shapes the empty date.
    const ListaColombodromo sinLetra = socios({fila(u"15"_s, u"Quince"_s)});
    ASSERT_TRUE(grabarSocios(sinLetra, u"N1"_s, u"BENZINC"_s, u"/"_s).ok());
    EXPECT_EQ(socio(u"15"_s, {u"reloj"_s, u"santiguedad"_s}),
              (QStringList{u"BENZINC"_s, u"__/__/____"_s}));

    const venue::Grabado marcados =
        grabarSocios(socios({fila(u"1"_s, u"a"_s), fila(u"2"_s, u"b"_s)}, {true, true}), u"T1"_s,
                     u"BENZINC"_s, u"/"_s);
    // A list with nothing to store is a success with a count of 0, not a failure.
    EXPECT_TRUE(marcados.ok());
    EXPECT_EQ(marcados.cuenta, 0);

    const int antes = cuenta(u"socios"_s);
    const venue::Grabado largo =
        grabarSocios(socios({fila(u"30"_s, u"Bien"_s), fila(u"31"_s, QString(51, u'n'))}), u"T1"_s,
                     u"TIPE"_s, u"/"_s);
    EXPECT_FALSE(largo.ok());
    EXPECT_TRUE(largo.mensaje.contains(u"la fila 2 de la lista"_s)) << largo.mensaje.toStdString();
    EXPECT_TRUE(largo.mensaje.contains(u"snombre"_s));
    EXPECT_EQ(largo.cuenta, 0);
    EXPECT_EQ(cuenta(u"socios"_s), antes);
}

// Fanciers without a number are passed over and named, never merged into
// one member with an empty licence; the count is of the rows stored.
TEST_F(GrabarSociosPalomas, FanciersWithoutALicenceArePassedOverAndNamed) {
    const venue::Grabado g =
        grabarSocios(socios({fila(u""_s, u"Sin uno"_s), fila(u"15"_s, u"Quince"_s),
                             fila(u"  "_s, u"Sin dos"_s)}),
                     u"T1"_s, u"TIPE"_s, u"/"_s);
    ASSERT_TRUE(g.ok()) << g.mensaje.toStdString();
    EXPECT_EQ(g.cuenta, 1);
    // A licence of blanks counts as none. The numbers are positions in the list, 1 and 3, so the
    // user can find the rows, and the result stays ok.
    EXPECT_EQ(g.pasadas,
              (QStringList{u"No se ha grabado la fila 1 de la lista: no tiene licencia."_s,
                           u"No se ha grabado la fila 3 de la lista: no tiene licencia."_s}));
    EXPECT_EQ(cuenta(u"socios"_s), 5); // the fixture's four and T15
    EXPECT_EQ(socio(u"T15"_s, {u"snombre"_s}), (QStringList{u"Quince"_s}));
}

TEST_F(GrabarSociosPalomas, PigeonsOnlyForRingsTheSeasonLacks) {
    pal().execute(u"insert into paloma (panilla, psocio, pcolor, psexo) values "
                  u"('24-1', 'Z9', 'Negro', 'Hembra')"_s);
    // Ring 24-1 is already in the season and keeps its data. 123 becomes X123, X123 does not get a
    // second letter, and an empty number stays empty instead of becoming a lone X. The second 24-2
    // meets the one just stored and is skipped, so here the first row wins, whereas for members
    // the later one does. That leaves 24-2, 24-3 and 24-4: 3 stored.
    const ListaColombodromo l =
        palomas({{u"24-1"_s, u"123"_s, u"Otro"_s, u"X1"_s, u"E0"_s, u"Blanco"_s, u"España"_s},
                 {u"24-2"_s, u"123"_s, u"Ciento"_s, u"X1"_s, u"E2"_s, u"Azul"_s, u"ESP"_s},
                 {u"24-3"_s, u"X123"_s, u"Ciento"_s, u"X1"_s, u"E3"_s, u"Rojo"_s, u"Portugal"_s},
                 {u"24-4"_s, u""_s, u""_s, u"X1"_s, u"E4"_s, u""_s, u""_s},
                 {u"24-2"_s, u"999"_s, u"Repetida"_s, u"X1"_s, u"E5"_s, u""_s, u""_s},
                 {u"24-5"_s, u"5"_s, u"Marcada"_s, u"X1"_s, u""_s, u""_s, u""_s}},
                {false, false, false, false, false, true});
    const venue::Grabado g = grabarPalomas(l, u"X1"_s, u"/"_s);
    ASSERT_TRUE(g.ok()) << g.mensaje.toStdString();
    EXPECT_EQ(g.cuenta, 3);
    EXPECT_EQ(venue::textoGrabado(venue::ContenidoLista::Palomas, false, g.cuenta), u"3 Palomas"_s);
    EXPECT_EQ(paloma(u"24-1"_s, {u"psocio"_s, u"pcolor"_s, u"psexo"_s}),
              (QStringList{u"Z9"_s, u"Negro"_s, u"Hembra"_s}));
    const QStringList campos{u"psocio"_s,  u"psnombre"_s, u"pais"_s,      u"pclub"_s,  u"psexo"_s,
                             u"pcolor"_s,  u"chip"_s,     u"pfechanac"_s, u"ppadre"_s, u"pmadre"_s,
                             u"pobserv"_s, u"plicreg"_s,  u"plicnac"_s,   u"psocio2"_s};
    EXPECT_EQ(paloma(u"24-2"_s, campos),
              (QStringList{u"X123"_s, u"Ciento"_s, u"ESP"_s, u"X1"_s, u"Macho"_s, u"Azul"_s,
                           u"E2"_s, u"__/__/__"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    // A country longer than pais stays empty.
    EXPECT_EQ(paloma(u"24-3"_s, {u"psocio"_s, u"pais"_s}), (QStringList{u"X123"_s, u""_s}));
    EXPECT_EQ(paloma(u"24-4"_s, {u"psocio"_s}), (QStringList{u""_s}));
    EXPECT_TRUE(paloma(u"24-5"_s, {u"psocio"_s}).isEmpty());
    EXPECT_EQ(cuenta(u"paloma"_s), 4);

    // Tipes rows (no "Pais"), a ring the year listing made, stored as listed.
    const venue::Grabado t = grabarPalomas(
        palomas({{u"24-50731"_s, u"7"_s, u"N"_s, u"ZZ"_s, u"E"_s, u"C"_s}}, {}, false), u"ZZ"_s,
        u"/"_s);
    EXPECT_EQ(t.cuenta, 1);
    // The season has no club ZZ and therefore no letter to add, so the owner stays 7.
    EXPECT_EQ(paloma(u"24-50731"_s, {u"psocio"_s, u"pais"_s}), (QStringList{u"7"_s, u""_s}));
}

TEST_F(GrabarSociosPalomas, AFailingOrTooLongPigeonStoresNothing) {
    // The path is taken before closing, because the same file is reopened after another connection
    // has added the trigger that makes ring MALA fail.
    const QString ruta = pal().path();
    pal().close();
    testenv::otraCopia(ruta, "create trigger bloqueo before insert on paloma "
                             "when new.panilla = 'MALA' "
                             "begin select raise(abort, 'fila bloqueada'); end");
    pal() = db::Database::open(ruta);
    const venue::Grabado g =
        grabarPalomas(palomas({{u"24-1"_s, u"1"_s, u""_s, u"X1"_s, u"E"_s, u""_s, u""_s},
                               {u"MALA"_s, u"2"_s, u""_s, u"X1"_s, u"E"_s, u""_s, u""_s}}),
                      u"X1"_s, u"/"_s);
    EXPECT_FALSE(g.ok());
    EXPECT_TRUE(g.mensaje.contains(u"la fila 2 de la lista (MALA)"_s)) << g.mensaje.toStdString();
    EXPECT_TRUE(g.mensaje.contains(u"Pal26.mdb"_s));
    EXPECT_TRUE(g.mensaje.contains(u"fila bloqueada"_s));
    // Row 1 was valid and came before the failing one, so an empty table shows that its insert was
    // undone as well.
    EXPECT_EQ(cuenta(u"paloma"_s), 0);

    // Two faults in two rows: a 26-character chip and a 16-character ring. One message must name
    // both columns, so the check may not stop at the first fault.
    const venue::Grabado largo = grabarPalomas(
        palomas({{u"24-1"_s, u"1"_s, u""_s, u"X1"_s, QString(26, u'9'), u""_s, u""_s},
                 {u"1234567890123456"_s, u"2"_s, u""_s, u"X1"_s, u"E"_s, u""_s, u""_s}}),
        u"X1"_s, u"/"_s);
    EXPECT_FALSE(largo.ok());
    EXPECT_TRUE(largo.mensaje.contains(u"chip"_s)) << largo.mensaje.toStdString();
    EXPECT_TRUE(largo.mensaje.contains(u"panilla"_s));
    EXPECT_EQ(cuenta(u"paloma"_s), 0);
}

TEST(ListaColombodromo, CellsByCaptionAndWhatTheListHolds) {
    // The row has two cells although the list has more captions, so a lookup past them must give
    // an empty text instead of reading out of range. A caption that is not in the list gives the
    // same.
    const ListaColombodromo s{venue::cabecerasSocios(), {{{u"15"_s, u"N"_s}, false}}};
    EXPECT_EQ(s.celda(0, u"lic"_s), u"15"_s);
    EXPECT_EQ(s.celda(0, u"Direcion"_s), u""_s);
    EXPECT_EQ(s.celda(0, u"Anilla"_s), u""_s);
    EXPECT_EQ(venue::contenidoLista(s), venue::ContenidoLista::Socios);
    // The kind is told from the captions, so a pigeon list without rows is still one of pigeons; a
    // list without captions holds nothing.
    EXPECT_EQ(venue::contenidoLista({venue::cabecerasPalomas(false), {}}),
              venue::ContenidoLista::Palomas);
    EXPECT_EQ(venue::contenidoLista({}), venue::ContenidoLista::Nada);
}

} // namespace
