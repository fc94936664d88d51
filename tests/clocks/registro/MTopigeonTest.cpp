/*
 * Opens the account window on a licence and checks what its boxes show, what "Aceptar" stores in
 * socios and when "Salir" asks first. abrir gives a shown and active window, the tests press its
 * buttons by name, and cuenta reads the member's row back from the database. TearDown checks that
 * no expected dialog or window is left over.
 */
#include "clocks/registro/MTopigeon.h"
#include "platform/db/Database.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class CuentaTopigeon : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // 1001 keeps its account columns null and 1002 gets a name and a key, so a store that
        // reached the wrong row would show in either of them.
        pal().execute(u"insert into socios (slicencia, snombre) values ('1001', 'UNO'), "
                      u"('1002', 'DOS')"_s);
        pal().execute(u"update socios set uname = 'otro', ukey = 'k2' where slicencia = '1002'"_s);
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    // A null column reads "<nulo>" to tell it from an empty text. A licence that no member has
    // gives an empty list, not four entries.
    QStringList cuenta(const QString& licencia) {
        db::Reader rs =
            pal().read(u"select uname, ukey, clubno, assotiacion from socios where slicencia = ?"_s,
                       {licencia});
        QStringList r;
        if (rs.next()) {
            for (int i = 0; i < 4; ++i) {
                r << (rs.value(i).isValid() ? rs.text(i) : u"<nulo>"_s);
            }
        }
        return r;
    }
    std::unique_ptr<registro::MTopigeon> abrir(const QString& licencia) {
        auto w = std::make_unique<registro::MTopigeon>(state());
        // Opening succeeds for a licence without a member too; that window only has its buttons
        // disabled.
        EXPECT_TRUE(w->abrir(listas::Modo::Modificar, licencia));
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static QLineEdit* caja(QWidget* w, const QString& n) { return findControl<QLineEdit>(w, n); }
    static QPushButton* boton(QWidget* w, const QString& n) {
        return findControl<QPushButton>(w, n);
    }
};

TEST_F(CuentaTopigeon, OpensEmptyStoresUnchangedValuesWithoutModificarAndKeepsBlanks) {
    auto w = abrir(u"1001"_s);
    EXPECT_EQ(state().CodigoActual, u"1001"_s);
    EXPECT_EQ(w->windowTitle(), u"Tipe"_s);
    for (const QString& n : {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s}) {
        EXPECT_EQ(caja(w.get(), n)->text(), QString());
    }
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isEnabled());
    EXPECT_EQ(caja(w.get(), u"Text2"_s)->echoMode(), QLineEdit::Password);
    // "Aceptar" without "Modificar": what was loaded, empty columns left without a value.
    boton(w.get(), u"Command2"_s)->click();
    EXPECT_EQ(cuenta(u"1001"_s), (QStringList{u"<nulo>"_s, u"<nulo>"_s, u"<nulo>"_s, u"<nulo>"_s}));
    EXPECT_TRUE(w->isVisible());

    boton(w.get(), u"Command1"_s)->click();
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isEnabled());
    EXPECT_EQ(w->focusWidget(), caja(w.get(), u"Text1"_s));
    QTest::keyClicks(caja(w.get(), u"Text1"_s), u" usuario "_s);
    QTest::keyClick(caja(w.get(), u"Text1"_s), Qt::Key_Return);
    // These keys go to whichever box has the focus, so they land in Text2 only if Enter moved on
    // from Text1.
    QTest::keyClicks(w->focusWidget(), u"0123456789abcdef"_s);
    // Sixteen typed characters must show as sixteen masks. The mask character depends on the
    // platform's style, so it is asked of the style and not written here.
    EXPECT_EQ(caja(w.get(), u"Text2"_s)->displayText(),
              QString(16, QChar(caja(w.get(), u"Text2"_s)
                                    ->style()
                                    ->styleHint(QStyle::SH_LineEdit_PasswordCharacter))));
    caja(w.get(), u"Text4"_s)->setText(u"A7"_s);
    boton(w.get(), u"Command2"_s)->click();
    // The blanks around the user name are stored, and Text3, which nobody filled, leaves its
    // column null rather than empty.
    EXPECT_EQ(cuenta(u"1001"_s),
              (QStringList{u" usuario "_s, u"0123456789abcdef"_s, u"<nulo>"_s, u"A7"_s}));
    // Still open and editable; nothing typed since: "Salir" asks nothing.
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isEnabled());
    boton(w.get(), u"Command3"_s)->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(cuenta(u"1002"_s), (QStringList{u"otro"_s, u"k2"_s, u"<nulo>"_s, u"<nulo>"_s}));
}

TEST_F(CuentaTopigeon, ALicenceNoMemberHasWritesNothingAndTypingIsNotLostUnasked) {
    auto w = abrir(u"9999"_s);
    EXPECT_FALSE(boton(w.get(), u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(w.get(), u"Command2"_s)->isEnabled());
    // A click on a disabled button does nothing in Qt, so both rows must read as SetUp left them.
    boton(w.get(), u"Command2"_s)->click();
    EXPECT_EQ(cuenta(u"1001"_s), (QStringList{u"<nulo>"_s, u"<nulo>"_s, u"<nulo>"_s, u"<nulo>"_s}));
    EXPECT_EQ(cuenta(u"1002"_s), (QStringList{u"otro"_s, u"k2"_s, u"<nulo>"_s, u"<nulo>"_s}));

    auto m = abrir(u"1002"_s);
    EXPECT_EQ(caja(m.get(), u"Text1"_s)->text(), u"otro"_s);
    boton(m.get(), u"Command1"_s)->click();
    QTest::keyClicks(caja(m.get(), u"Text1"_s), u"x"_s);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
    boton(m.get(), u"Command3"_s)->click();
    EXPECT_TRUE(m->isVisible());
}

} // namespace
