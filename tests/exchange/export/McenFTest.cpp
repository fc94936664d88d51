#include "exchange/export/McenF.h"

#include "core/InstallSettings.h"
#include "platform/db/Transaction.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/export/CensoFixture.h"
#include "tests/exchange/export/PasoVisto.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using exportar::McenF;
using testenv::findControl;

namespace {

// GoogleTest builds a new fixture for each test, so a test may change state(), the configuration
// or the databases without putting them back. The helpers find controls by object name, so
// renaming a control in the window breaks them.
class VentanaCenso : public CensoTest {
protected:
    // The base set-up comes first because the lines below use its state and folders. Whatever the
    // window reads from state() has to be in place before abrir() builds it.
    void SetUp() override {
        CensoTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(20), "
                                 u"codfed text(4), federacion text(50))"_s);
        // The expected names and texts come from this row: 2026 matches the 26 in
        // SOCIOS260001.TIR, 0123 is the code shown when the federation box is ticked, and the last
        // value is the name shown beside it.
        state().dbConfig.execute(
            u"insert into config values ('2026', 'Kordia', '0123', 'Federación Kordiana')"_s);
        // Opened after the insert so that the row is in it. A test that changes config opens this
        // recordset again.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        // The default for these tests is a federation installation. The club test overrides it
        // before opening its window, because the installation type decides which boxes are shown.
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().VersionPrograma = u"1.2"_s;
        state().RelojMegaActivo = u"Si"_s;
        // This comma is what turns 4398761.25 into the text 4398761,25 in the member workbook.
        state().SeparadorDecimal = u","_s;
        state().SeparadorFecha = u"/"_s;
        state().dbComuzona = db::Database::create(datos() + u"comuzona.mdb"_s);
        state().dbComuzona.execute(u"create table zona (codigo text(1), nombre text(30))"_s);
        // Two known zones, so N is accepted by the zone lookup while a letter such as Q is
        // refused.
        state().dbComuzona.execute(u"insert into zona values ('N', 'Norte'), ('S', 'Sur')"_s);
        state().rsZona = state().dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
        // The output folder has to exist before an export: a destination whose folder is missing
        // is answered with an error message, as the tandem test checks.
        QDir().mkpath(salida());
    }
    // Ends in a slash, so a file name can be appended directly, and the same text serves as the
    // destination typed into the combo box.
    QString salida() const { return programFolder() + u"/salida/"_s; }

    // The option text selects the mode, so it is set before the constructor runs. The window is
    // then made active, without which the focus checks could not hold, and the code box gets the
    // focus as the starting point. The caller owns the window, which is destroyed at the end of
    // the test body, while the fixture's state still exists.
    std::unique_ptr<McenF> abrir(const QString& opcion) {
        state().OpcionElegida = opcion;
        auto w = std::make_unique<McenF>(state());
        w->show();
        QApplication::setActiveWindow(w.get());
        windows().track(w.get());
        caja(*w, u"Text1"_s)->setFocus();
        return w;
    }
    static QLineEdit* caja(McenF& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    static QCheckBox* casilla(McenF& w, const QString& n) { return findControl<QCheckBox>(&w, n); }
    static QPushButton* boton(McenF& w, const QString& n) {
        return findControl<QPushButton>(&w, n);
    }
    // Typed into the code box and left by Enter, as a secretary does.
    static void teclear(McenF& w, const QString& codigo) {
        // Selecting everything first makes the typed code replace the earlier one, so tests can
        // call this repeatedly. Return is what sets off the lookup, and a refused code raises its
        // message inside this call.
        QLineEdit* t = caja(w, u"Text1"_s);
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, codigo);
        QTest::keyClick(t, Qt::Key_Return);
    }
    static void destino(McenF& w, const QString& d) {
        // The path is set as free text, so it need not be among the entries of the combo box.
        findControl<QComboBox>(&w, u"Combo1"_s)->setEditText(d);
    }
    // The workbook layouts of the program folder.
    void plantillas() {
        // Copies the layouts from the source tree. Tests about workbooks call this first; the
        // pigeon mode test leaves it out on purpose, to meet the message about a missing layout.
        // QFile::copy does not overwrite, so a layout already there stays as it is.
        QDir().mkpath(programFolder() + u"/Plantillas"_s);
        for (const QString& n :
             QDir(testenv::sourceDir() + u"/resources/plantillas"_s).entryList(QDir::Files))
            QFile::copy(testenv::sourceDir() + u"/resources/plantillas/"_s + n,
                        programFolder() + u"/Plantillas/"_s + n);
    }
    // The save dialog answered with `nombre` in the output folder.
    QString guardarComo(const QString& nombre) {
        // Both preparations must precede the click that exports: the queued answer for the save
        // dialog, and the handler through which the opening of the finished workbook is recorded
        // in processes().calls(). The full path is returned so the test can open the same file.
        dialogs().expectSaveFile(u"Exportar a Excel"_s, salida() + nombre);
        processes().installDocumentHandler();
        return salida() + nombre;
    }
    static QStringList claves(McenF& w) {
        QStringList r;
        // Keys come in the order of the model, so comparing the list checks the sorting as well as
        // the contents. In a federation list the club heading rows are included, with the key
        // "Socios del Club".
        for (const exportar::FilaCenso& f : w.modelo()->filas())
            r << f.clave;
        return r;
    }
    static int filas(McenF& w) { return w.lista()->model()->rowCount(); }
    static bool marcada(McenF& w, int fila) {
        // The tick belongs to column 0 of the row and is read through the model, not from the
        // painted view.
        return w.lista()->model()->index(fila, 0).data(Qt::CheckStateRole) == Qt::Checked;
    }
    // The row chosen by the arrows and its tick toggled by the space bar.
    static void alternar(McenF& w, int fila) {
        // Home puts the selection on row 0 whatever was current before, so `fila` presses of Down
        // reach the wanted row. The row is checked before Space is pressed, so a wrong row is not
        // toggled. A failed ASSERT leaves just this helper: the test is marked failed but
        // continues.
        ui::ModelListView* l = w.lista();
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Home);
        for (int i = 0; i < fila; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->currentIndex().row(), fila);
        QTest::keyClick(l, Qt::Key_Space);
    }
};

TEST_F(VentanaCenso, AMemberExportWritesTheTickedRowsAndSaysItEnded) {
    // Member 10 is added before 9, yet the list is expected as 9, 10. That is neither the order of
    // insertion nor text order, which would put "10" before "9". Member 5 belongs to another club
    // and must not appear.
    socio(u"10"_s, u"0001"_s, {{u"snombre"_s, u"Peña Ruiz"_s}});
    socio(u"9"_s, u"0001"_s);
    socio(u"5"_s, u"0002"_s);
    auto w = abrir(u"Exportar Socios"_s);
    EXPECT_EQ(w->windowTitle(), u"Exportar Socios"_s);
    EXPECT_EQ(w->modo(), exportar::ModoCenso::Socios);
    // Without an accepted code there is nothing to export, so the button starts disabled and is
    // enabled once the club has been found.
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());
    EXPECT_TRUE(findControl<QRadioButton>(w.get(), u"Option4"_s)->isVisible());
    teclear(*w, u"0001"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Los Arcos"_s);
    EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
    // A venue club offers its letter option.
    EXPECT_TRUE(casilla(*w, u"Check1"_s)->isVisible());
    destino(*w, salida());
    boton(*w, u"Command3"_s)->click();
    ASSERT_EQ(claves(*w), (QStringList{u"9"_s, u"10"_s}));
    EXPECT_TRUE(marcada(*w, 0));
    EXPECT_EQ(w->AltasCompletas(), u"S"_s);
    // Rows arrive ticked in this mode, so one toggle unticks row 0, member 9, and leaves member 10
    // alone for the file.
    alternar(*w, 0);

    dialogs().expectMessage(u"¿Deseas Empezar?"_s, ui::Answer::Yes).title(u"Pregunta"_s);
    boton(*w, u"Command1"_s)->click();
    const QStringList lineas = text::readLines(salida() + u"SOCIOS260001.TIR"_s);
    // One leading line plus one line for the ticked member. In the member line the number fills 10
    // columns and the name 30, which is why the first 40 characters are compared.
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[1].left(40), u"10        Peña Ruiz                     "_s);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
    EXPECT_TRUE(caja(*w, u"Text3"_s)->isVisible());

    // Answered No: nothing is written, nothing said to have ended.
    QFile::remove(salida() + u"SOCIOS260001.TIR"_s);
    // Returning to the code box hides the closing text of the first run. Otherwise the last check
    // of this test could not tell an old text from a new one.
    caja(*w, u"Text1"_s)->setFocus();
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());
    dialogs().expectMessage(u"¿Deseas Empezar?"_s, ui::Answer::No);
    boton(*w, u"Command1"_s)->click();
    EXPECT_FALSE(QFile::exists(salida() + u"SOCIOS260001.TIR"_s));
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());
}

// A name with letters the file cannot hold is written with the nearest
// ones, and the closing words name the member and the letters.
TEST_F(VentanaCenso, ANameOutsideTheCodePageIsWrittenNearAndNamed) {
    socio(u"10"_s, u"0001"_s, {{u"snombre"_s, u"ȘTEFAN ŁUKASZ"_s}});
    auto w = abrir(u"Exportar Socios"_s);
    teclear(*w, u"0001"_s);
    destino(*w, salida());
    QTest::mouseClick(boton(*w, u"Command3"_s), Qt::LeftButton);
    ASSERT_EQ(claves(*w), QStringList{u"10"_s});
    dialogs().expectMessage(u"¿Deseas Empezar?"_s, ui::Answer::Yes);
    // Queued after the question because it comes up once the file has been written. It quotes the
    // member, the field, and the value before and after the change.
    dialogs()
        .expectMessage(u"Valores cambiados al escribir el fichero:\nLetras cambiadas en socio "
                       u"10, campo snombre: \"ȘTEFAN ŁUKASZ\" escrito \"STEFAN LUKASZ\""_s)
        .title(u"Aviso"_s);
    QTest::mouseClick(boton(*w, u"Command1"_s), Qt::LeftButton);
    const QStringList lineas = text::readLines(salida() + u"SOCIOS260001.TIR"_s);
    ASSERT_EQ(lineas.size(), 2);
    // The replacement goes letter for letter, Ș to S and Ł to L, so the name keeps its 13
    // characters and the columns after it stay in place.
    EXPECT_EQ(lineas[1].left(40), u"10        STEFAN LUKASZ                 "_s);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
}

TEST_F(VentanaCenso, CodesThatNameNoClubOrZoneAreRefused) {
    auto w = abrir(u"Exportar Socios"_s);
    dialogs().expectMessage(u" Club Inexistente "_s).title(u"Aviso"_s);
    teclear(*w, u"0009"_s);
    // A refused code is cleared and the focus stays in the box, so the next code can be typed at
    // once.
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), QString());
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());
    // With Option4 the same box takes zone codes instead of club codes, and the message for an
    // unknown code changes with it.
    findControl<QRadioButton>(w.get(), u"Option4"_s)->setChecked(true);
    dialogs().expectMessage(u" Zona  Inexistente "_s);
    teclear(*w, u"Q"_s);
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), QString());
    teclear(*w, u"N"_s);
    // The text is put together from a fixed beginning and the name in the zona table: N gives
    // Norte.
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Provincia de Norte"_s);
    EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
}

TEST_F(VentanaCenso, F1InTheCodeBoxOpensTheClubLookupForThisWindow) {
    auto w = abrir(u"Exportar Socios"_s);
    // The lookup window is announced beforehand, as the dialogs are. The export window also leaves
    // its own name in FormOrigen, which records where the lookup was opened from.
    windows().expectWindow(QString(core::ventanas::AyuClub1));
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, QString(McenF::Nombre));
}

TEST_F(VentanaCenso, TheSeniorityOrderWaitsForEveryRegistrationDate) {
    // The unfilled date mask counts as no date. One such member is enough to turn the flag to N
    // and to block the order by seniority for the whole list.
    socio(u"1"_s, u"0001"_s, {{u"santiguedad"_s, u"__/__/____"_s}});
    socio(u"2"_s, u"0001"_s, {{u"santiguedad"_s, u"15/06/2021"_s}});
    auto w = abrir(u"Exportar Socios"_s);
    teclear(*w, u"0001"_s);
    boton(*w, u"Command3"_s)->click();
    EXPECT_EQ(w->AltasCompletas(), u"N"_s);
    dialogs().expectMessage(u"Revisa las Altas "_s).title(u"Aviso"_s);
    casilla(*w, u"Check5"_s)->click();
    // The refused click leaves the rows in the order of their numbers.
    EXPECT_EQ(claves(*w), (QStringList{u"1"_s, u"2"_s}));
    // Once every member has a date the newest comes first.
    pal().execute(u"update socios set santiguedad = '01/01/2000' where slicencia = '1'"_s);
    // The database has changed behind the window, so this first click is still refused on the
    // earlier result. After it the flag reads S, and the next click is accepted.
    dialogs().expectMessage(u"Revisa las Altas "_s);
    casilla(*w, u"Check5"_s)->click();
    EXPECT_EQ(w->AltasCompletas(), u"S"_s);
    casilla(*w, u"Check5"_s)->click();
    // Member 2, dated 15/06/2021, now stands before member 1, dated 01/01/2000.
    EXPECT_EQ(claves(*w), (QStringList{u"2"_s, u"1"_s}));
    // Unticking the select-all box refills the same rows unticked.
    casilla(*w, u"Check4"_s)->click();
    EXPECT_FALSE(marcada(*w, 0));
}

TEST_F(VentanaCenso, NothingToSendIsSaidAndNoFileMade) {
    auto w = abrir(u"Exportar Socios"_s);
    // Club 0002 exists but has no members in this test. The code is therefore accepted and the
    // question asked, and the lack of rows comes to light after the answer.
    teclear(*w, u"0002"_s);
    destino(*w, salida());
    dialogs().expectMessage(u"¿Deseas Empezar?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No Hay Socios que mandar"_s).title(u"Aviso"_s);
    boton(*w, u"Command1"_s)->click();
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());
    // The whole folder is checked, not one file name, so an empty or half-written file under
    // another name would be noticed too.
    EXPECT_TRUE(QDir(salida()).isEmpty());
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());
}

TEST_F(VentanaCenso, TheTandemModeTakesEveryClubAndRefusesAnUnwritableDestination) {
    socio(u"1"_s, u"0001"_s);
    socio(u"2"_s, u"0002"_s);
    auto w = abrir(u"Exportar Tanden"_s);
    EXPECT_EQ(w->windowTitle(), u"Exportar Tanden "_s);
    EXPECT_FALSE(casilla(*w, u"Check4"_s)->isVisible());
    EXPECT_FALSE(casilla(*w, u"Check5"_s)->isVisible());
    EXPECT_EQ(w->lista()->model()->columnCount(), 5);
    // T stands for every club in this mode and goes into the file name where a club code would be,
    // as in Tanden26T.TIR.
    teclear(*w, u"T"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Todos los Socios"_s);
    EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());

    // A folder that does not exist: one message naming the file.
    destino(*w, salida() + u"no/hay/"_s);
    // The message shows the path with the separators of the platform, so the expected text has to
    // be converted as well.
    const QString ruta = QDir::toNativeSeparators(salida() + u"no/hay/Tanden26T.TIR"_s);
    dialogs().expectMessage(u"¿Deseas Empezar?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No se ha podido grabar el archivo "_s + ruta +
                            u": la carpeta no existe"_s);
    boton(*w, u"Command1"_s)->click();
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());

    // Drive A: warns first, then says there is no disk when it cannot be
    // written (a disk that is not in: its folder is not the program's to make).
    state().settings().setText(Setting::UnidadA, programFolder() + u"-SinDisco"_s);
    destino(*w, u"A:"_s);
    dialogs().expectMessage(u"¿Deseas Empezar?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"Introducca Un Disco en La Unidad A"_s);
    dialogs().expectMessage(u"No Hay Disco en la Unidad A"_s);
    boton(*w, u"Command1"_s)->click();
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());

    // After two failed attempts the same window can still export: the button has stayed enabled,
    // for click() does nothing on a disabled one. The three lines are the leading one and one for
    // each of the two members.
    destino(*w, salida());
    dialogs().expectMessage(u"¿Deseas Empezar?"_s, ui::Answer::Yes);
    boton(*w, u"Command1"_s)->click();
    EXPECT_EQ(text::readLines(salida() + u"Tanden26T.TIR"_s).size(), 3);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
}

TEST_F(VentanaCenso, TheFederationFileTakesTheFederationsCode) {
    socio(u"1"_s, u"0001"_s);
    socio(u"12B"_s, u"0002"_s);
    auto w = abrir(u"Exportar Socios"_s);
    casilla(*w, u"Check2"_s)->click();
    // Ticking Check2 fills in the code and the name from the configuration, so no code has to be
    // typed. The rows of this list have no tick boxes.
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u"0123"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Federación Kordiana"_s);
    EXPECT_FALSE(w->modelo()->casillas());
    boton(*w, u"Command3"_s)->click();
    // Each club brings a heading row followed by its members. Member 12B gets no row, so the
    // second heading stands alone.
    EXPECT_EQ(claves(*w), (QStringList{u"Socios del Club"_s, u"1"_s, u"Socios del Club"_s}));
    EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
    destino(*w, salida());
    dialogs().expectMessage(u"¿Deseas Empezar la Exportacion ?"_s, ui::Answer::Yes);
    boton(*w, u"Command1"_s)->click();
    const QStringList l = text::readLines(salida() + u"SOCIOS260123.TIR"_s);
    ASSERT_EQ(l.size(), 3);
    // The line starts with the first three characters of the code 0123, while the file name
    // carries all four.
    EXPECT_EQ(l[1].left(3), u"012"_s);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
}

// A census of many thousand pigeons: the bar stays up and moves while the
// rows are listed, and is gone once they are in.
TEST_F(VentanaCenso, TheBarMovesWhileAWholeCensusIsListed) {
    socio(u"1"_s, u"0001"_s);
    // Tied to the step size of the list, so the bar moves at least three times even if that
    // constant is changed.
    const int palomas = int(3 * ui::ListView::kRowsPerStep);
    {
        // One transaction covers all the inserts, and the block ends it before the window opens
        // and reads them.
        db::Transaction t(pal());
        for (int i = 1; i <= palomas; ++i)
            paloma(u"26-"_s + QString::number(i), u"1"_s, u"0001"_s);
        t.commit();
    }
    auto w = abrir(u"Exportar Censo"_s);
    auto* barra = findControl<QProgressBar>(w.get(), u"ProgressBar1"_s);
    QList<int> valores;
    bool siempreVisible = true;
    // Set back to its start before it shows, then moved by the records read.
    QObject::connect(barra, &QProgressBar::valueChanged, w.get(), [&](int valor) {
        if (valor <= barra->minimum())
            return;
        // Once false it stays false, so a single step taken with the bar hidden fails the check
        // after the click.
        siempreVisible = siempreVisible && barra->isVisible();
        valores << valor;
    });
    boton(*w, u"Command3"_s)->click();
    EXPECT_EQ(filas(*w), palomas);
    EXPECT_TRUE(siempreVisible);
    ASSERT_GE(valores.size(), 3);
    // Each step finds the bar where the steps before it left it, up to its end.
    EXPECT_TRUE(std::is_sorted(valores.cbegin(), valores.cend()));
    EXPECT_EQ(valores.last(), 100);
    EXPECT_FALSE(barra->isVisible());
}

// The empty code box stands for every club: once the pigeons are listed,
// "Exportar" writes every club's pigeons as "T" does, and says it ended.
TEST_F(VentanaCenso, AnEmptyCodeListsEveryPigeonAndExportsThemAll) {
    socio(u"1"_s, u"0001"_s);
    paloma(u"26-1"_s, u"1"_s, u"0001"_s);
    // Club 0009 is not among the known clubs, as its refusal in an earlier test shows. Its pigeon
    // must be listed and written all the same, because an empty code applies no filter by club.
    paloma(u"26-7"_s, u"1"_s, u"0009"_s);
    auto w = abrir(u"Exportar Censo"_s);
    destino(*w, salida());
    // In this mode an empty code does not enable the export by itself; listing the pigeons does.
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());
    boton(*w, u"Command3"_s)->click();
    EXPECT_EQ(filas(*w), 2);
    EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
    // By the keyboard, as a secretary goes: the button focused and Space.
    dialogs().expectMessage(u"\u00bfDeseas Empezar a Exportar : Todas las Palomas ?"_s,
                            ui::Answer::Yes);
    boton(*w, u"Command1"_s)->setFocus();
    QTest::keyClick(boton(*w, u"Command1"_s), Qt::Key_Space);
    const QStringList l = text::readLines(salida() + u"PALOMAS26T.TIR"_s);
    ASSERT_EQ(l.size(), 3);
    // The trailing blank matters: without it 26-1 would also be found inside a longer ring number
    // such as 26-10.
    EXPECT_TRUE(l.join(u'\n').contains(u"26-1 "_s));
    EXPECT_TRUE(l.join(u'\n').contains(u"26-7 "_s));
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
}

TEST_F(VentanaCenso, OnAFullDiskTheEarlierFileStaysAndTheFileIsNamed) {
    socio(u"1"_s, u"0001"_s);
    paloma(u"26-1"_s, u"1"_s, u"0001"_s);
    auto w = abrir(u"Exportar Censo"_s);
    destino(*w, salida());
    const QString archivo = salida() + u"PALOMAS26T.TIR"_s;
    // Each export disables the button, so every run lists again first. The warning, when there is
    // one, is queued after the question because it comes up during the writing.
    const auto exportar = [&](const QString& aviso) {
        boton(*w, u"Command3"_s)->click();
        dialogs().expectMessage(u"\u00bfDeseas Empezar a Exportar : Todas las Palomas ?"_s,
                                ui::Answer::Yes);
        if (!aviso.isEmpty())
            dialogs().expectMessage(aviso);
        boton(*w, u"Command1"_s)->click();
    };
    // This first run succeeds and leaves the earlier file that the failing run must not damage.
    exportar(QString());
    testenv::enDiscoLleno(dialogs(), archivo, [&] {
        exportar(text::notWrittenMessage(archivo, u"no queda espacio en el disco"_s));
    });
}

TEST_F(VentanaCenso, PigeonModeListsPigeonsAndWritesThePigeonFiles) {
    socio(u"1"_s, u"0001"_s);
    paloma(u"26-1"_s, u"1"_s, u"0001"_s);
    paloma(u"25-2"_s, u"1"_s, u"0001"_s);
    auto w = abrir(u"Exportar Censo"_s);
    EXPECT_EQ(w->windowTitle(), u"Exportar Censo "_s);
    EXPECT_FALSE(casilla(*w, u"Check5"_s)->isVisible());
    EXPECT_FALSE(casilla(*w, u"Check4"_s)->isVisible());
    EXPECT_TRUE(casilla(*w, u"Check6"_s)->isVisible());
    teclear(*w, u"0001"_s);
    boton(*w, u"Command3"_s)->click();
    EXPECT_EQ(filas(*w), 2);
    // A club without pigeons leaves the rows listed.
    teclear(*w, u"0002"_s);
    // Having nothing to show does not clear the list: the two rows of club 0001 stay.
    boton(*w, u"Command3"_s)->click();
    EXPECT_EQ(filas(*w), 2);
    // An empty code lists every pigeon, as its label says, the bar shown and
    // the window's events let through while it lists; the bar is gone after.
    paloma(u"26-7"_s, u"1"_s, u"0009"_s);
    caja(*w, u"Text1"_s)->clear();
    auto* barra = findControl<QProgressBar>(w.get(), u"ProgressBar1"_s);
    bool barraDurante = false;
    // A timer of zero fires as soon as events are processed. The click returns when the listing is
    // over, so the flag can be true at the check just after it if events were handled during the
    // listing, with the bar visible at that moment.
    QTimer::singleShot(0, w.get(), [&] { barraDurante = barra->isVisible(); });
    boton(*w, u"Command3"_s)->click();
    EXPECT_TRUE(barraDurante);
    EXPECT_EQ(filas(*w), 3);
    EXPECT_FALSE(barra->isVisible());
    // Option3 keeps the pigeons of the current year: of 26-1 and 25-2 in club 0001 one row is
    // left. The same choice changes the question and adds the P to the file name.
    findControl<QRadioButton>(w.get(), u"Option3"_s)->setChecked(true);
    teclear(*w, u"0001"_s);
    boton(*w, u"Command3"_s)->click();
    EXPECT_EQ(filas(*w), 1);

    destino(*w, salida());
    dialogs().expectMessage(u"\u00bfDeseas Empezar a Exportar : Solo los Pichones del A\u00f1o ?"_s,
                            ui::Answer::No);
    boton(*w, u"Command1"_s)->click();
    // Answering No leaves the button enabled, so the next click asks the same question again.
    EXPECT_FALSE(QFile::exists(salida() + u"PALOMAS260001P.TIR"_s));
    dialogs().expectMessage(u"\u00bfDeseas Empezar a Exportar : Solo los Pichones del A\u00f1o ?"_s,
                            ui::Answer::Yes);
    boton(*w, u"Command1"_s)->click();
    // The writer selects its own pigeons, whatever the list shows.
    EXPECT_EQ(text::readLines(salida() + u"PALOMAS260001P.TIR"_s).size(), 2);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());

    // The club typed again opens the way to the next file; the workbook's
    // layout missing, it says so and writes nothing.
    teclear(*w, u"0001"_s);
    casilla(*w, u"Check3"_s)->setChecked(true);
    dialogs()
        .expectMessage(
            u"Hoja de Calculo no encontrada: "_s +
            QDir::toNativeSeparators(programFolder() + u"/Plantillas/Palomas Federacion.json"_s))
        .title(u"Aviso"_s);
    boton(*w, u"Command1"_s)->click();
    // No document was opened, which shows that the missing layout stopped the export before a
    // workbook was handed over.
    EXPECT_TRUE(processes().calls().isEmpty());
    // The CSV box ticked as well: the CSV file, and no workbook.
    casilla(*w, u"Check6"_s)->setChecked(true);
    findControl<QRadioButton>(w.get(), u"Option1"_s)->setChecked(true);
    dialogs().expectMessage(u"\u00bfDeseas Empezar a Exportar : Todas las Palomas ?"_s,
                            ui::Answer::Yes);
    boton(*w, u"Command1"_s)->click();
    const QStringList csv = text::readLines(salida() + u"CENSOS260001.csv"_s);
    // Two pigeons, the closing line of asterisks and one more line make four.
    ASSERT_EQ(csv.size(), 4);
    EXPECT_EQ(csv.last(), u"*****"_s);
    // A club of no pigeon writes nothing.
    teclear(*w, u"0002"_s);
    dialogs().expectMessage(u"\u00bfDeseas Empezar a Exportar : Todas las Palomas ?"_s,
                            ui::Answer::Yes);
    dialogs().expectMessage(u"No Hay Palomas que mandar"_s);
    boton(*w, u"Command1"_s)->click();
    EXPECT_FALSE(QFile::exists(salida() + u"CENSOS260002.csv"_s));
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());
}

TEST_F(VentanaCenso, TheNationalCensusTakesTheFederationsCodeAndEndsTheProcess) {
    socio(u"1"_s, u"0001"_s);
    paloma(u"26-1"_s, u"1"_s, u"0001"_s);
    // A pigeon of a second club, so the four lines expected below can be reached if the file
    // gathers the pigeons of both clubs.
    paloma(u"25-2"_s, u"1"_s, u"0002"_s);
    auto w = abrir(u"Exportar Censo"_s);
    casilla(*w, u"Check2"_s)->click();
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u"0123"_s);
    // The federation's pigeon list opens the way to the file.
    boton(*w, u"Command3"_s)->click();
    EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
    destino(*w, salida());
    dialogs().expectMessage(u"\u00bfDeseas Empezar a Exportar : Todas las Palomas ?"_s,
                            ui::Answer::Yes);
    boton(*w, u"Command1"_s)->click();
    // This name takes the first three characters of 0123, unlike the federation's member file,
    // which uses the full code.
    const QStringList l = text::readLines(salida() + u"CENSOS26012.TXT"_s);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1].left(3), u"012"_s);
    EXPECT_EQ(l.last(), u"*****"_s);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());
}

TEST_F(VentanaCenso, AClubInstallationSeesNeitherTheFederationNorTheSelectionBoxes) {
    state().TipoInstalacion = core::Instalacion::Club;
    state().dbConfig.execute(u"update config set comunidad = 'Kordia '"_s);
    // The recordset from SetUp was opened before the update, so it is opened again for the window
    // to work with the new row.
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    socio(u"1"_s, u"0001"_s);
    auto w = abrir(u"Exportar Socios"_s);
    for (const QString& n : {u"Check2"_s, u"Check4"_s, u"Check5"_s, u"Check6"_s})
        EXPECT_FALSE(casilla(*w, n)->isVisible()) << n.toStdString();
    EXPECT_TRUE(casilla(*w, u"Check3"_s)->isVisible());
    teclear(*w, u"0001"_s);
    boton(*w, u"Command3"_s)->click();
    EXPECT_EQ(filas(*w), 1);
    // Checked again after listing, because filling the list must not bring the select-all box back
    // in a club installation.
    EXPECT_FALSE(casilla(*w, u"Check4"_s)->isVisible());
    // Salir empties the code box and leaves its text in the status bar.
    boton(*w, u"Command2"_s)->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(status().text(), u"Exportar Socios a la unidad A"_s);
}

// The member workbook of the ticked rows, saved where the user says and
// opened for him; the process said ended. The licence workbook of the
// national federation's list takes every row.
TEST_F(VentanaCenso, TheMemberAndLicenceWorkbooksTakeTheListsRowsIntoANewWorkbook) {
    plantillas();
    socio(u"1"_s, u"0001"_s,
          {{u"apellidos"_s, u"Peña"_s},
           {u"sordenada"_s, 4398761.25},
           {u"fnac"_s, u"05/03/1970"_s},
           {u"santiguedad"_s, u"15/06/2021"_s}});
    socio(u"2"_s, u"0001"_s);
    socio(u"5"_s, u"0002"_s);
    auto w = abrir(u"Exportar Socios"_s);
    teclear(*w, u"0001"_s);
    boton(*w, u"Command3"_s)->click();
    ASSERT_EQ(claves(*w), (QStringList{u"1"_s, u"2"_s}));
    // Unticks member 2, so member 1 alone goes to row 5 and the closing asterisk follows in row 6.
    alternar(*w, 1);
    casilla(*w, u"Check3"_s)->setChecked(true);
    const QString ruta = guardarComo(u"socios.xlsx"_s);
    // No question is queued here: the workbook path goes straight to the save dialog, unlike the
    // export to a file.
    boton(*w, u"Command1"_s)->click();
    const sheet::Workbook socios = sheet::Workbook::open(ruta);
    const sheet::Sheet& h = socios.sheet(u"Hoja1"_s);
    EXPECT_EQ(h.value(u"A1"_s).toText(), u"Socios del Club : Los Arcos"_s);
    EXPECT_EQ(h.value(u"A4"_s).toText(), u"Licencia"_s);
    EXPECT_EQ(h.value(u"A5"_s).toText(), u"1"_s);
    EXPECT_EQ(h.value(u"B5"_s).toText(), u"Peña"_s);
    EXPECT_EQ(h.value(u"G5"_s).toText(), u"05/03/1970"_s);
    EXPECT_EQ(h.value(u"J5"_s).toText(), u"4398761,25"_s);
    // The seniority date as the list shows it.
    EXPECT_EQ(h.value(u"R5"_s).toText(), u"15/06/2021"_s);
    EXPECT_EQ(h.value(u"A6"_s).toText(), u"*"_s);
    EXPECT_EQ(h.value(u"B6"_s).toText(), u"10/05/2026"_s);
    ASSERT_EQ(processes().calls().size(), 1);
    EXPECT_EQ(processes().calls().first().program, ruta);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(w->lista()->hasFocus());

    // Switching to the federation leaves Check3 ticked, so after a new listing Command1 writes the
    // licence workbook instead of the member one.
    casilla(*w, u"Check2"_s)->click();
    boton(*w, u"Command3"_s)->click();
    const QString licencias = guardarComo(u"licencias.xlsx"_s);
    boton(*w, u"Command1"_s)->click();
    const sheet::Workbook libro = sheet::Workbook::open(licencias);
    const sheet::Sheet& l = libro.sheet(u"Hoja1"_s);
    EXPECT_EQ(l.value(u"A1"_s).toText(), u"Socios de la : Federación Kordiana"_s);
    // Read downwards from row 5: the first club and its members 1 and 2, then the second club and
    // its member 5, then the closing asterisk in row 10. Member 2 is there again although it was
    // unticked for the first workbook.
    const QStringList columnaA{u"Club :"_s, u"1"_s, u"2"_s, u"Club :"_s, u"5"_s, u"*"_s};
    for (int i = 0; i < columnaA.size(); ++i)
        EXPECT_EQ(l.value(i + 5, 1).toText(), columnaA[i]) << i;
    // The licence workbook writes the year with two digits, where the member workbook has
    // 05/03/1970 for the same member.
    EXPECT_EQ(l.value(u"G6"_s).toText(), u"05/03/70"_s);
    // Each club's header row: its federation code and its name.
    EXPECT_EQ(l.value(u"B5"_s).toText(), u"01"_s);
    EXPECT_EQ(l.value(u"E5"_s).toText(), u"Los Arcos"_s);
    EXPECT_EQ(l.value(u"E8"_s).toText(), u"El Pinar"_s);
    EXPECT_FALSE(casilla(*w, u"Check4"_s)->isVisible());
}

// "Exportar a Excel" in pigeon mode: the ticked pigeons of the list into
// the pigeon census workbook.
TEST_F(VentanaCenso, ThePigeonWorkbookTakesTheTickedPigeonsOfTheList) {
    plantillas();
    socio(u"1"_s, u"0001"_s);
    paloma(u"26-1"_s, u"1"_s, u"0001"_s, {{u"pcolor"_s, u"Azul"_s}, {u"psexo"_s, u"H"_s}});
    paloma(u"25-2"_s, u"1"_s, u"0001"_s);
    auto w = abrir(u"Exportar Censo"_s);
    teclear(*w, u"0001"_s);
    boton(*w, u"Command3"_s)->click();
    ASSERT_EQ(filas(*w), 2);
    // Toggling one of the two rows leaves a single pigeon ticked, which is why 26-1 fills row 5
    // and the closing asterisk already stands in row 6.
    alternar(*w, 0);
    casilla(*w, u"Check3"_s)->setChecked(true);
    const QString ruta = guardarComo(u"palomas.xlsx"_s);
    boton(*w, u"Command1"_s)->click();
    const sheet::Workbook libro = sheet::Workbook::open(ruta);
    const sheet::Sheet& h = libro.sheet(u"Hoja1"_s);
    EXPECT_EQ(h.value(u"A1"_s).toText(), u"Palomas de la : Federación Kordiana"_s);
    EXPECT_EQ(h.value(u"A2"_s).toText(), u"Año : 2026"_s);
    EXPECT_EQ(h.value(u"B4"_s).toText(), u"Anilla"_s);
    EXPECT_EQ(h.value(u"A5"_s).toText(), u"E"_s);
    EXPECT_EQ(h.value(u"B5"_s).toText(), u"26-1"_s);
    EXPECT_EQ(h.value(u"F5"_s).toText(), u"Azul"_s);
    EXPECT_EQ(h.value(u"A6"_s).toText(), u"*"_s);
    EXPECT_EQ(processes().calls().size(), 1);
    // No closing text after the pigeon workbook.
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());
}

#ifdef Q_OS_LINUX
// The names of the files made in `carpeta` while `hacer` runs, each seen as
// it is made, also one removed at once.
QStringList hechosEn(const QString& carpeta, const std::function<void()>& hacer) {
    // Non-blocking, so that the reading further down ends when no events are left instead of
    // waiting for more. The kernel queues the events while `hacer` runs, which is how a file
    // deleted at once is still seen.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || ::inotify_add_watch(fd, QFile::encodeName(carpeta).constData(), IN_CREATE) < 0) {
        ADD_FAILURE() << "no watch on " << carpeta.toStdString() << ": " << std::strerror(errno);
        // The test is already marked as failed, but the work is still done, so the caller finds
        // the file it expects to read afterwards.
        hacer();
        return {};
    }
    hacer();
    QStringList nombres;
    // Aligned for inotify_event because the records are read in place from this buffer.
    alignas(inotify_event) char leido[4096];
    for (ssize_t n; (n = ::read(fd, leido, sizeof leido)) > 0;) {
        for (const char* p = leido; p < leido + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            // An overflow event means that events were lost and has no file name. The placeholder
            // keeps the result from being empty, so lost events cannot pass for a folder left
            // alone.
            nombres << (e->mask & IN_Q_OVERFLOW ? u"(demasiados)"_s : QFile::decodeName(e->name));
            // Records differ in length: `len` counts the name with its padding, so the next record
            // starts after the fixed part plus `len`.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(fd);
    return nombres;
}
#endif

// The pigeon workbook of 3,000 pigeons, more than are kept to be written
// together, is written as it is filled beside the file the user chose: the
// workbook library makes no file in the temporary folder, so a full one is
// no matter to it.
TEST_F(VentanaCenso, ThePigeonWorkbookIsBuiltBesideItsFileNotInTheTemporaryFolder) {
    plantillas();
    socio(u"1"_s, u"0001"_s);
    {
        db::Transaction t(pal());
        for (int i = 1; i <= 3000; ++i)
            paloma(u"26-%1"_s.arg(i, 5, 10, QChar(u'0')), u"1"_s, u"0001"_s);
        t.commit();
    }
    auto w = abrir(u"Exportar Censo"_s);
    teclear(*w, u"0001"_s);
    boton(*w, u"Command3"_s)->click();
    ASSERT_EQ(filas(*w), 3000);
    QAbstractItemModel* m = w->lista()->model();
    // Ticks are set through the model, which spares thousands of key presses and leaves every row
    // ticked whatever its state was.
    for (int i = 0; i < m->rowCount(); ++i)
        m->setData(m->index(i, 0), Qt::Checked, Qt::CheckStateRole);
    casilla(*w, u"Check3"_s)->setChecked(true);
    const QString ruta = guardarComo(u"palomas.xlsx"_s);
    // A temporary folder of its own, there and empty, watched for the files
    // made in it.
    const QString temporal = programFolder() + u"/temporal"_s;
    // Asserted before the environment is touched: a failure here ends the test with TMPDIR
    // unchanged.
    ASSERT_TRUE(QDir().mkpath(temporal));
    // Kept apart from the value, because an unset variable and an empty one both read as empty,
    // and the two are restored differently.
    const bool habia = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray antes = qgetenv("TMPDIR");
    // The variable belongs to the whole process, so it is put back right after the export, with no
    // ASSERT in between that could leave early.
    qputenv("TMPDIR", QFile::encodeName(temporal));
    const auto grabar = [&] { boton(*w, u"Command1"_s)->click(); };
#ifdef Q_OS_LINUX
    // Files can be watched this way on Linux; elsewhere the export just runs and the test rests on
    // the contents of the workbook.
    const QStringList hechos = hechosEn(temporal, grabar);
    EXPECT_TRUE(hechos.isEmpty()) << hechos.join(u", "_s).toStdString();
#else
    grabar();
#endif
    if (habia)
        qputenv("TMPDIR", antes);
    else
        qunsetenv("TMPDIR");
    const sheet::Workbook libro = sheet::Workbook::open(ruta);
    const sheet::Sheet& h = libro.sheet(u"Hoja1"_s);
    EXPECT_EQ(h.value(u"B5"_s).toText(), u"26-00001"_s);
    // Data begins in row 5, so pigeon n stands in row n + 4: number 3000 is in row 3004 and the
    // asterisk in 3005.
    EXPECT_EQ(h.value(u"B3004"_s).toText(), u"26-03000"_s);
    EXPECT_EQ(h.value(u"A3005"_s).toText(), u"*"_s);
}

// Every pass of the window, a list, a file or a workbook, shows its bar
// from its start under the busy pointer (the pigeon lists keep the usual
// one), keeps the window painted, and takes the bar to its end.
TEST_F(VentanaCenso, EveryListFileAndWorkbookMovesItsBarUnderTheBusyPointer) {
    plantillas();
    socio(u"1"_s, u"0001"_s);
    socio(u"2"_s, u"0001"_s);
    paloma(u"26-1"_s, u"1"_s, u"0001"_s);
    paloma(u"25-2"_s, u"2"_s, u"0001"_s);
    // A new window for each case, so a disabled button or a ticked box from one case cannot affect
    // the next.
    const auto pasos = [&](const QString& opcion) {
        auto w = abrir(opcion);
        teclear(*w, u"0001"_s);
        destino(*w, salida());
        return w;
    };
    const QString empezar = u"\u00bfDeseas Empezar?"_s;
    const QString palomas = u"\u00bfDeseas Empezar a Exportar : Todas las Palomas ?"_s;
    // Each row describes one pass. A workbook is marked by `libro`, a file by its question, and a
    // list by having neither. The questions are held by address, so the two strings above must
    // outlive the table.
    const struct {
        const char* que;
        const char16_t* opcion;
        bool libro;
        const QString* pregunta; // the file's question; none for a list
        Qt::CursorShape puntero;
    } casos[] = {
        {"lista de socios", u"Exportar Socios", false, nullptr, Qt::BusyCursor},
        {"fichero de socios", u"Exportar Socios", false, &empezar, Qt::BusyCursor},
        {"libro de socios", u"Exportar Socios", true, nullptr, Qt::BusyCursor},
        {"lista de palomas", u"Exportar Censo", false, nullptr, Qt::ArrowCursor},
        {"fichero de palomas", u"Exportar Censo", false, &palomas, Qt::BusyCursor},
        {"libro de palomas", u"Exportar Censo", true, nullptr, Qt::BusyCursor},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto w = pasos(QString::fromUtf16(c.opcion));
        auto* barra = findControl<QProgressBar>(w.get(), u"ProgressBar1"_s);
        // For a file or a workbook the list is filled beforehand, outside the observed pass. For a
        // list the filling is itself the pass, so it is left to verPaso.
        const bool lista = !c.libro && !c.pregunta;
        if (!lista)
            boton(*w, u"Command3"_s)->click();
        casilla(*w, u"Check3"_s)->setChecked(c.libro);
        if (c.libro)
            guardarComo(QString::fromLatin1(c.que) + u".xlsx"_s);
        if (c.pregunta)
            dialogs().expectMessage(*c.pregunta, ui::Answer::Yes);
        // The click runs inside verPaso, which returns what it saw of the bar and the pointer
        // during the pass. The dialog answers are already queued by then.
        const PasoVisto v =
            verPaso(barra, [&] { boton(*w, lista ? u"Command3"_s : u"Command1"_s)->click(); });
        EXPECT_TRUE(v.visto);
        EXPECT_TRUE(v.barra);
        EXPECT_EQ(v.puntero, c.puntero);
        EXPECT_TRUE(v.llena);
        EXPECT_FALSE(barra->isVisible());
        // Qt returns null when no override pointer is set, so this shows that the busy pointer was
        // taken off again after the pass.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
