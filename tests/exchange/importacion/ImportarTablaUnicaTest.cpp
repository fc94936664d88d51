/*
 * Tests the imports of three fixed-column text files, Concurso.Tir, Palclub.Tir and DatConc.Tir,
 * into the season database. A test builds records with the line helpers, writes them under a
 * caption with escrito(), passes the path to an importer's run() and reads the tables back with
 * fila() and cuenta(). The caption decides whether race codes take four or five characters, and
 * the longer code moves the later columns by one, which the helpers carry as `cinco`. Stored rows
 * keep their values, and one refused line keeps the whole file out, with the reason in `rechazo`.
 */
#include "exchange/importacion/ImportarTablaUnica.h"

#include "platform/db/Database.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Temporada.h"

#include <QDateTime>
#include <QDir>

using namespace Qt::StringLiterals;
using namespace importacion;
using namespace ficherosprueba;

namespace {

// A line of a single-table file: each text at its column of the
// four-character code, one place right with the five-character one.
QString linea(bool cinco, std::initializer_list<std::pair<int, QString>> campos, int largo) {
    // The line starts as blanks, one more than `largo`, so that the shifted layout still fits:
    // with largo 103, column 103 may land on 104. Places that no field fills stay blank.
    QString l(largo + 1, u' ');
    for (const auto& [columna, texto] : campos) {
        // Columns count from 1, replace() from 0, and the code's own column never moves. Column 35
        // is index 34 with a four-character code and index 35 with a five-character one.
        const int c = columna == 1 || !cinco ? columna : columna + 1;
        // As many characters go out as come in, so the line keeps its length and the later fields
        // their place. A text longer than its field would write into the next one.
        l.replace(c - 1, texto.size(), texto);
    }
    return l;
}

// A full race record. Its numbers come with either decimal mark, 100.50 with a point and 200,00
// with a comma, and with or without blanks in front; the test expects 100.5 and 200 from them.
QString concursoTir(bool cinco, const QString& codigo, const QString& nombre = u"GRAN PREMIO"_s) {
    return linea(cinco,
                 {{1, codigo},
                  {5, nombre},
                  {35, u"12/05/2024"_s},
                  {45, u" 2"_s},
                  {47, u"    100.50"_s},
                  {57, u"200,00"_s},
                  {67, u"07:15"_s},
                  {72, u"30"_s},
                  {74, u"      3"_s},
                  {81, u"      4"_s},
                  {88, u"06:30"_s},
                  {93, u"21:45"_s},
                  {98, u"S"_s},
                  {100, u"25"_s},
                  {102, u"J"_s},
                  {103, u"N"_s}},
                 103);
}

// A full pigeon record of race A1234 or A123. Tests that need a bad value or another race
// overwrite characters by index, so a column moved here must be moved there too: tireal starts at
// column 52, which is index 51 in the four-character layout.
QString datConcTir(bool cinco, const QString& anilla, const QString& hora = u"10:00:00"_s,
                   const QString& rosor = u"R1"_s) {
    QString l = linea(cinco,
                      {{1, cinco ? u"A1234"_s : u"A123"_s},
                       {5, u"735"_s},
                       {10, u"0034"_s},
                       {14, anilla},
                       {26, hora},
                       {34, u" 1"_s},
                       {36, u"1"_s},
                       {37, u"  -2"_s},
                       {41, u"   3"_s},
                       {45, u"   1000"_s},
                       {52, u"   180.5"_s},
                       {60, u"  1200,25"_s},
                       {69, u"  5"_s},
                       {72, u"  4"_s},
                       {75, u"M"_s},
                       {76, u"I"_s},
                       {77, u"N"_s},
                       {78, u"J"_s},
                       {79, u"ESP"_s},
                       {82, u"400.00"_s},
                       {92, u"600.00"_s},
                       {102, u"30"_s}},
                      114);
    // The shift puts the two-character zone at indexes 102 and 103, so 104 is the first place
    // after it. On a four-character line `rosor` has no effect and that stretch stays blank.
    if (cinco)
        l.replace(104, rosor.size(), rosor);
    return l;
}

// A season is opened before each test. The counts expected below hold nothing but the test's own
// rows, so they rely on these tables being empty at the start.
class ImportarTablaUnicaTest : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // Returns the full path, which the importers take and which their messages repeat. A test that
    // uses the same name again relies on the earlier content being gone.
    QString escrito(const QString& nombre, const QStringList& lineas) {
        const QString ruta = datos() + nombre;
        escribir(ruta, lineas);
        return ruta;
    }
    // Gives the first row of the query, keyed by the column's position as text, "0" for the first.
    // With no row the map is empty and a missing key reads as an empty text or 0, so a check for
    // blank values should compare the whole map, as the no-arrival check does.
    QVariantMap fila(const QString& select, const db::Params& p = {}) {
        QVariantMap r;
        db::Reader rd = pal().read(select, p);
        if (rd.next()) {
            for (int i = 0; i < rd.fieldCount(); ++i)
                r.insert(QString::number(i), rd.value(i));
        }
        return r;
    }
    // The table's name is joined into the SQL because a bound parameter can stand for a value but
    // not for a table.
    qint64 cuenta(const QString& tabla) {
        return fila(u"select count(*) from "_s + tabla).value(u"0"_s).toLongLong();
    }
};

// The fifth character of the caption decides: G or g means codes of five characters, while another
// letter, a caption of four letters or an empty one means four.
TEST_F(ImportarTablaUnicaTest, RacesByTheCaptionsCodeWidthAddedOnce) {
    struct Caso {
        QString cabecera;
        bool cinco;
    };
    const Caso casos[] = {
        {u"CodiGNombre"_s, true}, {u"Codignombre"_s, true}, {u"CodiXNombre"_s, false},
        {u"Codi"_s, false},       {QString(), false},
    };
    for (const Caso& k : casos) {
        // Several cases share a code. Without this the later ones would find the race stored and
        // would check the row of an earlier case.
        pal().execute(u"delete from concurso"_s);
        const QString codigo = k.cinco ? u"A1234"_s : u"A123"_s;
        // Three records: the race, the same code under another name, and a blank code. One row
        // must come out of them, with the first name.
        const QString ruta = escrito(u"Concurso.Tir"_s, {k.cabecera, concursoTir(k.cinco, codigo),
                                                         concursoTir(k.cinco, codigo, u"OTRA"_s),
                                                         concursoTir(k.cinco, u"    "_s)});
        ASSERT_EQ(ImportarConcursoTir::run(pal(), ruta).rechazo, QString());
        // The checks find each value by its place in this list, so a column added in the middle
        // moves the keys of those after it.
        const QVariantMap c =
            fila(u"select cocodigo, conombre, cofecha, codias, coordenada, coabcisa, cosuelta, "
                 u"cohuso, coordenadl, coabcisl, coamanecer, coatardecer, coconcens, cociento, "
                 u"coadujov, conasofe, coef, nsector from concurso"_s);
        EXPECT_EQ(c.value(u"0"_s).toString(), codigo) << k.cabecera.toStdString();
        // The first race of an empty table as any other, a repeated code
        // and an empty one passed over.
        EXPECT_EQ(c.value(u"1"_s).toString(), u"GRAN PREMIO"_s);
        // The day comes before the month: 12/05/2024 is 12 May.
        EXPECT_EQ(c.value(u"2"_s).toDateTime().date(), QDate(2024, 5, 12));
        EXPECT_EQ(c.value(u"3"_s).toDouble(), 2.0);
        EXPECT_EQ(c.value(u"4"_s).toDouble(), 100.5);
        EXPECT_EQ(c.value(u"5"_s).toDouble(), 200.0);
        EXPECT_EQ(c.value(u"8"_s).toDouble(), 3.0);
        EXPECT_EQ(c.value(u"9"_s).toDouble(), 4.0);
        EXPECT_EQ(c.value(u"13"_s).toDouble(), 25.0);
        EXPECT_EQ(c.value(u"14"_s).toString(), u"J"_s);
        EXPECT_EQ(c.value(u"15"_s).toString(), u"N"_s);
        // The record has no field for coef or nsector; 1 is what a new race holds in both.
        EXPECT_EQ(c.value(u"16"_s).toDouble(), 1.0);
        EXPECT_EQ(c.value(u"17"_s).toString(), u"1"_s);
        EXPECT_EQ(cuenta(u"concurso"_s), 1);
    }
    // A stored race keeps its fields; a value that does not read stores nothing.
    pal().execute(u"update concurso set conombre = 'VIEJO'"_s);
    // The last case above used a four-character code and left A123 stored, so this file meets a
    // race that exists. Its name, GRAN PREMIO, must not replace VIEJO.
    QString ruta = escrito(u"Concurso.Tir"_s, {u"Codi"_s, concursoTir(false, u"A123"_s)});
    ASSERT_EQ(ImportarConcursoTir::run(pal(), ruta).rechazo, QString());
    EXPECT_EQ(fila(u"select conombre from concurso"_s).value(u"0"_s).toString(), u"VIEJO"_s);
    QString mala = concursoTir(false, u"B1"_s);
    // Index 34 is column 35, where the date starts; May has no day 32.
    mala.replace(34, 10, u"32/05/2024"_s);
    ruta = escrito(u"Concurso.Tir"_s, {u"Codi"_s, concursoTir(false, u"B2"_s), mala});
    EXPECT_TRUE(ImportarConcursoTir::run(pal(), ruta)
                    .rechazo.startsWith(u"No se ha importado nada del fichero "_s +
                                        QDir::toNativeSeparators(ruta) + u": l\u00ednea 3"_s));
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
}

TEST_F(ImportarTablaUnicaTest, ClubConditionsAreAddedWhereMissing) {
    // The stored count is 99 and the file's records say 12, so an overwritten row would show.
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio) values ('A1234', '0012', "
                  u"99)"_s);
    // With `largo` 8 the cut leaves just the code and the club, nine characters when the code has
    // five. The counts and times are then missing from the line, not merely blank.
    const auto lineaP = [](bool cinco, const QString& club, int largo) {
        return linea(cinco,
                     {{1, cinco ? u"A1234"_s : u"A123"_s},
                      {5, club},
                      {9, u" 12"_s},
                      {12, u"  80"_s},
                      {16, u"01:00"_s},
                      {21, u"00:30"_s}},
                     25)
            .left(largo + (cinco ? 1 : 0));
    };
    for (const QString& cabecera : {u"ConcuClub"_s, u"ConcXClub"_s}) {
        // In this file a U in the fifth place marks the longer code, and the small u of ConcuClub
        // counts as one.
        const bool cinco = cabecera[4].toUpper() == u'U';
        pal().execute(u"delete from palclub where pcclub <> '0012'"_s);
        // Four records: a new pair, the same pair again, club 0012 and a line that ends after its
        // club.
        const QString ruta = escrito(
            u"Palclub.Tir"_s, {cabecera, lineaP(cinco, u"0034"_s, 25), lineaP(cinco, u"0034"_s, 25),
                               lineaP(cinco, u"0012"_s, 25), lineaP(cinco, u"0055"_s, 8)});
        // The bar moves for every record, a stored or repeated pair too.
        QList<std::pair<qsizetype, qsizetype>> avance;
        // The callback gets the records done and their total. The total is 4 because the caption
        // is not counted.
        ASSERT_EQ(ImportarPalclubTir::run(pal(), ruta,
                                          [&](qsizetype hecho, qsizetype total) {
                                              avance.append({hecho, total});
                                          })
                      .rechazo,
                  QString());
        EXPECT_EQ(avance, (QList<std::pair<qsizetype, qsizetype>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
        const QString codigo = cinco ? u"A1234"_s : u"A123"_s;
        EXPECT_EQ(
            fila(u"select pcnsocio, pcpaloma, pctice, pcrema from palclub where pcclub = "
                 u"'0034' and pcccodigo = ?"_s,
                 {codigo}),
            (QVariantMap{{u"0"_s, 12}, {u"1"_s, 80}, {u"2"_s, u"01:00"_s}, {u"3"_s, u"00:30"_s}}))
            << cabecera.toStdString();
        // For the line cut short both counts are stored as 0, not as null.
        EXPECT_EQ(fila(u"select pcnsocio, pcpaloma from palclub where pcclub = '0055'"_s),
                  (QVariantMap{{u"0"_s, 0}, {u"1"_s, 0}}));
        // The race must be named here. In the four-character file the record of club 0012 belongs
        // to race A123, which is another pair than the stored one.
        EXPECT_EQ(fila(u"select pcnsocio from palclub where pcclub = '0012' and pcccodigo = "
                       u"'A1234'"_s)
                      .value(u"0"_s),
                  99);
    }
}

// A ring is stored as year, hyphen and number without leading zeros: 08/0004567 and 08-0004567
// both give 08-4567, while 08/1004567 gives 08-1004567.
TEST_F(ImportarTablaUnicaTest, PigeonRowsTheirRingRosorAndTheOneArrivalRule) {
    struct Caso {
        bool cinco;
        QString anilla, guardada, rosor;
    };
    // A line whose race is not stored is refused, so both codes the cases use go in first.
    for (const QString& codigo : {u"A1234"_s, u"A123"_s})
        pal().execute(u"insert into concurso (cocodigo) values (?)"_s, {codigo});
    // On a four-character line the blank rosor is stored as nine blanks, not as an empty text.
    const Caso casos[] = {
        {true, u"08/0004567"_s, u"08-4567"_s, u"R1"_s},
        {false, u"08-0004567"_s, u"08-4567"_s, u"         "_s},
        {false, u"08/1004567"_s, u"08-1004567"_s, u"         "_s},
    };
    for (const Caso& k : casos) {
        // The first two cases store the same ring in different races, and the query below looks it
        // up by ring alone.
        pal().execute(u"delete from coldeta"_s);
        const QString ruta = escrito(
            u"DatConc.Tir"_s, {k.cinco ? u"CodiG"_s : u"Codi"_s, datConcTir(k.cinco, k.anilla),
                               datConcTir(k.cinco, k.anilla, u"11:00:00"_s)});
        const ResultadoTablaUnica r = ImportarDatConcTir::run(pal(), ruta);
        ASSERT_EQ(r.rechazo, QString());
        EXPECT_EQ(r.aviso, QString());
        const QVariantMap f =
            fila(u"select codigo, socio, club, comprobacion, dia, tireal, velocidad, distancia, "
                 u"pais, ordenadas, huso, rosor, nasofe from coldeta where anilla = ?"_s,
                 {k.guardada});
        EXPECT_EQ(f.value(u"0"_s).toString(), k.cinco ? u"A1234"_s : u"A123"_s)
            << k.anilla.toStdString();
        // The number 735 is shorter than its field, and the blanks after it are not stored.
        EXPECT_EQ(f.value(u"1"_s).toString(), u"735"_s);
        EXPECT_EQ(f.value(u"2"_s).toString(), u"0034"_s);
        // The first of the ring's two lines, the second passed over.
        EXPECT_EQ(f.value(u"3"_s).toString(), u"10:00:00"_s);
        EXPECT_EQ(f.value(u"4"_s).toString(), u"1"_s);
        EXPECT_EQ(f.value(u"5"_s).toDouble(), 180.5);
        EXPECT_EQ(f.value(u"6"_s).toDouble(), 1200.25);
        EXPECT_EQ(f.value(u"7"_s).toDouble(), 1000.0);
        EXPECT_EQ(f.value(u"8"_s).toString(), u"ESP"_s);
        EXPECT_EQ(f.value(u"9"_s).toDouble(), 400.0);
        EXPECT_EQ(f.value(u"10"_s).toString(), u"30"_s);
        EXPECT_EQ(f.value(u"11"_s).toString(), k.rosor);
        EXPECT_EQ(f.value(u"12"_s).toString(), u"N"_s);
        EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    }
    // A line that does not read stores nothing of the file.
    pal().execute(u"update coldeta set comprobacion = '09:00:00'"_s);
    QString mala = datConcTir(false, u"08-7"_s);
    // Index 51 is column 52, the start of the eight characters of tireal.
    mala.replace(51, 8, u"   18x.5"_s);
    QStringList lineas{u"Codi"_s, datConcTir(false, u"08/1004567"_s),
                       datConcTir(false, u"08-5"_s, u"  :  :  "_s), mala,
                       datConcTir(false, u"08-6"_s, u"        "_s)};
    QString ruta = escrito(u"DatConc.Tir"_s, lineas);
    ResultadoTablaUnica r = ImportarDatConcTir::run(pal(), ruta);
    // The message quotes the value without the blanks that pad it in the file.
    EXPECT_EQ(r.rechazo, u"No se ha importado nada del fichero "_s +
                             QDir::toNativeSeparators(ruta) +
                             u":\nL\u00ednea 4, campo tireal: \"18x.5\" no es un n\u00famero"_s);
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    // A stored row stays; no arrival.
    lineas.removeAt(3);
    // The caption has index 0, so index 3 was the bad line. The three records left can all be
    // read.
    ruta = escrito(u"DatConc.Tir"_s, lineas);
    r = ImportarDatConcTir::run(pal(), ruta);
    EXPECT_EQ(r.rechazo, QString());
    EXPECT_EQ(r.aviso, QString());
    // The file's 08/1004567 becomes 08-1004567 before it is compared, so it meets the stored row,
    // and its 10:00:00 does not replace 09:00:00.
    EXPECT_EQ(fila(u"select comprobacion from coldeta where anilla = '08-1004567'"_s)
                  .value(u"0"_s)
                  .toString(),
              u"09:00:00"_s);
    // Both lines carry day 1 and the figures 180.5 and 1200,25. Without a check time these are
    // dropped: the day is stored empty and the figures as 0.
    for (const QString& a : {u"08-5"_s, u"08-6"_s}) {
        const QVariantMap f = fila(
            u"select comprobacion, dia, tireal, velocidad from coldeta where anilla = ?"_s, {a});
        EXPECT_EQ(f, (QVariantMap{{u"0"_s, u""_s}, {u"1"_s, u""_s}, {u"2"_s, 0.0}, {u"3"_s, 0.0}}))
            << a.toStdString();
    }
    EXPECT_EQ(cuenta(u"coldeta"_s), 3);
}

} // namespace

namespace {

// The faults of different lines are gathered into one message in line order; the import does not
// stop at the first one.
TEST_F(ImportarTablaUnicaTest, PigeonRowsOfARaceNotStoredOrWithNoRingStoreNothing) {
    pal().execute(u"insert into concurso (cocodigo) values ('A123')"_s);
    QString otra = datConcTir(false, u"08-1"_s);
    // The code fills the first four places, and no race Z999 was inserted.
    otra.replace(0, 4, u"Z999"_s);
    // Two kinds of bad ring are told apart: a text with nothing of a ring in it, and "08 - 3",
    // which starts like one but has blanks around its separator and is refused instead of being
    // read as 08-3.
    const QString ruta = escrito(u"DatConc.Tir"_s, {u"Codi"_s, datConcTir(false, u"08-2"_s), otra,
                                                    datConcTir(false, u"\u00ff#\u00bf@"_s),
                                                    datConcTir(false, u"08 - 3"_s)});
    const ResultadoTablaUnica r = ImportarDatConcTir::run(pal(), ruta);
    EXPECT_EQ(r.rechazo, u"No se ha importado nada del fichero "_s +
                             QDir::toNativeSeparators(ruta) +
                             u":\nL\u00ednea 3: el concurso \"Z999\" no est\u00e1 grabado"
                             u"\nL\u00ednea 4: \"\u00ff#\u00bf@\" no es una anilla"
                             u"\nL\u00ednea 5, campo anilla: la anilla \"08 - 3\" no se lee "
                             u"entera como a\u00f1o, separador y n\u00famero"_s);
    EXPECT_EQ(cuenta(u"coldeta"_s), 0);
}

} // namespace
