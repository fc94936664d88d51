#include "platform/ui/QtWindowOpener.h"
#include "platform/ui/ScriptedWindowOpener.h"
#include "tests/support/Controls.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// A record window with a code box and an "Aceptar" button that keeps the code
// in `chosen` and closes the window.
class Record : public QDialog {
public:
    Record(const QString& name, QString& chosen) {
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        auto* code = new QLineEdit(this);
        code->setObjectName(u"Text1"_s);
        auto* ok = new QPushButton(u"Aceptar"_s, this);
        ok->setObjectName(u"Command1"_s);
        layout->addWidget(code);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this, code, &chosen] {
            chosen = code->text();
            close();
        });
    }
};

class WindowOpening : public testenv::ProgramTest {};

TEST_F(WindowOpening, ATestDrivesAModalWindowAndClosesIt) {
    QString chosen;
    QPointer<QWidget> opened;
    windows().expectWindow(u"Club"_s, [&](QWidget* w) {
        opened = w;
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(state().services.windows->isOpen(u"Club"_s));
        findControl<QLineEdit>(w, u"Text1"_s)->setText(u"0042"_s);
        findControl<QPushButton>(w, u"Command1"_s)->click();
    });

    state().services.windows->showModal(new Record(u"Club"_s, chosen));

    EXPECT_EQ(chosen, u"0042"_s);
    EXPECT_TRUE(opened.isNull()); // the opener deleted the closed window
    EXPECT_FALSE(state().services.windows->isOpen(u"Club"_s));
    ASSERT_EQ(windows().openings().size(), 1);
    EXPECT_EQ(windows().openings().first().name, u"Club"_s);
    EXPECT_TRUE(windows().openings().first().modal);
}

TEST_F(WindowOpening, AModalWindowLeftOpenByTheTestIsClosedForTheCaller) {
    QString chosen = u"sin cambio"_s;
    windows().expectWindow(u"Club"_s);
    state().services.windows->showModal(new Record(u"Club"_s, chosen));
    EXPECT_EQ(chosen, u"sin cambio"_s);
    EXPECT_FALSE(state().services.windows->isOpen(u"Club"_s));
}

TEST_F(WindowOpening, AnUnexpectedWindowFailsTheTestAndIsNotLeftOpen) {
    QString chosen;
    QPointer<QWidget> w = new Record(u"Feder1"_s, chosen);
    EXPECT_NONFATAL_FAILURE(state().services.windows->showModal(w),
                            "unexpected modal window Feder1");
    EXPECT_TRUE(w.isNull());
}

TEST_F(WindowOpening, ALookupWritesIntoABoxOfAnOpenWindowOnly) {
    QString chosen;
    auto* opener = state().services.windows;
    windows().expectWindow(u"Palomas"_s, [&](QWidget* palomas) {
        EXPECT_TRUE(opener->setText(u"Palomas"_s, u"Text1"_s, u"0000012345"_s));
        EXPECT_EQ(findControl<QLineEdit>(palomas, u"Text1"_s)->text(), u"0000012345"_s);
        // Names are compared exactly, letter case included.
        EXPECT_FALSE(opener->setText(u"palomas"_s, u"Text1"_s, u"x"_s));
        EXPECT_FALSE(opener->setText(u"Palomas"_s, u"Text99"_s, u"x"_s));
        EXPECT_FALSE(opener->setText(u"Palomas1"_s, u"Text13"_s, u"x"_s));
        findControl<QPushButton>(palomas, u"Command1"_s)->click();
    });
    opener->showModal(new Record(u"Palomas"_s, chosen));
    EXPECT_EQ(chosen, u"0000012345"_s);
    // Closed: writing to it does nothing.
    EXPECT_FALSE(opener->setText(u"Palomas"_s, u"Text1"_s, u"1"_s));
}

TEST_F(WindowOpening, AModelessWindowStaysOpenUntilItCloses) {
    QString chosen;
    windows().expectWindow(u"AcercaDe"_s);
    auto* about = new Record(u"AcercaDe"_s, chosen);
    QPointer<QWidget> guard(about);
    state().services.windows->showModeless(about);
    EXPECT_TRUE(state().services.windows->isOpen(u"AcercaDe"_s));
    EXPECT_FALSE(windows().openings().first().modal);
    about->close();
    EXPECT_FALSE(state().services.windows->isOpen(u"AcercaDe"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(WindowOpening, AnnouncedWindowsThatNeverOpenedAreReported) {
    QStringList problems;
    ui::ScriptedWindowOpener opener([&](const QString& p) { problems << p; });
    opener.expectWindow(u"Club1"_s);
    opener.verifyDrained();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(u"Club1"_s));
}

// The production opener, on the offscreen screen: the window closes itself
// from a timer, as a user would close it.
TEST(QtWindowOpener, AModalWindowBlocksItsCallerUntilItClosesAndIsThenDeleted) {
    ui::QtWindowOpener opener;
    for (const bool dialog : {true, false}) {
        QString chosen;
        QWidget* window = nullptr;
        if (dialog) {
            window = new Record(u"Club"_s, chosen);
        } else {
            window = new QWidget;
            window->setObjectName(u"Club"_s);
        }
        QPointer<QWidget> guard(window);
        bool openWhileShown = false;
        QTimer::singleShot(0, window, [&] {
            openWhileShown = opener.isOpen(u"Club"_s);
            opener.setText(u"Club"_s, u"Text1"_s, u"0007"_s);
            if (dialog) {
                findControl<QPushButton>(window, u"Command1"_s)->click();
            } else {
                window->close();
            }
        });
        opener.showModal(window);
        EXPECT_TRUE(openWhileShown);
        EXPECT_TRUE(guard.isNull());
        EXPECT_FALSE(opener.isOpen(u"Club"_s));
        if (dialog) {
            EXPECT_EQ(chosen, u"0007"_s);
        }
    }
}

} // namespace
