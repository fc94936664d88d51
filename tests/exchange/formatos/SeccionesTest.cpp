/*
 * Checks how formatos::leerSecciones turns the lines of a text file into sections of records, and
 * how it refuses a file it can't accept. Formats are built by hand and read from three sources: a
 * Texto in memory, a file on disk, or a file on disk with a text::TextIndex. The outcome arrives
 * in a Lectura, where ok() has to be checked before the sections are used and rechazo holds the
 * message of a refusal. Line numbers count from 1 over the whole file, captions and blank lines
 * included.
 */
#include "exchange/formatos/Secciones.h"

#include "platform/text/TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using formatos::Formato;
using formatos::Lectura;
using formatos::Seccion;
using formatos::Texto;

namespace {

// Tests that pass this path hand the lines over in a Texto, so no file has to exist there; the
// path shows up in the refusal messages.
const QString kRuta = u"/datos/AConc.Tir"_s;

// A file of two sections: "*A" with lines " A" of a code and a number (10
// characters), "*B" with lines " B" of a name (8), the second one optional
// when asked, then the end line.
Formato dosSecciones(bool segundaOpcional = false) {
    // fin is left at its default, which asks for an end line: the "no end line" case below is
    // refused with this format. Formats without one set fin to false.
    Formato f;
    f.clase = u"pruebas"_s;
    f.esDeClase = formatos::empiezaPor(u"*A"_s);
    Seccion a;
    a.cabecera = formatos::empiezaPor(u"*A"_s);
    a.dato = formatos::empiezaPor(u" A"_s);
    // The widths cut the line by position: " AX2  7   " gives " A", "X2  " and "7   ", and the
    // tests read the last two back as "X2" and 7. Changing a width means changing the literal
    // lines of the tests too.
    a.registro =
        text::RecordLayout{text::Field(u"marca"_s, 2), text::Field(u"codigo"_s, 4),
                           text::Field(u"n"_s, 4, text::Align::Left, text::FieldKind::Integer)};
    Seccion b;
    b.cabecera = formatos::empiezaPor(u"*B"_s);
    b.dato = formatos::empiezaPor(u" B"_s);
    b.registro = text::RecordLayout{text::Field(u"marca"_s, 2), text::Field(u"nombre"_s, 6)};
    b.opcional = segundaOpcional;
    // The list follows the order of the sections in the file, and a Lectura gives its sections at
    // the same indexes.
    f.secciones = {a, b};
    return f;
}

// It starts with a star like the captions, but what follows is a date, so neither "*A" nor "*B"
// matches it.
const QString kFin = u"*05/06/2024"_s;

TEST(Secciones, ASoundFileGivesEachSectionsRecordsWithTheirLines) {
    const Texto t{{u"*ACodiN---"_s, u" AX1  12  "_s, u" AX2  7   "_s, u"*BNombre"_s, u" BPEREZ "_s,
                   kFin, u""_s},
                  true};
    const Lectura l = formatos::leerSecciones(kRuta, t, dosSecciones());
    // An ASSERT leaves the test at once, so a refused reading or a list of the wrong size never
    // reaches the indexing below, which would run past the end of the list.
    ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
    ASSERT_EQ(l.secciones.size(), 2);
    ASSERT_EQ(l.secciones[0].registros.size(), 2);
    EXPECT_EQ(l.secciones[0].registros[1].text(u"codigo"_s), u"X2"_s);
    EXPECT_EQ(l.secciones[0].registros[1].value(u"n"_s).toInt(), 7);
    EXPECT_EQ(l.secciones[0].registros[1].lineNumber(), 3);
    EXPECT_EQ(l.secciones[1].cabecera, 4);
    // value(0) gives a default Linea when the list is empty, so this check can fail without
    // reading out of range.
    EXPECT_EQ(l.secciones[1].lineas.value(0).numero, 5);
    ASSERT_EQ(l.secciones[1].registros.size(), 1);
    EXPECT_EQ(l.secciones[1].registros[0].text(u"nombre"_s), u"PEREZ"_s);
    EXPECT_EQ(l.fin, 6);
}

// The whole message is compared, so both the wording and the line number are fixed here, and with
// them which fault is told when a file has more than one.
TEST(Secciones, ADamagedFileIsRefusedOnceNamingTheFileAndTheLine) {
    // The path goes through nativo here too, so the expected text follows the form that function
    // gives on the platform.
    const QString cabeza =
        u"No se ha importado nada del fichero "_s + formatos::nativo(kRuta) + u": "_s;
    // terminada says whether the last line ends in a line break, which the list of lines alone
    // can't show; que names the case when a check fails.
    struct Caso {
        const char* que;
        QStringList lineas;
        bool terminada;
        QString rechazo;
    };
    const QString a1 = u" AX1  12  "_s, b1 = u" BPEREZ "_s;
    const Caso casos[] = {
        {"empty",
         {},
         true,
         u"El fichero "_s + formatos::nativo(kRuta) + u" est\u00e1 vac\u00edo"_s},
        {"blank lines only",
         {u""_s, u"  "_s},
         true,
         u"El fichero "_s + formatos::nativo(kRuta) + u" est\u00e1 vac\u00edo"_s},
        {"another kind",
         {u"Licen-----Nombre"_s, a1},
         true,
         u"El fichero "_s + formatos::nativo(kRuta) + u" no es un fichero de pruebas"_s},
        {"last line without its end",
         {u"*A"_s, a1, u"*B"_s, b1, kFin},
         false,
         cabeza + u"la l\u00ednea 5 est\u00e1 cortada: es la \u00faltima y no termina en un fin "
                  u"de l\u00ednea"_s},
        {"a short data line in a file without its end line",
         {u"*A"_s, a1, u" AX2  7"_s, u"*B"_s, b1},
         true,
         cabeza + u"el fichero termina en la l\u00ednea 5 sin la l\u00ednea final"_s},
        {"a short data line in a file whose last line has no end",
         {u"*A"_s, a1, u" AX2  7"_s, u"*B"_s, b1, kFin},
         false,
         cabeza + u"la l\u00ednea 6 est\u00e1 cortada: es la \u00faltima y no termina en un fin "
                  u"de l\u00ednea"_s},
        {"caption only",
         {u"*A"_s},
         true,
         cabeza + u"el fichero termina en la l\u00ednea 1 sin la l\u00ednea final"_s},
        {"no end line",
         {u"*A"_s, a1, u"*B"_s, b1},
         true,
         cabeza + u"el fichero termina en la l\u00ednea 4 sin la l\u00ednea final"_s},
        {"a blank line in the first section",
         {u"*A"_s, a1, u""_s, a1, u"*B"_s, b1, kFin},
         true,
         cabeza + u"la l\u00ednea 3 est\u00e1 en blanco"_s},
        {"a blank line in the last section",
         {u"*A"_s, a1, u"*B"_s, u"   "_s, b1, kFin},
         true,
         cabeza + u"la l\u00ednea 4 est\u00e1 en blanco"_s},
        {"a line of another section",
         {u"*A"_s, a1, u"*B"_s, b1, a1, kFin},
         true,
         cabeza + u"la l\u00ednea 5 no es de la secci\u00f3n en que est\u00e1"_s},
        {"a section without its caption",
         {u"*A"_s, a1, b1, kFin},
         true,
         cabeza + u"la l\u00ednea 3 no es la cabecera de la secci\u00f3n que sigue"_s},
        {"an end line without its date",
         {u"*A"_s, a1, u"*B"_s, b1, u"*"_s},
         true,
         cabeza + u"la l\u00ednea 5 no es de la secci\u00f3n en que est\u00e1"_s},
        {"a line after the end line",
         {u"*A"_s, a1, u"*B"_s, b1, kFin, a1},
         true,
         cabeza + u"la l\u00ednea 6 sigue a la l\u00ednea final"_s},
        {"a value its field refuses",
         {u"*A"_s, u" AX1  1x  "_s, u"*B"_s, kFin},
         true,
         cabeza + u"l\u00ednea 2, campo n: \"1x\" no es un n\u00famero entero"_s},
    };
    for (const Caso& c : casos) {
        const Lectura l =
            formatos::leerSecciones(kRuta, Texto{c.lineas, c.terminada}, dosSecciones());
        EXPECT_EQ(l.rechazo, c.rechazo) << c.que;
        // A refusal leaves no partial data: the sections a Lectura still lists hold neither lines
        // nor records, even where sound lines came before the fault.
        for (const formatos::SeccionLeida& s : l.secciones)
            EXPECT_TRUE(s.lineas.isEmpty() && s.registros.isEmpty()) << c.que;
    }
}

// An editor that drops trailing blanks leaves a whole file: the short lines
// read their missing columns as blank, and are counted.
TEST(Secciones, AShortLineOfAWholeFileOnlyLacksItsTrailingBlanks) {
    const Texto t{{u"*A"_s, u" AX1  12"_s, u" AX2"_s, u"*B"_s, u" BPEREZ"_s, kFin}, true};
    const Lectura l = formatos::leerSecciones(kRuta, t, dosSecciones());
    ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
    EXPECT_EQ(l.cortas, (QList<qsizetype>{2, 3, 5}));
    ASSERT_EQ(l.secciones[0].registros.size(), 2);
    EXPECT_EQ(l.secciones[0].registros[0].value(u"n"_s).toInt(), 12);
    EXPECT_EQ(l.secciones[0].registros[1].text(u"codigo"_s), u"X2"_s);
    // A blank number column reads as null, which keeps it apart from a written 0.
    EXPECT_TRUE(l.secciones[0].registros[1].value(u"n"_s).isNull());
    EXPECT_EQ(l.secciones[1].registros[0].text(u"nombre"_s), u"PEREZ"_s);
    EXPECT_EQ(formatos::lineasCortas(3), u"; 3 l\u00edneas m\u00e1s cortas que su registro"_s);
    EXPECT_EQ(formatos::lineasCortas(1), u"; 1 l\u00ednea m\u00e1s corta que su registro"_s);
    // Grouped as the counts beside it, under any process locale.
    EXPECT_EQ(formatos::lineasCortas(3605),
              u"; 3.605 l\u00edneas m\u00e1s cortas que su registro"_s);
    // No short lines give an empty text, so the result can be appended to a message without
    // testing the count first. The other results bring their own "; " for that.
    EXPECT_EQ(formatos::lineasCortas(0), QString());
}

// A CSV section is read by its separators: the padding blanks and the empty
// last fields a spreadsheet leaves out are no cut.
TEST(Secciones, ACsvSectionIsReadByItsSeparators) {
    Formato f;
    f.clase = u"palomas"_s;
    f.esDeClase = formatos::empiezaPor(u"Anilla"_s);
    f.fin = false;
    Seccion s;
    // The record length of 40 is far above the 13 characters of "24-1;ESP;0002", yet that line is
    // not counted as short: in a CSV section the cells decide, not the length.
    s.registro = text::RecordLayout{text::Field(u"anilla"_s, 12), text::Field(u"pais"_s, 3),
                                    text::Field(u"club"_s, 4)}
                     .withRecordLength(40);
    s.csv = true;
    f.secciones = {s};
    const Lectura l = formatos::leerSecciones(
        kRuta, Texto{{u"Anilla;Pai;Club"_s, u"24-1;ESP;0002"_s, u"24-2"_s}, true}, f);
    ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
    // The line without its last cells is told as short of its record.
    EXPECT_EQ(l.cortas, QList<qsizetype>{3});
    ASSERT_EQ(l.secciones[0].registros.size(), 2);
    // The cell stays text, so its leading zeros survive.
    EXPECT_EQ(l.secciones[0].registros[0].text(u"club"_s), u"0002"_s);
    EXPECT_EQ(l.secciones[0].registros[1].text(u"anilla"_s), u"24-2"_s);
    EXPECT_EQ(l.secciones[0].registros[1].text(u"pais"_s), QString());
}

TEST(Secciones, TheEndLineIsAStarAndADateOfAFourOrTwoFigureYear) {
    // The exports write "dd/mm/yyyy" padded with blanks; the race-code
    // rewrite writes "dd/mm/yy" with the system's separator.
    const std::pair<const char16_t*, bool> casos[] = {
        {u"*05/06/2024", true}, {u"*05/06/2024      ", true}, {u"*05-06-2024", true},
        {u"*05/06/24", true},   {u"*05.06.24   ", true},      {u"*05/06/2", false},
        {u"*32/06/24", false},  {u"*05/06/24x", false},       {u"*", false},
        {u"05/06/2024", false}, {u"*Comprobacio", false},
    };
    for (const auto& [linea, fin] : casos)
        EXPECT_EQ(formatos::lineaFinFecha(QString::fromUtf16(linea)), fin)
            << QString::fromUtf16(linea).toStdString();
}

TEST(Secciones, AnOptionalSectionMayBeMissingAndTheEndLineFollows) {
    const Texto t{{u"*A"_s, u" AX1  12  "_s, kFin}, true};
    const Lectura sin = formatos::leerSecciones(kRuta, t, dosSecciones(true));
    ASSERT_TRUE(sin.ok()) << sin.rechazo.toStdString();
    EXPECT_FALSE(sin.secciones[1].presente);
    EXPECT_EQ(sin.secciones[0].registros.size(), 1);
    // Where the section is required, the end line stands in its caption's place.
    EXPECT_FALSE(formatos::leerSecciones(kRuta, t, dosSecciones(false)).ok());
}

TEST(Secciones, AFileCaptionWithoutSectionCaptionsAndBlankLinesPassedOver) {
    Formato f;
    f.clase = u"socios"_s;
    f.esDeClase = formatos::empiezaPor(u"Licen"_s);
    f.fin = false;
    Seccion s;
    s.registro = text::RecordLayout{text::Field(u"licencia"_s, 5), text::Field(u"nombre"_s, 5)};
    s.blancos = true;
    f.secciones = {s};
    const Lectura l = formatos::leerSecciones(
        kRuta, Texto{{u"Licen-Nomb"_s, u"00001ANA  "_s, u""_s, u"00002LUIS "_s, u""_s}, true}, f);
    ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
    ASSERT_EQ(l.secciones[0].registros.size(), 2);
    EXPECT_EQ(l.secciones[0].registros[1].text(u"nombre"_s), u"LUIS"_s);
    EXPECT_EQ(l.secciones[0].registros[1].lineNumber(), 4);
}

// The line numbers of each section as the walk gives them: texts held, or
// numbers alone through the file's index.
QList<QList<qsizetype>> numerosDe(const Lectura& l) {
    // Both sources are added to one list, so a section that held its lines and its numbers
    // together would show each number twice and fail the comparison. A section without data still
    // adds an empty list and keeps its place.
    QList<QList<qsizetype>> r;
    for (const formatos::SeccionLeida& s : l.secciones) {
        QList<qsizetype> n;
        for (const formatos::Linea& x : s.lineas)
            n << x.numero;
        s.numeros.forEach([&](qsizetype k) { n << k; });
        r << n;
    }
    return r;
}

// The same file is read with and without the index, and both readings must match the expected
// numbers, not just each other.
TEST(Secciones, AWalkThroughTheIndexGivesTheSameLinesAsNumbersAlone) {
    QTemporaryDir dir;
    struct Caso {
        const char* que;
        QStringList lineas;
        Formato formato;
        QList<QList<qsizetype>> numeros;
    };
    Formato blancos;
    blancos.clase = u"socios"_s;
    blancos.esDeClase = formatos::empiezaPor(u"Licen"_s);
    blancos.fin = false;
    Seccion s;
    s.registro = text::RecordLayout{text::Field(u"licencia"_s, 5), text::Field(u"nombre"_s, 5)};
    s.blancos = true;
    blancos.secciones = {s};
    const Caso casos[] = {
        {"two sections",
         {u"*A"_s, u" AX1  12  "_s, u" AX2  7   "_s, u" AX3  8   "_s, u"*B"_s, u" BPEREZ "_s, kFin},
         dosSecciones(),
         {{2, 3, 4}, {6}}},
        {"blank lines passed over",
         {u"Licen-Nomb"_s, u"00001ANA  "_s, u""_s, u"00002LUIS "_s, u"00003EVA  "_s, u""_s,
          u"00004JUAN "_s},
         blancos,
         {{2, 4, 5, 7}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = dir.filePath(QString::fromLatin1(c.que));
        text::writeLines(ruta, c.lineas);
        const Lectura leida = formatos::leerSecciones(ruta, c.formato);
        // The index is given just the path, so the file has to be written before this point.
        const text::TextIndex indice(ruta);
        const Lectura indexada = formatos::leerSecciones(ruta, indice, c.formato);
        ASSERT_TRUE(indexada.ok()) << indexada.rechazo.toStdString();
        EXPECT_EQ(numerosDe(leida), c.numeros);
        EXPECT_EQ(numerosDe(indexada), c.numeros);
        for (const formatos::SeccionLeida& x : indexada.secciones) {
            EXPECT_TRUE(x.lineas.isEmpty());
            // With no texts held, the numbers are what ties records to lines, so there must be one
            // for each record.
            EXPECT_EQ(x.numeros.size(), x.registros.size());
        }
    }
}

TEST(Secciones, AFileIsReadFromDiskAndOneThatIsMissingIsNamed) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"AConc.Tir"_s);
    // The second section has its caption and no data, which is accepted: a required section must
    // be present but may be empty.
    text::writeLines(ruta, {u"*A"_s, u" AX1  12  "_s, u"*B"_s, kFin});
    const Lectura l = formatos::leerSecciones(ruta, dosSecciones());
    ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
    EXPECT_EQ(l.secciones[0].registros.size(), 1);
    const Lectura falta = formatos::leerSecciones(dir.filePath(u"no.Tir"_s), dosSecciones());
    // A file that can't be read comes back as a refusal in rechazo. Only the start of the message
    // is compared, so whatever follows the path is left open.
    EXPECT_TRUE(falta.rechazo.startsWith(u"No se puede leer el fichero "_s +
                                         formatos::nativo(dir.filePath(u"no.Tir"_s))));
}

} // namespace
