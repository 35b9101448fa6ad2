#pragma once
// The launcher's rules, once for every launcher: the desktop windows, the
// page's launcher and the developer tools. Each one reads and changes the
// options of program/settings.h and their files.

#include <cstdint>

#include "program/settings.h"

namespace pimbrook {

// Opening the launcher: the options as a first launch has them, then their
// files, then the game mode (its file made when missing, unless
// createMissing is false). True when the last game did not end cleanly and
// safe mode is to be offered; once safe mode is stored it is not asked again.
bool ReadLauncherSettings(bool createMissing = true);

// A game that starts without the launcher: the settings read as the launcher
// reads them, none written, and safe mode applied to the run.
void ReadSettingsForDirectPlay();

// The safe-mode offer's answer: yes is stored for every later game.
void ChooseSafeMode(bool safe);

// The options dialog's choices.
struct OptionChoices {
  int difficulty = 1;  // 0 "Easy", 1 "Normal", 2 "Hard"
  bool photo = false;
  std::int16_t colorDepth = 32;  // 16 or 32
  bool startOver = false;        // erase the saved game
  SwitchAccess switchAccess = SwitchAccess::Off;
  std::int16_t scanSeconds = kDefaultScanSeconds;  // one switch: the highlight's stay
};

// The options as the dialog shows them (start over never ticked).
OptionChoices CurrentOptions();
// The dialog's OK: the options taken, and the saved game erased when start
// over is ticked. Nothing is written to the settings files yet.
void ApplyOptions(const OptionChoices& choices);

// Whether Play asks the age group first: the question was never answered.
bool PlayAsksAgeGroup();
// The age group's answer: the difficulty it plays, and the question marked
// answered.
void ChooseAgeGroup(AgeGroup group);

// Play: the options stored, then safe mode applied to the run (after saving,
// so the stored difficulty keeps its value).
void PrepareToPlay();

}  // namespace pimbrook
