// Switch access: which shown things answer a click, and in what order.

#include "logic/scan_targets.h"

#include <gtest/gtest.h>

#include <memory>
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

// kClick answers a click on the object and kHover only a move over it; FindScanTargets keeps only
// click answerers unless a preference overrides that.
const std::vector<std::string> kClick = {"begin", "if action = *mouseclick", "mtp pressed", "endif", "end"};
const std::vector<std::string> kHover = {"begin", "if action = *mouseover", "mtp hovered", "endif", "end"};
// The same lines for a click on it and a click anywhere else.
const std::vector<std::string> kEverywhere = {"begin",     "if action = handmouseclick",
                                              "mtp heard", "elseif action = handmouseclicknot",
                                              "mtp heard", "endif",
                                              "end"};
// Only actions beginning with "head" get an answer, so the patient's chest region answers nothing.
const std::vector<std::string> kHeadOnly = {"begin", "if action = head*", "mtp ouch", "endif", "end"};

// Every thing is one 60 by 40 frame that loops in state "still"; the patient's frame splits into
// head rows 0 to 9 and chest rows 10 to 39. prefs defaults to "nothing", and "scan_on" or
// "scan_off" overrides whether the thing is a target.
ObjectSpec Thing(const std::string& name, const std::vector<std::string>& script,
                 const std::string& prefs = "nothing", std::vector<std::string> children = {}) {
  ObjectSpec spec;
  spec.name = name;
  spec.states = {{"default", "react", "still"}};
  spec.scripts = {{"react", script}};
  FrameSpec frame{"f", -1, -1, 60, 40};
  if (name == "patient") frame.regions = {{"head", {0, 0, 59, 9}}, {"chest", {0, 10, 59, 39}}};
  spec.frames = {frame};
  spec.animations = {{"still", 100, true, {"f"}}};
  spec.preferences = prefs;
  spec.children = std::move(children);
  return spec;
}

// Writes a hall screen holding the given child header lines; the header it returns is not used by
// these tests.
std::string Screen(const TempFolder& root, const std::string& name, std::vector<std::string> children) {
  ObjectSpec screen;
  screen.type = "hall";
  screen.name = name;
  screen.children = std::move(children);
  return WriteObject(root, "o", screen);
}

class ScanTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    // All objects go under "o" before any screen lists them.
    for (const ObjectSpec& spec :
         {Thing("button", kClick), Thing("hover", kHover), Thing("everywhere", kEverywhere),
          Thing("patient", kHeadOnly), Thing("leftout", kClick, "scan_off"),
          Thing("putin", kHover, "scan_on"), Thing("inner", kClick),
          Thing("hidden", kClick, "nothing", {"\\o\\inner.txt xpos_5 ypos_5"}), Thing("tool", kClick),
          Thing("yes", kClick), Thing("handcursor", kClick)})
      WriteObject(root, "o", spec);
    // Row one is near y 100 (putin, button, hover) and row two is at y 300 (patient, everywhere,
    // leftout); hidden starts hidden at 600, 400 with inner inside it.
    Screen(root, "room",
           {"\\o\\button.txt xpos_300 ypos_100", "\\o\\putin.txt xpos_100 ypos_110",
            "\\o\\hover.txt xpos_500 ypos_100", "\\o\\patient.txt xpos_100 ypos_300",
            "\\o\\everywhere.txt xpos_300 ypos_300", "\\o\\leftout.txt xpos_500 ypos_300",
            "\\o\\hidden.txt xpos_600 ypos_400 visible_off"});
    Screen(root, "tray", {"\\o\\tool.txt xpos_20 ypos_500"});
    Screen(root, "pointers", {"\\o\\yes.txt xpos_200 ypos_200", "\\o\\handcursor.txt xpos_10 ypos_10"});
    world = std::make_unique<ObjectWorld>(root.Path().string());
    for (const char* name : {"room", "tray", "pointers"}) {
      auto screen = world->Load(std::string("\\o\\") + name + ".txt");
      ASSERT_NE(screen, nullptr);
      // The recording parent collects every mtp message, so a test can see which scripts answered.
      screen->SetParent(parent);
      screen->TurnOn();
      screens.push_back(screen);
    }
    scene.current = screens[0];
    scene.tools = screens[1];
    scene.cursors = screens[2];
    // handcursor is listed as a pointer, so it is never offered as a target even though it has a
    // click script.
    scene.pointers = {Child(screens[2], "handcursor").get()};
  }
  // Screens are turned off and released before the world they came from is reset.
  void TearDown() override {
    for (auto& screen : screens) {
      screen->TurnOff();
      screen->Release(false);
    }
    screens.clear();
    scene = {};
    world.reset();
  }
  static std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& screen, const char* name) {
    const auto* found = screen->Children().Find(name);
    return found ? *found : nullptr;
  }
  // A region target is named object/region, for example patient/head.
  static std::vector<std::string> Names(const std::vector<ScanTarget>& targets) {
    std::vector<std::string> names;
    for (const ScanTarget& t : targets)
      names.push_back(t.objectName + (t.region.empty() ? "" : "/" + t.region));
    return names;
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<RecordingParent> parent = std::make_shared<RecordingParent>();
  std::vector<std::shared_ptr<GameObject>> screens;
  ScanScene scene;
};

// putin's y of 110 is close enough to button's 100 to share the row, so x order puts putin first.
TEST_F(ScanTargets, WhatAnswersAClickInReadingOrderTheTrayLast) {
  const struct {
    bool toolsShown, exitQuestion;
    std::vector<std::string> expected;
  } cases[] = {
      // Row one: putin (scan_on, though it only hovers) left of button; hover only hovers. Row two: the
      // patient's head (its chest ignores clicks); everywhere does the same for a click anywhere; leftout
      // is scan_off; hidden's child is not shown.
      {false, false, {"putin", "button", "patient/head"}},
      {true, false, {"putin", "button", "patient/head", "tool"}},
      // The exit question: its answers only, never the cursor.
      {true, true, {"yes"}},
  };
  for (const auto& c : cases) {
    // The same scene is reused, so each case sets both flags.
    scene.toolsShown = c.toolsShown;
    scene.exitQuestion = c.exitQuestion;
    EXPECT_EQ(Names(FindScanTargets(scene)), c.expected) << c.toolsShown << c.exitQuestion;
  }
}

// Each target's point must lie in its box, hit its object and fall in the region it names (an
// empty region for a whole object).
TEST_F(ScanTargets, EachTargetsPointIsOnItAsTheHitTestSeesIt) {
  scene.toolsShown = true;
  for (const ScanTarget& t : FindScanTargets(scene)) {
    SCOPED_TRACE(t.objectName);
    const auto object = t.object.lock();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->AreWeOnTheObject(static_cast<std::int16_t>(t.x), static_cast<std::int16_t>(t.y)));
    EXPECT_GE(t.x, t.left);
    EXPECT_LE(t.x, t.right);
    EXPECT_GE(t.y, t.top);
    EXPECT_LE(t.y, t.bottom);
    const auto region = object->RegionUnder(static_cast<std::int16_t>(t.x), static_cast<std::int16_t>(t.y));
    EXPECT_EQ(region.value_or(""), t.region);
  }
  // The head's box is the region's, not the object's.
  const auto targets = FindScanTargets(scene);
  // The patient sits at y 300 and its head is rows 0 to 9, so the box is 300 to 309.
  EXPECT_EQ(targets[2].top, 300);
  EXPECT_EQ(targets[2].bottom, 309);
  // A click there is what the script answers.
  parent->messages.clear();
  // A real click at that point makes the patient say "ouch", and then "everywhere" answers the
  // click elsewhere with "heard".
  screens[0]->UpdateGameObject(static_cast<std::int16_t>(targets[2].x),
                               static_cast<std::int16_t>(targets[2].y), "handmouseclick");
  EXPECT_EQ(parent->messages, (std::vector<std::string>{"ouch", "heard"}))
      << "and everywhere hears a click elsewhere";
}

TEST_F(ScanTargets, ShowingAndHidingChangesTheList) {
  // Showing hidden brings in both it and its child inner, after the row at y 300; hiding button
  // removes it.
  Child(screens[0], "hidden")->Visible = true;
  Child(screens[0], "button")->Visible = false;
  EXPECT_EQ(Names(FindScanTargets(scene)),
            (std::vector<std::string>{"putin", "patient/head", "hidden", "inner"}));
}

// Worked order: b's centre at 110 opens row one and a's at 140 joins it, so x order gives a, b; d
// at 290 opens row two and c at 300 joins it, giving c, d; e at 500 is alone. The test therefore
// needs kScanRowBand to be at least 30 and below 180.
TEST(ScanOrder, RowsTopToBottomEachLeftToRight) {
  const auto box = [](const char* name, int x, int y) {
    ScanTarget t;
    t.objectName = name;
    t.left = x - 10;
    t.right = x + 10;
    t.top = y - 10;
    t.bottom = y + 10;
    return t;
  };
  std::vector<ScanTarget> targets = {box("c", 50, 300), box("b", 700, 110), box("a", 100, 140),
                                     box("d", 400, 290), box("e", 10, 500)};
  SortInReadingOrder(targets);
  std::vector<std::string> names;
  for (const auto& t : targets) names.push_back(t.objectName);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e"}))
      << "centres within " << kScanRowBand << " pixels of a row's first share it";
}

}  // namespace
}  // namespace pimbrook
