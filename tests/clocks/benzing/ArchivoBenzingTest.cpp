/*
 * Checks how a Benzing clock file is found, read and refused. The path is built from the race
 * date, club and clock licence, and the reader turns the header and the pigeon lines of the
 * requested races into rows. Some tests pass lines straight to leerLineasBenzing, while others
 * write real bytes and go through leerArchivoBenzing, where encoding and size limits matter as
 * well. A bad line is reported by an exception that carries its line number and reason. The
 * season's database holds a single known ring, which decides how a row is marked.
 */
#include "clocks/benzing/ArchivoBenzing.h"

#include "clocks/common/ArchivoNoValido.h"
#include "platform/fs/Files.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "tests/support/Nombres.h"
#include "tests/support/Temporada.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A pigeon line: country (3), ring (10), code (12), time (10), date (10), race (2).
QString paloma(const QString& pais, const QString& anilla, const QString& rosor,
               const QString& hora, const QString& fecha, const QString& carrera) {
    // With the four characters of the prefix, the race ends in column 4 + 3 + 10 + 12 + 10 + 10 +
    // 2 = 51, the last column a pigeon line must reach. The fields are padded but not cut, so an
    // argument longer than its field would shift those after it. The letter after the race is N
    // without an arrival time and S with one.
    return u"P001"_s + pais.leftJustified(3) + anilla.leftJustified(10) + rosor.leftJustified(12) +
           hora.leftJustified(10) + fecha.leftJustified(10) + carrera.leftJustified(2) +
           (hora.trimmed().isEmpty() ? u"N"_s : u"S"_s) + u"ABC"_s;
}

// The licence fills the first ten columns and the name the next thirty. The zeros in front of 321
// are stored here but dropped in the holder's label.
const QString kCabecera = u"0000321   "_s + u"GARCIA PEREZ"_s.leftJustified(30) + u"0123"_s +
                          u"15/05/2010"_s + u"15/05/2010"_s;

class ArchivoBenzing : public testenv::ProgramTest {
protected:
    // The one ring on record is 10-84210. Rows with this ring show two blanks in the eighth
    // column, and rows with other rings show "NC".
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into paloma (panilla) values ('10-84210')"_s);
    }
    // The races are three entries, as typed, and empty ones select nothing. The race date is 16
    // May 2010, so an arrival on that date is of day 1.
    relojes::LecturaArchivoBenzing leer(const QStringList& lineas,
                                        const QStringList& carreras = {u"01"_s, {}, {}}) {
        return relojes::leerLineasBenzing(lineas, state().dbPal, carreras, u"16/05/10"_s);
    }
};

TEST_F(ArchivoBenzing, TheFileIsNamedByRaceDateClubAndClockLicence) {
    // Blanks around club and licence are dropped, and the nine digits of 0123 and 98765 become ten
    // with a zero in front. A year of two digits is written out in four, so the next check with
    // 2010 gives the same path.
    EXPECT_EQ(relojes::rutaArchivoBenzing(u"/prog"_s, u"16/05/10"_s, u" 0123 "_s, u"98765 "_s),
              u"/prog\\Bencing\\16052010\\0012398765.txt"_s);
    EXPECT_EQ(relojes::rutaArchivoBenzing(u"/prog"_s, u"16/05/2010"_s, u"0123"_s, u"98765"_s),
              u"/prog\\Bencing\\16052010\\0012398765.txt"_s);

    // Written through the program's paths, any letter case, it is found.
    ASSERT_TRUE(QDir().mkpath(programFolder() + u"/bencing/16052010"_s));
    // This path has backslashes and "Bencing", while the folder on disk is "bencing". It can only
    // be found through the program's file lookup.
    const QString ruta =
        relojes::rutaArchivoBenzing(state().RutaPrograma, u"16/05/10"_s, u"0123"_s, u"98765"_s);
    // Looked up before the file is written, so that the later success is known to come from this
    // file.
    EXPECT_FALSE(state().files().fileExists(ruta));
    text::TextFileWriter w(programFolder() + u"/bencing/16052010/0012398765.txt"_s);
    w.writeLine(kCabecera);
    w.writeLine(
        paloma(u"Esp"_s, u"10-84210"_s, u"CHIP1"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s));
    // The writer is closed before the reading, so that all its lines are in the file.
    w.close();
    ASSERT_TRUE(state().files().fileExists(ruta));
    // The reader opens the path it is given, so the program's path is resolved to the real one
    // first. A list of a single race is accepted as well.
    const auto l = relojes::leerArchivoBenzing(state().files().resolve(ruta), state().dbPal,
                                               {u"01"_s}, u"16/05/10"_s);
    EXPECT_EQ(relojes::etiquetaTitular(l.licencia, l.nombre), u"321  GARCIA PEREZ"_s);
    ASSERT_EQ(l.filas.size(), 1);
    EXPECT_EQ(l.filas[0].columnas(), (QStringList{u"1"_s, u"Esp"_s, u"10-84210"_s, u"14:30:05"_s,
                                                  u"1"_s, u"01"_s, u""_s, u"  "_s, u"CHIP1"_s}));
}

// The rows are numbered as they are listed: 10-7 is the fourth pigeon line but row 2 of race 01.
// Its arrival on 17 May makes it day 2. A date that can't be read keeps its row with day "0", and
// a pigeon without arrival has an empty time and a blank day. With no race typed, nothing is
// listed.
TEST_F(ArchivoBenzing, PigeonLinesOfTheTypedRacesBecomeRows) {
    const QStringList lineas{
        kCabecera,
        paloma(u"Esp"_s, u"10-84210"_s, u"ABCD1234"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s),
        paloma(u"BEL"_s, u"10-5"_s, u"X"_s, u"09:00:00"_s, u"16/05/2010"_s, u"02"_s),
        paloma(u""_s, u"10-6"_s, u""_s, u""_s, u""_s, u"03"_s),
        paloma(u"POR"_s, u"10-7"_s, u"Y"_s, u"06:10:00"_s, u"17/05/2010"_s, u"01"_s),
        paloma(u"Esp"_s, u"10-8"_s, u"Z"_s, u"06:10:00"_s, u"xx/05/2010"_s, u"01"_s),
    };
    const struct {
        QStringList carreras;
        QList<QStringList> filas;
    } casos[] = {
        {{u"01"_s, {}, {}},
         {{u"1"_s, u"Esp"_s, u"10-84210"_s, u"14:30:05"_s, u"1"_s, u"01"_s, u""_s, u"  "_s,
           u"ABCD1234"_s},
          {u"2"_s, u"POR"_s, u"10-7"_s, u"06:10:00"_s, u"2"_s, u"01"_s, u""_s, u"NC"_s, u"Y"_s},
          {u"3"_s, u"Esp"_s, u"10-8"_s, u"06:10:00"_s, u"0"_s, u"01"_s, u""_s, u"NC"_s, u"Z"_s}}},
        {{{}, {}, u"03"_s},
         {{u"1"_s, u"   "_s, u"10-6"_s, u""_s, u" "_s, u"03"_s, u""_s, u"NC"_s, u""_s}}},
        {{{}, {}, {}}, {}},
    };
    for (const auto& c : casos) {
        // The three entries joined by commas name the failing case, such as "01,,".
        SCOPED_TRACE(c.carreras.join(u',').toStdString());
        const auto l = leer(lineas, c.carreras);
        QList<QStringList> filas;
        for (const auto& f : l.filas) {
            filas << f.columnas();
        }
        EXPECT_EQ(filas, c.filas);
    }
}

// A file longer than the progress bar moves it by the share of lines read;
// a short one by the rows listed.
TEST_F(ArchivoBenzing, ALongFileMovesTheBarByTheLinesRead) {
    // The arguments are rows listed, lines read and lines in all. Ten lines fit in the bar, so the
    // five rows count as they are. With 3000 lines the bar shows the share of its 300 steps: 1500
    // * 300 / 3000 = 150, whatever the number of rows.
    EXPECT_EQ(relojes::progresoBenzing(5, 9, 10), 5);
    EXPECT_EQ(relojes::progresoBenzing(400, 301, 301), 300);
    EXPECT_EQ(relojes::progresoBenzing(2, 1500, 3000), 150);
    QStringList lineas{kCabecera};
    // Odd numbers go to race 01, so 1500 of the 3000 pigeons are listed, and the progress function
    // is called once for each of those.
    for (int i = 1; i <= 3000; ++i) {
        lineas << paloma(u"Esp"_s, u"10-"_s + QString::number(i), u"A"_s, u"14:30:05"_s,
                         u"16/05/2010"_s, i % 2 ? u"01"_s : u"02"_s);
    }
    QList<int> valores;
    const auto l = relojes::leerLineasBenzing(lineas, state().dbPal, {u"01"_s, {}, {}},
                                              u"16/05/10"_s, [&](int v) { valores << v; });
    EXPECT_EQ(l.filas.size(), 1500);
    ASSERT_EQ(valores.size(), 1500);
    EXPECT_EQ(valores.first(), 0);
    // The 750th row is pigeon 1499, about half way through the 3001 lines. Its share is a little
    // under 150 and is cut to 149, just as the last value is cut to 299.
    EXPECT_EQ(valores[749], 149);
    EXPECT_EQ(valores.last(), 299);
    EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
}

// An empty line ends the pigeons: blank lines may follow, pigeon lines may
// not (they would be lost without a word).
TEST_F(ArchivoBenzing, AnEmptyLineEndsTheReading) {
    const QString p1 =
        paloma(u"Esp"_s, u"10-84210"_s, u"A"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s);
    const QString p2 = paloma(u"Esp"_s, u"10-9"_s, u"B"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s);
    EXPECT_EQ(leer({kCabecera, p1, p2, u""_s}).filas.size(), 2);
    // After the closing empty line, a line of blanks and one with a lone control character are
    // accepted too.
    EXPECT_EQ(leer({kCabecera, p1, p2, u""_s, u"  "_s, u"\x1a"_s}).filas.size(), 2);
    // A header without pigeons is a valid file: no rows, and the holder's name is still read.
    const auto soloCabecera = leer({kCabecera});
    EXPECT_TRUE(soloCabecera.filas.isEmpty());
    EXPECT_EQ(soloCabecera.nombre, u"GARCIA PEREZ"_s);
}

// A file of another layout lists nothing and names its first bad line.
TEST_F(ArchivoBenzing, AFileOfAnotherLayoutIsRefusedAtItsFirstBadLine) {
    const QString p1 =
        paloma(u"Esp"_s, u"10-84210"_s, u"A"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s);
    // The bad line is always the third, between two good ones, so a reader that skipped it or
    // counted from zero would fail the check.
    const auto con = [&](const QString& mala) { return QStringList{kCabecera, p1, mala, p1}; };
    const struct {
        const char* nombre;
        QStringList lineas;
        int linea;
        // The reason quotes the whole field, padding included: the ring "10-ABC" is shown with
        // four blanks up to its ten columns.
        QString motivo;
    } casos[] = {
        {"empty", {}, 1, u"el archivo está vacío"_s},
        {"binary", {u"\x01\x02\x03"_s}, 1, u"no es un archivo de texto"_s},
        {"no licence",
         {u"GARCIA PEREZ"_s},
         1,
         u"la cabecera no empieza por la licencia del titular"_s},
        {"an empty line before pigeons",
         {kCabecera, u""_s, p1},
         2,
         u"línea vacía entre las palomas"_s},
        {"an empty line between pigeons",
         {kCabecera, p1, u""_s, p1},
         3,
         u"línea vacía entre las palomas"_s},
        {"cut short", con(p1.left(40)), 3, u"la línea no llega a la columna 51"_s},
        {"a NUL inside", con(p1.left(20) + QChar(0) + p1.mid(21)), 3,
         u"no es un archivo de texto"_s},
        {"a ring of letters",
         con(paloma(u"Esp"_s, u"10-ABC"_s, u"A"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s)), 3,
         u"anilla no válida (\"10-ABC    \")"_s},
        {"a time of no form",
         con(paloma(u"Esp"_s, u"10-9"_s, u"A"_s, u"??:??:??"_s, u"16/05/2010"_s, u"01"_s)), 3,
         u"hora de llegada no válida (\"??:??:??\")"_s},
        {"a time of no day",
         con(paloma(u"Esp"_s, u"10-9"_s, u"A"_s, u"25:61:00"_s, u"16/05/2010"_s, u"01"_s)), 3,
         u"hora de llegada no válida (\"25:61:00\")"_s},
        {"a race of letters",
         con(paloma(u"Esp"_s, u"10-9"_s, u"A"_s, u"14:30:05"_s, u"16/05/2010"_s, u"0A"_s)), 3,
         u"número de carrera no válido (\"0A\")"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            leer(c.lineas);
            // Reached only when the reading did not throw, which is a failure for each of these
            // cases.
            ADD_FAILURE() << "read";
        } catch (const relojes::LineaNoValida& e) {
            EXPECT_EQ(e.linea, c.linea);
            EXPECT_EQ(e.motivo, c.motivo);
        }
    }
}

// The file itself, read through its line index: a line left in the other
// encoding is read by its own bytes, its columns in place; a line longer
// than any record, or a file of more lines than any clock keeps, is refused
// at that line before it is held.
TEST_F(ArchivoBenzing, TheFileIsReadLineByLineAndRefusedAtALineNoClockWrites) {
    // The new name takes six bytes like the old one, so the fields after it keep their columns.
    // Its last blank and the one already there give the two blanks in "MUÑOZ  PEREZ".
    const QByteArray cabecera = text::encodeCp1252(kCabecera).replace("GARCIA", "MU\xD1OZ ");
    const QString paloma1 =
        paloma(u"Esp"_s, u"10-84210"_s, u"CHIPÑ1"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s);
    const QByteArray p1 = text::encodeCp1252(paloma1);
    // Read as CP1252 the Ñ would take two columns and move the time after it.
    const QByteArray p1Utf8 = paloma1.toUtf8();
    QByteArray muchas = cabecera + "\r\n";
    // With the header the file has one line more than the limit, and it is refused at exactly that
    // line. The limit therefore counts the header too.
    for (qsizetype i = 0; i < relojes::kMaxLineasReloj; ++i)
        muchas += p1 + "\r\n";
    const struct {
        const char* nombre;
        QByteArray bytes;
        int linea; // 0: read
        QString motivo;
    } casos[] = {
        {"a cp1252 header over a utf-8 pigeon line", cabecera + "\r\n" + p1Utf8 + "\r\n", 0, {}},
        {"a line of 2 MB without its end",
         cabecera + "\r\n" + p1 + "\r\n" + QByteArray(2 << 20, '7'), 3,
         relojes::motivoLineaLarga()},
        {"more lines than any clock keeps", muchas, int(relojes::kMaxLineasReloj) + 1,
         relojes::motivoDemasiadasLineas()},
    };
    const QString ruta = datos() + u"benzing.txt"_s;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile f(ruta);
        // All the cases use the same path, so the file is emptied before each one is written.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        try {
            const auto l =
                relojes::leerArchivoBenzing(ruta, state().dbPal, {u"01"_s}, u"16/05/10"_s);
            // Only the mixed-encoding case expects 0. If a file that should be refused is read,
            // this check reports it.
            EXPECT_EQ(c.linea, 0) << "read";
            EXPECT_EQ(l.nombre, u"MUÑOZ  PEREZ"_s);
            ASSERT_EQ(l.filas.size(), 1);
            // The time keeps its value and the code its Ñ, which shows that the pigeon line was
            // decoded on its own and not in the header's encoding.
            EXPECT_EQ(l.filas[0].columnas(),
                      (QStringList{u"1"_s, u"Esp"_s, u"10-84210"_s, u"14:30:05"_s, u"1"_s, u"01"_s,
                                   u""_s, u"  "_s, u"CHIPÑ1"_s}));
        } catch (const relojes::LineaNoValida& e) {
            EXPECT_EQ(e.linea, c.linea);
            EXPECT_EQ(e.motivo, c.motivo);
        }
    }
}

// The fancier named with CP1252 accents that happen to form UTF-8 ("É…"
// would read the phonetic "Ʌ"), in the file the clock program wrote in
// CP1252, or in any alphabet, in the file saved again in UTF-8: the name
// reads as written, and so do the pigeon lines.
TEST_F(ArchivoBenzing, ANameWhoseAccentsFormUtf8ReadsAsWritten) {
    const QString ruta = datos() + u"benzing.txt"_s;
    // Each name is paired with the encoding its file is saved in: true for UTF-8, false for
    // CP1252.
    QList<std::pair<QString, bool>> nombres;
    // In CP1252, É and the ellipsis are the bytes C9 85, which are also one valid UTF-8 character.
    // Being valid UTF-8 is thus not enough to tell the encoding. The other names hold pairs of the
    // same sort.
    for (const QString& n :
         {u"JOSÉ… PEREZ"_s, u"NOÉ…"_s, u"C/ Ó\u00a0105"_s, u"AGÜ· GIL"_s, u"Ñ… GIL"_s})
        nombres << std::pair{n, false};
    for (const QString& n : nombres::deOtrosAlfabetos() + nombres::deLosDeSiempre())
        nombres << std::pair{n, true};
    for (const auto& [nombre, utf8] : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The name is padded to thirty characters, not bytes. Saved in UTF-8 the line can be
        // longer in bytes, and its columns must still be counted in characters.
        const QString texto =
            u"0000321   "_s + nombre.leftJustified(30) + u"0123"_s + u"15/05/2010"_s +
            u"15/05/2010\r\n"_s +
            paloma(u"Esp"_s, u"10-84210"_s, u"CHIP1"_s, u"14:30:05"_s, u"16/05/2010"_s, u"01"_s) +
            u"\r\n"_s;
        f.write(utf8 ? texto.toUtf8() : text::encodeCp1252(texto));
        f.close();
        const auto l = relojes::leerArchivoBenzing(ruta, state().dbPal, {u"01"_s}, u"16/05/10"_s);
        EXPECT_EQ(l.nombre, nombre);
        ASSERT_EQ(l.filas.size(), 1);
        // The time is a field in the middle of the line, so a column shift would show here.
        EXPECT_EQ(l.filas[0].columnas().value(3), u"14:30:05"_s);
    }
}

} // namespace
