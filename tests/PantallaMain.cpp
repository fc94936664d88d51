#include "tests/support/TestEnv.h"

#include "platform/ui/Application.h"
#include <QFont>
#include <gtest/gtest.h>

// The windows' tests run on a screen of the users' size: offscreen, or on the
// virtual X server tests/pantallas-x11 starts, with the font size a desktop
// gives its programs.
int main(int argc, char** argv) {
    const bool escritorio = qEnvironmentVariableIsSet("TIRSEL_ESCRITORIO");
    testenv::initProcess();
    if (escritorio) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        testenv::useScreen(QSize(1024, 768));
    }
    ui::Application app(argc, argv);
    if (escritorio) {
        QFont letra = QApplication::font();
        letra.setPointSize(10);
        QApplication::setFont(letra);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
