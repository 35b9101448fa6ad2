// pimbrook --watch: the window's timer reloads the current screen when one
// of its files changes, with the little game running headless beside it.

#include "desktop/screen_watch_timer.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/picture_files.h"
#include "platform/software_device.h"
#include "program/program_state.h"
#include "run/game_run.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;

TEST(ScreenWatchTimer, ReloadsTheCurrentScreenWhenItsPictureIsReplacedByRename) {
  testing::TempFolder folder;
  fs::copy(PIMBROOK_FIXTURES "/game", folder.Path(), fs::copy_options::recursive);
  HeadlessPlatform platform;
  SoftwareDevice device;
  const std::unique_ptr<TextureLoader> textures = NewPictureLoader();
  Platform().device = &device;
  Platform().textures = textures.get();
  std::vector<std::uint32_t> frame;
  device.SetPresentHandler([&frame](const std::vector<std::uint32_t>& shown) { frame = shown; });
  ASSERT_TRUE(StartGame(folder.Path().string()));
  g_objLogicLayer->HandleMessage("cs_hall", nullptr, false, false);
  const auto oldHall = g_objLogicLayer->CurrentScreen();
  const ScreenWatchTimer watcher;

  // As an editor saves: a new file renamed over the old one.
  constexpr std::uint32_t kBlue = 0xFF2040C0;
  const fs::path picture = folder.Path() / "pics" / "hallbg.png";
  const fs::path written = folder.Path() / "pics" / "hallbg.png.new";
  ASSERT_TRUE(WriteFramePng(written.string(), std::vector<std::uint32_t>(800 * 600, kBlue), 800, 600));
  fs::last_write_time(written, fs::last_write_time(picture) + std::chrono::seconds(1));
  fs::rename(written, picture);

  EXPECT_TRUE(QTest::qWaitFor([&] { return g_objLogicLayer->CurrentScreen() != oldHall; }, 20000));
  platform.timers.Advance(200);
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame[300 * 800 + 400], kBlue);
  ShutdownGame();
}

}  // namespace
}  // namespace pimbrook
