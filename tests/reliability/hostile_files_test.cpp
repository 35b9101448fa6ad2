// Damaged and hostile files: settings, the saved game, the help flags and
// content files holding empty, binary or enormous lines, or named in another
// letter case. Nothing crashes or hangs, the option or file falls back, and
// each problem is reported once, briefly.

#include <gtest/gtest.h>

#include <filesystem>

#include "logic/help_flags.h"
#include "logic/saved_game.h"
#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "program/text_stream.h"
#include "tests/support/content_error_capture.h"
#include "tests/support/hostile_game.h"
#include "tests/support/object_world.h"
#include "util/content_errors.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::ContentErrorCapture;
using testing::ExpectReportsBounded;
using testing::Lines;
using testing::TempFolder;

// The length is given because the literal holds NULs. The lines end in "On" and "True" after junk
// bytes and are followed by 300 more NULs. The settings test expects defaults, so such lines must
// not count as valid.
const std::string kBinary =
    std::string("\0\xff\xfe\x01On\r\n\x80\x90\0\0True\r\n", 18) + std::string(300, '\0');
// 10 << 20 is 10,485,760 bytes of 'A' with no line end.
const std::string kTenMegabytes(10 << 20, 'A');

struct HostileContent {
  const char* what;
  std::string bytes;
};

std::vector<HostileContent> HostileContents() {
  return {{"empty", ""}, {"binary", kBinary}, {"10 MB on one line", kTenMegabytes}};
}

// Counts reports whose file equals the name exactly; the settings test passes names with a leading
// backslash.
std::size_t ProblemsAbout(std::string_view file) {
  std::size_t count = 0;
  for (const ContentProblem& problem : ContentProblems()) count += problem.file == file;
  return count;
}

// Each test reads only files it wrote into its own temp folder, and resetting options on both
// sides leaves defaults for the next test.
class HostileSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    g_strAppPath = folder.Path().string();
    ResetOptions();
  }
  void TearDown() override {
    ResetOptions();
    g_strAppPath.clear();
  }
  TempFolder folder;
  HeadlessPlatform platform;
  ContentErrorCapture errors;
};

TEST_F(HostileSettings, DamagedFilesKeepTheDefaultsAndAreReportedOnceEach) {
  const char* files[] = {"Personalize.txt", "DifficultyLevel.txt", "GraphicsMode.txt",
                         "GameMode.txt",    "GameRunning.txt",     "SwitchAccess.txt"};
  for (const HostileContent& content : HostileContents()) {
    SCOPED_TRACE(content.what);
    for (const char* file : files) folder.Write(file, content.bytes);
    // Resetting each round keeps values and reports from the previous content from carrying over.
    ResetOptions();
    ClearContentProblems();
    ReadOptionFiles();
    ReadGameMode();
    EXPECT_FALSE(g_bPersonalize);
    EXPECT_EQ(g_strDifficulty, "normal");
    EXPECT_EQ(g_nColorDepth, 32);
    EXPECT_FALSE(g_bSafeMode);
    EXPECT_EQ(g_eSwitchAccess, SwitchAccess::Off);
    EXPECT_FALSE(GameRunningMarkerIsOn()) << "a damaged marker offers no safe mode";
    // No file may be reported more than once; no report at all also passes.
    for (const char* file : files) EXPECT_LE(ProblemsAbout(std::string("\\") + file), 1u) << file;
    ExpectReportsBounded();

    ASSERT_TRUE(SaveOptions());
    ASSERT_TRUE(WriteGameRunningMarker(true));
    EXPECT_EQ(folder.Read("Personalize.txt"), "Off\r\n") << "the damaged file is replaced";
    EXPECT_EQ(folder.Read("DifficultyLevel.txt"), "Normal\r\n");
    EXPECT_EQ(folder.Read("GraphicsMode.txt"), "32\r\n");
    EXPECT_EQ(folder.Read("SwitchAccess.txt"), "Off\r\n");
    EXPECT_EQ(folder.Read("GameRunning.txt"), "On\r\n");
    // GameMode.txt keeps the damaged bytes, while the other option files and the marker are
    // rewritten.
    EXPECT_EQ(folder.Read("GameMode.txt"), content.bytes) << "only the player changes the mode";
  }
}

// Every option file is written in an odd letter case. All must be read without any problem
// reported, and saving must rewrite those same files.
TEST_F(HostileSettings, FilesNamedInAnotherLetterCaseAreReadAndRewrittenInPlace) {
  folder.Write("PERSONALIZE.TXT", "On\r\n");
  folder.Write("difficultylevel.txt", "Hard\r\n");
  folder.Write("graphicsMODE.txt", "16\r\n");
  folder.Write("gamemode.TXT", "Safe\r\n");
  folder.Write("GAMERUNNING.TXT", "On\r\n");
  folder.Write("switchACCESS.txt", "Two switches\r\n");
  ReadOptionFiles();
  ReadGameMode();
  EXPECT_TRUE(g_bPersonalize);
  EXPECT_EQ(g_strDifficulty, "Hard");
  EXPECT_EQ(g_nColorDepth, 16);
  EXPECT_TRUE(g_bSafeMode);
  EXPECT_EQ(g_eSwitchAccess, SwitchAccess::TwoSwitches);
  EXPECT_TRUE(GameRunningMarkerIsOn());
  EXPECT_TRUE(ContentProblems().empty());

  g_bPersonalize = false;
  ASSERT_TRUE(SaveOptions());
  ASSERT_TRUE(WriteGameRunningMarker(false));
  EXPECT_EQ(folder.Read("PERSONALIZE.TXT"), "Off\r\n");
  EXPECT_EQ(folder.Read("GAMERUNNING.TXT"), "Off\r\n");
  std::size_t files = 0;
  // Exactly six regular files after saving means no correctly spelt file was added beside an
  // odd-cased one.
  for (const auto& entry : fs::directory_iterator(folder.Path())) files += entry.is_regular_file();
  EXPECT_EQ(folder.Read("switchACCESS.txt"), "Two switches\r\n");
  EXPECT_EQ(files, 6u) << "no second file beside one in another letter case";
}

// Each test gets a fresh root folder, an object world over it and a capture of reported problems.
class HostileSavedGame : public ::testing::Test {
 protected:
  TempFolder root;
  testing::ObjectWorld world{root.Path().string()};
  ContentErrorCapture errors;
};

std::string Record(const std::string& name) {
  return Lines({"begin", name, "default", "0", "0", "True", "end"});
}

// Every case must be read as Damaged and give no mementos. Its bytes are moved unchanged to
// userdata.damaged.txt, with exactly one problem reported.
TEST_F(HostileSavedGame, DamagedFilesAreKeptAsideAndStartANewGame) {
  const std::vector<HostileContent> cases = {
      {"binary", kBinary},
      {"10 MB on one line", kTenMegabytes},
      {"a record with a 1 MB name, cut short",
       Lines({"begin"}) + Lines({"begin", std::string(1 << 20, 'r')})},
      {"a 1 MB state line", Lines({"begin", "begin", "room1", std::string(1 << 20, 's'), "0"})},
      {"a number of 1 MB", Lines({"begin", "begin", "room1", "default", std::string(1 << 20, '7')})},
  };
  for (const HostileContent& c : cases) {
    SCOPED_TRACE(c.what);
    ClearContentProblems();
    // Removes the previous round's copy, so the check below sees only this round's bytes.
    fs::remove(root.Path() / "userdata.damaged.txt");
    root.Write("userdata.txt", c.bytes);
    MementoList mementos;
    EXPECT_EQ(ReadSavedGame("\\userdata.txt", mementos), SavedGameRead::Damaged);
    EXPECT_TRUE(mementos.Empty());
    EXPECT_FALSE(root.Exists("userdata.txt"));
    EXPECT_EQ(root.Read("userdata.damaged.txt"), c.bytes) << "the player's file is kept aside";
    EXPECT_EQ(ContentProblems().size(), 1u);
    ExpectReportsBounded();
  }
}

TEST_F(HostileSavedGame, AnUnreadableHeaderLineStillLoadsTheRecords) {
  // The header line "beg\0in\x80" plus CRLF is 9 bytes; despite it, the one record must still
  // load.
  root.Write("userdata.txt", std::string("beg\0in\x80\r\n", 9) + Record("room1") + Lines({"end"}));
  MementoList mementos;
  ASSERT_EQ(ReadSavedGame("\\userdata.txt", mementos), SavedGameRead::Loaded);
  EXPECT_EQ(mementos.Count(), 1u);
}

TEST_F(HostileSavedGame, LongNamesAndAnotherLetterCaseStillLoad) {
  const std::string longName(1 << 20, 'n');
  root.Write("USERDATA.TXT", Lines({"begin"}) + Record(longName) + Record("room2") + Lines({"end"}));
  MementoList mementos;
  ASSERT_EQ(ReadSavedGame("\\userdata.txt", mementos), SavedGameRead::Loaded);
  ASSERT_EQ(mementos.Count(), 2u);
  EXPECT_EQ(mementos.At(0)->m_strObjectName, longName);
  ASSERT_TRUE(WriteSavedGame("\\userdata.txt", mementos));
  EXPECT_FALSE(fs::exists(root.Path() / "userdata.txt")) << "the file in the other letter case is replaced";
  MementoList again;
  ASSERT_EQ(ReadSavedGame("\\userdata.txt", again), SavedGameRead::Loaded);
  EXPECT_EQ(again.Count(), 2u);
}

// Every hostile content must read all five flags as false, with at most five problems, one per
// flag. A lower-case file name with mixed-case values must still read.
TEST_F(HostileSavedGame, HelpFlagsFromDamagedFilesReadFalse) {
  for (const HostileContent& c : HostileContents()) {
    SCOPED_TRACE(c.what);
    ClearContentProblems();
    root.Write("HelpSys.txt", c.bytes);
    const HelpFlags flags = LoadHelpFlags();
    EXPECT_FALSE(flags.m_bHelpMedicalBook || flags.m_bHelpPatientRoom || flags.m_bHelpToolRoom ||
                 flags.m_bHelpElevator || flags.m_bHelpToolItem);
    ExpectReportsBounded();
    EXPECT_LE(ContentProblems().size(), 5u);
  }
  fs::remove(root.Path() / "HelpSys.txt");
  // Judging by the checks below, the lines map in order to medical book, patient room, tool room,
  // elevator and tool item, and "True" matches in any letter case.
  root.Write("helpsys.TXT", Lines({"True", "False", "true", "False", "TRUE"}));
  const HelpFlags flags = LoadHelpFlags();
  EXPECT_TRUE(flags.m_bHelpMedicalBook && flags.m_bHelpToolRoom && flags.m_bHelpToolItem);
  EXPECT_FALSE(flags.m_bHelpPatientRoom || flags.m_bHelpElevator);
}

// The unchanged game must load with no problems. Then each line of each room or Info/ file in turn
// becomes a 1 MB fill and the game is reloaded, with reports that stay bounded.
TEST(HostileContent, EveryLineOfEveryContentFileCanBeOneMegabyte) {
  const testing::HostileGame game;
  ContentErrorCapture errors;
  ASSERT_TRUE(game.LoadAll());
  for (const ContentProblem& problem : ContentProblems()) ADD_FAILURE() << FormatContentProblem(problem);

  std::string words;
  while (words.size() < (1u << 20)) words += "xpos_1 state_a ";
  const std::string fills[] = {std::string(1 << 20, 'x'), words};
  for (const auto& [file, good] : game.Files()) {
    // The lamp and the cursor are read by the same readers as the room.
    if (file.find("room") == std::string::npos && file.rfind("Info/", 0) != 0) continue;
    const auto lines = SplitTextLines(good);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(file + " line " + std::to_string(i + 1));
      auto hostile = lines;
      hostile[i] = fills[i % 2];
      game.Write(file, Lines(hostile));
      ClearContentProblems();
      game.LoadAll();
      ExpectReportsBounded();
      // Stops at the first failure rather than reporting every following line.
      if (HasFailure()) return;
    }
    // Restores the file before the next one, so only one line of one file is hostile at a time.
    game.Restore(file);
  }
}

// A children file that names its own object, however spelt and however
// often, must be refused at once: named twice, a depth limit alone would
// still build two to the power of that limit objects.
TEST(HostileContent, AChildrenFileNamingItsOwnObjectIsRefused) {
  // The children file names itself once, or twice with another letter case, or through ".." paths
  // that lead back to room.txt. Each list ends with the genuine lamp.txt, so one refusal per entry
  // but the last is expected.
  const std::vector<std::vector<std::string>> cases = {
      {"<CurrentDirectory>\\room.txt", "<CurrentDirectory>\\lamp.txt"},
      {"<CurrentDirectory>\\room.txt", "<CurrentDirectory>\\ROOM.TXT", "<CurrentDirectory>\\lamp.txt"},
      {"<CurrentDirectory>\\..\\room\\room.txt", "<CurrentDirectory>\\nowhere\\..\\room.txt",
       "<CurrentDirectory>\\lamp.txt"},
  };
  for (const auto& children : cases) {
    SCOPED_TRACE(children.front());
    const testing::HostileGame game;
    ContentErrorCapture errors;
    game.Write("screens/room/room-children.txt", Lines(children));
    // Loading still succeeds, so a self-reference is reported rather than fatal.
    EXPECT_TRUE(game.LoadAll());
    std::size_t refused = 0;
    for (const ContentProblem& problem : ContentProblems())
      refused += problem.message.find("names this object inside itself") != std::string::npos;
    EXPECT_EQ(refused, children.size() - 1);
  }
}

}  // namespace
}  // namespace pimbrook
