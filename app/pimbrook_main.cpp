// The game program: the launcher first, then the game.

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/game_session.h"
#include "desktop/screen_watch_timer.h"
#include "desktop/termination_signals.h"
#include "desktop/wubbet_prompt.h"
#include "platform/qt/qt_platform.h"
#include "program/frame_scaling.h"
#include "program/launcher_rules.h"
#include "program/program_state.h"
#include "program/scratch_folder.h"
#include "program/window_options.h"
#include "program/writable_files.h"
#include "run/game_run.h"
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
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const pimbrook::WindowOptions options = pimbrook::ReadWindowOptions(arguments);
  if (!options.error.empty()) {
    std::cerr << "pimbrook: " << options.error << '\n';
    return 2;
  }
  // An author's game is played where it is; what the game writes goes to a
  // scratch folder of this run, so the author's folder stays as written and
  // every run starts afresh.
  pimbrook::ScratchFolder scratch;
  if (!options.gameFolder.empty()) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(options.gameFolder, error);
    std::string problem;
    if (error || !std::filesystem::is_directory(folder, error)) {
      std::cerr << "pimbrook: " << options.gameFolder << " is not a folder\n";
      return 2;
    }
    if (!scratch.Make(problem)) {
      std::cerr << "pimbrook: " << problem << '\n';
      return 1;
    }
    pimbrook::g_strAppPath = folder.lexically_normal().string();
    if (pimbrook::g_strAppPath.size() > 1 && pimbrook::g_strAppPath.back() == '/')
      pimbrook::g_strAppPath.pop_back();
    pimbrook::SetUserDataFolder(pimbrook::g_strAppPath, scratch.Path());
    // The options the folder holds, read as the launcher would read them.
    pimbrook::ReadSettingsForDirectPlay();
  } else {
    pimbrook::g_strAppPath = pimbrook::ExecutableFolder().string();
    // An installed program folder cannot be written: the user's data folder takes the game's files.
    if (const std::string cannotWrite = pimbrook::ChooseWritableFolder(pimbrook::g_strAppPath);
        !cannotWrite.empty()) {
      std::cerr << "pimbrook: " << cannotWrite << '\n';
      platform.dialogs.ShowMessage(cannotWrite, "Wubbet");
      return 1;
    }
  }
  const bool smooth = pimbrook::SmoothScalingChosen(arguments, std::getenv("PIMBROOK_SCALING"));
  std::unique_ptr<pimbrook::GameSession> game;
  std::unique_ptr<pimbrook::ScreenWatchTimer> watcher;
  const auto startGame = [&game, &watcher, smooth, watch = options.watch] {
    game = std::make_unique<pimbrook::GameSession>();
    game->Window().SetSmoothScaling(smooth);
    if (game->Start(pimbrook::g_strAppPath) && watch)
      watcher = std::make_unique<pimbrook::ScreenWatchTimer>();
  };

  // Straight into the game, as Play would: an author's game, and the end-to-end tests.
  if (options.startGame) {
    pimbrook::HandleTerminationSignals([] {
      if (pimbrook::GameRunning()) {
        pimbrook::ShutdownGame();
      } else {
        QCoreApplication::exit(1);
      }
    });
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
