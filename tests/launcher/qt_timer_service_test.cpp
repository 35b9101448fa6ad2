// The Qt timers behind the game's draw and animation timers.

#include "platform/qt/qt_timer_service.h"

#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <vector>

namespace pimbrook {
namespace {

// Two timers with different intervals run until both ids have fired; then the first is killed, and
// from then on only the second may fire. Killing an id that is already gone returns false. A timer
// set after both are gone must still get an id unlike either of them, so ids are not handed out
// again at once.
TEST(QtTimerService, EachTimerHasAFreshIdAndFiresUntilKilled) {
  QtTimerService timers;
  std::vector<TimerId> fired;
  const TimerId a = timers.SetTimer(10, [&](TimerId id) { fired.push_back(id); });
  const TimerId b = timers.SetTimer(15, [&](TimerId id) { fired.push_back(id); });
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return std::set<TimerId>(fired.begin(), fired.end()).size() == 2; }, 5000));
  EXPECT_TRUE(timers.KillTimer(a));
  EXPECT_FALSE(timers.KillTimer(a)) << "a timer is killed once";
  fired.clear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired.size() >= 2; }, 5000));
  for (TimerId id : fired) EXPECT_EQ(id, b);
  EXPECT_TRUE(timers.KillTimer(b));
  const TimerId c = timers.SetTimer(10, [](TimerId) {});
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

// The callback must run only once. It kills its own id and then starts a new timer whose callback
// has to fire at least twice, so the kill made inside the callback holds while the timer it
// started keeps running.
TEST(QtTimerService, ATimerMayKillItselfAndStartAnotherFromItsCallback) {
  QtTimerService timers;
  int selfKilling = 0;
  int started = 0;
  TimerId self = 0;
  self = timers.SetTimer(10, [&](TimerId id) {
    ++selfKilling;
    EXPECT_EQ(id, self);
    EXPECT_TRUE(timers.KillTimer(id));
    timers.SetTimer(10, [&](TimerId) { ++started; });
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return started >= 2; }, 5000));
  EXPECT_EQ(selfKilling, 1);
}

// A 1 ms request must not fire every millisecond: over the 50 ms wait it may fire at most 50 /
// kMinimumIntervalMs times, plus one for a firing at the edge of the wait.
TEST(QtTimerService, IntervalsBelowTheMinimumAreRaisedToIt) {
  QtTimerService timers;
  int fired = 0;
  timers.SetTimer(1, [&](TimerId) { ++fired; });
  QTest::qWait(50);
  EXPECT_GE(fired, 1);
  EXPECT_LE(fired, 50 / TimerService::kMinimumIntervalMs + 1);
}

// The timer set while paused stays silent through the 60 ms wait as well. Only after ResumeAll do
// both fire.
TEST(QtTimerService, PausedTimersWaitForResumeAlsoThoseSetMeanwhile) {
  QtTimerService timers;
  std::set<TimerId> fired;
  const TimerId early = timers.SetTimer(10, [&](TimerId id) { fired.insert(id); });
  timers.PauseAll();
  const TimerId meanwhile = timers.SetTimer(10, [&](TimerId id) { fired.insert(id); });
  QTest::qWait(60);
  EXPECT_TRUE(fired.empty());
  timers.ResumeAll();
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired == std::set<TimerId>{early, meanwhile}; }, 5000));
}

}  // namespace
}  // namespace pimbrook
