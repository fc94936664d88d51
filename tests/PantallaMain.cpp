#include "tests/support/TestEnv.h"

#include "platform/ui/Application.h"
#include <gtest/gtest.h>

// The windows' tests run on a screen of the users' size.
int main(int argc, char** argv) {
    testenv::initProcess();
    testenv::useScreen(QSize(1024, 768));
    ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
