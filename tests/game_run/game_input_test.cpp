/*
 * Tests the game's input entry points. With no logic layer every call does nothing and no game
 * starts. With the headless platform, minimising the window holds its timers and a playing sound
 * until the window is shown again.
 */
#include "run/game_input.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "run/game_run.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

TEST(GameInput, InputBeforeTheLogicLayerExistsDoesNothing) {
  ASSERT_EQ(g_objLogicLayer, nullptr);
  GameKeyEscape();
  GameMouseMove(10, 10);
  GameMouseDown(10, 10);
  GameWindowClosed();  // no game is running: nothing to shut down
  EXPECT_EQ(g_objLogicLayer, nullptr);
  EXPECT_FALSE(GameRunning());
}

TEST(GameInput, AMinimisedWindowPausesTheTimersAndSoundsUntilItIsShown) {
  HeadlessPlatform platform;
  testing::TempFolder folder;
  auto sound = platform.media.Create();
  // A one-second tone is loaded and run so its play position can be watched.
  ASSERT_TRUE(sound->RenderFile(folder.Write("tone.wav", testing::ToneWav(1000)).string(), nullptr));
  sound->Run();
  int ticks = 0;
  platform.timers.SetTimer(100, [&](TimerId) { ++ticks; });

  GameWindowMinimised(true);
  // 500 ms while minimised: no timer ticks, and the sound stays at 0.
  platform.timers.Advance(500);
  EXPECT_EQ(ticks, 0);
  EXPECT_DOUBLE_EQ(sound->Position(), 0.0);
  GameWindowMinimised(false);
  platform.timers.Advance(500);
  // After restoring, 500 ms at a 100 ms timer gives 5 ticks, and the sound advances to 0.5.
  EXPECT_EQ(ticks, 5);
  EXPECT_DOUBLE_EQ(sound->Position(), 0.5);
}

}  // namespace
}  // namespace pimbrook
