/*
 * Checks both directions of the reading file: grabarArchivo writes a clock's answer under a name
 * taken from its first record, and listarArchivo turns the lines of such a file into rows for one
 * race. Small helpers build the fixed-column lines both sides depend on, so changing a width in
 * one of them shifts the fields after it. Listing works on plain string lists, with the ring
 * lookup and the progress report passed in as functions. The writing tests use temporary folders
 * and read the result back through the lister.
 */
#include "clocks/deroru/ArchivoDeroru.h"
#include "clocks/deroru/ListadoDeroru.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "platform/fs/Files.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace relojes::deroru;

namespace {

// A header line of club "123", holder 045678: race `numero` released on `fecha`.
QString cabecera(const QString& numero, const QString& fecha, QChar marca = u' ') {
    // Ten characters of club and holder plus 14 blanks put the mark at offset 24; the 29 blanks
    // after it put the race number at offset 54 and the date at 57.
    QString r = u"123 045678"_s + QString(14, u' ');
    r += marca;
    r += QString(29, u' ') + numero + u' ' + fecha;
    return r;
}

// A pigeon line: mark, ring field (11), chip (10), time HHMMSS, date DDMM.
QString paloma(const QString& anilla, const QString& hora = u"143015"_s,
               const QString& fecha = u"0306"_s) {
    return u"B"_s + anilla + u" CHIPA00001 "_s + hora + fecha;
}

// Names race 02 in the first race box and leaves the second one empty. With the race on 02/06, a
// pigeon line dated 0306 is listed as day 2.
const PeticionArchivo kPeticion{u"123"_s, u"02.06"_s, u"02"_s, u""_s, u"02/06/26"_s};

QStringList anillas(const ListadoDeroru& l) {
    QStringList r;
    for (const FilaDeroru& f : l.filas) {
        r << f.anilla;
    }
    return r;
}

TEST(ArchivoDeroru, RingsAreReadAsNumbersOfSevenDigits) {
    // The field's first two characters are the year and the number follows the blanks, cut to
    // seven digits and stripped of leading zeros. Without a blank the number is taken from the
    // start of the field: 0800000042X gives 0800000, hence 08-800000.
    const struct {
        QString campo;
        QString anilla;
    } casos[]{
        {u"08     0042"_s, u"08-42"_s},     {u"19 12345678"_s, u"19-1234567"_s},
        {u"20       77"_s, u"20-77"_s},     {u"08      402"_s, u"08-402"_s},
        {u"0800000042X"_s, u"08-800000"_s}, // no blank: the whole field
    };
    for (const auto& c : casos) {
        EXPECT_EQ(anillaArchivo(paloma(c.campo)), c.anilla) << c.campo.toStdString();
    }
}

TEST(ArchivoDeroru, ListsThePigeonsOfTheNamedRaceFromTheFileLines) {
    // Header 01 has another date, so ring 11111 is left out. Header 04 carries the right date but
    // a '*' at the mark column, so it does not take over from race 02 and its pigeon is still
    // listed.
    const QStringList lineas{cabecera(u"01"_s, u"01.06"_s),
                             paloma(u"19    11111"_s),
                             cabecera(u"02"_s, u"02.06"_s),
                             paloma(u"08     0042"_s),
                             cabecera(u"03"_s, u""_s), // no date: the current race stays 02
                             paloma(u"19 12345678"_s, u"000000"_s, u"0000"_s),
                             cabecera(u"04"_s, u"02.06"_s, u'*'),
                             paloma(u"20       77"_s),
                             u""_s, // an empty line ends the file
                             paloma(u"21       55"_s)};
    int progreso = 0;
    const ListadoDeroru l = listarArchivo(
        lineas, kPeticion, [](const QString& a) { return a == u"08-42"_s; },
        [&](int v) { progreso = v; });
    EXPECT_EQ(anillas(l), (QStringList{u"08-42"_s, u"19-1234567"_s, u"20-77"_s}));
    ASSERT_EQ(l.filas.size(), 3);
    // The time 143015 gains its colons and the race column shows 02, the race in force when the
    // pigeon line was met.
    EXPECT_EQ(l.filas[0].columnas(), (QStringList{u"1"_s, u"Esp"_s, u"08-42"_s, u"14:30:15"_s,
                                                  u"2"_s, u"02"_s, u""_s, u"CHIPA00001"_s}));
    // Zero time and date leave the day as one blank, not an empty string; the lookup function
    // denies this ring, which gives the remark checked next.
    EXPECT_EQ(l.filas[1].dia, u" "_s);
    EXPECT_EQ(l.filas[1].observ, u"No Censado"_s);
    EXPECT_EQ(progreso, 3);

    // The race typed only in another box lists nothing; Text4 names it too.
    PeticionArchivo otra = kPeticion;
    otra.carrera1.clear();
    EXPECT_TRUE(listarArchivo(lineas, otra, [](const QString&) { return true; }).filas.isEmpty());
    otra.carrera2 = u"02"_s;
    EXPECT_EQ(listarArchivo(lineas, otra, [](const QString&) { return true; }).filas.size(), 3);
}

TEST(ArchivoDeroru, ATitleLineMarkedAtFortyIsPassedOverWithTheShortLinesAfterIt) {
    // The '*' stands at offset 39, the fortieth column. After such a title the empty line does not
    // end the file as it would among pigeon lines.
    const QString titulo = QString(39, u'-') + u"*"_s;
    const QStringList lineas{titulo, u""_s, u"   "_s, cabecera(u"02"_s, u"02.06"_s),
                             paloma(u"08     0042"_s)};
    EXPECT_EQ(anillas(listarArchivo(lineas, kPeticion, [](const QString&) { return true; })),
              QStringList{u"08-42"_s});
    // Here the skipping runs into the end of the list, which has to end the listing quietly with
    // no rows.
    EXPECT_TRUE(listarArchivo({titulo, u""_s}, kPeticion, [](const QString&) {
                    return true;
                }).filas.isEmpty());
}

TEST(ArchivoDeroru, FileNamesOfWriterAndReaderMeet) {
    const auto escrito = nombreArchivoEscrito(cabecera(u"01"_s, u"01.06"_s));
    ASSERT_TRUE(escrito.has_value());
    EXPECT_EQ(*escrito, u"123045678.Txt"_s);
    // The writer ends the name in .Txt and the reader may look for another case, so both are
    // compared in lower case. Blanks around the club and the licence must not reach the name.
    EXPECT_EQ(escrito->toLower(),
              nombreArchivoBuscado(u" 123 "_s, licenciaArchivo(u"V"_s, u"045678 "_s, u"999"_s))
                  .toLower());
    // A blank or V make selects the second argument as licence, while B selects the third,
    // trimmed.
    EXPECT_EQ(licenciaArchivo(u" "_s, u"045678"_s, u"999"_s), u"045678"_s);
    EXPECT_EQ(licenciaArchivo(u"B"_s, u"045678"_s, u" 999"_s), u"999"_s);

    // Names from the clock's bytes that could leave the folder, or name nothing.
    for (const QString& mala :
         {u"..\\045678"_s, u"1/3045678"_s, u"12\u0001045678"_s, u"    "_s, u"1:3 04567."_s}) {
        EXPECT_FALSE(nombreArchivoEscrito(mala).has_value()) << mala.toStdString();
    }
}

// A clock's answer: each record in its frame (STX, a byte, the record, a
// checksum, ETX), then EOT.
QByteArray respuesta(const QStringList& registros) {
    QByteArray r;
    for (const QString& t : registros) {
        // The two checksum bytes are the same for each record, not computed from it. Encoding to
        // one byte per character keeps the columns in place.
        r += QByteArray(1, kStx) + '\x01' + text::encodeCp1252(t) + "\xAA\xBB" + kEtx;
    }
    return r + kEot;
}

TEST(ArchivoDeroru, TheWriterKeepsEveryRecordForTheReaderAndReplacesTheClocksFile) {
    QTemporaryDir dir;
    fs::Files files{fs::PathResolver(dir.path())};
    const QStringList registros{u"123 045678"_s + QString(14, u' ') + u" "_s + QString(29, u' ') +
                                    u"02 02.06"_s,
                                paloma(u"08     0042"_s), paloma(u"19 12345678"_s)};
    // An earlier file of the same clock, named in other letters.
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"Deroru"_s));
    text::writeLines(dir.path() + u"/Deroru/123045678.txt"_s, {u"old"_s});

    const ArchivoEscrito a = grabarArchivo(files, u"Deroru"_s, respuesta(registros));
    ASSERT_TRUE(a.grabado) << a.mensaje.toStdString();
    EXPECT_EQ(a.mensaje, u"Archivo 123045678.Txt creado"_s);
    // One file remains, under its earlier spelling, although the message above reports the name
    // with .Txt. A second file differing only in case would leave the reader two candidates.
    EXPECT_EQ(QDir(dir.path() + u"/Deroru"_s).entryList(QDir::Files),
              QStringList{u"123045678.txt"_s});
    EXPECT_EQ(text::readLines(a.ruta), registros);
    QFile f(a.ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The last record ends in one line break with no empty line after it.
    EXPECT_TRUE(f.readAll().endsWith("0306\r\n"));
    EXPECT_EQ(anillas(listarArchivo(text::readLines(a.ruta), kPeticion,
                                    [](const QString&) { return true; })),
              (QStringList{u"08-42"_s, u"19-1234567"_s}));

    // The folder is made when it is missing; the club is shown as the clock keeps it.
    QTemporaryDir otro;
    fs::Files otros{fs::PathResolver(otro.path())};
    const ArchivoEscrito b = grabarArchivo(otros, u"Deroru"_s, respuesta({u"12  4567"_s}));
    ASSERT_TRUE(b.grabado) << b.mensaje.toStdString();
    // The club field is "12 " with its blank: the message keeps that blank, the file name drops it
    // and becomes 124567.Txt.
    EXPECT_EQ(b.mensaje, u"Archivo 12 4567.Txt creado"_s);
    EXPECT_TRUE(QFile::exists(otro.path() + u"/Deroru/124567.Txt"_s));
}

TEST(ArchivoDeroru, TheWriterRefusesAnswersThatNameNoFileAndSaysWhyAWriteFails) {
    QTemporaryDir dir;
    fs::Files files{fs::PathResolver(dir.path())};
    // In turn: a club of path characters, a blank record, bytes with no frame, and no bytes at
    // all. Each must give a message and leave no file.
    for (const QByteArray& r : {respuesta({u"../ 045678 rest"_s}), respuesta({u"   "_s}),
                                QByteArray("no frame"), QByteArray()}) {
        const ArchivoEscrito a = grabarArchivo(files, u"Deroru"_s, r);
        EXPECT_FALSE(a.grabado);
        EXPECT_FALSE(a.mensaje.isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path() + u"/Deroru"_s).entryList(QDir::Files).isEmpty());

    // The folder's name is taken by a file: the message names the trouble.
    text::writeLines(dir.path() + u"/Ocupado"_s, {u"x"_s});
    const ArchivoEscrito b = grabarArchivo(files, u"Ocupado"_s, respuesta({u"123 045678"_s}));
    EXPECT_FALSE(b.grabado);
    EXPECT_TRUE(b.mensaje.contains(u"Ocupado"_s)) << b.mensaje.toStdString();
}

} // namespace
