#pragma once
// A launcher on a fresh program folder holding the button pictures, with
// headless dialogs and shell, and its game-start and program-end hooks
// recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/wubbet_prompt.h"
#include "dialogs/difficulty_menu.h"
#include "dialogs/options_menu.h"
#include "dialogs/safe_mode_dialog.h"
#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

namespace pimbrook::testing {

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    g_strAppPath = folder.Path().string();
    std::filesystem::copy(PIMBROOK_ARTWORK_DIR, folder.Path() / "Launcher");
    ResetOptions();
    ClearContentProblems();
  }
  ~LauncherTest() override {
    launcher.reset();
    ResetOptions();
  }

  // Makes the launcher; load runs separately.
  WubbetPrompt& MakeLauncher() {
    launcher = std::make_unique<WubbetPrompt>();
    launcher->SetGameStart([this] { gameStarts.push_back(g_strDifficulty); });
    launcher->SetProgramEnd([this] { ++programEnds; });
    return *launcher;
  }

  WubbetPrompt& Launch() {
    MakeLauncher();
    EXPECT_TRUE(launcher->Load());
    Settle();
    return *launcher;
  }

  // Lets shown windows reach the screen.
  static void Settle() { QApplication::processEvents(); }

  // A mouse button going down and up on a picture of a window's array.
  static void Press(DialogWindow& window, int index) {
    PictureBox* picture = window.Picture1(index);
    ASSERT_NE(picture, nullptr) << "no picture " << index;
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(picture->width() / 2, picture->height() / 2));
    Settle();
  }

  TempFolder folder;
  HeadlessPlatform platform;
  std::unique_ptr<WubbetPrompt> launcher;
  std::vector<std::string> gameStarts;  // the difficulty each game started with
  int programEnds = 0;
};

}  // namespace pimbrook::testing
