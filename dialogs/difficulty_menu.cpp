/*
 * Asks the age group before the first game, with three exclusive options in one frame and an OK
 * picture button. OK, its hover image, Enter, the close title button and a desktop close all lead
 * to ApplyAgeGroup, which stores the answer, hides the window and then runs the play callback.
 */
#include "dialogs/difficulty_menu.h"

#include <QCloseEvent>

#include "dialogs/dialog_look.h"
#include "program/launcher_rules.h"

namespace pimbrook {

frmDifficultyMenu::frmDifficultyMenu(std::function<void()> play)
    : DialogWindow(411, 465, "Options Menu -- Wubbet", 1, 8), play_(std::move(play)) {
  MakeLabel(this, "Select Child's Age...", QRect(24, 40, 345, 33), DialogFont(20.25, true), kPaleYellow);
  auto* frame = new FrameBox(this, "Age Group", QRect(24, 80, 353, 249), DialogFont(9.75), kPaleYellow);
  const QFont large = DialogFont(24);
  // No option starts checked, so SelectedAgeGroup returns AgeGroup::None if OK comes first.
  optEasy = new OptionButton(frame, "3 - 4 Years Old", QRect(24, 40, 289, 25), large, kLightOrange);
  optMedium = new OptionButton(frame, "5 - 7 Years Old", QRect(24, 112, 281, 25), large, kLightOrange);
  optHard = new OptionButton(frame, "8+ Years Old", QRect(24, 184, 281, 25), large, kPaleYellow);

  AddPicture(1, QPoint(72, 344), QSize(265, 97), "ok.png");
  AddPicture(2, QPoint(72, 344), QSize(265, 97), "ok_hover.png");
  AddTitleButtons(3);
  LoadChrome(3);
  SetDefaultButton(1);
}

AgeGroup frmDifficultyMenu::SelectedAgeGroup() const {
  if (optEasy->isChecked()) return AgeGroup::ThreeToFour;
  if (optMedium->isChecked()) return AgeGroup::FiveToSeven;
  if (optHard->isChecked()) return AgeGroup::EightPlus;
  return AgeGroup::None;
}

void frmDifficultyMenu::ButtonPressed(int index) {
  // Indices 1 and 2 are the OK picture and its hover image; minimise and maximise make
  // PressTitleButton return false and do nothing more.
  if (index == 1 || index == 2 || PressTitleButton(index)) ApplyAgeGroup();
}

void frmDifficultyMenu::ApplyAgeGroup() {
  // The parent's answer sets the difficulty: a game for an eight-year-old
  // should not play like one for a three-year-old.
  ChooseAgeGroup(SelectedAgeGroup());
  HideAndDisable();
  if (play_) play_();
}

void frmDifficultyMenu::closeEvent(QCloseEvent* event) {
  event->ignore();
  // The ignored close keeps the window for reuse; the visibility check stops a hidden window from
  // applying the choice again.
  if (isVisible()) ApplyAgeGroup();
}

}  // namespace pimbrook
