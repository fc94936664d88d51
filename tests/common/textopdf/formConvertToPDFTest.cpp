/*
 * Drives the text-to-PDF window as a user would, with its dialogs scripted and its results read
 * from disk. A test fills state().textoPdf first, then builds the window, which takes its paths or
 * a command line from there; the answers to its dialogs are queued before the press that raises
 * them. PDFs that do get written are checked with qpdf and, mostly, read back as pages of shown
 * lines. The last two tests cover the command line, where the conversion happens while the window
 * is being constructed.
 */
#include "common/textopdf/formConvertToPDF.h"

#include "common/textopdf/EscritorPdf.h"
#include "core/ProgramState.h"
#include "tests/common/textopdf/Pdf.h"
#include "tests/support/Controls.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;
using textopdf::formConvertToPDF;
using textopdf_test::leer;
using textopdf_test::paginas;
using textopdf_test::pasaQpdf;

namespace {

// One message box carries both the report and the question, so a successful press raises a single
// dialog, and its answer decides whether the PDF is opened.
const QString kHecho = u"PDF file is done.\n\nDeseas Generar el Archivo PDF?"_s;

// Holds at most one window at a time in w_; the helpers that look up controls work on that window,
// so abrir() has to come before them.
class Ventana : public testenv::ProgramTest {
protected:
    QString ruta(const QString& nombre) const { return QDir(programFolder()).filePath(nombre); }

    // Writes the file into the program folder and returns its full path. The default bytes are two
    // lines ended by CR LF, which is why the tests that convert them expect two shown lines. The
    // file is closed on return, so its bytes are on disk before a window reads them.
    QString listado(const QString& nombre, const QByteArray& bytes = "CAMPEONATO\r\n1 SOCIO\r\n") {
        QFile f(ruta(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // Builds the window from the state as it is now, so paths and command line must be set before
    // this call. A second call destroys the earlier window, and references to it or its controls
    // are then dangling.
    formConvertToPDF& abrir() {
        w_ = std::make_unique<formConvertToPDF>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }

    template <class T> T* c(const QString& n) { return findControl<T>(w_.get(), n); }
    QLineEdit* caja(const QString& n) { return c<QLineEdit>(n); }
    void pulsar(const QString& n) { c<QPushButton>(n)->click(); }

    // Call it before the press that converts. It also fixes the look of the question: Yes and No
    // with No as default, and an empty title.
    void esperarPregunta(ui::Answer respuesta) {
        dialogs()
            .expectMessage(kHecho, respuesta)
            .buttons(ui::Buttons::YesNoDefaultNo)
            .icon(ui::Icon::Question)
            .title(QString());
    }

    // Destroys the window while the state() it was built with still exists.
    void TearDown() override { w_.reset(); }

    std::unique_ptr<formConvertToPDF> w_;
};

TEST_F(Ventana, OpensWithItsDefaultsAndThePathsItsCallerNamed) {
    state().textoPdf.FicheroTextoPdf = u"C:\\LISTAS\\cnlargad.txt"_s;
    state().textoPdf.FicheroPdf = u"C:\\LISTAS\\cnlargad.pdf"_s;
    auto& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Text-PDF v1.0"_s);
    EXPECT_EQ(c<QLabel>(u"lblCaption"_s)->text(), u"Pasar Text a PDF"_s);
    EXPECT_EQ(caja(u"txtAuthor"_s)->text(), u"Federación Colombofila Kordiana"_s);
    EXPECT_EQ(caja(u"txtCreator"_s)->text(), u"Text-PDF v1.0"_s);
    for (const QString& n : {u"txtKeywords"_s, u"txtSubject"_s, u"txtTitle"_s}) {
        EXPECT_TRUE(caja(n)->text().isEmpty()) << n.toStdString();
    }
    EXPECT_EQ(caja(u"txtFilename"_s)->text(), u"C:\\LISTAS\\cnlargad.txt"_s);
    EXPECT_EQ(caja(u"txtOutputFile"_s)->text(), u"C:\\LISTAS\\cnlargad.pdf"_s);
    // Each list offers one entry and cannot be typed in, so these four values are the only ones a
    // user can convert with.
    const std::pair<QString, QString> listas[] = {{u"cmbFont"_s, u"Courier"_s},
                                                  {u"cmbFontSize"_s, u"10pt"_s},
                                                  {u"cmbRotation"_s, u"0º"_s},
                                                  {u"cmbPageSize"_s, u"8.5\" x 11\""_s}};
    for (const auto& [n, entrada] : listas) {
        auto* l = c<QComboBox>(n);
        EXPECT_EQ(l->count(), 1) << n.toStdString();
        EXPECT_EQ(l->currentText(), entrada);
        EXPECT_FALSE(l->isEditable());
    }
    EXPECT_EQ(c<QPushButton>(u"btnConvert"_s)->text(), u"&Produce PDF"_s);
    EXPECT_TRUE(c<QPushButton>(u"btnConvert"_s)->isDefault());
    EXPECT_EQ(c<QPushButton>(u"btnClose"_s)->text(), u"Salir"_s);
    // The tests reach controls by name, so two controls sharing one would make a lookup ambiguous.
    testenv::expectUniqueControlNames(&w);

    // Esc leaves, as "Salir" does.
    QTest::keyClick(caja(u"txtTitle"_s), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Ventana, AnEmptyPathAsksForThePdf) {
    abrir();
    dialogs().expectMessage(u"Especifique el fichero PDF"_s).title(QString()).icon(ui::Icon::None);
    pulsar(u"btnConvert"_s);
    // With the source now filled in, only the PDF path is lacking, and the message is the same as
    // before.
    caja(u"txtFilename"_s)->setText(listado(u"l.txt"_s));
    dialogs().expectMessage(u"Especifique el fichero PDF"_s);
    pulsar(u"btnConvert"_s);
    EXPECT_TRUE(QDir(programFolder()).entryList({u"*.pdf"_s}).isEmpty());
}

TEST_F(Ventana, ConvertsWithItsTextsAndOpensThePdfOnYes) {
    state().textoPdf.FicheroTextoPdf = listado(u"lista.txt"_s);
    state().textoPdf.FicheroPdf = ruta(u"lista.pdf"_s);
    auto& w = abrir();
    // Parentheses delimit strings in PDF, so the title must reach the file with a backslash before
    // each one, as checked below.
    caja(u"txtTitle"_s)->setText(u"Gran Fondo (2026)"_s);
    // Enter in a box presses "&Produce PDF"; Enter in the question is No.
    esperarPregunta(ui::Answer::No);
    QTest::keyClick(caja(u"txtTitle"_s), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    // Answering No leaves the PDF written but starts no program.
    EXPECT_TRUE(processes().calls().isEmpty());
    pasaQpdf(ruta(u"lista.pdf"_s));
    const QByteArray pdf = leer(ruta(u"lista.pdf"_s));
    EXPECT_TRUE(pdf.contains("/Title (Gran Fondo \\(2026\\))\r"));
    EXPECT_TRUE(pdf.contains("/CreationDate (D:20260510100000)\r"));
    EXPECT_EQ(paginas(pdf)[0].lineas, (QList<QByteArray>{"CAMPEONATO", "1 SOCIO"}));

    // Converts again to the same path: the existing lista.pdf is replaced with no other question
    // than the usual one. The single call counted below therefore belongs to this Yes.
    esperarPregunta(ui::Answer::Yes);
    pulsar(u"btnConvert"_s);
    ASSERT_EQ(processes().calls().size(), 1);
    EXPECT_TRUE(processes().calls()[0].document);
    EXPECT_EQ(processes().calls()[0].program, ruta(u"lista.pdf"_s));
    EXPECT_TRUE(w.isVisible());
}

// No question is queued here, only the two error messages, one for each press.
TEST_F(Ventana, AFailedConversionIsReportedOnceWithoutTheQuestion) {
    state().textoPdf.FicheroTextoPdf = ruta(u"falta.txt"_s);
    state().textoPdf.FicheroPdf = ruta(u"falta.pdf"_s);
    abrir();
    dialogs()
        .expectMessage(u"File '"_s + ruta(u"falta.txt"_s) + u"' does not exist."_s)
        .buttons(ui::Buttons::Ok)
        .title(QString());
    pulsar(u"btnConvert"_s);

    // A PDF that cannot be written: its folder would be inside a file.
    const QString origen = listado(u"l.txt"_s);
    caja(u"txtFilename"_s)->setText(origen);
    caja(u"txtOutputFile"_s)->setText(origen + u"/l.pdf"_s);
    textopdf::Peticion p;
    p.filename = origen;
    p.outputfile = origen + u"/l.pdf"_s;
    // Runs the writer directly on the same paths to learn its message, so the window is compared
    // with the exact text while only its beginning is fixed here.
    const QString mensaje = textopdf::EscritorPdf(clock(), state().files()).ConvertToPDF(p);
    ASSERT_TRUE(mensaje.startsWith(u"No se puede grabar el archivo "_s));
    dialogs().expectMessage(mensaje);
    pulsar(u"btnConvert"_s);
    // Neither failure leaves a PDF behind, not even a partial one.
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), QStringList{u"l.txt"_s});
}

TEST_F(Ventana, TheOpenChooserSetsTheSourceAndATargetBesideIt) {
    struct Caso {
        QString elegido;
        QString destino;
    };
    // Both targets fit replacing the last three characters with "pdf": "lista.txt" gives "lista."
    // and "pdf", "lista.text" gives "lista.t" and "pdf". The paths need not exist, since choosing
    // converts nothing.
    const Caso casos[] = {{u"/datos/lista.txt"_s, u"/datos/lista.pdf"_s},
                          {u"/datos/lista.text"_s, u"/datos/lista.tpdf"_s}};
    abrir();
    for (const Caso& k : casos) {
        dialogs().expectOpenFile(u"Select a text file"_s, k.elegido);
        pulsar(u"btnOpen"_s);
        EXPECT_EQ(dialogs().records().last().filter,
                  u"Text files (*.txt)|*.txt|All files (*.*)|*.*"_s);
        EXPECT_EQ(caja(u"txtFilename"_s)->text(), k.elegido);
        EXPECT_EQ(caja(u"txtOutputFile"_s)->text(), k.destino);
    }
    // Cancelling either chooser leaves both boxes as they were.
    dialogs().expectOpenFile(u"Select a text file"_s, QString());
    pulsar(u"btnOpen"_s);
    dialogs().expectSaveFile(u"Save PDF As"_s, QString());
    pulsar(u"btnSave"_s);
    EXPECT_EQ(caja(u"txtFilename"_s)->text(), u"/datos/lista.text"_s);
    EXPECT_EQ(caja(u"txtOutputFile"_s)->text(), u"/datos/lista.tpdf"_s);
}

TEST_F(Ventana, TheSaveChooserAddsTheExtensionAndConfirmsReplacingAndCreating) {
    abrir();
    // Only the existence of viejo.pdf matters here, not that it holds listing text.
    listado(u"viejo.pdf"_s);
    auto pregunta = [this](const QString& texto, ui::Buttons botones, ui::Answer respuesta) {
        dialogs()
            .expectMessage(texto, respuesta)
            .buttons(botones)
            .icon(ui::Icon::Question)
            .title(u"Pregunta"_s);
    };
    // A new name typed without extension.
    dialogs().expectSaveFile(u"Save PDF As"_s, ruta(u"nuevo"_s));
    // The question names nuevo.pdf although "nuevo" was typed: the extension is added before
    // looking for the file.
    pregunta(u"El archivo "_s + ruta(u"nuevo.pdf"_s) + u" no existe. ¿Desea crearlo?"_s,
             ui::Buttons::YesNo, ui::Answer::Yes);
    pulsar(u"btnSave"_s);
    EXPECT_EQ(dialogs().records().first().filter,
              u"Portable Document Format files (*.pdf)|*.pdf"_s);
    EXPECT_EQ(caja(u"txtOutputFile"_s)->text(), ruta(u"nuevo.pdf"_s));

    // An existing one: No goes back to the chooser, where the user cancels.
    dialogs().expectSaveFile(u"Save PDF As"_s, ruta(u"viejo"_s));
    pregunta(u"El archivo "_s + ruta(u"viejo.pdf"_s) + u" ya existe. ¿Desea reemplazarlo?"_s,
             ui::Buttons::YesNoDefaultNo, ui::Answer::No);
    dialogs().expectSaveFile(u"Save PDF As"_s, QString());
    pulsar(u"btnSave"_s);
    // The box keeps the name accepted earlier; the refused one never reaches it.
    EXPECT_EQ(caja(u"txtOutputFile"_s)->text(), ruta(u"nuevo.pdf"_s));

    // The chooser itself confirmed the existing name it gives back.
    dialogs().expectSaveFile(u"Save PDF As"_s, ruta(u"viejo.pdf"_s));
    pulsar(u"btnSave"_s);
    EXPECT_EQ(caja(u"txtOutputFile"_s)->text(), ruta(u"viejo.pdf"_s));
}

// Started with a listing on its command line, the program converts it as
// soon as the PDF window opens, without showing the window or the question;
// the path keeps its letter case.
TEST_F(Ventana, AListingOnTheCommandLineIsConvertedAtOnce) {
    const QString origen = listado(u"RANKING.TXT"_s);
    // The path comes once in quotes and once bare, and both must name the same file.
    for (const QString& linea : {QString(u'"' + origen + u'"'), origen}) {
        SCOPED_TRACE(linea.toStdString());
        // Without this, the second pass could succeed on the PDF left by the first.
        QFile::remove(ruta(u"RANKING.pdf"_s));
        state().textoPdf.LineaComandos = linea;
        // A different source, never created, shows that the command line wins over the path named
        // by the caller.
        state().textoPdf.FicheroTextoPdf = ruta(u"otro.txt"_s);
        // Starts as true so that the check below fails if the callback never runs.
        bool visible = true;
        windows().expectWindow(QString(formConvertToPDF::Nombre),
                               [&](QWidget* v) { visible = v->isVisible(); });
        auto* w = new formConvertToPDF(state());
        EXPECT_TRUE(w->cerradaAlAbrir());
        EXPECT_EQ(w->exec(), QDialog::Accepted);
        state().services.windows->showModal(w);
        EXPECT_FALSE(visible);
        pasaQpdf(ruta(u"RANKING.pdf"_s));
        EXPECT_EQ(paginas(leer(ruta(u"RANKING.pdf"_s)))[0].lineas.size(), 2);
    }
}

TEST_F(Ventana, ACommandLineNamingNoListingLeavesTheWindowToOpen) {
    listado(u"vacio.txt"_s, {});
    listado(u"abc"_s); // too short a name to give one to its PDF
    const QString falta = ruta(u"falta.txt"_s);
    // In turn: a missing file, an empty one, a one-letter name in quotes, a three-letter name, and
    // no command line at all. "abc" exists but is shorter than the four characters the target rule
    // drops.
    for (const QString& linea : {falta, ruta(u"vacio.txt"_s), u"\"a\""_s, u"abc"_s, QString()}) {
        SCOPED_TRACE(linea.toStdString());
        state().textoPdf.LineaComandos = linea;
        state().textoPdf.FicheroTextoPdf = u"listado.txt"_s;
        auto& w = abrir();
        EXPECT_FALSE(w.cerradaAlAbrir());
        EXPECT_TRUE(w.isVisible());
        // The box shows the caller's path, not the rejected command line.
        EXPECT_EQ(caja(u"txtFilename"_s)->text(), u"listado.txt"_s);
    }
    EXPECT_TRUE(QDir(programFolder()).entryList({u"*.pdf"_s}).isEmpty());

    // The target rule as it stands: the name without its last four
    // characters, then ".pdf".
    state().textoPdf.LineaComandos = listado(u"listado.text"_s);
    // Constructing the window is enough to convert; it is never shown. "listado.text" loses "text"
    // and gains ".pdf", hence the two dots in "listado..pdf". The open chooser's rule differs,
    // giving "lista.tpdf" for "lista.text".
    formConvertToPDF w(state());
    EXPECT_TRUE(w.cerradaAlAbrir());
    pasaQpdf(ruta(u"listado..pdf"_s));
}

} // namespace
