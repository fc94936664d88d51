/*
 * Drives the member list window and the record window it opens with simulated keys and clicks,
 * then checks the database behind them. A test first queues the windows and messages it expects
 * and then sends the key that brings them up; the function given to expectWindow works the record
 * window. An expectation therefore has to be queued before its trigger, and the teardown checks
 * that none is left over. Most of the tests guard the licence, because rows in other tables refer
 * to a member by it.
 */
#include "masterdata/members/Socio1.h"
#include "masterdata/members/Socios.h"
#include "platform/ui/ListView.h"
#include "tests/masterdata/Enlaces.h"
#include "tests/masterdata/members/Socios.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using socios::Socio1;
using testenv::findControl;

namespace {

// The scripted dialogs, with something another copy of the program does
// while one message is open.
class DialogosConAccion final : public ui::Dialogs {
public:
    // texto is the exact message at which accion runs; an empty accion turns the hook off.
    DialogosConAccion(ui::Dialogs& guion, QString texto, std::function<void()> accion)
        : guion_(guion), texto_(std::move(texto)), accion_(std::move(accion)) {}
    ui::Answer message(const QString& text, ui::Buttons buttons, ui::Icon icon,
                       const QString& title) override {
        // The action runs before the scripted answer comes back, so its change falls between the
        // question and the program's reaction to it. It runs again if the same text is shown
        // again.
        if (text == texto_ && accion_) {
            accion_();
        }
        return guion_.message(text, buttons, icon, title);
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText,
                  bool masked) override {
        return guion_.input(prompt, title, defaultText, masked);
    }
    QString openFile(const QString& title, const QString& filter,
                     const QString& initialFolder) override {
        return guion_.openFile(title, filter, initialFolder);
    }
    QString saveFile(const QString& title, const QString& filter, const QString& initialFolder,
                     const QString& defaultName) override {
        return guion_.saveFile(title, filter, initialFolder, defaultName);
    }

private:
    // Held by reference, so the wrapped dialogs must outlive this object.
    ui::Dialogs& guion_;
    QString texto_;
    std::function<void()> accion_;
};

// A small season: member 10 with a pigeon that raced and a ring range, and
// member 9 of another club.
class EnlacesSocio : public SociosTest {
protected:
    void SetUp() override {
        SociosTest::SetUp();
        club(u"1"_s, u"UNO"_s);
        club(u"2"_s, u"DOS"_s);
        socio({{u"slicencia", u"10"_s},
               {u"snombre", u"GARCIA ANA"_s},
               {u"sclub", u"1"_s},
               {u"nombre", u"ANA"_s},
               {u"apellidos", u"GARCIA"_s}});
        socio({{u"slicencia", u"9"_s},
               {u"snombre", u"LOPEZ LUIS"_s},
               {u"sclub", u"2"_s},
               {u"nombre", u"LUIS"_s},
               {u"apellidos", u"LOPEZ"_s}});
        // Three tables refer to licence 10. The rows give the licence tests something that would
        // be left behind if a member's number changed in one place and not in the others.
        insertar(u"paloma"_s, {{u"panilla", u"26-1"_s}, {u"psocio", u"10"_s}});
        insertar(u"coldeta"_s, {{u"codigo", u"C1"_s}, {u"socio", u"10"_s}, {u"anilla", u"26-1"_s}});
        insertar(u"anisoci"_s, {{u"socio", u"10"_s}});
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
        windows().closeAll();
    }
    // The window is made active because the tests rely on keyboard focus, which Qt gives to
    // widgets of the active window. The caller owns the result and must keep it alive while it
    // sends keys.
    std::unique_ptr<Socio1> abrir() {
        auto w = std::make_unique<Socio1>(state());
        windows().track(w.get());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Finds the row by licence, focuses the list and sends Ctrl with a digit. The tests use 1 to
    // consult, 4 to modify and 7 to change the licence; 2, which adds a member, needs no selected
    // row and is sent directly.
    static void ctrl(Socio1& w, const QString& clave, Qt::Key digito) {
        w.lista()->selectRow(w.lista()->rowByKey(clave));
        w.lista()->setFocus();
        QTest::keyClick(w.lista(), digito, Qt::ControlModifier);
    }
    // Uses Return on the focused button instead of a click, so the keyboard path is what gets
    // tested. It takes a plain QWidget because the record window reaches the tests in that type.
    static void pulsar(QWidget* ventana, const QString& boton) {
        auto* b = findControl<QPushButton>(ventana, boton);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
    }
};

// Modify and consult keep the licence box locked: typing changes nothing,
// and the save leaves the member's rows where they were.
TEST_F(EnlacesSocio, TheRecordWindowLocksTheLicenceOfAMember) {
    auto w = abrir();
    windows().expectWindow(QString(socios::Socios::Nombre), [](QWidget* r) {
        auto* licencia = findControl<QLineEdit>(r, u"Text3"_s);
        EXPECT_TRUE(licencia->isReadOnly());
        EXPECT_EQ(licencia->focusPolicy(), Qt::NoFocus);
        QTest::keyClicks(licencia, u"99"_s);
        EXPECT_EQ(licencia->text(), u"10"_s);
        // No question is queued for this Escape, so the typing that the locked box ignored must
        // not count as a change either.
        QTest::keyClick(r, Qt::Key_Escape);
    });
    ctrl(*w, u"10"_s, Qt::Key_1);
    windows().expectWindow(QString(socios::Socios::Nombre), [](QWidget* r) {
        auto* licencia = findControl<QLineEdit>(r, u"Text3"_s);
        EXPECT_TRUE(licencia->isReadOnly());
        EXPECT_EQ(licencia->focusPolicy(), Qt::NoFocus);
        // The 99 must not reach the save: the row is looked up under 10 afterwards and has to
        // carry the new name.
        QTest::keyClicks(licencia, u"99"_s);
        auto* nombre = findControl<QLineEdit>(r, u"Text16"_s);
        nombre->setFocus();
        nombre->selectAll();
        QTest::keyClicks(nombre, u"ANABEL"_s);
        pulsar(r, u"Command1"_s);
    });
    ctrl(*w, u"10"_s, Qt::Key_4);
    EXPECT_EQ(campo(u"10"_s, u"nombre"_s), u"ANABEL"_s);
    EXPECT_EQ(cuenta(u"socios"_s, u"1 = 1"_s), 2);
    EXPECT_EQ(filasHuerfanas(pal()), QStringList());
}

// In add mode the licence may still be typed in the record, but not one a
// member holds: leaving the box and "Aceptar" both refuse it.
TEST_F(EnlacesSocio, ANewMembersLicenceTypedInTheRecordIsRefusedWhenTaken) {
    auto w = abrir();
    w->lista()->setFocus();
    QTest::keyClick(w->lista(), Qt::Key_2, Qt::ControlModifier);
    auto* caja = findControl<QLineEdit>(w.get(), u"Text2"_s);
    QTest::keyClicks(caja, u"77"_s);
    // This Return moves on from the licence box; the one sent after the window has been queued
    // opens the record.
    QTest::keyClick(caja, Qt::Key_Return);
    windows().expectWindow(QString(socios::Socios::Nombre), [this](QWidget* r) {
        auto* licencia = findControl<QLineEdit>(r, u"Text3"_s);
        EXPECT_EQ(licencia->text(), u"77"_s);
        EXPECT_FALSE(licencia->isReadOnly());
        QTest::mouseClick(licencia, Qt::LeftButton);
        licencia->selectAll();
        QTest::keyClicks(licencia, u"9"_s); // a member of another club
        dialogs().expectMessage(u"Licencia Existente "_s).title(u"Aviso"_s);
        QTest::keyClick(licencia, Qt::Key_Tab);
        // The refusal keeps both the focus and the typed 9, so the entry can be corrected in
        // place.
        EXPECT_TRUE(licencia->hasFocus());
        EXPECT_EQ(licencia->text(), u"9"_s);
        // A surname is enough for the rule that a member needs a name, so what stops the save is
        // the licence and not the missing name.
        findControl<QLineEdit>(r, u"Text17"_s)->setText(u"PEREZ"_s);
        dialogs().expectMessage(u"Licencia Existente "_s).title(u"Aviso"_s);
        findControl<QPushButton>(r, u"Command1"_s)->click();
        // The typed licence and surname are unsaved, so leaving asks first. Yes drops them, and
        // the table stays at two members.
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cuenta(u"socios"_s, u"1 = 1"_s), 2);
    EXPECT_EQ(campo(u"9"_s, u"apellidos"_s), u"LOPEZ"_s);
    EXPECT_EQ(filasHuerfanas(pal()), QStringList());
}

// The licence change checks the new licence before it asks; when another
// copy takes it meanwhile, the change says so, changes nothing and stays open.
TEST_F(EnlacesSocio, ALicenceTakenAfterItsCheckIsSaidAndNothingChanges) {
    // Licence 15 goes to another member while the confirmation is open, when the check made on
    // leaving the box has already passed.
    DialogosConAccion dialogos(dialogs(), u"¿Deseas Cambiar la Licencia?"_s, [this] {
        socio({{u"slicencia", u"15"_s}, {u"snombre", u"OTRA COPIA"_s}, {u"sclub", u"2"_s}});
    });
    // Swapped in before the window is created, so the window works with the wrapper from the
    // start.
    state().services.dialogs = &dialogos;
    auto w = abrir();
    ctrl(*w, u"10"_s, Qt::Key_7);
    auto* nueva = findControl<QLineEdit>(w.get(), u"Text4"_s);
    ASSERT_TRUE(nueva->hasFocus());
    QTest::keyClicks(nueva, u"15"_s);
    QTest::keyClick(nueva, Qt::Key_Return);
    auto* aceptar = findControl<QPushButton>(w.get(), u"Command5"_s);
    ASSERT_TRUE(aceptar->hasFocus());
    // Two messages come in turn: the question, answered Yes, and then the refusal once the change
    // finds 15 taken.
    dialogs().expectMessage(u"¿Deseas Cambiar la Licencia?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"Esta licencia existe , cambiela"_s).title(u"Aviso"_s);
    QTest::keyClick(aceptar, Qt::Key_Return);
    // Licence 15 still belongs to the row inserted meanwhile, and licence 10 keeps its member and
    // its row in the three linked tables. A change applied in part would upset one of these
    // counts.
    EXPECT_EQ(campo(u"15"_s, u"snombre"_s), u"OTRA COPIA"_s);
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = '10'"_s), 1);
    EXPECT_EQ(cuenta(u"paloma"_s, u"psocio = '10'"_s), 1);
    EXPECT_EQ(cuenta(u"coldeta"_s, u"socio = '10'"_s), 1);
    EXPECT_EQ(cuenta(u"anisoci"_s, u"socio = '10'"_s), 1);
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame5"_s)->isVisible());
    // The refused licence is cleared and the button disabled, so another licence has to be typed
    // before a new attempt.
    EXPECT_TRUE(nueva->text().isEmpty());
    EXPECT_FALSE(aceptar->isEnabled());
    EXPECT_EQ(filasHuerfanas(pal()), QStringList());
    QTest::keyClick(nueva, Qt::Key_Escape);
    // The services hold a pointer, which must not go on pointing to the local wrapper once the
    // test is over.
    state().services.dialogs = &dialogs();
}

// "Licencia Existente " in the add frame keeps what was typed.
TEST_F(EnlacesSocio, ATakenLicenceStaysInTheAddBox) {
    auto w = abrir();
    w->lista()->setFocus();
    QTest::keyClick(w->lista(), Qt::Key_2, Qt::ControlModifier);
    auto* caja = findControl<QLineEdit>(w.get(), u"Text2"_s);
    QTest::keyClicks(caja, u"10"_s);
    // Only the message is queued, so a record window opening on the taken licence would be
    // unexpected.
    dialogs().expectMessage(u"Licencia Existente "_s).title(u"Aviso"_s);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_EQ(caja->text(), u"10"_s);
    QTest::keyClick(caja, Qt::Key_Escape);
    EXPECT_EQ(cuenta(u"socios"_s, u"1 = 1"_s), 2);
}

// The remarks box holds several lines, takes no more than its column, moves
// on with Enter, and typing there alone is asked about on leaving.
TEST_F(EnlacesSocio, RemarksAreABoxOfSeveralLines) {
    auto w = abrir();
    windows().expectWindow(QString(socios::Socios::Nombre), [this](QWidget* r) {
        auto* obs = findControl<QPlainTextEdit>(r, u"Text1(16)"_s);
        EXPECT_GE(obs->height(), obs->fontMetrics().lineSpacing() * 2);
        obs->setFocus();
        // Sixty characters typed leave fifty, and the same fifty are read back from the column
        // after the save.
        QTest::keyClicks(obs, QString(60, u'x'));
        EXPECT_EQ(obs->toPlainText(), QString(50, u'x'));
        // Return has to act as a move to the next control; the unchanged text shows that it added
        // no line break.
        QTest::keyClick(obs, Qt::Key_Return);
        EXPECT_FALSE(obs->hasFocus());
        EXPECT_EQ(obs->toPlainText(), QString(50, u'x'));
        pulsar(r, u"Command1"_s);
    });
    ctrl(*w, u"10"_s, Qt::Key_4);
    EXPECT_EQ(campo(u"10"_s, u"sobservaciones"_s), QString(50, u'x'));
    windows().expectWindow(QString(socios::Socios::Nombre), [this](QWidget* r) {
        auto* obs = findControl<QPlainTextEdit>(r, u"Text1(16)"_s);
        EXPECT_EQ(obs->toPlainText(), QString(50, u'x'));
        obs->setFocus();
        // The box is already full at fifty characters, yet one key press is enough to bring up the
        // question on leaving. No keeps the window open, and Yes leaves the stored text as it was.
        QTest::keyClick(obs, Qt::Key_Y);
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
        QTest::keyClick(obs, Qt::Key_Escape);
        EXPECT_TRUE(r->isVisible());
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
        QTest::keyClick(obs, Qt::Key_Escape);
    });
    ctrl(*w, u"10"_s, Qt::Key_4);
    EXPECT_EQ(campo(u"10"_s, u"sobservaciones"_s), QString(50, u'x'));
}

} // namespace
