/*
 * Checks that the fake clock carries two added minutes past midnight into the next year.
 */
#include "support/FakeClock.h"

#include <gtest/gtest.h>

TEST(FakeClock, AdvancesAcrossMidnight)
{
    FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    clock.advanceSecs(120);
    EXPECT_EQ(clock.today(), QDate(2027, 1, 1));
}
