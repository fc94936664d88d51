#include "platform/vb/Clock.h"

#include <gtest/gtest.h>

TEST(ProgramClock, FixedClockStandsStillUntilMoved) {
    vb::FixedClock clock(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 30)));
    EXPECT_EQ(clock.today(), QDate(2026, 2, 28));
    clock.advanceSeconds(45);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 3, 1), QTime(0, 0, 15)));
}
