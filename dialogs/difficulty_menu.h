#pragma once
// The age-group question asked before the first game from the launcher.

#include <functional>

#include "dialogs/dialog_window.h"
#include "program/settings.h"

namespace pimbrook {

class frmDifficultyMenu : public DialogWindow {
 public:
  // play runs the launcher's Play Game action once the answer is stored.
  explicit frmDifficultyMenu(std::function<void()> play);

  void ButtonPressed(int index) override;
  // Sets the difficulty from the age group, records that the question was
  // answered and plays.
  void ApplyAgeGroup();
  AgeGroup SelectedAgeGroup() const;

  OptionButton* optEasy;
  OptionButton* optMedium;
  OptionButton* optHard;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> play_;
};

}  // namespace pimbrook
