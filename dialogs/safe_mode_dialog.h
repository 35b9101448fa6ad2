#pragma once
// Offered at launch after a run that did not end cleanly: safe mode plays
// every later game at the easiest level.

#include <functional>

#include "dialogs/dialog_window.h"

namespace pimbrook {

class frmSafeMode : public DialogWindow {
 public:
  // returnToLauncher enables and shows the launcher again.
  explicit frmSafeMode(std::function<void()> returnToLauncher);

  void ButtonPressed(int index) override;
  // Stores safe mode when it is chosen, then returns to the launcher.
  void ApplySafeMode();

  OptionButton* optSafe;
  OptionButton* optNormal;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> returnToLauncher_;
};

}  // namespace pimbrook
