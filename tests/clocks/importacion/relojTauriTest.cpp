/*
 * Drives relojTauri, the window that imports one text file chosen in an open dialog, from its
 * opening to the stored rows. A club and a race are typed first; an accepted race allows the
 * reading, which fills the staging and the lists, and a reading with pigeons allows the storing.
 * The tests put a row in the staging beforehand to see whether a reading replaced it or left it
 * alone. Answers for the open dialog and the messages are queued before the button that asks for
 * them is pressed.
 */
#include "clocks/importacion/relojT.h"

#include "platform/ui/ListView.h"
#include "tests/clocks/arrivals/ImportacionFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using importacion::relojTauri;
using testenv::findControl;

namespace {

class RelojTauri : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        configurar(u"Otra"_s);
        clock().set(QDateTime(QDate(2026, 5, 31), QTime(10, 0)));
        // The clock code is "7" while the export below writes "007", so the match has to ignore
        // leading zeros to reach licence 100.
        socio(u"100"_s, u"7"_s, u""_s, 301000, 2000);
    }
    void TearDown() override {
        // Destroyed before the checks, so that messages raised on the way out are counted as well.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    relojTauri& abrir() {
        w_ = std::make_unique<relojTauri>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
        return *w_;
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    void teclear(const QString& caja, const QString& texto) {
        // Entering and leaving the box is what runs its check; setting the text alone would not go
        // through Enter. Selecting first makes the new text replace a refused or earlier one.
        c(caja)->setFocus();
        QCoreApplication::processEvents();
        c(caja)->selectAll();
        QTest::keyClicks(c(caja), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void pulsar(const QString& boton) {
        // The click runs the button's work, including any dialog, before it returns, so the
        // answers must already be queued. The events run after it bring the widgets up to date for
        // the checks.
        c<QPushButton>(boton)->click();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<relojTauri> w_;
};

// The Tauris window: no Tipes parts; an accepted race shows its kind and
// enables "Co&menzar"; an unknown club is refused.
TEST_F(RelojTauri, OpeningAndTheRaceBox) {
    abrir();
    EXPECT_EQ(w_->objectName(), u"relojTauri"_s);
    EXPECT_EQ(w_->windowTitle(), u"Importar Concursos del Programa Tauris"_s);
    EXPECT_EQ(c<QLabel>(u"Label13"_s)->text(), u"Importar Concurso del reloj Tauris"_s);
    for (const QString& oculto :
         {u"Frame1"_s, u"Frame3"_s, u"Frame7"_s, u"Frame10"_s, u"Check1"_s}) {
        // The controls are looked up by name and found, so they exist but are hidden. The check
        // means something because abrir() has shown the window: children of a window not shown
        // also count as not visible.
        EXPECT_FALSE(c<QWidget>(oculto)->isVisible()) << oculto.toStdString();
    }
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());

    dialogs().expectMessage(u"Club Inexistente"_s);
    teclear(u"Text2"_s, u"0009"_s);
    EXPECT_TRUE(c(u"Text2"_s)->text().isEmpty());
    teclear(u"Text2"_s, u"0001"_s);
    EXPECT_EQ(c(u"Text7"_s)->text(), u"Club Uno"_s);
    teclear(u"Text3"_s, u"n1"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"N1"_s);
    // The kind of race appears in Label11 here, whereas relojT puts it in Label8.
    EXPECT_EQ(c<QLabel>(u"Label11"_s)->text(), u"Nacional"_s);
    // The race is enough to allow the reading; no code box has to be filled as in relojT.
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
}

// A cancelled file reads and empties nothing; a file chosen is staged,
// listed and stored with "Grabar".
TEST_F(RelojTauri, ComenzarReadsTheFileAndGrabarStoresIt) {
    // Belongs to member 1, who has no line in the file, so its presence later tells whether the
    // staging was emptied.
    staged({{u"codigo"_s, u"N1"_s}, {u"socio"_s, u"1"_s}, {u"anilla"_s, u"24-1"_s}});
    const QString ruta = datos() + u"ALL.TXT"_s;
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // "SOC 007" opens the member's block and the line after it is a pigeon: 16 and 47 make the
        // ring 16-47, and the closing 091530 becomes 09:15:30.
        f.write("1BLOQUE2  \r\nSOC 007   NOMBRE\r\n"
                "3..............16          47H..13005091530\r\n");
    }
    abrir();
    teclear(u"Text2"_s, u"0001"_s);
    teclear(u"Text3"_s, u"N1"_s);
    // An empty path stands for a cancelled dialog. The reading has to stop there, before it
    // touches the staging.
    dialogs().expectOpenFile(u"Abrir"_s, {});
    pulsar(u"Command1"_s);
    EXPECT_EQ(filas(u"anilla"_s), QStringList{u"24-1"_s});

    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    pulsar(u"Command1"_s);
    // One row is expected, so the earlier 24-1 is gone: a successful reading replaces the staging
    // and does not add to it.
    EXPECT_EQ(filas(u"socio, anilla, comprobacion, dia, palenv"_s),
              QStringList{u"100|16-47|09:15:30|1|2"_s});
    auto* lista = c<QListWidget>(u"List1"_s);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), u"Licencia 100  1 Palomas Leidas"_s);
    EXPECT_EQ(c(u"Text10"_s)->text(), u"Proceso Terminado"_s);
    auto* socios = c<ui::ListView>(u"ListView1"_s);
    ASSERT_EQ(socios->rowCount(), 1);
    EXPECT_EQ(ui::ListView::key(socios->row(0)), u"100"_s);
    ASSERT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    pulsar(u"Command3"_s);
    // Looks in coldeta, the final table, not in the staging: the row arrives there after the
    // answer Yes.
    db::Reader rd = pal().read(u"select socio, anilla, apertura, nasofe from coldeta"_s);
    ASSERT_TRUE(rd.next());
    EXPECT_EQ(rd.text(0) + u'|' + rd.text(1) + u'|' + rd.text(2) + u'|' + rd.text(3),
              u"100|16-47|Si|N"_s);
    EXPECT_EQ(c(u"Text9"_s)->text(), u"Palomas Grabadas : 1"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
}

// A file that is not a Tauris export (a picture) is refused, naming the
// file and the line; the staging keeps the earlier reading and "Grabar" stays
// off. Rendered at 1024x768 for a look when TIRSEL_PNG names a folder.
TEST_F(RelojTauri, AFileThatIsNoExportIsRefusedAndTheStagingKept) {
    staged({{u"codigo"_s, u"N1"_s}, {u"socio"_s, u"1"_s}, {u"anilla"_s, u"24-1"_s}});
    const QString ruta = datos() + u"ALL.TXT"_s;
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the bytes include zeros, where a plain C string would end.
        // The line breaks inside them split the data: the first line is 0x89 and "PNG", and the
        // second holds just the control character 0x1A, which is the line the message names.
        f.write(QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16));
    }
    abrir();
    teclear(u"Text2"_s, u"0001"_s);
    teclear(u"Text3"_s, u"N1"_s);
    // The window asks for the file first and complains about it second, and the expectations are
    // queued in that order.
    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    dialogs()
        .expectMessage(u"No se ha leído el archivo ALL.TXT: línea 2: no es un archivo de texto"_s)
        .title(u"Aviso"_s);
    pulsar(u"Command1"_s);
    // The file is refused before the staging is emptied, so a wrong choice does not cost the user
    // the earlier reading.
    EXPECT_EQ(filas(u"anilla"_s), QStringList{u"24-1"_s});
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->count(), 0);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    if (const QString carpeta = qEnvironmentVariable("TIRSEL_PNG"); !carpeta.isEmpty()) {
        w_->resize(1024, 768);
        // Lets the layout follow the new size before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w_->grab().save(carpeta + u"/relojTauri-rechazo.png"_s));
    }
}

} // namespace
