#include "tests/exchange/fedbatch/LotePrueba.h"

#include "exchange/formatos/FilasConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "platform/text/Cp1252.h"
#include "tests/support/Nombres.h"

#include <QDate>
#include <QFile>

#include <random>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace loteprueba;

namespace {

class LoteCenso : public Temporada {
protected:
    fedbatch::ResultadoLote socios(const QStringList& lineas) {
        return fedbatch::ImportarSociosCsv(
            pal(), o, escribe(u"SOCIOS25C001.csv"_s, QStringList{cabeceraSociosCsv()} + lineas));
    }
    fedbatch::ResultadoLote palomas(const QStringList& lineas) {
        return fedbatch::ImportarPalomasCsv(
            pal(), escribe(u"CENSOS25C001.csv"_s,
                           QStringList{kCabeceraPalomasCsv} + lineas + QStringList{u"*****"_s}));
    }
};

QString socioCsv(const QString& licencia, const QString& club, const QString& minusvalia,
                 const QString& antiguedad = u"01/02/2000"_s) {
    return lineaSocioCsv({{"slicencia", licencia},
                          {"nombre", u"JUAN"_s},
                          {"apellidos", u"PEREZ"_s},
                          {"sclub", club},
                          {"santiguedad", antiguedad},
                          {"sordenada", 4612345.5},
                          {"sabcisa", 512345.25},
                          {"stelefono", u"600111222"_s},
                          {"snotanden", u"HERMANOS PEREZ"_s},
                          {"slitanden", u"555"_s},
                          {"standen", u"S"_s},
                          {"reloj", u"TIPES"_s},
                          {"minusvalia", minusvalia},
                          {"fnac", QDate(1970, 1, 2)},
                          {"liccon2", u"B-12"_s},
                          {"grupon", u"3"_s},
                          {"gruporGF", u"4"_s},
                          {"zonas", u"2"_s},
                          {"registro", u"REG-1"_s}});
}

// ---- The member census CSV file

TEST_F(LoteCenso, AMemberIsAddedWithTheFieldsTheFileCarriesAtTheWritersColumns) {
    const fedbatch::ResultadoLote r =
        socios({socioCsv(u"B-407"_s, u"0012"_s, u"N"_s), socioCsv(u"B-408"_s, u"0034"_s, u"S"_s)});
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabadas, 2);
    // The venue's lettered licence stays text, as its members are stored;
    // the normal club's gives its number (407 is stored: it is rewritten).
    EXPECT_EQ(lista(u"select slicencia, licreg, licnac, trim(snombre), trim(nombre), "
                    u"trim(apellidos), sclub, santiguedad, sordenada, sabcisa, trim(stelefono), "
                    u"reloj, minusvalia, fnac, liccon2, trim(snotanden), grupon, gruponF, "
                    u"gruporGF, zonas, trim(registro), standen, slitanden, grupos from socios "
                    u"where slicencia in ('B-407', '408') order by slicencia"_s),
              (QStringList{u"408|408|408|JUAN PEREZ|JUAN|PEREZ|0034|01/02/2000|4612345,5|512345,25|"
                           u"600111222|TIPES|Si|02/01/1970|12|HERMANOS PEREZ|3|0|4|2|REG-1|No||0"_s,
                           u"B-407|B-407|B-407|JUAN PEREZ|JUAN|PEREZ|0012|01/02/2000|4612345,5|"
                           u"512345,25|600111222|TIPES|No|02/01/1970|0|HERMANOS PEREZ|3|0|4|2|"
                           u"REG-1|No||0"_s}));
}

// A club's lettered members are found as written, then by the letter
// rule, keep the file's licences and take the full name; the club's edited
// file a second time adds nobody.
TEST_F(LoteCenso, LetteredMembersAreFoundKeepTheirLicencesAndTheirFullName) {
    pal().execute(u"insert into socios (slicencia, sclub, snombre) values ('A-3', '0034', "
                  u"'VIEJO')"_s);
    o.ordenNombre = u"S"_s;
    const auto linea = [](const QString& licencia, const QString& nombre, const QString& licreg) {
        return lineaSocioCsv({{"slicencia", licencia},
                              {"nombre", nombre},
                              {"apellidos", u"GARC\u00cdA"_s},
                              {"apellidos2", u"L\u00d3PEZ"_s},
                              {"sclub", u"0034"_s},
                              {"licreg", licreg}});
    };
    const QString cuenta = uno(u"select count(*) from socios"_s);
    for (const QString& nombre : {u"RAFAEL"_s, u"RAMON"_s}) {
        const fedbatch::ResultadoLote r =
            socios({linea(u"A-3"_s, nombre, u"R500003"_s), linea(u"A-407"_s, nombre, QString()),
                    linea(u"A-9"_s, nombre, u"r9"_s)});
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.grabadas, 3);
        EXPECT_EQ(uno(u"select count(*) from socios"_s), QString::number(cuenta.toInt() + 1));
        EXPECT_EQ(lista(u"select slicencia, snombre, licreg, licnac from socios where slicencia "
                        u"in ('A-3', '407', '9') order by slicencia"_s),
                  (QStringList{u"407|GARC\u00cdA L\u00d3PEZ "_s + nombre + u"|407|407"_s,
                               u"9|GARC\u00cdA L\u00d3PEZ "_s + nombre + u"|R9|9"_s,
                               u"A-3|GARC\u00cdA L\u00d3PEZ "_s + nombre + u"|R500003|A-3"_s}));
    }
    // A line without a name, or with only a part of the stored one, keeps it.
    ASSERT_TRUE(
        socios({lineaSocioCsv({{"slicencia", u"A-3"_s}, {"sclub", u"0034"_s}}),
                lineaSocioCsv(
                    {{"slicencia", u"407"_s}, {"nombre", u"RAMON"_s}, {"sclub", u"0034"_s}})})
            .ok());
    EXPECT_EQ(lista(u"select snombre from socios where slicencia in ('A-3', '407') order by "
                    u"slicencia"_s),
              (QStringList{u"GARC\u00cdA L\u00d3PEZ RAMON"_s, u"GARC\u00cdA L\u00d3PEZ RAMON"_s}));
}

// A line that ends before the birth date (column 334) is stored with the
// empty date's mask; one that reaches it keeps what it holds, blanks
// included; a line without its licence is named. The lines short of their
// fields are counted.
TEST_F(LoteCenso, ALineThatEndsBeforeTheBirthDateIsStoredWithItsMask) {
    const QString entera = socioCsv(u"A60"_s, u"0034"_s, u"N"_s);
    ASSERT_EQ(entera.mid(333, 10), u"02/01/1970"_s);
    QString blancos = entera;
    blancos.replace(333, 10, QString(10, u' '));
    const struct {
        const char* que;
        QString linea, fnac;
    } casos[] = {
        {"cut at 332", entera.left(332), u"__/__/____"_s},
        {"cut at 333", entera.left(333), u"__/__/____"_s},
        {"three fields", u"A61;JUAN;PEREZ"_s, u"__/__/____"_s},
        {"ends just after it", entera.left(343), u"02/01/1970"_s},
        {"blanks in it", blancos, QString(10, u' ')},
        {"a value", entera, u"02/01/1970"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pal().execute(u"delete from socios where slicencia in ('60', 'A61')"_s);
        const fedbatch::ResultadoLote r = socios({c.linea, u";JUAN"_s});
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.grabadas, 1);
        EXPECT_EQ(r.cortas, c.linea.size() < 400 ? 2 : 1);
        EXPECT_EQ(r.avisos, QStringList{u"L\u00ednea 3: sin licencia, no se guarda"_s});
        EXPECT_EQ(uno(u"select fnac from socios where slicencia in ('60', 'A61')"_s), c.fnac);
    }
}

// A member CSV saved again by a spreadsheet: every cell quoted, its
// caption too, or only the cell that holds the separator or a quote mark;
// the names are stored as typed.
TEST_F(LoteCenso, QuotedCellsAreStoredAsTyped) {
    const auto comillas = [](const QString& linea) {
        QStringList c = linea.split(u';');
        for (QString& t : c)
            t = u'"' + t.trimmed().replace(u"\""_s, u"\"\""_s) + u'"';
        return c.join(u';');
    };
    const QString todas = comillas(socioCsv(u"A70"_s, u"0034"_s, u"N"_s))
                              .replace(u"\"JUAN\""_s, u"\"JOS\u00c9 \"\"PEPE\"\"; J\""_s);
    QString una = socioCsv(u"A70"_s, u"0034"_s, u"N"_s);
    una.replace(11, 21, u"\"JOS\u00c9 \"\"PEPE\"\"; J\";"_s);
    for (const auto& [que, cabecera, linea] :
         {std::tuple{"every cell quoted", comillas(cabeceraSociosCsv()), todas},
          {"one cell quoted", cabeceraSociosCsv(), una}}) {
        SCOPED_TRACE(que);
        pal().execute(u"delete from socios where slicencia = '70'"_s);
        const fedbatch::ResultadoLote r = fedbatch::ImportarSociosCsv(
            pal(), o, escribe(u"SOCIOS25C001.csv"_s, QStringList{cabecera, linea}));
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(uno(u"select nombre || '|' || trim(apellidos) || '|' || sclub from socios "
                      u"where slicencia = '70'"_s),
                  u"JOS\u00c9 \"PEPE\"; J|PEREZ|0034"_s);
    }
}

// A member CSV an editor saved in UTF-8, its members named in every alphabet
// fanciers write theirs in, and one line left in CP1252 whose accents
// happen to form UTF-8: the preview shows and the batch stores each name as
// written, every field after it in place.
TEST_F(LoteCenso, AUtf8MemberCsvKeepsTheNamesOfEveryAlphabet) {
    const QStringList nombres =
        nombres::deOtrosAlfabetos() + nombres::deLosDeSiempre() + QStringList{u"JOSÉ…"_s};
    QByteArray bytes = cabeceraSociosCsv().toUtf8() + "\r\n";
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        // The writer holds only what CP1252 does: the name goes in after.
        const QString sitio(nombres[i].size(), u'@');
        const QString linea = lineaSocioCsv({{"slicencia", QString::number(801 + i)},
                                             {"nombre", sitio},
                                             {"apellidos", u"GARCÍA"_s},
                                             {"sclub", u"0034"_s},
                                             {"stelefono", u"600111222"_s}})
                                  .replace(sitio, nombres[i]);
        bytes += (i + 1 < nombres.size() ? linea.toUtf8() : text::encodeCp1252(linea)) + "\r\n";
    }
    const QString fichero = ruta(u"SOCIOS25C001.csv"_s);
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    const importacion::LecturaCsv vista = importacion::abrirSociosCsv(fichero, 7);
    ASSERT_FALSE(vista.error) << vista.error->mensaje.toStdString();
    ASSERT_EQ(vista.filas->rowCount(), nombres.size());
    const fedbatch::ResultadoLote r = fedbatch::ImportarSociosCsv(pal(), o, fichero);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabadas, nombres.size());
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        SCOPED_TRACE(nombres[i].toStdString());
        const QString licencia = QString::number(801 + i);
        EXPECT_EQ(vista.filas->fila(int(i)).mid(0, 5),
                  (QStringList{licencia, nombres[i], u"GARCÍA"_s, QString(), u"600111222"_s}));
        EXPECT_EQ(uno(u"select trim(nombre) || '|' || trim(apellidos) || '|' || sclub || '|' || "
                      u"trim(stelefono) from socios where slicencia = '"_s +
                      licencia + u"'"_s),
                  nombres[i] + u"|GARCÍA|0034|600111222"_s);
    }
}

TEST_F(LoteCenso, TheDisabilityFlagAndTheJoiningDateByTheirRules) {
    pal().execute(u"update socios set minusvalia = 'Si' where slicencia = '7'"_s);
    ASSERT_TRUE(socios({socioCsv(u"A1"_s, u"0034"_s, u"N"_s), socioCsv(u"A2"_s, u"0034"_s, u"S"_s),
                        socioCsv(u"A3"_s, u"0034"_s, u"n"_s),
                        socioCsv(u"A4"_s, u"0034"_s, QString(), u"01.02.2000"_s),
                        socioCsv(u"A7"_s, u"0034"_s, QString())})
                    .ok());
    EXPECT_EQ(lista(u"select slicencia, minusvalia, santiguedad from socios where slicencia in "
                    u"('1', '2', '3', '4', '7') order by slicencia"_s),
              (QStringList{u"1|No|01/02/2000"_s, u"2|Si|01/02/2000"_s, u"3|Si|01/02/2000"_s,
                           u"4||__/__/____"_s, u"7|Si|01/02/2000"_s}));
}

TEST_F(LoteCenso, AnUpdateKeepsWhatTheFileLacksAndASecondImportAddsNone) {
    pal().execute(u"update socios set stelefon1 = '911', sfax = '912', standen = 'Si', "
                  u"slitanden = '99', grupos = '5', sordenadl = 7 where slicencia = '407'"_s);
    const QStringList lineas{socioCsv(u"407"_s, u"0034"_s, u"N"_s)};
    ASSERT_TRUE(socios(lineas).ok());
    const QString fila = u"select stelefon1, sfax, standen, slitanden, grupos, sordenadl, "
                         u"trim(stelefono), trim(snotanden) from socios where slicencia = '407'"_s;
    EXPECT_EQ(uno(fila), u"911|912|Si|99|5|7|600111222|HERMANOS PEREZ"_s);
    const QString cuenta = uno(u"select count(*) from socios"_s);
    ASSERT_TRUE(socios(lineas).ok());
    EXPECT_EQ(uno(u"select count(*) from socios"_s), cuenta);
}

TEST_F(LoteCenso, AShortLineAndACoordinateThatIsNoNumber) {
    QString linea = socioCsv(u"A50"_s, u"0034"_s, u"N"_s);
    linea.replace(185, 10, u"abc       "_s);
    // A file that stops inside its last line is cut: refused whole.
    const QString ruta = escribe(
        u"SOCIOS25C001.csv"_s, {cabeceraSociosCsv(), linea, socioCsv(u"A51"_s, u"0034"_s, u"N"_s)});
    QFile f(ruta);
    ASSERT_TRUE(f.resize(f.size() - 160));
    const fedbatch::ResultadoLote corto = fedbatch::ImportarSociosCsv(pal(), o, ruta);
    EXPECT_FALSE(corto.ok());
    EXPECT_TRUE(corto.rechazo.contains(u"l\u00ednea 3"_s)) << corto.rechazo.toStdString();
    EXPECT_EQ(uno(u"select count(*) from socios where slicencia in ('50', '51')"_s), u"0"_s);
    ASSERT_TRUE(socios({linea}).ok());
    EXPECT_EQ(lista(u"select slicencia, sordenada, sabcisa, fnac, minusvalia, reloj from socios "
                    u"where slicencia in ('50', '51') order by slicencia"_s),
              (QStringList{u"50||512345,25|02/01/1970|No|TIPES"_s}));
}

// A normal club's licences as clubs type them, each for the member of its
// number: a file of them imported twice adds each member once, under his
// number, and none for a line whose licence gives no number ("XQ",
// "3A0B": under the letter rule every such line would be one member "0").
TEST_F(LoteCenso, EveryLicenceFormAddsItsMemberOnceAndNoneForALineWithoutANumber) {
    // Each form is what goes before the member's number and after it; a
    // form without a number names none.
    const struct {
        const char16_t *antes, *despues;
        bool numero;
    } formas[] = {
        {u"00", u"", true},    // digits
        {u"A", u"", true},     // a letter then digits
        {u"B-", u"", true},    // a letter, a dash, digits
        {u"XQ", u"", false},   // letters only
        {u"X", u"", false},    // one letter
        {u"C", u"D", true},    // letters amid digits
        {u"3A0B", u"", false}, // letters amid digits, no number after the first
        {u"  ", u" ", true},   // blanks around
        {u"e-", u"", true},    // lower case
    };
    std::mt19937 azar(211);
    QStringList lineas;
    std::set<QString> numeros;
    qint64 sinNumero = 0;
    for (int i = 0; i < 80; ++i) {
        const auto& f = formas[azar() % std::size(formas)];
        const QString n = QString::number(1000 + azar() % 30);
        const QString licencia = QString::fromUtf16(f.antes) + (f.numero ? n : QString()) +
                                 QString::fromUtf16(f.despues);
        lineas << lineaSocioCsv({{"slicencia", licencia},
                                 {"nombre", u"JUAN"_s},
                                 {"apellidos", u"PEREZ"_s},
                                 {"sclub", u"0034"_s}});
        if (f.numero)
            numeros.insert(n);
        else
            ++sinNumero;
    }
    ASSERT_GT(sinNumero, 0);
    // Each member once.
    QStringList esperados;
    for (const QString& n : numeros)
        esperados << n + u"|1"_s;
    const QString ultima = uno(u"select max(rowid) from socios"_s);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const fedbatch::ResultadoLote r = socios(lineas);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.grabadas, lineas.size() - sinNumero);
        EXPECT_EQ(r.omitidas, sinNumero);
        ASSERT_EQ(r.avisos.size(), sinNumero);
        EXPECT_TRUE(r.avisos[0].contains(u"no da n\u00famero de socio, no se guarda"_s))
            << r.avisos[0].toStdString();
        EXPECT_EQ(lista(u"select slicencia, count(*) from socios where rowid > "_s + ultima +
                        u" group by slicencia order by slicencia"_s),
                  esperados);
    }
}

// A member stored with blanks around his licence, or in small letters, is
// the member a line of his licence rewrites: none is added.
TEST_F(LoteCenso, AStoredLicenceIsFoundWhateverBlanksOrCaseItIsStoredWith) {
    for (const char16_t* guardada : {u"  4711", u"4712  ", u" 4713 ", u"b-x9"})
        pal().execute(u"insert into socios (slicencia, sclub) values (?, ?)"_s,
                      {QString::fromUtf16(guardada), guardada[0] == u'b' ? u"0012"_s : u"0034"_s});
    const QString cuenta = uno(u"select count(*) from socios"_s);
    const fedbatch::ResultadoLote r =
        socios({socioCsv(u"4711"_s, u"0034"_s, u"N"_s), socioCsv(u"A4712"_s, u"0034"_s, u"N"_s),
                socioCsv(u"B-4713"_s, u"0034"_s, u"N"_s), socioCsv(u"B-X9"_s, u"0012"_s, u"N"_s)});
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabadas, 4);
    EXPECT_EQ(uno(u"select count(*) from socios"_s), cuenta);
    EXPECT_EQ(uno(u"select count(*) from socios where trim(stelefono) = '600111222'"_s), u"4"_s);
}

TEST_F(LoteCenso, AMemberFileOfOnlyItsCaptionStoresNothing) {
    EXPECT_FALSE(socios({}).ok());
}

// ---- The pigeon census files

TEST_F(LoteCenso, PigeonsTheSeasonLacksAreAddedAndStoredOnesLeftAlone) {
    pal().execute(u"insert into paloma (panilla, pcolor) values ('25-9', 'ROJO')"_s);
    const fedbatch::ResultadoLote r = palomas({
        lineaPalomaCsv(u"25-1"_s, u"E"_s, u"407"_s, u"0034"_s),
        lineaPalomaCsv(u"25-2"_s, u"es"_s, QString(), QString()),
        lineaPalomaCsv(u"25-3"_s, u"SP"_s, u"407"_s, u"0034"_s),
        lineaPalomaCsv(u"25-4"_s, u"POR"_s, u"407"_s, u"0034"_s),
        lineaPalomaCsv(u"25-5"_s, u"esp"_s, u"407"_s, u"0034"_s),
        lineaPalomaCsv(u"25-1"_s, u"POR"_s, u"408"_s, u"0034"_s),
        lineaPalomaCsv(u"25-9"_s, u"ESP"_s, u"407"_s, u"0034"_s),
        u"25-6;ESP;407"_s.leftJustified(120),
        lineaPalomaCsv(u"25-7"_s, u"ESP"_s, u"407"_s, u"0034"_s),
    });
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(
        lista(u"select panilla, pais, psocio, plicreg, plicnac, pclub, psexo, trim(pcolor), "
              u"pfechanac, psocio2, psnombre is null from paloma order by rowid"_s),
        (QStringList{u"25-9|||||||ROJO|||1"_s,
                     u"25-1|ESP|407       |407       |407       |0034|M|AZUL|__/__/__| |1"_s,
                     u"25-2|ESP|          |          |          ||M|AZUL|__/__/__| |1"_s,
                     u"25-3|ESP|407       |407       |407       |0034|M|AZUL|__/__/__| |1"_s,
                     u"25-4|POR|407       |407       |407       |0034|M|AZUL|__/__/__| |1"_s,
                     u"25-5|ESP|407       |407       |407       |0034|M|AZUL|__/__/__| |1"_s,
                     u"25-7|ESP|407       |407       |407       |0034|M|AZUL|__/__/__| |1"_s}));
    EXPECT_EQ(r.omitidas, 1);
    EXPECT_EQ(r.avisos, QStringList{u"L\u00ednea 9: trae 3 de los 7 campos, no se guarda"_s});
}

// A ring the file writes with blanks or zeros is the stored pigeon, not a
// second one; a ring the rule would cut leaves its line out, named.
TEST_F(LoteCenso, EveryRingTakesItsNormalFormOnceOrLeavesItsLineOut) {
    pal().execute(u"insert into paloma (panilla, pcolor) values ('25-22', 'ROJO')"_s);
    fedbatch::ResultadoLote r = palomas({
        lineaPalomaCsv(u"25 22"_s, u"ESP"_s, u"407"_s, u"0034"_s),
        lineaPalomaCsv(u"25- 23"_s, u"ESP"_s, u"407"_s, u"0034"_s),
        lineaPalomaCsv(u" 25/0024"_s, u"ESP"_s, u"407"_s, u"0034"_s),
        lineaPalomaCsv(u"25-23"_s, u"ESP"_s, u"408"_s, u"0034"_s),
    });
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(lista(u"select panilla, trim(pcolor) from paloma order by rowid"_s),
              (QStringList{u"25-22|ROJO"_s, u"25-23|AZUL"_s, u"25-24|AZUL"_s}));
    r = palomas({lineaPalomaCsv(u"25-30"_s, u"ESP"_s, u"407"_s, u"0034"_s),
                 lineaPalomaCsv(u"25 - 27"_s, u"ESP"_s, u"407"_s, u"0034"_s)});
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.avisos, (QStringList{u"L\u00ednea 3, campo panilla: la anilla \"25 - 27\" no se "
                                     u"lee entera como a\u00f1o, separador y n\u00famero, no se "
                                     u"guarda"_s}));
    EXPECT_EQ(r.grabadas, 1);
    EXPECT_EQ(r.omitidas, 1);
    EXPECT_EQ(lista(u"select panilla from paloma order by rowid"_s),
              (QStringList{u"25-22"_s, u"25-23"_s, u"25-24"_s, u"25-30"_s}));
}

TEST_F(LoteCenso, TheFixedColumnPigeonCensusFile) {
    text::Record p(formatos::ficheroPalomas());
    p.set(u"panilla"_s, u"25-11"_s);
    p.set(u"psocio"_s, u"b407"_s);
    p.set(u"nombre"_s, u"VELOZ"_s);
    p.set(u"pclub"_s, u"0034"_s);
    p.set(u"pais"_s, u"es"_s);
    const text::RecordWriter w(formatos::ficheroPalomas());
    QString sinFecha = w.line(p);
    p.set(u"panilla"_s, u"25-12"_s);
    p.set(u"pfechanac"_s, u"01/02/25"_s);
    p.set(u"plicreg"_s, u"r1"_s);
    p.set(u"plicnac"_s, u"n1"_s);
    p.set(u"pais"_s, u"POR"_s);
    const QString ruta =
        escribe(u"PALOMAS25C001.TIR"_s, {w.captionLine(), sinFecha, w.line(p), sinFecha});
    ASSERT_TRUE(fedbatch::ImportarPalomasTir(pal(), ruta).ok());
    EXPECT_EQ(lista(u"select panilla, psocio, psnombre, pclub, pais, pfechanac, plicreg, plicnac, "
                    u"psocio2 from paloma order by rowid"_s),
              (QStringList{u"25-11|B407|VELOZ|0034|ESP|__/__/__|B407| | "_s,
                           u"25-12|B407|VELOZ|0034|POR|01/02/25|R1|N1| "_s}));
}

// A census file an editor left with one line in CP1252 among UTF-8 ones:
// each line is read by its own bytes, so no name is garbled and no column
// after it moves.
// A census line of a hen of member B407 of club 0034, born 25/03/25 in
// Spain; `letral` fills the record's last column.
QString lineaCenso(const text::RecordWriter& w, const QString& anilla, const QString& nombre,
                   const QString& letral = {}) {
    text::Record p(formatos::ficheroPalomas());
    p.set(u"panilla"_s, anilla);
    p.set(u"psocio"_s, u"b407"_s);
    p.set(u"nombre"_s, nombre);
    p.set(u"pclub"_s, u"0034"_s);
    p.set(u"psexo"_s, u"Hembra"_s);
    p.set(u"pfechanac"_s, u"25/03/25"_s);
    p.set(u"pais"_s, u"ES"_s);
    if (!letral.isEmpty())
        p.set(u"letral"_s, letral);
    return w.line(p);
}

TEST_F(LoteCenso, ACensusFileMixingEncodingsIsStoredAsWritten) {
    const text::RecordWriter w(formatos::ficheroPalomas());
    const auto linea = [&](const QString& anilla, const QString& nombre) {
        return lineaCenso(w, anilla, nombre);
    };
    const QString fichero = ruta(u"PALOMAS25C001.TIR"_s);
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(w.captionLine().toUtf8() + "\r\n");
    f.write(linea(u"25-11"_s, u"PEÑA SOL"_s).toUtf8() + "\r\n");
    f.write(text::encodeCp1252(linea(u"25-12"_s, u"MUÑOZ LOPEZ MANUEL"_s)) + "\r\n");
    f.write(linea(u"25-13"_s, u"ÁNGEL OÑA"_s).toUtf8() + "\r\n");
    f.close();
    ASSERT_TRUE(fedbatch::ImportarPalomasTir(pal(), fichero).ok());
    EXPECT_EQ(lista(u"select panilla, psnombre, psexo, pfechanac, pais from paloma "
                    u"order by rowid"_s),
              (QStringList{u"25-11|PEÑA SOL|Hembra|25/03/25|ESP"_s,
                           u"25-12|MUÑOZ LOPEZ MANUEL|Hembra|25/03/25|ESP"_s,
                           u"25-13|ÁNGEL OÑA|Hembra|25/03/25|ESP"_s}));
}

// A census file in UTF-8 an editor trimmed of the two blanks that fill each
// record to its length: a line with two letters of two bytes is then as long
// as its record in bytes (with or without a "Í", whose UTF-8 holds 0x8D,
// which CP1252 leaves undefined), yet stores the row the whole file stores,
// every column after the name in place.
TEST_F(LoteCenso, ATrimmedUtf8CensusFileStoresTheRowsOfTheWholeOne) {
    const text::RecordWriter w(formatos::ficheroPalomas());
    const QStringList nombres{u"GARCÍA MUÑOZ"_s, u"JOSÉ PEÑA"_s, u"PEREZ GIL"_s, u"MUÑOZ LOPEZ"_s};
    const QString fichero = ruta(u"PALOMAS25C001.TIR"_s);
    QStringList guardadas[2];
    for (const bool recortado : {false, true}) {
        SCOPED_TRACE(recortado);
        pal().execute(u"delete from paloma"_s);
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringList lineas{w.captionLine()};
        for (qsizetype i = 0; i < nombres.size(); ++i)
            lineas << lineaCenso(w, u"25-%1"_s.arg(11 + i), nombres[i], u"L"_s);
        for (QString l : lineas) {
            if (recortado)
                while (l.endsWith(u' '))
                    l.chop(1);
            f.write(l.toUtf8() + "\r\n");
        }
        f.close();
        ASSERT_TRUE(fedbatch::ImportarPalomasTir(pal(), fichero).ok());
        guardadas[recortado] = lista(u"select panilla, psnombre, pclub, psexo, pfechanac, pais "
                                     u"from paloma order by rowid"_s);
    }
    EXPECT_EQ(guardadas[1], guardadas[0]);
    EXPECT_EQ(guardadas[1], (QStringList{u"25-11|GARCÍA MUÑOZ|0034|Hembra|25/03/25|ESP"_s,
                                         u"25-12|JOSÉ PEÑA|0034|Hembra|25/03/25|ESP"_s,
                                         u"25-13|PEREZ GIL|0034|Hembra|25/03/25|ESP"_s,
                                         u"25-14|MUÑOZ LOPEZ|0034|Hembra|25/03/25|ESP"_s}));
}

// ---- The club file

TEST_F(LoteCenso, TheClubFileAddsOnlyClubsTheSeasonLacks) {
    const text::RecordWriter w(formatos::ficheroClubes());
    const auto club = [&](const QString& codigo, const QString& nombre) {
        text::Record c(formatos::ficheroClubes());
        c.set(u"codigo"_s, codigo);
        c.set(u"cnombre"_s, nombre);
        c.set(u"czona"_s, u"4"_s);
        c.set(u"cregistro"_s, u"R-77"_s);
        return w.line(c);
    };
    const QStringList lineas{w.captionLine(), club(u"0034"_s, u"OTRO"_s), club(u"0050"_s, u"SUR"_s),
                             club(QString(), u"NADA"_s)};
    const QString ruta = escribe(u"AClub0050.Tir"_s, lineas);
    ASSERT_TRUE(fedbatch::ImportarClubes(pal(), ruta, 2020).ok());
    EXPECT_EQ(lista(u"select ccodigo, cnombre, czona, cregistro from club order by rowid"_s),
              (QStringList{u"0034||2|"_s, u"0012||2|"_s, u"0050|SUR|4|"_s}));
    pal().execute(u"delete from club where ccodigo = '0050'"_s);
    ASSERT_TRUE(fedbatch::ImportarClubes(pal(), ruta, 2021).ok());
    EXPECT_EQ(uno(u"select cregistro from club where ccodigo = '0050'"_s), u"R-77"_s);
    escribir(ruta, QStringList{u"Codi"_s} + lineas.mid(1));
    EXPECT_FALSE(fedbatch::ImportarClubes(pal(), ruta, 2021).ok());
}

} // namespace
