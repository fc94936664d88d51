/*
 * Checks the plain text listings: how lines are laid out, where the file goes and how it is saved.
 * centrar, raya and the column functions build the lines, rutaListado turns the typed folder into
 * the text and PDF paths, and escribirListado writes the lines there. grabarListado wraps this in
 * the user's questions and, on a yes to the PDF, leaves both paths in the state for the conversion
 * window.
 */
#include "championships/comun/ListadoTexto.h"
#include "championships/comun/GrabarListado.h"
#include "platform/text/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

TEST(ListadoTexto, HeadLinesAreCentredInNinetyOneColumnsHalvesToEven) {
    const struct {
        int largo, blancos;
    } casos[] = {{12, 40}, {13, 39}, {26, 32}, {0, 46}, {91, 0}, {95, 0}};
    for (const auto& c : casos) {
        const QString t(c.largo, u'x');
        const QString linea = centrar(t);
        EXPECT_EQ(linea.size() - c.largo, c.blancos) << c.largo;
        EXPECT_TRUE(linea.endsWith(t));
    }
    EXPECT_EQ(raya(), QString(91, u'-'));
}

TEST(ListadoTexto, TextsAreCutToTheirColumnNumbersNever) {
    EXPECT_EQ(columnaTexto(u"1234567"_s, 5), u"12345"_s);
    EXPECT_EQ(columnaTexto(u"ab"_s, 5), u"ab   "_s);
    EXPECT_EQ(columnaTexto(u"ab"_s, 5, Alineacion::Derecha), u"   ab"_s);
    EXPECT_EQ(columnaNumero(u"5"_s, 2), u" 5"_s);
    // A cut number would read as a different one, so "100" in a width of 2 pushes the line one
    // place wider.
    EXPECT_EQ(columnaNumero(u"100"_s, 2), u"100"_s);
    EXPECT_EQ(columnaNumero(u"0,2083"_s, 7, Alineacion::Izquierda), u"0,2083 "_s);
}

TEST(ListadoTexto, TheFileGoesInsideTheTypedFolderOrRightAfterABareDrive) {
    const struct {
        QString tecleada, archivo, pdf;
    } casos[] = {
        {u""_s, u"A:cespa\u00f108.txt"_s, u"A:cespa\u00f108.pdf"_s},
        {u"A:\\"_s, u"A:cespa\u00f108.txt"_s, u"A:cespa\u00f108.pdf"_s},
        {u"A:"_s, u"A:cespa\u00f108.txt"_s, u"A:cespa\u00f108.pdf"_s},
        {u"C:"_s, u"C:cespa\u00f108.txt"_s, u"C:cespa\u00f108.pdf"_s},
        {u"C:\\"_s, u"C:\\cespa\u00f108.txt"_s, u"C:\\cespa\u00f108.pdf"_s},
        {u"C:\\LISTADOS"_s, u"C:\\LISTADOS\\cespa\u00f108.txt"_s,
         u"C:\\LISTADOS\\cespa\u00f108.pdf"_s},
        {u"C:\\LISTADOS\\"_s, u"C:\\LISTADOS\\cespa\u00f108.txt"_s,
         u"C:\\LISTADOS\\cespa\u00f108.pdf"_s},
    };
    for (const auto& c : casos) {
        // An empty entry goes to drive A:, and "A:\" loses its backslash, while "C:\" keeps it.
        // "C:" gets no separator, and a named folder gets one backslash whether or not it was
        // typed with one.
        const RutaListado r = rutaListado(c.tecleada, u"cespa\u00f108.txt"_s);
        EXPECT_EQ(r.archivo, c.archivo) << c.tecleada.toStdString();
        EXPECT_EQ(r.pdf, c.pdf);
        EXPECT_EQ(r.nombre, u"cespa\u00f108.txt"_s);
    } // A path typed as a file's is that file in the folder it names; its PDF
    // beside it under the same name.
    const struct {
        QString tecleada, carpeta, archivo, pdf;
    } archivos[] = {
        {u"C:\\LISTADOS\\socios.txt"_s, u"C:\\LISTADOS"_s, u"C:\\LISTADOS\\socios.txt"_s,
         u"C:\\LISTADOS\\socios.pdf"_s},
        {u"C:\\socios.TXT"_s, u"C:\\"_s, u"C:\\socios.TXT"_s, u"C:\\socios.pdf"_s},
        {u"/home/ana/listas.2008"_s, u"/home/ana/listas.2008"_s,
         u"/home/ana/listas.2008\\cespa\u00f108.txt"_s,
         u"/home/ana/listas.2008\\cespa\u00f108.pdf"_s},
    };
    for (const auto& c : archivos) {
        // The .txt ending, in either case, is what marks a typed path as a file, and its name then
        // replaces the default one. "listas.2008" has a dot but another ending, so it is taken as
        // a folder.
        const RutaListado r = rutaListado(c.tecleada, u"cespa\u00f108.txt"_s);
        EXPECT_EQ(r.carpeta, c.carpeta) << c.tecleada.toStdString();
        EXPECT_EQ(r.archivo, c.archivo);
        EXPECT_EQ(r.pdf, c.pdf);
    }
}

class ListadoTextoArchivo : public testenv::ProgramTest {};

TEST_F(ListadoTextoArchivo, AMissingFolderIsCreatedAndTheLinesWrittenInCp1252) {
    const QString carpeta = programFolder() + u"/listados/2026"_s;
    const RutaListado r = rutaListado(carpeta, u"cespa\u00f126.txt"_s);
    // The path in r joins folder and name with a backslash, yet the file is found below through
    // forward slashes, so the writer has to translate the separators.
    escribirListado(state(), r, {centrar(u"FEDERACI\u00d3N"_s), u"  1  0,2083"_s});
    QFile f(carpeta + u"/cespa\u00f126.txt"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // FEDERACIÓN has 10 letters: 81 remain, and 40.5 goes to 40 blanks. The Ó is the single byte
    // D3, and the last line also ends in CR LF. The file is opened without text mode so that these
    // bytes are compared as stored.
    const QByteArray esperado = QByteArray(40, ' ') + "FEDERACI\xd3N\r\n  1  0,2083\r\n";
    EXPECT_EQ(f.readAll(), esperado);
}

TEST_F(ListadoTextoArchivo, AFolderThatCannotBeMadeIsAFileErrorAndNothingIsWritten) {
    // An ordinary file takes the name that the parent folder would need, so the folder below it
    // cannot be created.
    QFile bloqueo(programFolder() + u"/ocupado"_s);
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    const RutaListado r = rutaListado(programFolder() + u"/ocupado/sub"_s, u"x.txt"_s);
    EXPECT_THROW(escribirListado(state(), r, {u"a"_s}), text::FileError);
    EXPECT_FALSE(QFile::exists(programFolder() + u"/ocupado/sub/x.txt"_s));
}

TEST_F(ListadoTextoArchivo, TheSavedListingIsSaidAndYesHandsItToThePdfWriter) {
    const QString carpeta = programFolder() + u"/listados"_s;
    // A folder that does not exist is made only when the user says so.
    const QString pregunta = u"La carpeta "_s + carpeta + u" no existe. \u00bfDesea crearla?"_s;
    dialogs().expectMessage(pregunta, ui::Answer::No).title(u"Pregunta"_s);
    EXPECT_FALSE(grabarListado(state(), nullptr, carpeta, u"cespa\u00f126.txt"_s, {u"x"_s}));
    EXPECT_FALSE(QFileInfo::exists(carpeta));
    // One answer is enough for two passes: the first creates the folder and the second finds it
    // there.
    dialogs().expectMessage(pregunta, ui::Answer::Yes);
    // The pass without PDF goes first, while the paths in the state are still empty, which shows
    // that saving alone does not fill them.
    for (const bool pdf : {false, true}) {
        dialogs()
            .expectMessage(u"EL Archivo cespa\u00f126.txt ha sido Grabado en "_s + carpeta)
            .title(u"Aviso"_s);
        dialogs()
            .expectMessage(u"Quiere sacar el PDF"_s, pdf ? ui::Answer::Yes : ui::Answer::No)
            .title(u"Atenci\u00f3n"_s);
        if (pdf) {
            windows().expectWindow(u"formConvertToPDF"_s, [](QWidget*) {});
        }
        EXPECT_TRUE(grabarListado(state(), nullptr, carpeta, u"cespa\u00f126.txt"_s, {u"x"_s}));
        EXPECT_EQ(state().textoPdf.FicheroTextoPdf,
                  pdf ? carpeta + u"\\cespa\u00f126.txt"_s : QString());
        EXPECT_EQ(state().textoPdf.FicheroPdf,
                  pdf ? carpeta + u"\\cespa\u00f126.pdf"_s : QString());
    }
}

} // namespace
