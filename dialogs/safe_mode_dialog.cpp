/*
 * Asks, before a game, whether to run in safe mode, with two options in one frame and Safe Mode
 * checked at the start. OK, its hover, Enter or the close title button passes the choice to
 * ChooseSafeMode, hides the window and returns to the launcher; a desktop close returns without
 * passing a choice.
 */
#include "dialogs/safe_mode_dialog.h"

#include <QCloseEvent>

#include "dialogs/dialog_look.h"
#include "program/launcher_rules.h"

namespace pimbrook {

frmSafeMode::frmSafeMode(std::function<void()> returnToLauncher)
    : DialogWindow(452, 466, "Form1", 1, 8), returnToLauncher_(std::move(returnToLauncher)) {
  // Must be called before ShowAndEnable, which otherwise centres the window on the primary screen.
  OpenWhereTheSystemPlacesIt();
  MakeLabel(this,
            "If the game freezed the last time you played, please select \"Safe Mode\" and click \"Ok\"",
            QRect(48, 56, 345, 73), DialogFont(14.25, true), kPaleYellow);
  auto* frame = new FrameBox(this, "Game Mode", QRect(48, 136, 353, 185), DialogFont(9.75), kPaleYellow);
  const QFont large = DialogFont(24);
  optSafe = new OptionButton(frame, "Safe Mode", QRect(24, 40, 289, 25), large, kLightOrange);
  optNormal = new OptionButton(frame, "Normal Mode", QRect(24, 112, 281, 25), large, kLightOrange);
  optSafe->setChecked(true);

  AddPicture(1, QPoint(96, 352), QSize(265, 97), "ok.png");
  AddPicture(2, QPoint(96, 352), QSize(265, 97), "ok_hover.png");
  AddTitleButtons(3);
  LoadChrome(3);
  SetDefaultButton(1);
}

void frmSafeMode::ButtonPressed(int index) {
  if (index == 1 || index == 2 || PressTitleButton(index)) ApplySafeMode();
}

void frmSafeMode::ApplySafeMode() {
  ChooseSafeMode(optSafe->isChecked());
  HideAndDisable();
  if (returnToLauncher_) returnToLauncher_();
}

void frmSafeMode::closeEvent(QCloseEvent* event) {
  // Closed from the desktop: back to the launcher without a choice, rather
  // than leaving the program running with no window.
  event->ignore();
  // A hidden window ignores the close, so the launcher callback runs only once.
  if (!isVisible()) return;
  HideAndDisable();
  if (returnToLauncher_) returnToLauncher_();
}

}  // namespace pimbrook
