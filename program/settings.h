#pragma once
// The player's options and the one-line settings files in the program folder
// that keep them. The launcher reads them at start and writes them before a
// game run; the headless player reads them the same way.

#include <cstdint>
#include <string>
#include <string_view>

namespace pimbrook {

// The photo hero follows the mouse during play.
extern bool g_bPersonalize;
// "Easy", "Normal" or "Hard", compared without regard to case.
extern std::string g_strDifficulty;
// 16 or 32; kept and shown, nothing else depends on it.
extern std::int16_t g_nColorDepth;
// Safe mode chosen after a run that did not end cleanly.
extern bool g_bSafeMode;

// Switch access: the game offers what can be clicked, one thing after
// another. One switch: the highlight moves by itself every
// g_nScanSeconds; two switches: one key moves it, the other chooses.
enum class SwitchAccess { Off, OneSwitch, TwoSwitches };
extern SwitchAccess g_eSwitchAccess;
extern std::int16_t g_nScanSeconds;
inline constexpr std::int16_t kMinScanSeconds = 1;
inline constexpr std::int16_t kMaxScanSeconds = 5;
inline constexpr std::int16_t kDefaultScanSeconds = 2;

// Paths of the settings files below the program folder.
inline constexpr std::string_view kPersonalizeFile = "\\Personalize.txt";
inline constexpr std::string_view kDifficultyFile = "\\DifficultyLevel.txt";
inline constexpr std::string_view kGraphicsModeFile = "\\GraphicsMode.txt";
inline constexpr std::string_view kGameModeFile = "\\GameMode.txt";
inline constexpr std::string_view kGameRunningFile = "\\GameRunning.txt";
inline constexpr std::string_view kDialogModeFile = "\\DialogMode.txt";
inline constexpr std::string_view kSavedGameFile = "\\userdata.txt";
inline constexpr std::string_view kSwitchAccessFile = "\\SwitchAccess.txt";

// The options as a first launch has them: photo off, "normal", 32-bit,
// normal mode, switch access off.
void ResetOptions();

// Reads the photo, difficulty, graphics and switch-access files into the
// options; a missing or empty file keeps the option as it is.
void ReadOptionFiles();

// Creates the game-mode file with "Normal" when it is missing (unless told
// not to), then sets g_bSafeMode when it holds "Safe".
void ReadGameMode(bool createMissing = true);

// Whether the crash marker says the last run never reached its orderly end.
bool GameRunningMarkerIsOn();

// Writes the crash marker: "On" as a run starts, "Off" when it ends in order.
// A marker that cannot be written is told as a save that failed.
bool WriteGameRunningMarker(bool on);

// Writes the photo, graphics, difficulty and switch-access files, in that
// order. False when a file could not be written (its old content then stays).
bool SaveOptions();

// The switch-access file's line: "Off", "One switch N" (N seconds, 1 to 5)
// or "Two switches". Reading gives false for anything else.
std::string SwitchAccessLine(SwitchAccess mode, std::int16_t seconds);
bool ReadSwitchAccessLine(std::string_view line, SwitchAccess& mode, std::int16_t& seconds);

// Whether the age-group question has been answered once.
bool DialogModeExists();
// Records that the age-group question has been answered.
bool WriteDialogMode();

// Stores safe mode for every later launch.
bool WriteSafeGameMode();

// A run in safe mode plays at "Easy"; called after the options are saved so
// the stored difficulty keeps its value.
void ApplySafeModeToRun();

// The difficulty for an age-group choice: "3 - 4" plays "Easy", "8+" plays
// "Hard", anything else "Normal".
enum class AgeGroup { None, ThreeToFour, FiveToSeven, EightPlus };
std::string DifficultyForAgeGroup(AgeGroup group);

}  // namespace pimbrook
