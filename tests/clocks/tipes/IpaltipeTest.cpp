/*
 * Works the import windows by keyboard and clicks, and checks their boxes, buttons and result
 * list. SetUp() prepares clubs, settings and one member file; abrir() shows a window, teclear()
 * enters a club code whose Return starts the club check, and comenzar() gives the button that runs
 * the import into List1. Messages and windows must be announced before the action that raises
 * them, because TearDown() checks that no announced one is left over.
 */
#include "clocks/tipes/Ipaltipe.h"

#include "core/NombresVentanas.h"
#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "tests/clocks/tipes/TraspasoFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// Club 0001 (301 07 12, folder "A:"), club 0003 with an empty folder and
// club 0004 whose folder is elsewhere; member 100 of 0001 with licence 055.
class VentanaIpaltipe : public TraspasoTest {
protected:
    void SetUp() override {
        TraspasoTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        // Clubs 0003 and 0004 get the same 301, 07 and 12 as club 0001, so the one file
        // 03010712.055 suits whichever of them is checked. They differ in their folder.
        club(u"0003"_s, u"Club Tres"_s);
        registro(u"0003"_s, u"301"_s, u"07"_s, u"12"_s, u""_s);
        registro(u"0004"_s, u"301"_s, u"07"_s, u"12"_s, u"c:\\tipes\\"_s);
        socio(u"100"_s, u"0001"_s, u"055"_s);
        socio(u"400"_s, u"0004"_s, u"055"_s);
        text::writeLines(disco() + u"03010712.055"_s,
                         {u"GCC1.00"_s, u"03010712055JUAN"_s, u" 19-004        H"_s});
    }
    void TearDown() override {
        // The window is destroyed before the two checks, so whatever it raises while closing is
        // still counted.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // A second call replaces the window opened before, so references and controls taken from the
    // earlier one are no longer valid. The events are processed here so that a test starts with
    // the window shown.
    template <class W> W& abrir() {
        w_ = std::make_unique<W>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        windows().track(w_.get());
        QCoreApplication::processEvents();
        return static_cast<W&>(*w_);
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    void teclear(const QString& caja, const QString& texto) {
        c(caja)->setFocus();
        QCoreApplication::processEvents();
        // With the old text selected, typing replaces it instead of adding to it; the Return that
        // follows triggers the check of the box.
        c(caja)->selectAll();
        QTest::keyClicks(c(caja), texto);
        QTest::keyClick(c(caja), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QStringList lista() {
        QStringList l;
        for (int i = 0; i < c<QListWidget>(u"List1"_s)->count(); ++i) {
            l.append(c<QListWidget>(u"List1"_s)->item(i)->text());
        }
        return l;
    }
    QPushButton* comenzar() { return c<QPushButton>(u"Command1"_s); }

    // Owns the window under test. The base type QDialog lets one test open several window classes
    // in turn.
    std::unique_ptr<QDialog> w_;
};

// The start button stays hidden until a club with Tipes conditions is entered. Club 0002 has none:
// a message appears, the box is emptied and keeps the focus. Club 0004 passes, and its folder is
// shown in capitals.
TEST_F(VentanaIpaltipe, TheClubCheckShowsTheConditionsAndARunListsItsFiles) {
    abrir<relojes::Ipaltipe>();
    EXPECT_EQ(w_->windowTitle(), u"Importar Palomas del Tipes"_s);
    EXPECT_FALSE(comenzar()->isVisible());
    EXPECT_TRUE(c<QRadioButton>(u"Option2"_s)->isChecked());

    QTest::keyClick(c(u"Text2"_s), Qt::Key_Return); // an empty box: nothing
    dialogs().expectMessage(u"Condiciones Inexistente"_s).title(u"aviso"_s);
    teclear(u"Text2"_s, u"0002"_s);
    EXPECT_TRUE(c(u"Text2"_s)->text().isEmpty());
    EXPECT_TRUE(c(u"Text2"_s)->hasFocus());
    EXPECT_FALSE(comenzar()->isVisible());

    teclear(u"Text2"_s, u"0004"_s);
    EXPECT_TRUE(comenzar()->isVisible());
    EXPECT_EQ(c(u"Text1"_s)->text(), u"C:\\TIPES\\"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"301"_s);
    // "Unidad &A" after the check points the run at the diskette.
    c<QRadioButton>(u"Option1"_s)->click();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"A:"_s);
    comenzar()->click();
    EXPECT_EQ(lista(), QStringList{u"03010712.055  1 Pal."_s});
    EXPECT_FALSE(comenzar()->isVisible()) << "a new run needs a new check";

    // "Unidad &C" with an empty folder shows "A:".
    c<QRadioButton>(u"Option2"_s)->click();
    teclear(u"Text2"_s, u"0003"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"Club Tres"_s);
    EXPECT_TRUE(c(u"Text1"_s)->text().isEmpty());
    // Option2 is already checked, but click() still emits clicked(), and that second click fills
    // the empty folder box.
    c<QRadioButton>(u"Option2"_s)->click();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"A:"_s);
    c(u"Text1"_s)->setText(disco() + u"falta/"_s);
    comenzar()->click();
    // The list is not cleared between runs: the line of the first run stays above the new one.
    EXPECT_EQ(lista(), (QStringList{u"03010712.055  1 Pal."_s, u"0 Ficheros"_s}));
}

TEST_F(VentanaIpaltipe, F1OnTheClubBoxOpensTheClubLookupModally) {
    abrir<relojes::Ipaltipe>();
    windows().expectWindow(QString(core::ventanas::AyuClub1));
    c(u"Text2"_s)->setFocus();
    QTest::keyClick(c(u"Text2"_s), Qt::Key_F1);
    // last() on an empty list is undefined, so the test stops here if no window was opened.
    ASSERT_FALSE(windows().openings().isEmpty());
    EXPECT_TRUE(windows().openings().last().modal);
}

TEST_F(VentanaIpaltipe, TheCopiesTakeTheClubTableAndTheConfiguredFolder) {
    pal().execute(u"alter table config add column confruta text(50)"_s);
    pal().execute(u"update config set confruta = 'A:\\'"_s); // the diskette's folder
    // The recordset is opened again because one opened before the column was added would not carry
    // confruta.
    state().rsConfig = pal().openRecordset(u"select * from config"_s);
    QStringList lineas{u"GCC1.00"_s, u"00000000055JUAN"_s};
    while (lineas.size() < 38) {
        lineas.append(u"x"_s);
    }
    lineas.append(QString(u" 19-7          H"_s).leftJustified(47, u'0') + u'*');
    lineas.append(u"fin"_s);
    text::writeLines(disco() + u"0.055"_s, lineas);

    abrir<relojes::IpalUnik>();
    EXPECT_EQ(w_->windowTitle(), u"Importar Palomas del Deroru"_s);
    // Unlike the Tipes window, this one shows the start button from the beginning and keeps it
    // after a run.
    EXPECT_TRUE(comenzar()->isVisible());
    dialogs().expectMessage(u"Club Inexistente"_s).title(u"aviso"_s);
    teclear(u"Text2"_s, u"0009"_s);
    EXPECT_TRUE(c(u"Text2"_s)->text().isEmpty());
    teclear(u"Text2"_s, u"0001"_s);
    c<QRadioButton>(u"Option2"_s)->click();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"A:\\"_s);
    comenzar()->click(); // no cclub column: the pattern "0.*"
    EXPECT_EQ(lista(), QStringList{u"0.055  1"_s});
    EXPECT_TRUE(comenzar()->isVisible());

    abrir<relojes::Ipalbenc>();
    EXPECT_EQ(w_->windowTitle(), u"Importar Palomas del Benzing"_s);
}

} // namespace
