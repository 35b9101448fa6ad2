/*
 * Checks DShowObj on the headless platform, whose clock only moves when a test advances it. The
 * fixture writes a 300 ms tone and a 200 ms tone under .wma names, in folders spelled "Sounds" and
 * "sounds". It clears g_strAppPath afterwards. The tests cover which paths keep an existing graph,
 * what calls do when there is no graph, the box shown when no media service exists, and how the
 * position follows rate changes.
 */
#include "sound/dshow_obj.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook::testing {
namespace {

class DShowObjTest : public ::testing::Test {
 protected:
  DShowObjTest() {
    g_strAppPath = folder.Path().string();
    folder.Write("Sounds/Bell.wma", ToneWav(300));
    folder.Write("sounds/drum.wma", ToneWav(200));
  }
  ~DShowObjTest() override { g_strAppPath.clear(); }

  HeadlessPlatform platform;
  TempFolder folder;
};

TEST_F(DShowObjTest, TheSameFileInAnyCaseKeepsTheGraph) {
  DShowObj player;
  player.Initialize(g_strAppPath + "\\Sounds\\Bell.wma");
  player.SetPosition(0.1);
  player.SetVolume(-300);
  // The same file in other case keeps the graph, the position and volume already set, and the file
  // name as first written.
  player.Initialize(g_strAppPath + "\\SOUNDS\\bell.WMA");
  EXPECT_DOUBLE_EQ(player.GetPosition(), 0.1);
  EXPECT_EQ(player.GetVolume(), -300);
  EXPECT_EQ(player.FileName(), g_strAppPath + "\\Sounds\\Bell.wma");

  // Another file gets a new graph, with the settings of a new one.
  player.Initialize(g_strAppPath + "\\sounds\\drum.wma");
  EXPECT_DOUBLE_EQ(player.GetPosition(), 0.0);
  EXPECT_EQ(player.GetVolume(), 0);
  EXPECT_DOUBLE_EQ(player.GetRate(), 1.0);
  // The duration is that of the 200 ms tone.
  EXPECT_DOUBLE_EQ(player.GetDuration(), 0.2);
  EXPECT_TRUE(platform.dialogs.Calls().empty());
}

TEST_F(DShowObjTest, WithoutAGraphNothingHappensAndNothingPlays) {
  DShowObj player;
  player.Play();
  player.SetVolume(-100);
  player.SetRate(2.0);
  player.SeekSound(1.0);
  EXPECT_FALSE(player.StillPlaying(0));
  EXPECT_EQ(player.GetVolume(), 0);
  // With no graph the rate reads 0.0, while a new graph reads 1.0.
  EXPECT_EQ(player.GetRate(), 0.0);
  EXPECT_EQ(player.GetPosition(), 0.0);

  player.Initialize(g_strAppPath + "\\sounds\\drum.wma");
  player.Remove();
  EXPECT_FALSE(player.HasGraph());
  EXPECT_FALSE(player.StillPlaying(0));
  // Remove drops the graph but keeps the file name.
  EXPECT_EQ(player.FileName(), g_strAppPath + "\\sounds\\drum.wma");
}

TEST_F(DShowObjTest, NoMediaServiceIsReportedInABox) {
  // Clearing the media service makes Initialize fail and show a box.
  Platform().media = nullptr;
  DShowObj player;
  player.Initialize(g_strAppPath + "\\sounds\\drum.wma");
  ASSERT_EQ(platform.dialogs.Calls().size(), 1u);
  EXPECT_EQ(platform.dialogs.Calls()[0].title, "Wubbet");
  EXPECT_FALSE(player.HasGraph());
  EXPECT_EQ(player.FileName(), g_strAppPath + "\\sounds\\drum.wma");
}

TEST_F(DShowObjTest, ARateChangeWhilePlayingKeepsThePosition) {
  DShowObj player;
  player.Initialize(g_strAppPath + "\\Sounds\\Bell.wma");
  player.Play();
  platform.clock.Advance(100);
  // After 100 ms at rate 1 the position is 0.1 s. The remaining 0.2 s at half speed takes 400 ms,
  // so playback is still going at 399 ms and has ended at 400 ms.
  player.SetRate(0.5);
  EXPECT_DOUBLE_EQ(player.GetPosition(), 0.1);
  platform.clock.Advance(399);
  EXPECT_TRUE(player.StillPlaying(0));
  platform.clock.Advance(1);
  EXPECT_FALSE(player.StillPlaying(0));
}

}  // namespace
}  // namespace pimbrook::testing
