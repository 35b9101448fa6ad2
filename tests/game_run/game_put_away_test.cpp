/*
 * Tests putting a running game away and bringing it back. The fixture copies the little game,
 * gives the platform its own software device and picture loader, counts presented frames and
 * starts the game; teardown shuts it down. Putting away writes the files of an orderly end
 * (userdata.txt, HelpSys.txt and an "Off" marker) and stops frames, while GameRunning stays true.
 * BringGameBack sets the marker to "On" again and frames resume.
 */
#include "run/game_put_away.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/headless/headless_platform.h"
#include "platform/picture_files.h"
#include "platform/software_device.h"
#include "program/program_state.h"
#include "run/game_run.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

// The little game running headless from a copy of its folder, counting the
// frames it draws.
class PutAwayGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(PIMBROOK_FIXTURES "/game", folder_.Path(),
                          std::filesystem::copy_options::recursive);
    // The device and texture loader are set before StartGame, so the game draws into device_ and
    // presented frames are counted.
    Platform().device = &device_;
    Platform().textures = textures_.get();
    device_.SetPresentHandler([this](const std::vector<std::uint32_t>&) { ++frames_; });
    ASSERT_TRUE(StartGame(folder_.Path().string()));
  }
  void TearDown() override {
    ShutdownGame();
    // BringGameBack also runs at teardown, after ShutdownGame.
    BringGameBack();
  }

  // GameRunning.txt starts with "On" or "Off". rfind(x, 0) == 0 tests whether the text starts with
  // x.
  std::string Marker() const { return folder_.Read("GameRunning.txt"); }

  HeadlessPlatform platform_;
  SoftwareDevice device_;
  std::unique_ptr<TextureLoader> textures_ = NewPictureLoader();
  testing::TempFolder folder_;
  int frames_ = 0;
};

TEST_F(PutAwayGame, PutAwayItSavesAsAnOrderlyEndDoesMarksOffAndStandsStill) {
  platform_.timers.Advance(1000);
  ASSERT_GT(frames_, 0);
  EXPECT_EQ(Marker().rfind("On", 0), 0u);
  EXPECT_FALSE(folder_.Exists("userdata.txt"));

  PutGameAway();
  EXPECT_TRUE(GamePutAway());
  EXPECT_TRUE(GameRunning());
  EXPECT_TRUE(folder_.Exists("userdata.txt"));
  EXPECT_TRUE(folder_.Exists("HelpSys.txt"));
  EXPECT_EQ(Marker().rfind("Off", 0), 0u);
  const int framesWhenPutAway = frames_;
  platform_.timers.Advance(2000);
  EXPECT_EQ(frames_, framesWhenPutAway);

  BringGameBack();
  EXPECT_FALSE(GamePutAway());
  EXPECT_EQ(Marker().rfind("On", 0), 0u);
  platform_.timers.Advance(1000);
  EXPECT_GT(frames_, framesWhenPutAway);
}

TEST_F(PutAwayGame, PuttingAwayTwiceSavesOnceAndOneReturnBringsItBack) {
  PutGameAway();
  // userdata.txt is removed between the two calls. Its absence afterwards shows the second
  // put-away saved nothing.
  std::filesystem::remove(folder_.Path() / "userdata.txt");
  PutGameAway();
  EXPECT_FALSE(folder_.Exists("userdata.txt"));
  BringGameBack();
  const int frames = frames_;
  platform_.timers.Advance(500);
  EXPECT_GT(frames_, frames);
}

TEST(GamePutAway, WithoutARunningGameNothingHappensAndNothingIsWritten) {
  testing::TempFolder folder;
  // No game is running and g_strAppPath points at an empty folder. The folder must still be empty
  // after both calls.
  g_strAppPath = folder.Path().string();
  PutGameAway();
  EXPECT_FALSE(GamePutAway());
  BringGameBack();
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace pimbrook
