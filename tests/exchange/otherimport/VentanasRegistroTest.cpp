/*
 * Drives the two import windows as a user would, with clicks and keys, and checks the controls,
 * the messages and the rows stored. Iregexcel lists a loft registry workbook and adds its members
 * to the season database; Idatosocio looks a club up, lists its federation licences and stores
 * them in LicFed.mdb. The expected dialogs are queued before the action that raises them, because
 * the click does not return until the dialog is answered.
 */
#include "exchange/otherimport/Idatosocio.h"
#include "exchange/otherimport/Iregexcel.h"

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using libros::Celdas;
using testenv::findControl;

namespace {

// Keeps one window open at a time in w_; the helpers look controls up by name inside it, so
// abrir() has to come first.
class VentanaImportacion : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    void TearDown() override {
        // The window is destroyed before the dialogs are checked, so whatever its end brings up
        // has happened by then.
        w_.reset();
        dialogs().verifyDrained();
    }
    // Showing and activating the window lets it take keyboard focus, which the key presses and the
    // leaving of a box rely on. The pending events are run so that the test starts from a settled
    // window.
    template <class V> void abrir() {
        w_ = std::make_unique<V>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    void pulsar(const QString& nombre) {
        c<QPushButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    // Focus is given first, as it would be for a user pressing Enter on that control.
    void intro(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    // The table name is joined to the text because SQL parameters stand for values, not names. The
    // result is -1 when the query gives no row, which no real count can equal.
    int cuantos(db::Database& d, const QString& tabla) {
        db::Reader r = d.read(u"select count(*) from "_s + tabla);
        return r.next() ? r.value(0).toInt() : -1;
    }
    std::unique_ptr<QDialog> w_;
};

// The club code has five characters, one more than the window's box takes, and the "*" in A7 ends
// the list after one member.
Celdas registro() {
    return {{u"A4"_s, u"00123"_s},  {u"B4"_s, u"NORTE"_s},    {u"C4"_s, u"R-77"_s},
            {u"A6"_s, 4711.0},      {u"B6"_s, u"Ana Ruiz"_s}, {u"C6"_s, u"ES-123"_s},
            {u"D6"_s, u"Cuenca"_s}, {u"A7"_s, u"*"_s}};
}

// The registry import: opened with its status text, the workbook listed by
// the keyboard, the club refused in lower case "r", and the store asked.
TEST_F(VentanaImportacion, RegistryWindowListsTheWorkbookAndStoresAfterAsking) {
    libros::escribirLibro(datos() + u"registro.xlsx"_s, registro());
    abrir<otherimport::Iregexcel>();
    EXPECT_EQ(w_->windowTitle(), u"Importar Registro desde Excel"_s);
    EXPECT_EQ(status().text(), u"Importa Censo desde Hoja de Calculo de la Federación    "_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"6"_s);
    EXPECT_TRUE(c<QRadioButton>(u"Option5"_s)->isChecked());
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isVisible());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_TRUE(testenv::controlNameProblems(w_.get()).isEmpty());

    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"registro.xlsx"_s);
    pulsar(u"Command4"_s);
    intro(c<QListWidget>(u"List1"_s));
    // Hidden when the window opened, Command1 has to be on show once the file is chosen and Enter
    // is pressed in List1.
    ASSERT_TRUE(c<QPushButton>(u"Command1"_s)->isVisible());
    pulsar(u"Command1"_s);
    // The club box holds the first four characters of the header's code.
    EXPECT_EQ(c(u"Text2"_s)->text(), u"0012"_s);
    EXPECT_EQ(c<QLabel>(u"Label4"_s)->text(), u"NORTE"_s);
    EXPECT_EQ(c<QLabel>(u"Label5"_s)->text(), u"R-77"_s);
    ASSERT_EQ(lista()->rowCount(), 1);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());

    // Differs from the accepted "R012" below in the case of its first letter alone, and is turned
    // away before the question about importing is put.
    c(u"Text2"_s)->setText(u"r012"_s);
    dialogs().expectMessage(u"Pon un Club"_s);
    pulsar(u"Command3"_s);
    c(u"Text2"_s)->setText(u"R012"_s);
    dialogs()
        .expectMessage(u"¿Desea Importar los Registros?"_s, ui::Answer::No)
        .title(u"Atención"_s);
    pulsar(u"Command3"_s);
    // Answering No writes nothing, so the same click can be repeated with Yes.
    EXPECT_EQ(cuantos(state().dbPal, u"socios"_s), 0);
    dialogs().expectMessage(u"¿Desea Importar los Registros?"_s, ui::Answer::Yes);
    pulsar(u"Command3"_s);
    db::Reader r = state().dbPal.read(u"select * from socios"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"slicencia"_s), u"4711"_s);
    // The club stored is the one typed in the box, not the 0012 read from the sheet's header.
    EXPECT_EQ(r.text(u"sclub"_s), u"R012"_s);
    EXPECT_EQ(r.text(u"snombre"_s), u"ANA RUIZ"_s);

    // A club code typed and not stored is asked about on leaving.
    c(u"Text2"_s)->clear();
    // Sent as key presses, because setText() does not emit QLineEdit's textEdited signal.
    QTest::keyClicks(c(u"Text2"_s), u"9"_s);
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_TRUE(w_->isVisible());
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    // Both ways out, Escape and Command2, ask the same question; No keeps the window open and Yes
    // closes it and changes the status text.
    pulsar(u"Command2"_s);
    EXPECT_EQ(status().text(), u"Eliga la Opción de Importar"_s);
    EXPECT_FALSE(w_->isVisible());
}

class VentanaLicencias : public VentanaImportacion {
protected:
    // The order counts: the base opens the season, then the licence table, the clubs and the
    // workbook are made, and the window is opened last over data already in place. Club 0034 has
    // no federative code, and the workbook holds one row for code 23 and one for 24.
    void SetUp() override {
        VentanaImportacion::SetUp();
        licfed_ = db::Database::create(datos() + u"LicFed.mdb"_s);
        licfed_.execute(u"create table licfed (licreg text(10), licnac text(11), club text(4), "
                        "clubfed text(10), nclub text(50), nombre text(50))"_s);
        state().dbPal.execute(u"insert into club (ccodigo, cnombre, ccodfed) values "
                              "('0012', 'NORTE', '23'), ('0034', 'SUR', null)"_s);
        libros::escribirLibro(datos() + u"fed.xlsx"_s, {{u"A2"_s, u"H"_s},
                                                        {u"B2"_s, u"23"_s},
                                                        {u"D2"_s, u"ANA"_s},
                                                        {u"I2"_s, u"7301"_s},
                                                        {u"B3"_s, u"24"_s},
                                                        {u"I3"_s, u"7302"_s}});
        abrir<otherimport::Idatosocio>();
    }
    // The Tab moves the focus out of the box, and it is on leaving it that the club is looked up.
    void club(const QString& codigo) {
        QLineEdit* t = c(u"Text1"_s);
        t->setFocus();
        QTest::keyClicks(t, codigo);
        QTest::keyClick(t, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    db::Database licfed_;
};

// An unknown club, a club without a federative code, then a club's rows
// listed and stored once.
TEST_F(VentanaLicencias, LicenceWindowLooksTheClubUpListsItsRowsAndStoresThemOnce) {
    EXPECT_EQ(w_->windowTitle(), u"Importar Licencias"_s);
    EXPECT_TRUE(testenv::controlNameProblems(w_.get()).isEmpty());
    dialogs().expectMessage(u" Club Inexistente "_s).title(u"Aviso"_s);
    club(u"99"_s);
    // After an unknown club the box is emptied and the focus comes back to it, ready for another
    // code.
    EXPECT_EQ(c(u"Text1"_s)->text(), QString());
    EXPECT_EQ(w_->focusWidget(), c(u"Text1"_s));

    club(u"0034"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"SUR"_s);
    // One click raises both dialogs, in this order: the file is chosen first and the club's
    // missing code is reported afterwards.
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"fed.xlsx"_s);
    dialogs().expectMessage(u"Ese Club No tiene Cod Federativo "_s);
    pulsar(u"Command4"_s);
    EXPECT_EQ(lista()->rowCount(), 0);

    club(u"0012"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"23"_s);
    // The file is not chosen again: the one picked for club 0034 still serves after the club
    // changes. Of its two rows the one with code 23 is listed.
    intro(c<QListWidget>(u"List1"_s));
    ASSERT_EQ(lista()->rowCount(), 1);
    EXPECT_EQ(lista()->row(0)->text(4), u"ANA"_s);
    // No question is queued here: unlike the registry window, this one stores at once.
    pulsar(u"Command3"_s);
    EXPECT_EQ(cuantos(licfed_, u"licfed"_s), 1);
    // Switched off after a store, so the same list cannot be stored twice.
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
}

// Storing an empty list is refused and the table kept.
TEST_F(VentanaLicencias, AnEmptyListIsNotStored) {
    // An earlier row to lose: if the table were emptied before the list is checked, the count
    // below would be 0.
    licfed_.execute(u"insert into licfed (licreg) values ('7300')"_s);
    dialogs().expectMessage(u"No hay licencias en la lista: no se ha grabado nada y la tabla de "
                            "licencias sigue como estaba."_s);
    pulsar(u"Command3"_s);
    EXPECT_EQ(cuantos(licfed_, u"licfed"_s), 1);
    // A refused store leaves the button usable, unlike a completed one.
    EXPECT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());
}

} // namespace
