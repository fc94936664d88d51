/*
 * Checks how a pigeon clock's member file is named, located, read and turned into listed rows. The
 * fixture maps drive letters to folders of a temporary directory, so the tests that open a file go
 * through the drive and route handling, while the parsing tests hand their lines over directly.
 * Pigeon lines come from linea() and race settings from filtro(), so a change to either helper
 * shifts the expected rows of several tests. The race date set in filtro() counts as day 1 in
 * those rows.
 */
#include "clocks/tipes/ArchivoTipes.h"

#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using relojes::ArchivoTipes;
using relojes::FiltroTipes;

namespace {

// A pigeon line of the member file: each field at its columns, 47 long.
QString linea(const QString& anilla, const QString& sexo, const QString& chip, const QString& hora,
              const QString& dia, const QString& carrera, const QString& d37, const QString& d42,
              const QString& estado) {
    // Counting from 1, the ring fills columns 2 to 15, the sex 16, the chip 17 to 24, the time 25
    // to 30, the day 31 and 32 and the race 33 to 36; d37, d42 and the state land on 37, 42 and
    // 47. The justify calls pad but do not cut, so a value longer than its field pushes everything
    // after it out of place.
    QString l = u' ' + anilla.leftJustified(14) + sexo.leftJustified(1) + chip.leftJustified(8) +
                hora.rightJustified(6) + dia.rightJustified(2) + carrera.rightJustified(4) +
                d37.leftJustified(1) + u"    "_s + d42.leftJustified(1) + u"    "_s + estado;
    return l;
}

// With the defaults, class "S" and text9 "2" ask for two races, "0003" and "0004", made from
// text12 and text13. The "05" in text21 counts only where a third race is asked for. The make is
// left at its default, under which the designation is read from column 37.
FiltroTipes filtro(const QString& clase = u"S"_s, const QString& text9 = u"2"_s) {
    FiltroTipes f;
    f.clase = clase;
    f.text9 = text9;
    f.text12 = u"03"_s;
    f.text13 = u"04"_s;
    f.text21 = u"05"_s;
    f.desigSociales = true;
    // The text a designated pigeon shows in its row, hence the "X" in the expected columns.
    f.confdes1 = u"X"_s;
    f.fecha = QDate(2026, 6, 28);
    return f;
}

// The drives A: and C: stand for folders of a temporary one.
class ArchivoTipesTest : public ::testing::Test {
protected:
    // Must stay declared before files: members are initialised in declaration order, and files
    // takes this path while it is being built.
    QTemporaryDir dir;
    fs::Files files{fs::PathResolver(dir.path(), [this](QChar d) {
        // Any other letter gives an empty string, meaning no folder; the unreachable drive D:
        // below relies on it.
        return d == u'A' || d == u'C' ? dir.path() + u'/' + d : QString();
    })};
    void SetUp() override {
        QDir(dir.path()).mkpath(u"A"_s);
        QDir(dir.path()).mkpath(u"C/TIPES"_s);
    }
    relojes::ParametrosArchivoTipes parametros(bool unidadC, const QString& rutat) {
        relojes::ParametrosArchivoTipes p;
        p.region = u"301"_s;
        p.ta = u"07"_s;
        p.club = u"12"_s;
        p.rutat = rutat;
        p.unidadC = unidadC;
        // The blanks around the licence are deliberate: the file written by the tests ends in
        // ".055", so it is found only if they are trimmed.
        p.licencia = u" 055 "_s;
        p.filtro = filtro();
        return p;
    }
};

TEST(NombreArchivoTipes, TakesTheRegistryValuesAsStoredAndTheLicenceTrimmed) {
    // The name is a "0", then region, ta and club, a dot and the licence: 0 + 301 + 07 + 12 +
    // .055.
    EXPECT_EQ(relojes::nombreArchivoTipes(u"301"_s, u"07"_s, u"12"_s, u" 055 "_s),
              u"03010712.055"_s);
    // Short values are neither filled out nor trimmed.
    EXPECT_EQ(relojes::nombreArchivoTipes(u"31 "_s, u"7"_s, u"12"_s, u"55"_s), u"031 712.55"_s);
}

TEST_F(ArchivoTipesTest, TheFolderIsTheClubsRouteUnderUnitCElseDriveA) {
    struct Caso {
        bool unidadC;
        QString rutat, carpeta, sitio; // sitio: the folder of dir where the file is
    } const casos[] = {
        {true, u"C:\\TIPES\\"_s, u"C:\\TIPES\\"_s, u"C/TIPES"_s},
        {true, u""_s, u"A:"_s, u"A"_s},
        {false, u"C:\\TIPES\\"_s, u"A:"_s, u"A"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carpeta.toStdString() + (c.unidadC ? " C" : " A"));
        const QString local = dir.path() + u'/' + c.sitio + u"/03010712.055"_s;
        // The second header starts with a blank just as a pigeon line does, so the single row
        // expected below also shows that a leading blank is not enough to be listed.
        text::writeLines(local, {u"cabecera"_s, u"        055Socio"_s,
                                 linea(u"19-0004711"_s, u"H"_s, u"CHIP1"_s, u"091530"_s, u"28"_s,
                                       u"0003"_s, u"1"_s, u""_s, u"!"_s)});
        const ArchivoTipes r = relojes::leerArchivoTipes(files, parametros(c.unidadC, c.rutat));
        EXPECT_EQ(r.fin, ArchivoTipes::Fin::Leido) << r.mensaje.toStdString();
        EXPECT_EQ(r.carpeta, c.carpeta);
        EXPECT_EQ(r.ruta, c.carpeta + u"03010712.055"_s);
        ASSERT_EQ(r.lectura.filas.size(), 1);
        // Day 28 is the race date itself, so the day column is "1"; the "1" in column 37 gives the
        // "X".
        EXPECT_EQ(r.lectura.filas[0].columnas(1),
                  QStringList({u"1"_s, u"19-0004711"_s, u"09:15:30"_s, u"1"_s, u"X"_s, u""_s,
                               u"H"_s, u"0003"_s, u"CHIP1"_s}));
        // Without this the file of the first case would stay in C/TIPES, and the last case, which
        // has the same route but must use A:, could pass by reading the wrong folder.
        QFile::remove(local);
    }
}

// All three causes end in the same Fin::NoPasado, so a caller cannot tell them apart by fin alone.
TEST_F(ArchivoTipesTest, NoFileAnEmptyOneOrAnUnreachableDriveIsAClockNotRead) {
    // No file at all.
    ArchivoTipes r = relojes::leerArchivoTipes(files, parametros(false, {}));
    EXPECT_EQ(r.fin, ArchivoTipes::Fin::NoPasado);
    EXPECT_EQ(r.mensaje, u"El Reloj de este Socio no ha sido pasado"_s);
    // An empty file.
    text::writeLines(dir.path() + u"/A/03010712.055"_s, {});
    r = relojes::leerArchivoTipes(files, parametros(false, {}));
    EXPECT_EQ(r.fin, ArchivoTipes::Fin::NoPasado);
    // A route on a drive no folder stands for.
    r = relojes::leerArchivoTipes(files, parametros(true, u"D:\\TIPES\\"_s));
    EXPECT_EQ(r.fin, ArchivoTipes::Fin::NoPasado);
    // The full path is filled in even though the drive could not be resolved.
    EXPECT_EQ(r.ruta, u"D:\\TIPES\\03010712.055"_s);
}

TEST(LeerLineasTipes, ListsThePigeonLinesOfTheRacesAsked) {
    const QStringList lineas{
        u"0301071205512345"_s,     // header
        u"        055Socio Uno"_s, // header
        u"X"_s + linea(u"19-1"_s, u"H"_s, u"C1"_s, u"090000"_s, u"28"_s, u"0003"_s, u""_s, u""_s,
                       u"!"_s)
                     .mid(1), // no blank first
        linea(u"19-2"_s, u"H"_s, u"C2"_s, u""_s, u""_s, u"0003"_s, u""_s, u""_s, u" "_s),
        linea(u"19-3"_s, u"H"_s, u"C3"_s, u""_s, u""_s, u"0003"_s, u""_s, u""_s, u"?"_s),
        linea(u"19-4"_s, u"H"_s, u"C4"_s, u""_s, u""_s, u"0003"_s, u""_s, u""_s, u"!"_s).left(46),
        linea(u"BEL19-5"_s, u"h"_s, u"C5"_s, u"091530"_s, u" 2"_s, u"0004"_s, u"0"_s, u"1"_s,
              u"!"_s), // small h, day 2
        linea(u"19-6"_s, u"H"_s, u" C6 "_s, u"123456"_s, u"30"_s, u"0003"_s, u"1"_s, u"0"_s,
              u"*"_s), // basketed
        linea(u"19-7"_s, u"M"_s, u"C7"_s, u"100000"_s, u"28"_s, u"0005"_s, u"1"_s, u"1"_s,
              u"!"_s), // race 3 not asked
    };
    // Two of the nine lines pass: the others are headers, lack the leading blank, carry a state
    // other than "!" or "*", are one character short, or belong to race "0005".
    const relojes::LecturaTipes r = relojes::leerLineasTipes(lineas, filtro());
    ASSERT_EQ(r.filas.size(), 2);
    // From 28 June, day 2 is 2 July: 28, 29, 30, 1, 2 makes it day 5. The small h is listed as
    // "M"; the lines with a capital H give "H".
    EXPECT_EQ(r.filas[0].columnas(1), QStringList({u"1"_s, u"BEL19-5"_s, u"09:15:30"_s, u"5"_s,
                                                   u""_s, u""_s, u"M"_s, u"0004"_s, u"C5"_s}));
    // A basketed pigeon shows a blank time and day although its line holds "123456" and "30", and
    // its chip loses the surrounding blanks.
    EXPECT_EQ(r.filas[1].columnas(2), QStringList({u"2"_s, u"19-6"_s, u" "_s, u" "_s, u"X"_s, u""_s,
                                                   u"H"_s, u"0003"_s, u"C6"_s}));
    EXPECT_TRUE(r.aviso().isEmpty());

    // A make other than "V..." reads the designation from column 42.
    FiltroTipes otra = filtro();
    otra.marca = u"Tipes"_s;
    const relojes::LecturaTipes r42 = relojes::leerLineasTipes(lineas, otra);
    ASSERT_EQ(r42.filas.size(), 2);
    // Column 42 holds "1" for the first row and "0" for the second, the reverse of column 37, so
    // the marks swap.
    EXPECT_EQ(r42.filas[0].s1, u"X"_s);
    EXPECT_EQ(r42.filas[1].s1, u""_s);
    // Social designations only when asked for, and only for "P" and "S".
    otra.desigSociales = false;
    EXPECT_EQ(relojes::leerLineasTipes(lineas, otra).filas[0].s1, u""_s);
    FiltroTipes federativo = filtro(u"F"_s);
    federativo.marca = u"Tipes"_s;
    const relojes::LecturaTipes rf = relojes::leerLineasTipes(lineas, federativo);
    // Class "F" takes all three races whatever text9 says, so 19-7 of race "0005" joins the list.
    ASSERT_EQ(rf.filas.size(), 3);
    EXPECT_EQ(rf.filas[0].s1, u""_s);
}

TEST(LeerLineasTipes, ArrivalsWhoseDayOrTimeIsUnreadableAreLeftOutAndNamed) {
    const QStringList lineas{
        linea(u"19-1"_s, u"H"_s, u"C1"_s, u"09a530"_s, u"28"_s, u"0003"_s, u""_s, u""_s, u"!"_s),
        linea(u"19-2"_s, u"H"_s, u"C2"_s, u"091530"_s, u"x1"_s, u"0003"_s, u""_s, u""_s, u"!"_s),
        linea(u"19-3"_s, u"H"_s, u"C3"_s, u"091530"_s, u"  "_s, u"0003"_s, u""_s, u""_s, u"!"_s),
        linea(u"19-4"_s, u"H"_s, u"C4"_s, u"  1530"_s, u"28"_s, u"0003"_s, u""_s, u""_s, u"!"_s),
        linea(u"19-5"_s, u"H"_s, u"C5"_s, u"091530"_s, u"29"_s, u"0003"_s, u""_s, u""_s, u"!"_s),
    };
    // Each of the first four lines fails in one field: a letter in the time, a letter in the day,
    // a blank day, and a time with only four digits. 19-5 is sound and keeps the list from being
    // empty.
    const relojes::LecturaTipes r = relojes::leerLineasTipes(lineas, filtro());
    ASSERT_EQ(r.filas.size(), 1);
    // Day 29 against a race date of 28 June is day 2.
    EXPECT_EQ(r.filas[0].dia, u"2"_s);
    EXPECT_EQ(r.aviso(), u"Palomas llegadas con el día o la hora ilegibles, no listadas: "
                         u"19-1, 19-2, 19-3, 19-4"_s);
}

TEST(CarrerasTipes, EachRaceKindTakesItsClockRaces) {
    struct Caso {
        // For "P" and "S", text9 sets how many races are taken, and "4" or an empty value gives
        // none. For the other classes the number is fixed by the class.
        QString clase, text9;
        QStringList codigos;
    } const casos[] = {
        {u"P"_s, u"1"_s, {u"0003"_s}},
        {u"S"_s, u"2"_s, {u"0003"_s, u"0004"_s}},
        {u"P"_s, u"3"_s, {u"0003"_s, u"0004"_s, u"0005"_s}},
        {u"S"_s, u"4"_s, {}},
        {u"S"_s, u""_s, {}},
        {u"R"_s, u"1"_s, {u"0003"_s, u"0004"_s}},
        {u"A"_s, u"3"_s, {u"0003"_s, u"0004"_s}},
        {u"F"_s, u"1"_s, {u"0003"_s, u"0004"_s, u"0005"_s}},
        {u"N"_s, u"3"_s, {u"0003"_s}},
        {u"E"_s, u"1"_s, {}},
        {u""_s, u"1"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString(c.clase + u"/"_s + c.text9).toStdString());
        EXPECT_EQ(relojes::carrerasTipes(filtro(c.clase, c.text9)), c.codigos);
    }
    // A one-digit box matches no four-character code.
    FiltroTipes f = filtro(u"N"_s);
    // Two zeros are put before the box as it stands, so "3" becomes "003", while the lines carry
    // codes such as "0003".
    f.text12 = u"3"_s;
    EXPECT_EQ(relojes::carrerasTipes(f), QStringList({u"003"_s}));
}

TEST(DiaTipes, TheRaceDayFollowsTheRaceDate) {
    struct Caso {
        // The file gives only a day of the month, so a day lower than the race day belongs to the
        // next month: from 30 April, "3" counts 30, 1, 2, 3 and gives 4. The 31 December case
        // crosses the year. 0 stands for a day that cannot be worked out, be it text, empty, zero
        // or an invalid race date.
        QDate concurso;
        QString dia;
        int esperado;
    } const casos[] = {
        {QDate(2026, 6, 28), u"28"_s, 1}, {QDate(2026, 6, 28), u"30"_s, 3},
        {QDate(2026, 6, 28), u" 2"_s, 5}, {QDate(2026, 5, 31), u"2"_s, 3},
        {QDate(2026, 4, 30), u"3"_s, 4},  {QDate(2026, 12, 31), u"1"_s, 2},
        {QDate(2026, 6, 28), u"ab"_s, 0}, {QDate(2026, 6, 28), u""_s, 0},
        {QDate(2026, 6, 28), u"0"_s, 0},  {QDate(), u"28"_s, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.concurso.toString(Qt::ISODate).toStdString() + " " + c.dia.toStdString());
        EXPECT_EQ(relojes::diaTipes(c.concurso, c.dia), c.esperado);
    }
    EXPECT_EQ(relojes::horaTipes(u" 91530"_s), u""_s); // five digits once the blank is gone
    EXPECT_EQ(relojes::horaTipes(u"091530"_s), u"09:15:30"_s);
}

} // namespace
