#pragma once
// Game Options: difficulty, the child's photo in the game, graphics mode,
// starting over and switch access. The choices go into the in-memory options; the launcher
// writes them to their files.

#include <array>
#include <functional>

#include "dialogs/dialog_window.h"
#include "program/settings.h"

namespace pimbrook {

class frmOptionsMenu : public DialogWindow {
 public:
  // returnToLauncher shows the launcher again once the dialog is done.
  explicit frmOptionsMenu(std::function<void()> returnToLauncher);

  void ButtonPressed(int index) override;
  // Copies the choices into the in-memory options and, when starting over is
  // ticked, deletes the saved progress.
  void ApplyOptions();
  // Selects the switch-access choice and its seconds.
  void ShowSwitchAccess(SwitchAccess mode, int seconds);

  OptionButton* optEasy;
  OptionButton* optMedium;
  OptionButton* optHard;
  OptionButton* optOff;
  OptionButton* optOn;
  OptionButton* opt32Bit;
  OptionButton* opt16Bit;
  CheckBox* chkResetGame;
  OptionButton* optSwitchOff;
  OptionButton* optOneSwitch;
  OptionButton* optTwoSwitches;
  // "1 s" to "5 s": how long the highlight stays with one switch.
  std::array<OptionButton*, kMaxScanSeconds> optScanSeconds;
  LinkLabel* Label2;
  LinkLabel* Label3;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Finish();

  std::function<void()> returnToLauncher_;
};

}  // namespace pimbrook
