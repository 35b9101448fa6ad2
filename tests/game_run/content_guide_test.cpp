// docs/CONTENT.md cannot drift from the engine: each of its examples tagged
// "starter:PATH" is, byte for byte, the file PATH that "pimbrook-dev new"
// writes (and that game checks clean and plays, starter_game_test.cpp).
// The recipes ("recipe:PATH") are written into that game in the guide's
// order; each recipe's session ("recipe:....play") must then check clean
// and play with every expectation met. Untagged blocks are not allowed, so
// no example escapes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::TempFolder;

// The guide is found by its path relative to the fixtures folder.
const fs::path kGuide = fs::path(PIMBROOK_FIXTURES) / ".." / ".." / "docs" / "CONTENT.md";

// tag is the text after the opening fence. text is the block's lines, each ending in "\n". line is
// the 1-based line of the fence, shown in traces.
struct Block {
  std::string tag;
  std::string text;
  int line = 0;
};

// Any line starting with ``` flips between outside and inside. An opening fence starts a block
// whose tag is the rest of the line, and text after a closing fence is ignored. Lines "a" and "b"
// inside give "a\nb\n". A fence never closed takes every line to the end, and a file that cannot
// be opened gives no blocks.
std::vector<Block> FencedBlocks(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Block> blocks;
  bool inside = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (inside) {
        inside = false;
      } else {
        inside = true;
        blocks.push_back(Block{line.substr(3), "", number});
      }
    } else if (inside) {
      blocks.back().text += line + "\n";
    }
  }
  return blocks;
}

// Every '\r' is dropped, so a starter file with CRLF line ends compares equal to the guide's LF
// text.
std::string WithoutCarriageReturns(const fs::path& file) {
  std::string out;
  for (char c : testing::ReadFileBytes(file))
    if (c != '\r') out += c;
  return out;
}

TEST(ContentGuide, EveryExampleIsAFileOfTheStarterGame) {
  TempFolder root;
  const fs::path game = root.Path() / "game";
  ASSERT_EQ(RunProgram("pimbrook-dev", {"new", game.string()}).status, 0);

  const std::vector<Block> blocks = FencedBlocks(kGuide);
  int compared = 0;
  for (const Block& block : blocks) {
    SCOPED_TRACE("docs/CONTENT.md:" + std::to_string(block.line));
    // sh and recipe blocks are checked by the two tests below.
    if (block.tag == "sh" || block.tag.rfind("recipe:", 0) == 0) continue;
    ASSERT_EQ(block.tag.rfind("starter:", 0), 0u) << "a block without a starter:PATH, recipe:PATH or sh tag";
    // substr(8) drops the eight characters of "starter:".
    const fs::path file = game / block.tag.substr(8);
    ASSERT_TRUE(fs::is_regular_file(file)) << block.tag << " is no file of the starter game";
    EXPECT_EQ(block.text, WithoutCarriageReturns(file));
    ++compared;
  }
  // This guards against a pass with nothing compared, as when the guide cannot be read and no
  // blocks come back.
  EXPECT_GT(compared, 0) << "no example found in " << kGuide;
}

std::size_t Count(const std::string& text, const std::string& line) {
  std::size_t count = 0;
  // The search goes on one character after each match, so overlapping matches also count.
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

TEST(ContentGuide, EveryRecipeChecksCleanAndPlaysItsSession) {
  TempFolder root;
  const fs::path game = root.Path() / "game";
  ASSERT_EQ(RunProgram("pimbrook-dev", {"new", game.string()}).status, 0);

  int sessions = 0;
  // Recipes pile up in one game in guide order, so each session runs with every recipe written
  // before it. Blocks other than .play are only written.
  for (const Block& block : FencedBlocks(kGuide)) {
    if (block.tag.rfind("recipe:", 0) != 0) continue;
    SCOPED_TRACE("docs/CONTENT.md:" + std::to_string(block.line));
    // substr(7) drops the seven characters of "recipe:".
    const std::string path = block.tag.substr(7);
    root.Write("game/" + path, block.text);
    if (fs::path(path).extension() != ".play") continue;
    ++sessions;
    // The check and the play run after each session, over all recipes written so far.
    const auto check = RunProgram("pimbrook-dev", {"check", game.string(), "--strict"});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    const auto play = RunProgram("pimbrook-dev", {"play", game.string(), (game / path).string(), "--fresh",
                                                  "--expect", "--trace=all"});
    EXPECT_EQ(play.status, 0) << play.err << play.out;
    // The first-visit line: heard on the first visit, not on the second.
    if (path == "sessions/first-visit.play") {
      EXPECT_EQ(Count(play.out, "sound play hello\n"), 1u) << play.out;
      EXPECT_EQ(Count(play.out, "screen kittenroom\n"), 2u) << play.out;
    }
  }
  EXPECT_GT(sessions, 0) << "no recipe session found in " << kGuide;
}

TEST(ContentGuide, ItsCommandsAreCommandsOfTheTool) {
  // Run with no arguments, the tool prints its usage on stderr.
  const std::string usage = RunProgram("pimbrook-dev", {}).err;
  for (const Block& block : FencedBlocks(kGuide)) {
    if (block.tag != "sh") continue;
    std::istringstream lines(block.text);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string program, command;
      // Only the first two words count: the program, and a command that the usage must list as
      // "pimbrook-dev COMMAND FOLDER".
      words >> program >> command;
      SCOPED_TRACE("docs/CONTENT.md:" + std::to_string(block.line) + ": " + line);
      ASSERT_EQ(program, "pimbrook-dev");
      EXPECT_NE(usage.find("pimbrook-dev " + command + " FOLDER"), std::string::npos) << usage;
    }
  }
}

}  // namespace
}  // namespace pimbrook
