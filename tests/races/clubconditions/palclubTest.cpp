/*
 * Drives the window that keeps a race's club rows, mostly by key presses, and checks what reaches
 * the palclub table and the totals written to concurso on closing. The PalClub fixture seeds race
 * 7 with one stored row and hands the window the shared state, so the season, extra rows and
 * selected race must be in place before abrir() runs. Dialogs and search windows are queued ahead
 * of the action that raises them, and TearDown checks that none is left over. The text rules for
 * times and minimum counts are checked without a window.
 */
#include "races/clubconditions/palclub.h"
#include "platform/db/FileErrors.h"
#include "platform/ui/ListView.h"
#include "races/clubconditions/PalclubDatos.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using condicionesclub::palclub;
using testenv::findControl;

namespace {

TEST(HorasPalclub, ColonRuleAndItsRefusals) {
    struct Caso {
        const char16_t* tecleado;
        // When set, a time of zero is refused: 00:00 passes with false and fails with true.
        bool reloj;
        // Holds no value when the text is refused, otherwise the time with its colon.
        std::optional<QString> guardado;
    } casos[] = {
        {u"0930", false, u"09:30"_s},    {u"12:30", false, u"12:30"_s},
        {u"1230", true, u"12:30"_s},     {u"123", false, std::nullopt},
        {u"12", false, std::nullopt},    {u"", true, std::nullopt},
        {u"12:75", false, std::nullopt}, {u"00:00", true, std::nullopt},
        {u"00:00", false, u"00:00"_s},   {u"99:59", true, u"99:59"_s},
    };
    // Hours may pass 24, since 99:59 is accepted, but minutes are bounded, as 12:75 fails. Four
    // digits gain the colon, so 0930 gives 09:30, while two or three digits are refused rather
    // than padded.
    for (const auto& c : casos) {
        EXPECT_EQ(condicionesclub::horaPalclub(QString::fromUtf16(c.tecleado), c.reloj), c.guardado)
            << QString::fromUtf16(c.tecleado).toStdString();
    }
    // An empty box and a zero both become 1, while 12 stays as typed.
    EXPECT_EQ(condicionesclub::minimoUno(u""_s), u"1"_s);
    EXPECT_EQ(condicionesclub::minimoUno(u"0"_s), u"1"_s);
    EXPECT_EQ(condicionesclub::minimoUno(u"12"_s), u"12"_s);
}

class PalClub : public testenv::ProgramTest {
protected:
    // The season is opened first because pal() is the database held in the state. The services go
    // in before any window is built on that same state.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        pal().execute(u"insert into concurso (cocodigo) values ('7')"_s);
        pal().execute(u"insert into club (ccodigo, cnombre) values ('0001', 'UNO'), "
                      u"('0002', 'DOS'), ('0003', 'TRES')"_s);
        // The values go by column position: 10 pigeons come before 2 members, whereas the window's
        // boxes and totales() put members first.
        pal().execute(u"insert into palclub values ('7', '0001', 10, 2, '10:00', '48:00')"_s);
        // Selects the race whose rows the window lists, so it has to be set before abrir().
        state().ClaveSeleccionada = u"7"_s;
    }
    // The window is destroyed before the checks, so a dialog raised as late as its destruction is
    // still covered by them.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    // The window is made active because QApplication::focusWidget() gives nothing without an
    // active window, and the key helpers send their keys there.
    palclub& abrir() {
        w_ = std::make_unique<palclub>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    // Needs a window from abrir(), since w_ is empty until then.
    QLineEdit* caja(int n) { return w_->caja(n); }
    // Pending events are run so that the focus change has taken effect before the next key is
    // sent.
    void foco(int n) {
        caja(n)->setFocus();
        QCoreApplication::processEvents();
    }
    void teclear(int n, const QString& t) {
        foco(n);
        caja(n)->setText(t);
    }
    // Reads the first concurso row without a filter, which is enough because SetUp inserts a
    // single race. The order is members, pigeons, clubs.
    QVariantList totales() {
        auto rs = pal().openRecordset(u"select * from concurso"_s);
        return {rs.value(u"consocios"_s), rs.value(u"copalomas"_s), rs.value(u"coclubreales"_s)};
    }
    // Owned here, so a test can still ask whether the window is visible after closing it.
    std::unique_ptr<palclub> w_;
};

TEST_F(PalClub, DeletionSearchAndTheTotalsOnClosing) {
    pal().execute(u"insert into palclub values ('7', '0002', 5, 1, '10:00', '48:00')"_s);
    // This pigeon of club 0001 is what blocks the deletion of its row; club 0002 has none and can
    // go after a Yes.
    pal().execute(u"insert into coldeta (codigo, club, anilla) values ('7', '0001', 'x')"_s);
    abrir();
    w_->lista()->selectRow(w_->lista()->row(0));
    dialogs().expectMessage(u"El Club tiene Socios Grabados"_s);
    w_->ejecutar(3, false);
    w_->lista()->selectRow(w_->lista()->row(1));
    dialogs().expectMessage(u"Deseas Borrar el Club "_s, ui::Answer::Yes);
    w_->ejecutar(3, false);
    EXPECT_EQ(w_->lista()->rowCount(), 1);
    // Takes the place of the user in the search window: it accepts and leaves a code in the state.
    // No row has club 0009, so the search ends in the message queued next.
    windows().expectWindow(QString(core::ventanas::BuscaC), [this](QWidget*) {
        state().BusquedaAceptada = true;
        state().TextoBuscado = u"0009"_s;
    });
    dialogs().expectMessage(u"Club no Encontrada"_s);
    w_->ejecutar(5, false);
    // Ctrl+6 closes the window, which stores the totals. Only the row of club 0001 is left, hence
    // 2 members, 10 pigeons and 1 club.
    QTest::keyClick(w_->lista(), Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(totales(), (QVariantList{2, 10, 1}));
}

TEST_F(PalClub, APastSeasonOnlyListsSearchesAndCloses) {
    // The data belongs to season 26, so working in year 25 makes it a past season, to be set
    // before the window is built.
    state().AnoTrabajo = u"25"_s;
    // A value the rows cannot add up to: they sum to 10 pigeons, so finding 99 after closing shows
    // that the totals were not rewritten.
    pal().execute(u"update concurso set copalomas = 99"_s);
    abrir();
    EXPECT_FALSE(findControl<QAction>(w_.get(), u"b2"_s)->isEnabled());
    // The shortcuts are tried as well as the disabled action, since a key could reach the command
    // by another path. Neither may open the entry panel.
    QTest::keyClick(w_->lista(), Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(w_->lista(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_FALSE(findControl<QWidget>(w_.get(), u"Frame2"_s)->isVisible());
    w_->close();
    EXPECT_EQ(totales()[1], QVariant(99));
}

} // namespace

namespace {
// Typed into the focused control, as the user types.
void teclas(const QString& t) {
    QTest::keyClicks(QApplication::focusWidget(), t);
}
// Events are run after the key because Enter, Tab and Esc move the focus, and the next key goes to
// whichever control holds it.
void tecla(int k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
    QCoreApplication::processEvents();
}

TEST_F(PalClub, AddingSeveralClubsInARowByKeyboard) {
    abrir();
    // Ctrl+2 opens the entry panel with the focus in the code box. Enter then goes through boxes
    // 1, 3, 4, 5 and 6, and from the last one stores the row and returns to box 1 for another
    // club.
    tecla(Qt::Key_2, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), caja(1));
    for (const QString& club : {u"0002"_s, u"0003"_s}) {
        // The second club ends with the time 12, too short to be accepted, which makes the window
        // put 48:00 in its place.
        const bool mala = club == u"0003";
        teclas(club);
        for (const QString& t : {u"4"_s, u"9"_s, u"1000"_s, mala ? u"12"_s : u"4800"_s}) {
            tecla(Qt::Key_Return);
            teclas(t);
        }
        if (mala) {
            // The replacement shows, the focus stays and nothing is stored yet.
            dialogs().expectMessage(u"Tiempo Reloj Hora incorrecto"_s).title(u"Aviso"_s);
            tecla(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), caja(6));
            EXPECT_EQ(caja(6)->text(), u"48:00"_s);
            EXPECT_EQ(w_->lista()->rowCount(), 2);
        }
        // For the refused time this is a second Enter, which accepts the replacement. The emptied
        // members box shows that the panel is ready for the next club.
        tecla(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), caja(1)) << club.toStdString();
        EXPECT_EQ(caja(3)->text(), QString());
    }
    ASSERT_EQ(w_->lista()->rowCount(), 3);
    EXPECT_EQ(w_->lista()->row(2)->text(5), u"48:00"_s);
    // Nothing is typed at this point, so Esc leaves the panel without a question. The totals then
    // add the seeded row to both new ones: 2+4+4 members, 10+9+9 pigeons and 3 clubs.
    tecla(Qt::Key_Escape);
    QTest::keyClick(w_->lista(), Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(totales(), (QVariantList{10, 28, 3}));
}

// A club's row typed and not yet stored is not dropped without a question:
// Esc in any box, "Aceptar" (Esc in the code box) and the close box ask, and
// the answer by Enter keeps the row.
TEST_F(PalClub, LeavingATypedRowAsksFirst) {
    abrir();
    tecla(Qt::Key_2, Qt::ControlModifier);
    teclas(u"0002"_s);
    tecla(Qt::Key_Return);
    teclas(u"4"_s);
    auto* frame = findControl<QWidget>(w_.get(), u"Frame2"_s);
    const QString pregunta = u"¿Desea salir sin guardar los cambios?"_s;
    // The answer is given by pressing Enter, so it takes the default button, which has to be No
    // for the row to survive.
    dialogs().expectMessage(pregunta).byEnter();
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(w_->isVisible());
    dialogs().expectMessage(pregunta).byEnter();
    w_->close(); // the close box
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(caja(3)->text(), u"4"_s);
    EXPECT_EQ(dialogs().records().back().defaultAnswer, ui::Answer::No);
    // Esc is tried again from the code box because there it stands for "Aceptar", a different way
    // out from the other boxes.
    foco(1);
    dialogs().expectMessage(pregunta).byEnter();
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(caja(1)->text(), u"0002"_s);
    // Sí gives the row up; with nothing typed, leaving asks nothing.
    dialogs().expectMessage(pregunta, ui::Answer::Yes);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(frame->isVisible());
    // No dialog is queued here: once the row has been given up, closing must not ask again.
    w_->close();
    EXPECT_FALSE(w_->isVisible());
    EXPECT_EQ(pal().openRecordset(u"select count(*) as n from palclub"_s).number(u"n"_s), 1);
}

TEST_F(PalClub, ModifyingARowByKeyboardAndOntoAnotherClubsRow) {
    pal().execute(u"insert into palclub values ('7', '0003', 5, 1, '10:00', '48:00')"_s);
    abrir();
    w_->lista()->selectRow(w_->lista()->row(0));
    w_->lista()->setFocus();
    // Ctrl+4 loads the selected row into the boxes with its code selected, so typing replaces it.
    tecla(Qt::Key_4, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), caja(1));
    EXPECT_EQ(caja(3)->text(), u"2"_s);
    teclas(u"0002"_s); // over the selected code
    for (const QString& t : {u"6"_s, u"30"_s, u"0900"_s, u"2400"_s}) {
        tecla(Qt::Key_Return);
        // Selects the old value first; without this the new digits would be added to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        teclas(t);
    }
    // When modifying, the last Enter stores the row and closes the panel instead of waiting for
    // another club.
    tecla(Qt::Key_Return);
    EXPECT_FALSE(findControl<QWidget>(w_.get(), u"Frame2"_s)->isVisible());
    EXPECT_EQ(w_->lista()->selectedRow(), w_->lista()->row(0));
    auto rs = pal().openRecordset(u"select * from palclub where pcclub = '0002'"_s);
    ASSERT_FALSE(rs.eof());
    // The four columns joined: 6 members, 30 pigeons, 09:00 and 24:00.
    EXPECT_EQ(rs.text(u"pcnsocio"_s) + rs.text(u"pcpaloma"_s) + rs.text(u"pctice"_s) +
                  rs.text(u"pcrema"_s),
              u"63009:0024:00"_s);
    // Onto the club of another row of the race: refused, the focus back in the code box.
    w_->ejecutar(4, false);
    teclas(u"0003"_s);
    dialogs().expectMessage(u"Club Existente "_s).title(u"Aviso"_s);
    // Leaving the code box is what triggers the duplicate check, before the other boxes are
    // reached.
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), caja(1));
    // Its own club passes.
    QTest::keyClick(caja(1), Qt::Key_A, Qt::ControlModifier);
    teclas(u"0002"_s);
    // Five Tabs for the five boxes: the fifth leaves the last one and stores the row, as Enter
    // does.
    for (int i = 0; i < 5; ++i) {
        tecla(Qt::Key_Tab);
    }
    EXPECT_FALSE(findControl<QWidget>(w_.get(), u"Frame2"_s)->isVisible());
    // Still two rows: modifying replaced a row and added none.
    EXPECT_EQ(pal().openRecordset(u"select count(*) as n from palclub"_s).number(u"n"_s), 2);
}

} // namespace

namespace {

// Another copy of the program holds the season busy: the row typed stays in
// the boxes, the message names the file, and nothing is stored until the
// file is free; closing says it once and closes.
TEST_F(PalClub, ABusySeasonKeepsTheRowTypedAndClosingStillCloses) {
    const QString temporada = datos() + u"Pal26.mdb"_s;
    // Taken before the file is held, to compare after the window has closed.
    const QVariantList antes = totales();
    abrir();
    tecla(Qt::Key_2, Qt::ControlModifier);
    teclas(u"0002"_s);
    for (const QString& t : {u"4"_s, u"9"_s, u"1000"_s, u"4800"_s}) {
        tecla(Qt::Key_Return);
        teclas(t);
    }
    {
        // The file is held until the end of this block, and the count after it needs the file free
        // again.
        testenv::ArchivoOcupado otra(temporada);
        dialogs().expectMessage(db::lockedText(temporada, u"palclub"_s, true)).title(u"Aviso"_s);
        tecla(Qt::Key_Return);
        EXPECT_TRUE(w_->isVisible());
        // After a failed store the focus goes back to the code box with the boxes still filled, so
        // the user can try again.
        EXPECT_EQ(QApplication::focusWidget(), caja(1));
        EXPECT_EQ(caja(1)->text(), u"0002"_s);
        EXPECT_EQ(caja(4)->text(), u"9"_s);
        EXPECT_EQ(caja(6)->text(), u"48:00"_s);
        EXPECT_EQ(w_->lista()->rowCount(), 1);
    }
    EXPECT_EQ(pal().openRecordset(u"select count(*) as n from palclub"_s).number(u"n"_s), 1);
    {
        testenv::ArchivoOcupado otra(temporada);
        // Two messages in this order: the typed row is still pending, so leaving asks first, and
        // after the Yes the totals cannot be written to concurso.
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
        dialogs().expectMessage(db::lockedText(temporada, u"concurso"_s, true)).title(u"Aviso"_s);
        QTest::keyClick(w_->lista(), Qt::Key_6, Qt::ControlModifier);
        EXPECT_FALSE(w_->isVisible());
    }
    EXPECT_EQ(totales(), antes);
}

// The window cannot be built on a season it cannot read: it says so and
// is never shown half filled.
TEST_F(PalClub, ASeasonThatCannotBeReadLeavesTheWindowUnopened) {
    const QString temporada = datos() + u"Pal26.mdb"_s;
    testenv::ArchivoOcupado otra(temporada, true);
    // Built through the window service instead of abrir(), so that the check covers what a caller
    // gets: the message with its reason and a null pointer in place of a window.
    windows().setMaker([this](const QString&, QWidget* parent) -> QWidget* {
        return new palclub(state(), parent);
    });
    dialogs().expectMessage(u"No se puede abrir la ventana palclub: "_s +
                            db::lockedText(temporada, {}, false));
    EXPECT_EQ(windows().create(QString(palclub::Nombre), nullptr), nullptr);
}

} // namespace
