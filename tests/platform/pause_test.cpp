// A minimised game stands still: its timers and sounds pause and go on
// where they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/deterministic/virtual_timer_service.h"
#include "platform/headless/headless_media_graph.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

// Timer a has 40 of its 100 ms left when timers pause at 60. Nothing fires during the 1000 paused
// ms, which leave the clock at 1060. ResumeAll starts b's first 50 ms interval. So a fires at
// 1100, b at 1110 and 1160, and a again 100 ms later at 1200, which is exactly where the 140 ms
// advance ends.
TEST(PausedTimers, FireNothingWhilePausedAndKeepTheTimeTheyHadLeft) {
  VirtualClock clock;
  VirtualTimerService timers(clock);
  std::vector<std::string> fired;
  const auto record = [&](const char* name) {
    // Each firing records its name with the clock time at that moment.
    return [&fired, &clock, name](TimerId) {
      fired.push_back(std::string(name) + "@" + std::to_string(clock.NowMs()));
    };
  };
  timers.SetTimer(100, record("a"));
  timers.Advance(60);
  timers.PauseAll();
  timers.PauseAll();  // twice is once
  timers.Advance(1000);
  timers.SetTimer(50, record("b"));  // set while paused: its interval starts on resume
  EXPECT_TRUE(fired.empty());
  timers.ResumeAll();
  timers.Advance(140);
  const std::vector<std::string> expected = {"a@1100", "b@1110", "b@1160", "a@1200"};
  EXPECT_EQ(fired, expected);
}

class HeldSounds : public ::testing::Test {
 protected:
  void SetUp() override { tone = folder.Write("tone.wav", testing::ToneWav(1000)).string(); }
  std::unique_ptr<MediaGraph> Rendered() {
    auto graph = media.Create();
    EXPECT_TRUE(graph->RenderFile(tone, nullptr));
    return graph;
  }
  testing::TempFolder folder;
  std::string tone;
  VirtualClock clock;
  HeadlessMediaGraphFactory media{clock};
};

TEST_F(HeldSounds, ARunningSoundStandsStillAndGoesOnFromWhereItWas) {
  auto playing = Rendered();
  auto paused = Rendered();
  // Both 1000 ms tones run for 300 ms. Then one gets its own Pause before PauseAll holds every
  // graph.
  playing->Run();
  paused->Run();
  clock.Advance(300);
  paused->Pause();
  media.PauseAll();
  clock.Advance(5000);
  EXPECT_DOUBLE_EQ(playing->Position(), 0.3);
  EXPECT_FALSE(playing->WaitForCompletion(0)) << "a held sound has not ended";
  // After ResumeAll the playing tone moves 200 ms from 0.3 to 0.5. The paused one stays at 0.3
  // because ResumeAll does not undo its own pause. 500 more ms takes the playing tone to its end.
  media.ResumeAll();
  clock.Advance(200);
  EXPECT_DOUBLE_EQ(playing->Position(), 0.5);
  EXPECT_DOUBLE_EQ(paused->Position(), 0.3) << "the game's own pause stays";
  clock.Advance(500);
  EXPECT_TRUE(playing->WaitForCompletion(0));
}

TEST_F(HeldSounds, ASoundStartedWhileHeldWaitsAndOneDroppedIsForgotten) {
  auto dropped = Rendered();
  dropped->Run();
  media.PauseAll();
  auto started = Rendered();
  started->Run();
  // The graph that was held and then dropped must not get in the way of ResumeAll. The one started
  // while held stays at 0 until ResumeAll, then moves 400 ms to 0.4.
  dropped.reset();
  clock.Advance(400);
  EXPECT_DOUBLE_EQ(started->Position(), 0.0);
  media.ResumeAll();
  clock.Advance(400);
  EXPECT_DOUBLE_EQ(started->Position(), 0.4);
}

}  // namespace
}  // namespace pimbrook
