/*
 * Shows and collects the game options: five framed groups, a separate row of scan-second options
 * and the maker's link labels. ShowSwitchAccess presets the switch-access choice; OK, its hover,
 * Enter, the close title button and a desktop close all go through Finish. Finish reads every
 * control into one OptionChoices, passes it on, hides the window and runs the return callback.
 */
#include "dialogs/options_menu.h"

#include <QCloseEvent>
#include <algorithm>

#include "dialogs/dialog_look.h"
#include "program/launcher_rules.h"
#include "program/maker.h"

namespace pimbrook {

namespace {
// The switch-access frame below the others makes the window taller.
constexpr int kSwitchAccessHeight = 96;
}  // namespace

// 571 + 96 gives a 667-pixel window; every position below the switch-access frame is shifted down
// by the same 96.
frmOptionsMenu::frmOptionsMenu(std::function<void()> returnToLauncher)
    : DialogWindow(411, 571 + kSwitchAccessHeight, "Options Menu -- Wubbet", 1, 8),
      returnToLauncher_(std::move(returnToLauncher)) {
  const QFont caption = DialogFont(9.75);
  MakeLabel(this, "Game Options...", QRect(16, 16, 345, 33), DialogFont(20.25, true), kPaleYellow);

  auto* frame1 = new FrameBox(this, "Difficulty Level", QRect(24, 64, 353, 65), caption, kPaleYellow);
  optEasy = new OptionButton(frame1, "Easy", QRect(32, 24, 89, 25), caption, kLightOrange);
  optMedium = new OptionButton(frame1, "Normal", QRect(136, 24, 105, 25), caption, kLightOrange);
  optHard = new OptionButton(frame1, "Hard", QRect(264, 24, 81, 25), caption, kPaleYellow);

  auto* frame2 =
      new FrameBox(this, "Your Child's Photo in the Game", QRect(24, 144, 353, 73), caption, kPaleYellow);
  optOff = new OptionButton(frame2, "Off", QRect(96, 32, 97, 25), caption, kLightOrange);
  optOn = new OptionButton(frame2, "On", QRect(216, 32, 97, 25), caption, kLightOrange);

  auto* frame3 = new FrameBox(this, "Graphics Mode", QRect(24, 240, 353, 73), caption, kPaleYellow);
  opt32Bit = new OptionButton(frame3, "32-bit", QRect(96, 32, 97, 25), caption, kPaleYellow);
  opt16Bit = new OptionButton(frame3, "16-bit", QRect(216, 32, 97, 25), caption, kPaleYellow);

  auto* frame4 = new FrameBox(this, "Reset Game", QRect(24, 328, 353, 73), caption, kPaleYellow);
  chkResetGame =
      new CheckBox(frame4, "Yes, I Want To Start Over Again", QRect(16, 24, 305, 33), caption, kDialogWhite);

  const int below = kSwitchAccessHeight;
  auto* frame5 = new FrameBox(this, "Switch Access", QRect(24, 416, 353, 89), caption, kPaleYellow);
  optSwitchOff = new OptionButton(frame5, "Off", QRect(16, 24, 65, 25), caption, kLightOrange);
  optOneSwitch = new OptionButton(frame5, "One switch", QRect(96, 24, 113, 25), caption, kLightOrange);
  optTwoSwitches = new OptionButton(frame5, "Two switches", QRect(216, 24, 129, 25), caption, kLightOrange);
  // The seconds are a group of their own, in a row of their own over the
  // frame but not inside it: buttons answer the arrows and exclude each other
  // with every button below their parent, and a second is no mode.
  auto* seconds = new QWidget(this);
  // The row starts at (120, 470) in the window, below the mode options; each second is a 49-pixel
  // button 50 pixels apart, so n = 3 sits at x 100 and fills array slot 2.
  seconds->setGeometry(QRect(frame5->pos() + QPoint(96, 54), QSize(249, 25)));
  for (int n = kMinScanSeconds; n <= kMaxScanSeconds; ++n)
    optScanSeconds[n - 1] = new OptionButton(seconds, QString("%1 s").arg(n), QRect((n - 1) * 50, 0, 49, 25),
                                             caption, kPaleYellow);
  // "Every" stands in the frame's lower row, at the height of the seconds row beside it.
  MakeLabel(frame5, "Every", QRect(16, 58, 65, 25), caption, kPaleYellow);

  AddPicture(1, QPoint(72, 432 + below), QSize(265, 97), "ok.png");
  AddPicture(2, QPoint(72, 432 + below), QSize(265, 97), "ok_hover.png");
  AddTitleButtons(3);

  const QFont small = DialogFont(9, true);
  Label2 = AddLinkLabel(ToQString(kMakerWebAddress), QRect(288, 552 + below, 121, 17), small,
                        std::string(kMakerHomePage), Qt::WhatsThisCursor);
  // With an empty address this label only turns hot under the mouse and opens nothing.
  Label3 =
      AddLinkLabel(ToQString(kSupportEmail), QRect(8, 552 + below, 185, 33), small, "", Qt::WhatsThisCursor);

  LoadChrome(3);
  SetDefaultButton(1);
}

void frmOptionsMenu::ButtonPressed(int index) {
  if (index == 1 || index == 2 || PressTitleButton(index)) Finish();
}

void frmOptionsMenu::ApplyOptions() {
  OptionChoices choices;
  // Easy maps to 0 and hard to 2; normal, or nothing checked, maps to 1. Graphics depth is 32
  // unless 16-bit is checked.
  choices.difficulty = optEasy->isChecked() ? 0 : optHard->isChecked() ? 2 : 1;
  choices.photo = optOn->isChecked();
  choices.colorDepth = opt16Bit->isChecked() ? 16 : 32;
  // The tick stays, so a later OK deletes progress saved in the meantime.
  choices.startOver = chkResetGame->isChecked();
  choices.switchAccess = optOneSwitch->isChecked()     ? SwitchAccess::OneSwitch
                         : optTwoSwitches->isChecked() ? SwitchAccess::TwoSwitches
                                                       : SwitchAccess::Off;
  // The one checked second is stored; if none is checked, scanSeconds keeps its OptionChoices
  // default.
  for (int n = kMinScanSeconds; n <= kMaxScanSeconds; ++n)
    if (optScanSeconds[n - 1]->isChecked()) choices.scanSeconds = static_cast<std::int16_t>(n);
  ::pimbrook::ApplyOptions(choices);
}

void frmOptionsMenu::ShowSwitchAccess(SwitchAccess mode, int seconds) {
  (mode == SwitchAccess::OneSwitch     ? optOneSwitch
   : mode == SwitchAccess::TwoSwitches ? optTwoSwitches
                                       : optSwitchOff)
      ->setChecked(true);
  // Out-of-range seconds are clamped first, so 0 selects the lowest option and a too-large value
  // the highest.
  optScanSeconds[std::clamp(seconds, int(kMinScanSeconds), int(kMaxScanSeconds)) - 1]->setChecked(true);
}

void frmOptionsMenu::Finish() {
  ApplyOptions();
  HideAndDisable();
  if (returnToLauncher_) returnToLauncher_();
}

void frmOptionsMenu::closeEvent(QCloseEvent* event) {
  // Closing from the desktop stores the choices like OK; the window itself
  // lives on to be shown again.
  event->ignore();
  if (isVisible()) Finish();
}

}  // namespace pimbrook
