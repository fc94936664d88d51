/*
 * Drives the two export windows, exportar::MclasFE and exportar::Mconsoc, through their controls
 * as a user would, and checks the messages, the focus and the files that result. The test names
 * share one fixture, which holds a single open window and finds its boxes and buttons by object
 * name. A test opens a window with abrir, types a race code, asks for a preview where the window
 * is MclasFE, and presses the button that writes. Messages are queued on dialogs() in the order
 * they will appear and before the key or click that raises them, and TearDown checks that none is
 * left over.
 */
#include "exchange/export/MclasFE.h"
#include "exchange/export/Mconsoc.h"

#include "core/InstallSettings.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/export/ExportarFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// The national and fancier export windows over race R1 of the fixture, a
// national race, in an installation of federation 15.
class VentanaNacional : public ExportarTest {
protected:
    // The base fixture comes first, since the lines after it work on its state and database. Race
    // REG is added here as the regional counterpart of R1: its conasofe of "R" is what the race
    // box refuses until Check1 is ticked.
    void SetUp() override {
        ExportarTest::SetUp();
        state().services.windows = &windows();
        state().services.status = &status();
        // The code 15 given here comes back in the names of the files, as in Nac15R1 and F15, so
        // changing it means changing the names the tests look for.
        configurar(u"15"_s);
        state().SeparadorDecimal = u","_s;
        state().SeparadorFecha = u"/"_s;
        // With no where clause this puts every club of the fixture in federation 15, the same one
        // the configuration names.
        pal().execute(u"update club set ccodfed = '15'"_s);
        insertar(
            u"concurso"_s,
            {{u"cocodigo"_s, u"REG"_s}, {u"conombre"_s, u"REGIONAL"_s}, {u"conasofe"_s, u"R"_s}});
    }
    // The window is destroyed before the queues are checked, so a message or window it raises
    // while closing still counts, and so does one that was expected and did not come.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Leaves config with one row holding the given federation code and reopens the recordset on
    // it. A test may call it again with a window open: a null code stands for an installation
    // without a federation.
    void configurar(const QString& codfed) {
        // The table is made on the first call only, as creating it twice would fail.
        if (!pal().hasTable(u"config"_s))
            pal().execute(u"create table config (comunidad text(50), confano text(4), "
                          "codfed text(4), federacion text(50))"_s);
        // The earlier row goes first, so a second call replaces the configuration instead of
        // adding to it.
        pal().execute(u"delete from config"_s);
        // The federation name is stored with a space at each end, and the window is expected to
        // show it without them, as "FEDERACION 15" in Text5.
        pal().execute(u"insert into config values ('Dalmia', '2024', ?, ' FEDERACION 15 ')"_s,
                      {codfed});
        // Opened after the insert, so that the state holds the row just written and not the one
        // deleted.
        state().rsConfig = pal().openRecordset(u"select * from config"_s);
    }
    // Builds a window over the shared state and makes it the current one. Assigning to w_ destroys
    // the window before it, so pointers got from c() for that one are dead afterwards. The window
    // is made active because keyboard focus needs an active window, and the events are run so that
    // the focus has settled before a test reads it.
    template <class W> void abrir() {
        w_ = std::make_unique<W>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        windows().track(w_.get());
        QCoreApplication::processEvents();
    }
    // Looks a control up by object name in the current window, as a line edit unless another type
    // is asked for. It needs abrir to have run, as w_ is null until then.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // Types a text into a box and confirms it with Enter, which is what makes the window check a
    // code. The old contents are selected first so that the typing replaces them. An empty text
    // types nothing, so the old contents stay and are confirmed again: a test that wants the box
    // empty has to clear it beforehand.
    void teclear(QWidget* caja, const QString& texto) {
        caja->setFocus();
        QCoreApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(caja))
            e->selectAll();
        // The keys go to whatever holds the focus after setFocus, which need not be the widget
        // passed in: a control may hand its focus on to an inner one.
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // A second round handles what was posted while the first one ran, such as a move of the
        // focus to the next box.
        QCoreApplication::processEvents();
    }
    // Presses a button that asks whether to begin, and answers it. The answer is queued before the
    // click because the question comes up inside it. Messages due before the question can be
    // queued ahead of this call, but for those that follow it a test must queue the question
    // itself and click by hand.
    void pulsar(const QString& boton, ui::Answer respuesta = ui::Answer::Yes) {
        dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, respuesta).title(u"Aviso"_s);
        c<QPushButton>(boton)->click();
        QCoreApplication::processEvents();
    }
    // The fancier window's file of every member of race R1 into Datos; what
    // follows the question is answered with `aviso`.
    void todosLosSocios(const QString& aviso = {}) {
        abrir<exportar::Mconsoc>();
        teclear(c(u"Text4"_s), u"T"_s);
        teclear(c(u"Text1"_s), u"r1"_s);
        c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
        dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
        // An empty `aviso` means that nothing should follow the question. Queueing it regardless
        // would leave an expectation unmet.
        if (!aviso.isEmpty())
            dialogs().expectMessage(aviso);
        c<QPushButton>(u"Command1"_s)->click();
        QCoreApplication::processEvents();
    }
    // The lines of List1 from top to bottom. After a text file is written they are its name and
    // then the count, so the count is read with last().
    QStringList mensajes() {
        QStringList r;
        auto* l = c<QListWidget>(u"List1"_s);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }

    // Held as a plain QDialog so that either window fits. It is empty until abrir is called.
    std::unique_ptr<QDialog> w_;
};

using MclasFETest = VentanaNacional;
using MconsocTest = VentanaNacional;

// Takes the race box through its refusals in one window: an unknown race, one that is not
// national, and a missing federation. Each is expected to give its own message and empty the box.
TEST_F(MclasFETest, OpensWithItsBoxesAndChecksTheRace) {
    abrir<exportar::MclasFE>();
    EXPECT_EQ(w_->windowTitle(), u"Exportar Concurso a la RFCE"_s);
    EXPECT_EQ(status().text(), u"Escribir el Codigo del Concurso    F1 : Ayuda"_s);
    EXPECT_EQ(c<QLabel>(u"Label3"_s)->text(), u"Datos del Concurso"_s);
    auto* destino = c<QComboBox>(u"Combo1"_s);
    EXPECT_EQ(destino->currentText(), u"C:\\"_s);
    EXPECT_EQ(destino->itemText(0), u"C:\\"_s);
    // Index 8 is where K falls when the letters run on from C at index 0: C, D, E, F, G, H, I, J,
    // K.
    EXPECT_EQ(destino->itemText(8), u"K:"_s);
    EXPECT_FALSE(destino->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c(u"Text3"_s)->isVisible());
    EXPECT_EQ(c<ui::ListView>(u"ListView1"_s)->columnCount(), 15);
    EXPECT_EQ(c<ui::ListView>(u"ListView2"_s)->columnCount(), 14);

    dialogs().expectMessage(u" Concurso Inexistente "_s).title(u"Aviso"_s);
    teclear(c(u"Text1"_s), u"zz"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), QString());
    // The federation is shown even so.
    EXPECT_EQ(c<QComboBox>(u"Combo2"_s)->currentText(), u"15"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"FEDERACION 15"_s);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));

    dialogs().expectMessage(u"Este concurso no es Nacional"_s).title(u"Aviso"_s);
    // The code is typed in small letters and comes back in capitals once accepted, so "reg" finds
    // race REG.
    teclear(c(u"Text1"_s), u"reg"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), QString());
    // With "Exportar en Excel" a regional race passes.
    c<QCheckBox>(u"Check1"_s)->setChecked(true);
    teclear(c(u"Text1"_s), u"reg"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"REG"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"REGIONAL"_s);

    // The window is already open and has shown federation 15, so the refusal below proves that the
    // code is looked at again when a race is confirmed.
    configurar(QString());
    dialogs().expectMessage(u"Codigo de la Federacion Inexistente"_s).title(u"Aviso"_s);
    teclear(c(u"Text1"_s), u"r1"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), QString());

    // F1 opens the race lookup for this window.
    windows().expectWindow(QString(core::ventanas::AConcurso1));
    QTest::keyClick(c(u"Text1"_s), Qt::Key_F1);
    // FormOrigen carries the name of the window that asked for the lookup.
    EXPECT_EQ(state().FormOrigen, QString(exportar::MclasFE::Nombre));

    c<QPushButton>(u"Command2"_s)->click();
    EXPECT_EQ(status().text(), u"Mandar Concurso a la unidad A"_s);
}

// Follows the whole cycle: the preview fills both lists and enables the destination and Command1,
// a "No" leaves everything ready for another try, and a finished run disables Command1 until the
// next preview.
TEST_F(MclasFETest, AcceptPreviewsThenGrabarWritesTheSummaryFile) {
    abrir<exportar::MclasFE>();
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(c<ui::ListView>(u"ListView1"_s)->rowCount(), 1);
    EXPECT_EQ(c<ui::ListView>(u"ListView2"_s)->rowCount(), 3);
    EXPECT_EQ(QApplication::focusWidget(), c<ui::ListView>(u"ListView2"_s));
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_TRUE(c<QComboBox>(u"Combo1"_s)->isEnabled());

    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    // The race code fills six places in the name: "Nac", then "15", then "R1" with four spaces,
    // then ".Txt".
    const QString archivo = datos() + u"Nac15R1    .Txt"_s;
    pulsar(u"Command1"_s, ui::Answer::No);
    EXPECT_FALSE(QFile::exists(archivo));
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    pulsar(u"Command1"_s);
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_EQ(text::readLines(archivo).size(), 9);
    EXPECT_EQ(mensajes(), (QStringList{u"Nac15R1    .Txt"_s, u"1 Archivos copiados"_s}));
    EXPECT_EQ(w_->findChild<QLineEdit*>(u"Text3"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());

    // The national race file from its own button.
    teclear(c(u"Text1"_s), u"r1"_s);
    // The run before has closed with its button disabled, so the race is confirmed and previewed
    // again before the other file is asked for.
    c<QPushButton>(u"Command3"_s)->click();
    pulsar(u"Command4"_s);
    EXPECT_EQ(text::readLines(datos() + u"AConcR1    F15.Txt"_s).size(), 7);
    EXPECT_EQ(mensajes().last(), u"1 Archivos copiados"_s);

    // The code box emptied after the preview: no race, no file, a count of 0.
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    // The file of the first run is removed, as otherwise its presence would hide whether this run
    // wrote one.
    QFile::remove(archivo);
    c(u"Text1"_s)->clear();
    pulsar(u"Command1"_s);
    EXPECT_FALSE(QFile::exists(archivo));
    EXPECT_EQ(mensajes(), QStringList{u"0 Archivos copiados"_s});
    // Nor may a file whose name begins with "~" stay behind in the folder, hidden ones included.
    EXPECT_TRUE(QDir(datos()).entryList({u"~*"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

// A fresh program folder has no drive folders: each is made as a file is
// first written to its drive.
TEST_F(MclasFETest, AFreshInstallationWritesToEveryDriveOfItsOwn) {
    // Drive names stand for folders under the program folder: "C:\" is written to unidades/C and
    // "E:" to unidades/E.
    const QString unidades = programFolder() + u"/unidades/"_s;
    // If the folder were there already, the test would say nothing about its being made.
    ASSERT_FALSE(QFileInfo::exists(unidades + u"C"_s));
    abrir<exportar::MclasFE>();
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    EXPECT_EQ(c<QComboBox>(u"Combo1"_s)->currentText(), u"C:\\"_s);
    pulsar(u"Command1"_s);
    EXPECT_TRUE(QFile::exists(unidades + u"C/Nac15R1    .Txt"_s));
    EXPECT_EQ(mensajes().last(), u"1 Archivos copiados"_s);

    // Replaces the first window. The second one starts on another drive, whose folder has to be
    // made in its turn.
    abrir<exportar::Mconsoc>();
    teclear(c(u"Text4"_s), u"T"_s);
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QComboBox>(u"Combo1"_s)->setCurrentText(u"E:"_s);
    pulsar(u"Command1"_s);
    EXPECT_TRUE(QFile::exists(unidades + u"E/ConcR1    Todos.Pal"_s));
}

// Unlike a drive's own folder, a path typed by the user is not created. The failure is told after
// the question, and the button stays enabled so that another folder can be chosen without a new
// preview.
TEST_F(MclasFETest, AnUnwritableFolderIsSaidAndTheWindowStaysUsable) {
    abrir<exportar::MclasFE>();
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    const QString carpeta = datos() + u"no/existe/"_s;
    c<QComboBox>(u"Combo1"_s)->setCurrentText(carpeta);
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs()
        .expectMessage(
            text::notWrittenMessage(carpeta + u"Nac15R1    .Txt"_s, u"la carpeta no existe"_s))
        .title(u"Aviso"_s);
    c<QProgressBar>(u"ProgressBar1"_s)->setValue(100); // as the preview leaves it
    c<QPushButton>(u"Command1"_s)->click();
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(w_->findChild<QLineEdit*>(u"Text3"_s)->isVisible());
    // A reset QProgressBar holds its minimum less one, so -1 is an empty bar whose minimum is 0.
    // The 100 set by hand above makes the reset visible.
    EXPECT_EQ(c<QProgressBar>(u"ProgressBar1"_s)->value(), -1);
    // "A:" is announced first; the drive has no folder here.
    c<QComboBox>(u"Combo1"_s)->setCurrentText(u"A:"_s);
    // Queued ahead of pulsar because this message comes before the question. The "No" ends the run
    // there, so the missing disc is not reached.
    dialogs().expectMessage(u"Ponga un Disco en la Unidad A"_s).title(u"Aviso"_s);
    pulsar(u"Command1"_s, ui::Answer::No);
}

// With Check1 ticked, Command1 makes a workbook from a layout kept in Plantillas under the program
// folder. The layout is not put there in this test, and no save dialog is queued, so its absence
// has to be noticed before a file name is asked for.
TEST_F(MclasFETest, TheWorkbookWithoutItsLayoutIsSaid) {
    abrir<exportar::MclasFE>();
    c<QCheckBox>(u"Check1"_s)->setChecked(true);
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs()
        .expectMessage(u"Hoja de Calculo no encontrada: "_s +
                       QDir::toNativeSeparators(programFolder() +
                                                u"/Plantillas/Clasificaciones Nacionales.json"_s))
        .title(u"Aviso"_s);
    c<QPushButton>(u"Command1"_s)->click();
    EXPECT_EQ(mensajes(), QStringList{u"0 Archivos copiados"_s});
}

// Puts the layout in place, so the run goes on to ask for a name and save. Failing to open the
// workbook afterwards does not undo the save: the file exists and the run still ends as finished.
TEST_F(MclasFETest, TheSavedWorkbookIsNamedWithItsFolder) {
    // The folder is made first because QFile::copy does not create the folders of its target.
    QDir().mkpath(programFolder() + u"/Plantillas"_s);
    QFile::copy(testenv::sourceDir() + u"/resources/plantillas/Clasificaciones Nacionales.json"_s,
                programFolder() + u"/Plantillas/Clasificaciones Nacionales.json"_s);
    abrir<exportar::MclasFE>();
    c<QCheckBox>(u"Check1"_s)->setChecked(true);
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    const QString ruta = datos() + u"Nacional R1.xlsx"_s;
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs().expectSaveFile(u"Exportar a Excel"_s, ruta);
    // The desktop has no program for it: said, naming the workbook.
    dialogs()
        .expectMessage(u"No hay ning\u00fan programa para abrir el libro "_s +
                       QDir::toNativeSeparators(ruta) + u". El libro est\u00e1 grabado."_s)
        .title(u"Aviso"_s);
    c<QPushButton>(u"Command1"_s)->click();
    ASSERT_TRUE(QFile::exists(ruta));
    // For a workbook the second line is the folder and not a count. cleanPath takes off the slash
    // that datos() ends with, so the expected folder has none.
    EXPECT_EQ(mensajes(),
              (QStringList{u"Nacional R1.xlsx"_s,
                           u"Grabado en "_s + QDir::toNativeSeparators(QDir::cleanPath(datos()))}));
    EXPECT_EQ(c(u"Text3"_s)->text(), u"Proceso Terminado"_s);

    // A run refused at the question leaves the bar at its start.
    teclear(c(u"Text1"_s), u"r1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    // A value of 50 stands in for a bar left part way, so that -1 after the refusal can only come
    // from a reset.
    c<QProgressBar>(u"ProgressBar1"_s)->setValue(50);
    pulsar(u"Command1"_s, ui::Answer::No);
    EXPECT_EQ(c<QProgressBar>(u"ProgressBar1"_s)->value(), -1);
    EXPECT_TRUE(mensajes().isEmpty());
}

// On a full disk each file of these windows leaves the earlier one as it
// was and says so, naming the file.
TEST_F(VentanaNacional, OnAFullDiskEachFileKeepsTheEarlierOneAndSaysSo) {
    QDir().mkpath(programFolder() + u"/Plantillas"_s);
    QFile::copy(testenv::sourceDir() + u"/resources/plantillas/Clasificaciones Nacionales.json"_s,
                programFolder() + u"/Plantillas/Clasificaciones Nacionales.json"_s);
    const QString espacio = u"no queda espacio en el disco"_s;
    const QString libro = datos() + u"Nacional R1.xlsx"_s;
    // Opens the window, asks for the file and answers what follows the
    // question with `aviso`.
    const auto nacional = [&](bool enLibro, const char* boton) {
        // This closure outlives the call that makes it, so it copies `enLibro`, `boton` and the
        // path. Capturing them by reference would leave it reading parameters that are gone.
        return [=, this](const QString& aviso) {
            abrir<exportar::MclasFE>();
            c<QCheckBox>(u"Check1"_s)->setChecked(enLibro);
            teclear(c(u"Text1"_s), u"r1"_s);
            c<QPushButton>(u"Command3"_s)->click();
            c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
            dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
            // The queue follows the run: the question, then the name to save under if it is a
            // workbook, then whatever closes it.
            if (enLibro)
                dialogs().expectSaveFile(u"Exportar a Excel"_s, libro);
            if (!aviso.isEmpty())
                dialogs().expectMessage(aviso);
            c<QPushButton>(QString::fromLatin1(boton))->click();
            QCoreApplication::processEvents();
        };
    };
    // One way of writing a file, with the message that follows in each outcome. An empty message
    // means the run ends without one.
    struct Caso {
        const char* escritor;
        QString archivo;
        QString escrito;  // what follows a write that went well
        QString sinSitio; // what follows one on a full disk
        std::function<void(const QString&)> grabar;
    };
    // The workbook is the one case with a message after a good write, since nothing here can open
    // it. The others pass a null string for `escrito`.
    const Caso casos[] = {
        {"national race file", datos() + u"AConcR1    F15.Txt"_s, QString(),
         text::notWrittenMessage(datos() + u"AConcR1    F15.Txt"_s, espacio),
         nacional(false, "Command4")},
        {"summary file", datos() + u"Nac15R1    .Txt"_s, QString(),
         text::notWrittenMessage(datos() + u"Nac15R1    .Txt"_s, espacio),
         nacional(false, "Command1")},
        {"workbook", libro,
         u"No hay ning\u00fan programa para abrir el libro "_s + QDir::toNativeSeparators(libro) +
             u". El libro est\u00e1 grabado."_s,
         text::notWrittenMessage(libro, espacio), nacional(true, "Command1")},
        {"fancier file", datos() + u"ConcR1    Todos.Pal"_s, QString(),
         text::notWrittenMessage(datos() + u"ConcR1    Todos.Pal"_s, espacio),
         [this](const QString& aviso) { todosLosSocios(aviso); }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.escritor);
        // The good write comes first, as it makes the earlier file that the full disk must then
        // leave alone. The same closure runs both times, with a different message to expect.
        k.grabar(k.escrito);
        testenv::enDiscoLleno(dialogs(), k.archivo, [&] { k.grabar(k.sinSitio); });
    }
}

// Into a folder the user may only read, one that is not there, or under a
// name a folder holds, each file of these windows names the file it was to
// write and why, as on a full disk, and leaves the earlier file as it was.
TEST_F(VentanaNacional, AFolderThatTakesNoFileIsSaidOfTheFileWithItsReason) {
    QDir().mkpath(programFolder() + u"/Plantillas"_s);
    QFile::copy(testenv::sourceDir() + u"/resources/plantillas/Clasificaciones Nacionales.json"_s,
                programFolder() + u"/Plantillas/Clasificaciones Nacionales.json"_s);
    // Writes the file of `boton` into `carpeta`; what follows the question
    // is answered with `aviso` (none: the file written).
    const auto nacional = [&](bool enLibro, const char* boton) {
        // Like the closure of the full disk test, but the folder varies and the file name is
        // joined to it. It too copies what it captures, as it is stored in a table and called
        // later.
        return [=, this](const QString& carpeta, const QString& archivo, const QString& aviso) {
            abrir<exportar::MclasFE>();
            c<QCheckBox>(u"Check1"_s)->setChecked(enLibro);
            teclear(c(u"Text1"_s), u"r1"_s);
            c<QPushButton>(u"Command3"_s)->click();
            c<QComboBox>(u"Combo1"_s)->setCurrentText(carpeta);
            dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
            if (enLibro) {
                dialogs().expectSaveFile(u"Exportar a Excel"_s, carpeta + archivo);
                // A saved workbook ends with the notice that no program opens it, while one that
                // could not be saved ends with `aviso` alone. Exactly one of the two is queued.
                if (aviso.isEmpty())
                    dialogs().expectMessage(u"No hay ning\u00fan programa para abrir el libro "_s +
                                            QDir::toNativeSeparators(carpeta + archivo) +
                                            u". El libro est\u00e1 grabado."_s);
            }
            if (!aviso.isEmpty())
                dialogs().expectMessage(aviso);
            c<QPushButton>(QString::fromLatin1(boton))->click();
            QCoreApplication::processEvents();
        };
    };
    // Has the same three parameters as the others so that it fits the table. The file name goes
    // unused because the window makes it up from the race and the "T".
    const auto socios = [this](const QString& carpeta, const QString&, const QString& aviso) {
        abrir<exportar::Mconsoc>();
        teclear(c(u"Text4"_s), u"T"_s);
        teclear(c(u"Text1"_s), u"r1"_s);
        c<QComboBox>(u"Combo1"_s)->setCurrentText(carpeta);
        dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
        if (!aviso.isEmpty())
            dialogs().expectMessage(aviso);
        c<QPushButton>(u"Command1"_s)->click();
        QCoreApplication::processEvents();
    };
    using Grabar = std::function<void(const QString&, const QString&, const QString&)>;
    const struct {
        const char* escritor;
        QString archivo;
        Grabar grabar;
    } escritores[] = {
        {"national race file", u"AConcR1    F15.Txt"_s, nacional(false, "Command4")},
        {"summary file", u"Nac15R1    .Txt"_s, nacional(false, "Command1")},
        {"workbook", u"Nacional R1.xlsx"_s, nacional(true, "Command1")},
        {"fancier file", u"ConcR1    Todos.Pal"_s, socios},
    };
    // A file that cannot be opened gives an empty array, so the later check that the earlier
    // contents are not empty also catches a file that was not written.
    const auto bytes = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Each writer meets three folders in turn: one missing, one where a folder has the file's
    // name, and one that is read-only.
    for (const auto& k : escritores) {
        SCOPED_TRACE(k.escritor);
        // A folder that is not there.
        const QString falta = datos() + u"no/existe/"_s;
        k.grabar(falta, k.archivo,
                 text::notWrittenMessage(falta + k.archivo, u"la carpeta no existe"_s));
        // The failed write must not have made the folder either.
        EXPECT_FALSE(QFileInfo::exists(falta));
        // A folder under the file's name.
        const QString ocupada = datos() + u"ocupada/"_s;
        // mkpath makes the last part a folder too, so the place where the file should go is taken
        // by a folder of that name.
        ASSERT_TRUE(QDir().mkpath(ocupada + k.archivo));
        k.grabar(ocupada, k.archivo,
                 text::notWrittenMessage(ocupada + k.archivo, u"hay una carpeta con ese nombre"_s));
        // The entry made above is still the only one, hidden ones included, so the failed write
        // has left nothing beside it.
        EXPECT_EQ(QDir(ocupada).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{k.archivo});
        // A folder the user may only read, its earlier file kept.
        const QString lectura = datos() + u"lectura/"_s;
        ASSERT_TRUE(QDir().mkpath(lectura));
        // Written while the folder still takes files, to have an earlier file whose bytes can be
        // compared afterwards.
        k.grabar(lectura, k.archivo, {});
        const QByteArray antes = bytes(lectura + k.archivo);
        ASSERT_FALSE(antes.isEmpty());
        {
            // The object lives for this block alone, and the comparison and the removal come after
            // it.
            const testenv::CarpetaSoloLectura soloLectura(lectura);
            // The skip leaves the whole test, so the writers after this one are not tried either.
            if (!soloLectura.hecha())
                GTEST_SKIP() << "no folder can be made read-only here";
            k.grabar(lectura, k.archivo,
                     text::notWrittenMessage(lectura + k.archivo,
                                             u"la carpeta es de solo lectura para este usuario"_s));
        }
        EXPECT_EQ(bytes(lectura + k.archivo), antes);
        EXPECT_EQ(QDir(lectura).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{k.archivo});
        // Checked in each round, so that a message left over is reported under its own writer and
        // does not spill into the next.
        EXPECT_EQ(dialogs().pending(), 0);
        // Both folders go before the next writer, because the checks above expect to find a single
        // name in them.
        QDir(ocupada).removeRecursively();
        QDir(lectura).removeRecursively();
    }
}

// Eleven entries, X0 to X10, are one more than the ten allowed. The message warns and does not
// refuse: the list shows 14 rows, the 3 of the plain fixture and these 11.
TEST_F(MclasFETest, ThePreviewWarnsOfAMemberOverTenPigeons) {
    for (int i = 0; i < 11; ++i)
        entrada(u"A75"_s, u"12"_s, u"X"_s + QString::number(i));
    abrir<exportar::MclasFE>();
    teclear(c(u"Text1"_s), u"r1"_s);
    dialogs().expectMessage(u"Socio con mas de 10 Palomas"_s).title(u"Aviso"_s);
    c<QPushButton>(u"Command3"_s)->click();
    EXPECT_EQ(c<ui::ListView>(u"ListView2"_s)->rowCount(), 14);
}

// This window has no preview. Confirming the race is what enables Command1, and a finished run
// disables it again.
TEST_F(MconsocTest, TheBoxesAndTheExportOfEveryMember) {
    abrir<exportar::Mconsoc>();
    EXPECT_EQ(w_->windowTitle(), u"Mandar Concursos al Socio"_s);
    EXPECT_EQ(c<QComboBox>(u"Combo1"_s)->currentText(), u"A:"_s);
    EXPECT_EQ(c<QComboBox>(u"Combo1"_s)->count(), 10);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text4"_s));
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());

    // A known member names himself and his club.
    teclear(c(u"Text4"_s), u"A75"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u" PEPE PEREZ "_s);
    // The licence box left empty is every member.
    c(u"Text4"_s)->clear();
    teclear(c(u"Text4"_s), QString());
    EXPECT_EQ(c(u"Text4"_s)->text(), u"T"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u"Todos los Socios"_s);

    dialogs().expectMessage(u" Concurso Inexistente "_s).title(u"Aviso"_s);
    teclear(c(u"Text1"_s), u"zz"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), QString());
    dialogs().expectMessage(u"Escriba el Codigo de un concurso"_s).title(u"Aviso"_s);
    // Spaces alone count as no code, which has a message of its own, apart from the one for a code
    // that is not found.
    teclear(c(u"Text1"_s), u"  "_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"No hay Concurso"_s);
    teclear(c(u"Text1"_s), u"r1"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"VUELTA"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());

    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    pulsar(u"Command1"_s);
    const QString archivo = datos() + u"ConcR1    Todos.Pal"_s;
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_EQ(text::readLines(archivo).size(), 6);
    EXPECT_EQ(mensajes(), (QStringList{u"ConcR1    Todos.Pal"_s, u"1 Archivos copiados"_s}));
    EXPECT_EQ(w_->findChild<QLineEdit*>(u"Text3"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
}

// The focus's way through the window by Tab, from the control it is in,
// until it comes back there: the controls' names in order.
QStringList porTab(int veces) {
    QStringList r;
    for (int i = 0; i < veces; ++i) {
        // Tab is pressed before the name is noted, so the starting control is not in the result
        // unless the round comes back to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget* f = QApplication::focusWidget();
        // The edit of a combo box stands for the box.
        if (f && f->objectName().isEmpty() && f->parentWidget())
            f = f->parentWidget();
        // With no focus an empty name is added, so the list has one entry for every Tab and a gap
        // shows at its place.
        r << (f ? f->objectName() : QString());
    }
    return r;
}

TEST_F(MconsocTest, TheMembersNameShowsWhole) {
    // The member is added before the window looks the licence up. The name is 25 characters long.
    socio(u"F1"_s, {{u"snombre"_s, u"FERNANDEZ PEREZ FRANCISCO"_s}});
    abrir<exportar::Mconsoc>();
    teclear(c(u"Text4"_s), u"F1"_s);
    auto* nombre = c(u"Text6"_s);
    ASSERT_EQ(nombre->text(), u"FERNANDEZ PEREZ FRANCISCO"_s);
    // Its frame and margins aside, the box has room for the whole name twice.
    EXPECT_GT(nombre->width(), 2 * nombre->fontMetrics().horizontalAdvance(nombre->text()));
}

TEST_F(MconsocTest, TabGoesThroughTheBoxesInTheirOrder) {
    abrir<exportar::Mconsoc>();
    ASSERT_EQ(QApplication::focusWidget(), c(u"Text4"_s));
    // Enter from box to box; the race confirmed, its button takes the focus
    // rather than "&Salir" past it.
    teclas(u"T"_s);
    // Confirmed empty, this box passes the focus on to the race box. The keys go wherever the
    // focus has moved by itself, so a wrong step sends "r1" to the wrong control.
    teclas(QString());
    teclas(u"r1"_s);
    EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>(u"Command1"_s));
    teclear(c(u"Text4"_s), u"T"_s);
    teclear(c(u"Text1"_s), u"r1"_s);
    // Back to the first box with the race confirmed: Tab passes over disabled buttons, so Command1
    // would be missing from the round otherwise.
    c(u"Text4"_s)->setFocus();
    QCoreApplication::processEvents();
    // Boxes that only show a value are left out of the way.
    const QStringList camino = porTab(6);
    EXPECT_EQ(camino, (QStringList{u"Text5"_s, u"Text1"_s, u"Command1"_s, u"Command2"_s, u"List1"_s,
                                   u"Combo1"_s}));
}

// Keys are sent straight to the focused widget here, as teclear would set the focus itself and
// hide a window that opens in the wrong place.
TEST_F(MclasFETest, OpensInTheRaceBoxAndEnterNeverPressesGrabar) {
    abrir<exportar::MclasFE>();
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));
    // A code typed at once reaches the race box.
    QTest::keyClicks(QApplication::focusWidget(), u"r1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text2"_s)->text(), u"VUELTA"_s);
    c<QPushButton>(u"Command3"_s)->click();
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    auto* grabarB = c<QPushButton>(u"Command1"_s);
    ASSERT_TRUE(grabarB->isEnabled());
    grabarB->setFocus();
    QCoreApplication::processEvents();
    // Enter on "&Grabar" moves on, as Tab does: no question, no file.
    QTest::keyClick(grabarB, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), grabarB);
    // No question has been queued up to this point, so a press by Enter would show as an
    // unexpected message as well as a file.
    EXPECT_FALSE(QFile::exists(datos() + u"Nac15R1    .Txt"_s));
    // The space bar still presses it.
    grabarB->setFocus();
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    QTest::keyClick(grabarB, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(datos() + u"Nac15R1    .Txt"_s));
}

// The closing words are read whole at the size the window opens with: the
// short ones in the list, a long one by the bar below it or in its tip.
TEST_F(MconsocTest, TheClosingWordsShowWhole) {
    pal().execute(u"update palclub set pcpaloma = 98765"_s);
    todosLosSocios();
    auto* l = c<QListWidget>(u"List1"_s);
    // At least one line about a cut, then the file name and the count.
    ASSERT_GE(l->count(), 3);
    EXPECT_TRUE(l->item(0)->text().startsWith(u"Recortado en concurso R1"_s));
    EXPECT_EQ(l->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Whatever its width, a line can be read whole in its tip.
    for (int i = 0; i < l->count(); ++i)
        EXPECT_EQ(l->item(i)->toolTip(), l->item(i)->text()) << i;
    for (const QString& corta : {u"ConcR1    Todos.Pal"_s, u"1 Archivos copiados"_s}) {
        // Checks that the words are in the list before their width is compared, as a text that is
        // missing would pass the width check just as well.
        ASSERT_FALSE(l->findItems(corta, Qt::MatchExactly).isEmpty()) << corta.toStdString();
        EXPECT_LE(l->fontMetrics().horizontalAdvance(corta), l->viewport()->width())
            << corta.toStdString();
    }
}

// Drive A differs from the others: its folder is not made when it is missing. There is a reminder
// before the question and, after a "Yes", a second message that ends the run.
TEST_F(MconsocTest, ADriveWithoutItsDiscIsSaidAndNothingWritten) {
    // Points the drive at a folder beside the program's own which the test does not create.
    state().settings().setText(Setting::UnidadA, programFolder() + u"-SinDisco"_s);
    abrir<exportar::Mconsoc>();
    teclear(c(u"Text4"_s), u"T"_s);
    teclear(c(u"Text1"_s), u"r1"_s);
    dialogs().expectMessage(u"Ponga un Disco en la Unidad A"_s).title(u"Aviso"_s);
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"Unidad A sin Disco"_s).title(u"Aviso"_s);
    c<QProgressBar>(u"ProgressBar1"_s)->setValue(100); // as an earlier run leaves it
    c<QPushButton>(u"Command1"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mensajes().isEmpty());
    EXPECT_EQ(c<QProgressBar>(u"ProgressBar1"_s)->value(), -1);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    // The focus returns to the race box, and with the button still enabled the run can be tried
    // again.
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));
}

} // namespace

namespace {

// Both windows at 1024x768, after a preview and an export, into the folder
// TIRSEL_PNG names.
TEST_F(VentanaNacional, Render) {
    const QString carpeta = qEnvironmentVariable("TIRSEL_PNG");
    // Without the variable there is nowhere to save the pictures, so ordinary runs skip this.
    if (carpeta.isEmpty())
        GTEST_SKIP();
    // Keyboard only: the caret is in the race box from the start.
    const auto hasta = [&](const QString& nombre) {
        // Stops after 20 Tabs, so a control that cannot be reached fails the check below and does
        // not loop for ever.
        for (int i = 0; i < 20 && QApplication::focusWidget()->objectName() != nombre; ++i)
            teclas(QString(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), nombre);
    };
    abrir<exportar::MclasFE>();
    w_->resize(1024, 768);
    teclas(u"r1"_s);
    hasta(u"Command3"_s);
    teclas(QString(), Qt::Key_Space);
    EXPECT_EQ(c<ui::ListView>(u"ListView2"_s)->rowCount(), 3);
    w_->grab().save(carpeta + u"/MclasFE.png"_s);
    w_.reset();

    socio(u"F1"_s, {{u"snombre"_s, u"FERNANDEZ PEREZ FRANCISCO"_s}});
    abrir<exportar::Mconsoc>();
    // Back round the chain to the folder, then the boxes in their order.
    teclas(QString(), Qt::Key_Backtab);
    // Combo1 comes last in the Tab order, so one step back from the first box lands on it.
    ASSERT_TRUE(c<QComboBox>(u"Combo1"_s)->hasFocus());
    // Selected so that the path replaces the drive shown there, since the typing goes in at the
    // caret.
    c<QComboBox>(u"Combo1"_s)->lineEdit()->selectAll();
    teclas(datos(), Qt::Key_Tab);
    teclas(u"F1"_s);
    teclas(QString());
    teclas(u"r1"_s);
    EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>(u"Command1"_s));
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    // In this window Enter on the button does press it, unlike "&Grabar" in the other one, so the
    // question has to be queued beforehand.
    teclas(QString());
    EXPECT_EQ(mensajes().value(0), u"ConcR1    F1.Pal"_s);
    // At the size it opens with, then at the screen's.
    w_->grab().save(carpeta + u"/Mconsoc-abierta.png"_s);
    w_->resize(1024, 768);
    QCoreApplication::processEvents();
    w_->grab().save(carpeta + u"/Mconsoc.png"_s);

    // Every member, a count cut among the closing words: at the size it
    // opens with and at the screen's.
    pal().execute(u"update palclub set pcpaloma = 98765"_s);
    // Opens a new window, so its size is again the one it starts with and not the 1024x768 set
    // above.
    todosLosSocios();
    EXPECT_TRUE(mensajes().value(0).startsWith(u"Recortado"_s));
    w_->grab().save(carpeta + u"/Mconsoc-recortes-abierta.png"_s);
    w_->resize(1024, 768);
    // Lets the resized window lay itself out before the picture is taken.
    QCoreApplication::processEvents();
    w_->grab().save(carpeta + u"/Mconsoc-recortes.png"_s);
}

} // namespace
