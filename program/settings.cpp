/*
 * Holds the option globals and reads and writes each of them as a one-line file below the program
 * folder. Each reader takes only the first line and keeps the current value when the file is
 * missing or empty. Any other unexpected value is reported and replaced by a default. Of the
 * writers shown, only the running marker's failure is also shown to the player as lost progress.
 * Switch access goes to text and back through SwitchAccessLine and ReadSwitchAccessLine.
 */
#include "program/settings.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "program/file_helpers.h"
#include "program/progress_notices.h"
#include "util/content_errors.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

bool g_bPersonalize = false;
std::string g_strDifficulty = "normal";
std::int16_t g_nColorDepth = 32;
bool g_bSafeMode = false;
SwitchAccess g_eSwitchAccess = SwitchAccess::Off;
std::int16_t g_nScanSeconds = kDefaultScanSeconds;

namespace {

// The first line of a settings file; none when the file is missing or empty,
// so the caller keeps its default.
std::optional<std::string> ReadFirstLine(std::string_view file) {
  const std::string path = AppFilePath(file);
  // Checked first because OpenGameFile would show the not-found box for a missing file.
  if (!FileExists(path)) return std::nullopt;
  auto stream = OpenGameFile(path, TextStream::ForReading, false);
  if (!stream || stream->AtEndOfStream()) return std::nullopt;
  std::string line = stream->ReadLine();
  stream->Close();
  return line;
}

bool WriteSingleLine(std::string_view file, std::string_view line, WriteProblem* problem = nullptr) {
  auto stream = OpenGameFile(AppFilePath(file), TextStream::ForWriting, true, problem);
  if (stream) {
    stream->WriteLine(line);
    if (stream->Close()) return true;
    // When the file opened but Close failed, the reason comes from the stream; when it never
    // opened, OpenGameFile has already filled problem.
    if (problem) *problem = stream->Problem();
  }
  ReportContentError(file, 0, "could not be written");
  return false;
}

void ReportUnexpected(std::string_view file, const std::string& line, std::string_view fallback) {
  if (TrimBlanks(line).empty()) return;  // a blank line is as good as an empty file
  ReportContentError(file, 1, "unexpected value \"" + line + "\", using " + std::string(fallback));
}

}  // namespace

void ResetOptions() {
  g_bPersonalize = false;
  g_strDifficulty = "normal";
  g_nColorDepth = 32;
  g_bSafeMode = false;
  g_eSwitchAccess = SwitchAccess::Off;
  g_nScanSeconds = kDefaultScanSeconds;
}

void ReadOptionFiles() {
  if (auto line = ReadFirstLine(kPersonalizeFile)) {
    // Anything but "on" turns personalizing off; only a value other than "off" is also reported.
    g_bPersonalize = EqualsNoCase(*line, "on");
    if (!g_bPersonalize && !EqualsNoCase(*line, "off")) ReportUnexpected(kPersonalizeFile, *line, "Off");
  }
  if (auto line = ReadFirstLine(kDifficultyFile)) {
    if (EqualsNoCase(*line, "Easy")) {
      g_strDifficulty = "Easy";
    } else if (EqualsNoCase(*line, "Hard")) {
      g_strDifficulty = "Hard";
    } else {
      // Stored lowercase, but CurrentOptions and SaveOptions treat any value other than Easy or
      // Hard as Normal, so the case does not change what is shown or saved.
      g_strDifficulty = "normal";
      if (!EqualsNoCase(*line, "Normal")) ReportUnexpected(kDifficultyFile, *line, "Normal");
    }
  }
  if (auto line = ReadFirstLine(kGraphicsModeFile)) {
    if (*line == "16") {
      g_nColorDepth = 16;
    } else {
      g_nColorDepth = 32;
      if (*line != "32") ReportUnexpected(kGraphicsModeFile, *line, "32");
    }
  }
  if (auto line = ReadFirstLine(kSwitchAccessFile)) {
    // A rejected line leaves both values untouched inside ReadSwitchAccessLine; here the mode is
    // forced Off and the seconds stay as they were.
    if (!ReadSwitchAccessLine(*line, g_eSwitchAccess, g_nScanSeconds)) {
      g_eSwitchAccess = SwitchAccess::Off;
      ReportUnexpected(kSwitchAccessFile, *line, "Off");
    }
  }
}

std::string SwitchAccessLine(SwitchAccess mode, std::int16_t seconds) {
  switch (mode) {
    case SwitchAccess::OneSwitch:
      // Clamped on writing, so a value above kMaxScanSeconds is written as kMaxScanSeconds and the
      // line reads back.
      return "One switch " + std::to_string(std::clamp(seconds, kMinScanSeconds, kMaxScanSeconds));
    case SwitchAccess::TwoSwitches:
      return "Two switches";
    default:
      return "Off";
  }
}

bool ReadSwitchAccessLine(std::string_view line, SwitchAccess& mode, std::int16_t& seconds) {
  // Blanks are trimmed, and runs of spaces give no extra words because empty fields are dropped: "
  // One   switch 5 " splits into three words.
  const std::vector<std::string> words = SplitNonEmpty(TrimBlanks(line), " ");
  if (words.size() == 1 && EqualsNoCase(words[0], "off")) {
    mode = SwitchAccess::Off;
    return true;
  }
  if (words.size() == 2 && EqualsNoCase(words[0], "two") && EqualsNoCase(words[1], "switches")) {
    mode = SwitchAccess::TwoSwitches;
    return true;
  }
  if (words.size() == 3 && EqualsNoCase(words[0], "one") && EqualsNoCase(words[1], "switch")) {
    const std::optional<std::int16_t> n = ReadInt16(words[2]);
    // A number out of range rejects the whole line instead of being clamped, unlike
    // SwitchAccessLine.
    if (!n || *n < kMinScanSeconds || *n > kMaxScanSeconds) return false;
    mode = SwitchAccess::OneSwitch;
    seconds = *n;
    return true;
  }
  return false;
}

void ReadGameMode(bool createMissing) {
  // A missing file is written as "Normal" first and then read like any other; if the write failed,
  // the default stays.
  if (createMissing && !FileExists(AppFilePath(kGameModeFile))) WriteSingleLine(kGameModeFile, "Normal");
  if (!FileExists(AppFilePath(kGameModeFile))) return;
  if (auto line = ReadFirstLine(kGameModeFile)) {
    if (EqualsNoCase(*line, "Safe")) {
      g_bSafeMode = true;
    } else if (!EqualsNoCase(*line, "Normal")) {
      ReportUnexpected(kGameModeFile, *line, "Normal");
    }
  }
}

bool GameRunningMarkerIsOn() {
  auto line = ReadFirstLine(kGameRunningFile);
  // Only "on", in any case, counts; a missing or empty marker reads as off.
  return line && EqualsNoCase(*line, "on");
}

bool WriteGameRunningMarker(bool on) {
  // Without the marker a crash offers no safe mode next time: as much the
  // player's business as a lost save.
  WriteProblem problem;
  if (WriteSingleLine(kGameRunningFile, on ? "On" : "Off", &problem)) return true;
  ReportFileNotKept(problem);
  return false;
}

bool SaveOptions() {
  bool saved = WriteSingleLine("\\personalize.txt", g_bPersonalize ? "On" : "Off");
  // With &=, the remaining files are still written after a failure, and false comes back if any
  // failed.
  saved &= WriteSingleLine(kGraphicsModeFile, g_nColorDepth == 32 ? "32" : "16");
  const char* difficulty = EqualsNoCase(g_strDifficulty, "Easy")   ? "Easy"
                           : EqualsNoCase(g_strDifficulty, "Hard") ? "Hard"
                                                                   : "Normal";
  saved &= WriteSingleLine(kDifficultyFile, difficulty);
  saved &= WriteSingleLine(kSwitchAccessFile, SwitchAccessLine(g_eSwitchAccess, g_nScanSeconds));
  return saved;
}

bool DialogModeExists() { return FileExists(AppFilePath(kDialogModeFile)); }

bool WriteDialogMode() { return WriteSingleLine(kDialogModeFile, "On"); }

bool WriteSafeGameMode() { return WriteSingleLine(kGameModeFile, "Safe"); }

void ApplySafeModeToRun() {
  // Changes the global itself, so a save after this would store Easy.
  if (g_bSafeMode) g_strDifficulty = "Easy";
}

std::string DifficultyForAgeGroup(AgeGroup group) {
  switch (group) {
    case AgeGroup::ThreeToFour:
      return "Easy";
    case AgeGroup::EightPlus:
      return "Hard";
    default:
      return "Normal";
  }
}

}  // namespace pimbrook
