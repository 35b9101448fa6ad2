/*
 * Applies the launcher's rules by moving option values between the settings globals and the
 * dialog, and by ordering the settings reads and writes. Difficulty strings map to 0, 1 or 2 and
 * back, and any unrecognised string counts as Normal.
 */
#include "program/launcher_rules.h"

#include <algorithm>

#include "program/file_helpers.h"
#include "util/text.h"

namespace pimbrook {

bool ReadLauncherSettings(bool createMissing) {
  ResetOptions();
  ReadOptionFiles();
  ReadGameMode(createMissing);
  // A safe mode already stored suppresses the offer even when the running marker is still on.
  return !g_bSafeMode && GameRunningMarkerIsOn();
}

void ReadSettingsForDirectPlay() {
  ReadLauncherSettings(false);
  if (g_bSafeMode) ApplySafeModeToRun();
}

void ChooseSafeMode(bool safe) {
  if (!safe) return;
  g_bSafeMode = true;
  WriteSafeGameMode();
}

OptionChoices CurrentOptions() {
  OptionChoices choices;
  choices.difficulty = EqualsNoCase(g_strDifficulty, "Easy")   ? 0
                       : EqualsNoCase(g_strDifficulty, "Hard") ? 2
                                                               : 1;
  choices.photo = g_bPersonalize;
  choices.colorDepth = g_nColorDepth == 32 ? 32 : 16;
  choices.switchAccess = g_eSwitchAccess;
  // Clamped so the dialog never shows a scan time outside its range, whatever the file held.
  choices.scanSeconds = std::clamp(g_nScanSeconds, kMinScanSeconds, kMaxScanSeconds);
  return choices;
}

void ApplyOptions(const OptionChoices& choices) {
  // Any depth but 16 becomes 32.
  g_nColorDepth = choices.colorDepth == 16 ? 16 : 32;
  g_bPersonalize = choices.photo;
  g_strDifficulty = choices.difficulty == 0 ? "Easy" : choices.difficulty == 2 ? "Hard" : "Normal";
  g_eSwitchAccess = choices.switchAccess;
  g_nScanSeconds = std::clamp(choices.scanSeconds, kMinScanSeconds, kMaxScanSeconds);
  if (choices.startOver) DeleteFileIfExists(AppFilePath(kSavedGameFile));
}

bool PlayAsksAgeGroup() { return !DialogModeExists(); }

void ChooseAgeGroup(AgeGroup group) {
  g_strDifficulty = DifficultyForAgeGroup(group);
  WriteDialogMode();
}

void PrepareToPlay() {
  SaveOptions();
  ApplySafeModeToRun();
}

}  // namespace pimbrook
