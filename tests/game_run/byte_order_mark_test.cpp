// A content file saved by a Windows editor begins with the UTF-8
// byte-order mark. Every reader takes it as nothing: the starter game with
// the mark at the head of any one kind of file still checks clean and plays
// to the cure.

#include <gtest/gtest.h>

#include <algorithm>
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

struct MarkedFile {
  const char* kind;
  const char* path;  // in the starter game
};

class ByteOrderMark : public ::testing::TestWithParam<MarkedFile> {};

TEST_P(ByteOrderMark, IsReadAsNothing) {
  TempFolder root;
  const fs::path game = root.Path() / "game";
  ASSERT_EQ(RunProgram("pimbrook-dev", {"new", game.string()}).status, 0);
  const std::string relative = GetParam().path;
  const std::string text = root.Read("game/" + relative);
  ASSERT_FALSE(text.empty()) << relative;
  // With Windows line ends, as the editor that writes the mark does.
  std::string windows = "\xEF\xBB\xBF";
  for (char c : text)
    if (c != '\r') windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  root.Write("game/" + relative, windows);

  const auto check = RunProgram("pimbrook-dev", {"check", game.string(), "--strict"});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "");
  const auto play =
      RunProgram("pimbrook-dev", {"play", game.string(), kSession.string(), "--fresh", "--expect"});
  EXPECT_EQ(play.status, 0) << play.err;
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfFile, ByteOrderMark,
    ::testing::Values(MarkedFile{"ScreenList", "Info/screens.txt"},
                      MarkedFile{"GlobalObjectList", "Info/globalgameobjects.txt"},
                      MarkedFile{"GlobalSoundList", "Info/globalsoundstates.txt"},
                      MarkedFile{"GlobalScriptList", "Info/globalscriptstates.txt"},
                      MarkedFile{"GlobalPictureList", "Info/globalpictures.txt"},
                      MarkedFile{"GlobalScript", "Info/GlobalReferences/scripts/toolwon.txt"},
                      MarkedFile{"Header", "screens/kittenroom/kitten/kitten.txt"},
                      MarkedFile{"DataFile", "screens/kittenroom/kitten/data.txt"},
                      MarkedFile{"StatesFile", "screens/kittenroom/kitten/states.txt"},
                      MarkedFile{"AnimationFile", "screens/kittenroom/kitten/anim.txt"},
                      MarkedFile{"FramesFile", "screens/kittenroom/kitten/frames.txt"},
                      MarkedFile{"RegionFile", "screens/kittenroom/kitten/regions.txt"},
                      MarkedFile{"SoundsFile", "screens/kittenroom/kitten/sounds.txt"},
                      MarkedFile{"ScriptList", "screens/kittenroom/kitten/scripts.txt"},
                      MarkedFile{"Script", "screens/kittenroom/kitten/scripts/treat.txt"},
                      MarkedFile{"ChildrenFile", "screens/kittenroom/children.txt"}),
    [](const ::testing::TestParamInfo<MarkedFile>& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace pimbrook
