/*
 * Tests how pointer positions are hit-tested and how UpdateGameObject turns one action into a
 * per-object action for each script. The action gains a region prefix on a hit
 * ("headhandmouseclick") and a "not" suffix on a miss; with no position it is passed unchanged.
 * The fixture builds a screen holding "box" at (20, 30), with "inner" at (5, 5) inside it, and
 * "other" far off at (300, 300). Every object runs a script that reports what it received to a
 * RecordingParent, so a click returns one message per reporting object, in visiting order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/game_object.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/recording_parent.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using namespace testing;

// Every object's script reports the action it got: "got_<kind>" where the
// kind is the region hit, "bare", "not" or "plain" (the unchanged action).
std::vector<std::string> ReportingScript() {
  // Each branch sends one "got_" message to the parent. An action matching no branch, such as
  // "chesthandmouseclick", sends nothing.
  return {
      "begin",       "if action = headhandmouseclick", "mtp got_head",  "elseif action = rimhandmouseclick",
      "mtp got_rim", "elseif action = handmouseclick", "mtp got_bare",  "elseif action = handmouseclicknot",
      "mtp got_not", "elseif action = gamewon",        "mtp got_plain", "endif",
      "end"};
}

ObjectSpec Box(const std::string& name, const std::string& preferences,
               std::vector<std::string> children = {}) {
  ObjectSpec spec;
  spec.type = "button";
  spec.name = name;
  spec.states = {{"default", "report", "still"}};
  spec.scripts = {{"report", ReportingScript()}};
  // A 60 x 40 frame: head across the top, chest below on the left, nothing
  // on the right, and "rim" on the right edge itself.
  FrameSpec frame{"f", -1, -1, 60, 40};
  // Regions are inclusive rectangles in frame coordinates: head covers x 0 to 59 and y 0 to 9,
  // chest covers x 0 to 49 and y 10 to 39. Rim is the single column x 60, just past the 60-wide
  // frame.
  frame.regions = {{"head", {0, 0, 59, 9}}, {"chest", {0, 10, 49, 39}}, {"rim", {60, 0, 60, 40}}};
  spec.frames = {frame};
  spec.animations = {{"still", 100, true, {"f"}}};
  spec.children = std::move(children);
  spec.preferences = preferences;
  return spec;
}

class Pointer : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteObject(root, "o", Box("inner", "xpos_5 ypos_5"));
    WriteObject(root, "o", Box("box", "xpos_20 ypos_30", {"\\o\\inner.txt xpos_5 ypos_5"}));
    WriteObject(root, "o", Box("other", "xpos_300 ypos_300"));
    ObjectSpec screen;
    screen.type = "hall";
    screen.name = "screen";
    screen.states = {{"default", "report"}};
    screen.scripts = {{"report", ReportingScript()}};
    screen.children = {"\\o\\box.txt xpos_20 ypos_30", "\\o\\other.txt xpos_300 ypos_300"};
    WriteObject(root, "o", screen);
    world = std::make_unique<ObjectWorld>(root.Path().string());
    top = world->Load("\\o\\screen.txt");
    ASSERT_NE(top, nullptr);
    top->SetParent(parent);
    top->TurnOn();
    // Find returns a pointer to the stored value; dereferencing it copies the shared_ptr to the
    // box.
    box = *top->Children().Find("box");
  }
  void TearDown() override {
    top->TurnOff();
    top->Release(false);
    top.reset();
    box.reset();
    world.reset();
  }
  // Clears the record first, so the result holds only what this one update reported.
  std::vector<std::string> Click(int x, int y, const std::string& action = "handmouseclick") {
    parent->messages.clear();
    top->UpdateGameObject(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), action);
    return parent->messages;
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<RecordingParent> parent = std::make_shared<RecordingParent>();
  std::shared_ptr<GameObject> top, box;
};

// Click(25, 35) is (5, 5) inside the box, within head. For inner it is (0, 0), its frame's
// excluded edge. Click(40, 50) is box (20, 20) and inner (15, 15), both in chest, so neither
// reports.
TEST_F(Pointer, EveryObjectComposesItsOwnAction) {
  // screen (no texture), box at (20, 30), inner at (25, 35) on screen, other far away.
  EXPECT_EQ(Click(25, 35), (std::vector<std::string>{"got_not", "got_head", "got_not", "got_not"}))
      << "the screen has no picture; box is hit in its head region; inner's box starts at the point itself";
  // Box local (55, 20) is below head and right of chest; inner local (50, 15) likewise falls in no
  // region.
  EXPECT_EQ(Click(75, 50), (std::vector<std::string>{"got_not", "got_bare", "got_bare", "got_not"}))
      << "box and inner are hit where no region lies";
  EXPECT_EQ(Click(40, 50), (std::vector<std::string>{"got_not", "got_not"}))
      << "box and inner are hit in their chest, which the script ignores";
}

TEST_F(Pointer, FrameEdgesAreOutsideWhileRegionEdgesAreInside) {
  EXPECT_TRUE(box->AreWeOnTheObject(21, 31));
  EXPECT_FALSE(box->AreWeOnTheObject(20, 31)) << "the frame's left edge is excluded";
  EXPECT_TRUE(box->AreWeOnTheObject(79, 69));
  // Box local (60, 20) lies on the right edge: the frame test excludes it, while the rim region at
  // x 60 includes it.
  EXPECT_FALSE(box->AreWeOnTheObject(80, 50)) << "the right edge passes the box test but not the frame test";
  EXPECT_FALSE(box->AreWeOnTheObject(50, 70)) << "so does the bottom edge";
  EXPECT_FALSE(box->AreWeOnTheObject(81, 50));
  EXPECT_EQ(box->LookUpRegion(80, 50), "rim") << "the region look-up includes the edge";
  EXPECT_EQ(box->LookUpRegion(21, 35), "head");
  EXPECT_EQ(box->LookUpRegion(21, 50), "chest");
  EXPECT_EQ(box->LookUpRegion(200, 200), "");
  // The miss at (200, 200), outside the frame, cleared the remembered region.
  EXPECT_EQ(box->CurrentRegion(), "") << "no frame under the point clears the region";
  box->LookUpRegion(21, 35);
  box->Visible = true;
  // The region remembered from (21, 35) becomes the prefix. At (0, 0), off the box, the peek gives
  // "nothing".
  EXPECT_EQ(box->PeekCurrentState(21, 35, "handmouseover"), "headhandmouseover");
  EXPECT_EQ(box->PeekCurrentState(0, 0, "handmouseover"), "nothing");
}

// Unlike the miss outside the frame, a point inside the frame but in no region keeps the last
// region name.
TEST_F(Pointer, ARegionMissStillRemembersTheLastRegion) {
  box->LookUpRegion(21, 35);
  ASSERT_EQ(box->CurrentRegion(), "head");
  // Inside the frame, outside every region: the name stays.
  EXPECT_EQ(box->LookUpRegion(75, 50), "");
  EXPECT_EQ(box->CurrentRegion(), "head");
}

TEST_F(Pointer, NoPositionMeansTheActionUnchangedForVisibleObjects) {
  EXPECT_EQ(Click(-1, -1, "gamewon"), (std::vector<std::string>{"got_plain", "got_plain", "got_plain"}))
      << "box and other get (-1, -1) from a screen at (0, 0); inner gets (-21, -31), tests it and misses";
}

// Box hidden: only the screen and other report, both with "not". Screen hidden: all four still
// report, as in the first click.
TEST_F(Pointer, InvisibleObjectsGetNotWhileTheirVisibleChildrenStillTest) {
  box->Visible = false;
  EXPECT_EQ(Click(25, 35), (std::vector<std::string>{"got_not", "got_not"}))
      << "a hidden box is not visited by its parent, so neither are its children";
  box->Visible = true;
  top->Visible = false;
  EXPECT_EQ(Click(25, 35), (std::vector<std::string>{"got_not", "got_head", "got_not", "got_not"}))
      << "a hidden screen still visits its visible children";
}

}  // namespace
}  // namespace pimbrook
