/*
 * Checks ReadWindowOptions on argument lists, each row giving the arguments and the expected game
 * folder, launcher skip, watch flag and whether an error is set.
 */
#include "program/window_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pimbrook {
namespace {

// One row; wrong means options.error must be non-empty.
struct Line {
  std::vector<std::string> arguments;
  std::string gameFolder;
  bool startGame;
  bool watch;
  bool wrong;
};

// A folder given after "--game" or as "--game=" sets startGame. A bare "--game" is an error and
// leaves it false, while "--game=" is an error that still sets it. "--nearest" changes none of the
// checked fields.
TEST(WindowOptions, ReadsTheGameFolderTheLauncherSkipAndTheWatch) {
  const std::vector<Line> lines = {
      {{}, "", false, false, false},
      {{"--start-game", "--nearest"}, "", true, false, false},
      {{"--game", "my game", "--watch"}, "my game", true, true, false},
      {{"--watch", "--game=./g"}, "./g", true, true, false},
      {{"--watch"}, "", false, true, false},
      {{"--game"}, "", false, false, true},
      {{"--game="}, "", true, false, true},
  };
  for (const Line& line : lines) {
    const WindowOptions options = ReadWindowOptions(line.arguments);
    // A failure names only the first argument, or "(none)".
    const std::string shown = line.arguments.empty() ? "(none)" : line.arguments.front();
    EXPECT_EQ(options.gameFolder, line.gameFolder) << shown;
    EXPECT_EQ(options.startGame, line.startGame) << shown;
    EXPECT_EQ(options.watch, line.watch) << shown;
    EXPECT_EQ(!options.error.empty(), line.wrong) << shown;
  }
}

}  // namespace
}  // namespace pimbrook
