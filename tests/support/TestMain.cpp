#include "tests/support/TestEnv.h"

#include "platform/ui/Application.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testenv::initProcess();
    // The program's own application object, so its last net is under every test.
    ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
