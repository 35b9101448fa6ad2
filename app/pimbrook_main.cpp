// The game program: the launcher first, then the game.

#include <QApplication>
#include <QCoreApplication>

#include "platform/dialogs.h"
#include "platform/qt/qt_platform.h"
#include "shell/common/program_state.h"
#include "shell/wubbet_prompt.h"
#include "util/paths.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Pimbrook");
  QApplication::setApplicationVersion(PIMBROOK_VERSION);
  // The windows hide and show one another; the program ends when the
  // launcher or the game says so, not when no window is left.
  QApplication::setQuitOnLastWindowClosed(false);

  pimbrook::QtPlatform platform;
  pimbrook::g_strAppPath = pimbrook::ExecutableFolder().string();

  pimbrook::WubbetPrompt launcher;
  launcher.SetGameStart([] {
    // Until the game window exists, Play ends here.
    pimbrook::Platform().dialogs->ShowMessage("The game itself is not part of this build yet.",
                                              "Pimbrook 1.0");
    QCoreApplication::exit(0);
  });
  if (!launcher.Load()) return 0;
  return QApplication::exec();
}
