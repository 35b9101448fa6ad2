// The committed session plays the sample game from the intro to the exit
// dialog in the real headless player; every "# expect:" line of the session
// must show in the trace, in order, and the saved game must bring the
// player's progress back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/picture_files.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::TempFolder;

const fs::path kSession = fs::path(PIMBROOK_SOURCE_DIR) / "tests" / "sessions" / "sample_game.play";
const fs::path kReference = fs::path(PIMBROOK_SOURCE_DIR) / "tests" / "content" / "reference";
const fs::path kSessions = fs::path(PIMBROOK_SOURCE_DIR) / "tests" / "sessions";

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Share of pixels whose channels differ by more than 8.
double DifferingShare(const std::string& a, const std::string& b) {
  std::vector<std::uint32_t> pa, pb;
  int wa = 0, ha = 0, wb = 0, hb = 0;
  if (!ReadPicturePixels(a, pa, wa, ha) || !ReadPicturePixels(b, pb, wb, hb) || wa != wb || ha != hb)
    return 1.0;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < pa.size(); ++i)
    for (int shift : {0, 8, 16})
      if (std::abs(int((pa[i] >> shift) & 0xFF) - int((pb[i] >> shift) & 0xFF)) > 8) {
        ++differing;
        break;
      }
  return double(differing) / double(pa.size());
}

class SampleGame : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(PIMBROOK_CONTENT_DIR), game.Path(), fs::copy_options::recursive);
  }
  testing::ProgramResult Play(const std::vector<std::string>& extra, const std::string& input = {}) {
    std::vector<std::string> arguments = {"play", game.Path().string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunProgram("pimbrook-dev", arguments, input, shots.Path().string());
  }
  // Each shot taken equals its reference (PIMBROOK_UPDATE_REFERENCES=1
  // writes the references anew).
  void ExpectReferenceShots(std::initializer_list<const char*> names) {
    for (const char* shot : names) {
      const std::string taken = (shots.Path() / shot).string();
      ASSERT_TRUE(fs::exists(taken)) << shot;
      if (std::getenv("PIMBROOK_UPDATE_REFERENCES"))
        fs::copy_file(taken, kReference / shot, fs::copy_options::overwrite_existing);
      EXPECT_LE(DifferingShare(taken, (kReference / shot).string()), 0.002)
          << shot << " differs from its reference";
    }
  }
  TempFolder game;
  TempFolder shots;
};

TEST_F(SampleGame, TheSessionPlaysFromTheIntroToTheExitDialog) {
  const auto result = Play({kSession.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> trace = SplitLines(result.out);
  std::ifstream session(kSession);
  std::size_t next = 0;
  int number = 0;
  for (std::string line; std::getline(session, line);) {
    ++number;
    static const std::string kExpect = "# expect: ";
    if (line.rfind(kExpect, 0) != 0) continue;
    const std::string expected = line.substr(kExpect.size());
    // A trace line that begins with the expected text matches (effect
    // centres and the random great-job and reminder numbers vary).
    while (next < trace.size() && trace[next].rfind(expected, 0) != 0) ++next;
    ASSERT_LT(next, trace.size()) << "session line " << number << ": \"" << expected
                                  << "\" not in the trace after the "
                                  << "lines before it";
    ++next;
  }
  EXPECT_EQ(game.Read("GameRunning.txt"), "Off\r\n");

  // The next start brings the progress back.
  const auto again = Play({"--trace=object"},
                          "dump tools\nsend cs_floor1hall1\ndump current/curechart\n"
                          "dump current/medicalbook\nsend cs_bunnyroom\ndump current/bunny\n"
                          "send cs_floor1hall1\nsend cs_elevator\nsend cs_floor2hall1\n"
                          "send cs_bearroom\ndump current/bear\nquit\n");
  ASSERT_EQ(again.status, 0) << again.err;
  const auto dumps = SplitLines(again.out);
  ASSERT_EQ(dumps.size(), 5u) << again.out;
  // The two arrows, the hand and the six tools picked up.
  EXPECT_NE(dumps[0].find("children=9"), std::string::npos) << dumps[0];
  EXPECT_NE(dumps[1].find("state=better1"), std::string::npos) << dumps[1];
  EXPECT_NE(dumps[2].find("state=taken"), std::string::npos) << dumps[2];
  EXPECT_NE(dumps[3].find("state=better2"), std::string::npos) << dumps[3];
  EXPECT_NE(dumps[4].find("state=better2"), std::string::npos) << dumps[4];

  ExpectReferenceShots({"intro.png", "hall.png", "room.png", "germgame.png"});
}

// Pixels of two shots that differ, and the box they lie in.
struct Difference {
  std::size_t pixels = 0;
  int left = 800, top = 600, right = -1, bottom = -1;
};

Difference Compare(const std::string& a, const std::string& b) {
  std::vector<std::uint32_t> pa, pb;
  int wa = 0, ha = 0, wb = 0, hb = 0;
  Difference d;
  if (!ReadPicturePixels(a, pa, wa, ha) || !ReadPicturePixels(b, pb, wb, hb) || wa != wb || ha != hb) {
    d.pixels = ~std::size_t{0};
    return d;
  }
  for (int y = 0; y < ha; ++y)
    for (int x = 0; x < wa; ++x)
      if ((pa[y * wa + x] & 0xFFFFFFu) != (pb[y * wa + x] & 0xFFFFFFu)) {
        ++d.pixels;
        d.left = std::min(d.left, x);
        d.top = std::min(d.top, y);
        d.right = std::max(d.right, x);
        d.bottom = std::max(d.bottom, y);
      }
  return d;
}

// A finger lifted leaves the hand out of the frame, and only the hand, until
// the next touch puts it back; a carried tool and the photo hero stay. Each
// case is played twice, with and without the lift, and the same frames
// compared.
TEST_F(SampleGame, ALiftedFingerLeavesOnlyThePlainHandOutOfTheFrame) {
  const auto shot = [&](const std::string& name) { return (shots.Path() / name).string(); };
  const auto play = [&](const std::string& before, bool lift, const std::string& run) {
    const std::string script = "wait 3000\n" + before + "move 400 300\nwait 200\n" + (lift ? "lift\n" : "") +
                               "wait 200\nshot " + run + "-lifted.png\nmove 400 300\nwait 200\nshot " + run +
                               "-back.png\nquit\n";
    const auto played = Play({"--fresh"}, script);
    EXPECT_EQ(played.status, 0) << played.err;
  };
  play("", false, "hand");
  play("", true, "hand-lift");
  const Difference lifted = Compare(shot("hand-lifted.png"), shot("hand-lift-lifted.png"));
  EXPECT_GT(lifted.pixels, 50u) << "the hand is still drawn";
  // The hand's 64 x 64 picture hangs from its hot spot (16, 8) at the pointer.
  EXPECT_GE(lifted.left, 400 - 16);
  EXPECT_GE(lifted.top, 300 - 8);
  EXPECT_LE(lifted.right, 400 - 16 + 63);
  EXPECT_LE(lifted.bottom, 300 - 8 + 63);
  EXPECT_EQ(Compare(shot("hand-back.png"), shot("hand-lift-back.png")).pixels, 0u)
      << "the next touch brings the hand back";

  play("send cursor_thermometer\n", false, "tool");
  play("send cursor_thermometer\n", true, "tool-lift");
  EXPECT_EQ(Compare(shot("tool-lifted.png"), shot("tool-lift-lifted.png")).pixels, 0u)
      << "a carried tool stays";

  // With the photo on, the hero follows the finger as always.
  game.Write("Personalize.txt", "On\r\n");
  play("", false, "hero");
  play("", true, "hero-lift");
  EXPECT_EQ(Compare(shot("hero-lifted.png"), shot("hero-lift-lifted.png")).pixels, 0u)
      << "the photo hero stays";
}

// The lines of a trace of one kind, the doctor's random cheer number left out.
std::vector<std::string> OfKind(const std::vector<std::string>& trace, const std::string& kind) {
  std::vector<std::string> lines;
  for (std::string line : trace) {
    if (line.rfind(kind + " ", 0) != 0) continue;
    if (const auto cheer = line.find("greatjob"); cheer != std::string::npos) line.erase(cheer + 8);
    lines.push_back(line);
  }
  return lines;
}

long CountLines(const std::vector<std::string>& lines, const std::string& command) {
  return std::count(lines.begin(), lines.end(), command);
}

TEST_F(SampleGame, SwitchAccessPlaysTheWholeGameAsTheMouseDoes) {
  const fs::path switches = kSessions / "whole_game_switch.play";
  const fs::path mouse = kSessions / "whole_game_mouse.play";
  const auto scanned = Play({switches.string(), "--fresh", "--expect", "--trace=screen,message,state"});
  ASSERT_EQ(scanned.status, 0) << scanned.err;
  const auto clicked = Play({mouse.string(), "--fresh", "--trace=screen,message,state"});
  ASSERT_EQ(clicked.status, 0) << clicked.err;
  const auto a = SplitLines(scanned.out), b = SplitLines(clicked.out);
  EXPECT_EQ(OfKind(a, "screen"), OfKind(b, "screen"));
  EXPECT_EQ(OfKind(a, "message"), OfKind(b, "message"));
  // Every state change of the mouse's game happens in the same order; the
  // highlight adds only the hover states of what it passes on its way.
  const auto scannedStates = OfKind(a, "state"), clickedStates = OfKind(b, "state");
  std::size_t next = 0;
  std::vector<std::string> extra;
  for (const std::string& line : scannedStates) {
    if (next < clickedStates.size() && line == clickedStates[next])
      ++next;
    else
      extra.push_back(line);
  }
  EXPECT_EQ(next, clickedStates.size())
      << "missing: " << clickedStates[std::min(next, clickedStates.size() - 1)];
  for (const std::string& line : extra) {
    const std::string state = line.substr(line.rfind(' ') + 1);
    EXPECT_TRUE(state == "highlight" || state == "default" || state.rfind("lit", 0) == 0) << line;
  }
  // One choice for each click; besides waits and shots the switch session
  // uses the two switches, and Esc for the exit question.
  const auto switchLines = SplitLines(testing::ReadFileBytes(switches));
  std::vector<std::string> clicks;
  for (const std::string& line : SplitLines(testing::ReadFileBytes(mouse)))
    if (line.rfind("click ", 0) == 0) clicks.push_back(line);
  EXPECT_EQ(CountLines(switchLines, "scan choose"), static_cast<long>(clicks.size()));
  for (const std::string& line : switchLines)
    EXPECT_TRUE(line.empty() || line[0] == '#' || line == "scan next" || line == "scan choose" ||
                line.rfind("wait ", 0) == 0 || line.rfind("shot ", 0) == 0 || line == "key esc")
        << line;

  ExpectReferenceShots({"scan_intro.png", "scan_hall.png", "scan_patient.png", "scan_exit.png"});
}

}  // namespace
}  // namespace pimbrook
