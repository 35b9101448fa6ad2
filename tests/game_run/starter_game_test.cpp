// pimbrook-dev new: the starter game it writes checks clean under --strict
// and plays from the intro to the cured kitten and the exit dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::TempFolder;

const fs::path kSession = fs::path(PIMBROOK_FIXTURES) / "starter" / "starter_game.play";

TEST(StarterGame, ChecksCleanAndPlaysToTheCure) {
  TempFolder root;
  const std::string game = (root.Path() / "game").string();
  const auto made = RunProgram("pimbrook-dev", {"new", game});
  ASSERT_EQ(made.status, 0) << made.err;

  const auto check = RunProgram("pimbrook-dev", {"check", game, "--strict"});
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out, "");
  EXPECT_EQ(check.err, "");

  const auto play = RunProgram("pimbrook-dev", {"play", game, kSession.string(), "--fresh", "--expect"});
  EXPECT_EQ(play.status, 0) << play.out << play.err;
}

TEST(StarterGame, NeverWritesIntoAFolderThatHoldsSomething) {
  TempFolder root;
  root.Write("mine.txt", "my own work");
  const auto made = RunProgram("pimbrook-dev", {"new", root.Path().string()});
  EXPECT_EQ(made.status, 2);
  EXPECT_NE(made.err.find("not an empty folder"), std::string::npos) << made.err;
  EXPECT_EQ(root.Read("mine.txt"), "my own work");
  EXPECT_FALSE(fs::exists(root.Path() / "Info"));
}

}  // namespace
}  // namespace pimbrook
