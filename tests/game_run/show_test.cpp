// pimbrook-dev show: the screen as built, with the boxes of its objects and
// the regions of their frames drawn over it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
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

constexpr std::uint32_t kRoomWall = 0xFFFAEBD2;  // the starter room's background
constexpr std::uint32_t kChildBox = 0xFF00A0FF;  // the boxes of a screen's children
constexpr std::uint32_t kRegionLine = 0xFFFFE600;

class Show : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(RunProgram("pimbrook-dev", {"new", Game()}).status, 0); }
  std::string Game() const { return (root.Path() / "game").string(); }
  std::string Picture() const { return (root.Path() / "room.png").string(); }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 800 + x]; }
  bool Read() {
    int width = 0, height = 0;
    return ReadPicturePixels(Picture(), pixels, width, height) && width == 800 && height == 600;
  }
  TempFolder root;
  std::vector<std::uint32_t> pixels;
};

TEST_F(Show, DrawsTheScreenWithItsObjectsBoxesAndRegions) {
  const auto show = RunProgram("pimbrook-dev", {"show", Game(), "kittenroom", Picture()});
  ASSERT_EQ(show.status, 0) << show.err;
  ASSERT_TRUE(Read());
  EXPECT_EQ(At(100, 300), kRoomWall);
  // The kitten stands at (300, 180), 200 x 250; its paw region is 10..80 x 150..220 of its frame.
  EXPECT_EQ(At(300, 300), kChildBox);
  EXPECT_EQ(At(499, 300), kChildBox);
  EXPECT_EQ(At(310, 390), kRegionLine);
  // The bandage on the shelf at (620, 250), 100 x 100.
  EXPECT_EQ(At(620, 340), kChildBox);
}

TEST_F(Show, PutsObjectsInTheStatesAskedFor) {
  // Cured, the kitten shows a frame without regions.
  ASSERT_EQ(RunProgram("pimbrook-dev", {"show", Game(), "kittenroom", Picture(), "kitten=better1"}).status,
            0);
  ASSERT_TRUE(Read());
  EXPECT_NE(At(310, 390), kRegionLine);
  EXPECT_EQ(At(300, 300), kChildBox);
}

TEST_F(Show, NamesWhatItCannotFind) {
  const struct {
    std::vector<std::string> extra;
    const char* message;
  } cases[] = {
      {{"nowhere", "x.png"}, "no screen named nowhere"},
      {{"kittenroom", "x.png", "puppy=better1"}, "no object named puppy"},
      {{"kittenroom", "x.png", "kitten=better9"}, "kitten has no state better9"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"show", Game()};
    arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
    const auto show = RunProgram("pimbrook-dev", arguments, "", root.Path().string());
    EXPECT_EQ(show.status, 2) << c.message;
    EXPECT_NE(show.err.find(c.message), std::string::npos) << show.err;
    EXPECT_FALSE(fs::exists(root.Path() / "x.png"));
  }
}

}  // namespace
}  // namespace pimbrook
