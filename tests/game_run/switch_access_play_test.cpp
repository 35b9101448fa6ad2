// Switch access in the headless player: the highlight walks what answers a
// click and a choice presses there, with two switches from the session's
// commands and with one switch from the options' file and the clock.

#include <gtest/gtest.h>

#include <filesystem>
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

const fs::path kGame = fs::path(PIMBROOK_FIXTURES) / "game";

class SwitchAccessPlay : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(kGame, root.Path(), fs::copy_options::recursive); }
  std::vector<std::string> Play(const std::string& commands) {
    const auto result = RunProgram(
        "pimbrook-dev", {"play", root.Path().string(), "--trace=screen,message,scan"}, commands + "quit\n");
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  TempFolder root;
};

TEST_F(SwitchAccessPlay, CommandsMoveTheHighlightAndChooseAsAClickThere) {
  const struct {
    const char* commands;
    std::vector<std::string> trace;
  } cases[] = {
      // Choosing before anything is highlighted does nothing.
      {"scan choose\nscan next\nscan choose\n",
       {"screen introscreen", "scan highlight startbutton -", "scan choose startbutton -",
        "message introscreen cs_hall", "screen hall"}},
      // The exit question: its two answers only, in reading order, wrapping round both ways.
      {"click 400 300\nkey esc\nscan next\nscan next\nscan next\nscan previous\nscan choose\n",
       {"screen introscreen", "message introscreen cs_hall", "screen hall", "message - exitondemand",
        "scan highlight yesbutton -", "scan highlight nobutton -", "scan highlight yesbutton -",
        "scan highlight nobutton -", "scan choose nobutton -", "message cursors endexitondemand",
        "message cursors hidetype_dialog"}},
      // The hall has nothing to choose: next stays silent.
      {"click 400 300\nscan next\nscan choose\n",
       {"screen introscreen", "message introscreen cs_hall", "screen hall"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    EXPECT_EQ(Play(c.commands), c.trace);
  }
}

TEST_F(SwitchAccessPlay, OneSwitchMovesByItselfAndAPressAnywhereChooses) {
  root.Write("SwitchAccess.txt", "One switch 2\r\n");
  EXPECT_EQ(
      Play("wait 1900\nclick 5 5\nwait 100\nclick 5 5\n"),
      (std::vector<std::string>{"screen introscreen", "scan highlight startbutton -",
                                "scan choose startbutton -", "message introscreen cs_hall", "screen hall"}))
      << "the first press comes before anything is highlighted";
}

TEST_F(SwitchAccessPlay, ScanCommandsAreCheckedLikeEveryOther) {
  root.Write("bad.play", "scan sideways\n");
  const auto result =
      RunProgram("pimbrook-dev", {"play", root.Path().string(), (root.Path() / "bad.play").string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("line 1: scan takes next, previous or choose: scan sideways"), std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace pimbrook
