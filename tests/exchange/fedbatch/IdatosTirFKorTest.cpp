/*
 * Drives the batch import window through its own controls and checks what it lists, what it logs
 * and what reaches the season's database. The usual path is to write race files into the mail
 * folder, open the window, list with Command11, run with Command7, then read ListView1, List1 and
 * Text1 back. The folder comes from the configkor record held in the shared state, which the tests
 * set before they open the window. File names, ticks and report lines are compared as plain
 * strings, so their order counts as well.
 */
#include "exchange/fedbatch/IdatosTirFKor.h"

#include "platform/ui/ListView.h"
#include "tests/exchange/fedbatch/LotePrueba.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace loteprueba;
using fedbatch::IdatosTirFKor;
using testenv::findControl;

namespace {

class VentanaLote : public Temporada {
protected:
    void SetUp() override {
        Temporada::SetUp();
        pal().execute(u"create table configkor (rutacorreo text(250), comunidad text(30))"_s);
        configurar(correo());
    }
    void TearDown() override {
        // The window goes first, so the dialog check runs once nothing of it is left to raise a
        // message.
        w_.reset();
        dialogs().verifyDrained();
    }
    // Leaves a single row whatever was there before, then opens the recordset again so the state
    // holds the new row. A test may call it a second time to replace the folder SetUp gave, as
    // long as it does so before abrir().
    void configurar(const QString& rutacorreo) {
        pal().execute(u"delete from configkor"_s);
        pal().execute(u"insert into configkor values (?, 'Zir')"_s, {rutacorreo});
        state().rsConfig = pal().openRecordset(u"select * from configkor"_s);
    }
    IdatosTirFKor& abrir() {
        w_ = std::make_unique<IdatosTirFKor>(state());
        w_->show();
        // Keyboard focus needs an active window, and the pending show and layout events must be
        // delivered before a test looks at visibility or sizes.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
        return *w_;
    }
    // Buttons are the default type; any other control has to be asked for by its class.
    template <class T = QPushButton> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // One string per entry in list order, the file name followed by " +" when ticked and " -" when
    // not.
    QStringList ficheros() {
        QStringList r;
        auto* l = c<ui::ListView>(u"ListView1"_s);
        for (int i = 0; i < l->rowCount(); ++i)
            r << l->row(i)->text(0) + (ui::ListView::isChecked(l->row(i)) ? u" +"_s : u" -"_s);
        return r;
    }
    QStringList informe() {
        QStringList r;
        auto* l = c<QListWidget>(u"List1"_s);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // The basketing of race 000034, closed to changes, and the results
    // file of race T00035, new to the season.
    void buzon() {
        // The 'No' in edi is what makes the batch answer "No Editable" for this race's file.
        pal().execute(u"insert into concurso (cocodigo, edi) values ('000034', 'No')"_s);
        escribe(u"EConc000034C001.Tir"_s, {u"*"_s});
        FicheroCarrera f;
        LineaC linea = deLaTemporada();
        linea.codigo = u"T00035"_s;
        f.concursos = {lineaC(linea)};
        // The club's row takes the same race code as the race line, so the stored row reads back
        // as T00035|0034.
        f.palclub = {conCodigo(lineaP(u"0034"_s, u"  3"_s, u"  12"_s), linea.codigo)};
        escribe(u"RConcT00035C001.Tir"_s, lineasFichero(f));
        // A file in the folder that none of the listings tried here shows: Command11 is expected
        // to give the other two alone.
        escribe(u"econc000036C001.tir"_s, {u"*"_s});
    }
    std::unique_ptr<IdatosTirFKor> w_;
};

// The log line of a race file without pigeon rows.
const QString kSinFilas = u"  Filas de palomas grabadas: 0; sin grabar: 0"_s;

TEST_F(VentanaLote, OpensWithNothingListedAndItsSwitchesFixed) {
    IdatosTirFKor& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Importar Datos desde Tirsel Kordia"_s);
    EXPECT_FALSE(c(u"Command7"_s)->isEnabled());
    EXPECT_EQ(c(u"Command7"_s)->text(), u"Comenzar"_s);
    EXPECT_EQ(c<QGroupBox>(u"Frame1"_s)->title(), u"Archivo"_s);
    for (const QString& oculto : {u"Label2"_s, u"List1"_s, u"Frame1"_s})
        EXPECT_FALSE(c<QWidget>(oculto)->isVisible()) << oculto.toStdString();
    for (const QString& caja : {u"Check1"_s, u"Check4"_s}) {
        EXPECT_TRUE(c<QCheckBox>(caja)->isChecked());
        EXPECT_FALSE(c<QCheckBox>(caja)->isEnabled());
    }
    // Ticked, a decimal point becomes a comma.
    EXPECT_EQ(w.coma(u"1.2.3"_s), u"1,2.3"_s);
    EXPECT_EQ(w.coma(u"12,5"_s), u"12,5"_s);
    // Nothing typed to lose: Escape closes.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(VentanaLote, ABatchImportsTheTickedFilesAndLogsEach) {
    buzon();
    abrir();
    c(u"Command11"_s)->click();
    EXPECT_EQ(ficheros(), (QStringList{u"EConc000034C001.Tir +"_s, u"RConcT00035C001.Tir +"_s}));
    ASSERT_TRUE(c(u"Command7"_s)->isEnabled());
    c(u"Command7"_s)->click();
    EXPECT_EQ(informe(), (QStringList{u"EConc000034C001.Tir No Grabado"_s,
                                      u"EConc000034C001.Tir No Editable"_s,
                                      u"RConcT00035C001.Tir Grabado"_s, kSinFilas}));
    // The refused file loses its tick and the stored one keeps it, which decides what a second run
    // takes up.
    EXPECT_EQ(ficheros(), (QStringList{u"EConc000034C001.Tir -"_s, u"RConcT00035C001.Tir +"_s}));
    EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c<QListWidget>(u"List1"_s)->isVisible());
    EXPECT_FALSE(c<QGroupBox>(u"Frame1"_s)->isVisible());
    EXPECT_EQ(uno(u"select pcccodigo, pcclub from palclub"_s), u"T00035|0034"_s);
    // A second run passes the unticked entry over.
    c(u"Command7"_s)->click();
    // The report starts afresh with each run: two lines here, not the first run's four with two
    // more after them. The race already stored is accepted again.
    EXPECT_EQ(informe(), (QStringList{u"RConcT00035C001.Tir Grabado"_s, kSinFilas}));
}

TEST_F(VentanaLote, ATruncatedRaceFileStoresNothingAndTheNextIsImported) {
    FicheroCarrera f;
    LineaC linea = deLaTemporada();
    linea.codigo = u"T00033"_s;
    f.concursos = {lineaC(linea)};
    f.palclub = {conCodigo(lineaP(u"0034"_s, u"  3"_s, u"  12"_s), linea.codigo)};
    QStringList cortado = lineasFichero(f);
    escribe(u"EConcT00033C001.Tir"_s, cortado.mid(0, cortado.size() - 2));
    buzon();
    abrir();
    c(u"Command11"_s)->click();
    c(u"Command7"_s)->click();
    // The first two lines belong to EConc000034, listed ahead of this file, so its own pair starts
    // at index 2.
    EXPECT_EQ(informe().mid(2, 2),
              (QStringList{u"EConcT00033C001.Tir No Grabado"_s,
                           u"No se ha importado nada del fichero "_s +
                               QDir::toNativeSeparators(ruta(u"EConcT00033C001.Tir"_s)) +
                               u": el fichero termina en la l\u00ednea %1 sin la l\u00ednea "
                               u"final"_s.arg(cortado.size() - 2)}));
    EXPECT_EQ(informe().mid(informe().size() - 2),
              (QStringList{u"RConcT00035C001.Tir Grabado"_s, kSinFilas}));
    // Neither the club row nor the race of the cut file may remain, though both lines were written
    // before the cut could be noticed at the end.
    EXPECT_EQ(lista(u"select pcccodigo from palclub"_s), QStringList{u"T00035"_s});
    EXPECT_TRUE(lista(u"select cocodigo from concurso where cocodigo = 'T00033'"_s).isEmpty());
}

// Every line of the report reads whole in the window as it opens on the
// users' screen: a reason longer than the list wraps inside it.
TEST_F(VentanaLote, EveryLineOfTheReportReadsWhole) {
    escribe(u"EConcT00033C001.Tir"_s, {u"*"_s, u"C"_s});
    buzon();
    abrir();
    c(u"Command11"_s)->click();
    c(u"Command7"_s)->click();
    auto* l = c<QListWidget>(u"List1"_s);
    // The two files of buzon() log four lines by themselves; a fifth shows that the cut file's
    // reason is in the list too.
    ASSERT_GT(l->count(), 4);
    // The reason for a mail folder deeper than this test's: a path wider
    // than the list, with no blank to break it at.
    l->addItem(u"No se ha importado nada del fichero C:\\Federacion\\Correo_de_las_"
               u"sociedades_colombofilas_de_la_region\\EConcT00033C001.Tir: el fichero "
               u"termina en la l\u00ednea 2 sin la l\u00ednea final"_s);
    QCoreApplication::processEvents();
    // With TIRSEL_PNG set to a folder, a picture of the window is saved there; otherwise this step
    // does nothing.
    if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty())
        w_->grab().save(png + u"/IdatosTirFKor-informe.png"_s);
    const int ancho = l->viewport()->width();
    for (int i = 0; i < l->count(); ++i) {
        const QString texto = l->item(i)->text();
        SCOPED_TRACE(texto.toStdString());
        const QRect r = l->visualItemRect(l->item(i));
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), ancho);
        // The text as the list lays it out, in the item's width less its margins.
        const QRect escrito = l->fontMetrics().boundingRect(
            QRect(0, 0, r.width() - 2 * l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 2,
                  0),
            Qt::TextWordWrap | Qt::TextWrapAnywhere, texto);
        // An item lower than its wrapped text would hide the last rows of it, even with its width
        // inside the list.
        EXPECT_LE(escrito.height(), r.height());
    }
    EXPECT_FALSE(l->horizontalScrollBar()->isVisible());
}

TEST_F(VentanaLote, KeyboardOnlyTheSpaceUnticksAnEntry) {
    buzon();
    abrir();
    c(u"Command11"_s)->setFocus();
    QTest::keyClick(c(u"Command11"_s), Qt::Key_Space);
    auto* lista = c<ui::ListView>(u"ListView1"_s);
    // QTest sends a key straight to the widget it is given, so the next step would not show that
    // Command11 had moved the focus here; this check does.
    ASSERT_TRUE(lista->hasFocus());
    // The space acts on the first entry, which is current without any arrow key being pressed.
    QTest::keyClick(lista, Qt::Key_Space);
    EXPECT_EQ(ficheros(), (QStringList{u"EConc000034C001.Tir -"_s, u"RConcT00035C001.Tir +"_s}));
    QTest::keyClick(c(u"Command7"_s), Qt::Key_Space);
    EXPECT_EQ(informe(), (QStringList{u"RConcT00035C001.Tir Grabado"_s, kSinFilas}));
}

TEST_F(VentanaLote, AListingThatFindsNothingLeavesComenzarAsItWas) {
    buzon();
    abrir();
    c(u"Command6"_s)->click();
    EXPECT_TRUE(ficheros().isEmpty());
    EXPECT_FALSE(c(u"Command7"_s)->isEnabled());
    c(u"Command11"_s)->click();
    // This listing empties the entries Command11 found but leaves Command7 enabled, just as
    // Command6 left it disabled before.
    c(u"Command1"_s)->click();
    EXPECT_TRUE(ficheros().isEmpty());
    ASSERT_TRUE(c(u"Command7"_s)->isEnabled());
    c(u"Command7"_s)->click();
    // A run over an empty list logs nothing and still ends with its closing text.
    EXPECT_TRUE(informe().isEmpty());
    EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), u"Proceso Terminado"_s);
}

TEST_F(VentanaLote, NoMailFolderIsSaidAndNothingListed) {
    // Replaces the folder set in SetUp with a null path before the window is opened.
    configurar(QString());
    abrir();
    // The message has to be announced before the click, because click() runs the button's handler
    // before it returns.
    dialogs().expectMessage(
        u"La configuraci\u00f3n no indica la carpeta del correo (rutacorreo): no hay ficheros "
        u"que listar"_s);
    c(u"Command11"_s)->click();
    EXPECT_TRUE(ficheros().isEmpty());
    EXPECT_FALSE(c(u"Command7"_s)->isEnabled());
}

} // namespace
