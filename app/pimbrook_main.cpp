// The game program: the launcher first, then the game.

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_platform.h"
#include "shell/common/frame_scaling.h"
#include "shell/common/program_state.h"
#include "shell/common/writable_files.h"
#include "shell/game_session.h"
#include "shell/wubbet_prompt.h"
#include "util/paths.h"
#include "wizard/photo_wizard.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Pimbrook");
  QApplication::setApplicationVersion(PIMBROOK_VERSION);
  // The windows hide and show one another; the program ends when the
  // launcher or the game says so, not when no window is left.
  QApplication::setQuitOnLastWindowClosed(false);

  pimbrook::QtPlatform platform;
  pimbrook::g_strAppPath = pimbrook::ExecutableFolder().string();
  // An installed program folder cannot be written: the user's data folder takes the game's files.
  if (const std::string cannotWrite = pimbrook::ChooseWritableFolder(pimbrook::g_strAppPath);
      !cannotWrite.empty()) {
    std::cerr << "pimbrook: " << cannotWrite << '\n';
    platform.dialogs.ShowMessage(cannotWrite, "Wubbet");
    return 1;
  }
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool smooth = pimbrook::SmoothScalingChosen(arguments, std::getenv("PIMBROOK_SCALING"));
  std::unique_ptr<pimbrook::GameSession> game;
  const auto startGame = [&game, smooth] {
    game = std::make_unique<pimbrook::GameSession>();
    game->Window().SetSmoothScaling(smooth);
    game->Start(pimbrook::g_strAppPath);
  };

  // For the end-to-end tests only: straight into the game, as Play would.
  if (std::find(arguments.begin(), arguments.end(), "--start-game") != arguments.end()) {
    startGame();
    return QApplication::exec();
  }

  pimbrook::WubbetPrompt launcher;
  launcher.SetGameStart(startGame);
  pimbrook::PhotoWizard wizard([&launcher] { launcher.ShowLauncher(); });
  launcher.SetPersonalizeWizard([&wizard] { wizard.Start(); });
  if (!launcher.Load()) return 0;
  return QApplication::exec();
}
