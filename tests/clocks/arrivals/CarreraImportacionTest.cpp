/*
 * Checks how a race and a club are read for the import of arrivals. leerConcurso() gives one
 * record with two sides: texts ready for the boxes, and a context that holds the same race as
 * typed values. leerClub() joins the season's club with its numbers from the separate Reloj.mdb.
 * Both report an unknown code through existe, and the current day is passed in as an argument, so
 * the results do not depend on the machine's clock.
 */
#include "tests/clocks/arrivals/ImportacionFixture.h"

using namespace Qt::StringLiterals;
using llegadas::FichaConcurso;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CarreraImportacion : public ImportacionTest {};

// The basketing date 29 May and the release date 30 May against today.
TEST_F(CarreraImportacion, TheClockChoosesReadingAndOpening) {
    // Each row moves today by one day across a limit, and both limits include the day itself: the
    // reading is on from 29 May, the basketing day, and the label turns to "Apertura" on 30 May,
    // the release day. On the 28th neither has happened.
    struct Caso {
        QDate hoy;
        bool comprobacion;
        QString apertura;
    } const casos[] = {
        {QDate(2026, 5, 28), false, u"Encestar"_s},
        {QDate(2026, 5, 29), true, u"Encestar"_s},
        {QDate(2026, 5, 30), true, u"Apertura"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.hoy.toString(Qt::ISODate).toStdString());
        const FichaConcurso f = llegadas::leerConcurso(pal(), u"N1"_s, u"0001"_s, true, k.hoy);
        EXPECT_EQ(f.comprobacion, k.comprobacion);
        EXPECT_EQ(f.apertura, k.apertura);
    }
}

TEST_F(CarreraImportacion, ARaceFoundGivesItsBoxesAndItsContext) {
    const FichaConcurso f =
        llegadas::leerConcurso(pal(), u"N1"_s, u"0001"_s, true, QDate(2026, 5, 31));
    ASSERT_TRUE(f.existe);
    EXPECT_TRUE(f.conCondiciones);
    EXPECT_EQ(f.nombre, u"Carrera N1"_s);
    EXPECT_EQ(f.clase, u"Nacional"_s);
    EXPECT_EQ(f.edad, u"Adultas"_s);
    EXPECT_EQ(f.fecha, u"30/05/2026"_s);
    EXPECT_EQ(f.enceste, u"29/05/2026"_s);
    EXPECT_EQ(
        (QStringList{f.hora, f.ordenada, f.abcisa, f.huso, f.dias, f.amanecer, f.atardecer}),
        (QStringList{u"07:30"_s, u"1000"_s, u"2000"_s, u"30"_s, u"2"_s, u"06:40"_s, u"21:10"_s}));
    // The context keeps the code letter N where the box shows "Nacional", and a date and numbers
    // where the boxes show text.
    const llegadas::ContextoCarrera& c = f.contexto;
    EXPECT_EQ(c.codigo, u"N1"_s);
    EXPECT_EQ(c.clase, u"N"_s);
    EXPECT_FALSE(c.social);
    EXPECT_EQ(c.suelta, QDate(2026, 5, 30));
    EXPECT_EQ(c.dias, 2);
    EXPECT_EQ(c.ordenada, 1000);
    EXPECT_EQ(c.abcisa, 2000);
    // The empty date will do here, since only the kind of race is looked at and not the fields
    // that depend on today.
    EXPECT_TRUE(llegadas::leerConcurso(pal(), u"S1"_s, u"0001"_s, true, {}).contexto.social);

    // The Lambert pair is empty in this race: no release point.
    EXPECT_FALSE(llegadas::leerConcurso(pal(), u"N1"_s, u"0001"_s, false, {}).contexto.ordenada);
    // A club without conditions for the race.
    EXPECT_FALSE(llegadas::leerConcurso(pal(), u"N1"_s, u"0002"_s, true, {}).conCondiciones);
    EXPECT_FALSE(llegadas::leerConcurso(pal(), u"X9"_s, u"0001"_s, true, {}).existe);
}

// A race stored with nothing but its code shows empty boxes; a kind or age
// without a word leaves its label as it was.
TEST_F(CarreraImportacion, EmptyValuesGiveEmptyBoxes) {
    // 'R' has no word for the class, so clase stays empty, while 'J' gives "Jovenes" for the age.
    insertar(u"concurso"_s,
             {{u"cocodigo"_s, u"V1"_s}, {u"conasofe"_s, u"R"_s}, {u"coadujov"_s, u"J"_s}});
    const FichaConcurso f =
        llegadas::leerConcurso(pal(), u"V1"_s, u"0001"_s, true, QDate(2026, 5, 31));
    ASSERT_TRUE(f.existe);
    EXPECT_EQ(f.clase, QString());
    EXPECT_EQ(f.edad, u"Jovenes"_s);
    // Without dates the two results part ways: the reading stays off, yet the label is "Apertura".
    EXPECT_FALSE(f.comprobacion);
    EXPECT_EQ(f.apertura, u"Apertura"_s);
    for (const QString& caja : {f.nombre, f.fecha, f.enceste, f.hora, f.ordenada, f.abcisa, f.huso,
                                f.dias, f.amanecer, f.atardecer}) {
        // A null and an empty QString compare equal in Qt, so either one passes.
        EXPECT_EQ(caja, QString());
    }
    EXPECT_FALSE(f.contexto.suelta.isValid());
    EXPECT_FALSE(f.contexto.ordenada);
}

TEST_F(CarreraImportacion, AClubAndItsTipesNumbers) {
    schema::Catalogue cat;
    QString error;
    ASSERT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/Reloj.json"_s, cat, error));
    db::Database reloj = db::Database::create(datos() + u"Reloj.mdb"_s);
    ASSERT_TRUE(schema::createTables(reloj, cat, error));
    // The last argument sends the row to Reloj.mdb; without it, as for the club below, insertar()
    // writes to the season.
    insertar(u"reltipe"_s,
             {{u"tclub"_s, u"0001"_s},
              {u"Region"_s, u"1"_s},
              {u"Ta"_s, u"02"_s},
              {u"Club"_s, u"03"_s},
              {u"rutat"_s, u"C:\\tipes\\"_s}},
             &reloj);
    insertar(u"club"_s, {{u"ccodigo"_s, u"0002"_s}, {u"cnombre"_s, u"Club Dos"_s}});

    const llegadas::FichaClub uno = llegadas::leerClub(pal(), reloj, u"0001"_s);
    EXPECT_TRUE(uno.existe);
    EXPECT_EQ(uno.nombre, u"Club Uno"_s);
    // An assertion and not an expectation, because the next lines dereference tipes.
    ASSERT_TRUE(uno.tipes);
    EXPECT_EQ((QStringList{uno.tipes->region, uno.tipes->ta, uno.tipes->club, uno.tipes->ruta}),
              (QStringList{u"1"_s, u"02"_s, u"03"_s, u"C:\\tipes\\"_s}));
    const llegadas::FichaClub dos = llegadas::leerClub(pal(), reloj, u"0002"_s);
    EXPECT_TRUE(dos.existe);
    // Club 0002 has no row in reltipe: the club is still found, only its numbers are absent.
    EXPECT_FALSE(dos.tipes);
    EXPECT_FALSE(llegadas::leerClub(pal(), reloj, u"0009"_s).existe);
}

} // namespace
