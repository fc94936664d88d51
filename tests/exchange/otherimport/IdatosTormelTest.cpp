/*
 * Drives the IdatosTormel window as a user would: Command1 chooses a file, Enter on its entry in
 * List1 reads it into the boxes and lists, and Command4 stores the result. The tests then look at
 * the controls, at the tables of the season database and at the state() shared with other windows.
 * Answers to dialogs must be queued in dialogs() before the action that opens them, and the end of
 * each test checks that none is left over. Workbooks and DBF tables are written on the spot into
 * the test's data folder.
 */
#include "exchange/otherimport/IdatosTormel.h"

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/Controls.h"
#include "tests/support/TablaDbf.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using libros::Celdas;
using libros::escribirLibro;
using otherimport::IdatosTormel;
using testenv::findControl;

namespace {

class IdatosTormelTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        auto& pal = state().dbPal;
        // The window takes its comma tick from rsConfig, so the table has to exist and the
        // recordset be open before the window is built.
        pal.execute(u"create table configimp (confcoma bit)"_s);
        pal.execute(u"insert into configimp values (?)"_s, {true});
        state().rsConfig = pal.openRecordset(u"select * from configimp"_s);
        w_ = std::make_unique<IdatosTormel>(state());
        w_->show();
        // Focus and key presses need an active window, and processing the events lets the showing
        // finish before a test begins.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    // The window is destroyed first, so a dialog raised on its way out is still covered by the
    // check of the queue.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    // Finds a control by its name. Most boxes are line edits, hence the default type; other kinds
    // have to be named in the call.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    ui::ListView* lista(const QString& n = u"ListView1"_s) { return c<ui::ListView>(n); }
    QString ruta(const QString& nombre) { return datos() + nombre; }
    void pulsar(const QString& nombre) {
        c<QPushButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    // The expectation goes in before the click because the dialog opens and is answered within it.
    // An empty name answers with an empty path, which is how a cancelled dialog looks.
    void elegir(const QString& nombre) {
        dialogs().expectOpenFile(u"Abrir"_s, nombre.isEmpty() ? QString() : ruta(nombre));
        pulsar(u"Command1"_s);
    }
    // Enter on the file's entry reads it, as a double-click does.
    void leer() {
        auto* l = c<QListWidget>(u"List1"_s);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A query without a row gives -1, so it cannot be mistaken for an empty table.
    qlonglong cuantos(const QString& tabla) {
        db::Reader r = state().dbPal.read(u"select count(*) from "_s + tabla);
        return r.next() ? r.value(0).toLongLong() : -1;
    }
    // Writes a workbook with the race's data in V1, W1 and Z1, on the same row as the first
    // pigeon, and one pigeon per row from row 1 on. For r = 3 the licence is 503, the ring 2400003
    // and the hour 10:00:03.
    void libroTormel(const QString& nombre, int filas) {
        Celdas cs{{u"V1"_s, u"C07"_s}, {u"W1"_s, u"TALAVERA"_s}, {u"Z1"_s, u"08:30"_s}};
        for (int r = 1; r <= filas; ++r) {
            cs += Celdas{{u"A%1"_s.arg(r), QString::number(500 + r)},
                         {u"E%1"_s.arg(r), u"24%1"_s.arg(r, 5, 10, QChar(u'0'))},
                         {u"K%1"_s.arg(r), u"10:00:0%1"_s.arg(r)},
                         {u"J%1"_s.arg(r), 1.0},
                         {u"X%1"_s.arg(r), 250000.0},
                         {u"O%1"_s.arg(r), 150.0},
                         {u"P%1"_s.arg(r), 1666.66666}};
        }
        escribirLibro(ruta(nombre), cs);
    }
    std::unique_ptr<IdatosTormel> w_;
};

// The window opens on the workbook kind, its frames hidden and the comma
// tick from the configuration.
TEST_F(IdatosTormelTest, OpensOnTheTormelWorkbookWithItsFramesHidden) {
    EXPECT_EQ(w_->windowTitle(), u"Importar Concursos desde Tormel"_s);
    EXPECT_TRUE(c<QRadioButton>(u"Option1"_s)->isChecked());
    // None of these may show before a file is read or stored: the later tests take their
    // appearance as the sign that a step was done.
    for (const char* f : {"Frame2", "Frame3", "Frame4", "ProgressBar1", "Label3"})
        EXPECT_FALSE(c<QWidget>(QString::fromLatin1(f))->isVisible()) << f;
    EXPECT_TRUE(c<QCheckBox>(u"Check1"_s)->isChecked());
    EXPECT_EQ(w_->coma(u"12.5"_s), u"12,5"_s);
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->count(), 0);
    EXPECT_TRUE(testenv::controlNameProblems(w_.get()).isEmpty());

    // Choosing the file's kind and the tick is no typing to lose: Esc leaves.
    c<QRadioButton>(u"Option3"_s)->click();
    c<QCheckBox>(u"Check1"_s)->click();
    // No answer is queued for this key, because the window must close without asking anything.
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_FALSE(w_->isVisible());
}

// A Tormel workbook read and stored: the list, then the race and its
// pigeons, the count under the list and "Grabar" off.
TEST_F(IdatosTormelTest, ReadsATormelWorkbookAndStoresItOnce) {
    libroTormel(u"tormel.xlsx"_s, 3);
    elegir(u"tormel.xlsx"_s);
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->item(0)->text(), u"tormel.xlsx"_s);
    // The chosen path is also left in the shared state, where other windows can see and change it.
    EXPECT_EQ(state().RutaFichero, ruta(u"tormel.xlsx"_s));
    leer();
    EXPECT_TRUE(c<QWidget>(u"Frame2"_s)->isVisible());
    EXPECT_EQ(c(u"Text3"_s)->text(), u"C07"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"TALAVERA"_s);
    ASSERT_EQ(lista()->rowCount(), 3);
    // The workbook holds this ring as 2400003; the list shows it with a hyphen after the first two
    // digits.
    EXPECT_EQ(lista()->row(2)->text(5), u"24-00003"_s);
    // The cell holds 1666.66666: the list rounds it to four decimals and writes it with a comma.
    EXPECT_EQ(lista()->row(2)->text(12), u"1666,6667"_s);

    // The race date is not in this file: the user types it.
    c(u"Text2"_s)->setText(u"04/05/2024"_s);
    pulsar(u"Command4"_s);
    EXPECT_EQ(c<QLabel>(u"Label3"_s)->text(), u"Palomas Importadas :3"_s);
    EXPECT_TRUE(c<QLabel>(u"Label3"_s)->isVisible());
    // With the button off, a second click cannot store the same race again.
    EXPECT_FALSE(c<QPushButton>(u"Command4"_s)->isEnabled());
    EXPECT_EQ(cuantos(u"concurso"_s), 1);
    EXPECT_EQ(cuantos(u"coldeta"_s), 3);
    // Storing leaves the last pigeon selected, row 2 of the three counted from 0.
    EXPECT_EQ(lista()->selectedRow(), lista()->row(2));
    EXPECT_TRUE(state().rsConcurso.isOpen());
}

// A date that is no date is refused by name: nothing stored, the typing
// kept and "Grabar" still there; leaving then asks.
TEST_F(IdatosTormelTest, ABadDateIsRefusedKeepingTheTypingAndLeavingAsks) {
    libroTormel(u"tormel.xlsx"_s, 2);
    elegir(u"tormel.xlsx"_s);
    leer();
    // Typed key by key and not with setText: QLineEdit treats key presses as the user's editing,
    // and the question on leaving depends on there being some.
    QTest::keyClicks(c(u"Text2"_s), u"31/02/2024"_s);
    dialogs()
        .expectMessage(u"No se ha grabado nada: en la cabecera del concurso, caja Fecha el valor "
                       "'31/02/2024' no es una fecha para el campo cofecha de concurso."_s)
        .title(u"Aviso"_s);
    pulsar(u"Command4"_s);
    EXPECT_EQ(cuantos(u"concurso"_s), 0);
    EXPECT_TRUE(c<QPushButton>(u"Command4"_s)->isEnabled());
    EXPECT_EQ(c(u"Text2"_s)->text(), u"31/02/2024"_s);

    // Answering No must keep the window open. TearDown later deletes it directly, which sends no
    // close event and so asks nothing more.
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_TRUE(w_->isVisible());
}

// A cancelled dialog reads nothing: the window lists its own earlier file,
// never the one another window chose.
TEST_F(IdatosTormelTest, ACancelledDialogKeepsTheWindowsOwnFile) {
    // Stands for a choice made by another window. The cancelled dialog that follows must not take
    // this path as its own, so List1 stays empty and Enter on it reads nothing.
    state().RutaFichero = ruta(u"otra.xlsx"_s);
    elegir(QString());
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->count(), 0);
    leer();
    EXPECT_EQ(lista()->rowCount(), 0);

    libroTormel(u"tormel.xlsx"_s, 1);
    elegir(u"tormel.xlsx"_s);
    // This time the window has a file of its own, and cancelling must keep that single entry,
    // neither dropping it nor listing it twice.
    elegir(QString());
    ASSERT_EQ(c<QListWidget>(u"List1"_s)->count(), 1);
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->item(0)->text(), u"tormel.xlsx"_s);
}

// Each joint-workbook reading lists its own four clubs, and the fourth
// club's code is left as the current club.
TEST_F(IdatosTormelTest, EachJointWorkbookReadingListsItsOwnFourClubs) {
    // The sheet is named Conc on purpose, as the window proposes Hoja1. X3 and X6 hold the codes
    // of the first and the fourth club; the two between are left blank and still count as clubs.
    // Row 12 has nothing but E12, yet it must give a pigeon row, which makes two with row 11.
    escribirLibro(ruta(u"conjunto.xlsx"_s),
                  {{u"U3"_s, u"R12"_s},
                   {u"X3"_s, u"0012"_s},
                   {u"X6"_s, u"0078"_s},
                   {u"T11"_s, u"7310/2019"_s},
                   {u"C11"_s, 5.0},
                   {u"E11"_s, 1.0},
                   {u"E12"_s, 1.0}},
                  u"Conc"_s);
    c<QRadioButton>(u"Option3"_s)->click();
    elegir(u"conjunto.xlsx"_s);
    leer();
    EXPECT_TRUE(c<QWidget>(u"Frame3"_s)->isVisible());
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Hoja1"_s);

    // A sheet the workbook lacks: said by name, nothing listed.
    dialogs().expectMessage(
        u"El libro '%1' no tiene la hoja 'Hoja1'."_s.arg(ruta(u"conjunto.xlsx"_s)));
    // The missing sheet is found out here, after the frame is already open, so the user can
    // correct the name and press the same button again.
    pulsar(u"Command3"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(c<QWidget>(u"Frame4"_s)->isVisible());

    c(u"Text5"_s)->setText(u"Conc"_s);
    pulsar(u"Command3"_s);
    // Reading the same sheet twice must replace both lists. If the second reading added to the
    // first, there would be 8 clubs and 4 pigeons.
    pulsar(u"Command3"_s);
    EXPECT_TRUE(c<QWidget>(u"Frame4"_s)->isVisible());
    EXPECT_EQ(lista(u"ListView2"_s)->rowCount(), 4);
    EXPECT_EQ(lista()->rowCount(), 2);
    // T11 holds 7310/2019, and the list keeps the part before the slash as the licence.
    EXPECT_EQ(lista()->row(0)->text(1), u"7310"_s);
    EXPECT_EQ(state().ClubActual, u"0078"_s);

    // "Canclar" empties the sheet's name and hides its frame.
    pulsar(u"Command5"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), QString());
    EXPECT_FALSE(c<QWidget>(u"Frame3"_s)->isVisible());
}

// A second table read replaces the first one's pigeons.
TEST_F(IdatosTormelTest, ASecondTableReplacesTheList) {
    // Two fields are enough for a reading: the race's code and the ring. The second record of
    // UNO.DBF has a blank code and must be listed all the same.
    const QList<testenv::CampoDbf> campos = {{"HINUMERO", FTString, 8}, {"HIANILLA", FTString, 15}};
    testenv::escribirDbf(ruta(u"UNO.DBF"_s), campos, {{{"C1", "24-1"}}, {{"", "24-2"}}});
    testenv::escribirDbf(ruta(u"DOS.DBF"_s), campos, {{{"C2", "24-9"}}});
    c<QRadioButton>(u"Option2"_s)->click();
    dialogs().expectOpenFile(u"Abrir"_s, ruta(u"UNO.DBF"_s));
    pulsar(u"Command1"_s);
    leer();
    EXPECT_EQ(lista()->rowCount(), 2);
    dialogs().expectOpenFile(u"Abrir"_s, ruta(u"DOS.DBF"_s));
    pulsar(u"Command1"_s);
    leer();
    ASSERT_EQ(lista()->rowCount(), 1);
    EXPECT_EQ(lista()->row(0)->text(5), u"24-9"_s);
    // The race's code has to follow the new table too, not just the pigeons.
    EXPECT_EQ(c(u"Text3"_s)->text(), u"C2"_s);
}

// The list widens by 245 twips once it holds the threshold's rows: 23 from a
// workbook, 24 from the table.
TEST_F(IdatosTormelTest, TheListWidensFromTheThresholdOfItsReader) {
    const QList<testenv::CampoDbf> campos = {{"HINUMERO", FTString, 8}, {"HIANILLA", FTString, 15}};
    // Each reader is tried one row below its threshold and right on it. 23 rows appear twice, wide
    // for a workbook and narrow for a table, which shows that the two limits are separate. The
    // order matters as well: the third case comes after a widened list, so it also proves that the
    // width goes back to 14435.
    const struct {
        bool tabla;
        int filas;
        int ancho; // twips
    } casos[] = {{false, 22, 14435}, {false, 23, 14680}, {true, 23, 14435}, {true, 24, 14680}};
    EXPECT_EQ(lista()->width(), ui::twipsToPixels(14435));
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.filas) + (k.tabla ? " table" : " workbook"));
        // Gives T22.xlsx, T23.xlsx, T23.DBF and T24.DBF, so no case overwrites the file of
        // another.
        const QString nombre = u"T%1%2"_s.arg(k.filas).arg(k.tabla ? u".DBF"_s : u".xlsx"_s);
        if (k.tabla) {
            QList<testenv::RegistroDbf> filas;
            for (int i = 0; i < k.filas; ++i) {
                filas.append({{"C1", "24-" + QByteArray::number(i)}});
            }
            testenv::escribirDbf(ruta(nombre), campos, filas);
            c<QRadioButton>(u"Option2"_s)->click();
        } else {
            libroTormel(nombre, k.filas);
            c<QRadioButton>(u"Option1"_s)->click();
        }
        elegir(nombre);
        leer();
        // The width depends on the number of rows, so a wrong count ends the test here instead of
        // giving a misleading width failure.
        ASSERT_EQ(lista()->rowCount(), k.filas);
        EXPECT_EQ(lista()->width(), ui::twipsToPixels(k.ancho));
    }
}

} // namespace
