// The current screen rebuilt from changed files while the little game runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/picture_files.h"
#include "platform/software_device.h"
#include "program/program_state.h"
#include "run/game_run.h"
#include "run/screen_watch.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;

// The fixture's hall is checked not to have this colour at its middle before the picture is
// painted with it.
constexpr std::uint32_t kBlue = 0xFF2040C0;
constexpr const char* kHallStates = "screens/hall/hall-states.txt";
constexpr const char* kHallPicture = "pics/hallbg.png";
// The hall's one state, and a second one binding the same animation.
constexpr const char* kTwoStates =
    "default\nnothing\nstill\nnothing\n-\n-\nlit\nnothing\nstill\nnothing\n-\n-\n";

// Runs the game inside the test on the headless platform, and captures each presented frame so
// that pixels can be read.
class ReloadGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // A copy, because the tests rewrite its files.
    fs::copy(PIMBROOK_FIXTURES "/game", folder_.Path(), fs::copy_options::recursive);
    // Device and picture loader are set before StartGame, so the game starts drawing through them.
    Platform().device = &device_;
    Platform().textures = textures_.get();
    // Each present replaces frame_, which therefore always holds the latest frame.
    device_.SetPresentHandler([this](const std::vector<std::uint32_t>& frame) { frame_ = frame; });
    ASSERT_TRUE(StartGame(folder_.Path().string()));
    // Goes to the hall by message, not by a click; the 200 ms advance lets the switch happen
    // before the assertion.
    Layer().HandleMessage("cs_hall", nullptr, false, false);
    platform_.timers.Advance(200);
    ASSERT_EQ(Layer().CurrentScreen()->ObjectName, "hall");
  }
  // The game is global through g_objLogicLayer, so it must be shut down after each test.
  void TearDown() override { ShutdownGame(); }

  static GameLogicLayer& Layer() { return *g_objLogicLayer; }
  std::uint32_t Middle() {
    platform_.timers.Advance(200);
    // Advances 200 ms so a fresh frame is presented, then reads pixel (400, 300) of an 800-wide
    // frame: index 300 * 800 + 400 = 240400. If nothing has been presented yet, it returns 0.
    return frame_.empty() ? 0 : frame_[300 * 800 + 400];
  }
  // Writes a file anew; its time moves on too, as an editor's save a
  // moment later would.
  void Rewrite(const std::string& relative, const std::string& content) {
    const fs::path path = folder_.Path() / relative;
    // The new time is set from the time before the write, so it always ends up later than the old
    // one, even if the write itself left the time unchanged.
    const auto before = fs::last_write_time(path);
    folder_.Write(relative, content);
    fs::last_write_time(path, before + std::chrono::seconds(1));
  }
  static std::string ReadHallData() {
    // Read from the fixture, not the copy, so it still gives the unbroken hall data after a test
    // has rewritten the copy.
    return testing::ReadFileBytes(fs::path(PIMBROOK_FIXTURES "/game") / "screens/hall/hall-data.txt");
  }
  void PaintHall(std::uint32_t color) {
    const fs::path path = folder_.Path() / kHallPicture;
    const auto before = fs::last_write_time(path);
    // An ASSERT in a void helper only returns from the helper; the calling test goes on.
    ASSERT_TRUE(WritePng(path, color));
    fs::last_write_time(path, before + std::chrono::seconds(1));
  }
  static bool WritePng(const fs::path& path, std::uint32_t color) {
    // A whole 800 x 600 frame in one colour, the size that Middle's index assumes.
    return WriteFramePng(path.string(), std::vector<std::uint32_t>(800 * 600, color), 800, 600);
  }

  HeadlessPlatform platform_;
  SoftwareDevice device_;
  std::unique_ptr<TextureLoader> textures_ = NewPictureLoader();
  testing::TempFolder folder_;
  std::vector<std::uint32_t> frame_;
};

TEST_F(ReloadGame, AChangedPictureAndStateFileShowWithoutARestartAndTheRestOfTheGameStays) {
  const auto oldHall = Layer().CurrentScreen();
  const auto tools = Layer().ToolsScreen();
  const auto cursor = Layer().Cursor();
  // If the hall were already blue, the check after the reload would prove nothing.
  ASSERT_NE(Middle(), kBlue);

  PaintHall(kBlue);
  // Picture and states change together, and one reload must take both.
  Rewrite(kHallStates, kTwoStates);
  const ScreenRebuild reload = Layer().ReloadCurrentScreen();

  ASSERT_TRUE(reload.screen);
  EXPECT_TRUE(reload.newProblems.empty());
  EXPECT_EQ(Layer().CurrentScreen(), reload.screen);
  EXPECT_NE(Layer().CurrentScreen(), oldHall);
  // "lit" exists only in the new states file.
  EXPECT_TRUE(Layer().CurrentScreen()->QueryObjState("lit"));
  EXPECT_EQ(Layer().CurrentScreen()->CurrentState(), "default");
  EXPECT_EQ(Middle(), kBlue);
  EXPECT_EQ(Layer().ToolsScreen(), tools);
  // Only the current screen is rebuilt; the tools screen and cursor stay the same objects.
  EXPECT_EQ(Layer().Cursor(), cursor);
  // The cache holds the new hall: leaving and coming back finds it.
  Layer().HandleMessage("cs_introscreen", nullptr, false, false);
  Layer().HandleMessage("cs_hall", nullptr, false, false);
  EXPECT_EQ(Layer().CurrentScreen(), reload.screen);
}

TEST_F(ReloadGame, AnObjectKeepsItsStateByNameWhileTheNewFilesHaveIt) {
  Rewrite(kHallStates, kTwoStates);
  ASSERT_TRUE(Layer().ReloadCurrentScreen().screen);
  Layer().CurrentScreen()->ProcessState("lit");

  // "dim" is added and "lit" is still there, so the object keeps "lit".
  Rewrite(kHallStates, std::string(kTwoStates) + "dim\nnothing\nstill\nnothing\n-\n-\n");
  ASSERT_TRUE(Layer().ReloadCurrentScreen().screen);
  EXPECT_EQ(Layer().CurrentScreen()->CurrentState(), "lit");

  // "lit" is gone, so the object falls back to "default".
  Rewrite(kHallStates, "default\nnothing\nstill\nnothing\n-\n-\n");
  ASSERT_TRUE(Layer().ReloadCurrentScreen().screen);
  EXPECT_EQ(Layer().CurrentScreen()->CurrentState(), "default");
}

// reportedFile is the path as the problem names it: backslashes, rooted at the game folder.
struct BrokenFile {
  const char* what;
  const char* file;
  const char* content;
  const char* reportedFile;
  int reportedLine;
};

class BrokenReload : public ReloadGame, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenReload, IsReportedWithFileAndLineAndTheOldScreenStaysUntilItIsMended) {
  const BrokenFile& broken = GetParam();
  const auto oldHall = Layer().CurrentScreen();
  const std::string original = folder_.Read(broken.file);
  const std::uint32_t oldMiddle = Middle();
  // The picture is repainted together with the broken file, so if the refused reload had taken
  // anything, the middle pixel would change.
  PaintHall(kBlue);
  Rewrite(broken.file, broken.content);

  const ScreenRebuild refused = Layer().ReloadCurrentScreen();
  EXPECT_FALSE(refused.screen);
  ASSERT_EQ(refused.newProblems.size(), 1u);
  EXPECT_EQ(refused.newProblems[0].file, broken.reportedFile);
  EXPECT_EQ(refused.newProblems[0].line, broken.reportedLine);
  EXPECT_EQ(Layer().CurrentScreen(), oldHall);
  EXPECT_EQ(Middle(), oldMiddle);
  // Said on standard error only: no box in front of the game, which goes on.
  EXPECT_TRUE(platform_.dialogs.Calls().empty());
  EXPECT_TRUE(GameRunning());
  // Reported once before, the problem still refuses the next try.
  const ScreenRebuild again = Layer().ReloadCurrentScreen();
  // The refused reload stays refused, and the list it reports is the same as the first time.
  EXPECT_FALSE(again.screen);
  EXPECT_EQ(again.newProblems, refused.newProblems);

  Rewrite(broken.file, original);
  // Once the file is mended, the reload also takes the picture that was painted before.
  ASSERT_TRUE(Layer().ReloadCurrentScreen().screen);
  EXPECT_EQ(Middle(), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenReload,
                         ::testing::Values(BrokenFile{"DataFileCutShort", "screens/hall/hall-data.txt",
                                                      "<CurrentDirectory>\\hall-states.txt\n",
                                                      "\\screens\\hall\\hall-data.txt", 2},
                                           BrokenFile{"PictureMissing", "screens/hall/hall-anim.txt",
                                                      "\\pics\\gone.png\n<CurrentDirectory>\\hall-frames."
                                                      "txt\nstill\n100\nloop\nnothing\nf\nstatedone\n",
                                                      "\\screens\\hall\\hall-anim.txt", 1},
                                           BrokenFile{"HorizontalStablePlusZero",
                                                      "screens/hall/hall-frames.txt",
                                                      "f\nnothing\nstable+0\nstable\n0\n0\n800\n600\n-\n",
                                                      "\\screens\\hall\\hall-frames.txt", 3}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ReloadGame, TheWatchReloadsOnceTheChangedFilesHaveSettledAndNotAgainUntilTheNextChange) {
  CurrentScreenWatch watch;
  // Nothing has changed since the watch was made.
  EXPECT_FALSE(watch.Look());

  PaintHall(kBlue);
  EXPECT_FALSE(watch.Look());  // seen; it may still be being written
  // The second look at the same files reloads.
  EXPECT_TRUE(watch.Look());
  EXPECT_EQ(Middle(), kBlue);
  EXPECT_FALSE(watch.Look());

  // A refused reload is not tried again for the same files.
  const auto shown = Layer().CurrentScreen();
  // A hall data file of one line, which the reload refuses.
  Rewrite("screens/hall/hall-data.txt", "nothing\n");
  EXPECT_FALSE(watch.Look());
  // Look returns true when a reload was tried, even though this one is refused and the screen
  // stays.
  EXPECT_TRUE(watch.Look());
  EXPECT_EQ(Layer().CurrentScreen(), shown);
  EXPECT_FALSE(watch.Look());
}

TEST_F(ReloadGame, AFileWrittenAgainWithTheSameBytesIsNoChangeToReportAgain) {
  std::ostringstream report;
  CurrentScreenWatch watch(&report);
  Rewrite("screens/hall/hall-data.txt", "nothing\n");
  EXPECT_FALSE(watch.Look());
  EXPECT_TRUE(watch.Look());
  // An editor's second write of the same text, a moment later.
  Rewrite("screens/hall/hall-data.txt", "nothing\n");
  // Four looks after the same bytes are written again, and none reloads.
  for (int look = 0; look < 4; ++look) EXPECT_FALSE(watch.Look());
  const std::string said = report.str();
  // find equals rfind only when "not reloaded" occurs at most once; the next check makes sure it
  // occurs.
  EXPECT_EQ(said.find("not reloaded"), said.rfind("not reloaded")) << said;
  EXPECT_NE(said.find("not reloaded"), std::string::npos) << said;

  // Mended, it is taken.
  Rewrite("screens/hall/hall-data.txt", ReadHallData());
  EXPECT_FALSE(watch.Look());
  EXPECT_TRUE(watch.Look());
  EXPECT_NE(report.str().find("screen \"hall\" reloaded"), std::string::npos) << report.str();
}

TEST_F(ReloadGame, AScreenLeftAndChangedMeanwhileIsReloadedWhenItIsBackOnShow) {
  CurrentScreenWatch watch;
  Layer().HandleMessage("cs_introscreen", nullptr, false, false);
  PaintHall(kBlue);
  EXPECT_FALSE(watch.Look());
  // While the hall is not on show, its change does not reload.
  EXPECT_FALSE(watch.Look());

  Layer().HandleMessage("cs_hall", nullptr, false, false);
  EXPECT_FALSE(watch.Look());
  // Back on the hall, the first look only sees the change, and the second reloads.
  EXPECT_TRUE(watch.Look());
  EXPECT_EQ(Middle(), kBlue);
}

}  // namespace
}  // namespace pimbrook
