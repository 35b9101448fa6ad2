#pragma once
// The launcher: the first window of the program. It reads the player's
// options, refuses a second copy, offers safe mode after a run that did not
// end cleanly, and starts the game, the photo wizard, the options dialog or
// the product's web page.

#include <QLabel>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/dialog_window.h"

namespace pimbrook {

class frmOptionsMenu;
class frmDifficultyMenu;
class frmSafeMode;
class InstanceLock;

class WubbetPrompt : public DialogWindow {
 public:
  // g_strAppPath must name the program folder before the launcher is made.
  WubbetPrompt();
  ~WubbetPrompt() override;

  // The window's load, shown at its end (or the safe-mode dialog instead).
  // False when the program must end at once: another copy runs, or the
  // player declined to go on on an unsupported system.
  bool Load();

  void ButtonPressed(int index) override;
  // Play Game: the age-group question the first time, else the game.
  void btnNormal_Click();
  // Saves the options, hides the launcher and starts the game. Both
  // arguments are kept for the callers and not used.
  void processGameState(const std::string& state, bool alreadyDefinedState);
  void SaveOptions();
  // Sets the options dialog's choices from the in-memory options.
  void FillOptionsMenu();
  void ShowPersonalizeWizard();
  void ShowOptionsMenu();
  // Enables and shows the launcher: where every dialog returns.
  void ShowLauncher();

  // What Play starts once the launcher is hidden: the game window, which
  // ends the program when the game ends.
  void SetGameStart(std::function<void()> startGame) { startGame_ = std::move(startGame); }
  // Shows the photo wizard's first stage; without one the button does
  // nothing.
  void SetPersonalizeWizard(std::function<void()> showWizard) { showWizard_ = std::move(showWizard); }
  // Ends the program; by default the Qt event loop is left.
  void SetProgramEnd(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
  // The operating system's major version, for the supported-system check.
  void SetSystemVersionProbe(std::function<int()> majorVersion) { systemVersion_ = std::move(majorVersion); }

  frmOptionsMenu* OptionsMenu() const { return options_.get(); }
  frmDifficultyMenu* DifficultyMenu() const { return difficulty_.get(); }
  frmSafeMode* SafeModeDialog() const { return safeMode_.get(); }

  QLabel* Label1;
  LinkLabel* Label2;
  LinkLabel* Label3;

  // Systems below this major version get the supported-system question.
  static constexpr int kSupportedMajorVersion = 5;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void EndProgram();

  std::unique_ptr<frmOptionsMenu> options_;
  std::unique_ptr<frmDifficultyMenu> difficulty_;
  std::unique_ptr<frmSafeMode> safeMode_;
  std::unique_ptr<InstanceLock> instance_;
  std::function<void()> startGame_;
  std::function<void()> showWizard_;
  std::function<void()> endProgram_;
  std::function<int()> systemVersion_;
};

}  // namespace pimbrook
