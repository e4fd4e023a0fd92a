/*
 * Checks the hand-driven timer set the tests use. Each fireAll call ticks every running timer once
 * and returns how many ticked. Single-shot timers stop after their tick, and stopped timers stay
 * listed until destroyed.
 */
#include "support/ManualTimers.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualTimers, FireAllTicksOnlyRunningTimers)
{
    ManualTimers timers;
    int ticksA = 0, ticksB = 0, ticksOnce = 0;
    auto a = timers.create();
    auto b = timers.create();
    auto once = timers.create();
    a->setHandler([&] { ++ticksA; });
    b->setHandler([&] { ++ticksB; });
    once->setHandler([&] { ++ticksOnce; });
    a->start(500);
    once->setSingleShot(true);
    once->start(2000);

    // In the first round a and once tick and b was never started. In the second round only a is
    // left, because once is single-shot.
    EXPECT_EQ(timers.fireAll(), 2);
    EXPECT_EQ(timers.fireAll(), 1);
    EXPECT_EQ(ticksA, 2);
    EXPECT_EQ(ticksB, 0);
    EXPECT_EQ(ticksOnce, 1);
    EXPECT_FALSE(once->isActive());
    EXPECT_EQ(timers.timers().size(), 3u);
    EXPECT_EQ(timers.activeTimers(), std::vector<ManualTimer*>{timers.timers()[0]});
}

TEST(ManualTimers, HandlerMayDestroyItsTimerOrStartAnother)
{
    ManualTimers timers;
    std::unique_ptr<Timer> dying = timers.create();
    std::unique_ptr<Timer> started = timers.create();
    int startedTicks = 0;
    started->setHandler([&] { ++startedTicks; });
    dying->setHandler([&] {
        started->start(100); // not due in this round
        dying.reset();
    });
    dying->start(100);

    // One tick: the handler destroyed its own timer in the middle of the round, and the timer it
    // started waits for the next round, so one timer is left in the set.
    EXPECT_EQ(timers.fireAll(), 1);
    EXPECT_EQ(dying, nullptr);
    EXPECT_EQ(startedTicks, 0);
    EXPECT_EQ(timers.timers().size(), 1u);
    EXPECT_EQ(timers.fireAll(), 1);
    EXPECT_EQ(startedTicks, 1);
}

} // namespace
