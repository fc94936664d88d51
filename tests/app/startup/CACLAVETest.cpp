/*
 * Drives the password-change dialog against a real configuration database. The fixture builds an
 * installation, runs the load sequence, opens the dialog on the resulting state and finds its
 * controls by object name. Each test then clicks through Modificar, which unlocks the box, and
 * Aceptar or Cancelar, and judges most results by the controls and by the confclave column read
 * back with guardada(). Prompts and messages are scripted in advance, so an expectation has to
 * stand before the click that raises it.
 */
#include "app/CACLAVE.h"
#include "app/ClaveInicio.h"
#include "app/SecuenciaCarga.h"
#include "core/ProgramState.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/support/Controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

class CambioClave : public StartupTest {
protected:
    void SetUp() override {
        instalar(u"2026"_s, {u"26"_s});
        app::ejecutarSecuenciaCarga(state(), marco);
        dialogo = std::make_unique<app::CACLAVE>(state());
        dialogo->show();
        Text1 = testenv::findControl<QLineEdit>(dialogo.get(), u"Text1"_s);
        Modificar = testenv::findControl<QPushButton>(dialogo.get(), u"Modificar"_s);
        Aceptar = testenv::findControl<QPushButton>(dialogo.get(), u"Aceptar"_s);
        Cancelar = testenv::findControl<QPushButton>(dialogo.get(), u"Cancelar"_s);
    }
    // Text1 and the three buttons were found inside the dialog, so these pointers are dead once it
    // is reset.
    void TearDown() override { dialogo.reset(); }
    QString guardada() { return leerConfig(u"confclave"_s).toString(); }

    std::unique_ptr<app::CACLAVE> dialogo;
    QLineEdit* Text1 = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
};

TEST_F(CambioClave, StoresTheNewPasswordAsItsHash) {
    EXPECT_FALSE(Aceptar->isEnabled());
    EXPECT_EQ(Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Text1->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, Text1),
              u'*');
    Modificar->click(); // no password yet: nothing asked
    EXPECT_FALSE(Modificar->isEnabled());
    EXPECT_TRUE(Aceptar->isEnabled());
    Text1->setText(u"Nueva"_s);
    Aceptar->click();
    EXPECT_TRUE(Modificar->isEnabled());
    EXPECT_FALSE(Aceptar->isEnabled());
    EXPECT_TRUE(app::esHashClave(guardada()));
    // Typed as "Nueva" and matched as "nUEVA": the comparison ignores letter case.
    EXPECT_TRUE(app::claveCoincide(guardada(), u"nUEVA"_s));
    testenv::expectUniqueControlNames(dialogo.get());
}

TEST_F(CambioClave, AsksForTheCurrentPasswordAndNeverShowsIt) {
    ponerConfig(u"confclave"_s, app::hashClave(u"vieja"_s));
    // A wrong answer has to leave the dialog locked: Modificar stays on for another try and
    // Aceptar stays off.
    dialogs().expectInput(u"Introduzca la Clave"_s, u"otra"_s);
    dialogs().expectMessage(u"CLAVE INCORRECTA"_s);
    Modificar->click();
    EXPECT_TRUE(Modificar->isEnabled());
    EXPECT_FALSE(Aceptar->isEnabled());

    dialogs().expectInput(u"Introduzca la Clave"_s, u"VIEJA"_s);
    Modificar->click();
    // The stored value is a hash, and the box is left empty rather than filled with anything taken
    // from the old password.
    EXPECT_TRUE(Text1->text().isEmpty());
    EXPECT_TRUE(Aceptar->isEnabled());
    EXPECT_TRUE(dialogs().records().last().masked);
}

TEST_F(CambioClave, CancelKeepsTheStoredPassword) {
    const QString before = app::hashClave(u"vieja"_s);
    ponerConfig(u"confclave"_s, before);
    dialogs().expectInput(u"Introduzca la Clave"_s, u"vieja"_s);
    Modificar->click();
    Text1->setText(u"nueva"_s);
    Cancelar->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(guardada(), before);
}

TEST_F(CambioClave, EmptyPasswordRemovesIt) {
    ponerConfig(u"confclave"_s, app::hashClave(u"vieja"_s));
    dialogs().expectInput(u"Introduzca la Clave"_s, u"vieja"_s);
    Modificar->click();
    // Nothing was typed after Modificar, so the box is still empty: that clears the column instead
    // of storing a hash of the empty text.
    Aceptar->click();
    EXPECT_TRUE(guardada().isEmpty());
}

TEST_F(CambioClave, WithoutAConfigurationRowNothingIsReportedAsStored) {
    Modificar->click();
    // The row goes after Modificar and before Aceptar, so it is the save itself that finds nothing
    // to update. The dialog then stays in its editing state and keeps the typed text for another
    // try.
    db::Database::open(datos() + u"Config.mdb"_s).execute(u"DELETE FROM config"_s);
    Text1->setText(u"nueva"_s);
    dialogs().expectMessage(u"No se ha podido guardar la Clave: no hay fila de configuración"_s);
    Aceptar->click();
    EXPECT_TRUE(Aceptar->isEnabled());
    EXPECT_EQ(Text1->text(), u"nueva"_s);
}

TEST_F(CambioClave, BoxTurnsLightYellowWithTheFocus) {
    dialogo->activateWindow();
    // Keyboard focus is only given inside the active window; without this wait the focus checks
    // below would run out of time.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    Modificar->setFocus();
    QTRY_VERIFY(Modificar->hasFocus());
    EXPECT_FALSE(Text1->styleSheet().contains(u"255, 255, 192"_s));
    Modificar->click(); // gives the box the focus
    QTRY_VERIFY(Text1->hasFocus());
    EXPECT_TRUE(Text1->styleSheet().contains(u"255, 255, 192"_s));
    Cancelar->setFocus();
    QTRY_VERIFY(!Text1->hasFocus());
    EXPECT_TRUE(Text1->styleSheet().contains(u"white"_s));
}

} // namespace
