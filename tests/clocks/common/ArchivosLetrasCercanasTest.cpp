/*
 * Runs four writers on a member name whose letters CP1252 lacks and checks what reaches the disk.
 * Each table entry holds a closure that writes one file into the fixture's temporary directory and
 * returns its path with the notes the writer gave. One loop then runs the closure, reads the file
 * back as raw bytes and compares both the bytes and the notes, so a new writer needs only a new
 * entry.
 */
#include "clocks/benzing/CarrerasBenzing.h"
#include "clocks/tipes/TraspasoTipes.h"
#include "common/impresion/Documento.h"
#include "common/textopdf/EscritorPdf.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A member whose name holds a Romanian "Ș" and a Polish "Ł", letters no
// CP1252 file holds.
const QString kNombre = u"ȘTEFAN ŁUKASZ"_s;

// A file that cannot be opened gives an empty array, so a writer that left nothing behind fails
// the search for the name.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArchivosLetrasCercanas : public ::testing::Test {
protected:
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }

    QTemporaryDir dir_;
    // Built from dir_.path(), so dir_ must stay declared above it: members are initialised in
    // declaration order.
    fs::Files files_{fs::PathResolver(dir_.path())};
};

// Each file the clock programs and the listings are given writes such a
// letter as the nearest one the code page holds, the rest of the file as
// it stands, and says which line it changed, and how.
TEST_F(ArchivosLetrasCercanas, EveryTextFileWritesTheNearestLetterAndNamesTheLine) {
    struct Escrito {
        QString ruta;
        QStringList notas;
    };
    // The number goes in first and the two texts together in a second call, so a percent sign
    // inside a name would not be taken for a place marker.
    const auto nota = [](int linea, const QString& antes, const QString& despues) {
        return u"Letras cambiadas en la línea %1: \"%2\" escrito \"%3\""_s.arg(linea).arg(antes,
                                                                                          despues);
    };
    const struct {
        const char* que;
        std::function<Escrito()> escribir;
        QStringList dicho; // none for a file that names nothing
    } casos[] = {
        {"Tipes transfer file",
         [&] {
             const QString r = ruta(u"03010712.055"_s);
             relojes::ArchivoTraspaso a{.nombreArchivo = u"03010712.055"_s,
                                        .nombre = kNombre,
                                        .poblacion = u"VILLAVERDE"_s,
                                        .codpostal = u"28001"_s,
                                        .provincia = u"MADRID"_s,
                                        .numeroReloj = u"12345678"_s};
             return Escrito{r, relojes::escribirTraspaso(
                                   files_, r, relojes::lineasTraspaso(a, {}, relojes::Chips()))};
         },
         {nota(2, u"03010712055ȘTEFAN ŁUKASZ"_s, u"03010712055STEFAN LUKASZ"_s)}},
        {"Benzing races file",
         [&] {
             const QString r = ruta(u"C12A75.Txt"_s);
             const relojes::CajasArchivoBenzing c{u"A75"_s, kNombre, u"12"_s, u"12/05/2026"_s,
                                                  u"13/05/2026"_s};
             return Escrito{r, relojes::escribirArchivoBenzing(
                                   files_, r, relojes::lineasArchivoBenzing(c, {}))};
         },
         {nota(1, kNombre, u"STEFAN LUKASZ"_s)}},
        {"text listing",
         [&] {
             const QString r = ruta(u"listado.txt"_s);
             return Escrito{r, impresion::grabarDocumento(files_, dir_.path(), r,
                                                          {u"LISTADO"_s, u"A75   "_s + kNombre})};
         },
         {nota(2, kNombre, u"STEFAN LUKASZ"_s)}},
        {"listing's PDF",
         [&] {
             const QString origen = ruta(u"origen.txt"_s);
             QFile f(origen);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             // Written as UTF-8 so that both letters reach the converter intact; the replacement
             // is then the converter's own work.
             f.write((u"A75   "_s + kNombre + u"\r\n"_s).toUtf8());
             f.close();
             // A fixed time keeps the converter from depending on when the test runs.
             const vb::FixedClock reloj(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
             textopdf::EscritorPdf pdf(reloj, files_);
             textopdf::Peticion p;
             p.filename = origen;
             p.outputfile = ruta(u"listado.pdf"_s);
             p.TextTitle = kNombre;
             EXPECT_EQ(pdf.ConvertToPDF(p), QString());
             return Escrito{p.outputfile, {}};
         },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const Escrito e = c.escribir();
        const QByteArray bytes = leer(e.ruta);
        // The search is on raw bytes for the PDF too, so the name must stand there as plain,
        // uncompressed text.
        EXPECT_TRUE(bytes.contains("STEFAN LUKASZ")) << bytes.toStdString();
        // A question mark is what a plain code page conversion puts for a letter it lacks.
        EXPECT_FALSE(bytes.contains("?TEFAN")) << bytes.toStdString();
        EXPECT_EQ(e.notas, c.dicho);
    }
}

} // namespace
