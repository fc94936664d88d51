/*
 * Checks how import files are recognised and read before their data are used. The name checks work
 * on strings alone: a file name gives a kind, an extension and, for member files, a club. The
 * reading tests write small files into a temporary directory and pass their paths to the race
 * header, row mark and member CSV readers. Each reader returns a result that carries its error, so
 * a test looks at the error before it touches the header or rows.
 */
#include "exchange/importacion/ImportarDatos.h"

#include "exchange/clubimport/ImportarClub.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using importacion::Clase;
using namespace ficherosprueba;

namespace {

// The kind comes from how the name begins, and the extension is kept with its point and
// upper-cased, so "ACLUB0001.Tir" gives ".TIR".
TEST(ImportarDatos, TheNameTellsTheKindLetterCaseAside) {
    struct Caso {
        QString nombre;
        Clase clase;
        QString extension;
        bool csv, hoja;
    };
    // The kind and the extension are mostly independent: "ACONC000804T" is a race with no
    // extension at all. The club kind is the exception, since "ACLUB0001.Tir" is a club but
    // "ACLUB0001.csv" and "AClubT.txt" are of no kind, though csv() still answers for the first of
    // these two.
    const Caso casos[] = {
        {u"socios.tir"_s, Clase::Socios, u".TIR"_s, false, false},
        {u"Socios26T.TIR"_s, Clase::Socios, u".TIR"_s, false, false},
        {u"socios26t.csv"_s, Clase::Socios, u".CSV"_s, true, false},
        {u"Censos26T.csv"_s, Clase::Palomas, u".CSV"_s, true, false},
        {u"palomas26t.tir"_s, Clase::Palomas, u".TIR"_s, false, false},
        {u"AConc000804T.TIR"_s, Clase::Concurso, u".TIR"_s, false, false},
        {u"rconc000804T.txt"_s, Clase::Concurso, u".TXT"_s, false, false},
        {u"ACONC000804T"_s, Clase::Concurso, QString(), false, false},
        {u"ACLUB0001.Tir"_s, Clase::Club, u".TIR"_s, false, false},
        {u"ACLUB0001.csv"_s, Clase::Ninguna, u".CSV"_s, true, false},
        {u"AClubT.txt"_s, Clase::Ninguna, u".TXT"_s, false, false},
        {u"REGISTRO26T.tir"_s, Clase::Registro, u".TIR"_s, false, false},
        {u"Registro26T.TIR"_s, Clase::Registro, u".TIR"_s, false, false},
        {u"ExcSocios.xls"_s, Clase::Ninguna, u".XLS"_s, false, true},
        // The extension is taken from the first point.
        {u"socios.tir.csv"_s, Clase::Socios, u".TIR"_s, false, false},
        {QString(), Clase::Ninguna, QString(), false, false},
        {u"SOCIOSTIR"_s, Clase::Socios, QString(), false, false},
    };
    for (const Caso& c : casos) {
        const importacion::NombreFichero n = importacion::nombreFichero(c.nombre);
        EXPECT_EQ(n.clase, c.clase) << c.nombre.toStdString();
        EXPECT_EQ(n.extension, c.extension) << c.nombre.toStdString();
        EXPECT_EQ(n.csv(), c.csv) << c.nombre.toStdString();
        EXPECT_EQ(n.hoja(), c.hoja) << c.nombre.toStdString();
    }
    EXPECT_TRUE(importacion::nombreFichero(u"aconc1.txt"_s).aconc());
    EXPECT_FALSE(importacion::nombreFichero(u"ECONC1.TIR"_s).aconc());
    // The club is four characters at a fixed place, from the ninth on, and the point does not stop
    // it: "SOCIOS26T.TIR" gives "T.TI" and "SOCIOS260012.TIR" gives "0012".
    EXPECT_EQ(importacion::clubDeSocios(u"SOCIOS26T.TIR"_s), u"T.TI"_s);
    EXPECT_EQ(importacion::clubDeSocios(u"SOCIOS260012.TIR"_s), u"0012"_s);
}

// GoogleTest builds a new fixture for each test, so every test has its own directory, removed with
// its files when the fixture is destroyed.
class ImportarDatosLectura : public ::testing::Test {
protected:
    QString ruta(const QString& nombre) { return dir_.filePath(nombre); }
    QTemporaryDir dir_;
};

TEST_F(ImportarDatosLectura, TheRaceHeaderIsReadByTheRaceLinesColumnsTrimmed) {
    const QString f = ruta(u"AConc000804T.TIR"_s);
    escribir(f, lineasCarrera({}));
    const importacion::LecturaCabecera l =
        importacion::leerCabecera(f, u"AConc000804T.TIR"_s, u"*C"_s);
    // These two assertions leave the test on failure, which keeps the dereference below from
    // reaching an absent header.
    ASSERT_FALSE(l.error);
    ASSERT_TRUE(l.cabecera);
    const importacion::CabeceraConcurso& c = *l.cabecera;
    EXPECT_EQ(c.codigo, u"T26001"_s);
    EXPECT_EQ(c.nombre, u"GRAN PREMIO"_s);
    EXPECT_EQ(c.enceste, u"04/06/2026"_s);
    EXPECT_EQ(c.fecha, u"05/06/2026"_s);
    EXPECT_EQ(c.ordenada, u"4612345.50"_s);
    EXPECT_EQ(c.abcisa, u"512345.25"_s);
    EXPECT_EQ(c.huso, u"30"_s);
    EXPECT_EQ(c.dias, u"2"_s);
    EXPECT_EQ(c.suelta, u"07:15"_s);
    EXPECT_EQ(c.concens, u"S"_s);
    EXPECT_EQ(c.nasofe, u"N"_s);
    EXPECT_EQ(c.adujov, u"A"_s);
    EXPECT_EQ(c.version, u"3.1.7"_s);
    // Equal to the four characters of "AConc000804T.TIR" from the twelfth on, point included.
    EXPECT_EQ(c.club, u"T.TI"_s);
    // Another header than the one asked for: no header, no error.
    const importacion::LecturaCabecera otra = importacion::leerCabecera(f, u"x"_s, u"*F"_s);
    EXPECT_FALSE(otra.error);
    EXPECT_FALSE(otra.cabecera);
    EXPECT_EQ(importacion::leerMarcaFilas(f).marca, u"Comprobacio"_s);
}

TEST_F(ImportarDatosLectura, AFileThatCannotBeReadOrEndsBeforeTheRaceLineNamesItself) {
    const QString vacio = ruta(u"ACONC1.TIR"_s), corto = ruta(u"ACONC2.TIR"_s),
                  falta = ruta(u"ACONC3.TIR"_s);
    // Opening for writing creates the file with no bytes, and the temporary QFile closes it at the
    // end of the statement. The path in falta is never created.
    QFile(vacio).open(QIODevice::WriteOnly);
    // The header line is there but no race line follows, so finding "*C" is not enough for a
    // successful read.
    escribir(corto, {u"*C cabecera"_s});
    struct Caso {
        QString ruta;
        QString texto;
    };
    for (const Caso& c : {Caso{vacio, u"est\u00e1 vac\u00edo"_s},
                          Caso{corto, u"termina en la l\u00ednea 1 sin la l\u00ednea final"_s},
                          Caso{falta, u"No se puede leer el fichero"_s}}) {
        const importacion::LecturaCabecera l = importacion::leerCabecera(c.ruta, u"n"_s, u"*C"_s);
        ASSERT_TRUE(l.error) << c.ruta.toStdString();
        EXPECT_TRUE(l.error->mensaje.contains(c.texto)) << l.error->mensaje.toStdString();
        // The name passed to the reader is just "n", so the file named in the message has to come
        // from the path.
        EXPECT_TRUE(l.error->mensaje.contains(QFileInfo(c.ruta).fileName()));
        EXPECT_FALSE(l.cabecera);
    }
    EXPECT_TRUE(importacion::leerMarcaFilas(falta).error);
    EXPECT_TRUE(importacion::abrirSociosCsv(vacio, 7).error);
}

TEST_F(ImportarDatosLectura, TheMemberCsvListsItsRecordsUpToTheFirstWithoutLicence) {
    const QString f = ruta(u"socios26t.csv"_s);
    // The third record has a blank licence and ends the list, so "C30" after it is not returned
    // although it has a licence.
    QStringList lineas =
        lineasSociosCsv({{u"A75"_s, u"PEPE"_s, u"PEREZ"_s, u"RUIZ"_s, u"600"_s, u"M"_s},
                         {u"B20"_s, u"LUIS"_s, u"GIL"_s, QString(), QString(), u"H"_s},
                         {QString(), u"NADIE"_s},
                         {u"C30"_s, u"TRAS"_s}});
    // A line that ends early is its member, the fields it lacks blank, as
    // the import stores it.
    lineas.insert(2, u"X99;JUAN"_s.leftJustified(lineas[1].size()));
    // The short line went in at index 2, right after the line of "A75", padded with spaces to that
    // line's length. The rows expected are therefore A75, X99 and B20, in file order.
    escribir(f, lineas);
    const importacion::LecturaCsv l = importacion::abrirSociosCsv(f, 7);
    ASSERT_FALSE(l.error);
    EXPECT_TRUE(l.avisos.isEmpty());
    ASSERT_TRUE(l.filas);
    ASSERT_EQ(l.filas->rowCount(), 3);
    EXPECT_EQ(l.filas->fila(0),
              (QStringList{u"A75"_s, u"PEPE"_s, u"PEREZ"_s, u"RUIZ"_s, u"600"_s, u"M"_s, u"M"_s}));
    // The padding must not survive as text: the fields past "JUAN" compare equal to empty strings,
    // and the row still has seven of them.
    EXPECT_EQ(l.filas->fila(1), (QStringList{u"X99"_s, u"JUAN"_s, QString(), QString(), QString(),
                                             QString(), QString()}));
    EXPECT_EQ(l.filas->fila(2),
              (QStringList{u"B20"_s, u"LUIS"_s, u"GIL"_s, QString(), QString(), u"H"_s, u"H"_s}));
}

} // namespace
