/*
 * Runs the import of race arrivals, and the reading and saving of members' loft coordinates,
 * against a season database, and checks what is left in its tables. A test first stores pigeons
 * with encestada, since the arrivals update rows that are already there, then changes the options
 * in o, builds file lines from LineaD values and calls llegadas, which writes the file and imports
 * it. The outcome is read back as joined text through lista, llegada and volcado. Several tests
 * run with both row layouts, and there the flag passed to lineaD has to match the nuevas of the
 * file. The last two tests call the coordinate functions directly.
 */
#include <QDir>
#include <QString>

#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ImportarEnceste.h"
#include "exchange/fedimport/VistaConcurso.h"

#include "platform/db/Database.h"
#include "platform/vb/Format.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using fedimport::OpcionesConcurso;
using namespace ficherosprueba;

namespace {

// A season with a normal club 0034 and a club 0035, members of each; the
// pigeon rows are put in as the basketing stored them.
class ImportarLlegadasTest : public testenv::ProgramTest {
protected:
    // The tests lean on these seeds. 735 and 61834 belong to 0034 with zone 3, while 900 belongs
    // to 0035 and has no zone, so a row of 900 under 0034 has the wrong club. Race A12 starts with
    // the name VIEJO and a null coefficient, which lets a test see whether the header was
    // rewritten. The options describe a one-day race of season 24, and a test overrides just what
    // it is about.
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into club (ccodigo, ntipo) values ('0034', 'Normal')"_s);
        pal().execute(u"insert into club (ccodigo, ntipo) values ('0035', 'Normal')"_s);
        socio(u"735"_s, u"0034"_s, u"3"_s);
        socio(u"61834"_s, u"0034"_s, u"3"_s);
        socio(u"900"_s, u"0035"_s, QString());
        pal().execute(u"insert into concurso (cocodigo, conombre, coef, cofecha) "
                      u"values ('A12', 'VIEJO', null, '2024-05-01')"_s);
        o.ruta = datos() + u"LConc000804T.TIR"_s;
        o.codigo = u"A12"_s;
        o.enceste = u"11/05/2024"_s;
        o.suelta = u"12/05/2024"_s;
        o.nasofe = u"A"_s;
        o.adujov = u"A"_s;
        o.hsuelta = u"07:15"_s;
        o.dias = u"1"_s;
        o.comunidad = u"Zir"_s;
        o.temporada = u"24"_s;
    }
    db::Database& pal() { return state().dbPal; }
    // An empty zone is stored as null, not as blank text.
    void socio(const QString& licencia, const QString& club, const QString& zona) {
        pal().execute(u"insert into socios (slicencia, sclub, zonas) values (?, ?, ?)"_s,
                      db::Params{licencia, club, zona.isEmpty() ? QVariant() : QVariant(zona)});
    }
    // A row with no arrival, as the basketing stores it.
    void encestada(const QString& codigo, const QString& anilla, const QString& rosor = u""_s,
                   const QString& socio = u"735"_s) {
        // The club is fixed at 0034, so a pigeon of 900 is still basketed under 0034. The X in
        // desigc is a marker: an import that takes the row replaces it with a blank or a D, which
        // the test of the header and baskets looks for.
        pal().execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, dia, "
                      u"distancia, tireal, velocidad, rosor, desigc) "
                      u"values (?, ?, '0034', ?, '', '', 0, 0, 0, ?, 'X')"_s,
                      {codigo, socio, anilla, rosor});
    }
    // Writes the file to o.ruta and imports it from there, so every change to o must come before
    // the call. The file stays on disk afterwards, and the first test uses that to run the other
    // import over the same content. filasNuevas is taken from the file description on each call,
    // so a layout set by an earlier call does not linger.
    fedimport::ResultadoLlegadas llegadas(const FicheroCarrera& f) {
        escribir(o.ruta, lineasFichero(f));
        o.filasNuevas = f.nuevas;
        return fedimport::importarLlegadas(pal(), o);
    }
    // Gives one string per record with the fields joined by a bar. A null and a blank text look
    // the same here: the untouched race, with null coordinate and coefficient, reads "VIEJO||".
    // Where that difference or the storage type matters, the select has to ask for it, as the
    // typeof columns of the first test do.
    QStringList lista(const QString& select) {
        QStringList r;
        db::Reader rd = pal().read(select);
        while (rd.next()) {
            QStringList v;
            for (int i = 0; i < rd.fieldCount(); ++i)
                v << db::textOf(rd.value(i));
            r << v.join(u'|');
        }
        return r;
    }
    // Takes the full content of the four tables the import may write, in rowid order. Equal dumps
    // before and after a call show that nothing was added, changed or removed in them; socios is
    // not part of the dump.
    QStringList volcado() {
        QStringList r;
        for (const QString& t : {u"concurso"_s, u"palclub"_s, u"coldeta"_s, u"cesta"_s})
            r << lista(u"select * from "_s + t + u" order by rowid"_s);
        return r;
    }
    // Reads the arrival of one ring as time, day, tireal and speed. A basketed row without arrival
    // gives "||0.0|0.0", while a ring with no row gives an empty string, so the two cannot be
    // confused. The race code is not in the condition, so a test should hold the ring under a
    // single race.
    QString llegada(const QString& anilla) {
        return lista(
                   u"select comprobacion, dia, cast(tireal as text), cast(velocidad as text) from coldeta where anilla = '"_s +
                   anilla + u"'"_s)
            .value(0);
    }
    // A row that counts as an arrival in the default race: clocked on day 1, with the numbers
    // padded on the left as text. Fields not set here keep the defaults of LineaD, and a test
    // changes a copy for its own case.
    LineaD d(const QString& anilla, const QString& licencia = u"735"_s) {
        return {.licencia = licencia,
                .anilla = anilla,
                .hora = u"09:10:11"_s,
                .dia = u"1"_s,
                .tireal = u"  115.00"_s,
                .velocidad = u"  1234.56"_s};
    }
    OpcionesConcurso o;
};

// The arrivals over a basketed row and the one-pass import that adds it
// write the file's row alike, the counts as whole numbers.
TEST_F(ImportarLlegadasTest, TheOnePassImportWritesTheRowTheArrivalsWrite) {
    // The file row brings its own licnac, N-1, but sets no licreg, so both imports have to agree
    // on a value from the row and on one left to the member.
    pal().execute(u"update socios set licreg = 'R735', licnac = 'N735' where slicencia = '735'"_s);
    LineaD fila = d(u"24-12"_s);
    fila.pen = u" 12"_s;
    fila.pre = u"  7"_s;
    fila.licnac = u"N-1"_s;
    const QString columnas =
        u"select codigo, socio, club, anilla, comprobacion, dia, tireal, velocidad, nreloj, "
        u"desviacion1, desviacion2, distancia, typeof(palenv), palenv, typeof(palreg), palreg, "
        u"macom, Norva, nasofe, adujov, pais, ordenadas, abcisas, apertura, licnac, licreg "
        u"from coldeta"_s;
    encestada(u"A12"_s, u"24-12"_s);
    ASSERT_TRUE(llegadas({.filas = {lineaD(fila)}}).rechazo.isEmpty());
    const QStringList llegada = lista(columnas);
    // Fields 12 to 15 are the type and value of palenv and palreg. The padded " 12" and "  7" must
    // arrive as integers; comparing the two imports alone would not notice if both stored text.
    EXPECT_EQ(llegada.value(0).section(u'|', 12, 15), u"integer|12|integer|7"_s);
    // The table is emptied so that the one-pass import has to add the row itself. It reads the
    // file that llegadas has just left at o.ruta, with the same options, and an empty string as
    // its result means success.
    pal().execute(u"delete from coldeta"_s);
    ASSERT_EQ(fedimport::RaceFileImport::run(pal(), o), QString());
    EXPECT_EQ(lista(columnas), llegada);
}

// The member by its licence as written, then the letter rule; a basketed
// ring stored with its zeros; the row's own licences; each row left out
// named with why.
TEST_F(ImportarLlegadasTest, EveryRowIsStoredOrNamedAndKeepsItsLicences) {
    socio(u"B-12"_s, u"0034"_s, QString());
    pal().execute(u"update socios set licreg = 'R' || slicencia, licnac = 'N' || slicencia"_s);
    encestada(u"A12"_s, u"24-12"_s, {}, u"B-12"_s);
    encestada(u"A12"_s, u"24-0000735"_s);
    LineaD propia = d(u"24-12"_s, u"B-12"_s);
    propia.licreg = u"R502628"_s;
    const fedimport::ResultadoLlegadas r =
        llegadas({.filas = {lineaD(propia), lineaD(d(u"24-735"_s, u"A-735"_s)),
                            lineaD(d(u"24-900"_s, u"X-1"_s)), lineaD(d(u"24-901"_s))}});
    ASSERT_TRUE(r.rechazo.isEmpty()) << r.rechazo.toStdString();
    // The first row keeps the R502628 of the file and takes NB-12 from the member, so the two
    // licences are filled in independently of each other. The second row brings neither and gets
    // both from member 735.
    EXPECT_EQ(lista(u"select socio, anilla, comprobacion, licreg, licnac from coldeta order by "
                    u"rowid"_s),
              (QStringList{u"B-12|24-12|09:10:11|R502628|NB-12"_s,
                           u"735|24-0000735|09:10:11|R735|N735"_s}));
    EXPECT_EQ(r.filas.grabadas(), 2);
    EXPECT_EQ(r.filas.nombradas(),
              (QStringList{u"Licencia X-1, anilla 24-900: su socio no est\u00e1 en la temporada"_s,
                           u"Licencia 735, anilla 24-901: la paloma no est\u00e1 encestada en el "
                           u"concurso"_s}));
}

TEST_F(ImportarLlegadasTest, ANationalRaceStoresTheMembersOfTheRowsClubOnly) {
    o.nasofe = u"N"_s;
    encestada(u"A12"_s, u"24-735"_s);
    // The pigeon of 900 is basketed too, so a missing basketing cannot be why its arrival is left
    // out; the club is what decides.
    encestada(u"A12"_s, u"24-900"_s, {}, u"900"_s);
    LineaD otro = d(u"24-900"_s, u"900"_s);
    // The second round runs over the rows the first one left, without a reset. The count is again
    // 1, so a row that already has its arrival is taken again when a file is imported anew.
    for (bool nuevas : {true, false}) {
        SCOPED_TRACE(nuevas);
        const auto r = llegadas(
            {.filas = {lineaD(d(u"24-735"_s), nuevas), lineaD(otro, nuevas)}, .nuevas = nuevas});
        EXPECT_TRUE(r.rechazo.isEmpty()) << r.rechazo.toStdString();
        // 900 is a member of 0035, the row's club is 0034.
        EXPECT_EQ(r.pasadas, 1);
        EXPECT_EQ(llegada(u"24-735"_s), u"09:10:11|1|115.0|1234.56"_s);
        EXPECT_EQ(llegada(u"24-900"_s), u"||0.0|0.0"_s);
    }
}

TEST_F(ImportarLlegadasTest, ANationalRaceWithoutBasketingWritesNothing) {
    o.nasofe = u"N"_s;
    o.cambiarCoord = true;
    // The ring of the file is basketed, but under race B99, so race A12 has no basketed row. The
    // clubs and baskets in the file, and the permission to change the header, are there to give
    // the import something it could write; the equal dumps show that it stops before all of them.
    encestada(u"B99"_s, u"24-735"_s);
    const QStringList antes = volcado();
    const auto r = llegadas({.palclub = {lineaP(u"0034"_s, u"  3"_s, u"  12"_s)},
                             .filas = {lineaD(d(u"24-735"_s))},
                             .cestas = {lineaT(u"A12"_s, u"0034"_s, u"  1"_s, u"S1"_s)}});
    EXPECT_TRUE(r.sinEnceste);
    EXPECT_EQ(r.pasadas, 0);
    EXPECT_EQ(volcado(), antes);
}

TEST_F(ImportarLlegadasTest, OtherKindsStoreByTheAgeClass) {
    encestada(u"A12"_s, u"23-100"_s);
    encestada(u"A12"_s, u"24-200"_s);
    encestada(u"A12"_s, u"23-300"_s);
    // 555 is not in socios, so this basketed pigeon is left out under every class. That is why
    // class A gives 3 out of four rows.
    encestada(u"A12"_s, u"24-400"_s, {}, u"555"_s);
    LineaD sk = d(u"23-300"_s);
    sk.pais = u"SK"_s;
    const QStringList filas{lineaD(d(u"23-100"_s)), lineaD(d(u"24-200"_s)), lineaD(sk),
                            lineaD(d(u"24-400"_s, u"555"_s))};
    // With season 24, class A takes rings of both years, J takes the two of 23, and P takes the 24
    // ring. An unknown class X takes none, without the file being expected to fail. The SK ring
    // passes like the other ring of 23.
    const struct {
        QString edad;
        int pasadas;
        QStringList llegados;
    } casos[] = {
        {u"A"_s, 3, {u"23-100"_s, u"23-300"_s, u"24-200"_s}},
        {u"J"_s, 2, {u"23-100"_s, u"23-300"_s}},
        {u"P"_s, 1, {u"24-200"_s}},
        {u"X"_s, 0, {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.edad.toStdString());
        // The times of the previous case are wiped, since the list below picks rows by a filled
        // time and would otherwise mix in arrivals of an earlier class.
        pal().execute(u"update coldeta set comprobacion = ''"_s);
        o.adujov = k.edad;
        const auto r = llegadas({.filas = filas});
        EXPECT_EQ(r.pasadas, k.pasadas);
        EXPECT_EQ(lista(u"select anilla from coldeta where comprobacion <> '' order by anilla"_s),
                  k.llegados);
    }
}

TEST_F(ImportarLlegadasTest, ArrivalsFollowTheArrivalRuleAndTheRaceDays) {
    const auto con = [&](const QString& hora, const QString& dia) {
        LineaD x = d(u"24-735"_s);
        x.hora = hora;
        x.dia = dia;
        return x;
    };
    // A day beyond the limit is no arrival: day 3 of a two-day race leaves the row blank, while
    // day 2 is stored. An empty or zero number of days still lets day 1 in. A time of zeros or
    // blanks is no arrival either, whatever tireal and speed the row brings.
    const struct {
        QString dias, hora, dia, guardado;
    } casos[] = {
        {u"2"_s, u"09:10:11"_s, u"3"_s, u"||0.0|0.0"_s},
        {u"2"_s, u"09:10:11"_s, u"2"_s, u"09:10:11|2|115.0|1234.56"_s},
        {u""_s, u"09:10:11"_s, u"1"_s, u"09:10:11|1|115.0|1234.56"_s},
        {u"0"_s, u"09:10:11"_s, u"1"_s, u"09:10:11|1|115.0|1234.56"_s},
        // A time without its day keeps the blank day the row writes.
        {u"1"_s, u"09:10:11"_s, u""_s, u"09:10:11||115.0|1234.56"_s},
        {u"2"_s, u"09:10:11"_s, u"  "_s, u"09:10:11||115.0|1234.56"_s},
        {u"1"_s, u"00:00:00"_s, u"1"_s, u"||0.0|0.0"_s},
        {u"1"_s, u"  :  :  "_s, u"1"_s, u"||0.0|0.0"_s},
    };
    // One row serves all cases, so their order is part of the test. The 00:00:00 case comes right
    // after one that stored 09:10:11 and still expects "||0.0|0.0", which means that a row without
    // a valid arrival clears the one stored before.
    encestada(u"A12"_s, u"24-735"_s);
    for (bool nuevas : {true, false}) {
        for (const auto& k : casos) {
            SCOPED_TRACE(QString(k.dias + u'/' + k.hora + u'/' + k.dia).toStdString());
            o.dias = k.dias;
            const auto r =
                llegadas({.filas = {lineaD(con(k.hora, k.dia), nuevas)}, .nuevas = nuevas});
            EXPECT_TRUE(r.rechazo.isEmpty()) << r.rechazo.toStdString();
            EXPECT_EQ(llegada(u"24-735"_s), k.guardado);
        }
    }
}

// The days box is read once, as the one-pass import reads it: the race stores
// its number and the arrivals are taken by it; a box that is no number
// refuses the file before anything is written.
TEST_F(ImportarLlegadasTest, TheDaysBoxGivesTheRaceItsDaysAndTheArrivalsTheirLimit) {
    // The number of days is written to the race along with the rest of the header, so without this
    // option codias would not show what the box gave.
    o.cambiarCoord = true;
    // The stored number and the limit differ for an empty box: codias becomes 0, yet the arrival
    // of day 1 is still taken and those of days 2 and 3 are not. The spaces around the 2 are
    // ignored, which gives codias 2 and a limit of two days.
    const struct {
        QString caja, codias;
        QStringList guardadas; // the rows clocked on days 1, 2 and 3
    } casos[] = {
        {u" 2 "_s, u"2"_s, {u"1"_s, u"2"_s, {}}},
        {u""_s, u"0"_s, {u"1"_s, {}, {}}},
        {u"0"_s, u"0"_s, {u"1"_s, {}, {}}},
    };
    QStringList filas;
    for (int dia = 1; dia <= 3; ++dia) {
        LineaD x = d(u"24-"_s + QString::number(dia));
        x.dia = QString::number(dia);
        filas << lineaD(x);
    }
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caja.toStdString());
        pal().execute(u"delete from coldeta"_s);
        for (int dia = 1; dia <= 3; ++dia)
            encestada(u"A12"_s, u"24-"_s + QString::number(dia));
        o.dias = k.caja;
        const auto r = llegadas({.filas = filas});
        ASSERT_TRUE(r.rechazo.isEmpty()) << r.rechazo.toStdString();
        EXPECT_EQ(lista(u"select cast(codias as text) from concurso"_s), QStringList{k.codias});
        EXPECT_EQ(lista(u"select dia from coldeta order by anilla"_s), k.guardadas);
    }
    // The dump is taken after the last good import, so the tables hold a race and arrivals that a
    // refused file could spoil. The text must name the file, the value as typed and the box.
    const QStringList antes = volcado();
    o.dias = u"2a"_s;
    EXPECT_EQ(llegadas({.filas = filas}).rechazo,
              u"No se ha importado nada del fichero "_s + QDir::toNativeSeparators(o.ruta) +
                  u": \"2a\" de la caja \"Dia C\" no es un n\u00famero"_s);
    EXPECT_EQ(volcado(), antes);
}

TEST_F(ImportarLlegadasTest, ADistanceOfNoneIsWorkedOutFromTheLoft) {
    // A loft with a blank coordinate gives none: the basketing's row keeps
    // its own, and the row is named as stored without a distance.
    const struct {
        QString distancia, ordenada, abcisa, guardada;
        bool sinDistancia = false;
    } casos[] = {
        {u"      0"_s, u"400.00"_s, u"600.00"_s, u"500"_s},
        {u"      0"_s, u"400.90"_s, u"600.90"_s, u"501"_s},
        {u"       "_s, u"400,00"_s, u"600,00"_s, u"500"_s},
        {u"  86420"_s, u"400.00"_s, u"600.00"_s, u"86420"_s},
        {u"      0"_s, u"          "_s, u"600.00"_s, u"86420"_s},
        {u"      0"_s, u"400.00"_s, u"          "_s, u"86420"_s},
        {u"  86421"_s, u"          "_s, u"          "_s, u"86421"_s},
    };
    // Both layouts start from a fresh row, because the cases below depend on the distance the
    // previous one left.
    for (bool nuevas : {true, false}) {
        pal().execute(u"delete from coldeta"_s);
        encestada(u"A12"_s, u"24-735"_s);
        // A distance given by the file wins, even with a blank loft, as 86421 shows. Zero or blank
        // means it is worked out, and the decimals count: 400.00 and 600.00 give 500, while 400.90
        // and 600.90 give 501. A comma works like a point. The two cases with one blank coordinate
        // expect 86420 because the case before them stored it, so the cases cannot be reordered
        // freely.
        for (const auto& k : casos) {
            LineaD x = d(u"24-735"_s);
            x.distancia = k.distancia;
            x.ordenada = k.ordenada;
            x.abcisa = k.abcisa;
            const auto r = llegadas({.filas = {lineaD(x, nuevas)}, .nuevas = nuevas});
            EXPECT_EQ(lista(u"select distancia from coldeta"_s), QStringList{k.guardada});
            EXPECT_EQ(r.filas.sinDistancia(), 0);
        }
        // The basketing's row without a distance of its own is named.
        pal().execute(u"update coldeta set distancia = 0"_s);
        // With the stored distance set to 0 there is nothing to fall back on. One blank coordinate
        // is enough to prevent the calculation; the arrival is still recorded, and the row is
        // reported.
        LineaD x = d(u"24-735"_s);
        x.distancia = u"      0"_s;
        x.ordenada = u"          "_s;
        const auto r = llegadas({.filas = {lineaD(x, nuevas)}, .nuevas = nuevas});
        EXPECT_EQ(lista(u"select distancia from coldeta"_s), QStringList{u"0"_s});
        EXPECT_EQ(r.filas.nombradas(), QStringList{u"Licencia 735, anilla 24-735: grabada sin "
                                                   u"distancia, la fila no la trae y su palomar "
                                                   u"no tiene ordenada o abscisa"_s});
    }
    // Text that is not a number is not treated like a blank distance: the file is refused instead
    // of the distance being worked out.
    LineaD x = d(u"24-735"_s);
    x.distancia = u"  12a"_s;
    EXPECT_FALSE(llegadas({.filas = {lineaD(x)}}).rechazo.isEmpty());
}

TEST_F(ImportarLlegadasTest, RowsAreSoughtUnderTheKeysTheBasketingStored) {
    // The licence B-61834 has no member of its own here, so the row has to be found through member
    // 61834. In the older layout the ring 13-0061834 of the file must reach the stored 13-61834,
    // for either country.
    o.nasofe = u"N"_s;
    o.codigo = u"NA0012"_s;
    LineaD x = d(u"13-0061834"_s, u"B-61834"_s);
    // The older rows were basketed under their seven-digit form.
    encestada(u"NA0012"_s, u"13-61834"_s, {}, u"61834"_s);
    for (const QString& pais : {u"ESP"_s, u"POR"_s}) {
        pal().execute(u"update coldeta set comprobacion = ''"_s);
        x.pais = pais;
        EXPECT_EQ(llegadas({.filas = {lineaD(x, false)}, .nuevas = false}).pasadas, 1);
    }
    // The newer rows keep their zeros; a member's zone moves the row.
    pal().execute(u"delete from coldeta"_s);
    // Member 61834 has zone 3, so the race NA0012 of the options turns into N30012 for this row.
    // The pigeon is found whether it was basketed under N30012 or still under NA0012, and in both
    // cases it ends up under N30012.
    o.segunZona = true;
    for (const QString& codigo : {u"N30012"_s, u"NA0012"_s}) {
        SCOPED_TRACE(codigo.toStdString());
        pal().execute(u"delete from coldeta"_s);
        encestada(codigo, u"13-0061834"_s, {}, u"61834"_s);
        EXPECT_EQ(llegadas({.filas = {lineaD(x)}}).pasadas, 1);
        // The file and the member leave the national licence blank.
        EXPECT_EQ(lista(u"select codigo, anilla, socio, licnac from coldeta"_s),
                  QStringList{u"N30012|13-0061834|61834|"_s});
    }
}

TEST_F(ImportarLlegadasTest, TheHeaderClubsAndBasketsAreTakenAsTheFileSays) {
    encestada(u"A12"_s, u"24-735"_s, u"CHIP9"_s);
    encestada(u"A12"_s, u"24-736"_s);
    // Basket 1 already exists with VIEJO while the file brings S1 for it. The stored one must
    // stay, and only the missing basket 2 is added.
    pal().execute(u"insert into cesta (codigo, club, ncesta, p1) values ('A12', '0034', '1', "
                  u"'VIEJO')"_s);
    // The second row brings a rosor and its stored row has none, so R2 is written. The first row
    // sets none, and the stored CHIP9 survives.
    LineaD sin = d(u"24-736"_s);
    sin.rosor = u"R2"_s;
    const FicheroCarrera f{.concursos = {lineaC({.ordenada = u"100.50"_s})},
                           .palclub = {lineaP(u"0034"_s, u"  3"_s, u"  12"_s)},
                           .filas = {lineaD(d(u"24-735"_s)), lineaD(sin)},
                           .cestas = {lineaT(u"A12"_s, u"0034"_s, u"  1"_s, u"S1"_s),
                                      lineaT(u"A12"_s, u"0034"_s, u"  2"_s, u"S2"_s)}};
    const QString cabecera = u"select conombre, cast(coordenada as text), coef from concurso"_s;
    // "No": the race stays as it was.
    EXPECT_EQ(llegadas(f).pasadas, 2);
    EXPECT_EQ(lista(cabecera), QStringList{u"VIEJO||"_s});
    EXPECT_EQ(lista(u"select pcclub, pcnsocio, pcpaloma from palclub"_s),
              QStringList{u"0034|3|12"_s});
    EXPECT_EQ(lista(u"select ncesta, p1 from cesta order by ncesta"_s),
              (QStringList{u"1|VIEJO"_s, u"2|S2"_s}));
    EXPECT_EQ(lista(u"select rosor, desigc from coldeta order by anilla"_s),
              (QStringList{u"CHIP9|"_s, u"R2|"_s}));
    // "Si": the file's header, a null coefficient made 1; the clubs rewritten.
    o.cambiarCoord = true;
    FicheroCarrera g = f;
    g.palclub = {lineaP(u"0034"_s, u"  4"_s, u"  15"_s)};
    const auto r = llegadas(g);
    EXPECT_FALSE(r.sinConcurso);
    EXPECT_EQ(lista(cabecera), QStringList{u"GRAN PREMIO|100.5|1"_s});
    EXPECT_EQ(lista(u"select pcclub, pcnsocio, pcpaloma from palclub"_s),
              QStringList{u"0034|4|15"_s});
    EXPECT_EQ(lista(u"select count(*) from cesta"_s), QStringList{u"2"_s});
    // "Brezalia" takes the designation of the newer rows.
    o.comunidad = u"Brezalia"_s;
    llegadas(f);
    EXPECT_EQ(lista(u"select desigc from coldeta order by anilla"_s),
              (QStringList{u"D"_s, u"D"_s}));
    // No race of the code: no header is written.
    o.codigo = u"A13"_s;
    encestada(u"A13"_s, u"24-735"_s);
    EXPECT_TRUE(llegadas(f).sinConcurso);
}

// ---- Members' coordinates from a race file

TEST_F(ImportarLlegadasTest, MembersAreListedOnceWithTheirFileLoftAndMarkedWhenTheNorthingDiffers) {
    // The northing of 735 equals the 400.00 of the file and its easting does not, so the member
    // tests that a differing easting alone sets no mark. Its standen is No with an X beside it,
    // and the list leaves that column blank; 61834 has Si with 77, and there the 77 is shown.
    pal().execute(u"update socios set snombre = 'PEREZ', sordenada = 400, sabcisa = 1, "
                  u"shuso = '29', standen = 'No', slitanden = 'X' where slicencia = '735'"_s);
    pal().execute(u"update socios set snombre = 'GOMEZ', sordenada = 1, standen = 'Si', "
                  u"slitanden = '77' where slicencia = '61834'"_s);
    const QString sinMarca = u" "_s;
    for (bool nuevas : {true, false}) {
        SCOPED_TRACE(nuevas);
        QStringList filas;
        // Five rows of one member: only the easting differs from the season.
        for (int k = 0; k < 5; ++k)
            filas << lineaD({.anilla = u"24-"_s + QString::number(k)}, nuevas);
        // With the five rows above, these make four entries: 735, then the two rows of A-61834 as
        // one, then 900, and last 61834 under club 0035. The same member number under another club
        // is an entry of its own.
        filas << lineaD({.licencia = u"A-61834"_s}, nuevas)
              << lineaD({.licencia = u"A-61834"_s, .ordenada = u"  12x"_s}, nuevas)
              << lineaD({.licencia = u"900"_s}, nuevas)
              << lineaD({.licencia = u"61834"_s, .club = u"0035"_s}, nuevas);
        escribir(o.ruta, lineasFichero({.filas = filas, .nuevas = nuevas}));
        const auto v =
            fedimport::leerCoordenadasSocios(pal(), o.ruta, nuevas, core::Instalacion::Federacion);
        ASSERT_FALSE(v.error);
        ASSERT_EQ(v.filas.size(), 4);
        EXPECT_EQ(
            v.filas[0].columnas,
            (QStringList{u"1"_s, u"735"_s, u"735"_s, u"735"_s, u"PEREZ"_s, u"0034"_s, u" "_s,
                         u" "_s, u" "_s, u" "_s, vb::Format(400.0, u"0.00"_s),
                         vb::Format(600.0, u"0.00"_s), QString(), u"No"_s, u" "_s, sinMarca}));
        EXPECT_FALSE(v.filas[0].marcada);
        // A-61834 at a normal club is member 61834, whose northing differs.
        EXPECT_EQ(v.filas[1].columnas.mid(1, 5),
                  (QStringList{u"61834"_s, u"61834"_s, u"61834"_s, u"GOMEZ"_s, u"0034"_s}));
        EXPECT_EQ(v.filas[1].columnas.mid(13), (QStringList{u"Si"_s, u"77"_s, u"*"_s}));
        EXPECT_TRUE(v.filas[1].marcada);
        // 900 is a member of another club; 61834 of none in 0035: no member.
        for (int k : {2, 3}) {
            EXPECT_EQ(v.filas[k].columnas.value(4), QString());
            EXPECT_EQ(v.filas[k].columnas.value(15), sinMarca);
            EXPECT_FALSE(v.filas[k].marcada);
        }
        // The entry without a member still shows the club of its file row, so the user can tell
        // where it came from.
        EXPECT_EQ(v.filas[3].columnas.value(5), u"0035"_s);
        // The second row of A-61834 joins its run; its northing is no number.
        EXPECT_EQ(v.marcadas, 1);
    }
    // None marked, and a file without pigeon rows.
    escribir(o.ruta, lineasFichero({.filas = {lineaD({})}}));
    // The single default row belongs to 735, whose northing matches the file, so the count of
    // marked entries is 0.
    EXPECT_EQ(fedimport::leerCoordenadasSocios(pal(), o.ruta, true, core::Instalacion::Federacion)
                  .marcadas,
              0);
    escribir(o.ruta, lineasFichero({}));
    EXPECT_TRUE(fedimport::leerCoordenadasSocios(pal(), o.ruta, true, core::Instalacion::Federacion)
                    .filas.isEmpty());
}

TEST_F(ImportarLlegadasTest, TheTickedMembersTakeTheFileLoftWhole) {
    // Only the first entry can be saved. 900 is not a member of 0034, the club it is given with,
    // and the entry of 61834 has no northing, so its easting and zone are not saved on their own
    // either.
    const auto r = fedimport::grabarCoordenadasSocios(
        pal(), {{u"735"_s, u"0034"_s, 4500123.5, 512345.25, u"30"_s},
                {u"900"_s, u"0034"_s, 1.0, 2.0, u"31"_s},
                {u"61834"_s, u"0034"_s, std::nullopt, 2.0, u"31"_s}});
    // The seeds leave sordenada null, so a filled one can come only from this call.
    EXPECT_EQ(lista(u"select slicencia, cast(sordenada as text), cast(sabcisa as text), shuso "
                    u"from socios where sordenada is not null order by slicencia"_s),
              QStringList{u"735|4500123.5|512345.25|30"_s});
    EXPECT_EQ(r.grabados, 1);
    EXPECT_EQ(r.avisos.size(), 1);
}

} // namespace
