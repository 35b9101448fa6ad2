/*
 * Drives VirtualTimerService with a VirtualClock that moves only through Advance. Advance fires
 * each repeating timer at every multiple of its interval, in time order, with ties in creation
 * order. Callbacks receive their own TimerId and may kill or create timers while they fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/deterministic/virtual_timer_service.h"

namespace pimbrook {
namespace {

TEST(VirtualTimers, FireInTimeOrderWithTiesInCreationOrder) {
  VirtualClock clock;
  VirtualTimerService timers(clock);
  std::vector<std::string> fired;
  const auto record = [&](const char* name) {
    return [&fired, &clock, name](TimerId) {
      fired.push_back(std::string(name) + "@" + std::to_string(clock.NowMs()));
    };
  };
  timers.SetTimer(30, record("a"));
  timers.SetTimer(50, record("b"));
  timers.SetTimer(100, record("c"));
  timers.Advance(300);
  // Intervals of 30, 50 and 100 repeat. At 100, b fires before c because b was created first.
  const std::vector<std::string> expected = {"a@30",  "b@50",  "a@60",  "a@90",  "b@100", "c@100", "a@120",
                                             "a@150", "b@150", "a@180", "b@200", "c@200", "a@210", "a@240",
                                             "b@250", "a@270", "a@300", "b@300", "c@300"};
  EXPECT_EQ(fired, expected);
  EXPECT_EQ(clock.NowMs(), 300);
}

TEST(VirtualTimers, ATimerThatKillsItselfNeverFiresAgain) {
  VirtualClock clock;
  VirtualTimerService timers(clock);
  int selfKilling = 0;
  int other = 0;
  timers.SetTimer(20, [&](TimerId id) {
    ++selfKilling;
    EXPECT_TRUE(timers.KillTimer(id));
  });
  timers.SetTimer(20, [&](TimerId) { ++other; });
  timers.Advance(200);
  EXPECT_EQ(selfKilling, 1);
  // The surviving timer fires at 20, 40 and so on up to 200, ten times.
  EXPECT_EQ(other, 10);
  EXPECT_FALSE(timers.KillTimer(12345));
}

TEST(VirtualTimers, ATimerCreatedInACallbackStartsFromThatMoment) {
  VirtualClock clock;
  VirtualTimerService timers(clock);
  std::vector<std::int64_t> childFirings;
  TimerId parent = 0;
  parent = timers.SetTimer(40, [&](TimerId) {
    timers.KillTimer(parent);
    // Created at 40, the child fires first at 65 and again at 90.
    timers.SetTimer(25, [&](TimerId) { childFirings.push_back(clock.NowMs()); });
  });
  timers.Advance(100);
  EXPECT_EQ(childFirings, (std::vector<std::int64_t>{65, 90}));
}

TEST(VirtualTimers, FreshIdsAndAMinimumInterval) {
  VirtualClock clock;
  VirtualTimerService timers(clock);
  int fired = 0;
  const TimerId first = timers.SetTimer(0, [&](TimerId) { ++fired; });
  const TimerId second = timers.SetTimer(0, [](TimerId) {});
  EXPECT_NE(first, second);
  timers.Advance(35);
  // Firings at 10, 20 and 30 give three by 35.
  EXPECT_EQ(fired, 3) << "a zero interval runs at the 10 ms minimum, not in a loop";
}

}  // namespace
}  // namespace pimbrook
