/*
 * Runs the club's census importers against a seeded test database and checks what they store,
 * refuse or report. A test builds text lines by column position, writes them into the data
 * directory, passes the path and the shared options to an importer, then reads the tables back
 * with plain SQL. The round-trip tests take their input from the matching exporter and empty the
 * rows in between, so that the import has to bring them back. The options name the file, the
 * season and the stamp expected in the records, so they must agree with the file before an import
 * runs.
 */
#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/clubimport/ImportarClub.h"

#include "exchange/export/CensoFicheros.h"
#include "exchange/export/ClubFichero.h"
#include "exchange/formatos/Censo.h"
#include "platform/db/Reader.h"
#include "platform/text/Cp1252.h"
#include "tests/exchange/export/CensoFixture.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace clubimport;
using ficherosprueba::enColumnas;
using ficherosprueba::escribir;

namespace {

// The stamp the line builders write by default and the options expect. Tests that want a refusal
// pass another stamp to the builder and leave the options alone.
const QString kVersion = u"3.1.7"_s;

// A season of the census fixture ("0001" a venue with letter "X", "0002" a
// normal club) for a club installation of 2024 with the Mega clock.
class ImportarCenso : public CensoTest {
protected:
    // Tests change these options in place. GoogleTest builds a new fixture object for each test,
    // so a change ends with its test, but inside one test it carries over from one loop pass to
    // the next and into the code after the loop.
    OpcionesCenso o{.nombre = u"SOCIOS24T.TIR"_s,
                    .coma = false,
                    .letra = false,
                    .confano = 2024,
                    .version = kVersion,
                    .mega = true,
                    .separador = u"/"_s};

    // Writes the lines and also sets `o.nombre`, so the options follow the file just written. A
    // test that writes its file by another route has to set the name itself. The name is joined
    // straight onto `datos()`, which therefore has to end in a separator.
    QString fichero(const QString& nombre, const QStringList& lineas) {
        escribir(datos() + nombre, lineas);
        o.nombre = nombre;
        return datos() + nombre;
    }
    // The text of `campo` of the first row `where` finds; "(ninguno)" when none.
    QString valor(const QString& tabla, const QString& campo, const QString& where,
                  const QVariantList& params = {}) {
        // Field, table and condition become part of the SQL text; only `params` are bound to the
        // `?` marks. A value written into `where` needs its own quotes.
        db::Reader r = pal().read(u"select %1 from %2 where %3"_s.arg(campo, tabla, where),
                                  db::Params(params.begin(), params.end()));
        // Three results stay apart: "(ninguno)" for no row, "(nulo)" for a null column and an
        // empty string for stored empty text. A test that expects `QString()` therefore proves
        // that the row exists and that its column is not null.
        if (!r.next())
            return u"(ninguno)"_s;
        return r.value(0).isNull() ? u"(nulo)"_s : r.value(0).toString();
    }
    // Reads one field of the member with this licence. The licence is matched exactly as stored,
    // so a key saved with stray blanks or in another case would come back as "(ninguno)".
    QString de(const QString& licencia, const QString& campo) {
        return valor(u"socios"_s, campo, u"slicencia = ?"_s, {licencia});
    }
    // A count without grouping gives one row even for an empty table, so the value can be read
    // without testing `next()`.
    qint64 cuantos(const QString& tabla) {
        db::Reader r = pal().read(u"select count(*) from "_s + tabla);
        r.next();
        return r.value(0).toLongLong();
    }
};

// ---- The member census file

// A member line of the census file: the given columns over blanks, the stamp at 334.
QString lineaSocio(std::initializer_list<std::pair<int, QString>> campos,
                   const QString& sello = kVersion) {
    // Columns in `campos` count from 1, while `replace` counts from 0, hence 333 for column 334.
    // The stamp goes in last and replaces as many characters as it has, so the line keeps its
    // record length. An empty list still gives a full record of blanks with a stamp.
    QString l = enColumnas(campos, formatos::ficheroSocios().recordLength());
    l.replace(333, sello.size(), sello);
    return l;
}
const QString kCaptionSocios = formatos::ficheroSocios().captionLine();

// The member stored beforehand is what makes the count useful: it stays at 1 after every refusal,
// so the importer has neither added a record nor cleared the table before finding the file
// unusable.
TEST_F(ImportarCenso, AMemberFileOfAnotherStampOrWithoutMembersStoresNothing) {
    socio(u"77"_s, u"0001"_s);
    const struct {
        QStringList lineas;
        QString rechazo;
    } casos[] = {
        {{kCaptionSocios, lineaSocio({{1, u"10"_s}}, u"3.1.8"_s)}, u"La Version es distinta"_s},
        // A tandem line holds no stamp where a member's record has it.
        {{kCaptionSocios, QString(110, u'x')}, u"La Version es distinta"_s},
        {{kCaptionSocios}, u"El Archivo de Importacion esta Vacio"_s},
        {{}, u"El Archivo de Importacion esta Vacio"_s},
    };
    for (const auto& c : casos) {
        const ResultadoCenso r = importarSocios(pal(), fichero(u"SOCIOS24T.TIR"_s, c.lineas), o);
        EXPECT_TRUE(r.rechazo.contains(c.rechazo)) << r.rechazo.toStdString();
        EXPECT_EQ(cuantos(u"socios"_s), 1);
    }
    // This path was never written. The failure comes back as a refusal that names the file, in the
    // same field as a wrong stamp.
    const ResultadoCenso r = importarSocios(pal(), datos() + u"NOESTA.TIR"_s, o);
    EXPECT_TRUE(r.rechazo.contains(u"NOESTA.TIR"_s)) << r.rechazo.toStdString();
}

TEST_F(ImportarCenso, AMemberIsAddedWithItsSecondLicenceAndMarksOrChangedKeepingThem) {
    // The values are chosen to show what is converted on the way in: " 99 " is stored as "99",
    // "vertic", "ana" and "reg-1" turn into capitals, and both "4312345.67" and "512345,5" read as
    // decimals, whether with point or comma.
    const QString linea10 = lineaSocio({{1, u"10"_s},
                                        {11, u"GARCIA ANA"_s},
                                        {41, u"0002"_s},
                                        {145, u"4312345.67"_s},
                                        {155, u"512345,5"_s},
                                        {165, u"30"_s},
                                        {306, u"vertic"_s},
                                        {350, u" 99 "_s},
                                        {360, u"ana"_s},
                                        {410, u"S"_s},
                                        {411, u"N"_s},
                                        {432, u"reg-1"_s}});
    // An empty season takes its first member as every other one.
    ResultadoCenso r =
        importarSocios(pal(), fichero(u"SOCIOS24T.TIR"_s, {kCaptionSocios, linea10}), o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    // `grabados` counts the records the import wrote, added or changed; here it is the single
    // member of the file.
    EXPECT_EQ(r.grabados, 1);
    EXPECT_EQ(de(u"10"_s, u"snombre"_s).trimmed(), u"GARCIA ANA"_s);
    EXPECT_EQ(de(u"10"_s, u"liccon2"_s), u"99"_s);
    EXPECT_EQ(de(u"10"_s, u"correo"_s), u"S"_s);
    EXPECT_EQ(de(u"10"_s, u"cosms"_s), u"N"_s);
    EXPECT_EQ(de(u"10"_s, u"reloj"_s), u"VERTIC"_s);
    EXPECT_EQ(de(u"10"_s, u"nombre"_s), u"ANA"_s);
    EXPECT_EQ(de(u"10"_s, u"registro"_s), u"REG-1"_s);
    EXPECT_DOUBLE_EQ(de(u"10"_s, u"sordenada"_s).toDouble(), 4312345.67);
    EXPECT_DOUBLE_EQ(de(u"10"_s, u"sabcisa"_s).toDouble(), 512345.5);
    EXPECT_EQ(de(u"10"_s, u"sordenadl"_s).toDouble(), 0);

    // Changed from a line of blanks: every field but those an added member
    // alone takes; a blank coordinate keeps the stored one.
    pal().execute(u"update socios set sordenadl = 5"_s);
    // The line holds only the licence and the stamp, so each stored field that survives does so by
    // a rule of the importer. The name, club and clock are overwritten with blanks.
    r = importarSocios(
        pal(), fichero(u"SOCIOS24T.TIR"_s, {kCaptionSocios, lineaSocio({{1, u"10"_s}})}), o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    // Still one member: the second file found the stored licence and changed its row.
    EXPECT_EQ(cuantos(u"socios"_s), 1);
    EXPECT_EQ(de(u"10"_s, u"snombre"_s).trimmed(), QString());
    EXPECT_EQ(de(u"10"_s, u"sclub"_s).trimmed(), QString());
    EXPECT_EQ(de(u"10"_s, u"reloj"_s), QString());
    // The second licence and the two marks are taken when a member is added. A later file leaves
    // them alone, so blanks here do not erase "99", "S" and "N".
    EXPECT_EQ(de(u"10"_s, u"liccon2"_s), u"99"_s);
    EXPECT_EQ(de(u"10"_s, u"correo"_s), u"S"_s);
    EXPECT_EQ(de(u"10"_s, u"cosms"_s), u"N"_s);
    // The two coordinates part ways on a change. `sordenada` keeps 4312345.67 because its column
    // is blank, while `sordenadl`, set to 5 just above, goes back to 0.
    EXPECT_DOUBLE_EQ(de(u"10"_s, u"sordenada"_s).toDouble(), 4312345.67);
    EXPECT_EQ(de(u"10"_s, u"sordenadl"_s).toDouble(), 0);

    // Without the Mega clock an added member's marks are empty.
    o.mega = false;
    // Replacing the first two characters turns licence 10 into 11 and leaves the rest of the line
    // as it was. The line still carries "S" and "N", so the empty marks come from the option and
    // not from the file. The second licence does not depend on it.
    r = importarSocios(
        pal(),
        fichero(u"SOCIOS24T.TIR"_s, {kCaptionSocios, QString(linea10).replace(0, 2, u"11"_s)}), o);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(de(u"11"_s, u"correo"_s), QString());
    EXPECT_EQ(de(u"11"_s, u"cosms"_s), QString());
    EXPECT_EQ(de(u"11"_s, u"liccon2"_s), u"99"_s);
}

// A member file a club's editor saved, each member line in the encoding it
// was written in: every member's name is stored as written and every column
// after it where it stands, the CP1252 names whose accents happen to form
// UTF-8 ("É" and a no-break blank would read "ɠ", "Ñ" and "º" "Ѻ") as much
// as the UTF-8 ones with letters CP1252 lacks.
TEST_F(ImportarCenso, EachMemberLineIsReadInTheEncodingItWasWrittenIn) {
    // The encoding the whole file of a case is written in, caption included. The importer is not
    // told which one it is.
    enum Codigo { Cp1252, Utf8 };
    // A wrong guess does more than spoil a name. Two CP1252 bytes read as one UTF-8 character
    // shorten the line by one, and each later column moves left: the club at 41 would start at
    // "002" instead of "0002". That is why club and clock are checked along with the name.
    const struct {
        const char* caso;
        Codigo codigo;
        QStringList nombres;
    } casos[] = {
        {"one line utf-8 by accident", Cp1252, {u"JOSÉ\u00a0PEREZ"_s}},
        // The caption's "Nº" is the other CP1252 line.
        {"two lines utf-8 by accident beside two cp1252 ones",
         Cp1252,
         {u"JOSÉ\u00a0PEREZ"_s, u"MUÑOZ LOPEZ"_s, u"PEÑºA GIL"_s}},
        // "JOSɅ PEREZ" would be a name of capitals: the record's length tells.
        {"a line as long as its record in cp1252", Cp1252, {u"JOSÉ… PEREZ"_s}},
        {"utf-8 with letters cp1252 lacks",
         Utf8,
         {u"ȘTEFAN POPESCU"_s, u"ŁUKASZ NOWAK"_s, u"MUÑOZ LOPEZ"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Licences start again at 10 in each case, so rows left by the case before would be
        // changed instead of added.
        pal().execute(u"delete from socios"_s);
        // Encodes the finished line, after its columns were laid out in characters. In UTF-8 the
        // record is then longer in bytes than in characters, and columns have to be counted after
        // decoding.
        const auto bytes = [&](const QString& l) {
            return c.codigo == Utf8 ? l.toUtf8() : text::encodeCp1252(l);
        };
        QByteArray contenido = bytes(kCaptionSocios) + "\r\n";
        for (qsizetype i = 0; i < c.nombres.size(); ++i)
            contenido += bytes(lineaSocio({{1, QString::number(10 + i)},
                                           {11, c.nombres[i]},
                                           {41, u"0002"_s},
                                           {306, u"TIPES"_s}})) +
                         "\r\n";
        // The file is written as raw bytes here, without `fichero()`, so the name in the options
        // has to be set by hand.
        o.nombre = u"SOCIOS24T.TIR"_s;
        QFile f(datos() + o.nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        // Closing flushes the buffered bytes to disk; the importer opens the file by its path and
        // would otherwise find it short.
        f.close();
        const ResultadoCenso r = importarSocios(pal(), f.fileName(), o);
        EXPECT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.grabados, c.nombres.size());
        for (qsizetype i = 0; i < c.nombres.size(); ++i) {
            const QString licencia = QString::number(10 + i);
            // The name is trimmed before comparing, but club and clock are compared as they are,
            // so a shift of a single column shows up in them.
            EXPECT_EQ(de(licencia, u"snombre"_s).trimmed(), c.nombres[i]);
            EXPECT_EQ(de(licencia, u"sclub"_s), u"0002"_s);
            EXPECT_EQ(de(licencia, u"reloj"_s), u"TIPES"_s);
        }
    }
}

// With `letra` on, the key is the letter at 418 in capitals followed by the regional licence at
// 286: "k" and "1234" give "K1234", and a blank letter gives "1234" alone. With it off, the
// licence at column 1 is the key, trimmed from "  L-77" to "L-77", and the letter in the file is
// ignored.
TEST_F(ImportarCenso, TheKeyIsTheLicenceOrAVenuesLetterAndRegionalLicence) {
    const struct {
        bool letra;
        QString letraFichero, clave;
    } casos[] = {
        {true, u"k"_s, u"K1234"_s},
        {true, u" "_s, u"1234"_s},
        {false, u"K"_s, u"L-77"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave.toStdString());
        pal().execute(u"delete from socios"_s);
        o.letra = c.letra;
        const ResultadoCenso r = importarSocios(
            pal(),
            fichero(u"SOCIOS24T.TIR"_s,
                    {kCaptionSocios,
                     lineaSocio({{1, u"  L-77"_s}, {286, u"1234"_s}, {418, c.letraFichero}})}),
            o);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        // The condition matches any row because the key is the very thing under test. It gives a
        // definite answer since the table was emptied and the file holds one member.
        EXPECT_EQ(valor(u"socios"_s, u"slicencia"_s, u"1 = 1"_s), c.clave);
    }
}

// The year comes from the file's name: `confano` stays at 2024 in both passes, yet SOCIOS13T gives
// no group and SOCIOS14T gives "5". The earlier file also clears the "9" member 10 had. Licence 20
// appears twice and the later line wins, so its name ends as "DOS".
TEST_F(ImportarCenso, GroupsComeFromFilesOfTheSeasonsAfter2013AndAKeyTwiceIsOneMember) {
    socio(u"10"_s, u"0001"_s, {{u"grupon"_s, u"9"_s}});
    // The second pass runs over the rows the first one left, so it changes both members. The count
    // of 2 holds for adding and for changing.
    for (const auto& [nombre, grupo] :
         {std::pair{u"SOCIOS13T.TIR"_s, QString()}, {u"SOCIOS14T.TIR"_s, u"5"_s}}) {
        SCOPED_TRACE(nombre.toStdString());
        const ResultadoCenso r = importarSocios(
            pal(),
            fichero(nombre,
                    {kCaptionSocios, lineaSocio({{1, u"10"_s}, {412, u"5"_s}}),
                     lineaSocio({{1, u"20"_s}, {412, u"5"_s}, {11, u"UNO"_s}}),
                     lineaSocio({{1, u"20"_s}, {412, u"5"_s}, {11, u"DOS"_s}}), lineaSocio({})}),
            o);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(de(u"10"_s, u"grupon"_s), grupo);
        EXPECT_EQ(de(u"20"_s, u"grupon"_s), grupo);
        EXPECT_EQ(de(u"20"_s, u"snombre"_s).trimmed(), u"DOS"_s);
        EXPECT_EQ(cuantos(u"socios"_s), 2);
        // The line without a licence is named and stores nothing.
        ASSERT_EQ(r.avisos.size(), 1);
        EXPECT_TRUE(r.avisos[0].contains(u"5"_s)) << r.avisos[0].toStdString();
    }
}

TEST_F(ImportarCenso, AValueItsColumnCannotTakeRefusesTheWholeFile) {
    const struct {
        QStringList lineas;
        QString campo;
    } casos[] = {
        {{kCaptionSocios, lineaSocio({{1, u"10"_s}}),
          lineaSocio({{1, u"11"_s}, {306, u"VERTICALISI"_s}})},
         u"reloj"_s},
        {{kCaptionSocios, lineaSocio({{1, u"10"_s}}), lineaSocio({{1, u"11"_s}, {145, u"12a"_s}})},
         u"sordenada"_s},
    };
    for (const auto& c : casos) {
        const ResultadoCenso r = importarSocios(pal(), fichero(u"SOCIOS24T.TIR"_s, c.lineas), o);
        EXPECT_TRUE(r.rechazo.contains(u"SOCIOS24T.TIR"_s)) << r.rechazo.toStdString();
        EXPECT_TRUE(r.rechazo.contains(u"3"_s)) << r.rechazo.toStdString();
        EXPECT_TRUE(r.rechazo.contains(c.campo, Qt::CaseInsensitive)) << r.rechazo.toStdString();
        EXPECT_EQ(cuantos(u"socios"_s), 0);
    }
}

// Ties the two sides of the format together: if exporter and importer disagreed on a column, a
// field would come back blank or cut.
TEST_F(ImportarCenso, TheMembersTheCensusExportWroteComeBack) {
    socio(u"1001"_s, u"0001"_s,
          {{u"snombre"_s, u"GARCIA PEREZ ANA"_s},
           {u"licreg"_s, u"R-1001"_s},
           {u"sordenada"_s, 4612345.5},
           {u"reloj"_s, u"TIPES"_s},
           {u"liccon2"_s, u"77"_s},
           {u"grupon"_s, u"3"_s}});
    exportar::PeticionFichero p;
    p.codigo = u"0001"_s;
    p.destino = datos();
    p.marcadas = {u"1001"_s};
    // The exporter gets the same version as the import options; otherwise the file would be
    // refused for its stamp when read back.
    const exportar::FicheroCenso x = exportar::exportarSocios(
        pal(),
        {.confano = u"2024"_s, .version = kVersion, .megaActivo = true, .regional = {u'.', u'/'}},
        p, false);
    // Path and lines are used only once the export is known to have succeeded.
    ASSERT_TRUE(x.rechazo.isEmpty());
    text::writeLines(x.ruta, x.lineas);
    // With the row gone the import has to add the member. This matters for the second licence,
    // which a change would leave untouched, so "77" coming back proves it was in the file.
    pal().execute(u"delete from socios"_s);
    // The "24" in this name is also what lets the group "3" through, since groups are taken by the
    // year in the name.
    o.nombre = u"SOCIOS240001.TIR"_s;
    const ResultadoCenso r = importarSocios(pal(), x.ruta, o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(de(u"1001"_s, u"snombre"_s).trimmed(), u"GARCIA PEREZ ANA"_s);
    EXPECT_EQ(de(u"1001"_s, u"licreg"_s).trimmed(), u"R-1001"_s);
    EXPECT_EQ(de(u"1001"_s, u"reloj"_s), u"TIPES"_s);
    EXPECT_EQ(de(u"1001"_s, u"liccon2"_s), u"77"_s);
    EXPECT_EQ(de(u"1001"_s, u"grupon"_s), u"3"_s);
    EXPECT_DOUBLE_EQ(de(u"1001"_s, u"sordenada"_s).toDouble(), 4612345.5);
}

// ---- The older member file, its coordinates and the tandem file

QString lineaAntigua(std::initializer_list<std::pair<int, QString>> campos,
                     const QString& sello = kVersion) {
    // The older record is 386 characters long and has its stamp at column 314, index 313, between
    // the sex at 306 and the birth date at 320. A line of this layout therefore has other text
    // where the newer one keeps its stamp.
    QString l = enColumnas(campos, 386);
    l.replace(313, sello.size(), sello);
    return l;
}

// Here `confano` decides and not the file's name, which stays the same in both passes. In 2011 an
// added member gets null for sex, second licence and birth date; from 2012 they are stored. First
// name and surname are taken in both seasons, in capitals.
TEST_F(ImportarCenso, TheOlderFileAddsBySeasonAndChangesTheStoredMember) {
    const QString linea123 = lineaAntigua({{1, u"123"_s},
                                           {6, u"NUEVO"_s},
                                           {140, u"4600000.5"_s},
                                           {306, u"Hombre"_s},
                                           {320, u"01/02/1970"_s},
                                           {330, u"55"_s},
                                           {335, u"luis"_s},
                                           {345, u"ruiz"_s}});
    for (const int ano : {2011, 2012}) {
        SCOPED_TRACE(ano);
        pal().execute(u"delete from socios"_s);
        // Put back in each pass with another sex than the file gives, so the change to "Hombre" is
        // seen both in 2011 and in 2012. Its line leaves the second licence blank, and the stored
        // "8" stays.
        socio(u"9"_s, u"0001"_s, {{u"sexo"_s, u"Mujer"_s}, {u"liccon2"_s, u"8"_s}});
        o.confano = ano;
        // The first line is free text here and is accepted, so this importer does not compare it
        // with a known caption.
        const ResultadoCenso r = importarSociosAntiguo(
            pal(),
            fichero(u"SOCIOS11T.TIR"_s,
                    {u"caption"_s, linea123, lineaAntigua({{1, u"9"_s}, {306, u"Hombre"_s}})}),
            o);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        // One member added and one changed: both count.
        EXPECT_EQ(r.grabados, 2);
        EXPECT_EQ(de(u"123"_s, u"sexo"_s), ano == 2011 ? u"(nulo)"_s : u"Hombre"_s);
        EXPECT_EQ(de(u"123"_s, u"liccon2"_s), ano == 2011 ? u"(nulo)"_s : u"55"_s);
        EXPECT_EQ(de(u"123"_s, u"fnac"_s), ano == 2011 ? u"(nulo)"_s : u"01/02/1970"_s);
        EXPECT_EQ(de(u"123"_s, u"nombre"_s), u"LUIS"_s);
        EXPECT_EQ(de(u"123"_s, u"apellidos"_s), u"RUIZ"_s);
        EXPECT_DOUBLE_EQ(de(u"123"_s, u"sordenada"_s).toDouble(), 4600000.5);
        // The stored member takes its sex whatever the season, keeps its licence.
        EXPECT_EQ(de(u"9"_s, u"sexo"_s), u"Hombre"_s);
        EXPECT_EQ(de(u"9"_s, u"liccon2"_s), u"8"_s);
    }
    // A record ending before the first name gives no names.
    const QString corta = lineaAntigua({{1, u"5"_s}, {335, u"JUAN"_s}, {345, u"SOLA"_s}}).left(334);
    // Cut at 334 characters, the line keeps its stamp at 314 to 318 and loses both names, which
    // start at 335 and 345. The record is accepted all the same.
    ASSERT_TRUE(importarSociosAntiguo(pal(), fichero(u"SOCIOS11T.TIR"_s, {u"c"_s, corta}), o).ok());
    // Empty text and not null, since a null would read as "(nulo)".
    EXPECT_EQ(de(u"5"_s, u"nombre"_s), QString());
    EXPECT_EQ(de(u"5"_s, u"apellidos"_s), QString());
    // Another stamp at 314.
    const ResultadoCenso r = importarSociosAntiguo(
        pal(), fichero(u"SOCIOS11T.TIR"_s, {u"c"_s, lineaAntigua({{1, u"1"_s}}, u"2.0.0"_s)}), o);
    // The refusal is this message and nothing more, so the comparison is exact.
    EXPECT_EQ(r.rechazo, QString::fromUtf16(kVersionDistinta));
}

// The older file has columns of its own: the preview shows and the import
// stores each field from where that layout puts it.
TEST_F(ImportarCenso, AnOlderMemberFileIsPreviewedAndStoredFromItsOwnColumns) {
    const QString linea = lineaAntigua({{1, u"123"_s},
                                        {6, u"NUEVO"_s},
                                        {36, u"0002"_s},
                                        {40, u"12345678Z"_s},
                                        {140, u"4600000.5"_s},
                                        {150, u"512345.25"_s},
                                        {160, u"30"_s},
                                        {253, u"456"_s},
                                        {258, u"T1"_s},
                                        {260, u"Adulto"_s},
                                        {276, u"R123"_s},
                                        {281, u"N123"_s},
                                        {306, u"Hombre"_s},
                                        {320, u"01/02/1970"_s}});
    const QString ruta = fichero(u"SOCIOS11T.TIR"_s, {u"caption"_s, linea});
    // The preview takes no database and no options. It has to recognise the older layout from the
    // file itself, and `antigua` reports that it did.
    const Vista v = verSocios(ruta, kVersion);
    EXPECT_TRUE(v.antigua);
    EXPECT_TRUE(v.grabar);
    EXPECT_TRUE(v.avisos.isEmpty()) << v.avisos.join(u'|').toStdString();
    // The preview shortens some values the import stores whole: "Hombre" is shown as "H" and
    // "Adulto" as "A". The coordinates are shown as the file has them, ten characters wide, so
    // "4600000.5" keeps a trailing blank. The first column numbers the records from 1 and leaves
    // out the caption.
    ASSERT_EQ(v.filas.size(), 1);
    // Number, licence, regional and national licences, name, club, identity
    // document, birth date, sex, category, northing, easting, zone, tandem
    // mark and tandem licence.
    EXPECT_EQ(v.filas[0].columnas,
              (QStringList{u"1"_s, u"123"_s, u"R123"_s, u"N123"_s, u"NUEVO"_s, u"0002"_s,
                           u"12345678Z"_s, u"01/02/1970"_s, u"H"_s, u"A"_s, u"4600000.5 "_s,
                           u"512345.25 "_s, u"30"_s, u"T1"_s, u"456"_s}));

    // The season is still 2024, past the limit of the older file, so sex and birth date are stored
    // for this added member.
    ASSERT_TRUE(importarSociosAntiguo(pal(), ruta, o).ok());
    const std::pair<const char16_t*, const char16_t*> guardado[] = {
        {u"snombre", u"NUEVO"},     {u"sclub", u"0002"},      {u"sdni", u"12345678Z"},
        {u"shuso", u"30"},          {u"slitanden", u"456"},   {u"standen", u"T1"},
        {u"scategoria", u"Adulto"}, {u"licreg", u"R123"},     {u"licnac", u"N123"},
        {u"sexo", u"Hombre"},       {u"fnac", u"01/02/1970"},
    };
    // Inside this loop `valor` is the expected text of the pair and hides the fixture's method of
    // that name; the column is read through `de()`.
    for (const auto& [campo, valor] : guardado)
        EXPECT_EQ(de(u"123"_s, QString::fromUtf16(campo)).trimmed(), QString::fromUtf16(valor))
            << QString::fromUtf16(campo).toStdString();
    // Coordinates are compared as numbers, apart from the table above, so the way a stored number
    // is turned into text does not matter.
    EXPECT_DOUBLE_EQ(de(u"123"_s, u"sordenada"_s).toDouble(), 4600000.5);
    EXPECT_DOUBLE_EQ(de(u"123"_s, u"sabcisa"_s).toDouble(), 512345.25);
}

// Both importers only update. Their files also carry a name that differs from the stored one, and
// the tandem file another club, to show that these columns are passed over.
TEST_F(ImportarCenso, CoordinatesAndTandemPairsChangeOnlyTheirFieldsOfStoredMembers) {
    socio(u"123"_s, u"0001"_s,
          {{u"snombre"_s, u"PEPE"_s}, {u"sordenadl"_s, 7.0}, {u"liccon2"_s, u"1"_s}});
    // "123  " in the file finds "123"; an unknown licence changes nothing.
    const QString viejo = lineaAntigua({{1, u"123  "_s},
                                        {6, u"OTRO"_s},
                                        {140, u"4600000.5"_s},
                                        {150, u"500000"_s},
                                        {160, u"31"_s},
                                        {268, u"R-9"_s}});
    ResultadoCenso r = importarCoordenadasSocios(
        pal(), fichero(u"SOCIOS13T.TIR"_s, {u"c"_s, viejo, lineaAntigua({{1, u"999"_s}})}), o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    // The file has two members and one is counted: licence 999 is not stored, and it is neither
    // added nor a reason to refuse the file.
    EXPECT_EQ(r.grabados, 1);
    EXPECT_EQ(cuantos(u"socios"_s), 1);
    EXPECT_EQ(de(u"123"_s, u"snombre"_s), u"PEPE"_s);
    EXPECT_DOUBLE_EQ(de(u"123"_s, u"sordenada"_s).toDouble(), 4600000.5);
    EXPECT_DOUBLE_EQ(de(u"123"_s, u"sabcisa"_s).toDouble(), 500000);
    EXPECT_EQ(de(u"123"_s, u"shuso"_s), u"31"_s);
    EXPECT_EQ(de(u"123"_s, u"snreloj"_s).trimmed(), u"R-9"_s);
    // The member import sets this field to 0 on a change; the coordinates import leaves the stored
    // 7.
    EXPECT_DOUBLE_EQ(de(u"123"_s, u"sordenadl"_s).toDouble(), 7);

    const QString caption = formatos::ficheroTanden().captionLine();
    // Builds a tandem record of 110 characters with its stamp at column 92. The stamp is a
    // parameter so that the refusal can be tested with the same line.
    const auto tanden = [](const QString& lic, const QString& sello = kVersion) {
        return enColumnas({{1, lic},
                           {16, u"OTRO NOMBRE"_s},
                           {46, u"0002"_s},
                           {50, u"Si"_s},
                           {52, u"PAREJA"_s},
                           {82, u"456"_s},
                           {87, u"77"_s},
                           {92, sello}},
                          110);
    };
    r = importarTanden(
        pal(), fichero(u"Tanden24T.TIR"_s, {caption, tanden(u"123  "_s), tanden(u"888"_s)}), o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabados, 1);
    EXPECT_EQ(cuantos(u"socios"_s), 1);
    EXPECT_EQ(de(u"123"_s, u"snombre"_s), u"PEPE"_s);
    EXPECT_EQ(de(u"123"_s, u"sclub"_s), u"0001"_s);
    EXPECT_EQ(de(u"123"_s, u"standen"_s), u"Si"_s);
    EXPECT_EQ(de(u"123"_s, u"snotanden"_s).trimmed(), u"PAREJA"_s);
    EXPECT_EQ(de(u"123"_s, u"slitanden"_s).trimmed(), u"456"_s);
    // This file does replace a stored second licence, "1" by "77", which the member file leaves
    // alone once the member exists.
    EXPECT_EQ(de(u"123"_s, u"liccon2"_s).trimmed(), u"77"_s);
    r = importarTanden(pal(), fichero(u"Tanden24T.TIR"_s, {caption, tanden(u"123"_s, u"9.9.9"_s)}),
                       o);
    EXPECT_EQ(r.rechazo, QString::fromUtf16(kVersionDistinta));

    // An empty season gets nobody from either.
    pal().execute(u"delete from socios"_s);
    // Finding nobody to update is a success that writes nothing, not a refusal.
    EXPECT_TRUE(
        importarCoordenadasSocios(pal(), fichero(u"SOCIOS13T.TIR"_s, {u"c"_s, viejo}), o).ok());
    EXPECT_TRUE(
        importarTanden(pal(), fichero(u"Tanden24T.TIR"_s, {caption, tanden(u"123"_s)}), o).ok());
    EXPECT_EQ(cuantos(u"socios"_s), 0);
}

// ---- The club file

QString lineaClub(std::initializer_list<std::pair<int, QString>> campos, int largo = 435) {
    // Club records get no stamp, and the import takes them without one. `largo` allows records
    // shorter than the full 435 columns, for lines that end early.
    return enColumnas(campos, largo);
}
const QString kCaptionClub = formatos::ficheroClubes().captionLine();

// Clubs already stored are not changed: 0001 keeps "Los Arcos" although the file calls it
// "CAMBIADO". Of the two lines for 0010 the first one counts, the reverse of what the member file
// does with a repeated licence.
TEST_F(ImportarCenso, TheClubFileAddsTheClubsTheSeasonLacks) {
    for (const int ano : {2020, 2021}) {
        SCOPED_TRACE(ano);
        // Takes away the clubs the previous season's pass added and keeps the fixture's two, so
        // both passes start alike.
        pal().execute(u"delete from club where ccodigo not in ('0001', '0002')"_s);
        o.confano = ano;
        const ResultadoCenso r = importarClubes(
            pal(),
            fichero(u"AClubT.Tir"_s,
                    {kCaptionClub, lineaClub({{1, u"0001"_s}, {5, u"CAMBIADO"_s}}),
                     lineaClub({{1, u"0010"_s},
                                {5, u" DIEZ "_s},
                                {55, u"07"_s},
                                {387, u"4600000.5"_s},
                                {397, u"500000"_s},
                                {407, u"31"_s},
                                {409, u"Colombodromo"_s},
                                {421, u" R-15"_s}}),
                     lineaClub({{1, u"0010"_s}, {5, u"OTRO"_s}}), lineaClub({{1, u"0011"_s}}),
                     lineaClub({{1, u"0012"_s}}), lineaClub({{5, u"SIN CODIGO"_s}})}),
            o);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        // Clubs 0010, 0011 and 0012. The stored 0001, the second 0010 and the line without a code
        // add nothing.
        EXPECT_EQ(r.grabados, 3);
        EXPECT_EQ(valor(u"club"_s, u"cnombre"_s, u"ccodigo = '0001'"_s), u"Los Arcos"_s);
        EXPECT_EQ(valor(u"club"_s, u"cnombre"_s, u"ccodigo = '0010'"_s), u"DIEZ"_s);
        EXPECT_EQ(valor(u"club"_s, u"ccodfed"_s, u"ccodigo = '0010'"_s), u"07"_s);
        EXPECT_EQ(valor(u"club"_s, u"ntipo"_s, u"ccodigo = '0010'"_s), u"Colombodromo"_s);
        EXPECT_DOUBLE_EQ(valor(u"club"_s, u"cordenada"_s, u"ccodigo = '0010'"_s).toDouble(),
                         4600000.5);
        // The register is null up to 2020 and stored from 2021. It is kept at its full width of
        // 15, columns 421 to 435, with the leading blank: " R-15" is followed by ten blanks. The
        // name, on the other hand, is trimmed.
        EXPECT_EQ(valor(u"club"_s, u"cregistro"_s, u"ccodigo = '0010'"_s),
                  ano == 2020 ? u"(nulo)"_s : u" R-15"_s.leftJustified(15));
        // Blank coordinates: 0, 0 and no zone.
        for (const auto& [codigo, huso] :
             {std::pair{u"0011"_s, QString()}, {u"0012"_s, QString()}}) {
            const QString w = u"ccodigo = '"_s + codigo + u"'"_s;
            EXPECT_EQ(valor(u"club"_s, u"cordenada"_s, w).toDouble(), 0);
            EXPECT_EQ(valor(u"club"_s, u"abcisa"_s, w).toDouble(), 0);
            EXPECT_EQ(valor(u"club"_s, u"huso"_s, w), huso);
        }
    }
}

// A club line that ends before its coordinates gives them 0, one that ends
// before its zone gives "30"; a line that reaches them keeps what it holds
// (blanks: 0 and no zone); the short lines are counted.
TEST_F(ImportarCenso, AClubLineThatEndsEarlyTakesTheFormatsValues) {
    // The lengths sit right at the edges. 386 stops one column before the northing at 387, 406
    // stops one before the zone at 407, and 407 reaches the zone with a single character, which is
    // enough to store "3" instead of the default "30".
    const struct {
        const char* que;
        QString linea;
        double cordenada;
        QString huso;
    } casos[] = {
        {"ends before the coordinates", lineaClub({{1, u"0020"_s}}, 386), 0, u"30"_s},
        {"ends before the zone", lineaClub({{1, u"0020"_s}, {387, u"4600000"_s}}, 406), 4600000,
         u"30"_s},
        {"ends at the zone", lineaClub({{1, u"0020"_s}, {407, u"3"_s}}, 407), 0, u"3"_s},
        {"blanks", lineaClub({{1, u"0020"_s}}), 0, QString()},
        {"values", lineaClub({{1, u"0020"_s}, {387, u"4600000"_s}, {407, u"31"_s}}), 4600000,
         u"31"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // A stored club would be left as it is, so each case needs its row removed first.
        pal().execute(u"delete from club where ccodigo = '0020'"_s);
        const ResultadoCenso r =
            importarClubes(pal(), fichero(u"AClubT.Tir"_s, {kCaptionClub, c.linea}), o);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        // A line is short when it has fewer than 435 characters, so the one that just reaches its
        // zone is counted too, though it needs no default.
        EXPECT_EQ(r.cortas, c.linea.size() < 435 ? 1 : 0);
        const QString w = u"ccodigo = '0020'"_s;
        EXPECT_DOUBLE_EQ(valor(u"club"_s, u"cordenada"_s, w).toDouble(), c.cordenada);
        EXPECT_EQ(valor(u"club"_s, u"abcisa"_s, w).toDouble(), 0);
        EXPECT_EQ(valor(u"club"_s, u"huso"_s, w), c.huso);
    }
}

TEST_F(ImportarCenso, AClubFileWithoutFedOrWithAValueItCannotStoreAddsNothing) {
    const struct {
        QStringList lineas;
        QStringList dice;
    } casos[] = {
        {{QString(kCaptionClub).replace(54, 3, u"FED"_s), lineaClub({{1, u"0010"_s}})},
         {u"no es un fichero de clubes"_s}},
        {{kCaptionClub, lineaClub({{1, u"0010"_s}}), lineaClub({{1, u"0011"_s}, {387, u"12a"_s}})},
         {u"l\u00ednea 3"_s, u"cordenada"_s}},
        {{kCaptionClub, lineaClub({{1, u"0010"_s}}), lineaClub({{1, u"0011"_s}, {55, u"012"_s}})},
         {u"l\u00ednea 3"_s, u"ccodfed"_s}},
    };
    for (const auto& c : casos) {
        const ResultadoCenso r = importarClubes(pal(), fichero(u"AClubT.Tir"_s, c.lineas), o);
        for (const QString& d : c.dice)
            EXPECT_TRUE(r.rechazo.contains(d, Qt::CaseInsensitive)) << r.rechazo.toStdString();
        EXPECT_TRUE(r.rechazo.contains(u"AClubT.Tir"_s)) << r.rechazo.toStdString();
        // The two clubs of the fixture and nothing else.
        EXPECT_EQ(cuantos(u"club"_s), 2);
    }
}

// Only club 0030 is deleted between export and import. The others are still stored, so the import
// passes over them and counts 1.
TEST_F(ImportarCenso, TheClubsTheClubExportWroteComeBack) {
    insertar(u"club"_s, {{u"ccodigo"_s, u"0030"_s},
                         {u"cnombre"_s, u"Treinta"_s},
                         {u"ccodfed"_s, u"09"_s},
                         {u"cordenada"_s, 4512345.25},
                         {u"huso"_s, u"29"_s},
                         {u"cregistro"_s, u"R-30"_s}});
    const exportar::FicheroCenso x = exportar::exportarClubes(
        pal(), {.confano = u"2024"_s, .version = {}, .megaActivo = false, .regional = {u'.', u'/'}},
        {.codigo = u"T"_s, .destino = datos(), .rfce = false});
    ASSERT_TRUE(x.rechazo.isEmpty());
    text::writeLines(x.ruta, x.lineas);
    pal().execute(u"delete from club where ccodigo = '0030'"_s);
    const ResultadoCenso r = importarClubes(pal(), x.ruta, o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabados, 1);
    const QString w = u"ccodigo = '0030'"_s;
    EXPECT_EQ(valor(u"club"_s, u"cnombre"_s, w), u"Treinta"_s);
    EXPECT_EQ(valor(u"club"_s, u"ccodfed"_s, w), u"09"_s);
    EXPECT_DOUBLE_EQ(valor(u"club"_s, u"cordenada"_s, w).toDouble(), 4512345.25);
    EXPECT_EQ(valor(u"club"_s, u"huso"_s, w), u"29"_s);
    // Trimmed because the register is stored padded to its column width.
    EXPECT_EQ(valor(u"club"_s, u"cregistro"_s, w).trimmed(), u"R-30"_s);
}

// ---- The pigeon census

QString lineaPaloma(std::initializer_list<std::pair<int, QString>> campos,
                    const QString& sello = kVersion) {
    // The pigeon record has 176 characters and its stamp at column 128, index 127. A shorter stamp
    // leaves blanks after it, as a file of a shorter version would have.
    QString l = enColumnas(campos, 176);
    l.replace(127, sello.size(), sello);
    return l;
}
const QString kCaptionPalomas = formatos::ficheroPalomas().captionLine();

TEST_F(ImportarCenso, NewRingsAreImportedOnceWithTheirMembersClub) {
    socio(u"1001"_s, u"0002"_s, {{u"snombre"_s, u"GARCIA ANA"_s}});
    paloma(u"24-0000001"_s, u"1001"_s, u"0002"_s, {{u"pcolor"_s, u"Rojo"_s}});
    QStringList l{kCaptionPalomas};
    // 100 records, 40 of them new: the first ring stored, the rest twice.
    for (int i = 0; i < 100; ++i) {
        // Indexes 0 to 59 give the ring already stored and 60 to 99 give 24-0000060 to 24-0000099,
        // one record each.
        const QString anilla = i < 60 ? u"24-0000001"_s : u"24-%1"_s.arg(i, 7, 10, QChar(u'0'));
        l << lineaPaloma({{1, anilla}, {13, u"1001"_s}, {63, u"Azul"_s}, {110, u"sp"_s}});
    }
    const ResultadoCenso r = importarPalomas(pal(), fichero(u"PALOMAS24T.TIR"_s, l), o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    // Only added pigeons count. The 60 records of the stored ring are skipped without a change,
    // which leaves 41 rows: the one there was and 40 more.
    EXPECT_EQ(r.grabados, 40);
    EXPECT_EQ(palomasImportadas(r.grabados), u"40 Palomas Importadas"_s);
    // The result also hands back the stamp that was read from the file.
    EXPECT_EQ(r.sello, kVersion);
    EXPECT_EQ(cuantos(u"paloma"_s), 41);
    // The stored ring with its zeros is the file's first; a new ring takes
    // the form the race rows give it.
    EXPECT_EQ(valor(u"paloma"_s, u"pcolor"_s, u"panilla = '24-0000001'"_s), u"Rojo"_s);
    // Ring 24-0000099 is stored as "24-99". Its line has no club, so "0002" comes from member
    // 1001; the country "sp" becomes "ESP", and the missing birth date is stored as the empty date
    // mask.
    EXPECT_EQ(valor(u"paloma"_s, u"pclub"_s, u"panilla = '24-99'"_s), u"0002"_s);
    EXPECT_EQ(valor(u"paloma"_s, u"pais"_s, u"panilla = '24-99'"_s), u"ESP"_s);
    EXPECT_EQ(valor(u"paloma"_s, u"pfechanac"_s, u"panilla = '24-99'"_s), u"__/__/__"_s);

    // "3.1" is the beginning of the expected "3.1.7" and is still refused, so the whole stamp has
    // to match. The ring "X" could not be read either, but the answer is about the stamp, which
    // shows that it is checked first.
    const ResultadoCenso otro = importarPalomas(
        pal(),
        fichero(u"PALOMAS24T.TIR"_s, {kCaptionPalomas, lineaPaloma({{1, u"X"_s}}, u"3.1"_s)}), o);
    EXPECT_EQ(otro.rechazo, QString::fromUtf16(kVersionDistinta));
}

// A ring written with blanks is the stored pigeon, whichever of the two
// holds the blanks; a ring the rule would cut refuses the file at its line.
TEST_F(ImportarCenso, ARingWithBlanksIsOnePigeonAndOneThatDoesNotReadRefusesTheFile) {
    socio(u"1001"_s, u"0002"_s);
    paloma(u"22-22"_s, u"1001"_s, u"0002"_s);
    paloma(u"22 30"_s, u"1001"_s, u"0002"_s);
    const auto linea = [](const QString& anilla) {
        return lineaPaloma({{1, anilla}, {13, u"1001"_s}});
    };
    // Four lines and one new pigeon. "22 22" is the stored "22-22", "22-30" is the stored "22 30",
    // and "22- 17" and " 22-17" are the same new ring, stored as "22-17".
    ResultadoCenso r = importarPalomas(
        pal(),
        fichero(u"PALOMAS24T.TIR"_s, {kCaptionPalomas, linea(u"22 22"_s), linea(u"22- 17"_s),
                                      linea(u"22-30"_s), linea(u" 22-17"_s)}),
        o);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabados, 1);
    EXPECT_EQ(cuantos(u"paloma"_s), 3);
    EXPECT_EQ(valor(u"paloma"_s, u"psocio"_s, u"panilla = '22-17'"_s), u"1001"_s);
    r = importarPalomas(
        pal(),
        fichero(u"PALOMAS24T.TIR"_s, {kCaptionPalomas, linea(u"22-40"_s), linea(u"22 - 27"_s)}), o);
    EXPECT_TRUE(r.rechazo.endsWith(u"l\u00ednea 3, campo panilla: la anilla \"22 - 27\" no se "
                                   u"lee entera como a\u00f1o, separador y n\u00famero"_s))
        << r.rechazo.toStdString();
    EXPECT_EQ(cuantos(u"paloma"_s), 3);
}

TEST_F(ImportarCenso, APigeonsCountryLettersNameAndMissingLicence) {
    socio(u"1001"_s, u"0001"_s, {{u"snombre"_s, u"GARCIA ANA"_s}});
    const struct {
        // The first five texts go into the line, `conLetra` goes into the options and the last
        // five are the columns expected afterwards.
        QString anilla, licencia, pais, nombre, letra;
        bool conLetra;
        QString psocio, psocio2, ppais, pclub, psnombre;
    } casos[] = {
        {u"24-1"_s,
         u"1001"_s,
         u"Es"_s,
         u"GARCIA ANA"_s,
         {},
         false,
         u"1001"_s,
         {},
         u"ESP"_s,
         u"0001"_s,
         {}},
        {u"24-2"_s,
         u"1001"_s,
         u" ES"_s,
         u"VELOZ"_s,
         {},
         false,
         u"1001"_s,
         {},
         u"ESP"_s,
         u"0001"_s,
         u"VELOZ"_s},
        {u"24-3"_s, u"7777"_s, u"E"_s, {}, {}, false, u"7777"_s, {}, u"E"_s, {}, {}},
        {u"24-4"_s,
         u"1001"_s,
         u"PT"_s,
         {},
         u"K"_s,
         true,
         u"K1234"_s,
         u"K56"_s,
         u"PT"_s,
         u"0001"_s,
         {}},
        {u"24-5"_s, u"1001"_s, u"pt"_s, {}, {}, true, u"1234"_s, u"56"_s, u"PT"_s, u"0001"_s, {}},
    };
    // What the cases cover: "Es" and " ES" give "ESP", while "E" stays as it is and "pt" only gets
    // capitals. A name equal to the owner's is dropped and "VELOZ" is kept. An unknown licence,
    // 7777, is stored without a club. Under the letter rule the member's key is built from the
    // letter and the regional licence.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.anilla.toStdString());
        o.letra = c.conLetra;
        const ResultadoCenso r = importarPalomas(
            pal(),
            fichero(u"PALOMAS24T.TIR"_s, {kCaptionPalomas, lineaPaloma({{1, c.anilla},
                                                                        {13, c.licencia},
                                                                        {23, c.nombre},
                                                                        {110, c.pais},
                                                                        {134, u"1234"_s},
                                                                        {154, u"56"_s},
                                                                        {174, c.letra}})}),
            o);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        const QString w = u"panilla = '"_s + c.anilla + u"'"_s;
        EXPECT_EQ(valor(u"paloma"_s, u"psocio"_s, w), c.psocio);
        // Without the letter rule the second member is the "56" of the line as it stands; with it,
        // the letter goes in front, so "K" gives "K56".
        EXPECT_EQ(valor(u"paloma"_s, u"psocio2"_s, w), c.conLetra ? c.psocio2 : u"56"_s);
        EXPECT_EQ(valor(u"paloma"_s, u"pais"_s, w), c.ppais);
        // Under the letter rule the pigeon's member is stored as "K1234", yet the club is still
        // the one of licence 1001: it is looked up by the licence in the line and not by the key
        // that is stored.
        EXPECT_EQ(valor(u"paloma"_s, u"pclub"_s, w), c.pclub);
        EXPECT_EQ(valor(u"paloma"_s, u"psnombre"_s, w), c.psnombre);
    }
    // An empty second member stays empty under the letter rule.
    o.letra = true;
    importarPalomas(
        pal(),
        fichero(u"PALOMAS24T.TIR"_s,
                {kCaptionPalomas, lineaPaloma({{1, u"24-6"_s}, {134, u"1"_s}, {174, u"K"_s}})}),
        o);
    // Putting the letter before a blank licence would give "K", a member who does not exist. The
    // comparison also proves that the pigeon was stored, since a missing row would read
    // "(ninguno)".
    EXPECT_EQ(valor(u"paloma"_s, u"psocio2"_s, u"panilla = '24-6'"_s), QString());
    // A new ring without a licence is named, not stored nor counted.
    o.letra = false;
    const ResultadoCenso r = importarPalomas(
        pal(), fichero(u"PALOMAS24T.TIR"_s, {kCaptionPalomas, lineaPaloma({{1, u"24-7"_s}})}), o);
    // The import still succeeds in part of its job: the record is left out and the notice names
    // its ring, so the user can find it.
    EXPECT_EQ(r.grabados, 0);
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].contains(u"24-7"_s));
    EXPECT_EQ(valor(u"paloma"_s, u"panilla"_s, u"panilla = '24-7'"_s), u"(ninguno)"_s);
}

TEST_F(ImportarCenso, ThePigeonsTheCensusExportWroteComeBackInEitherForm) {
    socio(u"1001"_s, u"0002"_s, {{u"snombre"_s, u"GARCIA ANA"_s}});
    paloma(u"24-0012345"_s, u"1001"_s, u"0002"_s,
           {{u"psexo"_s, u"Hembra"_s}, {u"pcolor"_s, u"Azul"_s}});
    const exportar::EntornoCenso e{
        .confano = u"2024"_s, .version = kVersion, .megaActivo = true, .regional = {u'.', u'/'}};
    // The second pass exports the pigeon the first one imported, so the CSV form starts from the
    // ring already stored as "24-12345" and not from the row inserted above.
    for (const bool csv : {false, true}) {
        SCOPED_TRACE(csv);
        exportar::PeticionFichero p;
        p.codigo = csv ? QString() : u"T"_s;
        p.destino = datos();
        const exportar::FicheroCenso x = exportar::exportarCensoPalomas(pal(), e, p, csv);
        ASSERT_TRUE(x.rechazo.isEmpty());
        text::writeLines(x.ruta, x.lineas);
        pal().execute(u"delete from paloma"_s);
        // The exporter chooses the file's name, so the options take it from the path. The same
        // importer then reads either form.
        o.nombre = QFileInfo(x.ruta).fileName();
        const ResultadoCenso r = importarPalomas(pal(), x.ruta, o);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.grabados, 1);
        // The zeros of 24-0012345 are gone after the import, so the row has to be looked up in its
        // shorter form.
        const QString w = u"panilla = '24-12345'"_s;
        EXPECT_EQ(valor(u"paloma"_s, u"psocio"_s, w), u"1001"_s);
        EXPECT_EQ(valor(u"paloma"_s, u"pclub"_s, w), u"0002"_s);
        EXPECT_EQ(valor(u"paloma"_s, u"psexo"_s, w), u"Hembra"_s);
        EXPECT_EQ(valor(u"paloma"_s, u"pcolor"_s, w), u"Azul"_s);
        // The owner's name written for a nameless pigeon is no name of it.
        EXPECT_EQ(valor(u"paloma"_s, u"psnombre"_s, w), QString());
    }
}

// A CSV line that lacks fields is named, by the preview and by the import,
// and the lines around it are listed and stored.
TEST_F(ImportarCenso, ACsvLineOfTooFewFieldsIsNamedAndTheOthersTaken) {
    socio(u"1001"_s, u"0002"_s);
    const QString r =
        fichero(u"CENSOS24T.csv"_s,
                {formatos::cabeceraDe(formatos::ClaseCenso::PalomasCsv),
                 u"24-0000777;ESP;1001;0002;M;Azul;GARCIA ANA;2024"_s, u"24-0000778;ESP;1001"_s,
                 u"24-0000779;ESP;1001;0002;H;Rojo;GARCIA ANA"_s, u"*****"_s});
    const Vista v = verPalomasCsv(r);
    ASSERT_EQ(v.filas.size(), 2);
    EXPECT_EQ(v.filas[1].columnas.value(2), u"24-0000779"_s);
    ASSERT_EQ(v.avisos.size(), 1);
    EXPECT_TRUE(v.avisos[0].contains(u"L\u00ednea 3: trae 3 de los 7 campos"_s))
        << v.avisos[0].toStdString();

    const ResultadoCenso g = importarPalomas(pal(), r, o);
    ASSERT_TRUE(g.ok()) << g.rechazo.toStdString();
    EXPECT_EQ(g.grabados, 2);
    ASSERT_EQ(g.avisos.size(), 1);
    EXPECT_TRUE(g.avisos[0].contains(u"L\u00ednea 3"_s)) << g.avisos[0].toStdString();
    // The "H" of the CSV is stored as the full word.
    EXPECT_EQ(valor(u"paloma"_s, u"psexo"_s, u"panilla = '24-779'"_s), u"Hembra"_s);
    EXPECT_EQ(valor(u"paloma"_s, u"panilla"_s, u"panilla = '24-778'"_s), u"(ninguno)"_s);
}

// A file of many faulty lines names the first hundred, by the preview and
// by the import's notice, and counts the rest in one closing line.
TEST_F(ImportarCenso, ManyFaultyLinesNameTheFirstHundredAndCountTheRest) {
    socio(u"1001"_s, u"0002"_s);
    QStringList l{formatos::cabeceraDe(formatos::ClaseCenso::PalomasCsv)};
    for (int i = 0; i < 1250; ++i)
        l << u"24-%1;ESP;1001"_s.arg(i, 7, 10, QChar(u'0'));
    l << u"24-0009999;ESP;1001;0002;H;Rojo;GARCIA ANA"_s << u"*****"_s;
    const QString r = fichero(u"CENSOS24T.csv"_s, l);

    const ResultadoCenso g = importarPalomas(pal(), r, o);
    ASSERT_TRUE(g.ok()) << g.rechazo.toStdString();
    EXPECT_EQ(g.grabados, 1);
    // The result keeps a notice for each faulty line; the limit of a hundred applies when they are
    // turned into text.
    EXPECT_EQ(g.avisos.size(), 1250);
    const QStringList aviso = importacion::textoAvisos(g.avisos).split(u'\n');
    ASSERT_EQ(aviso.size(), 102);
    EXPECT_EQ(aviso[1], u"L\u00ednea 2: trae 3 de los 7 campos, no se guarda"_s);
    EXPECT_EQ(aviso[100], u"L\u00ednea 101: trae 3 de los 7 campos, no se guarda"_s);
    EXPECT_EQ(aviso[101], u"... y 1.150 avisos m\u00e1s"_s);

    const Vista v = verPalomasCsv(r);
    // Unlike the import, the preview already joins its notices into a single text, so its list has
    // one entry however many lines fail.
    ASSERT_EQ(v.avisos.size(), 1);
    EXPECT_TRUE(v.avisos[0].endsWith(u"L\u00ednea 101: trae 3 de los 7 campos, no se guarda\n"
                                     u"... y 1.150 avisos m\u00e1s"_s))
        << v.avisos[0].right(200).toStdString();
}

TEST_F(ImportarCenso, ALargeCensusIsImportedWhole) {
    socio(u"1001"_s, u"0002"_s);
    QStringList l{kCaptionPalomas};
    // The rings run from 24-0000000 to 24-0039999. They stay different once their zeros are
    // dropped, so each one adds a pigeon, the number zero included.
    for (int i = 0; i < 40000; ++i)
        l << lineaPaloma({{1, u"24-%1"_s.arg(i, 7, 10, QChar(u'0'))}, {13, u"1001"_s}});
    QElapsedTimer t;
    // The lines are built before the clock starts, but the file is written inside the timed call.
    t.start();
    qsizetype llamadas = 0, ultimo = 0;
    // The progress callback is called once for each record, with the records done so far and a
    // total that leaves out the caption. The last call has to report 40000 of 40000, so a progress
    // bar fed by it reaches its end.
    const ResultadoCenso r = importarPalomas(pal(), fichero(u"PALOMAS24T.TIR"_s, l), o,
                                             [&](qsizetype hecho, qsizetype total) {
                                                 ++llamadas;
                                                 ultimo = hecho;
                                                 EXPECT_EQ(total, 40000);
                                             });
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabados, 40000);
    EXPECT_EQ(cuantos(u"paloma"_s), 40000);
    EXPECT_EQ(llamadas, 40000);
    EXPECT_EQ(ultimo, 40000);
    // A wide limit, 20 seconds for 40000 records, or half a millisecond each. It leaves room for
    // slow machines and fails if the work per record grows with the size of the table.
    EXPECT_LT(t.elapsed(), 20000);
}

} // namespace
