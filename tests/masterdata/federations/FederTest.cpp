/*
 * Drives the federation record window through its named controls, then reads the federaciones
 * table directly, so both the screen and the stored row are checked. The fixture seeds two rows
 * and opens the window in a given mode and key; a test then fills boxes, leaves by a button,
 * action or key, and compares raw columns. Dialogs must be queued before the step that raises
 * them, and TearDown checks that none is left unused.
 */
#include "masterdata/federations/Feder.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class Federacion : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // Row 3 is seeded in small letters so that an untouched row (fed sur) can be told from one
        // the window has saved (FED SUR). Its czona and anillas are there to prove that a save
        // leaves them alone.
        pal().execute(u"insert into federaciones (ccodigo, cnombre, ccalle, ccodpostal, "
                      u"ctelefono, Nif, czona, anillas) values "
                      u"('3', 'fed sur', 'calle uno', '28a01', '91', null, 'Z', 500), "
                      u"('5', 'fed norte', null, null, null, 'x9', null, 0)"_s);
    }
    void TearDown() override { dialogs().verifyDrained(); }
    db::Database& pal() { return state().dbPal; }
    // The record window as the list opens it: its mode and its key.
    std::unique_ptr<federaciones::Feder> abrir(listas::Modo modo, const QString& clave) {
        // Mode and key are applied before the window shows. It is then made active because
        // setFocus() gives real keyboard focus only inside an active window, and the buttons
        // depend on that focus. The caller owns the window, so it is destroyed with the returned
        // pointer.
        auto w = std::make_unique<federaciones::Feder>(state());
        w->abrir(modo, clave);
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Reads one column past the window, keeping three outcomes apart: no row, a null, and a value.
    // An empty string comes back as it is, and since QString() compares equal to it, expecting
    // QString() means "stored, but empty".
    QString campo(const QString& codigo, const QString& columna) {
        auto rs = pal().openRecordset(u"select * from federaciones where ccodigo = ?"_s, {codigo});
        if (rs.eof()) {
            return u"<sin fila>"_s;
        }
        const QVariant v = rs.value(columna);
        return v.isNull() ? u"<null>"_s : v.toString();
    }
    // Static so that lambdas without a capture, like the ways out listed further down, can call
    // it.
    static QLineEdit* caja(QWidget& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    static void aceptar(QWidget& w) {
        caja(w, u"Text2"_s)->setFocus(); // the buttons show from the name box on
        findControl<QPushButton>(&w, u"Command1"_s)->click();
    }
};

TEST_F(Federacion, AddShowsTheNewCodeAndStoresTheRowInCapitals) {
    auto p = abrir(listas::Modo::Alta, u"7"_s);
    auto& w = *p;
    EXPECT_EQ(w.windowTitle(), u"Mantenimiento de Federaciones Año :2026"_s);
    EXPECT_EQ(caja(w, u"Text1"_s)->text(), u"7"_s);
    EXPECT_EQ(caja(w, u"Text2"_s)->text(), QString());
    EXPECT_EQ(findControl<QComboBox>(&w, u"Combo1"_s)->currentText(), u"Peninsular"_s);
    caja(w, u"Text2"_s)->setText(u"fed este"_s);
    caja(w, u"Text5"_s)->setText(u"28b02"_s);
    caja(w, u"Text7"_s)->setText(u"a@b.es"_s);
    aceptar(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(campo(u"7"_s, u"cnombre"_s), u"FED ESTE"_s);
    // The postcode keeps the letter case typed, while name and mail go to capitals.
    EXPECT_EQ(campo(u"7"_s, u"ccodpostal"_s), u"28b02"_s);
    EXPECT_EQ(campo(u"7"_s, u"ccorreo"_s), u"A@B.ES"_s);
    // A box left blank is stored as an empty string, whereas czona and anillas, which the add does
    // not fill, stay null.
    EXPECT_EQ(campo(u"7"_s, u"Nif"_s), QString());
    EXPECT_EQ(campo(u"7"_s, u"czona"_s), u"<null>"_s);
    EXPECT_EQ(campo(u"7"_s, u"anillas"_s), u"<null>"_s);
}

TEST_F(Federacion, ModifyAndConsultShowTheRowInCapitalsWithTheCodeLocked) {
    struct Caso {
        listas::Modo modo;
        Qt::FocusPolicy foco; // consult mode keeps the code box in the Tab order
    };
    // Consulting must come first: the modify round saves row 3 as FED SUR with telephone 912, and
    // the consult round expects to find fed sur and 91 still stored.
    for (const Caso c : {Caso{listas::Modo::Consulta, Qt::StrongFocus},
                         Caso{listas::Modo::Modificar, Qt::ClickFocus}}) {
        const bool consulta = c.modo == listas::Modo::Consulta;
        auto p = abrir(c.modo, u"3"_s);
        auto& w = *p;
        EXPECT_EQ(caja(w, u"Text1"_s)->text(), u"3"_s);
        EXPECT_EQ(caja(w, u"Text2"_s)->text(), u"FED SUR"_s);
        EXPECT_EQ(caja(w, u"Text3"_s)->text(), u"CALLE UNO"_s);
        EXPECT_EQ(caja(w, u"Text9"_s)->text(), QString()); // Null
        EXPECT_TRUE(caja(w, u"Text1"_s)->isReadOnly());
        EXPECT_EQ(caja(w, u"Text1"_s)->focusPolicy(), c.foco);
        // Consulting locks every box and stores nothing.
        EXPECT_EQ(caja(w, u"Text6"_s)->isReadOnly(), consulta);
        // A locked box looks locked.
        const auto pareceBloqueada = [](const QLineEdit* e) {
            return e->palette().color(QPalette::Base) == e->palette().color(QPalette::Window);
        };
        EXPECT_EQ(pareceBloqueada(caja(w, u"Text6"_s)), consulta);
        EXPECT_TRUE(pareceBloqueada(caja(w, u"Text1"_s)));
        // Real key presses respect the read-only flag: the 2 is added to 91 when modifying and
        // ignored when consulting.
        QTest::keyClicks(caja(w, u"Text6"_s), u"2"_s);
        EXPECT_EQ(caja(w, u"Text6"_s)->text(), consulta ? u"91"_s : u"912"_s);
        // setText() gets past the read-only flag, so in consult mode too the box holds 912 when
        // the accept button is clicked. The stored 91 then proves that the mode itself blocks the
        // write, not just the locked box.
        caja(w, u"Text6"_s)->setText(u"912"_s);
        aceptar(w);
        EXPECT_EQ(w.isVisible(), consulta);
        EXPECT_EQ(campo(u"3"_s, u"cnombre"_s), consulta ? u"fed sur"_s : u"FED SUR"_s);
        EXPECT_EQ(campo(u"3"_s, u"ctelefono"_s), consulta ? u"91"_s : u"912"_s);
        EXPECT_EQ(campo(u"3"_s, u"czona"_s), u"Z"_s);
        EXPECT_EQ(campo(u"3"_s, u"anillas"_s), u"500"_s);
    }
}

// The save has to notice that the row is no longer the one shown. Each case changes or deletes it
// through a second copy while the window is open, and expects a message that tells the two
// situations apart.
TEST_F(Federacion, AChangeByAnotherCopyAfterTheRowWasShownIsNeverOverwritten) {
    const QString cambiado =
        u"Otro usuario ha cambiado o borrado este registro desde que se leyó. No se han "
        u"guardado los cambios."_s;
    const struct {
        const char* otra; // what the other copy does while the window is open
        QString mensaje;
        QString nombre; // the stored name afterwards
    } casos[] = {
        {"update federaciones set cnombre = 'OTRA' where ccodigo = '3'", cambiado, u"OTRA"_s},
        {"delete from federaciones where ccodigo = '3'", u"El registro se ha eliminado."_s,
         u"<sin fila>"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.otra);
        // The previous case left the row renamed or gone, so each one starts from a fresh row 3
        // with no telephone.
        pal().execute(u"delete from federaciones where ccodigo = '3'"_s);
        pal().execute(u"insert into federaciones (ccodigo, cnombre) values ('3', 'fed sur')"_s);
        auto p = abrir(listas::Modo::Modificar, u"3"_s);
        auto& w = *p;
        testenv::otraCopia(pal().path(), c.otra);
        caja(w, u"Text6"_s)->setText(u"912"_s);
        // Queued before the click, because the message is raised while the click is being handled.
        dialogs().expectMessage(c.mensaje).title(u"Aviso"_s).icon(ui::Icon::Critical);
        aceptar(w);
        // The other copy's work stands, and so does the typing.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(caja(w, u"Text6"_s)->text(), u"912"_s);
        EXPECT_EQ(campo(u"3"_s, u"cnombre"_s), c.nombre);
        // The telephone reads <null> after the other copy's update and <sin fila> after its
        // delete; 912 would mean that the save went through.
        EXPECT_NE(campo(u"3"_s, u"ctelefono"_s), u"912"_s);
        // Checked on every round, so a message that never came is reported under its own case and
        // not at TearDown.
        dialogs().verifyDrained();
    }
}

TEST_F(Federacion, EveryOtherWayOutStoresNothing) {
    const std::pair<const char*, std::function<void(QWidget&)>> salidas[] = {
        {"Cancelar", [](QWidget& w) { findControl<QPushButton>(&w, u"Command2"_s)->click(); }},
        {"Salir", [](QWidget& w) { findControl<QPushButton>(&w, u"Command3"_s)->click(); }},
        {"cb", [](QWidget& w) { findControl<QAction>(&w, u"cb"_s)->trigger(); }},
        {"Ctrl+S",
         [](QWidget& w) { QTest::keyClick(caja(w, u"Text2"_s), Qt::Key_S, Qt::ControlModifier); }},
        {"Esc", [](QWidget& w) { QTest::keyClick(caja(w, u"Text3"_s), Qt::Key_Escape); }},
    };
    for (const auto& [nombre, salir] : salidas) {
        auto p = abrir(listas::Modo::Modificar, u"3"_s);
        auto& w = *p;
        caja(w, u"Text2"_s)->setFocus();
        // setText() does not count as user editing in Qt: it emits no textEdited and clears the
        // modified flag. No question is therefore expected here, unlike after the key presses of
        // the next test.
        caja(w, u"Text2"_s)->setText(u"otro nombre"_s);
        salir(w);
        EXPECT_FALSE(w.isVisible()) << nombre;
        EXPECT_EQ(campo(u"3"_s, u"cnombre"_s), u"fed sur"_s) << nombre;
    }
}

TEST_F(Federacion, LeavingWithTypingAsksAndStoresNothing) {
    auto p = abrir(listas::Modo::Modificar, u"3"_s);
    auto& w = *p;
    QTest::keyClicks(caja(w, u"Text3"_s), u"x"_s);
    const auto pregunta = [this](ui::Answer a) {
        dialogs()
            .expectMessage(u"¿Desea salir sin guardar los cambios?"_s, a)
            .buttons(ui::Buttons::YesNo)
            .title(u"Aviso"_s);
    };
    // Answering No keeps the window open with the typing in it, so the same window can go on to
    // the Yes answer through another way out.
    pregunta(ui::Answer::No);
    QTest::keyClick(caja(w, u"Text3"_s), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    pregunta(ui::Answer::Yes);
    findControl<QPushButton>(&w, u"Command3"_s)->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(campo(u"3"_s, u"ccalle"_s), u"calle uno"_s);
}

TEST_F(Federacion, NameBoxShowsTheButtonsOnlyWithACode) {
    // An add opened without a code: reaching the name box, which otherwise brings up the accept
    // button, must leave it hidden, while the exit button stays available.
    auto p = abrir(listas::Modo::Alta, {});
    auto& w = *p;
    caja(w, u"Text2"_s)->setFocus();
    EXPECT_FALSE(findControl<QPushButton>(&w, u"Command1"_s)->isVisible());
    EXPECT_TRUE(findControl<QPushButton>(&w, u"Command3"_s)->isVisible());
    testenv::expectUniqueControlNames(&w);
}

} // namespace
