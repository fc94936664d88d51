#include "platform/ui/FormBehaviour.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/StatusText.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// A small record window: three boxes, a combo between the second and the
// third, a list, and a toolbar with numbered actions.
class Window : public QWidget {
public:
    Window() {
        setObjectName(u"Prueba"_s);
        auto* layout = new QVBoxLayout(this);
        auto* bar = new QToolBar(this);
        consultar = bar->addAction(u"1 Consultar"_s);
        consultar->setObjectName(u"Consultar"_s);
        alta = bar->addAction(u"2 Alta"_s);
        alta->setObjectName(u"Alta"_s);
        layout->addWidget(bar);
        for (const auto* name : {u"Text1", u"Text2"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString::fromUtf16(name));
            layout->addWidget(box);
        }
        auto* combo = new QComboBox(this);
        combo->setObjectName(u"Combo1"_s);
        combo->addItems({u"Adulto"_s, u"Juvenil"_s});
        layout->addWidget(combo);
        auto* masked = new ui::MaskedEdit(u"##/##/####"_s, this);
        masked->setObjectName(u"Text3"_s);
        layout->addWidget(masked);
        auto* list = new QTreeWidget(this);
        list->setObjectName(u"ListView1"_s);
        layout->addWidget(list);
        behaviour = ui::FormBehaviour::install(this);
        behaviour->setDigitAction(1, consultar);
        behaviour->setDigitAction(2, alta);
        connect(consultar, &QAction::triggered, this, [this] { ++consultas; });
        connect(alta, &QAction::triggered, this, [this] { ++altas; });
    }

    ui::FormBehaviour* behaviour;
    QAction* consultar;
    QAction* alta;
    int consultas = 0;
    int altas = 0;
};

class FormBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget* focusAfterEnterIn(const QString& name) {
        auto* field = findControl<QWidget>(&window, name);
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
        return QApplication::focusWidget();
    }

    Window window;
};

TEST_F(FormBehaviourTest, EnterMovesAcrossTheBoxesInTabOrder) {
    EXPECT_EQ(focusAfterEnterIn(u"Text1"_s), findControl<QWidget>(&window, u"Text2"_s));
    EXPECT_EQ(focusAfterEnterIn(u"Text2"_s), findControl<QWidget>(&window, u"Combo1"_s));
    EXPECT_EQ(focusAfterEnterIn(u"Combo1"_s), findControl<QWidget>(&window, u"Text3"_s));
}

TEST_F(FormBehaviourTest, EnterSkipsDisabledBoxesAndLeavesListsAlone) {
    findControl<QWidget>(&window, u"Text2"_s)->setEnabled(false);
    EXPECT_EQ(focusAfterEnterIn(u"Text1"_s), findControl<QWidget>(&window, u"Combo1"_s));
    EXPECT_EQ(focusAfterEnterIn(u"ListView1"_s), findControl<QWidget>(&window, u"ListView1"_s));
}

TEST_F(FormBehaviourTest, ABoxCanKeepEnterForItself) {
    auto* box = findControl<QLineEdit>(&window, u"Text1"_s);
    ui::FormBehaviour::keepEnter(box);
    int returns = 0;
    QObject::connect(box, &QLineEdit::returnPressed, [&] { ++returns; });
    EXPECT_EQ(focusAfterEnterIn(u"Text1"_s), box);
    EXPECT_EQ(returns, 1);
}

TEST_F(FormBehaviourTest, BoxesAddedLaterMoveOnEnterToo) {
    auto* late = new QLineEdit(&window);
    late->setObjectName(u"Text9"_s);
    window.layout()->addWidget(late);
    late->show();
    QWidget::setTabOrder(late, findControl<QWidget>(&window, u"Text1"_s));
    EXPECT_EQ(focusAfterEnterIn(u"Text9"_s), findControl<QWidget>(&window, u"Text1"_s));
}

TEST_F(FormBehaviourTest, TextBoxesSelectTheirWholeTextOnFocus) {
    auto* box = findControl<QLineEdit>(&window, u"Text2"_s);
    box->setText(u"Kordiana"_s);
    box->setCursorPosition(3);
    box->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->selectedText(), u"Kordiana"_s);

    auto* masked = findControl<ui::MaskedEdit>(&window, u"Text3"_s);
    masked->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(masked->selectedText(), u"__/__/____"_s);
    QTest::keyClicks(masked, u"1"_s);
    EXPECT_EQ(masked->text(), u"1_/__/____"_s);
}

TEST_F(FormBehaviourTest, ABoxCanKeepItsTextUnselectedOnFocus) {
    auto* box = findControl<QLineEdit>(&window, u"Text2"_s);
    ui::FormBehaviour::keepCaret(box);
    box->setText(u"Kordiana"_s);
    for (const auto reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        findControl<QWidget>(&window, u"Text1"_s)->setFocus(Qt::OtherFocusReason);
        box->setFocus(reason);
        QCoreApplication::processEvents();
        EXPECT_FALSE(box->hasSelectedText()) << reason;
    }
}

TEST_F(FormBehaviourTest, F1CallsTheLookupOfTheFieldItWasPressedIn) {
    QStringList calls;
    window.behaviour->setLookup(findControl<QWidget>(&window, u"Text1"_s),
                                [&] { calls << u"clubes"_s; });
    window.behaviour->setLookup(findControl<QWidget>(&window, u"Combo1"_s),
                                [&] { calls << u"categorias"_s; });
    for (const auto* name : {u"Text1", u"Text2", u"Combo1"}) {
        auto* field = findControl<QWidget>(&window, QString::fromUtf16(name));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
    }
    EXPECT_EQ(calls, (QStringList{u"clubes"_s, u"categorias"_s}));
}

TEST_F(FormBehaviourTest, CtrlDigitFiresItsToolbarActionOnlyFromTheMainRowAndWhileEnabled) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool altaEnabled;
        int consultas;
        int altas;
    };
    const Case cases[] = {
        {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, true, 1, 0},
        {"Ctrl+2", Qt::Key_2, Qt::ControlModifier, true, 0, 1},
        {"Ctrl+2 while disabled", Qt::Key_2, Qt::ControlModifier, false, 0, 0},
        {"Ctrl+keypad 1", Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, true, 0, 0},
        {"1 alone", Qt::Key_1, Qt::NoModifier, true, 0, 0},
        {"Ctrl+3 has no action", Qt::Key_3, Qt::ControlModifier, true, 0, 0},
    };
    auto* box = findControl<QLineEdit>(&window, u"Text1"_s);
    for (const auto& c : cases) {
        window.consultas = window.altas = 0;
        window.alta->setEnabled(c.altaEnabled);
        box->setFocus();
        QTest::keyClick(box, c.key, c.modifiers);
        EXPECT_EQ(window.consultas, c.consultas) << c.what;
        EXPECT_EQ(window.altas, c.altas) << c.what;
    }
}

TEST_F(FormBehaviourTest, InstallingTwiceKeepsOneBehaviour) {
    EXPECT_EQ(ui::FormBehaviour::install(&window), window.behaviour);
    EXPECT_EQ(ui::FormBehaviour::of(&window), window.behaviour);
    int consultas = window.consultas;
    auto* box = findControl<QLineEdit>(&window, u"Text1"_s);
    QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(window.consultas, consultas + 1);
}

// Each window puts its own text back into the status bar when the user comes
// back to it.
TEST(StatusWhenActive, TheActiveWindowsTextIsShown) {
    ui::StatusText status;
    QWidget first;
    QWidget second;
    ui::showStatusWhenActive(&first, &status, [] { return u"Mantenimiento de Club"_s; });
    ui::showStatusWhenActive(&second, &status, [] { return u"Mantenimiento de Zona"_s; });
    for (auto [window, text] : {std::pair{&first, u"Mantenimiento de Club"_s},
                                std::pair{&second, u"Mantenimiento de Zona"_s},
                                std::pair{&first, u"Mantenimiento de Club"_s}}) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(status.text(), text);
    }
    ui::showStatusWhenActive(&first, nullptr, [] { return u"nada"_s; }); // no panel: nothing
}

} // namespace
