/*
 * Drives the territorial team window through its buttons, its Ctrl+digit keys and its entry frame,
 * and checks what reaches the table eterritorial. Rows a test needs are seeded before abrir(),
 * because the window fills its list on opening. Results are then compared from three sides: the
 * table through tabla(), the list widget and the enabled buttons. Messages and child windows are
 * queued before the key or click that brings them up, and TearDown() reports those that never
 * came, so a queued expectation can be the whole check of a step.
 */
#include "championships/regionales/Epterrit.h"

#include "championships/regionales/EquipoTerritorial.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using testenv::findControl;

namespace {

// The season's members 1001 (club 0001, NORTE) and 1002 (0002, SUR), and
// 3001, whose club 0099 is not in the club table.
class EpterritTest : public testenv::ProgramTest {
protected:
    // The services point at the fixture's doubles before abrir() builds a window on the same
    // state, so its messages, child windows and status text land where the tests look for them.
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        pal().execute(u"insert into socios (slicencia, sclub, snombre) "
                      u"values ('3001', '0099', 'Sin Club')"_s);
    }
    // A message or window that was expected but never shown is caught here. The second notice on
    // Escape while modifying has no other check.
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    // Writes past the window. 'Viejo' and 'X' differ from what the window looks up for a member,
    // so a row it has rewritten can be told from one it left alone.
    void fila(const QString& licencia, const QString& socio = u"Viejo"_s) {
        pal().execute(u"insert into eterritorial (licencia, socio, club) values (?, ?, 'X')"_s,
                      {licencia, socio});
    }
    // Insertion order, not the list's order: value(1) is the second row stored, wherever the list
    // shows it.
    QStringList tabla() {
        QStringList r;
        db::Reader rd =
            pal().read(u"select licencia, socio, club from eterritorial order by rowid"_s);
        while (rd.next()) {
            r << rd.text(0) + u'|' + rd.text(1) + u'|' + rd.text(2);
        }
        return r;
    }
    // Waits until the window is active, because focus and shortcuts depend on it. The check is an
    // EXPECT, since ASSERT needs a function returning void.
    std::unique_ptr<Epterrit> abrir() {
        auto w = std::make_unique<Epterrit>(state());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    static QStringList habilitados(Epterrit& w) {
        QStringList r;
        for (int n = 1; n <= 6; ++n) {
            if (w.boton(n)->isEnabled()) {
                r << w.boton(n)->objectName();
            }
        }
        return r;
    }
    static QLineEdit* caja(Epterrit& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    // isVisible() is also false while the window itself is hidden, so the answer means something
    // only after abrir().
    static bool marco(Epterrit& w) { return findControl<QWidget>(&w, u"Frame2"_s)->isVisible(); }
    static void ctrl(Epterrit& w, int n) {
        // The digit keys have consecutive codes, so n = 3 gives Key_3; n must stay within 0 to 9.
        QTest::keyClick(w.lista(), static_cast<Qt::Key>(Qt::Key_0 + n), Qt::ControlModifier);
    }
    // Types a licence into the open frame and presses Enter.
    static void teclear(Epterrit& w, const QString& licencia) {
        // keyClicks adds to the text already in the box, so callers start from an empty one.
        QTest::keyClicks(caja(w, u"Text1"_s), licencia);
        QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Return);
    }
    void buscaC(const QString& texto) {
        // Has to be queued before the search starts. The handler runs later, when the window
        // opens, and therefore holds its own copy of texto.
        windows().expectWindow(QString(core::ventanas::BuscaC), [texto](QWidget* d) {
            findControl<QLineEdit>(d, u"Text1"_s)->setText(texto);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
    }
};

TEST_F(EpterritTest, EnterStoresTheMemberWithHisNameAndClubShortName) {
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), u"Equipo para el Campto Territorial"_s);
    EXPECT_EQ(status().text(), u"Mantenimiento de Club Para los Campeonatos Regionales"_s);
    EXPECT_EQ(habilitados(*w), (QStringList{u"b2"_s, u"b6"_s}));
    w->boton(2)->trigger();
    EXPECT_TRUE(marco(*w));
    EXPECT_EQ(caja(*w, u"Text1"_s)->maxLength(), 10);
    teclear(*w, u"1001"_s);
    // Only the licence was typed; the name and the club's short name are looked up from it.
    EXPECT_EQ(tabla(), QStringList{u"1001|Ana Uno|NORTE"_s});
    EXPECT_FALSE(marco(*w));
    // One row is enough to turn on b3, b4 and b5; b1 stays out with the frame closed.
    EXPECT_EQ(habilitados(*w), (QStringList{u"b2"_s, u"b3"_s, u"b4"_s, u"b5"_s, u"b6"_s}));
    // A member whose club is not in the club table: an empty club.
    w->boton(2)->trigger();
    teclear(*w, u"3001"_s);
    EXPECT_EQ(tabla().value(1), u"3001|Sin Club|"_s);
    EXPECT_EQ(w->lista()->rowTexts().size(), 2);
    // An empty box stores nothing and "1 Aceptar" closes the frame.
    w->boton(2)->trigger();
    ctrl(*w, 1);
    EXPECT_FALSE(marco(*w));
    // "1 Aceptar" with a member's licence stores it and closes the frame.
    ctrl(*w, 2);
    // No Enter here, so the store can only come from Ctrl+1.
    QTest::keyClicks(caja(*w, u"Text1"_s), u"1002"_s);
    ctrl(*w, 1);
    EXPECT_FALSE(marco(*w));
    EXPECT_EQ(tabla().value(2), u"1002|Benito Dos|SUR"_s);
    EXPECT_EQ(tabla().size(), 3);
    w->close();
    w.reset();
    EXPECT_EQ(status().text(), u"Mantenimiento de Concursos"_s);
}

TEST_F(EpterritTest, ARefusedLicenceSaysWhyAndStoresNothing) {
    fila(u"1001"_s);
    fila(u"8888"_s);
    // 1001 is a member already in the table, 7777 is neither, and 8888 has a row but no member.
    // The two notices for 8888 show that the duplicate check comes first and does not end the
    // checking.
    const struct {
        const char16_t* licencia;
        QStringList avisos;
    } casos[] = {
        {u"1001", {u"Socio Existente "_s}},
        {u"7777", {u"No Existe el Socio"_s}},
        {u"8888", {u"Socio Existente "_s, u"No Existe el Socio"_s}},
    };
    auto w = abrir();
    for (const auto& c : casos) {
        for (const QString& a : c.avisos) {
            dialogs().expectMessage(a).title(u"Aviso"_s);
        }
        ctrl(*w, 2);
        teclear(*w, QString::fromUtf16(c.licencia));
        EXPECT_TRUE(marco(*w)) << QString::fromUtf16(c.licencia).toStdString();
        EXPECT_EQ(tabla().size(), 2);
        // Escape while adding drops the refused licence without a further notice; while modifying,
        // the licence is checked once more.
        QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Escape);
        EXPECT_FALSE(marco(*w));
    }
}

TEST_F(EpterritTest, ModifyingRewritesTheRowAndRefusesAnotherRowsLicence) {
    fila(u"100"_s);
    fila(u"1001"_s);
    fila(u"9"_s);
    fila(u"1002"_s, u"Benito Dos"_s);
    fila(u"10"_s);
    auto w = abrir();
    // By the licence's number; the team windows of 2014 read them by text.
    QStringList orden;
    for (const QStringList& f : w->lista()->rowTexts()) {
        orden << f[0];
    }
    // By text the order would be 10, 100, 1001, 1002, 9.
    EXPECT_EQ(orden, (QStringList{u"9"_s, u"10"_s, u"100"_s, u"1001"_s, u"1002"_s}));

    // Index 3 in the list is 1001 (after 9, 10 and 100), while tabla() has the same row at index
    // 1, as the second one inserted.
    w->lista()->selectRow(w->lista()->row(3));
    w->boton(4)->trigger();
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u"1001"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Viejo"_s);
    // The licence is unchanged and the row may keep it, so the duplicate check has to leave out
    // the row being modified. Name and club are still looked up anew, turning Viejo and X into Ana
    // Uno and NORTE.
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Return);
    EXPECT_EQ(tabla().value(1), u"1001|Ana Uno|NORTE"_s);
    EXPECT_EQ(w->lista()->selectedRow(), w->lista()->row(3));

    // Changing it into a licence another row holds is refused, and again
    // when Escape closes the frame.
    dialogs().expectMessage(u"Socio Existente "_s);
    dialogs().expectMessage(u"Socio Existente "_s);
    w->boton(4)->trigger();
    caja(*w, u"Text1"_s)->setText(u"1002"_s);
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Return);
    EXPECT_EQ(tabla().value(1), u"1001|Ana Uno|NORTE"_s);
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Escape);

    // Deleting asks, No by default, and selects the row in its place.
    dialogs().expectMessage(u"Deseas Borrar el Socio "_s, ui::Answer::Yes).title(u"Aviso"_s);
    ctrl(*w, 3);
    EXPECT_EQ(tabla().size(), 4);
    EXPECT_FALSE(tabla().contains(u"1001|Ana Uno|NORTE"_s));
    // 1001 was at index 3 of five; once it goes, 1002 moves up from index 4 into that place and
    // takes the selection.
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"1002"_s);
}

TEST_F(EpterritTest, AModificationWhoseRowIsGoneSaysSoAndListsTheTableAsItIs) {
    fila(u"1001"_s);
    fila(u"1002"_s, u"Benito Dos"_s);
    auto w = abrir();
    w->lista()->selectRow(w->lista()->row(0));
    w->boton(4)->trigger();
    // Another copy of the program deletes the row meanwhile.
    pal().execute(u"delete from eterritorial where licencia = '1001'"_s);
    // The list still shows 1001, so the loss is noticed only on storing. The window must not
    // insert the row again: it tells the user, reloads the list and closes the frame.
    dialogs().expectMessage(u"El registro se ha eliminado."_s).title(u"Aviso"_s);
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Return);
    EXPECT_EQ(tabla(), QStringList{u"1002|Benito Dos|X"_s});
    EXPECT_EQ(w->lista()->rowCount(), 1);
    EXPECT_FALSE(marco(*w));
}

TEST_F(EpterritTest, APastSeasonOnlyBrowsesAndSearches) {
    fila(u"9"_s);
    fila(u"10"_s);
    state().AnoActual = u"27"_s;
    auto w = abrir();
    EXPECT_EQ(habilitados(*w), (QStringList{u"b5"_s, u"b6"_s}));
    // With 10 selected, modifying and deleting would have a row to act on, so the keys stay idle
    // because of the season and not for lack of a selection.
    w->lista()->selectRow(w->lista()->row(1));
    for (int n = 1; n <= 4; ++n) {
        ctrl(*w, n); // no frame, no question
        EXPECT_FALSE(marco(*w));
    }
    EXPECT_EQ(tabla().size(), 2);

    dialogs().expectMessage(u"Club no Encontrada"_s);
    buscaC(u"5555"_s);
    ctrl(*w, 5);
    // A search without a match leaves the selection on 10; the next one, for 9, moves it.
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"10"_s);
    buscaC(u"9"_s);
    w->boton(5)->trigger();
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"9"_s);
    EXPECT_EQ(habilitados(*w), (QStringList{u"b5"_s, u"b6"_s}));
}

TEST_F(EpterritTest, AStoreThatFailsIsShownAndTheWindowGoesOn) {
    auto w = abrir();
    // Dropped after opening, so that the first load succeeds and the store is what fails.
    pal().execute(u"drop table eterritorial"_s);
    QStringList problemas;
    dialogs().setFailureHook([&](const QString& p) { problemas << p; });
    w->boton(2)->trigger();
    teclear(*w, u"1001"_s);
    ASSERT_EQ(dialogs().shownTexts().size(), 1);
    EXPECT_TRUE(marco(*w));
    // The entry stays open after the failure, and Escape must still close it with the table gone.
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Escape);
    EXPECT_FALSE(marco(*w));
    EXPECT_TRUE(w->boton(6)->isEnabled());
}

} // namespace
