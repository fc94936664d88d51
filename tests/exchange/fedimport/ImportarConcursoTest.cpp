/*
 * Runs the race file import against a season database and compares what it stores in the race,
 * club, pigeon and basket tables. A test describes a file as a FicheroCarrera, the fixture writes
 * it as lines to o.ruta, and RaceFileImport takes it with the options in o, which stand for the
 * window's boxes. leer() reads and checks and returns the refusal text, empty when all is well;
 * grabar() then stores. The race kind and the basketing already stored choose one of three paths
 * for the pigeon rows, and two derived fixtures cover the national ones.
 */
#include <QString>

#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

#include "exchange/fedimport/ImportarConcurso.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/Temporada.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;
using fedimport::CaminoFilas;
using fedimport::OpcionesConcurso;
using fedimport::RaceFileImport;
using namespace ficherosprueba;

namespace {

// Holds the options and the helpers the derived fixtures share. Tables and options keep their
// content between the imports of one test, which is how the tests import over stored rows; a loop
// that needs a fresh start deletes the rows itself.
class ImportarConcursoTest : public testenv::ProgramTest {
protected:
    // The members are picked to be confused with each other: "735", "B735" and "A-735" differ by
    // their letter, and "  77" is stored with leading blanks under a club that is not in the club
    // table. The tests on licences depend on exactly these.
    void SetUp() override {
        abrirTemporada(state(), datos());
        auto& pal = state().dbPal;
        pal.execute(u"insert into club (ccodigo, cnombre, ntipo) values ('0034', 'NORTE', "
                    u"'Normal')"_s);
        pal.execute(u"insert into club (ccodigo, cnombre, ntipo) values ('0012', 'PISTA', "
                    u"'Colombodromo')"_s);
        // The one member here with a zone. It turns the race code "A12" into "312" when the races
        // go by zone.
        socio(u"735"_s, u"0034"_s, u"3"_s);
        socio(u"B735"_s, u"0012"_s, QString());
        socio(u"A-735"_s, u"0012"_s, QString());
        socio(u"  77"_s, u"0099"_s, QString());
        // Set here as a whole, so a derived fixture must call this SetUp() before changing a field
        // of o.
        o = opcionesCarrera(datos() + u"AConc000804T.TIR"_s);
    }
    db::Database& pal() { return state().dbPal; }
    // A member with its regional licence "R" and national "N" before its own.
    void socio(const QString& licencia, const QString& club, const QString& zona) {
        // The licences are made from the trimmed number, so "  77" gets "R77" and "N77". A row
        // that shows "N735" must have taken it from the member.
        pal().execute(u"insert into socios (slicencia, sclub, zonas, licreg, licnac) values (?, "
                      u"?, ?, ?, ?)"_s,
                      {licencia, club, zona, QString(u"R"_s + licencia.trimmed()),
                       QString(u"N"_s + licencia.trimmed())});
    }
    // Adds a ring to the census, the table asked when o.controlCenso is on.
    void paloma(const QString& anilla) {
        pal().execute(u"insert into paloma (panilla) values (?)"_s, {anilla});
    }
    // A pigeon row as an earlier basketing left it. Member '1', club "0777", designation 'Z' and
    // time 99 are unlike what the files bring, so a changed row can be told from an untouched one.
    // The club also matters: rows of the importing club are what counts as its basketing.
    void guardada(const QString& codigo, const QString& anilla, const QVariant& rosor = u"X"_s,
                  const QString& club = u"0777"_s) {
        pal().execute(u"insert into coldeta (codigo, socio, club, anilla, rosor, desigc, "
                      u"comprobacion, tireal) values (?, '1', ?, ?, ?, 'Z', '09:00:00', 99)"_s,
                      {codigo, club, anilla, rosor});
    }
    // Returns the refusal, or an empty text when the file was stored. filas = false stands for the
    // user declining the pigeon rows.
    QString importar(const FicheroCarrera& f, bool filas = true) {
        escribir(o.ruta, lineasFichero(f));
        // The layout is an option of the import, not something it takes from f, so it has to agree
        // with the lines just written.
        o.filasNuevas = f.nuevas;
        return RaceFileImport::run(pal(), o, filas);
    }
    // The same, checking the path the rows take.
    QString importarPor(const FicheroCarrera& f, CaminoFilas camino) {
        escribir(o.ruta, lineasFichero(f));
        o.filasNuevas = f.nuevas;
        // The two steps are called apart here, because the path is known once leer() has run and
        // before anything is stored. A refused file returns its text and skips grabar().
        RaceFileImport i(pal(), o);
        const QString r = i.leer();
        if (!r.isEmpty())
            return r;
        EXPECT_EQ(i.camino(), camino);
        i.grabar();
        return {};
    }
    // One row's fields, by a query that finds at most one.
    QVariantMap fila(const QString& select, const db::Params& p = {}) {
        // The fields are keyed by position as text: "0", "1" and so on. No row gives an empty map,
        // whose values all read as empty. The map sorts its keys as text, so past ten columns a
        // walk over it gives "10" before "2"; look up by key instead.
        QVariantMap r;
        db::Reader rd = pal().read(select, p);
        if (rd.next()) {
            for (int i = 0; i < rd.fieldCount(); ++i)
                r.insert(QString::number(i), rd.value(i));
        }
        return r;
    }
    // The first column of the first row; invalid when the query finds none, which reads as 0 or as
    // an empty text.
    QVariant valor(const QString& select, const db::Params& p = {}) {
        return fila(select, p).value(u"0"_s);
    }
    qint64 cuenta(const QString& tabla) {
        return valor(u"select count(*) from "_s + tabla).toLongLong();
    }
    // Tests address these columns by number: 0 member, 1 club, 2 to 5 the arrival, 6 distance, 7
    // rosor, 8 designation, 9 and 10 the national and regional licences, 11 ring, 12 and 13 race
    // kind and age class. Add a new column at the end, or the numbers in the tests shift. The ring
    // is compared as written, zeros included.
    QVariantMap coldeta(const QString& codigo, const QString& anilla) {
        return fila(u"select socio, club, comprobacion, dia, tireal, velocidad, distancia, rosor, "
                    u"desigc, licnac, licreg, anilla, nasofe, adujov, apertura, pais, palenv, "
                    u"desviacion1 from coldeta where codigo = ? and anilla = ?"_s,
                    {codigo, anilla});
    }
    // The four tables the import writes, row by row.
    QStringList volcado() {
        // Meant for comparing before and after, so the order has to be fixed; without one the
        // database may return the same rows in another order.
        QStringList r;
        for (const QString& t : {u"concurso"_s, u"palclub"_s, u"coldeta"_s, u"cesta"_s}) {
            db::Reader rd = pal().read(u"select * from "_s + t + u" order by rowid"_s);
            while (rd.next()) {
                QStringList v;
                // As text, so a difference shows as readable content in the failure message.
                for (int i = 0; i < rd.fieldCount(); ++i)
                    v << db::textOf(rd.value(i));
                r << t + u": "_s + v.join(u'|');
            }
        }
        return r;
    }
    // The boxes of the window as the import receives them. Changes last until the end of the test,
    // through every import it makes.
    OpcionesConcurso o;
};

// The dates are stored with a time part, which would get in the way of comparing days.
QDate fecha(const QVariant& v) {
    return v.toDateTime().date();
}

// Both layouts must store the same race. Blank fields get a value of their own: sector "1",
// coefficient 1, and the basketing date takes the day of the release, 12/05/2024.
TEST_F(ImportarConcursoTest, ANewRaceTakesTheRaceLineAndTheBoxesInBothLayouts) {
    struct Caso {
        bool nuevas;
        QString sector, coef, enceste;
        QString nsector;
        double coefGuardado;
        QString encesteGuardado;
    };
    const Caso casos[] = {
        {true, u"3"_s, u"  2"_s, u"11/05/2024"_s, u"3"_s, 2, u"11/05/2024"_s},
        {false, u"3"_s, u"  2"_s, u"11/05/2024"_s, u"3"_s, 2, u"11/05/2024"_s},
        {true, u" "_s, u"   "_s, QString(), u"1"_s, 1, u"12/05/2024"_s},
        {false, u" "_s, u"   "_s, QString(), u"1"_s, 1, u"12/05/2024"_s},
    };
    for (const Caso& k : casos) {
        // A stored race is not written anew by the import, so without this the later cases would
        // find the values of the first.
        pal().execute(u"delete from concurso"_s);
        o.enceste = k.enceste;
        FicheroCarrera f;
        f.nuevas = k.nuevas;
        f.concursos = {lineaC({.coef = k.coef, .sector = k.sector})};
        ASSERT_EQ(importar(f), QString());
        const QVariantMap c =
            fila(u"select cocodigo, conombre, cofecha, codias, coordenada, coabcisa, cosuelta, "
                 u"cohuso, coordenadl, coabcisl, coamanecer, coatardecer, coconcens, cociento, "
                 u"conasofe, coadujov, coenceste, mcampto, coef, nsector from concurso"_s);
        // In the order of the columns selected above. The third place is a filler: the release
        // date is compared as a date in the loop.
        const QVariantList esperado{u"A12"_s,
                                    u"GRAN PREMIO"_s,
                                    QVariant(),
                                    1.0,
                                    100.0,
                                    200.0,
                                    u"07:15"_s,
                                    u"30"_s,
                                    0.0,
                                    0.0,
                                    u"06:30"_s,
                                    u"21:45"_s,
                                    u"S"_s,
                                    25.0,
                                    u"A"_s,
                                    u"A"_s,
                                    k.encesteGuardado,
                                    u"V"_s,
                                    k.coefGuardado,
                                    k.nsector};
        // The other fields are compared as text, so that a number column and a text column holding
        // the same value agree.
        for (int i = 0; i < esperado.size(); ++i) {
            if (i == 2)
                EXPECT_EQ(fecha(c.value(u"2"_s)), QDate(2024, 5, 12));
            else
                EXPECT_EQ(db::textOf(c.value(QString::number(i))), db::textOf(esperado[i]))
                    << "campo " << i << " nuevas " << k.nuevas;
        }
        EXPECT_EQ(cuenta(u"concurso"_s), 1);
    }
}

// A race already stored is left as it is unless the user agreed to change the release. Then six
// columns change: the date, the two coordinates, the time, the zone number and the coefficient.
// Name, days, kind and the rest keep what was stored.
TEST_F(ImportarConcursoTest, AStoredRaceChangesItsReleaseOnlyWithSi) {
    // Each value here differs from the one the file or the boxes bring, so any column written by
    // mistake shows.
    const auto guardar = [this] {
        pal().execute(u"delete from concurso"_s);
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, "
                      u"coabcisa, cosuelta, cohuso, coamanecer, coatardecer, coconcens, "
                      u"cociento, conasofe, coadujov, coenceste, mcampto, coef, nsector) values "
                      u"('A12', 'VIEJO', #01/01/2024#, 3, 1, 2, '10:00', '29', '05:00', '20:00', "
                      u"'N', 10, 'S', 'J', '31/12/2023', 'F', 5, '2')"_s);
    };
    const QString campos =
        u"select conombre, cofecha, codias, coordenada, coabcisa, cosuelta, cohuso, coamanecer, "
        u"coatardecer, coconcens, cociento, conasofe, coadujov, coenceste, mcampto, coef, nsector "
        u"from concurso"_s;
    guardar();
    const QVariantMap antes = fila(campos);
    o.cambiarCoord = false;
    ASSERT_EQ(importar({}), QString());
    EXPECT_EQ(fila(campos), antes);
    EXPECT_EQ(cuenta(u"concurso"_s), 1);

    // Puts the same row back, so antes still describes the starting point of the second import.
    guardar();
    o.cambiarCoord = true;
    ASSERT_EQ(importar({}), QString());
    // take() removes each column that may change after checking it. What is left must equal the
    // former row without those same columns, so an unexpected change anywhere else fails too.
    QVariantMap despues = fila(campos);
    EXPECT_EQ(fecha(despues.take(u"1"_s)), QDate(2024, 5, 12));
    EXPECT_EQ(despues.take(u"3"_s).toDouble(), 100.0);
    EXPECT_EQ(despues.take(u"4"_s).toDouble(), 200.0);
    EXPECT_EQ(despues.take(u"5"_s).toString(), u"07:15"_s);
    EXPECT_EQ(despues.take(u"6"_s).toString(), u"30"_s);
    EXPECT_EQ(despues.take(u"15"_s).toDouble(), 2.0);
    QVariantMap resto = antes;
    for (const QString& k : {u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"15"_s})
        resto.remove(k);
    EXPECT_EQ(despues, resto);
}

// The code in the box replaces the one in the file, trimmed: " B77 " is stored as "B77". The club
// rows must follow it, or they would belong to a race that does not exist.
TEST_F(ImportarConcursoTest, TheRaceTakesTheCodeTypedInItsBox) {
    o.codigo = u" B77 "_s;
    ASSERT_EQ(importar({.palclub = {lineaP(u"0034"_s, u" 12"_s, u"  80"_s)}}), QString());
    EXPECT_EQ(valor(u"select cocodigo from concurso"_s).toString(), u"B77"_s);
    EXPECT_EQ(valor(u"select pcccodigo from palclub"_s).toString(), u"B77"_s);
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
}

// A date typed with "-", with "." or without its second mark is accepted: "12/052024" becomes
// "12/05/2024". After that it must be a day of the calendar, which "32/05/2024" and "31/02/2024"
// are not, and the message names the box.
TEST_F(ImportarConcursoTest, DateBoxesTakeTheSeparatorAndMustBeDates) {
    struct Caso {
        QString enceste, suelta;
        QString encesteGuardado; // empty: refused
        QString rechazo;
    };
    const QString fichero = QDir::toNativeSeparators(o.ruta);
    const QString nada = u"No se ha importado nada del fichero "_s + fichero + u": "_s;
    const Caso casos[] = {
        {u"12/052024"_s, u"12/05/2024"_s, u"12/05/2024"_s, {}},
        {u"12-05-2024"_s, u"12/05/2024"_s, u"12/05/2024"_s, {}},
        {u"12.05.2024"_s, u"12/05/2024"_s, u"12/05/2024"_s, {}},
        {u"11/05/2024"_s, u"12-05-2024"_s, u"11/05/2024"_s, {}},
        {u"11/05/2024"_s,
         u"32/05/2024"_s,
         {},
         nada + u"\"32/05/2024\" de la caja \"Suelta\" no es una fecha"_s},
        {u"31/02/2024"_s,
         u"12/05/2024"_s,
         {},
         nada + u"\"31/02/2024\" de la caja \"Enceste\" no es una fecha"_s},
    };
    for (const Caso& k : casos) {
        pal().execute(u"delete from concurso"_s);
        o.enceste = k.enceste;
        o.suelta = k.suelta;
        // One good club line goes along, so that a refusal has something it must not store.
        EXPECT_EQ(importar({.palclub = {lineaP(u"0034"_s, u"1"_s, u"2"_s)}}), k.rechazo);
        if (k.rechazo.isEmpty()) {
            EXPECT_EQ(valor(u"select coenceste from concurso"_s).toString(), k.encesteGuardado);
            EXPECT_EQ(fecha(valor(u"select cofecha from concurso"_s)), QDate(2024, 5, 12));
        } else {
            EXPECT_EQ(cuenta(u"concurso"_s), 0);
        }
    }
    // A separator of the user's other than "/".
    pal().execute(u"delete from concurso"_s);
    // The dates take the separator of the settings, so the same day written with "/" is stored as
    // "12-05-2024".
    o.separadorFecha = u"-"_s;
    o.enceste = u"12/05/2024"_s;
    o.suelta = u"12.05.2024"_s;
    ASSERT_EQ(importar({}), QString());
    EXPECT_EQ(valor(u"select coenceste from concurso"_s).toString(), u"12-05-2024"_s);
}

// Each file is wrong in one place only, and the message must say where. Lines are counted from 1
// in the file, captions included.
TEST_F(ImportarConcursoTest, AFileRefusedStoresNothing) {
    const QString nada =
        u"No se ha importado nada del fichero "_s + QDir::toNativeSeparators(o.ruta) + u": "_s;
    struct Caso {
        QStringList lineas;
        QString rechazo;
    };
    // The import takes one race per file, as the code in the box replaces the one in the file.
    FicheroCarrera dos;
    dos.concursos = {lineaC({}), lineaC({.codigo = u"A13"_s})};
    dos.filas = {lineaD({})};
    FicheroCarrera numero;
    numero.filas = {lineaD({}), lineaD({.anilla = u"22-736"_s, .tireal = u"12x"_s})};
    FicheroCarrera cuentas;
    cuentas.palclub = {lineaP(u"0034"_s, u"1,5"_s, u"2"_s)};
    QStringList corto = lineasFichero({});
    // The caption alone tells the old format; the lines below it are those of a good file.
    corto[0] = u"*CCodigNombre"_s;
    const Caso casos[] = {
        {lineasFichero(dos), nada + u"trae m\u00e1s de un concurso (A12 y A13)"_s},
        {lineasFichero(numero),
         nada + u"l\u00ednea 6, campo tireal: \"12x\" no es un n\u00famero"_s},
        {lineasFichero(cuentas),
         nada + u"l\u00ednea 4, campo pcnsocio: \"1,5\" no es un n\u00famero entero"_s},
        {corto, nada + u"es del formato antiguo, con c\u00f3digos de concurso de cinco "
                       u"caracteres"_s},
    };
    for (const Caso& k : casos) {
        escribir(o.ruta, k.lineas);
        EXPECT_EQ(RaceFileImport::run(pal(), o).toStdString(), k.rechazo.toStdString());
        // The dump covers the four tables, so not even the race row may be there after a refusal.
        EXPECT_EQ(volcado(), QStringList());
    }
    o.dias = u"2a"_s;
    EXPECT_EQ(importar({}), nada + u"\"2a\" de la caja \"Dia C\" no es un n\u00famero"_s);
    o.ruta = datos() + u"falta.tir"_s;
    // The bad "Dia C" of the step before is still set, so this also shows that a file that cannot
    // be read is reported ahead of a bad box.
    EXPECT_TRUE(RaceFileImport::run(pal(), o).startsWith(u"No se puede leer el fichero "_s));
    EXPECT_EQ(volcado(), QStringList());
}

// Club rows are replaced, not added beside the old ones, and go by the code in the window and the
// club. The stored times for A12 and 0034 become the "01:00" and "00:30" of the import, while the
// row of race A11 stays as it was.
TEST_F(ImportarConcursoTest, ClubConditionsAreOverwrittenUnderTheWindowsCode) {
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, pcrema) "
                  u"values ('A12', '0034', 99, 999, 'x', 'y')"_s);
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma) "
                  u"values ('A11', '0012', 7, 7)"_s);
    FicheroCarrera f;
    // Club 0012 comes twice, first with blank counts and then with 1 and 2. The second line must
    // replace the first instead of adding a row.
    f.palclub = {lineaP(u"0034"_s, u" 12"_s, u"  80"_s), lineaP(u"0012"_s, u"   "_s, u"    "_s),
                 lineaP(u"0055"_s, u"  3"_s, u"    "_s), lineaP(u"0012"_s, u"  1"_s, u"2"_s)};
    ASSERT_EQ(importar(f), QString());
    const auto de = [this](const QString& codigo, const QString& club) {
        return fila(u"select pcnsocio, pcpaloma, pctice, pcrema from palclub where pcccodigo = ? "
                    u"and pcclub = ?"_s,
                    {codigo, club});
    };
    // Walks the map in key order, which is the column order here because there are only four
    // columns.
    const auto valores = [](const QVariantMap& m) {
        QStringList r;
        for (const QVariant& v : m)
            r << db::textOf(v);
        return r;
    };
    EXPECT_EQ(valores(de(u"A12"_s, u"0034"_s)),
              (QStringList{u"12"_s, u"80"_s, u"01:00"_s, u"00:30"_s}));
    // The later line of a club wins; blank counts are 0.
    EXPECT_EQ(valores(de(u"A12"_s, u"0012"_s)),
              (QStringList{u"1"_s, u"2"_s, u"01:00"_s, u"00:30"_s}));
    EXPECT_EQ(valores(de(u"A12"_s, u"0055"_s)),
              (QStringList{u"3"_s, u"0"_s, u"01:00"_s, u"00:30"_s}));
    EXPECT_EQ(valores(de(u"A11"_s, u"0012"_s)),
              (QStringList{u"7"_s, u"7"_s, QString(), QString()}));
    // Three clubs of A12 and the one of A11: five rows would mean that 0012 was stored twice.
    EXPECT_EQ(cuenta(u"palclub"_s), 4);

    // A line of blank counts alone.
    pal().execute(u"delete from palclub"_s);
    ASSERT_EQ(importar({.palclub = {lineaP(u"0034"_s, u"   "_s, u"    "_s)}}), QString());
    EXPECT_EQ(valores(de(u"A12"_s, u"0034"_s)),
              (QStringList{u"0"_s, u"0"_s, u"01:00"_s, u"00:30"_s}));

    // An empty section writes nothing and the first pigeon row is still read.
    pal().execute(u"delete from palclub"_s);
    // The file goes from the club caption straight to the pigeon caption. Reading one line too
    // many there would lose the first pigeon.
    ASSERT_EQ(importar({.filas = {lineaD({})}}), QString());
    EXPECT_EQ(cuenta(u"palclub"_s), 0);
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
}

// The path is national when the kind, trimmed, is exactly "N"; a small "n" or a blank is not. A
// national race then goes by whether the importing club has pigeons stored in it. The question to
// the user belongs to the path without basketing.
TEST_F(ImportarConcursoTest, TheRaceKindAndTheClubsBasketingChooseThePath) {
    guardada(u"A12"_s, u"24-1"_s, u"X"_s, u"0012"_s);
    struct Caso {
        QString nasofe, club;
        CaminoFilas camino;
        qint64 encestadas;
    };
    const Caso casos[] = {
        {u"N"_s, u"0012"_s, CaminoFilas::ConEnceste, 1},
        {u" N "_s, u"0012"_s, CaminoFilas::ConEnceste, 1},
        // Basketing of other clubs does not count.
        {u"N"_s, u"0034"_s, CaminoFilas::SinEnceste, 0},
        {u"A"_s, u"0012"_s, CaminoFilas::Otras, 0},
        {u"n"_s, u"0012"_s, CaminoFilas::Otras, 0},
        {QString(), u"0012"_s, CaminoFilas::Otras, 0},
    };
    // One file for all the cases: the path depends on the options and the stored rows, not on the
    // content.
    escribir(o.ruta, lineasFichero({}));
    for (const Caso& k : casos) {
        o.nasofe = k.nasofe;
        o.club = k.club;
        // A new import for each case, as the path and the count belong to the options it was made
        // with.
        RaceFileImport i(pal(), o);
        ASSERT_EQ(i.leer(), QString());
        EXPECT_EQ(i.camino(), k.camino) << k.nasofe.toStdString();
        EXPECT_EQ(i.encestadas(), k.encestadas);
        EXPECT_EQ(i.nacional(), k.nasofe.trimmed() == u"N"_s);
        EXPECT_EQ(i.preguntar(), k.camino == CaminoFilas::SinEnceste);
    }
    EXPECT_EQ(RaceFileImport::textoEncestadas(3), u"Palomas Encestada : 3"_s);
}

// Declining the pigeon rows leaves the baskets out as well. The race and its club conditions are
// stored all the same.
TEST_F(ImportarConcursoTest, ANationalRaceDeclinedStoresTheRaceAndItsClubsOnly) {
    o.nasofe = u"N"_s;
    FicheroCarrera f;
    f.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)};
    f.filas = {lineaD({})};
    f.cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"S1"_s)};
    ASSERT_EQ(importar(f, false), QString());
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
    EXPECT_EQ(cuenta(u"palclub"_s), 1);
    EXPECT_EQ(cuenta(u"coldeta"_s), 0);
    EXPECT_EQ(cuenta(u"cesta"_s), 0);
}

// In races that are not national the licence alone finds the member; the club in the row does not
// have to be the member's, and it is the row's club that is stored.
TEST_F(ImportarConcursoTest, OtherRacesFindTheMemberByTheLicenceAlone) {
    // Stored under member '1' and club "0777", so it shows both the row that must not touch it and
    // the one that takes it over.
    guardada(u"A12"_s, u"24-9"_s);
    FicheroCarrera f;
    f.filas = {
        // A member of another club: stored under the file's club.
        lineaD({.licencia = u"735"_s, .club = u"0012"_s, .anilla = u"24-1"_s}),
        // An unknown licence stores nothing, nor changes the stored row.
        lineaD({.licencia = u"999"_s, .anilla = u"24-9"_s}),
        // A ring stored under another member and club is taken over.
        lineaD({.licencia = u"735"_s, .club = u"0034"_s, .anilla = u"24-0000009"_s}),
        // A ring named twice: the later row changes the one just added.
        lineaD({.licencia = u"735"_s, .club = u"0034"_s, .anilla = u"24-5"_s}),
        lineaD({.licencia = u"735"_s, .club = u"0055"_s, .anilla = u"24-5"_s}),
    };
    ASSERT_EQ(importar(f), QString());
    EXPECT_EQ(coldeta(u"A12"_s, u"24-1"_s).value(u"1"_s).toString(), u"0012"_s);
    const QVariantMap tomada = coldeta(u"A12"_s, u"24-9"_s);
    EXPECT_EQ(tomada.value(u"0"_s).toString(), u"735"_s);
    EXPECT_EQ(tomada.value(u"1"_s).toString(), u"0034"_s);
    EXPECT_EQ(tomada.value(u"8"_s).toString(), u"Z"_s); // its designation kept
    EXPECT_EQ(coldeta(u"A12"_s, u"24-5"_s).value(u"1"_s).toString(), u"0055"_s);
    // Five rows read and three stored: the unknown licence adds nothing and the two rows of 24-5
    // share one.
    EXPECT_EQ(cuenta(u"coldeta"_s), 3);
}

// A licence is looked up as written first and then in the form of its club's kind. For the
// "Normal" club "A735" and "0735" both become "735"; for the "Colombodromo" club the letter stays
// and "b735" becomes "B735". Outside a federation installation no form is tried, so "A735" is not
// found there.
TEST_F(ImportarConcursoTest, LicencesAreLookedUpInTheFormOfTheClub) {
    struct Caso {
        QString licencia, club;
        core::Instalacion instalacion;
        QString guardada; // empty: not found
    };
    const Caso casos[] = {
        // The licence as written first: A-735 is a member (of another club,
        // which these races do not ask).
        {u"A-735"_s, u"0034"_s, core::Instalacion::Federacion, u"A-735"_s},
        {u"A735"_s, u"0034"_s, core::Instalacion::Federacion, u"735"_s},
        {u"0735"_s, u"0034"_s, core::Instalacion::Federacion, u"735"_s},
        {u"b735"_s, u"0012"_s, core::Instalacion::Federacion, u"B735"_s},
        {u"A-735"_s, u"0012"_s, core::Instalacion::Federacion, u"A-735"_s},
        // An unknown club has no kind: as read.
        {u"A735"_s, u"0999"_s, core::Instalacion::Federacion, {}},
        {u"A-735"_s, u"0999"_s, core::Instalacion::Federacion, u"A-735"_s},
        {u"A735"_s, u"0034"_s, core::Instalacion::Club, {}},
        {u"77"_s, u"0034"_s, core::Instalacion::Federacion, u"77"_s},
    };
    for (const Caso& k : casos) {
        pal().execute(u"delete from coldeta"_s);
        // The installation decides whether the second form is tried, so it is set for each import.
        o.instalacion = k.instalacion;
        ASSERT_EQ(importar({.filas = {lineaD({.licencia = k.licencia, .club = k.club})}}),
                  QString());
        // The row's own ring is not given in the cases; the file's default is stored as "22-735".
        const QVariantMap r = coldeta(u"A12"_s, u"22-735"_s);
        // The number stored is the member's and not the one in the file: "0735" is stored as
        // "735", and "77" finds the member held with leading blanks and is stored without them.
        EXPECT_EQ(r.value(u"0"_s).toString(), k.guardada) << k.licencia.toStdString();
        // The file leaves its licences blank: the member's.
        EXPECT_EQ(r.value(u"9"_s).toString(),
                  k.guardada.isEmpty() ? QString() : QString(u'N' + k.guardada));
        EXPECT_EQ(r.value(u"10"_s).toString(),
                  k.guardada.isEmpty() ? QString() : QString(u'R' + k.guardada));
        // The first row into an empty table is stored once, as any other.
        EXPECT_EQ(cuenta(u"coldeta"_s), k.guardada.isEmpty() ? 0 : 1);
    }
}

// Each row the import leaves out is counted and named by its licence as
// the file writes it and its ring in the form it takes, with why; a second
// import changes nothing.
TEST_F(ImportarConcursoTest, EveryRowIsStoredOrNamedWithWhy) {
    // Stored before the import and still there after it: the row for 20-5 is refused by its year,
    // and a refused row must not remove the stored one.
    guardada(u"A12"_s, u"20-5"_s);
    o.controlCenso = true;
    // With this class only rings of the year 24 may change a stored row.
    o.adujov = u"P"_s;
    paloma(u"24-1"_s);
    paloma(u"24-2"_s);
    paloma(u"20-5"_s);
    FicheroCarrera f;
    // The five rows cover two that are stored and one for each reason. 20-5 is in the census, so
    // its year is the only thing that can refuse it.
    f.filas = {
        lineaD({.anilla = u"24-0000001"_s}),
        lineaD({.licencia = u"A-735"_s, .club = u"0012"_s, .anilla = u"24-2"_s}),
        lineaD({.licencia = u"A-999"_s, .anilla = u"24-0000003"_s}),
        lineaD({.anilla = u"24-4"_s}),
        lineaD({.anilla = u"20-5"_s}),
    };
    escribir(o.ruta, lineasFichero(f));
    // The second round runs over what the first one stored. It must give the same counts and the
    // same text and leave the tables as they were.
    for (int vez = 0; vez < 2; ++vez) {
        const QStringList antes = volcado();
        RaceFileImport i(pal(), o);
        ASSERT_EQ(i.leer(), QString());
        i.grabar();
        EXPECT_EQ(i.filas().grabadas(), 2);
        EXPECT_EQ(i.filas().omitidas(), 3);
        // First the totals, then one line for each reason that occurs, an empty line, and the rows
        // by name. The licence is as the file has it, "A-999", and the ring in its stored form,
        // "24-3" for "24-0000003".
        EXPECT_EQ(i.avisoFilas(),
                  u"Filas de palomas grabadas: 2; sin grabar: 3\n"
                  u"Sin grabar porque su socio no est\u00e1 en la temporada: 1\n"
                  u"Sin grabar porque la anilla no est\u00e1 en el censo: 1\n"
                  u"Sin grabar porque la anilla no es de la edad del concurso: 1\n\n"
                  u"Licencia A-999, anilla 24-3: su socio no est\u00e1 en la temporada\n"
                  u"Licencia 735, anilla 24-4: la anilla no est\u00e1 en el censo\n"
                  u"Licencia 735, anilla 20-5: la anilla no es de la edad del concurso"_s);
        if (vez == 1) {
            EXPECT_EQ(volcado(), antes);
        }
    }
    // The two rows stored and the 20-5 from before.
    EXPECT_EQ(cuenta(u"coldeta"_s), 3);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-2"_s).value(u"0"_s).toString(), u"A-735"_s);
}

// The row's regional and national licences are the file's; blank, the
// member's.
TEST_F(ImportarConcursoTest, TheRowKeepsItsOwnLicences) {
    for (bool nuevas : {true, false}) {
        pal().execute(u"delete from coldeta"_s);
        FicheroCarrera f;
        f.nuevas = nuevas;
        // The first row brings both licences, the second leaves them blank. They are of the same
        // member, so what differs comes from the file.
        f.filas = {
            lineaD({.anilla = u"24-1"_s, .licreg = u"R502628"_s, .licnac = u"N-77"_s}, nuevas),
            lineaD({.anilla = u"24-2"_s}, nuevas)};
        ASSERT_EQ(importar(f), QString());
        const QVariantMap propia = coldeta(u"A12"_s, u"24-1"_s);
        EXPECT_EQ(propia.value(u"9"_s).toString(), u"N-77"_s) << nuevas;
        EXPECT_EQ(propia.value(u"10"_s).toString(), u"R502628"_s);
        // "N735" and "R735" are what socio() gave the member.
        const QVariantMap socio = coldeta(u"A12"_s, u"24-2"_s);
        EXPECT_EQ(socio.value(u"9"_s).toString(), u"N735"_s);
        EXPECT_EQ(socio.value(u"10"_s).toString(), u"R735"_s);
    }
}

// A row and a census ring stored with the zeros of their number are the
// ring the file rule gives: found, and the stored ring kept.
TEST_F(ImportarConcursoTest, ARingStoredWithItsZerosIsTheSamePigeon) {
    // Both directions are covered: "24-9" in the file must find this row and leave its text as
    // stored, and "24-10", which is new, must be found in the census as "24-00010" and be added in
    // the short form.
    guardada(u"A12"_s, u"24-0000009"_s);
    paloma(u"24-0000009"_s);
    paloma(u"24-00010"_s);
    o.controlCenso = true;
    ASSERT_EQ(importar({.filas = {lineaD({.anilla = u"24-9"_s}), lineaD({.anilla = u"24-10"_s})}}),
              QString());
    // Two rows: a third would be the same pigeon stored under both ways of writing its ring.
    EXPECT_EQ(cuenta(u"coldeta"_s), 2);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-0000009"_s).value(u"0"_s).toString(), u"735"_s);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-10"_s).value(u"0"_s).toString(), u"735"_s);
}

// The zeros after the dash are dropped: "22-0000735" becomes "22-735". In the newer layout the
// countries "PL" and "SK1" keep the ring as read; the older layout shortens it there too.
TEST_F(ImportarConcursoTest, RingsTakeTheirFormAndTheCountryException) {
    struct Caso {
        bool nuevas;
        QString anilla, pais, guardada;
    };
    const Caso casos[] = {
        {true, u"22-0000735"_s, u"ESP"_s, u"22-735"_s},
        {true, u"22-0000736"_s, u"PL"_s, u"22-0000736"_s},
        {true, u"22-0000737"_s, u"SK1"_s, u"22-0000737"_s},
        {true, u"22-0000738"_s, u"ESP"_s, u"22-738"_s}, // after a country kept as read
        {true, u"22-00007351"_s, u"ESP"_s, u"22-7351"_s},
        {true, u"22-735"_s, u"ESP"_s, u"22-735"_s},
        {false, u"22-0000739"_s, u"PL"_s, u"22-739"_s},
    };
    for (const Caso& k : casos) {
        FicheroCarrera f;
        f.nuevas = k.nuevas;
        f.filas = {lineaD({.anilla = k.anilla, .pais = k.pais}, k.nuevas)};
        ASSERT_EQ(importar(f), QString());
        // coldeta() looks the ring up by its exact text, so a row stored in another form would not
        // be found and the comparison would fail on an empty text.
        EXPECT_EQ(coldeta(u"A12"_s, k.guardada).value(u"11"_s).toString(), k.guardada)
            << k.anilla.toStdString() << " " << k.pais.toStdString();
    }
}

// With the control on, a ring missing from the census is not added from the newer layout but is
// from the older one. A ring the race already has is changed in both.
TEST_F(ImportarConcursoTest, TheCensusControlDropsNewRingsOfTheNewerLayoutOnly) {
    paloma(u"24-1"_s);
    guardada(u"A12"_s, u"24-3"_s);
    o.controlCenso = true;
    for (bool nuevas : {true, false}) {
        // Keeps the stored ring and removes what the first round added, since a ring left over
        // from it would count as stored in the second.
        pal().execute(u"delete from coldeta where anilla <> '24-3'"_s);
        FicheroCarrera f;
        f.nuevas = nuevas;
        f.filas = {lineaD({.anilla = u"24-1"_s}, nuevas), lineaD({.anilla = u"24-2"_s}, nuevas),
                   lineaD({.anilla = u"24-3"_s, .rosor = u"NUEVO"_s}, nuevas)};
        ASSERT_EQ(importar(f), QString());
        EXPECT_FALSE(coldeta(u"A12"_s, u"24-1"_s).isEmpty());
        // 24-2 is the ring the census lacks: absent after the newer layout, present after the
        // older one.
        EXPECT_EQ(coldeta(u"A12"_s, u"24-2"_s).isEmpty(), nuevas);
        // A stored ring changes though the census lacks it.
        EXPECT_EQ(coldeta(u"A12"_s, u"24-3"_s).value(u"0"_s).toString(), u"735"_s);
    }
}

// For races that are not national the age class limits which stored rows change. "J" lets the year
// 23 through, "P" the year 24 and "A" all of them; "S" and a blank let none. The Polish ring
// passes wherever the class lets any through.
TEST_F(ImportarConcursoTest, AStoredRowChangesByTheAgeClassAndTheSeasonsYear) {
    struct Caso {
        QString edad;
        QStringList cambian; // of 22-735, 23-735, 24-735 and the Polish ring
    };
    const Caso casos[] = {
        {u"J"_s, {u"23-735"_s, u"PL-1"_s}},
        {u"A"_s, {u"22-735"_s, u"23-735"_s, u"24-735"_s, u"PL-1"_s}},
        {u"P"_s, {u"24-735"_s, u"PL-1"_s}},
        {u"S"_s, {}},
        {QString(), {}},
    };
    for (const Caso& k : casos) {
        pal().execute(u"delete from coldeta"_s);
        // The rows start under member '1', so the member "735" found later marks the ones that
        // changed.
        for (const QString& a : {u"22-735"_s, u"23-735"_s, u"24-735"_s, u"PL-1"_s})
            guardada(u"A12"_s, a);
        o.adujov = k.edad;
        FicheroCarrera f;
        for (const QString& a : {u"22-735"_s, u"23-735"_s, u"24-735"_s})
            f.filas << lineaD({.anilla = a});
        f.filas << lineaD({.anilla = u"PL-1"_s, .pais = u"PL"_s});
        // New rows are stored whatever their year.
        f.filas << lineaD({.anilla = u"21-0000001"_s});
        ASSERT_EQ(importar(f), QString());
        QStringList cambiadas;
        // 21-1 is left out of the list, as it is a new row and is stored for every class.
        db::Reader r = pal().read(u"select anilla from coldeta where socio = '735' and "
                                  u"anilla <> '21-1' order by anilla"_s);
        while (r.next())
            cambiadas << r.text(0);
        EXPECT_EQ(cambiadas, k.cambian) << k.edad.toStdString();
        // The year does not hold back a new row here. In the national path without basketing it is
        // the other way round.
        EXPECT_FALSE(coldeta(u"A12"_s, u"21-1"_s).isEmpty());
    }
}

// A row counts as arrived when it has a time other than zeros and its day is within the days of
// the race. With 2 days, day 2 counts and day 3 does not; with the days blank, day 1 counts. A row
// that has not arrived loses time, day, flying time and speed together.
TEST_F(ImportarConcursoTest, OneArrivalRuleForEveryRow) {
    struct Caso {
        QString dias, hora, dia, tireal, velocidad;
        QString comprobacion, diaGuardado;
        double tiempo, vel;
    };
    const Caso casos[] = {
        {u"2"_s, u"10:00:00"_s, u"2"_s, u"   180.5"_s, u"1200.1234"_s, u"10:00:00"_s, u"2"_s, 180.5,
         1200.1234},
        {u"2"_s, u"10:00:00"_s, u"3"_s, u"   180.5"_s, u"1200.1234"_s, {}, {}, 0, 0},
        {QString(), u"10:00:00"_s, u"1"_s, u"    60,5"_s, u"     900"_s, u"10:00:00"_s, u"1"_s,
         60.5, 900},
        {u"0"_s, u"10:00:00"_s, u"2"_s, u"    60"_s, u"     900"_s, {}, {}, 0, 0},
        // A time without its day keeps the blank day the row writes.
        {u"1"_s, u"10:00:00"_s, QString(), u"    60"_s, u"     900"_s, u"10:00:00"_s, {}, 60, 900},
        {u"1"_s, u"00:00:00"_s, u"1"_s, u"    60"_s, u"     900"_s, {}, {}, 0, 0},
        {u"1"_s, u"  :  :  "_s, u"1"_s, u"    60"_s, u"     900"_s, {}, {}, 0, 0},
        {u"1"_s, QString(), u"1"_s, u"    60"_s, u"     900"_s, {}, {}, 0, 0},
    };
    int n = 0;
    for (const Caso& k : casos) {
        o.dias = k.dias;
        // A new ring for each case, so its first import always adds a row.
        const QString anilla = u"24-"_s + QString::number(++n);
        FicheroCarrera f;
        f.filas = {lineaD({.anilla = anilla,
                           .hora = k.hora,
                           .dia = k.dia,
                           .tireal = k.tireal,
                           .velocidad = k.velocidad})};
        // As a new row, then as a change of the stored one.
        for (int vez = 0; vez < 2; ++vez) {
            ASSERT_EQ(importar(f), QString());
            const QVariantMap r = coldeta(u"A12"_s, anilla);
            EXPECT_EQ(r.value(u"2"_s).toString(), k.comprobacion) << n;
            // Where the file gives a time but no day, the time is kept and the day stays empty.
            EXPECT_EQ(r.value(u"3"_s).toString(), k.diaGuardado) << n;
            EXPECT_DOUBLE_EQ(r.value(u"4"_s).toDouble(), k.tiempo) << n;
            EXPECT_DOUBLE_EQ(r.value(u"5"_s).toDouble(), k.vel) << n;
        }
    }
}

TEST_F(ImportarConcursoTest, RowFieldsDistanceRosorDesignationAndZone) {
    // Three stored states of rosor: filled, empty and null. The file's value goes in for the empty
    // one alone; a filled one is kept and a null stays null.
    guardada(u"A12"_s, u"24-2"_s, u"LLENO"_s);
    guardada(u"A12"_s, u"24-3"_s, QString(u""_s));
    guardada(u"A12"_s, u"24-4"_s, QVariant());
    FicheroCarrera f;
    // A distance of 0 in the file means it has to be worked out. The loft is 300 and 400 away from
    // the release along the two axes, and the root of 90000 + 160000 is 500.
    f.filas = {lineaD({.anilla = u"24-1"_s, .distancia = u"      0"_s}),
               lineaD({.anilla = u"24-2"_s, .rosor = u"FICHERO"_s}),
               lineaD({.anilla = u"24-3"_s, .rosor = u"FICHERO"_s}),
               lineaD({.anilla = u"24-4"_s, .rosor = u"FICHERO"_s})};
    // New rows of this community get the designation "D"; the stored row 24-4 keeps its "Z".
    o.comunidad = u"Brezalia"_s;
    ASSERT_EQ(importar(f), QString());
    const QVariantMap nueva = coldeta(u"A12"_s, u"24-1"_s);
    // Release at (100, 200), loft at (400, 600).
    EXPECT_EQ(nueva.value(u"6"_s).toDouble(), 500.0);
    EXPECT_EQ(nueva.value(u"7"_s).toString(), u"R1"_s);
    EXPECT_EQ(nueva.value(u"8"_s).toString(), u"D"_s);
    EXPECT_EQ(nueva.value(u"12"_s).toString(), u"A"_s);
    EXPECT_EQ(nueva.value(u"13"_s).toString(), u"A"_s);
    EXPECT_EQ(nueva.value(u"14"_s).toString(), u"AR"_s);
    EXPECT_EQ(nueva.value(u"15"_s).toString(), u"ESP"_s);
    EXPECT_EQ(nueva.value(u"16"_s).toDouble(), 5.0);
    EXPECT_EQ(nueva.value(u"17"_s).toDouble(), -2.0);
    // The file gives 1000 for this row, and a distance given is not worked out again.
    EXPECT_EQ(coldeta(u"A12"_s, u"24-2"_s).value(u"6"_s).toDouble(), 1000.0);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-2"_s).value(u"7"_s).toString(), u"LLENO"_s);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-3"_s).value(u"7"_s).toString(), u"FICHERO"_s);
    EXPECT_TRUE(coldeta(u"A12"_s, u"24-4"_s).value(u"7"_s).isNull());
    EXPECT_EQ(coldeta(u"A12"_s, u"24-4"_s).value(u"8"_s).toString(), u"Z"_s);

    // Elsewhere no designation; by the member's zone a code of its own.
    pal().execute(u"delete from coldeta"_s);
    // Begins with the name that brings the designation, so it shows that the whole name is
    // compared.
    o.comunidad = u"Brezalia del Norte"_s;
    o.segunZona = true;
    // The first member has zone "3", which takes the place of the first character of "A12" and
    // gives "312". The second has no zone and stays under "A12".
    f.filas = {lineaD({.anilla = u"24-1"_s}),
               lineaD({.licencia = u"B735"_s, .club = u"0012"_s, .anilla = u"24-2"_s})};
    ASSERT_EQ(importar(f), QString());
    EXPECT_EQ(coldeta(u"312"_s, u"24-1"_s).value(u"8"_s).toString(), QString());
    // An absent row would read as an empty designation too, so the count is needed to show that
    // both were stored.
    EXPECT_EQ(cuenta(u"coldeta"_s), 2);
    EXPECT_FALSE(coldeta(u"A12"_s, u"24-2"_s).isEmpty()); // no zone: the race's code
    // The pigeon rows go under the code of the zone, but no race row is made for it.
    EXPECT_EQ(valor(u"select count(*) from concurso where cocodigo = '312'"_s).toInt(), 0);
    // A race of that code held changes nothing of it.
    pal().execute(u"delete from coldeta"_s);
    pal().execute(u"insert into concurso (cocodigo, conombre) values ('312', 'ZONA')"_s);
    // The race "A12" is stored already from the import before, and now "312" is as well. Neither
    // is to be renamed by this run.
    ASSERT_EQ(importar(f), QString());
    EXPECT_FALSE(coldeta(u"312"_s, u"24-1"_s).isEmpty());
    EXPECT_EQ(valor(u"select conombre from concurso where cocodigo = '312'"_s).toString(),
              u"ZONA"_s);
}

// A blank coordinate is no 0: the release (100, 200) to a loft at (0, 600)
// would be a distance made up. The row is stored without it and named; a
// distance the file gives, or one the race's row holds, stands.
TEST_F(ImportarConcursoTest, ABlankLoftOrReleaseCoordinateGivesNoDistance) {
    guardada(u"A12"_s, u"24-5"_s);
    // Gives the stored row a distance and a coordinate that cannot come from the file.
    pal().execute(u"update coldeta set distancia = 777, ordenadas = 9 where anilla = '24-5'"_s);
    const QString cero = u"      0"_s, blanco = u"          "_s;
    FicheroCarrera f;
    // The five rows pair a missing distance with a missing coordinate in different ways: 24-1 and
    // 24-2 lack both, 24-3 has its distance, 24-4 has its coordinates, and 24-5 can only fall back
    // on what is stored.
    f.filas = {lineaD({.anilla = u"24-1"_s, .distancia = cero, .ordenada = blanco}),
               lineaD({.anilla = u"24-2"_s, .distancia = u"       "_s, .abcisa = blanco}),
               lineaD({.anilla = u"24-3"_s, .ordenada = blanco}),
               lineaD({.anilla = u"24-4"_s, .distancia = cero}),
               lineaD({.anilla = u"24-5"_s, .distancia = cero, .ordenada = blanco})};
    escribir(o.ruta, lineasFichero(f));
    RaceFileImport i(pal(), o);
    ASSERT_EQ(i.leer(), QString());
    i.grabar();
    const auto distancia = [this](const QString& anilla) {
        return valor(u"select distancia from coldeta where anilla = ?"_s, {anilla});
    };
    // Null and not 0, which would pass for a real distance.
    EXPECT_TRUE(distancia(u"24-1"_s).isNull());
    EXPECT_TRUE(distancia(u"24-2"_s).isNull());
    EXPECT_EQ(distancia(u"24-3"_s).toDouble(), 1000.0);
    EXPECT_EQ(distancia(u"24-4"_s).toDouble(), 500.0);
    EXPECT_EQ(distancia(u"24-5"_s).toDouble(), 777.0);
    EXPECT_TRUE(valor(u"select ordenadas from coldeta where anilla = '24-1'"_s).isNull());
    // A blank coordinate in the file does not wipe the one stored, 9.
    EXPECT_EQ(valor(u"select ordenadas from coldeta where anilla = '24-5'"_s).toDouble(), 9.0);
    // Rows without a distance are stored rows: they count among the five and are named apart from
    // the rows left out.
    EXPECT_EQ(i.filas().grabadas(), 5);
    const QString sin = u": grabada sin distancia, la fila no la trae y su palomar no tiene "
                        u"ordenada o abscisa"_s;
    EXPECT_EQ(i.avisoFilas(), u"Filas de palomas grabadas: 5; sin grabar: 0\n"_s +
                                  u"Grabadas sin distancia: 2\n\n"_s +
                                  u"Licencia 735, anilla 24-1"_s + sin + u"\n"_s +
                                  u"Licencia 735, anilla 24-2"_s + sin);

    // A release point with a blank coordinate gives no row a distance.
    pal().execute(u"delete from coldeta"_s);
    f.concursos = {lineaC({.ordenada = blanco})};
    f.filas = {lineaD({.anilla = u"24-4"_s, .distancia = cero})};
    // The same row got 500 above from complete coordinates; with the release ordinate blank it
    // must end without a distance.
    ASSERT_EQ(importar(f), QString());
    EXPECT_TRUE(distancia(u"24-4"_s).isNull());
}

// Comma and point are both read as the decimal mark: "180,5" is 180.5 and "1200.25" is 1200.25,
// whatever the other fields of the row use.
TEST_F(ImportarConcursoTest, NumbersReadWithEitherDecimalMarkAndTheBarStopsAtItsEnd) {
    FicheroCarrera f;
    f.concursos = {lineaC({.ordenada = u"100,00"_s, .abcisa = u"200.00"_s})};
    f.filas = {lineaD({.anilla = u"24-1"_s,
                       .hora = u"10:00:00"_s,
                       .dia = u"1"_s,
                       .distancia = u"      0"_s,
                       .tireal = u"   180,5"_s,
                       .velocidad = u"1200.25"_s,
                       .ordenada = u"400,00"_s})};
    f.cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"S"_s)};
    escribir(o.ruta, lineasFichero(f));
    o.filasNuevas = true;
    // Made by hand and not through importar(), as the progress function is handed to grabar().
    RaceFileImport i(pal(), o);
    ASSERT_EQ(i.leer(), QString());
    QList<qint64> valores;
    qint64 maximo = 0;
    // Receives the position and the length of the bar. The length is noted from the last call, and
    // the checks below expect it to be the number of lines in the file.
    i.grabar(true, [&](qint64 v, qint64 m) {
        valores << v;
        maximo = m;
    });
    const QVariantMap r = coldeta(u"A12"_s, u"24-1"_s);
    // Worked out from the release and the "400,00" of the loft, so a comma read wrongly would show
    // here as another distance.
    EXPECT_EQ(r.value(u"6"_s).toDouble(), 500.0);
    EXPECT_EQ(r.value(u"4"_s).toDouble(), 180.5);
    EXPECT_EQ(r.value(u"5"_s).toDouble(), 1200.25);
    EXPECT_EQ(valor(u"select coordenada from concurso"_s).toDouble(), 100.0);
    // One step a line stored, never past the file's lines, ending there.
    EXPECT_EQ(maximo, lineasFichero(f).size());
    ASSERT_FALSE(valores.isEmpty());
    // The bar must end full, or a finished import would look like one that stopped.
    EXPECT_EQ(valores.last(), maximo);
    EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
    EXPECT_LE(*std::max_element(valores.begin(), valores.end()), maximo);
}

// A basket is known by its code, club and number. One that is stored is left alone, and when the
// file repeats one the first line wins, while for club conditions the last one does. The code is
// the file's, so B9 is stored though the race is A12.
TEST_F(ImportarConcursoTest, BasketsAreAddedUnderTheirOwnCodesAndNeverChanged) {
    pal().execute(u"insert into cesta (codigo, club, ncesta, p1) values ('A12', '0034', '1', "
                  u"'VIEJO')"_s);
    FicheroCarrera f;
    f.cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"NUEVO"_s),
                lineaT(u"A12"_s, u"0034"_s, u"2"_s, u"S2"_s),
                lineaT(u"A12"_s, u"0034"_s, u"2"_s, u"OTRO"_s),
                lineaT(u"B9"_s, u"0034"_s, u"1"_s, u"S9"_s)};
    ASSERT_EQ(importar(f), QString());
    const auto precinto = [this](const QString& codigo, const QString& cesta) {
        return valor(u"select p1 from cesta where codigo = ? and ncesta = ?"_s, {codigo, cesta})
            .toString();
    };
    EXPECT_EQ(precinto(u"A12"_s, u"1"_s), u"VIEJO"_s);
    EXPECT_EQ(precinto(u"A12"_s, u"2"_s), u"S2"_s);
    EXPECT_EQ(precinto(u"B9"_s, u"1"_s), u"S9"_s);
    EXPECT_EQ(valor(u"select p4 from cesta where codigo = 'B9'"_s).toString(), u"P4"_s);
    // The stored basket, number 2 of A12 and the one of B9; the repeated line adds none.
    EXPECT_EQ(cuenta(u"cesta"_s), 3);

    // A caption with no basket after it, and an older-layout file without
    // the section; the current layout must have it.
    pal().execute(u"delete from cesta"_s);
    ASSERT_EQ(importar({.filas = {lineaD({})}}), QString());
    // The older layout may leave out the whole basket section, caption included.
    ASSERT_EQ(importar({.filas = {lineaD({}, false)}, .nuevas = false, .conCestas = false}),
              QString());
    EXPECT_EQ(cuenta(u"cesta"_s), 0);
    EXPECT_EQ(importar({.filas = {lineaD({})}, .conCestas = false}).toStdString(),
              QString(u"No se ha importado nada del fichero "_s + QDir::toNativeSeparators(o.ruta) +
                      u": la l\u00ednea 6 no es la cabecera de la secci\u00f3n que sigue"_s)
                  .toStdString());
}

// A file without its end line cannot be told from a cut one.
TEST_F(ImportarConcursoTest, AFileWithoutItsEndLineStoresNothing) {
    const QString nada =
        u"No se ha importado nada del fichero "_s + QDir::toNativeSeparators(o.ruta) + u": "_s;
    // Race caption, race, club caption, pigeon caption and one pigeon make five lines, and the
    // sixth, the end line, is missing.
    EXPECT_EQ(
        importar(
            {.filas = {lineaD({}, false)}, .nuevas = false, .conCestas = false, .cierre = false})
            .toStdString(),
        QString(nada + u"el fichero termina en la l\u00ednea 5 sin la l\u00ednea final"_s)
            .toStdString());
    // The same count with the basket caption and one basket in place of the pigeon row, so the
    // last line read is the sixth.
    EXPECT_EQ(importar({.cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"S"_s)}, .cierre = false})
                  .toStdString(),
              QString(nada + u"el fichero termina en la l\u00ednea 6 sin la l\u00ednea final"_s)
                  .toStdString());
    EXPECT_EQ(cuenta(u"concurso"_s), 0);
    EXPECT_EQ(cuenta(u"coldeta"_s), 0);
    EXPECT_EQ(cuenta(u"cesta"_s), 0);
}

// A failure of the database comes out as an exception, not as a refusal text. By then part of the
// file is written, so the four tables must be put back together and no transaction may stay open
// for the next user of the connection.
TEST_F(ImportarConcursoTest, AFailureWhileStoringLeavesTheFourTablesAsTheyWere) {
    guardada(u"A12"_s, u"24-9"_s);
    pal().execute(u"insert into cesta (codigo, club, ncesta) values ('A12', '0034', '1')"_s);
    // Taken after the stored rows are in, so the dump has something that a wrong rollback could
    // lose.
    const QStringList antes = volcado();
    // An age class longer than the pigeon rows' column: refused at the
    // first pigeon row, after the race and its clubs were written.
    o.adujov = u"AB"_s;
    FicheroCarrera f;
    f.palclub = {lineaP(u"0034"_s, u"1"_s, u"2"_s)};
    // One new ring and one already stored, so that adding and changing both stand after the point
    // of failure.
    f.filas = {lineaD({.anilla = u"24-1"_s}), lineaD({.anilla = u"24-9"_s})};
    f.cestas = {lineaT(u"A12"_s, u"0034"_s, u"2"_s, u"S"_s)};
    escribir(o.ruta, lineasFichero(f));
    EXPECT_THROW(RaceFileImport::run(pal(), o), db::Error);
    EXPECT_EQ(volcado(), antes);
    EXPECT_FALSE(pal().inTransaction());
}

// A national race whose basketing the club sent: the rows of the race are
// the pigeons basketed, found by ring whatever club basketed them.
class ConEncesteTest : public ImportarConcursoTest {
protected:
    // The base sets o as a whole, so the kind has to be set after it. The ring 24-99 stays through
    // the deletes of these tests: without a pigeon of the club the import would take the path
    // without basketing.
    void SetUp() override {
        ImportarConcursoTest::SetUp();
        o.nasofe = u"N"_s;
        // The club's basketing that chooses the path.
        guardada(u"A12"_s, u"24-99"_s, u"X"_s, u"0034"_s);
    }
    // Fails the test when the rows do not take the path this fixture is for, so a slip in the
    // set-up is not mistaken for a wrong result.
    QString importarNacional(const FicheroCarrera& f) {
        return importarPor(f, CaminoFilas::ConEnceste);
    }
};

// With basketing sent, the file changes rows and adds none. The member must have the licence at
// the club of the row, and with the control on the ring must be in the census; otherwise the
// stored row stays as it was.
TEST_F(ConEncesteTest, OnlyStoredRowsChangeWhenTheMemberOfThatClubAndTheCensusAgree) {
    // A second member with the licence 735, at another club. Only the licence and the club
    // together tell the two apart.
    socio(u"735"_s, u"0055"_s, QString());
    paloma(u"24-1"_s);
    struct Caso {
        const char* que;
        LineaD d;
        bool censo;
        bool cambia;
        QString club; // the club the changed row takes
    };
    const Caso casos[] = {
        {"basketed under another club", {.anilla = u"24-1"_s}, false, true, u"0034"_s},
        {"a second member of the licence",
         {.club = u"0055"_s, .anilla = u"24-1"_s},
         false,
         true,
         u"0055"_s},
        {"in the census", {.anilla = u"24-1"_s}, true, true, u"0034"_s},
        {"not in the census", {.anilla = u"24-2"_s}, true, false, {}},
        {"census off", {.anilla = u"24-2"_s}, false, true, u"0034"_s},
        {"no member at that club", {.club = u"0012"_s, .anilla = u"24-1"_s}, false, false, {}},
        {"no such licence", {.licencia = u"999"_s, .anilla = u"24-1"_s}, false, false, {}},
    };
    for (bool nuevas : {true, false}) {
        for (const Caso& k : casos) {
            pal().execute(u"delete from coldeta where anilla <> '24-99'"_s);
            guardada(u"A12"_s, u"24-1"_s);
            guardada(u"A12"_s, u"24-2"_s);
            // The whole row before the import, to show that a refused one did not change in any
            // column read here.
            const QVariantMap antes = coldeta(u"A12"_s, k.d.anilla);
            o.controlCenso = k.censo;
            FicheroCarrera f;
            f.nuevas = nuevas;
            // A ring the race lacks is never added.
            f.filas = {lineaD(k.d, nuevas), lineaD({.anilla = u"24-3"_s}, nuevas)};
            ASSERT_EQ(importarNacional(f), QString());
            const QVariantMap r = coldeta(u"A12"_s, k.d.anilla);
            if (k.cambia) {
                EXPECT_EQ(r.value(u"0"_s).toString(), u"735"_s) << k.que;
                EXPECT_EQ(r.value(u"1"_s).toString(), k.club) << k.que;
                EXPECT_EQ(r.value(u"9"_s).toString(), u"N735"_s);
                EXPECT_EQ(r.value(u"10"_s).toString(), u"R735"_s);
                // The stored 'Z' goes: a national race writes an empty designation, while the
                // other races keep the stored one.
                EXPECT_EQ(r.value(u"8"_s).toString(), QString()); // designation emptied
                EXPECT_EQ(r.value(u"12"_s).toString(), u"N"_s);
            } else {
                EXPECT_EQ(r, antes) << k.que << " nuevas " << nuevas;
            }
            EXPECT_TRUE(coldeta(u"A12"_s, u"24-3"_s).isEmpty()) << k.que;
            // 24-99, 24-1 and 24-2, so the 24-3 in each file was not added.
            EXPECT_EQ(cuenta(u"coldeta"_s), 3);
        }
    }
}

// A ring the club's file writes with blanks is the basketed pigeon; a ring
// the race lacks is named as not basketed, or as not in the census when the
// census lacks it too.
TEST_F(ConEncesteTest, ARingWithBlanksIsTheBasketedPigeonAndAnUnknownOneIsNamedSo) {
    guardada(u"A12"_s, u"22-17"_s);
    paloma(u"22-17"_s);
    paloma(u"22-18"_s);
    FicheroCarrera f;
    f.filas = {lineaD({.anilla = u"22- 17"_s}), lineaD({.anilla = u"22 18"_s}),
               lineaD({.anilla = u"22-19"_s})};
    // The test needs the import itself for its counts and names, so it writes the file and sets
    // the layout as importar() would.
    o.filasNuevas = f.nuevas;
    escribir(o.ruta, lineasFichero(f));
    RaceFileImport i(pal(), o);
    ASSERT_EQ(i.leer(), QString());
    i.grabar();
    EXPECT_EQ(i.filas().grabadas(), 1);
    // Both rings are missing from the race. 22-18 is in the census and is named as not basketed;
    // 22-19 is in neither, and then the census is the reason given. The blank in "22 18" is shown
    // as a dash.
    EXPECT_EQ(i.filas().nombradas(),
              (QStringList{
                  u"Licencia 735, anilla 22-18: la paloma no est\u00e1 encestada en el concurso"_s,
                  u"Licencia 735, anilla 22-19: la anilla no est\u00e1 en el censo"_s}));
    EXPECT_EQ(coldeta(u"A12"_s, u"22-17"_s).value(u"0"_s).toString(), u"735"_s);
    // The ring with the blank must not appear as a row of its own.
    EXPECT_TRUE(coldeta(u"A12"_s, u"22- 17"_s).isEmpty());
}

// The forms of rings and licences on the path that only changes stored rows. As the member must be
// of the row's club here, "X-47" at club 0034 finds "47" and not the "X-47" that belongs to 0999.
TEST_F(ConEncesteTest, RingsLicencesRosorDistanceAndTheGroupsOfTheStoredRow) {
    socio(u"47"_s, u"0034"_s, QString());
    socio(u"X47"_s, u"0012"_s, QString());
    socio(u"X-47"_s, u"0999"_s, QString());
    struct Caso {
        bool nuevas;
        LineaD d;
        QString anilla, socio; // the stored row changed, and its member
    };
    const Caso casos[] = {
        {true, {.anilla = u"22-0000735"_s, .pais = u"ESP"_s}, u"22-735"_s, u"735"_s},
        {true, {.anilla = u"22-0000736"_s, .pais = u"SK1"_s}, u"22-0000736"_s, u"735"_s},
        {true, {.anilla = u"22-00007351"_s}, u"22-7351"_s, u"735"_s},
        {false, {.anilla = u"22-00007352"_s}, u"22-00007352"_s, u"735"_s},
        {false, {.anilla = u"22-0000737"_s, .pais = u"SK1"_s}, u"22-737"_s, u"735"_s},
        {true, {.licencia = u"X47"_s, .anilla = u"24-1"_s}, u"24-1"_s, u"47"_s},
        {true, {.licencia = u"X-47"_s, .anilla = u"24-1"_s}, u"24-1"_s, u"47"_s},
        {true, {.licencia = u"047"_s, .anilla = u"24-1"_s}, u"24-1"_s, u"47"_s},
        {true, {.licencia = u"x47"_s, .club = u"0012"_s, .anilla = u"24-1"_s}, u"24-1"_s, u"X47"_s},
        {true,
         {.licencia = u"X-47"_s, .club = u"0999"_s, .anilla = u"24-1"_s},
         u"24-1"_s,
         u"X-47"_s},
    };
    for (const Caso& k : casos) {
        pal().execute(u"delete from coldeta where anilla <> '24-99'"_s);
        // The row is stored with the ring the file's one must be matched to, and is read back by
        // that same text, so the import must leave the ring as stored.
        guardada(u"A12"_s, k.anilla);
        FicheroCarrera f;
        f.nuevas = k.nuevas;
        f.filas = {lineaD(k.d, k.nuevas)};
        ASSERT_EQ(importarNacional(f), QString());
        const QVariantMap r = coldeta(u"A12"_s, k.anilla);
        EXPECT_EQ(r.value(u"0"_s).toString(), k.socio)
            << k.d.anilla.toStdString() << " " << k.d.licencia.toStdString();
        // The national licence is that of the member found, not one made from the licence in the
        // file.
        EXPECT_EQ(r.value(u"9"_s).toString(), QString(u'N' + k.socio));
        EXPECT_EQ(cuenta(u"coldeta"_s), 2);
    }

    pal().execute(u"delete from coldeta where anilla <> '24-99'"_s);
    guardada(u"A12"_s, u"24-1"_s, u"LLENO"_s);
    guardada(u"A12"_s, u"24-2"_s, QString(u""_s));
    guardada(u"A12"_s, u"24-3"_s, QVariant());
    // Groups and coefficient are not in the file; they come from the basketing, and the import
    // must not empty them.
    pal().execute(u"update coldeta set grupon = 'G1', grupos = 'G3', coeficiente = 7"_s);
    // The community that gives other races a designation; a national race stays without one even
    // here.
    o.comunidad = u"Brezalia"_s;
    FicheroCarrera f;
    for (const QString& a : {u"24-1"_s, u"24-2"_s, u"24-3"_s})
        f.filas << lineaD({.anilla = a, .distancia = u"      0"_s, .rosor = u"FICHERO"_s});
    ASSERT_EQ(importarNacional(f), QString());
    EXPECT_EQ(coldeta(u"A12"_s, u"24-1"_s).value(u"7"_s).toString(), u"LLENO"_s);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-2"_s).value(u"7"_s).toString(), u"FICHERO"_s);
    // The null is kept, as in the races that are not national.
    EXPECT_TRUE(coldeta(u"A12"_s, u"24-3"_s).value(u"7"_s).isNull());
    const QVariantMap r = coldeta(u"A12"_s, u"24-1"_s);
    EXPECT_EQ(r.value(u"6"_s).toDouble(), 500.0);
    EXPECT_EQ(r.value(u"8"_s).toString(), QString());
    EXPECT_EQ(r.value(u"14"_s).toString(), u"AR"_s);
    EXPECT_EQ(fila(u"select grupon, grupos, coeficiente from coldeta where anilla = '24-1'"_s),
              (QVariantMap{{u"0"_s, u"G1"_s}, {u"1"_s, u"G3"_s}, {u"2"_s, 7}}));
}

// There is no pigeon row between the pigeon caption and the basket caption, and the basket that
// follows must not be skipped. The one pigeon row counted is 24-99, stored in SetUp().
TEST_F(ConEncesteTest, AnEmptySectionStoresItsFirstBasket) {
    ASSERT_EQ(importarNacional({.cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"S1"_s)}}),
              QString());
    EXPECT_EQ(cuenta(u"cesta"_s), 1);
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
}

// Both national paths keep the one arrival rule, on a stored row as on an
// added one.
TEST_F(ImportarConcursoTest, NationalRowsKeepTheOneArrivalRule) {
    struct Caso {
        QString dias, hora, dia;
        bool llega;
        QString diaGuardado;
    };
    const Caso casos[] = {
        {u"1"_s, u"10:00:00"_s, u"1"_s, true, u"1"_s},
        {u"1"_s, u"10:00:00"_s, u"2"_s, false, {}},
        {QString(), u"10:00:00"_s, u"1"_s, true, u"1"_s},
        {u"2"_s, u"10:00:00"_s, u"2"_s, true, u"2"_s},
        {u"2"_s, u"10:00:00"_s, u"3"_s, false, {}},
        {u"1"_s, u"10:00:00"_s, QString(), true, {}},
        {u"1"_s, QString(), u"1"_s, false, {}},
        {u"1"_s, u"00:00:00"_s, u"1"_s, false, {}},
        {u"1"_s, u"  :  :  "_s, u"1"_s, false, {}},
    };
    o.nasofe = u"N"_s;
    for (bool conEnceste : {true, false}) {
        for (const Caso& k : casos) {
            pal().execute(u"delete from coldeta"_s);
            // With the ring stored for club 0034 the import changes it; without it the race has no
            // basketing and the same line adds the row. The pigeon itself chooses the path here.
            if (conEnceste)
                guardada(u"A12"_s, u"24-1"_s, u"X"_s, u"0034"_s);
            o.dias = k.dias;
            ASSERT_EQ(importar({.filas = {lineaD({.anilla = u"24-1"_s,
                                                  .hora = k.hora,
                                                  .dia = k.dia,
                                                  .tireal = u"   180.5"_s,
                                                  .velocidad = u"1200.25"_s})}}),
                      QString());
            const QVariantMap r = coldeta(u"A12"_s, u"24-1"_s);
            // Time, flying time and speed are kept or emptied together.
            EXPECT_EQ(r.value(u"2"_s).toString(), k.llega ? k.hora : QString())
                << k.dias.toStdString() << " " << k.hora.toStdString() << " " << conEnceste;
            // Compared apart, because an arrival may come without its day, which then stays empty.
            EXPECT_EQ(r.value(u"3"_s).toString(), k.diaGuardado);
            EXPECT_EQ(r.value(u"4"_s).toDouble(), k.llega ? 180.5 : 0.0);
            EXPECT_EQ(r.value(u"5"_s).toDouble(), k.llega ? 1200.25 : 0.0);
        }
    }
}

// A national race the club sent without its basketing: every row of a
// member of its club that the census passes is added or changed.
class SinEncesteTest : public ImportarConcursoTest {
protected:
    void SetUp() override {
        // Called first for the same reason as in the other national fixture. No pigeon of the club
        // is stored here, and that is what selects the path.
        ImportarConcursoTest::SetUp();
        o.nasofe = u"N"_s;
    }
    // Storing through importarPor() includes the pigeon rows, as if the user had agreed to them.
    QString importarNacional(const FicheroCarrera& f) {
        return importarPor(f, CaminoFilas::SinEnceste);
    }
};

// Here rings are added as well as changed, but the census holds for both: 24-2 is stored and still
// refused when the census lacks it, which differs from the races that are not national. A member
// of another club does not count either.
TEST_F(SinEncesteTest, MembersOfTheRowsClubAndTheCensusDecide) {
    paloma(u"24-1"_s);
    // Stored under club 0012 on purpose: a pigeon under 0034 would count as the club's basketing
    // and change the path.
    guardada(u"A12"_s, u"24-1"_s, u"X"_s, u"0012"_s);
    guardada(u"A12"_s, u"24-2"_s, u"X"_s, u"0012"_s);
    struct Caso {
        const char* que;
        LineaD d;
        bool censo;
        bool guardada;
    };
    const Caso casos[] = {
        {"a ring taken over", {.anilla = u"24-1"_s}, false, true},
        {"no member", {.licencia = u"999"_s, .anilla = u"24-1"_s}, false, false},
        {"a member of another club", {.club = u"0012"_s, .anilla = u"24-1"_s}, false, false},
        {"a new ring", {.anilla = u"24-3"_s}, false, true},
        {"census: in it", {.anilla = u"24-1"_s}, true, true},
        {"census: a stored ring not in it", {.anilla = u"24-2"_s}, true, false},
        {"census: a new ring not in it", {.anilla = u"24-3"_s}, true, false},
        {"licence A-735", {.licencia = u"A-735"_s, .anilla = u"24-1"_s}, false, true},
        {"licence A735", {.licencia = u"A735"_s, .anilla = u"24-1"_s}, false, true},
        {"licence 0735", {.licencia = u"0735"_s, .anilla = u"24-1"_s}, false, true},
    };
    for (const Caso& k : casos) {
        pal().execute(u"delete from coldeta where anilla = '24-3'"_s);
        // A case that takes a ring over leaves it under 0034. Without putting the rows back, the
        // next import would find basketing of the club and take the other path.
        pal().execute(u"update coldeta set socio = '1', club = '0012'"_s);
        o.controlCenso = k.censo;
        ASSERT_EQ(importarNacional({.filas = {lineaD(k.d)}}), QString());
        const QVariantMap r = coldeta(u"A12"_s, k.d.anilla);
        // Three outcomes: "735" for a row the import wrote, the former "1" for a stored row it
        // refused, and an empty text where there is no row at all.
        EXPECT_EQ(r.value(u"0"_s).toString(),
                  k.guardada ? u"735"_s : (r.isEmpty() ? QString() : u"1"_s))
            << k.que;
        if (k.guardada) {
            EXPECT_EQ(r.value(u"1"_s).toString(), u"0034"_s) << k.que;
            EXPECT_EQ(r.value(u"9"_s).toString(), u"N735"_s);
            EXPECT_EQ(r.value(u"10"_s).toString(), u"R735"_s);
        }
    }
}

// The age class is asked of new rows, and stored ones change whatever their year, the reverse of
// the races that are not national. "P" adds only the year 24, "J" the 23, and both the Polish
// ring; "S" adds nothing.
TEST_F(SinEncesteTest, NewRowsPassTheAgeClassAndStoredOnesChange) {
    struct Caso {
        QString edad;
        QStringList guardadas; // of the new 22-735, 23-735, 24-735 and PL-1
    };
    const Caso casos[] = {
        {u"J"_s, {u"23-735"_s, u"PL-1"_s}},
        {u"A"_s, {u"22-735"_s, u"23-735"_s, u"24-735"_s, u"PL-1"_s}},
        {u"P"_s, {u"24-735"_s, u"PL-1"_s}},
        {u"S"_s, {}},
    };
    for (const Caso& k : casos) {
        pal().execute(u"delete from coldeta"_s);
        // A stored row changes whatever its year.
        guardada(u"A12"_s, u"21-735"_s);
        o.adujov = k.edad;
        FicheroCarrera f;
        for (const QString& a : {u"22-0000735"_s, u"23-0000735"_s, u"24-0000735"_s})
            f.filas << lineaD({.anilla = a});
        f.filas << lineaD({.anilla = u"PL-1"_s, .pais = u"PL"_s});
        f.filas << lineaD({.anilla = u"21-0000735"_s});
        ASSERT_EQ(importarNacional(f), QString());
        QStringList nuevas;
        db::Reader r =
            pal().read(u"select anilla from coldeta where anilla <> '21-735' order by anilla"_s);
        while (r.next())
            nuevas << r.text(0);
        EXPECT_EQ(nuevas, k.guardadas) << k.edad.toStdString();
        // 21-735 belongs to none of the years "J" and "P" ask for, and it changes all the same.
        EXPECT_EQ(coldeta(u"A12"_s, u"21-735"_s).value(u"0"_s).toString(), u"735"_s);
    }
}

TEST_F(SinEncesteTest, GroupsRosorDesignationZoneAndTheOlderLayoutsClub) {
    guardada(u"A12"_s, u"24-1"_s, u"LLENO"_s);
    guardada(u"A12"_s, u"24-2"_s, QString(u""_s));
    // Set while two rows are stored, so 24-3, which the import adds, shows what a new row gets
    // instead.
    pal().execute(u"update coldeta set grupon = 'G1', grupor = 'G2', grupos = 'G3'"_s);
    o.comunidad = u"Brezalia"_s;
    FicheroCarrera f;
    for (const QString& a : {u"24-1"_s, u"24-2"_s, u"24-3"_s})
        f.filas << lineaD({.anilla = a, .distancia = u"      0"_s, .rosor = u"FICHERO"_s});
    ASSERT_EQ(importarNacional(f), QString());
    const auto grupos = [this](const QString& anilla) {
        return fila(u"select grupon, grupor, grupos from coldeta where anilla = ?"_s, {anilla});
    };
    EXPECT_EQ(grupos(u"24-1"_s),
              (QVariantMap{{u"0"_s, u"G1"_s}, {u"1"_s, u"G2"_s}, {u"2"_s, u"G3"_s}}));
    // A new row has empty groups, not the values of the stored ones.
    EXPECT_EQ(grupos(u"24-3"_s), (QVariantMap{{u"0"_s, u""_s}, {u"1"_s, u""_s}, {u"2"_s, u""_s}}));
    EXPECT_EQ(coldeta(u"A12"_s, u"24-1"_s).value(u"7"_s).toString(), u"LLENO"_s);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-2"_s).value(u"7"_s).toString(), u"FICHERO"_s);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-3"_s).value(u"7"_s).toString(), u"FICHERO"_s);
    // Worked out for a new row in the same way as in the other races, from 300 and 400 to 500.
    EXPECT_EQ(coldeta(u"A12"_s, u"24-3"_s).value(u"6"_s).toDouble(), 500.0);
    // The kind "N" writes no designation, on a stored row either.
    EXPECT_EQ(coldeta(u"A12"_s, u"24-1"_s).value(u"8"_s).toString(), QString());
    EXPECT_EQ(coldeta(u"A12"_s, u"24-3"_s).value(u"8"_s).toString(), QString());
    // A kind box beginning with a blank: a kind of " ", and the designation.
    pal().execute(u"delete from coldeta"_s);
    o.nasofe = u" N"_s;
    // The kind is trimmed to choose the path, so " N" is national there, but the row takes its
    // first character, a blank. Since that is not "N", the designation is written.
    ASSERT_EQ(importarNacional({.filas = {lineaD({.anilla = u"24-1"_s})}}), QString());
    EXPECT_EQ(coldeta(u"A12"_s, u"24-1"_s).value(u"8"_s).toString(), u"D"_s);
    EXPECT_EQ(coldeta(u"A12"_s, u"24-1"_s).value(u"12"_s).toString(), u" "_s);
    o.nasofe = u"N"_s;

    // By the member's zone: "N", the zone and the code from its third
    // character; a race of that code held stays as it is.
    pal().execute(u"delete from coldeta"_s);
    // Zone "B" takes the place of the second character of the code: "NA0012" gives "N", "B" and
    // "0012", that is "NB0012".
    pal().execute(u"update socios set zonas = 'B' where slicencia = '735'"_s);
    pal().execute(u"insert into concurso (cocodigo, conombre) values ('NB0012', 'ZONA')"_s);
    o.codigo = u"NA0012"_s;
    o.segunZona = true;
    ASSERT_EQ(importarNacional({.filas = {lineaD({.anilla = u"24-1"_s})}}), QString());
    EXPECT_FALSE(coldeta(u"NB0012"_s, u"24-1"_s).isEmpty());
    // Stored under the code of the zone and not a second time under that of the race.
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    EXPECT_EQ(valor(u"select conombre from concurso where cocodigo = 'NB0012'"_s).toString(),
              u"ZONA"_s);

    // The older layout stores the member's club as the members hold it.
    pal().execute(u"delete from coldeta"_s);
    o.segunZona = false;
    // The member's club is in small letters and the file's in capitals. They count as the same
    // club, so what differs between the layouts is only which of the two ways of writing is
    // stored.
    socio(u"5050"_s, u"ab12"_s, QString());
    // The second round finds the row the first one added and rewrites its club from "AB12" to
    // "ab12".
    for (bool nuevas : {true, false}) {
        FicheroCarrera g;
        g.nuevas = nuevas;
        g.filas = {lineaD({.licencia = u"5050"_s, .club = u"AB12"_s, .anilla = u"24-9"_s}, nuevas)};
        ASSERT_EQ(importarNacional(g), QString());
        EXPECT_EQ(coldeta(u"NA0012"_s, u"24-9"_s).value(u"1"_s).toString(),
                  nuevas ? u"AB12"_s : u"ab12"_s);
    }
}

} // namespace
