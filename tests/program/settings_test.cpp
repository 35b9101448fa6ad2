/*
 * Tests how the settings files in the program folder are read, saved and combined by the launcher
 * rules. ReadOptionFiles takes the first line of each option file in any case and keeps the
 * current value when a file is missing. An unknown value leaves the default and records a content
 * problem. SaveOptions writes each option back as one canonical line. The game mode, the running
 * marker and the dialog-mode file have their own functions, and the launcher functions decide what
 * is offered, written or applied before play.
 */
#include "program/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/headless/headless_platform.h"
#include "program/launcher_rules.h"
#include "program/program_state.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

namespace pimbrook {
namespace {

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    g_strAppPath = folder.Path().string();
    ResetOptions();
    ClearContentProblems();
    // Problems are still collected in ContentProblems while echo is off; TearDown turns echo back
    // on.
    SetContentErrorEcho(false);
  }
  void TearDown() override {
    ResetOptions();
    SetContentErrorEcho(true);
  }

  testing::TempFolder folder;
  HeadlessPlatform platform;
};

TEST_F(Settings, CleanFolderKeepsTheDefaultsAndCreatesNormalMode) {
  ReadOptionFiles();
  ReadGameMode();
  EXPECT_FALSE(g_bPersonalize);
  EXPECT_EQ(g_strDifficulty, "normal");
  EXPECT_EQ(g_nColorDepth, 32);
  EXPECT_FALSE(g_bSafeMode);
  // ReadGameMode writes Normal into a missing GameMode.txt.
  EXPECT_EQ(folder.Read("GameMode.txt"), "Normal\r\n");
  EXPECT_FALSE(GameRunningMarkerIsOn());
  EXPECT_FALSE(DialogModeExists());
  EXPECT_TRUE(platform.dialogs.Calls().empty()) << "a missing settings file is no error";
  EXPECT_TRUE(ContentProblems().empty());
}

struct ReadCase {
  const char* file;
  const char* content;
  bool personalize;
  const char* difficulty;
  int depth;
  bool reported;
};

TEST_F(Settings, FirstLinesAreReadWithoutRegardToCase) {
  // Only the first line counts, so Off followed by On reads as off. Yes, medium and 24 are
  // unknown: they are reported and leave the default. An empty file or line is not reported. Easy
  // and Hard read back capitalised, while Normal leaves the lowercase default.
  const ReadCase cases[] = {
      {"Personalize.txt", "ON\r\n", true, "normal", 32, false},
      {"personalize.TXT", "on", true, "normal", 32, false},
      {"Personalize.txt", "Off\r\nOn\r\n", false, "normal", 32, false},
      {"Personalize.txt", "yes\r\n", false, "normal", 32, true},
      {"Personalize.txt", "", false, "normal", 32, false},
      {"DifficultyLevel.txt", "EASY\r\n", false, "Easy", 32, false},
      {"difficultylevel.txt", "hard\n", false, "Hard", 32, false},
      {"DifficultyLevel.txt", "Normal\r\n", false, "normal", 32, false},
      {"DifficultyLevel.txt", "medium\r\n", false, "normal", 32, true},
      {"GraphicsMode.txt", "16\r\n", false, "normal", 16, false},
      {"GraphicsMode.txt", "24\r\n", false, "normal", 32, true},
      {"GraphicsMode.txt", "\r\n", false, "normal", 32, false},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " holding \"" + c.content + "\"");
    // A fresh folder for each case keeps files from earlier cases out of the next read.
    testing::TempFolder own;
    g_strAppPath = own.Path().string();
    own.Write(c.file, c.content);
    ResetOptions();
    ClearContentProblems();
    ReadOptionFiles();
    EXPECT_EQ(g_bPersonalize, c.personalize);
    EXPECT_EQ(g_strDifficulty, c.difficulty);
    EXPECT_EQ(g_nColorDepth, c.depth);
    EXPECT_EQ(!ContentProblems().empty(), c.reported);
  }
}

TEST_F(Settings, ReadingAGoodFileAfterAnotherChangesOnlyItsOwnOption) {
  g_bPersonalize = true;
  g_strDifficulty = "Hard";
  folder.Write("GraphicsMode.txt", "16\r\n");
  ReadOptionFiles();
  EXPECT_TRUE(g_bPersonalize) << "a missing file keeps the option";
  EXPECT_EQ(g_strDifficulty, "Hard");
  EXPECT_EQ(g_nColorDepth, 16);
}

TEST_F(Settings, SaveWritesOneCanonicalLineIntoTheExistingFiles) {
  folder.Write("Personalize.txt", "ON\r\n");
  // Medium is unknown, so the difficulty stays normal and is saved as Normal.
  folder.Write("DifficultyLevel.txt", "medium\r\n");
  ReadOptionFiles();
  ASSERT_TRUE(SaveOptions());
  // The existing file is rewritten as On, not ON.
  EXPECT_EQ(folder.Read("Personalize.txt"), "On\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "personalize.txt"))
      << "the existing file is rewritten, not a second one beside it";
  EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Normal\r\n");
  EXPECT_EQ(folder.Read("GraphicsMode.txt"), "32\r\n");

  // Difficulty names are saved capitalised whatever their case, and an unknown name is saved as
  // Normal. A depth of 24 is saved as 16.
  const struct {
    std::string difficulty;
    std::int16_t depth;
    const char* difficultyLine;
    const char* depthLine;
  } cases[] = {{"easy", 16, "Easy\r\n", "16\r\n"},
               {"HARD", 32, "Hard\r\n", "32\r\n"},
               {"medium", 24, "Normal\r\n", "16\r\n"}};
  for (const auto& c : cases) {
    g_strDifficulty = c.difficulty;
    g_nColorDepth = c.depth;
    g_bPersonalize = false;
    ASSERT_TRUE(SaveOptions());
    EXPECT_EQ(folder.Read("DifficultyLevel.txt"), c.difficultyLine) << c.difficulty;
    EXPECT_EQ(folder.Read("GraphicsMode.txt"), c.depthLine) << c.depth;
    EXPECT_EQ(folder.Read("Personalize.txt"), "Off\r\n");
  }
}

TEST_F(Settings, SwitchAccessHasAFileOfItsOwn) {
  // Words match in any case and with any spacing. One switch needs a scan time from 1 to 5. A bad
  // line falls back to Off with the default time and is reported; an empty line is not reported.
  const struct {
    const char* content;
    SwitchAccess mode;
    int seconds;
    bool reported;
  } cases[] = {
      {"Off\r\n", SwitchAccess::Off, kDefaultScanSeconds, false},
      {"two SWITCHES\r\n", SwitchAccess::TwoSwitches, kDefaultScanSeconds, false},
      {"One switch 5\r\n", SwitchAccess::OneSwitch, 5, false},
      {"  one  switch  1 ", SwitchAccess::OneSwitch, 1, false},
      {"One switch 9\r\n", SwitchAccess::Off, kDefaultScanSeconds, true},  // beyond 1 to 5
      {"One switch\r\n", SwitchAccess::Off, kDefaultScanSeconds, true},
      {"On\r\n", SwitchAccess::Off, kDefaultScanSeconds, true},
      {"\r\n", SwitchAccess::Off, kDefaultScanSeconds, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    ResetOptions();
    ClearContentProblems();
    folder.Write("SwitchAccess.txt", c.content);
    ReadOptionFiles();
    EXPECT_EQ(g_eSwitchAccess, c.mode);
    EXPECT_EQ(g_nScanSeconds, c.seconds);
    EXPECT_EQ(!ContentProblems().empty(), c.reported);
  }
  const struct {
    SwitchAccess mode;
    std::int16_t seconds;
    const char* line;
  } saved[] = {{SwitchAccess::Off, 3, "Off\r\n"},
               {SwitchAccess::OneSwitch, 3, "One switch 3\r\n"},
               {SwitchAccess::TwoSwitches, 3, "Two switches\r\n"}};
  for (const auto& c : saved) {
    g_eSwitchAccess = c.mode;
    g_nScanSeconds = c.seconds;
    ASSERT_TRUE(SaveOptions());
    EXPECT_EQ(folder.Read("SwitchAccess.txt"), c.line);
    ReadOptionFiles();
    EXPECT_EQ(g_eSwitchAccess, c.mode) << "what is saved reads back";
  }
}

TEST_F(Settings, NewOptionFilesAreWrittenInLowerCaseForThePhoto) {
  ASSERT_TRUE(SaveOptions());
  // A new photo file is named personalize.txt in lower case, while the other files keep mixed
  // case.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "personalize.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "GraphicsMode.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "DifficultyLevel.txt"));
}

TEST_F(Settings, SafeModeIsStoredAndPlaysEasyWithoutTouchingTheSavedDifficulty) {
  folder.Write("GameMode.txt", "safe\r\n");
  folder.Write("DifficultyLevel.txt", "Hard\r\n");
  ReadOptionFiles();
  ReadGameMode();
  EXPECT_TRUE(g_bSafeMode);
  // A lower-case safe is accepted and left as written.
  EXPECT_EQ(folder.Read("GameMode.txt"), "safe\r\n") << "nothing writes Normal back over Safe";
  // Saving before ApplySafeModeToRun keeps Hard on disk, so Easy applies to this run only.
  ASSERT_TRUE(SaveOptions());
  ApplySafeModeToRun();
  EXPECT_EQ(g_strDifficulty, "Easy");
  EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Hard\r\n");
}

TEST_F(Settings, NormalModePlaysTheChosenDifficulty) {
  g_strDifficulty = "Hard";
  ApplySafeModeToRun();
  EXPECT_EQ(g_strDifficulty, "Hard");
}

TEST_F(Settings, UnknownGameModeMeansNormalAndIsReported) {
  folder.Write("GameMode.txt", "Turbo\r\n");
  ReadGameMode();
  EXPECT_FALSE(g_bSafeMode);
  ASSERT_EQ(ContentProblems().size(), 1u);
  // The problem names the file relative to the program folder, and the file is left unchanged.
  EXPECT_EQ(ContentProblems()[0].file, "\\GameMode.txt");
  EXPECT_EQ(ContentProblems()[0].line, 1);
  EXPECT_EQ(folder.Read("GameMode.txt"), "Turbo\r\n");
}

TEST_F(Settings, CrashMarkerAndDialogMode) {
  // Only a first line equal to On, in any case, turns the marker on. Onward, an empty file and a
  // missing file do not.
  const struct {
    std::optional<std::string> content;
    bool on;
  } cases[] = {{std::nullopt, false}, {"On\r\n", true}, {"on", true},
               {"Off\r\n", false},    {"", false},      {"Onward\r\n", false}};
  for (const auto& c : cases) {
    std::filesystem::remove(folder.Path() / "GameRunning.txt");
    if (c.content) folder.Write("GameRunning.txt", *c.content);
    EXPECT_EQ(GameRunningMarkerIsOn(), c.on) << c.content.value_or("(no file)");
  }
  ASSERT_TRUE(WriteGameRunningMarker(true));
  EXPECT_EQ(folder.Read("GameRunning.txt"), "On\r\n");
  ASSERT_TRUE(WriteGameRunningMarker(false));
  EXPECT_EQ(folder.Read("GameRunning.txt"), "Off\r\n");

  ASSERT_TRUE(WriteDialogMode());
  EXPECT_TRUE(DialogModeExists());
  EXPECT_EQ(folder.Read("DialogMode.txt"), "On\r\n");
  ASSERT_TRUE(WriteSafeGameMode());
  EXPECT_EQ(folder.Read("GameMode.txt"), "Safe\r\n");
}

TEST_F(Settings, AFolderInPlaceOfASettingsFileIsNeitherReadNorFatal) {
  // A folder under a settings name is skipped when reading. SaveOptions reports failure but still
  // writes the other files.
  std::filesystem::create_directory(folder.Path() / "Personalize.txt");
  std::filesystem::create_directory(folder.Path() / "GameMode.txt");
  g_bPersonalize = false;
  ReadOptionFiles();
  ReadGameMode();
  EXPECT_FALSE(g_bPersonalize);
  EXPECT_FALSE(g_bSafeMode);
  EXPECT_FALSE(SaveOptions()) << "the photo file cannot replace a folder";
  EXPECT_FALSE(ContentProblems().empty());
  EXPECT_EQ(folder.Read("GraphicsMode.txt"), "32\r\n") << "the other files are still written";
}

TEST_F(Settings, AgeGroups) {
  EXPECT_EQ(DifficultyForAgeGroup(AgeGroup::ThreeToFour), "Easy");
  EXPECT_EQ(DifficultyForAgeGroup(AgeGroup::FiveToSeven), "Normal");
  EXPECT_EQ(DifficultyForAgeGroup(AgeGroup::EightPlus), "Hard");
  EXPECT_EQ(DifficultyForAgeGroup(AgeGroup::None), "Normal");
}

// Every launcher (the desktop windows, the page, the developer tools) goes
// through these rules, so the files they leave are the same.
TEST_F(Settings, LauncherOpeningOffersSafeModeOnlyAfterAnUncleanEndAndNotOnceItIsStored) {
  // Safe mode is offered only when GameRunning.txt says On and GameMode.txt does not already hold
  // Safe. A missing GameMode.txt is written as Normal; an existing one is left alone.
  struct Case {
    const char* gameMode;  // nullptr: no file
    const char* running;
    bool offered;
  } cases[] = {
      {nullptr, nullptr, false},
      {nullptr, "On\r\n", true},
      {"Normal\r\n", "Off\r\n", false},
      {"Safe\r\n", "On\r\n", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder.Path() / "GameMode.txt");
    std::filesystem::remove(folder.Path() / "GameRunning.txt");
    if (c.gameMode) folder.Write("GameMode.txt", c.gameMode);
    if (c.running) folder.Write("GameRunning.txt", c.running);
    g_bSafeMode = true;  // left from an earlier opening: read afresh
    EXPECT_EQ(ReadLauncherSettings(), c.offered) << (c.gameMode ? c.gameMode : "none") << c.running;
    EXPECT_EQ(folder.Read("GameMode.txt"), c.gameMode ? c.gameMode : "Normal\r\n");
  }
}

TEST_F(Settings, LauncherADirectStartWritesNothingAndPlaysSafeModeAtEasy) {
  folder.Write("GameMode.txt", "Safe\r\n");
  folder.Write("DifficultyLevel.txt", "Hard\r\n");
  g_strDifficulty = "Normal";
  // A direct start writes nothing. A stored Safe plays at Easy while Hard stays saved.
  ReadSettingsForDirectPlay();
  EXPECT_TRUE(g_bSafeMode);
  EXPECT_EQ(g_strDifficulty, "Easy");
  EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Hard\r\n");

  std::filesystem::remove(folder.Path() / "GameMode.txt");
  ReadSettingsForDirectPlay();
  // Without GameMode.txt nothing creates it, and the saved Hard is played.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "GameMode.txt"));
  EXPECT_EQ(g_strDifficulty, "Hard");
}

TEST_F(Settings, LauncherTheOptionsDialogShowsAndTakesTheOptions) {
  struct Case {
    const char* difficulty;
    int shown;
    const char* taken;
  } cases[] = {{"EASY", 0, "Easy"}, {"normal", 1, "Normal"}, {"hard", 2, "Hard"}, {"odd", 1, "Normal"}};
  for (const Case& c : cases) {
    g_strDifficulty = c.difficulty;
    g_nColorDepth = 24;
    g_bPersonalize = true;
    // Difficulty shows as index 0, 1 or 2, with unknown names shown as 1. Depth 24 shows as 16,
    // and personalize shows as photo. ApplyOptions stores the canonical names.
    OptionChoices choices = CurrentOptions();
    EXPECT_EQ(choices.difficulty, c.shown) << c.difficulty;
    EXPECT_EQ(choices.colorDepth, 16);
    EXPECT_TRUE(choices.photo);
    EXPECT_FALSE(choices.startOver);
    ApplyOptions(choices);
    EXPECT_EQ(g_strDifficulty, c.taken);
    EXPECT_EQ(g_nColorDepth, 16);
  }
}

TEST_F(Settings, LauncherStartingOverErasesTheSavedGameAndNothingIsStoredBeforePlay) {
  folder.Write("userdata.txt", "progress\r\n");
  OptionChoices choices;
  // A default OptionChoices does not start over, so the saved game stays.
  ApplyOptions(choices);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "userdata.txt"));
  choices.startOver = true;
  choices.difficulty = 2;
  ApplyOptions(choices);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "userdata.txt"));
  // ApplyOptions writes no option file, so storing waits for play.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "DifficultyLevel.txt"));
}

TEST_F(Settings, LauncherPlayStoresTheOptionsBeforeSafeModeMakesTheRunEasy) {
  g_strDifficulty = "Hard";
  g_bSafeMode = true;
  // PrepareToPlay saves Hard first, and only then does safe mode switch the run to Easy.
  PrepareToPlay();
  EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Hard\r\n");
  EXPECT_EQ(g_strDifficulty, "Easy");
}

TEST_F(Settings, LauncherTheAgeGroupIsAskedOnceAndSetsTheDifficulty) {
  EXPECT_TRUE(PlayAsksAgeGroup());
  ChooseAgeGroup(AgeGroup::EightPlus);
  EXPECT_EQ(g_strDifficulty, "Hard");
  // Once a group has been chosen, play no longer asks.
  EXPECT_FALSE(PlayAsksAgeGroup());
}

TEST_F(Settings, LauncherSafeModeIsStoredOnlyWhenChosen) {
  // Choosing normal play stores no GameMode.txt.
  ChooseSafeMode(false);
  EXPECT_FALSE(g_bSafeMode);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "GameMode.txt"));
  ChooseSafeMode(true);
  EXPECT_TRUE(g_bSafeMode);
  EXPECT_EQ(folder.Read("GameMode.txt"), "Safe\r\n");
}

}  // namespace
}  // namespace pimbrook
