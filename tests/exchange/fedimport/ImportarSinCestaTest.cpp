/*
 * Runs the import of a fixed-column race file against a test season's database and reads the
 * stored tables back. The builders at the top turn small structs of defaults into race, club and
 * pigeon lines, lineas5 joins them with their captions and end line, and the fixture writes the
 * result to ruta and calls ImportarConcursoSinCesta::run. A run returns an empty text when the
 * file was stored and the refusal otherwise. Rows stay in the database between imports of one
 * test, so a pass meets what the pass before left unless the test deletes it.
 */
#include "exchange/fedimport/ImportarSinCesta.h"

#include "platform/db/Database.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Temporada.h"

#include <QDateTime>
#include <QDir>

using namespace Qt::StringLiterals;
using fedimport::ImportarConcursoSinCesta;
using fedimport::OpcionesSinCesta;
using namespace ficherosprueba;

namespace {

// A race line of the five-character file.
struct Linea5C {
    // Tests name just the fields they vary, as in lineaC5({.ordenada = ..., .enceste = ...}), and
    // the rest keep these defaults. Designated initialisers must follow the declaration order, so
    // swapping fields here breaks calls that name two of them.
    QString codigo = u"A1234"_s;
    QString fecha = u"12/05/2008"_s;
    QString ordenada = u"100.50"_s;
    QString enceste = u"11/05/2008"_s;
};

// The number of each pair is the column, counted from 1, where its text starts. The date at 38
// takes ten columns and the days follow at 48, which leaves no room for a longer value.
QString lineaC5(const Linea5C& c) {
    return enColumnas({{1, u" C"_s},
                       {3, c.codigo},
                       {8, u"GRAN PREMIO"_s},
                       {38, c.fecha},
                       {48, u" 2"_s},
                       {50, c.ordenada},
                       {60, u"200.00"_s},
                       {70, u"07:15"_s},
                       {75, u"30"_s},
                       {77, u"06:30"_s},
                       {82, u"21:45"_s},
                       {87, u"S"_s},
                       {89, u"25"_s},
                       {91, u"J"_s},
                       {92, u"X"_s},
                       {93, c.enceste}},
                      110);
}

// The race code is fixed to the one of the default race line, so the club lines belong to the race
// of the same file. The last text starts at 24 and fills the record to its 28 columns.
QString lineaP5(const QString& club, int largo = 28) {
    return enColumnas({{1, u" P"_s},
                       {3, u"A1234"_s},
                       {8, club},
                       {12, u" 12"_s},
                       {15, u"  80"_s},
                       {19, u"01:00"_s},
                       {24, u"00:30"_s}},
                      28)
        .left(largo);
}

struct Linea5D {
    QString anilla = u"08-0004567"_s;
    QString hora = u"10:00:00"_s;
    QString dia = u" 1"_s;
    QString rosor = u"R1"_s;
    // A smaller value cuts the tail of the line: 150 loses the AR at 206 and part of the room
    // after rosor, which starts at 107.
    int largo = 218;
};

// The licence is written as b735 while SetUp stores B735, and the line mixes both decimal marks,
// 180,5 and 1200.25. A default row therefore already needs the upper-casing and the reading of
// either mark.
QString lineaD5(const Linea5D& d) {
    return enColumnas(
               {{1, u" D"_s},        {3, u"A1234"_s},   {8, u"b735"_s},     {13, u"0034"_s},
                {17, d.anilla},      {29, d.hora},      {37, d.dia},        {39, u"1"_s},
                {40, u"  -2"_s},     {44, u"   3"_s},   {48, u"   1000"_s}, {55, u"  180,5"_s},
                {63, u" 1200.25"_s}, {72, u"  5"_s},    {75, u"  4"_s},     {78, u"M"_s},
                {79, u"I"_s},        {80, u"Z"_s},      {81, u"J"_s},       {82, u"ESP"_s},
                {85, u"400.00"_s},   {95, u"600.00"_s}, {105, u"30"_s},     {107, d.rosor},
                {206, u"AR"_s}},
               218)
        .left(d.largo);
}

// With the defaults the file has six lines: race caption, one race, club caption, pigeon caption,
// one pigeon, end line. The line numbers in the expected refusals rest on this layout.
struct Fichero5 {
    QStringList concursos{lineaC5({})};
    QStringList palclub{};
    QStringList filas{lineaD5({})};
    bool cierre = true;
};

// The sections keep a fixed order, and each caption is written even when its section is empty, as
// palclub is by default.
QStringList lineas5(const Fichero5& f) {
    QStringList r{u"*CCodigNombre"_s};
    r << f.concursos << u"*PConcuClubSocPaloTicesHrema"_s << f.palclub
      << enColumnas({{1, u"*DCodig"_s}, {29, u"Comproba"_s}}, 60) << f.filas;
    if (f.cierre)
        r << u"*12/05/2008"_s;
    return r;
}

class ImportarSinCestaTest : public testenv::ProgramTest {
protected:
    // The season has to be open before pal() can take the insert. The licences N-1 and R-1 stand
    // in no pigeon line, so finding them in coldeta shows that they came from socios.
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into socios (slicencia, sclub, licnac, licreg) values ('B735', "
                      u"'0034', 'N-1', 'R-1')"_s);
        ruta = datos() + u"A1234.TIR"_s;
        o.nasofe = u"n"_s;
    }
    db::Database& pal() { return state().dbPal; }
    QString importar(const Fichero5& f) { return importarLineas(lineas5(f)); }
    QString importarLineas(const QStringList& lineas) {
        escribir(ruta, lineas);
        return ImportarConcursoSinCesta::run(pal(), ruta, o);
    }
    // Gives the first row only, keyed by the column's position as text, so the second column
    // selected is "1". No row gives an empty map, whose values read as an empty text or 0; a test
    // that expects blanks also needs a count to know that the row is there.
    QVariantMap fila(const QString& select, const db::Params& p = {}) {
        QVariantMap r;
        db::Reader rd = pal().read(select, p);
        if (rd.next()) {
            for (int i = 0; i < rd.fieldCount(); ++i)
                r.insert(QString::number(i), rd.value(i));
        }
        return r;
    }
    qint64 cuenta(const QString& tabla) {
        return fila(u"select count(*) from "_s + tabla).value(u"0"_s).toLongLong();
    }
    // The position in this select is the key the tests use: comprobacion is 2, rosor 6, apertura
    // 7, nasofe 10, distancia 12. A new column goes at the end, or those keys shift.
    QVariantMap coldeta(const QString& anilla) {
        return fila(u"select socio, club, comprobacion, dia, tireal, velocidad, rosor, apertura, "
                    u"licnac, licreg, nasofe, adujov, distancia from coldeta where anilla = ?"_s,
                    {anilla});
    }
    QString ruta;
    OpcionesSinCesta o;
};

// 100.50, 100,50 and 100.5 all store 100.5. A blank or masked enceste stores the race's own date,
// 12/05/2008, and 12/052008 is accepted and stored with both slashes.
TEST_F(ImportarSinCestaTest, TheRaceLineGivesANewRaceAndAStoredOneStays) {
    struct Caso {
        QString ordenada, enceste, encesteGuardado;
    };
    const Caso casos[] = {
        {u"100.50"_s, u"11/05/2008"_s, u"11/05/2008"_s},
        {u"100,50"_s, u"12/052008"_s, u"12/05/2008"_s},
        {u"100.5"_s, QString(), u"12/05/2008"_s},
        // The empty date mask the exports write is no date.
        {u"100.5"_s, u"__/__/____"_s, u"12/05/2008"_s},
    };
    for (const Caso& k : casos) {
        // A stored race is left as it is, so the one of the pass before would hide what the new
        // line gives.
        pal().execute(u"delete from concurso"_s);
        ASSERT_EQ(
            importar({.concursos = {lineaC5({.ordenada = k.ordenada, .enceste = k.enceste})}}),
            QString());
        const QVariantMap c =
            fila(u"select cocodigo, conombre, cofecha, codias, coordenada, coabcisa, cosuelta, "
                 u"cohuso, coamanecer, coatardecer, coconcens, cociento, conasofe, coadujov, "
                 u"coenceste, coef, nsector, coordenadl from concurso"_s);
        EXPECT_EQ(c.value(u"0"_s).toString(), u"A1234"_s);
        EXPECT_EQ(c.value(u"1"_s).toString(), u"GRAN PREMIO"_s);
        EXPECT_EQ(c.value(u"2"_s).toDateTime().date(), QDate(2008, 5, 12));
        EXPECT_EQ(c.value(u"3"_s).toDouble(), 2.0);
        EXPECT_EQ(c.value(u"4"_s).toDouble(), 100.5) << k.ordenada.toStdString();
        EXPECT_EQ(c.value(u"5"_s).toDouble(), 200.0);
        EXPECT_EQ(c.value(u"6"_s).toString(), u"07:15"_s);
        EXPECT_EQ(c.value(u"10"_s).toString(), u"S"_s);
        EXPECT_EQ(c.value(u"11"_s).toDouble(), 25.0);
        // The kind comes from the options, not from the race line: the n of o.nasofe is stored as
        // N.
        EXPECT_EQ(c.value(u"12"_s).toString(), u"N"_s);
        EXPECT_EQ(c.value(u"13"_s).toString(), u"J"_s);
        EXPECT_EQ(c.value(u"14"_s).toString(), k.encesteGuardado);
        EXPECT_EQ(c.value(u"15"_s).toDouble(), 1.0);
        EXPECT_EQ(c.value(u"16"_s).toString(), u"1"_s);
        EXPECT_EQ(c.value(u"17"_s).toDouble(), 0.0);
    }
    // A stored race keeps every field.
    pal().execute(u"update concurso set conombre = 'VIEJO', coordenada = 7"_s);
    // The race stands twice in the file and once in the table, and still ends as one row with the
    // name and coordinate set just above.
    ASSERT_EQ(importar({.concursos = {lineaC5({}), lineaC5({})}}), QString());
    EXPECT_EQ(fila(u"select conombre, coordenada from concurso"_s),
              (QVariantMap{{u"0"_s, u"VIEJO"_s}, {u"1"_s, 7.0}}));
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
}

// Race and club together decide whether a row is new. 0012 is stored and keeps its 99 against the
// file's 12, the repeated 0034 adds one row, and 0055, blank after its club, gets 0 for both
// numbers.
TEST_F(ImportarSinCestaTest, ClubConditionsAreAddedOnce) {
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio) values ('A1234', '0012', "
                  u"99)"_s);
    ASSERT_EQ(
        importar({.palclub = {lineaP5(u"0034"_s), lineaP5(u"0034"_s), lineaP5(u"0012"_s),
                              enColumnas({{1, u" P"_s}, {3, u"A1234"_s}, {8, u"0055"_s}}, 28)}}),
        QString());
    EXPECT_EQ(
        fila(u"select pcnsocio, pcpaloma, pctice, pcrema from palclub where pcclub = "
             u"'0034'"_s),
        (QVariantMap{{u"0"_s, 12}, {u"1"_s, 80}, {u"2"_s, u"01:00"_s}, {u"3"_s, u"00:30"_s}}));
    EXPECT_EQ(fila(u"select pcnsocio from palclub where pcclub = '0012'"_s).value(u"0"_s), 99);
    EXPECT_EQ(fila(u"select pcnsocio, pcpaloma from palclub where pcclub = '0055'"_s),
              (QVariantMap{{u"0"_s, 0}, {u"1"_s, 0}}));
    EXPECT_EQ(cuenta(u"palclub"_s), 3);
}

// The number after the separator loses its leading zeros and a slash becomes a hyphen, so
// 08/0004567 is stored as 08-4567 and 08-0000000 as 08-0. The two digits in front keep their zero.
TEST_F(ImportarSinCestaTest, PigeonRowsTakeTheirRingFormTheMembersLicencesAndTheKind) {
    struct Caso {
        QString anilla, guardada;
    };
    const Caso casos[] = {
        {u"08-0004567"_s, u"08-4567"_s},
        {u"08/0004567"_s, u"08-4567"_s},
        {u"08-0000000"_s, u"08-0"_s},
        {u"08-1500"_s, u"08-1500"_s},
    };
    for (const Caso& k : casos) {
        // The first three cases differ only in spelling or zeros, and the first two end in the
        // same ring, so without this the second would meet the row of the first.
        pal().execute(u"delete from coldeta"_s);
        ASSERT_EQ(importar({.filas = {lineaD5({.anilla = k.anilla})}}), QString());
        EXPECT_FALSE(coldeta(k.guardada).isEmpty()) << k.anilla.toStdString();
        EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    }
    // The table holds just the row of the last case, so 08-1500 has to stay last in the list.
    const QVariantMap r = coldeta(u"08-1500"_s);
    EXPECT_EQ(r.value(u"0"_s).toString(), u"B735"_s);
    EXPECT_EQ(r.value(u"1"_s).toString(), u"0034"_s);
    EXPECT_EQ(r.value(u"2"_s).toString(), u"10:00:00"_s);
    EXPECT_EQ(r.value(u"3"_s).toString(), u"1"_s);
    EXPECT_EQ(r.value(u"4"_s).toDouble(), 180.5);
    EXPECT_EQ(r.value(u"5"_s).toDouble(), 1200.25);
    EXPECT_EQ(r.value(u"6"_s).toString(), u"R1"_s);
    EXPECT_EQ(r.value(u"7"_s).toString(), u"AR"_s);
    EXPECT_EQ(r.value(u"8"_s).toString(), u"N-1"_s);
    EXPECT_EQ(r.value(u"9"_s).toString(), u"R-1"_s);
    EXPECT_EQ(r.value(u"10"_s).toString(), u"N"_s);
    EXPECT_EQ(r.value(u"11"_s).toString(), u"J"_s);
    EXPECT_EQ(r.value(u"12"_s).toDouble(), 1000.0);

    // The kind box as it stands: "" and " N" give "" and " ".
    for (const QString& nasofe : {QString(), u" N"_s}) {
        pal().execute(u"delete from coldeta"_s);
        // conasofe is written when the race is new, so the race has to go as well as the pigeon.
        pal().execute(u"delete from concurso"_s);
        o.nasofe = nasofe;
        ASSERT_EQ(importar(Fichero5{}), QString());
        EXPECT_EQ(coldeta(u"08-4567"_s).value(u"10"_s).toString(), nasofe.left(1));
        EXPECT_EQ(fila(u"select conasofe from concurso"_s).value(u"0"_s).toString(),
                  nasofe.left(1));
    }
}

// A stored ring keeps its arrival, 09:00:00 against the file's 10:00:00, and takes the file's
// rosor only where its own is empty. A new row with a blank time or bare colons has no arrival, so
// its day, tireal and velocidad end empty or 0 although the line holds values for them.
TEST_F(ImportarSinCestaTest, ArrivalsRosorAperturaAndTheLastLine) {
    pal().execute(u"insert into coldeta (codigo, anilla, rosor, comprobacion) values ('A1234', "
                  u"'08-1', '', '09:00:00'), ('A1234', '08-2', 'LLENO', '09:00:00')"_s);
    Fichero5 f;
    f.filas = {lineaD5({.anilla = u"08-0000001"_s, .rosor = u"NUEVO"_s}),
               lineaD5({.anilla = u"08-0000002"_s, .rosor = u"NUEVO"_s}),
               lineaD5({.anilla = u"08-0000003"_s, .hora = u"        "_s}),
               lineaD5({.anilla = u"08-0000004"_s, .hora = u"  :  :  "_s}),
               lineaD5({.anilla = u"08-0000005"_s})};
    ASSERT_EQ(importar(f), QString());
    EXPECT_EQ(coldeta(u"08-1"_s).value(u"6"_s).toString(), u"NUEVO"_s);
    EXPECT_EQ(coldeta(u"08-1"_s).value(u"2"_s).toString(), u"09:00:00"_s);
    EXPECT_EQ(coldeta(u"08-2"_s).value(u"6"_s).toString(), u"LLENO"_s);
    for (const QString& a : {u"08-3"_s, u"08-4"_s}) {
        const QVariantMap r = coldeta(a);
        EXPECT_EQ(r.value(u"2"_s).toString(), QString()) << a.toStdString();
        EXPECT_EQ(r.value(u"3"_s).toString(), QString());
        EXPECT_EQ(r.value(u"4"_s).toDouble(), 0.0);
        EXPECT_EQ(r.value(u"5"_s).toDouble(), 0.0);
    }
    EXPECT_EQ(coldeta(u"08-5"_s).value(u"7"_s).toString(), u"AR"_s);
    // Two rows from the insert and three from the file: the stored rings are not added again.
    EXPECT_EQ(cuenta(u"coldeta"_s), 5);
}

// A refusal names the file with the platform's separators, then the line, counted from 1 with the
// captions included. For a bad value it adds the column and the text as read.
TEST_F(ImportarSinCestaTest, AFileThatDoesNotReadStoresNothing) {
    const QString nada =
        u"No se ha importado nada del fichero "_s + QDir::toNativeSeparators(ruta) + u": "_s;
    QStringList sinFilas = lineas5({});
    sinFilas.removeAt(3); // the "*D" caption
    QStringList sinClubes = lineas5({});
    sinClubes.removeAt(2);
    struct Caso {
        QStringList lineas;
        QString rechazo;
    };
    const Caso casos[] = {
        {sinFilas, nada + u"la l\u00ednea 4 no es la cabecera de la secci\u00f3n que sigue"_s},
        {sinClubes, nada + u"la l\u00ednea 3 no es la cabecera de la secci\u00f3n que sigue"_s},
        // A short line is only trimmed in a whole file; this one has no end line.
        {lineas5({.filas = {lineaD5({}), lineaD5({.largo = 150})}, .cierre = false}),
         nada + u"el fichero termina en la l\u00ednea 6 sin la l\u00ednea final"_s},
        {lineas5({.cierre = false}),
         nada + u"el fichero termina en la l\u00ednea 5 sin la l\u00ednea final"_s},
        {lineas5({.concursos = {lineaC5({.fecha = u"32/05/2008"_s})}}),
         nada + u"l\u00ednea 2, campo cofecha: \"32/05/2008\" no es una fecha"_s},
        {lineas5({.concursos = {lineaC5({.enceste = u"31/02/2008"_s})}}),
         nada + u"l\u00ednea 2, campo coenceste: \"31/02/2008\" no es una fecha"_s},
        {lineas5({.concursos = {lineaC5({.ordenada = u"1x"_s})}}),
         nada + u"l\u00ednea 2, campo coordenada: \"1x\" no es un n\u00famero"_s},
    };
    // Nothing is deleted between the cases, so a row left behind by one refusal would also fail
    // the cases after it.
    for (const Caso& k : casos) {
        EXPECT_EQ(importarLineas(k.lineas), k.rechazo);
        EXPECT_EQ(cuenta(u"concurso"_s) + cuenta(u"palclub"_s) + cuenta(u"coldeta"_s), 0);
    }
    EXPECT_TRUE(ImportarConcursoSinCesta::run(pal(), datos() + u"falta.tir"_s, o)
                    .startsWith(u"No se puede leer el fichero "_s));
}

} // namespace
