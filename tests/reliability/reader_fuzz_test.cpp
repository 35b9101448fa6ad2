// Bounded random input for every reader: each content file of a small game
// is damaged at random, line by line and byte by byte, and the whole game
// loaded again; settings files, the help flags and the saved game get random
// bytes and random records. Fixed seeds, so a failure repeats.

#include <gtest/gtest.h>

#include <random>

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

using testing::ContentErrorCapture;
using testing::ExpectReportsBounded;
using testing::Lines;

// Words the readers look for, and values at the edges of what they accept.
const std::vector<std::string> kVocabulary = {
    "",
    "nothing",
    "unused",
    "-",
    "begin",
    "end",
    "if action = mouseclick",
    "endif",
    "else",
    "spline",
    "loop",
    "nonloop",
    "statedone",
    "stable",
    "stable+0",
    "stable+4",
    "35/120",
    "100+20",
    "0",
    "-1",
    "32767",
    "32768",
    "-32769",
    "99999999999999999999",
    "1e308",
    "nan",
    "0.5",
    "True",
    "False",
    "On",
    "Safe",
    "screen",
    "button",
    "GlobalObject_x",
    "GlobalObject_handcursor",
    "globalsound_boing",
    "<CurrentDirectory>\\room.txt",
    "<CurrentDirectory>\\",
    "<GlobalDirectory>\\",
    "<PreviousDirectory>\\",
    "\\",
    "..\\..\\..\\..\\etc\\passwd",
    "xpos_ ypos_ state_ runstate_ depth_ visible_",
    "subscript \\scripts\\greet.scr",
    "0 100 200 300",
    "0 0",
    "a b c",
    "\t",
    " ",
};

// The length is drawn from 0 to maxLength inclusive, so an empty string can come out, and each
// byte may be any of the 256 values, NUL and line breaks among them.
std::string RandomBytes(std::mt19937& random, std::size_t maxLength) {
  std::uniform_int_distribution<std::size_t> length(0, maxLength);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(length(random), '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}

// The good file with a few lines dropped, repeated, swapped or replaced.
std::string MutateLines(std::mt19937& random, const std::string& good) {
  auto lines = SplitTextLines(good);
  std::uniform_int_distribution<int> edits(1, 4);
  std::uniform_int_distribution<int> kind(0, 5);
  std::uniform_int_distribution<std::size_t> word(0, kVocabulary.size() - 1);
  // One to four edits are made in turn, and each works on the lines as the edits before it left
  // them.
  for (int n = edits(random); n > 0; --n) {
    // The range is rebuilt on each edit because the line count changes; with no lines it is 0 to
    // 0, so i is 0 and the cases that index the vector first check that it is not empty.
    std::uniform_int_distribution<std::size_t> at(0, lines.empty() ? 0 : lines.size() - 1);
    const std::size_t i = at(random);
    switch (kind(random)) {
      case 0:
        if (!lines.empty()) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      case 1:
        // Line i is repeated: its copy goes in just before it.
        if (!lines.empty()) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        break;
      case 2:
        // The second index is drawn on its own, so a line can be swapped with itself and nothing
        // changes.
        if (!lines.empty()) std::swap(lines[i], lines[at(random)]);
        break;
      case 3:
        // Keeps only the first i lines, so when i is 0 the whole file is dropped; this also works
        // on an empty vector.
        lines.resize(i);
        break;
      case 4:
        // Up to 40 random bytes, which may hold line-break bytes and so can read back as more than
        // one line.
        if (!lines.empty()) lines[i] = RandomBytes(random, 40);
        break;
      default:
        // Kind 5 adds an empty line when there is none, so that index 0 is valid for the
        // assignment below.
        if (lines.empty()) lines.emplace_back();
        lines[i] = kVocabulary[word(random)];
        break;
    }
  }
  return Lines(lines);
}

// The good file with a few bytes changed, or cut at a random byte.
std::string MutateBytes(std::mt19937& random, std::string bytes) {
  // Returned at once, because on an empty string the range below would be 0 to size() - 1, which
  // wraps.
  if (bytes.empty()) return bytes;
  std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> coin(0, 3);
  // In one case out of four only a prefix of length 0 to size() - 1 is kept, so at least the last
  // byte is always lost; for a 10-byte file the cut leaves 0 to 9 bytes.
  if (coin(random) == 0) return bytes.substr(0, at(random));
  // The three positions can coincide and a new byte can equal the old one, so fewer than three
  // bytes may really change.
  for (int n = 0; n < 3; ++n) bytes[at(random)] = static_cast<char>(byte(random));
  return bytes;
}

// Each file gets 40 rounds: kind 0 (one in five) is pure noise, kind 1 (one in five) is byte
// damage, and kinds 2 to 4 (three in five) are line edits.
TEST(ReaderFuzz, EveryContentFileDamagedAtRandom) {
  const testing::HostileGame game;
  ContentErrorCapture errors;
  // One generator serves all files, so a round's input depends on every draw made before it, in
  // the order Files() gives.
  std::mt19937 random(1313);
  std::uniform_int_distribution<int> how(0, 4);
  for (const auto& [file, good] : game.Files()) {
    for (int round = 0; round < 40; ++round) {
      const int kind = how(random);
      const std::string bytes = kind == 0   ? RandomBytes(random, 300)
                                : kind == 1 ? MutateBytes(random, good)
                                            : MutateLines(random, good);
      game.Write(file, bytes);
      // Cleared before each load, so ExpectReportsBounded judges only this round's reports.
      ClearContentProblems();
      game.LoadAll();
      ExpectReportsBounded();
      // FAIL() ends the test at the first failing round and prints the file and the exact bytes
      // that broke it.
      if (HasFailure()) FAIL() << file << " round " << round << " holding:\n" << bytes;
    }
    // Putting the good file back before the next one means only one file is damaged at a time.
    game.Restore(file);
  }
}

// Seven files for 200 rounds: even rounds write two vocabulary lines to each file, odd rounds up
// to 64 random bytes.
TEST(ReaderFuzz, SettingsAndHelpFlagsFromRandomBytes) {
  testing::TempFolder folder;
  HeadlessPlatform platform;
  ContentErrorCapture errors;
  // Points the readers at the temporary folder; it is cleared at the end so later tests do not
  // read from it.
  g_strAppPath = folder.Path().string();
  std::mt19937 random(77);
  std::uniform_int_distribution<std::size_t> word(0, kVocabulary.size() - 1);
  const char* files[] = {"Personalize.txt", "DifficultyLevel.txt", "GraphicsMode.txt", "GameMode.txt",
                         "GameRunning.txt", "HelpSys.txt",         "SwitchAccess.txt"};
  for (int round = 0; round < 200; ++round) {
    for (const char* file : files)
      folder.Write(file, round % 2 ? RandomBytes(random, 64)
                                   : Lines({kVocabulary[word(random)], kVocabulary[word(random)]}));
    // Options are reset before each round, so a value read in an earlier round cannot carry over
    // and hide a bad read.
    ResetOptions();
    ClearContentProblems();
    ReadOptionFiles();
    ReadGameMode(false);
    GameRunningMarkerIsOn();
    LoadHelpFlags();
    // Whatever the files hold, the difficulty must end as one of these three, the colour depth as
    // 16 or 32, and the scan time inside its bounds.
    EXPECT_TRUE(g_strDifficulty == "normal" || g_strDifficulty == "Easy" || g_strDifficulty == "Hard");
    EXPECT_TRUE(g_nColorDepth == 16 || g_nColorDepth == 32);
    EXPECT_TRUE(g_nScanSeconds >= kMinScanSeconds && g_nScanSeconds <= kMaxScanSeconds);
    ExpectReportsBounded();
    if (HasFailure()) FAIL() << "round " << round;
  }
  ResetOptions();
  g_strAppPath.clear();
}

// A saved game of random records: the words a record holds, in random
// order and nesting.
std::string RandomSavedGame(std::mt19937& random) {
  // Case variants of a name, a negative and a large number, and a word that is neither True nor
  // False.
  static const std::vector<std::string> words = {"begin", "end",   "room1", "ROOM1", "default", "0",
                                                 "-5",    "40000", "True",  "False", "maybe",   ""};
  std::uniform_int_distribution<std::size_t> word(0, words.size() - 1);
  std::uniform_int_distribution<int> length(0, 80);
  std::uniform_int_distribution<int> coin(0, 2);
  // Always opens with "begin"; then 0 to 80 steps, each adding either (one in three) a nested
  // record named c<n> or a single random word.
  std::vector<std::string> lines{"begin"};
  for (int n = length(random); n > 0; --n) {
    if (coin(random) == 0) {
      lines.insert(lines.end(), {"begin", "c" + std::to_string(n), "default", "1", "2", "True"});
    } else {
      lines.push_back(words[word(random)]);
    }
  }
  // The closing "end" is added only two times in three, so many files end unterminated.
  if (coin(random)) lines.push_back("end");
  return Lines(lines);
}

TEST(ReaderFuzz, SavedGamesOfRandomRecordsLoadOrAreKeptAside) {
  testing::TempFolder root;
  testing::ObjectWorld world(root.Path().string());
  ContentErrorCapture errors;
  std::mt19937 random(4242);
  for (int round = 0; round < 1500; ++round) {
    // Every third round gets up to 200 random bytes instead of records.
    const std::string bytes = round % 3 == 0 ? RandomBytes(random, 200) : RandomSavedGame(random);
    root.Write("userdata.txt", bytes);
    ClearContentProblems();
    MementoList mementos;
    const SavedGameRead read = ReadSavedGame("\\userdata.txt", mementos);
    // A damaged file must leave nothing read, be kept byte for byte as userdata.damaged.txt, and
    // give exactly one report.
    if (read == SavedGameRead::Damaged) {
      EXPECT_TRUE(mementos.Empty());
      EXPECT_EQ(root.Read("userdata.damaged.txt"), bytes);
      EXPECT_EQ(ContentProblems().size(), 1u);
    } else {
      // Any outcome besides Damaged must be Loaded.
      ASSERT_EQ(read, SavedGameRead::Loaded);
      // What was read writes back and reads the same.
      ASSERT_TRUE(WriteSavedGame("\\userdata.txt", mementos));
      const std::string written = root.Read("userdata.txt");
      // The second write is compared with the first write, not with the input, because the input
      // may be laid out differently from what WriteSavedGame produces.
      MementoList again;
      ASSERT_EQ(ReadSavedGame("\\userdata.txt", again), SavedGameRead::Loaded);
      ASSERT_TRUE(WriteSavedGame("\\userdata.txt", again));
      EXPECT_EQ(root.Read("userdata.txt"), written);
    }
    ExpectReportsBounded();
    if (HasFailure()) FAIL() << "round " << round << " holding:\n" << bytes;
  }
}

}  // namespace
}  // namespace pimbrook
