// The game program: the launcher first, then the game.

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <memory>

#include "platform/qt/qt_platform.h"
#include "shell/common/program_state.h"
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
  std::unique_ptr<pimbrook::GameSession> game;
  const auto startGame = [&game] {
    game = std::make_unique<pimbrook::GameSession>();
    game->Start(pimbrook::g_strAppPath);
  };

  // For the end-to-end tests only: straight into the game, as Play would.
  if (argc == 2 && std::strcmp(argv[1], "--start-game") == 0) {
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
