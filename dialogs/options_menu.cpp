#include "dialogs/options_menu.h"

#include <QCloseEvent>

#include "dialogs/dialog_look.h"
#include "program/launcher_rules.h"
#include "program/maker.h"

namespace pimbrook {

frmOptionsMenu::frmOptionsMenu(std::function<void()> returnToLauncher)
    : DialogWindow(411, 571, "Options Menu -- Wubbet", 1, 8), returnToLauncher_(std::move(returnToLauncher)) {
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

  AddPicture(1, QPoint(72, 432), QSize(265, 97), "ok.png");
  AddPicture(2, QPoint(72, 432), QSize(265, 97), "ok_hover.png");
  AddTitleButtons(3);

  const QFont small = DialogFont(9, true);
  Label2 = AddLinkLabel(ToQString(kMakerWebAddress), QRect(288, 552, 121, 17), small,
                        std::string(kMakerHomePage), Qt::WhatsThisCursor);
  Label3 = AddLinkLabel(ToQString(kSupportEmail), QRect(8, 552, 185, 33), small, "", Qt::WhatsThisCursor);

  LoadChrome(3);
}

void frmOptionsMenu::ButtonPressed(int index) {
  if (index == 1 || index == 2 || PressTitleButton(index)) Finish();
}

void frmOptionsMenu::ApplyOptions() {
  OptionChoices choices;
  choices.difficulty = optEasy->isChecked() ? 0 : optHard->isChecked() ? 2 : 1;
  choices.photo = optOn->isChecked();
  choices.colorDepth = opt16Bit->isChecked() ? 16 : 32;
  // The tick stays, so a later OK deletes progress saved in the meantime.
  choices.startOver = chkResetGame->isChecked();
  ::pimbrook::ApplyOptions(choices);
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
