// docs/CONTENT.md cannot drift from the engine: each of its examples tagged
// "starter:PATH" is, byte for byte, the file PATH that "pimbrook-dev new"
// writes (and that game checks clean and plays, starter_game_test.cpp).
// Untagged blocks are not allowed, so no example escapes the comparison.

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

const fs::path kGuide = fs::path(PIMBROOK_FIXTURES) / ".." / ".." / "docs" / "CONTENT.md";

struct Block {
  std::string tag;
  std::string text;
  int line = 0;
};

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
    if (block.tag == "sh") continue;
    ASSERT_EQ(block.tag.rfind("starter:", 0), 0u) << "a block without a starter:PATH or sh tag";
    const fs::path file = game / block.tag.substr(8);
    ASSERT_TRUE(fs::is_regular_file(file)) << block.tag << " is no file of the starter game";
    EXPECT_EQ(block.text, WithoutCarriageReturns(file));
    ++compared;
  }
  EXPECT_GT(compared, 0) << "no example found in " << kGuide;
}

TEST(ContentGuide, ItsCommandsAreCommandsOfTheTool) {
  const std::string usage = RunProgram("pimbrook-dev", {}).err;
  for (const Block& block : FencedBlocks(kGuide)) {
    if (block.tag != "sh") continue;
    std::istringstream lines(block.text);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string program, command;
      words >> program >> command;
      SCOPED_TRACE("docs/CONTENT.md:" + std::to_string(block.line) + ": " + line);
      ASSERT_EQ(program, "pimbrook-dev");
      EXPECT_NE(usage.find("pimbrook-dev " + command + " FOLDER"), std::string::npos) << usage;
    }
  }
}

}  // namespace
}  // namespace pimbrook
