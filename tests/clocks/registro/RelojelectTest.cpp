/*
 * Shows the menu of clock registries and checks its tab order, which of its buttons open a window
 * and that those windows are modal. The expected openings are announced first, then the buttons
 * are clicked and the recorded openings are counted.
 */
#include "clocks/registro/Relojelect.h"
#include "core/NombresVentanas.h"
#include "tests/support/Controls.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class MenuRelojes : public testenv::ProgramTest {
protected:
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
};

TEST_F(MenuRelojes, EachButtonShowsItsRegistryWindowModallyAndSalirComesFirst) {
    registro::Relojelect w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.windowTitle(), u"Mant de Relojes Electrónicos"_s);
    auto boton = [&](const char16_t* n) {
        return findControl<QPushButton>(&w, QString::fromUtf16(n));
    };
    EXPECT_EQ(w.focusWidget(), boton(u"Command3"));
    QStringList orden;
    // The focus chain is a ring that also holds widgets other than buttons, so those are passed
    // over. With fewer than seven buttons the walk would come round and repeat names, which the
    // comparison below would show.
    for (QWidget* f = boton(u"Command3"); orden.size() < 7; f = f->nextInFocusChain()) {
        if (qobject_cast<QPushButton*>(f)) {
            orden << f->objectName();
        }
    }
    EXPECT_EQ(orden, (QStringList{u"Command3"_s, u"Command1"_s, u"Command2"_s, u"Command4"_s,
                                  u"Command5"_s, u"Command6"_s, u"Command7"_s}));
    EXPECT_FALSE(boton(u"Command5")->isEnabled()); // "&Bricon"
    const std::pair<const char16_t*, QLatin1String> botones[] = {
        {u"Command1", core::ventanas::RTipe},
        {u"Command2", core::ventanas::RBenci},
        {u"Command4", core::ventanas::RMega},
        {u"Command7", core::ventanas::rderoru},
    };
    for (const auto& [b, ventana] : botones) {
        windows().expectWindow(QString(ventana));
        boton(b)->click();
    }
    boton(u"Command6")->click(); // "TipesCom": nothing opens
    // Four buttons open a window each; Command6 must not add a fifth opening.
    ASSERT_EQ(windows().openings().size(), 4);
    for (const auto& o : windows().openings()) {
        EXPECT_TRUE(o.modal);
    }
    boton(u"Command3")->click();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
