/*
 * Tests the imports of dBASE tables into the season database: clubs, club conditions, race rows,
 * members, pigeons and races. A test writes a small table with escribir(), gives its path to the
 * run() of one importer, then checks the returned ResultadoDbf and the stored rows through fila()
 * and cuantos(). In the result `filas` counts the records read, `pasados` the rows added, and
 * `avisos` names the values not taken. A bad value costs its field, a bad key or a control
 * character its record, and a damaged file or a refused write the whole import. Rows already
 * stored are kept.
 */
#include "exchange/msdos/PasarDbf.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "races/flight/TiempoVuelo.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/TablaDbf.h"
#include "tests/support/Temporada.h"

#include <QDate>

using namespace Qt::StringLiterals;
using testenv::CampoDbf;
using testenv::RegistroDbf;

namespace {

// Each test opens its own season, and the counts below rely on its tables being empty at the
// start.
class PasarDbfTest : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    QString ruta(const QString& nombre) { return datos() + nombre; }
    // Returns the full path for run(). No test here gives `ldid`, so these tables carry no code
    // page mark.
    QString escribir(const QString& nombre, const QList<CampoDbf>& campos,
                     const QList<RegistroDbf>& registros, const char* ldid = nullptr) {
        testenv::escribirDbf(ruta(nombre), campos, registros, ldid);
        return ruta(nombre);
    }
    // One row of `sql`, each column as the database gives it.
    QVariantList fila(const QString& sql, const db::Params& p = {}) {
        // With no row the list is empty, which differs from a list holding one null. Comparing
        // whole lists therefore tells a missing row from an empty column, while value() on a
        // missing row gives just a null.
        db::Reader r = pal().read(sql, p);
        QVariantList v;
        if (r.next())
            for (int i = 0; i < r.fieldCount(); ++i)
                v << r.value(i);
        return v;
    }
    qlonglong cuantos(const QString& tabla) {
        return fila(u"select count(*) from "_s + tabla).value(0).toLongLong();
    }
};

// The code and name fields are wider than the season's columns, so a table can hold values that
// the season refuses, such as the code 12345 or a name of 60 letters.
const QList<CampoDbf> kClub{{"codigo", FTString, 6},
                            {"nombre", FTString, 60},
                            {"domici", FTString, 30},
                            {"telefo", FTString, 12},
                            {"codfed", FTString, 2}};

// Clubs by code: a stored club keeps its values, the others come in whole,
// a deleted record is not read, and an unmarked table reads as CP850.
TEST_F(PasarDbfTest, ClubsAddOnlyTheCodesTheSeasonLacks) {
    pal().execute(
        u"insert into club (ccodigo, cnombre, ccalle) values ('0002', 'VIEJO', 'C/ A')"_s);
    // Byte A5 is Ñ in CP850. The literal is split after it because a hex escape takes in every hex
    // digit that follows, and the next letter, A, is one. The third record is marked as deleted.
    const QString f = escribir(u"COLCLUB.DBF"_s, kClub,
                               {{{"0001",
                                  "ESPA\xa5"
                                  "A",
                                  "MAYOR 1", "912345678", "28"}},
                                {{"0002", "NUEVO", "C/ B"}},
                                {{"0003", "BORRADO"}, true},
                                {{"0004", "CUARTO"}}});
    // Starting at -1 tells a callback that was never called from one that reported 0 records.
    int leidas = -1;
    QString primera;
    QList<int> avance;
    // `leido` gets the number of records and the first code, `pasado` the running count of rows
    // added.
    const msdos::ResultadoDbf r =
        msdos::PasarClubesDbf::run(pal(), f,
                                   {.leido =
                                        [&](int n, const QString& codigo) {
                                            leidas = n;
                                            primera = codigo;
                                        },
                                    .pasado = [&](int n) { avance << n; }});
    EXPECT_FALSE(r.malas);
    // Four records less the deleted one. The stored club 0002 still counts as read.
    EXPECT_EQ(leidas, 3);
    EXPECT_EQ(primera, u"0001"_s);
    EXPECT_EQ(r.filas, 3);
    EXPECT_EQ(r.pasados, 2);
    // The count moves with the rows added, so the stored 0002 causes no call between 1 and 2.
    EXPECT_EQ(avance, (QList<int>{1, 2}));
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
    EXPECT_EQ(
        fila(u"select cnombre, ccalle, ctelefono, ccodfed from club where ccodigo = '0001'"_s),
        (QVariantList{u"ESPAÑA"_s, u"MAYOR 1"_s, u"912345678"_s, u"28"_s}));
    EXPECT_EQ(fila(u"select cnombre, ccalle from club where ccodigo = '0002'"_s),
              (QVariantList{u"VIEJO"_s, u"C/ A"_s}));
    // The stored club and the two added.
    EXPECT_EQ(cuantos(u"club"_s), 3);

    // The same file again adds nothing.
    EXPECT_EQ(msdos::PasarClubesDbf::run(pal(), f).pasados, 0);
    EXPECT_EQ(cuantos(u"club"_s), 3);
}

// The club conditions: times by position, an empty member count 0, and a
// race and club pair once.
TEST_F(PasarDbfTest, ClubConditionsTakeTheirTimesByPosition) {
    // The third record repeats the pair C1 and 0001 with other figures, so the values stored show
    // which of the two was taken.
    const QString f = escribir(u"COLPACL.DBF"_s,
                               {{"codigo", FTString, 8},
                                {"club", FTString, 4},
                                {"palomas", FTInteger, 5},
                                {"Ti_cesta", FTString, 4},
                                {"ho_re_mar", FTString, 4},
                                {"n_socio", FTInteger, 4}},
                               {{{"C1", "0001", "120", "1030", "4800", "7"}},
                                {{"C1", "0002", "80", "930", "", ""}},
                                {{"C1", "0001", "999", "0000", "0000", "1"}}});
    const msdos::ResultadoDbf r = msdos::PasarPalclubDbf::run(pal(), f);
    EXPECT_EQ(r.pasados, 2);
    // The first record of the pair wins, with 120 and not 999. 4800 becomes 48:00: the digits are
    // split in two and not checked against a clock.
    EXPECT_EQ(fila(u"select pcpaloma, pctice, pcrema, pcnsocio from palclub "
                   u"where pcccodigo = 'C1' and pcclub = '0001'"_s),
              (QVariantList{120, u"10:30"_s, u"48:00"_s, 7}));
    // The first two characters go before the colon and the rest after it, so 930 gives 93:0 and
    // not 9:30, and an empty time gives the colon alone.
    EXPECT_EQ(fila(u"select pcpaloma, pctice, pcrema, pcnsocio from palclub "
                   u"where pcccodigo = 'C1' and pcclub = '0002'"_s),
              (QVariantList{80, u"93:0"_s, u":"_s, 0}));
}

// The race rows: the check time by position ("::" is no arrival), the ring
// as the file writes it, and a stored row kept whatever the file's times.
TEST_F(PasarDbfTest, RaceRowsKeepTheirRingsAndTakeTheCheckTimeByPosition) {
    // This row's time and tireal differ from those the file gives for the same ring, so an
    // overwrite would show.
    pal().execute(u"insert into coldeta (codigo, socio, anilla, comprobacion, tireal) "
                  u"values ('C1', '100', '09-0001', '10:00:00', 50)"_s);
    // The records bring the stored ring, a full time, a time without seconds and an empty one.
    const QString f = escribir(
        u"COLDETA.DBF"_s,
        {{"codigo", FTString, 8},
         {"licencia", FTString, 10},
         {"anilla", FTString, 15},
         {"club", FTString, 4},
         {"Comprobac", FTString, 6},
         {"dia", FTInteger, 2},
         {"tiempo_re", FTDouble, 10, 2},
         {"velocidad", FTDouble, 10, 3},
         {"distancia", FTDouble, 10, 0},
         {"n_reloj", FTString, 1}},
        {{{"C1", "100", "09-0001", "0001", "111111", "2", "99"}},
         {{"C1", "100", "09-0007", "0001", "081502", "1", "135.25", "1234.567", "167000", "1"}},
         {{"C1", "100", "09-0008", "0001", "0815", "1"}},
         {{"C1", "100", "09-0009", "0001", "", ""}}});
    const msdos::ResultadoDbf r = msdos::PasarDatosConcursoDbf::run(pal(), f);
    EXPECT_EQ(r.pasados, 3);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
    // The file has 111111 and 99 for this ring; neither reaches the row.
    EXPECT_EQ(fila(u"select comprobacion, tireal from coldeta where anilla = '09-0001'"_s),
              (QVariantList{u"10:00:00"_s, 50.0}));
    // The day is a number in the table and a text in the season, while the times and the distance
    // are stored as numbers.
    EXPECT_EQ(fila(u"select socio, club, comprobacion, dia, tireal, velocidad, distancia, nreloj "
                   u"from coldeta where anilla = '09-0007'"_s),
              (QVariantList{u"100"_s, u"0001"_s, u"08:15:02"_s, u"1"_s, 135.25, 1234.567, 167000.0,
                            u"1"_s}));
    // Four digits fill hours and minutes, and the second colon is written all the same: 0815 gives
    // 08:15: with nothing after it.
    EXPECT_EQ(fila(u"select comprobacion from coldeta where anilla = '09-0008'"_s).value(0),
              u"08:15:"_s);
    // An empty time leaves both colons. This text has to agree with hayLlegada(), which must not
    // take it for an arrival.
    const QVariant vacia =
        fila(u"select comprobacion from coldeta where anilla = '09-0009'"_s).value(0);
    EXPECT_EQ(vacia, u"::"_s);
    EXPECT_FALSE(flight::hayLlegada(vacia));
    // The SQL condition must follow the same rule as hayLlegada(). Of the four rows 10:00:00,
    // 08:15:02 and even 08:15: count as arrivals, and the one with two colons does not.
    EXPECT_EQ(fila(u"select count(*) from coldeta where "_s + flight::condicionLlegada()).value(0),
              3);
}

// A member can bring two pairs of coordinates: ordenada and abcisa in Lambert, and ord_U and abc_U
// in UTM, with their zone in huso.
const QList<CampoDbf> kSocio{
    {"codigo", FTString, 10},      {"nombre", FTString, 40},    {"club", FTString, 4},
    {"ordenada", FTDouble, 12, 2}, {"abcisa", FTDouble, 12, 2}, {"antig", FTDate, 8},
    {"categ", FTString, 1},        {"tand", FTString, 1},       {"tipo6", FTString, 1},
    {"ord_U", FTDouble, 12, 2},    {"abc_U", FTDouble, 12, 2},  {"huso", FTString, 2}};

// A member's row: the letters compared exactly, the seniority date or its
// mask, and the loft in UTM from its Lambert coordinates, zone 30, unless
// the member's own UTM coordinates are given.
TEST_F(PasarDbfTest, MembersConvertTheirLettersDatesAndLofts) {
    // The five members cover a Lambert pair to convert, a pair with a 0 in it, UTM coordinates of
    // the member's own, an empty licence and a category letter that is not known.
    const QString f =
        escribir(u"COLSOCI.DBF"_s, kSocio,
                 {{{"101", "ANA", "0001", "600000", "600000", "19950412", "A", "S", "S"}},
                  {{"102", "LUIS", "0001", "0", "500000", "", "a", "s", "s"}},
                  {{"103", "EVA", "0001", "400000", "500000", "", "J", "N", "N", "4300000.5",
                    "350000.25", "29"}},
                  {{"", "SIN LICENCIA", "0001"}},
                  {{"104", "PEDRO", "0001", "", "", "", "X"}}});
    const msdos::ResultadoDbf r = msdos::PasarSociosDbf::run(pal(), f);
    // The record without a licence is read but not stored, and it raises no notice: 5 read, 4
    // passed.
    EXPECT_EQ(r.filas, 5);
    EXPECT_EQ(r.pasados, 4);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
    const QString sql =
        u"select snombre, sordenadl, sabcisl, sordenada, sabcisa, shuso, "
        u"santiguedad, scategoria, standen, scenso from socios where slicencia = ?"_s;
    // The Lambert pair is stored as given, and the UTM pair worked out from it goes beside it with
    // zone 30. The date 19950412 turns into 12/04/1995.
    EXPECT_EQ(fila(sql, {u"101"_s}),
              (QVariantList{u"ANA"_s, 600000.0, 600000.0, 4428203.58, 441415.35, u"30"_s,
                            u"12/04/1995"_s, u"Adulto"_s, u"Si"_s, u"Si"_s}));
    // A 0 in one coordinate stops the conversion, so the UTM pair is 0 and the zone null. The
    // small a gives no category and the small s counts as No.
    EXPECT_EQ(fila(sql, {u"102"_s}), (QVariantList{u"LUIS"_s, 0.0, 500000.0, 0.0, 0.0, QVariant(),
                                                   u"__/__/____"_s, QVariant(), u"No"_s, u"No"_s}));
    // The UTM pair of the file is stored with its own zone, 29, although the Lambert pair could
    // have been converted.
    EXPECT_EQ(fila(sql, {u"103"_s}),
              (QVariantList{u"EVA"_s, 400000.0, 500000.0, 4300000.5, 350000.25, u"29"_s,
                            u"__/__/____"_s, u"Juvenil"_s, u"No"_s, u"No"_s}));
    // Empty Lambert fields are stored as null, unlike the 0 of member 102, while the UTM pair is 0
    // in both cases. The letter X leaves the category null.
    EXPECT_EQ(fila(sql, {u"104"_s}),
              (QVariantList{u"PEDRO"_s, QVariant(), QVariant(), 0.0, 0.0, QVariant(),
                            u"__/__/____"_s, QVariant(), u"No"_s, u"No"_s}));
    EXPECT_EQ(cuantos(u"socios"_s), 4);
}

// The second worked figure of the conversion, a Lambert pair given as text
// with its fraction, and a point the conversion refuses: 0, named.
TEST_F(PasarDbfTest, MemberLoftsComeThroughTheOneConversion) {
    // Here the coordinates are text fields, so the importer has to read the numbers itself, with a
    // comma or a point before the fraction.
    const QString f =
        escribir(u"COLSOCI.DBF"_s,
                 {{"codigo", FTString, 10}, {"ordenada", FTString, 12}, {"abcisa", FTString, 12}},
                 {{{"1", "400000", "500000"}},
                  {{"2", "600000,5", "600000.5"}},
                  {{"3", "8300000", "600000"}}});
    const msdos::ResultadoDbf r = msdos::PasarSociosDbf::run(pal(), f);
    EXPECT_EQ(r.pasados, 3);
    const QString sql =
        u"select sordenadl, sabcisl, sordenada, sabcisa, shuso from socios where slicencia = ?"_s;
    // Together with the pair 600000, 600000 of the test above this fixes the conversion at two
    // points.
    EXPECT_EQ(fila(sql, {u"1"_s}),
              (QVariantList{400000.0, 500000.0, 4228784.21, 339861.31, u"30"_s}));
    // Both decimal marks give the same number. The comparison stops at the Lambert pair and leaves
    // the converted figures aside.
    EXPECT_EQ(fila(sql, {u"2"_s}).mid(0, 2), (QVariantList{600000.5, 600000.5}));
    // The refused point keeps its Lambert pair as read; the UTM pair is 0 and the zone null. The
    // member is still stored and counted.
    EXPECT_EQ(fila(sql, {u"3"_s}), (QVariantList{8300000.0, 600000.0, 0.0, 0.0, QVariant()}));
    ASSERT_EQ(r.avisos.size(), 1);
    // The notice names both fields, since the conversion takes them as a pair.
    EXPECT_TRUE(r.avisos[0].startsWith(u"Registro 3, campos ordenada y abcisa"_s))
        << r.avisos[0].toStdString();
}

// Pigeons: the sex and birth date with their defaults, by ring.
TEST_F(PasarDbfTest, PigeonsTakeTheirSexAndBirthDate) {
    // The stored pigeon belongs to member 7 and the file gives the same ring to member 8. The ring
    // alone is the key, so the row stays with member 7.
    pal().execute(u"insert into paloma (panilla, psocio) values ('09-1', '7')"_s);
    const QString f = escribir(u"COLPALO.DBF"_s,
                               {{"anilla", FTString, 15},
                                {"licencia", FTString, 10},
                                {"club", FTString, 4},
                                {"sexo", FTString, 1},
                                {"nacim", FTDate, 8},
                                {"obser", FTString, 20}},
                               {{{"09-1", "8"}},
                                {{"09-2", "8", "0001", "H", "20090301", "AZUL"}},
                                {{"09-3", "8", "0001", "", ""}},
                                {{"09-4", "8", "0001", "h"}}});
    const msdos::ResultadoDbf r = msdos::PasarPalomasDbf::run(pal(), f);
    EXPECT_EQ(r.pasados, 3);
    const QString sql = u"select psocio, pclub, psexo, pfechanac, pobserv from paloma "
                        u"where panilla = ?"_s;
    EXPECT_EQ(fila(sql, {u"09-1"_s}).value(0), u"7"_s);
    // The birth date is stored with a two-digit year: 20090301 gives 01/03/09.
    EXPECT_EQ(fila(sql, {u"09-2"_s}),
              (QVariantList{u"8"_s, u"0001"_s, u"Hembra"_s, u"01/03/09"_s, u"AZUL"_s}));
    // An empty sex gives Macho and an empty date its mask. The remarks, which this record does not
    // give, stay null.
    EXPECT_EQ(fila(sql, {u"09-3"_s}),
              (QVariantList{u"8"_s, u"0001"_s, u"Macho"_s, u"__/__/__"_s, QVariant()}));
    // Letters are compared exactly, so a small h is not the H of Hembra and falls to the default.
    EXPECT_EQ(fila(sql, {u"09-4"_s}).value(2), u"Macho"_s);
}

// A record whose texts hold a control character (a NUL in its ring, a bell
// in its remarks) is named and left out; the others come in and no stored
// text holds one.
TEST_F(PasarDbfTest, ARecordWithControlCharactersIsNamedAndLeftOut) {
    // The # and the ~ hold the places of the two control characters, which are put in after the
    // table is written. A NUL inside a string literal would end the text there.
    const QString f = escribir(
        u"COLPALO.DBF"_s,
        {{"anilla", FTString, 15}, {"licencia", FTString, 10}, {"obser", FTString, 20}},
        {{{"26#5000007", "8"}}, {{"26-5000008", "8", "AZUL"}}, {{"26-5000009", "8", "RO~JO"}}});
    QFile fichero(f);
    ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
    QByteArray bytes = fichero.readAll();
    // One byte replaces one byte, so the file keeps its length and its records stay where the
    // header says they are.
    bytes.replace('#', '\0').replace('~', '\x07');
    // After readAll() the position is at the end, and writing from there would append a second
    // copy.
    fichero.seek(0);
    fichero.write(bytes);
    // Closing writes out what is still buffered, so that the import reads the changed bytes.
    fichero.close();
    const msdos::ResultadoDbf r = msdos::PasarPalomasDbf::run(pal(), f);
    EXPECT_FALSE(r.malas);
    // A control character costs the whole record, even in the remarks, whereas a value too long
    // for its column costs just that field.
    EXPECT_EQ(r.pasados, 1);
    EXPECT_EQ(r.avisos, (QStringList{u"Registro 1, campo anilla: el texto lleva caracteres de "
                                     u"control. No se ha grabado."_s,
                                     u"Registro 3, campo obser: el texto lleva caracteres de "
                                     u"control. No se ha grabado."_s}));
    // The rings are joined into one text, so a single comparison shows both which rows came in and
    // that there are no others.
    EXPECT_EQ(fila(u"select group_concat(panilla) from paloma"_s), (QVariantList{u"26-5000008"_s}));
}

// Races: the census check by its letters, sunrise only when given, the
// release time even when empty, the kind and age letters unchanged, and the
// release point in UTM with its zone.
TEST_F(PasarDbfTest, RacesConvertTheirTimesCensusAndReleasePoint) {
    // The names point to different columns than one might expect: categ goes to conasofe and
    // adu_yer to coadujov.
    const QList<CampoDbf> campos{
        {"codigo", FTString, 8},   {"nombre", FTString, 30},   {"fecha", FTDate, 8},
        {"amanecer", FTString, 4}, {"ho_suelta", FTString, 4}, {"contcens", FTString, 2},
        {"categ", FTString, 1},    {"adu_yer", FTString, 1},   {"ordenada", FTDouble, 10},
        {"abcisa", FTDouble, 10},  {"palomas", FTInteger, 6}};
    // The four records differ above all in contcens, which holds N, No, n and nothing.
    const QString f = escribir(
        u"COLCONC.DBF"_s, campos,
        {{{"C1", "MADRID", "20090510", "0645", "0730", "N", "x", "j", "600000", "600000", "300"}},
         {{"C2", "TOLEDO", "", "", "", "No", "N", "A"}},
         {{"C3", "", "", "", "", "n"}},
         {{"C4", "", "", "", "", ""}}});
    const msdos::ResultadoDbf r = msdos::PasarConcursosDbf::run(pal(), f);
    EXPECT_EQ(r.pasados, 4);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
    const QString sql = u"select conombre, cofecha, coamanecer, cosuelta, coconcens, conasofe, "
                        u"coadujov, coordenada, coabcisa, cohuso, copalomas from concurso "
                        u"where cocodigo = ?"_s;
    const QVariantList c1 = fila(sql, {u"C1"_s});
    EXPECT_EQ(c1.value(0), u"MADRID"_s);
    EXPECT_EQ(c1.value(1).toDate(), QDate(2009, 5, 10));
    // The Lambert pair is the one of member 101 in the members' test and gives the same UTM
    // figures, so both imports must convert alike. The small x and j are stored as they come.
    EXPECT_EQ(c1.mid(2), (QVariantList{u"06:45"_s, u"07:30"_s, u"No"_s, u"x"_s, u"j"_s, 4428203.58,
                                       441415.35, u"30"_s, 300}));
    // An empty sunrise is stored as null, but an empty release time as a colon alone.
    EXPECT_EQ(fila(sql, {u"C2"_s}).mid(2, 5),
              (QVariantList{QVariant(), u":"_s, u"No"_s, u"N"_s, u"A"_s}));
    // A small n does not count as No. Like the empty field of C4 it gives Si, so No has to be
    // written with its capital.
    EXPECT_EQ(fila(sql, {u"C3"_s}).value(4), u"Si"_s);
    EXPECT_EQ(fila(sql, {u"C4"_s}).value(4), u"Si"_s);

    // A file without the census field nor the release time.
    const QString g = escribir(u"COLCONC.DBF"_s, {{"codigo", FTString, 8}}, {{{"C5"}}});
    EXPECT_EQ(msdos::PasarConcursosDbf::run(pal(), g).pasados, 1);
    EXPECT_EQ(fila(sql, {u"C5"_s}).mid(2, 3), (QVariantList{QVariant(), QVariant(), u"Si"_s}));
}

// A value its column cannot take leaves that field unset and is named; a
// key its column cannot take stores nothing of the record, named, not
// counted.
TEST_F(PasarDbfTest, ValuesAndKeysTheSeasonCannotTakeAreNamed) {
    const QByteArray largo(60, 'N');
    // One record has a name too long for its column, one a code too long, and the last is in
    // order, which shows that the import goes on after both.
    const QString f =
        escribir(u"COLCLUB.DBF"_s, kClub,
                 {{{"0001", largo, "MAYOR"}}, {{"12345", "LARGO"}}, {{"0003", "TERCERO"}}});
    const msdos::ResultadoDbf r = msdos::PasarClubesDbf::run(pal(), f);
    EXPECT_EQ(r.pasados, 2);
    // The name is left null, not cut to the column's length, and the street of the same record is
    // stored.
    EXPECT_EQ(fila(u"select cnombre, ccalle from club where ccodigo = '0001'"_s),
              (QVariantList{QVariant(), u"MAYOR"_s}));
    EXPECT_EQ(cuantos(u"club"_s), 2);
    ASSERT_EQ(r.avisos.size(), 2) << r.avisos.join(u'\n').toStdString();
    EXPECT_TRUE(r.avisos[0].startsWith(u"Registro 1, campo nombre: "_s))
        << r.avisos[0].toStdString();
    // The key decides whether there is a row at all, so this notice also ends by saying that the
    // record was not stored.
    EXPECT_TRUE(r.avisos[1].startsWith(u"Registro 2, campo codigo: "_s))
        << r.avisos[1].toStdString();
    EXPECT_TRUE(r.avisos[1].endsWith(u"No se ha grabado."_s));
    // The notices name record and field but not the file; aviso() is given the path and builds the
    // text that does.
    EXPECT_TRUE(r.aviso(f).contains(u"COLCLUB.DBF"_s));

    // A figure that is no number for a whole-number column.
    const QString g =
        escribir(u"COLPACL.DBF"_s,
                 {{"codigo", FTString, 8}, {"club", FTString, 4}, {"palomas", FTString, 5}},
                 {{{"C1", "0001", "MUCHAS"}}});
    const msdos::ResultadoDbf p = msdos::PasarPalclubDbf::run(pal(), g);
    EXPECT_EQ(p.pasados, 1);
    ASSERT_EQ(p.avisos.size(), 1);
    EXPECT_TRUE(p.avisos[0].startsWith(u"Registro 1, campo palomas: "_s))
        << p.avisos[0].toStdString();
    // The figure that could not be read leaves null, while the member count, for which this table
    // has no field, is 0.
    EXPECT_EQ(fila(u"select pcpaloma, pcnsocio from palclub"_s), (QVariantList{QVariant(), 0}));
}

// A number or date that does not read leaves its field as a new row starts;
// the row is stored and counted, and the notice names record and field.
TEST_F(PasarDbfTest, AValueThatDoesNotReadKeepsItsRow) {
    // Here the field is declared as a number and its bytes still hold letters. The bad record
    // stands between two good ones, so the third shows that reading goes on.
    const QString g =
        escribir(u"COLPACL.DBF"_s,
                 {{"codigo", FTString, 8}, {"club", FTString, 4}, {"palomas", FTInteger, 5}},
                 {{{"C1", "0001", "12"}}, {{"C1", "0002", "ab"}}, {{"C1", "0003", "3"}}});
    const msdos::ResultadoDbf p = msdos::PasarPalclubDbf::run(pal(), g);
    EXPECT_FALSE(p.malas);
    EXPECT_EQ(p.pasados, 3);
    // The comparison takes the whole list, so records 1 and 3 must raise no notice.
    EXPECT_EQ(
        p.avisos,
        (QStringList{
            u"Registro 2, campo palomas: el valor 'ab' no es un número; queda sin valor."_s}));
    // The column is null and not 0, so an unread figure cannot be mistaken for a count of none.
    EXPECT_EQ(fila(u"select pcpaloma from palclub where pcclub = '0002'"_s),
              (QVariantList{QVariant()}));
    EXPECT_EQ(fila(u"select pcpaloma from palclub where pcclub = '0003'"_s), (QVariantList{3}));

    // The first date has the right form but names 30 February, which does not exist.
    const QString f =
        escribir(u"COLPALO.DBF"_s,
                 {{"anilla", FTString, 15}, {"licencia", FTString, 10}, {"nacim", FTDate, 8}},
                 {{{"09-1", "8", "20090230"}}, {{"09-2", "8", "20090301"}}});
    const msdos::ResultadoDbf r = msdos::PasarPalomasDbf::run(pal(), f);
    EXPECT_EQ(r.pasados, 2);
    EXPECT_EQ(r.avisos, (QStringList{u"Registro 1, campo nacim: el valor '20090230' no es una "
                                     u"fecha; queda sin valor."_s}));
    // The row holds the same mask as a pigeon without a birth date; the notice is what tells the
    // two cases apart.
    EXPECT_EQ(fila(u"select pfechanac from paloma where panilla = '09-1'"_s),
              (QVariantList{u"__/__/__"_s}));
    EXPECT_TRUE(r.aviso(f).contains(u"COLPALO.DBF"_s));
}

// A file that does not read whole stores nothing; a database that refuses
// the write stores nothing of the file either.
TEST_F(PasarDbfTest, AFileReadInPartOrARefusedWriteStoresNothing) {
    const QString f = escribir(u"COLCLUB.DBF"_s, kClub, {{{"0001", "UNO"}}, {{"0002", "DOS"}}});
    QFile fichero(f);
    ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
    // A record takes 111 bytes, the deletion mark and 110 of fields, so cutting 40 damages the
    // second record and leaves the first whole.
    ASSERT_TRUE(fichero.resize(fichero.size() - 40));
    fichero.close();
    bool leido = false;
    const msdos::ResultadoDbf r = msdos::PasarClubesDbf::run(
        pal(), f, {.leido = [&](int, const QString&) { leido = true; }, .pasado = {}});
    EXPECT_TRUE(r.malas);
    // `leido` is not called for a damaged file, so a caller shows no record count for it.
    EXPECT_FALSE(leido);
    EXPECT_TRUE(r.rechazo.contains(u"COLCLUB.DBF"_s)) << r.rechazo.toStdString();
    // Record 0001 could be read and is not stored either.
    EXPECT_EQ(cuantos(u"club"_s), 0);

    // A file that cannot be found is refused by name, but `malas` stays false: that flag is for a
    // file that is there and does not read whole.
    const msdos::ResultadoDbf falta = msdos::PasarClubesDbf::run(pal(), ruta(u"NADA.DBF"_s));
    EXPECT_FALSE(falta.malas);
    EXPECT_TRUE(falta.rechazo.contains(u"NADA.DBF"_s));

    // The table is written again in full, so what fails next is the database and not the file.
    const QString g = escribir(u"COLCLUB.DBF"_s, kClub, {{{"0001", "UNO"}}, {{"0002", "DOS"}}});
    {
        // While this object lives the season's file is held and the write is refused. The block
        // ends its life before the count below reads the table.
        testenv::ArchivoOcupado otra(pal().path());
        // A refused write comes out as an exception, not in `rechazo`, so callers must handle both
        // ways of failing.
        EXPECT_THROW(msdos::PasarClubesDbf::run(pal(), g), db::Error);
    }
    // Neither of the two clubs may be left behind by the failed run.
    EXPECT_EQ(cuantos(u"club"_s), 0);
}

} // namespace
